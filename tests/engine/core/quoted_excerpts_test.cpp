// The bound of the quoted values in a message's text: a value longer than the limit is cut to its first units and
// "...", whatever quotation marks it holds, and the sentences around it stay whole.
#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "engine/core/message_building.h"
#include "platform/text.h"

namespace {

TEST(QuotedExcerpts, OnlyLongQuotedValuesAreCut) {
  const std::u16string longValue(quotedExcerptLimit + 1, u'v');
  const std::u16string kept = longValue.substr(0, quotedExcerptKept) + u"...";
  const std::u16string hint(quotedExcerptLimit + 100, u'h'); // a long sentence outside the quotation marks
  const std::u16string withQuotes = u"a\"b \"c" + longValue; // quotation marks inside the value
  const struct {
    const char *name;
    std::u16string text;
    std::u16string expected;
  } cases[] = {
      {"a short text", u"Bad value \"x\" for \"y\".", u"Bad value \"x\" for \"y\"."},
      {"a value of exactly the limit", u"Bad value \"" + longValue.substr(0, quotedExcerptLimit) + u"\" " + hint,
       u"Bad value \"" + longValue.substr(0, quotedExcerptLimit) + u"\" " + hint},
      {"a long value with a long hint after it",
       u"Bad value \"" + longValue + u"\" for \"y\". " + hint + u" \"&amp;\".",
       u"Bad value \"" + kept + u"\" for \"y\". " + hint + u" \"&amp;\"."},
      {"a value holding quotation marks", u"Bad value \"" + withQuotes + u"\" here. " + hint,
       u"Bad value \"" + withQuotes.substr(0, quotedExcerptKept) + u"...\" here. " + hint},
      {"a long hint between two short values", u"\"a\" " + hint + u" \"b\"", u"\"a\" " + hint + u" \"b\""},
      {"two long values", u"(\"" + longValue + u"\", \"" + longValue + u"\")",
       u"(\"" + kept + u"\", \"" + kept + u"\")"},
      {"a value without its closing mark", u"Bad value \"" + longValue, u"Bad value \"" + longValue},
      {"a pair not split", u"=\"" + std::u16string(quotedExcerptKept - 1, u'v') + u"\U0001F600" + longValue + u"\"",
       u"=\"" + std::u16string(quotedExcerptKept - 1, u'v') + u"...\""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    StrStore text(c.text.size() + 1, c.text);
    EXPECT_EQ(boundQuotedExcerpts(text), c.text != c.expected);
    EXPECT_EQ(std::u16string(text.view()), c.expected);
  }
}

} // namespace
