#pragma once
// The tables of the document-type checks, generated from tools/doctype_tables/ (doctype_tables_data.inc): the
// attributes HTML5 makes obsolete and the presentational ones per element, the attributes HTML 4.01 deprecates, the
// element lists of the XHTML document types and strict HTML, and the attributes the strict document types do not
// allow. Rows are found by binary search on the element name and attributes by binary search in a row's sorted
// list, both ignoring ASCII case; nothing is scanned per tag.
#include <cstdint>
#include <string_view>

namespace doctype_tables {

// One list of attribute names (lower case): in the order the messages name them, and sorted for the lookup.
struct NameList {
  const char16_t *const *names = nullptr;
  const char16_t *const *sorted = nullptr;
  uint8_t count = 0;

  // Whether name equals one of the list's names ignoring ASCII case.
  bool holds(std::u16string_view name) const;
};

// The attributes of one element; msgid is the row's message id (-1 for none).
struct AttributeRow {
  const char16_t *element;
  NameList attributes;
  int32_t msgid;
};

// The extra advice of a strict-attribute row.
enum Advice : uint8_t {
  adviceNone,
  adviceCss,    // the CSS of the listed attributes the tag carries
  adviceAlign,  // text alignment (getValueString 18)
  adviceTable,  // table alignment and background colour (16 and 17)
  adviceCell,   // background image and colour (20 and 17)
  adviceScript, // type instead of language
};

// The attributes one element may not have, in XHTML 1.1, strict HTML 4 and strict XHTML 1.0 (a list without names:
// not checked in that document type).
struct StrictAttributeRow {
  const char16_t *element;
  NameList modes[3];
  Advice advice;
};

enum class ElementList : uint8_t { xhtmlBasic10, xhtmlBasic11, xhtml11, strictDisallowed };

// The row of element (ignoring ASCII case), or null.
const AttributeRow *obsoleteAttributeRow(std::u16string_view element);
const AttributeRow &obsoleteGlobalRow();
const AttributeRow *presentationalAttributeRow(std::u16string_view element);
const AttributeRow *deprecatedAttributeRow(std::u16string_view element);
const StrictAttributeRow *strictAttributeRow(std::u16string_view element);
// Whether list holds element: ignoring ASCII case, except xhtml11, which compares with case.
bool elementListHolds(ElementList list, std::u16string_view element);

} // namespace doctype_tables
