// The link table of a document: importing the links of a real validation, the note and media-type rules, counting
// and the summary line, and the text and CSV exports.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/common/editor_engine.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/documents/message_export.h"
#include "editor/app/documents/validate_document.h"
#include "editor_test_support.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"

namespace {

using editor::EditorLinkSlot;
using editor::EditorLinkStore;
using editor::LinkTextPool;

// A list of links made by hand (no engine).
struct HandList {
  EditorLinkList list;
  LinkTextPool pool;
  // The link keeps the pool's address and pointers to texts inside it, so a HandList must not be
  // copied or moved once links are added. The returned reference stays good while more links are
  // added, since each link sits in a heap slot of its own.
  EditorLinkStore &add(std::u16string text, std::u16string absolute, int8_t statusClass, std::u16string_view status) {
    auto slot = std::make_unique<EditorLinkSlot>();
    slot->link.pool = &pool;
    slot->link.linkText = std::move(text);
    slot->link.absoluteUrl = std::move(absolute);
    slot->link.statusClass = statusClass;
    slot->link.statusText = pool.internStatusText(status);
    slot->link.linkType = pool.internA(u"a href");
    list.entries.push_back(std::move(slot));
    return list.entries.back()->link;
  }
};

TEST(LinkNotes, AppendingAndTheCommentSeparator) {
  EditorLinkStore link;
  link.appendNote(u"");
  EXPECT_EQ(link.note, u"");
  link.appendNote(u"First");
  link.appendNote(u"second.");
  link.appendNote(u"third");
  // Notes are joined by "; " unless the text so far ends with a full stop, when a space is enough:
  // "First" and "second." give "First; second.", and "third" then follows after a space. The empty
  // note at the start added nothing.
  EXPECT_EQ(link.note, u"First; second. third");
  link.linkComment = u"comment";
  // The comment is joined by the same rule but only in the returned text, so the stored note stays
  // as it was.
  EXPECT_EQ(link.getNoteText(), u"First; second. third; comment");
  link.note = u"Ends.";
  EXPECT_EQ(link.getNoteText(), u"Ends. comment");
  link.note.clear();
  // With no note the comment stands alone, without a separator in front.
  EXPECT_EQ(link.getNoteText(), u"comment");
}

// Addresses are compared here, not contents: links hold pointers into the pool, and equal texts
// must lead to the same stored copy.
TEST(LinkTextPools, EqualTextsShareOneCopy) {
  LinkTextPool pool;
  const std::u16string *a = pool.internA(u"img src");
  EXPECT_EQ(pool.internA(u"img src"), a);
  EXPECT_NE(pool.internA(u"IMG SRC"), a);
  EXPECT_NE(pool.internStatusText(u"img src"), a); // the pools are separate
  // The size counts both pools together: two spellings in one and a single text in the other make
  // 3.
  EXPECT_EQ(pool.size(), 3u);
}

TEST(LinkSummary, CountsAndSingularForms) {
  HandList hand;
  hand.add(u"a", u"http://h/a", editor::linkstatus::bad, u"404");
  hand.add(u"b", u"http://h/b", editor::linkstatus::good, u"OK");
  hand.add(u"c", u"http://h/c", editor::linkstatus::notChecked, u"[not checked]");
  // Classes outside the known ones must not get lost. The -1 is counted as not checked, which
  // makes 2 with link c, and the 9 appears only in the total: 1 + 0 + 1 + 2 is 4, but the total is
  // 5.
  hand.add(u"d", u"http://h/d", -1, u"[not checked]");
  hand.add(u"e", u"http://h/e", 9, u"odd");
  EXPECT_EQ(editor::linkSummaryText(editorEngine(), hand.list), u""); // not imported
  // Until the list is marked as imported the summary stays empty, even though it already holds
  // five links.
  hand.list.markImported();
  editor::recountLinkStatistics(editorEngine(), hand.list, editor::recountNoRefresh);
  EXPECT_EQ(editor::linkSummaryText(editorEngine(), hand.list),
            u"1 bad link, 0 warning links, 1 good link, 2 links not checked, 5 total links.");
  EXPECT_EQ(hand.list.statistics[4], 1);
  // A bad link is a fault on the status bar, not a success.
  EXPECT_EQ(editor::linkSummaryColour(hand.list), editor::linkSummaryFault);
  // A link that is merely unchecked does not spoil the good colour.
  HandList good;
  good.add(u"b", u"http://h/b", editor::linkstatus::good, u"OK");
  good.add(u"c", u"http://h/c", editor::linkstatus::notChecked, u"[not checked]");
  good.list.markImported();
  editor::recountLinkStatistics(editorEngine(), good.list, editor::recountNoRefresh);
  EXPECT_EQ(editor::linkSummaryColour(good.list), editor::linkSummaryGood);
}

// Classes 3, 4, 1 and 2 are bad, warning, not checked and good, and their images run from 0 to 3
// in that order. The unknown class 7 shares the image of the unchecked ones. The rank is the image
// plus one, and an image past the last gets rank 0.
TEST(LinkStatusImages, ImagesAndSortRanks) {
  EXPECT_EQ(editor::linkStatusImage(3), 0);
  EXPECT_EQ(editor::linkStatusImage(4), 1);
  EXPECT_EQ(editor::linkStatusImage(1), 2);
  EXPECT_EQ(editor::linkStatusImage(7), 2);
  EXPECT_EQ(editor::linkStatusImage(2), 3);
  EXPECT_EQ(editor::linkStatusImageRank(0), 1);
  EXPECT_EQ(editor::linkStatusImageRank(3), 4);
  EXPECT_EQ(editor::linkStatusImageRank(4), 0);
}

// A spreadsheet may run a cell that begins with "=" or "-" as a formula, so such a link text gets
// an apostrophe in front. The address of the same link begins with "h" and needs none.
TEST(LinkExports, CsvHeaderFieldsAndFormulaGuard) {
  HandList hand;
  EditorLinkStore &first = hand.add(u"=1+1", u"http://h/=1+1", editor::linkstatus::bad, u"404 Not Found");
  first.bytes = 12;
  first.receivedMediaType = u"text/html";
  first.note = u"Gone.";
  first.linkComment = u"say \"hi\"";
  hand.add(u"-x", u"http://h/x", editor::linkstatus::good, u"OK");
  const std::vector<std::u16string> lines = editor::exportLinkLines(&hand.list, u"doc", editor::linkexport::csv);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], u"Order,Link,Absolute URL,Status,Type,Bytes,Content-Type,Comment");
  // Numbers stand without quotation marks and texts within them, and a mark inside a text is
  // doubled. The comment field joins note and comment by the note rule, so "Gone." is followed by
  // a space only.
  EXPECT_EQ(lines[1], u"1,\"'=1+1\",\"http://h/=1+1\",\"404 Not Found\",\"a href\",12,\"text/html\","
                      u"\"Gone. say \"\"hi\"\"\"");
  EXPECT_EQ(lines[2], u"2,\"'-x\",\"http://h/x\",\"OK\",\"a href\",0,\"\",\"\"");
  // Only bad links keep their positions.
  const auto bad = editor::exportLinkLines(&hand.list, u"doc", editor::linkexport::csv | editor::linkexport::badOnly);
  // The header stays even when links are filtered out, so one bad link gives two lines.
  ASSERT_EQ(bad.size(), 2u);
  EXPECT_TRUE(bad[1].starts_with(u"1,"));
}

