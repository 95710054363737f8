// Spelling, repeated words and keyword density, end to end through the engine library: the summaries' texts and the
// program hooks that drop entries. The American English system dictionary knows the everyday words of the documents
// ("cat", "the"); the misspelled ones are made up.
#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "platform/text.h"
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::describe;
using markuptest::Msg;

class Spelling : public markuptest::MarkupCheck {
protected:
  // The configuration source, spelling on, and the other spelling options off unless a test sets them.
  void useSpelling(const std::string &source) {
    useConfiguration(source);
    api.setFlag(configuration, 1000, 0x2000000, 1);
    for (uint32_t off : {0x4000000u, 0x8000000u, 0x10000000u, 0x20000000u}) api.setFlag(configuration, 1000, off, 0);
    api.setFlag(configuration, 1035, 0x20, 0);
    api.setFlag(configuration, 1034, 0x10000, 0);
    api.setInteger(configuration, 4007, 0);
  }

  // The texts of the messages that begin with prefix.
  std::vector<std::u16string> textsBeginning(const std::vector<Msg> &messages, std::u16string_view prefix) {
    std::vector<std::u16string> out;
    for (const Msg &m : messages)
      if (m.text.starts_with(prefix)) out.push_back(m.text);
    return out;
  }
};

constexpr const char *plainTags = "category Test\n  active yes\n@category Test\ntag p\n  end optional\n";

TEST_F(Spelling, MisspelledWordSummaryListsEachWordOnceWithItsCount) {
  useSpelling(plainTags);
  api.setFlag(configuration, 1000, 0x10000000, 1); // show counts
  const auto messages = check(u"<p>The cat saw zorblax and qwertyx and Zorblax again zorblax.</p>");
  const auto texts = textsBeginning(messages, u"Possibly misspelled");
  ASSERT_EQ(texts.size(), 1u) << describe(messages);
  EXPECT_EQ(u16::toUtf8(texts[0]), "Possibly misspelled words (4, 2 unique): qwertyx (1x), zorblax (3x). Complete list. "
                                   "10 total words checked (0 in comments).");
  for (const Msg &m : messages)
    if (m.text == texts[0]) {
      EXPECT_EQ(m.type, 3) << "a comment unless the warning option is on";
    }
}

// Many unique words, each written twice in two cases: every one is found again however the index collides.
TEST_F(Spelling, MisspelledWordSummaryCountsManyUniqueWords) {
  useSpelling(plainTags);
  std::u16string document = u"<p>";
  for (int round = 0; round < 2; ++round)
    for (char16_t a = u'a'; a < u'a' + 6; ++a)
      for (char16_t b = u'a'; b < u'a' + 7; ++b) {
        const char16_t first = round ? static_cast<char16_t>(u'A' + (a - u'a')) : a;
        document += std::u16string(u"zqx") + first + b + u"w ";
      }
  document += u"</p>";
  const auto messages = check(document);
  const auto texts = textsBeginning(messages, u"Possibly misspelled");
  ASSERT_EQ(texts.size(), 1u) << describe(messages);
  EXPECT_EQ(u16::toUtf8(texts[0]).substr(0, 48), "Possibly misspelled words (84, 42 unique): zqxaa");
}

TEST_F(Spelling, MisspelledWordSummaryLimitAndOrder) {
  struct Case {
    int64_t limit;
    bool sortByCount;
    const char *wanted;
  };
  const Case cases[] = {
      {1, false, "Possibly misspelled word (6, 3 unique): aaawq. List limited to first word."},
      {2, false, "Possibly misspelled words (6, 3 unique): aaawq, bbbzq. List limited to first 2 unique words."},
      {0, true, "Possibly misspelled words (6, 3 unique): cccxq, aaawq, bbbzq. Complete list."},
  };
  for (const Case &c : cases) {
    useSpelling(plainTags);
    api.setInteger(configuration, 4007, static_cast<int32_t>(c.limit));
    api.setFlag(configuration, 1000, 0x20000000, c.sortByCount ? 1 : 0);
    const auto messages = check(u"<p>bbbzq aaawq bbbzq cccxq aaawq bbbzq</p>");
    const auto texts = textsBeginning(messages, u"Possibly misspelled");
    ASSERT_EQ(texts.size(), 1u) << describe(messages);
    EXPECT_EQ(u16::toUtf8(texts[0]), std::string(c.wanted) + " 6 total words checked (0 in comments).") << c.limit;
  }
}

