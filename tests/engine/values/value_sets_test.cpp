// The lookup sets: membership with and without case, the second fill, and the template placeholder test.
#include "engine/values/value_sets.h"

#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"

namespace {

using Lookup = bool (*)(const char16_t *);

// The forms over a view (null: false); the font sets' view forms do not fold case.
bool topLevelDomain(const char16_t *text) { return text && values::isKnownTopLevelDomain(std::u16string_view(text)); }
bool serifFont(const char16_t *text) { return text && values::isSerifFontName(std::u16string_view(text)); }
bool sansSerifFont(const char16_t *text) { return text && values::isSansSerifFontName(std::u16string_view(text)); }
bool cursiveFont(const char16_t *text) { return text && values::isCursiveFontName(std::u16string_view(text)); }
bool knownFont(const char16_t *text) { return text && values::isKnownFontName(std::u16string_view(text)); }

struct MembershipCase {
  const char *set;
  Lookup lookup;
  const char16_t *text;
  bool member;
};

TEST(ValueSets, Membership) {
  const MembershipCase cases[] = {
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
      {"tld", topLevelDomain, u"COM", true},
      {"tld", topLevelDomain, u"xn--p1ai", true},
      {"tld", topLevelDomain, u"zw", true},
      {"tld", topLevelDomain, u"notatld", false},
      {"serif", serifFont, u"serif", true},
      {"serif", serifFont, u"times new roman", true},
      {"sans", sansSerifFont, u"sans-serif", true},
      {"sans", sansSerifFont, u"arial", true},
      {"cursive", cursiveFont, u"cursive", true},
      {"cursive", cursiveFont, u"comic sans ms", true},
      {"known", knownFont, u"wingdings 2", true},
      // A probe longer than every name is no member (and is not copied).
      {"known", knownFont, u"a font name that is far longer than every name any of the sets holds", false},
  };
  for (const MembershipCase &c : cases)
    EXPECT_EQ(c.lookup(c.text), c.member) << c.set << " " << (c.text ? std::string(c.text, c.text + 1) : "null");
}

TEST(ValueSets, GenericFamiliesOfTheirOwnSetsOnly) {
  const Lookup all[] = {serifFont, sansSerifFont, cursiveFont, knownFont, values::isPhpFunctionName,
                        values::isKnownMetaName, topLevelDomain, values::isDomMemberName};
  for (Lookup lookup : all) {
    EXPECT_FALSE(lookup(u"monospace"));
    EXPECT_FALSE(lookup(u"fantasy"));
  }
  EXPECT_TRUE(serifFont(u"serif"));
  EXPECT_FALSE(sansSerifFont(u"serif"));
}

TEST(ValueSets, ViewFormsDoNotFoldCase) {
  EXPECT_TRUE(values::isSerifFontName(std::u16string_view(u"georgia")));
  EXPECT_TRUE(values::isCursiveFontName(std::u16string_view(u"zapfino")));
  EXPECT_FALSE(values::isKnownFontName(std::u16string_view(u"Lucida")));
  const std::u16string_view names = u"arial black";
  EXPECT_TRUE(values::isSansSerifFontName(names));
  EXPECT_TRUE(values::isSansSerifFontName(names.substr(0, 5)));
  EXPECT_FALSE(values::isSansSerifFontName(std::u16string_view(u"Arial")));
}

TEST(ValueSets, ASecondFillChangesNothing) {
  values::ensureValueLookupSets();
  values::ensureValueLookupSets();
  EXPECT_TRUE(values::valueLookupSetsFilled.load());
  EXPECT_TRUE(topLevelDomain(u"org"));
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
  for (const auto &c : cases)
    EXPECT_EQ(c.text && values::hasTemplatePlaceholder(std::u16string_view(c.text)), c.placeholder);
}

} // namespace
