#pragma once
// The message table of the checks: the sentences the built-in checks word themselves, as templates ({1}..{3} the
// texts a check fills in, core/message_table.h), and the sentences they put together into one.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/str_store.h"

struct MessageEntry;

enum class ChecksMessage : uint16_t {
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
  // ARIA roles per element, ARIA attributes, accessible names (aria_roles_check.cpp, aria_attributes.cpp,
  // aria_naming.cpp)
  ariaRoleNotValid,      // {1} the role, {2} the element, {3} the row's suffix
  ariaNoRoleAllowed,     // {1} the element, {2} the suffix, {3} the attribute
  ariaImgEmptyAlt,       // {1} the element
  ariaDefaultRole,       // {1} the role, {2} the element, {3} the suffix
  ariaAttributeNotSupported, // {1} the attribute, {2} the role
  aria11Attribute,       // {1} the attribute
  aria11Attributes,      // {1} the three quoted names
  aria13Attribute,       // {1} the attribute
  ariaMustNotBeUsed,     // {1} the context
  ariaTokenCase,         // {1} the attribute
  ariaNamingRequired,    // {1} the element, {2} the role
  ariaNativeFigure,
  ariaNamingRecommended, // {1} the element, {2} the role
  ariaNamingRecommendedMenu, // {1} the element, {2} the role
  ariaDefinitionTerm,    // {1} the element, {2} the role
  ariaTermNamed,
  ariaNamingDiscouraged, // {1} the element, {2} the role
  ariaNamingProhibited,  // {1} the element, {2} the role
  ariaAlertDialogDescription, // {1} the element, {2} the role
  // text alternatives (alt_text.cpp)
  altWhitespace,         // {1} " [A, 1.1.1]. " or ". ", {2} the attribute
  altEmptyTitleNot,      // {1} the shortened title, {2} "[A, 1.1.1; H67]. " or nothing, {3} the title attribute
  altEmptyNoTitle,       // {1} and {2} the addresses
  altPhraseSeo,          // {1} the phrase
  altPhrase,             // {1} the phrase
  altPlaceholder,        // {1} the value
  altPlaceholderSeo,     // {1} the value
  altImageExtension,     // {1} the extension
  altTooLong,            // {1} the length
  altTooShort,           // {1} the trimmed value, {2} the length, {3} "s" or nothing
  altSameAsTitle,        // {1} the shortened alt text
  // scripts and event handlers (script_events.cpp)
  scriptsNotice,
  scriptsWcag10,
  scriptsSection508,
  mouseHandlersWcag10,
  mouseHandlersWcag20,
  focusHandlers,         // {1} the address
  javascriptHrefWcag10,  // {1} the shown text, {2} the last-time sentence or nothing
  javascriptHref,        // {1} the shown text
  // form control labels (form_labels.cpp); {1} the element name
  labelTitle,            // {1} the title attribute, {2} and {3} the addresses
  labelTitleWcag20,      // {1} the title attribute, {2} and {3} the addresses
  labelNoIdWcag10,
  labelNoIdWcag20,
  labelNoIdSection508,
  labelNoId,
  labelTitleHelp,        // {1} " (a <label> element with for=...)" or nothing
  labelIdWcag10,         // {2} the id
  labelIdWcag20,         // {2} the id
  labelIdSection508,     // {2} the id
  labelId,               // {2} the id
  // text placement and block and inline nesting (content_nesting.cpp)
  textInConfigurationFile,
  textInListContainer,        // {1} "a <ul" (article and container), {2} the container
  strictTextPlacement,        // {1} "Text cannot be directly contained in <body>. " or nothing
  blockInsideClosed,          // {1} the block element, {2} the closed element's tag, {3} its start line
  notPhrasingInAddress,       // {1} the child, {2} "an <address" (article and parent)
  notPhrasing,                // {1} the child, {2} "a <span" (article and parent)
  notInlineInDocType,         // {1} the document type, {2} the child, {3} "a <caption" (article and parent)
  notBlockInDocType,          // {1} the document type, {2} the child, {3} "a <body" (article and parent)
  noBlockChild,               // {1} the document type, {2} the parent, {3} the map note
  blockInInline,              // {1} the inner element, {2} the outer one, {3} the outer start line
  blockInFont,                // the same with [30]
  emptyElementEndTagXml,      // {1} the element
  emptyElementEndTagHtml,     // {1} the element
  // empty text elements and headings (empty_elements.cpp)
  emptyParagraph,             // {1} the element
  headingNoTextLevelA,        // {1} the element
  headingNoText,              // {1} the element, {2} its identifiers
  emptySpanIdentified,        // {1} the element, {2} its identifiers
  emptySpan,                  // {1} the element
  meterNoText,                // {1} the element
  progressNoText,             // {1} the element
  labelNoTextWcag20,          // {1} the element, {2} its identifiers, {3} the technique links
  labelNoText,                // {1} the element, {2} its identifiers
  elementNoText,              // {1} the element, {2} its identifiers
  // image dimensions (image_checks.cpp)
  imageSizePercentOnlyOne,    // {1} the percentage attribute as written, {2} the other attribute
  imageWidthDiffers,          // {1} the width value, {2} the actual width
  imageHeightDiffers,         // {1} the height value, {2} the actual height
  imageSizeMissing,           // {1} the tag as written, {2} the actual height, {3} the actual width
  spacerImageAccessibilityWcag20, // {1} the shown address
  spacerImageAccessibility,   // {1} the shown address
  spacerImageMobile,          // {1} the shown address
  // image candidate lists and source size lists (srcset_checks.cpp)
  srcsetMissingCandidate,
  srcsetNoCandidates,
  srcsetManyDescriptors,
  srcsetDescriptorInvalid,
  srcsetCandidateInvalid,
  srcsetWidthRequired,           // {1} the sizes name
  srcsetWidthRequiredImagesizes, // {1} the sizes name
  srcsetSizesMissing,            // {1} the attribute as written, {2} the sizes name
  srcsetSizesMissingImagesizes,  // the same
  sizesNeedsValue,               // {1} the attribute as written, {2} the tag as written
  sizesInvalid,                  // the same
  heightsNeedsValue,             // the same
  heightsInvalid,                // the same
  // ID values (id_values.cpp)
  idNoWhitespaceForeign,      // {1} the value
  idInvalidHtml5,             // {1} the value
  idHtml401Rules,             // {1} the attribute's name
  idUnderscoreStart,          // {1} the attribute's name
  idPeriodsColons,            // {1} the value
  idNotAlphabeticStart,       // {1} the value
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
  // same-name nesting, script and style content (script_content.cpp)
  sameNameNesting, // {1} the tag
  embeddedScript,
  commentedContent, // the id is the element's
  // white space around element text (text_whitespace.cpp); the id is the kind's
  textBeginsWithWhitespace, // {1} "link text" or "text content", {2} the tag, {3} "and ends " or nothing
  textEndsWithWhitespace,   // {1} "link text" or "text content", {2} the tag
  // empty, adjacent and duplicate link text (link_content.cpp)
  elementWithoutText,     // {1} the tag
  linkWithoutText,        // {1} the tag, {2} the identifiers
  linkImageWithoutAlt,    // {1} the tag, {2} the identifiers
  linkWithoutTextWcag20,  // {1} the tag
  adjacentLinksWcag10,    // {1} " [P3, 10.5]" or nothing
  linkWithoutTextOrAlt,   // {1} the link's tag
  linkTextSameAsAlt,      // {1} the link's tag, {2} the image's tag
  linkTextSameAsNextLink, // {1} the link's tag, {2} the image's tag, {3} the next link's tag
  // frame titles and new windows (frame_targets.cpp)
  frameTitleWcag10,       // then frameTitleTail
  frameTitleSection508,   // then frameTitleTail
  newWindowInformed,      // {1} the target
  newWindowWcag10,        // {1} the target
  newWindowWcag20,
  // form control names (form_names.cpp)
  formNameConflict,       // {1} the attribute, {2} the value
  // image size, UI colour and image format programs (image_programs.cpp)
  percentSizeHtml5,       // {1} the tag
  percentSize,            // {1} the tag
  uiColourName,           // {1} the value
  widthAbove100,          // {1} the tag, {2} "table" or "image"; the id is the tag's
  webpSupport,
  jxlSupport,
  gifAnimation,           // {1} the WCAG 2.0 references or nothing; the id is the options'
  gifTip,
  bmpSupport,
  avifSupport,
  apngAnimation,          // {1} the WCAG 2.0 references or nothing; the id is the options'
  apngSupport,
  // ID references, progress and meter values, area coordinates, class and value notes, presentation and colours
  // (id_references.cpp, meter_values.cpp, area_coordinates.cpp, attribute_value_notes.cpp, presentation.cpp)
  referenceMenu, // {1} the value, {2} the element
  referenceList, // the same
  referenceLabel, // the same
  referenceForm, // the same
  referencePopover, // {1} the value
  progressAboveOne, // {1} value's name
  progressAboveMax, // {1} value's name, {2} max's
  meterNoValue, // {1} the element
  meterBelowDefaultMin, // {1} value's name
  meterBelowMinAttribute, // {1} value's name, {2} min's
  meterAboveDefaultMax, // {1} value's name
  meterAboveMaxAttribute, // {1} value's name, {2} max's
  meterLowAboveHigh, // {1} low's name, {2} low, {3} high's name; then meterHighValue
  meterBelowMin, // {1} the attribute, {2} min
  meterAboveMax, // {1} the attribute, {2} max
  coordsWhitespace, // {1} the attribute; each coords message then the format note
  coordsRectangleX,
  coordsRectangleY,
  coordsNegativeRadius, // {1} the item
  coordsInvalidInteger, // {1} the attribute, {2} the item
  coordsRectangleCount, // {1} the attribute, {2} " only" or nothing, {3} the count
  coordsCircleCount, // the same
  coordsPolygonOdd, // {1} the attribute, {2} the count
  coordsPolygonFew, // the same
  classEmpty, // {1} the attribute
  classOnlySpace, // {1} the attribute
  classLeadingPeriod, // {1} the name, {2} without its period
  classStyleDeclarations, // {1} the attribute
  dataAttributeName, // {1} the attribute as written
  tagsInAttributeValue, // {1} the attribute, {2} the tag
  ignoredCssProperty, // {1} the quoted name
  ignoredCssProperties, // {1} the joined quoted names
  readableWithoutStyleWcag10, // then readableWithoutStyleMeans
  readableWithoutStyleSection508, // the same
  presentationalLead, // {1} " [P2, 3.3]. " or ". ", {2} the element; then the element's remainder
  presentationalSmall, // {1} the element
  presentationalI, // {1} the element
  presentationalB, // {1} the element
  presentationalU, // {1} the element
  presentationalOther, // {1} as presentationalLead, {2} the element, {3} " and is obsolete in HTML5" or nothing
  bodyColoursAll, // with WCAG 2.0 then bodyColoursWcag20
  brightnessDifference, // {1} the background, {2} the attribute, {3} its value; then the difference and colourDifferenceEnd125
  colourDifference, // the same; then colourDifferenceEnd500
  contrastAA, // {1} the value, {2} the background, {3} the ratio; then the middle sentence and the exceptions
  contrastAAA, // the same
  count
};

