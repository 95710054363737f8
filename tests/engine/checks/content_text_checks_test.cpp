// Same-name nesting (runProgram 0x2000), script and style content (0x8000) and white space around element text (42)
// in validation runs of parsed documents: a small configuration's start-tag and end-tag programs run the checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"
#include "support/test_env.h"

namespace {

using markuptest::Msg;

// Element part of the configuration, shared by SetUp() and WhiteSpaceCountersByTagAndId, which put
// different function blocks in front of it. The i element of one white space case is not declared
// here; what is reported about that does not matter, since the case looks at [118] messages alone.
constexpr const char *elements =
    "category Test\n  active yes\n@category Test\n"
    "tag html\n  attributes xmlns lang xml:lang\ntag head\ntag title\ntag body\ntag p\ntag div\ntag b\ntag span\n"
    "tag h2\ntag section\ntag svg\ntag form\n  attributes action\ntag a\n  attributes href\n"
    "tag img\n  end none\n  attributes src alt\ntag script\n  raw-text yes\n  attributes type src\n"
    "tag style\n  raw-text yes\n"
    "attribute href\nattribute src\nattribute alt\nattribute type\nattribute action\nattribute xmlns\n"
    "attribute lang\nattribute xml:lang\n";

constexpr const char16_t *html5 = u"<!DOCTYPE html>\n";
// Split in the source but a single line in the document, so line numbers match those under html5.
constexpr const char16_t *xhtml10 =
    u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n";

// Each test builds a small document with page() or xhtmlPage(), runs it through found() and
// compares the messages. Expected values are written as type, id, line, column, one more number
// and the text, with -1 for a number that the case leaves open. Because line and column are
// compared, a change to the page builders or the DOCTYPE strings shifts the expectations of many
// tests.
class ContentTextChecks : public markuptest::MarkupCheck {
protected:
  // The base SetUp() comes first because the api and configuration used below belong to the base
  // class. Nesting (0x2000) is checked at start tags, white space (42) at end tags, when the text
  // of the element is complete. ScriptContentOutsideAnEndTagProgram depends on onStartTag_style
  // also calling 0x8000, so that call must stay although the end-tag program of style makes the
  // same one.
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0);
    useConfiguration("config\n  version checks test\n  functions <<END\n"
                     "function onStartTag_a() { runProgram(0x2000); }\n"
                     "function onStartTag_form() { runProgram(0x2000); }\n"
                     "function onStartTag_script() { runProgram(21); }\n"
                     "function onStartTag_style() { runProgram(0x8000); }\n"
                     "function onEndTag_script() { runProgram(0x8000); }\n"
                     "function onEndTag_style() { runProgram(0x8000); }\n"
                     "function onEndTag_p() { runProgram(42); }\n"
                     "function onEndTag_span() { runProgram(42); }\n"
                     "function onEndTag_title() { runProgram(42); }\n"
                     "function onEndTag_a() { runProgram(42); }\nEND\n" +
                     std::string(elements));
  }

  // The messages with a place, without the notes about the document as a whole.
  std::vector<Msg> found(std::u16string_view document, const char *options = nullptr) {
    std::vector<Msg> out;
    // Stays empty when no options are given; the callback below tests for that and then leaves
    // setting 8005 of the job alone. It is declared outside the if block because the callback
    // reads it later.
    std::string file;
    if (options) {
      file = testenv::freshDir("content_text_checks") + "/options.xml";
      std::FILE *f = std::fopen(file.c_str(), "wb");
      std::fputs(options, f);
      std::fclose(f);
    }
    // The job takes the options as a file name, not as text, which is why the XML is written to
    // disk and closed before the run starts.
    const auto all = check(document, [&](int64_t job) {
      if (!file.empty()) api.setString(job, 8005, u16::fromUtf8(file).c_str());
    });
    for (const Msg &m : all)
      if (m.line > 0 && m.type != 3) out.push_back(m);
    return out;
  }

  static std::u16string page(const char16_t *doctype, std::u16string_view body) {
    return std::u16string(doctype) + u"<html><head><title>t</title></head><body>\n" + std::u16string(body) +
           u"\n</body></html>";
  }
  static std::u16string xhtmlPage(std::u16string_view head) {
    return std::u16string(xhtml10) + u"<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>\n" +
           std::u16string(head) + u"\n</head><body><p>x</p></body></html>";
  }
};

