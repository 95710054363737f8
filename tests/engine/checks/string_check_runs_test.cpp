// The string checks that need a document: small configurations whose programs call checkStringEx() validate
// documents through the engine library loaded with dlopen, and the programs report what the checks answered and left
// in their variables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/document_checkers.h"
#include "engine/exports/test_hook/test_hook.h"
#include "engine/markup/check_fixture.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace {

using markuptest::Msg;

using markuptest::localTimeIn;
sysclock::LocalTime in2027() { return localTimeIn(2027); }
sysclock::LocalTime in2028() { return localTimeIn(2028); }
sysclock::LocalTime in2029() { return localTimeIn(2029); }

class StringCheckRuns : public markuptest::MarkupCheck {
protected:
  // A configuration whose start-validation program is start, with the elements p, span and font.
  void configure(const std::string &start, const std::string &more = {}) {
    useConfiguration("config\n  version string checks test\n  start-validation <<END\n" + start +
                     "\nEND\ncategory Test\n  active yes\n@category Test\ntag p\n  end optional\n  attributes "
                     "title\ntag span\n  attributes title\nattribute title\n  for p span\n" +
                     more);
  }
  // The text of the first message that begins with prefix, without the prefix; "(none)" when there is none.
  static std::string reported(const std::vector<Msg> &messages, const std::u16string &prefix) {
    for (const Msg &m : messages)
      if (m.text.rfind(prefix, 0) == 0) return u16::toUtf8(m.text.substr(prefix.size()));
    return "(none)";
  }
};

// Check 34 with flags 1 marks the WAI-ARIA version of the role in the document type word.
TEST_F(StringCheckRuns, AriaRoleMarksDocumentType) {
  struct Case {
    const char *role;
    int64_t number;
    uint32_t bits;
  };
  const Case cases[] = {{"switch", 65, 0x6000000}, {"alert", 1, 0x2000000}, {"time", 83, 0x26000000},
                        {"mark", 86, 0x66000000},  {"doc-toc", 239, 0x12000000}};
  for (const Case &c : cases) {
    configure(std::string("$r = checkStringEx(1, 34, '") + c.role +
              "');\nMessage(1, MSG_ERROR, 'role ' + $r + ' ' + DocTypeFlags);");
    const auto messages = check(u"<p>x</p>");
    const std::string answer = reported(messages, u"role ");
    ASSERT_NE(answer, "(none)") << c.role << markuptest::describe(messages);
    EXPECT_EQ(std::stoll(answer.substr(0, answer.find(' '))), c.number) << c.role;
    const uint64_t flags = std::stoull(answer.substr(answer.find(' ') + 1));
    EXPECT_EQ(flags & 0x7E000000u, c.bits) << c.role;
  }
  // Without flags 1 an ARIA role leaves the word alone.
  configure("$r = checkStringEx(0, 34, 'switch');\nMessage(1, MSG_ERROR, 'role ' + $r + ' ' + DocTypeFlags);");
  const std::string answer = reported(check(u"<p>x</p>"), u"role ");
  EXPECT_EQ(std::stoull(answer.substr(answer.find(' ') + 1)) & 0x7E000000u, 0u) << answer;
}

// The compatibility note of a WAI-ARIA 1.3 role from an attribute program: a warning while the clock is before 2028,
// shown up to 3 times; a message in 2028; from 2029 on (without the legacy option) no note.
TEST_F(StringCheckRuns, AriaRoleCompatibilityNoteFollowsTheClock) {
  const std::u16string note = u"The \"MARK\" role is a relatively new WAI-ARIA 1.3 role and may have limited support. "
                              u"This message is displayed up to 3 times.";
  const std::string roleProgram = "attribute role\n  for p\n  program <<END\n$r = checkStringEx(2, 34, "
                                  "CurrentAttValue);\nEND\n";
  configure("", roleProgram);
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2027), nullptr);
  auto messages = check(u"<p role=\"MARK\">a</p>\n<p role=\"MARK\">b</p>\n<p role=\"MARK\">c</p>\n<p role=\"MARK\">d</p>");
  EXPECT_EQ(markuptest::countMessages(messages, {2, 2026032300, -1, -1, -1, note}), 3u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2026032300, 1, -1, -1, note})) << markuptest::describe(messages);
  // In 2028 a message (type 4) in place of the warning.
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2028), nullptr);
  messages = check(u"<p role=\"MARK\">a</p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2026032300, 1, -1, -1, note})) << markuptest::describe(messages);
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2029), nullptr);
  messages = check(u"<p role=\"MARK\">a</p>");
  EXPECT_TRUE(markuptest::containing(messages, u"WAI-ARIA 1.3").empty()) << markuptest::describe(messages);
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
}

