// Faults of a whole page with the default configuration, each in a small document: elements an XHTML page leaves
// unclosed, server-side code in a page fetched from a web server, long values quoted in messages, and the faults of a
// page's structure.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class DocumentFaults : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
  }

  static size_t errors(const std::vector<Msg> &messages) {
    return markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"", u""});
  }
};

constexpr const char16_t *xhtmlStrict =
    u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
    u"<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\"><head><title>t</title></head><body>\n";

// An XHTML document closes every element: an empty element needs its shorthand (or an end tag, as XML allows),
// whatever the option for HTML says.
TEST_F(DocumentFaults, AnXhtmlPageClosesItsEmptyElements) {
  const struct {
    const char *name;
    const char16_t *start; // the DOCTYPE declaration up to the body's start tag, then line 3
    const char16_t *line;
    std::vector<Msg> expected; // the errors, each with the beginning of its text
  } cases[] = {
      {"br and img left open in XHTML 1.0 Strict",
       xhtmlStrict,
       u"<p>a<br>b <img src=\"a.png\" alt=\"xy\"></p>",
       {{1, -1, 3, 6, -1,
         u"The <br> element must use empty element shorthand by adding a slash to the end of the tag "
         u"(<br ... />) or must have an end tag (</br>)."},
        {1, -1, 3, 12, -1, u"The <img> element must use empty element shorthand"}}},
      {"br and img closed in XHTML 1.0 Strict", xhtmlStrict, u"<p>a<br />b <img src=\"a.png\" alt=\"xy\" /></p>", {}},
      {"br and img in HTML5",
       u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n",
       u"<p>a<br>b <img src=\"a.png\" alt=\"xy\"></p>",
       {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(std::u16string(c.start) + c.line + u"\n</body></html>");
    EXPECT_EQ(errors(messages), c.expected.size()) << markuptest::describe(messages);
    for (const Msg &m : c.expected) EXPECT_TRUE(markuptest::hasMessage(messages, m)) << markuptest::describe(messages);
  }
}

// Server-side code in a tag is collapsed into a placeholder in a file; a page that a web server sent (with its
// response headers) is checked as it was served, its code as it stands.
TEST_F(DocumentFaults, ServerSideCodeStaysInAPageSentWithItsHeaders) {
  const std::u16string document = u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n"
                                  u"<p><a href=\"<?php echo $next ?>\">next</a></p>\n</body></html>";
  const std::u16string collapsed = u"[Info] At least one <? ... ?> block within a tag has been collapsed to '!PHP!'.";
  const std::vector<Msg> file = check(document);
  EXPECT_EQ(markuptest::containing(file, collapsed).size(), 1u) << markuptest::describe(file);
  const std::vector<Msg> served =
      check(document, [&](int64_t handle) { api.setString(handle, 8009, u"Content-Type: text/html; charset=utf-8"); });
  EXPECT_TRUE(markuptest::containing(served, u"collapsed").empty()) << markuptest::describe(served);
  EXPECT_TRUE(markuptest::containing(served, u"!PHP!").empty()) << markuptest::describe(served);
}

// A message quotes a value of more than 1000 units by its first 300 and "...", whichever check gives it (an engine
// check's table message, a configuration program's message); a shorter value is quoted whole, and the longest
// message of these pages stays short.
TEST_F(DocumentFaults, AMessageQuotesABoundedExcerptOfALongValue) {
  std::u16string layers;
  for (int i = 0; i < 3000; ++i) layers += u"url(a.png) 0 0, ";
  layers += u"url(a.png) 0 zz";
  const std::u16string rel = u"style" + std::u16string(5000, u'x');
  const struct {
    const char *name;
    std::u16string head; // what the head holds after its title
    std::u16string body; // line 3
    std::u16string text; // the beginning of the message, up to the quoted value
    std::u16string value;
  } cases[] = {
      {"one misspelt layer among 3000", u"", u"<p style=\"background-position: " + layers + u"\">x</p>",
       u"Expected a number around here instead of ", layers},
      {"a misspelt link type of 5000 letters", u"<link rel=\"" + rel + u"\" href=\"a.css\">", u"<p>x</p>",
       u"Bad value for attribute \"rel\" on element <link>: ", rel},
      {"a misspelt link type of 900 letters", u"<link rel=\"" + rel.substr(0, 900) + u"\" href=\"a.css\">", u"<p>x</p>",
       u"Bad value for attribute \"rel\" on element <link>: ", rel.substr(0, 900)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title>" + c.head +
                                            u"</head><body>\n" + c.body + u"\n</body></html>");
    const std::u16string excerpt =
        c.text + u"\"" + (c.value.size() > 1000 ? c.value.substr(0, 300) + u"..." : c.value) + u"\"";
    EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, -1, -1, -1, excerpt})) << markuptest::describe(messages);
    for (const Msg &m : messages) EXPECT_LT(m.text.size(), 1500u) << u16::toUtf8(m.text.substr(0, 200));
  }
}

