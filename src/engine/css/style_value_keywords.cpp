// Keyword productions: one keyword, one of a list, the fixed lists the grammars share, and the property checkers
// that stand in until the per-property dispatch has its own.
#include "engine/css/style_object.h"

#include "engine/css/css_property_checkers.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/css/style_value_range.h"
#include "engine/values/css_property_names.h"

namespace {

using value_common::isWord;

bool inListNoCase(const StyleToken &token, const char16_t *const *list) {
  if (token.isQuoted() || !list) return false;
  for (; *list && **list; ++list)
    if (ascii_names::equalsNoCase(token.text(), *list)) return true;
  return false;
}

// The fixed keyword lists (ended by an empty word).
constexpr const char16_t *booleanKeywords[] = {u"true", u"false", u""};
constexpr const char16_t *contentDistributionKeywords[] = {u"space-between", u"space-around", u"space-evenly",
                                                           u"stretch", u""};
constexpr const char16_t *overflowPositionKeywords[] = {u"unsafe", u"safe", u""};
constexpr const char16_t *animationCompositionKeywords[] = {u"replace", u"add", u"accumulate", u""};
constexpr const char16_t *timelineRangeNameKeywords[] = {u"cover", u"contain", u"entry", u"exit", u"entry-crossing",
                                                         u"exit-crossing", u""};
constexpr const char16_t *axisKeywords[] = {u"block", u"inline", u"x", u"y", u""};
constexpr const char16_t *blendModeKeywords[] = {
    u"normal",     u"multiply",   u"screen",     u"overlay", u"darken",     u"lighten", u"color-dodge", u"color-burn",
    u"hard-light", u"soft-light", u"difference", u"exclusion", u"hue", u"saturation", u"color",   u"luminosity",
    u""};
constexpr const char16_t *borderImageRepeatKeywords[] = {u"stretch", u"repeat", u"round", u"space", u""};

} // namespace

bool StyleObject::matchKeyword(const char16_t *keyword, size_t length) {
  StyleToken *token = tokenAtCursor();
  if (!token || !isWord(*token, std::u16string_view(keyword, length))) return false;
  ++cursor;
  syncTextPosition();
  return true;
}

bool StyleObject::matchKeyword(std::u16string_view keyword) { return matchKeyword(keyword.data(), keyword.size()); }

bool StyleObject::matchKeywordText(const char16_t *keyword) {
  StyleToken *token = tokenAtCursor();
  if (!token || !keyword || token->isQuoted() || !ascii_names::equalsNoCase(token->text(), keyword)) return false;
  ++cursor;
  syncTextPosition();
  return true;
}

bool StyleObject::matchKeywordIn(const char16_t *const *list) {
  StyleToken *token = tokenAtCursor();
  if (!token || !inListNoCase(*token, list)) return false;
  ++cursor;
  syncTextPosition();
  return true;
}

bool StyleObject::matchBooleanKeyword(StyleObject &object) { return object.matchKeywordIn(booleanKeywords); }
bool StyleObject::matchContentDistribution(StyleObject &object) {
  return object.matchKeywordIn(contentDistributionKeywords);
}
bool StyleObject::matchOverflowPosition(StyleObject &object) { return object.matchKeywordIn(overflowPositionKeywords); }
bool StyleObject::matchAnimationComposition(StyleObject &object) {
  return object.matchKeywordIn(animationCompositionKeywords);
}
bool StyleObject::matchTimelineRangeName(StyleObject &object) {
  return object.matchKeywordIn(timelineRangeNameKeywords);
}
bool StyleObject::matchAxisKeyword(StyleObject &object) { return object.matchKeywordIn(axisKeywords); }
bool StyleObject::matchBlendMode(StyleObject &object) { return object.matchKeywordIn(blendModeKeywords); }
bool StyleObject::matchBorderImageRepeatKeyword(StyleObject &object) {
  return object.matchKeywordIn(borderImageRepeatKeywords);
}

// --- typed value callbacks (one matchValue of fixed types) ---------------------------------------------------------

bool StyleObject::matchLengthPercentageValue(StyleObject &object) {
  return object.matchValue(nullptr, typeLength | typePercentage, 0, nullptr);
}
bool StyleObject::matchIntegerValue(StyleObject &object) { return object.matchValue(nullptr, typeInteger, 0, nullptr); }
bool StyleObject::matchStringValue(StyleObject &object) { return object.matchValue(nullptr, typeString, 0, nullptr); }
bool StyleObject::matchIntegerOrInfinite(StyleObject &object) {
  static constexpr const char16_t *infinite[] = {u"infinite", u""};
  return object.matchValue(infinite, typeInteger | typeKeywords, 0, nullptr);
}

// --- custom identifiers ------------------------------------------------------------------------------------------

