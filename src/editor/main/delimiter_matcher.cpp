/*
 * Scans an edit document from a start line and column, one line copy at a time in text, to find
 * bracket, comment and quote partners and HTML-like tags. locateAtCaret decides what stands at the
 * start column and fills in the delimiters, the flags and the place found; the pair, character or
 * tag searches then go on from position. A search reports one hit per call in foundLine,
 * foundColumn and flags and leaves position beyond it, so repeated calls walk the document. They
 * all share line, text, position and the budget, so directions can be mixed but every line loaded
 * shortens what is left.
 */
#include "editor/main/delimiter_matcher.h"

#include "base/exception.h"
#include "editor/main/main_window_ids.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

namespace {

// Delimiters that look the same at both ends, so a hit alone cannot tell opening from closing.
bool isSymmetric(char16_t c) { return c == u'"' || c == u'\'' || c == u',' || c == u'.' || c == u';' || c == u'='; }
// "-" and ":" belong to names, so "my-tag" and "xsl:if" are each read as one name.
bool isNameUnit(char16_t c) { return u16::isAlnum(c) || c == u'-' || c == u':'; }
bool isQuote(char16_t c) { return c == u'"' || c == u'\''; }

} // namespace

DelimiterMatcher::DelimiterMatcher(const ui::EditorControl &document, int64_t startLine, int64_t column,
                                   int64_t budget)
    : line(startLine), startColumn(column), position(column), document_(document), budget_(budget) {
  text = document_.lineText(line);
  // The start line is loaded even with a budget of 0, but it is charged like the others. The extra
  // unit stands for the line end, so that a run of empty lines also uses up the budget.
  budget_ -= static_cast<int64_t>(text.size()) + 1;
  flags |= lineLoaded;
}

bool DelimiterMatcher::load(int64_t index) {
  // The budget is tested before the line is read and charged after it, so the last line may
  // overdraw it. With a budget of 100 and lines of 60 units, the start line leaves 39, the next is
  // still loaded and leaves -22, and the third is refused. On refusal text and line keep their
  // values.
  if (budget_ <= 0 || index < 0 || index >= document_.lineCount()) return false;
  text = document_.lineText(index);
  line = index;
  budget_ -= static_cast<int64_t>(text.size()) + 1;
  return true;
}

// Answers 0 on both sides of the line, so callers may look at position - 1 or position + 1 without
// testing the bounds first.
char16_t DelimiterMatcher::at(int64_t column) const {
  return column >= 0 && column < static_cast<int64_t>(text.size()) ? text[static_cast<size_t>(column)] : u'\0';
}

bool DelimiterMatcher::startsWith(int64_t column, std::u16string_view s) const {
  // The start is held to the line's length because substr throws beyond it; past the end only an
  // empty string would match.
  return column >= 0 && std::u16string_view(text).substr(std::min(text.size(), static_cast<size_t>(column)))
                            .starts_with(s);
}

// Does not skip empty lines: position 0 may already be at the end of the new line, and callers
// must loop until a unit is there.
bool DelimiterMatcher::nextLine() {
  if (!load(line + 1)) return false;
  position = 0;
  return true;
}

bool DelimiterMatcher::previousLine() {
  for (int64_t index = line - 1; index >= 0; --index) {
    if (!load(index)) return false;
    // While a pair is sought, a line comment is cut from the copy before it is scanned from its
    // end. "foo(); // )" becomes "foo(); " and position starts at 6, so the bracket in the comment
    // is not counted. The document itself keeps its text.
    if (flags & pairSet) {
      const size_t comment = text.find(u"//");
      if (comment != std::u16string::npos) text.resize(comment);
    }
    // Empty lines, and lines that held only a comment, are passed over here, so after true
    // position is on a real unit.
    if (!text.empty()) {
      position = static_cast<int64_t>(text.size()) - 1;
      return true;
    }
  }
  return false;
}

bool DelimiterMatcher::stepBack() {
  if (position > 0) {
    // A position beyond the end is first brought back to it: 10 in a line of 4 units becomes 3. In
    // an empty line the result is -1, which falls through to the line before.
    position = std::min<int64_t>(position, static_cast<int64_t>(text.size())) - 1;
    if (position >= 0) return true;
  }
  return previousLine();
}