TEST(LinkExports, ErrorOnlyTextExportOfGoodLinksHasOnlyHeadings) {
  HandList hand;
  hand.add(u"a.html", u"http://h/a.html", editor::linkstatus::good, u"OK");
  const std::vector<std::u16string> lines = editor::exportLinkLines(&hand.list, u"page.html", editor::linkexport::badOnly);
  // The nine elements are headings, rules and blank lines. The first element begins with a line
  // break of its own, so it fills two lines in the finished text.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], u"\nError link export for \"page.html\":");
  EXPECT_TRUE(lines[1].starts_with(u"Generated by "));
  EXPECT_EQ(lines[2], u"");
  EXPECT_EQ(lines[3], u"Absolute URLs:");
  EXPECT_EQ(lines[4], u"-----");
  EXPECT_EQ(lines[5], u"");
  EXPECT_EQ(lines[6], u"Links as used in the document:");
  EXPECT_EQ(lines[7], u"-----");
  EXPECT_EQ(lines[8], u"");
  const auto all = editor::exportLinkLines(&hand.list, u"page.html", 0);
  // The single link now adds one line to each list, 9 + 2 = 11. The first addition moves the
  // second list down by one, so its link is element 9.
  ASSERT_EQ(all.size(), 11u);
  EXPECT_EQ(all[5], u"http://h/a.html");
  EXPECT_EQ(all[9], u"a.html");
}

