#pragma once
// KZNodeClass: the one tree type of the system for markup-shaped data: the system's own XML files (read by the XML
// reader, written by the XML writer) and the element-structure tree of a validated document.
//
// A node has a kind and the data of that kind:
// - empty (0): no data; a fresh node, or the root that holds the nodes of a file read as children;
// - single text (1): a located raw text and a state word, in a short form for a text on one line (NodeTextData), or
//   for the two commonest shapes of a document's texts (one unit; a line break and the next line's indentation) in
//   the kind data's word itself (see textForm_t);
// - text lines (2): a FileStore holding text, a comment or CDATA that spans several source lines; white space
//   between elements as the reader finds it is kept in a compact form until a caller asks for the FileStore
//   (NodeTextLinesData);
// - element (3): the attribute list, whose entry 0 is the element-name entry and whose entries 1 and up are the real
//   attributes, the namespace declarations and the end tag's location (NodeElementData);
// - dropped (4): a place holder for text the reader was told to skip; readers of trees remove such nodes.
//
// Ownership: a node owns its children (NodeChildren: up to four chained through their sibling words, more in a list),
// its kind data, its attribute and namespace records, its errors and its direct text; deleting a node deletes its whole
// subtree. The parent link is a back link (NodeLink) that does not own. A listed child's index in its parent is kept up
// to date by append and removeChild; when it is -1 the operations that need it search the parent's list and store what
// they find (a chained child's place is counted along the chain). Nodes made by new and the headers of child lists are
// cells of the block pool, named by 32-bit links (base/block_pool.h); an element made from its name alone is the first
// cell of a pair, its data in the second (see NodeNameElement); other kind data and the slots of longer child lists are
// blocks of the pool. A node made otherwise (on the stack, as a member, a derived class) is named, once it is a parent,
// by an entry of a table of such parents; children are always made by new.
//
// Depth: every walk over a subtree (free, copy, shrink, write, the searches and text collection) runs with an
// explicit stack or along the parent links, never by recursion per level, so a tree of any depth can be built, walked
// and freed. Lookups that cache (indexes, decoded attribute values) make even reading unsafe for concurrent use of
// one tree; a tree belongs to one thread at a time. The table that keeps the rare parts of nodes and element data
// (errors, direct texts, strings made on request, namespace declarations) is shared by the trees of every thread
// and locked for each step; nodes without such a part never reach it.
//
// Members are spread over files by area: kz_node.cpp (building, copying, comparing, freeing), kz_node_lookup.cpp
// (searches, navigation, text content, paths), xml_reader.cpp and xml_writer.cpp (the XML text form; their
// constants are in base/xml_reader.h and base/xml_writer.h).
#include "base/block_pool.h"
#include "base/error_ids.h"
#include "base/location.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/str_store_small.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

class ErrorInfo;
class FileStore;
class StrStoreEx;
class StringArrayStore;
struct NodeWriteContext;

// One entry of an element's attribute list: a real attribute, or the element-name entry (entry 0).
//
// The record is small and holds no block of its own, as a file's tree holds one per attribute: its name and value
// live in the element's text block (NodeElementData), the name first, then its terminator, then the value and its
// terminator. A raw value (as read from markup) is decoded in place when first read: a character reference never
// decodes to more units than it takes. Records stay valid until the next attribute is added to the element.
struct NodeAttribute {
  // Bits of entryFlags.
  static constexpr uint8_t nameOnly = 1; // an entry without value (the element-name entry has it)
  // States of the value (valueState).
  static constexpr uint8_t noValue = 0;
  static constexpr uint8_t rawValue = 1;   // a raw value, decoded when first read
  static constexpr uint8_t finalValue = 2; // the value as given, or a raw value found without '&' or decoded

  char16_t *text = nullptr;  // the name and the value (see above); null for a record not yet filled
  uint32_t nameLength = 0;
  uint32_t valueLength = 0;
  int32_t line = -1;         // where the entry stands in the source (the element's for the name entry)
  int32_t column = -1;
  int32_t locationLength = -1;
  uint8_t entryFlags = 0;
  uint8_t valueState = noValue;

  // The name (an empty text for a record not yet filled).
  std::u16string_view name() const { return text ? std::u16string_view(text, nameLength) : std::u16string_view(); }
  bool hasValue() const { return valueState != noValue; }
  // The value by the system's one rule: a raw value holding '&' is decoded (in place) first. Null when the entry has
  // no value; the text is terminated.
  const char16_t *value();
  const char16_t *valueText() { return value(); }
  // The same as a view (empty when there is no value).
  std::u16string_view valueView();
  // The value's text as it is stored now (raw, before a first read decodes it).
  std::u16string_view storedValue() const {
    return hasValue() ? std::u16string_view(text + nameLength + 1, valueLength) : std::u16string_view();
  }
  // Where the entry stands (unknown fields -1).
  Location location() const;
  void setLocation(const Location &at);
};

// One namespace declaration of an element (an attribute xmlns or xmlns:prefix).
struct NodeNamespace {
  uint64_t attributeIndex = 0;        // the declaring attribute's entry index
  StrStoreSmall prefix;               // empty for a default declaration
  StrStoreSmall name;                 // the namespace name: the attribute's value
};

// The data of a single text (kind 1): a located raw text and a state word, in one of two forms.
// - Short form: the places and the units (terminated) follow the record in the same block: the place of the first
//   unit and the runs (the places of later units, see base/location_runs.h) in 32-bit fields. A document's structure
//   tree makes one text node per text run, nearly all of them without a reference, so this is the form of nearly every
//   text that its node does not keep in its word (KZNodeClass::textForm_t): one block of 20 bytes, 16 per run and
//   the units.
// - Full form: a located string of its own with a cache of its decoded text, for texts the short form cannot hold:
//   those with attachments, places beyond 32 bits, more than maxShortRuns runs, runs whose extent is not the last
//   run's, and texts holding '&' that are read by the value rule (the decoded text is kept).
// Both forms give the same answers: rawView reads the text, copyRawText gives it with its locations.
// The record's size depends on its text: make and destroy are the only way to create and free one.
class NodeTextData {
public:
  // Bits of state (its low byte; the bits above count the short form's runs).
  static constexpr uint32_t rawFinal = 1; // the raw text is the text (decoded in place, or found without '&')
  static constexpr uint32_t rawSet = 2;   // a raw text was set
  // The most runs the short form holds.
  static constexpr uint32_t maxShortRuns = UINT32_MAX >> 8;

  // The full form's own part.
  struct Full {
    StrStoreEx raw;
    std::unique_ptr<StrStore> decoded; // a cache of the decoded text
  };

  uint32_t state = 0;

  // Data without raw text.
  static NodeTextData *make();
  // Data whose raw text is a copy of text; final sets rawFinal (the text needs no decoding).
  static NodeTextData *make(const StrStoreEx &text, bool final);
  // The same, taking over text's block when the full form is needed.
  static NodeTextData *make(StrStoreEx &&text, bool final);
  static void destroy(NodeTextData *data) noexcept;
  NodeTextData(const NodeTextData &) = delete;
  NodeTextData &operator=(const NodeTextData &) = delete;

  bool hasRaw() const { return (state & rawSet) != 0; }
  // The raw text (empty when none was set); its terminator follows it.
  std::u16string_view rawView() const;
  // The located raw text in the full form, or null (the short form, or no raw text).
  const StrStoreEx *fullText() const { return state & fullForm ? &full()->raw : nullptr; }
  // out becomes the raw text with its locations (empty, without locations, when none was set).
  void copyRawText(StrStoreEx &out) const;
  // False when unit 1 of the raw text lies where counting on from unit 0 puts it (no run of its own), which the
  // short form tells without making a string.
  bool mayHaveRunAtUnitOne() const {
    return (state & fullForm) != 0 || (runCount() && shortRuns()[0].position == 1);
  }
  // The text by the value rule (the raw text, or its decoded form when it holds '&' and is not final).
  std::u16string_view decodedView();
  // Gives back spare room (the full form's strings).
  void shrinkToFit();

private:
  static constexpr uint32_t fullForm = 4;  // full() holds the text
  static constexpr uint32_t startKnown = 8; // short form: line, column and locationLength hold the start location

