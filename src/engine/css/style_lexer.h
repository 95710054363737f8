#pragma once
// The names of the CSS lexer's answers and modes (StyleLexer::getNextToken, style_lexer.cpp), and the lexical
// problems that it and the readers of strings, escapes, comments and groups hand back to their callers.

#include <cstdint>
#include <string_view>

class CssRunContext;
class StrStore;
class StyleChecker;
class StyleObject;
struct Location;
struct StyleText;
class StyleToken;

// What getNextToken hands back in kind.
enum StyleTokenKind : int32_t {
  otherStyleToken = 0,       // any token but a string (and no token at the end of the text)
  unclosedStyleString = 1,   // no token: a string whose end mark is missing
  apostropheStyleString = 2, // a string in apostrophes
  quotedStyleString = 6,     // a string in quotation marks
};

// What is lexically wrong with style text, at the units a message points at.
enum class StyleLexError : uint8_t {
  none,
  unclosedString,  // a quoted string without its end mark: the unit after the start mark
  badEscape,       // a backslash before a line end, a form feed or the end of the text: the backslash
  unclosedComment, // a comment that runs to the end of the text: its "/*"
  unclosedGroup,   // a '(' without its ')': the function's first unit (the '(' of a bare group)
};

// One lexical problem as a reader hands it back: offset and length are source indexes (offset and length mean
// nothing while error is none).
struct StyleLexProblem {
  StyleLexError error = StyleLexError::none;
  uint32_t offset = 0;
  uint32_t length = 0;

  explicit operator bool() const { return error != StyleLexError::none; }
};

// At a backslash of text: steps position (a source index) over a valid escape and answers no problem, else over the
// backslash alone and answers the bad escape (style_strings.cpp).
StyleLexProblem checkBadEscape(const StyleText &text, uint32_t &position);

// Reports problem, a problem of text (nothing for none): the one place that words the lexical problems. An unclosed
// group names functionName (none: "this function"); a bad escape is reported once per place of the run.
void reportStyleLexProblem(CssRunContext &checker, const StyleText &text, const StyleLexProblem &problem,
                           std::u16string_view functionName = {});

// What getNextToken hands back besides the token: its kind, and the first lexical problem met while reading it
// (reported already unless the read was quiet).
struct StyleLexResult {
  StyleTokenKind kind = otherStyleToken;
  StyleLexProblem problem;
};

// StyleLexer: the tokenizer and the readers of strings, comments, numbers, combinators, url() texts and the text
// left after a value (style_lexer.cpp, style_strings.cpp, style_comments.cpp, style_value_text.cpp,
// style_text_cursors.cpp, style_trailing_text.cpp). It reads StyleText cursors and reaches the settings and the
// message sink of the run through run; StyleChecker owns the run's one (StyleChecker::lexer).
class StyleLexer {
public:
  explicit StyleLexer(CssRunContext &context) : run(context) {}
  StyleLexer(const StyleLexer &) = delete;
  StyleLexer &operator=(const StyleLexer &) = delete;

