// The answers about the text after an ampersand: bare ampersands, named references (exactly or in another letter
// case), numeric references and the categories of the configuration's entities.
//
// The named references of HTML are indexed once per process: every name of the table sorted by its ASCII lower-case
// form, so that a name and every name equal to it ignoring case are one binary search away. Each row knows whether
// HTML5 added it (it is not one of the HTML 4.01 entities).
#include "engine/markup/reference_checks.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "base/char_refs.h"
#include "base/char_tables.h"
#include "base/exception.h"
#include "base/ref_advice.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_ids.h"
#include "platform/text.h"

namespace {

// The name is a view, not a copy: the characters stay in the table of named references, so that
// table has to live as long as the index.
struct NameRow {
  std::u16string_view name;
  bool html5 = false; // a name that HTML 4.01 does not define
};

// Folds only A to Z by adding 32 ('Q', 81, becomes 'q', 113). Letters outside ASCII come back
// unchanged, so they match only themselves.
char16_t foldAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

// Compares ignoring ASCII case.
int compareFolded(std::u16string_view a, std::u16string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = foldAscii(a[i]), y = foldAscii(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // With an equal common part the shorter name sorts first: "amp" comes before "ampx", whatever
  // the case of the letters.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

class NameIndex {
public:
  // Builds the index on the first call; call_once makes other threads wait until it is complete.
  // The object is never deleted, so the reference and the row pointers taken from it stay valid
  // until the process ends.
  static const NameIndex &get() {
    static std::once_flag once;
    static NameIndex *index = nullptr;
    std::call_once(once, [] { index = new NameIndex(); });
    return *index;
  }

  // The rows equal to name ignoring case.
  std::pair<const NameRow *, const NameRow *> run(std::u16string_view name) const {
    // The ordering must be the one the constructor sorts by, or the binary search misses rows. The
    // html5 value of the probe row plays no part in it.
    const auto range =
        std::equal_range(rows_.begin(), rows_.end(), NameRow{name, false},
                         [](const NameRow &a, const NameRow &b) { return compareFolded(a.name, b.name) < 0; });
    // Offsets from data() give plain pointers without dereferencing an end iterator. When nothing
    // matches, both pointers are equal and the callers' loops do not run.
    return {rows_.data() + (range.first - rows_.begin()), rows_.data() + (range.second - rows_.begin())};
  }

private:
  NameIndex() {
    for (const NamedCharacterReference &ref : namedCharacterReferences()) {
      const std::u16string_view name(ref.name);
      rows_.push_back({name, isKnownEntityName(ref.name, nullptr)});
    }
    // The sort is stable, so names that differ only in case keep the order of the table.
    // preferredSpelling relies on this when it falls back to the first row.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const NameRow &a, const NameRow &b) { return compareFolded(a.name, b.name) < 0; });
  }
  std::vector<NameRow> rows_;
};

constexpr std::u16string_view xmlNames[] = {u"amp", u"lt", u"gt", u"apos", u"quot"};

// Exact, case-sensitive test: "amp" passes and "AMP" does not.
bool isXmlName(std::u16string_view name) {
  return std::find(std::begin(xmlNames), std::end(xmlNames), name) != std::end(xmlNames);
}

// The spelling preferred among rows equal ignoring case: the all-lower-case one, else the first.
const NameRow *preferredSpelling(const NameRow *first, const NameRow *last, bool html5) {
  // Stays null when no row carries the requested html5 value, which findNamedReference takes as
  // "no suggestion from this group".
  const NameRow *chosen = nullptr;
  for (const NameRow *row = first; row != last; ++row) {
    if (row->html5 != html5) continue;
    if (!chosen) chosen = row;
    if (std::none_of(row->name.begin(), row->name.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; })) return row;
  }
  return chosen;
}

std::u16string_view limited(std::u16string_view name) { return name.substr(0, markup::referenceNameLimit); }

// Returns 1 and stores the number, or returns 0 at the first character that is no digit of the
// base, leaving *value untouched. An empty text would count as 0 with success, so the caller rules
// that out first.
int32_t parseDigits(std::u16string_view digits, int base, uint32_t *value) {
  uint64_t v = 0;
  for (char16_t c : digits) {
    uint32_t d;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    else
      return 0;
    v = v * base + d;
    // Capping at every step keeps a digit string of any length from overflowing: the next step
    // reaches at most 0x110000 * 16 + 15. The capped value is still above 0x10FFFF, so the
    // caller's range test rejects it.
    if (v > 0x110000) v = 0x110000; // saturates above the largest code point
  }
  *value = static_cast<uint32_t>(v);
  return 1;
}

} // namespace

namespace markup {

// The configuration's entities named name ignoring case: whether one of an active category is named exactly, and
// the spelling of an active one whose case differs (*spelling, may be null). Undefined categories are reported.
bool findActiveEntity(MarkupRun &run, ValEngine &engine, std::u16string_view name, std::u16string_view *spelling) {
  CfgStore *configuration = engine.configuration;
  if (!configuration || name.empty() || name.size() >= EntryParams::nameCapacity) return false;
  const int64_t length = static_cast<int64_t>(name.size());
  int64_t position = configuration->findRunStart(CfgStore::tableEntities, name.data(), length);
  if (position < 0) return false;
  for (const int64_t count = configuration->count(CfgStore::tableEntities); position < count; ++position) {
    const TagStore *entry = configuration->entryAt(CfgStore::tableEntities, position);
    // Entries with equal names lie side by side, so the first different name ends the run.
    if (!entry || CfgStore::compareNames(entry->name.c_str(), entry->name.length, name.data(), length) != 0) break;
    const StrStore entryName(entry->name.c_str());
    // The category is tested before the exact spelling, so an undefined category is also reported
    // for an entry that differs only in case.
    if (!isCategoryActive(run, engine, entry->category, entryName, 1)) continue;
    if (entry->name.view() == name) return true;
    // The search goes on after a case difference because an exact match may follow. If several
    // active entries differ in case, the last one supplies the spelling. The view points into the
    // configuration's entry.
    if (spelling) *spelling = entry->name.view();
  }
  return false;
}

bool isBareAmpersandAllowed(const ValEngine &engine, const char16_t *amp, const char16_t **end) {
  // Set before any test, so a refusal outside HTML5 leaves *end at the ampersand itself.
  if (end) *end = amp;
  if (!engine.html5Document) return false;
  return engine.isPlainAmpersand(amp, end);
}

// Tries the sources in order: the older names (or the five XML names), exact HTML5 names, then
// HTML5 names in another case. *html5 becomes true only for an exact HTML5 match, and *spelling is
// written only with referenceOtherCase.
int32_t findNamedReference(const ValEngine &engine, std::u16string_view name, std::u16string_view *spelling,
                           bool *html5) {
  try {
    if (html5) *html5 = false;
    name = limited(name);
    if (name.empty()) return referenceUnknown;
    int32_t result = referenceUnknown;
    std::u16string_view found;
    const auto [first, last] = NameIndex::get().run(name);
    if (engine.xhtmlAsXmlSettingsChanged) {
      for (std::u16string_view xml : xmlNames) {
        if (xml == name) return referenceKnown;
        if (compareFolded(xml, name) == 0) {
          found = xml;
          result = referenceOtherCase;
        }
      }
    } else {
      for (const NameRow *row = first; row != last; ++row)
        if (!row->html5 && row->name == name) return referenceKnown;
      if (const NameRow *row = preferredSpelling(first, last, false)) {
        found = row->name;
        result = referenceOtherCase;
      }
    }
    // An exact HTML5 name wins over a suggestion found above, so this loop runs even when result
    // is already referenceOtherCase. It also runs in the XML mode.
    for (const NameRow *row = first; row != last; ++row) {
      if (row->html5 && row->name == name) {
        if (html5) *html5 = true;
        return referenceKnown;
      }
    }
    // A name the older tables know in another case keeps their spelling ("Amp" is "amp", not "AMP").
    if (result == referenceUnknown) {
      if (const NameRow *row = preferredSpelling(first, last, true)) {
        found = row->name;
        result = referenceOtherCase;
      }
    }
    if (result == referenceOtherCase && spelling) *spelling = found;
    return result;
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041145: ", caught);
  }
}

bool isKnownReferenceName(MarkupRun &run, ValEngine &engine, std::u16string_view name) {
  try {
    if (!name.empty() && name[0] == u'#') return checkNumericReference(engine, name, nullptr, nullptr);
    // In this mode neither the HTML tables nor the configuration's entities are asked.
    if (engine.xhtmlAsXmlSettingsChanged) return isXmlName(name);
    if (findNamedReference(engine, name, nullptr, nullptr) == referenceKnown) return true;
    return findActiveEntity(run, engine, limited(name), nullptr);
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041172: ", caught);
  }
}

// Fills value with the name itself when it is known, or with the suggested spelling when only the
// case differs. With referenceUnknown, value is left as it was.
int32_t lookupNamedReferenceCase(MarkupRun &run, ValEngine &engine, std::u16string_view name, StrStore &value) {
  try {
    if (isKnownReferenceName(run, engine, name)) {
      value.setStringAndStringLength(name.data(), static_cast<int64_t>(name.size()));
      return referenceKnown;
    }
    std::u16string_view spelling;
    // The comma expression drops findActiveEntity's result on purpose of the test: only a filled
    // spelling counts. It is still empty at that point, because findNamedReference writes it only
    // when it answers referenceOtherCase.
    if (findNamedReference(engine, name, &spelling, nullptr) == referenceOtherCase ||
        (findActiveEntity(run, engine, limited(name), &spelling), !spelling.empty())) {
      value.setStringAndStringLength(spelling.data(), static_cast<int64_t>(spelling.size()));
      return referenceOtherCase;
    }
    return referenceUnknown;
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041173: ", caught);
  }
}

// Replaces from left to right without overlap: "ldquot" becomes "ldquo" and "quotquot" becomes
// "quoquo". The output is cleared first, so name must not be a view into out.
void replaceQuotByQuo(std::u16string_view name, StrStore &out) {
  out.clear();
  for (size_t i = 0; i < name.size();) {
    if (name.substr(i, 4) == u"quot") {
      out.appendText(u"quo");
      i += 4;
    } else {
      out.appendChar(name[i++]);
    }
  }
}

bool isQuotMisspelling(MarkupRun &run, ValEngine &engine, std::u16string_view name) {
  try {
    // Without this test a name lacking "quot" would pass through unchanged, and any known one,
    // such as "amp", would count as a misspelling.
    if (name.find(u"quot") == std::u16string_view::npos) return false;
    StrStore changed;
    replaceQuotByQuo(name, changed);
    StrStore value;
    // The corrected name has to be known exactly. Outside the XML mode "ldquot" gives "ldquo",
    // which HTML defines, so the answer is true; a correction that matches only in another case
    // gives false.
    return lookupNamedReferenceCase(run, engine, changed.view(), value) == referenceKnown;
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041146: ", caught);
  }
}

bool checkNumericReference(const ValEngine &engine, std::u16string_view text, uint32_t *flags, uint32_t *codePoint) {
  try {
    uint32_t found = 0;
    uint32_t value = 0;
    // Every return goes through this lambda, so the outputs are filled on refusal too, with the
    // flags gathered so far. The code point stays 0 when no digits were parsed.
    auto answer = [&](bool ok) {
      if (flags) *flags = found;
      if (codePoint) *codePoint = value;
      return ok;
    };
    if (text.empty() || text[0] != u'#') return answer(false);
    std::u16string_view digits = text.substr(1);
    int base = 10;
    if (!digits.empty() && (digits[0] == u'x' || digits[0] == u'X')) {
      found |= numericHex;
      base = 16;
      if (digits[0] == u'X') {
        found |= numericUpperX;
        // XML accepts only the lower-case "x" as the hexadecimal mark.
        if (engine.xmlDocument || engine.xmlDeclarationCount() > 0) return answer(false);
      }
      digits = digits.substr(1);
    }
    if (digits.empty() || !parseDigits(digits, base, &value)) return answer(false);
    // Tested after parsing, so the caller still receives the code point of a refused hexadecimal
    // reference: "#x41" yields 4 * 16 + 1 = 65.
    if (base == 16 && !engine.settingsFlag(settings::entityFlags, settings::allowHexadecimalEntities))
      return answer(false);
    // Tab and line feed are accepted before the control-character and Unicode settings tests can
    // refuse them.
    if (value == 9 || value == 10) return answer(true);
    if (value >= 128 && value <= 159) {
      found |= numericC1;
      return answer(false);
    }
    if (value > 0x10FFFF) return answer(false);
    if ((value < 160 && isForbiddenReferenceControl(value)) || isUnicodeNoncharacter(value)) {
      found |= numericForbidden;
      return answer(false);
    }
    // This setting skips only the assignment test below; C1 controls, forbidden values and values
    // above 0x10FFFF have already been refused.
    if (engine.settingsFlag(settings::entityFlags, settings::allowAllNumericReferences)) return answer(true);
    if (!isAssignedCodePoint(value) && !isPrivateUseCodePoint(value)) return answer(false);
    // Set before the includeUnicode test, so a caller can tell an assigned character refused by
    // that setting from an unassigned one.
    found |= numericAssigned;
    return answer(engine.settingsFlag(settings::entityFlags, settings::includeUnicode));
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041150: ", caught);
  }
}

// True only for an active category. An undefined one is reported with the message that kind
// selects (0 or 1, silent for other values) and still gives false.
bool isCategoryActive(MarkupRun &run, ValEngine &engine, int64_t categoryId, const StrStore &name, int32_t kind) {
  try {
    const CfgStore *configuration = engine.configuration;
    if (!configuration) return false;
    if (configuration->isCategoryActive(categoryId)) return true;
    // Keeps ids outside the category map away from the entry lookup.
    if (categoryId < 0 || categoryId >= configuration->idMaps[CfgStore::tableCategories].count) return false;
    const TagStore *category = configuration->entryById(CfgStore::tableCategories, categoryId);
    if (!category || category->kind != CfgStore::kindUndefinedCategory) return false;
    if (kind == 0) {
      printStyleWarning(run, engine, {0, markupids::msgUndefinedCategory, nullptr, name.view(), {}, 0, 0});
    } else if (kind == 1) {
      printStyleWarning(run, engine, {0, markupids::msgUndefinedEntityCategory, nullptr, name.view(), {}, 0, 0});
    }
    return false;
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041153: ", caught);
  }
}

} // namespace markup
