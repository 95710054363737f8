#pragma once
// The engine's current markup token and the parts of the current tag.
//
// The scanner fills one TokenRecord per token (text, kind, flag bits); the markup checker cuts a tag into numbered
// parts (TagDis): part 0 is the element name, parts 1 and up are the attributes in source order. The engine keeps
// exactly one TokenRecord and refills it for every token; while an implied tag is handled a temporary one stands in
// its place.
//
// Cost: a record reserves its texts once; clearing the token keeps every block (also the block of the text's
// location runs), and a part created again at an index is reset in place, so scanning and dissecting a token
// allocate nothing once the blocks have grown to the document's largest token.
#include <cstdint>
#include <vector>
#include <exception>
#include <memory>

#include "base/exception.h"
#include "base/int_store.h"
#include "base/location.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"

struct MarkupRun; // engine/markup/markup_run.h
class LocationRuns;
class KZNodeClass;
class StructureNode;
class StyleSource;
class TagStore;
class TagDisArray;
class ValEngine;
class VarStore;

// Raised by TagDisArray::create for a part number above TagDisArray::maxPart: "too many already".
class TooManyTagDis_Exception : public Exception {
public:
  TooManyTagDis_Exception() : Exception(u"too many already") {}
  const char16_t *className() const noexcept override { return u"TooManyTagDis_Exception"; }
};

// The blocks of a token's text and of a part's value are kept from one token to the next, but for those grown past
// longTextUnits units, which are given back once they are no longer read.
inline constexpr uint64_t longTextUnits = uint64_t{1} << 16;

// One part of a tag: the element name (part 0) or one attribute with its value.
class TagDis {
public:
  // Bits of flags.
  enum flags_t : uint32_t {
    valueAsWritten = 0x1,   // the value is taken as written (no decoding)
    validatedMarkA = 0x4,   // set by the validated marks
    validatedMarkB = 0x20,
    valueNotedA = 0x40,     // set when a message is noted for the value
    valueNotedB = 0x80,
    nameRewritten = 0x800,  // the name was rewritten (framework attribute prefixes)
  };
  // Values of quoteKind for quoted values; any other value means unquoted.
  static constexpr int32_t doubleQuoted = 1;
  static constexpr int32_t singleQuoted = 2;

  IntStore checkListA;              // the matched attribute entry ids (attribute matching)
  IntStore consideredValueIds;      // the considered value entry ids, sorted (the value checks)
  int64_t unknownReferenceCount = 0; // references of the value that could not be decoded
  StrStore checkText;               // the expected text of some value messages
  int64_t partNumber = 0;           // 0 = element name
  ValEngine *engine = nullptr;      // not owned
  TagDisArray *owner = nullptr;     // the array that made the part; not owned
  IntStore reportedMessages;        // message numbers already reported for this part (noteReportedMessage)
  StrStoreEx name;                  // element name (part 0) or attribute name
  std::unique_ptr<StrStoreEx> nameAsWritten; // present only when the name was rewritten
  StrStoreEx value;                 // the value as located
  StrStoreEx decodedValue;          // the value with character references decoded (cached)
  // The unknown references of the value, in order: the units [start, start + length) of the value, from the "&" to
  // the end of the reference name (their texts and locations are read from the value when reported).
  struct ReferenceSpan {
    uint64_t start;
    uint64_t length;
  };
  std::vector<ReferenceSpan> unknownReferences;
  uint32_t flags = 0;               // flags_t
  int32_t serverSideState = -1;     // -1 not yet known, 0 no collapsed server-side code, 1 such code
  int32_t quoteKind = 0;            // doubleQuoted, singleQuoted, else unquoted
  int32_t messageNumber = 85;       // 85 nothing special, 81 its category is off, or a message of its own
  uint8_t validated = 0;            // the checked flag: an attribute entry (or a program) has dealt with the part
  uint8_t valueChecked = 0;         // the accepted flag: the value was accepted, or the part is left alone
  uint8_t spareByte = 0;            // the synthetic flag: a part added for a missing required attribute
  uint8_t hasValue = 0;             // the part has a value (an attribute written without "=" and value has none)
  uint8_t valueWithoutReferences = 0; // computeValueText found no reference candidate in the value: its decoded
                                      // form is the value itself (not copied)

