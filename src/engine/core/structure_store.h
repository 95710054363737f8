#pragma once
// StructureStore: the element tree of the document being validated. The markup checker hands it every start tag,
// end tag, text run, comment and character reference (StructureStore::add); the store builds a tree of KZNodeClass
// nodes whose root is the store itself, keeps the current element, counts items by kind and counts start and end tags
// per element name. The rest of the engine asks it where the current element stands (inside svg or math), for the
// text of an element, for the last unclosed element inside an element being closed and which custom element names
// were used; at the end the tree is printed as the structure listing. One store belongs to each result handle.
//
// Depth: the tree nests as deep as the document does. Every walk over it (freeing, printing, the searches, the
// ancestor tests) runs with an explicit stack or along the parent links, never by recursion per level, so a document
// of any depth costs memory in proportion to its size and no stack. The ancestor tests that run for every start tag
// (isInSvg, isInMath) read a word each element inherits from its parent when it is made: they cost the same at any
// depth.
//
// Cost: per start tag one node, one StructureNode record and one lookup of the name's count entry through a hash
// index (no heap text unless the name is new); per end tag a climb from the current node to the element it closes.
//
// The store's data of one element (the end-tag rules, the ARIA role slot, the inherited ancestor word, the depth)
// is a StructureNode record of 16 bytes kept beside the tree; the element holds the index of its record (its
// reserved index, which the tree code leaves alone; -1, which finds no record, for one too large for it), so that a
// node finds its record at once. What few elements hold (a spelling slot, a count of marked elements below them)
// lies in side tables by that index. The elements are made in the tree's compact form of a name-only element; one
// spelt as its name's count entry reads its name there instead of keeping a copy (the entries outlive the tree).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/block_array.h"
#include "base/hash_utils.h"
#include "base/int_store.h"
#include "base/kz_node.h"
#include "base/location.h"
#include "base/no_case_words.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/str_store_small.h"

class ErrorInfo;
class FileStore;
class NodeLineMap;
class ValEngine;

// The name of a count entry: its units (ended by a null unit) in the store's pool of names, which keeps them as
// long as the store lives.
struct PooledName {
  const char16_t *units = u"";
  size_t length = 0;
  std::u16string_view view() const { return std::u16string_view(units, length); }
  const char16_t *c_str() const { return units; }
};

// A pooled name's length as the pool keeps it before a long name's units, in 32 bits (a name of 2^32 units or more
// is held by its first 2^32 - 1).
inline uint32_t keptNameLength(const PooledName &name) {
  return static_cast<uint32_t>(std::min<size_t>(name.length, UINT32_MAX));
}

// Adds one to a count that stops at its largest value.
inline void countOne(uint32_t &count) {
  if (count != UINT32_MAX) ++count;
}

// The start and end tags counted for one element name. A document has one per distinct name, so it is kept small
// (24 bytes and the name's units in the pool): its name is its place in the store's pool of names (32 bits, see
// StructureStore::countName), which keeps the name's length before its units (see pooledNameLength), its elements
// are named by their 32-bit links, the counts of tags not implied kept in 32 bits, each stopping at 2^32 - 1 (a
// document of that many tags of one name is more than 12 GiB of text), the implied start tags in 16 bits and those
// beyond in the store's side table (StructureStore::tagUseCountAt), its number is its place among the store's
// entries, which the store knows (StructureStore::tagCountNumberAt), and the last element of the name not implied,
// when an implied one was made after it, in the store's side table (StructureStore::lastElementNamed).
struct TagNameCount {
  // The unit before a pooled name that says the two units before it hold the name's length (a name of that many
  // units or more); a shorter name's length is that unit itself.
  static constexpr uint16_t longNameLength = UINT16_MAX;
  // The length of a name whose units pooledName placed.
  static uint32_t pooledNameLength(const char16_t *units) {
    const uint32_t kept = units[-1];
    return kept != longNameLength ? kept : static_cast<uint32_t>(units[-3]) | static_cast<uint32_t>(units[-2]) << 16;
  }
  // The implied start tags that impliedCount holds at most: beyond, the rest are in the store's side table.
  static constexpr uint16_t maxKeptImplied = UINT16_MAX;
  uint32_t namePlace = 0;  // the name as first met: its place in the store's pool (StructureStore::unitsAt)
  uint32_t closeCount = 0; // end tags that were not implied
  uint32_t openCount = 0;  // start tags that were not implied
  // The innermost open element of the name (not owned), or null; the record of each open element links the next
  // one further out (StructureNode::openBelow).
  NodeLink openTop = nullptr;
  NodeLink lastElement = nullptr; // the element of the name made last (not owned)
  uint16_t impliedCount = 0; // implied start tags, up to maxKeptImplied (see StructureStore::tagUseCountAt)
  uint8_t markupRule = noMarkupRule;       // a rule the markup checker derives from the name alone, kept here
  static constexpr uint8_t noMarkupRule = 0xff; // not derived yet
  uint8_t insideBits : 3 = 0;              // the bits of StructureNode::inside an element of the name adds itself
  // An element spelt as the name is transparent (a, canvas, del, ins, map, object, slot) or a custom element: its
  // children take the content model of the element around it.
  uint8_t passesContentModel : 1 = 0;
  // lastElement was implied when it was made: the one made last that was not lies in the store's side table.
  uint8_t lastElementImplied : 1 = 0;
};
static_assert(sizeof(void *) != 8 || sizeof(TagNameCount) == 24, "a document has one per distinct element name");

