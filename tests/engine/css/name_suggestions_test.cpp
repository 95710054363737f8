// Name suggestions for unknown property and media feature names.
#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "engine/core/msg_test_support.h"
#include "engine/css/css_name_suggestions.h"

namespace {

// The store starts empty, so an empty result means that no suggestion was written.
std::string closest(const NameSuggestionList &list, std::u16string_view word) {
  StrStore out;
  suggestClosestName(out, list, word);
  return msgtest::utf8(out.view());
}

TEST(NameSuggestions, PropertyNames) {
  const NameSuggestionList &list = propertyNameCandidates();
  EXPECT_EQ(closest(list, u"color"), "color");
  EXPECT_EQ(closest(list, u"backgroud-color"), "background-color");
  // The word lacks its vendor prefix; the next line shows that letter case makes no difference.
  EXPECT_EQ(closest(list, u"transform-3d"), "-webkit-transform-3d");
  EXPECT_EQ(closest(list, u"TRANSFORM-3D"), "-webkit-transform-3d");
  EXPECT_EQ(closest(list, u"foo"), "");
  EXPECT_EQ(&list, &propertyNameCandidates()); // built once
}

TEST(NameSuggestions, OneLetterNeedsAScoreAboveOne) {
  NameSuggestionList list;
  list.add(u"xy");
  EXPECT_EQ(closest(list, u"x"), "");  // 1 - 1 + 1 = 1: not above 1
  // The list grows in place, so the second query weighs both names and the exact match wins.
  list.add(u"x");
  EXPECT_EQ(closest(list, u"x"), "x"); // 1 + 1 = 2
}

TEST(NameSuggestions, MinMaxFallbackForMediaFeatures) {
  NameSuggestionList empty;
  // The list is empty, so "hover" can only come from the word itself with "min-" taken off.
  // "max-nothing" shows that the remainder must be a known name.
  EXPECT_EQ(closest(empty, u"min-hover"), "hover");
  EXPECT_EQ(closest(empty, u"max-nothing"), "");
}

TEST(NameSuggestions, VendorPrefixWithoutDashes) {
  struct Case {
    const char16_t *word;
    const char *suggestion; // empty: none
  };
  const Case cases[] = {{u"mozborder-radius", "-moz-border-radius"},
                        {u"moz-border-radius", "-moz-border-radius"},
                        {u"webkittransition", "-webkit-transition"},
                        {u"webkitfoo", ""}};
  for (const Case &c : cases) {
    StrStore out;
    const bool found = suggestVendorPrefixFix(out, c.word);
    // An empty expected string starts with its terminator, so this expects false for it, and the
    // next line expects nothing written.
    EXPECT_EQ(found, *c.suggestion != 0) << msgtest::utf8(c.word);
    EXPECT_EQ(msgtest::utf8(out.view()), c.suggestion) << msgtest::utf8(c.word);
  }
}

} // namespace
