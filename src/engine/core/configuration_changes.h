#pragma once
// What a validation run changed in its configuration: a configuration serves document after document (batch runs,
// FastCGI), so the programs of one document may switch its categories, host flags, tag flags and texts only for that
// document. Each change first notes the old state here (once per item); the engine puts it back when the run ends.
#include <cstdint>
#include <vector>

#include "base/int_store.h"
#include "base/str_store.h"

class CfgStore;

class ConfigurationChanges {
public:
  // Call before each kind of change; only the first call per item of a run keeps the state.
  void noteHostFlags(const CfgStore &configuration);
  void noteCategories(const CfgStore &configuration);
  // Integer k of the tag entry at position.
  void noteTagInteger(CfgStore &configuration, int64_t position, int64_t k);
  // String k of the entry at position of table.
  void noteEntryString(const CfgStore &configuration, int table, int64_t position, int64_t k);
  // The description text of validator flag flagNumber.
  void noteSlotString(const CfgStore &configuration, int flagNumber);
  // The list or program source that target of CfgStore::setProgramSource writes (1, 2, 3-7, 10, 11, 13-15, 17-20).
  void noteProgramSource(const CfgStore &configuration, int target);
  // The list of words excluded from the keyword density report.
  void noteExcludedKeywords(const CfgStore &configuration);

  // Puts every noted state back into configuration (the configuration's unsaved mark too) and forgets the notes.
  void restore(CfgStore &configuration);

private:
  struct EntryInteger {
    int64_t position;
    int64_t k;
    int32_t value;
  };
  struct EntryString {
    int table;
    int64_t position;
    int64_t k;
    bool present;
    StrStore text;
  };
  struct SlotString {
    int flagNumber;
    bool present;
    StrStore text;
  };

  // A list or program source as it was: its texts (one for a program source) and whether the list existed.
  struct SavedSource {
    int target;
    bool present;
    std::vector<StrStore> texts;
  };

  void noteSaved(const CfgStore &configuration);

  bool savedNoted_ = false;
  int32_t saved_ = 1;
  bool hostFlagsNoted_ = false;
  int32_t hostFlags_ = 0;
  bool categoriesNoted_ = false;
  IntStore activeCategories_;
  const int32_t *extraActiveCategories_ = nullptr;
  std::vector<EntryInteger> integers_;
  std::vector<EntryString> strings_;
  std::vector<SlotString> slots_;
  std::vector<SavedSource> sources_;
  bool keywordsNoted_ = false;
  StrStore keywords_;
};
