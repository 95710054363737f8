// ./run through its command line, on a build folder whose programs are this build's promptworker and engine library
// with the compiled default configuration, recorded as up to date so that ./run builds nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

#include "platform/process.h"
#include "platform/socket.h"
#include "platform/spell.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

struct ScriptRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// The first line of standard error after the lines that tell of downloads.
std::string firstLine(const std::string &text) {
  size_t start = 0;
  while (text.compare(start, 17, "run: downloading ") == 0 && text.find('\n', start) != std::string::npos)
    start = text.find('\n', start) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

// A robots.txt as sites publish them: an address with "//" (which reads like a script comment) and a pattern with
// "/*" (which reads like a style sheet comment).
const std::string robotsTxt = "# robots.txt for www.example.com\nUser-agent: *\nDisallow: /*.php$\nDisallow: /cgi-bin/\n"
                              "Allow: /public/*.html\nCrawl-delay: 10\n\nUser-agent: Googlebot\nDisallow: /*?sessionid=\n\n"
                              "Sitemap: https://www.example.com/sitemap.xml\n";

// An HTTP server on loopback that answers /page.html with a page of one error (text/html without a charset),
// /robots.txt with robotsTxt (text/plain), /notes with plain text (text/plain), /data.bin with a line of text as
// application/octet-stream and every other path with 404; it serves connections until stopped (each
// wait bounded).
class PageServer {
public:
  PageServer() {
    listening_ = net::listenLoopback(port_);
    thread_ = std::thread([this] { serve(); });
  }
  ~PageServer() {
    net::stopListening(listening_);
    thread_.join();
    net::closeSocket(listening_);
  }
  std::string address(const std::string &path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

private:
  void serve() {
    for (int served = 0; served < 20 && net::waitReadable(listening_, 30000) > 0; ++served) {
      const int fd = net::acceptConnection(listening_);
      if (fd < 0) return;
      std::string request;
      char bytes[4096];
      while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 &&
             net::waitReadable(fd, 10000) > 0) {
        const int64_t n = net::readSome(fd, bytes, sizeof bytes);
        if (n <= 0) break;
        request.append(bytes, static_cast<size_t>(n));
      }
      const bool page = request.rfind("GET /page.html ", 0) == 0;
      const bool robots = request.rfind("GET /robots.txt ", 0) == 0;
      const bool notes = request.rfind("GET /notes ", 0) == 0;
      const bool data = request.rfind("GET /data.bin ", 0) == 0;
      const std::string body = page     ? "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body><p>x<b>"
                                          "</p></body></html>\n"
                               : robots ? robotsTxt
                               : notes  ? "Notes, see http://example.com/x // later.\n"
                               : data   ? "just some data\n"
                                        : "not here\n";
      const std::string type = robots || notes ? "text/plain" : data ? "application/octet-stream" : "text/html";
      const std::string answer = std::string(page || robots || notes || data ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                                 "\r\nContent-Type: " + type +
                                 "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\n\r\n" + body;
      net::writeAll(fd, answer.data(), answer.size());
      net::closeSocket(fd);
    }
  }

  uint16_t port_ = 0;
  int listening_ = -1;
  std::thread thread_;
};

class RunScriptTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = testenv::freshDir("run-script");
    build_ = dir_ + "/build";
    for (const std::string &folder : {build_ + "/bin", build_ + "/data", build_ + "-profile"})
      ASSERT_TRUE(std::filesystem::create_directories(folder));
    link(BRD_PROMPTWORKER, build_ + "/bin/promptworker");
    link(BRD_ENGINE_LIBRARY, build_ + "/bin/qnbvalidatorV260-x64.so");
    link(BRD_DEFAULT_CONFIGURATION, build_ + "/data/brindleV260.cfg");
    proc::RunOptions options;
    options.timeoutMs = 60000;
    const proc::RunResult state = proc::run({u16::fromUtf8(BRD_SOURCE_DIR "/tools/source-state")}, options);
    ASSERT_EQ(state.exitCode, 0) << state.errorOutput;
    testenv::writeFile(build_ + "/source-state", state.output);
  }

  static void link(const std::string &target, const std::string &at) {
    proc::RunOptions options;
    options.timeoutMs = 60000;
    ASSERT_EQ(proc::run({u"ln", u"-s", u16::fromUtf8(target), u16::fromUtf8(at)}, options).exitCode, 0);
  }

  std::string file(const std::string &name, const std::string &content) {
    testenv::writeFile(dir_ + "/" + name, content);
    return name;
  }

  ScriptRun run(const std::vector<std::string> &arguments, const std::string &input = {},
                const std::string &locale = "C.UTF-8") {
    std::vector<std::u16string> argv{u16::fromUtf8(BRD_SOURCE_DIR "/run")};
    for (const std::string &a : arguments) argv.push_back(u16::fromUtf8(a));
    return runCommand(argv, input, locale);
  }

  // Runs a command line of the script's (argv names the program) with the script's variables.
  ScriptRun runCommand(const std::vector<std::u16string> &argv, const std::string &input = {},
                       const std::string &locale = "C.UTF-8") {
    proc::RunOptions options;
    options.workingFolder = u16::fromUtf8(dir_);
    options.environment = {{u"BRD_RUN_BUILD", u16::fromUtf8(build_)}, {u"LC_ALL", u16::fromUtf8(locale)}};
    options.environment.insert(options.environment.end(), environment_.begin(), environment_.end());
    options.input = input;
    options.timeoutMs = 120000;
    const proc::RunResult result = proc::run(argv, options);
    EXPECT_TRUE(result.exited) << result.errorOutput;
    return ScriptRun{result.exitCode, result.output, result.errorOutput};
  }

  // Makes the build's promptworker a script that writes a line "start" to the file it returns each time it starts,
  // and runs the real one.
  std::string countStarts() {
    const std::string starts = dir_ + "/starts.txt";
    std::filesystem::remove(build_ + "/bin/promptworker");
    testenv::writeFile(build_ + "/bin/promptworker",
                       "#!/bin/sh\necho start >>'" + starts + "'\nexec '" BRD_PROMPTWORKER "' \"$@\"\n");
    std::filesystem::permissions(build_ + "/bin/promptworker", std::filesystem::perms::owner_all);
    return starts;
  }

  std::string dir_, build_;
  // Variables set for the script's runs besides its own.
  std::vector<std::pair<std::u16string, std::u16string>> environment_;
};

// A page with two errors: an element never ended, and the end tag it crosses.
const std::string twoErrors =
    "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body><p>x<b></p></body></html>\n";
