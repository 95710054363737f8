// UrlRecord: the parts of an address, their setters, the serializer and the process-wide scheme table; the code
// point classes and percent-encoding that the URL parser uses. The state machine is in url_parser.cpp, hosts and
// IPv6 addresses in url_host.cpp.
#include "base/url_record.h"

#include "base/char_tables.h"
#include "base/error_info.h"
#include "base/str_store_small.h"
#include "base/string_array.h"
#include "platform/text.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>

namespace {

// The scheme texts of every record of the process. Entries are never removed while records may point into them;
// releaseSchemeTable deletes the whole table at shutdown.
std::mutex schemeTableMutex;
std::unique_ptr<StringArrayStore> schemeTable;

// The lock is held over both the lookup and the insertion, so two threads that ask for the same
// new text end up with one entry. The returned pointer is used after the lock is gone and
// therefore relies on entries keeping their address while the table grows.
const StrStore *internScheme(const StrStore &text) {
  std::lock_guard<std::mutex> lock(schemeTableMutex);
  if (!schemeTable) schemeTable = std::make_unique<StringArrayStore>();
  if (const StringArrayItem *item = schemeTable->findString(text)) return &item->text;
  int64_t index = -1;
  schemeTable->add(text, StringArrayStore::atEnd | StringArrayStore::allowEmpty | StringArrayStore::noTrim, &index);
  return &schemeTable->itemAt(static_cast<uint64_t>(index))->text;
}

struct SchemePort {
  const char16_t *scheme;
  const char16_t *port; // null: no default port
};

// The texts must be in lower case, because findRelativeScheme compares them exactly. The null port
// of file still counts as a hit there, which keeps "relative scheme without a default port" apart
// from "not a relative scheme".
constexpr SchemePort relativeSchemes[] = {
    {u"http", u"80"}, {u"https", u"443"}, {u"ftp", u"21"}, {u"file", nullptr},
    {u"gopher", u"70"}, {u"ws", u"80"}, {u"wss", u"443"},
};

const SchemePort *findRelativeScheme(const StrStore *scheme) {
  if (!scheme) return nullptr;
  for (const SchemePort &entry : relativeSchemes)
    if (scheme->view() == entry.scheme) return &entry;
  return nullptr;
}

std::unique_ptr<StrStore> copyOf(const StrStore &text) {
  return std::make_unique<StrStore>(text.c_str(), StrStore::exact);
}

// Has the plain function form that copyFrom takes. The caller owns the result, and segment must
// not be null.
StrStore *cloneSegment(const StrStore *segment) { return copyOf(*segment).release(); }

void emptyString(const std::unique_ptr<StrStore> &text) {
  if (text) text->clear();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The record

UrlRecord::UrlRecord() = default;

// Defined here rather than in the header, where ErrorInfo and StrStoreSmall are only declared:
// deleting through their unique_ptr needs the complete types.
UrlRecord::~UrlRecord() = default;

// Fragment, password and query are freed, not emptied, because null is what marks them as absent:
// serialize would write a '?' for an empty query that still exists.
void UrlRecord::clear() {
  errors.reset();
  fragment.reset();
  password.reset();
  query.reset();
  lowerHost_.reset();
  // hostLower may have pointed to the copy freed just above, so it must be set again even when
  // host is null. Sharing is right here because an emptied host has no upper-case letter.
  hostLower = host.get();
  emptyString(host);
  if (port) port->setString(nullptr);
  emptyString(schemeData);
  emptyString(username);
  if (path) path->clear();
  scheme = nullptr;
  flags = 0;
}

void UrlRecord::setScheme(const StrStore *text) { scheme = text ? internScheme(*text) : nullptr; }

// text must not be the record's own lower-case copy, which is freed before text is read. For
// "Example.COM" host keeps that spelling and hostLower points to a second text, "example.com"; for
// "example.com" both pointers are the same object.
void UrlRecord::setHost(const StrStore *text) {
  lowerHost_.reset();
  hostLower = nullptr;
  if (!text) {
    host.reset();
    return;
  }
  if (host)
    host->setStringAndStringLength(text->c_str(), static_cast<int64_t>(text->length));
  else
    host = copyOf(*text);
  hostLower = host.get();
  if (host->hasUpperCase()) {
    lowerHost_ = copyOf(*host);
    // Lowering works unit by unit in place, so the copy keeps its length.
    for (uint64_t i = 0; i < lowerHost_->length; ++i) lowerHost_->string[i] = u16::toLower(lowerHost_->string[i]);
    hostLower = lowerHost_.get();
  }
}

void UrlRecord::setPort(const StrStoreSmall &text) {
  if (port)
    *port = text;
  else
    port = std::make_unique<StrStoreSmall>(text);
}

void UrlRecord::setQuery(const StrStore *text) {
  if (!text) {
    query.reset();
    return;
  }
  if (query)
    query->setStringAndStringLength(text->c_str(), static_cast<int64_t>(text->length));
  else
    query = copyOf(*text);
}

void UrlRecord::setPathSegments(const PointerArrayManagerT<StrStore> *list) {
  if (!list) {
    path.reset();
    return;
  }
  if (list == path.get()) return;
  if (!path) path = std::make_unique<PointerArrayManagerT<StrStore>>();
  path->copyFrom(*list, &cloneSegment);
}

// A null text adds an empty segment, which still counts in the output: the segments "a" and ""
// serialize as "/a/".
int64_t UrlRecord::addPathSegment(const char16_t *text) {
  if (!path) path = std::make_unique<PointerArrayManagerT<StrStore>>();
  path->add(new StrStore(text ? text : u"", StrStore::exact));
  return static_cast<int64_t>(path->inarray);
}

int64_t UrlRecord::addPathSegment(const StrStore &text) {
  if (!path) path = std::make_unique<PointerArrayManagerT<StrStore>>();
  path->add(copyOf(text).release());
  return static_cast<int64_t>(path->inarray);
}

// An empty text returns before the flags are touched. The bits of messageFlags are numbered
// differently from those of flags and must be translated: aboutSpaces (4) sets 0x20 and 0x40.
void UrlRecord::addValidationMessage(const char16_t *text, int messageFlags) {
  if (!text || !*text) return;
  if (!errors) errors = std::make_unique<ErrorInfo>();
  errors->addError(ErrorInfo::textOnly, text);
  if (messageFlags & (reported | 2)) flags |= messageFlag;
  if (messageFlags & aboutSpaces) flags |= messageFlag | spaceMessageFlag;
}

void UrlRecord::addValidationMessage(const StrStore &text, int messageFlags) {
  addValidationMessage(text.c_str(), messageFlags);
}

// Judges by the scheme text, whereas serialize goes by relativeFlag. setScheme does not touch that
// flag, so whoever changes the scheme has to keep the two in step.
bool UrlRecord::isRelativeScheme() const { return findRelativeScheme(scheme) != nullptr; }

bool UrlRecord::isMailto() const { return scheme && scheme->view() == u"mailto"; }

const char16_t *UrlRecord::defaultPort() const {
  const SchemePort *entry = findRelativeScheme(scheme);
  return entry ? entry->port : nullptr;
}

void UrlRecord::shrinkToFit() {
  // lowerHost_ is listed instead of hostLower, which may be host itself and would then be handled
  // twice.
  for (StrStore *part : {host.get(), schemeData.get(), username.get(), fragment.get(), password.get(), query.get(),
                         lowerHost_.get()})
    if (part) part->shrinkToFit();
  if (port) port->moveToInline();
  if (errors && errors->text) errors->text->shrinkToFit();
  if (path) {
    for (uint64_t i = 0; i < path->inarray; ++i)
      if ((*path)[i]) (*path)[i]->shrinkToFit();
    path->shrinkArrayLength();
  }
}

void UrlRecord::serialize(StrStore &out, int serializeFlags, int32_t *status) const {
  if (status) *status = 0;
  out.clear();
  if (scheme && scheme->view() == u"data") {
    if (status) *status = 3;
    return;
  }
  if (scheme) out.appendStore(*scheme).appendChar(u':');
  if (flags & relativeFlag) {
    out.appendText(u"//");
    // The password counts by its presence, the username by its length: user "u" with an empty
    // password gives "u:@", while an empty user without a password gives no '@' at all.
    if ((username && username->length) || password) {
      if (username) out.appendStore(*username);
      if (password) out.appendChar(u':').appendStore(*password);
      out.appendChar(u'@');
    }
    const StrStore *shownHost = (serializeFlags & hostAsParsed) ? host.get() : hostLower;
    if (shownHost) out.appendHost(*shownHost, true);
    if (port && port->length) out.appendChar(u':').appendChars(port->c_str(), static_cast<size_t>(port->length));
    out.appendChar(u'/');
    if (path) {
      for (uint64_t i = 0; i < path->inarray; ++i) {
        if (i) out.appendChar(u'/');
        if ((*path)[i]) out.appendStore(*(*path)[i]);
      }
    }
  } else if (schemeData) {
    out.appendStore(*schemeData);
  }
  if (!(serializeFlags & withoutQuery) && query) out.appendChar(u'?').appendStore(*query);
  if (!(serializeFlags & withoutFragment) && fragment) out.appendChar(u'#').appendStore(*fragment);
}

// text must not point into out, which is emptied before the parse reads it.
bool urlToText(StrStore &out, const char16_t *text) {
  out.clear();
  UrlRecord record;
  if (!record.parse(text, nullptr)) return false;
  int32_t status = 0;
  record.serialize(out, 0, &status);
  return status == 0;
}

// The mutex covers the table only. Records read their scheme without it, so each pointer from
// internScheme dangles after this call.
void releaseSchemeTable() {
  std::lock_guard<std::mutex> lock(schemeTableMutex);
  schemeTable.reset();
}

// ---------------------------------------------------------------------------------------------------------------
// Code point classes and percent-encoding

bool isUrlCodePoint(uint32_t codePoint) {
  if (codePoint < 0x80) return std::u16string_view(u"!$&'()*+,-./:;=?@_~").find(static_cast<char16_t>(codePoint)) !=
                               std::u16string_view::npos;
  // The C1 controls from U+0080 to U+009F fall out here. The upper bound stops at U+10FFFD because
  // the last two code points are noncharacters.
  if (codePoint < 0xA0 || codePoint > 0x10FFFD) return false;
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;
  return !isUnicodeNoncharacter(codePoint);
}

namespace {

// The ASCII units a plain relative URL may hold besides '#': letters, digits and ! $ & ' ( ) * + , - . / ; = ? @ _ ~.
constexpr std::array<bool, 128> plainRelativeUnits = [] {
  std::array<bool, 128> table{};
  for (char16_t c = u'a'; c <= u'z'; ++c) table[c] = true;
  for (char16_t c = u'A'; c <= u'Z'; ++c) table[c] = true;
  for (char16_t c = u'0'; c <= u'9'; ++c) table[c] = true;
  // '%' and ':' are left out, so "a%20b" and "a:b" are left to the parser.
  for (char16_t c : std::u16string_view(u"!$&'()*+,-./;=?@_~")) table[c] = true;
  return table;
}();

} // namespace

// An empty text gives true. A single leading slash passes, while two would begin an authority.
bool isPlainRelativeUrl(std::u16string_view text) {
  if (text.substr(0, 2) == u"//") return false;
  bool fragment = false;
  for (char16_t c : text) {
    // The range test must come first, as it keeps the index inside the table.
    if (c < 128 && plainRelativeUnits[c]) continue;
    if (c == u'#' && !fragment) {
      fragment = true;
      continue;
    }
    return false;
  }
  return true;
}

// Looks at single units only: a '%' passes whatever follows it, so "%zz" gives true.
bool hasOnlyUriCharacters(const char16_t *text) {
  if (!text) return true;
  static constexpr std::u16string_view allowed = u"!#$%&'()*+,-./:;=?@[]_~";
  for (const char16_t *p = text; *p; ++p) {
    char16_t c = *p;
    bool alnum = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    if (!alnum && allowed.find(c) == std::u16string_view::npos) return false;
  }
  return true;
}

// A space shows the difference between the sets: it becomes "%20" by default and stays as it is
// with flag 1.
void percentEncodeCodePoint(uint32_t codePoint, StrStore &out, int encodeFlags) {
  bool inSet;
  if (encodeFlags & 1)
    inSet = codePoint < 0x20 || codePoint > 0x7E;
  else
    inSet = codePoint <= 0x20 || codePoint > 0x7E || codePoint == u'"' || codePoint == u'#' || codePoint == u'<' ||
            codePoint == u'>' || codePoint == u'?' || codePoint == u'`';
  if (!inSet) {
    // The cast loses nothing, since both sets contain everything above U+007E.
    out.appendChar(static_cast<char16_t>(codePoint));
    return;
  }
  // Must precede the choice of length, so that the replacement is written as its own three bytes,
  // "%EF%BF%BD".
  if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) codePoint = 0xFFFD;
  uint8_t bytes[4];
  int n;
  if (codePoint < 0x80) {
    bytes[0] = static_cast<uint8_t>(codePoint);
    n = 1;
  } else if (codePoint < 0x800) {
    // U+00E9 gives C3 A9, written as "%C3%A9".
    bytes[0] = static_cast<uint8_t>(0xC0 | (codePoint >> 6));
    bytes[1] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
    n = 2;
  } else if (codePoint < 0x10000) {
    // U+20AC gives E2 82 AC.
    bytes[0] = static_cast<uint8_t>(0xE0 | (codePoint >> 12));
    bytes[1] = static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes[2] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
    n = 3;
  } else {
    // U+1F600 gives F0 9F 98 80.
    bytes[0] = static_cast<uint8_t>(0xF0 | (codePoint >> 18));
    bytes[1] = static_cast<uint8_t>(0x80 | ((codePoint >> 12) & 0x3F));
    bytes[2] = static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes[3] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
    n = 4;
  }
  for (int i = 0; i < n; ++i) out.appendPercentByte(bytes[i]);
}

// ---------------------------------------------------------------------------------------------------------------
// StrStore members

StrStore &StrStore::appendPercentByte(uint8_t byte) {
  static constexpr char16_t hex[] = u"0123456789ABCDEF";
  // The array has no terminator, hence the explicit length in the call below. The byte 0x2F
  // becomes "%2F".
  const char16_t escape[3] = {u'%', hex[byte >> 4], hex[byte & 0xF]};
  return appendChars(escape, 3);
}

// Ignores case and needs the colon: "HTTP:x" gives true, "http" alone false.
bool StrStore::hasRelativeSchemePrefix() const {
  if (length == 0) return false;
  char16_t first = string[0];
  if (!((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z'))) return false;
  for (const SchemePort &entry : relativeSchemes) {
    size_t n = u16::length(entry.scheme);
    // The length test guards the read of string[n]. The colon must stand right after the name, so
    // "https:" fails against "http" (unit 4 is 's') and matches only at "https".
    if (length > n && string[n] == u':' && u16::compareNoCaseN(string, entry.scheme, n) == 0) return true;
  }
  return false;
}
