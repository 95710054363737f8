// HTML Tidy, the PHP syntax check and nsgmls during validations of the library with the default configuration: the
// real programs (tidy, php, onsgmls), and small scripts standing in for a program where a run must do what the real
// one does not (sleep past the time-out, print chosen lines, tell its environment).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/json_run_support.h"
#include "engine/markup/check_fixture.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using markuptest::Msg;

// Message types as the validator reports them, used as the first value of an expected Msg. They
// are separate from the finding types of the output parsers.
constexpr int64_t error = 1, warning = 2, comment = 3, message = 4;

// Flag words of the checkers and their "on" bits; the extended-information bit of the output flags.
constexpr int32_t tidyFlags = 1029, nsgmlsFlags = 1030, phpFlags = 1031, outputFlags = 1001;
// The tests that look for the "Arguments used for nsgmls" line must set this bit first.
constexpr int32_t extendedInformation = 0x200;

const std::u16string html401 =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n";
// '<b>' at column 46, its enclosing p ending at column 52.
const std::u16string openB = u"<html><head><title>t</title></head><body><p>a<b>b</p></body></html>";

// Tests switch on the checkers they need in the configuration, then call check or checkFile.
// Besides the messages, a check leaves the handle of its result in the inherited result, which
// some tests read for flags and link arrays.
class ExternalChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    // The order counts: the defaults are loaded first and the options read over them, so that a
    // test's own setFlag and setString calls come last and win.
    useDefaultConfiguration();
    // The options as a host reads them at its start: the programs found on the path, the profiles file.
    ASSERT_EQ(api.readFromRegistry(configuration, 0), configuration);
    // Gives each test an empty folder, so a script or page left by an earlier test cannot be
    // picked up.
    folder = testenv::freshDir("external_checks");
  }

  // A program that runs the shell text (its standard input is the document).
  std::u16string script(const std::string &name, const std::string &body) {
    // The file is started as a program of its own, so it needs both the "#!/bin/sh" line and the
    // execute permission set below. The path is returned in UTF-16, ready for setString.
    const std::string path = folder + "/" + name;
    testenv::writeFile(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return u16::fromUtf8(path);
  }

  // Validates the document saved as a file (a job on a file) and answers the messages.
  std::vector<Msg> checkFile(const std::string &name, const std::u16string &document) {
    const std::string path = folder + "/" + name;
    testenv::writeFile(path, u16::toUtf8(document));
    // The text handed to check is empty because the job gets the path instead. The file name can
    // matter to the outcome, as with page.php below.
    return check(u"", [&](int64_t job) {
      api.setString(job, 8000, u16::fromUtf8(path).c_str());
      api.setInteger(job, 5000, 1);
    });
  }

  // Keeps the messages that start with the tag, in their order. A validation also reports findings
  // of its own, so counting one checker's lines needs this filter first. A text shorter than the
  // tag does not match.
  std::vector<Msg> tagged(const std::vector<Msg> &messages, std::u16string_view tag) {
    std::vector<Msg> out;
    for (const Msg &m : messages)
      if (m.text.compare(0, tag.size(), tag) == 0) out.push_back(m);
    return out;
  }

  // Holds the scripts and documents of the running test; SetUp must have filled it before script
  // or checkFile is called.
  std::string folder;
};

TEST_F(ExternalChecks, TidyWarnsOfTheMissingEndTagAtItsPlace) {
  api.setFlag(configuration, tidyFlags, 1, 1);
  const auto messages = check(html401 + openB);
  EXPECT_TRUE(markuptest::hasMessage(messages, {warning, -1, 2, 46, -1, u"[HTML Tidy] missing </b> before </p>"}))
      << markuptest::describe(messages);
}

