// The token expectations (a colon, a comma, a slash, a right parenthesis, a semicolon), the punctuation and spacing
// reports, and the matching of one value or a run of values of given types through the typed tests.
#include "engine/css/css_messages.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_value_range.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"

namespace {

using value_common::isPunctuation;

// An error of the message table (its id only while message ids are given).
void addTableError(StyleObject &object, CssMessage message, const StrStore &text, const Location &where) {
  // A value without a run context has nowhere to report to, so its message is dropped.
  if (CssRunContext *checker = object.runContext()) addCssEntry(*checker, 3, message, text, where, true);
}

bool isVarFunction(StyleToken &token) { return !token.isQuoted() && token.isFunctionNamed(u"var"); }

constexpr const char16_t *substitutionFunctions[] = {u"var", u"env", u"attr", u""};

// Besides the named functions a dashed function counts as well. The notDashedFunction flag is
// looked at first, so a token already known not to be one skips the isDashedFunction test.
bool isSubstitutionFunction(StyleToken &token) {
  if (token.isQuoted()) return false;
  if (token.isFunctionNamedOneOf(substitutionFunctions)) return true;
  return !(token.tokenFlags & StyleToken::notDashedFunction) && token.isDashedFunction();
}

// The empty string is the end mark at which inListNoCase stops. A keyword placed behind it would
// not be compared.
constexpr const char16_t *cssWideKeywords[] = {u"inherit", u"initial", u"unset", u"revert", u"revert-layer", u""};

// A quoted token is no keyword, so "inherit" in quotes does not match. A null list matches
// nothing, which lets matchTypedValue be called without keywords.
bool inListNoCase(const StyleToken &token, const char16_t *const *list) {
  if (token.isQuoted() || !list) return false;
  for (; *list && **list; ++list)
    if (ascii_names::equalsNoCase(token.text(), *list)) return true;
  return false;
}

} // namespace

// --- messages of the expectations --------------------------------------------------------------------------------

namespace {

// The punctuation c at the cursor (taken), else, with report bit 0, the message around the token there or after the
// value's last token.
bool expectPunctuation(StyleObject &object, char16_t c, uint32_t report, CssMessage aroundHere, CssMessage afterHere) {
  const uint64_t entry = object.cursor;
  // Quiet wins over the caller's report bit.
  const bool reporting = (report & 1) && !(object.contextFlags & StyleObject::Quiet);
  if (StyleToken *token = object.takeToken()) {
    // On a match the cursor stays behind the punctuation. Any other token is reported at its start
    // and given back below, so the caller can try it as something else.
    if (isPunctuation(*token, c)) return true;
    if (reporting && StyleObject::hasPlace(*token))
      addTableError(object, aroundHere, cssMessageText(aroundHere), StyleObject::tokenStartLocation(*token));
    object.cursor = entry;
    return false;
  }
  // No token was left, so the message points to the end of the value instead. A value with no
  // tokens at all has no place to point to and fails without a message.
  StyleToken *last = object.lastToken();
  if (reporting && last && StyleObject::hasPlace(*last)) {
    StrStore text = cssMessageText(afterHere);
    // A right parenthesis where a colon should follow hints at unbalanced brackets, hence the
    // extra sentence for this one pair.
    if (c == u':' && isPunctuation(*last, u')')) text.appendText(cssSentence(CssSentence::mismatchedRightParenthesis));
    addTableError(object, afterHere, text, StyleObject::messageLocationOf(*last));
  }
  return false;
}

// Takes every further token of the punctuation that follows directly, reporting each (unless quiet).
void takeRepeatedPunctuation(StyleObject &object, char16_t c, CssMessage message) {
  // The caller has taken the first one already. In "a,,,b" this reports and passes the second and
  // third comma, and the cursor ends at "b", so the extra commas cause no further errors.
  while (StyleToken *next = object.tokenAtCursor()) {
    if (!isPunctuation(*next, c)) break;
    ++object.cursor;
    if (!(object.contextFlags & StyleObject::Quiet))
      addTableError(object, message, cssMessageText(message), StyleObject::messageLocationOf(*next));
  }
}

} // namespace

