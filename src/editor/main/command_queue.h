#pragma once
// The main window's queue of commands: commands and files handed over by other instances of the editor and the
// window's own internal commands, worked off at idle time. An entry is a command name and its argument, kept apart
// as they arrived: an argument (such as a file name) is never read back as commands.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace mainwin {

struct QueuedCommand {
  std::u16string command;  // such as "-Quit", "-ShowStartupTips", "-open"
  std::u16string argument; // a file name or a number; empty when the command takes none
  uint32_t flags = 0;      // the queue flags it was given
};

// Flags of queueCommand.
enum queueFlags_t : uint32_t {
  queueInternal = 0x2, // the window's own command
};

// Names of the commands the window itself runs.
inline constexpr std::u16string_view cmdQuit = u"-Quit";
inline constexpr std::u16string_view cmdShowStartupTips = u"-ShowStartupTips";
inline constexpr std::u16string_view cmdResultsTabTip = u"-IFACETIPFLAGRESULTSMESSAGETAB";
inline constexpr std::u16string_view cmdFullScreenTip = u"-IFACETIPFLAGFULLSCREEN";
inline constexpr std::u16string_view cmdCheckFileTimes = u"-CheckForFileTimeChangeEx";

class CommandQueue {
 public:
  void queueCommand(std::u16string_view command, std::u16string_view argument, uint32_t flags);
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  // Takes the oldest entry off the queue; false when it is empty.
  bool take(QueuedCommand &out);
  // Whether an entry of this command waits.
  bool holds(std::u16string_view command) const;

 private:
  std::deque<QueuedCommand> entries_;
};

} // namespace mainwin