// Searched for as a whole to count the messages and then used again as the expected text, so both
// steps agree on the wording.
constexpr const char16_t *nestedText =
    u"The <a> tag is nested in another <a> tag and cannot be nested. Does the previous <a> start tag have an end tag?";

TEST_F(ContentTextChecks, SameNameNestingAtAnyDepth) {
  struct Case {
    const char *name;
    const char16_t *body;
    // Number of nesting messages expected for the whole body, not per link.
    size_t count;
  };
  // The second case has a b between the two links, so looking at the parent alone would miss it.
  // The last one also has an earlier a and a b around the second link, but the first link is
  // closed by then; a check that merely remembered having seen an a would report it wrongly.
  const Case cases[] = {
      {"a directly in a", u"<p><a href=\"x\">one <a href=\"y\">two</a></a></p>", 1},
      {"a inside b inside a", u"<p><a href=\"x\"><b>one <a href=\"y\">two</a></b></a></p>", 1},
      {"siblings", u"<p><a href=\"x\">one</a> <a href=\"y\">two</a></p>", 0},
      {"a after a closed a", u"<p><a href=\"x\"><b>one</b></a><b><a href=\"y\">two</a></b></p>", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const auto messages = found(page(html5, c.body));
    const auto nested = markuptest::containing(messages, nestedText);
    EXPECT_EQ(nested.size(), c.count) << markuptest::describe(messages);
    // With a count of 0 there is no message whose type and line could be compared.
    if (c.count) {
      EXPECT_TRUE(markuptest::hasMessage(nested, {1, -1, 3, -1, -1, nestedText})) << markuptest::describe(nested);
    }
  }
  // The form element has its own start-tag program with the same check. The div between the two
  // forms again makes the outer one an ancestor and not the parent.
  const auto forms = found(page(html5, u"<form action=\"x\"><div><form action=\"y\"></form></div></form>"));
  EXPECT_EQ(markuptest::containing(forms, u"The <form> tag is nested in another <form> tag").size(), 1u)
      << markuptest::describe(forms);
}

// Not for JSON data, nor for the documentation of a script that runs its file.
TEST_F(ContentTextChecks, EmbeddedScriptNoteOnceAndNotForJsonData) {
  const auto messages = found(page(
      html5, u"<script src=\"lib.js\">/* the library's own file */</script>\n"
             u"<script type=\"application/ld+json\">{\"a\": 1}</script>\n<script>   </script>\n"
             u"<script>\n  var a = 1;</script>\n<script>var b = 2;</script>"));
  const auto notes = markuptest::containing(messages, u"If possible, avoid directly embedding script content");
  // The last script has content too, so a single note shows the limit of one per document. ASSERT
  // stops the test here because the next check relies on that note.
  ASSERT_EQ(notes.size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      notes, {4, 2011020801, 7, 3, -1,
              u"If possible, avoid directly embedding script content into pages. Use the \"src\" attribute instead to "
              u"keep script content in separate files. This message is displayed only once."}))
      << markuptest::describe(notes);
}

TEST_F(ContentTextChecks, CommentedStyleAndScriptContentInXhtml) {
  const std::u16string content = u"<style><!-- p {color: red} --></style>\n<script><!-- var a; --></script>";
  auto messages = found(xhtmlPage(content));
  const auto style = markuptest::containing(messages, u"In XHTML documents (that are correctly treated as XHTML)");
  // One message for style and one for script. The ASSERT also protects the access to style[0] and
  // style[1] below, which takes them in document order.
  ASSERT_EQ(style.size(), 2u) << markuptest::describe(messages);
  // At the comment's first character after its "<".
  EXPECT_TRUE(markuptest::hasMessage(style, {2, 2003021401, 3, 9, -1, {}})) << markuptest::describe(style);
  EXPECT_NE(style[0].text.find(u" For maximum compatibility, the style information should be in an external style "
                               u"sheet."),
            std::u16string::npos);
  // The tag <script> has eight characters, so the "<" of the comment is in column 9 and the
  // reported place is column 10. For <style> with seven characters it is column 9.
  EXPECT_TRUE(markuptest::hasMessage(style, {2, 2003021402, 4, 10, -1, {}})) << markuptest::describe(style);
  EXPECT_NE(style[1].text.find(u"The next best option for XHTML documents would be to NOT put the script content in "
                               u"a comment."),
            std::u16string::npos);
  // The same in a polyglot document is an error; in an HTML document nothing.
  messages = found(page(html5, u"<p>x</p>\n<style><!-- p {color: red} --></style>"),
                   "<?xml version=\"1.0\"?>\n<qnbvalengineoptionsexport><zazuveriv doctype_html5=\"3\" />"
                   "</qnbvalengineoptionsexport>\n");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2012070504, 4, -1, -1, u"In XHTML documents"}))
      << markuptest::describe(messages);
  // The same style element without the options: the message above came from the document type they
  // set, not from the comment itself.
  messages = found(page(html5, u"<style><!-- p {color: red} --></style>"));
  EXPECT_TRUE(markuptest::containing(messages, u"In XHTML documents").empty()) << markuptest::describe(messages);
}

