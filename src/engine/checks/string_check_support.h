#pragma once
// What the string check families share: the text of a call, HTML white space, fixed vocabularies looked up by hash.
// Not a published header.
#include <cstdint>
#include <span>
#include <string_view>

#include "base/constant_view_index.h"
#include "base/no_case_words.h"
#include "base/str_store.h"
#include "engine/rules/text_shape_checks.h"
#include "platform/text.h"

class InterpreterW;

namespace checks {

using View = std::u16string_view;

// The server-side escape of the checks that take it: with flags bit 1, in a document being validated that holds
// collapsed server-side code, a text holding a server-side placeholder passes (string_check_dispatch.cpp).
bool serverSideEscape(const InterpreterW &in, int32_t flags, View text);

// The text of a call, and a text without white space at its ends (the interpreter's, text_shape_checks.h).
using text_checks::trimmedView;
using text_checks::trimmedWhiteSpace;
using text_checks::viewOf;

// A fixed list of words, each found by its position in the list; the comparison ignores case. Made once from a
// constant table (the table must outlive it: the index points at its entries) and only read afterwards.
class Vocabulary {
public:
  explicit Vocabulary(std::span<const View> words) : words_(words.data()) {
    index_.reserve(words.size());
    for (const View &word : words) index_.add(&word);
  }
  // The position of the word in the list (its first entry), -1 when it is not in.
  int64_t find(View word) const {
    const View *found = index_.find(word);
    return found ? static_cast<int64_t>(found - words_) : -1;
  }
  bool contains(View word) const { return index_.find(word) != nullptr; }

private:
  const View *words_;
  ConstantViewIndex<NoCaseWordHash, NoCaseWordEqual> index_;
};

} // namespace checks
