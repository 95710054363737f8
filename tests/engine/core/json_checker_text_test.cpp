// The JSON checker over a located text (the form the markup checker and the header checker use): messages placed
// through the text's source locations, silent checks, the structured-data context flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/location.h"
#include "base/str_store_ex.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/core/json_checker.h"
#include "engine/core/results_test_support.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store_array.h"

namespace {

// A located text whose first unit stands at line 3, column 5.
StrStoreEx locatedText(const std::u16string &text) {
  // Only the first unit gets a location. The places of later units have to be worked out from it,
  // which is what the placement test relies on.
  StrStoreEx located;
  located.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  // The length spans the whole text, so this one location covers every unit.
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
  // The word starts with the flags the caller passed in and the checker adds its findings to it,
  // so the input flag is still set after the run.
  EXPECT_EQ(checker.resultFlags, JSONChecker::resultNoLinks | JSONChecker::resultError);
  ASSERT_EQ(run.messages->messages.size(), 1u);
  const MsgRecord &message = *run.messages->messages[0];
  EXPECT_EQ(message.location.line, 3);
  // The closing bracket after the comma has index 9 in the text, so it lies nine columns to the
  // right of the start column 5, at column 14.
  EXPECT_EQ(message.location.column, 5 + 9);
  EXPECT_EQ(message.location.length, 1);
  // The category is a pointer that may be null, so the test has to stop here before the next line
  // reads through it.
  ASSERT_NE(message.category, nullptr);
  EXPECT_EQ(message.category->view(), u"JSON");
}

// A located text is one piece and can hold a line feed in the middle of a string. The checker must
// end the string there and not read on to the quote after "cd".
TEST(JsonCheckerText, ALineBreakInsideAStringIsAnUnendedString) {
  coretest::EngineRun run;
  const StrStoreEx text = locatedText(u"[\"ab\ncd\"]");
  JSONChecker checker(*run.engine, &text, JSONChecker::modeJson, 0);
  checker.run();
  ASSERT_EQ(run.messages->messages.size(), 1u);
  EXPECT_NE(run.messages->messages[0]->text.view().find(u"not ended with a double quotation mark"),
            std::u16string_view::npos);
}

// With resultSilent the flag word is the only answer. An error sets resultError in it but adds
// nothing to the message list.
TEST(JsonCheckerText, ASilentCheckOnlySetsFlags) {
  coretest::EngineRun run;
  struct Case {
    const char16_t *text;
    int32_t flags;
  };
  // The context counts with http or https and with or without the final slash, but only under the
  // exact key "@context" and only for that host. An empty text sets no flag at all, not even the
  // error flag.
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
    // The caller's own resultSilent is still in the word and is masked out, so the table lists
    // just what the check found.
    EXPECT_EQ(checker.resultFlags & ~JSONChecker::resultSilent, c.flags);
  }
  // All cases share one run, so a single look at the end covers the messages of every case.
  EXPECT_EQ(run.messages->messages.size(), 0u);
}

TEST(JsonCheckerText, ACheckerWithoutInputRaises) {
  coretest::EngineRun run;
  // Construction with a null input is accepted and the exception comes from run. The cast picks
  // the constructor, since a bare nullptr would fit both the text and the file pointer.
  JSONChecker json(*run.engine, static_cast<const StrStoreEx *>(nullptr), JSONChecker::modeJson, 0);
  EXPECT_THROW(json.run(), Exception);
  JSONChecker lines(*run.engine, static_cast<FileStore *>(nullptr), JSONChecker::modeJsonLines, 0);
  EXPECT_THROW(lines.run(), Exception);
}

class JsonLinks : public testing::Test {
protected:
  void SetUp() override {
    // The engine must be initialized before the run is created. A failed assertion here ends
    // SetUp, and the test body is then not run.
    ASSERT_TRUE(engineLazyInit());
    run = std::make_unique<coretest::EngineRun>();
  }
  void TearDown() override { run.reset(); }

  // The texts of a link array of the engine ("-" for an empty slot).
  std::vector<std::u16string> array(const char16_t *name) {
    std::vector<std::u16string> out;
    // The links are read from array variables of the run's interpreter. A variable that is missing
    // or is no array gives an empty list, so callers cannot tell it from an array without
    // elements.
    VarStore *variable = run->engine->interpreter->variables.find(std::u16string_view(name));
    if (!variable || !variable->isArray()) return out;
    for (int64_t i = 0; i < variable->array->size; ++i) {
      VarStore *value = variable->array->at(i);
      // An empty slot still adds an entry, so positions stay comparable between the parallel
      // arrays.
      out.emplace_back(value ? std::u16string(value->toStrStore().view()) : u"-");
    }
    return out;
  }
  void check(const char16_t *json, int32_t flags) {
    // The checker is given the address of this text, so the text has to outlive the call to run.
    const StrStoreEx text = locatedText(json);
    JSONChecker checker(*run->engine, &text, JSONChecker::modeJson, flags);
    checker.run();
  }

  std::unique_ptr<coretest::EngineRun> run;
};

TEST_F(JsonLinks, WebAddressesOfLinkPropertiesAreRecorded) {
  // Unlike member names, the scheme is compared without regard to case: "HTTP:" in the nested
  // object is recorded, whereas the member "Url" is not. The mailto value and the plain "name" and
  // "description" members are passed over.
  check(u"{\"url\": \"https://example.com/a\", \"name\": \"http://example.com/n\", \"sameAs\": [\"http://x.org/\"], "
        u"\"item\": {\"url\": \"HTTP://example.com/b\", \"sameAs\": \"mailto:a@example.com\"}, "
        u"\"Url\": \"https://example.com/c\", \"homepage\": \"https://example.com/h\", "
        u"\"logo\": \"https://example.com/l.png\", \"description\": \"https://example.com/d\"}",
        0);
  using Texts = std::vector<std::u16string>;
  // Array elements have no member name; the lookup is by exact case; only http and https values of properties of
  // the URL type (url), whose values are links (logo) or that are known only as links (homepage) are links.
  EXPECT_EQ(array(u"links"), (Texts{u"https://example.com/a", u"HTTP://example.com/b", u"https://example.com/h",
                                    u"https://example.com/l.png"}));
  // The arrays run in parallel, with slot i of each describing the same link. Slot 2, for example,
  // holds the homepage address, its type text and its flags.
  EXPECT_EQ(array(u"linkstypes"), (Texts{u"JSON \"url\"", u"JSON \"url\"", u"JSON \"homepage\"", u"JSON \"logo\""}));
  EXPECT_EQ(array(u"links_flags"), (Texts{u"32", u"32", u"32", u"32"}));
}

TEST_F(JsonLinks, NoLinksAreRecordedWhenTheCallerAsksForNone) {
  // Without the flag this same member is recorded, as the test above shows, so the empty array is
  // due to resultNoLinks alone.
  check(u"{\"url\": \"https://example.com/a\"}", JSONChecker::resultNoLinks);
  EXPECT_TRUE(array(u"links").empty());
}

} // namespace
