// StyleLexer::getNextToken: where a token of style text begins and ends, in every mode of the readers of values,
// selectors, attribute selectors, pseudo-classes, preludes and conditions. One forward pass: units outside the stop
// set are taken by one table look-up each; strings, comments and parenthesised groups go to their readers. The
// lexical problems met are reported (unless the read is quiet) by reportStyleLexProblem, and the first of them is
// handed back with the token.
#include <algorithm>
#include <array>

#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "engine/css/style_value_text.h"

namespace {

using namespace style_lex;

constexpr uint32_t groupModes = selectorMode | listItemMode | pseudoClassMode | preludeMode | conditionMode;

struct StopSet {
  std::array<bool, 256> stop{};
  constexpr StopSet() {
    for (char16_t c : u"\t\n\f\r \"#$'()*+,./:;<=>[\\]^{|}~") stop[c] = true;
    stop[0] = true;
  }
};
constexpr StopSet stopSet;

inline bool isStop(char16_t c) { return c < 256 && stopSet.stop[c]; }
inline bool isQuote(char16_t c) { return c == u'"' || c == u'\''; }

// Keeps problem as the token's first lexical problem when the caller asks for it and has none yet.
void keepFirst(StyleLexResult *result, const StyleLexProblem &problem) {
  if (result && problem && !result->problem) result->problem = problem;
}

// Steps over white space and comments from the read position (comments stay when they belong in the token); the
// first unit after them. The read position stands after the last comment skipped.
uint32_t skipToTokenStart(StyleLexer &lexer, StyleText &text, StyleLexResult *result, uint32_t flags,
                          uint32_t quietBit) {
  uint32_t p = text.position;
  for (;;) {
    while (isCssSpace(text.at(p))) ++p;
    if ((flags & commentsInToken) != 0 || text.at(p) != u'/' || text.at(p + 1) != u'*') return p;
    text.position = p;
    StyleLexProblem unclosed;
    lexer.skipComments(nullptr, text, &unclosed, quietBit);
    keepFirst(result, unclosed);
    if (text.position <= p) return p;
    p = text.position;
  }
}

// A quoted string at p as the token, its text inside the marks; result receives its kind, or unclosedStyleString
// (and no token) when its end mark is missing.
bool readStringToken(StyleLexer &lexer, StyleToken &token, StyleText &text, StyleLexResult *result, uint32_t p,
                     uint32_t startIndex, uint32_t quietBit) {
  const char16_t mark = text.at(p);
  text.position = p;
  uint32_t status = 0;
  StyleLexProblem unclosed;
  if (!lexer.c_str(&token, text, &status, 0x1, &unclosed)) {
    token.clear();
    if (unclosed && !quietBit) reportStyleLexProblem(lexer.run, text, unclosed);
    keepFirst(result, unclosed);
    if (result) result->kind = (status & 0x1) != 0 ? unclosedStyleString : otherStyleToken;
    return false;
  }
  token.startIndex = startIndex;
  token.startChar = token.start();
  token.tokenFlags = StyleToken::precededBySpace | StyleToken::notFunctionCall | StyleToken::notDashedFunction;
  if (result) result->kind = mark == u'"' ? quotedStyleString : apostropheStyleString;
  return true;
}

// One past an attribute selector's operator that begins at p (p itself when none does).
uint32_t attributeOperatorEnd(const StyleText &text, uint32_t p) {
  uint32_t i = p;
  while (std::u16string_view(u"$*=^~|").find(text.at(i)) != std::u16string_view::npos && text.at(i) != u'\0') ++i;
  return i;
}

// The scan of one token from its first unit p: each stop unit met goes to the rule of its shape or of the mode.
struct TokenScan {
  StyleLexer &lexer;
  StyleText &text;
  StyleLexResult *const result;
  const std::u16string_view units;
  const uint32_t flags;
  const uint32_t quietBit;
  const uint32_t p;   // the token's first unit
  uint32_t i;         // the unit looked at
  uint32_t parens = 0;
  uint32_t brackets = 0;
  uint32_t end = 0;   // one past the token's last unit
  bool ended = false; // the token ends before i

