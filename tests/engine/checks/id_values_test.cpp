// The id attribute check (runProgram 40), the ID inventory checks (80 and 90) and setValueString's kinds in
// validation runs: a small configuration's id program runs the check and the messages are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

constexpr const char16_t *html401 =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n";

class IdValueChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    useConfiguration("config\n  version checks test\n  functions <<END\n"
                     "function onStartTag_p() { }\nEND\n"
                     "category Test\n  active yes\n@category Test\n"
                     "tag p\n  end optional\n  attributes id\n"
                     "tag div\n  attributes id\n"
                     "tag input\n  end none\n  attributes id\n"
                     "attribute id\n  program <<END\nrunProgram(40);\nEND\n");
  }

  std::vector<Msg> found(const std::u16string &document) {
    std::vector<Msg> out;
    for (const Msg &m : check(document))
      if (m.line > 0 && (m.id == -1 ? m.text.find(u"ID value") != std::u16string::npos : m.id >= 2006082300))
        out.push_back(m);
    return out;
  }
};

TEST_F(IdValueChecks, Html5Values) {
  auto messages = found(u"<!DOCTYPE html>\n<p id=\"main\">a<p id=\"Main\">b<p id=\" x \">c<p id=\"1abc\">d");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, -1);
  EXPECT_EQ(messages[0].text, u"The \" x \" ID value is an invalid HTML5 ID. HTML5 IDs must be at least one character "
                              u"and must not contain whitespace.");

  std::u16string dotted = u"<!DOCTYPE html>\n";
  for (int i = 0; i < 5; ++i) dotted += u"<p id=\"a.b" + std::u16string(1, char16_t(u'0' + i)) + u"\">x\n";
  messages = found(dotted);
  ASSERT_EQ(messages.size(), 3u) << markuptest::describe(messages);
  for (const Msg &m : messages) EXPECT_EQ(m.id, 2012012601);
  EXPECT_EQ(messages[2].text, u"The \"a.b2\" ID value contains one or more periods (.) or colons (:). While "
                              u"technically valid, these characters can have special meanings and their use may "
                              u"cause problems with JavaScript and CSS. This message is displayed up to 3 times.");
}

TEST_F(IdValueChecks, Html401Values) {
  const std::u16string prolog = std::u16string(html401);
  auto messages = found(prolog + u"<p id=\"1abc\">a\n<p id=\"1 abc\">b\n<p id=\"__aspX\">c\n<p id=\"_ab\">d\n"
                                 u"<p id=\"_1\">e\n");
  const std::vector<int64_t> expected{2006082302, 2006082302, 2006082300, 2006082301, 2006082302};
  ASSERT_EQ(messages.size(), expected.size()) << markuptest::describe(messages);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(messages[i].id, expected[i]) << i;
  EXPECT_EQ(messages[0].type, 2); // no white space: a warning
  EXPECT_EQ(messages[1].type, 1);
  EXPECT_NE(messages[2].text.find(u"Disabling this message will disable it only for values beginning with "
                                  u"\"__asp\" or \"_asp\"."),
            std::u16string::npos);
  EXPECT_EQ(messages[3].type, 2);
}

TEST_F(IdValueChecks, ViewStateOnlyOnInputsInAForeignDocumentWithoutDoctype) {
  // The alphabetic-start note is reached only where the HTML5 rules hold and the name test is HTML 4.01's: a foreign
  // document without DOCTYPE. Elsewhere "__VIEWSTATE" is accepted silently (HTML5) or gives U (HTML 4.01).
  auto messages = found(u"<!DOCTYPE html>\n<input id=\"__VIEWSTATE\"><div id=\"__VIEWSTATE\"></div>");
  EXPECT_TRUE(messages.empty()) << markuptest::describe(messages);
  messages = found(std::u16string(html401) + u"<div id=\"__VIEWSTATE\"></div>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2006082301);
}

class SetValueStringKinds : public markuptest::MarkupCheck {};

TEST_F(SetValueStringKinds, AKindOutsideTheRangeEndsWithAnError) {
  useConfiguration("config\n  version checks test\n  functions <<END\n"
                   "function onStartTag_p() { setValueString(12, 'zoom', 'ZOOM', 'filter'); "
                   "Message(1, MSG_WARNING, getValueString(26)); setValueString(99, 'x'); Message(1, MSG_WARNING, 'after'); }\nEND\n"
                   "category Test\n  active yes\n@category Test\ntag p\n  end optional\n");
  const auto messages = check(u"<p>x");
  bool listed = false, after = false, error = false;
  for (const Msg &m : messages) {
    listed = listed || m.text == u"\"zoom\" and \"filter\"";
    after = after || m.text == u"after";
    error = error || m.text.find(u"bad index for setValueString(): 99") != std::u16string::npos;
  }
  EXPECT_TRUE(listed) << markuptest::describe(messages);
  EXPECT_FALSE(after) << markuptest::describe(messages);
  EXPECT_TRUE(error) << markuptest::describe(messages);
}

} // namespace