  // The next token of text from its read position (flags: the lexer's mode bits, style_lex of style_lexer.h); result,
  // when given, receives the token's kind and the first lexical problem met (StyleLexResult of style_lexer.h). True
  // when a token was read; the read position then stands after it.
  bool getNextToken(StyleToken &token, StyleText &text, StyleLexResult *result, uint32_t flags);
  // Skips white space and one comment (or ignore region) at the read position; true when it skipped a comment.
  bool skipComments(StyleText &text, uint32_t flags);
  // Reads the quoted string at the read position into out (the units inside the marks); true when it was closed.
  // status receives 0 read, +2 empty, +4 it ends the text; 1 not closed, and problem (when given) then the unclosed
  // string, which the caller reports. Mode 0x1: a cursor that is not on a quotation mark (after white space) answers
  // false (else it throws "StyleChecker::c_str(): 2010010700").
  bool c_str(StyleToken *out, StyleText &text, uint32_t *status, uint32_t mode, StyleLexProblem *problem);
  // Reads one /* ... */ comment at the read position, after white space, into comment (when given); problem (when
  // given) receives the unclosed comment of one that runs to the end, which it does not report. Flags: 0x2 step over
  // white space after it; 0x4 quiet (the "//" message stays with 0x8); 0x10 move over leading white space even when
  // no comment follows.
  bool scanComment(StyleToken *comment, StyleText &text, StyleLexProblem *problem, uint32_t flags);
  // skipComments with its comment out and problem out (flags as scanComment's): it reports an unclosed comment
  // unless quiet.
  bool skipComments(StyleToken *comment, StyleText &text, StyleLexProblem *problem, uint32_t flags);
  // Reads a number with its sign, fraction and exponent at the read position (after comments and white space);
  // numberText receives its units, value its value, flags the scanned-number flags. Options 0x1: look for text
  // after the number; 0x8: the too-many-digits notes.
  bool scanNumber(StyleToken *numberText, double *value, StyleText &text, uint64_t *flags, uint32_t options);
  // The url() notes of the value text check (messageFlags: the request flags word of their messages, 3 or 1).
  // The first unit of an unquoted URL that must be escaped (space, quotation mark, apostrophe, parenthesis).
  void checkUnquotedUrlChars(const StyleToken &url, const StyleToken &argument, uint32_t messageFlags);
  // Curly quotation marks, an unquoted data: URI, an empty URL (at valueWhere) and any other unquoted URL.
  void checkUnquotedUrl(const Location &valueWhere, const StyleToken &url, uint32_t messageFlags);
  // A data: URI that the data URL check refuses.
  void checkDataUri(const StyleToken &url, uint32_t messageFlags);
  // Looks at the text after the checked part (from the read position with flag 0x1, else from start; to end, the last
  // unit to look at, or the end of the text) over white space, comments and ignore regions and reports what is left
  // as extra text. Answers 0 nothing left, 1 no start, 2 an empty range, 3 extra text, 4 the rest begins with var(,
  // 7 with a custom function call; with flag 0x2 the boolean form (1 for extra text). Flags: 0x4 number 390 (else
  // 383), 0x8 step over white space first, 0x20 the "where parsing stopped" message, 0x40 no var() excuse, 0x80 no
  // message, 0x100 (with 0x4) the text is called extra text.
  int32_t checkNoExtraText(StyleObject *object, StyleText &text, const uint32_t *start, const uint32_t *end,
                           uint32_t flags);
  // The text-only form: whether extra text was found (flags plus 0xF, no object).
  bool hasExtraText(StyleText &text, uint32_t flags) {
    return checkNoExtraText(nullptr, text, nullptr, nullptr, flags | 0xF) != 0;
  }
  // Adds "Is the previous declaration missing the ending semicolon? ..." to message (before it with prepend) when
  // found, cut at its first ':', is a known property name other than bottom, left, right, top, all and stroke.
  bool appendMissingSemicolonHint(const StyleObject *object, StrStore &message, std::u16string_view found,
                                  bool prepend);
  // The length hint of an invalid value written with white space between its number and its unit, or a unit alone:
  // appended to message; whether it was.
  bool appendMissingNumberHint(StrStore &message, std::u16string_view valueText);

  // The settings and the message sink of the run.
  CssRunContext &run;
};

// The mode bits of getNextToken's flags: the reader the token is for, and what the token may hold. A mode's stop
// rules apply when its bit is set and no mode before it in this list is; with none set, the value rules apply.
namespace style_lex {
constexpr uint32_t valueMode = 0x1;             // a value's token (the value rules; names the default)
constexpr uint32_t spaceInToken = 0x2;          // white space does not end the token
constexpr uint32_t quiet = 0x4;                 // no messages
constexpr uint32_t readStrings = 0x8;           // a leading quoted string is one token, its text inside the marks
constexpr uint32_t selectorMode = 0x10;         // a whole selector up to a combinator, ',' or '{'
constexpr uint32_t listItemMode = 0x20;         // an item of a ',' list
constexpr uint32_t compoundPartMode = 0x40;     // one part of a compound selector
constexpr uint32_t attributeOperatorMode = 0x80; // an attribute selector's operator ($= *= = ^= ~= |=)
constexpr uint32_t selectorNameMode = 0x100;    // a type or class name of a selector
constexpr uint32_t selectorNameMode2 = 0x200;   // a selector name outside a pseudo-class's mode
constexpr uint32_t attributeNameMode = 0x400;   // an attribute selector's name
constexpr uint32_t attributeValueMode = 0x800;  // an attribute selector's value
constexpr uint32_t pseudoClassMode = 0x1000;    // a pseudo-class with its argument
constexpr uint32_t commaMode = 0x2000;          // up to a ','
constexpr uint32_t preludeMode = 0x4000;        // an at-rule's prelude up to ';', '{' or '}'
constexpr uint32_t stopButDotMode = 0x8000;     // any stop unit but '.' ends the token
constexpr uint32_t conditionMode = 0x10000;     // a condition up to ')' or ';'
constexpr uint32_t parenGroupFirst = 0x40000;   // a '(' at the start opens a group read whole
constexpr uint32_t conditionSigns = 0x80000;    // in conditionMode '<', '=' and '>' end the token too
constexpr uint32_t commentsInToken = 0x100000;  // comments stay inside the token
// The usual combinations of the callers.
constexpr uint32_t valueTokens = valueMode | readStrings;
constexpr uint32_t valueTokensWithSpace = valueMode | spaceInToken | readStrings;
constexpr uint32_t quietValueTokens = valueMode | quiet | readStrings;
} // namespace style_lex
