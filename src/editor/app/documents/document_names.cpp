// The names of a document (tab captions, prompts, the Open Documents list), its kind and its kind's name, the
// Results column text, the tab colour by the last result and the long-line measure.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/document_sniff.h"
#include "base/file_store.h"
#include "base/str_store.h"
#include "editor/app/common/document_kinds.h"
#include "editor/app/documents/file_encoding_choice.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/common/file_types.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/documents/validate_document.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"
#include "ui/parser_scheme_table.h"

namespace {

constexpr char16_t untitledName[] = u"[Untitled]";
constexpr char16_t browserSourceCaption[] = u"WB Source";
// A web document's tab caption shows at most this many units of its address behind "...".
constexpr size_t captionTailLength = 25;
// The lines detectKindFromText looks at.
constexpr int64_t kindDetectionLines = 25;

// The last segment of an address: behind the last '/' up to a '?' or '#'; "dir/" for an address ending in "/dir/".
std::u16string lastSegmentOf(const std::u16string &address) {
  StrStore segment;
  segment.setUrlFileName(address.c_str(), 2);
  return std::u16string(segment.view());
}

// The blanks go from the two ends before the cut, so a blank just before the '?' stays: " a b
// ?x=1" gives "a b ". The result is a view into the argument, whose text must outlive it.
std::u16string_view withoutQuery(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text.substr(0, text.find_first_of(u"?#"));
}

// ':' counts as a separator too, so "C:a.htm" gives "a.htm" just as "C:/dir/a.htm" does. A path
// ending in a separator gives an empty name.
std::u16string afterLastSeparator(const std::u16string &path) {
  const size_t at = path.find_last_of(u"/:");
  return at == std::u16string::npos ? path : path.substr(at + 1);
}

// The size test must come first: the compare gets bare pointers and a count, and would read past
// the end of a shorter text.
bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && u16::compareNoCaseN(text.data(), prefix.data(), prefix.size()) == 0;
}

bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && u16::compareNoCaseN(a.data(), b.data(), a.size()) == 0;
}

// Both numbers are passed whatever the format holds; one with a single conversion ignores the
// second. The casts match %lld, and snprintf cuts a text too long for the buffer.
std::u16string formatted(const char *format, int64_t a, int64_t b) {
  char text[48];
  std::snprintf(text, sizeof text, format, static_cast<long long>(a), static_cast<long long>(b));
  return u16::fromUtf8(text);
}

} // namespace

// A local file is no web document even if it still has a web address.
bool fileinfoclass::isWebDocument() const { return !file.isLocalFile && !file.webAddress.empty(); }

// The steps run in a fixed order and the later ones overwrite out, so with several flags the last
// step that applies decides. The parameter hides the member of the same name; this->flags is the
// document's state, plain flags the caller's request.
std::u16string &fileinfoclass::getNameString(std::u16string &out, uint32_t flags) const {
  out.clear();
  if ((flags & namestring::folder) != 0) {
    const size_t at = file.path.find_last_of(u'/');
    out = at == std::u16string::npos ? std::u16string() : file.path.substr(0, at);
  }
  // Replaces the whole request, so no other flag of the caller has a say in the steps below.
  if ((flags & namestring::noName) != 0) flags = namestring::path | namestring::address;
  if ((flags & namestring::trimmedNoQuery) != 0) out = withoutQuery(file.path);
  if ((flags & namestring::previewName) != 0) out = previewNameSource();
  if ((flags & namestring::fileName) != 0) {
    if (isWebDocument() && (flags & namestring::address) != 0) {
      out = lastSegmentOf(file.webAddress);
      // An address ending in "/dir/" names a folder, not a file, so the file name is empty.
      if (!out.empty() && out.back() == u'/') out.clear();
    } else {
      std::u16string path;
      // Asks itself for the path alone, which brings in "[Untitled]" for a document without a path
      // unless the caller forbade it. That text has no separator and passes the cut below whole.
      getNameString(path, namestring::path | (flags & namestring::noUntitled));
      out = afterLastSeparator(path);
    }
    // Without this the address step below would replace the short name by the whole address.
    flags &= ~namestring::address;
  }
  if ((flags & namestring::path) != 0) {
    out = file.path;
    if (out.empty() && (flags & namestring::noUntitled) == 0) out = untitledName;
  }
  // Runs after the path step, so the address of a web document replaces the path or "[Untitled]"
  // just written. A browser source without a base address keeps that text.
  if ((flags & namestring::address) != 0 && !file.isLocalFile) {
    if ((this->flags & flagBrowserSource) != 0) {
      if (!file.baseAddress.empty()) out = file.baseAddress;
    } else if (isWebDocument()) {
      // Without a final address the request for the redirected one falls back to the address first
      // asked for.
      const bool redirected = (flags & namestring::redirected) != 0 && !file.webFinalAddress.empty();
      out = redirected ? file.webFinalAddress : file.webAddress;
    }
  }
  if ((flags & namestring::caption) != 0) {
    if ((this->flags & flagBrowserSource) != 0) {
      out = browserSourceCaption;
    } else if (isWebDocument()) {
      out = lastSegmentOf(file.webAddress);
      // The length of the last segment decides, but the tail is taken from the whole address and
      // may include its query. A 30-unit segment in a 60-unit address gives "..." and the units
      // from 35 on, 28 units in all.
      if (out.size() > captionTailLength) {
        const std::u16string &address = file.webAddress;
        out = address.size() > captionTailLength ? u"..." + address.substr(address.size() - captionTailLength) : address;
      }
    } else {
      getNameString(out, namestring::fileName);
    }
    // Added after the shortening, so the mark is never cut off and does not count towards the
    // length.
    if ((flags & namestring::noModifiedMark) == 0 && isModified()) out += u"**";
  }
  return out;
}

