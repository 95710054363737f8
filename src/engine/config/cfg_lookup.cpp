// Lookups by name over the sorted tables, the name cache of tag names, the names known without an entry, and the
// English descriptions of attribute values that the messages use.
//
// Names equal ignoring case form a run of adjacent entries (ascending ids). A lookup finds the first entry of the run
// through the table's name index, whose keys are equal exactly when compareNames says so; walks along a run stop at
// the first entry whose name differs ignoring case. Both use the same case fold, so the index and a walk always
// agree on what a run is.
#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "base/exception.h"
#include "base/list_join.h"
#include "base/open_slots.h"
#include "engine/config/cfg_store.h"
#include "engine/config/config_ids.h"
#include "engine/config/value_types.h"
#include "platform/text.h"

namespace {

// The attribute names of the Internationalization Tag Set 2.0 used in HTML, known without an entry.
constexpr const char16_t *kItsNames[] = {
    u"its-allowed-characters",
    u"its-annotators-ref",
    u"its-loc-note",
    u"its-loc-note-ref",
    u"its-loc-note-type",
    u"its-loc-quality-issue-comment",
    u"its-loc-quality-issue-enabled",
    u"its-loc-quality-issue-profile-ref",
    u"its-loc-quality-issue-severity",
    u"its-loc-quality-issue-type",
    u"its-loc-quality-issues-ref",
    u"its-loc-quality-rating-profile-ref",
    u"its-loc-quality-rating-score",
    u"its-loc-quality-rating-score-threshold",
    u"its-loc-quality-rating-vote",
    u"its-loc-quality-rating-vote-threshold",
    u"its-line-break-type",
    u"its-locale-filter-list",
    u"its-locale-filter-type",
    u"its-mt-confidence",
    u"its-org",
    u"its-org-ref",
    u"its-person",
    u"its-person-ref",
    u"its-prov-ref",
    u"its-provenance-records-ref",
    u"its-rev-org",
    u"its-rev-org-ref",
    u"its-rev-person",
    u"its-rev-person-ref",
    u"its-rev-tool",
    u"its-rev-tool-ref",
    u"its-storage-encoding",
    u"its-storage-size",
    u"its-ta-class-ref",
    u"its-ta-confidence",
    u"its-ta-ident",
    u"its-ta-ident-ref",
    u"its-ta-source",
    u"its-term",
    u"its-term-confidence",
    u"its-term-info-ref",
    u"its-tool",
    u"its-tool-ref",
    u"its-within-text",
};

// The form submission attribute names known without an entry.
constexpr const char16_t *kSubmitNames[] = {u"submit-error", u"submit-success"};

// The English description of each value-type code (the codes of the built-in value types). Codes without a row, and
// -1 for a missing entry, are described by an error text; code 0 (a literal value) by the value's name.
struct ValueDescription {
  int32_t code;
  // May be empty: the row then still counts as found, but describeValue leaves its output empty
  // and describeEntries adds no list item for it. For notNegative, notZero and notZero2 the flag
  // alone carries the restriction.
  const char16_t *text;
  int32_t flag; // or-ed into the caller's flag word
};

// One row serves every built-in type that shares a code, so "(string)" and "(string 2)" to
// "(string 4)" are all described as "a non-empty string". The rows are searched in sequence and
// the first match wins.
constexpr ValueDescription kValueDescriptions[] = {
    {ValueType::posInteger, u"a positive (1 or greater) integer", 0},
    {ValueType::negInteger, u"a negative integer", 0},
    {ValueType::zero, u"\"0\" (zero)", 0},
    {ValueType::string, u"a non-empty string", 0},
    {ValueType::sixDigitHex, u"a color in the form #RRGGBB", CfgStore::describedHexColor},
    {ValueType::integerOffset, u"an integer offset", 0},
    {ValueType::percent, u"a non-negative percent", 0},
    {ValueType::noValue, u"no value", 0},
    {ValueType::nullString, u"an empty string", 0},
    {ValueType::alphanumString, u"an alphanumeric string", 0},
    {ValueType::colorNames16, u"one of the 16 basic color names", 0},
    {ValueType::netscapeColorNames, u"an HTML5/CSS3 color name", 0},
    {ValueType::integers1To7, u"an integer from 1 to 7", 0},
    {ValueType::intOffset6, u"an integer offset from -6 to +6", 0},
    {ValueType::singleCharacter, u"a single character", 0},
    {ValueType::singleAlphanum, u"a single alphanumeric character", 0},
    {ValueType::relativeWidth, u"a relative width in the form i* (i is an integer)", 0},
    {ValueType::uiColorNames, u"a system/UI color", 0},
    {ValueType::uri, u"a URL", 0},
    {ValueType::booleanHtml5, u"a boolean", 0},
    {ValueType::floatHtml5, u"a floating point number", 0},
    {ValueType::floatPosHtml5, u"a positive floating point number", 0},
    {ValueType::floatNonNegHtml5, u"a non-negative (0 or greater) floating point number", 0},
    {ValueType::mediaQueryList, u"a media query list", 0},
    {ValueType::intNonNegHtml5, u"a non-negative (0 or greater) integer", 0},
    {ValueType::intHtml5, u"an integer (positive, zero, or negative)", 0},
    {ValueType::javaScriptCode, u"JavaScript code", 0},
    {ValueType::intPosHtml5, u"a positive (1 or greater) integer", 0},
    {ValueType::idRefSingle, u"a single ID reference", 0},
    {ValueType::idRefMulti, u"a list of space-separated ID references", 0},
    {ValueType::notWhitespace, u"", 0},
    {ValueType::mathmlColor, u"a color (in the form #RRGGBB, #RGB, or HTML4 color name)", 0},
    {ValueType::mathmlLength, u"a MathML length", 0},
    {ValueType::scriptCode, u"script code", 0},
    {ValueType::mimeType, u"a valid Internet media type (MIME type)", 0},
    {ValueType::uriNonEmpty, u"a non-empty URL", 0},
    {ValueType::angularJsExpression, u"an Angular expression", 0},
    {ValueType::colorRgb, u"a color in the form rgb(0-255,0-255,0-255)", 0},
    {ValueType::json, u"a JSON string", 0},
    {ValueType::cssLength, u"a CSS <length>", 0},
    {ValueType::cssPercentage, u"a CSS <percentage>", 0},
    {ValueType::notNegative, u"", CfgStore::describedNotNegative},
    {ValueType::cssAngle, u"a CSS <angle>", 0},
    {ValueType::cssFontVariant, u"a CSS <font-variant> value", 0},
    {ValueType::cssColor, u"a CSS <color>", 0},
    {ValueType::cssUrl, u"a CSS <url>", 0},
    {ValueType::svgPaintOrder, u"an SVG <paint-order> value", 0},
    {ValueType::numberOptNumber, u"a <number-optional-number> value", 0},
    {ValueType::cssClipPath, u"a CSS <clip-path>", 0},
    {ValueType::cssClip, u"a CSS <clip> value", 0},
    {ValueType::cssCursor, u"a CSS <cursor> value", 0},
    {ValueType::cssFilter, u"a CSS <filter> value", 0},
    {ValueType::cssFontFamily, u"a CSS <font-family> value", 0},
    {ValueType::cssFontSize, u"a CSS <font-size> value", 0},
    {ValueType::cssTransform, u"a CSS <transform> value", 0},
    {ValueType::numberList, u"a list of <number>s separated by spaces and/or commas", 0},
    {ValueType::featurePolicy, u"a feature policy", 0},
    {ValueType::contentSecurityPolicy, u"a Content Security Policy", 0},
    {ValueType::svgInteger, u"an SVG <integer>", 0},
    {ValueType::svgNumber, u"an SVG <number>", 0},
    {ValueType::svgPercentage, u"an SVG <percentage>", 0},
    {ValueType::svgLength, u"an SVG <length>", 0},
    {ValueType::notZero, u"", CfgStore::describedNotZero},
    {ValueType::svgClockValue, u"an SVG <clock-value>", 0},
    {ValueType::svgPathData, u"an SVG path data string", 0},
    {ValueType::notZero2, u"", CfgStore::describedNotZero},
    {ValueType::negPercent, u"a negative percent", 0},
};


// Takes the code in 64 bits, as getItemKind's result is held, so it is compared without narrowing.
// The row returned belongs to the constant table and stays valid; null means that the code has no
// row.
const ValueDescription *findDescription(int64_t code) {
  for (const ValueDescription &row : kValueDescriptions)
    if (row.code == code) return &row;
  return nullptr;
}

// Lengths are passed along because the views may be pieces of a longer text with no terminator at
// their end, as in beginsWithNoCase.
bool sameNameNoCase(std::u16string_view a, std::u16string_view b) {
  return CfgStore::compareNames(a.data(), static_cast<int64_t>(a.size()), b.data(), static_cast<int64_t>(b.size())) ==
         0;
}

// Compares only as many UTF-16 units of text as prefix has: for "DATA-id" and "data-", the piece
// compared is "DATA-". A text equal to the prefix also counts as beginning with it.
bool beginsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && sameNameNoCase(text.substr(0, prefix.size()), prefix);
}

