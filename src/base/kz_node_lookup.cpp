// KZNodeClass: read-only operations: attribute lookups, navigation, searches in document order, text tests, text
// content, locations and paths. Only caches change: indexes found by search and attribute values decoded on first
// use. Every walk over a subtree runs on an explicit stack.
#include "base/kz_node.h"

#include "base/error_ids.h"
#include "base/exception.h"
#include "base/file_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "base/text_search.h"
#include "base/value_syntax.h"
#include "platform/text.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The narrow white space: a no-break space, for example, is content by this test.
bool isSpaceTabLfCr(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Whether the text holds a unit that is not white space: the system class with platformSpace, else anything but
// space, TAB, LF and CR.
bool holdsNonSpace(std::u16string_view text, bool platformSpace) {
  // An empty text gives false, since there is no unit to settle it.
  for (char16_t c : text) {
    if (platformSpace ? !u16::isSpace(c) : !isSpaceTabLfCr(c)) return true;
  }
  return false;
}

std::u16string_view textView(const char16_t *text, int64_t length) {
  // A negative length means the text ends at its null unit; 0 gives an empty view. The view
  // borrows the caller's memory and is good only as long as that is.
  return std::u16string_view(text, length < 0 ? u16::length(text) : static_cast<size_t>(length));
}

// The searches read an element's name through these, never through elementName: that makes and keeps a string for
// an element in the compact form (which holds none of its own), a record per element a walk passes.
// Whether node has a name (where elementName answers a string).
bool hasName(const KZNodeClass *node) { return node->attributeCount() != 0; }
// Whether node is an element named name ignoring case.
bool namedNoCase(const KZNodeClass *node, std::u16string_view name) {
  return hasName(node) && viewEquals(node->elementNameView(), name, true);
}
bool namedNoCase(const KZNodeClass *node, const char16_t *name) {
  // A null name matches nothing here, while nameMatches takes a null name for any element; callers
  // must not mix the two up.
  return name && namedNoCase(node, std::u16string_view(name));
}
// Whether node is an element whose name (read as far as its first null unit) is in list (ended by an empty or null
// entry) ignoring case.
bool namedInListNoCase(const KZNodeClass *node, const char16_t *const *list) {
  // A null list matches nothing. Methods that read a null list as "any element" test for it before
  // they come here.
  if (!hasName(node) || !list) return false;
  std::u16string_view name = node->elementNameView();
  // find answers npos when there is no null unit, and min turns that into the full size. The list
  // entries end at a null unit, so only this part of the name can be compared with them.
  name = name.substr(0, std::min(name.size(), name.find(u'\0')));
  for (size_t i = 0; list[i] && list[i][0]; ++i)
    if (viewEquals(name, std::u16string_view(list[i]), true)) return true;
  return false;
}

// A member of a value list (ended by a null entry) ignoring case; a failure of the test is raised as
// nodeValueListError.
bool valueInList(const char16_t *value, const char16_t *const *list) {
  try {
    // This list ends at a null entry only, so an empty string can be a member; in
    // namedInListNoCase an empty string ends the list.
    return isInNullListNoCase(value, list);
  } catch (...) {
    throw Exception(baseid::nodeValueListError);
  }
}

// What a walk does after visiting a node.
enum class Step { on, skipChildren, stop };

// Visits the descendants of root in document order: a node before its children, the children first to last (from
// last to first with backwards). Null slots are passed over. Returns the node at which visit said stop, or null.
// A walk's stack of frames: the first ones in place, deeper ones in a vector, so that a walk over a shallow subtree
// (nearly every walk) takes no heap block. back() is valid until the next push.
template <class Frame, size_t inPlace> class WalkStack {
public:
  bool empty() const { return size_ == 0; }
  // The stack must not be empty. With 32 slots in place, frame 32 is inPlace_[31] and frame 33 is
  // the first one in deeper_.
  Frame &back() { return size_ <= inPlace ? inPlace_[size_ - 1] : deeper_.back(); }
  void push(const Frame &frame) {
    // The test uses the size before the push: at 31 the frame goes to the last slot, at 32 to the
    // vector. So deeper_ holds exactly the frames beyond inPlace, which back() and pop() rely on.
    if (size_ < inPlace)
      inPlace_[size_] = frame;
    else
      deeper_.push_back(frame);
    ++size_;
  }
  void pop() {
    // Tested before the size goes down: at 33 the vector gives up its only frame, at 32 it is
    // already empty and only the count changes.
    if (size_ > inPlace) deeper_.pop_back();
    --size_;
  }

private:
  // Frame must be default constructible and assignable. A plain struct stays uninitialised here,
  // so a walk does not pay for slots it never fills.
  Frame inPlace_[inPlace];
  std::vector<Frame> deeper_;
  size_t size_ = 0;
};

template <class Visit> KZNodeClass *walkDescendants(const KZNodeClass *root, bool backwards, Visit visit) {
  struct Frame {
    const KZNodeClass *node;
    uint64_t done; // children handled so far
  };
  WalkStack<Frame, 32> stack;
  // The root gets a frame but is never given to visit; a caller that wants the root tested does so
  // itself.
  stack.push({root, 0});
  while (!stack.empty()) {
    Frame &top = stack.back();
    uint64_t count = top.node->childCount();
    if (top.done >= count) {
      stack.pop();
      continue;
    }
    // With 3 children, backwards takes 2, 1, 0. A child still comes before its own children, so
    // for a(b, c(d)) the order is c, d, b, which is not document order reversed.
    uint64_t index = backwards ? count - 1 - top.done : top.done;
    // Counted before the push below, because the push may move the frames and leave top dangling.
    // When the walk comes back to this frame it goes on with the next child.
    ++top.done;
    KZNodeClass *child = top.node->childAt(index);
    if (!child) continue;
    Step step = visit(child);
    if (step == Step::stop) return child;
    // A child without children gets no frame, since it would only be popped again.
    if (step == Step::on && child->childCount()) stack.push({child, 0});
  }
  return nullptr;
}

// The name test of the searches: an element whose name matches (any element for a null name).
bool isWantedElement(const KZNodeClass *node, const void *name, uint32_t options) {
  // What name points to depends on options, as nameMatches reads them; a pointer of another type
  // would be read as the wrong thing.
  return node->isElement && node->nameMatches(name, options);
}

// Whether an element is among the excluded names: a StringArrayStore with option 4, else a list.
bool isExcluded(const KZNodeClass *node, const void *excluded, uint32_t options) {
  // A null excluded excludes nothing, and nodes that are not elements are never excluded.
  if (!excluded || !node->isElement) return false;
  // A list is compared with the name where it is stored: a walk over every element of a large document makes no
  // name string for each.
  if (!(options & 4)) return namedInListNoCase(node, static_cast<const char16_t *const *>(excluded));
  // The array is searched with a StrStore, so this branch does need the name as a string.
  const StrStore *name = node->elementName();
  return name && static_cast<const StringArrayStore *>(excluded)->find(*name, 0) != 0;
}

// The part of a node's own test for text content that does not look at its children.
bool ownTextContent(const KZNodeClass *node, uint32_t options) {
  // With option 1 the flag settles it before the kind is looked at, so even a comment that carries
  // it counts as content.
  if ((options & 1) && (node->flags & KZNodeClass::significant)) return true;
  bool platformSpace = options & 2;
  switch (node->kind) {
  case KZNodeClass::kindTextLines: {
    if (node->flags & KZNodeClass::comment) return false;
    const NodeTextLinesData &lines = *node->textLinesData();
    NodeTextLinesData::LineWalk walk;
    std::u16string_view line;
    // The lines are read one by one through walk, which holds the position, and reading ends at
    // the first line with content.
    while (lines.nextLine(walk, line)) {
      if (holdsNonSpace(line, platformSpace)) return true;
    }
    return false;
  }
  case KZNodeClass::kindText: {
    if (node->flags & KZNodeClass::comment) return false;
    // The decoded text is judged here, while isWhitespaceText looks at the raw units.
    return holdsNonSpace(node->getDecodedText(), platformSpace);
  }
  // An element has no text of its own; hasTextContent and hasTextOrListedElement walk its
  // descendants instead.
  default: return false;
  }
}

// The value of record (an entry of node) as a string, made when first asked for; null for a null record or one
// without value.
const StrStore *valueStringOf(const KZNodeClass &node, NodeAttribute *record) {
  if (!record || !record->hasValue()) return nullptr; // (an element in the compact form holds no value)
  NodeElementData *element = node.elementData();
  // The index is the distance from the start of the node's own entries, so record must belong to
  // this node: its third entry gives 2. A record of another node would give a meaningless index.
  return element->valueString(static_cast<uint32_t>(record - element->attributes()));
}

// Whether node is an element named name ignoring case, its name read in place.
bool isElementNamed(const KZNodeClass *node, std::u16string_view name) {
  if (!node || !node->isElement) return false;
  const std::u16string_view own = node->elementNameView();
  // An empty view means there is no name. Without this test an empty search name would equal the
  // missing name of an element.
  return !own.empty() && viewEquals(own, name, true);
}

// Replaces text by its units first .. end - 1, keeping their locations when it has any.
void cutLocated(StrStoreEx &text, uint64_t first, uint64_t end) {
  // An empty range empties the text; this also ensures that end - 1 below is not before first.
  if (first >= end) {
    text.clear();
    return;
  }
  // The range covers the whole text, so nothing is copied.
  if (first == 0 && end >= text.length) return;
  if (text.hasLocationData()) {
    StrStoreEx part;
    // The second pointer is the last unit kept, not the one after it: cutting "!--ab" to 3, 5
    // passes the places of "a" and "b".
    text.getStringWithLoc(part, text.c_str() + first, text.c_str() + end - 1, 0);
    text = std::move(part);
  } else {
    // The part is built apart because its source lies inside text, which is about to be
    // overwritten.
    StrStore part;
    text.getSubString(part, static_cast<int64_t>(first), static_cast<int64_t>(end - first), 0);
    text.setStringAndStringLength(part.c_str(), static_cast<int64_t>(part.length));
  }
}

} // namespace

