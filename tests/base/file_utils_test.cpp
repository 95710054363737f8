#include "base/file_utils.h"

#include "base/str_store.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::u16string u(const std::string &text) { return u16::fromUtf8(text); }

bool exists(const std::string &path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

template <typename Condition> bool eventually(Condition condition) {
  for (int i = 0; i < 500; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// Records the message boxes shown while it lives.
class BoxRecorder {
public:
  BoxRecorder() {
    dialog::setPresenter([this](const dialog::MessageBoxRequest &request) {
      boxes.push_back(request);
      return dialog::IDOK;
    });
  }
  ~BoxRecorder() { dialog::setPresenter(nullptr); }
  std::vector<dialog::MessageBoxRequest> boxes;
};

// --- files -------------------------------------------------------------------------------------------------------

TEST(FileUtils, CopyFileWithBackup) {
  const struct {
    uint32_t flags;
    bool destinationExists;
    bool backupExists;
    bool sourceExists;
    int32_t result;
    const char *destinationAfter;
    const char *backupAfter; // null: no backup file
  } rows[] = {
      {0, true, false, true, 0, "new", nullptr},
      {0, false, false, true, 0, "new", nullptr},
      {0, true, false, false, -1, "old", nullptr},
      {copyKeepDestination, true, false, true, 2, "old", nullptr},
      {copyKeepDestination, false, false, true, 0, "new", nullptr},
      {copyMakeBackup, true, false, true, 0, "new", "old"},
      {copyMakeBackup, true, true, true, 0, "new", "old"},
      {copyMakeBackup, false, false, true, -2, "new", nullptr},
      {copyMakeBackup, true, false, false, -1, "old", "old"},
      {copyMakeBackup | copyKeepBackup, true, true, true, 1, "old", "older"},
      {copyMakeBackup | copyKeepBackup, true, false, true, 0, "new", "old"},
      {copyMakeBackup | copyKeepBackup | copyKeepDestination, true, true, true, 2, "old", "older"},
  };
  int rowNumber = 0;
  for (const auto &row : rows) {
    ++rowNumber;
    const std::string dir = testenv::freshDir("backup");
    const std::string source = dir + "/source.txt", destination = dir + "/dest.txt", backup = destination + ".bak";
    if (row.sourceExists) testenv::writeFile(source, "new");
    if (row.destinationExists) testenv::writeFile(destination, "old");
    if (row.backupExists) testenv::writeFile(backup, "older");
    EXPECT_EQ(copyFileWithBackup(u(source).c_str(), u(destination).c_str(), row.flags), row.result) << rowNumber;
    EXPECT_EQ(testenv::readFile(destination), row.destinationAfter) << rowNumber;
    if (row.backupAfter) {
      EXPECT_EQ(testenv::readFile(backup), row.backupAfter) << rowNumber;
    } else {
      EXPECT_FALSE(exists(backup)) << rowNumber;
    }
  }
}

TEST(FileUtils, CopyFileWithBackupOntoItself) {
  const std::string file = testenv::freshDir("self") + "/same.txt";
  testenv::writeFile(file, "keep me");
  EXPECT_EQ(copyFileWithBackup(u(file).c_str(), u(file).c_str(), 0), -1);
  EXPECT_EQ(testenv::readFile(file), "keep me");
}

TEST(FileUtils, CopyFileToFolder) {
  const std::string root = testenv::freshDir("tofolder");
  const std::string first = root + "/first", second = root + "/second", target = root + "/target";
  for (const std::string &dir : {first, second, target}) mkdir(dir.c_str(), 0700);
  testenv::writeFile(first + "/a.txt", "from first");
  testenv::writeFile(second + "/a.txt", "from second");
  const std::u16string f = u(first), s = u(second), t = u(target);

  // Only the first source: its result minus 3.
  EXPECT_EQ(copyFileToFolder(u"a.txt", t.c_str(), f.c_str(), u"", 0), -3);
  EXPECT_EQ(testenv::readFile(target + "/a.txt"), "from first");
  EXPECT_EQ(copyFileToFolder(u"a.txt", t.c_str(), f.c_str(), nullptr, copyMakeBackup), -3);
  EXPECT_EQ(copyFileToFolder(u"missing.txt", t.c_str(), f.c_str(), nullptr, copyMakeBackup), -4);
  testenv::writeFile(first + "/b.txt", "b");
  EXPECT_EQ(copyFileToFolder(u"b.txt", t.c_str(), f.c_str(), nullptr, copyMakeBackup), -5); // no backup yet
  EXPECT_EQ(copyFileToFolder(u"missing.txt", t.c_str(), f.c_str(), nullptr, 0), -4);
  EXPECT_EQ(copyFileToFolder(u"a.txt", t.c_str(), u(root + "/none").c_str(), nullptr, copyMakeBackup), -4);
  // Both: the second copy's result as it is.
  EXPECT_EQ(copyFileToFolder(u"a.txt", t.c_str(), f.c_str(), s.c_str(), 0), 0);
  EXPECT_EQ(testenv::readFile(target + "/a.txt"), "from second");
  // A first result of 1 or 2 ends the operation.
  EXPECT_EQ(copyFileToFolder(u"a.txt", t.c_str(), f.c_str(), s.c_str(), copyKeepDestination), 2);
  EXPECT_EQ(copyFileToFolder(u"a.txt", t.c_str(), f.c_str(), s.c_str(), copyMakeBackup | copyKeepBackup), 1);
  EXPECT_EQ(testenv::readFile(target + "/a.txt"), "from second");
  // Only the second source, and none.
  EXPECT_EQ(copyFileToFolder(u"a.txt", t.c_str(), u"", s.c_str(), 0), 0);
  EXPECT_EQ(copyFileToFolder(u"a.txt", t.c_str(), nullptr, nullptr, 0), -1);
}

TEST(FileUtils, DeleteFileWithRetries) {
  const std::string dir = testenv::freshDir("delete");
  const std::string file = dir + "/gone.txt";
  testenv::writeFile(file, "x");
  EXPECT_TRUE(deleteFileWithRetries(u(file).c_str()));
  EXPECT_FALSE(exists(file));
  EXPECT_FALSE(deleteFileWithRetries(nullptr));
  EXPECT_FALSE(deleteFileWithRetries(u""));
  // A folder is no file: every try fails.
  EXPECT_FALSE(deleteFileWithRetries(u(dir).c_str()));
  EXPECT_TRUE(exists(dir));
}

TEST(FileUtils, RenameFile) {
  const std::string dir = testenv::freshDir("rename");
  testenv::writeFile(dir + "/a", "A");
  testenv::writeFile(dir + "/b", "B");
  EXPECT_TRUE(renameFile(u(dir + "/a").c_str(), u(dir + "/c").c_str()));
  EXPECT_EQ(testenv::readFile(dir + "/c"), "A");
  EXPECT_FALSE(renameFile(u(dir + "/c").c_str(), u(dir + "/b").c_str()));
  EXPECT_EQ(testenv::readFile(dir + "/b"), "B");
  EXPECT_EQ(testenv::readFile(dir + "/c"), "A");
  EXPECT_FALSE(renameFile(nullptr, u(dir + "/d").c_str()));
  EXPECT_FALSE(renameFile(u(dir + "/missing").c_str(), u(dir + "/d").c_str()));
}

TEST(FileUtils, GetFileSizeIfExists) {
  const std::string dir = testenv::freshDir("size");
  testenv::writeFile(dir + "/f", std::string(1234, 'x'));
  uint32_t size = 99;
  EXPECT_TRUE(getFileSizeIfExists(u(dir + "/f").c_str(), &size));
  EXPECT_EQ(size, 1234u);
  EXPECT_TRUE(getFileSizeIfExists(u(dir + "/f").c_str(), nullptr));
  EXPECT_FALSE(getFileSizeIfExists(u(dir + "/none").c_str(), &size));
  EXPECT_EQ(size, 0u);
  size = 99;
  EXPECT_FALSE(getFileSizeIfExists(nullptr, &size));
  EXPECT_EQ(size, 0u);
  EXPECT_FALSE(getFileSizeIfExists(u"", nullptr));
}

TEST(FileUtils, ReadWholeFileBytes) {
  const std::string dir = testenv::freshDir("whole");
  const struct {
    std::string content;
  } rows[] = {{""}, {std::string("a\0b\r\n", 5)}, {std::string(100000, 'z')}};
  for (const auto &row : rows) {
    testenv::writeFile(dir + "/f", row.content);
    std::FILE *file = openFileW(u(dir + "/f").c_str(), u"rb");
    ASSERT_NE(file, nullptr);
    std::fgetc(file); // the read starts at the beginning wherever the stream stands
    int32_t length = 7, readError = 7;
    char *bytes = readWholeFileBytes(file, &length, &readError);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(length, static_cast<int32_t>(row.content.size()));
    EXPECT_EQ(readError, 0);
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(length)), row.content);
    EXPECT_EQ(bytes[length], 0);
    delete[] bytes;
    std::fclose(file);
  }
  int32_t length = 7;
  EXPECT_EQ(readWholeFileBytes(nullptr, &length, nullptr), nullptr);
  EXPECT_EQ(length, -1);
  // A stream that cannot seek (a pipe).
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::FILE *pipeStream = fdopen(fds[0], "rb");
  EXPECT_EQ(readWholeFileBytes(pipeStream, &length, nullptr), nullptr);
  EXPECT_EQ(length, -1);
  std::fclose(pipeStream);
  close(fds[1]);
}

TEST(FileUtils, OpenFileW) {
  const std::string dir = testenv::freshDir("open");
  std::FILE *file = openFileW(u(dir + "/new.txt").c_str(), u"wb");
  ASSERT_NE(file, nullptr);
  std::fputs("text", file);
  EXPECT_TRUE(closeFileReportingError(nullptr, file));
  EXPECT_EQ(testenv::readFile(dir + "/new.txt"), "text");
  EXPECT_EQ(openFileW(u(dir + "/none").c_str(), u"rb"), nullptr);
  EXPECT_EQ(openFileW(nullptr, u"rb"), nullptr);
  EXPECT_EQ(openFileW(u(dir + "/new.txt").c_str(), nullptr), nullptr);
}

TEST(FileUtils, CloseFileReportingError) {
  BoxRecorder recorder;
  EXPECT_TRUE(closeFileReportingError(nullptr, nullptr));
  std::FILE *full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::fputs("data that cannot be flushed", full);
  int owner = 0;
  EXPECT_FALSE(closeFileReportingError(&owner, full));
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].owner, &owner);
  EXPECT_EQ(recorder.boxes[0].caption, u"Error");
  EXPECT_EQ(recorder.boxes[0].text, u"There was an error closing the file.");
  EXPECT_EQ(recorder.boxes[0].flags, static_cast<unsigned>(dialog::MB_ICONERROR));
}

