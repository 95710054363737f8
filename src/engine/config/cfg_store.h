#pragma once
// CfgStore: the loaded configuration database. It holds the tag names, attributes, attribute values, categories and
// character entities that the markup checker validates against, each as a TagStore entry in one of six tables, plus
// the configuration's programs and texts, the string lists that configuration programs fill, the active categories
// and the caches that make lookups fast.
//
// Tables and addressing:
// - Table 0 tags, 1 attributes and attribute groups, 2 attribute values and value types, 3 categories, 4 character
//   entities, 5 a spare table (saved, loaded and cleared like the others; the engine creates no entries there).
// - Every entry has an id (a non-negative int32 unique in its table) and a position (its index in the table's
//   sorted array). Each table keeps its sorted array of owned entries and an id map: element i of the map is the
//   position of the entry with id i, or -1 when id i is free.
// - An entry reference is (table, index kind, index): index kind 0 reads index as an id (through the id map), kind 1
//   as a position. A negative index, a free id, a table above 5, a position at or beyond the count and any other
//   index kind name no entry: the operation gives its not-found result. An id at or beyond the id map's length
//   raises Exception "auto &IntStore::operator[]: bad index" (the map's own range check).
//
// Order (compareNames, compareEntries): every table is sorted by name ignoring case, then by ascending id, and every
// bisection over a table uses the same order. Ignoring case means the fixed simple case mapping of u16::toLower
// applied to each UTF-16 unit on its own; the folded units are compared by their ordinal values and a shorter name
// that is a prefix of a longer one sorts first. Names equal under this fold form a run of adjacent entries in
// ascending id order. The order never depends on the process locale, so a file sorts the same everywhere; a file
// whose entries are out of this order (written by another build) is re-sorted when it is loaded.
//
// Invariants kept by every operation:
// - a table's array holds exactly its count of entries, sorted as above; each entry's id map element holds its
//   position;
// - any change of an entry, a table or the active categories clears the name cache and sets `saved` to 0;
// - changing a tag's attribute list (list 2) sets its integer 5 to 0 and drops its cached TagAttributeInfo;
//   changing a group's member list or renaming an attribute drops the whole attribute cache (and the former sets
//   integer 5 of every tag to 0);
// - the HTML category list is rebuilt after every change of table 3 and after a load;
// - each table's name index maps every run of names equal ignoring case to the id of the run's first entry.
//
// Ownership: the store owns all entries, lists, programs, caches and its interpreter; pointers it hands out (names,
// strings, entries, programs, event-function records) stay owned by it and are valid until the next change of the
// same part of the configuration.
//
// Threads: a store is used by one thread at a time; its caches fill lazily without locks.
//
// Where the members are defined:
//   cfg_store.cpp     construction, clearing and the lists' reset, entry addressing and accessors, display names,
//                     the attribute cache, the order, the name indexes, adding entries, expanded attribute lists,
//                     active-category flags, freeing the program types and event-function lists, the error box;
//                     TagStore and EntryParams
//   cfg_file.cpp      the binary file: load, loadFile, save, newConfiguration, TagStore::save and TagStore::load,
//                     the load events
//   cfg_programs.cpp  program types, program sources, named strings, flag descriptions, event-function lists
//   cfg_export.cpp    program export and import (XML)
//   cfg_edit.cpp      deleting and renaming entries, id-list and integer edits, active categories, cleaning and the
//                     unused-entry analyses
//   cfg_lookup.cpp    lookups by name, the name cache, known names, value descriptions
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/error_info.h"
#include "base/file_store.h"
#include "base/hash_utils.h"
#include "base/int_store.h"
#include "base/no_case_words.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/str_store_small.h"
#include "base/string_array.h"

class ByteReader;
class InterpreterW;
class KZProgramStore;

// --- entry description ----------------------------------------------------------------------------------------------

// The description from which a new entry is built; a plain record filled by callers.
struct EntryParams {
  static constexpr int nameCapacity = 84; // 83 units and the terminator
  static constexpr int intCount = 7;

  char16_t name[nameCapacity] = {};
  int64_t requestedId = -1;    // -1: the first free id
  int32_t category = 0;
  int32_t ints[intCount] = {-1, -1, -1, -1, -1, -1, -1}; // negative: leave unset
  uint32_t kind = 0;

  // Sets category, kind and integers 0 to 3, and the requested id to -1.
  void set(int32_t category, uint32_t kind, int32_t int0, int32_t int1, int32_t int2, int32_t int3);
  // Copies text into name, cut to 83 units (null: empty).
  void setName(const char16_t *text);
};

// --- entry programs -------------------------------------------------------------------------------------------------

// The program strings and switches of the entry programs, as the engine runs them, the program export writes them
// and the configuration editor edits them: a tag's start-tag program is its string 1, its end-tag program its string
// 2, an attribute's program its string 2; integer 4 switches a tag's start-tag program (an attribute's program) on,
// integer 6 a tag's end-tag program (1 on).
inline constexpr int kTagStartProgram = 1;
inline constexpr int kTagEndProgram = 2;
inline constexpr int kAttributeProgram = 2;
inline constexpr int kStartEnabled = 4;
inline constexpr int kEndEnabled = 6;

// --- one entry ------------------------------------------------------------------------------------------------------