TEST_F(ExternalChecks, TidyLinesOfEveryFormAndNothingAfterTheFirstEmptyLine) {
  api.setFlag(configuration, tidyFlags, 1, 1);
  // The script takes in the whole document, then prints to standard error, where Tidy's findings
  // are read from. The doubled "\\n" reaches printf as "\n", so two in a row make the empty line,
  // and the well-formed "after" line follows it.
  api.setString(configuration, 7015,
                script("tidy", "cat >/dev/null\n"
                               "printf 'line 12 column 0 - Warning: x\\nline 0 column 3 - Warning: y\\n\\n"
                               "line 3 column 3 - Warning: after\\n' >&2")
                    .c_str());
  const auto messages = tagged(check(u"<p>x</p>"), u"[HTML Tidy] ");
  // Three lines were printed after the document was read; two messages mean that the one behind
  // the empty line was not used.
  ASSERT_EQ(messages.size(), 2u) << markuptest::describe(messages);
  const auto columnZero = markuptest::containing(messages, u"[HTML Tidy] x");
  ASSERT_EQ(columnZero.size(), 1u);
  EXPECT_TRUE(markuptest::matches(columnZero[0], {warning, -1, 12, -1, -1, u"[HTML Tidy] x"}));
  // The expected message above leaves the column open with -1, so this line is what checks that
  // column 0 did not become a place.
  EXPECT_LE(columnZero[0].column, 0);
  const auto lineZero =
      markuptest::containing(messages, u"[HTML Tidy] (Tidy message parse error) line 0 column 3 - Warning: y");
  ASSERT_EQ(lineZero.size(), 1u);
  EXPECT_EQ(lineZero[0].type, message);
  // A line that could not be parsed must not point at a place in the document, although its text
  // names column 3.
  EXPECT_LE(lineZero[0].line, 0);
}

TEST_F(ExternalChecks, TidySkipsAPhpFileUnlessOnlyTheExternalCheckersRun) {
  api.setFlag(configuration, tidyFlags, 1, 1);
  const std::u16string page = html401 + u"<html><head><title>t</title></head><body><p>a<?php echo 1; ?><b>b</p>";
  const auto skipped = checkFile("page.php", page);
  // The skip must be announced: the notice has to be there and, in the next check, no Tidy line
  // may be. Without the notice a user could take the silence for a page without findings.
  EXPECT_TRUE(markuptest::hasMessage(skipped, {-1, 2016052700, -1, -1, -1, u"Not checking this document with HTML "
                                                                            u"Tidy because"}))
      << markuptest::describe(skipped);
  EXPECT_TRUE(tagged(skipped, u"[HTML Tidy] ").empty()) << markuptest::describe(skipped);

  const std::string path = folder + "/page.php";
  // Checks the page.php that checkFile saved above once more. The job is set up by hand because it
  // needs one more setting than checkFile gives it.
  const auto checked = check(u"", [&](int64_t job) {
    api.setString(job, 8000, u16::fromUtf8(path).c_str());
    api.setInteger(job, 5000, 1);
    api.setInteger(job, 5004, 7); // "HTML Tidy messages only"
  });
  EXPECT_FALSE(tagged(checked, u"[HTML Tidy] ").empty()) << markuptest::describe(checked);
}

TEST_F(ExternalChecks, AMissingProfileIsAnErrorAndTidyRunsWithoutArguments) {
  api.setFlag(configuration, tidyFlags, 1, 1);
  // A name that the profiles file does not have. The run must report it and go on, not stop or use
  // another profile.
  api.setString(configuration, 7016, u"Gone");
  // Prints its arguments between brackets, so an empty pair, "args []", proves that none were
  // passed, while any argument would show up inside.
  api.setString(configuration, 7015, script("tidy", "cat >/dev/null\necho \"line 1 column 1 - Warning: args [$*]\" >&2")
                                         .c_str());
  const auto messages = check(u"<p>x</p>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {error, -1, -1, -1, -1,
                 u"Cannot find the active HTML Tidy profile \"Gone\". Therefore, no arguments will be used when calling "
                 u"HTML Tidy."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {warning, -1, 1, 1, -1, u"[HTML Tidy] args []"}))
      << markuptest::describe(messages);
}

TEST_F(ExternalChecks, TidyPastItsTimeOut) {
  api.setFlag(configuration, tidyFlags, 1, 1);
  api.setInteger(configuration, 4010, 1);
  // The sleep of 5 seconds outlasts the limit of 1 second set above. With exec it takes the place
  // of the shell, so the process to be ended is the sleep itself.
  api.setString(configuration, 7015, script("tidy", "exec sleep 5").c_str());
  const auto messages = check(u"<p>x</p>");
  const std::u16string expected =
      u"An error occurred trying to run HTML Tidy. Error: 2005052004: HTML Tidy timed out. Therefore, HTML Tidy "
      u"results will not be available. The timeout is currently set to 1 seconds.";
  ASSERT_TRUE(markuptest::hasMessage(messages, {error, -1, -1, -1, -1, expected})) << markuptest::describe(messages);
  // The check above is satisfied by a message that begins with the expected text. This loop also
  // demands that nothing follows it, such as a second error text after the time-out.
  for (const Msg &m : messages) {
    if (m.text.compare(0, expected.size(), expected) == 0) {
      EXPECT_EQ(m.text, expected);
    }
  }
}

