#include "editor/app/common/document_lists.h"

#include <cstdio>

#include "platform/collation.h"
#include "platform/text.h"

namespace {

// The percent as a number for the order: -1 for "-".
double percentValue(const TagCountRow &row) {
  return row.start == 0 ? -1.0 : static_cast<double>(row.end) / static_cast<double>(row.start) * 100.0;
}

int sign(int64_t value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

} // namespace

std::u16string tagCountPercentText(const TagCountRow &row) {
  if (row.start == 0) return u"-";
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", percentValue(row));
  return u16::fromUtf8(buffer);
}

int compareTagCountItems(const TagCountRow &a, const TagCountRow &b, int32_t column) {
  switch (column) {
    case 0: return collation::compareTexts(a.element, b.element, false);
    case 1: return sign(a.used - b.used);
    case 2: return sign(a.start - b.start);
    case 3: return sign(a.end - b.end);
    // Hundredths of a percent, the difference cut to a whole number.
    case 4: return sign(static_cast<int64_t>(percentValue(a) * 100.0 - percentValue(b) * 100.0));
    default: return 0;
  }
}
