// The character passes after the last token, end to end: code points of Unicode documents (in every plane), and the
// high bytes of 8-bit documents, each reported once per line.
#include "engine/markup/check_fixture.h"

#include <cstdio>
#include <string>

namespace {

using markuptest::Msg;

class DocumentCharacters : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useConfiguration("category Test\n  active yes\n@category Test\ntag p\n  end optional\n");
  }

  // Validates document (UTF-8 bytes, lines separated by "\n") from a file with a byte-order mark, so that it is
  // known to be Unicode.
  std::vector<Msg> checkUtf8File(const std::string &document) {
    const std::string path = testenv::freshDir("characters") + "/doc.html";
    std::FILE *file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (!file) return {};
    const std::string bytes = "\xEF\xBB\xBF" + document;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    const int64_t handle = api.getNewHandle(2);
    api.setString(handle, 8000, u16::fromUtf8(path).c_str());
    api.setInteger(handle, 5000, 1);
    api.setInteger(handle, 5001, 6);
    const int64_t done = api.runJob(0, configuration, handle, 0);
    EXPECT_GE(done, 0);
    std::vector<Msg> out = messagesOf(done);
    api.freeHandle(done, 0);
    api.freeHandle(handle, 0);
    return out;
  }
};

TEST_F(DocumentCharacters, AWindows1252QuotationMarkIsReportedOncePerLine) {
  api.setFlag(configuration, 1000, 0x20, 1);    // high ASCII
  api.setFlag(configuration, 1021, 0x10000, 1); // 128 to 159
  api.setFlag(configuration, 1001, 0x200, 0);   // no extended information
  const std::vector<Msg> messages = check(u"<p>\u201Cone\u201D \u201Ctwo\u201D</p>\n<p>plain</p>\n<p>\u00E9\u201C</p>");
  const std::vector<Msg> high = markuptest::containing(messages, u"high ASCII");
  ASSERT_EQ(high.size(), 2u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::matches(
      high[0], {2, -1, 1, 4, 1,
                u"At least one high ASCII character (#147) was found in this line. You may want to replace high ASCII "
                u"characters with proper character and entity references, but this is not technically necessary if "
                u"the encoding is correct and properly specified. Consider using \"&#8220;\" instead of this "
                u"character."}))
      << markuptest::describe(high);
  EXPECT_TRUE(markuptest::matches(high[1], {2, -1, 3, 4, 1, u"At least one high ASCII character (#233)"}))
      << markuptest::describe(high);
  const std::vector<Msg> windows = markuptest::containing(messages, u"between 128 and 159");
  ASSERT_EQ(windows.size(), 2u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::matches(
      windows[0], {2, -1, 1, 4, 1,
                   u"At least one character (code point) between 128 and 159 (inclusive) was found in line 1 at "
                   u"character 4. Consider using \"&#8220;\" instead of this character.",
                   u"Char(s) 128-159 Found"}))
      << markuptest::describe(windows);
  EXPECT_TRUE(markuptest::matches(windows[1], {2, -1, 3, 5, 1, u"At least one character (code point) between 128"}))
      << markuptest::describe(windows);
}

TEST_F(DocumentCharacters, TheBytePassesFollowTheirOptions) {
  api.setFlag(configuration, 1000, 0x20, 0);
  api.setFlag(configuration, 1021, 0x10000, 0);
  const std::vector<Msg> messages = check(u"<p>\u201Cone\u201D</p>");
  EXPECT_TRUE(markuptest::containing(messages, u"high ASCII").empty()) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"between 128 and 159").empty()) << markuptest::describe(messages);
}

TEST_F(DocumentCharacters, InvalidCodePointsAreFoundInEveryPlane) {
  // U+0085 (a C1 control), U+FDD0 and U+1FFFE (noncharacters above U+D7FF), U+0378 (unassigned); U+E000 (private use)
  // is valid. TABs are valid, and an invalid one after them is found at its own column.
  const std::vector<Msg> messages =
      checkUtf8File("<p>a\xC2\x85"
                    "b</p>\n<p>\xEF\xB7\x90 \xF0\x9F\xBF\xBE</p>\n<p>\xCD\xB8\xEE\x80\x80</p>\n<p>\ta\tbc\xCD\xB8</p>");
  const std::vector<Msg> invalid = markuptest::containing(messages, u"Found invalid HTML5 code point");
  ASSERT_EQ(invalid.size(), 5u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::matches(
      invalid[0], {1, -1, 1, 5, 1, u"Found invalid HTML5 code point (U+0085 / #133) in line 1 at character 5."}))
      << markuptest::describe(invalid);
  EXPECT_TRUE(markuptest::hasMessage(invalid, {1, -1, 2, 4, 1, u"Found invalid HTML5 code point (U+FDD0 / #64976)"}));
  EXPECT_TRUE(markuptest::hasMessage(invalid, {1, -1, 2, 6, 1, u"Found invalid HTML5 code point (U+1FFFE / #131070)"}))
      << markuptest::describe(invalid);
  EXPECT_TRUE(markuptest::hasMessage(invalid, {1, -1, 3, 4, 1, u"Found invalid HTML5 code point (U+0378 / #888)"}));
  EXPECT_TRUE(markuptest::hasMessage(invalid, {1, -1, 4, 9, 1, u"Found invalid HTML5 code point (U+0378 / #888)"}));
}

