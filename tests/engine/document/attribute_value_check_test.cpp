// checkAttributeValue() and the white-space and content checks of listed attributes of the current tag, run from
// the start-tag program of a small configuration (engine/document/attribute_program_check.h): the answers come back
// in messages, and so do the messages the checks add themselves (their text, type, id and place).
#include <string>
#include <vector>

#include "engine/document/attribute_program_check.h"

namespace {

using markuptest::Msg;

// The same seven attribute names are passed again, as a space-separated list, to the base class in
// the constructor of AttributeValueCheck. A document that needs another attribute therefore means
// a change in both places to keep them in step.
const std::string kElements = R"(tag div
attribute title
attribute class
attribute dir
attribute rel
attribute hx
attribute width
attribute href
)";

// One row of a table for expectCases(): call is script text handed to answer() as it stands,
// document is the markup it runs on, and result is the whole expected answer. The tables write {}
// for a row without a message, which has to leave message.type at 0 to select the quiet branch.
struct CheckCase {
  const char *call;
  const char16_t *document;
  const char16_t *result;
  Msg message; // type 0: no message from the check (none whose text begins with the pattern's)
};

class AttributeValueCheck : public attributetest::AttributeProgramCheck {
protected:
  AttributeValueCheck() : AttributeProgramCheck(kElements, "title class dir rel hx width href") {}

  // Each case's answer, and its message (or, for a case without one, no message that contains quiet).
  void expectCases(std::initializer_list<CheckCase> cases, std::u16string_view quiet) {
    // answer() has to come first in the loop body, because the message checks after it read last,
    // which then holds the messages of this row's document. Swapping the steps would test a row
    // against the messages of the row before it.
    for (const CheckCase &c : cases) {
      // Both sides are turned into UTF-8 so that a mismatch is printed as text, with the call and
      // the messages received after it to identify the row.
      EXPECT_EQ(u16::toUtf8(answer(c.call, c.document)), u16::toUtf8(c.result)) << c.call << "\n"
                                                                                 << markuptest::describe(last);
      // A row without a message is held to the quiet text of its whole table, not to a text of its
      // own. Quiet must therefore be a phrase shared by the messages that the table's check could
      // add; a phrase that is too narrow would let an unwanted message pass.
      if (c.message.type != 0)
        EXPECT_TRUE(markuptest::hasMessage(last, c.message)) << c.call << "\n" << markuptest::describe(last);
      else
        EXPECT_FALSE(hasText(quiet)) << c.call << "\n" << markuptest::describe(last);
    }
  }
};

// Ends just before the list of allowed values, trailing space included. It serves as the expected
// text of a table row, and its length is later used to cut the value list out of the full message,
// so the two uses have to change together.
constexpr const char16_t *dirExpected =
    u"Bad value \"LTR\" for attribute \"dir\". The expected value is one of the following (case-sensitive): ";

