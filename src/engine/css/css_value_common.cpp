// The token tests and typed steps the value checkers share (css_value_common.h).
#include "engine/css/css_value_common.h"

#include "engine/api/settings_flags.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"

namespace value_common {

bool isWord(const StyleToken &token, std::u16string_view word) {
  // Lengths are compared before the letters, so a longer or shorter token is refused without the
  // case-blind comparison; a quoted "auto" is a string, not the keyword.
  return !token.isQuoted() && token.length() == word.size() && ascii_names::equalsNoCase(token.text(), word);
}

bool isWord(const StyleToken *token, std::u16string_view word) { return token && isWord(*token, word); }

bool isWordIn(const StyleToken &token, const char16_t *const *words) {
  if (token.isQuoted()) return false;
  // The loop ends at a null list, a null entry or the empty text that closes the list, so a list
  // passed here must have one of those ends or it is read past its bounds.
  for (; words && *words && **words; ++words)
    if (ascii_names::equalsNoCase(token.text(), *words)) return true;
  return false;
}

bool isWordIn(const StyleToken *token, const char16_t *const *words) { return token && isWordIn(*token, words); }

bool isPunctuation(const StyleToken &token, char16_t c) {
  // The length test stands before the index, so an empty token never reaches text()[0]; ","
  // matches and ",," does not.
  return !token.isQuoted() && token.length() == 1 && token.text()[0] == c;
}

bool runList(StyleObject &object, int32_t mode, uint64_t minimum, int64_t maximum, ValueCheckCallback element,
             const char16_t *expectedText, uint32_t flags, uint64_t *count) {
  // The typed fields (typeFlags, matchFlags, keywords) stay at zero, so this serves the callback
  // modes 1 and 2; modes 3 and 4 would get no type from here.
  StyleListMatcher list;
  list.mode = mode;
  list.minCount = minimum;
  list.maxCount = maximum;
  list.elementCheck = element;
  list.expectedText = expectedText;
  list.flags = flags;
  list.matchedCount = count;
  list.styleObject = &object;
  return list.match();
}

namespace {

// The token at the cursor when the checker can test it (tokenizing the value first when needed).
StyleToken *typedCandidate(StyleObject &object, StyleChecker *&checker) {
  // The value has to be split into tokens before the cursor can name one. The checker is handed
  // back through the reference and may be null, so callers use it only after a non-null token.
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.tokenAtCursor();
  checker = object.getStyleChecker();
  if (!token || !checker || token->isQuoted()) return nullptr;
  return token;
}

// Cursor and text position move together here, and the constant true lets a typed step end with
// this call as its success.
bool take(StyleObject &object) {
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

// Messages need both the caller's wish and a value that is not quiet: report true on a quiet value
// still gives 0.
uint32_t recordOf(const StyleObject &object, bool report) { return report && !isQuiet(object) ? 1 : 0; }

} // namespace

bool matchTimeToken(StyleObject &object, bool negativeAllowed, bool report) {
  StyleChecker *checker = nullptr;
  StyleToken *token = typedCandidate(object, checker);
  if (!token) return false;
  uint32_t flags = 0;
  // A refused token returns before take, so the cursor stays where it was and another alternative
  // can be tried. The test fills flags, but nothing here reads them.
  if (!checker->isStyleTime(&object, *token, &flags, recordOf(object, report), negativeAllowed ? 1 : 0)) return false;
  return take(object);
}

bool matchAngleToken(StyleObject &object, bool zero, bool report) {
  StyleChecker *checker = nullptr;
  StyleToken *token = typedCandidate(object, checker);
  if (!token) return false;
  // A zero accepted by matchValue returns at once without take, since matchValue has already moved
  // the cursor; a second step would skip the token after the zero.
  if (zero && object.matchValue(nullptr, StyleObject::typeZero, 0, nullptr)) return true;
  uint32_t flags = 0;
  const uint32_t start = 0;
  if (!checker->isStyleAngle(&object, *token, &start, &flags, recordOf(object, report))) return false;
  return take(object);
}

Location atToken(const StyleToken &token) { return StyleObject::messageLocationOf(token); }
Location atValue(const StyleObject &object) { return StyleObject::messageLocationOf(object.value); }
Location atName(const StyleObject &object) { return object.getOuterMessageLocation(); }

void appendVisit(StrStore &text, const StyleObject &object, const char16_t *address) {
  if (object.engine) css_run::appendVisitForMoreInfo(*object.engine, text, address, 0);
}

void appendReferencePage(StrStore &text, const StyleObject &object, const char16_t *property, const char16_t *section) {
  StrStore address;
  address.appendText(values::helpAddress(values::HelpAddress::cssReferenceProperties));
  address.appendText(property);
  // Only null leaves the anchor out; an empty section would still add a bare '#'. With property
  // "width" and section "values" the address ends in "width#values".
  if (section) {
    address.appendText(u"#");
    address.appendText(section);
  }
  appendVisit(text, object, address.c_str());
}

bool settingsFlag(const StyleObject &object, int32_t group, uint32_t bit) {
  // The engine is tested before the run context is asked for, and a null context answers false, so
  // callers need no test of their own.
  const CssRunContext *run = object.engine ? object.runContext() : nullptr;
  return run && run->settingsFlag(group, bit);
}

bool accessibilityOn(const StyleObject &object) {
  return settingsFlag(object, settings::validatorFlags2, settings::enableAccessibilityChecking);
}

bool extraInformation(const StyleObject &object) {
  CssRunContext *checker = object.runContext();
  return checker && checker->extraInformation();
}

// This and the next test ask the engine directly, not the run context, so they need no checker.
bool legacyMessages(const StyleObject &object) { return object.engine && markup::isLegacyEnabled(*object.engine); }

bool legacyUntil2027(const StyleObject &object) { return object.engine && markup::isLegacyEnabled27(*object.engine); }

bool strictCss(const StyleObject &object) {
  const CssRunContext *checker = object.runContext();
  return checker && checker->strictCss();
}

} // namespace value_common
