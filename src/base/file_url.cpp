// File addresses: path to "file:" URL and back, and the StrStore members built on them.
#include "base/file_url.h"

#include "base/str_store.h"
#include "base/url_record.h"
#include "platform/codepage.h"
#include "platform/text.h"

#include <cstdint>

namespace {

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// "X:" followed by the end, '\' or '/'.
bool isDrivePath(std::u16string_view path) {
  return path.size() >= 2 && isAsciiLetter(path[0]) && path[1] == u':' &&
         (path.size() == 2 || path[2] == u'\\' || path[2] == u'/');
}

// A scheme of two or more characters (a letter, then letters, digits, '+', '-', '.') and ':'. One letter and ':'
// is a drive, not a scheme.
bool beginsWithScheme(std::u16string_view text) {
  if (text.empty() || !isAsciiLetter(text[0])) return false;
  for (size_t i = 1; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u':') return i >= 2;
    if (!isAsciiLetter(c) && !u16::isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.') return false;
  }
  return false;
}

// An ASCII character that may stand in an address path as it is.
bool isPlainPathAscii(char16_t c) {
  if (isAsciiLetter(c) || u16::isAsciiDigit(c)) return true;
  return std::u16string_view(u"!$&'()*+,-./:;=@_~").find(c) != std::u16string_view::npos;
}

// Appends the path text with the characters that an address path may not hold escaped; in a Windows path ('\\'
// separators) a backslash becomes '/', in a POSIX path it is an ordinary character.
void appendEscapedPath(std::u16string &url, std::u16string_view path, bool windowsPath) {
  StrStore piece(0, 0);
  for (size_t i = 0; i < path.size(); ++i) {
    uint32_t c = path[i];
    if (c == u'\\' && windowsPath) c = u'/';
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < path.size() && path[i + 1] >= 0xDC00 && path[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (path[i + 1] - 0xDC00);
      ++i;
    }
    piece.clear();
    if (c < 0x80 ? isPlainPathAscii(static_cast<char16_t>(c)) : isUrlCodePoint(c))
      piece.appendCodePoint(c);
    else if (c < 0x80)
      piece.appendPercentByte(static_cast<uint8_t>(c));
    else
      percentEncodeCodePoint(c, piece, 1); // every code point above U+007E is in the simple set
    url.append(piece.view());
  }
}

// Decodes the percent escapes of text as UTF-8 (other units stay). False for escapes that are not UTF-8 or give NUL.
bool decodeEscapes(std::u16string_view text, std::u16string &out) {
  out.clear();
  std::string bytes;
  std::u16string decoded;
  auto flush = [&]() {
    if (bytes.empty()) return true;
    if (!codepage::decode(65001, bytes.data(), bytes.size(), decoded, true).ok) return false;
    out += decoded;
    bytes.clear();
    return true;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      int byte = hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]);
      if (byte == 0) return false;
      bytes.push_back(static_cast<char>(byte));
      i += 2;
      continue;
    }
    if (!flush()) return false;
    out.push_back(text[i]);
  }
  return flush();
}

bool fitsBuffer(const std::u16string &text) { return text.size() <= maxFileUrlText; }

} // namespace

FileUrlResult fileUrlFromPath(std::u16string_view path, std::u16string &url) {
  url.clear();
  if (path.empty()) return FileUrlResult::failed;
  if (isDrivePath(path)) {
    url = u"file:///";
    url += path[0];
    url += u':';
    appendEscapedPath(url, path.substr(2), true);
  } else if (path.size() > 2 && path[0] == u'\\' && path[1] == u'\\' && path[2] != u'\\' && path[2] != u'/') {
    url = u"file://";
    appendEscapedPath(url, path.substr(2), true);
  } else if (path[0] == u'/') {
    url = u"file://";
    appendEscapedPath(url, path, false);
  } else if (beginsWithScheme(path)) {
    url.assign(path);
    if (fitsBuffer(url)) return FileUrlResult::alreadyUrl;
    url.clear();
    return FileUrlResult::failed;
  } else {
    return FileUrlResult::failed;
  }
  if (fitsBuffer(url)) return FileUrlResult::made;
  url.clear();
  return FileUrlResult::failed;
}

bool pathFromFileUrl(std::u16string_view url, std::u16string &path) {
  path.clear();
  if (url.size() < 5 || u16::compareNoCaseN(std::u16string(url.substr(0, 5)).c_str(), u"file:", 5) != 0) return false;
  std::u16string_view rest = url.substr(5);
  rest = rest.substr(0, rest.find_first_of(u"?#"));

  std::u16string raw; // the path with the separators of its kind, still escaped
  bool windowsForm = false;
  std::u16string_view local;
  if (rest.size() >= 2 && rest[0] == u'/' && rest[1] == u'/') {
    std::u16string_view authority = rest.substr(2, rest.find(u'/', 2) == std::u16string_view::npos
                                                       ? std::u16string_view::npos
                                                       : rest.find(u'/', 2) - 2);
    std::u16string_view after = rest.substr(2 + authority.size());
    bool driveAuthority = authority.size() == 2 && isAsciiLetter(authority[0]) &&
                          (authority[1] == u':' || authority[1] == u'|');
    if (driveAuthority) {
      local = rest.substr(1); // "/C:/dir": read below as a drive path
    } else if (authority.empty() || u16::compareNoCase(std::u16string(authority).c_str(), u"localhost") == 0) {
      local = after;
    } else {
      raw = u"\\\\";
      raw += authority;
      raw += after;
      windowsForm = true;
    }
  } else if (!rest.empty() && rest[0] == u'/') {
    local = rest;
  } else {
    return false;
  }

  if (!windowsForm) {
    if (local.empty()) return false;
    if (local.size() >= 3 && isAsciiLetter(local[1]) && (local[2] == u':' || local[2] == u'|') &&
        (local.size() == 3 || local[3] == u'/')) {
      raw = local[1];
      raw += u':';
      raw += local.substr(3);
      windowsForm = true;
    } else {
      raw.assign(local);
    }
  }
  if (windowsForm)
    for (char16_t &c : raw)
      if (c == u'/') c = u'\\';
  if (!decodeEscapes(raw, path) || path.size() > maxFileUrlText) {
    path.clear();
    return false;
  }
  return true;
}

bool StrStore::convertFileUrlToPath() {
  std::u16string path;
  if (!pathFromFileUrl(view(), path)) return false;
  setStringAndStringLength(path.data(), static_cast<int64_t>(path.size()));
  return true;
}

bool StrStore::setFileUrlFromPath(const char16_t *path) {
  clear();
  if (!path) return false;
  std::u16string url;
  if (fileUrlFromPath(path, url) == FileUrlResult::failed) return false;
  setStringAndStringLength(url.data(), static_cast<int64_t>(url.size()));
  return true;
}
