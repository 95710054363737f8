// The variables of inserter texts and tool parameters, and an inserter program's argument vector.
#include "editor/main/inserter_variables.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/process.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using namespace mainwin;

// Builds the context that most rows start from: a document with an address, a two-line selection
// and stubs for date and environment. Tests copy it and change one field, so a failing row points
// at that field.
VariableContext documentContext() {
  VariableContext c;
  c.hasDocument = true;
  c.address = u"/site/pages/index.html";
  c.hasTextControl = true;
  // The second line is there to be dropped: the %2 row expects "/site/pages/img/logo.png", made
  // from the first line and the document's folder.
  c.selection = u"img/logo.png\nsecond line";
  c.dataFolder = u"/home/me/.local/share/brindle";
  // Echoes the format behind "T:" or "D:" instead of reading a clock, so %brd_time_HH% must give
  // "T:HH" and %brd_date% just "D:". The format "bad" returns nothing, which drives the error text
  // row.
  c.formatNow = [](std::u16string_view format, bool time) -> std::optional<std::u16string> {
    if (format == u"bad") return std::nullopt;
    return std::u16string(time ? u"T:" : u"D:") + std::u16string(format);
  };
  // Knows HOME alone, so results don't depend on the machine's environment and UNSET_VARIABLE is
  // sure to be missing.
  c.environment = [](std::u16string_view name) -> std::optional<std::u16string> {
    if (name == u"HOME") return u"/home/me";
    return std::nullopt;
  };
  return c;
}

// Compares text and error on each row, because expansion goes on after an error: "%1x%HOME"
// without a document still yields "x" and joins both messages with ";".
TEST(InserterVariables, TheTableOfVariablesAndErrors) {
  VariableContext untitled = documentContext();
  untitled.address.clear();
  VariableContext none;
  VariableContext web = documentContext();
  web.address = u"https://example.test/dir/page.php?x=1#top";
  VariableContext mapped = documentContext();
  mapped.mappedAddress = u"http://localhost/pages/index.html";
  VariableContext noControl = documentContext();
  noControl.hasTextControl = false;
  struct Case {
    const char *what;
    // Null selects the plain document context, so rows name a context only when it differs.
    const VariableContext *context;
    std::u16string_view text;
    std::u16string_view result;
    std::u16string_view error;
  } cases[] = {
      {"doubled %", nullptr, u"%%1", u"%1", u""},
      {"a lone % at the end", nullptr, u"ab%", u"ab", u"missing end '%' for start '%' at \"%\""},
      {"missing end after an error", &none, u"%1x%HOME", u"x", u"used %1 but no current document;missing end '%' for start '%' at \"%HOME\""},
      {"%1", nullptr, u"<%1>", u"</site/pages/index.html>", u""},
      {"%4", nullptr, u"%4", u"index.html", u""},
      {"%4 of a web address", &web, u"%4", u"page.php", u""},
      {"%4 untitled", &untitled, u"[%4]", u"[]", u""},
      {"%4 without any document", &none, u"[%4]", u"[]", u"used %4 but no current document"},
      {"%3 mapped", &mapped, u"%3", u"http://localhost/pages/index.html", u""},
      {"%3 unmapped", nullptr, u"%3", u"/site/pages/index.html", u""},
      {"%2 resolved", nullptr, u"%2", u"/site/pages/img/logo.png", u""},
      {"%2 without a text control", &noControl, u"a%2b", u"ab", u"used %2 but no current document to get selected text from"},
      {"%2 untitled", &untitled, u"%2", u"", u"used %2 but can't calculate full path"},
      {"data folder and version", nullptr, u"%appdata_brd%/%brd_version%", u"/home/me/.local/share/brindle/26.0200", u""},
      {"date and time", nullptr, u"%brd_date% %brd_time_HH%", u"D: T:HH", u""},
      {"an unusable date format", nullptr, u"%brd_date_bad%", u"error getting date or in date format", u""},
      {"other brd_ names", nullptr, u"[%brd_other%]", u"[]", u""},
      {"environment", nullptr, u"%HOME%/x %UNSET_VARIABLE%.", u"/home/me/x .", u""},
  };
  const VariableContext plain = documentContext();
  for (const Case &c : cases) {
    // Flags of 0 request no file check, so the made-up paths need not exist and `exists` can stay
    // unset.
    const ExpandedText out = expandInserterVariables(c.text, c.context ? *c.context : plain, 0);
    EXPECT_EQ(out.text, c.result) << c.what;
    EXPECT_EQ(out.error, c.error) << c.what;
  }
}

