/*
 * Writes status texts, message boxes and the window caption through a sink and the dialog service,
 * keeping no window of its own. A status text first passes the hold, then has its line breaks
 * folded, is turned into HTML and reaches the panel. The hold, the flags of the last shown text
 * and the remembered update message are shared state that decides what the next call may show.
 * Message boxes send a copy of their text down the same path before the dialog opens, so an
 * earlier hold can refuse that copy while the dialog still appears.
 */
#include "editor/main/status_text.h"

#include <cstdlib>

#include "base/str_store.h"
#include "base/text_op_flags.h"
#include "editor/main/main_window_ids.h"
#include "platform/clock.h"
#include "platform/dialog.h"

namespace mainwin {

// 29 February 2000 counts as year 1999, month 11, and gives 730484; 1 March 2000 gives 730485, so
// the leap day needs no case of its own.
int64_t calendarDayNumber(int32_t year, int32_t month, int32_t day) {
  // Days since 1 March of year 0 of the proleptic Gregorian calendar: months from March on, so that the leap day
  // ends a year.
  const int64_t y = month <= 2 ? year - 1 : year;
  // Division truncates towards zero, so negative years are shifted first: y = -1 gives era -1 and
  // yearOfEra 399, which keeps yearOfEra within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
  // The fraction yields the days before each month counted from March: 0 for March, 155 / 5 = 31
  // for April, 308 / 5 = 61 for May.
  const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 400 Gregorian years have 400 * 365 + 97 = 146097 days.
  return era * 146097 + dayOfEra;
}

int64_t todayDayNumber() {
  const sysclock::LocalTime now = sysclock::localNow();
  return calendarDayNumber(now.year, now.month, now.day);
}

// Error is tested before success, so a text with both flags gets the error colour. Styles outside
// 1 to 3 use the darker colours.
std::u16string_view StatusBarModel::colourFor(uint32_t flags) const {
  const bool darkStyle = style_ >= 1 && style_ <= 3;
  if ((flags & statusError) != 0) return darkStyle ? u"#FFCCCC" : u"#FF0000";
  if ((flags & statusSuccess) != 0) return darkStyle ? u"#80FF80" : u"#008000";
  return darkStyle ? u"#00BFFF" : u"#000080";
}

int32_t StatusBarModel::setStatusBarText(std::u16string_view text, uint32_t flags) {
  if (hold_) {
    const double elapsed = static_cast<double>(sysclock::tickCountMs() - holdStart_) / 1000.0;
    if (elapsed > static_cast<double>(statusHoldMs) / 1000.0) hold_ = false;
    // A success or notice may end a hold early, but not one left by an error: that lasts until its
    // time is up or another error replaces it.
    if ((flags & (statusSuccess | statusNotice)) != 0 && (lastFlags_ & statusError) == 0) hold_ = false;
  }
  if (hold_ && (flags & statusError) == 0) {
    // The tick moves on although the refused text is not shown. A clear request is refused here
    // too, because the hold is tested first.
    statusTextTick_ = sysclock::tickCountMs();
    return 2;
  }
  if ((flags & statusClear) != 0) {
    setStatusPanelText(u"", flags);
    return 1;
  }
  if (text.empty()) return 1;
  StrStore shown(text.size() + 1, text);
  if ((flags & statusMarkup) != 0) shown.stripTags();
  showStatusText(shown.view(), flags);
  if ((flags & statusUpdateNotice) != 0) {
    // Day 0 means nothing is remembered. The absolute difference also expires the memory when the
    // clock was set back by more than the limit.
    if (update_.day != 0 && std::llabs(todayDayNumber() - update_.day) > updateMessageDays)
      update_ = UpdateMessageMemory{};
    if ((flags & statusUpdateDialog) != 0 && update_.message != shown.view()) {
      if ((flags & statusBeep) != 0) {
        sink_.beep();
        // The beep has sounded before the dialog, so the flag is dropped to keep the test further
        // down from sounding it again.
        flags &= ~static_cast<uint32_t>(statusBeep);
      }
      dialog::TaskDialogRequest request;
      request.title = u"Brindle: New Update Notification";
      request.mainInstruction = shown.view();
      request.icon = dialog::TaskIcon::information;
      request.commonButtons = dialog::TDB_OK;
      request.foreground = true;
      dialog::TaskDialogAnswer answer;
      if (!dialog::taskDialog(request, answer)) {
        dialog::messageBox(nullptr, std::u16string(shown.view()), request.title,
                           dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND);
      }
    }
    // Compared and stored only after the dialog test, which needs the old message. An unchanged
    // message keeps its first day, so repeats do not extend its life.
    if (update_.message != shown.view()) {
      update_.message = shown.view();
      update_.day = todayDayNumber();
    }
  }
  if ((flags & statusHeld) != 0) {
    // Read after any update dialog has returned, so that the hold does not run out while the
    // dialog is open.
    holdStart_ = sysclock::tickCountMs();
    hold_ = true;
  }
  if ((flags & statusBeep) != 0 && ((flags & statusMarkup) != 0 || sink_.statusBarVisible())) sink_.beep();
  lastFlags_ = flags;
  return 1;
}

void StatusBarModel::showStatusText(std::u16string_view text, uint32_t flags) {
  if (text.find(u'\n') == std::u16string_view::npos) {
    setStatusPanelText(text, flags);
  } else {
    StrStore line(text.size() + 1, text);
    // One pass only halves a run of breaks: four become two, then one. Repeating until nothing is
    // replaced leaves a single break, hence a single space.
    while (line.replace(u"\n\n", u"\n") > 0) {
    }
    line.replaceChar(u'\n', u' ');
    setStatusPanelText(line.view(), flags);
  }
  // The caption receives the text as passed in, with its line feeds.
  if ((flags & statusCaption) != 0) sink_.setCaption(text);
}

std::u16string StatusBarModel::panelHtml(std::u16string_view text, uint32_t flags) const {
  // Only text without a held flag and without "<" or "&" may skip escaping; held text is placed
  // inside markup and is therefore escaped each time.
  if ((flags & statusHeld) == 0 && text.find_first_of(u"<&") == std::u16string_view::npos) return std::u16string(text);
  StrStore source(text.size() + 1, text);
  StrStore escaped;
  // Quotation marks stay as they are.
  escaped.htmlEscape(source, nullptr, escapeflag::keepQuotes);
  if ((flags & statusHeld) == 0) return std::u16string(escaped.view());
  std::u16string html = u"<b><font color=\"";
  html += colourFor(flags);
  html += u"\">";
  html += escaped.view();
  html += u"</font></b>";
  return html;
}

void StatusBarModel::setStatusPanelText(std::u16string_view text, uint32_t flags) {
  sink_.setStatusPanel(panelHtml(text, flags));
  statusTextTick_ = sysclock::tickCountMs();
}

void StatusBarModel::setLinkStatusText(std::u16string_view text, uint32_t flags) {
  sink_.setLinkPanel(text.empty() ? std::u16string() : panelHtml(text, flags));
}

int32_t StatusBarModel::messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                                   std::u16string_view mainInstruction, std::u16string_view footer) {
  const std::u16string_view caption = boxTitle(title);
  if ((flags & boxNoStatusCopy) == 0) {
    // Only the error flag is carried over. Other boxes pass 0, so their copy is refused while a
    // hold lasts.
    setStatusBarText(text.empty() ? mainInstruction : text, (flags & boxError) != 0 ? uint32_t{statusError} : 0u);
  }
  if ((flags & boxNoDialog) != 0) return 0;
  std::u16string content(text);
  if ((flags & boxLiteralBackslashN) != 0) {
    // Doubles the backslash of a literal backslash-n pair: C:\new becomes C:\\new. The search
    // resumes 3 units on, past both backslashes and the n; starting sooner would find the same
    // pair again without end.
    for (size_t at = content.find(u"\\n"); at != std::u16string::npos; at = content.find(u"\\n", at + 3)) {
      content.insert(at, 1, u'\\');
    }
  }
  dialog::TaskDialogRequest request;
  request.title = caption;
  request.mainInstruction = mainInstruction;
  request.content = content;
  request.foreground = true;
  if (!footer.empty()) {
    request.footer = footer;
    request.footerIcon = dialog::TaskIcon::information;
  }
  unsigned boxFlags = dialog::MB_SETFOREGROUND;
  if ((flags & boxQuestion) != 0) {
    request.commonButtons = dialog::TDB_YES | dialog::TDB_NO;
    request.icon = (flags & boxWarning) != 0 ? dialog::TaskIcon::warning : dialog::TaskIcon::question;
    boxFlags |= dialog::MB_YESNO | ((flags & boxWarning) != 0 ? dialog::MB_ICONWARNING : dialog::MB_ICONQUESTION);
  } else {
    request.commonButtons = dialog::TDB_OK;
    if ((flags & boxInformation) != 0) {
      request.icon = dialog::TaskIcon::information;
      boxFlags |= dialog::MB_ICONINFORMATION;
    } else if ((flags & boxError) != 0) {
      request.icon = dialog::TaskIcon::error;
      boxFlags |= dialog::MB_ICONERROR;
    }
    if ((flags & boxWarning) != 0) {
      request.icon = dialog::TaskIcon::warning;
      boxFlags |= dialog::MB_ICONWARNING;
    }
  }
  dialog::TaskDialogAnswer answer;
  int32_t button = 0;
  if (dialog::taskDialog(request, answer)) {
    button = answer.button;
  } else {
    // The plain box has no separate instruction field, so the instruction goes in front of the
    // content with a blank line between.
    std::u16string plain = mainInstruction.empty() ? content : std::u16string(mainInstruction) + u"\n\n" + content;
    button = dialog::messageBox(nullptr, plain, std::u16string(caption), boxFlags);
  }
  if ((flags & boxQuestion) != 0 || (flags & boxReturnButton) != 0) return button;
  return 0;
}