// The font checks in a run: check 21 with the legacy option names the unrecognised fonts as written; check 25 (with
// the Common Look and Feel checks on) reports new fonts once per document, and the next document reports again.
TEST_F(StringCheckRuns, FontFamilies) {
  api.setFlag(configuration, 1001, 0x800, 1);
  api.setFlag(configuration, 1021, 0x20, 1);
  configure("$a = checkStringEx(0, 21, 'Georgia, Arial');\n"
            "Message(1, MSG_ERROR, 'a ' + $a + ' ' + $checkstringex21recgenlast);\n"
            "$b = checkStringEx(0, 21, 'Georgia, Arial, Foo, Bar');\n"
            "Message(1, MSG_ERROR, 'b ' + $b + ' ' + $checkstringex21msgid + ' ' + $checkstringex21msgtype + ' ' + "
            "$checkstringex21numunrec + ' ' + $checkstringex21msg);\n"
            "$c = checkStringEx(0, 25, 'Verdana, Comic Sans MS');\n"
            "Message(1, MSG_ERROR, 'c ' + $c + ' ' + $checkstringex25msgtype + ' ' + $checkstringex25msgid + ' ' + "
            "$checkstringex25numunrec);\n"
            "$d = checkStringEx(0, 25, 'Verdana, Comic Sans MS');\n"
            "Message(1, MSG_ERROR, 'd ' + $d);\n"
            "$e = checkStringEx(0, 20, 'Arial, Foo, Consolas, ariel');\n"
            "Message(1, MSG_ERROR, 'e ' + $e + ' ' + $checkstringex20listnum + ' ' + $checkstringex20numwebsafe + "
            "' [' + $checkstringex20unknownlist + '] [' + $checkstringex20extrainfo + ']');");
  for (int document = 0; document < 2; ++document) {
    const auto messages = check(u"<p>x</p>");
    EXPECT_EQ(reported(messages, u"a "), "1 1") << markuptest::describe(messages);
    EXPECT_EQ(reported(messages, u"b "),
              "0 2008122900 8 2 Typefaces from more than one family were given. Typically, for a consistent look, the "
              "typefaces should all be from the same font family. Number of serif family typefaces: 1 (\"Georgia\"), "
              "sans-serif: 1 (\"Arial\"), cursive: 0, fantasy: 0, monospace: 0, other: 0. The following typefaces "
              "were not recognized (check spelling): \"Foo\", \"Bar\".")
        << "document " << document;
    EXPECT_EQ(reported(messages, u"c "), "0 64 2009081004 2") << "document " << document;
    EXPECT_EQ(reported(messages, u"d "), "1") << "document " << document;
    // Foo was reported by check 21 already; Consolas gets its note, ariel its hint.
    EXPECT_EQ(reported(messages, u"e "),
              "0 2 1 [\"ariel\" (should this be \"Arial\"?)] [Consolas is a monospace (non-proportional) typeface "
              "that has been included with Windows since Windows Vista, Microsoft Office 2007, and Microsoft Visual "
              "Studio 2010. It may not be available on older or non-Microsoft systems.]")
        << "document " << document;
  }
  // Without the legacy option the unrecognised fonts are not counted and two families make a message alone.
  api.setFlag(configuration, 1001, 0x800, 0);
  const auto messages = check(u"<p>x</p>");
  EXPECT_EQ(reported(messages, u"b ").substr(0, 17), "0 2006051900 64 0") << markuptest::describe(messages);
}

// A double of the link checker's data: URL examination: every data: URL is good, with the media type written after
// "data:". The other link passes go to the library's own.
class FakeDataUrls final : public LinkPasses {
public:
  void examineDataUrl(const ValEngine *, std::u16string_view text, uint32_t, DataUrlReport &report) override {
    report.verdict = DataUrlReport::Verdict::good;
    const std::u16string_view rest = text.substr(5);
    const std::u16string_view type = rest.substr(0, rest.find_first_of(u";,"));
    report.mediaType.setStringAndStringLength(type.data(), static_cast<int64_t>(type.size()));
  }
  void queueDataDocument(ValEngine &engine, const LinkArgs &link) override { previous->queueDataDocument(engine, link); }
  LinkPasses *previous = nullptr;
};

// A double of the CSS checker that accepts every colour text beginning with "rgb(" in both CSS forms.
class FakeCssColours final : public StyleSheetChecker {
public:
  bool acceptsColor(ValEngine &, ColorForm, std::u16string_view text) override { return text.rfind(u"rgb(", 0) == 0; }
};

