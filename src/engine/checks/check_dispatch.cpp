// The built-in check dispatcher: runProgram(N) by number, with the gate of each number.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"

namespace checks {

namespace {

// The gate of a number: what must hold for its check to run.
enum class Gate : uint8_t {
  none,
  accessibility,  // configuration word 1021 bit 0x100000 of the engine's settings
  clf,            // word 1021 bit 0x20
  accWcag20,      // word 1021 bit 0x100000 and word 1035 bit 1
  amp,            // document type 0x1000000 and not a foreign document
  xhtml,          // the document is XHTML
  strict,         // a strict HTML 4 document (0x2 and 0x10, not foreign), or XHTML
  xhtml10,        // document type 0x80
  attributeProgram, // an attribute or attribute-value program runs
};

// What a number runs. Every number of the table has a row; the rows marked notBuilt are the topic checks that this
// build does not hold: they pass their gate and do nothing (result 0). This list is the one place that says so.
enum class Check : uint8_t {
  notBuilt,
  accesskey,             // 19
  copyAttributes,        // 21
  tabindex,              // 31
  inputAttributes,       // 72
  inputRanges,           // 92
  cssUnits,              // 24
  removedXhtmlAttributes, // 25
  resultSound,           // 64
  identicalSibling,      // 89
  mapReference,          // 91
  validationMode,        // 128
  jobSummary,            // 160
  tagPrograms,           // 256, 258
  flagDescriptions,      // 257
  strictElement,         // 8
  strictAttribute,       // 16
  eventHandler,          // 26
  obsoleteElement,       // 60
  obsoleteAttributes,    // 61
  html5Element,          // 62, 68, 113, 118
  html5Attribute,        // 63, 69, 110, 115, 119, 130
  html5Value,            // 65, 96, 111, 116 (the argument as the switch)
  html5ValueWithNote,    // 97, 112, 117 (switch 1)
  deprecatedAttributes,  // 67
  doctypeElements,       // 512
  doctypeAttributes,     // 1024
  nonStandardAttribute,  // 0x800
  xhtml10Name,           // 0x10000
  bodyChild,             // 0x20000
  headersAttributeIds,   // 18
  tableColumnCounts,     // 34
  layoutTable,           // 77
  tableHeaders,          // 87
  listItemMix,           // 81
  definitionList,        // 82
  figureCaption,         // 83
  emptyAlt,              // 3
  altSpelling,           // 4
  altPhrases,            // 5
  altPlaceholders,       // 6
  altLength,             // 7
  scriptsObjects,        // 9
  mouseHandlers,         // 10
  javascriptHref,        // 12
  formLabels,            // 20
  altSameAsTitle,        // 66
  focusHandlers,         // 88
  ariaRoles,             // 102
  ariaNotAllowed,        // 103
  ariaSupport,           // 104
  aria11,                // 105
  ariaTokenCase,         // 106
  ariaNaming,            // 107
  aria13,                // 131
  textPlacement,         // 1
  nestedBlocks,          // 2
  inlineOnlyContent,     // 29
  blockOnlyContent,      // 30
  misnestedBlocks,       // 35
  emptyElementEndTag,    // 36
  emptyElements,         // 38
  imageDimensions,       // 41
  imageLinkDetails,      // 76
  srcsetAttribute,       // 98
  sizesAttribute,        // 101
  idAttribute,           // 40
  idUsed,                // 80
  idInventory,           // 90
  headingUse,            // 46
  headingOrderWcag,      // 15
  clfHeadingOrder,       // 47
  robotsDirectives,      // 22, 94, 95 (the number as the vocabulary)
  clfMessageFocus,       // 28
  clfDocument,           // 45
  clfPageNotices,        // 48
  clfPageType,           // 49
  clfPageLanguage,       // 50
  linkText,              // 0x1000
  ampProhibited,         // 120
  ampElement,            // 121
  ampLayout,             // 122
  ampStructure,          // 123
  sameNameNesting,       // 0x2000
  scriptStyleContent,    // 0x8000
  textWhitespace,        // 42
  elementHasText,        // 23
  adjacentLinks,         // 33
  duplicateLinkText,     // 75
  internalLink,          // 32
  linkedResourceSecurity, // 78
  anchorAttributes,      // 79
  idReference,           // 84, 85 (the number)
  frameTitle,            // 11
  targetNewWindow,       // 52
  formNameConflict,      // 27
  optionValueLink,       // 43
  percentImageSize,      // 0x4000
  uiColourName,          // 0x40000
  widthAbove100Percent,  // 0x80000
  imageFormat,           // 0x100000
  labelableId,           // 70
  idReferences,          // 71
  progressValues,        // 73
  meterValues,           // 74
  areaCoordinates,       // 17
  classAttribute,        // 86
  dataAttributeName,     // 100
  tagsInAttributeValue,  // 44
  metaRefreshUrl,        // 37
  ignoredCssProperties,  // 39
  readableWithoutStyle,  // 13
  presentationalElement, // 14
  bodyColours,           // 51
};

// One line of the table. The aria masks of 104, 105 and 131 include one another: 0x2000000 is part
// of 0x6000000, which is part of 0x66000000, so a higher number also sets the bits of the lower
// ones.
struct Row {
  int32_t number;
  Gate gate;
  Check check;
  uint32_t aria = 0; // WAI-ARIA bits of the document type's flags that the number sets whether or not its gate passes
};

using G = Gate;
using C = Check;

// Sorted by number (found by bisection).
constexpr Row rows[] = {
    {1, G::none, C::textPlacement},
    {2, G::none, C::nestedBlocks},
    {3, G::accessibility, C::emptyAlt},
    {4, G::none, C::altSpelling},
    {5, G::none, C::altPhrases},
    {6, G::none, C::altPlaceholders},
    {7, G::none, C::altLength},
    {8, G::none, C::strictElement},
    {9, G::accessibility, C::scriptsObjects},
    {10, G::none, C::mouseHandlers},
    {11, G::accessibility, C::frameTitle},
    {12, G::none, C::javascriptHref},
    {13, G::none, C::readableWithoutStyle},
    {14, G::none, C::presentationalElement},
    {15, G::none, C::headingOrderWcag},
    {16, G::none, C::strictAttribute},
    {17, G::none, C::areaCoordinates},
    {18, G::none, C::headersAttributeIds},
    {19, G::none, C::accesskey},
    {20, G::none, C::formLabels},
    {21, G::none, C::copyAttributes},
    {22, G::none, C::robotsDirectives},
    {23, G::none, C::elementHasText},
    {24, G::none, C::cssUnits},
    {25, G::xhtml, C::removedXhtmlAttributes},
    {26, G::none, C::eventHandler},
    {27, G::none, C::formNameConflict},
    {28, G::none, C::clfMessageFocus},
    {29, G::none, C::inlineOnlyContent},
    {30, G::none, C::blockOnlyContent},
    {31, G::none, C::tabindex},
    {32, G::none, C::internalLink},
    {33, G::accessibility, C::adjacentLinks},
    {34, G::none, C::tableColumnCounts},
    {35, G::none, C::misnestedBlocks},
    {36, G::none, C::emptyElementEndTag},
    {37, G::none, C::metaRefreshUrl},
    {38, G::none, C::emptyElements},
    {39, G::none, C::ignoredCssProperties},
    {40, G::none, C::idAttribute},
    {41, G::none, C::imageDimensions},
    {42, G::none, C::textWhitespace},
    {43, G::none, C::optionValueLink},
    {44, G::none, C::tagsInAttributeValue},
    {45, G::clf, C::clfDocument},
    {46, G::none, C::headingUse},
    {47, G::clf, C::clfHeadingOrder},
    {48, G::clf, C::clfPageNotices},
    {49, G::none, C::clfPageType},
    {50, G::clf, C::clfPageLanguage},
    {51, G::none, C::bodyColours},
    {52, G::none, C::targetNewWindow},
    {60, G::none, C::obsoleteElement},
    {61, G::none, C::obsoleteAttributes},
    {62, G::none, C::html5Element},
    {63, G::none, C::html5Attribute},
    {64, G::none, C::resultSound},
    {65, G::none, C::html5Value},
    {66, G::none, C::altSameAsTitle},
    {67, G::none, C::deprecatedAttributes},
    {68, G::none, C::html5Element},
    {69, G::none, C::html5Attribute},
    {70, G::none, C::labelableId},
    {71, G::none, C::idReferences},
    {72, G::none, C::inputAttributes},
    {73, G::none, C::progressValues},
    {74, G::none, C::meterValues},
    {75, G::accWcag20, C::duplicateLinkText},
    {76, G::none, C::imageLinkDetails},
    {77, G::none, C::layoutTable},
    {78, G::none, C::linkedResourceSecurity},
    {79, G::none, C::anchorAttributes},
    {80, G::none, C::idUsed},
    {81, G::none, C::listItemMix},
    {82, G::none, C::definitionList},
    {83, G::none, C::figureCaption},
    {84, G::none, C::idReference},
    {85, G::none, C::idReference},
    {86, G::none, C::classAttribute},
    {87, G::none, C::tableHeaders},
    {88, G::none, C::focusHandlers},
    {89, G::none, C::identicalSibling},
    {90, G::none, C::idInventory},
    {91, G::attributeProgram, C::mapReference},
    {92, G::none, C::inputRanges},
    {94, G::none, C::robotsDirectives},
    {95, G::none, C::robotsDirectives},
    {96, G::none, C::html5Value},
    {97, G::none, C::html5ValueWithNote},
    {98, G::none, C::srcsetAttribute},
    {100, G::none, C::dataAttributeName},
    {101, G::none, C::sizesAttribute},
    {102, G::none, C::ariaRoles},
    {103, G::accessibility, C::ariaNotAllowed},
    {104, G::accessibility, C::ariaSupport, 0x2000000},
    {105, G::accessibility, C::aria11, 0x6000000},
    {106, G::accessibility, C::ariaTokenCase},
    {107, G::accessibility, C::ariaNaming},
    {110, G::none, C::html5Attribute},
    {111, G::none, C::html5Value},
    {112, G::none, C::html5ValueWithNote},
    {113, G::none, C::html5Element},
    {115, G::none, C::html5Attribute},
    {116, G::none, C::html5Value},
    {117, G::none, C::html5ValueWithNote},
    {118, G::none, C::html5Element},
    {119, G::none, C::html5Attribute},
    {120, G::amp, C::ampProhibited},
    {121, G::none, C::ampElement},
    {122, G::none, C::ampLayout},
    {123, G::amp, C::ampStructure},
    {128, G::none, C::validationMode},
    {130, G::none, C::html5Attribute},
    {131, G::accessibility, C::aria13, 0x66000000},
    {160, G::none, C::jobSummary},
    {256, G::none, C::tagPrograms},
    {257, G::none, C::flagDescriptions},
    {258, G::none, C::tagPrograms},
    {512, G::none, C::doctypeElements},
    {1024, G::strict, C::doctypeAttributes},
    {0x800, G::none, C::nonStandardAttribute},
    {0x1000, G::none, C::linkText},
    {0x2000, G::none, C::sameNameNesting},
    {0x4000, G::none, C::percentImageSize},
    {0x8000, G::none, C::scriptStyleContent},
    {0x10000, G::xhtml10, C::xhtml10Name},
    {0x20000, G::xhtml, C::bodyChild},
    {0x40000, G::none, C::uiColourName},
    {0x80000, G::none, C::widthAbove100Percent},
    {0x100000, G::none, C::imageFormat},
};

// Compilation stops when a row is out of order. Two equal numbers side by side would pass this
// test; they are caught while rowIndex is built.
static_assert(std::is_sorted(std::begin(rows), std::end(rows),
                             [](const Row &a, const Row &b) { return a.number < b.number; }));

// The program numbers: 1 to 1024, then the powers of two from 0x800 to 0x100000. Each has a place in rowIndex.
constexpr int32_t lastCountedNumber = 1024;
// The powers start where the counted numbers end: 1024 is bit 10 and already has a counted place,
// so the first one that needs a place of its own is bit 11.
constexpr int firstPowerBit = 11; // 0x800
constexpr int lastPowerBit = 20;  // 0x100000
// 1024 counted places and 10 for the bits 11 to 20 make 1034. The same value serves as the mark
// for "no place", since the last real place is 1033.
constexpr size_t indexPlaces = lastCountedNumber + (lastPowerBit - firstPowerBit + 1);

// The place of a program number in rowIndex; indexPlaces for a number that is none.
constexpr size_t indexPlaceOf(int32_t number) {
  // Places count from 0, so number 1 has place 0 and number 1024 has place 1023.
  if (number >= 1 && number <= lastCountedNumber) return static_cast<size_t>(number - 1);
  // A power of two has a single bit set, and number & (number - 1) clears the lowest one. For
  // 0x1000 this leaves 0, while 3000 leaves other bits and is refused. Zero and negative numbers
  // are sorted out first, so the subtraction cannot overflow.
  if (number <= 0 || (number & (number - 1)) != 0) return indexPlaces;
  const int bit = std::countr_zero(static_cast<uint32_t>(number));
  // The upper bound refuses powers beyond the table, such as 0x200000 with bit 21. Powers below
  // bit 11 have already returned as counted numbers.
  if (bit < firstPowerBit || bit > lastPowerBit) return indexPlaces;
  // 0x800 has bit 11 and gets place 1024, directly after the counted numbers; 0x100000 has bit 20
  // and gets 1033, the last place.
  return static_cast<size_t>(lastCountedNumber + (bit - firstPowerBit));
}

// The row of each program number (its position in rows), -1 where the table has none: runProgram() looks its
// numbers up here, once per number it runs.
constexpr std::array<int16_t, indexPlaces> rowIndex = [] {
  std::array<int16_t, indexPlaces> index{};
  // Zero is a valid position in rows, so empty places need -1 to be told from the first row.
  index.fill(-1);
  for (size_t i = 0; i < std::size(rows); ++i) {
    const size_t place = indexPlaceOf(rows[i].number);
    // The lambda runs while compiling, where reaching a throw is an error. A row with a number
    // such as 1500, or a second row for a number, therefore stops the build instead of being lost
    // at run time.
    if (place == indexPlaces || index[place] != -1) throw "a row whose number has no place, or two rows of a number";
    index[place] = static_cast<int16_t>(i);
  }
  return index;
}();

// Gives null both for a number that has no place and for one that has a place but no row. Number
// 93, for example, has place 92, which holds -1.
const Row *findRow(int32_t number) {
  const size_t place = indexPlaceOf(number);
  // The test against indexPlaces must come first, as that value lies one past the end of rowIndex.
  if (place == indexPlaces || rowIndex[place] < 0) return nullptr;
  return &rows[rowIndex[place]];
}

bool foreign(const ValEngine &engine) { return markupRunOf(engine).tree.foreignDocument != 0; }

// Precondition: in.engine is not null, since it is dereferenced before the gate is looked at.
// runBuiltinProgram() keeps to this by calling here only for rows that have a gate, and those rows
// need an engine.
bool gatePasses(const InterpreterW &in, Gate gate) {
  const ValEngine &engine = *in.engine;
  switch (gate) {
  case Gate::none: return true;
  case Gate::accessibility:
    return engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking);
  case Gate::clf: return engine.settingsFlag(settings::validatorFlags2, settings::enableClf20);
  case Gate::accWcag20: return engine.isAccAndWCAG20Enabled();
  case Gate::amp: return (engine.docTypeFlags & 0x1000000) && !foreign(engine);
  case Gate::xhtml: return engine.xmlDocument != 0;
  case Gate::strict:
    // Both bits of 0x12 must be set: flags with only 0x10 give 0x10 after the mask, which is not
    // 0x12. The foreign document test belongs to the HTML half alone, so an XHTML document passes
    // whatever that field says.
    return ((engine.docTypeFlags & 0x12) == 0x12 && !foreign(engine)) || engine.xmlDocument != 0;
  case Gate::xhtml10: return (engine.docTypeFlags & 0x80) != 0;
  // Either of the two program types is enough.
  case Gate::attributeProgram: return (in.programTypeMask & (programAttribute | programAttributeValue)) != 0;
  }
  // Reached only by a value that is none of the enumerators; such a gate stays closed.
  return false;
}

// Whether the row's check runs also on an interpreter without an engine (256 to 258).
bool runsWithoutEngine(const Row &row) {
  // The rows with these checks must keep Gate::none and no aria bits, because runBuiltinProgram()
  // uses the engine for both. The check routines themselves must also cope with a null engine.
  return row.check == Check::tagPrograms || row.check == Check::flagDescriptions;
}

// Turns a row's check into the call of its routine. Only identicalSibling, strictElement,
// strictAttribute, ariaSupport, aria11 and aria13 hand back a result of their own; the others give
// 0. The switch has no default, so a compiler that warns about unhandled enumerators can point out
// a new one without a case.
int32_t runCheck(InterpreterW &in, Check check, int32_t number, int32_t argument) {
  switch (check) {
  case Check::notBuilt: return 0;
  case Check::accesskey: checkAccesskey(in); return 0;
  case Check::copyAttributes: copyTagAttributesToNode(in); return 0;
  case Check::tabindex: checkTabindex(in); return 0;
  case Check::inputAttributes: checkInputAttributesForType(in); return 0;
  case Check::inputRanges: checkInputRanges(in); return 0;
  case Check::cssUnits: checkPresentationalCssUnits(in); return 0;
  case Check::removedXhtmlAttributes: checkRemovedXhtmlAttributes(in); return 0;
  case Check::resultSound: playResultSound(in); return 0;
  case Check::identicalSibling: return findIdenticalSibling(in);
  case Check::mapReference: collectMapReference(in); return 0;
  case Check::validationMode: announceValidationMode(in); return 0;
  case Check::jobSummary: addJobSummary(in); return 0;
  // The number goes along because 256 and 258 share this row kind, and the routine has to tell
  // them apart. The same holds for html5Attribute, robotsDirectives and idReference below.
  case Check::tagPrograms: installBuiltinTagPrograms(in, number); return 0;
  case Check::flagDescriptions: zazuverivFlagDescriptions(in); return 0;
  case Check::strictElement: return checkStrictDoctypeElement(in);
  case Check::strictAttribute: return checkStrictDoctypeAttribute(in);
  case Check::eventHandler: checkEventHandlerAttribute(in); return 0;
  case Check::obsoleteElement: checkHtml5ObsoleteElement(in); return 0;
  // Number 61 stands for two routines, run in this order. A program that runs 61 gets the findings
  // of both.
  case Check::obsoleteAttributes:
    checkHtml5ObsoleteAttributes(in);
    checkWcag20PresentationalAttributes(in);
    return 0;
  case Check::html5Element: checkHtml5Element(in); return 0;
  case Check::html5Attribute: checkHtml5Attribute(in, number); return 0;
  // The only case that passes on the caller's argument. For all other numbers the argument has no
  // effect.
  case Check::html5Value: checkHtml5AttributeValue(in, argument); return 0;
  // The switch is fixed at 1 here, so 97, 112 and 117 do the same as 96, 111 and 116 called with
  // argument 1.
  case Check::html5ValueWithNote: checkHtml5AttributeValue(in, 1); return 0;
  case Check::deprecatedAttributes: checkHtml401DeprecatedAttributes(in); return 0;
  case Check::doctypeElements: checkElementAllowedByDocType(in); return 0;
  case Check::doctypeAttributes: checkAttributesAllowedByDocType(in); return 0;
  case Check::nonStandardAttribute: checkNonStandardAttribute(in); return 0;
  case Check::xhtml10Name: checkXhtml10NameAttribute(in); return 0;
  case Check::bodyChild: checkBodyChildInStrictXhtml(in); return 0;
  case Check::headersAttributeIds: checkHeadersAttributeIds(in); return 0;
  case Check::tableColumnCounts: checkTableColumnCounts(in); return 0;
  case Check::layoutTable: detectLayoutTable(in); return 0;
  case Check::tableHeaders: checkTableHeadersReferences(in); return 0;
  case Check::listItemMix: checkListItemMix(in); return 0;
  case Check::definitionList: checkDefinitionList(in); return 0;
  case Check::figureCaption: checkFigureCaption(in); return 0;
  case Check::emptyAlt: checkEmptyAltText(in); return 0;
  case Check::altSpelling: spellCheckAttributeValue(in); return 0;
  case Check::altPhrases: checkAltTextPhrases(in); return 0;
  case Check::altPlaceholders: checkAltTextPlaceholders(in); return 0;
  case Check::altLength: checkAltTextLength(in); return 0;
  case Check::scriptsObjects: checkScriptObjectAccessibility(in); return 0;
  case Check::mouseHandlers: checkMouseEventHandlers(in); return 0;
  case Check::javascriptHref: checkJavascriptHref(in); return 0;
  case Check::formLabels: checkFormControlLabels(in); return 0;
  case Check::altSameAsTitle: checkAltSameAsTitle(in); return 0;
  case Check::focusHandlers: checkFocusEventHandlers(in); return 0;
  case Check::ariaRoles: checkAriaRoleForElement(in); return 0;
  case Check::ariaNotAllowed: checkAriaAttributesNotAllowed(in); return 0;
  case Check::ariaSupport: return runAriaAttributeSupportCheck(in);
  case Check::aria11: return checkAria11Attribute(in);
  case Check::ariaTokenCase: checkAriaTokenCase(in); return 0;
  case Check::ariaNaming: checkAriaNaming(in); return 0;
  case Check::aria13: return checkAria13Attribute(in);
  case Check::textPlacement: checkTextPlacement(in); return 0;
  case Check::nestedBlocks: checkNestedBlockElements(in); return 0;
  case Check::inlineOnlyContent: checkInlineOnlyContent(in); return 0;
  case Check::blockOnlyContent: checkBlockOnlyContent(in); return 0;
  case Check::misnestedBlocks: checkMisnestedBlocks(in); return 0;
  case Check::emptyElementEndTag: checkEmptyElementEndTag(in); return 0;
  case Check::emptyElements: checkEmptyElements(in); return 0;
  case Check::imageDimensions: checkImageDimensions(in); return 0;
  case Check::imageLinkDetails: recordImageLinkDetails(in); return 0;
  case Check::srcsetAttribute: checkSrcsetAttribute(in); return 0;
  case Check::sizesAttribute: checkSizesAttribute(in); return 0;
  case Check::idAttribute: checkIdAttribute(in); return 0;
  case Check::idUsed: checkIdUsed(in); return 0;
  case Check::idInventory: checkIdInventory(in); return 0;
  case Check::headingUse: checkHeadingUse(in); return 0;
  case Check::headingOrderWcag: checkHeadingOrderWcag(in); return 0;
  case Check::clfHeadingOrder: checkClfHeadingOrder(in); return 0;
  case Check::robotsDirectives: checkRobotsDirectives(in, number); return 0;
  case Check::clfMessageFocus: setupClfMessageFocus(in); return 0;
  case Check::clfDocument: checkClfDocument(in); return 0;
  case Check::clfPageNotices: checkClfPageNotices(in); return 0;
  case Check::clfPageType: detectClfPageType(in); return 0;
  case Check::clfPageLanguage: checkClfPageLanguage(in); return 0;
  case Check::linkText: checkLinkText(in); return 0;
  case Check::ampProhibited: reportAmpProhibited(in); return 0;
  case Check::ampElement: checkAmpElement(in); return 0;
  case Check::ampLayout: runAmpLayoutCheck(in); return 0;
  case Check::ampStructure: checkAmpDocumentStructure(in); return 0;
  case Check::sameNameNesting: checkSameNameNesting(in); return 0;
  case Check::scriptStyleContent: checkScriptStyleContent(in); return 0;
  case Check::textWhitespace: checkTextWhitespace(in); return 0;
  case Check::elementHasText: checkElementHasText(in); return 0;
  case Check::adjacentLinks: checkAdjacentLinks(in); return 0;
  case Check::duplicateLinkText: checkDuplicateLinkText(in); return 0;
  case Check::internalLink: collectInternalLink(in); return 0;
  case Check::linkedResourceSecurity: checkLinkedResourceSecurity(in); return 0;
  case Check::anchorAttributes: collectAnchorAttributes(in); return 0;
  case Check::idReference: collectIdReference(in, number); return 0;
  case Check::frameTitle: checkFrameTitle(in); return 0;
  case Check::targetNewWindow: checkTargetNewWindow(in); return 0;
  case Check::formNameConflict: checkFormNameConflict(in); return 0;
  case Check::optionValueLink: recordOptionValueLink(in); return 0;
  case Check::percentImageSize: checkPercentImageSize(in); return 0;
  case Check::uiColourName: checkUiColourName(in); return 0;
  case Check::widthAbove100Percent: checkWidthAbove100Percent(in); return 0;
  case Check::imageFormat: checkImageFormat(in); return 0;
  case Check::labelableId: collectLabelableId(in); return 0;
  case Check::idReferences: checkIdReferences(in); return 0;
  case Check::progressValues: checkProgressValues(in); return 0;
  case Check::meterValues: checkMeterValues(in); return 0;
  case Check::areaCoordinates: checkAreaCoordinates(in); return 0;
  case Check::classAttribute: checkClassAttribute(in); return 0;
  case Check::dataAttributeName: checkDataAttributeName(in); return 0;
  case Check::tagsInAttributeValue: checkTagsInAttributeValue(in); return 0;
  case Check::metaRefreshUrl: recordMetaRefreshUrl(in); return 0;
  case Check::ignoredCssProperties: reportIgnoredCssProperties(in); return 0;
  case Check::readableWithoutStyle: checkReadableWithoutStyleSheets(in); return 0;
  case Check::presentationalElement: checkPresentationalElement(in); return 0;
  case Check::bodyColours: checkBodyColorAttributes(in); return 0;
  }
  return 0;
}

} // namespace