TEST_F(AttributeValueCheck, KeywordsAndIntegers) {
  // Rows come in pairs that differ in flags or value, so the effect of one flag shows. For "LTR"
  // against "ltr", flags 1 answer 1, while 0x8001 answers 0 and adds an error at column 9, length
  // 3, which is exactly the value between the quotes. For "12px", flags 3 accept it and flags 5
  // reject it. An empty width passes with 0x801, and " big " passes with 0x201 despite the spaces
  // around it.
  expectCases({
      {"checkAttributeValue(1, 2026010100, 0, \"dir\", \"ltr\", \"rtl\", \"auto\")", u"<p dir=\"LTR\">", u"1", {}},
      {"checkAttributeValue(0x8001, 2026010100, 0, \"dir\", \"ltr\", \"rtl\", \"auto\")", u"<p dir=\"LTR\">", u"0",
       {1, 2026010100, 1, 9, 3, dirExpected}},
      // 0x2 needs only a sign and a digit at the start
      {"checkAttributeValue(3, 1, 0, \"width\", \"auto\")", u"<p width=\"12px\">", u"1", {}},
      {"checkAttributeValue(5, 1, 0, \"width\", \"auto\")", u"<p width=\"12px\">", u"0",
       {1, 1, -1, -1, -1,
        u"Bad value \"12px\" for attribute \"width\". The expected value is one of the following: \"auto\" or a "
        u"non-negative integer."}},
      {"checkAttributeValue(9, 1, 0, \"width\")", u"<p width=\"0\">", u"0",
       {1, 1, -1, -1, -1,
        u"Bad value \"0\" for attribute \"width\". The expected value is a positive integer."}},
      {"checkAttributeValue(0x401, 1, 0, \"width\", \"auto\")", u"<p width=\"-3\">", u"1", {}},
      {"checkAttributeValue(0x401, 1, 0, \"width\", \"auto\")", u"<p width=\"x1\">", u"0",
       {1, 1, -1, -1, -1,
        u"Bad value \"x1\" for attribute \"width\". The expected value is one of the following: \"auto\" or a value "
        u"that starts with a minus sign (-) or a digit (but saw \"x\" instead)."}},
      {"checkAttributeValue(0x801, 1, 0, \"width\", \"auto\")", u"<p width=\"\">", u"1", {}},
      {"checkAttributeValue(0x10001, 1, 0, \"class\", \"big\")", u"<p class=\" big red\">", u"1", {}},
      {"checkAttributeValue(0x201, 1, 0, \"class\", \"big\")", u"<p class=\" big \">", u"1", {}},
      // an absent attribute is not checked
      {"checkAttributeValue(1, 1, 0, \"dir\", \"ltr\")", u"<p title=\"t\">", u"1", {}},
  }, u"Bad value");
  // the three listed values of the case-sensitive dir check, joined with "or" before the last
  answer("checkAttributeValue(0x8001, 2026010100, 0, \"dir\", \"ltr\", \"rtl\", \"auto\")", u"<p dir=\"LTR\">");
  const std::vector<Msg> bad = markuptest::containing(last, u"Bad value");
  // This must be an ASSERT: the next statement indexes bad[0], which would be out of range if no
  // message had been found.
  ASSERT_EQ(bad.size(), 1u) << markuptest::describe(last);
  // Skips as many characters as dirExpected has and compares the rest exactly. That pins the comma
  // before "or" and the final full stop, which the table row above does not spell out.
  EXPECT_EQ(u16::toUtf8(bad[0].text.substr(std::u16string_view(dirExpected).size())),
            "\"ltr\", \"rtl\", or \"auto\".");
}

TEST_F(AttributeValueCheck, TokenLists) {
  // The pinned place covers the whole attribute value rather than the bad token: "next help odd"
  // starts at column 9 and is 4+1+4+1+3 = 13 characters long. Tokens are compared without regard
  // to case, so "next NEXT help" counts as a duplicate and is reported once, in lower case. The
  // list wording follows the number of names: three are joined with commas and "or", and a single
  // one is given as the expected value itself.
  expectCases({
      {"checkAttributeValue(0x21, 7, 0, \"rel\", \"next\", \"prev\", \"help\")", u"<p rel=\"next help\">", u"1", {}},
      {"checkAttributeValue(0x21, 7, 0, \"rel\", \"next\", \"prev\", \"help\")", u"<p rel=\"next help odd\">", u"0",
       {1, 7, 1, 9, 13,
        u"The \"rel\" value on the <p> element contains one or more bad or unrecognized tokens. The expected value is "
        u"a space-separated list of one or more of the following tokens: \"next\", \"prev\", or \"help\"."}},
      {"checkAttributeValue(0x121, 7, 0, \"rel\", \"next\")", u"<p rel=\"\">", u"1", {}},
      {"checkAttributeValue(0x21, 7, 0, \"rel\", \"next\")", u"<p rel=\"\">", u"0",
       {1, 7, -1, -1, -1,
        u"The \"rel\" value requires at least one token. The expected value is \"next\"."}},
      // duplicates: a warning with id + 1 that leaves the value acceptable, or an error that does not
      {"checkAttributeValue(0x41, 7, 0, \"rel\", \"next\", \"help\")", u"<p rel=\"next NEXT help\">", u"1",
       {2, 8, 1, 9, -1,
        u"The \"rel\" value on the <p> element contains the following duplicate token: \"next\"."}},
      {"checkAttributeValue(0x81, 7, 0, \"rel\", \"next\", \"help\")", u"<p rel=\"next NEXT help\">", u"0",
       {1, 8, 1, 9, -1,
        u"The \"rel\" value on the <p> element contains the following duplicate token: \"next\"."}},
      {"checkAttributeValue(0x40, 0, 0, \"rel\", \"a\", \"b\")", u"<p rel=\"a b a b\">", u"1",
       {2, -1, -1, -1, -1,
        u"The \"rel\" value on the <p> element contains the following duplicate tokens: \"a\" and \"b\"."}},
  }, u"The \"rel\" value");
  // the duplicate error alone gives no second message
  answer("checkAttributeValue(0x81, 7, 0, \"rel\", \"next\", \"help\")", u"<p rel=\"next NEXT help\">");
  // Guards against the value being reported twice, once for the duplicate and once more as a bad
  // value. The table above could not notice that, since it merely looks for a matching message
  // among those received.
  EXPECT_EQ(markuptest::containing(last, u"The \"rel\" value").size(), 1u) << markuptest::describe(last);
}

