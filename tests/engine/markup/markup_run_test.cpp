// The markup checker seen as a host sees it: an HTML document run as job type 6 through the engine library loaded
// with dlopen; the scanner's lexical messages and the dispatch's own messages arrive in the results with their line
// and column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/api/api_test_support.h"
#include "engine/core/run_host.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// One message as the host reads it: type, number text (its leading words), line and column.
struct Placed {
  int64_t type;
  int64_t line;
  int64_t column;
  std::u16string begins; // the text begins with this
};

class MarkupRun : public runhost::RunHost {
protected:
  void SetUp() override {
    RunHost::SetUp();
    const std::string file = testenv::freshDir("markup_configuration") + "/brindle.cfg";
    apitest::writeConfigurationFile(file, true);
    loadConfigurationFile(file);
    dialogs.take();
  }

  int64_t run(const std::vector<std::u16string> &lines) {
    for (const std::u16string &line : lines) api.setString(job, 8002, line.c_str());
    api.setInteger(job, 5001, 6);
    const int64_t result = api.runJob(0, configuration, job, 0);
    EXPECT_GE(result, 0);
    return result;
  }

  // The messages of a result with their places.
  std::vector<Placed> placed(int64_t result) {
    std::vector<Placed> out;
    const int64_t count = api.getIntegerEZ(result, 6003);
    for (int64_t i = 1; i <= count; ++i) {
      const char16_t *text = api.getString2(result, 12001, i);
      out.push_back({api.getInteger2EZ(result, 15000, i), api.getInteger2EZ(result, 15001, i),
                     api.getInteger2EZ(result, 15002, i), text ? text : u"(null)"});
    }
    return out;
  }

  // Whether a message of that type whose text begins with begins stands at line and column.
  static bool has(const std::vector<Placed> &messages, const Placed &wanted) {
    for (const Placed &m : messages)
      if (m.type == wanted.type && m.line == wanted.line && m.column == wanted.column &&
          m.begins.compare(0, wanted.begins.size(), wanted.begins) == 0)
        return true;
    return false;
  }
};

std::string describe(const std::vector<Placed> &messages) {
  std::string out;
  for (const Placed &m : messages)
    out += std::to_string(m.type) + " " + std::to_string(m.line) + ":" + std::to_string(m.column) + " " +
           u16::toUtf8(m.begins) + "\n";
  return out;
}

struct LexicalCase {
  const char *name;
  std::vector<std::u16string> lines;
  Placed wanted;
};

TEST_F(MarkupRun, LexicalMessagesOfTheScannerArriveWithTheirPlace) {
  const std::vector<LexicalCase> cases = {
      {"quotation mark in text", {u"<p>one", u"two \"quoted\" text</p>"},
       {1, 2, 5, u"A quotation mark was found where the entity reference"}},
      {"stray '>'", {u"<p>a > b</p>"}, {4, 1, 6, u"Found an unescaped '>' character."}},
      {"'<' inside a tag", {u"<p class=x <b>bold</b></p>"}, {1, 1, 12, u"Found a '<' character while looking for"}},
      {"three quotation marks", {u"<p title=\"\"\"x\">t</p>"}, {1, 1, 10, u"Three or more consecutive quote characters"}},
      {"end inside a tag", {u"<p>text</p>", u"<p class=\"x\""}, {1, 2, 13, u"Reached the end of the document before the ending"}},
      {"empty tag", {u"<p>a < > b</p>"}, {1, 1, 6, u"An empty < > block was found"}},
      {"space after '<'", {u"<p>a < b>c</p>"}, {1, 1, 7, u"Space characters were found after the character '<'."}},
  };
  for (const LexicalCase &c : cases) {
    SCOPED_TRACE(c.name);
    api.setFlag(configuration, 1002, 0x1, 0); // double quotation marks in text are reported
    const std::vector<Placed> messages = placed(run(c.lines));
    EXPECT_TRUE(has(messages, c.wanted)) << describe(messages);
    api.freeHandle(job, 0);
    job = api.getNewHandle(2);
    ASSERT_GE(job, 0);
  }
}

// The default configuration knows the elements, so only lexical problems could give an error here.
TEST_F(MarkupRun, AWellFormedDocumentGivesNoLexicalMessage) {
  loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
  const std::vector<Placed> messages =
      placed(run({u"<!DOCTYPE html>", u"<html><head><title>t</title></head>", u"<body><p class=\"a\">x &amp; y</p>",
                  u"</body></html>"}));
  for (const Placed &m : messages) EXPECT_NE(m.type, 1) << describe(messages);
}