const std::string noErrors = "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body><p>x</p></body></html>\n";

TEST_F(RunScriptTest, SeveralFilesAndStandardInputEachNameTheirLines) {
  const std::string a = file("a.html", twoErrors);
  const std::string b = file("b.html", noErrors);
  const ScriptRun result = run({a, "-", b}, twoErrors);
  EXPECT_EQ(result.exitCode, 4) << result.err; // the errors of all documents
  EXPECT_NE(result.out.find("a.html:1:72: error: The <b> element must have an end tag"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("\n-:1:72: error: The <b> element must have an end tag"), std::string::npos)
      << result.out;
  for (const char *summary : {"\na.html: 2 error(s), ", "\n-: 2 error(s), ", "\nb.html: 0 error(s), "})
    EXPECT_NE(result.out.find(summary), std::string::npos) << summary << "\n" << result.out;
  // Every line names its document first.
  size_t start = 0;
  for (size_t end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = result.out.substr(start, end - start);
    EXPECT_TRUE(line.rfind("a.html:", 0) == 0 || line.rfind("-:", 0) == 0 || line.rfind("b.html:", 0) == 0) << line;
  }
}

TEST_F(RunScriptTest, DocumentsThatCannotBeCheckedAndUsageErrorsHaveTheirOwnStatus) {
  PageServer server;
  const std::string binary = file("program.html", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16) +
                                                      std::string(3000, '\0'));
  const std::string page = file("page.html", twoErrors);
  uint16_t closedPort = 0;
  net::closeSocket(net::listenLoopback(closedPort));
  const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort) + "/page.html";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string firstLine; // of standard error
  };
  const Case cases[] = {
      {{binary}, 254, "program.html: could not be checked: stream is binary (or encoding issue)"},
      {{"."}, 255, ".: could not be checked: Cannot open "},
      {{"missing.html"}, 255, "missing.html: could not be checked: Cannot open "},
      {{server.address("/gone.html")}, 255, server.address("/gone.html") + ": could not be checked: not found (HTTP 404)"},
      {{refused}, 254, refused + ": could not be checked: could not be downloaded: curl: "},
      // Not found wins over the errors of another document.
      {{page, "missing.html"}, 255, "missing.html: could not be checked: "},
      {{}, 253, "run: no document given"},
      {{"-", "-"}, 253, "run: standard input (-) can be given once"},
      {{"--format", "xml", page}, 253, "run: unknown format \"xml\" (text or json)"},
  };
  for (const Case &c : cases) {
    const ScriptRun result = run(c.arguments);
    // The reason comes first, the processor's own text (its setup advice) after it.
    const std::string label = c.arguments.empty() ? "(none)" : c.arguments.back();
    EXPECT_EQ(result.exitCode, c.status) << label << "\n" << result.err;
    EXPECT_EQ(firstLine(result.err).substr(0, c.firstLine.size()), c.firstLine) << label << "\n" << result.err;
  }
  // The variables that set the processes and the download's time-out take whole numbers of 1 or more.
  for (const char16_t *variable : {u"BRD_RUN_PROCESSES", u"BRD_RUN_DOWNLOAD_TIMEOUT_MS"}) {
    for (const char16_t *value : {u"0", u"-2", u"two", u"1.5", u"\u0663"}) {
      environment_ = {{variable, value}};
      const ScriptRun result = run({page});
      const std::string expected = "run: " + u16::toUtf8(variable) + " must be a whole number of 1 or more, not \"" +
                                   u16::toUtf8(value) + "\"";
      EXPECT_EQ(result.exitCode, 253) << result.err;
      EXPECT_EQ(firstLine(result.err), expected);
    }
  }
  environment_ = {{u"BRD_RUN_PROCESSES", u"3"}, {u"BRD_RUN_DOWNLOAD_TIMEOUT_MS", u"20000"}};
  EXPECT_EQ(run({page}).exitCode, 2);
  environment_.clear();
  // An address that answers is downloaded and checked under its own name.
  const ScriptRun fetched = run({server.address("/page.html")});
  EXPECT_EQ(fetched.exitCode, 2) << fetched.err;
  EXPECT_NE(fetched.out.find(server.address("/page.html") + ":1:72: error: "), std::string::npos) << fetched.out;
}

// An address whose server takes the connection and never answers ends at the download's time-out (set short here)
// with 254 and the reason.
TEST_F(RunScriptTest, AnAddressThatNeverAnswersEndsAtTheDownloadTimeOut) {
  uint16_t port = 0;
  const int silent = net::listenLoopback(port); // never accepts: the kernel completes the connection, nothing answers
  ASSERT_GE(silent, 0);
  environment_ = {{u"BRD_RUN_DOWNLOAD_TIMEOUT_MS", u"500"}};
  const std::string address = "http://127.0.0.1:" + std::to_string(port) + "/page.html";
  const ScriptRun result = run({address});
  net::closeSocket(silent);
  EXPECT_EQ(result.exitCode, 254) << result.err;
  EXPECT_EQ(firstLine(result.err),
            address + ": could not be checked: could not be downloaded: the server did not answer in whole within 0.5 "
                      "seconds")
      << result.err;
}

// A file whose name is not UTF-8 is checked all the same, under its name with U+FFFD for the bytes that are not.
TEST_F(RunScriptTest, AFileWhoseNameIsNotUtf8IsChecked) {
  file("caf\xe9.html", twoErrors);
  // The name's bytes reach ./run as a shell gives them (the tests' own process runner takes UTF-8 texts only).
  const ScriptRun result =
      runCommand({u"/bin/sh", u"-c", u"exec \"$0\" \"caf$(printf '\\351').html\"", u"" BRD_SOURCE_DIR "/run"});
  EXPECT_EQ(result.exitCode, 2) << result.err;
  EXPECT_NE(result.out.find("caf\xef\xbf\xbd.html:1:72: error: "), std::string::npos) << result.out << result.err;
}

