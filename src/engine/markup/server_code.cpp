// Server-side code inside markup tokens: ASP, PHP, server-side includes, Miva and ColdFusion regions are collapsed
// into short placeholders before a token is checked, and later checks ask whether a value holds such a placeholder
// (or a template) so that they stay silent about it.
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/str_store_ex.h"
#include "base/text_search.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/core_ids.h"
#include "engine/core/json_checker.h"
#include "engine/core/message_report.h"
#include "engine/core/val_engine.h"
#include "engine/markup/declarations.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/server_code.h"
#include "engine/markup/token_record.h"
#include "platform/text.h"

namespace markup {

namespace {

// The result counter of collapsed ASP regions.
constexpr int64_t counterAspRegions = 1;

bool placeholderAt(std::u16string_view text, std::u16string_view placeholder, ServerCodePlace place) {
  switch (place) {
  case ServerCodePlace::anywhere: return text.find(placeholder) != std::u16string_view::npos;
  case ServerCodePlace::atStart: return text.starts_with(placeholder);
  case ServerCodePlace::atEnd: return text.ends_with(placeholder);
  case ServerCodePlace::whole: return text == placeholder;
  }
  return false;
}

// Whether text holds unit a or unit b: sixteen units tested a round while they last, then the last eight or sixteen
// read again from the text's end (so a text of eight units or more never tests a unit one by one).
bool holdsEitherUnit(std::u16string_view text, char16_t a, char16_t b) {
  const size_t n = text.size();
  const char16_t *s = text.data();
#if defined(__SSE2__)
  if (n >= 8) {
    const __m128i wantA = _mm_set1_epi16(static_cast<short>(a)), wantB = _mm_set1_epi16(static_cast<short>(b));
    const auto hits = [&](size_t from) {
      const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + from));
      return _mm_or_si128(_mm_cmpeq_epi16(units, wantA), _mm_cmpeq_epi16(units, wantB));
    };
    size_t from = 0;
    for (; from + 16 <= n; from += 16)
      if (_mm_movemask_epi8(_mm_or_si128(hits(from), hits(from + 8)))) return true;
    if (from == n) return false;
    // The units left (one to fifteen): the last sixteen, or the last eight, of the text.
    if (n >= 16) return _mm_movemask_epi8(_mm_or_si128(hits(n - 16), hits(n - 8))) != 0;
    return _mm_movemask_epi8(_mm_or_si128(hits(0), hits(n - 8))) != 0;
  }
#endif
  size_t from = 0;
  for (; from + 4 <= n; from += 4)
    if (fourUnitsHold(s + from, a) || fourUnitsHold(s + from, b)) return true;
  for (; from < n; ++from)
    if (s[from] == a || s[from] == b) return true;
  return false;
}

// The index after the first pair of units c at or after from, or npos.
size_t findPairEnd(std::u16string_view text, char16_t c, size_t from) {
#if defined(__SSE2__)
  // Eight places at a time: a unit c whose follower (read one unit further on) is c as well.
  const size_t n = text.size();
  const char16_t *s = text.data();
  const __m128i want = _mm_set1_epi16(static_cast<short>(c));
  for (; from + 9 <= n; from += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + from));
    const __m128i followers = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + from + 1));
    const __m128i pairs = _mm_and_si128(_mm_cmpeq_epi16(units, want), _mm_cmpeq_epi16(followers, want));
    if (const int mask = _mm_movemask_epi8(pairs)) return from + (static_cast<unsigned>(__builtin_ctz(mask)) >> 1) + 2;
  }
#endif
  for (size_t i = findUnitFast(text, c, from); i != std::u16string_view::npos; i = findUnitFast(text, c, i + 1))
    if (i + 1 < text.size() && text[i + 1] == c) return i + 2;
  return std::u16string_view::npos;
}

// A "{{" with a "}}" after it. Most texts hold no '{', which one pass over whole blocks tells.
bool holdsTemplate(std::u16string_view text) {
  if (!holdsEitherUnit(text, u'{', u'{')) return false;
  const size_t open = findPairEnd(text, u'{', 0);
  return open != std::u16string_view::npos && findPairEnd(text, u'}', open) != std::u16string_view::npos;
}

// Whether a placeholder of a kind the engine makes stands at the place asked.
bool placeholderIn(const ValEngine &engine, std::u16string_view text, ServerCodePlace place) {
  for (const ServerPlaceholder &p : serverPlaceholders)
    if (placeholderAt(text, p.text, place) && p.on(engine)) return true;
  return false;
}

int64_t collapse(StrStoreEx &text, std::u16string_view open, std::u16string_view close,
                 std::u16string_view placeholder, uint32_t flags) {
  // An empty placeholder removes the regions (the replacement is never a null pointer, which does nothing).
  return text.replaceSections(open.data(), open.size(), close.data(), close.size(), placeholder.data(),
                              placeholder.size(), flags);
}

} // namespace

