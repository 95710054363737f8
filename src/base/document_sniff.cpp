// Document-kind sniffing over the lines of a FileStore, the FileStore questions built on it, and the tables of
// document kinds, file extensions and media types.
#include "base/document_sniff.h"

#include "base/encoding_detect.h"
#include "base/error_ids.h"
#include "base/error_info.h"
#include "base/file_store.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "platform/text.h"

#include <string_view>

namespace {

// The code of a load refused for binary data.

// The Sitemaps protocol namespace and how much of it is compared (its versions differ after that).
constexpr const char16_t *kSitemapNamespace = u"http://www.sitemaps.org/schemas/sitemap/0.9";
constexpr size_t kSitemapNamespaceCompared = 39;
constexpr const char16_t *kAtomNamespace = u"http://www.w3.org/2005/Atom";
constexpr size_t kAtomNamespaceCompared = 27;

// The XML roots are looked for in this many first lines, while the lines looked at hold at most kRootScanUnits.
constexpr uint64_t kRootScanLines = 10;
constexpr uint64_t kRootScanUnits = 4095;

// A link list is judged by this many first lines.
constexpr uint64_t kLinkListLines = 10;

// At-rule names that make a style sheet (prefix match ignoring case), ended by an empty text.
constexpr const char16_t *kAtRules[] = {u"charset", u"font-face", u"import",           u"media",
                                        u"namespace", u"page",    u"phonetic-alphabet", u""};

// Markers of a script at the start of a line, and the words that mark one after any number of '('.
constexpr const char16_t *kScriptComments[] = {u"/*JS*/", u"/*BRDJS*/"};
constexpr const char16_t *kScriptWords[] = {u"function", u"window.", u"this.", u"$(", u"getElement", u"var "};

// The URL schemes of a link list (prefix match ignoring case), ended by an empty text.
constexpr const char16_t *kLinkSchemes[] = {u"http:",   u"https:", u"mailto:", u"ftp:", u"mms:",
                                            u"rtsp:",   u"telnet:", u"gopher:", u""};

constexpr const char16_t *kLinkListMarker = u"QNBJOBTYPELINKCHECKTEXTLIST";
constexpr const char16_t *kRandomLinkMarkers[] = {u"BRDJOBTYPELINKCHECKTEXTRANDOM", u"QNBJOBTYPELINKCHECKTEXTRANDOM"};

// Extensions of markup pages, ended by an empty text.
constexpr const char16_t *kHtmlExtensions[] = {
    u"htm",  u"html", u"shtm", u"shtml", u"asa", u"asp", u"aspx", u"cfm", u"cfml", u"dwt",   u"inc",
    u"jsp",  u"php",  u"php3", u"php4",  u"rt",  u"sgml", u"sgm", u"smi", u"smil", u"tpl",  u"vtm",
    u"vtml", u"wml",  u"xhtml", u""};

// The text of line index (terminated); the line must exist.
const char16_t *lineText(const FileStore &store, uint64_t index) { return store.lines[index]->c_str(); }

std::u16string_view lineAt(const FileStore &store, uint64_t index) { return store.lines[index]->view(); }

// True when text begins with prefix (case-sensitive); text is terminated.
bool startsWith(const char16_t *text, const char16_t *prefix) {
  return u16::compareN(text, prefix, u16::length(prefix)) == 0;
}

// True when text begins with prefix ignoring case; text is terminated.
bool startsWithNoCase(const char16_t *text, const char16_t *prefix) {
  return u16::compareNoCaseN(text, prefix, u16::length(prefix)) == 0;
}

// True when a script marker stands at p: a marking comment, or one of the script words after any number of '('.
bool startsWithScriptMarker(const char16_t *p) {
  for (const char16_t *marker : kScriptComments) {
    if (startsWith(p, marker)) return true;
  }
  while (*p == u'(') ++p;
  for (const char16_t *word : kScriptWords) {
    if (startsWith(p, word)) return true;
  }
  return false;
}

// True when the markup text holds "<!doctype" or "<html" ignoring case.
bool holdsDoctypeOrHtml(std::u16string_view line) {
  return viewFind(line, u"<!doctype", 0, true) >= 0 || viewFind(line, u"<html", 0, true) >= 0;
}

bool isBlank(std::u16string_view line) {
  for (char16_t c : line) {
    if (!u16::isSpace(c)) return false;
  }
  return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The sniffer

void DocumentKindSniffer::sniff() {
  flags = (flags & ~0xF) | scanned;
  decided = true;
  lineIndex = 0;
  lineCount = lines->lines.inarray;
  for (; lineIndex < lineCount; ++lineIndex) {
    cursor = lineText(*lines, lineIndex);
    const bool sheet = scanLine();
    if (!decided) continue;
    if (sheet) flags |= styleSheet;
    break;
  }

  if (!(flags & xmlDeclaration)) return;
  uint64_t units = 0;
  for (lineIndex = 0; lineIndex < lineCount && lineIndex < kRootScanLines && units <= kRootScanUnits; ++lineIndex) {
    cursor = lineText(*lines, lineIndex);
    scanXmlRoot();
    if (decided) break;
    units += lineAt(*lines, lineIndex).size();
  }
}

bool DocumentKindSniffer::scanLine() {
  decided = true;
  while (*cursor && u16::isSpace(*cursor)) ++cursor;
  if (startsWithScriptMarker(cursor)) {
    flags |= javaScript;
    return false;
  }
  for (;; ++cursor) {
    switch (*cursor) {
    case 0:
      decided = false;
      return false;
    case u'<':
      if (startsWithNoCase(cursor, u"<!doctype html")) {
        flags |= markup | html5Doctype;
      } else if (startsWithNoCase(cursor, u"<!doctype") || startsWithNoCase(cursor, u"<html")) {
        flags |= markup;
      } else if (startsWithNoCase(cursor, u"<?xml ")) {
        flags |= xmlDeclaration;
      }
      return false;
    case u'@':
      if (isPrefixedByListNoCase(cursor + 1, kAtRules)) return true;
      break;
    case u'/':
      if (cursor[1] == u'*') return true;
      if (cursor[1] == u'/') {
        int32_t marker = 0;
        flags |= lines->isLinkList(&marker) ? linkList : javaScript;
        return false;
      }
      break;
    case u'{':
      // The next unit that is not white space, on this line or a later one, tells JSON from a style sheet.
      ++cursor;
      while (true) {
        while (*cursor && u16::isSpace(*cursor)) ++cursor;
        if (*cursor) break;
        if (++lineIndex >= lineCount) return true;
        cursor = lineText(*lines, lineIndex);
      }
      if (*cursor == u'"') {
        flags |= json;
        return false;
      }
      return true;
    default:
      break;
    }
  }
}

void DocumentKindSniffer::scanXmlRoot() {
  decided = false;
  while (*cursor && u16::isHtmlSpace(*cursor)) ++cursor;
  for (; *cursor; ++cursor) {
    if (*cursor == u'<') {
      const char16_t *name = cursor + 1;
      if (startsWith(name, u"urlset")) {
        rootsSeen |= rootUrlset;
      } else if (startsWith(name, u"rss")) {
        rootsSeen |= rootRss;
      } else if (startsWith(name, u"sitemapindex")) {
        rootsSeen |= rootSitemapIndex;
      } else if (startsWith(name, u"feed")) {
        rootsSeen |= rootFeed;
      } else if ((rootsSeen & rootRss) && startsWith(name, u"channel")) {
        flags |= rss;
        decided = true;
        return;
      }
      continue;
    }
    if (*cursor != u'x' || !(rootsSeen & (rootUrlset | rootSitemapIndex | rootFeed)) || !startsWith(cursor, u"xmlns")) {
      continue;
    }
    // xmlns = "value": a namespace that names the root decides.
    const char16_t *p = cursor + 5;
    while (*p && u16::isSpace(*p)) ++p;
    if (*p != u'=') continue;
    ++p;
    while (*p && u16::isSpace(*p)) ++p;
    if (*p == u'"' || *p == u'\'') ++p;
    if (u16::compareNoCaseN(p, kSitemapNamespace, kSitemapNamespaceCompared) == 0) {
      if (rootsSeen & rootUrlset) {
        flags |= sitemap;
      } else if (rootsSeen & rootSitemapIndex) {
        flags |= sitemapIndex;
      }
      decided = true;
      return;
    }
    if ((rootsSeen & rootFeed) && u16::compareNoCaseN(p, kAtomNamespace, kAtomNamespaceCompared) == 0) {
      flags |= atomFeed;
      decided = true;
      return;
    }
  }
}

bool looksLikeStyleSheet(const FileStore &store) {
  DocumentKindSniffer sniffer(store);
  sniffer.sniff();
  return sniffer.flags & DocumentKindSniffer::styleSheet;
}

bool looksLikeSitemap(const FileStore &store) {
  DocumentKindSniffer sniffer(store);
  sniffer.sniff();
  return sniffer.flags & DocumentKindSniffer::sitemap;
}

// ---------------------------------------------------------------------------------------------------------------
// FileStore questions

int32_t FileStore::classifyDocument() const {
  if (containsDoctypeOrHtml()) return documentKinds::html;
  DocumentKindSniffer sniffer(*this);
  sniffer.sniff();
  const int32_t found = sniffer.flags;
  if (found & DocumentKindSniffer::styleSheet) return documentKinds::styleSheet;
  if (found & DocumentKindSniffer::json) return documentKinds::json;
  if (found & DocumentKindSniffer::javaScript) return documentKinds::javaScript;
  if (found & DocumentKindSniffer::linkList) return documentKinds::linkList;
  if (found & DocumentKindSniffer::markup) return documentKinds::html;
  return -1;
}

bool FileStore::containsDoctypeOrHtml() const {
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    if (holdsDoctypeOrHtml(lineAt(*this, i))) return true;
  }
  return false;
}

bool FileStore::startsWithHtml5Doctype() const {
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    std::u16string_view line = lineAt(*this, i);
    while (!line.empty() && u16::isHtmlSpace(line.front())) line.remove_prefix(1);
    if (line.empty()) continue;
    return viewBeginsWith(line, u"<!doctype html", true);
  }
  return false;
}

