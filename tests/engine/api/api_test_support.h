#pragma once
// Shared helpers of the engine boundary's tests: stand-ins for the engine areas that the boundary reaches through
// its services, and a recorder of the dialogs shown in this process.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/api/engine_services.h"
#include "platform/dialog.h"

namespace apitest {

// Restores the process's engine services when it goes.
class ServicesGuard {
public:
  ServicesGuard() : saved_(engineServices()) {}
  ~ServicesGuard() { engineServices() = saved_; }
  ServicesGuard(const ServicesGuard &) = delete;
  ServicesGuard &operator=(const ServicesGuard &) = delete;

private:
  EngineServices saved_;
};

// A validation engine as far as the boundary sees it.
struct FakeEngine {
  EngineRunLinks links;
  bool *destroyed = nullptr; // set when the engine is destroyed
};
inline ValEngine *asEngine(FakeEngine *engine) { return reinterpret_cast<ValEngine *>(engine); }

// A message store and a structure store of a fake engine.
struct FakeMessages {
  bool repeatTexts = false;
  bool finished = false;
  int32_t excerptWidth = 150;
  std::vector<std::u16string> csv; // the lines writeCsv appends
};
struct FakeStructure {
  bool failReset = false;
};

// Installs the validation, message and structure services over the fakes above. Message stores write their csv
// lines and an element "messagelist"; a structure store fails its reset while failNextReset is set.
void installFakeRunServices();
// Fake stores made by the services since installFakeRunServices, and how many were destroyed.
extern std::vector<FakeMessages *> g_madeMessages;
extern int g_destroyedMessages;
extern int g_destroyedStructures;
extern bool g_failNextStructureReset;

// Records every box and task dialog of this process while it lives.
class DialogRecorder {
public:
  DialogRecorder();
  ~DialogRecorder();
  DialogRecorder(const DialogRecorder &) = delete;
  DialogRecorder &operator=(const DialogRecorder &) = delete;

  std::vector<dialog::MessageBoxRequest> boxes;
  std::vector<dialog::TaskDialogRequest> tasks;
  bool taskDialogsFail = false; // the task presenter says it cannot show task dialogs
  int answer = -1;              // the answer given (-1: the default button)
  bool checkVerification = false;
  std::u16string inputAnswer;
};

std::string utf8(std::u16string_view text);

} // namespace apitest
