// The template tool through the library: regions refreshed from their template files, the symbols, the dates on
// the fixed clock, and the failures with their boxes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "platform/clock.h"
#include "tool_run.h"

namespace toolrun {
namespace {

sysclock::LocalTime inDecember() {
  sysclock::LocalTime moment;
  moment.year = 2026;
  moment.month = 12;
  moment.day = 5;
  moment.dayOfWeek = 6;
  moment.hour = 14;
  moment.minute = 7;
  moment.second = 9;
  return moment;
}

class TemplateTool : public ToolRun {
protected:
  void SetUp() override {
    ToolRun::SetUp();
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&inDecember), nullptr);
  }
  void TearDown() override {
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
    ::unsetenv("LC_TIME");
    ToolRun::TearDown();
  }
  std::vector<std::u16string> titles() {
    std::vector<std::u16string> all;
    for (const apitest::ShownDialog &shown : dialogs.take()) all.push_back(shown.title);
    return all;
  }
};

TEST_F(TemplateTool, RegionsAreFilledFromTheTemplateInTheDocumentsFolder) {
  testenv::writeFile(folder + "/t.tpl", "<p>$\"TITLE\" costs $$5, $x stays</p>\n<i>$\"OTHER\"$\"MISSING\"</i>\n");
  const std::string document = "top\r\n<!-- TEMPLATESTART one\r\nTEMPLATE=t.tpl\r\nTITLE=First\r\nOTHER= spaced\r\n"
                               "-->\r\nold content\r\n<!-- TEMPLATEEND -->\r\nmiddle\r\n"
                               "<!-- TEMPLATESTART two\r\nTITLE=Second\r\n-->\r\n<!-- TEMPLATEEND -->\r\nend\r\n";
  const std::string expected = "top\r\n<!-- TEMPLATESTART one\r\nTEMPLATE=t.tpl\r\nTITLE=First\r\nOTHER= spaced\r\n"
                               "-->\r\n<p>First costs $5, $x stays</p>\r\n<i> spaced</i>\r\n<!-- TEMPLATEEND -->\r\n"
                               "middle\r\n<!-- TEMPLATESTART two\r\nTITLE=Second\r\n-->\r\n"
                               "<p>Second costs $5, $x stays</p>\r\n<i> spaced</i>\r\n<!-- TEMPLATEEND -->\r\nend\r\n";
  int64_t result = runFile(document, 4);
  ASSERT_GE(result, 0);
  EXPECT_EQ(output(), expected);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 0);
  EXPECT_TRUE(dialogs.take().empty());
  // A second run changes nothing.
  result = runPath(4);
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 1);
  EXPECT_EQ(output(), expected);
}

TEST_F(TemplateTool, SymbolNamesIgnoreCaseWithTheToolsOption) {
  testenv::writeFile(folder + "/t.tpl", "[$\"NAME\"][$\"name\"]\n");
  const std::string document = "<!-- TEMPLATESTART\r\nTEMPLATE=t.tpl\r\nname=v\r\n-->\r\n<!-- TEMPLATEEND -->\r\n";
  ASSERT_GE(runFile(document, 4), 0);
  EXPECT_NE(output().find("\r\n[][v]\r\n"), std::string::npos) << output();
  api.setFlag(configuration, 1005, 0x10000, 1);
  ASSERT_GE(runFile(document, 4), 0);
  EXPECT_NE(output().find("\r\n[v][v]\r\n"), std::string::npos) << output();
}

TEST_F(TemplateTool, DatesFollowTheirPicturesAndTheLocale) {
  testenv::writeFile(folder + "/t.tpl", "$\"CURRENTDATE\"|$\"CURRENTDATE2\"|$\"CURRENTTIME\"|$\"CURRENTYEAR\"\n");
  const std::string head = "<!-- TEMPLATESTART\r\nTEMPLATE=t.tpl\r\n";
  const std::string tail = "-->\r\n<!-- TEMPLATEEND -->\r\n";
  ASSERT_GE(runFile(head + tail, 4), 0);
  EXPECT_NE(output().find("\r\nSat, Dec 05 2026|Sat, Dec 05 2026|02:07:09 PM|2026\r\n"), std::string::npos) << output();
  ::setenv("LC_TIME", "fr_FR.UTF-8", 1);
  // The output keeps the document's encoding: UTF-8 as declared.
  ASSERT_GE(runFile("<meta charset=\"utf-8\">\r\n" + head + "DATEFORMAT=d MMMM\r\nTIMEFORMAT=HH'h'mm\r\n" + tail, 4), 0);
  EXPECT_NE(output().find("\r\n5 d\xC3\xA9" "cembre|5 d&#233;cembre|14h07|2026\r\n"), std::string::npos) << output();
}

