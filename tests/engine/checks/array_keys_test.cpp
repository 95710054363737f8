// checkArrayKeys() as configuration programs call it from a start-tag event: its answers, and the one error message
// that names the elements that are not allowed (at the attribute the program names).
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class ArrayKeys : public markuptest::MarkupCheck {
protected:
  std::vector<Msg> run(const std::string &call) {
    useConfiguration("config\n  version markup test\n  functions <<END\n"
                     "function onStartTag_p() {\n"
                     "  $a = array('a', 'X');\n"
                     "  $e = array();\n"
                     "  $r = " + call + ";\n"
                     "  Message(1, MSG_WARNING, 'answer ' + $r);\n"
                     "}\nEND\n"
                     "category Test\n  active yes\n@category Test\ntag p\n  attributes title lang\n"
                     "attribute title\nattribute lang\n");
    return check(u"<p title=t lang=en>text</p>");
  }
};

TEST_F(ArrayKeys, AnswersAndTheMessageNamingTheComponents) {
  struct Case {
    const char *call;
    const char16_t *answer;
    const char16_t *message; // null: no error message
  };
  const Case cases[] = {
      {"checkArrayKeys(1, 1, $a, 'a', 'b')", u"answer 0",
       u"The following component is invalid or not recognized: \"X\". The following components are allowed here: "
       u"\"a\" and \"b\"."},
      {"checkArrayKeys(0, 1, $a, 'a', 'b')", u"answer 0", nullptr},
      {"checkArrayKeys(1, 2, $a)", u"answer 0", nullptr}, // only check 1 reads allowed names
      {"checkArrayKeys(1, 1, $a, 'A', 'x')", u"answer 1", nullptr}, // names compare ignoring case
      {"checkArrayKeys(1, 1, $e, 'a')", u"answer 1", nullptr},
      {"checkArrayKeys(1, 1, 'a', 'a')", u"answer 0", nullptr}, // no array
      {"checkArrayKeys(1, 1, array('x', 'y', 'x'), 'a')", u"answer 0",
       u"The following components are invalid or not recognized: \"x\", \"y\", and \"x\". The following component "
       u"is allowed here: \"a\"."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.call);
    const std::vector<Msg> messages = run(c.call);
    EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, c.answer})) << markuptest::describe(messages);
    const std::vector<Msg> errors = markuptest::containing(messages, u"invalid or not recognized");
    if (!c.message) {
      EXPECT_TRUE(errors.empty()) << markuptest::describe(messages);
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << markuptest::describe(messages);
    EXPECT_EQ(errors[0].type, 1);
    EXPECT_EQ(errors[0].text, c.message);
  }
}

TEST_F(ArrayKeys, TheMessageTakesItsIdAndTheNamedAttributesPlace) {
  api.setFlag2(26000, 0x2000, 1); // messages carry their ids
  const std::vector<Msg> messages = run("checkArrayKeys(7, 1, 2016091299, 2, $a, 'a')");
  api.setFlag2(26000, 0x2000, 0);
  const std::vector<Msg> errors = markuptest::containing(messages, u"invalid or not recognized");
  ASSERT_EQ(errors.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(errors[0].id, 2016091299);
  EXPECT_EQ(errors[0].line, 1);
  EXPECT_EQ(errors[0].column, 12); // the lang attribute, the tag's second part
}

} // namespace
