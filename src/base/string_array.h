#pragma once
// StringArrayStore: the system's list of strings (option values, word lists, histories, names split out of a text).
// Each entry is a StringArrayItem, a string that may carry a small array of 32-bit integers.
//
// - The entries are an owning PointerArrayManagerT, normally dense; a null entry reads as an empty text.
// - maxEntries bounds the list (negative: unlimited): add trims it from the end unless told not to, so a list that
//   takes new entries at the front (the default) keeps the newest ones, which is how history lists work.
// - add can refuse an entry that is present (flag 128) or fold the present ones into the new entry (flag 2).
// - Equality ignoring case is unit by unit after lower-casing both sides (u16::compareNoCase).
// - A list can be kept in the settings registry under one key: "NumberOfStrings", "Version", "FormatVersion" and one
//   text value per entry, "String0", "String1", ... An entry with integers is stored as "::n,v1,...,vn::text".
// - A list belongs to one owner; nothing locks.
#include "base/pointer_array.h"
#include "base/str_store.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IntStore;
class RegistryAccess;
enum class RegistryRoot;

// One entry of a string list.
class StringArrayItem {
public:
  StrStore text;
  std::unique_ptr<IntStore> values; // null when the entry carries no integers

  // An item holding a copy of the text (null reads as empty).
  explicit StringArrayItem(const char16_t *source);
  // An item taking over the string's block; the source is left empty without block.
  explicit StringArrayItem(StrStore &&source);
  // The text copied with exact capacity and a copy of the values when present.
  StringArrayItem(const StringArrayItem &other);
  // As the copy; the own values are freed when the source has none.
  StringArrayItem &operator=(const StringArrayItem &other);
  ~StringArrayItem();

  // Same text (length and units) and same values, an absent values array counting as an empty one.
  bool operator==(const StringArrayItem &other) const;
};

class StringArrayStore {
public:
  // Flags of add. Bit 1 has no meaning there.
  enum addFlags_t : uint32_t {
    dropEqual = 2,        // remove every other entry equal to the new one
    caseSensitive = 4,    // comparisons of dropEqual and refuseEqual respect case
    compareToParen = 8,   // with dropEqual: compare only up to the first '(' of the new text
    takeEqualText = 16,   // with dropEqual: the new entry takes over the text of an equal entry
    atEnd = 32,           // insert at the end; without it at the front
    noTrim = 64,          // do not trim the list to maxEntries afterwards
    refuseEqual = 128,    // add nothing (result false) when an equal entry is present
    emptyResult = 256,    // the result for an empty text that is not added
    allowEmpty = 512,     // an empty text is added (else it is not)
    trimText = 1024,      // trim white space off the new text
    takeBuffer = 2048,    // type 2 only: take over the StrStore's block, leaving the source empty
    collapseSpace = 4096, // turn runs of white space in the new text into one space
  };
  // Kinds of text given to the raw add.
  enum addType_t : int {
    wideText = 1, // a NUL-terminated const char16_t *
    strStore = 2, // a StrStore *
  };

  PointerArrayManagerT<StringArrayItem> entries;
  int64_t maxEntries = -1; // entries kept by add; negative: unlimited
  int32_t version = 0;     // the owner's number, stored with the list

  // --- reading ------------------------------------------------------------------------------------------------

  // Number of entries (the extent of the array).
  uint64_t count() const { return entries.extent(); }
  // The entry at index; null beyond the count or for an empty slot.
  StringArrayItem *itemAt(uint64_t index) const { return index < count() ? entries[index] : nullptr; }
  // The text of the entry at index; an empty text beyond the count or for an empty slot.
  const StrStore &textAt(uint64_t index) const;
  // Same extent and equal entries at every index.
  bool operator==(const StringArrayStore &other) const;

  // --- adding -------------------------------------------------------------------------------------------------

  // Adds the text (type 1: const char16_t *, type 2: StrStore *, modified only under takeBuffer) as the flags say
  // (see addFlags_t); *index (when given) receives the new entry's position, -1 when nothing was added. Returns
  // false for a null text, for an equal entry under refuseEqual and when growing the list failed; an empty text
  // without allowEmpty gives the emptyResult flag. Any other type raises Exception "2015123100".
  bool add(const void *text, int type, int64_t *index, uint32_t flags);
  // add for a wide text.
  bool add(const char16_t *text, uint32_t flags, int64_t *index = nullptr) { return add(text, wideText, index, flags); }
  // add for a copy of a string.
  bool add(const StrStore &text, uint32_t flags, int64_t *index = nullptr) {
    return add(&text, strStore, index, flags & ~uint32_t{takeBuffer});
  }
  // add taking over the string's block.
  bool add(StrStore &&text, uint32_t flags, int64_t *index = nullptr) {
    return add(&text, strStore, index, flags | takeBuffer);
  }

