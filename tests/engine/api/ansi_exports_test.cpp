// The 8-bit forms of the text exports, bound by name from the loaded library: texts in UTF-8 both ways, the
// empty result, the ring of returned blocks, and the integer forms answering as the wide exports do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ANSI_TEST_ASAN 1
#endif

#include "engine/exports/exports_ansi.h"
#include "api_test_support.h"
#include "engine_exports.h"
#include "library_host.h"

using apitest::engineExport;
using apitest::EngineExports;

namespace {

#define ANSI_EXPORT(member, name) decltype(&::name) member = engineExport<decltype(&::name)>(#name)

struct AnsiExports {
  ANSI_EXPORT(getInteger4, QNBGetInteger4);
  ANSI_EXPORT(getInteger4EZ, QNBGetInteger4EZ);
  ANSI_EXPORT(getInteger5, QNBGetInteger5);
  ANSI_EXPORT(getInteger5EZ, QNBGetInteger5EZ);
  ANSI_EXPORT(getString, QNBGetString);
  ANSI_EXPORT(getString2, QNBGetString2);
  ANSI_EXPORT(getString3, QNBGetString3);
  ANSI_EXPORT(getString4, QNBGetString4);
  ANSI_EXPORT(getString5, QNBGetString5);
  ANSI_EXPORT(getString6, QNBGetString6);
  ANSI_EXPORT(getString8, QNBGetString8);
  ANSI_EXPORT(setString, QNBSetString);
  ANSI_EXPORT(setString2, QNBSetString2);
  ANSI_EXPORT(setString3, QNBSetString3);
  ANSI_EXPORT(setString7, QNBSetString7);
  ANSI_EXPORT(setString8, QNBSetString8);
};

std::string text(const char *value) { return value ? std::string(value) : "(null)"; }
std::u16string text(const char16_t *value) { return value ? std::u16string(value) : u"(null)"; }

class AnsiExportsTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(ansi.setString8, nullptr);
    ASSERT_EQ(wide.freeHandle(0, 1), 0);
    configuration = wide.getNewHandle(0x21);
    job = wide.getNewHandle(2);
    ASSERT_GE(job, 0);
    dialogs.take();
  }
  void TearDown() override { wide.freeHandle(0, 1); }

  EngineExports wide;
  AnsiExports ansi;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
  int64_t job = -1;
};

TEST_F(AnsiExportsTest, EveryFormIsExported) {
  const char *names[] = {"QNBGetInteger4", "QNBGetInteger4EZ", "QNBGetInteger5", "QNBGetInteger5EZ", "QNBGetString",
                         "QNBGetString2",  "QNBGetString3",    "QNBGetString4",  "QNBGetString5",    "QNBGetString6",
                         "QNBGetString8",  "QNBSetString",     "QNBSetString2",  "QNBSetString3",    "QNBSetString7",
                         "QNBSetString8"};
  for (const char *name : names) EXPECT_NE(apitest::engineExportAddress(name), nullptr) << name;
}