std::u16string &fileinfoclass::getDisplayName(std::u16string &out) const {
  std::u16string part;
  if (isWebDocument()) {
    // Both calls fill part and return a reference to it, so the first result must be copied into
    // out before the second call overwrites it. That is why this takes two statements.
    out = u"\"" + getNameString(part, namestring::caption | namestring::noModifiedMark) + u"\" [";
    out += getNameString(part, namestring::fullName) + u"]";
  } else {
    out = u"\"" + getNameString(part, namestring::fileName) + u"\"";
  }
  return out;
}

// With the append flag the text goes behind what out already holds; otherwise out starts empty.
std::u16string &fileinfoclass::getLineEndText(std::u16string &out, uint32_t flags) const {
  if ((flags & lineendtext::append) == 0) out.clear();
  if ((flags & lineendtext::encoding) != 0) {
    const int32_t page = (flags & lineendtext::copyEncoding) != 0 ? file.copyCodePage : file.codePage;
    out += u" [" + encodingDisplayName(page) + u"]";
  }
  if ((flags & lineendtext::lineEnd) != 0) {
    // The mixed state is tested first because the document's separator can name only one kind of
    // line end.
    if ((stateBits & stateMixedLineEnds) != 0) {
      out += u" [mixed EOL]";
    } else {
      // With no text loaded the line end shows as CRLF.
      const ui::LineEnd end = editDocument ? editDocument->separator() : ui::LineEnd::crlf;
      out += end == ui::LineEnd::cr ? u" [CR]" : end == ui::LineEnd::lf ? u" [LF/Unix]" : u" [CRLF]";
    }
  }
  if ((flags & lineendtext::fullStop) != 0) out += u".";
  return out;
}

// A find or replace count of 0 or more takes precedence over the validation results; a negative
// one means there is none. Counts are capped to keep the column narrow: 150 finds show as "99
// finds", 3 errors and 12 warnings as "03e,12w". With no results, or no error count, the text is
// empty.
std::u16string &fileinfoclass::getStatusText(std::u16string &out) const {
  out.clear();
  const int32_t count = edit.findReplaceCount;
  if (count >= 0) {
    out = (flags & flagCountsFinds) != 0 ? formatted("%02lld finds", std::min(count, 99), 0)
                                         : formatted("%03lld repl.", std::min(count, 999), 0);
    return out;
  }
  if (results.handle < 0) return out;
  const int64_t errors = resultInteger(editor::resultErrors);
  if (errors < 0) return out;
  int64_t warnings = resultInteger(editor::resultWarnings);
  // The two-digit format prints it as "-1", so 3 errors without a warning count give "03e,-1w".
  if (warnings < 0) warnings = -1; // no count: whatever the failure, it shows as -1
  out = formatted("%02llde,%02lldw", std::min<int64_t>(errors, 99), std::min<int64_t>(warnings, 99));
  return out;
}

// The default kind stands in only while the document's own kind is unknown, and 0 means that no
// default is set.
int32_t fileinfoclass::getFileType() const {
  const int32_t kind = documentOptions.documentKind;
  if (kind == dockind::unknown && documentOptions.defaultKind != 0) return documentOptions.defaultKind;
  return kind;
}

// The two line-based JSON kinds are named before the lookup, so a table entry cannot rename them.
// Plain JSON takes the table's description and uses the fixed name only when there is no entry.
std::u16string fileinfoclass::getKindName(const ui::ParserSchemeTable &table, int32_t kind) {
  if (kind == dockind::jsonLines) return u"JSON Lines";
  if (kind == dockind::ndjson) return u"NDJSON";
  if (const ui::ParserSchemeEntry *entry = table.find(2, kind, nullptr)) return std::u16string(entry->description.view());
  return kind == dockind::json ? u"JSON" : u"Unknown";
}

