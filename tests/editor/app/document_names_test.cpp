// A document's names for tabs, prompts and lists, its kind from a name, a web answer or its text, the Results
// column text, the tab colour by the last result and the long-line measure.
#include <gtest/gtest.h>

#include <string>

#include "base/registry_access.h"
#include "editor_app_doubles.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/common/file_types.h"
#include "editor/app/documents/fileinfoclass.h"
#include "ui/editor_control_ops.h"
#include "ui/parser_scheme_table.h"

namespace {

// The doubles are members, so gtest builds them anew for each test and no engine answer or
// recorded dialog passes from one test to the next.
class DocumentNamesTest : public testing::Test {
protected:
  editortest::FakeEngine engine;
  editortest::RecordingMainWindow window;
  editortest::TaskDialogRecorder dialogs;

  static std::u16string name(const fileinfoclass &document, uint32_t flags) {
    // The text starts non-empty so that a case expecting an empty name also proves that
    // getNameString clears what the caller left in it.
    std::u16string out = u"left over";
    return document.getNameString(out, flags);
  }
  // The built-in file types, with "jsonl" listed under the JSON entry as a user may list it.
  static ui::ParserSchemeTable fileTypes() {
    ui::ParserSchemeTable table(u"");
    RegistryAccess registry(true);
    table.fill(registry);
    for (size_t i = 0; i < table.size(); ++i) {
      ui::ParserSchemeEntry &entry = table.at(i);
      // Colour schemes share the table with the file types, so the parser id alone does not pick
      // out the file type's entry.
      if (entry.parserId == dockind::json && !entry.isColorScheme()) {
        std::u16string list(entry.fileExtensions.view());
        // The extensions are one comma-separated text, so the new one brings its own comma: "json"
        // would become "json,jsonl".
        entry.fileExtensions.setString((list + u",jsonl").c_str());
      }
    }
    return table;
  }
};

// Each document fills only the file fields its cases depend on, so a wrong name points to one
// source: no name at all, a local path, a web address, a redirect or the browser source mode.
TEST_F(DocumentNamesTest, NamesByFlags) {
  fileinfoclass untitled(nullptr);
  fileinfoclass local(nullptr);
  local.file.path = u"/site/pages/index.html";
  local.file.isLocalFile = 1;
  // An address ending in a slash has no file name, so fileName gives an empty text, while the
  // caption falls back to the last folder with its slash, "dir/".
  fileinfoclass folderAddress(nullptr);
  folderAddress.file.webAddress = u"https://example.org/docs/dir/";
  // The last part of this address has 46 characters, too long for a caption, which shows three
  // dots and the last 25. The query counts as part of the caption, but fileName with address drops
  // it and shortens nothing.
  fileinfoclass longAddress(nullptr);
  longAddress.file.webAddress = u"https://example.org/a/averyveryverylongpagename-of-the-site.html?x=1";
  // Both addresses are set, and the one first asked for is the name unless the redirected flag is
  // given.
  fileinfoclass redirected(nullptr);
  redirected.file.webAddress = u"http://example.org/old.css";
  redirected.file.webFinalAddress = u"https://example.org/new.css";
  // The mode gives the caption even though a base address is there; the full name still shows that
  // address.
  fileinfoclass browserSource(nullptr);
  browserSource.flags |= fileinfoclass::flagBrowserSource;
  browserSource.file.baseAddress = u"https://example.org/page";

  // The cases hold references, not copies, so the documents above must outlive this array.
  const struct {
    const fileinfoclass &document;
    uint32_t flags;
    std::u16string_view text;
  } cases[] = {
      {untitled, namestring::path, u"[Untitled]"},
      {untitled, namestring::path | namestring::noUntitled, u""},
      {untitled, namestring::caption, u"[Untitled]"},
      {untitled, namestring::fullName, u"[Untitled]"},
      {local, namestring::fileName, u"index.html"},
      {local, namestring::caption, u"index.html"},
      {local, namestring::fullName, u"/site/pages/index.html"},
      {local, namestring::folder, u"/site/pages"},
      {local, namestring::noName | namestring::caption, u"/site/pages/index.html"}, // no caption with noName
      {folderAddress, namestring::caption, u"dir/"},
      {folderAddress, namestring::fileName | namestring::address, u""},
      {folderAddress, namestring::fullName, u"https://example.org/docs/dir/"},
      {longAddress, namestring::caption, u"...name-of-the-site.html?x=1"},
      {longAddress, namestring::fileName | namestring::address, u"averyveryverylongpagename-of-the-site.html"},
      {redirected, namestring::fullName, u"http://example.org/old.css"},
      {redirected, namestring::fullName | namestring::redirected, u"https://example.org/new.css"},
      {redirected, namestring::caption, u"old.css"},
      {browserSource, namestring::caption, u"WB Source"},
      {browserSource, namestring::fullName, u"https://example.org/page"},
  };
  // The flags of a failing case are printed in hexadecimal, where the single bits are easier to
  // tell apart.
  for (const auto &c : cases) EXPECT_EQ(name(c.document, c.flags), c.text) << std::hex << c.flags;
}

TEST_F(DocumentNamesTest, AModifiedCaptionEndsWithTheMarkUnlessAskedNotTo) {
  fileinfoclass document(nullptr);
  document.file.path = u"/site/a.css";
  // The mark belongs to the caption alone: a plain file name stays usable as a name even while the
  // document is modified.
  document.editDocument->setModified(true);
  EXPECT_EQ(name(document, namestring::caption), u"a.css**");
  EXPECT_EQ(name(document, namestring::caption | namestring::noModifiedMark), u"a.css");
  EXPECT_EQ(name(document, namestring::fileName), u"a.css");
}

TEST_F(DocumentNamesTest, DisplayNameAndLineEndTexts) {
  fileinfoclass local(nullptr);
  local.file.path = u"/site/a.css";
  local.file.isLocalFile = 1;
  std::u16string out;
  // A local document shows just its quoted caption; a web document adds the full address in
  // brackets, because a caption such as "dir/" does not tell where it came from.
  EXPECT_EQ(local.getDisplayName(out), u"\"a.css\"");
  fileinfoclass web(nullptr);
  web.file.webAddress = u"https://example.org/docs/dir/";
  // Modified on purpose: the expected display name has no "**", so the mark of the caption must
  // not get into it.
  web.editDocument->setModified(true);
  EXPECT_EQ(web.getDisplayName(out), u"\"dir/\" [https://example.org/docs/dir/]");

  local.editDocument->setSeparator(ui::LineEnd::lf);
  // With append the text already there is kept and the line end is added after it; the call after
  // this one has no append and must replace the whole text.
  out = u"Saved";
  EXPECT_EQ(local.getLineEndText(out, lineendtext::append | lineendtext::lineEnd | lineendtext::fullStop),
            u"Saved [LF/Unix].");
  // The mixed state wins over the separator, which is still LF from above.
  local.stateBits |= fileinfoclass::stateMixedLineEnds;
  EXPECT_EQ(local.getLineEndText(out, lineendtext::lineEnd), u" [mixed EOL]");

  // The code page by the name of the editor's table of encodings (the copies' with copyEncoding); one the table
  // lacks by its charset name.
  local.file.codePage = 1252;
  local.file.copyCodePage = 65001;
  EXPECT_EQ(local.getLineEndText(out, lineendtext::encoding), u" [Western European (windows-1252)]");
  EXPECT_EQ(local.getLineEndText(out, lineendtext::encoding | lineendtext::copyEncoding), u" [Unicode (UTF-8)]");
  // The expected text is built with codePageName, so the check does not depend on how that charset
  // name is spelled.
  local.file.codePage = 37;
  EXPECT_EQ(local.getLineEndText(out, lineendtext::encoding), u" [" + codePageName(37) + u"]");
}

TEST_F(DocumentNamesTest, StatusTextCapsItsCounts) {
  fileinfoclass document(nullptr);
  std::u16string out = u"x";
  EXPECT_EQ(document.getStatusText(out), u""); // no result
  // The fake's answers are keyed by result handle and integer id: 6000 holds the errors and 6001
  // the warnings. Both are shown with two digits, so 120 errors become 99 and 3 warnings become
  // 03.
  engine.integers = {{{40, 6000}, 120}, {{40, 6001}, 3}};
  document.results.handle = 40;
  EXPECT_EQ(document.getStatusText(out), u"99e,03w");
  engine.integers = {{{40, 6000}, 2}, {{40, 6001}, 0}};
  EXPECT_EQ(document.getStatusText(out), u"02e,00w");
  // The result handle is still 40 here, so this also shows that a find or replace count takes the
  // place of the error and warning counts. Replacements stop at 999, finds at 99.
  document.edit.findReplaceCount = 1234;
  EXPECT_EQ(document.getStatusText(out), u"999 repl.");
  document.flags |= fileinfoclass::flagCountsFinds;
  EXPECT_EQ(document.getStatusText(out), u"99 finds");
  document.edit.findReplaceCount = 5;
  EXPECT_EQ(document.getStatusText(out), u"05 finds");
  // The handle 40 was made up by this test, so it is set back to -1, no result, before the
  // document is destroyed.
  document.results.handle = -1;
}

TEST_F(DocumentNamesTest, KindsFromNameWebAnswerAndText) {
  const ui::ParserSchemeTable table = fileTypes();
  fileinfoclass lines(nullptr);
  // The extension is listed under the JSON entry, yet the kind must come out as JSON Lines and not
  // as plain JSON.
  lines.file.path = u"/data/events.jsonl";
  lines.file.isLocalFile = 1;
  EXPECT_EQ(lines.detectKind({&table, {}}), dockind::jsonLines);
  EXPECT_EQ(fileinfoclass::getKindName(table, lines.getFileType()), u"JSON Lines");
  EXPECT_EQ(lines.getDefaultExtension(u"htm"), u"jsonl");
  EXPECT_TRUE(lines.isValidatableKind());

  fileinfoclass sheet(nullptr);
  // The address has no extension to go by, so the media type of the web answer decides.
  sheet.file.webAddress = u"https://example.org/style";
  sheet.file.webMediaType = u"text/css";
  EXPECT_EQ(sheet.detectKind({&table, {}}), dockind::styleSheet);

  fileinfoclass page(nullptr);
  page.file.webAddress = u"https://example.org/";
  // Upper case, as the media type must be compared without regard to case.
  page.file.webMediaType = u"TEXT/HTML";
  EXPECT_EQ(page.detectKind({&table, {}}), dockind::html);
  EXPECT_EQ(page.getDefaultExtension(u"htm"), u"htm"); // HTML takes the editor's default extension

  fileinfoclass text(nullptr);
  // With neither a name nor a web answer the text decides, and the blank lines before the doctype
  // must not hide it.
  text.editDocument->setText(u"\n\n<!DOCTYPE html>\n<title>x</title>\n");
  EXPECT_EQ(text.detectKind({&table, {}}), dockind::html);
  // Detection runs afresh on each call: the same document turns from HTML into a style sheet when
  // its text changes, until flagKeepKind is set below.
  text.editDocument->setText(u"body { color: red }\n");
  EXPECT_EQ(text.detectKind({&table, {}}), dockind::styleSheet);
  text.flags |= fileinfoclass::flagKeepKind;
  text.editDocument->setText(u"{\"a\": 1}\n");
  EXPECT_EQ(text.detectKind({&table, {}}), dockind::styleSheet); // kept

  fileinfoclass other(nullptr);
  // A number outside the known kinds must still be handled: it is named "Unknown" and cannot be
  // validated.
  other.documentOptions.documentKind = 99;
  EXPECT_EQ(fileinfoclass::getKindName(table, 99), u"Unknown");
  EXPECT_EQ(fileinfoclass::getKindName(table, dockind::ndjson), u"NDJSON");
  EXPECT_FALSE(other.isValidatableKind());
}

TEST_F(DocumentNamesTest, TabColourByStyleAndResult) {
  fileinfoclass document(nullptr);
  document.documentOptions.tabColour = 0x123456;
  document.results.handle = 40;
  const struct {
    // Errors, warnings and a clean result each have a light colour in style 0 and a dark one in
    // the dark styles. Without result colouring, style 0 gives the document's own tabColour and
    // style 2 gives 0.
    int32_t errors, warnings;
    bool coloured;
    int32_t style;
    int32_t colour;
  } cases[] = {
      {2, 0, true, 0, 0xA6A6FF},  {2, 0, true, 1, 0x000060}, {2, 0, true, 3, 0x000060},
      {0, 4, true, 0, 0xA6FFFF},  {0, 4, true, 2, 0x006060}, {0, 0, true, 0, 0xA6FFA6},
      {0, 0, true, 1, 0x006000},  {2, 0, true, 5, 0},        // another style: the styled window colour
      {2, 0, false, 0, 0x123456}, {2, 0, false, 2, 0},
  };
  for (const auto &c : cases) {
    // The whole map is replaced in each round, so no count of the case before remains.
    engine.integers = {{{40, 6000}, c.errors}, {{40, 6001}, c.warnings}};
    EXPECT_EQ(document.getTabColor(c.coloured, c.style), c.colour) << c.errors << "," << c.warnings << " style "
                                                                   << c.style;
  }
  // Typing after the validation returns the tab to its own colour.
  engine.integers = {{{40, 6000}, 2}};
  document.flags |= fileinfoclass::flagChangedSinceValidation;
  EXPECT_EQ(document.getTabColor(true, 0), 0x123456);
  document.results.handle = -1;
  // The flag is cleared again so that the last two checks rest on the missing result alone.
  document.flags &= ~fileinfoclass::flagChangedSinceValidation;
  EXPECT_EQ(document.getTabColor(true, 0), 0x123456); // no result
  EXPECT_EQ(document.getTabColor(true, 1), 0);
}

TEST_F(DocumentNamesTest, BrowserSourceModeHasItsCaptionAndColourUntilItEnds) {
  const ui::ParserSchemeTable table = fileTypes();
  fileinfoclass document(nullptr);
  document.editDocument->setText(u"body { margin: 0 }\n");
  EXPECT_TRUE(document.setBrowserSource(true, 0, {&table, {}}));
  // Turning on a mode that is already on changes nothing and reports false.
  EXPECT_FALSE(document.setBrowserSource(true, 0, {&table, {}}));
  EXPECT_EQ(name(document, namestring::caption), u"WB Source");
  EXPECT_EQ(document.documentOptions.tabColour, 0xFFE5CC);
  // The text is CSS, but in this mode the kind is HTML whatever the text says. When the mode ends,
  // the kind is decided from the text again and becomes style sheet.
  EXPECT_EQ(document.detectKind({&table, {}}), dockind::html);
  EXPECT_TRUE(document.setBrowserSource(false, 0, {&table, {}}));
  EXPECT_EQ(document.documentOptions.tabColour, 0);
  EXPECT_EQ(document.documentOptions.documentKind, dockind::styleSheet);
  fileinfoclass styled(nullptr);
  styled.setBrowserSource(true, 2, {&table, {}});
  EXPECT_EQ(styled.documentOptions.tabColour, 0); // a style keeps its own tab colour
}

// A main window that lends its file-type table and records the documents whose kind was decided.
class KindWindow : public editortest::RecordingMainWindow {
 public:
  // The table is kept by reference, so it must outlive the window.
  explicit KindWindow(const ui::ParserSchemeTable &table) : table_(table) {}
  void kindDetection(KindDetection &how) const override { how.fileTypes = &table_; }
  // The kind is read at the moment of the call, so the list also proves that the document already
  // holds its new kind when the window is told.
  void documentKindDecided(fileinfoclass *document) override { decided.push_back(document->getFileType()); }
  std::vector<int32_t> decided;

