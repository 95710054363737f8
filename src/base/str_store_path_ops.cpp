// StrStore: path segments, full paths, file addresses and the parts of FTP, gopher, mms, rtsp and telnet URLs.
#include "base/file_url.h"
#include "base/path_ops.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "platform/full_path.h"
#include "platform/text.h"

#include <string>
#include <string_view>

namespace {

// The index of the last unit of text[0, end) equal to a or b, or -1.
int64_t lastIndexOfEither(const char16_t *text, size_t end, char16_t a, char16_t b) {
  for (size_t i = end; i-- > 0;)
    if (text[i] == a || text[i] == b) return static_cast<int64_t>(i);
  return -1;
}

// The index of the first unit at or after start that is '/' or ':', or the length.
size_t hostEnd(std::u16string_view text, size_t start) {
  size_t end = text.find_first_of(u"/:", start);
  return end == std::u16string_view::npos ? text.size() : end;
}

// The host of a URL of the scheme: after the scheme when present (ignoring case) and any slashes, the text up to
// the first '/' or ':'. Without flag bit 1 the string is only emptied.
StrStore &setSchemeHost(StrStore &s, const char16_t *url, int flags, const char16_t *scheme) {
  s.clear();
  if (!(flags & 1) || !url) return s;
  std::u16string_view text(url);
  size_t start = 0;
  size_t schemeLength = u16::length(scheme);
  if (u16::compareNoCaseN(url, scheme, schemeLength) == 0) start = schemeLength;
  while (start < text.size() && text[start] == u'/') ++start;
  size_t end = hostEnd(text, start);
  return s.setStringAndStringLength(url + start, static_cast<int64_t>(end - start));
}

} // namespace

int64_t StrStore::removeLastPathSegment(int mode) {
  char16_t sep = (mode & 1) ? u'\\' : (mode & 2) ? u'/' : 0;
  if (!sep) return -1;
  trim();
  if (length == 0) return 0;
  removeTrailingChar(sep);
  if (length == 0) return 0;
  const char16_t *found = findLastCharPointer(c_str(), sep);
  if (!found) return 0;
  size_t at = static_cast<size_t>(found - string);
  // The second unit of the first doubled separator is the root of a URL with a host or of a network path.
  if (at > 0 && string[at - 1] == sep) {
    const char16_t doubled[] = {sep, sep, 0};
    if (findEx(c_str(), doubled, 0) == static_cast<int64_t>(at) - 1) return 0;
  }
  length = at;
  string[length] = 0;
  return 1;
}

bool StrStore::makeFullPath() {
  if (beginsWithNoCase(u"http:") || beginsWithNoCase(u"https:")) return false;
  std::u16string full;
  if (!fs::fullPathName(view(), full) || full == view()) return false;
  setStringAndStringLength(full.data(), static_cast<int64_t>(full.size()));
  return true;
}

bool StrStore::searchPathFile() {
  if (beginsWithNoCase(u"http:") || beginsWithNoCase(u"https:")) return false;
  std::u16string full;
  if (!fs::searchFileOnPath(view(), full) || full == view()) return false;
  setStringAndStringLength(full.data(), static_cast<int64_t>(full.size()));
  return true;
}

StrStore &StrStore::toFileUrl() {
  // A local path of this system gets its proper file address; other texts are Windows paths written as text.
  if (length > 0 && string[0] == u'/') {
    std::u16string url;
    if (fileUrlFromPath(view(), url) == FileUrlResult::made)
      return setStringAndStringLength(url.data(), static_cast<int64_t>(url.size()));
  }
  StrStore url(u"file:///");
  url.appendStore(*this);
  url.replaceChar(u'\\', u'/');
  return *this = std::move(url);
}

bool StrStore::fileUrlToPath() {
  if (!beginsWithNoCase(u"file:/")) return false;
  std::u16string_view rest = view().substr(5);
  size_t slashes = rest.find_first_not_of(u'/');
  rest = rest.substr(slashes == std::u16string_view::npos ? rest.size() : slashes);
  // An address of a local path of this system gives that path.
  if (!hasDriveLetter(std::u16string(rest).c_str(), 2)) {
    std::u16string path;
    if (pathFromFileUrl(view(), path) && !path.empty() && path[0] == u'/') {
      setStringAndStringLength(path.data(), static_cast<int64_t>(path.size()));
      return true;
    }
  }
  StrStore path;
  path.setStringAndStringLength(rest.data(), static_cast<int64_t>(rest.size()));
  path.replaceChar(u'/', u'\\');
  *this = std::move(path);
  return true;
}

bool StrStore::setToFileName(const char16_t *path, bool urlMode) {
  if (!path) {
    clear();
    return false;
  }
  size_t n = u16::length(path);
  int64_t at = lastIndexOfEither(path, n, urlMode ? u'/' : u'\\', u':');
  StrStore name;
  name.setStringAndStringLength(path + (at + 1), static_cast<int64_t>(n) - (at + 1));
  *this = std::move(name);
  return at >= 0;
}

StrStore &StrStore::setFtpPart(const char16_t *url, int flags) {
  clear();
  if (!url) return *this;
  std::u16string_view text(url);
  StrStore part;
  if (flags & 1) {
    size_t start = u16::compareNoCaseN(url, u"ftp://", 6) == 0 ? 6 : 0;
    size_t at = text.find(u'@', start);
    if (at != std::u16string_view::npos) start = at + 1;
    size_t end = hostEnd(text, start);
    part.setStringAndStringLength(url + start, static_cast<int64_t>(end - start));
  } else if (flags & 32) {
    size_t slash = text.rfind(u'/');
    if (slash != std::u16string_view::npos) part.setString(url + slash + 1);
  } else if (flags & 16) {
    size_t doubled = text.find(u"//");
    size_t slash = text.rfind(u'/');
    if (doubled != std::u16string_view::npos && slash != std::u16string_view::npos && slash > doubled + 2)
      part.setStringAndStringLength(url + doubled + 2, static_cast<int64_t>(slash - doubled - 2));
  }
  return *this = std::move(part);
}

StrStore &StrStore::setGopherHost(const char16_t *url, int flags) {
  return setSchemeHost(*this, url, flags, u"gopher:");
}

StrStore &StrStore::setMmsHost(const char16_t *url, int flags) { return setSchemeHost(*this, url, flags, u"mms:"); }

StrStore &StrStore::setRtspHost(const char16_t *url, int flags) { return setSchemeHost(*this, url, flags, u"rtsp:"); }

StrStore &StrStore::setTelnetHost(const char16_t *url, int flags) {
  return setSchemeHost(*this, url, flags, u"telnet:");
}

StrStore &StrStore::setStringCutAtQuery(const char16_t *url) {
  setString(url);
  int64_t query = findCharFrom(c_str(), u'?', 0);
  if (query >= 0) {
    length = static_cast<uint64_t>(query);
    string[length] = 0;
  }
  return *this;
}

bool StrStore::removeQuery() {
  int64_t query = findLastChar(u'?');
  if (query < 0 || query < findLastChar(u'/')) return false;
  length = static_cast<uint64_t>(query);
  string[length] = 0;
  return true;
}

bool StrStore::setDefaultExtension(const char16_t *extension) {
  if (length == 0) return false;
  for (uint64_t i = length; i-- > 0 && string[i] != u'\\';)
    if (string[i] == u'.') return false;
  appendText(extension);
  return true;
}

bool StrStore::cutAtLastBackslash(int flags) {
  if (!string || !::cutAtLastBackslash(string, flags)) return false;
  length = u16::length(string);
  return true;
}