// A kind of 0 or less is first looked for in the text, without storing what is found. HTML takes
// the editor's default extension on purpose of the nullptr, as does a kind that has no extension
// of its own.
std::u16string fileinfoclass::getDefaultExtension(std::u16string_view editorDefault) const {
  int32_t kind = getFileType();
  if (kind <= 0) kind = detectKindFromText(editDocument.get());
  const char16_t *extension = kind == dockind::html ? nullptr : documentKindExtension(kind);
  return extension != nullptr ? std::u16string(extension) : std::u16string(editorDefault);
}

// The leading :: picks the free function; inside the class the plain name would find this member,
// which takes no argument.
bool fileinfoclass::isHtmlLikeKind() const {
  return ::isHtmlLikeKind(documentOptions.documentKind);
}

bool fileinfoclass::isValidatableKind() const {
  switch (documentOptions.documentKind) {
  case dockind::html: case dockind::styleSheet: case dockind::script: case dockind::php: case dockind::json:
  case dockind::svg: case dockind::jsonLines: case dockind::ndjson:
    return true;
  default:
    // A document of another kind still counts once it holds validation results.
    return results.handle >= 0;
  }
}

// The sniffer can set several flags for one text, so the order of the tests is the priority:
// markup wins over a style sheet, that over JSON, and so on. A bare XML declaration or a sitemap
// is tested last and counts as HTML.
int32_t detectKindFromText(const ui::EditorControl *document) {
  if (document == nullptr) return dockind::unknown;
  const int64_t lines = std::min(document->lineCount(), kindDetectionLines);
  FileStore store;
  for (int64_t i = 0; i < lines; ++i) {
    const std::u16string line = document->lineText(i);
    StrStore text(line.c_str());
    store.addLineText(text, 0);
  }
  DocumentKindSniffer sniffer(store);
  sniffer.sniff();
  const int32_t found = sniffer.flags;
  if ((found & DocumentKindSniffer::markup) != 0) return dockind::html;
  if ((found & DocumentKindSniffer::styleSheet) != 0) return dockind::styleSheet;
  if ((found & DocumentKindSniffer::json) != 0) return dockind::json;
  if ((found & DocumentKindSniffer::javaScript) != 0) return dockind::script;
  if ((found & DocumentKindSniffer::linkList) != 0) return dockind::text;
  if ((found & (DocumentKindSniffer::xmlDeclaration | DocumentKindSniffer::sitemap)) != 0) return dockind::html;
  return dockind::unknown;
}

// Returns 0 for a type it does not recognize, which detectKind takes as the sign to use the
// default kind. text/html is matched as a prefix, so "text/html; charset=utf-8" passes.
int32_t kindOfMediaType(const EngineApi &engine, std::u16string_view mediaType) {
  if (startsWithNoCase(mediaType, u"text/html") || equalsNoCase(mediaType, u"application/xhtml+xml"))
    return dockind::html;
  if (equalsNoCase(mediaType, u"text/css")) return dockind::styleSheet;
  if (equalsNoCase(mediaType, u"image/svg+xml")) return dockind::svg;
  // The engine's function may be absent; the JSON types then stay unrecognized and give 0. The
  // copy into a string supplies the terminating zero that a view does not promise.
  if (engine.QNBGetInteger5EZW) {
    const std::u16string type(mediaType);
    if (engine.QNBGetInteger5EZW(editor::mediaTypeIsJson, type.c_str()) > 0) return dockind::json;
    if (engine.QNBGetInteger5EZW(editor::mediaTypeIsJsonLines, type.c_str()) > 0) return dockind::jsonLines;
    if (engine.QNBGetInteger5EZW(editor::mediaTypeIsNdjson, type.c_str()) > 0) return dockind::ndjson;
  }
  return 0;
}

