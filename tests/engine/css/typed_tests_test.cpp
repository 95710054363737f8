// The typed tests of angles, times, frequencies, resolutions and flex: what each accepts, the pending error of
// what it refuses (and its text), the SVG angle rule, the turn notes and the resolution's positive error.
#include <gtest/gtest.h>

#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;

// Each call of test() gets its own style object and token, so flags and pending errors left by one
// case cannot colour the next. The engine and its message list are shared within a test, which is
// why message counts below add up from call to call.
class TypedTest : public ValueTest {
protected:
  enum Kind { angle, time, frequency, resolution, flex };
  // The test of kind on the first token of "width: text"; pending receives the first pending error.
  bool test(Kind kind, std::u16string_view text, int32_t *pending = nullptr, std::string *pendingText = nullptr,
            uint32_t options = 1) {
    // The object is stored in the fixture, not on the stack, because last must still point to a
    // live object when a test reads its stateFlags after this returns.
    objects.push_back(std::make_unique<StyleObject>(&engine));
    StyleObject &object = *objects.back();
    last = &object;
    tokens.push_back(std::make_unique<StyleToken>(text));
    StyleToken &token = *tokens.back();
    const uint32_t start = 0;
    uint32_t flags = 0;
    bool ok = false;
    // The five checks differ in signature: only angle and flex take the start position, flex takes
    // its token by pointer, and time has a last argument, 0 here, that refuses negative values.
    switch (kind) {
    case angle: ok = checker().isStyleAngle(&object, token, &start, &flags, options); break;
    case time: ok = checker().isStyleTime(&object, token, &flags, options, 0); break;
    case frequency: ok = checker().isStyleFrequency(&object, token, &flags, options); break;
    case resolution: ok = checker().isStyleResolution(&object, token, &flags, options); break;
    case flex: ok = checker().isStyleFlex(&object, &token, &start, &flags, options); break;
    }
    // Both outputs are optional. They are read after the check, from an object no other check has
    // touched, so the first pending error is the one this call recorded.
    if (pending) *pending = firstPending(object);
    if (pendingText) *pendingText = firstPendingText(object);
    return ok;
  }
  void legacy(bool on) { setFlag(1001, 0x800, on); }
  StyleObject *last = nullptr;
  std::vector<std::unique_ptr<StyleToken>> tokens;
};

TEST_F(TypedTest, EachTestAcceptsItsUnitsAndRecordsWhyItRefuses) {
  // The pending text is the part that was not understood: "90degx" gives "x" and "2sec" gives
  // "ec", but "2min" gives the whole "min". A missing unit gives an empty text. Refused
  // resolutions and flex values record nothing, hence 0 and "(none)". A minus sign alone is no
  // reason to refuse: "-0Hz" passes while "-1Hz" gives 377.
  struct Case {
    Kind kind;
    const char16_t *text;
    bool ok;
    int32_t pending;
    const char *pendingText;
  } cases[] = {
      {angle, u"90deg", true, 0, "(none)"},
      {angle, u"1.5rad", true, 0, "(none)"},
      {angle, u"100grad", true, 0, "(none)"},
      {angle, u"0.25turn", true, 0, "(none)"},
      {angle, u"calc(90deg)", true, 0, "(none)"},
      {angle, u"90", false, 365, ""},
      {angle, u"0", false, 365, ""},
      {angle, u"90 deg", false, 362, ""},
      {angle, u"90degx", false, 364, "x"},
      {angle, u"90dog", false, 361, "dog"},
      {angle, u"deg", false, 384, ""},
      {time, u"2s", true, 0, "(none)"},
      {time, u"200ms", true, 0, "(none)"},
      {time, u"2S", true, 0, "(none)"},
      {time, u"2", false, 370, ""},
      {time, u"0", false, 370, ""},
      {time, u"-2s", false, 371, ""},
      {time, u"2sec", false, 369, "ec"},
      {time, u"2min", false, 366, "min"},
      {frequency, u"440Hz", true, 0, "(none)"},
      {frequency, u"1khz", true, 0, "(none)"},
      {frequency, u"-1Hz", false, 377, ""},
      {frequency, u"-0Hz", true, 0, "(none)"},
      {frequency, u"440", false, 376, ""},
      {frequency, u"5mhz", false, 372, "mhz"},
      {resolution, u"2x", true, 0, "(none)"},
      {resolution, u"96dpi", true, 0, "(none)"},
      {resolution, u"2dppx", true, 0, "(none)"},
      {resolution, u"2", false, 0, "(none)"},
      {resolution, u"2dpix", false, 0, "(none)"},
      {flex, u"1fr", true, 0, "(none)"},
      {flex, u"1FR", true, 0, "(none)"},
      {flex, u"1", false, 0, "(none)"},
      {flex, u"1frx", false, 0, "(none)"},
  };
  for (const Case &c : cases) {
    // No row expects -1, so a value that was never written would fail the comparison.
    int32_t pending = -1;
    std::string pendingText;
    EXPECT_EQ(test(c.kind, c.text, &pending, &pendingText), c.ok) << msgtest::utf8(c.text);
    EXPECT_EQ(pending, c.pending) << msgtest::utf8(c.text);
    EXPECT_EQ(pendingText, c.pendingText) << msgtest::utf8(c.text);
    // An accepted resolution leaves the Accepted flag clear, unlike the other four kinds: "1fr"
    // sets it, "2x" does not.
    EXPECT_EQ((last->stateFlags & StyleObject::Accepted) != 0, c.ok && c.kind != resolution) << msgtest::utf8(c.text);
  }
}

