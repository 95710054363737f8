// The command line processor run as a child process against the fake engine library (fake_engine.cpp).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cmdline/cmdline_state.h"
#include "cmdline/command_line.h"
#include "cmdline/promptworker_fixture.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

TEST_F(PromptworkerTest, CommandFileTotalsTheErrorsOfItsValidations) {
  file("a.html", "<p>errors=3</p>");
  file("b.html", "<p>errors=0 warnings=2</p>");
  file("c.html", "<p>errors=4 warnings=1</p>");
  file("cmds.txt", "a.html\n// a comment line\n\n   \nb.html\n\"c.html\"\n");
  ChildRun r = run({"-R1", "-F", "cmds.txt"});
  EXPECT_EQ(r.exitCode, 7) << r.err;
  EXPECT_EQ(run({"-R2", "-F", "cmds.txt"}).exitCode, 10);
  EXPECT_EQ(run({"-F", "cmds.txt"}).exitCode, 0);
}

TEST_F(PromptworkerTest, MissingDocumentGivesStatusOneAndTheMessage) {
  ChildRun r = run({"missing.html"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("Cannot open \"" + dir_ + "/missing.html\".\n\nDoes the file exist?"), std::string::npos)
      << r.err;
  // In exit code mode 1 a status becomes a negative code, which must not read as success.
  EXPECT_EQ(run({"-R1", "missing.html"}).exitCode, 255);
}

TEST_F(PromptworkerTest, StdoutWindowPrintsTheEnginesResults) {
  std::string page = file("page.html", "errors=2");
  ChildRun r = run({"-E(stdout),0,16", "page.html"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "fake results for " + page + ": 2 errors, 0 warnings, job type 6\n");
  // Standard output (1), the short form (4) and JSON (16 of the flags field: 8).
  EXPECT_NE(testenv::readFile(dir_ + "/engine.log").find("flags2002=13 "), std::string::npos);
  // An output file is not passed on when the results go to standard output.
  run({"-R2", "-outputfile", "\"res ults.json\"", "-E(stdout),0,0", "page.html"});
  std::string log = testenv::readFile(dir_ + "/engine.log");
  EXPECT_NE(log.find("output=\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("res ults"), std::string::npos) << log;
}

// -headersfile hands each header line of the file to the job (a status line and empty lines left out, as a client
// saves them); a file that cannot be read fails the line with its name.
TEST_F(PromptworkerTest, HeadersFileGivesTheJobItsHeaderLines) {
  file("page.html", "errors=0");
  file("headers.txt", "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nServer: test\r\n\r\n");
  ChildRun r = run({"-headersfile", "headers.txt", "-E(stdout),0,0", "page.html"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(testenv::readFile(dir_ + "/engine.log").find(" headers=Content-Type: text/html|Server: test output="),
            std::string::npos)
      << testenv::readFile(dir_ + "/engine.log");
  // The option holds for its own line only.
  file("cmds.txt", "-headersfile headers.txt -E(stdout),0,0 page.html\n-E(stdout),0,0 page.html\n");
  std::filesystem::remove(dir_ + "/engine.log");
  EXPECT_EQ(run({"-F2", "cmds.txt"}).exitCode, 0);
  const std::string log = testenv::readFile(dir_ + "/engine.log");
  EXPECT_NE(log.find(" headers=Content-Type"), std::string::npos) << log;
  EXPECT_NE(log.find(" headers= output="), std::string::npos) << log;
  const ChildRun missing = run({"-R1", "-headersfile", "gone.txt", "-E(stdout),0,0", "page.html"});
  EXPECT_EQ(missing.exitCode, 254) << missing.err;
  EXPECT_NE(missing.err.find("Could not open and/or read the file \"gone.txt\" for -headersfile."), std::string::npos)
      << missing.err;
}

TEST_F(PromptworkerTest, FailedJobShowsTheJobsFailureText) {
  file("bad.html", "fail");
  ChildRun r = run({"bad.html"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("More info: the fake engine was told to fail"), std::string::npos) << r.err;
}

TEST_F(PromptworkerTest, LibraryLackingAnExportIsRefused) {
  useEngineLibrary(BRD_FAKE_ENGINE_INCOMPLETE);
  file("page.html", "errors=1");
  ChildRun r = run({"page.html"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("Cannot initialize DLL pointers. This is usually caused by an older version of \"" +
                       std::string(BRD_FAKE_ENGINE_INCOMPLETE) + "\" on your system."),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(PromptworkerTest, UnknownCommandShowsTheUsageText) {
  ChildRun r = run({"-a"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("could not determine what you want to do"), std::string::npos) << r.err;
  ChildRun missing = run({"-R1", "-c"});
  EXPECT_EQ(missing.exitCode, 253); // status 3 (no file name) is code -3
}

TEST_F(PromptworkerTest, QuietCommandFileStopsAtAFailedLineUnlessAskedToGoOn) {
  file("a.html", "errors=3");
  file("c.html", "errors=4");
  file("bad.html", "fail");
  file("cmds.txt", "a.html\nbad.html\nc.html\n");
  EXPECT_EQ(run({"-R1", "-F2", "cmds.txt"}).exitCode, 3);
  EXPECT_EQ(run({"-R1", "-F3", "cmds.txt"}).exitCode, 7);
  // A line naming a missing file sets status 1, which the exit code reports whatever the totals.
  file("cmds2.txt", "a.html\nmissing.html\n");
  EXPECT_EQ(run({"-R1", "-F3", "cmds2.txt"}).exitCode, 255);
}

TEST_F(PromptworkerTest, AQuietCommandFileStaysQuietWhateverItsLinesAsk) {
  file("a.html", "errors=1");
  file("bad.html", "fail");
  file("c.html", "errors=4");
  // An -E line without its own quiet flag, a usage request, an unknown command and a failed validation: nothing
  // is shown, and the file stops at the failed line.
  file("cmds.txt", "-E(stdout),0,0 a.html\n/?\n-a\n-E(stdout),0,0 bad.html\nc.html\n");
  const ChildRun r = run({"-F2", "cmds.txt"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.find("Invalid command line"), std::string::npos) << r.out;
  const std::string log = testenv::readFile(dir_ + "/engine.log");
  EXPECT_NE(log.find("a.html"), std::string::npos) << log;
  EXPECT_EQ(log.find("bad.html"), std::string::npos) << log; // stopped at -a
  EXPECT_EQ(r.exitCode, 0);
  file("cmds2.txt", "-E(stdout),0,0 a.html\n-E(stdout),0,0 bad.html\nc.html\n");
  const ChildRun second = run({"-F2", "cmds2.txt"});
  EXPECT_EQ(second.err, "");
  EXPECT_EQ(testenv::readFile(dir_ + "/engine.log").find("c.html"), std::string::npos);
}

TEST_F(PromptworkerTest, OptionsBeforeADocumentLeaveAPlainDocument) {
  std::string page = file("page.html", "errors=5");
  // Numeric options take digits; -minimize and -debuglog are whole words anywhere in the line.
  const std::vector<std::vector<std::string>> lines = {
      {"-R1", "-v0", "page.html"}, {"-R1", "-X2", "page.html"}, {"-R1", "-minimize", "page.html", "-debuglog"},
      {"-R1", "-inifile", "x.ini", "page.html"}};
  for (const auto &line : lines) {
    ChildRun r = run(line);
    EXPECT_EQ(r.exitCode, 5) << line[1] << ": " << r.err;
  }
  std::string log = testenv::readFile(dir_ + "/engine.log");
  size_t jobs = 0;
  for (size_t pos = log.find("document=" + page + " "); pos != std::string::npos;
       pos = log.find("document=" + page + " ", pos + 1))
    ++jobs;
  EXPECT_EQ(jobs, lines.size()) << log;
}

TEST_F(PromptworkerTest, EditorCommandsAnswerThatNoEditorCouldBeOpened) {
  file("page.html", "errors=1");
  // The build has an editor program beside promptworker: these are the answers of an installation without one.
  const std::u16string productKey = std::u16string(u"\\") + productRegistryKey;
  {
    RegistryAccess registry;
    registry.openKey(productKey, true);
    ASSERT_TRUE(registry.writeString(u"EditorEXEV260-x64", u"no-such-editor"));
    registry.closeKeys();
  }
  for (const char *command : {"-o", "-b"}) {
    ChildRun r = run({command, "page.html"});
    EXPECT_EQ(r.exitCode, 2) << command;
    EXPECT_NE(r.err.find("Brindle: Could Not Open Editor"), std::string::npos) << r.err;
  }
  // Without an editor program the message says so and what to run instead; the settings send plain documents (and
  // "/?") to the editor.
  {
    RegistryAccess registry;
    std::u16string key = u"\\";
    key += productRegistryKey;
    registry.openKey(key + u"\\Zazuveriv DLL\\Zazuveriv", true);
    ASSERT_TRUE(registry.writeInteger(u"OutputFlags40", 0x8000000));
    registry.closeKeys();
  }
  for (const char *document : {"page.html", "/?"}) {
    ChildRun r = run({document});
    EXPECT_EQ(r.exitCode, 2) << document;
    EXPECT_NE(r.err.find("The editor is not available: \""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("run: promptworker -E(stdout),0,0 <document>"), std::string::npos) << r.err;
  }
  EXPECT_EQ(run({"-3"}).exitCode, 0); // -3 and -4 succeed whatever happened
  ChildRun url = run({"-w"});
  EXPECT_EQ(url.exitCode, 3);
  EXPECT_NE(url.err.find("A URL is required to perform this operation."), std::string::npos) << url.err;
  RegistryAccess registry;
  registry.openKey(productKey, true);
  registry.deleteValue(u"EditorEXEV260-x64");
  registry.closeKeys();
}

TEST_F(PromptworkerTest, OnlyRegularFilesAreRead) {
  // A folder, a pipe without writer and an endless device: none is read, each is refused with its reason.
  const std::string folder = dir_ + "/folder.html";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string fifo = dir_ + "/pipe.html";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string &path : {folder, fifo, std::string("/dev/zero")}) {
    for (const std::vector<std::string> &line : {std::vector<std::string>{path},
                                                 {"-v", path},
                                                 {"-E(stdout),0,0", path},
                                                 {"-s", path}}) {
      ChildRun r = run(line);
      EXPECT_EQ(r.exitCode, 1) << line[0] << " " << path << ": " << r.err;
      EXPECT_NE(r.err.find("Cannot open \"" + path + "\".\n\nIt is not a regular file"), std::string::npos) << r.err;
    }
    ChildRun commands = run({"-F", path});
    EXPECT_EQ(commands.exitCode, 2) << path;
    EXPECT_NE(commands.err.find("Could not open and/or read the file \"" + path + "\" for -f."), std::string::npos)
        << commands.err;
  }
  EXPECT_EQ(testenv::readFile(dir_ + "/engine.log"), ""); // no job ran
}

struct ExitCase {
  int32_t code;
  int status;
};

TEST(ExitStatus, IsClampedNeverTruncated) {
  const ExitCase cases[] = {{0, 0},     {7, 7},       {255, 255}, {256, 255}, {512, 255}, {INT32_MAX, 255},
                            {-1, 255},  {-3, 253},    {-255, 1},  {-256, 1},  {INT32_MIN, 1}};
  for (const ExitCase &c : cases) EXPECT_EQ(exitStatusOf(c.code), c.status) << c.code;
}

TEST(CommandFields, QuotedFieldsHoldCommasAndEmptyOnesAreAbsent) {
  const std::u16string word = u"-E'a,b',,\"c d\",7";
  size_t cursor = 2;
  std::vector<std::u16string> got;
  for (int i = 0; i < 5; ++i) {
    std::optional<StrStore> field = nextField(word, cursor);
    got.push_back(field ? std::u16string(field->view()) : u"(absent)");
  }
  EXPECT_EQ(got, (std::vector<std::u16string>{u"a,b", u"(absent)", u"c d", u"7", u"(absent)"}));
}

} // namespace

// -1 and -2 show the engine's own windows (the same step for both) only where there is a display: only then is the
// engine told that the process has windows.
TEST_F(PromptworkerTest, EngineDialogsDeclareWindowsOnlyWithADisplay) {
  struct Case {
    const char *command;
    const char16_t *display;
    bool declared;
  };
  for (const Case c : {Case{"-1", u"", false}, Case{"-1", u":99", true}}) {
    environment_ = {{u"DISPLAY", c.display}, {u"WAYLAND_DISPLAY", u""}};
    std::remove((dir_ + "/engine.log").c_str());
    run({c.command});
    const std::string log = testenv::readFile(dir_ + "/engine.log");
    EXPECT_EQ(log.find("pointer id=30004 set\n") != std::string::npos, c.declared) << c.command << " " << log;
  }
}