  bool has(uint32_t bits) const { return (flags & bits) != 0; }
  char16_t next() const { return text.at(i + 1); }
  // The unit at i is the whole token.
  void single() {
    end = i + 1;
    i = i + 1;
    ended = true;
  }
  void stopHere() {
    end = i;
    ended = true;
  }
  void escape() {
    const StyleLexProblem bad = checkBadEscape(text, i);
    if (!bad) return;
    if (!quietBit) reportStyleLexProblem(lexer.run, text, bad);
    keepFirst(result, bad);
  }
  // A quoted string read whole (quiet); one unit when it is not closed.
  void stringOrUnit() {
    StyleText at = text;
    at.position = i;
    uint32_t status = 0;
    if (lexer.c_str(nullptr, at, &status, 0x1, nullptr)) i = at.position;
    else ++i;
  }
};

// Parentheses and what stands inside them, in the modes that keep a group in the token; true when it took c.
bool groupRule(TokenScan &s, char16_t c) {
  if (c == u'\\') {
    s.escape();
    return true;
  }
  if (c == u'(') {
    ++s.parens;
    ++s.i;
    return true;
  }
  if (c == u')') {
    if (s.parens == 0) {
      s.stopHere();
    } else {
      --s.parens;
      ++s.i;
    }
    return true;
  }
  if (s.parens == 0) return false;
  if (c == u'\0') {
    s.stopHere();
    return true;
  }
  if (s.has(pseudoClassMode) && isQuote(c)) {
    s.stringOrUnit();
    return true;
  }
  if (s.has(selectorMode) || (s.has(preludeMode) && c != u'{')) {
    ++s.i;
    return true;
  }
  return false;
}

// A '/': a comment kept in the token or ending it, a '/' token of its own, or a unit of the token.
void slashRule(TokenScan &s) {
  if (s.next() == u'*') {
    if (s.has(selectorMode | listItemMode | preludeMode | commentsInToken)) {
      size_t at = s.i;
      skipCssComment(s.units, at);
      s.i = static_cast<uint32_t>(at);
    } else {
      s.stopHere();
    }
  } else if (s.i == s.p) {
    s.single();
  } else if (s.has(preludeMode | conditionMode)) {
    ++s.i;
  } else {
    s.stopHere();
  }
}

void selectorRule(TokenScan &s, char16_t c) {
  if (c == u'[') {
    ++s.brackets;
    ++s.i;
  } else if (c == u']') {
    if (s.brackets > 0) --s.brackets;
    ++s.i;
  } else if (isQuote(c)) {
    s.stringOrUnit();
  } else if (c == u'+' || c == u',' || c == u'>' || c == u'{' || (c == u'~' && s.next() != u'=')) {
    s.stopHere();
  } else if (c == u'|' && s.next() == u'|') {
    s.stopHere();
  } else if (c == u'\\') {
    s.escape();
  } else {
    ++s.i;
  }
}

void listItemRule(TokenScan &s, char16_t c) {
  if (isQuote(c)) s.stringOrUnit();
  else if (c == u',' && s.parens == 0) s.stopHere();
  else ++s.i;
}

void compoundPartRule(TokenScan &s, char16_t c) {
  if (c == u'*') {
    if (s.i == s.p && s.next() != u'|') s.single();
    else if (s.i > s.p && s.text.at(s.i - 1) == u'|') s.single();
    else ++s.i;
  } else if (c == u'.') {
    if (isCssIdentStartEscaped(s.units, s.i + 1)) s.stopHere();
    else ++s.i;
  } else if (c == u'[' || c == u':' || c == u'#') {
    s.stopHere();
  } else if (c == u'\\') {
    s.escape();
  } else {
    ++s.i;
  }
}

void attributeNameRule(TokenScan &s, char16_t c) {
  if (c == u'$' || c == u'=' || c == u']' || c == u'^' || c == u'~') s.stopHere();
  else if ((c == u'*' || c == u'|') && s.next() == u'=') s.stopHere();
  else if (c == u'\\') s.escape();
  else ++s.i;
}

void starRule(TokenScan &s) {
  if (s.has(pseudoClassMode)) ++s.i;
  else if (s.i == s.p) s.single();
  else s.stopHere();
}

void selectorNameRule(TokenScan &s, char16_t c) {
  if (c == u'#' || c == u'.' || c == u':' || c == u'[') s.stopHere();
  else if (c == u'\\') s.escape();
  else ++s.i;
}

void pseudoClassRule(TokenScan &s, char16_t c) {
  if (s.parens > 0) ++s.i;
  else if (c == u'#' || c == u'.' || c == u':' || c == u'[' || c == u'{' || c == u'}') s.stopHere();
  else if (c == u'\\') s.escape();
  else ++s.i;
}

void attributeValueRule(TokenScan &s, char16_t c) {
  if (c == u']') s.stopHere();
  else if (c == u'\\') s.escape();
  else ++s.i;
}

void preludeRule(TokenScan &s, char16_t c) {
  if (c == u';' || c == u'{' || c == u'}') s.stopHere();
  else ++s.i;
}

void stopButDotRule(TokenScan &s, char16_t c) {
  if (c == u'.') ++s.i;
  else s.stopHere();
}

void conditionRule(TokenScan &s, char16_t c) {
  if (c == u')' || c == u';' || (s.has(conditionSigns) && (c == u'<' || c == u'=' || c == u'>'))) s.stopHere();
  else ++s.i;
}

void commaRule(TokenScan &s, char16_t c) {
  if (c == u',') s.stopHere();
  else ++s.i;
}

// A '(' after a name: the call read whole to its ')' (the value reader checks it, reporting as the mode allows);
// a '(' at the start is a token of its own unless the mode opens a group there.
void functionCallRule(TokenScan &s) {
  if (s.i == s.p && !s.has(parenGroupFirst)) {
    s.single();
    return;
  }
  StyleText &text = s.text;
  const std::u16string_view name = text.slice(s.p, s.i);
  uint32_t checkFlags = 0x164;
  if (cssEqualsNoCase(name, u"url") || cssEqualsNoCase(name, u"rgb") || cssEqualsNoCase(name, u"hsl") ||
      cssEqualsNoCase(name, u"hwb"))
    checkFlags |= 0x1000;
  if (s.quietBit) checkFlags |= 0x800;
  const uint32_t saved = text.position;
  text.position = s.i;
  uint32_t status = 0;
  const bool read =
      checkStyleValueText(&s.lexer.run.engine, nullptr, text, u"", nullptr, nullptr, nullptr, &status, checkFlags);
  // The check reports what it finds; an unclosed group is handed back too (not one that an unclosed string ended).
  if ((status & (StyleValueTextCheck::noClosingParen | StyleValueTextCheck::quotedNotClosed)) ==
      StyleValueTextCheck::noClosingParen)
    keepFirst(s.result, {StyleLexError::unclosedGroup, s.i, 1});
  if (read && text.position > s.i) {
    s.i = text.position;
    s.stopHere();
  } else {
    s.i = std::max(text.position, s.i) + 1;
  }
  text.position = saved;
}

// A value's tokens: '#' begins a hash, delimiters are tokens of their own, a name before '(' a function call.
void valueRule(TokenScan &s, char16_t c) {
  switch (c) {
  case u'#':
    if (s.i == s.p) ++s.i;
    else s.stopHere();
    break;
  case u'\\':
    s.escape();
    break;
  case u')': case u',': case u':': case u';': case u'<': case u'=': case u'>': case u'[': case u']': case u'{':
  case u'|': case u'}':
    if (s.i == s.p) s.single();
    else s.stopHere();
    break;
  case u'(':
    functionCallRule(s);
    break;
  default: // " $ ' + . ^ ~
    ++s.i;
    break;
  }
}

// The stop unit c under the first mode whose bit is set (the value rules when none is).
void modeRule(TokenScan &s, char16_t c) {
  if (s.has(selectorMode)) return selectorRule(s, c);
  if (s.has(listItemMode)) return listItemRule(s, c);
  if (s.has(compoundPartMode)) return compoundPartRule(s, c);
  if (s.has(attributeNameMode)) return attributeNameRule(s, c);
  if (c == u'*') return starRule(s);
  if (s.has(selectorNameMode) || (s.has(selectorNameMode2) && !s.has(pseudoClassMode)))
    return selectorNameRule(s, c);
  if (s.has(pseudoClassMode)) return pseudoClassRule(s, c);
  if (s.has(attributeValueMode)) return attributeValueRule(s, c);
  if (s.has(preludeMode)) return preludeRule(s, c);
  if (s.has(stopButDotMode)) return stopButDotRule(s, c);
  if (s.has(conditionMode)) return conditionRule(s, c);
  if (s.has(commaMode)) return commaRule(s, c);
  valueRule(s, c);
}

// Runs the scan to the token's end: units outside the stop set in one look-up each, the rest by their rules. The
// plain units are read from the source's units directly (NUL, a stop unit, stands for anything outside the range).
void scanToken(TokenScan &s) {
  const char16_t *const units = s.units.data();
  const uint32_t size = static_cast<uint32_t>(s.units.size());
  const uint32_t begin = s.text.begin;
  while (!s.ended) {
    uint32_t i = s.i;
    char16_t c = u'\0';
    if (i >= begin) {
      while (i < size && !isStop(units[i])) ++i;
      if (i < size) c = units[i];
    }
    s.i = i;
    if (s.has(groupModes) && groupRule(s, c)) continue;
    if (isCssSpace(c)) {
      if (s.has(spaceInToken) || s.parens > 0 || s.brackets > 0) ++s.i;
      else s.stopHere();
      continue;
    }
    if (c == u'\0') {
      s.stopHere();
      break;
    }
    if (c == u'/') {
      slashRule(s);
      continue;
    }
    modeRule(s, c);
  }
}

} // namespace