// An interpreter without an engine counts as a root job; with one, the nesting depth has to be 0.
bool isRootJob(const InterpreterW &in) { return !in.engine || in.engine->nestedDepth() == 0; }

// A flag set in either place counts as set, so clearing it in the engine's settings alone does not
// turn it off. The engine is asked first, and without one only the second source decides.
bool configurationFlag(const InterpreterW &in, int32_t word, uint32_t mask) {
  return (in.engine && in.engine->settingsFlag(word, mask)) || program_messages::settingsFlag(in, word, mask);
}

// The result has three states: 1 set, 0 not set, -1 when there is no job or the word is unknown.
// Callers should compare with 1, as -1 is true in a plain condition.
int32_t jobFlag(const InterpreterW &in, int32_t word, uint32_t mask) {
  const JobClass *job = in.engine ? in.engine->run.job : nullptr;
  if (!job) return -1;
  uint32_t bits = 0;
  // Only these three words are mapped to a field of the job's settings. Word 2001, for instance,
  // falls to the default and gives -1, not 0.
  switch (word) {
  case 2000: bits = job->settings.jobFlags; break;
  case 2002: bits = job->settings.jobFlags2; break;
  case 2003: bits = job->settings.jobFlags3; break;
  default: return -1;
  }
  // One common bit is enough: bits 0x5 with mask 0x6 give 1, although 0x2 is not set. A mask of 0
  // gives 0.
  return (bits & mask) != 0 ? 1 : 0;
}