// The view borrows the entry's characters, so it must not outlive the name or a change to it.
std::u16string_view nameView(const StrStoreSmall &name) { return name.view(); }

// Finds the run of tags named name (ignoring case) in the tables and remembers it; the cache is emptied when it is
// full. Out of line: the lookups nearly always hit.
[[gnu::noinline]] const CfgStore::CachedName &cacheTagRun(CfgStore &store, std::u16string_view name, uint64_t hash) {
  const int64_t start = store.findRunStart(CfgStore::tableTags, name.data(), static_cast<int64_t>(name.size()));
  // A name without a run is cached too, with a null first, so asking again for an unknown tag is
  // also answered from the cache. The run holds an entry pointer and positions, so it is valid
  // only while the tag table keeps its order and entries.
  CfgStore::CachedName run(start >= 0 ? store.entryAt(CfgStore::tableTags, start) : nullptr);
  if (run.first) {
    run.position = store.resolvePosition(CfgStore::tableTags, CfgStore::byId, run.first->id);
    // Counts the run by walking forward from its first entry. A negative position ends the loop at
    // once and leaves the length 0.
    for (int64_t p = run.position; p >= 0 && p < store.count(CfgStore::tableTags); ++p) {
      const TagStore *entry = store.entryAt(CfgStore::tableTags, p);
      if (!sameNameNoCase(nameView(entry->name), name)) break;
      // Bit k says that entry k of the run is spelled exactly like name, case included. For a run
      // of "DIV", "div", "Div" and the name "div" the mask is binary 010 and the length 3. A shift
      // by 64 or more is undefined, so later entries get no bit and findTagsByName compares their
      // names itself.
      if (run.length < 64 && nameView(entry->name) == name) run.exactMask |= uint64_t{1} << run.length;
      ++run.length;
    }
  }
  // Emptying comes before the insert, so the reference returned below points to a live slot.
  // References handed out for earlier names are no longer valid after it.
  if (store.nameCache.size() >= CfgStore::nameCacheLimit) store.nameCache.clear();
  return store.nameCache.insert(name, hash, run);
}

