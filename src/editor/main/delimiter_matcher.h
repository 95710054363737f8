#pragma once
// DelimiterMatcher: a scanner over the lines of an edit document, forwards and backwards from a line and column,
// that finds the partner of a bracket, comment delimiter or quote and the tags before and after a place. It never
// changes the document. Every scan reads at most its budget of units from where it began and then answers "nothing
// more", as at the document's ends.
#include <cstdint>
#include <string>

namespace ui {
class EditorControl;
}

namespace mainwin {

class DelimiterMatcher {
 public:
  enum flags_t : uint32_t {
    lineLoaded = 0x1,
    foundEndTag = 0x2,
    foundSelfClosing = 0x4,
    pairSet = 0x8,
    foundOpen = 0x10,
    foundClose = 0x20,
    foundSymmetric = 0x40,
    reachedTop = 0x80,
  };

  DelimiterMatcher(const ui::EditorControl &document, int64_t line, int64_t startColumn, int64_t budget);

  bool nextLine();
  bool previousLine();
  bool isOpenDelimiterAt(int64_t column) const;
  bool isCloseDelimiterAt(int64_t column) const;
  void setPairFromOpen(int64_t column);
  void setPairFromClose(int64_t column);
  void setPair(std::u16string open, std::u16string close);
  // What stands at the start column (mode 1 also stops the tag scan at a ">").
  bool locateAtCaret(int32_t mode);
  bool findPairBackward();
  bool findPairForward();
  bool findCharForward();
  bool previousTag();
  bool nextTag();
  // The next ">" outside quotes from column of the current line on.
  bool findTagEnd(int64_t column);

  // The unit at column of the current line; 0 outside it.
  char16_t at(int64_t column) const;
  bool startsWith(int64_t column, std::u16string_view text) const;

  std::u16string text; // the current line
  int64_t line = 0;
  int64_t startColumn = 0;
  int64_t position = 0;
  std::u16string openDelimiter, closeDelimiter;
  std::u16string tagName;
  int64_t nameStart = 0, nameEnd = 0;
  int64_t closeColumn = -1, openColumn = -1, afterNameColumn = -1;
  // Where the last delimiter, character or tag ("<") was found.
  int64_t foundLine = -1, foundColumn = -1;
  uint32_t flags = 0;

 private:
  bool load(int64_t index);
  // One unit back or forward, across lines; false at the ends.
  bool stepBack();
  bool stepForward();
  void readName(int64_t from);
  bool gtEndsTag() const;
  bool skipBackToCommentOpen(std::u16string_view open);
  bool skipForwardPast(std::u16string_view close);

  const ui::EditorControl &document_;
  int64_t budget_;
};

} // namespace mainwin