// Check 75 with flags 8 on an SVG image in a data: URL: the page's messages, then those of the SVG document, which
// point at their places in the attribute: with the library's own link checker, and with a double of it.
TEST_F(StringCheckRuns, DataUrlSvgDocument) {
  configure("", "tag img\n  end none\n  attributes src\ntag i\nattribute src\n  for img\n  program <<END\n"
                "$index = CurrentAttIndex;\n$r = checkStringEx(8, 75, CurrentAttValue);\n"
                "Message(1, MSG_ERROR, 'page ' + $r);\nEND\n");
  const std::u16string document = u"<p>x</p>\n<img src=\"data:image/svg+xml,%3Csvg%3E%3C/i%3E%3C/svg%3E\">";
  auto messages = check(document);
  EXPECT_EQ(reported(messages, u"page "), "1") << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::containing(messages, u"</i>").empty()) << markuptest::describe(messages);

  FakeDataUrls links;
  DocumentCheckers swap;
  swap.links = &links;
  ASSERT_EQ(hook(BRDTestSwapDocumentCheckers, nullptr, &swap), 0);
  links.previous = swap.links;
  messages = check(document);
  ASSERT_EQ(hook(BRDTestSwapDocumentCheckers, nullptr, &swap), 0);
  size_t page = messages.size(), nested = messages.size();
  for (size_t i = 0; i < messages.size(); ++i) {
    if (messages[i].text == u"page 1") page = i;
    if (messages[i].text.find(u"</i>") != std::u16string::npos && nested == messages.size()) nested = i;
  }
  ASSERT_LT(page, messages.size()) << markuptest::describe(messages);
  ASSERT_LT(nested, messages.size()) << markuptest::describe(messages);
  EXPECT_LT(page, nested) << markuptest::describe(messages);
  // "%3C/i%3E" begins at column 37 of line 2; the message points into it.
  EXPECT_EQ(messages[nested].line, 2) << markuptest::describe(messages);
  EXPECT_GE(messages[nested].column, 37) << markuptest::describe(messages);
  EXPECT_LE(messages[nested].column, 44) << markuptest::describe(messages);
}

// The CSS forms of check 69 ask the CSS checker while a document is validated: flags 4 an rgb() value alone, flags 32
// any CSS colour as one value. The checker is asked quietly: a refused text adds no message of its own.
TEST_F(StringCheckRuns, CssColourFormsAskTheCssChecker) {
  const struct {
    int flags;
    const char *text;
    int answer;
  } cases[] = {
      {4, "rgb(1, 2, 3)", 1},    {4, "RGB(10%, 20%, 30%)", 1}, {4, "rgb(1, 2)", 0},        {4, "rgb(1, 2, 3) x", 0},
      {4, "hsl(1, 2%, 3%)", 0},  {4, "red", 0},                {32, "rgb(1, 2, 3)", 1},     {32, "hsl(1, 2%, 3%)", 1},
      {32, "rebeccapurple", 1},  {32, "#abcd", 1},             {32, "transparent", 1},      {32, "notacolour", 0},
      {32, "red blue", 0},       {32, "rgb(300, 0)", 0},
  };
  std::string program;
  for (const auto &c : cases)
    program += "Message(1, MSG_ERROR, 'r " + std::to_string(c.flags) + " " + c.text + " = ' + checkStringEx(" +
               std::to_string(c.flags) + ", 69, '" + c.text + "'));\n";
  configure(program);
  auto messages = check(u"<p>x</p>");
  for (const auto &c : cases)
    EXPECT_EQ(reported(messages, u16::fromUtf8("r " + std::to_string(c.flags) + " " + c.text + " = ")),
              std::to_string(c.answer))
        << c.flags << " " << c.text << markuptest::describe(messages);
  EXPECT_EQ(messages.size(), std::size(cases)) << markuptest::describe(messages);
  FakeCssColours css;
  DocumentCheckers swap;
  swap.styleSheets = &css;
  ASSERT_EQ(hook(BRDTestSwapDocumentCheckers, nullptr, &swap), 0);
  messages = check(u"<p>x</p>");
  ASSERT_EQ(hook(BRDTestSwapDocumentCheckers, nullptr, &swap), 0);
  EXPECT_EQ(reported(messages, u"r 32 hsl(1, 2%, 3%) = "), "0") << markuptest::describe(messages);
  EXPECT_EQ(reported(messages, u"r 4 rgb(1, 2) = "), "1") << markuptest::describe(messages);
}

// Check 22 answers only with the image root option; the date checks with flags 1 let a server-side placeholder
// through in a document with server-side code.
TEST_F(StringCheckRuns, ImageRootAndServerSideCode) {
  configure("$a = checkStringEx(0, 22, '{ImageRoot}/a.png');\nMessage(1, MSG_ERROR, 'a ' + $a);",
            "tag time\n  attributes datetime\nattribute datetime\n  for time\n  program <<END\n"
            "Message(1, MSG_ERROR, 'd ' + checkStringEx(1, 55, CurrentAttValue) + ' ' + "
            "checkStringEx(0, 55, CurrentAttValue));\nEND\n");
  auto messages = check(u"<p>x</p>");
  EXPECT_EQ(reported(messages, u"a "), "0") << markuptest::describe(messages);
  api.setFlag(configuration, 1021, 0x10, 1);
  messages = check(u"<p>x</p>");
  EXPECT_EQ(reported(messages, u"a "), "1") << markuptest::describe(messages);
  api.setFlag(configuration, 1021, 0x10, 0);
  messages = check(u"<?php $d = 1; ?>\n<p><time datetime=\"<?php echo $d; ?>\">x</time></p>");
  EXPECT_EQ(reported(messages, u"d "), "1 0") << markuptest::describe(messages);
  messages = check(u"<p><time datetime=\"2024-02-30\">x</time></p>");
  EXPECT_EQ(reported(messages, u"d "), "0 0") << markuptest::describe(messages);
}

