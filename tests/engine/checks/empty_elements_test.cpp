// Elements that normally hold text but hold none (runProgram 38), run by the end-of-validation program of a small
// configuration over parsed documents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

constexpr const char *elements =
    "category Test\n  active yes\n@category Test\n"
    "tag html\ntag head\ntag body\ntag p\n  attributes class id\ntag span\n  attributes class id\ntag h2\n  attributes class id\n"
    "tag em\ntag b\ntag output\ntag meter\ntag svg\ntag img\n  end none\n  attributes src alt\n"
    "attribute class\nattribute id\nattribute src\nattribute alt\n";

class EmptyElements : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0);
    useConfiguration("config\n  version checks test\n  functions <<END\n"
                     "function onStartTag_h2() { runProgram(21); }\n"
                     "function onStartTag_span() { runProgram(21); }\nEND\n"
                     "  end-validation <<END\nrunProgram(38);\nEND\n" +
                     std::string(elements));
  }

  std::vector<Msg> found(std::u16string_view document) {
    std::vector<Msg> out;
    for (const Msg &m : check(document))
      if (m.line > 0 && m.type != 3) out.push_back(m);
    return out;
  }

  static std::u16string repeated(std::u16string_view piece, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) text.append(piece).append(u"\n");
    return text;
  }
};

TEST_F(EmptyElements, EmptyParagraphsUpToTheLimit) {
  const auto messages = found(u"<html><body>\n" + repeated(u"<p></p>", 11) + u"<p><img src=\"x\" alt=\"\"></p>\n" +
                              u"<p>text</p></body></html>");
  ASSERT_EQ(messages.size(), 10u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {4, 2006050401, 2, -1, -1,
                 u"This <p> element is empty. Consider removing this element if it's not needed. To add margin "
                 u"space, use the \"margin\" CSS properties. This message is displayed up to 10 times."}))
      << markuptest::describe(messages);
  EXPECT_EQ(messages.back().line, 11);
}

TEST_F(EmptyElements, HeadingNamesItsIdentifiers) {
  const auto messages = found(u"<html><body>\n<h2 class=\"x\"></h2>\n<h2><b>a</b></h2></body></html>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2006050402, 2, -1, -1, u"This \"h2\" heading element (with class=\"x\") contains no detectable text."}))
      << markuptest::describe(messages);
}

TEST_F(EmptyElements, HeadingAtLevelAGivesTheErrorFirst) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1035, 0x1, 1);
  api.setFlag(configuration, 1035, 0x2, 1);
  const auto messages = found(u"<html><body>\n<h2></h2></body></html>");
  ASSERT_EQ(messages.size(), 2u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2011020901, 2, -1, -1, {}})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2006050402, 2, -1, -1, {}})) << markuptest::describe(messages);
}

TEST_F(EmptyElements, SpansShareACounterByIdentifiers) {
  const auto messages = found(u"<html><body>\n" + repeated(u"<span class=\"a\"></span>", 4) +
                              u"<span></span>\n<span> </span>\n</body></html>");
  EXPECT_EQ(markuptest::containing(messages, u"(with class=\"a\") is empty").size(), 3u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {4, 2016042900, 6, -1, -1,
                 u"This <span> element is empty and may be useless if it's not used with CSS or JavaScript. This "
                 u"message is displayed up to 3 times."}))
      << markuptest::describe(messages);
  EXPECT_EQ(messages.size(), 4u) << markuptest::describe(messages); // the span holding a space has a child
}

TEST_F(EmptyElements, OtherElementsByNameAndWhatIsNeverReported) {
  const auto messages = found(u"<html><body>\n" + repeated(u"<em></em>", 6) +
                              u"<b></b>\n<svg><b></b></svg>\n<output></output>\n<meter></meter>\n<meter></meter>\n"
                              u"</body></html>");
  EXPECT_EQ(markuptest::containing(messages, u"This <em> element contains no text").size(), 5u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"This <b> element contains no text").size(), 1u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"<output>").size(), 0u) << markuptest::describe(messages);
  const auto meters = markuptest::containing(messages, u"This <meter> element contains no text.");
  ASSERT_EQ(meters.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(meters[0].line, 11);
}

} // namespace