  // A run of the short form.
  struct ShortRun {
    uint32_t position;
    int32_t line;
    int32_t column;
    int32_t length;
  };

  NodeTextData() = default;
  ~NodeTextData() = default;
  // The size of the record's block: the short form's units and terminator follow the record.
  size_t blockSize() const;
  // Whether text fits the short form.
  static bool fitsShort(const StrStoreEx &text, bool final);
  static NodeTextData *makeShort(const StrStoreEx &text);
  static NodeTextData *makeFull(StrStoreEx &&text, bool final);
  ShortRun *shortRuns() { return reinterpret_cast<ShortRun *>(this + 1); }
  const ShortRun *shortRuns() const { return reinterpret_cast<const ShortRun *>(this + 1); }
  char16_t *units() { return reinterpret_cast<char16_t *>(shortRuns() + runCount()); }
  const char16_t *units() const { return reinterpret_cast<const char16_t *>(shortRuns() + runCount()); }
  // Short form: the number of runs (kept in state above its bits).
  uint32_t runCount() const { return state >> 8; }
  // Full form: its own part (owned), kept in the words of the start location, which the full form does not use: the
  // record needs no more than 4-byte alignment, so that the short form's runs and units follow at 20 bytes.
  Full *full() const {
    Full *part;
    std::memcpy(&part, &start_, sizeof part);
    return part;
  }
  void setFull(Full *part) { std::memcpy(&start_, &part, sizeof part); }

  uint32_t length_ = 0; // short form: the units
  struct {
    int32_t line;
    int32_t column;
    int32_t locationLength;
  } start_ = {-1, -1, -1}; // short form; the full form's part (see full)
  static_assert(sizeof(Full *) <= sizeof(start_));
};
static_assert(sizeof(NodeTextData) == 20, "the short form's units follow at 20 bytes");

// The data of text lines (kind 2). White space between elements (lines of spaces and TABs only), as the reader finds
// it, is kept in a compact form: the lines joined by LF. The FileStore is made from it when a caller first asks for it
// (KZNodeClass::textLines), exactly as reading the text into a FileStore would have made it, and from then on holds
// the lines. Readers that only look at the lines walk them with nextLine, in either form.
struct NodeTextLinesData {
  // A walk over the lines (see nextLine).
  struct LineWalk {
    uint64_t index = 0;  // the number of lines given so far
    size_t offset = 0;   // compact form: where the next line begins
  };

  std::unique_ptr<FileStore> store; // the lines; null while the compact form holds them (or none were added yet)
  StrStoreSmall blankLines;         // compact form: the lines joined by LF
  bool compact = false;             // the compact form holds the lines (at least one)
  bool lastLineOpen = false;        // compact form: the last line is open (the next added text would continue it)

  NodeTextLinesData();
  NodeTextLinesData(const NodeTextLinesData &) = delete;
  NodeTextLinesData &operator=(const NodeTextLinesData &) = delete;
  ~NodeTextLinesData();

  // Makes the compact form from the lines joined by LF (each of spaces and TABs only); any FileStore is dropped.
  void setBlankLines(std::u16string_view joined, bool lastOpen);
  // The FileStore of the lines, made on the first call (from the compact form, which is then dropped).
  FileStore &lines();
  // The number of lines and whether the last one is open, in either form.
  uint64_t lineCount() const;
  bool isLastLineOpen() const;
  // The next line of the walk (a missing line gives an empty text); false after the last line.
  bool nextLine(LineWalk &walk, std::u16string_view &line) const;
  // The lines as FileStore::getTextWithLoc(out, 0) gives them, without keeping a FileStore made for it.
  void getTextWithLoc(StrStoreEx &out) const;
  // Copies the lines of other (its form too).
  void copyFrom(const NodeTextLinesData &other);
  // Whether both hold the same lines (FileStore::equals: the open state is not compared).
  bool sameLines(const NodeTextLinesData &other) const;

private:
  // Adds the compact form's lines to target as the reader added them.
  void addBlankLinesTo(FileStore &target) const;
};

// The data of an element (kind 3). The attribute records lie in one array and their texts in one text block; both
// are made to measure by the reader (reserve) and grow as entries are added. Where both are made at once (the
// reader's reserve), the text block lies in the array's own allocation, after its records. An element that holds only its name
// keeps its one record and a short name in the data itself, without a block of its own; an array or block of its own
// takes the room of the record or text kept inline, which it no longer needs. What only some elements need (strings
// made on request, namespace declarations) lies in a part of its own, made on first use and kept beside the tree by
// the data's address. The data is kept at 88 bytes, with room for a name of up to seven units in the data itself;
// an element made from a located name alone (as the structure tree makes every element) starts in the smaller
// compact form instead (NodeNameElement).
struct NodeElementData : BlockPooled {
  // The units of text the data holds itself.
  static constexpr uint32_t inlineTextUnits = 8;

  // The parts of the data that few elements use.
  struct Rare {
    std::unique_ptr<StrStore> nameString;                      // the element's name as a string
    std::unique_ptr<std::unique_ptr<StrStore>[]> valueStrings; // values as strings (by entry)
    std::unique_ptr<PointerArrayManagerT<NodeNamespace>> namespaces; // the declarations among the attributes
    Location compactEndTag; // the end tag of a compact element (NodeNameElement) that its bits cannot hold
    int32_t compactNameLength = -1; // a compact element's name location length that its word cannot hold
  };

  // The most entries an element can hold and the most text units (the capacity fields have 31 bits).
  static constexpr uint32_t maxEntries = UINT32_MAX >> 1;
  static constexpr uint32_t maxTextUnits = UINT32_MAX >> 1;

  uint32_t count = 0;        // entries in use
  uint32_t capacity : 31 = 0; // entries there is room for: one in the data itself, more in an array of their own

private:
  uint32_t hasRarePart_ : 1 = 0; // the part of rare fields was made (it lies in a table beside the tree)

public:
  uint32_t textLength = 0;   // units in use
  uint32_t textCapacity : 31 = 0; // units there is room for: inlineTextUnits in the data itself, more in a block

private:
  uint32_t textInEntryArray_ : 1 = 0; // the text block lies in the entry array's allocation, after its records

public:
  int32_t reserved = -1;     // an index the tree's user keeps with the element (-1: none); the tree leaves it alone
  uint32_t secondFlags = 0;  // the element's second flag word (KZNodeClass::secondFlags)

  NodeElementData();
  NodeElementData(const NodeElementData &) = delete;
  NodeElementData &operator=(const NodeElementData &) = delete;
  ~NodeElementData();

  // The entries (entry 0 is the element-name entry): the record kept inline, or the array once there are more.
  NodeAttribute *attributes() { return capacity > 1 ? entryArray_ : &inlineEntry_; }
  const NodeAttribute *attributes() const { return capacity > 1 ? entryArray_ : &inlineEntry_; }
  // The entries' names and values: the text kept inline, or the block once they need more room.
  char16_t *textBlock() { return textCapacity > inlineTextUnits ? textBlock_ : inlineText_; }
  // Entry 0, or null when there is none.
  NodeAttribute *nameEntry() { return count ? attributes() : nullptr; }
  const NodeAttribute *nameEntry() const { return count ? attributes() : nullptr; }
  // Makes room for entries more entries and units more text units (terminators included).
  void reserve(uint64_t entries, uint64_t units);
  // Appends an entry of that name (located as at, with those flags) and, unless value is null, that value in the
  // given state. Returns its index.
  uint32_t append(std::u16string_view name, const char16_t *value, size_t valueSize, uint8_t state, uint8_t flags,
                  const Location &at);
  // Removes entry index (above 0): the later entries move down one place, their namespace declarations with them.
  void remove(uint32_t index);
  // Gives entry index a new value (null: none) in the given state.
  void replaceValue(uint32_t index, const char16_t *value, size_t valueSize, uint8_t state);
  // Gives back the room neither the array nor the block uses (dropped value texts included).
  void shrink();
  // The value of entry index as a string (made when first asked for); null without value.
  const StrStore *valueString(uint32_t index);
  // The name entry's name as a string (made when first asked for); null without entries.
  const StrStore *nameString();
  // The namespace declarations, or null when none were added; addNamespace appends one (owned from then on).
  PointerArrayManagerT<NodeNamespace> *namespaces() const;
  void addNamespace(std::unique_ptr<NodeNamespace> declaration);
  // Where the end tag that closed the element stands, when one was stored (line, column and length are kept in 32
  // bits each, as the attribute records keep theirs, the length above INT32_MIN, which tells that none is stored);
  // setEndTagLocation(null) forgets it.
  std::optional<Location> endTagLocation() const;
  void setEndTagLocation(const Location *at);
  // The part of rare fields that owner (a compact element's block, see NodeNameElement) had becomes this data's.
  void takeRarePart(const void *owner);

private:
  // The end tag's length when no end tag is stored.
  static constexpr int32_t noEndTag = INT32_MIN;