// The run of tags named name (ignoring case), through the name cache.
const CfgStore::CachedName &findTagCached(CfgStore &store, std::u16string_view name) {
  // Hashed once, for both the search and a possible insert. The exact mask belongs to one
  // spelling, so "DIV" and "div" need cached runs of their own although they name the same
  // entries.
  const uint64_t hash = CfgStore::NameCache::hashOf(name);
  // The reference points into the cache and holds only until the next insert or clear, so callers
  // use it before they look up another tag.
  if (const CfgStore::CachedName *found = store.nameCache.find(name, hash)) return *found;
  return cacheTagRun(store, name, hash);
}

} // namespace

// --- the name cache -------------------------------------------------------------------------------------------------

const CfgStore::CachedName &CfgStore::NameCache::insert(std::u16string_view name, uint64_t hash,
                                                        const CachedName &run) {
  // The texts' places are kept in 32 bits: a block that would outgrow them starts again empty.
  if (texts_.size() + name.size() > UINT32_MAX) clear();
  // Keeps the slots at most half full, so the probe below always meets a free one. With 64 slots
  // the 32nd name still fits (32 * 2 = 64), and the 33rd doubles them to 128 first. The first
  // insert finds no slots and makes 64.
  if ((used_ + 1) * 2 > slots_.size())
    regrowOpenSlots(slots_, slots_.empty() ? 64 : slots_.size() * 2, [](const Slot &slot) { return slot.hash != 0; });
  // Masking replaces a division and works only because the slot count is a power of two: 64,
  // doubled each time.
  const size_t mask = slots_.size() - 1;
  // Linear probing, wrapping at the end. Names are not compared here, so the caller must already
  // have missed in find, or the name would be stored twice.
  size_t at = hash & mask;
  while (slots_[at].hash) at = (at + 1) & mask;
  Slot &slot = slots_[at];
  // A nonzero hash is what marks a slot as taken, so the hash passed in must not be 0.
  slot.hash = hash;
  // An offset, not a pointer, because the text block may move when it grows. It must be taken
  // before the append, while the block's size is still the place where this name will begin.
  slot.textStart = static_cast<uint32_t>(texts_.size());
  slot.textLength = static_cast<uint32_t>(name.size());
  slot.run = run;
  texts_.append(name);
  ++used_;
  return slot.run;
}

