// Loading of the dialogs library: a probe host (tests/dialogs_probe) runs a copy of the engine library in a folder
// of the test's own, beside a test build of the dialogs library or without one.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/api/dialogs_link.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

namespace fsys = std::filesystem;

struct ProbeRun {
  std::string output;
  std::string errorOutput; // where the engine's headless boxes go
  std::string debugLog;
};

// Copies the engine library into folder, and the dialogs library given (under its own name) when there is one.
std::string installEngine(const std::string &folder, const char *dialogs) {
  const std::string engine = folder + "/qnbvalidatorV260-x64-test.so";
  fsys::copy_file(BRD_ENGINE_SO, engine);
  if (dialogs) fsys::copy_file(dialogs, folder + "/" + u16::toUtf8(dialogsLibraryName));
  return engine;
}

ProbeRun runProbe(const std::string &tag, const std::string &engine, const char *mode,
                  const std::vector<std::string> &libraries, proc::RunOptions options = {},
                  const char *probe = BRD_DIALOGS_PROBE) {
  const std::string temporary = testenv::freshDir(tag + "-tmp");
  options.environment.emplace_back(u"TMPDIR", u16::fromUtf8(temporary));
  std::vector<std::u16string> arguments{u16::fromUtf8(probe), u16::fromUtf8(engine), u16::fromUtf8(mode)};
  for (const std::string &library : libraries) arguments.push_back(u16::fromUtf8(library));
  options.timeoutMs = 60000;
  const proc::RunResult result = proc::run(arguments, options);
  EXPECT_TRUE(result.exited && result.exitCode == 0) << result.output << result.errorOutput;
  ProbeRun run{result.output, result.errorOutput, {}};
  for (const auto &entry : fsys::recursive_directory_iterator(temporary)) {
    if (entry.path().filename() == "BRDDebugLog-V260.txt") run.debugLog += testenv::readFile(entry.path().string());
  }
  return run;
}

