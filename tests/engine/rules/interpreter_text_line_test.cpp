// The text expressions of the template tool: quoted strings and FileContents(...) joined by '+', with their errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "base/error_info.h"
#include "base/str_store_ex.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

// Runs one-line text expressions through InterpreterW::evaluateTextLine and compares the text,
// error code and message in UTF-8. evaluate makes a new interpreter, source, output and error
// holder for each call, so no case sees another's state, and packs the results into an Outcome.
// One test walks a table of literals and syntax errors; the other first writes a small file, reads
// it back through FileContents, then tries a missing path and an unclosed call.
std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

struct Outcome {
  std::string text;
  int32_t code = 0;
  std::string error;
};

Outcome evaluate(const std::u16string &line) {
  InterpreterW in;
  StrStoreEx source;
  source.setString(line.c_str());
  ErrorInfo error;
  StrStore out;
  in.evaluateTextLine(out, source, error);
  Outcome o;
  o.text = utf8(out.view());
  // The code is taken only when hasError() says so; otherwise 0 stands for success, as the
  // expected values assume.
  o.code = error.hasError() ? error.code : 0;
  o.error = error.text ? utf8(error.text->view()) : std::string();
  return o;
}

// A file of two lines in the test's temporary folder; its path.
std::string writeTwoLines() {
  const char *tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp ? tmp : ".") + "/two_lines.txt";
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // its path is handed out.
  std::ofstream(path) << "first\nsecond\n";
  return path;
}

TEST(TextLine, StringsAndTheirErrors) {
  struct Case {
    const char16_t *line;
    const char *text;
    int32_t code;
    const char *error;
  };
  const Case cases[] = {
      {u"'abc' + \"def\"", "abcdef", 0, ""},
      {u"  \t'abc'  \r\n", "abc", 0, ""},
      {u"'a\\nb'", "a\nb", 0, ""},
      {u"'a' + 'b' + 'c'", "abc", 0, ""},
      {u"'a' 'b'", "a", 98013102, "unrecognized text at end of line"},
      {u"", "", 98012901, "unknown function name \"\""},
      {u"Date()", "", 98012901, "unknown function name \"Date\""},
      {u"FileContents 'a.txt'", "", 98012902, "misplaced or missing opening parenthesis where token 'a.txt' found"},
  };
  for (const Case &c : cases) {
    const Outcome o = evaluate(c.line);
    EXPECT_EQ(o.text, c.text) << utf8(c.line);
    EXPECT_EQ(o.code, c.code) << utf8(c.line) << ": " << o.error;
    // rfind from position 0 can match only at the start, so this compares a prefix. An empty
    // expected message matches any text, which leaves the code to prove success.
    EXPECT_EQ(o.error.rfind(c.error, 0), 0u) << o.error;
  }
}

TEST(TextLine, FileContentsGivesTheLinesJoinedByCrLf) {
  const std::u16string path = u16::fromUtf8(writeTwoLines());
  Outcome o = evaluate(u"'[' + FileContents('" + path + u"') + ']'");
  EXPECT_EQ(o.code, 0) << o.error;
  EXPECT_EQ(o.text, "[first\r\nsecond]");

  const std::u16string missing = path + u".missing";
  o = evaluate(u"FileContents(\"" + missing + u"\")");
  EXPECT_EQ(o.code, 2006102700);
  EXPECT_EQ(o.error, "cannot open file \"" + utf8(missing) + "\" for reading (does it exist?)");

  o = evaluate(u"FileContents('" + path + u"' 'x'");
  EXPECT_EQ(o.code, 98012903);
  EXPECT_NE(o.error.find("closing parenthesis"), std::string::npos) << o.error;
  EXPECT_NE(o.error.find(" for FileContents()"), std::string::npos) << o.error;
}

} // namespace