TEST_F(ExternalChecks, PhpSyntaxErrorAtItsLine) {
  api.setFlag(configuration, phpFlags, 1, 1);
  const auto messages = tagged(check(u"<p>x</p>\n<?php $x = ;\n"), u"[PHP] ");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::matches(
      messages[0], {error, -1, 2, -1, -1, u"[PHP] Parse error: syntax error, unexpected token \";\" on line 2"}))
      << markuptest::describe(messages);
}

TEST_F(ExternalChecks, PhpCleanPage) {
  api.setFlag(configuration, phpFlags, 1, 1);
  const auto messages = tagged(check(u"<p><?php echo 1; ?></p>"), u"[PHP] ");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::matches(messages[0], {comment, 2007080301, -1, -1, -1, u"[PHP] No syntax errors detected"}));
  // The match above would also accept "No syntax errors detected in Standard input code"; the
  // exact comparison shows that the input name was removed.
  EXPECT_EQ(messages[0].text, u"[PHP] No syntax errors detected");
}

TEST_F(ExternalChecks, WhatCountsAsPhpWhenPhpCheckingIsOff) {
  // An XML declaration also starts with "<?" but must not count as PHP. A "<?" without an end, the
  // short form and an upper-case "PHP" all must.
  const struct {
    const char16_t *document;
    bool php;
  } cases[] = {
      {u"<?xml version=\"1.0\"?>\n<p>x</p>", false},
      {u"<p>x</p><?\n", true},
      {u"<p>x</p><? echo 1 ?>", true},
      {u"<p>x</p><?PHP echo 1 ?>", true},
  };
  for (const auto &c : cases) {
    const auto messages = check(c.document);
    const Msg tip{comment, 2007080400, -1, -1, -1, u"Try PHP syntax checking."};
    // Counting, instead of only looking for the tip, also catches a tip given twice for one
    // document.
    EXPECT_EQ(markuptest::countMessages(messages, tip), c.php ? 1u : 0u)
        << u16::toUtf8(c.document) << markuptest::describe(messages);
    // The same answer must be on the result as a flag, where a host can read it without searching
    // the messages.
    EXPECT_EQ(api.getFlag(result, 3000, 32), c.php ? 1 : 0) << u16::toUtf8(c.document);
  }
}

TEST_F(ExternalChecks, PhpIsHandledBeforeTidyAfterBothRanAtOnce) {
  api.setFlag(configuration, tidyFlags, 1, 1);
  api.setFlag(configuration, phpFlags, 1, 1);
  api.setFlag(configuration, phpFlags, 0x20000, 0); // also documents that no longer hold PHP (served ones)
  api.setString(configuration, 7015,
                script("tidy", "cat >/dev/null\necho 'line 1 column 1 - Error: from tidy' >&2").c_str());
  api.setString(configuration, 7050,
                script("php", "cat >/dev/null\necho 'Parse error: from php on line 1'").c_str());
  // Served by a web server (it brings its response headers), so that HTML Tidy checks it too.
  const auto both = check(u"<p>x</p>", [&](int64_t job) { api.setString(job, 8009, u"Content-Type: text/html"); });
  EXPECT_EQ(markuptest::countMessages(both, {error, -1, 1, -1, -1, u"[PHP] Parse error: from php"}), 1u)
      << markuptest::describe(both);
  EXPECT_EQ(markuptest::countMessages(both, {error, -1, 1, 1, -1, u"[HTML Tidy] from tidy"}), 1u)
      << markuptest::describe(both);
  // With room for one error, the handler that comes second finds the limit reached.
  api.setInteger(configuration, 4001, 1);
  // With the limit of one error, PHP's error uses the only place and Tidy's is left out. If Tidy
  // were handled first, the two checks below would both fail, whichever program finished first.
  const auto first = check(u"<p>x</p>", [&](int64_t job) { api.setString(job, 8009, u"Content-Type: text/html"); });
  EXPECT_TRUE(markuptest::hasMessage(first, {error, -1, 1, -1, -1, u"[PHP] Parse error: from php"}))
      << markuptest::describe(first);
  EXPECT_FALSE(markuptest::hasMessage(first, {-1, -1, -1, -1, -1, u"[HTML Tidy] from tidy"}))
      << markuptest::describe(first);
}

