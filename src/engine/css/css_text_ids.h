#pragma once
// The message ids and numbers of the CSS text level: comments, strings, escapes, numbers and the value text check.
#include <cstdint>

#include "engine/markup/markup_ids.h"

namespace css_text_ids {

// Message categories (16 General is the markup checks' markupids::categoryGeneral).
constexpr int32_t categoryLegacy = 42;
constexpr int32_t categoryParsing = 59;

// Comments.
constexpr int32_t nestedComment = 2004060300;
constexpr int32_t doubleSlashComment = 2026012945; // only while message ids are given
constexpr int32_t unclosedCommentNumber = 346;     // classic
// Strings, escapes and numbers.
constexpr int32_t unclosedString = 2014102000;
constexpr int32_t badEscape = 2014010201;
constexpr int32_t decimalPointWithoutDigits = 360; // classic
constexpr int32_t tooManyDigits = 2022122100;
constexpr int32_t tooManyDigitsAfterPoint = 2022122700;
// The value text check.
constexpr int32_t spaceBeforeParenNumber = 349;  // classic
constexpr int32_t textAfterQuotedNumber = 351;   // classic
constexpr int32_t missingParenNumber = 353;      // classic
constexpr int32_t misplacedQuotation = 2019070605; // only while message ids are given
constexpr int32_t missingRightParen = 2019070606;  // only while message ids are given
constexpr int32_t unescapedUrlChar = 2015052701;
constexpr int32_t curlyQuotedUrl = 2023080200;
constexpr int32_t unquotedDataUri = 2014010801;
constexpr int32_t emptyUrl = 2022061100;
constexpr int32_t unquotedUrl = 2016053100;
constexpr int32_t badDataUri = 2017011200;
constexpr int32_t dataUriUtf8 = 2026021202;

} // namespace css_text_ids
