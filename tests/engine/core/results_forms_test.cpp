// The four forms of a run's results (compact, text, name=value, JSON) for one small document.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/rules/symbol_values.h"
#include "platform/text.h"
#include "results_test_support.h"
#include "support/test_env.h"

namespace {

using coretest::EngineRun;
using Lines = std::vector<std::u16string>;

using coretest::compactForm;
using coretest::jsonForm;
using coretest::machineReadable;
using coretest::noMessages;

// A run over a three-line document (25 characters with one unit per line break) with one error in line 2, one
// warning in line 3 and one comment without a line.
struct SmallRun : EngineRun {
  SmallRun() {
    setDocument({u"<p>one</p>", u"\t<b>two", u"three"});
    job->settings.sourceName.setString(u"/nowhere/page.html");
    engine->linesReached = 3;
    result->runTime = 0.25;
    addMessage(MsgRecord::typeError, u"The tag \"b\" is not closed.", 2, 2, 3).msgid = 2027030100;
    addMessage(MsgRecord::typeWarning, u"Text at the end.", 3, 1, 5);
    addMessage(MsgRecord::typeComment, u"A note about the document.", 0);
  }
};

nlohmann::json parseResults(const EngineRun &run) { return nlohmann::json::parse(run.resultText()); }

TEST(ResultsForms, NameValueFormListsHeaderStatisticsAndEndsWithEndOfFile) {
  SmallRun run;
  run.job->settings.jobFlags = machineReadable;
  run.engine->documentKind = ValEngine::kindJson; // no tag statistics
  run.engine->writeResults();
  const Lines lines = run.resultLines();
  const Lines head(lines.begin(), lines.begin() + 19);
  const Lines expected = {u"ZAZUVERIV=Brindle Professional on Linux",
                          u"VERSION=2026",
                          u"FILENAME=/nowhere/page.html",
                          u"BYTESIZE=25",
                          u"CHARSIZE=25",
                          u"LINESCHECKED=3",
                          u"PERCENTLINESCHECKED=100.0",
                          u"LINESINFILE=3",
                          u"LINESIGNORED=0",
                          u"NUMBEROFZAZUVERIVCOMMENTS=1",
                          u"NUMBEROFMESSAGES=0",
                          u"NUMBEROFERRORS=1",
                          u"NUMBEROFWARNINGS=1",
                          u"MAXMESSAGECHARS=26",
                          u"MESSAGETYPE=ERROR"};
  EXPECT_EQ(Lines(head.begin(), head.begin() + 15), expected);
  EXPECT_EQ(lines.back(), u"ENDOFFILE=YES");
  EXPECT_EQ(coretest::countLinesEqual(lines, u"ENDOFFILE=YES"), 1);
  // Messages with a line come first, in list order; the comment without a line after them.
  const int64_t error = std::find(lines.begin(), lines.end(), u"MESSAGETYPE=ERROR") - lines.begin();
  const int64_t warning = std::find(lines.begin(), lines.end(), u"MESSAGETYPE=WARNING") - lines.begin();
  const int64_t comment = std::find(lines.begin(), lines.end(), u"MESSAGETYPE=COMMENT") - lines.begin();
  EXPECT_LT(error, warning);
  EXPECT_LT(warning, comment);
  EXPECT_LT(comment, static_cast<int64_t>(lines.size()) - 1);
  EXPECT_EQ(run.messages->cursor, 3);
}

TEST(ResultsForms, NameValueFormOfAStyleSheetHasNoTagStatisticsAndAMarkupDocumentHas) {
  for (int32_t kind : {ValEngine::kindStyleSheet, ValEngine::kindMarkup}) {
    SmallRun run;
    run.job->settings.jobFlags = machineReadable;
    run.engine->documentKind = kind;
    run.engine->writeResults();
    const Lines lines = run.resultLines();
    EXPECT_EQ(coretest::countLinesStarting(lines, u"LINESIGNORED="), 1);
    EXPECT_EQ(coretest::countLinesStarting(lines, u"NUMBEROFHTMLCOMMENTS="), kind == ValEngine::kindMarkup ? 1 : 0);
    EXPECT_EQ(coretest::countLinesStarting(lines, u"NUMBEROFCLOSINGTAGS="), kind == ValEngine::kindMarkup ? 1 : 0);
  }
}

TEST(ResultsForms, TextFormHasHeaderStatisticsMessagesAndSeparators) {
  SmallRun run;
  run.engine->writeResults();
  const Lines lines = run.resultLines();
  const std::u16string separator(50, u'-');
  const Lines head(lines.begin(), lines.begin() + 8);
  const Lines expected = {u"",
                          separator,
                          u"",
                          u"Brindle Professional v26.0200 on Linux",
                          u"Checking \"/nowhere/page.html\" (25 characters).",
                          u"Checked on Monday, March 1, 2027 at 2:05:09 PM.",
                          u"",
                          u"     Number of lines checked: 3 in 0.25 seconds"};
  EXPECT_EQ(head, expected);
  EXPECT_EQ(coretest::countLinesEqual(lines, u" Number of lines in document: 3 (100.0% of lines checked)"), 1);
  EXPECT_EQ(coretest::countLinesEqual(lines, u"     Number of lines ignored: 0"), 1);
  EXPECT_EQ(coretest::countLinesEqual(lines, u"Number of validator comments: 1"), 1);
  EXPECT_EQ(coretest::countLinesEqual(lines, u"          Number of messages: 0"), 1);
  EXPECT_EQ(coretest::countLinesEqual(lines, u"            Number of errors: 1 (first in line 2)"), 1);
  EXPECT_EQ(coretest::countLinesEqual(lines, u"          Number of warnings: 1 (first in line 3)"), 1);
  EXPECT_FALSE(coretest::anyLineHolds(lines, u"No errors or warnings"));
  EXPECT_TRUE(coretest::anyLineHolds(lines, u"The tag \"b\" is not closed."));
  EXPECT_EQ(lines.back(), separator);
  EXPECT_EQ(coretest::countLinesEqual(lines, u"ENDOFFILE=YES"), 0);
}

TEST(ResultsForms, TextFormGivesTheDateOfAnExistingDocumentFile) {
  SmallRun run;
  const std::string path = testenv::freshDir("results-file-date") + "/page.html";
  testenv::writeFile(path, "<p>one</p>\n");
  run.job->settings.sourceName.setString(u16::fromUtf8(path).c_str());
  run.engine->writeResults();
  const Lines lines = run.resultLines();
  ASSERT_EQ(coretest::countLinesStarting(lines, u"File date is "), 1);
  const auto fileDate = std::find_if(lines.begin(), lines.end(), [](const std::u16string &line) {
    return line.starts_with(u"File date is ");
  });
  EXPECT_TRUE(fileDate->find(u" at ") != std::u16string::npos);
  EXPECT_EQ(*(fileDate + 1), u"Checked on Monday, March 1, 2027 at 2:05:09 PM.");
}

TEST(ResultsForms, TextFormWithSourceInterleavesNumberedLinesWithTabsAsSpaces) {
  SmallRun run;
  run.settings->validator.outputFlags |= 0x1; // include the document source
  run.engine->writeResults();
  const Lines lines = run.resultLines();
  const auto at = [&](std::u16string_view text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
  const int64_t line1 = at(u"   1: <p>one</p>"), line2 = at(u"   2:  <b>two"), line3 = at(u"   3: three");
  const int64_t error = at(u"The tag \"b\" is not closed.");
  ASSERT_LT(line3, static_cast<int64_t>(lines.size()));
  EXPECT_LT(line1, line2);
  EXPECT_LT(line2, error);
  EXPECT_LT(error, line3);
}

// Under each message of a long line the text form shows a window of the line around the message, with its marker
// pointing into the window; a short line is shown whole. (The whole line under every message made the report grow as
// the messages times the line.)
TEST(ResultsForms, TextFormWithSourceShowsAWindowOfALongLineUnderEachMessage) {
  EngineRun run;
  std::u16string longLine(3000, u'a');
  longLine.replace(1999, 3, u"<b>");
  longLine[1950] = u'\t';
  run.setDocument({u"<p>one</p>", longLine});
  run.engine->linesReached = 2;
  run.addMessage(MsgRecord::typeError, u"In the short line.", 1, 4, 1);
  run.addMessage(MsgRecord::typeError, u"Near the start.", 2, 5, 1);
  run.addMessage(MsgRecord::typeError, u"In the middle.", 2, 2000, 3);
  run.addMessage(MsgRecord::typeError, u"At the end.", 2, 3000, 1);
  run.settings->validator.outputFlags |= 0x1; // include the document source
  run.engine->writeResults();
  const Lines lines = run.resultLines();
  std::u16string middle = longLine.substr(1919, 2082 - 1919);
  middle[1950 - 1919] = u' ';
  const struct {
    std::u16string source, marker;
  } cases[] = {
      {u"   2: " + longLine.substr(0, 85) + u"...", std::u16string(10, u'-') + u"|"},
      {u"   2: ..." + middle + u"...", std::u16string(89, u'-') + u"|||"},
      {u"   2: ..." + longLine.substr(2919), std::u16string(89, u'-') + u"|"},
      {u"   1: <p>one</p>", std::u16string(9, u'-') + u"|"},
  };
  for (const auto &c : cases) {
    const auto source = std::find(lines.begin(), lines.end(), c.source);
    ASSERT_NE(source, lines.end()) << u16::toUtf8(c.source.substr(0, 20));
    ASSERT_LT(source + 1, lines.end());
    EXPECT_EQ(*(source + 1), c.marker);
  }
  EXPECT_EQ(coretest::countLinesEqual(lines, u"   2: " + longLine), 0);
}

TEST(ResultsForms, TextFormOfAnEmptyListSaysSoAndADocumentWithoutLinesShowsNoPercentage) {
  EngineRun run;
  run.setDocument({});
  run.engine->writeResults();
  const Lines lines = run.resultLines();
  EXPECT_EQ(coretest::countLinesEqual(lines, u"[BRD] No errors or warnings were detected!"), 1);
  EXPECT_EQ(coretest::countLinesEqual(lines, u" Number of lines in document: 0"), 1);
}

TEST(ResultsForms, JsonFormParsesWithEveryMessageField) {
  SmallRun run;
  run.job->settings.jobFlags = machineReadable;
  run.job->settings.jobFlags2 = jsonForm;
  run.engine->documentKind = ValEngine::kindJson;
  run.engine->writeResults();
  const Lines lines = run.resultLines();
  EXPECT_EQ(lines.front(), u"{");
  EXPECT_EQ(lines.back(), u"}");
  const nlohmann::json results = parseResults(run);
  EXPECT_EQ(results["zazuveriv"], "Brindle Professional on Linux");
  EXPECT_EQ(results["filename"], "/nowhere/page.html");
  EXPECT_EQ(results["bytesize"], 25);
  EXPECT_EQ(results["percentlineschecked"], 100.0);
  EXPECT_EQ(results["numberoferrors"], 1);
  EXPECT_EQ(results["maxmessagechars"], 26);
  ASSERT_EQ(results["messages"].size(), 3u);
  const nlohmann::json &error = results["messages"][0];
  EXPECT_EQ(error["messagetype"], "ERROR");
  EXPECT_EQ(error["messagenumber"], 100);
  EXPECT_EQ(error["messageid"], 2027030100);
  EXPECT_EQ(error["linenumber"], 2);
  EXPECT_EQ(error["charlocation"], 2);
  EXPECT_EQ(error["charlocationlength"], 3);
  EXPECT_EQ(error["message"], "The tag \"b\" is not closed.");
  const nlohmann::json &comment = results["messages"][2];
  EXPECT_EQ(comment["messagetype"], "COMMENT");
  EXPECT_FALSE(comment.contains("linenumber"));
  EXPECT_FALSE(comment.contains("messageid"));
}

// The JSON form writes each message's text on one line, escaped: the two-character escapes of JSON, the other
// control characters as \u00XX, a surrogate pair as it is and a lone surrogate as U+FFFD, without the leading
// bracketed numbers, a long text whole. The file name is on one line in both machine-readable forms (a space for
// each of its line breaks), escaped in the JSON form.
TEST(ResultsForms, JsonFormWritesEachTextEscapedOnOneLine) {
  const std::u16string longText(100000, u'x');
  std::u16string surrogates = u"pair ";
  surrogates += {char16_t{0xD83D}, char16_t{0xDE00}, u' ', char16_t{0xD83D}, u' ', char16_t{0xDE00}};
  const struct {
    std::u16string text;
    std::u16string value; // as the line writes it
  } cases[] = {
      {u"plain text", u"plain text"},
      {u"a \"q\" \\ / b", u"a \\\"q\\\" \\\\ \\/ b"},
      {u"\b\f\n\r\t\x01\x1f end", u"\\b\\f\\n\\r\\t\\u0001\\u001f end"},
      {surrogates, u"pair \xD83D\xDE00 \uFFFD \uFFFD"},
      {u"[12] [34] numbered", u"numbered"},
      {longText, longText},
  };
  for (const bool json : {true, false}) {
    SCOPED_TRACE(json ? "JSON" : "name=value");
    EngineRun run;
    run.setDocument({u"{}"});
    run.job->settings.sourceName.setString(u"/nowhere/a\r\nb\nc.json");
    run.job->settings.jobFlags = machineReadable;
    run.job->settings.jobFlags2 = json ? jsonForm : 0;
    for (const auto &c : cases) run.addMessage(MsgRecord::typeError, c.text, 1, 1);
    run.engine->writeResults();
    const Lines lines = run.resultLines();
    if (!json) {
      EXPECT_EQ(coretest::countLinesEqual(lines, u"FILENAME=/nowhere/a b c.json"), 1);
      continue;
    }
    EXPECT_EQ(coretest::countLinesEqual(lines, u"\"filename\":\"\\/nowhere\\/a b c.json\","), 1);
    Lines written;
    for (const std::u16string &line : lines)
      if (line.starts_with(u"\"message\":")) written.push_back(line);
    ASSERT_EQ(written.size(), std::size(cases));
    for (size_t i = 0; i < written.size(); ++i) EXPECT_EQ(written[i], u"\"message\":\"" + cases[i].value + u"\"");
    const nlohmann::json results = parseResults(run);
    ASSERT_EQ(results["messages"].size(), std::size(cases));
    EXPECT_EQ(results["messages"][0]["message"], "plain text");
    EXPECT_EQ(results["messages"][1]["message"], "a \"q\" \\ / b");
    EXPECT_EQ(results["messages"][5]["message"], std::string(longText.size(), 'x'));
  }
}

TEST(ResultsForms, JsonFormOfAnEmptyListHasAnEmptyArray) {
  EngineRun run;
  run.setDocument({u"{}"});
  run.job->settings.jobFlags = machineReadable;
  run.job->settings.jobFlags2 = jsonForm;
  run.engine->writeResults();
  const Lines lines = run.resultLines();
  const auto open = std::find(lines.begin(), lines.end(), u"\"messages\":[");
  ASSERT_NE(open, lines.end());
  EXPECT_EQ(*(open + 1), u"]");
  const nlohmann::json results = parseResults(run);
  EXPECT_TRUE(results["messages"].is_array());
  EXPECT_TRUE(results["messages"].empty());
  EXPECT_EQ(results["maxmessagechars"], 0);
}

TEST(ResultsForms, JsonFormWithoutMessagesEndsWithTheLongestTextLength) {
  SmallRun run;
  run.job->settings.jobFlags = machineReadable;
  run.job->settings.jobFlags2 = jsonForm | noMessages;
  run.engine->writeResults();
  const Lines lines = run.resultLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], u"\"maxmessagechars\":26");
  const nlohmann::json results = parseResults(run);
  EXPECT_FALSE(results.contains("messages"));
}

TEST(ResultsForms, CompactFormWritesOneLinePerMessageAndNothingElse) {
  SmallRun run;
  run.job->settings.jobFlags2 = compactForm;
  run.job->ensureVariables();
  run.job->settings.variables->setStringValue(u"custommsgformat", u"* %msgtext%");
  run.engine->writeResults();
  const Lines lines = run.resultLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], u"* The tag \"b\" is not closed.");
  EXPECT_EQ(lines[2], u"* A note about the document.");
}

TEST(ResultsForms, ResultsAreWrittenOncePerRun) {
  SmallRun run;
  run.job->settings.jobFlags = machineReadable;
  run.engine->writeResults();
  const size_t count = run.resultLines().size();
  run.engine->writeResults();
  EXPECT_EQ(run.resultLines().size(), count);
}

TEST(ResultsForms, NothingIsWrittenWithoutAValidSettingsHandle) {
  SmallRun run;
  const int64_t handle = run.engine->settingsHandle;
  run.engine->settingsHandle = -1;
  run.engine->writeResults();
  EXPECT_TRUE(run.resultLines().empty());
  run.engine->settingsHandle = handle;
}

} // namespace