// A hand list of count links of alternating classes (good, not checked, bad, warning).
std::unique_ptr<HandList> manyLinks(size_t count) {
  // Handed out by pointer because every link refers to the pool inside its HandList, so the object
  // has to stay at one address.
  auto made = std::make_unique<HandList>();
  HandList &hand = *made;
  // The class follows from the index: 0, 4, 8 are good, 1, 5, 9 not checked, 2, 6, 10 bad and 3,
  // 7, 11 warnings. The row numbers expected by the tests below rest on this cycle.
  const int8_t classes[] = {2, 1, 3, 4};
  for (size_t i = 0; i < count; ++i)
    hand.add(u"l" + u16::fromUtf8(std::to_string(i)), u"http://h/" + u16::fromUtf8(std::to_string(i)),
             classes[i % 4], u"s");
  return made;
}

// 500 is the last count that is listed in full without any notice; the next test takes one more.
TEST(LinksList, FiveHundredLinksShowNoNotice) {
  auto made = manyLinks(500);
  HandList &hand = *made;
  bool shown = false;
  const editor::LinksListFill fill = editor::fillLinksList(hand.list, true, true, shown);
  EXPECT_EQ(fill.rows.size(), 500u);
  EXPECT_TRUE(fill.notice.empty());
  EXPECT_TRUE(fill.statusTexts.empty());
  EXPECT_FALSE(shown);
}

TEST(LinksList, OnlyBadLinksFromFiveHundredAndOneWithTheNoticeOncePerRun) {
  auto made = manyLinks(501);
  HandList &hand = *made;
  bool shown = false;
  const editor::LinksListFill fill = editor::fillLinksList(hand.list, true, true, shown);
  EXPECT_TRUE(fill.onlyBad);
  EXPECT_TRUE(fill.notice.starts_with(u"Because there are more than 500 links, only the known bad links"));
  EXPECT_TRUE(shown);
  // Indexes 0 to 500 hold 125 bad and 125 warning links. The last one, 500, is divisible by 4 and
  // therefore good.
  EXPECT_EQ(fill.rows.size(), 250u); // the bad and warning ones
  // Rows are indexes into the list's entries, not links. Classes 3 and 4 are bad and warning,
  // hence the lower bound of 3.
  for (size_t row : fill.rows) EXPECT_GE(hand.list.entries[row]->link.statusClass, 3);
  // The first fill set the flag, and passing it in again keeps the notice from coming back.
  EXPECT_TRUE(editor::fillLinksList(hand.list, true, true, shown).notice.empty());
  // Without the setting every link is listed and the fill says so.
  bool again = false;
  const editor::LinksListFill all = editor::fillLinksList(hand.list, false, true, again);
  EXPECT_EQ(all.rows.size(), 501u);
  EXPECT_TRUE(all.notice.starts_with(u"There are more than 500 links that will be shown."));
  EXPECT_EQ(all.statusTexts, std::vector<std::u16string>{u"Populating 501 links... this could take awhile..."});
}

TEST(LinksList, AtMost2500RowsAndLinksWithoutTextAreCountedNotListed) {
  auto made = manyLinks(2501);
  HandList &hand = *made;
  // The flag starts as true so that the notice counts as already shown and only the row limit is
  // under test.
  bool shown = true;
  const editor::LinksListFill fill = editor::fillLinksList(hand.list, false, true, shown);
  EXPECT_EQ(fill.rows.size(), 2500u);
  EXPECT_EQ(fill.statusTexts.back(), u"Only showing first 2500 showable links.");
  auto madeSmall = manyLinks(3);
  HandList &small = *madeSmall;
  // Link 1 loses its text and with it its row, which leaves 0 and 2. The statistics and the
  // summary still count it, so the total stays 3.
  small.list.entries[1]->link.linkText.clear();
  small.list.markImported();
  editor::recountLinkStatistics(editorEngine(), small.list, editor::recountNoRefresh);
  EXPECT_EQ(editor::fillLinksList(small.list, false, true, shown).rows, (std::vector<size_t>{0, 2}));
  EXPECT_EQ(small.list.statistics[3], 1);
  EXPECT_TRUE(editor::linkSummaryText(editorEngine(), small.list).ends_with(u"3 total links."));
}