TEST_F(AttributeValueCheck, OptionsAndModifiers) {
  // "innerHTML" draws no complaint although it is not among the listed names, and swap:1s is
  // matched by the part before the colon. The unknown ones are expected as "bar:3" and "foo:2",
  // which is not their order in the document.
  EXPECT_EQ(u16::toUtf8(answer("checkAttributeValue(0x20001, 9, 0, \"hx\", \"swap\", \"settle\")",
                               u"<p hx=\"innerHTML swap:1s foo:2 bar:3\">")),
            "0");
  EXPECT_TRUE(markuptest::hasMessage(
      last, {2, 9, -1, -1, -1,
             u"The value of the \"hx\" attribute contains one or more unrecognized options or modifiers: \"bar:3\" "
             u"and \"foo:2\"."}))
      << markuptest::describe(last);
  EXPECT_EQ(u16::toUtf8(answer("checkAttributeValue(0x20001, 9, 0, \"hx\", \"swap\")", u"<p hx=\"innerHTML\">")), "1");
  // The option may also stand first in the value, and its name matches "SWAP" without regard to
  // case.
  EXPECT_EQ(u16::toUtf8(answer("checkAttributeValue(0x20001, 9, 0, \"hx\", \"SWAP\")", u"<p hx=\"swap:1s\">")), "1");
  // The Message call after the check is a probe: if the missing argument did not end the program,
  // it would run and ranOn() would be true.
  run("checkAttributeValue(0x20001, 9, 0, \"hx\"); Message(1, MSG_WARNING, \"R:after\");", u"<p hx=\"a:b\">");
  EXPECT_TRUE(hasText(u"process_checkAttributeValue() with flag 0x20000 requires $value1"))
      << markuptest::describe(last);
  EXPECT_FALSE(ranOn()) << markuptest::describe(last);
}

// The CSS syntax check hands the value to the CSS checker; what it can tell without one is tested here: the
// alternatives, the empty and blank values, the internal syntax names this build does not know, and the missing
// syntax name.
TEST_F(AttributeValueCheck, CssSyntaxWithoutTheGrammar) {
  // The first string is the syntax name and the strings after it are alternatives, so " AUTO "
  // passes through "auto" despite its case and outer spaces. Adding 0x800 to the flags goes with
  // accepting the empty value, and adding 0x2000 with accepting the blank one.
  expectCases({
      {"checkAttributeValue(0x1001, 3, 0, \"width\", \"-brd-unknown\")", u"<p width=\"10 px\">", u"1", {}},
      {"checkAttributeValue(0x1001, 3, 0, \"width\", \"width\", \"auto\")", u"<p width=\" AUTO \">", u"1", {}},
      {"checkAttributeValue(0x1801, 3, 0, \"width\", \"width\")", u"<p width=\"\">", u"1", {}},
      {"checkAttributeValue(0x3001, 3, 0, \"width\", \"width\")", u"<p width=\"  \">", u"1", {}},
  }, u"is invalid");
  run("checkAttributeValue(0x1001, 3, 0, \"width\"); Message(1, MSG_WARNING, \"R:after\");", u"<p width=\"1\">");
  EXPECT_TRUE(hasText(u"process_checkAttributeValue() with flag 0x1000 requires $value1"))
      << markuptest::describe(last);
  EXPECT_FALSE(ranOn()) << markuptest::describe(last);
}