bool FileStore::startsWithXmlDeclaration() const {
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    const std::u16string_view line = lineAt(*this, i);
    if (isBlank(line)) continue;
    return viewBeginsWith(line, u"<?xml", false);
  }
  return false;
}

bool FileStore::looksLikeJavaScript() const {
  bool first = true;
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    std::u16string_view line = lineAt(*this, i);
    while (!line.empty() && u16::isSpace(line.front())) line.remove_prefix(1);
    if (line.empty()) continue;
    if (viewBeginsWith(line, u"function", true)) return true;
    if (first && viewBeginsWith(line, u"//", false)) return true;
    first = false;
    if (line.find_first_of(u"<{") != std::u16string_view::npos) return false;
  }
  return false;
}

bool FileStore::isLinkList(int32_t *markerFound) const {
  uint64_t count = lines.inarray;
  if (count > kLinkListLines) {
    count = kLinkListLines;
  } else if (count > 0 && lineAt(*this, count - 1).empty()) {
    --count;
  }
  if (count == 0) return false;
  if (lineAt(*this, 0) == kLinkListMarker) {
    if (markerFound) *markerFound = 1;
    return true;
  }
  for (uint64_t i = 0; i < count; ++i) {
    if (!isPrefixedByListNoCase(lineText(*this, i), kLinkSchemes)) return false;
  }
  return true;
}

