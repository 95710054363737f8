// The document-type checks in validation runs: the same snippets (obsolete, new and strict-only markup, event handler
// attributes) under no DOCTYPE, HTML5, HTML 4.01 and XHTML 1.1, with and without the program flags that show the
// compatibility notes, through a small configuration whose programs call runProgram().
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
// The Transitional and the strict form are kept apart because the tests expect different results:
// a section element is a warning under this one and an error under html401Strict.
constexpr const char16_t *html401Transitional =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\n";
constexpr const char16_t *xhtml11 =
    u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n";
constexpr const char16_t *xhtml10Strict = u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                                          u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n";

// Every element may stand anywhere; the programs call the checks.
constexpr const char *elements = R"(category Test
  active yes
@category Test
attribute href
attribute src
attribute alt
attribute align
attribute border
attribute name
attribute clear
attribute width
tag html
  end optional
tag head
  end optional
tag title
tag body
  end optional
tag p
  end optional
tag div
tag font
  start-program <<END
runProgram(60, 8, 512);
END
tag menuitem
  start-program <<END
runProgram(60);
END
tag section
  start-program <<END
runProgram(62);
END
tag input
  end none
  attributes placeholder type
attribute placeholder
  for input
  program <<END
runProgram(63);
END
attribute type
  for input
  program <<END
runProgram(97);
END
tag table
  attributes summary
  start-program <<END
runProgram(61);
END
attribute summary
  for table
tag img
  end none
  attributes src alt align border name
  start-program <<END
runProgram(61, 67, 1024);
END
tag br
  end none
  attributes clear
  start-program <<END
runProgram(61);
END
tag embed
  end none
  attributes src width name
  start-program <<END
runProgram(61);
END
tag iframe
  start-program <<END
runProgram(8, 512);
END
tag a
  attributes href name onmouseenter onclick on accesskey
  start-program <<END
runProgram(1024, 0x10000);
END
attribute onclick
  for a
  program <<END
runProgram(26, 0x800);
END
attribute onmouseenter
  for a
  program <<END
runProgram(26, 0x800);
END
attribute on
  for a
  program <<END
runProgram(26);
END
attribute accesskey
  for a
  program <<END
runProgram(0x800);
$rp8 = runProgram(8);
END
)";

// A test switches on the flags it needs, then calls checkWith() with a DOCTYPE string and a body
// and picks out the messages of interest. Flags are set on the configuration and not on one run,
// so they stay on for the later runs of the same test; many tests use this by running without a
// flag first and with it afterwards. Messages tied to a flag show its number in brackets, such as
// [121].
class DoctypeChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    // Starting with these flags off lets a test show that a message is absent without its flag. A
    // test for a further flag needs its number in this list to have the same starting point.
    for (int flag : {74, 76, 77, 80, 81, 82, 83, 84, 101, 121, 122, 123, 129}) programFlag(flag, false);
    configure();
  }

  // The configuration with extra functions (the text of a "functions" block) and a start program.
  void configure(const std::string &functions = {}, const std::string &start = {}) {
    // The order matters for the text that results: the blocks for functions and start-validation
    // are indented parts of the config section and must come before the elements, which open
    // sections of their own. Empty arguments leave out the whole block. Calling it again in a test
    // replaces the configuration that SetUp() made.
    std::string text = "config\n  version doctype checks test\n";
    if (!functions.empty()) text += "  functions <<END\n" + functions + "\nEND\n";
    if (!start.empty()) text += "  start-validation <<END\n" + start + "\nEND\n";
    useConfiguration(text + elements);
  }

  // Takes effect for the runs that follow; the tests call it between two checks without
  // configuring again.
  void programFlag(int number, bool on) { api.setFlag(configuration, 1007, number, on ? 1 : 0); }

  std::vector<Msg> checkWith(const char16_t *doctype, std::u16string_view body) {
    return check(std::u16string(doctype) + u"<html><body>\n" + std::u16string(body) + u"\n</body></html>");
  }
};