bool programFlagSet(const InterpreterW &in, int32_t number) {
  // The cast gives null for a null settings object as well as for one of another type.
  const auto *settings = dynamic_cast<const ConfigClass *>(in.settingsObject);
  // Without a ConfigClass there is nothing that could switch a program off, so each number counts
  // as switched on.
  return !settings || settings->validator.getProgramFlag(static_cast<uint32_t>(number));
}

bool requireProgramType(InterpreterW &in, uint32_t mask, const char16_t *name) {
  return in.checkProgramType(mask, name);
}

int64_t incrementCounter(InterpreterW &in, std::u16string_view name) {
  // The variable is added when it is not there yet, so a counter needs no set-up before its first
  // use. The result is what increment() returns, which callers compare with their message limits.
  return in.variables.findOrAdd(name)->increment(1);
}

namespace {

// A counter name joined from its pieces in units of its own (on the heap only for pieces too long for them): most
// named counters are new to a page, and a new one is looked up by two names.
class CounterName {
public:
  // Works in two passes: the lengths are added up first, so that the right buffer is chosen once,
  // and then the pieces are copied one after the other. The pieces "a", "bc" and "d" give length 4
  // and the name "abcd". The pieces are not referred to after the constructor.
  CounterName(std::initializer_list<std::u16string_view> pieces) {
    size_t length = 0;
    for (const std::u16string_view piece : pieces) length += piece.size();
    char16_t *at = units_;
    // A name of exactly 160 units still fits, because no terminating zero is stored; the length is
    // in the view.
    if (length > std::size(units_)) {
      // The string gets its full size before its address is taken. A later change of size could
      // move the units and leave both at and name_ pointing to the old ones.
      longName_.resize(length);
      at = longName_.data();
    }
    // Must be set before the loop, since at moves on with each copied piece and afterwards points
    // behind the name.
    name_ = std::u16string_view(at, length);
    for (const std::u16string_view piece : pieces) at = std::copy(piece.begin(), piece.end(), at);
  }
  // name_ points into the object's own units_ or longName_. A copied name_ would still refer to
  // the source object, so copying is ruled out, and moving with it.
  CounterName(const CounterName &) = delete;
  CounterName &operator=(const CounterName &) = delete;
  // The view is valid only as long as this object lives.
  std::u16string_view view() const { return name_; }

private:
  // Left without initial values to save the work; only the units covered by name_ are written and
  // may be read.
  char16_t units_[160];
  std::u16string longName_;
  std::u16string_view name_;
};

} // namespace

