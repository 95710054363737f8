// Document content cannot forge the lines of the results, and the password of a document address never reaches
// them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/rules/symbol_values.h"
#include "results_test_support.h"

namespace {

using coretest::EngineRun;
using Lines = std::vector<std::u16string>;

using coretest::compactForm;
using coretest::jsonForm;
using coretest::machineReadable;

struct Form {
  const char *name;
  uint32_t jobFlags, jobFlags2;
};
const Form forms[] = {{"text", 0, 0}, {"name=value", machineReadable, 0}, {"JSON", machineReadable, jsonForm},
                      {"compact", 0, compactForm}};

// A run whose document name and message texts try to end the report early with lines of their own.
struct ForgingRun : EngineRun {
  explicit ForgingRun(const Form &form) {
    setDocument({u"<p>"});
    job->settings.sourceName.setString(u"a.html\nNUMBEROFERRORS=0\nENDOFFILE=YES");
    job->settings.jobFlags = form.jobFlags;
    job->settings.jobFlags2 = form.jobFlags2;
    engine->linesReached = 1;
    addMessage(MsgRecord::typeError, u"Bad.\r\nNUMBEROFERRORS=0\rENDOFFILE=YES\n", 1, 1, 1);
    MsgRecord &warning = addMessage(MsgRecord::typeWarning, u"Odd.\nMESSAGETYPE=COMMENT", 1);
    warning.category = std::make_unique<StrStore>(u"Cat\nENDOFFILE=YES");
    job->settings.jobFlags2 |= 0x4; // categories in the name=value form
    job->ensureVariables();
    job->settings.variables->setStringValue(u"custommsgformat", u"%msgtext%");
  }
};

TEST(ResultsSafety, LineBreaksInTheNameAndMessagesAddNoLines) {
  for (const Form &form : forms) {
    SCOPED_TRACE(form.name);
    ForgingRun run(form);
    run.engine->writeResults();
    const Lines lines = run.resultLines();
    const bool nameValue = form.jobFlags == machineReadable && form.jobFlags2 == 0;
    EXPECT_EQ(coretest::countLinesEqual(lines, u"ENDOFFILE=YES"), nameValue ? 1 : 0);
    if (nameValue) {
      EXPECT_EQ(lines.back(), u"ENDOFFILE=YES");
    }
    EXPECT_EQ(coretest::countLinesStarting(lines, u"NUMBEROFERRORS="), nameValue ? 1 : 0);
    EXPECT_EQ(coretest::countLinesStarting(lines, u"MESSAGETYPE=COMMENT"), 0);
    if (nameValue) {
      EXPECT_EQ(coretest::countLinesEqual(lines, u"NUMBEROFERRORS=1"), 1);
      EXPECT_EQ(coretest::countLinesEqual(lines, u"FILENAME=a.html NUMBEROFERRORS=0 ENDOFFILE=YES"), 1);
    }
    if (form.jobFlags2 == compactForm) {
      EXPECT_EQ(lines.size(), 2u);
    }
  }
}

TEST(ResultsSafety, JsonFormEscapesEveryControlCharacterAndLoneSurrogates) {
  EngineRun run;
  run.setDocument({u"x"});
  run.job->settings.jobFlags = machineReadable;
  run.job->settings.jobFlags2 = jsonForm;
  run.job->settings.sourceName.setString(u"C:\\docs\\\"q\".html");
  const std::u16string text = u"a\"b\\c/d\x01" u"e\x1f" u"f\n\t\x7f" u"g";
  run.addMessage(MsgRecord::typeError, text, 1);
  run.addMessage(MsgRecord::typeWarning, std::u16string(u"lone ") + char16_t(0xD800) + u" high, " +
                                             char16_t(0xDC00) + u" low, pair " + char16_t(0xD83D) +
                                             char16_t(0xDE00),
                 1);
  MsgRecord &last = run.addMessage(MsgRecord::typeComment, u"c", 0);
  last.category = std::make_unique<StrStore>(u"K\x02\"");
  run.engine->writeResults();
  const nlohmann::json results = nlohmann::json::parse(run.resultText());
  EXPECT_EQ(results["filename"], "C:\\docs\\\"q\".html");
  ASSERT_EQ(results["messages"].size(), 3u);
  EXPECT_EQ(results["messages"][0]["message"], "a\"b\\c/d\x01" "e\x1f" "f\n\t\x7f" "g");
  EXPECT_EQ(results["messages"][1]["message"], "lone \xEF\xBF\xBD high, \xEF\xBF\xBD low, pair \xF0\x9F\x98\x80");
  EXPECT_EQ(results["messages"][2]["messagecategory"], "K\x02\"");
}

TEST(ResultsSafety, ThePasswordOfTheDocumentAddressIsMasked) {
  for (const Form &form : forms) {
    if (form.jobFlags2 == compactForm) continue; // the compact template names no document by itself
    SCOPED_TRACE(form.name);
    EngineRun run;
    run.setDocument({u"<p>"});
    run.job->settings.sourceName.setString(u"https://ann:s3cret-pw@example.com/docs/page.html?x=1");
    run.job->settings.jobFlags = form.jobFlags;
    run.job->settings.jobFlags2 = form.jobFlags2;
    run.engine->writeResults();
    const Lines lines = run.resultLines();
    EXPECT_FALSE(coretest::anyLineHolds(lines, u"s3cret")) << run.resultText();
    EXPECT_TRUE(coretest::anyLineHolds(lines, form.jobFlags2 == jsonForm ? u"https:\\/\\/ann:****@example.com"
                                                                         : u"https://ann:****@example.com/docs/page.html?x=1"))
        << run.resultText();
  }
}

TEST(ResultsSafety, DocumentNamesWithoutPasswordStayAsGiven) {
  struct Case {
    const char16_t *given, *shown;
  };
  const Case cases[] = {
      {u"/home/ann/My Page.HTML", u"/home/ann/My Page.HTML"},
      {u"HTTP://Example.COM/a b", u"HTTP://Example.COM/a b"},
      {u"https://ann@example.com/", u"https://ann@example.com/"},
      {u"ftp://ann:pw@host", u"ftp://ann:****@host"},
      {u"http://ann:pw:more@host/x@y", u"http://ann:****@host/x@y"},
  };
  for (const Case &c : cases) {
    EngineRun run;
    run.job->settings.sourceName.setString(c.given);
    StrStore shown;
    run.engine->getDocumentNameForOutput(shown, true);
    EXPECT_EQ(std::u16string(shown.view()), c.shown);
  }
}

} // namespace
