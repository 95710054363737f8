#pragma once
// What the areas above the markup checker call of it (the document builtins, the built-in checks). The markup run
// state of an engine is in markup_run.h (markupRunOf gives it to a caller that holds only the engine). The checker's
// own groups reach each other through their phase headers: start_tags.h (tag dissection and start tags),
// placement_checks.h, end_tags.h (end and implied tags), attribute_checks.h, attribute_values.h, reference_checks.h
// (character references, the document's characters, style warnings), declarations.h (comments, declarations,
// server-side code) and spelling.h.
#include <cstdint>
#include <string_view>

#include "engine/core/markup_text_kinds.h"

class KZNodeClass;
class StrStore;
class StrStoreEx;
class ValEngine;
struct MarkupRun; // engine/markup/markup_run.h

namespace markup {

// Copies the current tag's attributes into its element's structure node (once per node).
void addTagAttributesToNode(MarkupRun &run, ValEngine &engine);

// What ends an element as implied (closeImpliedElement): none when neither a start nor an end tag is being handled.
enum class ImpliedEndCause : uint32_t { none = 0, startTag = 1, endTag = 2, documentEnd = 4 };

// Ends the current element as implied.
void closeImpliedElement(MarkupRun &run, ValEngine &engine, const StrStoreEx *locationSource, ImpliedEndCause cause);

// Whether text holds collapsed server-side code at place.
bool containsServerSideCode(const ValEngine &engine, std::u16string_view text, ServerCodePlace place);

// out becomes the identifiers of node's element (appendElementIdentifiers, markup_helpers.h, with flags): from its
// attributes in the structure tree when the tree holds them, else from its start tag read again from the document at
// the place of its name, taken as the tree would hold them. An element without a place (an implied one) has none.
// For a check that runs when the document is complete; it costs one tag's scan for each element asked about.
StrStore &appendSourceElementIdentifiers(ValEngine &engine, StrStore &out, const KZNodeClass &node, uint32_t flags);

// Spell-checks and counts the words of text of that kind; the number of misspelled words added.
int64_t spellCheckText(MarkupRun &run, ValEngine &engine, std::u16string_view text, SpellText kind);

} // namespace markup
