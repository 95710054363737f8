/*
 * Rewrites the selected text of an edit view: case and encoding conversions, wrapping, prefixing
 * and trimming of lines, line removal and sorting. The free functions work on text alone and
 * return the new text, a status message and a measure of what changed. The command methods around
 * them find the view, read the selection, note the command for Repeat Last, call replaceSelection
 * when the text differs and report in the status bar. Line work treats a break as a single LF, and
 * replaceSelection puts the original line ends back where it can.
 */
#include "editor/main/selection_commands.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "base/str_store.h"
#include "base/text_op_flags.h"
#include "base/word_utils.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/main/editing_model.h"
#include "platform/text.h"
#include "platform/unicode_norm.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

namespace {

std::u16string count(uint64_t n) { return u16::fromUtf8(std::to_string(n)); }

// word, with "s" unless n is 1.
std::u16string plural(const char16_t *word, uint64_t n) {
  StrStore text;
  pluralize(text, word, static_cast<int64_t>(n));
  return std::u16string(text.view());
}

std::u16string fromStore(const StrStore &text) { return std::u16string(text.view()); }

// "N character(s) <tail>" or the unchanged message.
ConversionOutcome counted(const StrStore &result, int64_t n, std::u16string_view tail, std::u16string_view none) {
  ConversionOutcome outcome;
  outcome.statusFlags = statusSuccess;
  // With nothing changed, text stays empty and changed false, so a caller has to test changed
  // before it uses text.
  if (n <= 0) {
    outcome.message = none;
    return outcome;
  }
  outcome.changed = true;
  outcome.text = fromStore(result);
  outcome.message = count(static_cast<uint64_t>(n)) + plural(u" character", static_cast<uint64_t>(n)) +
                    std::u16string(tail);
  return outcome;
}

// A word is a run between whitespace, and its first unit decides how it is treated. If that is a
// letter, it is raised and the later letters are lowered; otherwise the word is left alone. So
// "hELLO o'NEIL 3D" becomes "Hello O'neil 3D".
std::u16string capitalized(std::u16string_view text) {
  std::u16string out(text);
  bool inWord = false, letterWord = false;
  for (char16_t &unit : out) {
    if (u16::isSpace(unit)) {
      inWord = false;
      continue;
    }
    if (!inWord) {
      inWord = true;
      letterWord = u16::isAlpha(unit);
      if (letterWord) unit = u16::toUpper(unit);
      continue;
    }
    if (letterWord && u16::isAlpha(unit)) unit = u16::toLower(unit);
  }
  return out;
}

} // namespace

