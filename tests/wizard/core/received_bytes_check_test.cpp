// The check of a downloaded document's bytes before they become a job's text: they must decode in the code page that
// the job would read them in (the response's charset by any of its labels, else their mark or the charset they
// declare).
#include "base/error_info.h"
#include "host/job_document_bytes.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

struct Case {
  const char *name;
  std::string bytes;
  const char16_t *charset;
  bool passes;
};

TEST(ReceivedBytesCheck, BytesPassOnlyInTheirOwnCodePage) {
  const Case cases[] = {
      {"well-formed UTF-8", "<p>caf\xC3\xA9</p>", u"utf-8", true},
      {"a Latin-1 byte read as UTF-8", "<p>caf\xE9</p>", u"utf-8", false},
      {"the same byte in its own charset", "<p>caf\xE9</p>", u"iso-8859-1", true},
      // Servers name charsets by any label of the Encoding Standard, in any case.
      {"a windows-1252 label", "<p>caf\xE9 \x80</p>", u"latin1", true},
      {"another of its labels", "<p>caf\xE9 \x80</p>", u"X-CP1252", true},
      {"a UTF-8 label", "<p>caf\xC3\xA9</p>", u"utf8", true},
      {"a Latin-1 byte under a UTF-8 label", "<p>caf\xE9</p>", u"unicode-1-1-utf-8", false},
      {"a charset the document declares", "<meta charset=\"windows-1252\"><p>caf\xE9</p>", nullptr, true},
      {"binary data", std::string("<p>a\0b</p>", 10), u"windows-1252", false},
      {"UTF-16 with its mark", std::string("\xFF\xFE<\0p\0>\0", 8), u"utf-16", true},
      {"UTF-16 of odd length", std::string("\xFF\xFE<\0p\0>", 7), u"utf-16", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ErrorInfo problem;
    const std::span bytes(reinterpret_cast<const unsigned char *>(c.bytes.data()), c.bytes.size());
    EXPECT_EQ(checkJobDocumentBytes(bytes, c.charset, 65001, problem), c.passes);
    EXPECT_EQ(problem.hasError(), !c.passes);
    if (!c.passes) {
      StrStore text;
      appendErrorInfo(text, &problem);
      EXPECT_FALSE(text.isEmpty());
    }
  }
}

} // namespace
