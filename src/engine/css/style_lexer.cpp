// StyleChecker::getNextToken: where a token of style text begins and ends, in every mode of the readers of values,
// selectors, attribute selectors, pseudo-classes, preludes and conditions. One forward pass: units outside the stop
// set are taken by one table look-up each; strings, comments and parenthesised groups go to their readers.
#include <algorithm>
#include <array>

#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_text.h"

namespace {

// Lexer mode bits.
constexpr uint32_t spaceInToken = 0x2;
constexpr uint32_t quietFlag = 0x4;
constexpr uint32_t readStrings = 0x8;
constexpr uint32_t selectorMode = 0x10;
constexpr uint32_t listItemMode = 0x20;
constexpr uint32_t compoundPartMode = 0x40;
constexpr uint32_t attributeOperatorMode = 0x80;
constexpr uint32_t selectorNameMode = 0x100;
constexpr uint32_t selectorNameMode2 = 0x200;
constexpr uint32_t attributeNameMode = 0x400;
constexpr uint32_t attributeValueMode = 0x800;
constexpr uint32_t pseudoClassMode = 0x1000;
constexpr uint32_t commaMode = 0x2000;
constexpr uint32_t preludeMode = 0x4000;
constexpr uint32_t stopButDotMode = 0x8000;
constexpr uint32_t conditionMode = 0x10000;
constexpr uint32_t parenGroupFirst = 0x40000;
constexpr uint32_t conditionSigns = 0x80000;
constexpr uint32_t commentsInToken = 0x100000;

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

} // namespace

bool StyleChecker::isLexerDelimiter(char16_t c) { return isStop(c); }

