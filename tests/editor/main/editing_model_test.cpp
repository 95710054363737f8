/*
 * Drives the editing model through a bench that pairs a text buffer with a recording host, then
 * checks the text, the option bits and what the host was asked to do. Text is written with
 * markers: a bar stands for the caret and a circumflex for the other end of a selection, so load
 * places both and marked reads them back. Tests usually build a new bench, set options or host
 * answers, call the model and compare. The record of the F4 tip having been offered lives outside
 * the model, so tests that count tips reset it first.
 */
#include "editor/main/editing_model.h"

#include <gtest/gtest.h>

#include "base/exception.h"
#include "editor/main/delimiter_matcher.h"
#include "editing_cases.h"
#include "platform/clock.h"
#include "ui/editor_control_ops.h"

using namespace editing_cases;

namespace {

// Handed over as a function rather than as a finished buffer, so the receiver decides when to
// create one and owns the result.
std::unique_ptr<ui::EditorControl> makeBuffer() { return std::make_unique<ui::TextBuffer>(); }

// Hour 14 exercises the 12-hour form, and the single-digit minute and second show the zero
// padding: the expected text is 2:05:09 PM.
sysclock::LocalTime fixedNow() {
  sysclock::LocalTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 29;
  // Counted from Sunday as 0, so 2 is Tuesday. It has to agree with the date above, because the
  // long captions spell the weekday out.
  t.dayOfWeek = 2;
  t.hour = 14;
  t.minute = 5;
  t.second = 9;
  return t;
}

// The time source is global, so the destructor takes fixedNow out again. That happens even when a
// failed ASSERT returns early from the test, and later tests do not inherit the fixed time.
struct FixedClock {
  FixedClock() { sysclock::setLocalTimeSource(fixedNow); }
  ~FixedClock() { sysclock::setLocalTimeSource(nullptr); }
};

} // namespace

TEST(EditingModelTest, CaseTablesOnTheBufferView) { runAllCases(makeBuffer); }

TEST(EditingModelTest, ReadOnlyDocumentRefusesInsertion) {
  Bench b(makeBuffer);
  load(*b.view, u"ab|");
  // The cast is unchecked and holds only because makeBuffer creates a TextBuffer. The text is
  // loaded first, while the buffer still accepts changes.
  static_cast<ui::TextBuffer &>(*b.view).setReadOnly(true);
  runReadOnlyCase(b);
}