TEST_F(TypedTest, NegativeTimesWhereTheyAreAllowed) {
  StyleObject &object = value(u"transition-delay", u"-2s");
  // The last argument 1 allows negative times; with 0 the same "-2s" is refused with 371 in the
  // table above.
  EXPECT_TRUE(checker().isStyleTime(&object, object.tokens[0], nullptr, 1, 1));
}

TEST_F(TypedTest, AResolutionOfZeroIsAcceptedWithThePositiveErrorUnlessQuiet) {
  EXPECT_TRUE(test(resolution, u"0dpi"));
  const MsgRecord *m = only(2022061200);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "A <resolution> number must be strictly positive.");
  // Options 3 adds bit 2 to the usual 1. With it "-1dpi" passes silently, so the count stays at
  // the one message from "0dpi".
  EXPECT_TRUE(test(resolution, u"-1dpi", nullptr, nullptr, 3)); // allowed: no second message
  EXPECT_EQ(withId(2022061200).size(), 1u);

  // Built by hand because Quiet must be set before the check runs, and test() creates and checks
  // its object in one step.
  StyleObject quiet(&engine);
  quiet.contextFlags |= StyleObject::Quiet;
  StyleToken zero(u"0dpi");
  EXPECT_FALSE(checker().isStyleResolution(&quiet, zero, nullptr, 1));
  EXPECT_EQ(withId(2022061200).size(), 1u);
}

TEST_F(TypedTest, AFlexNumberBeforeALengthUnitMovesTheCursorPastIt) {
  StyleObject &object = value(u"grid-template-columns", u"1 px");
  ASSERT_EQ(object.tokens.size(), 2u);
  // The cursor starts on "px", the token after the number. The value is refused, yet the cursor
  // still moves from 1 to 2.
  object.cursor = 1;
  const uint32_t start = 0;
  EXPECT_FALSE(checker().isStyleFlex(&object, &object.tokens[0], &start, nullptr, 1));
  EXPECT_EQ(object.cursor, 2u);
}

TEST_F(TypedTest, InSvgAttributeModeAPlainNumberIsAnAngleAndAUnitAnError) {
  styleCheckerOf(engine).svgContextDepth = 1;
  StyleToken plain(u"90"), withUnit(u"90deg");
  const uint32_t start = 0;
  EXPECT_TRUE(checker().isStyleAngle(nullptr, plain, &start, nullptr, 0));
  // The unit is reported as a message only; the result is still true, so the return value alone
  // cannot tell the two cases apart.
  EXPECT_TRUE(checker().isStyleAngle(nullptr, withUnit, &start, nullptr, 0));
  const MsgRecord *m = only(2026012946);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Angle units are not allowed in this SVG context.");
  styleCheckerOf(engine).svgContextDepth = 0;
}

TEST_F(TypedTest, TheTurnUnitIsNotedUnderTheLegacyOptionOnly) {
  EXPECT_TRUE(test(angle, u"0.25turn"));
  EXPECT_TRUE(withId(2014092609).empty());
  legacy(true);
  // The suggested values are equal to the input: 0.25 of 360 degrees is 90deg, and 0.25 of 400
  // gradians is 100grad.
  EXPECT_TRUE(test(angle, u"0.25turn"));
  const MsgRecord *m = only(2014092609);
  ASSERT_NE(m, nullptr);
  EXPECT_NE(text(m).find("For example, use 90deg or 100grad instead. This message is displayed up to 3 times."),
            std::string::npos)
      << text(m);
  // A huge number is clamped before it becomes a whole number.
  EXPECT_TRUE(test(angle, u"1e300turn"));
  // One note comes from "0.25turn" and one from "1e300turn"; the call made before legacy(true)
  // added none.
  EXPECT_EQ(withId(2014092609).size(), 2u);
  // turn followed by letters: the general note (and the unit is refused).
  EXPECT_FALSE(test(angle, u"1turnx"));
  m = only(2010050402);
  ASSERT_NE(m, nullptr);
  // rfind with position 0 matches only at the start, so this tests the prefix and leaves the rest
  // of the text free.
  EXPECT_EQ(text(m).rfind("A new CSS3 angle unit (\"turnx\") was used.", 0), 0u) << text(m);
}

TEST_F(TypedTest, ImageFunctions) {
  // The three results are independent. "-webkit-gradient" is an image and prefixed but does not
  // set GradientSeen, and "-moz-gradient" sets PrefixedImageSeen although it is refused as an
  // image.
  struct Case {
    const char16_t *text;
    bool image;
    bool gradient;
    bool prefixed;
  } cases[] = {
      {u"linear-gradient(red, blue)", true, true, false},
      {u"-webkit-linear-gradient(red, blue)", true, true, true},
      {u"-webkit-gradient(linear, left top, left bottom, from(red), to(blue))", true, false, true},
      {u"-moz-gradient(linear, left top)", false, false, true},
      {u"cross-fade(url(a.png), url(b.png))", true, false, false},
      {u"image-set(\"a.png\" 1x)", true, false, false},
      {u"if(media(print): url(a.png))", true, false, false},
      {u"foo(red)", false, false, false},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(u"background-image", c.text);
    EXPECT_EQ(checker().isStyleImageFunction(object, object.tokens[0], 0), c.image) << msgtest::utf8(c.text);
    EXPECT_EQ((object.stateFlags & StyleObject::GradientSeen) != 0, c.gradient) << msgtest::utf8(c.text);
    EXPECT_EQ((object.stateFlags & StyleObject::PrefixedImageSeen) != 0, c.prefixed) << msgtest::utf8(c.text);
  }
  // if() is an image only when it stands alone.
  StyleObject &among = value(u"background-image", u"if(media(print): url(a.png)) red");
  // The same if() is accepted in the table; here the "red" after it makes the result false.
  EXPECT_FALSE(checker().isStyleImageFunction(among, among.tokens[0], 0));
}

} // namespace
