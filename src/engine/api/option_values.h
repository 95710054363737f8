#pragma once
// The options of a configuration as the value exports reach them: one lookup per family (flag words of the 1000s,
// integers of the 4000s, texts of the 7000s) that says, for a value identifier, which field of the configuration's
// option groups it names and whether a get and a set of it are served, refused or left to the export's own rule.
//
// An identifier that the lookup does not know is a bad value identifier for a configuration: the exports answer it
// with -3 ("bad value identifier parameter passed to function"). The lookups change nothing.
#include <cstdint>

class ConfigClass;
class StrStore;

// How a get or a set of a configuration value is served.
enum class OptionAccess : uint8_t {
  refused, // a bad value identifier for this direction (-3)
  field,   // the field is read or written
  ignored, // accepted without effect (result 0; a get leaves its out-parameter alone)
  special, // the export computes it by the identifier's own rule
};

// --- flag words (1000s) ----------------------------------------------------------------------------------------

// What a configuration flag identifier names for one call (the mask can choose the word).
struct FlagOption {
  uint32_t *word = nullptr;     // the flag word, or null (program flags, the constant word)
  bool wholeWord = false;       // the identifier reads and replaces the whole word; else it tests and changes bits
  OptionAccess get = OptionAccess::refused;
  OptionAccess set = OptionAccess::refused;
  // Set by identifier 1004 when clearing bit 0x20000 of the network word makes the next link check reset the
  // status of every link.
  bool networkOfflineBit = false;
  uint32_t setMask = 0;         // the bits a bit change sets or clears (the mask, or its stand-in)
  bool clearWholeWord = false;  // a set clears the whole word (identifier 1041 with mask 1)
  uint32_t constant = 0;        // identifier 1036: the constant word the bit test reads
  bool programFlag = false;     // identifier 1007: mask is a program flag number
};

// The flag identifier id of the configuration for a call with mask; false when id names no configuration flag.
bool lookupFlagOption(ConfigClass &configuration, int32_t id, uint32_t mask, FlagOption &out);

// The word and bit of a numbered program flag (1-180, 500-529, 600-779); null when the number names none.
uint32_t *programFlagWord(ConfigClass &configuration, uint32_t number, uint32_t &bit);

// --- integers (4000s) ------------------------------------------------------------------------------------------

// What a configuration integer identifier names.
struct IntegerOption {
  int32_t *field = nullptr; // the field when get or set is OptionAccess::field
  OptionAccess get = OptionAccess::refused;
  OptionAccess set = OptionAccess::refused;
  int32_t setLow = INT32_MIN;  // a set of a value outside setLow..setHigh is ignored (result 0)
  int32_t setHigh = INT32_MAX;
};

// The integer identifier id of the configuration; false when id names no configuration integer. Identifiers whose
// get or set is special: 4005 (number of validation modes), 4006 (the loaded configuration's state word), 4008
// (message filters loaded), 4014 (get: 0 with the value -1), 4016 (set: the link-check run context).
bool lookupIntegerOption(ConfigClass &configuration, int32_t id, IntegerOption &out);

// --- texts (7000s) ---------------------------------------------------------------------------------------------

// What a configuration text identifier names.
struct TextOption {
  StrStore *field = nullptr;        // the field when get or set is OptionAccess::field
  const char16_t *constant = nullptr; // the constant text a get answers (with get OptionAccess::special and no field)
  OptionAccess get = OptionAccess::refused;
  OptionAccess set = OptionAccess::refused;
};

// The text identifier id of the configuration; false when id names no configuration text. Identifiers whose get
// or set is special: 7001 (get: the loaded configuration's file name), 7009 (the HTTP time-out as decimal text),
// 7051, 7112 and 7116 (get: their constant), 7114 and 7115 (set: import the engine options file the text names).
bool lookupTextOption(ConfigClass &configuration, int32_t id, TextOption &out);
