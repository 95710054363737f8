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
// Numbered messages recorded on attribute parts (printed at the end of the tag).
constexpr int32_t msgAttributeLetterCase = 84;      // a literal value in the wrong case
constexpr int32_t msgAttributeWithoutValue = 89;    // an attribute without a value where one is needed
constexpr int32_t msgDecimalPercentage = 132;
constexpr int32_t msgLeadingZeros = 133;
constexpr int32_t msgValueNeedsQuotes = 302;
constexpr int32_t msgHexWithoutHash = 319;
constexpr int32_t msgHexLetterO = 320;
constexpr int32_t msgValueProgramError = 430;
constexpr int32_t msgValueCaseOption = 444;
constexpr int32_t msgNumberWithCssUnit = 459;
constexpr int32_t idLongNumber = 2022081900;         // more than five characters
constexpr int32_t idSeveralZeros = 2022081901;
constexpr int32_t idNumberWithPlus = 2011082900;
constexpr int32_t idNumberTrailingText = 2011082901;
constexpr int32_t idIntegerWithPlus = 2011090902;
constexpr int32_t idIntegerTrailingText = 2011090903;
constexpr int32_t idMimeTypeSpaces = 2013071501;
constexpr int32_t idMimeTypeProblem = 2018020612;
constexpr int32_t idSvgPathData = 2021111400;
constexpr int32_t idValueNotNfc = 2017010301;
constexpr int32_t idIdValueNotNfc = 2017010302;
constexpr int32_t idClassValueNotNfc = 2017010303;
constexpr int32_t idInvalidQuotes = 2015090400;
constexpr int32_t idUnitlessMathMLLength = 2012090600;
constexpr int32_t categoryMathML = 38;
// Exception prefixes.
constexpr const char16_t *checkAttributeValuesPrefix = u"2011041144: ";
constexpr const char16_t *attributeValueProgramsPrefix = u"2012111201: ";
constexpr const char16_t *checkNamespacePrefixPrefix = u"2013091900: ";
// Namespace prefixes.
constexpr int32_t idXmlnsWithoutPrefix = 2013091901;
constexpr int32_t idXmlnsReservedPrefix = 2013091902;
constexpr int32_t idUndeclaredAttributePrefix = 2013091801;
constexpr int32_t idUndeclaredElementPrefix = 2013091802;
// Colour names.
constexpr int32_t idHtmlLightgray = 2008021501;
constexpr int32_t idCssLightgray = 2008021500;
constexpr int32_t idRebeccapurple = 2018061302;
constexpr int32_t idExperimentalSystemColor = 2025011600;
constexpr int32_t idLimitedSystemColor = 2025011601;
constexpr int32_t idHtmlNewSystemColor = 2022050602;
constexpr int32_t idCssNewSystemColor = 2022050603;
constexpr int32_t idDeprecatedSystemColor = 2022030800;
constexpr int32_t idDeprecatedSystemColorStrict = 2025111701;
constexpr int32_t categoryColors = 5;
constexpr int32_t categoryDeprecatedColors = 15;
// Colour contrast.
constexpr int32_t idLowBrightnessWcag10 = 2009081200;
constexpr int32_t idLowColorDifferenceWcag10 = 2009081201;
constexpr int32_t idLowBrightnessClf = 2009081100;
constexpr int32_t idLowColorDifferenceClf = 2009081101;
constexpr int32_t idLowScrollbarContrast = 2023010607;
constexpr int32_t idLowPairContrast = 2023010608;
constexpr int32_t idLowContrastAA = 2009082609;
constexpr int32_t idLowContrastAAWithAAA = 2009082700;
constexpr int32_t idLowContrastAAA = 2009082610;
constexpr int32_t categoryWcag10 = 2;
constexpr int32_t categoryAccessibility = 4;
constexpr int32_t categoryClf = 22;
// Help pages named by the colour notes (settings of this implementation).
constexpr const char16_t *rebeccapurpleHistory = u"https://www.w3.org/TR/css-color-4/#valdef-color-rebeccapurple";
constexpr const char16_t *experimentalSystemColorSupport = u"https://caniuse.com/mdn-css_types_color_system-color_mark";
constexpr const char16_t *accentColorSupport = u"https://caniuse.com/mdn-css_types_color_system-color_accentcolor_accentcolortext";
constexpr const char16_t *systemColorReference = u"https://www.w3.org/TR/css-color-4/#css-system-colors";
constexpr const char16_t *wcagTechniqueG145 = u"https://www.w3.org/WAI/WCAG21/Techniques/general/G145";
constexpr const char16_t *contrastChecker = u"https://webaim.org/resources/contrastchecker/";
constexpr const char16_t *contrastCheckerSecond = u"https://contrast-ratio.com/";
constexpr const char16_t *scrollbarColorAccessibility =
    u"https://developer.mozilla.org/en-US/docs/Web/CSS/scrollbar-color#accessibility";
// (end of the values ids)

// --- character references, the document's characters, style warnings ---
// (end of the references ids)

// --- comments, declarations, xml declarations, server-side code ---
// (end of the declarations ids)

// --- spelling, repeated words, keyword density ---
// (end of the spelling ids)

} // namespace markupids