// --- documents and programs --------------------------------------------------------------------------------------

// PATH points at a folder holding a fake opener that records its arguments, so no real program opens anything.
class FileUtilsShell : public testing::Test {
protected:
  void SetUp() override {
    const char *path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    dir_ = testenv::freshDir("shell");
    const std::string bin = dir_ + "/bin";
    mkdir(bin.c_str(), 0700);
    record_ = dir_ + "/record";
    const std::string opener = bin + "/xdg-open";
    testenv::writeFile(opener, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + record_ + "'; done\n");
    chmod(opener.c_str(), 0755);
    setenv("PATH", bin.c_str(), 1);
  }
  void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

  std::string savedPath_, dir_, record_;
};

TEST_F(FileUtilsShell, OpensAddressesAndDocuments) {
  BoxRecorder recorder;
  const std::string doc = dir_ + "/help page.html";
  testenv::writeFile(doc, "<p>help</p>");
  char real[PATH_MAX];
  ASSERT_NE(realpath(doc.c_str(), real), nullptr);
  EXPECT_TRUE(openDocumentWithShell(nullptr, u"  https://example.org/  ", 0));
  EXPECT_TRUE(openDocumentWithShell(nullptr, u(doc).c_str(), 0));
  EXPECT_TRUE(openDocumentWithShell(nullptr, (u"\t" + u(doc)).c_str(), openAsFileUrl));
  const std::u16string address = u"file://" + u(dir_) + u"/help%20page.html#topic";
  EXPECT_TRUE(openDocumentWithShell(nullptr, address.c_str(), openAsFileUrl));
  EXPECT_EQ(testenv::readFile(record_), "https://example.org/\n" + std::string(real) + "\nfile://" + doc + "\n" +
                                            u16::toUtf8(address) + "\n");
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(FileUtilsShell, RefusalsShowTheBox) {
  BoxRecorder recorder;
  EXPECT_FALSE(openDocumentWithShell(nullptr, nullptr, 0));
  EXPECT_FALSE(openDocumentWithShell(nullptr, u"", 0));
  EXPECT_TRUE(recorder.boxes.empty());
  const std::string program = dir_ + "/tool";
  testenv::writeFile(program, "#!/bin/sh\n");
  chmod(program.c_str(), 0755);
  const std::u16string texts[] = {u" javascript:alert(1)", u(program), u"file:///C:/site/index.html",
                                  u"mailto:someone@example.org", u(dir_ + "/missing.html")};
  for (const std::u16string &text : texts) {
    recorder.boxes.clear();
    int owner = 0;
    EXPECT_FALSE(openDocumentWithShell(&owner, text.c_str(), 0)) << u16::toUtf8(text);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].owner, nullptr);
    EXPECT_EQ(recorder.boxes[0].caption, u"Error: Could Not Open Document");
    EXPECT_EQ(recorder.boxes[0].flags, static_cast<unsigned>(dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND));
    EXPECT_EQ(recorder.boxes[0].text,
              u"The operating system was unable to open the document \"" + text +
                  u"\". If this document is a URL or HTML document, then you may need an installed web browser "
                  u"and/or an active Internet connection to view it. Otherwise, you may need to tell Windows to "
                  u"associate a program with the file extension of the document.");
  }
  EXPECT_EQ(testenv::readFile(record_), "");
}

