// Accessibility faults of real markup, checked with the default configuration: with its default options and with
// the strongest accessibility setting (accessibility checking, Section 508, WCAG 2 up to level AAA with 2.1 and 2.2).
#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class DefaultAccessibility : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
  }

  void useStrongestSetting() {
    api.setFlag(configuration, 1021, 0x100000 | 0x400000, 1);
    api.setFlag(configuration, 1035, 0x1 | 0x2 | 0x4 | 0x8 | 0x200 | 0x400, 1);
  }

  // A page whose body holds line 5.
  static std::u16string page(std::u16string_view body) {
    return u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>A page</title></head>\n<body>\n" + std::u16string(body) +
           u"\n</body>\n</html>";
  }
};

struct Case {
  const char *name;
  const char16_t *body; // line 5
  Msg expected;         // a message that must be there
};

// A void element written with "/>" is as empty as one written without it: the heading, label or link that holds
// only such elements is reported as without text.
TEST_F(DefaultAccessibility, ElementsHoldingOnlySelfClosedVoidElementsAreEmpty) {
  const Case withDefaults[] = {
      {"heading with a self-closed br", u"<h2><br /></h2>",
       {2, 2006050402, 5, 2, -1, u"This \"h2\" heading element contains no detectable text."}},
      {"heading with a self-closed image without text", u"<h3><img src=\"a.png\" alt=\"\" /></h3>",
       {2, 2006050402, 5, 2, -1, u"This \"h3\" heading element contains no detectable text."}},
      {"link with a self-closed br", u"<p><a href=\"x.html\"><br /></a></p>",
       {2, 2003111301, 5, 5, -1, u"The <a> element contains no link text."}},
  };
  for (const Case &c : withDefaults) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(page(c.body));
    EXPECT_TRUE(markuptest::hasMessage(messages, c.expected)) << markuptest::describe(messages);
  }
  useStrongestSetting();
  const Case strong[] = {
      {"heading with a self-closed br", u"<h2><br /></h2>",
       {1, 2011020901, 5, 2, -1, u"This \"h2\" heading element contains no detectable text. Headings are important"}},
      {"label with a self-closed br", u"<form action=\"/s\"><label><br /></label></form>",
       {1, 2011031702, 5, 20, -1, u"This <label> element contains no text. It should contain an appropriate text "
                                  u"label."}},
  };
  for (const Case &c : strong) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(page(c.body));
    EXPECT_TRUE(markuptest::hasMessage(messages, c.expected)) << markuptest::describe(messages);
  }
  // A self-closed void element beside text leaves the element its text.
  const std::vector<Msg> texted = check(page(u"<h2>Title<br />more</h2>"));
  EXPECT_TRUE(markuptest::containing(texted, u"contains no detectable text").empty()) << markuptest::describe(texted);
}

// Token-list values of WAI-ARIA take each token from their list; a role may name fallback roles after it.
TEST_F(DefaultAccessibility, TokenListValuesTakeEachToken) {
  useStrongestSetting();
  const std::vector<Msg> valid = check(page(
      u"<div aria-live=\"polite\" aria-relevant=\"additions text\">x</div>"
      u"<p><a href=\"b.html\" role=\"doc-biblioref link\">ref</a></p><div role=\"navigation\">n</div>"));
  EXPECT_EQ(markuptest::countMessages(valid, {1, -1, -1, -1, -1, u"", u""}), 0u) << markuptest::describe(valid);
  const Case faults[] = {
      {"a token that is not one of the list", u"<div aria-live=\"polite\" aria-relevant=\"additions sometimes\">x</div>",
       {1, -1, 5, -1, -1, u"Bad value \"additions sometimes\" for attribute \"aria-relevant\" on element <div>: "
                          u"\"sometimes\" is not one of the tokens \"additions\", \"all\", \"removals\", or \"text\"."}},
      {"a token that is no role", u"<p><a href=\"b.html\" role=\"bogus link\">ref</a></p>",
       {1, -1, 5, -1, -1, u"Bad value \"bogus link\" for attribute \"role\" on element <a>: \"bogus\" is not a "
                          u"WAI-ARIA role."}},
  };
  for (const Case &c : faults) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(page(c.body));
    EXPECT_TRUE(markuptest::hasMessage(messages, c.expected)) << markuptest::describe(messages);
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"", u""}), 1u) << markuptest::describe(messages);
  }
}

