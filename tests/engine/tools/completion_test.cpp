// The end of an interactive validation of a file: the completion box, the viewer question, the viewer started with
// the output file as its one argument, and the output file deleted when there is nothing to view.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/registry_access.h"
#include "tool_run.h"

namespace toolrun {
namespace {

// Bits of the general flag word (configuration flag 1003).
constexpr int32_t valFiles = 0x1;
constexpr int32_t neverViewValFiles = 0x2;
constexpr int32_t alwaysView = 0x4;
constexpr int32_t noViewWithoutFindings = 0x8;

class Completion : public ToolRun {
protected:
  void SetUp() override {
    ToolRun::SetUp();
    viewer = folder + "/viewer";
    // The fake viewer writes each of its arguments on a line of its own.
    testenv::writeFile(viewer, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.argv\"\n");
    ASSERT_EQ(::chmod(viewer.c_str(), 0700), 0);
    // The viewer is the user's own setting, read from the registry when a configuration is made.
    {
      RegistryAccess registry;
      ASSERT_TRUE(registry.openKey(std::u16string(u"\\") + productRegistryKey + u"\\Zazuveriv DLL\\General", true));
      ASSERT_TRUE(registry.writeString(u"OutputViewer", u16::fromUtf8(viewer).c_str()));
    }
    api.freeHandle(configuration, 0);
    configuration = api.getNewHandle(0x29);
    ASSERT_GE(configuration, 0);
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    api.setFlag(configuration, 1034, 0x10000, 0);
    ASSERT_EQ(std::u16string(api.getString(configuration, 7005)), u16::fromUtf8(viewer));
    api.setFlag(configuration, 1003, valFiles | neverViewValFiles | alwaysView | noViewWithoutFindings, 0);
  }

  // Validates the document as an interactive file job (results in page.html.val).
  int64_t validate(const std::string &document, int32_t jobFlags = 0) {
    path = folder + "/page.html";
    testenv::writeFile(path, document);
    api.setString(job, 8000, u16::fromUtf8(path).c_str());
    api.setInteger(job, 5000, 1);
    api.setInteger(job, 5001, 6);
    api.setFlag(job, 2000, jobFileJob | jobFlags, 1);
    const int64_t result = api.runJob(0, configuration, job, 0);
    if (result >= 0) results.push_back(result);
    return result;
  }

  // What the viewer got, waiting up to tries times 50 ms for it to start.
  std::string viewerArguments(int tries = 200) {
    const std::string file = viewer + ".argv";
    for (int i = 0; i < tries && !exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return exists(file) ? testenv::readFile(file) : "(not started)";
  }

  std::string viewer;
};

// One error and two warnings with the default configuration.
constexpr const char *threeFindings = "<img src=x alt=x align=left>\n";

TEST_F(Completion, TheViewerQuestionCountsErrorsAndWarnings) {
  api.setFlag(configuration, 1003, valFiles, 1);
  const int64_t result = validate(threeFindings);
  ASSERT_GE(result, 0);
  ASSERT_EQ(api.getIntegerEZ(result, 6000), 1);
  ASSERT_EQ(api.getIntegerEZ(result, 6001), 2);
  const std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Open Viewer?");
  EXPECT_EQ(shown[0].mainInstruction, u"Do you want to open the viewer with the results?");
  EXPECT_EQ(shown[0].content, u"Validated: \"" + u16::fromUtf8(path) +
                                  u"\"\n\nThis document contains 1 error and 2 warnings.");
  // The default answer opens the viewer with the output file, no shell between.
  EXPECT_EQ(viewerArguments(), path + ".val\n");
  EXPECT_EQ(api.getFlag(result, 3000, 0x40000000), 0) << "the viewer opened";
}

// The desktop's opener as the viewer (the default) with no opener on the system: the result says that the viewer
// did not open, so that the host can show the output itself.
TEST_F(Completion, AViewerThatDoesNotOpenIsMarkedOnTheResult) {
  {
    RegistryAccess registry;
    ASSERT_TRUE(registry.openKey(std::u16string(u"\\") + productRegistryKey + u"\\Zazuveriv DLL\\General", true));
    ASSERT_TRUE(registry.writeString(u"OutputViewer", u"xdg-open"));
  }
  api.freeHandle(configuration, 0);
  configuration = api.getNewHandle(0x29);
  ASSERT_GE(configuration, 0);
  loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
  api.setFlag(configuration, 1034, 0x10000, 0);
  api.setFlag(configuration, 1003, valFiles | alwaysView, 1);
  api.setFlag(configuration, 1003, neverViewValFiles | noViewWithoutFindings, 0);
  const std::string emptyBin = testenv::freshDir("completion-no-opener");
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", emptyBin.c_str(), 1);
  const int64_t result = validate(threeFindings, 0x800);
  setenv("PATH", savedPath.c_str(), 1);
  ASSERT_GE(result, 0);
  EXPECT_TRUE(dialogs.take().empty());
  EXPECT_EQ(api.getFlag(result, 3000, 0x40000000), 1);
  EXPECT_TRUE(exists(path + ".val"));
}

TEST_F(Completion, NothingToViewAsksNothingAndDeletesTheOutput) {
  api.setFlag(configuration, 1003, valFiles | noViewWithoutFindings, 1);
  const int64_t result = validate("<p>x</p>\n", 0x800);
  ASSERT_GE(result, 0);
  ASSERT_EQ(api.getIntegerEZ(result, 6000) + api.getIntegerEZ(result, 6001), 0);
  EXPECT_TRUE(dialogs.take().empty());
  EXPECT_FALSE(exists(path + ".val"));
  EXPECT_TRUE(exists(path));
}

TEST_F(Completion, WithValFilesThatAreNeverViewedTheCompletionBoxTells) {
  api.setFlag(configuration, 1003, valFiles | neverViewValFiles, 1);
  ASSERT_GE(validate(threeFindings), 0);
  const std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Validation Check Complete");
  EXPECT_EQ(shown[0].mainInstruction, u"Validation complete.");
  const std::u16string name = u16::fromUtf8(path);
  EXPECT_EQ(shown[0].content, u"The validation check of \"" + name +
                                  u"\" is complete. This document contains 1 error(s) and 2 warning(s). The output "
                                  u"file \"" + name + u".val\" was created with the validation results.");
  EXPECT_TRUE(exists(path + ".val"));
  EXPECT_EQ(viewerArguments(10), "(not started)");
}

} // namespace
} // namespace toolrun