TEST_F(AttributeValueCheck, EmptyNameOutsideAttributeProgramsIsAnError) {
  // An empty attribute name is an error here that ends the program, not a check that passes; the
  // absent attribute in KeywordsAndIntegers, by contrast, answers 1.
  run("checkAttributeValue(1, 1, 0, \"\", \"a\"); Message(1, MSG_WARNING, \"R:after\");", u"<p title=\"t\">");
  EXPECT_TRUE(hasText(u"attnametosearchfor is empty")) << markuptest::describe(last);
  EXPECT_FALSE(ranOn()) << markuptest::describe(last);
}

// --- checkAttributes and checkTagAttributes ---------------------------------------------------------------------

TEST_F(AttributeValueCheck, CheckAttributesReportsLeadingAndTrailingSpaces) {
  const std::string call = "checkAttributes(1, \"href\", \"title\");";
  run(call, u"<p href=\" x\" title=\"y \">");
  const std::vector<Msg> spaces = markuptest::containing(last, u"leading or trailing space");
  ASSERT_EQ(spaces.size(), 1u) << markuptest::describe(last);
  // Two offending attributes share one message, placed at the first of them. Column 10 is the
  // space after the opening quote of href, so the position includes the leading space.
  EXPECT_TRUE(markuptest::matches(
      spaces[0], {2, -1, 1, 10, -1,
                  u"The following attributes have values that have leading or trailing space characters: \"href\" "
                  u"\"title\".",
                  u"Extra Whitespace"}))
      << markuptest::describe(last);

  // With 3 in place of 1 the text gains the "[33] " prefix. The clean href is left out, and with
  // one name remaining the sentence changes to the singular.
  run("checkAttributes(3, \"title\", \"href\");", u"<p href=\"x\" title=\"y \">");
  EXPECT_TRUE(markuptest::hasMessage(
      last, {2, -1, 1, -1, -1,
             u"[33] The \"title\" attribute has a value that has leading or trailing space characters."}))
      << markuptest::describe(last);

  // The same document as in the first run, so the missing message is due to the 0 argument and not
  // to the values.
  run("checkAttributes(0, \"href\", \"title\");", u"<p href=\" x\" title=\"y \">");
  EXPECT_FALSE(hasText(u"leading or trailing space")) << markuptest::describe(last);
}

TEST_F(AttributeValueCheck, CheckTagAttributesOnTheCurrentTag) {
  // The answer is 1 although title holds nothing but spaces, since class has content. The two
  // calls after it meet an empty title alone and answer 0, one of them without naming any
  // attribute.
  EXPECT_EQ(u16::toUtf8(answer("checkTagAttributes(2, 0, \"class\", \"title\")", u"<p title=\"  \" class=\"a\">")),
            "1");
  EXPECT_EQ(u16::toUtf8(answer("checkTagAttributes(2, 0, \"title\")", u"<p title=\"\">")), "0");
  EXPECT_EQ(u16::toUtf8(answer("checkTagAttributes(9, 0)", u"<p title=\"\">")), "0");
  // The answer is ignored here; the second argument, 1 instead of 0, is what brings the error. Its
  // place, column 11 and length 2, is the two spaces between the quotes.
  answer("checkTagAttributes(2, 1, \"title\")", u"<p title=\"  \">");
  EXPECT_TRUE(markuptest::hasMessage(
      last, {1, -1, 1, 11, 2, u"The value of the \"title\" attribute contains only whitespace. This is not allowed."}))
      << markuptest::describe(last);
}

} // namespace
