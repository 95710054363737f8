#pragma once
// Lists of texts joined into running English for messages: "a", "b", or "c". Two joiners with different wording:
// joinList over a string list (quotes around the entries, the conjunction without a comma before it) and WordList
// with joinWordList (a comma before the conjunction when there are more than two words). The plain separated join
// of a string list is StringArrayStore::joinWithChar (base/string_array.h).
#include "base/pointer_array.h"
#include "base/str_store.h"

#include <cstdint>

class StringArrayStore;

// Flags of joinList.
enum joinListFlags_t : int {
  joinNoQuotes = 1,          // no quotes around the entries
  joinSkipFirst = 2,         // leave out the first entry
  joinAnd = 4,               // "and " before the last entry (wins over joinOr)
  joinAppend = 8,            // append to out instead of replacing it
  joinOr = 16,               // "or " before the last entry
  joinBareWithSpace = 32,    // (without joinNoQuotes) an entry that holds a space (32) is not quoted
  joinAngleQuotes = 64,      // quote with '<' and '>' instead of double quotes
};

// Joins the entries of list into out (emptied first unless joinAppend): each entry quoted as the flags say, ", "
// between entries, and with joinAnd or joinOr the conjunction directly before the last entry when two or more are
// joined; two joined entries with a conjunction get a single space between them instead of ", ". Empty slots are
// skipped and get no separator of their own. Nothing is added when no entry is left to join. Returns out.
StrStore &joinList(const StringArrayStore &list, StrStore &out, int flags);

// A small list of words for joinWordList: an owning array of strings.
class WordList {
public:
  // Flag of add and addList.
  static constexpr int quoted = 1; // put the word in double quotes
  // Flag of join.
  static constexpr int conjunctionAnd = 2; // "and" instead of "or"

  PointerArrayManagerT<StrStore> words;

  // Appends a copy of text (in double quotes with flag quoted); nothing for a null text.
  void add(const char16_t *text, int flags);
  // add for each text of list, which ends at a null pointer or an empty text; nothing for a null list.
  void addList(const char16_t *const *list, int flags);
  // out becomes the words joined: ", " between words, and before the last one " or " (two words) or ", or " (more);
  // " and " and ", and " with conjunctionAnd. A single word stands alone. Separators are written also for empty
  // slots; the words of empty slots are not. Returns the number of words (the list's extent).
  int64_t join(StrStore &out, int flags) const;
};

// A message that lists the items it found lists at most listedItems of them and then says how many it left out
// (appendNotListed), so that a document of a million faults still gets a message of a readable size.
inline constexpr int64_t listedItems = 10;
// Appends " (N more, not listed)" to text for N = more; nothing when more is 0 or less. Returns text.
StrStore &appendNotListed(StrStore &text, int64_t more);

// Joins the texts of list (ended as for WordList::addList), every one in double quotes, with WordList::join and the
// flags. Returns the number of words.
int64_t joinWordList(const char16_t *const *list, StrStore &out, int flags);
