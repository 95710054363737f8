// Documents read as a host has them read: a job that names a file and sets no code page. Text without a byte-order
// mark or a declaration is UTF-8 (the system's ANSI code page); a declared charset and a mark still decide.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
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
    EXPECT_GE(result, 0);
    const char16_t *error = api.getString(runJob, 8007);
    loadError = error ? error : u"";
    return result >= 0 ? messages(result) : std::vector<Shown>{};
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

TEST_F(DefaultCodePageRun, Latin1WithoutADeclarationIsAnEncodingProblem) {
  // "café" in Latin-1: the byte E9 at position 9 is no UTF-8; the document is not decoded some other way.
  runFile("page.html", "<p>caf\xE9</p>\n");
  EXPECT_NE(loadError.find(u"Error 2008052801: error loading the job source document (\""), std::u16string::npos)
      << u16::toUtf8(loadError);
  EXPECT_NE(loadError.find(u"2017030305"), std::u16string::npos) << u16::toUtf8(loadError);
  EXPECT_NE(loadError.find(u"UTF-8 encoding problem found. Found bad byte(s) at position 7 (0x7)."),
            std::u16string::npos)
      << u16::toUtf8(loadError);

  // A host that has legacy files names their code page.
  const std::vector<Shown> named = runFile("page.html", "<p>caf\xE9</p>\n", 6, u"windows-1252");
  EXPECT_EQ(loadError, u"");
  EXPECT_FALSE(named.empty());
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
