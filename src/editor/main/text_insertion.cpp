// insertTextAround, its per-line form and the Repeat Last memory.
#include <atomic>

#include "editor/main/editing_model.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

namespace {

// One flag for the whole process, shared by every model, so the tip is offered at most once per
// run.
std::atomic<bool> repeatTipOffered{false};

bool hasLineBreak(std::u16string_view text) { return text.find_first_of(u"\r\n") != std::u16string_view::npos; }

// Closes the undo group on every way out.
class UndoGroup {
 public:
  explicit UndoGroup(ui::EditorControl &view) : view_(view) { view_.beginUndoGroup(); }
  ~UndoGroup() { view_.endUndoGroup(); }
  // A copy would end the same group a second time.
  UndoGroup(const UndoGroup &) = delete;
  UndoGroup &operator=(const UndoGroup &) = delete;

 private:
  ui::EditorControl &view_;
};

void trimBlanks(std::u16string &line) {
  size_t first = 0, last = line.size();
  while (first < last && u16::isSpace(line[first])) ++first;
  while (last > first && u16::isSpace(line[last - 1])) --last;
  line = line.substr(first, last - first);
}

// Inserts text at the caret; with a per-line pair each line gets the pair's texts. True when the per-line form was
// used.
bool insertLinesWithAffixes(ui::EditorControl &view, std::u16string_view text, const LinePair *pair) {
  // False also for an empty text with a pair: nothing was wrapped, and the caller then treats the
  // range as ordinary text.
  if (!pair || text.empty()) {
    view.insertAtCursor(text);
    return false;
  }
  std::u16string copy;
  for (size_t i = 0; i < text.size(); ++i) {
    // Drops the CR of each CR LF so that the break counts once; a CR standing alone is kept.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    copy.push_back(text[i]);
  }
  // Remembered before the break is removed, because the loop needs it to decide whether an empty
  // last line still gets a new line.
  const bool endedWithBreak = !copy.empty() && copy.back() == u'\n';
  if (endedWithBreak) copy.pop_back();
  ui::SplitText split = ui::splitTextLines(copy);
  for (size_t i = 0; i < split.lines.size(); ++i) {
    std::u16string &line = split.lines[i];
    trimBlanks(line);
    const bool last = i + 1 == split.lines.size();
    if (!line.empty()) {
      ui::typeTextIntoView(&view, pair->lineStart, 0);
      view.insertAtCursor(line);
      ui::typeTextIntoView(&view, pair->lineEnd, 0);
      // The break goes between lines and not after the last: "a", "b" with <li> and </li> gives
      // <li>a</li>, a break, <li>b</li>. Empty lines get no pair, only their break.
      if (!last) view.runCommand(ui::EditCommand::newLine);
    } else if (!last || endedWithBreak) {
      view.runCommand(ui::EditCommand::newLine);
    }
  }
  return true;
}

} // namespace

bool repeatTipWasOffered() { return repeatTipOffered.load(); }
void resetRepeatTipForTests() { repeatTipOffered = false; }

std::u16string EditingModel::caseApplied(std::u16string_view text, uint32_t flags) const {
  std::u16string out(text);
  // The whole text is raised, attribute names included: <a href=" becomes <A HREF=".
  if (!(flags & insertKeepCase) && (options_.optionsFlags40 & htmlUpperCaseTags))
    for (char16_t &unit : out) unit = u16::toUpper(unit);
  return out;
}

