#pragma once
// What the document-type checks share (obsolete_checks.cpp, html5_features.cpp, doctype_limits.cpp,
// event_attributes.cpp): the tests of the document's type, the current tag's parts and the places of messages.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "engine/markup/token_record.h"

class InterpreterW;
class StrStore;
class ValEngine;

namespace checks::doctype_checks {

// Whether the document counts as foreign (an SVG or MathML document of a nested job).
bool foreign(const ValEngine &engine);
// An HTML or XHTML document: the HTML bit, or no DOCTYPE (HTML5 assumed), and not foreign.
bool htmlDocument(const ValEngine &engine);
// An HTML5 (or later) DOCTYPE, not foreign.
bool html5Doctype(const ValEngine &engine);
// No DOCTYPE: HTML5 is assumed.
bool html5Assumed(const ValEngine &engine);
// Not foreign, and an HTML5 DOCTYPE or HTML5 assumed.
bool html5Context(const ValEngine &engine);
// AMP HTML, not foreign.
bool ampDocument(const ValEngine &engine);
// Extended information in messages (configuration word 1001 bit 0x200).
bool extendedInformation(const ValEngine &engine);
// Standards-compliant mode (run flag 0x1).
bool standardsMode(const ValEngine &engine);

// The current tag's parts (the engine's current token).
TagDisArray &tagParts(const InterpreterW &in);
// The first attribute part (1 ..) whose name the test accepts; 0 when none.
template <class Test> int64_t firstAttribute(const TagDisArray &parts, Test test) {
  for (int64_t n = 1; n < parts.partCount; ++n) {
    const TagDis *part = parts.part(n);
    if (part && test(part->name.view())) return n;
  }
  return 0;
}
// The place of a part's name (the element name for part 0).
Location nameLocation(const TagDis &part);

// Appends the document value text number (getValueString) to out.
void appendValueString(InterpreterW &in, StrStore &out, int64_t number);

} // namespace checks::doctype_checks
