// The string checks of the HTML microsyntaxes of dates, times, weeks, durations, floating-point numbers, number lists
// and colours. The syntax checkers are the value checkers' (engine/values); a check picks the checker, its mode and
// the details variable that receives the checker's error text when the text fails.
#include <cstdint>
#include <string_view>

#include "base/char_refs.h"
#include "base/error_info.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/string_check_support.h"
#include "engine/checks/string_checks.h"
#include "engine/core/document_checkers.h"
#include "engine/core/val_engine.h"
#include "engine/markup/named_colours.h"
#include "engine/rules/interpreter.h"
#include "engine/values/date_time.h"
#include "engine/values/element_predicates.h"
#include "engine/values/named_colours.h"
#include "engine/values/value_numbers.h"
#include "platform/text.h"

namespace checks {

namespace {

// --- dates and times -----------------------------------------------------------------------------------------------

// A date or time checker run on a terminated text, with or without an error holder.
using DateChecker = bool (*)(const char16_t *text, ErrorInfo *errors);

bool isGlobalDateTime(const char16_t *t, ErrorInfo *e) { return values::checkGlobalDateTimeString(t, e, nullptr, 0); }
bool isDate(const char16_t *t, ErrorInfo *e) { return values::checkDateString(t, e, nullptr, nullptr); }
bool isMonth(const char16_t *t, ErrorInfo *e) { return values::checkMonthString(t, e, nullptr, nullptr, nullptr); }
bool isWeek(const char16_t *t, ErrorInfo *e) { return values::checkWeekString(t, e, nullptr, nullptr, nullptr); }
bool isTime(const char16_t *t, ErrorInfo *e) { return values::checkTimeString(t, e, nullptr, nullptr, 0); }
bool isLocalDateTime(const char16_t *t, ErrorInfo *e) { return values::checkLocalDateTimeString(t, e, nullptr); }
bool isDateOrGlobalDateTime(const char16_t *t, ErrorInfo *e) {
  return values::checkDateOrGlobalDateTimeString(t, e, nullptr);
}
bool isDateTimestamp(const char16_t *t, ErrorInfo *e) { return values::checkDateTimestampString(t, e, nullptr); }
bool isYearlessDate(const char16_t *t, ErrorInfo *e) { return values::checkYearlessDateString(t, e, nullptr, nullptr); }
bool isTimeZone(const char16_t *t, ErrorInfo *e) { return values::checkTimeZone(t, nullptr, e, nullptr, 0); }
bool isDuration(const char16_t *t, ErrorInfo *e) { return values::checkDurationString(t, e); }
// A year: 4 or more ASCII digits, not all zeros.
bool isYear(const char16_t *t, ErrorInfo *) { return values::isDigitString(t, 4, values::digitsNotAllZero); }

// The details variable of a failed text: the checker's error text, or the empty text when it left none.
void setCheckerDetails(InterpreterW &in, std::u16string_view variable, DateChecker checker, const char16_t *text) {
  ErrorInfo errors;
  checker(text, &errors);
  const StrStore *details = errors.hasError() ? errors.text.get() : nullptr;
  setTextVariable(in, variable, details ? details->view() : View());
}

// The pattern of 54 to 59, 63 and 79: valid, or accepted by the server-side escape, or the checker's details.
template <DateChecker checker, const char16_t *variable>
uint64_t dateTimeCheck(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) {
    setTextVariable(in, variable, u"nullptr");
    return 0;
  }
  if (checker(text->c_str(), nullptr)) return 1;
  if (serverSideEscape(in, flags, text->view())) return 1;
  setCheckerDetails(in, variable, checker, text->c_str());
  return 0;
}

constexpr char16_t details54[] = u"checkstringex54details";
constexpr char16_t details55[] = u"checkstringex55details";
constexpr char16_t details56[] = u"checkstringex56details";
constexpr char16_t details57[] = u"checkstringex57details";
constexpr char16_t details58[] = u"checkstringex58details";
constexpr char16_t details59[] = u"checkstringex59details";
constexpr char16_t details62[] = u"checkstringex62details";
constexpr char16_t details63[] = u"checkstringex63details";
constexpr char16_t details79[] = u"checkstringex79details";

// 62: any date or time form (the datetime attribute of a time element), tried in this order.
uint64_t anyDateOrTime(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) {
    setTextVariable(in, details62, u"nullptr");
    return 0;
  }
  static constexpr DateChecker forms[] = {isMonth,    isDate,            isYearlessDate, isTime, isLocalDateTime,
                                          isTimeZone, isGlobalDateTime, isWeek,         isYear, isDuration};
  const View t = text->view();
  if (!t.empty()) {
    for (DateChecker form : forms)
      if (form(text->c_str(), nullptr)) return 1;
    if (serverSideEscape(in, flags, t)) return 1;
  }
  // The details come from the date and time checkers when the text has a 'T'; without one no checker explains.
  if (t.find_first_of(u"Tt") == View::npos) {
    setTextVariable(in, details62, View());
  } else {
    const bool zoned = t.find_first_of(u"Zz") != View::npos;
    setCheckerDetails(in, details62, zoned ? isGlobalDateTime : isLocalDateTime, text->c_str());
  }
  return 0;
}

