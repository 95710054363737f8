#pragma once
// The bookmarks of a document's messages: one text position per bookmark number (0 to 10000, in the order the
// messages were placed), kept in step with edits of the edit document. The edit document reports each change as
// (position, units removed, units added) in UTF-16 units, after the change; a position follows it as a text cursor
// does. A bookmark remembers the line it was placed on (its start and end); a change that removes that whole line
// loses the bookmark.
#include <cstddef>
#include <cstdint>
#include <vector>

class MessageBookmarks {
public:
  // The highest bookmark number a document gets.
  static constexpr int32_t maximumNumber = 10000;

  // Whether the document keeps bookmarks at all.
  bool enabled = true;

  void clear() {
    marks_.clear();
    ++revision_;
  }
  // Places bookmark number at offset on the line that runs from lineStart to lineEnd (the offset of its break, or
  // of the text's end). Numbers are placed in order from 0; false when number is not the next one.
  bool add(int32_t number, int64_t offset, int64_t lineStart, int64_t lineEnd);
  // Loses the bookmark (nothing when there is none).
  void remove(int32_t number);
  // The current offset of a valid bookmark, -1 when there is none or it was lost.
  int64_t offset(int32_t number) const;
  bool valid(int32_t number) const { return offset(number) >= 0; }
  std::size_t size() const { return marks_.size(); }
  // Counts up with every change of the bookmarks (placing, losing, an edit that moved them).
  uint64_t revision() const { return revision_; }
  // An edit of the document: removed units at position were replaced by added units.
  void contentsChange(int64_t position, int64_t removed, int64_t added);

private:
  struct Mark {
    int64_t offset;
    int64_t lineStart;
    int64_t lineEnd;
    bool valid;
  };
  std::vector<Mark> marks_;
  uint64_t revision_ = 0;
};
