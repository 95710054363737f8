#pragma once
// The links a run records: the nine program arrays that the link checker, user programs and the editor read
// (LinkArrays), the argument record of ValEngine::addLink (LinkArgs) and the index that finds a recorded link by its
// text (LinkIndex).
//
// The arrays are program variables of the run's interpreter, indexed alike: index n of every array describes the
// link at index n of "links". LinkArrays keeps, per array, the slot its name resolved to, so that reaching an array
// again costs one comparison and a program that removes or retypes a variable never leaves a dangling pointer.
//
// A new link is first kept in a compact record of LinkArrays (its texts in shared blocks, its numbers in a small
// record), and the nine variables are marked pending in the variable store. Whatever reaches one of them (a lookup by
// name, a program token's memo, a handle, a copy or merge of the store, array() here) has the pending links written
// in first, in the order they came, exactly as they would have been written at once; a run whose programs never read
// the arrays never makes their elements.
//
// LinkIndex maps the hash of a link text to the indexes recorded under it: an open-addressing table (probed linearly)
// with one slot per distinct hash, whose slot holds the chain of the indexes recorded under that hash in increasing
// order. The chain is a ring: the slot names its last link, whose successor is the first, so that a slot is two words
// and still reaches both ends. Recording a link costs O(1) however often its text was recorded before, and a lookup
// walks only the chain of one hash, stopping at the first index that still holds the text.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/block_array.h"
#include "base/hash_utils.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/str_store_small.h"
#include "base/unit_blocks.h"
#include "platform/text.h"
#include "engine/rules/symbol_values.h"

class ValEngine;
class VarStore;

class LinkArrays final : public PendingValues {
public:
  // The arrays in the order they are bound.
  enum Array : int {
    links,
    statusInt,         // "links_statusint_loc"
    statusString,      // "links_statusstring_loc"
    flags,             // "links_flags"
    types,             // "linkstypes"
    line,              // "links_line"
    column,            // "links_char"
    expectedMediaType, // "links_expmediatype"
    comments,          // "linkscomments"
    count
  };
  static constexpr const char16_t *names[count] = {
      u"links",      u"links_statusint_loc", u"links_statusstring_loc", u"links_flags",   u"linkstypes",
      u"links_line", u"links_char",          u"links_expmediatype",     u"linkscomments"};

  LinkArrays() = default;
  LinkArrays(const LinkArrays &) = delete;
  LinkArrays &operator=(const LinkArrays &) = delete;
  // Pending links are written in first.
  ~LinkArrays();

  // Looks up the nine arrays in variables, creating each as an empty array when missing (a variable of that name
  // that is not an array becomes an empty array). Links pending for another store are written there first.
  void bind(SymbolValueStore &variables);
  bool bound() const { return variables_ != nullptr; }
  bool boundTo(const SymbolValueStore &variables) const { return variables_ == &variables; }
  // The array variable (bound first), pending links written in first; never null once bound.
  VarStore &array(Array which);
  // Records a new link at the end of the arrays (bound first): its text in "links", its type in "linkstypes", flags
  // in "links_flags", with a place its line and column in "links_line" and "links_char", with a media type that text
  // in "links_expmediatype". Returns its index in "links". The link waits in the compact record unless links are
  // written at once (setDirect) or its texts are too long for the record.
  int64_t record(std::u16string_view text, std::u16string_view type, int32_t flags, const Location *place,
                 const std::u16string_view *mediaType);
  // The comment of the link at index in "linkscomments" (kept with the link while it waits).
  void recordComment(int64_t index, std::u16string_view comment);
  // While on, links are written into the arrays at once (a walk over a program value that may be one of them sees
  // each link as it is recorded).
  void setDirect(bool on) { direct_ = on; }
  bool direct() const { return direct_; }
  // Forgets the binding (a new run binds again); pending links are written in first.
  void reset();
  // Forgets the binding and the pending links without writing them: the store goes with its owner and is read no
  // more.
  void forget();
  // Makes the nine arrays undefined values (they are made empty arrays again when next used); nothing when unbound.
  void clear();