int64_t collapseAspCode(MarkupServerCode &serverCode, ValEngine &engine, StrStoreEx &text, uint32_t mode) {
  if (!engine.settingsFlag(settings::validatorFlags, settings::ignoreTextInPercents) || text.length == 0) return 0;
  const bool placeholder = engine.settingsFlag(settings::validatorFlags, settings::collapseAsp) && !(mode & 0x1);
  const int64_t regions = collapse(text, u"<%", u"%>", placeholder ? std::u16string_view(u"!ASP!") : std::u16string_view(u"", 0), 0);
  if (regions <= 0) return 0;
  ++serverCode.serverPlaceholderCount;
  if (engine.run.result) engine.run.result->counters[counterAspRegions] += static_cast<int32_t>(regions);
  return regions;
}

namespace {

// The collapses of a token that holds a nested construct (server code inside the tag): ASP, PHP and server-side
// includes.
[[gnu::noinline]] void collapseNestedServerCode(MarkupRun &run, ValEngine &engine, StrStoreEx &text) {
  collapseAspCode(run.serverCode, engine, text, 0);
  if (engine.settingsFlag(settings::validatorFlags, settings::phpMode) &&
      collapse(text, u"<?", u"?>", u"!PHP!", StrStoreEx::skipXmlSection) > 0) {
    ++run.serverCode.serverPlaceholderCount;
    reportNote(engine, markupids::infoPhpCollapsed);
    engine.runFlags |= ValEngine::runPhpFound;
  }
  if (run.serverCode.serverSideMarkersOn && collapse(text, u"<!--#", u"-->", u"!SSI!", 0) > 0) {
    ++run.serverCode.serverPlaceholderCount;
    reportNote(engine, coreids::noteSsiCollapsed);
  }
}

} // namespace

void collapseServerCode(MarkupRun &run, ValEngine &engine) {
  StrStoreEx &text = run.currentToken->text;
  if (text.length == 0) return;
  if (run.scanner.nestedConstruct) collapseNestedServerCode(run, engine, text);
  if ((engine.runFlags & ValEngine::runMivaMacros) && collapse(text, u"&[", u"]", u"!MIVA!", 0) > 0) {
    ++run.serverCode.serverPlaceholderCount;
    reportNote(engine, markupids::infoMivaCollapsed);
  }
  if (engine.settingsFlag(settings::validatorFlags, settings::cfmlDocument) &&
      collapse(text, u"#", u"#", u"!CF!", StrStoreEx::skipEmptySection | StrStoreEx::needsNameMarker) > 0)
    ++run.serverCode.serverPlaceholderCount;
  // A template only counts as a placeholder: once the document has one, the others change nothing.
  if (run.serverCode.serverPlaceholderCount == 0 &&
      engine.settingsFlag(settings::validatorFlags3, settings::angularJsSupport) && holdsTemplate(text.view()))
    ++run.serverCode.serverPlaceholderCount;
}

bool containsServerSideCode(const ValEngine &engine, std::u16string_view text, ServerCodePlace place) {
  if (!text.data() || text.empty()) return false;
  // Every placeholder begins and ends with '!': a text whose unit at the place asked is another holds none.
  switch (place) {
  case ServerCodePlace::anywhere: break;
  case ServerCodePlace::atStart:
  case ServerCodePlace::whole:
    if (!mayBeginWithPlaceholder(text)) return false;
    return placeholderIn(engine, text, place);
  case ServerCodePlace::atEnd:
    if (text.back() != u'!') return false;
    return placeholderIn(engine, text, place);
  default: return false;
  }
  // A template begins with '{': most texts hold neither unit, which one pass tells before any setting is read.
  if (!holdsEitherUnit(text, u'!', u'{')) return false;
  if (findUnitFast(text, u'!', 0) != std::u16string_view::npos && placeholderIn(engine, text, place)) return true;
  return engine.settingsFlag(settings::validatorFlags3, settings::angularJsSupport) && holdsTemplate(text);
}

bool containsPhpStart(const MarkupRun &run, std::u16string_view text) {
  return !run.serverCode.keepServerCode && text.find(u"<?php") != std::u16string_view::npos;
}

bool isValidJsonText(const MarkupRun &run, const ValEngine &engine, std::u16string_view text, uint32_t flags) {
  if (!run.serverCode.keepServerCode) {
    size_t i = 0;
    while (i < text.size() && u16::isHtmlSpace(text[i])) ++i;
    if (text.substr(i).starts_with(u"<?php")) return true;
  }
  StrStoreEx located;
  located.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  // The checker reports through the engine; a quiet check adds no message and records no link.
  const int32_t checkFlags = (flags & 0x1) ? JSONChecker::resultSilent | JSONChecker::resultNoLinks : 0;
  JSONChecker checker(const_cast<ValEngine &>(engine), &located, JSONChecker::modeJson, checkFlags);
  checker.run();
  return !(checker.resultFlags & JSONChecker::resultError);
}

} // namespace markup
