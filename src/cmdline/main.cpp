// promptworker: the command line processor. Runs its command line once and exits with the computed exit code.
#include <cstdio>
#include <exception>
#include <string>

#include "cmdline/cmdline_ids.h"
#include "cmdline/cmdline_state.h"
#include "cmdline/command_line.h"
#include "platform/text.h"

namespace {

// The arguments joined into one command line as the parser reads it: an argument holding white space or nothing
// is put in double quotes.
std::u16string joinArguments(int argc, char **argv) {
  std::u16string line;
  for (int i = 1; i < argc; ++i) {
    std::u16string argument = u16::fromUtf8(argv[i]);
    if (!line.empty()) line += u' ';
    bool quote = argument.empty();
    for (char16_t c : argument)
      if (u16::isSpace(c)) quote = true;
    if (quote && argument.find(u'"') == std::u16string::npos) {
      line += u'"';
      line += argument;
      line += u'"';
    } else {
      line += argument;
    }
  }
  return line;
}

} // namespace

int main(int argc, char **argv) {
  CommandLineState &state = commandLineState();
  try {
    loadProgramPaths(CommandLineState::windowOnly);
    std::u16string line = joinArguments(argc, argv);
    state.wholeCommandLine = argc > 0 ? u16::fromUtf8(argv[0]) : std::u16string();
    if (!line.empty()) state.wholeCommandLine += u" " + line;
    runEntryLine(line);
  } catch (const std::exception &e) {
    std::fprintf(stderr, "promptworker: %s\n", e.what());
    // An exception never ends as success.
    if (state.status == cmdline::statusSuccess) state.status = cmdline::statusCommandFailed;
  }
  return exitStatusOf(computeExitCode());
}
