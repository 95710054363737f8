// The JavaScript linters as a host meets them: a file validated through the engine library with the default
// configuration. JSHint and JSLint are the real ones (node with the installed packages); a fake node (put first on
// PATH) stands in where a test needs output that the real linters do not give; JavaScript Lint is always a fake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/run_host.h"
#include "support/test_env.h"

namespace {

// One message of a result. Being an aggregate, it can be written as {type, msgid, line, column,
// length, text}, the order in which validate reads the values. The expected rows have -1 where a
// message carries no number, place or length.
struct Message {
  int64_t type, msgid, line, column, length;
  std::u16string text;
  // Compares all six members, so an EXPECT_EQ on two vectors checks the number and the order of
  // the messages as well as their contents.
  bool operator==(const Message &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Message. Without it a failed comparison would show the raw bytes of the struct.
void PrintTo(const Message &m, std::ostream *out) {
  *out << "{" << m.type << ", " << m.msgid << ", " << m.line << ", " << m.column << ", " << m.length << ", \""
       << u16::toUtf8(m.text) << "\"}";
}

// Added to assertions as the failure text: a null from find says nothing about what did arrive, so
// the full list is shown. Each message starts on a new line, and an empty list gives an empty
// string.
std::string describe(const std::vector<Message> &messages) {
  std::string out;
  for (const Message &m : messages)
    out += "\n  {" + std::to_string(m.type) + ", " + std::to_string(m.msgid) + ", " + std::to_string(m.line) + ", " +
           std::to_string(m.column) + ", " + std::to_string(m.length) + ", \"" + u16::toUtf8(m.text) + "\"}";
  return out;
}

// The body holds shell commands alone, since the interpreter line is put in front here. The
// execute bits are needed because the script is started as a program, either by its path or
// through PATH.
void writeScript(const std::string &path, const std::string &body) {
  testenv::writeFile(path, "#!/bin/sh\n" + body);
  ::chmod(path.c_str(), 0755);
}

// Configuration, job and PATH keep what a test changes until the test ends, so a flag set before
// one validate call still holds for the next one. Tests that go through several cases put flags
// back themselves where it matters. PATH belongs to the whole process and is restored in TearDown.
class JavaScriptCheckers : public runhost::RunHost {
protected:
  void SetUp() override {
    // The base goes first here and last in TearDown, because the api and configuration members
    // used in between are inherited from it.
    runhost::RunHost::SetUp();
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    folder = testenv::freshDir("javascript");
    // getenv gives null when PATH is not set, and a std::string must not be built from null. The
    // value is copied because a later setenv can make the returned pointer invalid.
    const char *path = std::getenv("PATH");
    savedPath = path ? path : "";
  }
  // Runs after a failed ASSERT too, so a fake node or an emptied PATH never reaches the next test.
  void TearDown() override {
    ::setenv("PATH", savedPath.c_str(), 1);
    // Every result that validate obtained stays open until here. The list holds only handles that
    // were not negative.
    for (int64_t result : results) api.freeHandle(result, 0);
    runhost::RunHost::TearDown();
  }

  // The node that PATH names before a fake one is put in front of it.
  std::string realNode() const {
    // Searches savedPath rather than the current PATH, so a fake node already in place is not
    // found. For "/a:/usr/bin" the first round takes "/a" and sets start to 3; the second finds no
    // colon, takes "/usr/bin" and stops. The answer is empty if no folder has an executable node.
    size_t start = 0;
    // The <= admits start equal to the size, which happens after a trailing colon: for "/a:" the
    // last round starts at 3, where substr is still valid and gives an empty entry.
    while (start <= savedPath.size()) {
      const size_t end = savedPath.find(':', start);
      const std::string dir = savedPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
      // Empty and relative entries are passed over, as they depend on the current folder. The
      // answer is therefore an absolute path that a script can exec from anywhere.
      if (!dir.empty() && dir[0] == '/' && ::access((dir + "/node").c_str(), X_OK) == 0) return dir + "/node";
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return {};
  }

  // A fake node first on PATH, running body.
  void fakeNode(const std::string &body) {
    // May be called again within a test: mkdir then fails because the folder exists, which does no
    // harm, and the new body takes the place of the old. PATH is built from savedPath each time,
    // so bin is not put in front twice.
    const std::string bin = folder + "/bin";
    ::mkdir(bin.c_str(), 0755);
    writeScript(bin + "/node", body);
    ::setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
  }

  // The JSHint time-out in seconds, through an imported options file (the integer cannot be set directly).
  void setJsHintTimeout(int seconds) {
    // An ASSERT in here leaves only this helper; the calling test is marked as failed but goes on.
    const std::string file = folder + "/options.xml";
    testenv::writeFile(file, "<?xml version=\"1.0\"?>\n<qnbvalengineoptionsexport><jshint timeout=\"" +
                                 std::to_string(seconds) + "\"/></qnbvalengineoptionsexport>\n");
    ASSERT_EQ(api.setString(configuration, 7114, u16::fromUtf8(file).c_str()), 0);
    // Reads the value back, so an import that had no effect shows up here and not later as a
    // missing time-out message.
    ASSERT_EQ(api.getIntegerEZ(configuration, 4019), seconds);
  }

  // Validates the text as a file of that name and answers its messages.
  std::vector<Message> validate(const std::string &text, const std::string &name = "page.js") {
    // Kept in the member so that a test can compare the full path with the linter's output. Each
    // call overwrites it.
    path = folder + "/" + name;
    testenv::writeFile(path, text);
    api.setString(job, 8000, u16::fromUtf8(path).c_str());
    api.setInteger(job, 5000, 1);
    api.setInteger(job, 5001, 6);
    api.setFlag(job, 2000, 0x10, 1);
    // A negative result is a failed run: the test is marked as failed, the caller gets an empty
    // list and no handle is stored for TearDown.
    const int64_t result = api.runJob(0, configuration, job, 0);
    EXPECT_GE(result, 0);
    if (result < 0) return {};
    results.push_back(result);
    std::vector<Message> messages;
    // Messages are numbered from 1, so the loop below includes count itself.
    const int64_t count = api.getIntegerEZ(result, 6003);
    for (int64_t i = 1; i <= count; ++i) {
      // May be null, and a u16string must not be built from null; such a message appears with the
      // text "(null)" instead.
      const char16_t *shown = api.getString2(result, 12001, i);
      messages.push_back({api.getInteger2EZ(result, 15000, i), api.getInteger2EZ(result, 15015, i),
                          api.getInteger2EZ(result, 15001, i), api.getInteger2EZ(result, 15002, i),
                          api.getInteger2EZ(result, 15003, i), shown ? shown : u"(null)"});
    }
    return messages;
  }

  // The messages whose text begins with the tag (in the result's order: by type, then as added).
  static std::vector<Message> tagged(const std::vector<Message> &messages, std::u16string_view tag) {
    // Copies the messages, so the answer stays valid when the argument is the temporary that
    // validate returned. A text shorter than the tag is no problem, as substr stops at its end.
    std::vector<Message> out;
    for (const Message &m : messages)
      if (std::u16string_view(m.text).substr(0, tag.size()) == tag) out.push_back(m);
    return out;
  }
  // Wants the whole text to be equal, tag included, and gives the first match or null. The pointer
  // goes into the caller's vector, so it is dead once that vector is assigned again; the tests
  // finish with it before they reuse the variable.
  static const Message *find(const std::vector<Message> &messages, std::u16string_view text) {
    for (const Message &m : messages)
      if (m.text == text) return &m;
    return nullptr;
  }

  std::string folder, path, savedPath;
  // Handles to free in TearDown, one for each run that succeeded.
  std::vector<int64_t> results;
};

TEST_F(JavaScriptCheckers, JsHintFindingsAsMessages) {
  // Improving (on by default): the well-known message is a numbered warning with a length.
  auto messages = tagged(validate("var a = 1\nvar b = 2;;\n"), u"[JSHint] ");
  // The script's first line, "var a = 1", has nine characters, so the semicolon is missed at
  // column 10, just past the end.
  const Message *missing = find(messages, u"[JSHint] Problem: Missing semicolon.");
  // ASSERT and not EXPECT, because the pointer is dereferenced right after.
  ASSERT_NE(missing, nullptr) << describe(messages);
  EXPECT_EQ(missing->type, 1);
  EXPECT_EQ(missing->line, 1);
  EXPECT_EQ(missing->column, 10);
  // In "var b = 2;;" the first semicolon is at column 10 and the unnecessary one at 11. The length
  // 1 covers that one character.
  const Message *semicolon = find(messages, u"[JSHint] Warning: Unnecessary semicolon.");
  ASSERT_NE(semicolon, nullptr) << describe(messages);
  EXPECT_EQ(*semicolon, (Message{2, 2016011200, 2, 11, 1, u"[JSHint] Warning: Unnecessary semicolon."}));

  // Without improving every finding is a problem.
  api.setFlag(configuration, 1042, 0x2, 0);
  messages = tagged(validate("var b = 2;;\n"), u"[JSHint] ");
  // The same finding as above, but its prefix is now "Problem" instead of "Warning", so it has to
  // be looked up by the other text.
  const Message *plain = find(messages, u"[JSHint] Problem: Unnecessary semicolon.");
  ASSERT_NE(plain, nullptr) << describe(messages);
  EXPECT_EQ(plain->type, 1);
  EXPECT_EQ(plain->msgid, -1);
}

// With the three switches cleared JSHint still reports the missing semicolon, while JSLint adds
// nothing. Code that takes a cleared switch as proof that JSHint will not run would break this.
TEST_F(JavaScriptCheckers, JsHintRunsWhenAllLintersAreOff) {
  api.setFlag(configuration, 1042, 0x1, 0);
  api.setFlag(configuration, 1037, 0x1, 0);
  api.setFlag(configuration, 1032, 0x10000, 0);
  const auto messages = validate("var a = 1\n");
  EXPECT_NE(find(messages, u"[JSHint] Problem: Missing semicolon."), nullptr) << describe(messages);
  EXPECT_TRUE(tagged(messages, u"[JSLint] ").empty());
}

// Two different notes stand for an empty list: 2015120702 when there were findings but the
// settings hid them, and 2015091101 when the linter had none. The two scripts differ only in the
// semicolon.
TEST_F(JavaScriptCheckers, FindingsThatAreAllFilteredOutAndCleanScripts) {
  api.setFlag(configuration, 1001, 0x1000000, 0); // errors are not shown
  auto messages = tagged(validate("var a = 1\n"), u"[JSHint] ");
  EXPECT_EQ(messages, (std::vector<Message>{{3, 2015120702, -1, -1, -1,
                                             u"[JSHint] No messages (some generated but not shown due to settings)."}}))
      << describe(messages);
  // Errors are shown again, so the plain note that follows cannot come from filtering.
  api.setFlag(configuration, 1001, 0x1000000, 1);
  messages = tagged(validate("var a = 1;\n"), u"[JSHint] ");
  EXPECT_EQ(messages, (std::vector<Message>{{3, 2015091101, -1, -1, -1, u"[JSHint] No messages."}}))
      << describe(messages);
}

TEST_F(JavaScriptCheckers, JsLintFindingsAsMessages) {
  api.setFlag(configuration, 1037, 0x1, 1);
  // Needed for the long "unable to finish" text further down. The advice about 'for' does not
  // depend on it, as the parser's own tests show.
  api.setFlag(configuration, 1001, 0x200, 1); // extended information
  auto messages = tagged(validate("var i;\nfor (i = 0; i < 3; i += 1) {\n    i = i;\n}\n"), u"[JSLint] ");
  const std::u16string forText = u"[JSLint] Warning: Unexpected 'for'. JSLint recommends avoiding 'for' loops and "
                                 u"instead using every(), forEach(), map(), etc.";
  const Message *loop = find(messages, forText);
  ASSERT_NE(loop, nullptr) << describe(messages);
  EXPECT_EQ(*loop, (Message{2, 2015111303, 2, 1, 3, forText}));

  // The object literal is never closed, which makes JSLint give up. The closing hint about hidden
  // warnings belongs to the case where no warning was shown before this message.
  messages = tagged(validate("var a = {\n"), u"[JSLint] ");
  EXPECT_NE(find(messages, u"[JSLint] Problem: JSLint was unable to finish. JSLint really didn't like something and "
                           u"decided to stop. Check the other JSLint messages for clues (or try JSHint). Also, "
                           u"consider making sure that warning messages are visible (and not hidden or disabled)."),
            nullptr)
      << describe(messages);
}

// Each argument is printed in its own brackets, so one that was split, joined or passed twice
// changes the text. The output has the form of a linter line, which lets it come back as a
// message.
TEST_F(JavaScriptCheckers, OptionsReachTheWrappersOnce) {
  // The fake node tells its arguments as a comment.
  fakeNode("printf 'comment, line 0, char 0:'; for a in \"$@\"; do printf '[%s]' \"$a\"; done; echo\n");
  api.setFlag(configuration, 1037, 0x1, 1);
  api.setString(configuration, 7117, u"--esversion=6 --INDENT=4");
  api.setString(configuration, 7113, u"--browser --fudge");
  // The name holds a space, quotes and a command substitution. It has to arrive unchanged within
  // one pair of brackets.
  const auto messages = validate("var a;\n", "my \"page\" $(touch x).js");
  // Taken after the run, because validate is what sets path.
  const std::string file = path;
  // JSHint gets a format argument ahead of the user's options; it is a single argument in spite of
  // its spaces, and it describes the line form that the parser expects. JSLint, below, gets no
  // such argument. The case of --INDENT is kept.
  EXPECT_NE(find(messages, u16::fromUtf8("[JSHint] [wrapper.js][--format=error, line {l}, char {c}:{m}]"
                                         "[--esversion=6][--INDENT=4][" + file + "]")),
            nullptr)
      << describe(messages);
  EXPECT_NE(find(messages, u16::fromUtf8("[JSLint] [wrapper2.js][--browser][--fudge][" + file + "]")), nullptr)
      << describe(messages);
  // Had a shell expanded the name, touch would have run; no file x may be in the document's
  // folder.
  EXPECT_FALSE(::access((folder + "/x").c_str(), F_OK) == 0);
}

TEST_F(JavaScriptCheckers, CannedLinterOutput) {
  // The message quotes '===', but the document has "==" at column 7, so the expected length is 2
  // and not 3.
  fakeNode("echo \"error, line 1, char 7:Use '===' to compare with 'null'.\"\n");
  const auto messages = tagged(validate("if (a == null) {}\n"), u"[JSHint] ");
  EXPECT_EQ(messages, (std::vector<Message>{{2, 2015122201, 1, 7, 2,
                                             u"[JSHint] Recommendation: Use '===' to compare with 'null'."}}))
      << describe(messages);
}

TEST_F(JavaScriptCheckers, NodeFailures) {
  // A wrapper that node cannot find (the real node, given a folder without the wrapper): the lines of its complaint
  // that say "error", and no output.
  const std::string node = realNode();
  // The case needs a real node for its genuine complaint, and an empty path would make the script
  // below meaningless.
  ASSERT_FALSE(node.empty());
  // The first argument is the wrapper's name, so node is asked for /nonexistent/wrapper.js. With
  // exec, node replaces the shell, and its error output and exit status are what the engine sees.
  fakeNode("exec '" + node + "' \"/nonexistent/$1\"\n");
  auto messages = tagged(validate("var a;\n"), u"[JSHint] ");
  EXPECT_EQ(messages,
            (std::vector<Message>{{1, -1, -1, -1, -1,
                                   u"[JSHint] [stderr] Error: Cannot find module '/nonexistent/wrapper.js'"},
                                  {3, 2015091101, -1, -1, -1, u"[JSHint] No messages."}}))
      << describe(messages);

  // No node at all: both linters name the missing program and its package.
  ::setenv("PATH", (folder + "/nowhere").c_str(), 1);
  api.setFlag(configuration, 1037, 0x1, 1);
  // One run serves both linters; the loop picks out the messages of each by tag.
  const auto all = validate("var a;\n");
  for (const char16_t *name : {u"JSHint", u"JSLint"}) {
    const std::u16string tag = u"[" + std::u16string(name) + u"] ";
    messages = tagged(all, tag);
    // The error stands alone: unlike a node that started and failed, a program that could not be
    // started is not followed by "No messages."
    EXPECT_EQ(messages, (std::vector<Message>{{1, -1, -1, -1, -1,
                                               tag + u"An error occurred trying to run " + name +
                                                   u". Error: 2005052003: The program \"node\" was not found in the "
                                                   u"folders of PATH. Install the Debian package nodejs."}}))
        << describe(all);
  }
  // With JSLint left on, the sleeping node would be started for it as well.
  api.setFlag(configuration, 1037, 0x1, 0);

  // A node that runs past the time-out.
  fakeNode("sleep 30\n");
  // Far shorter than the sleep of 30 seconds, so the run can only end by the time-out.
  setJsHintTimeout(1);
  messages = tagged(validate("var a;\n"), u"[JSHint] ");
  EXPECT_EQ(messages,
            (std::vector<Message>{{1, -1, -1, -1, -1,
                                   u"[JSHint] An error occurred trying to run JSHint. Error: 2005052004: The "
                                   u"JavaScript linter timed out. Therefore, the JavaScript linter results will not be "
                                   u"available. The timeout is currently set to 1 seconds."}}))
      << describe(messages);
}

// A fake JavaScript Lint: the banners, a line that names the file, the findings for the file given after --process
// and one for another file, and the summary.
void writeFakeJavaScriptLint(const std::string &program) {
  // The loop leaves the last argument in file, which is the document when its path comes last. In
  // "$file(3:0)" the parenthesis ends the variable's name, so the lines read like
  // "/dir/page.js(3:0):...".
  writeScript(program, "for a in \"$@\"; do file=\"$a\"; done\n"
                       "echo 'JavaScript Lint 0.3.0'\n"
                       "echo 'Developed by its makers'\n"
                       "echo\n"
                       "echo \"$(basename \"$file\")\"\n"
                       "echo \"$file(3:0):lint warning: missing semicolon\"\n"
                       "echo \"$file(4:5):warning: test for equality (==) mistyped as assignment (=)?\"\n"
                       "echo \"$file(5:2):lint warning: empty statement or extra semicolon\"\n"
                       "echo \"/elsewhere/lib.js(1:1):SyntaxError: missing ; before statement\"\n"
                       "echo '0 error(s), 3 warning(s)'\n");
}

// Messages come sorted by type, so the deprecation note and the findings precede the banners,
// although the program prints the banners first. The blank line and the line with the bare file
// name leave no message.
TEST_F(JavaScriptCheckers, JavaScriptLintOutput) {
  const std::string program = folder + "/jsl";
  writeFakeJavaScriptLint(program);
  api.setString(configuration, 7070, u16::fromUtf8(program).c_str());
  api.setFlag(configuration, 1032, 0x10000, 1);
  api.setFlag(configuration, 1042, 0x1, 0);
  // Shared by both expectations: each run drops the one finding for /elsewhere/lib.js, and this
  // note keeps its number with improving off.
  const std::u16string other =
      u"[JavaScript Lint] 1 message was not shown because it was for another document. JavaScript Lint will "
      u"sometimes try to check other linked JavaScript documents and Brindle filters these messages out.";
  auto messages = tagged(validate("a\nb\nc\nd\ne\n"), u"[JavaScript Lint] ");
  EXPECT_EQ(messages,
            (std::vector<Message>{
                {2, 2020062200, -1, -1, -1,
                 u"[JavaScript Lint] JavaScript Lint is deprecated. Avoid using JavaScript Lint if possible."},
                {2, 2008061000, 3, -1, -1, u"[JavaScript Lint] lint warning: missing semicolon"},
                {2, 2008082305, 4, 5, -1,
                 u"[JavaScript Lint] warning: test for equality (==) mistyped as assignment (=)?"},
                {2, 2008082301, 5, 2, -1, u"[JavaScript Lint] lint warning: empty statement or extra semicolon"},
                {3, 2007081302, -1, -1, -1, u"[JavaScript Lint] JavaScript Lint 0.3.0"},
                {3, 2007081301, -1, -1, -1, u"[JavaScript Lint] Developed by its makers"},
                {3, 2008082300, -1, -1, -1, u"[JavaScript Lint] 0 error(s), 3 warning(s)"},
                {3, 2007082000, -1, -1, -1, other},
            }))
      << describe(messages);

  // Lint warnings hidden; without improving no numbers, and the summary is never reworded.
  api.setFlag(configuration, 1032, 0x80000 | 0x20000, 0);
  messages = tagged(validate("a\n"), u"[JavaScript Lint] ");
  // The two lines marked "lint warning" are replaced by one note with their count, while the plain
  // "warning" stays. Lines that come from the program lose their numbers; the engine's own notes
  // keep theirs. The summary still says 3 warnings, as it is passed on as printed.
  EXPECT_EQ(messages,
            (std::vector<Message>{
                {2, 2020062200, -1, -1, -1,
                 u"[JavaScript Lint] JavaScript Lint is deprecated. Avoid using JavaScript Lint if possible."},
                {2, -1, 4, 5, -1, u"[JavaScript Lint] warning: test for equality (==) mistyped as assignment (=)?"},
                {3, -1, -1, -1, -1, u"[JavaScript Lint] JavaScript Lint 0.3.0"},
                {3, -1, -1, -1, -1, u"[JavaScript Lint] Developed by its makers"},
                {3, -1, -1, -1, -1, u"[JavaScript Lint] 0 error(s), 3 warning(s)"},
                {3, 2007081403, -1, -1, -1,
                 u"[JavaScript Lint] 2 lint warnings were not shown because the option to show JavaScript lint "
                 u"warnings is not enabled."},
                {3, 2007082000, -1, -1, -1, other},
            }))
      << describe(messages);
}

} // namespace