// Link, Absolute URL and Type sort by the locale's collation, case counting: "a" and "b" before "Z" (not by code
// unit, which puts capitals first), "é" beside "e" (not after "z").
TEST(LinksList, TextColumnsSortByTheLocalesCollation) {
  auto made = manyLinks(4);
  HandList &hand = *made;
  const char16_t *texts[] = {u"Zeta.html", u"beta.html", u"\u00e9cole.html", u"alpha.html"};
  for (size_t i = 0; i < 4; ++i) hand.list.entries[i]->link.linkText = texts[i];
  std::vector<size_t> rows{0, 1, 2, 3};
  editor::sortLinksRows(hand.list, rows, 1, 1);
  EXPECT_EQ(rows, (std::vector<size_t>{3, 1, 2, 0}));
  editor::sortLinksRows(hand.list, rows, 1, 0);
  EXPECT_EQ(rows, (std::vector<size_t>{0, 2, 1, 3}));
}

TEST(LinksList, StatusSortsBadWarningUncheckedGoodAndKeepsOrderWhenEqual) {
  auto made = manyLinks(8);
  HandList &hand = *made;
  std::vector<size_t> rows{0, 1, 2, 3, 4, 5, 6, 7};
  editor::sortLinksRows(hand.list, rows, editor::linkslist::statusColumn, 1);
  // The eight links form four pairs of equal class, and the lower index comes first within each
  // pair: bad 2 and 6, warning 3 and 7, not checked 1 and 5, good 0 and 4.
  EXPECT_EQ(rows, (std::vector<size_t>{2, 6, 3, 7, 1, 5, 0, 4}));
  editor::sortLinksRows(hand.list, rows, editor::linkslist::statusColumn, 0);
  // Downwards only the groups change places. Equal rows keep their order, 0 before 4, where simply
  // reversing the list would give 4 before 0.
  EXPECT_EQ(rows, (std::vector<size_t>{0, 4, 1, 5, 3, 7, 2, 6}));
  // Bytes: "-" counts as -1; Comment: empty texts last in both directions.
  hand.list.entries[0]->link.bytes = 5;
  hand.list.entries[1]->link.note = u"b";
  hand.list.entries[2]->link.note = u"A";
  std::vector<size_t> three{0, 1, 2};
  // Link 0 has 5 bytes while the other two count as -1, so it comes last when sorting upwards.
  editor::sortLinksRows(hand.list, three, 5, 1);
  EXPECT_EQ(three.back(), 0u);
  editor::sortLinksRows(hand.list, three, 7, 1);
  // "A" of link 2 comes before "b" of link 1. Link 0 has no comment and stays last here and in the
  // downward sort that follows.
  EXPECT_EQ(three, (std::vector<size_t>{2, 1, 0}));
  editor::sortLinksRows(hand.list, three, 7, 0);
  EXPECT_EQ(three, (std::vector<size_t>{1, 2, 0}));
  EXPECT_EQ(editor::linkCellText(hand.list, 0, 5), u"5");
  EXPECT_EQ(editor::linkCellText(hand.list, 1, 5), u"-");
  // The first column shows the position counted from 1, so the link at index 1 reads "2".
  EXPECT_EQ(editor::linkCellText(hand.list, 1, 0), u"2");
}