// A viewport that forbids zooming fails accessibility; one that allows zooming to 200% only falls short of the
// best practice.
TEST_F(DefaultAccessibility, ViewportsThatForbidZoomingFail) {
  useStrongestSetting();
  const auto head = [](const char16_t *content) {
    return u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>A page</title>\n<meta name=\"viewport\" content=\"" +
           std::u16string(content) + u"\"></head>\n<body>\n<p>x</p>\n</body>\n</html>";
  };
  const std::vector<Msg> noZoom = check(head(u"width=device-width, user-scalable=no"));
  EXPECT_TRUE(markuptest::hasMessage(
      noZoom, {1, -1, 4, -1, -1, u"The viewport value \"width=device-width, user-scalable=no\" has problems: "
                                 u"user-scalable=no prevents zooming and fails accessibility."}))
      << markuptest::describe(noZoom);
  const std::vector<Msg> twice = check(head(u"width=device-width, maximum-scale=2.0"));
  EXPECT_EQ(markuptest::countMessages(twice, {1, -1, -1, -1, -1, u"", u""}), 0u) << markuptest::describe(twice);
  EXPECT_TRUE(markuptest::hasMessage(twice, {2, -1, 4, -1, -1, u"The viewport value \"width=device-width, "
                                                                u"maximum-scale=2.0\" has problems: maximum-scale "
                                                                u"should be 5.0 or greater"}))
      << markuptest::describe(twice);
}

// A control that gets its name from a label around it, or from aria-label or aria-labelledby, is labelled; one
// without any of them is not.
TEST_F(DefaultAccessibility, ControlsNamedWithoutLabelForAreLabelled) {
  useStrongestSetting();
  const std::vector<Msg> named = check(page(
      u"<form action=\"/s\"><label>Name <input type=\"text\" name=\"a\"></label>"
      u"<input type=\"text\" name=\"b\" aria-label=\"Surname\"><span id=\"l1\">City</span>"
      u"<select name=\"c\" aria-labelledby=\"l1\"><option>x</option></select></form>"));
  EXPECT_TRUE(markuptest::containing(named, u"associate this control with a <label> element").empty())
      << markuptest::describe(named);
  const std::vector<Msg> unnamed =
      check(page(u"<form action=\"/s\"><input type=\"text\" name=\"a\" aria-label=\" \"></form>"));
  EXPECT_TRUE(markuptest::hasMessage(unnamed, {1, 2003050802, 5, 20, -1, u"This <input> tag does not have an \"id\""}))
      << markuptest::describe(unnamed);
}

// A link holding only an image without alt text has a text alternative when the link or the image is named by
// aria-label, aria-labelledby or title.
TEST_F(DefaultAccessibility, LinksNamedByTheirAttributesHaveATextAlternative) {
  useStrongestSetting();
  const std::vector<Msg> named = check(page(
      u"<p><a href=\"x.html\" aria-label=\"Home\"><img src=\"h.png\" alt=\"\"></a>"
      u"<a href=\"y.html\" title=\"Help\"><img src=\"h.png\" alt=\"\"></a>"
      u"<span id=\"s\">Search</span><a href=\"z.html\" aria-labelledby=\"s\"><img src=\"h.png\" alt=\"\"></a>"
      u"<a href=\"w.html\"><img src=\"h.png\" title=\"Mail\"></a></p>"));
  EXPECT_TRUE(markuptest::containing(named, u"No link or alt text").empty()) << markuptest::describe(named);
  const std::vector<Msg> unnamed = check(page(u"<p><a href=\"x.html\"><img src=\"h.png\" alt=\"\"></a></p>"));
  EXPECT_TRUE(markuptest::hasMessage(unnamed, {1, 2010031202, 5, 5, -1, u"No link or alt text was found for this link."}))
      << markuptest::describe(unnamed);
}

