/*
 * Turns a one-line list into lines for editing and back again. The two edit functions drive the
 * trip: they set up the state, have it split the text into lines, let the presenter change those
 * lines, and join them again. The caller's string is replaced only after OK and only when the
 * joined result differs. Mode and separator live in ListEditorState, so both directions of one
 * showing must run with the same values.
 */
#include "ui/list_editor_text.h"

namespace ui {

namespace {

// Scratch strings reused for every piece of one call, so a long list costs no allocation per line.
struct Scratch {
  StrStore piece;
  StrStore encoded;
};

// Calls each(piece) for the non-empty pieces of text between separators.
template <class Each> void forEachPiece(std::u16string_view text, char16_t separator, Each each) {
  size_t start = 0;
  // The bound includes text.size() so that text ending in a separator finishes normally; the empty
  // last piece is skipped. For "a;;b" the pieces are "a" and "b".
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::u16string_view::npos) end = text.size();
    if (end > start) each(text.substr(start, end - start));
    start = end + 1;
  }
}

// One side of a pair made readable: URL-decoded ('+' a blank), then backslash escapes written.
void appendReadable(std::u16string &out, std::u16string_view side, Scratch &scratch) {
  scratch.piece.setStringAndStringLength_NoTerminatingNull(side.data(), side.size());
  scratch.piece.urlDecode(0);
  // Escaping must follow decoding: "%0A" first becomes a real line feed, then a typed-out \n, so
  // the item stays on one line. appendStorable undoes the two steps in reverse order.
  scratch.piece.addEscapes(1);
  out.append(scratch.piece.view());
}

// One side of a line made storable: escapes decoded, then URL-encoded with a blank as "%20".
void appendStorable(std::u16string &out, std::u16string_view side, Scratch &scratch) {
  scratch.piece.setStringAndStringLength_NoTerminatingNull(side.data(), side.size());
  scratch.piece.decodeEscapes(0);
  scratch.encoded.urlEncode(scratch.piece.c_str(), 1);
  out.append(scratch.encoded.view());
}

// Each side of the first "=" through treat, joined again with "="; the whole item when it has none.
template <class Treat>
void appendPair(std::u16string &out, std::u16string_view item, Scratch &scratch, Treat treat) {
  // Only the first "=" splits: "a=b=c" gives the sides "a" and "b=c".
  size_t equals = item.find(u'=');
  if (equals == std::u16string_view::npos) {
    treat(out, item, scratch);
    return;
  }
  treat(out, item.substr(0, equals), scratch);
  out.push_back(u'=');
  treat(out, item.substr(equals + 1), scratch);
}

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v'; }

std::u16string_view trimmed(std::u16string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

} // namespace

std::u16string listEditorLinesOfText(std::u16string_view text, char16_t separator, int32_t mode) {
  std::u16string lines;
  Scratch scratch;
  forEachPiece(text, separator, [&](std::u16string_view item) {
    if (!lines.empty()) lines.push_back(u'\n');
    if (mode == listNameValue) appendPair(lines, item, scratch, appendReadable);
    else lines.append(item);
  });
  return lines;
}

std::u16string listEditorTextOfLines(std::u16string_view lines, char16_t separator, int32_t mode) {
  std::u16string text;
  Scratch scratch;
  forEachPiece(lines, u'\n', [&](std::u16string_view line) {
    line = trimmed(line);
    // This second test is needed because forEachPiece drops only empty lines, while one made of
    // blanks becomes empty after trimming.
    if (line.empty()) return;
    if (!text.empty()) text.push_back(separator);
    if (mode == listNameValue) appendPair(text, line, scratch, appendStorable);
    else text.append(line);
  });
  return text;
}

// The result is a view of a literal or of one of the arguments, so the caller must keep custom and
// current alive while using it.
std::u16string_view listEditorCaption(int32_t mode, std::u16string_view custom, std::u16string_view current) {
  if (!custom.empty()) return custom;
  if (mode == listNameValue) return u"Enter one name=value per line; do not URL encode";
  if (mode == listSeparated) return u"Enter one string per line";
  return current;
}

ListEditorHelp listEditorHelp(int32_t mode, char16_t separator) {
  if (mode == listSeparated) {
    std::u16string text = u"The lines will be combined and separated with a '";
    text.push_back(separator);
    text += u"' character when you press the OK button to exit the editor.";
    return {u"Enter one value per line.", text};
  }
  if (mode == listNameValue)
    return {u"Enter one name=value per line.",
            u"Do not use URL encoding: the lines are encoded automatically when you press the OK button. These "
            u"escape sequences can be typed:\n"
            u"\\\\ for a backslash character\n\\b for backspace\n\\f for form feed\n\\n for newline\n"
            u"\\r for carriage return\n\\t for tab"};
  return {u"Sorry, no help available.", {}};
}

void ListEditorState::setMode(int32_t mode) {
  // Once the mode is neither 0 nor 1, this function can no longer change it; resetMode still
  // recovers from a negative mode, but not from 2 or more.
  if (mode_ != listSeparated && mode_ != listNameValue) return;
  mode_ = mode;
  if (mode == listSeparated) separator_ = u';';
  if (mode == listNameValue) separator_ = u'&';
}

void ListEditorState::resetMode() {
  customCaption_.clear();
  if (mode_ < 2) {
    mode_ = listSeparated;
    separator_ = u';';
  }
}

bool editTextWithListEditor(ListEditorPresenter &presenter, ListEditorState &state, char16_t separator,
                            std::u16string &text) {
  // The separator stays in the state after the call; the mode is left as it was.
  state.setSeparator(separator);
  std::u16string lines = state.linesOf(text);
  if (!presenter.edit(state, lines)) return false;
  std::u16string edited = state.textOf(lines);
  // The comparison is with the rejoined text, so OK without any typing can still count as a
  // change: "a;;b" comes back as "a;b" in mode 0.
  if (edited == text) return false;
  text = std::move(edited);
  return true;
}

bool editQueryWithListEditor(ListEditorPresenter &presenter, ListEditorState &state, bool created,
                             std::u16string &query) {
  // This must come before linesOf, because setMode also switches the separator to "&", by which
  // the query is split.
  if (created && state.mode() < 2) state.setMode(listNameValue);
  std::u16string lines = state.linesOf(query == listEditorNoneText ? std::u16string_view() : query);
  if (!presenter.edit(state, lines)) return false;
  std::u16string edited = state.textOf(lines);
  // Done before the comparison, so "(none)" left empty in the editor counts as unchanged.
  if (edited.empty()) edited = listEditorNoneText;
  if (edited == query) return false;
  query = std::move(edited);
  return true;
}

} // namespace ui
