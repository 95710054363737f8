// Shared main of every test program: isolates the user's folders before any test runs, and runs the tests under a
// supervising parent that ends every process the tests leave behind.
//
// The tests start servers and programs as children (responders, web servers, the editor). A test program that
// crashes, is killed or ends before its fixtures stop them would leave them running for ever under init. So the
// program forks at once: the parent becomes the subreaper of everything below it, the child runs the tests (and dies
// with the parent), and once the child has ended the parent kills and reaps whatever is left, then ends as the child
// did. BRD_TEST_SUPERVISED=1 in the environment runs the tests in the process itself (the child sets it; set it by
// hand to run a test program under a debugger).
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testenv {
void setUp();
void tearDown();
} // namespace testenv

// Tests of allocation failures ask for huge blocks: under the address sanitizer such a request must fail like any
// other failed allocation instead of ending the program.
extern "C" __attribute__((visibility("default"))) const char *__asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

pid_t g_tests = -1;

// A signal that asks the supervisor to stop is passed on to the tests, which then end as it asks.
void forward(int signal) {
  if (g_tests > 0) ::kill(g_tests, signal);
}

// The supervisor's own children, as the kernel lists them for each of its threads (it has one).
std::vector<pid_t> children() {
  std::vector<pid_t> out;
  std::ifstream in("/proc/self/task/" + std::to_string(::getpid()) + "/children");
  pid_t pid;
  while (in >> pid) out.push_back(pid);
  return out;
}

// Kills every remaining descendant: each child is killed (with its process group) and reaped, and the children it
// leaves come to this process, the subreaper, for the next round.
void endDescendants() {
  for (;;) {
    for (pid_t pid : children()) {
      ::kill(-pid, SIGKILL);
      ::kill(pid, SIGKILL);
    }
    int status;
    const pid_t reaped = ::waitpid(-1, &status, 0);
    if (reaped < 0 && errno == ECHILD) return;
  }
}

// Runs the tests in a child and returns its exit status, or -signal when a signal ended it.
int superviseTests() {
  if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) return 256;
  const pid_t parent = ::getpid();
  g_tests = ::fork();
  if (g_tests < 0) return 256;
  if (g_tests == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(1);
    return 257;
  }
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, forward);
  int status = 0;
  while (::waitpid(g_tests, &status, 0) < 0 && errno == EINTR) {
  }
  endDescendants();
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char **argv) {
  testenv::setUp();
  const char *supervised = std::getenv("BRD_TEST_SUPERVISED");
  if (!supervised || std::string(supervised) != "1") {
    setenv("BRD_TEST_SUPERVISED", "1", 1);
    const int outcome = superviseTests();
    if (outcome == 256) {
      std::perror("test supervisor");
      return 1;
    }
    if (outcome != 257) {
      testenv::tearDown();
      if (outcome < 0) {
        std::signal(-outcome, SIG_DFL);
        ::kill(::getpid(), -outcome);
        return 128 - outcome;
      }
      std::fflush(nullptr);
      ::_exit(outcome);
    }
  }
  testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  testenv::tearDown();
  return rc;
}