void CfgStore::NameCache::clear() {
  // With no names stored the slots are already blank, so repeated clears cost nothing. Otherwise
  // the slots are blanked but keep their number, and refilling the cache needs no regrowth up to
  // that size.
  if (used_ == 0) return;
  std::fill(slots_.begin(), slots_.end(), Slot());
  texts_.clear();
  used_ = 0;
}

// --- names ----------------------------------------------------------------------------------------------------------

int64_t CfgStore::findFirstByName(int table, const char16_t *name) const {
  // A null name gives the same negative answer as a name that is not found.
  if (!name) return -1;
  return findRunStart(table, name, static_cast<int64_t>(u16::length(name)));
}

int64_t CfgStore::findFirstByName(int table, const StrStore &name) const {
  return findRunStart(table, name.c_str(), static_cast<int64_t>(name.length));
}

// Gives the first entry of the run, whatever its spelling and whether or not its category is
// active; findTagsByName is the one that filters. Null when no tag has the name.
TagStore *CfgStore::findTagByName(const StrStore &name) { return findTagCached(*this, name.view()).first; }

// Collects the active tags of the run into all, and those spelled exactly like name into exact
// when it is given. position is only an output: one past the run, or -1 without a run. A run of 3
// at position 10 gives 13, even if none of its entries is active.
void CfgStore::findTagsByName(int64_t &position, PointerArrayManagerT<TagStore> &all,
                              PointerArrayManagerT<TagStore> *exact, const StrStore &name, bool clear) {
  // Done before the lookup, so the arrays are emptied also when the name is not found. Without
  // clear, the finds of several calls add up.
  if (clear) {
    all.clear();
    if (exact) exact->clear();
  }
  // Refers into the cache: a lookup of another tag name inside the loop could move or blank this
  // slot while it is being read.
  const CachedName &run = findTagCached(*this, name.view());
  if (!run.first) {
    position = -1;
    return;
  }
  const std::u16string_view wanted = name.view();
  for (int64_t k = 0; k < run.length; ++k) {
    TagStore *entry = entryAt(tableTags, run.position + k);
    // Activity is tested here and not stored in the cached run, so switching categories on or off
    // does not make the cache stale.
    if (!isCategoryActive(entry->category)) continue;
    all.add(entry);
    // The mask answers for the first 64 entries; beyond them the names are compared directly.
    if (exact && (k < 64 ? (run.exactMask >> k) & 1 : nameView(entry->name) == wanted)) exact->add(entry);
  }
  position = run.position + run.length;
}

// With position -1 the search starts at the first entry of the run, otherwise at the given entry,
// and entries before it are not looked at. The category name is searched case-sensitively, and an
// empty text is found in the first category examined.
bool CfgStore::tagCategoryContains(const StrStore &name, const char16_t *text, int64_t position) {
  if (name.isEmpty() || !text) return false;
  const TagStore *first = position == -1 ? findTagByName(name) : entryAt(tableTags, position);
  if (!first) return false;
  const std::u16string_view wanted = name.view(), part(text, u16::length(text));
  for (int64_t p = resolvePosition(tableTags, byId, first->id); p >= 0 && p < count(tableTags); ++p) {
    const TagStore *entry = entryAt(tableTags, p);
    // The starting entry is accepted without comparing its name, since the caller may have chosen
    // it by position; the entries after it must match name.
    if (entry != first && !sameNameNoCase(nameView(entry->name), wanted)) break;
    // The parameter name hides the method of that name, hence the explicit this.
    if (nameView(this->name(tableCategories, byId, entry->category)).find(part) != std::u16string_view::npos)
      return true;
  }
  return false;
}

