// The commonest faults of hand-written pages, one per small document, checked with the default configuration: each
// gives its message (type and the beginning of its text) at the place of the fault.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Ties the tests to the MarkupCheck fixture, which supplies check(), api and configuration.
// GoogleTest builds a new fixture object for each TEST_F, while the table tests below run all
// their rows on one object, so a row must not depend on a setting changed by another row.
class DefaultFaults : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    // The base fixture goes first, because the default configuration is applied on top of what it
    // has set up. SetUp runs again before the next test, so a flag that one test sets is followed
    // by a fresh default configuration.
    MarkupCheck::SetUp();
    useDefaultConfiguration();
  }
};

// A document whose body holds line 5: the fault.
std::u16string page(std::u16string_view body) {
  return u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>A page</title></head>\n<body>\n" + std::u16string(body) +
         u"\n</body>\n</html>";
}

// One row of the tables for the body and for the head. The rows are filled by position, so a new
// or moved member here, or in Msg, changes the meaning of all the rows.
struct FaultCase {
  // Goes into SCOPED_TRACE, so a failed expectation names its row; keep the names distinct.
  const char *name;
  // Becomes a string view in page() or headPage(), measured up to the terminating null, so a body
  // cannot hold a null character. Line and column in the expected message have to be worked out
  // again whenever this text changes.
  const char16_t *body; // line 5 of the document (the head's line 3 in the head's faults)
  // The values stand in the order type, id, line, column, length, text, category. A -1 or an empty
  // string states no expectation for its field: the misplaced <dt> row has -1 as its column and so
  // fixes the line but not the place on it.
  Msg expected;         // type, line, column and the beginning of the text; id, length and category are not compared
  // Counts messages of type 1. It is 0 in the rows whose expected message is of type 2, such as a
  // block in a span, and 2 where one mistake brings a further error, such as the <div> left open.
  size_t errors;        // the errors of the whole document
};

