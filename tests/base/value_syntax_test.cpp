// Number and value-syntax scanners, integer readers and writers, and the charset table.
#include "base/charsets.h"
#include "base/exception.h"
#include "base/int_store.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/value_syntax.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// The copy owns its units, so it stays valid after the store changes or goes away, and EXPECT_EQ
// compares it by content.
std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

// Reads exactly count elements from data on, so a count of 0 gives an empty vector.
std::vector<int32_t> values(const IntStore &list) { return std::vector<int32_t>(list.data, list.data + list.count); }

// ---------------------------------------------------------------------------------------------------------------
// Integer readers

TEST(ValueSyntax, ParseInt64ReportsSignUnitAndLongRuns) {
  struct Case {
    const char16_t *text;
    bool ok;
    int64_t value;
    // As the rows show, 1 stands for a '+', 4 for a '-', 2 for anything behind the digits, even a
    // blank, and kLongDigitRun for a run such as the six digits of 123456, but not the five of
    // 12345.
    int32_t flags;
  };
  // Twenty nines do not fit int64_t: the value is clamped to the maximum and the call still
  // succeeds. A sign without a digit behind it fails but stays reported, so "-" gives 4 and "+-1"
  // gives 1.
  const Case cases[] = {
      {u" -123456x", true, -123456, 4 | 2 | kLongDigitRun},
      {u"+5", true, 5, 1},
      {u"42", true, 42, 0},
      {u"\t\n\f\r7 ", true, 7, 2},
      {u"12345", true, 12345, 0},
      {u"99999999999999999999", true, std::numeric_limits<int64_t>::max(), kLongDigitRun},
      {u"-", false, 0, 4},
      {u"+-1", false, 0, 1},
      {u"abc", false, 0, 0},
      {u"", false, 0, 0},
      {nullptr, false, 0, 0},
  };
  for (const Case &c : cases) {
    // The length is taken only for a non-null text, because char_traits::length would read through
    // the null pointer of the last row.
    SCOPED_TRACE(c.text ? std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)) : "null");
    int64_t value = 0;
    // No row expects -1, so this start value shows that flags are written on failure and for null
    // text too.
    int32_t flags = -1;
    EXPECT_EQ(parseInt64(&value, c.text, &flags), c.ok);
    EXPECT_EQ(flags, c.flags);
    // What a failed call leaves in value is not part of the tested contract.
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
  }
  EXPECT_TRUE(parseInt64(nullptr, u"1", nullptr)); // both outs are optional
}

// Null for both flags and end selects the strict form: leading blanks pass, but a sign or text
// behind the digits fails. Option 1 also lets trailing blanks pass, so "12 \t" is accepted while
// "12 x" still fails on the 'x'.
TEST(ValueSyntax, ParseNumberWithoutOutsAcceptsOnlyPlainIntegers) {
  struct Case {
    const char16_t *text;
    int options;
    bool ok;
  };
  const Case cases[] = {
      {u"123", 0, true},   {u"  123", 0, true}, {u"123x", 0, false}, {u"+1", 0, false}, {u"-1", 0, false},
      {u"12 ", 0, false},  {u"12 \t", 1, true}, {u"12 x", 1, false}, {u"", 0, false},  {nullptr, 0, false},
  };
  for (const Case &c : cases) {
    int64_t value = -1;
    EXPECT_EQ(parseNumber(&value, c.text, nullptr, nullptr, c.options), c.ok) << testing::PrintToString(c.options);
  }
}

TEST(ValueSyntax, ParseNumberWithOutsReportsWhatFollows) {
  struct Case {
    const char16_t *text;
    int options;
    bool ok;
    int64_t value;
    int32_t flags;
    // Counted in units from the start of the text, leading blanks included: in " 5\t" the digit
    // sits at 1, so the end is 2.
    int64_t endOffset; // -1: null
  };
  // In "+12 px" the digits stop at offset 3; the '+' sets 1 and the blank behind sets 2. Option 1
  // keeps bit 2 clear for the tab of " 5\t", yet the end still points at the tab and not past it.
  // A '-' is refused with no flag, whereas a lone '+' fails with its bit already set.
  const Case cases[] = {
      {u"+12 px", 0, true, 12, 1 | 2, 3},
      {u" 5\t", 1, true, 5, 0, 2},
      {u" 5\t", 0, true, 5, 2, 2},
      {u"1234567", 0, true, 1234567, kLongDigitRun, 7},
      {u"-1", 0, false, 0, 0, -1},
      {u"+", 0, false, 0, 1, -1},
  };
  for (const Case &c : cases) {
    int64_t value = -1;
    int32_t flags = -1;
    // Starts at an unrelated non-null address, so a failing row passes only if the function itself
    // stores null.
    const char16_t *end = u"unset";
    EXPECT_EQ(parseNumber(&value, c.text, &flags, &end, c.options), c.ok);
    EXPECT_EQ(flags, c.flags);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
    if (c.endOffset < 0)
      EXPECT_EQ(end, nullptr);
    else
      EXPECT_EQ(end, c.text + c.endOffset);
  }
  // With only the end out a '+' is not taken, but text behind the digits is.
  const char16_t *text = u"7px";
  const char16_t *end = nullptr;
  // The value out is null as well, so this form serves to check for digits and find where they
  // stop.
  EXPECT_TRUE(parseNumber(nullptr, text, nullptr, &end, 0));
  EXPECT_EQ(end, text + 1);
  EXPECT_FALSE(parseNumber(nullptr, u"+7", nullptr, &end, 0));
}

