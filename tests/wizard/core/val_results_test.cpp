// What a validated target keeps of its result: the source excerpts of its messages, and its report section as runs
// through the engine library that ./run loads (with the compiled default configuration) write it.
#include "base/file_store.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/job_on_targets.h"
#include "wizard/core/val_results.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using wizardtest::JobOnTargets;

std::string narrow(const StrStore &text) { return u16::toUtf8(text.view()); }

TEST(MessageSourceExcerpt, CutsAndHighlightsTheLine) {
  struct Case {
    const char16_t *line;
    int64_t character, length, spread;
    const char *html; // between the paragraph's tags
  };
  // Positions count from 1. In the third case character 11 is "a", so a spread of 3 keeps
  // characters 8 to 10 ("789") and 12 to 14 ("bcd"), with "..." at each cut end. A spread of 0
  // cuts nothing: the second case keeps its whole line, less the outer spaces. A length past the
  // end stops there, so 10 characters from the "c" of "abc" highlight just "c".
  const Case cases[] = {
      {u"abcdef", 1, 1, 150, "<span class=\"docsourcehighlight htmlsourcehighlight\">a</span>bcdef"},
      {u"  <b>x</b>  ", 3, 3, 0, "<span class=\"docsourcehighlight htmlsourcehighlight\">&lt;b&gt;</span>x&lt;/b&gt;"},
      {u"0123456789abcdefghij", 11, 1, 3,
       "...789<span class=\"docsourcehighlight htmlsourcehighlight\">a</span>bcd..."},
      {u"abc", 3, 10, 0, "ab<span class=\"docsourcehighlight htmlsourcehighlight\">c</span>"},
      {u"abc", 9, 1, 2, "...bc"},               // no character of the line: its end
      {u"a \"q\"", 0, 1, 0, "a &quot;q&quot;"}, // no character at all
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.line));
    const SourceExcerpt excerpt = messageSourceExcerpt(c.line, c.character, c.length, c.spread);
    EXPECT_EQ(narrow(excerpt.html), std::string("<p class=\"docsource htmlsource\">") + c.html + "<br>&nbsp;</p>");
  }
  // The XML form cuts at the same places but opens with a newline, marks the characters with a
  // plain element and has no paragraph around it.
  EXPECT_EQ(narrow(messageSourceExcerpt(u"0123456789abcdefghij", 11, 1, 3).xml),
            "\n<docsource>...789<highlight>a</highlight>bcd...</docsource>");
}

// Each test writes a page, runs it through a real job and reads back what the job's target and
// output sink hold. The page directory is made anew before each test.
class ValResultsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a test never goes on without a
    // bound engine.
    ASSERT_TRUE(wizardtest::loadedEngine().bound);
    dir_ = testenv::freshDir("val-results");
  }
  std::string file(const std::string &name, const std::string &content) {
    testenv::writeFile(dir_ + "/" + name, content);
    return dir_ + "/" + name;
  }
  // Runs a page as the file target of run; the job's own copy of the target (the one that holds the report section;
  // the counts go back to the list's target).
  std::pair<const BatchWizTargetClass *, int64_t> runPage(JobOnTargets &run, const std::string &name,
                                                          const std::string &body) {
    const std::string path = file(name, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                                        "<title>A page</title>\n</head>\n<body>\n" +
                                            body + "\n</body>\n</html>\n");
    run.add(path, inserthow::file);
    run.run();
    const BatchWizTargetClass *listed = run.target(path);
    // The pointer returned is an entry of the job's own list, so the caller has to keep run alive
    // while using it. The count is -2 if the listed target isn't found, which can't pass for a
    // real count.
    for (size_t i = 0; i < run.job.temporaryList.size(); ++i)
      if (run.job.temporaryList.at(i)->target.view() == u16::fromUtf8(path))
        return {run.job.temporaryList.at(i), listed ? listed->errors : -2};
    return {nullptr, -2};
  }
  static std::string text(const std::unique_ptr<FileStore> &part) {
    StrStore all;
    if (part) part->getAllText(all, 0);
    return narrow(all);
  }
  std::string dir_;
};

