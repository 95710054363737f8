// The wording of value messages: the invalid-value sentence and its suggestions, the nouns and categories of a
// value, and what the engine's message builders read of a value.
#include <gtest/gtest.h>

#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;

// The answer starts at -1, so a call that never sets it can be told from one that answers 0. Each
// call formats into a store of its own.
std::string sentence(StyleObject &object, bool withReference, const char16_t *valueText, int32_t *result = nullptr) {
  StrStore text;
  int32_t answer = -1;
  object.formatInvalidValueMessage(text, withReference, valueText, false, &answer);
  if (result) *result = answer;
  return msgtest::utf8(text.view());
}

// An empty value gets the "missing" sentence instead of the "invalid" one.
TEST_F(ValueTest, TheInvalidValueSentence) {
  StyleObject &empty = value(u"color", u"");
  EXPECT_EQ(sentence(empty, true, nullptr), "The value of the \"color\" property is missing.");
  StyleObject &width = value(u"width", u"foo");
  EXPECT_EQ(sentence(width, true, u"foo"), "The value \"foo\" of the \"width\" property is invalid.");
  StrStore misplaced;
  // The fourth argument adds "(or misplaced)"; the helper above passes false for it, so this case
  // calls the formatter directly.
  width.formatInvalidValueMessage(misplaced, false, u"foo", true, nullptr);
  EXPECT_EQ(msgtest::utf8(misplaced.view()), "The value \"foo\" of the \"width\" property is invalid (or misplaced).");
}

// The suggestion comes from a value that would suit the other property: italic belongs to
// font-style and bold to font-weight, while wide suits neither. The result is 3 with a suggestion
// and 0 without.
TEST_F(ValueTest, AValueMeantForAnotherProperty) {
  StyleObject &weight = value(u"font-weight", u"italic");
  int32_t result = 0;
  EXPECT_EQ(sentence(weight, true, u"italic", &result),
            "The value \"italic\" of the \"font-weight\" property is invalid. Should the property for this value be "
            "\"font-style\" instead?");
  EXPECT_EQ(result, 3);
  // Forming the sentence must leave the value as it was: the cursor back at the start and the
  // quiet flag off, or later messages about this value would be lost.
  EXPECT_EQ(weight.cursor, 0u);
  EXPECT_FALSE(weight.contextFlags & StyleObject::Quiet);
  StyleObject &style = value(u"font-style", u"bold");
  EXPECT_EQ(sentence(style, true, u"bold", &result),
            "The value \"bold\" of the \"font-style\" property is invalid. Should the property for this value be "
            "\"font-weight\" instead?");
  StyleObject &plain = value(u"font-weight", u"wide");
  EXPECT_EQ(sentence(plain, true, u"wide", &result), "The value \"wide\" of the \"font-weight\" property is invalid.");
  EXPECT_EQ(result, 0);
}

// The quotes appear twice because the string keeps its own inside those of the sentence.
TEST_F(ValueTest, ALoneQuotedString) {
  StyleObject &width = value(u"width", u"\"10px\"");
  EXPECT_EQ(sentence(width, true, u"\"10px\""),
            "The value \"\"10px\"\" of the \"width\" property is invalid. The value cannot be a quoted string.");
  // For the syntax descriptor a quoted string is the normal form, so the sentence about quoted
  // strings must not appear. Without a value text the sentence names only the descriptor.
  StyleObject &syntax = value(u"syntax", u"\"<length>\"");
  syntax.contextKind = 49;
  EXPECT_EQ(sentence(syntax, true, nullptr), "The value of the \"syntax\" descriptor is invalid.");
}

// A unit with no number in front brings in the hint, which stands before the sentence and not
// after it.
TEST_F(ValueTest, MissingNumberHint) {
  StyleObject &object = value(u"width", u"px");
  EXPECT_EQ(sentence(object, false, u"px"),
            "If this value should be a length, then a number should immediately precede \"px\", with no whitespace "
            "between the number and the unit. The value \"px\" of the \"width\" property is invalid.");
}

