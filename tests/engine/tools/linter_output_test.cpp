// The linters' output lines as findings, without the programs: canned lines of each form.
#include "engine/tools/linter_output.h"

#include <gtest/gtest.h>

#include <string>

#include "base/file_store.h"
#include "platform/text.h"

namespace {

using tools::LintFinding;

// Converted to UTF-8 so that it compares with the plain literals of the rows and is readable when
// a test fails.
std::string textOf(const LintFinding &finding) { return u16::toUtf8(std::u16string(finding.text.view())); }

void fill(FileStore &document, std::initializer_list<std::u16string_view> lines) {
  for (std::u16string_view line : lines) document.addLineUnits(line, 0);
}

// What a line should turn into. The types are the parser's own values, not those a host reads: a
// missing semicolon is 16 here and 1 in a result, a warning 8 and 2, a comment 32 and 3. Lines
// that could not be understood have 64.
struct Expected {
  uint32_t type;
  int32_t msgid;
  int64_t line, column, length;
  // Not owned, so it must point to a literal or to a string that outlives the rows. It is null in
  // a row written as {}, and such a row must not be given to expectFinding.
  const char *text;
};

// Uses EXPECT throughout, so one run shows every field that differs. The input is added to each
// because the rows share these lines and the line number alone would not tell which row failed.
void expectFinding(const LintFinding &finding, const Expected &row, const std::string &input) {
  EXPECT_EQ(textOf(finding), row.text) << input;
  EXPECT_EQ(finding.type, row.type) << input;
  EXPECT_EQ(finding.msgid, row.msgid) << input;
  EXPECT_EQ(finding.location.line, row.line) << input;
  EXPECT_EQ(finding.location.column, row.column) << input;
  EXPECT_EQ(finding.location.length, row.length) << input;
}

TEST(LinterOutput, JsHintLines) {
  FileStore document;
  fill(document, {u"var a = 1", u"if (a == null) { a = 2;; }", u"x['y'] = 'z';"});
  const struct {
    // The same "Unnecessary semicolon" line appears with both values: with improving it becomes a
    // numbered warning of length 1, without it a problem with neither number nor length.
    bool improving;
    const char16_t *line;
    Expected expected;
  } rows[] = {
      {true, u"error, line 1, char 10:Missing semicolon.", {16, -1, 1, 10, -1, "[JSHint] Problem: Missing semicolon."}},
      {true, u"error, line 2, char 24:Unnecessary semicolon.",
       {8, 2016011200, 2, 24, 1, "[JSHint] Warning: Unnecessary semicolon."}},
      {false, u"error, line 2, char 24:Unnecessary semicolon.",
       {16, -1, 2, 24, -1, "[JSHint] Problem: Unnecessary semicolon."}},
      {true, u"error, line 2, char 7:Use '===' to compare with 'null'.",
       {8, 2015122201, 2, 7, 2, "[JSHint] Recommendation: Use '===' to compare with 'null'."}},
      {true, u"error, line 3, char 3:['y'] is better written in dot notation.",
       {8, 2015121000, 3, 3, 3,
        "[JSHint] Recommendation: ['y'] is better written in dot notation. This message highlights an unnecessarily "
        "verbose and potentially confusing piece of code, but the code will still work."}},
      {true, u"error, line 1, char 1:Confusing use of '!'.", {8, 2023121100, 1, 1, -1, "[JSHint] Warning: Confusing use of '!'."}},
      {true, u"error, line 1, char 1:Confusing use of '-'.", {8, -1, 1, 1, -1, "[JSHint] Warning: Confusing use of '-'."}},
      {true, u"Input Error, line 0, char 0:Cannot read the file.",
       {16, -1, -1, -1, -1, "[JSHint] Input Error: Cannot read the file."}},
      {true, u"comment, line 1, char 0:  A note.  ", {32, -1, 1, -1, -1, "[JSHint] A note."}},
      // Lines of an unexpected form keep what the head gave.
      {true, u"no colon here", {64, -1, -1, -1, -1, "[JSHint] (JSHint message parse error) no colon here"}},
      {true, u"oops, line 4, char 2:Something", {64, -1, 4, 2, -1,
                                                 "[JSHint] (JSHint message parse error) oops, line 4, char 2:Something"}},
      {true, u"ERROR, line 1:upper case", {64, -1, 1, -1, -1, "[JSHint] (JSHint message parse error) ERROR, line 1:upper case"}},
  };
  for (const auto &row : rows) {
    tools::NodeLinterSettings settings;
    settings.improving = row.improving;
    // A pointer to the document above, which has to outlive the call. The lengths come from
    // comparing quoted tokens with its text.
    settings.document = &document;
    // New for each row, so a field that the parser leaves alone cannot pass with the value of the
    // row before.
    LintFinding finding;
    tools::parseNodeLinterLine(settings, row.line, false, finding);
    expectFinding(finding, row.expected, u16::toUtf8(row.line));
  }
}

TEST(LinterOutput, JsLintLines) {
  FileStore document;
  fill(document, {u"var i;", u"for (i = 0; i < 3; i += 1) {", u"    this.x = i++;", u"}"});
  const char *unable = "[JSLint] Problem: JSLint was unable to finish. JSLint really didn't like something and decided "
                       "to stop. Check the other JSLint messages for clues (or try JSHint).";
  // A named string and not a temporary, because a row keeps only its c_str() pointer until the
  // loop is done.
  const std::string unableNoWarning =
      std::string(unable) + " Also, consider making sure that warning messages are visible (and not hidden or disabled).";
  const struct {
    // Of the rows here only "unable to finish" is tried with both values: off, the sentence stays
    // as JSLint wrote it; on, the explanation follows. The advice for 'for' and 'new' is expected
    // even when this is off.
    bool extended;
    // Matters together with extended: if no warning was shown, the text ends with the hint that
    // warnings may be hidden. With a warning shown, the hint is left out.
    bool warningShown;
    const char16_t *line;
    Expected expected;
  } rows[] = {
      {false, false, u"error, line 2, char 1:Unexpected 'for'.",
       {8, 2015111303, 2, 1, 3,
        "[JSLint] Warning: Unexpected 'for'. JSLint recommends avoiding 'for' loops and instead using every(), "
        "forEach(), map(), etc."}},
      {false, false, u"error, line 3, char 5:Unexpected 'this'.", {8, 2015111103, 3, 5, 4, "[JSLint] Warning: Unexpected 'this'."}},
      {false, false, u"error, line 1, char 1:Missing 'new'.",
       {16, 2015041500, 1, 1, -1,
        "[JSLint] Problem: Missing 'new'. JSLint enforces the convention that constructor functions begin with an "
        "uppercase letter and therefore expects 'new' before these functions."}},
      {false, false, u"error, line 1, char 1:Undeclared 'foo'.", {8, 2015111900, 1, 1, -1, "[JSLint] Warning: Undeclared 'foo'."}},
      {false, false, u"error, line 1, char 1:JavaScript URL.", {8, 2011110701, 1, 1, -1, "[JSLint] Not Recommended: JavaScript URL."}},
      {false, false, u"comment, line 0, char 0:JSLint edition 2015-05-08 BETA",
       {32, 2015091702, -1, -1, -1, "[JSLint] JSLint edition 2015-05-08 BETA"}},
      {false, false, u"comment, line 0, char 0:No warnings found.", {32, -1, -1, -1, -1, "[JSLint] No warnings found."}},
      {false, false, u"error, line 0, char 0:JSLint was unable to finish.",
       {16, 2015091701, -1, -1, -1, "[JSLint] Problem: JSLint was unable to finish."}},
      {true, true, u"error, line 0, char 0:JSLint was unable to finish.", {16, 2015091701, -1, -1, -1, unable}},
      {true, false, u"error, line 0, char 0:JSLint was unable to finish.",
       {16, 2015091701, -1, -1, -1, unableNoWarning.c_str()}},
      {false, false, u"line 1:nothing", {64, -1, 1, -1, -1, "[JSLint] (JSLint message parse error) line 1:nothing"}},
  };
  for (const auto &row : rows) {
    tools::NodeLinterSettings settings;
    // Has to be set, since the default is JSHint, on which JsHintLines relies. It decides the tag
    // and which messages are recognised.
    settings.linter = tools::NodeLinter::jsLint;
    settings.improving = true;
    settings.extendedInformation = row.extended;
    settings.document = &document;
    LintFinding finding;
    tools::parseNodeLinterLine(settings, row.line, row.warningShown, finding);
    expectFinding(finding, row.expected, u16::toUtf8(row.line));
  }
}

TEST(LinterOutput, LengthsFromQuotedTokens) {
  FileStore document;
  fill(document, {u"if (a == null) { b = 'c'; }", u"short"});
  // A length is given only if a quoted token of the message really stands at that place in the
  // document. For '===' at column 7 the three characters do not match, the shorter "==" does, and
  // the length is 2. With no match it stays -1, so a wrong stretch is never marked.
  const struct {
    int64_t line, column;
    const char16_t *message;
    int64_t length;
  } rows[] = {
      {1, 7, u"Use '===' to compare with 'null'.", 2},  // "===" tried as "=="
      {1, 10, u"Expected 'null' here.", 4},
      {1, 22, u"Strings must use doublequote 'c'.", 3}, // the token with its quotes
      {1, 1, u"Expected 'x' and saw 'if'.", 2},          // the search goes on to the next token
      {1, 1, u"Bad 'if'x", -1},                          // a closing quote followed by a letter ends the search
      {1, 30, u"Expected 'if'.", -1},                    // past the line's end
      {3, 1, u"Expected 'if'.", -1},                     // no such line
      {2, 1, u"Expected ''.", -1},                        // an empty token gives no length
  };
  for (const auto &row : rows) {
    // Made anew for each row, so a length found for one row cannot be mistaken for the next one's.
    Location where;
    where.line = row.line;
    where.column = row.column;
    tools::lengthFromQuotedToken(where, row.message, 0, &document);
    EXPECT_EQ(where.length, row.length) << u16::toUtf8(row.message);
  }
}

TEST(LinterOutput, JavaScriptLintLines) {
  const std::u16string path = u"/tmp/my (1) page.js";
  const struct {
    // False turns the very same "lint warning" line from a finding into hiddenLintWarning, which
    // lets a caller count what it leaves out.
    bool showLint;
    // Off, a banner line keeps its text and loses only its number. On, a text may also be
    // extended, as the parseInt row shows with its added "parseInt(string, radix)".
    bool improving;
    const char16_t *line;
    tools::JavaScriptLintLine kind;
    // Filled in only where kind is finding; the other rows leave it as {} with a null text.
    Expected expected;
  } rows[] = {
      {true, true, u"JavaScript Lint 0.3.0", tools::JavaScriptLintLine::finding,
       {32, 2007081302, -1, -1, -1, "[JavaScript Lint] JavaScript Lint 0.3.0"}},
      {true, false, u"Developed by its makers", tools::JavaScriptLintLine::finding,
       {32, -1, -1, -1, -1, "[JavaScript Lint] Developed by its makers"}},
      {true, true, u"  my (1) page.js  ", tools::JavaScriptLintLine::skipped, {}},
      {true, true, u"", tools::JavaScriptLintLine::skipped, {}},
      {true, true, u"0 error(s), 3 warning(s)", tools::JavaScriptLintLine::finding,
       {32, 2008082300, -1, -1, -1, "[JavaScript Lint] 0 error(s), 3 warning(s)"}},
      {true, true, u"/tmp/my (1) page.js(3:0):lint warning: missing semicolon", tools::JavaScriptLintLine::finding,
       {8, 2008061000, 3, -1, -1, "[JavaScript Lint] lint warning: missing semicolon"}},
      {false, true, u"/tmp/my (1) page.js(3:0):lint warning: missing semicolon",
       tools::JavaScriptLintLine::hiddenLintWarning, {}},
      {true, true, u"/TMP/my (1) page.js(4:5):warning: test for equality (==) mistyped as assignment (=)?",
       tools::JavaScriptLintLine::finding,
       {8, 2008082305, 4, 5, -1, "[JavaScript Lint] warning: test for equality (==) mistyped as assignment (=)?"}},
      {true, true, u"/tmp/my (1) page.js(2:1):lint warning: parseInt missing radix parameter",
       tools::JavaScriptLintLine::finding,
       {8, 2007081401, 2, 1, -1, "[JavaScript Lint] lint warning: parseInt missing radix parameter - parseInt(string, radix)"}},
      {true, true, u"/tmp/my (1) page.js(6):SyntaxError: missing ; before statement",
       tools::JavaScriptLintLine::finding, {16, -1, 6, -1, -1, "[JavaScript Lint] SyntaxError: missing ; before statement"}},
      {true, true, u"/tmp/my (1) page.js(0:0):can't open file", tools::JavaScriptLintLine::finding,
       {16, -1, -1, -1, -1, "[JavaScript Lint] /tmp/my (1) page.js(0:0):can't open file"}},
      {true, true, u"/tmp/my (1) page.js(7:3):something else", tools::JavaScriptLintLine::finding,
       {64, -1, 7, 3, -1, "[JavaScript Lint] something else"}},
      {true, true, u"/other/lib.js(1:1):SyntaxError: x", tools::JavaScriptLintLine::otherDocument, {}},
      {true, true, u"no parenthesis", tools::JavaScriptLintLine::finding,
       {64, -1, -1, -1, -1, "[JavaScript Lint] (JavaScript lint message parse error) no parenthesis"}},
      {true, true, u"/tmp/my (1) page.js(x):what", tools::JavaScriptLintLine::finding,
       {64, -1, -1, -1, -1, "[JavaScript Lint] (JavaScript lint message parse error) /tmp/my (1) page.js(x):what"}},
  };
  for (const auto &row : rows) {
    tools::JavaScriptLintSettings settings;
    settings.documentPath = path;
    // Lets the parser recognise the line that merely names the file, even with blanks around it,
    // and skip it.
    settings.documentName = u"my (1) page.js";
    settings.showLintWarnings = row.showLint;
    settings.improving = row.improving;
    LintFinding finding;
    const std::string input = u16::toUtf8(row.line);
    // Stops the test at the first row of the wrong kind, so later rows are not tried. Going on
    // would compare a finding that was never filled in.
    ASSERT_EQ(tools::parseJavaScriptLintLine(settings, row.line, finding), row.kind) << input;
    // The condition keeps rows with a null text away from expectFinding.
    if (row.kind == tools::JavaScriptLintLine::finding) expectFinding(finding, row.expected, input);
  }
}

} // namespace
