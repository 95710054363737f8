// Document bytes into a job's text: the byte-order mark, the charset, the decoding and the lines.
#include "host/job_document_bytes.h"

#include <string>
#include <string_view>

#include "base/charsets.h"
#include "base/encoding_check.h"
#include "base/error_info.h"
#include "base/memory_stream.h"
#include "base/encoding_detect.h"
#include "base/str_store.h"
#include "host/engine_api.h"
#include "platform/text.h"

namespace {

// Engine values of a job.
constexpr int32_t jobSourceKind = 5000; // 2: the text is handed over line by line
constexpr int32_t sourceKindLines = 2;
constexpr int32_t jobClearText = 5003; // 0 empties the job's text
constexpr int32_t jobCodePage = 5008;  // the code page the document is read in
constexpr int32_t jobFlagWord3 = 2003; // the byte-order mark the document began with
constexpr int32_t jobTextLine = 8002;  // one line of text, appended
constexpr int32_t mark2003Utf8 = 1, mark2003Utf16BE = 2, mark2003Utf16LE = 4, mark2003None = 8;


// The code page bytes are read in: their byte-order mark, the declared charset (null: none) or the charset the bytes
// declare (defaultCodePage when they declare none); -1 when none is known. Also the mark's length and its bit.
struct DocumentBytesPage {
  int32_t page = -1;
  size_t markLength = 0;
  int32_t markBit = mark2003None;
};

DocumentBytesPage documentBytesPage(std::span<const unsigned char> bytes, const char16_t *charset,
                                    int32_t defaultCodePage) {
  DocumentBytesPage out;
  const size_t n = bytes.size();
  int32_t markPage = -1;
  if (n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    markPage = 65001, out.markLength = 3, out.markBit = mark2003Utf8;
  } else if (n >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
    markPage = 1201, out.markLength = 2, out.markBit = mark2003Utf16BE;
  } else if (n >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
    markPage = 1200, out.markLength = 2, out.markBit = mark2003Utf16LE;
  }
  const std::u16string declared = charset ? std::u16string(charset) : std::u16string();
  int32_t &page = out.page;
  if (!declared.empty() && u16::compareNoCase(declared.c_str(), u"utf-16") == 0) {
    if (markPage == 1200 || markPage == 1201) {
      page = markPage;
    } else {
      // Without a mark: little-endian when a space (20 00) is among the first 1024 units.
      page = 1201;
      for (size_t i = 0; i + 1 < n && i < 2048; i += 2)
        if (bytes[i] == 0x20 && bytes[i + 1] == 0) {
          page = 1200;
          break;
        }
    }
  } else if (!declared.empty() && u16::compareNoCase(declared.c_str(), u"utf-8") == 0) {
    page = 65001;
  } else if (!declared.empty()) {
    page = codePageFromEncodingLabel(declared.c_str());
    if (page == -1) page = markPage;
  } else if (markPage != -1) {
    page = markPage;
  } else {
    const CodePageInfo found = detectCharsetOfBuffer(bytes.data(), n, 1);
    page = found.codePage >= 0 ? found.codePage : (defaultCodePage > 0 ? defaultCodePage : -1);
  }
  return out;
}

} // namespace

bool checkJobDocumentBytes(std::span<const unsigned char> bytes, const char16_t *charset, int32_t defaultCodePage,
                           ErrorInfo &problem) {
  const DocumentBytesPage read = documentBytesPage(bytes, charset, defaultCodePage);
  EncodingCheck check;
  check.data = bytes.data() + read.markLength;
  check.size = bytes.size() - read.markLength;
  check.codePage = read.page == -1 ? 0 : read.page;
  if (reportDocumentEncodingProblem(check)) return true;
  StrStore text;
  appendErrorInfo(text, check.errors.get());
  problem.setError(ErrorInfo::textOnly, text);
  return false;
}

void setJobDocumentBytes(const EngineApi &engine, std::span<const unsigned char> bytes, int64_t job,
                         const char16_t *charset, int32_t defaultCodePage) {
  if (bytes.data() == nullptr || job < 0 || !engine.QNBSetInteger || !engine.QNBSetStringW || !engine.QNBSetFlag)
    return;
  engine.QNBSetInteger(job, jobSourceKind, sourceKindLines);
  engine.QNBSetInteger(job, jobClearText, 0);
  const size_t n = bytes.size();
  const DocumentBytesPage read = documentBytesPage(bytes, charset, defaultCodePage);
  engine.QNBSetFlag(job, jobFlagWord3, read.markBit, 1);
  const int32_t page = read.page;
  const size_t start = read.markLength; // a mark is skipped whatever decodes the bytes

  StrStore text;
  const unsigned char *from = bytes.data() + start;
  const int64_t count = static_cast<int64_t>(n - start);
  text.setStringFromCodePageValue(from, count, page == -1 ? 0 : page, StrStore::codePageMarkSkipped);
  if (page != -1) engine.QNBSetInteger(job, jobCodePage, page);

  // Lines end at LF, CR or CR LF.
  const std::u16string_view all = text.view();
  std::u16string line;
  size_t i = 0, lineStart = 0;
  while (i < all.size()) {
    const char16_t unit = all[i];
    if (unit == u'\n' || unit == u'\r') {
      line.assign(all.substr(lineStart, i - lineStart));
      engine.QNBSetStringW(job, jobTextLine, line.c_str());
      i += (unit == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n') ? 2 : 1;
      lineStart = i;
    } else {
      ++i;
    }
  }
  if (lineStart < all.size()) {
    line.assign(all.substr(lineStart));
    engine.QNBSetStringW(job, jobTextLine, line.c_str());
  }
}
