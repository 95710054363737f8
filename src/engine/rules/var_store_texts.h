#pragma once
// The text objects of values (VarStore::text) and the members of sets of texts: made in blocks of the pool and freed
// only with freeValueText, as a value's text object may become a member of a set (VarStore::moveIntoSet).
#include <new>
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

inline void freeValueText(StrStore *text) noexcept {
  if (!text) return;
  text->~StrStore();
  blockpool::release(text, sizeof(StrStore));
}
