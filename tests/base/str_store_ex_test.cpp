// Located strings: the location queries in their modes, cuts and joins that keep the places right, the wrapped
// error texts, empty and unlocated texts, copies and attachments; and the run list underneath.
#include "base/exception.h"
#include "base/int_store.h"
#include "base/location.h"
#include "base/location_runs.h"
#include "base/str_store_ex.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using Triple = std::tuple<int64_t, int64_t, int64_t>; // length, line, column

Triple triple(const Location &l) { return {l.length, l.line, l.column}; }

// Appends a whole text with the place of its first character.
void appendLocated(StrStoreEx &s, std::u16string_view text, const Location &where) {
  s.appendWithLocation(text.data(), text.data() + text.size() - 1, where);
}

// A text joined from located pieces.
struct Piece {
  const char16_t *text;
  int64_t line;
  int64_t column;
  int64_t length = -1;
};

StrStoreEx located(std::initializer_list<Piece> pieces) {
  StrStoreEx s;
  for (const Piece &p : pieces) appendLocated(s, p.text, Location{p.length, p.line, p.column});
  return s;
}

Triple at(const StrStoreEx &s, int64_t index, int mode = StrStoreEx::locationOfRun) {
  Location l;
  s.getLocation(l, index, mode);
  return triple(l);
}

// Line and column only.
std::pair<int64_t, int64_t> place(const StrStoreEx &s, int64_t index) {
  Location l;
  s.getLocation(l, index, StrStoreEx::locationOfRun);
  return {l.line, l.column};
}

const char16_t *const kNoText = nullptr;

std::u16string messageOf(const std::function<void()> &action) {
  try {
    action();
  } catch (const Exception &e) {
    return e.message();
  }
  return u"(nothing raised)";
}

const Triple kUnknown{-1, -1, -1};

// --- queries -------------------------------------------------------------------------------------------------------

TEST(StrStoreEx, LocationDefaultsToUnknown) {
  Location l;
  EXPECT_EQ(triple(l), kUnknown);
  l = Location{3, 4, 5};
  l.setUnknown();
  EXPECT_EQ(l, Location());
}

TEST(StrStoreEx, ColumnsCountOnFromTheRun) {
  StrStoreEx s = located({{u"0123456789abcdef", 5, 3, 16}});
  EXPECT_EQ(place(s, 10), std::make_pair(int64_t{5}, int64_t{13}));
  EXPECT_EQ(at(s, 0), Triple(16, 5, 3)); // mode 0 keeps the run's own length
  EXPECT_EQ(at(s, 16), Triple(16, 5, 19)); // the place just after the last character
}

TEST(StrStoreEx, ModesOnAJoinedText) {
  // 0..8 "<p>hello " on line 2 from column 5; 9..15 "world  " joined on line 2 at column 20; 16..19 "next" on line 3.
  StrStoreEx s = located({{u"<p>hello ", 2, 5, 9}, {u"world  ", 2, 20, 7}, {u"next", 3, 1, 4}});
  ASSERT_EQ(s.view(), u"<p>hello world  next");
  struct Case {
    int64_t index;
    int mode;
    Triple expected;
  };
  const Case cases[] = {
      {0, 0, {9, 2, 5}},   {3, 0, {9, 2, 8}},   {9, 0, {7, 2, 20}},  {12, 0, {7, 2, 23}}, {16, 0, {4, 3, 1}},
      {20, 0, {4, 3, 5}},  {0, 2, {16, 2, 5}},  {0, 1, {14, 2, 5}},  {10, 2, {6, 2, 21}}, {10, 1, {4, 2, 21}},
      {15, 1, {1, 2, 26}}, {16, 2, {4, 3, 1}},  {19, 2, {1, 3, 4}},  {20, 2, {0, 3, 5}},  {0, 3, {16, 2, 5}},
      {16, 3, {4, 3, 1}},  {18, 3, {2, 3, 3}},  {8, 4, {7, 2, 20}},  {14, 4, {4, 3, 1}},  {20, 4, {0, 3, 5}},
  };
  for (const Case &c : cases) EXPECT_EQ(at(s, c.index, c.mode), c.expected) << c.index << " mode " << c.mode;
}