// Each row is checked twice over: the expected message must be there, and the document must have
// exactly the stated number of errors. The second half catches a rule that starts to report the
// same mistake again or to object to something else in the row.
TEST_F(DefaultFaults, EachFaultGivesItsMessageAtItsPlace) {
  // Columns count from 1, and an element is placed at its name, not at its "<". In "<p>a <blinky>"
  // the "<" is character 6, so the column is 7. A bad value is placed after its opening quote: in
  // "<p dir=\"sideways\">" the name starts at 4, the quote is 8 and the value is 9. Some rows
  // point to an attribute name instead: the tel: row has column 7 and length 4, which is the word
  // href.
  const FaultCase cases[] = {
      {"unknown element", u"<p>a <blinky>b</blinky></p>",
       {1, -1, 5, 7, -1, u"The <blinky> element is not valid. Is it misspelled?", u""}, 1},
      {"unknown attribute", u"<p colr=\"red\">x</p>", {1, -1, 5, 4, -1, u"", u""}, 1},
      {"CSS property as an attribute", u"<div margin=\"0\">x</div>",
       {1, -1, 5, 6, -1,
        u"Bad attribute \"margin\" on element <div>. Is this a CSS property being incorrectly used as a tag "
        u"attribute?",
        u""},
       1},
      {"bad dir value", u"<p dir=\"sideways\">x</p>",
       {1, -1, 5, 9, -1, u"Bad value \"sideways\" for attribute \"dir\" on element <p>.", u""}, 1},
      {"bad input type", u"<form action=\"/s\"><input type=\"txt\" name=\"q\"></form>",
       {1, -1, 5, 32, -1, u"Bad value \"txt\" for attribute \"type\" on element <input>.", u""}, 1},
      {"li directly in body", u"<li>x</li>",
       {1, -1, 5, 2, -1, u"The <li> element (with parent <body>) cannot be used here.", u""}, 1},
      {"td outside tr", u"<div><td>x</td></div>",
       {1, -1, 5, 7, -1, u"The <td> element (with parent <div>) cannot be used here.", u""}, 1},
      {"svg graphics outside svg", u"<path d=\"M0 0\"></path>",
       {1, -1, 5, 2, -1, u"The <path> element (with parent <body>) cannot be used here.", u""}, 1},
      {"img without src and srcset", u"<img alt=\"x\">",
       {1, -1, 5, 2, -1, u"The <img> element requires one or more of the following attributes: \"src\", \"srcset\".",
        u""},
       1},
      {"div left open", u"<div><p>x</p>",
       {1, -1, 5, 2, -1, u"The <div> element must have an end tag (</div>) but the end tag was not found", u""}, 2},
      {"obsolete center", u"<center>x</center>",
       {1, -1, 5, 2, -1, u"The <center> element is entirely obsolete in HTML5. It must not be used in HTML5 documents.",
        u""},
       1},
      {"obsolete font", u"<p><font size=\"2\">x</font></p>",
       {1, -1, 5, 5, -1, u"The <font> element is entirely obsolete in HTML5. It must not be used in HTML5 documents.",
        u""},
       1},
      {"unknown character reference", u"<p>a &nosuch; b</p>", {1, -1, 5, 6, -1, u"", u""}, 1},
      {"unknown character reference in an attribute value", u"<p><a href=\"x?a=1&nosuch;b\">y</a></p>",
       {1, -1, 5, 18, -1, u"\"&nosuch;\" is an invalid or unknown character reference in the value of the \"href\" "
                          u"attribute.", u""},
       1},
      {"tag name of two double quotes", u"<p><\"\">x</p>",
       {1, -1, 5, 6, -1, u"The <> tag is in quotation marks. It cannot be in quotation marks.", u""}, 2},
      {"tag name of two single quotes", u"<p><''>x</p>",
       {1, -1, 5, 6, -1, u"The <> tag is in quotation marks. It cannot be in quotation marks.", u""}, 2},
      {"tag name of two quotes with an attribute", u"<p><\"\" a=b>x</p>",
       {1, -1, 5, 6, -1, u"The <> tag is in quotation marks. It cannot be in quotation marks.", u""}, 2},
      {"p in a list", u"<ul><li>a</li><p>b</p></ul>",
       {1, -1, 5, 16, -1, u"The <p> element is not valid here (as a child of the <ul> element). The <ul> element must "
                          u"contain only <li> child elements", u""},
       1},
      {"table head after its body",
       u"<table><tbody><tr><td>x</td></tr></tbody><thead><tr><th>y</th></tr></thead></table>",
       {1, -1, 5, 43, -1, u"A <thead> section is not valid here.", u""}, 1},
      {"p in a select", u"<select name=\"s\"><option>a</option><p>x</p></select>",
       {1, -1, 5, 37, -1, u"The <p> element is not valid here (as a child of the <select> element).", u""}, 1},
      {"rp away from rt", u"<ruby>a<rp>(</rp>b<rt>x</rt></ruby>",
       {1, -1, 5, 9, -1, u"The <rp> element is not valid here. It must be used immediately before or immediately after "
                         u"an <rt> element", u""},
       1},
      {"target without href", u"<p><a target=\"_blank\">x</a></p>",
       {1, -1, 5, 5, -1, u"The \"target\" attribute of this <a> element must be omitted because the element has no "
                         u"\"href\" attribute.", u""},
       1},
      {"unknown link type on a", u"<p><a href=\"x.html\" rel=\"nofollow bogus\">y</a></p>",
       {1, -1, 5, 5, -1, u"Bad value for attribute \"rel\" on element <a>: \"bogus\" is not a link type", u""}, 1},
      {"unknown sandbox keyword",
       u"<iframe src=\"m.html\" title=\"m\" sandbox=\"allow-forms allow-everything\"></iframe>",
       {1, -1, 5, 2, -1, u"Bad value for attribute \"sandbox\" on element <iframe>: \"allow-everything\" is not", u""},
       1},
      {"bad accept token",
       u"<form action=\"/s\"><input type=\"file\" name=\"f\" accept=\"image/*, .pdf, pdf\"></form>",
       {1, -1, 5, 20, -1, u"Bad value for attribute \"accept\" on element <input>: \"pdf\" is not", u""}, 1},
      {"autofill token that does not suit the control",
       u"<form action=\"/s\"><input type=\"number\" name=\"c\" autocomplete=\"email\"></form>",
       {1, -1, 5, 20, -1, u"Bad value \"email\" for attribute \"autocomplete\" on element <input>: \"email\" is not "
                          u"valid for <input> elements with type=\"number\".", u""},
       1},
      {"img without alt", u"<img src=\"a.png\">",
       {1, -1, 5, 2, -1, u"The <img> element requires the \"alt\" attribute.", u""}, 1},
      {"img without alt with an empty title", u"<img src=\"a.png\" title=\"\">",
       {1, -1, 5, 2, -1, u"The <img> element requires the \"alt\" attribute.", u""}, 1},
      {"figure with two captions", u"<figure><figcaption>a</figcaption><p>x</p><figcaption>b</figcaption></figure>",
       {1, 2011090804, 5, 44, -1, u"The <figcaption> element can only be used once per figure, and it must be the "
                                  u"first or last child contained in the <figure> element. This is <figcaption> use "
                                  u"#2", u""},
       1},
      {"summary after content", u"<details><p>x</p><summary>s</summary></details>",
       {1, -1, 5, 19, -1, u"The <summary> element is not valid here. It must be the first child of its <details> "
                          u"element.", u""},
       1},
      {"legend after content", u"<fieldset><p>x</p><legend>l</legend></fieldset>",
       {1, -1, 5, 20, -1, u"The <legend> element is not valid here. It must be used before any other content in "
                          u"<fieldset>", u""},
       1},
      {"caption in the middle of a figure",
       u"<figure><img src=\"a.png\" alt=\"a\"><figcaption>c</figcaption><p>x</p></figure>",
       {1, 2011090805, 5, -1, -1, u"The <figcaption> element, if used, must be the first or last child contained in the "
                          u"<figure> element but this is not the first or last child.", u""},
       1},
      {"dt after dd in a group of a dl", u"<dl><div><dt>a</dt><dd>b</dd><dt>c</dt></div></dl>",
       {1, 2019061709, 5, -1, -1, u"This <dt> element appears to be misplaced. All <dt> elements must appear before any <dd> "
                          u"elements in a name-value group.", u""},
       1},
      {"group of a dl without dd", u"<dl><div><dt>a</dt></div></dl>",
       {1, 2019061705, 5, 11, -1, u"Name-value groups must end with one or more <dd> elements but none were found. This "
                                  u"group was started with the <dt> element in line 5.", u""},
       1},
      {"p in a group of a dl", u"<dl><div><dt>a</dt><p>x</p><dd>b</dd></div></dl>",
       {1, -1, 5, -1, -1, u"The <p> element is not valid here.", u""},
       1},
      {"details without summary", u"<details><p>x</p></details>",
       {1, -1, 5, 2, -1, u"The <details> element has no <summary> element.", u""}, 1},
      {"sizes without srcset", u"<img src=\"a.png\" alt=\"a\" sizes=\"100vw\">",
       {1, -1, 5, 2, -1, u"The \"sizes\" attribute of this <img> element must be omitted because the element has no "
                         u"\"srcset\" attribute.", u""},
       1},
      {"source of a picture without srcset",
       u"<picture><source type=\"image/avif\"><img src=\"a.png\" alt=\"a\"></picture>",
       {1, -1, 5, 11, -1, u"The <source> element requires the \"srcset\" attribute.", u""}, 1},
      {"width descriptors without sizes", u"<img src=\"a.png\" alt=\"a\" srcset=\"a-1.png 100w, a-2.png 200w\">",
       {1, 2019052800, 5, 34, -1, u"Because \"srcset\" uses width descriptors (w), the \"sizes\" attribute must "
                                 u"also be present", u""},
       1},
      {"block in span", u"<span><div>a</div></span>",
       {2, -1, 5, 8, -1, u"[28] Found a <div> element contained in a <span> element (with <span> start tag in line 5).",
        u""},
       0},
      {"paragraph in a heading", u"<h1><p>a</p></h1>",
       {1, 2004070206, 5, 6, -1, u"The <p> element may not be contained in a <h1> element.", u""}, 1},
      {"block in a button", u"<button type=\"button\"><div>a</div></button>",
       {1, 2004070206, 5, 24, -1, u"The <div> element may not be contained in a <button> element.", u""}, 1},
      {"block in b", u"<b><div>a</div></b>",
       {2, -1, 5, 5, -1, u"[28] Found a <div> element contained in a <b> element", u""}, 0},
      {"list in em", u"<em><ul><li>a</li></ul></em>",
       {2, -1, 5, 6, -1, u"[28] Found a <ul> element contained in a <em> element", u""}, 0},
      {"heading in an address", u"<address><p>a</p><h3>b</h3></address>",
       {1, 2004070206, 5, 19, -1, u"The <h3> element may not be contained in an <address> element. HTML5 allows flow "
                                  u"content here except for: heading content", u""},
       1},
      {"tel: link that is no number", u"<p><a href=\"tel:call-me-maybe\">a</a></p>",
       {1, -1, 5, 7, 4, u"The tel: link \"tel:call-me-maybe\" has problems: ", u""}, 1},
      {"sms: link without a number", u"<p><a href=\"sms:\">a</a></p>",
       {1, -1, 5, 7, 4, u"The sms: link \"sms:\" is not valid: ", u""}, 1},
      {"audio source of a video", u"<video controls><source src=\"a.mp3\" type=\"audio/mpeg\"></video>",
       {2, -1, 5, 37, 4, u"Expected a video media type for this <source> element of a <video> element but got "
                          u"\"audio/mpeg\" instead.", u""},
       0},
      // The notes and reference checks at the end of the document.
      {"unknown custom element", u"<p><my-widget>x</my-widget></p>",
       {2, 2018050800, 5, 5, -1, u"Found 1 unknown custom element in this document: my-widget (1x).", u""}, 0},
      {"fragment link to no element", u"<p><a href=\"#nowhere\">x</a></p>",
       {1, 2014060400, 5, 13, -1, u"Bad reference. Does this document contain an element with an ID of \"nowhere\"?",
        u""},
       1},
  };
  // The rows share one fixture, and check() runs once for each of them. The expectations are
  // EXPECT and not ASSERT, so one failing row does not hide the rows after it.
  for (const FaultCase &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(page(c.body));
    // This looks for the message anywhere in the result, so its position among the other messages
    // does not matter. On failure the whole list is printed, which shows whether the message is
    // absent or just at another place.
    EXPECT_TRUE(markuptest::hasMessage(messages, c.expected)) << markuptest::describe(messages);
    // The pattern fixes nothing but type 1, so it counts every error wherever it stands. Messages
    // of type 2 are left out: the row for a <div> in a <span> expects such a message and still 0
    // errors.
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"", u""}), c.errors)
        << markuptest::describe(messages);
  }
}