// parseLeadingInt returns the number itself, so 0 can mean "zero" or "nothing read"; an end equal
// to the start tells the two apart. parseSignedIntWithSuffix instead returns success and hands out
// the suffix position.
TEST(ValueSyntax, ParseLeadingIntAndSignedIntWithSuffix) {
  const char16_t *text = u"  -42abc";
  const char16_t *end = nullptr;
  EXPECT_EQ(parseLeadingInt(text, &end), -42);
  // Two blanks, the sign and two digits make 5 units.
  EXPECT_EQ(end, text + 5);
  text = u"x";
  EXPECT_EQ(parseLeadingInt(text, &end), 0);
  EXPECT_EQ(end, text);
  EXPECT_EQ(parseLeadingInt(u"99999999999999999999", nullptr), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(parseLeadingInt(nullptr, &end), 0);

  struct Case {
    const char16_t *text;
    int options;
    bool ok;
    int64_t value;
    int64_t endOffset;
  };
  // With options 0 a suffix is required, so "12" fails; option 1 accepts it, and the suffix then
  // points at the terminator, offset 2. Unlike parseLeadingInt, this reader refuses leading
  // blanks, as " 5px" shows.
  const Case cases[] = {
      {u"-12px", 0, true, -12, 3}, {u"+3em", 0, true, 3, 2},  {u"12", 0, false, 0, -1}, {u"12", 1, true, 12, 2},
      {u"px", 0, false, 0, -1},    {u" 5px", 0, false, 0, -1}, {nullptr, 1, false, 0, -1},
  };
  for (const Case &c : cases) {
    int64_t value = 0;
    const char16_t *suffix = u"unset";
    EXPECT_EQ(parseSignedIntWithSuffix(&value, c.text, &suffix, c.options), c.ok);
    if (!c.ok) {
      EXPECT_EQ(suffix, nullptr);
      // Failed rows carry offset -1, which must not be added to the text pointer, least of all to
      // the null one.
      continue;
    }
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(suffix, c.text + c.endOffset);
  }
}

TEST(ValueSyntax, ParseIntListReadsTheSerialisedForm) {
  struct Case {
    const char16_t *text;
    int64_t result;
    std::vector<int32_t> read;
  };
  // The form is the number 1, a count, then that many values, each closed by a comma:
  // "1,3,10,-20,30," holds three. The result is the count, or -1 on failure, and values read
  // before the failure stay in the list: "1,3,10,20," lacks its third value and leaves 10 and 20.
  // In "1,1,5" the missing comma keeps 5 out of the list, while in "1,1,5,x" the 5 is stored
  // before the 'x' fails the call.
  const Case cases[] = {
      {u"1,3,10,-20,30,", 3, {10, -20, 30}},
      {u"1, 2, 5,\t6,", 2, {5, 6}},
      {u"1,0,", 0, {}},
      {u"", -1, {}},
      {u"2,1,5,", -1, {}},
      {u"1,-1,", -1, {}},
      {u"1,3,10,20,", -1, {10, 20}},
      {u"1,1,5,x", -1, {5}},
      {u"1,1,5", -1, {}},
      {u"1,1,,", -1, {}},
  };
  for (const Case &c : cases) {
    IntStore list(2, 99); // emptied first
    EXPECT_EQ(StrStore(c.text).parseIntList(list), c.result);
    EXPECT_EQ(values(list), c.read);
  }

  // The list that appendIntList writes behind "1," and its count reads back.
  IntStore list;
  // The smallest int32_t is written as a subtraction because the literal 2147483648 does not fit
  // an int. Together with the largest value and 0, the round trip covers both ends of the range.
  for (int32_t v : {7, -2147483647 - 1, 0, 2147483647}) list.append(v);
  StrStore written(u"1,");
  // The order is fixed by the reader: marker, count, comma, then the values. Since parseIntList
  // insists on a comma behind the last value, appendIntList has to write one there too.
  written.appendInt64(list.count).appendChar(u',').appendIntList(list);
  IntStore back;
  EXPECT_EQ(written.parseIntList(back), 4);
  EXPECT_TRUE(back.equals(list));
}

TEST(ValueSyntax, ParseIntListLooseStopsAtTheFirstOtherUnit) {
  struct Case {
    const char16_t *text;
    std::vector<int32_t> read;
  };
  // Any mix of commas and white space separates values. A '-' counts only with a digit behind it,
  // so "-x" reads nothing; "5+6" stops at the '+', and the 5 in "x5" is not reached because the
  // 'x' ends the scan.
  const Case cases[] = {
      {u"1, 2  3,-4,x5", {1, 2, 3, -4}}, {u"", {}}, {u"-x", {}}, {u"5+6", {5}}, {u" ,\n9", {9}},
  };
  for (const Case &c : cases) {
    IntStore list(1, 42);
    // The result is the number of values read, so there is no failure code as in parseIntList:
    // text that starts with a foreign unit simply gives 0 and an empty list.
    EXPECT_EQ(StrStore(c.text).parseIntListLoose(list), static_cast<int64_t>(c.read.size()));
    EXPECT_EQ(values(list), c.read);
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Value-syntax tests

struct FlagCase {
  const char16_t *text;
  // Each tested function gives these bits its own meaning; a 1 in one table says nothing about a 1
  // in another.
  int options;
  bool result;
  int32_t flags;
};

TEST(ValueSyntax, IsZeroNumber) {
  // Bit 1 allows more than one zero, 2 a sign, 4 blanks around, 8 a fraction, 32 an exponent and
  // 64 a unit; 16 alone accepts the row that mixes blanks, sign, zeros, fraction and exponent.
  // Zeros count across the point, so "0.0" needs 8 | 1 while ".0" needs only 8. An 'e' without
  // digits is no exponent: "0e" fails with 32, but "0em" passes with 32 | 64 as a unit.
  const FlagCase cases[] = {
      {u"0", 0, true, 0},
      {u"00", 0, false, kLongDigitRun},
      {u"00", 1, true, kLongDigitRun},
      {u"0.0", 8, false, 0},
      {u"0.0", 8 | 1, true, 0},
      {u".0", 8, true, 0},
      {u"0.", 8, false, 0},
      {u"0.5", 8 | 1, false, 0},
      {u"1", 0, false, 0},
      {u"-0", 0, false, 0},
      {u"-0", 2, true, 0},
      {u"+0", 2, true, 0},
      {u" 0 ", 0, false, 0},
      {u" 0 ", 4, true, 0},
      {u"0e5", 32, true, 0},
      {u"0E-5", 32, true, 0},
      {u"0e", 32, false, 0},
      {u"0px", 64, true, 0},
      {u"0em", 32 | 64, true, 0},
      {u"0px", 0, false, 0},
      {u" -00.000e-3 ", 16, true, kLongDigitRun},
      {u"", 1, false, 0},
      {nullptr, 1, false, 0},
  };
  for (const FlagCase &c : cases) {
    int32_t flags = -1;
    EXPECT_EQ(isZeroNumber(c.text, c.options, &flags), c.result) << c.options;
    EXPECT_EQ(flags, c.flags);
  }
}

TEST(ValueSyntax, ParseSignedNumberText) {
  // The sign is mandatory and zero is refused, so "3" and "+0" both fail. Option 1 caps the value:
  // "+6" passes and "+7" does not. Flag 1 marks leading zeros, which also count towards the long
  // run: "+000001" has six digits and reports both bits.
  const FlagCase cases[] = {
      {u"+3", 0, true, 0},   {u"-3", 0, true, 0},       {u"3", 0, false, 0},       {u"+0", 0, false, 0},
      {u"+007", 0, true, 1}, {u"+7", 1, false, 0},      {u"+6", 1, true, 0},       {u"-1", 1, true, 0},
      {u"+3x", 0, false, 0}, {u"+", 0, false, 0},       {u"+000001", 0, true, 1 | kLongDigitRun},
      {nullptr, 0, false, 0},
  };
  for (const FlagCase &c : cases) {
    int32_t flags = -1;
    EXPECT_EQ(parseSignedNumberText(c.text, c.options, &flags), c.result);
    EXPECT_EQ(flags, c.flags);
  }
}

TEST(ValueSyntax, ParseNumberText) {
  // Zero fails with or without option 1. Under option 1 the value 7 passes and reports bit 2,
  // while 8 fails. Option 2 turns leading zeros into a failure but still reports them, so "007"
  // with 1 | 2 gives false and flag 1.
  const FlagCase cases[] = {
      {u"7", 1, true, 2},        {u"8", 1, false, 0},          {u"007", 1, true, 1 | 2},
      {u"007", 1 | 2, false, 1}, {u"0", 1, false, 0},          {u"0", 0, false, 0},
      {u"12", 0, true, 0},       {u"123456", 0, true, kLongDigitRun},
      {u"000000", 0, false, 1},  {u"5px", 0, false, 0},        {u"5xx", 4, false, 0},
      {u"", 0, false, 0},        {u"-5", 0, false, 0},
  };
  for (const FlagCase &c : cases) {
    int32_t flags = -1;
    EXPECT_EQ(parseNumberText(c.text, c.options, &flags), c.result);
    EXPECT_EQ(flags, c.flags);
  }

  // A length unit behind the number answers false, with flag 4 and the unit.
  for (const char16_t *unit : {u"em", u"ex", u"px", u"in", u"cm", u"mm", u"pt", u"PC"}) {
    StrStore number(u"12");
    number.append(unit);
    // Declared inside the loop so that a unit found in an earlier pass cannot satisfy this one.
    // The "PC" pass shows that the match ignores case and hands the unit back as it was spelled.
    StrStore found;
    int32_t flags = 0;
    EXPECT_FALSE(parseNumberText(number.c_str(), 4, &flags, &found));
    EXPECT_EQ(flags, 4);
    EXPECT_EQ(text(found), unit);
  }
}

TEST(ValueSyntax, CheckPercentage) {
  // Option 4 allows a minus and 2 demands one, so "5%" fails with 2. Flag 1 marks a fraction even
  // when the call fails: "50.5%" needs option 1, but "0.0%" passes without it. Flag 2 goes with
  // the large value of "1000%", not with the digit count, as "0001%" leaves it clear.
  const FlagCase cases[] = {
      {u"50%", 0, true, 0},   {u"50.5%", 0, false, 1}, {u"50.5%", 1, true, 1}, {u"1000%", 0, true, 2},
      {u"0001%", 0, true, 0}, {u"-5%", 0, false, 0},   {u"-5%", 4, true, 0},   {u"-5%", 2, true, 0},
      {u"5%", 2, false, 0},   {u"0.0%", 0, true, 1},   {u".5%", 1, true, 1},   {u"5.%", 1, false, 0},
      {u"5", 0, false, 0},    {u"%", 0, false, 0},     {u"5%x", 0, false, 0},  {nullptr, 0, false, 0},
  };
  for (const FlagCase &c : cases) {
    int32_t flags = -1;
    EXPECT_EQ(checkPercentage(c.text, c.options, &flags), c.result);
    EXPECT_EQ(flags, c.flags);
  }
}

// isMultiLength takes no options, so that column of the shared FlagCase is 0 and unused here.
TEST(ValueSyntax, IsMultiLength) {
  // A bare "*" passes, but a written number must not be zero: "0*" fails, while "03*" passes with
  // flag 1 for its leading zero. The star must be the last unit and the only one.
  const FlagCase cases[] = {
      {u"*", 0, true, 0},   {u"3*", 0, true, 0},  {u"03*", 0, true, 1},     {u"0*", 0, false, 0},
      {u"123456*", 0, true, kLongDigitRun},       {u"a*", 0, false, 0},     {u"3", 0, false, 0},
      {u"", 0, false, 0},   {u"3**", 0, false, 0},
  };
  for (const FlagCase &c : cases) {
    int32_t flags = -1;
    EXPECT_EQ(isMultiLength(c.text, &flags), c.result);
    EXPECT_EQ(flags, c.flags);
  }
}

TEST(ValueSyntax, ShortValueTests) {
  struct Case {
    bool (*test)(const char16_t *, int);
    const char16_t *text;
    int options;
    bool result;
  };
  const Case cases[] = {
      {isNameTokenText, u"a-b.c:d_e9", 0, true},  {isNameTokenText, u"a b", 0, false},
      {isNameTokenText, u"x", 1, true},           {isNameTokenText, u"xy", 1, false},
      {isNameTokenText, u"", 0, false},           {isNameTokenText, u"\u00E9t\u00E9", 0, true},
      {isUnquotedValueText, u"abc/1", 0, true},   {isUnquotedValueText, u"a b", 0, false},
      {isUnquotedValueText, u"a=b", 0, false},    {isUnquotedValueText, u"a`", 0, false},
      {isUnquotedValueText, u"'", 0, false},      {isUnquotedValueText, u"a\"", 0, false},
      {isUnquotedValueText, u"x", 1, true},       {isUnquotedValueText, u"", 0, false},
      {isUnicodeRangeHex, u"0", 0, true},         {isUnicodeRangeHex, u"10FFFF", 0, true},
      {isUnicodeRangeHex, u"110000", 0, false},   {isUnicodeRangeHex, u"1234567", 0, false},
      {isUnicodeRangeHex, u"1?", 1, true},        {isUnicodeRangeHex, u"1?", 0, false},
      {isUnicodeRangeHex, u"?????", 1, true},     {isUnicodeRangeHex, u"??????", 1, false},
      {isUnicodeRangeHex, u"2?????", 1, false},   {isUnicodeRangeHex, u"1?????", 1, true},
      {isUnicodeRangeHex, u"12345?", 1, true},    {isUnicodeRangeHex, u"?1", 1, false},
      {isUnicodeRangeHex, u"", 1, false},         {isUnicodeRangeHex, u"g", 0, false},
      {checkTextKind, u"abc-1", 1, false},        {checkTextKind, u"1abc", 1, true},
      {checkTextKind, u"ab c", 1, true},          {checkTextKind, u"", 1, true},
      {checkTextKind, u"ab c", 3, false},         {checkTextKind, u"ab_c", 3, true},
      {checkTextKind, u"123", 2, true},           {checkTextKind, u"", 2, true},
      {checkTextKind, nullptr, 2, true},          {checkTextKind, u"12a", 2, false},
      {checkTextKind, u"ab cd\tef-1", 4, false},  {checkTextKind, u"ab ", 4, true},
      {checkTextKind, u" ab", 4, true},           {checkTextKind, u"ab c_d", 4, true},
      {checkTextKind, u"", 4, true},              {checkTextKind, u"abc", 5, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.test(c.text, c.options), c.result)
        << (c.text ? std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)) : "null") << " / "
        << c.options;
  }
}

TEST(ValueSyntax, TextShapeTests) {
  struct Case {
    bool (*test)(const char16_t *);
    const char16_t *text;
    bool result;
  };
  // A quoted text needs two units, so a lone quote cannot serve as both ends, and "aa" shows that
  // equal ends are not enough. isNegativeNumber looks at the value and not just the sign: minus
  // zero is not negative in any spelling listed, with a fraction, exponent or unit, whereas "-01"
  // is.
  const Case cases[] = {
      {isHashDelimitedName, u"#a#", true},   {isHashDelimitedName, u"#ab1#", true},
      {isHashDelimitedName, u"#1#", false},  {isHashDelimitedName, u"#a", false},
      {isHashDelimitedName, u"##", false},   {isHashDelimitedName, nullptr, false},
      {isMatchingQuoted, u"'a'", true},      {isMatchingQuoted, u"\"\"", true},
      {isMatchingQuoted, u"'a\"", false},    {isMatchingQuoted, u"'", false},
      {isMatchingQuoted, u"aa", false},      {isNegativeNumber, u"-5", true},
      {isNegativeNumber, u" -0.5", true},    {isNegativeNumber, u" -0.0", false},
      {isNegativeNumber, u"-0px", false},    {isNegativeNumber, u"-0e3", false},
      {isNegativeNumber, u"5", false},       {isNegativeNumber, u"-00", false},
      {isNegativeNumber, u"-0.00em", false}, {isNegativeNumber, u"-01", true},
      {isNegativeNumber, nullptr, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.test(c.text), c.result)
        << (c.text ? std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)) : "null");
  }

  // Accepted are three capitals, optionally followed by a fourth unit that is a capital or a
  // blank. That is why "ABC " passes and "AB " does not, though the latter also has three units.
  for (const char16_t *code : {u"ABC", u"ABCD", u"ABC "}) EXPECT_TRUE(isUpperCaseCode(StrStore(code)));
  for (const char16_t *code : {u"AB ", u"AB", u"ABCDE", u"AbC", u"AB1", u""})
    EXPECT_FALSE(isUpperCaseCode(StrStore(code)));
}

