/*
 * Turns one line of linter output at a time into a LintFinding with place, type, message id and
 * tagged text. A JSHint or JSLint line is cut at its first colon: the head gives type and place,
 * and the rewording functions may then change type, prefix, id and length. A JavaScript Lint line
 * is compared with the document's path and sorted into skipped, hidden, other document or finding.
 * Lines that do not fit the expected form are handed on whole with a parse error note. No state is
 * kept between calls; what earlier lines led to comes in through warningShown.
 */
#include "engine/tools/linter_output.h"

#include "base/file_store.h"
#include "base/text_search.h"
#include "engine/core/message_sink.h"
#include "engine/tools/linter_rewording.h"
#include "engine/tools/tools_ids.h"

namespace tools {

namespace {

using program_messages::storeComment;
using program_messages::storeError;
using program_messages::storeMessage;
using program_messages::storeWarning;

bool isLineSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The answer is a view into the same characters and lives no longer than they do.
std::u16string_view trimmed(std::u16string_view text) {
  while (!text.empty() && isLineSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isLineSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The decimal number at index (digits only), saturated; -1 when no digit stands there. index moves behind it.
int64_t readNumber(std::u16string_view text, size_t &index) {
  if (index >= text.size() || !isDigit(text[index])) return -1;
  int64_t value = 0;
  while (index < text.size() && isDigit(text[index])) {
    // Once the value has reached 100000000000 further digits are passed over but not added, so it
    // stays at twelve digits at most and cannot overflow. index still ends behind the whole
    // number.
    if (value < 100000000000LL) value = value * 10 + (text[index] - u'0');
    ++index;
  }
  return value;
}

// The positive number after word in head (ignoring case), or -1.
int64_t numberAfter(std::u16string_view head, std::u16string_view word) {
  const int64_t at = viewFind(head, word, 0, true);
  if (at < 0) return -1;
  size_t index = static_cast<size_t>(at) + word.size();
  const int64_t value = readNumber(head, index);
  return value > 0 ? value : -1;
}

// The document line of a place (from 1), or null.
bool documentLine(const FileStore *document, int64_t line, std::u16string_view &out) {
  if (!document || line < 1 || static_cast<uint64_t>(line) > document->lines.inarray) return false;
  out = document->lines.line(static_cast<uint64_t>(line - 1)).view();
  return true;
}

// The length of token (alone, or with its quotes when the document has a quote there) at column of text; 0 none.
size_t tokenLengthAt(std::u16string_view text, size_t column, std::u16string_view token) {
  // column counts from 0 here and must not lie beyond the end of text, or substr throws.
  // lengthFromQuotedToken checks that first.
  const std::u16string_view there = text.substr(column);
  if (viewBeginsWith(there, token, false)) return token.size();
  // The token a on a document text 'a' gives 3. The size test comes first so that the closing
  // quote is never looked for behind the end.
  if (!there.empty() && there.front() == u'\'' && there.size() >= token.size() + 2 &&
      there.substr(1, token.size()) == token && there[token.size() + 1] == u'\'')
    return token.size() + 2;
  return 0;
}

const char16_t *tagOf(NodeLinter linter) { return linter == NodeLinter::jsHint ? u"[JSHint] " : u"[JSLint] "; }

// Leaves out.location alone, so a line and column already read from the head stay with the
// message.
void setParseError(NodeLinter linter, std::u16string_view line, LintFinding &out) {
  out.text = StrStore(tagOf(linter));
  out.text.appendText(linter == NodeLinter::jsHint ? u"(JSHint message parse error) " : u"(JSLint message parse error) ");
  out.text.appendChars(line.data(), line.size());
  out.type = storeMessage;
  out.msgid = -1;
}

} // namespace

// Finds how much of the document to mark by trying each quoted token of the message at the
// reported place. For "'foo' is not defined." at column 5 of "x = foo;" the length becomes 3. When
// the place is unknown or outside the document, or no token fits, the length stays as it was.
void lengthFromQuotedToken(Location &where, std::u16string_view line, size_t start, const FileStore *document) {
  std::u16string_view text;
  if (where.line < 1 || where.column < 1 || !documentLine(document, where.line, text)) return;
  if (text.size() < static_cast<uint64_t>(where.column)) return;
  const size_t column = static_cast<size_t>(where.column - 1);
  // The message then names the operator to use and not the one in the document. For "a == null" at
  // column 3 the token "===" does not fit, so "==" is tried and gives 2.
  const bool useIdentity = viewFind(line, u"Use '===", 0, true) >= 0;
  size_t from = start;
  for (;;) {
    const size_t open = line.find(u'\'', from);
    if (open == std::u16string_view::npos) return;
    const size_t close = line.find(u'\'', open + 1);
    if (close == std::u16string_view::npos) return;
    if (close + 1 < line.size()) {
      const char16_t after = line[close + 1];
      // Another character behind the closing quote suggests an apostrophe, after which quotes no
      // longer pair up. In "Don't use 'x'" the first pair would enclose "t use ", and the search
      // stops there.
      if (after != u' ' && after != u'.' && after != u']') return;
    }
    const std::u16string_view token = line.substr(open + 1, close - open - 1);
    size_t length = tokenLengthAt(text, column, token);
    if (length == 0 && token.empty() && viewBeginsWith(text.substr(column), token, false)) {
      where.length = -1;
      return;
    }
    if (length == 0 && token == u"===" && useIdentity) length = tokenLengthAt(text, column, u"==");
    if (length > 0) {
      where.length = static_cast<int64_t>(length);
      return;
    }
    // Goes on behind the closing quote, so that it is not taken for the next opening one.
    from = close + 1;
  }
}

void parseNodeLinterLine(const NodeLinterSettings &settings, std::u16string_view line, bool warningShown,
                         LintFinding &out) {
  out.location.setUnknown();
  out.msgid = -1;
  // Only the first colon separates; further colons belong to the message.
  const size_t colon = line.find(u':');
  if (colon == std::u16string_view::npos) {
    setParseError(settings.linter, line, out);
    return;
  }
  const std::u16string_view head = line.substr(0, colon);
  const std::u16string_view message = trimmed(line.substr(colon + 1));
  if (viewFind(head, u"char ", 0, true) >= 0) out.location.column = numberAfter(head, u"char ");
  if (viewFind(head, u"line ", 0, true) >= 0) out.location.line = numberAfter(head, u"line ");
  const char16_t *prefix = nullptr;
  // The case counts in these tests: "Input Error" does not contain "error" and would end as a
  // parse error without a test of its own.
  if (viewFind(head, u"Input Error", 0, false) >= 0) {
    out.type = storeError;
    prefix = u"Input Error: ";
  } else if (viewFind(head, u"error", 0, false) >= 0) {
    out.type = storeError;
    prefix = u"Problem: ";
  } else if (viewFind(head, u"comment", 0, false) >= 0) {
    out.type = storeComment;
  } else {
    setParseError(settings.linter, line, out);
    return;
  }

  const char16_t *note = nullptr;
  // Declared out here because note may point into it until the text is put together at the end.
  StrStore builtNote;
  if (settings.improving) {
    Rewording row;
    const bool found = settings.linter == NodeLinter::jsHint
                           ? rewordJsHint(message, row)
                           : rewordJsLint(message, out.type == storeComment, row);
    if (found) {
      out.msgid = row.msgid;
      // A row of another type leaves the type that the head gave.
      if (row.type == Rewording::Type::warning) out.type = storeWarning;
      if (row.type == Rewording::Type::comment) out.type = storeComment;
      if (row.prefix) prefix = row.prefix;
      note = row.note;
      if (row.length > 0) out.location.length = row.length;
      // The hint to look at warnings is added only if none has been shown for an earlier line.
      if (row.unableToFinish && settings.extendedInformation) {
        builtNote.setString(u"JSLint really didn't like something and decided to stop. Check the other JSLint "
                            u"messages for clues (or try JSHint).");
        if (!warningShown)
          builtNote.appendText(u" Also, consider making sure that warning messages are visible (and not hidden or "
                               u"disabled).");
        note = builtNote.c_str();
      }
    }
  }
  // A length from the rewording row takes precedence over the one guessed from the quoted tokens.
  if (out.location.length < 1) lengthFromQuotedToken(out.location, line, 0, settings.document);
  // An error reworded into a warning loses its "Problem: ", while a prefix set by the row or
  // "Input Error: " stays.
  if (out.type == storeWarning && prefix && std::u16string_view(prefix) == u"Problem: ") prefix = u"Warning: ";

  out.text = StrStore(tagOf(settings.linter));
  out.text.appendText(prefix);
  out.text.appendChars(message.data(), message.size());
  if (note) out.text.appendChar(u' ').appendText(note);
}

JavaScriptLintLine parseJavaScriptLintLine(const JavaScriptLintSettings &settings, std::u16string_view line,
                                           LintFinding &out) {
  const std::u16string_view text = trimmed(line);
  // Answered before out is touched.
  if (text.empty() || viewEquals(text, settings.documentName, true)) return JavaScriptLintLine::skipped;
  out.location.setUnknown();
  out.msgid = -1;
  std::u16string_view message = text;
  bool summary = false;
  bool parseError = false;
  if (viewBeginsWith(text, u"Developed by", true) || viewBeginsWith(text, u"JavaScript Lint", true)) {
    out.type = storeComment;
  } else if (isDigit(text.front()) && viewFind(text, u"error(s), ", 0, true) >= 0 &&
             viewEndsWith(text, u" warning(s)", false)) {
    // Matches for example "0 error(s), 2 warning(s)", which gets a message id of its own below.
    out.type = storeComment;
    summary = true;
  } else if (text.find(u'(') == std::u16string_view::npos) {
    parseError = true;
  } else {
    // The path may hold parentheses itself: the line must begin with the whole path and one.
    const std::u16string_view path = settings.documentPath;
    // With the path /tmp/a.js, "/tmp/a.js(12): warning: x" passes. The size test has to come
    // before the character behind the path is read.
    if (text.size() <= path.size() || !viewBeginsWith(text, path, true) || text[path.size()] != u'(')
      return JavaScriptLintLine::otherDocument;
    size_t index = path.size() + 1;
    const int64_t lineNumber = readNumber(text, index);
    if (lineNumber < 0) {
      parseError = true;
    } else {
      if (lineNumber > 0) out.location.line = lineNumber;
      if (index + 1 < text.size() && text[index] == u':' && isDigit(text[index + 1])) {
        ++index;
        const int64_t column = readNumber(text, index);
        if (column > 0) out.location.column = column;
      }
      if (index < text.size() && text[index] == u')') ++index;
      while (index < text.size() && text[index] == u':') ++index;
      while (index < text.size() && isLineSpace(text[index])) ++index;
      message = text.substr(index);
      if (viewBeginsWith(message, u"lint warning", true)) {
        // Returns before any text is built; the caller only counts these lines.
        if (!settings.showLintWarnings) return JavaScriptLintLine::hiddenLintWarning;
        out.type = storeWarning;
      } else if (viewBeginsWith(message, u"warning", true)) {
        out.type = storeWarning;
      } else if (viewBeginsWith(message, u"SyntaxError", true)) {
        out.type = storeError;
      } else if (viewBeginsWith(message, u"can't open file", true)) {
        out.type = storeError;
        // Takes the whole line again, so that the message still names the file that could not be
        // opened.
        message = text;
      } else if (viewBeginsWith(message, u"html error", true)) {
        out.type = storeError;
      } else {
        out.type = storeMessage;
      }
    }
  }
  out.text = StrStore(u"[JavaScript Lint] ");
  if (parseError) {
    out.location.setUnknown();
    out.type = storeMessage;
    out.text.appendText(u"(JavaScript lint message parse error) ");
    message = text;
  }
  out.text.appendChars(message.data(), message.size());
  if (settings.improving) {
    if (summary) {
      out.msgid = toolsids::msgJavaScriptLintSummary;
    } else {
      bool radixAppendix = false;
      // Gets the whole line as well as the message cut from it. Without improving, the id stays -1
      // and nothing is appended.
      out.msgid = javaScriptLintNumber(text, message, radixAppendix);
      if (radixAppendix) out.text.appendText(u" - parseInt(string, radix)");
    }
  }
  return JavaScriptLintLine::finding;
}

} // namespace tools
