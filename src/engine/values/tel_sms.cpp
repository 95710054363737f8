// tel: and sms: values.
#include "engine/values/tel_sms.h"

#include <string_view>

#include "engine/values/values_ids.h"
#include "platform/text.h"

namespace values {
namespace {

// Checks tel: and sms: URIs by scanning forward through the text with one index. The tel: side
// keeps its state in TelUriParser: parse resets it, the read methods advance the shared cursor and
// count digits and parentheses, and each later step runs only while no error has been recorded.
// The sms: side is made of free functions that pass the index along and report to an optional
// error holder; checkSmsUri reads the recipients first, then the fields after '?'. The parameter
// and URI character classes serve both schemes, so a change to one of them affects both.
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Or-ing 0x20 folds 'A' to 'Z' onto 'a' to 'z', so one range test covers both cases: 'Q' (0x51)
// becomes 0x71, 'q'. Letters outside ASCII are rejected.
bool isLetter(char16_t c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z'; }
bool isHex(char16_t c) { return u16::isXDigit(c); }
bool isVisualSeparator(char16_t c) { return c == u'-' || c == u'.' || c == u'(' || c == u')'; }

// prefix must be in lower case, since only text is folded, and at must not exceed text.size(), or
// the unsigned subtraction would wrap round and let the loop read outside the text.
bool startsWithNoCase(std::u16string_view text, size_t at, std::u16string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (u16::toLower(text[at + i]) != prefix[i]) return false;
  return true;
}

// The length of the character at i of a class that also admits "%" with two hexadecimal digits (three units as one
// character); 0 when there is none.
template <class Plain> size_t classCharacter(std::u16string_view s, size_t i, Plain plain) {
  if (i >= s.size()) return 0;
  // A '%' counts only as the start of a complete triple. In "%4" or "%zz" it is no character at
  // all, and the run being skipped ends in front of it.
  if (s[i] == u'%') return i + 2 < s.size() && isHex(s[i + 1]) && isHex(s[i + 2]) ? 3 : 0;
  return plain(s[i]) ? 1 : 0;
}

bool isParameterPlain(char16_t c) {
  if (isLetter(c) || isDigit(c)) return true;
  return std::u16string_view(u"!$&'()*+-./:[]_~").find(c) != std::u16string_view::npos;
}

// Unlike the parameter set, this one has ',', ';', '=', '?' and '@' but no square brackets, so a
// run of these characters goes on over a ';' or ','.
bool isUriPlain(char16_t c) {
  if (isLetter(c) || isDigit(c)) return true;
  return std::u16string_view(u"!$&'()*+,-./:;=?@_~").find(c) != std::u16string_view::npos;
}

bool isFieldPlain(char16_t c) { return isLetter(c) || isDigit(c) || c == u'-' || c == u'.' || c == u'_' || c == u'~'; }

// The end of a run of parameter (or URI) characters from i.
size_t skipParameterCharacters(std::u16string_view s, size_t i) {
  while (size_t n = classCharacter(s, i, isParameterPlain)) i += n;
  return i;
}

// count is added to and not reset, so the caller clears it first. A percent triple adds one:
// "a%20b" adds 3 while i moves by 5.
size_t skipUriCharacters(std::u16string_view s, size_t i, uint64_t *count = nullptr) {
  while (size_t n = classCharacter(s, i, isUriPlain)) {
    i += n;
    if (count) ++*count;
  }
  return i;
}

size_t skipNameCharacters(std::u16string_view s, size_t i) {
  while (i < s.size() && (isLetter(s[i]) || isDigit(s[i]) || s[i] == u'-')) ++i;
  return i;
}

StrStore &appendNumber(StrStore &out, uint64_t value) {
  // The largest 64-bit value has 20 decimal digits, so 24 units hold it with its terminator.
  char16_t buffer[24];
  u16::format(buffer, 24, u"%llu", static_cast<unsigned long long>(value));
  return out.appendText(buffer);
}

void addText(ErrorInfo *holder, const char16_t *text) {
  if (holder) holder->addError(ErrorInfo::textOnly, text);
}

// --- sms: ---

// One telephone number of an sms: URI from i; problems go to holder (may be null: then any problem fails at once).
bool readSmsNumber(std::u16string_view s, size_t &i, ErrorInfo *holder) {
  if (i >= s.size()) {
    addText(holder, u"missing phone number");
    return false;
  }
  uint64_t opening = 0, closing = 0, digits = 0, extensions = 0, subaddresses = 0;
  const bool global = s[i] == u'+';
  size_t globalStart = 0;
  auto countParenthesis = [&](char16_t c) {
    opening += c == u'(';
    closing += c == u')';
  };
  if (global) {
    globalStart = ++i;
    for (; i < s.size() && (isDigit(s[i]) || isVisualSeparator(s[i])); ++i) {
      digits += isDigit(s[i]);
      countParenthesis(s[i]);
    }
    // At least one real digit must follow the '+', so "+--" ends here. No text is added;
    // readSmsRecipient still reports the number it quotes.
    if (digits == 0) return false;
  } else {
    const size_t start = i;
    for (; i < s.size() && (isHex(s[i]) || s[i] == u'*' || s[i] == u'#' || isVisualSeparator(s[i])); ++i) {
      digits += isDigit(s[i]);
      countParenthesis(s[i]);
    }
    if (i == start) return false;
  }
  // Each turn consumes one parameter that starts at ';'. ext and isub are tried before the general
  // form, which would accept them too and so bypass their counters and value rules.
  while (i < s.size() && s[i] == u';') {
    if (startsWithNoCase(s, i, u";ext=")) {
      ++extensions;
      const size_t start = i += 5;
      for (; i < s.size() && (isDigit(s[i]) || isVisualSeparator(s[i])); ++i) countParenthesis(s[i]);
      if (i == start) {
        addText(holder, u"bad or missing value for \"ext\"");
        return false;
      }
    } else if (startsWithNoCase(s, i, u";isub=")) {
      ++subaddresses;
      const size_t start = i += 6;
      i = skipUriCharacters(s, i);
      if (i == start) {
        addText(holder, u"bad or missing value for \"isub\"");
        return false;
      }
    } else {
      const size_t name = skipNameCharacters(s, i + 1);
      // A ';' without a name gets no text here: the loop ends with i on the ';', and checkSmsUri
      // then reports it as an invalid character.
      if (name == i + 1) break;
      i = name;
      if (i < s.size() && s[i] == u'=') {
        const size_t value = skipParameterCharacters(s, i + 1);
        if (value == i + 1) {
          addText(holder, u"bad or missing value for a parameter value");
          return false;
        }
        i = value;
      }
    }
  }
  bool ok = true;
  // With a holder the checks below all run and each can add its text; without one, the first
  // problem settles the result and the others are skipped.
  auto problem = [&](const char16_t *text) {
    addText(holder, text);
    ok = false;
  };
  if (extensions >= 2) problem(u"the extension appears more than once");
  if (ok || holder) {
    if (subaddresses >= 2) problem(u"the ISDN subaddress appears more than once");
  }
  if (ok || holder) {
    if (opening != closing) problem(u"mismatched parenthesis");
  }
  // Looks at the unit directly after '+', and digits leaves out the extension: "+1555123456" has
  // 10 digits and is reported with "only 10".
  if ((ok || holder) && global && globalStart < s.size() && s[globalStart] == u'1' && digits != 11) {
    StrStore text(u"expected 11 digits in phone number but has ");
    if (digits < 11) text.appendText(u"only ");
    appendNumber(text, digits);
    problem(text.c_str());
  }
  return ok;
}

// The first pass, without a holder, decides the result. Only when it fails and errors is given
// does a second pass over the same number collect the reasons in own, which are then joined behind
// the quoted number into one text.
bool readSmsRecipient(std::u16string_view s, size_t &i, ErrorInfo *errors) {
  const size_t start = i;
  if (readSmsNumber(s, i, nullptr)) return true;
  if (!errors) return false;
  ErrorInfo own;
  // The failed pass has moved i, so it must go back before the number is read again.
  i = start;
  readSmsNumber(s, i, &own);
  const size_t stop = s.find_first_of(u",?", start);
  StrStore text(u"error in number \"");
  text.appendUnicodeString(s.substr(start, (stop == s.npos ? s.size() : stop) - start)).appendChar(u'"');
  if (own.hasError()) {
    text.appendText(u": ");
    own.appendText(text);
  }
  errors->addError(ErrorInfo::textOnly, text.c_str());
  return false;
}

bool failWithCharacter(ErrorInfo *errors, const char16_t *before, char16_t c, const char16_t *after) {
  if (errors) {
    StrStore text(before);
    text.appendChar(c).appendText(after);
    errors->addError(ErrorInfo::textOnly, text.c_str());
  }
  return false;
}

bool readSmsFields(std::u16string_view s, size_t i, ErrorInfo *errors) {
  uint64_t bodies = 0;
  for (;;) {
    const size_t name = i;
    while (i < s.size() && isFieldPlain(s[i])) ++i;
    // An empty name, as in "?=x" or "?a=1&&b=2", fails without adding a text, so the return value
    // has to carry the failure up to checkSmsUri.
    if (i == name) return false;
    if (i - name == 4 && startsWithNoCase(s, name, u"body")) ++bodies;
    if (i == s.size()) {
      addText(errors, u"missing '=' after field name");
      return false;
    }
    if (s[i] != u'=') return failWithCharacter(errors, u"invalid field name character '", s[i], u"'");
    ++i;
    while (size_t n = classCharacter(s, i, isFieldPlain)) i += n;
    // The value may be empty. Complete percent triples were consumed above, so a '%' found here
    // lacks its two hexadecimal digits, and "body=5%" gets the hint %25.
    if (i < s.size() && s[i] != u'&') {
      const char16_t c = s[i];
      // The percent hint is given only below 0x100, where two hexadecimal digits can express the
      // unit: a space gives %20.
      if (c >= 0x100) return failWithCharacter(errors, u"invalid field value character '", c, u"' found");
      char16_t code[8];
      u16::format(code, 8, u"%02x)", static_cast<unsigned>(c));
      StrStore after(u"' found (may need to be percent-encoded with %");
      after.appendText(code);
      return failWithCharacter(errors, u"invalid field value character '", c, after.c_str());
    }
    if (i == s.size()) break;
    if (++i == s.size()) {
      addText(errors, u"missing field after '&'");
      return false;
    }
  }
  if (bodies >= 2) {
    addText(errors, u"more than one 'body' field specified");
    return false;
  }
  return true;
}

} // namespace

// --- tel: ----------------------------------------------------------------------------------------------------------

void TelUriParser::addError(int32_t number, const char16_t *message) {
  errors.addError(ErrorInfo::textOnly, message);
  messageNumber = number;
}

// The object can be used again, since every field is reset first. The order of the steps matters:
// digit counts are judged only once the whole text has been read without an error, and parentheses
// only after that.
void TelUriParser::parse(const StrStore &value) {
  notes.clear();
  errors.clear();
  warnings.clear();
  text = value;
  text.trim();
  partDigits = totalDigits = hexDigits = separators = subaddressCharacters = 0;
  openingParentheses = closingParentheses = 0;
  cursor = 0;
  messageNumber = -1;
  seenFlags = 0;
  firstDigit = 0;
  const std::u16string_view s = text.view();
  if (!startsWithNoCase(s, 0, u"tel:")) return addError(values_ids::idTelNoPrefix, u"does not begin with tel:");
  cursor = 4;
  if (cursor == s.size())
    return addError(values_ids::idTelMissingNumber, u"missing telephone number after tel:");
  if (s[cursor] == u'+') readGlobalNumber();
  else readLocalNumber();
  if (!hasError()) readParameters();
  if (!hasError()) checkRest();
  if (hasError()) return;
  if (seenFlags & seenGlobal) {
    checkDigitCount();
    if (hasError()) return;
  }
  if (openingParentheses != closingParentheses) {
    StrStore message(u"mismatched parentheses (");
    appendNumber(message, openingParentheses).appendText(u" left, ");
    appendNumber(message, closingParentheses).appendText(u" right)");
    warnings.addError(ErrorInfo::textOnly, message.c_str());
    messageNumber = values_ids::idTelParentheses;
    // Leaving here means that a value with this warning gets no notes; hasError stays false, since
    // only errors counts for it.
    return;
  }
  if (!(seenFlags & seenGlobal))
    notes.addError(ErrorInfo::textOnly, u"not international (no '+' with an international call prefix)");
  if (hexDigits > 0) notes.addError(ErrorInfo::textOnly, u"contains hexadecimal phone digits");
}

void TelUriParser::readGlobalNumber() {
  const std::u16string_view s = text.view();
  seenFlags |= seenGlobal;
  if (++cursor == s.size())
    return addError(values_ids::idTelMissingGlobalNumber, u"missing global telephone number after +");
  partDigits = 0;
  for (; cursor < s.size(); ++cursor) {
    const char16_t c = s[cursor];
    if (isDigit(c)) {
      ++partDigits;
      ++totalDigits;
      // firstDigit holds the character and not its value, so a leading '0' (0x30) also counts as
      // found and no later digit replaces it.
      if (!firstDigit) firstDigit = c;
    } else if (isVisualSeparator(c)) {
      ++separators;
      openingParentheses += c == u'(';
      closingParentheses += c == u')';
    } else {
      break;
    }
  }
  if (partDigits == 0) addError(values_ids::idTelMissingDigits, u"missing required digit(s)");
}

void TelUriParser::readLocalNumber() {
  const std::u16string_view s = text.view();
  partDigits = 0;
  for (; cursor < s.size(); ++cursor) {
    const char16_t c = s[cursor];
    if (isHex(c)) {
      ++partDigits;
      ++totalDigits;
      hexDigits += !isDigit(c);
    } else if (c == u'*' || c == u'#' || isVisualSeparator(c)) {
      ++separators;
      openingParentheses += c == u'(';
      closingParentheses += c == u')';
    } else {
      break;
    }
  }
}

void TelUriParser::readParameters() {
  const std::u16string_view s = text.view();
  while (cursor < s.size() && s[cursor] == u';') {
    if (startsWithNoCase(s, cursor, u";ext=")) {
      cursor += 5;
      // partDigits starts again for the extension, while totalDigits is left alone so that
      // extension digits do not enter checkDigitCount.
      partDigits = 0;
      for (; cursor < s.size() && (isDigit(s[cursor]) || isVisualSeparator(s[cursor])); ++cursor) {
        if (isDigit(s[cursor])) {
          ++partDigits;
        } else {
          ++separators;
          openingParentheses += s[cursor] == u'(';
          closingParentheses += s[cursor] == u')';
        }
      }
      // The loop goes on after this error, so the hasError tests hold back follow-up texts:
      // ";ext=;ext=" gives one error and not three.
      if (partDigits == 0 && !hasError()) addError(values_ids::idTelMissingExtension, u"missing extension after ;ext=");
      if ((seenFlags & seenExtension) && !hasError())
        addError(values_ids::idTelExtensionTwice, u"the ext parameter appears more than once");
      seenFlags |= seenExtension;
    } else if (startsWithNoCase(s, cursor, u";isub=")) {
      cursor += 6;
      subaddressCharacters = 0;
      cursor = skipUriCharacters(s, cursor, &subaddressCharacters);
      if (subaddressCharacters == 0)
        addError(values_ids::idTelMissingSubaddress, u"missing subaddress after ;isub=");
      if ((seenFlags & seenSubaddress) && !hasError())
        addError(values_ids::idTelSubaddressTwice, u"the ISDN subaddress parameter appears more than once");
      seenFlags |= seenSubaddress;
    } else {
      ++cursor;
      if (cursor == s.size()) return addError(values_ids::idTelMissingParameterName, u"missing parameter name after ';'");
      const size_t name = skipNameCharacters(s, cursor);
      if (name == cursor) return addError(values_ids::idTelBadParameterName, u"bad parameter name after ';'");
      cursor = name;
      if (cursor == s.size() || s[cursor] != u'=') continue;
      ++cursor;
      if (cursor == s.size())
        return addError(values_ids::idTelMissingParameterValue, u"missing parameter value after '='");
      const size_t value = skipParameterCharacters(s, cursor);
      if (value == cursor) return addError(values_ids::idTelBadParameterValue, u"bad parameter value after '='");
      cursor = value;
    }
  }
}

// Whatever the readers did not consume is an error. text was trimmed, so a space found here lies
// inside the value, as in "tel:555 1234".
void TelUriParser::checkRest() {
  const std::u16string_view s = text.view();
  if (cursor >= s.size()) return;
  if (s[cursor] == u' ') return addError(values_ids::idTelSpace, u"space character(s) found");
  std::u16string_view rest = s.substr(cursor);
  StrStore message(u"extra characters \"");
  // 29 units and three dots make 32, which is also the longest rest quoted in full.
  if (rest.size() > 32) message.appendUnicodeString(rest.substr(0, 29)).appendText(u"...");
  else message.appendUnicodeString(rest);
  message.appendText(u"\" after the telephone number");
  addError(values_ids::idTelExtraCharacters, message.c_str());
}

// Called for numbers with '+' only, as firstDigit is not set for local ones. A number starting
// with 1 needs exactly 11 digits, another one 8 to 15: "+1-555-0100" has 8 and fails,
// "+49-30-1234" has 8 and passes.
void TelUriParser::checkDigitCount() {
  if (firstDigit == u'1') {
    if (totalDigits == 11) return;
    StrStore message(u"expected 11 digits (including country code) in phone number but has ");
    if (totalDigits < 11) message.appendText(u"only ");
    appendNumber(message, totalDigits);
    return addError(values_ids::idTelNorthAmericanDigits, message.c_str());
  }
  if (totalDigits < 8) {
    StrStore message(u"not enough digits (expected a minimum of 8 digits but only has ");
    appendNumber(message, totalDigits).appendChar(u')');
    return addError(values_ids::idTelTooFewDigits, message.c_str());
  }
  if (totalDigits > 15) {
    StrStore message(u"too many digits (expected a maximum of 15 digits but has ");
    appendNumber(message, totalDigits).appendChar(u')');
    addError(values_ids::idTelTooManyDigits, message.c_str());
  }
}

// --- sms: ----------------------------------------------------------------------------------------------------------

bool checkSmsUri(const char16_t *text, ErrorInfo *errors) {
  const std::u16string_view s = text ? std::u16string_view(text) : std::u16string_view();
  if (!text || !startsWithNoCase(s, 0, u"sms:")) {
    addText(errors, u"does not start with \"sms:\" (case-insensitive)");
    return false;
  }
  // What this value adds, so that any text added makes it wrong.
  ErrorInfo found;
  // Without errors, own is null: the readers then stop at the first problem and found stays empty.
  ErrorInfo *const own = errors ? &found : nullptr;
  size_t i = 4;
  bool ok = readSmsRecipient(s, i, own);
  // Each ',' demands another recipient, so "sms:123," fails with a missing phone number.
  while (ok && i < s.size() && s[i] == u',') {
    ++i;
    ok = readSmsRecipient(s, i, own);
  }
  if (ok && i < s.size()) {
    if (s[i] == u'?') {
      if (i + 1 == s.size()) {
        addText(own, u"missing field after '?'");
        ok = false;
      } else {
        ok = readSmsFields(s, i + 1, own);
      }
    } else {
      ok = failWithCharacter(own, u"invalid character '", s[i], u"' found");
    }
  }
  // found can hold a text only when errors is given, so errors is not null on the next line. Any
  // text found also turns a true ok into false.
  if (!found.hasError()) return ok;
  errors->addError(found);
  return false;
}

} // namespace values
