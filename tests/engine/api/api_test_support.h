#pragma once
// Shared helpers of the engine boundary's tests: stand-ins for the engine areas that the boundary reaches through
// their registration (upper_areas.h), a writer of configuration files, and a recorder of the dialogs shown in this
// process.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/api/host_services.h"
#include "engine/api/upper_areas.h"
#include "platform/dialog.h"

class CfgStore;

namespace apitest {

// Registers areas of the process's engine while it lives, and puts back the areas, the host's callbacks and the
// dialog record that were there before.
class AreasGuard {
public:
  AreasGuard() : areas_(upperAreas()), host_(hostServices()), dialogs_(dialogServices()) {}
  ~AreasGuard() {
    registerUpperAreas(areas_);
    hostServices() = host_;
    dialogServices() = dialogs_;
  }
  AreasGuard(const AreasGuard &) = delete;
  AreasGuard &operator=(const AreasGuard &) = delete;

  // Registers an area (a double) in place of the current one of its kind; the area must outlive the guard.
  void use(ValidationArea &area) { replace(&UpperAreas::validation, area); }
  void use(MessageArea &area) { replace(&UpperAreas::messages, area); }
  void use(StructureArea &area) { replace(&UpperAreas::structure, area); }
  void use(LinkCheckArea &area) { replace(&UpperAreas::linkChecks, area); }

private:
  template <class Area> void replace(Area *UpperAreas::*member, Area &area) {
    UpperAreas areas = upperAreas();
    areas.*member = &area;
    registerUpperAreas(areas);
  }

  UpperAreas areas_;
  HostServices host_;
  DialogServices dialogs_;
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

// Registers validation, message and structure areas over the fakes above through guard. Message stores write their
// csv lines and an element "messagelist"; a structure store fails its reset while g_failNextStructureReset is set.
void installFakeRunAreas(AreasGuard &guard);
// Fake stores made by the areas since installFakeRunAreas, and how many were destroyed.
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

// Adds the user tag "p" to a new configuration: an element of the always-active built-in category "(all)" that may
// stand anywhere and whose end tag is optional, so that documents of p elements validate without messages.
void addUserTag(CfgStore &store);

// Writes a configuration file as the configuration database writes it: the built-in entries and, with userTag, the
// user tag "p" (addUserTag).
void writeConfigurationFile(const std::string &path, bool userTag = true);

} // namespace apitest