// One entry of a table. Plain class: no virtual members.
//
// Program strings 0 to 3: tags 0 the message shown when the tag is used, 1 the start-tag program, 2 the end-tag
// program; attributes 0 the message shown when used, 1 the message when the value does not validate, 2 the
// attribute program; values 0 a text programs may set. String 3 is stored only.
// Id lists 0 to 4: tags 0 valid range, 1 invalid range (tag ids), 2 attributes (attribute and group ids), 3 the
// expanded attribute list (ordinary attribute ids reachable through groups, in attribute-name order, no duplicates);
// groups 0 members; attributes 0 values (value ids). The other lists are stored only.
// Integers 0 to 6 (-1 unset): tags 0 end tag (0 required, 1 optional, 2 none), 1 ignore to end tag, 2 show the
// message, 3 warn without attributes, 4 start-tag program enabled, 5 expanded list up to date, 6 end-tag program
// enabled; attributes 0 requirement (3 required, 4 not), 1 warn when missing, 2 show the message, 3 show the second
// message, 4 attribute program enabled; values 0 quotation, 1 case rule (5 sensitive, 6 not).
class TagStore {
public:
  static constexpr int stringCount = 4;
  static constexpr int listCount = 5;
  static constexpr int intCount = 7;
  // The version of the record in the configuration file.
  static constexpr uint32_t recordVersion = 4;

  std::unique_ptr<KZProgramStore> programs[stringCount]; // tokenized program strings, built on first use
  StrStore strings[stringCount];               // the program strings
  IntStore lists[listCount];                   // the id lists
  std::unique_ptr<StrStoreSmall> cachedDisplayName; // built on first use, dropped when the name or id changes
  StrStoreSmall name;
  IntStore ints;                               // at least intCount integers, -1 = not set
  int32_t id = -1;
  uint32_t kind = 0;
  int32_t category = 0;
  // Derived from lists 0 and 1 and the kinds of the entries they name, kept by the element placement: valid while
  // containerWalkStamp equals the owning store's changeStamp (0: never computed).
  uint64_t containerWalkStamp = 0;
  uint8_t containerWalk[2] = {};
  // Derived from list 0 and the kinds of the value entries it names, kept by the attribute value check: 1 when one
  // of them is of a kind its pre-pass tests, else 0; valid while valueKindsStamp equals the owning store's
  // changeStamp (0: never computed).
  uint64_t valueKindsStamp = 0;
  uint8_t valuePrePassKinds = 0;

  // An empty entry: no name, seven integers -1, id -1, kind 0, category 0 (filled by load).
  TagStore();
  // Name, kind and category from the record; every non-negative integer of the record is stored at its index (the
  // others -1). The id is set by the caller.
  explicit TagStore(const EntryParams &params);
  TagStore(const TagStore &) = delete;
  TagStore &operator=(const TagStore &) = delete;
  ~TagStore();

  // Integer k; when k is at or beyond the list's length the list grows to k + 1 with -1 and -1 is returned. A
  // negative k gives -1.
  int32_t getInt(int64_t k);
  // Refuses (false) k above 6 or below 0 and a negative value; else grows the list to k + 1 with -1 when needed,
  // stores the value and returns true.
  bool setInt(int64_t k, int32_t value);
  // k above 3 (or negative) raises Exception "TagStore::setStringStore(): index too big". When text is not null and
  // equals string k, nothing happens; else string k becomes text (null: empty) and program k is dropped. True.
  bool setStringStore(const char16_t *text, int64_t k);
  // Gives each program string without a block an empty block of 32 units.
  void ensureStrings();
  // Moves list into id list k (list is left empty); false for k outside 0..4.
  bool moveStore(int64_t k, IntStore &&list);
  // The tokenized program k (0 to 3), built on first use from string k and kept, also when tokenizing failed (the
  // error stays in the program's error holder with the caption "Error Tokenizing a Tag Name Program"). Null for k
  // outside 0..3. A kept program is returned inline (programs run per tag and attribute).
  KZProgramStore *getProgram(int64_t k) {
    if (k >= 0 && k < stringCount && programs[k]) return programs[k].get();
    return tokenizeProgram(k);
  }
  // getProgram for a program not kept yet.
  KZProgramStore *tokenizeProgram(int64_t k);
  // Frees tokenized program k (rebuilt on the next getProgram); nothing for k outside 0..3.
  void dropProgram(int64_t k);
  // Frees all four tokenized programs.
  void dropPrograms();
  // The cached display name "name (0012)", with " GROUP" appended when the kind is 100 and groupSuffixAllowed; built
  // on first use (the suffix choice of the first call is kept until the cache is dropped).
  const StrStoreSmall &displayName(bool groupSuffixAllowed);
  // Drops the cached display name.
  void dropDisplayName();

  // Writes the record (version 4, see cfg_file.cpp); false at the first short write.
  bool save(std::FILE *file) const;
  // Clears the entry and reads a record into it; raises Exception "2022082100" for a record version other than 4 or
  // when a checked field cannot be read.
  void load(ByteReader &in);
  // load without the exception: false instead.
  bool loadChecked(ByteReader &in);
  // Empties the entry as a new TagStore() (programs and display name freed).
  void clear();
};

// --- per-tag attribute record ---------------------------------------------------------------------------------------

// The attributes of one tag, cached by CfgStore::getTagAttributeInfo.
struct TagAttributeInfo {
  // Bits of flags.
  enum : int32_t { hasIgnoreAll = 1, hasIgnoreUnknown = 4 };
  // Bits of attributeFlags.
  enum : uint8_t { hasRequiredOrWarned = 2 };