int64_t incrementNamedCounter(InterpreterW &in, std::u16string_view prefix, std::u16string_view text,
                              std::u16string_view suffix) {
  // The braces select the overload that takes a list of pieces. Passing text without them would
  // call this function again.
  return incrementNamedCounter(in, prefix, {text}, suffix);
}

// Counts under the name prefix + text + suffix, with two limits that keep texts taken from a page
// from filling the variables: the text is cut to a maximum length, and each prefix gets only a
// limited number of different names. Texts that are equal up to the cut share one counter.
int64_t incrementNamedCounter(InterpreterW &in, std::u16string_view prefix,
                              std::initializer_list<std::u16string_view> textPieces, std::u16string_view suffix) {
  // The pieces in a row, cut to maxCounterTextLength units together: at most three of them.
  std::u16string_view cut[3];
  size_t pieces = 0;
  size_t room = maxCounterTextLength;
  for (const std::u16string_view piece : textPieces) {
    // A fourth piece and those after it are left out of the name without notice, so callers must
    // join their text into three pieces at most.
    if (pieces == std::size(cut)) break;
    // Were maxCounterTextLength 10, two pieces of 6 and 7 units would be cut to 6 and 4. Once room
    // is 0, later pieces become empty; substr() accepts that, as its start is 0.
    cut[pieces] = piece.substr(0, room);
    // The length after cutting is subtracted. It is never more than room, so the unsigned value
    // cannot wrap around. pieces moves on in the same expression.
    room -= cut[pieces++].size();
  }
  // Entries of cut that were not filled are empty views and add nothing. prefix and suffix are
  // taken whole, so the maximum applies to the text alone.
  const CounterName name{prefix, cut[0], cut[1], cut[2], suffix};
  // A counter met before is counted where it was found, and a new one is added where the search for it ended: the
  // name is looked for once.
  SymbolValueStore::NamePlace place;
  // This comes before the limit is tested, so a name that already has its counter goes on being
  // counted after the limit for its prefix has been reached.
  if (ValueClass *known = in.variables.findPlaced(name.view(), place)) return known->increment(1);
  // The number of names is kept per prefix, without the suffix. Calls with one prefix and
  // different suffixes therefore use up the same allowance.
  const CounterName made{prefix, u"_namedcounters"};
  ValueClass *count = in.variables.findOrAdd(made.view());
  // Tested before anything is added: with a limit of 3, the fourth new name is the first one
  // turned away.
  if (count->toInt() >= maxNamedCounters) {
    // All further new names of this prefix and suffix share one counter. With prefix "p" and
    // suffix "_n" that is "p_other_n". It is not included in the number of names.
    const CounterName other{prefix, u"_other", suffix};
    return incrementCounter(in, other.view());
  }
  // Raised only on the way to adding a name, so it holds how many names were added here and not
  // how often they were counted.
  count->increment(1);
  return in.variables.addAt(name.view(), place)->increment(1);
}

// Runs one numbered check in a fixed order: find the row, make sure there is an engine, set the
// aria bits, test the gate, call the routine. The result 0 does not tell an unknown number or a
// closed gate from a check that ran and has nothing to return.
int32_t runBuiltinProgram(InterpreterW &in, int32_t number, int32_t argument) {
  const Row *row = findRow(number); // null for every number outside 1 to 1024 and the powers of two 0x800 to 0x100000
  // Past this line the engine may be null only for tagPrograms and flagDescriptions. The steps
  // that follow rely on it.
  if (!row || (!in.engine && !runsWithoutEngine(*row))) return 0;
  // Done ahead of the gate on purpose of the table's rule: number 105 sets 0x6000000 even while
  // accessibility checking is off, and then returns 0 at the gate. The bits are only added, so
  // running 104 after 131 takes none away.
  if (row->aria) in.engine->docTypeFlags |= row->aria;
  // Testing for Gate::none here does more than save a call: gatePasses() dereferences the engine
  // even for that gate, and 256 to 258 may run without one.
  if (row->gate != Gate::none && !gatePasses(in, row->gate)) return 0;
  return runCheck(in, row->check, number, argument); // the argument: only the HTML5 value checks
}

} // namespace checks
