#pragma once
// The attribute checks' own pieces (attribute matching, the end-of-tag reports, the bad-value report, unknown and
// inactive attributes): what the files of the attribute checks call in each other, and what later areas may use.
// Everything works on the engine of the run and its current token.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"

class CfgStore;
class IntStore;
class StrStore;
class StrStoreEx;
class TagDis;
class TagDisArray;
class TagStore;
class TokenRecord;
class ValEngine;

struct Location;
struct MarkupRun; // engine/markup/markup_run.h

namespace markup {

// The required and warn-if-missing checks of one attribute entry (a synthetic part stands in for a missing one).
void checkRequiredAttribute(MarkupRun &run, ValEngine &engine, TagStore &attribute);
// An attribute part that no entry checked: inactive, ignored colon or data attribute, unknown, or its own number.
void reportUncheckedAttribute(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
// Prints the part's recorded message ids, each once.
void printAttributeMessages(MarkupRun &run, ValEngine &engine, TagDis &part);
// Removes the ids that the bad-value report should not name, in place.
void pruneExpectedValueKinds(ValEngine &engine, TagDis &part);

// Unknown and inactive attributes.
void reportUnknownAttribute(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
void reportInactiveAttribute(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
// The attribute events: each true when the attribute is taken care of (the data event never).
bool runUnknownDataAttributeEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
bool checkVendorSpecificAttribute(ValEngine &engine, TagDis &part, int64_t partIndex);
bool runBracketAttributeEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
bool runHtmxAttributeEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
bool runSseAttributeEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
bool runWsAttributeEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
// Appends the suggestions of attribute names (from the attribute entry ids of candidates) to text.
void appendAttributeSuggestions(MarkupRun &run, ValEngine &engine, const TagDis &part, StrStore &text,
                                IntStore &candidates);
// 1 + the later parts of the current tag with the same name (ignoring case), found through the chain of
// buildSameNameChain; their names are emptied, so that each duplicate is counted once.
int64_t countDuplicateAttributes(MarkupRun &run, int64_t partIndex);

// Whether the document is XHTML (treated as XML, or an XHTML document type).
bool isXhtmlDocument(const ValEngine &engine);
// Links each attribute part of the current tag (below count) to the next part of the same name, ignoring case
// (MarkupAttributeMatching::sameNameChain); nextSameName reads the link (0: none, also for parts added after the chain was built).
void buildSameNameChain(MarkupRun &run, const TagDisArray &parts, int64_t count);
// buildSameNameChain, unless the chain was built for these parts while their names and count were as they are now.
void useSameNameChain(MarkupRun &run, const TagDisArray &parts, int64_t count);
int64_t nextSameName(const MarkupRun &run, int64_t index);

// The name of a part as written (its alternative located name when the name was rewritten).
const StrStoreEx &partNameAsWritten(const TagDis &part);
// The place of a part's name (as written), all -1 when it has none.
Location partNameLocation(const TagDis &part);

// --- Attribute matching and reports (attribute_matching.cpp, attribute_reports.cpp, bad_attribute_value.cpp,
// unknown_attributes.cpp, configured_messages.cpp) -------------------------------------------------------------
// Shows text number textNumber of each entry of ids (table row: 0 tags, 1 attributes), in order.
void displayConfiguredMessages(TokenRecord &token, ValEngine &engine, int32_t tableRow, int32_t textNumber,
                               const IntStore &ids);
// Matches every attribute part of the current tag with the attribute entries of its candidates.
void matchAttributes(MarkupRun &run, ValEngine &engine);
// The XML checks of the attributes of an element that was reported (unknown, inactive, misplaced).
void checkUnknownElementAttributes(TokenRecord &token, ValEngine &engine);
// The end-of-tag reports of the current tag (unknown, inactive, unchecked and bad attributes, missing ones).
void reportAttributeProblems(MarkupRun &run, ValEngine &engine);
// The bad-value report of one part (at most one message).
void reportInvalidAttributeValue(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
// An error that stops the run (flags 0x401, type 16; the stop flag is set).
void addFatalMessage(ValEngine &engine, int32_t id, const char16_t *text, const Location *where);
// The polyglot check of a part's value: a literal TAB, LF or CR gives an error at the value.
void checkPolyglotAttributeWhitespace(ValEngine &engine, TagDis &part);
// Removes from ids (entries of table) every entry whose name occurs again later in the list (ignoring case).
void removeDuplicateNames(const CfgStore &configuration, int32_t table, IntStore &ids);

} // namespace markup
