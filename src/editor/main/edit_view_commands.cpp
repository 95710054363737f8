// The hooks around the edit views' commands and the Edit and View commands on the current view.
#include <charconv>

#include "editor/main/editing_model.h"
#include "editor/main/main_window_ids.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

namespace {

bool hasSelection(const ui::EditorControl &view) { return view.anchorOffset() != view.cursorOffset(); }

// A decimal field: false when it is not a number that fits.
bool parseField(const std::u16string &field, int64_t &value) {
  // std::from_chars reads char, so the field is narrowed first. Units above 0x7F are refused
  // because the cast would cut them down: U+0131 would turn into the digit "1".
  std::string narrow;
  for (char16_t unit : field) {
    if (unit > 0x7F) return false;
    narrow.push_back(static_cast<char>(unit));
  }
  const char *end = narrow.data() + narrow.size();
  const auto [stop, error] = std::from_chars(narrow.data(), end, value);
  // Requiring stop == end refuses trailing characters as in "12a"; an empty field or an overflow
  // shows up in error. A leading minus does parse, so callers check the range themselves.
  return error == std::errc() && stop == end;
}

std::u16string decimal(int64_t value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

} // namespace

void EditingModel::indentSelectionWithTab(ui::EditorControl *view) {
  const int64_t anchor = view->anchorOffset(), cursor = view->cursorOffset();
  const int64_t first = view->lineOfOffset(std::min(anchor, cursor));
  int64_t last = view->lineOfOffset(std::max(anchor, cursor));
  // A selection that ends at a line's start leaves that line alone.
  if (last > first && view->lineStart(last) == std::max(anchor, cursor)) --last;
  // The group makes the tabs of all lines a single undo step.
  view->beginUndoGroup();
  for (int64_t line = first; line <= last; ++line) {
    // The line's start is read anew on each pass, since every tab inserted above has moved it by
    // one.
    const int64_t start = view->lineStart(line);
    view->select(start, start);
    view->insertAtCursor(u"\t");
  }
  view->endUndoGroup();
  // The selection grows with the tabs: it covers the same lines.
  const int64_t added = last - first + 1;
  // The direction is kept, so the caret stays at the end where it was. For "ab", "cd" with anchor
  // 1 and cursor 4, two tabs go in and the selection becomes 0 to 6: it starts at the first line's
  // start to take in that line's tab, and its end moves by the number of tabs.
  const bool forwards = anchor <= cursor;
  const int64_t low = view->lineStart(first), high = std::max(anchor, cursor) + added;
  if (forwards) view->select(low, high);
  else view->select(high, low);
}

bool EditingModel::beforeCommand(ui::EditorControl *view, ViewCommand &command, bool shiftDown) {
  // Without a selection the command runs unchanged; the rules below are for selections only.
  if (!view || !hasSelection(*view)) return true;
  const bool smart = options_.flags4 & f4SmartIndent;
  if (command == ViewCommand::tab || command == ViewCommand::indent || command == ViewCommand::indentToPrevious) {
    // The tabs are inserted here, so false keeps the view from indenting a second time.
    if (options_.flags40 & f40UseTabCharacter) {
      indentSelectionWithTab(view);
      return false;
    }
    command = smart ? ViewCommand::indentToPrevious : ViewCommand::indent;
  } else if (command == ViewCommand::unindent || command == ViewCommand::unindentToPrevious) {
    command = smart ? ViewCommand::unindentToPrevious : ViewCommand::unindent;
  }
  // Runs after the smart-indent choice, so Shift reverses whichever form was chosen: tab with
  // smart indent becomes indentToPrevious and then unindentToPrevious. Commands that already
  // unindent match neither test and stay as they are.
  if (shiftDown && command == ViewCommand::indent) command = ViewCommand::unindent;
  if (shiftDown && command == ViewCommand::indentToPrevious) command = ViewCommand::unindentToPrevious;
  return true;
}

void EditingModel::afterCommand(ui::EditorControl *view, ViewCommand command, char16_t ch) {
  switch (command) {
  // Moving the caret ends the run of typed text, and the early return skips markEdited because the
  // text has not changed.
  case ViewCommand::navigate: typedText_.clear(); return;
  case ViewCommand::character:
    // When the typing rules answer false the character is neither remembered nor marked as an edit
    // here.
    if (!typedCharacterRules(view, ch)) return;
    if (ch != 0) typedText_.push_back(ch);
    break;
  case ViewCommand::backspace:
    // pop_back on an empty string is undefined, and a backspace may well delete text that was not
    // typed in this run.
    if (!typedText_.empty()) typedText_.pop_back();
    break;
  default: break;
  }
  host_.markEdited();
}

void EditingModel::toggleBookmark(int32_t name) {
  ui::EditorControl *view = host_.currentEditView();
  if (name < 0 || name >= ui::EditorControl::bookmarkCount || !view || !view->hasDocument()) return;
  // A name marks one place at a time: the old bookmark goes, then the name is set at the caret, so
  // repeating the command moves the bookmark.
  if (view->bookmarkOffset(name) >= 0) {
    view->deleteBookmark(name);
    host_.setStatusBarText(u"Deleted old bookmark.", 0);
  }
  view->setBookmark(name, view->cursorOffset());
}

void EditingModel::gotoBookmark(int32_t name) {
  ui::EditorControl *view = host_.currentEditView();
  if (name < 0 || name >= ui::EditorControl::bookmarkCount || !view) return;
  // A negative offset means that the bookmark is not set, and the caret stays.
  const int64_t offset = view->bookmarkOffset(name);
  if (offset >= 0) ui::gotoEditOffset(view, offset, ui::gotoClearSelection);
}

void EditingModel::goToLine() {
  ui::EditorControl *view = host_.currentEditView();
  if (!view) return;
  int64_t lines = view->hasDocument() ? view->lineCount() : 0;
  // A text that ends in a line break has no line after it: the empty line the view shows there is not counted.
  if (lines > 1 && view->lineText(lines - 1).empty()) --lines;
  if (lines < 1) {
    host_.messageBox(u"This document is empty. Can't go to a line.", u"Brindle: Document Empty", boxInformation,
                     u"This document is empty.");
    return;
  }
  const GoToLineAnswer answer = host_.askGoToLine(lines);
  if (!answer.ok) return;
  bool lineValid = true, characterValid = true;
  // -1 means no target yet. Both fields are optional, and the caret moves only if one of them
  // gives a place.
  int64_t target = -1, line = -1;
  if (!answer.line.empty()) {
    int64_t n = 0;
    if (!parseField(answer.line, n) || n < 1 || n > lines) {
      lineValid = false;
    } else {
      line = n - 1;
      target = view->lineStart(line);
    }
  }
  // A valid character replaces the target that the line gave: line "3" and character "5" first aim
  // at the start of line index 2, then at column 4 of it. An invalid one leaves the line's start
  // as the target.
  if (!answer.character.empty()) {
    int64_t c = 0;
    if (!parseField(answer.character, c) || c < 1) {
      characterValid = false;
    } else {
      // A position past the line's end is its end; positions count UTF-16 units.
      target = ui::lineColumnToOffset(view, line, c - 1);
    }
  }
  // The move comes before the messages, so a valid line is still reached when the character is
  // wrong.
  if (target >= 0) {
    ui::gotoEditOffset(view, target, ui::gotoClearSelection | ui::gotoHighlightLine);
    view->scrollToCursor();
    view->focus();
  }
  // At most one message appears; a wrong line takes precedence over a wrong character.
  if (!lineValid)
    host_.messageBox(u"Valid line numbers are 1 to " + decimal(lines) + u".", u"Brindle: Invalid Line Number", boxError,
                     u"The line number entered is invalid.");
  else if (!characterValid)
    host_.messageBox(u"You've entered an invalid character position.", u"Brindle: Invalid Character Position", boxError,
                     u"The character position is invalid.");
}

void EditingModel::wordWrapClick(bool editorReady) {
  if (!editorReady) return;
  // Only switching off is refused; switching on passes whatever the line lengths.
  if ((options_.flags40 & f40WordWrap) && host_.currentDocumentHasLongLines()) {
    host_.setStatusBarText(u"Can't turn word wrap off because the document contains extremely long line(s).",
                           statusRefused);
    return;
  }
  options_.flags40 ^= f40WordWrap;
  host_.applyWordWrap();
}

void EditingModel::wrapAtMarginClick(bool editorReady) {
  if (!editorReady) return;
  // Has to be read before the toggle below, which changes one of the two bits.
  const bool bothOff = !(options_.flags40 & (f40WordWrap | f40WrapAtMargin));
  options_.flags40 ^= f40WrapAtMargin;
  // From both off, one click turns both on. With word wrap already on only the margin bit flips,
  // and switching the margin off later leaves word wrap on.
  if (bothOff) {
    options_.flags40 |= f40WordWrap;
    host_.setStatusBarText(u"Turning on word wrap too.", 0);
  }
  host_.applyWordWrap();
}

} // namespace mainwin