TEST_F(RunScriptTest, JsonGivesOneObjectPerDocument) {
  const std::string a = file("a.html", twoErrors);
  const ScriptRun result = run({"--format", "json", a, "missing.html"});
  EXPECT_EQ(result.exitCode, 255) << result.err;
  const nlohmann::json all = nlohmann::json::parse(result.out, nullptr, false);
  ASSERT_TRUE(all.is_array()) << result.out;
  ASSERT_EQ(all.size(), 2u) << result.out;
  EXPECT_EQ(all[0]["name"], "a.html");
  EXPECT_EQ(all[0]["results"]["numberoferrors"], 2);
  // Its two errors are among its messages (the accessibility checks of ./run add warnings).
  size_t errors = 0;
  for (const nlohmann::json &message : all[0]["results"]["messages"]) errors += message["messagetype"] == "ERROR";
  EXPECT_EQ(errors, 2u) << all[0];
  EXPECT_EQ(all[1]["name"], "missing.html");
  EXPECT_EQ(all[1]["status"], 255);
  EXPECT_EQ(all[1]["reason"].get<std::string>().rfind("Cannot open ", 0), 0u) << all[1];
}

// ./run checks accessibility (WCAG 2 levels A and AA): the WAI-ARIA faults of a page are reported; with
// --no-accessibility the engine's defaults leave them out.
TEST_F(RunScriptTest, AccessibilityIsCheckedUnlessSwitchedOff) {
  const std::string page = file(
      "aria.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n"
                   "<p><img src=\"a.png\" alt=\"\" aria-label=\"x\"></p>\n<div role=\"dialog\">d</div>\n"
                   "<div role=\"checkbox\" aria-checked=\"TRUE\" tabindex=\"0\">c</div>\n"
                   "<div role=\"navigation\" aria-pressed=\"true\">n</div>\n"
                   "<div role=\"navigation\" aria-colcount=\"3\">n</div>\n</body></html>\n");
  const ScriptRun checked = run({page});
  for (const char *line : {"aria.html:3:28: error: (WAI-ARIA): \"aria-*\" attributes must not be used with <img>",
                           "aria.html:4:6: error: (WAI-ARIA): Because of this <div> element's \"dialog\" role",
                           "aria.html:5:36: warning: (WAI-ARIA): Token values for ARIA attributes should use ASCII",
                           "aria.html:6:24: error: (WAI-ARIA): The \"aria-pressed\" attribute is not supported by",
                           "aria.html:7:24: error: (WAI-ARIA): The \"aria-colcount\" attribute is not supported by"})
    EXPECT_NE(checked.out.find(line), std::string::npos) << line << "\n" << checked.out;
  EXPECT_EQ(checked.exitCode, 5) << checked.out << checked.err;
  const ScriptRun plain = run({"--no-accessibility", page});
  EXPECT_EQ(plain.out.find("(WAI-ARIA)"), std::string::npos) << plain.out;
  EXPECT_EQ(plain.exitCode, 0) << plain.out << plain.err;
}

// A page that is not UTF-8 and declares no charset is checked: an error at its first bad byte, the status the number
// of errors. A page that is not what its declared charset says is not checked (254), naming the bad byte.
TEST_F(RunScriptTest, TextThatIsNotUtf8IsCheckedAndTextNotInItsDeclaredCharsetIsNot) {
  const std::string latin1 = file("latin1.html", "<!DOCTYPE html><html lang=\"fr\"><head><title>t</title></head><body>"
                                                 "<p>caf\xE9</p></body></html>\n");
  const ScriptRun checked = run({"--no-accessibility", latin1});
  EXPECT_EQ(checked.exitCode, 1) << checked.out << checked.err;
  // The error stands at the bad byte's line and column.
  bool found = false;
  for (size_t at = checked.out.find("latin1.html:1:73: "); at != std::string::npos && !found;
       at = checked.out.find("latin1.html:1:73: ", at + 1)) {
    const std::string line = checked.out.substr(at, checked.out.find('\n', at) - at);
    found = line.find("error") != std::string::npos &&
            line.find("UTF-8 encoding problem found. Found bad byte(s) at position 73 (0x49).") != std::string::npos;
  }
  EXPECT_TRUE(found) << checked.out;
  EXPECT_NE(checked.out.find("\nlatin1.html: 1 error(s), "), std::string::npos) << checked.out;

  const std::string ascii = file("ascii.html", "<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"us-ascii\">"
                                               "<title>t</title></head><body><p>caf\xE9</p></body></html>\n");
  const ScriptRun refused = run({ascii});
  EXPECT_EQ(refused.exitCode, 254) << refused.out << refused.err;
  EXPECT_EQ(firstLine(refused.err).rfind("ascii.html: could not be checked: ", 0), 0u) << refused.err;
  EXPECT_NE(refused.err.find("US-ASCII encoding problem found. Found bad byte(s) at position 98 (0x62)."),
            std::string::npos)
      << refused.err;
}

// A line of ./run's text form read as GNU-style tools read it (the pattern of emacs' compilation mode for
// FILE:LINE:COLUMN: messages): its place and its kind, or nothing when the line is not such a message.
struct GnuMessage {
  std::string file;
  int line = 0;   // 0 when none
  int column = 0; // 0 when none
  std::string kind; // "error", "warning" or "note"
  std::string text;
};

std::vector<GnuMessage> gnuMessages(const std::string &output) {
  static const std::regex pattern(R"(^([^:\n]+)(?::([0-9]+)(?::([0-9]+))?)?: (error|warning|note): (.*)$)");
  std::vector<GnuMessage> messages;
  size_t start = 0;
  for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = output.substr(start, end - start);
    std::smatch m;
    if (!std::regex_match(line, m, pattern)) continue;
    messages.push_back({m[1], m[2].matched ? std::stoi(m[2]) : 0, m[3].matched ? std::stoi(m[3]) : 0, m[4], m[5]});
  }
  return messages;
}

