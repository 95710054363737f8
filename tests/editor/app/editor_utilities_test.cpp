// The editor's utilities without a window: sorting a selection's lines, whitespace glyphs by font name, the message
// window's title and the user's words handed to the engine; the steps of bringing a form forward, named line marks,
// the text templates of a folder, showing the Batch Wizard through its seam and whether the start-up tips show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/task_dialog.h"
#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/lifecycle/batch_wizard_show.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/state/spell_check_callbacks.h"
#include "editor_test_support.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// One row: selection sorted under flags must give sorted and report lines as the count. The name
// only labels a failure.
struct SortCase {
  const char *name;
  const char16_t *selection;
  uint32_t flags;
  const char16_t *sorted;
  int64_t lines;
};

// Whatever break the input used, the lines are joined again with CR LF, and a break at the end
// adds no line to the count. In "c\nb\ra\n\rd" the LF CR pair is one break, giving 4 lines; read
// as two breaks it would give an empty fifth.
TEST(SortTextLines, BreaksOrderAndTheFinalBreak) {
  const SortCase cases[] = {
      {"no final break adds none", u"pear\r\napple", 0, u"apple\r\npear", 2},
      {"a final CR LF stays one", u"pear\r\napple\r\n", 0, u"apple\r\npear\r\n", 2},
      {"LF, CR and LF CR are breaks", u"c\nb\ra\n\rd", 0, u"a\r\nb\r\nc\r\nd", 4},
      {"descending", u"a\r\nc\r\nb", sortflags::descending, u"c\r\nb\r\na", 3},
      {"accents after their letter", u"f\r\n\u00E9\r\ne", 0, u"e\r\n\u00E9\r\nf", 3},
      {"one line", u"only", 0, u"only", 1},
      {"nothing selected", u"", 0, u"", 0},
  };
  for (const SortCase &row : cases) {
    // No row expects -1, so a call that left the count unwritten would fail even for the empty
    // selection, whose count is 0.
    int64_t count = -1;
    EXPECT_EQ(sortTextLines(row.selection, row.flags, count), row.sorted) << row.name;
    EXPECT_EQ(count, row.lines) << row.name;
  }
}

TEST(SortTextLines, CaseBlindKeepsBothCasesTogether) {
  int64_t count = 0;
  const std::u16string sorted = sortTextLines(u"b\r\nA\r\na", 0, count);
  // The two letters compare equal when case is ignored, so either order of them passes; what
  // matters is that b does not come between or before them.
  EXPECT_TRUE(sorted == u"A\r\na\r\nb" || sorted == u"a\r\nA\r\nb") << u16::toUtf8(sorted);
  // Case-sensitive order still puts a letter's two cases next to each other, not all capitals first.
  EXPECT_EQ(sortTextLines(u"b\r\nB\r\na\r\nA", sortflags::caseSensitive, count), u"a\r\nA\r\nb\r\nB");
  EXPECT_EQ(sortedLinesStatus(1), u"1 line sorted.");
  EXPECT_EQ(sortedLinesStatus(3), u"3 lines sorted.");
}

TEST(WhitespaceGlyphs, RowsByFontNameWithCaseIgnored) {
  struct Case {
    const char16_t *font;
    char16_t tail, head, space;
  };
  // The name is compared whole, not by its start: "Courier" does not get the row of "courier new".
  // It shares its tab glyphs with the unlisted "DejaVu Sans Mono" but has a space glyph of its
  // own.
  const Case cases[] = {
      {u"courier new", u'\u2500', u'\u25BA', u'\u2219'}, {u"Lucida Console", u'\u2500', u'\u25BA', u'\u2219'},
      {u"CONSOLAS", u'\u2015', u'\u00BB', u'\u2219'},    {u"Verdana", u'\u2015', u'\u00BB', u'\u2219'},
      {u"Courier", u'\u00BB', u'\u00BB', u'\u00B7'},     {u"DejaVu Sans Mono", u'\u00BB', u'\u00BB', u'\u2219'},
  };
  for (const Case &row : cases) {
    const WhitespaceGlyphs glyphs = whitespaceGlyphsForFont(row.font);
    EXPECT_EQ(glyphs.tabTail, row.tail) << u16::toUtf8(row.font);
    EXPECT_EQ(glyphs.tabHead, row.head) << u16::toUtf8(row.font);
    EXPECT_EQ(glyphs.space, row.space) << u16::toUtf8(row.font);
  }
}

