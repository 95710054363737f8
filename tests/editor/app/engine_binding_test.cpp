// The editor's binding of the engine library: the two library names in the program's folder, the missing export,
// the version gate, the host's declarations, the second load and the configuration handle.
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "editor/app/state/editing_queries.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor_test_support.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using editortest::BoxRecorder;

constexpr const char *primaryName = "qnbvalidatorV260-x64.so";
constexpr const char *fallbackName = "qnbvalidator-x64.so";

class EngineBindingTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  // A new program folder and a new application state.
  void fresh() {
    globals_.reset();
    setEditorEngine(EngineApi());
    folder_ = testenv::freshDir("editor-binding");
    globals_ = editortest::makeGlobals();
    globals_->config.programFolder.setString(u16::fromUtf8(folder_).c_str());
  }
  void TearDown() override {
    globals_.reset();
    setEditorEngine(EngineApi());
  }

  // A copy of a fake library under name in the program folder (a copy, so that each test loads its own instance).
  void place(const char *library, const char *name) {
    std::filesystem::copy_file(library, folder_ + "/" + name);
  }

  // The calls the loaded fake library recorded.
  std::string calls() {
    auto get = reinterpret_cast<const char *(*)()>(dlsym(globals_->vol.engineLibrary, "FakeEngineCalls"));
    return get ? get() : "";
  }
  void clearCalls() {
    auto clear = reinterpret_cast<void (*)()>(dlsym(globals_->vol.engineLibrary, "FakeEngineClearCalls"));
    if (clear) clear();
  }

  std::string folder_;
  std::unique_ptr<EditorGlobals> globals_;
};

bool queueIsQuitOnly(const volatileclass &state) {
  return state.commandQueue.size() == 1 && state.commandQueue.at(0).command == editor::cmdQuit;
}

TEST_F(EngineBindingTest, OnlyTheFallbackNamePresentIsLoadedWithTheHostsDeclarations) {
  place(BRD_EDITOR_FAKE_ENGINE_current, fallbackName);
  BoxRecorder boxes;
  volatileclass &state = globals_->vol;
  EXPECT_EQ(state.loadEngineLibrary(0, 0), volatileclass::loadOk);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_NE(state.engineLibrary, nullptr);
  EXPECT_NE(editorEngine().QNBRunJob, nullptr);
  EXPECT_EQ(state.engineVersion, 260200);
  EXPECT_FALSE(state.hasState(volatileclass::stateFatal));
  EXPECT_EQ(calls(), "QNBSetString3W 17006 26.0200\n"
                     "QNBSetString3W 17007 Desktop\n"
                     "QNBSetFlag2 26000 8 1\n"
                     "QNBSetPointer 30003 set\n"
                     "QNBSetPointer 30004 set\n"
                     "QNBSetPointer 30001 set\n");
}

TEST_F(EngineBindingTest, TheFirstNameIsTriedFirstAndTheLowestVersionIsAccepted) {
  place(BRD_EDITOR_FAKE_ENGINE_edge, primaryName);
  place(BRD_EDITOR_FAKE_ENGINE_old, fallbackName);
  BoxRecorder boxes;
  EXPECT_EQ(globals_->vol.loadEngineLibrary(0, 0), volatileclass::loadOk);
  EXPECT_EQ(globals_->vol.engineVersion, 260150);
  EXPECT_TRUE(boxes.shown.empty());
}

// A load that fails: the library placed under the first name (none: no library at all), the result, the box.
struct LoadFailure {
  const char *library;
  int32_t result;
  const char16_t *title;
  const char16_t *mainInstruction;
  const char16_t *content;
};

const LoadFailure loadFailures[] = {
    {BRD_EDITOR_FAKE_ENGINE_incomplete, volatileclass::loadMissingExport, u"Brindle: DLL Pointer Initialization Error",
     u"Can't initialize DLL pointers.",
     u"Cannot initialize DLL pointers. This is usually caused by an older version of \"qnbvalidatorV260-x64.so\" or "
     u"\"qnbvalidator-x64.so\" on your system.\n\nPlease try reinstalling and/or upgrading to the latest version so "
     u"that the DLL is updated."},
    {nullptr, volatileclass::loadNotFound, u"Brindle: Can't Load Required DLL", u"Can't load a required DLL.",
     u"Is \"qnbvalidatorV260-x64.so\" or \"qnbvalidator-x64.so\" on your system?\n\nReinstalling this software "
     u"using the setup program may correct the problem."},
    {BRD_EDITOR_FAKE_ENGINE_old, volatileclass::loadTooOld, u"Brindle: DLL Version Is Too Old",
     u"Zazuveriv DLL is too old.",
     u"The validator DLL version (26.0149) is too old for this version of the integrated editor (26.0200).\n\n"
     u"Reinstalling this software using the setup program may correct the problem."},
};

