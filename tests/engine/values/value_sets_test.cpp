// The lookup sets: membership with and without case, the second fill, and the template placeholder test.
#include "engine/values/value_sets.h"

#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "base/str_store.h"

namespace {

using Lookup = bool (*)(const char16_t *);

struct MembershipCase {
  const char *set;
  Lookup lookup;
  const char16_t *text;
  bool member;
};

TEST(ValueSets, Membership) {
  const MembershipCase cases[] = {
      {"colour", values::isCssColorKeyword, u"AliceBlue", true},
      {"colour", values::isCssColorKeyword, u"ALICEBLUE", true},
      {"colour", values::isCssColorKeyword, u"rebeccapurple", false},
      {"colour", values::isCssColorKeyword, u"grey", true},
      {"colour", values::isCssColorKeyword, nullptr, false},
      {"meta", values::isKnownMetaName, u"", true},
      {"meta", values::isKnownMetaName, nullptr, false},
      {"meta", values::isKnownMetaName, u"aglsterms.accessmode", true},
      {"meta", values::isKnownMetaName, u"Twitter:Card", true},
      {"meta", values::isKnownMetaName, u"twitter:nothing", false},
      {"dom", values::isDomMemberName, u"innerHTML", true},
      {"dom", values::isDomMemberName, u"innerhtml", false},
      {"dom", values::isDomMemberName, nullptr, false},
      {"php", values::isPhpFunctionName, u"STR_CONTAINS", true},
      {"php", values::isPhpFunctionName, u"array_is_list", true},
      {"php", values::isPhpFunctionName, u"each", true},
      {"php", values::isPhpFunctionName, u"create_function", true},
      {"php", values::isPhpFunctionName, u"require_once", true},
      {"php", values::isPhpFunctionName, u"__halt_compiler", true},
      {"php", values::isPhpFunctionName, u"no_such_function", false},
      {"link", values::isKnownLinkType, u"StyleSheet", false},
      {"link", values::isKnownLinkType, u"NoFollow", true},
      {"link", values::isKnownLinkType, u"http://docs.oasis-open.org/ns/cmis/link/200908/acl", true},
      {"tld", values::isKnownTopLevelDomain, u"COM", true},
      {"tld", values::isKnownTopLevelDomain, u"xn--p1ai", true},
      {"tld", values::isKnownTopLevelDomain, u"zw", true},
      {"tld", values::isKnownTopLevelDomain, u"notatld", false},
      {"serif", values::isSerifFontName, u"Serif", true},
      {"serif", values::isSerifFontName, u"Times New Roman", true},
      {"sans", values::isSansSerifFontName, u"sans-serif", true},
      {"sans", values::isSansSerifFontName, u"Arial", true},
      {"cursive", values::isCursiveFontName, u"cursive", true},
      {"cursive", values::isCursiveFontName, u"Comic Sans MS", true},
      {"known", values::isKnownFontName, u"Wingdings 2", true},
      // A probe longer than every name is no member (and is not copied).
      {"known", values::isKnownFontName, u"a font name that is far longer than every name any of the sets holds", false},
  };
  for (const MembershipCase &c : cases)
    EXPECT_EQ(c.lookup(c.text), c.member) << c.set << " " << (c.text ? std::string(c.text, c.text + 1) : "null");
}

TEST(ValueSets, GenericFamiliesOfTheirOwnSetsOnly) {
  const Lookup all[] = {values::isCssColorKeyword, values::isSerifFontName,  values::isSansSerifFontName,
                        values::isCursiveFontName, values::isKnownFontName,  values::isPhpFunctionName,
                        values::isKnownMetaName,   values::isKnownLinkType,  values::isKnownTopLevelDomain,
                        values::isDomMemberName};
  for (Lookup lookup : all) {
    EXPECT_FALSE(lookup(u"monospace"));
    EXPECT_FALSE(lookup(u"fantasy"));
  }
  EXPECT_TRUE(values::isSerifFontName(u"serif"));
  EXPECT_FALSE(values::isSansSerifFontName(u"serif"));
}

TEST(ValueSets, StringFormsDoNotFoldCase) {
  EXPECT_TRUE(values::isSansSerifFontName(StrStore(u"arial")));
  EXPECT_FALSE(values::isSansSerifFontName(StrStore(u"Arial")));
  EXPECT_TRUE(values::isSerifFontName(StrStore(u"georgia")));
  EXPECT_TRUE(values::isCursiveFontName(StrStore(u"zapfino")));
  EXPECT_FALSE(values::isKnownFontName(StrStore(u"Lucida")));
}

TEST(ValueSets, SecondFillThrowsAndChangesNothing) {
  values::ensureValueLookupSets();
  try {
    values::initValueLookupSets();
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"2018081400");
  }
  EXPECT_TRUE(values::isCssColorKeyword(u"aliceblue"));
  EXPECT_TRUE(values::isKnownTopLevelDomain(u"org"));
}

TEST(ValueSets, TemplatePlaceholder) {
  const struct {
    const char16_t *text;
    bool placeholder;
  } cases[] = {
      {u"{ImageRoot}/a.png", false},
      {u"{#ImageRoot}x", false},
      {u"", false},
      {nullptr, false},
      {u"{Name without a closer", false},
      {u"{ImageRoot}/{Folder}/a.png", true},
      {u"\u00ABName\u00BB", true},
      {u"\u00ABName}", false},
      {u"{a-b}{Name}", false},
      {u"x{#Name}", true},
      {u"{imageroot}{Name}", true},
      {u"{N\u00E4me_1}", true},
  };
  for (const auto &c : cases) EXPECT_EQ(values::hasTemplatePlaceholder(c.text), c.placeholder);
}

} // namespace