TEST(MessageWindowTitle, TheDefaultNameAndAnEmptyOneKeepNoTitle) {
  auto globals = editortest::makeGlobals();
  // The call is not handed the globals, yet its result is read from them, so makeGlobals must have
  // run first.
  setMessageWindowTitle(u"Second Channel");
  ASSERT_TRUE(globals->vol.messageWindowName);
  EXPECT_EQ(globals->vol.messageWindowName->view(), u"Second Channel");
  setMessageWindowTitle(u"BRD Editor Message Window");
  EXPECT_FALSE(globals->vol.messageWindowName);
  // Sets a title again so that the empty name has something to clear; without this the last check
  // would pass on the null left by the default name.
  setMessageWindowTitle(u"Second Channel");
  setMessageWindowTitle(u"");
  EXPECT_FALSE(globals->vol.messageWindowName);
}

TEST(SpellCheckWordList, TheUserWordsOfTheDataFolderByIndex) {
  auto globals = editortest::makeGlobals();
  ASSERT_FALSE(globals->config.dataFolder.isEmpty());
  EXPECT_EQ(spellCheckWordListCallback(1, 0), nullptr); // no word file yet
  const std::string folder = u16::toUtf8(globals->config.dataFolder.view());
  std::filesystem::create_directories(folder);
  // Mixes CR LF with LF and leaves one line empty. The empty line takes no index: 0 is Brindle, 1
  // is c++, 2 is the UTF-8 name, and 3 is past the end and gives null.
  testenv::writeFile(folder + "/userwords.txt", "Brindle\r\nc++\n\nZ\xC3\xBCrich\n");
  // The same call gave null before the file existed, so that earlier miss must not be remembered
  // as an empty list.
  const char16_t *first = spellCheckWordListCallback(1, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::u16string(first), u"Brindle");
  ASSERT_NE(spellCheckWordListCallback(1, 2), nullptr);
  EXPECT_EQ(std::u16string(spellCheckWordListCallback(1, 2)), u"Z\u00FCrich");
  EXPECT_EQ(spellCheckWordListCallback(1, 3), nullptr);
  EXPECT_EQ(spellCheckWordListCallback(1, -1), nullptr);
  EXPECT_EQ(spellCheckWordListCallback(2, 0), nullptr);
}

TEST(MessageLineColours, ByTheLineMarkerValue) {
  struct Case {
    int32_t value, style;
    bool coloured;
    uint32_t background, text;
  };
  // The style matters for value 2 here: style 2 darkens 0x00FFFF to 0x00D7D7, while style 4 leaves
  // it as it is. Values 0 and -1 give no colours, and both fields are then 0.
  const Case cases[] = {{1, 0, true, 0x000080, 0xFFFFFF}, {2, 0, true, 0x00FFFF, 0x000000},
                        {2, 2, true, 0x00D7D7, 0x000000}, {2, 4, true, 0x00FFFF, 0x000000},
                        {3, 0, true, 0x800000, 0xFFFFFF}, {7, 0, true, 0x000000, 0xFFFFFF},
                        {0, 0, false, 0, 0},              {-1, 0, false, 0, 0}};
  for (const Case &row : cases) {
    const MessageLineColours colours = messageLineColours(row.value, row.style);
    EXPECT_EQ(colours.coloured, row.coloured) << row.value;
    EXPECT_EQ(colours.background, row.background) << row.value << " " << row.style;
    EXPECT_EQ(colours.text, row.text) << row.value;
  }
}

