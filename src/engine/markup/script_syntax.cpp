// The script bracket checker: a token reader over an attribute value that holds script code, and the counting of
// its brackets.
#include "engine/markup/script_syntax.h"

#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/core/message_sink.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_ids.h"
#include "platform/text.h"

namespace {

// The unit at i, or 0 beyond the text.
char16_t at(std::u16string_view text, size_t i) { return i < text.size() ? text[i] : u'\0'; }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// 'e' and 'E' count here too, so readNumber() has to test for an exponent before it tests for a
// hex letter.
bool isHexLetter(char16_t c) { return (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool isExponent(char16_t c) { return c == u'e' || c == u'E'; }
bool isLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }
bool startsName(char16_t c) { return c == u'_' || c == u'$' || u16::isAlpha(c); }
bool continuesName(char16_t c) { return startsName(c) || isDigit(c); }

// Words after which a '/' begins a value (a regular expression), although they are names.
bool isOperatorWord(std::u16string_view word) {
  // Matching is exact and case-sensitive, so "Return" is an ordinary name and a '/' after it
  // divides.
  static constexpr std::u16string_view words[] = {u"return", u"typeof",     u"case", u"do",     u"else",
                                                  u"in",     u"instanceof", u"new",  u"delete", u"void",
                                                  u"throw",  u"yield",      u"await"};
  for (std::u16string_view w : words)
    if (w == word) return true;
  return false;
}

} // namespace

// text_ is a view taken once from value, and lastName_ later points into it, so the text of value
// must stay unchanged while the checker is in use.
ScriptSyntaxChecker::ScriptSyntaxChecker(ValEngine &engine, const TagDis *part, const StrStoreEx &value)
    : engine_(engine), part_(part), value_(value), text_(value.view()) {}

// Starts at the opening quote and looks for the same quote; the other kind of quote and line
// breaks are plain content. A backslash skips two units, which can step past the end, hence the >=
// test below: for the four units 'a\' the index goes 1, 2, 4, and the string counts as
// unterminated with the rest of the value as its token.
void ScriptSyntaxChecker::readQuoted(char16_t quote) {
  size_t i = position_ + 1;
  while (i < text_.size() && text_[i] != quote) i += text_[i] == u'\\' ? 2 : 1;
  if (i >= text_.size()) {
    tokenFlags_ |= unterminatedString;
    tokenLength_ = text_.size() - position_;
  } else {
    tokenLength_ = i + 1 - position_;
  }
}

// Cuts a template into several tokens: each piece of text is one token, and the code of a "${...}"
// part is read by nextToken() in between. The "${" belongs to the token of the text before it, so
// check() does not count its brace.
void ScriptSyntaxChecker::readTemplateText() {
  // From position_ (a back quote, or the '}' that ends a "${...}" part) to the closing back quote or to "${".
  size_t i = position_ + 1;
  while (i < text_.size()) {
    const char16_t c = text_[i];
    if (c == u'\\') {
      i += 2;
      continue;
    }
    if (c == u'`') {
      tokenLength_ = i + 1 - position_;
      return;
    }
    if (c == u'$' && at(text_, i + 1) == u'{' && templateDepth_ < maxTemplateDepth) {
      // The depth is saved without the brace of "${" itself, so inner braces can be told from the
      // closing one. In `${ {b:1} }` 0 is saved, the inner '{' raises braceDepth_ to 1, the first
      // '}' brings it back to 0, and the second finds the saved 0 and resumes the text. At
      // maxTemplateDepth open parts a further "${" is read as plain text, which keeps the array
      // within its bounds.
      templateBraceDepth_[templateDepth_++] = braceDepth_;
      tokenLength_ = i + 2 - position_;
      return;
    }
    ++i;
  }
  tokenFlags_ |= unterminatedString;
  tokenLength_ = text_.size() - position_;
}

// Tries to read a whole literal and sets tokenLength_ only on success, so after false the caller
// can still treat the '/' as a division sign. Within a character class a '/' does not end the
// literal: /[/)]/g is one token of seven units, and its ')' is not counted.
bool ScriptSyntaxChecker::readRegularExpression() {
  size_t i = position_ + 1;
  bool inClass = false;
  while (true) {
    if (i >= text_.size() || isLineBreak(text_[i])) return false;
    const char16_t c = text_[i];
    if (c == u'\\') {
      if (i + 1 >= text_.size() || isLineBreak(text_[i + 1])) return false;
      i += 2;
      continue;
    }
    if (c == u'[')
      inClass = true;
    else if (c == u']')
      inClass = false;
    else if (c == u'/' && !inClass)
      break;
    ++i;
  }
  ++i;
  while (i < text_.size() && u16::isAlpha(text_[i])) ++i; // the flags
  tokenLength_ = i - position_;
  return true;
}

// A name normally ends a value, so the '/' in "x / 2" divides; after an operator word, as in
// "return /x/", a value is still to come. valueEnded_ and lastName_ describe the last token that
// was not a comment.
bool ScriptSyntaxChecker::slashStartsValue() const {
  return !valueEnded_ || (!lastName_.empty() && isOperatorWord(lastName_));
}

// Takes in characters that make the number malformed instead of stopping at them, so that the
// message can quote the whole of it: "1.5.2" is one bad token. Letters that are neither hex digits
// nor an exponent end it, so "12px" gives the number "12" and the name "px".
void ScriptSyntaxChecker::readNumber() {
  size_t i = position_;
  if (text_[i] == u'-') ++i;
  if (at(text_, i) == u'0' && (at(text_, i + 1) == u'x' || at(text_, i + 1) == u'X')) {
    i += 2;
    size_t digits = 0, dots = 0;
    for (; i < text_.size(); ++i) {
      const char16_t c = text_[i];
      if (isDigit(c) || isHexLetter(c))
        ++digits;
      else if (c == u'.')
        ++dots;
      else
        break;
    }
    // "0x" has no digits and "0x1.5" has a dot, so both are bad.
    if (digits == 0 || dots > 0) tokenFlags_ |= badNumber;
    tokenLength_ = i - position_;
    return;
  }
  // A leading 0 not followed by a dot selects the octal rules: "0" and "017" pass, "08" is bad for
  // its high digit, and "0.5" is read as a decimal.
  const bool octal = at(text_, i) == u'0' && at(text_, i + 1) != u'.';
  size_t digits = 0, dots = 0, exponents = 0;
  bool dotAfterExponent = false, hexLetters = false, highDigits = false;
  for (; i < text_.size(); ++i) {
    const char16_t c = text_[i];
    if (isDigit(c)) {
      ++digits;
      highDigits = highDigits || c >= u'8';
    } else if (c == u'.') {
      ++dots;
      dotAfterExponent = dotAfterExponent || exponents > 0;
    } else if (isExponent(c) && !octal) {
      ++exponents;
      // The sign belongs to the exponent and is skipped here; otherwise "1e+5" would end at the
      // '+'.
      if (at(text_, i + 1) == u'+' || at(text_, i + 1) == u'-') ++i;
    } else if (isHexLetter(c)) {
      hexLetters = true;
    } else {
      break;
    }
  }
  tokenLength_ = i - position_;
  const bool bad = octal ? (dots > 0 || highDigits || hexLetters)
                         : (exponents > 1 || dots > 1 || dotAfterExponent || hexLetters || digits == 0);
  if (bad) tokenFlags_ |= badNumber;
}

bool ScriptSyntaxChecker::nextToken() {
  // position_ stays on the current token until this step, which moves past it. At the end the
  // length is left at 0, so further calls keep returning false. Every branch below must set a
  // length of at least 1, or check() would loop forever on the same unit.
  position_ += tokenLength_;
  tokenLength_ = 0;
  tokenFlags_ = 0;
  while (position_ < text_.size() && u16::isHtmlSpace(text_[position_])) ++position_;
  tokenStart_ = position_;
  if (position_ >= text_.size()) return false;

  const char16_t c = text_[position_];
  const char16_t next = at(text_, position_ + 1);
  bool endsValue = false;
  if (c == u'!' || c == u'=') {
    // "===" and "!==" take three units, "==" and "!=" two, and a lone '=' or '!' one.
    tokenLength_ = next != u'=' ? 1 : at(text_, position_ + 2) == u'=' ? 3 : 2;
  } else if (c == u'"' || c == u'\'') {
    readQuoted(c);
    endsValue = true;
  } else if (c == u'`') {
    readTemplateText();
    endsValue = true;
  } else if (startsName(c)) {
    size_t i = position_ + 1;
    while (i < text_.size() && continuesName(text_[i])) ++i;
    tokenLength_ = i - position_;
    endsValue = true;
    lastName_ = text_.substr(position_, tokenLength_); // a '/' after it asks whether the name is an operator word
  } else if (c == u'%' || c == u'*') {
    tokenLength_ = next == u'=' ? 2 : 1;
  } else if (c == u'&' || c == u'|') {
    tokenLength_ = next == c ? 2 : 1;
  } else if (c == u'+') {
    tokenLength_ = next == u'=' || next == u'+' ? 2 : 1;
    // After "++" a '/' divides, as in "a++ / b"; after a single '+' or "+=" a value is expected.
    endsValue = next == u'+';
  } else if (c == u'-' && (next == u'=' || next == u'-')) {
    tokenLength_ = 2;
    endsValue = next == u'-';
  } else if ((c == u'-' && (isDigit(next) || next == u'.')) || (c == u'.' && isDigit(next)) || isDigit(c)) {
    // A minus directly before a digit or dot joins the number even after a value: "a-1" gives "a"
    // and "-1", which makes no difference to the bracket counts.
    readNumber();
    endsValue = true;
  } else if (c == u'/') {
    if (next == u'*') {
      const size_t end = text_.find(u"*/", position_ + 2);
      if (end == std::u16string_view::npos) {
        tokenFlags_ |= unterminatedComment;
        tokenLength_ = text_.size() - position_;
      } else {
        tokenLength_ = end + 2 - position_;
      }
      return true; // a comment leaves the state of the value as it was
    }
    if (next == u'/') {
      size_t i = position_ + 2;
      while (i < text_.size() && !isLineBreak(text_[i])) ++i;
      tokenLength_ = i - position_;
      return true;
    }
    if (slashStartsValue() && readRegularExpression()) {
      endsValue = true;
    } else {
      tokenLength_ = next == u'=' ? 2 : 1;
    }
  } else if (c == u'<' || c == u'>') {
    if (c == u'>' && next == u'>' && at(text_, position_ + 2) == u'>')
      tokenLength_ = 3;
    else
      tokenLength_ = next == c || next == u'=' ? 2 : 1;
  } else if (c == u'}' && templateDepth_ > 0 && templateBraceDepth_[templateDepth_ - 1] == braceDepth_) {
    // The end of a "${...}" part: the template text goes on.
    --templateDepth_;
    readTemplateText();
    endsValue = true;
  } else {
    tokenLength_ = 1;
    if (c == u'{') ++braceDepth_;
    // Held at 0 for a surplus '}', so that a stray brace does not put later template depths below
    // zero.
    if (c == u'}' && braceDepth_ > 0) --braceDepth_;
    endsValue = c == u')' || c == u']' || c == u'}';
  }
  // Without this an operator word would still be remembered several tokens later, and the '/' in
  // "return (a) / b" would be tried as a regular expression.
  if (!startsName(c)) lastName_ = {};
  valueEnded_ = endsValue;
  return true;
}

void ScriptSyntaxChecker::location(Location &out, bool wholeValue) const {
  out.setUnknown();
  if (wholeValue) {
    if (part_) {
      out = part_->getValueLocation();
      if (part_->quoteKind == TagDis::doubleQuoted || part_->quoteKind == TagDis::singleQuoted) {
        // An empty quoted value is widened to two units.
        if (value_.isEmpty() && out.length < 2) out.length = 2;
      }
    } else {
      value_.getStartLocation(out);
    }
    return;
  }
  // Without location data the location stays unknown, and the message is still delivered.
  if (!value_.hasLocationData() || tokenStart_ > text_.size()) return;
  value_.getLocation(out, static_cast<int64_t>(tokenStart_), StrStoreEx::locationOfRun);
  out.length = static_cast<int64_t>(tokenLength_);
}

void ScriptSyntaxChecker::report(std::u16string_view text, int32_t msgid, bool wholeValue) {
  if (text.empty() || !engine_.interpreter) return;
  Location where;
  location(where, wholeValue);
  const StrStore message(text.size() + 1, text);
  program_messages::addMessageWithCategoryText(*engine_.interpreter, program_messages::deliver, msgid,
                                               program_messages::storeError, markupids::scriptSyntaxCategory, message,
                                               &where);
}

// Each kind of bracket has its own count and the order between kinds is not compared: "([)]"
// leaves all counts at 0.
void ScriptSyntaxChecker::check() {
  int64_t parentheses = 0, brackets = 0, braces = 0;
  struct Pair {
    char16_t open, close;
    int64_t *count;
    const char16_t *mismatched;
    int32_t msgid;
  };
  const Pair pairs[] = {
      {u'(', u')', &parentheses, u"Found a mismatched right parenthesis.", markupids::idScriptRightParenthesis},
      {u'[', u']', &brackets, u"Found a mismatched right square bracket.", markupids::idScriptRightBracket},
      {u'{', u'}', &braces, u"Found a mismatched right curly brace.", markupids::idScriptRightBrace},
  };
  while (nextToken()) {
    const std::u16string_view t = token();
    // Brackets are tokens of one unit; those inside a closed string, a regular expression or a
    // comment are part of a longer token and are passed over.
    if (t.size() == 1) {
      for (const Pair &pair : pairs) {
        if (t[0] == pair.open) {
          ++*pair.count;
        } else if (t[0] == pair.close) {
          // A closing bracket with nothing open is reported and leaves the count at 0, so it
          // cannot cancel a later opening one: ")(" gives a mismatched right and an unclosed left
          // parenthesis.
          if (*pair.count > 0)
            --*pair.count;
          else
            report(pair.mismatched, pair.msgid, false);
        }
      }
    }
    if (tokenFlags_ & unterminatedComment)
      report(u"Could not find the end of a /* ... */ comment. Check comment syntax.", markupids::idScriptUnendedComment,
             false);
    if (tokenFlags_ & unterminatedString)
      report(u"Could not find the end of a quoted string. Is there a missing or extra quote character?",
             markupids::idScriptUnendedString, false);
    if (tokenFlags_ & badNumber) {
      StrStore text(u"Bad number '");
      text.appendUnicodeString(t).appendText(u"'. Check number format and syntax.");
      report(text.view(), markupids::idScriptBadNumber, false);
    }
  }
  // Only the counts are kept, not where the open brackets stood, so each kind gets one message for
  // the whole value, however many are open.
  if (parentheses > 0)
    report(u"At least one left parenthesis without a matching right parenthesis was found in this value.",
           markupids::idScriptOpenParenthesis, true);
  if (brackets > 0)
    report(u"At least one left square bracket without a matching right square bracket was found in this value.",
           markupids::idScriptOpenBracket, true);
  if (braces > 0)
    report(u"At least one left curly brace without a matching right curly brace was found in this value.",
           markupids::idScriptOpenBrace, true);
}
