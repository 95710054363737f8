// The grid productions: grid lines with their two integer errors, line names, track sizes, fixed sizes, the
// repeat() forms (a repeat() token is classified by quiet trials in each context) and the track lists made of them.
#include "engine/css/css_condition_steps.h"
#include "engine/css/css_functions.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"

using namespace css_conditions;

namespace {

// These names are passed on as a check's context name, so one repeat() token can be tried against
// several argument grammars in turn. The same constants must serve the quiet trial and the later
// run with messages, or the two would judge the token by different rules.
constexpr const char16_t *trackRepeat = u"grid-track-repeat";
constexpr const char16_t *fixedRepeat = u"grid-fixed-repeat";
constexpr const char16_t *autoRepeat = u"grid-auto-repeat";
constexpr const char16_t *subgridRepeat = u"grid-subgrid-repeat";
constexpr const char16_t *fixedSize = u"grid-fixed-size";

constexpr const char16_t *trackSizeKeywords[] = {u"min-content", u"max-content", u"auto", u""};
constexpr const char16_t *legacySizeKeywords[] = {u"-webkit-max-content", u"-webkit-min-content", u""};

// Looks at the token's nature before its name: a null token, a quoted string and a token flagged
// notFunctionCall are refused without isFunctionNamed being asked. Callers may therefore pass the
// result of peek straight in at the end of the value.
bool isFunctionNamedHere(StyleToken *token, std::u16string_view name) {
  return token && !token->isQuoted() && !(token->tokenFlags & StyleToken::notFunctionCall) && isFunctionToken(token) &&
         token->isFunctionNamed(name);
}

// A space list of element with at least minimum elements.
bool spaceList(StyleObject &object, ValueCheckCallback element, uint64_t minimum) {
  return value_common::runList(object, 2, minimum, 0, element, nullptr);
}

bool customIdentElement(StyleObject &object) { return object.matchCustomIdent(); }
bool fixedTrackElement(StyleObject &object) { return object.matchFixedTrackElement(); }
bool trackListElement(StyleObject &object) { return object.matchTrackListElement(); }
bool explicitTrackElement(StyleObject &object) { return object.matchExplicitTrackElement(); }

// One or more track elements, then optional line names.
bool matchTrackListOf(StyleObject &object, ValueCheckCallback element) {
  // An element takes line names before its track, so names after the last track are left over by
  // the list and are picked up here. In "[a] 1fr [b]" the element takes [a] and 1fr, then the call
  // below takes [b].
  if (!spaceList(object, element, 1)) return false;
  object.matchLineNames();
  object.syncTextPosition();
  return true;
}

// Whether the text is a zero written with digits only (an optional sign).
bool isWrittenZero(std::u16string_view text) {
  // Skips one sign, then wants at least one character, and nothing but zeros. "0", "+0" and "-000"
  // pass; "-" alone fails because i already equals the size, and "0.0" fails at the point.
  size_t i = !text.empty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
  if (i >= text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] != u'0') return false;
  return true;
}

// The function dispatcher on the repeat() token at index, with messages, in context: whether its value ended
// accepted.
bool checkRepeatInContext(StyleObject &object, StyleToken &token, const char16_t *context) {
  StyleChecker *checker = object.getStyleChecker();
  if (!checker) return false;
  SubValueCheck check(object, token);
  check.contextName = context;
  checker->checkFunctionValue(check);
  return (check.arguments.stateFlags & StyleObject::Accepted) != 0;
}

} // namespace

// Precondition: the cursor stands just past the token. The verdict is copied out before the inner
// block ends, since the check object is gone afterwards. Acceptance moves the cursor back by one
// and refusal does not, so the callers here set the cursor again after each trial.
bool StyleObject::testFunctionInContext(StyleToken &token, const char16_t *contextName) {
  StyleChecker *checker = getStyleChecker();
  if (!checker) return false;
  bool accepted = false;
  {
    QuietScope quiet(*this);
    SubValueCheck check(*this, token);
    check.contextName = contextName;
    checker->checkFunctionValue(check);
    accepted = (check.arguments.stateFlags & Accepted) != 0;
  }
  if (accepted && cursor > 0) --cursor;
  return accepted;
}