// ---------------------------------------------------------------------------------------------------------------
// parseNumberEx

TEST(ValueSyntax, ParseNumberExCodes) {
  struct Case {
    const char16_t *text;
    // Without numberErrorCodes, which the loop adds by itself.
    uint32_t flags;
    int32_t code;
    // An end is expected for numberValid and also for numberAbove100, where the text was read in
    // full but its value is too large.
    int64_t endOffset; // -1: null
  };
  // The bits come in pairs: 4 allows a minus and 8 demands it, likewise 16 and 32 for a fraction,
  // 64 and 128 for the percent sign. What is not allowed counts as following text, so "5.5" with
  // only 1024 is valid and ends at offset 1, and in "1em" the 'e' without digits is handed back
  // the same way. The limit of bit 512 includes 100 and has no lower side: "100%" and "-150%"
  // pass, "100.5%" does not.
  const Case cases[] = {
      {u"5", 32, numberMissingFraction, -1},
      {u"1.2.3", 16, numberSecondPoint, -1},
      {u"5", 0, numberValid, 1},
      {nullptr, 0, numberNullText, -1},
      {u"", 0, numberNoDigit, -1},
      {u"abc", 0, numberNoDigit, -1},
      {u"  7", 0, numberNoDigit, -1},
      {u"-5", 0, numberInvalid, -1},
      {u"+5", 0, numberInvalid, -1},
      {u"-5", 4, numberValid, 2},
      {u"5", 8, numberMissingMinus, -1},
      {u"-5", 8, numberValid, 2},
      {u"5-", 4, numberMisplacedMinus, -1},
      {u"--5", 4, numberMisplacedMinus, -1},
      {u".-5", 16, numberPointWithoutDigit, -1},
      {u"5+", 2048, numberMisplacedPlus, -1},
      {u"-+5", 4 | 2048, numberMisplacedPlus, -1},
      {u"+5", 2048, numberValid, 2},
      {u"5.", 16, numberPointWithoutDigit, -1},
      {u".5", 16, numberValid, 2},
      {u"5.5", 0, numberTextFollows, -1},
      {u"5.5", 1024, numberValid, 1},
      {u"50%", 64, numberValid, 3},
      {u"50%", 0, numberTextFollows, -1},
      {u"50", 128, numberMissingPercent, -1},
      {u"150%", 64 | 512, numberAbove100, 4},
      {u"100%", 64 | 512, numberValid, 4},
      {u"100.5%", 16 | 64 | 512, numberAbove100, 6},
      {u"-150%", 4 | 64 | 512, numberValid, 5},
      {u"150%", 64, numberValid, 4},
      {u" \t7 \n", 1 | 2, numberValid, 5},
      {u"7 ", 0, numberTextFollows, -1},
      {u"7px", 1024, numberValid, 1},
      {u"7px", 0, numberTextFollows, -1},
      {u"1e5", 4096, numberValid, 3},
      {u"1e5", 0, numberTextFollows, -1},
      {u"1em", 4096 | 1024, numberValid, 1},
      {u"1.5e-3%", 16 | 64 | 4096, numberValid, 7},
      {u"7", 8, numberMissingMinus, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text ? std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)) : "null");
    SCOPED_TRACE(c.flags);
    const char16_t *end = u"unset";
    // Each row runs twice, first for the exact code and then for the plain answer, which follows
    // from the sign of the code: zero or more must give 1, a negative code 0.
    EXPECT_EQ(parseNumberEx(c.text, c.flags | numberErrorCodes, &end), c.code);
    if (c.endOffset < 0)
      EXPECT_EQ(end, nullptr);
    else
      EXPECT_EQ(end, c.text + c.endOffset);
    // Without numberErrorCodes the answer is only true or false.
    EXPECT_EQ(parseNumberEx(c.text, c.flags, nullptr), c.code >= 0 ? 1 : 0);
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Number texts

