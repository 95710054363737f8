// The value texts of getValueString(), the checkString() tests and the convertStringEx() conversions, called from the
// start-tag and end-tag programs of small configurations whose messages carry the answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"
#include "platform/text.h"

namespace {

using markuptest::Msg;

// The texts of the warnings (the answers the programs give), in document order.
// The answers (the warnings' texts) in sorted order: messages at one place keep no order of their own.
std::vector<std::u16string> answers(const std::vector<Msg> &messages) {
  std::vector<std::u16string> out;
  for (const Msg &m : messages)
    if (m.type == 2) out.push_back(m.text);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::u16string> sorted(std::vector<std::u16string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

// The category of the test configurations' records.
const std::string kCategory = "category Test\n  active yes\n@category Test\ntag html\n  end optional\ntag body\n"
                              "  end optional\ntag em\n";

// A configuration whose p start tag runs the program body (each answer a warning).
std::string startProgram(const std::string &body) {
  return kCategory + "tag p\n  end optional\n  start-program <<END\n" + body + "\nEND\n";
}

class ValueStrings : public markuptest::MarkupCheck {};

// The document type in words: 14 variant and name, 19 name and capitalised variant, 15 with its article.
TEST_F(ValueStrings, TheDocumentTypeInWords) {
  useConfiguration(startProgram("Message(1, MSG_WARNING, '14=' + getValueString(14));"
                                "Message(1, MSG_WARNING, '15=' + getValueString(15));"
                                "Message(1, MSG_WARNING, '19=' + getValueString(19));"));
  struct Case {
    std::u16string_view doctype;
    std::vector<std::u16string> expected;
  };
  const Case cases[] = {
      {u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">",
       {u"14=transitional HTML 4.01", u"15=a transitional HTML 4.01", u"19=HTML 4.01 Transitional"}},
      {u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">",
       {u"14=strict HTML 4.01", u"15=a strict HTML 4.01", u"19=HTML 4.01 Strict"}},
      {u"<!DOCTYPE html>", {u"14=HTML5", u"15=an HTML5", u"19=HTML5"}},
  };
  for (const Case &c : cases) {
    const std::vector<Msg> messages = check(std::u16string(c.doctype) + u"\n<p>x</p>");
    EXPECT_EQ(answers(messages), sorted(c.expected)) << u16::toUtf8(c.doctype) << "\n" << markuptest::describe(messages);
  }
}

// The character encoding: 42 a known name (else utf-8), 44 the HTTP charset as given.
TEST_F(ValueStrings, TheDocumentEncodingPrefersKnownNames) {
  struct Case {
    const char *settings; // program statements that set the encoding variables
    const char16_t *value42;
    const char16_t *value44;
  };
  const Case cases[] = {
      {"", u"42=utf-8", u"44="},
      {"$metadocumentcharset = 'x-nothing';", u"42=utf-8", u"44=x-nothing"},
      {"$metadocumentcharset = 'ISO-8859-1';", u"42=ISO-8859-1", u"44=ISO-8859-1"},
      {"$xmldeclarationencoding = 'x-bad'; $metadocumentcharset = 'koi8-r';", u"42=koi8-r", u"44=koi8-r"},
      {"$metadocumentcharset = 'utf-8'; $httpheadercharset = 'windows-1252';", u"42=windows-1252",
       u"44=windows-1252"},
      {"$metadocumentcharset = 'koi8-r'; $httpheadercharset = 'bogus';", u"42=koi8-r", u"44=bogus"},
  };
  for (const Case &c : cases) {
    useConfiguration(startProgram(std::string(c.settings) +
                                  "Message(1, MSG_WARNING, '42=' + getValueString(42));"
                                  "Message(1, MSG_WARNING, '44=' + getValueString(44));"));
    const std::vector<Msg> messages = check(u"<p>x</p>");
    EXPECT_EQ(answers(messages), sorted({c.value42, c.value44}))
        << c.settings << "\n" << markuptest::describe(messages);
  }
}

// Values without a text, the access keys of a document that uses none, a colour's hexadecimal form and the file
// extension of an address.
TEST_F(ValueStrings, FixedListsAndNamedValues) {
  useConfiguration(startProgram(
      "Message(1, MSG_WARNING, '27=' + getValueString(27));"
      "Message(1, MSG_WARNING, '100=' + getValueString(100));"
      "Message(1, MSG_WARNING, '28=' + getValueString(28));"
      "Message(1, MSG_WARNING, '29=' + getValueString(29));"
      "$getvaluestring31colorname = 'RebeccaPurple'; Message(1, MSG_WARNING, '31=' + getValueString(31));"
      "$getvaluestring31colorname = 'notacolour'; Message(1, MSG_WARNING, '31=' + getValueString(31));"
      "$getvaluestring40input = 'images/photo.JPG?x=1#top'; Message(1, MSG_WARNING, '40=' + getValueString(40));"
      "$getvaluestring40input = 'data:image/png;base64,AAAA'; Message(1, MSG_WARNING, '40=' + getValueString(40));"
      "$n = 36; Message(1, MSG_WARNING, '36=' + getValueString($n));"));
  const std::vector<Msg> messages = check(u"<p>x</p>");
  EXPECT_EQ(answers(messages),
            sorted({
                u"27=", u"100=", u"28=(none to list)", u"29=`-=[]\\;',./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                u"31= The color \"RebeccaPurple\" is equivalent to \"#663399\" in HTML/CSS.", u"31=", u"40=JPG",
                u"40=",
                u"36= If this is a layout table, then use role=\"presentation\" (recommended) or include \"layout\" "
                u"as part of the table's \"id\" attribute value and this message will not be displayed."}))
      << markuptest::describe(messages);
}

// The quoting note, the case note and the self-closing slash follow the kind of document; value 3 is its DOCTYPE.
TEST_F(ValueStrings, NotesFollowTheDocumentType) {
  useConfiguration(startProgram("Message(1, MSG_WARNING, '3=' + getValueString(3));"
                                "Message(1, MSG_WARNING, '11=' + getValueString(11));"
                                "Message(1, MSG_WARNING, '45=' + getValueString(45));"
                                "Message(1, MSG_WARNING, '50=' + getValueString(50));"));
  struct Case {
    std::u16string_view doctype;
    std::vector<std::u16string> expected;
  };
  const Case cases[] = {
      {u"<!DOCTYPE html>",
       {u"3=!DOCTYPE html", u"11=",
        u"45=In HTML5, attribute values containing literal spaces, quotes (\" or '), equal signs (=), less-than "
        u"signs (<), greater-than signs (>), or grave accents (`) must be quoted. Empty strings must also be quoted. "
        u"In XHTML/XML, attribute values must always be quoted. Quoting values is recommended, even if it's not "
        u"technically required.",
        u"50="}},
      {u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">",
       {u"3=!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"", u"11=",
        u"45=In HTML 4.01, attribute values containing characters other than A-Z, a-z, 0-9, hyphens, periods, "
        u"underscores, and colons must be quoted. In XHTML/XML, attribute values must always be quoted. Quoting "
        u"values is recommended, even if it's not technically required.",
        u"50="}},
      {u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
       u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
       {u"3=!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
        u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"",
        u"11= /", u"45=Attribute values must always be quoted in XHTML/XML based documents.",
        u"50=Note: This appears to be an XHTML document and XHTML is case-sensitive."}},
  };
  for (const Case &c : cases) {
    const std::vector<Msg> messages = check(std::u16string(c.doctype) + u"\n<p>x</p>");
    EXPECT_EQ(answers(messages), sorted(c.expected)) << u16::toUtf8(c.doctype) << "\n" << markuptest::describe(messages);
  }
}

// Value 130 names the current element by its class, for and id attributes.
TEST_F(ValueStrings, ElementIdentifiersOfTheCurrentTag) {
  useConfiguration(startProgram("Message(1, MSG_WARNING, '[' + getValueString(130) + ']');") +
                   "attribute id\n  for p\n  values (ignore value)\nattribute class\n  for p\n  values (ignore value)\n");
  std::vector<Msg> messages = check(u"<p id=\"a\" class=\"b  c\">x</p>");
  EXPECT_EQ(answers(messages), std::vector<std::u16string>{u"[(with class=\"b c\", id=\"a\") ]"})
      << markuptest::describe(messages);
  messages = check(u"<p>x</p>");
  EXPECT_EQ(answers(messages), std::vector<std::u16string>{u"[]"}) << markuptest::describe(messages);
}

// The align advice reads the current tag's attribute as written.
TEST_F(ValueStrings, AlignAdviceFromTheCurrentTag) {
  useConfiguration(startProgram("Message(1, MSG_WARNING, '16=' + getValueString(16));"
                                "Message(1, MSG_WARNING, '18=' + getValueString(18));") +
                   "attribute align\n  for p\n  values (ignore value)\n");
  std::vector<Msg> messages = check(u"<p align=\"Center\">x</p>");
  EXPECT_EQ(answers(messages),
            sorted({
                u"16= Instead of align=\"Center\", consider using the following CSS to center: \"margin-left: auto; "
                u"margin-right: auto\". This is the correct CSS way but it may not work with some (mostly older) "
                u"browsers.",
                u"18= Instead of align=\"Center\", consider using the CSS \"text-align: Center\" instead. To center a "
                u"block, use the CSS \"margin-left: auto; margin-right: auto\"."}))
      << markuptest::describe(messages);
  messages = check(u"<p align=top>x</p>");
  EXPECT_EQ(answers(messages), (std::vector<std::u16string>{u"16=", u"18="}))
      << markuptest::describe(messages);
}

// The text content of the element an end tag closes, trimmed (13) or not (30); elsewhere the value is refused with
// the program-type error.
TEST_F(ValueStrings, ElementContentOnlyInEndTagPrograms) {
  useConfiguration(kCategory + "tag p\n  end-program <<END\n"
                   "Message(1, MSG_WARNING, '13=' + getValueString(13));"
                   "Message(1, MSG_WARNING, '30=' + getValueString(30));\nEND\n"
                   "tag b\n  start-program <<END\nMessage(1, MSG_WARNING, 'b=' + getValueString(13));\nEND\n");
  std::vector<Msg> messages = check(u"<p>  Hello <em>big</em> world </p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"13=Hello big world"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"30=  Hello big world "}))
      << markuptest::describe(messages);

  messages = check(u"<b>x</b>");
  EXPECT_TRUE(answers(messages).empty()) << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::containing(messages, u"getValueString(13/33)").empty()) << markuptest::describe(messages);
}

// The checkString() tests: domain names, ID tokens (HTML 4 and HTML5 rules), fragment references and refresh delays.
TEST_F(ValueStrings, CheckStringTests) {
  struct Case {
    const char16_t *flags;
    const char16_t *text;
    const char16_t *expected; // the result, a space and the domain the test recorded
  };
  const Case cases[] = {
      {u"4", u"www.example.com/index.html", u"1 com"},
      {u"4", u"index.html", u"0 "},
      {u"4", u"localhost", u"0 "},
      {u"5", u" localhost", u"0 "},
      {u"4", u"www.example.ORG", u"1 ORG"},
      {u"8", u"nav-main", u"1 "},
      {u"8", u"nav main", u"0 "},
      {u"2097160", u"nav main", u"1 "}, // 0x8 | 0x200000
      {u"1048576", u" 0 ;url=https://example.com/", u"1 "}, // 0x100000
      {u"1048576", u" 5 ;url=https://example.com/", u"0 "},
      {u"1048577", u" x", u"0 "},        // 0x100000 answers alone, whatever 0x1 found
      {u"64", u"#top", u"0 "},
      {u"64", u"page# ", u"1 "},
      {u"256", u"#top", u"1 "},
      {u"256", u"#", u"0 "},
      {u"128", u"a # b", u"1 "},
      {u"16384", u"abc_1.x", u"1 "},     // 0x4000
      {u"16384", u"Abc", u"0 "},
  };
  // The program of the p start tag answers checkString(flags, text) and the domain the test recorded.
  auto useCheck = [this](const char16_t *flags, const char16_t *text) {
    useConfiguration(startProgram("$checkstring4domain = ''; Message(1, MSG_WARNING, toString(checkString(" +
                                  u16::toUtf8(flags) + ", '" +
                                  u16::toUtf8(text) + "')) + ' ' + $checkstring4domain);"));
  };
  for (const Case &c : cases) {
    useCheck(c.flags, c.text);
    const std::vector<Msg> messages = check(u"<p>x</p>");
    EXPECT_EQ(answers(messages), std::vector<std::u16string>{c.expected})
        << u16::toUtf8(c.flags) << " " << u16::toUtf8(c.text) << "\n" << markuptest::describe(messages);
  }

  // An ID may begin with a digit in an HTML5 document only.
  useCheck(u"8", u"2col");
  EXPECT_EQ(answers(check(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<p>x</p>")),
            std::vector<std::u16string>{u"0 "});
  EXPECT_EQ(answers(check(u"<!DOCTYPE html>\n<p>x</p>")), std::vector<std::u16string>{u"1 "});
}

// convertStringEx(): the file extension (3), the clear advice (4) and the shortened text (10), among others.
TEST_F(ValueStrings, StringConversionsByKind) {
  const std::u16string hundred(100, u'a');
  struct Case {
    const char16_t *kind;
    std::u16string text;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"3", u"images/photo.JPG?x=1", u"[JPG]"},
      {u"3", u"archive.tar.gz", u"[gz]"},
      {u"3", u"data:text/plain,a.b", u"[]"},
      {u"3", u"folder.d/readme", u"[]"},
      {u"4", u"LEFT", u"[, like style=\"clear: left\"]"},
      {u"4", u"All", u"[, like style=\"clear: both\"]"},
      {u"4", u"both", u"[]"},
      {u"10", u"  " + hundred + u" ", u"[" + hundred + u"]"},
      {u"10", hundred + u"b", u"[" + hundred + u"...]"},
      {u"5", u"a?b,c", u"[a]"},
      {u"8", u"a?b,c", u"[a]"},
      {u"2", u"Ab-12", u"[Ab12]"},
      {u"9", u" a b\tc ", u"[abc]"},
  };
  for (const Case &c : cases) {
    useConfiguration(startProgram("Message(1, MSG_WARNING, '[' + convertStringEx(" + u16::toUtf8(c.kind) + ", \"" +
                                  u16::toUtf8(c.text) + "\") + ']');"));
    const std::vector<Msg> messages = check(u"<p>x</p>");
    EXPECT_EQ(answers(messages), std::vector<std::u16string>{c.expected})
        << u16::toUtf8(c.kind) << " " << u16::toUtf8(c.text) << "\n" << markuptest::describe(messages);
  }
}

} // namespace
