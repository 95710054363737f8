/*
 * Runs the markup scanner over small documents and compares the tokens it makes, with their
 * places, and the messages it sends to the recording host. A Scan loads the text, repeats
 * scanMarkup until it returns false and switches raw-text mode between tokens when it meets the
 * element named for it. Most inputs are rows of one table; others are built in loops to move
 * characters through a line. Host answers such as the document type are set before run, because
 * the scanner asks for them while it reads. Each scan uses a fresh object, as state and counters
 * last for one document.
 */
#include <gtest/gtest.h>

#include "engine/markup/scanner_messages.h"
#include "scanner_fixture.h"

using scantest::Report;
using scantest::Scan;
using scantest::Token;
using M = ScannerMessage;

namespace {

// Quote recovery is left out on purpose: with it an open quote may be closed by a guess, and the
// rows that end inside quotes expect the plain reading. Rows that need an option off remove its
// bit from this set.
constexpr uint32_t kDefaults = ScannerState::ignoreTextInPercents | ScannerState::allowDoubleQuote |
                               ScannerState::validateEntities;
constexpr uint32_t kRecover = kDefaults | ScannerState::recoverMissingQuotes;

// Tokens are listed as kind, text, line and column, where kind 0 is markup without its angle
// brackets, 1 is text and 2 is CDATA content. Reports are message, line, column and length, with
// -1 for a part that the scanner does not give.
struct Case {
  const char *name;
  std::u16string input;
  uint32_t options;
  std::vector<Token> tokens;
  std::vector<Report> reports;
};

// Columns count UTF-16 units from 1, and a token's place is that of its first character behind the
// '<': in the first row the tag is 13 units long, so "Hi" is at 14. A line break inside a token
// becomes one space, also for CR LF. In "<a <b>" the second '<' at column 4 is reported, the
// half-read "a " yields no token and "b" starts at 5. Seven '>' in a row give five reports, at
// columns 2 to 6; the limit is the scanner's, since the host just counts.
const Case kCases[] = {
    {"start tag, text and end tag",
     u"<p class=\"a\">Hi</p>",
     kDefaults,
     {{0, "p class=\"a\"", 1, 2}, {1, "Hi", 1, 14}, {0, "/p", 1, 17}},
     {}},
    {"a tag across lines: the line break becomes one space",
     u"<a\nhref=x\n>t",
     kDefaults,
     {{0, "a href=x ", 1, 2}, {1, "t", 3, 2}},
     {}},
    {"text across LF, CR and CR LF",
     u"a\r\nb\rc\nd",
     kDefaults,
     {{1, "a b c d", 1, 1}},
     {}},
    {"white space between tags on two lines",
     u"<b>\n  <p>",
     kDefaults,
     {{0, "b", 1, 2}, {1, "   ", 1, 4}, {0, "p", 2, 4}},
     {}},
    {"a comment holds '>' and '<'",
     u"<!-- a > b <c -->x",
     kDefaults,
     {{0, "!-- a > b <c --", 1, 2}, {1, "x", 1, 18}},
     {}},
    {"the closing dashes may follow the opening ones",
     u"<!---->x",
     kDefaults,
     {{0, "!----", 1, 2}, {1, "x", 1, 8}},
     {}},
    {"a comment across lines",
     u"<!-- a\nb -->",
     kDefaults,
     {{0, "!-- a b --", 1, 2}},
     {}},
    {"CDATA content is its own token",
     u"<![CDATA[a<b>\"]]>z",
     kDefaults,
     {{2, "a<b>\"", 1, 10}, {1, "z", 1, 18}},
     {}},
    {"an XML declaration and a processing instruction",
     u"<?xml version=\"1.0\"?><?pi x > y?>",
     kDefaults,
     {{0, "?xml version=\"1.0\"?", 1, 2}, {0, "?pi x > y?", 1, 23}},
     {}},
    {"a PHP block holds quotes and '>'",
     u"<?php echo '>'; ?>t",
     kDefaults,
     {{0, "?php echo '>'; ?", 1, 2}, {1, "t", 1, 19}},
     {}},
    {"server-side code between \"<%\" and \"%>\"",
     u"<% if a > b %>t",
     kDefaults,
     {{0, "% if a > b %", 1, 2}, {1, "t", 1, 15}},
     {}},
    {"server-side code inside a quoted value does not end the tag",
     u"<a href=\"<%= x %>\">t",
     kDefaults,
     {{0, "a href=\"<%= x %>\"", 1, 2}, {1, "t", 1, 20}},
     {}},
    {"a PHP block inside a tag",
     u"<a href=\"<?php echo 1 ?>\">",
     kDefaults,
     {{0, "a href=\"<?php echo 1 ?>\"", 1, 2}},
     {}},
    {"the characters that close constructs are ordinary in a plain tag",
     u"<a href=\"x-y?z#w%20\" data-b='[c]' -?#%]>t",
     kDefaults,
     {{0, "a href=\"x-y?z#w%20\" data-b='[c]' -?#%]", 1, 2}, {1, "t", 1, 41}},
     {}},
    {"server code, a PHP block and an include opened inside a tag end at their own closers",
     u"<a b=<%x>y%>>t<a c=<?x>y?>>u<a d=<!--#x>y-->>v",
     kDefaults,
     {{0, "a b=<%x>y%>", 1, 2}, {1, "t", 1, 14},
      {0, "a c=<?x>y?>", 1, 16}, {1, "u", 1, 28},
      {0, "a d=<!--#x>y-->", 1, 30}, {1, "v", 1, 46}},
     {}},
    {"quotes hold '>'",
     u"<a title='x>y' b=\"1>2\">t",
     kDefaults,
     {{0, "a title='x>y' b=\"1>2\"", 1, 2}, {1, "t", 1, 24}},
     {}},
    {"script content is raw text up to its end tag",
     u"<script>if (a<b && c>d) x=\"y\";</script>",
     kDefaults & ~ScannerState::allowDoubleQuote,
     {{0, "script", 1, 2}, {1, "if (a<b && c>d) x=\"y\";", 1, 9}, {0, "/script", 1, 32}},
     {}},
    {"the end tag of script in another case ends raw text",
     u"<script>x</SCRIPT >",
     kDefaults,
     {{0, "script", 1, 2}, {1, "x", 1, 9}, {0, "/SCRIPT ", 1, 11}},
     {}},
    {"a comment inside raw text is a token",
     u"<script><!-- x --></script>",
     kDefaults,
     {{0, "script", 1, 2}, {0, "!-- x --", 1, 10}, {0, "/script", 1, 20}},
     {}},
    {"the document ends inside a tag",
     u"<p>x<a href=x",
     kDefaults,
     {{0, "p", 1, 2}, {1, "x", 1, 4}},
     {{M::endInTag, 1, 14, -1}}},
    {"the document ends inside a comment",
     u"<!-- x\ny",
     kDefaults,
     {},
     {{M::endInTag, 2, 2, -1}}},
    {"the document ends inside quotes",
     u"<a title=\"x",
     kDefaults,
     {},
     {{M::quoteSpansLines, 1, 10, 1}, {M::endInQuotes, -1, -1, -1}}},
    {"a value that spans lines is reported at each line end, not for data: addresses",
     u"<a title=\"x\ny\" src=\" data:z\nw\">",
     kDefaults,
     {{0, "a title=\"x y\" src=\" data:z w\"", 1, 2}},
     {{M::quoteSpansLines, 1, 10, 1}}},
    {"the document ends inside CDATA",
     u"<![CDATA[ x",
     kDefaults,
     {},
     {{M::endInCData, 1, 2, 8}}},
    {"the document ends inside a PHP block",
     u"x\n<?php echo 1;",
     kDefaults,
     {{1, "x ", 1, 1}},
     {{M::endInPhpBlock, 2, -1, -1}}},
    {"surrogate pairs count as two units",
     u"\U0001F600<b>\U0001F600",
     kDefaults,
     {{1, "\xF0\x9F\x98\x80", 1, 1}, {0, "b", 1, 4}, {1, "\xF0\x9F\x98\x80", 1, 6}},
     {}},
    {"a '<' inside a tag drops the half-read tag",
     u"<a <b>",
     kDefaults,
     {{0, "b", 1, 5}},
     {{M::lessThanInTag, 1, 4, 1}}},
    {"many '<' inside a tag restart without recursion",
     u"<<<<<<<<<<b>",
     kDefaults,
     {{0, "b", 1, 11}},
     {{M::lessThanInTag, 1, 2, 1}, {M::lessThanInTag, 1, 3, 1}, {M::lessThanInTag, 1, 4, 1},
      {M::lessThanInTag, 1, 5, 1}, {M::lessThanInTag, 1, 6, 1}, {M::lessThanInTag, 1, 7, 1},
      {M::lessThanInTag, 1, 8, 1}, {M::lessThanInTag, 1, 9, 1}, {M::lessThanInTag, 1, 10, 1}}},
    {"stray '>' characters: the first five are reported",
     u"a>>>>>>>",
     kDefaults,
     {{1, "a>>>>>>>", 1, 1}},
     {{M::strayGreaterThan, 1, 2, 1}, {M::strayGreaterThan, 1, 3, 1}, {M::strayGreaterThan, 1, 4, 1},
      {M::strayGreaterThan, 1, 5, 1}, {M::strayGreaterThan, 1, 6, 1}}},
    {"double quotation marks in text: one message per line",
     u"a \"b\" c\n\"d\"",
     kDefaults & ~ScannerState::allowDoubleQuote,
     {{1, "a \"b\" c \"d\"", 1, 1}},
     {{M::quoteInText, 1, 3, 1}, {M::quoteInText, 2, 1, 1}}},
    {"three quotation marks in a row",
     u"<a b=\"\"\"x\">",
     kDefaults,
     {{0, "a b=\"\"\"x\"", 1, 2}},
     {{M::threeOrMoreQuotes, 1, 6, 3}}},
    {"two quotation marks before a space and before '>'",
     u"<a b=\"x\"\" c=\"y\"\">",
     kDefaults,
     {{0, "a b=\"x\"\" c=\"y\"\"", 1, 2}},
     {{M::twoQuotesBeforeSpace, 1, 8, 3}, {M::twoQuotesBeforeGreaterThan, 1, 15, 3}}},
    {"recovery: a missing end quote before the next attribute",
     u"<a title=\"x href=\"y\">",
     kRecover,
     {{0, "a title=\"x href=\"y\"", 1, 2}},
     {{M::missingQuote, 1, 12, 1}}},
    {"recovery: a missing end quote before a known tag, reported after the value's '='",
     u"<a title=\"x>t<b>",
     kRecover,
     {{0, "a title=\"x", 1, 2}, {1, "t", 1, 13}, {0, "b", 1, 15}},
     {{M::missingQuote, 1, 10, 1}}},
    {"recovery: a missing end quote before a known tag, with spaces around the '='",
     u"<a title = \"x>t<b>",
     kRecover,
     {{0, "a title = \"x", 1, 2}, {1, "t", 1, 15}, {0, "b", 1, 17}},
     {{M::missingQuote, 1, 11, 1}}},
    {"recovery: quotation marks after a closed value",
     u"<a b=\"x\" \"\">",
     kRecover,
     {{0, "a b=\"x\" \"\"", 1, 2}},
     {{M::extraQuote, 1, 10, 1}, {M::extraQuote, 1, 11, 1}}},
    {"no recovery in event-handler values",
     u"<a onclick=\"f('x') g\">t</a>",
     kRecover,
     {{0, "a onclick=\"f('x') g\"", 1, 2}, {1, "t", 1, 23}, {0, "/a", 1, 25}},
     {}},
    {"an empty '<>' is a markup token",
     u"a<>b< >",
     kDefaults,
     {{1, "a", 1, 1}, {0, "", -1, -1}, {1, "b", 1, 4}, {0, " ", 1, 6}},
     {}},
};

TEST(MarkupScanner, TokensAndMessages) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    Scan scan;
    // The raw-text element keeps its default, script, so the rows with a script start tag switch
    // the mode and the others are not touched by it.
    scan.run(c.input, c.options);
    EXPECT_EQ(scan.tokens, c.tokens);
    EXPECT_EQ(scan.host.reports, c.reports);
  }
}