TEST(ValueSyntax, NumberTexts) {
  struct Case {
    uint64_t bytes;
    const char16_t *text;
  };
  // The unit changes at 1000 although the divisor is 1024: 1000 / 1024 = 0.977 prints as "0.98
  // KB". GB is the last step, so 1024 GB stays "1024.00 GB".
  const Case sizes[] = {
      {0, u"0 B"},
      {999, u"999 B"},
      {1000, u"0.98 KB"},
      {1536, u"1.50 KB"},
      {1048576, u"1.00 MB"},
      {1073741824, u"1.00 GB"},
      {1099511627776ull, u"1024.00 GB"},
  };
  for (const Case &c : sizes) {
    // The old text must vanish, because formatByteSize replaces the content, unlike
    // appendNumberPair below, which keeps the "at ".
    StrStore s(u"old");
    EXPECT_EQ(text(s.formatByteSize(c.bytes)), c.text);
  }

  // Both extreme values take 20 units, the signed one with its '-', so with the terminator the
  // buffer needs at least 21. It can be shared by the two calls because each result is copied into
  // a string before the next one.
  char16_t buffer[kNumberBufferUnits];
  EXPECT_EQ(std::u16string(formatInt64(std::numeric_limits<int64_t>::min(), buffer)), u"-9223372036854775808");
  EXPECT_EQ(std::u16string(formatUInt64(std::numeric_limits<uint64_t>::max(), buffer)), u"18446744073709551615");

  // Pairs of line break kind and its length in units: kind 0 takes none, and 3 is the one listed
  // kind that takes two.
  const std::pair<int, int> breaks[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {7, 1}};
  for (auto [kind, units] : breaks) EXPECT_EQ(lineBreakLength(kind), units);

  Location at;
  at.line = 12;
  at.column = 5;
  StrStore s(u"at ");
  EXPECT_EQ(text(s.appendNumberPair(at)), u"at 12:5");
}

