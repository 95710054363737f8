#pragma once
// The Open Documents window's list without a window: its rows, their order by the sort column and direction, and
// the window's caption.
#include <cstdint>
#include <string>
#include <vector>

namespace mainwin {

struct OpenDocumentRow {
  std::u16string name;     // column 0
  std::u16string results;  // column 1: the summary of the last validation; empty before one
  std::u16string parser;   // column 2
  std::u16string fullName; // column 3
  int32_t tab = -1;        // the document's tab
  const void *document = nullptr; // the document the row shows
};

// The list's sort state: a click on the sort column flips the direction, a click on another column sorts by it
// ascending (direction 1).
struct OpenDocumentsSort {
  int32_t column = 0;
  int32_t direction = 1; // 1 ascending, 0 descending

  void columnClicked(int32_t clicked);
  // Sorts the rows (equal rows keep their order). Names, parsers and full names sort by the locale's order with
  // numbers by their value; results ignore case, and rows without results come last in both directions.
  void sort(std::vector<OpenDocumentRow> &rows) const;
};

// "(" + count + ") Open Documents".
std::u16string openDocumentsCaption(size_t count);

} // namespace mainwin
