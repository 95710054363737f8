#pragma once
// ChecksRun: the run state of the built-in checks: the summaries of closed elements, the ID values and class names
// the document uses (hashed sets) and the index of its elements by ID and of its a elements by name. An engine owns
// one through its area slot; it is made at the first need of a run, so it starts as a new run starts.
//
// What the end-tag checks ask of a closed element's subtree is gathered once per element: the first time a check
// asks about an element, its summary is made from its children's (each made the same way, and kept), so a child's
// subtree is read once however many of its ancestors are asked about later. A summary is kept by the element's
// record index in the structure tree (its reserved index, which only the structure store gives and copies do not
// take) for the tree's generation (a reset of the tree drops them); an element without an index is summed up afresh
// each time. The summaries lie in blocks that do not move as
// more are made. The walk keeps its own stack: no recursion per level.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/block_array.h"

class KZNodeClass;
class StructureStore;
class ValEngine;

namespace checks {

// A run has one per element up to the last one asked about, so it is kept at 8 bytes.
struct ElementSummary {
  uint32_t blockNames = 0; // the block-level names (blockLevelNames, by bit) of the descendants
  bool holdsText = false;  // the element has text content (KZNodeClass::hasTextContent, options 3)
  bool made = false;       // the summary was made
};

// The first element of the structure tree, in document order, with a given id (decoded, compared exactly) and the
// first a element with a given name. The tree only grows at its end while a document is read, so the index walks
// each element once: a lookup first goes on from the last element it indexed to the current end of the tree.
class ElementIdIndex {
public:
  // The first element whose id attribute (name ignoring case) has exactly the value; null when none.
  KZNodeClass *firstWithId(const StructureStore &tree, std::u16string_view id);
  // The first element named a (ignoring case) whose name attribute has exactly the value; null when none.
  KZNodeClass *firstAnchorNamed(const StructureStore &tree, std::u16string_view name);

private:
  void catchUp(const StructureStore &tree);
  void add(KZNodeClass *element);

  const StructureStore *tree_ = nullptr;
  KZNodeClass *last_ = nullptr; // the last element indexed; null before the first
  std::unordered_map<std::u16string, KZNodeClass *> byId_;
  std::unordered_map<std::u16string, KZNodeClass *> anchorsByName_;
};

struct ChecksRun {
  BlockArray<ElementSummary, 9> summaries;           // by record index
  uint64_t summariesGeneration = 0;                  // the structure tree's generation they belong to
  std::unordered_set<std::u16string> usedIdValues;   // the ID values the document uses (case counts)
  std::unordered_set<std::u16string> usedClassNames; // the class names the document uses (case counts)
  ElementIdIndex elementIds;
};

ChecksRun &checksRunOf(ValEngine &engine);

// The block-level names of the nested-block check (runProgram 2), in their order; bit i of a mask stands for name i.
inline constexpr const char16_t *blockLevelNames[] = {
    u"address", u"blockquote", u"center", u"dir", u"div", u"dl", u"fieldset", u"form", u"h1", u"h2", u"h3", u"h4",
    u"h5", u"h6", u"isindex", u"menu", u"noframes", u"noscript", u"ol", u"p", u"pre", u"table", u"ul"};
inline constexpr int blockLevelNameCount = static_cast<int>(std::size(blockLevelNames));

// The bit of an element's name among blockLevelNames (ignoring case); 0 for other names and for other nodes.
uint32_t blockLevelBit(const KZNodeClass &node);
// The block-level names found at any depth below element (element itself not included).
uint32_t blockNamesBelow(ValEngine &engine, const KZNodeClass &element);
// Whether element has text content as KZNodeClass::hasTextContent with options 3 (significant, or a text below it
// with a unit that is not white space), from the summaries.
bool holdsTextContent(ValEngine &engine, const KZNodeClass &element);
// The first element below element, in document order, whose bit is bit; null when none.
const KZNodeClass *firstBlockBelow(ValEngine &engine, const KZNodeClass &element, uint32_t bit);

} // namespace checks
