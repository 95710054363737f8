// runProgram(73) and (74): the numeric attributes of a progress element (value against max) and of a meter element
// (value against min and max, low against high, and low, high and optimum against min and max), read from the
// element's structure node right after its start tag. All messages are errors without an id or a category.
#include <cstdint>
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/structure_support.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/values/value_numbers.h"
#include "engine/values/value_text.h"

namespace checks {

namespace {

using View = std::u16string_view;

// One numeric attribute of the element: whether it is there, whether its value is a number, the number.
struct NumberAttribute {
  // Null when the element lacks the attribute; name() and place() then return the fallback and a
  // default location.
  NodeAttribute *attribute = nullptr;
  // False for a missing attribute, a null value and a value that does not parse alike. number may
  // be used only when this is true.
  bool valid = false;
  double number = 0;

  bool present() const { return attribute != nullptr; }
  View name(View fallback) const { return attribute ? attribute->name() : fallback; }
  Location place() const { return attribute ? attribute->location() : Location(); }
};

// Never fails outright: the caller gets a record in every case and decides by valid whether to use
// the number.
NumberAttribute readNumber(const KZNodeClass &element, const char16_t *name) {
  NumberAttribute out;
  out.attribute = element.findAttributeByText(name, -1, 0);
  if (out.attribute) {
    const char16_t *value = out.attribute->value();
    out.valid = value && values::parseFloatingPointNumber(&out.number, value, 0);
  }
  return out;
}

// The element of the current tag when it is named name (ignoring case).
const KZNodeClass *judgedElement(InterpreterW &in, View name) {
  // Must come first, as the next line dereferences the engine.
  if (!in.engine) return nullptr;
  const TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  // The structure node held by the current tag is preferred; closedElement serves only when the
  // tag has none.
  const KZNodeClass *node = parts.structureElement ? parts.structureElement : closedElement(in);
  return node && node->isElement && values::equalsNoCase(node->elementNameView(), name) ? node : nullptr;
}

// Fixes the message type and the other constant arguments for the checks here. The low-above-high
// message calls addMessage itself because it appends a second sentence to its text first.
void error(InterpreterW &in, ChecksMessage message, std::initializer_list<View> args, const Location &where) {
  program_messages::addMessage(in, 0x1, -1, program_messages::storeError, 0, entryText(message, args), &where);
}

// Returns a temporary. Callers take its view inside the call that uses it, where the temporary
// still lives; a view kept for a later statement would dangle.
StrStore twoDecimals(double number) {
  StrStore text;
  values::appendTwoDecimals(text, number);
  return text;
}

// Both limits are inclusive. The two tests are independent, so with min 10 and max 5 a bound of 7
// draws both messages. Call it only with a valid bound, since the number is used unchecked.
void checkMeterBound(InterpreterW &in, const NumberAttribute &bound, double min, double max) {
  const View name = bound.name(View());
  if (bound.number < min) error(in, ChecksMessage::meterBelowMin, {name, twoDecimals(min).view()}, bound.place());
  if (bound.number > max) error(in, ChecksMessage::meterAboveMax, {name, twoDecimals(max).view()}, bound.place());
}

} // namespace

void checkProgressValues(InterpreterW &in) {
  const KZNodeClass *element = judgedElement(in, u"progress");
  if (!element) return;
  const NumberAttribute value = readNumber(*element, u"value");
  if (!value.valid) return;
  const NumberAttribute max = readNumber(*element, u"max");
  // A max that is missing or not a number makes 1 the limit: value 1.5 is then reported, value 1
  // is not.
  if (!max.valid) {
    if (value.number > 1.0) error(in, ChecksMessage::progressAboveOne, {value.name(u"value")}, value.place());
  } else if (value.number > max.number) {
    error(in, ChecksMessage::progressAboveMax, {value.name(u"value"), max.name(u"max")}, value.place());
  }
}

void checkMeterValues(InterpreterW &in) {
  const KZNodeClass *element = judgedElement(in, u"meter");
  if (!element) return;
  const NumberAttribute value = readNumber(*element, u"value");
  const NumberAttribute min = readNumber(*element, u"min");
  const NumberAttribute max = readNumber(*element, u"max");
  // The ends of the range, not the attributes of the same names, which are read further down. A
  // min or max that is missing or not a number is replaced by its default, 0 or 1.
  const double low = min.valid ? min.number : 0.0;
  const double high = max.valid ? max.number : 1.0;
  // A missing value and one that is not a number get the same message, and the checks of low, high
  // and optimum still follow.
  if (!value.valid) {
    error(in, ChecksMessage::meterNoValue, {element->elementNameView()}, placeOf(element));
  } else {
    const View valueName = value.name(u"value");
    // The wording depends on where the limit came from: value 3 without a max exceeds the default
    // 1 and gets the default message, while with max="2" the message names the attribute.
    if (value.number < low) {
      if (min.valid) error(in, ChecksMessage::meterBelowMinAttribute, {valueName, min.name(u"min")}, value.place());
      else error(in, ChecksMessage::meterBelowDefaultMin, {valueName}, value.place());
    }
    if (value.number > high) {
      if (max.valid) error(in, ChecksMessage::meterAboveMaxAttribute, {valueName, max.name(u"max")}, value.place());
      else error(in, ChecksMessage::meterAboveDefaultMax, {valueName}, value.place());
    }
  }
  const NumberAttribute lowAttribute = readNumber(*element, u"low");
  const NumberAttribute highAttribute = readNumber(*element, u"high");
  // Needs both numbers; equal ones pass. For low 0.8 and high 0.3 the message is placed at the low
  // attribute and gives both values.
  if (lowAttribute.valid && highAttribute.valid && highAttribute.number < lowAttribute.number) {
    StrStore text = entryText(ChecksMessage::meterLowAboveHigh, {lowAttribute.name(View()),
                                                                 twoDecimals(lowAttribute.number).view(),
                                                                 highAttribute.name(View())});
    appendSentence(text, ChecksSentence::meterHighValue, {twoDecimals(highAttribute.number).view()});
    const Location where = lowAttribute.place();
    program_messages::addMessage(in, 0x1, -1, program_messages::storeError, 0, text, &where);
  }
  // Each attribute is held against the range by itself, so one pair can draw the message above and
  // range messages as well.
  for (const NumberAttribute *bound : {&lowAttribute, &highAttribute}) {
    if (bound->valid) checkMeterBound(in, *bound, low, high);
  }
  const NumberAttribute optimum = readNumber(*element, u"optimum");
  // Compared only with the range; its relation to the low and high attributes is not examined.
  if (optimum.valid) checkMeterBound(in, optimum, low, high);
}

} // namespace checks