bool StyleObject::expectColon(uint32_t report) {
  return expectPunctuation(*this, u':', report, CssMessage::colonAroundHere, CssMessage::colonAfterHere);
}

bool StyleObject::expectRightParen(uint32_t report) {
  return expectPunctuation(*this, u')', report, CssMessage::rightParenAroundHere, CssMessage::rightParenAfterHere);
}

bool StyleObject::expectSemicolon(uint32_t report) {
  return expectPunctuation(*this, u';', report, CssMessage::semicolonAroundHere, CssMessage::semicolonAfterHere);
}

bool StyleObject::expectComma(uint32_t flags) {
  // Bit 1 makes the comma optional inside an SVG attribute, where numbers may be separated by
  // blanks alone. acceptComma then succeeds even if there is none.
  if ((flags & 2) && svgAttributeDepth() != 0) return acceptComma();
  const uint64_t entry = cursor;
  if (StyleToken *token = takeToken()) {
    if (isPunctuation(*token, u',')) {
      // In a quiet check the repeats are left alone, so the cursor then stands right behind the
      // first comma, not behind the last.
      if (!(contextFlags & Quiet)) takeRepeatedPunctuation(*this, u',', CssMessage::extraComma);
      syncTextPosition();
      return true;
    }
    // The cursor has to go back before tokenBeforeCursor is asked: the wanted token is the one in
    // front of the gap, and the message is placed just behind it.
    cursor = entry;
    StyleToken *before = tokenBeforeCursor();
    // A var() on either side silences the message, since the comma may come from the text it is
    // replaced with.
    if ((flags & 1) && !(contextFlags & Quiet) && before && hasPlace(*before) && !isVarFunction(*before) &&
        !isVarFunction(*token))
      addTableError(*this, CssMessage::commaAroundHere, cssMessageText(CssMessage::commaAroundHere),
                    locationAfter(*before));
    return false;
  }
  StyleToken *last = lastToken();
  if ((flags & 1) && !(contextFlags & Quiet) && last && hasPlace(*last) && !isVarFunction(*last))
    addTableError(*this, CssMessage::commaAfterHere, cssMessageText(CssMessage::commaAfterHere),
                  messageLocationOf(*last));
  return false;
}

// Passes bit 0 alone, so a missing comma is reported and, unlike with bit 1, an SVG attribute
// makes no exception.
bool StyleObject::requireComma() { return expectComma(1); }

bool StyleObject::acceptComma() {
  const uint64_t entry = cursor;
  if (StyleToken *token = takeToken()) {
    if (isPunctuation(*token, u',')) return true;
  }
  cursor = entry;
  // In an SVG attribute the answer is true with the cursor unmoved, so a caller cannot tell from
  // the result whether a comma was taken.
  return svgAttributeDepth() != 0;
}

// A missing slash is not reported and the cursor is put back, so this can be used to probe for an
// optional part. Repeated slashes are reported.
bool StyleObject::expectSlash() {
  const uint64_t entry = cursor;
  if (StyleToken *token = takeToken()) {
    if (isPunctuation(*token, u'/')) {
      if (!(contextFlags & Quiet)) takeRepeatedPunctuation(*this, u'/', CssMessage::extraSlash);
      return true;
    }
  }
  cursor = entry;
  return false;
}

// Has to be called after the repeated value was taken, because the message goes to the token
// before the cursor. With an earlier token given, the wording quotes that one too.
void StyleObject::reportRepeatedValue(const char16_t *typeName, const StyleToken *earlier) {
  if (contextFlags & Quiet) return;
  StyleToken *before = tokenBeforeCursor();
  if (!before) return;
  const CssMessage message = earlier ? CssMessage::repeatedValueWith : CssMessage::repeatedValue;
  const StrStore text = earlier ? cssMessageText(message, {typeName, earlier->text()})
                                : cssMessageText(message, {typeName});
  addTableError(*this, message, text, messageLocationOf(*before));
}