bool CfgStore::isKnownAttributeName(const StrStore &name) const {
  const std::u16string_view text = name.view();
  if (text.empty()) return false;
  // Six units means at least one after the hyphen: "data-x" is known by this rule, while "data-"
  // alone has to be found by the checks below.
  if (text.size() >= 6 && beginsWithNoCase(text, u"data-")) return true;
  if (findFirstByName(tableAttributes, name) >= 0) return true;
  for (const char16_t *known : kSubmitNames)
    if (sameNameNoCase(text, known)) return true;
  // The prefix test spares other names the walk through the whole list.
  if (!beginsWithNoCase(text, u"its-")) return false;
  return std::any_of(std::begin(kItsNames), std::end(kItsNames),
                     [&](const char16_t *known) { return sameNameNoCase(text, known); });
}

// Stops at the first tag that qualifies, opening or closing. Bit 2 of flags accepts a tag name
// without looking it up. name is written only on success.
bool CfgStore::containsKnownTag(const char16_t *text, StrStore *name, uint32_t flags) const {
  if (!text) return false;
  const std::u16string_view all(text, u16::length(text));
  // The search resumes one unit after the last bracket, not after the name read, so a bracket that
  // was swallowed into a rejected name is still tried as a start of its own.
  for (size_t open = all.find(u'<'); open != std::u16string_view::npos; open = all.find(u'<', open + 1)) {
    size_t start = open + 1;
    while (start < all.size() && u16::isSpace(all[start])) ++start;
    // Whitespace is skipped before the slash but not after it, so a slash followed by a space
    // gives an empty name and is passed over.
    if (start < all.size() && all[start] == u'/') ++start;
    size_t end = start;
    while (end < all.size() && !u16::isSpace(all[end]) && all[end] != u'>') ++end;
    // A name must be ended by whitespace or a closing bracket; one that runs to the end of the
    // text does not count.
    if (end >= all.size() || end == start) continue;
    const std::u16string_view candidate = all.substr(start, end - start);
    if ((flags & 2) || findRunStart(tableTags, candidate.data(), static_cast<int64_t>(candidate.size())) >= 0) {
      if (name) name->setStringAndStringLength(candidate.data(), static_cast<int64_t>(candidate.size()));
      return true;
    }
  }
  return false;
}

// An exact, case-sensitive comparison, unlike the lookups through the name index.
bool CfgStore::listHasName(int table, const IntStore &ids, const char16_t *name, int64_t length) const {
  // A null name or a length of 0 or less gives an empty view. Since the entry's length must also
  // equal length, a null name with a positive length matches nothing.
  const std::u16string_view wanted(name ? name : u"", name && length > 0 ? static_cast<size_t>(length) : 0);
  for (int64_t i = 0; i < ids.count; ++i) {
    const StrStoreSmall &entryName = this->name(table, byId, ids[i]);
    if (entryName.length == length && nameView(entryName) == wanted) return true;
  }
  return false;
}

// --- value descriptions ---------------------------------------------------------------------------------------------

StrStore &CfgStore::describeValue(StrStore &out, int64_t valueId, int32_t *flags) const {
  out.clear();
  const int64_t code = getItemKind(tableValues, byId, valueId);
  if (code == ValueType::literal) {
    const StrStoreSmall &value = name(tableValues, byId, valueId);
    out.appendChar(u'"');
    out.appendChars(value.c_str(), static_cast<size_t>(value.length));
    out.appendChar(u'"');
    return out;
  }
  if (const ValueDescription *row = findDescription(code)) {
    out.append(row->text);
    // Or-ed in, so flags gathers over several calls; the caller sets it to 0 at the start, as
    // describeEntries does.
    if (flags) *flags |= row->flag;
    return out;
  }
  // The number in the text tells which code has no row, or shows -1 for an id without an entry.
  out.append(config_ids::undescribedValueCode).appendInt64(code).append(u"): please report to Tarnwick Works LLC]");
  return out;
}

