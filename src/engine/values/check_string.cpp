// The checkString() tests.
#include "engine/values/check_string.h"

#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/interpreter.h"
#include "engine/values/media_types.h"
#include "platform/text.h"

namespace values {

namespace {

// TAB, LF, FF, CR and space.
bool isHtmlSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isLowerOrDigit(char16_t c) { return (c >= u'a' && c <= u'z') || isAsciiDigit(c); }


enum class Domain { no, yes, undecided };

// The domain-name test: the text's references and %-escapes decoded, then its run of ASCII letters, digits, '-' and
// '.' read up to the first other character; its top-level part (after the last '.') decides.
Domain domainTest(InterpreterW &in, const StrStore &text) {
  StrStore work(text);
  work.decodeEntities(0);
  work.urlDecode(1);
  const std::u16string_view units = work.view();
  size_t stop = 0;
  int64_t lastDot = -1;
  for (; stop < units.size(); ++stop) {
    const char16_t c = units[stop];
    if (c > 255 || !(isAsciiLetter(c) || isAsciiDigit(c) || c == u'-' || c == u'.')) break;
    if (c == u'.') lastDot = static_cast<int64_t>(stop);
  }
  if ((!units.empty() && units[0] > 255) || lastDot < 0 || static_cast<size_t>(lastDot) + 1 == stop)
    return Domain::no;
  StrStore topLevel;
  topLevel.setStringAndStringLength(units.data() + lastDot + 1, static_cast<int64_t>(stop) - lastDot - 1);
  static constexpr const char16_t *fileExtensions[] = {u"html", u"htm", u"jpg", u"gif", u"pl",
                                                       u"zip",  u"au",  u"py",  u""};
  if (topLevel.equalsOneOfNoCase(fileExtensions)) return Domain::no;
  // The list of all known top-level domains belongs to the value checkers, which this build does not have; the
  // four generic ones are known here.
  static constexpr const char16_t *generic[] = {u"com", u"org", u"net", u"edu", u""};
  if (!topLevel.equalsOneOfNoCase(generic)) return Domain::undecided;
  in.variables.setString(u"checkstring4domain", topLevel);
  return Domain::yes;
}


// The ID or NAME token test (steps after the "_ctl" exemption): 1 when the text is one token (or, with several,
// tokens separated by white space), else 0.
bool isIdToken(const std::u16string_view units, bool html5, bool several) {
  auto startsToken = [html5](char16_t c) { return html5 ? !isHtmlSpace(c) : u16::isAlpha(c); };
  auto continuesToken = [html5](char16_t c) {
    return html5 ? !isHtmlSpace(c) : (u16::isAlpha(c) || u16::isDigit(c) || c == u'-' || c == u'.' || c == u':' ||
                                      c == u'_');
  };
  if (units.empty() || !startsToken(units[0])) return false;
  for (size_t i = 1; i < units.size(); ++i) {
    const char16_t c = units[i];
    if (isHtmlSpace(c)) {
      if (!several) return false;
      while (i < units.size() && isHtmlSpace(units[i])) ++i;
      if (i == units.size()) return true;
      if (!startsToken(units[i])) return false;
      continue;
    }
    if (!continuesToken(c)) return false;
  }
  return true;
}

size_t countOf(std::u16string_view units, char16_t unit) {
  size_t n = 0;
  for (char16_t c : units) n += c == unit ? 1 : 0;
  return n;
}

// 0x2000: lower-case letters, digits, '\\', '_', '.', ':' with at most one ':' and one '.'; an upper-case ASCII
// letter only first, and only when a ':' follows.
bool isQualifiedName(std::u16string_view units) {
  size_t colons = 0, dots = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t c = units[i];
    if (c == u':') ++colons;
    else if (c == u'.') ++dots;
    else if (c >= u'A' && c <= u'Z') {
      if (i != 0 || units.find(u':') == std::u16string_view::npos) return false;
    } else if (!isLowerOrDigit(c) && c != u'\\' && c != u'_') return false;
  }
  return colons <= 1 && dots <= 1;
}

// 0x4000: lower-case letters, digits, '_' and at most one '.' (an empty text passes).
bool isLowerName(std::u16string_view units) {
  for (char16_t c : units)
    if (!isLowerOrDigit(c) && c != u'_' && c != u'.') return false;
  return countOf(units, u'.') <= 1;
}

// 0x100000: white space, any number of '0', white space, then ';'.
bool isZeroDelay(std::u16string_view units) {
  size_t i = 0;
  while (i < units.size() && isHtmlSpace(units[i])) ++i;
  while (i < units.size() && units[i] == u'0') ++i;
  while (i < units.size() && isHtmlSpace(units[i])) ++i;
  return i < units.size() && units[i] == u';';
}

} // namespace

