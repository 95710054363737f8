// The editor's binding of the engine library: the two library names in the program's folder, the missing export,
// the version gate, the host's declarations, the second load and the configuration handle.
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor_test_support.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using editortest::BoxRecorder;

constexpr const char *primaryName = "qnbvalidatorV260-x64.so";
constexpr const char *fallbackName = "qnbvalidator-x64.so";

class EngineBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  return state.commandQueue.count() == 1 && state.commandQueue.textAt(0).view() == u"-Quit";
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
                     "QNBSetPointer 30004 set\n");
}

TEST_F(EngineBindingTest, TheFirstNameIsTriedFirstAndTheLowestVersionIsAccepted) {
  place(BRD_EDITOR_FAKE_ENGINE_edge, primaryName);
  place(BRD_EDITOR_FAKE_ENGINE_old, fallbackName);
  BoxRecorder boxes;
  EXPECT_EQ(globals_->vol.loadEngineLibrary(0, 0), volatileclass::loadOk);
  EXPECT_EQ(globals_->vol.engineVersion, 260150);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(EngineBindingTest, AMissingExportGivesItsBoxAndQuits) {
  place(BRD_EDITOR_FAKE_ENGINE_incomplete, primaryName);
  BoxRecorder boxes;
  volatileclass &state = globals_->vol;
  EXPECT_EQ(state.loadEngineLibrary(0, 0), volatileclass::loadMissingExport);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: DLL Pointer Initialization Error");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Can't initialize DLL pointers.");
  EXPECT_EQ(boxes.shown[0].content,
            u"Cannot initialize DLL pointers. This is usually caused by an older version of "
            u"\"qnbvalidatorV260-x64.so\" or \"qnbvalidator-x64.so\" on your system.\n\nPlease try reinstalling "
            u"and/or upgrading to the latest version so that the DLL is updated.");
  // The incomplete library is never used: no entry stays bound.
  EXPECT_EQ(state.engineLibrary, nullptr);
  EXPECT_EQ(editorEngine().QNBGetNewHandle, nullptr);
  EXPECT_TRUE(state.hasState(volatileclass::stateFatal));
  EXPECT_TRUE(queueIsQuitOnly(state));
}

TEST_F(EngineBindingTest, NeitherLibraryPresentNamesBothFiles) {
  BoxRecorder boxes;
  volatileclass &state = globals_->vol;
  state.queueCommand(u"a.html");
  EXPECT_EQ(state.loadEngineLibrary(0, 0), volatileclass::loadNotFound);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Can't Load Required DLL");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Can't load a required DLL.");
  EXPECT_EQ(boxes.shown[0].content,
            u"Is \"qnbvalidatorV260-x64.so\" or \"qnbvalidator-x64.so\" on your system?\n\nReinstalling this "
            u"software using the setup program may correct the problem.");
  EXPECT_TRUE(queueIsQuitOnly(state));
  EXPECT_EQ(state.getConfigHandle(), -1);
}

TEST_F(EngineBindingTest, AnEngineBelowTheGateIsTooOldAndNeverUsed) {
  place(BRD_EDITOR_FAKE_ENGINE_old, primaryName);
  BoxRecorder boxes;
  volatileclass &state = globals_->vol;
  EXPECT_EQ(state.loadEngineLibrary(0, 0), volatileclass::loadTooOld);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: DLL Version Is Too Old");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Zazuveriv DLL is too old.");
  EXPECT_EQ(boxes.shown[0].content,
            u"The validator DLL version (26.0149) is too old for this version of the integrated editor (26.0200)."
            u"\n\nReinstalling this software using the setup program may correct the problem.");
  EXPECT_TRUE(state.hasState(volatileclass::stateFatal));
  // The host callbacks are not registered with it, and no configuration is made with it.
  EXPECT_EQ(calls().find("QNBSetPointer"), std::string::npos);
  EXPECT_EQ(state.getConfigHandle(), -1);
  EXPECT_EQ(calls().find("QNBGetNewHandle"), std::string::npos);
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
}
#endif

} // namespace