ConversionOutcome convertSelectedText(TextConversion conversion, std::u16string_view text, bool hex) {
  const std::u16string source(text);
  StrStore work(source);
  ConversionOutcome outcome;
  outcome.statusFlags = statusSuccess;
  switch (conversion) {
  case TextConversion::lowercase: {
    const int64_t n = work.toLowerCounting();
    return counted(work, n, u" changed to lowercase.", u"No characters were changed to lowercase.");
  }
  case TextConversion::uppercase: {
    const int64_t n = work.toUpperCounting();
    return counted(work, n, u" changed to uppercase.", u"No characters were changed to uppercase.");
  }
  case TextConversion::invertCase: {
    const int64_t n = work.swapCase();
    return counted(work, n, u" inverted.", u"No characters were inverted.");
  }
  case TextConversion::capitalizeWords: {
    outcome.text = capitalized(source);
    outcome.changed = outcome.text != source;
    outcome.message = outcome.changed ? u"Each word of the selected text was capitalized." : u"No characters were changed.";
    return outcome;
  }
  case TextConversion::toEntities: {
    StrStore escaped;
    int64_t n = 0;
    escaped.htmlEscape(work, &n, escapeflag::keepQuotes);
    return counted(escaped, n, u" changed to entities.", u"No characters were changed to entities.");
  }
  case TextConversion::toReferences:
  case TextConversion::nonAsciiToReferences: {
    StrStore encoded;
    int64_t n = 0;
    // Bit 2 asks for hexadecimal references and bit 1 limits the work to characters outside ASCII.
    // Shift with nonAsciiToReferences thus gives 3, and toReferences without Shift gives 0.
    const uint32_t flags = (hex ? 2u : 0u) | (conversion == TextConversion::nonAsciiToReferences ? 1u : 0u);
    encoded.encodeNumericReferences(work, &n, flags);
    if (n <= 0) {
      outcome.message = u"No characters were changed to character references.";
      return outcome;
    }
    outcome.changed = true;
    outcome.text = fromStore(encoded);
    outcome.message = n == 1 ? std::u16string(u"1 character was changed to a character reference.")
                             : count(static_cast<uint64_t>(n)) + u" characters were changed to character references.";
    return outcome;
  }
  case TextConversion::referencesToChars: {
    const int64_t n = work.decodeEntities(decodeflag::countDecoded);
    if (n <= 0) {
      outcome.message = u"No character references were changed to characters.";
      return outcome;
    }
    outcome.changed = true;
    outcome.text = fromStore(work);
    outcome.message = n == 1 ? std::u16string(u"1 character reference was changed to a character.")
                             : count(static_cast<uint64_t>(n)) + u" character references were changed to characters.";
    return outcome;
  }
  case TextConversion::removeTags: {
    const int64_t n = work.stripTags();
    if (n <= 0) {
      outcome.message = u"No tags removed.";
      return outcome;
    }
    outcome.changed = true;
    outcome.text = fromStore(work);
    outcome.message = count(static_cast<uint64_t>(n)) + plural(u" tag", static_cast<uint64_t>(n)) + u" removed.";
    return outcome;
  }
  case TextConversion::urlEncode: {
    StrStore encoded;
    encoded.urlEncode(source.c_str(), 1);
    outcome.text = fromStore(encoded);
    // The URL functions give no count here, so a change is found by comparing with the source. The
    // message is the same either way.
    outcome.changed = outcome.text != source;
    outcome.message = u"URL encode complete.";
    return outcome;
  }
  case TextConversion::urlDecode: {
    work.urlDecode(0);
    outcome.text = fromStore(work);
    outcome.changed = outcome.text != source;
    outcome.message = u"URL decode complete.";
    return outcome;
  }
  case TextConversion::normalizeNfc: {
    std::u16string normalized;
    if (!unicode::normalize(source, unicode::NormForm::nfc, normalized)) {
      outcome.statusFlags = statusError;
      outcome.message = u"Failed to normalize string (unknown error).";
      return outcome;
    }
    // The comparison has to come before the move below, which takes the text out of normalized.
    outcome.changed = normalized != source;
    outcome.text = std::move(normalized);
    outcome.message = outcome.changed ? u"Normalization successful." : u"Already normalized; no change.";
    return outcome;
  }
  }
  return outcome;
}

namespace {

// The lines of a selection (breaks as LF, CR LF or CR) without the empty piece after a final break.
struct SelectionLines {
  std::vector<std::u16string> lines;
  bool endsWithBreak = false;
};

SelectionLines selectionLines(std::u16string_view text) {
  ui::SplitText split = ui::splitTextLines(text);
  SelectionLines out;
  // A final break leaves an empty last piece, which is dropped and remembered as a flag. "a LF b
  // LF" gives the lines a and b with the flag set; "a LF b" gives the same lines without it. The
  // size test keeps a lone empty piece from counting as a break.
  out.endsWithBreak = !split.ends.empty() && split.ends.size() > 1 && split.lines.back().empty();
  if (out.endsWithBreak) split.lines.pop_back();
  out.lines = std::move(split.lines);
  return out;
}

std::u16string joined(const std::vector<std::u16string> &lines, bool finalBreak) {
  std::u16string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += u'\n';
    text += lines[i];
  }
  if (finalBreak && !lines.empty()) text += u'\n';
  return text;
}

std::u16string trimmed(std::u16string_view text) {
  StrStore work{std::u16string(text)};
  work.trim();
  return fromStore(work);
}

} // namespace

