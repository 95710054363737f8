#pragma once
// The text objects of values (VarStore::text) and the members of sets of texts: made in blocks of the pool and freed
// only with freeValueText, as a value's text object may become a member of a set (VarStore::moveIntoSet).
//
// A document's programs and checks make and free text objects with short texts by the thousand (a list entry per
// link, per tag): the short block of a text object freed is kept on a list of its thread, and the next short text of
// the same size class takes it instead of a fresh block of the heap (newValueTextOf). The lists hold at most
// keptBytesPerClass of blocks a class; a thread's lists are freed when it ends.
#include <cstddef>
#include <new>
#include <string_view>
#include <utility>

#include "base/block_pool.h"
#include "base/str_store.h"

template <class... Args> StrStore *newValueText(Args &&...args) {
  void *block = blockpool::allocate(sizeof(StrStore));
  try {
    return new (block) StrStore(std::forward<Args>(args)...);
  } catch (...) {
    blockpool::release(block, sizeof(StrStore));
    throw;
  }
}

namespace value_texts {
// The most bytes of blocks a thread keeps of one size class (the blocks of a page of several thousand links).
inline constexpr size_t keptBytesPerClass = size_t{256} << 10;
// Gives text, a string without block, a kept block that holds at least units units (the terminator's place
// included), with the empty text; false when none is kept.
bool takeKept(StrStore &text, size_t units) noexcept;
// The units of a new block for a text of units units: the least units of the first class that holds it, so that the
// block serves every text of its class when it is kept; units themselves past the classes.
size_t blockUnitsFor(size_t units) noexcept;
// Keeps the text object's block when it is short and its class has room (the object is then left without block);
// false when it was not kept.
bool keep(StrStore *text) noexcept;
} // namespace value_texts

inline void freeValueText(StrStore *text) noexcept;

// A text object holding a copy of source, in a kept block when there is one.
inline StrStore *newValueTextOf(std::u16string_view source) {
  StrStore *text = newValueText(); // no block yet
  if (value_texts::takeKept(*text, source.size() + 1)) {
    if (!source.empty()) text->setStringAndStringLength(source.data(), static_cast<int64_t>(source.size()));
    return text;
  }
  try {
    *text = StrStore(value_texts::blockUnitsFor(source.size() + 1), source);
  } catch (...) {
    freeValueText(text);
    throw;
  }
  return text;
}

inline void freeValueText(StrStore *text) noexcept {
  if (!text) return;
  value_texts::keep(text);
  text->~StrStore();
  blockpool::release(text, sizeof(StrStore));
}