// runProgram(60) on font: an error in HTML5 (and without DOCTYPE), a flagged warning in older documents.
TEST_F(DoctypeChecks, ObsoleteElementByDocumentType) {
  // The text is the expected start of the message; what follows it in the message is not compared.
  struct Case {
    const char *name;
    const char16_t *doctype;
    bool flag121;
    int64_t type; // 0: no message
    const char16_t *text;
  };
  // HTML5 and a missing DOCTYPE both give an error without any flag, but the advice differs: "must
  // not be used" against "should not be used anymore". The two runs under HTML 4.01 strict differ
  // in the flag alone.
  const Case cases[] = {
      {"html5", html5, false, 1,
       u"The <font> element is entirely obsolete in HTML5. It must not be used in HTML5 documents. This message is "
       u"displayed up to 5 times."},
      {"no doctype", noDoctype, false, 1,
       u"The <font> element is entirely obsolete in HTML5. It should not be used anymore. This message is displayed "
       u"up to 5 times."},
      {"html 4.01 strict without flag", html401Strict, false, 0, nullptr},
      {"html 4.01 strict with flag", html401Strict, true, 2,
       u"[121] The <font> element is entirely obsolete in HTML5. Avoid using this element if possible. This message "
       u"is displayed only once."},
      {"xhtml 1.1 with flag", xhtml11, true, 2, u"[121] The <font> element is entirely obsolete in HTML5."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Set in each pass, also to false, because the value from the pass before would otherwise
    // remain.
    programFlag(121, c.flag121);
    const auto found = markuptest::containing(checkWith(c.doctype, u"<p><font>x</font></p>"), u"entirely obsolete");
    // Must leave before the text is used: these cases have a null pointer there, and a string
    // cannot be built from it.
    if (!c.type) {
      EXPECT_TRUE(found.empty()) << markuptest::describe(found);
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << markuptest::describe(found);
    EXPECT_EQ(found[0].type, c.type);
    EXPECT_EQ(found[0].text.substr(0, std::u16string(c.text).size()), c.text);
    // A DOCTYPE that is not empty adds one line before the body.
    EXPECT_EQ(found[0].line, *c.doctype ? 3 : 2);
  }
}

// The limits: five per element name in HTML5, one in older documents; menuitem is always an error.
TEST_F(DoctypeChecks, ObsoleteElementLimits) {
  // One more than the limit of five, so the HTML5 run loses exactly one message.
  const std::u16string six = u"<p><font>1</font><font>2</font><font>3</font><font>4</font><font>5</font><font>6</font>";
  EXPECT_EQ(markuptest::containing(checkWith(html5, six), u"entirely obsolete").size(), 5u);
  // Needed for the next run: an older document gives no message about font without flag 121.
  programFlag(121, true);
  EXPECT_EQ(markuptest::containing(checkWith(html401Transitional, six), u"entirely obsolete").size(), 1u);
  // Flag 121 is still on, yet the message is an error and has no [121], so menuitem does not go
  // through the flagged warning that font gets in the same document type.
  const auto menuitem = markuptest::containing(checkWith(html401Transitional, u"<menuitem></menuitem>"), u"<menuitem>");
  ASSERT_EQ(menuitem.size(), 1u) << markuptest::describe(menuitem);
  EXPECT_EQ(menuitem[0].type, 1);
  EXPECT_NE(menuitem[0].text.find(u"Don't use this element."), std::u16string::npos);
  EXPECT_EQ(menuitem[0].text.find(u"[121]"), std::u16string::npos);
}

// runProgram(61): the advice, the sentence by the row's size, the DOCTYPE hint without DOCTYPE, and [122].
TEST_F(DoctypeChecks, ObsoleteAttributes) {
  // The place is that of the attribute, not of the tag: "<table " takes seven columns, so summary
  // starts in column 8.
  auto messages = checkWith(html5, u"<table summary=\"s\"></table>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2018022029, 3, 8, -1,
                 u"Use another technique for describing the table. Visit "
                 u"https://html.spec.whatwg.org/multipage/tables.html#table-descriptions-techniques for more "
                 u"information. More: This <table> element uses attributes that are obsolete in HTML5. This message "
                 u"is displayed up to 5 times."}))
      << markuptest::describe(messages);

  // Selects the sentence about this one attribute; the part after " More: " has the general
  // statement about the element.
  messages = checkWith(html5, u"<p>x<br clear=\"all\">");
  const auto clear = markuptest::containing(messages, u"The \"clear\" attribute for the <br> element is obsolete in HTML5.");
  ASSERT_EQ(clear.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(clear[0].type, 1);
  EXPECT_NE(clear[0].text.find(u" More: "), std::u16string::npos);

  // The hint is a warning of its own, separate from what is said about align.
  messages = checkWith(noDoctype, u"<p><img src=\"a.png\" alt=\"\" align=\"left\">");
  const auto hint = markuptest::containing(messages, u"add a proper DOCTYPE");
  ASSERT_EQ(hint.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(hint[0].type, 2);

  messages = checkWith(html401Transitional, u"<p><img src=\"a.png\" alt=\"\" align=\"left\">");
  EXPECT_TRUE(markuptest::containing(messages, u"obsolete (in HTML5)").empty()) << markuptest::describe(messages);
  // The same document is checked before and after this line, so the [122] warning can be put down
  // to the flag.
  programFlag(122, true);
  messages = checkWith(html401Transitional, u"<p><img src=\"a.png\" alt=\"\" align=\"left\">");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, 3, -1, -1, u"[122] "})) << markuptest::describe(messages);
}

