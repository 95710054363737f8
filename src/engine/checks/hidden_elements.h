#pragma once
// Which elements the document's own style hides from every user: an element with the hidden attribute or
// aria-hidden="true", one whose style attribute or whose style rules give it display: none (or visibility: hidden or
// collapse), and every element inside such an element. The style rules read are those of the document's style
// elements (for all media or the screen) whose selectors are simple: a type, classes and ids, with no combinator,
// pseudo-class or attribute selector, outside at-rule blocks. Among the rules that match an element the one of the
// highest specificity decides, the last of equal ones, as the cascade does; a rule that shows an element again
// (display: block, visibility: visible) counts as well.
//
// The style sheets that link elements (rel="stylesheet", not disabled, for all media or the screen) bring in are read
// with them, in document order, when the document is a local file and the sheet is one too: a relative address (no scheme, no
// host, no path from the root) resolved against the document's, a regular file of at most linkedSheetLimit bytes,
// read as UTF-8; at most linkedSheetCount sheets a document. Nothing is fetched from the network.
//
// The style elements are read once each: a question after the tree has grown goes on from the last element read,
// towards the current end of the tree (the tree only grows at its end while a document is read), so the whole
// document is walked at most once, however many elements are asked about. An element asked about climbs its
// ancestors, each looked up by its type, classes and id in the rules' index.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/kz_node.h"

class StructureStore;
class ValEngine;

namespace checks {

class HiddenElementIndex {
public:
  static constexpr uint64_t linkedSheetLimit = 1 << 20;
  static constexpr int linkedSheetCount = 16;

  // Whether element, or an ancestor of it, is hidden by the attributes and the style rules above (engine: the run
  // whose document the linked sheets are resolved against).
  bool hides(ValEngine &engine, const StructureStore &tree, const KZNodeClass &element);
  // The class attribute of element's start tag (the tree keeps the attributes of few elements): what the rules of
  // its classes say of the element is kept for it.
  void noteClasses(ValEngine &engine, const StructureStore &tree, const KZNodeClass &element,
                   std::u16string_view classes);

  // What a rule (or a style attribute) says of an element's display and visibility.
  enum class Says : uint8_t { nothing, hides, shows };
  struct Declarations {
    Says display = Says::nothing;
    Says visibility = Says::nothing;
  };
  // The display and visibility of a declaration block ("display: none; color: red"), the last declaration of each
  // property deciding.
  static Declarations readDeclarations(std::u16string_view block);
  // Adds the simple-selector rules of a style sheet's text.
  void readSheet(std::u16string_view sheet);

private:
  struct Rule {
    std::u16string type;                 // ASCII lower case; empty for any element
    std::vector<std::u16string> classes; // case counts
    std::vector<std::u16string> ids;
    uint32_t specificity = 0; // ids * 0x10000 + classes * 0x100 + type
    uint32_t order = 0;       // source order
    Declarations says;
  };
  struct Winner {
    uint32_t specificity = 0;
    uint32_t order = 0;
    Says says = Says::nothing;
  };

  void readOn(ValEngine &engine, const StructureStore &tree);
  void readStyleElement(const KZNodeClass &style);
  void readLinkedSheet(ValEngine &engine, const KZNodeClass &link);
  void addSelector(std::u16string_view selector, const Declarations &says);
  // What the matching rules and the element's own attributes decide for it.
  Declarations decide(const KZNodeClass &element);
  // What the rules that match element (with the classes given) say of it.
  Declarations applyRules(const KZNodeClass &element, std::u16string_view classes);
  bool matches(const Rule &rule, const KZNodeClass &element, std::u16string_view classes) const;
  void consider(const Rule &rule, Winner &display, Winner &visibility) const;

  const StructureStore *tree_ = nullptr;
  KZNodeClass *last_ = nullptr;                // the last element read; null before the first
  const KZNodeClass *lastStyleRead_ = nullptr; // the style element made last when the tree was last walked
  const KZNodeClass *lastLinkRead_ = nullptr;  // the link element made last then
  uint64_t generation_ = 0;                    // the tree's generation the index belongs to
  int64_t styleNumber_ = -1, linkNumber_ = -1; // the store's numbers of the names, once it has them
  int linkedSheetsRead_ = 0;
  std::vector<Rule> rules_;
  // Rules by their key: the first id ("#" + id), else the first class ("." + class), else the type.
  std::unordered_map<std::u16string, std::vector<uint32_t>> byKey_;
  std::vector<uint32_t> anyElement_; // rules of the universal selector alone
  std::u16string key_;               // scratch: a key looked up
  // What the rules say of elements by the classes of their start tags (noteClasses), for those they say anything of.
  std::unordered_map<const KZNodeClass *, Declarations> byStartTagClasses_;
};

} // namespace checks