// Checks that read the document: 86 asks the configuration's tag table, 50 accepts the later meta names, 32 lets a
// server-side placeholder through in a document with server-side code, 1 does not.
TEST_F(StringCheckRuns, DocumentDependentChecks) {
  configure("$a = checkStringEx(1, 86, 'see <span> here');\n$b = checkStringEx(0, 86, 'see <div> here');\n"
            "$c = checkStringEx(0, 50, 'sailthru.date');\n"
            "Message(1, MSG_ERROR, 'r ' + $a + ' ' + $checkstringex86tag + ' ' + $b + ' ' + $c);");
  const auto messages = check(u"<p>x</p>");
  EXPECT_EQ(reported(messages, u"r "), "1 span 0 1") << markuptest::describe(messages);
}

// Check 67 in a run: with accessibility checking on, a viewport that forbids zooming or a maximum-scale below 2 (less
// than the 200% of text resizing) is an error and one below 5 a note; in an AMP document a device-width viewport
// marks "ampstuff". Check 28 finds no style attribute on the current tag of the start of the validation; check 87
// asks the CSS checker for a color-scheme value.
TEST_F(StringCheckRuns, ViewportAndCssChecks) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  configure("$a = checkStringEx(0, 67, 'width=device-width, maximum-scale=1');\n"
            "Message(1, MSG_ERROR, 'a ' + $a + ' ' + $checkstringex67msgtype + ' ' + $checkstringex67details);\n"
            "$b = checkStringEx(0, 67, 'width=device-width, maximum-scale=4');\n"
            "Message(1, MSG_ERROR, 'b ' + $b + ' ' + $checkstringex67msgtype + ' ' + $checkstringex67details);\n"
            "$g = checkStringEx(0, 67, 'width=device-width, maximum-scale=2.0');\n"
            "Message(1, MSG_ERROR, 'g ' + $g + ' ' + $checkstringex67msgtype + ' ' + $checkstringex67details);\n"
            "$z = checkStringEx(0, 67, 'width=device-width, user-scalable=no');\n"
            "Message(1, MSG_ERROR, 'f ' + $z + ' ' + $checkstringex67msgtype + ' ' + $checkstringex67details);\n"
            "setValueInt(3, 16777216);\n$c = checkStringEx(1, 67, 'width=device-width');\n"
            "Message(1, MSG_ERROR, 'c ' + $c + ' ' + $ampstuff.hasvalidviewport);\n"
            "$d = checkStringEx(0, 28, 'color') + checkStringEx(0, 87, 'light dark');\n"
            "Message(1, MSG_ERROR, 'd ' + $d);\n"
            "Message(1, MSG_ERROR, 'e ' + checkStringEx(0, 87, 'normal') + ' ' + checkStringEx(0, 87, 'only light') + "
            "' ' + checkStringEx(0, 87, 'purple 12px') + ' ' + checkStringEx(0, 87, ''));");
  const auto messages = check(u"<p>x</p>");
  EXPECT_EQ(reported(messages, u"a "), "0 16 a maximum-scale value less than 2.0 fails accessibility")
      << markuptest::describe(messages);
  EXPECT_EQ(reported(messages, u"b "), "0 8 maximum-scale should be 5.0 or greater for accessibility best practice");
  EXPECT_EQ(reported(messages, u"g "), "0 8 maximum-scale should be 5.0 or greater for accessibility best practice");
  EXPECT_EQ(reported(messages, u"f "), "0 16 user-scalable=no prevents zooming and fails accessibility")
      << markuptest::describe(messages);
  EXPECT_EQ(reported(messages, u"c "), "1 1");
  EXPECT_EQ(reported(messages, u"d "), "1");
  EXPECT_EQ(reported(messages, u"e "), "1 1 0 0");
}

// Check 5 places the run of hyphens and a nested comment of the comment under check; getLocation(7, 0) and (7, 1)
// give them to the comment program.
TEST_F(StringCheckRuns, CommentPlaces) {
  useConfiguration("config\n  version comments\n  functions <<END\nfunction onConfigLoad() {\n  setValueString(6, "
                   "\"if checkStringEx(0, 5, $commentstring) { Message(1, MSG_ERROR, 'hyphens', getLocation(7, 0)); "
                   "Message(1, MSG_ERROR, 'nested', getLocation(7, 1)); }\");\n}\nEND\ncategory Test\n  active "
                   "yes\n@category Test\ntag p\n  end optional\n");
  const auto messages = check(u"<p>x</p>\n<!-- a --- b <!-- c -->");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, 8, 3, u"hyphens"})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, 14, 4, u"nested"})) << markuptest::describe(messages);
}

