// The source size list of the sizes, imagesizes and heights attributes: media conditions each followed by a length,
// a fallback length, or a leading auto for lazily loaded images, with the HTML errors about auto.
#include "engine/css/css_condition_steps.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"

using namespace css_conditions;

namespace {

// Matching runs on one token cursor kept in the StyleObject. matchSourceSizeList takes a leading
// auto first, lets a StyleListMatcher call back into matchSourceSize for the pairs of condition
// and length, then reads the fallback with matchSourceSizeValue. The two element matchers put the
// cursor back before they answer false, so another reading can start from the same token. A
// misplaced auto or a missing fallback is reported and still accepted, so true does not mean that
// no error was printed.
constexpr int32_t classicExtraComma = 462;

constexpr const char16_t *sourceSizeListSection =
    u"https://html.spec.whatwg.org/multipage/images.html#valid-source-size-list";

bool matchSourceSizeElement(StyleObject &object) { return object.matchSourceSize(); }

// Whether the current element has the attribute loading with the value lazy (ignoring case).
bool hasLazyLoading(InterpreterW &in) {
  const int64_t index = in.getAttIndex(u"loading");
  return index > 0 && ascii_names::equalsNoCase(in.getAttValue(index).view(), u"lazy");
}

} // namespace

bool StyleObject::matchSourceSizeList() {
  if (!tokenized()) tokenize();
  CssRunContext *checker = runContext();
  if (!checker) return false;
  StyleToken *first = peek(*this);
  if (isWord(first, u"auto")) {
    ++cursor;
    syncTextPosition();
    // Two tokens cannot hold auto, a comma and a length, so the comma is demanded only from three
    // tokens on.
    if (tokens.size() > 2) {
      if (!expectComma(1)) return false;
      const std::u16string_view text = value.text();
      // The comma has to touch auto in the raw text: "auto , 100vw" has the right tokens but
      // begins with "auto ", so it is reported, and matching goes on.
      if (text.size() < 5 || !ascii_names::equalsNoCase(text.substr(0, 5), u"auto,")) {
        Location where = tokenStartLocation(*first);
        where.length = 5;
        addCssEntry(*checker, 1, CssMessage::autoFirst, cssMessageText(CssMessage::autoFirst), where);
      }
    }
    InterpreterW &in = checker->interpreter();
    const std::u16string_view element = in.getTagName().view();
    if (ascii_names::equalsNoCase(element, u"img")) {
      if (!hasLazyLoading(in))
        addCssEntry(*checker, 1, CssMessage::autoNeedsLazy, cssMessageText(CssMessage::autoNeedsLazy), at(*first));
    } else if (!ascii_names::equalsNoCase(element, u"source")) {
      // The token is passed along because the cursor is already past auto and the keyword could
      // not be matched again.
      reportAutoNotValid(first);
    }
    if (tokens.size() == 1) return true;
  }
  StyleListMatcher list;
  list.mode = 1;
  list.minCount = 1;
  list.elementCheck = matchSourceSizeElement;
  list.styleObject = this;
  const uint64_t listStart = cursor;
  if (list.match()) {
    // In "(min-width: 600px) 50vw" the list uses up all tokens, so the fallback is missing. With
    // ", 100vw" added, the comma before the element without a condition is still unread here and
    // is taken below.
    if (!peek(*this)) return reportMissingFallback();
    StyleToken *comma = peek(*this);
    if (!isPunct(comma, u',')) return false;
    ++cursor;
    while (StyleToken *extra = peek(*this)) {
      if (!isPunct(extra, u',')) break;
      const Location where = at(*extra);
      css_run::printCssError(checker->engine, classicExtraComma, this, &where, u",", u"");
      ++cursor;
    }
    if (!peek(*this)) return false;
    matchSourceSizeValue();
    syncTextPosition();
    return true;
  }
  // The failed list may have moved the cursor; going back lets a plain "100vw" match as the
  // fallback alone.
  cursor = listStart;
  if (!matchSourceSizeValue()) return false;
  syncTextPosition();
  return true;
}

bool StyleObject::matchSourceSize() {
  const uint64_t start = cursor;
  if (parseMediaCondition(false) && matchSourceSizeValue()) return true;
  cursor = start;
  if (reportAutoNotValid(nullptr)) return true;
  cursor = start;
  return false;
}

bool StyleObject::matchSourceSizeValue() {
  const uint64_t start = cursor;
  if (!takeToken()) return false;
  const bool heights = (stateFlags & AttributeValue) && ascii_names::equalsNoCase(name.text(), u"heights");
  // A percentage such as 50% is accepted only when the value belongs to a heights attribute.
  const uint32_t types = heights ? typeLength | typePercentage : typeLength;
  if (matchTypedValue(nullptr, types, 0x20000 | 0x3400 | 1, nullptr)) {
    syncTextPosition();
    return true;
  }
  cursor = start;
  if (reportAutoNotValid(nullptr)) return true;
  cursor = start;
  return false;
}

// Without a token, auto must stand at the cursor and is consumed; with one, the caller has already
// consumed it. False means that no auto was found, while true is answered even if there is no run
// context to report to.
bool StyleObject::reportAutoNotValid(const StyleToken *token) {
  if (!token) {
    if (!matchKeyword(u"auto")) return false;
    token = tokenBeforeCursor();
    if (!token) return false;
  }
  CssRunContext *checker = runContext();
  if (!checker) return true;
  StrStore message = cssMessageText(CssMessage::autoNotValid);
  if (checker->extraInformation()) css_run::appendVisitForMoreInfo(checker->engine, message, sourceSizeListSection, 0);
  addCssEntry(*checker, 1, CssMessage::autoNotValid, message, at(*token));
  return true;
}

bool StyleObject::reportMissingFallback() {
  // A quiet match must not print, so the missing fallback counts as a plain mismatch there.
  if (isQuiet(*this)) return false;
  if (CssRunContext *checker = runContext()) {
    StrStore message = cssMessageText(CssMessage::sizesFallback);
    if (checker->extraInformation()) css_run::appendVisitForMoreInfo(checker->engine, message, values::helpAddress(values::HelpAddress::imageSizesProperty), 0);
    addCssEntry(*checker, 3, CssMessage::sizesFallback, message, getOuterMessageLocation());
  }
  cursor = tokens.size();
  syncTextPosition();
  return true;
}
