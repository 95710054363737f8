// The cache manifest checker: the header line and the sections of an application cache manifest.
#include "engine/core/cache_manifest_checker.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/exception.h"
#include "base/file_store.h"
#include "base/str_store.h"
#include "base/url_record.h"
#include "engine/api/job_class.h"
#include "engine/core/cache_manifest_messages.h"
#include "engine/core/core_ids.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_report.h"
#include "engine/core/val_engine.h"

namespace {

using View = std::u16string_view;

constexpr View headerWord = u"CACHE MANIFEST";
constexpr const char16_t *referenceAddress = u"https://web.dev/articles/appcache-removal";

bool isBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

View trimBlanks(View text) {
  size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// The scheme of a parsed address, or empty: none when the parse failed, and a one-letter scheme (a drive letter)
// counts as none.
View schemeOf(const UrlRecord &url, bool parsed) {
  if (!parsed || !url.scheme || url.scheme->length <= 1) return View();
  return url.scheme->view();
}

// Whether text begins with a scheme and its colon (a letter, then letters, digits, "+", "-" or ".").
bool writtenWithScheme(View text) {
  if (text.empty() || !((text[0] | 0x20) >= u'a' && (text[0] | 0x20) <= u'z')) return false;
  for (size_t i = 1; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit == u':') return i > 1;
    const bool schemeUnit = ((unit | 0x20) >= u'a' && (unit | 0x20) <= u'z') || (unit >= u'0' && unit <= u'9') ||
                            unit == u'+' || unit == u'-' || unit == u'.';
    if (!schemeUnit) return false;
  }
  return false;
}

enum class Section { cache, fallback, network, settings, unknown };

// Texts seen once, for the duplicate checks.
class SeenTexts {
public:
  // True when text was new (it is remembered).
  bool remember(View text) { return seen.emplace(text).second; }

private:
  std::unordered_set<std::u16string> seen;
};

class SectionPass {
public:
  explicit SectionPass(ValEngine &engine) : engine(engine), document(engine.run.job->document) {
    const UrlRecord &own = engine.run.job->getSourceUrlRecord();
    manifestScheme = schemeOf(own, !(own.flags & UrlRecord::failedFlag));
    base = manifestScheme.empty() ? nullptr : &own;
    link.text = &linkText;
    link.flags = 32;
  }

  void run() {
    for (uint64_t i = 1; i < document.lines.inarray; ++i) {
      const View line = trimBlanks(document.lines[i]->view());
      if (line.empty() || line[0] == u'#') continue;
      checkLine(static_cast<int64_t>(i), line);
    }
  }

private:
  void report(int64_t index, ManifestMessage message, std::initializer_list<View> args = {}) {
    reportLineEntry(engine, index, manifestMessage(message), args);
  }

  // Records text as a link of the document of that type, placed on line index at column.
  void addLink(const char16_t *type, View text, int64_t index, int64_t column) {
    linkText.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
    link.typeText.setString(type);
    link.setPlace(index + 1, column);
    engine.addLink(link);
  }

  void checkLine(int64_t index, View line) {
    if (line.back() == u':') {
      const View name = line.substr(0, line.size() - 1);
      if (name == u"CACHE") section = Section::cache;
      else if (name == u"FALLBACK") section = Section::fallback;
      else if (name == u"NETWORK") section = Section::network;
      else if (name == u"SETTINGS") section = Section::settings;
      else {
        StrStore quoted;
        if (name.size() <= 80) quoted.appendChar(u'"').appendUnicodeString(name).appendText(u"\" ");
        report(index, ManifestMessage::unknownSection, {quoted.view()});
        section = Section::unknown;
      }
      return;
    }
    switch (section) {
    case Section::unknown:
      report(index, ManifestMessage::unknownSectionLine);
      break;
    case Section::cache: checkCacheLine(index, line); break;
    case Section::fallback: checkFallbackLine(index, line); break;
    case Section::network: checkNetworkLine(index, line); break;
    case Section::settings:
      if (line != u"prefer-online")
        report(index, ManifestMessage::unknownSetting);
      break;
    }
  }

