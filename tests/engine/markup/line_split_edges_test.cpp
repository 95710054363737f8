// A document file is split into lines sixteen units at a time, through the library with the default configuration:
// LF, CR LF and a lone CR end a line wherever they stand in a block of sixteen, and units whose low byte is that of a
// line break or 0 (U+010A, U+0D0A, U+FF0D, U+8000 ...) are text. Each case line ends with an unknown reference, whose
// message tells the line and column the split gave it.
#include "engine/markup/check_fixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using markuptest::Msg;

class LineSplitEdges : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
  }

  // Validates the UTF-8 bytes (after an HTML5 page's first two lines, ended by LF) from a file.
  std::vector<Msg> checkBytes(const std::string &body) {
    const std::string bytes = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n" + body + "</body></html>";
    const std::string path = testenv::freshDir("line_split") + "/doc.html";
    std::FILE *file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (!file) return {};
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

constexpr int64_t firstCaseLine = 3;

struct Filler {
  const char *bytes; // one unit in UTF-8
  const char *name;
};

TEST_F(LineSplitEdges, BreaksEndLinesAndLookalikesStayText) {
  const Filler fillers[] = {
      {"a", "a"},
      {"\xC4\x8A", "U+010A"},
      {"\xC4\x8D", "U+010D"},
      {"\xC4\x80", "U+0100"},
      {"\xE0\xA8\x8A", "U+0A0A"},
      {"\xE0\xB4\x8A", "U+0D0A"},
      {"\xEF\xBC\x8A", "U+FF0A"},
      {"\xEF\xBC\x8D", "U+FF0D"},
      {"\xE8\x80\x80", "U+8000"},
      {"\xE8\x80\x8A", "U+800A"},
      {"\t", "TAB"},
  };
  const char *const breaks[] = {"\n", "\r\n", "\r"};
  // Lines of 0 to 39 fillers and the reference: a line's break falls at every place of a block of sixteen.
  constexpr size_t longest = 40;
  constexpr size_t perDocument = 20; // the error messages of a document are limited
  for (const Filler &f : fillers) {
    for (const char *lineBreak : breaks) {
      for (size_t first = 0; first < longest; first += perDocument) {
        SCOPED_TRACE(testing::Message() << f.name << " break "
                                        << (lineBreak[0] == '\n' ? "LF"
                                            : lineBreak[1]       ? "CR LF"
                                                                 : "CR"));
        std::string body;
        const size_t last = std::min(first + perDocument, longest);
        for (size_t k = first; k < last; ++k) {
          for (size_t j = 0; j < k; ++j) body += f.bytes;
          body += std::string("&zqxv;") + lineBreak;
        }
        const std::vector<Msg> messages = markuptest::containing(checkBytes(body), u"\"&zqxv;\" is an invalid");
        ASSERT_EQ(messages.size(), last - first) << markuptest::describe(messages);
        for (size_t k = first; k < last; ++k) {
          const Msg &m = messages[k - first];
          EXPECT_EQ(m.line, static_cast<int64_t>(k - first) + firstCaseLine) << k << markuptest::describe({m});
          EXPECT_EQ(m.column, static_cast<int64_t>(k) + 1) << k << markuptest::describe({m});
        }
      }
    }
  }
}

} // namespace