TEST(EditingModelTest, RepeatLast) {
  // Without the reset, a tip offered by an earlier test in the same process would count as this
  // run's one offer, and the tip expected below would not come.
  mainwin::resetRepeatTipForTests();
  Bench b(makeBuffer);
  // As the window does: the remembered handler's name less its "Click" names the command.
  std::string rerunId;
  // Cutting five characters turns TagsColorClick into TagsColor. The ASSERT leaves only this
  // lambda when it fails, not the whole test. The id is stored outside the lambda, so its
  // characters outlive the call.
  b.host.rerun = [&](const std::string &name) {
    ASSERT_TRUE(name.ends_with("Click")) << name;
    rerunId = name.substr(0, name.size() - 5);
    b.model.runTagCommand(mainwin::CommandId{rerunId});
  };
  // Nothing has been remembered yet, so F4 has to answer with a refusal.
  b.model.repeatLast();
  EXPECT_EQ(narrow(b.host.lastStatus()), "The repeat last text insertion command is not currently available.");
  EXPECT_EQ(b.host.statusFlags.back(), mainwin::statusRefused);

  // The tip needs three things together: this bit, the same command twice in a row, and no earlier
  // offer in the run.
  b.options.tipFlags = mainwin::tipRepeatLast;
  ASSERT_TRUE(b.model.runTagCommand(mainwin::cmd::tagsColor));
  EXPECT_EQ(narrow(marked(*b.view)), "#ff0000|");
  EXPECT_TRUE(b.host.tips.empty());
  ASSERT_TRUE(b.model.runTagCommand(mainwin::cmd::tagsColor));
  ASSERT_EQ(b.host.tips.size(), 1u) << "the same command twice from the menu offers the F4 tip";
  EXPECT_EQ(narrow(b.host.tips[0]), "Did you know? You could have used F4.\n\nUse F4 to repeat the last text "
                                    "insertion, text selection, or text sort command.");
  ASSERT_TRUE(b.model.runTagCommand(mainwin::cmd::tagsColor));
  EXPECT_EQ(b.host.tips.size(), 1u) << "once per run";

  b.model.repeatLast();
  // Three runs from the menu plus this repeat make four dialogs. The repeat goes through the whole
  // command again instead of inserting the previous colour.
  EXPECT_EQ(b.host.colourDialogs, 4) << "F4 after Insert Color opens the colour dialog again";
  EXPECT_EQ(b.host.reruns, std::vector<std::string>{"TagsColorClick"});
  EXPECT_EQ(b.options.tipFlags & mainwin::tipRepeatLast, 0u) << "F4 clears the tip's bit";
  // Back at 0 once the rerun has returned, so later menu commands are not taken for part of a
  // repeat.
  EXPECT_EQ(b.model.repeatMemory().running, 0);

  // A cancelled dialog inserts and remembers nothing.
  b.host.colourChosen = false;
  // The result is still true: it says that the command was recognised, not that anything was
  // inserted. The four colours in the text come from the three menu runs and the one repeat.
  ASSERT_TRUE(b.model.runTagCommand(mainwin::cmd::tagsColor));
  EXPECT_EQ(narrow(marked(*b.view)), "#ff0000#ff0000#ff0000#ff0000|");

  // A remembered command the window no longer has says so and is forgotten, instead of F4 doing nothing.
  b.host.goneCommands = {"TagsColorClick"};
  // Cleared because the same message was already reported at the start; otherwise the old one
  // could satisfy the check.
  b.host.status.clear();
  b.model.repeatLast();
  EXPECT_EQ(narrow(b.host.lastStatus()), "The repeat last text insertion command is not currently available.");
  EXPECT_EQ(b.host.statusFlags.back(), mainwin::statusRefused);
  EXPECT_TRUE(b.model.repeatMemory().item.empty());
  // Still the single entry from the successful repeat, so the missing command was never rerun.
  EXPECT_EQ(b.host.reruns, std::vector<std::string>{"TagsColorClick"});
}

TEST(EditingModelTest, RepeatTipWaitsForItsBit) {
  mainwin::resetRepeatTipForTests();
  Bench b(makeBuffer);
  b.model.runTagCommand(mainwin::cmd::tagsBold);
  b.model.runTagCommand(mainwin::cmd::tagsBold);
  EXPECT_TRUE(b.host.tips.empty()) << "the tip's bit is clear";
  // The second run uses up the offer even though nothing was displayed: the flag records the
  // occasion, not a visible tip.
  EXPECT_TRUE(mainwin::repeatTipWasOffered());
}

// An inserter entry chosen from its menu is what F4 repeats; choosing it twice offers the tip once, and F4 itself never.
TEST(EditingModelTest, RepeatLastOfAnInserterEntry) {
  mainwin::resetRepeatTipForTests();
  Bench b(makeBuffer);
  b.options.tipFlags = mainwin::tipRepeatLast;
  // The entries the host still has. A key outside this list, such as 8192/5 below, counts as gone.
  b.host.inserterItems = {"8192/0", "8192/1"};
  // Rerunning an entry remembers it again, just as choosing it from the menu does, so the repeat
  // passes through the same code that counts equal choices.
  b.host.rerun = [&](const std::string &key) { b.model.rememberInserterItem(key); };
  b.model.rememberInserterItem("8192/0");
  b.model.rememberInserterItem("8192/1");
  EXPECT_TRUE(b.host.tips.empty()) << "two different entries";
  b.model.rememberInserterItem("8192/1");
  EXPECT_EQ(b.host.tips.size(), 1u) << "the same entry twice in a row";
  b.model.rememberInserterItem("8192/1");
  EXPECT_EQ(b.host.tips.size(), 1u) << "once per run";
  EXPECT_EQ(b.model.repeatMemory().kind, mainwin::repeatInserterItem);

  b.model.repeatLast();
  EXPECT_EQ(b.host.reruns, std::vector<std::string>{"8192/1"});
  EXPECT_EQ(b.options.tipFlags & mainwin::tipRepeatLast, 0u);
  EXPECT_EQ(b.model.repeatMemory().running, 0);

  // A menu command replaces the entry; forgetting inserter entries then leaves the command.
  b.model.rememberForRepeat("TagsBoldClick");
  // Forgetting acts only on a memory of the inserter kind, so the command stored just before
  // survives.
  b.model.forgetInserterItem();
  EXPECT_EQ(b.model.repeatMemory().item, "TagsBoldClick");
  // An inserter's reload forgets its entry: F4 has nothing to repeat.
  b.model.rememberInserterItem("8192/0");
  b.model.forgetInserterItem();
  b.model.repeatLast();
  EXPECT_EQ(narrow(b.host.lastStatus()), "The repeat last text insertion command is not currently available.");
  // An entry that is gone by the time F4 is pressed is forgotten with the same answer.
  b.model.rememberInserterItem("8192/5");
  b.host.status.clear();
  b.model.repeatLast();
  EXPECT_EQ(narrow(b.host.lastStatus()), "The repeat last text insertion command is not currently available.");
  // Kind -1 stands for an empty memory.
  EXPECT_EQ(b.model.repeatMemory().kind, -1);
  // Only the first F4 reached an entry; neither the forgotten one nor the missing one was rerun.
  EXPECT_EQ(b.host.reruns.size(), 1u);
}