class StructureNode;

// One item the markup checker hands to StructureStore::add.
struct StructureItem {
  // Item kinds.
  enum kind_t : int32_t {
    startTag = 0,
    characterReference = 3,
    endTag = 4,
    text = 5,
    comment = 6,
    processingInstruction = 7,
    otherText = 8,
    impliedStartTag = 9,
  };
  // Bits of itemFlags.
  enum : int32_t { implied = 0x1, endTagPresent = 0x2 };
  // End-tag rules of a start tag.
  enum : int32_t { endTagRequired = 0, emptyElement = 2 };

  KZNodeClass *node = nullptr;     // out: the node made or closed
  // In, end tags: an open element whose name equals the end tag's ignoring case, when the caller has found it (the
  // nearest such at or above the current node); null when not. Its record gives the name's count entry, and when it
  // is the current node the store closes it without its own search.
  KZNodeClass *closes = nullptr;
  StructureNode *record = nullptr; // out: start tags: the record of the element made (recordOf), or null
  const StrStoreEx *name = nullptr; // element name (tags) or the text (text kinds), with source locations
  int64_t slot = -1;               // start tags: index at which the end-tag rule is stored (0 or 1), else -1
  int32_t kind = startTag;
  int32_t endTagRule = endTagRequired;
  int32_t elementFlags = 0;        // start tags: bits added to the element node's flags
  int32_t textFlags = 0;           // text kinds: bit 0 marks the text node significant
  int32_t itemFlags = 0;
};

// The store's own data of one element of the tree. A document has one per element, so it is kept at 16 bytes: the
// element finds its record by its reserved index, and what few elements hold (a spelling slot, a count of marked
// elements below it, a depth beyond 16 bits) lies in the store's side tables, keyed by the record's index; a name
// number beyond 27 bits is found in the store's index of names.
class StructureNode {
public:
  // Bits of inside: the element or one of its ancestors is named svg (1) or math (2), or has a name that begins
  // "asp:" or "telerik:" in any case (4: a server control).
  enum : uint8_t { insideSvg = 1, insideMath = 2, insideServerControl = 4 };
  // The largest depth and name number the record keeps itself.
  static constexpr int32_t maxKeptDepth = UINT16_MAX - 1;
  static constexpr int32_t maxKeptNameCount = (1 << 26) - 2;

  int16_t endTagRules[2] = {-1, -1}; // by slot; -1 none stored
  int16_t ariaRole = -1;             // -1 not yet known (see setAriaRole)

private:
  uint16_t depth_ = UINT16_MAX; // see keptDepth; all ones: not kept
  uint32_t nameCount_ : 26 = (1u << 26) - 1; // see nameCount; all ones: not kept

public:
  uint32_t hasSpellingSlot : 1 = 0;  // the store's spelling slots hold a word list for the element
  uint32_t inside : 3 = 0;
  uint32_t leftOpen : 1 = 0;         // marked left open: an ancestor was closed while its end tag was missing
  uint32_t holdsLeftOpen : 1 = 0;    // marked elements lie below it (counted in the store's leftOpenCounts_)
  // While the element is open: the next open element of its name further out, or null (TagNameCount::openTop).
  NodeLink openBelow = nullptr;