int64_t checkString(InterpreterW &in, uint32_t flags, const StrStore &text, const CheckStringHost &host) {
  flags &= ~host.withoutEffect;
  const std::u16string_view units = text.view();
  int64_t result = 0;
  bool atEnds = false;
  if ((flags & csLeadingSpace) && text.hasWhiteSpace(1)) result = 1, atEnds = true;
  if ((flags & csTrailingSpace) && text.hasWhiteSpace(2)) result = 1, atEnds = true;
  if (flags & csDomainName) {
    const Domain domain = domainTest(in, text);
    if (domain != Domain::undecided) return domain == Domain::yes ? 1 : 0;
  }
  if (flags & csIdToken) {
    if (host.takesControlNames && host.takesControlNames(in) && units.starts_with(u"_ctl"))
      result = 1;
    else if (!atEnds && isIdToken(units, host.html5Tokens && host.html5Tokens(in), flags & csSeveralTokens))
      result = 1;
  }
  if ((flags & csFirstLetter) && !units.empty() && u16::isAlpha(units[0])) result = 1;
  if (flags & csServerCode)
    if (host.serverCode) result = host.serverCode(in, text, result);
  const size_t hashes = countOf(units, u'#');
  if ((flags & csEndsWithHash) && hashes == 1) {
    size_t end = units.size();
    while (end > 0 && u16::isSpace(units[end - 1])) --end;
    if (end > 0 && units[end - 1] == u'#') result = 1;
  }
  if ((flags & csSpaceAtHash) && hashes == 1) {
    const size_t at = units.find(u'#');
    if ((at > 0 && u16::isSpace(units[at - 1])) || (at + 1 < units.size() && u16::isSpace(units[at + 1])))
      result = 1;
  }
  if ((flags & csFragmentOnly) && hashes == 1) {
    StrStore trimmed(text);
    trimmed.trim();
    if (trimmed.length > 1 && trimmed.c_str()[0] == u'#' && !(host.holdsCollapsedCode && host.holdsCollapsedCode(in, trimmed)))
      result = 1;
  }
  if (flags & csEmailAddress) result = builtinChecks().checkEmailList(in, flags, text);
  if ((flags & csInnerSpace) && text.hasWhiteSpace(4)) result = 1;
  if ((flags & csBadPercent) && text.countBadPercentEscapes() > 0) result = 1;
  if (flags & csQualifiedName) result = isQualifiedName(units) ? 1 : 0;
  if (flags & csLowerName) result = isLowerName(units) ? 1 : 0;
  if (flags & csSpelling)
    result = host.misspelledWords ? host.misspelledWords(in, text) : 0;
  if (flags & csNotUnderscore) {
    size_t i = 0;
    while (i < units.size() && isHtmlSpace(units[i])) ++i;
    if (i < units.size() && units[i] != u'_') result = 1;
  }
  if (flags & csScriptType) result = classifyMediaTypeText(25012, text.c_str());
  if (flags & csNotBlank) {
    for (char16_t c : units)
      if (!u16::isSpace(c)) {
        result = 1;
        break;
      }
  }
  if (flags & csRefreshZero) return isZeroDelay(units) ? 1 : 0;
  return result;
}

} // namespace values
