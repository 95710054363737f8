#pragma once
// The pieces of tag dissection and of the start-tag sequence that only their own files share (tag_dissection.cpp,
// start_tag.cpp, start_tag_structure.cpp), and at the end the entry points that the other checks call.
//
// Everything works on the engine's current token (ValEngine::currentToken) and reads it again after every step that
// may run a program or an implied tag: a program may end elements, abort the run or change categories, and an implied
// tag stands in for the current token while it is handled.
#include <cstdint>

#include "engine/markup/markup.h"

struct MarkupRun; // engine/markup/markup_run.h
class KZNodeClass;
class TagDis;
class TagDisArray;
class ValEngine;

class IntStore;

namespace markup {

// Bits of the tag flag word (TokenRecord::tagWord).
enum tagWordBits_t : int32_t { tagHasLang = 0x8, tagImplied = 0x10 };
// Bits of the second tag flag word (TokenRecord::tagByte).
enum tagByteBits_t : uint8_t { tagColonIgnored = 0x1, tagInsideAsp = 0x2, tagSelfClosing = 0x40 };
// Bits of the second flag word of a structure node (KZNodeClass::secondFlags).
enum nodeFlags2_t : uint32_t { nodeWordBoundary = 0x4, nodeAttributesAdded = 0x8 };
// Note flags of the end-tag decision.
enum selfClosingNotes_t : uint32_t { noteSelfClosedNeedsEndTag = 0x1, noteTrailingSlash = 0x2 };

// What prepareTagParts and dissectTag cut: a start tag, an end tag or an XML declaration.
enum class DissectKind : int32_t { startTag = 0, endTag = 1, xmlDeclaration = 2 };
// Whether the dissection reports what it finds (messages; for a start tag also its implied tags, placement and
// structure entry) or only cuts the token (the link recording of a document that is not validated).
enum class DissectReporting : uint32_t { report = 0x1, silent = 0x2 };
// Cuts the current token into parts. Raises TooManyTagDis_Exception
// for a tag of more parts than a tag may have; prepareTagParts catches it.
void dissectTag(MarkupRun &run, ValEngine &engine, DissectKind kind, DissectReporting reporting);

// Whether the text after from (white space, then a name of letters and ':', '=', then a quote, a number or a value
// of the configuration) is an attribute assignment whose name the configuration knows.
bool looksLikeAttributeAssignment(MarkupRun &run, ValEngine &engine, const char16_t *text, int64_t length,
                                  int64_t from);

// The end-tag mode of one candidate's end-tag setting for the current tag; note flags are added to notes.
uint8_t decideEndTagMode(MarkupRun &run, ValEngine &engine, int32_t setting, uint32_t &notes);
// The messages of the self-closing notes.
void reportSelfClosingMisuse(MarkupRun &run, ValEngine &engine, uint32_t notes);
// The all-records attribute flags of the current token.
void markRecordAttributeFlags(MarkupRun &run, ValEngine &engine);
// Ends the pending spelling run at a start tag unless the element is inline.
void flushSpellTextAtStartTag(MarkupRun &run, ValEngine &engine);

// The start-tag event programs and the programs of the tag entries.
void runStartTagPrograms(MarkupRun &run, ValEngine &engine);
// The attribute programs and onAttributeID_ programs of the attribute entries used in the tag.
void runAttributePrograms(MarkupRun &run, ValEngine &engine);
// The onAttributeIgnore_Colon event for one part.
void fireAttributeIgnoreColon(MarkupRun &run, ValEngine &engine, TagDis &part);
// The letter-case checks of the element and attribute names.
void checkNameCase(MarkupRun &run, ValEngine &engine);

// Document tests shared by the start-tag files.
// An HTML5 document, or one not classified yet (the assume-HTML5 bit), that is neither SVG nor MathML.
bool isHtml5Assumed(const ValEngine &engine);
// The document is an SVG or MathML document.
bool isForeignDocument(const ValEngine &engine);
// The current node is inside svg or math.
bool isInForeignElement(const ValEngine &engine);

// --- Tag dissection, start tags and their structure entry (tag_dissection.cpp, start_tag.cpp,
// start_tag_structure.cpp) ------------------------------------------------------------------------------------
// Clears the dissected parts of the current token and cuts the token into its name and attributes (start tags
// dissected with DissectReporting::report also get their implied tags, placement and structure entry). A tag of more than
// TagDisArray::maxPart parts sets the stop flag and ends the dissection.
void prepareTagParts(MarkupRun &run, ValEngine &engine, DissectKind kind, DissectReporting reporting);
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
// Adds the attribute parts of a dissected tag to node as addTagAttributesToNode does (names as written, raw values).
void addTagPartsToNode(KZNodeClass &node, const TagDisArray &parts);

} // namespace markup