#ifdef BRD_ENGINE_DIR
// The built engine library with its default configuration, a copy of its own for this suite.
class ShippedEngineLinks : public testing::Test {
protected:
  // Runs once for the suite, so all its tests share one loaded engine. The globals have to exist
  // first because loading takes them.
  static void SetUpTestSuite() {
    shared = editortest::makeGlobals();
    loaded = editortest::loadEngineCopy(*shared, "editor-links-engine", BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so");
  }
  // The engine table is global, so it is emptied for whatever runs after this suite.
  static void TearDownTestSuite() {
    shared.reset();
    setEditorEngine(EngineApi());
  }
  // A fatal failure in SetUp() makes gtest skip the test body, so no test calls an engine that
  // failed to load.
  void SetUp() override { ASSERT_TRUE(loaded); }

  // The fixture, validated.
  std::unique_ptr<fileinfoclass> validated(const char *name) {
    const std::string path = std::string(BRD_TEST_DATA) + "/" + name;
    auto document = std::make_unique<fileinfoclass>(nullptr);
    document->editDocument->setText(u16::fromUtf8(testenv::readFile(path)));
    // The text was put in by hand, so the path has to be set as well: relative links of the
    // fixture are resolved against its folder.
    document->file.path = u16::fromUtf8(path);
    document->file.isLocalFile = 1;
    // EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a document.
    EXPECT_EQ(validateDocument(editorGlobals(), document.get(), parserTypeOwn, validateflags::quiet), 0);
    EXPECT_GE(document->results.handle, 0);
    return document;
  }
  // Gives the first link with exactly this text, or null if there is none. The table must already
  // exist, and the pointer is good only while the table keeps that slot.
  static const EditorLinkStore *find(const fileinfoclass &document, std::u16string_view text) {
    for (const auto &slot : document.results.links->entries)
      if (slot->link.linkText == text) return &slot->link;
    return nullptr;
  }

  static inline std::unique_ptr<EditorGlobals> shared;
  static inline bool loaded = false;
};

TEST_F(ShippedEngineLinks, ADocumentWithoutLinksGivesAnEmptyImportedTable) {
  auto document = validated("links-none.html");
  const std::u16string base = document->getBaseForLinks();
  // Starts at -1 so that the 0 expected below proves the call has written the count.
  int64_t count = -1;
  EXPECT_EQ(EditorLinkStore::setString(editorEngine(), document->results.handle, document->results.links, document->results.linkTextPool,
                                       nullptr, &count, &base),
            0);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(document->results.links->entries.empty());
  EXPECT_EQ(document->results.links->statistics[0], 1);
  // The answer tells what happened: 0 for a fresh import, 2 when this result is already in the
  // table, and 1 for a negative handle.
  EXPECT_EQ(EditorLinkStore::setString(editorEngine(), document->results.handle, document->results.links, document->results.linkTextPool,
                                       nullptr, &count, &base),
            2);
  // A negative handle empties the table and marks it imported.
  EXPECT_EQ(EditorLinkStore::setString(editorEngine(), -1, document->results.links, document->results.linkTextPool, nullptr, &count,
                                       nullptr),
            1);
}

TEST_F(ShippedEngineLinks, TheLinksOfAValidationBecomeRecords) {
  auto document = validated("links-mixed.html");
  // Links become records only through this import; validating alone does not fill the table that
  // find() searches.
  ASSERT_EQ(document->importResults(1), 0);
  ASSERT_TRUE(document->results.links);
  const auto &entries = document->results.links->entries;
  EXPECT_EQ(document->results.linkCount, static_cast<int64_t>(entries.size()));

  // The page a script link opens is the link's text, resolved against the document.
  const EditorLinkStore *popup = find(*document, u"popup.html");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->absoluteUrl, u16::fromUtf8(std::string(BRD_TEST_DATA) + "/popup.html"));
  EXPECT_EQ(*popup->statusText, u"[not checked]");

  const EditorLinkStore *sheet = find(*document, u"style.css");
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->flags & EditorLinkStore::useStyleSheet);
  const EditorLinkStore *image = find(*document, u"map.png");
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->flags & EditorLinkStore::useImage);
  EXPECT_EQ(*image->linkType, u"img src");
  // Importing does not check anything, so every link must still be in the unchecked class.
  for (const auto &slot : entries) EXPECT_EQ(slot->link.statusClass, editor::linkstatus::notChecked);
  // Importing the same result again changes nothing.
  EXPECT_EQ(EditorLinkStore::setString(editorEngine(), document->results.handle, document->results.links,
                                       document->results.linkTextPool, nullptr, nullptr, nullptr),
            2);
}

// The link exports of a validated document into another document: imported on the way, the CSV with its header,
// the text form's two lists.
TEST_F(ShippedEngineLinks, TheLinkExportsGoIntoADocument) {
  auto document = validated("links-mixed.html");
  fileinfoclass target(nullptr);
  // Without a target the export fails before the calls below, which then do the import themselves:
  // nothing in this test calls importResults().
  EXPECT_FALSE(exportDocumentLinks(*document, nullptr, 0));
  ASSERT_TRUE(exportDocumentLinks(*document, &target, editor::linkexport::csv));
  ASSERT_TRUE(document->results.links);
  EXPECT_EQ(target.editDocument->lineText(0), u"Order,Link,Absolute URL,Status,Type,Bytes,Content-Type,Comment");
  // One line per link and one for the header.
  EXPECT_EQ(target.editDocument->lineCount(), static_cast<int64_t>(document->results.links->entries.size()) + 1);
  // The exported text counts as the document's starting content, so there is nothing to undo.
  EXPECT_FALSE(target.editDocument->canUndo());
  ASSERT_TRUE(exportDocumentLinks(*document, &target, 0));
  const std::u16string text = target.editDocument->textRange(0, target.editDocument->characterCount());
  EXPECT_NE(text.find(u"All link export for \"" + document->file.path + u"\":"), std::u16string::npos);
  EXPECT_NE(text.find(u"Links as used in the document:\n-----\n"), std::u16string::npos);
  EXPECT_NE(text.find(u"popup.html"), std::u16string::npos);
  // No link is bad before a check: the error export has its headings only.
  ASSERT_TRUE(exportDocumentLinks(*document, &target, editor::linkexport::badOnly));
  const std::u16string bad = target.editDocument->textRange(0, target.editDocument->characterCount());
  // The two headings are searched as one piece of text with nothing between them, which shows that
  // the first list is empty.
  EXPECT_NE(bad.find(u"Absolute URLs:\n-----\n\nLinks as used in the document:\n-----\n"), std::u16string::npos);
  EXPECT_EQ(bad.find(u"popup.html"), std::u16string::npos);
}