// A program that records its arguments, one per line, into the file "record" beside it.
class FileUtilsStart : public testing::Test {
protected:
  void SetUp() override {
    dir_ = testenv::freshDir("start folder");
    record_ = dir_ + "/record";
    program_ = dir_ + "/recorder";
    testenv::writeFile(program_, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\" >> '" + record_ +
                                     "'; done\necho >> '" + record_ + "'\n");
    chmod(program_.c_str(), 0755);
  }

  std::string takeRecord() {
    std::string text = testenv::readFile(record_);
    unlink(record_.c_str());
    return text;
  }

  std::string dir_, record_, program_;
};

TEST_F(FileUtilsStart, ArgumentVectors) {
  BoxRecorder recorder;
  const std::u16string program = u(program_);
  const std::u16string quotedProgram = u"  \"" + program + u"\" -x";
  const struct {
    const char16_t *program;
    const char16_t *arguments;
    uint32_t flags;
    const char *record;
  } rows[] = {
      {program.c_str(), u"a \"b\" c", 0, "[a \"b\" c]\n"},
      {program.c_str(), u"", 0, "[]\n"},
      {program.c_str(), nullptr, 0, "[]\n"},
      {program.c_str(), u"a \"b c\"  d", startArgumentsAsIs, "[a][b c][d]\n"},
      {program.c_str(), u"", startArgumentsAsIs, "\n"},
      {program.c_str(), u"one arg", startSeparateProgram, "[one arg]\n"},
      {program.c_str(), u"", startSeparateProgram, "\n"},
      {quotedProgram.c_str(), u"p q", 0, "[-x][p q]\n"},
      {quotedProgram.c_str(), u"p q", startArgumentsAsIs, "[-x][p][q]\n"},
      {program.c_str(), u"$HOME;`id`", startThroughBatch, "[$HOME;`id`]\n"},
      {program.c_str(), u"max", startMaximized, "[max]\n"},
  };
  int rowNumber = 0;
  for (const auto &row : rows) {
    ++rowNumber;
    EXPECT_EQ(startApplication(nullptr, 1, row.arguments, row.program, row.flags | startWait), 1) << rowNumber;
    EXPECT_EQ(takeRecord(), row.record) << rowNumber;
  }
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(FileUtilsStart, ProgramTextAsIs) {
  // A program text of several words (the program's path holds a space), and a bare path with spaces.
  const std::string spaced = dir_ + "/run me";
  ASSERT_EQ(symlink(program_.c_str(), spaced.c_str()), 0);
  const std::u16string command = u"\"" + u(program_) + u"\" first";
  EXPECT_EQ(startApplication(nullptr, 0, u"x", command.c_str(), startProgramAsIs | startWait), 1);
  EXPECT_EQ(takeRecord(), "[first][x]\n");
  EXPECT_EQ(startApplication(nullptr, 0, u"x", u(spaced).c_str(), startWait), 1);
  EXPECT_EQ(takeRecord(), "[x]\n");
}

TEST_F(FileUtilsStart, WithoutWaiting) {
  EXPECT_EQ(startApplication(nullptr, 0, u"later", u(program_).c_str(), 0), 1);
  EXPECT_TRUE(eventually([&] { return testenv::readFile(record_) == "[later]\n"; }));
}

TEST_F(FileUtilsStart, FailureShowsTheBox) {
  BoxRecorder recorder;
  int owner = 0;
  const std::u16string missing = u(dir_ + "/no such program");
  for (const std::u16string &program : {missing, std::u16string(u"  ")}) {
    recorder.boxes.clear();
    EXPECT_EQ(startApplication(&owner, 1, u"", program.c_str(), startWait), -1);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].owner, &owner);
    EXPECT_EQ(recorder.boxes[0].caption, u"Error Starting Application");
    EXPECT_EQ(recorder.boxes[0].text, u"There was an error starting the application \"" + program + u"\".");
    EXPECT_EQ(recorder.boxes[0].flags, static_cast<unsigned>(dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND));
  }
  recorder.boxes.clear();
  EXPECT_EQ(startApplication(nullptr, 1, u"", nullptr, startSeparateProgram), -1);
  EXPECT_EQ(recorder.boxes.size(), 1u);
}

