#pragma once
// Small yes/no tests shared by the content-model checks, the built-in checks, the string checks and the markup
// checker: the content category of a node of the document tree, membership of a name in one of the system's name
// lists, and the shape of simple values (digit strings, number lists, percentages, URI schemes). Each is a pure
// function of its arguments and of the node tree. Attribute look-ups ignore case and use decoded values; element
// names are compared ignoring case unless a test says otherwise.
#include <cstdint>
#include <string_view>

class KZNodeClass;
class StrStore;

namespace values {

// Flag 1 skips the name-list test. *attributeName (may be null) gets the attribute that decided: href, controls or
// usemap.
bool isInteractiveContent(const KZNodeClass *node, uint32_t flags, const char16_t **attributeName);
// Bit of the mark of isInteractiveOrTabindexElement: the tabindex attribute decided.
inline constexpr uint32_t markTabindex = 1;
// isInteractiveContent, or (unless flag 2) an element with a tabindex attribute. Clears both outs first.
bool isInteractiveOrTabindexElement(const KZNodeClass *node, uint32_t flags, uint32_t *mark,
                                    const char16_t **attributeName);
bool isActivatableElement(const KZNodeClass *node);
// Flag 1 skips the name-list test.
bool isLabelableElement(const KZNodeClass *node, uint32_t flags);

// Name lists.
bool isMediaElementName(std::u16string_view name);
bool isXhtml11ElementName(const StrStore &name); // with case
// The element lists that answer the configuration's element queries for a name the loaded configuration does not
// know (ignoring case; null: false): an element that ends with an end tag (those of a sitemap, "loc" and "url"), and
// an element of HTML (a flow content element or an element of XHTML 1.1).
bool isBuiltinEndTagElementName(const char16_t *name);
bool isBuiltinElementName(const char16_t *name);
bool isHtmxAttributeName(const char16_t *name);   // after an optional "data-"; "hx-on:" names too
bool isAriaAttributeName(const char16_t *name);

// Value shapes.
// A letter, then letters, digits, '+', '-' and '.', then ':'.
bool hasUriScheme(const char16_t *text);
// Flag of isDigitString: not all digits may be "0".
inline constexpr uint32_t digitsNotAllZero = 1;
// ASCII digits only, at least minimum of them.
bool isDigitString(const char16_t *text, int64_t minimum, uint32_t flags);
// Flags of checkNumberList.
inline constexpr uint32_t numberListConforming = 1; // only conforming numbers count
inline constexpr uint32_t numberListMinus = 2;      // '+' conforms, and a '-' right after a number starts the next
// Reads numbers separated by white space and at most one ',': the count read; *text is left where reading stopped
// (at a final comma that no number followed). A null or empty text gives 0 with *text unchanged.
int64_t checkNumberList(const char16_t **text, uint32_t flags);

} // namespace values
