#pragma once
// The Open Documents window's list without a window: its rows, their order by the sort column and direction, and
// the window's caption.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace mainwin {

struct OpenDocumentRow {
  std::u16string name;     // column 0
  std::u16string results;  // column 1: the summary of the last validation; empty before one
  std::u16string parser;   // column 2
  std::u16string fullName; // column 3
  int32_t tab = -1;        // the document's tab
  const void *document = nullptr; // the document the row shows
  // The collation key of the sort column's text (OpenDocumentsList keeps it), so that comparing two rows compares
  // bytes; keyed is false while there is none.
  std::string sortKey;
  bool keyed = false;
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
  // Whether a comes before b in this order.
  bool before(const OpenDocumentRow &a, const OpenDocumentRow &b) const;
};

// The rows in the order shown, kept sorted while documents come, change and go: a row finds its place by a binary
// search and moves no other row's texts, so a change costs a few comparisons and never a sort of the whole list. A
// row among equal ones goes after them.
class OpenDocumentsList {
 public:
  OpenDocumentsSort order;

  size_t size() const { return rows_.size(); }
  const OpenDocumentRow &row(size_t index) const { return *rows_[index]; }
  // Whether the document has a row.
  bool holds(const void *document) const { return listed_.count(document) != 0; }
  // The index of the document's row, -1 when it has none.
  int64_t find(const void *document) const;
  // Inserts the row at its place: its index.
  size_t add(OpenDocumentRow row);
  // Removes the document's row: the index it had, -1 when it had none.
  int64_t remove(const void *document);
  // Renews the row of row.document, adding it when it has none: the index it had (-1 none) and its new index.
  struct Moved {
    int64_t from;
    size_t to;
  };
  Moved update(OpenDocumentRow row);
  // The rows of old now show replacement (their texts stay until they are renewed).
  void replace(const void *old, const void *replacement);
  // Takes the rows and sorts them once.
  void assign(std::vector<OpenDocumentRow> rows);
  // Sorts the rows again by order (after a change of the column or direction).
  void resort();

 private:
  // Gives the row the key of the sort column's text (the name, parser and full name columns).
  void keyRow(OpenDocumentRow &row) const;
  std::vector<std::unique_ptr<OpenDocumentRow>> rows_;
  std::unordered_set<const void *> listed_;
};

// "(" + count + ") Open Documents".
std::u16string openDocumentsCaption(size_t count);

} // namespace mainwin
