#pragma once
// The pieces of the element check that only its own files and later areas use: where a container entry counts as
// present, the container lists of a tag's entries, the report of a misplaced element, the reports of unknown,
// inactive and custom elements, and the assumption of a partial document.
//
// Cost: every container entry of a candidate entry is looked up once in the structure's index of open elements by
// name; a start tag costs its container entries, at any depth of the document.
#include <cstdint>
#include <string_view>

#include "base/pointer_array.h"
#include "engine/markup/markup.h"

struct MarkupRun; // engine/markup/markup_run.h
class IntStore;
class KZNodeClass;
class StrStore;
class TagStore;
class ValEngine;

namespace markup {

// Caller kinds of reportUnknownElement.
enum unknownElementCaller_t : int32_t { unknownFromTypeSelector = 1, unknownFromStartTag = 2 };

// --- element_placement.cpp ---
// Appends the valid (list 0) and invalid (list 1) container ids of records (up to the first empty slot) to valid and
// invalid, skipping -1, and keeps each name once in each list (the last of the names equal ignoring case).
void collectContainerLists(ValEngine &engine, const PointerArrayManagerT<TagStore> &records, IntStore &valid,
                           IntStore &invalid, bool clear);
// The report of a start tag whose entries were all rejected (with its recovery: partial document, implied body).
void reportMisplacedElement(MarkupRun &run, ValEngine &engine, bool recheck, bool invalidMark,
                            const StrStore &selfNestingName, const StrStore &containerName);
// out becomes "(which was started in line N) " for the nearest open element named name with a known line, else empty.
void appendStartedInLine(ValEngine &engine, StrStore &out, std::u16string_view name);
// The nearest element named name (ignoring case) from the current node upwards (the current node included), through
// the structure's index of open elements. Null when there is none.
KZNodeClass *nearestOpenElement(ValEngine &engine, std::u16string_view name);
// Whether the structure has counted no real start tag yet (only start tags taken as server-side code).
bool atStartOfDocument(const ValEngine &engine);

// --- unknown_elements.cpp ---
// The unknown element of the current start tag (marks, exemptions, then reportUnknownElement).
void reportUnknownStartTag(MarkupRun &run, ValEngine &engine, const StrStore &name);
// An element name without tag entries: AMP components, custom elements, then the message with its hook program.
// flags (in: 1 to store, 0 exempted) receives the hook's flags.
void reportUnknownElement(MarkupRun &run, ValEngine &engine, const StrStore &name, int32_t &flags, int32_t msgid,
                          int32_t type, int32_t callerKind);
// The current start tag has entries but none is active.
void reportInactiveElement(MarkupRun &run, ValEngine &engine);
// The warning for the first three different unknown custom elements.
void reportUnknownCustomElement(MarkupRun &run, ValEngine &engine, const StrStore &name, int32_t callerKind);
// Runs onUnknownElement_amp; whether the program handled the element.
bool runAmpElementEvent(ValEngine &engine);

// --- partial_documents.cpp ---
// Builds the chain of containers of an element that begins a fragment from its valid container ids, adds it to the
// structure as implied elements and gives the note; false (nothing changed) when there is no chain.
bool assumePartialDocument(MarkupRun &run, ValEngine &engine, const IntStore &containerIds);

// --- Element placement, unknown and inactive elements, partial documents (element_placement.cpp,
// unknown_elements.cpp, partial_documents.cpp) ---------------------------------------------------------------
// Whether the current start tag may stand where it is; reports it when not (recheck: after a recovery step).
void checkElement(MarkupRun &run, ValEngine &engine, bool recheck);
// Fills the token's candidate lists with the tag entries of name; the first sorted position or -1. With
// reportUnknown an element without entries is reported.
int64_t lookupElementRecords(MarkupRun &run, ValEngine &engine, const StrStore &name, bool reportUnknown,
                             bool clearLists);

} // namespace markup