bool FileStore::isRandomLinkText(int32_t *flags) const {
  if (lines.inarray == 0) return false;
  const std::u16string_view first = lineAt(*this, 0);
  for (const char16_t *marker : kRandomLinkMarkers) {
    if (first == marker) {
      if (flags) *flags |= 1;
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Files, extensions and media types

bool fileLooksLikeHtml(const char16_t *path, int32_t *flags) {
  FileStore store;
  CodePageRequest request; // the code page is detected
  // The first 2048 bytes may end inside a UTF-8 sequence, and only markup is looked for: the bytes are not checked
  // for encoding problems (a 0 byte is still refused).
  const uint32_t load = FileStore::loadFirst2048 | FileStore::loadRefuseBinary | FileStore::loadSkipEncodingChecks;
  if (store.loadFile(path, "rb", &request, load) != 1) {
    if (store.errors && store.errors->code == baseid::binaryData && flags) *flags |= sniffedflag::binary;
    return false;
  }
  return store.containsDoctypeOrHtml();
}

const char16_t *documentKindExtension(int32_t kind) {
  switch (kind) {
  case documentKinds::html:
    return u"html";
  case documentKinds::styleSheet:
    return u"css";
  case documentKinds::javaScript:
    return u"js";
  case documentKinds::xml:
    return u"xml";
  case documentKinds::json:
    return u"json";
  case documentKinds::text:
    return u"txt";
  case documentKinds::csv:
    return u"csv";
  case documentKinds::svg:
    return u"svg";
  case documentKinds::jsonLines:
    return u"jsonl";
  case documentKinds::ndjson:
    return u"ndjson";
  default:
    return nullptr;
  }
}

int32_t classifyHtmlExtension(const StrStore &extension) {
  if (extension.isEmpty()) return 10;
  return extension.isInListNoCase(kHtmlExtensions) ? 1 : -1;
}

int32_t isTextHtmlMediaType(const StrStore &mediaType) { return mediaType.beginsWithNoCase(u"text/html") ? 1 : -1; }