// A line is read several characters at a time: a marked character is found wherever it stands, and a character
// above 0x7F whose low byte is that of a marked one ('<' 0x3C, '"' 0x22, '>' 0x3E) stays ordinary.
TEST(MarkupScanner, MarkedCharactersAreFoundAtEveryPlaceInALine) {
  for (size_t k = 0; k < 20; ++k) {
    SCOPED_TRACE(k);
    std::u16string run(k, u'x');
    // Puts a look-alike at index 1, 4, 7 and so on, in turn U+013C and U+3E22. For k = 6 the run
    // is x, U+013C, x, x, U+3E22, x. A comparison of low bytes alone would split the text there.
    for (size_t j = 1; j < k; j += 3) run[j] = j % 2 ? u'\u013C' : u'\u3E22';
    // The same run stands before the tag, inside its quotes and behind it, so the marked
    // characters after each run move along as k grows.
    const std::u16string input = run + u"<b title='" + run + u"'>" + run + u"</b>";
    Scan scan;
    scan.run(input, kRecover);
    const std::string text = u16::toUtf8(run.c_str());
    std::vector<Token> expected;
    const int64_t k1 = static_cast<int64_t>(k);
    // An empty run makes no text token, so nothing is expected for it when k is 0.
    if (k > 0) expected.push_back({1, text, 1, 1});
    expected.push_back({0, "b title='" + text + "'", 1, k1 + 2});
    // Before this text stand k units, ten of "<b title='", k again and two of "'>", which makes 2k
    // + 12, so it starts at 2k + 13. With k = 3 the tokens begin at columns 1, 5, 19 and 23.
    if (k > 0) expected.push_back({1, text, 1, 2 * k1 + 13});
    expected.push_back({0, "/b", 1, 3 * k1 + 14});
    EXPECT_EQ(scan.tokens, expected);
    EXPECT_TRUE(scan.host.reports.empty());
  }
}

