// The HTML Tidy tool through the library: type 13 with the real tidy and with a stand-in that tells its arguments,
// and type 12 without windows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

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

TEST_F(TidyTool, TheWindowWithoutWindowsIsACancelledOne) {
  const std::string page = "<p>a<b>b</p>\n";
  const int64_t result = runFile(page, 12);
  ASSERT_GE(result, 0);
  EXPECT_EQ(output(), page);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 1);
}

} // namespace
} // namespace toolrun
