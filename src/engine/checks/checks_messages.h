#pragma once
// The message table of the checks: the sentences the built-in checks word themselves, as templates ({1}..{3} the
// texts a check fills in, core/message_table.h), and the sentences they put together into one.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/str_store.h"

struct MessageEntry;

enum class ChecksMessage : uint8_t {
  requiredAttributes, // {1} the tag, {2} the quoted names (inline_checks.cpp)
  cssUnitsInValue,    // {1} the attribute, {2} the element, {3} the unit
  // the input attributes by type and the input ranges (input_attributes.cpp); {1} the tag, {2} the identification
  // of the element, {3} the attribute names as "max\" value is less than the \"min" (see the table)
  numberMaxlengthSize, // {1} the type attribute's name, {2} its value
  rangeMaxBelowMin,    // {1} max's name, {2} min's name, {3} the tag and its identification
  rangeValueAboveMax,  // {1} value's name, {2} max's name, {3} the tag and its identification
  rangeValueBelowMin,  // {1} value's name, {2} min's name, {3} the tag and its identification
  // accesskey and tabindex (keyboard_access.cpp)
  accesskeyTokenTooLong, // {1} the token, {2} the attribute
  accesskeyDuplicateTokens, // {1} the attribute, {2} the list of tokens
  accesskeyLeadingSpace, // {1} the attribute
  accesskeyMultipleKeys, // {1} the attribute
  accesskeyRepeated,     // {1} the key, {2} " (this is use #n)" or nothing
  tabindexZeroInteractive,
  tabindexPositive,
  tabindexNegative,
  tabindexOutOfOrder,    // {1} " [A, 2.4.3; F44]. " or ". ", {2} the last tabindex
  tabindexRepeated,      // {1} the value
  // table structure and header references (table_checks.cpp)
  tableRowspanPastGroup,      // {1} the attribute, {2} the largest value
  tableRowWithoutCells,       // {1} the row in its group, {2} the row-group phrase
  tableRowWiderThanFirst,     // {1} the row's columns ("4 columns"), {2} the first row's
  tableRowNarrowerThanFirst,  // the same
  tableColumnBeyondRows,      // {1} the column, {2} the element; then tableAppearsToHave
  tableColumnsBeyondRows,     // {1} the first column, {2} the last, {3} the element; then tableAppearsToHave
  tableColumnWithoutCells,    // {1} the column, {2} the element
  tableRowNarrowerThanMarkup, // {1} the row's columns, {2} the column markup's
  tableRowWiderThanMarkup,    // the same
  tableUnevenRows,            // {1} the number of rows; then tableMajorityWidth or tableRowWidths
  tableHeaderIdNotRecorded,   // {1} the ID, {2} the attribute
  tableHeaderIdNotInTable,    // {1} the ID, {2} the attribute
  // list, description-list and figure content (list_content.cpp)
  listItemAfterFlow,          // {1} the list's tag name
  listFlowAfterItem,          // {1} the list's tag name
  dlText,
  dlElementNotValid,          // {1} the element
  dlDtAfterDd,                // {1} the dt
  dlDtInDivUnlikeOthers,      // {1} the dt
  dlDtOutsideDivUnlikeOthers, // {1} the dt
  dlRepeatedName,             // {1} the dt, {2} " (\"name\")" or nothing, {3} the list's tag name
  dlDdWithoutDt,              // {1} the dd
  dlGroupWithoutDd,           // {1} the group's first dt, {2} its line
  dlDivWithoutDt,             // {1} the div
  figcaptionRepeated,         // {1} the figcaption, {2} its number
  figcaptionMisplaced,        // {1} the figcaption
  figcaptionAdvice,           // {1} the figure's tag name
  // heading order (headings.cpp); {1} the heading's tag name
  headingOrderWcag10,
  headingOrderWcag20,         // {2} the F43 address, {3} the H69 address
  headingOrderClf,
  // Common Look and Feel 2.0 (clf_checks.cpp)
  clfLanguageMissing,
  clfLanguage, // {1} English or French
  clfWcag20Off,
  clfBaseline,
  clfIncomplete,
  clfImportantNotices,
  clfTopOfPage,
  clfProactiveDisclosure,
  clfMenuOrder, // {1} the portal's domain name
  clfMenuMissing, // {1} the quoted missing items, {2} English or French
  clfPageTypeTip,
  clfServerPage,
  clfWelcomePage,
  clfDateModified,
  clfPrivacyNotice,
  clfOfficialLanguages,
  clfHyperlinking,
  clfCopyright,
  clfGovernmentSymbols,
  clfContactForm,
  clfTitleImportantNotices,
  clfTitleContactUs,
  // link text quality and skip links (link_text.cpp)
  skipLinkMobile, // {1} the article's address
  placeholderLinkAcc, // {1} the text, {2} the question or nothing
  placeholderLinkSeo, // {1} the text, {2} the question or nothing
  linkTextReused, // {1} the quoted text and a space, or nothing; {2} the earlier href; {3} the H30 address
  urlInLinkText,
  // AMP HTML (amp_checks.cpp)
  ampProhibitedTag, // {1} the tag, {2} ampUseInstead or nothing; the id is the replacement's
  ampProhibitedAttribute, // {1} the attribute
  ampNotMarked, // {1} the tag
  ampSnippetAssumed, // {1} the tag
  ampScriptMissing, // {1} the element; the id is the script's
  ampHeadMissing,
  ampBodyMissing,
  ampKeyframesNotLast, // {1} the documentation origin
  ampValueNotInList, // {1} the value, {2} ampAllowedValue or ampAllowedValues, {3} the joined list
  count
};

