#pragma once
// The main window's reports: the status bar's main panel with its hold (an error or a result is not overwritten at
// once by the next hint), the message box with its status-bar copy, and the title-bar text.
//
// The model holds no window: it writes the panel's text (HTML for the status bar's label) and the caption through a
// sink, and asks its questions through the dialog service (platform/dialog.h). Times come from sysclock, dates from
// sysclock::localNow, so tests fix both.
#include <cstdint>
#include <string>
#include <string_view>

namespace mainwin {

// What the status text needs of the window.
class StatusSink {
 public:
  virtual ~StatusSink() = default;
  // The main panel's new text: plain, or HTML when it carries the bold coloured form or escaped units.
  virtual void setStatusPanel(std::u16string_view html) = 0;
  // The link panel beside the main panel: the link check's progress and the current document's link summary, so
  // that the main panel keeps the validation's counts. Empty hides it.
  virtual void setLinkPanel(std::u16string_view html) { (void)html; }
  virtual void setCaption(std::u16string_view text) = 0;
  virtual bool statusBarVisible() const = 0;
  virtual void beep() = 0;
};

// The last update message and the day it was remembered (kept with the editor's options).
struct UpdateMessageMemory {
  std::u16string message;
  int64_t day = 0;
};

// A count of days of the calendar (consecutive dates give consecutive numbers).
int64_t calendarDayNumber(int32_t year, int32_t month, int32_t day);
// The day number of today (sysclock::localNow).
int64_t todayDayNumber();

class StatusBarModel {
 public:
  explicit StatusBarModel(StatusSink &sink) : sink_(sink) {}

  // The current style (0 normal, 1 dark, 2 slate gray, 3 glow): the colours of the coloured texts follow it.
  void setStyle(int32_t style) { style_ = style; }
  UpdateMessageMemory &updateMemory() { return update_; }

  // Shows a status text by the flags (statusFlags_t): 1 shown or nothing to show, 2 refused because of a hold.
  int32_t setStatusBarText(std::u16string_view text, uint32_t flags);
  // Line feeds become spaces (two in a row one space), then the panel is written.
  void showStatusText(std::u16string_view text, uint32_t flags);
  // Writes the main panel: bold and coloured with any of the held flags, otherwise plain (escaped when it holds
  // "<" or "&").
  void setStatusPanelText(std::u16string_view text, uint32_t flags);
  // Writes the link panel in the same form (bold and coloured with any of the held flags); no hold applies to it, and
  // an empty text empties it.
  void setLinkStatusText(std::u16string_view text, uint32_t flags);

  // The colour of a coloured text ("#RRGGBB") for its highest flag and the style.
  std::u16string_view colourFor(uint32_t flags) const;
  // A panel's text: bold in the colour of the highest held flag, otherwise plain (escaped when it holds "<" or "&").
  std::u16string panelHtml(std::u16string_view text, uint32_t flags) const;

  // The message box: the status-bar copy, then the dialog (with a footer of the information icon when one is given);
  // the answer by the flags (boxFlags_t).
  int32_t messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                     std::u16string_view mainInstruction, std::u16string_view footer = {});

  // The fixed notices, one information box per bit: 0x1 no messages, 0x2 feature not available, 0x10 no HTML Tidy.
  void showNotAvailable(uint32_t flags);

  uint64_t statusTextTick() const { return statusTextTick_; }

 private:
  StatusSink &sink_;
  int32_t style_ = 0;
  bool hold_ = false;
  uint32_t lastFlags_ = 0;
  uint64_t holdStart_ = 0;
  uint64_t statusTextTick_ = 0;
  UpdateMessageMemory update_;
};

// What the title names of the title document.
struct TitleDocument {
  std::u16string name;     // the document's name; empty: no document
  bool modified = false;
  bool readOnly = false;
  bool offlineOrGone = false;
};

// The title text: the document's name, "**" when modified, " [OFFLINE/GONE]" or else " [READ-ONLY]", " - " and the
// product with its year; " (out-of-date)" when asked.
std::u16string buildTitleBarText(const TitleDocument *document, bool outOfDate);
// The title of a box: the given one, or the product's name for an empty one.
std::u16string_view boxTitle(std::u16string_view title);

inline constexpr std::u16string_view productName = u"Brindle";
inline constexpr std::u16string_view productNameWithYear = u"Brindle 2026";

} // namespace mainwin