bool DelimiterMatcher::stepForward() {
  ++position;
  while (position >= static_cast<int64_t>(text.size()))
    if (!nextLine()) return false;
  return true;
}

bool DelimiterMatcher::isOpenDelimiterAt(int64_t column) const {
  const char16_t c = at(column);
  return c == u'(' || c == u'[' || c == u'{' || startsWith(column, u"/*") || startsWith(column, u"<!--") ||
         startsWith(column, u"<?php");
}

bool DelimiterMatcher::isCloseDelimiterAt(int64_t column) const {
  const char16_t c = at(column);
  return c == u')' || c == u']' || c == u'}' || startsWith(column, u"*/") || startsWith(column, u"-->") ||
         startsWith(column, u"?>");
}

// pairSet also switches on the cutting of line comments in previousLine, so backward scans behave
// differently once a pair is set.
void DelimiterMatcher::setPair(std::u16string open, std::u16string close) {
  openDelimiter = std::move(open);
  closeDelimiter = std::move(close);
  flags |= pairSet;
}

void DelimiterMatcher::setPairFromOpen(int64_t column) {
  const char16_t c = at(column);
  // A column outside the line has no delimiter to read; callers must test the column first or
  // expect the exception.
  if (c == 0) throw Exception(matcherEmptyOpenPosition);
  flags |= pairSet;
  if (c == u'(') setPair(u"(", u")");
  else if (c == u'[') setPair(u"[", u"]");
  else if (c == u'{') setPair(u"{", u"}");
  else if (startsWith(column, u"/*")) setPair(u"/*", u"*/");
  else if (startsWith(column, u"<!--")) setPair(u"<!--", u"-->");
  else if (startsWith(column, u"<?php")) setPair(u"<?php", u"?>");
  else if (isSymmetric(c)) setPair(std::u16string(1, c), std::u16string(1, c));
}

void DelimiterMatcher::setPairFromClose(int64_t column) {
  const char16_t c = at(column);
  if (c == 0) throw Exception(matcherEmptyClosePosition);
  flags |= pairSet;
  if (c == u')') setPair(u"(", u")");
  else if (c == u']') setPair(u"[", u"]");
  else if (c == u'}') setPair(u"{", u"}");
  else if (startsWith(column, u"*/")) setPair(u"/*", u"*/");
  else if (startsWith(column, u"-->")) setPair(u"<!--", u"-->");
  else if (startsWith(column, u"?>")) setPair(u"<?php", u"?>");
  else if (isSymmetric(c)) setPair(std::u16string(1, c), std::u16string(1, c));
}