void StatusBarModel::showNotAvailable(uint32_t flags) {
  struct Notice {
    uint32_t bit;
    std::u16string_view title, instruction, text;
  };
  static constexpr Notice notices[] = {
      {0x1, u"Brindle: No Messages", u"No messages available.", u"There are no messages available."},
      {0x2, u"Brindle: Feature Not Available", u"Feature not yet available.", u"This feature is not yet implemented."},
      {0x10, u"Brindle: Not Available", u"HTML Tidy is not available in this DLL version.",
       u"HTML Tidy support and the Pretty Print/Fix HTML Tool are not available in the version of the validator DLL "
       u"that you are using."},
  };
  // The bits are independent: 0x12 shows the second and third notices, one after the other in
  // table order.
  for (const Notice &notice : notices) {
    if ((flags & notice.bit) != 0) messageBox(notice.text, notice.title, boxInformation, notice.instruction);
  }
}

std::u16string buildTitleBarText(const TitleDocument *document, bool outOfDate) {
  std::u16string title;
  if (document != nullptr && !document->name.empty()) {
    title = document->name;
    if (document->modified) title += u"**";
    if (document->offlineOrGone) {
      title += u" [OFFLINE/GONE]";
    } else if (document->readOnly) {
      title += u" [READ-ONLY]";
    }
  }
  if (!title.empty()) title += u" - ";
  title += productNameWithYear;
  if (outOfDate) title += u" (out-of-date)";
  return title;
}

// A title that is not empty comes back as a view of the caller's characters, so the result must
// not outlive them.
std::u16string_view boxTitle(std::u16string_view title) { return title.empty() ? productName : title; }

} // namespace mainwin