// The passes over the document's characters after the last token: the bytes 128 to 159 of a document not known to
// be Unicode (on by default) and its high bytes (when asked for).
TEST_F(DefaultFaults, TheCharacterPassesFindTheHighBytesOfTheDocument) {
  // The pass over the high bytes is off in the default configuration, so the flag must be set
  // before check() runs. The first expectation below depends on it; the second belongs to the pass
  // that is on by default.
  api.setFlag(configuration, 1000, 0x20, 1);
  // The curly quotes are U+201C and U+201D, outside 128 to 159 as code points. In Windows-1252
  // they are the bytes 147 and 148, which is the form these passes look at. The tag <p> takes
  // columns 1 to 3, so the opening quote is at column 4.
  const std::vector<Msg> messages = check(page(u"<p>\u201Cquoted\u201D</p>"));
  // The text names the byte, 147, and not the code point of the quote. The closing quote would be
  // byte 148 at column 11; nothing is expected of it here.
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, 5, 4, 1, u"At least one high ASCII character (#147)"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 134, 5, 4, 1,
                                                u"At least one character (code point) between 128 and 159 "
                                                u"(inclusive) was found in line 5 at character 4."}))
      << markuptest::describe(messages);
}

// Every unknown reference of one attribute value gives a message of its own, in the order of the value, at its
// place (on the value's first line and on a later one); a known name without its ";" gives none.
TEST_F(DefaultFaults, EachUnknownReferenceOfAValueIsReportedAtItsPlace) {
  const std::vector<Msg> messages =
      markuptest::containing(check(page(u"<p><a href=\"x?&nosuch;a&#xzz;\n&alsonot;b&#1;c&zwj\">y</a></p>")),
                             u" is an invalid or unknown character reference in the value of the \"href\" attribute.");
  const Msg expected[] = {{1, -1, 5, 15, 8, u"\"&nosuch;\""},
                          {1, -1, 5, 24, 3, u"\"&#x\""},
                          {1, -1, 6, 1, 9, u"\"&alsonot;\""},
                          {1, -1, 6, 11, 4, u"\"&#1;\""}};
  // An ASSERT, because the loop below runs over messages and indexes expected with the same
  // number: a fifth message would read past the end of the array. A report for "&zwj" would also
  // show up here, as a size of 5.
  ASSERT_EQ(messages.size(), std::size(expected)) << markuptest::describe(messages);
  for (size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(messages[i].type, expected[i].type) << i;
    EXPECT_EQ(messages[i].line, expected[i].line) << i;
    EXPECT_EQ(messages[i].column, expected[i].column) << i;
    EXPECT_EQ(messages[i].length, expected[i].length) << i;
    // With 0 as its start position, rfind can match only at the beginning, so this is a test for a
    // prefix; otherwise it returns npos, which is not 0. The prefixes include the closing quote,
    // so "&#x" has to end there and a report of "&#xzz;" would fail.
    EXPECT_EQ(messages[i].text.rfind(expected[i].text, 0), 0u) << markuptest::describe(messages);
  }
}