// The columns of the text form follow the GNU convention, so that editors land on the place: from 1, a tab to the
// next multiple of 8, and in a UTF-8 locale each character as wide as it shows (é 1, 例 and 😀 2); in another locale
// each character is one column. JSON keeps the engine's own column (UTF-16 units, a tab one).
TEST_F(RunScriptTest, TextColumnsFollowTheGnuConventionAndJsonKeepsTheEngines) {
  // Line 2 holds <b> never ended: its message points at the "b" after "<p>", tab, "é", tab, "例", "😀" and "<".
  const std::string page = file("wide.html", "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body>\n"
                                             "<p>\t\xC3\xA9\t\xE4\xBE\x8B\xF0\x9F\x98\x80<b></p>\n</body></html>\n");
  struct Case {
    std::string locale;
    int column;
  };
  for (const Case &c : {Case{"C.UTF-8", 22}, Case{"C", 20}}) {
    const ScriptRun result = run({"--no-accessibility", page}, {}, c.locale);
    bool found = false;
    for (const GnuMessage &m : gnuMessages(result.out)) {
      if (m.line != 2 || m.text.find("The <b> element must have an end tag") == std::string::npos) continue;
      found = true;
      EXPECT_EQ(m.file, page);
      EXPECT_EQ(m.kind, "error");
      EXPECT_EQ(m.column, c.column) << c.locale << "\n" << result.out;
    }
    EXPECT_TRUE(found) << c.locale << "\n" << result.out << result.err;
  }
  const ScriptRun json = run({"--format", "json", "--no-accessibility", page});
  const nlohmann::json all = nlohmann::json::parse(json.out, nullptr, false);
  ASSERT_TRUE(all.is_array()) << json.out;
  bool found = false;
  for (const nlohmann::json &m : all[0]["results"]["messages"]) {
    if (m.value("linenumber", 0) != 2 ||
        m["message"].get<std::string>().find("The <b> element must have an end tag") == std::string::npos)
      continue;
    found = true;
    EXPECT_EQ(m["charlocation"], 11) << m;
  }
  EXPECT_TRUE(found) << json.out;

  // Lines end at CR LF, CR and LF alike, after a byte order mark, in UTF-8 and in a one-byte code.
  struct Ends {
    const char *name;
    std::string text;
  };
  for (const Ends &c : {Ends{"ends.html", "\xEF\xBB\xBF<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head>"
                                          "<body>\r\n<p>x</p>\r<p>\xC3\xA9<b></p>\n</body></html>\n"},
                        Ends{"ends1.html", "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head>"
                                           "<body>\r\n<p>x</p>\r<p>\xE9<b></p>\n</body></html>\n"}}) {
    const std::string ends = file(c.name, c.text);
    const ScriptRun result = run({"--no-accessibility", ends}, {}, "C.UTF-8");
    found = false;
    for (const GnuMessage &m : gnuMessages(result.out)) {
      if (m.text.find("The <b> element must have an end tag") == std::string::npos) continue;
      found = true;
      EXPECT_EQ(m.line, 3) << c.name << "\n" << result.out;
      EXPECT_EQ(m.column, 6) << c.name << "\n" << result.out;
    }
    EXPECT_TRUE(found) << c.name << "\n" << result.out << result.err;
  }
}

// Every message line of the text form begins, after its place, with error:, warning: or note: (the engine's type
// and category after it), so that GNU-style tools do not take a tip or a comment for an error.
TEST_F(RunScriptTest, EveryMessageSaysErrorWarningOrNoteFirst) {
  const std::string page = file("page.html", twoErrors);
  const ScriptRun result = run({page});
  std::map<std::string, int> kinds;
  size_t lines = 0;
  for (const GnuMessage &m : gnuMessages(result.out)) ++kinds[m.kind];
  size_t start = 0;
  for (size_t end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = result.out.substr(start, end - start);
    if (line.rfind(page + ": 2 error(s), ", 0) == 0) continue; // the summary
    ++lines;
    std::smatch m;
    EXPECT_TRUE(std::regex_search(line, m, std::regex("^page\\.html(:[0-9]+:[0-9]+)?: (error|warning|note): ")))
        << line;
  }
  EXPECT_EQ(kinds["error"], 2) << result.out;
  EXPECT_GE(kinds["warning"] + kinds["note"], 1) << result.out;
  EXPECT_EQ(static_cast<size_t>(kinds["error"] + kinds["warning"] + kinds["note"]), lines) << result.out;
  EXPECT_NE(result.out.find(": note: message (Tips): An HTML5 DOCTYPE was found."), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(": note: comment (Search Engine): Keyword density"), std::string::npos) << result.out;
}

// A name with control characters is valid JSON: every character below U+0020 is escaped.
TEST_F(RunScriptTest, JsonEscapesEveryControlCharacterOfAName) {
  const std::string name = std::string("con\x01trol\x1f") + "\ttab.html";
  file(name, noErrors);
  const ScriptRun result = run({"--format", "json", name, "missing\x02.html"});
  const nlohmann::json all = nlohmann::json::parse(result.out, nullptr, false);
  ASSERT_TRUE(all.is_array()) << result.out;
  ASSERT_EQ(all.size(), 2u) << result.out;
  EXPECT_EQ(all[0]["name"], name);
  EXPECT_EQ(all[0]["results"]["numberoferrors"], 0) << all[0];
  EXPECT_EQ(all[1]["name"], "missing\x02.html");
  EXPECT_EQ(result.exitCode, 255) << result.err;
}

// ./run checks every document to its end: the error and warning limits that hosts keep (20 errors, 30 warnings) are
// out of its way, with and without accessibility checking.
TEST_F(RunScriptTest, DocumentsAreCheckedToTheirEndPastTheLimitsHostsKeep) {
  std::string body;
  for (int i = 0; i < 30; ++i) body += "<p>x<b></p>\n"; // two errors a line
  for (int i = 0; i < 40; ++i) body += "<div><span><div>x</div></span></div>\n"; // a warning each
  const std::string page = file("many.html", "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body>\n" +
                                                 body + "<p>last<b></p>\n</body></html>\n");
  for (const std::vector<std::string> &arguments :
       {std::vector<std::string>{page}, std::vector<std::string>{"--no-accessibility", page}}) {
    const ScriptRun result = run(arguments);
    EXPECT_EQ(result.exitCode, 62) << result.out << result.err;
    EXPECT_NE(result.out.find("\nmany.html: 62 error(s), "), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("Terminating validation"), std::string::npos) << result.out;
    int lastLine = 0;
    size_t warnings = 0;
    for (const GnuMessage &m : gnuMessages(result.out)) {
      if (m.kind == "error") lastLine = std::max(lastLine, m.line);
      warnings += m.kind == "warning" && m.line > 31;
    }
    EXPECT_EQ(lastLine, 72) << result.out; // the error on the last line of the body
    EXPECT_GE(warnings, 40u) << result.out;
  }
}

