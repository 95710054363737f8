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

// A symbol line NAME:=expression gives the symbol the text of quoted strings and of files joined by '+'; a file's
// lines are joined by CR LF, so that its text becomes as many output lines.
TEST_F(TemplateTool, ExpressionsJoinStringsAndFileContents) {
  testenv::writeFile(folder + "/t.tpl", "[$\"A\"][$\"B\"]\n");
  testenv::writeFile(folder + "/part.txt", "one\ntwo\n");
  const std::string head = "<!-- TEMPLATESTART\r\nTEMPLATE=t.tpl\r\n";
  const std::string tail = "-->\r\n<!-- TEMPLATEEND -->\r\n";
  const std::string symbols =
      "A:= \"x\" + 'y' \r\nB:=\"<\" + FileContents(\"" + folder + "/\" + 'part.txt') + \">\"\r\n";
  ASSERT_GE(runFile(head + symbols + tail, 4), 0);
  EXPECT_NE(output().find("-->\r\n[xy][<one\r\ntwo>]\r\n<!-- TEMPLATEEND -->"), std::string::npos) << output();
  EXPECT_TRUE(dialogs.take().empty());
}

// Anything else is an error of the expression, shown in its box before the symbol line's own: no rule-language
// function runs (nothing is read, written or started), a name that is no regular file is not read, and a
// FileContents without its parentheses is misplaced.
TEST_F(TemplateTool, AnExpressionOutsideTheTextLanguageShowsItsError) {
  testenv::writeFile(folder + "/t.tpl", "[$\"A\"]\n");
  testenv::writeFile(folder + "/secret", "secret");
  ASSERT_EQ(::mkfifo((folder + "/fifo").c_str(), 0600), 0);
  struct Case {
    std::string expression;
    std::u16string error; // a part of the error text in the expression box
  };
  const Case cases[] = {
      {"6 * 7", u"unknown function name \"6\""},
      {"Date()", u"unknown function name \"Date\""},
      {"readFile(\"" + folder + "/secret\")", u"unknown function name \"readFile\""},
      {"ShellExecute(\"touch\", \"" + folder + "/touched\")", u"unknown function name \"ShellExecute\""},
      {"sleep(100000)", u"unknown function name \"sleep\""},
      {"FileContents 'part.txt'", u"misplaced or missing opening parenthesis"},
      {"FileContents(\"" + folder + "/absent.txt\")",
       u"cannot open file \"" + u16::fromUtf8(folder) + u"/absent.txt\""},
      {"FileContents(\"" + folder + "/fifo\")", u"cannot open file \"" + u16::fromUtf8(folder) + u"/fifo\""},
      {"\"a\" \"b\"", u"unrecognized text at end of line"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expression);
    const int64_t result = runFile(
        "<!-- TEMPLATESTART\r\nTEMPLATE=t.tpl\r\nA:=" + c.expression + "\r\n-->\r\n<!-- TEMPLATEEND -->\r\n", 4);
    ASSERT_GE(result, 0);
    EXPECT_EQ(api.getFlag(result, 3000, 1), 1); // the tool failed
    const std::vector<apitest::ShownDialog> shown = dialogs.take();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, u"Brindle: Template Tool Function Error");
    EXPECT_EQ(shown[0].content.rfind(u"An error occurred processing the template tool function in the line \"A:=" +
                                         u16::fromUtf8(c.expression) + u"\". Error ",
                                     0),
              0u)
        << u16::toUtf8(shown[0].content);
    EXPECT_NE(shown[0].content.find(c.error), std::u16string::npos) << u16::toUtf8(shown[0].content);
    EXPECT_EQ(shown[1].title, u"Brindle: Error in Symbol List");
    EXPECT_EQ(output().find("[secret]"), std::string::npos);
  }
  EXPECT_FALSE(exists(folder + "/touched"));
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
