// The markup scanner: tokens of a generated HTML document (a realistic mix of indented start and end tags with
// attributes, text with character references, comments, multi-line tags, script and style content) must come at a
// steady rate per megabyte, at about 100 KB and at about 10 MB; and of a document that is mostly the inside of long
// tags (long quoted values, many attributes), at the same sizes.
//
// The rate counts the document's UTF-16 units as bytes (the document is ASCII apart from a few letters), so MB/s is
// megabytes of HTML source per second.
#include "base/file_store.h"
#include "engine/markup/scanner_state.h"
#include "engine/markup/token_record.h"
#include "engine/markup/markup_scanner.h"
#include "engine/markup/scanner_host.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A host that answers at once, as a quiet document would have it.
class QuietHost : public ScannerHost {
public:
  void report(ScannerMessage, const Location &) override {}
  int64_t validateCharacterReference(const ScannerState &, int64_t ampersand) override { return ampersand; }
  int64_t countStrayGreaterThan() override { return 0; }
  bool isHtml5Document() override { return true; }
  bool isXmlDocument() override { return false; }
  uint32_t elementContext() override { return 0; }
  void phpStarted() override {}
  bool looksLikeAttributeAssignment(const char16_t *, int64_t, int64_t, int64_t *position) override {
    *position = -1;
    return false;
  }
  bool isConfiguredTag(std::u16string_view) override { return false; }
};

const char16_t kHead[] =
    u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n  <meta charset=\"utf-8\">\n"
    u"  <title>Caf\u00e9 menu &amp; prices</title>\n"
    u"  <link rel=\"stylesheet\" href=\"/css/site.css\" media=\"screen\">\n"
    u"  <style>\n    body { margin: 0; font: 14px/1.4 sans-serif; }\n    .item > a { color: #336; }\n  </style>\n"
    u"</head>\n<body>\n";

// One section of the body; about 1.3 KB.
const char16_t kSection[] =
    u"  <!-- section -->\n"
    u"  <div class=\"section\" id=\"s1\" data-kind=\"menu\">\n"
    u"    <h2 class=\"title\">Breakfast &amp; coffee</h2>\n"
    u"    <p class=\"item\">Caf\u00e9 au lait, cr\u00e8me br\u00fbl\u00e9e: 4,50 &euro; <a href=\"/menu?id=1&amp;x=2\""
    u" title=\"The menu\">menu</a></p>\n"
    u"    <ul>\n      <li><a href=\"/a\">First item</a></li>\n      <li><a href=\"/b\">Second item</a></li>\n"
    u"      <li><a href=\"/c\" class=\"last\">Third item</a></li>\n    </ul>\n"
    u"    <img src=\"/img/photo.jpg\"\n         alt=\"A photo of the caf\u00e9\" width=\"640\" height=\"480\">\n"
    u"    <p>Opening hours are from eight to six, every day except Sunday. Please ask for the daily special,\n"
    u"    which changes with the season and the market.</p>\n"
    u"    <form action=\"/order\" method=\"post\"><input type=\"text\" name=\"q\" value=\"\" required>"
    u"<button type=\"submit\">Order</button></form>\n"
    u"    <script>\n      if (a < b && c > d) { show(\"<b>\"); }\n    </script>\n"
    u"  </div>\n";

// A section of long tags, as documentation generators write them: long quoted values (links, classes, titles) and
// many attributes, little text; about 1.1 KB.
const char16_t kTagSection[] =
    u"  <dt class=\"sig sig-object py\" id=\"collections.abc.MutableMapping.setdefault\" data-kind=\"method\">"
    u"<a class=\"reference internal\" href=\"../library/collections.abc.html#collections.abc.MutableMapping\""
    u" title=\"collections.abc.MutableMapping (abstract base class)\"><code class=\"xref py py-class docutils"
    u" literal notranslate\"><span class=\"pre\">MutableMapping</span></code></a>"
    u"<a class=\"headerlink\" href=\"#collections.abc.MutableMapping.setdefault\""
    u" title=\"Permalink to this definition\">&#182;</a></dt>\n"
    u"  <img src=\"../_static/images/a-rather-long-file-name-for-an-illustration.png\" alt=\"An illustration\""
    u" width=\"640\" height=\"480\" loading=\"lazy\" decoding=\"async\" class=\"align-center figure-image\">\n"
    u"  <link rel=\"stylesheet\" type=\"text/css\" href=\"../_static/pygments.css?v=b3523f8e\" media=\"all\">\n";

const char16_t kTail[] = u"</body>\n</html>\n";

void loadUnits(FileStore &store, const std::u16string &units) {
  std::string bytes = "\xFF\xFE";
  bytes.reserve(units.size() * 2 + 4);
  for (char16_t unit : units) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  bytes.append(2, '\0');
  const CodePageRequest request;
  store.setStringFromCodePage(bytes.data(), bytes.size(), &request, 0);
  store.splitIntoLines();
}

std::u16string makeDocument(size_t targetUnits, const char16_t *section = kSection) {
  std::u16string text = kHead;
  while (text.size() < targetUnits) text += section;
  text += kTail;
  return text;
}

void scanText(benchmark::State &state, const std::u16string &text) {
  FileStore document;
  loadUnits(document, text);
  ScannerState scannerState;
  TokenRecord token;
  QuietHost host;
  int64_t tokens = 0;
  for (auto _ : state) {
    MarkupScanner::startDocument(scannerState, document,
                                 ScannerState::ignoreTextInPercents | ScannerState::allowDoubleQuote |
                                     ScannerState::validateEntities);
    MarkupScanner scanner(scannerState, token, host);
    tokens = 0;
    for (;;) {
      token.clearToken();
      if (!scanner.scanMarkup()) break;
      ++tokens;
      // The dispatch's part: script and style content is raw text.
      if (token.kind != TokenRecord::kindMarkup || token.text.length < 5) continue;
      std::u16string_view t(token.text.c_str(), token.text.length);
      if (t == u"script" || t == u"style")
        scannerState.startRawText(StrStore(t == u"script" ? u"script" : u"style"), 0);
      else if (t == u"/script" || t == u"/style")
        scannerState.endRawText();
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["tokens"] = static_cast<double>(tokens);
}

void scanDocument(benchmark::State &state) { scanText(state, makeDocument(static_cast<size_t>(state.range(0)))); }

// Most of the document is the inside of tags: the tag phase's search for the characters it looks at.
void scanLongTags(benchmark::State &state) {
  scanText(state, makeDocument(static_cast<size_t>(state.range(0)), kTagSection));
}

} // namespace

BENCHMARK(scanDocument)->Arg(100 * 1024)->Arg(10 * 1024 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(scanLongTags)->Arg(100 * 1024)->Arg(10 * 1024 * 1024)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
