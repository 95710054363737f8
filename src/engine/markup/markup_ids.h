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
// (end of the references ids)

// --- comments, declarations, xml declarations, server-side code ---
// (end of the declarations ids)

// --- spelling, repeated words, keyword density ---
inline constexpr int32_t msgMisspelledWords = 2004012800;        // the possibly misspelled words
inline constexpr int32_t msgMisspelledWordsNested = 2021120200;  // the same, of a nested document
inline constexpr int32_t msgRepeatedWords = 2010101800;          // the possibly repeated words
inline constexpr int32_t msgRepeatedWordsNested = 2021120201;    // the same, of a nested document
inline constexpr int32_t msgKeywordDensity = 2019070502;         // the keyword density
inline constexpr int32_t categorySearchEngine = 21;              // "Search Engine"
inline constexpr const char16_t *spellCheckTextPrefix = u"2011041102: ";
inline constexpr const char16_t *spellingMessagePrefix = u"2011041104 in go_SpellingMessage(): ";
inline constexpr const char16_t *repeatedWordMessagePrefix = u"2011041103 in go_RepeatedWordMessage(): ";
inline constexpr const char16_t *keywordDensityMessagePrefix = u"2011041105 in go_KeywordDensityMessage(): ";
// (end of the spelling ids)

} // namespace markupids
