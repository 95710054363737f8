// The document-type checks with the default configuration: the same snippets under no DOCTYPE, HTML5, HTML 4.01
// Strict and XHTML 1.1 get the messages of their document type from the configuration's own tag and attribute
// programs, and valid documents of each type stay clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

constexpr const char16_t *noDoctype = u"";
constexpr const char16_t *html5 = u"<!DOCTYPE html>\n";
constexpr const char16_t *html401Strict =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n";
constexpr const char16_t *xhtml11 = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                    u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                                    u"\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n";

class DoctypeDefaultConfiguration : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
  }

  // A document of the type of doctype whose body is body (the XHTML 1.1 one in the namespace of XHTML).
  static std::u16string document(const char16_t *doctype, std::u16string_view body) {
    const bool xhtml = doctype == xhtml11;
    return std::u16string(doctype) + (xhtml ? u"<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\">"
                                            : u"<html lang=\"en\">") +
           u"<head><title>t</title></head><body>\n" + std::u16string(body) + u"\n</body></html>";
  }

  std::vector<Msg> checkIn(const char16_t *doctype, std::u16string_view body) {
    return check(document(doctype, body));
  }

  // The errors and warnings of messages.
  static std::vector<Msg> problems(const std::vector<Msg> &messages) {
    std::vector<Msg> out;
    for (const Msg &m : messages)
      if (m.type == 1 || m.type == 2) out.push_back(m);
    return out;
  }
};

