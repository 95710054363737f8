// The CSS property numbers and the name tests of the CSS checkers.
#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "engine/values/css_names.h"
#include "engine/values/css_property_names.h"

namespace {

using namespace values;

// Checks the CSS name functions against tables of literal inputs: property names to numbers,
// families of those numbers, font names, pseudo classes and elements, feature tags and resolution
// units. The helper asks the lookup for a number through its return value alone, passing no output
// pointer, so that family rows can be written with names and survive renumbering. A name the
// lookup does not know becomes 0, so a misspelled name in a row that expects false may go
// unnoticed.
CssPropertyId id(const char16_t *name, int32_t prefix = 0) { return lookupCssPropertyId(nullptr, name, prefix); }

TEST(CssPropertyIds, NumbersOfNames) {
  // Letter case is ignored, and the prefix argument can decide whether a name exists:
  // border-radius-topleft gives 0 with prefix 0 but 134 with prefix 4. A name must match to its
  // end, so zoom gives 812 and zooms gives 0.
  struct Case {
    const char16_t *name;
    int32_t prefix;
    CssPropertyId id;
  } cases[] = {
      {u"accelerator", 0, 1},        {u"FONT", 0, 273},           {u"Font-Size", 0, 282},
      {u"-webkit-appearance", 0, 0}, {u"appearance", 0, 25},      {u"var-foo", 0, 776},
      {u"MSO-Bar", 0, 488},          {u"var", 0, 0},              {u"mso", 0, 0},
      {u"border-radius-topleft", 0, 0}, {u"border-radius-topleft", 4, 134},
      {u"border-radius-bottomright", 4, 83}, {u"bookmark-label", 0, 57}, {u"range", 0, 583},
      {u"zoom", 0, 812},             {u"", 0, 0},                 {u"1px", 0, 0},
      {u"fill", 0, 247},             {u"zooms", 0, 0},            {u"z-index", 0, 811},
  };
  for (const Case &c : cases) {
    // Starting at -1 shows that the lookup stores 0 for an unknown name instead of leaving the
    // output untouched.
    CssPropertyId out = -1;
    // A failure shows the length of the name, not the name: both range and zooms show as 5.
    EXPECT_EQ(lookupCssPropertyId(&out, c.name, c.prefix), c.id) << std::u16string(c.name).size();
    EXPECT_EQ(out, c.id);
  }
}

TEST(CssPropertyIds, PropertyNameTests) {
  EXPECT_TRUE(isCssPropertyName(u"color", 0));
  // Bit 1 of the second argument admits a vendor prefix, as the -moz-color rows show; the value 3
  // also admits the excluded name fill.
  EXPECT_FALSE(isCssPropertyName(u"-moz-fill", 1)); // fill is excluded
  EXPECT_TRUE(isCssPropertyName(u"-moz-fill", 3));
  EXPECT_FALSE(isCssPropertyName(u"-moz-color", 0));
  EXPECT_TRUE(isCssPropertyName(u"-MOZ-color", 1));
  EXPECT_FALSE(isCssPropertyName(static_cast<const char16_t *>(nullptr), 1));
  EXPECT_FALSE(isCssPropertyName(u"", 1));
  // The exclusion test looks behind the vendor prefix only when the flag is 1; with 0 the same
  // name is not reported as excluded.
  EXPECT_TRUE(isExcludedKnownPropertyName(u"-webkit-fill", 1));
  EXPECT_FALSE(isExcludedKnownPropertyName(u"-webkit-fill", 0));
  EXPECT_FALSE(isExcludedKnownPropertyName(u"color", 1));
  EXPECT_TRUE(isCssPropertyNameDefault(u"Margin"));
  EXPECT_FALSE(isCssPropertyNameDefault(u"fill"));
}

TEST(CssNames, PropertyFamilies) {
  struct Case {
    // Each row carries its own family test, so one loop covers them all. Rows pair members with
    // similar names that are not members, because families do not follow the spelling: line-height
    // belongs to the font shorthand, while font-kerning belongs only to the wider font family.
    bool (*test)(CssPropertyId);
    const char16_t *name;
    bool member;
  } cases[] = {
      {isStandardMarginPropertyId, u"margin-trim", true},   {isStandardMarginPropertyId, u"margin-before", false},
      {isStandardMarginPropertyId, u"margin-start", false}, {isOutlinePropertyId, u"outline-width", true},
      {isOutlinePropertyId, u"outline-offset", false},      {isBoxSizePropertyId, u"max-inline-size", true},
      {isBoxSizePropertyId, u"max-zoom", false},            {isBackgroundPropertyId, u"background-size", true},
      {isBackgroundPropertyId, u"background-position-x", false}, {isAnimationPropertyId, u"animation-name", true},
      {isAnimationPropertyId, u"animation-composition", false}, {isTransitionPropertyId, u"transition-behavior", false},
      {isTransitionPropertyId, u"transition", true},        {isBorderColorPropertyId, u"border-top-color", true},
      {isBorderColorPropertyId, u"border-block-color", false}, {isBorderPropertyId, u"border-image-width", true},
      {isBorderPropertyId, u"border-block-start", false},   {isFontShorthandPropertyId, u"line-height", true},
      {isFontShorthandPropertyId, u"font-kerning", false},  {isFontPropertyId, u"font-kerning", true},
      {isFontPropertyId, u"font-display", false},           {isInsetPropertyId, u"left", true},
      {isInsetPropertyId, u"inset-area", false},            {isPaddingPropertyId, u"padding-start", false},
      {isPaddingPropertyId, u"padding-inline-end", true},   {isSelfAlignmentPropertyId, u"place-self", true},
      {isSelfAlignmentPropertyId, u"align-items", false},   {isTextDecorationPropertyId, u"text-decoration-inset", false},
      {isTextDecorationPropertyId, u"text-decoration-skip-ink", true},
  };
  for (const Case &c : cases) EXPECT_EQ(c.test(id(c.name)), c.member) << std::u16string(c.name).size();
  // 0 is the number of an unknown name and 5000 lies far above 812, the largest number used here;
  // both must simply be no member.
  EXPECT_FALSE(isBoxSizePropertyId(0));
  EXPECT_FALSE(isBoxSizePropertyId(5000));
}

TEST(CssNames, FontNames) {
  EXPECT_TRUE(isGenericOrSystemFontName(StrStore(u"-apple-system-body")));
  EXPECT_TRUE(isGenericOrSystemFontName(StrStore(u"SYSTEM-UI")));
  EXPECT_TRUE(isGenericOrSystemFontName(StrStore(u"blinkmacsystemfont")));
  EXPECT_FALSE(isGenericOrSystemFontName(StrStore(u"Arial")));
  EXPECT_FALSE(isGenericOrSystemFontName(StrStore()));
  EXPECT_TRUE(isGenericFontFamily(u"UI-Serif"));
  // The generic and the system test are separate: -apple-system fails here and passes the system
  // test below, while serif does not pass as a system name.
  EXPECT_FALSE(isGenericFontFamily(u"-apple-system"));
  EXPECT_TRUE(isSystemFontName(u"-Apple-System"));
  EXPECT_FALSE(isSystemFontName(u"serif"));
  EXPECT_FALSE(isSystemFontName(nullptr));
}

TEST(CssNames, PseudoClassesAndElements) {
  struct Case {
    bool (*test)(const char16_t *, uint32_t);
    const char16_t *text;
    // With 1 the name may be followed by other text, so " HOVER > a" is known; with 0 the whole
    // text must be a known name, so "hover > a" is not.
    uint32_t flags;
    bool known;
  } cases[] = {
      {isKnownPseudoClassName, u"hover", 0, true},
      {isKnownPseudoClassName, u" HOVER > a", 1, true},
      {isKnownPseudoClassName, u"hover > a", 0, false},
      {isKnownPseudoClassName, u"nth-child(2n+1)", 1, true},
      {isKnownPseudoClassName, u"nth-child(2n+1)", 0, false},
      {isKnownPseudoClassName, u"nth-child", 0, false},
      {isKnownPseudoClassName, u"-webkit-autofill", 0, true},
      {isKnownPseudoClassName, u"-foo-autofill", 0, false},
      {isKnownPseudoClassName, u"-moz-locale-dir(ltr)", 0, true},
      {isKnownPseudoClassName, u"-moz-system-metric(touch-enabled)", 0, true},
      {isKnownPseudoClassName, u"before", 0, false},
      {isKnownPseudoElementName, u"before", 0, true},
      {isKnownPseudoElementName, u"cue(video)", 1, true},
      {isKnownPseudoElementName, u"-WEBKIT-scrollbar-thumb", 0, true},
      {isKnownPseudoElementName, u"hover", 0, false},
      {isKnownPseudoElementName, nullptr, 1, false},
  };
  // The message needs the null check because building a string from a null pointer is undefined.
  for (const Case &c : cases) EXPECT_EQ(c.test(c.text, c.flags), c.known) << (c.text ? std::u16string(c.text).size() : 0);
  std::u16string longRun(100, u'a');
  EXPECT_FALSE(isKnownPseudoClassName(longRun.c_str(), 1));
}

TEST(CssNames, FeatureTags) {
  // Registered tags and font variant tags are separate answers: ss07 is registered without being a
  // font variant tag. Unlike the CSS names above, tags are case sensitive, so KERN is refused
  // where kern is accepted.
  struct Case {
    const char16_t *tag;
    bool registered;
    bool fontVariant;
  } cases[] = {
      {u"ss07", true, false}, {u"cv12", true, true}, {u"cv00", false, false}, {u"cv1a", false, false},
      {u"KERN", false, false}, {u"kern1", false, false}, {u"kern", true, true}, {u"c2sc", true, true},
      {u"aalt", true, false}, {u"", false, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(isRegisteredFeatureTag(StrStore(c.tag)), c.registered) << std::u16string(c.tag).size();
    EXPECT_EQ(isFontVariantFeatureTag(StrStore(c.tag)), c.fontVariant);
  }
}

TEST(CssNames, ResolutionUnits) {
  StrStore unit(u"2DPPX");
  // The unit is rewritten in place: the number stays, dppx becomes the shorter x, and dpi is only
  // put in lower case.
  normalizeResolutionUnit(unit);
  EXPECT_EQ(unit.view(), u"2x");
  StrStore dpi(u"96DPI");
  normalizeResolutionUnit(dpi);
  EXPECT_EQ(dpi.view(), u"96dpi");
}

} // namespace