// --- attribute lookups ----------------------------------------------------------------------------------------------

NodeAttribute *KZNodeClass::findAttribute(const StrStore &name, uint32_t options) const {
  // Entry 0 is the element's own name, so option 1, used directly as the first index, limits the
  // search to real attributes. Without it a search for "table" on a table element answers the name
  // entry. The other lookups with this loop work the same way.
  for (uint64_t i = options & 1; i < attributeCount(); ++i) {
    if (entryNameAt(i) == name.view()) return attributeAt(i);
  }
  return nullptr;
}

NodeAttribute *KZNodeClass::findAttributeNoCase(const StrStore &name, uint32_t options) const {
  return findAttributeNoCase(name.view(), options);
}

NodeAttribute *KZNodeClass::findAttributeNoCase(const char16_t *name, uint32_t options) const {
  if (!name) return nullptr;
  return findAttributeNoCase(std::u16string_view(name), options);
}

// With option 8 an entry counts only if its value holds more than white space. A blank one is
// passed over, not taken as the answer, so a later entry of the same name can still be found.
NodeAttribute *KZNodeClass::findAttributeNoCase(std::u16string_view name, uint32_t options) const {
  for (uint64_t i = options & 1; i < attributeCount(); ++i) {
    if (!viewEquals(entryNameAt(i), name, true)) continue;
    // (The compact form's only entry has no value.)
    if ((options & 8) && compactData()) continue;
    NodeAttribute *record = attributeAt(i);
    if ((options & 8) && (!record->hasValue() || !holdsNonSpace(record->valueView(), true))) continue;
    return record;
  }
  return nullptr;
}

NodeAttribute *KZNodeClass::findAttributeByName(const char16_t *name, uint32_t options) const {
  if (!name) return nullptr;
  // Only option 1 is passed on; the other bits have no effect in the exact search.
  return findAttributeByTextExact(name, -1, options & 1);
}

NodeAttribute *KZNodeClass::findAttributeByTextExact(const char16_t *text, int64_t length, uint32_t options) const {
  // A null or empty text and a length of 0 find nothing; a negative length reads up to the null
  // unit.
  if (!text || !*text || length == 0) return nullptr;
  std::u16string_view wanted = textView(text, length);
  for (uint64_t i = options & 1; i < attributeCount(); ++i) {
    if (entryNameAt(i) == wanted) return attributeAt(i);
  }
  return nullptr;
}

NodeAttribute *KZNodeClass::findAttributeByText(const char16_t *text, int64_t length, uint32_t options) const {
  if (!text || !*text || length == 0) return nullptr;
  std::u16string_view wanted = textView(text, length);
  for (uint64_t i = options & 1; i < attributeCount(); ++i) {
    if (viewEquals(entryNameAt(i), wanted, true)) return attributeAt(i);
  }
  return nullptr;
}

NodeAttribute *KZNodeClass::findAttributeText(const char16_t *text, uint32_t options) const {
  // Option 2 ignores case, and option 1 leaves out the name entry in both branches.
  return (options & 2) ? findAttributeByText(text, -1, options & 1) : findAttributeByTextExact(text, -1, options & 1);
}

// The index counts the name entry, so the first attribute is 1. When nothing is found index keeps
// its old value, so only the result tells whether it can be used.
bool KZNodeClass::getAttributeIndex(const StrStore &name, int64_t &index) const {
  for (uint64_t i = 1; i < attributeCount(); ++i) {
    NodeAttribute *record = attributeAt(i);
    if (record && viewEquals(record->name(), name.view(), true)) {
      index = static_cast<int64_t>(i);
      return true;
    }
  }
  return false;
}

bool KZNodeClass::getAttributeIndexByText(const char16_t *text, int64_t length, int64_t &index) const {
  if (!text) return false;
  // A length of 0 reads up to the null unit here, just like a negative one, whereas
  // findAttributeByText finds nothing for 0.
  std::u16string_view wanted = textView(text, length <= 0 ? -1 : length);
  for (uint64_t i = 1; i < attributeCount(); ++i) {
    NodeAttribute *record = attributeAt(i);
    if (record && viewEquals(record->name(), wanted, true)) {
      index = static_cast<int64_t>(i);
      return true;
    }
  }
  return false;
}

int32_t KZNodeClass::attributeFlags(int64_t index) const {
  if (index < 0 || static_cast<uint64_t>(index) >= attributeCount()) return 0;
  // The compact form is answered before a record is asked for; its single entry is a name without
  // a value.
  if (compactData()) return NodeAttribute::nameOnly;
  NodeAttribute *record = attributeAt(static_cast<uint64_t>(index));
  return record ? record->entryFlags : 0;
}