// Exactly one source decides, in this order: browser source, media type of a web document, file
// name, then the text itself. The result is stored and announced even when it equals the old kind.
// Without an edit document the stored kind is returned and nothing else happens.
int32_t fileinfoclass::detectKind(const KindDetection &how) {
  if (!editDocument) return documentOptions.documentKind;
  int32_t kind = dockind::unknown;
  if ((flags & flagBrowserSource) != 0) {
    kind = dockind::html;
  } else if (isWebDocument() && !file.webMediaType.empty()) {
    kind = kindOfMediaType(engine_, file.webMediaType);
    if (kind == 0) kind = documentOptions.defaultKind >= 1 ? documentOptions.defaultKind : dockind::unknown;
  } else if (file.isLocalFile && !file.path.empty() && how.fileTypes != nullptr) {
    kind = getFileTypeFromName(*how.fileTypes, file.path, 0);
    // The name told nothing, so the default parser's kind is tried, and a default kind set on the
    // document overrides that in turn.
    if (kind == dockind::noExtension || kind == dockind::unknown) {
      if (!how.defaultParserKey.empty()) {
        const std::u16string key(how.defaultParserKey);
        if (const ui::ParserSchemeEntry *entry = how.fileTypes->find(1, 0, key.c_str())) kind = entry->parserId;
      }
      if (documentOptions.defaultKind >= 1) kind = documentOptions.defaultKind;
    }
  } else if ((flags & flagKeepKind) == 0) {
    kind = dockind::unknown;
    if (documentOptions.defaultKind >= 1) {
      kind = documentOptions.defaultKind;
    } else if (const int32_t found = detectKindFromText(editDocument.get()); found >= 0) {
      kind = found;
    }
  } else {
    kind = documentOptions.documentKind;
  }
  // Must be stored before the window is told, since the window gets only the document and reads
  // the kind from it.
  documentOptions.documentKind = kind;
  applyMessageLineStyles();
  // The window colours the text by the kind and renews the Open Documents row, the tab and the views.
  if (MainWindowServices *window = mainWindowServices()) window->documentKindDecided(this);
  return kind;
}

// Without a main window the detection runs with the default settings of KindDetection.
int32_t fileinfoclass::applyDocumentType() {
  KindDetection how;
  if (MainWindowServices *window = mainWindowServices()) window->kindDetection(how);
  return detectKind(how);
}

// Returns whether the state changed. Switching on does not detect the kind; switching off does.
bool fileinfoclass::setBrowserSource(bool on, int32_t appStyle, const KindDetection &how) {
  const bool isOn = (flags & flagBrowserSource) != 0;
  if (on == isOn) return false;
  if (on) {
    flags |= flagBrowserSource;
    // Only a document without a colour of its own gets the browser source colour, so that
    // switching off can remove it without losing another colour.
    if (appStyle == 0 && documentOptions.tabColour == 0) documentOptions.tabColour = browserSourceTabColour;
    if (editDocument) editDocument->setReadOnly(false);
    return true;
  }
  // The flag must go before detectKind runs, which would otherwise answer HTML because of it.
  flags &= ~flagBrowserSource;
  if (documentOptions.tabColour == browserSourceTabColour) documentOptions.tabColour = 0;
  detectKind(how);
  return true;
}

// Colours are 0x00BBGGRR, so 0xA6A6FF is a light red, 0xA6FFFF a light yellow and 0x006000 a dark
// green; 0 means no colour. Once the text has changed since validation the results no longer
// count, and the document's own colour is used, under style 0 only.
int32_t fileinfoclass::getTabColor(bool colourByResults, int32_t appStyle) const {
  const bool dark = appStyle >= 1 && appStyle <= 3;
  if (colourByResults && (flags & flagChangedSinceValidation) == 0) {
    if (appStyle != 0 && !dark) return 0;
    if (results.handle < 0) return dark ? 0 : documentOptions.tabColour;
    if (resultInteger(editor::resultErrors) > 0) return dark ? 0x000060 : 0xA6A6FF;
    if (resultInteger(editor::resultWarnings) > 0) return dark ? 0x006060 : 0xA6FFFF;
    return dark ? 0x006000 : 0xA6FFA6;
  }
  return appStyle == 0 ? documentOptions.tabColour : 0;
}

// The return value answers for maxLineLength, while flagLongLines follows the separate
// longLineLimit. With a maximum of 100 and lines of 40, 120 and 120 units it returns true, longest
// 120 and lineNumber 2.
bool fileinfoclass::measureLines(bool &measured, uint64_t &longest, int64_t &lineNumber, uint64_t maxLineLength) {
  measured = false;
  longest = 0;
  lineNumber = 0;
  // -1 means not yet measured. A stored answer comes back with measured false and the other
  // outputs 0, so a caller must check measured before using them.
  if (edit.hasLongLines != -1) return edit.hasLongLines != 0;
  bool longLines = false;
  const int64_t lines = editDocument ? editDocument->lineCount() : 0;
  for (int64_t i = 0; i < lines; ++i) {
    const uint64_t length = editDocument->lineText(i).size();
    // The strict comparison keeps the first of several equally long lines. Line numbers count from
    // 1, and 0 remains when there is no line or all are empty.
    if (length > longest) {
      longest = length;
      lineNumber = i + 1;
    }
    if (length > maxLineLength) longLines = true;
  }
  if (longest > longLineLimit) {
    flags |= flagLongLines;
  } else {
    flags &= ~flagLongLines;
  }
  edit.hasLongLines = longLines ? 1 : 0;
  edit.longestLine = longest;
  measured = true;
  return longLines;
}