// ---------------------------------------------------------------------------------------------------------------
// Charsets

TEST(Charsets, CodePageFromName) {
  struct Case {
    const char16_t *name;
    int32_t codePage;
  };
  // The name must match in full apart from case: "utf-8 " and "utf8" are unknown here, though
  // codePageFromEncodingLabel accepts both. kCodePageUnsupported is a different answer from -1:
  // the name is known but has no usable code page.
  const Case cases[] = {
      {u"UTF-8", 65001},          {u"utf-8", 65001},      {u"ISO-8859-15", 28605}, {u"iso-8859-11", 28601},
      {u"shift_jis", 932},        {u"MS932", 932},        {u"windows-1256", 1256}, {u"UTF-16", 1201},
      {u"utf-16le", 1200},        {u"csISO2022JP", 50221}, {u"ascii", 20127},      {u"gb18030", 54936},
      {u"ANSI_X3.110-1983", kCodePageUnsupported},          {u"ebcdic-us", kCodePageUnsupported},
      {u"latin1", -1},            {u"utf-8 ", -1},        {u"utf8", -1},           {u"", -1},
      {nullptr, -1},
  };
  for (const Case &c : cases) EXPECT_EQ(codePageFromCharsetName(c.name), c.codePage);

  // Every row is found by its own name, and the ISO 8859 run has its numbers and upper-case names.
  ASSERT_EQ(charsetTableSize(), 57u);
  for (size_t i = 0; i < charsetTableSize(); ++i) {
    const CharsetEntry &row = charsetTable()[i];
    // A name may therefore stand in two rows only if both carry the same code page.
    EXPECT_EQ(codePageFromCharsetName(row.name), row.codePage);
  }
  EXPECT_EQ(charsetTable()[charsetTableSize()].name, nullptr); // the row that ends the table
  EXPECT_EQ(charsetTable()[charsetTableSize()].codePage, -1);
  for (int n = 2; n <= 9; ++n) {
    const std::string name = "iso-8859-" + std::to_string(n);
    const std::u16string wide(name.begin(), name.end());
    EXPECT_EQ(codePageFromCharsetName(wide.c_str()), 28590 + n);
    std::string upper = name;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char &ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_STREQ(canonicalCharsetName(28590 + n), upper.c_str());
  }
}