// Collects up to three parts in any order as bits: 1 integer, 2 name, 4 "span". "2 foo" gives 1,
// then 3, and is accepted. Parts 0 and 4, nothing or a lone "span", restore the cursor and fail.
// outStart is written even on failure when tokens are exhausted or refused, outEnd only on
// success.
bool StyleObject::matchGridLine(uint64_t *outStart, uint64_t *outEnd) {
  if (!tokenized()) tokenize();
  const uint64_t start = cursor;
  if (outStart) *outStart = start;
  StyleToken *first = peek(*this);
  if (!first) return false;
  if (isWord(first, u"auto")) {
    ++cursor;
  } else {
    uint32_t parts = 0;
    StyleToken *integer = nullptr;
    for (int round = 0; round < 3; ++round) {
      StyleToken *token = peek(*this);
      if (!token) break;
      if (!(parts & 1) && !token->isQuoted()) {
        // The typed matcher is asked to look before the cursor, so the token is stepped over first
        // and given back below if it is no integer; otherwise the name and "span" tests would read
        // the wrong token.
        ++cursor;
        if (matchTypedValue(nullptr, typeInteger, matchBeforeCursor | matchTruthValue | matchNoExtraText |
                                                      ((contextFlags & Quiet) ? matchNoMessages : 0),
                            nullptr)) {
          integer = token;
          parts |= 1;
          continue;
        }
        --cursor;
      }
      if (!(parts & 2) && matchCustomIdent()) {
        parts |= 2;
        continue;
      }
      if (parts & 4) break;
      if (isWord(token, u"span")) {
        ++cursor;
        parts |= 4;
        continue;
      }
      break;
    }
    if (parts == 2) {
    } else if (parts >= 5) {
      // With "span" a count below one is reported, yet the line still matches, so the caller does
      // not add a second error for the same text. "span -2" is caught by its sign and "span 0" by
      // isWrittenZero.
      if (integer && !isQuiet(*this)) {
        const std::u16string_view t = integer->text();
        if (!t.empty() && (t[0] == u'-' || isWrittenZero(t)))
          if (CssRunContext *checker = runContext())
            addCssEntry(*checker, 3, CssMessage::positiveIntegerRequired,
                        cssMessageText(CssMessage::positiveIntegerRequired), at(*integer));
      }
    } else if (parts == 1 || parts == 3) {
      // Without "span" a negative integer is allowed, and just a written zero is reported. Here
      // too the grammar match stands.
      if (!isQuiet(*this) && integer && !integer->isQuoted() && isWrittenZero(integer->text()))
        if (CssRunContext *checker = runContext())
          addCssEntry(*checker, 3, CssMessage::nonZeroIntegerRequired,
                      cssMessageText(CssMessage::nonZeroIntegerRequired), at(*integer));
    } else {
      cursor = start;
      return false;
    }
  }
  if (outEnd) *outEnd = cursor;
  syncTextPosition();
  return true;
}

bool StyleObject::matchLineNames() {
  if (!tokenized()) tokenize();
  const uint64_t start = cursor;
  if (!isPunct(peek(*this), u'[')) return false;
  ++cursor;
  // A minimum of zero lets "[]" through. The list's result is ignored because the closing bracket
  // test decides; if it is missing, the cursor returns to the opening bracket.
  spaceList(*this, customIdentElement, 0);
  if (!isPunct(peek(*this), u']')) {
    cursor = start;
    return false;
  }
  ++cursor;
  syncTextPosition();
  return true;
}