TEST_F(Spelling, ProgramDropsEveryOccurrenceOfAnExcludedWord) {
  useSpelling(std::string(plainTags) +
              "config\n  version markup test\n  functions <<END\n"
              "function onMisspelledWord() { if ($omw_word == \"zorblax\") { $omw_exclude = \"1\"; } }\n"
              "END\n");
  const auto messages = check(u"<p>zorblax qwertyx zorblax</p>");
  const auto texts = textsBeginning(messages, u"Possibly misspelled");
  ASSERT_EQ(texts.size(), 1u) << describe(messages);
  EXPECT_EQ(u16::toUtf8(texts[0]), "Possibly misspelled word (1, 1 unique): qwertyx. Complete list. "
                                   "3 total words checked (0 in comments).");
}

// Texts of white space and punctuation only have no word; a word after them, after a reference or starting with a
// letter outside ASCII is still found.
TEST_F(Spelling, WordsAfterUnitsOfNoWord) {
  struct Case {
    const char16_t *document;
    const char *wanted;
  };
  const Case cases[] = {
      {u"<p>-- , zorblax</p>", "Possibly misspelled word (1, 1 unique): zorblax. Complete list. 1 total"},
      {u"<p>'zorblax'</p>", "Possibly misspelled word (1, 1 unique): zorblax. Complete list. 1 total"},
      {u"<p>\u00C4zorblax</p>", "Possibly misspelled word (1, 1 unique): \u00C4zorblax. Complete list. 1 total"},
      {u"<p>&#122;orblax</p>", "Possibly misspelled word (1, 1 unique): zorblax. Complete list. 1 total"},
      {u"<p> &amp; zorblax</p>", "Possibly misspelled word (1, 1 unique): zorblax. Complete list. 1 total"},
      {u"<p>cat &#122;orblax</p>", "Possibly misspelled word (1, 1 unique): zorblax. Complete list. 2 total"},
      {u"<p>\n  </p><p>-- </p><p>cat zorblax</p><p> . </p>",
       "Possibly misspelled word (1, 1 unique): zorblax. Complete list. 2 total"},
  };
  for (const Case &c : cases) {
    useSpelling(plainTags);
    const auto messages = check(c.document);
    const auto texts = textsBeginning(messages, u"Possibly misspelled");
    ASSERT_EQ(texts.size(), 1u) << describe(messages);
    EXPECT_TRUE(texts[0].starts_with(u16::fromUtf8(c.wanted))) << u16::toUtf8(texts[0]);
  }
}

