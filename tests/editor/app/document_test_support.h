#pragma once
// What the document state's tests put in place of the engine, the main window, the dialogs and the clock: a fake
// engine table that answers result integers and counts the frees of each handle, a recording main window, a
// recorder of task dialogs and a tick source the test moves by hand.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editor/app/editor_engine.h"
#include "editor/app/main_window_services.h"
#include "platform/clock.h"
#include "platform/dialog.h"

namespace doctest {

// The fake engine's answers and what it was asked. Result handles answer integer 6000 + k with k + 1, and the
// program array "links" has linkValues values.
struct FakeEngineState {
  std::map<int64_t, int> frees;
  int64_t linkValues = 0;
  std::vector<std::pair<int32_t, int32_t>> integersSet; // job integers set (id, value)
};
FakeEngineState &fakeEngine();
// Installs the fake engine table (and empties its state); restoring puts an empty table back.
void installFakeEngine();
void removeFakeEngine();

// The main window's message box, recorded.
struct RecordedBox {
  std::u16string text, title, mainInstruction;
  uint32_t flags = 0;
};
class RecordingMainWindow : public MainWindowServices {
public:
  void setStatusBarText(std::u16string_view, uint32_t) override {}
  int32_t messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                     std::u16string_view mainInstruction, TaskDialogParams *) override {
    boxes.push_back({std::u16string(text), std::u16string(title), std::u16string(mainInstruction), flags});
    return answer;
  }
  fileinfoclass *getCurrentFileInfo() override { return current; }
  bool isActiveForm() const override { return true; }

  std::vector<RecordedBox> boxes;
  fileinfoclass *current = nullptr;
  int32_t answer = dialog::IDOK;
};

// Records every task dialog and plain box shown while it lives, answering with their default buttons.
class DialogRecorder {
public:
  DialogRecorder();
  ~DialogRecorder();
  std::vector<dialog::TaskDialogRequest> tasks;
  std::vector<dialog::MessageBoxRequest> boxes;
};

// The tick count the document state reads, moved by the test.
void setTicks(uint64_t ticks);
class FakeClock {
public:
  explicit FakeClock(uint64_t start) { setTicks(start); }
  ~FakeClock();
};

} // namespace doctest
