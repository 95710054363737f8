// The notes at the end of a document of the inline CSS type selectors, classes and IDs its style element declares
// and the document does not use, through the engine library with the default configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

constexpr int64_t typeSelectorsId = 2017121900;
constexpr int64_t classesId = 2017120500;
constexpr int64_t idsId = 2017120501;

class UnusedNames : public csstest::CssCheck {
protected:
  // The page with that style sheet (from line 5 on) and body.
  std::vector<Msg> page(const std::u16string &css, const std::u16string &body) {
    return check(u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Names</title>\n<style>\n" + css +
                 u"</style>\n</head>\n<body>\n" + body + u"\n</body>\n</html>\n");
  }
  static std::vector<Msg> withId(const std::vector<Msg> &messages, int64_t id) {
    std::vector<Msg> out;
    for (const Msg &m : messages)
      if (m.id == id) out.push_back(m);
    return out;
  }
};

TEST_F(UnusedNames, EachKindListsItsUnusedNamesAtTheFirstOnesDeclaration) {
  const std::vector<Msg> messages =
      page(u".used { margin: 0; }\n.Unused, .zeta { margin: 0; }\n#gone { margin: 0; }\n#main { margin: 0; }\n"
           u"h6 { margin: 0; }\nP { margin: 0; }\n",
           u"<p class=\"used\" id=\"main\">Some words here.</p>\n<div class=\"unused\">More words.</div>");
  const std::string described = markuptest::describe(messages);
  const std::vector<Msg> classes = withId(messages, classesId);
  ASSERT_EQ(classes.size(), 1u) << described;
  // A class used only in another case is unused: the test is case-sensitive.
  EXPECT_EQ(classes[0].text, u"The following inline CSS classes were declared but were not detected as being used in "
                             u"any \"class\" attribute: \"Unused\" and \"zeta\".")
      << described;
  EXPECT_EQ(classes[0].line, 6) << described;
  EXPECT_EQ(classes[0].type, 2) << described;
  const std::vector<Msg> ids = withId(messages, idsId);
  ASSERT_EQ(ids.size(), 1u) << described;
  EXPECT_EQ(ids[0].text, u"The following inline CSS IDs were declared but were not detected as being used in any "
                         u"\"id\" attribute: \"gone\".")
      << described;
  EXPECT_EQ(ids[0].line, 7) << described;
  // "P" names the p element ignoring case in an HTML document.
  const std::vector<Msg> types = withId(messages, typeSelectorsId);
  ASSERT_EQ(types.size(), 1u) << described;
  EXPECT_EQ(types[0].text,
            u"The following inline CSS type selectors were declared but were not detected as being used: \"h6\".")
      << described;
  EXPECT_EQ(types[0].line, 9) << described;
}

TEST_F(UnusedNames, NamesThatAreAllUsedGiveNoNote) {
  const std::vector<Msg> messages =
      page(u"p.a, #b, div { margin: 0; }\n", u"<p class=\"x a\" id=\"b\">Some words.</p><div>More words.</div>");
  const std::string described = markuptest::describe(messages);
  for (const int64_t id : {typeSelectorsId, classesId, idsId}) EXPECT_TRUE(withId(messages, id).empty()) << described;
}

TEST_F(UnusedNames, ExtendedInformationAddsTheAdvice) {
  api.setFlag(configuration, 1001, 0x200, 1);
  const std::vector<Msg> types = withId(page(u"h6 { margin: 0; }\n", u"<p>Some words.</p>"), typeSelectorsId);
  ASSERT_EQ(types.size(), 1u);
  EXPECT_NE(types[0].text.find(u"\"h6\". Check the spelling and usage of these type selectors."), std::u16string::npos);
  EXPECT_NE(types[0].text.find(u"case-insensitive (because this does not appear to be an XML type document)."),
            std::u16string::npos);
}

TEST_F(UnusedNames, AnXmlTypeDocumentMatchesTypeSelectorsAsSpelt) {
  // The XML declaration makes the page an XML-type document: "P" then names no element of the page.
  const std::vector<Msg> messages =
      check(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
            u"<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" xml:lang=\"en\">\n"
            u"<head><title>Names</title>\n<style>\nP { margin: 0; }\n</style>\n</head>\n"
            u"<body>\n<p>Some words here.</p>\n</body>\n</html>\n");
  const std::string described = markuptest::describe(messages);
  const std::vector<Msg> types = withId(messages, typeSelectorsId);
  ASSERT_EQ(types.size(), 1u) << described;
  EXPECT_EQ(types[0].text,
            u"The following inline CSS type selectors were declared but were not detected as being used: \"P\".")
      << described;
  EXPECT_EQ(types[0].line, 6) << described;
}

} // namespace
