#pragma once
// Value identifiers: the 32-bit numbers through which hosts reach every option, job setting and result value. They
// are grouped by thousands; the thousand names the family of exports and the kind of handle that takes the
// identifier (1000s-3000s flags of configurations, jobs and results, 4000s-6000s their integers, 7000s-9000s their
// texts, 26000s the engine-wide flag words, ...). The table of the flag identifiers is data in value_ids.cpp; the
// other families look their identifiers up where they are served (option_values.h, integer_values.h, text_values.h).
#include <cstdint>

// The kind of handle that takes an identifier: the handle kinds 0 (configuration), 1 (job), 2 (result), or none.
inline constexpr int32_t noHandleKind = -1;

// --- flag identifiers ------------------------------------------------------------------------------------------

// The flag word a flag identifier addresses.
enum class FlagWord : uint8_t {
  validatorFlags, outputFlags, entityFlags, generalFlags, networkFlags, toolsFlags, logFlags,
  programFlag, // a numbered program flag (the mask is its number)
  programFlags1, programFlags2, programFlags3, programFlags4, programFlags5, programFlags6,
  validatorFlags2, styleCheckerFlags, cssCheckerFlags, cssCheckerFlags2,
  programFlags660, programFlags690, programFlags720, programFlags750,
  tidyFlags, nsgmlsFlags, phpFlags, javaScriptLintFlags, linkFlags, searchEngineFlags, validatorFlags3,
  constantWord, // the constant 0x3FFF0000
  jslintFlags, userFunctionSecurityFlags, mobileFlags, linkFlags2, jshintFlags, jsonCheckerFlags, securityFlags,
  jobFlags, toolJobTest, jobFlags2, jobFlags3,
  resultFlags, problemsTest,
  engineFlags, noWord, globalFlagsV260,
};

// How a get or a set of a flag identifier works.
enum class FlagUse : uint8_t {
  refused, // a bad value identifier
  bits,    // tests, sets or clears the bits of the mask
  word,    // reads or replaces the whole word
  special, // the identifier's own rule
};

// One flag identifier.
struct FlagIdRow {
  int32_t id;
  FlagWord word;
  FlagUse get;
  FlagUse set;
};

// The row of flag identifier id for a handle of that kind (0, 1, 2), or for the engine-wide words (noHandleKind);
// null when the kind has no such identifier.
const FlagIdRow *findFlagId(int32_t handleKind, int32_t id);