  // Moves the entries into an array of size entries (at least count), or into the data itself for one.
  void resizeEntries(uint32_t size);
  // Moves the entries into an array of size entries (above 1, at least count) and the texts, in entry order, into a
  // block of units units (above inlineTextUnits) in the same allocation.
  void resizeTogether(uint32_t size, uint64_t units);
  // The value strings follow the entries into an array of size.
  void resizeValueStrings(uint32_t size);
  // Moves the texts into a block of units units, in entry order, leaving out what no entry uses.
  void rebuildText(uint64_t units);
  // The part of rare fields: made on first use; null when none was made.
  Rare &rare();
  Rare *findRare() const;

  int32_t endTagLine_ = -1;
  int32_t endTagColumn_ = -1;
  int32_t endTagLength_ = noEndTag;
  union {
    NodeAttribute *entryArray_;      // capacity above 1
    NodeAttribute inlineEntry_ = {}; // capacity 1 or less
  };
  union {
    char16_t *textBlock_;                       // textCapacity above inlineTextUnits
    char16_t inlineText_[inlineTextUnits] = {}; // textCapacity inlineTextUnits or less
  };
};
static_assert(sizeof(NodeElementData) == 88, "an element with attributes makes one");

// The data of an element that holds only its name entry, the compact form of kind 3: the name's place, where its end
// tag stands, the second flag word and the index the tree's user keeps with the element. The record lies in the
// second cell of the element's node, a node made in a cell pair (blockpool::allocateCellPair), so that an element of
// this form takes no block of its own: the node's kind data word holds the address of the name's units (terminated),
// which the tree's user keeps for as long as the element lives (KZNodeClass::appendChildElement with a kept name), or
// else a block of the pool holding a copy. The elements of a validated document's structure tree hold only their
// names, so they are made in this form: 48 bytes with the node. The entry of this form is always name-only without
// value, so its flags and value state are not kept. The name's location length (the start tag's, as the structure
// tree locates its names) is kept beside the name's length for nearly every tag (up to placeLengthLimit units); any
// other lies in the element's part of rare fields. Where the end tag stands is kept in 48 bits, counted from the
// name's place (the entry's place does not change in this form), for nearly every end tag; one that does not fit
// (more than 2^21 - 1 lines below the name, a column of 2^17 or more, a length above 255, a name without a place) lies
// in the element's part of rare fields instead. The form holds no entry record: every reading of an element's name,
// its place, the end tag's, the name as a string, works on it directly; what asks for a record (attributeAt,
// nameEntry), what changes the element's entries, and elementData(), first moves it into a NodeElementData, which
// keeps the name entry as it was. Only KZNodeClass makes and frees one; a node that is not a cell pair (one on the
// stack, a member, one made by new alone) makes the full form instead.
struct NodeNameElement {
  // The longest name kept in this form.
  static constexpr uint32_t maxNameUnits = 64;
  // The end tag's length when no end tag is stored.
  static constexpr int32_t noEndTag = INT32_MIN;

  // States of the end tag's place (the low bits of endTagBits).
  enum endTagState_t : uint64_t { endTagNone = 0, endTagPacked = 1, endTagInRarePart = 2 };
  // The name's length and its location length share a 16-bit word: the name's length in the low nameLengthBits bits,
  // above them the location length plus one (-1, unknown, as 0) up to placeLengthInRarePart, which tells that the
  // length lies in the part of rare fields.
  static constexpr uint32_t nameLengthBits = 7;
  static constexpr uint16_t placeLengthInRarePart = (1u << (16 - nameLengthBits)) - 1;
  static constexpr int64_t placeLengthLimit = placeLengthInRarePart - 2; // the longest kept in the word

  int32_t line = -1;              // the name's place
  int32_t column = -1;
  uint32_t endTagWord = 0;        // the low 32 of the end tag's 48 bits
  uint16_t endTagHigh = 0;        // the high 16
  uint16_t lengthWord = 0;        // the name's length and its location length (see above)
  uint32_t secondFlags = 0;
  int32_t reserved = -1;          // the index the tree's user keeps with the element

  // The end tag's 48 bits: the state (2 bits), the length (8 bits), the column (17 bits: from the name's column on
  // the name's line, else the column itself) and the lines below the name's line (21 bits: the end tags of elements
  // nested a million deep, one a line, fit).
  uint64_t endTagBits() const { return uint64_t{endTagHigh} << 32 | endTagWord; }
  void setEndTagBits(uint64_t bits) {
    endTagHigh = static_cast<uint16_t>(bits >> 32);
    endTagWord = static_cast<uint32_t>(bits);
  }

  uint32_t nameLength() const { return lengthWord & ((1u << nameLengthBits) - 1); }
  uint32_t placeLengthCode() const { return lengthWord >> nameLengthBits; }
  // The size of the block of an own name of that many units (terminated).
  static constexpr size_t ownNameBlockSize(size_t nameUnits) { return (nameUnits + 1) * sizeof(char16_t); }
};
static_assert(sizeof(NodeNameElement) == blockpool::cellSize, "the record fills the second cell of its node's pair");
static_assert(NodeNameElement::maxNameUnits < (1u << NodeNameElement::nameLengthBits),
              "the name's length fits its bits");
static_assert(NodeNameElement::ownNameBlockSize(NodeNameElement::maxNameUnits) <= blockpool::maxBlockSize);

class KZNodeClass;

namespace nodelinks {
// The link bit that names an entry of the table of parents outside the cells (see NodeLink).
inline constexpr uint32_t outsideBit = uint32_t{1} << 31;
inline constexpr uint32_t chunkBits = 10;
inline constexpr uint32_t chunkLimit = uint32_t{1} << 14; // at most 2^24 such parents at once
// The table's chunks of entries, each entry a node's address; a chunk is made once (under the table's lock) and
// never moves, and an entry is written before its link is handed out, so reading needs no lock.
extern KZNodeClass **chunks[chunkLimit];
} // namespace nodelinks

// A link to a node in 32 bits: 0 for none, the link of its cell for a node made by new (blockpool::cellLink), or
// nodelinks::outsideBit with the number of its entry in the table of parents outside the cells. It reads and is
// assigned as a pointer. Making a link to a node outside the cells registers the node in the table (it stays there
// until the node is destroyed).
class NodeLink {
public:
  NodeLink() = default;
  NodeLink(std::nullptr_t) : value_(0) {}
  NodeLink(KZNodeClass *node) : value_(encode(node)) {}
  NodeLink &operator=(std::nullptr_t) {
    value_ = 0;
    return *this;
  }
  NodeLink &operator=(KZNodeClass *node) {
    value_ = encode(node);
    return *this;
  }

  operator KZNodeClass *() const { return decode(value_); }
  KZNodeClass *get() const { return decode(value_); }
  KZNodeClass *operator->() const { return decode(value_); }
  KZNodeClass &operator*() const { return *decode(value_); }
  uint32_t value() const { return value_; }
  static NodeLink fromValue(uint32_t value) {
    NodeLink link;
    link.value_ = value;
    return link;
  }

  // The node a link value names (null for 0).
  static KZNodeClass *decode(uint32_t value) {
    if (value & nodelinks::outsideBit) {
      const uint32_t entry = value & ~nodelinks::outsideBit;
      return nodelinks::chunks[entry >> nodelinks::chunkBits][entry & ((uint32_t{1} << nodelinks::chunkBits) - 1)];
    }
    return static_cast<KZNodeClass *>(blockpool::cellAt(value));
  }
  // The link value of node (0 for null).
  static uint32_t encode(const KZNodeClass *node);

private:
  uint32_t value_; // left as it is by the default constructor, so that unions may hold links
};
static_assert(sizeof(NodeLink) == 4);