// Option 2 ignores case, option 4 also demands that the value pass checkTextKind. Option 1 is
// handed on to the lookup, and without it the name entry can be found too; option 8 only works
// together with option 2.
const StrStore *KZNodeClass::getAttributeValueStr(const char16_t *name, uint32_t options) const {
  NodeAttribute *record = (options & 2) ? findAttributeNoCase(name, options) : findAttributeByName(name, options);
  // The characters are tested first, so a missing or refused value never causes a string to be
  // made.
  const char16_t *value = record ? record->value() : nullptr;
  if (!value || ((options & 4) && !checkTextKind(value, 2))) return nullptr;
  return valueStringOf(*this, record);
}

// Null stands alike for a missing attribute, one without a value and one refused by option 4. The
// lookup is that of getAttributeValueStr, but no string is made.
const char16_t *KZNodeClass::getAttributeValue(const char16_t *name, uint32_t options) const {
  NodeAttribute *record = (options & 2) ? findAttributeNoCase(name, options) : findAttributeByName(name, options);
  const char16_t *value = record ? record->value() : nullptr;
  if (value && (options & 4) && !checkTextKind(value, 2)) return nullptr;
  return value;
}

const StrStore *KZNodeClass::getAttributeStrStore(const char16_t *name, int64_t length) const {
  // The fixed option 1 keeps the element's own name entry out of the search.
  return valueStringOf(*this, findAttributeByTextExact(name, length, 1));
}

const StrStore *KZNodeClass::getAttributeStrStoreNoCase(const char16_t *name, int64_t length) const {
  return valueStringOf(*this, findAttributeByText(name, length, 1));
}

int64_t KZNodeClass::getAttributeInt(const char16_t *name, uint32_t options) const {
  const char16_t *value = getAttributeValue(name, options);
  // The result -1 means there is no usable value, so a value that parses to -1 cannot be told from
  // a missing one.
  return value ? parseLeadingInt(value, nullptr) : -1;
}

// Gives 0 on success and 1 for an unknown what, a missing name or an index out of range. what is 1
// for the element name, 2 for the name of an entry and 3 for its value; index counts the name
// entry as 0.
int32_t KZNodeClass::getNodeText(StrStore &out, int what, int64_t index, uint32_t options) const {
  // Cleared before any test, so a failure leaves an empty text behind.
  out.clear();
  StrStore text{0, size_t{0}};
  if (what == 1) {
    const StrStore *name = elementName();
    if (!name) return 1;
    text = *name;
  } else if (what == 2 || what == 3) {
    if (index < 0 || static_cast<uint64_t>(index) >= attributeCount()) return 1;
    if (what == 2) {
      const std::u16string_view name = entryNameAt(static_cast<uint64_t>(index));
      text.setStringAndStringLength(name.data(), static_cast<int64_t>(name.size()));
    } else if (!compactData()) { // (the compact form's only entry has no value)
      // A missing value is no failure: text stays empty and the result is 0, with option 1 a bare
      // pair of quotes.
      if (const StrStore *value = valueStringOf(*this, attributeAt(static_cast<uint64_t>(index))))
        text.htmlEscape(*value, nullptr, 10);
    }
  } else {
    return 1;
  }
  // The quotes are added after the escaping, so they themselves stay plain.
  if (options & 1) out.appendChar(u'"');
  out.appendStore(text);
  if (options & 1) out.appendChar(u'"');
  return 0;
}

bool KZNodeClass::findAttributeValueContaining(int64_t &index, const StrStore &text) const {
  for (uint64_t i = 1; i < attributeCount(); ++i) {
    const StrStore *value = valueStringOf(*this, attributeAt(i));
    // The length test comes first, so a value shorter than the wanted text is never searched.
    if (value && value->length >= text.length && value->find(text.c_str(), 4) >= 0) {
      // Here the index leaves out the name entry: a match in entry 1 gives 0. getAttributeIndex
      // would call the same attribute 1.
      index = static_cast<int64_t>(i) - 1;
      return true;
    }
  }
  return false;
}

// --- namespaces ---------------------------------------------------------------------------------------------------

bool KZNodeClass::hasNamespacePrefix(const StrStore &prefix) const {
  NodeElementData *element = compactData() ? nullptr : elementData(); // the compact form declares none
  const PointerArrayManagerT<NodeNamespace> *namespaces = element ? element->namespaces() : nullptr;
  if (!namespaces) return false;
  for (uint64_t i = 0; i < namespaces->inarray; ++i) {
    NodeNamespace *declaration = (*namespaces)[i];
    // Prefixes are compared exactly, case included, and only this element's own declarations are
    // looked at.
    if (declaration && declaration->prefix.view() == prefix.view()) return true;
  }
  return false;
}

bool KZNodeClass::isNamespacePrefixDeclared(const KZNodeClass *node, const StrStore &prefix) {
  // Starts at the node itself and climbs to the top, since a declaration also holds for everything
  // below it.
  for (; node; node = node->parent) {
    if (node->hasNamespacePrefix(prefix)) return true;
  }
  return false;
}

// --- children and siblings ----------------------------------------------------------------------------------------

// Whether a child counts for the stepping operations: option 1 an element, option 2 a text with content, neither
// any node.
static bool isSteppingCandidate(const KZNodeClass *node, uint32_t options) {
  // Option 1 wins when both bits are set.
  if (options & 1) return node->isElement;
  if (options & 2) {
    return (node->kind == KZNodeClass::kindText || node->kind == KZNodeClass::kindTextLines) &&
           node->hasTextContent(1);
  }
  return true;
}

KZNodeClass *KZNodeClass::getNextChild(int64_t start, uint32_t options) const {
  // A negative start begins at the first child, and a start past the end finds nothing.
  for (uint64_t i = start < 0 ? 0 : static_cast<uint64_t>(start); i < childCount(); ++i) {
    KZNodeClass *child = childAt(i);
    // A null slot ends the search here, unlike in walkDescendants, which passes over it.
    if (!child) return nullptr;
    if (isSteppingCandidate(child, options & 3)) return child;
  }
  return nullptr;
}

KZNodeClass *KZNodeClass::getNextSibling(uint32_t options) const {
  if (!parent) return nullptr;
  int64_t index = parent->indexOfChild(const_cast<KZNodeClass *>(this));
  if (index < 0) return nullptr;
  // The node's place is looked up anew on each call, so stepping stays right even if children were
  // added or removed in between.
  return parent->getNextChild(index + 1, options);
}

KZNodeClass *KZNodeClass::getPreviousSibling(uint32_t options) const {
  if (!parent) return nullptr;
  int64_t index = parent->indexOfChild(const_cast<KZNodeClass *>(this));
  // For the first child, and for a node its parent does not list, i starts below 0 and the loop
  // does not run. Only option 1 matters here; option 2 is not looked at.
  for (int64_t i = index - 1; i >= 0; --i) {
    KZNodeClass *sibling = parent->childAt(static_cast<uint64_t>(i));
    if (!sibling) return nullptr;
    if (!(options & 1) || sibling->isElement) return sibling;
  }
  return nullptr;
}

