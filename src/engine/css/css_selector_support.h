#pragma once
// What the selector checks share (css_selector_checks.cpp and the pseudo checkers): message kinds and categories,
// the recommended-name test of selector names, and the shown-while-within-limit counters.
#include <cstdint>
#include <span>
#include <string_view>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_counters.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_list.h"
#include "engine/css/style_sheet_model.h"

namespace css_selectors {

// Request types of StyleChecker::addMessage.
inline constexpr uint32_t typeWarning = 8;
inline constexpr uint32_t typeError = 16;

// Message categories.
inline constexpr int32_t categoryGeneral = 16;
inline constexpr int32_t categoryNotStandards = 50;
inline constexpr const char16_t *categoryWebKit = u"WebKit";

// Settings of the selector notes.
inline constexpr int32_t checkerFlags = settings::validatorFlags2;
inline constexpr uint32_t accessibilityChecks = settings::enableAccessibilityChecking;
inline constexpr int32_t mobileFlags = settings::mobileFlags;
inline constexpr uint32_t mobileChecks = 0x10000;
inline constexpr int32_t wcagFlags = settings::validatorFlags3;
inline constexpr uint32_t usedSelectorNames = 0x20000; // of settings::styleCheckerFlags: collect the used names


// A text of its own for a view.
inline StrStore storeOf(std::u16string_view text) {
  StrStore out;
  out.appendUnicodeString(text);
  return out;
}

// Raises the run's counter and answers whether the new value is at most limit.
bool withinLimit(CssRunContext &checker, CssCounter counter, int64_t limit);

// The recommended-name message of the class, ID, pseudo-class and pseudo-element names (the markup builder's
// numbered message, counted up to 3 times).
void reportNotRecommendedName(CssRunContext &checker, int32_t number, const Location &where);

// The name of a pseudo part (its escapes resolved first): a name that is not a simple CSS name and has no vendor
// prefix gets the recommended-name message number at the pack's message place.
std::u16string_view pseudoPartName(StyleChecker &checker, StyleToken &part, int32_t number,
                                   const StyleChecker::PseudoPack &pack);

// The place of a pseudo part (its raw form) widened backwards over its one or two colons.
Location partWithColons(const StyleToken &part, uint32_t colons);

// The tokens of a compound's pseudo parts of one kind, made for the pseudo checks, which read their parts as tokens;
// keep() records with the parts the escapes the checks decoded.
class PseudoPartTokens {
public:
  PseudoPartTokens(StyleSelectorSimple &compound, std::span<StyleSelectorPart> parts);
  std::span<StyleToken> tokens() { return {tokens_.data(), tokens_.size()}; }
  void keep();

private:
  StyleSelectorSimple &compound_;
  std::span<StyleSelectorPart> parts_;
  StyleList<StyleToken, 2> tokens_;
};

} // namespace css_selectors