// The children of a node, in one 32-bit word. Most elements of a document hold one to four children (a text, or a
// text, an element and the white space after it): the word then holds the first child's link, and each child's
// sibling word (KZNodeClass::indexInParent) the link of the next one (0 after the last), so that such children take
// no room of their own (a chain). Five or more lie in a list, a cell (its link in the word with the top bit set)
// holding the count, the capacity and either up to inlineSlots slots or the address of an array of slots; a list
// that shrinks to chainLimit children or fewer becomes a chain again when its spare room is given back (shrink).
// Children are cells, so a child's link never has the top bit. The list owns no node: KZNodeClass deletes its
// children. Reading a child by index walks a chain from its first child (at most chainLimit - 1 steps).
class NodeChildren {
public:
  // The most children a chain holds.
  static constexpr uint64_t chainLimit = 4;

  NodeChildren() = default;
  NodeChildren(const NodeChildren &) = delete;
  NodeChildren &operator=(const NodeChildren &) = delete;
  // Frees the list (not the children).
  ~NodeChildren() { release(); }

  bool empty() const { return isList() ? list()->count == 0 : word_.value() == 0; }
  inline uint64_t size() const;
  // The child at index (unchecked).
  inline KZNodeClass *operator[](uint64_t index) const;
  // Whether the children are chained through their sibling words (one to chainLimit children).
  bool isChain() const { return word_.value() != 0 && !isList(); }
  // The slot at index (unchecked), for a caller that replaces a child in place: chained children move into a list
  // first. A slot is null (a hole) only when a caller made it so here.
  NodeLink &slot(uint64_t index) {
    if (!isList()) chainToList();
    return list()->slots()[index];
  }

  // Appends child (not null, a cell, in no other node's children) and returns its index; sets the child's sibling
  // word (its index in a list, 0 at the end of a chain).
  uint64_t append(KZNodeClass *child);
  // Removes the child at index (below size); the later ones move down one place.
  void removeAt(uint64_t index);
  // Removes the last child and returns it (null for a hole); null when there are none.
  NodeLink takeLast();
  // Gives back the slots beyond the count; chainLimit children or fewer, none of them a hole, become a chain.
  void shrink();
  // Forgets every child and frees the list.
  void release() noexcept;

  // A walk over the children in order at one step a child (reading a chained child by index walks the chain from
  // its first child). The children must not change while a walk lasts.
  struct Cursor {
    uint32_t index = 0; // the children taken so far
    uint32_t word = 0;  // a chain: the link of the next child (0 after the last); a list: the count
  };
  Cursor cursor() const { return {0, isList() ? list()->count : word_.value()}; }
  // A walk that goes on after child, the child at index (null only for a hole in a list).
  Cursor cursorAfter(uint64_t index, const KZNodeClass *child) const;
  bool atEnd(const Cursor &at) const { return isList() ? at.index >= at.word : at.word == 0; }
  // The next child of the walk (null for a hole), which is not at its end.
  inline KZNodeClass *take(Cursor &at) const;

private:
  // The slots a list holds in its cell.
  static constexpr uint32_t inlineSlots = 4;
  static_assert(chainLimit <= inlineSlots, "a full chain moves into the list's cell");
  struct List {
    uint32_t count;
    uint32_t capacity; // inlineSlots, or the array's slots
    union {
      NodeLink inSlots[inlineSlots]; // capacity inlineSlots
      NodeLink *array;               // capacity above inlineSlots
    };
    NodeLink *slots() { return capacity > inlineSlots ? array : inSlots; }
  };
  static_assert(sizeof(List) == blockpool::cellSize);

  bool isList() const { return word_.value() & nodelinks::outsideBit; }
  List *list() const { return static_cast<List *>(blockpool::cellAt(word_.value() & ~nodelinks::outsideBit)); }
  // The child of a chain that a link names (a cell).
  static inline KZNodeClass *chained(uint32_t link);
  // Moves the children of a list into an array of capacity slots (at least the count, above inlineSlots).
  void resizeArray(uint64_t capacity);
  // Moves a chain of chainLimit children into a list of inlineSlots slots.
  void chainToList();

  NodeLink word_ = nullptr; // the first child of a chain, or the list with the top bit set
};

// A tree node. A document's structure tree holds one per element and text, so its size counts: it is kept at 24
// bytes (one cell, its links in 32 bits), with what few nodes hold (errors, a direct text) in a part of its own, made on first use and kept beside the
// tree by the node's address, and an element's second flag word in its kind data.
class KZNodeClass {
public:
  // A node made by new of this class is a cell; a larger one (a derived class) is a block of the pool.
  static void *operator new(size_t size);
  static void operator delete(void *block, size_t size) noexcept;

  // Kinds (field kind).
  enum kind_t : uint32_t {
    kindEmpty = 0,
    kindText = 1,
    kindTextLines = 2,
    kindElement = 3,
    kindDropped = 4,
  };

  // Bits of flags.
  enum flags_t : uint32_t {
    inlineNode = 0x1,          // the writer keeps the children on the current line, without indentation
    comment = 0x2,
    cdata = 0x4,
    commentWithMarkup = 0x8,   // the text is "!--" ... "--" and is written as "<" + text + ">"
    markupText = 0x10,
    cdataWithMarkup = 0x20,    // written as "<" + text + ">"
    significant = 0x40,        // a server directive or otherwise marked node: counts as content
    implied = 0x80,            // an element not written in the source
    closedByImpliedEnd = 0x100, // closed by an implied end tag
    closedByEndTag = 0x200,    // closed by an end tag of the source
  };

  // The exception text of copyFrom for a source that holds a direct text.
  static constexpr const char16_t *directTextCopyError = baseid::nodeDirectTextCopyError;

  // An index as the tree keeps it in 32 bits (a child's index in its parent, an element's reserved index): one that
  // does not fit is kept as unknown (-1), for which a lookup of the child's index searches.
  static int32_t storedIndex(int64_t index) {
    return index >= 0 && index <= INT32_MAX ? static_cast<int32_t>(index) : -1;
  }

  NodeChildren children;    // owned: deleted with the node
  NodeLink parent = nullptr; // not owned; null for a root
  union {
    // owned: the data of the kind (see textData, textLines, elementData), freed as its type
    void *kindData = nullptr;
    // a single text kept in the word itself (see setTextInWord), in 16-bit parts
    char16_t inlineUnits_[4];
  };
  // The sibling word. A child of a node whose children lie in a list: its index there, kept up to date by append and
  // removeChild (-1: unknown, which indexOfChild finds by a search and stores). A child of a node whose children are
  // a chain (NodeChildren): the link of its next sibling (0 after the last), which only the parent's children change.
  // A node without parent: -1.
  int32_t indexInParent = -1;
  uint16_t flags = 0; // bits of flags_t and the tree's users' own bits, all below 0x10000
  uint8_t kind = kindEmpty;
  uint8_t isElement : 1 = 0; // 1 exactly when kind is kindElement

private:
  uint8_t hasRarePart_ : 1 = 0; // the part of rare fields was made (it lies in a table beside the tree)
  uint8_t elementForm_ : 3 = 0; // the kind data's form: bits compactElement, compactRarePart, keptNameElement; a
                                // text's textForm_t
  uint8_t inCell_ : 1 = 0;      // the node is a cell (made by new), named by its cell's link
  uint8_t outsideEntry_ : 1 = 0; // a node outside the cells that has an entry in the table of parents
  uint8_t pairCell_ : 1 = 0;     // the node is the first cell of a pair; the second holds a compact element's record

public:
  // An empty node: index -1, kind 0, everything else null or zero.
  KZNodeClass();
  KZNodeClass(const KZNodeClass &) = delete;
  KZNodeClass &operator=(const KZNodeClass &) = delete;
  // Deletes the subtree (without recursion per level), the direct text, the errors and the kind data.
  ~KZNodeClass();

  // --- kind data -------------------------------------------------------------------------------------------------