// Tries the unit at the caret, then the one before it, then longer delimiters that the caret
// stands within or just behind, and last the tag around it. The order settles ties: between ")"
// and "(" the opening one at the caret wins. Brackets and comment marks set a pair, a symmetric
// unit sets only openDelimiter, and a tag sets its name and columns.
bool DelimiterMatcher::locateAtCaret(int32_t mode) {
  const int64_t s = startColumn;
  const auto open = [&](int64_t column) {
    openColumn = position = column;
    setPairFromOpen(column);
    flags |= pairSet | foundOpen;
    return true;
  };
  const auto close = [&](int64_t column) {
    closeColumn = position = column;
    setPairFromClose(column);
    flags |= pairSet | foundClose;
    return true;
  };
  const auto closeAt = [&](int64_t column) {
    const char16_t c = at(column);
    return c == u')' || c == u']' || c == u'}' || startsWith(column, u"*/") || startsWith(column, u"-->") ||
           startsWith(column, u"?>");
  };
  if (isOpenDelimiterAt(s)) return open(s);
  if (isCloseDelimiterAt(s)) return close(s);
  if (s >= 1 && isOpenDelimiterAt(s - 1)) return open(s - 1);
  if (s >= 1 && closeAt(s - 1)) return close(s - 1);
  // Only openDelimiter is set, which is what findCharForward reads. position stays on the unit
  // itself, so a forward search has to start one further on or it finds this same unit.
  for (const int64_t column : {s, s - 1}) {
    if (column < 0 || !isSymmetric(at(column))) continue;
    openColumn = position = column;
    openDelimiter = std::u16string(1, at(column));
    flags |= foundSymmetric;
    return true;
  }
  // From here on the caret is inside or right after a delimiter of several units. The units around
  // the caret are tested first so that a plain bracket a few columns back is not taken for it.
  // With the caret at 2 in "<!--" the unit there is "-" and the delimiter starts at 0; right after
  // "<?php" the caret is at 5 and the last of these tests finds it.
  if (s >= 2 && (at(s) == u'-' || at(s - 1) == u'*' || at(s) == u'p') && isOpenDelimiterAt(s - 2)) return open(s - 2);
  if (s >= 2 && closeAt(s - 2)) return close(s - 2);
  if (s >= 3 && (at(s) == u'h' || at(s) == u'-') && isOpenDelimiterAt(s - 3)) return open(s - 3);
  if (s >= 3 && at(s - 1) == u'>' && isCloseDelimiterAt(s - 3)) return close(s - 3);
  if (s >= 4 && ((at(s - 3) == u'?' && at(s - 2) == u'p') || (at(s - 3) == u'!' && at(s - 2) == u'-')) &&
      isOpenDelimiterAt(s - 4))
    return open(s - 4);
  if (s >= 5 && at(s - 4) == u'?' && at(s - 3) == u'p' && isOpenDelimiterAt(s - 5)) return open(s - 5);
  // A tag: the nearest "<" before the caret that a letter or "/" follows.
  const std::u16string startText = text;
  const int64_t startLine = line;
  // A failed tag search may have walked up many lines; this puts the start line and column back.
  // The budget spent on the way is not given back.
  const auto restore = [&] {
    text = startText;
    line = startLine;
    position = startColumn;
    return false;
  };
  position = std::min<int64_t>(s, static_cast<int64_t>(text.size()));
  if (position == static_cast<int64_t>(text.size()) && !stepBack()) return restore();
  while (true) {
    const char16_t c = at(position);
    // In mode 1 a caret in the text after a tag is not in that tag: in "<b>x" with the caret at 4
    // the scan meets the ">" at 2 and gives up, where another mode goes on to the "<" at 0.
    if (mode == 1 && c == u'>') return restore();
    if (c == u'<' && (u16::isAlpha(at(position + 1)) || at(position + 1) == u'/')) break;
    if (!stepBack()) return restore();
  }
  // For a tag, closeColumn holds the column of its "<" and afterNameColumn the unit after its
  // name; findTagEnd later puts the column of the ">" in openColumn.
  closeColumn = position;
  foundLine = line;
  foundColumn = position;
  int64_t name = position + 1;
  if (at(name) == u'/') {
    flags |= foundEndTag;
    ++name;
  }
  readName(name);
  afterNameColumn = nameEnd;
  return true;
}

// Stops at the line's end, since at answers 0 there. The name is empty when no name unit follows,
// which previousTag uses to tell a lone "<" from a tag.
void DelimiterMatcher::readName(int64_t from) {
  nameStart = nameEnd = from;
  while (isNameUnit(at(nameEnd))) ++nameEnd;
  tagName = text.substr(static_cast<size_t>(std::min<int64_t>(from, static_cast<int64_t>(text.size()))),
                        static_cast<size_t>(nameEnd - nameStart));
}

// Steps back before it compares, so the unit at position is not tested. On success position is on
// the first unit of the opening mark.
bool DelimiterMatcher::skipBackToCommentOpen(std::u16string_view open) {
  while (stepBack())
    if (startsWith(position, open)) return true;
  return false;
}

bool DelimiterMatcher::skipForwardPast(std::u16string_view close) {
  while (true) {
    if (position >= static_cast<int64_t>(text.size())) {
      if (!nextLine()) return false;
      continue;
    }
    if (startsWith(position, close)) {
      position += static_cast<int64_t>(close.size());
      return true;
    }
    ++position;
  }
}