TEST(StrStoreEx, TrailingSpaceCountsOnlyInModeTwo) {
  StrStoreEx s = located({{u"abc   ", 1, 1}});
  EXPECT_EQ(at(s, 0, 1), Triple(3, 1, 1));
  EXPECT_EQ(at(s, 0, 2), Triple(6, 1, 1));
  EXPECT_EQ(at(s, 4, 1), Triple(1, 1, 5)); // never before the index
}

TEST(StrStoreEx, RepeatedQueriesAnswerTheSame) {
  std::u16string line(2000, u'x');
  StrStoreEx s = located({{line.c_str(), 1, 1}, {u"y", 2, 1}});
  const Triple first = at(s, 0, 2);
  EXPECT_EQ(first, Triple(2000, 1, 1));
  for (int64_t i : {1500, 700, 1999, 300}) EXPECT_EQ(at(s, i), Triple(-1, 1, i + 1));
  EXPECT_EQ(at(s, 0, 2), first);
  EXPECT_EQ(at(s, 1000, 2), Triple(1000, 1, 1001));
}

TEST(StrStoreEx, ModeThreeLooksForTheFirstLine) {
  // 0..1 on line 0, 2..3 on line 0 again, 4..5 on line 7 from column 3.
  StrStoreEx passes = located({{u"ab", 0, -1}, {u"cd", 0, 5}, {u"ef", 7, 3}});
  EXPECT_EQ(at(passes, 0, 3), Triple(2, 7, 3));
  // A run with a negative line ends the search: the result is mode 2 at the index.
  StrStoreEx stops = located({{u"ab", 0, -1}, {u"cd", -1, 5}, {u"ef", 7, 3}});
  EXPECT_EQ(at(stops, 0, 3), Triple(2, 0, -1));
  // A first line that the last character does not share: mode 2 at that place.
  StrStoreEx lines = located({{u"ab", 0, -1}, {u"cd", 6, 1}, {u"ef", 7, 3}});
  EXPECT_EQ(at(lines, 1, 3), Triple(2, 6, 1));
}

TEST(StrStoreEx, ManyRunsOnOneLine) {
  // 300 joined pieces of one line (columns jump), then a second line: the span of the first runs to the second.
  StrStoreEx s;
  for (int i = 0; i < 300; ++i) appendLocated(s, u"ab", Location{-1, 7, 1 + 10 * i});
  appendLocated(s, u"tail", Location{-1, 8, 1});
  EXPECT_EQ(at(s, 0, 2), Triple(600, 7, 1));
  EXPECT_EQ(at(s, 451, 2), Triple(149, 7, 1 + 10 * 225 + 1));
  EXPECT_EQ(at(s, 601, 2), Triple(3, 8, 2));
  // A change in the middle is seen by the next query.
  s.setLocationAt(301, Location{-1, 9, 4});
  EXPECT_EQ(at(s, 0, 2), Triple(301, 7, 1));
  EXPECT_EQ(at(s, 301, 2), Triple(1, 9, 4));
}

TEST(StrStoreEx, ManyLines) {
  StrStoreEx s;
  for (int line = 1; line <= 5000; ++line) appendLocated(s, u"line\n", Location{-1, line, 1});
  EXPECT_EQ(at(s, 0, 2), Triple(5, 1, 1));
  EXPECT_EQ(at(s, 5 * 1234 + 3, 2), Triple(2, 1235, 4));
  EXPECT_EQ(at(s, 5 * 1234 + 3, 1), Triple(1, 1235, 4)); // the line break is white space
  EXPECT_EQ(at(s, 25000, 0), Triple(-1, 5000, 6));
}

TEST(StrStoreEx, IndexErrorIsWrapped) {
  StrStoreEx s = located({{u"abc", 1, 1}});
  EXPECT_EQ(at(s, 3), Triple(-1, 1, 4));
  const std::u16string expected =
      u"20110411116: Exception: 9806043: StrStoreEx::getLocation(): (index<0) || (index>=size()), string is abc, "
      u"index is ";
  EXPECT_EQ(messageOf([&] { at(s, 4); }), expected + u"4");
  EXPECT_EQ(messageOf([&] { at(s, -1); }), expected + u"-1");
  // A string without location data answers unknown before looking at the index.
  StrStoreEx plain;
  plain.setString(u"abc");
  EXPECT_EQ(at(plain, 99), kUnknown);
}

