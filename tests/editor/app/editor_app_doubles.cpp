/*
 * Answers the editor's engine calls, message boxes and task dialogs with fakes that log what they
 * were asked. A FakeEngine puts itself behind one static pointer and hands a table of plain
 * functions to setEditorEngine; those functions reach the instance through that pointer and answer
 * from its fields. The pointer holds one instance, so engines cannot be nested, and the fakes need
 * a live FakeEngine behind them. The other doubles likewise install themselves in the constructor
 * and undo it in the destructor.
 */
#include "editor_app_doubles.h"

#include <algorithm>
#include <cstdlib>

#include "base/task_dialog.h"
#include "editor/app/common/editor_engine.h"
#include "platform/registry_store.h"
#include "support/test_env.h"

namespace editortest {

namespace {

FakeEngine *&installed() {
  static FakeEngine *engine = nullptr;
  return engine;
}

FakeEngine &fake() { return *installed(); }

void record(const char *name, int64_t handle, int64_t id, int64_t owner = 0) {
  fake().calls.push_back({name, handle, id, owner});
}

int64_t fakeFreeHandle(int64_t handle, int32_t flags) {
  record("QNBFreeHandle", handle, flags);
  return fake().freeResult ? fake().freeResult : handle;
}

// Answers from setResult like the setters, so a test that makes a setter fail changes this reading
// too.
int32_t fakeGetFlag(int64_t handle, int32_t id, int32_t) {
  record("QNBGetFlag", handle, id);
  return fake().setResult;
}

int32_t fakeSetFlag(int64_t handle, int32_t id, int32_t, int32_t) {
  record("QNBSetFlag", handle, id);
  return fake().setResult;
}

int64_t fakeGetNewHandle(int32_t kinds) {
  record("QNBGetNewHandle", kinds, 0);
  return fake().newHandleResult;
}

int64_t fakeRunJob(int64_t owner, int64_t, int64_t job, int32_t) {
  record("QNBRunJob", job, 0, owner);
  return fake().runJobResult;
}

// The written value goes into the owner field, so the owner of the last QNBSetInteger record tells
// what was set.
int32_t fakeSetInteger(int64_t handle, int32_t id, int32_t value) {
  record("QNBSetInteger", handle, id, value);
  return fake().setResult;
}

int32_t fakeSetStringW(int64_t handle, int32_t id, const char16_t *) {
  record("QNBSetStringW", handle, id);
  return fake().setResult;
}

int64_t fakeSetString3W(int32_t id, const char16_t *) {
  record("QNBSetString3W", 0, id);
  return fake().setString3Result;
}

// Leaves no record. The pointer aims into the map's own string and holds until that entry is
// changed or erased.
const char16_t *fakeGetStringW(int64_t handle, int32_t id) {
  auto found = fake().strings.find({handle, id});
  return found == fake().strings.end() ? nullptr : found->second.c_str();
}

int64_t fakeGetIntegerEZ(int64_t handle, int32_t id) {
  auto found = fake().integers.find({handle, id});
  return found == fake().integers.end() ? -4 : found->second;
}

// Status and value are separate here: a missing entry gives -4 and leaves out untouched, while a
// found one gives 0.
int32_t fakeGetInteger(int64_t handle, int32_t id, int64_t *out) {
  auto found = fake().integers.find({handle, id});
  if (found == fake().integers.end()) return -4;
  if (out) *out = found->second;
  return 0;
}

int64_t fakeGetInteger4EZW(int64_t handle, int32_t id, const char16_t *text) {
  record("QNBGetInteger4EZW", handle, id);
  // A null text is replaced first, because a string key cannot be built from a null pointer.
  // Handle and id are logged but play no part in the lookup.
  auto found = fake().keyedIntegers.find(text ? text : u"");
  return found == fake().keyedIntegers.end() ? -5 : found->second;
}

const char16_t *fakeGetString2W(int64_t handle, int32_t id, int64_t index) {
  record("QNBGetString2W", handle, id);
  auto found = fake().indexedStrings.find(index);
  return found == fake().indexedStrings.end() ? nullptr : found->second.c_str();
}

int32_t fakeOpenOptions(int64_t owner, int64_t handle, int32_t flags) {
  record("QNBOpenZazuverivOptions", handle, flags, owner);
  // The hook runs after the call is logged and before the answer is read, so it can look at the
  // log and still change dialogResult.
  if (fake().duringDialog) fake().duringDialog();
  return fake().dialogResult;
}

int32_t fakeOpenConfigurationEditor(int64_t owner, int64_t handle, int64_t flags) {
  record("QNBOpenConfigurationEditor", handle, flags, owner);
  if (fake().duringDialog) fake().duringDialog();
  return fake().dialogResult;
}

int64_t fakeReadFromRegistry(int64_t handle, int64_t) {
  record("QNBReadFromRegistry", handle, 0);
  return handle;
}

int64_t fakeSetInteger3(int32_t id, int64_t) {
  record("QNBSetInteger3", 0, id);
  return 0;
}

int32_t fakeHtmlConfiguration(int64_t, int64_t handle, int32_t flags) {
  record("QNBHTMLConfiguration", handle, flags);
  return fake().htmlConfigurationResult;
}

// The entry with the exact id wins; otherwise the one by handle and index answers for any id but
// 0. With indexedIntegers[{5, 2}] = 9, id 7 at index 2 gives 9 and id 0 gives -4.
int64_t fakeGetInteger2EZ(int64_t handle, int32_t id, int64_t index) {
  auto byId = fake().arrayIntegers.find({handle, id, index});
  if (byId != fake().arrayIntegers.end()) return byId->second;
  auto found = fake().indexedIntegers.find({handle, index});
  return found == fake().indexedIntegers.end() || id == 0 ? -4 : found->second;
}

} // namespace

FakeEngine::FakeEngine() {
  // Set before the table goes in, so that a fake called through the table finds its instance.
  installed() = this;
  EngineApi api;
  api.QNBFreeHandle = fakeFreeHandle;
  api.QNBGetFlag = fakeGetFlag;
  api.QNBSetFlag = fakeSetFlag;
  api.QNBGetNewHandle = fakeGetNewHandle;
  api.QNBRunJob = fakeRunJob;
  api.QNBSetInteger = fakeSetInteger;
  api.QNBSetStringW = fakeSetStringW;
  api.QNBSetString3W = fakeSetString3W;
  api.QNBGetStringW = fakeGetStringW;
  api.QNBGetIntegerEZ = fakeGetIntegerEZ;
  api.QNBGetInteger = fakeGetInteger;
  api.QNBGetInteger2EZ = fakeGetInteger2EZ;
  api.QNBOpenZazuverivOptions = fakeOpenOptions;
  api.QNBOpenConfigurationEditor = fakeOpenConfigurationEditor;
  api.QNBReadFromRegistry = fakeReadFromRegistry;
  api.QNBHTMLConfiguration = fakeHtmlConfiguration;
  api.QNBSetInteger3 = fakeSetInteger3;
  api.QNBGetInteger4EZW = fakeGetInteger4EZW;
  api.QNBGetString2W = fakeGetString2W;
  setEditorEngine(api);
}

// Takes the table away before the pointer, so no installed fake is left without an instance.
FakeEngine::~FakeEngine() {
  setEditorEngine(EngineApi{});
  installed() = nullptr;
}

// Reads 0 for exports whose fakes do not log: QNBGetStringW, QNBGetIntegerEZ, QNBGetInteger and
// QNBGetInteger2EZ.
size_t FakeEngine::count(const std::string &name) const {
  return static_cast<size_t>(
      std::count_if(calls.begin(), calls.end(), [&](const EngineCall &call) { return call.name == name; }));
}

size_t FakeEngine::frees(int64_t handle) const {
  return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const EngineCall &call) {
    return call.name == "QNBFreeHandle" && call.handle == handle;
  }));
}

