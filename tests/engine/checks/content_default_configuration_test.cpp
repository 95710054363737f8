// The checks of what elements hold with the default configuration: nested a and form elements, script and style
// content, white space around heading, title and link text, and elements that hold no text; a valid page stays
// clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Each test builds a document, usually with page(), and hands it to found(), which validates it
// and returns the messages that count here. Expected positions rest on the fixed layout of page(),
// and the tests on the number of messages rest on the filter in found(), so a change to either
// shifts the expectations of many tests.
class ContentDefaultConfiguration : public markuptest::MarkupCheck {
protected:
  // The base set-up runs first because the two calls after it work on the fixture's engine
  // handles. Google Test calls this before each test, so every test starts with the default
  // configuration.
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
  }

  static std::u16string page(std::u16string_view body, std::u16string_view head = {}) {
    return u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>Page</title>" + std::u16string(head) +
           u"</head><body>\n" + std::u16string(body) + u"\n</body></html>";
  }

  // The messages with a place after the DOCTYPE's line, without the notes about the document as a whole.
  std::vector<Msg> found(std::u16string_view document) {
    std::vector<Msg> out;
    for (const Msg &m : check(document))
      if (m.line > 1 && m.type != 3) out.push_back(m);
    return out;
  }
};

TEST_F(ContentDefaultConfiguration, NestedLinksAndForms) {
  auto messages = found(page(u"<p><a href=\"a.html\">one <b><a href=\"b.html\">two</a></b></a></p>\n"
                             u"<form action=\"x\"><div><form action=\"y\"></form></div></form>"));
  // Column 29 is the name of the inner tag, one past its '<': the p tag takes columns 1 to 3, the
  // outer a tag 4 to 20, the text 21 to 24 and the b tag 25 to 27. The b element between the links
  // shows that the outer link need not be the direct parent.
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 3, 29, -1, u"The <a> tag is nested in another <a> tag and cannot be nested. Does the previous "
                                   u"<a> start tag have an end tag?"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 4, 24, -1, u"The <form> tag is nested in another <form> tag"}))
      << markuptest::describe(messages);
  // Two links side by side, the first closed before the second opens, must not count as nested.
  messages = found(page(u"<p><a href=\"a.html\">one</a> <a href=\"b.html\">two</a></p>"));
  EXPECT_TRUE(markuptest::containing(messages, u"is nested in another").empty()) << markuptest::describe(messages);
}

TEST_F(ContentDefaultConfiguration, ScriptsWhiteSpaceAndEmptyElements) {
  const auto messages =
      found(page(u"<h2> Heading</h2>\n<p><a href=\"a.html\">The guide </a></p>\n<p></p>\n<h3></h3>\n<p>text</p>",
                 u"<script type=\"application/ld+json\">{\"a\": 1}</script><script>var a = 1;</script>"));
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2011020801, 2, -1, -1, u"If possible, avoid directly embedding"}))
      << markuptest::describe(messages);
  // Column 5 is the space itself, right after the four characters of the h2 tag.
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {4, 2007111200, 3, 5, -1, u"[118] The text content of the <h2> element begins with whitespace."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {4, 2007111211, 4, -1, -1, u"[118] The link text of the <a> element ends with whitespace."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2006050401, 5, -1, -1, u"This <p> element is empty."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2006050402, 6, -1, -1, u"This \"h3\" heading element contains no detectable text."}))
      << markuptest::describe(messages);
  EXPECT_EQ(messages.size(), 5u) << markuptest::describe(messages);
}

// Where link text begins or ends is read from its decoded text: a reference at either end counts as what it stands
// for, a ';' or '&' of the text itself as written.
TEST_F(ContentDefaultConfiguration, LinkTextEndsWithReferences) {
  struct Case {
    std::u16string_view text;
    bool beginsWithSpace;
    bool endsWithSpace;
  };
  // Text is decoded once only: "a&amp;#32;" becomes "a&#32;", which ends with a semicolon and not
  // with a space. In the last case the closing space sits inside a nested b element and still ends
  // the link text.
  const Case cases[] = {
      {u"&#32;Guide", true, false},         {u"Guide&#32;", false, true},      {u"Guide&#x20;", false, true},
      {u"Guide &amp; more;", false, false}, {u"a&amp;#32;", false, false},     {u"&amp;#32;a", false, false},
      {u"Guide&&#32;", false, true},        {u"x = 1;", false, false},         {u"&amp; Guide", false, false},
      {u"Guide&lt;", false, false},         {u"Guide <b>bold&#32;</b>", false, true},
  };
  for (const Case &c : cases) {
    const auto messages = found(page(u"<p><a href=\"a.html\">" + std::u16string(c.text) + u"</a></p>"));
    // Both directions are compared in every case, so a message at the wrong end fails as well as a
    // lacking one.
    EXPECT_EQ(!markuptest::containing(messages, u"The link text of the <a> element begins with whitespace").empty(),
              c.beginsWithSpace)
        << std::string(c.text.begin(), c.text.end()) << markuptest::describe(messages);
    EXPECT_EQ(!markuptest::containing(messages, u"The link text of the <a> element ends with whitespace").empty(),
              c.endsWithSpace)
        << std::string(c.text.begin(), c.text.end()) << markuptest::describe(messages);
  }
}

TEST_F(ContentDefaultConfiguration, CommentedStyleInXhtml) {
  const auto messages = found(
      u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
      u"xml:lang=\"en\" lang=\"en\"><head><title>t</title>\n<style><!-- p {color: red} --></style>\n"
      u"</head><body><p>x</p></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2003021401, 4, 9, -1, u"In XHTML documents (that are correctly treated as XHTML), style and "
                                          u"script content must NOT be in a comment"}))
      << markuptest::describe(messages);
}

// The last link has a space after its image, which must not count as white space at the beginning
// of the link text.
TEST_F(ContentDefaultConfiguration, AValidPageStaysClean) {
  const auto messages = found(page(
      u"<h1>Title</h1>\n<p>A paragraph with <a href=\"a.html\">a link</a> and <span>a span</span>.</p>\n"
      u"<form action=\"x\"><p><label for=\"q\">Search</label> <input id=\"q\" name=\"q\"></p></form>\n"
      u"<p><a href=\"b.html\"><img src=\"i.png\" alt=\"Home\"> Home</a></p>",
      u"<script src=\"s.js\"></script><style>p { margin: 0 }</style>"));
  EXPECT_TRUE(messages.empty()) << markuptest::describe(messages);
}

// A repeated dt name is a warning; a script that runs its file gets no tip for its documentation comments.
TEST_F(ContentDefaultConfiguration, RepeatedDtNamesAndScriptDocumentation) {
  const auto messages = found(page(u"<dl>\n<dt>Apple</dt><dd>1</dd>\n<dt>Apple</dt><dd>2</dd></dl>",
                                   u"<script src=\"lib.js\">/* the library's own file */</script>"));
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2019061706, 5, -1, -1, {}})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"avoid directly embedding").empty()) << markuptest::describe(messages);
}

} // namespace
