// The output parsers of HTML Tidy, the PHP syntax check and nsgmls. Each reads one line with a cursor over its
// units and never reads past its end; every message text is built once per line.
#include "engine/tools/checker_output.h"

#include "base/file_store.h"
#include "base/text_search.h"
#include "engine/tools/tidy_ids.h"
#include "engine/values/help_addresses.h"

namespace tools {
namespace {

using View = std::u16string_view;

constexpr const char16_t *tidyTag = u"[HTML Tidy] ";
constexpr const char16_t *phpTag = u"[PHP] ";
constexpr const char16_t *nsgmlsTag = u"[nsgmls] ";

bool isWhite(char16_t unit) { return unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == u' '; }
bool isDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

bool begins(View text, View prefix) { return viewBeginsWith(text, prefix, true); }
bool contains(View text, View part) { return viewFind(text, part, 0, true) >= 0; }
bool containsExactly(View text, View part) { return viewFind(text, part, 0, false) >= 0; }

void skipWhite(View line, size_t &at) {
  while (at < line.size() && isWhite(line[at])) ++at;
}

// The decimal digits at at (none: 0), saturated far above any line number; at moves behind them.
int64_t readNumber(View line, size_t &at) {
  int64_t value = 0;
  while (at < line.size() && isDigit(line[at])) {
    if (value < 1000000000000) value = value * 10 + (line[at] - u'0');
    ++at;
  }
  return value;
}

void setText(CheckerFinding &out, const char16_t *tag, View body) {
  out.text.setString(tag);
  out.text.appendUnicodeString(body);
}

// Removes every occurrence of part (ignoring case) from text; whether one was there.
bool removeAllNoCase(StrStore &text, View part) {
  View body = text.view();
  int64_t found = viewFind(body, part, 0, true);
  if (found < 0) return false;
  StrStore kept;
  size_t from = 0;
  while (found >= 0) {
    kept.appendUnicodeString(body.substr(from, static_cast<size_t>(found) - from));
    from = static_cast<size_t>(found) + part.size();
    found = viewFind(body, part, from, true);
  }
  kept.appendUnicodeString(body.substr(from));
  text = kept;
  return true;
}

// The numbers and rewordings of well-known HTML Tidy messages; false when the line is dropped.
bool improveTidy(CheckerFinding &out, View rest) {
  const View text = out.text.view();
  if (contains(text, u"nested q elements")) {
    out.msgid = tidy_ids::msgTidyNestedQ;
  } else if (contains(text, u"<table> lacks \"summary\" attribute")) {
    out.text.appendText(u" Note: For layout tables, the \"summary\" attribute should not be used or should be empty "
                        u"(summary=\"\"), but don't use \"summary\" in HTML5 documents. For more information visit ");
    out.text.appendText(values::helpAddress(values::HelpAddress::tidyTablesHelp));
    out.msgid = tidy_ids::msgTidyTableSummary;
  } else if (contains(text, u"<picture> is not recognized!")) {
    out.type = findingMessage;
    out.msgid = tidy_ids::msgTidyPictureUnknown;
  } else if (containsExactly(text, u"is not approved by W3C")) {
    if (contains(text, u"<picture> is not approved by W3C") || contains(text, u"<search> is not approved by W3C"))
      return false;
  } else if (contains(text, u"<source> proprietary attribute \"srcset\"")) {
    out.type = findingMessage;
    out.msgid = tidy_ids::msgTidySourceSrcset;
  } else if (rest == u"blank 'title' element") {
    out.msgid = tidy_ids::msgTidyBlankTitle;
  } else if (rest == u"Document content looks like HTML5") {
    out.msgid = tidy_ids::msgTidyLooksLikeHtml5;
  } else if (rest == u"No warnings or errors were found.") {
    out.msgid = tidy_ids::msgTidyNoWarnings;
  }
  return true;
}

} // namespace

bool parseTidyLine(View line, bool improve, CheckerFinding &out) {
  out = CheckerFinding();
  out.type = findingMessage;
  View rest;
  if (begins(line, u"Info: ")) {
    out.type = findingComment;
    rest = line.substr(6);
    setText(out, tidyTag, rest);
  } else if (begins(line, u"Error: ")) {
    out.type = findingError;
    rest = line.substr(7);
    setText(out, tidyTag, rest);
  } else if (!line.empty() && isDigit(line[0])) {
    out.type = findingMessage;
    rest = line;
    setText(out, tidyTag, rest);
  } else if (begins(line, u"No ") || begins(line, u"Tidy found ")) {
    out.type = findingComment;
    rest = line;
    setText(out, tidyTag, rest);
    if (improve) out.msgid = tidy_ids::msgTidySummary;
  } else {
    size_t at = 0;
    skipWhite(line, at);
    if (begins(line.substr(at), u"line ")) {
      at += 5;
      skipWhite(line, at);
      const int64_t lineNumber = readNumber(line, at);
      if (lineNumber > 0) {
        out.location.line = lineNumber;
        skipWhite(line, at);
        if (begins(line.substr(at), u"column ")) {
          at += 7;
          skipWhite(line, at);
          const int64_t column = readNumber(line, at);
          if (column > 0) out.location.column = column;
        }
      }
    }
    if (!begins(line.substr(at), u" - ")) {
      out = CheckerFinding();
      out.type = findingMessage;
      out.text.setString(tidyTag);
      out.text.appendText(u"(Tidy message parse error) ");
      out.text.appendUnicodeString(line);
      return true;
    }
    at += 3;
    skipWhite(line, at);
    const View tail = line.substr(at);
    if (begins(tail, u"Warning: ")) {
      out.type = findingWarning;
      rest = tail.substr(9);
    } else if (begins(tail, u"Error: ")) {
      out.type = findingError;
      rest = tail.substr(7);
    } else {
      out.type = findingMessage;
      rest = tail;
    }
    setText(out, tidyTag, rest);
  }
  return !improve || improveTidy(out, rest);
}

bool parsePhpLine(View raw, bool improve, CheckerFinding &out) {
  out = CheckerFinding();
  out.type = findingMessage;
  size_t first = 0;
  size_t last = raw.size();
  while (first < last && isWhite(raw[first])) ++first;
  while (last > first && isWhite(raw[last - 1])) --last;
  const View line = raw.substr(first, last - first);
  if (line.empty() || begins(line, u"Errors parsing ")) return false;
  StrStore body;
  body.appendUnicodeString(line);
  if (begins(line, u"No syntax errors detected")) {
    out.type = findingComment;
  } else {
    if (line[0] == u'P') {
      if (begins(line, u"Parse error:") || begins(line, u"PHP Parse error:"))
        out.type = findingError;
      else if (begins(line, u"PHP Warning:"))
        out.type = findingWarning;
      else
        out.type = findingMessage;
    } else if (begins(line, u"Warning:")) {
      out.type = findingWarning;
    } else if (begins(line, u"Fatal error:")) {
      out.type = findingError;
    } else {
      out.type = findingMessage;
    }
    const int64_t found = viewFind(line, u"on line ", 0, true);
    size_t at = found >= 0 ? static_cast<size_t>(found) + 8 : line.size();
    const bool digit = at < line.size() && isDigit(line[at]);
    const int64_t number = digit ? readNumber(line, at) : 0;
    if (number > 0) {
      out.location.line = number;
    } else {
      body.setString(u"(PHP message parse error) ");
      body.appendUnicodeString(line);
    }
  }
  if (improve) {
    if (!removeAllNoCase(body, u" in Standard input code")) removeAllNoCase(body, u" in -");
    if (contains(body.view(), u"No syntax errors detected")) out.msgid = tidy_ids::msgPhpNoSyntaxErrors;
  }
  out.text.setString(phpTag);
  out.text.appendUnicodeString(body.view());
  return true;
}

bool parseNsgmlsLine(View line, bool improve, CheckerFinding &out) {
  out = CheckerFinding();
  out.type = findingMessage;
  bool taken = false;
  View message;
  // The text behind the colon at colon when a blank follows it.
  auto takeAfter = [&](size_t colon) {
    if (colon + 1 < line.size() && line[colon + 1] == u' ') {
      message = line.substr(colon + 2);
      taken = true;
    }
  };
  auto typeLetter = [](char16_t letter, uint32_t &type) {
    if (letter == u'E') type = findingError;
    else if (letter == u'W') type = findingWarning;
    else if (letter == u'I') type = findingMessage;
    else return false;
    return true;
  };
  size_t at = 0;
  while (!taken && at < line.size()) {
    if (line[at] != u':') {
      ++at;
      continue;
    }
    const size_t colon = at;
    const size_t next = colon + 1;
    if (next < line.size() && isDigit(line[next])) {
      size_t cursor = next;
      const int64_t number = readNumber(line, cursor);
      if (number >= 1) out.location.line = number;
      if (cursor < line.size() && line[cursor] == u':' && cursor + 1 < line.size() && isDigit(line[cursor + 1])) {
        size_t columnAt = cursor + 1;
        const int64_t column = readNumber(line, columnAt);
        out.location.column = column + 1;
        cursor = columnAt;
        if (cursor < line.size() && line[cursor] == u':') {
          uint32_t type = out.type;
          if (cursor + 2 < line.size() && line[cursor + 2] == u':' && line[cursor + 1] != u'I' &&
              typeLetter(line[cursor + 1], type)) {
            out.type = type;
            cursor += 2;
          }
          takeAfter(cursor);
        }
      }
      at = cursor;
      continue;
    }
    uint32_t type = out.type;
    if (next + 1 < line.size() && line[next + 1] == u':' && typeLetter(line[next], type)) {
      out.type = type;
      takeAfter(next + 1);
      at = next + 2;
      continue;
    }
    if (next < line.size() && line[next] == u':') {
      takeAfter(next);
      at = next + 1;
      continue;
    }
    at = next;
  }
  if (!taken) {
    out = CheckerFinding();
    out.type = findingMessage;
    out.text.setString(nsgmlsTag);
    out.text.appendText(u"(nsgmls message parse error) ");
    out.text.appendUnicodeString(line);
    return true;
  }
  StrStore text;
  text.appendUnicodeString(message);
  if (improve) {
    const View body = text.view();
    if (contains(body, u"characters in the document character set with numbers exceeding 65535 not supported")) {
      out.type = findingMessage;
      out.msgid = tidy_ids::msgNsgmlsAbove65535;
      if (containsExactly(line, tidy_ids::xmlDeclarationTail)) out.location = Location();
    } else if (contains(body, u"no document type declaration; will parse without validation")) {
      out.type = findingMessage;
      out.msgid = tidy_ids::msgNsgmlsNoDoctype;
    } else if (contains(body, u" omitted, but OMITTAG NO was specified")) {
      StrStore replaced;
      size_t from = 0;
      const View part = u"omitted, but OMITTAG NO was specified";
      for (int64_t found = viewFind(body, part, 0, true); found >= 0; found = viewFind(body, part, from, true)) {
        replaced.appendUnicodeString(body.substr(from, static_cast<size_t>(found) - from));
        replaced.appendText(u"not found, but must have an end tag");
        from = static_cast<size_t>(found) + part.size();
      }
      replaced.appendUnicodeString(body.substr(from));
      text = replaced;
    } else if (containsExactly(body, u"end tag for") && viewEndsWith(body, u"which is not finished", false)) {
      text.appendWord(u"(is there a nesting error or is a required child element left out?)");
    }
  }
  out.text.setString(nsgmlsTag);
  out.text.appendUnicodeString(text.view());
  return true;
}

namespace {

template <class Parse>
void parseLines(const FileStore &lines, bool improve, bool stopAtEmpty, std::vector<CheckerFinding> &out,
                Parse parse) {
  CheckerFinding finding;
  for (uint64_t i = 0; i < lines.lines.inarray; ++i) {
    const View line = lines.lines[i]->view();
    if (stopAtEmpty && line.empty()) break;
    if (parse(line, improve, finding)) out.push_back(std::move(finding));
  }
}

} // namespace

void parseTidyOutput(const FileStore &lines, bool improve, std::vector<CheckerFinding> &out) {
  parseLines(lines, improve, true, out, parseTidyLine);
}

void parsePhpOutput(const FileStore &lines, bool improve, std::vector<CheckerFinding> &out) {
  parseLines(lines, improve, false, out, parsePhpLine);
}

void parseNsgmlsOutput(const FileStore &lines, bool improve, std::vector<CheckerFinding> &out) {
  parseLines(lines, improve, true, out, parseNsgmlsLine);
}

} // namespace tools