// --- the typed matcher -------------------------------------------------------------------------------------------
// The types the value core tests itself: keywords, the CSS-wide keywords, lengths, percentages, numbers, integers,
// a unitless zero and strings. The other types (colours, images, url(), angles, times and the rest) come with their
// tests.

bool StyleObject::matchTypedValue(const char16_t *const *keywords, uint32_t types, uint32_t options,
                                  StyleValueRange *range) {
  // The two calling styles differ by one token: matchBeforeCursor tests a token the caller has
  // already taken, otherwise the one still to come is tested. The cursor itself is not moved in
  // this function.
  StyleToken *token = (options & matchBeforeCursor) ? tokenBeforeCursor() : tokenAtCursor();
  StyleChecker *checker = getStyleChecker();
  if (!token || !checker) return false;
  const bool silent = (options & matchNoMessages) || (contextFlags & Quiet);
  const uint32_t record = silent ? 0 : 1;
  if ((types & typeKeywords) && inListNoCase(*token, keywords)) return true;
  if ((types & typeCssWide) && inListNoCase(*token, cssWideKeywords)) return true;
  // A string is settled here either way, so a quoted "10px" never reaches the length test.
  if (token->isQuoted()) {
    if (!(types & typeString)) return false;
    noteStringValue(*this, *token, options);
    return true;
  }
  // Only reports: the keyword is not accepted by this bit, and the token still goes through the
  // tests below.
  if ((types & typeReportCssWide) && !silent && inListNoCase(*token, cssWideKeywords)) {
    const Location where = messageLocationOf(*token);
    if (engine) css_run::printCssError(*engine, 388, this, &where, nullptr);
  }
  if (types & typeLength) {
    uint64_t found = 0;
    if (checker->isStyleLength(this, token, 0, &found, record)) {
      reportTypedFollowUps(*this, *token, options, found, TypedKind::length);
      return true;
    }
  }
  if (types & typePercentage) {
    double found = 0;
    uint64_t testFlags = 0;
    if (checker->isStylePercentage(this, *token, &found, &testFlags, record)) {
      // Stored before the range is tested, so the caller can read the percentage even when it is
      // refused.
      if (range) range->value = found;
      // Without a range every percentage fits. One outside its range is refused when silent or
      // when matchReport is not set, after the number types below have had their turn.
      if (!range || range->contains(found)) {
        reportTypedFollowUps(*this, *token, options, testFlags, TypedKind::percentage);
        return true;
      }
      // Outside its range: with reporting on the range message is the report and the type still matches.
      if (!silent && (options & matchReport)) {
        StrStore text;
        range->formatPercentageMessage(text, *token);
        addCssEntry(*checker, 3, CssMessage::valueOutOfRange, text, messageLocationOf(*token));
        return true;
      }
    }
  }
  if (types & (typeNumber | typeInteger | typeZero)) {
    double found = 0;
    uint32_t flags = 0;
    if (checker->isStyleNumber(this, *token, &found, &flags, record)) {
      const bool math = (flags & 0x400000) != 0;
      // A math result counts as whole whatever else its flags say. Flags of 0x8 alone give false,
      // while 0x400008 gives true, and the 0x8 is then stripped before the follow-up reports see
      // it.
      const bool whole = math || !(flags & (0x8 | 0x8000));
      const bool zero = (flags & 0x800) != 0;
      const bool integerOnly = (types & typeInteger) && !(types & typeNumber);
      // A fraction where an integer is due is reported and still matches.
      bool typeFits = (types & typeNumber) || (types & typeInteger) || ((types & typeZero) && zero);
      // With typeZero as the only number type, 0 fits and 5 does not. Together with typeNumber or
      // typeInteger it narrows nothing.
      if ((types & typeZero) && !(types & (typeNumber | typeInteger))) typeFits = zero;
      if (typeFits) {
        if (range) range->value = found;
        reportTypedFollowUps(*this, *token, options, whole ? (flags & ~uint32_t{0x8 | 0x8000}) : flags,
                             integerOnly ? TypedKind::integerOnly : TypedKind::number, found);
        // For numbers the range decides only about the message: the token matches either way,
        // unlike a percentage. Math results are not held against the range at all.
        if (!math && range && !range->contains(found) && !silent) {
          StrStore text;
          range->formatNumberMessage(text, *token);
          addCssEntry(*checker, 3, CssMessage::valueOutOfRange, text, messageLocationOf(*token));
        }
        return true;
      }
    }
  }
  // No type took the token: a report that is not part of a grammar's token-by-token match says what was expected.
  if ((options & matchReport) && !(options & matchNoExtraText)) reportExpectedValues(keywords, types, options);
  return false;
}

