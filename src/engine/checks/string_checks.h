#pragma once
// The numbered string checks by family. Each family file (string_checks_*.cpp) defines one table of its numbers and
// bodies; the dispatcher (string_check_dispatch.cpp) gathers the tables once into an array indexed by number. Not a
// published header.
#include <cstdint>
#include <span>

class InterpreterW;
class StrStore;
class StringArrayStore;

namespace checks {

// A string check's body: flags and text (null where the caller passed none) or the caller's list; the result as
// checkStringEx() answers it.
using StringCheck = uint64_t (*)(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *list);

struct StringCheckRow {
  int32_t number;
  StringCheck check;
};

// The family tables. A family that is not built yet answers an empty table.
std::span<const StringCheckRow> textShapeChecks();    // text shape, numbers and lists
std::span<const StringCheckRow> vocabularyChecks();   // vocabularies, languages and roles
std::span<const StringCheckRow> fontChecks();         // font families
std::span<const StringCheckRow> dateNumberChecks();   // dates, times, numbers and colours
std::span<const StringCheckRow> urlMediaChecks();     // URLs, media types and images
std::span<const StringCheckRow> policyHeaderChecks(); // policies, headers and meta contents
std::span<const StringCheckRow> viewportPatternChecks(); // viewport, property lists and patterns

} // namespace checks