void EditingModel::insertTextAround(std::u16string_view startText, std::u16string_view endText, const LinePair *pair,
                                    uint32_t flags) {
  const std::u16string start = caseApplied(startText, flags), end = caseApplied(endText, flags);
  ui::EditorControl *view = host_.activeEditView();
  if (!view || !view->hasDocument()) return;
  if (view->readOnly()) {
    host_.messageBox(u"Document is read only. Cannot insert text.", u"Brindle: Read Only", boxError, u"Can't insert text.");
    return;
  }
  // Opened after the early returns, so a refused insertion leaves no empty group. Removing the
  // selection, the start, the text and the end become one undo step.
  UndoGroup group(*view);
  const bool perLine = pair && (!pair->lineStart.empty() || !pair->lineEnd.empty());
  const auto hasSelection = [&] { return view->anchorOffset() != view->cursorOffset(); };
  // With no end text there is nothing to wrap, so the selection is replaced. Removing it here
  // makes the selection tests below fail.
  if (end.empty() && hasSelection() && !perLine) view->insertAtCursor(u"");
  std::u16string selected = ui::getEditSelectedText(view, 0);
  bool forwards = true;
  if (hasSelection()) {
    int64_t first = std::min(view->anchorOffset(), view->cursorOffset());
    int64_t last = std::max(view->anchorOffset(), view->cursorOffset());
    // True when the caret is at the far end of the selection; kept so that the direction can be
    // restored at the end.
    forwards = first < view->cursorOffset();
    // A selection of whole lines keeps its final line break after the end text.
    if (hasLineBreak(end) && !selected.empty() && selected.back() == u'\n') {
      --last;
      view->select(first, last);
      selected = ui::getEditSelectedText(view, 0);
    }
    // Its indentation stays before a start text that breaks the line.
    if (hasLineBreak(start)) {
      int64_t blanks = 0;
      while (blanks < static_cast<int64_t>(selected.size()) && u16::isSpace(selected[static_cast<size_t>(blanks)]))
        ++blanks;
      if (blanks > 0) {
        first += blanks;
        view->select(first, last);
        selected = ui::getEditSelectedText(view, 0);
      }
    }
    if (!forwards) view->select(last, first);
  }
  const bool wrapping = (!selected.empty() && !end.empty()) || perLine;
  // The text is safe in selected, so it is removed here and put back after the start text, which
  // would otherwise overwrite it.
  if (wrapping) view->insertAtCursor(u"");
  ui::typeTextIntoView(view, start, !wrapping ? (flags & insertSpaceBefore) : 0);
  // Measured after typing, so it includes any space added before the start. With <b> and </b> at
  // offset 10 it is 13; the end text moves the caret to 17, and the jump below returns it to 13.
  const int64_t afterStart = view->cursorOffset();
  int64_t wrapStart = -1, wrapEnd = -1;
  bool perLineUsed = false;
  if (wrapping) {
    wrapStart = view->cursorOffset();
    perLineUsed = insertLinesWithAffixes(*view, selected, perLine ? pair : nullptr);
    wrapEnd = view->cursorOffset();
  }
  ui::typeTextIntoView(view, end, flags & insertSpaceAfter);
  host_.playKeySound();
  ui::gotoEditOffset(view, afterStart, ui::gotoClearSelection);
  if (flags & insertNewLineAfter) view->runCommand(ui::EditCommand::newLine);
  if (flags & insertBackspaceAfter) view->runCommand(ui::EditCommand::backspaceOrUnindent);
  if (wrapping && !perLineUsed) {
    // The re-inserted text selected, the caret at the end it stood at before.
    if (forwards) view->select(wrapStart, wrapEnd);
    else view->select(wrapEnd, wrapStart);
  } else if (wrapping) {
    // The per-line form leaves no selection, only the caret at the side where it stood before.
    ui::gotoEditOffset(view, forwards ? wrapEnd : wrapStart, ui::gotoClearSelection);
  }
  view->scrollToCursor();
}

void EditingModel::insertAndRemember(const std::string &sender, std::u16string_view start, std::u16string_view end,
                                     uint32_t flags) {
  // insertTextAround reports no result, so the command is remembered whether or not text went in.
  insertTextAround(start, end, nullptr, flags);
  rememberForRepeat(sender);
}

void EditingModel::offerRepeatTipFor(const std::string &item) {
  // The exchange runs only for a repeated item, so a different one does not use up the single
  // offer.
  if (item == repeat_.item && !repeatTipOffered.exchange(true))
    host_.offerRepeatTip(u"Did you know? You could have used F4.\n\nUse F4 to repeat the last text insertion, text "
                         u"selection, or text sort command.",
                         &options_.tipFlags, tipRepeatLast);
}

void EditingModel::rememberForRepeat(const std::string &sender, int32_t shiftState) {
  if (sender.empty()) return;
  // Must come before the assignment, since it compares with the previous item.
  offerRepeatTipFor(sender);
  repeat_.item = sender;
  repeat_.shiftState = shiftState;
  repeat_.kind = repeatMenuItem;
}

void EditingModel::rememberInserterItem(const std::string &key) {
  offerRepeatTipFor(key);
  repeat_.item = key;
  repeat_.shiftState = 0;
  repeat_.kind = repeatInserterItem;
}

void EditingModel::forgetInserterItem() {
  // A remembered menu command is left alone.
  if (repeat_.kind != repeatInserterItem) return;
  repeat_.kind = -1;
  repeat_.item.clear();
}

void EditingModel::repeatLast() {
  static constexpr const char16_t *notAvailable = u"The repeat last text insertion command is not currently available.";
  if (repeat_.kind < 0 || repeat_.item.empty()) {
    host_.setStatusBarText(notAvailable, statusRefused);
    return;
  }
  options_.tipFlags &= ~static_cast<uint32_t>(tipRepeatLast);
  // Sets bit 0 while the command runs and clears it on every way out, leaving the other bits as
  // they are.
  struct Running {
    uint8_t &bits;
    explicit Running(uint8_t &b) : bits(b) { bits |= 1; }
    ~Running() { bits &= static_cast<uint8_t>(~1u); }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;
  } running(repeat_.running);
  const std::string item = repeat_.item; // the re-run command records itself again
  // A command the window no longer has, or an entry its inserter no longer has, is forgotten.
  const bool ran = repeat_.kind == repeatMenuItem       ? host_.runRepeatedCommand(item)
                   : repeat_.kind == repeatInserterItem ? host_.runRepeatedInserterItem(item)
                                                        : true;
  // Once cleared, the next call stops at the first test instead of trying the lost item again.
  if (!ran) {
    repeat_.kind = -1;
    repeat_.item.clear();
    host_.setStatusBarText(notAvailable, statusRefused);
  }
}

} // namespace mainwin
