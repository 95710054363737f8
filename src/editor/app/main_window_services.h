#pragma once
// What the editor's application layer uses of the main window: its status bar, its message box, the current
// document and its close query. The main window installs itself here when it is built and removes itself when it
// goes; model tests install a recording double. Callers check for null: before the window exists (start-up) and
// after it has gone (shutdown) there is none.
#include <cstdint>
#include <string_view>

struct TaskDialogParams;
class fileinfoclass;

class MainWindowServices {
 public:
  virtual ~MainWindowServices() = default;

  // Shows a text in the status bar: flag 1 at once, 2, 4 and 8 are priorities, 0x20 removes markup tags.
  virtual void setStatusBarText(std::u16string_view text, uint32_t flags) = 0;
  // The main window's message box: the answer of the pressed button. Flag 1 also copies the text to the status bar;
  // flags 0x102 give the information icon without that copy. params may be null.
  virtual int32_t messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                             std::u16string_view mainInstruction, TaskDialogParams *params) = 0;
  // The document of the active tab, or null.
  virtual fileinfoclass *getCurrentFileInfo() = 0;
  // Whether the main window is the application's active window (boxes are then shown through messageBox).
  virtual bool isActiveForm() const = 0;
  // Raises (delta 1) or lowers (delta -1) the window's two busy counters together: they are raised while a modal
  // engine dialog or the exit query is open.
  virtual void changeBusyCounters(int32_t delta) { (void)delta; }
};

// The installed main window, or null.
MainWindowServices *mainWindowServices();
void setMainWindowServices(MainWindowServices *window);