namespace {

// The words a property reserves: a custom identifier equal to one of them is refused.
struct ReservedWords {
  const char16_t *const *ignoringCase; // compared ignoring case
  const char16_t *const *exact;        // compared as written
};

constexpr const char16_t *noneWord[] = {u"none", u""};
constexpr const char16_t *containerNameWords[] = {u"none", u"and", u"not", u"or", u""};
constexpr const char16_t *gridLineWords[] = {u"span", u"auto", u""};
constexpr const char16_t *listStyleTypeWords[] = {u"none", u"inline", u"outside", u""};
constexpr const char16_t *scrollTimelineWords[] = {u"none",     u"local", u"defer", u"ancestor", u"block",
                                                   u"inline",   u"x",     u"y",     u""};
constexpr const char16_t *transitionWordsNoCase[] = {u"ease",     u"linear",     u"ease-in", u"ease-out",
                                                     u"ease-in-out", u"step-start", u"step-end", u""};
constexpr const char16_t *transitionWordsExact[] = {u"normal", u"allow-discrete", u""};
constexpr const char16_t *transitionPropertyWords[] = {u"all", u"none", u""};
constexpr const char16_t *willChangeWords[] = {u"all",   u"auto",    u"contents",        u"inherit", u"initial",
                                               u"none",  u"scroll-position", u"unset",   u"will-change", u""};

ReservedWords reservedWordsOf(const StyleObject &object) {
  using values::knownCssPropertyId;
  const int32_t id = object.propertyIdValue();
  if (id == knownCssPropertyId(u"animation") || id == knownCssPropertyId(u"animation-name") ||
      id == knownCssPropertyId(u"counter-increment") || id == knownCssPropertyId(u"counter-reset") ||
      id == knownCssPropertyId(u"counter-set"))
    return {noneWord, nullptr};
  if (id == knownCssPropertyId(u"container-name")) return {containerNameWords, nullptr};
  if (id == knownCssPropertyId(u"fallback") || id == knownCssPropertyId(u"speak-as") || id == knownCssPropertyId(u"system")) {
    constexpr uint8_t counterStyleKind = 7;
    if (object.contextKind == counterStyleKind) return {noneWord, nullptr};
    return {nullptr, nullptr};
  }
  if (id == knownCssPropertyId(u"grid-area") || id == knownCssPropertyId(u"grid-column") ||
      id == knownCssPropertyId(u"grid-column-end") || id == knownCssPropertyId(u"grid-column-start") ||
      id == knownCssPropertyId(u"grid-row") || id == knownCssPropertyId(u"grid-row-end") ||
      id == knownCssPropertyId(u"grid-row-start"))
    return {nullptr, gridLineWords};
  if (id == knownCssPropertyId(u"list-style-type")) return {nullptr, listStyleTypeWords};
  if (id == knownCssPropertyId(u"scroll-timeline") || id == knownCssPropertyId(u"scroll-timeline-name"))
    return {nullptr, scrollTimelineWords};
  if (id == knownCssPropertyId(u"transition")) return {transitionWordsNoCase, transitionWordsExact};
  if (id == knownCssPropertyId(u"transition-property")) return {transitionPropertyWords, nullptr};
  if (id == knownCssPropertyId(u"view-transition-name")) return {nullptr, noneWord};
  if (id == knownCssPropertyId(u"will-change")) return {nullptr, willChangeWords};
  if ((object.stateFlags & StyleObject::FunctionArguments) && object.name.text() == u"reversed")
    return {noneWord, nullptr};
  return {nullptr, nullptr};
}

bool inListExact(std::u16string_view text, const char16_t *const *list) {
  for (; list && *list && **list; ++list)
    if (text == *list) return true;
  return false;
}

} // namespace

bool StyleObject::matchCustomIdent() {
  StyleToken *token = tokenAtCursor();
  if (!token) return false;
  if (!token->isQuoted() && isCssCustomIdentNotDefault(*token)) {
    const ReservedWords reserved = reservedWordsOf(*this);
    if (inListNoCase(*token, reserved.ignoringCase) || inListExact(token->text(), reserved.exact)) return false;
    ++cursor;
    syncTextPosition();
    return true;
  }
  // ident() is checked with the function checkers; until they run here it is taken as the identifier it makes.
  if (!token->isQuoted() && token->isFunctionNamed(u"ident")) {
    ++cursor;
    syncTextPosition();
    return true;
  }
  return false;
}

bool StyleObject::matchCustomIdentNotNone() {
  StyleToken *token = tokenAtCursor();
  if (token && isWord(*token, u"none")) return false;
  return matchCustomIdent();
}

bool StyleObject::matchIdentValue() {
  StyleToken *token = tokenAtCursor();
  if (!token || token->isQuoted() || !isCssIdentifier(*token)) return false;
  ++cursor;
  syncTextPosition();
  return true;
}

ValueCheckCallback StyleChecker::propertyValueChecker(int32_t propertyId) const {
  return css_checkers::checkerOf(propertyId);
}