// Inside a tag a line is read several characters at a time too: a tag's end, a quote and a comment's "--" are found
// wherever they stand, with and without quote recovery, and characters above 0x7F whose low byte is that of a
// character the tag phase looks at ('<' '>' '"' '\'' '#' '%' '-' '?' '[' ']', white space) stay ordinary.
TEST(MarkupScanner, TagCharactersAreFoundAtEveryPlaceInALine) {
  const std::u16string lookalikes = u"\u013C\u3E3E\u0122\u2727\u0123\u0125\u2D2D\u013F\u015B\u5D5D\u0120\u0109\u010D";
  // Both option sets go through the same inputs and expect the same tokens: the quotes are well
  // formed, so recovery has nothing to repair and must not change the result.
  for (const uint32_t options : {kDefaults, kRecover}) {
    for (size_t k = 0; k < 20; ++k) {
      SCOPED_TRACE(testing::Message() << "options " << options << ", " << k << " units");
      std::u16string run(k, u'x');
      // The look-alikes take the even places, starting with number k modulo 13. Each of the
      // thirteen thus comes first in some run, and stands at other places in other runs. With k =
      // 3 the run is U+2727, x, U+0123.
      for (size_t j = 0; j < k; j += 2) run[j] = lookalikes[(j / 2 + k) % lookalikes.size()];
      const std::string text = u16::toUtf8(run.c_str());
      const int64_t k1 = static_cast<int64_t>(k);
      Scan scan;
      // The first run follows the 'p' directly, so it becomes part of the tag name; a look-alike
      // taken for white space or for '>' would cut the name short.
      scan.run(u"<p" + run + u" title=\"" + run + u"\" data-x='" + run + u"'>y<!--" + run + u"-->", options);
      const std::vector<Token> expected{{0, "p" + text + " title=\"" + text + "\" data-x='" + text + "'", 1, 2},
                                        {1, "y", 1, 3 * k1 + 23},
                                        {0, "!--" + text + "--", 1, 3 * k1 + 25}};
      EXPECT_EQ(scan.tokens, expected);
      EXPECT_TRUE(scan.host.reports.empty());
    }
  }
}