  PointerArrayManagerT<TagStore> attributes{false}; // not owning: the attribute entries of the expanded list
  // Each name (ignoring case) with its position in attributes, so that a tag's own attributes are matched without
  // looking at every entry of the list; duplicateNames: a name stands there more than once (the index then holds
  // its first position). Built once the list is complete, by open addressing over the names' hashes: a slot holds
  // a position + 1 in its low positionBits bits (0: free) and, above them, as many bits of the upper half of the
  // name's hash as are left, so that a lookup compares names only when those agree. Four bytes a slot, at most half
  // of them used: a record is kept for every tag a document uses.
  std::unique_ptr<uint32_t[]> nameSlots;
  size_t nameMask = 0;      // the slot count less one, once nameSlots is made
  uint8_t positionBits = 0; // the bits of a position + 1: enough for the list's length
  uint8_t duplicateNames = 0;
  int32_t flags = 0;                                // hasIgnoreAll, hasIgnoreUnknown
  uint8_t noAttributes = 1;                         // 1 until an attribute is added
  uint8_t attributeFlags = 0;                       // hasRequiredOrWarned

  TagAttributeInfo();
  // Kept by pointer in the cache: a record is never copied.
  TagAttributeInfo(const TagAttributeInfo &) = delete;
  TagAttributeInfo &operator=(const TagAttributeInfo &) = delete;
  // The position in attributes of the first entry named name (ignoring case); -1 when there is none.
  int64_t positionOf(std::u16string_view name) const { return nameSlots ? findName(name, hashOf(name)) : -1; }
  // Builds the name index over attributes (once the list is complete) and sets duplicateNames.
  void indexNames();
  // Forgets the attributes and the index: an empty record.
  void clear();

private:
  static size_t hashOf(std::u16string_view name) { return NoCaseWordMap<void *>::hashOf(name); }
  // The bits of hash a slot keeps above the position, placed there.
  uint64_t hashBitsOf(size_t hash) const {
    return (static_cast<uint64_t>(hash) >> 32 & ((uint64_t{1} << (32 - positionBits)) - 1)) << positionBits;
  }
  int64_t findName(std::u16string_view name, size_t hash) const;
};

// --- event-function records -----------------------------------------------------------------------------------------

// One "onMessageID_" / "onAttributeID_" / "onAttributeValueID_" function: its whole name and the number after the
// prefix.
struct NumberFunctionRecord {
  StrStore functionName;
  int64_t number = 0;
};

// --- the store ------------------------------------------------------------------------------------------------------

// State that an area above keeps per configuration database (the CSS reference store); the area registers the
// maker with registerCfgAreaStateMaker, and each database makes its own when it is constructed and frees it with
// itself.
class CfgAreaState {
public:
  virtual ~CfgAreaState() = default;
};
using CfgAreaStateMaker = std::unique_ptr<CfgAreaState> (*)();
// Registers the maker of the CSS reference store (null: databases made afterwards have none).
void registerCfgAreaStateMaker(CfgAreaStateMaker maker);

class CfgStore {
public:
  static constexpr int tableCount = 6;
  static constexpr int namedStringCount = 10;
  static constexpr int programTypeCount = 10;
  static constexpr int programSourceCount = 5;
  static constexpr int flagSlotCount = 241;
  static constexpr int activeFlagCount = 9999;
  static constexpr int htmlCategoryMax = 19;
  static constexpr int32_t formatVersion10 = 10;
  // The bound of the name cache: when it is full it is emptied before the next name is remembered.
  static constexpr size_t nameCacheLimit = 4096;

  // Table numbers.
  enum : int { tableTags = 0, tableAttributes = 1, tableValues = 2, tableCategories = 3, tableEntities = 4,
               tableSpare = 5 };
  // Index kinds of an entry reference.
  enum : int { byId = 0, byPosition = 1 };
  // Kinds of entries.
  enum : uint32_t { kindOrdinary = 0, kindEverywhere = 1, kindFirstTag = 2, kindIgnoreAll = 1, kindIgnoreUnknown = 2,
                    kindGroup = 100, kindAllCategories = 1, kindUndefinedCategory = 2 };

  // --- fields (public: the editor, the tools and the other areas read them) -----------------------------------------

