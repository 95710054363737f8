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

} // namespace markupids