  TagDis(int64_t number, ValEngine *owner);
  TagDis(const TagDis &) = delete;
  TagDis &operator=(const TagDis &) = delete;
  ~TagDis();

  // Makes this part as a new one with the given number (the text blocks are kept).
  void reset(int64_t number);
  // Gives back the blocks of the value, its copy and its decoded form when they are longer than longTextUnits (the
  // part is read no more: a new tag begins).
  void releaseLongValue();
  // Adds n to the reported message numbers unless it is already there.
  void noteReportedMessage(int32_t n);
  // True when the part has a value and it is empty or only white space (space, TAB, LF, FF, CR).
  bool isBlankValue() const;
  // The place of the value for messages (mode 2 of StrStoreEx::getLocation), else of the name.
  Location getValueLocation() const;

  // --- values and names (tag_values.cpp) ---
  // Marks of setValidated.
  enum validatedMarks_t : uint32_t {
    markValidated = 0x1,    // the validated byte
    markValueChecked = 0x2, // the value-checked byte
    markFlagA = 0x4,        // flags bit validatedMarkA
    markFlagB = 0x8,        // flags bit validatedMarkB
  };
  // Builds the value text from the value as located: as written under valueAsWritten, else decoded (unknown
  // references counted and recorded; valueAsWritten set when the value holds no reference candidate). A value taken
  // as written is its own value text, read in place; only a value with a reference candidate is decoded into a copy.
  // Empties the decoded value so that it is rebuilt on demand. Without an engine the value is taken as written.
  void computeValueText();
  // The value with its references decoded and its locations: the value as located when it is taken as written or
  // equals the value text, else the decoded value, rebuilt when its text no longer equals the value text.
  const StrStoreEx *getDecodedValue();
  // The decoded value, rebuilt first when its text differs from the value text; the value as located itself when
  // it holds no reference candidate and its text is the value text.
  const StrStoreEx *getDecodedText();
  // Notes message number for the value: clears the value-checked byte, sets valueNotedB (and valueNotedA when mark
  // is 1) and adds the number unless it is there. Returns the number's index when it was there, else the new count.
  int64_t noteValueMessage(int32_t number, int32_t mark);
  // Sets the marks of validatedMarks_t.
  void setValidated(uint32_t marks);
  // Rewrites a framework attribute prefix of the name (x-ng-, data-hx-, data-ws-, data-sse-, data-ng-, ng:), keeping
  // the name as written and setting nameRewritten when it does. Every one of them begins with 'x', 'd' or 'n' in
  // either case: a name beginning with another ASCII unit is left at once, without the call.
  void rewriteFrameworkPrefix() {
    if (name.length == 0) return;
    const char16_t first = name.c_str()[0];
    const char16_t folded = static_cast<char16_t>(first | 0x20);
    if (first < 0x80 && folded != u'x' && folded != u'd' && folded != u'n') return;
    rewriteFrameworkPrefixOfName();
  }
  // Replaces the name text (without locations); attribute parts have their framework prefix rewritten again.
  void setName(std::u16string_view text);

  // The decoded value without locations, which the value checks read (empty until computeValueText runs): the
  // value as located itself when decoding leaves it as it is (no "&" in it, no reference candidate, or taken as
  // written), else a decoded copy of its own.
  const StrStore &valueText() const { return valueTextInPlace_ ? static_cast<const StrStore &>(value) : valueCopy_; }
  // Makes text the value text (a copy of its own, whatever the value as located holds); the tests' way to give a
  // part a value text of their own.
  void setValueText(std::u16string_view text) {
    valueCopy_.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
    valueTextInPlace_ = false;
  }

private:
  Location valueLocation(int mode) const;
  void rewriteFrameworkPrefixOfName();
  [[gnu::noinline]] void dropRareMembers();

  StrStore valueCopy_;            // the value text when it differs from the value as located
  bool valueTextInPlace_ = false; // the value text is the value as located
};

// The parts of the current tag, indexed by part number.
class TagDisArray {
public:
  // The highest part number a tag may have.
  static constexpr int64_t maxPart = 1000;
  // Bits of flags.
  enum flags_t : uint32_t {
    obsoleteAttributesChecked = 0x20, // the HTML5 obsolete-attribute check has run on this tag
    styleParsed = 0x200, // the style attribute of this tag has been parsed
  };