LinesOutcome processLines(std::u16string_view text, std::u16string_view argument, uint32_t flags, int32_t tabWidth,
                          bool xhtml) {
  using namespace lineflags;
  LinesOutcome outcome;
  // One mode applies per call, tested in the order unindent, prefix, endInBreak, enclose. The last
  // two use the argument as an element; prefix uses it literally, so its spaces must not be
  // trimmed.
  const bool elementMode = (flags & (prefix | unindent)) == 0;
  std::u16string element, endTag;
  if (elementMode) {
    element = trimmed(argument);
    // The end tag takes the name up to the first space, while the start tag keeps the attributes
    // too: for the argument div class="a" the end tag names div alone. Without a space the whole
    // argument is the name.
    endTag = u"</" + element.substr(0, element.find(u' ')) + u">";
  }
  SelectionLines lines = selectionLines(text);
  outcome.totalLines = lines.lines.size();
  for (std::u16string &line : lines.lines) {
    // Empty lines stay as they are in every mode. They still count in the total, so the status can
    // read 2 out of 3.
    if (line.empty()) continue;
    if (flags & unindent) {
      // Removes one level: a single leading tab, or leading spaces up to tabWidth. With a width of
      // 4, six spaces become two, and a line with three loses those three. A negative width counts
      // as 0.
      size_t cut = 0;
      if (line[0] == u'\t') {
        cut = 1;
      } else {
        while (cut < line.size() && cut < static_cast<size_t>(std::max(tabWidth, 0)) && line[cut] == u' ') ++cut;
      }
      if (cut > 0) {
        line.erase(0, cut);
        ++outcome.changedLines;
      }
    } else if (flags & prefix) {
      // Trimming comes before the prefix is added, so whitespace in the prefix itself survives.
      // With an empty argument this mode does nothing but trim, and a line then counts as changed
      // only if something was cut.
      StrStore work(line);
      bool trimmedAny = false;
      if (flags & trimEnd) trimmedAny = work.trimRightHtmlSpace();
      else if (flags & trimStart) trimmedAny = work.trimLeft();
      else if (flags & trimBoth) trimmedAny = work.trimHtmlSpace();
      line = std::u16string(argument) + fromStore(work);
      if (trimmedAny || !argument.empty()) ++outcome.changedLines;
    } else if (flags & endInBreak) {
      line += u"<" + element + (xhtml ? u" />" : u">");
      ++outcome.changedLines;
    } else {
      line = u"<" + element + u">" + line + endTag;
      ++outcome.changedLines;
    }
  }
  outcome.text = joined(lines.lines, lines.endsWithBreak);
  outcome.message = count(outcome.changedLines) + u" out of " + count(outcome.totalLines) +
                    plural(u" line", outcome.totalLines) +
                    (elementMode && !(flags & endInBreak) ? u" enclosed." : u" affected.");
  return outcome;
}

namespace {

// Every run of at least `from` LFs shrinks to `to` (repeated replacement of from by to until none is left); the
// number of LFs removed.
uint64_t shrinkBreakRuns(std::u16string &text, size_t from, size_t to) {
  std::u16string out;
  uint64_t removed = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != u'\n') {
      out += text[i++];
      continue;
    }
    size_t run = 0;
    while (i + run < text.size() && text[i + run] == u'\n') ++run;
    i += run;
    // With from 3 and to 2, a run of five breaks adds 3 to the count and leaves two; a run of two
    // is copied unchanged. to must not exceed from, since the subtraction is unsigned.
    if (run >= from) {
      removed += run - to;
      run = to;
    }
    out.append(run, u'\n');
  }
  text = std::move(out);
  return removed;
}

} // namespace

RemovalOutcome removeFromLines(LineRemoval removal, std::u16string_view selected) {
  RemovalOutcome outcome;
  std::u16string text(selected);
  switch (removal) {
  case LineRemoval::extraBlankLines:
  case LineRemoval::allBlankLines: {
    // Two breaks in a row make one blank line. Shrinking to 2 therefore keeps a single blank line
    // between paragraphs, and shrinking to 1 keeps none.
    const uint64_t n = removal == LineRemoval::extraBlankLines ? shrinkBreakRuns(text, 3, 2) : shrinkBreakRuns(text, 2, 1);
    outcome.changed = n > 0;
    outcome.message = n > 0 ? count(n) + plural(u" blank line", n) + u" removed." : u"No blank lines removed.";
    break;
  }
  case LineRemoval::doubleLineBreaks: {
    // Each pair of breaks becomes one, in one pass.
    std::u16string out;
    uint64_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      out += text[i];
      // Stepping over the second break keeps it from starting another pair. Four breaks become two
      // and three also become two, where allBlankLines would leave one.
      if (text[i] == u'\n' && i + 1 < text.size() && text[i + 1] == u'\n') {
        ++i;
        ++n;
      }
    }
    text = std::move(out);
    outcome.changed = n > 0;
    outcome.message = n > 0 ? count(n) + plural(u" blank line", n) + u" removed." : u"No blank lines removed.";
    break;
  }
  case LineRemoval::duplicateLines: {
    SelectionLines lines = selectionLines(text);
    std::unordered_set<std::u16string> seen;
    std::vector<std::u16string> kept;
    uint64_t n = 0;
    for (std::u16string &line : lines.lines) {
      // The first copy of a line stays and later ones go, compared exactly, including case and
      // spaces. Empty lines are never looked up, so blank lines between paragraphs survive. The
      // set stores its own copy, which allows the line to be moved below.
      if (!line.empty() && !seen.insert(line).second) {
        ++n;
        continue;
      }
      kept.push_back(std::move(line));
    }
    text = joined(kept, lines.endsWithBreak);
    outcome.changed = n > 0;
    outcome.message = count(n) + plural(u" duplicate line", n) + u" removed.";
    break;
  }
  case LineRemoval::lineBreaks: {
    // A final break is set aside and put back, so that the last selected line does not run into
    // the text after the selection. "a LF b LF" becomes "a b LF" with a count of 1.
    const bool finalBreak = !text.empty() && text.back() == u'\n';
    if (finalBreak) text.pop_back();
    uint64_t n = 0;
    for (char16_t &unit : text) {
      if (unit == u'\n') {
        unit = u' ';
        ++n;
      }
    }
    if (finalBreak) text += u'\n';
    outcome.changed = n > 0;
    outcome.message = n > 0 ? count(n) + plural(u" line break", n) + u" removed (changed to spaces)."
                            : u"No line breaks removed.";
    break;
  }
  case LineRemoval::whitespace: {
    std::erase_if(text, [](char16_t unit) { return u16::isSpace(unit); });
    outcome.changed = text != selected;
    outcome.message = u"Whitespace characters removed.";
    break;
  }
  }
  outcome.text = std::move(text);
  return outcome;
}