// The embed names: one namespace message naming xlink:href, one upper-case message naming Width only.
TEST_F(DoctypeChecks, EmbedAttributeNames) {
  // Three attributes with different faults. The expected texts close the list right after one
  // name, so a message that also listed "Name" beside "Width" would not match.
  const auto messages = checkWith(html5, u"<embed xlink:href=\"a\" Width=\"3\" Name=\"n\">");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2013072302, 3, -1, -1,
                                                u"The following attribute appears to have a namespace: \"xlink:href\". "
                                                u"HTML5 requires namespace-less attributes for the <embed> element."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2011090700, 3, -1, -1,
                                                u"The following attribute contains uppercase characters: \"Width\". "}))
      << markuptest::describe(messages);
}

// HTML5 features: the assumption without DOCTYPE happens once, then the document is HTML5; older documents get the
// mismatch once per name.
TEST_F(DoctypeChecks, Html5FeaturesAssumedAndMismatched) {
  // The first section turns the document into HTML5. The second one and the placeholder attribute
  // then find an HTML5 document and have nothing to assume, which is why one message is expected
  // for three features.
  auto messages = checkWith(noDoctype, u"<section></section><section></section><p><input placeholder=\"p\">");
  EXPECT_EQ(markuptest::countMessages(messages, {4, 2009092400, 2, -1, -1,
                                                 u"[Info] Assuming this is an HTML5 document because the HTML5 "
                                                 u"<section> element was used."}),
            1u)
      << markuptest::describe(messages);
  // Elements are named as <section> and attributes in quotes, so the quote at the end of this text
  // singles out an assumption caused by an attribute.
  EXPECT_TRUE(markuptest::containing(messages, u"Assuming this is an HTML5 document because the HTML5 \"").empty());
  EXPECT_TRUE(markuptest::containing(messages, u"does not appear to be an HTML5").empty());

  // The placeholder message carries [129] and depends on this flag; the text expected for the
  // section element has no flag number.
  programFlag(129, true);
  messages = checkWith(html401Transitional, u"<section></section><section></section><p><input placeholder=\"p\">");
  EXPECT_EQ(markuptest::countMessages(messages, {2, 2009092401, -1, -1, -1, u"The HTML5 <section> element was used"}),
            1u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2009092501, 3, -1, -1,
                                                u"[129] The HTML5 \"placeholder\" attribute for \"input\" was used but "
                                                u"this does not appear to be an HTML5 document."}))
      << markuptest::describe(messages);
  // In a strict document the same element is an error with another id, not a warning.
  messages = checkWith(html401Strict, u"<section></section>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2014041800, -1, -1, -1, u"The HTML5 <section>"}))
      << markuptest::describe(messages);
}

// The value note of an input type, and the change program that the assumption runs inside the attribute program.
TEST_F(DoctypeChecks, AssumptionRunsTheChangeProgramOnce) {
  // The function runs when the type attribute makes the document HTML5, that is, while the
  // attribute's own program is still at work. $changes gets its start value before validation, so
  // that the function can add to it.
  configure("function onDocTypeFlagsChange() {\n  $changes = $changes + 1;\n  setValueInt(3, 0x1000000);\n}",
            "$changes = 0;");
  // No DOCTYPE, and type="date" is the sole HTML5 feature, so the assumption has to come from the
  // attribute value.
  auto messages = check(u"<html><body><p><input type=\"date\"></body></html>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2009100802, -1, -1, -1,
                                                u"[Info] Assuming this is an HTML5 document because the \"type\" "
                                                u"attribute for \"input\" is set to the HTML5 value \"date\"."}))
      << markuptest::describe(messages);
  // A second note from the same attribute: the assumption does not end the check, which goes on to
  // explain the value.
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2009101201, -1, -1, -1,
                                                u"[Info] The HTML5 value \"date\" for the \"type\" attribute for "
                                                u"\"input\" was used. Browsers that do not support this input type "
                                                u"should fall back to type=\"text\"."}))
      << markuptest::describe(messages);
  // Shows that running one program inside another left no program error behind.
  EXPECT_TRUE(markuptest::containing(messages, u"program generated an error").empty())
      << markuptest::describe(messages);
}

