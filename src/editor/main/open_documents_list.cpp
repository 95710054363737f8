#include "editor/main/open_documents_list.h"

#include <algorithm>
#include <string_view>

#include "platform/collation.h"
#include "platform/text.h"
#include "ui/interface_utilities.h"

namespace mainwin {

namespace {

int compareNoCase(const std::u16string &a, const std::u16string &b) {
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

void OpenDocumentsSort::columnClicked(int32_t clicked) { ui::toggleSortColumn(clicked, column, direction); }

void OpenDocumentsSort::sort(std::vector<OpenDocumentRow> &rows) const {
  const bool ascending = direction != 0;
  // An empty result text sorts as the last text in either direction.
  const std::u16string noResults = ascending ? u"zzzzzz" : u"000000";
  auto compare = [&](const OpenDocumentRow &a, const OpenDocumentRow &b) -> int {
    switch (column) {
      case 0: return compareCollated(a.name, b.name);
      case 1: return compareNoCase(a.results.empty() ? noResults : a.results, b.results.empty() ? noResults : b.results);
      case 2: return compareCollated(a.parser, b.parser);
      case 3: return compareCollated(a.fullName, b.fullName);
      default: return 0;
    }
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const OpenDocumentRow &a, const OpenDocumentRow &b) {
    const int order = compare(a, b);
    return ascending ? order < 0 : order > 0;
  });
}

std::u16string openDocumentsCaption(size_t count) {
  return u"(" + u16::fromUtf8(std::to_string(count)) + u") Open Documents";
}

} // namespace mainwin