// Takes one token and tests it from behind, or leaves the cursor where it was. A failure adds no
// list of expected values, because callers may try several alternatives in turn.
bool StyleObject::matchValue(const char16_t *const *keywords, uint32_t types, uint32_t options,
                             StyleValueRange *range) {
  const uint64_t entry = cursor;
  if (!takeToken()) {
    cursor = entry;
    return false;
  }
  uint32_t matcherOptions = options | matchBeforeCursor | matchTruthValue | matchNoExtraText |
                                 ((contextFlags & Quiet) ? matchNoMessages : matchReport);
  matcherOptions |= (contextFlags & Quiet) ? matchNoMessages : matchReport;
  if (matchTypedValue(keywords, types, matcherOptions, range)) {
    syncTextPosition();
    return true;
  }
  // The cursor has not been put back yet, so this is still the token that matchTypedValue refused.
  StyleToken *before = tokenBeforeCursor();
  if (propertyIdValue() == values::knownCssPropertyId(u"background-image") && before &&
      isSubstitutionFunction(*before)) {
    if (cursor < tokenCountOf()) ++cursor;
    syncTextPosition();
    return true;
  }
  cursor = entry;
  return false;
}

// Matches a run of minimum to maximum tokens and leaves the cursor behind the last one that fits.
// The first match is required even with a minimum of 0. On failure the cursor is restored.
bool StyleObject::matchValues(const char16_t *const *keywords, uint32_t types, uint64_t minimum, uint64_t maximum,
                              uint32_t options, StyleValueRange *range) {
  const uint64_t entry = cursor;
  // The tests look at the token before the cursor, so a value not yet started is moved to 1 to
  // bring its first token into view. An empty value stays at 0 and fails on the next line.
  if (cursor == 0 && tokenCountOf() > 0) cursor = 1;
  if (cursor == 0 || !matchTypedValue(keywords, types, options | matchBeforeCursor, range)) {
    cursor = entry;
    return false;
  }
  if (minimum < 2 && maximum == 1) return true;
  uint64_t count = 1;
  // For lengths with minimum 2 and maximum 4, "10px 20px red" runs like this: the cursor goes from
  // 0 to 1 for the first match and to 2 for the second, then to 3 for "red", which fails. It steps
  // back to 2, and a count of 2 is enough.
  while (count < maximum && cursor < tokenCountOf()) {
    ++cursor;
    if (!matchTypedValue(keywords, types, options | matchBeforeCursor, range)) {
      --cursor;
      break;
    }
    ++count;
  }
  if (count >= minimum) return true;
  cursor = entry;
  return false;
}

// Takes a var(), env(), attr() or dashed function whatever types the grammar wants, as its result
// is not known here. Anything else is given back.
bool StyleObject::matchSubstitutionFunction() {
  const uint64_t entry = cursor;
  StyleToken *token = takeToken();
  if (token && isSubstitutionFunction(*token)) {
    syncTextPosition();
    return true;
  }
  cursor = entry;
  return false;
}
