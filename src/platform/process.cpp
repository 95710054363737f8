#include "platform/process.h"

#include "platform/system_error.h"
#include "platform/system_info.h"
#include "platform/text.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace proc {

namespace {

using Clock = std::chrono::steady_clock;

// The parent's ends of the child's standard streams (-1: none) and the child's process id.
struct Child {
  pid_t pid = -1;
  int input = -1;
  int output = -1;
  int error = -1;
};

void closeFd(int &fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Moves a close-on-exec descriptor to 3 or above, so that it never is one of the standard streams it is meant to
// become in the child.
bool raiseFd(int &fd) {
  if (fd >= 3) return true;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (moved < 0) return false;
  ::close(fd);
  fd = moved;
  return true;
}

bool makePipe(int fds[2]) {
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  if (raiseFd(fds[0]) && raiseFd(fds[1])) return true;
  const int saved = errno;
  closeFd(fds[0]);
  closeFd(fds[1]);
  errno = saved;
  return false;
}

std::u16string describe(const char16_t *what, int code) {
  std::u16string text = what;
  std::u16string reason;
  if (syserror::errorText(code, reason)) {
    text += u": ";
    text += reason;
  }
  return text;
}

bool holdsNul(std::u16string_view text) { return text.find(u'\0') != std::u16string_view::npos; }

// The child's environment: the parent's without the variables that the additions set, then the additions.
bool buildEnvironment(const RunOptions &options, std::vector<std::string> &entries) {
  std::vector<std::string> names;
  for (const auto &[name, value] : options.environment) {
    if (name.empty() || name.find(u'=') != std::u16string::npos || holdsNul(name) || holdsNul(value)) return false;
    names.push_back(u16::toUtf8(name));
  }
  for (char **entry = environ; entry && *entry; ++entry) {
    const char *equals = std::strchr(*entry, '=');
    const size_t nameLength = equals ? static_cast<size_t>(equals - *entry) : std::strlen(*entry);
    bool replaced = false;
    for (const std::string &name : names) {
      if (name.size() == nameLength && std::memcmp(name.data(), *entry, nameLength) == 0) replaced = true;
    }
    if (!replaced) entries.emplace_back(*entry);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    bool laterAgain = false;
    for (size_t j = i + 1; j < names.size(); ++j) laterAgain = laterAgain || names[j] == names[i];
    if (!laterAgain) entries.push_back(names[i] + "=" + u16::toUtf8(options.environment[i].second));
  }
  return true;
}

// The file actions and attributes of a spawn, released at the end of the scope.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  bool actionsMade = false;
  bool attributesMade = false;
  ~SpawnSetup() {
    if (actionsMade) posix_spawn_file_actions_destroy(&actions);
    if (attributesMade) posix_spawnattr_destroy(&attributes);
  }
};

// Where one standard stream of the child comes from: the child's end of a pipe, /dev/null, or the parent's stream.
int routeStream(posix_spawn_file_actions_t &actions, int target, int pipeEnd, bool toNull) {
  if (pipeEnd >= 0) return posix_spawn_file_actions_adddup2(&actions, pipeEnd, target);
  if (toNull) {
    return posix_spawn_file_actions_addopen(&actions, target, "/dev/null", target == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  return 0;
}

// Starts the child. With pipes, the input bytes (when any) and the captured streams go through pipes; without, the
// input is empty and captured streams are discarded. Returns 0, or the system error number with errorText set.
int spawnChild(const std::vector<std::u16string> &arguments, const RunOptions &options, bool withPipes, Child &child,
               std::u16string &errorText) {
  if (arguments.empty() || arguments[0].empty()) {
    errorText = u"no program was named";
    return EINVAL;
  }
  for (const std::u16string &argument : arguments) {
    if (holdsNul(argument)) {
      errorText = u"an argument holds a NUL character";
      return EINVAL;
    }
  }
  if (holdsNul(options.workingFolder)) {
    errorText = u"the working folder holds a NUL character";
    return EINVAL;
  }
  std::string program;
  if (arguments[0].find(u'/') != std::u16string::npos) {
    program = u16::toUtf8(arguments[0]);
  } else {
    const std::u16string found = sysinfo::findProgram(arguments[0]);
    if (found.empty()) {
      errorText = u"the program " + arguments[0] + u" was not found in the folders of PATH";
      return ENOENT;
    }
    program = u16::toUtf8(found);
  }
  std::vector<std::string> argumentTexts;
  for (const std::u16string &argument : arguments) argumentTexts.push_back(u16::toUtf8(argument));
  std::vector<char *> argv;
  for (std::string &text : argumentTexts) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<std::string> environmentTexts;
  if (!buildEnvironment(options, environmentTexts)) {
    errorText = u"an environment variable has a bad name or value";
    return EINVAL;
  }
  std::vector<char *> envp;
  for (std::string &text : environmentTexts) envp.push_back(text.data());
  envp.push_back(nullptr);

  int inputPipe[2] = {-1, -1}, outputPipe[2] = {-1, -1}, errorPipe[2] = {-1, -1};
  auto closeAll = [&] {
    for (int *fds : {inputPipe, outputPipe, errorPipe}) {
      closeFd(fds[0]);
      closeFd(fds[1]);
    }
  };
  const bool pipeInput = withPipes && !options.input.empty();
  const bool pipeOutput = withPipes && options.outputDescriptor < 0 && options.output == Output::capture;
  const bool pipeError = withPipes && options.errorDescriptor < 0 && options.error == Output::capture;
  if ((pipeInput && !makePipe(inputPipe)) || (pipeOutput && !makePipe(outputPipe)) ||
      (pipeError && !makePipe(errorPipe))) {
    const int code = errno;
    closeAll();
    errorText = describe(u"cannot make a pipe", code);
    return code;
  }

  SpawnSetup setup;
  int rc = posix_spawn_file_actions_init(&setup.actions);
  setup.actionsMade = rc == 0;
  if (rc == 0) rc = routeStream(setup.actions, 0, inputPipe[0] >= 0 ? inputPipe[0] : options.inputDescriptor, true);
  if (rc == 0) {
    rc = routeStream(setup.actions, 1, outputPipe[1] >= 0 ? outputPipe[1] : options.outputDescriptor,
                     options.output != Output::inherit);
  }
  if (rc == 0) {
    rc = routeStream(setup.actions, 2, errorPipe[1] >= 0 ? errorPipe[1] : options.errorDescriptor,
                     options.error != Output::inherit);
  }
  if (rc == 0 && !options.workingFolder.empty()) {
    rc = posix_spawn_file_actions_addchdir_np(&setup.actions, u16::toUtf8(options.workingFolder).c_str());
  }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // Descriptors the host left inheritable stay with the host.
  if (rc == 0) rc = posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
#endif
  if (rc == 0) {
    rc = posix_spawnattr_init(&setup.attributes);
    setup.attributesMade = rc == 0;
  }
  if (rc == 0) {
    rc = posix_spawnattr_setflags(&setup.attributes,
                                  POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  if (rc == 0) rc = posix_spawnattr_setpgroup(&setup.attributes, 0);
  if (rc == 0) {
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    rc = posix_spawnattr_setsigmask(&setup.attributes, &none);
    if (rc == 0) rc = posix_spawnattr_setsigdefault(&setup.attributes, &all);
  }
  if (rc != 0) {
    closeAll();
    errorText = describe(u"cannot prepare the start of the program", rc);
    return rc;
  }
  pid_t pid = -1;
  rc = ::posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), envp.data());
  closeFd(inputPipe[0]);
  closeFd(outputPipe[1]);
  closeFd(errorPipe[1]);
  if (rc != 0) {
    closeAll();
    errorText = describe((u"cannot start " + arguments[0]).c_str(), rc);
    return rc;
  }
  child.pid = pid;
  child.input = inputPipe[1];
  child.output = outputPipe[0];
  child.error = errorPipe[0];
  for (int fd : {child.input, child.output, child.error}) {
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  return 0;
}

// Reaps an ended child in the background.
void reapLater(pid_t pid) {
  try {
    std::thread([pid] {
      int status;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (...) {
    // Without a thread the ended child stays a zombie until the process ends; nothing else is lost.
  }
}

void recordStatus(int status, RunResult &result) {
  if (WIFEXITED(status)) {
    result.exited = true;
    result.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
}

// A descriptor that becomes readable when the child ends, or -1 where the system has none.
int openPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// Milliseconds left until the deadline for poll: -1 without a deadline, 0 when it has passed.
int remainingMs(bool limited, Clock::time_point deadline) {
  if (!limited) return -1;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return 0;
  return left > 1000000 ? 1000000 : static_cast<int>(left);
}

// Reads what a captured stream offers; closes it at its end or on an error.
void drain(int &fd, std::string &into) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      into.append(buffer, static_cast<size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    closeFd(fd);
    return;
  }
}

// Writes what the input pipe takes; closes it when all is written (the child then reads the end of its input) or
// the child no longer reads.
void feed(int &fd, const std::string &input, size_t &written) {
  while (written < input.size()) {
    const ssize_t done = ::write(fd, input.data() + written, input.size() - written);
    if (done > 0) {
      written += static_cast<size_t>(done);
      continue;
    }
    if (done < 0 && errno == EINTR) continue;
    if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    break; // EPIPE: the child closed its input
  }
  closeFd(fd);
}

// Exchanges data with the child until its streams end or the deadline passes. Returns false at the deadline.
bool exchange(Child &child, const RunOptions &options, RunResult &result, bool limited, Clock::time_point deadline) {
  size_t written = 0;
  while (child.input >= 0 || child.output >= 0 || child.error >= 0) {
    struct pollfd fds[3];
    int *owners[3];
    nfds_t count = 0;
    if (child.input >= 0) {
      fds[count] = {child.input, POLLOUT, 0};
      owners[count++] = &child.input;
    }
    for (int *fd : {&child.output, &child.error}) {
      if (*fd < 0) continue;
      fds[count] = {*fd, POLLIN, 0};
      owners[count++] = fd;
    }
    const int wait = remainingMs(limited, deadline);
    if (wait == 0) return false;
    const int ready = ::poll(fds, count, wait);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return true; // cannot watch the streams any more: wait for the child's end
    }
    for (nfds_t i = 0; i < count; ++i) {
      if (fds[i].revents == 0) continue;
      if (owners[i] == &child.input) {
        feed(child.input, options.input, written);
      } else {
        drain(*owners[i], owners[i] == &child.output ? result.output : result.errorOutput);
      }
    }
  }
  return true;
}

// Waits for the child's end until the deadline. Returns false at the deadline.
bool awaitEnd(pid_t pid, RunResult &result, bool limited, Clock::time_point deadline) {
  int status = 0;
  if (!limited) {
    while (::waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) return true;
    }
    recordStatus(status, result);
    return true;
  }
  const int pidFd = openPidFd(pid);
  bool ended = false;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      recordStatus(status, result);
      ended = true;
      break;
    }
    if (done < 0 && errno != EINTR) {
      ended = true; // not our child any more: nothing to wait for
      break;
    }
    const int wait = remainingMs(true, deadline);
    if (wait == 0) break;
    if (pidFd >= 0) {
      struct pollfd fd = {pidFd, POLLIN, 0};
      ::poll(&fd, 1, wait);
    } else {
      ::usleep(static_cast<useconds_t>((wait < 10 ? wait : 10) * 1000));
    }
  }
  if (pidFd >= 0) ::close(pidFd);
  return ended;
}

// Keeps SIGPIPE of writes to a child that stopped reading away from the host: the signal is blocked on this thread
// while the input is written, and one raised meanwhile is taken before the old mask returns.
class PipeSignalGuard {
public:
  explicit PipeSignalGuard(bool active) : active_(active) {
    if (!active_) return;
    sigemptyset(&pipeSignal_);
    sigaddset(&pipeSignal_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal_, &oldMask_);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~PipeSignalGuard() {
    if (!active_) return;
    if (!wasPending_) {
      const struct timespec zero = {0, 0};
      while (sigtimedwait(&pipeSignal_, nullptr, &zero) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
  }
  PipeSignalGuard(const PipeSignalGuard &) = delete;
  PipeSignalGuard &operator=(const PipeSignalGuard &) = delete;

private:
  bool active_;
  bool wasPending_ = false;
  sigset_t pipeSignal_;
  sigset_t oldMask_;
};

} // namespace

StreamFile::StreamFile(StreamFile &&other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

StreamFile &StreamFile::operator=(StreamFile &&other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

StreamFile::~StreamFile() { close(); }

void StreamFile::close() { closeFd(fd_); }

namespace {

// Converts a path for open(); false (EINVAL) for an empty one or one holding a NUL unit.
bool pathForOpen(std::u16string_view path, std::string &out, int32_t *errorCode) {
  if (path.empty() || holdsNul(path)) {
    if (errorCode) *errorCode = EINVAL;
    return false;
  }
  out = u16::toUtf8(path);
  return true;
}

bool keepOpened(int fd, int &into, int32_t *errorCode) {
  if (fd < 0 || !raiseFd(fd)) {
    const int code = errno;
    if (fd >= 0) ::close(fd);
    if (errorCode) *errorCode = code;
    return false;
  }
  into = fd;
  if (errorCode) *errorCode = 0;
  return true;
}

} // namespace

bool StreamFile::openForReading(std::u16string_view path, int32_t *errorCode) {
  close();
  std::string name;
  if (!pathForOpen(path, name, errorCode)) return false;
  int fd;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return keepOpened(fd, fd_, errorCode);
}

bool StreamFile::createAnew(std::u16string_view path, int32_t *errorCode) {
  close();
  std::string name;
  if (!pathForOpen(path, name, errorCode)) return false;
  struct stat info;
  if (::lstat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) ::unlink(name.c_str());
  int fd;
  do {
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  return keepOpened(fd, fd_, errorCode);
}

RunResult run(const std::vector<std::u16string> &arguments, const RunOptions &options) {
  RunResult result;
  Child child;
  const int code = spawnChild(arguments, options, true, child, result.errorText);
  if (code != 0) {
    result.errorCode = code;
    return result;
  }
  result.started = true;
  const bool limited = options.timeoutMs > 0;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options.timeoutMs);
  bool inTime;
  {
    PipeSignalGuard guard(child.input >= 0);
    inTime = exchange(child, options, result, limited, deadline);
  }
  inTime = inTime && awaitEnd(child.pid, result, limited, deadline);
  if (inTime) {
    closeFd(child.input);
    closeFd(child.output);
    closeFd(child.error);
    return result;
  }
  result.timedOut = true;
  if (!options.killAtTimeout) {
    closeFd(child.input);
    closeFd(child.output);
    closeFd(child.error);
    reapLater(child.pid);
    return result;
  }
  ::kill(-child.pid, SIGKILL);
  ::kill(child.pid, SIGKILL); // in case the child left its group
  closeFd(child.input);
  closeFd(child.output);
  closeFd(child.error);
  int status = 0;
  while (::waitpid(child.pid, &status, 0) < 0) {
    if (errno != EINTR) return result;
  }
  recordStatus(status, result);
  return result;
}

bool start(const std::vector<std::u16string> &arguments, const RunOptions &options, std::u16string *error,
           int32_t *errorCode) {
  Child child;
  std::u16string text;
  const int code = spawnChild(arguments, options, false, child, text);
  if (errorCode) *errorCode = code;
  if (code != 0) {
    if (error) *error = text;
    return false;
  }
  reapLater(child.pid);
  return true;
}

std::vector<std::u16string> splitCommandLine(std::u16string_view text) {
  auto separates = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  std::vector<std::u16string> arguments;
  size_t i = 0;
  const size_t n = text.size();
  for (;;) {
    while (i < n && separates(text[i])) ++i;
    if (i >= n) break;
    std::u16string argument;
    bool quoted = false;
    while (i < n) {
      const char16_t c = text[i];
      if (c == u'\\') {
        size_t run = 0;
        while (i < n && text[i] == u'\\') {
          ++run;
          ++i;
        }
        if (i < n && text[i] == u'"') {
          argument.append(run / 2, u'\\');
          if (run % 2 == 1) {
            argument += u'"';
            ++i;
          }
        } else {
          argument.append(run, u'\\');
        }
        continue;
      }
      if (c == u'"') {
        quoted = !quoted;
        ++i;
        continue;
      }
      if (!quoted && separates(c)) break;
      argument += c;
      ++i;
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

} // namespace proc
