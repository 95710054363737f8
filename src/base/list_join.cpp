// Joining lists of texts into running English, and the plain separated join of a string list.
#include "base/list_join.h"

#include "base/string_array.h"
#include "platform/text.h"

#include <memory>

StrStore &joinList(const StringArrayStore &list, StrStore &out, int flags) {
  if (!(flags & joinAppend)) out.clear();
  uint64_t n = list.count();
  uint64_t s = (flags & joinSkipFirst) ? 1 : 0;
  if (n <= s) return out;
  uint64_t m = n - s;
  bool conjunction = (flags & (joinAnd | joinOr)) != 0;
  char16_t open = (flags & joinAngleQuotes) ? u'<' : u'"';
  char16_t close = (flags & joinAngleQuotes) ? u'>' : u'"';
  for (uint64_t i = s; i < n; ++i) {
    const StringArrayItem *item = i < list.entries.allocated ? list.entries[i] : nullptr;
    if (!item) continue;
    bool lastIndex = i == n - 1;
    if (lastIndex && m >= 2 && conjunction) out.appendText((flags & joinAnd) ? u"and " : u"or ");
    const StrStore &entry = item->text;
    bool quote = !(flags & joinNoQuotes) && !((flags & joinBareWithSpace) && entry.containsChar(u' '));
    if (quote) out.appendChar(open);
    out.appendStore(entry);
    if (quote) out.appendChar(close);
    if (!lastIndex) out.appendText(conjunction && m == 2 && i + 1 == n - 1 ? u" " : u", ");
  }
  return out;
}

void WordList::add(const char16_t *text, int flags) {
  if (!text) return;
  auto word = std::make_unique<StrStore>();
  if (flags & quoted) word->appendChar(u'"');
  word->appendText(text);
  if (flags & quoted) word->appendChar(u'"');
  words.add(word.get());
  word.release(); // the list owns it now
}

void WordList::addList(const char16_t *const *list, int flags) {
  if (!list) return;
  for (; *list && **list; ++list) add(*list, flags);
}

int64_t WordList::join(StrStore &out, int flags) const {
  out.clear();
  uint64_t n = words.extent();
  for (uint64_t i = 0; i < n; ++i) {
    if (i == n - 1 && n >= 2) {
      if (flags & conjunctionAnd)
        out.appendText(n == 2 ? u" and " : u", and ");
      else
        out.appendText(n == 2 ? u" or " : u", or ");
    } else if (i > 0) {
      out.appendText(u", ");
    }
    const StrStore *word = i < words.allocated ? words[i] : nullptr;
    if (word && word->length > 0) out.appendStore(*word);
  }
  return static_cast<int64_t>(n);
}

StrStore &appendNotListed(StrStore &text, int64_t more) {
  if (more <= 0) return text;
  return text.appendText(u" (").appendUInt64(static_cast<uint64_t>(more)).appendText(u" more, not listed)");
}

int64_t joinWordList(const char16_t *const *list, StrStore &out, int flags) {
  // WordList::join over the quoted words, written straight into out (no word is empty, as addList stops at one).
  // The room is taken once: each word with its quotes and at most ", and " before it.
  out.clear();
  uint64_t n = 0;
  size_t units = 1;
  if (list)
    for (; list[n] && *list[n]; ++n) units += u16::length(list[n]) + 8;
  if (n) out.reserve(units);
  for (uint64_t i = 0; i < n; ++i) {
    if (i == n - 1 && n >= 2) {
      if (flags & WordList::conjunctionAnd)
        out.appendText(n == 2 ? u" and " : u", and ");
      else
        out.appendText(n == 2 ? u" or " : u", or ");
    } else if (i > 0) {
      out.appendText(u", ");
    }
    out.appendChar(u'"').appendText(list[i]).appendChar(u'"');
  }
  return static_cast<int64_t>(n);
}

StrStore &StringArrayStore::joinWithChar(StrStore &out, char16_t separator) const {
  StrStore joined;
  uint64_t n = count();
  for (uint64_t i = 0; i < n; ++i) {
    const StringArrayItem *item = i < entries.allocated ? entries[i] : nullptr;
    if (!item) continue;
    joined.appendStore(item->text);
    if (i != n - 1) joined.appendChar(separator); // a separator of 0 appends nothing
  }
  out = std::move(joined);
  return out;
}
