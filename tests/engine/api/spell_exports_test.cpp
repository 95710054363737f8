// The spell-check exports over the built-in spell checker (the system's American English dictionary) and over a
// host's callbacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "api_test_support.h"
#include "engine_exports.h"
#include "library_host.h"
#include "support/test_env.h"

using apitest::EngineExports;

namespace {

class SpellExports : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(api.check3W, nullptr);
    api.setPointer(30000, nullptr);
    api.setPointer(30002, nullptr);
    api.setPointer(30003, nullptr);
    dialogs.take();
  }
  void TearDown() override {
    api.setPointer(30000, nullptr);
    api.setPointer(30002, nullptr);
    api.setPointer(30003, nullptr);
  }
  EngineExports api;
  apitest::LibraryDialogs dialogs;
};

TEST_F(SpellExports, ChecksWordsAgainstTheDictionary) {
  struct Case {
    const char16_t *word;
    int32_t expected;
  };
  for (Case c : {Case{u"house", 1}, Case{u"hosue", 0}, Case{u"hou&#115;e", 1}, Case{u"don&apos;t", 1}, Case{u"xqzvbnw.html", 1},
                 Case{u"xqzvbnw", 0}}) {
    SCOPED_TRACE(apitest::utf8(c.word));
    EXPECT_EQ(api.check2W(32000, c.word, 0) != 0, c.expected == 1);
  }
  EXPECT_EQ(api.check2W(32000, u"hou&#115;e", 1), 0); // a retry is not retried again
  // 8-bit texts are in the ANSI code page, UTF-8. The word added is new on every run of the test (added words
  // persist).
  static char run = 'a';
  const std::string narrow = std::string("tarnwick") + run + "\xC3\xA9";
  const std::u16string wide = std::u16string(u"tarnwick") + static_cast<char16_t>(run++) + u"\u00e9";
  EXPECT_EQ(api.check2(32000, narrow.c_str(), 0), 0);
  EXPECT_EQ(api.check2W(32002, wide.c_str(), 0), 0);
  EXPECT_EQ(api.check2(32000, narrow.c_str(), 0), 1);
  EXPECT_EQ(api.check2W(30001, u"house", 0), 1);
}

TEST_F(SpellExports, SuggestsForTheLastUnknownWord) {
  EXPECT_EQ(api.check2W(32000, u"recieve", 0), 0);
  int64_t count = api.spellCheckW(31005);
  ASSERT_GT(count, 0);
  bool found = false;
  for (int32_t i = 0; i < count; ++i) {
    const char16_t *s = api.check3W(46000, i);
    ASSERT_NE(s, nullptr);
    if (std::u16string(s) == u"receive") found = true;
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(api.check3W(46000, static_cast<int32_t>(count)), nullptr);
  EXPECT_EQ(api.check3W(46001, 0), nullptr);
  auto shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].content, apitest::dllErrorContent(u"QNBSpellCheck3W",
                                                       u"bad value identifier parameter passed to function"));
}

TEST_F(SpellExports, UserWordsAreAddedAndRemoved) {
  EXPECT_EQ(api.check2W(32000, u"brindlewort", 0), 0);
  EXPECT_EQ(api.check2W(32004, u"brindlewort", 0), 0);
  EXPECT_EQ(api.check2W(32002, u"brindlewort", 0), 0);
  EXPECT_EQ(api.check2W(32000, u"brindlewort", 0), 1);
  EXPECT_EQ(api.check2W(32004, u"brindlewort", 0), 1);
  EXPECT_GE(api.check2W(32003, u"brindlewort", 0), 0);
  EXPECT_EQ(api.check2W(32004, u"brindlewort", 0), 0);
  EXPECT_EQ(api.check2W(32000, u"brindlewort", 0), 0);
  EXPECT_EQ(api.check2W(32003, u"brindlewort", 0), -1);
}

TEST_F(SpellExports, WalksThroughATextWordByWord) {
  ASSERT_EQ(api.check2W(32001, u"The hosue is  well-bilt and_so on fnord", 2), 1);
  std::vector<std::u16string> words;
  for (int i = 0; i < 10; ++i) {
    auto word = reinterpret_cast<const char16_t *>(api.spellCheckW(31001));
    ASSERT_NE(word, nullptr);
    if (!*word) break;
    words.emplace_back(word);
  }
  EXPECT_EQ(words, (std::vector<std::u16string>{u"hosue", u"bilt", u"fnord"}));
  // The counts: non-letters passed for the last word, joiners ('-', '_') of the word before it.
  ASSERT_EQ(api.check2W(32001, u"well-bilt and fnord", 2), 1);
  auto word = reinterpret_cast<const char16_t *>(api.spellCheckW(31001));
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(std::u16string(word), u"bilt");
  EXPECT_EQ(api.spellCheckW(31002), 1);
  word = reinterpret_cast<const char16_t *>(api.spellCheckW(31001));
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(std::u16string(word), u"fnord");
  EXPECT_EQ(api.spellCheckW(31002), 0);
  EXPECT_EQ(api.spellCheckW(31003), 1);
  EXPECT_EQ(api.spellCheckW(99999), -2);
}

