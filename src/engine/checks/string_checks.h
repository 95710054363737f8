#pragma once
// The numbered string checks by family. Each family file (string_checks_*.cpp) defines one table of its numbers and
// bodies; the dispatcher (string_check_dispatch.cpp) gathers the tables once into an array indexed by number. Not a
// published header.
#include <cstdint>
#include <span>

#include "engine/rules/text_shape_checks.h"

class InterpreterW;
class StrStore;
class StringArrayStore;

namespace checks {

// A string check's body and a family's row, as the interpreter's checks of a text's shape have them.
using StringCheck = text_checks::StringCheck;
using StringCheckRow = text_checks::StringCheckRow;

// The family tables (besides text_checks::textShapeChecks, the checks of a text's shape that need no document). A
// family that is not built yet answers an empty table.
std::span<const StringCheckRow> documentTextChecks(); // a comment's hyphens, known tags
std::span<const StringCheckRow> vocabularyChecks();   // vocabularies, languages and roles
std::span<const StringCheckRow> fontChecks();         // font families
std::span<const StringCheckRow> dateNumberChecks();   // dates, times, numbers and colours
std::span<const StringCheckRow> urlMediaChecks();     // URLs, media types and images
std::span<const StringCheckRow> policyHeaderChecks(); // policies, headers and meta contents
std::span<const StringCheckRow> viewportPatternChecks(); // viewport, property lists and patterns

} // namespace checks
