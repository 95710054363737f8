/*
 * Keeps the rows of the open documents sorted at all times. A row that arrives gets a collation
 * key for the sort column, finds its place by a binary search over those keys, and is entered in a
 * set of listed documents that answers membership without a scan. The vector and the set must
 * change together, and the keys must belong to the column in the sort state, so a change of column
 * or direction has to be followed by a resort before rows are added or compared again.
 */
#include "editor/main/open_documents_list.h"

#include <algorithm>
#include <string_view>

#include "platform/collation.h"
#include "platform/text.h"
#include "ui/interface_utilities.h"

namespace mainwin {

namespace {

// Compares the common length first; when that is equal the shorter text comes first, so "ab"
// precedes "abc".
int compareNoCase(std::u16string_view a, std::u16string_view b) {
  const int order = u16::compareNoCaseN(a.data(), b.data(), std::min(a.size(), b.size()));
  if (order != 0) return order;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Names, parsers and full names: the locale's order, case counting, numbers by their value ("document-2" before
// "document-10").
int compareCollated(const std::u16string &a, const std::u16string &b) {
  return collation::compareTexts(a, b, false, true);
}

} // namespace

// Touches the sort state alone: a list that uses it keeps its old order and keys until resort()
// runs.
void OpenDocumentsSort::columnClicked(int32_t clicked) { ui::toggleSortColumn(clicked, column, direction); }

// Equal rows give false in both directions, as std::stable_sort and std::upper_bound require.
// Descending is therefore not a mirror image of ascending: equal rows keep their relative order.
bool OpenDocumentsSort::before(const OpenDocumentRow &a, const OpenDocumentRow &b) const {
  const bool ascending = direction != 0;
  // An empty result text sorts as the last text in either direction.
  const std::u16string_view noResults = ascending ? u"zzzzzz" : u"000000";
  const auto results = [&](const OpenDocumentRow &row) -> const std::u16string_view {
    return row.results.empty() ? noResults : std::u16string_view(row.results);
  };
  int order = 0;
  // Both rows need a key, and both keys must come from the current column, since nothing here
  // checks which text a key was made from. Rows without keys, as OpenDocumentsSort::sort may get
  // them, are collated text by text below.
  if (a.keyed && b.keyed && column != 1) {
    order = a.sortKey.compare(b.sortKey);
    return ascending ? order < 0 : order > 0;
  }
  switch (column) {
    case 0: order = compareCollated(a.name, b.name); break;
    case 1: order = compareNoCase(results(a), results(b)); break;
    case 2: order = compareCollated(a.parser, b.parser); break;
    case 3: order = compareCollated(a.fullName, b.fullName); break;
    // An unknown column leaves order at 0, so all rows count as equal and stay where they are.
    default: break;
  }
  return ascending ? order < 0 : order > 0;
}

void OpenDocumentsSort::sort(std::vector<OpenDocumentRow> &rows) const {
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const OpenDocumentRow &a, const OpenDocumentRow &b) { return before(a, b); });
}

// The set answers for a document without a row; the linear scan runs just for listed ones.
int64_t OpenDocumentsList::find(const void *document) const {
  if (!holds(document)) return -1;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i]->document == document) return static_cast<int64_t>(i);
  return -1;
}

// For the results column, or an unknown one, the key is emptied and keyed cleared, so no key of an
// earlier column can take part in a comparison.
void OpenDocumentsList::keyRow(OpenDocumentRow &row) const {
  const std::u16string *text = order.column == 0   ? &row.name
                               : order.column == 2 ? &row.parser
                               : order.column == 3 ? &row.fullName
                                                   : nullptr;
  row.keyed = text != nullptr;
  row.sortKey = text ? collation::sortKey(*text, false, true) : std::string();
}

// Expects a document that has no row yet; one that may have a row goes through update(). The key
// is made first because the search compares by it.
size_t OpenDocumentsList::add(OpenDocumentRow row) {
  keyRow(row);
  auto made = std::make_unique<OpenDocumentRow>(std::move(row));
  const auto at = std::upper_bound(rows_.begin(), rows_.end(), made, [&](const auto &a, const auto &b) {
    return order.before(*a, *b);
  });
  listed_.insert(made->document);
  // The index is taken before the insertion, which invalidates the iterator.
  const size_t index = static_cast<size_t>(at - rows_.begin());
  rows_.insert(at, std::move(made));
  return index;
}

int64_t OpenDocumentsList::remove(const void *document) {
  const int64_t index = find(document);
  if (index < 0) return index;
  rows_.erase(rows_.begin() + index);
  listed_.erase(document);
  return index;
}

// The old row leaves before the new one is placed, so the new index counts without it: in A, B, C,
// renaming B to Z gives from 1 and to 2.
OpenDocumentsList::Moved OpenDocumentsList::update(OpenDocumentRow row) {
  const int64_t from = remove(row.document);
  return {from, add(std::move(row))};
}

// The texts and keys stay as they are, so the order still holds and no sort is needed.
void OpenDocumentsList::replace(const void *old, const void *replacement) {
  if (!holds(old)) return;
  for (const auto &row : rows_)
    if (row->document == old) row->document = replacement;
  listed_.erase(old);
  listed_.insert(replacement);
}

// Rows are appended unsorted and without regard to their keys; resort() then makes all keys and
// sorts once.
void OpenDocumentsList::assign(std::vector<OpenDocumentRow> rows) {
  rows_.clear();
  listed_.clear();
  for (OpenDocumentRow &row : rows) {
    listed_.insert(row.document);
    rows_.push_back(std::make_unique<OpenDocumentRow>(std::move(row)));
  }
  resort();
}

void OpenDocumentsList::resort() {
  // All keys are renewed before the sort starts, since a comparison of keys from two different
  // columns would mean nothing.
  for (const auto &row : rows_) keyRow(*row);
  std::stable_sort(rows_.begin(), rows_.end(), [&](const auto &a, const auto &b) { return order.before(*a, *b); });
}

std::u16string openDocumentsCaption(size_t count) {
  return u"(" + u16::fromUtf8(std::to_string(count)) + u") Open Documents";
}

} // namespace mainwin
