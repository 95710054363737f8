// The cursor and token functions of the readers of style text: combinators, commas, expected words, blank rests,
// function calls at the read position, the longest keyword, string flags and the missing-number hint.
#include <string>

#include "base/str_store.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "engine/markup/named_colours.h"
#include "platform/text.h"

bool StyleLexer::scanCombinator(StyleToken &token, StyleText &text) {
  if (!text.source) return false;
  const std::u16string_view units = text.source->text().substr(0, text.end);
  size_t p = text.position;
  if (isCssSpace(text.at(text.position))) skipCssSpaceAndComments(units, p);
  const auto at = static_cast<uint32_t>(p);
  for (std::u16string_view combinator : {u">", u"+", u"~", u"||"}) {
    if (text.slice(at, at + static_cast<uint32_t>(combinator.size())) == combinator) {
      token.setText(*text.source, at, at + static_cast<uint32_t>(combinator.size()));
      text.position = at + static_cast<uint32_t>(combinator.size());
      return true;
    }
  }
  if (at == text.position) return false;
  token.setText(*text.source, text.position, at);
  text.position = at;
  return true;
}

bool StyleLexer::expectComma(StyleText &text) {
  if (text.current() != u',') return false;
  ++text.position;
  const auto report = [&](const StyleToken &at) {
    addCssEntry(run, 3, CssMessage::extraComma, cssMessageText(CssMessage::extraComma), at.location());
  };
  StyleToken token;
  while (text.current() == u',') {
    if (!getNextToken(token, text, nullptr, style_lex::valueMode)) break;
    report(token);
  }
  uint32_t p = text.position;
  while (p < text.end && (text.at(p) == u' ' || text.at(p) == u'\t' || text.at(p) == u'\n' || text.at(p) == u'\r'))
    ++p;
  if (p >= text.end) {
    // A trailing comma: the one before the white space.
    uint32_t comma = text.position;
    while (comma > text.begin && text.at(comma - 1) != u',') --comma;
    if (comma > text.begin) {
      text.position = comma - 1;
      if (getNextToken(token, text, nullptr, style_lex::valueMode)) report(token);
    }
  }
  text.position = p;
  return true;
}

bool StyleLexer::expectTokenText(StyleToken &token, StyleText &text, std::u16string_view word, uint32_t mode,
                                   uint32_t flags) {
  const uint32_t saved = text.position;
  if (getNextToken(token, text, nullptr, mode | flags) && cssEqualsNoCase(token.text(), word)) return true;
  text.position = saved;
  return false;
}

bool StyleLexer::appendMissingNumberHint(StrStore &message, std::u16string_view valueText) {
  static constexpr std::u16string_view units[] = {
      u"lvmax", u"lvmin", u"svmax", u"svmin", u"dvmax", u"dvmin", u"cqmax", u"cqmin", u"rcap", u"vmin", u"vmax",
      u"rem",   u"rlh",   u"lvh",   u"lvw",   u"svh",   u"svw",   u"dvh",   u"dvw",   u"lvb",  u"lvi",  u"svb",
      u"svi",   u"dvb",   u"dvi",   u"cqw",   u"cqh",   u"cqi",   u"cqb",   u"cap",   u"rch",  u"rex",  u"ric",
      u"px",    u"ch",    u"em",    u"ex",    u"ic",    u"lh",    u"cm",    u"in",    u"mm",   u"pc",   u"pt",
      u"vh",    u"vw",    u"vi",    u"vb",    u"q"};
  for (std::u16string_view unit : units) {
    if (valueText.size() < unit.size()) continue;
    const std::u16string_view tail = valueText.substr(valueText.size() - unit.size());
    if (!cssEqualsNoCase(tail, unit)) continue;
    const size_t before = valueText.size() - unit.size();
    if (before != 0 && valueText[before - 1] != u' ') return false;
    appendCssSentenceWord(message, CssSentence::numberBeforeUnit, {tail});
    return true;
  }
  return false;
}

bool isBlankOrCommentsOnly(const StyleText &text) {
  if (!text.source) return true;
  size_t p = text.position;
  skipCssSpaceAndComments(text.source->text().substr(0, text.end), p);
  return p >= text.end;
}

bool isFunctionCallAt(const StyleText &text, std::u16string_view name) {
  uint32_t p = text.position;
  while (isCssSpace(text.at(p))) ++p;
  if (!cssEqualsNoCase(text.slice(p, p + static_cast<uint32_t>(name.size())), name)) return false;
  p += static_cast<uint32_t>(name.size());
  while (isCssSpace(text.at(p))) ++p;
  return text.at(p) == u'(';
}

size_t matchLongestKeyword(const char16_t *const *keywords, std::u16string_view text, bool systemColourGuard) {
  const auto longestOf = [&](auto &&each) {
    size_t longest = 0;
    each([&](std::u16string_view word) {
      if (word.size() > longest && cssStartsWithNoCase(text, word) && !isAsciiLetter(unitAt(text, word.size())))
        longest = word.size();
    });
    return longest;
  };
  const size_t longest = longestOf([&](auto &&take) {
    if (keywords)
      for (const char16_t *const *k = keywords; *k && **k; ++k) take(std::u16string_view(*k));
  });
  if (!systemColourGuard || longest == 0) return longest;
  const size_t colour = longestOf([&](auto &&take) {
    for (std::u16string_view name : markup::css2SystemColours()) take(name);
  });
  return colour > longest ? 0 : longest;
}

void setStringFlags(StyleToken &token, uint32_t flags) {
  constexpr uint32_t both = StyleToken::quotedString | StyleToken::doubleQuoted;
  token.textFlags &= static_cast<uint8_t>(~both);
  token.tokenFlags &= ~StyleToken::stringBits;
  if ((flags & 0x2) == 0) return;
  token.textFlags |=
      static_cast<uint8_t>(StyleToken::quotedString | ((flags & 0x4) != 0 ? StyleToken::doubleQuoted : 0));
  token.tokenFlags |= StyleToken::stringBits;
}