  // Appends every non-empty entry text of other (flags atEnd; values are not copied).
  void addAll(const StringArrayStore &other);
  // Appends prefix + text for every entry of other (flags atEnd).
  void addWithPrefix(const StringArrayStore &other, const StrStore &prefix);
  // Appends each text of list, which ends at an empty text (flags atEnd); nothing for null.
  void addList(const char16_t *const *list);
  // Appends the texts of list from start on. Flag 1: the list ends at a null pointer, and flag 2 then skips empty
  // texts; without flag 1 it ends at an empty text.
  void addListFrom(const char16_t *const *list, int64_t start, uint32_t flags);
  // Appends table[i] for every i of indexes, which ends at -1; flag 1: the indexes count from 1.
  void addByIndexList(const char16_t *const *table, const int32_t *indexes, uint32_t flags);
  // Appends the pieces of text cut at separator, the text after the last separator (even empty) included. Flag 16
  // clears the list first; flag 8 cuts at single HTML white-space units instead of separator; flag 2 skips separators
  // (white space under flag 8) before each piece; a separator of 0 takes the whole text; flag 4 trims each piece;
  // flag 1 drops empty pieces. Pieces go to the end, empty ones allowed, without trimming the list.
  void addSplit(const char16_t *text, char16_t separator, uint32_t flags);
  // Appends every run of units between HTML white space.
  void addWords(const char16_t *text);
  // Appends the pieces of text cut at separators outside quotes, each without white space around it. A double quote
  // opens and closes a quoted part, so does a single quote unless flag 2; a piece enclosed in such quotes loses them
  // unless flag 4. Empty pieces are not added.
  void addSplitQuoted(const char16_t *text, char16_t separator, uint32_t flags);
  // Non-empty text: the list (created when list is null) is cleared and filled by addSplit. Empty text: the list is
  // deleted and list set to null.
  static void setListFromText(std::unique_ptr<StringArrayStore> &list, const StrStore &text, char16_t separator,
                              uint32_t flags);

  // Clears the list and appends every string of strings (flags atEnd); nothing for null.
  void fromStrings(const std::vector<std::u16string> *strings);
  // Appends every entry text to strings (flag 1 empties it first); nothing for null.
  void toStrings(std::vector<std::u16string> *strings, uint32_t flags) const;
  // Clears the list and appends the first strings, at most maxEntries when that is not negative (flags atEnd).
  void fromStringArray(const std::vector<std::u16string> &strings);
  // strings becomes the entry texts, one string per entry.
  void toStringArray(std::vector<std::u16string> &strings) const;

  // --- finding ------------------------------------------------------------------------------------------------

  // Whether an entry equals text: case-sensitive with flag 1, else ignoring case. Flag 2 instead asks whether an
  // entry's text occurs inside text (case-sensitive with flag 1). Flag 4 returns the index of the first hit or -1;
  // without it 1 or 0. A null text finds nothing.
  int64_t find(const char16_t *text, uint32_t flags) const;
  // find for a string: equality also asks for the same length.
  int64_t find(const StrStore &text, uint32_t flags) const;
  // The first entry whose text equals text exactly, or null.
  StringArrayItem *findString(const StrStore &text) const;
  StringArrayItem *findString(const char16_t *text) const;
  // Whether an entry, read as a filter pattern (StrStore::matchPattern, flags 0), matches text; *index (when given)
  // receives the first such entry's index.
  bool findMatchIn(const StrStore &text, int64_t *index) const;
  // Number of entries equal to text ignoring case; 0 for null.
  int64_t countStringsNoCase(const char16_t *text) const;
  // Whether a text of list (ended by a null pointer) equals an entry ignoring case.
  bool containsAnyNoCase(const char16_t *const *list) const;

  // --- duplicates and removal ---------------------------------------------------------------------------------