TEST(PrintErrorText, NoDefaultPrinterGetsItsFooterAndKeepsTheBox) {
  TaskDialogParams params;
  std::u16string text = u"Can't print.";
  EXPECT_TRUE(appendPrintErrorText(u"", text, params));
  EXPECT_EQ(text, u"Can't print.");
  // The text carries over from call to call. The empty error before left it unchanged, so this one
  // adds a blank line and "Error: " to the original sentence.
  EXPECT_TRUE(appendPrintErrorText(u"Out of paper", text, params));
  EXPECT_EQ(text, u"Can't print.\n\nError: Out of paper");
  EXPECT_FALSE(params.footer);
  // The capitals differ from the rest on purpose: the error is recognised without regard to case.
  // Unlike the two calls above, this one returns false and fills the footer.
  EXPECT_FALSE(appendPrintErrorText(u"invalid (OR NOT SET) default system printer", text, params));
  ASSERT_TRUE(params.footer);
  EXPECT_EQ(params.footer->view(), u"Please make sure that at least one printer has been added (installed) and that a "
                                   u"default printer has been set.");
  EXPECT_EQ(params.footerIconKind, TaskDialogParams::footerInformation);
}

struct FrontCase {
  uint32_t flags;
  uint32_t steps;
};

TEST(BringToFrontSteps, FlagOneStandsForTheStepsAndKeepApplicationHoldsTheApplicationBack) {
  using namespace frontflag;
  // With all given, the five steps replace the flags, so an activate beside it is dropped unless
  // keepApplication is there too; keepApplication then takes restoreApplication out and is itself
  // not passed on. Without all, the flags come back unchanged, even restoreApplication together
  // with keepApplication.
  const FrontCase cases[] = {
      {all, show | focus | foreground | restoreForm | restoreApplication},
      {all | activate, show | focus | foreground | restoreForm | restoreApplication},
      {all | keepApplication, show | focus | foreground | restoreForm},
      {all | keepApplication | activate, show | focus | foreground | restoreForm | activate},
      {show | activate, show | activate},
      {restoreApplication | keepApplication, restoreApplication | keepApplication},
  };
  for (const FrontCase &c : cases) EXPECT_EQ(bringToFrontSteps(c.flags), c.steps) << std::hex << c.flags;
}

TEST(LineMarks, ALineKeepsOneMarkOfTheLastKind) {
  LineMarks marks;
  setLineMark(marks, 12, 1);
  setLineMark(marks, 3, 3);
  setLineMark(marks, 12, 3);
  EXPECT_EQ(marks, (LineMarks{{3, 3}, {12, 3}}));
  EXPECT_EQ(lineMarkKind(marks, 12), 3);
  EXPECT_EQ(lineMarkKind(marks, 4), 0);
}

TEST(ListTextTemplates, TextFilesOfThePatternInOrderWithoutCaseAndRobotsOnce) {
  const std::string folder = testenv::freshDir("text-templates");
  // Notes.TXT checks that the extension is matched without case, and table.txt.bak that .txt must
  // come last. The directory folder.txt made below must be left out although its name fits.
  for (const char *name : {"b.txt", "A.txt", "Notes.TXT", "robots.txt", "readme.md", "table.txt.bak"})
    testenv::writeFile(folder + "/" + name, "x");
  std::filesystem::create_directory(folder + "/folder.txt");
  // The list starts with an entry that differs from the file robots.txt only in case. The call
  // must keep this spelling, add no second entry, and sort old and new entries together.
  std::vector<std::u16string> list{u"Robots.txt"};
  listTextTemplates(list, u16::fromUtf8(folder + "/*"));
  EXPECT_EQ(list, (std::vector<std::u16string>{u"A.txt", u"b.txt", u"Notes.TXT", u"Robots.txt"}));
  std::vector<std::u16string> named;
  // The result holds b.txt alone, so the call adds no robots entry of its own to a list that had
  // none.
  listTextTemplates(named, u16::fromUtf8(folder + "/b*"));
  EXPECT_EQ(named, (std::vector<std::u16string>{u"b.txt"}));
}

