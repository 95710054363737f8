// The document tests and tag helpers of the document-type checks.
#include "engine/checks/doctype_checks.h"

#include "engine/api/settings_flags.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/val_engine.h"
#include "engine/document/value_strings.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"

namespace checks::doctype_checks {

// Answers questions about the document's type from the engine's docTypeFlags bits. The tests for
// HTML, HTML5 and AMP documents also look at the markup run's foreignDocument mark, so a foreign
// document fails them whatever its bits say; html5Assumed reads the bits alone. Other helpers read
// a settings flag, a run flag or the current token, or build a location or a value text. Nothing
// is cached, so an answer holds only for the moment of the call.
bool foreign(const ValEngine &engine) { return markupRunOf(engine).tree.foreignDocument != 0; }

bool htmlDocument(const ValEngine &engine) {
  return (engine.docTypeFlags & (doctype::html | doctype::notYetClassified)) && !foreign(engine);
}

bool html5Doctype(const ValEngine &engine) { return (engine.docTypeFlags & doctype::html5Mask) && !foreign(engine); }

bool html5Assumed(const ValEngine &engine) { return (engine.docTypeFlags & doctype::notYetClassified) != 0; }

bool html5Context(const ValEngine &engine) {
  return !foreign(engine) && (engine.docTypeFlags & (doctype::html5Mask | doctype::notYetClassified));
}

bool ampDocument(const ValEngine &engine) { return (engine.docTypeFlags & doctype::ampHtml) && !foreign(engine); }

bool extendedInformation(const ValEngine &engine) {
  return engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
}

bool standardsMode(const ValEngine &engine) { return (engine.runFlags & 0x1) != 0; }

// The current token is dereferenced without a test, so a tag must be current when this is called.
TagDisArray &tagParts(const InterpreterW &in) { return markupRunOf(*in.engine).currentToken->tagParts; }

Location nameLocation(const TagDis &part) {
  Location where;
  part.name.getLocation(where, 0, StrStoreEx::locationSpan);
  return where;
}

void appendValueString(InterpreterW &in, StrStore &out, int64_t number) {
  StrStore piece;
  document_values::getValueString(in, piece, number);
  out.appendStore(piece);
}

} // namespace checks::doctype_checks
