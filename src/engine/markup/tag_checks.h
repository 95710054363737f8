#pragma once
// The checks of the markup checker that call each other across their files: tag dissection and start tags, element
// placement, end tags and implied tags, attribute matching and reports, attribute values, character references and
// the document's characters, comments and declarations with server-side code, and spelling. Each group lives in its
// own files; this header is where one group reaches another (markup.h holds what the areas above call). A function
// takes the markup run state it works on (MarkupRun, markup_run.h) and, where it reads them, the engine's core
// members; nothing here keeps state of its own.
#include <cstdint>
#include <string_view>

#include "engine/markup/markup.h"

class CfgStore;
class IntStore;
class StrStore;
class StrStoreEx;
class TagDis;
class TagStore;
class ValEngine;
struct Location;
struct ScannerState;

namespace markup {

// --- Tag dissection, start tags and their structure entry (tag_dissection.cpp, start_tag.cpp,
// start_tag_structure.cpp) ------------------------------------------------------------------------------------
// Dissection kinds and flags of prepareTagParts.
enum dissectKind_t : int32_t { dissectStartTag = 0, dissectEndTag = 1, dissectXmlDeclaration = 2 };
enum dissectFlags_t : uint32_t { dissectReport = 0x1, dissectSilent = 0x2 };
// Clears the dissected parts of the current token and cuts the token into its name and attributes (start tags
// dissected with dissectReport also get their implied tags, placement and structure entry). A tag of more than
// TagDisArray::maxPart parts sets the stop flag and ends the dissection.
void prepareTagParts(MarkupRun &run, ValEngine &engine, int32_t kind, uint32_t flags);
// The current token as a start tag (trimmed: its text after leading white space).
void validateStartTag(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
// Shows the configured texts (string index) of the entries of table whose setting index is 1, each at most once
// when done is given (the ids shown are added to it).
void showConfiguredMessages(MarkupRun &run, ValEngine &engine, int32_t table, int32_t settingIndex, int32_t stringIndex,
                            const IntStore &ids, IntStore *done);
// The end-tag and ignore-to-end-tag settings of the current tag's remaining candidates (after a placement check).
void applyEndTagSettings(MarkupRun &run, ValEngine &engine);
// The message for a self-closing start tag of an element that is not void (HTML5).
void reportSelfClosingNonVoid(MarkupRun &run, ValEngine &engine);
// Adds the current start tag to the document structure.
void addStartTagToStructure(MarkupRun &run, ValEngine &engine);

// --- Element placement, unknown and inactive elements, partial documents (element_placement.cpp,
// unknown_elements.cpp, partial_documents.cpp) ---------------------------------------------------------------
// Whether the current start tag may stand where it is; reports it when not (recheck: after a recovery step).
void checkElement(MarkupRun &run, ValEngine &engine, bool recheck);
// Fills the token's candidate lists with the tag entries of name; the first sorted position or -1. With
// reportUnknown an element without entries is reported.
int64_t lookupElementRecords(MarkupRun &run, ValEngine &engine, const StrStore &name, bool reportUnknown,
                             bool clearLists);

// --- End tags, implied tags, end-of-document element checks (end_tag.cpp, implied_tags.cpp,
// end_of_document_elements.cpp) ------------------------------------------------------------------------------
// What implies a start tag (implyStartTag).
enum class ImpliedStartCause : uint32_t { startTag = 0, endTag = 2, text = 4, documentEnd = 8 };
// The current token as an end tag; implied: made up by closeImpliedElement, not read from the document.
void validateEndTag(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed, bool implied = false);
// Implies a start tag of name before the current token. locationSource (may be null) gives the implied tag its
// location.
void implyStartTag(MarkupRun &run, ValEngine &engine, const char16_t *name, const StrStoreEx *locationSource,
                   ImpliedStartCause cause);
// Ends the current element when it is named name (the end of the document closing p, body, html).
void closeImpliedElementNamed(MarkupRun &run, ValEngine &engine, const char16_t *name, ImpliedEndCause cause);
// The implied tags that the start tag of elementName brings before it (end of p, body).
void applyImpliedTagsForStartTag(MarkupRun &run, ValEngine &engine, const StrStore &elementName);
// After the last token and the character passes (unless the run stopped): the implied body and the report of
// elements left open.
void finishDocumentElements(MarkupRun &run, ValEngine &engine);

// --- Attribute matching and reports (attribute_matching.cpp, attribute_reports.cpp, bad_attribute_value.cpp,
// unknown_attributes.cpp, configured_messages.cpp) -------------------------------------------------------------
// Shows text number textNumber of each entry of ids (table row: 0 tags, 1 attributes), in order.
void displayConfiguredMessages(MarkupRun &run, ValEngine &engine, int32_t tableRow, int32_t textNumber,
                               const IntStore &ids);
// Matches every attribute part of the current tag with the attribute entries of its candidates.
void matchAttributes(MarkupRun &run, ValEngine &engine);
// The XML checks of the attributes of an element that was reported (unknown, inactive, misplaced).
void checkUnknownElementAttributes(MarkupRun &run, ValEngine &engine);
// The end-of-tag reports of the current tag (unknown, inactive, unchecked and bad attributes, missing ones).
void reportAttributeProblems(MarkupRun &run, ValEngine &engine);
// The bad-value report of one part (at most one message).
void reportInvalidAttributeValue(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
// A message of the second builder from its arguments.
void printMessageArgs(ValEngine &engine, int32_t id, const Location *where, const char16_t *text1,
                      const char16_t *text2, int32_t integer1, int32_t integer2, const char16_t *text3);
// An error that stops the run (flags 0x401, type 16; the stop flag is set).
void addFatalMessage(ValEngine &engine, int32_t id, const char16_t *text, const Location *where);
// The polyglot check of a part's value: a literal TAB, LF or CR gives an error at the value.
void checkPolyglotAttributeWhitespace(ValEngine &engine, TagDis &part);
// Removes from ids (entries of table) every entry whose name occurs again later in the list (ignoring case).
void removeDuplicateNames(const CfgStore &configuration, int32_t table, IntStore &ids);

// --- Attribute values by kind, value syntax, namespace prefixes and CSS values, colours (attribute_values.cpp,
// value_syntax.cpp, namespace_css_values.cpp, named_colours.cpp, colour_contrast.cpp) ------------------------------
// Checks the value of one part against the value entries of its attribute entry; sets the part's accepted mark
// (valueChecked). What it writes on the part for the end-of-tag reports is listed in attribute_values.h.
void checkAttributeValues(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex, TagStore *attributeEntry);
// Runs the programs of the value entries matched in the current tag.
void runAttributeValuePrograms(MarkupRun &run, ValEngine &engine);
// The namespace-prefix check of an element name (isAttribute false) or an attribute name.
void checkNamespacePrefix(MarkupRun &run, ValEngine &engine, TagDis &part, bool isAttribute);

// --- Character references, reference names, the document's characters, style warnings
// (char_reference_checks.cpp, reference_names.cpp, document_characters.cpp, style_warnings.cpp) ------------------
// Checks the reference at the '&' at index ampersand of the scanner's current line; the index where scanning goes
// on (the ';' of an accepted reference, else the '&').
int64_t validateCharacterReference(MarkupRun &run, ValEngine &engine, const ScannerState &state, int64_t ampersand);
// Whether name (the text after '&', without ';') is an acceptable reference; reports the problem itself in a
// markup document when report is set. attributeName: the attribute whose value holds it, or null. *flags (may be
// null) receives what the check found.
bool checkReferenceName(MarkupRun &run, ValEngine &engine, std::u16string_view name, const Location &where,
                        const StrStore *attributeName, bool report, uint32_t *flags);
// Whether the configuration category is active; an undefined category is reported for kind 0 (a tag or attribute
// name) and kind 1 (a character reference), not for other kinds.
bool isCategoryActive(MarkupRun &run, ValEngine &engine, int64_t categoryId, const StrStore &name, int32_t kind);
// The character passes over the whole document (code points, high ASCII, 128 to 159).
void checkDocumentCharacters(ValEngine &engine);
// printStyleWarning with C texts (null for none) and a second value.
void printMessage2(MarkupRun &run, ValEngine &engine, uint32_t flags, int32_t number, const Location *where,
                   const char16_t *text1, const char16_t *text2, int32_t value, int32_t value2);
// The numbered style and markup warnings (61, 100, 101, 106, 107, 109, 111, 112, 113 to 117, 121, 129 to 133, 135,
// 507 and the date-numbered ones of the same family): flags bit 0x1 goes into the record's state flags, where null
// is the engine's current location, value is the form-control bit of 129 and the message id of 111. Numbers it does
// not know go to ValEngine::printMessage.
void printStyleWarning(MarkupRun &run, ValEngine &engine, uint32_t flags, int32_t number, const Location *where,
                       std::u16string_view text1, std::u16string_view text2, int32_t value);

// --- Comments and declarations, XML declarations and processing instructions, server-side code
// (markup_declarations.cpp, xml_declarations.cpp, server_code.cpp) ---------------------------------------------
// Comments and declarations: non-zero when the token was rewritten and must be dispatched again.
int32_t processMarkupDeclaration(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
void processXmlDeclaration(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
void processXmlPi(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
// The once-per-document notes on "<?=" (shortEcho) and "<?" without "php".
void notePhpShortTag(MarkupRun &run, ValEngine &engine, bool shortEcho);
// Rewrites an ignore comment of the current token into its pseudo tag: 0 none, 1 start, 2 end comment.
int32_t rewriteIgnoreComment(MarkupRun &run);
// Collapses the server-side code of the current token into placeholders.
void collapseServerCode(MarkupRun &run, ValEngine &engine);
// Whether text is valid JSON (server-side code and the keep-server-code flag taken into account).
bool isValidJsonText(const MarkupRun &run, const ValEngine &engine, std::u16string_view text, uint32_t flags);

// --- Spelling, repeated words and keyword density (spelling.cpp) -----------------------------------------------
// The spelling, repeated-word and keyword-density summaries of the end of a document.
void spellingSummaries(MarkupRun &run, ValEngine &engine);

} // namespace markup