TEST_F(EngineBindingTest, EachFailedLoadGivesItsBoxQuitsAndMakesNoConfiguration) {
  int row = 0;
  for (const LoadFailure &failure : loadFailures) {
    fresh(); // a program folder and an application state of the row's own
    if (failure.library) place(failure.library, primaryName);
    BoxRecorder boxes;
    volatileclass &state = globals_->vol;
    state.queueCommand(editor::cmdOpen, u"a.html");
    EXPECT_EQ(state.loadEngineLibrary(0, 0), failure.result) << row;
    ASSERT_EQ(boxes.shown.size(), 1u) << row;
    EXPECT_EQ(boxes.shown[0].title, failure.title) << row;
    EXPECT_EQ(boxes.shown[0].mainInstruction, failure.mainInstruction) << row;
    EXPECT_EQ(boxes.shown[0].content, failure.content) << row;
    EXPECT_TRUE(state.hasState(volatileclass::stateFatal)) << row;
    EXPECT_TRUE(queueIsQuitOnly(state)) << row;
    if (failure.result == volatileclass::loadTooOld) {
      // The old engine stays loaded, but the host callbacks are not registered with it.
      EXPECT_NE(state.engineLibrary, nullptr);
      EXPECT_EQ(calls().find("QNBSetPointer"), std::string::npos);
    } else {
      // A library that lacks an export is never used: no entry stays bound.
      EXPECT_EQ(state.engineLibrary, nullptr) << row;
      EXPECT_EQ(editorEngine().QNBGetNewHandle, nullptr) << row;
    }
    EXPECT_EQ(state.getConfigHandle(), -1) << row;
    EXPECT_EQ(calls().find("QNBGetNewHandle"), std::string::npos) << row;
    ++row;
  }
}

