// The JSON checker over a located text (the form the markup checker and the header checker use): messages placed
// through the text's source locations, silent checks, the structured-data context flag.
#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "base/location.h"
#include "base/str_store_ex.h"
#include "engine/core/json_checker.h"
#include "engine/core/results_test_support.h"

namespace {

// A located text whose first unit stands at line 3, column 5.
StrStoreEx locatedText(const std::u16string &text) {
  StrStoreEx located;
  located.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  Location start;
  start.line = 3;
  start.column = 5;
  start.length = static_cast<int64_t>(text.size());
  located.setLocationAt(0, start);
  return located;
}

TEST(JsonCheckerText, MessagesArePlacedThroughTheTextsLocations) {
  coretest::EngineRun run;
  const StrStoreEx text = locatedText(u"{\"a\": [1,]}");
  JSONChecker checker(*run.engine, &text, JSONChecker::modeJson, JSONChecker::resultNoLinks);
  checker.run();
  EXPECT_EQ(checker.resultFlags, JSONChecker::resultNoLinks | JSONChecker::resultError);
  ASSERT_EQ(run.messages->messages.size(), 1u);
  const MsgRecord &message = *run.messages->messages[0];
  EXPECT_EQ(message.location.line, 3);
  EXPECT_EQ(message.location.column, 5 + 9);
  EXPECT_EQ(message.location.length, 1);
  ASSERT_NE(message.category, nullptr);
  EXPECT_EQ(message.category->view(), u"JSON");
}

TEST(JsonCheckerText, ALineBreakInsideAStringIsAnUnendedString) {
  coretest::EngineRun run;
  const StrStoreEx text = locatedText(u"[\"ab\ncd\"]");
  JSONChecker checker(*run.engine, &text, JSONChecker::modeJson, 0);
  checker.run();
  ASSERT_EQ(run.messages->messages.size(), 1u);
  EXPECT_NE(run.messages->messages[0]->text.view().find(u"not ended with a double quotation mark"),
            std::u16string_view::npos);
}

TEST(JsonCheckerText, ASilentCheckOnlySetsFlags) {
  coretest::EngineRun run;
  struct Case {
    const char16_t *text;
    int32_t flags;
  };
  const Case cases[] = {
      {u"{\"@context\": \"https://schema.org\", \"@type\": \"Thing\"}", JSONChecker::resultSchemaContext},
      {u"{\"@context\": \"http://schema.org/\"}", JSONChecker::resultSchemaContext},
      {u"{\"context\": \"https://schema.org\"}", 0},
      {u"{\"@context\": \"https://example.com\"}", 0},
      {u"[1,]", JSONChecker::resultError},
      {u"", 0},
  };
  for (const Case &c : cases) {
    const StrStoreEx text = locatedText(c.text);
    JSONChecker checker(*run.engine, &text, JSONChecker::modeJson, JSONChecker::resultSilent);
    checker.run();
    EXPECT_EQ(checker.resultFlags & ~JSONChecker::resultSilent, c.flags);
  }
  EXPECT_EQ(run.messages->messages.size(), 0u);
}

TEST(JsonCheckerText, ACheckerWithoutInputRaises) {
  coretest::EngineRun run;
  JSONChecker json(*run.engine, static_cast<const StrStoreEx *>(nullptr), JSONChecker::modeJson, 0);
  EXPECT_THROW(json.run(), Exception);
  JSONChecker lines(*run.engine, static_cast<FileStore *>(nullptr), JSONChecker::modeJsonLines, 0);
  EXPECT_THROW(lines.run(), Exception);
}

} // namespace
