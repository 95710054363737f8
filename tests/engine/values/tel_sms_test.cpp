// tel: values (errors, warnings, notes and their numbers) and sms: values.
#include "engine/values/tel_sms.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

// Runs tel: and sms: values through their checkers and compares the message texts. The tel: parser
// is an object that keeps errors, warnings and notes apart, along with one message number, while
// the sms: check is a plain function that returns the verdict and fills in an optional error
// holder. textOf() turns either kind of holder into a string of its own, so that an empty string
// stands for "no message" in both tables.
std::u16string textOf(const ErrorInfo &holder) {
  StrStore text;
  holder.getText(text);
  return std::u16string(text.view());
}

// Digits are counted without separators: +1-201-555-012 has 1+3+3+3 = 10 where 11 are expected
// after +1. For other countries the limits are 8 and 15: +44-207-94 has 7 and
// +44-2079-4609-5812-34 has 16. Numbers without '+' get a note instead, and the short 7042 passes.
TEST(TelValues, Checks) {
  // The excerpt of extra characters is cut: 29 characters and "..." make 32. In
  // "tel:1;xyzzy_abc..." the parameter name ends at the underscore, so that is where the extra
  // characters begin.
  const struct {
    const char16_t *value;
    const char16_t *errors;
    const char16_t *warnings;
    const char16_t *notes;
    // Set by errors and warnings. A value that has only notes keeps -1.
    int32_t number;
  } cases[] = {
      {u"tel:+1-201-555-0123", u"", u"", u"", -1},
      {u"  TEL:+1-201-555-0123 ", u"", u"", u"", -1},
      {u"tel:+1-201-555-012", u"expected 11 digits (including country code) in phone number but has only 10", u"",
       u"", 2018012703},
      {u"tel:+1-201-555-01234", u"expected 11 digits (including country code) in phone number but has 12", u"", u"",
       2018012703},
      {u"tel:+44 20 7946 0958", u"space character(s) found", u"", u"", 2023062706},
      {u"tel:+44-2079-4609-5812-34", u"too many digits (expected a maximum of 15 digits but has 16)", u"", u"",
       2018012517},
      {u"tel:+44-207-94", u"not enough digits (expected a minimum of 8 digits but only has 7)", u"", u"", 2018012516},
      {u"tel:863-1234;phone-context=+1-914-555", u"", u"",
       u"not international (no '+' with an international call prefix)", -1},
      {u"tel:+1-201-555-0123;ext=1234;ext=5", u"the ext parameter appears more than once", u"", u"", 2018012700},
      {u"tel:+1-201-555-0123;ext=", u"missing extension after ;ext=", u"", u"", 2018012508},
      {u"tel:+(1)-201-555-0123)", u"", u"mismatched parentheses (1 left, 2 right)", u"", 2018012505},
      {u"tel:7042;isub=", u"missing subaddress after ;isub=", u"", u"", 2018012509},
      {u"tel:7042;isub=a;b", u"", u"", u"not international (no '+' with an international call prefix)", -1},
      {u"tel:7042;isub=a;isub=b", u"", u"", u"not international (no '+' with an international call prefix)", -1},
      {u"tel:7042;ext=1;isub=a", u"", u"", u"not international (no '+' with an international call prefix)", -1},
      {u"tel:ABC", u"", u"",
       u"not international (no '+' with an international call prefix); contains hexadecimal phone digits", -1},
      {u"tel:xyz", u"extra characters \"xyz\" after the telephone number", u"", u"", 2018012514},
      {u"tel:;ext=12", u"", u"", u"not international (no '+' with an international call prefix)", -1},
      {u"tel:1;xyzzy_abcdefghijklmnopqrstuvwxyz0123456789",
       u"extra characters \"_abcdefghijklmnopqrstuvwxyz01...\" after the telephone number", u"", u"", 2018012514},
      {u"tel:", u"missing telephone number after tel:", u"", u"", 2018012503},
      {u"phone:123", u"does not begin with tel:", u"", u"", 2018012504},
      {u"tel:+", u"missing global telephone number after +", u"", u"", 2018012506},
      {u"tel:+x", u"missing required digit(s)", u"", u"", 2018012507},
      {u"tel:1;", u"missing parameter name after ';'", u"", u"", 2018012510},
      {u"tel:1;!", u"bad parameter name after ';'", u"", u"", 2018012513},
      {u"tel:1;a=", u"missing parameter value after '='", u"", u"", 2018012511},
      {u"tel:1;a=\"", u"bad parameter value after '='", u"", u"", 2018012512},
      {u"tel:1;a=%2Fb", u"", u"", u"not international (no '+' with an international call prefix)", -1},
  };
  for (const auto &c : cases) {
    // A parser for each row, so that a row cannot pass or fail because of the previous one; using
    // a parser again has its own test below.
    values::TelUriParser parser;
    parser.parse(StrStore(c.value));
    EXPECT_EQ(textOf(parser.errors), c.errors) << u16::toUtf8(c.value);
    EXPECT_EQ(textOf(parser.warnings), c.warnings) << u16::toUtf8(c.value);
    EXPECT_EQ(textOf(parser.notes), c.notes) << u16::toUtf8(c.value);
    EXPECT_EQ(parser.messageNumber, c.number) << u16::toUtf8(c.value);
  }
}

