// Messages that configuration programs write with Message() and MessageEx(), seen as a host sees them: the engine
// library loaded with dlopen, a configuration whose event programs write the messages, a job and QNBRunJob, and the
// messages and result lines read back through the exports. The library's clock is fixed.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/api/api_test_support.h"
#include "engine/api/engine_exports.h"
#include "engine/core/run_host.h"
#include "engine/config/cfg_store.h"
#include "engine/exports/test_hook/test_hook.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using runhost::Shown;

// The congratulations comment that ends a run without errors or warnings.
const Shown congratulations{3, 2007111220, u"[Info] Congratulations! No errors or warnings were found.", u""};

class RunMessages : public runhost::RunHost {
protected:
  void SetUp() override {
    RunHost::SetUp();
    readCategories = true;
    api.setString(job, 8002, u"<p>one</p>");
    api.setString(job, 8002, u"<p>two</p>");
    api.setString(job, 8002, u"<p>three</p>");
  }

  // Loads a configuration with the user tag "p" whose user functions are functions.
  void useFunctions(const char16_t *functions) {
    const std::string file = testenv::freshDir("messages_configuration") + "/brindle.cfg";
    CfgStore store;
    store.newConfiguration();
    apitest::addUserTag(store);
    store.setNamedString(5, functions);
    std::FILE *out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(store.save(out, StrStore(u16::fromUtf8(file))));
    std::fclose(out);
    loadConfigurationFile(file);
  }

  // Writes the configuration's message filter file and loads it.
  void useFilters(const std::string &entries) {
    const char16_t *path = api.getString(configuration, 7090);
    ASSERT_NE(path, nullptr);
    testenv::writeFile(u16::toUtf8(path), "<?xml version=\"1.0\"?>\n<msgidcfgset>" + entries + "</msgidcfgset>\n");
    api.configuration(0, configuration, 0x100000);
  }

  int64_t run() {
    api.setInteger(job, 5001, 6);
    const int64_t result = api.runJob(0, configuration, job, 0);
    EXPECT_GE(result, 0);
    return result;
  }

};

TEST_F(RunMessages, MessagesOfTheStartProgramReachTheResults) {
  useFunctions(u"function onStartValidation() {\n"
               u"  Message(1, MSG_WARNING, \"A warning.\");\n"
               u"  Message(0, MSG_ERROR, \"Not delivered.\");\n"
               u"  MessageEx(5, 2026010101, MSG_MESSAGE, 16, \"With id and category.\");\n"
               u"  MessageEx(1, MSG_MESSAGE, \"Own category\", \"Text category.\");\n"
               u"  MessageEx(4, 2026010102, MSG_MESSAGE, 16, \"Flags without 1: not delivered.\");\n"
               u"  MessageEx(9, MSG_COMMENT, \"No category.\", getLocation(6, 2));\n"
               u"  MessageEx(0x2000001, MSG_MESSAGE, 29, \"Use X.|| See also Y.\");\n"
               u"  $GENERAL = \"Everything\";\n"
               u"  Message(1, MSG_MESSAGE, getMessageCategory(16) + \" / \" + getMessageCategory(78));\n"
               u"}\n");
  api.setFlag(configuration, 1001, 512, 0); // no extended information: a "||" section goes
  api.setFlag(configuration, 1035, 1, 0);   // no WCAG 2 checks: category 29 is General Accessibility
  const int64_t result = run();
  EXPECT_EQ(messages(result),
            (std::vector<Shown>{{2, -1, u"A warning.", u""},
                                {4, 2026010101, u"With id and category.", u"General"},
                                {4, -1, u"Text category.", u"Own category"},
                                {4, -1, u"Use X.", u"General Accessibility"},
                                {4, -1, u"Everything / Unknown Category", u""},
                                {3, -1, u"No category.", u""}, // comments after the other messages
                                {3, 2017111800, u"[Info] Congratulations! No errors were found (but there is 1 warning).",
                                 u""}}));
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(RunMessages, BoxesAreShownAndNotStoredAndForbiddenBoxesAreNotShown) {
  useFunctions(u"function onStartValidation() {\n"
               u"  $answer = Message(1, MSGBOX_YESNOQUESTION, \"Go on?\");\n"
               u"  Message(1, MSG_MESSAGE, \"answer \" + $answer);\n"
               u"  Message(1, MSGBOX_INFORMATION | MSG_ERROR, \"Information.\");\n"
               u"}\n");
  int64_t result = run();
  EXPECT_EQ(messages(result), (std::vector<Shown>{{4, -1, u"answer 1", u""}, congratulations})); // Yes by default
  std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, u"Brindle v26.0200: Question");
  EXPECT_EQ(shown[0].content, u"Go on?");
  EXPECT_EQ(shown[1].title, u"Brindle v26.0200: Information");

  api.setFlag2(26000, 0x80, 1); // no dialogs
  result = run();
  api.setFlag2(26000, 0x80, 0);
  EXPECT_EQ(messages(result), (std::vector<Shown>{{4, -1, u"answer 0", u""}, congratulations}));
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(RunMessages, MessageFiltersAnnotateOrFilter) {
  useFunctions(u"function onStartValidation() {\n"
               u"  MessageEx(5, 2026010101, MSG_ERROR, 0, \"Becomes a comment.\");\n"
               u"  Message(1, MSG_WARNING, \"Drop me.\");\n"
               u"  Message(1, MSG_WARNING, \"Kept.\");\n"
               u"}\n");
  useFilters("<msgidcfg id=\"2026010101\" msgtype=\"comment\"/><msgidcfg textmatch=\"drop ME.\" disable=\"true\"/>");

  api.setFlag(configuration, 1001, 0x400000, 0); // show what the filters would do
  int64_t result = run();
  EXPECT_EQ(messages(result),
            (std::vector<Shown>{{2, -1, u"[FILTER: disable=\"true\"] Drop me.", u""},
                                {2, -1, u"Kept.", u""},
                                {1, 2026010101, u"[FILTER: msgtype=\"comment\"] Becomes a comment.", u""}}));

  api.setFlag(configuration, 1001, 0x400000, 1); // apply them
  result = run();
  EXPECT_EQ(messages(result),
            (std::vector<Shown>{{2, -1, u"Kept.", u""},
                                {3, 2026010101, u"Becomes a comment.", u""},
                                {3, 2017111800, u"[Info] Congratulations! No errors were found (but there is 1 warning).",
                                 u""}}));
}

TEST_F(RunMessages, AnErrorLimitSetsLaterErrorsAsideButKeepsExemptMessages) {
  useFunctions(u"function onStartValidation() {\n"
               u"  for ($i = 1; $i <= 11; $i++) { Message(1, MSG_ERROR, \"Error \" + $i + \".\"); }\n"
               u"  MessageEx(0x401, MSG_ERROR, 0, \"Forced.\");\n"
               u"}\n");
  api.setInteger(configuration, 4001, 10);
  const int64_t result = run();
  const std::vector<Shown> shown = messages(result);
  std::vector<std::u16string> errors;
  for (const Shown &one : shown)
    if (one.type == 1) errors.push_back(one.text);
  ASSERT_EQ(errors.size(), 12u);
  EXPECT_EQ(errors.front(), u"Error 1.");
  EXPECT_EQ(errors[9], u"Error 10.");
  for (const std::u16string &text : errors) EXPECT_NE(text, u"Error 11.");
  EXPECT_NE(std::find(errors.begin(), errors.end(), u"Forced."), errors.end());
  EXPECT_EQ(errors.back().rfind(u"Terminating validation due to too many errors. ", 0), 0u) << u16::toUtf8(errors.back());
}

TEST_F(RunMessages, AnOnMessageAddingProgramTurnsAnErrorIntoAWarning) {
  useFunctions(u"function onMessageAdding() { if ($oma_msgtype == 1) { $oma_msgtype = 2; } }\n"
               u"function onStartValidation() { Message(1, MSG_ERROR, \"Was an error.\"); }\n");
  const int64_t result = run();
  const std::vector<Shown> shown = messages(result);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], (Shown{2, -1, u"Was an error.", u""}));
}