TEST(StrStoreEx, PointerFormNeverRaises) {
  StrStoreEx s = located({{u"abc", 4, 2}});
  Location l;
  s.getLocation(l, s.string + 1, 0);
  EXPECT_EQ(triple(l), Triple(-1, 4, 3));
  s.getLocation(l, s.string + 3, 0); // the terminator
  EXPECT_EQ(triple(l), Triple(-1, 4, 5));
  const char16_t other[] = u"abc";
  for (const char16_t *p : {kNoText, static_cast<const char16_t *>(other), s.c_str() + 4}) {
    l = Location{1, 1, 1};
    s.getLocation(l, p, 0);
    EXPECT_EQ(triple(l), kUnknown);
  }
}

TEST(StrStoreEx, StartLocation) {
  Location l;
  // Only a start location: its length, or the text length when it has none.
  located({{u"abcd", 3, 2, 9}}).getStartLocation(l);
  EXPECT_EQ(triple(l), Triple(9, 3, 2));
  located({{u"abcd", 3, 2, 0}}).getStartLocation(l);
  EXPECT_EQ(triple(l), Triple(4, 3, 2));
  // With runs: the span in mode 1.
  located({{u"ab ", 3, 2, 9}, {u"cd", 4, 1}}).getStartLocation(l);
  EXPECT_EQ(triple(l), Triple(2, 3, 2));
  // None at all.
  StrStoreEx plain;
  plain.setString(u"ab");
  plain.getStartLocation(l);
  EXPECT_EQ(triple(l), kUnknown);
  // An empty located text.
  StrStoreEx source = located({{u"abc", 2, 2}});
  StrStoreEx empty;
  source.getStringWithLoc(empty, source.string + 1, source.string, 0);
  empty.getStartLocation(l);
  EXPECT_EQ(triple(l), Triple(-1, 2, 3));
}

// --- cuts and joins ------------------------------------------------------------------------------------------------

struct Probe {
  int64_t index;
  int64_t line;
  int64_t column;
};

struct Step {
  const char *what;
  std::function<void(StrStoreEx &)> op;
  const char16_t *text;
  std::vector<Probe> probes;
};