// --- numbers -------------------------------------------------------------------------------------------------------

// 60: a floating-point number and nothing after it; flags 2 refuse leading white space.
uint64_t floatingPointNumber(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  double value = 0;
  const int32_t options = values::numberWhole | ((flags & 2) ? values::numberNoLeadingSpace : 0);
  if (values::parseFloatingPointNumber(&value, text->c_str(), options)) return 1;
  return serverSideEscape(in, flags, text->view()) ? 1 : 0;
}

// 61: '#' and exactly six hexadecimal digits, read by the shared hexadecimal reader (which also takes the letter o).
uint64_t hashSixHexDigits(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  constexpr uint32_t mustHaveHash = 0x200, exactlySix = 0x8, nothingAfter = 0x2;
  if (parseHexNumber(text->c_str(), nullptr, nullptr, mustHaveHash | exactlySix | nothingAfter)) return 1;
  return serverSideEscape(in, flags, text->view()) ? 1 : 0;
}

// 102: floating-point numbers separated by commas or white space; the count when the list is the whole text.
uint64_t numberList(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text || text->view().empty()) return 0;
  const uint32_t listFlags = ((flags & 1) ? values::numberListConforming : 0u) |
                             ((flags & 2) ? values::numberListMinus : 0u);
  const char16_t *cursor = text->c_str();
  const int64_t count = values::checkNumberList(&cursor, listFlags);
  return count > 0 && *cursor == 0 ? static_cast<uint64_t>(count) : 0;
}

// --- colours -------------------------------------------------------------------------------------------------------

// 26: an HTML colour value as 0xRRGGBB, or -1.
uint64_t htmlColorValue(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  return static_cast<uint64_t>(static_cast<int64_t>(markup::parseColorValue(text ? text->c_str() : nullptr)));
}

// '#' and six hexadecimal digits, or with threeToo also three.
bool isHashHexColor(View t, bool threeToo) {
  if (t.empty() || t.front() != u'#') return false;
  const View digits = t.substr(1);
  if (digits.size() != 6 && !(threeToo && digits.size() == 3)) return false;
  for (char16_t c : digits)
    if (!u16::isXDigit(c)) return false;
  return true;
}

// 69: a colour in one of the forms the flags allow; the CSS forms only while a document is validated.
uint64_t colorByForms(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  const View t = text->view();
  if ((flags & 2) && isHashHexColor(t, false)) return 1;
  if ((flags & 8) && isHashHexColor(t, true)) return 1;
  if ((flags & 16) && values::isCssNamedColor(t)) return 1;
  if (in.engine && (flags & (4 | 32))) {
    StyleSheetChecker &css = *documentCheckers().styleSheets;
    if ((flags & 4) && css.acceptsColor(*in.engine, StyleSheetChecker::ColorForm::rgbFunction, t)) return 1;
    if ((flags & 32) && css.acceptsColor(*in.engine, StyleSheetChecker::ColorForm::anyColor, t)) return 1;
  }
  return serverSideEscape(in, flags, t) ? 1 : 0;
}

constexpr StringCheckRow rows[] = {
    {26, htmlColorValue},
    {54, dateTimeCheck<isGlobalDateTime, details54>},
    {55, dateTimeCheck<isDate, details55>},
    {56, dateTimeCheck<isMonth, details56>},
    {57, dateTimeCheck<isWeek, details57>},
    {58, dateTimeCheck<isTime, details58>},
    {59, dateTimeCheck<isLocalDateTime, details59>},
    {60, floatingPointNumber},
    {61, hashSixHexDigits},
    {62, anyDateOrTime},
    {63, dateTimeCheck<isDateOrGlobalDateTime, details63>},
    {69, colorByForms},
    {79, dateTimeCheck<isDateTimestamp, details79>},
    {102, numberList},
};

} // namespace

std::span<const StringCheckRow> dateNumberChecks() { return rows; }

} // namespace checks