  // The kind data, typed; null when the node is of another kind. A single text kept in the node's word (see
  // setTextInWord) is moved into a NodeTextData first, which keeps its text and places: readers use rawTextView and
  // getLocatedText instead.
  NodeTextData *textData() const {
    if (kind != kindText) return nullptr;
    return elementForm_ != textInBlock ? expandText() : static_cast<NodeTextData *>(kindData);
  }
  // A single text's raw text (empty for other kinds and when none was set); its terminator follows it. The view
  // lasts until the node's text changes.
  std::u16string_view rawTextView() const {
    return kind == kindText && elementForm_ == textUnitInWord ? std::u16string_view(inlineUnits_, 1) : rawTextViewOf();
  }
  // Whether the node is a single text with a raw text set.
  bool hasRawText() const { return kind == kindText && (elementForm_ != textInBlock || textData()->hasRaw()); }
  // Text lines as a FileStore, made from the compact form on first use (see NodeTextLinesData); textLinesData
  // reads the lines in either form without making it.
  FileStore *textLines() const;
  NodeTextLinesData *textLinesData() const {
    return kind == kindTextLines ? static_cast<NodeTextLinesData *>(kindData) : nullptr;
  }
  // An element in the compact form (NodeNameElement) is moved into a NodeElementData first, which ends the
  // validity of a name read from it before as a change of its entries does: readers use the members below.
  NodeElementData *elementData() const {
    if (kind != kindElement) return nullptr;
    return elementForm_ & compactElement ? expandElement() : static_cast<NodeElementData *>(kindData);
  }
  // The number of children and the child at index (unchecked; null for a hole).
  uint64_t childCount() const { return children.size(); }
  KZNodeClass *childAt(uint64_t index) const { return children[index]; }
  // The element's name (the name entry's text); null for a node that is not an element or has no name entry. The
  // string is made when first asked for and kept; elementNameView reads the name without making it.
  const StrStore *elementName() const;
  // The element's name; empty for a node that is not an element or has no name entry.
  std::u16string_view elementNameView() const;
  // The number of entries of the attribute list (the name entry included); 0 for a node that is not an element.
  uint64_t attributeCount() const;
  // Entry index of the attribute list (unchecked), or null for a node that is not an element. An element in the
  // compact form, which holds no record, is moved into a NodeElementData first (see elementData).
  NodeAttribute *attributeAt(uint64_t index) const;
  // An element's second flag word: copied by copyFrom, dropped with the kind data; no meaning here. A node that is
  // not an element has none (0; setting it changes nothing).
  uint32_t secondFlags() const;
  void setSecondFlags(uint32_t bits);
  void addSecondFlags(uint32_t bits) { setSecondFlags(secondFlags() | bits); }
  // Entry 0 (the element-name entry), or null for a node that is not an element or has no entries.
  NodeAttribute *nameEntry() const { return attributeCount() ? attributeAt(0) : nullptr; }
  // Where entry 0 stands (unknown fields -1; unknown for a node that is not an element or has no entries), read in
  // either form.
  Location nameEntryLocation() const;
  // The index the tree's user keeps with an element (-1: none; always -1 for a node that is not an element). The tree
  // leaves it alone and copies do not take it.
  int32_t reservedIndex() const {
    if (kind != kindElement) return -1;
    if (const NodeNameElement *compact = compactData()) return compact->reserved;
    const auto *data = static_cast<const NodeElementData *>(kindData);
    return data ? data->reserved : -1;
  }
  void setReservedIndex(int32_t index);
  // Where the end tag that closed the element stands (see closeAncestor); none for a node that is not an element.
  std::optional<Location> endTagLocation() const;

  // --- creation, kind and name -----------------------------------------------------------------------------------

  // Frees the old kind data and makes empty data of the new kind (0 to 4; 0 and 4 have none).
  void setKind(uint32_t newKind);
  // setKind unless the node already has that kind (the reader's form).
  void ensureKind(uint32_t newKind);
  // Adds a name-only entry (locations unknown) through addAttributeEntry: the node becomes an element with that name
  // when it has no attributes yet.
  void setElementName(const StrStore &name);
  // Appends a new element named by the located name (a name-only entry located at the name, also when the name is
  // empty) as the last child. keptName, when given, holds the name's units (terminated, the same as name's text),
  // which the caller keeps unchanged for as long as the element lives: an element of the compact form then reads
  // its name there instead of keeping a copy. Copies of the element keep their own.
  KZNodeClass *appendChildElement(const StrStoreEx &name, const char16_t *keptName = nullptr);
  // With option 1 and a name: the first child element whose name equals the text exactly, when there is one.
  // Otherwise appends a new element with that name (name-only, location unknown) as the last child, or a new empty
  // node when name is null, and returns it.
  KZNodeClass *getOrAddChildElement(const char16_t *name, uint32_t options);
  // Makes the node a single text holding a copy of text (null: an empty text). Options: 0x20 significant; 1 comment,
  // and with 2 also comment with markup, in which case a text beginning "!--#" is significant too; 4 markup text;
  // 8 CDATA, and with 0x10 also CDATA with markup.
  void setText(const StrStoreEx *text, uint32_t options);
  // Makes the node a single text holding text as its raw text (final: the text needs no decoding when read).
  void setRawText(StrStoreEx &&text, bool final);
  // Makes the node text lines holding the text split into lines; a text without a final line break leaves the last
  // line open.
  void setTextLines(const StrStore &text);

  // --- children --------------------------------------------------------------------------------------------------

  // Appends child as the last child, setting its parent and index; returns the index.
  int64_t appendChild(KZNodeClass *child);
  // The child's index in this node's array (the stored one, or found by search and stored); -1 when the child is
  // not among this node's children.
  int64_t indexOfChild(KZNodeClass *child) const;
  // Deletes child (when the array owns it), closes the gap and renumbers the later children. A node that is not a
  // child of this node changes nothing.
  void removeChild(KZNodeClass *child);
  // Removes node from its parent (deleting it); with option 1 an element with more than one real attribute is kept.
  // Nothing for a null node or a node without parent.
  static void removeFromParent(KZNodeClass *node, uint32_t options);
  // Removes every child element whose name equals the text exactly.
  void removeChildElements(const char16_t *name);

  // --- attributes ------------------------------------------------------------------------------------------------

  // Appends an entry to the attribute list: the name with the value (null: none) in the given state
  // (NodeAttribute::rawValue or finalValue), the entry flags and the location. An empty name changes nothing. A node
  // of another kind becomes an element (losing its kind data); the first entry of a list becomes the element-name
  // entry. A name beginning "xmlns" (a lowercase x first, the rest ignoring case) registers a namespace declaration:
  // "xmlns" alone a default one, "xmlns:" and at least one more character a prefixed one.
  void addAttributeEntry(std::u16string_view name, const char16_t *value, size_t valueSize, uint8_t state,
                         uint8_t entryFlags, const Location &at);
  // Adds a name-only entry (no value, location unknown).
  void addAttributeNameOnly(std::u16string_view name);
  // Makes room for entries more attribute entries with units more text units in all (one per name and value unit
  // and one per terminator); the node becomes an element.
  void reserveAttributes(uint64_t entries, uint64_t units);
  // Adds name with value as the final value (not decoded); a null value gives an entry without value.
  void addAttributeString(const char16_t *name, const char16_t *value);
  // Adds name with a copy of value as the final value.
  void addAttributeStrStore(const char16_t *name, const StrStore &value);
  // Adds name with the value's signed decimal text as the raw value.
  void addAttributeInt(const char16_t *name, int64_t value);
  // Adds name with a copy of value as the raw value (decoded when first read); locations unknown.
  void addAttributeRaw(const StrStore &name, const StrStore &value);
  // Adds an entry named by the located name (located at its first character, else at its whole-text location) with a
  // copy of the value's text as the raw value.
  void addAttributeLocated(const StrStoreEx &name, const StrStoreEx &value);
  // Removes the real attribute named exactly name (and a namespace declaration it made); whether there was one.
  bool removeAttribute(const char16_t *name);
  // Finds the real attribute named exactly name and gives it value as its final value (its old value dropped);
  // when absent and option 1 is set, adds it with addAttributeString.
  void setAttribute(const char16_t *name, const char16_t *value, uint32_t options);

  // --- errors and the direct text -------------------------------------------------------------------------------

