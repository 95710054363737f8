/*
 * Finds a pattern by its text and options in the interpreter's cache, which is made on first use,
 * and compiles it only on a miss.
 */
#include "engine/rules/pattern_cache.h"

#include "engine/rules/interpreter.h"

const regex16::Pattern &PatternCache::compiled(std::u16string_view pattern, unsigned options) {
  probe_.text.assign(pattern);
  probe_.options = options;
  if (const auto found = patterns_.find(probe_); found != patterns_.end()) return *found->second;
  auto made = std::make_unique<regex16::Pattern>(pattern, options);
  // Compiling comes before emptying, so an exception from it leaves the held patterns alone.
  if (patterns_.size() >= capacity) patterns_.clear();
  return *patterns_.emplace(probe_, std::move(made)).first->second;
}

const regex16::Pattern &compiledPattern(InterpreterW &in, std::u16string_view pattern, unsigned options) {
  if (!in.patterns) in.patterns = std::make_unique<PatternCache>();
  return in.patterns->compiled(pattern, options);
}
