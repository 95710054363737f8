// Documents read as a host has them read: a job that names a file and sets no code page. Text without a byte-order
// mark or a declaration is UTF-8 (the system's ANSI code page); a declared charset and a mark still decide.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/run_host.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using runhost::Shown;

class DefaultCodePageRun : public runhost::RunHost {
protected:
  void SetUp() override {
    RunHost::SetUp();
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    dialogs.take();
  }
  void TearDown() override {
    if (result >= 0) api.freeHandle(result, 0);
    RunHost::TearDown();
  }

  // Writes bytes to a file of that name and runs a new job of that type over it; the job's error text (string 8007)
  // goes to loadError.
  std::vector<Shown> runFile(const std::string &name, const std::string &bytes, int32_t jobType = 6,
                             const char16_t *charset = nullptr) {
    start(name, bytes, jobType, charset);
    EXPECT_GE(result, 0);
    return result >= 0 ? messages(result) : std::vector<Shown>{};
  }

  // The same, answering the code of the run (the result handle, or a negative code).
  int64_t start(const std::string &name, const std::string &bytes, int32_t jobType = 6,
                const char16_t *charset = nullptr) {
    const std::string path = testenv::freshDir("code_page_documents") + "/" + name;
    testenv::writeFile(path, bytes);
    if (result >= 0) api.freeHandle(result, 0);
    const int64_t runJob = api.getNewHandle(2);
    EXPECT_GE(runJob, 0);
    api.setString(runJob, 8000, u16::fromUtf8(path).c_str());
    api.setInteger(runJob, 5000, 1);
    api.setInteger(runJob, 5001, jobType);
    if (charset) api.setString(runJob, 8006, charset);
    result = api.runJob(0, configuration, runJob, 0);
    const char16_t *error = api.getString(runJob, 8007);
    loadError = error ? error : u"";
    api.freeHandle(runJob, 0);
    return result;
  }

  // The 1-based line and column of message index (1-based) of the result.
  std::pair<int64_t, int64_t> placeOf(int64_t index) {
    return {api.getInteger2EZ(result, 15001, index), api.getInteger2EZ(result, 15002, index)};
  }

  // The messages of that type (1 errors, 2 warnings).
  static std::vector<Shown> ofType(const std::vector<Shown> &shown, int64_t type) {
    std::vector<Shown> out;
    for (const Shown &one : shown)
      if (one.type == type) out.push_back(one);
    return out;
  }
  static bool contains(const std::vector<Shown> &shown, const std::u16string &text) {
    for (const Shown &one : shown)
      if (one.text.find(text) != std::u16string::npos) return true;
    return false;
  }

  int64_t result = -1;
  std::u16string loadError;
};

TEST_F(DefaultCodePageRun, Utf8JsonWithoutAMarkIsRead) {
  // Each holds a UTF-8 sequence with a byte of 0x80 to 0x9F ("с" D1 81, "М" D0 9C, "圐" E5 9C 90), which Windows-1252
  // would have made a character of U+0080 to U+009F.
  for (const char *json : {"[\"\xD1\x81\"]", "{\"name\":\"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0\"}",
                           "[\"\xE5\x9C\x90\"]"}) {
    SCOPED_TRACE(json);
    const std::vector<Shown> shown = runFile("data.json", std::string(json) + "\n");
    EXPECT_EQ(loadError, u"");
    EXPECT_TRUE(ofType(shown, 1).empty()) << testing::PrintToString(shown);
    EXPECT_TRUE(ofType(shown, 2).empty()) << testing::PrintToString(shown);
    EXPECT_TRUE(contains(shown, u"[Info] JSON detected.")) << testing::PrintToString(shown);
  }
}

TEST_F(DefaultCodePageRun, ADuplicateKeyIsNamedAsWritten) {
  const std::vector<Shown> shown = runFile("data.json", "{\"\xC3\xA9\":1,\"\xC3\xA9\":2}\n");
  EXPECT_TRUE(contains(ofType(shown, 1), u"Duplicate key \"\u00E9\" found.")) << testing::PrintToString(shown);
}

TEST_F(DefaultCodePageRun, AnInternationalSitemapAddressIsNoError) {
  const std::vector<Shown> shown =
      runFile("robots.txt", "User-agent: *\nDisallow: /private/\nSitemap: https://\xE4\xBE\x8B\xE3\x81\x88.jp/s.xml\n", 20);
  EXPECT_TRUE(ofType(shown, 1).empty()) << testing::PrintToString(shown);
  EXPECT_TRUE(ofType(shown, 2).empty()) << testing::PrintToString(shown);
  EXPECT_EQ(loadError, u"");
}

