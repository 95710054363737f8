// The attribute builtins of the current tag, run from the start-tag program of a small configuration over small
// documents (engine/document/attribute_program_check.h).
#include <string>
#include <vector>

#include "engine/document/attribute_program_check.h"

namespace {

using markuptest::Msg;

const std::string kElements = R"(tag div
  attributes lang title
attribute title
attribute lang
attribute href
attribute rel
attribute class
attribute dir
  values ltr | rtl | auto
)";

class AttributeAccess : public attributetest::AttributeProgramCheck {
protected:
  AttributeAccess() : AttributeProgramCheck(kElements, "title class dir lang rel") {}
};

struct ValueCase {
  const char *expression;
  const char16_t *document;
  const char16_t *expected;
};

TEST_F(AttributeAccess, NamesValuesAndCountsOfTheCurrentTag) {
  const ValueCase cases[] = {
      {"getAttName(0)", u"<p title=\"t\">", u"p"},
      {"getAttName(2)", u"<p title=\"t\" class=\"c\">", u"class"},
      {"getAttName(-1)", u"<p title=\"t\">", u""},
      {"getNumAttributes()", u"<p>", u"0"},
      {"getNumAttributes()", u"<p title=\"t\" class=\"c\">", u"2"},
      {"getAttValue(\"TITLE\")", u"<p title=\"first\">", u"first"},
      {"getAttValue(\"title\")", u"<p title=\"first\" title=\"second\">", u"first"},
      {"getAttValue(2)", u"<p title=\"a\" class=\"b\">", u"b"},
      {"getAttIndex(\"class\")", u"<p title=\"a\" class=\"b\">", u"2"},
      {"getAttIndex(\"lang\")", u"<p title=\"a\" class=\"b\">", u"0"},
      {"hasAtt(\"lang\", \"class\", \"title\")", u"<p title=\"a\" class=\"b\">", u"2"},
      {"hasAtt(\"lang\", \"dir\")", u"<p title=\"a\">", u"0"},
      // the names after the first present one are not evaluated
      {"hasAtt(\"title\", $undefinedName) + hasAtt(\"x\", (\"cla\" + \"ss\"))", u"<p title=\"a\" class=\"b\">", u"3"},
      {"getAttValueEx(\"title\", 64)", u"<p title=\" a b \">", u"ab"},
      {"getAttValueEx(\"title\", 4)", u"<p title=\" a b \">", u"a b"},
      {"getAttValueEx(\"lang\", 8)", u"<p title=\"t\">", u""},
      {"getAttValueEx(1, 32)", u"<p title=\"\tx \">", u"x"},
      {"isAttValueEmpty(1)", u"<p title=\"\">", u"1"},
      {"isAttValueEmpty(1)", u"<p title=\"  \">", u"1"},
      {"isAttValueEmpty(1)", u"<p title>", u"0"},
      {"isAttValueEmpty(1)", u"<p title=\" x \">", u"0"},
      {"hasEqual(1)", u"<p title>", u"0"},
      {"hasEqual(1)", u"<p title=\"\">", u"1"},
      {"getAttValueForStartTag(\"lang\", 48)", u"<div><p title=\"t\">", u"{{notfound}}"},
      {"getAttValueForStartTag(\"title\")", u"<p title=\"t\">", u"t"},
  };
  for (const ValueCase &c : cases)
    EXPECT_EQ(u16::toUtf8(answer(c.expression, c.document)), u16::toUtf8(c.expected))
        << c.expression << " on " << u16::toUtf8(c.document) << "\n" << markuptest::describe(last);
}

TEST_F(AttributeAccess, TokenMatchOfHasAttWithStringValue) {
  EXPECT_EQ(u16::toUtf8(answer("hasAttWithStringValue(\"rel\", \"nofollow\", 1) + \",\" + "
                               "hasAttWithStringValue(\"rel\", \"nofollow\") + \",\" + "
                               "hasAttWithStringValue(\"REL\", \"noopener nofollow\")",
                               u"<p rel=\"noopener NoFollow \">")),
            "1,0,1")
      << markuptest::describe(last);
}

struct ErrorCase {
  const char *statement;
  const char16_t *document;
  const char16_t *errorText;
};