TEST(MarkupScanner, EveryCharacterKeepsItsPlace) {
  Scan scan;
  // Uses the three kinds of line end in one document. The CR LF inside the tag stands for one unit
  // in the token, not two, which is why seven units are expected: 'a', the break, two spaces and
  // "b=1".
  scan.run(u"<a\r\n  b=1>x\ry\r\n\U0001F600z", kDefaults);
  ASSERT_EQ(scan.tokens.size(), 2u);
  // "a" at 1:2, the space standing for the line break at 1:3, "  b=1" from 2:1.
  const std::vector<Location> &tag = scan.characterLocations[0];
  ASSERT_EQ(tag.size(), 7u);
  EXPECT_EQ(tag[0].line, 1);
  EXPECT_EQ(tag[0].column, 2);
  EXPECT_EQ(tag[1].line, 1);
  EXPECT_EQ(tag[1].column, 3);
  EXPECT_EQ(tag[4].line, 2);
  EXPECT_EQ(tag[4].column, 3);
  // "x y 😀z": 'y' on line 3, the pair on line 4 at columns 1 and 2, 'z' at column 3.
  const std::vector<Location> &text = scan.characterLocations[1];
  // 'x', a space for the CR, 'y', a space for the CR LF, the two halves of the surrogate pair and
  // 'z' make seven. The pair fills two columns.
  ASSERT_EQ(text.size(), 7u);
  EXPECT_EQ(text[2].line, 3);
  EXPECT_EQ(text[2].column, 1);
  EXPECT_EQ(text[4].line, 4);
  EXPECT_EQ(text[6].column, 3);
}

