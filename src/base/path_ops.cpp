// Resolving and normalising paths and URLs, and the questions asked of path texts.
#include "base/path_ops.h"

#include "base/error_ids.h"
#include "base/exception.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "platform/text.h"

#include <string>
#include <string_view>

namespace {

// The separator of a mode: '\' for bit 1, '/' for bit 2, 0 for neither.
char16_t separatorOf(int64_t mode) {
  if (mode & 1) return u'\\';
  if (mode & 2) return u'/';
  return 0;
}

bool beginsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Sets s to the units of text.
void assign(StrStore &s, std::u16string_view text) {
  s.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
}

// Removes the first "<sep>..<sep>" of text with the segment before it. Returns 1 when one was removed, 0 when there
// is none, -1 when the segment before it is missing or empty, or is the root: the segment right behind the text's
// first doubled separator (the host of "scheme://host/", the server of a network path), as removeLastPathSegment
// sees it.
int removeParentStep(std::u16string &text, char16_t sep) {
  const std::u16string step{sep, u'.', u'.', sep};
  size_t at = text.find(step);
  if (at == std::u16string::npos) return 0;
  size_t segmentStart = 0;
  if (at > 0) {
    size_t previous = text.rfind(sep, at - 1);
    segmentStart = previous == std::u16string::npos ? 0 : previous + 1;
  }
  size_t doubled = text.find(std::u16string{sep, sep});
  if (at == 0 || segmentStart == at || (doubled != std::u16string::npos && segmentStart == doubled + 2)) return -1;
  text.erase(segmentStart, at + step.size() - segmentStart);
  return 1;
}

} // namespace

StrStore &normalizePath(StrStore &out, const char16_t *text, int mode, int32_t *error) {
  char16_t sep = separatorOf(mode);
  if (!sep) throw Exception(baseid::pathNoSeparatorMode);
  if (error) *error = 0;
  std::u16string work(text ? text : u"");
  const std::u16string dot{sep, u'.', sep};
  for (size_t at = work.find(dot); at != std::u16string::npos; at = work.find(dot, at)) work.erase(at, 2);
  for (;;) {
    int removed = removeParentStep(work, sep);
    if (removed == 0) break;
    if (removed < 0) {
      if (error) *error = -2;
      out.clear();
      return out;
    }
  }
  assign(out, work);
  return out;
}