  // The depth (1 for a top-level element, its parent's depth plus 1 below), or -1 for one beyond maxKeptDepth, which
  // the store keeps in a side table (StructureStore::depthOf reads both).
  int32_t keptDepth() const { return depth_ == UINT16_MAX ? -1 : depth_; }
  // The number of the element name's count entry, or -1 when it is not kept (beyond maxKeptNameCount): the store
  // then finds the entry by the element's name.
  int32_t nameCount() const { return nameCount_ == (1u << 26) - 1 ? -1 : static_cast<int32_t>(nameCount_); }
  void setDepthAndNameCount(int64_t depth, int64_t number) {
    depth_ = depth >= 0 && depth <= maxKeptDepth ? static_cast<uint16_t>(depth) : uint16_t{UINT16_MAX};
    nameCount_ = (number >= 0 && number <= maxKeptNameCount ? static_cast<uint32_t>(number) : (1u << 26) - 1) &
                 ((1u << 26) - 1);
  }

  // Keeps the element's role; a role number beyond 16 bits is not kept (the role stays unknown and is found anew).
  void setAriaRole(int32_t role) {
    ariaRole = role >= INT16_MIN && role <= INT16_MAX ? static_cast<int16_t>(role) : int16_t{-1};
  }
};
static_assert(sizeof(StructureNode) == 16, "a document has one per element");

// The store's records of its elements, by index (a record never moves while more are made).
using StructureRecords = BlockArray<StructureNode>;

class StructureStore : public KZNodeClass {
public:
  // The counters of item kinds (ten; only 0, 3, 4 and 9 change).
  static constexpr int64_t typeCounterCount = 10;
  // The name of the root's one attribute.
  static constexpr const char16_t *rootAttributeName = u"BRD_StructureStore_Root_Node";
  // The node flag that marks an element that must be empty.
  static constexpr uint32_t mustBeEmpty = 0x1000;
  // Bits of flags.
  enum : int32_t { pendingClose = 0x1 };
  // Options of printStructure.
  enum : uint32_t {
    printCompact = 0x2,
    printNoLeadingLine = 0x4,
    printLineNumbers = 0x8,
    printMarkImplied = 0x10,
    printPartial = 0x20,
    printAppend = 0x40,
  };

  ValEngine *owner = nullptr;    // the engine of the run (messages); not owned
  KZNodeClass *currentNode = nullptr; // where the next item goes; the root when no element is open
  KZNodeClass *lastNode = nullptr;    // the node made by the last start tag, or none
  IntStore typeCounters;         // by item kind
  ErrorInfo *errorTarget = nullptr; // set by reset
  int32_t flags = 0;
  // The style checker's records (kept for the run; not read by the store itself).
  PointerArrayManagerT<StrStoreEx> styleTexts;   // owning; emptied by reset
  PointerArrayManagerT<StrStoreEx> styleSources; // owning
  // A custom element name with its use count, as customElementAt gives it.
  struct CustomElement {
    PooledName name;
    uint32_t useCount = 0; // stops at 2^32 - 1
  };
  // The location of the first custom element name recorded (addCustomElement).
  Location firstCustomElement;

  // An empty store for the engine (which may be null); reset must run before the first item.
  explicit StructureStore(ValEngine *engine, ErrorInfo *errors = nullptr);
  StructureStore(const StructureStore &) = delete;
  StructureStore &operator=(const StructureStore &) = delete;
  ~StructureStore();

  // Counters 0, the error target stored, the style texts emptied, flags 0, the tree emptied; the root gets its
  // attribute and becomes the current node; a new generation. True.
  bool reset(ErrorInfo *errors);
  // A number that no other reset of any store gives: tables kept by record index elsewhere belong to the tree of
  // the generation they were made for.
  uint64_t generation() const { return generation_; }
  // The elements made since the last reset (each has a record): the tree grows only by making more.
  uint64_t recordCount() const { return records_.size(); }
  // Adds an item (see StructureItem) and returns its node (the element made or closed, the text node), or null.
  KZNodeClass *add(StructureItem &item);
  // Adds an element named name under the current node (entered unless doNotEnter, which sets the pending close),
  // marked implied when asked, and counts the name (count switch as countStartTag). Returns the element or null.
  KZNodeClass *addElement(const StrStoreEx &name, bool implied, bool doNotEnter, bool count);
  // The count entry of name (found ignoring case, or added with zero counts); with count the use count and, unless
  // implied, the open count grow by 1. Returns the entry's number: the order in which names were first met, which
  // stays (tagCountAt gives the entries in the names' order instead).
  int64_t countStartTag(std::u16string_view name, bool implied, bool count);
  // The number of count entries and entry index in the names' case-insensitive order (null for a bad index).
  int64_t tagCountSize() const { return static_cast<int64_t>(nameCounts_.size()); }
  const TagNameCount *tagCountAt(int64_t index) const;
  // The number (see countStartTag) of the entry tagCountAt gives for index, or -1 for a bad index.
  int64_t tagCountNumberAt(int64_t index) const;
  // The name of a count entry of this store (its units in the pool, which keeps them as long as the store lives).
  PooledName countName(const TagNameCount &entry) const { return pooledAt(entry.namePlace); }
  // All start tags counted in the entry tagCountAt gives for index, implied ones included (stopping at 2^32 - 1), or
  // 0 for a bad index.
  uint32_t tagUseCountAt(int64_t index) const;
  // Counter index, or -1 when the store holds fewer counters.
  int64_t getTypeCounter(int64_t index) const;