// The snippets of obsolete, new and strict-only markup under each document type: type, id and category of each
// message, and the "[121] ", "[122] ", "[129] " and "[81] " prefixes of the older documents (the program flags are
// on by default).
TEST_F(DoctypeDefaultConfiguration, SnippetsGiveTheMessagesOfTheirDocumentType) {
  const std::u16string snippets =
      u"<div><font>a</font></div><section><p>s</p></section><form action=\"x\"><div><input name=\"q\" "
      u"placeholder=\"x\"/></div></form>\n<table summary=\"s\"><tr><td>x</td></tr></table>\n"
      u"<div><img src=\"a.png\" alt=\"\" align=\"left\" border=\"0\"/></div>\n"
      u"<div onmouseenter=\"f()\">d</div><div><iframe src=\"x.html\"></iframe></div>";
  struct Expected {
    int64_t type;
    int64_t id;
    const char16_t *category;
    const char16_t *start; // the text's start
  };
  struct Case {
    const char *name;
    const char16_t *doctype;
    std::vector<Expected> expected;
    std::vector<const char16_t *> absent; // text parts that no message holds
  };
  const Case cases[] = {
      {"no doctype",
       noDoctype,
       {{1, -1, u"Obsolete", u"The <font> element is entirely obsolete in HTML5. It should not be used anymore."},
        {4, 2009092400, u"", u"[Info] Assuming this is an HTML5 document because the HTML5 <section> element"},
        // A document whose first element is html gets the hint to add a DOCTYPE, as a warning.
        {2, 2018022029, u"Obsolete", u"Use another technique for describing the table."},
        {2, -1, u"Obsolete", u"Use the CSS \"float: left\" instead. More: This <img> element uses attributes"},
        {2, 2020102301, u"Deprecated", u"The <img> element contains one or more deprecated attributes."},
        {4, 2024100400, u"Good Style", u"Avoid inline event handlers"}},
       {u"[121]", u"[122]", u"[129]", u"[81]", u"[76]", u"[77]", u"Assuming this is an HTML5 document because the "
                                                              u"HTML5 \"placeholder\""}},
      {"html5",
       html5,
       {{1, -1, u"Obsolete", u"The <font> element is entirely obsolete in HTML5. It must not be used in HTML5"},
        {1, 2018022029, u"Obsolete", u"Use another technique for describing the table."},
        {1, -1, u"Obsolete", u"Use the CSS \"float: left\" instead. More: This <img> element uses attributes"}},
       {u"[121]", u"[122]", u"[129]", u"[81]", u"[Info]", u"does not appear to be an HTML5 document"}},
      {"html 4.01 strict",
       html401Strict,
       {{2, -1, u"Not HTML5 Compatible", u"[121] The <font> element is entirely obsolete in HTML5."},
        {2, 2002071600, u"", u"[77] You've used the <font> element."},
        {1, 2002071608, u"HTML 4.0 Compatibility", u"[76] The <font> element should not be used in a strict HTML"},
        {1, 2014041800, u"", u"The HTML5 <section> element was used but this does not appear to be an HTML5"},
        {2, 2009092501, u"Document Type Mismatch", u"[129] The HTML5 \"placeholder\" attribute for \"input\""},
        {2, 2018022029, u"Not HTML5 Compatible", u"[122] Use another technique for describing the table."},
        {2, 2002071601, u"", u"[84] You've used the \"align\" attribute."},
        {1, -1, u"HTML 4.0 Compatibility",
         u"[81] The following attributes may not be used with the <img> element in a strict HTML 4.0/4.01 document"},
        {1, 2002071611, u"HTML 4.0 Compatibility",
         u"[81] The \"onmouseenter\" attribute may not be used in a strict HTML 4.0/4.01 document. Consider using "
         u"\"onmouseover\" instead."},
        {1, 2002071608, u"HTML 4.0 Compatibility", u"[76] The <iframe> element should not be used"}},
       {u"[Info]", u"[80]", u"[74]"}},
      {"xhtml 1.1",
       xhtml11,
       {{1, 2002071607, u"XHTML 1.1 Compatibility", u"[74] The <font> element should not be used in an XHTML 1.1"},
        {2, -1, u"Not HTML5 Compatible", u"[121] The <font> element is entirely obsolete in HTML5."},
        {2, 2009092401, u"", u"The HTML5 <section> element was used but this does not appear to be an HTML5"},
        {1, 2002071607, u"XHTML 1.1 Compatibility", u"[74] The <section> element should not be used"},
        {2, 2009092501, u"Document Type Mismatch", u"[129] The HTML5 \"placeholder\" attribute"},
        {1, -1, u"XHTML 1.1 Compatibility",
         u"[80] The following attributes may not be used with the <img> element in an XHTML 1.1 document"},
        {1, 2002071611, u"XHTML 1.1 Compatibility", u"[80] The \"onmouseenter\" attribute may not be used in an XHTML"},
        {1, 2002071607, u"XHTML 1.1 Compatibility", u"[74] The <iframe> element should not be used"}},
       {u"[Info]", u"[81]", u"[76]", u"[77]", u"[84]"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = checkIn(c.doctype, snippets);
    for (const Expected &e : c.expected)
      EXPECT_EQ(markuptest::countMessages(messages, {e.type, e.id, -1, -1, -1, e.start, e.category}), 1u)
          << u16::toUtf8(e.start) << "\n" << markuptest::describe(messages);
    for (const char16_t *part : c.absent)
      EXPECT_TRUE(markuptest::containing(messages, part).empty()) << u16::toUtf8(part) << "\n"
                                                                 << markuptest::describe(messages);
  }
}

// With the program flags of the compatibility notes and of the document-type limits off, an older document gets
// none of them; the errors of the element lists stay.
TEST_F(DoctypeDefaultConfiguration, ProgramFlagsSwitchTheNotesOfOlderDocumentsOff) {
  for (int flag : {80, 81, 84, 121, 122, 129}) api.setFlag(configuration, 1007, flag, 0);
  const std::u16string body = u"<div><font>a</font></div><form action=\"x\"><div><input name=\"q\" placeholder=\"x\"/>"
                              u"</div></form>\n<div><img src=\"a.png\" alt=\"\" align=\"left\"/></div>"
                              u"<div onmouseenter=\"f()\">d</div>";
  for (const char16_t *doctype : {html401Strict, xhtml11}) {
    const auto messages = checkIn(doctype, body);
    for (const char16_t *part : {u"[80]", u"[81]", u"[84]", u"[121]", u"[122]", u"[129]"})
      EXPECT_TRUE(markuptest::containing(messages, part).empty()) << u16::toUtf8(part) << "\n"
                                                                 << markuptest::describe(messages);
    EXPECT_EQ(markuptest::containing(messages, u"The <font> element should not be used").size(), 1u)
        << markuptest::describe(messages);
  }
}

// Without DOCTYPE the first HTML5 element makes the document an HTML5 document: one information message, and a
// later HTML5 attribute gives neither its own information message nor a mismatch.
TEST_F(DoctypeDefaultConfiguration, TheFirstHtml5FeatureOfADocumentWithoutDoctypeMakesItHtml5) {
  const auto messages =
      checkIn(noDoctype, u"<section><p>a</p></section><section><p>b</p></section>\n<form action=\"x\"><input "
                         u"name=\"q\" placeholder=\"x\" type=\"email\"></form>");
  EXPECT_EQ(markuptest::containing(messages, u"[Info] Assuming").size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"does not appear to be an HTML5 document").empty())
      << markuptest::describe(messages);
  // The HTML5 input type still gets its note that older browsers fall back to a text field.
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2009101201, -1, -1, -1, u"[Info] The HTML5 value \"email\""}))
      << markuptest::describe(messages);
}