bool StyleObject::matchTrackSize(StyleObject &object) {
  if (object.matchFunction(u"minmax") || object.matchFunction(u"fit-content")) return true;
  if (object.matchValue(trackSizeKeywords, typeKeywords | typeLength | typePercentage, typedmode::nonNegative,
                        nullptr))
    return true;
  // The flex unit (fr) where a track size may stand.
  StyleToken *token = peek(object);
  StyleChecker *checker = object.getStyleChecker();
  const uint32_t flexStart = 0;
  // A leading minus is refused here, which keeps negative fr values out, in line with the
  // nonNegative mode used for lengths and percentages above.
  if (token && checker && !token->isQuoted() && !token->text().empty() && token->text()[0] != u'-' &&
      checker->isStyleFlex(nullptr, token, &flexStart, nullptr, 0)) {
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  return checker && !checker->strictCss() && object.matchValue(legacySizeKeywords, typeKeywords, 0, nullptr);
}

bool StyleObject::matchFixedSize(StyleObject &object) {
  StyleToken *token = peek(object);
  if (isFunctionNamedHere(token, u"minmax")) {
    // The minmax() token counts as matched whatever the checker finds inside it, so errors in its
    // arguments are not followed by a refusal of the whole track.
    if (StyleChecker *checker = object.getStyleChecker()) checker->checkFunctionToken(object, *token, fixedSize, 0);
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  return object.matchValue(nullptr, typeLength | typePercentage, typedmode::nonNegative, nullptr);
}

bool StyleObject::matchFixedRepeat() {
  const uint64_t start = cursor;
  StyleToken *token = peek(*this);
  if (!isFunctionNamedHere(token, u"repeat")) return false;
  cursor = start + 1; // the trials read the token before the cursor
  // The auto reading is ruled out quietly first, and messages are given only in the run that
  // decides. Each attempt starts one past the token again because a trial may have moved the
  // cursor.
  const bool asAuto = testFunctionInContext(*token, autoRepeat);
  cursor = start + 1;
  if (!asAuto && checkRepeatInContext(*this, *token, fixedRepeat)) {
    syncTextPosition();
    return true;
  }
  cursor = start;
  return false;
}

bool StyleObject::matchAutoRepeat() {
  const uint64_t start = cursor;
  StyleToken *token = peek(*this);
  if (!isFunctionNamedHere(token, u"repeat")) return false;
  cursor = start + 1;
  const bool asTrack = testFunctionInContext(*token, trackRepeat);
  cursor = start + 1;
  const bool asFixed = !asTrack && testFunctionInContext(*token, fixedRepeat);
  cursor = start + 1;
  // The auto form comes last: a repeat() that also fits the track or the fixed grammar is refused
  // here and left to those lists.
  if (!asTrack && !asFixed && checkRepeatInContext(*this, *token, autoRepeat)) {
    syncTextPosition();
    return true;
  }
  cursor = start;
  return false;
}

bool StyleObject::matchFixedTrackElement() {
  const uint64_t start = cursor;
  matchLineNames();
  if (matchFixedSize(*this) || matchFixedRepeat()) {
    syncTextPosition();
    return true;
  }
  cursor = start;
  return false;
}

bool StyleObject::matchAutoTrackList() {
  const uint64_t start = cursor;
  // For "[a] repeat(auto-fill, 100px)" the fixed element takes [a], fails at the repeat() and puts
  // the cursor back, so the next call can read [a] again before the auto repeat. The auto repeat
  // itself is required; the fixed tracks on either side are not.
  spaceList(*this, fixedTrackElement, 0);
  matchLineNames();
  if (!matchAutoRepeat()) {
    cursor = start;
    return false;
  }
  spaceList(*this, fixedTrackElement, 0);
  matchLineNames();
  syncTextPosition();
  return true;
}

bool StyleObject::matchTrackListElement() {
  const uint64_t start = cursor;
  matchLineNames();
  if (matchTrackSize(*this)) return true;
  StyleToken *token = peek(*this);
  if (isFunctionNamedHere(token, u"repeat")) {
    // A repeat() of auto-fill or auto-fit belongs to the auto track list, which has no other track repeat.
    const uint64_t at = cursor;
    cursor = at + 1; // the trial reads the token before the cursor
    const bool asAuto = testFunctionInContext(*token, autoRepeat);
    cursor = at;
    if (asAuto) {
      cursor = start;
      return false;
    }
    if (StyleChecker *checker = getStyleChecker()) checker->checkFunctionToken(*this, *token, trackRepeat, 0);
    ++cursor;
    syncTextPosition();
    return true;
  }
  cursor = start;
  return false;
}

bool StyleObject::matchTrackList() { return matchTrackListOf(*this, trackListElement); }

bool StyleObject::matchExplicitTrackElement() {
  const uint64_t start = cursor;
  matchLineNames();
  if (matchTrackSize(*this)) return true;
  cursor = start;
  return false;
}

bool StyleObject::matchExplicitTrackList() { return matchTrackListOf(*this, explicitTrackElement); }

bool StyleObject::matchTemplateAreaRow() {
  const uint64_t start = cursor;
  matchLineNames();
  // The string is the one required part. Names taken before it are given back when it is missing,
  // while the track size and closing names after it may be absent without a failure.
  if (!matchValue(nullptr, typeString, 0, nullptr)) {
    cursor = start;
    return false;
  }
  matchTrackSize(*this);
  matchLineNames();
  syncTextPosition();
  return true;
}

bool StyleObject::matchSubgridLineNameElement() {
  if (!tokenized()) tokenize();
  StyleToken *token = peek(*this);
  if (isFunctionNamedHere(token, u"repeat")) {
    if (StyleChecker *checker = getStyleChecker()) checker->checkFunctionToken(*this, *token, subgridRepeat, 0);
    ++cursor;
    syncTextPosition();
    return true;
  }
  return matchLineNames();
}