  // The node's errors, or null when none was added.
  ErrorInfo *errors() const;
  // Forgets the node's errors.
  void clearErrors();
  // The node's direct text, or null. No operation of the tree sets one; copyFrom refuses a node that holds one.
  const char16_t *directText() const;
  void setDirectText(std::unique_ptr<char16_t[]> text);

  // Adds an error to the node's holder (made on demand; a second error is chained to the first with "; ").
  void addError(int32_t code, const char16_t *text);
  void addError(int32_t code, const StrStore &text);
  // Adds the errors of another holder; nothing for a null one or one without error.
  void addErrors(const ErrorInfo *other);

  // --- whole nodes -----------------------------------------------------------------------------------------------

  // Makes this node a deep copy of source: first clear(4) (so the parent link is lost), then flags, second flag word,
  // errors, kind data (attribute records field by field; not the namespace list or the end-tag location; a single
  // text's raw text only, with an empty cache) and copies of all children. A source node (or descendant) that holds
  // a direct text raises Exception "2012061302"; the part copied so far stays. Copying onto itself does nothing.
  void copyFrom(const KZNodeClass &source);
  // Options 0 and 2: frees the kind data (kind 0), zeroes both flag words, deletes the children, the errors and the
  // direct text. Option 4: the same, and then index -1, no parent and no pointers, as a new node.
  void clear(uint32_t options);
  // Same node; or same kind and: kinds 0 and 4 always; single text: equal raw texts (or both absent); text lines:
  // equal stores; element: equal names, the same number of real attributes and each of this node's real attributes
  // has an equal one (exact name, equal values or both absent) in other, in any order. Children are not compared.
  bool equals(const KZNodeClass &other) const;
  // The first other child of the parent that equals this node; null without parent.
  KZNodeClass *findEqualSibling() const;
  // The first real attribute equal to record (exact name, equal values or both absent), or null.
  NodeAttribute *findEqualAttribute(NodeAttribute &record) const;
  // Gives back spare memory in the whole subtree: arrays, strings, error texts, text-line stores, located texts.
  void shrinkToFit();
  // From this node up through its ancestors, the first element whose name equals name ignoring case: option 1 sets
  // closedByImpliedEnd on it, otherwise option 2 clears both closing flags and sets closedByEndTag; it takes
  // a copy of endTag (none when null) as its end-tag location. Returns it; null when none matches.
  KZNodeClass *closeAncestor(const StrStore &name, const Location *endTag, uint32_t options);
  // Closes this element (one with a name entry) as closeAncestor closes the element it finds.
  void closeElement(const Location *endTag, uint32_t options);
  // Appends the XML text of node (written from depth 2, lines joined by LF) to target; "(nullptr)" for null.
  static void appendNodeToStrStore(StrStore &target, const KZNodeClass *node);

  // --- attribute lookups (kz_node_lookup.cpp) ---------------------------------------------------------------------
  //
  // Option 1 ("skip") starts at entry 1 and so leaves the element-name entry out. Nodes that are not elements have
  // no attributes. "Exact" means same length and units; "no case" equal ignoring case (null never matches).

  // Entry named name exactly.
  NodeAttribute *findAttribute(const StrStore &name, uint32_t options) const;
  // Entry named name ignoring case; option 8 returns it only when its value holds a unit that is not white space.
  NodeAttribute *findAttributeNoCase(const StrStore &name, uint32_t options) const;
  NodeAttribute *findAttributeNoCase(const char16_t *name, uint32_t options) const;
  NodeAttribute *findAttributeNoCase(std::u16string_view name, uint32_t options) const;
  // Entry named exactly the text (null: none).
  NodeAttribute *findAttributeByName(const char16_t *name, uint32_t options) const;
  // Entry named exactly the first length units of text (negative: to the terminator); null or empty text: none.
  NodeAttribute *findAttributeByTextExact(const char16_t *text, int64_t length, uint32_t options) const;
  // The same ignoring case.
  NodeAttribute *findAttributeByText(const char16_t *text, int64_t length, uint32_t options) const;
  // Entry named the text exactly, or ignoring case with option 2; null or empty text: none.
  NodeAttribute *findAttributeText(const char16_t *text, uint32_t options) const;
  // True with the entry index of the real attribute named name ignoring case.
  bool getAttributeIndex(const StrStore &name, int64_t &index) const;
  // The same for the first length units of text (0 or negative: to the terminator).
  bool getAttributeIndexByText(const char16_t *text, int64_t length, int64_t &index) const;
  // The entry flags of entry index; 0 when out of range.
  int32_t attributeFlags(int64_t index) const;
  // The value of the attribute named exactly name (option 2: ignoring case, with option 8 as findAttributeNoCase);
  // null when absent or without value; with option 4 null unless the value is decimal digits only (or empty).
  const char16_t *getAttributeValue(const char16_t *name, uint32_t options) const;
  // The same as a string.
  const StrStore *getAttributeValueStr(const char16_t *name, uint32_t options) const;
  // The value of the real attribute named exactly the first length units of name (negative: to the terminator).
  const StrStore *getAttributeStrStore(const char16_t *name, int64_t length) const;
  // The same ignoring case.
  const StrStore *getAttributeStrStoreNoCase(const char16_t *name, int64_t length) const;
  // getAttributeValue read as a decimal integer (leading white space and a sign allowed, up to the first other
  // unit; 0 when no digit follows); -1 when there is no value.
  int64_t getAttributeInt(const char16_t *name, uint32_t options) const;
  // out becomes (what 1) the element's name, (2) the name of entry index or (3) its value escaped as an attribute
  // value; option 1 puts it between double quotes. Returns 0, or 1 when there is no such entry.
  int32_t getNodeText(StrStore &out, int what, int64_t index, uint32_t options) const;
  // True, with the position among the real attributes (0 first), of the first real attribute whose value contains
  // text ignoring case.
  bool findAttributeValueContaining(int64_t &index, const StrStore &text) const;

  // --- namespaces --------------------------------------------------------------------------------------------------

  // Whether this element declares prefix (exactly).
  bool hasNamespacePrefix(const StrStore &prefix) const;
  // Whether node or one of its ancestors declares prefix.
  static bool isNamespacePrefixDeclared(const KZNodeClass *node, const StrStore &prefix);

  // --- children and siblings (a null child slot ends a step with null) ---------------------------------------------

  // The first child from index start on that is an element (option 1) or a text node with text content (option 2);
  // without either option the child at start.
  KZNodeClass *getNextChild(int64_t start, uint32_t options) const;
  // The next sibling; option 1 the next element, option 2 the next text node with text content.
  KZNodeClass *getNextSibling(uint32_t options) const;
  // The previous sibling; option 1 the previous element.
  KZNodeClass *getPreviousSibling(uint32_t options) const;
  // The last child that is an element.
  KZNodeClass *getLastChildElement() const;
  // The first child element named name exactly (exact set) or ignoring case.
  KZNodeClass *findChildElement(const char16_t *name, bool exact) const;
  // True with the child index of the first child element named name ignoring case.
  bool indexOfChildElement(int64_t &index, const StrStore &name) const;
  // The number of child elements named name ignoring case.
  int64_t countChildElements(const StrStore &name) const;
  // n when the n-th child element (from 1) is named name ignoring case, else 0.
  int64_t nthChildElementIs(const StrStore &name, int64_t n) const;
  // n when the n-th child that is an element (option 1: an element or a node with text content) is node, else 0.
  int64_t nthChildIs(const KZNodeClass *node, int64_t n, uint32_t options) const;
  // Whether the first child is an element named name ignoring case; option 1 follows the chain of first children
  // down to a node without children or whose first child is not an element.
  bool firstChildChainHasName(const char16_t *name, uint32_t options) const;
  // The same along last children.
  bool lastChildChainHasName(const char16_t *name, uint32_t options) const;
  // From runningIndex on, the first child (an element named elementName exactly, or with option 0x10 ignoring case;
  // any element when elementName is null) whose attribute attributeName (exact; option 2 ignoring case) has a value
  // that matches value: option 1 value begins with the attribute's value ignoring case; option 8 exactly; else
  // ignoring case. Option 4 also searches the children of a child that does not match before going on. runningIndex
  // is left on the match (continue with runningIndex + 1); null when none, or when attributeName or value is
  // missing, attributeName is empty or runningIndex is at or past the child count.
  KZNodeClass *findChildByAttribute(const char16_t *elementName, const char16_t *attributeName, const char16_t *value,
                                    int64_t &runningIndex, uint32_t options) const;

