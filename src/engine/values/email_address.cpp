// E-mail addresses, custom element names, content parents, ARIA role names and attribute phrases.
#include "engine/values/email_address.h"

#include <array>
#include <iterator>

#include "base/char_tables.h"
#include "base/error_info.h"
#include "base/str_store.h"
#include "engine/rules/var_store.h"
#include "engine/values/aria_role_names.h"
#include "engine/values/value_sets.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace values {
namespace {

constexpr size_t maxLocalPart = 64;
constexpr size_t maxLabel = 63;
constexpr size_t maxDomain = 255;

bool isAsciiLetter(char16_t c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z'; }
bool isAsciiLetterOrDigit(char16_t c) { return isAsciiLetter(c) || u16::isAsciiDigit(c); }

template <size_t N> bool holdsNoCase(const std::u16string_view (&list)[N], std::u16string_view name) {
  for (std::u16string_view entry : list)
    if (equalsNoCase(entry, name)) return true;
  return false;
}

int32_t checkEmailView(std::u16string_view s, int64_t flags, StrStore *domainOut) {
  if (s.empty()) return emailBadSyntax;
  static constexpr std::u16string_view mailto = u"mailto:";
  if ((flags & emailStripMailto) && s.size() >= mailto.size() && equalsNoCase(s.substr(0, mailto.size()), mailto))
    s.remove_prefix(mailto.size());
  if (!(flags & emailNoHashPlaceholder) && !s.empty() && s.front() == u'#' && s.back() == u'#') return emailValid;
  const size_t at = s.find(u'@');
  if (at == s.npos) return emailMissingAt;
  if (at == 0) return emailStartsWithAt;
  if (flags & emailCutQuery) {
    const size_t query = s.find(u'?', at);
    if (query != s.npos) s = s.substr(0, query);
  }
  if ((flags & emailTemplatePlaceholder) && hasTemplatePlaceholder(s)) return emailPlaceholder;
  if (flags & emailDisplayName) {
    const size_t open = s.find(u'<');
    const size_t innerAt = open == s.npos ? s.npos : s.find(u'@', open + 1);
    const size_t close = innerAt == s.npos ? s.npos : s.find(u'>', innerAt + 1);
    if (close != s.npos) {
      if (close + 1 < s.size()) return emailTextAfterBracket;
      const int64_t innerFlags = flags & ~int64_t(emailCutQuery | emailStripMailto | emailTemplatePlaceholder |
                                                  emailDisplayName);
      return checkEmailView(s.substr(open + 1, close - open - 1), innerFlags, domainOut);
    }
  }
  if (s.size() < 3) return emailTooShort;
  if (u16::isHtmlSpace(s.front())) return emailLeadingWhiteSpace;
  const int32_t local = checkEmailLocalPart(s.data(), at);
  if (local < 0) return local;
  const std::u16string_view domain = s.substr(at + 1);
  const int32_t domainResult = checkEmailDomain(domain);
  if (domainResult < 0) return domainResult;
  const int32_t result = local == emailApostrophe || local == emailSpecialCharacter ? local : domainResult;
  if ((flags & emailCopyDomain) && domainOut) domainOut->setStringAndStringLength(domain.data(), int64_t(domain.size()));
  return result;
}

// --- custom element names ---

// Characters allowed after the first one (besides '-').
bool isCustomElementCharacter(char16_t c) {
  return c == u'.' || c == u'_' || u16::isAsciiDigit(c) || (c >= u'a' && c <= u'z') || c == 0xB7 ||
         (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || c == 0x200C || c == 0x200D || c == 0x203F || c == 0x2040 ||
         (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD);
}

constexpr std::u16string_view reservedCustomNames[] = {u"annotation-xml", u"color-profile",    u"font-face",
                                                       u"font-face-src",  u"font-face-uri",    u"font-face-format",
                                                       u"font-face-name", u"missing-glyph"};

enum customNameFault { customNameValid, customNameEmpty, customNameFirst, customNameUpper, customNameCharacter,
                       customNameNoHyphen, customNameReserved };

customNameFault customElementNameFault(std::u16string_view name) {
  if (name.empty()) return customNameEmpty;
  if (name[0] < u'a' || name[0] > u'z') return customNameFirst;
  bool hyphen = false;
  for (size_t i = 1; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (c == u'-') {
      hyphen = true;
      continue;
    }
    if (isCustomElementCharacter(c)) continue;
    // A character of the planes U+10000 to U+EFFFF, as a surrogate pair.
    if (c >= 0xD800 && c <= 0xDB7F && i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF) {
      ++i;
      continue;
    }
    return c >= u'A' && c <= u'Z' ? customNameUpper : customNameCharacter;
  }
  if (!hyphen) return customNameNoHyphen;
  for (std::u16string_view reserved : reservedCustomNames)
    if (name == reserved) return customNameReserved;
  return customNameValid;
}

// --- lists of names ---

constexpr std::u16string_view transparentElements[] = {u"a", u"canvas", u"del", u"ins", u"map", u"object", u"slot"};
constexpr std::u16string_view phrasingElements[] = {
    u"abbr", u"b",  u"bdi",    u"bdo",  u"cite",   u"code",  u"data",    u"em",     u"h1",  u"h2",   u"h3",  u"h4",
    u"h5",   u"h6", u"i",      u"kbd",  u"legend", u"mark",  u"output",  u"p",      u"pre", u"q",    u"rt",  u"s",
    u"samp", u"small", u"span", u"strong", u"sub", u"summary", u"sup",   u"time",   u"u",   u"var"};
static_assert(std::size(phrasingElements) == 34);

constexpr std::u16string_view globalAttributeList[] = {
    u"accesskey", u"autocapitalize", u"autocorrect", u"autofocus", u"class", u"contenteditable", u"contextmenu",
    u"dir", u"draggable", u"dropzone", u"enterkeyhint", u"headingoffset", u"headingreset", u"hidden", u"id",
    u"inert", u"inputmode", u"is", u"itemid", u"itemprop", u"itemref", u"itemscope", u"itemtype", u"lang", u"nonce",
    u"part", u"popover", u"slot", u"spellcheck", u"style", u"tabindex", u"title", u"translate",
    u"writingsuggestions"};
static_assert(std::size(globalAttributeList) == 34);

} // namespace

// --- e-mail addresses ----------------------------------------------------------------------------------------------

int32_t checkEmailAddress(const char16_t *text, int64_t flags, StrStore *domainOut) {
  if (!text) return emailBadSyntax;
  return checkEmailView(std::u16string_view(text), flags, domainOut);
}

int32_t checkEmailLocalPart(const char16_t *chars, size_t count) {
  if (count > maxLocalPart) return emailLocalPartTooLong;
  int32_t result = emailValid;
  for (size_t i = 0; i < count; ++i) {
    const char16_t c = chars[i];
    if (isAsciiLetterOrDigit(c) || c == u'-' || c == u'_') continue;
    switch (c) {
    case u'.':
      if (i == 0 || i + 1 == count) return emailLocalPartDotAtEnd;
      if (chars[i + 1] == u'.') return emailLocalPartTwoDots;
      continue;
    case u'!': case u'#': case u'$': case u'%': case u'&': case u'*': case u'+': case u'/': case u'=': case u'?':
    case u'^': case u'{': case u'|': case u'}': case u'~': case u'`':
      result = emailSpecialCharacter;
      continue;
    case u'\'':
      result = emailApostrophe;
      continue;
    default:
      break;
    }
    if (c < 0x80) return emailLocalPartInvalidCharacters; // the specials, space, controls and DEL
    uint32_t codePoint = c;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count && chars[i + 1] >= 0xDC00 && chars[i + 1] <= 0xDFFF) {
      codePoint = 0x10000 + ((uint32_t(c) - 0xD800) << 10) + (uint32_t(chars[i + 1]) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      return emailLocalPartInvalidCharacters;
    }
    if (!isAssignedCodePoint(codePoint)) return emailLocalPartInvalidCharacters;
  }
  return result;
}

int32_t checkIpAddressLiteral(std::u16string_view text) {
  if (text.empty() || text.front() != u'[') return emailBadIpLiteral;
  size_t i = 1;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (i >= text.size() || text[i] != u'.') return emailBadIpLiteral;
      ++i;
    }
    int value = 0, digits = 0;
    while (i < text.size() && u16::isAsciiDigit(text[i]) && digits < 3) {
      value = value * 10 + (text[i] - u'0');
      ++digits;
      ++i;
    }
    if (digits == 0 || value > 255) return emailBadIpLiteral;
  }
  return i + 1 == text.size() && text[i] == u']' ? emailIpLiteral : emailBadIpLiteral;
}