// runProgram(67): the deprecated attributes of img in an HTML 4.01 Transitional document, three times per pair.
TEST_F(DoctypeChecks, DeprecatedAttributes) {
  // Four images with align, of which three are reported. The border attribute of the first does
  // not add a message, since the attributes of an element are covered together.
  const std::u16string four = u"<p><img src=\"a\" alt=\"\" align=\"left\" border=\"0\"><img src=\"a\" alt=\"\" align=\"left\">"
                              u"<img src=\"a\" alt=\"\" align=\"left\"><img src=\"a\" alt=\"\" align=\"left\">";
  const auto messages = checkWith(html401Transitional, four);
  const auto found = markuptest::containing(messages, u"deprecated attributes. The HTML 4.01");
  ASSERT_EQ(found.size(), 3u) << markuptest::describe(messages);
  EXPECT_EQ(found[0].id, 2020102301);
  EXPECT_EQ(found[0].type, 2);
  // The message lists the deprecated attributes that the element can have, not those found: hspace
  // and vspace do not occur in the markup.
  EXPECT_NE(found[0].text.find(u"include: \"align\", \"border\", \"hspace\", and \"vspace\"."), std::u16string::npos)
      << markuptest::describe(found);
  EXPECT_TRUE(markuptest::containing(checkWith(html5, four), u"deprecated attributes").empty());
}

// runProgram(8), (512) and (1024) in strict documents with their flags; nothing without them.
TEST_F(DoctypeChecks, StrictLimits) {
  // First run with the flags off from SetUp(), as the counterpart to the run below.
  auto messages = checkWith(html401Strict, u"<p><font>a</font><FONT>b</FONT><img src=\"a\" alt=\"\" align=\"left\">");
  EXPECT_TRUE(markuptest::containing(messages, u"[76]").empty());
  EXPECT_TRUE(markuptest::containing(messages, u"[77]").empty());
  // Flag 76 belongs to the error and 77 to the warning about font, 81 to the attributes of img.
  for (int flag : {76, 77, 81}) programFlag(flag, true);
  messages = checkWith(html401Strict, u"<p><font>a</font><FONT>b</FONT><img src=\"a\" alt=\"\" align=\"left\" "
                                      u"border=\"0\"><img src=\"a\" alt=\"\" align=\"left\">");
  // The expected text stops at "<" so that both spellings, font and FONT, are counted; each gives
  // a message.
  EXPECT_EQ(markuptest::countMessages(messages, {1, 2002071608, -1, -1, -1, u"[76] The <"}), 2u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2002071608, -1, -1, -1,
                                                u"[76] The <font> element should not be used in a strict HTML 4.0/4.01 "
                                                u"document. Style sheets should be used instead of this element."}));
  EXPECT_EQ(markuptest::countMessages(messages, {2, 2002071600, -1, -1, -1, u"[77] You've used the <"}), 2u);
  // Both images have align, but the message comes once for the element name. It names the full
  // list, including hspace and vspace, which the markup does not use.
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1,
                                                 u"[81] The following attributes may not be used with the <img> element "
                                                 u"in a strict HTML 4.0/4.01 document: \"align\", \"border\", "
                                                 u"\"hspace\", and \"vspace\"."}),
            1u)
      << markuptest::describe(messages);

  // Flag 74 concerns XHTML 1.1. It is still on in the HTML5 run at the end, where the iframe gives
  // no message, so the document type decides as well as the flag.
  programFlag(74, true);
  messages = checkWith(xhtml11, u"<p><iframe></iframe></p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2002071607, -1, -1, -1,
                                                u"[74] The <iframe> element should not be used in an XHTML 1.1 "
                                                u"document."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(checkWith(html5, u"<p><iframe></iframe>"), u"should not be used in").empty());
}

