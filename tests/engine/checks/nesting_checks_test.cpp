// Text placement (runProgram 1) and block and inline nesting (2, 29, 30, 35, 36) in validation runs of parsed
// documents: a small configuration's text, end-tag and end-of-validation programs run the checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

constexpr const char *elements =
    "category Test\n  active yes\n@category Test\n"
    "tag html\ntag head\ntag title\ntag body\ntag p\ntag span\ntag div\ntag b\ntag font\ntag ul\ntag li\n"
    "tag table\ntag tbody\n  end optional\ntag tr\ntag td\ntag caption\ntag br\n  end none\n";

constexpr const char16_t *html5 = u"<!DOCTYPE html>\n";
constexpr const char16_t *html4 =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\n";
constexpr const char16_t *html4Strict =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n";

class NestingChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0);
    useConfiguration("config\n  version checks test\n  functions <<END\n"
                     "function onConfigLoad() { runProgram(256, 257); }\n"
                     "function onEndTag_p() { runProgram(2, 29); }\n"
                     "function onEndTag_span() { runProgram(29); }\n"
                     "function onEndTag_caption() { runProgram(29); }\n"
                     "function onEndTag_body() { runProgram(30); }\n"
                     "function onEndTag_br() { runProgram(36); }\nEND\n"
                     "  start-validation <<END\n$documenttype = 0;\nEND\n"
                     "  text-program <<END\nrunProgram(1);\nEND\n"
                     "  end-validation <<END\nrunProgram(35);\nEND\n" +
                     std::string(elements));
  }

  // The placed messages of the checks, without the notes about the document as a whole.
  std::vector<Msg> found(std::u16string_view document) {
    std::vector<Msg> out;
    for (const Msg &m : check(document))
      if (m.line > 0 && m.type != 3) out.push_back(m);
    return out;
  }
};

TEST_F(NestingChecks, BlockInsideInlineIsReportedByBothWalks) {
  const auto messages = found(std::u16string(html5) + u"<html><body>\n<p><span>\n<div>x</div></span></p>\n</body></html>");
  EXPECT_EQ(markuptest::containing(messages, u"[56] The <div> element is contained in a <p> element (with <p> start "
                                             u"tag in line 3).")
                .size(),
            1u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, -1, 4, -1, -1, u"[28] Found a <div> element contained in a <span> element (with <span> start tag "
                                   u"in line 3)."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2004070206, 4, -1, -1,
                 u"The <div> element may not be contained in a <span> element. Only phrasing content is allowed."}))
      << markuptest::describe(messages);
}

TEST_F(NestingChecks, FontHoldingATable) {
  const auto messages = found(std::u16string(html4) + u"<html><body>\n<font>\n<table><tr><td>x</td></tr></table>\n"
                                                      u"</font>\n</body></html>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2003053000, 4, -1, -1, u"[30] Found a <table> element contained in a <font> element"}))
      << markuptest::describe(messages);
  // Every outer inline element gives its own message for the same inner element.
  const auto nested = found(std::u16string(html5) + u"<html><body>\n<b><span>\n<div>x</div></span></b>\n</body></html>");
  EXPECT_EQ(markuptest::containing(nested, u"[28] Found a <div>").size(), 2u) << markuptest::describe(nested);
}

TEST_F(NestingChecks, TextPlacement) {
  auto messages = found(std::u16string(html4) + u"<html><body>\n<ul>loose text<li>x</li></ul>\n</body></html>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, -1, 3, -1, -1,
                 u"Text was found in an <ul> element. Text in this element should be contained in an <li> element"}))
      << markuptest::describe(messages);
  messages = found(std::u16string(html4Strict) + u"<html><body>\nloose text\n</body></html>");
  EXPECT_TRUE(markuptest::containing(messages, u"Text cannot be directly contained in <body>. Consider using HTML5")
                  .size() == 1)
      << markuptest::describe(messages);
  // Text in p, td and span, and in the body of a transitional document, is in place.
  messages = found(std::u16string(html4) +
                   u"<html><body>\nloose<p>a<span>b</span></p><table><tr><td>c</td></tr></table>\n</body></html>");
  EXPECT_TRUE(messages.empty()) << markuptest::describe(messages);
}

TEST_F(NestingChecks, StrictBodyAndInlineOnlyParents) {
  auto messages = found(std::u16string(html4Strict) + u"<html><body>\n<span>x</span>\n</body></html>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 3, -1, -1,
                 u"In a strict HTML 4.01 document, the <span> element may not be directly contained in a <body> element."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2004070205, 2, -1, -1,
                 u"In a strict HTML 4.01 document, the <body> element must directly contain at least one block-level "
                 u"element (such as <p>, <h1>, <ol>, <table>)."}))
      << markuptest::describe(messages);
  messages = found(std::u16string(html4) + u"<html><body>\n<table><caption><div>x</div></caption><tr><td>y</td></tr>"
                                           u"</table>\n</body></html>");
  const auto caption = markuptest::containing(messages, u"Note: In HTML5, flow content is allowed in <caption>.");
  ASSERT_EQ(caption.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(caption[0].id, 2012101900);
}

TEST_F(NestingChecks, EndTagOfAnEmptyElement) {
  const auto messages =
      found(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n<html><body>\n<p>a<br></br></p>\n</body></html>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2005042700, -1, -1, -1, u"For better backward compatibility, HTML elements that should be empty (like <br>)"}))
      << markuptest::describe(messages);
}

} // namespace