 private:
  const ui::ParserSchemeTable &table_;
};

TEST_F(DocumentNamesTest, ApplyingTheTypeDecidesByTheWindowsTableAndTellsTheWindow) {
  const ui::ParserSchemeTable table = fileTypes();
  KindWindow kinds(table); // installed in place of the fixture's window while it lives
  fileinfoclass sheet(nullptr);
  sheet.file.path = u"/site/a.css";
  sheet.file.isLocalFile = 1;
  // The extension .css wins over this default, while the untitled document below, which has no
  // name, takes the default before its text is looked at.
  sheet.documentOptions.defaultKind = dockind::html; // a type the opener named
  EXPECT_EQ(sheet.applyDocumentType(), dockind::styleSheet);
  fileinfoclass untitled(nullptr);
  untitled.documentOptions.defaultKind = dockind::html;
  untitled.editDocument->setText(u"body { margin: 0 }\n");
  EXPECT_EQ(untitled.applyDocumentType(), dockind::html); // the named type wins over the text
  EXPECT_EQ(kinds.decided, (std::vector<int32_t>{dockind::styleSheet, dockind::html}));
}

TEST_F(DocumentNamesTest, TheBrowserSourceModeMakesItsDocumentWritable) {
  const ui::ParserSchemeTable table = fileTypes();
  auto buffer = std::make_unique<ui::TextBuffer>();
  buffer->setReadOnly(true);
  // The pointer is taken before the move, which leaves buffer empty; the document then owns the
  // text and keeps it alive for the checks.
  ui::TextBuffer *text = buffer.get();
  fileinfoclass document(nullptr, std::move(buffer));
  // Without this check the test could pass merely because the constructor had made the text
  // writable.
  ASSERT_TRUE(text->readOnly());
  document.setBrowserSource(true, 0, {&table, {}});
  EXPECT_FALSE(text->readOnly());
}

TEST_F(DocumentNamesTest, MeasureLinesOnceThenTheCachedFlag) {
  fileinfoclass document(nullptr);
  document.editDocument->setText(u"a\n" + std::u16string(40, u'x') + u"\nbb");
  bool measured = false;
  uint64_t longest = 0;
  int64_t line = 0;
  EXPECT_TRUE(document.measureLines(measured, longest, line, 30));
  EXPECT_TRUE(measured);
  EXPECT_EQ(longest, 40u);
  EXPECT_EQ(line, 2);
  EXPECT_EQ(document.edit.longestLine, 40u);
  EXPECT_EQ(document.flags & fileinfoclass::flagLongLines, 0u);
  // The second call measures nothing: measured goes back to false and longest to 0, so the length
  // has to be taken from edit.longestLine, which the first call filled.
  EXPECT_TRUE(document.measureLines(measured, longest, line, 1000)); // cached
  EXPECT_FALSE(measured);
  EXPECT_EQ(longest, 0u);
}

} // namespace
