// The descriptor value checks of @property, @view-transition, @viewport and @font-face on values made from text:
// which checker a descriptor gets in its block, what the checkers accept, the OpenType tag error of
// font-language-override and the thin font weight note.
#include <gtest/gtest.h>

#include "engine/css/css_descriptor_checks.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/value_fixture.h"

namespace {

using namespace css_descriptors;

// The helper makes its own value from the text, so a test that has to prepare the value first,
// with a context flag, a prefix or a block, calls the checker directly instead.
class DescriptorChecks : public csstest::ValueTest {
protected:
  // Whether the checker accepts the whole value.
  bool accepts(ValueCheckCallback check, std::u16string_view name, std::u16string_view text) {
    StyleObject &object = value(name, text);
    // The check has to run first because it moves the cursor that the second half reads. A checker
    // can return true after taking just a part of the value, and any tokens left behind the cursor
    // then count as a refusal.
    return check(object) && object.cursor == object.tokenCount();
  }
};

// A lookup ends in one of three ways: a checker for the value, refused for a name the block does
// not take, or unchecked for a name that passes without a checker. Checkers are compared by
// address and never run here, so these lines say nothing about the values themselves.
TEST_F(DescriptorChecks, TheCheckerOfADescriptorDependsOnItsBlock) {
  EXPECT_EQ(descriptorValueCheck(49, value(u"inherits", u"true")).check, &checkInheritsDescriptor);
  EXPECT_EQ(descriptorValueCheck(49, value(u"color", u"red")).decision, Decision::refused);
  EXPECT_EQ(descriptorValueCheck(55, value(u"types", u"slide")).check, &checkTypesDescriptor);
  EXPECT_EQ(descriptorValueCheck(55, value(u"foo", u"auto")).decision, Decision::refused);
  EXPECT_EQ(descriptorValueCheck(56, value(u"width", u"1px")).check, &checkViewportSizeDescriptor);
  // The name, the value and the block number are the same as in the lookup before. Just the prefix
  // id differs, and it has to be set before the lookup, which reads it from the value to choose
  // the stricter checker.
  StyleObject &ms = value(u"width", u"1px");
  ms.contextPrefixId = 5;
  EXPECT_EQ(descriptorValueCheck(56, ms).check, &checkMsViewportSizeDescriptor);
  // The prefix can also take a descriptor away: with the same id 5, zoom is refused in this block
  // instead of getting another checker.
  StyleObject &msZoom = value(u"zoom", u"1");
  msZoom.contextPrefixId = 5;
  EXPECT_EQ(descriptorValueCheck(56, msZoom).decision, Decision::refused);
  // This line and the next show the difference between a known name without a checker and an
  // unknown name. Merging the two outcomes would either refuse stemv or let foo through.
  EXPECT_EQ(descriptorValueCheck(20, value(u"stemv", u"80")).decision, Decision::unchecked);
  EXPECT_EQ(descriptorValueCheck(20, value(u"foo", u"1")).decision, Decision::refused);
  // The flags are compared as a whole, so an extra bit set for font-display fails this line too.
  EXPECT_EQ(descriptorValueCheck(20, value(u"font-display", u"swap")).runnerFlags, 0x4);
  EXPECT_EQ(descriptorValueCheck(7, value(u"pad", u"3 \"0\"")).check, &checkCounterStylePad);
  EXPECT_EQ(descriptorValueCheck(7, value(u"color", u"red")).decision, Decision::refused);
  EXPECT_EQ(descriptorValueCheck(5, value(u"components", u"a b")).decision, Decision::unchecked);
}

TEST_F(DescriptorChecks, KeywordDescriptors) {
  struct Case {
    ValueCheckCallback check;
    const char16_t *name;
    const char16_t *value;
    bool accepted;
  };
  // Neighbouring rows mark the limits of a checker. Keywords match in any case (TRUE), but a
  // quoted "true" is a string and fails. The panose-1 value passes with ten numbers and fails with
  // nine. A width of two values passes the plain viewport checker and fails the Ms one. The pad
  // descriptor takes its number and symbol in either order, and "extends" takes a name such as
  // thumbs but not none.
  const Case cases[] = {
      {checkInheritsDescriptor, u"inherits", u"TRUE", true},
      {checkInheritsDescriptor, u"inherits", u"\"true\"", false},
      {checkNavigationDescriptor, u"navigation", u"auto", true},
      {checkNavigationDescriptor, u"navigation", u"always", false},
      {checkTypesDescriptor, u"types", u"slide forward", true},
      {checkOrientationDescriptor, u"orientation", u"landscape", true},
      {checkUserZoomDescriptor, u"user-zoom", u"fixed", true},
      {checkViewportFitDescriptor, u"viewport-fit", u"cover", true},
      {checkFontDisplayDescriptor, u"font-display", u"optional", true},
      {checkFontDisplayDescriptor, u"font-display", u"maybe", false},
      {checkFontNamedInstanceDescriptor, u"font-named-instance", u"\"Bold\"", true},
      {checkSyntaxDescriptor, u"syntax", u"\"<length> | auto\"", true},
      {checkSyntaxDescriptor, u"syntax", u"<length>", false},
      {checkViewportSizeDescriptor, u"width", u"device-width 480px", true},
      {checkMsViewportSizeDescriptor, u"width", u"device-width 480px", false},
      {checkPanoseDescriptor, u"panose-1", u"2 0 5 3 0 0 0 2 0 4", true},
      {checkPanoseDescriptor, u"panose-1", u"2 0 5 3 0 0 0 2 0", false},
      {checkZoomDescriptor, u"zoom", u"auto", true},
      {checkCounterStyleSystem, u"system", u"extends none", false},
      {checkCounterStyleSystem, u"system", u"extends thumbs", true},
      {checkCounterStyleSystem, u"system", u"fixed 3", true},
      {checkCounterStyleSystem, u"system", u"fixed", true},
      {checkCounterStyleSymbols, u"symbols", u"\"a\" b url(x.png)", true},
      {checkCounterStyleSymbols, u"symbols", u",", false},
      {checkCounterStylePad, u"pad", u"3 \"0\"", true},
      {checkCounterStylePad, u"pad", u"\"0\" 3", true},
      {checkCounterStyleFallback, u"fallback", u"none", false},
      {checkCounterStyleRange, u"range", u"1 10, 20 infinite", true},
      {checkCounterStyleRange, u"range", u"auto", true},
      {checkCounterStyleAdditiveSymbols, u"additive-symbols", u"1 I, 5 V", true},
      {checkCounterStyleSpeakAs, u"speak-as", u"spell-out", true},
      {checkRenderingIntent, u"rendering-intent", u"perceptual", true},
      {checkColorProfileSrc, u"src", u"url(p.icc)", true},
      {checkBasePalette, u"base-palette", u"dark", true},
      {checkFontWeightDescriptor, u"font-weight", u"100 900", true},
      {checkFontWeightDescriptor, u"font-weight", u"auto", true},
      {checkFeatureValueIntegers, u"nice-style", u"12 3", true},
  };
  // All rows share one expectation, so the failure text has to name the descriptor and its value
  // to show which row broke.
  for (const Case &c : cases)
    EXPECT_EQ(accepts(c.check, c.name, c.value), c.accepted) << csstest::utf8(c.name) << ": " << csstest::utf8(c.value);
}

TEST_F(DescriptorChecks, TheUniversalSyntaxMarksTheRule) {
  StyleDeclarationBlock rule;
  StyleObject &object = value(u"syntax", u"\"*\"");
  // The checker writes its mark into the block the value points to, so the block has to be
  // attached before the call.
  object.block = &rule;
  EXPECT_TRUE(checkSyntaxDescriptor(object));
  // Testing the single bit keeps the expectation independent of whatever else wordB holds.
  EXPECT_NE(rule.wordB & StyleDeclarationBlock::UniversalSyntax, 0u);
}

TEST_F(DescriptorChecks, FontLanguageOverrideWantsAnOpenTypeTag) {
  // Case decides here: "DEU" passes without a message, while the same letters in lower case are
  // the bad tag used below.
  EXPECT_TRUE(accepts(checkFontLanguageOverride, u"font-language-override", u"\"DEU\""));
  EXPECT_TRUE(withId(2020070807).empty());
  // A quiet check fails on a bad tag and says nothing; a loud one gives the tag error and takes the string, so that
  // the error is the value's only message.
  StyleObject &quiet = value(u"font-language-override", u"\"deu\"");
  // The flag goes on before the check. The checker is called directly because accepts() would make
  // a new value without it.
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_FALSE(checkFontLanguageOverride(quiet));
  EXPECT_TRUE(withId(2020070807).empty());
  EXPECT_TRUE(accepts(checkFontLanguageOverride, u"font-language-override", u"\"deu\""));
  // The pointer is tested with ASSERT because the next statement reads the message through it.
  const MsgRecord *error = only(2020070807);
  ASSERT_NE(error, nullptr);
  // A backward search that starts at position 0 can match only there, so a result of 0 means that
  // the text begins with this sentence. Whatever follows it is left open.
  EXPECT_EQ(text(error).rfind("Expected a <string> value here that is a three or four letter case-sensitive OpenType "
                              "language system tag.",
                              0),
            0u);
}

TEST_F(DescriptorChecks, ThinFontWeightsGetTheAccessibilityNoteThreeTimes) {
  setFlag(1021, 0x100000, true);
  setFlag(1035, 1, false); // no WCAG 2.0 levels
  // Four values at four places (the same message at the same place would be stored once).
  for (const char16_t *text : {u"200", u" 200", u"  200", u"   200"}) addFontWeightNotes(value(u"font-weight", text));
  addFontWeightNotes(value(u"font-weight", u"301"));
  // Four thin weights were checked and three notes are stored, so the fourth one fell to the
  // display limit and not to the rule about equal places.
  EXPECT_EQ(withId(2019031600).size(), 3u);
}

TEST_F(DescriptorChecks, WithWcagButNotLevelAaaThereIsNoThinWeightNote) {
  setFlag(1021, 0x100000, true);
  setFlag(1035, 1, true);
  // The WCAG option stays on and just this level bit is cleared, so the missing note is due to the
  // level.
  setFlag(1035, 8, false);
  addFontWeightNotes(value(u"font-weight", u"200"));
  // The note has two ids, and both are checked so that it cannot turn up in its other form.
  EXPECT_TRUE(withId(2019031601).empty());
  EXPECT_TRUE(withId(2019031600).empty());
}

// The second argument decides which names are taken. With 10, font-display passes while color is
// refused with a message. With 16, a name chosen by the author such as nice-style passes if its
// value does.
TEST_F(DescriptorChecks, FontFeatureValuesDeclarations) {
  EXPECT_TRUE(checkFontFeatureValuesDeclaration(value(u"font-display", u"swap"), 10));
  EXPECT_FALSE(checkFontFeatureValuesDeclaration(value(u"color", u"red"), 10));
  EXPECT_EQ(withId(2022100400).size(), 1u);
  EXPECT_TRUE(checkFontFeatureValuesDeclaration(value(u"nice-style", u"12"), 16));
  // Checked before the bad name is tried, so the message found afterwards can come only from
  // "1st-style", which starts with a digit and so is no CSS identifier.
  EXPECT_TRUE(withId(2014100802).empty());
  checkFontFeatureValuesDeclaration(value(u"1st-style", u"12"), 16);
  EXPECT_EQ(text(only(2014100802)), "The feature value name \"1st-style\" does not appear to be a valid CSS identifier "
                                    "when it must be.");
}

// Neither option flag is set here, unlike in the two thin weight tests above, and 100 is thinner
// than the 200 that gets the note there.
TEST_F(DescriptorChecks, NoThinWeightNoteWithoutTheAccessibilityOption) {
  addFontWeightNotes(value(u"font-weight", u"100"));
  EXPECT_TRUE(withId(2019031600).empty());
}

} // namespace