TEST_F(ContentTextChecks, ScriptContentOutsideAnEndTagProgram) {
  // Calls check() and not found(), so the message counts whatever its type and even without a
  // line. The number 32768 in the text is the 0x8000 that onStartTag_style passes.
  const auto all = check(page(html5, u"<style>p {}</style>"));
  EXPECT_FALSE(markuptest::containing(all, u"2013070200: cannot do this or use this function in this program type: "
                                           u"runProgram(32768)")
                   .empty())
      << markuptest::describe(all);
}

TEST_F(ContentTextChecks, WhiteSpaceAroundText) {
  // One body with at most one expected [118] message; text at both ends is reported in a single
  // message, not in two.
  struct Case {
    const char *name;
    const char16_t *body;
    Msg expected; // type 0: no [118] message
  };
  // The ids follow the kind of finding: 2007111200 when p text begins with white space, also if it
  // ends with it, 2007111210 when it merely ends with it, and 2007111201 for links. The column is
  // that of the first text even if the end is at fault: "Hello " in a p is reported at column 4.
  // In "<p><i></i><b> Hello" ten characters and <b> come first, which gives column 14. An image
  // first in a link silences the space after the text too, while an image last leaves the leading
  // space reported.
  const Case cases[] = {
      {"p begins", u"<p> Hello</p>",
       {4, 2007111200, 3, 4, -1,
        u"[118] The text content of the <p> element begins with whitespace. This may not be wanted. This message is "
        u"displayed up to 5 times."}},
      {"p ends", u"<p>Hello </p>",
       {4, 2007111210, 3, 4, -1, u"[118] The text content of the <p> element ends with whitespace. This may not"}},
      {"an encoded space", u"<p>&#32;Hello</p>", {4, 2007111200, 3, 4, -1, u"[118] The text content of the <p> element begins with"}},
      {"an encoded space at the end", u"<p>Hello&#32;</p>",
       {4, 2007111210, -1, -1, -1, u"[118] The text content of the <p> element ends with whitespace."}},
      {"references at both ends", u"<p>&#x20;Hello&amp;&nbsp;</p>",
       {4, 2007111200, -1, -1, -1, u"[118] The text content of the <p> element begins and ends with whitespace."}},
      {"references inside and ends that are no spaces", u"<p>&#32x;a&#32;b&amp;c &bogus;</p>", {0, 0, 0, 0, 0}},
      {"a reference at the end that decodes to no space", u"<p>Hello &#65;</p>", {0, 0, 0, 0, 0}},
      {"an ampersand alone at the end", u"<p>Hello &</p>", {0, 0, 0, 0, 0}},
      {"across children", u"<p><b> Hello</b> world<b>x </b></p>",
       {4, 2007111200, -1, -1, -1, u"[118] The text content of the <p> element begins and ends with whitespace."}},
      {"first text below an empty child", u"<p><i></i><b> Hello</b></p>",
       {4, 2007111200, 3, 14, -1, u"[118] The text content of the <p> element begins with whitespace."}},
      {"last text in a child after a space", u"<p>Hello <b>x</b></p>", {0, 0, 0, 0, 0}},
      {"a comment after the last text", u"<p>Hello<b>x </b><!-- c --></p>",
       {4, 2007111210, 3, 4, -1, u"[118] The text content of the <p> element ends with whitespace."}},
      {"white space only", u"<p> \n </p>", {0, 0, 0, 0, 0}},
      {"a no-break space only", u"<p>&#160;</p>",
       {4, 2007111200, 3, 4, -1, u"[118] The text content of the <p> element begins and ends with whitespace."}},
      {"link text", u"<div><a href=\"x\"> Go </a></div>",
       {4, 2007111201, 3, 18, -1,
        u"[118] The link text of the <a> element begins and ends with whitespace. This may not be wanted. This "
        u"message is displayed up to 10 times."}},
      {"link text beside an image first", u"<div><a href=\"x\"><img src=\"i.png\" alt=\"\"> Go </a></div>", {0, 0, 0, 0, 0}},
      {"link text beside an image last", u"<div><a href=\"x\">Go <img src=\"i.png\" alt=\"\"></a></div>", {0, 0, 0, 0, 0}},
      {"link text begins, image last", u"<div><a href=\"x\"> Go <b><img src=\"i.png\" alt=\"\"></b></a></div>",
       {4, 2007111201, -1, -1, -1, u"[118] The link text of the <a> element begins with whitespace."}},
      {"link around a block", u"<a href=\"x\"><div> <p>Go</p> </div></a>", {0, 0, 0, 0, 0}},
      // (At the end tag of a the current node is the element around it: the div is a block below the link.)
      {"link around a div of text", u"<a href=\"x\"><div> Go </div></a>", {0, 0, 0, 0, 0}},
      {"link around a block in svg", u"<a href=\"x\"> Go<svg><section>g</section></svg></a>",
       {4, 2007111201, -1, -1, -1, u"[118] The link text of the <a> element begins with"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Narrowed to [118] so that other findings about the same markup do not disturb the count.
    const auto messages = markuptest::containing(found(page(html5, c.body)), u"[118]");
    // The continue is needed because the ASSERT below demands exactly one message.
    if (c.expected.type == 0) {
      EXPECT_TRUE(messages.empty()) << markuptest::describe(messages);
      continue;
    }
    ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::hasMessage(messages, c.expected)) << markuptest::describe(messages);
  }
}

TEST_F(ContentTextChecks, WhiteSpaceLimitsTitlesAndNestedElements) {
  // Five per tag and id; the counter is named after the tag and the id.
  std::u16string body;
  // Seven findings of the same tag and id, two more than the limit.
  for (int i = 0; i < 7; ++i) body += u"<p> x</p>\n";
  body += u"<p>\n x \n</p>";
  auto messages = found(page(html5, body));
  EXPECT_EQ(markuptest::containing(messages, u"[118] The text content of the <p> element begins with").size(), 5u)
      << markuptest::describe(messages);
  // Still reported after five "begins" messages: text with white space at both ends has a count of
  // its own although it shares the id. The white space here includes line breaks.
  EXPECT_EQ(markuptest::containing(messages, u"[118] The text content of the <p> element begins and ends").size(), 1u)
      << markuptest::describe(messages);
  // The title's own ids; the text of a span is its own, not that of a span inside it.
  messages = found(std::u16string(html5) + u"<html><head><title> t </title></head><body>\n"
                                           u"<p><span>a<span> b</span></span></p></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {4, 2007111202, 2, -1, -1, u"[118] The text content of the <title> element begins and ends with"}))
      << markuptest::describe(messages);
  // The inner text " b" follows "<p><span>a<span>", which is 16 characters long, hence column 17.
  // A message for the outer span would point at its "a" in column 10.
  const auto spans = markuptest::containing(messages, u"of the <span> element");
  ASSERT_EQ(spans.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(spans[0].column, 17);
}

// The counters are program variables named after the tag and the id, with "_andends" for text that also ends with
// white space.
TEST_F(ContentTextChecks, WhiteSpaceCountersByTagAndId) {
  // Replaces the configuration from SetUp(). The program at the end tag of body runs after those
  // of the four paragraphs, so it sees the final counters and reports them in one message that
  // starts with "R:".
  useConfiguration("config\n  version checks test\n  functions <<END\n"
                   "function onEndTag_p() { runProgram(42); }\n"
                   "function onEndTag_body() { Message(1, 32, \"R:\" + $beginswithwhitespacep2007111200_msgcount + "
                   "\" \" + $beginswithwhitespacep2007111200_msgcount_andends + \" \" + "
                   "$endswithwhitespacep2007111210_msgcount); }\nEND\n" +
                   std::string(elements));
  std::vector<std::u16string> said;
  for (const Msg &m : check(page(html5, u"<p> Hello</p><p> a</p><p> b </p><p>c </p>")))
    if (m.text.starts_with(u"R:")) said.push_back(m.text.substr(2));
  ASSERT_EQ(said.size(), 1u);
  // " Hello" and " a" make 2, " b " makes 1 in the "_andends" counter without raising the first,
  // and "c " makes 1 for the other id.
  EXPECT_EQ(said[0], u"2 1 1");
}

} // namespace
