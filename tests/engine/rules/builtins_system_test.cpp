// The file, program and system builtins as programs call them, in a temporary folder: with the destructive functions
// off nothing on disk changes; with them on files are written (mark, append), deleted and read, and a small script
// started with an argument vector writes its marker. Dates and times with a fixed clock and locale.
#include "builtins_test_fixture.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/rules/interpreter_engine.h"
#include "platform/clock.h"
#include "platform/sound_player.h"

namespace {

using builtinstest::Builtins;

// A missing file reads as an empty string, because the failed stream delivers no characters.
// Polling a file that does not exist yet is therefore harmless, but an empty file and an absent
// one look alike here. Binary mode keeps line ends and the mark bytes exactly as they lie on disk.
std::string readBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Folders count as well as files, since stat succeeds on both. Any failure of stat counts as
// absent.
bool exists(const std::string &path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

class SystemBuiltins : public Builtins {
protected:
  std::string folder;

  void SetUp() override {
    std::string pattern = std::string(std::getenv("TMPDIR")) + "/builtins-XXXXXX";
    // mkdtemp fills in the X characters in place, so it needs the writable buffer, and the folder
    // name is taken from pattern after the call. A failed assertion in SetUp keeps the test body
    // from running.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }

  // The program text with every "@" replaced by the temporary folder.
  std::u16string inFolder(std::u16string_view text) const {
    std::u16string out;
    // The replacement is blind to quotes, so a program in these tests cannot contain a literal
    // '@'.
    for (char16_t c : text) {
      if (c == u'@') out += u16::fromUtf8(folder);
      else out += c;
    }
    return out;
  }

  // Each call starts with cleared variables, because run() resets them: an $i filled in one call
  // is gone in the next. Programs that are meant to leave an error go through run() directly,
  // since this helper expects code 0.
  std::string runForX(std::u16string_view text) {
    run(inFolder(text));
    EXPECT_EQ(interpreter.errorInfo.code, 0) << errorText();
    return variable(u"x");
  }
};

TEST_F(SystemBuiltins, DestructiveFunctionsOffChangeNothingOnDisk) {
  interpreter.destructiveFunctionsEnabled = 0;
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // program looks at it.
  std::ofstream(folder + "/in.txt") << "kept\n";
  EXPECT_EQ(runForX(u"$x = writeFile('@/out.txt', 'x');"), "i:3");
  EXPECT_EQ(runForX(u"$x = writeFile('@/in.txt', 'x', 1);"), "i:3");
  // A refused delete returns 0, the same as deleting a file that is not there. The result alone
  // proves nothing, which is why the bytes of in.txt are compared below.
  EXPECT_EQ(runForX(u"$x = deleteFile('@/in.txt');"), "i:0");
  EXPECT_EQ(runForX(u"$x = readFile('@/in.txt');"), "u");
  // If the program were started after all, the shell would create the marker file, whose absence
  // is checked below. The refusal code 3 is the one writeFile gives.
  EXPECT_EQ(runForX(u"$i['File'] = '/bin/sh'; $i['Parameters'] = '-c \"echo > @/marker\"'; $x = ShellExecute($i);"),
            "i:3");
  EXPECT_FALSE(exists(folder + "/out.txt"));
  EXPECT_FALSE(exists(folder + "/marker"));
  EXPECT_EQ(readBytes(folder + "/in.txt"), "kept\n");
  // Console output needs no name and is no destructive function.
  EXPECT_EQ(runForX(u"$x = writeFile('', 'console line', 8);"), "i:0");
}

TEST_F(SystemBuiltins, WritingDeletingAndReadingFiles) {
  interpreter.destructiveFunctionsEnabled = 1;
  // Without flags each array element gets a line end, giving "a\nb\n". With flag 2 the same array
  // is written as "ab" and replaces the earlier content.
  EXPECT_EQ(runForX(u"$x = writeFile('@/a.txt', array('a', 'b'));"), "i:0");
  EXPECT_EQ(readBytes(folder + "/a.txt"), "a\nb\n");
  EXPECT_EQ(runForX(u"$x = writeFile('@/a.txt', array('a', 'b'), 2);"), "i:0");
  EXPECT_EQ(readBytes(folder + "/a.txt"), "ab");
  // Both writes use flags 5. The second one keeps the first line, and the three mark bytes stand
  // once at the start of the file, not again before the second text. The sum is 0 when both calls
  // return 0. The float 2.5 is written with six decimals.
  EXPECT_EQ(runForX(u"$x = writeFile('@/bom.txt', 'é', 5); $x = $x + writeFile('@/bom.txt', 2.5, 5);"), "i:0");
  EXPECT_EQ(readBytes(folder + "/bom.txt"), "\xEF\xBB\xBF\xC3\xA9\n2.500000\n");
  // Reading drops the mark and the last line end, but keeps the line end between the two lines.
  EXPECT_EQ(runForX(u"$x = readFile('@/bom.txt');"), "s:é\n2.500000");
  EXPECT_EQ(runForX(u"$x = writeFile('@/a.txt', $missing);"), "i:2");
  // An empty name fails with -1 unless flag 8 asks for the console, as in the test above. A folder
  // that does not exist gives the same -1.
  EXPECT_EQ(runForX(u"$x = writeFile('', 'x');"), "i:-1");
  EXPECT_EQ(runForX(u"$x = writeFile('@/no/such/folder.txt', 'x');"), "i:-1");
  EXPECT_EQ(runForX(u"$x = deleteFile('@/a.txt');"), "i:1");
  EXPECT_FALSE(exists(folder + "/a.txt"));
  EXPECT_EQ(runForX(u"$x = deleteFile('@/a.txt');"), "i:0");
  EXPECT_EQ(runForX(u"$x = readFile('@/a.txt');"), "u");
}

TEST_F(SystemBuiltins, StartingAScriptWithAnArgumentVector) {
  // The blank in the name shows that 'File' is taken whole and not split into a program and an
  // argument.
  const std::string script = folder + "/write marker.sh";
  // The script writes its second argument to the path in its first. printf '%s' adds no line end,
  // so the marker can be compared exactly.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$2\" > \"$1\"\n";
  chmod(script.c_str(), 0700);
  interpreter.destructiveFunctionsEnabled = 1;
  // The parameters reach the script as they stand: no shell reads the ';' or the '$'.
  EXPECT_EQ(runForX(u"$i['File'] = '@/write marker.sh'; $i['Parameters'] = '\"@/marker\" \"a;$b\"';"
                    u"$x = ShellExecute($i);"),
            "i:1");
  // ShellExecute may return before the script has finished, so the test polls for at most 500 * 20
  // ms = 10 s. It waits for the content, not for the file, because the redirection creates the
  // file empty before printf fills it.
  for (int i = 0; i < 500 && readBytes(folder + "/marker") != "a;$b"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(readBytes(folder + "/marker"), "a;$b");

  // A failed start returns 0 and puts a code into the caller's array under 'returncode', here 2.
  // The call stands left of the read, so the entry is already filled when it is joined to the
  // text.
  EXPECT_EQ(runForX(u"$i['File'] = '@/no such program'; $x = ShellExecute($i) + ':' + $i['returncode'];"),
            "s:0:2");
  // No 'File' entry remains from the call before, so this array lacks it and the result is -3.
  EXPECT_EQ(runForX(u"$i['Parameters'] = 'x'; $x = ShellExecute($i);"), "i:-3");
  // The two errors differ: a literal is no variable reference at all, while $i = 1 is a variable
  // that holds no array.
  run(u"$x = ShellExecute('x');");
  EXPECT_EQ(interpreter.errorInfo.code, 2012061501);
  run(u"$i = 1; $x = ShellExecute($i);");
  EXPECT_EQ(interpreter.errorInfo.code, 2012061502);
}

TEST_F(SystemBuiltins, FileTests) {
  std::ofstream(folder + "/x.txt") << "x";
  // existsFile answers 1 for a folder too, while existsFolder answers 0 for a plain file. Joining
  // with ':' puts several answers into one text.
  EXPECT_EQ(runForX(u"$x = existsFile('@') + ':' + existsFile('@/x.txt') + ':' + existsFile('@/none');"),
            "s:1:1:0");
  EXPECT_EQ(runForX(u"$x = existsFolder('@') + ':' + existsFolder('@/x.txt');"), "s:1:0");
  // Without the second argument the result is undefined even though the file exists. With 1 it is
  // an array of six entries, or undefined for a missing file.
  EXPECT_EQ(runForX(u"$x = getFileInfo('@/x.txt');"), "u");
  EXPECT_EQ(runForX(u"$x = getFileInfo('@/none', 1);"), "u");
  EXPECT_EQ(runForX(u"$i = getFileInfo('@/x.txt', 1); $x = $i.arrayLength() + ':' + ($i.lastwrite_year > 2000) + "
                    u"':' + ($i.lastwrite_month >= 1 && $i.lastwrite_month <= 12);"),
            "s:6:1:1");
}

TEST_F(Builtins, RandomSleepAndPriority) {
  // random(10) varies, so the comparison is checked instead of the number. A negative argument
  // still assigns 0 to x, whereas setPriority(4) ends the program before x exists.
  checkAll({
      {u"$x = random(1);", "i:0"},
      {u"$x = random(0);", "i:0"}, // no number lies below 0: 0, not a division by zero
      {u"$n = 1; $x = random($n);", "i:0"},
      {u"$x = random(10) < 10;", "i:1"},
      {u"$x = random(-1);", "i:0", 2005081901, "argument must be non-negative for random()"},
      {u"sleep(10); $x = 1;", "i:1"},
      {u"setPriority(2); $x = 1;", "i:1"},
      {u"setPriority(3); $x = 1;", "i:1"}, // refused without privileges: ignored
      {u"setPriority(4); $x = 1;", "-", 98122401, "invalid priority for setPriority()"},
  });
}

// The engine's side of getSourceLine, clearCookies and resetLinkCache, recorded.
class RecordingEngine : public InterpreterEngine {
public:
  // Lines count from 1 and there are two of them. For any other number out stays untouched and
  // false is returned.
  bool sourceLine(const ValEngine *, int64_t number, std::u16string_view &out) const override {
    if (number < 1 || number > 2) return false;
    out = number == 1 ? u"<p>first" : u"second";
    return true;
  }
  bool jobFlag(const ValEngine *, uint32_t mask) const override { return (jobFlags & mask) != 0; }
  // The interface declares these calls const, so the counters they change have to be mutable.
  void clearCookies() const override { ++cookieClears; }
  int32_t resetLinkCache(int64_t attempts) const override {
    resetAttempts.push_back(attempts);
    return attempts >= 0 ? 1 : 0;
  }
  uint32_t jobFlags = 0;
  mutable int cookieClears = 0;
  mutable std::vector<int64_t> resetAttempts;
};

class EngineBuiltins : public Builtins {
protected:
  void SetUp() override {
    Builtins::SetUp();
    registerInterpreterEngine(&engine);
  }
  void TearDown() override {
    // The engine is a member of the fixture and dies with it, so it must be unregistered first, or
    // the registered pointer would dangle in the next test.
    registerInterpreterEngine(nullptr);
    Builtins::TearDown();
  }
  RecordingEngine engine;
};

TEST_F(EngineBuiltins, SourceLinesCookiesAndTheLinkCache) {
  checkAll({
      {u"$x = getSourceLine(1);", "s:<p>first"},
      {u"$x = getSourceLine(2);", "s:second"},
      {u"$x = 5; $x = getSourceLine(3);", "u"}, // no such line: undefined
      {u"$x = resetLinkCache(0);", "i:1"},
      {u"$x = resetLinkCache(-1);", "i:0"},
  });
  // The count of -1 reached the engine as well: the 0 for it is the engine's answer and not a
  // check in the builtin.
  EXPECT_EQ(engine.resetAttempts, (std::vector<int64_t>{0, -1}));
  run(u"clearCookies(); $x = 1;");
  EXPECT_EQ(engine.cookieClears, 1);
  run(u"clearCookies(1); $x = 1;"); // no ')' after the '(': the store is left alone
  EXPECT_EQ(engine.cookieClears, 1);
}

// playSound hands the file to the sound service (a recorder here), never to a shell.
TEST_F(EngineBuiltins, PlaySoundGoesThroughTheSoundService) {
  std::vector<std::pair<std::u16string, bool>> played;
  bool plays = true;
  // The recorder holds references to the locals played and plays. It must be taken out again
  // before the test ends, and changing plays later changes its answer.
  soundplayer::setPlayer([&](std::u16string_view file, bool async) {
    played.emplace_back(std::u16string(file), async);
    return plays;
  });
  checkAll({
      {u"$x = playSound('done.oga');", "i:1"},
      {u"$x = playSound('done.oga', 1);", "i:1"},
      {u"$x = playSound('');", "i:0"},
      {u"$x = playSound('done.oga', 2);", "i:0"}, // flag 2: not played
  });
  plays = false;
  checkAll({{u"$x = playSound('broken.oga');", "i:0"}});
  engine.jobFlags = 0x40000000; // the job takes sounds as played
  checkAll({{u"$x = playSound('skipped.oga');", "i:1"}});
  soundplayer::setPlayer({});
  // Three calls arrive. The empty name, flag 2 and the sound skipped by the job flag stop before
  // the service.
  EXPECT_EQ(played, (std::vector<std::pair<std::u16string, bool>>{
                        {u"done.oga", false}, {u"done.oga", true}, {u"broken.oga", false}}));
}

TEST_F(Builtins, EngineBuiltinsWithoutAnEngine) {
  checkAll({
      {u"$x = getSourceLine(1);", "u"},
      {u"$x = resetLinkCache(1);", "i:0"},
  });
}

// Friday, 1 March 2024, 14:05:09.
sysclock::LocalTime fixedTime() {
  sysclock::LocalTime t;
  t.year = 2024;
  t.month = 3;
  t.day = 1;
  t.dayOfWeek = 5;
  // An hour past noon tells the 12-hour clock (02, PM) from the 24-hour clock (14). The one-digit
  // day, minute and second show the padding.
  t.hour = 14;
  t.minute = 5;
  t.second = 9;
  return t;
}

class DateBuiltins : public Builtins {
protected:
  std::string savedLocale;
  void SetUp() override {
    const char *locale = std::getenv("LC_ALL");
    // The text is copied because setenv may invalidate what getenv returned. An unset and an empty
    // LC_ALL are stored alike, and TearDown unsets the variable in both cases.
    savedLocale = locale ? locale : "";
    sysclock::setLocalTimeSource(&fixedTime);
  }
  void TearDown() override {
    sysclock::setLocalTimeSource(nullptr);
    if (savedLocale.empty()) unsetenv("LC_ALL");
    else setenv("LC_ALL", savedLocale.c_str(), 1);
  }
};

TEST_F(DateBuiltins, EnglishLocale) {
  setenv("LC_ALL", "en_US.UTF-8", 1);
  checkAll({
      {u"$x = date();", "s:Fri, Mar 01 2024"},
      {u"$x = date('yyyy');", "s:2024"},
      {u"$x = date('dddd d MMMM yy');", "s:Friday 1 March 24"},
      {u"$x = date('d.M.yyyy HH:mm');", "s:1.3.2024 HH:mm"}, // time letters stand as they are in a date
      {u"$x = time();", "s:02:05:09 PM"},
      {u"$x = time('HH:mm:ss t');", "s:14:05:09 P"},
      {u"$x = time(\"H 'h' dd\");", "s:14 h dd"},
  });
}

TEST_F(DateBuiltins, GermanLocale) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  checkAll({
      {u"$x = date('dddd, d. MMMM yyyy');", "s:Freitag, 1. März 2024"},
      {u"$x = time('HH:mm');", "s:14:05"},
  });
}

TEST_F(DateBuiltins, PictureTooLongForTheSystem) {
  std::u16string longPicture = u"$x = date('";
  // 60 times five characters make a picture of 300, the same length as the time picture below. The
  // failure arrives as the value of x, a text.
  for (int i = 0; i < 60; ++i) longPicture += u"yyyy ";
  longPicture += u"');";
  std::u16string longTime = u"$x = time('";
  longTime.append(300, u'x');
  longTime += u"');";
  run(longPicture);
  EXPECT_EQ(variable(u"x"), "s:error getting date or in date format");
  run(longTime);
  EXPECT_EQ(variable(u"x"), "s:error getting time or in time format");
}

} // namespace