// Reports the nearest delimiter of the pair, opening or closing, before or at position, and says
// which by foundOpen or foundClose, so a caller can count nesting over several calls. Returns
// false at the top, at the end of the budget or in a comment without its opening.
bool DelimiterMatcher::findPairBackward() {
  flags &= ~static_cast<uint32_t>(foundOpen | foundClose);
  if (flags & reachedTop) return false;
  if (position >= static_cast<int64_t>(text.size())) position = static_cast<int64_t>(text.size()) - 1;
  while (true) {
    if (position < 0) {
      if (!previousLine()) return false;
      continue;
    }
    const char16_t c = at(position);
    // Going backwards a block comment is met at its end, so it is skipped whole and brackets
    // inside it do not count. When the pair is the comment marks themselves, this must not happen.
    if (c == u'/' && openDelimiter != u"/*") {
      if (at(position - 1) == u'*') {
        --position; // onto the "*" of the comment's end, then back to its "/*"
        if (!skipBackToCommentOpen(u"/*")) return false;
      }
      --position;
      continue;
    }
    uint32_t found = 0;
    // The empty tests matter because every place starts with an empty string. For a symmetric pair
    // both sides are equal, and each hit is reported as foundClose.
    if (!closeDelimiter.empty() && c == closeDelimiter[0] && startsWith(position, closeDelimiter)) found = foundClose;
    else if (!openDelimiter.empty() && c == openDelimiter[0] && startsWith(position, openDelimiter))
      found = foundOpen;
    if (!found) {
      --position;
      continue;
    }
    flags |= found;
    foundLine = line;
    foundColumn = position;
    // The hit is recorded first because previousLine changes line. With no line before, reachedTop
    // makes the next call answer false instead of finding the delimiter at column 0 again.
    if (position == 0) {
      if (!previousLine()) flags |= reachedTop;
    } else {
      --position;
    }
    return true;
  }
}

bool DelimiterMatcher::findPairForward() {
  flags &= ~static_cast<uint32_t>(foundOpen | foundClose);
  while (true) {
    if (position >= static_cast<int64_t>(text.size())) {
      if (!nextLine()) return false;
      continue;
    }
    const char16_t c = at(position);
    // A line comment hides the rest of its line, but after ":" or a backslash the two slashes are
    // taken as text, as in the "://" of a web address.
    if (c == u'/' && at(position + 1) == u'/' && at(position - 1) != u':' && at(position - 1) != u'\\') {
      position = static_cast<int64_t>(text.size());
      continue;
    }
    if (c == u'/' && at(position + 1) == u'*') {
      position += 2;
      if (!skipForwardPast(u"*/")) return false;
      continue;
    }
    const std::u16string *found = nullptr;
    if (!closeDelimiter.empty() && startsWith(position, closeDelimiter)) {
      flags |= foundClose;
      found = &closeDelimiter;
    } else if (!openDelimiter.empty() && startsWith(position, openDelimiter)) {
      flags |= foundOpen;
      found = &openDelimiter;
    }
    if (!found) {
      ++position;
      continue;
    }
    foundLine = line;
    foundColumn = position;
    // Moves past the whole delimiter, so that its own units are not looked at again: a "-->" at
    // column 7 leaves position at 10.
    position += static_cast<int64_t>(found->size());
    return true;
  }
}

// Looks for the next unit equal to the first of openDelimiter, beginning with the one at position.
// Comments are not skipped.
bool DelimiterMatcher::findCharForward() {
  if (openDelimiter.empty()) return false;
  while (true) {
    if (position >= static_cast<int64_t>(text.size())) {
      if (!nextLine()) return false;
      continue;
    }
    if (at(position) == openDelimiter[0]) {
      foundLine = line;
      foundColumn = position;
      ++position;
      flags |= foundSymmetric;
      return true;
    }
    ++position;
  }
}

// Whether the ">" at position ends a tag: scanning back, each quoted value follows a "=" and a "<" comes before
// another ">". Leaves the scanner where it was.
bool DelimiterMatcher::gtEndsTag() const {
  // The copy has its own line, position and budget, so this look back costs the real scan nothing.
  // In a document of the single line `<a title="x>y">` the ">" at 14 passes the value, meets "="
  // at 8 and reaches "<" at 0, so it ends the tag; the one at 11 takes the quote at 9 for a
  // closing one, finds no partner and is text.
  DelimiterMatcher probe(*this);
  char16_t quote = 0;
  while (probe.stepBack()) {
    const char16_t c = probe.at(probe.position);
    if (quote) {
      if (c != quote) continue;
      quote = 0;
      // The value's opening quote: a "=" before it, white space skipped.
      while (probe.stepBack() && u16::isSpace(probe.at(probe.position))) {
      }
      if (probe.at(probe.position) != u'=') return false;
      continue;
    }
    if (isQuote(c)) quote = c;
    else if (c == u'<') return true;
    else if (c == u'>') return false;
  }
  return false;
}