// With the default configuration, the content of script and style elements (ignored to their end tag) is not read
// as markup: a '<' or '>' inside them gives no message, while the same characters in text do. (The script's content
// gets the advice to keep scripts in files of their own.)
TEST_F(MarkupRun, ScriptAndStyleContentIsNotReadAsMarkup) {
  loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
  const std::vector<Placed> messages = placed(
      run({u"<!DOCTYPE html>", u"<html lang=\"en\"><head><title>t</title>",
           u"<script>if (a < b && c > d) { x = \"<p>\"; }</script>", u"<style>p > a { color: red; background: white }</style></head>",
           u"<body><p>5 > 3 <a href=\"b.html\">the b page</a></p></body></html>"}));
  for (const Placed &m : messages)
    EXPECT_TRUE((m.line != 3 && m.line != 4) || m.begins.starts_with(u"If possible, avoid directly embedding script"))
        << describe(messages);
  EXPECT_TRUE(has(messages, {4, 5, 12, u"Found an unescaped '>' character."})) << describe(messages);
}

TEST_F(MarkupRun, TextAfterTheHtmlEndTagIsReportedUnlessTheRunStopsThere) {
  // A text token begins with the space that stands for the line break before it.
  std::vector<Placed> messages = placed(run({u"<html><body><p>x</p></body></html>", u"late text"}));
  EXPECT_TRUE(has(messages, {1, 1, 35, u"Found text after the </html> end tag."})) << describe(messages);

  api.freeHandle(job, 0);
  job = api.getNewHandle(2);
  api.setFlag(configuration, 1021, 0x8, 1); // stop after "</html>"
  messages = placed(run({u"<html><body><p>x</p></body></html>", u"late \"text\" >"}));
  for (const Placed &m : messages) {
    EXPECT_NE(m.line, 2) << describe(messages);
    EXPECT_NE(m.begins.rfind(u"Found text after", 0), 0u) << describe(messages);
  }
}

// The settings that every text asks for are read once per run: a change between two runs of one engine holds from
// the next run on.
TEST_F(MarkupRun, TheNormalizationCheckOfTextsFollowsTheSettingOfEachRun) {
  const std::vector<std::u16string> page = {u"<html><body><p>cafe\u0301 au lait</p></body></html>"};
  const std::u16string_view notNfc = u"This text is not in Unicode Normalization Form C";
  bool first = true;
  for (const bool on : {true, false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    if (!first) {
      api.freeHandle(job, 0);
      job = api.getNewHandle(2);
    }
    first = false;
    api.setFlag(configuration, 1021, 0x80, on ? 1 : 0);
    const std::vector<Placed> messages = placed(run(page));
    const bool reported = std::any_of(messages.begin(), messages.end(),
                                      [&](const Placed &m) { return m.begins.rfind(notNfc, 0) == 0; });
    EXPECT_EQ(reported, on) << describe(messages);
  }
}

TEST_F(MarkupRun, StrayGreaterThanIsShownFiveTimesWithTheLimitNote) {
  const std::vector<Placed> messages = placed(run({u"<p>1 > 2 > 3 > 4 > 5 > 6 > 7</p>"}));
  int shown = 0;
  for (const Placed &m : messages)
    if (m.begins.rfind(u"Found an unescaped '>' character.", 0) == 0) {
      ++shown;
      EXPECT_NE(m.begins.find(u"This message is displayed up to 5 times."), std::u16string::npos);
    }
  EXPECT_EQ(shown, 5) << describe(messages);
}

TEST_F(MarkupRun, CommentCharactersAreWarnedWithTheirNoteWhenAskedFor) {
  api.setFlag(configuration, 1001, 0x10, 1);
  const std::vector<Placed> messages = placed(run({u"<p>x</p><!-- a > b -->"}));
  EXPECT_TRUE(has(messages, {2, 1, 16, u"Found the character '>' in a '<!--' comment."})) << describe(messages);
  EXPECT_TRUE(has(messages, {3, -1, -1, u"[Tip] To not generate warning messages about '<' and '>'"}))
      << describe(messages);
}

TEST_F(MarkupRun, EveryLineOfThePageCountsAsChecked) {
  api.setFlag(job, 2000, 0x1, 1); // name=value results
  const int64_t result = run({u"<p>one</p>", u"<p>two", u"three</p>", u"", u"<p>five</p>"});
  const std::vector<std::u16string> lines = resultLines(result);
  for (const char16_t *wanted : {u"LINESCHECKED=5", u"PERCENTLINESCHECKED=100.0", u"LINESINFILE=5"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::u16string(wanted)), lines.end()) << u16::toUtf8(wanted);
}

TEST_F(MarkupRun, TextBeforeTheBodyImpliesItInAnHtml5Document) {
  const std::vector<Placed> messages = placed(run({u"<!DOCTYPE html>", u"<html>Some text"}));
  EXPECT_TRUE(has(messages, {4, 2, 7, u"Assuming an omitted <body> start tag before this text."}))
      << describe(messages);
}

} // namespace
