#pragma once
// The per-document lists of the main window without a window: the element counts of the Structure tab with their
// order, and the text of the Response tab.
#include <cstdint>
#include <string>
#include <vector>

class fileinfoclass;

// One element of the counts: its name and how often it was used, started and ended.
struct TagCountRow {
  std::u16string element;
  int64_t used = 0;
  int64_t start = 0;
  int64_t end = 0;
};

// The Percent column: end / start * 100 with two decimals, "-" when the element was never started.
std::u16string tagCountPercentText(const TagCountRow &row);

// The element count list: the rows in their order, the document shown (tag, null: none) and the sort arrow
// (column, up for ascending). revision counts up whenever the rows change.
struct TagCountList {
  std::vector<TagCountRow> rows;
  std::u16string structureText; // the shown document's structure text (empty without a result)
  const fileinfoclass *tag = nullptr;
  int32_t sortArrowColumn = -1;
  bool sortArrowUp = true;
  uint64_t revision = 0;
};

// Compares two rows by a column (0 Element, 1 Used, 2 Start, 3 End, 4 Percent; others equal), ascending.
int compareTagCountItems(const TagCountRow &a, const TagCountRow &b, int32_t column);

// The Response tab: the text shown and the document it belongs to (tag, null: none).
struct ResponseView {
  std::u16string text;
  const fileinfoclass *tag = nullptr;
  uint64_t revision = 0;
};

// The text of the Response tab for a document without a response.
inline constexpr const char16_t *noResponseText = u"No progress to show.";

// A longest line above this many characters sets fileinfoclass::flagLongLines.
inline constexpr uint64_t longLineLimit = 34700;
