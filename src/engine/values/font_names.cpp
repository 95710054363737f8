// The known font family names: the lookup sets, the monospace and symbol lists
// (font_names_data.inc, from tools/font_names) and the system font names, looked up on a lower-cased copy of the
// name made on the stack.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "engine/values/font_names.h"
#include "engine/values/value_sets.h"
#include "platform/text.h"

namespace values {

namespace {

#include "engine/values/font_names_data.inc"

template <size_t N> bool holds(const std::u16string_view (&table)[N], std::u16string_view name) {
  return std::binary_search(std::begin(table), std::end(table), name);
}

// The system font keywords of style sheets: "-apple-system" (and names beginning with it) and "BlinkMacSystemFont".
bool isSystemFontName(std::u16string_view text) {
  return text.starts_with(u"-apple-system") || text == u"BlinkMacSystemFont";
}

// Longer than every name of the sets and lists: such a text is lower-cased on the stack, a longer one is none.
constexpr size_t longestName = 64;

bool isInSets(std::u16string_view text) {
  if (text.size() > longestName) return isSystemFontName(text);
  char16_t units[longestName];
  for (size_t i = 0; i < text.size(); ++i) units[i] = u16::toLower(text[i]);
  const std::u16string_view lower(units, text.size());
  // The order of the sets: serif, sans-serif, monospace, cursive, symbol, other; then the system names.
  return isSerifFontName(lower) || isSansSerifFontName(lower) || holds(monospaceNames, lower) ||
         isCursiveFontName(lower) || holds(symbolNames, lower) || isKnownFontName(lower) ||
         isSystemFontName(text);
}

} // namespace

void stripFontStyleSuffixes(StrStore &text) {
  if (text.removeSuffixNoCase(u" regular") == 0) text.removeSuffixNoCase(u" italic");
  static constexpr const char16_t *weights[] = {u" thin", u" light", u" medium", u" semibold",
                                                u" bold", u" extrabold", u" black"};
  for (const char16_t *weight : weights) {
    if (text.removeSuffixNoCase(weight) != 0) break;
  }
  if (text.removeSuffixNoCase(u" extra condensed") == 0) text.removeSuffixNoCase(u" condensed");
}

bool isSymbolFontName(std::u16string_view text) {
  if (text.size() > longestName) return false;
  char16_t units[longestName];
  for (size_t i = 0; i < text.size(); ++i) units[i] = u16::toLower(text[i]);
  return holds(symbolNames, std::u16string_view(units, text.size()));
}

bool isKnownFontFamilyName(std::u16string_view text, uint32_t flags) {
  if (isInSets(text)) return true;
  if (flags & fontNoRetry) return false;
  StrStore stripped{std::u16string(text)};
  stripFontStyleSuffixes(stripped);
  return isInSets(stripped.view());
}

} // namespace values