  // The nearest open element named name (ignoring case) at or above the current node, or null: the last entered of
  // the name's open elements, which the store keeps as it enters and leaves elements (one hash lookup, at any
  // depth). It holds while the current node moves only through the store's own operations.
  KZNodeClass *nearestOpenElement(std::u16string_view name) const;
  // The same among the open elements at depth maxDepth or above (depthOf).
  KZNodeClass *nearestOpenElement(std::u16string_view name, int32_t maxDepth) const;
  // The number of the count entry of name (found ignoring case; see countStartTag), or -1 when the name has none
  // yet. A name keeps its number for the life of the store; one without gets one when it is first counted, which
  // grows tagCountSize.
  int64_t nameNumber(std::u16string_view name) const { return findName(name); }
  // The markup checker's rule kept in the count entry of name (TagNameCount::markupRule), or null when the name has
  // no entry yet. The entry found here is tried first when the name is counted next.
  uint8_t *markupRuleOf(std::u16string_view name) {
    const int64_t number = findName(name);
    return number < 0 ? nullptr : &nameCounts_[static_cast<size_t>(number)].markupRule;
  }
  // The same for an element made by this store, through its record; TagNameCount::noMarkupRule for any other node
  // and for one whose record keeps no entry number.
  uint8_t markupRuleOf(const KZNodeClass *node) const {
    const StructureNode *record = recordOf(node);
    const int32_t number = record ? record->nameCount() : -1;
    return number < 0 ? TagNameCount::noMarkupRule : nameCounts_[static_cast<size_t>(number)].markupRule;
  }
  // Whether an element named name (ignoring case) was made since the last reset.
  bool madeElementNamed(std::u16string_view name) const {
    const int64_t number = findName(name);
    return number >= 0 && nameCounts_[static_cast<size_t>(number)].lastElement != nullptr;
  }
  // The element of the name of count entry number (nameNumber) made last, implied or not (lastElementNamed without
  // explicitOnly, for a name that is not the root's); null when none was made or for a bad number.
  KZNodeClass *lastElementOf(int64_t number) const {
    if (number < 0 || number >= tagCountSize()) return nullptr;
    return nameCounts_[static_cast<size_t>(number)].lastElement;
  }
  // nearestOpenElement for the name of count entry number (nameNumber), or null for a bad number.
  KZNodeClass *nearestOpenElementOf(int64_t number) const {
    if (number < 0 || number >= tagCountSize()) return nullptr;
    return nameCounts_[static_cast<size_t>(number)].openTop;
  }
  // The depth of an element made by this store (1 for a top-level element); 0 for the root and other nodes.
  int32_t depthOf(const KZNodeClass *node) const;
  // The depth of the deepest element entered since the last reset (0 for none): a walk over the tree that keeps a
  // frame per level makes room for that many at once, never growing by doubling through a deep document.
  uint64_t deepestEnteredLevel() const { return contentModelParents_.size(); }
  // Whether the current node or an ancestor is an element named svg (math; either), ignoring case.
  bool isInSvg() const;
  bool isInMath() const;
  bool isInListedAncestor() const;
  // Whether the current node or an ancestor is an element whose name begins "asp:" or "telerik:" (ignoring case).
  bool isInServerControl() const;
  // The node from which the climb over transparent and custom elements starts for the current node: the nearest
  // element at or above it that is neither (kept for each open element when it is entered, so that nested ones cost
  // nothing more), or the root when every open element is one, or the current node itself when it has no record.
  const KZNodeClass *contentModelParent() const;
  // The record of an element made by this store, or null (the root, text nodes, elements the store did not make:
  // only the store gives an element a reserved index, and copies of an element do not take it).
  StructureNode *recordOf(const KZNodeClass *node) const {
    const int32_t index = node ? node->reservedIndex() : -1;
    if (index < 0 || static_cast<uint64_t>(index) >= records_.size()) return nullptr;
    return &records_[static_cast<uint64_t>(index)];
  }
  // The elements whose required end tag is missing when an ancestor closes: the end-tag checks mark each such
  // element once and clear the mark when it has been reported (LeftOpenWalk). Every ancestor counts the marked
  // elements below it, so that a walk answers at once for an element that holds none and otherwise descends only
  // into the children that hold some: no end tag searches a whole subtree. markLeftOpen takes a chain of elements
  // given innermost first, each an ancestor of the one before: one climb from the innermost to the root.
  void markLeftOpen(const std::vector<KZNodeClass *> &chain);
  // The marked elements below node, each searched from the last child backwards and before its own children, as
  // they come when each is cleared before the next is asked for: next() is the next one (null when none is left),
  // clear() clears the one next() gave. The descent goes on below the element just cleared while it holds marked
  // ones, and the ancestors' counts are brought down once for the whole run of elements cleared on one descent, so
  // that a chain of n marked elements costs one climb, not n. The marks are settled when the walk ends (or is
  // destroyed).
  class LeftOpenWalk {
  public:
    LeftOpenWalk(StructureStore &store, const KZNodeClass *node) : store_(store), node_(node) {}
    LeftOpenWalk(const LeftOpenWalk &) = delete;
    LeftOpenWalk &operator=(const LeftOpenWalk &) = delete;
    ~LeftOpenWalk() { settle(); }
    KZNodeClass *next();
    void clear();
    // Brings the counts of the ancestors of the elements cleared so far down (a walk that cleared none has nothing
    // to do, which is told here, where the walk ends).
    void settle() {
      if (!cleared_.empty()) settleCleared();
    }