  int32_t loaded = 0;                     // 1 after a successful load or save
  ErrorInfo errorInfo;                    // why the last load or save failed (emptied when one begins)
  int32_t saved = 1;                      // 1: no unsaved changes
  const void *options = nullptr;          // the option block of the owning configuration handle; not owned
  PointerArrayManagerT<TagStore> tables[tableCount]; // the sorted, owned entries of each table
  IntStore idMaps[tableCount];            // id -> position, -1 for a free id
  int64_t freeIdHints[tableCount] = {};   // no id below it is free (allocateId resumes its scan there)
  bool building = false;                 // between beginBuilding and finishBuilding
  bool builtOutOfOrder[tableCount] = {};  // while building: an entry was added that does not sort last
  StrStore fileName;                      // "(no configuration file loaded)" until a file was loaded or saved
  // 0 notes, 1 user version, 2 end-validation program, 3 start-validation program, 4 text program, 5 user functions,
  // 6 link-check program; 7 to 9 stored only.
  StrStore namedStrings[namedStringCount];
  StrStore spareString;                   // never saved, not used here
  StrStoreSmall emptyName;                // returned for entries that do not exist
  int32_t formatVersion = formatVersion10; // version of the last file read or written
  StringArrayStore validationModes;       // reset to "Full (all message types)"
  int32_t hostFlags = 0;                  // read by hosts as configuration integer 4006
  StringArrayStore doctypeDeclarations;   // recognized DOCTYPE declarations (from "!DOCTYPE" on)
  StringArrayStore recommendedDoctypes;   // list 20: recommended DOCTYPE declarations, matched ignoring case
  StringArrayStore fontFamilies;          // known font families, reset to the 28 defaults
  StringArrayStore list11;                // filled by programs; no reader in the engine
  IntStore spareIntegers;                 // emptied on reset and load; no reader in the engine
  StringArrayStore nsgmlsDoctypes;        // DOCTYPE patterns handed to nsgmls
  StringArrayStore knownXmlDoctypes;      // DOCTYPE patterns of known XML documents
  StringArrayStore knownXmlMarkers;       // texts marking a known XML document
  std::unique_ptr<StringArrayStore> extraMediaTypesA; // made on first use (configuration integer query 21001)
  std::unique_ptr<StringArrayStore> extraMediaTypesB; // made on first use (query 21002)
  PointerArrayManagerT<StrStore> flagDescriptions; // owning; 241 slots: flags 1-180 -> 0-179, 600-660 -> 180-240
  int32_t htmlCategories[htmlCategoryMax + 1]; // ids of categories named "HTML..." or "Style Sheets", then -1
  std::unique_ptr<InterpreterW> interpreter; // runs the load events, made on first need
  std::unique_ptr<KZProgramStore> programTypes[programTypeCount]; // built on first use (cfg_programs.cpp)
  StrStore programSources[programSourceCount]; // sources of program types 0 to 4; not saved, survive clear and load
  uint8_t activeFlags[activeFlagCount] = {};   // 1 for an active category id
  IntStore activeCategories;              // the active category ids; saved in the file
  const int32_t *extraActiveCategories = nullptr; // -1-terminated ids that also count as active, or null; not owned
  StrStore userFunctionFileNames[2];      // first and second user function file
  FileStore userFunctionText;             // the lines of the user function files
  // Event-function lists (owning, made when their first record is added, rebuilt with program type 9).
  using TagFunctionList = std::unique_ptr<PointerArrayManagerT<StrStoreEx>>;
  using NumberFunctionList = std::unique_ptr<PointerArrayManagerT<NumberFunctionRecord>>;
  TagFunctionList endTagFunctions; // text: tag name; attached string 0: function
  TagFunctionList startTagFunctions;
  NumberFunctionList messageIdFunctions;
  NumberFunctionList attributeIdFunctions;
  NumberFunctionList attributeValueIdFunctions;
  TagFunctionList startTagPreFunctions;
  TagFunctionList endTagPreFunctions;
  StrStore excludedKeywords;              // comma-separated keyword-density exclusions
  uint8_t nameEndChars[256] = {};         // 1 for NUL and " # $ ' ( ) * + , . / : ; < = > [ \ ] ^ { | } ~
  uint8_t nameEndOrSpaceChars[256] = {};  // nameEndChars plus TAB, LF, FF, CR and space
  PointerArrayManagerT<TagAttributeInfo> attributeCache; // owning, indexed by tag id
  TagAttributeInfo noTagAttributes;       // the empty record given for an id beyond table 0's id map
  // What the name cache knows of an asked name: the first tag of its run (null for a name no tag has), the run's
  // position and length in table 0, and which of the run's first 64 entries are named exactly as asked. The run does
  // not depend on the active categories, so it stays right until the next change of the tables, from job to job.
  struct CachedName {
    TagStore *first = nullptr;
    int64_t position = -1;
    int64_t length = 0;
    uint64_t exactMask = 0;
    CachedName(TagStore *tag = nullptr) : first(tag) {}
  };
  // Exact asked text -> its run (cfg_lookup.cpp fills it), in open slots (base/open_slots.h) at most half full, each
  // holding its text's hash and place in one block of the texts: a lookup hashes the asked text once and compares
  // the texts of one hash only. Bounded by nameCacheLimit. A hit allocates nothing; a miss stores its text once. A
  // run found stays where it is until the next insert or clear.
  class NameCache {
  public:
    // The hash of a text as the slots keep it (never 0: 0 marks a free slot).
    static uint64_t hashOf(std::u16string_view name) { return hashUnitWords(name) | 1; }
    // The run of name (hash: hashOf(name)), null when it is not in.
    const CachedName *find(std::u16string_view name, uint64_t hash) const {
      if (slots_.empty()) return nullptr;
      const size_t mask = slots_.size() - 1;
      for (size_t at = hash & mask; slots_[at].hash; at = (at + 1) & mask) {
        const Slot &slot = slots_[at];
        if (slot.hash == hash && slot.textLength == name.size() &&
            sameUnits(texts_.data() + slot.textStart, name.data(), name.size()))
          return &slot.run;
      }
      return nullptr;
    }
    // Adds name, which is not in (hash: hashOf(name)), with its run.
    const CachedName &insert(std::u16string_view name, uint64_t hash, const CachedName &run);
    size_t size() const { return used_; }
    bool empty() const { return used_ == 0; }
    size_t count(std::u16string_view name) const { return find(name, hashOf(name)) ? 1 : 0; }
    // Takes every name out; the slots are kept for the next names.
    void clear();

