#include "engine/api/cookie_store.h"

#include <algorithm>

#include "base/str_store.h"
#include "base/url_record.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace {

// The parts of an address that cookies are matched against.
struct Target {
  bool secure = false;
  std::u16string host; // lower case
  std::u16string path; // "/" and the segments joined by '/'
};

bool parseTarget(std::u16string_view address, Target &target) {
  std::u16string text(address);
  UrlRecord record;
  if (!record.parse(text.c_str(), nullptr) || !record.scheme || !record.hostLower) return false;
  std::u16string_view scheme = record.scheme->view();
  if (scheme != u"http" && scheme != u"https") return false;
  target.secure = scheme == u"https";
  target.host = std::u16string(record.hostLower->view());
  if (target.host.empty()) return false;
  target.path.clear();
  if (record.path) {
    for (uint64_t i = 0; i < record.path->inarray; ++i) {
      target.path += u'/';
      if (const StrStore *segment = (*record.path)[i]) target.path += segment->view();
    }
  }
  if (target.path.empty()) target.path = u"/";
  return true;
}

std::u16string_view trimmed(std::u16string_view text) {
  size_t start = 0;
  size_t end = text.size();
  while (start < end && u16::isSpace(text[start])) ++start;
  while (end > start && u16::isSpace(text[end - 1])) --end;
  return text.substr(start, end - start);
}

std::u16string lowered(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t &unit : out) unit = u16::toLower(unit);
  return out;
}

bool equalsNoCase(std::u16string_view a, const char16_t *b) { return lowered(a) == b; }

// The folder of a request path: up to its last '/' (exclusive), "/" when that leaves nothing.
std::u16string defaultPath(const std::u16string &path) {
  size_t slash = path.rfind(u'/');
  if (slash == std::u16string::npos || slash == 0) return u"/";
  return path.substr(0, slash);
}

bool domainMatches(const std::u16string &host, const std::u16string &domain) {
  if (host == domain) return true;
  return host.size() > domain.size() && host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
         host[host.size() - domain.size() - 1] == u'.';
}

bool pathMatches(const std::u16string &requestPath, const std::u16string &cookiePath) {
  if (requestPath == cookiePath) return true;
  if (requestPath.compare(0, cookiePath.size(), cookiePath) != 0) return false;
  return cookiePath.back() == u'/' || requestPath[cookiePath.size()] == u'/';
}

// Parses a Max-Age value: an optional '-' and decimal digits. False for anything else.
bool parseMaxAge(std::u16string_view text, int64_t &seconds) {
  bool negative = !text.empty() && text[0] == u'-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return false;
  int64_t value = 0;
  for (char16_t unit : text) {
    if (!u16::isAsciiDigit(unit)) return false;
    if (value < 1000000000000) value = value * 10 + (unit - u'0');
  }
  seconds = negative ? -value : value;
  return true;
}

} // namespace

void CookieStore::setCookie(std::u16string_view header, std::u16string_view address) {
  Target target;
  if (!parseTarget(address, target)) return;
  size_t end = header.find(u';');
  std::u16string_view pair = header.substr(0, end);
  size_t equals = pair.find(u'=');
  if (equals == std::u16string_view::npos) return;
  Cookie cookie;
  cookie.name = std::u16string(trimmed(pair.substr(0, equals)));
  cookie.value = std::u16string(trimmed(pair.substr(equals + 1)));
  if (cookie.name.empty()) return;

  bool remove = false;
  std::u16string_view rest = end == std::u16string_view::npos ? std::u16string_view() : header.substr(end + 1);
  while (!rest.empty()) {
    size_t next = rest.find(u';');
    std::u16string_view attribute = rest.substr(0, next);
    rest = next == std::u16string_view::npos ? std::u16string_view() : rest.substr(next + 1);
    size_t split = attribute.find(u'=');
    std::u16string_view key = trimmed(attribute.substr(0, split));
    std::u16string_view value =
        split == std::u16string_view::npos ? std::u16string_view() : trimmed(attribute.substr(split + 1));
    if (equalsNoCase(key, u"domain")) {
      std::u16string domain = lowered(value);
      while (!domain.empty() && domain.front() == u'.') domain.erase(0, 1);
      if (domain.empty()) continue;
      if (!domainMatches(target.host, domain)) return;
      cookie.domain = domain;
      cookie.hostOnly = false;
    } else if (equalsNoCase(key, u"path")) {
      if (!value.empty() && value[0] == u'/') cookie.path = std::u16string(value);
    } else if (equalsNoCase(key, u"max-age")) {
      int64_t seconds = 0;
      if (!parseMaxAge(value, seconds)) continue;
      if (seconds <= 0) {
        remove = true;
      } else {
        cookie.lapses = true;
        cookie.expiresAtMs = sysclock::tickCountMs() + static_cast<uint64_t>(seconds) * 1000u;
      }
    } else if (equalsNoCase(key, u"secure")) {
      cookie.secure = true;
    }
  }
  if (cookie.hostOnly) cookie.domain = target.host;
  if (cookie.path.empty()) cookie.path = defaultPath(target.path);

  auto same = std::find_if(cookies_.begin(), cookies_.end(), [&](const Cookie &held) {
    return held.name == cookie.name && held.domain == cookie.domain && held.path == cookie.path;
  });
  if (remove) {
    if (same != cookies_.end()) cookies_.erase(same);
    return;
  }
  if (same != cookies_.end()) {
    cookie.order = same->order;
    *same = std::move(cookie);
  } else {
    cookie.order = nextOrder_++;
    cookies_.push_back(std::move(cookie));
  }
}

void CookieStore::getCookies(std::u16string_view address, StrStore &out) {
  out.clear();
  const uint64_t now = sysclock::tickCountMs();
  cookies_.erase(std::remove_if(cookies_.begin(), cookies_.end(),
                                [now](const Cookie &held) { return held.lapses && held.expiresAtMs <= now; }),
                 cookies_.end());
  Target target;
  if (!parseTarget(address, target)) return;
  std::vector<const Cookie *> chosen;
  for (const Cookie &held : cookies_) {
    bool hostOk = held.hostOnly ? target.host == held.domain : domainMatches(target.host, held.domain);
    if (hostOk && pathMatches(target.path, held.path) && (!held.secure || target.secure)) chosen.push_back(&held);
  }
  std::stable_sort(chosen.begin(), chosen.end(), [](const Cookie *a, const Cookie *b) {
    if (a->path.size() != b->path.size()) return a->path.size() > b->path.size();
    return a->order < b->order;
  });
  for (const Cookie *held : chosen) {
    if (!out.isEmpty()) out.appendText(u"; ");
    out.appendUnicodeString(held->name);
    out.appendChar(u'=');
    out.appendUnicodeString(held->value);
  }
}
