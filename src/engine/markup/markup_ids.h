#pragma once
// The message numbers and ids of the markup checker. Classic numbers (below 1000) name the texts of the numbered
// message builders; date-coded ids (YYYYMMDDnn) name the messages the checker words itself.
#include <cstdint>

namespace markupids {

// --- messages of the scanner ---
constexpr int32_t msgLessThanInTag = 52;          // a '<' while looking for the '>' of a tag
constexpr int32_t msgEndInTag = 53;               // the document ended inside a markup token
constexpr int32_t msgEndInQuotes = 92;            // the document ended inside quotes
constexpr int32_t msgQuoteInText = 94;            // a double quotation mark in text
constexpr int32_t msgCommentGreaterThan = 102;    // '>' inside a comment
constexpr int32_t msgCommentLessThan = 104;       // '<' inside a comment
constexpr int32_t msgGivenText = 110;             // a message whose text is given (the stray '>')
constexpr int32_t msgMivaMacroAtLineEnd = 441;
constexpr int32_t msgEndInCData = 446;
constexpr int32_t msgMissingQuote = 463;
constexpr int32_t msgExtraQuote = 464;
constexpr int32_t msgQuoteSpansLines = 2011061600; // an open quote at the end of a line
constexpr int32_t idEndInPhpBlock = 2012011300;     // the document ended inside a "<?" block
constexpr int32_t idEndInNestedPhpBlock = 2021112000;


// --- token dispatch ---
constexpr int32_t msgSpacesBeforeGreaterThan = 76;  // second builder: white space before '>'
constexpr int32_t msgEmptyTag = 304;                // "< >"
constexpr int32_t msgTextProgramError = 307;
constexpr int32_t msgSpaceAfterLessThan = 416;
constexpr int32_t msgIgnoreToEndTagProgramError = 437;
constexpr int32_t msgTextAfterHtmlEnd = 449;
constexpr int32_t msgEventProgramError = 460;
constexpr int32_t idTextAfterHtmlEnd = 2004012600;
constexpr int32_t idNotNfc = 2017010300;
constexpr int32_t idTextNotValidHere = 2017022102;
constexpr int32_t idOmittedBody = 2017110800;
constexpr const char16_t *internalTextTokenError = u"2017110800"; // a text token dispatched with kind 0
constexpr const char16_t *getNextTokenPrefix = u"2011041160: ";

// --- shared helpers ---
constexpr int32_t idCssParsingNote = 2012032600;
constexpr int32_t categoryGeneral = 16;
constexpr int32_t categoryWcag = 23;
constexpr const char16_t *wcagTechniqueG134 = u"https://www.w3.org/WAI/WCAG21/Techniques/general/G134";
constexpr const char16_t *nfcArticle = u"https://www.w3.org/International/questions/qa-html-css-normalization";

// --- info notes shown before a second-builder warning ---
constexpr int32_t infoCommentCharacters = 208;
constexpr int32_t infoSpacesAroundTags = 221;

// --- tag dissection, start tags and their structure entry ---
// (end of the tags ids)

// --- element placement, unknown and inactive elements, partial documents ---
// (end of the placement ids)

// --- end tags, implied tags, end-of-document element checks ---
// (end of the end tags ids)

// --- attribute matching and reports ---
// (end of the attributes ids)

// --- attribute values by kind, namespace prefixes, colours ---
// (end of the values ids)

// --- character references, the document's characters, style warnings ---
// numbers of the style and markup warnings
constexpr int32_t msgSpacesAroundEquals = 61;
constexpr int32_t msgConflictingEndTagRules = 100;
constexpr int32_t msgUndefinedCategory = 101;          // a tag or attribute in an undefined category
constexpr int32_t msgUndefinedEntityCategory = 106;    // a character reference in an undefined category
constexpr int32_t msgMissingSuggestedAttribute = 107;
constexpr int32_t msgSpaceBeforeSlash = 109;
constexpr int32_t msgGivenWarning = 111;
constexpr int32_t msgReferenceInAttribute = 112;
constexpr int32_t msgRepeatedPseudo = 113;
constexpr int32_t msgRepeatedClassSelector = 114;
constexpr int32_t msgClassSelectorCharacters = 115;
constexpr int32_t msgIdSelectorCharacters = 116;
constexpr int32_t msgRepeatedIdSelector = 117;
constexpr int32_t msgArielFont = 121;
constexpr int32_t msgAbsoluteUnits = 129;
constexpr int32_t msgQuotedGenericFont = 130;
constexpr int32_t msgRepeatedMediaQuery = 131;
constexpr int32_t msgPercentWithDecimal = 132;
constexpr int32_t msgPrecedingZeros = 133;
constexpr int32_t msgWindowsCodePoints = 134;          // bytes 128 to 159 in a line
constexpr int32_t msgGivenCssWarning = 135;
constexpr int32_t msgRepeatedPseudoElement = 507;
constexpr int32_t idPlusInValue = 2011082900;
constexpr int32_t idPlusInValue2 = 2011090902;
constexpr int32_t idMediaTypeSpaces = 2013071501;
constexpr int32_t idPseudoClassCharacters = 2013122500;
constexpr int32_t idPseudoElementCharacters = 2013122501;
constexpr int32_t idEscapedPropertyName = 2013122701;
constexpr int32_t idEscapedElementName = 2013122702;
constexpr int32_t idEscapedAtRuleName = 2014010200;
constexpr int32_t idMoreThanFiveDigits = 2022081900;
constexpr int32_t idMoreThanOneZero = 2022081901;
constexpr int32_t idFontSizeFormControls = 2011031704;  // F80
constexpr int32_t idFontSizeAbsolute = 2010042700;      // C12, C13, C14
constexpr int32_t idRelativeUnits = 2003042203;         // WCAG 1.0 3.4
// numbered messages of the reference checks
constexpr int32_t msgReferenceInactiveCategory = 97;
constexpr int32_t msgReferenceCaseMatch = 303;
constexpr int32_t msgUnicodeReferenceNotAllowed = 452;
constexpr int32_t infoEscapeAmpersand = 207;
// ids of the reference checks
constexpr int32_t idUnterminatedReference = 2014011400;
constexpr int32_t idC1Reference = 2002102500;
constexpr int32_t idForbiddenReference = 2013083001;
constexpr int32_t idAposReference = 2009040700;
constexpr int32_t idNewHtml5Reference = 2011101200;
constexpr int32_t idNewHtml5ReferenceError = 2011101201;
constexpr int32_t idReferenceCase = 2007120702;
constexpr int32_t idNumericMissingSemicolon = 2007120701;
constexpr int32_t idNamedMissingSemicolon = 2007120700;
constexpr int32_t idLegacyMissingSemicolon = 2019030100;
constexpr int32_t idPolyglotReference = 2012070502;
constexpr int32_t idCarriageReturnInValue = 2013120402;
constexpr int32_t idCarriageReturnInTitle = 2013120403;
constexpr int32_t idCarriageReturnInValueError = 2013120400;
constexpr int32_t idCarriageReturnInTitleError = 2013120401;
constexpr int32_t idC0Reference = 2018031301;
constexpr int32_t idNoncharacterReference = 2018031300;
constexpr int32_t idXhtmlControl = 2014052701;
constexpr int32_t idXhtmlDelete = 2014052700;
constexpr int32_t idPolyglotHref = 2012070503;
constexpr int32_t idAmpersandInHref = 2016102700;
constexpr int32_t idAmpersandInEventHandler = 2016100602;
constexpr int32_t categoryReferenceNotes = 5;
constexpr int32_t categoryNewHtml5 = 25;
// ids of the character passes
constexpr int32_t idInvalidHtml5CodePoint = 2019070538;
constexpr int32_t idReplacementCharacter = 2017092100;
constexpr int32_t idCodePointOver127 = 2019070539;
constexpr int32_t idHighAscii = 2019070536;
// (end of the references ids)

// --- comments, declarations, xml declarations, server-side code ---
// (end of the declarations ids)

// --- spelling, repeated words, keyword density ---
// (end of the spelling ids)

} // namespace markupids
