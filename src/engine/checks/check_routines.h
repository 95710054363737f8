#pragma once
// The routines of the built-in checks and the string checks, one file per family; the dispatcher
// (check_dispatch.cpp) and the builtin bodies (checks_area.cpp) call them. Not a published header: the areas below
// reach the checks only through BuiltinChecks (engine/rules/builtin_checks.h).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/rules/text_shape_checks.h"

class CfgStore;
class InterpreterW;
class StrStore;
class StringArrayStore;
class ValEngine;
class ValueClass;

namespace checks {

// --- shared helpers (check_dispatch.cpp) ---------------------------------------------------------------------------

// Whether the interpreter's job is the root job (not a nested document); true without an engine.
bool isRootJob(const InterpreterW &in);
// QNBGetFlag on the engine's job: bits of mask in job flag word 2000, 2002 or 2003 (1 or 0); -1 without a job.
int32_t jobFlag(const InterpreterW &in, int32_t word, uint32_t mask);
// A flag of the configuration: in the engine's settings while a document is validated, else the interpreter's.
bool configurationFlag(const InterpreterW &in, int32_t word, uint32_t mask);
// Records error 2013070200 with name unless the running program's type has one of the bits of mask; false then.
bool requireProgramType(InterpreterW &in, uint32_t mask, const char16_t *name);

// Whether program flag number is set in the interpreter's validator options; true without options.
bool programFlagSet(const InterpreterW &in, int32_t number);

// Program variables the checks leave for the calling program (created when missing): a text or an integer (the
// interpreter's, text_shape_checks.h).
using text_checks::setIntegerVariable;
using text_checks::setTextVariable;
// A program variable that a check reads or writes for every tag it runs for: its memo of where the store keeps it
// makes each further lookup one comparison of the name (SymbolValueStore::findCached). Kept at namespace scope.
struct CheckVariable {
  std::u16string_view name;
  std::atomic<uint64_t> memo{0};
};
// The variable, made (undefined) when missing.
ValueClass &variableOf(InterpreterW &in, CheckVariable &variable);

// Display limits: the program variable name (made at 0 when missing) incremented; its new value.
int64_t incrementCounter(InterpreterW &in, std::u16string_view name);
// The most counters one prefix may name from document text in a document, and the units of text a name keeps.
inline constexpr int64_t maxNamedCounters = 256;
inline constexpr size_t maxCounterTextLength = 64;
// A display limit whose counter is named from document text (a link text, a value): prefix + text + suffix. So
// that a hostile document cannot grow the variables without bound, the text is cut to maxCounterTextLength units
// and, once maxNamedCounters counters of the prefix exist, every further text shares the counter prefix + "_other"
// + suffix. The number made so far is kept in the variable prefix + "_namedcounters".
int64_t incrementNamedCounter(InterpreterW &in, std::u16string_view prefix, std::u16string_view text,
                              std::u16string_view suffix);
// The same with the text in up to three pieces (such as an element name, "_" and an attribute name), joined
// without a heap string.
int64_t incrementNamedCounter(InterpreterW &in, std::u16string_view prefix,
                              std::initializer_list<std::u16string_view> textPieces, std::u16string_view suffix);

// --- the dispatcher (check_dispatch.cpp) ---------------------------------------------------------------------------

// runProgram(number) with argument: the gates, the WAI-ARIA bits of 104, 105 and 131, and the check.
int32_t runBuiltinProgram(InterpreterW &in, int32_t number, int32_t argument);

// --- inline checks (inline_checks.cpp) -----------------------------------------------------------------------------

// The first (mode 8: the lowest-numbered) of the names present on the current tag; see the definition.
int64_t requireOneAttribute(InterpreterW &in, int32_t flags, int32_t mode, const char16_t *const *names,
                            const StringArrayStore *nameList, int32_t source);
// Reports CSS length units in the value of the attribute name of the current tag.
void checkAttributeCssUnits(InterpreterW &in, const char16_t *name);
// runProgram(21), (24), (25) and (91).
void copyTagAttributesToNode(InterpreterW &in);
void checkPresentationalCssUnits(InterpreterW &in);
void checkRemovedXhtmlAttributes(InterpreterW &in);
void collectMapReference(InterpreterW &in);

// --- obsolete markup (obsolete_checks.cpp) -------------------------------------------------------------------------

// runProgram(60), (61: the two routines in turn) and (67).
void checkHtml5ObsoleteElement(InterpreterW &in);
void checkHtml5ObsoleteAttributes(InterpreterW &in);
void checkWcag20PresentationalAttributes(InterpreterW &in);
void checkHtml401DeprecatedAttributes(InterpreterW &in);

// --- HTML5 features in older documents (html5_features.cpp) --------------------------------------------------------

// runProgram(62, 68, 113, 118); (63, 69, 110, 115, 119, 130) with the number; (65, 96, 111, 116) with the
// dispatcher's argument and (97, 112, 117) with 1 as the switch.
void checkHtml5Element(InterpreterW &in);
void checkHtml5Attribute(InterpreterW &in, int32_t number);
void checkHtml5AttributeValue(InterpreterW &in, int32_t switches);

// --- elements and attributes the document type does not allow (doctype_limits.cpp) ---------------------------------

// runProgram(8) and (16): -1, 0, 1 or 2 (see the definitions); (512), (0x20000), (1024) and (0x10000).
int32_t checkStrictDoctypeElement(InterpreterW &in);
void checkElementAllowedByDocType(InterpreterW &in);
void checkBodyChildInStrictXhtml(InterpreterW &in);
int32_t checkStrictDoctypeAttribute(InterpreterW &in);
void checkAttributesAllowedByDocType(InterpreterW &in);
void checkXhtml10NameAttribute(InterpreterW &in);

// --- event handler attributes (event_attributes.cpp) ---------------------------------------------------------------

// runProgram(26) and (0x800).
void checkEventHandlerAttribute(InterpreterW &in);
void checkNonStandardAttribute(InterpreterW &in);

// --- validation mode notices and option flags (mode_notices.cpp) ---------------------------------------------------

// setFlag(flagset, flag, value): the previous state, or -1 on error.
int32_t setFlag(InterpreterW &in, int32_t flagset, int32_t flag, int32_t value);
int32_t resetModeFlags(InterpreterW &in);
// runProgram(128).
void announceValidationMode(InterpreterW &in);

// --- built-in tag programs and flag descriptions (tag_programs.cpp) ------------------------------------------------

// runProgram(256) and (258).
void installBuiltinTagPrograms(InterpreterW &in, int32_t number);
void setBuiltinValueProgram(InterpreterW &in, CfgStore &configuration, int64_t position, const char16_t *name);
// runProgram(257).
void zazuverivFlagDescriptions(InterpreterW &in);

// --- job summary and result sound (job_summary.cpp) ----------------------------------------------------------------

// runProgram(160) and (64).
void addJobSummary(InterpreterW &in);
void playResultSound(InterpreterW &in);
// Plays file with sound flags (1 do not wait, 2 play nothing); 1 when it started, or when job flag 2000 bit
// 0x40000000 says to play nothing at all.
int32_t playSoundFile(InterpreterW &in, const StrStore &file, int32_t soundFlags);

// --- document and engine values (value_ints.cpp) -------------------------------------------------------------------

int64_t getValueInt(InterpreterW &in, int64_t number);
// runProgram(89): 1 when the newest element has an earlier identical sibling ("rp89".line), else 0.
int32_t findIdenticalSibling(InterpreterW &in);

// --- input attributes by type and input ranges (input_attributes.cpp) ----------------------------------------------

// runProgram(72): the attributes of the current input that do not apply to the type in "inputtype".
void checkInputAttributesForType(InterpreterW &in);
// runProgram(92): min above max, and value outside them, for the date, time and number types of "inputtype".
void checkInputRanges(InterpreterW &in);

// --- accesskey and tabindex (keyboard_access.cpp) ------------------------------------------------------------------

// runProgram(19) and (31): the current tag's accesskey and tabindex attributes.
void checkAccesskey(InterpreterW &in);
void checkTabindex(InterpreterW &in);

// --- tables (table_checks.cpp) ----------------------------------------------------------------------------------------

// runProgram(34): the rows and columns of the table just closed; (87): its cells' headers IDs against its th IDs;
// (18): the current tag's headers IDs against "tablecellidusedarray"; (77): "islayouttable" for the current table.
void checkTableColumnCounts(InterpreterW &in);
void checkTableHeadersReferences(InterpreterW &in);
void checkHeadersAttributeIds(InterpreterW &in);
void detectLayoutTable(InterpreterW &in);

// --- list, description-list and figure content (list_content.cpp) ----------------------------------------------------

// runProgram(81), (82) and (83) on the element just closed.
void checkListItemMix(InterpreterW &in);
void checkDefinitionList(InterpreterW &in);
void checkFigureCaption(InterpreterW &in);

// --- ARIA roles, attributes and names (aria_roles_check.cpp, aria_attributes.cpp, aria_naming.cpp) --------------

// runProgram(102): the role in "roletype" and "rolename" against the roles the current element allows.
void checkAriaRoleForElement(InterpreterW &in);
// runProgram(104), (105), (131): the attribute being checked against the element's role (1 when reported), with
// the WAI-ARIA 1.1 and 1.3 notes of 105 and 131.
int32_t checkAriaAttributeSupportedByRole(InterpreterW &in);
int32_t runAriaAttributeSupportCheck(InterpreterW &in);
int32_t checkAria11Attribute(InterpreterW &in);
int32_t checkAria13Attribute(InterpreterW &in);
// runProgram(103) and (106): "aria-*" attributes where none may be used; token values with upper-case letters.
void checkAriaAttributesNotAllowed(InterpreterW &in);
void checkAriaTokenCase(InterpreterW &in);
// runProgram(107): the accessible name of the current element by its role, once per tag.
void checkAriaNaming(InterpreterW &in);

// --- text alternatives (alt_text.cpp) ------------------------------------------------------------------------------

// runProgram(3), (4), (5), (6), (7) on the attribute being checked, and (66) on the current tag.
void checkEmptyAltText(InterpreterW &in);
void spellCheckAttributeValue(InterpreterW &in);
void checkAltTextPhrases(InterpreterW &in);
void checkAltTextPlaceholders(InterpreterW &in);
void checkAltTextLength(InterpreterW &in);
void checkAltSameAsTitle(InterpreterW &in);

// --- scripts and event handlers (script_events.cpp) ----------------------------------------------------------------

// runProgram(9), (10), (12) and (88).
void checkScriptObjectAccessibility(InterpreterW &in);
void checkMouseEventHandlers(InterpreterW &in);
void checkJavascriptHref(InterpreterW &in);
void checkFocusEventHandlers(InterpreterW &in);

// --- form control labels (form_labels.cpp) -------------------------------------------------------------------------

// runProgram(20): the labels of the document's form controls, from its structure tree.
void checkFormControlLabels(InterpreterW &in);
// --- text placement and block and inline nesting (content_nesting.cpp) ----------------------------------------------

// runProgram(1) on the current text; (2), (29), (30) and (36) at an end tag; (35) over the whole tree.
void checkTextPlacement(InterpreterW &in);
void checkNestedBlockElements(InterpreterW &in);
void checkInlineOnlyContent(InterpreterW &in);
void checkBlockOnlyContent(InterpreterW &in);
void checkMisnestedBlocks(InterpreterW &in);
void checkEmptyElementEndTag(InterpreterW &in);

// --- empty text elements and headings (empty_elements.cpp) ---------------------------------------------------------

// runProgram(38) over the whole structure tree.
void checkEmptyElements(InterpreterW &in);

// --- same-name nesting, script and style content (script_content.cpp) ----------------------------------------------

// runProgram(0x2000) at a start tag; (0x8000) at the end tag of a script or style element.
void checkSameNameNesting(InterpreterW &in);
void checkScriptStyleContent(InterpreterW &in);

// --- white space around element text (text_whitespace.cpp) ---------------------------------------------------------

// runProgram(42) at an end tag.
void checkTextWhitespace(InterpreterW &in);
// --- image dimensions and image link details (image_checks.cpp) ------------------------------------------------------

// runProgram(41): width and height against each other and the recorded pixel size, and spacer images; (76): the src
// address of an img or input recorded in the link arrays with a description of its alt text and size attributes.
void checkImageDimensions(InterpreterW &in);
void recordImageLinkDetails(InterpreterW &in);
void checkSrcsetAttribute(InterpreterW &in);
void checkSizesAttribute(InterpreterW &in);
// --- ID values and collected values (id_values.cpp) -------------------------------------------------------------------

// runProgram(40): the current tag's id value by the ID rules, collected when acceptable; (80) and (90): whether the
// ID in "value" is used, by the configuration's collections (and, for 90, where in the tree).
void checkIdAttribute(InterpreterW &in);
void checkIdUsed(InterpreterW &in);
void checkIdInventory(InterpreterW &in);
// The ID rules of the document's HTML version (messages H5, H4, U and the notes); true when the value is collected.
bool checkIdValueRules(InterpreterW &in, const StrStore &value, int64_t index);
void checkIdPeriodsColons(InterpreterW &in, const StrStore &value, int64_t index);
void checkIdAlphabeticStart(InterpreterW &in, const StrStore &value, int64_t index);
// Kind 24 (an ID value) and 23 (a class value) go to the engine's sets of used IDs and class names; every other kind
// to setValueString. setValueString handles kinds 1 to 22 and hands 23 and 24 back; a kind outside 1 to 24 records
// error errSetValueStringKind, so neither hands it on again.
void collectValue(InterpreterW &in, int64_t kind, const StrStore &value);
void setValueString(InterpreterW &in, int64_t kind, const StrStore &text);
// The configuration's program source a kind of setValueString() sets, or 0 for another kind.
int programSourceOfKind(int64_t kind);
// --- heading use and order (headings.cpp) --------------------------------------------------------------------------

// runProgram(46) at each heading's start tag; (15) the WCAG and (47) the Common Look and Feel heading-order messages.
void checkHeadingUse(InterpreterW &in);
void checkHeadingOrderWcag(InterpreterW &in);
void checkClfHeadingOrder(InterpreterW &in);

// --- Common Look and Feel 2.0 (clf_checks.cpp) ---------------------------------------------------------------------

// runProgram(28) the categories kept when messages focus on the Common Look and Feel; (50) the page language at the
// html start tag; (45) the document checks at its end; (48) the page notices; (49) the page type from the title.
void setupClfMessageFocus(InterpreterW &in);
void checkClfPageLanguage(InterpreterW &in);
void checkClfDocument(InterpreterW &in);
void checkClfPageNotices(InterpreterW &in);
void detectClfPageType(InterpreterW &in);

// --- link text quality and skip links (link_text.cpp) ------------------------------------------------------------

// runProgram(0x1000) at the end of an a element: placeholder texts, skip links, one text for different targets,
// addresses as text; keeps "compressedlinktextarray" and the "wcag13p1" lists.
void checkLinkText(InterpreterW &in);

// --- AMP HTML (amp_checks.cpp) --------------------------------------------------------------------------------------

// runProgram(120) prohibited tags and attributes; (121) AMP elements (a document not marked as AMP is taken for a
// snippet when it has no written html element), their use counts and component scripts; (122) the layout attribute,
// its number in "runprogram122layouttype"; (123) the head and body of the document.
void reportAmpProhibited(InterpreterW &in);
void checkAmpElement(InterpreterW &in);
void runAmpLayoutCheck(InterpreterW &in);
void checkAmpDocumentStructure(InterpreterW &in);
// The layout number (1 to 7) of the current attribute's value into layout when it is a layout name; false when the
// check does not apply (not an attribute program, not an "amp-" element).
bool checkAmpLayout(InterpreterW &in, int64_t &layout);
// An error at the value of attribute (index) of the current tag when the value is none of list (ended by an empty
// text), ignoring case; the message lists the allowed values.
void checkValueInList(InterpreterW &in, const char16_t *const *list, int64_t attribute);

// --- robots directive lists (robots_directives.cpp) ----------------------------------------------------------------

// runProgram(22), (94) and (95): the directives of "contentvalue"; the problems go to "runprogram" + N + "result".
void checkRobotsDirectives(InterpreterW &in, int32_t number);

// --- e-mail address lists (email_list.cpp) -------------------------------------------------------------------------

// Flags of checkEmailList (the caller's other bits are ignored).
enum emailListFlags_t : int64_t {
  emailListStripMailto = 0x400, // a leading "mailto:" (any case) is removed first
  emailListUrl = 0x10000,       // addresses are URL-decoded; a mailto: value without a comma is parsed as a URL
};
// 1 when text holds one valid e-mail address or several separated by commas (the part after a '?' is a query and
// not read; warnings do not fail an address), else 0 with "checkstring512details" (the findings, ", " between),
// "checkstring512detailsnumchecked", "checkstring512detailsqmarkindex" and "checkstring512msgtype" (8 when every
// finding is a warning, else 16) written. Configuration flag word 1033 bit 0x8000 makes every text valid.
int64_t checkEmailList(InterpreterW &in, int64_t flags, const StrStore &text);

// --- string checks (string_check_dispatch.cpp) ---------------------------------------------------------------------

// checkStringEx(flags, number, text): see the definition.
uint64_t checkStringExRP(InterpreterW &in, int32_t flags, int32_t number, const StrStore *text,
                         const StringArrayStore *auxList);

// --- empty, adjacent and duplicate link text (link_content.cpp) --------------------------------------------------

// runProgram(23) at an element's end tag: an element, above all a link, without text; (33) at an a start tag: a link
// right after another one; (75) over the tree built so far: image-only links without alt text, alt text that repeats
// the link text.
void checkElementHasText(InterpreterW &in);
void checkAdjacentLinks(InterpreterW &in);
void checkDuplicateLinkText(InterpreterW &in);

// --- link inventories and ID references (link_inventory.cpp) -----------------------------------------------------

// runProgram(32): the fragment of "value" into "internallinksarray" (its index, the new count, 0 without "value", -1
// without "#"); (78) style sheet and script targets to the insecure-content test; (79) an a start tag's attributes,
// link and fragment reference; (84) and (85) the attribute under check queued for the ID check at the end.
int64_t collectInternalLink(InterpreterW &in);
void checkLinkedResourceSecurity(InterpreterW &in);
void collectAnchorAttributes(InterpreterW &in);
void collectIdReference(InterpreterW &in, int32_t number);

// --- frame titles and new windows (frame_targets.cpp) -------------------------------------------------------------

// runProgram(11): the current tag's title as a frame title; (52) the links of the tree that open new windows.
void checkFrameTitle(InterpreterW &in);
void checkTargetNewWindow(InterpreterW &in);

// --- form control names and option links (form_names.cpp) --------------------------------------------------------

// runProgram(27): a control in a form named like a form object property; (43) an option's URL value as a link.
void checkFormNameConflict(InterpreterW &in);
void recordOptionValueLink(InterpreterW &in);

// --- image size, UI colour and image format programs (image_programs.cpp) ----------------------------------------

// runProgram(0x4000) percent height or width, (0x40000) system colour names, (0x80000) widths above 100%,
// (0x100000) image formats of src.
void checkPercentImageSize(InterpreterW &in);
void checkUiColourName(InterpreterW &in);
void checkWidthAbove100Percent(InterpreterW &in);
void checkImageFormat(InterpreterW &in);
// --- ID references, progress and meter values, area coordinates, class and value notes, presentation -------------

// Whether the engine collapsed server-side code of the document to placeholders and value holds one (anywhere).
bool holdsServerSideCode(const ValEngine &engine, std::u16string_view value);
// runProgram(70) and (71) (id_references.cpp).
void collectLabelableId(InterpreterW &in);
void checkIdReferences(InterpreterW &in);
// runProgram(73) and (74) (meter_values.cpp).
void checkProgressValues(InterpreterW &in);
void checkMeterValues(InterpreterW &in);
// runProgram(17) (area_coordinates.cpp), and the note on the format of coords that its messages end with.
enum class ShapeKind : uint8_t { rectangle, circle, polygon, defaultShape, other };
void checkAreaCoordinates(InterpreterW &in);
void appendAreaCoordsFormatNote(StrStore &text, ShapeKind shape, std::u16string_view name);
// runProgram(86), (100), (44), (37) and (39) (attribute_value_notes.cpp).
void checkClassAttribute(InterpreterW &in);
void checkDataAttributeName(InterpreterW &in);
void checkTagsInAttributeValue(InterpreterW &in);
void recordMetaRefreshUrl(InterpreterW &in);
void reportIgnoredCssProperties(InterpreterW &in);
// runProgram(13), (14) and (51) (presentation.cpp).
void checkReadableWithoutStyleSheets(InterpreterW &in);
void checkPresentationalElement(InterpreterW &in);
void checkBodyColorAttributes(InterpreterW &in);

} // namespace checks