// Faults that the default configuration reports: an image button without its text and an empty title always; with
// WCAG 2 checking an iframe without a title and a page without its language.
TEST_F(DefaultAccessibility, UntitledFramesAndUnnamedPagesAndButtons) {
  const Case always[] = {
      {"image button without alt", u"<form action=\"/s\"><input type=\"image\" src=\"go.png\"></form>",
       {1, -1, 5, -1, -1, u"The <input> element with type=\"image\" requires the \"alt\" attribute"}},
      {"image button with an empty alt", u"<form action=\"/s\"><input type=\"image\" src=\"go.png\" alt=\" \"></form>",
       {1, -1, 5, -1, -1, u"The \"alt\" attribute of an <input> element with type=\"image\" must not be empty"}},
  };
  for (const Case &c : always) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(page(c.body));
    EXPECT_TRUE(markuptest::hasMessage(messages, c.expected)) << markuptest::describe(messages);
  }
  const std::vector<Msg> blankTitle =
      check(u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title> </title></head>\n<body><p>x</p></body>\n</html>");
  EXPECT_TRUE(markuptest::hasMessage(blankTitle, {1, -1, 3, -1, -1, u"The <title> element is empty."}))
      << markuptest::describe(blankTitle);
  const std::u16string untitled = page(u"<iframe src=\"a.html\"></iframe>");
  EXPECT_TRUE(markuptest::containing(check(untitled), u"This <iframe> element has no").empty());
  const std::u16string noLanguage = u"<!DOCTYPE html>\n<html>\n<head><title>t</title></head>\n<body><p>x</p></body>\n</html>";
  EXPECT_TRUE(markuptest::containing(check(noLanguage), u"The <html> element has no \"lang\"").empty());
  useStrongestSetting();
  const std::vector<Msg> frames = check(page(u"<iframe src=\"a.html\"></iframe><iframe src=\"b.html\" title=\"Map\"></iframe>"));
  EXPECT_TRUE(markuptest::hasMessage(frames, {1, -1, 5, 2, -1, u"This <iframe> element has no \"title\" attribute."}))
      << markuptest::describe(frames);
  EXPECT_EQ(markuptest::containing(frames, u"This <iframe> element has no").size(), 1u) << markuptest::describe(frames);
  const std::vector<Msg> page = check(noLanguage);
  EXPECT_TRUE(markuptest::hasMessage(page, {1, -1, 2, -1, -1, u"The <html> element has no \"lang\" attribute."}))
      << markuptest::describe(page);
}

// An svg element with the img role takes its name from a title child; without one (or aria-label) it needs a name.
TEST_F(DefaultAccessibility, AnSvgImageIsNamedByItsTitle) {
  useStrongestSetting();
  const std::vector<Msg> titled = check(page(
      u"<svg role=\"img\" viewBox=\"0 0 1 1\"><title>A dot</title><circle cx=\"0.5\" cy=\"0.5\" r=\"0.4\"/></svg>"
      u"<svg role=\"img\" viewBox=\"0 0 1 1\">\n  <title>Another dot</title></svg>"));
  EXPECT_TRUE(markuptest::containing(titled, u"Because of this <svg> element's").empty()) << markuptest::describe(titled);
  const std::vector<Msg> untitled =
      check(page(u"<svg role=\"img\" viewBox=\"0 0 1 1\"><circle cx=\"0.5\" cy=\"0.5\" r=\"0.4\"/></svg>"));
  EXPECT_TRUE(markuptest::hasMessage(untitled, {1, -1, 5, -1, -1, u"Because of this <svg> element's \"img\" role, naming "
                                                                  u"this element"}))
      << markuptest::describe(untitled);
}

// With WCAG 2 checking: a button without any name, and a page that refreshes itself after a delay.
TEST_F(DefaultAccessibility, UnnamedButtonsAndTimedRefreshes) {
  useStrongestSetting();
  const std::vector<Msg> buttons = check(page(
      u"<button type=\"button\"></button><button type=\"button\"> OK </button><button type=\"button\" "
      u"aria-label=\"Close\"></button><button type=\"button\"><img src=\"x.png\" alt=\"Close the panel\"></button>"));
  EXPECT_EQ(markuptest::containing(buttons, u"This <button> element has no text").size(), 1u)
      << markuptest::describe(buttons);
  EXPECT_TRUE(markuptest::hasMessage(buttons, {1, -1, 5, 2, -1, u"This <button> element has no text and no other "
                                                                u"accessible name."}))
      << markuptest::describe(buttons);
  const auto refreshing = [](const char16_t *content) {
    return u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>A page</title>\n<meta http-equiv=\"refresh\" "
           u"content=\"" + std::u16string(content) + u"\"></head>\n<body>\n<p>x</p>\n</body>\n</html>";
  };
  const std::vector<Msg> delayed = check(refreshing(u"30; URL=next.html"));
  EXPECT_TRUE(markuptest::hasMessage(delayed, {1, -1, 4, -1, -1, u"This <meta> element refreshes or redirects the page "
                                                                 u"after a delay of 30 seconds"}))
      << markuptest::describe(delayed);
  const std::vector<Msg> atOnce = check(refreshing(u"0; URL=next.html"));
  EXPECT_TRUE(markuptest::containing(atOnce, u"refreshes or redirects").empty()) << markuptest::describe(atOnce);
}

} // namespace