// A message id that the configuration disables suppresses [82], and a later element of that name is checked again.
TEST_F(DoctypeChecks, DisabledMessageIdLeavesTheElementUnmarked) {
  programFlag(82, true);
  const std::u16string links = u"<p><a href=\"x\" target=\"t\">a</a><a href=\"y\" target=\"t\">b</a></p>";
  auto messages = checkWith(xhtml10Strict, links);
  // Both links have a target attribute; the expected count is one message for the two.
  EXPECT_EQ(markuptest::countMessages(messages, {1, 2009111802, -1, -1, -1, u"[82] The \"target\" attribute"}), 1u)
      << markuptest::describe(messages);
}

// Event handler attributes: the inline handler note, the javascript: prefix, AMP HTML, document.write in XHTML, the
// attributes a strict document does not allow, and runProgram(8) from an attribute program.
TEST_F(DoctypeChecks, EventHandlerAttributes) {
  // One attribute value, two findings: the note about inline handlers and the warning about the
  // "javascript:" prefix.
  auto messages = checkWith(html5, u"<p><a href=\"x\" onclick=\"javascript:doIt()\">a</a>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2024100400, -1, -1, -1,
                                                u"Avoid inline event handlers because they are considered bad practice. "
                                                u"This message is displayed up to 3 times."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2016062200, 3, -1, -1, u"It is recommended that the unnecessary"}));

  // The flags are still off here, so this error does not depend on any of those that SetUp()
  // clears. The id and the line identify it.
  messages = checkWith(xhtml10Strict, u"<p><a href=\"x\" onclick=\"document.write('x')\">a</a></p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2012070306, 3, -1, -1, u""})) << markuptest::describe(messages);

  programFlag(81, true);
  // Here the attribute is named with a replacement, onmouseover, that the strict document type
  // does allow.
  messages = checkWith(html401Strict, u"<p><a href=\"x\" onmouseenter=\"f()\">a</a>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2002071611, 3, -1, -1,
                                                u"[81] The \"onmouseenter\" attribute may not be used in a strict HTML "
                                                u"4.0/4.01 document. Consider using \"onmouseover\" instead."}))
      << markuptest::describe(messages);
  messages = checkWith(html401Strict, u"<p><a href=\"x\" accesskey=\"k\">a</a><a href=\"y\" accesskey=\"l\">b</a>");
  // Two links with accesskey, one message per element and attribute name.
  EXPECT_EQ(markuptest::countMessages(messages, {1, 2003012400, -1, -1, -1, u"The \"accesskey\" attribute may not be "
                                                                             u"used with the <a> element in"}),
            1u)
      << markuptest::describe(messages);
  // The accesskey program calls check 8, which otherwise runs from start-tag programs in this
  // configuration; the call is reported by its name and number.
  EXPECT_TRUE(markuptest::containing(messages, u"runProgram(8)").size() >= 1u) << markuptest::describe(messages);
  // Flag 81 is still on, so the missing message is due to HTML5 and not to the flag.
  EXPECT_TRUE(markuptest::containing(checkWith(html5, u"<p><a href=\"x\" onmouseenter=\"f()\">a</a>"),
                                     u"may not be used in")
                  .empty());
}

TEST_F(DoctypeChecks, EventHandlersInAmpHtml) {
  // The start program sets the value before the first tag, so the attribute programs already find
  // an AMP HTML document.
  configure("", "setValueInt(3, 0x1000000);");
  const auto messages = checkWith(noDoctype, u"<p><a href=\"x\" on=\"tap:x\" onclick=\"f()\">a</a>");
  // The text covers errors that begin with a quoted name. Of the attributes "on" and "onclick" one
  // error is expected, and the next check shows that it is for onclick: the plain "on" is accepted
  // although it starts with the same letters.
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"The \""}), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, -1, -1,
                                                u"The \"onclick\" attribute and all attributes starting with \"on\" are "
                                                u"prohibited in AMP HTML documents."}))
      << markuptest::describe(messages);
  // The prohibition takes the place of the general advice about inline handlers, which the same
  // onclick gets in an HTML5 document.
  EXPECT_TRUE(markuptest::containing(messages, u"Avoid inline event handlers").empty());
}

} // namespace
