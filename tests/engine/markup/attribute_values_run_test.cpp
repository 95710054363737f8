// The value checks of attributes seen through whole documents: a small configuration, a document, the messages at
// the end of each tag. The start tags reach the value check through the tag and attribute checks.
#include "engine/markup/check_fixture.h"
#include "platform/text.h"

namespace {

class AttributeValuesRun : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useConfiguration("category Test\n  active yes\n@category Test\n"
                     "tag body\n  attributes bgcolor\n"
                     "tag img\n  end none\n  attributes width\n"
                     "tag input\n  end none\n  attributes maxlength disabled\n"
                     "attribute bgcolor\n  values (six digit HEX)\n"
                     "attribute width\n  values (NOT negative) | (NOT zero) | (pos integer)\n"
                     "attribute maxlength\n  values (int-non-neg-html5)\n"
                     "attribute disabled\n  values (boolean-html5)\n");
  }
};

// SVG path data: a value that the path grammar refuses gets the parser's error at the place where reading stopped.
TEST_F(AttributeValuesRun, SvgPathDataIsReadByThePathGrammar) {
  useConfiguration("category Test\n  active yes\n@category Test\ntag path\n  end none\n  attributes d\n"
                   "attribute d\n  values (SVG-path data)\n");
  for (const char16_t *good : {u"<path d=\"M 10 10 L 20 20 z\">", u"<path d=\"m0,0 q1,1 2,2\">", u"<path d=\"\">"}) {
    const auto messages = check(good);
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u""}), 0u) << markuptest::describe(messages);
  }
  const auto messages = check(u"<path d=\"M 10 10 Q 5\">");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 1, 18, -1, u"An SVG path data parsing error occurred in or near \"Q 5\"."}))
      << markuptest::describe(messages);
  const auto comma = check(u"<path d=\"M 10 10, , L 1 1\">");
  EXPECT_FALSE(markuptest::containing(comma, u"Is there an extra or misplaced comma?").empty())
      << markuptest::describe(comma);
}

TEST_F(AttributeValuesRun, SixHexDigitsWithoutHashGet319) {
  const auto messages = check(u"<body bgcolor=\"ff0000\">x</body>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {-1, -1, 1, -1, -1, u"The hexadecimal color value for the \"bgcolor\" attribute is missing the '#'"}))
      << markuptest::describe(messages);
}

// A three-digit colour gets the six-digit form to use instead; another bad colour gets no such note.
TEST_F(AttributeValuesRun, AShortColourIsShownInItsLongForm) {
  const struct {
    const char16_t *document;
    bool note;
  } cases[] = {
      {u"<body bgcolor=\"#f0a\">x</body>", true},
      {u"<body bgcolor=\"#f0\">x</body>", false},
      {u"<body bgcolor=\"red\">x</body>", false},
  };
  for (const auto &c : cases) {
    const auto messages = check(c.document);
    const auto bad = markuptest::containing(messages, u"Bad value");
    ASSERT_EQ(bad.size(), 1u) << markuptest::describe(messages);
    const auto noted = markuptest::containing(
        messages, u"The form #RGB is valid in CSS but is not valid here. Use \"#ff00aa\" (#RRGGBB) instead.");
    EXPECT_EQ(noted.size(), c.note ? 1u : 0u) << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::containing(messages, u"The form #RGB").size() == noted.size())
        << markuptest::describe(messages);
  }
}

TEST_F(AttributeValuesRun, ANegativeWidthMustBePositive) {
  const auto messages = check(u"<img width=\"-5\">");
  EXPECT_FALSE(markuptest::containing(messages, u"must have a positive (greater than 0) value").empty())
      << markuptest::describe(messages);
}

// "+5" is accepted but keeps the note about its plus sign; "5px" is refused.
TEST_F(AttributeValuesRun, MaxlengthWithPlusIsAcceptedAndWithAUnitRefused) {
  const auto plus = check(u"<input maxlength=\"+5\">");
  EXPECT_EQ(markuptest::containing(plus, u"maxlength").size(), 1u) << markuptest::describe(plus);
  EXPECT_TRUE(markuptest::hasMessage(plus, {2, 2011082900, 1, 19, 2, u"The value \"+5\" for the \"maxlength\" attribute "
                                                                  u"contains a plus '+' character."}))
      << markuptest::describe(plus);
  EXPECT_EQ(markuptest::countMessages(plus, {1, -1, -1, -1, -1, u""}), 0u) << markuptest::describe(plus);
  const auto unit = check(u"<input maxlength=\"5px\">");
  EXPECT_FALSE(markuptest::containing(unit, u"maxlength").empty()) << markuptest::describe(unit);
  EXPECT_EQ(markuptest::containing(unit, u"plus '+'").size(), 0u) << markuptest::describe(unit);
}

TEST_F(AttributeValuesRun, ABooleanAttributeGivenTrueIsReported) {
  const auto messages = check(u"<input disabled=\"true\">");
  const auto reported = markuptest::containing(messages, u"\"disabled\"");
  ASSERT_EQ(reported.size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      reported, {1, -1, 1, 18, 4, u"Bad value \"true\" for attribute \"disabled\" on element <input>. This is a boolean "}))
      << markuptest::describe(messages);
  EXPECT_NE(reported[0].text.find(u"Note: Never use the values \"true\", \"false\", \"1\", or \"0\" for boolean attributes."),
            std::u16string::npos);
  EXPECT_TRUE(markuptest::containing(check(u"<input disabled>"), u"\"disabled\"").empty());
}

// An attribute name that begins with a collapsed server-side region is taken as server-side code and not
// reported; the attribute after it is checked as usual.
TEST_F(AttributeValuesRun, AnAttributeNameBeginningWithAPlaceholderIsNotReported) {
  const struct {
    const char16_t *document;
    bool reported;
  } cases[] = {
      {u"<body <% x %>>x</body>", false},
      {u"<body <% x %>y>x</body>", false},
      {u"<body <% x %> y>x</body>", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.document));
    const auto messages = check(c.document);
    EXPECT_EQ(!markuptest::containing(messages, u"Bad attribute").empty(), c.reported) << markuptest::describe(messages);
  }
}

} // namespace
