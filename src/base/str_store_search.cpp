// StrStore's search, comparison and list members; the work is done by the functions of base/text_search.h.
#include "base/exception.h"
#include "base/str_store.h"
#include "base/text_search.h"

#include "platform/regex16.h"
#include "platform/text.h"

#include <algorithm>
#include <string_view>

namespace {

using View = std::u16string_view;

// The endings of words that the spell checker passes over as file names.
const char16_t *const kFileNameEndings[] = {u".jpg", u".jpeg", u".gif", u".pdf", u".png",
                                            u".exe", u".htm",  u".html", u""};

bool contains(View text, char16_t unit) { return text.find(unit) != View::npos; }

bool containsIf(View text, bool (*test)(char16_t)) { return std::any_of(text.begin(), text.end(), test); }

bool regexMatches(View text, const StrStore &pattern, unsigned options, bool notEmpty) {
  regex16::Pattern compiled(pattern.view(), options);
  if (!compiled.valid()) throw Exception(compiled.error());
  return compiled.search(text, 0, notEmpty);
}

} // namespace

int64_t StrStore::find(const char16_t *needle, int flags) const { return findEx(c_str(), needle, flags); }

int64_t StrStore::findAnyNoCaseFrom(const char16_t *const *list, uint64_t start) const {
  if (!list) return -1;
  for (size_t i = 0; list[i] && list[i][0]; ++i) {
    int64_t at = findFromNoCase(c_str(), list[i], start, 0);
    if (at >= 0) return at;
  }
  return -1;
}

int64_t StrStore::findLastChar(char16_t unit) const {
  size_t at = view().rfind(unit);
  return at == View::npos ? -1 : static_cast<int64_t>(at);
}

bool StrStore::endsWith(const char16_t *ending) const { return textEndsWith(c_str(), ending); }

bool StrStore::endsWithNoCase(const char16_t *ending) const { return ::endsWithNoCase(c_str(), ending); }

bool StrStore::isSchemaOrgUrl() const {
  View t = view();
  return t.starts_with(u"http://schema.org") || t.starts_with(u"https://schema.org");
}

bool StrStore::looksLikeFileName() const {
  return contains(view(), u'.') && endsWithAnyNoCase(c_str(), kFileNameEndings, nullptr);
}

// The same question as equalsOneOfNoCase, asked under the list utilities' name.
bool StrStore::isInListNoCase(const char16_t *const *list) const { return equalsOneOfNoCase(list); }

bool StrStore::containsAnyNoCase(const char16_t *const *list) const {
  if (!list) return false;
  for (size_t i = 0; list[i] && list[i][0]; ++i) {
    if (findNoCase(c_str(), list[i]) >= 0) return true;
  }
  return false;
}

bool StrStore::equalsNoCaseTrimmed(const char16_t *text) const {
  const char16_t *first = nullptr, *last = nullptr;
  getTrimmedBounds(&first, &last, false);
  View trimmed = (first && last && *first) ? View(first, static_cast<size_t>(last - first) + 1) : View();
  return viewEquals(trimmed, View(text ? text : u""), true);
}

bool StrStore::hasWhiteSpace(int flags) const {
  View t = view();
  if (t.empty()) return false;
  if ((flags & 1) && u16::isHtmlSpace(t.front())) return true;
  if ((flags & 2) && u16::isHtmlSpace(t.back())) return true;
  if ((flags & 4) && contains(t, u' ')) return true;
  if ((flags & 8) && containsIf(t, u16::isSpace)) return true;
  return false;
}

bool StrStore::checkWhiteSpace(int kind) const {
  View t = view();
  if (t.empty()) return false;
  switch (kind) {
  case 1:
    return u16::isHtmlSpace(t.front());
  case 2:
    return u16::isHtmlSpace(t.back());
  case 3:
    return contains(t, u' ');
  case 4:
    return containsIf(t, u16::isHtmlSpace);
  case 5: {
    // A run of HTML white space after the first unit that is not, followed by another unit that is not.
    auto notSpace = [](char16_t c) { return !u16::isHtmlSpace(c); };
    auto word = std::find_if(t.begin(), t.end(), notSpace);
    auto gap = std::find_if(word, t.end(), u16::isHtmlSpace);
    return std::find_if(gap, t.end(), notSpace) != t.end();
  }
  default:
    return false;
  }
}

bool StrStore::hasUpperCase() const {
  return containsIf(view(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

bool StrStore::containsEitherChar(char16_t a, char16_t b) const {
  View t = view();
  return contains(t, a) || contains(t, b);
}

bool StrStore::needsHtmlEscape() const { return view().find_first_of(u"\"&<>") != View::npos; }

bool StrStore::matchPattern(const char16_t *pattern, int64_t patternLength, int flags) const {
  View t = view();
  if (!pattern) return t.empty();
  View core = patternLength > 0 ? View(pattern, static_cast<size_t>(patternLength)) : View(pattern);
  if (core.empty()) return t.empty();
  if (core == u"*") return true;
  const bool noCase = !(flags & 1);
  const bool leading = core.front() == u'*';
  if (leading) core.remove_prefix(1);
  const bool trailing = !core.empty() && core.back() == u'*';
  if (trailing) core.remove_suffix(1);

  if (!leading && !trailing) {
    return (flags & 2) ? viewEquals(t, core, noCase) : viewFind(t, core, 0, noCase) >= 0;
  }
  if (core.empty()) return true;
  if (leading && trailing) return viewFind(t, core, 0, noCase) >= 0;
  return trailing ? viewBeginsWith(t, core, noCase) : viewEndsWith(t, core, noCase);
}

bool StrStore::matchesRegex(const StrStore &pattern) const { return regexMatches(view(), pattern, 0, true); }

bool StrStore::matchesRegexEx(const StrStore &pattern, uint64_t flags) const {
  unsigned options = 0;
  if (flags & 1) options |= regex16::ignoreCase;
  if (flags & 2) options |= regex16::multiLine;
  if (flags & 4) options |= regex16::singleLine;
  return regexMatches(view(), pattern, options, false);
}
