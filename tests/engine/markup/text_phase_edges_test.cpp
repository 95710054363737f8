// The text between tags is passed over several units at a time, through the library with the default
// configuration (quotation marks in text reported): each unit the text phase looks at ('"', '>', '&', '<') is found wherever it stands in a run of
// ordinary text (either side of each block of eight, as the last unit of a line), and the units next to them in
// code, or with their low byte, stay ordinary text.
#include "engine/markup/check_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using markuptest::Msg;

class TextPhaseEdges : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1002, 0x1, 0); // double quotation marks in text are reported
  }
};

// Every line of a document in front of the lines of a case (an XHTML page, where a quotation mark in text counts).
constexpr const char16_t *pageStart =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
    u"<head><title>t</title></head><body>\n";
constexpr int64_t firstCaseLine = 4;
constexpr const char16_t *pageEnd = u"</body></html>";

// A case's line: "<p>", j digits and piece, the line ending there or more text and "</p>" following; a line that
// ends with the piece has the end tag on a line of its own after it (an XHTML page closes every element).
std::u16string lineWith(std::u16string_view piece, size_t j, bool atLineEnd) {
  std::u16string line = u"<p>" + std::u16string(j, u'7') + std::u16string(piece);
  line += atLineEnd ? u"\n</p>" : u"77</p>";
  return line;
}

// The lines that lineWith gives.
int64_t linesOf(bool atLineEnd) { return atLineEnd ? 2 : 1; }

// The messages of line l.
std::vector<Msg> onLine(const std::vector<Msg> &messages, int64_t l) {
  std::vector<Msg> out;
  for (const Msg &m : messages)
    if (m.line == l) out.push_back(m);
  return out;
}

struct Marked {
  const char16_t *piece; // what stands after the digits
  const char16_t *text;  // the beginning of the message it gives there
  int64_t column;        // the message's column after the digits, from 1
  size_t perDocument;    // the lines of one document (a message shown a limited number of times a document)
};

TEST_F(TextPhaseEdges, EveryMarkedUnitIsFoundAtEveryOffset) {
  const Marked marked[] = {
      {u"\"", u"", 1, 40},
      {u">", u"Found an unescaped '>' character.", 1, 5},
      {u"&zqxv;", u"\"&zqxv;\" is an invalid or unknown character reference.", 1, 40},
      {u"<zqxv>", u"The <zqxv> element is not valid.", 2, 40},
  };
  constexpr size_t offsets = 20; // past two blocks of eight from the text's start
  for (const Marked &m : marked) {
    for (const bool atLineEnd : {false, true}) {
      for (size_t first = 0; first < offsets; first += m.perDocument) {
        std::u16string document = pageStart;
        const size_t last = std::min(first + m.perDocument, offsets);
        for (size_t j = first; j < last; ++j) document += lineWith(m.piece, j, atLineEnd) + u"\n";
        document += pageEnd;
        const std::vector<Msg> messages = check(document);
        for (size_t j = first; j < last; ++j) {
          SCOPED_TRACE(testing::Message() << u16::toUtf8(m.piece) << " after " << j << " digits"
                                          << (atLineEnd ? " at the line's end" : ""));
          const int64_t line = static_cast<int64_t>(j - first) * linesOf(atLineEnd) + firstCaseLine;
          const std::vector<Msg> here = onLine(messages, line);
          ASSERT_EQ(here.size(), 1u) << markuptest::describe(messages);
          EXPECT_TRUE(markuptest::matches(here[0], {-1, -1, line, 3 + static_cast<int64_t>(j) + m.column, -1, m.text}))
              << markuptest::describe(here);
        }
      }
    }
  }
}

TEST_F(TextPhaseEdges, NeighbouringUnitsStayOrdinaryText) {
  // The units next to each marked one, and units whose low byte is that of a marked one.
  const std::u16string neighbours = u"!#%'=;?\u013C\u3E22\u0126\u0122\u023E\uFF3C";
  std::u16string document = pageStart;
  int64_t lines = 0;
  for (size_t j = 0; j < 20; ++j) {
    document += lineWith(neighbours, j, j % 2 == 0) + u"\n";
    lines += linesOf(j % 2 == 0);
  }
  document += pageEnd;
  const std::vector<Msg> messages = check(document);
  for (int64_t line = firstCaseLine; line < firstCaseLine + lines; ++line) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(onLine(messages, line).empty()) << markuptest::describe(messages);
  }
}

} // namespace