TEST(FileUtils, OpenSslIsPresent) {
  EXPECT_TRUE(findOpenSslLibraries());
  EXPECT_TRUE(findOpenSslLibraries());
}

// --- standard streams and captions -------------------------------------------------------------------------------

sysclock::LocalTime fixedNow() {
  sysclock::LocalTime t;
  t.year = 2027;
  t.month = 1;
  t.day = 2;
  t.hour = 3;
  t.minute = 4;
  t.second = 5;
  return t;
}

// Runs the action with standard output (fd 1) or error (fd 2) sent to a file, and returns what was written.
template <typename Action> std::string captureStream(int fd, Action action) {
  const std::string file = testenv::freshDir("stream") + "/out";
  std::fflush(stdout);
  std::fflush(stderr);
  const int saved = dup(fd);
  const int target = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(target, fd);
  close(target);
  action();
  std::fflush(stdout);
  std::fflush(stderr);
  dup2(saved, fd);
  close(saved);
  return testenv::readFile(file);
}

TEST(FileUtils, WriteToStdHandle) {
  sysclock::setLocalTimeSource(&fixedNow);
  EXPECT_EQ(captureStream(1, [] { writeToStdHandle(u"\u00c4 line", stdOutputHandle, 0); }), "\xc3\x84 line\n");
  EXPECT_EQ(captureStream(1, [] { writeToStdHandle(u"", stdOutputHandle, stdLineTimestamp); }),
            "2027-01-02 03:04:05: \n");
  EXPECT_EQ(captureStream(2, [] { writeToStdHandle(u"err", stdErrorHandle, stdLineTimestamp); }),
            "2027-01-02 03:04:05: err\n");
  EXPECT_EQ(captureStream(1, [] {
              writeToStdHandle(nullptr, stdOutputHandle, 0);
              writeToStdHandle(u"x", stdInputHandle, 0);
              writeToStdHandle(u"x", 5, 0);
            }),
            "");
  sysclock::setLocalTimeSource(nullptr);
}