TEST_F(AttributeAccess, OutOfRangeCallsRecordTheirErrors) {
  const ErrorCase cases[] = {
      {"getAttValueEx(\"lang\", 0);", u"<p title=\"t\">",
       u"attribute index (0 for \"lang\") out of range for getAttValueEx()"},
      {"getAttValueEx(5, 0);", u"<p title=\"t\">", u"attribute index out of range for getAttValueEx()"},
      {"getAttName(3);", u"<p title=\"t\">", u"attribute number out of range for getAttName()"},
      {"hasEqual(2);", u"<p title=\"t\">", u"attribute number out of range for hasEqual()"},
      {"hasEqual(-1);", u"<p title=\"t\">", u"attribute number out of range for hasEqual()"},
      {"isAttValueEmpty(4);", u"<p title=\"t\">", u"attribute number out of range for isAttValueEmpty()"},
      {"setValidated(0, 1);", u"<p title=\"t\">", u"attribute value number out of range for setValidated()"},
      {"getAttLocation(7);", u"<p title=\"t\">", u"attribute number 7 out of range for getAttLocation()"},
  };
  for (const ErrorCase &c : cases) {
    answers(std::string(c.statement) + " Message(1, MSG_WARNING, \"R:after\");", c.document);
    EXPECT_TRUE(hasText(c.errorText)) << c.statement << "\n" << markuptest::describe(last);
    EXPECT_FALSE(ranOn()) << c.statement << "\n" << markuptest::describe(last);
  }
  // Flag 0x8 and a negative name number fail silently.
  EXPECT_EQ(answers("getAttValueEx(\"lang\", 8); getAttName(-4); Message(1, MSG_WARNING, \"R:after\");",
                    u"<p title=\"t\">"),
            std::vector<std::u16string>{u"after"})
      << markuptest::describe(last);
}

struct PlaceCase {
  const char *expression;
  const char16_t *document;
  Msg place; // line, column and length of the message
};

TEST_F(AttributeAccess, PlacesOfNamesAndValues) {
  const PlaceCase cases[] = {
      // an absent attribute names part 0: the element name
      {"getAttLocation(\"lang\")", u"<p title=\"t\">", {2, -1, 1, 2, 1}},
      {"getAttLocation(\"title\")", u"<p title=\"t\">", {2, -1, 1, 4, 5}},
      {"getAttLocation(1)", u"<p title=\"t\">", {2, -1, 1, 4, 5}},
      // an empty quoted value covers its two quotes
      {"getAttValueLocation(1)", u"<p title=\"\">", {2, -1, 1, 10, 2}},
      {"getAttValueLocation(\"class\")", u"<p title=\"t\" class=\"abc\">", {2, -1, 1, -1, 3}},
      // outside an end tag program the start-tag forms read the current tag
      {"getAttLocationForStartTag(1)", u"<p title=\"t\">", {2, -1, 1, 4, 5}},
  };
  for (const PlaceCase &c : cases) {
    answers(std::string("Message(1, MSG_WARNING, \"R:place\", ") + c.expression + ");", c.document);
    Msg pattern = c.place;
    pattern.text = u"R:place";
    EXPECT_TRUE(markuptest::hasMessage(last, pattern)) << c.expression << "\n" << markuptest::describe(last);
  }
}

// A program that marks the parts as dealt with (both marks) keeps the markup checker from reporting them.
TEST_F(AttributeAccess, SetValidatedMarksEveryAttribute) {
  answers("Message(1, MSG_WARNING, \"R:ran\");", u"<p foo=\"1\">");
  ASSERT_TRUE(hasText(u"R:ran")) << markuptest::describe(last);
  ASSERT_TRUE(hasText(u"foo")) << markuptest::describe(last);
  answers("setValidated(-1, 3); Message(1, MSG_WARNING, \"R:ran\");", u"<p foo=\"1\">");
  EXPECT_TRUE(hasText(u"R:ran")) << markuptest::describe(last);
  EXPECT_FALSE(hasText(u"foo")) << markuptest::describe(last);
}

} // namespace

namespace {

// Messages that name no place get one from what the engine is checking: the element name in a start-tag program, the
// attribute's name in its attribute program; getLocation() gives the numbered places.
TEST_F(AttributeAccess, DefaultPlacesOfProgramMessages) {
  run("Message(1, MSG_WARNING, \"R:tag\"); Message(1, MSG_WARNING, \"R:line\", getLocation(14));"
      "Message(1, MSG_COMMENT, \"R:comment\");",
      u"<p title=\"t\">\n<p  class=\"c\">");
  EXPECT_TRUE(markuptest::hasMessage(last, {2, -1, 1, 2, 1, u"R:tag"})) << markuptest::describe(last);
  EXPECT_TRUE(markuptest::hasMessage(last, {2, -1, 2, 2, 1, u"R:tag"})) << markuptest::describe(last);
  EXPECT_TRUE(markuptest::hasMessage(last, {2, -1, 2, -1, 15, u"R:line"})) << markuptest::describe(last);
  EXPECT_TRUE(markuptest::hasMessage(last, {3, -1, -1, -1, -1, u"R:comment"})) << markuptest::describe(last);

  useConfiguration("category Test\n  active yes\n@category Test\ntag html\ntag body\ntag p\n  end optional\n"
                   "  attributes title class\nattribute title\n  program <<END\n"
                   "Message(1, MSG_WARNING, \"R:attribute\");\nEND\nattribute class\n");
  last = check(u"<p class=\"c\" title=\"t\">");
  EXPECT_TRUE(markuptest::hasMessage(last, {2, -1, 1, 14, 5, u"R:attribute"})) << markuptest::describe(last);
}

} // namespace