KZNodeClass *KZNodeClass::getLastChildElement() const {
  // i runs from the count down to 1 and the child is i - 1, because an unsigned index could not go
  // below 0 to end the loop.
  for (uint64_t i = childCount(); i > 0; --i) {
    KZNodeClass *child = childAt(i - 1);
    if (!child) return nullptr;
    if (child->isElement) return child;
  }
  return nullptr;
}

KZNodeClass *KZNodeClass::findChildElement(const char16_t *name, bool exact) const {
  if (!name) return nullptr;
  for (uint64_t i = 0; i < childCount(); ++i) {
    KZNodeClass *child = childAt(i);
    const std::u16string_view childName = child ? child->elementNameView() : std::u16string_view();
    // Children without a name are passed over, so an empty name finds nothing.
    if (childName.empty()) continue;
    if (exact ? childName == name : viewEquals(childName, name, true)) return child;
  }
  return nullptr;
}

bool KZNodeClass::indexOfChildElement(int64_t &index, const StrStore &name) const {
  for (uint64_t i = 0; i < childCount(); ++i) {
    KZNodeClass *child = childAt(i);
    if (isElementNamed(child, name.view())) {
      // The place among all children, texts included; index is left alone when no child matches.
      index = static_cast<int64_t>(i);
      return true;
    }
  }
  return false;
}

int64_t KZNodeClass::countChildElements(const StrStore &name) const {
  int64_t count = 0;
  for (uint64_t i = 0; i < childCount(); ++i) {
    KZNodeClass *child = childAt(i);
    if (isElementNamed(child, name.view())) ++count;
  }
  return count;
}

// n counts element children from 1. For td, text, th and the name "th", n = 2 gives 2 and n = 1
// gives 0. Since seen is at least 1 when compared, an n of 0 or less also gives 0.
int64_t KZNodeClass::nthChildElementIs(const StrStore &name, int64_t n) const {
  int64_t seen = 0;
  for (uint64_t i = 0; i < childCount(); ++i) {
    KZNodeClass *child = childAt(i);
    if (!child || !child->isElement) continue;
    if (++seen == n) return isElementNamed(child, name.view()) ? n : 0;
  }
  return 0;
}

int64_t KZNodeClass::nthChildIs(const KZNodeClass *node, int64_t n, uint32_t options) const {
  int64_t seen = 0;
  for (uint64_t i = 0; i < childCount(); ++i) {
    KZNodeClass *child = childAt(i);
    if (!child) continue;
    // With option 1 children with text content are counted as well, so n can point at a text;
    // blank texts between elements do not shift the count.
    bool counts = child->isElement || ((options & 1) && child->hasTextContent(1));
    if (counts && ++seen == n) return child == node ? n : 0;
  }
  return 0;
}

// The node itself is not tested. For ul(li(p)) seen from ul, "p" is found only with option 1,
// which goes on down; without it the first child alone decides.
bool KZNodeClass::firstChildChainHasName(const char16_t *name, uint32_t options) const {
  const KZNodeClass *node = this;
  while (node->childCount()) {
    KZNodeClass *first = node->childAt(0);
    // A text in first place ends the chain, even one of white space only.
    if (!first || !first->isElement) return false;
    if (namedNoCase(first, name)) return true;
    if (!(options & 1)) return false;
    node = first;
  }
  return false;
}

bool KZNodeClass::lastChildChainHasName(const char16_t *name, uint32_t options) const {
  const KZNodeClass *node = this;
  while (node->childCount()) {
    KZNodeClass *last = node->childAt(node->childCount() - 1);
    // As with the first children: a text after the last element ends the chain.
    if (!last || !last->isElement) return false;
    if (namedNoCase(last, name)) return true;
    if (!(options & 1)) return false;
    node = last;
  }
  return false;
}

