// The output lines of HTML Tidy, the PHP syntax check and nsgmls as findings, without the programs: each line of
// a table with its type, number, text and place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_store.h"
#include "engine/tools/checker_output.h"
#include "platform/text.h"

namespace tools {
namespace {

// Chooses the parser that the test body calls for a row. A fourth tool needs a value here and a
// case in the switch below, or its rows would leave kept at false.
enum class Tool { tidy, php, nsgmls };

// One input line and the finding expected from it. When kept is false the fields after it are
// never compared, so such rows fill them with 0 and nullptr. The text is only the beginning that
// the finding must have.
struct LineCase {
  const char *name;
  Tool tool;
  bool improve;
  const char16_t *line;
  bool kept;       // false: the line gives no message
  uint32_t type;
  int32_t number;
  const char16_t *text;
  int64_t line_;   // -1: no line
  int64_t column;  // -1: no column
};

// Short names for the type column; a dropped row has 0 there, which is not compared.
constexpr uint32_t W = findingWarning, E = findingError, C = findingComment, M = findingMessage;

const LineCase lineCases[] = {
    {"TidyWarningWithPlace", Tool::tidy, false, u"line 12 column 5 - Warning: x", true, W, -1, u"[HTML Tidy] x", 12, 5},
    {"TidyColumnZeroHasNoColumn", Tool::tidy, false, u"line 12 column 0 - Warning: x", true, W, -1,
     u"[HTML Tidy] x", 12, -1},
    {"TidyLineZeroIsAParseError", Tool::tidy, false, u"line 0 column 0 - Warning: x", true, M, -1,
     u"[HTML Tidy] (Tidy message parse error) line 0 column 0 - Warning: x", -1, -1},
    {"TidyError", Tool::tidy, false, u"line 3 column 1 - Error: <foo> is not recognized!", true, E, -1,
     u"[HTML Tidy] <foo> is not recognized!", 3, 1},
    {"TidyOtherKindIsAMessage", Tool::tidy, false, u"line 3 column 1 - Access: [1.1.1.1]: <img> missing 'alt' text.",
     true, M, -1, u"[HTML Tidy] Access: [1.1.1.1]: <img> missing 'alt' text.", 3, 1},
    {"TidyInfo", Tool::tidy, true, u"Info: Document content looks like HTML5", true, C, 2015021700,
     u"[HTML Tidy] Document content looks like HTML5", -1, -1},
    {"TidySummary", Tool::tidy, true, u"Tidy found 1 warning and 0 errors!", true, C, 2021091300,
     u"[HTML Tidy] Tidy found 1 warning and 0 errors!", -1, -1},
    {"TidySummaryNotImproved", Tool::tidy, false, u"No warnings or errors were found.", true, C, -1,
     u"[HTML Tidy] No warnings or errors were found.", -1, -1},
    {"TidyDigitFirstIsAMessage", Tool::tidy, false, u"3 warnings", true, M, -1, u"[HTML Tidy] 3 warnings", -1, -1},
    {"TidyPictureApprovalDropped", Tool::tidy, true, u"line 2 column 1 - Warning: <picture> is not approved by W3C",
     false, 0, 0, nullptr, 0, 0},
    {"TidyOtherApprovalKept", Tool::tidy, true, u"line 2 column 1 - Warning: <marquee> is not approved by W3C", true,
     W, -1, u"[HTML Tidy] <marquee> is not approved by W3C", 2, 1},
    {"TidyPictureUnknown", Tool::tidy, true, u"line 2 column 1 - Error: <picture> is not recognized!", true, M,
     2014102901, u"[HTML Tidy] <picture> is not recognized!", 2, 1},
    {"TidyBlankTitle", Tool::tidy, true, u"line 4 column 1 - Warning: blank 'title' element", true, W, 2021091301,
     u"[HTML Tidy] blank 'title' element", 4, 1},
    {"TidyTableSummaryNote", Tool::tidy, true, u"line 4 column 1 - Warning: <table> lacks \"summary\" attribute", true,
     W, 2011080900, u"[HTML Tidy] <table> lacks \"summary\" attribute Note: For layout tables, the \"summary\"", 4, 1},

    {"PhpParseErrorAtItsLine", Tool::php, false,
     u"PHP Parse error:  syntax error in Standard input code on line 7", true, E, -1,
     u"[PHP] PHP Parse error:  syntax error in Standard input code on line 7", 7, -1},
    {"PhpImprovingDropsTheInputName", Tool::php, true,
     u"Parse error: syntax error, unexpected token \";\" in Standard input code on line 1", true, E, -1,
     u"[PHP] Parse error: syntax error, unexpected token \";\" on line 1", 1, -1},
    {"PhpCleanComment", Tool::php, true, u"No syntax errors detected in Standard input code", true, C, 2007080301,
     u"[PHP] No syntax errors detected", -1, -1},
    {"PhpCleanCommentNotImproved", Tool::php, false, u"No syntax errors detected in -", true, C, -1,
     u"[PHP] No syntax errors detected in -", -1, -1},
    {"PhpFatalErrorAfterTheWordPhpIsAMessage", Tool::php, false, u"PHP Fatal error:  x on line 2", true, M, -1,
     u"[PHP] PHP Fatal error:  x on line 2", 2, -1},
    {"PhpFatalError", Tool::php, false, u"Fatal error: x on line 2", true, E, -1, u"[PHP] Fatal error: x on line 2",
     2, -1},
    {"PhpWithoutLineIsAParseError", Tool::php, false, u"Warning: something", true, W, -1,
     u"[PHP] (PHP message parse error) Warning: something", -1, -1},
    {"PhpSummarySkipped", Tool::php, false, u"Errors parsing Standard input code", false, 0, 0, nullptr, 0, 0},
    {"PhpEmptySkipped", Tool::php, false, u"   ", false, 0, 0, nullptr, 0, 0},

    {"NsgmlsErrorColumnFromOne", Tool::nsgmls, false, u"onsgmls:<OSFD>0:12:4:E: bad", true, E, -1, u"[nsgmls] bad",
     12, 5},
    {"NsgmlsWarning", Tool::nsgmls, false, u"onsgmls:page.html:3:0:W: hmm", true, W, -1, u"[nsgmls] hmm", 3, 1},
    {"NsgmlsPlaceWithoutKind", Tool::nsgmls, false, u"onsgmls:<OSFD>0:2:45: start tag was here", true, M, -1,
     u"[nsgmls] start tag was here", 2, 46},
    {"NsgmlsInfoWithoutPlace", Tool::nsgmls, false, u"onsgmls:I: some text", true, M, -1, u"[nsgmls] some text", -1,
     -1},
    {"NsgmlsErrorWithoutPlace", Tool::nsgmls, false, u"onsgmls:E: cannot open", true, E, -1, u"[nsgmls] cannot open",
     -1, -1},
    {"NsgmlsParseError", Tool::nsgmls, false, u"something odd", true, M, -1,
     u"[nsgmls] (nsgmls message parse error) something odd", -1, -1},
    {"NsgmlsOmittagReworded", Tool::nsgmls, true,
     u"onsgmls:<OSFD>0:3:89:E: end tag for \"b\" omitted, but OMITTAG NO was specified", true, E, -1,
     u"[nsgmls] end tag for \"b\" not found, but must have an end tag", 3, 90},
    {"NsgmlsUnfinishedGetsAHint", Tool::nsgmls, true,
     u"onsgmls:<OSFD>0:3:9:E: end tag for \"ul\" which is not finished", true, E, -1,
     u"[nsgmls] end tag for \"ul\" which is not finished (is there a nesting error or is a required child element "
     u"left out?)",
     3, 10},
    {"NsgmlsCharactersAboveInTheDeclarationHaveNoPlace", Tool::nsgmls, true,
     u"onsgmls:/usr/share/xml/w3c-sgml-lib/schema/dtd/xml.dcl:1:1:W: characters in the document character set with "
     u"numbers exceeding 65535 not supported",
     true, M, 2006072800,
     u"[nsgmls] characters in the document character set with numbers exceeding 65535 not supported", -1, -1},
    {"NsgmlsNoDoctype", Tool::nsgmls, true,
     u"onsgmls:<OSFD>0:1:0:W: no document type declaration; will parse without validation", true, M, 2006072500,
     u"[nsgmls] no document type declaration; will parse without validation", 1, 1},
};

// Adds nothing to the GoogleTest base; it exists because TEST_P needs a fixture class that carries
// the row type.
class OutputLine : public testing::TestWithParam<LineCase> {};

// Parses a single line without a process or a file. The return value is compared first, because
// the finding has a meaning only when the line was kept.
TEST_P(OutputLine, Finding) {
  const LineCase &c = GetParam();
  CheckerFinding finding;
  bool kept = false;
  switch (c.tool) {
  case Tool::tidy: kept = parseTidyLine(c.line, c.improve, finding); break;
  case Tool::php: kept = parsePhpLine(c.line, c.improve, finding); break;
  case Tool::nsgmls: kept = parseNsgmlsLine(c.line, c.improve, finding); break;
  }
  ASSERT_EQ(kept, c.kept);
  // A dropped row has a null text, and building a string view from it below would be undefined
  // behaviour, so the test must end here.
  if (!kept) return;
  EXPECT_EQ(finding.type, c.type);
  EXPECT_EQ(finding.msgid, c.number);
  const std::u16string text(finding.text.view());
  // Compares only as many units as the row gives, so a long hint can be cut short in the table, as
  // in TidyTableSummaryNote. A finding that is shorter than the expected text still fails, but one
  // with extra words at its end passes. The UTF-8 copy shows the whole text on a failure.
  EXPECT_EQ(text.substr(0, std::u16string_view(c.text).size()), c.text) << u16::toUtf8(text);
  EXPECT_EQ(finding.location.line > 0 ? finding.location.line : -1, c.line_);
  EXPECT_EQ(finding.location.column > 0 ? finding.location.column : -1, c.column);
}

// Names each test after its row, for example Lines/OutputLine.Finding/TidyError, so that a single
// row can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Lines, OutputLine, testing::ValuesIn(lineCases),
                         [](const testing::TestParamInfo<LineCase> &tested) { return tested.param.name; });

// Builds the stored output of a program line by line; an empty literal is added too, which gives
// the empty lines that the test below depends on.
void fill(FileStore &store, std::initializer_list<const char16_t *> lines) {
  for (const char16_t *line : lines) store.addLineUnits(line, 0);
}

// The Tidy and nsgmls inputs have a well-formed finding after the empty line, so a count of 1
// shows that reading stopped there and not that the last line was unreadable.
TEST(CheckerOutput, TidyAndNsgmlsEndAtTheFirstEmptyLinePhpSkipsIt) {
  std::vector<CheckerFinding> tidy, nsgmls, php;
  FileStore tidyLines, nsgmlsLines, phpLines;
  fill(tidyLines, {u"line 1 column 1 - Warning: a", u"", u"line 2 column 1 - Warning: b"});
  parseTidyOutput(tidyLines, true, tidy);
  ASSERT_EQ(tidy.size(), 1u);
  // The program name before the first colon is just "x" here, so the parser is also shown to
  // accept a name other than onsgmls.
  fill(nsgmlsLines, {u"x:1:1:E: a", u"", u"x:2:1:E: b"});
  parseNsgmlsOutput(nsgmlsLines, true, nsgmls);
  ASSERT_EQ(nsgmls.size(), 1u);
  // An empty line comes first: a parser that stopped at it would give 0 findings. The second empty
  // line and the closing summary add none, which leaves the one parse error.
  fill(phpLines, {u"", u"Parse error: a on line 1", u"", u"Errors parsing -"});
  parsePhpOutput(phpLines, true, php);
  ASSERT_EQ(php.size(), 1u);
  EXPECT_EQ(php[0].location.line, 1);
}

} // namespace
} // namespace tools
