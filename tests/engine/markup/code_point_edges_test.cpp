// The code-point pass of a Unicode document passes over printable ASCII and TAB sixteen units at a time, through the
// library with the default configuration: a unit it must look at is found at every offset of a line (either side of
// each block of sixteen, among the last sixteen units of a line, as the line's last unit), and the units just inside
// the quiet ranges give nothing.
#include "engine/markup/check_fixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using markuptest::Msg;

class CodePointEdges : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
  }

  // Validates the UTF-8 lines (after an HTML5 page's first lines) from a file with a byte-order mark, so that the
  // document is known to be Unicode.
  std::vector<Msg> checkLines(const std::vector<std::string> &lines) {
    std::string bytes = "\xEF\xBB\xBF<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
    for (const std::string &line : lines) bytes += line + "\n";
    bytes += "</body></html>";
    const std::string path = testenv::freshDir("code_points") + "/doc.html";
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

struct Unit {
  const char *bytes;    // the unit in UTF-8
  const char16_t *text; // the beginning of its message; empty: none is given
};

TEST_F(CodePointEdges, AUnitToLookAtIsFoundAtEveryOffset) {
  const Unit units[] = {
      {"\xC2\x85", u"Found invalid HTML5 code point (U+0085 / #133)"},              // just above DEL
      {"\x7F", u"Found invalid HTML5 code point (U+007F / #127)"},                  // just above '~'
      {"\x1F", u"Found invalid HTML5 code point (U+001F / #31)"},                   // just below ' '
      {"\x08", u"Found invalid HTML5 code point (U+0008 / #8)"},                    // just below TAB
      {"\xEF\xBF\xBD", u"Found a Unicode replacement character (U+FFFD / #65533)"}, // the top of the range
      {"\xEF\xBF\xBE", u"Found invalid HTML5 code point (U+FFFE / #65534)"},        // negative when read as signed
      {" ", u""},
      {"~", u""},
      {"\t", u""},
  };
  // The unit after 0 to 40 printable units, with 0, 1, 15, 16 or 17 after it: every offset in a block of sixteen,
  // in a line's last sixteen units and at its end, in lines shorter and longer than a block.
  for (const Unit &u : units) {
    SCOPED_TRACE(u16::toUtf8(u.text));
    std::vector<std::string> lines;
    std::vector<int64_t> columns;
    for (const size_t after : {0, 1, 15, 16, 17}) {
      for (size_t before = 0; before <= 40; ++before) {
        lines.push_back(std::string(before, 'a') + u.bytes + std::string(after, 'b'));
        columns.push_back(static_cast<int64_t>(before) + 1);
      }
    }
    // Twenty lines a document: the error messages of a document are limited.
    constexpr size_t perDocument = 20;
    for (size_t first = 0; first < lines.size(); first += perDocument) {
      const size_t last = std::min(first + perDocument, lines.size());
      const std::vector<Msg> messages = checkLines({lines.begin() + first, lines.begin() + last});
      for (size_t k = first; k < last; ++k) {
        const int64_t line = static_cast<int64_t>(k - first) + firstCaseLine;
        std::vector<Msg> here;
        for (const Msg &m : messages)
          if (m.line == line) here.push_back(m);
        SCOPED_TRACE(testing::Message() << "line " << k);
        if (*u.text == 0) {
          EXPECT_TRUE(here.empty()) << markuptest::describe(here);
          continue;
        }
        ASSERT_EQ(here.size(), 1u) << markuptest::describe(messages);
        EXPECT_TRUE(markuptest::matches(here[0], {-1, -1, line, columns[k], 1, u.text})) << markuptest::describe(here);
      }
    }
  }
}

} // namespace