TEST(Charsets, EncodingLabelsOfDocumentsAndHeaders) {
  struct Case {
    const char16_t *label;
    int32_t codePage;
  };
  const Case cases[] = {
      // The labels of the Encoding Standard, in any ASCII case and with white space around them.
      {u"utf8", 65001}, {u" UTF8\t", 65001}, {u"unicode-1-1-utf-8", 65001}, {u"latin1", 1252}, {u"l1", 1252},
      {u"cp1252", 1252}, {u"iso8859-1", 1252}, {u"ISO_8859-1", 1252}, {u"x-cp1252", 1252}, {u"iso_8859-1:1987", 1252},
      {u"latin2", 28592}, {u"cp1251", 1251}, {u"sjis", 932}, {u"x-sjis", 932}, {u"gbk", 936}, {u"big5-hkscs", 950},
      {u"koi8", 20866}, {u"ibm866", 866}, {u"logical", 38598}, {u"x-mac-cyrillic", 10007}, {u"mac", 10000},
      {u"korean", 949}, {u"tis-620", 874}, {u"latin5", 1254}, {u"ucs-2", 1200}, {u"unicodefffe", 1201},
      // The charset table's names keep its code pages.
      {u"us-ascii", 20127}, {u"ISO-8859-1", 28591}, {u"iso-8859-9", 28599}, {u"iso-8859-11", 28601},
      {u"utf-16", 1201}, {u"euc-kr", 51949}, {u"csISO2022JP", 50221}, {u"utf-32le", 12000}, {u"utf-7", 65000},
      {u"EBCDIC-US", kCodePageUnsupported},
      // Labels of encodings not read here, and no labels at all.
      {u"iso-8859-16", -1}, {u"x-user-defined", -1}, {u"replacement", -1}, {u"hz-gb-2312", -1}, {u"utf-8x", -1},
      {u"utf\u00AD8", -1}, {u"u", -1}, {u"", -1}, {u"  ", -1}, {nullptr, -1},
      {u"a-label-far-longer-than-any-label-of-the-table", -1},
  };
  for (const Case &c : cases) EXPECT_EQ(codePageFromEncodingLabel(c.label), c.codePage) << (c.label ? u16::toUtf8(c.label) : "null");

  // Every name of the charset table is a label with the code page that table gives it (its first row).
  for (size_t i = 0; i < charsetTableSize(); ++i) {
    const CharsetEntry &row = charsetTable()[i];
    EXPECT_EQ(codePageFromEncodingLabel(row.name), codePageFromCharsetName(row.name)) << u16::toUtf8(row.name);
  }
}