// All documents are checked by one promptworker process, with the results, failures and statuses of each document
// as they were; a path that a command file cannot hold (a line end in its name) is checked by a process of its own.
TEST_F(RunScriptTest, AllDocumentsAreCheckedByOneProcess) {
  const std::string starts = countStarts();
  std::vector<std::string> documents;
  for (int i = 0; i < 12; ++i) documents.push_back(file("page" + std::to_string(i) + ".html", i % 3 ? noErrors : twoErrors));
  documents.insert(documents.begin() + 5, "missing.html");
  documents.insert(documents.begin() + 8, file("program.html", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) +
                                                                   std::string(3000, '\0')));
  const ScriptRun together = run(documents);
  EXPECT_EQ(testenv::readFile(starts), "start\n");
  EXPECT_EQ(together.exitCode, 255) << together.err;
  for (int i = 0; i < 12; ++i) {
    const std::string summary = "page" + std::to_string(i) + ".html: " + (i % 3 ? "0" : "2") + " error(s), ";
    EXPECT_NE(together.out.find("\n" + summary), std::string::npos) << summary << "\n" << together.out;
  }
  // The documents come in the order given.
  EXPECT_LT(together.out.find("\npage4.html: "), together.out.find("\npage5.html: "));
  EXPECT_LT(together.err.find("missing.html: could not be checked: Cannot open "),
            together.err.find("program.html: could not be checked: stream is binary"))
      << together.err;
  // Without the documents that cannot be checked: the errors of all.
  documents.erase(documents.begin() + 8);
  documents.erase(documents.begin() + 5);
  std::filesystem::remove(starts);
  const std::string odd = file("line\nend.html", twoErrors);
  documents.push_back(odd);
  const ScriptRun apart = run(documents);
  EXPECT_EQ(apart.exitCode, 10) << apart.err; // four pages of two errors and the odd one
  EXPECT_EQ(testenv::readFile(starts), "start\nstart\n");
  EXPECT_NE(apart.out.find("line\nend.html: 2 error(s), "), std::string::npos) << apart.out;
}

// Documents shared among several promptworker processes, each with a run of consecutive documents, give what one
// process gives: the same results in the order given, the same failures (a missing file and a binary one, at the
// start, inside and at the end of runs) and the same exit status. By default a few small documents get one process
// and documents of at least 256 KiB each one process each, as many as ./run may use processors.
TEST_F(RunScriptTest, DocumentsSharedByProcessesGiveWhatOneProcessGives) {
  const std::string starts = countStarts();
  std::vector<std::string> documents{"missing0.html"};
  for (int i = 0; i < 9; ++i) documents.push_back(file("page" + std::to_string(i) + ".html", i % 3 ? noErrors : twoErrors));
  documents.insert(documents.begin() + 4, "missing.html");
  documents.insert(documents.begin() + 7, file("program.html", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) +
                                                                   std::string(3000, '\0')));
  documents.push_back("missing-last.html");
  const size_t count = documents.size();
  for (const char *form : {"text", "json"}) {
    std::vector<std::string> arguments{"--format", form};
    arguments.insert(arguments.end(), documents.begin(), documents.end());
    environment_ = {{u"BRD_RUN_PROCESSES", u"1"}};
    std::filesystem::remove(starts);
    const ScriptRun alone = run(arguments);
    EXPECT_EQ(testenv::readFile(starts), "start\n");
    EXPECT_EQ(alone.exitCode, 255) << alone.err;
    for (const size_t processes : {size_t(2), size_t(5), count + 3}) {
      environment_ = {{u"BRD_RUN_PROCESSES", u16::fromUtf8(std::to_string(processes))}};
      std::filesystem::remove(starts);
      const ScriptRun shared = run(arguments);
      std::string expectedStarts;
      for (size_t i = 0; i < std::min(processes, count); ++i) expectedStarts += "start\n";
      EXPECT_EQ(testenv::readFile(starts), expectedStarts) << form << " " << processes;
      EXPECT_EQ(shared.exitCode, alone.exitCode) << form << " " << processes;
      EXPECT_EQ(shared.out, alone.out) << form << " " << processes;
      EXPECT_EQ(shared.err, alone.err) << form << " " << processes;
    }
  }
  // By default: the small documents above in one process, three large ones in one each while processors last.
  environment_.clear();
  std::filesystem::remove(starts);
  run(documents);
  EXPECT_EQ(testenv::readFile(starts), "start\n");
  std::string paragraphs;
  while (paragraphs.size() < 300 * 1024) paragraphs += "<p>A paragraph of plain words, one of many.</p>\n";
  std::vector<std::string> large;
  for (int i = 0; i < 3; ++i)
    large.push_back(file("large" + std::to_string(i) + ".html", "<!DOCTYPE html><html lang=\"en\"><head><title>t"
                                                                "</title></head><body>" + paragraphs + "</body></html>\n"));
  std::filesystem::remove(starts);
  const ScriptRun big = run(large);
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(big.out.find("\nlarge" + std::to_string(i) + ".html: 0 error(s), "), std::string::npos) << big.out;
  cpu_set_t usable;
  ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
  std::string expectedStarts;
  for (int i = 0; i < std::min(CPU_COUNT(&usable), 3); ++i) expectedStarts += "start\n";
  EXPECT_EQ(testenv::readFile(starts), expectedStarts);
}

// A downloaded address is checked with its response headers: the header checks report on them (here the charset
// that the Content-Type header leaves out), which a file on disk never gets.
TEST_F(RunScriptTest, ADownloadedAddressIsCheckedWithItsResponseHeaders) {
  PageServer server;
  const ScriptRun fetched = run({server.address("/page.html")});
  EXPECT_NE(fetched.out.find(": note: comment (HTTP Headers): A document charset (encoding) was not provided in the "
                             "HTTP headers for this document."),
            std::string::npos)
      << fetched.out << fetched.err;
  const ScriptRun local = run({file("page.html", twoErrors)});
  EXPECT_EQ(local.out.find("(HTTP Headers)"), std::string::npos) << local.out;
}

// A robots.txt is checked as robots.txt, whether read from a file or downloaded as text/plain: never as the script or
// the style sheet that its "//" and "/*" would make of it.
TEST_F(RunScriptTest, RobotsTxtIsCheckedAsRobotsTxt) {
  PageServer server;
  std::filesystem::create_directories(dir_ + "/site");
  const std::string plain = file("site/robots.txt", robotsTxt);
  const std::string sitemapOnly = file("robots.txt", "User-agent: *\nDisallow: /tmp/\n\nSitemap: https://www.example.com/sitemap.xml\n");
  const std::string patternsOnly = file("ROBOTS.TXT", "User-agent: *\nDisallow: /*.php$\nDisallow: /*.js$\n");
  for (const std::string &document : {plain, sitemapOnly, patternsOnly, server.address("/robots.txt")}) {
    const ScriptRun result = run({document});
    EXPECT_EQ(result.exitCode, 0) << document << "\n" << result.out << result.err;
    EXPECT_NE(result.out.find("Robots.txt file detected"), std::string::npos) << document << "\n" << result.out;
    for (const char *wrong : {"JavaScript", "JSHint", "JSLint", "CSS", "style sheet", "Expected"})
      EXPECT_EQ(result.out.find(wrong), std::string::npos) << document << ": " << wrong << "\n" << result.out;
  }
}