TEST(MarkupScanner, CommentEndsAtDashesSpaceAndGreaterThanOnlyBeforeHtml5) {
  const std::u16string input = u"<!-- a -- >b-->";
  Scan html5;
  html5.run(input, kDefaults);
  // In HTML5 the space keeps "-- >" from closing, so the comment goes on to the real "-->" and the
  // whole input is one token.
  EXPECT_EQ(html5.tokens, (std::vector<Token>{{0, "!-- a -- >b--", 1, 2}}));
  Scan html4;
  html4.host.html5 = false;
  html4.run(input, kDefaults);
  // Here "-- >" closes the comment. The token keeps the space before the '>', and the rest begins
  // at column 12, behind eleven units.
  EXPECT_EQ(html4.tokens, (std::vector<Token>{{0, "!-- a -- ", 1, 2}, {1, "b-->", 1, 12}}));
  // "--" at the end of a line never ends a comment.
  Scan lineEnd;
  lineEnd.host.html5 = false;
  lineEnd.run(u"<!-- a --\n>b -->", kDefaults);
  // The token shows "-- >" with a space that came from the line break, yet the comment went on.
  // What ends a comment is decided on the characters of the line, not on the joined token.
  EXPECT_EQ(lineEnd.tokens, (std::vector<Token>{{0, "!-- a -- >b --", 1, 2}}));
}

TEST(MarkupScanner, CommentWarningsOnlyWhenAskedFor) {
  // Both flags are needed for a report. The second scan sets showCommentWarnings alone and must
  // stay silent on the same text.
  const uint32_t warn = kDefaults | ScannerState::showCommentWarnings | ScannerState::commentWarningKind;
  Scan scan;
  scan.run(u"<!-- a > b < c -->", warn);
  EXPECT_EQ(scan.host.reports,
            (std::vector<Report>{{M::commentGreaterThan, 1, 8, 1}, {M::commentLessThan, 1, 12, 1}}));
  Scan quiet;
  quiet.run(u"<!-- a > b < c -->", kDefaults | ScannerState::showCommentWarnings);
  EXPECT_TRUE(quiet.host.reports.empty());
}

TEST(MarkupScanner, PhpStartsAreNoted) {
  Scan scan;
  // "<?xml" and "<?=" are the openings that do not count. The last block stands in a quoted value
  // and is noted all the same.
  scan.run(u"<?php a ?><? b ?><?xml version=\"1.0\"?><?=c?><a x=\"<?php d ?>\">", kDefaults);
  EXPECT_EQ(scan.host.phpStarts, 3); // "<?php", "<? " and the "<?php" inside the tag; the host keeps the first
}