// A map reference to a map the document lacks: the engine marks the link of the same name (a fragment link to an
// element that exists) with flag 0x100, and the record has no absolute address and no compare address.
TEST_F(ShippedEngineLinks, AMapReferenceHasNoAbsoluteAddress) {
  auto document = validated("links-map.html");
  ASSERT_EQ(document->importResults(1), 0);
  const EditorLinkStore *map = find(*document, u"#nowhere");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->absoluteUrl, u"(NA)");
  EXPECT_FALSE(map->hasCompareUrl);
  // With no compare address the key falls back to the text of the absolute address.
  EXPECT_EQ(map->compareKey(), u"(NA)");
  EXPECT_EQ(*map->statusText, u"map not found");
}

// A link the engine cannot resolve against the base text keeps the table's texts for it.
TEST_F(ShippedEngineLinks, AnUnresolvableLinkWithABaseTextIsBad) {
  auto document = std::make_unique<fileinfoclass>(nullptr);
  // This document has no path, so the links can be resolved only against the base handed in below.
  // One link has a broken host, one climbs too far and one is ordinary.
  document->editDocument->setText(u"<!DOCTYPE html><html lang=en><head><title>t</title></head><body>"
                                  u"<a href=\"../../../../x.html\">a</a><a href=\"http://[\">b</a><a href=\"a.html\">c</a>"
                                  u"<img src=\"b.png\" usemap=\"#m\" alt=\"b\"><map name=m></map></body></html>");
  ASSERT_EQ(validateDocument(editorGlobals(), document.get(), parserTypeOwn, validateflags::quiet), 0);
  const std::u16string base = u"http://h/d/";
  ASSERT_EQ(EditorLinkStore::setString(editorEngine(), document->results.handle, document->results.links,
                                       document->results.linkTextPool, nullptr, nullptr, &base), 0);
  const EditorLinkStore *broken = find(*document, u"http://[");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->absoluteUrl, u"[error computing path] (http://[)");
  EXPECT_EQ(broken->statusClass, editor::linkstatus::bad);
  EXPECT_EQ(*broken->statusText, u"Can't compute abs path");
  EXPECT_EQ(broken->note, u"Check the relative path and make sure that an absolute path can be properly computed from it.");
  // 0x61 is 0x40, 0x20 and 0x01 together. Comparing with the mask itself demands all three bits,
  // where a plain test would accept any one of them.
  EXPECT_EQ(broken->flags & 0x61u, 0x61u);
  // Such a link is never refreshed from the engine.
  EditorLinkStore copy = *broken;
  copy.refreshFromEngine(editorEngine());
  EXPECT_EQ(copy.statusClass, editor::linkstatus::bad);
  const EditorLinkStore *resolved = find(*document, u"a.html");
  ASSERT_NE(resolved, nullptr);
  EXPECT_EQ(resolved->absoluteUrl, u"http://h/d/a.html");
  EXPECT_EQ(find(*document, u"../../../../x.html")->absoluteUrl, u"http://h/x.html");
}
// Received media types against what a link needs, through the engine's media-type tests.
struct MediaCase {
  const char *name;
  // When null, no expected type is set and the use flags alone decide what is accepted.
  const char16_t *expected; // null: none
  uint32_t use;
  const char16_t *received;
  int8_t statusClass;       // after the check (the link starts good)
  const char16_t *note;     // after the check (the link starts without one)
};

