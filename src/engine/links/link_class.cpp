// One link of the link set: processing a link text into its key, its status and texts, and its status class.
#include "engine/links/link_class.h"

#include <mutex>
#include <unordered_set>

#include "base/exception.h"
#include "base/global_config.h"
#include "base/str_store.h"
#include "base/url_record.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "platform/text.h"

namespace {

struct Pool {
  std::mutex mutex;
  std::unordered_set<std::u16string> texts; // node-based: a text's address stays while the pool lives
};

Pool &poolOf(TextPool pool) {
  static Pool pools[5];
  return pools[static_cast<int32_t>(pool)];
}

// Cuts text at its '#' fragment, then at its '?' query.
void cutFragmentAndQuery(std::u16string &text) {
  size_t at = text.find(u'#');
  if (at != std::u16string::npos) text.resize(at);
  at = text.find(u'?');
  if (at != std::u16string::npos) text.resize(at);
}

// A drive path with a backslash ("C:\...") or a UNC path ("\\server\...").
bool isWindowsPath(std::u16string_view text) {
  if (text.size() >= 2 && text[0] == u'\\' && text[1] == u'\\') return true;
  return text.size() >= 2 && text[1] == u':' && text.find(u'\\') != std::u16string_view::npos;
}

// A good kind's class: 2, or 4 for a link whose redirects or syntax call for a note.
int32_t goodClass(uint32_t flags) {
  EngineGlobals *globals = engineGlobals();
  const bool fourth = globals && (globals->engineFlags.load() & EngineGlobals::fourthLinkStatusClass);
  int32_t result = 2;
  const ConfigClass *configuration = globals ? globals->defaultConfiguration : nullptr;
  if ((flags & LinkClass::redirected) && configuration) {
    if ((flags & LinkClass::redirectKindMask) == LinkClass::onlyTemporaryRedirects &&
        (configuration->linkChecking.flags & 0x40))
      result = 2;
    else {
      switch (configuration->linkChecking.redirectMessageType) {
      case 1: result = 2; break;
      case 3: result = 3; break;
      default: result = fourth ? 4 : 2; break;
      }
    }
  }
  if (flags & (LinkClass::unencodedSpace | LinkClass::badLocationEncoding | LinkClass::redirectedTo404Page))
    result = 4;
  return result;
}

} // namespace

bool beginsNoCase(std::u16string_view text, const char16_t *prefix) {
  const size_t n = std::char_traits<char16_t>::length(prefix);
  return text.size() >= n && u16::compareNoCaseN(text.data(), prefix, n) == 0;
}

PooledText pooledText(TextPool which, std::u16string_view text) {
  Pool &pool = poolOf(which);
  std::lock_guard<std::mutex> lock(pool.mutex);
  return &*pool.texts.emplace(text).first;
}

LinkClass::LinkClass() { resetStatus(true); }

void LinkClass::SetString_NoCS(const char16_t *text, int32_t mode) {
  if (!link_p.empty())
    throw Exception(u"LinkClass::SetString_NoCS(): link_p should not change (has already been set)");
  const std::u16string given = text ? text : u"";
  link_p = given;
  if (!(mode & unprocessed)) {
    if (!(mode & keepReferences)) {
      StrStore decoded(link_p.c_str());
      decoded.decodeEntities(0);
      link_p.assign(decoded.view());
    }
    if (isWindowsPath(link_p)) {
      StrStore url;
      if (url.setFileUrlFromPath(link_p.c_str())) link_p.assign(url.view());
      cutFragmentAndQuery(link_p);
    } else if (beginsNoCase(link_p, u"file:")) {
      cutFragmentAndQuery(link_p);
    } else if (!beginsNoCase(link_p, u"data:") && !beginsNoCase(link_p, u"mailto:")) {
      UrlRecord url;
      if (url.parse(link_p.c_str(), nullptr)) {
        StrStore serialized;
        url.serialize(serialized, UrlRecord::withoutFragment | UrlRecord::withoutQuery, nullptr);
        queryText = url.query ? std::u16string(url.query->view()) : std::u16string();
        link_p.assign(serialized.view());
      } else {
        cutFragmentAndQuery(link_p);
      }
    }
  }
  linkAsWritten = given;
}

void LinkClass::resetStatus(bool keepResults) {
  statusKind = 1;
  statusText = pooledText(TextPool::status, u"[not checked]");
  if (keepResults) return;
  contentLength = 0;
  dnsStatus = 0;
  imageWidth = imageHeight = 0;
  comment.clear();
  redirectUrls.clear();
  redirectCodes.clear();
  clearFlags(redirected | redirectedToHttps | tooManyRedirects | redirectKindMask | badLocationEncoding |
             redirectedTo404Page);
}

void LinkClass::setStatus(int32_t kind, const char16_t *text, bool markChecked) {
  if (text) statusText = pooledText(TextPool::status, text);
  if (kind > 0) statusKind = kind;
  if (markChecked) setFlags(checked);
}

void LinkClass::setChecked(bool on) {
  if (on) {
    setFlags(checked);
  } else if (has(checked)) {
    clearFlags(checked);
    resetStatus(false);
  }
}

void LinkClass::setText(const char16_t *text, int32_t kind) {
  const bool empty = !text || !text[0];
  auto pooled = [&](PooledText &field, TextPool pool) { field = empty ? nullptr : pooledText(pool, text); };
  switch (kind) {
  case textUserName: pooled(userName, TextPool::userName); break;
  case textPassword: pooled(password, TextPool::password); break;
  case textUserAgent:
    userAgent = !text ? nullptr : pooledText(TextPool::userAgent, text[0] ? text : notSpecifiedAgent);
    break;
  case textComment: comment = empty ? u"" : text; break;
  case textAppendNewComment:
    if (text && comment.find(text) != std::u16string::npos) break;
    [[fallthrough]];
  case textAppendComment:
    if (!text) break;
    if (!comment.empty() && text[0]) comment += u' ';
    comment += text;
    break;
  case textContentType: pooled(contentType, TextPool::mediaType); break;
  case textAcceptLanguage: acceptLanguage = empty ? u"" : text; break;
  default: break;
  }
}

const std::u16string *LinkClass::getText(int32_t kind) const {
  switch (kind) {
  case textUserName: return userName;
  case textPassword: return password;
  case textUserAgent: return userAgent;
  case textComment: return comment.empty() ? nullptr : &comment;
  case textContentType: return contentType;
  case textAcceptLanguage: return acceptLanguage.empty() ? nullptr : &acceptLanguage;
  default: return nullptr;
  }
}

int32_t LinkClass::getStatusClass() const {
  const int32_t kind = statusKind;
  if (kind < 1 || kind > 30) return -1;
  const uint32_t bits = flags.load();
  EngineGlobals *globals = engineGlobals();
  const bool fourth = globals && (globals->engineFlags.load() & EngineGlobals::fourthLinkStatusClass);
  int32_t result;
  if (kind == 1) result = 1;
  else if (kind == 30 || (kind <= 27 && kind % 2 == 1)) result = 3;
  else if (kind == 28 && fourth) result = 4;
  else result = goodClass(bits);
  if (bits & (authRequired | forbidden | rateLimited)) result = fourth ? 4 : 2;
  return result;
}
