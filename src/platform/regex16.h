#pragma once
// Regular expressions over UTF-16 text (Perl-compatible dialect).
//
// Patterns may come from configuration programs or documents, so every match runs with a match limit, a depth limit
// and a heap limit: a pattern that backtracks without end, or nests without end, stops at a limit (searchLimited
// answers limitReached, replaceAll -2) instead of holding the thread or its memory.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace regex16 {

enum Options : unsigned {
  ignoreCase = 1, // letters match either case
  multiLine = 2,  // ^ and $ match at line starts and ends
  singleLine = 4, // . matches line breaks too
};

// The limits of every match (PCRE2's match limit, depth limit and heap limit in KiB).
inline constexpr unsigned matchLimit = 1000000;
inline constexpr unsigned depthLimit = 100000;
inline constexpr unsigned heapLimitKiB = 64 * 1024;

// The outcome of searchLimited.
enum class Found { no, yes, limitReached };

class Pattern {
public:
  // Compiles the pattern; a bad pattern gives an invalid object whose error() says why (with the unit offset).
  Pattern(std::u16string_view pattern, unsigned options);
  ~Pattern();
  Pattern(Pattern &&) noexcept;
  Pattern &operator=(Pattern &&) noexcept;

  bool valid() const { return code_ != nullptr; }
  const std::u16string &error() const { return error_; }

  // Finds the first match at or after start; with notEmpty a match of zero length does not count. On a match,
  // matchStart and matchEnd (when given) receive its unit offsets.
  bool search(std::u16string_view text, size_t start = 0, bool notEmpty = false, size_t *matchStart = nullptr,
              size_t *matchEnd = nullptr) const;
  // As search, telling a search stopped by a limit (or failing otherwise) apart from one without a match.
  Found searchLimited(std::u16string_view text, size_t start = 0, bool notEmpty = false, size_t *matchStart = nullptr,
                      size_t *matchEnd = nullptr) const;

  // Replaces every match; in the replacement, $1 or ${1} stands for a group and $$ for a dollar sign. Returns the
  // number of replacements, -1 when the replacement text is bad, or -2 when a match reached a limit (out is then
  // unchanged).
  long replaceAll(std::u16string_view text, std::u16string_view replacement, std::u16string &out) const;

private:
  void *code_ = nullptr; // the compiled pattern
  std::u16string error_;
};

} // namespace regex16