// A row without an expected message: the test that uses it asks for no errors at all, so there is
// nothing to place or to count.
struct CleanBody {
  const char *name;
  const char16_t *body; // line 5 of the document
};

// A document whose head holds line 3: the fault.
std::u16string headPage(std::u16string_view head) {
  // The text follows "<head>" on the same line, so its first character is at column 7. After
  // "<title>t</title>", 16 characters long, a "<link" has its "<" at 23 and its name at 24. The
  // frame supplies no title, so a row that is not about the title has to bring its own, or it gets
  // the error for the missing one as well.
  return u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>" + std::u16string(head) +
         u"</head>\n<body>\n<p>x</p>\n</body>\n</html>";
}

// The faults of attribute names and values are placed by the characters of the tag they stand in, whether the tag
// lies on one line (far along it or at its start) or is spread over lines.
TEST_F(DefaultFaults, AttributeFaultsArePlacedOnOneLineAndAcrossLines) {
  // Type, id, length and number of errors are the same for all rows here or left open, so a row
  // holds just the place and the beginning of the text.
  struct PlaceCase {
    const char *name;
    const char16_t *body;
    int64_t line;
    int64_t column;
    // An empty text accepts whatever the message says, so the rows for the unknown attribute test
    // the place alone.
    const char16_t *text;
  };
  // On one line the column counts from the start of the line, not of the tag: "<p>x</p> <p>y</p> "
  // takes 18 characters, the third tag's "<" is 19, dir starts at 22 and its value at 27. After a
  // line break the count starts again, so "  dir=\"sideways\"" has its value at column 8, whatever
  // stood before the break.
  const PlaceCase cases[] = {
      {"value far along the line", u"<p>x</p> <p>y</p> <p dir=\"sideways\">z</p>", 5, 27,
       u"Bad value \"sideways\" for attribute \"dir\" on element <p>"},
      {"value of a second attribute", u"<p class=\"c\" dir=\"sideways\">z</p>", 5, 19,
       u"Bad value \"sideways\" for attribute \"dir\" on element <p>"},
      {"value on the tag's second line", u"<p\n  dir=\"sideways\">z</p>", 6, 8,
       u"Bad value \"sideways\" for attribute \"dir\" on element <p>"},
      {"value on the tag's third line", u"<p class=\"c\"\n\n dir=\"sideways\">z</p>", 7, 7,
       u"Bad value \"sideways\" for attribute \"dir\" on element <p>"},
      {"unknown attribute far along the line", u"<p>x</p> <p colr=\"red\">z</p>", 5, 13, u""},
      {"unknown attribute on the tag's second line", u"<p>x</p> <p\n   colr=\"red\">z</p>", 6, 4, u""},
  };
  for (const PlaceCase &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(page(c.body));
    // Every row expects an error, type 1, and the number of errors is not compared, unlike in the
    // tables of FaultCase.
    EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, c.line, c.column, -1, c.text, u""}))
        << markuptest::describe(messages);
  }
}

