#pragma once
// The message table of the markup checker: the sentences the checks word themselves, as templates ({1}..{3} the
// texts a check fills in, message_table.h). A message whose shape depends on optional parts is made of an entry and
// the sentences of MarkupSentence that the check adds to it.
#include <cstdint>
#include <initializer_list>
#include <string_view>

class StrStore;
struct MessageEntry;

enum class MarkupMessage : uint8_t {
  // end tags (end_tag.cpp)
  nestingErrorImplied,    // {1} the element, {2} its start line (columnSentence after it), {3} the implied end tag
  nestingErrorHere,       // {1} the element, {2} its start line (columnSentence after it), {3} this end tag
  terminalNestingAbort,   // {1} the element
  containmentError,       // {1} the contained element, {2} its container, {3} the end tag; the place follows
  possiblyStrayEndTag,    // {1} the end tag
  strayNeverStarted,      // {1} the end tag
  strayAlreadyEnded,      // {1} the end tag
  strayNoStartTag,        // {1} the end tag
  voidElementEndTag,      // {1} the end tag
  emptyElementEndTag,     // {1} the end tag
  minimizedAnchorEndTag,  // {1} the end tag
  minimizedEndTag,        // {1} the end tag
  // start tags (start_tag_structure.cpp)
  ignoreToEndTagConflict,     // {1} the element
  selfClosedShouldHaveEndTag, // {1} the element (XHTML)
  selfClosedMustHaveEndTag,   // {1} the element
  voidTrailingSlash,          // {1} the element
  selfClosingNonVoidKnown,    // {1} the element (one the configuration knows)
  selfClosingNonVoid,
  // the markup checker's other worded messages
  tooManyTagParts,           // tag_dissection.cpp
  tooManyDigits,             // {1} the digits (markup_helpers.cpp)
  tooManyDigitsAfterDecimal, // {1} the digits
  endInNestedPhpBlock,       // engine_scanner_host.cpp
  omittedBody,               // token_dispatch.cpp
  textNotValidHere,
  notNfc,
  referenceInAttribute,      // {1} the reference, {2} the attribute (char_reference_checks.cpp)
  // unknown and inactive elements (unknown_elements.cpp)
  elementNotValid,           // {1} the element
  unknownCustomElement,      // {1} the element
  unknownCustomSelector,     // {1} the CSS type selector
  elementNotValidHere,       // {1} the element
  // unknown attributes (unknown_attributes.cpp)
  slashNotValid,             // {1} the element
  characterNotValid,         // {1} the character
  badAttribute,              // {1} the attribute, {2} the element
  attributeNotValidHere,     // {1} the attribute
  vendorAttribute,           // {1} the attribute
  // bad attribute values (bad_attribute_value.cpp)
  negativeValue,             // {1} the attribute, {2} the element, {3} the value
  notPositiveValue,          // {1} the attribute, {2} the element, {3} the value
  zeroValue,                 // {1} the attribute, {2} the element, {3} the value
  badValue,                  // {1} the value, {2} the attribute, {3} the element; identifiers follow
  attributeOfThisElement,    // {1} the attribute, {2} the element; identifiers and the sentence follow
  // the notes at the end of a document (end_of_document_notes.cpp)
  conditionalCommentsInAmp,       // {1} oneConditionalComment or conditionalComments
  conditionalCommentsDiscouraged, // {1} oneConditionalComment or conditionalComments
  unendedConditionalComment,      // {1} the line
  noSkipLinks,
  skipLinkFound,
  skipLinksFound,                 // {1} the count
  customElementFound,             // {2} the element with its uses (customElementUses)
  customElementsFound,            // {1} the count, {2} the elements with their uses
  section508WithoutWcag,
  legacyMessagesOn,
  ieHackNames,                    // {1} oneCssName or cssNames
  ieHackValues,                   // {1} oneCssValue or cssValues
  count
};

