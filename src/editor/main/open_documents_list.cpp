#include "editor/main/open_documents_list.h"

#include <algorithm>
#include <string_view>

#include "platform/text.h"
#include "ui/interface_utilities.h"

namespace mainwin {

namespace {

int compareNoCase(const std::u16string &a, const std::u16string &b) {
  const int order = u16::compareNoCaseN(a.data(), b.data(), std::min(a.size(), b.size()));
  if (order != 0) return order;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The order of a file manager: runs of digits compare by their number ("2" before "10"), other characters ignoring
// case; names that differ only there fall back to their spelling, so that the order is total.
int compareNatural(std::u16string_view a, std::u16string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      size_t endA = i, endB = j;
      while (endA < a.size() && isDigit(a[endA])) ++endA;
      while (endB < b.size() && isDigit(b[endB])) ++endB;
      // Leading zeros do not count; a longer number is the larger one.
      size_t startA = i, startB = j;
      while (startA + 1 < endA && a[startA] == u'0') ++startA;
      while (startB + 1 < endB && b[startB] == u'0') ++startB;
      if (endA - startA != endB - startB) return endA - startA < endB - startB ? -1 : 1;
      const int digits = a.substr(startA, endA - startA).compare(b.substr(startB, endB - startB));
      if (digits != 0) return digits;
      i = endA;
      j = endB;
      continue;
    }
    const int order = u16::compareNoCaseN(a.data() + i, b.data() + j, 1);
    if (order != 0) return order;
    ++i;
    ++j;
  }
  if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
  return a.compare(b);
}

} // namespace

void OpenDocumentsSort::columnClicked(int32_t clicked) { ui::toggleSortColumn(clicked, column, direction); }

void OpenDocumentsSort::sort(std::vector<OpenDocumentRow> &rows) const {
  const bool ascending = direction != 0;
  // An empty result text sorts as the last text in either direction.
  const std::u16string noResults = ascending ? u"zzzzzz" : u"000000";
  auto compare = [&](const OpenDocumentRow &a, const OpenDocumentRow &b) -> int {
    switch (column) {
      case 0: return compareNatural(a.name, b.name);
      case 1: return compareNoCase(a.results.empty() ? noResults : a.results, b.results.empty() ? noResults : b.results);
      case 2: return a.parser.compare(b.parser);
      case 3: return compareNatural(a.fullName, b.fullName);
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