  private:
    void settleCleared();
    StructureStore &store_;
    const KZNodeClass *node_;
    KZNodeClass *found_ = nullptr;
    std::vector<KZNodeClass *> cleared_; // cleared on the current descent, outermost first; counts not yet settled
  };
  // The element named name (ignoring case) made last, as KZNodeClass::findPrecedingElement finds it from lastNode
  // (with explicitOnly, its option 8: no implied element): every element made lies before lastNode or above it.
  // The root when no element has that name and the root's own name is name. Null when lastNode is null.
  KZNodeClass *lastElementNamed(const StrStore &name, bool explicitOnly);
  // The last child element of parent named name (ignoring case), or null. The children of a parent are indexed by
  // name when it is first asked about and the children added since when it is asked again.
  KZNodeClass *lastChildNamed(const KZNodeClass *parent, std::u16string_view name);
  // The element's saved spelling word-list index, when it holds one, becomes -1 and that saved word list the
  // engine's current one again.
  void restoreSpellingScope(KZNodeClass *node);
  // The spelling slot of an element: a saved word-list index (0 or above), or -1 when it holds none or the node is
  // not the store's element.
  int32_t spellingSlot(const KZNodeClass *node) const;
  // Keeps a word-list index (0 or above; -1 empties the slot) in the element's slot; false for a node that is not
  // the store's element.
  bool setSpellingSlot(const KZNodeClass *node, int32_t list);
  // Counts a use of a custom element name (exact comparison); the first name's location is kept.
  void addCustomElement(const StrStoreEx &name);
  // The uses of a custom element name (exact comparison), 0 for a name never recorded.
  uint32_t customElementUses(std::u16string_view name) const;
  // The number of custom element names recorded and the one at index (0 .. customElementCount() - 1, unchecked), in
  // the order first recorded.
  int64_t customElementCount() const { return static_cast<int64_t>(customOrder_.size()); }
  CustomElement customElementAt(int64_t index) const;