// The counters of the walk: non-letters passed for the word just given (31002) and the joiners ('-', '_') counted
// before it since the last white space (31003); without the counting hook both stay 0.
TEST_F(SpellExports, TheWalksCountersWithAndWithoutTheHook) {
  struct Word {
    const char16_t *word;
    int64_t nonLetters;
    int64_t joinersBefore;
  };
  struct Case {
    const char16_t *text;
    int32_t flags;
    std::vector<Word> words;
  };
  const std::vector<Case> cases = {
      {u"well-bilt and fnord", 0, {{u"bilt", 0, 0}, {u"fnord", 0, 0}}},
      {u"-fnord hosue", 2, {{u"fnord", 1, 0}, {u"hosue", 0, 1}}},
      {u"fnord_-bilt  hosue", 2, {{u"fnord", 0, 0}, {u"bilt", 2, 0}, {u"hosue", 0, 2}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(apitest::utf8(c.text));
    ASSERT_EQ(api.check2W(32001, c.text, c.flags), 1);
    for (const Word &w : c.words) {
      SCOPED_TRACE(apitest::utf8(w.word));
      auto word = reinterpret_cast<const char16_t *>(api.spellCheckW(31001));
      ASSERT_NE(word, nullptr);
      EXPECT_EQ(std::u16string(word), w.word);
      EXPECT_EQ(api.spellCheckW(31002), w.nonLetters);
      EXPECT_EQ(api.spellCheckW(31003), w.joinersBefore);
    }
  }
}

// The host's callbacks take every request.
int64_t g_wideCalls = 0;
int64_t wideCallback(const char16_t *, int32_t operation, uint32_t) {
  ++g_wideCalls;
  return operation == 1 ? 0 : 42;
}
int64_t ansiCallback(const char *text, int32_t operation) {
  if (operation == 0x20) return reinterpret_cast<int64_t>("w\xC3\xB6rd");
  return text && std::strcmp(text, "good") == 0 ? 1 : 0;
}

TEST_F(SpellExports, HostCallbacksTakeTheRequests) {
  ASSERT_EQ(api.setPointer(30000, reinterpret_cast<void *>(&ansiCallback)), 0);
  EXPECT_EQ(api.check2W(32000, u"good", 0), 1);
  EXPECT_EQ(api.check2W(32000, u"house", 0), 0); // the callback's answer, not the dictionary's
  auto word = reinterpret_cast<const char16_t *>(api.spellCheckW(31001));
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(std::u16string(word), u"w\u00f6rd");
  auto narrow = reinterpret_cast<const char *>(api.spellCheck(31001));
  ASSERT_NE(narrow, nullptr);
  EXPECT_STREQ(narrow, "w\xC3\xB6rd");

  ASSERT_EQ(api.setPointer(30002, reinterpret_cast<void *>(&wideCallback)), 0);
  g_wideCalls = 0;
  EXPECT_EQ(api.check2W(32000, u"hou&#115;e", 0), 0); // asked twice: as written and decoded
  EXPECT_EQ(g_wideCalls, 2);
  EXPECT_EQ(api.check2W(32004, u"x", 0), 42);
  EXPECT_EQ(api.spellCheckW(31002), 42);
}

// Words a user adds outlive the engine: one process adds a word and shuts the engine down, a second finds it.
TEST(SpellExportsLife, UserWordsOutliveTheEngine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Both processes share one data folder, handed down through the environment.
  if (!std::getenv("BRDTEST_SHARED_DATA")) setenv("BRDTEST_SHARED_DATA", testenv::freshDir("spell-data").c_str(), 1);
  auto useSharedData = [] { setenv("XDG_DATA_HOME", std::getenv("BRDTEST_SHARED_DATA"), 1); };
  EXPECT_EXIT(
      {
        useSharedData();
        EngineExports api;
        int faults = 0;
        if (api.check2W(32000, u"quenbyfold", 0) != 0) faults |= 1;
        api.check2W(32002, u"quenbyfold", 0);
        if (api.check2W(32000, u"quenbyfold", 0) != 1) faults |= 2;
        if (api.setInteger3(16040, 0) != 0) faults |= 4;
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        useSharedData();
        EngineExports api;
        std::exit(api.check2W(32000, u"quenbyfold", 0) == 1 && api.check2W(32004, u"quenbyfold", 0) == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  unsetenv("BRDTEST_SHARED_DATA"); // a later run of the test starts with a fresh data folder
}

} // namespace