// The parts of the autofill check's details and the value suggestions of the list checks (array_checks.cpp).
enum class ChecksSentence : uint16_t {
  suggestion,          // {1} the value, {2} the suggested one
  fieldNotValidFor,    // {1} the field name, {2} typedElements, untypedElements or otherControl
  typedElements,       // {1} the element, {2} the type attribute, {3} its value
  untypedElements,     // {1} the element
  otherControl,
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
  // ARIA (aria_roles_check.cpp, aria_attributes.cpp, aria_naming.cpp)
  ariaOnlyValidRole,     // {1} the element, {2} the suffix, {3} the quoted role
  ariaValidRoles,        // {1} the element, {2} the suffix, {3} the quoted roles
  ariaListReinstate,     // {1} the role
  ariaRemoveDefaultRole, // {1} the role
  ariaRoleHint,          // {1} the attribute, {2} the parent role, {3} the role
  ariaRoleAlsoSupports,  // {1} the role, {2} the quoted attributes
  ariaRoleSupportsNone,  // {1} the role
  ariaContextImgEmptyAlt,
  ariaContextHiddenInput,
  ariaContextHere,
  ariaDowngradedAriaHidden,
  ariaDowngradedHidden,
  ariaToolbarNote,
  ariaNavigationExample,
  ariaNoneNotInTree,
  ariaPresentationNotInTree,
  ariaDoNotNameRole,     // {1} the role
  ariaDoNotName,
  // text alternatives (alt_text.cpp)
  altClickHereDevice,
  altDescribeMeaning,
  altReviseText,
  altReviseToThePoint,
  altVisit,              // {1} the address
  altLogoAdvice,
  altShorteningKeywords,
  altLongDescription,
  altLongerDescription,
  altLengtheningKeywords,
  altDifferentPurposes,
  // scripts and event handlers (script_events.cpp)
  mouseHandlersExample,
  mouseHandlersVisit,    // {1}, {2}, {3} the addresses
  javascriptHrefLastTime,
  // form control labels (form_labels.cpp)
  labelTalkingBrowsers,  // {1} the address
  labelLargePrint,
  labelVisitTwo,         // {1} and {2} the addresses
  labelUseTitle,
  labelUseTitleWcag20,
  labelSection508Forms,
  labelWithFor,          // {1} the id
  labelTitleExample,
  // block and inline nesting (content_nesting.cpp)
  inlineOnlyTail,              // {1} the parent
  captionInlineOnlyTail,       // {1} the parent
  blockOnlyTail,               // {1} the parent, {2} the extra children
  // image dimensions (image_checks.cpp)
  imageSizeClassNote,
  spacerImageWcag20,
  // image candidate lists and source size lists (srcset_checks.cpp)
  srcsetNoDescriptorRepeated1x,
  srcsetDensityRepeated,   // {1} the number before the x
  srcsetDensityNotPositive,
  srcsetWidthNotPositive,
  srcsetWidthRepeated,     // {1} the number before the w
  srcsetDescriptorHelp,
  srcsetWidthRequiredMore, // {1} the sizes name
  sizesFallbackReminder,
  // ID values (id_values.cpp)
  idAspNote,
  idPeriodsColonsAdvice,
  idAlphabeticStartAdvice,
  idAlphabeticStartShort,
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
  // script and style content (script_content.cpp)
  embeddedScriptMore,
  commentedScriptTail,
  commentedStyleTail,
  // white space around element text (text_whitespace.cpp)
  whitespaceAdviceMore,
  whitespaceAdvice,
  // empty, adjacent and duplicate link text (link_content.cpp)
  linkTextUnusual,
  linkWithoutTextHelp,
  linkImageWithoutAltHelp,
  adjacentLinksHelp,
  // frame titles (frame_targets.cpp)
  frameTitleTail,              // {1} the title as written
  // form control names (form_names.cpp)
  formNameConflictMore,        // {1} the attribute
  formNameConflictShort,
  // percent sizes (image_programs.cpp)
  percentSizeHtml5More,
  percentSizeMore,
  // ID references, progress and meter values, area coordinates, class and value notes, presentation and colours
  referenceCaseNote,
  referenceLabelNote,
  referenceLabelWcag20, // {1} the 4.1.1 reference or nothing, {2} and {3} the addresses
  referencePopoverNote, // {1} the value
  meterHighValue, // {1} high
  coordsRectangleFormat, // {1} the attribute
  coordsCircleFormat, // {1} the attribute
  coordsPolygonFormat, // {1} the attribute
  classEmptyAdvice,
  classLeadingPeriodAdvice,
  tagsInAttributeValueAdvice,
  readableWithoutStyleMeans,
  bodyColoursWcag20, // {1} the address
  colourDifferenceEnd125,
  colourDifferenceEnd500,
  contrastBelowLarge3,
  contrastLargeOk3,
  contrastExceptionsAA,
  contrastBelowLarge45,
  contrastLargeOk45,
  contrastExceptionsAAA,
  count
};

const MessageEntry &checksMessage(ChecksMessage message);
const char16_t *checksSentence(ChecksSentence sentence);
// The same sentence with its length.
std::u16string_view checksSentenceView(ChecksSentence sentence);
// The text of a message entry, or of a sentence appended to out, with the arguments in its fields.
StrStore checksText(ChecksMessage message, std::initializer_list<std::u16string_view> args);
void appendChecksSentence(StrStore &out, ChecksSentence sentence, std::initializer_list<std::u16string_view> args);
