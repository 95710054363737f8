#include "base/string_array.h"

#include "base/error_ids.h"
#include "base/exception.h"
#include "base/int_store.h"
#include "base/registry_access.h"
#include "base/str_store_edit.h"
#include "base/text_search.h"
#include "platform/text.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace {

// The text every null entry reads as.
const StrStore &emptyText() {
  static const StrStore empty(0, size_t{0});
  return empty;
}

const StrStore &textOf(const void *entry) {
  return entry ? static_cast<const StringArrayItem *>(entry)->text : emptyText();
}

// Equality of two entry texts as removeDuplicates and getDuplicates see it.
bool sameText(const StrStore &a, const StrStore &b, bool exact) {
  if (exact) return a.length == b.length && u16::compare(a.c_str(), b.c_str()) == 0;
  return u16::compareNoCase(a.c_str(), b.c_str()) == 0;
}

// A string holding the n units at start.
StrStore piece(const char16_t *start, size_t n) {
  StrStore s(0, size_t{0});
  s.setStringAndStringLength(start, static_cast<int64_t>(n));
  return s;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// StringArrayItem

StringArrayItem::StringArrayItem(const char16_t *source) : text(source) {}

StringArrayItem::StringArrayItem(StrStore &&source) : text(std::move(source)) {}

StringArrayItem::StringArrayItem(const StringArrayItem &other)
    : text(&other.text, StrStore::exact), values(other.values ? std::make_unique<IntStore>(*other.values) : nullptr) {}

StringArrayItem &StringArrayItem::operator=(const StringArrayItem &other) {
  if (this == &other) return *this;
  text = StrStore(&other.text, StrStore::exact);
  if (!other.values) {
    values.reset();
  } else if (values) {
    *values = *other.values;
  } else {
    values = std::make_unique<IntStore>(*other.values);
  }
  return *this;
}

StringArrayItem::~StringArrayItem() = default;

bool StringArrayItem::operator==(const StringArrayItem &other) const {
  if (text.view() != other.text.view()) return false;
  const IntStore none;
  return (values ? *values : none).equals(other.values ? *other.values : none);
}

// ---------------------------------------------------------------------------------------------------------------
// Reading

const StrStore &StringArrayStore::textAt(uint64_t index) const {
  return index < count() ? textOf(entries.data[index]) : emptyText();
}

bool StringArrayStore::operator==(const StringArrayStore &other) const {
  const uint64_t n = count();
  if (n != other.count()) return false;
  for (uint64_t i = 0; i < n; ++i) {
    const StringArrayItem *a = entries[i];
    const StringArrayItem *b = other.entries[i];
    if (a && b ? !(*a == *b) : a != b) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Adding

bool StringArrayStore::add(const void *text, int type, int64_t *index, uint32_t flags) {
  if (index) *index = -1;
  if (!text) return false;
  if (type != wideText && type != strStore) throw Exception(baseid::stringArrayBadType);
  const StrStore *store = type == strStore ? static_cast<const StrStore *>(text) : nullptr;
  const char16_t *wide = store ? store->c_str() : static_cast<const char16_t *>(text);

  if ((store ? store->length == 0 : wide[0] == 0) && !(flags & allowEmpty)) return (flags & emptyResult) != 0;
  if (flags & refuseEqual) {
    const uint32_t how = (flags & caseSensitive) ? 1 : 0;
    if (store ? find(*store, how) : find(wide, how)) return false;
  }

  std::unique_ptr<StringArrayItem> item;
  if (!store) {
    item = std::make_unique<StringArrayItem>(wide);
  } else if (flags & takeBuffer) {
    item = std::make_unique<StringArrayItem>(std::move(*const_cast<StrStore *>(store)));
  } else {
    item = std::make_unique<StringArrayItem>(StrStore(*store));
  }
  if (flags & trimText) item->text.trim();
  if (flags & collapseSpace) item->text.collapseSpaces(0);

  uint64_t position = (flags & atEnd) ? entries.inarray : 0;
  try {
    entries.insertAt(item.get(), position);
  } catch (const std::exception &) {
    return false; // the item is freed, *index stays -1
  }
  StringArrayItem *added = item.release();
  if (index) *index = static_cast<int64_t>(position);

  if (flags & dropEqual) {
    const bool exactCase = flags & caseSensitive;
    const auto prefixLength = [&] {
      return (flags & compareToParen) ? findNoCase(added->text.c_str(), u"(") : int64_t{-1};
    };
    int64_t k = prefixLength();
    for (uint64_t i = 0; i < entries.inarray;) {
      const StringArrayItem *entry = entries[i];
      if (i == position || !entry) {
        ++i;
        continue;
      }
      const char16_t *a = entry->text.c_str();
      const char16_t *b = added->text.c_str();
      const int order = k > 0 ? (exactCase ? u16::compareN(a, b, static_cast<size_t>(k))
                                           : u16::compareNoCaseN(a, b, static_cast<size_t>(k)))
                              : (exactCase ? u16::compare(a, b) : u16::compareNoCase(a, b));
      if (order != 0) {
        ++i;
        continue;
      }
      if (flags & takeEqualText) {
        added->text = entry->text;
        k = prefixLength();
      }
      entries.removeAt(i);
      if (i < position) --position;
    }
    if (index) *index = static_cast<int64_t>(position);
  }

  if (!(flags & noTrim) && maxEntries >= 0) {
    while (entries.inarray > static_cast<uint64_t>(maxEntries)) entries.removeAt(entries.inarray - 1);
  }
  return true;
}

void StringArrayStore::addAll(const StringArrayStore &other) {
  for (uint64_t i = 0, n = other.count(); i < n; ++i) {
    const StringArrayItem *item = other.itemAt(i);
    if (item && !item->text.isEmpty()) add(item->text, atEnd);
  }
}

void StringArrayStore::addWithPrefix(const StringArrayStore &other, const StrStore &prefix) {
  for (uint64_t i = 0, n = other.count(); i < n; ++i) {
    StrStore text(prefix);
    text.appendStore(other.textAt(i));
    add(std::move(text), atEnd);
  }
}

void StringArrayStore::addList(const char16_t *const *list) {
  for (; list && *list && **list; ++list) add(*list, atEnd);
}

void StringArrayStore::addListFrom(const char16_t *const *list, int64_t start, uint32_t flags) {
  if (!list || start < 0) return;
  for (const char16_t *const *p = list + start;; ++p) {
    if (!*p) break;
    if (!**p) {
      if (!(flags & 1)) break;
      if (flags & 2) continue;
    }
    add(*p, atEnd);
  }
}

void StringArrayStore::addByIndexList(const char16_t *const *table, const int32_t *indexes, uint32_t flags) {
  if (!table || !indexes) return;
  for (; *indexes != -1; ++indexes) {
    const int64_t i = int64_t{*indexes} - ((flags & 1) ? 1 : 0);
    if (i >= 0) add(table[i], atEnd); // a negative index names no entry of the table
  }
}

void StringArrayStore::addSplit(const char16_t *text, char16_t separator, uint32_t flags) {
  if (flags & 16) clear();
  if (!text) return;
  const bool atSpace = flags & 8;
  const auto isSeparator = [&](char16_t c) { return atSpace ? u16::isHtmlSpace(c) : c == separator; };
  const char16_t *p = text;
  for (;;) {
    const char16_t *start;
    if (!atSpace && separator == 0) {
      start = p;
      p += u16::length(p);
    } else {
      if (flags & 2) {
        while (*p && isSeparator(*p)) ++p;
      }
      start = p;
      while (*p && !isSeparator(*p)) ++p;
    }
    StrStore part = piece(start, static_cast<size_t>(p - start));
    if (flags & 4) part.trim();
    if (!(flags & 1) || !part.isEmpty()) add(std::move(part), atEnd | noTrim | allowEmpty);
    if (!*p) break;
    ++p;
  }
}

void StringArrayStore::addWords(const char16_t *text) {
  if (!text) return;
  for (const char16_t *p = text; *p;) {
    while (u16::isHtmlSpace(*p)) ++p;
    if (!*p) break;
    const char16_t *start = p;
    while (*p && !u16::isHtmlSpace(*p)) ++p;
    add(piece(start, static_cast<size_t>(p - start)), atEnd | noTrim);
  }
}

void StringArrayStore::addSplitQuoted(const char16_t *text, char16_t separator, uint32_t flags) {
  if (!text) return;
  const auto opensQuote = [&](char16_t c) { return c == u'"' || (c == u'\'' && !(flags & 2)); };
  for (const char16_t *p = text; *p;) {
    while (u16::isSpace(*p)) ++p;
    const char16_t *start = p;
    char16_t quote = 0;
    for (; *p; ++p) {
      if (quote) {
        if (*p == quote) quote = 0;
      } else if (opensQuote(*p)) {
        quote = *p;
      } else if (*p == separator) {
        break;
      }
    }
    const char16_t *end = p;
    while (end > start && u16::isSpace(end[-1])) --end;
    if (!(flags & 4) && end - start >= 2 && *start == end[-1] && opensQuote(*start)) {
      ++start;
      --end;
    }
    add(piece(start, static_cast<size_t>(end - start)), atEnd | noTrim);
    if (*p) ++p;
  }
}

void StringArrayStore::setListFromText(std::unique_ptr<StringArrayStore> &list, const StrStore &text,
                                       char16_t separator, uint32_t flags) {
  if (text.isEmpty()) {
    list.reset();
    return;
  }
  if (!list) list = std::make_unique<StringArrayStore>();
  list->clear();
  list->addSplit(text.c_str(), separator, flags);
}

void StringArrayStore::fromStrings(const std::vector<std::u16string> *strings) {
  if (!strings) return;
  clear();
  for (const std::u16string &s : *strings) add(StrStore(s), atEnd);
}

void StringArrayStore::toStrings(std::vector<std::u16string> *strings, uint32_t flags) const {
  if (!strings) return;
  if (flags & 1) strings->clear();
  for (uint64_t i = 0, n = count(); i < n; ++i) strings->emplace_back(textAt(i).view());
}

void StringArrayStore::fromStringArray(const std::vector<std::u16string> &strings) {
  clear();
  uint64_t n = strings.size();
  if (maxEntries >= 0 && static_cast<uint64_t>(maxEntries) < n) n = static_cast<uint64_t>(maxEntries);
  for (uint64_t i = 0; i < n; ++i) add(StrStore(strings[i]), atEnd);
}

void StringArrayStore::toStringArray(std::vector<std::u16string> &strings) const {
  const uint64_t n = count();
  strings.resize(n);
  for (uint64_t i = 0; i < n; ++i) strings[i].assign(textAt(i).view());
}

// ---------------------------------------------------------------------------------------------------------------
// Finding

int64_t StringArrayStore::find(const char16_t *text, uint32_t flags) const {
  const int64_t miss = (flags & 4) ? -1 : 0;
  if (!text) return miss;
  for (uint64_t i = 0, n = count(); i < n; ++i) {
    const char16_t *entry = textAt(i).c_str();
    const bool hit = (flags & 2) ? findLast(text, entry, (flags & 1) ? 2 : 0) >= 0
                                 : ((flags & 1) ? u16::compare(entry, text) : u16::compareNoCase(entry, text)) == 0;
    if (hit) return (flags & 4) ? static_cast<int64_t>(i) : 1;
  }
  return miss;
}

int64_t StringArrayStore::find(const StrStore &text, uint32_t flags) const {
  const int64_t miss = (flags & 4) ? -1 : 0;
  for (uint64_t i = 0, n = count(); i < n; ++i) {
    const StrStore &entry = textAt(i);
    bool hit;
    if (flags & 2) {
      hit = findLast(text.c_str(), entry.c_str(), (flags & 1) ? 2 : 0) >= 0;
    } else {
      hit = entry.length == text.length && ((flags & 1) ? entry.view() == text.view() : entry.equalsNoCase(text));
    }
    if (hit) return (flags & 4) ? static_cast<int64_t>(i) : 1;
  }
  return miss;
}

StringArrayItem *StringArrayStore::findString(const StrStore &text) const {
  for (uint64_t i = 0, n = count(); i < n; ++i) {
    StringArrayItem *item = entries[i];
    if (item && item->text.view() == text.view()) return item;
  }
  return nullptr;
}

StringArrayItem *StringArrayStore::findString(const char16_t *text) const {
  if (!text) return nullptr;
  for (uint64_t i = 0, n = count(); i < n; ++i) {
    StringArrayItem *item = entries[i];
    if (item && u16::compare(item->text.c_str(), text) == 0) return item;
  }
  return nullptr;
}

bool StringArrayStore::findMatchIn(const StrStore &text, int64_t *index) const {
  for (uint64_t i = 0, n = count(); i < n; ++i) {
    const StrStore &pattern = textAt(i);
    if (text.matchPattern(pattern.c_str(), static_cast<int64_t>(pattern.length), 0)) {
      if (index) *index = static_cast<int64_t>(i);
      return true;
    }
  }
  return false;
}

int64_t StringArrayStore::countStringsNoCase(const char16_t *text) const {
  if (!text) return 0;
  int64_t hits = 0;
  for (uint64_t i = 0, n = count(); i < n; ++i) {
    if (u16::compareNoCase(textAt(i).c_str(), text) == 0) ++hits;
  }
  return hits;
}

bool StringArrayStore::containsAnyNoCase(const char16_t *const *list) const {
  for (; list && *list; ++list) {
    if (find(*list, 0)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Duplicates and removal

void StringArrayStore::getDuplicates(StringArrayStore &target, bool exact) const {
  target.clear();
  const uint64_t n = count();
  for (uint64_t i = 0; i < n; ++i) {
    const StrStore &text = textAt(i);
    for (uint64_t j = i + 1; j < n; ++j) {
      if (!sameText(text, textAt(j), exact)) continue;
      if (!target.find(text, exact ? 1 : 0)) target.add(text, atEnd | allowEmpty);
      break;
    }
  }
}

int64_t StringArrayStore::removeDuplicates(bool exact) {
  const uint64_t n = count();
  int64_t removed = 0;
  for (uint64_t i = 0; i < n; ++i) {
    const StringArrayItem *item = entries[i];
    if (!item) continue;
    for (uint64_t j = i + 1; j < n; ++j) {
      const StringArrayItem *later = entries[j];
      if (later && sameText(item->text, later->text, exact)) {
        entries.setPointer(nullptr, j, false, PointerArrayCore::keepDense);
        ++removed;
      }
    }
  }
  // Move the kept entries together.
  uint64_t kept = 0;
  for (uint64_t i = 0; i < n; ++i) {
    if (entries.data[i]) entries.data[kept++] = entries.data[i];
  }
  for (uint64_t i = kept; i < n; ++i) entries.data[i] = nullptr;
  entries.sparse = false;
  entries.inarray = kept;
  return removed;
}

void StringArrayStore::removeAllOf(const StringArrayStore &other) {
  for (uint64_t i = 0; i < entries.inarray;) {
    if (other.find(textAt(i), 0)) {
      entries.removeAt(i);
    } else {
      ++i;
    }
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Editing the entries

void StringArrayStore::quoteAll() {
  for (uint64_t i = 0, n = count(); i < n; ++i) {
    StringArrayItem *item = entries[i];
    if (!item) continue;
    StrStore quoted(0, static_cast<size_t>(item->text.length + 3));
    quoted.appendChar(u'"').appendStore(item->text).appendChar(u'"');
    item->text = std::move(quoted);
  }
}

void StringArrayStore::trimAll() {
  for (uint64_t i = 0, n = count(); i < n; ++i) {
    if (StringArrayItem *item = entries[i]) item->text.trim();
  }
}

int32_t StringArrayStore::getValue(int64_t entry, int64_t valueIndex) const {
  const StringArrayItem *item = entry >= 0 ? itemAt(static_cast<uint64_t>(entry)) : nullptr;
  if (!item || !item->values || valueIndex < 0 || valueIndex >= item->values->count) return -1;
  return (*item->values)[valueIndex];
}

void StringArrayStore::setValue(int64_t entry, int64_t valueIndex, int32_t value) {
  StringArrayItem *item = entry >= 0 ? itemAt(static_cast<uint64_t>(entry)) : nullptr;
  if (!item || valueIndex < 0) return;
  if (!item->values) item->values = std::make_unique<IntStore>();
  if (item->values->count <= valueIndex) item->values->resize(valueIndex + 1, -1);
  (*item->values)[valueIndex] = value;
}

// ---------------------------------------------------------------------------------------------------------------
// The registry form

namespace {

// The value name of entry n.
std::u16string entryValueName(int64_t n) { return u16::formatString(u"String%lld", static_cast<long long>(n)); }

// Units of an entry text that a read keeps (a buffer of 1024 units with its terminator).
constexpr uint64_t kStoredTextMax = 1023;
// Reading stops after this many values that could not be read.
constexpr int kReadFailureLimit = 100;

} // namespace

StrStore StringArrayStore::storedText(const StringArrayItem &item) {
  const IntStore *values = item.values.get();
  bool anyValue = false;
  for (int64_t i = 0; values && i < values->count && !anyValue; ++i) anyValue = (*values)[i] != -1;
  if (!anyValue) return StrStore(&item.text, StrStore::exact);

  StrStore stored(0, static_cast<size_t>(item.text.length) + 32);
  stored.appendText(u"::").appendInt64(values->count).appendChar(u',');
  for (int64_t i = 0; i < values->count; ++i) {
    if (i) stored.appendChar(u',');
    stored.appendInt((*values)[i]);
  }
  stored.appendText(u"::").appendStore(item.text);
  return stored;
}

StringArrayItem *StringArrayStore::parseStoredText(std::u16string_view stored) {
  auto item = std::make_unique<StringArrayItem>(StrStore(0, size_t{0}));
  std::u16string_view text = stored;
  if (stored.starts_with(u"::")) {
    // The numbers are read from a terminated copy; every unit of the prefix is checked before it is used.
    const std::u16string copy(stored);
    const char16_t *p = copy.c_str() + 2;
    const char16_t *end = p;
    const int64_t n = u16::toInt64(p, &end, 10);
    bool wellFormed = end != p && n >= 1 && *end == u',';
    for (int64_t i = 0; wellFormed && i < n; ++i) {
      p = end + 1;
      const int32_t value = u16::toLong(p, &end, 10);
      const bool last = i == n - 1;
      wellFormed = end != p && (last ? end[0] == u':' && end[1] == u':' : end[0] == u',');
      if (!wellFormed) break;
      if (!item->values) item->values = std::make_unique<IntStore>();
      item->values->append(value);
      if (last) end += 1; // behind the closing "::"
    }
    if (wellFormed) {
      text = stored.substr(static_cast<size_t>(end + 1 - copy.c_str()));
    } else {
      text = stored.substr(stored.rfind(u"::") + 2);
    }
  }
  item->text.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  return item.release();
}

bool StringArrayStore::writeRegistry(RegistryAccess *access, RegistryRoot root, std::u16string_view keyPath,
                                     int64_t count, uint32_t flags) const {
  if (!access) return false;
  access->reopen(false);
  access->setRootKey(root);
  access->openKey(keyPath, true);
  // The keys were closed before the open, so the path is taken from the root either way.
  std::u16string fromRoot(keyPath);
  if (fromRoot.empty() || fromRoot.front() != u'\\') fromRoot.insert(fromRoot.begin(), u'\\');
  const bool opened = access->keyExists(fromRoot);

  bool ok = opened;
  int64_t n = count;
  if (count == allEntries) {
    n = static_cast<int64_t>(this->count());
    ok &= access->writeInteger(u"NumberOfStrings", static_cast<int32_t>(n));
  } else if (count == upToMaxEntries) {
    n = maxEntries >= 0 ? maxEntries : -1;
  }
  ok &= access->writeInteger(u"Version", version);
  ok &= access->writeInteger(u"FormatVersion", 1);

  if (opened) {
    const uint32_t options = (flags & protectedEntries) ? uint32_t{RegistryAccess::protectedText} : 0u;
    for (int64_t i = 0; i < n; ++i) {
      const std::u16string name = entryValueName(i);
      const StringArrayItem *item = itemAt(static_cast<uint64_t>(i));
      ok &= item ? access->writeStrStoreValue(name, storedText(*item), options) : access->deleteValue(name);
    }
  }
  if (!(flags & keepKeysOpen)) ok &= access->closeKeysChecked();
  return ok;
}

bool StringArrayStore::readRegistry(RegistryAccess *access, RegistryRoot root, std::u16string_view keyPath,
                                    int64_t count, uint32_t flags) {
  clear();
  if (!access) return false;
  access->reopen(true);
  access->setRootKey(root);
  if (!access->openKeyReadOnly(keyPath)) {
    access->closeKeys();
    return false;
  }

  int64_t n = count;
  const bool counted = count == allEntries;
  if (counted) {
    int32_t stored = 0;
    access->readInteger(u"NumberOfStrings", stored, 0);
    n = stored;
  } else if (count == upToMaxEntries && maxEntries >= 0) {
    n = maxEntries;
  }
  access->readInteger(u"Version", version, 0);

  bool ok = true;
  int failures = 0;
  for (int64_t i = 0; i < n && failures < kReadFailureLimit; ++i) {
    // A stored text never holds a NUL (texts are read up to their first NUL), so a value that is still the single
    // NUL unit afterwards was found nowhere.
    StrStore value(0, size_t{0});
    value.setStringAndStringLength(u"\0", 1);
    const bool read = access->readString(entryValueName(i), value, 0);
    const bool missing = value.length == 1 && value.string[0] == 0;
    if (!read || missing) {
      ok = false;
      ++failures;
      continue;
    }
    if (value.isEmpty()) continue;
    if ((flags & protectedEntries) && !value.unscramble()) {
      // Not a protected text of this user: unreadable, and never taken as it stands.
      ok = false;
      ++failures;
      continue;
    }
    if (value.length > kStoredTextMax) value.getSubString(value, 0, kStoredTextMax, 0);
    std::unique_ptr<StringArrayItem> item(parseStoredText(value.view()));
    entries.add(item.get());
    item.release();
  }

  access->closeKeys();
  if (!counted && maxEntries >= 0) {
    while (entries.inarray > static_cast<uint64_t>(maxEntries)) entries.removeAt(entries.inarray - 1);
  }
  return ok;
}

// ---------------------------------------------------------------------------------------------------------------
// Sorted lists

int StringArrayStore::compareNoCase(const StringArrayItem *a, const StringArrayItem *b) {
  return u16::compareNoCase(textOf(a).c_str(), textOf(b).c_str());
}

void StringArrayStore::sortNoCase() {
  if (!entries.data) return;
  std::stable_sort(entries.data, entries.data + entries.inarray, [](const void *a, const void *b) {
    return compareNoCase(static_cast<const StringArrayItem *>(a), static_cast<const StringArrayItem *>(b)) < 0;
  });
}

bool StringArrayStore::containsSortedNoCase(const char16_t *text) const {
  if (!text || !entries.data) return false;
  void **end = entries.data + entries.inarray;
  void **at = std::lower_bound(entries.data, end, text, [](const void *entry, const char16_t *key) {
    return u16::compareNoCase(textOf(entry).c_str(), key) < 0;
  });
  return at != end && u16::compareNoCase(textOf(*at).c_str(), text) == 0;
}

// ---------------------------------------------------------------------------------------------------------------

int64_t countWideList(const char16_t *const *list) {
  int64_t n = 0;
  for (; list && list[n] && list[n][0]; ++n) {
  }
  return n;
}
