// The value token: its text and places, escapes, vendor prefixes, value types and the function-token tests; and the
// name tests and text cursors of CSS text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/file_store.h"
#include "base/str_store_ex.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_token.h"
#include "platform/text.h"

namespace {

// Checks that a source of CSS text answers the same text and places however it was built, and that
// tokens cut from it classify, decode and copy themselves as expected. The source tests build one
// text in two ways, or recount its lines by hand, and compare the answers index by index. The
// token tests call a classifying method and then read the flag or field it leaves on the token, so
// the order of calls is part of what they test. The last tests cover the rules for names and the
// cursors that move an index through text.
std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

// Takes the line first, then the column, both 64-bit so that a case can pass places beyond 32
// bits.
Location at(int64_t line, int64_t column) {
  Location where;
  where.line = line;
  where.column = column;
  where.length = 7; // a run's own length, which a source's places never show
  return where;
}

TEST(StyleSource, CopyOfALocatedStringAnswersItsPlaces) {
  // Located strings as the sheet texts come: lines joined by an unlocated space, a start place only, runs without a
  // start place, a run that only counts on, unknown columns, places too far out for the compact form, and runs of new
  // lines (line on by one, column 1) among places that jump.
  struct Run {
    uint64_t position;
    Location where;
  };
  struct Case {
    const char *name;
    const char16_t *text;
    // Kept apart from startAt because having no start place differs from having one with an
    // unknown column, such as 4:0.
    bool start;
    Location startAt;
    std::vector<Run> runs;
  };
  const Location unknown;
  const Case cases[] = {
      {"no places", u"a { b: c }", false, {}, {}},
      {"start only", u"a { b: c }", true, at(3, 5), {}},
      {"joined lines", u"a {  b: c; }  d", true, at(1, 1),
       {{3, unknown}, {4, at(2, 1)}, {10, unknown}, {11, at(3, 1)}, {13, unknown}, {14, at(4, 3)}}},
      {"counting on", u"abcdefgh", true, at(2, 4), {{3, at(2, 7)}, {5, at(2, 9)}, {6, at(5, 1)}}},
      {"no start place", u"abcdefgh", false, {}, {{2, at(1, 9)}, {5, unknown}}},
      {"unknown columns", u"abcdefgh", true, at(4, 0), {{2, at(4, 0)}, {4, at(4, -1)}, {6, at(0, 3)}}},
      {"wide places", u"abcdefgh", true, at(1, 1), {{3, at(1, int64_t{1} << 40)}, {5, at(int64_t{3} << 33, 2)}}},
      {"new lines among jumps", u"ab cd ef gh ij kl m", true, at(1, 1),
       {{3, at(2, 1)}, {6, at(3, 1)}, {9, at(7, 4)}, {12, at(8, 1)}, {14, at(9, 2)}, {16, at(4, 1)}, {18, at(5, 1)}}},
      {"unlocated units", u"ab cd efg hij kl", false, {},
       {{2, unknown}, {3, at(2, 1)}, {5, unknown}, {7, at(3, 1)}, {9, unknown}, {10, at(5, 1)}, {12, unknown},
        {13, at(6, 1)}, {14, unknown}, {15, at(7, 1)}, {16, unknown}}},
      {"unlocated first", u"ab cd", false, {}, {{0, unknown}, {1, at(1, 1)}, {2, unknown}, {3, at(2, 1)}}},
  };
  for (const Case &c : cases) {
    StrStoreEx located;
    located.appendText(c.text);
    // Left out for a case with no start, so its first units stay without a place until the first
    // run, as units 0 and 1 do in the no start place case.
    if (c.start) located.setLocationAt(0, c.startAt);
    for (const Run &run : c.runs) located.setLocationAt(run.position, run.where);
    // Reads the string where it stands, so the string must outlive it. Its answers are the
    // reference for the copy.
    const StyleSource inPlace(located);
    const StyleSource copy = StyleSource::copyOf(located);
    EXPECT_EQ(copy.hasPlaces(), inPlace.hasPlaces()) << c.name;
    EXPECT_EQ(copy.text(), inPlace.text()) << c.name;
    // Goes on to size + 1, so that the two sources must also agree at the end of the text and one
    // past it.
    for (uint32_t index = 0; index <= inPlace.size() + 1; ++index)
      for (const int64_t length : {int64_t{-1}, int64_t{3}}) {
        const Location want = inPlace.locate(index, length);
        const Location got = copy.locate(index, length);
        EXPECT_TRUE(got == want) << c.name << " at " << index << ": " << got.line << ":" << got.column << "+"
                                 << got.length << ", wanted " << want.line << ":" << want.column << "+"
                                 << want.length;
      }
  }
  // The copy needs nothing of the string once made.
  auto located = std::make_unique<StrStoreEx>();
  located->appendText(u"x  y");
  located->setLocationAt(0, at(7, 2));
  located->setLocationAt(2, at(8, 1));
  const StyleSource copy = StyleSource::copyOf(*located);
  // Destroying the string first means that the answers below must come from what the copy holds
  // itself.
  located.reset();
  EXPECT_EQ(utf8(copy.text()), "x  y");
  // Unit 3 is one past the run set at 2 to 8:1, so counting on gives 8:2. The length is simply the
  // 1 passed in.
  const Location second = copy.locate(3, 1);
  EXPECT_EQ(second.line, 8);
  EXPECT_EQ(second.column, 2);
  EXPECT_EQ(second.length, 1);
}

TEST(StyleSource, DocumentLinesPlaceUnitsAsTheirLocatedString) {
  // A sheet document is read as its lines joined by one space: every unit and every place just as the located
  // string of the lines (getTextWithLoc with a space between lines) answers them, with empty lines first, between
  // and last, CR LF and CR breaks, and lines that carry places of their own.
  // Also lines of 253 to 256 units, of 65,534 to 65,536 and longer (a line start's step that does not fit 8 or 16
  // bits), and many more lines than a stretch between kept starts, of differing lengths.
  std::vector<std::u16string> texts = {u"",          u"a",          u"\n",        u"\n\n",     u"a\n\nb",
                                       u"\n\na{b:c}\n", u"a {\r\n  b: c;\r\n}\r\n\r\n", u"x\r\ry\n", u"a\n\n",
                                       u"  p {\n\n\n  q: r }  "};
  // The step from one line start to the next is the line's length plus one for the joining space.
  // A line of 254 units steps by 255, the most that 8 bits hold, and one of 255 units steps by
  // 256.
  texts.push_back(std::u16string(253, u'a') + u"\n" + std::u16string(254, u'b') + u"\n" + std::u16string(255, u'c') +
                  u"\n" + std::u16string(256, u'd') + u"\n\n" + std::u16string(300, u'e'));
  // The same edge for 16 bits: 65,534 units step by 65,535, which fits, and 65,535 units step by
  // 65,536, which does not. The single c puts a small step straight after a large one.
  texts.push_back(std::u16string(65534, u'a') + u"\n" + std::u16string(65535, u'b') + u"\nc\n" +
                  std::u16string(65536, u'd') + u"\n\n" + std::u16string(70000, u'e'));
  std::u16string many;
  // Lengths run through 0 to 6, so one line in seven is empty. The next loop runs through 250 to
  // 258 and so crosses the 8-bit edge again and again.
  for (int line = 0; line < 300; ++line) many += std::u16string(static_cast<size_t>(line % 7), u'x') + u"\n";
  for (int line = 0; line < 200; ++line) many += std::u16string(static_cast<size_t>(250 + line % 9), u'w') + u"\n";
  many += std::u16string(65535, u'y') + u"\n";
  for (int line = 0; line < 130; ++line) many += u"z\r\n";
  texts.push_back(many);
  for (const bool locatedLines : {false, true}) {
    for (const std::u16string &text : texts) {
      FileStore document;
      if (locatedLines) {
        StrStoreEx located;
        located.appendText(text.c_str());
        located.setLocationAt(0, at(4, 3));
        document.addLineEx(located);
      } else {
        document.addLineUnits(text, 0);
      }
      StrStoreEx lines;
      document.getTextWithLoc(lines, 2);
      const StyleSource inPlace(lines);
      StyleSource joined = StyleSource::ofDocumentLines(document);
      const std::string name = (text.size() > 40 ? std::to_string(text.size()) + " units" : utf8(text)) +
                               (locatedLines ? " (located lines)" : "");
      EXPECT_EQ(joined.hasPlaces(), inPlace.hasPlaces()) << name;
      EXPECT_EQ(joined.text(), inPlace.text()) << name;
      // Asked forwards and then backwards: the answer does not depend on what was asked before.
      std::vector<uint32_t> order;
      for (uint32_t index = 0; index <= inPlace.size() + 1; ++index) order.push_back(index);
      // The index is unsigned, so it is tested before it is decremented. For a size of 3 the loop
      // adds 4, 3, 2, 1 and 0, then stops.
      for (uint32_t index = inPlace.size() + 2; index-- > 0;) order.push_back(index);
      for (const uint32_t index : order)
        for (const int64_t length : {int64_t{-1}, int64_t{3}}) {
          const Location want = inPlace.locate(index, length);
          const Location got = joined.locate(index, length);
          EXPECT_TRUE(got == want) << name << " at " << index << ": " << got.line << ":" << got.column << "+"
                                   << got.length << ", wanted " << want.line << ":" << want.column << "+"
                                   << want.length;
        }
    }
  }
}

TEST(StyleSource, PlacesDoNotDependOnTheOrderOfAsking) {
  // Forwards, backwards, and jumping about: the answer for an index is the same whatever was asked before.
  const std::u16string text = u"a {\n  b: c;\r\n\r\n  d: e }\rf\n\ng";
  std::vector<uint32_t> order;
  for (uint32_t i = 0; i <= text.size() + 1; ++i) order.push_back(i);
  for (uint32_t i = static_cast<uint32_t>(text.size()) + 1; i-- > 0;) order.push_back(i);
  // The text has 28 units, so this steps by 7 modulo 29. As 29 is prime, each index from 0 to 28
  // comes up once, in the order 0, 7, 14, 21, 28, 6, 13 and so on.
  for (uint32_t i = 0; i <= text.size(); ++i) order.push_back((i * 7) % static_cast<uint32_t>(text.size() + 1));
  // A document: lines end at LF, CR and CR LF.
  const StyleSource document = StyleSource::ofDocument(text);
  for (const uint32_t index : order) {
    int64_t line = 1, column = 1;
    // Clamped to the text's size, so an index past the end is expected at the place of the end.
    // Here 28 and 29 both want 7:2, just after the g.
    for (size_t i = 0; i < std::min<size_t>(index, text.size()); ++i) {
      const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
      // The CR of a CR LF is a unit of its line; the line ends at the LF.
      if ((text[i] == u'\n' || text[i] == u'\r') && !crlf) {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    const Location got = document.locate(index, 2);
    EXPECT_EQ(got.line, line) << "at " << index;
    EXPECT_EQ(got.column, column) << "at " << index;
    EXPECT_EQ(got.length, 2) << "at " << index;
  }
  // A copied located string against the string read in place.
  StrStoreEx located;
  located.appendText(text.c_str());
  located.setLocationAt(0, at(3, 5));
  for (const uint64_t position : {uint64_t{3}, uint64_t{4}, uint64_t{10}, uint64_t{14}, uint64_t{20}})
    located.setLocationAt(position, at(static_cast<int64_t>(position), 1));
  const StyleSource inPlace(located);
  const StyleSource copy = StyleSource::copyOf(located);
  for (const uint32_t index : order) {
    const Location want = inPlace.locate(index, -1);
    const Location got = copy.locate(index, -1);
    EXPECT_TRUE(got == want) << "at " << index << ": " << got.line << ":" << got.column << ", wanted " << want.line
                             << ":" << want.column;
  }
}

// A function needs a valid name, a parenthesis directly after it and the closing one. An unclosed
// rgb( fails, as does a name with a space in it. A name that starts with an escape fails too while
// the escape is not decoded.
TEST(StyleToken, FunctionClassification) {
  struct Case {
    const char16_t *text;
    bool function;
  };
  const Case cases[] = {{u"rgb(1,2,3)", true},   {u"rgb(1,2,3", false},    {u"2px(", false},
                        {u"-webkit-gradient(x)", true}, {u"--x(a)", true}, {u"a b(c)", false},
                        {u"", false},            {u"\\61(b)", false}};
  for (const Case &c : cases) {
    StyleToken token(c.text);
    EXPECT_EQ(token.isFunction(), c.function) << utf8(c.text);
    // Asking leaves the answer on the token as one of two flags, so a token with neither has not
    // been asked yet.
    EXPECT_NE(token.tokenFlags & (c.function ? StyleToken::functionCall : StyleToken::notFunctionCall), 0u);
  }
  StyleSource source = StyleSource::ofDocument(u"\"f()\"");
  // Start 1 and end 4, the end excluded, cut f() from between the quotes. By its text it would be
  // a function; the quoted flags, set before the question is asked, make the answer false.
  StyleToken quoted(source, 1, 4);
  quoted.textFlags = StyleToken::quotedString | StyleToken::doubleQuoted;
  EXPECT_FALSE(quoted.isFunction());
}

// A vendor prefix counts as part of the name unless the options allow it, and then the options
// receive the prefix id and the text after it. Names are compared whole and without regard to
// case: rgba is not rgb, but it is RGBA. A dashed function needs more than two dashes and a
// parenthesis, since a digit after the dashes fails.
TEST(StyleToken, FunctionNames) {
  StyleToken calc(u"-webkit-calc(1px)");
  EXPECT_FALSE(calc.isFunctionNamed(u"calc"));
  StyleToken::FunctionNameOptions options;
  options.flags = 0x1;
  EXPECT_TRUE(calc.isFunctionNamed(u"calc", &options));
  EXPECT_EQ(options.prefixId, 8);
  EXPECT_EQ(utf8(options.rest), "calc(1px)");
  StyleToken rgba(u"rgba(1,2,3,4)");
  EXPECT_FALSE(rgba.isFunctionNamed(u"rgb"));
  EXPECT_TRUE(rgba.isFunctionNamed(u"RGBA"));
  const char16_t *const names[] = {u"hsl", u"rgba", u""};
  EXPECT_TRUE(rgba.isFunctionNamedOneOf(names));
  const char16_t *const none[] = {u""};
  EXPECT_FALSE(rgba.isFunctionNamedOneOf(none));
  StyleToken dashed(u"--x(a)");
  EXPECT_TRUE(dashed.isDashedFunction());
  EXPECT_NE(dashed.tokenFlags & StyleToken::dashedFunction, 0u);
  StyleToken digit(u"--1(a)");
  EXPECT_FALSE(digit.isDashedFunction());
  EXPECT_NE(digit.tokenFlags & StyleToken::notDashedFunction, 0u);
}

// The escape is a backslash, 31 and the space that ends it: four units that decode to the digit 1.
// The token covers units 3 to 9, so seven raw units become the four of 10px.
TEST(StyleToken, UnescapeKeepsThePlacesOfTheSource) {
  StyleSource source = StyleSource::ofDocument(u"a: \\31 0px");
  StyleToken token(source, 3, 10);
  EXPECT_EQ(token.getDecodedLength(), 4u);
  token.unescape();
  EXPECT_EQ(utf8(token.text()), "10px");
  EXPECT_EQ(utf8(token.rawText()), "\\31 0px");
  EXPECT_TRUE(token.hasRawForm());
  EXPECT_EQ(token.locationAt(0, 1).column, 4); // the escape's backslash
  EXPECT_EQ(token.locationAt(1, 1).column, 8); // the 0 keeps its column
  EXPECT_EQ(token.locationAt(2, 1).column, 9);
  EXPECT_EQ(token.location().column, 4);
  // The token's length stays that of its raw text, 7, although its decoded text has 4 units.
  EXPECT_EQ(token.location().length, 7);
  token.unescape(); // once
  EXPECT_EQ(utf8(token.text()), "10px");

  // A backslash with nothing after it is not an escape, so it is counted and kept as it stands.
  StyleToken trailing(u"a\\");
  EXPECT_EQ(trailing.getDecodedLength(), 2u);
  trailing.unescape();
  EXPECT_EQ(utf8(trailing.text()), "a\\");
}

// Known prefixes are matched without regard to case and leave the rest of the name. Two leading
// dashes and an unknown prefix both give 10 with no rest. A dash before a digit, as in -1px, is no
// prefix.
TEST(StyleToken, VendorPrefixes) {
  struct Case {
    const char16_t *text;
    int prefix;
    const char *rest;
  };
  const Case cases[] = {{u"-moz-box", 4, "box"},  {u"-moz-", 4, ""},   {u"--main", 10, ""},
                        {u"color", 0, ""},        {u"-WEBKIT-appearance", 8, "appearance"},
                        {u"-foo-bar", 10, ""},    {u"-1px", 0, ""}};
  for (const Case &c : cases) {
    StyleToken token(c.text);
    EXPECT_EQ(token.vendorPrefix, StyleToken::prefixUnclassified);
    token.splitVendorPrefix();
    EXPECT_EQ(token.vendorPrefix, c.prefix) << utf8(c.text);
    EXPECT_EQ(utf8(token.unprefixedName()), c.rest) << utf8(c.text);
  }
}

TEST(StyleToken, ValueTypes) {
  StyleToken token(u"10%");
  setTokenValueType(token, styleTypePercentage);
  // Percentage and length merge into one combined type with no conflict. A number does not fit
  // that type: it raises the conflict flag and leaves the type as it was.
  setTokenValueType(token, styleTypeLength);
  EXPECT_EQ(token.valueType, styleTypeLengthPercentage);
  EXPECT_EQ(token.tokenFlags & StyleToken::valueTypeConflict, 0u);
  setTokenValueType(token, styleTypeNumber);
  EXPECT_EQ(token.valueType, styleTypeLengthPercentage);
  EXPECT_NE(token.tokenFlags & StyleToken::valueTypeConflict, 0u);
  StyleToken colour(u"red");
  setTokenValueType(colour, styleTypeColor);
  // Setting the same value type twice is a conflict. The expected type is more lenient: repeating
  // it is fine, and only a different one raises its flag.
  setTokenValueType(colour, styleTypeColor);
  EXPECT_NE(colour.tokenFlags & StyleToken::valueTypeConflict, 0u);
  colour.setExpectedValueType(styleTypeColor);
  colour.setExpectedValueType(styleTypeColor);
  EXPECT_EQ(colour.tokenFlags & StyleToken::expectedTypeConflict, 0u);
  colour.setExpectedValueType(styleTypeLength);
  EXPECT_NE(colour.tokenFlags & StyleToken::expectedTypeConflict, 0u);

  EXPECT_EQ(utf8(valueTypeName(103)), "<length>");
  EXPECT_EQ(utf8(valueTypeName(0)), "(not set)");
  EXPECT_EQ(utf8(valueTypeName(55)), "(not available)");
}

// Copy construction takes the decoded text, the places and startChar, but resets the value type
// and flags. Assignment carries those two over, yet leaves the target's own expected type in
// place.
TEST(StyleToken, CopyStartsUnclassifiedAssignmentKeepsTheClassification) {
  StyleSource source = StyleSource::ofDocument(u"x \\41 b");
  StyleToken token(source, 2, 7);
  token.unescape();
  token.valueType = styleTypeKeyword;
  token.expectedValueType = styleTypeColor;
  token.tokenFlags = StyleToken::notFunctionCall;
  token.startIndex = 1;
  token.startChar = 2;
  const StyleToken copy(token);
  EXPECT_EQ(utf8(copy.text()), "Ab");
  EXPECT_EQ(copy.valueType, 0);
  EXPECT_EQ(copy.tokenFlags, 0u);
  EXPECT_EQ(copy.startChar, 2u);
  // The decoded b has index 1, but its raw unit is number 6 of the source, which is column 7.
  EXPECT_EQ(copy.locationAt(1, 1).column, 7);
  StyleToken assigned(u"other");
  assigned.expectedValueType = styleTypeLength;
  assigned = token;
  EXPECT_EQ(utf8(assigned.text()), "Ab");
  EXPECT_EQ(assigned.valueType, styleTypeKeyword);
  EXPECT_EQ(assigned.tokenFlags, StyleToken::notFunctionCall);
  EXPECT_EQ(assigned.expectedValueType, styleTypeLength);
}

TEST(CssNames, IdentifierTests) {
  struct Case {
    const char16_t *text;
    bool identifier;
  };
  const Case cases[] = {{u"-x", true},   {u"--x", true},   {u"_x", true},     {u"x2", true},
                        {u"\u00E9t\u00E9", true}, {u"-", true}, {u"--", true},   {u"a\\20 b", true},
                        {u"2x", false},  {u"-2x", false},  {u"", false},      {u"a\\\nb", false}};
  for (const Case &c : cases) EXPECT_EQ(isCssIdentifier(StyleToken(c.text)), c.identifier) << utf8(c.text);
  // The second argument of 1 rules out layer as a name, and 0 allows it. Reserved words are
  // compared whole and without regard to case, so defaults passes where Default does not.
  EXPECT_FALSE(isCssCustomIdent(StyleToken(u"AND"), 1));
  EXPECT_FALSE(isCssCustomIdent(StyleToken(u"Or"), 1));
  EXPECT_FALSE(isCssCustomIdent(StyleToken(u"layer"), 1));
  EXPECT_TRUE(isCssCustomIdent(StyleToken(u"layer"), 0));
  EXPECT_FALSE(isCssCustomIdentNotDefault(StyleToken(u"Default")));
  EXPECT_FALSE(isCssCustomIdentNotDefault(StyleToken(u"INHERIT")));
  EXPECT_FALSE(isCssCustomIdentNotDefault(StyleToken(u"revert-layer")));
  EXPECT_TRUE(isCssCustomIdentNotDefault(StyleToken(u"defaults")));
  EXPECT_TRUE(isCssDashedIdent(StyleToken(u"--a")));
  EXPECT_TRUE(isCssDashedIdent(StyleToken(u"--")));
  EXPECT_TRUE(isCssDashedIdent(StyleToken(u"--inherit")));
  EXPECT_FALSE(isCssDashedIdent(StyleToken(u"-a")));
  EXPECT_FALSE(isCssIdentStart(u"-1"));
  EXPECT_TRUE(isCssIdentStart(u"--"));
  // The plain test does not accept a backslash as the start of a name; the escaped variant does,
  // whatever character the escape stands for, even a digit or a space.
  EXPECT_FALSE(isCssIdentStart(u"\\31"));
  EXPECT_TRUE(isCssIdentStartEscaped(u"\\31", 0));
  EXPECT_TRUE(isCssIdentStartEscaped(u"\\20", 0));
  EXPECT_TRUE(isCssDashedFunctionName(u"--name(x)"));
  EXPECT_TRUE(isCssDashedFunctionName(u"--("));
  EXPECT_FALSE(isCssDashedFunctionName(u"--1("));
  EXPECT_FALSE(isCssDashedFunctionName(u"--name"));
}

TEST(CssNames, Cursors) {
  size_t at = 0;
  skipCssEscape(u"\\0000410", at);
  EXPECT_EQ(at, 7u); // six hex digits, then the final 0 stays
  at = 0;
  // The one space after the hex digits belongs to the escape, so the cursor stops at the x.
  skipCssEscape(u"\\41 x", at);
  EXPECT_EQ(at, 4u);
  at = 0;
  skipCssSpaceAndComments(u" /* a */\tx", at);
  EXPECT_EQ(at, 9u);
  at = 0;
  // With no closing mark the comment runs to the end of the text, which is 15 units.
  skipCssSpaceAndComments(u"/* unterminated", at);
  EXPECT_EQ(at, 15u);
  at = 0;
  // The quote at index 3 is escaped, so the string ends at the quote at 5 and the cursor stops
  // behind it.
  scanCssQuotedString(u"'a\\'b' c", at);
  EXPECT_EQ(at, 6u);
  at = 0;
  // A slash that opens no comment still moves the cursor by one, so a loop that calls this makes
  // progress.
  skipCssComment(u"/x", at);
  EXPECT_EQ(at, 1u);
  at = 0;
  EXPECT_TRUE(scanCssNameChar(u"\\41x", at));
  EXPECT_EQ(at, 3u);
  at = 0;
  // A backslash before a line break is not an escape, and on failure the cursor stays where it
  // was.
  EXPECT_FALSE(scanCssNameChar(u"\\\n", at));
  EXPECT_EQ(at, 0u);
}

} // namespace