// Does for the head what the table of the body does, with headPage() as the frame: one message at
// its place and the exact number of errors.
TEST_F(DefaultFaults, EachFaultOfTheHeadGivesItsMessageAtItsPlace) {
  // What can be judged only once the head is complete is placed at its end tag, at the "/" of
  // "</head>". In the row without a title the 22 characters of <meta> take columns 7 to 28, so "<"
  // is 29 and "/" is 30; with two titles the end tag's "/" is 40. The other rows point into the
  // <link> or <meta> tag: at its name, 24, or at an attribute, such as charset at 29 or content at
  // 58 with length 7.
  const FaultCase cases[] = {
      {"no title", u"<meta charset=\"utf-8\">",
       {1, -1, 3, 30, -1, u"The <title> element must be used at least once in this <head> section.", u""}, 1},
      {"link without href", u"<title>t</title><link rel=\"icon\">",
       {1, -1, 3, 24, -1, u"The <link> element requires one or more of the following attributes: \"href\", "
                          u"\"imagesrcset\".", u""},
       1},
      {"meta with name and charset", u"<title>t</title><meta charset=\"utf-8\" name=\"x\" content=\"y\">",
       {1, -1, 3, 29, -1, u"The <meta> tag requires that the following attributes be mutually exclusive:", u""}, 1},
      {"unknown link type on link", u"<title>t</title><link rel=\"stylesheet foo\" href=\"s.css\">",
       {1, -1, 3, 24, -1, u"Bad value for attribute \"rel\" on element <link>: \"foo\" is not a link type", u""}, 1},
      {"shortcut icon with two spaces", u"<title>t</title><link rel=\"shortcut  icon\" href=\"i.ico\">",
       {1, -1, 3, 24, -1, u"Bad value for attribute \"rel\" on element <link>: \"shortcut\" is not a link type", u""},
       1},
      {"two titles", u"<title>a</title><title>b</title>",
       {1, -1, 3, 40, -1, u"The <head> element holds more than one <title> element.", u""}, 1},
      {"unknown X-UA-Compatible value", u"<title>t</title><meta http-equiv=\"X-UA-Compatible\" content=\"IE=foo\">",
       {1, -1, 3, 58, 7, u"The X-UA-Compatible value \"IE=foo\" of this <meta> element is not valid", u""}, 1},
      {"unknown meta name", u"<title>t</title><meta name=\"frobnicator\" content=\"x\">",
       {2, -1, 3, 29, 4, u"The meta name \"frobnicator\" is not a known meta name.", u""}, 0},
      {"color-scheme value of the CSS checker's refusal", u"<title>t</title><meta name=\"color-scheme\" content=\"normal dark\">",
       {1, -1, 3, 49, 7, u"The color-scheme value \"normal dark\" of this <meta> element is not valid", u""}, 1},
      {"unknown referrer policy", u"<title>t</title><meta name=\"referrer\" content=\"sometimes\">",
       {1, -1, 3, 45, 7, u"The referrer policy \"sometimes\" of this <meta> element is not valid: it should be one "
                          u"of \"no-referrer\", ", u""},
       1},
  };
  for (const FaultCase &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(headPage(c.body));
    EXPECT_TRUE(markuptest::hasMessage(messages, c.expected)) << markuptest::describe(messages);
    // The unknown meta name is the one row here with 0: its message is of type 2 and does not
    // count as an error.
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"", u""}), c.errors)
        << markuptest::describe(messages);
  }
}