  private:
    struct Slot {
      uint64_t hash = 0; // 0: a free slot
      uint32_t textStart = 0;
      uint32_t textLength = 0;
      CachedName run;
    };
    std::vector<Slot> slots_; // a power of two in size, or empty before the first name
    std::u16string texts_;    // the names' texts, one after another
    size_t used_ = 0;
  };
  NameCache nameCache;
  // A key of the name indexes: a name and its hash, kept so that walking a bucket never hashes a name again.
  struct FoldedName {
    std::u16string name;
    size_t hash;
    explicit FoldedName(std::u16string_view text);
  };
  // Hashes a name by its units under the fold of the table order (compareNames); FoldedNameEqual is compareNames == 0.
  // Together they make names equal ignoring case one key; transparent, so an index is searched with a view.
  struct FoldedNameHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view name) const noexcept;
    size_t operator()(const FoldedName &key) const noexcept { return key.hash; }
  };
  struct FoldedNameEqual {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const noexcept;
    bool operator()(const FoldedName &a, std::u16string_view b) const noexcept { return (*this)(a.name, b); }
    bool operator()(std::u16string_view a, const FoldedName &b) const noexcept { return (*this)(a, b.name); }
    bool operator()(const FoldedName &a, const FoldedName &b) const noexcept {
      return a.hash == b.hash && (*this)(a.name, b.name);
    }
  };
  // The name index of a table: each run's name (as its first entry spells it) -> the id of the run's first entry
  // (the lowest id of the run). It depends on the names and ids only, not on positions, so it is kept by every
  // addition, deletion and rename and rebuilt by a load; a lookup costs one hash of the asked name and allocates
  // nothing.
  using NameIndex = std::unordered_map<FoldedName, int32_t, FoldedNameHash, FoldedNameEqual>;
  NameIndex nameIndexes[tableCount];
  // Per tag-event list (by kind: 1 start-tag, 2 end-tag, 3 start-tag-pre, 4 end-tag-pre; 0 unused): a tag name (any
  // case) -> the index in that list of its first record. Built and dropped with the lists.
  using TagFunctionIndex = std::unordered_map<FoldedName, uint64_t, FoldedNameHash, FoldedNameEqual>;
  TagFunctionIndex tagFunctionIndexes[5];
  // The CSS reference store of this database (made by the registered maker; null when none is registered).
  std::unique_ptr<CfgAreaState> cssReference;

  // ================================================================================================================
  // cfg_store.cpp: life, reset, addressing, accessors, display names, attribute cache, order, adding, expansion
  // ================================================================================================================

  // An empty store: no entries, loaded 0, saved 1, format version 10, the lists reset, file name "(no configuration
  // file loaded)", HTML category list empty (-1), character tables filled, attribute cache with room for 700.
  explicit CfgStore(const void *options = nullptr);
  CfgStore(const CfgStore &) = delete;
  CfgStore &operator=(const CfgStore &) = delete;
  ~CfgStore();

  // Drops the ten program types, the attribute cache, the event-function lists, the user function file names and
  // text, and every entry (the tables own their entries, so destroyEntries makes no difference). Then: saved 1, tables and id maps emptied, named strings emptied, active
  // categories emptied (saved 0 when there were any), extra active categories null, flags rebuilt, file name reset,
  // the lists reset, loaded 0, format version 10, HTML category list rebuilt. Program sources, nsgmls and known-XML
  // lists and excluded keywords stay.
  void clear(bool destroyEntries);
  // The reset of the lists: name cache cleared, media-type lists freed, spare integers emptied, flag descriptions
  // freed, validation modes = "Full (all message types)", font families = the 28 defaults, lists 11 and 20 and the
  // DOCTYPE declarations emptied.
  void resetLists();

  // Number of entries of a table (0 for a table outside 0..5).
  int64_t count(int table) const;
  // Whether table is 0 to 5.
  static bool isValidTable(int64_t table) { return table >= 0 && table < tableCount; }
  // The position an entry reference names, or -1 (see the addressing rules above; an id beyond the map raises).
  int64_t resolvePosition(int table, int indexKind, int64_t index) const;
  // The entry an entry reference names, or null (an id beyond the map raises).
  TagStore *getEntry(int table, int indexKind, int64_t index) const;
  // The entry at a position, or null when the position is outside the table.
  TagStore *entryAt(int table, int64_t position) const;
  // The entry with an id, or null for a negative or free id (an id beyond the map raises).
  TagStore *entryById(int table, int64_t id) const;

  // --- accessors (entry reference as above) ---
  // The name; emptyName when there is no entry; a null slot raises "CfgStore::name(): 2011032201".
  const StrStoreSmall &name(int table, int indexKind, int64_t index) const;
  // The id, or -1. Any non-zero isPosition reads index as a position.
  int64_t getItemId(int table, int isPosition, int64_t index) const;
  // The kind word, or -1.
  int64_t getItemKind(int table, int indexKind, int64_t index) const;
  // Integer k (TagStore::getInt), or -1.
  int32_t getItemInt(int table, int indexKind, int64_t index, int64_t k);
  // False when there is no entry or TagStore::setInt refuses; else stores, clears the name cache, saved 0, true.
  bool setItemInt(int table, int indexKind, int64_t index, int64_t k, int32_t value);
  // Set the category; clear the name cache, saved 0. False when there is no entry.
  bool setItemCategory(int table, int indexKind, int64_t index, int32_t categoryId);
  // Program string k (0 to 3), or null.
  StrStore *getTagStringStore(int table, int indexKind, int64_t index, int64_t k) const;
  // Its text (empty for a string without block), null when there is no entry or k is outside 0..3.
  const char16_t *getTagStringStoreText(int table, int indexKind, int64_t index, int64_t k) const;
  // False when there is no entry. A different text (k 0..3) clears the name cache and sets saved 0. k above 3 or a
  // null text first shows the error box (code -1, "setTagStringStore", "TagStore::getStringStore() failed"); then
  // TagStore::setStringStore runs (raising for k above 3) and its result is returned.
  bool setTagStringStore(int table, int indexKind, int64_t index, int64_t k, const char16_t *text);
  // Id list k (0 to 4); raises Exception "2017072000" when there is no entry or k is outside 0..4.
  IntStore *getItemStore(int table, int indexKind, int64_t index, int64_t k) const;
  // The cached display name (group suffix for table 1 only); "(error 2022082000)" when there is no entry.
  const StrStoreSmall &getDisplayName(int table, int indexKind, int64_t index) const;
  // out = the display names of the ids (by id) in list order, joined by ", " with separated bit 1, else one space.
  // An entry that does not exist reads "(error 2022082000)".
  void joinDisplayNames(StrStore &out, int table, const IntStore &ids, uint32_t separated) const;
  // The tag's attribute record, cached by tag id: the attribute entries of the tag's expanded list (brought up to
  // date first) with their flags. A tag id that names no tag gets an empty record; a negative id gives null.
  TagAttributeInfo *getTagAttributeInfo(int64_t tagId);
  // Drops the cached attribute record of one tag, or of every tag.
  void dropTagAttributeInfo(int64_t tagId);
  void dropAllTagAttributeInfo();
  // Whether table 0 holds an ordinary (kind 0) entry.
  bool hasUserTags() const;
  // out = the ids of the entries of list, in list order (null slots skipped).
  static void collectIds(IntStore &out, const PointerArrayManagerT<TagStore> &list);

  // --- order ---
  // The one order of names: fold each unit with u16::toLower, compare the folded units ordinally, a prefix first.
  // Negative, 0 or positive; 0 exactly when both names are equal ignoring case (same length, equal folded units).
  static int compareNames(const char16_t *a, int64_t aLength, const char16_t *b, int64_t bLength);
  // compareNames of the two names, then the ids (a's id minus b's id, as a sign).
  static int compareEntries(const TagStore *a, const TagStore *b);
  // The position of the first entry of the run named name (ignoring case), or -1; through the table's name index.
  int64_t findRunStart(int table, const char16_t *name, int64_t length) const;
  // The position at which entry belongs in the sorted array: an equal entry's position, else the first position
  // whose entry compares greater, or count; 0 for an empty table.
  int64_t findInsertPosition(int table, const TagStore *entry) const;
  // Checks the order of a table and, when it is broken, sorts the table and rebuilds its id map. Returns whether it
  // had to sort.
  bool sortTableIfNeeded(int table);
  // The name index: an entry added to it (its run's first id kept when lower), an entry at a position taken out of it
  // before it is removed or renamed (the run's next entry, when there is one, becomes the run's first), and the index
  // of a table built again from its entries.
  void indexName(int table, const TagStore &entry);
  void unindexName(int table, int64_t position);
  void rebuildNameIndex(int table);

  // --- adding entries (the building operations of the default-configuration compiler) ---
  // The first id whose map element is -1, else a new id at the end of the map (the map grows by one element, -1);
  // -1 for a bad table. Amortised O(1): the scan resumes at freeIdHints, which a deletion lowers.
  int64_t allocateId(int table);
  // Adds an entry built from params at its sorted position; the id is params.requestedId unless it is -1 (then
  // allocateId). Returns the id, or -1 for a bad table or a requested id that is negative or already taken. Costs a
  // bisection plus the move of the entries behind the new one (nothing for an entry that sorts last).
  int64_t addEntry(int table, const EntryParams &params);
  // addEntry with integers 0 and 1 as passed, 2 and 3 unset, 4 to 6 0.
  int64_t addEntryEx(int table, const char16_t *name, int64_t requestedId, uint32_t kind, int32_t int0, int32_t int1,
                     int32_t category);
  // addEntryEx with integers 0 and 1 narrowed to signed 8 bits first.
  int64_t addBuiltinEntry(int table, const char16_t *name, int64_t requestedId, uint32_t kind, int32_t int0,
                          int32_t int1, int32_t category);
  // Bulk building in any order: between beginBuilding and finishBuilding, addEntry puts each new entry at the end of
  // its table (O(1) amortised) and finishBuilding sorts every table that was built out of order once, in the table
  // order, and renumbers its id map: O(n log n) for n entries in all, with the same tables as adding the entries one
  // by one would give. While building, the id maps, lookups by id and the name index (findRunStart,
  // findFirstByName) answer rightly, but positions follow the order of adding: what reads the tables in their order
  // (positions, bisections, expanded attribute lists) waits for finishBuilding. save and deleteEntry finish the
  // building first; clear and load end it. Both calls are harmless when repeated.
  void beginBuilding();
  void finishBuilding();
  bool isBuilding() const { return building; }

  // --- expanded attribute lists ---
  // Brings the expanded attribute list (list 3) of the tag at position up to date: nothing when force is false and
  // integer 5 is 1; else list 3 = the ordinary attribute ids reachable from list 2 through groups (each group once,
  // cycles end), in attribute-name order (positions in table 1), without duplicates; integer 5 = 1; the tag's
  // attribute record dropped. Returns whether position names a tag.
  bool expandTagAttributes(int64_t position, bool force);
  // Adds the members of group groupId to result (groups recursively, each group once through visited). A group id
  // that names no entry raises "2017072000".
  void expandAttributeGroup(IntStore &result, IntStore &visited, int64_t groupId);
  // expandTagAttributes for every tag; true when the table is empty or every tag was expanded.
  bool refreshTagAttributeLists(bool force);

  // --- active categories ---
  // Every flag byte 0, then 1 for every active category id up to 9998 (larger ids are ignored).
  void rebuildFlaggedPositions();
  // Whether category id c is active: its flag is set, it is in the extra active categories, or its entry has kind 1.
  // The flag is read inline (entries are asked per tag, attribute and value); the rest out of line.
  bool isCategoryActive(int64_t categoryId) const {
    if (categoryId >= 0 && categoryId < activeFlagCount && activeFlags[categoryId]) return true;
    return isCategoryActiveUnflagged(categoryId);
  }
  // isCategoryActive for a category whose flag is not set.
  bool isCategoryActiveUnflagged(int64_t categoryId) const;

  // --- cache and state ---
  // Empties the name cache.
  void clearNameCache() { nameCache.clear(); }
  // Clears the name cache, sets saved to 0 and takes a new changeStamp: what every change does.
  void markChanged();
  // Sets saved to 0 and takes a new changeStamp, keeping the name cache: what a change of the active categories does
  // (a cached run holds every tag of a name; findTagsByName asks for each entry's category on every lookup).
  void markCategoriesChanged();
  // A process-wide unique stamp, new after every change of the store (markChanged, clear): what is derived from the
  // entries and kept with them is valid while the stamp it was computed under is current.
  uint64_t changeStamp = nextChangeStamp();
  static uint64_t nextChangeStamp();
  // Rebuilds the HTML category list from table 3.
  void rebuildHtmlCategories();

  // ================================================================================================================
  // cfg_file.cpp: the binary configuration file
  // ================================================================================================================

  // Bits of load's outFlags.
  enum : uint8_t { userFunctionsFailed = 1 };

  // Reads a configuration file (versions 7, 8 and 10) from the start of an open file; fileName is remembered, the
  // user function files (empty = none) are loaded and the load events run with the settings of configuration handle
  // handleNumber. 1 on success; 0 on failure (a bad version, a truncated or inconsistent file, a bad record), the
  // store then cleared. Tables out of this build's order are sorted again. outFlags (may be null) receives
  // userFunctionsFailed. The caller closes the file. A file is refused when an id in a list that names entries (a
  // tag's lists 0 to 3, an attribute's values or a group's members) names no entry of its table. A failure leaves
  // its reason in errorInfo (config_ids load codes).
  int load(std::FILE *file, const StrStore &fileName, const StrStore &userFunctionsFile1,
           const StrStore &userFunctionsFile2, int64_t handleNumber, uint8_t *outFlags);
  // The same from any byte source.
  int load(ByteReader &in, const StrStore &fileName, const StrStore &userFunctionsFile1,
           const StrStore &userFunctionsFile2, int64_t handleNumber, uint8_t *outFlags);
  // Opens fileName ("rb"), loads and closes it: 0 on success, -1 for a null or empty name or a file that cannot be
  // opened, -2 when load failed.
  int loadFile(const char16_t *fileName, const StrStore &userFunctionsFile1, const StrStore &userFunctionsFile2,
               int64_t handleNumber, uint8_t *outFlags);
  // Writes the configuration as version 10 to an open binary file, after bringing every tag's expanded attribute
  // list up to date. On success: saved 1, loaded 1, file name = fileName, format version 10. False at the first
  // short write, for a string above 500000 units (which the reader would refuse) or for an id in a list that names
  // no entry (load would refuse the file); the store's state is then unchanged and errorInfo holds the reason
  // (config_ids save codes).
  bool save(std::FILE *file, const StrStore &fileName);
  // Clears the store (destroying the entries) and creates the built-in entries of a new configuration; saved 1,
  // loaded stays 0. Returns 0.
  int newConfiguration();
  // The built-in value type named name exactly ("(URI/URL)", ...): its code (the entry's kind), quotation (integer
  // 0) and case rule (integer 1). False for any other name.
  static bool findBuiltinValueType(std::u16string_view name, uint32_t &code, int32_t &quotation, int32_t &caseRule);

  // ================================================================================================================
  // cfg_programs.cpp: program texts, program sources, named strings, flag descriptions, event functions
  // ================================================================================================================

  // The tokenized program of type 0 to 9, built on first use and kept (null for another type). Type 9 also builds
  // the event-function lists.
  KZProgramStore *getProgramText(int type);
  // Frees the tokenized program of a type (rebuilt on the next request); type 9 also drops the event-function lists.
  void dropProgram(int type);
  // (cfg_store.cpp) Frees all ten program types and the event-function lists.
  void dropAllPrograms();
  // (cfg_store.cpp) Frees the seven event-function lists.
  void dropEventFunctionLists();
  // Sets a list or program source by target number (1, 2, 3-7, 10, 11, 13, 14, 15, 17, 18, 19, 20; others
  // nothing). Returns 0.
  int setProgramSource(int target, const char16_t *text);
  // Sets program source `source` to text unless equal, and drops program type `type`.
  void setSourceText(int source, const char16_t *text, int type);
  // For k 0 to 9: when text differs from named string k, sets it and calls dropNamedProgram(k).
  void setNamedString(int k, const char16_t *text);
  void setNamedStringStore(int k, const StrStore &text);
  // Clears the name cache, saved 0, and drops the program built from named string k (2 -> 6, 3 -> 5, 4 -> 7,
  // 5 -> 9, 6 -> 8).
  void dropNamedProgram(int k);
  // The description text of a validator flag, or null (flags 1-180 slots 0-179, 600-660 slots 180-240, others
  // slot 0).
  const char16_t *getSlotString(int flagNumber) const;
  // Sets the description of flags 1-179 and 600-659; others nothing.
  void setSlotString(int flagNumber, const char16_t *text);
  // Text of validation mode i, or null.
  const char16_t *getValidationModeName(int64_t i) const;
  // With flag 0: appends "," (when not empty) and word to the excluded keywords.
  void appendExcludedKeyword(int flag, const char16_t *word);
  // The whole function name of the first record of list kind (1 start-tag, 2 end-tag, 3 start-tag-pre, 4 end-tag-pre)
  // whose tag name equals tagName ignoring case, found through the list's index; null otherwise.
  const char16_t *findTagEventFunction(int kind, const StrStore &tagName) const;
  // The first number record with number n in the attribute-id or attribute-value-id list, or null.
  const NumberFunctionRecord *findAttributeIdFunction(int64_t n) const;
  const NumberFunctionRecord *findAttributeValueIdFunction(int64_t n) const;

  // ================================================================================================================
  // cfg_export.cpp: program export and import
  // ================================================================================================================

  // Asks for the file name and writes the export XML ("qnbprograms"); reports the outcome in a box.
  void exportPrograms(const void *owner);
  // Imports programs from the export XML: 0 done, 1 cancelled, -1 not well-formed (parser error copied into
  // errorHolder), -2 no "qnbprograms" element (2004121400), -3 the file cannot be read (2009010100). errorHolder may
  // be null. Flag 1: import the remembered file without asking when it exists.
  int importPrograms(ErrorInfo *errorHolder, uint32_t flags);

  // ================================================================================================================
  // cfg_edit.cpp: editing and cleaning
  // ================================================================================================================

  // Deletes an entry and every reference to its id (see cfg_edit.cpp); true when it was deleted.
  bool deleteEntry(int table, int indexKind, int64_t index);
  // Inserts value into list k (bisection with compare, appended without); then invalidates (tag list 2, group list
  // 0). True, or false when there is no entry or setting integer 5 fails.
  bool addToItemStore(int table, int indexKind, int64_t index, int64_t k, int32_t value, IntStore::Compare compare);
  // Removes the first value equal to value from list k; the same invalidation. True when one was removed.
  bool removeFromItemStore(int table, int indexKind, int64_t index, int64_t k, int32_t value,
                           IntStore::Compare compare);
  // Activates a category; true when it is active afterwards (false when the id names no category).
  bool addFlaggedPosition(int64_t categoryId, IntStore::Compare compare);
  // Deactivates a category (bisection with compare, linear without).
  void removeFlaggedPosition(int64_t categoryId, IntStore::Compare compare = nullptr);
  // The "Clean Configuration" command: 1 cleaned, 0 declined or failed.
  int clean(const void *owner);
  // Deletes the ordinary entries of a table whose category has kind 2; the number deleted.
  int64_t deleteUndefinedCats(int table);
  // Ids of unused attributes / unused values (ids 0 to 9998).
  void findUnusedAttributes(IntStore &out);
  void findUnusedValues(IntStore &out);
  // Appends, once each, the ids of the tags whose list 2 holds the attribute / of the groups whose members hold it.
  void findTagsUsingAttribute(int32_t attributeId, IntStore &out) const;
  void findGroupsContaining(int32_t attributeId, IntStore &out) const;
  // out = ids (position order) of the entries in an undefined category (groups excluded) / with an empty list k.
  void findUndefinedCategoryEntries(IntStore &out, int table) const;
  void findEntriesWithEmptyStore(IntStore &out, int table, int64_t k);
  // Appends the "CHECK: ..." or "GOOD: ..." line of the undefined-category analysis.
  void reportUndefinedCategories(StrStore &out, int table) const;
  // Shows the analyses in a box.
  void showUndefinedCategoryEntries(const void *owner, int table, const char16_t *caption, const char16_t *noneText);
  void showEntriesWithEmptyStore(const void *owner, int table, int64_t k, const char16_t *caption,
                                 const char16_t *noneText);

  // ================================================================================================================
  // cfg_lookup.cpp: lookups by name and value descriptions
  // ================================================================================================================

  // Bits of the description flag word.
  enum : int32_t { describedHexColor = 1, describedBody = 1, describedNotNegative = 2, describedNotZero = 4 };

  // Position of the first entry of the run named name ignoring case, or -1 (null name: -1).
  int64_t findFirstByName(int table, const char16_t *name) const;
  int64_t findFirstByName(int table, const StrStore &name) const;
  // The first tag of the run, or null; through the name cache (keyed by the exact text).
  TagStore *findTagByName(const StrStore &name);
  // Collects the active definitions of a tag name into all (and the exactly named ones into exact, may be null);
  // position = -1 when no tag has the name. With clear the lists are emptied first.
  void findTagsByName(int64_t &position, PointerArrayManagerT<TagStore> &all, PointerArrayManagerT<TagStore> *exact,
                      const StrStore &name, bool clear);
  // Whether a definition of the tag lies in a category whose name contains text (case-sensitive); position is the
  // first definition's position or -1 to look the name up.
  bool tagCategoryContains(const StrStore &name, const char16_t *text, int64_t position);
  // Whether an attribute name is known (data-*, table 1, submit-error/-success, the ITS names).
  bool isKnownAttributeName(const StrStore &name) const;
  // Whether text contains a start or end tag named in table 0 (flags 2: any name); name (may be null) receives it.
  bool containsKnownTag(const char16_t *text, StrStore *name, uint32_t flags) const;
  // Whether one of the entries of ids has exactly the given name.
  bool listHasName(int table, const IntStore &ids, const char16_t *name, int64_t length) const;
  // out = the English description of value entry valueId; flags (may be null) gets bits or-ed in. Returns out.
  StrStore &describeValue(StrStore &out, int64_t valueId, int32_t *flags) const;
  // Appends one text per id to list (modes 0 names, 1 descriptions, 2 descriptions merged); other modes raise
  // "2016031000".
  void describeEntries(int table, const IntStore &ids, StringArrayStore &list, int mode, int32_t *flags) const;
  // Appends the English list of the descriptions of ids to out (useAnd bit 1: "and", else "or"); mode 2 adds "." and
  // the sign notes from extraIds (may be null).
  void describeAllowedValues(int table, const IntStore &ids, StrStore &out, int mode, uint32_t useAnd,
                             int32_t *flags, const IntStore *extraIds) const;
};

// Shows the store's error box ("Brindle CfgStore class error in function or function call for " + function + "(): "
// + text, caption "Brindle Error"); returns code.
int showCfgStoreError(int code, const char16_t *function, const char16_t *text);

// The remembered file name of the program export (process-wide; cfg_export.cpp), filled once from the settings.
StrStore &loadProgramExportFileName();
// The name it is filled with: the settings value "ConfigProgramExportFileNameV260" of the engine options' "General"
// key; when there is none, the programexport.xml of the home folder, which is then written there.
StrStore readProgramExportFileName();
