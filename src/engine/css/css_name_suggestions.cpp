// Name suggestions for unknown property and media feature names.
#include "engine/css/css_name_suggestions.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <mutex>

#include "base/str_store.h"
#include "engine/values/ascii_names.h"
#include "engine/css/css_reference_candidates.h"
#include "engine/values/css_names.h"

namespace {

// Whether part occurs in word (word already lower-cased; part compared lower-cased).
bool occursIn(std::u16string_view lowerWord, std::u16string_view part) {
  // An empty part would count as found at position 0. The callers below avoid that by passing only
  // names and parts longer than two characters.
  if (part.size() > lowerWord.size()) return false;
  for (size_t at = 0; at + part.size() <= lowerWord.size(); ++at) {
    size_t i = 0;
    while (i < part.size() && lowerWord[at + i] == ascii_names::lower(part[i])) ++i;
    if (i == part.size()) return true;
  }
  return false;
}

// The media feature names the "min-"/"max-" fallback knows ("-" entries are placeholders).
constexpr std::u16string_view mediaFeatureNames[] = {
    u"aspect-ratio", u"min-aspect-ratio", u"max-aspect-ratio", u"color", u"min-color", u"max-color", u"color-index",
    u"min-color-index", u"max-color-index", u"device-aspect-ratio", u"min-device-aspect-ratio",
    u"max-device-aspect-ratio", u"device-height", u"min-device-height", u"max-device-height", u"device-width",
    u"min-device-width", u"max-device-width", u"grid", u"height", u"min-height", u"max-height", u"monochrome",
    u"min-monochrome", u"max-monochrome", u"orientation", u"resolution", u"min-resolution", u"max-resolution",
    u"scan", u"width", u"min-width", u"max-width", u"-",
    u"hover", u"overflow-block", u"overflow-inline", u"pointer", u"update", u"any-pointer", u"any-hover",
    u"color-gamut", u"-",
    u"inverted-colors", u"scripting", u"prefers-color-scheme", u"prefers-contrast", u"prefers-reduced-motion",
    u"prefers-reduced-transparency", u"dynamic-range", u"environment-blending", u"forced-colors",
    u"prefers-reduced-data", u"video-color-gamut", u"video-dynamic-range", u"display-mode", u"nav-controls",
    u"horizontal-viewport-segments", u"vertical-viewport-segments", u"-", u"device-posture", u"-",
    u"-moz-images-in-menus", u"-moz-mac-graphite-theme", u"-moz-maemo-classic", u"-moz-device-pixel-ratio",
    u"-moz-os-version", u"-moz-scrollbar-end-backward", u"-moz-scrollbar-end-forward",
    u"-moz-scrollbar-start-backward", u"-moz-scrollbar-start-forward", u"-moz-scrollbar-thumb-proportional",
    u"-moz-touch-enabled", u"-moz-windows-classic", u"-moz-windows-compositor", u"-moz-windows-default-theme",
    u"-moz-windows-glass", u"-moz-windows-theme", u"-ms-high-contrast", u"-webkit-transform-2d",
    u"-webkit-transform-3d", u"-webkit-transition", u"max--moz-device-pixel-ratio", u"max-device-pixel-ratio",
    u"min--moz-device-pixel-ratio", u"min-device-pixel-ratio"};

} // namespace

// Counts are taken from the name as stored, without lower-casing. suggestClosestName counts the
// raw word in the same way, so both sides of the score stay comparable.
void NameSuggestionList::add(std::u16string_view name) {
  if (!name.empty() && name.front() == u'-') return;
  Candidate &candidate = candidates_.emplace_back();
  candidate.name.assign(name);
  // The parts are kept as offsets into the stored name, not as views, so they stay valid when the
  // vector grows and moves its candidates.
  const std::u16string_view own = candidate.name;
  size_t start = 0;
  // The loop runs one step past the end so that the last part is closed too: "min-width" gives (0,
  // 3) and (4, 5). Empty parts, as between two adjacent hyphens, are dropped.
  for (size_t i = 0; i <= own.size(); ++i) {
    if (i == own.size() || own[i] == u'-') {
      if (i > start) candidate.parts.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(i - start));
      start = i + 1;
    }
  }
  int32_t counts[256] = {};
  for (char16_t c : own)
    if (c < 256) ++counts[c];
  for (int code = 0; code < 256; ++code)
    if (counts[code]) candidate.characterCounts.emplace_back(static_cast<uint8_t>(code), counts[code]);
}