// The default configuration's value programs of dates and times, URLs and colours: one small document per family
// gives its message; valid values give none.
TEST_F(StringCheckRuns, DefaultConfigurationDateUrlAndColourMessages) {
  useDefaultConfiguration();
  const std::u16string head = u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body>";
  const std::u16string tail = u"</body></html>";
  struct Case {
    const char16_t *body;
    const char16_t *text; // the beginning of the message the body gives
  };
  const Case cases[] = {
      {u"<p><time datetime=\"2024-02-30\">x</time></p>",
       u"Bad value \"2024-02-30\" for attribute \"datetime\" on element <time>: not a valid date, time, duration or "
       u"other date and time form."},
      {u"<p><time datetime=\"2024-01-01T25:00\">x</time></p>",
       u"Bad value \"2024-01-01T25:00\" for attribute \"datetime\" on element <time>: not a valid date, time, "
       u"duration or other date and time form: bad hour (must be between 0 and 23 inclusive)."},
      {u"<p><del datetime=\"2024-01-01T10:00\">x</del></p>",
       u"Bad value \"2024-01-01T10:00\" for attribute \"datetime\" on element <del>: not a valid date or date with a "
       u"time and time-zone offset: bad time zone (must be 'Z' or start with '+' or '-')."},
      {u"<form action=\"a\"><input type=\"date\" name=\"d\" min=\"2024-13-01\"></form>",
       u"Bad value \"2024-13-01\" for attribute \"min\" on element <input type=\"date\">: not a valid date: bad month "
       u"(must be between 1 and 12 inclusive)."},
      {u"<form action=\"a\"><input type=\"week\" name=\"w\" value=\"2024-W60\"></form>",
       u"Bad value \"2024-W60\" for attribute \"value\" on element <input type=\"week\">: not a valid week: bad week "
       u"(must be between 1 and 53 inclusive)."},
      {u"<form action=\"a\"><input type=\"number\" name=\"n\" max=\"ten\"></form>",
       u"Bad value \"ten\" for attribute \"max\" on element <input type=\"number\">: not a valid floating-point "
       u"number."},
      {u"<form action=\"a\"><input type=\"color\" name=\"c\" value=\"#abc\"></form>",
       u"Bad value \"#abc\" for attribute \"value\" on element <input type=\"color\">: not a valid simple colour "
       u"(\"#\" and six hexadecimal digits)."},
      {u"<p><a href=\"http://a.example/a b.html\">x</a></p>",
       u"Bad value \"http://a.example/a b.html\" for attribute \"href\" on element <a>: not a valid URL: invalid "
       u"space character(s) in path (use %20 for a space character)."},
      {u"<p><img src=\"http://a.example:70000/i.png\" alt=\"i\"></p>",
       u"Bad value \"http://a.example:70000/i.png\" for attribute \"src\" on element <img>: not a valid URL: invalid "
       u"port number (greater than 65535)."},
      {u"<p><a href=\"p.html\" ping=\"/count http://a.example/x|y\">x</a></p>",
       u"Bad value \"/count http://a.example/x|y\" for attribute \"ping\" on element <a>: \"http://a.example/x|y\" is "
       u"not a valid URL: invalid URL character in path."},
      {u"<table><tr><td bgcolor=\"#12345\">x</td></tr></table>",
       u"Bad value \"#12345\" for attribute \"bgcolor\" on element <td>: not a colour (a colour name, or \"#\" and six "
       u"hexadecimal digits)."},
  };
  for (const Case &c : cases) {
    const auto messages = check(head + c.body + tail);
    EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, -1, -1, -1, c.text}))
        << u16::toUtf8(c.body) << markuptest::describe(messages);
  }
  // Valid values of each family give none of them.
  const auto clean = check(
      head +
      u"<p><time datetime=\"2024-02-29\">a</time> <time datetime=\"P3D\">b</time> <time datetime=\"2024-W05\">c</time> "
      u"<time datetime=\"2024\">d</time> <ins datetime=\"2024-01-01T10:00Z\">e</ins> <del datetime=\"2024-01-01\">f</del>"
      u"</p><form action=\"?q=1\"><input type=\"date\" name=\"d\" min=\"2024-01-01\" max=\"2024-12-31\" value=\"\">"
      u"<input type=\"time\" name=\"t\" value=\"10:30:15.5\"><input type=\"datetime-local\" name=\"l\" "
      u"value=\"2024-01-01T10:00\"><input type=\"range\" name=\"r\" min=\"-1.5\" max=\"1e3\"><input type=\"color\" "
      u"name=\"c\" value=\"#A0b1C2\"><input type=\"text\" name=\"x\" value=\"anything\"></form>"
      u"<p><a href=\"\">a</a> <a href=\"#top\">b</a> <a href=\" page.html?a=1&amp;b=2#x \">c</a> "
      u"<a href=\"//cdn.example/x\">d</a> <a href=\"mailto:someone&#37;&#52;&#48;example&#46;org\">e</a> "
      u"<a href=\"https://example.org/%E2%82%AC\" ping=\"/p1 https://example.org/p2\">f</a> "
      u"<img src=\"data:image/png;base64,iVBORw0KGgo=\" alt=\"g\"></p><blockquote cite=\"https://example.org/\">h"
      u"</blockquote>" +
      tail);
  EXPECT_TRUE(markuptest::containing(clean, u"Bad value").empty()) << markuptest::describe(clean);
}

} // namespace

