/*
 * Answers engine calls, dialogs and clock reads from memory for the document tests. The engine
 * table holds plain functions, so they share their answers and records through the one static
 * state behind fakeEngine. DialogRecorder and FakeClock take their hooks out when destroyed, but
 * the engine table stays until removeFakeEngine is called.
 */
#include "document_test_support.h"

#include <atomic>

namespace doctest {

namespace {

std::atomic<uint64_t> g_ticks{0};

uint64_t fakeTicks() { return g_ticks.load(); }

int64_t fakeFreeHandle(int64_t handle, int32_t) {
  ++fakeEngine().frees[handle];
  return 0;
}

int64_t fakeGetIntegerEZ(int64_t handle, int32_t id) {
  if (handle < 0) return -1;
  // Id 6000 gives 1 and 6099, the last one accepted, gives 100.
  return id >= 6000 && id < 6100 ? id - 6000 + 1 : -1;
}

int64_t fakeGetInteger4EZW(int64_t handle, int32_t id, const char16_t *text) {
  return handle >= 0 && id == 23000 && text && std::u16string(text) == u"links" ? 0 : -1;
}

int64_t fakeGetInteger2EZ(int64_t handle, int32_t id, int64_t index) {
  return handle >= 0 && id == 15008 && index == 0 ? fakeEngine().linkValues : -1;
}

int32_t fakeSetInteger(int64_t, int32_t id, int32_t value) {
  fakeEngine().integersSet.emplace_back(id, value);
  return 0;
}

int32_t fakeSetFlag(int64_t, int32_t, int32_t, int32_t) { return 0; }

} // namespace

FakeEngineState &fakeEngine() {
  static FakeEngineState state;
  return state;
}

void installFakeEngine() {
  // Emptied first, so frees counted by an earlier test do not carry over.
  fakeEngine() = FakeEngineState{};
  EngineApi api;
  api.QNBFreeHandle = fakeFreeHandle;
  api.QNBGetIntegerEZ = fakeGetIntegerEZ;
  api.QNBGetInteger4EZW = fakeGetInteger4EZW;
  api.QNBGetInteger2EZ = fakeGetInteger2EZ;
  api.QNBSetInteger = fakeSetInteger;
  api.QNBSetFlag = fakeSetFlag;
  setEditorEngine(api);
}

void removeFakeEngine() { setEditorEngine(EngineApi{}); }

DialogRecorder::DialogRecorder() {
  // The hook captures this, so the recorder must not be copied or moved while it is installed.
  dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    tasks.push_back(request);
    answer.button = dialog::defaultTaskAnswer(request);
    return true;
  });
  dialog::setPresenter([this](const dialog::MessageBoxRequest &request) {
    boxes.push_back(request);
    return dialog::defaultAnswer(request.flags);
  });
}

DialogRecorder::~DialogRecorder() {
  dialog::setTaskPresenter(nullptr);
  dialog::setPresenter(nullptr);
}

void setTicks(uint64_t ticks) {
  g_ticks = ticks;
  sysclock::setTickSource(fakeTicks);
}

FakeClock::~FakeClock() { sysclock::setTickSource(nullptr); }

} // namespace doctest
