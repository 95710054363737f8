// The HTML Tidy tool through the library: type 13 with the real tidy and with a stand-in that tells its arguments,
// and type 12 without windows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "engine/api/host_services.h"
#include "engine/exports/test_hook/test_hook.h"
#include "engine/tools/tidy_tool.h"
#include "tool_run.h"

namespace toolrun {
namespace {

constexpr int32_t resultToolFailed = 0x1;

class TidyTool : public ToolRun {
protected:
  void SetUp() override {
    ToolRun::SetUp();
    // The options as a host reads them at its start: the programs found on the path, the profiles file.
    ASSERT_EQ(api.readFromRegistry(configuration, 0), configuration);
  }
  std::u16string script(const std::string &body) {
    const std::string file = folder + "/tidy";
    testenv::writeFile(file, "#!/bin/sh\n" + body + "\n");
    ::chmod(file.c_str(), 0755);
    return u16::fromUtf8(file);
  }
};

TEST_F(TidyTool, TidiesThePage) {
  const int64_t result = runFile("<p>a<b>b</p>\n", 13);
  ASSERT_GE(result, 0);
  const std::string tidied = output();
  EXPECT_NE(tidied.find("<b>b</b>"), std::string::npos) << tidied;
  EXPECT_NE(tidied.find("<title>"), std::string::npos) << tidied;
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 0);
}

TEST_F(TidyTool, TheWindowOptionsOverrideTheProfile) {
  api.setString(configuration, 7015, script("cat >/dev/null\necho \"$*\"").c_str());
  ASSERT_GE(runFile("<p>x</p>\n", 13), 0);
  const std::string arguments = output();
  for (const char *option : {"--indent auto --indent-spaces 2", "--wrap 128", "--preserve-entities 1",
                             "--tidy-mark 0", "--drop-empty-paras 0", "--drop-empty-elements 0",
                             "--input-encoding utf8"})
    EXPECT_NE(arguments.find(option), std::string::npos) << option << " in " << arguments;
  EXPECT_EQ(arguments.find("--show-warnings"), std::string::npos) << arguments;
  EXPECT_EQ(arguments.rfind("-q ", 0), 0u) << arguments; // the profile's own arguments first
}

TEST_F(TidyTool, APageTidyCannotFixStaysAsItWas) {
  const std::string page = "<p>a</p><foo>x</foo>\n";
  const int64_t result = runFile(page, 13);
  ASSERT_GE(result, 0);
  EXPECT_EQ(output(), page);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 1);
  EXPECT_EQ(api.getFlag(result, 3000, resultToolFailed), 0);
}

TEST_F(TidyTool, AMissingTidyIsNamedWithItsPackageAndThePageStays) {
  api.setString(configuration, 7015, u""); // tidy not found on PATH
  const std::string page = "<p>a<b>b</p>\n";
  EXPECT_LT(runFile(page, 13), 0);
  EXPECT_EQ(output(), page);
  const std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: HTML Tidy Error");
  EXPECT_EQ(shown[0].content, u"Cannot run HTML Tidy because the path to HTML Tidy is not specified. The program "
                              u"\"tidy\" was not found in the folders of PATH. Install the Debian package tidy.");
}

TEST_F(TidyTool, TheWindowWithoutWindowsIsACancelledOne) {
  const std::string page = "<p>a<b>b</p>\n";
  const int64_t result = runFile(page, 12);
  ASSERT_GE(result, 0);
  EXPECT_EQ(output(), page);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 1);
}

// The window's view as a person answers it: what it showed, and OK or Cancel.
struct ShownWindow {
  bool accept = false;
  int calls = 0;
  bool hadOutput = false;
  std::string firstLine;
  std::u16string title;
  std::u16string saveTo; // the view saves the output there first (empty: not)
  int32_t saved = -9;
};
ShownWindow g_window;

bool showWindow(tools::TidyToolWindow &window, const void *) {
  ++g_window.calls;
  g_window.hadOutput = window.hasOutput();
  g_window.title = std::u16string(window.title().view());
  if (window.output.lines.inarray > 1) g_window.firstLine = u16::toUtf8(window.output.lines[1]->view());
  if (!g_window.saveTo.empty()) g_window.saved = window.saveAs(StrStore(g_window.saveTo.c_str()));
  return g_window.accept;
}

class TidyToolWindowView : public TidyTool {
protected:
  void SetUp() override {
    TidyTool::SetUp();
    hook(BRDTestDialogServices, nullptr, &services);
    ASSERT_NE(services, nullptr);
    services->showTidyToolWindow = showWindow;
    g_window = ShownWindow();
  }
  void TearDown() override {
    if (services) services->showTidyToolWindow = nullptr;
    TidyTool::TearDown();
  }
  DialogServices *services = nullptr;
};

TEST_F(TidyToolWindowView, OkTakesTheTidiedText) {
  g_window.accept = true;
  const int64_t result = runFile("<p>a<b>b</p>\n", 12);
  ASSERT_GE(result, 0);
  EXPECT_EQ(g_window.calls, 1);
  EXPECT_TRUE(g_window.hadOutput);
  const std::u16string ending = u"page.html - Pretty Print & Fix (HTML Tidy Tool)";
  ASSERT_GE(g_window.title.size(), ending.size());
  EXPECT_EQ(g_window.title.substr(g_window.title.size() - ending.size()), ending);
  EXPECT_NE(output().find("<b>b</b>"), std::string::npos) << output();
}

TEST_F(TidyToolWindowView, SaveAsWritesTheTidiedText) {
  const std::string saved = folder + "/saved.html";
  g_window.saveTo = u16::fromUtf8(saved);
  ASSERT_GE(runFile("<p>a<b>b</p>\n", 12), 0);
  EXPECT_EQ(g_window.saved, 0);
  EXPECT_NE(testenv::readFile(saved).find("<b>b</b>"), std::string::npos) << testenv::readFile(saved);
}

TEST_F(TidyToolWindowView, CancelLeavesThePage) {
  const std::string page = "<p>a<b>b</p>\n";
  const int64_t result = runFile(page, 12);
  ASSERT_GE(result, 0);
  EXPECT_EQ(g_window.calls, 1);
  EXPECT_EQ(output(), page);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 1);
}

TEST_F(TidyToolWindowView, WithoutOutputOkTakesNothing) {
  g_window.accept = true;
  const std::string page = "<p>a</p><foo>x</foo>\n";
  const int64_t result = runFile(page, 12);
  ASSERT_GE(result, 0);
  EXPECT_FALSE(g_window.hadOutput);
  EXPECT_EQ(g_window.firstLine, "HTML Tidy did not generate any output.");
  EXPECT_EQ(output(), page);
}

} // namespace
} // namespace toolrun
