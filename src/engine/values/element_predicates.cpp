// The element, attribute and value predicates. Name lists are sorted tables (element_predicates_data.inc) searched
// ignoring case, except the XHTML 1.1 names, which are searched with case.
#include "engine/values/element_predicates.h"

#include <iterator>
#include <string_view>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/values/ascii_names.h"
#include "engine/values/email_address.h"
#include "engine/values/value_numbers.h"

namespace values {

namespace {

using std::u16string_view;

#include "engine/values/element_predicates_data.inc"

// The counts tie the code to the generated tables: a table that gains or loses a name does not
// compile until its number here is changed too.
static_assert(std::size(flowContentNames) == 83 && std::size(phrasingContentNames) == 57);
static_assert(std::size(obsoletePhrasingNames) == 11 && std::size(interactiveContentNames) == 14);
static_assert(std::size(labelableElementNames) == 8 && std::size(mediaElementNames) == 3);
static_assert(std::size(xhtml11ElementNames) == 83 && std::size(focusableElementNames) == 7);
static_assert(std::size(sitemapElementNames) == 2);
static_assert(std::size(bodyOkLinkTypes) == 8 && std::size(specialMetaNames) == 3);
static_assert(std::size(htmxAttributeNames) == 35 && std::size(ariaAttributeNames) == 52);
// The look-ups are binary searches, which would miss names in a table out of order, so the order
// is checked by the compiler.
static_assert(ascii_names::isSortedList(flowContentNames, std::size(flowContentNames)) &&
              ascii_names::isSortedList(phrasingContentNames, std::size(phrasingContentNames)) &&
              ascii_names::isSortedList(obsoletePhrasingNames, std::size(obsoletePhrasingNames)) &&
              ascii_names::isSortedList(interactiveContentNames, std::size(interactiveContentNames)) &&
              ascii_names::isSortedList(labelableElementNames, std::size(labelableElementNames)) &&
              ascii_names::isSortedList(mediaElementNames, std::size(mediaElementNames)) &&
              ascii_names::isSortedList(xhtml11ElementNames, std::size(xhtml11ElementNames)) &&
              ascii_names::isSortedList(sitemapElementNames, std::size(sitemapElementNames)) &&
              ascii_names::isSortedList(focusableElementNames, std::size(focusableElementNames)) &&
              ascii_names::isSortedList(bodyOkLinkTypes, std::size(bodyOkLinkTypes)) &&
              ascii_names::isSortedList(specialMetaNames, std::size(specialMetaNames)) &&
              ascii_names::isSortedList(htmxAttributeNames, std::size(htmxAttributeNames)) &&
              ascii_names::isSortedList(ariaAttributeNames, std::size(ariaAttributeNames)));

// The table size is taken from the array type, so a list cannot be searched with the wrong length.
// A negative index from findSorted means the name is not listed.
template <size_t N> bool inList(const u16string_view (&list)[N], u16string_view name) {
  return ascii_names::findSorted(list, N, name) >= 0;
}

bool named(u16string_view name, u16string_view listed) { return ascii_names::equalsNoCase(name, listed); }

bool isElement(const KZNodeClass *node) { return node && node->isElement; }

// Attribute look-ups ignore case and leave the element-name entry out.
NodeAttribute *attribute(const KZNodeClass &node, const char16_t *name) { return node.findAttributeNoCase(name, 1); }
bool hasAttribute(const KZNodeClass &node, const char16_t *name) { return attribute(node, name) != nullptr; }

// Whether the decoded value of the attribute contains part, ignoring case.
bool attributeContains(const KZNodeClass &node, const char16_t *name, u16string_view part) {
  NodeAttribute *found = attribute(node, name);
  if (!found || !found->hasValue()) return false;
  const u16string_view value = found->valueView();
  // Written as a sum because value.size() - part.size() would wrap around for a value shorter than
  // part.
  for (size_t i = 0; i + part.size() <= value.size(); ++i)
    if (ascii_names::equalsNoCase(value.substr(i, part.size()), part)) return true;
  return false;
}

bool isHiddenInput(const KZNodeClass &node) {
  // The type is matched as a part of the value, so a value that has "hidden" anywhere in it
  // counts.
  return named(node.elementNameView(), u"input") && attributeContains(node, u"type", u"hidden");
}

bool isSpaceUnit(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

} // namespace

// --- document nodes -----------------------------------------------------------------------------------------------

bool isInteractiveContent(const KZNodeClass *node, uint32_t flags, const char16_t **attributeName) {
  if (!node) return false;
  // Flag 1 skips the list test: the caller vouches for the node, and only the attribute conditions
  // below are applied.
  if (!(flags & 1) && !(isElement(node) && inList(interactiveContentNames, node->elementNameView()))) return false;
  // Only flag 1 lets a node that is not an element get this far; it has no attributes to judge by
  // and is accepted.
  if (!node->isElement) return true;
  const u16string_view name = node->elementNameView();
  // Writes the deciding name only when the attribute is there; otherwise *attributeName keeps its
  // old value, so a caller that reads it has to set it first.
  auto decidedBy = [&](const char16_t *deciding) {
    const bool present = hasAttribute(*node, deciding);
    if (present && attributeName) *attributeName = deciding;
    return present;
  };
  if (named(name, u"a")) return decidedBy(u"href");
  if (named(name, u"audio") || named(name, u"video")) return decidedBy(u"controls");
  if (named(name, u"img") || named(name, u"object")) return decidedBy(u"usemap");
  // The condition is turned round here: an input counts unless it is hidden, and no attribute name
  // is reported for it.
  if (named(name, u"input")) return !attributeContains(*node, u"type", u"hidden");
  // Names without a condition of their own are interactive just by being listed, or by flag 1.
  return true;
}

bool isInteractiveOrTabindexElement(const KZNodeClass *node, uint32_t flags, uint32_t *mark,
                                    const char16_t **attributeName) {
  // Both results are cleared first, because isInteractiveContent writes the name only on some of
  // its paths.
  if (mark) *mark = 0;
  if (attributeName) *attributeName = nullptr;
  // An element interactive by itself wins over its tabindex: an "a" with both href and tabindex
  // reports "href" and leaves the mark 0. Without href the tabindex decides, and the mark is set.
  if (isInteractiveContent(node, 0, attributeName)) return true;
  // Flag 2 switches the tabindex rule off, leaving just the test above.
  if ((flags & 2) || !isElement(node) || !hasAttribute(*node, u"tabindex")) return false;
  if (mark) *mark |= markTabindex;
  if (attributeName) *attributeName = u"tabindex";
  return true;
}

bool isActivatableElement(const KZNodeClass *node) {
  if (!node) return false;
  if (node->isElement) {
    const u16string_view name = node->elementNameView();
    // These names are enough by themselves: an "a" needs no href here, unlike in
    // isInteractiveContent.
    if (named(name, u"a") || named(name, u"button") || named(name, u"th")) return true;
    if (named(name, u"input")) {
      for (const char16_t *type : {u"radio", u"checkbox", u"submit", u"image", u"reset", u"button"})
        if (attributeContains(*node, u"type", type)) return true;
      // An input is settled here, so a text field is not activatable even when it has a tabindex.
      return false;
    }
    if (named(name, u"select")) {
      // A select counts when it has multiple or a size above 1; one with neither goes on to the
      // tabindex test at the end.
      if (hasAttribute(*node, u"multiple")) return true;
      return node->getAttributeInt(u"size", 2) > 1; // read as a decimal integer, ignoring the name's case
    }
  }
  // A tabindex makes an element activatable only if it is not interactive already: an img with
  // tabindex and no usemap passes, one with both does not.
  return !isInteractiveContent(node, 0, nullptr) && isElement(node) && hasAttribute(*node, u"tabindex");
}

bool isLabelableElement(const KZNodeClass *node, uint32_t flags) {
  if (!node) return false;
  // Flag 1 skips the list as in isInteractiveContent; a node that is not an element is then
  // accepted, and a hidden input is still refused.
  if (!(flags & 1) && !(isElement(node) && inList(labelableElementNames, node->elementNameView()))) return false;
  return !(node->isElement && isHiddenInput(*node));
}

// --- name lists ---------------------------------------------------------------------------------------------------

bool isMediaElementName(u16string_view name) { return inList(mediaElementNames, name); }

bool isXhtml11ElementName(const StrStore &name) {
  const u16string_view text = name.view();
  // Has its own search because inList ignores case. The range from low up to but not including
  // high shrinks at each step, so 83 names take at most 7 comparisons.
  size_t low = 0, high = std::size(xhtml11ElementNames);
  while (low < high) {
    const size_t middle = (low + high) / 2;
    if (xhtml11ElementNames[middle] == text) return true;
    if (text < xhtml11ElementNames[middle]) high = middle;
    else low = middle + 1;
  }
  return false;
}

bool isBuiltinEndTagElementName(const char16_t *name) { return name && inList(sitemapElementNames, name); }

bool isBuiltinElementName(const char16_t *name) {
  // Here the XHTML 1.1 names are searched ignoring case, so a name refused by isXhtml11ElementName
  // for its capitals can pass.
  return name && (inList(flowContentNames, name) || inList(xhtml11ElementNames, name));
}

bool isHtmxAttributeName(const char16_t *name) {
  if (!name) return false;
  u16string_view text = name;
  // One "data-" is dropped, so "data-hx-get" is looked up as "hx-get".
  if (ascii_names::beginsNoCase(text, u"data-")) text.remove_prefix(5);
  // The part after "hx-on:" is an event name and cannot be listed, so the beginning alone decides.
  return inList(htmxAttributeNames, text) || ascii_names::beginsNoCase(text, u"hx-on:");
}

bool isAriaAttributeName(const char16_t *name) { return name && inList(ariaAttributeNames, name); }

// --- value shapes -------------------------------------------------------------------------------------------------

bool hasUriScheme(const char16_t *text) {
  // The first unit must be a letter, so ":x" and "1a:" are refused.
  if (!text || !ascii_names::isLetter(*text)) return false;
  for (++text;; ++text) {
    const char16_t c = *text;
    if (c == u':') return true;
    // The terminating zero is not an allowed unit, so this test also ends the loop: "http" without
    // a colon gives false.
    if (!(ascii_names::isLetter(c) || ascii_names::isDigit(c) || c == u'+' || c == u'-' || c == u'.')) return false;
  }
}

bool isDigitString(const char16_t *text, int64_t minimum, uint32_t flags) {
  // An empty text is refused even when minimum is 0.
  if (!text || !*text) return false;
  int64_t count = 0;
  bool allZero = true;
  for (; *text; ++text, ++count) {
    if (!ascii_names::isDigit(*text)) return false;
    if (*text != u'0') allZero = false;
  }
  // Leading zeros count towards the length: "007" passes with minimum 3, while "000" fails when
  // digitsNotAllZero is set.
  return count >= minimum && !((flags & digitsNotAllZero) && allZero);
}

int64_t checkNumberList(const char16_t **text, uint32_t flags) {
  // Nothing to read: the count is 0 and the caller's pointer stays where it was.
  if (!text || !*text || !**text) return 0;
  int32_t parserFlags = 0;
  if (flags & numberListConforming) parserFlags |= numberMustConform;
  if (flags & numberListMinus) parserFlags |= numberPlusConforms;
  const char16_t *p = *text;
  const char16_t *comma = nullptr; // the comma before the number being read
  int64_t count = 0;
  for (;;) {
    double value = 0;
    NumberParseState state;
    state.result = &value;
    state.text = p;
    state.flags = parserFlags;
    if (!runNumberParse(state)) {
      // A comma without a number after it is not part of the list: "1, 2, x" returns 2 and leaves
      // *text at the second comma. Without a comma, *text stays after the white space that was
      // skipped.
      if (comma) p = comma;
      break;
    }
    ++count;
    // Kept to tell later whether white space followed the number, since white space alone is
    // enough as a separator.
    const char16_t *after = state.cursor;
    p = after;
    while (isSpaceUnit(*p)) ++p;
    // The earlier comma now has its number, so a later failure must not go back to it.
    comma = nullptr;
    if (*p == u',') {
      comma = p++;
      while (isSpaceUnit(*p)) ++p;
    } else if (p == after && !((flags & numberListMinus) && *p == u'-')) {
      break; // no separator follows
    }
  }
  *text = p;
  return count;
}

} // namespace values