TEST(InserterVariables, TheFileCheckNamesAMissingFileShortened) {
  VariableContext c = documentContext();
  // The address has 1 + 80 + 10 = 91 characters, longer than the 60 that the message keeps. What
  // remains after "..." is 50 times "a" and "/page.html".
  c.address = u"/" + std::u16string(80, u'a') + u"/page.html";
  c.exists = [](std::u16string_view) { return false; };
  const ExpandedText out = expandInserterVariables(u"%1", c, shellFlagFilesMustExist);
  EXPECT_EQ(out.error, u"file does not exist: ..." + c.address.substr(c.address.size() - 60));
  // The same address with a file that exists must give no error, which ties the message to the
  // answer of `exists` and not to the length of the path.
  c.exists = [](std::u16string_view) { return true; };
  EXPECT_EQ(expandInserterVariables(u"%1", c, shellFlagFilesMustExist).error, u"");
}

TEST(InserterVariables, ASelectionReachesTheProgramAsOneArgumentUnchanged) {
  const std::string folder = testenv::freshDir("inserter-program");
  const std::string script = folder + "/record.sh";
  // Prints each argument in angle brackets on its own line, so a selection split at its spaces
  // would show up as several lines.
  testenv::writeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '<%s>\\n' \"$a\"; done\n");
  // The script is started directly as the first argument, so it needs its execute bit.
  ASSERT_EQ(chmod(script.c_str(), 0700), 0);
  VariableContext c = documentContext();
  // Holds a quote, a semicolon and spaces, which would end or split the argument if the command
  // line were parsed after the selection is put in.
  c.selection = u"https://example.test/a\"; rm -rf x";
  const ProgramCall call = inserterProgramCall(u16::fromUtf8(script), u"first %2 \"%4 two\"", c, 0);
  ASSERT_EQ(call.error, u"");
  // The script itself is argument 0, followed by "first", the selection, and "index.html two",
  // which the quotes in the text hold together.
  ASSERT_EQ(call.arguments.size(), 4u);
  proc::RunOptions options;
  options.timeoutMs = 20000;
  const proc::RunResult run = proc::run(call.arguments, options);
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.output, "<first>\n<https://example.test/a\"; rm -rf x>\n<index.html two>\n");
  // An error in any argument: no call.
  c.hasDocument = false;
  EXPECT_FALSE(inserterProgramCall(u16::fromUtf8(script), u"%1", c, 0).error.empty());
}

// Editor popup > Selection > "Open File": the first line of the selection, relative to the document's file.
TEST(InserterVariables, TheSelectedFileNameIsResolvedAgainstTheDocumentsFile) {
  // The document's file is the base for relative names. For "../style.css" the folder /site/pages/
  // loses "pages", giving /site/style.css, while an absolute selection ignores the base.
  struct Case {
    const char16_t *selection;
    const char16_t *documentFile;
    const char16_t *opened;
  };
  const Case cases[] = {
      {u"img/logo.png", u"/site/pages/index.html", u"/site/pages/img/logo.png"},
      {u"../style.css\nmore text", u"/site/pages/index.html", u"/site/style.css"},
      {u"/etc/hosts", u"/site/pages/index.html", u"/etc/hosts"},
      {u"../../../../x.html", u"/site/index.html", u"../../../../x.html"}, // above the root: kept as it is
      {u"notes.txt", u"", u"notes.txt"},                                   // no file on disk
      {u"\nsecond line", u"/site/index.html", u""},                      // nothing on the first line
      {u"", u"/site/index.html", u""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(selectedFileToOpen(c.selection, c.documentFile), c.opened) << u16::toUtf8(c.selection);
}

} // namespace