size_t countOf(const std::string &text, const std::string &part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(DialogsLoading, AfterTheDeclarationTwoRequestsLoadTheLibraryOnce) {
  const std::string folder = testenv::freshDir("declared");
  const std::string engine = installEngine(folder, BRD_FAKE_DIALOGS);
  const ProbeRun run = runProbe("declared", engine, "declared", {folder + "/qnbdialogsV260-x64.so"});
  EXPECT_EQ(countOf(run.output, "attached\n"), 1u) << run.output;
  EXPECT_EQ(countOf(run.output, "options shown\n"), 2u) << run.output;
  EXPECT_NE(run.output.find("answers 0 0\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\nloaded " + folder + "/qnbdialogsV260-x64.so"), std::string::npos) << run.output;
  EXPECT_NE(run.debugLog.find("Dialogs library attached."), std::string::npos) << run.debugLog;
}

// A box of the engine (the result box of writing the options) before any window was asked for loads the library as
// well, which shows it.
TEST(DialogsLoading, TheFirstBoxAfterTheDeclarationLoadsTheLibraryThatShowsIt) {
  const std::string folder = testenv::freshDir("box-first");
  const std::string engine = installEngine(folder, BRD_FAKE_DIALOGS);
  const ProbeRun run = runProbe("box-first", engine, "box-first", {folder + "/qnbdialogsV260-x64.so"});
  ASSERT_NE(run.output.find("box shown\n"), std::string::npos) << run.output;
  EXPECT_LT(run.output.find("attached\n"), run.output.find("box shown\n")) << run.output;
  EXPECT_EQ(countOf(run.output, "attached\n"), 1u) << run.output;
  EXPECT_TRUE(run.errorOutput.empty()) << "no headless box: " << run.errorOutput;
}

TEST(DialogsLoading, WithoutTheDeclarationTheEngineIsHeadlessAndLoadsNothing) {
  const std::string folder = testenv::freshDir("undeclared");
  const std::string engine = installEngine(folder, BRD_FAKE_DIALOGS);
  const ProbeRun run = runProbe("undeclared", engine, "undeclared", {folder + "/qnbdialogsV260-x64.so"});
  EXPECT_NE(run.output.find("answers -3 -3\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("attached"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("not loaded " + folder + "/qnbdialogsV260-x64.so"), std::string::npos) << run.output;
}

// libcurl and libcrypto (and the many libraries libcurl brings) are loaded by the first call that needs them, not
// with the engine library: a host that loads the engine and makes a configuration has neither.
TEST(EngineLoading, TheNetworkAndCryptographyLibrariesWaitForTheirFirstUse) {
  const std::string folder = testenv::freshDir("on-demand");
  const std::string engine = installEngine(folder, nullptr);
  const ProbeRun run = runProbe("on-demand", engine, "undeclared", {"libcurl.so.4", "libcrypto.so.3"});
  EXPECT_NE(run.output.find("not loaded libcurl.so.4\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("not loaded libcrypto.so.3\n"), std::string::npos) << run.output;
}

TEST(DialogsLoading, ACopyInTheCurrentFolderOrOnTheLibraryPathIsNeverTaken) {
  const std::string folder = testenv::freshDir("alone");
  const std::string engine = installEngine(folder, nullptr);
  const std::string current = testenv::freshDir("current");
  const std::string searched = testenv::freshDir("searched");
  for (const std::string &where : {current, searched}) fsys::copy_file(BRD_FAKE_DIALOGS, where + "/qnbdialogsV260-x64.so");
  proc::RunOptions options;
  options.workingFolder = u16::fromUtf8(current);
  options.environment.emplace_back(u"LD_LIBRARY_PATH", u16::fromUtf8(searched));
  const ProbeRun run = runProbe("alone", engine, "declared",
                                {current + "/qnbdialogsV260-x64.so", searched + "/qnbdialogsV260-x64.so"}, options);
  EXPECT_NE(run.output.find("answers -3 -3\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("attached"), std::string::npos) << run.output;
  EXPECT_EQ(countOf(run.output, "not loaded "), 2u) << run.output;
  EXPECT_NE(run.debugLog.find("the engine stays headless: \"" + folder + "/qnbdialogsV260-x64.so\" could not be loaded"),
            std::string::npos)
      << run.debugLog;
}

TEST(DialogsLoading, ALibraryOfAnotherVersionIsRefusedWithALogLine) {
  const std::string folder = testenv::freshDir("old");
  const std::string engine = installEngine(folder, BRD_FAKE_DIALOGS_OLD);
  const ProbeRun run = runProbe("old", engine, "declared", {});
  EXPECT_NE(run.output.find("answers -3 -3\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("attached"), std::string::npos) << run.output;
  EXPECT_NE(run.debugLog.find("refused to attach: the link's version is not this library's"), std::string::npos)
      << run.debugLog;
}

TEST(DialogsLoading, ARequestFromASecondThreadGetsTheHeadlessAnswer) {
  const std::string folder = testenv::freshDir("thread");
  const std::string engine = installEngine(folder, BRD_FAKE_DIALOGS);
  const ProbeRun run = runProbe("thread", engine, "thread", {folder + "/qnbdialogsV260-x64.so"});
  EXPECT_NE(run.output.find("answers -3 -3\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("not loaded " + folder + "/qnbdialogsV260-x64.so"), std::string::npos) << run.output;
}

#ifdef BRD_DIALOGS_SO
// The shipped dialogs library checks the version of the link it is handed before anything else.
TEST(DialogsLoading, TheDialogsLibraryRefusesALinkOfAnotherVersion) {
  void *library = dlopen(BRD_DIALOGS_SO, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto attach = reinterpret_cast<DialogsAttach>(dlsym(library, dialogsAttachEntry));
  ASSERT_NE(attach, nullptr);
  DialogsLink link;
  link.version = dialogsLinkVersion - 1;
  EXPECT_NE(attach(&link), 0);
  EXPECT_EQ(std::u16string(link.reason), u"the engine hands over version 26001 of the link, this library takes version 26002");
}

// The shipped dialogs library attaches to a host without a Qt application (it makes one), shows the options window
// (closed by its close box: the second way out, 2) and answers a box asked from a second thread at once, with the
// box's default answer (Yes: 1), in place of the engine's headless box (which would write the box to standard
// error).
TEST(DialogsLoading, TheDialogsLibraryAnswersABoxOffQtsThreadAtOnce) {
  const std::string folder = testenv::freshDir("shipped");
  const std::string engine = installEngine(folder, BRD_DIALOGS_SO);
  proc::RunOptions options;
  options.environment = {{u"QT_QPA_PLATFORM", u"offscreen"},
                         {u"LSAN_OPTIONS", u"suppressions=" + u16::fromUtf8(BRD_VIEW_LEAKS)}};
  const ProbeRun run = runProbe("shipped", engine, "box-thread", {folder + "/qnbdialogsV260-x64.so"}, options,
                                BRD_DIALOGS_PROBE_QT);
  EXPECT_NE(run.output.find("answers 2 2\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("box 1\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.errorOutput.find("Continue Anyway?"), std::string::npos) << run.errorOutput;
  EXPECT_NE(run.output.find("\nloaded " + folder + "/qnbdialogsV260-x64.so"), std::string::npos) << run.output;
  EXPECT_NE(run.debugLog.find("Dialogs library attached."), std::string::npos) << run.debugLog;
}
#endif

} // namespace
