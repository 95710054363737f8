#pragma once
// The ids of the program store and its tokenizer, in one table: the codes of the errors recorded in a store's error
// holder, and the ids that begin the text of an internal failure (the text of an exception, or the prefix that
// rethrowWrapped puts before a caught one).
#include <cstdint>

namespace program_ids {

// --- codes of the errors of reading and tokenizing programs ----------------------------------------------------------

inline constexpr int32_t errCommentEnd = 98081601;       // a block comment without its end
inline constexpr int32_t errStringEnd = 98012904;        // a string without its closing quote
inline constexpr int32_t errUnknownUnit = 98012905;      // a unit that starts no lexeme
inline constexpr int32_t errParenUnopened = 2011070300;  // ')' without '('
inline constexpr int32_t errParenUnclosed = 2011070301;  // '(' without ')'
inline constexpr int32_t errBraceUnopened = 2011062900;  // '}' without '{'
inline constexpr int32_t errBraceUnclosed = 2011062901;  // '{' without '}'
inline constexpr int32_t errElseBlock = 2016092101;      // else / elseif without a block

// --- codes of the errors of the token cursor -------------------------------------------------------------------------

inline constexpr int32_t errNoMoreTokens = 2011062800;   // the program ends inside an expression or statement
inline constexpr int32_t errSkipStatement = 2005032900;  // skipStatement ran out of tokens
inline constexpr int32_t errStatementBlock = 98081706;   // a quoted string where a statement was to be skipped
inline constexpr int32_t errSkipBlock = 98081707;        // skipBlock ran out of tokens
inline constexpr int32_t errRightParenthesis = 98012903; // misplaced or missing ')' or ']'
inline constexpr int32_t errExpectedComma = 98081402;    // misplaced or missing comma

// --- ids of internal failures ----------------------------------------------------------------------------------------

inline constexpr char16_t wrapReadLexeme[] = u"2011041183: ";
inline constexpr char16_t wrapSkipStatement[] = u"2011041184: ";
inline constexpr char16_t wrapSkipBlock[] = u"2011041186: ";

} // namespace program_ids