TEST(FileUtils, OptionsButtonCaption) { EXPECT_EQ(std::u16string(getOptionsButtonCaption()), u"Options \u25BC"); }

// --- small helpers -----------------------------------------------------------------------------------------------

TEST(FileUtils, ClampInt) {
  const struct {
    int32_t value, low, high, after;
  } rows[] = {{5, 0, 10, 5}, {-3, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 10, 0}, {10, 0, 10, 10}, {7, 9, 3, 9}};
  for (const auto &row : rows) {
    int32_t value = row.value;
    EXPECT_EQ(clampInt(&value, row.low, row.high), row.value);
    EXPECT_EQ(value, row.after);
  }
  EXPECT_EQ(clampInt(nullptr, 0, 1), 0);
}

TEST(FileUtils, CountBits) {
  EXPECT_EQ(countBits(0), 0);
  EXPECT_EQ(countBits(0x8000000000000001ull), 2);
  EXPECT_EQ(countBits(~0ull), 64);
  EXPECT_EQ(countBits(0xF0F0), 8);
}

TEST(FileUtils, Random) {
  seedRandomOnce();
  seedRandomOnce();
  for (int i = 0; i < 100; ++i) {
    const int32_t value = randomBelow(6);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 6);
  }
  EXPECT_EQ(randomBelow(1), 0);
  EXPECT_EQ(randomBelow(0), 0);
}