int32_t checkEmailDomain(std::u16string_view domain) {
  if (domain.empty()) return emailDomainMissingLabel;
  if (domain.front() == u'[') return checkIpAddressLiteral(domain);
  size_t label = 0;
  char16_t previous = 0;
  for (size_t i = 0; i < domain.size(); ++i) {
    const char16_t c = domain[i];
    if (isAsciiLetterOrDigit(c)) {
      ++label;
    } else if (c == u'-') {
      if (label == 0) return emailDomainLabelHyphen;
      ++label;
    } else if (c == u'.') {
      if (label == 0) return emailDomainMissingLabel;
      if (previous == u'-') return emailDomainLabelHyphen;
      label = 0;
    } else if (c == u'\'') {
      return emailDomainApostrophe;
    } else if (c == u'@') {
      return emailSecondAt;
    } else if (c == u'_') {
      return emailDomainUnderscore;
    } else {
      return emailDomainInvalidCharacters;
    }
    if (label > maxLabel) return emailDomainLabelTooLong;
    if (i >= maxDomain) return emailDomainTooLong;
    previous = c;
  }
  const size_t lastDot = domain.rfind(u'.');
  if (lastDot == domain.npos) return emailValid;
  if (lastDot + 1 == domain.size()) return emailDomainMissingLabel;
  return isKnownTopLevelDomain(domain.substr(lastDot + 1)) ? emailValid : emailUnknownTopLevelDomain;
}