namespace {

// The default configuration's programs turn the checks' details into messages: one small document per family.
TEST_F(StringCheckRuns, DefaultConfigurationMessages) {
  useDefaultConfiguration();
  struct Case {
    const char16_t *document;
    Msg message; // the pattern of the message the document gives
  };
  const Case cases[] = {
      // text shape: the comment program's hyphens (check 5), at the run of hyphens
      {u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body><!-- a -- b --></body></html>",
       {4, 2019061405, 1, 74, 2, {}}},
      // vocabularies: a language code with its sides swapped (check 3)
      {u"<!DOCTYPE html><html lang=\"US-en\"><head><title>t</title></head><body></body></html>",
       {1, -1, -1, -1, -1,
        u"The language code \"US-en\" of the \"lang\" attribute is not valid. Should this be \"en-US\" instead?"}},
      {u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title><meta name=\"msapplication-tilecolor\" "
       u"content=\"#fff\"></head><body></body></html>",
       {2, -1, -1, -1, -1,
        u"The meta name \"msapplication-tilecolor\" should be written \"msapplication-TileColor\"."}},
      {u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title><script charset=\"latin-9\" src=\"a.js\"></script>"
       u"</head><body></body></html>",
       {2, -1, -1, -1, -1, u"\"latin-9\" is not a known character encoding name."}},
      // font families (checks 20 and 21)
      {u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body><font face=\"Foo, Bar\">x</font>"
       u"</body></html>",
       {2, -1, -1, -1, -1,
        u"The fonts \"Foo\", \"Bar\" are not in the list of web-safe fonts, and no web-safe font is given to fall "
        u"back on. Not a known font family: \"Foo\", \"Bar\"."}},
      {u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body><font face=\"Georgia, Arial, "
       u"FontAwesome, Foo\">x</font></body></html>",
       {4, 2006051900, -1, -1, -1,
        u"Typefaces from more than one family were given. Typically, for a consistent look, the typefaces should "
        u"all be from the same font family. Number of serif family typefaces: 1 (\"Georgia\"), sans-serif: 1 "
        u"(\"Arial\"), cursive: 0, fantasy: 0, monospace: 0, other: 1 (\"FontAwesome\"). Typefaces classified as "
        u"\"other\" do not belong in any one of the other families. This could be because using the typeface could "
        u"result in different typefaces from different families being used, depending on what's on the user's "
        u"system. Consider using a more specific typeface to avoid this issue (like \"lucida sans\" instead of "
        u"\"lucida\")."}},
  };
  for (const Case &c : cases) {
    const auto messages = check(c.document);
    EXPECT_TRUE(markuptest::hasMessage(messages, c.message))
        << u16::toUtf8(c.document) << markuptest::describe(messages);
  }
  // A valid document gives none of them.
  const auto clean = check(u"<!DOCTYPE html><html lang=\"en-GB\"><head><title>t</title><meta name=\"description\" "
                           u"content=\"d\"></head><body><!-- fine --><p>x</p></body></html>");
  EXPECT_TRUE(markuptest::containing(clean, u"language code").empty()) << markuptest::describe(clean);
  EXPECT_TRUE(markuptest::containing(clean, u"hyphens").empty()) << markuptest::describe(clean);
}

} // namespace