// Every file is checked as the kind it is, or refused in one message that says why, and a refused document is a
// document that could not be checked (254), never a success: plain text (whatever its "//" and "/*" look like), a
// robots.txt under another name, a sitemap (well formed or not), a type the engine cannot check.
TEST_F(RunScriptTest, EachDocumentIsCheckedAsItsKindOrRefusedInOneMessage) {
  PageServer server;
  const std::string robotsLines = "# copy\nUser-agent: *\nDisallow: /*.php$\nAllow: /public//x\n";
  const std::string refusedPlain = "could not be checked: Cannot check documents of type \"text/plain\".";
  const struct {
    std::string document;
    int exitCode;
    std::string expected; // in standard output (or, refused, in standard error)
  } cases[] = {
      {file("notes.txt", "Some notes.\nSee http://example.com/x for more.\nfunction f() {}\n"), 254, refusedPlain},
      {file("plain.txt", "Just some plain text.\nAnother line.\n"), 254, refusedPlain},
      {file("patterns.txt", "/* not a comment\n@media nothing\n"), 254, refusedPlain},
      {server.address("/notes"), 254, refusedPlain},
      {server.address("/data.bin"), 254,
       "could not be checked: Cannot check documents of type \"application/octet-stream\"."},
      {file("robots", robotsLines), 0, "Robots.txt file detected"},
      {file("robots.txt.bak", robotsLines), 0, "Robots.txt file detected"},
      {file("sitemap.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<urlset "
                           "xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n  <url><loc>https://www.example.com/"
                           "</loc></url>\n</urlset>\n"),
       0, "1 link detected"},
      // Without a DTD a sitemap is checked for being well formed, and only that.
      {file("broken-sitemap.xml", "<?xml version=\"1.0\"?>\n<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/"
                                  "0.9\"><url><loc>https://www.example.com/</loc></urlset>\n"),
       1, "2:109: error: [nsgmls] end tag for \"url\" not found, but must have an end tag"},
      // A list of links in a .txt file stays a list of links.
      {file("links.txt", "https://www.example.com/\nhttps://www.example.com/a\n"), 0, "links.txt: 0 error(s)"},
  };
  for (const auto &c : cases) {
    const ScriptRun result = run({c.document});
    if (c.exitCode >= 0) {
      EXPECT_EQ(result.exitCode, c.exitCode) << c.document << "\n" << result.out << result.err;
    }
    EXPECT_NE((c.exitCode == 254 ? result.err : result.out).find(c.expected), std::string::npos)
        << c.document << "\n" << result.out << result.err;
    for (const char *wrong : {"JSHint", "JSLint", "(Parsing)", "is not valid. Is it misspelled?", "<html>", "<title>",
                              "prolog can't be omitted", "will parse without validation"})
      EXPECT_EQ(result.out.find(wrong), std::string::npos) << c.document << ": " << wrong << "\n" << result.out;
    if (c.exitCode == 254) {
      EXPECT_EQ(result.out.find(" 0 error(s)"), std::string::npos) << result.out;
    }
  }
  // In JSON a refused document is one that could not be checked, with the refusal as its reason.
  const ScriptRun json = run({"--format", "json", server.address("/data.bin")});
  EXPECT_EQ(json.exitCode, 254);
  const nlohmann::json documents = nlohmann::json::parse(json.out, nullptr, false);
  ASSERT_TRUE(documents.is_array() && documents.size() == 1) << json.out;
  EXPECT_EQ(documents[0].value("status", 0), 254);
  EXPECT_EQ(documents[0].value("reason", ""),
            "Cannot check documents of type \"application/octet-stream\". The \"Content-Type\" HTTP header that was "
            "given was \"Content-Type: application/octet-stream\".");
}

// A message that lists the faults it found lists ten and says how many more: a policy of repeated directives, a
// list of e-mail addresses in a field.
TEST_F(RunScriptTest, AMessageListsTenItemsAndSaysHowManyMore) {
  std::string policy, field;
  for (int i = 0; i < 3000; ++i) {
    policy += "script-src 'self'; ";
    field += (i ? "," : "") + std::string("bad address ") + std::to_string(i);
  }
  const std::string page = "<!DOCTYPE html><html lang=\"en\"><head><title>t</title><meta http-equiv=\"Content-Security-"
                           "Policy\" content=\"" + policy + "\"></head><body><form><input type=\"email\" multiple "
                           "title=\"t\" value=\"" + field + "\"></form></body></html>\n";
  const ScriptRun result = run({file("lists.html", page)});
  const struct {
    const char *listed; // what the message lists
    const char *more;
  } cases[] = {
      {"multiple directives named \"script-src\"", " (2989 more, not listed)"},
      {"\"bad address 9\" has a missing '@'", " (2990 more, not listed)"},
  };
  for (const auto &c : cases) {
    const size_t at = result.out.find(c.listed);
    ASSERT_NE(at, std::string::npos) << c.listed << "\n" << result.out.substr(0, 4000);
    const size_t start = result.out.rfind('\n', at) + 1;
    const std::string line = result.out.substr(start, result.out.find('\n', at) - start);
    EXPECT_NE(line.find(c.more), std::string::npos) << line.substr(0, 4000);
    EXPECT_LT(line.size(), 4000u) << line.substr(0, 4000);
  }
  EXPECT_LT(result.out.size(), 40000u);
}