TEST_F(ExternalChecks, NsgmlsFindsTheOmittedEndTag) {
  api.setFlag(configuration, nsgmlsFlags, 1, 1);
  api.setFlag(configuration, outputFlags, extendedInformation, 1);
  const auto messages = check(html401 + openB);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {error, -1, 2, 53, -1, u"[nsgmls] end tag for \"B\" omitted, but its declaration does not permit this"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {message, -1, 2, 46, -1, u"[nsgmls] start tag was here"}))
      << markuptest::describe(messages);
  const auto used = markuptest::containing(messages, u"[nsgmls] Arguments used for nsgmls: ");
  ASSERT_EQ(used.size(), 1u) << markuptest::describe(messages);
  const std::u16string &arguments = used[0].text;
  EXPECT_NE(arguments.find(u"/qnbHTML401.soc\" -R \"-D"), std::u16string::npos) << u16::toUtf8(arguments);
  // The "-butf-8" here is the encoding argument to compare with the next test, where the further
  // arguments bring one of their own.
  EXPECT_NE(arguments.find(u" -s -butf-8 -E20"), std::u16string::npos) << u16::toUtf8(arguments);
}

TEST_F(ExternalChecks, FurtherArgumentsWithAnEncodingKeepTheirOwn) {
  api.setFlag(configuration, nsgmlsFlags, 1, 1);
  api.setFlag(configuration, outputFlags, extendedInformation, 1);
  api.setString(configuration, 7019, u"-bUTF-8 -E20");
  const auto used = markuptest::containing(check(html401 + openB), u"[nsgmls] Arguments used for nsgmls: ");
  ASSERT_EQ(used.size(), 1u);
  // The search tells upper from lower case, and that is what separates the user's "-bUTF-8" from
  // the "-butf-8" of the test before. The second check makes sure that both are not passed
  // together.
  EXPECT_NE(used[0].text.find(u" -s -bUTF-8 -E20"), std::u16string::npos) << u16::toUtf8(used[0].text);
  EXPECT_EQ(used[0].text.find(u"-butf-8"), std::u16string::npos) << u16::toUtf8(used[0].text);
}