TEST_F(ValResultsTest, ATargetWithMessagesGetsItsTableAndMessageList) {
  JobOnTargets run;
  // htmlAndXml is needed because both report parts are read below, and appendMessageIds puts in
  // the "[MSGID:" text looked for there.
  run.options.flags2 |= bwflags2::htmlAndXml | bwflags2::appendMessageIds;
  const auto [target, errors] = runPage(run, "bad.html", "<p>Unclosed <i>italic</p>\n<p align=\"center\">Aligned</p>");
  ASSERT_NE(target, nullptr);
  ASSERT_GT(errors, 0);
  EXPECT_EQ(target->resultHandle, -1);
  EXPECT_EQ(target->jobHandle, -1);
  const std::string html = text(target->htmlReportLines);
  // The section's header, then the table.
  EXPECT_EQ(html.rfind("  <h3 class=\"target\"><a class=\"target\" id=\"" + narrow(target->id) + "\" href=\"file://", 0), 0u)
      << html;
  // One string spans the end of the heading and the start of the table, so anything written
  // between them fails the test.
  EXPECT_NE(html.find("</a></h3>\n  <table class=\"validatormsgs\">\n   <thead>\n    <tr><th scope=\"col\" "
                      "class=\"locationcell\">Line:Char</th>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("    <tr class=\"error\"><td class=\"locationcell\">"), std::string::npos) << html;
  EXPECT_NE(html.find("<span class=\"msgtype errormsgtype\">"), std::string::npos) << html;
  EXPECT_NE(html.find("Error</span>"), std::string::npos) << html; // the engine's name of the type
  EXPECT_NE(html.find(" [MSGID:"), std::string::npos) << html;
  EXPECT_NE(html.find("<p class=\"docsource htmlsource\">"), std::string::npos) << html;
  EXPECT_EQ(html.substr(html.size() - std::string("   </tbody>\n  </table>").size()), "   </tbody>\n  </table>")
      << html;
  const std::string xml = text(target->xmlReportLines);
  EXPECT_EQ(xml.rfind("\n<report name=\"Target Report\" id=\"" + narrow(target->id) + "\" target=\"", 0), 0u) << xml;
  EXPECT_NE(xml.find("\">\n<messagelist><message linenum=\""), std::string::npos) << xml;
  EXPECT_NE(xml.find(" type=\"error\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<docsource>"), std::string::npos) << xml;
  // The part ends at the message list: the report element opened at its start is not closed in it.
  EXPECT_EQ(xml.substr(xml.size() - std::string("</message>\n</messagelist>").size()), "</message>\n</messagelist>")
      << xml;
}

TEST_F(ValResultsTest, ACleanTargetGetsNoSectionWhenOnlyProblemsAreReported) {
  JobOnTargets run;
  run.options.flags |= bwflags::verbosityMaximum | bwflags::reportOnlyWithProblems;
  const auto [target, errors] = runPage(run, "clean.html", "<p>Fine.</p>");
  EXPECT_TRUE(
      run.sink.has(u"0 errors, 0 warnings. Not generating validation report because there are no errors or warnings."))
      << run.sink.dump();
  EXPECT_EQ(errors, 0);
  ASSERT_NE(target, nullptr);
  // The pointer itself is checked, since text() would turn both a null part and an empty one into
  // an empty string.
  EXPECT_EQ(target->htmlReportLines, nullptr);
}

TEST_F(ValResultsTest, TheRunsUserFunctionsComeAtTheirSteps) {
  // Declared before run and so destroyed after it, because the job keeps this object's address.
  wizardtest::ScriptedHooks hooks;
  for (const char16_t *name :
       {u"onBeforeMainStart", u"onTargetProcessed", u"onFinishedMainProcessing", u"onProcessingComplete"})
    hooks.functions[name] = [](HookVariables &) {};
  JobOnTargets run;
  run.job.hooks = &hooks;
  run.job.functionsLoaded = true;
  runPage(run, "hooked.html", "<p>Fine.</p>");
  // Comparing the whole list checks order and number: with one target each function is called
  // once, and an extra call would fail too.
  EXPECT_EQ(hooks.calls, (std::vector<std::u16string>{u"onBeforeMainStart", u"onTargetProcessed",
                                                      u"onFinishedMainProcessing", u"onProcessingComplete"}));
}

TEST_F(ValResultsTest, ALinkCheckingRunEndsWithTheLinkCacheCounts) {
  // The second pass leaves the options at their defaults, so it also relies on link checking being
  // off in them.
  for (const bool checking : {true, false}) {
    SCOPED_TRACE(checking);
    JobOnTargets run;
    if (checking) run.options.flags |= bwflags::linkChecking;
    runPage(run, checking ? "linked.html" : "unlinked.html", "<p><a href=\"other.html\">other</a></p>");
    bool counted = false;
    // Only the start of the line is compared, as the number after it may vary.
    for (const std::u16string &line : run.sink.texts())
      counted = counted || line.rfind(u"Number of links in link cache: ", 0) == 0;
    EXPECT_EQ(counted, checking) << run.sink.dump();
  }
}

} // namespace
