// What follows from a typed test's answer about one token: a negative value where none is allowed (465), a zero
// where none is allowed (504), a fraction or an exponent where an integer is due. The type still matches: these are
// the report, and the value checker goes on.
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"

namespace {
constexpr uint32_t negativeSeen = 0x80; // state flags: a negative value was seen
constexpr uint32_t stringSeen = 0x40;   // state flags: a quoted string was accepted
} // namespace

namespace {

// A number outside 0 to 1: clamped for the opacity-like properties (a counted warning), an error for the others.
void noteOutsideZeroToOne(CssRunContext &checker, StyleObject &object, const StyleToken &token) {
  struct Clamped {
    std::u16string_view name;
    CssCounter counter;
    int32_t msgid;
  };
  static constexpr Clamped clamped[] = {
      {u"opacity", CssCounter::css_opacity_valuenot0to1_msgcount, css_ids::msgCssOpacityValuenot0to1},
      {u"shape-image-threshold", CssCounter::css_shape_image_threshold_valuenot0to1_msgcount,
       css_ids::msgCssShapeImageThresholdValuenot0to1},
      {u"stroke-opacity", CssCounter::css_stroke_opacity_valuenot0to1_msgcount,
       css_ids::msgCssStrokeOpacityValuenot0to1},
      {u"fill-opacity", CssCounter::css_fill_opacity_valuenot0to1_msgcount, css_ids::msgCssFillOpacityValuenot0to1},
      {u"stop-opacity", CssCounter::css_stop_opacity_valuenot0to1_msgcount, css_ids::msgCssStopOpacityValuenot0to1},
      {u"flood-opacity", CssCounter::css_flood_opacity_valuenot0to1_msgcount, css_ids::msgCssFloodOpacityValuenot0to1},
  };
  const std::u16string_view name = object.name.text();
  for (const Clamped &entry : clamped) {
    if (!ascii_names::equalsNoCase(name, entry.name)) continue;
    if (checker.incrementCounter(entry.counter) > 3) return;
    StrStore text(u"The \"");
    text.appendUnicodeString(name).appendText(u"\" property has a value outside the range of 0.0 to 1.0. While this "
                                              u"is technically valid, the number will be clamped to the range of 0.0 "
                                              u"to 1.0.");
    values::appendMessageLimitNote(text, 3);
    checker.addMessage(3, entry.msgid, 8, 46, text, object.getOuterMessageLocation());
    return;
  }
  StrStore text;
  if (object.stateFlags & StyleObject::FunctionArguments) {
    text.appendText(u"This function value must be between 0 and 1 (inclusive) but \"");
  } else {
    text.appendText(u"The \"").appendUnicodeString(name).appendText(
        u"\" property has a value that should be between 0 and 1 (inclusive). \"");
  }
  text.appendUnicodeString(token.text());
  text.appendText(u"\" is not within this range.");
  checker.addMessage(3, checker.messageId(css_ids::msgOutsideZeroToOne), 16, 46, text,
                     StyleObject::messageLocationOf(token));
}

} // namespace

void noteStringValue(StyleObject &object, const StyleToken &token, uint32_t options) {
  object.stateFlags |= stringSeen;
  CssRunContext *checker = object.runContext();
  if (!checker || (options & typedmode::quiet) || (object.contextFlags & StyleObject::Quiet)) return;
  const Location where = StyleObject::messageLocationOf(token);
  if ((options & StyleObject::matchOneCharacter) && token.getDecodedLength() != 1)
    addCssEntry(*checker, 3, CssMessage::oneCharacter, cssMessageText(CssMessage::oneCharacter), where, true);
  const std::u16string_view text = token.text();
  const size_t amp = text.find(u'&');
  if (amp == std::u16string_view::npos || text.find(u';', amp) == std::u16string_view::npos) return;
  StrStore copy(size_t{0}, text);
  const StrStore before(size_t{0}, text);
  copy.decodeEntities(0);
  if (copy.view() == before.view()) return;
  if (checker->incrementCounter(CssCounter::css_string_HTML_entitities_warning_msgcount) > 3) return;
  StrStore message = cssMessageText(CssMessage::characterReferences);
  values::appendMessageLimitNote(message, 3);
  addCssEntry(*checker, 3, CssMessage::characterReferences, message, where, true);
}

void reportTypedFollowUps(StyleObject &object, const StyleToken &token, uint32_t options, uint64_t testFlags,
                          TypedKind kind, double number) {
  CssRunContext *checker = object.runContext();
  if (!checker || !object.engine) return;
  const bool quiet = (options & typedmode::quiet) || (object.contextFlags & StyleObject::Quiet);
  const bool negative = (testFlags & 0x2) != 0;
  const bool zero = (testFlags & 0x800) != 0;
  const Location where = StyleObject::messageLocationOf(token);
  const std::u16string tokenText(token.text());
  const std::u16string nameText(object.name.text());
  if (negative) object.stateFlags |= negativeSeen;
  if (quiet) return;
  if (zero && (options & typedmode::notZero)) {
    const bool positive = (options & (typedmode::nonNegative | typedmode::notZero | typedmode::numberNotNegative)) ==
                          (typedmode::nonNegative | typedmode::notZero | typedmode::numberNotNegative);
    css_run::printCssError(*object.engine, css_ids::numZero, &object, &where, nameText.c_str(), tokenText.c_str(),
                           positive ? 1 : 0);
  }
  const bool negativeReported = (options & typedmode::nonNegative) ||
                                ((options & typedmode::reportNegative) && (options & typedmode::report)) ||
                                (kind == TypedKind::number && (options & typedmode::numberNotNegative));
  if (negative && negativeReported)
    css_run::printCssError(*object.engine, css_ids::numNegative, &object, &where, nameText.c_str(), tokenText.c_str());
  const bool numeric = kind == TypedKind::number || kind == TypedKind::integerOnly;
  if (numeric && (options & typedmode::zeroToOneNotes) && (options & typedmode::report) && (number < 0 || number > 1))
    noteOutsideZeroToOne(*checker, object, token);
  if (kind == TypedKind::integerOnly && (testFlags & (0x8 | 0x8000))) {
    const char16_t *form = (testFlags & 0x8000) ? u"scientific notation" : u"floating point";
    StrStore text;
    int32_t category = 16;
    if (object.stateFlags & StyleObject::FunctionArguments) {
      text.appendText(u"This \"").appendUnicodeString(tokenText).appendText(u"\" function value cannot be a ");
      text.appendText(form).appendText(u" value.");
    } else if (!nameText.empty()) {
      text.appendText(u"The \"").appendUnicodeString(nameText).appendText(u"\" ");
      text.appendText(object.getContextKindName()).appendText(u" cannot have a ").appendText(form);
      text.appendText(u" value like \"").appendUnicodeString(tokenText).appendText(u"\".");
      category = 64;
    } else {
      text.appendText(u"This \"").appendUnicodeString(tokenText).appendText(u"\" value cannot be a ");
      text.appendText(form).appendText(u" value.");
    }
    text.appendText(u" Should this be an integer value?");
    checker->addMessage(3, checker->messageId(css_ids::msgIntegerOnly), 16, category, text, where);
  }
}