// The faults of a page's structure that the configuration's programs find: each case is a page whose head holds
// head and whose body holds body, with the errors it gives (each with the beginning of its text); the pages without
// a fault give none.
TEST_F(DocumentFaults, EachFaultOfThePageGivesItsError) {
  const std::u16string twoEncodings = u"The document declares its character encoding more than once";
  const std::u16string scriptCode = u"The <script> element has a \"src\" attribute and holds code of its own";
  const struct {
    const char *name;
    std::u16string head;
    std::u16string body;
    std::vector<Msg> expected;
  } cases[] = {
      {"block content in summary",
       u"",
       u"<details><summary><div>x</div></summary>y</details>",
       {{1, -1, 3, 20, -1, u"The <div> element is not valid here (as a child of the <summary> element)."}}},
      {"phrasing and heading content in summary",
       u"",
       u"<details><summary><h2>A <b>b</b></h2> <em>c</em><script></script></summary>y</details>",
       {}},
      {"two charset declarations",
       u"<meta charset=\"utf-8\"><meta charset=\"utf-8\">",
       u"<p>x</p>",
       {{1, -1, 2, 62, -1, twoEncodings}}},
      {"charset and Content-Type",
       u"<meta charset=\"utf-8\"><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">",
       u"<p>x</p>",
       {{1, -1, 2, 62, -1, twoEncodings}}},
      {"one encoding declaration", u"<meta charset=\"utf-8\">", u"<p>x</p>", {}},
      {"script src with code",
       u"<script src=\"a.js\">var a = 1;</script>",
       u"<p>x</p>",
       {{1, -1, 2, -1, -1, scriptCode}}},
      {"script src with comments only",
       u"<script src=\"a.js\"> // a\n/* b\n c */ <!-- d --> </script>",
       u"<p>x</p>",
       {}},
      {"role heading without aria-level",
       u"",
       u"<div role=\"heading\">x</div>",
       {{1, -1, 3, 6, -1, u"The <div> element with the role \"heading\" must have an \"aria-level\" attribute"}}},
      {"role heading with aria-level, and on h2",
       u"",
       u"<div role=\"heading\" aria-level=\"2\">x</div><h2 role=\"heading\">y</h2>",
       {}},
      {"a second body start tag",
       u"",
       u"<p>x</p><body class=\"a\">",
       {{1, -1, 3, 10, -1, u"The document has a second <body> start tag."}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title>" + c.head +
                                            u"</head><body>\n" + c.body + u"\n</body></html>");
    EXPECT_EQ(errors(messages), c.expected.size()) << markuptest::describe(messages);
    for (const Msg &m : c.expected) EXPECT_TRUE(markuptest::hasMessage(messages, m)) << markuptest::describe(messages);
  }
  // A page without head and title: the missing title is an error.
  for (const std::u16string page :
       {u"<!DOCTYPE html>\n<html lang=\"en\"><body>\n<p>x</p>\n</body></html>", u"<!DOCTYPE html>\n<p>x</p>"}) {
    const std::vector<Msg> messages = check(page);
    EXPECT_EQ(errors(messages), 1u) << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, -1, -1, u"The <title> element must be used at least once"}))
        << markuptest::describe(messages);
  }
}

} // namespace
