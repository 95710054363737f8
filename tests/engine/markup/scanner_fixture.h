#pragma once
// The markup scanner's test fixture: a document loaded from UTF-16 units as the engine loads one, a recording host,
// and the tokens of a whole scan in a readable form.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/file_store.h"
#include "engine/markup/scanner_state.h"
#include "engine/markup/token_record.h"
#include "engine/markup/markup_scanner.h"
#include "engine/markup/scanner_host.h"
#include "platform/text.h"

namespace scantest {

// Loads units as a UTF-16 document (so the lines are views into one decoded text, split at CR, LF and CR LF).
inline void loadDocument(FileStore &store, const std::u16string &units) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : units) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  bytes.append(2, '\0'); // setStringFromCodePage reads n - 2 bytes
  const CodePageRequest request;
  store.setStringFromCodePage(bytes.data(), bytes.size(), &request, 0);
  store.splitIntoLines();
}

struct Report {
  ScannerMessage message;
  int64_t line, column, length;
  bool operator==(const Report &) const = default;
};

class RecordingHost : public ScannerHost {
public:
  std::vector<Report> reports;
  bool html5 = true;
  bool xml = false;
  uint32_t context = 0;
  int64_t strayCount = 0;
  int phpStarts = 0;
  int referenceChecks = 0;
  std::set<std::u16string> tags{u"b", u"p", u"a", u"br"};

  void report(ScannerMessage message, const Location &where) override {
    reports.push_back({message, where.line, where.column, where.length});
  }
  int64_t validateCharacterReference(const ScannerState &, int64_t ampersand) override {
    ++referenceChecks;
    return ampersand;
  }
  int64_t countStrayGreaterThan() override { return ++strayCount; }
  bool isHtml5Document() override { return html5; }
  bool isXmlDocument() override { return xml; }
  uint32_t elementContext() override { return context; }
  void phpStarted() override { ++phpStarts; }
  // An attribute name of letters followed by '=' after white space.
  bool looksLikeAttributeAssignment(const char16_t *line, int64_t length, int64_t from, int64_t *position) override {
    *position = -1;
    int64_t i = from;
    while (i < length && u16::isHtmlSpace(line[i])) ++i;
    int64_t start = i;
    while (i < length && u16::isAlpha(line[i])) ++i;
    return i > start && i < length && line[i] == u'=';
  }
  bool isConfiguredTag(std::u16string_view name) override { return tags.count(std::u16string(name)) > 0; }
};

// One token: kind, text, and the place of its first character.
struct Token {
  int32_t kind;
  std::string text;
  int64_t line, column;
  bool operator==(const Token &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Token &t) {
  return out << "{" << t.kind << ", \"" << t.text << "\", " << t.line << ", " << t.column << "}";
}
inline std::ostream &operator<<(std::ostream &out, const Report &r) {
  return out << "{" << static_cast<int>(r.message) << ", " << r.line << ", " << r.column << ", " << r.length << "}";
}

inline Token tokenOf(const TokenRecord &record) {
  Location where;
  record.text.getLocation(where, int64_t{0}, StrStoreEx::locationOfRun);
  return {record.kind, u16::toUtf8(record.text.c_str()), where.line, where.column};
}

// Scans a whole document; between tokens, a start tag named by rawTextElement enters the raw-text mode and its end
// tag leaves it, as the dispatch does.
struct Scan {
  FileStore document;
  ScannerState state;
  TokenRecord token;
  RecordingHost host;
  std::vector<Token> tokens;
  std::vector<std::vector<Location>> characterLocations; // per token, the place of every unit

  void run(const std::u16string &text, uint32_t options, const char16_t *rawTextElement = u"script") {
    loadDocument(document, text);
    MarkupScanner::startDocument(state, document, options);
    MarkupScanner scanner(state, token, host);
    for (int guard = 0; guard < 10000; ++guard) {
      token.clearToken();
      if (!scanner.scanMarkup()) return;
      tokens.push_back(tokenOf(token));
      std::vector<Location> places;
      for (uint64_t i = 0; i < token.text.length; ++i) {
        Location where;
        token.text.getLocation(where, static_cast<int64_t>(i), StrStoreEx::locationOfRun);
        places.push_back(where);
      }
      characterLocations.push_back(places);
      if (token.kind != TokenRecord::kindMarkup) continue;
      std::u16string_view t(token.text.c_str(), token.text.length);
      if (t == rawTextElement) state.startRawText(StrStore(rawTextElement), 1);
      if (t.size() > 1 && t[0] == u'/' && t.substr(1) == rawTextElement) state.endRawText();
    }
    FAIL() << "the scan does not end";
  }
};

} // namespace scantest