// Where words begin and end, seen through the keyword density list (each word as first written and its count): long
// runs of letters and digits stopped by the units just outside their ranges, by apostrophes and by units past
// ASCII, at every place of the run.
TEST_F(Spelling, WordBoundariesInLongRuns) {
  useSpelling(plainTags);
  api.setFlag(configuration, 1034, 0x10000, 1);
  const auto messages =
      check(u"<p>abcdefghijk'lmnop abcdefg' zzzzzzzz\u2019s qqqqqqq\u00E9qqqq wwwwwwwww\u00A0wwww 1234567890abc "
            u"xxxxxxxx''yy ABCDEFGH@abc ABCDEFGH[abc mmmmmmmm/mmmmmmmm: yyyy`yyyy{ vvvvvvvvvvvvvvv\u00C0 "
            u"u'u'u'u'u'u'u'u'u vvvvvvvvvvvvvvv\u00C0 kkkkkkk\u2019 ooooooooooooooo</p>");
  const auto texts = textsBeginning(messages, u"Keyword density: ");
  ASSERT_EQ(texts.size(), 1u) << describe(messages);
  // The entries "WORD (COUNTx - SHARE%)", separated by ", ".
  std::vector<std::pair<std::u16string, int>> listed;
  std::u16string_view rest = std::u16string_view(texts[0]).substr(17);
  for (size_t open = rest.find(u" ("); open != std::u16string_view::npos; open = rest.find(u" (")) {
    const size_t times = rest.find(u'x', open);
    listed.emplace_back(std::u16string(rest.substr(0, open)), std::stoi(u16::toUtf8(rest.substr(open + 2, times - open - 2))));
    const size_t next = rest.find(u"), ", times);
    if (next == std::u16string_view::npos) break;
    rest.remove_prefix(next + 3);
  }
  std::sort(listed.begin(), listed.end());
  std::vector<std::pair<std::u16string, int>> wanted = {
      {u"abcdefghijk'lmnop", 1}, {u"abcdefg", 1},       {u"zzzzzzzz\u2019s", 1}, {u"qqqqqqq\u00E9qqqq", 1},
      {u"wwwwwwwww", 1},         {u"wwww", 1},          {u"1234567890abc", 1},   {u"xxxxxxxx", 1},
      {u"yy", 1},                {u"ABCDEFGH", 2},      {u"abc", 2},             {u"mmmmmmmm", 2},
      {u"yyyy", 2},              {u"vvvvvvvvvvvvvvv\u00C0", 2}, {u"u'u'u'u'u'u'u'u'u", 1}, {u"kkkkkkk", 1},
      {u"ooooooooooooooo", 1}};
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(listed, wanted) << u16::toUtf8(texts[0]);
}

TEST_F(Spelling, RepeatedWords) {
  struct Case {
    const char16_t *document;
    const char *wanted; // empty: no message
  };
  const Case cases[] = {
      {u"<p>I saw the the cat.</p>",
       "Possibly repeated word (1): the. Searching for \"the the\" may find it."},
      {u"<p>The the cat and and dog.</p>", "Possibly repeated words (2): the, and."},
      {u"<p>It was 5 5 days.</p>", ""},           // the first character must be a letter
      {u"<p>cat</p><p>cat sat</p>", ""},          // never across two texts
      {u"<p>that, that is it</p>", ""},           // something other than white space between them
      {u"<p>Caf\u00C9 caf\u00E9 ok</p>", "Possibly repeated word (1): caf\u00E9."}, // case outside ASCII
      {u"<p>ab abc abc</p>", "Possibly repeated word (1): abc."},
  };
  // With keyword density on and off: the words are then counted before they are compared, or not.
  for (const bool density : {false, true})
    for (const Case &c : cases) {
      useSpelling(plainTags);
      api.setFlag(configuration, 1035, 0x20, 1);
      api.setFlag(configuration, 1034, 0x10000, density ? 1 : 0);
      const auto messages = check(c.document);
      const auto texts = textsBeginning(messages, u"Possibly repeated");
      if (std::string(c.wanted).empty()) {
        EXPECT_TRUE(texts.empty()) << describe(messages);
      } else {
        ASSERT_EQ(texts.size(), 1u) << describe(messages);
        EXPECT_TRUE(texts[0].starts_with(u16::fromUtf8(c.wanted))) << u16::toUtf8(texts[0]) << density;
      }
    }
}

TEST_F(Spelling, KeywordDensityCountsWordsIgnoringCase) {
  // Words of the default exclusion list ("the", "and", "with"), in any case, are counted but not listed.
  struct Case {
    const char16_t *document;
    const char16_t *start;
    const char16_t *end;
  };
  const Case cases[] = {
      {u"<p>Zebra yak zebra xerus ZEBRA yak</p>",
       u"Keyword density: Zebra (3x - 50.0%), yak (2x - 33.3%), xerus (1x - 16.7%).", u" Complete list. 0 words excluded."},
      {u"<p>The zebra and THE yak With the zebra</p>", u"Keyword density: zebra (2x - 25.0%), yak (1x - 12.5%).",
       u" Complete list. 5 words excluded."},
  };
  for (const Case &c : cases) {
    useSpelling(plainTags);
    api.setFlag(configuration, 1034, 0x10000, 1);
    const auto messages = check(c.document);
    const auto texts = textsBeginning(messages, u"Keyword density");
    ASSERT_EQ(texts.size(), 1u) << describe(messages);
    EXPECT_TRUE(texts[0].starts_with(c.start)) << u16::toUtf8(texts[0]);
    EXPECT_TRUE(texts[0].ends_with(c.end)) << u16::toUtf8(texts[0]);
  }
}

