// runProgram(72) and (92): the attributes of the current input start tag that do not apply to its type, and the
// order of its min, max and value attributes. Both read the type from the program variable "inputtype" (the code of
// checkStringEx 27), which the configuration's program of input elements sets.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/list_join.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/input_types.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/value_strings.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/date_time.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

namespace checks {

namespace {

using View = std::u16string_view;
using namespace input_types;

// The maker's page with the table of the attributes that apply to each input type.
constexpr const char16_t *inputAttributeTableAddress =
    u"https://www.tarnwickworks.example/brindle/help/index.html?input_attributes.htm";

// The display limit of the number input's maxlength and size notice.
constexpr int64_t numberMaxlengthSizeLimit = 5;

// One attribute and the type codes for which it applies, in the order the message lists them (reversed).
struct AttributeTypes {
  const char16_t *name;
  std::initializer_list<int32_t> types;
};

#define TEXT_LIKE inputText, inputSearch, inputUrl, inputTel, inputEmail, inputPassword
#define DATES_NUMBERS inputDatetime, inputDate, inputMonth, inputWeek, inputTime, inputDatetimeLocal, inputNumber

// "value" applies to every type but file; it is the row without types.
const AttributeTypes inputAttributeTypes[] = {
    {u"accept", {inputFile}},
    {u"align", {inputImage}},
    {u"alt", {inputImage}},
    {u"autocapitalize", {inputText, inputSearch, inputUrl, inputEmail, inputPassword}},
    {u"autocomplete", {inputHidden, TEXT_LIKE, DATES_NUMBERS, inputRange, inputColor}},
    {u"border", {inputImage}},
    {u"capture", {inputFile}},
    {u"checked", {inputCheckbox, inputRadio}},
    {u"dirname", {inputText, inputSearch}},
    {u"formaction", {inputSubmit, inputImage}},
    {u"formenctype", {inputSubmit, inputImage}},
    {u"formmethod", {inputSubmit, inputImage}},
    {u"formnovalidate", {inputSubmit, inputImage}},
    {u"formtarget", {inputSubmit, inputImage}},
    {u"height", {inputImage}},
    {u"list", {inputText, inputSearch, inputUrl, inputTel, inputEmail, DATES_NUMBERS, inputRange, inputColor}},
    {u"max", {DATES_NUMBERS, inputRange}},
    {u"maxlength", {TEXT_LIKE}},
    {u"min", {DATES_NUMBERS, inputRange}},
    {u"minlength", {TEXT_LIKE}},
    {u"multiple", {inputEmail, inputRange, inputFile}},
    {u"pattern", {TEXT_LIKE}},
    {u"placeholder", {TEXT_LIKE, inputNumber}},
    {u"popovertarget", {inputSubmit, inputImage, inputReset, inputButton}},
    {u"popovertargetaction", {inputSubmit, inputImage, inputReset, inputButton}},
    {u"readonly", {TEXT_LIKE, DATES_NUMBERS}},
    {u"required", {TEXT_LIKE, DATES_NUMBERS, inputCheckbox, inputRadio, inputFile}},
    {u"size", {TEXT_LIKE}},
    {u"src", {inputImage}},
    {u"step", {DATES_NUMBERS, inputRange}},
    {u"value", {}},
    {u"width", {inputImage}},
};

#undef TEXT_LIKE
#undef DATES_NUMBERS

// The input type code of "inputtype": a string by its base-10 number, a float truncated; -1 when the variable is
// missing.
int64_t inputTypeOf(InterpreterW &in) {
  const ValueClass *variable = in.variables.find(std::u16string_view(u"inputtype"));
  if (!variable) return -1;
  return variable->isInteger() || variable->isString() || variable->isFloat() ? variable->toInt() : 0;
}

bool html5Context(const ValEngine &engine) {
  return !markupRunOf(engine).tree.foreignDocument && (engine.docTypeFlags & (doctype::notYetClassified | doctype::html5Mask));
}

bool equalsName(View a, View b) { return markup::equalsNoCase(a, b); }

void appendSentence(StrStore &text, ChecksSentence sentence, std::initializer_list<View> args = {}) {
  appendMessageText(checksSentence(sentence), args, text);
}

uint32_t requestType(const MessageEntry &entry) {
  return entry.type == MsgRecord::typeError ? program_messages::storeError : program_messages::storeWarning;
}

// The id of the general message for an attribute.
int32_t messageIdOf(View attribute, int64_t type) {
  if (equalsName(attribute, u"alt")) return checks_ids::msgAltNotForType + static_cast<int32_t>(type);
  if (equalsName(attribute, u"checked")) return checks_ids::msgCheckedNotForType;
  if (equalsName(attribute, u"accept")) return checks_ids::msgAcceptNotForType;
  if (equalsName(attribute, u"autocapitalize")) return checks_ids::msgAutocapitalizeNotForType;
  if (equalsName(attribute, u"value")) return checks_ids::msgValueOnFileInput;
  return -1;
}

// Reports the attribute of a row when the input's type is not one it applies to; false when an error ends the
// check.
bool checkInputAttributeApplies(InterpreterW &in, int64_t type, const AttributeTypes &row) {
  const View rowName(row.name);
  const bool isValueRow = row.types.size() == 0;
  if (isValueRow ? type != inputFile : std::find(row.types.begin(), row.types.end(), type) != row.types.end())
    return true;
  if (in.errorInfo.hasError()) return false;
  const int64_t index = in.getAttIndex(row.name);
  if (in.errorInfo.hasError()) return false;
  if (index <= 0) return true;
  const int64_t typeIndex = in.getAttIndex(u"type");
  if (in.errorInfo.hasError()) return false;
  const View attribute = in.getAttNameStore(index).view();
  const View typeName = typeIndex > 0 ? in.getAttNameStore(typeIndex).view() : View(u"type");
  const View typeValue = typeIndex > 0 ? in.getAttValue(typeIndex).view() : View();
  Location where;
  in.getAttLocationByIndex(where, index, 0, nullptr);
  ValEngine &engine = *in.engine;

  if (type == inputNumber && (equalsName(rowName, u"maxlength") || equalsName(rowName, u"size"))) {
    if (incrementCounter(in, u"input_number_maxlength_size_msgcount") <= numberMaxlengthSizeLimit) {
      const MessageEntry &entry = checksMessage(ChecksMessage::numberMaxlengthSize);
      StrStore text;
      appendMessageText(entry.text, {typeName, typeValue}, text);
      values::appendMessageLimitNote(text, numberMaxlengthSizeLimit);
      program_messages::addMessage(in, program_messages::deliver, entry.id, requestType(entry), 0, text, &where);
    }
    // Past the limit the number input's notice stays quiet, and the general message is not given instead.
    return true;
  }

  StrStore text;
  if (typeIndex > 0) appendSentence(text, ChecksSentence::attributeNotForType, {attribute, typeName, typeValue});
  else appendSentence(text, ChecksSentence::attributeNotForText, {attribute});
  if (equalsName(rowName, u"alt")) appendSentence(text, ChecksSentence::altTitleAdvice);
  const bool oneType = row.types.size() == 1;
  if (!isValueRow) {
    if (oneType) {
      appendSentence(text, ChecksSentence::appliesOnlyToType, {inputTypeKeyword(*row.types.begin())});
    } else {
      StringArrayStore keywords;
      for (auto code = row.types.end(); code != row.types.begin();) {
        --code;
        const View keyword = inputTypeKeyword(*code);
        keywords.add(StrStore(keyword.size() + 1, keyword), StringArrayStore::allowEmpty | StringArrayStore::atEnd);
      }
      StrStore list;
      joinList(keywords, list, joinAnd);
      appendSentence(text, ChecksSentence::appliesToTypes, {list.view()});
    }
  }
  if (equalsName(rowName, u"checked")) appendSentence(text, ChecksSentence::checkedOnlyFor);
  else if (equalsName(rowName, u"accept")) appendSentence(text, ChecksSentence::acceptOnlyFor);
  else if (equalsName(rowName, u"alt") || equalsName(rowName, u"height") || equalsName(rowName, u"src"))
    appendSentence(text, ChecksSentence::imageButtonOnly);
  else if (isValueRow) appendSentence(text, ChecksSentence::fileValueSecurity);
  if (oneType) appendSentence(text, ChecksSentence::removeOrChangeToType, {inputTypeKeyword(*row.types.begin())});
  else appendSentence(text, ChecksSentence::removeOrChangeType, {attribute});
  if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
    StrStore visit;
    appendSentence(visit, ChecksSentence::inputAttributeTable, {inputAttributeTableAddress});
    text.appendWord(visit);
  }
  const uint32_t requestKind = html5Context(engine) ? program_messages::storeError : program_messages::storeWarning;
  program_messages::addMessage(in, program_messages::deliver, messageIdOf(rowName, type), requestKind, 0, text,
                               &where);
  return true;
}

// --- the ranges ------------------------------------------------------------------------------------------------------

// One of min, max and value: its part number (0 when absent) and its trimmed value.
struct RangeAttribute {
  int64_t index = 0;
  StrStore value;
  bool present() const { return index > 0; }
};

RangeAttribute rangeAttribute(InterpreterW &in, const char16_t *name) {
  RangeAttribute attribute;
  attribute.index = in.getAttIndex(name);
  if (attribute.index > 0) {
    attribute.value = in.getAttValue(attribute.index);
    attribute.value.trim();
  }
  return attribute;
}

// The (year, week) of a valid week string.
struct Week {
  int32_t year = 0;
  int32_t week = 0;
};

// Whether max lies before min for the date and time types (both present and valid); false for any other type.
bool maxBeforeMin(int64_t type, const StrStore &min, const StrStore &max) {
  using namespace values;
  DateTimeFields low, high;
  switch (type) {
  case inputDatetime:
    return checkGlobalDateTimeString(min.c_str(), nullptr, &low, 0) &&
           checkGlobalDateTimeString(max.c_str(), nullptr, &high, 0) &&
           low.timeZoneHours == high.timeZoneHours && low.timeZoneMinutes == high.timeZoneMinutes &&
           compareDateTime(high, low);
  case inputDate:
    return checkDateString(min.c_str(), nullptr, nullptr, &low) && checkDateString(max.c_str(), nullptr, nullptr, &high) &&
           compareDateTime(high, low);
  case inputMonth:
    return checkMonthStringFields(min.c_str(), nullptr, nullptr, &low) &&
           checkMonthStringFields(max.c_str(), nullptr, nullptr, &high) && compareDateTime(high, low);
  case inputTime:
    return checkTimeString(min.c_str(), nullptr, nullptr, &low, 0) &&
           checkTimeString(max.c_str(), nullptr, nullptr, &high, 0) && compareDateTime(high, low);
  case inputDatetimeLocal:
    return checkLocalDateTimeString(min.c_str(), nullptr, &low) &&
           checkLocalDateTimeString(max.c_str(), nullptr, &high) && compareDateTime(high, low);
  case inputWeek: {
    Week a, b;
    return checkWeekString(min.c_str(), nullptr, nullptr, &a.year, &a.week) &&
           checkWeekString(max.c_str(), nullptr, nullptr, &b.year, &b.week) &&
           (a.year > b.year || (a.year == b.year && a.week > b.week));
  }
  default: return false;
  }
}

// A number of a number or range input: the whole trimmed value.
bool readNumber(const RangeAttribute &attribute, double &number) {
  return attribute.present() &&
         values::parseFloatingPointNumber(&number, attribute.value.c_str(), values::numberWhole);
}

void reportRange(InterpreterW &in, ChecksMessage message, const RangeAttribute &first, const RangeAttribute &second,
                 const StrStore &element) {
  const MessageEntry &entry = checksMessage(message);
  StrStore text;
  appendMessageText(entry.text,
                    {in.getAttNameStore(first.index).view(), in.getAttNameStore(second.index).view(), element.view()},
                    text);
  Location where;
  in.getAttLocationByIndex(where, first.index, 1, nullptr);
  program_messages::addMessage(in, program_messages::deliver, entry.id, program_messages::storeError, 0, text, &where);
}

} // namespace

