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

bool StyleLexer::appendMissingNumberHint(StrStore &message, std::u16string_view valueText) {
  // The first unit that ends the value decides the result, so a longer unit must stand before the
  // shorter one it ends with. Were in tried before vmin, "5 vmin" would match in, find an m before
  // it and return false.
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
    // The unit must be a word of its own: "5 px" and a bare "px" get the hint, while "5px" has a
    // digit in front and returns false.
    if (before != 0 && valueText[before - 1] != u' ') return false;
    appendCssSentenceWord(message, CssSentence::numberBeforeUnit, {tail});
    return true;
  }
  return false;
}

bool isFunctionCallAt(const StyleText &text, std::u16string_view name) {
  // Only this copy of the read position moves, so a caller can test several names from the same
  // place.
  uint32_t p = text.position;
  while (isCssSpace(text.at(p))) ++p;
  // slice() is clamped to the range, so a name cut short by its end does not match. Blanks may
  // also stand before the parenthesis: "calc (1)" counts.
  if (!cssEqualsNoCase(text.slice(p, p + static_cast<uint32_t>(name.size())), name)) return false;
  p += static_cast<uint32_t>(name.size());
  while (isCssSpace(text.at(p))) ++p;
  return text.at(p) == u'(';
}
