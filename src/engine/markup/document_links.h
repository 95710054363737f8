#pragma once
// The links and references of a markup document: the checks of a link text being recorded (upper-case host and
// scheme), the link-check program run for each start tag of a document that is only searched for links, the
// references to elements by ID and map name resolved once the document has been read, and the notes that need the
// whole document. Everything works on the engine of the run; nothing here keeps state of its own.
#include <cstdint>
#include <string_view>

#include "base/location.h"

struct MarkupRun; // engine/markup/markup_run.h
struct MarkupComments;
struct MarkupReferences;
class StrStore;
class StrStoreEx;
class ValEngine;
struct LinkArgs;

namespace markup {

// --- link recording (link_recording.cpp) ---------------------------------------------------------------------------
// The case checks of a link text being recorded (text is the link trimmed of HTML white space).
void checkLinkCase(ValEngine &engine, const LinkArgs &link, std::u16string_view text);
// The warnings about upper-case letters in the host and in the scheme of url (a special scheme), each at most three
// times a document (counted in "addlinkhostnamecontainsUPPERCASEmsgcount" and "addlinkschemecontainsUPPERCASEmsgcount").
void reportUpperCaseLink(ValEngine &engine, const LinkArgs &link, std::u16string_view url);
// The step of the links-only pass for the current start tag: its parts dissected silently, then the configuration's
// link-check program (program 8, mask 0x100) run unless the program limited itself to other tag names.
void runLinkCheckProgramForTag(MarkupRun &run, ValEngine &engine);
// The step of a validation after a start tag's checks: the link-check program run for the tag (its parts dissected
// by the checks), adding the links of its attributes that the checks did not record (ValEngine::tagLinkTexts).
void addLinkCheckProgramLinks(MarkupRun &run, ValEngine &engine);

// --- references by ID and map name (document_references.cpp) ------------------------------------------------------
// Keeps a reference for the end of the document: an attribute whose value names IDs (href and hx-target values by
// their fragment, other attributes by each space-separated word), or a usemap value (map reference; a reference at
// the place of the one kept last, for the same attribute, is not kept again).
void addMapReference(MarkupRun &run, std::u16string_view attributeName, const StrStoreEx &value, const Location &where);
// Keeps an ID reference unless the same attribute (by name and the place of its value) was kept already.
void addIdReferenceOnce(MarkupRun &run, std::u16string_view attributeName, const StrStoreEx &value,
                        const Location &where);
// Resolves the ID references and the fragment links kept during the document; a missing ID is reported and the
// link to it gets the local status "not found in document".
void checkIdReferences(MarkupReferences &references, ValEngine &engine);
// Resolves the map references against "mapnameset"; a missing map is reported and its link gets "map not found".
void checkMapReferences(MarkupRun &run, ValEngine &engine);

// --- the notes at the end of the document (end_of_document_notes.cpp) ---------------------------------------------
// The notes that need the whole document (skip links, unknown custom elements, Section 508 without WCAG 2.0 AA,
// legacy messages, Internet Explorer hacks and conditional comments, vendor-specific CSS). Nothing when the message
// list stopped taking messages or the run was aborted.
void runEndOfDocumentChecks(const MarkupComments &comments, ValEngine &engine);
// The note about "skip to" links (WCAG 2.4.1).
void checkSkipLinks(ValEngine &engine);
// The finish step of an HTML document: the notes, then the ID, fragment and map references.
void finishDocumentNotes(MarkupRun &run, ValEngine &engine);

} // namespace markup