TEST(StrStoreEx, LocationsFollowCutsAndInserts) {
  // 0..7 line 1 from column 1; 8..12 line 4 from column 7; 13..17 line 4 from column 30; 18..21 line 9 from column 2.
  StrStoreEx s = located({{u"one two ", 1, 1}, {u"three", 4, 7}, {u" four", 4, 30}, {u"five", 9, 2}});
  const Step steps[] = {
      {"as built", [](StrStoreEx &) {}, u"one two three fourfive",
       {{0, 1, 1}, {4, 1, 5}, {8, 4, 7}, {12, 4, 11}, {13, 4, 30}, {17, 4, 34}, {18, 9, 2}, {21, 9, 5}, {22, 9, 6}}},
      {"chop 4", [](StrStoreEx &x) { EXPECT_EQ(x.chopCharacters(4, 4), 4); }, u"two three fourfive",
       {{0, 1, 5}, {4, 4, 7}, {9, 4, 30}, {14, 9, 2}, {18, 9, 6}}},
      {"cut the tail in place", [](StrStoreEx &x) { x.getStringWithLoc(x, nullptr, x.string + 12, 0); },
       u"two three fou", {{0, 1, 5}, {12, 4, 33}, {13, 4, 34}}},
      {"append located", [](StrStoreEx &x) { x.append(located({{u"!!", 20, 1}})); }, u"two three fou!!",
       {{12, 4, 33}, {13, 20, 1}, {14, 20, 2}, {15, 20, 3}}},
      {"cut the middle in place", [](StrStoreEx &x) { x.getStringWithLoc(x, x.string + 4, x.string + 8, 0); },
       u"three", {{0, 4, 7}, {4, 4, 11}, {5, 4, 12}}},
      {"insert in the middle",
       [](StrStoreEx &x) {
         StrStoreEx joined;
         joined.appendRange(x, 0, 1, 0);
         appendLocated(joined, u"XY", Location{-1, 30, 5});
         joined.appendRange(x, 2, 0, StrStoreEx::rangeToEnd);
         x = joined;
       },
       u"thXYree", {{0, 4, 7}, {1, 4, 8}, {2, 30, 5}, {3, 30, 6}, {4, 4, 9}, {6, 4, 11}, {7, 4, 12}}},
      {"chop the inserted prefix", [](StrStoreEx &x) { EXPECT_EQ(x.chopPrefixNoCase(u"THxy", -1), 4); }, u"ree",
       {{0, 4, 9}, {2, 4, 11}}},
      {"append the own text", [](StrStoreEx &x) { x.append(x); }, u"reeree",
       {{0, 4, 9}, {2, 4, 11}, {3, 4, 9}, {5, 4, 11}}},
      {"trimmed part", [](StrStoreEx &x) {
         StrStoreEx padded = located({{u"  ", 50, 1}});
         padded.append(x);
         padded.append(located({{u" \t", 51, 1}}));
         padded.getStringWithLoc(x, nullptr, nullptr, StrStoreEx::trimStart | StrStoreEx::trimEnd);
       },
       u"reeree", {{0, 4, 9}, {3, 4, 9}, {5, 4, 11}, {6, 4, 12}}},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.what);
    step.op(s);
    ASSERT_EQ(s.view(), step.text);
    for (const Probe &p : step.probes)
      EXPECT_EQ(place(s, p.index), std::make_pair(p.line, p.column)) << "index " << p.index;
  }
}

TEST(StrStoreEx, PartIntoAnotherString) {
  StrStoreEx s = located({{u"0123456789", 3, 10}});
  s.cursor = 2;
  StrStoreEx part;
  s.getStringWithLoc(part, s.string + 4, s.string + 9, 0);
  EXPECT_EQ(part.view(), u"456789");
  EXPECT_EQ(place(part, 0), std::make_pair(int64_t{3}, int64_t{14}));
  EXPECT_EQ(part.cursor, 0); // not from the first character
  // From the first character out takes the cursor when it reaches it.
  s.getStringWithLoc(part, nullptr, s.string + 1, 0);
  EXPECT_EQ(part.cursor, 2);
  s.getStringWithLoc(part, nullptr, s.string, 0);
  EXPECT_EQ(part.cursor, 0);
  // An end at the terminator is the last character.
  s.getStringWithLoc(part, s.string + 8, s.string + 10, 0);
  EXPECT_EQ(part.view(), u"89");
  // No characters: the place at start, or at the end when start is the terminator.
  s.getStringWithLoc(part, s.string + 5, s.string + 4, 0);
  EXPECT_TRUE(part.isEmpty());
  EXPECT_EQ(place(part, 0), std::make_pair(int64_t{3}, int64_t{15}));
  s.getStringWithLoc(part, s.string + 10, s.string + 10, 0);
  EXPECT_TRUE(part.isEmpty());
  EXPECT_EQ(place(part, 0), std::make_pair(int64_t{3}, int64_t{19}));
}

TEST(StrStoreEx, TrimFlagsChooseTheWhiteSpace) {
  // U+00A0 is white space for the system class, not for HTML.
  StrStoreEx s = located({{u"\u00a0 ab \u00a0", 1, 1}});
  StrStoreEx part;
  s.getStringWithLoc(part, nullptr, nullptr, StrStoreEx::trimStart | StrStoreEx::trimEnd);
  EXPECT_EQ(part.view(), u"ab");
  EXPECT_EQ(place(part, 0), std::make_pair(int64_t{1}, int64_t{3}));
  s.getStringWithLoc(part, nullptr, nullptr, StrStoreEx::trimStart | StrStoreEx::trimEnd | StrStoreEx::htmlSpace);
  EXPECT_EQ(part.view(), u"\u00a0 ab \u00a0");
  // All white space: the ends stop at each other.
  StrStoreEx blank = located({{u"   ", 1, 1}});
  blank.getStringWithLoc(part, nullptr, nullptr, StrStoreEx::trimStart | StrStoreEx::trimEnd);
  EXPECT_EQ(part.view(), u" ");
}