  // --- ancestors ---------------------------------------------------------------------------------------------------

  // The node itself or its nearest ancestor that is an element named name ignoring case; option 1 leaves the node
  // itself out.
  KZNodeClass *findAncestorOrSelf(const StrStore &name, uint32_t options) const;
  // The same with the name in list (ended by an empty text); a null list matches the first element.
  KZNodeClass *findAncestorOrSelfInList(const char16_t *const *list, uint32_t options) const;
  // The same with a text ignoring case; a null text matches the first element.
  KZNodeClass *findAncestorOrSelfByText(const char16_t *name, uint32_t options) const;
  // Whether an ancestor element (not the node) is named name ignoring case; false for a null or empty name.
  bool hasAncestor(const char16_t *name) const;
  // Whether an ancestor element's name is in list.
  bool hasAncestorIn(const char16_t *const *list) const;
  // False unless the node is an element; then whether an ancestor element (option 1: the node or an ancestor) has a
  // name that begins with prefix ignoring case; false for a null or empty prefix.
  bool ancestorNameStartsWith(const char16_t *prefix, uint32_t options) const;
  // Walks the ancestors from the parent up; an ancestor counts when it is an element whose name is in names (any
  // element for null). The first counting ancestor that matches gives true: without attributeName at once;
  // otherwise its attribute of that name (ignoring case) must have a value, and with values that trimmed value must
  // be in values (a list ended by null, ignoring case), or with option 1 and white space in it, one of its tokens.
  bool hasAncestorWithAttribute(const char16_t *const *names, const char16_t *attributeName,
                                const char16_t *const *values, uint32_t options) const;
  // The number of ancestors; option 1 leaves implied elements out, option 2 the topmost ancestor.
  int64_t getDepth(uint32_t options) const;

  // --- descendants and document order ------------------------------------------------------------------------------

  // The first descendant element named name exactly, in document order.
  KZNodeClass *findDescendantElement(const StrStore &name) const;
  // The same ignoring case.
  KZNodeClass *findDescendantElementNoCase(const char16_t *name) const;
  // Whether a descendant element's name is in list.
  bool hasDescendantElementIn(const char16_t *const *list) const;
  // Whether a descendant has text content (hasTextContent option 1) or is an element named in list (any element for
  // a null list), searching the children of every child in turn.
  bool hasTextOrListedElement(const char16_t *const *list) const;
  // Whether node is a descendant of this node.
  bool containsNode(const KZNodeClass *node) const;
  // Whether node is this node's last child or, along last children, its last descendant.
  bool isLastDescendant(const KZNodeClass *node) const;
  // Mode 1: whether the subtree holds an element named th outside every element named td (td subtrees are not
  // searched). Any other mode: false.
  bool hasHeaderCell(int mode) const;
  // Searches in document order from start, within boundary's subtree (name matching as nameMatches; option 2 tests
  // start itself first; excluded names skip a child element with its subtree, given as a StringArrayStore with
  // option 4, else as a list). When start is the boundary only its subtree is searched.
  static KZNodeClass *findNextElement(const KZNodeClass *start, const KZNodeClass *boundary, const void *name,
                                      const void *excluded, uint32_t options);
  // The mirror image of findNextElement: start's subtree from the end, then its previous siblings and those of its
  // ancestors below boundary, each subtree from its end (a node before its children). Ancestors are not tested.
  static KZNodeClass *findPreviousElement(const KZNodeClass *start, const void *name, const KZNodeClass *boundary,
                                          uint32_t options);
  // The nearest element named name (ignoring case) that is start, an ancestor or lies before start. Option 1 skips
  // start's children, 2 its previous siblings, 4 the climb to the parent; 8 refuses implied elements.
  static KZNodeClass *findPrecedingElement(const KZNodeClass *start, const StrStore &name, uint32_t options);
  static KZNodeClass *findPrecedingElement(const KZNodeClass *start, std::u16string_view name, uint32_t options);

  // --- text tests --------------------------------------------------------------------------------------------------

  // Whether the node holds text content. Element: with option 1 true when significant; otherwise whether a child
  // has text content. Text lines and single text: with option 1 true when significant; false for a comment (and a
  // missing text); else whether a unit is not white space (option 2: the system class; else anything but space,
  // TAB, LF and CR).
  bool hasTextContent(uint32_t options) const;
  // Single text: not empty and white space only; text lines: every line blank; other kinds: false.
  bool isWhitespaceText() const;
  // Text lines: the first line is empty; single text: a space first whose next unit lies on a later source line.
  bool beginsWithLineBreak() const;
  // Element: whether a child begins with a line break; text lines: its own test; otherwise false.
  bool anyChildBeginsWithLineBreak() const;
  // Test 1: every child is a single text; 2: some child has text content (options & 3); 3: some child begins with
  // a line break; other tests: false.
  bool testChildren(int test, uint32_t options) const;
  // Applies test (as testChildren) to one child: decided tells whether the child settles the answer, result what
  // the answer then is.
  static void testChildStep(const KZNodeClass *child, int test, uint32_t options, bool &result, bool &decided);
  // Whether a node strictly between the siblings first and second (first before second) has text content.
  static bool textBetweenSiblings(const KZNodeClass *first, const KZNodeClass *second);
  // Option 2: text has at least two units and begins and ends with '%'; else option 1: it begins with "!--#".
  static bool isServerDirectiveText(const StrStore &text, uint32_t options);
  // Element only: name null matches; option 1 name is a list, option 8 a StrStore (ignoring case), else a text
  // (ignoring case).
  bool nameMatches(const void *name, uint32_t options) const;

  // --- texts and locations -----------------------------------------------------------------------------------------

  // out becomes the node's text: single text the raw text; text lines the lines joined with CR LF (also after the
  // last unless it is open); other kinds nothing.
  void getPlainText(StrStore &out) const;
  // out becomes the node's text with its locations (single text or text lines).
  void getLocatedText(StrStoreEx &out) const;
  // A single text's text by the value rule; empty for other kinds.
  std::u16string_view getDecodedText() const {
    return kind == kindText && elementForm_ == textUnitInWord ? std::u16string_view(inlineUnits_, 1) : decodedTextOf();
  }
  // Collects the text of node's subtree into out (options below) and returns 0, or 1 when node has no children, or
  // the probe result of option 8. flagWord (when given) is set to 0 first. Options: 1 collect text-like children;
  // 2 comments give their inner text and flagWord reports where the first comment stood (1: nothing but space,
  // TAB, LF and CR before it, 2: other text before it); 4 leave comments out; 8 probe for a leading comment;
  // 0x10 append without clearing out; 0x20 a significant child gives "{text}"; 0x40 a comment with its own markup
  // gets its angle brackets back. A null child raises Exception "KZNodeClass::getTextContent(): node is nullptr".
  static int32_t getTextContent(const KZNodeClass *node, StrStoreEx *out, uint32_t options, uint32_t *flagWord);
  // out becomes where the node stands in the source: an element's name-entry location (when its line is 0 or
  // more); for a single text or text lines the location of the first unit that is not white space (of the start
  // when there is none); unknown for other nodes and for texts without locations.
  void getLocation(Location &out) const;
  // out becomes the location where the node's text begins: a text node's own text, an element's text content
  // (getTextContent option 1); when that gives no line, an element's name-entry location.
  void getTextLocation(Location &out) const;
  // out becomes the node's path: "//name[@id='value']" for an element with an id (unless option 1), else the path
  // of its nearest ancestor that is not implied followed by "/name[n]"; "/" for a top node, empty for a node that is
  // not an element.
  void getXPath(StrStore &out, uint32_t options) const;

  // --- the XML text form (xml_reader.cpp, xml_writer.cpp) -------------------------------------------------------