// Mode 0 lists the names of the entries of table. Modes 1 and 2 describe value types and read ids
// as ids of the values table, whatever table says; mode 2 also merges descriptions that overlap.
void CfgStore::describeEntries(int table, const IntStore &ids, StringArrayStore &list, int mode,
                               int32_t *flags) const {
  try {
    if (flags) *flags = 0;
    if (mode == 0) {
      for (int64_t i = 0; i < ids.count; ++i) {
        const StrStoreSmall &entryName = name(table, byId, ids[i]);
        StrStore text(table == tableTags ? u"<" : u"\"");
        text.appendChars(entryName.c_str(), static_cast<size_t>(entryName.length));
        text.appendChar(table == tableTags ? u'>' : u'"');
        // Only the exact lower-case spelling sets the flag.
        if (flags && !(*flags & describedBody) && nameView(entryName) == u"body") *flags |= describedBody;
        list.add(text, StringArrayStore::atEnd | StringArrayStore::allowEmpty);
      }
      return;
    }
    if (mode != 1 && mode != 2) throw Exception(config_ids::badDescribeMode);

    // What the merges of mode 2 look at: the codes of the whole list.
    int64_t percentCodes = 0;
    bool hasString = false;
    for (int64_t i = 0; i < ids.count; ++i) {
      const int64_t code = getItemKind(tableValues, byId, ids[i]);
      if (code == ValueType::percent || code == ValueType::negPercent) ++percentCodes;
      if (code == ValueType::string) hasString = true;
    }
    StrStore text;
    for (int64_t i = 0; i < ids.count; ++i) {
      const int64_t code = getItemKind(tableValues, byId, ids[i]);
      if (mode == 2) {
        // One percent and one negative percent make a count of 2: the first becomes "a percent"
        // and the second is dropped, in place of "a non-negative percent" and "a negative
        // percent". A lone one keeps its own description.
        if ((code == ValueType::percent || code == ValueType::negPercent) && percentCodes >= 2) {
          if (code == ValueType::percent) list.add(u"a percent", StringArrayStore::atEnd);
          continue;
        }
        // An alphanumeric string is already covered by "a non-empty string". The scan above makes
        // this work even when the string type comes later in the list.
        if (code == ValueType::alphanumString && hasString) continue;
      }
      describeValue(text, ids[i], flags);
      // A type with an empty description adds no item, but its flag has been set by then.
      if (!text.isEmpty()) list.add(text, StringArrayStore::atEnd);
    }
  } catch (const Exception &) {
    // Passed on unchanged, so the bad-mode error above keeps its own message; other standard
    // exceptions get the describeFailed text in front.
    throw;
  } catch (const std::exception &caught) {
    throw Exception(config_ids::describeFailed + u16::fromUtf8(caught.what()));
  }
}

void CfgStore::describeAllowedValues(int table, const IntStore &ids, StrStore &out, int mode, uint32_t useAnd,
                                     int32_t *flags, const IntStore *extraIds) const {
  int32_t localFlags = 0;
  // The closing sentences depend on the flags, so they are gathered even when the caller passes
  // none.
  int32_t &flagWord = flags ? *flags : localFlags;
  StringArrayStore list;
  // Resets the flag word first, so flags the caller had set before are lost.
  describeEntries(table, ids, list, mode, &flagWord);
  // Appends to what out already holds. Only bit 0 of useAnd chooses between "and" and "or".
  joinList(list, out, joinNoQuotes | joinAppend | ((useAnd & 1) ? joinAnd : joinOr));
  if (mode != 2) return;
  out.appendChar(u'.');
  if (extraIds) {
    // The extra ids add no text of their own; their codes only raise flags, which the sentences
    // below and the caller then see.
    for (int64_t i = 0; i < extraIds->count; ++i) {
      const int64_t code = getItemKind(tableValues, byId, (*extraIds)[i]);
      if (code == ValueType::sixDigitHex) flagWord |= describedHexColor;
      else if (code == ValueType::notNegative) flagWord |= describedNotNegative;
      else if (code == ValueType::notZero || code == ValueType::notZero2) flagWord |= describedNotZero;
    }
  }
  // The combined case must come first, or the second test would catch it and leave out zero. In
  // mode 2, floatHtml5 with notNegative and notZero gives "a floating point number." and then the
  // first sentence. notZero alone adds no sentence and is reported through the flags only.
  if ((flagWord & describedNotNegative) && (flagWord & describedNotZero))
    out.appendWord(u"The value must not be negative or zero.");
  else if (flagWord & describedNotNegative)
    out.appendWord(u"The value must not be negative.");
}