enum class MarkupSentence : uint8_t {
  columnSentence,         // {1} the column
  terminalNesting,
  nesting,
  containmentCause,
  shouldThisBe,           // {1} the element
  nextExpectedEndTag,     // {1} the element, {2} startedAtSentence or nothing
  startedAt,              // {1} the line, {2} the column
  allStartTagsEnded,      // {1} the element
  lastStartTag,           // {1} the element
  invalidEndTagAdvice,
  voidEndTagAdvice,
  xhtmlEndTagNote,
  trailingSlashAdvice,
  foreignSelfClosingNote,
  // where an element may stand (element_placement.cpp)
  nestedInSame,           // {1} the element, {2} whichWasStarted or nothing
  rootUsedAgain,          // {1} the element
  containedIn,            // {1} the container, {2} whichWasStarted or nothing
  containedInWrong,
  firstElement,
  notInContainer,
  mayBeContainedIn,       // a list of elements follows
  mayNotBeContainedIn,    // a list of elements follows
  sectionEnded,           // {1} the section, {2} inLine or nothing
  inLine,                 // {1} the line
  outOfPlaceSvg,
  outOfPlaceMathMl,
  whichWasStarted,        // {1} the line
  withParent,             // {1} the parent
  cannotBeUsedHere,       // {1} the element, {2} withParent or nothing
  omittedBodyAdvice,
  omittedStartTagsCategory,
  normalizationAdvice,    // {1} the address of the article
  inactiveInSvg,          // {1} the element
  inactiveInMath,         // {1} the element
  inactiveStandardsMode,  // {1} the element
  inactiveDocumentType,   // {1} the element
  inactiveInHtml5,        // {1} the element
  inactiveForeignNotEnded,
  noEmptyElementShorthand,
  attributeStandardsMode, // {1} the attribute
  attributeDocumentType,  // {1} the attribute
  attributeProprietary,   // {1} the attribute
  noAttributesAllowed,
  dataAttributeAdvice,
  uppercaseAttributeAdvice,
  onePossibleAttribute,   // the attribute follows
  possibleAttributes,     // the attributes follow
  skipLinkCriterion,
  oneConditionalComment,
  conditionalComments,    // {1} the count
  conditionalCommentAdvice,
  skipLinksAdvice,
  skipLinksFoundAdvice,
  customElementUses,      // {1} the element, {2} its uses
  oneCssName,
  cssNames,               // {1} the count
  oneCssValue,
  cssValues,              // {1} the count
  // the word lists of the spelling checks (spelling.cpp)
  wordsTerminated,
  listLimitedToFirstWord,
  listLimitedToWords,     // {1} the limit
  completeList,
  misspelledWords,        // {1} "word" or "words", {2} uniqueCounts; the words follow
  uniqueCounts,           // {1} the total, {2} the unique words
  wordUses,               // {1} the uses
  wordsChecked,           // {1} the words checked, {2} those in comments
  repeatedWords,          // {1} "word" or "words", {2} the count; the words follow
  searchForRepeat,        // {1} the word
  repeatsTerminated,
  allowedRepeatsTip,
  withParentElement,      // {1} the parent
  emptyOrMissingValue,
  needsValue,
  missingSpaceBeforeSlash,
  booleanAttribute,
  xmlBooleanValues,       // {1} the attribute
  caseSensitiveBooleanValue, // {1} the attribute
  htmlBooleanValues,      // {1} the attribute
  noSurroundingWhitespace,
  noTrueFalseValues,
  expectedNonEmpty,
  expectedOneOf,          // {1} the values
  shouldHaveNoValue,
  nameByItself,           // {1} the attribute
  useNameOnly,            // {1} the attribute
  emptyUrlNote,
  shortColourForm,        // {1} the long form
  // character references (char_reference_checks.cpp)
  xhtmlControlCharacter,  // {1} the code point
  considerNumericReference, // {1} the code point
  unknownReference,       // {1} the reference
  useLowercaseHex,        // {1} the reference with "x", {2} as written, {3} the decimal value
  caseSensitiveReference, // {1} the name
  shouldThisBeReference,  // {1} the name
  numericWithoutSemicolon, // {1} the reference with its '&'
  referenceWithSemicolon, // {1} the reference with its '&'
  missingNumberSign,      // {1} the number
  missingHexPrefix,       // {1} the number
  namedWithSemicolon,     // {1} the name
  useNumericReferences,   // {1} the hexadecimal value, {2} the decimal value
  newHtml5Reference,      // {1} the name
  count
};

const MessageEntry &markupMessage(MarkupMessage message);
const char16_t *markupSentence(MarkupSentence sentence);

// Appends the message's template, or the sentence, to out with its fields filled from args.
void appendMarkupText(MarkupMessage message, std::initializer_list<std::u16string_view> args, StrStore &out);
void appendMarkupText(MarkupSentence sentence, std::initializer_list<std::u16string_view> args, StrStore &out);