// One object goes through all the cases, so each step has to undo the fields of the step before. A
// field left set could decide the next answer.
TEST_F(ValueTest, KindWordsNounsAndCategories) {
  StyleObject object(&engine);
  object.setName(u"src");
  // Both lambdas hold the object by reference, so each call reads its state at that moment.
  const auto kind = [&] { return msgtest::utf8(object.getContextKindName()); };
  const auto noun = [&] { return msgtest::utf8(object.getDescription()); };
  EXPECT_EQ(kind(), "property");
  EXPECT_EQ(noun(), "property value");
  object.contextKind = 20;
  EXPECT_EQ(kind(), "descriptor");
  EXPECT_EQ(noun(), "descriptor value");
  object.contextKind = 14;
  EXPECT_EQ(kind(), "declaration");
  object.contextKind = 0;
  object.contextKindOverride = 22;
  EXPECT_EQ(kind(), "descriptor");
  object.contextKindOverride = 0;
  StyleObject parent(&engine);
  parent.stateFlags |= StyleObject::MediaQueryList;
  object.parent = &parent;
  // The words "media feature" need two things at once: the nested flag here and the media query
  // flag on the parent.
  object.contextFlags |= StyleObject::Nested;
  EXPECT_EQ(kind(), "media feature");
  // A plain assignment, so the nested flag goes as well and the parent no longer counts.
  object.contextFlags = StyleObject::PlainValue;
  EXPECT_EQ(kind(), "");
  EXPECT_EQ(noun(), "value");
  object.contextFlags = 0;
  // With both flags set the pseudo-class wins over the function; the function noun needs its flag
  // alone.
  object.stateFlags = StyleObject::FunctionArguments | StyleObject::PseudoClassArguments;
  EXPECT_EQ(noun(), "pseudo-class");
  EXPECT_EQ(object.describe() & StyleObjectView::functionOrPseudo, StyleObjectView::functionOrPseudo);
  object.stateFlags = StyleObject::FunctionArguments;
  EXPECT_EQ(noun(), "function");
  // The argument matters only in some states: true gives 16 for function arguments but 64 once the
  // state flags are clear, where false gives 16.
  EXPECT_EQ(object.getMessageKind(true), 16);
  object.stateFlags = 0;
  EXPECT_EQ(object.getMessageKind(true), 64);
  EXPECT_EQ(object.getMessageKind(false), 16);
  // The flag makes the noun come from contextNoun instead of being worked out from the state.
  object.contextFlags = StyleObject::UseContextNoun;
  object.contextNoun = u"sizes attribute value";
  EXPECT_EQ(noun(), "sizes attribute value");
  // An attribute value: SVG while the engine checks an attribute inside svg, else no category.
  object.stateFlags = StyleObject::AttributeValue;
  EXPECT_EQ(object.getMessageKind(), 0);
  styleCheckerOf(engine).svgContextDepth = 1;
  EXPECT_EQ(object.getMessageKind(), 70);
  styleCheckerOf(engine).svgContextDepth = 0;
}

// White space before the name and before the colon does not hide the declaration. The last
// argument chooses the place: false appends the hint to the text, true puts it in front.
TEST_F(ValueTest, TheMissingSemicolonHint) {
  StyleObject &object = value(u"color", u"red background: blue");
  StrStore text(u"The value is invalid.");
  EXPECT_TRUE(object.noteMissingSemicolon(text, u" background : blue", false));
  EXPECT_EQ(msgtest::utf8(text.view()), "The value is invalid. Is the previous declaration missing the ending "
                                        "semicolon? This appears to be a CSS property or declaration.");
  StrStore front(u"The value is invalid.");
  EXPECT_TRUE(object.noteMissingSemicolon(front, u"appearance: none", true));
  EXPECT_EQ(msgtest::utf8(front.view()), "Is the previous declaration missing the ending semicolon? This appears to "
                                         "be a CSS property or declaration. The value is invalid.");
  StrStore none(u"x");
  // An unknown property name and a missing colon are each enough to refuse.
  EXPECT_FALSE(object.noteMissingSemicolon(none, u"nosuch: blue", false));
  EXPECT_FALSE(object.noteMissingSemicolon(none, u"background blue", false));
  EXPECT_FALSE(object.noteMissingSemicolon(none, u"top: 0", false)); // too common a word to suggest it
  // This declaration was accepted above apart from its spacing, so the flag alone causes the
  // refusal: an attribute value has no declarations to separate.
  object.stateFlags |= StyleObject::AttributeValue;
  EXPECT_FALSE(object.noteMissingSemicolon(none, u"background: blue", false));
}

// The message is placed on the value: in "float: center" the word starts at column 8. A quiet
// value gets no message, and only() then gives null.
TEST_F(ValueTest, SuggestInsteadOf) {
  StyleObject &object = value(u"float", u"center");
  object.suggestInsteadOf(u"center", u"none", 2024010100);
  const MsgRecord *m = only(2024010100);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Should this be \"none\" instead of \"center\"?");
  EXPECT_EQ(m->location.column, 8);
  object.contextFlags |= StyleObject::Quiet;
  object.suggestInsteadOf(u"center", u"none", 2024010101);
  EXPECT_EQ(only(2024010101), nullptr);
}

} // namespace
