/*
 * Checks the texts of the window's status bar, link panel, message boxes and title. StatusBarModel
 * formats a text, decides whether an earlier one still holds the panel and passes the result to
 * the recording host. Holding depends on the fixture's clock nowMs, and the repeat of the update
 * dialog on its date, so tests move these by hand. Message boxes go through the same status bar,
 * so an error box also holds the panel against a later plain text.
 */
#include "editor/main/status_text.h"

#include "editor/main/main_window_ids.h"
#include "main_window_fixture.h"

namespace mainwin_test {
namespace {

using namespace mainwin;

class StatusText : public MainWindowTest {};

TEST_F(StatusText, AHeldTextGivesWayByTimeAndPriority) {
  struct Case {
    uint32_t first;
    uint64_t afterMs;
    uint32_t second;
    // 1 when the text is accepted and 2 when the earlier one keeps it out, which the check of the
    // panel at the end of the loop confirms.
    int32_t result;
  } cases[] = {
      {statusError, 1500, 0, 2},            // a plain hint right after a red error is dropped
      {statusError, 2001, 0, 1},            // more than two seconds later it shows
      {statusNotice, 0, statusSuccess, 1},  // a green result replaces a navy notice at once
      {statusError, 0, statusSuccess, 2},   // but waits after a red error
      {statusError, 100, statusError, 1},   // a red error always shows
      {0, 0, 0, 1},                         // plain texts never hold
  };
  for (const Case &c : cases) {
    RecordingHost h;
    // Each case has its own model, because a held text from the case before would change the
    // result.
    StatusBarModel status(h);
    EXPECT_EQ(status.setStatusBarText(u"first", c.first), 1);
    // The times are added to one clock that runs on through the cases; only the distance between
    // the two texts counts.
    nowMs += c.afterMs;
    EXPECT_EQ(status.setStatusBarText(u"second", c.second), c.result) << c.first << " then " << c.second;
    EXPECT_EQ(h.panelHolds(u"second"), c.result == 1);
  }
}

// A run of line breaks becomes one space. Without the markup flag, angle brackets and ampersands
// are escaped; with it the text's own tags are taken out before the panel's bold and colour go
// around it. When error and success are both set, error decides the colour. Styles 1 and 3 use
// other colours for the same flags.
TEST_F(StatusText, PanelTextIsOneLineEscapedAndColoured) {
  struct Case {
    std::u16string_view text;
    uint32_t flags;
    int32_t style;
    std::u16string_view panel;
  } cases[] = {
      {u"line one\nline two", 0, 0, u"line one line two"},
      {u"line one\n\n\nline two", 0, 0, u"line one line two"},
      {u"Use <b> for bold & more", 0, 0, u"Use &lt;b&gt; for bold &amp; more"},
      {u"<blink><b>Stopping link check</b> before exiting...</blink>", statusMarkup | statusNotice, 0,
       u"<b><font color=\"#000080\">Stopping link check before exiting...</font></b>"},
      {u"Saved \"a.html\".", statusSuccess, 0, u"<b><font color=\"#008000\">Saved \"a.html\".</font></b>"},
      {u"No file.", statusError | statusSuccess, 0, u"<b><font color=\"#FF0000\">No file.</font></b>"},
      {u"No file.", statusError, 1, u"<b><font color=\"#FFCCCC\">No file.</font></b>"},
      {u"Done.", statusNotice, 3, u"<b><font color=\"#00BFFF\">Done.</font></b>"},
  };
  for (const Case &c : cases) {
    RecordingHost h;
    StatusBarModel status(h);
    status.setStyle(c.style);
    status.setStatusBarText(c.text, c.flags);
    ASSERT_EQ(h.panels.size(), 1u);
    EXPECT_EQ(h.panels.back(), c.panel);
  }
}

// The link panel takes the link check's texts in the main panel's forms, beside it: the main panel keeps what it
// shows (a validation's counts), no hold keeps a link text out, and an empty text empties the link panel.
TEST_F(StatusText, TheLinkPanelTakesTheLinkTextsAndLeavesTheMainPanel) {
  RecordingHost h;
  StatusBarModel status(h);
  // This text must survive all the link texts that follow.
  status.setStatusBarText(u"1 error, 0 warnings, 0 messages, 0 comments.", statusSuccess);
  const struct {
    std::u16string_view text;
    uint32_t flags;
    std::u16string_view panel;
  } cases[] = {
      {u"Checking links... 45%", statusSuccess, u"<b><font color=\"#008000\">Checking links... 45%</font></b>"},
      {u"2 bad links, 0 warning links, 3 good links, 0 links not checked, 5 total links.", statusError,
       u"<b><font color=\"#FF0000\">2 bad links, 0 warning links, 3 good links, 0 links not checked, 5 total "
       u"links.</font></b>"},
      {u"Clearing links <1>", 0, u"Clearing links &lt;1&gt;"},
      {u"", statusError, u""},
  };
  for (const auto &c : cases) {
    // The clock stands still here. The plain third text follows a red one at once, which the main
    // panel would refuse, but the link panel takes it.
    status.setLinkStatusText(c.text, c.flags);
    ASSERT_FALSE(h.linkPanels.empty());
    EXPECT_EQ(h.linkPanels.back(), c.panel);
  }
  EXPECT_EQ(h.linkPanels.size(), 4u);
  ASSERT_EQ(h.panels.size(), 1u);
  EXPECT_NE(h.panels.back().find(u"1 error, 0 warnings"), std::u16string::npos);
}

TEST_F(StatusText, AnEmptyTextChangesNothingAndClearEmptiesThePanel) {
  StatusBarModel status(host);
  status.setStatusBarText(u"Validating...", statusNotice);
  // An empty text returns 1 although nothing is written. To empty the panel the clear flag is
  // needed, which also ignores the text passed with it and leaves only the coloured tags.
  EXPECT_EQ(status.setStatusBarText(u"", statusError), 1);
  EXPECT_EQ(host.panels.size(), 1u);
  EXPECT_EQ(status.setStatusBarText(u"ignored", statusClear | statusError), 1);
  EXPECT_EQ(host.panels.back().find(u"ignored"), std::u16string::npos);
  EXPECT_EQ(host.panels.back(), u"<b><font color=\"#FF0000\"></font></b>");
}

TEST_F(StatusText, TheSameUpdateNoticeOpensItsDialogOncePerTwentyDays) {
  StatusBarModel status(host);
  const uint32_t flags = statusUpdateNotice | statusUpdateDialog | statusMarkup;
  status.setStatusBarText(u"<b>Version 26.1 is available.</b>", flags);
  // Only the day changes and the message is the same, so the two calls together open one dialog.
  today.day = 30;
  status.setStatusBarText(u"<b>Version 26.1 is available.</b>", flags);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, u"Brindle: New Update Notification");
  // The dialog gets the text without its tags.
  EXPECT_EQ(dialogs.shown[0].mainInstruction, u"Version 26.1 is available.");
  // Three weeks later the remembered message is forgotten and the dialog shows again.
  today = sysclock::LocalTime{2027, 1, 20, 3, 12, 0, 0, 0};
  status.setStatusBarText(u"<b>Version 26.1 is available.</b>", flags);
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

// Only differences are checked, so the starting point of the numbering is free. They must run on
// across month and year ends for a span in days to be right: from 28 February to 1 March is 1 day
// in 2026 but 2 in the leap year 2028.
TEST_F(StatusText, DayNumbersFollowTheCalendar) {
  EXPECT_EQ(calendarDayNumber(2026, 2, 1) - calendarDayNumber(2026, 1, 31), 1);
  EXPECT_EQ(calendarDayNumber(2026, 3, 1) - calendarDayNumber(2026, 2, 28), 1);
  EXPECT_EQ(calendarDayNumber(2028, 3, 1) - calendarDayNumber(2028, 2, 28), 2);
  EXPECT_EQ(calendarDayNumber(2027, 1, 1) - calendarDayNumber(2026, 12, 31), 1);
}

TEST_F(StatusText, MessageBoxCopiesToTheStatusBarAndTitlesEmptyBoxes) {
  StatusBarModel status(host);
  // The empty title is replaced by the product name. The error flag sets the icon and also the red
  // of the copy in the status bar.
  EXPECT_EQ(status.messageBox(u"The file is gone.", u"", boxError, u"Cannot open."), 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, u"Brindle");
  EXPECT_EQ(dialogs.shown[0].icon, dialog::TaskIcon::error);
  EXPECT_EQ(host.panels.back(), u"<b><font color=\"#FF0000\">The file is gone.</font></b>");
  dialogs.answer = dialog::IDNO;
  // The question flag brings Yes and No buttons, and the button pressed is returned.
  EXPECT_EQ(status.messageBox(u"Clear the list?", u"Brindle: Clear?", boxQuestion | boxNoStatusCopy, u"Clear?"),
            dialog::IDNO);
  EXPECT_EQ(dialogs.shown[1].commonButtons, unsigned{dialog::TDB_YES | dialog::TDB_NO});
  // The red text from the first box still holds the panel for two seconds. Without this step the
  // plain text below would be refused.
  nowMs += 2001;
  // No dialog opens, so the result is 0 and the next box is entry 2 of the record.
  EXPECT_EQ(status.messageBox(u"Only the bar.", u"", boxNoDialog, u""), 0);
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(host.panels.back(), u"Only the bar.");
  status.messageBox(u"C:\\new\\data", u"", boxLiteralBackslashN | boxNoStatusCopy, u"Path");
  // Only the backslash before the n is doubled, so that "\\n" in a path is not turned into a line
  // break. The one before data stays single.
  EXPECT_EQ(dialogs.shown[2].content, u"C:\\\\new\\data");
}

TEST_F(StatusText, TheFixedNoticesShowOneBoxPerBit) {
  StatusBarModel status(host);
  // Three bits are passed and two boxes come out, the one about messages first.
  status.showNotAvailable(0x1 | 0x10 | 0x4);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].title, u"Brindle: No Messages");
  EXPECT_EQ(dialogs.shown[0].mainInstruction, u"No messages available.");
  EXPECT_EQ(dialogs.shown[0].icon, dialog::TaskIcon::information);
  EXPECT_EQ(dialogs.shown[1].title, u"Brindle: Not Available");
  EXPECT_EQ(dialogs.shown[1].mainInstruction, u"HTML Tidy is not available in this DLL version.");
}

// The parts have a fixed order: name, two stars, state in brackets, product name, out-of-date
// mark. In the second row both states are set and only OFFLINE/GONE is shown. With an empty name
// the document's flags are ignored and the product name stands alone.
TEST(TitleText, NamesTheDocumentAndItsStateInOrder) {
  struct Case {
    TitleDocument document;
    bool outOfDate;
    std::u16string_view title;
  } cases[] = {
      {{u"index.html", true, true, false}, false, u"index.html** [READ-ONLY] - Brindle 2026"},
      {{u"index.html", false, true, true}, false, u"index.html [OFFLINE/GONE] - Brindle 2026"},
      {{u"page.htm", false, false, false}, true, u"page.htm - Brindle 2026 (out-of-date)"},
      {{u"", true, true, false}, false, u"Brindle 2026"},
  };
  for (const Case &c : cases) EXPECT_EQ(buildTitleBarText(&c.document, c.outOfDate), c.title);
  EXPECT_EQ(boxTitle(u""), u"Brindle");
  EXPECT_EQ(boxTitle(u"Brindle: Clear?"), u"Brindle: Clear?");
}

} // namespace
} // namespace mainwin_test
