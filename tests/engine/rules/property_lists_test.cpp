// The property list splitter as the checks call it: the pieces of each mode, and the repeated names it reports when
// it is given an error holder.
#include <gtest/gtest.h>

#include <string>

#include "base/error_info.h"
#include "base/str_store.h"
#include "engine/rules/property_lists.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

namespace {

// Calls checkDuplicateProperties on short lists and compares the result as JSON, which shows in
// one string whether it became an object or an array. The first test passes an error holder and
// checks the report of repeated names; the second passes nullptr and checks only how the modes
// split their text.
std::string json(const VarStore &value) {
  StrStore text;
  value.appendJsonText(text, false);
  return u16::toUtf8(text.view());
}

std::string reported(const ErrorInfo &errors) {
  StrStore text;
  errors.appendText(text);
  return u16::toUtf8(text.view());
}

TEST(PropertyLists, RepeatedNamesAreReportedInEitherWording) {
  VarStore out;
  ErrorInfo errors;
  // The later a=3 overwrites a=1, so the last value wins while the repeat is still reported.
  checkDuplicateProperties(out, propertiesAtComma, 0, u"a=1, b=2, a=3", &errors, propertyListLongWording);
  EXPECT_EQ(json(out), "{\"a\":\"3\",\"b\":\"2\"}");
  EXPECT_EQ(errors.code, ErrorInfo::textOnly);
  EXPECT_EQ(reported(errors), "the \"a\" property was used more than once");

  VarStore shortForm;
  ErrorInfo shortErrors;
  // Names repeat here with and without a value: x then x=2, y=1 then y. Both count, and the two
  // reports are joined by "; ".
  checkDuplicateProperties(shortForm, propertiesAtSemicolon, 0, u"x; y=1; x=2; y", &shortErrors, 0);
  EXPECT_EQ(reported(shortErrors), "\"x\" used more than once; \"y\" used more than once");
  // Names compare with case.
  VarStore cased;
  ErrorInfo none;
  checkDuplicateProperties(cased, propertiesAtComma, 0, u"A=1, a=2", &none, propertyListLongWording);
  EXPECT_FALSE(none.hasError());
  EXPECT_EQ(json(cased), "{\"A\":\"1\",\"a\":\"2\"}");
}

TEST(PropertyLists, Modes) {
  struct Case {
    int32_t mode;
    char16_t separator;
    const char16_t *text;
    const char *json;
  };
  // Blanks in a row split once under tokensAtSpace, while tokensAtComma keeps the empty piece.
  // oneProperty doesn't split at the comma, so the value stays "no, x" with the outer blanks
  // trimmed.
  const Case cases[] = {
      {propertiesAtComma, 0, u"=5", "{\"=5\":null}"},
      {tokensAtSpace, 0, u"x  y", "[\"x\",\"y\"]"},
      {tokensAtComma, 0, u"x,,y", "[\"x\",\"\",\"y\"]"},
      {tokensAtSeparator, 0, u"x|y", "[]"},
      {tokensAtSeparator, u'|', u"x|y|", "[\"x\",\"y\",\"\"]"},
      {oneProperty, 0, u" telephone=no, x ", "{\"telephone\":\"no, x\"}"},
  };
  for (const Case &c : cases) {
    VarStore out;
    // Starting from a string shows that the old value is replaced even when there are no pieces:
    // tokensAtSeparator with separator 0 gives "[]".
    out.setString(u"earlier");
    checkDuplicateProperties(out, c.mode, c.separator, c.text, nullptr, 0);
    EXPECT_EQ(json(out), c.json) << c.mode << " " << u16::toUtf8(c.text);
  }
  // Another mode leaves the value alone.
  VarStore untouched;
  untouched.setString(u"earlier");
  checkDuplicateProperties(untouched, 8, 0, u"a=1", nullptr, 0);
  EXPECT_EQ(json(untouched), "\"earlier\"");
}

} // namespace