void checkInputAttributesForType(InterpreterW &in) {
  const int64_t type = inputTypeOf(in);
  if (type < 0) return;
  for (const AttributeTypes &row : inputAttributeTypes)
    if (!checkInputAttributeApplies(in, type, row)) return;
}

void checkInputRanges(InterpreterW &in) {
  const int64_t type = inputTypeOf(in);
  if (type < 0 || in.errorInfo.hasError()) return;
  const RangeAttribute max = rangeAttribute(in, u"max");
  const RangeAttribute min = rangeAttribute(in, u"min");
  const RangeAttribute value = rangeAttribute(in, u"value");
  if (in.errorInfo.hasError() || (!max.present() && !min.present())) return;
  bool a = false, b = false, c = false;
  if (type == inputNumber || type == inputRange) {
    double low = 0, high = 0, current = 0;
    const bool hasLow = readNumber(min, low), hasHigh = readNumber(max, high), hasValue = readNumber(value, current);
    a = hasHigh && hasLow && high < low;
    b = hasValue && hasHigh && current > high;
    c = hasValue && hasLow && current < low;
  } else if (max.present() && min.present()) {
    a = maxBeforeMin(type, min.value, max.value);
  }
  if (!a && !b && !c) return;
  // The element as the messages name it: "<" + tag + ">" and its class, for and id attributes.
  StrStore identification;
  document_values::getValueString(in, identification, 130);
  identification.trim();
  StrStore element(u"<");
  element.appendStore(in.getTagName()).appendText(u">");
  if (!identification.isEmpty()) element.appendText(u" ").appendStore(identification);
  if (a) reportRange(in, ChecksMessage::rangeMaxBelowMin, max, min, element);
  if (b) reportRange(in, ChecksMessage::rangeValueAboveMax, value, max, element);
  if (c) reportRange(in, ChecksMessage::rangeValueBelowMin, value, min, element);
}

} // namespace checks