void appendEmailFinding(VarStore &target, const StrStore &address, const char16_t *text) {
  StrStore &out = target.isString() && target.text ? *target.text : target.resetString();
  if (!out.isEmpty()) out.appendText(u", ");
  out.appendChar(u'"').appendUnicodeString(address.view()).appendText(u"\" ").appendText(text);
}

bool describeEmailAddressResult(VarStore &target, const StrStore &address, int32_t code, int *isError, bool listed) {
  struct Finding {
    int32_t code;
    bool error;
    const char16_t *text;
  };
  static constexpr Finding findings[] = {
      {emailApostrophe, false,
       u"has a local-part that contains an apostrophe (this is technically valid but may cause problems)"},
      {emailSpecialCharacter, false,
       u"has a local-part that contains a special character that is technically valid but may cause problems due "
       u"to limited support"},
      {emailIpLiteral, false,
       u"has a domain part that contains an IP address literal that is technically valid but may cause problems "
       u"due to limited support"},
      {emailStartsWithAt, true, u"starts with '@'"},
      {emailMissingAt, true, u"has a missing '@' (an '@' character must separate the local and domain parts)"},
      {emailDomainInvalidCharacters, true, u"has a domain part that contains one or more invalid characters"},
      {emailDomainUnderscore, true, u"has a domain part that contains the invalid character '_'"},
      {emailTooShort, true, u"is too short to be valid"},
      {emailUnknownTopLevelDomain, false, u"has an unrecognized top-level domain"},
      {emailDomainApostrophe, true, u"has a domain part that contains an invalid apostrophe character"},
      {emailSecondAt, true, u"has more than one '@'"},
      {emailLeadingWhiteSpace, false, u"starts with whitespace (space or tab)"},
      {emailLocalPartTooLong, true, u"has a local-part exceeding 64 characters"},
      {emailLocalPartDotAtEnd, true, u"has a local-part that starts and/or ends with a '.' character"},
      {emailLocalPartInvalidCharacters, true, u"has a local-part that contains one or more invalid characters"},
      {emailLocalPartTwoDots, true, u"has a local-part that contains two or more consecutive '.' characters"},
      {emailDomainMissingLabel, true,
       u"has a domain part that has a missing label and/or two consecutive '.' characters"},
      {emailDomainLabelTooLong, true, u"has a domain part that has a label that is more than 63 characters"},
      {emailDomainTooLong, true, u"has a domain part that has a total length exceeding 255 characters"},
      {emailDomainLabelHyphen, true, u"has a domain part that has a label that starts and/or ends with a hyphen"},
      {emailBadIpLiteral, true, u"has a domain part that is an invalid IP address literal"},
      {emailTextAfterBracket, true, u"has one or more characters after '>'"},
  };
  for (const Finding &finding : findings) {
    if (finding.code != code) continue;
    if (listed) appendEmailFinding(target, address, finding.text);
    if (isError) *isError = finding.error ? 1 : 0;
    return true;
  }
  if (isError) *isError = 1;
  if (code >= 0) return false;
  if (listed) appendEmailFinding(target, address, u"contains bad syntax");
  return true;
}