TEST(FileUtils, CopyTextPrefix) {
  const struct {
    const char16_t *source;
    size_t n;
    bool result;
    std::u16string copied;
  } rows[] = {
      {u"abc", 4, true, u"abc"}, {u"abc", 10, true, u"abc"}, {u"abc", 3, false, u"ab"},
      {u"abc", 1, false, u""},   {u"", 1, true, u""},        {nullptr, 2, true, u""},
  };
  for (const auto &row : rows) {
    char16_t buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(copyTextPrefix(buffer, row.source, row.n), row.result) << row.n;
    EXPECT_EQ(std::u16string(buffer), row.copied) << row.n;
    EXPECT_EQ(buffer[row.n], u'#') << "nothing written beyond n";
  }
  char16_t untouched[2] = {u'#', 0};
  EXPECT_FALSE(copyTextPrefix(untouched, u"abc", 0));
  EXPECT_EQ(untouched[0], u'#');
  EXPECT_FALSE(copyTextPrefix(nullptr, u"abc", 3));
}

TEST(FileUtils, YesNoAndNamesById) {
  EXPECT_EQ(std::u16string(yesNo(true)), u"YES");
  EXPECT_EQ(std::u16string(yesNo(false)), u"NO");
  const NameIdPair table[] = {{u"first", 1}, {u"second", 2}, {u"again", 1}, {u"", 3}, {u"after end", 4}};
  EXPECT_EQ(std::u16string(findNameById(table, 1)), u"first");
  EXPECT_EQ(std::u16string(findNameById(table, 2)), u"second");
  EXPECT_EQ(findNameById(table, 3), nullptr);
  EXPECT_EQ(findNameById(table, 4), nullptr);
  const NameIdPair nullEnded[] = {{u"x", 7}, {nullptr, 8}};
  EXPECT_EQ(findNameById(nullEnded, 8), nullptr);
  EXPECT_EQ(findNameById(nullptr, 1), nullptr);
}

} // namespace
