#pragma once
// The names of the CSS lexer's answers and modes (StyleChecker::getNextToken, style_lexer.cpp), and the lexical
// problems that it and the readers of strings, escapes, comments and groups hand back to their callers.

#include <cstdint>
#include <string_view>

class CssRunContext;
class StyleChecker;
struct StyleText;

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