bool StyleChecker::isLexerDelimiter(char16_t c) { return isStop(c); }

bool StyleLexer::getNextToken(StyleToken &token, StyleText &text, StyleLexResult *result, uint32_t flags) {
  if (result) {
    result->kind = otherStyleToken;
    result->problem.error = StyleLexError::none;
  }
  if ((flags & (listItemMode | preludeMode | conditionMode)) != 0) flags |= spaceInToken;
  if ((flags & attributeValueMode) != 0) flags |= readStrings;
  const uint32_t scanStart = text.position;
  const uint32_t quietBit = flags & quiet;
  const uint32_t p = skipToTokenStart(*this, text, result, flags, quietBit);
  const uint32_t startIndex = text.position;
  auto emit = [&](uint32_t from, uint32_t to, uint32_t next) {
    token.setText(*text.source, from, to);
    token.startIndex = startIndex;
    token.startChar = from;
    if (from != scanStart) token.tokenFlags |= StyleToken::precededBySpace;
    text.position = next;
    return true;
  };
  auto none = [&]() {
    token.clear();
    text.position = p;
    return false;
  };

  const char16_t first = text.at(p);
  if (first == u'\0') return none();
  if (isQuote(first) && (flags & attributeOperatorMode) == 0 && (flags & readStrings) != 0)
    return readStringToken(*this, token, text, result, p, startIndex, quietBit);
  if (first == u'*' && text.at(p + 1) == u'/') return emit(p, p + 2, p + 2);
  if ((flags & attributeOperatorMode) != 0) {
    const uint32_t end = attributeOperatorEnd(text, p);
    return end == p ? none() : emit(p, end, end);
  }

  const std::u16string_view units = text.source ? text.source->text().substr(0, text.end) : std::u16string_view();
  TokenScan scan{*this, text, result, units, flags, quietBit, p, p};
  scanToken(scan);
  uint32_t last = scan.end;
  if ((flags & spaceInToken) != 0 && (flags & preludeMode) == 0)
    while (last > p && isCssSpace(text.at(last - 1))) --last;
  if (last <= p) return none(); // an ending unit at the very start: no token here
  return emit(p, last, scan.end);
}
