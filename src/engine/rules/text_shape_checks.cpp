// The string checks that look only at the shape of a text: white space, quotes, commas, numbers, words and names.
// Check 2 runs for every comment of a document: it reads the text in place and allocates nothing.
#include "engine/rules/text_shape_checks.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/list_join.h"
#include "base/no_case_words.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/text_search.h"
#include "base/value_syntax.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "platform/regex16.h"
#include "platform/text.h"

namespace text_checks {

namespace {

bool isSpace(char16_t c) { return u16::isSpace(c); }
bool isHtmlSpace(char16_t c) { return u16::isHtmlSpace(c); }

bool endsWith(View text, View ending) { return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending; }

// --- text and white space --------------------------------------------------------------------------------------

// 2: the text without trailing HTML white space ends with ','.
uint64_t endsWithComma(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  View rest = viewOf(text);
  while (!rest.empty() && isHtmlSpace(rest.back())) rest.remove_suffix(1);
  return !rest.empty() && rest.back() == u',' ? 1 : 0;
}

// 6: white space between the comment's closing "--" and its end.
uint64_t spaceAfterClosingHyphens(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  View rest = viewOf(text);
  if (rest.empty() || !isSpace(rest.back())) return 0;
  while (!rest.empty() && isSpace(rest.back())) rest.remove_suffix(1);
  return endsWith(rest, u"--") ? 1 : 0;
}

// 7: the number of words separated by white space.
uint64_t wordCount(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  uint64_t words = 0;
  bool inWord = false;
  for (char16_t c : viewOf(text)) {
    if (isSpace(c)) {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      ++words;
    }
  }
  return words;
}

uint64_t onlyWhiteSpace(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 11
  const View t = viewOf(text);
  return !t.empty() && trimmedWhiteSpace(t).empty() ? 1 : 0;
}

uint64_t commaCount(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 18
  uint64_t commas = 0;
  for (char16_t c : viewOf(text)) commas += c == u',' ? 1 : 0;
  return commas;
}

// 30: flags 1 a TAB, then flags 2 an LF, then flags 4 a CR; without those flags an LF or a CR.
uint64_t holdsLineBreaks(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  if ((flags & 7) == 0) return t.find_first_of(u"\n\r") != View::npos ? 1 : 0;
  if ((flags & 1) && t.find(u'\t') != View::npos) return 1;
  if ((flags & 2) && t.find(u'\n') != View::npos) return 1;
  if ((flags & 4) && t.find(u'\r') != View::npos) return 1;
  return 0;
}

// 31: more than one word: after leading HTML white space, HTML white space followed by another unit.
uint64_t holdsInnerSpace(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  size_t i = 0;
  while (i < t.size() && isHtmlSpace(t[i])) ++i;
  for (; i + 1 < t.size(); ++i)
    if (isHtmlSpace(t[i]) && !isHtmlSpace(t[i + 1])) return 1;
  return 0;
}

uint64_t emptyOrWhiteSpace(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 33
  return text && trimmedWhiteSpace(text->view()).empty() ? 1 : 0;
}

uint64_t oneWord(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 35
  const View t = viewOf(text);
  if (!text || t.empty()) return 0;
  for (char16_t c : t)
    if (isHtmlSpace(c)) return 0;
  return 1;
}

uint64_t emptyOrBlank(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 42
  if (!text) return 0;
  for (char16_t c : text->view())
    if (!isSpace(c) && c != u'\u00A0') return 0;
  return 1;
}

uint64_t digitsOnly(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 91
  return allAsciiDigits(viewOf(text)) ? 1 : 0;
}

// --- lists ---------------------------------------------------------------------------------------------------------

// 8: repeated entries of a comma-separated list. Each piece is collapsed into one buffer made for the call (no text
// per piece) and counted in a hash table, so the cost grows with the text, not with the square of its pieces.
uint64_t repeatedListEntries(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  if (!text) return 0;
  if (trimmedView(t, isHtmlSpace).empty()) {
    setIntegerVariable(in, u"numemptywords", 0);
    return 0;
  }
  std::u16string pieces; // every collapsed piece, one after the other; reserved so that views stay valid
  pieces.reserve(t.size());
  struct Entry {
    int64_t count = 0;
    int64_t repeatedAt = -1; // position in the repeated list
  };
  std::unordered_map<View, Entry, NoCaseWordHash, NoCaseWordEqual> seen;
  std::vector<View> repeated;
  int64_t empty = 0;
  size_t start = 0;
  while (true) {
    const size_t comma = t.find(u',', start);
    const View raw = t.substr(start, comma == View::npos ? View::npos : comma - start);
    const size_t begin = pieces.size();
    bool space = false;
    for (char16_t c : trimmedWhiteSpace(raw)) {
      if (isSpace(c)) {
        space = true;
        continue;
      }
      if (space) pieces.push_back(u' ');
      space = false;
      pieces.push_back(c);
    }
    const View piece(pieces.data() + begin, pieces.size() - begin);
    if (piece.empty()) {
      ++empty;
    } else {
      Entry &entry = seen[piece];
      if (++entry.count == 2) {
        entry.repeatedAt = static_cast<int64_t>(repeated.size());
        repeated.push_back(piece);
      }
    }
    if (comma == View::npos) break;
    start = comma + 1;
  }
  if (!repeated.empty()) {
    StrStore list;
    for (View entry : repeated) {
      if (!list.isEmpty()) list.appendText(u", ");
      list.appendChar(u'"').appendUnicodeString(entry).appendText(u"\" (");
      list.appendInt64(seen.find(entry)->second.count).appendText(u"x)");
    }
    setTextVariable(in, u"repeatedlist", list.view());
  }
  setIntegerVariable(in, u"numemptywords", empty);
  return repeated.size();
}

// --- numbers -------------------------------------------------------------------------------------------------------

// A percentage: digits, optionally '.' and digits, then '%', nothing else (no sign).
bool isPercentage(View t) {
  size_t i = 0;
  const auto digits = [&] {
    const size_t from = i;
    while (i < t.size() && u16::isAsciiDigit(t[i])) ++i;
    return i > from;
  };
  if (!digits()) return false;
  if (i < t.size() && t[i] == u'.') {
    ++i;
    if (!digits()) return false;
  }
  return i + 1 == t.size() && t[i] == u'%';
}

uint64_t percentScan(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 9
  return isPercentage(trimmedWhiteSpace(viewOf(text))) ? 1 : 0;
}

// 10: the shared number reader with the caller's flags; a negative code keeps its sign.
uint64_t numberParse(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  return static_cast<uint64_t>(static_cast<int64_t>(parseNumberEx(text->c_str(), static_cast<uint32_t>(flags), nullptr)));
}

// 14: a number followed by a CSS length unit, which goes to "checkstringex14unit".
uint64_t numberWithCssUnit(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  size_t i = 0;
  while (i < t.size() && isSpace(t[i])) ++i;
  while (i < t.size() && u16::isDigit(t[i])) ++i;
  while (i < t.size() && isSpace(t[i])) ++i;
  if (i + 2 > t.size() || !u16::isAlpha(t[i])) return 0;
  const View unit = t.substr(i, 2);
  for (View known : {u"em", u"ex", u"px", u"in", u"cm", u"mm", u"pt", u"pc"}) {
    if (viewEquals(unit, known, true)) {
      setTextVariable(in, u"checkstringex14unit", unit);
      return 1;
    }
  }
  return 0;
}

// 40: a comma-separated list of multi-lengths.
uint64_t multiLengthList(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  if (t.empty()) return 0;
  std::u16string piece; // the reader needs a terminated text
  size_t start = 0;
  while (true) {
    const size_t comma = t.find(u',', start);
    const View item = t.substr(start, comma == View::npos ? View::npos : comma - start);
    bool valid = false;
    if (!item.empty() && item.front() != u'-') {
      if (item.back() == u'%') {
        valid = isPercentage(trimmedWhiteSpace(item));
      } else if (item.back() == u'*') {
        valid = true;
        for (char16_t c : item.substr(0, item.size() - 1)) valid = valid && u16::isAsciiDigit(c);
      } else {
        piece.assign(item);
        valid = parseNumberEx(piece.c_str(), 0, nullptr) == 1;
      }
    }
    if (!valid) return 0;
    if (comma == View::npos) return 1;
    start = comma + 1;
  }
}

// --- quotes, names and scripts ---------------------------------------------------------------------------------

// 13: e-mail addresses joined by ';' instead of ','.
uint64_t addressesJoinedBySemicolon(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  View t = viewOf(text);
  if (t.find(u';') == View::npos) return 0;
  t = t.substr(0, t.find(u'?'));
  size_t first = t.find(u'@');
  while (first != View::npos) {
    const size_t second = t.find(u'@', first + 1);
    if (second == View::npos) return 0;
    const View between = t.substr(first + 1, second - first - 1);
    if (between.find(u',') == View::npos && between.find(u';') != View::npos && between.find(u'.') != View::npos)
      return 1;
    first = second;
  }
  return 0;
}

// 15: a quotation mark that is never closed; with flags 1 a text of 101 units or more is not examined.
uint64_t unbalancedQuote(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  if ((flags & 1) && t.size() >= 101) return 0;
  char16_t open = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const char16_t c = t[i];
    if (open) {
      if (c == u'\\') ++i;
      else if (c == open) open = 0;
    } else if (c == u'"' || c == u'\'') {
      open = c;
    }
  }
  return open ? 1 : 0;
}

// 36: a letter, then letters, digits, '-' and '_'.
uint64_t simpleName(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  if (t.empty() || !u16::isAlpha(t.front())) return 0;
  for (char16_t c : t.substr(1))
    if (!u16::isAlpha(c) && !u16::isDigit(c) && c != u'-' && c != u'_') return 0;
  return 1;
}

// 38: script text that writes into the document.
uint64_t writesDocument(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  return t.find(u"document.") != View::npos &&
                 (t.find(u"document.write(") != View::npos || t.find(u"document.writeln(") != View::npos)
             ? 1
             : 0;
}

// 41: the text starts like a function call; the name goes to "checkstringex41".
uint64_t startsLikeCall(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  size_t i = 0;
  while (i < t.size() && t[i] == u' ') ++i;
  const size_t nameStart = i;
  if (i >= t.size() || !u16::isAlpha(t[i])) return 0;
  while (i < t.size() && u16::isAlnum(t[i])) ++i;
  const size_t nameEnd = i;
  while (i < t.size() && t[i] == u' ') ++i;
  if (i >= t.size() || t[i] != u'(') return 0;
  setTextVariable(in, u"checkstringex41", t.substr(nameStart, nameEnd - nameStart));
  return 1;
}

// 90: '@' and 1 to 15 ASCII letters, digits or '_'.
uint64_t atUserName(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  if (t.size() < 2 || t.size() > 16 || t.front() != u'@') return 0;
  for (char16_t c : t.substr(1))
    if (!(c < 0x80 && (u16::isAlnum(c) || c == u'_'))) return 0;
  return 1;
}

// --- icon sizes and patterns ------------------------------------------------------------------------------------

bool isIconSizeToken(View word) {
  const size_t x = word.find_first_of(u"xX");
  if (x == View::npos) return false;
  const View width = word.substr(0, x);
  const View height = word.substr(x + 1);
  return allAsciiDigits(width) && allAsciiDigits(height) && width.front() != u'0' && height.front() != u'0';
}

// 37: the sizes of an icon link; "checkstringex37badlist" gets the words that are no size, or the repeats.
uint64_t iconSizes(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  StringArrayStore words;
  words.addWords(text->c_str());
  if (words.count() == 0) return 1;
  if (words.count() == 1 && viewEquals(words.textAt(0).view(), u"any", true)) return 1;
  StringArrayStore bad;
  for (uint64_t i = 0; i < words.count(); ++i)
    if (!isIconSizeToken(words.textAt(i).view()))
      bad.add(words.textAt(i), StringArrayStore::atEnd | StringArrayStore::noTrim);
  StrStore list;
  if (bad.count() > 0) {
    joinList(bad, list, joinAnd);
  } else {
    const int64_t repeats = words.removeDuplicates(false);
    if (repeats == 0) return 1;
    list.appendInt64(repeats).appendText(repeats == 1 ? u" duplicate size" : u" duplicate sizes");
    list.appendText(u"; each size should be unique");
  }
  setTextVariable(in, u"checkstringex37badlist", list.view());
  return 0;
}

// --- regular expressions --------------------------------------------------------------------------------------

// The shape of a pattern that browsers and this engine read alike: literals, escapes, classes, groups (with the
// lookaround and atomic forms) and recursion, each with an optional quantifier, joined by '|'.
constexpr View patternShape =
    uR"re(^((?:(?:[^?+*{}()[\]\\|]+|\\.|\[(?:\^?\\.|\^[^\\]|[^\\^])(?:[^\]\\]+|\\.)*\]|\((?:\?[:=!]|\?<[=!]|\?>)?(?1)??\)|\(\?(?:R|[+-]?\d+)\))(?:(?:[?+*]|\{\d+(?:,\d*)?\})[?+]?)?|\|)*)$)re";

const regex16::Pattern &patternShapeValidator() {
  static const regex16::Pattern compiled(patternShape, 0);
  return compiled;
}

// 74: a regular expression of a pattern attribute; "checkstringex74details" gets the compiler's message, or the
// empty text for a pattern of another shape.
uint64_t regularExpression(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text) {
    setTextVariable(in, u"checkstringex74details", u"");
    return 0;
  }
  const regex16::Pattern pattern(text->view(), 0);
  if (!pattern.valid()) {
    setTextVariable(in, u"checkstringex74details", pattern.error());
    return 0;
  }
  switch (patternShapeValidator().searchLimited(text->view())) {
  case regex16::Found::yes: return 1;
  case regex16::Found::no: setTextVariable(in, u"checkstringex74details", u""); return 0;
  case regex16::Found::limitReached:
    setTextVariable(in, u"checkstringex74details", u"the regular expression is too long or too deeply nested to check");
    return 0;
  }
  return 0;
}

constexpr StringCheckRow rows[] = {
    {2, endsWithComma},        {6, spaceAfterClosingHyphens}, {7, wordCount},
    {8, repeatedListEntries},  {9, percentScan},              {10, numberParse},
    {11, onlyWhiteSpace},      {13, addressesJoinedBySemicolon}, {14, numberWithCssUnit},
    {15, unbalancedQuote},     {18, commaCount},              {30, holdsLineBreaks},
    {31, holdsInnerSpace},     {33, emptyOrWhiteSpace},       {35, oneWord},
    {36, simpleName},          {38, writesDocument},          {40, multiLengthList},
    {41, startsLikeCall},      {42, emptyOrBlank},            {90, atUserName},
    {91, digitsOnly},          {37, iconSizes},               {74, regularExpression},
};

} // namespace

std::span<const StringCheckRow> textShapeChecks() { return rows; }

void setTextVariable(InterpreterW &in, std::u16string_view name, std::u16string_view text) {
  in.variables.findOrAdd(name)->setString(text);
}
void setIntegerVariable(InterpreterW &in, std::u16string_view name, int64_t value) {
  in.variables.findOrAdd(name)->setInteger(value);
}


} // namespace text_checks
