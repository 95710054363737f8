// Inside a tag the scanner passes over the units it does not look at several at a time, through the library with the
// default configuration: each unit the tag phase looks at ('>', '"', '\'', '<', '-' in a comment, ']' in a CDATA
// section, '?' and '#' ending a block, and white space inside quotes when missing quotes are recovered) is found
// wherever it stands in the tag's text (at each place of the first two blocks of eight units from where the scan
// resumes, and after them), and what follows it is read as it should be.
#include "engine/markup/check_fixture.h"

#include <string>
#include <vector>

namespace {

using markuptest::Msg;

class TagPhaseEdges : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
  }
};

// Every line of a document in front of the lines of a case (an XHTML page).
constexpr const char16_t *pageStart =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
    u"<head><title>t</title></head><body>\n";
constexpr int64_t firstCaseLine = 4;
constexpr const char16_t *pageEnd = u"</body></html>";
constexpr size_t offsets = 20;  // past two blocks of eight units
constexpr size_t perDocument = 10; // lines of one document: each may give an error, and a document stops at 20

// The case's line for j filler units: every "@" of the pattern becomes j digits.
std::u16string lineWith(std::u16string_view pattern, size_t j) {
  std::u16string line;
  for (const char16_t c : pattern) {
    if (c == u'@')
      line.append(j, u'7');
    else
      line.push_back(c);
  }
  return line;
}

// A document with the case's line for each filler length from first on, one a line.
std::u16string documentOf(std::u16string_view pattern, size_t first) {
  std::u16string document = pageStart;
  for (size_t j = first; j < first + perDocument; ++j) document += lineWith(pattern, j) + u"\n";
  return document + pageEnd;
}

std::vector<Msg> onLine(const std::vector<Msg> &messages, int64_t line) {
  std::vector<Msg> out;
  for (const Msg &m : messages)
    if (m.line == line) out.push_back(m);
  return out;
}

struct Found {
  const char16_t *pattern;
  const char16_t *textStart; // the beginning of the message, "@" for the filler as in the pattern
  int64_t column;            // the message's column without filler
  int64_t columnPerUnit;     // how far the column moves with each filler unit
};

TEST_F(TagPhaseEdges, EachLookedAtUnitIsFoundAtEveryOffset) {
  const Found cases[] = {
      // '>' ends the tag.
      {u"<p zq@>x</p>", u"Bad attribute \"zq@\" on element <p>.", 4, 0},
      // Quotation marks: the '>' inside the value does not end the tag.
      {u"<p zq@=\"@>@\">x</p>", u"Bad attribute \"zq@\" on element <p>.", 4, 0},
      {u"<p zq@='@>@'>x</p>", u"Bad attribute \"zq@\" on element <p>.", 4, 0},
      // A '<' inside a tag.
      {u"<p zq@<br />", u"Found a '<' character while looking for '>' to end a tag.", 6, 1},
      // '-' inside a comment.
      {u"<!--@-- -->", u"The HTML 4.01 specification states that it is a common error to include two or more adjacent "
                      u"hyphens in comments",
       5, 1},
  };
  std::vector<Msg> messages;
  for (const Found &c : cases) {
    for (size_t j = 0; j < offsets; ++j) {
      SCOPED_TRACE(testing::Message() << u16::toUtf8(c.pattern) << " with " << j << " filler units");
      if (j % perDocument == 0) messages = check(documentOf(c.pattern, j));
      const int64_t line = firstCaseLine + static_cast<int64_t>(j % perDocument);
      const Msg expected{1, -1, line, c.column + c.columnPerUnit * static_cast<int64_t>(j), -1,
                         lineWith(c.textStart, j)};
      const std::vector<Msg> here = onLine(messages, line);
      ASSERT_EQ(here.size(), 1u) << markuptest::describe(messages);
      EXPECT_TRUE(markuptest::matches(here[0], expected)) << markuptest::describe(here);
    }
  }
}

TEST_F(TagPhaseEdges, ConstructsEndAtEveryOffset) {
  // A CDATA section, a processing-instruction block and a "##" block, each ended by the units looked at: when one
  // end is missed, the construct runs on to the document's end and its error is reported.
  for (const char16_t *pattern : {u"<p>a<![CDATA[@]]>b</p>", u"<?php @?>", u"<p>a<##@##>b</p>"}) {
    for (size_t first = 0; first < offsets; first += perDocument) {
      SCOPED_TRACE(testing::Message() << u16::toUtf8(pattern) << " from " << first << " filler units");
      const std::vector<Msg> messages = check(documentOf(pattern, first));
      for (const int64_t type : {1, 2, 4})
        EXPECT_EQ(markuptest::countMessages(messages, {type, -1, -1, -1, -1}), 0u) << markuptest::describe(messages);
    }
  }
}

TEST_F(TagPhaseEdges, WhiteSpaceInQuotesIsFoundAtEveryOffsetWhenQuotesAreRecovered) {
  api.setFlag(configuration, 1021, 0x20000, 1); // try to recover from mismatched or missing quotes
  std::vector<Msg> messages;
  for (const char16_t *pattern : {u"<p title=\"x@ class=\"y\">x</p>", u"<p title=\"x@\tclass=\"y\">x</p>",
                                  u"<p title=\"x@\fclass=\"y\">x</p>"}) {
    for (size_t j = 0; j < offsets; ++j) {
      SCOPED_TRACE(testing::Message() << u16::toUtf8(pattern) << " with " << j << " filler units");
      if (j % perDocument == 0) messages = check(documentOf(pattern, j));
      const int64_t line = firstCaseLine + static_cast<int64_t>(j % perDocument);
      const std::vector<Msg> here = onLine(messages, line);
      ASSERT_EQ(here.size(), 1u) << markuptest::describe(messages);
      EXPECT_TRUE(markuptest::matches(
          here[0], {1, -1, line, 12 + static_cast<int64_t>(j), 1, u"Missing quotation mark detected here or near here."}))
          << markuptest::describe(here);
    }
  }
}

} // namespace