// Parameters such as "; charset=utf-8" do not count in the comparison but are quoted in the note.
// The old and new names of woff2 match each other both ways. A link used as both style sheet and
// image is held to the style sheet's type, so text/css passes.
const MediaCase mediaCases[] = {
    {"html with charset for html", u"text/html", 0, u"text/html; charset=utf-8", 2, u""},
    {"html with charset for css", u"text/css", 0, u"text/html; charset=utf-8", 3,
     u"Expected media type \"text/css\" but got \"text/html; charset=utf-8\" instead"},
    {"woff2 old name for new", u"font/woff2", 0, u"application/font-woff2", 2, u""},
    {"woff2 new name for old", u"application/font-woff2", 0, u"font/woff2", 2, u""},
    {"ogg for audio", u"audio/ogg", 0, u"application/ogg", 2, u""},
    {"style sheet as html", nullptr, EditorLinkStore::useStyleSheet, u"text/html", 3,
     u"Expected a CSS media type like \"text/css\" but got \"text/html\" instead (link was specified as CSS)"},
    {"style sheet and image checked as style sheet", nullptr,
     EditorLinkStore::useStyleSheet | EditorLinkStore::useImage, u"text/css; charset=utf-8", 2, u""},
    {"image as text", nullptr, EditorLinkStore::useImage, u"text/plain", 3,
     u"Expected an image media type but got \"text/plain\" instead"},
    {"script as javascript", nullptr, EditorLinkStore::useScript, u"text/javascript", 2, u""},
    {"json as html", nullptr, EditorLinkStore::useJson, u"text/html", 3,
     u"Expected a JSON media type (application/json) but got \"text/html\" instead"},
};

TEST_F(ShippedEngineLinks, ReceivedMediaTypesAgainstWhatTheLinkNeeds) {
  for (const MediaCase &row : mediaCases) {
    SCOPED_TRACE(row.name);
    // Each row gets a new pool and link, so the note of one row cannot run into the next.
    LinkTextPool pool;
    EditorLinkStore link;
    link.pool = &pool;
    // Starting from good makes the outcome visible: class 2 means the check left it alone, class 3
    // that it turned the link bad.
    link.statusClass = editor::linkstatus::good;
    link.flags = row.use;
    if (row.expected) link.setExpectedMediaType(row.expected);
    editor::checkLinkMediaType(editorEngine(), link, row.received);
    EXPECT_EQ(link.statusClass, row.statusClass);
    EXPECT_EQ(link.note, row.note);
    // Only bad rows read the status text, since this test never gives the link one and a good row
    // may leave the pointer unset.
    if (row.statusClass == editor::linkstatus::bad) { EXPECT_EQ(*link.statusText, u"Check Media Type"); }
  }
}

// A resource hint naming a host without a scheme is handed over as a host to resolve, not as an address.
TEST_F(ShippedEngineLinks, APreconnectHintToAHostIsResolvedByName) {
  EditorLinkList list;
  LinkTextPool pool;
  auto slot = std::make_unique<EditorLinkSlot>();
  slot->link.pool = &pool;
  slot->link.linkText = u"//fonts.example.test";
  slot->link.absoluteUrl = u"//fonts.example.test";
  slot->link.linkType = pool.internA(u"preconnect");
  // The flag is derived from the link type, so it must be updated after the type is set and before
  // the links are queued.
  slot->link.updateResourceHintFlag();
  ASSERT_TRUE(slot->link.flags & EditorLinkStore::resourceHint);
  list.entries.push_back(std::move(slot));
  auto page = std::make_unique<EditorLinkSlot>();
  page->link.pool = &pool;
  page->link.absoluteUrl = u"https://fonts.example.test/css";
  page->link.linkType = pool.internA(u"dns-prefetch");
  page->link.updateResourceHintFlag();
  list.entries.push_back(std::move(page));
  editor::queueLinkChecks(editorEngine(), &list, false);
  // The two leading slashes are removed, which leaves the bare host name to look up.
  EXPECT_EQ(list.entries[0]->link.dnsHost, u"fonts.example.test");
  EXPECT_TRUE(list.entries[1]->link.dnsHost.empty()); // with a scheme: an address to fetch
  for (const auto &entry : list.entries) EXPECT_TRUE(entry->link.flags & EditorLinkStore::handedToCheck);
}

// Atomic, so the test can read it even if the callback runs on another thread. -1 means that
// nothing was reported yet.
std::atomic<int32_t> lastProgress{-1};
// A plain function because the sink takes a function pointer, which is also why the value lives
// outside the test.
void recordProgress(int32_t percent) { lastProgress.store(percent); }

