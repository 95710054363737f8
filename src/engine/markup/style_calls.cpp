/*
 * Passes the CSS checker's calls on to the markup functions of the same names, fetching the run's
 * markup state from the engine in each call so that nothing is kept between calls.
 */
#include "engine/markup/style_calls.h"

#include "engine/markup/declarations.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/reference_checks.h"

namespace markup::style_calls {

void printStyleWarning(ValEngine &engine, uint32_t flags, int32_t number, const Location *where,
                       std::u16string_view text1, std::u16string_view text2, int32_t value) {
  // The closing 0 is the second value; a warning that needs one has to go through printMessage2,
  // which passes value2 on.
  markup::printStyleWarning(markupRunOf(engine), engine, {flags, number, where, text1, text2, value, 0});
}

void printMessage2(ValEngine &engine, uint32_t flags, int32_t number, const Location *where, const char16_t *text1,
                   const char16_t *text2, int32_t value, int32_t value2) {
  markup::printMessage2(markupRunOf(engine), engine, flags, number, where, text1, text2, value, value2);
}

bool containsPhpStart(ValEngine &engine, std::u16string_view text) {
  return markup::containsPhpStart(markupRunOf(engine), text);
}

int64_t spellCheckText(ValEngine &engine, std::u16string_view text, SpellText kind) {
  return markup::spellCheckText(markupRunOf(engine), engine, text, kind);
}

} // namespace markup::style_calls