// Quotes count only between a tag's ">" and its "<", since an apostrophe in running text would
// otherwise hide the tags before it. foundSelfClosing can be set only when the scan passes the
// tag's ">", so it stays clear when the scan starts inside the tag.
bool DelimiterMatcher::previousTag() {
  flags &= ~static_cast<uint32_t>(foundSelfClosing);
  bool inTag = false;
  char16_t quote = 0;
  if (position >= static_cast<int64_t>(text.size())) position = static_cast<int64_t>(text.size()) - 1;
  while (true) {
    if (position < 0) {
      if (!previousLine()) return false;
      continue;
    }
    const char16_t c = at(position);
    if (inTag && isQuote(c)) {
      quote = quote == 0 ? c : quote == c ? 0 : quote;
    } else if (quote == 0 && c == u'>') {
      // A comment is jumped over to its "<!--", so tags inside it are not found.
      if (at(position - 1) == u'-' && at(position - 2) == u'-') {
        if (!skipBackToCommentOpen(u"<!--")) return false;
        inTag = false;
      } else {
        inTag = gtEndsTag();
        quote = 0;
        if (inTag) {
          int64_t before = position - 1;
          while (before >= 0 && u16::isSpace(at(before))) --before;
          flags = at(before) == u'/' ? flags | foundSelfClosing : flags & ~static_cast<uint32_t>(foundSelfClosing);
        }
      }
    } else if (quote == 0 && c == u'<') {
      const bool end = at(position + 1) == u'/';
      readName(position + (end ? 2 : 1));
      // A "<" without a name, as in "a < b" or before "!", is passed over, while "</" counts even
      // when no name follows.
      if (end || !tagName.empty()) {
        flags = end ? flags | foundEndTag : flags & ~static_cast<uint32_t>(foundEndTag);
        foundLine = line;
        foundColumn = position;
        --position;
        return true;
      }
    }
    --position;
  }
}

// Any "<" that does not open a comment is reported, so tagName may be empty. position is left
// after the name, not after the ">", and foundSelfClosing is not touched; findTagEnd has to be
// called for both.
bool DelimiterMatcher::nextTag() {
  while (true) {
    if (position >= static_cast<int64_t>(text.size())) {
      if (!nextLine()) return false;
      continue;
    }
    if (at(position) != u'<') {
      ++position;
      continue;
    }
    if (startsWith(position, u"<!--")) {
      position += 4;
      if (!skipForwardPast(u"-->")) return false;
      continue;
    }
    const bool end = at(position + 1) == u'/';
    flags = end ? flags | foundEndTag : flags & ~static_cast<uint32_t>(foundEndTag);
    foundLine = line;
    foundColumn = position;
    readName(position + (end ? 2 : 1));
    position = nameEnd;
    return true;
  }
}

// Quotes stay open over line ends, so a value may span lines. In `<img src="a>b" />` from column 4
// the ">" at 11 is inside the value; the one at 16 is the end, the "/" before it sets
// foundSelfClosing, and position becomes 17.
bool DelimiterMatcher::findTagEnd(int64_t column) {
  position = column;
  char16_t quote = 0;
  flags &= ~static_cast<uint32_t>(foundSelfClosing);
  while (true) {
    if (position >= static_cast<int64_t>(text.size())) {
      if (!nextLine()) return false;
      continue;
    }
    const char16_t c = at(position);
    if (quote) {
      if (c == quote) quote = 0;
    } else if (isQuote(c)) {
      quote = c;
    } else if (c == u'>') {
      openColumn = position;
      foundLine = line;
      foundColumn = position;
      int64_t before = position - 1;
      while (before >= 0 && u16::isSpace(at(before))) --before;
      if (at(before) == u'/') flags |= foundSelfClosing;
      ++position;
      return true;
    }
    ++position;
  }
}

} // namespace mainwin
