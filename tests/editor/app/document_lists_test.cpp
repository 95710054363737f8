// A document's rows in the Open Documents list (results and parser texts, the long-line mark, the saved state shown
// once per change), its element counts for the Structure tab and its Response text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/app/common/document_kinds.h"
#include "editor/app/common/document_lists.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor_app_doubles.h"
#include "ui/editor_control_ops.h"
#include "ui/parser_scheme_table.h"

namespace {

// The engine double answers from maps that a test fills: integers by handle and id, arrayIntegers
// by handle, id and index.
class DocumentListsTest : public testing::Test {
protected:
  editortest::FakeEngine engine;
};

// Keeps each notification in order, repeats included, so a test can count them. It is constructed
// before the document and never handed to it.
class ModifiedStateWindow : public editortest::RecordingMainWindow {
public:
  void documentModifiedStateChanged(fileinfoclass *document) override { changed.push_back(document); }
  std::vector<fileinfoclass *> changed;
};

TEST_F(DocumentListsTest, TheParserColumnNamesTheEffectiveKind) {
  ui::ParserSchemeTable table(u"");
  table.addEntry(u"HTML Document", u"HTML", dockind::html, u"htm;html", u"", nullptr, 0);
  // Its name differs from the fixed one, so the result shows which of the two was used.
  table.addEntry(u"Lines of JSON", u"JSONL", dockind::jsonLines, u"jsonl", u"", nullptr, 0);
  struct Case {
    int32_t kind, defaultKind;
    const char16_t *name;
  } cases[] = {
      {dockind::json, 0, u"JSON"},             // no entry of that id
      {dockind::jsonLines, 0, u"JSON Lines"},  // always, even with an entry of its own
      {dockind::ndjson, 0, u"NDJSON"},
      {dockind::html, 0, u"HTML Document"},
      {dockind::unknown, dockind::html, u"HTML Document"}, // the default kind stands in for an unknown one
      {dockind::unknown, 0, u"Unknown"},
      {dockind::styleSheet, 0, u"Unknown"},
  };
  for (const Case &c : cases) {
    fileinfoclass document(nullptr);
    document.documentOptions.documentKind = c.kind;
    document.documentOptions.defaultKind = c.defaultKind;
    EXPECT_EQ(document.getKindName(table), c.name) << c.kind << " " << c.defaultKind;
  }
}

TEST_F(DocumentListsTest, TheResultsColumnShowsCountsFindsOrReplacements) {
  fileinfoclass document(nullptr);
  EXPECT_EQ(document.getStatusText(), u"") << "not validated";
  // Counts take two digits here: 3 becomes 03 and 120 is cut to 99. A warning count the engine
  // lacks reads as -1, and without the error count the whole text is empty.
  engine.integers = {{{40, 6000}, 3}, {{40, 6001}, 120}};
  document.results.handle = 40;
  EXPECT_EQ(document.getStatusText(), u"03e,99w");
  engine.integers.erase({40, 6001});
  EXPECT_EQ(document.getStatusText(), u"03e,-1w") << "a missing warning count";
  engine.integers.erase({40, 6000});
  EXPECT_EQ(document.getStatusText(), u"") << "no error count";
  // Finds and replacements share this counter, capped at 999; flagCountsFinds decides which word
  // follows the number.
  document.edit.findReplaceCount = 1234;
  EXPECT_EQ(document.getStatusText(), u"999 repl.");
  document.flags |= fileinfoclass::flagCountsFinds;
  document.edit.findReplaceCount = 7;
  EXPECT_EQ(document.getStatusText(), u"07 finds");
  // Back to no result, so that the document does not end its life holding a handle the test made
  // up.
  document.results.handle = -1;
}

TEST_F(DocumentListsTest, OnlyALineAboveTheLimitSetsTheLongLineMark) {
  for (size_t length : {size_t{34700}, size_t{34701}}) {
    fileinfoclass document(nullptr);
    // The long line stands between two short ones, and line ends are not counted. 34700 is still
    // within the limit; 34701 is the first length to set the mark.
    document.editDocument->setText(u"short\n" + std::u16string(length, u'x') + u"\nend");
    document.measureLongestLine();
    EXPECT_EQ(document.edit.longestLine, length);
    EXPECT_EQ((document.flags & fileinfoclass::flagLongLines) != 0, length > 34700) << length;
  }
  fileinfoclass empty(nullptr);
  // Without an editor the length is 0 and a mark left from before is cleared, not kept.
  empty.editDocument.reset();
  empty.flags |= fileinfoclass::flagLongLines;
  empty.measureLongestLine();
  EXPECT_EQ(empty.edit.longestLine, 0u);
  EXPECT_EQ(empty.flags & fileinfoclass::flagLongLines, 0u);
}

TEST_F(DocumentListsTest, EachChangeOfTheSavedStateIsShownOnce) {
  ModifiedStateWindow window;
  fileinfoclass document(nullptr);
  EXPECT_TRUE(document.updateModifiedState()) << "nothing shown yet";
  EXPECT_FALSE(document.updateModifiedState()) << "no change";
  document.editDocument->setModified(true);
  EXPECT_TRUE(document.updateModifiedState());
  // The field holds the saved state as shown, so 0 stands for an edited document.
  EXPECT_EQ(document.edit.modifiedShown, 0);
  document.editDocument->setModified(false);
  EXPECT_TRUE(document.updateModifiedState());
  EXPECT_FALSE(document.updateModifiedState());
  // Five calls, three notifications: the two that returned false told the window nothing.
  EXPECT_EQ(window.changed, (std::vector<fileinfoclass *>{&document, &document, &document}));
}

TEST_F(DocumentListsTest, TheElementCountsComeFromTheResultAndSortByTheirColumn) {
  // div: 4 starts, 3 ends; br: no start; p: 2 starts, 2 ends.
  const std::u16string names[] = {u"div", u"br", u"p"};
  const int64_t starts[] = {4, 0, 2}, ends[] = {3, 0, 2}, uses[] = {4, 5, 2};
  engine.integers[{40, 6006}] = 3;
  for (int64_t i = 0; i < 3; ++i) {
    engine.indexedStrings[i] = names[i];
    engine.arrayIntegers[{40, 15007, i}] = starts[i]; // the engine's start-tag count
    engine.arrayIntegers[{40, 15006, i}] = ends[i];
    engine.arrayIntegers[{40, 15009, i}] = uses[i];
  }
  fileinfoclass document(nullptr);
  TagCountList view;
  // The return values tell the outcomes apart: -1 for no view, 1 for no results, 0 for a list
  // filled, 2 for a list left as it was.
  EXPECT_EQ(document.fillTagCountList(nullptr, 0), -1);
  EXPECT_EQ(document.fillTagCountList(&view, 0), 1) << "not validated";
  document.results.handle = 40;
  EXPECT_EQ(document.fillTagCountList(&view, 0), 0);
  ASSERT_NE(engine.last("QNBSetInteger"), nullptr);
  EXPECT_EQ(engine.last("QNBSetInteger")->id, 6005);
  EXPECT_EQ(document.fillTagCountList(&view, 0), 2) << "unchanged";
  EXPECT_EQ(view.tag, &document);
  auto column = [&](auto field) {
    std::vector<std::u16string> out;
    for (const TagCountRow &row : view.rows) out.push_back(field(row));
    return out;
  };
  auto elements = [&] { return column([](const TagCountRow &row) { return row.element; }); };
  EXPECT_EQ(elements(), (std::vector<std::u16string>{u"br", u"div", u"p"}));
  // Ends as a share of starts: 3 of 4 is 75.00 and 2 of 2 is 100.00. With no start there is
  // nothing to divide by, hence the dash.
  EXPECT_EQ(column(tagCountPercentText), (std::vector<std::u16string>{u"-", u"75.00", u"100.00"}));
  EXPECT_EQ(view.rows[1].used, 4);
  EXPECT_EQ(view.rows[1].start, 4);
  EXPECT_EQ(view.rows[1].end, 3);
  // Percent ascending: "-" below 0.00; a second click reverses.
  document.sortTagCountList(&view, 4, 1);
  EXPECT_EQ(elements(), (std::vector<std::u16string>{u"br", u"div", u"p"}));
  EXPECT_TRUE(view.sortArrowUp);
  document.sortTagCountList(&view, 4, 1);
  EXPECT_EQ(elements(), (std::vector<std::u16string>{u"p", u"div", u"br"}));
  EXPECT_FALSE(view.sortArrowUp);
  // Another column starts ascending again, although the last sort ran descending: used counts 2,
  // 4, 5 give p, div, br.
  document.sortTagCountList(&view, 1, 1);
  EXPECT_EQ(elements(), (std::vector<std::u16string>{u"p", u"div", u"br"})) << "used ascending";
  EXPECT_EQ(document.documentOptions.viewSetting4, 1);
  // The results are the same as at the last fill, so the 2 is what makes it run again. The refill
  // keeps the chosen sort column.
  EXPECT_EQ(document.fillTagCountList(&view, 2), 0) << "forced";
  EXPECT_EQ(view.sortArrowColumn, 1);
  document.results.handle = -1;
}

TEST(TagCountOrder, AnElementNeverStartedSortsBelowZeroPercent) {
  // Neither row has an end tag, but li was started 3 times, so 0 of 3 is a real 0.00 while br has
  // no percentage at all.
  const TagCountRow never{u"br", 1, 0, 0}, none{u"li", 1, 3, 0};
  EXPECT_EQ(tagCountPercentText(none), u"0.00");
  EXPECT_LT(compareTagCountItems(never, none, 4), 0);
  EXPECT_EQ(compareTagCountItems(never, none, 5), 0);
}

TEST_F(DocumentListsTest, TheResponseTabShowsTheResponseOrItsAbsence) {
  fileinfoclass local(nullptr), web(nullptr);
  ResponseView view;
  web.file.responseText = u"HTTP/1.1 200 OK\nContent-Type: text/html\n";
  EXPECT_EQ(local.showResponse(&view, 0), 0);
  EXPECT_EQ(view.text, u"No progress to show.");
  // The same document and text again, so the view is left alone; 2 says so.
  EXPECT_EQ(local.showResponse(&view, 0), 2);
  EXPECT_EQ(web.showResponse(&view, 0), 0);
  EXPECT_EQ(view.text, web.file.responseText);
  EXPECT_EQ(view.tag, &web);
  // The view already shows this document, so the cleared text is brought in by force, with 2.
  web.file.responseText.clear();
  EXPECT_EQ(web.showResponse(&view, 2), 0) << "forced";
  EXPECT_EQ(view.text, u"No progress to show.");
}

} // namespace