  // PendingValues: writes the pending links into the arrays / forgets them.
  void settle() override;
  void drop() override;

private:
  // One pending link. Its texts lie in the blocks of texts_; extra names its place and media type in extras_ (none:
  // neither).
  struct PendingLink {
    const char16_t *text;
    const char16_t *type;
    uint32_t textLength;
    uint32_t typeLength;
    int32_t flags;
    uint32_t extra;
  };
  struct PendingExtra {
    int64_t line;
    int64_t column;
    const char16_t *mediaType;
    const char16_t *comment;
    uint32_t mediaTypeLength;
    uint32_t commentLength;
    bool hasPlace;
    bool hasMediaType;
    bool hasComment;
  };
  static constexpr uint32_t none = UINT32_MAX;
  // The arrays a new link is written to (the others change only through array()).
  static constexpr int writtenCount = 7;
  static constexpr Array written[writtenCount] = {links, types, flags, line, column, expectedMediaType, comments};
  // The units of the blocks of texts_; a longer text waits in no block (it is written at once).
  static constexpr size_t textBlockUnits = size_t{1} << 15;

  // The entry of an array variable as array() makes it.
  ValueClass &entry(Array which);
  // Marks the entries of the written arrays pending and names this owner to the store; false (nothing marked) when
  // one of them is missing or not an array.
  bool arm();
  // Writes one link into the arrays at index size of "links", as a link is recorded.
  void write(std::u16string_view text, std::u16string_view type, int32_t flags, const Location *place,
             const std::u16string_view *mediaType, const std::u16string_view *comment = nullptr);
  // A copy of text in the blocks of texts_.
  const char16_t *keep(std::u16string_view text);
  // Empties the record, keeping one block of texts.
  void emptyRecord();

  SymbolValueStore *variables_ = nullptr;
  std::atomic<uint64_t> memos_[count] = {};
  ValueClass *entries_[writtenCount] = {}; // the marked entries (of the written arrays) while links are pending
  bool armed_ = false;               // links are pending: the entries are marked and the store names this owner
  bool direct_ = false;
  int64_t firstIndex_ = 0;           // the index in "links" of the first pending link
  BlockArray<PendingLink, 10> pending_;
  BlockArray<PendingExtra, 6> extras_;
  UnitBlocks texts_{textBlockUnits, textBlockUnits}; // blocks of textBlockUnits units
  std::u16string_view recentTypes_[4];             // type texts kept lately (views into texts_), reused when equal
  uint32_t nextRecentType_ = 0;
};

// One link handed to ValEngine::addLink (built on the caller's stack).
struct LinkArgs {
  // Link flags.
  enum : int32_t {
    alreadyRecorded = 0x1,  // store the status of a recorded link, do not add it
    statusFragment = 0x2,   // with alreadyRecorded: the text is a fragment name ("#" is put in front when missing)
    mapReference = 0x100,   // the link is a map reference
    checkDataDocument = 0x40000,
    storedFlags = 0x3fbe1,  // the bits kept in "links_flags"
  };
  // Bits of parts.
  enum : uint8_t { keepFragment = 1, hasMediaType = 2, hasLocation = 4 };

  std::unique_ptr<StrStoreEx> locatedText;   // the link text with its source locations (data: documents); owned
  const StrStore *text = nullptr;            // the link text as recorded (required); not owned
  const char16_t *statusText = nullptr;      // with alreadyRecorded: the status text to store; may be null
  const StrStore *decodedText = nullptr;     // data: links: the decoded document text; not owned, may be null
  StrStoreSmall typeText;                    // where the link came from
  int32_t flags = 0;
  std::unique_ptr<Location> location;        // line and column of the link (part hasLocation)
  std::unique_ptr<VarStore> expectedMediaType; // only a string value is stored (part hasMediaType)
  const StrStore *attributeName = nullptr;   // the attribute the link was asked for by name; may be null
  const VarStore *value = nullptr;           // addLinkValues: the string or array of strings to record; not owned
  int64_t partIndex = 0;                     // the current tag's part the link comes from (0: none)
  uint8_t parts = 0;