// The first value leaves an error and its number behind, and the second is clean, so whatever
// remains afterwards must come from the first.
TEST(TelValues, ParseStartsAfresh) {
  values::TelUriParser parser;
  parser.parse(StrStore(u"tel:xyz"));
  parser.parse(StrStore(u"tel:+1-201-555-0123"));
  EXPECT_FALSE(parser.errors.hasError());
  EXPECT_EQ(parser.messageNumber, -1);
  // The digits of the second value: 1+3+3+4.
  EXPECT_EQ(parser.totalDigits, 11u);
}

// Each number in the comma-separated list is checked by itself, and the message quotes it with its
// parameters. A comma at the end therefore reports an error in the empty number "". The fields
// after '?' are checked for a name, '=' and allowed characters, and body may appear once.
TEST(SmsValues, Checks) {
  // The hint about percent-encoding depends on the character: a space gives %20 and U+00E9 gives
  // %e9, but U+20AC gets no hint.
  const struct {
    const char16_t *value;
    bool valid;
    const char16_t *message;
  } cases[] = {
      {u"sms:+1-510-555-0101,+1-510-555-0102?body=hello", true, u""},
      {u"SMS:555-0101", true, u""},
      {u"sms:+1-510-555-0101?body=a&body=b", false, u"more than one 'body' field specified"},
      {u"sms:+1-510-555-0101?body=hello world", false,
       u"invalid field value character ' ' found (may need to be percent-encoded with %20)"},
      {u"sms:+1-510-555-0101?body=hello%20world&x=1", true, u""},
      {u"sms:+1-510-555-0101,", false, u"error in number \"\": missing phone number"},
      {u"sms:+1-510-555-010?body=x", false, u"error in number \"+1-510-555-010\": expected 11 digits in phone number but has only 10"},
      {u"sms:555;ext=1;ext=2", false, u"error in number \"555;ext=1;ext=2\": the extension appears more than once"},
      // A subaddress value may hold ';' and '=': the second one is part of the first.
      {u"sms:555;isub=a;isub=b", true, u""},
      {u"sms:(555", false, u"error in number \"(555\": mismatched parenthesis"},
      {u"sms:555;ext=", false, u"error in number \"555;ext=\": bad or missing value for \"ext\""},
      {u"sms:x", false, u"error in number \"x\""},
      {u"sms:555?", false, u"missing field after '?'"},
      {u"sms:555?body", false, u"missing '=' after field name"},
      {u"sms:555?bo!dy=1", false, u"invalid field name character '!'"},
      {u"sms:555?body=1&", false, u"missing field after '&'"},
      {u"sms:555!", false, u"invalid character '!' found"},
      {u"sms:555?body=\u00E9", false, u"invalid field value character '\u00E9' found (may need to be percent-encoded with %e9)"},
      {u"sms:555?body=\u20AC", false, u"invalid field value character '\u20AC' found"},
      {u"tel:555", false, u"does not start with \"sms:\" (case-insensitive)"},
      {nullptr, false, u"does not start with \"sms:\" (case-insensitive)"},
  };
  for (const auto &c : cases) {
    // Made anew for each row, so the text compared below comes from this value alone.
    ErrorInfo errors;
    // One row passes a null value, which must be answered like a wrong scheme. The failure message
    // tests for it before converting the text.
    EXPECT_EQ(values::checkSmsUri(c.value, &errors), c.valid) << (c.value ? u16::toUtf8(c.value) : "null");
    EXPECT_EQ(textOf(errors), c.message) << (c.value ? u16::toUtf8(c.value) : "null");
    // The same value again without a holder: the verdict must not depend on whether the caller
    // wants the message.
    EXPECT_EQ(values::checkSmsUri(c.value, nullptr), c.valid) << (c.value ? u16::toUtf8(c.value) : "null");
  }
}

} // namespace