  // The structure listing into target (options above).
  void printStructure(FileStore &target, uint32_t options);
  // The source line (first) and column (second) of listing line index; false when it has none or there has been no
  // listing.
  bool getLineLocation(int64_t index, int64_t &line, int64_t &column) const;
  // Gives back spare memory of every owned array and of the tree.
  void shrinkStore();

private:
  // What makeElement made: the element, its record (null when the element cannot find it: its index is too large
  // for the tree to keep) and its name's count entry.
  struct MadeElement {
    KZNodeClass *element;
    StructureNode *record;
    TagNameCount *count;
    int64_t number; // the count entry's
  };
  // A new element under the current node, its record made; entered unless doNotEnter; implied (node flags implied
  // and closedByImpliedEnd) when asked. The name's counts are left to the caller.
  MadeElement makeElement(const StrStoreEx &name, bool doNotEnter, bool implied);
  // Counts a start tag in the name's count entry (see countStartTag).
  void countIn(TagNameCount &entry, int64_t number, bool implied) {
    if (!implied) countOne(entry.openCount);
    else if (entry.impliedCount != TagNameCount::maxKeptImplied) ++entry.impliedCount;
    else countMoreImplied(number);
  }
  // Counts an implied start tag beyond TagNameCount::maxKeptImplied for count entry number.
  void countMoreImplied(int64_t number);
  void addToCounter(int64_t kind);
  void applyMustBeEmpty();
  // Closes the nearest element at or above the current node named as the end tag, whose count entry's number is
  // given (-1 for a name without one); closesRecord is the record of item.closes (null when it has none).
  KZNodeClass *closeByEndTag(const StructureItem &item, int64_t number, StructureNode *closesRecord);
  // Whether node is an element named name (ignoring case), whose count entry's number is given: an element of the
  // store compares its entry's number, any other its name.
  bool isNamed(const KZNodeClass *node, int64_t number, std::u16string_view name) const;
  void addTextNode(StructureItem &item);
  void rebuildSortedNames() const;
  // The count entry of name (found ignoring case, or added with zero counts); spelt, when given, tells whether the
  // entry's name has the very units of name.
  TagNameCount &countEntryOf(std::u16string_view name, int64_t *number, bool *spelt = nullptr);
  // The number of the count entry of name (found ignoring case), or -1.
  int64_t findName(std::u16string_view name) const;
  // The number of name's count entry in nameIndex_ (hash: nameHash(name)), or -1.
  int64_t findIndexedName(std::u16string_view name, size_t hash) const;
  // lastNameFound_ when name is spelt exactly as that entry, else -1.
  int64_t lastNameIf(std::u16string_view name) const {
    if (lastNameFound_ < 0) return -1;
    const PooledName last = countName(nameCounts_[static_cast<size_t>(lastNameFound_)]);
    return last.view().size() == name.size() && sameUnits(last.view().data(), name.data(), name.size())
               ? lastNameFound_
               : -1;
  }
  // The slot of recentNames_ for name, by a hash of its very units.
  static size_t recentSlotOf(std::u16string_view name) {
    return static_cast<size_t>(hashUnitWords(name) >> 56) & (recentNameSlots - 1);
  }
  // The number of the count entry kept in name's slot of recentNames_ when name is spelt exactly as that entry, else
  // -1.
  int64_t recentNameIf(std::u16string_view name, size_t slot) const {
    const uint32_t kept = recentNames_[slot];
    if (kept == 0) return -1;
    const std::u16string_view known = countName(nameCounts_[kept - 1]).view();
    return known.size() == name.size() && sameUnits(known.data(), name.data(), name.size()) ? int64_t{kept} - 1 : -1;
  }
  // The depth of node, whose record is given.
  int32_t depthIn(const StructureNode &record, const KZNodeClass *node) const {
    const int32_t depth = record.keptDepth();
    return depth >= 0 ? depth : deepDepthOf(node);
  }
  // The depth of node kept beside the records.
  int32_t deepDepthOf(const KZNodeClass *node) const;
  // The current node becomes target, an ancestor of it (or the root): the elements left are no longer open.
  void leaveTo(KZNodeClass *target);
  // The element, whose record is given (null: none), is no longer open: it leaves its name's open elements.
  void leaveOpen(KZNodeClass *node, const StructureNode *record);

  // The marked elements below element, whose record is given (see markLeftOpen); the record's holdsLeftOpen tells
  // that the count is not 0.
  int32_t leftOpenBelow(const KZNodeClass *element, const StructureNode &record) const {
    return record.holdsLeftOpen ? leftOpenCounts_[static_cast<uint32_t>(element->reservedIndex())] : 0;
  }
  void addLeftOpenBelow(const KZNodeClass *element, StructureNode &record, int32_t change);