// Faults found on real documentation pages, each in a small page checked by ./run with its defaults (accessibility
// on): what the HTML standard, WCAG and independent checkers agree on. A false report stays out; a real fault gives
// its error.
TEST_F(RunScriptTest, DocumentationPagesGetTheMessagesTheirFaultsDeserve) {
  const std::string head = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Page</title>";
  const std::string start = "</head><body><main><h1>Reference</h1>\n";
  const std::string end = "\n</main></body></html>\n";
  struct Case {
    const char *name;
    std::string extraHead;
    std::string body;
    std::vector<std::string> absent;  // in no line
    std::string error;                // an error line holds it (empty: the page has no error)
  };
  const Case cases[] = {
      {"permalinks, footnote back-links and source links", "",
       "<h2 id=\"a\">Alpha<a class=\"headerlink\" href=\"#a\" title=\"Link to this heading\">\xC2\xB6</a></h2>\n"
       "<p>One<a href=\"#n1\">[1]</a> <a href=\"a.py\">source</a></p>\n"
       "<h2 id=\"b\">Beta<a class=\"headerlink\" href=\"#b\" title=\"Link to this heading\">\xC2\xB6</a></h2>\n"
       "<p>Two<a href=\"#n2\">[1]</a> <a href=\"b.py\">source</a></p>\n<p id=\"n1\">Note.</p><p id=\"n2\">Note.</p>",
       {"has already been used to link to a different resource"}, ""},
      {"a menu checkbox named by aria-label", "",
       "<label for=\"menu\"></label><input type=\"checkbox\" id=\"menu\" aria-label=\"Menu\">",
       {"contains no text. It should contain an appropriate text label"}, ""},
      {"a search field named by its placeholder", "",
       "<form action=\"search.html\"><input type=\"text\" name=\"q\" placeholder=\"Search the docs\"></form>",
       {"F68"}, ""},
      {"an icon font's Private Use character", "",
       "<p><span class=\"icon\">\xEF\x83\x81</span> Permalink &#xF0C1;</p>", {"Found invalid HTML5 code point"}, ""},
      {"headings and a main landmark instead of skip links", "", "<h2>Usage</h2><p>Text.</p>",
       {"No \"skip to\" links were detected"}, ""},
      {"block content in summary", "", "<details><summary><div>More</div></summary><p>Text.</p></details>", {},
       "The <div> element is not valid here (as a child of the <summary> element)."},
      {"two encoding declarations", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
       "<p>Text.</p>", {}, "The document declares its character encoding more than once"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string page = file("page.html", head + c.extraHead + start + c.body + end);
    const ScriptRun result = run({page});
    for (const std::string &text : c.absent) EXPECT_EQ(result.out.find(text), std::string::npos) << result.out;
    bool found = c.error.empty();
    size_t errors = 0;
    size_t from = 0;
    for (size_t to; (to = result.out.find('\n', from)) != std::string::npos; from = to + 1) {
      const std::string line = result.out.substr(from, to - from);
      if (line.find(": error: ") == std::string::npos) continue;
      ++errors;
      found = found || line.find(c.error) != std::string::npos;
    }
    EXPECT_TRUE(found) << result.out;
    EXPECT_EQ(errors, c.error.empty() ? 0u : 1u) << result.out;
    EXPECT_EQ(result.exitCode, static_cast<int>(errors)) << result.err;
  }
}

// Permalinks that the page's linked local style sheet hides, as documentation generators write them (a sheet in a
// folder beside the page's, a page in a folder of its own), need no text; a sheet the page does not apply, one that
// is not a local file of the page's and one that does not hide them leave the error.
TEST_F(RunScriptTest, LinksHiddenByTheLinkedLocalStyleSheetNeedNoText) {
  std::filesystem::create_directories(dir_ + "/site/static.files");
  std::filesystem::create_directories(dir_ + "/site/crate/module");
  file("site/static.files/theme.css", "/* theme */ body { margin: 0 }\n.anchor { display: none }\n");
  file("site/static.files/plain.css", "body { margin: 0 }\n");
  const std::string noText = "No link text was found for this link";
  struct Case {
    const char *name;
    std::string link;
    size_t errors; // lines with noText
  };
  const Case cases[] = {
      {"a sheet in a folder beside the page's", "<link rel=\"stylesheet\" href=\"../../static.files/theme.css\">", 0},
      {"with a query and for the screen",
       "<link rel=\"stylesheet\" media=\"screen\" href=\"../../static.files/theme.css?v=2\">", 0},
      {"a sheet that hides nothing", "<link rel=\"stylesheet\" href=\"../../static.files/plain.css\">", 1},
      {"a sheet for print", "<link rel=\"stylesheet\" media=\"print\" href=\"../../static.files/theme.css\">", 1},
      {"a disabled sheet", "<link rel=\"stylesheet\" href=\"../../static.files/theme.css\" disabled>", 1},
      {"an alternate sheet", "<link rel=\"alternate stylesheet\" href=\"../../static.files/theme.css\">", 1},
      {"not a style sheet", "<link rel=\"icon\" href=\"../../static.files/theme.css\">", 1},
      {"a missing sheet", "<link rel=\"stylesheet\" href=\"../../static.files/gone.css\">", 1},
      {"a path from the root", "<link rel=\"stylesheet\" href=\"" + dir_ + "/site/static.files/theme.css\">", 1},
      {"a file address", "<link rel=\"stylesheet\" href=\"file://" + dir_ + "/site/static.files/theme.css\">", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string page = file("site/crate/module/page.html",
                                  "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Page</title>" +
                                      c.link + "</head><body><main><h1>Reference</h1>\n<h2 id=\"a\">Alpha<a "
                                               "href=\"#a\" class=\"anchor\"></a></h2>\n</main></body></html>\n");
    const ScriptRun result = run({page});
    size_t errors = 0;
    for (size_t at = 0; (at = result.out.find(noText, at)) != std::string::npos; at += noText.size()) ++errors;
    EXPECT_EQ(errors, c.errors) << result.out;
  }
}

} // namespace

namespace {

// The line of the misspelled words of a document's results ("" when there is none).
std::string misspelledLine(const std::string &out) {
  const size_t at = out.find("Possibly misspelled words");
  return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

// The files of saved spelling answers below the cache folder.
std::vector<std::filesystem::path> savedAnswerFiles() {
  std::vector<std::filesystem::path> found;
  const std::filesystem::path folder = std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "tarnwick-works/spelling";
  std::error_code ec;
  for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".answers") found.push_back(entry.path());
  return found;
}

} // namespace

// The dictionary's answers saved in the user's cache folder by one run give the next runs the same messages: with
// the answers there, with the file damaged (made again), and with a user word list, whose words are the user's
// whatever the saved answers say. The words: correct, misspelt, case variants, an apostrophe, names (one with a
// letter outside Latin-1, which the answers the build prepared leave to the dictionary, so that answers are saved).
TEST_F(RunScriptTest, SpellingGivesTheSameMessagesFromSavedAnswers) {
  for (const std::filesystem::path &saved : savedAnswerFiles()) std::filesystem::remove(saved);
  const std::string page = file(
      "words.html", "<!DOCTYPE html><html lang=\"en\"><head><title>Spelling</title></head><body><p>The quick brown "
                    "fox jumps over the lazy dog. Teh recieve wombatish quokkaz. Paris paris PARIS NASA Nasa nasa. "
                    "Don't dont doesn't dosen't. Brindle brindle BRINDLE. Helo helo Hello hello. \u0141ukasz.</p>"
                    "</body></html>\n");
  const ScriptRun cold = run({page});
  const std::string expected = misspelledLine(cold.out);
  ASSERT_NE(expected, "") << cold.out;
  for (const char *word : {"Teh ", "recieve ", "wombatish ", "quokkaz ", "dosen't ", "Helo "})
    EXPECT_NE(expected.find(word), std::string::npos) << word << "\n" << expected;
  for (const char *word : {"quick ", "Paris ", "NASA ", "Don't ", "Hello "})
    EXPECT_EQ(expected.find(word), std::string::npos) << word << "\n" << expected;
  const std::vector<std::filesystem::path> saved = savedAnswerFiles();
  ASSERT_EQ(saved.size(), 1u) << "no saved answers after the first run";
  const std::string answers = testenv::readFile(saved[0].string());

  const ScriptRun warm = run({page});
  EXPECT_EQ(warm.out, cold.out);
  EXPECT_EQ(testenv::readFile(saved[0].string()), answers) << "nothing new to save";

  testenv::writeFile(saved[0].string(), answers.substr(0, answers.size() / 2));
  const ScriptRun damaged = run({page});
  EXPECT_EQ(damaged.out, cold.out);
  EXPECT_EQ(testenv::readFile(saved[0].string()), answers) << "made again";

  // The user's word list lies in the data folder that ./run gives promptworker, beside its configuration.
  std::filesystem::path dataFolder;
  for (const auto &entry : std::filesystem::recursive_directory_iterator(build_ + "/run-data/share"))
    if (entry.path().filename() == "brindleV260.cfg") dataFolder = entry.path().parent_path();
  ASSERT_FALSE(dataFolder.empty());
  testenv::writeFile((dataFolder / "userwords.txt").string(), "wombatish\nquokkaz\n");
  const ScriptRun user = run({page});
  const std::string withUserWords = misspelledLine(user.out);
  EXPECT_EQ(withUserWords.find("wombatish "), std::string::npos) << withUserWords;
  EXPECT_EQ(withUserWords.find("quokkaz "), std::string::npos) << withUserWords;
  EXPECT_NE(withUserWords.find("recieve "), std::string::npos) << withUserWords;
  std::filesystem::remove(saved[0]);
  EXPECT_EQ(run({page}).out, user.out) << "without saved answers";
  EXPECT_EQ(run({page}).out, user.out) << "with them";
}

// A first run, with no saved answers, takes most answers from those the build prepared: the words it reports as
// misspelt are exactly those the dictionary rejects (correct and misspelt words, case variants, apostrophes of both
// kinds, affixed forms, non-ASCII words, and the words the prepared answers do not hold that their rule answers:
// identifiers, numbers, ordinals, units, mixed capitals), and the run after it, with saved answers, gives the same
// results.
TEST_F(RunScriptTest, AFirstRunReportsTheWordsTheDictionaryRejects) {
  for (const std::filesystem::path &saved : savedAnswerFiles()) std::filesystem::remove(saved);
  const std::vector<std::string> words = {
      "This",     "page",   "holds",  "a",        "heading",  "and",        "one",     "short",    "paragraph",
      "Hello",    "HELLO",  "hello",  "Paris",    "paris",    "PARIS",      "NASA",    "Nasa",     "walked",
      "unhappiness", "don't", "don\u2019t", "Doesn't", "It\u2019s", "children's", "caf\u00e9", "na\u00efve",
      "Teh",      "recieve", "helo",  "dosen't",  "quokkaz", "colour", "getelementbyid", "kwargs",
      "hELLO",    "GiST",   "2024",   "21st",     "11st",     "730920th",   "250ms",   "UTF8",     "Bj\u00f8rn",
      "O'Reilly", "JSON's"};
  std::string text;
  for (const std::string &word : words) text += word + " ";
  const std::string page = file("first.html", "<!DOCTYPE html><html lang=\"en\"><head><title>Words</title></head>"
                                              "<body><p>" + text + "</p></body></html>\n");
  const ScriptRun first = run({page});
  const std::string reported = misspelledLine(first.out);
  ASSERT_NE(reported, "") << first.out;
  std::unique_ptr<spell::Checker> dictionary = spell::Checker::open(u"en_US", u"");
  ASSERT_TRUE(dictionary);
  for (const std::string &word : words) {
    const bool rejected = !dictionary->check(u16::fromUtf8(word));
    EXPECT_EQ(reported.find(" " + word + " (") != std::string::npos, rejected) << word << "\n" << reported;
  }
  EXPECT_EQ(run({page}).out, first.out) << "with saved answers";
}

// Two processes that learn different words save the answers of both. The first process checks a page of new words
// and then a long one; the second starts once the first page is checked, reads the saved answers before the first
// process saved any, checks a page of other new words and saves first: the answers saved at the end hold the words
// of both, so checking each page alone afterwards saves nothing new.
TEST_F(RunScriptTest, ProcessesSideBySideKeepEachOthersSpellingAnswers) {
  for (const std::filesystem::path &saved : savedAnswerFiles()) std::filesystem::remove(saved);
  const std::string head = "<!DOCTYPE html><html lang=\"en\"><head><title>Words</title></head><body><p>";
  // Letters outside Latin-1, which the answers the build prepared leave to the dictionary, so that answers are saved.
  const std::string first = file("first.html", head + "Wombatish quokkaz \u0141ukaszek.</p></body></html>\n");
  std::string paragraphs;
  while (paragraphs.size() < 3 * 1024 * 1024) paragraphs += "<p>A paragraph of plain words, one of many.</p>\n";
  const std::string longer = file("long.html", head + "</p>" + paragraphs + "</body></html>\n");
  // A little longer than the first page, so that the runs of bytes are (first, long) and (second).
  const std::string second = file("second.html", head + "Bilbyish dunnartz \u017babi\u0144ski, a little longer."
                                                        "</p></body></html>\n");
  environment_ = {{u"BRD_RUN_PROCESSES", u"2"}};
  const ScriptRun both = run({first, longer, second});
  EXPECT_NE(both.out.find("quokkaz"), std::string::npos) << both.out;
  EXPECT_NE(both.out.find("dunnartz"), std::string::npos) << both.out;
  const std::vector<std::filesystem::path> saved = savedAnswerFiles();
  ASSERT_EQ(saved.size(), 1u);
  const std::string answers = testenv::readFile(saved[0].string());
  environment_.clear();
  for (const std::string &page : {first, second}) {
    run({page});
    EXPECT_EQ(testenv::readFile(saved[0].string()), answers) << page << ": nothing new to save";
  }
}