// --- custom element names ------------------------------------------------------------------------------------------

bool isValidCustomElementName(std::u16string_view name) { return customElementNameFault(name) == customNameValid; }

bool checkCustomElementName(const char16_t *name, ErrorInfo *errors) {
  const std::u16string_view text = name ? std::u16string_view(name) : std::u16string_view();
  const customNameFault fault = customElementNameFault(text);
  if (fault == customNameValid) return true;
  if (!errors) return false;
  switch (fault) {
  case customNameEmpty: errors->addError(ErrorInfo::textOnly, u"custom element name is empty or missing"); break;
  case customNameFirst:
    errors->addError(ErrorInfo::textOnly,
                     u"custom element names must start with an ASCII lower alpha character (a-z)");
    break;
  case customNameUpper:
    errors->addError(ErrorInfo::textOnly, u"custom element names must not contain ASCII uppercase characters (A-Z)");
    break;
  case customNameCharacter: errors->addError(ErrorInfo::textOnly, u"invalid character used in custom element name"); break;
  case customNameNoHyphen:
    errors->addError(ErrorInfo::textOnly, u"custom element names must contain at least one hyphen character");
    break;
  case customNameReserved: {
    StrStore message(u"custom elements may not be named \"");
    message.appendUnicodeString(std::u16string_view(name)).appendText(u"\" (to avoid potential conflicts)");
    errors->addError(ErrorInfo::textOnly, message.c_str());
    break;
  }
  case customNameValid: break;
  }
  return false;
}

// --- content parents -----------------------------------------------------------------------------------------------

bool isTransparentElementName(std::u16string_view name) { return holdsNoCase(transparentElements, name); }

int contentParentKindOfName(std::u16string_view name) {
  if (!holdsNoCase(phrasingElements, name)) return contentParentOther;
  return equalsNoCase(name, u"legend") || equalsNoCase(name, u"summary") ? contentParentLegendOrSummary
                                                                         : contentParentPhrasing;
}

// --- names for messages --------------------------------------------------------------------------------------------

bool isGlobalAttributeName(std::u16string_view name) { return holdsNoCase(globalAttributeList, name); }

StrStore &describeAttributeName(StrStore &out, const StrStore *attribute, const char16_t *element) {
  out.setStringAndStringLength(u"", 0);
  const bool global = attribute && isGlobalAttributeName(attribute->view());
  if (attribute) {
    if (global) out.appendText(u"global ");
    out.appendChar(u'"').appendUnicodeString(attribute->view()).appendText(u"\" attribute");
  }
  if (element && !global) {
    if (!out.isEmpty()) out.appendChar(u' ');
    out.appendText(u"for \"").appendText(element).appendChar(u'"');
  }
  if (!out.isEmpty()) out.appendChar(u' ');
  return out;
}

} // namespace values