// A document without a declaration whose bytes are not UTF-8 is checked as a browser reads it: each bad sequence is
// U+FFFD, one error at the first bad byte names it, and the rest of the document is checked.
TEST_F(DefaultCodePageRun, TextThatIsNotUtf8IsCheckedWithOneErrorAtItsFirstBadByte) {
  struct Case {
    std::string name;
    int32_t jobType;
    std::string bytes;
    int64_t line, column;  // of the first bad byte
    const char16_t *problem; // the start of the error's text
    const char16_t *other;   // a message the rest of the document gives
  };
  const Case cases[] = {
      {"page.html", 6,
       "<!DOCTYPE html>\n<html lang=\"fr\"><head><title>t</title></head>\n<body><p>caf\xE9 na\xEFve</p>\n"
       "<p><blink>x</blink></p></body></html>\n",
       3, 13,
       u"UTF-8 encoding problem found. Found bad byte(s) at position 75 (0x4B). After a first byte between E1 and EC, "
       u"expecting the 2nd byte between 80 and BF. 10 bytes starting at position 75: E9 20 6E 61 EF 76 65 3C 2F 70 "
       u"(\u00E9 na\u00EFve</p).",
       u"blink"},
      {"style.css", 10, "p { content: \"caf\xE9\" }\nq { colr: red }\n", 1, 18,
       u"UTF-8 encoding problem found. Found bad byte(s) at position 18 (0x12).", u"colr"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Shown> shown = runFile(c.name, c.bytes, c.jobType);
    EXPECT_EQ(loadError, u"");
    size_t found = 0, index = 0;
    bool other = false;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].text.find(u"encoding problem found.") != std::u16string::npos) {
        ++found;
        index = i + 1;
        EXPECT_EQ(shown[i].type, 1);
        EXPECT_EQ(shown[i].text.rfind(c.problem, 0), 0u) << u16::toUtf8(shown[i].text);
      } else if (shown[i].text.find(c.other) != std::u16string::npos) {
        other = true;
      }
    }
    EXPECT_EQ(found, 1u) << testing::PrintToString(shown);
    if (index) { EXPECT_EQ(placeOf(static_cast<int64_t>(index)), std::make_pair(c.line, c.column)); }
    EXPECT_TRUE(other) << testing::PrintToString(shown);
    EXPECT_GE(api.getIntegerEZ(result, 6000), 2); // the encoding error and the other one
  }

  // A host that has legacy files names their code page.
  const std::vector<Shown> named = runFile("page.html", "<p>caf\xE9</p>\n", 6, u"windows-1252");
  EXPECT_EQ(loadError, u"");
  EXPECT_FALSE(named.empty());
  for (const Shown &one : named)
    EXPECT_EQ(one.text.find(u"encoding problem found."), std::u16string::npos) << testing::PrintToString(named);
}