  // Whether the address was not listed before: written with a scheme it is compared as written, otherwise in its
  // resolved form (as written when it cannot be resolved). url receives the parse.
  bool firstTime(View address, UrlRecord &url, bool &parsed, SeenTexts &written, SeenTexts &resolved) {
    const StrStore text(address.data(), address.data() + address.size(), StrStore::none);
    parsed = url.parse(text.c_str(), base);
    if (writtenWithScheme(address)) return written.remember(address);
    if (!parsed) return resolved.remember(address);
    StrStore serialized;
    url.serialize(serialized, 0, nullptr);
    return resolved.remember(serialized.view());
  }

  void checkScheme(int64_t index, const UrlRecord &url, bool parsed, ManifestMessage message) {
    const View scheme = schemeOf(url, parsed);
    if (manifestScheme.empty() || scheme.empty() || scheme == manifestScheme || manifestScheme == u"file") return;
    report(index, message, {scheme, manifestScheme});
  }

  void checkCacheLine(int64_t index, View line) {
    if (line.find(u'#') != View::npos)
      report(index, ManifestMessage::cacheFragment);
    UrlRecord url;
    bool parsed = false;
    if (!firstTime(line, url, parsed, cacheWritten, cacheResolved))
      report(index, ManifestMessage::cacheAgain);
    checkScheme(index, url, parsed, ManifestMessage::cacheScheme);
    addLink(u"APPCACHE CACHE", line, index, 1);
  }

  void checkFallbackLine(int64_t index, View line) {
    if (line.find(u'#') != View::npos)
      report(index, ManifestMessage::fallbackFragment);
    size_t gap = 0;
    while (gap < line.size() && !isBlank(line[gap])) ++gap;
    if (gap == line.size()) {
      report(index, ManifestMessage::fallbackFormat);
      return;
    }
    UrlRecord url;
    bool parsed = false;
    if (!firstTime(line.substr(0, gap), url, parsed, fallbackWritten, fallbackResolved))
      report(index, ManifestMessage::fallbackAgain);
    // The second URL, when present, is a link of the document, placed at its last occurrence in the line.
    const View target = trimBlanks(line.substr(gap));
    if (!target.empty()) {
      const View written = document.lines[static_cast<uint64_t>(index)]->view();
      addLink(u"APPCACHE FALLBACK", target, index, static_cast<int64_t>(written.rfind(target)) + 1);
    }
  }

  void checkNetworkLine(int64_t index, View line) {
    if (line.find(u'#') != View::npos)
      report(index, ManifestMessage::networkFragment);
    if (!networkLines.remember(line)) report(index, ManifestMessage::networkAgain);
    UrlRecord url;
    const StrStore text(line.data(), line.data() + line.size(), StrStore::none);
    const bool parsed = url.parse(text.c_str(), base);
    checkScheme(index, url, parsed, ManifestMessage::networkScheme);
  }

  ValEngine &engine;
  FileStore &document;
  View manifestScheme;              // the scheme of the manifest's own address; empty: none
  const UrlRecord *base = nullptr;  // the manifest's address when it has a scheme
  Section section = Section::cache;
  SeenTexts cacheWritten, cacheResolved, fallbackWritten, fallbackResolved, networkLines;
  StrStore linkText; // the text of the link being recorded
  LinkArgs link;
};

} // namespace

void checkCacheManifestSectionLines(ValEngine &engine) { SectionPass(engine).run(); }

void ValEngine::checkCacheManifestSections() {
  if (run.job) checkCacheManifestSectionLines(*this);
}

void ValEngine::checkCacheManifest() {
  try {
    FileStore *document = run.job ? &run.job->document : nullptr;
    const View header = document && document->lines.inarray > 0 ? document->lines[0]->view() : View();
    const bool valid = header.substr(0, headerWord.size()) == headerWord &&
                       (header.size() == headerWord.size() || isBlank(header[headerWord.size()]));
    if (!valid) {
      reportLineEntry(*this, 0, manifestMessage(ManifestMessage::header));
    } else {
      reportNote(*this, manifestMessage(ManifestMessage::obsolete), {referenceAddress});
      if (trimBlanks(header).size() > headerWord.size())
        reportLineEntry(*this, 0, manifestMessage(ManifestMessage::extraText));
      checkCacheManifestSections();
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(coreids::cacheManifestCheck, caught);
  }
  addRunSummaryMessages(9);
}