TEST(Charsets, NamesFromCodePage) {
  struct Case {
    int32_t codePage;
    const char16_t *name;
    const char *canonical;
  };
  // The two lookups differ: 1201 is "utf-16" in one and "UTF-16BE" in the other, and 12001 has a
  // name but no canonical form. Several names share kCodePageUnsupported, and the reverse lookup
  // settles on ANSI_X3.110-1983.
  const Case cases[] = {
      {1201, u"utf-16", "UTF-16BE"},
      {932, u"Shift_JIS", "Shift_JIS"},
      {20127, u"us-ascii", "US-ASCII"},
      {12001, u"utf-32", nullptr},
      {20932, u"euc-jp", "EUC-JP"},
      {1255, u"windows-1255", "windows-1255"},
      {kCodePageUnsupported, u"ANSI_X3.110-1983", "ANSI_X3.110-1983"},
      {12345, nullptr, nullptr},
      {-1, nullptr, nullptr},
  };
  for (const Case &c : cases) {
    const char16_t *name = charsetNameFromCodePage(c.codePage);
    // A u16string must not be built from null, so the placeholder turns a missing name into a
    // failed comparison instead of a crash.
    if (c.name)
      EXPECT_EQ(std::u16string(name ? name : u"(null)"), c.name);
    else
      EXPECT_EQ(name, nullptr);
    if (c.canonical)
      EXPECT_STREQ(canonicalCharsetName(c.codePage), c.canonical);
    else
      EXPECT_EQ(canonicalCharsetName(c.codePage), nullptr);
  }
}

