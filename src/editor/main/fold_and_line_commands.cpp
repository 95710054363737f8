// Edit > Fold over the tag folds of the current view, the line commands of Edit > Advanced, the bookmark submenus'
// state, the structure views' click, the views' status changes, and the view switches of the gutter, the message lines and the tool bar lock.
#include <algorithm>

#include "editor/main/editing_model.h"
#include "editor/main/fold_ranges.h"
#include "platform/text.h"

namespace mainwin {

namespace {

// Word units, white space and the rest: a word move passes one run of a class.
int unitClass(char16_t c) {
  if (u16::isSpace(c)) return 0;
  return u16::isAlpha(c) || u16::isDigit(c) || c == u'_' ? 1 : 2;
}

// Replaces first to end by text as one undo step, the caret after it.
void replaceRange(ui::EditorControl &view, int64_t first, int64_t end, std::u16string_view text) {
  // An empty text deletes the range, and an empty range (first equal to end) only inserts. The
  // group makes the selection and the insertion one step to undo.
  view.beginUndoGroup();
  view.select(first, end);
  view.insertAtCursor(text);
  view.endUndoGroup();
}

} // namespace

// Commands from foldCurrentTop on in the enum work on the innermost fold around the caret and the
// ones before it on the whole document, so the order of the enumerators matters.
void EditingModel::foldCommand(FoldCommand command) {
  ui::EditorControl *view = host_.currentEditView();
  if (!view || !view->hasDocument()) return;
  const std::vector<FoldRange> ranges = tagFoldRanges(*view);
  const FoldRange *outer = nullptr;
  if (command >= FoldCommand::foldCurrentTop) {
    // outer points into ranges, and foldsWithin leaves it out by comparing addresses. Both calls
    // must therefore get the same, unchanged vector.
    outer = parentFold(ranges, view->lineOfOffset(view->cursorOffset()));
    if (!outer) {
      if (command == FoldCommand::foldCurrentTop) host_.beep();
      return;
    }
    if (command == FoldCommand::foldCurrentTop) {
      view->fold(outer->first, outer->last);
      return;
    }
  }
  // With folds 0-9, 2-4 and 12-15, topOnly takes 0-9 and 12-15 and leaves the fold 2-4 as it is.
  const bool topOnly = command == FoldCommand::foldAllTop || command == FoldCommand::unfoldAllTop ||
                       command == FoldCommand::foldTopsHere || command == FoldCommand::unfoldTopsHere;
  // A command not listed here unfolds, so a new folding command has to be added to this test.
  const bool folding = command == FoldCommand::foldAllTop || command == FoldCommand::foldAll ||
                       command == FoldCommand::foldAllHere || command == FoldCommand::foldTopsHere;
  for (const FoldRange &range : foldsWithin(ranges, outer, topOnly)) {
    if (folding) view->fold(range.first, range.last);
    else view->unfold(range.first);
  }
}

// Returns false, with nothing changed or reported, when there is no active view, no document or a
// read-only one. The offsets below are taken before the edit and are stale after it.
bool EditingModel::lineCommand(LineCommand command) {
  ui::EditorControl *view = host_.activeEditView();
  if (!view || !view->hasDocument() || view->readOnly()) return false;
  const int64_t caret = view->cursorOffset();
  const int64_t line = std::max<int64_t>(0, view->lineOfOffset(caret));
  const int64_t start = view->lineStart(line);
  const std::u16string text = view->lineText(line);
  // The line's text holds no break, so end is the offset just before it. The cases below count a
  // break as one unit: start - 1 is the break before the line, end the one after it.
  const int64_t end = start + static_cast<int64_t>(text.size());
  const int64_t column = caret - start;
  switch (command) {
  case LineCommand::deleteLine:
    // A line goes together with the break after it. In "ab\ncd" with the caret in "cd", start is 3
    // and end 5, so 2 to 5 is removed and "ab" is left. A sole line is only emptied.
    if (line + 1 < view->lineCount()) replaceRange(*view, start, view->lineStart(line + 1), u"");
    else replaceRange(*view, line > 0 ? start - 1 : start, end, u""); // the last line takes the break before it
    break;
  case LineCommand::deleteToLineEnd:
    replaceRange(*view, caret, end, u"");
    break;
  case LineCommand::deleteWordLeft: {
    if (column == 0) {
      if (line > 0) replaceRange(*view, caret - 1, caret, u""); // the line break
      break;
    }
    // White space left of the caret goes first, then one run of a single class. In "foo  bar  "
    // with the caret at column 10, at moves to 8 and then to 5, leaving "foo  ". With only white
    // space before the caret, at ends at 0 and no run is looked for.
    size_t at = static_cast<size_t>(column);
    while (at > 0 && unitClass(text[at - 1]) == 0) --at;
    if (at > 0) {
      const int kind = unitClass(text[at - 1]);
      while (at > 0 && unitClass(text[at - 1]) == kind) --at;
    }
    replaceRange(*view, start + static_cast<int64_t>(at), caret, u"");
    break;
  }
  case LineCommand::deleteWordRight: {
    if (caret == end) {
      if (line + 1 < view->lineCount()) replaceRange(*view, caret, caret + 1, u"");
      break;
    }
    // The other way round from deleteWordLeft: the run at the caret goes first, then the white
    // space after it, so "foo  bar" from column 0 becomes "bar". A caret in white space removes
    // only that space. The test for the line's end above keeps text[at] inside the text.
    size_t at = static_cast<size_t>(column);
    const int kind = unitClass(text[at]);
    while (at < text.size() && unitClass(text[at]) == kind) ++at;
    while (at < text.size() && unitClass(text[at]) == 0) ++at;
    replaceRange(*view, caret, start + static_cast<int64_t>(at), u"");
    break;
  }
  case LineCommand::duplicateLine: {
    // The copy goes above the line; the caret stays in the line it was in.
    const std::u16string copy = text + u"\n";
    replaceRange(*view, start, start, copy);
    // The insertion leaves the caret after the copy, so it is set anew, moved by the copy's
    // length. In the line "ab" with the caret after "a", the copy has 3 units and the caret goes
    // from 1 to 4, again after an "a".
    view->select(caret + static_cast<int64_t>(copy.size()), caret + static_cast<int64_t>(copy.size()));
    break;
  }
  case LineCommand::newLine:
    view->runCommand(ui::EditCommand::newLine);
    break;
  }
  // Reached also when a case had nothing to delete, such as deleteWordLeft at the start of the
  // document. That too is reported as a text change and returns true.
  afterCommand(view, ViewCommand::textChange, 0);
  return true;
}

// On false the array is left untouched, so the caller must not read it then. The assertion ties
// the array's size to the view's bookmark count.
bool EditingModel::existingBookmarks(bool (&exists)[10]) {
  static_assert(ui::EditorControl::bookmarkCount == 10);
  ui::EditorControl *view = host_.currentEditView();
  if (!view || !view->hasDocument()) return false;
  for (int32_t name = 0; name < ui::EditorControl::bookmarkCount; ++name) exists[name] = view->bookmarkOffset(name) >= 0;
  return true;
}

void EditingModel::structureClick(ui::EditorControl *structureView, bool ctrlDown) {
  if (!structureView || !structureView->hasDocument() || !host_.currentDocumentHasResults()) return;
  const int64_t offset = structureView->cursorOffset();
  const int64_t structureLine = structureView->lineOfOffset(offset) + 1;
  const int64_t line = host_.structurePlace(structureLine, false);
  if (line <= 0) return;
  const int64_t column = host_.structurePlace(structureLine, true);
  uint32_t flags = ui::gotoHighlightLine;
  if (!(options_.flags5 & f5OneClickStructureFocus)) flags |= ui::gotoNoFocus;
  // Ctrl turns the option round for this one click: it keeps the focus out of the edit view when
  // the option would move it there, and the reverse.
  if (ctrlDown) flags ^= ui::gotoNoFocus;
  if (ui::EditorControl *view = host_.currentEditView())
    ui::gotoViewLineColumn(view, line - 1, std::max<int64_t>(0, column - 1), flags);
  host_.markStructureLine(structureView, offset);
}

void EditingModel::statusChanged(ui::EditorControl *view, bool caret, bool settings, bool windowLive) {
  // Only the current view may refresh the status panels, so changes in other views don't overwrite
  // what they show.
  if (!windowLive || !view || view != host_.currentEditView()) return;
  const uint32_t flags = (caret ? statusPanelCaret : 0u) | (settings ? statusPanelInsertMode : 0u);
  if (flags != 0) host_.refreshStatusPanels(flags);
}

void EditingModel::toggleGutterBar(GutterBar bar) {
  switch (bar) {
  case GutterBar::gutter: options_.flags40 ^= f40Gutter; break;
  case GutterBar::lineNumbers: options_.flags40 ^= f40LineNumbers; break;
  case GutterBar::rightMargin: options_.flags40 ^= f40WrapRuler; break;
  case GutterBar::foldBar: options_.flags4 ^= f4FoldBar; break;
  case GutterBar::bookmarkBar: options_.flags4 ^= f4BookmarkBar; break;
  case GutterBar::allBars:
    // The bars are hidden only when all of them are shown. If one is missing, the first click
    // shows them all and the next hides them all. The f40Gutter and f40WrapRuler bits are not
    // touched.
    if ((options_.flags4 & f4AllGutterBars) == f4AllGutterBars && (options_.flags40 & f40LineNumbers)) {
      options_.flags4 &= ~f4AllGutterBars;
      options_.flags40 &= ~f40LineNumbers;
    } else {
      options_.flags4 |= f4AllGutterBars;
      options_.flags40 |= f40LineNumbers;
    }
    break;
  }
  host_.refreshLayout(layoutViewsOnly);
}

void EditingModel::lineHighlightClick(bool closing) {
  options_.optionsFlags40 ^= opt40MessageLines;
  // When closing, the option is still flipped but the views are not renewed.
  if (closing) return;
  const bool shown = messageLinesActive(options_, false);
  // The option is not the only input of messageLinesActive, so the views are renewed only when its
  // result differs from the state last applied.
  if (shown != messageLinesShown) {
    messageLinesShown = shown;
    host_.renewMessageLines(shown);
  }
}

bool EditingModel::toolbarLockClick(bool startupSettled) {
  options_.flags4 ^= f4LockToolbars;
  // False only when the tool bars are now locked and startup has settled.
  return !(options_.flags4 & f4LockToolbars) || !startupSettled;
}

} // namespace mainwin
