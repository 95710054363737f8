#pragma once
// Doubles of the editor application's seams: an engine table of fakes that fail on demand and record their calls,
// a main window that records its boxes, and a recorder of the task dialogs shown through the dialog service.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "editor/app/common/main_window_services.h"
#include "platform/dialog.h"

namespace editortest {

// One recorded engine call: the export's name and its handle and identifier arguments.
struct EngineCall {
  std::string name;
  int64_t handle = 0;
  int64_t id = 0;
  int64_t owner = 0;
};

// The fake engine: every export answers from these fields. Installing it puts its table in place (with
// setEditorEngine); the destructor clears the table.
struct FakeEngine {
  FakeEngine();
  ~FakeEngine();
  FakeEngine(const FakeEngine &) = delete;
  FakeEngine &operator=(const FakeEngine &) = delete;

  std::vector<EngineCall> calls;
  int64_t freeResult = 0;       // QNBFreeHandle's answer; 0 means the handle argument
  int64_t newHandleResult = 17; // QNBGetNewHandle
  int64_t runJobResult = 40;
  int32_t setResult = 0;        // QNBSetInteger, QNBSetStringW, QNBSetFlag, QNBGetFlag
  int64_t setString3Result = 0;
  int32_t dialogResult = 0;     // QNBOpenZazuverivOptions, QNBOpenConfigurationEditor
  int32_t htmlConfigurationResult = 1;
  std::map<std::pair<int64_t, int32_t>, std::u16string> strings; // QNBGetStringW by handle and id
  std::map<std::pair<int64_t, int32_t>, int64_t> integers;       // QNBGetIntegerEZ by handle and id
  std::map<std::u16string, int64_t> keyedIntegers;               // QNBGetInteger4EZW by text (-5 when absent)
  std::map<int64_t, std::u16string> indexedStrings;              // QNBGetString2W by index
  std::map<std::pair<int64_t, int64_t>, int64_t> indexedIntegers; // QNBGetInteger2EZ by handle and index (-4 when absent)
  std::map<std::tuple<int64_t, int32_t, int64_t>, int64_t> arrayIntegers; // QNBGetInteger2EZ by handle, id and index (first)
  // Called while a dialog export runs (to look at the state during the dialog).
  void (*duringDialog)() = nullptr;

  size_t count(const std::string &name) const;
  // The number of QNBFreeHandle calls for handle.
  size_t frees(int64_t handle) const;
  const EngineCall *last(const std::string &name) const;
};

// The installed fake, or null.
FakeEngine *fakeEngine();

struct RecordedBox {
  std::u16string text, title, mainInstruction, footer;
  uint32_t flags = 0;
};

// A main window that records its boxes and status texts; installed while it lives.
class RecordingMainWindow : public MainWindowServices {
 public:
  explicit RecordingMainWindow(bool active = true);
  ~RecordingMainWindow() override;

  void setStatusBarText(std::u16string_view text, uint32_t flags) override;
  int32_t messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                     std::u16string_view mainInstruction, TaskDialogParams *params) override;
  fileinfoclass *getCurrentFileInfo() override { return nullptr; }
  bool isActiveForm() const override { return active; }
  void changeBusyCounters(int32_t delta) override { busy += delta; }
  int64_t windowToken() const override { return token; }

  bool active;
  int64_t token = 0;
  int32_t busy = 0;
  std::vector<RecordedBox> boxes;
  std::vector<std::u16string> statusTexts;
};

// Points the user's settings store at a new, empty database while it lives.
class FreshSettingsStore {
 public:
  FreshSettingsStore();
  ~FreshSettingsStore();
  FreshSettingsStore(const FreshSettingsStore &) = delete;
  FreshSettingsStore &operator=(const FreshSettingsStore &) = delete;
  // The database file.
  std::string databaseFile() const;

 private:
  std::string previous_;
};

// Records the task dialogs shown through the dialog service (answering OK) while it lives.
struct TaskDialogRecorder {
  TaskDialogRecorder();
  ~TaskDialogRecorder();
  std::vector<dialog::TaskDialogRequest> shown;
};

} // namespace editortest