bool StyleChecker::getNextToken(StyleToken &token, StyleText &text, int32_t *kind, uint32_t flags) {
  if (kind) *kind = 0;
  if ((flags & (listItemMode | preludeMode | conditionMode)) != 0) flags |= spaceInToken;
  if ((flags & attributeValueMode) != 0) flags |= readStrings;
  const uint32_t scanStart = text.position;
  const std::u16string_view units = text.source ? text.source->text().substr(0, text.end) : std::u16string_view();
  const uint32_t quiet = flags & quietFlag;

  // White space and comments before the token.
  uint32_t p = text.position;
  for (;;) {
    while (isCssSpace(text.at(p))) ++p;
    if ((flags & commentsInToken) != 0 || text.at(p) != u'/' || text.at(p + 1) != u'*') break;
    text.position = p;
    skipComments(nullptr, text, nullptr, quiet);
    if (text.position <= p) break;
    p = text.position;
  }
  const uint32_t startIndex = text.position;

  const char16_t first = text.at(p);
  auto emit = [&](uint32_t from, uint32_t to, uint32_t next) {
    token.setText(*text.source, from, to);
    token.startIndex = startIndex;
    token.startChar = from;
    if (from != scanStart) token.tokenFlags |= StyleToken::precededBySpace;
    text.position = next;
    return true;
  };

  if (first == u'\0') {
    token.clear();
    text.position = p;
    return false;
  }
  if (isQuote(first) && (flags & attributeOperatorMode) == 0 && (flags & readStrings) != 0) {
    text.position = p;
    uint32_t status = 0;
    if (!c_str(&token, text, &status, 0x1 | quiet)) {
      token.clear();
      if (kind) *kind = static_cast<int32_t>(status & 0x1);
      return false;
    }
    token.startIndex = startIndex;
    token.startChar = token.start();
    token.tokenFlags = StyleToken::precededBySpace | StyleToken::notFunctionCall | StyleToken::notDashedFunction;
    if (kind) *kind = first == u'"' ? 6 : 2;
    return true;
  }
  if (first == u'*' && text.at(p + 1) == u'/') return emit(p, p + 2, p + 2);
  if ((flags & attributeOperatorMode) != 0) {
    uint32_t i = p;
    while (std::u16string_view(u"$*=^~|").find(text.at(i)) != std::u16string_view::npos && text.at(i) != u'\0') ++i;
    if (i == p) {
      token.clear();
      text.position = p;
      return false;
    }
    return emit(p, i, i);
  }

  uint32_t i = p;
  uint32_t parens = 0;
  uint32_t brackets = 0;
  uint32_t end = 0;      // one past the token's last unit
  bool ended = false;    // the token ends before i
  auto single = [&]() { end = i + 1; i = i + 1; ended = true; };
  auto stopHere = [&]() { end = i; ended = true; };
  // A quoted string read whole (quiet); false when it is not closed.
  auto readString = [&]() {
    StyleText at = text;
    at.position = i;
    uint32_t status = 0;
    if (c_str(nullptr, at, &status, 0x5)) {
      i = at.position;
      return true;
    }
    return false;
  };

  while (!ended) {
    const char16_t c = text.at(i);
    if (!isStop(c)) {
      ++i;
      continue;
    }
    if ((flags & groupModes) != 0) {
      if (c == u'\\') {
        checkBadEscape(text, i, quiet);
        continue;
      }
      if (c == u'(') {
        ++parens;
        ++i;
        continue;
      }
      if (c == u')') {
        if (parens == 0) {
          stopHere();
          break;
        }
        --parens;
        ++i;
        continue;
      }
      if (parens > 0) {
        if (c == u'\0') {
          stopHere();
          break;
        }
        if ((flags & pseudoClassMode) != 0 && isQuote(c)) {
          if (!readString()) ++i;
          continue;
        }
        if ((flags & selectorMode) != 0) {
          ++i;
          continue;
        }
        if ((flags & preludeMode) != 0 && c != u'{') {
          ++i;
          continue;
        }
      }
    }
    if (isCssSpace(c)) {
      if ((flags & spaceInToken) != 0 || parens > 0 || brackets > 0) {
        ++i;
        continue;
      }
      stopHere();
      break;
    }
    if (c == u'\0') {
      stopHere();
      break;
    }
    if (c == u'/') {
      if (text.at(i + 1) == u'*') {
        if ((flags & (selectorMode | listItemMode | preludeMode | commentsInToken)) != 0) {
          size_t at = i;
          skipCssComment(units, at);
          i = static_cast<uint32_t>(at);
          continue;
        }
        stopHere();
        break;
      }
      if (i == p) {
        single();
        break;
      }
      if ((flags & (preludeMode | conditionMode)) != 0) {
        ++i;
        continue;
      }
      stopHere();
      break;
    }

    // The mode rules, first matching mode.
    if ((flags & selectorMode) != 0) {
      if (c == u'[') {
        ++brackets;
        ++i;
      } else if (c == u']') {
        if (brackets > 0) --brackets;
        ++i;
      } else if (isQuote(c)) {
        if (!readString()) ++i;
      } else if (c == u'+' || c == u',' || c == u'>' || c == u'{' || (c == u'~' && text.at(i + 1) != u'=')) {
        stopHere();
      } else if (c == u'|' && text.at(i + 1) == u'|') {
        stopHere();
      } else if (c == u'\\') {
        checkBadEscape(text, i, quiet);
      } else {
        ++i;
      }
      continue;
    }
    if ((flags & listItemMode) != 0) {
      if (isQuote(c)) {
        if (!readString()) ++i;
      } else if (c == u',' && parens == 0) {
        stopHere();
      } else {
        ++i;
      }
      continue;
    }
    if ((flags & compoundPartMode) != 0) {
      if (c == u'*') {
        if (i == p && text.at(i + 1) != u'|') single();
        else if (i > p && text.at(i - 1) == u'|') single();
        else ++i;
      } else if (c == u'.') {
        if (isCssIdentStartEscaped(units, i + 1)) stopHere();
        else ++i;
      } else if (c == u'[' || c == u':' || c == u'#') {
        stopHere();
      } else if (c == u'\\') {
        checkBadEscape(text, i, quiet);
      } else {
        ++i;
      }
      continue;
    }
    if ((flags & attributeNameMode) != 0) {
      if (c == u'$' || c == u'=' || c == u']' || c == u'^' || c == u'~') stopHere();
      else if ((c == u'*' || c == u'|') && text.at(i + 1) == u'=') stopHere();
      else if (c == u'\\') checkBadEscape(text, i, quiet);
      else ++i;
      continue;
    }
    if (c == u'*') {
      if ((flags & pseudoClassMode) != 0) ++i;
      else if (i == p) single();
      else stopHere();
      continue;
    }
    if ((flags & selectorNameMode) != 0 || ((flags & selectorNameMode2) != 0 && (flags & pseudoClassMode) == 0)) {
      if (c == u'#' || c == u'.' || c == u':' || c == u'[') stopHere();
      else if (c == u'\\') checkBadEscape(text, i, quiet);
      else ++i;
      continue;
    }
    if ((flags & pseudoClassMode) != 0) {
      if (parens > 0) ++i;
      else if (c == u'#' || c == u'.' || c == u':' || c == u'[' || c == u'{' || c == u'}') stopHere();
      else if (c == u'\\') checkBadEscape(text, i, quiet);
      else ++i;
      continue;
    }
    if ((flags & attributeValueMode) != 0) {
      if (c == u']') stopHere();
      else if (c == u'\\') checkBadEscape(text, i, quiet);
      else ++i;
      continue;
    }
    if ((flags & preludeMode) != 0) {
      if (c == u';' || c == u'{' || c == u'}') stopHere();
      else ++i;
      continue;
    }
    if ((flags & stopButDotMode) != 0) {
      if (c == u'.') ++i;
      else stopHere();
      continue;
    }
    if ((flags & conditionMode) != 0) {
      if (c == u')' || c == u';' ||
          ((flags & conditionSigns) != 0 && (c == u'<' || c == u'=' || c == u'>')))
        stopHere();
      else ++i;
      continue;
    }
    if ((flags & commaMode) != 0) {
      if (c == u',') stopHere();
      else ++i;
      continue;
    }
    // Value tokens.
    switch (c) {
    case u'#':
      if (i == p) ++i;
      else stopHere();
      break;
    case u'\\':
      checkBadEscape(text, i, quiet);
      break;
    case u')': case u',': case u':': case u';': case u'<': case u'=': case u'>': case u'[': case u']': case u'{':
    case u'|': case u'}':
      if (i == p) single();
      else stopHere();
      break;
    case u'(': {
      if (i == p && (flags & parenGroupFirst) == 0) {
        single();
        break;
      }
      const std::u16string_view name = text.slice(p, i);
      uint32_t checkFlags = 0x164;
      if (cssEqualsNoCase(name, u"url") || cssEqualsNoCase(name, u"rgb") || cssEqualsNoCase(name, u"hsl") ||
          cssEqualsNoCase(name, u"hwb"))
        checkFlags |= 0x1000;
      if (quiet) checkFlags |= 0x800;
      const uint32_t saved = text.position;
      text.position = i;
      const bool read = checkStyleValueText(&engine, nullptr, text, u"", nullptr, nullptr, nullptr, nullptr,
                                            checkFlags);
      if (read && text.position > i) {
        i = text.position;
        stopHere();
      } else {
        i = std::max(text.position, i) + 1;
      }
      text.position = saved;
      break;
    }
    default: // " $ ' + . ^ ~
      ++i;
      break;
    }
  }

  uint32_t last = end;
  if ((flags & spaceInToken) != 0 && (flags & preludeMode) == 0)
    while (last > p && isCssSpace(text.at(last - 1))) --last;
  if (last <= p) {
    // An ending unit at the very start: no token here.
    token.clear();
    text.position = p;
    return false;
  }
  return emit(p, last, end);
}