  PointerArrayManagerT<TagDis> parts; // owning, filled by index; may hold gaps
  int64_t partCount = 0;              // one more than the highest part number created since the last reset
  int64_t partCountCopy = 0;
  ValEngine *engine = nullptr;        // set when the engine is prepared; not owned
  StrStoreEx workText;                // a second located text of the tag checks (its user empties it first)
  int64_t words[3] = {0, 0, 0};       // cleared with every reset; used by the tag checks
  uint32_t flags = 0;                 // flags_t
  const StyleSource *inlineStyleSource = nullptr; // what the CSS checker answered for the style attribute; not owned
  TagDis *part0 = nullptr;            // the element-name part (index 0)
  KZNodeClass *structureElement = nullptr; // the tag's element in the document structure (one with a record); not owned
  StructureNode *structureRecord = nullptr; // that element's record (records do not move); not owned
  int32_t ariaRole = -1;              // -1 after a reset, 0 for none

  TagDisArray();
  TagDisArray(const TagDisArray &) = delete;
  // The CSS checker's handle of the parsed style attribute (StyleSheetChecker::inlineStyleHasProperty); null while
  // the attribute has not been parsed.
  const StyleSource *parsedInlineStyle() const { return (flags & styleParsed) ? inlineStyleSource : nullptr; }
  TagDisArray &operator=(const TagDisArray &) = delete;
  ~TagDisArray();

  // Clears the words, the texts, the flags and the role for the next tag; the parts stay until replaced by index
  // (those of very long values give their blocks back).
  void reset();
  // A fresh part with number n at index n (a part already there is made fresh in place). n above maxPart sets the
  // engine's abort run flag (when there is an engine) and raises TooManyTagDis_Exception.
  TagDis *create(int64_t n);
  // The first attribute part (1 .. partCount - 1) whose name has exactly length units and equals name ignoring case;
  // a length of 0 matches the first part with an empty name. Null when none, or when that part's number is not
  // below before.
  TagDis *findAttribute(const char16_t *name, int64_t length, int64_t before = maxPart + 1) const;
  // The index of the first attribute part whose name equals name ignoring case; 0 when none or with fewer than two
  // parts.
  int64_t findAttributeStore(const StrStore &name) const;
  // The part at index, or null.
  TagDis *part(int64_t index) const {
    return index >= 0 && static_cast<uint64_t>(index) < parts.allocated ? parts[static_cast<uint64_t>(index)]
                                                                         : nullptr;
  }
  // Tells the array that the name of a part changed. create, reset and TagDis::setName call it; code that writes a
  // part's name directly calls it too, so that the name index is rebuilt before the next lookup.
  void namesChanged() { ++nameGeneration_; }
  // A stamp of the names and the part count: while it and partCount stay the same, findAttribute gives the same
  // answers, so that a caller may keep an answer instead of asking again.
  uint64_t nameGeneration() const { return nameGeneration_; }

private:
  // A new part at index n, for an index no tag has used yet.
  [[gnu::noinline]] TagDis *addPart(int64_t n);
  // A tag with more attribute parts than this is searched through the name index.
  static constexpr int64_t indexedFrom = 16;
  // Finds the first attribute part with that name through the name index (built on demand).
  TagDis *findIndexed(const char16_t *name, uint64_t length) const;
  // The name index: open addressing over the attribute parts, each name once (its first part); slots hold part
  // numbers, 0 for an empty slot. Valid while indexedGeneration_ equals nameGeneration_.
  mutable std::vector<int32_t> nameIndex_;
  mutable uint64_t indexedGeneration_ = ~uint64_t{0};
  uint64_t nameGeneration_ = 0;
};

// The engine's current token.
class TokenRecord {
public:
  // Token kinds the scanner sets.
  enum kind_t : int32_t {
    kindMarkup = 0, // the text between "<" and ">"
    kindText = 1,
    kindCData = 2,  // the content of a CDATA section
  };
  // Bits of scannerFlags.
  enum scannerFlags_t : uint8_t {
    missingQuoteReported = 0x1, // a quotation mark was reported missing (message 463 or 464)
    extraQuoteReported = 0x2,   // a second quotation mark after a closed value was reported (message 464)
    pseudoTag = 0x4,            // an ignored-section comment rewritten into its pseudo tag
  };

