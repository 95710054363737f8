// The shared helpers of the text, transform, view, animation and gradient checkers.
#include "engine/css/css_messages.h"
#include "engine/css/css_text_notes.h"

#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"

namespace textnotes {

bool textIn(std::u16string_view text, const char16_t *const *words) {
  // A list ends at a null pointer or at an empty word, so an empty word in the middle would hide
  // those after it.
  for (; *words && **words; ++words)
    if (ascii_names::equalsNoCase(text, *words)) return true;
  return false;
}

const StyleToken *takeWordIn(StyleObject &object, const char16_t *const *words) {
  StyleToken *token = object.tokenAtCursor();
  // On no match the cursor stays put, so a caller can try another list at the same token.
  if (!token || !isWordIn(*token, words)) return nullptr;
  ++object.cursor;
  return token;
}

void appendName(StrStore &text, const StyleObject &object) {
  const std::u16string_view name = object.name.text();
  // The length goes along because a view need not end in NUL.
  text.appendChars(name.data(), name.size());
}

void appendToken(StrStore &text, const StyleToken &token) {
  const std::u16string_view written = token.text();
  text.appendChars(written.data(), written.size());
}

void appendSuccessCriterionPage(StrStore &text, const StyleObject &object, const char16_t *criterion) {
  StrStore address(values::helpAddress(values::HelpAddress::successCriterionHelp));
  address.appendText(criterion);
  // The visit link gets a pointer into address, which lives until this call has returned.
  appendVisit(text, object, address.c_str());
}

bool counted(StyleObject &object, CssCounter counter, uint32_t limit, CssMessage message, uint32_t flags,
             StrStore &text, const Location &where, bool evenQuiet) {
  // Both ways share this one note, so id, flags and limit are the same; evenQuiet only chooses the
  // function that adds it.
  const StyleNoteDescriptor note = cssNote(message, flags, limit);
  if (evenQuiet) return addCountedNoteEvenIfQuiet(object, note, counter, text, where);
  return addCountedNote(object, note, counter, text, where);
}

int32_t message(StyleObject &object, uint32_t flags, CssMessage row, const StrStore &text, const Location &where,
                bool evenQuiet) {
  // Quiet is tested before the run context is fetched. The result is 0 both here and when there is
  // no run context, so a caller cannot tell these two cases apart.
  if (!evenQuiet && (object.contextFlags & StyleObject::Quiet)) return 0;
  CssRunContext *checker = object.runContext();
  return checker ? addCssEntry(*checker, flags, row, text, where) : 0;
}

} // namespace textnotes