// A document linking to the loopback servers, its links handed to the engine's link check and read back.
TEST_F(ShippedEngineLinks, TheLinkCheckOfLoopbackLinksThroughTheEngine) {
  // The server runs on this machine and the path of each address picks its answer, for example
  // /s/404 for that status, so the test does not depend on the network.
  testhttp::HttpTestServer server;
  const std::string ok = server.url('a', "/s/200"), gone = server.url('a', "/s/404"),
                    moved = server.url('a', "/r/301/x"), slow = server.url('a', "/slow/300/200"),
                    sheet = server.url('a', "/type/text/html/x.css");
  auto document = std::make_unique<fileinfoclass>(nullptr);
  document->editDocument->setText(u16::fromUtf8(
      "<!DOCTYPE html><html lang=en><head><title>t</title><link rel=stylesheet href=\"" + sheet +
      "\"></head><body><p><a href=\"" + ok + "\">ok</a> <a href=\"" + gone + "\">gone</a> <a href=\"" + moved +
      "\">moved</a> <a href=\"" + slow + "\">slow</a></p></body></html>"));
  ASSERT_EQ(validateDocument(editorGlobals(), document.get(), parserTypeOwn, validateflags::quiet), 0);
  // The added 2 also hands the links to the engine's check, which the flag tested in the loop
  // confirms. Importing with 1 alone leaves them unchecked.
  ASSERT_EQ(document->importResults(1 | 2), 0);
  ASSERT_EQ(document->results.links->entries.size(), 5u);
  for (const auto &slot : document->results.links->entries)
    EXPECT_TRUE(slot->link.flags & EditorLinkStore::handedToCheck);
  // The sink must be set before the job starts or early reports would be lost, and it is taken
  // away again as soon as the job returns.
  editor::setLinkCheckProgressSink(&recordProgress);
  ASSERT_GE(editor::startLinkCheckJob(editorEngine(), 0), 0);
  editor::setLinkCheckProgressSink(nullptr);
  // The engine's progress notifier (registered with the library) reported the end.
  EXPECT_EQ(lastProgress.load(), 101);
  EXPECT_EQ(editor::linkCheckProgressText(lastProgress.load()), u"Checking links... completed.");
  // The engine holds the outcome of the check, so the records are brought up to date here before
  // their classes are read.
  editor::recountLinkStatistics(editorEngine(), *document->results.links, editor::recountForce);
  // Looks the link up afresh on each use and gives null for an unknown address, so the first use
  // is guarded by an ASSERT.
  auto link = [&](const std::string &text) { return find(*document, u16::fromUtf8(text)); };
  ASSERT_NE(link(ok), nullptr);
  EXPECT_EQ(link(ok)->statusClass, editor::linkstatus::good) << u16::toUtf8(*link(ok)->statusText);
  EXPECT_EQ(link(gone)->statusClass, editor::linkstatus::bad);
  EXPECT_NE(link(gone)->statusText->find(u"404"), std::u16string::npos) << u16::toUtf8(*link(gone)->statusText);
  // A redirect may count as good or as a warning, so the test only rules out bad.
  EXPECT_NE(link(moved)->statusClass, editor::linkstatus::bad) << u16::toUtf8(*link(moved)->statusText);
  EXPECT_EQ(link(slow)->statusClass, editor::linkstatus::good);
  // The style sheet served as HTML gets the media-type note and status.
  EXPECT_EQ(link(sheet)->statusClass, editor::linkstatus::bad);
  EXPECT_EQ(*link(sheet)->statusText, u"Check Media Type");
  EXPECT_TRUE(link(sheet)->note.starts_with(u"Expected a CSS media type like \"text/css\" but got \"text/html"))
      << u16::toUtf8(link(sheet)->note);
  // The http links carry the security note once, however often they are refreshed.
  for (int i = 0; i < 5; ++i) editor::refreshAllLinksFromEngine(editorEngine(), *document->results.links, 0);
  const std::u16string note = link(ok)->note;
  const std::u16string_view warning = u"SECURITY WARNING: Link is http (instead of https).";
  EXPECT_NE(note.find(warning), std::u16string::npos) << u16::toUtf8(note);
  // The first and the last place where the text occurs are the same, so it occurs exactly once.
  EXPECT_EQ(note.find(warning), note.rfind(warning));
  const IntStore &stats = document->results.links->statistics;
  // Each of the five links falls into exactly one of these counts, so together they must give 5.
  EXPECT_EQ(stats[1] + stats[2] + stats[3] + stats[5], 5);
  // The two bad links are the missing page and the style sheet sent as HTML.
  EXPECT_EQ(stats[2], 2);
  std::printf("%s\n", u16::toUtf8(editor::linkSummaryText(editorEngine(), *document->results.links)).c_str());
}

#endif

} // namespace