TEST(Charsets, CorrectCharsetName) {
  struct Case {
    const char16_t *name;
    bool ok;
    const char16_t *corrected;
  };
  // The hyphen is put in behind "iso" without a look at what follows, so only spellings that lack
  // it come out as a known name. The Shift-JIS rows swap the hyphen for an underscore and ignore
  // case.
  const Case cases[] = {
      {u"iso8859-1", true, u"ISO-8859-1"},
      {u"ISO8859-15", true, u"ISO-8859-15"},
      {u"eucjp", true, u"EUC-JP"},
      {u"euckr", true, u"EUC-KR"},
      {u"iso-8859-1", false, nullptr}, // becomes ISO--8859-1
      {u"Shift-JIS", true, u"Shift_JIS"},
      {u"SHIFT-jis", true, u"Shift_JIS"},
      {u"latin1", false, nullptr},
      {u"", false, nullptr},
      {nullptr, false, nullptr},
  };
  for (const Case &c : cases) {
    // The start text shows that a failed call leaves out untouched, so a caller can keep using its
    // old value.
    StrStore out(u"unchanged");
    EXPECT_EQ(correctCharsetName(out, c.name), c.ok);
    EXPECT_EQ(text(out), c.ok ? c.corrected : u"unchanged");
  }
}

TEST(Charsets, CharsetFromContentType) {
  struct Case {
    const char16_t *contentType;
    const char16_t *charset;
  };
  // The key is found in any case, and the value ends at the first unit the scan does not take: the
  // ';' behind "utf-8", the '_' in "Shift_JIS", or a leading quote, which leaves nothing.
  const Case cases[] = {
      {u"text/html; charset=Shift_JIS", u"Shift"},
      {u"text/html; CHARSET=utf-8; x=y", u"utf-8"},
      {u"text/html; charset=\"utf-8\"", u""},
      {u"text/html", u""},
      {u"charset=", u""},
      {nullptr, u""},
  };
  for (const Case &c : cases) {
    // Rows without a charset, the null one included, must clear this earlier text rather than keep
    // it.
    StrStore s(u"previous");
    EXPECT_EQ(text(s.setCharsetFromContentType(c.contentType)), c.charset);
  }
}

TEST(Charsets, GetStringAKeepsAnEqualCachedText) {
  // Has to start as null, since getStringA looks at the block already held here and may keep or
  // free it. The caller owns the last block and releases it with std::free.
  char *cache = nullptr;
  StrStore word(u"Gr\u00FC\u00DFe \u65E5");
  const char *first = word.getStringA(cache, 1252);
  EXPECT_EQ(first, cache);
  // U+65E5 has no place in code page 1252 and becomes '?'. The literal is split behind \xDF
  // because the hex escape would otherwise swallow the following 'e'.
  EXPECT_STREQ(first, "Gr\xFC\xDF" "e ?");

  // The same text again: the cached block stays.
  StrStore same(u"Gr\u00FC\u00DFe \u65E5");
  // Compares addresses, not characters: the block is reused although the text comes from another
  // StrStore.
  EXPECT_EQ(same.getStringA(cache, 1252), first);

  // Another text replaces it (the old block is freed).
  const char *utf8 = StrStore(u"\u00FC").getStringA(cache, 65001);
  // From here on first points at freed memory and must not be used; the checks below compare with
  // utf8 instead.
  EXPECT_EQ(utf8, cache);
  EXPECT_STREQ(utf8, "\xC3\xBC");

  // An empty string gives an empty text and leaves the cache alone.
  EXPECT_STREQ(StrStore().getStringA(cache, 1252), "");
  EXPECT_EQ(cache, utf8);

  try {
    word.getStringA(cache, 12345);
    // Reached only when the call does not throw. It records the failure without leaving the test,
    // so the cache is still freed.
    ADD_FAILURE() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"StrStore::getStringA(): WideCharToMultiByte() failed");
  }
  // The failed conversion must not free or replace the block, or the std::free below would get a
  // stale pointer.
  EXPECT_EQ(cache, utf8);
  std::free(cache);
}

TEST(Charsets, SwapByteOrder16) {
  char16_t units[] = {0x1234, 0xABCD, 0x00FF};
  // The count is in 16-bit units, not bytes: with 2, the third unit keeps 0x00FF, which a swap
  // would turn into 0xFF00.
  swapByteOrder16(units, 2);
  EXPECT_EQ(units[0], 0x3412);
  EXPECT_EQ(units[1], 0xCDAB);
  EXPECT_EQ(units[2], 0x00FF);
}

} // namespace