TEST_F(ExternalChecks, NsgmlsIsToldTheEncodingOfTheDocumentFileAndOnlyIt) {
  api.setFlag(configuration, nsgmlsFlags, 1, 1);
  // The script reports its environment and the first two bytes of its input as lines in nsgmls's
  // own form, "name:I: text", so they come back as ordinary messages without a place.
  api.setString(configuration, 7017,
                script("nsgmls", "echo \"fake:I: encoding $SP_ENCODING fixed $SP_CHARSET_FIXED\" >&2\n"
                                 "echo \"fake:I: bytes$(od -An -tx1 -N2)\" >&2")
                    .c_str());
  // Code page 1201 is UTF-16 with the high byte first, whose byte order mark is fe ff. The
  // encoding told to the program and the bytes it reads must agree, or it would misread the
  // document.
  const auto messages = check(html401 + u"<p>x</p>", [&](int64_t job) { api.setInteger(job, 5008, 1201); });
  EXPECT_TRUE(markuptest::hasMessage(messages, {message, -1, -1, -1, -1, u"[nsgmls] encoding unicode fixed 1"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {message, -1, -1, -1, -1, u"[nsgmls] bytes fe ff"}))
      << markuptest::describe(messages);
  // The variable may be set for the child only. Left in this process, it would reach every program
  // started later, so the test also needs an environment that does not define it beforehand.
  EXPECT_EQ(std::getenv("SP_ENCODING"), nullptr);
}

TEST_F(ExternalChecks, AProgramNotFoundOnThePathIsNamedWithItsPackage) {
  // An empty program path is what reading the options leaves when the program is not on PATH: each check says
  // which program is missing and what installs it, and starts nothing.
  // HTML Tidy and nsgmls that cannot run are errors, as a failed run of theirs is (no run is clean unchecked); PHP's
  // is a warning.
  const struct {
    int32_t flagWord;
    int32_t pathId;
    int64_t type;
    const char16_t *text;
  } cases[] = {
      {tidyFlags, 7015, error,
       u"Cannot do an HTML Tidy check because the path to HTML Tidy is not specified. The program \"tidy\" was not "
       u"found in the folders of PATH. Install the Debian package tidy."},
      {nsgmlsFlags, 7017, error,
       u"Cannot do an nsgmls check because the path to nsgmls is not specified. The program \"onsgmls\" was not "
       u"found in the folders of PATH. Install the Debian package opensp."},
      {phpFlags, 7050, warning,
       u"Cannot do a PHP check because the path to the PHP syntax checker is not specified. The program \"php\" was "
       u"not found in the folders of PATH. Install the Debian package php-cli. Visit "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.pathId);
    // Switches on the checker of this row and switches off the other two, including the one of the
    // row before, whose path stays empty.
    for (int32_t word : {tidyFlags, nsgmlsFlags, phpFlags}) api.setFlag(configuration, word, 1, word == c.flagWord);
    ASSERT_GE(api.setString(configuration, c.pathId, u""), 0);
    // HTML Tidy leaves a page with PHP alone; the PHP check looks only at one.
    const auto messages = check(html401 + u"<html><head><title>t</title></head><body><p>" +
                                (c.flagWord == phpFlags ? u"<?php echo 1; ?>" : u"x") + u"</p>");
    const auto named = markuptest::containing(messages, c.text);
    ASSERT_EQ(named.size(), 1u) << markuptest::describe(messages);
    EXPECT_EQ(named[0].type, c.type);
    // A message that names CreateProcess would mean that a start with the empty path was tried and
    // had failed.
    EXPECT_TRUE(markuptest::containing(messages, u"CreateProcess").empty()) << markuptest::describe(messages);
  }
}

TEST_F(ExternalChecks, NsgmlsWithoutADocumentTypeStillRuns) {
  api.setFlag(configuration, nsgmlsFlags, 1, 1);
  const auto messages = check(u"<p>x</p>");
  // The missing document type is an error of its own, but it does not cancel the run: the check
  // after it still wants lines from nsgmls.
  EXPECT_TRUE(markuptest::hasMessage(messages, {error, -1, -1, -1, -1,
                                                u"Cannot determine the document type for running nsgmls. Could not "
                                                u"find a DOCTYPE or XML declaration."}))
      << markuptest::describe(messages);
  EXPECT_FALSE(tagged(messages, u"[nsgmls] ").empty()) << markuptest::describe(messages);
}

TEST_F(ExternalChecks, NsgmlsReadsNoFileThatADocumentNames) {
  const std::string secret = folder + "/secret.txt";
  // The words are unusual enough not to occur in a message by chance, so finding them in one means
  // that the file was read.
  testenv::writeFile(secret, "Qz7 private words\n");
  api.setFlag(configuration, nsgmlsFlags, 1, 1);
  const auto messages = check(u"<!DOCTYPE HTML SYSTEM \"" + u16::fromUtf8(secret) + u"\">\n<p>x</p>");
  // Makes sure that nsgmls ran at all. Without its lines the loop below would pass and prove
  // nothing.
  ASSERT_FALSE(tagged(messages, u"[nsgmls] ").empty()) << markuptest::describe(messages);
  for (const Msg &m : messages) {
    // A parser that reads the file as a document type would complain about its first character in
    // quotes, so a lone "Q" gives the reading away as much as the whole word does.
    EXPECT_EQ(m.text.find(u"\"Q\""), std::u16string::npos) << u16::toUtf8(m.text);
    EXPECT_EQ(m.text.find(u"Qz7"), std::u16string::npos) << u16::toUtf8(m.text);
  }
}

TEST_F(ExternalChecks, TheLinksOfAFeedAfterNsgmls) {
  api.setFlag(configuration, nsgmlsFlags, 1, 1);
  check(u"<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><title>t</title>\n"
        u"<link>https://example.org/a</link></channel></rss>");
  // The two arrays run in parallel: the first entry of linkstypes describes the first entry of
  // links. Comparing whole vectors also shows that the link is listed once.
  EXPECT_EQ(textcheck::linkArray(api, result, u"links"), std::vector<std::u16string>{u"https://example.org/a"});
  EXPECT_EQ(textcheck::linkArray(api, result, u"linkstypes"), std::vector<std::u16string>{u"link in RSS"});
}

} // namespace
