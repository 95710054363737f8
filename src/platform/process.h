#pragma once
// Running other programs. A program is always started with an argument vector, never through a shell, so no text
// is ever read as shell syntax: quotes, '$', '*', ';' and the like reach the program as they are.
//
// - arguments[0] names the program: a name without '/' is looked up in the absolute folders of $PATH
//   (sysinfo::findProgram, so never in the current folder); a name with '/' is taken as a path (a relative one
//   from the working folder when one is given). The program receives the whole vector as its arguments.
// - The child runs in a process group of its own, with the default handling of every signal and no blocked signal.
//   It inherits no open file of the parent other than its three standard streams.
// - Texts are UTF-16 here and UTF-8 for the child. An empty vector, an empty program name and a text holding a NUL
//   unit are refused.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace proc {

// Where a standard output stream of the child goes.
enum class Output {
  inherit, // the parent's stream
  discard, // /dev/null
  capture, // collected into the result
};

struct RunOptions {
  // The child's working folder; empty: the parent's.
  std::u16string workingFolder;
  // Variables set for the child only, on top of the parent's environment (a name given twice: the last value). The
  // parent's environment is never changed. A name must not be empty or hold '='.
  std::vector<std::pair<std::u16string, std::u16string>> environment;
  // The bytes the child reads from its standard input, which ends behind them; the input is empty when none are
  // given (it never is the parent's input, so a child never waits for a terminal).
  std::string input;
  // With no input bytes, an open descriptor of the parent that becomes the child's standard input (-1: none).
  int inputDescriptor = -1;
  Output output = Output::capture;
  Output error = Output::capture;
  // An open descriptor of the parent (a StreamFile's) that becomes the child's standard output or error instead of
  // what output or error says (-1: none).
  int outputDescriptor = -1;
  int errorDescriptor = -1;
  // Milliseconds the child may run; 0: no limit.
  uint32_t timeoutMs = 0;
  // At the time-out: true kills the child's whole process group; false leaves the child running on its own (it is
  // reaped in the background when it ends) and returns.
  bool killAtTimeout = true;
};

struct RunResult {
  bool started = false;   // false: the program could not be started (errorCode and errorText tell why)
  int32_t errorCode = 0;  // the system error number of a failed start
  std::u16string errorText;
  bool timedOut = false;  // the time-out came before the child ended
  bool exited = false;    // the child ended by itself, with exitCode
  int32_t exitCode = -1;  // 0 to 255 when exited
  int32_t signal = 0;     // the signal that ended the child (also the kill at the time-out), 0 when none
  std::string output;     // captured standard output
  std::string errorOutput; // captured standard error
};

// A file opened to become a standard stream of a child: close-on-exec, never one of the parent's own three
// standard descriptors, closed with the object.
class StreamFile {
public:
  StreamFile() = default;
  StreamFile(StreamFile &&other) noexcept;
  StreamFile &operator=(StreamFile &&other) noexcept;
  StreamFile(const StreamFile &) = delete;
  StreamFile &operator=(const StreamFile &) = delete;
  ~StreamFile();

  // Opens an existing file for reading. False, with the system error number in *errorCode, when it cannot.
  bool openForReading(std::u16string_view path, int32_t *errorCode);
  // Makes the file anew for writing, mode 0600: a file or link of that name is removed first and the new file is
  // created exclusively, so the name never writes through a symbolic link. A folder is never replaced. False, with
  // the system error number in *errorCode, when it cannot.
  bool createAnew(std::u16string_view path, int32_t *errorCode);
  // The descriptor for RunOptions, -1 when none is open.
  int descriptor() const { return fd_; }
  void close();

private:
  int fd_ = -1;
};

// Runs the program and waits until it has ended (or the time-out came), feeding its input and collecting the
// captured streams as they come, so that output of any size is read whole. Captured output that the child's own
// children keep writing after it ended is collected until they close the stream or the time-out comes.
RunResult run(const std::vector<std::u16string> &arguments, const RunOptions &options);

// Starts the program and returns at once; the child is reaped in the background when it ends. Its standard input
// is empty, its output streams go where the options and their descriptors say (capture counts as discard); time-out
// and input are not used. False, with the reason in error (and the system error number in *errorCode) when given, when it cannot be
// started.
bool start(const std::vector<std::u16string> &arguments, const RunOptions &options, std::u16string *error = nullptr,
           int32_t *errorCode = nullptr);

// Splits a command text (a program and its arguments written on one line, as settings hold them) into an argument
// vector. Arguments are separated by runs of spaces, TABs, CRs and LFs. A double quote begins or ends a quoted part,
// in which white space belongs to the argument; a quoted part may be empty ("" gives an empty argument) and one left
// open runs to the end of the text. Backslashes are taken as they are, except in front of a double quote: 2n
// backslashes and a quote give n backslashes and the quote begins or ends a quoted part; 2n + 1 backslashes and a
// quote give n backslashes and a literal quote. Nothing else is special: no variables, patterns or other escapes.
std::vector<std::u16string> splitCommandLine(std::u16string_view text);

} // namespace proc