  LinkArgs();
  ~LinkArgs();
  LinkArgs(const LinkArgs &) = delete;
  LinkArgs &operator=(const LinkArgs &) = delete;

  // Gives the link the place line, column (from 1; length unknown), creating its location when missing.
  void setPlace(int64_t line, int64_t column);
  // Makes the expected media type a string value of text and sets part hasMediaType.
  void setExpectedMediaType(std::u16string_view text);
  // With part hasLocation and a valid own location, that location; else, with a tag part index n above 0 (partIndex,
  // else the engine's tagPosition), the value location of part n of the current tag (TagDis::getValueLocation);
  // else unknown.
  Location getLocation(const ValEngine &engine) const;
};

// A reference to elements of the document by ID or map name, kept while attributes are checked and resolved when
// the document has been read (the ID references of href, hx-target and ID-list attributes; usemap values).
struct IdReference {
  StrStore attributeName;
  StrStoreEx value;             // the value as written, with its source locations
  StrStore decoded;             // the value with character references decoded (made on first use)
  Location location;            // the place of the value
  int8_t plain = -1;            // -1 not yet known; 1 the value holds no "&" (decoded stays empty); 0 decoded is made
};

// The link texts recorded while one start tag is checked, so that the link-check program's attributes, run for the
// tag after its own checks, add only the links those checks left out: validations and links-only runs record the
// links of one list of link-bearing attributes. Texts are kept as 64-bit hashes; the list is emptied, never freed,
// from tag to tag.
class TagLinkTexts {
public:
  // A start tag's checks begin: texts are noted from now on.
  void begin() {
    hashes_.clear();
    open_ = true;
  }
  // The tag is done: nothing more is noted.
  void end() { open_ = false; }
  // Texts compare with HTML white space at their ends left out.
  void note(std::u16string_view text) {
    if (open_) hashes_.push_back(hashUnitWords(trimmed(text)));
  }
  bool holds(std::u16string_view text) const {
    const uint64_t hash = hashUnitWords(trimmed(text));
    for (uint64_t noted : hashes_)
      if (noted == hash) return true;
    return false;
  }

private:
  static std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && u16::isHtmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && u16::isHtmlSpace(text.back())) text.remove_suffix(1);
    return text;
  }

  std::vector<uint64_t> hashes_;
  bool open_ = false;
};

class LinkIndex {
public:
  // Records that the link at index has text.
  void add(std::u16string_view text, int64_t index);
  // The first index recorded under text whose element of links still holds text, or -1. With flags (the array of
  // "links_flags"), indexes whose flag element has bit 0x1 (a local status) are passed over.
  int64_t find(std::u16string_view text, const VarStore &links, const VarStore *flags = nullptr) const;
  void clear();
  // The number of links recorded.
  uint64_t size() const { return links_.size(); }

private:
  // Positions and indexes are kept in 32 bits (a link array of four thousand million elements does not fit in
  // memory), which halves the table and the chains of a link-dense document.
  static constexpr uint32_t none = UINT32_MAX;
  // One slot of the open-addressing table: a 32-bit hash of link texts and the last element of its chain in links_
  // (none: an empty slot); the last element's successor is the first. Texts whose hashes agree in these bits share
  // one chain; a lookup compares the texts anyway.
  struct Slot {
    uint32_t hash = 0;
    uint32_t last = none;
  };
  // One recorded link: its index and the next element of its chain (the last element's next is the first).
  struct Link {
    uint32_t index;
    uint32_t next;
  };
  // The slot of hash: the one that holds it, else the empty slot where it belongs. The table is not empty.
  uint64_t slotOf(uint32_t hash) const;
  void grow();

  std::vector<Slot> slots_; // a power of two in size, at most three quarters full; linear probing
  BlockArray<Link> links_;  // the chains, in the order of recording (in blocks: growing never copies them)
  uint64_t hashes_ = 0;     // the slots in use
};