TEST(MarkupScanner, AmpersandsGoToTheReferenceCheck) {
  Scan scan;
  // "&amp;" and "&x" are handed over. The recording host returns the index of the '&' itself, as
  // for a refused reference, so the scanner must get past it without asking again.
  scan.run(u"a &amp; b & c &x <a href=\"?a&b\">", kDefaults);
  EXPECT_EQ(scan.host.referenceChecks, 2); // not the '&' before a space, not inside the tag
  Scan xml;
  xml.host.xml = true;
  // In an XML document even an '&' before a space goes to the check, unlike the same '&' in the
  // first scan.
  xml.run(u"a & b", kDefaults);
  EXPECT_EQ(xml.host.referenceChecks, 1);
  Scan off;
  off.run(u"a &amp; b", kDefaults & ~ScannerState::validateEntities);
  EXPECT_EQ(off.host.referenceChecks, 0);
}

TEST(MarkupScanner, CDataAfterAScriptComment) {
  Scan scan;
  scan.host.context = ScannerHost::insideScript;
  // The element named here does not occur in the text, so the scan stays out of raw-text mode and
  // the host's context alone says that this is script.
  scan.run(u"//<![CDATA[\nx\n//]]>", kDefaults, u"none");
  EXPECT_TRUE(scan.state.cdataAfterScriptComment);
  // The content starts at column 12, behind the eleven units of "//<![CDATA[". That place is the
  // line break, which gives the leading space; the "//" before "]]>" still belongs to the content.
  EXPECT_EQ(scan.tokens.back(), (Token{2, " x //", 1, 12}));
}

TEST(MarkupScanner, RawTextCountsNestedStartTagsOnlyWhenAsked) {
  // Inside a template element a start tag is a token of its own (other end tags stay text); inside script only its
  // end tag is a token.
  Scan scan;
  // "<b>" comes out as markup, but "</b>" stays in the text token "x</b>". Only the end tag of
  // template itself ends the raw text.
  scan.run(u"<template><b>x</b></template>", kDefaults, u"template");
  EXPECT_EQ(scan.tokens, (std::vector<Token>{{0, "template", 1, 2}, {0, "b", 1, 12}, {1, "x</b>", 1, 14},
                                             {0, "/template", 1, 20}}));
  Scan script;
  script.run(u"<script><b>x</b></script>", kDefaults);
  EXPECT_EQ(script.tokens, (std::vector<Token>{{0, "script", 1, 2}, {1, "<b>x</b>", 1, 9}, {0, "/script", 1, 18}}));
}

// Calls the scanner by hand, since a Scan keeps a token's kind, text and places but not its flags.
// Recovery must be on for either flag to be expected.
TEST(MarkupScanner, QuoteFlagsOfTheToken) {
  FileStore document;
  scantest::loadDocument(document, u"<a b=\"x\" \"><a title=\"x>t<b>");
  ScannerState state;
  TokenRecord token;
  scantest::RecordingHost host;
  MarkupScanner::startDocument(state, document, kRecover);
  MarkupScanner scanner(state, token, host);
  token.clearToken();
  ASSERT_TRUE(scanner.scanMarkup());
  EXPECT_EQ(token.scannerFlags, TokenRecord::extraQuoteReported);
  // The token object is used again, so it is cleared before the next call. The comparison below is
  // exact and would fail if the flag of the first tag were still set.
  token.clearToken();
  ASSERT_TRUE(scanner.scanMarkup());
  EXPECT_EQ(token.scannerFlags, TokenRecord::missingQuoteReported);
}

TEST(MarkupScanner, MessageTableFollowsTheEnumeration) {
  // Checks that asking the table for message i gives the entry of message i, so a row added,
  // dropped or moved without the enumeration is noticed. The loop ends at endInTag; a message
  // placed after it would not be covered until this bound is moved.
  for (int i = 0; i <= static_cast<int>(M::endInTag); ++i)
    EXPECT_EQ(static_cast<int>(scannerMessageInfo(static_cast<M>(i)).message), i);
}

} // namespace