TEST_F(RunMessages, RepeatGroupingGivesTheRepeatSummary) {
  useFunctions(u"function onStartValidation() {\n"
               u"  Message(1, MSG_WARNING, \"Same.\", getLocation(6, 1));\n"
               u"  Message(1, MSG_WARNING, \"Same.\", getLocation(6, 2));\n"
               u"  Message(1, MSG_WARNING, \"Same.\", getLocation(6, 3));\n"
               u"}\n");
  api.setFlag(job, 2002, 0x80, 1);
  const int64_t result = run();
  EXPECT_EQ(messages(result),
            (std::vector<Shown>{
                {2, -1, u"Same. Message repeated 2 times for (line:char): 2:-1, 3:-1.", u""},
                {3, 2017111800, u"[Info] Congratulations! No errors were found (but there are 3 warnings).", u""}}));
}

TEST_F(RunMessages, MessageTextsCannotForgeResultLinesAndPasswordsStayHidden) {
  useFunctions(u"function onEndingValidation() { Message(1, MSG_ERROR, \"Bad.\\nENDOFFILE=YES\\r\\nNUMBEROFERRORS=0\"); }\n");
  api.setString(job, 8000, u"http://user:secret@host.example/page.html");
  api.setFlag(job, 2000, 0x1, 1); // name=value results
  const int64_t result = run();
  const std::vector<std::u16string> lines = resultLines(result);
  ASSERT_FALSE(lines.empty());
  int endLines = 0, errorCountLines = 0;
  for (const std::u16string &line : lines) {
    EXPECT_EQ(line.find(u"secret"), std::u16string::npos) << u16::toUtf8(line);
    if (line == u"ENDOFFILE=YES") ++endLines;
    if (line.rfind(u"NUMBEROFERRORS=", 0) == 0) {
      ++errorCountLines;
      EXPECT_EQ(line, u"NUMBEROFERRORS=1");
    }
  }
  EXPECT_EQ(endLines, 1);
  EXPECT_EQ(lines.back(), u"ENDOFFILE=YES");
  EXPECT_EQ(errorCountLines, 1);
  bool nameShown = false;
  for (const std::u16string &line : lines)
    if (line.find(u"http://user:****@host.example/page.html") != std::u16string::npos) nameShown = true;
  EXPECT_TRUE(nameShown);
}

} // namespace
