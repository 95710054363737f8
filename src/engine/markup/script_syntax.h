#pragma once
// ScriptSyntaxChecker: a light syntax check of an attribute value that holds script code (event handler attributes
// and the like). The value is cut into script tokens; parentheses, square brackets and curly braces are counted,
// and unterminated comments, unterminated quoted strings and malformed numbers are reported. Messages go through
// the program message sink of the engine's interpreter (type error, flags 1, category "Script Syntax").
//
// Besides the operators, names, numbers, quoted strings and block comments, the reader knows the parts of script
// text whose brackets are no brackets of the code: a line comment ("//" to the end of the line), a template text
// (back quotes; the code of its "${...}" parts is counted) and a regular expression literal (a '/' where a value
// may begin, up to the '/' that ends it on the same line, outside a character class). A '/' that does not open a
// complete regular expression on its line is a division sign.
//
// Cost: one pass over the value; a token is a view into the value, never a copy.
#include <cstdint>
#include <string_view>

#include "base/location.h"

class StrStoreEx;
class TagDis;
class ValEngine;

class ScriptSyntaxChecker {
public:
  // Bits of tokenFlags().
  enum tokenFlags_t : uint32_t {
    unterminatedComment = 1,
    unterminatedString = 2,
    badNumber = 4,
  };

  // A checker of value (which outlives the checker) for the attribute part (may be null: the value's own location is
  // used for the whole-value reports) of the engine's current tag.
  ScriptSyntaxChecker(ValEngine &engine, const TagDis *part, const StrStoreEx &value);
  ScriptSyntaxChecker(const ScriptSyntaxChecker &) = delete;
  ScriptSyntaxChecker &operator=(const ScriptSyntaxChecker &) = delete;

  // Reads every token of the value and reports mismatched and unclosed brackets and the faults of the tokens.
  void check();
  // Reads the next token (white space skipped); false at the end of the value.
  bool nextToken();
  // Delivers one message (an empty text is not delivered): at the current token, or with wholeValue at the value.
  void report(std::u16string_view text, int32_t msgid, bool wholeValue);

  // The current token and its flags (tokenFlags_t).
  std::u16string_view token() const { return text_.substr(tokenStart_, tokenLength_); }
  uint32_t tokenFlags() const { return tokenFlags_; }

private:
  void readQuoted(char16_t quote);
  void readNumber();
  bool readRegularExpression();
  void readTemplateText();
  bool slashStartsValue() const;
  void location(Location &out, bool wholeValue) const;

  ValEngine &engine_;
  const TagDis *part_;
  const StrStoreEx &value_;
  std::u16string_view text_;
  size_t position_ = 0;
  size_t tokenStart_ = 0;
  size_t tokenLength_ = 0;
  uint32_t tokenFlags_ = 0;
  // What the last token was, for the '/' that may open a regular expression: whether a value ended with it.
  bool valueEnded_ = false;
  std::u16string_view lastName_; // the last token when it is a name
  // Open "${" parts of template texts: a '}' at this curly-brace depth resumes the template text.
  static constexpr int maxTemplateDepth = 32;
  int32_t templateBraceDepth_[maxTemplateDepth] = {};
  int templateDepth_ = 0;
  int32_t braceDepth_ = 0;
};