TEST_F(Spelling, KeywordDensityListsTheFirstWordsByCountThenWord) {
  // 25 words once each, in a scrambled order, and two words more often: the default limit of 20 lists the two,
  // then the first 18 of the others by word.
  useSpelling(plainTags);
  api.setFlag(configuration, 1034, 0x10000, 1);
  std::u16string document = u"<p>Quince quince quince mango Mango ";
  std::vector<std::u16string> once; // as written, some capitalised: the order ignores case
  for (int i = 0; i < 25; ++i) {
    std::u16string word = i % 2 ? u"Kiw" : u"kiw";
    word += static_cast<char16_t>(u'a' + (i * 7) % 25);
    once.push_back(word);
    document += word + u" ";
  }
  document += u"</p>";
  const auto messages = check(document);
  const auto texts = textsBeginning(messages, u"Keyword density");
  ASSERT_EQ(texts.size(), 1u) << describe(messages);
  std::u16string wanted = u"Keyword density: Quince (3x - 10.0%), mango (2x - 6.7%)";
  std::sort(once.begin(), once.end(), [](const std::u16string &a, const std::u16string &b) { return a[3] < b[3]; });
  for (size_t i = 0; i < 18; ++i) wanted += u", " + once[i] + u" (1x - 3.3%)";
  wanted += u".";
  EXPECT_TRUE(texts[0].starts_with(wanted)) << u16::toUtf8(texts[0]);
}

TEST_F(Spelling, KeywordDensityProgramExcludesWords) {
  useSpelling(std::string(plainTags) +
              "config\n  version markup test\n  functions <<END\n"
              "function onKeywordDensityWord() { if ($okdw_word == \"yak\") { $okdw_exclude = 1; } }\n"
              "END\n");
  api.setFlag(configuration, 1034, 0x10000, 1);
  const auto messages = check(u"<p>zebra yak zebra yak</p>");
  const auto texts = textsBeginning(messages, u"Keyword density");
  ASSERT_EQ(texts.size(), 1u) << describe(messages);
  EXPECT_TRUE(texts[0].starts_with(u"Keyword density: zebra (2x - 50.0%).")) << u16::toUtf8(texts[0]);
  EXPECT_TRUE(texts[0].ends_with(u" Complete list. 2 words excluded.")) << u16::toUtf8(texts[0]);
}

TEST_F(Spelling, AWordMetAgainIsJudgedAsWrittenWhileDensityCountsIt) {
  // Keyword density counts "London" and "london" as one word; the spelling check still judges each as written, also
  // the second time either is met.
  struct Case {
    bool density;
    const char *wanted;
  };
  const Case cases[] = {
      {false, "Possibly misspelled word (2, 1 unique): london. Complete list. 6 total words checked (0 in comments)."},
      {true, "Possibly misspelled word (2, 1 unique): london. Complete list. 6 total words checked (0 in comments)."},
  };
  for (const Case &c : cases) {
    useSpelling(plainTags);
    api.setFlag(configuration, 1034, 0x10000, c.density ? 1 : 0);
    const auto messages = check(u"<p>London london London</p><p>london London cat</p>");
    const auto texts = textsBeginning(messages, u"Possibly misspelled");
    ASSERT_EQ(texts.size(), 1u) << describe(messages);
    EXPECT_EQ(u16::toUtf8(texts[0]), c.wanted) << c.density;
  }
}

} // namespace