TEST_F(TemplateTool, ExpressionsRunWithoutDestructiveFunctionsAndWithinATimeBound) {
  testenv::writeFile(folder + "/t.tpl", "[$\"A\"][$\"B\"]\n");
  testenv::writeFile(folder + "/secret", "secret");
  const std::string document = "<!-- TEMPLATESTART\r\nTEMPLATE=t.tpl\r\nA:=\"x\" + \"y\"\r\nB:=readFile(\"" +
                               folder + "/secret\")\r\n-->\r\n<!-- TEMPLATEEND -->\r\n";
  const int64_t result = runFile(document, 4);
  ASSERT_GE(result, 0);
  EXPECT_EQ(output().find("secret]"), std::string::npos) << output();
  // An expression of the language gives its value as text.
  runFile("<!-- TEMPLATESTART\r\nTEMPLATE=t.tpl\r\nA:=\"x\" + \"y\"\r\nB:=6 * 7\r\n-->\r\n<!-- TEMPLATEEND -->\r\n", 4);
  EXPECT_NE(output().find("\r\n[xy][42]\r\n"), std::string::npos) << output();
  const std::string shell = "<!-- TEMPLATESTART\r\nTEMPLATE=t.tpl\r\nA:=ShellExecute(\"touch\", \"" + folder +
                            "/touched\")\r\n-->\r\n<!-- TEMPLATEEND -->\r\n";
  runFile(shell, 4);
  EXPECT_FALSE(exists(folder + "/touched"));
  dialogs.take();
  // sleep() ends at the bound, as an error of the expression.
  runFile("<!-- TEMPLATESTART\r\nTEMPLATE=t.tpl\r\nA:=sleep(100000)\r\n-->\r\n<!-- TEMPLATEEND -->\r\n", 4);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Template Tool Function Error",
                                                  u"Brindle: Error in Symbol List"}));
}

TEST_F(TemplateTool, FailuresShowTheirBoxes) {
  testenv::writeFile(folder + "/t.tpl", "x\n");
  const std::string start = "<!-- TEMPLATESTART\r\n";
  const std::string end = "-->\r\n<!-- TEMPLATEEND -->\r\n";
  const int64_t result = runFile(start + "TEMPLATE=t.tpl\r\nNAME =x\r\n" + end, 4);
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getFlag(result, 3000, 1), 1); // the tool failed
  const std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Error in Symbol List");
  EXPECT_EQ(shown[0].content,
            u"Cannot get a valid symbol and value from line number 3 in \"" + u16::fromUtf8(path) + u"\".");

  runFile(start + "A=1\r\n" + end, 4);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: TEMPLATE Symbol Not Defined"}));
  runFile(start + "TEMPLATE=t.tpl\r\n", 4);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Cannot Find End of Symbol List"}));
  runFile(start + "TEMPLATE=t.tpl\r\n-->\r\n", 4);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Cannot Find <!-- TEMPLATEEND -->"}));
  testenv::writeFile(folder + "/bad.tpl", "$\"OPEN\n");
  runFile(start + "TEMPLATE=bad.tpl\r\n" + end, 4);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Format Error"}));
  // A FIFO is no template file: refused at once instead of waiting for a writer.
  ASSERT_EQ(::mkfifo((folder + "/fifo").c_str(), 0600), 0);
  runFile(start + "TEMPLATE=fifo\r\n" + end, 4);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Cannot Open Template File"}));
  // The job's quiet flag keeps the tool's own boxes back.
  api.setFlag(job, 2000, 0x10000, 1);
  runFile(start + "A=1\r\n" + end, 4);
  EXPECT_TRUE(dialogs.take().empty());
}

} // namespace
} // namespace toolrun
