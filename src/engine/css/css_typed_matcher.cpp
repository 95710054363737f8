// What follows from a typed test's answer about one token: a negative value where none is allowed (465), a zero
// where none is allowed (504), a fraction or an exponent where an integer is due. The type still matches: these are
// the report, and the value checker goes on.
#include <string>

#include "base/str_store.h"
#include "engine/core/val_engine.h"
#include "engine/css/css_check_ids.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"

namespace {
constexpr uint32_t negativeSeen = 0x80; // state flags: a negative value was seen
} // namespace

void reportTypedFollowUps(StyleObject &object, const StyleToken &token, uint32_t options, uint64_t testFlags,
                          TypedKind kind) {
  StyleChecker *checker = object.getStyleChecker();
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
    object.engine->printCssError(css_check_ids::numZero, &object, &where, nameText.c_str(), tokenText.c_str(),
                                 positive ? 1 : 0);
  }
  const bool negativeReported = (options & typedmode::nonNegative) ||
                                ((options & typedmode::reportNegative) && (options & typedmode::report)) ||
                                (kind == TypedKind::number && (options & typedmode::numberNotNegative));
  if (negative && negativeReported)
    object.engine->printCssError(css_check_ids::numNegative, &object, &where, nameText.c_str(), tokenText.c_str());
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
    checker->addMessage(3, checker->messageId(css_check_ids::msgIntegerOnly), 16, category, text, where);
  }
}
