// Path mapping (job type 16): the values of src and href and the addresses of url( ) are resolved against the
// document's name and mapped through the path map. The names are found anywhere in a line, in text and scripts too.
#include <string>
#include <string_view>

#include "base/file_store.h"
#include "engine/api/job_class.h"
#include "engine/api/path_map.h"
#include "engine/api/result_class.h"
#include "engine/api/text_values.h"
#include "engine/tools/tool_job.h"

namespace tools {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v'; }

size_t skipBlanks(std::u16string_view text, size_t position) {
  while (position < text.size() && isBlank(text[position])) ++position;
  return position;
}

// The next place of name (ASCII letters, lower case) in line from position on, ignoring case; npos for none.
size_t findNoCase(std::u16string_view line, std::u16string_view name, size_t position) {
  for (size_t at = position; at + name.size() <= line.size(); ++at) {
    size_t i = 0;
    while (i < name.size()) {
      char16_t c = line[at + i];
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
      if (c != name[i]) break;
      ++i;
    }
    if (i == name.size()) return at;
  }
  return std::u16string_view::npos;
}

class LinkRewriter {
public:
  explicit LinkRewriter(ResultClass &result) : result_(result) {}

  void rewriteLine(std::u16string &line) {
    if (pending_) {
      pending_ = false;
      rewriteLinkValue(line, 0, u'>', true);
    }
    rewriteAttributeLinks(line, u"src");
    rewriteAttributeLinks(line, u"href");
    rewriteUrlLinks(line);
  }

private:
  void rewriteAttributeLinks(std::u16string &line, std::u16string_view name) {
    size_t position = 0;
    for (;;) {
      const size_t at = findNoCase(line, name, position);
      if (at == std::u16string::npos) return;
      const size_t next = skipBlanks(line, at + name.size());
      position = next < line.size() && line[next] == u'=' ? rewriteLinkValue(line, next + 1, u'>', true)
                                                          : at + name.size();
    }
  }

  void rewriteUrlLinks(std::u16string &line) {
    size_t position = 0;
    for (;;) {
      const size_t at = findNoCase(line, u"url(", position);
      if (at == std::u16string::npos) return;
      position = rewriteLinkValue(line, at + 4, u')', false);
    }
  }

  // Replaces the value at position; the position to go on from.
  size_t rewriteLinkValue(std::u16string &line, size_t position, char16_t terminator, bool addQuotes) {
    const size_t start = skipBlanks(line, position);
    if (start >= line.size()) {
      pending_ = true;
      return line.size();
    }
    const char16_t first = line[start];
    if (first == u'"' || first == u'\'') {
      const size_t close = line.find(first, start + 1);
      if (close == std::u16string::npos) return line.size();
      const std::u16string replacement = mapped(line.substr(start + 1, close - start - 1));
      line.replace(start + 1, close - start - 1, replacement);
      return start + 1 + replacement.size();
    }
    size_t stop = start + 1;
    while (stop < line.size() && !isBlank(line[stop]) && line[stop] != terminator) ++stop;
    std::u16string inserted = mapped(line.substr(start, stop - start));
    if (addQuotes) inserted = u"\"" + inserted + u"\"";
    line.replace(start, stop - start, inserted);
    return start + inserted.size();
  }

  // The value resolved against the document and mapped through the path map, or the value itself when that gives
  // no text.
  std::u16string mapped(const std::u16string &value) {
    const char16_t *resolved = resolveAgainstResult(result_, 42000, value.c_str());
    if (!resolved || !*resolved) return value;
    StrStore out;
    mapThroughPathMap(resolved, out);
    return out.isEmpty() ? value : std::u16string(out.view());
  }

  ResultClass &result_;
  bool pending_ = false; // the last line ended where a value was to begin
};

} // namespace

void rewriteLinks(ToolJobContext &run) {
  JobClass &job = *run.job;
  ResultClass &result = *run.result;
  FileStore &document = job.document;
  FileStore &output = result.resultLines;
  const StrStore &name = job.settings.sourceName;
  setDocumentAddress(result, name.c_str());
  // A local absolute path with a path-map row that maps it somewhere.
  const bool usable = name.view().starts_with(u'/') && result.addressMapped && result.mappedAddress &&
                      !result.mappedAddress->isEmpty();
  LinkRewriter rewriter(result);
  std::u16string line;
  for (uint64_t i = 0; i < document.lines.inarray; ++i) {
    line.assign(document.getLineText(i));
    if (usable) rewriter.rewriteLine(line);
    output.addLineUnits(line, 0);
  }
}

} // namespace tools
