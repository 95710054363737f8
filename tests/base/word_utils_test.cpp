// StrStore editing and word members, and the free word, token and option functions.
#include "base/str_store.h"
#include "base/word_utils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

// One edit of a string: the call, its result and the text it leaves.
struct EditCase {
  const char *name;
  const char16_t *input;
  std::function<int64_t(StrStore &)> edit;
  int64_t result;
  std::u16string expected;
};

void runEdits(const std::vector<EditCase> &cases) {
  for (const EditCase &c : cases) {
    SCOPED_TRACE(c.name);
    StrStore s(c.input);
    EXPECT_EQ(c.edit(s), c.result);
    EXPECT_EQ(text(s), c.expected);
    EXPECT_EQ(s.length, c.expected.size());
    if (s.string) {
      EXPECT_EQ(s.string[s.length], 0);
    }
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Appending and prepending

TEST(WordUtils, AppendingAndPrepending) {
  StrStore comma(u"x, ");
  StrStore blank(u"x ");
  runEdits({
      {"word on empty", u"", [](StrStore &s) { s.appendWord(u"a"); return 0; }, 0, u"a"},
      {"word", u"x", [](StrStore &s) { s.appendWord(u"a"); return 0; }, 0, u"x a"},
      {"word after a blank", u"x ", [](StrStore &s) { s.appendWord(u"a"); return 0; }, 0, u"x a"},
      {"word with a blank", u"x", [](StrStore &s) { s.appendWord(u" a"); return 0; }, 0, u"x a"},
      {"empty word", u"x", [](StrStore &s) { s.appendWord(u""); s.appendWord(nullptr); return 0; }, 0, u"x"},
      {"word string", u"x", [](StrStore &s) { s.appendWord(StrStore(u"a")); return 0; }, 0, u"x a"},
      {"word itself", u"x", [](StrStore &s) { s.appendWord(s); return 0; }, 0, u"x x"},
      {"separator", u"x", [](StrStore &s) { s.appendWithSeparator(u';', StrStore(u"a")); return 0; }, 0, u"x; a"},
      {"separator 0", u"x", [](StrStore &s) { s.appendWithSeparator(0, StrStore(u"a")); return 0; }, 0, u"x a"},
      {"separator on empty", u"", [](StrStore &s) { s.appendWithSeparator(u';', StrStore(u"a")); return 0; }, 0,
       u"a"},
      {"separator, empty other", u"x", [](StrStore &s) { s.appendWithSeparator(u';', StrStore()); return 0; }, 0,
       u"x"},
      {"comma", u"x", [](StrStore &s) { s.appendCommaSeparated(StrStore(u"a")); return 0; }, 0, u"x, a"},
      {"comma after comma", u"x, ", [](StrStore &s) { s.appendCommaSeparated(StrStore(u"a")); return 0; }, 0,
       u"x, a"},
      {"comma on one unit", u",", [](StrStore &s) { s.appendCommaSeparated(StrStore(u"a")); return 0; }, 0,
       u",, a"},
      {"comma on empty", u"", [](StrStore &s) { s.appendCommaSeparated(StrStore(u"a")); return 0; }, 0, u"a"},
      {"prepend", u"yz", [](StrStore &s) { s.prepend(u"x"); return 0; }, 0, u"xyz"},
      {"prepend null", u"yz", [](StrStore &s) { s.prepend(nullptr); return 0; }, 0, u"yz"},
      {"prepend word", u"y", [](StrStore &s) { s.prependWord(u"x"); return 0; }, 0, u"x y"},
      {"prepend word on empty", u"", [](StrStore &s) { s.prependWord(u"x"); return 0; }, 0, u"x"},
      {"prepend word ending in space", u"y", [](StrStore &s) { s.prependWord(u"x\t"); return 0; }, 0, u"x\ty"},
      {"prepend word before space", u"\ny", [](StrStore &s) { s.prependWord(u"x"); return 0; }, 0, u"x\ny"},
      {"prepend empty word", u"y", [](StrStore &s) { s.prependWord(u""); return 0; }, 0, u"y"},
  });
  StrStore s(u"yz");
  s.prepend(u"x");
  EXPECT_EQ(s.capacity, 3u + 1u + 32u);
}

// ---------------------------------------------------------------------------------------------------------------
// Cutting and removing

TEST(WordUtils, CuttingAndRemoving) {
  runEdits({
      {"cut", u"a/b/c", [](StrStore &s) { return s.cutAtChar(u'/'); }, 1, u"a"},
      {"cut absent", u"abc", [](StrStore &s) { return s.cutAtChar(u'/'); }, -1, u"abc"},
      {"cut ex", u"a/b", [](StrStore &s) { return s.cutAtCharEx(u'/', 0); }, 1, u"a"},
      {"cut ex keeping", u"a/b", [](StrStore &s) { return s.cutAtCharEx(u'/', 2); }, 1, u"a/"},
      {"cut ex after repeats", u"//a/b", [](StrStore &s) { return s.cutAtCharEx(u'/', 1); }, 3, u"//a"},
      {"cut ex only repeats", u"///a", [](StrStore &s) { return s.cutAtCharEx(u'/', 1); }, -1, u"///a"},
      {"cut ex unit 0", u"a", [](StrStore &s) { return s.cutAtCharEx(0, 0); }, -1, u"a"},
      {"suffix", u"Page.HTML", [](StrStore &s) { return s.removeSuffixNoCase(u".html"); }, 5, u"Page"},
      {"suffix absent", u"Page.htm", [](StrStore &s) { return s.removeSuffixNoCase(u".html"); }, 0, u"Page.htm"},
      {"suffix empty", u"Page", [](StrStore &s) { return s.removeSuffixNoCase(u""); }, 0, u"Page"},
      {"suffix whole", u"abc", [](StrStore &s) { return s.removeSuffixNoCase(StrStore(u"ABC")); }, 3, u""},
      {"suffix counted", u"a.htm", [](StrStore &s) { return s.removeSuffixNoCase(u".HTMx", 4); }, 4, u"a"},
      {"erase", u"abcdef", [](StrStore &s) { return int64_t{s.eraseRange(2, 4)}; }, 1, u"abef"},
      {"erase to end", u"abcdef", [](StrStore &s) { return int64_t{s.eraseRange(2, -1)}; }, 1, u"ab"},
      {"erase beyond", u"abcdef", [](StrStore &s) { return int64_t{s.eraseRange(2, 99)}; }, 1, u"ab"},
      {"erase at length", u"abc", [](StrStore &s) { return int64_t{s.eraseRange(3, 5)}; }, 1, u"abc"},
      {"erase empty range", u"abc", [](StrStore &s) { return int64_t{s.eraseRange(1, 1)}; }, 1, u"abc"},
      {"erase first beyond", u"abc", [](StrStore &s) { return int64_t{s.eraseRange(4, -1)}; }, 0, u"abc"},
      {"erase end before first", u"abc", [](StrStore &s) { return int64_t{s.eraseRange(2, 1)}; }, 0, u"abc"},
      {"substring", u"abcdef", [](StrStore &s) { s.setSubstring(StrStore(u"012345"), 1, 3); return 0; }, 0, u"123"},
      {"substring of itself", u"abcdef", [](StrStore &s) { s.setSubstring(s, 2, -1); return 0; }, 0, u"cdef"},
      {"first line", u"", [](StrStore &s) { s.setFirstLine(u"one\r\ntwo"); return 0; }, 0, u"one"},
      {"first line of one", u"", [](StrStore &s) { s.setFirstLine(u"one"); return 0; }, 0, u"one"},
      {"before paren", u"x", [](StrStore &s) { s.initBeforeParen(u"getAttr(\"a\")"); return 0; }, 0, u"getAttr"},
      {"no paren", u"x", [](StrStore &s) { s.initBeforeParen(u"name"); return 0; }, 0, u""},
      {"unquote both", u"\"a'", [](StrStore &s) { return int64_t{s.unquote()}; }, 1, u"a"},
      {"unquote trailing", u"a\"", [](StrStore &s) { return int64_t{s.unquote()}; }, 1, u"a"},
      {"unquote single unit", u"'", [](StrStore &s) { return int64_t{s.unquote()}; }, 1, u""},
      {"unquote none", u"abc", [](StrStore &s) { return int64_t{s.unquote()}; }, 0, u"abc"},
      {"unquote matching", u"'a'", [](StrStore &s) { return int64_t{s.unquoteMatching()}; }, 1, u"a"},
      {"unquote not matching", u"'a\"", [](StrStore &s) { return int64_t{s.unquoteMatching()}; }, 0, u"'a\""},
      {"swap case", u"aB-Ç", [](StrStore &s) { return s.swapCase(); }, 3, u"Ab-ç"},
      {"lower counting", u"AbÇ1", [](StrStore &s) { return s.toLowerCounting(); }, 2, u"abç1"},
      {"upper counting", u"AbÇ1", [](StrStore &s) { return s.toUpperCounting(); }, 1, u"ABÇ1"},
  });

  StrStore out(u"old");
  StrStore source(u"<b>Bold</b> and <B>more</b>");
  EXPECT_TRUE(source.extractBetween(out, StrStore(u"<b>"), StrStore(u"</b>"), 0));
  EXPECT_EQ(text(out), u"Bold");
  EXPECT_TRUE(StrStore(u"x<B>y</b>").extractBetween(out, StrStore(u"<b>"), StrStore(u"</b>"), 1));
  EXPECT_EQ(text(out), u"y");
  EXPECT_FALSE(StrStore(u"x<B>y</B>").extractBetween(out, StrStore(u"<b>"), StrStore(u"</b>"), 1));
  EXPECT_EQ(text(out), u"");
  EXPECT_FALSE(StrStore(u"</b>x<b>").extractBetween(out, StrStore(u"<b>"), StrStore(u"</b>"), 0));

  StrStore secret(u"password");
  secret.wipe();
  EXPECT_EQ(secret.string, nullptr);
  EXPECT_EQ(secret.length, 0u);
  EXPECT_EQ(secret.capacity, 0u);
}

// ---------------------------------------------------------------------------------------------------------------
// Copies, articles and plurals

TEST(WordUtils, CopiesArticlesAndPlurals) {
  char16_t *copy = duplicateText(u"abc", 3);
  EXPECT_EQ(std::u16string(copy), u"abc");
  std::free(copy);
  copy = duplicateTextN(u"abcdef", 2);
  EXPECT_EQ(std::u16string(copy), u"ab");
  std::free(copy);
  copy = duplicateTextN(nullptr, 0);
  EXPECT_EQ(std::u16string(copy), u"");
  std::free(copy);

  EXPECT_EQ(std::u16string(indefiniteArticle(u"element")), u"an");
  EXPECT_EQ(std::u16string(indefiniteArticle(u"Unit")), u"an");
  EXPECT_EQ(std::u16string(indefiniteArticle(u"link")), u"a");
  EXPECT_EQ(std::u16string(indefiniteArticle(u"12 items")), u"an");
  EXPECT_EQ(std::u16string(indefiniteArticle(u"42")), u"a");
  EXPECT_EQ(std::u16string(indefiniteArticle(nullptr)), u"a");

  StrStore out;
  EXPECT_EQ(text(pluralize(out, u"error", 0)), u"errors");
  EXPECT_EQ(text(pluralize(out, u"error", 1)), u"error");
  EXPECT_EQ(text(pluralize(out, u"error", -1)), u"errors");
  EXPECT_EQ(text(pluralizeY(out, u"propert", 1)), u"property");
  EXPECT_EQ(text(pluralizeY(out, u"propert", 2)), u"properties");
}

// ---------------------------------------------------------------------------------------------------------------
// Tokens

TEST(WordUtils, NextToken) {
  struct Case {
    const char16_t *input;
    int result;
    std::u16string token;
    std::u16string after; // the text at next
  };
  const std::vector<Case> cases = {
      {u"  abc def", 0, u"abc", u" def"},
      {u"abc", 0, u"abc", u""},
      {u"\"a b\" c", 1, u"a b", u" c"},
      {u"'x' y", 1, u"x", u" y"},
      {u"\"\" x", 1, u"", u" x"},
      {u"\"open", 2, u"open", u""},
      {u"\"", 2, u"", u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.input, c.input + std::u16string_view(c.input).size()));
    const char16_t *start = c.input;
    const char16_t *last = u"x";
    const char16_t *next = u"x";
    EXPECT_EQ(nextToken(&start, &last, &next), c.result);
    ASSERT_NE(last, nullptr);
    ASSERT_NE(next, nullptr);
    std::u16string token = c.token.empty() ? std::u16string() : std::u16string(start, last + 1);
    if (c.token.empty()) {
      EXPECT_EQ(last, start);
    }
    EXPECT_EQ(token, c.token);
    EXPECT_EQ(std::u16string(next), c.after);
  }
  // An empty quoted token, then the next token from where it left off.
  const char16_t *start = u"\"\" x";
  const char16_t *last;
  const char16_t *next;
  EXPECT_EQ(nextToken(&start, &last, &next), 1);
  start = next;
  EXPECT_EQ(nextToken(&start, &last, &next), 0);
  EXPECT_EQ(*start, u'x');
  for (const char16_t *none : {u"", u"   "}) {
    start = none;
    EXPECT_EQ(nextToken(&start, &last, &next), -1);
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(next, nullptr);
  }
  start = nullptr;
  EXPECT_EQ(nextToken(&start, &last, &next), -1);
}

TEST(WordUtils, SplitFirstWord) {
  struct Case {
    const char16_t *input;
    int flags;
    const char16_t *word;
    const char16_t *rest;
  };
  const std::vector<Case> cases = {
      {u"  one two ", 1, u"one", u" two"},
      {u"one\ttwo", 1, u"one", u"\ttwo"},
      {u"\"a b\" c", 1, u"\"a", u" b\" c"},
      {u"\"a b\"c d", 1 | 2, u"\"a b\"", u"c d"},
      {u"\"a\tb\" c", 1 | 2, u"\"a", u"\tb\" c"},
      {u"\"a b\" c", 1 | 2 | 4, u"a b", u" c"},
      {u"\"a b", 1 | 2 | 4, u"a b", u""},
      {u"one two", 0, u"one", u"one two"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.input, c.input + std::u16string_view(c.input).size()));
    StrStore word(u"old");
    StrStore source(c.input);
    word.splitFirstWord(source, c.flags);
    EXPECT_EQ(text(word), c.word);
    EXPECT_EQ(text(source), c.rest);
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Option texts

TEST(WordUtils, OptionTexts) {
  StrStore out;
  EXPECT_TRUE(StrStore(u"-config \"my file.cfg\" -x").valueAfterKeywordNoCase(out, u"CONF"));
  EXPECT_EQ(text(out), u"my file.cfg");
  EXPECT_TRUE(StrStore(u"wrap=  80 more").valueAfterKeywordNoCase(out, u"wrap"));
  EXPECT_EQ(text(out), u"80");
  EXPECT_FALSE(StrStore(u"x").valueAfterKeywordNoCase(out, u"wrap"));
  EXPECT_EQ(text(out), u"");

  runEdits({
      {"remove with value", u"-a 1 -b 2", [](StrStore &s) { return int64_t{s.removeOption(u"-a", 0)}; }, 2,
       u"-b 2"},
      {"remove quoted value", u"-b 2 -a \"x y\" -c", [](StrStore &s) { return int64_t{s.removeOption(u"-A", 0)}; },
       2, u"-b 2 -c"},
      {"remove last", u"-b 2 -a 1", [](StrStore &s) { return int64_t{s.removeOption(u"-a", 0)}; }, 2, u"-b 2 "},
      {"remove name only", u"-a 1 -b", [](StrStore &s) { return int64_t{s.removeOption(u"-a", 1)}; }, 2, u"1 -b"},
      {"remove quoted name", u"x \"-a\" 1 y", [](StrStore &s) { return int64_t{s.removeOption(u"-a", 0)}; }, 2,
       u"x y"},
      {"remove absent", u"-b 2", [](StrStore &s) { return int64_t{s.removeOption(u"-a", 0)}; }, 1, u"-b 2"},
      {"flag on", u"-a 0 -b 1", [](StrStore &s) { return int64_t{s.setOptionFlag(u"-a", true, false)}; }, 3,
       u"-b 1 -a 1"},
      {"flag off", u"", [](StrStore &s) { return int64_t{s.setOptionFlag(u"-a", false, true)}; }, 3, u"-a 0"},
      {"flag at default", u"-a 0 -b 1", [](StrStore &s) { return int64_t{s.setOptionFlag(u"-a", true, true)}; }, 1,
       u"-b 1"},
      {"flag at default off", u"-a 1", [](StrStore &s) { return int64_t{s.setOptionFlag(u"-a", false, false)}; },
       2, u""},
  });

  const char16_t *const options[] = {u"wrap", u"indent", u""};
  StrStore source(u"  -WRAP 80 -indent auto");
  StrStore name, value;
  EXPECT_TRUE(parseDashOption(source, name, value, options, 1));
  EXPECT_EQ(text(name), u"wrap");
  EXPECT_EQ(text(value), u"80");
  EXPECT_EQ(text(source), u"-indent auto");
  source.setString(u"-indent 'a b' rest");
  EXPECT_TRUE(parseDashOption(source, name, value, options, 0));
  EXPECT_EQ(text(value), u"a b");
  EXPECT_EQ(text(source), u" rest");
  source.setString(u"-other 1");
  EXPECT_FALSE(parseDashOption(source, name, value, options, 1));
  EXPECT_EQ(text(source), u"-other 1");
  source.setString(u"wrap 1");
  EXPECT_FALSE(parseDashOption(source, name, value, options, 1));

  StrStore option;
  source.setString(u" -w3_x rest");
  EXPECT_TRUE(parseDashLetterOption(source, option, StrStore(u"wv"), 2 | 1));
  EXPECT_EQ(text(option), u"w3_x");
  EXPECT_EQ(text(source), u"rest");
  source.setString(u"-wx rest");
  EXPECT_FALSE(parseDashLetterOption(source, option, StrStore(u"wv"), 2));
  EXPECT_TRUE(parseDashLetterOption(source, option, StrStore(u"wv"), 0));
  EXPECT_EQ(text(option), u"wx");
  EXPECT_EQ(text(source), u" rest");
  source.setString(u"-W");
  EXPECT_FALSE(parseDashLetterOption(source, option, StrStore(u"wv"), 0));

  EXPECT_EQ(std::u16string(quoteCharOf(1 | 4)), u"\"");
  EXPECT_EQ(std::u16string(quoteCharOf(1)), u"'");
  EXPECT_EQ(std::u16string(quoteCharOf(4)), u"");
}

TEST(WordUtils, ParseAttributeAt) {
  struct Case {
    const char16_t *input;
    uint64_t position;
    int result;
    const char16_t *name;
    const char16_t *value;
    uint64_t after;
  };
  const std::vector<Case> cases = {
      {u"<a href = \"x&amp;y\" id='z'>", 2, 0, u"href", u"x&y", 19},
      {u"<a href = \"x&amp;y\" id='z'>", 19, 0, u"id", u"z", 26},
      {u"<a href=\"x\"  >", 11, 1, u"", u"", 11},
      {u"<a href=\"x\" />", 11, 1, u"", u"", 11},
      {u"<a  ", 2, 1, u"", u"", 2},
      {u"<a href", 2, -2, u"", u"", 2},
      {u"<a href >", 2, -3, u"", u"", 2},
      {u"<a href=x>", 2, -4, u"", u"", 2},
      {u"<a href=\"x>", 2, -5, u"", u"", 2},
      {u"<a>", 4, -10, u"", u"", 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.input, c.input + std::u16string_view(c.input).size()) + " at " +
                 std::to_string(c.position));
    StrStore name, value;
    uint64_t position = c.position;
    EXPECT_EQ(parseAttributeAt(StrStore(c.input), &position, name, value), c.result);
    EXPECT_EQ(text(name), c.name);
    EXPECT_EQ(text(value), c.value);
    EXPECT_EQ(position, c.after);
  }

  EXPECT_TRUE(startsWithCall(StrStore(u"  getAttr ( 1 )"), u"getAttr", 0));
  EXPECT_TRUE(startsWithCall(StrStore(u"getA(x)"), u"getAttr", 4));
  EXPECT_FALSE(startsWithCall(StrStore(u"getattr(1)"), u"getAttr", 0));
  EXPECT_FALSE(startsWithCall(StrStore(u"getAttr x"), u"getAttr", 0));
  EXPECT_FALSE(startsWithCall(StrStore(u"get"), u"getAttr", 0));
}

} // namespace