// --- the commands ------------------------------------------------------------------------------------------------

void SelectionCommands::replaceSelection(ui::EditorControl *view, std::u16string_view text) {
  // The anchor lies after the cursor when the selection was made backwards, hence the minimum and
  // maximum. Both are read before the insertion, which replaces the selection.
  const int64_t start = std::min(view->anchorOffset(), view->cursorOffset());
  const int64_t end = std::max(view->anchorOffset(), view->cursorOffset());
  // The ends of the lines whose breaks the selection holds: with as many breaks in the new text, each line keeps
  // its own.
  const int64_t firstLine = view->lineOfOffset(start);
  std::vector<ui::LineEnd> ends;
  for (int64_t line = firstLine; line >= 0 && line + 1 < view->lineCount() && view->lineStart(line + 1) <= end; ++line)
    ends.push_back(view->lineEndOf(line));
  view->beginUndoGroup();
  view->insertAtCursor(text);
  view->endUndoGroup();
  // Ends are matched by position, which makes sense only while the number of breaks is unchanged,
  // as after a change of case. When lines were removed there is no such match, and the ends stay
  // as the insertion made them.
  if (static_cast<size_t>(std::count(text.begin(), text.end(), u'\n')) == ends.size())
    for (size_t i = 0; i < ends.size(); ++i) view->setLineEnd(firstLine + static_cast<int64_t>(i), ends[i]);
  // Selects the new text, so that another command can be applied to it straight away. Its length
  // serves as an offset because a break is one unit in both.
  view->select(start, start + static_cast<int64_t>(text.size()));
}

ui::EditorControl *SelectionCommands::writableView() {
  ui::EditorControl *view = host_.currentEditView();
  // A read-only document is not rewritten (and no outcome is reported for it).
  if (view == nullptr || !view->hasDocument() || view->readOnly()) return nullptr;
  return view;
}

void SelectionCommands::convert(const std::string &sender, TextConversion conversion) {
  ui::EditorControl *view = writableView();
  if (view == nullptr) return;
  const std::u16string text = ui::getEditSelectedText(view, 0);
  if (text.empty()) {
    if (conversion == TextConversion::urlEncode) host_.setStatusBarText(u"Nothing to URL encode.", statusSuccess);
    if (conversion == TextConversion::urlDecode) host_.setStatusBarText(u"Nothing to URL decode.", statusSuccess);
    return;
  }
  bool hex = false;
  if (conversion == TextConversion::toReferences || conversion == TextConversion::nonAsciiToReferences) {
    // Shift now, or the base of the run that Repeat Last repeats.
    const RepeatMemory &repeat = editing_.repeatMemory();
    // A repeated run takes Shift from the remembered state as well as from the keyboard. The
    // result is stored again below, so that further repeats keep the same number base.
    hex = selection_.shiftHeld() || ((repeat.running & 1) != 0 && repeat.shiftState != 0);
    editing_.rememberForRepeat(sender, hex ? 1 : 0);
  } else {
    editing_.rememberForRepeat(sender);
  }
  const ConversionOutcome outcome = convertSelectedText(conversion, text, hex);
  if (outcome.changed) replaceSelection(view, outcome.text);
  host_.setStatusBarText(outcome.message, outcome.statusFlags);
}