// A Batch Wizard seam that records what ShowBatchWizard asks of it.
class RecordingWizard : public BatchWizardSeam {
public:
  // The seam is given this object's address, so the recorder must live through the ShowBatchWizard
  // call; the destructor takes the address back.
  RecordingWizard() { setBatchWizard(this); }
  ~RecordingWizard() override { setBatchWizard(nullptr); }
  // The two const questions are not recorded, so calls lists just the actions, in their order.
  bool windowExists() const override { return exists; }
  bool createWindow() override {
    // Recorded before the outcome is known, so a failed creation still shows as "create". On
    // success exists turns true, and later questions in the same run see the window.
    calls.push_back("create");
    exists = creatable;
    return creatable;
  }
  void setWindowFlags(uint32_t bits) override { calls.push_back("flags " + std::to_string(bits)); }
  bool isMinimised() const override { return minimised; }
  void restoreWindow() override { calls.push_back("restore"); }
  void showWindow() override { calls.push_back("show"); }
  void showWindowMinimised() override { calls.push_back("show minimised"); }
  void loadLastTargetList() override { calls.push_back("load last list"); }
  bool exists = false, creatable = true, minimised = false;
  std::vector<std::string> calls;
};

// minimised is the state of the wizard's window, while startedMinimised is the state of the
// program, put into the globals before the call.
struct WizardCase {
  const char *name;
  bool exists, creatable, minimised, startedMinimised;
  uint32_t flags;
  std::vector<std::string> calls;
};

TEST(ShowBatchWizard, CreatesRestoresShowsAndLoadsTheLastListAsAsked) {
  // handOver and fromEditor both set window flags 32, but the hand-over alone does not load the
  // last list. An existing window is only restored and shown, normally even when the program
  // started minimised. When creation fails, nothing follows it.
  const WizardCase cases[] = {
      {"a new window", false, true, false, false, 0, {"create", "show", "load last list"}},
      {"a hand-over", false, true, false, false, batchwizardflag::handOver, {"create", "flags 32", "show"}},
      {"from the editor", false, true, false, false, batchwizardflag::fromEditor,
       {"create", "flags 32", "show", "load last list"}},
      {"started minimised", false, true, false, true, 0, {"create", "show minimised", "load last list"}},
      {"an existing minimised window", true, true, true, true, 0, {"restore", "show"}},
      {"no window can be made", false, false, false, false, 0, {"create"}},
  };
  for (const WizardCase &c : cases) {
    // Each row needs its own state, or the created bit set by an earlier row would still be there
    // for the check at the end. The wizard is declared later and so destroyed first, before the
    // globals go.
    auto globals = editortest::makeGlobals();
    globals->vol.setState(volatileclass::stateMinimized, c.startedMinimised);
    RecordingWizard wizard;
    wizard.exists = c.exists;
    wizard.creatable = c.creatable;
    wizard.minimised = c.minimised;
    ShowBatchWizard(nullptr, c.flags);
    EXPECT_EQ(wizard.calls, c.calls) << c.name;
    // The bit records that this call made the window, so it stays clear for a window that already
    // existed as well as for a failed creation.
    EXPECT_EQ(globals->vol.hasState(volatileclass::stateBatchWizardCreated), !c.exists && c.creatable) << c.name;
  }
}

TEST(StartupTipWanted, TheOptionAndAQuietStartDecideUnlessAlwaysIsGiven) {
  auto globals = editortest::makeGlobals();
  globals->vol.setState(volatileclass::stateQuietStart, false);
  globals->options->tipFlags |= tipsAtStartup;
  EXPECT_TRUE(startupTipWanted(0));
  globals->vol.setState(volatileclass::stateQuietStart, true);
  EXPECT_FALSE(startupTipWanted(0));
  EXPECT_TRUE(startupTipWanted(tipflag::always));
  // Quiet start is switched off again so that the missing option alone explains the refusal below.
  globals->vol.setState(volatileclass::stateQuietStart, false);
  globals->options->tipFlags &= ~tipsAtStartup;
  // The activated flag does not override the option; it takes always, which also wins when both
  // are given.
  EXPECT_FALSE(startupTipWanted(tipflag::activated));
  EXPECT_TRUE(startupTipWanted(tipflag::always | tipflag::activated));
}

} // namespace