  // target is cleared and receives once every text that occurs more than once (exact: same length and case,
  // else ignoring case).
  void getDuplicates(StringArrayStore &target, bool exact) const;
  // Removes every entry equal to an earlier one, keeping the order; returns the number removed.
  int64_t removeDuplicates(bool exact);
  // Removes every entry equal, ignoring case, to an entry of other.
  void removeAllOf(const StringArrayStore &other);
  // Deletes every entry with its values; the list keeps its slots.
  void clear() { entries.clear(); }

  // --- editing the entries ------------------------------------------------------------------------------------

  void quoteAll(); // wraps every entry in double quotes
  void trimAll();  // trims white space off every entry (StrStore::trim)

  // The integer valueIndex of the entry; -1 when the entry, its values or that value is missing.
  int32_t getValue(int64_t entry, int64_t valueIndex) const;
  // Sets the integer valueIndex of the entry, creating the values and filling new places with -1 as needed;
  // nothing for an entry beyond the count.
  void setValue(int64_t entry, int64_t valueIndex, int32_t value);

  // --- the registry form -------------------------------------------------------------------------------------

  // Counts of readRegistry and writeRegistry.
  enum registryCount_t : int64_t {
    allEntries = -2,     // every entry; "NumberOfStrings" holds the number
    upToMaxEntries = -1, // maxEntries entries (none when maxEntries is negative)
  };
  // Flags of readRegistry and writeRegistry.
  enum registryFlags_t : uint32_t {
    keepKeysOpen = 2,     // writeRegistry: leave the key open afterwards
    protectedEntries = 4, // the stored entry texts are in protected form (StrStore::scrambleText)
  };

  // Writes the list into the key at keyPath below root (created when missing) through access, which is reopened
  // without fallback mode: "Version" (the version field), "FormatVersion" 1 and the stored texts of the first count
  // entries under "String0", "String1", ...; a value whose entry is missing or null is deleted. count allEntries
  // writes all entries and "NumberOfStrings", upToMaxEntries maxEntries entries. The key is closed at the end unless
  // keepKeysOpen. True when the key opened and every write succeeded; false for a null access.
  bool writeRegistry(RegistryAccess *access, RegistryRoot root, std::u16string_view keyPath, int64_t count,
                     uint32_t flags) const;
  // Clears the list, then reads it from the key at keyPath below root through access, which is reopened in
  // fallback mode (a value missing for the current user is read from the default user's settings): "Version" into
  // the version field and the values "String0" to "String<count - 1>" (count allEntries: "NumberOfStrings" of them,
  // upToMaxEntries: maxEntries of them) as entries at the end, at most 1023 units each (of the opened text under
  // protectedEntries); empty values are skipped. A value that is missing, is not a text or (protectedEntries) does
  // not open is unreadable and not taken; reading stops after 100 of them. Unless the count came from
  // "NumberOfStrings", the list is then cut to maxEntries (when not negative). The key is closed. True when the key
  // opened and every value was read; false for a null access.
  bool readRegistry(RegistryAccess *access, RegistryRoot root, std::u16string_view keyPath, int64_t count,
                    uint32_t flags);
  // The text an entry is stored as: the text, or "::", the number of values, ",", the values separated by ",",
  // "::" and the text when the entry has values that are not all -1.
  static StrStore storedText(const StringArrayItem &item);
  // A new entry (owned by the caller) from a stored text: a text that does not begin with "::" is taken whole;
  // otherwise the count and values are read and the text after the closing "::" is the entry's. A malformed prefix
  // (a count below 1, a missing separator) gives the text after the last "::" with the values read before the
  // fault.
  static StringArrayItem *parseStoredText(std::u16string_view stored);

  // --- sorted lists -------------------------------------------------------------------------------------------

  // Orders two entries by text ignoring case, a null entry reading as an empty text; for sorted insertion with
  // entries.add(item, compareNoCase).
  static int compareNoCase(const StringArrayItem *a, const StringArrayItem *b);
  // Sorts the entries by compareNoCase; equal entries keep their order.
  void sortNoCase();
  // Whether a list sorted by compareNoCase holds text ignoring case (binary search); false for null.
  bool containsSortedNoCase(const char16_t *text) const;

  // --- joining ---
  // (the English list joiners: base/list_join.h)

  // out becomes the entry texts in order with separator after every entry but the one at the last index; empty
  // slots are skipped without a separator; a separator of 0 joins the texts directly. Returns out.
  StrStore &joinWithChar(StrStore &out, char16_t separator) const;
};

// Number of texts of list before the first null pointer or empty text; 0 for null.
int64_t countWideList(const char16_t *const *list);
