#pragma once
// ChecksRun: the run state of the built-in checks: the summaries of closed elements, the ID values and class names
// the document uses (hashed sets) and the index of its elements by ID and of its a elements by name. An engine owns
// one through its area slot; it is made at the first need of a run, so it starts as a new run starts.
//
// What the end-tag checks ask of a closed element's subtree is gathered once per element: the first time a check
// asks about an element, its summary is made from its children's (each made the same way, and kept), so a child's
// subtree is read once however many of its ancestors are asked about later. A summary is kept by the element's
// record index in the structure tree (its reserved index, which only the structure store gives and copies do not
// take) together with the node it belongs to, for the tree's generation (a reset of the tree drops them); an element
// without an index is summed up afresh each time. The summaries lie in blocks that do not move as more are made. The
// walk keeps its own stack: no recursion per level.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/block_array.h"
#include "base/kz_node.h"
#include "engine/checks/hidden_elements.h"

class InterpreterW;
class StructureStore;
class ValEngine;

namespace checks {

// A run has one per element up to the last one asked about, so it is kept in one 32-bit word: of the element's text
// content it keeps only what the checks read (whether there is any, whether its first and last units are white
// space); firstTextPiece finds where it begins.
struct ElementSummary {
  uint32_t blockNames : 23 = 0;          // the names of blockLevelNames (by bit) of the descendants
  uint32_t made : 1 = 0;                 // the summary was made (for the element of its record index)
  uint32_t holdsText : 1 = 0;            // the element has text content (KZNodeClass::hasTextContent, options 3)
  uint32_t textBeyondHtmlSpace : 1 = 0;  // that text content, decoded, holds a unit that is not HTML white space
  uint32_t markedText : 1 = 0;           // a marked (significant) node gives "{text}": the text has no places
  uint32_t linkBlockBelow : 1 = 0;       // a linkBlockMask name below, outside math and svg subtrees
  // The element's text content as getValueString(32) reads it (getTextContent options 37: text nodes that are not
  // comments, a marked node as "{text}") has a piece; its first (last) unit, decoded, is white space
  // (u16::isSpace).
  uint32_t hasTextPiece : 1 = 0;
  uint32_t beginsWithSpace : 1 = 0;
  uint32_t endsWithSpace : 1 = 0;
  // A name of the misnesting check's inner blocks (isInnerBlockName) below, math and svg subtrees included.
  uint32_t innerBlockBelow : 1 = 0;
};
static_assert(sizeof(ElementSummary) == 4, "a run keeps one per element");

// The first element of the structure tree, in document order, with a given id (decoded, compared exactly) and the
// first a element with a given name. The tree only grows at its end while a document is read, so the index walks
// each element once: a lookup that the elements indexed so far do not answer goes on from the last element it
// indexed, towards the current end of the tree, until an element answers it.
class ElementIdIndex {
public:
  // The first element whose id attribute (name ignoring case) has exactly the value; null when none.
  KZNodeClass *firstWithId(const StructureStore &tree, std::u16string_view id);
  // The first element named a (ignoring case) whose name attribute has exactly the value; null when none.
  KZNodeClass *firstAnchorNamed(const StructureStore &tree, std::u16string_view name);

private:
  // The answer for key (an id, or an a element's name with anchor), indexing on as far as it takes.
  KZNodeClass *find(const StructureStore &tree, bool anchor, std::u16string_view key);
  // Indexes the element; id and anchorName: its id and, for an a element, its name (empty when it has none).
  void add(KZNodeClass *element, std::u16string_view &id, std::u16string_view &anchorName);

  const StructureStore *tree_ = nullptr;
  KZNodeClass *last_ = nullptr; // the last element indexed; null before the first
  std::unordered_map<std::u16string, KZNodeClass *> byId_;
  std::unordered_map<std::u16string, KZNodeClass *> anchorsByName_;
};

// A set of texts (case counts) kept in one block: the members' units one after another and an open-addressing table
// of their entries. It is asked and filled with views of texts: a member costs no allocation of its own, and a
// document's hundred thousand IDs stay close together in memory.
class TextSet {
public:
  bool contains(std::u16string_view text) const;
  // Adds text unless it is a member; whether it was added.
  bool insert(std::u16string_view text);
  size_t size() const { return entries_.size(); }
  // Member index (0 to size - 1), in the order they were added.
  std::u16string_view member(size_t index) const {
    return {units_.data() + entries_[index].offset, entries_[index].length};
  }

private:
  struct Entry {
    size_t offset;
    size_t length;
    size_t hash;
  };
  // The slot of text (hash its hash): the one holding it, or the empty one where it would go.
  size_t slotOf(std::u16string_view text, size_t hash) const;
  void grow();