// The exceptions to the rules above that the standard names give no error.
TEST_F(DefaultFaults, TheExceptionsOfTheAttributeAndContentRulesGiveNoError) {
  // Many rows are the counterpart of a row in the tables above: the <img> without alt is accepted
  // inside a figure with a caption, and loading="lazy" lifts the demand for sizes beside width
  // descriptors. In "small.png, 400w 2x" the comma ends the first candidate, so "400w" is the URL
  // of the second and 2x its descriptor; taking it for a width would wrongly ask for sizes. When a
  // rule is changed, both its failing and its accepted row should still hold.
  const CleanBody cases[] = {
      {"img without alt in a figure", u"<figure><img src=\"a.png\"><figcaption>A</figcaption></figure>"},
      {"link types in any case, split by any white space",
       u"<p><a href=\"a.html\" rel=\"NoFollow\tnoopener\">a</a></p>"},
      {"summary and legend first after white space",
       u"<details>\n <summary>s</summary><p>x</p></details><fieldset>\n <legend>l</legend><p>x</p></fieldset>"},
      {"autofill tokens, on and off",
       u"<form action=\"/s\"><input name=\"a\" autocomplete=\"section-x shipping tel\"><input name=\"b\" "
       u"autocomplete=\"On\"><input name=\"e\" autocomplete=\"username webauthn\"><textarea name=\"g\" "
       u"autocomplete=\"street-address\"></textarea></form>"},
      {"table with loose rows then a foot", u"<table><tr><td>a</td></tr><tfoot><tr><td>b</td></tr></tfoot></table>"},
      {"caption first or last, figures in figures",
       u"<figure><figcaption>a</figcaption><p>x</p><p>y</p></figure><figure><p>x</p><img src=\"a.png\" alt=\"a\">\n"
       u"<figcaption>b</figcaption>\n</figure><figure><figure><p>x</p><figcaption>c</figcaption></figure><p>y</p>"
       u"<figcaption><figure><p>z</p><figcaption>d</figcaption></figure></figcaption></figure>"
       u"<figure><p>x<figcaption><em>e</em> f</figcaption> <!-- g --> </figure>"},
      {"groups of a dl in divs, with scripts among them",
       u"<dl><div><dt>a</dt><dt>b</dt><script></script><dd>c</dd><dd>d</dd></div><div><dt>e</dt><dd>f</dd></div></dl>"},
      {"lazy images may leave sizes out or say auto",
       u"<img src=\"a.png\" alt=\"a\" srcset=\"a-1.png 100w, a-2.png 200w\" loading=\"lazy\">"
       u"<img src=\"b.png\" alt=\"b\" sizes=\"auto\" loading=\"lazy\">"},
      {"phrasing content where only phrasing content may stand, custom and prefixed elements among it",
       u"<h2><span><a href=\"a.html\">a</a> <my-icon>b</my-icon><svg viewBox=\"0 0 1 1\"></svg></span></h2>"
       u"<button type=\"button\"><img src=\"a.png\" alt=\"a\"> <label>c <input name=\"c\"></label></button>"
       u"<address><p>d</p><a href=\"mailto:a@b.example\">e</a></address>"},
      {"telephone and video sources that are fine",
       u"<p><a href=\"tel:+1-201-555-0123\">a</a><a href=\"sms:+12015550123\">b</a></p><video controls>"
       u"<source src=\"a.mp4\" type='video/mp4; codecs=\"avc1.42E01E\"'></video>"},
      {"density descriptors and a URL that looks like a width need no sizes",
       u"<img src=\"a.png\" alt=\"a\" srcset=\"a-2.png 2x, a-3.png 3x\"><img src=\"b.png\" alt=\"b\" "
       u"srcset=\"small.png, 400w 2x\"><picture><source srcset=\"c.avif 100w\" sizes=\"50vw\" type=\"image/avif\">"
       u"<img src=\"c.png\" alt=\"c\"></picture>"},
  };
  for (const CleanBody &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(page(c.body));
    // Only errors are ruled out; a message of type 2 about one of these bodies does not fail the
    // test.
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"", u""}), 0u) << markuptest::describe(messages);
  }
  // An img with a title may leave alt out; "shortcut icon" is the one value that may hold "shortcut".
  const std::vector<Msg> titled = check(
      u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>t</title>"
      u"<link rel=\"shortcut icon\" href=\"i.ico\"></head>\n<body>\n<img src=\"a.png\" title=\"A\">\n</body>\n"
      u"</html>");
  // This document is written out in full because it needs something of its own in the head and in
  // the body, and each helper takes text for one of them. Its counterparts above are the empty
  // title, which does not excuse a missing alt, and "shortcut  icon" with two spaces, which is not
  // the accepted value.
  EXPECT_EQ(markuptest::countMessages(titled, {1, -1, -1, -1, -1, u"", u""}), 0u) << markuptest::describe(titled);
  // A page that names its generator is no exception.
  const std::vector<Msg> generated = check(
      u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta name=\"generator\" content=\"A tool\"><title>t</title>"
      u"</head>\n<body>\n<img src=\"a.png\">\n</body>\n</html>");
  EXPECT_TRUE(markuptest::hasMessage(generated, {1, -1, 5, 2, -1, u"The <img> element requires the \"alt\" attribute."}))
      << markuptest::describe(generated);
}

// The pages of the corpus that found false reports: their ids and inline graphics are correct.
TEST_F(DefaultFaults, IdsAndInlineGraphicsGiveNoError) {
  // The pieces join into one line, since none of them holds a line break. They mix what a rule
  // could wrongly object to: ids with an underscore or capitals, a <path> that is an error outside
  // <svg> but correct within it, elements closed by "/>" beside one with an end tag, and the
  // mixed-case name linearGradient.
  const std::vector<Msg> messages = check(page(
      u"<p id=\"documentation_options\">a</p><input id=\"menuToggler\" type=\"checkbox\">"
      u"<svg viewBox=\"0 0 10 10\"><g fill=\"red\"><circle cx=\"5\" cy=\"5\" r=\"4\"/><path d=\"M0 0\"></path></g>"
      u"<defs><linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient></defs><text x=\"1\">a<tspan>b</tspan>"
      u"</text></svg>"));
  // The total is tested instead of single messages, so a false error about any part of the body
  // fails here, and describe() shows which part it was.
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"", u""}), 0u) << markuptest::describe(messages);
}

} // namespace