void suggestClosestName(StrStore &suggestion, const NameSuggestionList &list, std::u16string_view word) {
  suggestion = StrStore();
  // Scoring could not give this answer, because add() keeps names with a leading '-' out of the
  // list.
  if (ascii_names::equalsNoCase(word, u"transform-3d")) {
    suggestion = StrStore(u"-webkit-transform-3d");
    return;
  }
  int32_t wordCounts[256] = {};
  int64_t wordTotal = 0;
  std::u16string lowerWord(word);
  for (char16_t &c : lowerWord) {
    // Counting comes before lower-casing, so the counts are case-sensitive while the part search
    // is not. Codes from 256 up would overrun the array; they neither help nor cost a candidate.
    if (c < 256) {
      ++wordCounts[c];
      ++wordTotal;
    }
    c = ascii_names::lower(c);
  }
  // A candidate must score above half the word's length, and above 1 for short words. For "colr"
  // the bar is 2, and "color" scores 3 on counts plus 1 for the first letter, so it passes.
  int64_t bestScore = std::max<int64_t>(static_cast<int64_t>(word.size() / 2), 1);
  uint64_t bestParts = 0;
  const NameSuggestionList::Candidate *best = nullptr;
  bool haveResult = false;
  const char16_t wordFirst = word.empty() ? u'\0' : ascii_names::lower(word.front());
  for (const NameSuggestionList::Candidate &candidate : list.candidates()) {
    uint64_t parts = 0;
    // A name without hyphens counts twice when found, once here and once as its own single part.
    if (candidate.name.size() > 2 && occursIn(lowerWord, candidate.name)) ++parts;
    const std::u16string_view name = candidate.name;
    for (const auto &[start, length] : candidate.parts)
      if (length > 2 && occursIn(lowerWord, name.substr(start, length))) ++parts;
    // Fewer matched parts than the current best rules a candidate out whatever its score. More
    // parts alone do not win: the score must still be higher.
    if (parts < bestParts) continue;
    // Sum over every code of min(a, b) - |a - b|: the codes of the candidate, then the codes only the word has.
    int64_t score = 0, wordMatched = 0;
    for (const auto &[code, count] : candidate.characterCounts) {
      const int32_t a = wordCounts[code];
      score += std::min(a, count) - std::abs(a - count);
      wordMatched += a;
    }
    // What remains are the word's characters that the candidate lacks, each costing one point:
    // "colorz" against "color" loses one for the "z".
    score -= wordTotal - wordMatched;
    const bool sameFirst = !candidate.parts.empty() && ascii_names::lower(name[candidate.parts.front().first]) == wordFirst;
    score += sameFirst ? 1 : -1;
    // The comparison is strict, so on a tie the candidate added earlier stays.
    if (score > bestScore) {
      bestScore = score;
      bestParts = parts;
      best = &candidate;
      haveResult = !candidate.name.empty();
    }
  }
  if (haveResult && best) {
    suggestion = StrStore(best->name);
  } else if (ascii_names::beginsNoCase(word, u"min-") || ascii_names::beginsNoCase(word, u"max-")) {
    // The prefix test guarantees four characters, so substr cannot throw.
    const std::u16string_view rest = word.substr(4);
    for (std::u16string_view feature : mediaFeatureNames) {
      if (ascii_names::equalsNoCase(rest, feature)) {
        suggestion = StrStore(size_t{0}, rest);
        break;
      }
    }
  }
  // The word "min--" leaves "-" as its rest, which matches a placeholder in the table; this turns
  // that match into no suggestion.
  if (suggestion.view() == u"-") suggestion = StrStore();
}

bool suggestVendorPrefixedName(std::u16string_view prefix, StrStore &suggestion, std::u16string_view word) {
  if (!ascii_names::beginsNoCase(word, prefix)) return false;
  std::u16string_view rest = word.substr(prefix.size());
  if (!rest.empty() && rest.front() == u'-') rest.remove_prefix(1);
  // The lookup takes a null-terminated string, which a view into word does not guarantee, hence
  // the copy.
  const std::u16string restText(rest);
  if (rest.empty() || !values::isCssPropertyNameDefault(restText.c_str())) return false;
  StrStore made(u"-");
  // The prefix is spelled as the caller passed it, while the rest keeps the word's own letter
  // case.
  made.appendUnicodeString(prefix).appendChar(u'-').appendUnicodeString(rest);
  suggestion = made;
  return true;
}

bool suggestVendorPrefixFix(StrStore &suggestion, std::u16string_view word) {
  static constexpr std::u16string_view prefixes[] = {u"khtml", u"moz", u"ms", u"o", u"webkit"};
  // No prefix here begins another, so at most one can fit a word. "o" fits many ordinary words,
  // and the property lookup rejects those: "order" leaves "rder".
  for (std::u16string_view prefix : prefixes)
    if (suggestVendorPrefixedName(prefix, suggestion, word)) return true;
  return false;
}

const NameSuggestionList &propertyNameCandidates() {
  static NameSuggestionList list;
  static std::once_flag once;
  // Concurrent first callers wait here until the list is full. Nothing changes it afterwards, so
  // reading needs no lock. The lambda needs no capture because list is static.
  std::call_once(once, [] { forEachPropertyCandidateName([](std::u16string_view name) { list.add(name); }); });
  return list;
}
