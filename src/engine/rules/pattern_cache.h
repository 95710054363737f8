#pragma once
// PatternCache: the compiled regular expressions of one interpreter's programs, by pattern text and options, so that
// a program that tests the same pattern for every tag compiles it once.
//
// A pattern that does not compile is kept too, with its error, and gives the same error every time. The cache holds
// at most `capacity` patterns: when a new one would pass that, the cache is emptied first, so a program that makes
// endless distinct patterns costs what compiling each costs, and the memory stays bounded. The cache belongs to its
// interpreter and has no lock: one thread at a time, like the interpreter.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/regex16.h"

class InterpreterW;

class PatternCache {
public:
  static constexpr size_t capacity = 64;

  // The pattern compiled with the options (regex16::Options); valid() tells whether it compiled. The reference holds
  // until the next call.
  const regex16::Pattern &compiled(std::u16string_view pattern, unsigned options);
  // The number of patterns held.
  size_t size() const { return patterns_.size(); }

private:
  struct Key {
    std::u16string text;
    unsigned options = 0;
    bool operator==(const Key &other) const { return options == other.options && text == other.text; }
  };
  struct KeyHash {
    size_t operator()(const Key &key) const {
      return std::hash<std::u16string>()(key.text) ^ (static_cast<size_t>(key.options) * 0x9e3779b97f4a7c15ull);
    }
  };

  std::unordered_map<Key, std::unique_ptr<regex16::Pattern>, KeyHash> patterns_;
  Key probe_; // the key of the last lookup, reused for its text block
};

// The pattern compiled with the options through the interpreter's cache (made on first use).
const regex16::Pattern &compiledPattern(InterpreterW &in, std::u16string_view pattern, unsigned options);