// Private Use characters (the glyphs of icon fonts) are allowed in HTML, in text and as character references, in each
// of the three Private Use areas; the noncharacters at the end of planes 15 and 16 are not; nor are the code points
// Unicode has not assigned.
TEST_F(DocumentCharacters, PrivateUseCharactersAreValidWithTheDefaultConfiguration) {
  useDefaultConfiguration();
  const struct {
    const char *name;
    const char *text;      // the content of a p element, UTF-8
    const char16_t *error; // the beginning of the one error it gives; null: none
  } cases[] = {
      {"U+F0C1 in text", "\xEF\x83\x81 link", nullptr},
      {"U+E000 and U+F8FF in text", "\xEE\x80\x80\xEF\xA3\xBF", nullptr},
      {"plane 15 in text", "\xF3\xB0\x80\x80", nullptr},
      {"plane 16 in text", "\xF4\x8F\xBF\xBD", nullptr},
      {"a reference to U+F0C1", "&#xF0C1; &#61633;", nullptr},
      {"a reference to plane 16", "&#x10FFFD;", nullptr},
      {"the noncharacter U+FFFFE in text", "\xF3\xBF\xBF\xBE", u"Found invalid HTML5 code point (U+FFFFE / #1048574)"},
      {"a C1 control beside a private use character", "\xEF\x83\x81\xC2\x85",
       u"Found invalid HTML5 code point (U+0085 / #133)"},
      // Characters of recent Unicode versions are valid: U+1FAE0 (an emoji of Unicode 14), U+20C0 (a currency sign
      // of 14), U+1FAE9 (an emoji of 16), U+20C1 (a currency sign of 17); U+20C2 is not assigned yet.
      {"recent characters", "\xF0\x9F\xAB\xA0 \xE2\x83\x80 \xF0\x9F\xAB\xA9 \xE2\x83\x81", nullptr},
      {"a code point not assigned yet", "\xE2\x83\x82", u"Found invalid HTML5 code point (U+20C2 / #8386)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages =
        checkUtf8File(std::string("<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n<p>") +
                      c.text + "</p>\n</body></html>");
    std::vector<Msg> errors;
    for (const Msg &m : messages)
      if (m.type == 1) errors.push_back(m);
    if (!c.error) {
      EXPECT_TRUE(errors.empty()) << markuptest::describe(messages);
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::matches(errors[0], {1, -1, 3, -1, 1, c.error})) << markuptest::describe(messages);
  }
}

// A line of printable ASCII and TABs is passed over several units at a time: an invalid code point is found at any
// column.
TEST_F(DocumentCharacters, AnInvalidCodePointIsFoundAtEveryColumn) {
  for (const char fill : {'a', '\t'}) {
    for (int k = 0; k < 36; ++k) {
      SCOPED_TRACE(testing::Message() << k << " " << int(fill));
      const std::string line = "<p>" + std::string(static_cast<size_t>(k), fill) + "\xC2\x85" + "bbbbbbbbbbbb</p>";
      const std::vector<Msg> messages = checkUtf8File(line);
      const std::vector<Msg> invalid = markuptest::containing(messages, u"Found invalid HTML5 code point");
      ASSERT_EQ(invalid.size(), 1u) << markuptest::describe(messages);
      EXPECT_EQ(invalid[0].line, 1);
      EXPECT_EQ(invalid[0].column, 4 + k);
    }
  }
}

TEST_F(DocumentCharacters, ReplacementCharactersGiveOneWarningPerLine) {
  const std::vector<Msg> messages = checkUtf8File("<p>\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD</p>\n<p>\xEF\xBF\xBD</p>");
  const std::vector<Msg> found = markuptest::containing(messages, u"Unicode replacement character");
  ASSERT_EQ(found.size(), 2u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::matches(
      found[0], {2, -1, 1, 4, 1, u"Found a Unicode replacement character (U+FFFD / #65533) in line 1 at character 4."}))
      << markuptest::describe(found);
  EXPECT_EQ(found[1].line, 2);
}

TEST_F(DocumentCharacters, CodePointsAbove127AreNamedWithTheirReferencesWhenAsked) {
  api.setFlag(configuration, 1021, 0x100, 1);
  const std::vector<Msg> messages = checkUtf8File("<p>\xC2\xA0\xF0\x9D\x94\xB8</p>");
  EXPECT_TRUE(markuptest::hasMessage(messages,
                                     {2, -1, 1, 4, 1,
                                      u"Found a code point greater than 127 (U+00A0 / #160) in line 1 at character 4. "
                                      u"Note: The HTML character reference"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, -1, 1, 5, 1,
                 u"Found a code point greater than 127 (U+1D538 / #120120) in line 1 at character 5. "
                 u"Note: The HTML character reference for this code point is \"&Aopf;\"."}))
      << markuptest::describe(messages);
}

} // namespace