// runningIndex says where to start and is left on the child that matched or holds the match. To
// get the next match the caller must add 1, or it gets the same node again. After a match deeper
// down, that step also passes over the rest of that child's subtree.
KZNodeClass *KZNodeClass::findChildByAttribute(const char16_t *elementName, const char16_t *attributeName,
                                               const char16_t *value, int64_t &runningIndex,
                                               uint32_t options) const {
  if (!attributeName || !value || !*attributeName) return nullptr;
  if (runningIndex < 0) runningIndex = 0;
  auto matches = [&](const KZNodeClass *node) {
    if (!node->isElement || !hasName(node)) return false;
    // A null elementName admits any named element; option 0x10 ignores case, otherwise the name
    // must be exact.
    if (elementName && ((options & 0x10) ? !namedNoCase(node, elementName) : node->elementNameView() != elementName))
      return false;
    NodeAttribute *record =
        (options & 2) ? node->findAttributeNoCase(attributeName, 1) : node->findAttributeByName(attributeName, 1);
    if (!record || !record->hasValue()) return false;
    const std::u16string_view found = record->valueView();
    if (options & 1) {
      // With option 1 the attribute's value must be a beginning of the wanted one: "ab" fits the
      // wanted "abc", but not the other way round. The length test keeps the comparison from
      // reading past the end of value. This option goes before option 8, the exact comparison.
      return u16::length(value) >= found.size() && u16::compareNoCaseN(value, found.data(), found.size()) == 0;
    }
    if (options & 8) return found == value;
    return viewEquals(found, value, true);
  };
  for (; static_cast<uint64_t>(runningIndex) < childCount(); ++runningIndex) {
    KZNodeClass *child = childAt(static_cast<uint64_t>(runningIndex));
    if (!child) return nullptr;
    if (matches(child)) return child;
    if (options & 4) {
      // The children of a child that does not match are searched, depth first, before the next child.
      KZNodeClass *found = walkDescendants(child, false, [&](const KZNodeClass *node) {
        return matches(node) ? Step::stop : Step::on;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

// --- ancestors ----------------------------------------------------------------------------------------------------

KZNodeClass *KZNodeClass::findAncestorOrSelf(const StrStore &name, uint32_t options) const {
  // Option 1 starts at the parent, leaving the node itself out. The climb goes upwards, so the
  // nearest match wins.
  for (const KZNodeClass *node = (options & 1) ? parent.get() : this; node; node = node->parent) {
    if (node->isElement && namedNoCase(node, name.view())) {
      return const_cast<KZNodeClass *>(node);
    }
  }
  return nullptr;
}

KZNodeClass *KZNodeClass::findAncestorOrSelfInList(const char16_t *const *list, uint32_t options) const {
  for (const KZNodeClass *node = (options & 1) ? parent.get() : this; node; node = node->parent) {
    if (!node->isElement || !hasName(node)) continue;
    // A null list takes the nearest named element.
    if (!list || namedInListNoCase(node, list)) return const_cast<KZNodeClass *>(node);
  }
  return nullptr;
}

KZNodeClass *KZNodeClass::findAncestorOrSelfByText(const char16_t *name, uint32_t options) const {
  for (const KZNodeClass *node = (options & 1) ? parent.get() : this; node; node = node->parent) {
    // The name test is needed here because a null name below accepts the node without looking
    // further.
    if (!node->isElement || !hasName(node)) continue;
    if (!name || namedNoCase(node, name)) return const_cast<KZNodeClass *>(node);
  }
  return nullptr;
}

bool KZNodeClass::hasAncestor(const char16_t *name) const {
  // Must come before the search, which would read a null name as any element.
  if (!name || !*name) return false;
  return findAncestorOrSelfByText(name, 1) != nullptr;
}

bool KZNodeClass::hasAncestorIn(const char16_t *const *list) const {
  // Same reason: a null list would match any named ancestor.
  if (!list) return false;
  return findAncestorOrSelfInList(list, 1) != nullptr;
}

bool KZNodeClass::ancestorNameStartsWith(const char16_t *prefix, uint32_t options) const {
  if (!isElement || !prefix || !*prefix) return false;
  // Option 1 adds the node itself here, while in findAncestorOrSelf and its variants the same bit
  // leaves the node out.
  for (const KZNodeClass *node = (options & 1) ? this : parent.get(); node; node = node->parent) {
    if (node->isElement && hasName(node) && viewBeginsWith(node->elementNameView(), prefix, true)) return true;
  }
  return false;
}

bool KZNodeClass::hasAncestorWithAttribute(const char16_t *const *names, const char16_t *attributeName,
                                           const char16_t *const *values, uint32_t options) const {
  // Each null argument widens the test: null names allow any named ancestor, a null attributeName
  // asks for no attribute, and null values accept any value. An ancestor that fails does not end
  // the climb.
  for (const KZNodeClass *node = parent; node; node = node->parent) {
    if (!node->isElement || !hasName(node)) continue;
    if (names && !namedInListNoCase(node, names)) continue;
    if (!attributeName) return true;
    const StrStore *value = valueStringOf(*node, node->findAttributeNoCase(attributeName, 1));
    if (!value) continue;
    if (!values) return true;
    // Trimmed in a copy, since the value string belongs to the node.
    StrStore trimmed(*value);
    trimmed.trim();
    // With option 1 one listed word is enough: " a b " is trimmed to "a b" and tried as "a" and
    // then "b". A value without inner space takes the plain branch and needs no split.
    if ((options & 1) && containsHtmlSpace(trimmed)) {
      StringArrayStore tokens;
      tokens.addSplit(trimmed.c_str(), u' ', 8 | 1);
      for (uint64_t i = 0; i < tokens.count(); ++i) {
        if (valueInList(tokens.textAt(i).c_str(), values)) return true;
      }
    } else if (valueInList(trimmed.c_str(), values)) {
      return true;
    }
  }
  return false;
}

// Counts the ancestors, so a node without a parent has depth 0. For p in root(html(body(p))) the
// depth is 3, or 2 with option 2, which leaves out the topmost node. Option 1 leaves out implied
// ancestors.
int64_t KZNodeClass::getDepth(uint32_t options) const {
  int64_t depth = 0;
  for (const KZNodeClass *node = parent; node; node = node->parent) {
    if ((options & 1) && (node->flags & implied)) continue;
    if ((options & 2) && !node->parent) continue;
    ++depth;
  }
  return depth;
}

// --- descendants and document order -------------------------------------------------------------------------------

KZNodeClass *KZNodeClass::findDescendantElement(const StrStore &name) const {
  return walkDescendants(this, false, [&](const KZNodeClass *node) {
    // Exact comparison, case included; nodes without a name are passed but their children are
    // still searched.
    return hasName(node) && node->elementNameView() == name.view() ? Step::stop : Step::on;
  });
}

KZNodeClass *KZNodeClass::findDescendantElementNoCase(const char16_t *name) const {
  return walkDescendants(this, false, [&](const KZNodeClass *node) {
    return namedNoCase(node, name) ? Step::stop : Step::on;
  });
}

bool KZNodeClass::hasDescendantElementIn(const char16_t *const *list) const {
  return walkDescendants(this, false, [&](const KZNodeClass *node) {
           return namedInListNoCase(node, list) ? Step::stop : Step::on;
         }) != nullptr;
}

bool KZNodeClass::hasTextOrListedElement(const char16_t *const *list) const {
  // A descendant that has text content by its own test, or a listed element, settles it; an element's text content
  // lies in its descendants, which the walk visits anyway.
  return walkDescendants(this, false, [&](const KZNodeClass *node) {
           // With a null list any element below the node settles it.
           if (node->isElement && (!list || namedInListNoCase(node, list))) {
             return Step::stop;
           }
           return ownTextContent(node, 1) ? Step::stop : Step::on;
         }) != nullptr;
}

bool KZNodeClass::containsNode(const KZNodeClass *node) const {
  // Climbs from the node upwards, so the cost depends on its depth and not on the size of this
  // subtree. A node does not contain itself, and null gives false.
  for (const KZNodeClass *up = node ? node->parent : nullptr; up; up = up->parent) {
    if (up == this) return true;
  }
  return false;
}

bool KZNodeClass::isLastDescendant(const KZNodeClass *node) const {
  // Follows the last child of the last child and so on. True for each node on that chain, not only
  // for the deepest one; the node itself is not on it.
  const KZNodeClass *current = this;
  while (current->childCount()) {
    KZNodeClass *last = current->childAt(current->childCount() - 1);
    if (!last) return false;
    if (last == node) return true;
    current = last;
  }
  return false;
}

bool KZNodeClass::hasHeaderCell(int mode) const {
  if (mode != 1) return false;
  return walkDescendants(this, false, [](const KZNodeClass *node) {
           if (!hasName(node)) return Step::on;
           // Nothing inside a td is looked at, so the th of a table nested in a data cell does not
           // count.
           if (namedNoCase(node, u"td")) return Step::skipChildren;
           return namedNoCase(node, u"th") ? Step::stop : Step::on;
         }) != nullptr;
}

// Searches forward in document order: start's subtree, then the following siblings of start and of
// each ancestor, each with its subtree. Ancestors are not tested, as they come before start. Of
// options, 1 and 8 tell the type of name, 4 that of excluded, and 2 lets start itself be the
// answer.
KZNodeClass *KZNodeClass::findNextElement(const KZNodeClass *start, const KZNodeClass *boundary, const void *name,
                                          const void *excluded, uint32_t options) {
  if (!start) return nullptr;
  // Done before any exclusion test, so start can be the answer even if its name is excluded.
  if ((options & 2) && isWantedElement(start, name, options)) return const_cast<KZNodeClass *>(start);
  auto visit = [&](const KZNodeClass *node) {
    // Exclusion comes first: an element both excluded and wanted is not found, and its whole
    // subtree is skipped with it.
    if (isExcluded(node, excluded, options)) return Step::skipChildren;
    return isWantedElement(node, name, options) ? Step::stop : Step::on;
  };
  if (KZNodeClass *found = walkDescendants(start, false, visit)) return found;
  // The following siblings of the start node and of each ancestor, never stepping to the boundary's own siblings.
  for (const KZNodeClass *node = start; node != boundary && node->parent; node = node->parent) {
    const KZNodeClass *up = node->parent;
    int64_t index = up->indexOfChild(const_cast<KZNodeClass *>(node));
    if (index < 0) break;
    for (uint64_t i = static_cast<uint64_t>(index) + 1; i < up->childCount(); ++i) {
      KZNodeClass *sibling = up->childAt(i);
      if (!sibling) break;
      // The walk below does not visit its root, so the sibling has to be tested here.
      Step step = visit(sibling);
      if (step == Step::stop) return sibling;
      if (step == Step::skipChildren) continue;
      if (KZNodeClass *found = walkDescendants(sibling, false, visit)) return found;
    }
  }
  return nullptr;
}

KZNodeClass *KZNodeClass::findPreviousElement(const KZNodeClass *start, const void *name, const KZNodeClass *boundary,
                                              uint32_t options) {
  if (!start) return nullptr;
  if ((options & 2) && isWantedElement(start, name, options)) return const_cast<KZNodeClass *>(start);
  auto visit = [&](const KZNodeClass *node) { return isWantedElement(node, name, options) ? Step::stop : Step::on; };
  // The start node's own descendants are searched too, although they come after it in document
  // order.
  if (KZNodeClass *found = walkDescendants(start, true, visit)) return found;
  // Ancestors are passed without being tested, so a wanted parent is not found;
  // findPrecedingElement does test them.
  for (const KZNodeClass *node = start; node != boundary && node->parent; node = node->parent) {
    const KZNodeClass *up = node->parent;
    int64_t index = up->indexOfChild(const_cast<KZNodeClass *>(node));
    for (int64_t i = index - 1; i >= 0; --i) {
      KZNodeClass *sibling = up->childAt(static_cast<uint64_t>(i));
      if (!sibling) break;
      // The sibling is tested before its subtree, so of a wanted element and a wanted one inside
      // it the outer is answered. findPrecedingElement goes the other way round.
      if (visit(sibling) == Step::stop) return sibling;
      if (KZNodeClass *found = walkDescendants(sibling, true, visit)) return found;
    }
  }
  return nullptr;
}

KZNodeClass *KZNodeClass::findPrecedingElement(const KZNodeClass *start, const StrStore &name, uint32_t options) {
  return findPrecedingElement(start, name.view(), options);
}

// At each level from start upwards: the subtree, the node itself, then its previous element
// siblings. Option 1 leaves out start's subtree, option 2 the siblings, option 4 stops after the
// first level and option 8 passes over implied elements.
KZNodeClass *KZNodeClass::findPrecedingElement(const KZNodeClass *start, std::u16string_view name, uint32_t options) {
  // The name is read in place: no name string is made for the elements passed.
  auto wanted = [&](const KZNodeClass *node) {
    if (!node->isElement) return false;
    const std::u16string_view found = node->elementNameView();
    // Equal sizes are checked first, so comparing found.size() units stays within both names.
    return node->attributeCount() > 0 && found.size() == name.size() &&
           u16::compareNoCaseN(found.data(), name.data(), found.size()) == 0 &&
           (!(options & 8) || !(node->flags & implied));
  };
  // The element children of a node from the last backwards, each after its own element children (the subtree of
  // a child is searched before the child itself).
  auto searchChildren = [&](const KZNodeClass *root) -> KZNodeClass * {
    // Without element children there is nothing to search (and no stack to make).
    bool elementChildren = false;
    for (uint64_t i = 0; i < root->childCount() && !elementChildren; ++i)
      elementChildren = root->childAt(i) && root->childAt(i)->isElement;
    if (!elementChildren) return nullptr;
    struct Frame {
      const KZNodeClass *node;
      uint64_t left; // children not yet taken, counted from the end
    };
    std::vector<Frame> stack{{root, root->childCount()}};
    while (!stack.empty()) {
      Frame &top = stack.back();
      if (top.left > 0) {
        // left goes down before it is used: with 3 children left the child at 2 is taken. After
        // the push, which may move the frames, top is not used again.
        KZNodeClass *child = top.node->childAt(--top.left);
        if (child && child->isElement) stack.push_back({child, child->childCount()});
        continue;
      }
      // Copied out first, because pop_back ends the frame that top refers to.
      const KZNodeClass *done = top.node;
      stack.pop_back();
      // An element is tested once its children are done, so for div(p) the p comes before the div.
      // The root is left out; the caller tests it afterwards.
      if (done != root && wanted(done)) return const_cast<KZNodeClass *>(done);
    }
    return nullptr;
  };
  uint32_t levelOptions = options;
  // From the second level on the subtree is left out: it holds the branch just climbed and the
  // siblings already searched, as well as nodes that follow start.
  for (const KZNodeClass *level = start; level; level = level->parent, levelOptions |= 1) {
    if (!(levelOptions & 1)) {
      if (KZNodeClass *found = searchChildren(level)) return found;
    }
    // start itself is tested too, after its own descendants.
    if (wanted(level)) return const_cast<KZNodeClass *>(level);
    if (!(levelOptions & 2)) {
      for (KZNodeClass *sibling = level->getPreviousSibling(1); sibling; sibling = sibling->getPreviousSibling(1)) {
        if (KZNodeClass *found = searchChildren(sibling)) return found;
        if (wanted(sibling)) return sibling;
      }
    }
    if (levelOptions & 4) break;
  }
  return nullptr;
}

// --- text tests ---------------------------------------------------------------------------------------------------

bool KZNodeClass::hasTextContent(uint32_t options) const {
  if (ownTextContent(this, options)) return true;
  if (!isElement) return false;
  // An element's content is that of its children: elements are searched further, other nodes answer for
  // themselves.
  return walkDescendants(this, false, [&](const KZNodeClass *node) {
           // Checked for elements as well, since with option 1 an element flagged significant
           // counts without any text in it.
           if (ownTextContent(node, options)) return Step::stop;
           return node->isElement ? Step::on : Step::skipChildren;
         }) != nullptr;
}

bool KZNodeClass::isWhitespaceText() const {
  if (kind == kindText) {
    const std::u16string_view raw = rawTextView();
    // An empty text is not white space here, whereas a node of text lines with no lines or only
    // blank ones gives true below.
    return !raw.empty() && std::all_of(raw.begin(), raw.end(), [](char16_t c) { return u16::isSpace(c); });
  }
  if (kind == kindTextLines) {
    const NodeTextLinesData &lines = *textLinesData();
    NodeTextLinesData::LineWalk walk;
    std::u16string_view line;
    while (lines.nextLine(walk, line)) {
      if (holdsNonSpace(line, true)) return false;
    }
    return true;
  }
  return false;
}

bool KZNodeClass::beginsWithLineBreak() const {
  if (kind == kindTextLines) {
    NodeTextLinesData::LineWalk walk;
    std::u16string_view first;
    // An empty first line means that the text opens with a break; a node without lines gives
    // false.
    return textLinesData()->nextLine(walk, first) && first.empty();
  }
  if (kind == kindText) {
    // Unit 1 lies on the line of unit 0 unless a run of its own puts it elsewhere.
    const std::u16string_view view = rawTextView();
    // These cheap tests on the stored units come first, so the copy with locations is made only
    // for a text that may qualify.
    if (view.size() < 2 || view[0] != u' ' || !textMayHaveRunAtUnitOne()) return false;
    StrStoreEx raw;
    getLocatedText(raw);
    Location first, second;
    raw.getLocation(first, int64_t{0}, StrStoreEx::locationOfRun);
    raw.getLocation(second, int64_t{1}, StrStoreEx::locationOfRun);
    return first.line > 0 && second.line > first.line;
  }
  return false;
}

bool KZNodeClass::anyChildBeginsWithLineBreak() const {
  if (kind == kindTextLines) return beginsWithLineBreak();
  if (!isElement) return false;
  // Any child will do, not just the first.
  for (uint64_t i = 0; i < childCount(); ++i) {
    if (childAt(i) && childAt(i)->beginsWithLineBreak()) return true;
  }
  return false;
}

// Handles one child for testChildren; result means something only when decided is true. Test 1
// asks about all children, so a misfit settles it as false; tests 2 and 3 ask for any child, so a
// hit settles it as true.
void KZNodeClass::testChildStep(const KZNodeClass *child, int test, uint32_t options, bool &result, bool &decided) {
  decided = false;
  switch (test) {
  case 1:
    if (!child || child->kind != kindText) {
      result = false;
      decided = true;
    }
    break;
  case 2:
    if (child && child->hasTextContent(options & 3)) {
      result = true;
      decided = true;
    }
    break;
  case 3:
    if (child && child->beginsWithLineBreak()) {
      result = true;
      decided = true;
    }
    break;
  default:
    result = false;
    decided = true;
    break;
  }
}

bool KZNodeClass::testChildren(int test, uint32_t options) const {
  if (test < 1 || test > 3) return false;
  for (uint64_t i = 0; i < childCount(); ++i) {
    bool result = false, decided = false;
    testChildStep(childAt(i), test, options, result, decided);
    if (decided) return result;
  }
  return test == 1; // every child was a single text (or there were none)
}

bool KZNodeClass::textBetweenSiblings(const KZNodeClass *first, const KZNodeClass *second) {
  if (!first || !second || !first->parent || first->parent != second->parent) return false;
  const KZNodeClass *up = first->parent;
  int64_t from = up->indexOfChild(const_cast<KZNodeClass *>(first));
  int64_t to = up->indexOfChild(const_cast<KZNodeClass *>(second));
  // With first at 2 and second at 5 the children 3 and 4 are tested. If second comes before first
  // the loop does not run and the answer is false.
  for (int64_t i = from + 1; from >= 0 && i < to; ++i) {
    KZNodeClass *between = up->childAt(static_cast<uint64_t>(i));
    // No options: the significant flag is not considered, and only space, TAB, LF and CR count as
    // blank.
    if (between && between->hasTextContent(0)) return true;
  }
  return false;
}

bool KZNodeClass::isServerDirectiveText(const StrStore &text, uint32_t options) {
  std::u16string_view view = text.view();
  // The text is expected without its angle brackets. Two units are needed, or a lone "%" would
  // serve as both the front and the back. Option 2 goes before option 1.
  if (options & 2) return view.size() >= 2 && view.front() == u'%' && view.back() == u'%';
  if (options & 1) return view.starts_with(u"!--#");
  return false;
}

// options tell what name points to: with 1 a list of names, else with 8 a StrStore, else a
// null-ended string. A null name accepts any element, even one without a name.
bool KZNodeClass::nameMatches(const void *name, uint32_t options) const {
  if (!isElement) return false;
  if (!name) return true;
  if (options & 1) return namedInListNoCase(this, static_cast<const char16_t *const *>(name));
  if (options & 8) return namedNoCase(this, static_cast<const StrStore *>(name)->view());
  return namedNoCase(this, static_cast<const char16_t *>(name));
}

// --- texts and locations ------------------------------------------------------------------------------------------

void KZNodeClass::getPlainText(StrStore &out) const {
  out.clear();
  if (kind == kindText) {
    const std::u16string_view raw = rawTextView();
    out.appendChars(raw.data(), raw.size());
  } else if (kind == kindTextLines) {
    const NodeTextLinesData &lines = *textLinesData();
    const uint64_t count = lines.lineCount();
    const bool lastOpen = lines.isLastLineOpen();
    NodeTextLinesData::LineWalk walk;
    std::u16string_view line;
    while (lines.nextLine(walk, line)) {
      out.appendChars(line.data(), line.size());
      // Each line but the last gets a break, and the last one too unless it is open: "a" and "b"
      // give "a\r\nb\r\n", or "a\r\nb" with an open last line.
      if (walk.index < count || !lastOpen) out.appendText(u"\r\n");
    }
  }
}

void KZNodeClass::getLocatedText(StrStoreEx &out) const {
  out.clear();
  if (kind == kindText) {
    if (elementForm_ != textInBlock) {
      // As the short form gives it back.
      out.clear(true);
      const std::u16string_view units = rawTextView();
      out.setStringAndStringLength(units.data(), units.size());
      const Location start = wordTextStart();
      out.startLocation = start;
      // The start location counts only with this flag, which getTextLocation looks at, so the two
      // must be set together.
      out.stateFlags = static_cast<uint8_t>(out.stateFlags | StrStoreEx::hasStartLocation);
      if (elementForm_ == textBlankLine)
        out.setLocationAt(1, Location{static_cast<int64_t>(units.size() - 1), start.line + 1, 1});
    } else {
      textData()->copyRawText(out);
    }
  } else if (kind == kindTextLines) {
    textLinesData()->getTextWithLoc(out);
  }
}

std::u16string_view KZNodeClass::decodedTextOf() const {
  if (kind == kindText && elementForm_ != textInBlock) return rawTextView(); // final: no decoding
  NodeTextData *data = textData();
  return data ? data->decodedView() : std::u16string_view();
}

// Collects the texts below node into out. Option 1 takes texts, 4 leaves out comments, 2 strips
// comment marks, 0x40 puts angle brackets round them, 0x20 writes a placeholder for significant
// nodes, 0x10 keeps what out holds. Option 8 collects no text but reports what the first text is.
// A null or childless node gives 1.
int32_t KZNodeClass::getTextContent(const KZNodeClass *node, StrStoreEx *out, uint32_t options, uint32_t *flagWord) {
  if (flagWord) *flagWord = 0;
  if (out && !(options & 0x10)) out->clear();
  if (!node || !node->childCount()) return 1;

  // One frame per element being collected; only the first frame reports a result and a flag word.
  struct Frame {
    const KZNodeClass *node;
    uint64_t next;
    uint32_t options;
  };
  std::vector<Frame> stack{{node, 0, options}};
  // A result ends the whole walk only in the first frame. In a nested element it just gives up the
  // rest of that element, and the walk goes on in its parent.
  auto endFrame = [&](int32_t result) -> bool { // true when the whole walk ends with result
    if (stack.size() == 1) return true;
    (void)result; // a nested element's result is not used
    stack.pop_back();
    return false;
  };
  while (!stack.empty()) {
    Frame &top = stack.back();
    if (top.next >= top.node->childCount()) {
      if (stack.size() == 1) return 0;
      stack.pop_back();
      continue;
    }
    // next moves on before any push, which may move the frames; for the same reason the options
    // are copied out of top.
    const KZNodeClass *child = top.node->childAt(top.next++);
    uint32_t opts = top.options;
    uint32_t *flags = stack.size() == 1 ? flagWord : nullptr;
    if (!child) throw Exception(u"KZNodeClass::getTextContent(): node is nullptr");

    if (child->isElement) {
      stack.push_back({child, 0, opts | 0x10});
      continue;
    }
    // Stands before the test of option 1, so the placeholder is written even when texts are not
    // collected.
    if ((opts & 0x20) && out && (child->flags & significant)) {
      out->dropLocations();
      out->appendText(u"{text}");
      continue;
    }
    bool textLike = child->kind == kindText || child->kind == kindTextLines;
    if (!(opts & 1) || !textLike) continue;
    bool isComment = child->flags & comment;
    if ((opts & 4) && isComment) continue;

    // The first text that is not blank decides: 0 for plain text, 1 for a comment or a text
    // starting with "!--". Blank texts are passed over, and reaching the end gives 0.
    if (opts & 8) {
      if (isComment) {
        if (endFrame(1)) return 1;
        continue;
      }
      StrStore plain;
      child->getPlainText(plain);
      plain.trim();
      if (plain.isEmpty()) continue;
      int32_t probe = plain.view().starts_with(u"!--") ? 1 : 0;
      if (endFrame(probe)) return probe;
      continue;
    }

    StrStoreEx text;
    child->getLocatedText(text);
    if ((opts & (2 | 0x40)) && (isComment || (child->flags & markupText))) {
      if (opts & 2) {
        uint64_t start = 0;
        while (start < text.length && u16::isSpace(text.c_str()[start])) ++start;
        // Leading white space has to go first, or the "!--" would not be found at the start.
        cutLocated(text, start, text.length);
        if (text.view().starts_with(u"!--")) {
          // Set by the first comment directly under node and then kept: 1 if out held only white
          // space up to then, 2 if it held other text.
          if (flags && out && (*flags & 3) == 0) {
            bool onlySpace = true;
            for (char16_t c : out->view()) onlySpace = onlySpace && isSpaceTabLfCr(c);
            *flags = onlySpace ? 1 : 2;
          }
          // The end never moves before unit 3, so the opening "!--" is not eaten. "!--ab-- " goes
          // from 8 to 7 for the space and to 5 for the dashes, leaving "ab".
          uint64_t end = text.length;
          while (end > 3 && u16::isSpace(text.c_str()[end - 1])) --end;
          // Needs 5 units, so that the closing dashes are not those of the opening: "!----"
          // becomes empty, "!---" leaves "-".
          if (end >= 5 && text.c_str()[end - 1] == u'-' && text.c_str()[end - 2] == u'-') end -= 2;
          cutLocated(text, 3, end);
        }
        if (out && !text.isEmpty()) out->append(text);
        continue;
      }
      std::u16string_view view = text.view();
      // Again 5 units keep the opening and closing dashes apart: "!--ab--" becomes "<!--ab-->",
      // while "!---" is added as it stands.
      if (view.size() >= 5 && view.starts_with(u"!--") && view.ends_with(u"--")) {
        StrStoreEx wrapped;
        wrapped.appendText(u"<");
        wrapped.append(text);
        wrapped.appendText(u">");
        text = std::move(wrapped);
      }
      if (out) out->append(text);
      continue;
    }
    if (out) out->append(text);
  }
  return 0;
}

void KZNodeClass::getLocation(Location &out) const {
  // Set first, so each early return below leaves an unknown location.
  out.setUnknown();
  if (isElement) {
    if (const Location at = nameEntryLocation(); at.line >= 0) out = at;
    return;
  }
  if (kind == kindText) {
    StrStoreEx raw;
    getLocatedText(raw);
    if (!raw.hasLocationData()) return;
    uint64_t i = 0;
    while (i < raw.length && u16::isSpace(raw.c_str()[i])) ++i;
    // A text of white space only has no better place, so its first unit is used.
    if (i == raw.length) i = 0;
    raw.getLocation(out, static_cast<int64_t>(i), StrStoreEx::locationOfRun);
    return;
  }
  if (kind == kindTextLines) {
    StrStoreEx text;
    textLinesData()->getTextWithLoc(text);
    if (!text.hasLocationData()) return;
    uint64_t i = 0;
    while (i < text.length && u16::isSpace(text.c_str()[i])) ++i;
    if (i == text.length) i = 0;
    text.getLocation(out, static_cast<int64_t>(i), StrStoreEx::locationOfRun);
  }
}

// Gives the place of the first unit, white space included, where getLocation looks for the first
// visible one. For an element this is the start of its collected text, or its name entry if that
// has no known place.
void KZNodeClass::getTextLocation(Location &out) const {
  out.setUnknown();
  StrStoreEx text;
  if (kind == kindText || kind == kindTextLines) {
    getLocatedText(text);
  } else {
    getTextContent(this, &text, 1, nullptr);
  }
  if (text.runs) {
    text.getLocation(out, int64_t{0}, StrStoreEx::locationOfRun);
  } else if (text.stateFlags & StrStoreEx::hasStartLocation) {
    out = text.startLocation;
    // A start location without a length of its own is given that of the whole text, or -1 if the
    // text is empty.
    if (out.length <= 0) out.length = text.length ? static_cast<int64_t>(text.length) : -1;
  }
  if (out.line <= 0 && isElement) {
    out = nameEntryLocation();
  }
}

// Gives, for example, "//div[@id='a']/p[2]" for the second p in a div with the id a. With option 1
// ids are not used and the path starts at the top.
void KZNodeClass::getXPath(StrStore &out, uint32_t options) const {
  out.clear();
  if (!isElement || !elementName()) return;
  // Build the path from the node up: each element contributes "/name[n]" until an element with an id (the "//"
  // shortcut) or a top node ends the climb; the pieces are then joined from the top down.
  std::vector<StrStore> pieces;
  StrStore head{0, size_t{0}}; // what stands before the pieces: "//...", "/" or nothing
  const KZNodeClass *node = this;
  while (true) {
    const StrStore &name = *node->elementName();
    if (!(options & 1)) {
      const StrStore *value = valueStringOf(*node, node->findAttributeByName(u"id", 1));
      if (value) {
        bool apostrophe = value->containsChar(u'\'');
        bool quote = value->containsChar(u'"');
        // An XPath 1.0 string has no escapes, so a value with both kinds of quotes cannot be
        // written; such an id is ignored and the climb goes on.
        if (!(apostrophe && quote)) {
          char16_t mark = apostrophe ? u'"' : u'\'';
          head.appendText(u"//");
          head.appendStore(name);
          head.appendText(u"[@id=");
          head.appendChar(mark);
          head.appendStore(*value);
          head.appendChar(mark);
          head.appendText(u"]");
          break;
        }
      }
    }
    // The parent as the path sees it: implied elements are stepped over, and so add no piece.
    const KZNodeClass *logical = node->parent;
    while (logical && (logical->flags & implied)) logical = logical->parent;
    if (!logical) {
      if (pieces.empty()) head.appendText(u"/"); // a top node alone gives "/"; under it the "/" is not repeated
      break;
    }
    // n counts the elements with exactly this name among the logical parent's children up to and including this
    // element. Implied elements are no part of a path: the children of an implied child count in its place.
    uint64_t n = 0;
    walkDescendants(logical, false, [&](const KZNodeClass *child) {
      // Tested before the implied flag, so that the node ends the count even if it is implied
      // itself.
      if (child == node) {
        ++n;
        return Step::stop;
      }
      // With table(tbody(tr, tr)) and an implied tbody, the walk goes into the tbody and the
      // second tr becomes "/tr[2]" under the table. Other children are counted but not entered.
      if (child->flags & implied) return Step::on;
      if (child->elementName() && child->elementName()->view() == name.view()) ++n;
      return Step::skipChildren;
    });
    StrStore piece(u"/");
    piece.appendStore(name);
    piece.appendChar(u'[');
    piece.appendUInt64(n);
    piece.appendChar(u']');
    pieces.push_back(std::move(piece));
    if (!logical->isElement || !logical->elementName()) break; // a root that is not an element adds nothing
    node = logical;
  }
  out.appendStore(head);
  // The pieces were gathered from the node upwards, so they are joined in reverse.
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out.appendStore(*it);
}