  uint64_t generation_ = 0;
  StructureRecords records_;                         // one per element made since the last reset
  // By depth less 1: for the open element of that depth, what contentModelParent answers when it is current. An
  // entry is written when an element of its depth is entered; the entries of the open elements are never written
  // over while they are open, since a later element of the same depth is entered only after they are left. The
  // nodes are the store's own (its elements, or itself), named by their 32-bit links, in blocks: a document of n
  // levels holds 4 bytes a level, never a table of twice that nor two copies of it while it grows.
  BlockArray<NodeLink, 10> contentModelParents_;
  // By record index: the elements' spelling slots that hold a word list, and the counts of marked elements below
  // them, made up to the last element that has had one (a document without marks makes none).
  std::unordered_map<uint32_t, int32_t> spellingSlots_;
  // By record index: the depths beyond StructureNode::maxKeptDepth, made up to the last element that has one (a
  // document that nests less makes none).
  BlockArray<int32_t, 10> deepDepths_;
  BlockArray<int32_t, 10> leftOpenCounts_;
  BlockArray<TagNameCount, 5> nameCounts_;          // in the order met (an entry never moves)
  // By count entry number, for the entries whose last element was implied (TagNameCount::lastElementImplied): the
  // one made last that was not, or null. Entries of other numbers may be stale.
  std::unordered_map<uint32_t, NodeLink> lastExplicitElements_;
  // By count entry number: the implied start tags beyond TagNameCount::maxKeptImplied (stopping at 2^32 - 1), for
  // the entries that have had that many.
  std::unordered_map<uint32_t, uint32_t> moreImplied_;
  // The units of the count entries' and the custom elements' names, each ended by a null unit and after its length
  // (one unit, or for a name of TagNameCount::longNameLength units or more its 32-bit kept length, low half first,
  // and that unit: see TagNameCount::pooledNameLength), in blocks that never move; the last block's free units begin
  // at namePoolNext_. Kept with the entries.
  std::vector<std::unique_ptr<char16_t[]>> namePool_;
  char16_t *namePoolNext_ = nullptr;
  size_t namePoolLeft_ = 0;
  // Every block holds namePoolBlock units, but one made for a longer name, which holds that name alone at its start:
  // a place in the pool is the block's index times namePoolBlock plus the units' offset in it, so that a block
  // holds at least half its units (a name that does not fit begins the next) and 2^20 blocks more than 2^31 units.
  static constexpr size_t namePoolBlock = 4096;
  static constexpr unsigned namePoolBlockBits = 12;
  static_assert(namePoolBlock == size_t{1} << namePoolBlockBits);
  static constexpr size_t maxNamePoolBlocks = size_t{1} << (32 - namePoolBlockBits);
  // Copies name into the pool, with its terminator, and returns its place (std::bad_alloc when the pool has no
  // place left for it).
  uint32_t pooledName(std::u16string_view name);
  // The units at place in the pool (see namePoolBlock).
  const char16_t *unitsAt(uint32_t place) const {
    return namePool_[place >> namePoolBlockBits].get() + (place & (namePoolBlock - 1));
  }
  // The name at place in the pool (a place pooledName gave).
  PooledName pooledAt(uint32_t place) const {
    const char16_t *units = unitsAt(place);
    return PooledName{units, TagNameCount::pooledNameLength(units)};
  }
  // Names by number, for the count entries (ignoring case) and the custom element names (exact): open addressing
  // over a table of numbers (4 bytes, the number plus 1; 0: free) and a table of tags beside it (1 byte, the top 8
  // bits of the name's hash), probed linearly from the slot that the hash's low 32 bits scale to and at most two
  // thirds full. A name is read from its record only where the tag agrees, and the index is made again from the
  // records when it grows, by a half or a third in turn (the numbers are 0 .. used - 1, added in order), so that an
  // index costs 7.5 to 11.25 bytes a name.
  struct NumberIndex {
    std::vector<uint32_t> numbers; // 2^k or 3 * 2^(k - 1) slots (up to 2^32), or empty before the first name
    std::vector<uint8_t> tags;     // of the slots of numbers
    size_t used = 0;
    static uint8_t tagOf(size_t hash) { return static_cast<uint8_t>(static_cast<uint64_t>(hash) >> 56); }
    // The slot where the probe for hash begins.
    size_t firstSlot(size_t hash) const {
      return static_cast<size_t>((uint64_t{static_cast<uint32_t>(hash)} * numbers.size()) >> 32);
    }
    // The number whose name matches (hash: the hash of the name looked for; matches(number) compares the names), or
    // -1.
    template <class Matches> int64_t find(size_t hash, Matches matches) const {
      if (numbers.empty()) return -1;
      const size_t size = numbers.size();
      const uint8_t tag = tagOf(hash);
      for (size_t at = firstSlot(hash); numbers[at]; at = at + 1 == size ? 0 : at + 1)
        if (tags[at] == tag && matches(int64_t{numbers[at]} - 1)) return int64_t{numbers[at]} - 1;
      return -1;
    }
    // Adds the number used (the next one), its name's hash given; hashOf(number) gives the hash of a number's name
    // when the index grows. A number from maxIndexed on is not indexed.
    template <class HashOf> void insert(size_t hash, int64_t number, HashOf hashOf);
    // The numbers that two thirds of the largest table (2^32 slots) hold.
    static constexpr int64_t maxIndexed = (int64_t{1} << 33) / 3;

