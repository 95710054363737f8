#pragma once
// Value identifiers: the 32-bit numbers through which hosts reach every option, job setting and result value. They
// are grouped by thousands; the thousand names the family of exports and the kind of handle that takes the
// identifier. The tables (the ranges and the flag identifiers) are data in value_ids.cpp.
#include <cstdint>

// The families of value identifiers.
enum class ValueFamily : uint8_t {
  flags,           // QNBGetFlag, QNBSetFlag
  integers,        // QNBGetInteger, QNBSetInteger
  texts,           // QNBGetStringW, QNBSetStringW
  indexedTexts,    // QNBGetString2W
  indexedIntegers, // QNBGetInteger2, QNBSetInteger2
  engineIntegers,  // QNBGetInteger3, QNBSetInteger3
  engineTexts,     // QNBGetString3W, QNBSetString3W
  symbolText,      // QNBGetString4W
  textKeyedIntegers, // QNBGetInteger4W, QNBSetInteger4W
  textKeyedTexts,  // QNBGetString5W
  engineTextKeyedIntegers, // QNBGetInteger5W
  engineFlags,     // QNBGetFlag2, QNBSetFlag2
  typeNames,       // QNBGetString6W
  linkSettings,    // QNBSetString7W
  linkValues,      // QNBSetInteger6, QNBGetInteger6, QNBSetFlag6
  hostCallbacks,   // QNBSetPointer
  resolvedTexts,   // QNBGetString8W
  indexedSymbolValue, // QNBGetInteger7
};

// The kind of handle that takes an identifier: the handle kinds 0 (configuration), 1 (job), 2 (result), or none.
inline constexpr int32_t noHandleKind = -1;

// One range of identifiers.
struct ValueRange {
  int32_t first;
  int32_t last;
  ValueFamily family;
  int32_t handleKind; // 0, 1, 2 or noHandleKind
};

// The ranges, in ascending order, and their number. Ranges that share numbers (the link values and the host
// callbacks at 30000-30003) stand one after the other.
extern const ValueRange valueRanges[];
extern const int32_t valueRangeCount;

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
