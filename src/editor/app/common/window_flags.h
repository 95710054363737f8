#pragma once
// The flags of the main window's status-bar text and message box as the application layer passes them
// (MainWindowServices::setStatusBarText and messageBox); the main window takes the same names (main_window_ids.h).
#include <cstdint>

namespace windowflags {

// Flags of setStatusBarText.
enum statusFlags_t : uint32_t {
  statusClear = 0x1,         // show an empty text
  statusError = 0x2,         // bold red, starts a hold, shown even while a hold is in force
  statusSuccess = 0x4,       // bold green, starts a hold
  statusNotice = 0x8,        // bold navy, starts a hold
  statusBeep = 0x10,         // beep after showing
  statusMarkup = 0x20,       // the text carries tags, removed before showing
  statusUpdateNotice = 0x40, // remember the text as the last update message, dated today
  statusUpdateDialog = 0x80, // with statusUpdateNotice: also a dialog unless the text is the remembered message
  statusCaption = 0x100,     // also the window's caption
  statusHeld = statusError | statusSuccess | statusNotice,
};

// Flags of messageBox.
enum boxFlags_t : uint32_t {
  boxError = 0x1,
  boxInformation = 0x2,
  boxQuestion = 0x4,
  boxWarning = 0x8,
  boxNoStatusCopy = 0x100, // the text is not copied to the status bar
  boxNoDialog = 0x200,
  boxReturnButton = 0x400,
  boxLiteralBackslashN = 0x800,
};

} // namespace windowflags