namespace {

// With the legacy option the WAI-ARIA 1.1 and 1.2 roles get their notes (each role up to 3 times); without it, none.
TEST_F(StringCheckRuns, AriaRoleNotesOfOlderVersionsNeedTheLegacyOption) {
  struct Case {
    const char16_t *role;
    int64_t id;
    std::u16string text;
  };
  const Case cases[] = {
      {u"switch", 2017031401,
       u"The \"switch\" role is a WAI-ARIA 1.1 role and is not WAI-ARIA 1.0 compatible. This message is displayed up "
       u"to 3 times."},
      {u"Paragraph", 2021051202,
       u"The \"Paragraph\" role is a relatively new WAI-ARIA 1.2 role and is not WAI-ARIA 1.1 compatible. This "
       u"message is displayed up to 3 times."},
  };
  configure("", "attribute role\n  for p\n  program <<END\n$r = checkStringEx(2, 34, CurrentAttValue);\nEND\n");
  for (const Case &c : cases) {
    const std::u16string tag = u"<p role=\"" + std::u16string(c.role) + u"\">x</p>\n";
    api.setFlag(configuration, 1001, 0x800, 1);
    auto messages = check(tag + tag + tag + tag + tag);
    EXPECT_EQ(markuptest::countMessages(messages, {4, c.id, -1, -1, -1, c.text}), 3u) << markuptest::describe(messages);
    api.setFlag(configuration, 1001, 0x800, 0);
    messages = check(tag);
    EXPECT_EQ(markuptest::countMessages(messages, {-1, c.id, -1, -1, -1, {}}), 0u) << markuptest::describe(messages);
  }
}

// A lone CurrentAttValue argument is read where the tag holds it, other forms of the argument are evaluated: the
// check answers the same to each, with the value as written (references not decoded), in attribute programs for
// every kind of value; where no attribute is current (start of validation) it reads the empty text.
TEST_F(StringCheckRuns, CurrentAttValueArgumentReadInPlaceOrEvaluatedAlike) {
  const std::string forms = "$a = checkStringEx(0, 45, CurrentAttValue);\n$ta = $checkstringex45details.checkmsgtext;\n"
                            "$b = checkStringEx(0, 45, CurrentAttValue + '');\n"
                            "$tb = $checkstringex45details.checkmsgtext;\n"
                            "$c = checkStringEx(0, 45, (CurrentAttValue));\n"
                            "$tc = $checkstringex45details.checkmsgtext;\n";
  configure(forms + "$e = checkStringEx(0, 45, '');\nMessage(1, MSG_ERROR, 'start ' + ($a == $e && $b == $e && $c == "
                    "$e && $ta == $checkstringex45details.checkmsgtext && $tb == $ta && $tc == $ta));",
            "  program <<END\n" + forms +
                "Message(1, MSG_ERROR, 'lone ' + $a + ' ' + $ta);\nMessage(1, MSG_ERROR, 'sum ' + $b + ' ' + $tb);\n"
                "Message(1, MSG_ERROR, 'nested ' + $c + ' ' + $tc);\nEND\n");
  struct Case {
    const char16_t *tag;
    const char *name; // the directive name the check reports
  };
  const Case cases[] = {
      {u"<p title=\"x-d 'self'\">", "x-d"},
      {u"<p title=\"x-&ampd 'self'\">", "x-&ampd"},
      {u"<p title='x-s \"self\"'>", "x-s"},
      {u"<p title=x-u>", "x-u"},
      {u"<p title=\"x-first 'self'\" title=\"x-second 'self'\">", "x-first"},
      {u"<p\n  title=\"default-src 'self';\n  x-lines 'self'\">", "x-lines"},
  };
  for (const Case &c : cases) {
    const auto messages = check(std::u16string(c.tag) + u"x</p>");
    const std::string lone = reported(messages, u"lone ");
    EXPECT_NE(lone.find(std::string("\"") + c.name + "\""), std::string::npos) << lone << markuptest::describe(messages);
    EXPECT_EQ(reported(messages, u"sum "), lone) << markuptest::describe(messages);
    EXPECT_EQ(reported(messages, u"nested "), lone) << markuptest::describe(messages);
    EXPECT_EQ(reported(messages, u"start "), "1") << markuptest::describe(messages);
  }
}

} // namespace