int resolveRelativePath(StrStore &out, const char16_t *base, const char16_t *relative, int64_t flags) {
  out.clear();
  StrStore rel(relative);
  rel.trim();
  StrStore work(base);

  if (flags & resolveModeFromBase) {
    const char16_t *c = work.c_str();
    while (*c && *c != u'/' && *c != u'\\') ++c;
    flags |= *c == u'/' ? resolveSlash : resolveBackslash;
  }

  // A query of the base goes unless the relative part is a fragment on it.
  if (rel.c_str()[0] != u'#') {
    int64_t query = findCharFrom(work.c_str(), u'?', 0);
    if (query >= 0) work.setStringAndStringLength(work.c_str(), query);
  }
  work.trim();

  // A network-path reference takes the base's scheme ("file:" for a drive base).
  if (beginsWith(rel.view(), u"//")) {
    StrStore result;
    if (hasDriveLetter(work.c_str(), 1)) {
      result.setString(u"file:").appendStore(rel);
    } else {
      int64_t colon = findCharFrom(work.c_str(), u':', 0);
      if (colon >= 0 && beginsWith(work.view().substr(static_cast<size_t>(colon) + 1), u"//"))
        result.setStringAndStringLength(work.c_str(), colon + 1).appendStore(rel);
    }
    if (!result.isEmpty()) {
      if (rel.view().find(u'/', 2) == std::u16string_view::npos) result.appendChar(u'/');
      int32_t error = 0;
      normalizePath(out, result.c_str(), resolveSlash, &error);
      if (error) out.clear();
      if (!out.isEmpty()) return resolveOk;
    }
  }

  bool absolute = hasSchemeOrDrive(rel.c_str());
  if (absolute) {
    work.clear();
  } else {
    if (flags & resolveKeepBase) {
      out.setString(base);
      return resolveOk;
    }
    if (flags & resolveSlashToBackslash) {
      rel.replaceChar(u'/', u'\\');
      flags = (flags & ~int64_t{resolveSlash}) | resolveBackslash;
    }
  }

  char16_t sep = separatorOf(flags);
  if (!sep) throw Exception(baseid::pathResolveNoMode);
  int mode = sep == u'\\' ? 1 : 2;

  // Every step below removes segments in a valid mode; -1 would mean an inconsistent mode.
  auto removeSegment = [&]() {
    int64_t removed = work.removeLastPathSegment(mode);
    if (removed < 0) throw Exception(baseid::pathSegmentMode);
    return removed > 0;
  };

  bool separatorBetween = true;
  if (flags & resolveBaseIsDocument) {
    bool endsWithSeparator = !work.isEmpty() && work.string[work.length - 1] == sep;
    if ((flags & resolveFragmentKeepsBase) && rel.c_str()[0] == u'#') {
      separatorBetween = endsWithSeparator;
    } else if (!endsWithSeparator) {
      removeSegment();
    }
  }

  work.removeTrailingChar(sep);
  work.trim();
  int32_t error = 0;
  normalizePath(work, work.c_str(), mode, &error);
  if (error) return resolveNormalizeFailed;

  // A rooted path goes on the base's root.
  if (rel.c_str()[0] == sep) {
    while (removeSegment()) {
    }
    rel.setStringAndStringLength(rel.c_str() + 1, static_cast<int64_t>(rel.length) - 1);
  }

  const std::u16string parent{u'.', u'.', sep};
  const std::u16string current{u'.', sep};
  while (beginsWith(rel.view(), parent)) {
    rel.setStringAndStringLength(rel.c_str() + 3, static_cast<int64_t>(rel.length) - 3);
    if (!removeSegment()) return resolveAboveRoot;
  }
  while (beginsWith(rel.view(), current))
    rel.setStringAndStringLength(rel.c_str() + 2, static_cast<int64_t>(rel.length) - 2);

  StrStore result(work);
  if (separatorBetween && !absolute) result.appendChar(sep);
  result.appendStore(rel);
  normalizePath(out, result.c_str(), mode, &error);
  if (error) {
    out.clear();
    return resolveNormalizeFailed;
  }
  return resolveOk;
}

bool hasSchemeOrDrive(const char16_t *text) {
  StrStore trimmed(text);
  trimmed.trim();
  for (const char16_t *c = trimmed.c_str(); *c; ++c) {
    if (*c == u':') return true;
    if (*c == u'/' || *c == u'\\') return false;
  }
  return false;
}

bool hasDriveLetter(const char16_t *text, int flags) {
  if (!text || !u16::isAlpha(text[0]) || text[1] != u':') return false;
  if (flags & 1) return text[2] == u'\\';
  return (flags & 2) != 0;
}

bool isAbsoluteWindowsPath(const char16_t *text) {
  if (!text || !*text) return false;
  if (endsWithBackslash(text)) return false;
  return hasDriveLetter(text, 1) || (text[0] == u'\\' && text[1] == u'\\');
}

bool endsWithBackslash(const char16_t *text) {
  if (!text) return false;
  const char16_t *end = text;
  while (*end && *end != u'?') ++end;
  return end > text && end[-1] == u'\\';
}

bool isKnownSchemeUrl(const char16_t *text, int flags) {
  static const char16_t *const kSchemes[] = {u"http:", u"https:", u"mailto:", u"ftp:", u"mms:",
                                             u"rtsp:", u"telnet:", u"gopher:", u""};
  if (!text) return false;
  if (flags & 1) return isPrefixedByListNoCase(text, kSchemes);
  return u16::compareNoCaseN(text, u"http:", 5) == 0;
}

int64_t extensionStart(const StrStore &path) {
  for (uint64_t i = path.length; i-- > 0;) {
    char16_t c = path.string[i];
    if (c == u'.') return static_cast<int64_t>(i) + 1;
    if (c == u'\\') break;
  }
  return 0;
}

bool cutAtLastBackslash(char16_t *text, int flags) {
  char16_t *backslash = findLastCharPointer(text, u'\\');
  if (!backslash) return false;
  backslash[(flags & 1) ? 0 : 1] = 0;
  return true;
}