  // Lists of tag entries of the tag checks (candidates, same-case candidates, rejected); not owning.
  PointerArrayManagerT<TagStore> candidates{false};
  PointerArrayManagerT<TagStore> sameCaseCandidates{false};
  PointerArrayManagerT<TagStore> rejected{false};
  // Start tags: set by the end-tag settings and the start-tag sequence (reset with each start tag).
  uint8_t noAttributesWarning = 0; // a candidate warns when the tag has no attributes (its setting 3)
  uint8_t unknownMark = 0;         // the element was marked unknown or inactive; its structure node records it
  int32_t tagEntrySlot = -1;       // slot 1 of the structure node: the chosen tag entry's position, -1 none
  IntStore collectedIds;           // the entry ids whose configured texts are being shown
  StrStoreEx text;           // the token's characters with their source locations
  int32_t kind = kindMarkup;
  uint8_t scannerFlags = 0;
  int32_t tagWord = 0;
  uint8_t endTagMode = 0xff; // 0 required, 1 optional, 2 none, 0xff undecided
  // The second tag flag word: 0x1 namespaced name exempted, 0x2 inside an asp: or telerik: control, 0x40
  // self-closing, 0x4000 unknown custom element.
  uint32_t tagByte = 0;
  uint8_t unknownOrInactive = 0; // the element has no active tag entry
  TagDisArray tagParts;
  // Set by the element checks and read by the attribute checks (reset with the tag).
  uint8_t elementReported = 0;        // the element was reported (unknown, inactive, misplaced)
  uint8_t attributesUnchecked = 0;    // every candidate's attribute list holds an ignore-all entry
  uint8_t unknownAttributesAllowed = 0; // every candidate's attribute list holds an ignore-unknown entry
  IntStore usedAttributesWithMessage;   // attribute entry ids whose message when used is to be shown
  IntStore failedAttributesWithMessage; // attribute entry ids whose message for a bad value is to be shown

  TokenRecord();
  TokenRecord(const TokenRecord &) = delete;
  TokenRecord &operator=(const TokenRecord &) = delete;
  ~TokenRecord();

  // Sets the engine of the record and of its parts.
  void attachEngine(ValEngine *engine);
  // Empties the text and its locations (keeping the blocks) and sets the kind and the scanner flags to 0.
  void clearToken();
  // Empties the text and its locations only (once per token: inline). The block a very long token grew
  // (longTextUnits) is given back, so that one long tag or text does not keep its size for the rest of the run.
  void clearText() {
    if (text.runs) keepRuns();
    text.clear();
    if (text.capacity > longTextUnits) [[unlikely]]
      text.unAllocate(0);
  }
  // The tag fields back to their values for a new tag: the word and the bytes (end-tag mode undecided), the parts.
  void resetTag();
  // Whether an attribute part of the current tag has that name, ignoring case.
  bool hasAttribute(const char16_t *name) const;
  // The ARIA role of the current tag (aria_roles.cpp): computeAriaRole stores it in the tag's role field and, when
  // the tag has a structure node, in that node's role slot, and returns it.
  int32_t getAriaRole();
  // The explicit role (the first "role" attribute naming a known role), else the implicit role; the tag's role field
  // becomes the role, or 0 when there is none. Returns the role, or -1 for none.
  int32_t computeAriaRole();
  // Gives the text a location-run block kept from an earlier token, when it has none (before text is appended at
  // a position above 0 with a location of its own).
  void lendRuns();

private:
  // Empties the text's location runs and keeps their block for a later token (out of line: only a token that
  // spans lines or comes from located lines has runs).
  [[gnu::noinline]] void keepRuns();

  std::unique_ptr<LocationRuns> spareRuns_;
};

// The engine's operations on the current tag's values (tag_values.cpp).
// Flag of setTagDisStyleSsg: parse only when settings group 1022 bit 0x10000 is set.
constexpr uint32_t styleFromProgram = 4;
// Parses the style attribute of the engine's current tag for the CSS checker, at most once per tag.
void setTagDisStyleSsg(TokenRecord &token, ValEngine &engine, uint32_t flags);
