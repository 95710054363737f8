// The engine's part of the checkString() tests and the body of the checkString() builtin.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_check_string.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_builtins.h"
#include "engine/document/document_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/markup.h"
#include "engine/rules/interpreter.h"
#include "engine/values/check_string.h"

namespace document_checks {

namespace {

constexpr uint32_t standardsCompliantRun = 0x1; // bit of the engine's run flags
constexpr uint32_t html5DocTypes = doctype::notYetClassified | doctype::html5 | doctype::laterHtml5A |
                                   doctype::laterHtml5B;
constexpr uint32_t foreignDocument = 0x3; // SVG and MathML bits of the document mode

// Without an engine the answer is false, the same as for a run that has the standards bit set.
bool takesControlNames(const InterpreterW &in) { return in.engine && !(in.engine->runFlags & standardsCompliantRun); }

// One matching doctype bit is enough, and a doctype that is not yet classified counts as HTML5
// here. Either foreign bit overrides that, and without an engine the answer is false.
bool html5Tokens(const InterpreterW &in) {
  return in.engine && (in.engine->docTypeFlags & html5DocTypes) && !(in.engine->documentMode & foreignDocument);
}

bool serverCodeWithoutEngine(const InterpreterW &in, const StrStore &text) {
  struct Marker {
    const char16_t *text;
    uint32_t bit;
  };
  static constexpr Marker markers[] = {{u"!MIVA!", 8192}, {u"!ASP!", 256}, {u"!PHP!", 0x4000}};
  // A marker counts only while its own bit is set in the validator flags. With 256 as the only bit
  // set, a text holding !ASP! gives true and one holding just !PHP! gives false.
  for (const Marker &marker : markers) {
    const char16_t *list[] = {marker.text, u""};
    if (document_builtins::settingsFlagSet(in, settings::validatorFlags, marker.bit) && text.containsAnyNoCase(list))
      return true;
  }
  return false;
}

} // namespace

bool holdsCollapsedCode(const InterpreterW &in, const StrStore &text) {
  // The placeholder count is tested first, so a document that has none skips the search of the
  // text.
  return markupRunOf(*in.engine).serverCode.serverPlaceholderCount != 0 &&
         markup::containsServerSideCode(*in.engine, text.view(), ServerCodePlace::anywhere);
}

namespace {

// With an engine the collapsed placeholders decide; without one, the markers the configuration's settings name.
int64_t serverCode(InterpreterW &in, const StrStore &text, int64_t result) {
  // The incoming result survives only without an engine and without an enabled marker in the text.
  // With an engine it is ignored and the answer is 0 or 1.
  return in.engine ? (holdsCollapsedCode(in, text) ? 1 : 0) : (serverCodeWithoutEngine(in, text) ? 1 : result);
}

// The engine test must come first because holdsCollapsedCode dereferences the engine pointer.
bool holdsCollapsedCodeOfRun(const InterpreterW &in, const StrStore &text) {
  return in.engine && holdsCollapsedCode(in, text);
}

int64_t misspelledWords(InterpreterW &in, const StrStore &text) {
  return in.engine ? markup::spellCheckText(markupRunOf(*in.engine), *in.engine, text.view(), SpellText::fromProgram)
                   : 0;
}

// The entries are matched by position, so their order must follow the members of CheckStringHost.
constexpr values::CheckStringHost engineHost{0, &takesControlNames, &html5Tokens, &serverCode,
                                             &holdsCollapsedCodeOfRun, &misspelledWords};

} // namespace

void checkStringBuiltin(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  // Set before anything is read, so that each early return below leaves 0 as the answer.
  result.setInteger(0);
  document_frame::withId(document_ids::wrapCheckString, [&] {
    static constexpr const char16_t *suffix = u" for checkString()";
    if (document_frame::held(in)) return;
    // The flags are evaluated before the text, in argument order, and the cast keeps their low 32
    // bits. held() is asked again after each evaluation, since evaluating an argument can run
    // program code that changes the answer.
    const auto flags = static_cast<uint32_t>(in.evaluateInt(cursor));
    if (document_frame::held(in) || !cursor.expectComma(suffix)) return;
    StrStore text;
    in.evaluateString(text, cursor);
    if (document_frame::held(in) || !cursor.expectRightParenthesis(suffix)) return;
    result.setInteger(values::checkString(in, flags, text, engineHost));
  });
}

} // namespace document_checks