void SelectionCommands::processSelectedLines(ui::EditorControl *view, std::u16string_view argument, uint32_t flags) {
  if (view == nullptr) view = writableView();
  // A view passed in by indent or unindent has not been through writableView, so the read-only
  // test is needed here too.
  if (view == nullptr || view->readOnly()) return;
  const bool xhtml = (flags & lineflags::endInBreak) != 0 && EditingModel::isXhtmlDocument(view);
  const std::u16string text = ui::getEditSelectedText(view, 0);
  if (text.empty()) return;
  const LinesOutcome outcome = processLines(text, argument, flags, tabWidth, xhtml);
  if (outcome.text != text) replaceSelection(view, outcome.text);
  host_.setStatusBarText(outcome.message, statusSuccess);
}

void SelectionCommands::lineCommand(const std::string &sender, std::u16string_view argument, uint32_t flags,
                                    bool remember) {
  if (host_.currentEditView() == nullptr) return;
  if (remember) editing_.rememberForRepeat(sender);
  processSelectedLines(nullptr, argument, flags);
}

void SelectionCommands::encloseInCustomElement(const std::string &sender) {
  if (writableView() == nullptr) return;
  std::u16string element = lastCustomElement_;
  // Shift reuses the last element without asking, provided there is one. A canceled question
  // returns before anything is remembered, so both Repeat Last and the last element keep their
  // earlier values.
  if (!(selection_.shiftHeld() && !element.empty())) {
    if (!selection_.askElementName(element)) {
      host_.setStatusBarText(u"Canceled.", statusSuccess);
      return;
    }
  }
  editing_.rememberForRepeat(sender);
  processSelectedLines(nullptr, element, lineflags::enclose);
  lastCustomElement_ = element;
}

void SelectionCommands::remove(const std::string &sender, LineRemoval removal) {
  ui::EditorControl *view = writableView();
  if (view == nullptr) return;
  const std::u16string text = ui::getEditSelectedText(view, 0);
  if (text.empty()) return;
  // Removing double breaks is not noted, so Repeat Last still refers to the command before it.
  if (removal != LineRemoval::doubleLineBreaks) editing_.rememberForRepeat(sender);
  const RemovalOutcome outcome = removeFromLines(removal, text);
  if (outcome.changed) replaceSelection(view, outcome.text);
  host_.setStatusBarText(outcome.message, statusSuccess);
}

void SelectionCommands::sortLines(const std::string &sender, uint32_t mode) {
  ui::EditorControl *view = writableView();
  if (view == nullptr) return;
  editing_.rememberForRepeat(sender);
  const std::u16string text = ui::getEditSelectedText(view, 0);
  if (text.empty()) return;
  // The sort joins its lines with CR LF; the view's breaks are single units.
  std::u16string crlf;
  // Each LF gets a CR in front for the sort, and the CRs are erased again afterwards. Without
  // that, the result would differ from the selection even when the lines were already in order.
  for (char16_t unit : text) {
    if (unit == u'\n') crlf += u'\r';
    crlf += unit;
  }
  int64_t lines = 0;
  std::u16string sorted = sortTextLines(crlf, mode, lines);
  std::erase(sorted, u'\r');
  if (sorted != text) replaceSelection(view, sorted);
  host_.setStatusBarText(sortedLinesStatus(lines), statusSuccess);
}

void SelectionCommands::indent() {
  ui::EditorControl *view = host_.currentEditView();
  if (view == nullptr) return;
  // With tab characters in use and text selected, a tab is put before each selected line that is
  // not empty. In other cases the view's own indenting does the work; its second argument is false
  // to indent and true to unindent.
  if ((flags40_ & f40UseTabCharacter) && ui::editHasSelection(view)) {
    processSelectedLines(view, u"\t", lineflags::prefix);
    return;
  }
  selection_.viewIndent(view, false, (flags4_ & f4SmartIndent) != 0);
}

void SelectionCommands::unindent(bool activeIsEditView) {
  if (!activeIsEditView) return;
  ui::EditorControl *view = host_.currentEditView();
  if (view == nullptr) return;
  if ((flags40_ & f40UseTabCharacter) && ui::editHasSelection(view)) {
    processSelectedLines(view, {}, lineflags::unindent);
    return;
  }
  selection_.viewIndent(view, true, (flags4_ & f4SmartIndent) != 0);
}

} // namespace mainwin