  // Reads one node from the store's cursor into this node (see base/xml_reader.h for options and results).
  int32_t loadNodeTree(FileStore &store, uint32_t options);
  // Reads nodes up to the end of the text as children of this node.
  int32_t loadNodeTreeAsChildren(FileStore &store, uint32_t options);
  // Loads the file (encoding detected) and reads it with the options and option 1 added; -100 when loading fails.
  int32_t loadNodeTreeFromFile(const char16_t *path, uint32_t options);
  // Writes the tree as XML to path (see base/xml_writer.h), replacing the file whole; 0, or -100 when the file
  // cannot be written (an existing file is then left as it was).
  int32_t saveToFile(const char16_t *path, int32_t codePage, int32_t bom, int32_t depth, uint32_t options) const;
  // Writes the tree as XML lines into store, from the given depth, with the options of base/xml_writer.h.
  void writeToFileStore(FileStore &store, int32_t depth, uint32_t options) const;
  // Writes the tree into the context's output.
  void writeNodeTree(NodeWriteContext &context) const;

private:
  // What few nodes hold.
  struct Rare {
    std::unique_ptr<ErrorInfo> errors;      // made on the first error
    std::unique_ptr<char16_t[]> directText; // see directText
  };
  // The part of rare fields: made on first use; null when none was made; dropRare frees it.
  Rare &rare();
  Rare *findRare() const;
  void dropRare() noexcept;

  friend class NodeLink;
  // The link of a node outside the cells: its entry in the table of parents, made on first use.
  uint32_t outsideLink() const;
  // Deletes every child and grandchild without recursion per level and leaves the child list empty.
  void deleteChildren() noexcept;
  // Deletes a node of the tree being taken apart, which has no children left: the common node (no part of rare
  // fields, no entry in the table of parents) gives back its kind data directly, without its destructor, and its
  // cell to cells.
  static void deleteChildless(KZNodeClass *node, blockpool::CellBatch &cells) noexcept;
  // Frees the kind data and sets kind 0.
  void freeKindData() noexcept;
  // Copies this single node's own data (not its children) from source.
  void copyOwnData(const KZNodeClass &source);
  // Shrinks this single node's own data (not its children).
  void shrinkOwnData();
  NodeElementData &makeElement();
  // Bits of elementForm_.
  static constexpr uint8_t compactElement = 1;  // a NodeNameElement in the pair's second cell; kindData its name
  static constexpr uint8_t compactRarePart = 2; // the NodeNameElement has a part of rare fields (its name string)
  static constexpr uint8_t keptNameElement = 4; // the NodeNameElement reads its name where the tree's user keeps it
  // The compact form's data; null for any other.
  NodeNameElement *compactData() const {
    if (kind != kindElement || !(elementForm_ & compactElement)) return nullptr;
    char *second = reinterpret_cast<char *>(const_cast<KZNodeClass *>(this)) + sizeof(KZNodeClass);
    return std::launder(reinterpret_cast<NodeNameElement *>(second));
  }
  // A compact element's name.
  std::u16string_view compactName(const NodeNameElement &compact) const {
    return {static_cast<const char16_t *>(kindData), compact.nameLength()};
  }
  // A new node in a cell pair, which can hold an element in the compact form.
  static KZNodeClass *makeInPair();
  // Makes the node (a cell pair) an element in the compact form holding a name-only entry (flags nameOnly) located at
  // at; with keptName (name's units, kept by the caller) the element reads its name there.
  void makeCompactElement(std::u16string_view name, const Location &at, const char16_t *keptName = nullptr);
  // Makes the node an element holding a name-only entry (an own copy of name) located at at: in the compact form when
  // the node is a cell pair, else in the full form.
  void makeNameElement(std::u16string_view name, const Location &at);
  // Frees the compact form's record and its name's block (and its part of rare fields).
  void releaseCompact() noexcept;
  // Where a compact element's name stands.
  Location compactNameLocation(const NodeNameElement &compact) const;
  // The name of entry index (below attributeCount; empty for a hole), read in either form without a record.
  std::u16string_view entryNameAt(uint64_t index) const;
  // Keeps where a compact element's end tag stands (null: forgets it), in its bits or its part of rare fields.
  void storeCompactEndTag(NodeNameElement &compact, const Location *at);
  // Moves a compact element into a NodeElementData, with room for entries more entries and units more text units,
  // and returns it.
  NodeElementData *expandElement(uint64_t entries = 0, uint64_t units = 0) const;
  // Frees the kind data and makes the node a single text holding data (owned from then on).
  void setTextData(NodeTextData *data);
  // The forms of a single text (elementForm_ of a text node). Two shapes of text that a document's structure tree
  // makes by the hundred thousand are kept in the kind data's word itself instead of a NodeTextData; each gives the
  // answers of the short form it stands for (a final raw text, its places as given):
  // - textUnitInWord: one unit located on one line (start location {1, line, column}, no runs), as every
  //   one-character text and every line break between tags that the next line does not continue. The word holds
  //   the unit, its terminator and the place packed in 32 bits (the column in the low unitColumnBits bits).
  // - textBlankLine: a line break read as a space (start location {1, line, column}) followed by n spaces from the
  //   start of the next line (one run at unit 1: {n, line + 1, 1}), as the indentation between tags. The units are
  //   read from a static text of spaces; the word holds n (8 bits), the column (25 bits) and the line (30 bits).
  enum textForm_t : uint8_t { textInBlock = 0, textUnitInWord = 1, textBlankLine = 2 };
  static constexpr uint32_t unitColumnBits = 10;
  static constexpr int64_t unitLineLimit = int64_t{1} << (32 - unitColumnBits);
  static constexpr int64_t unitColumnLimit = int64_t{1} << unitColumnBits;
  static constexpr uint32_t blankCountBits = 8;
  static constexpr uint32_t blankColumnBits = 25;
  static constexpr int64_t blankLineLimit = (int64_t{1} << (64 - blankCountBits - blankColumnBits)) - 1;
  static constexpr int64_t blankColumnLimit = int64_t{1} << blankColumnBits;
  static constexpr uint64_t blankCountLimit = uint64_t{1} << blankCountBits;
  // Makes the node a single text kept in its word when text has one of those shapes (final: the text needs no
  // decoding); false, changing nothing, when it has not.
  bool setTextInWord(const StrStoreEx &text, bool final);
  // The word as one number and its parts.
  uint64_t textWord() const;
  void setTextWord(uint64_t word);
  // Where the text kept in the word begins (unit 0), and its unit count.
  Location wordTextStart() const;
  uint64_t wordTextLength() const;
  // Moves a text kept in the word into a NodeTextData and returns it.
  NodeTextData *expandText() const;
  // rawTextView and getDecodedText for the forms other than a unit kept in the word.
  std::u16string_view rawTextViewOf() const;
  std::u16string_view decodedTextOf() const;
  // False when unit 1 of a single text lies where counting on from unit 0 puts it (NodeTextData::mayHaveRunAtUnitOne).
  bool textMayHaveRunAtUnitOne() const;
};
static_assert(sizeof(KZNodeClass) == blockpool::cellSize, "the structure tree makes one per element and text");

inline KZNodeClass *NodeChildren::chained(uint32_t link) { return static_cast<KZNodeClass *>(blockpool::cellAt(link)); }

inline uint64_t NodeChildren::size() const {
  if (isList()) return list()->count;
  uint64_t count = 0;
  for (uint32_t link = word_.value(); link; link = static_cast<uint32_t>(chained(link)->indexInParent)) ++count;
  return count;
}

inline KZNodeClass *NodeChildren::operator[](uint64_t index) const {
  if (isList()) return list()->slots()[index];
  KZNodeClass *child = chained(word_.value());
  for (; index; --index) child = chained(static_cast<uint32_t>(child->indexInParent));
  return child;
}

inline NodeChildren::Cursor NodeChildren::cursorAfter(uint64_t index, const KZNodeClass *child) const {
  const auto after = static_cast<uint32_t>(index + 1);
  return {after, isList() ? list()->count : static_cast<uint32_t>(child->indexInParent)};
}

inline KZNodeClass *NodeChildren::take(Cursor &at) const {
  ++at.index;
  if (isList()) return list()->slots()[at.index - 1];
  KZNodeClass *child = chained(at.word);
  at.word = static_cast<uint32_t>(child->indexInParent);
  return child;
}

inline uint32_t NodeLink::encode(const KZNodeClass *node) {
  if (!node) return 0;
  return node->inCell_ ? blockpool::cellLink(node) : node->outsideLink();
}