TEST(StrStoreEx, PartErrorsAreWrapped) {
  StrStoreEx s = located({{u"abcd", 1, 1}});
  StrStoreEx part;
  auto before = [&](int64_t units) {
    return reinterpret_cast<const char16_t *>(reinterpret_cast<uintptr_t>(s.string) - 2 * units);
  };
  const char16_t *beyond = s.string + 5;
  const std::u16string beyondAddress = u16::fromUtf8(std::to_string(reinterpret_cast<uintptr_t>(beyond)));
  EXPECT_EQ(messageOf([&] { s.getStringWithLoc(part, s.string + 3, s.string + 1, 0); }),
            u"20110411119: Exception: 9806047: StrStoreEx::getStringWithLoc(): end<(start-1)");
  EXPECT_EQ(messageOf([&] { s.getStringWithLoc(part, before(1), s.string + 1, 0); }),
            u"20110411119: Exception: 2006112700: StrStoreEx::getStringWithLoc(): start not in string, start is , "
            u"string is abcd, stringlength is 4");
  EXPECT_EQ(messageOf([&] { s.getStringWithLoc(part, s.string + 2, beyond, 0); }),
            u"20110411119: Exception: 2006112701: StrStoreEx::getStringWithLoc(): end (ptr:" + beyondAddress +
                u" w/index 5) not in string, start is cd, string is \"abcd\", stringlength is 4");
  // The same checks guard the cut in place.
  EXPECT_EQ(messageOf([&] { s.getStringWithLoc(s, nullptr, beyond, 0); }).substr(0, 36),
            u"20110411119: Exception: 2006112701: ");
  EXPECT_EQ(s.view(), u"abcd");
}

TEST(StrStoreEx, RemoveQuotesKeepsLocations) {
  StrStoreEx s = located({{u"\"ab", 2, 7}, {u"c'\"", 2, 20}});
  EXPECT_TRUE(s.removeQuotes());
  EXPECT_EQ(s.view(), u"abc'");
  EXPECT_EQ(place(s, 0), std::make_pair(int64_t{2}, int64_t{8}));
  EXPECT_EQ(place(s, 2), std::make_pair(int64_t{2}, int64_t{20}));
  EXPECT_FALSE(s.removeQuotes()); // no longer quoted
  StrStoreEx pair = located({{u"''", 5, 5}});
  EXPECT_TRUE(pair.removeQuotes());
  EXPECT_TRUE(pair.isEmpty());
  EXPECT_EQ(place(pair, 0), std::make_pair(int64_t{5}, int64_t{6}));
  StrStoreEx single = located({{u"\"", 5, 5}});
  EXPECT_FALSE(single.removeQuotes());
}

TEST(StrStoreEx, ChopCharacters) {
  StrStoreEx s = located({{u"abcdef", 4, 4}});
  EXPECT_EQ(s.chopCharacters(3, 4), 3);
  EXPECT_EQ(s.view(), u"def");
  EXPECT_EQ(place(s, 0), std::make_pair(int64_t{4}, int64_t{7}));
  EXPECT_EQ(s.chopCharacters(0, 4), 0);
  EXPECT_EQ(s.chopCharacters(-2, 4), 0);
  EXPECT_EQ(messageOf([&] { s.chopCharacters(1, 1); }), u"StrStoreEx::chopCharacters(): flags not supported");
  EXPECT_EQ(messageOf([&] { s.chopCharacters(1, 5); }), u"StrStoreEx::chopCharacters(): flags not supported");
  s.setAttachedString(0, u"kept?");
  s.tag = 7;
  EXPECT_EQ(s.chopCharacters(10, 4), 3);
  EXPECT_TRUE(s.isEmpty());
  EXPECT_EQ(s.getAttachedString(0), nullptr);
  EXPECT_EQ(s.tag, 0);
  EXPECT_EQ(at(s, 0), kUnknown);
  // A prefix that does not match, and one longer than the text.
  StrStoreEx t = located({{u"url(x)", 1, 1}});
  EXPECT_EQ(t.chopPrefixNoCase(u"uri", -1), 0);
  EXPECT_EQ(t.chopPrefixNoCase(nullptr, -1), 0);
  EXPECT_EQ(t.chopPrefixNoCase(u"URL(", 3), 3);
  EXPECT_EQ(t.view(), u"(x)");
  EXPECT_EQ(place(t, 0), std::make_pair(int64_t{1}, int64_t{4}));
  EXPECT_EQ(t.chopPrefixNoCase(u"(x)yz", -1), 0);
}