namespace {

// The default configuration's programs of meta contents, icon sizes, patterns, integrity metadata, the allow
// attribute and link relations: one small document each gives its message; a document that uses them well gives
// none.
TEST_F(StringCheckRuns, DefaultConfigurationPolicyAndViewportMessages) {
  useDefaultConfiguration();
  const std::u16string head = u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title>";
  struct Case {
    const char16_t *markup; // what the head (or, after "</head>", the body) holds
    Msg message;
  };
  const Case cases[] = {
      {u"<meta http-equiv=\"refresh\" content=\"5;URL=page.htm\">",
       {1, -1, -1, -1, -1,
        u"The refresh value \"5;URL=page.htm\" of this <meta> element is not valid: missing one or more space "
        u"characters after the semicolon."}},
      {u"<meta http-equiv=\"Content-Type\" content=\"text/html\">",
       {1, -1, -1, -1, -1,
        u"The content type \"text/html\" of this <meta> element is not valid: it should be \"text/html; charset=\" "
        u"followed by the name of the document's character encoding."}},
      {u"<meta http-equiv=\"content-security-policy\" content=\"bogus-src x\">",
       {1, -1, -1, -1, -1,
        u"The Content-Security-Policy of this <meta> element has problems: directive \"bogus-src\" is unrecognized."}},
      {u"<meta name=\"viewport\" content=\"width=device-width, width=500\">",
       {2, -1, -1, -1, -1,
        u"The viewport value \"width=device-width, width=500\" has problems: the \"width\" property was used more "
        u"than once."}},
      {u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=20\">",
       {1, -1, -1, -1, -1,
        u"The viewport value \"width=device-width, initial-scale=20\" has problems: bad value for \"initial-scale\" "
        u"(minimum is 0.1 and maximum is 10.0)."}},
      {u"<meta name=\"format-detection\" content=\"telephone=maybe\">",
       {2, -1, -1, -1, -1,
        u"The format-detection value \"telephone=maybe\" is not valid: bad value for \"telephone\" (should be 'yes' "
        u"or 'no')."}},
      {u"<link rel=\"icon\" href=\"a.png\" sizes=\"16x16 16X16\">",
       {1, -1, -1, -1, -1,
        u"Bad value for attribute \"sizes\" on element <link>: 1 duplicate size; each size should be unique."}},
      {u"<link rel=\"icon\" href=\"a.png\" sizes=\"016x16\">",
       {1, -1, -1, -1, -1,
        u"Bad value for attribute \"sizes\" on element <link>: \"016x16\" is not \"any\" or a size such as "
        u"\"16x16\"."}},
      {u"<script src=\"a.js\" integrity=\"sha384-abcd\"></script>",
       {1, -1, -1, -1, -1,
        u"The integrity metadata of the \"integrity\" attribute is not valid: The base64 encoded sha384 hash \"abcd\" "
        u"must be exactly 64 characters but it is 4 characters."}},
      {u"<link rel=\"ikon\" href=\"a.png\">",
       {1, -1, -1, -1, -1,
        u"Bad value for attribute \"rel\" on element <link>: \"ikon\" is not a link type allowed on <link> elements. "
        u"Perhaps \"ikon\" should be \"icon\"?"}},
      {u"</head><body><form action=\"a\"><input name=\"n\" pattern=\"(\" title=\"t\"></form>",
       {1, -1, -1, -1, -1, {}}},
      {u"</head><body><form action=\"a\"><input name=\"n\" pattern=\"(?<n>a)\" title=\"t\"></form>",
       {2, -1, -1, -1, -1,
        u"The regular expression \"(?<n>a)\" of the \"pattern\" attribute uses a form that browsers may not all read "
        u"alike."}},
      {u"</head><body><iframe src=\"a.html\" title=\"t\" allow=\"bogus-feature\"></iframe>", {-1, -1, -1, -1, -1, {}}},
  };
  for (const Case &c : cases) {
    std::u16string document = head + c.markup;
    if (document.find(u"<body>") == std::u16string::npos) document += u"</head><body>";
    document += u"<p>x</p></body></html>";
    const auto messages = check(document);
    if (c.message.text.empty()) {
      // the compiler's message, or the policy checker's, follows the sentence
      const std::u16string start = c.message.type == 1 ? u"The regular expression \"(\"" : u"The permissions policy";
      EXPECT_FALSE(markuptest::containing(messages, start).empty()) << u16::toUtf8(document) << markuptest::describe(messages);
    } else {
      EXPECT_TRUE(markuptest::hasMessage(messages, c.message)) << u16::toUtf8(document) << markuptest::describe(messages);
    }
  }
  // Good values give none of them.
  const auto clean = check(head + u"<meta http-equiv=\"refresh\" content=\"30; URL=next.html\">"
                                  u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                                  u"<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'\">"
                                  u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                                  u"<meta name=\"format-detection\" content=\"telephone=no\">"
                                  u"<link rel=\"icon\" href=\"a.png\" sizes=\"16x16 32x32\">"
                                  u"<script src=\"a.js\" integrity=\"sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=\">"
                                  u"</script></head><body><form action=\"a\"><input name=\"n\" pattern=\"[a-z]{2,8}\" "
                                  u"title=\"t\"></form><iframe src=\"a.html\" title=\"t\" allow=\"fullscreen; camera\">"
                                  u"</iframe></body></html>");
  for (const char16_t *word : {u"refresh", u"content type", u"Content-Security-Policy", u"viewport", u"format-detection",
                               u"\"sizes\"", u"integrity", u"regular expression", u"permissions policy"})
    EXPECT_TRUE(markuptest::containing(clean, word).empty()) << u16::toUtf8(word) << markuptest::describe(clean);
}

// Tags, values and texts far longer than usual are read whole, and the tags after them as they are: a policy of 6,000
// unknown directives (about 100,000 characters, whose message lists ten of them), a value of as many character
// references and a text as long.
TEST_F(StringCheckRuns, VeryLongTagsValuesAndTextsAndTheTagsAfterThem) {
  useDefaultConfiguration();
  constexpr int directives = 6000;
  std::u16string policy, expected = u"The Content-Security-Policy of this <meta> element has problems: ";
  for (int i = 0; i < directives; ++i) {
    const std::u16string name = u"x-d" + u16::fromUtf8(std::to_string(i));
    policy += name + u" 'self'; ";
    // The message lists the first ten findings and says how many more there are.
    if (i < 10) expected += (i > 0 ? u", directive \"" : u"directive \"") + name + u"\" is unrecognized";
  }
  expected += u" (" + u16::fromUtf8(std::to_string(directives - 10)) + u" more, not listed)";
  std::u16string references, text;
  for (int i = 0; i < directives; ++i) references += u"a&amp;b&lt;";
  for (int i = 0; i < directives; ++i) text += u"Plain words. ";
  const std::u16string document =
      u"<!DOCTYPE html><html lang=\"en\"><head><title>t</title><meta http-equiv=\"Content-Security-Policy\" "
      u"content=\"" + policy + u"\"><meta http-equiv=\"content-security-policy\" content=\"bogus-src x\">"
      u"<link rel=\"ikon\" href=\"a.png\"></head><body><p title=\"" + references + u"\">" + text +
      u"</p><p><img src=\"a.png\"></p></body></html>";
  const auto messages = check(document);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, -1, -1, -1, expected + u"."})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, -1, -1, -1,
                 u"The Content-Security-Policy of this <meta> element has problems: directive \"bogus-src\" is "
                 u"unrecognized."}))
      << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::containing(messages, u"\"ikon\" is not a link type").empty()) << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::containing(messages, u"alt").empty()) << markuptest::describe(messages);
}

} // namespace
