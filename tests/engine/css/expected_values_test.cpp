// The expected-values message: the list of what was expected, the suggestions for common slips, a quoted value and
// the expression() note.
#include <gtest/gtest.h>

#include "engine/css/value_fixture.h"
#include "engine/config/cfg_store.h"
#include "engine/css/css_ref_store.h"
#include "engine/rules/var_store.h"

namespace {

using csstest::ValueTest;
using msgtest::utf8;

class ExpectedTest : public ValueTest {
protected:
  // Returns the text of the one message the call gave. Any other number of messages comes back as
  // a count in brackets, so a test can expect silence by comparing with "(0 messages)", and a
  // failed comparison shows how many there were.
  std::string report(std::u16string_view name, std::u16string_view text, const char16_t *const *keywords,
                     uint32_t types, uint32_t options = 0) {
    // Sets earlier messages aside so that fresh() returns those of this call alone. It does not
    // reset the display limits, which go on counting from one report() to the next within a test.
    forget();
    StyleObject &object = value(name, text);
    object.reportExpectedValues(keywords, types, options);
    const auto found = fresh();
    // The parameter named text hides the fixture's method of the same name, so the call needs
    // this->.
    return found.size() == 1 ? this->text(found[0]) : "(" + std::to_string(found.size()) + " messages)";
  }
  // Asks for the suggestion alone, without building a message. The result stays something other
  // than a string when there is no suggestion, and the helper turns that into "(none)".
  std::string suggestion(std::u16string_view name, std::u16string_view text) {
    StyleObject &object = value(name, text);
    VarStore out;
    object.suggestValue(out);
    return out.isString() ? utf8(out.stringView()) : "(none)";
  }
};

// The list is passed as a bare pointer without a length, so its last entry serves as the end mark:
// the messages below name just "auto" and "none".
constexpr const char16_t *autoNone[] = {u"auto", u"none", u""};

TEST_F(ExpectedTest, TheListOfExpectedValues) {
  // Type bits can merge in the text. On their own, 0x1 is worded as a length and 0x80 as a
  // frequency or a resolution; this mask holds both and more, and the message gives one
  // <dimension> entry for them.
  EXPECT_EQ(report(u"width", u"foo", autoNone, 0x2000e1),
            "The \"width\" property has an invalid value \"foo\". This property must have one of the following values: "
            "\"auto\", \"none\", or a valid <dimension> (like a <length>, <time>, <frequency>, <resolution>, etc).");
  // A list with a single entry changes the wording from "one of the following values" to "the
  // following value", and the option turns the length into a non-negative one.
  EXPECT_EQ(report(u"height", u"foo", nullptr, 0x1, 0x1000000),
            "The \"height\" property has an invalid value \"foo\". This property must have the following value: a "
            "non-negative length.");
  EXPECT_EQ(report(u"src", u"foo", nullptr, 0x10, 2),
            "The \"src\" descriptor has an invalid value \"foo\". This descriptor must have one of the following "
            "values: a valid url() or a valid URI.");
  // One type bit can stand for two entries, so this message uses the "one of" wording although a
  // single bit is set.
  EXPECT_EQ(report(u"top", u"foo", nullptr, 0x80),
            "The \"top\" property has an invalid value \"foo\". This property must have one of the following values: "
            "a valid frequency or a valid resolution.");
}

TEST_F(ExpectedTest, SuggestionsAndQuotedValues) {
  // The suggestion goes in front of the usual sentence, which is why the expected text ends with
  // "The ". Only the start is compared.
  EXPECT_EQ(report(u"max-width", u"auto", autoNone, 0x1).rfind("Should this be \"none\" instead of \"auto\"? The ", 0),
            0u);
  // The quotes belong to the value text, and this remark may stand anywhere in the message, hence
  // find() and not a comparison of the start.
  EXPECT_NE(report(u"transition-delay", u"'0'", nullptr, 0x40).find("This value is quoted, but should it be? "),
            std::string::npos);
  constexpr const char16_t *alignments[] = {u"left", u"center", u"right", u""};
  EXPECT_EQ(
      report(u"text-align", u"centre", alignments, 0).rfind("Should this be \"center\" instead of \"centre\"?", 0), 0u);
  // With neither keywords nor types there is no list to choose from. The suggestion comes from the
  // value, which fits another property, so it replaces the property name and not the value.
  EXPECT_EQ(report(u"font-style", u"bold", nullptr, 0)
                .rfind("Should this property be \"font-weight\" instead of \"font-style\"?", 0),
            0u);
}

// No keyword list is passed here, so a suggestion rests on the property name and the value alone.
// That is why auto and none swap roles between max-width and min-width.
TEST_F(ExpectedTest, SuggestValue) {
  EXPECT_EQ(suggestion(u"max-width", u"auto"), "none");
  EXPECT_EQ(suggestion(u"min-width", u"none"), "auto");
  // A quoted word is a string and not the keyword, so the advice for a plain auto does not apply.
  EXPECT_EQ(suggestion(u"max-width", u"\"auto\""), "(none)");
  EXPECT_EQ(suggestion(u"border-color", u"none"), "transparent");
  EXPECT_EQ(suggestion(u"-webkit-transition-timing-function", u"step(3)"), "steps(...)");
  EXPECT_EQ(suggestion(u"box-shadow", u"0"), "none");
  EXPECT_EQ(suggestion(u"background-repeat", u"none"), "no-repeat");
  EXPECT_EQ(suggestion(u"-webkit-background-clip", u"content-box"), "content");
  // The name is no real property, which shows that this spelling is corrected whatever the
  // property is.
  EXPECT_EQ(suggestion(u"anything", u"norepeat"), "no-repeat");
  EXPECT_EQ(suggestion(u"width", u"10px"), "(none)");
}

TEST_F(ExpectedTest, ExpressionGetsItsNoteThreeTimes) {
  // Each round uses another property, but all four share one limit. The fourth report is silent:
  // the usual list of expected values does not step in when the note is used up.
  const char16_t *names[] = {u"width", u"height", u"top", u"left"};
  for (int i = 0; i < 4; ++i) {
    const std::string got = report(names[i], u"expression(document.body.clientWidth)", nullptr, 0x1);
    if (i < 3) {
      EXPECT_EQ(got.rfind("The CSS expression() value is Internet Explorer 5+ specific", 0), 0u) << got;
    } else {
      EXPECT_EQ(got, "(0 messages)");
    }
  }
}

TEST_F(ExpectedTest, ExpressionInStandardsModeIsNotLimited) {
  // The mode has to be set before the values report, since it selects the note's other id, the one
  // without a limit.
  engine.runFlags |= 0x1; // standards-compliant mode
  const char16_t *names[] = {u"width", u"height", u"top", u"left"};
  for (const char16_t *name : names)
    value(name, u"expression(document.body.clientWidth)").reportExpectedValues(nullptr, 0x1, 0);
  const auto notes = withId(2021090701);
  // An exact count is needed first, because the loop below would pass without testing anything if
  // no note were found.
  ASSERT_EQ(notes.size(), 4u);
  // Limited messages end with a sentence on how often they are displayed. The word must be missing
  // here because this form is given every time.
  for (const MsgRecord *note : notes) EXPECT_EQ(text(note).find("displayed"), std::string::npos) << text(note);
  EXPECT_TRUE(withId(2008021100).empty());
  engine.runFlags &= ~0x1u;
}

TEST_F(ExpectedTest, NameTheReferenceKnowsGetsTheReferenceWording) {
  CfgStore configuration;
  configuration.cssReference = makeCssRefStore();
  // The engine keeps only a pointer to the configuration, so the earlier one is saved here and put
  // back at the end, before the local one is destroyed.
  CfgStore *before = engine.configuration;
  engine.configuration = &configuration;
  // width has a row in the reference: its wording replaces the list of expected values.
  const std::string known = report(u"width", u"foo", autoNone, 0x1);
  // The phrase "must have" belongs to the list of expected values, so its absence shows that the
  // list was replaced and not merely extended.
  EXPECT_EQ(known.find("must have"), std::string::npos) << known;
  EXPECT_NE(known.find("\"width\""), std::string::npos) << known;
  // A name the reference has no row for keeps the list.
  const std::string unknown = report(u"-brd-unknown-name", u"foo", autoNone, 0x1);
  EXPECT_NE(unknown.find("This property must have one of the following values: \"auto\", \"none\", or a valid "
                         "length."),
            std::string::npos)
      << unknown;
  // A quiet value says nothing either way.
  forget();
  StyleObject &quiet = value(u"width", u"foo");
  quiet.contextFlags |= StyleObject::Quiet;
  quiet.reportExpectedValues(autoNone, 0x1, 0);
  EXPECT_TRUE(fresh().empty());
  // The checks above use EXPECT, which does not leave the test on a failure, so this line is
  // reached in either case. An ASSERT before it could leave the engine pointing at a destroyed
  // object.
  engine.configuration = before;
}

// The typed matcher says what was expected when no type takes the token and it reports outside a grammar's
// token-by-token match (report bit without 0x400); inside one, and without the report bit, it says nothing.
TEST_F(ExpectedTest, AFailedTypedMatchThatReportsSaysWhatWasExpected) {
  struct Case {
    uint32_t options;
    size_t messages;
  };
  const Case cases[] = {
      {StyleObject::matchReport, 1}, {StyleObject::matchReport | StyleObject::matchNoExtraText, 0}, {0, 0}};
  for (const Case &c : cases) {
    forget();
    StyleObject &object = value(u"width", u"foo");
    // The matcher works on tokens, so the value is split here before it is called.
    object.tokenize();
    // The match fails in all three rows. The options decide only whether the failure is reported.
    EXPECT_FALSE(object.matchTypedValue(autoNone, StyleObject::typeKeywords | StyleObject::typeLength, c.options,
                                        nullptr));
    const auto found = fresh();
    // ASSERT stops the test on a wrong count, so found[0] below is read only when it exists.
    ASSERT_EQ(found.size(), c.messages) << c.options;
    if (c.messages) {
      EXPECT_EQ(text(found[0]), "The \"width\" property has an invalid value \"foo\". This property must have one of "
                                "the following values: \"auto\", \"none\", or a valid length.");
    }
  }
}

TEST_F(ExpectedTest, QuietOrSubstitutedValuesSayNothing) {
  StyleObject &quiet = value(u"width", u"foo");
  quiet.contextFlags |= StyleObject::Quiet;
  quiet.reportExpectedValues(nullptr, 0x1, 0);
  // A value with var() is known only after substitution, so nothing can be said about the "foo"
  // next to it either.
  EXPECT_EQ(report(u"width", u"var(--w) foo", nullptr, 0x1), "(0 messages)");
  EXPECT_TRUE(store->messages.empty());
}

} // namespace