// --- empty and unlocated texts -------------------------------------------------------------------------------------

TEST(StrStoreEx, EmptyTexts) {
  StrStoreEx empty;
  EXPECT_FALSE(empty.hasLocationData());
  EXPECT_EQ(at(empty, 0), kUnknown);
  StrStoreEx out = located({{u"xy", 1, 1}});
  out.setAttachedString(0, u"gone");
  empty.getStringWithLoc(out, nullptr, nullptr, 0);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_FALSE(out.hasLocationData());
  EXPECT_EQ(out.getAttachedString(0), nullptr);
  // Appending an empty string changes nothing, not even on a located one.
  StrStoreEx s = located({{u"ab", 3, 3}});
  s.append(empty);
  EXPECT_EQ(place(s, 1), std::make_pair(int64_t{3}, int64_t{4}));
  // A located empty text answers index 0 with its place; taken at the terminator, the place is the last
  // character's.
  StrStoreEx place0;
  s.getStringWithLoc(place0, s.string + 2, s.string + 1, 0);
  EXPECT_EQ(at(place0, 0, 0), Triple(-1, 3, 4));
  EXPECT_EQ(at(place0, 0, 2), Triple(-1, 3, 4));
  EXPECT_NE(messageOf([&] { at(place0, 1); }), u"(nothing raised)");
  // Nothing appended for empty or reversed ranges.
  StrStoreEx w;
  const char16_t ab[] = u"ab";
  w.appendWithLocation(u"", u"", Location{1, 1, 1});
  w.appendWithLocation(ab + 1, ab, Location{1, 1, 1});
  w.appendWithLocation(nullptr, nullptr, std::make_unique<Location>(Location{1, 1, 1}));
  EXPECT_TRUE(w.isEmpty());
  EXPECT_FALSE(w.hasLocationData());
  w.appendRange(s, 1, 0, 0);
  EXPECT_TRUE(w.isEmpty());
  w.appendRange(empty, 0, 5, 0);
  EXPECT_TRUE(w.isEmpty());
}

TEST(StrStoreEx, TextsWithoutLocations) {
  StrStoreEx plain;
  plain.setString(u"abcd");
  for (int64_t i = 0; i <= 4; ++i)
    for (int mode = 0; mode <= 4; ++mode) EXPECT_EQ(at(plain, i, mode), kUnknown);
  // Parts of it need locations...
  StrStoreEx part;
  EXPECT_EQ(messageOf([&] { plain.getStringWithLoc(part, plain.string + 2, nullptr, 0); }),
            u"20110411119: Exception: 9806048: StrStoreEx::getStringWithLoc(): no loc data, start is cd, string is "
            u"abcd, stringlength is 4");
  EXPECT_EQ(messageOf([&] { plain.chopCharacters(1, 4); }).substr(0, 33), u"20110411119: Exception: 9806048: ");
  // ...except the cut of the tail in place.
  plain.getStringWithLoc(plain, nullptr, plain.string + 2, 0);
  EXPECT_EQ(plain.view(), u"abc");
  StrStoreEx quoted;
  quoted.setString(u"'q'");
  EXPECT_TRUE(quoted.removeQuotes());
  EXPECT_EQ(quoted.view(), u"q");
  // Appending unlocated text to a located string leaves it without any.
  StrStoreEx s = located({{u"ab", 2, 2}, {u"cd", 3, 3}});
  s.append(plain);
  EXPECT_EQ(s.view(), u"abcdabc");
  EXPECT_FALSE(s.hasLocationData());
  for (int64_t i = 0; i <= 7; ++i) EXPECT_EQ(at(s, i, 2), kUnknown);
  // Appending located text to an unlocated one locates only the new part.
  StrStoreEx tail = located({{u"xy", 8, 1}});
  plain.append(tail);
  EXPECT_EQ(at(plain, 0), kUnknown);
  EXPECT_EQ(place(plain, 4), std::make_pair(int64_t{8}, int64_t{2}));
}