  std::vector<char16_t> units_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_; // entry index + 1; 0 for an empty slot; a power of two in size (or none)
};

// The answer of a lookup of an element's name (a search of a sorted list, say), made once per name of the document
// (by the structure's number of the name, StructureNode::nameCount) and kept; elements of another tree, or without a
// record, are looked up each time. A document keeps one answer per distinct name for each kind of question, so an
// answer is kept in Answer, the smallest type its answers fit (one that does not fit is looked up each time).
template <class Answer = uint32_t> class NameAnswers {
public:
  // Tree is StructureStore (a parameter so that the number is read inline where the store's class is complete: the
  // walks ask once per element).
  template <class Tree, class Lookup> uint32_t of(const Tree *tree, const KZNodeClass &element, Lookup lookup) {
    if (tree != tree_) answers_.clear(), tree_ = tree;
    const auto *record = tree ? tree->recordOf(&element) : nullptr;
    const int32_t number = record ? record->nameCount() : -1;
    if (number < 0) return lookup(element);
    const auto index = static_cast<size_t>(number);
    if (index >= answers_.size()) answers_.resize(index + 1, 0);
    if (answers_[index]) return static_cast<uint32_t>(answers_[index]) - 1;
    const uint32_t answer = lookup(element);
    if (answer < std::numeric_limits<Answer>::max()) answers_[index] = static_cast<Answer>(answer + 1);
    return answer;
  }

private:
  const StructureStore *tree_ = nullptr; // the tree the answers belong to: those of another tree are dropped first
  std::vector<Answer> answers_; // by name number: the answer + 1, 0 not asked yet
};

// A step of the walk that makes summaries: an element, its next child and what is summed up so far. The walk keeps
// one per open level (a document nested a million deep keeps a million), so it is kept at 32 bytes: a node's
// children are counted in 32 bits (NodeChildren), and the last piece is named by its place among them.
struct SummaryFrame {
  const KZNodeClass *node;
  NodeChildren::Cursor children; // the walk over node's children (the walk does not change the tree)
  uint32_t bit; // the node's own bit (blockLevelBit)
  int32_t reserved; // the node's record index (KZNodeClass::reservedIndex)
  ElementSummary sum;
  // The last piece of text content so far when it is a child of node: its index plus 1; 0 for none.
  uint32_t lastPieceAfter;
};
static_assert(sizeof(void *) != 8 || sizeof(SummaryFrame) == 32, "a walk keeps one per open level");

// A step of a walk over the structure tree in document order: an element (or the root) and the child of it to visit
// next. A walk keeps one per open level (a document nested a million deep keeps a million), so it is kept at 8
// bytes: the node, one of the tree's own, by its 32-bit link, and the child by its index in 32 bits (NodeChildren
// counts a node's children in 32 bits).
struct WalkFrame {
  explicit WalkFrame(const KZNodeClass *at) : link(const_cast<KZNodeClass *>(at)) {}
  const KZNodeClass *node() const { return link; }
  NodeLink link;
  uint32_t next = 0;
};
static_assert(sizeof(WalkFrame) == 8, "a walk keeps one per open level");

// The elements of the structure tree below its root in document order, each with the position just past its
// subtree, so that the walks at the end of a document read a list instead of the tree, and a walk leaves out a
// subtree (math, svg) by one jump. Made at the first walk of a state of the tree and kept while the tree has that
// state: the tree, its generation, its last start tag's node and the number of elements made (the tree only grows).
class DocumentElements {
public:
  struct Entry {
    const KZNodeClass *element;
    uint32_t subtreeEnd;  // the position of the first entry after the element's subtree
    bool foreignRoot;     // a math or svg element (isForeignSubtreeRoot)
  };
  // The list for the tree as it is now. The vector stays the same object when it is made again: a walk that sends
  // messages (which run the configuration's programs) reads it by position and its size each step.
  const std::vector<Entry> &of(const StructureStore &tree);

private:
  const StructureStore *tree_ = nullptr;
  uint64_t generation_ = 0;
  uint64_t elementsMade_ = 0;
  const KZNodeClass *last_ = nullptr;
  std::vector<Entry> entries_;
  // A step of the walk that makes the list: a node and the walk over its children.
  struct Frame {
    const KZNodeClass *node;
    NodeChildren::Cursor children;
  };
  std::vector<Frame> stack_;      // the walk that makes the list, kept for its room
  NameAnswers<uint8_t> foreignNames_; // whether a name is math or svg
  std::vector<uint32_t> open_;   // the positions of the elements whose subtrees the walk is in
};

struct ChecksRun {
  BlockArray<ElementSummary, 9> summaries;           // by record index
  uint64_t summariesGeneration = 0;                  // the structure tree's generation they belong to
  std::vector<SummaryFrame> summaryStack;            // the walk's stack, kept for its room
  NameAnswers<> blockBits;                           // blockLevelBit by name
  NameAnswers<uint8_t> textKinds;                    // the kind of an element for runProgram(38) by name
  std::u16string joinedText;                         // scratch: the texts of a subtree joined (textContentInPlace)
  std::u16string linkLetters;                        // scratch: the letters of a link's text (checkLinkText)
  TextSet usedIdValues;                              // the ID values the document uses (case counts)
  TextSet usedClassNames;                            // the class names the document uses (case counts)
  ElementIdIndex elementIds;
  HiddenElementIndex hiddenElements;                 // what the document's own style hides
  NameAnswers<uint8_t> textHolders;                  // whether text may stand directly in an element (runProgram 1)
  NameAnswers<uint8_t> referenceRoles;               // what an element is to the ID reference check (runProgram 71)
  NameAnswers<uint8_t> nestingRoles;                 // what an element is to the misnesting check (runProgram 35)
  NameAnswers<uint8_t> labelKinds;                   // what an element is to the form-control label walk
  DocumentElements documentElements;                 // the list the walks at the end of a document read
};

ChecksRun &checksRunOf(ValEngine &engine);

// The element after node in document order below root: its first child element, else the next element sibling of
// node or of its nearest ancestor that has one; null at the end. Iterative, whatever the depth.
KZNodeClass *nextElement(const KZNodeClass &root, KZNodeClass *node);
// The structure node of the current tag's element (a void element's too, which is no longer the structure's
// current node once its start tag is in); the structure's current node when the tag made none.
KZNodeClass *currentElementNode(InterpreterW &in);

// The block-level names of the nested-block check (runProgram 2), in their order; bit i of a mask stands for name i.
inline constexpr const char16_t *blockLevelNames[] = {
    u"address", u"blockquote", u"center", u"dir", u"div", u"dl", u"fieldset", u"form", u"h1", u"h2", u"h3", u"h4",
    u"h5", u"h6", u"isindex", u"menu", u"noframes", u"noscript", u"ol", u"p", u"pre", u"table", u"ul"};
inline constexpr int blockLevelNameCount = static_cast<int>(std::size(blockLevelNames));

// The bit of an element's name among blockLevelNames and the extra names below (ignoring case); 0 for other names
// and for other nodes.
uint32_t blockLevelBit(const KZNodeClass &node);
inline constexpr uint32_t blockLevelMask = (1u << blockLevelNameCount) - 1;
static_assert(ElementSummary{.blockNames = blockLevelMask}.blockNames == blockLevelMask,
              "a summary holds every block-level name");
inline constexpr uint32_t sectionBit = 1u << blockLevelNameCount; // section
inline constexpr uint32_t foreignRootBits = 3u << (blockLevelNameCount + 1); // math and svg
// The names that keep white space around link text from being reported (runProgram 42): div, h1 to h6, menu, ol,
// p, section, table, ul.
inline constexpr uint32_t linkBlockMask = (1u << 4) | (0x3Fu << 8) | (1u << 15) | (1u << 18) | (1u << 19) |
                                          (1u << 21) | (1u << 22) | sectionBit;
// The block-level names found at any depth below element (element itself not included).
uint32_t blockNamesBelow(ValEngine &engine, const KZNodeClass &element);
// The first element below element, in document order, whose bit is bit; null when none.
const KZNodeClass *firstBlockBelow(ValEngine &engine, const KZNodeClass &element, uint32_t bit);
// The summary of element (made and kept on the first call).
ElementSummary summaryOf(ValEngine &engine, const KZNodeClass &element);
// For a walk that asks about many elements of the engine's present structure tree (tree, engine.structure()): the run
// state with that tree's summaries (those of an earlier tree are dropped), and summaryOf read from it.
ChecksRun &runWithSummaries(ValEngine &engine, const StructureStore *tree);
ElementSummary summaryIn(ChecksRun &run, const StructureStore *tree, const KZNodeClass &element);
// The summary kept for element, or null when none was made yet.
const ElementSummary *keptSummary(const ChecksRun &run, const KZNodeClass &element);
// Whether an element of that name (ignoring case) is an inner block to the misnesting check (runProgram 35).
bool isInnerBlockName(std::u16string_view name);
// The first piece of element's text content (see ElementSummary) in document order; null when it has none.
const KZNodeClass *firstTextPiece(const KZNodeClass &element);

} // namespace checks