TEST(EditingModelTest, TheRepeatTipIsNotShownOnceF4WasUsed) {
  mainwin::resetRepeatTipForTests();
  Bench b(makeBuffer);
  b.options.tipFlags = mainwin::tipRepeatLast;
  b.host.inserterItems = {"1/3"};
  b.model.rememberInserterItem("1/3");
  // The tip has not been offered yet and its bit is set, so clearing that bit here is what keeps
  // the two equal choices below silent.
  b.model.repeatLast();
  b.model.rememberInserterItem("1/3");
  b.model.rememberInserterItem("1/3");
  EXPECT_TRUE(b.host.tips.empty());
}

TEST(EditingModelTest, TagCommandsChooseTheirForm) {
  struct Case {
    const char *what;
    mainwin::CommandId command;
    const char *sender; // what Repeat Last remembers
    const char16_t *before;
    bool upperCase;
    // Red, green and blue from the high byte down: 0xFF8000 is red 255, green 128, blue 0 and
    // gives #ff8000. Rows that open no colour dialog leave it at 0.
    uint32_t colour;
    const char16_t *after;
  };
  // XHTML is recognised by a doctype that mentions it, in either letter case, on the first or
  // second line. It overrides the upper-case option, which otherwise affects tags and colour
  // digits but not entities.
  const Case cases[] = {
      {"an XHTML doctype makes br self-closing, never upper-cased", mainwin::cmd::tagsBreak, "TagsBreakClick",
       u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">\n|", true, 0,
       u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">\n<br />|"},
      {"an XHTML doctype on line 2", mainwin::cmd::tagsBreak, "TagsBreakClick",
       u"<?xml version=\"1.0\"?>\n<!doctype html XHTML>\n|", true, 0,
       u"<?xml version=\"1.0\"?>\n<!doctype html XHTML>\n<br />|"},
      {"HTML with the option gives <BR>", mainwin::cmd::tagsBreak, "TagsBreakClick", u"<!DOCTYPE html>\n|", true, 0,
       u"<!DOCTYPE html>\n<BR>|"},
      {"paired tags in HTML upper-case both", mainwin::cmd::tagsParagraph, "TagsParagraphClick", u"^x|", true, 0,
       u"<P>^x|</P>"},
      {"paired tags in XHTML keep their case", mainwin::cmd::tagsParagraph, "TagsParagraphClick",
       u"<!DOCTYPE html xhtml>\n^x|", true, 0, u"<!DOCTYPE html xhtml>\n<p>^x|</p>"},
      {"entities never upper-case", mainwin::cmd::tagsEntitiesSpace, "TagsEntitiesSpaceClick", u"|", true, 0,
       u"&nbsp;|"},
      {"pure red", mainwin::cmd::tagsColor, "TagsColorClick", u"|", false, 0xFF0000, u"#ff0000|"},
      {"pure red with the option", mainwin::cmd::tagsColor, "TagsColorClick", u"|", true, 0xFF0000, u"#FF0000|"},
      {"red 255, green 128", mainwin::cmd::tagsColor, "TagsColorClick", u"|", false, 0xFF8000, u"#ff8000|"},
      {"br and a new line", mainwin::cmd::tagsBreakAndNewline, "TagsBreakAndNewlineClick", u"a|", false, 0,
       u"a<br>\n|"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // A new bench for each row keeps the remembered command and the text of one row out of the
    // next.
    Bench b(makeBuffer);
    load(*b.view, c.before);
    b.options.optionsFlags40 = c.upperCase ? mainwin::htmlUpperCaseTags : 0;
    b.host.colour = c.colour;
    ASSERT_TRUE(b.model.runTagCommand(c.command));
    EXPECT_EQ(narrow(marked(*b.view)), narrow(c.after));
    EXPECT_EQ(b.model.repeatMemory().item, c.sender);
  }
  Bench b(makeBuffer);
  // An unknown id yields false, unlike a cancelled dialog, which still yields true.
  EXPECT_FALSE(b.model.runTagCommand(mainwin::CommandId{"NoSuchCommand"}));
}

TEST(EditingModelTest, DateItemsAndTheirCaptions) {
  FixedClock clock;
  Bench b(makeBuffer);
  ASSERT_TRUE(b.model.runTagCommand(mainwin::CommandId{"TagsDateTimeTimeDate"}));
  EXPECT_EQ(narrow(marked(*b.view)), "2:05:09 PM 12/29/2026|");
  const auto &items = mainwin::dateCommands();
  // An ASSERT, because the indexes 3 and 7 used below are valid only if the list has its full
  // length.
  ASSERT_EQ(items.size(), 8u);
  // A caption is the quoted current text, followed for some items by a tab and a name in
  // parentheses; item 7 has no name. The ampersand marks the menu's access key.
  EXPECT_EQ(narrow(b.model.dateCaption(items[3])), "\"2:05:09 PM 12/29/2026\" \t(Ti&me then Date)");
  EXPECT_EQ(narrow(b.model.dateCaption(items[7])), "\"Tuesday, December 29, 2026 2:05:09 PM\"");
  EXPECT_EQ(narrow(b.model.dateText(mainwin::DateItem::dateTime)), "12/29/2026 2:05:09 PM");
  // Dates keep their case with the uppercase option.
  b.options.optionsFlags40 = mainwin::htmlUpperCaseTags;
  load(*b.view, u"|");
  b.model.runTagCommand(mainwin::CommandId{"TagsDateTimeDate3"});
  EXPECT_EQ(narrow(marked(*b.view)), "Tuesday, December 29, 2026|");
}

TEST(EditingModelTest, ScansGiveUpAtTheirBudget) {
  // An unclosed element farther away than the budget is not found; within it, it is.
  std::u16string text = u"<div>";
  // Each line adds nine characters, so the open div ends up about 1800 characters before the
  // caret. Every p is closed, which leaves the div as the only element to complete.
  for (int i = 0; i < 200; ++i) text += u"<p>x</p>\n";
  // Both values are spelled as int64_t because a braced list in a range-for needs one common type.
  for (const int64_t budget : {int64_t{100}, int64_t{1} << 20}) {
    SCOPED_TRACE(budget);
    Bench b(makeBuffer);
    b.view->setText(text);
    ui::gotoEditOffset(b.view.get(), b.view->characterCount(), ui::gotoClearSelection);
    b.model.scanLimit = budget;
    b.model.insertAutoEndTag({}, 0);
    // The prepared text ends in a closed p and a line break, so this ending can only come from the
    // insertion.
    const bool found = b.view->textRange(0, b.view->characterCount()).ends_with(u"</div>");
    EXPECT_EQ(found, budget > 100);
  }
}

TEST(EditingModelTest, MatcherRaisesAtAnEmptyPlace) {
  ui::TextBuffer buffer;
  buffer.setText(u"ab");
  // The buffer holds two characters, so offset 5 has no delimiter to start from. Both directions
  // must throw instead of returning a pair.
  mainwin::DelimiterMatcher matcher(buffer, 0, 5, 100);
  EXPECT_THROW(matcher.setPairFromOpen(5), Exception);
  EXPECT_THROW(matcher.setPairFromClose(5), Exception);
}

TEST(EditingModelTest, LineEndsRoundTripUnitForUnit) {
  // The fixtures cover LF, CRLF, and a mixture with a lone CR and no final line end, so each line
  // must keep its own ending. The emoji takes two UTF-16 units, which would expose a count by
  // characters.
  const std::u16string fixtures[] = {
      u"<p>a</p>\n<p>\U0001F600</p>\n",
      u"<p>a</p>\r\n<p>\U0001F600</p>\r\n",
      u"<p>a</p>\r\n<p>b</p>\n<p>\U0001F600</p>\r<p>c</p>",
  };
  for (const std::u16string &fixture : fixtures) {
    ui::TextBuffer buffer;
    buffer.setText(fixture);
    EXPECT_EQ(narrow(buffer.textWithLineEnds()), narrow(fixture));
  }
}

TEST(EditingModelTest, GutterBarSwitchesToggleTheirBitsAndRefreshTheViewsOnly) {
  using mainwin::GutterBar;
  // The switches are spread over two flag words, so each row states both before and after, and a
  // change to the wrong word shows up. For allBars, line numbers, fold bar and bookmark bar count
  // together: if all three are on they go off, and if one is missing all three go on.
  const struct {
    const char *what;
    GutterBar bar;
    uint32_t flags40, flags4;         // before
    uint32_t flags40After, flags4After;
  } cases[] = {
      {"gutter", GutterBar::gutter, 0, 0, mainwin::f40Gutter, 0},
      {"line numbers off", GutterBar::lineNumbers, mainwin::f40LineNumbers, 0, 0, 0},
      {"right margin line", GutterBar::rightMargin, 0, 0, mainwin::f40WrapRuler, 0},
      {"fold bar", GutterBar::foldBar, 0, mainwin::f4BookmarkBar, 0, mainwin::f4BookmarkBar | mainwin::f4FoldBar},
      {"bookmark bar off", GutterBar::bookmarkBar, 0, mainwin::f4BookmarkBar, 0, 0},
      {"all bars shown: all hidden, the gutter kept", GutterBar::allBars,
       mainwin::f40Gutter | mainwin::f40LineNumbers, mainwin::f4FoldBar | mainwin::f4BookmarkBar, mainwin::f40Gutter, 0},
      {"some bars shown: all shown", GutterBar::allBars, 0, mainwin::f4FoldBar, mainwin::f40LineNumbers,
       mainwin::f4FoldBar | mainwin::f4BookmarkBar},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Bench b(makeBuffer);
    b.options.flags40 = c.flags40;
    b.options.flags4 = c.flags4;
    b.model.toggleGutterBar(c.bar);
    EXPECT_EQ(b.options.flags40, c.flags40After);
    EXPECT_EQ(b.options.flags4, c.flags4After);
    // Comparing the whole list also proves that one toggle causes exactly one refresh.
    EXPECT_EQ(b.host.layoutRefreshes, std::vector<uint32_t>{mainwin::layoutViewsOnly});
  }
}

TEST(EditingModelTest, MessageLineHighlightingFollowsItsOptionAndTheResultsWindow) {
  Bench b(makeBuffer);
  b.model.lineHighlightClick(false);
  EXPECT_TRUE(b.model.messageLinesShown);
  b.model.lineHighlightClick(false);
  EXPECT_FALSE(b.model.messageLinesShown);
  EXPECT_EQ(b.host.messageLineRenewals, (std::vector<bool>{true, false}));
  // Only with the results window: on while it is hidden shows nothing and renews nothing.
  b.options.flags5 = mainwin::f5MessageLinesOnlyWithResults;
  // Two clicks have left the option off, so this third one turns it on while the results window
  // stays hidden.
  b.model.lineHighlightClick(false);
  EXPECT_EQ(b.options.optionsFlags40, mainwin::opt40MessageLines);
  EXPECT_FALSE(b.model.messageLinesShown);
  EXPECT_EQ(b.host.messageLineRenewals.size(), 2u);
  // While closing the option still toggles, nothing else happens.
  b.model.lineHighlightClick(true);
  EXPECT_EQ(b.options.optionsFlags40, 0u);
  EXPECT_EQ(b.host.messageLineRenewals.size(), 2u);
}

TEST(EditingModelTest, ToolbarLockTogglesAndKeepsTheDocksMovableUntilStartUpSettles) {
  Bench b(makeBuffer);
  // The result tells whether the docks may be moved, and the argument whether start-up has
  // settled. The first click sets the lock bit, yet the docks stay movable because the argument is
  // false.
  EXPECT_TRUE(b.model.toolbarLockClick(false)) << "locked, but before the fifth idle step";
  EXPECT_EQ(b.options.flags4, mainwin::f4LockToolbars);
  EXPECT_TRUE(b.model.toolbarLockClick(true)) << "unlocked";
  EXPECT_FALSE(b.model.toolbarLockClick(true)) << "locked";
}

TEST(EditingModelTest, StatusChangesOfTheCurrentViewRefreshTheirPanels) {
  Bench b(makeBuffer);
  ui::TextBuffer other;
  // The flags after the view stand for a caret change and an insert-mode change. Of the five calls
  // only the first two cause a refresh: the third reports no change, and the last two fail on the
  // view or the window state.
  b.model.statusChanged(b.view.get(), true, false, true);
  b.model.statusChanged(b.view.get(), true, true, true);
  b.model.statusChanged(b.view.get(), false, false, true);
  b.model.statusChanged(&other, true, true, true);         // not the current view
  b.model.statusChanged(b.view.get(), true, true, false);  // the window is being made or closing
  EXPECT_EQ(b.host.statusRefreshes,
            (std::vector<uint32_t>{mainwin::statusPanelCaret, mainwin::statusPanelCaret | mainwin::statusPanelInsertMode}));
}

// A buffer that counts the times it is given the focus.
class FocusCountingBuffer : public ui::TextBuffer {
 public:
  // Only counts and does not call the base class, so the number is exactly how often the model
  // asked for focus.
  void focus() override { ++focused; }
  int focused = 0;
};

// Ctrl reverses the option: the editor is focused when exactly one of the two is set.
TEST(EditingModelTest, AStructureClickGoesToTheElementsPlaceFocusedByTheOneClickOption) {
  const struct {
    const char *what;
    bool oneClick, ctrl;
    int focused;
  } cases[] = {
      {"one click", true, false, 1},
      {"one click, Ctrl held", true, true, 0},
      {"without one click", false, false, 0},
      {"without one click, Ctrl held", false, true, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Put together by hand because the view must be the counting buffer. The host, the buffer and
    // the options are declared before the model that uses them, so they are destroyed after it.
    Host host;
    FocusCountingBuffer editor;
    host.view = &editor;
    mainwin::WindowOptions options;
    options.flags5 = c.oneClick ? mainwin::f5OneClickStructureFocus : 0;
    mainwin::EditingModel model(host, options);
    editor.setText(u"<html>\n<body>\n  <p>x</p>\n</body>");
    ui::TextBuffer structure;
    load(structure, u"html\n body\n  p|");
    // The key is the structure line holding the caret, counted from 1, and the value is a line and
    // column in the editor. Column 3 skips the two spaces of indentation and lands on the p tag.
    host.structurePlaces[3] = {3, 3};
    model.structureClick(&structure, c.ctrl);
    EXPECT_EQ(narrow(marked(editor)), "<html>\n<body>\n  |<p>x</p>\n</body>");
    EXPECT_EQ(editor.focused, c.focused);
    EXPECT_EQ(host.markedStructureOffsets, std::vector<int64_t>{structure.cursorOffset()});
  }
  // A document without results, or a structure line without a place: nothing.
  Bench b(makeBuffer);
  ui::TextBuffer structure;
  load(structure, u"html|");
  b.model.structureClick(&structure, false);
  b.host.structurePlaces[5] = {1, 1};
  b.model.structureClick(&structure, false);
  EXPECT_EQ(b.view->cursorOffset(), 0);
  EXPECT_TRUE(b.host.markedStructureOffsets.empty());
}