// Event handler attributes: the inline handler and "javascript:" notes everywhere; in standards-compliant mode an
// HTML 4.01 document without a Content-Script-Type declaration gets the scripting language note once.
TEST_F(DoctypeDefaultConfiguration, EventHandlerAttributesAndTheDefaultScriptingLanguage) {
  const std::u16string body =
      u"<p onclick=\"javascript:doIt()\">a</p><p onclick=\"doIt()\">b</p><p ondblclick=\"doIt()\">c</p>";
  const auto standards = [&](int64_t job) { api.setInteger(job, 5004, 6); };
  auto messages = check(document(html401Strict, body), standards);
  EXPECT_EQ(countMessages(messages, {2, 2012030805, 3, -1, -1, u"The \"onclick\" scripting attribute was used but a "
                                                               u"default scripting language has not been defined"}),
            1u)
      << markuptest::describe(messages);
  EXPECT_EQ(countMessages(messages, {-1, 2016062200, -1, -1, -1, u"It is recommended that the unnecessary"}), 1u);
  EXPECT_EQ(countMessages(messages, {4, 2024100400, -1, -1, -1, u"Avoid inline event handlers"}), 3u);

  // Declared in the head: no note.
  const std::u16string declared =
      std::u16string(html401Strict) +
      u"<html lang=\"en\"><head><meta http-equiv=\"Content-Script-Type\" content=\"text/javascript\"><title>t</title>"
      u"</head><body>\n" +
      body + u"\n</body></html>";
  messages = check(declared, standards);
  EXPECT_TRUE(markuptest::containing(messages, u"default scripting language").empty())
      << markuptest::describe(messages);
  // HTML5 needs no declaration, and outside standards-compliant mode the note is not given.
  EXPECT_TRUE(markuptest::containing(check(document(html5, body), standards), u"default scripting language").empty());
  EXPECT_TRUE(markuptest::containing(checkIn(html401Strict, body), u"default scripting language").empty());
}

// The limits of the document type in XHTML 1.0 Strict: an inline element directly in body, and the name attribute
// that XHTML 1.0 deprecates (once per document).
TEST_F(DoctypeDefaultConfiguration, Xhtml10StrictLimits) {
  const auto messages =
      check(u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
            u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
            u"xml:lang=\"en\" lang=\"en\"><head><title>t</title></head><body>\n<a href=\"x.html\">x</a>\n"
            u"<p><a href=\"y.html\">y</a></p>\n<form action=\"x\" name=\"f\"><p><input name=\"q\"/></p></form>\n"
            u"<form action=\"y\" name=\"g\"><p><input name=\"r\"/></p></form>\n</body></html>");
  EXPECT_EQ(countMessages(messages, {1, -1, 4, -1, -1, u"The <a> element is not valid here. In a strict XHTML 1.0"}),
            1u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"element is not valid here").size(), 1u);
  EXPECT_EQ(countMessages(messages, {4, 2002080801, 6, -1, -1, u"The \"name\" attribute for the <a>, <applet>"}), 1u)
      << markuptest::describe(messages);
  EXPECT_EQ(countMessages(messages, {1, 2007092007, 6, -1, -1, u"[82] The following attributes may not be used "
                                                               u"with the <form> element in a strict XHTML 1.0 "
                                                               u"document: \"name\" and \"target\"."}),
            1u)
      << markuptest::describe(messages);
}

// Valid documents of each type give no error and no warning.
TEST_F(DoctypeDefaultConfiguration, ValidDocumentsOfEachTypeStayClean) {
  const std::u16string body =
      u"<h1>Heading</h1>\n<p>Some <em>text</em> with a <a href=\"other.html\">link to the other page</a> and "
      u"<abbr title=\"HyperText Markup Language\">HTML</abbr>.</p>\n<ul><li>one</li><li>two</li></ul>\n<table><tr><th>a</th></tr><tr><td>b"
      u"</td></tr></table>\n<form action=\"/send\"><p><label for=\"n\">Name</label> <input id=\"n\" name=\"n\" "
      u"type=\"text\"/></p></form>\n<div><img src=\"a.png\" alt=\"A picture\" width=\"10\" height=\"10\"/></div>";
  const std::u16string html5Body =
      body + u"\n<section><h2>Part</h2><p>More <mark>text</mark>.</p></section>\n<input name=\"e\" type=\"email\" "
             u"placeholder=\"you@example.com\" required>";
  struct Case {
    const char *name;
    const char16_t *doctype;
    const std::u16string *body;
  };
  const Case cases[] = {
      {"no doctype", noDoctype, &html5Body},
      {"html5", html5, &html5Body},
      {"html 4.01 strict", html401Strict, &body},
      {"xhtml 1.1", xhtml11, &body},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> found = problems(checkIn(c.doctype, *c.body));
    EXPECT_TRUE(found.empty()) << markuptest::describe(found);
  }
}

} // namespace