// The parts of the autofill check's details and the value suggestions of the list checks (array_checks.cpp).
enum class ChecksSentence : uint8_t {
  suggestion,          // {1} the value, {2} the suggested one
  fieldNotValidFor,    // {1} the field name, {2} typedElements, untypedElements or otherControl
  typedElements,       // {1} the element, {2} the type attribute, {3} its value
  untypedElements,     // {1} the element
  otherControl,
  badTokenAfter,       // {1} the token
  noSectionName,       // {1} the token
  badToken,            // {1} the token
  tooManyTokens,       // {1} the first extra token
  // input attributes by type (input_attributes.cpp)
  attributeNotForType,    // {1} the attribute, {2} the type attribute, {3} its value
  attributeNotForText,    // {1} the attribute
  altTitleAdvice,
  appliesOnlyToType,      // {1} the type keyword
  appliesToTypes,         // {1} the quoted keywords
  checkedOnlyFor,
  acceptOnlyFor,
  imageButtonOnly,
  fileValueSecurity,
  removeOrChangeToType,   // {1} the type keyword
  removeOrChangeType,     // {1} the attribute
  inputAttributeTable,    // {1} the address
  // accesskey and tabindex (keyboard_access.cpp)
  accesskeysUsed,
  accesskeyProblems,
  accesskeyNoValidKeys,
  accesskeyPreHtml5,
  accesskeyCaseNote,
  accesskeyLimit,
  tabindexZeroAdvice,
  tabindexNegativeAdvice,
  tabindexRepeatedLimit,
  // table structure and header references (table_checks.cpp)
  tableRowspanPastGroupDetail, // {1} the row-group phrase
  tableAppearsToHave,          // {1} the widest row's columns, {2} the last column
  tableMajorityWidth,          // {1} the columns of most rows, {2} the other rows
  tableRowWidths,              // {1} the columns of every row
  tableSpanNote,
  tableValidHeaderIds,         // {1} the quoted IDs
  tableNoHeaderIds,            // {1} the attribute
  tableHeaderIdAdvice,         // {1} the ID, {2} the attribute
  dlContentModel,              // the extended note of the description-list messages
  // link text quality (link_text.cpp)
  placeholderLinkAccMore,      // {1} the text, {2} the phrase
  placeholderLinkSeoMore,
  placeholderLinkLimit,        // {1} the text
  // AMP HTML (amp_checks.cpp)
  ampUseInstead,               // {1} the AMP element
  ampScriptExample,            // {1} the script element, {2} " OR " and the second one, or nothing
  ampScriptElement,            // {1} the script name, {2} the scripts' origin, {3} the file
  ampComponentDocumentation,   // {1} the documentation origin, {2} the element
  ampAllowedValue,             // {1} the attribute, {2} the tag
  ampAllowedValues,            // {1} the attribute, {2} the tag
  count
};

const MessageEntry &checksMessage(ChecksMessage message);
const char16_t *checksSentence(ChecksSentence sentence);
// The text of a message entry, or of a sentence appended to out, with the arguments in its fields.
StrStore checksText(ChecksMessage message, std::initializer_list<std::u16string_view> args);
void appendChecksSentence(StrStore &out, ChecksSentence sentence, std::initializer_list<std::u16string_view> args);