TEST_F(AnsiExportsTest, Utf8TextsConvertBothWays) {
  // The system's 8-bit code page is UTF-8: "café 例" and a character outside the BMP, in a job text and a
  // configuration text.
  const char *name = "caf\xC3\xA9 \xE4\xBE\x8B \xF0\x9F\x98\x80.html";
  ASSERT_EQ(ansi.setString(job, 8000, name), 0);
  EXPECT_EQ(text(wide.getString(job, 8000)), u"café 例 \U0001F600.html");
  EXPECT_EQ(text(ansi.getString(job, 8000)), name);
  ASSERT_EQ(wide.setString(configuration, 7002, u"Ωmega €œ"), 0);
  EXPECT_EQ(text(ansi.getString(configuration, 7002)), "\xCE\xA9mega \xE2\x82\xAC\xC5\x93");
  // Bytes that are not UTF-8 (here windows-1252's "é" and euro sign) become U+FFFD; so does a lone surrogate of a
  // result.
  ASSERT_EQ(ansi.setString(configuration, 7002, "caf\xe9 \x80"), 0);
  EXPECT_EQ(text(wide.getString(configuration, 7002)), u"caf\uFFFD \uFFFD");
  ASSERT_EQ(wide.setString(configuration, 7002, u"a\xD800z"), 0);
  EXPECT_EQ(text(ansi.getString(configuration, 7002)), "a\xEF\xBF\xBDz");

  ASSERT_EQ(ansi.setString3(17007, "b\xC3\xAAta"), 0);
  EXPECT_EQ(text(wide.getString3(17007)), u"bêta");
  EXPECT_EQ(text(ansi.getString3(17007)), "b\xC3\xAAta");
  EXPECT_EQ(text(ansi.getString6(27002, 7)), "Check Links in Link Cache");
  EXPECT_EQ(text(ansi.getString5(24005, "a&lt;b&amp;\xC3\xA9&#x4F8B;")), "a<b&\xC3\xA9\xE4\xBE\x8B");
  EXPECT_EQ(ansi.setString8(job, 37000, "HTTPHeaderCharset", "UTF-16LE"), 0);
  EXPECT_EQ(wide.getIntegerEZ(job, 5005) & 0x800000, 0x800000);
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(AnsiExportsTest, EmptyResultIsAConstantThatLaterResultsLeaveAlone) {
  ASSERT_EQ(ansi.setString(configuration, 7002, ""), 0);
  const char *empty = ansi.getString(configuration, 7002);
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "");
  ASSERT_EQ(ansi.setString3(17007, "x"), 0);
  for (int i = 0; i < 1100; ++i) ASSERT_STREQ(ansi.getString3(17007), "x");
  EXPECT_STREQ(empty, "");
  EXPECT_EQ(ansi.getString(configuration, 7002), empty);
  // A null text argument is the empty text.
  ASSERT_EQ(ansi.setString(configuration, 7002, nullptr), 0);
  EXPECT_EQ(ansi.getString(configuration, 7002), empty);
}

TEST_F(AnsiExportsTest, The1025thResultFreesOnlyTheOldestBlock) {
  std::vector<const char *> blocks;
  std::vector<std::string> expected;
  for (int i = 0; i < 1025; ++i) {
    expected.push_back("v" + std::to_string(i) + "\xC3\xA9");
    ASSERT_EQ(ansi.setString3(17007, expected.back().c_str()), 0);
    blocks.push_back(ansi.getString3(17007));
    ASSERT_NE(blocks.back(), nullptr);
  }
  for (size_t i = 1; i < blocks.size(); ++i) EXPECT_EQ(text(blocks[i]), expected[i]) << i;
#ifdef ANSI_TEST_ASAN
  EXPECT_TRUE(__asan_address_is_poisoned(blocks[0])) << "the oldest block was not freed";
  for (size_t i = 1; i < blocks.size(); ++i) EXPECT_FALSE(__asan_address_is_poisoned(blocks[i])) << i;
#endif
}

TEST_F(AnsiExportsTest, IntegerFormsAnswerAsTheWideExports) {
  int64_t out = 0;
  EXPECT_EQ(ansi.getInteger5(25010, "Text/CSS", &out), 0);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(ansi.getInteger5EZ(25010, "text/css"), 1);
  EXPECT_EQ(ansi.getInteger5EZ(25008, nullptr), wide.getInteger5EZW(25008, u""));
  EXPECT_EQ(ansi.getInteger5EZ(25008, ""), 0);
  EXPECT_EQ(ansi.getInteger4EZ(configuration, 21011, "All"), wide.getInteger4EZ(configuration, 21011, u"All"));
  EXPECT_EQ(ansi.getInteger4(configuration, 21011, "no such mode", &out), 0);
  EXPECT_TRUE(dialogs.take().empty());
  // Failures are the wide export's, reported under its name; the EZ form returns the code.
  EXPECT_EQ(ansi.getInteger4EZ(99, 21011, "x"), -2);
  std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].content, apitest::dllErrorContent(u"QNBGetInteger4W", u"bad handle"));
  EXPECT_EQ(ansi.getString3(17016), nullptr);
  EXPECT_EQ(dialogs.take().size(), 1u);
}

} // namespace
