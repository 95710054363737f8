#pragma once
// What the string check families share: the text of a call, HTML white space, fixed vocabularies looked up by hash.
// Not a published header.
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>

#include "base/no_case_words.h"
#include "base/str_store.h"
#include "platform/text.h"

class InterpreterW;

namespace checks {

using View = std::u16string_view;

// The server-side escape of the checks that take it: with flags bit 1, in a document being validated that holds
// collapsed server-side code, a text holding a server-side placeholder passes (string_check_dispatch.cpp).
bool serverSideEscape(const InterpreterW &in, int32_t flags, View text);

// The text of a call; the empty view for a null text.
inline View viewOf(const StrStore *text) { return text ? text->view() : View(); }

// The text without the units at its ends that isSpaceUnit accepts.
template <class IsSpace> View trimmedView(View text, IsSpace isSpaceUnit) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && isSpaceUnit(text[first])) ++first;
  while (last > first && isSpaceUnit(text[last - 1])) --last;
  return text.substr(first, last - first);
}
inline View trimmedWhiteSpace(View text) { return trimmedView(text, [](char16_t c) { return u16::isSpace(c); }); }

// A fixed list of words, each found by its position in the list; the comparison ignores case. Made once from a
// constant table (the views must outlive it) and only read afterwards.
class Vocabulary {
public:
  explicit Vocabulary(std::span<const View> words) {
    index_.reserve(words.size());
    for (size_t i = 0; i < words.size(); ++i) index_.emplace(words[i], static_cast<int64_t>(i));
  }
  // The position of the word in the list (its first entry), -1 when it is not in.
  int64_t find(View word) const {
    const auto found = index_.find(word);
    return found == index_.end() ? -1 : found->second;
  }
  bool contains(View word) const { return index_.find(word) != index_.end(); }

private:
  std::unordered_map<View, int64_t, NoCaseWordHash, NoCaseWordEqual> index_;
};

} // namespace checks