// Text in every charset gets the check that UTF-8 has; the labels of the Encoding Standard are charsets.
TEST_F(DefaultCodePageRun, DeclaredCharsetsAreLabelsAndTheirTextIsChecked) {
  api.setFlag(configuration, 1000, 0x20, 1); // high ASCII in 8-bit documents: shows that é was read as é
  const std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"{}\"><title>t</title></head>\n"
                           "<body><p>caf\xE9</p></body></html>\n";
  auto declaring = [&](const std::string &charset) {
    std::string bytes = page;
    return bytes.replace(bytes.find("{}"), 2, charset);
  };
  auto utf16le = [](std::u16string_view text) {
    std::string out = "\xFF\xFE";
    for (char16_t unit : text) {
      out.push_back(static_cast<char>(unit & 0xFF));
      out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
  };
  struct Case {
    std::string bytes;
    const char16_t *loadError; // a part of the reason of a run that fails; null: the document is checked
  };
  const Case cases[] = {
      {declaring("latin1"), nullptr},
      {declaring("l1"), nullptr},
      {declaring("cp1252"), nullptr},
      {declaring("iso8859-1"), nullptr},
      {declaring("ISO_8859-1"), nullptr},
      {declaring("x-cp1252"), nullptr},
      {declaring("windows-1252"), nullptr},
      {declaring("us-ascii"),
       u"details: 2026123000: US-ASCII encoding problem found. Found bad byte(s) at position 90 (0x5A). The bytes "
       u"there are no character of US-ASCII."},
      {declaring("utf-8"), u"details: 2017022700: UTF-8 encoding problem found. Found bad byte(s) at position 87 (0x57)."},
      {utf16le(u"<p>he\xD800llo</p>\n"), u"details: 2026123000: UTF-16 encoding problem found. Found a bad 16-bit unit "
                                         u"at position 11 (0xB)."},
      {utf16le(u"<p>hello</p>\n") + "x", u"details: 2022121401: UTF-16 document contains an odd number of bytes"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 80));
    const int64_t code = start("page.html", c.bytes);
    if (!c.loadError) {
      ASSERT_GE(code, 0);
      EXPECT_EQ(loadError, u"");
      const std::vector<Shown> shown = messages(result);
      bool highAscii = false;
      for (const Shown &one : shown) {
        highAscii = highAscii || one.text.find(u"high ASCII character (#233)") != std::u16string::npos;
        EXPECT_EQ(one.text.find(u"encoding problem"), std::u16string::npos) << testing::PrintToString(shown);
      }
      EXPECT_TRUE(highAscii) << testing::PrintToString(shown);
    } else {
      EXPECT_EQ(code, -8); // never a result that reads as clean
      EXPECT_NE(loadError.find(u"Error 2008052801: error loading the job source document (\""), std::u16string::npos)
          << u16::toUtf8(loadError);
      EXPECT_NE(loadError.find(c.loadError), std::u16string::npos) << u16::toUtf8(loadError);
    }
  }
}

TEST_F(DefaultCodePageRun, ADeclarationOrAMarkStillDecides) {
  api.setFlag(configuration, 1000, 0x20, 1);  // high ASCII in 8-bit documents
  api.setFlag(configuration, 1021, 0x100, 1); // code points above 127 in Unicode documents

  // Declared windows-1252: "é" is the byte E9, an 8-bit document.
  std::vector<Shown> shown = runFile("page.html", "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1252\"></head>\n"
                                                  "<body><p>caf\xE9</p></body></html>\n");
  EXPECT_EQ(loadError, u"");
  EXPECT_TRUE(contains(shown, u"At least one high ASCII character (#233) was found in this line."))
      << testing::PrintToString(shown);

  // No declaration: UTF-8, a Unicode document.
  shown = runFile("page.html", "<p>\xE4\xBE\x8B</p>\n");
  EXPECT_EQ(loadError, u"");
  EXPECT_TRUE(contains(shown, u"Found a code point greater than 127 (U+4F8B / #20363) in line 1 at character 4."))
      << testing::PrintToString(shown);
  EXPECT_FALSE(contains(shown, u"high ASCII")) << testing::PrintToString(shown);

  // UTF-16 little-endian with its mark.
  std::string utf16 = "\xFF\xFE";
  for (char16_t unit : std::u16string(u"<p>\u4F8B</p>\n")) {
    utf16.push_back(static_cast<char>(unit & 0xFF));
    utf16.push_back(static_cast<char>(unit >> 8));
  }
  shown = runFile("page.html", utf16);
  EXPECT_EQ(loadError, u"");
  EXPECT_TRUE(contains(shown, u"Found a code point greater than 127 (U+4F8B / #20363) in line 1 at character 4."))
      << testing::PrintToString(shown);
}

TEST_F(DefaultCodePageRun, AStyleSheetReadAsUtf8MayDeclareUtf8) {
  // The single-quoted rule is not seen when the file is read (only double quotes count there), so the sheet is read
  // in the ANSI code page, which is UTF-8: the rule names the code page the sheet was read in.
  const std::vector<Shown> shown = runFile("style.css", "@charset 'utf-8';\np { color: red }\n", 10);
  EXPECT_EQ(loadError, u"");
  EXPECT_FALSE(contains(shown, u"incorrect charset")) << testing::PrintToString(shown);
  const std::vector<Shown> other = runFile("style.css", "@charset 'iso-8859-1';\np { color: red }\n", 10);
  EXPECT_TRUE(contains(other, u"The code page specified here is 28591, but the actual code page of the source "
                              u"appears to be 65001."))
      << testing::PrintToString(other);
}

} // namespace
