// Location: the place in words, merging two places on one line and moving a place to the left.
#include "base/location.h"

#include "base/str_store.h"

StrStore &Location::formatLineColumn(StrStore &out, int flags) const {
  if (line < 0) return out;
  out.appendText((flags & 1) ? u" at line " : u" on line ").appendInt64(line);
  if (column > 0) out.appendText(u", column ").appendInt64(column);
  return out;
}

void Location::mergeSameLine(Location &out, const Location &a, const Location &b) {
  if (a.line <= 0 || a.line != b.line || a.column <= 0 || b.column <= 0) {
    out = a;
    return;
  }
  const Location &first = b.column < a.column ? b : a;
  const Location &other = b.column < a.column ? a : b;
  Location merged = first;
  if (merged.length > 0) merged.length = other.column - first.column - 1 + first.length + other.length;
  out = merged;
}

int64_t Location::skipColumns(int64_t n) {
  if (n >= column) return column - n;
  column -= n;
  if (length >= 0) length += n;
  return length;
}