  private:
    void place(size_t hash, uint32_t number);
  };
  static size_t nameHash(std::u16string_view name) { return NoCaseWordMap<TagNameCount>::hashOf(name); }
  NumberIndex nameIndex_; // the count entries by name, ignoring case (nameHash)
  // The number of the count entry found or made last (-1 for none): a name is mostly asked again at once (an end
  // tag is looked up, then counted; an element's end tag follows its start tag), so its entry is tried first.
  mutable int64_t lastNameFound_ = -1;
  // Count entries found lately, by a hash of the name's units (recentSlotOf): the entry's number plus 1, 0 for none.
  // A name spelt as its entry is found there without the hash that ignores case; the entries are never removed.
  static constexpr size_t recentNameSlots = 256;
  mutable uint32_t recentNames_[recentNameSlots] = {};
  mutable std::vector<uint32_t> sortedNames_;       // nameCounts_ indexes in case-insensitive order
  mutable bool sortedNamesValid_ = true;
  // The custom element names, in the order first recorded: a document has one per distinct custom name, so a name
  // that a count entry is spelt as (the start tag of a custom element counts its name there) is that entry's number
  // here (below ownCustomName), its use count kept by the number in customUses_ (4 bytes a name beside these 4), and
  // found through the index of the entries. A name that no count entry is spelt as (recorded before its start tag is
  // counted, from a style sheet's selector, or spelt otherwise than the entry its name has ignoring case) is
  // ownCustomName plus the index of its own record; when a count entry spelt as it is made later, the entry takes the
  // record's copy of the name and its use count, and the record is left to the next such name.
  static constexpr uint32_t ownCustomName = 0x80000000;
  BlockArray<uint32_t> customOrder_;
  BlockArray<uint32_t> customUses_; // by count entry number, 0 for none; made up to the last entry that has uses
  struct OwnCustomName {
    uint32_t namePlace = 0; // in the pool (pooledAt)
    uint32_t useCount = 0;
    uint32_t place = 0; // in customOrder_
  };
  static_assert(sizeof(OwnCustomName) == 12, "few: a name not counted yet or spelt otherwise");
  std::vector<OwnCustomName> ownCustomNames_;
  std::vector<uint32_t> freeOwnCustomNames_; // indexes of records left
  struct UnitsHash {
    size_t operator()(std::u16string_view units) const { return static_cast<size_t>(hashUnitWords(units)); }
  };
  // The records in use by their names (the views read the pool), but for the one made last, which is mostly taken
  // over by the count entry of the start tag that follows, and so is kept out of the index until another is made.
  std::unordered_map<std::u16string_view, uint32_t, UnitsHash> ownCustomIndex_;
  static constexpr uint32_t noOwnCustomName = UINT32_MAX;
  uint32_t newestOwnCustomName_ = noOwnCustomName;
  bool hasOwnCustomNames() const { return newestOwnCustomName_ != noOwnCustomName || !ownCustomIndex_.empty(); }
  // The count entry number of a custom name spelt as that entry (below ownCustomName), or -1.
  int64_t customEntryOf(std::u16string_view name) const;
  // The index of name's own record, or -1.
  int64_t ownCustomNameOf(std::u16string_view name) const;
  // A count entry made for name, whose number is given, takes over name's own record when it has one; true when it
  // did (the entry then reads the record's copy of the name).
  bool adoptOwnCustomName(TagNameCount &entry, int64_t number, std::u16string_view name);
  std::unique_ptr<NodeLineMap> lineLocations_; // per listing line; made by the first listing
  // lastChildNamed's index of the children of the parents asked about: how many children are indexed and the last
  // child per count entry number. Made on first use, emptied by reset.
  struct ChildNames {
    uint64_t indexed = 0;
    std::unordered_map<int64_t, KZNodeClass *> lastByName;
  };
  std::unordered_map<const KZNodeClass *, ChildNames> childNames_;
};