// Searches from the newest call back. The pointer aims into the calls vector, so a later logged
// call may invalidate it.
const EngineCall *FakeEngine::last(const std::string &name) const {
  for (auto call = calls.rbegin(); call != calls.rend(); ++call)
    if (call->name == name) return &*call;
  return nullptr;
}

FakeEngine *fakeEngine() { return installed(); }

RecordingMainWindow::RecordingMainWindow(bool isActive) : active(isActive) { setMainWindowServices(this); }

RecordingMainWindow::~RecordingMainWindow() { setMainWindowServices(nullptr); }

void RecordingMainWindow::setStatusBarText(std::u16string_view text, uint32_t) { statusTexts.emplace_back(text); }

int32_t RecordingMainWindow::messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                                        std::u16string_view mainInstruction, TaskDialogParams *params) {
  // Follows the field order of RecordedBox, which differs from the parameter order. The views are
  // copied into strings because their text may end with the call.
  RecordedBox box{std::u16string(text), std::u16string(title), std::u16string(mainInstruction), {}, flags};
  if (params && params->footer) box.footer = std::u16string(params->footer->view());
  boxes.push_back(box);
  return dialog::IDOK;
}

FreshSettingsStore::FreshSettingsStore() {
  static int made = 0;
  const char *current = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv below, which may invalidate the pointer from getenv.
  previous_ = current ? current : "";
  const std::string folder = testenv::freshDir("settings" + std::to_string(++made));
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

FreshSettingsStore::~FreshSettingsStore() { setenv("XDG_CONFIG_HOME", previous_.c_str(), 1); }

std::string FreshSettingsStore::databaseFile() const { return registry::Store::databaseFile(registry::Root::currentUser); }

TaskDialogRecorder::TaskDialogRecorder() {
  dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    shown.push_back(request);
    answer.button = dialog::IDOK;
    return true;
  });
}

TaskDialogRecorder::~TaskDialogRecorder() { dialog::setTaskPresenter({}); }

} // namespace editortest
