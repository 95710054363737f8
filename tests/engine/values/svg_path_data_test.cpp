// Path data as the d attribute holds it: what passes, where reading stops, and the error text for that place.
#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "engine/values/svg_path_data.h"

namespace {

using namespace values;

struct PathCase {
  const char16_t *text;
  bool passes;
  int64_t stop; // where the cursor stands after a failure
};

TEST(SvgPathData, ReadsCommandsNumbersFlagsAndSeparators) {
  const PathCase cases[] = {
      {u"M10,10 L20,20 Z", true, 0},
      {u"m 10 10 20 20", true, 0},  // implicit lineto
      {u"M1.5e2.5.5.5", true, 0},   // 1.5e2 .5 .5 .5
      {u"L 10 10", true, 0},        // no moveto needed first
      {u"", true, 0},
      {u" \t\f\r\n", true, 0},
      {u"M0 0H10V10h-5v-.5zM1 1", true, 0},
      {u"M0,0C1,1 2,2 3,3S4,4 5,5Q6,6 7,7T8,8", true, 0},
      {u"A10 10 0 1 1 20 20", true, 0},
      {u"A10,10,0,1,1,20,20", true, 0},
      {u"A10 10 0 11 20 20", true, 0},  // flags are single characters
      {u"M10,10,L20,20", false, 6},     // at the comma before L
      {u"M10 10 L20", false, 7},        // a lineto needs a pair
      {u"M10 10 20", false, 7},         // the third number has no partner
      {u"A-10 10 0 1 1 20 20", false, 0}, // radii take no sign
      {u"A10 10 0,1 1 20 20 0", false, 19}, // the trailing 0 is no argument: the arc ends before it
      {u"M1e 2", false, 0},             // the exponent without digits is not taken
      {u"  M1 1 .", false, 7},
      {u"M1 1,", false, 4},             // a separator without an argument is not consumed
      {u"M 1 1 L 2 2 , L 3 3", false, 12},
  };
  for (const PathCase &c : cases) {
    SvgPathDataParser parser;
    const StrStore text(c.text);
    EXPECT_EQ(parser.parse(text), c.passes) << std::u16string(c.text).size();
    if (!c.passes) {
      EXPECT_EQ(parser.cursor - parser.start, c.stop) << std::u16string(c.text).size();
    }
  }
}

TEST(SvgPathData, ContentStartFollowsTheLeadingSpace) {
  SvgPathDataParser parser;
  const StrStore text(u"  \tX");
  EXPECT_FALSE(parser.parse(text));
  EXPECT_EQ(parser.contentStart - parser.start, 3);
  EXPECT_EQ(parser.cursor, parser.contentStart); // nothing was read: left to the caller's own message
  SvgPathDataParser none;
  EXPECT_TRUE(none.parse(StrStore()));
}

TEST(SvgPathData, ErrorTextQuotesTheRestOfTheText) {
  struct Case {
    const char16_t *text;
    const char16_t *error;
  } cases[] = {
      {u"M10,10,L20,20",
       u"An SVG path data parsing error occurred in or near \",L20,20\". Is there an extra or misplaced comma?"},
      {u"M10 10 L20  \n x 30 ", u"An SVG path data parsing error occurred in or near \"L20 x 30\"."},
  };
  for (const Case &c : cases) {
    SvgPathDataParser parser;
    const StrStore text(c.text);
    ASSERT_FALSE(parser.parse(text));
    StrStore out(u"old");
    parser.reportError(out);
    EXPECT_EQ(out.view(), std::u16string_view(c.error));
  }
}

TEST(SvgPathData, LongExcerptsEndWithAnEllipsis) {
  std::u16string text = u"M0 0 X";
  for (int i = 0; i < 30; ++i) text += u"  1 2";
  SvgPathDataParser parser;
  const StrStore path(text.c_str());
  ASSERT_FALSE(parser.parse(path));
  StrStore out;
  parser.reportError(out);
  const std::u16string_view excerpt = out.view().substr(out.view().find(u'"') + 1);
  EXPECT_EQ(excerpt.size(), 80u + 2u); // 77 characters, "...", the closing quote and the full stop
  EXPECT_EQ(excerpt.substr(0, 8), u"X 1 2 1 ");
  EXPECT_EQ(excerpt.substr(77), u"...\".");
}

TEST(SvgPathData, VeryLongPathsReadInLoops) {
  // One argument sequence of a million pairs, and a million commands: no recursion per argument.
  std::u16string pairs = u"M0 0";
  std::u16string commands = u"M0 0";
  for (int i = 0; i < 1000000; ++i) {
    pairs += u" 1,2";
    commands += u"l1 2";
  }
  SvgPathDataParser parser;
  EXPECT_TRUE(parser.parse(StrStore(pairs.c_str())));
  EXPECT_TRUE(parser.parse(StrStore(commands.c_str())));
  pairs += u" 3";
  const StrStore odd(pairs.c_str());
  EXPECT_FALSE(parser.parse(odd));
  EXPECT_EQ(static_cast<size_t>(parser.cursor - parser.start), pairs.size() - 1);
}

} // namespace
