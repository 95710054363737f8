// StrStore: file extensions, URL segments and fragments, and line wrapping.
#include "base/str_store.h"
#include "platform/fs.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdint>

namespace {

// Language suffixes that content negotiation puts behind a file's own extension (index.html.en).
const char16_t *const kLanguageSuffixes[] = {u"dk", u"nl", u"en", u"ee", u"fr", u"de",    u"el", u"he",
                                             u"it", u"ja", u"kr", u"nn", u"no", u"po",    u"pt", u"pt-br",
                                             u"lu", u"ca", u"es", u"se", u"cz", u"ru",    u"tw", u""};

// Index of the last unit equal to unit in text[0, end), or -1.
int64_t lastIndexOf(const char16_t *text, size_t end, char16_t unit) {
  for (size_t i = end; i-- > 0;)
    if (text[i] == unit) return static_cast<int64_t>(i);
  return -1;
}

// Index of the '.' that starts the extension of text, searching backward; -1 when a stop unit comes first or there
// is no '.'. Flag 1 stops at '\', flag 2 at '/' and '\'.
int64_t extensionDot(const StrStore &text, uint32_t flags) {
  for (size_t i = static_cast<size_t>(text.length); i-- > 0;) {
    char16_t c = text.string[i];
    if (c == u'.') return static_cast<int64_t>(i);
    if ((flags & 3) && c == u'\\') return -1;
    if ((flags & 2) && c == u'/') return -1;
  }
  return -1;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Paths

StrStore &StrStore::getFileExtension(const StrStore &source, uint32_t flags) {
  StrStore work(&source);
  work.trim();
  if (flags & 4) {
    if (work.beginsWithNoCase(u"data:")) {
      clear();
      return *this;
    }
    for (uint64_t i = 0; i < work.length; ++i) {
      if (work.string[i] == u'?') {
        work.length = i; // the query goes
        work.string[i] = 0;
        break;
      }
    }
    StrStore segment;
    segment.setUrlFileName(work.c_str(), 0);
    work.setStringWithoutFragment(segment.c_str());
  }
  int64_t dot = extensionDot(work, flags);
  if (dot < 0) {
    clear();
    return *this;
  }
  StrStore result(work.c_str() + dot + 1);
  if ((flags & 8) && result.equalsOneOfNoCase(kLanguageSuffixes)) {
    // Pass over the language suffix when the name before it has an extension of its own.
    StrStore rest;
    rest.setStringAndStringLength(work.c_str(), dot);
    StrStore inner;
    inner.getFileExtension(rest, flags & ~8u);
    if (!inner.isEmpty()) result = std::move(inner);
  }
  return *this = std::move(result);
}

StrStore &StrStore::initWithDefaultExtension(const char16_t *path, const char16_t *extension, uint32_t flags) {
  setString(path);
  if (!extension || !*extension) return *this;
  // The extension of the last segment: on this platform '/' separates folders too, so a '.' in a folder name
  // must not count (flag 2 stops at '/' as well as at '\').
  StrStore current;
  if (!current.getFileExtension(*this, 2).isEmpty()) return *this;
  if ((flags & 1) && fs::exists(view())) return *this;
  removeTrailingChar(u'.');
  appendChar(u'.');
  appendText(extension);
  return *this;
}

// ---------------------------------------------------------------------------------------------------------------
// URL segments and fragments

StrStore &StrStore::setUrlFileName(const char16_t *url, uint32_t flags) {
  size_t n = u16::length(url);
  if (n == 0 || lastIndexOf(url, n, u'/') < 0) return setString(url);
  int64_t query = lastIndexOf(url, n, u'?');
  size_t end = query < 0 ? n : static_cast<size_t>(query);
  // A path that ends in '/' gives its last folder name with the '/'.
  size_t searchEnd = (end > 0 && url[end - 1] == u'/') ? end - 1 : end;
  int64_t slash = lastIndexOf(url, searchEnd, u'/');
  size_t begin = slash < 0 ? 0 : static_cast<size_t>(slash) + 1;
  if (flags & 2) {
    for (size_t i = begin; i < end; ++i) {
      if (url[i] == u'#') {
        end = i;
        break;
      }
    }
  }
  // Copy through a temporary: url may be this string's own text.
  StrStore segment;
  segment.appendChars(url + begin, end - begin);
  return *this = std::move(segment);
}

StrStore &StrStore::setStringWithoutFragment(const char16_t *url) {
  setString(url);
  chopFragment(nullptr);
  return *this;
}

int64_t StrStore::chopFragment(StrStore *removed) {
  int64_t hash = lastIndexOf(c_str(), static_cast<size_t>(length), u'#');
  if (hash < 0) {
    if (removed && removed != this) removed->clear();
    return 0;
  }
  size_t n = static_cast<size_t>(length) - static_cast<size_t>(hash);
  if (removed && removed != this) removed->setStringAndStringLength(string + hash, static_cast<int64_t>(n));
  length = static_cast<uint64_t>(hash);
  string[length] = 0;
  return static_cast<int64_t>(n);
}

// ---------------------------------------------------------------------------------------------------------------
// Line wrapping

StrStore &StrStore::takeLine(StrStore &source, int64_t width, int64_t indent, uint32_t flags) {
  clear();
  if (width <= 0 || source.length == 0) return *this;
  int64_t room = width - std::max<int64_t>(indent, 0);
  uint64_t limit = room >= 1 ? static_cast<uint64_t>(room - 1) : 9;
  size_t length = static_cast<size_t>(source.length);
  size_t breakAt;
  if (length <= limit) {
    breakAt = length - 1; // the whole text fits
  } else {
    breakAt = static_cast<size_t>(limit);
    for (size_t i = static_cast<size_t>(limit) + 1; i-- > 0;) {
      if (u16::isSpace(source.string[i])) {
        breakAt = i;
        break;
      }
    }
  }
  appendRepeated(u' ', indent);
  appendChars(source.string, breakAt + 1);
  if (flags & 1) source.setStringAndStringLength(source.string + breakAt + 1, -1);
  trimRight();
  return *this;
}

StrStore &StrStore::takeLineMeasured(StrStore &source, int64_t width, int64_t indent, MeasureText measure,
                                     void *context, uint32_t flags) {
  clear();
  if (width <= 0 || source.length == 0 || !measure) return *this;
  StrStore candidate;
  candidate.appendRepeated(u' ', indent);
  int64_t remaining = width - (candidate.isEmpty() ? 0 : measure(context, candidate.c_str()));
  if (remaining < 1) remaining = 100;
  size_t length = static_cast<size_t>(source.length);
  // The end first, then every white-space unit from the right: the first candidate line that fits wins.
  bool found = false;
  size_t breakAt = length - 1;
  for (size_t i = length; i-- > 0 && !found;) {
    if (i != length - 1 && !u16::isSpace(source.string[i])) continue;
    candidate.setStringAndStringLength(source.string, static_cast<int64_t>(i + 1));
    if (measure(context, candidate.c_str()) <= remaining) {
      breakAt = i;
      found = true;
    }
  }
  if (!found) breakAt = std::min(static_cast<size_t>(remaining - 1), length - 1);
  appendRepeated(u' ', indent);
  appendChars(source.string, breakAt + 1);
  if (flags & 1) source.setStringAndStringLength(source.string + breakAt + 1, -1);
  trimRight();
  return *this;
}