TEST(StrStoreEx, PlainAppendsDropLocations) {
  const std::function<void(StrStoreEx &)> ops[] = {
      [](StrStoreEx &x) { x.appendCharacter(u'!'); },
      [](StrStoreEx &x) { x.appendInt(-12); },
      [](StrStoreEx &x) { x.appendUInt64(18446744073709551615ull); },
  };
  const char16_t *texts[] = {u"ab!", u"ab-12", u"ab18446744073709551615"};
  for (size_t i = 0; i < 3; ++i) {
    StrStoreEx s = located({{u"a", 1, 1}, {u"b", 2, 1}});
    ops[i](s);
    EXPECT_EQ(s.view(), texts[i]);
    EXPECT_FALSE(s.hasLocationData());
  }
  IntStore values;
  for (int v : {3, -5, 0}) values.append(v);
  StrStoreEx s = located({{u"old", 1, 1}});
  s.setToValueList(values);
  EXPECT_EQ(s.view(), u"3, -5, 0");
  EXPECT_FALSE(s.hasLocationData());
  s.tag = 4;
  s.setIndexPath(values);
  EXPECT_EQ(s.view(), u"1,3,3,-5,0,");
  EXPECT_EQ(s.tag, 0);
  s.setIndexPath(IntStore());
  EXPECT_EQ(s.view(), u"1,0,");
}

// --- copies, clearing, attachments ---------------------------------------------------------------------------------

TEST(StrStoreEx, CopiesAreDeep) {
  StrStoreEx s = located({{u"ab", 2, 2}, {u"cd", 3, 3}});
  s.tag = 9;
  s.cursor = 1;
  s.stateFlags |= StrStoreEx::cursorMark;
  s.setAttachedString(3, u"three");
  s.setChild(1, located({{u"kid", 6, 6}}));
  StrStoreEx copy(s);
  s.setAttachedString(3, u"changed");
  EXPECT_EQ(copy.view(), u"abcd");
  EXPECT_EQ(copy.tag, 9);
  EXPECT_EQ(copy.cursor, 1);
  EXPECT_EQ(copy.stateFlags, StrStoreEx::hasStartLocation);
  EXPECT_EQ(place(copy, 3), std::make_pair(int64_t{3}, int64_t{4}));
  EXPECT_EQ(std::u16string(copy.getAttachedString(3)), u"three");
  ASSERT_NE(copy.getChild(1), nullptr);
  EXPECT_NE(copy.getChild(1), s.getChild(1));
  EXPECT_EQ(place(*copy.getChild(1), 2), std::make_pair(int64_t{6}, int64_t{8}));
  // The exact flag sizes the block to the text.
  StrStoreEx exact(s, StrStore::exact);
  EXPECT_EQ(exact.capacity, 5u);
  // Assignment from a string without runs or attachments leaves none.
  StrStoreEx bare = located({{u"z", 1, 1}});
  copy = bare;
  EXPECT_EQ(copy.view(), u"z");
  EXPECT_EQ(copy.runs, nullptr);
  EXPECT_EQ(copy.attachments, nullptr);
  StrStoreEx &same = copy;
  copy = same;
  EXPECT_EQ(copy.view(), u"z");
  // Moving takes the runs and attachments.
  StrStoreEx moved;
  moved = std::move(s);
  EXPECT_EQ(s.runs, nullptr);
  EXPECT_EQ(s.attachments, nullptr);
  EXPECT_EQ(s.string, nullptr);
  EXPECT_EQ(place(moved, 2), std::make_pair(int64_t{3}, int64_t{3}));
  EXPECT_EQ(std::u16string(moved.getAttachedString(3)), u"changed");
  EXPECT_EQ(moved.tag, 9);
}