TEST_F(EngineBindingTest, ASecondLoadFreesEveryHandleUnlessOnlyTheVersionStepsAreAsked) {
  place(BRD_EDITOR_FAKE_ENGINE_current, primaryName);
  BoxRecorder boxes;
  volatileclass &state = globals_->vol;
  ASSERT_EQ(state.loadEngineLibrary(0, 0), volatileclass::loadOk);
  void *library = state.engineLibrary;
  ASSERT_GE(state.getConfigHandle(), 0);

  clearCalls();
  ASSERT_EQ(state.loadEngineLibrary(0, volatileclass::loadVersionStepsOnly), volatileclass::loadOk);
  EXPECT_EQ(calls().find("QNBFreeHandle"), std::string::npos);
  EXPECT_NE(calls().find("QNBSetString3W 17006 26.0200"), std::string::npos);
  EXPECT_GE(state.configHandle, 0);

  clearCalls();
  ASSERT_EQ(state.loadEngineLibrary(0, 0), volatileclass::loadOk);
  EXPECT_EQ(calls().rfind("QNBFreeHandle 0 1\nQNBSetString3W", 0), 0u) << calls();
  // The engine is not shut down: it would not start again.
  EXPECT_EQ(calls().find("QNBSetInteger3 16040"), std::string::npos);
  EXPECT_EQ(state.engineLibrary, library);
  // The kept handle was freed with the others: the next user asks for a new one.
  EXPECT_EQ(state.configHandle, -1);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(EngineBindingTest, TheEndOfTheStateFreesEveryHandleAndShutsTheEngineDown) {
  place(BRD_EDITOR_FAKE_ENGINE_current, primaryName);
  ASSERT_EQ(globals_->vol.loadEngineLibrary(0, 0), volatileclass::loadOk);
  void *library = globals_->vol.engineLibrary;
  clearCalls();
  freeEditorGlobals(std::move(globals_));
  auto get = reinterpret_cast<const char *(*)()>(dlsym(library, "FakeEngineCalls"));
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(std::string(get()), "QNBFreeHandle 0 1\nQNBSetInteger3 16040 0\n");
}

TEST_F(EngineBindingTest, TheConfigurationHandleIsMadeReadAndLoadedAndTheFirstFreedOnTheSecond) {
  place(BRD_EDITOR_FAKE_ENGINE_current, primaryName);
  BoxRecorder boxes;
  volatileclass &state = globals_->vol;
  // The first request loads the library itself.
  const int64_t first = state.getConfigHandle();
  ASSERT_GE(first, 0);
  EXPECT_EQ(state.configHandle, first);
  const std::string h = std::to_string(first);
  EXPECT_NE(calls().find("QNBGetNewHandle 1\nQNBSetStringW " + h + " 7091 QNBEditor\nQNBReadFromRegistry " + h +
                         " 0\nQNBHTMLConfiguration " + h + " 1\n"),
            std::string::npos)
      << calls();
  clearCalls();
  const int64_t second = state.getConfigHandle();
  ASSERT_GE(second, 0);
  EXPECT_NE(second, first);
  EXPECT_EQ(calls().rfind("QNBFreeHandle " + h + " 0\nQNBGetNewHandle 1\n", 0), 0u) << calls();
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(EngineBindingTest, AConfigurationFileThatFailsToLoadStillGivesAHandleAndOneBox) {
  place(BRD_EDITOR_FAKE_ENGINE_current, primaryName);
  BoxRecorder boxes;
  volatileclass &state = globals_->vol;
  ASSERT_EQ(state.loadEngineLibrary(0, 0), volatileclass::loadOk);
  auto fail = reinterpret_cast<void (*)(int)>(dlsym(state.engineLibrary, "FakeEngineSetConfigurationFails"));
  ASSERT_NE(fail, nullptr);
  fail(1);
  const int64_t handle = state.getConfigHandle();
  EXPECT_GE(handle, 0);
  EXPECT_EQ(state.configHandle, handle);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

#ifdef BRD_ENGINE_DIR
// The shipped engine library in its folder, with the default configuration beside it.
TEST_F(EngineBindingTest, TheShippedEngineBindsAndGivesAConfigurationWithTheDefaultFile) {
  globals_->config.programFolder.setString(u"" BRD_ENGINE_DIR);
  BoxRecorder boxes;
  volatileclass &state = globals_->vol;
  ASSERT_EQ(state.loadEngineLibrary(0, 0), volatileclass::loadOk);
  EXPECT_GE(state.engineVersion, volatileclass::lowestEngineVersion);
  EXPECT_EQ(editorEngine().QNBGetString3W(17006), std::u16string_view(u"26.0200"));
  EXPECT_GE(state.getConfigHandle(), 0);
  // A second load frees every handle and leaves an engine that still answers.
  ASSERT_EQ(state.loadEngineLibrary(0, 0), volatileclass::loadOk);
  EXPECT_EQ(state.configHandle, -1);
  EXPECT_GE(state.getConfigHandle(), 0);
  EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : u16::toUtf8(boxes.shown[0].content));
  // The editing's questions: elements that take an end tag, the template tool's date and time pictures.
  EXPECT_EQ(elementEndTagAnswer(editorEngine(), u"p"), 1);
  EXPECT_EQ(elementEndTagAnswer(editorEngine(), u"UL"), 1);
  EXPECT_EQ(elementEndTagAnswer(editorEngine(), u"br"), 0);
  EXPECT_EQ(elementEndTagAnswer(editorEngine(), u"IMG"), 0);
  EXPECT_FALSE(defaultDatePicture(editorEngine()).empty());
  EXPECT_FALSE(defaultTimePicture(editorEngine()).empty());
}

// The end of the application state shuts the shipped engine down, and the library stays loaded: a second start in
// the same process binds the same instance, whose engine does not start again. Its first handle request fails with
// "setPointer() failed" (reported) and the editor is left without a configuration handle; the handle-only exports
// answer as for an empty table and a second shutdown does nothing.
TEST_F(EngineBindingTest, AStartAfterTheShippedEngineWasShutDownFailsCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        int faults = 0;
        globals_->config.programFolder.setString(u"" BRD_ENGINE_DIR);
        if (globals_->vol.loadEngineLibrary(0, 0) != volatileclass::loadOk || globals_->vol.getConfigHandle() < 0)
          faults |= 1;
        freeEditorGlobals(std::move(globals_));
        globals_ = editortest::makeGlobals();
        globals_->config.programFolder.setString(u"" BRD_ENGINE_DIR);
        globals_->vol.loadEngineLibrary(0, 0);
        if (globals_->vol.getConfigHandle() != -1 || globals_->vol.configHandle != -1) faults |= 2;
        const EngineApi &api = editorEngine();
        if (api.QNBGetNumberOfHandles() != 0 || api.QNBFreeHandle(5, 0) != 5 || api.QNBHandle(5, 1) != 5) faults |= 8;
        if (api.QNBSetInteger3(editor::engineShutdown, 0) != 0) faults |= 16; // the shutdown runs once
        if (api.QNBGetInteger3EZ(16000) != 260200) faults |= 32;               // the version needs no state
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "DLL error in QNBGetNewHandle\\(\\):.*setPointer\\(\\) failed");
}
#endif

} // namespace
