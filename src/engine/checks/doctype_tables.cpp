// The lookups of the document-type tables.
#include "engine/checks/doctype_tables.h"

#include <algorithm>
#include <iterator>

namespace doctype_tables {

namespace {

#include "engine/checks/doctype_tables_data.inc"

// Adds 32 to the 26 ASCII capitals, so u'A' (65) becomes u'a' (97); other units, accented capitals
// included, come back unchanged.
constexpr char16_t lowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// a (any case) against b (lower case): below 0, 0 or above 0 as a sorts before, equal to or after b.
int compareFolded(std::u16string_view a, std::u16string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Folding is applied to a alone, so a capital in b would be compared as it stands and miss its
    // lower-case match.
    const char16_t x = lowerAscii(a[i]);
    if (x != b[i]) return x < b[i] ? -1 : 1;
  }
  // With an equal common part the shorter text sorts first: "h" against "h1" gives -1.
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// compareFolded folds its first argument, so the predicate puts the searched name there and asks
// whether it sorts after the row. The rows must be sorted by lower-case name.
template <class Row, size_t N> const Row *findRow(const Row (&rows)[N], std::u16string_view element) {
  const Row *row = std::lower_bound(std::begin(rows), std::end(rows), element, [](const Row &r, std::u16string_view e) {
    return compareFolded(e, r.element) > 0;
  });
  // lower_bound yields the first row not before element, which may be a different, later name,
  // hence the equality test.
  return row != std::end(rows) && compareFolded(element, row->element) == 0 ? row : nullptr;
}

template <size_t N> bool sortedHolds(const char16_t *const (&list)[N], std::u16string_view name, bool withCase) {
  const auto *found = std::lower_bound(std::begin(list), std::end(list), name,
                                       [withCase](const char16_t *entry, std::u16string_view n) {
                                         // With withCase the units are compared as they stand, so
                                         // "P" misses an entry "p" that it finds without.
                                         return withCase ? std::u16string_view(entry) < n : compareFolded(n, entry) > 0;
                                       });
  if (found == std::end(list)) return false;
  return withCase ? name == *found : compareFolded(name, *found) == 0;
}

} // namespace

bool NameList::holds(std::u16string_view name) const {
  // A default list has count 0 and null pointers: end equals sorted, nothing is read and the
  // answer is false.
  const char16_t *const *end = sorted + count;
  const char16_t *const *found = std::lower_bound(
      sorted, end, name, [](const char16_t *entry, std::u16string_view n) { return compareFolded(n, entry) > 0; });
  return found != end && compareFolded(name, *found) == 0;
}

const AttributeRow *obsoleteAttributeRow(std::u16string_view element) { return findRow(obsoleteAttributeRows, element); }

const AttributeRow &obsoleteGlobalRow() { return obsoleteGlobalRow_; }

const AttributeRow *presentationalAttributeRow(std::u16string_view element) {
  return findRow(presentationalAttributeRows, element);
}

const AttributeRow *deprecatedAttributeRow(std::u16string_view element) {
  return findRow(deprecatedAttributeRows, element);
}

const StrictAttributeRow *strictAttributeRow(std::u16string_view element) {
  return findRow(strictAttributeRows, element);
}

bool elementListHolds(ElementList list, std::u16string_view element) {
  switch (list) {
  case ElementList::xhtmlBasic10: return sortedHolds(xhtml_basic_1_0, element, false);
  case ElementList::xhtmlBasic11: return sortedHolds(xhtml_basic_1_1, element, false);
  case ElementList::xhtml11: return sortedHolds(xhtml_1_1, element, true);
  case ElementList::strictDisallowed: return sortedHolds(strict_disallowed, element, false);
  }
  return false;
}

} // namespace doctype_tables