TEST(StrStoreEx, ClearAndAttachments) {
  StrStoreEx s = located({{u"ab", 2, 2}, {u"cd", 3, 3}});
  s.tag = 3;
  s.cursor = 2;
  s.setAttachedString(0, StrStore(u"zero"));
  s.setAttachedString(2, u"two");
  s.setAttachedString(2, nullptr);
  EXPECT_EQ(std::u16string(s.getAttachedString(0)), u"zero");
  EXPECT_EQ(std::u16string(s.getAttachedString(2)), u"");
  EXPECT_EQ(s.getAttachedString(1), nullptr);
  EXPECT_EQ(s.getAttachedString(100), nullptr);
  EXPECT_EQ(std::u16string(s.getAttachedStringNonNull(1)), u"");
  EXPECT_EQ(s.getChild(0), nullptr);
  s.shrinkToFit();
  EXPECT_EQ(std::u16string(s.getAttachedString(0)), u"zero");
  EXPECT_EQ(place(s, 3), std::make_pair(int64_t{3}, int64_t{4}));
  s.clear();
  EXPECT_TRUE(s.isEmpty());
  EXPECT_FALSE(s.hasLocationData());
  EXPECT_EQ(s.tag, 0);
  EXPECT_EQ(s.cursor, 0);
  EXPECT_EQ(std::u16string(s.getAttachedString(0)), u"zero");
  s.clearAndReserve(100, true);
  EXPECT_GE(s.capacity, 100u);
  EXPECT_EQ(s.getAttachedString(0), nullptr);
}

// --- the run list --------------------------------------------------------------------------------------------------

TEST(StrStoreExRuns, SortedSetAndRemove) {
  LocationRuns runs;
  runs.set(0, Location{1, 1, 1}); // position 0 belongs to the string's start
  EXPECT_TRUE(runs.empty());
  for (uint64_t p : {10, 30, 20, 5}) runs.set(p, Location{-1, static_cast<int64_t>(p), 1});
  runs.set(20, Location{-1, 99, 1});
  ASSERT_EQ(runs.count(), 4u);
  EXPECT_EQ(runs[0].position, 5u);
  EXPECT_EQ(runs[2].location.line, 99);
  EXPECT_EQ(runs.extent(), 31u);
  EXPECT_EQ(runs.lastAtOrBefore(4), LocationRuns::npos);
  EXPECT_EQ(runs.lastAtOrBefore(19), 1u);
  EXPECT_EQ(runs.lastAtOrBefore(1000), 3u);
  EXPECT_EQ(runs.firstAtOrAfter(11), 2u);
  EXPECT_EQ(runs.find(10)->line, 10);
  EXPECT_EQ(runs.find(11), nullptr);
  runs.removeRange(6, 21);
  ASSERT_EQ(runs.count(), 2u);
  EXPECT_EQ(runs[1].position, 30u);
  runs.removeFrom(30);
  EXPECT_EQ(runs.count(), 1u);
  EXPECT_EQ(runs.extent(), 31u); // the extent stays
  LocationRuns copy;
  copy.assignFrom(runs, 3);
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(copy.extent(), 3u);
}

TEST(StrStoreExRuns, FirstWithOtherLine) {
  LocationRuns runs;
  for (uint64_t p = 1; p <= 100; ++p) runs.set(p, Location{-1, p <= 80 ? 1 : 2, 1});
  EXPECT_EQ(runs.firstWithOtherLine(0, 1), 80u);
  EXPECT_EQ(runs.firstWithOtherLine(50, 1), 80u);
  EXPECT_EQ(runs.firstWithOtherLine(0, 3), 0u);
  EXPECT_EQ(runs.firstWithOtherLine(80, 2), 100u);
  runs.set(41, Location{-1, 5, 1}); // the table is rebuilt after a change
  EXPECT_EQ(runs.firstWithOtherLine(0, 1), 40u);
  EXPECT_EQ(runs.firstWithOtherLine(41, 1), 80u);
}

} // namespace
