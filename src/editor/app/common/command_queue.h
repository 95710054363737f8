#pragma once
// The application's queue of commands: the start-up command line, commands and files handed over by other
// instances of the editor, and the main window's own internal commands, worked off by the main window at idle
// time. An entry is a command name and its argument, kept apart as they arrived: an argument (such as a file name)
// is never read back as commands.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace editor {

struct QueuedCommand {
  std::u16string command;  // such as "-Quit", "-ShowStartupTips", "-open"
  std::u16string argument; // a file name or a number; empty when the command takes none
  uint32_t flags = 0;      // the queue flags it was given
};

// Flags of queueCommand.
enum queueFlags_t : uint32_t {
  queueFront = 0x1,    // before every waiting entry
  queueInternal = 0x2, // the window's own command
};

// Commands of the application itself.
inline constexpr std::u16string_view cmdQuit = u"-Quit";
inline constexpr std::u16string_view cmdOpen = u"-open"; // argument: the file to open as a document
// Commands that take the next word of their command line as their argument.
inline constexpr std::u16string_view cmdBwoFile = u"-bwofile";
inline constexpr std::u16string_view cmdVeoFile = u"-veofile";
inline constexpr size_t optionsFilePrefix = 8; // "-bwofile", "-veofile": compared by these first characters
inline constexpr std::u16string_view cmdLinkCheckMessage = u"-LinkCheckMessage";

// Whether a word is a Batch Wizard command: "-b", then at most a tool character and an "x" ("-b", "-b2x", "-BA").
bool isBatchWizardCommand(std::u16string_view word);
// Whether a command takes the next word of its command line as its argument (a file name or a number).
bool commandTakesArgument(std::u16string_view word);

class CommandQueue {
 public:
  // Queues a command with its argument (an empty command is ignored): at the end, at the front with queueFront.
  void queueCommand(std::u16string_view command, std::u16string_view argument, uint32_t flags);
  // Queues one word of a command line: a word that begins with '-' is a command, any other word a file to open. A
  // command that takes an argument (commandTakesArgument) gets the next word of the line as its argument.
  void queueWord(std::u16string_view word);
  // The end of a command line: a command still waiting for its argument goes without one.
  void endLine() { argumentPending_ = false; }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }
  // Takes the oldest entry off the queue; false when it is empty.
  bool take(QueuedCommand &out);
  // Whether an entry of this command (compared ignoring case) waits.
  bool holds(std::u16string_view command) const;
  // The entry at a position, oldest first.
  const QueuedCommand &at(size_t index) const { return entries_[index]; }

 private:
  std::deque<QueuedCommand> entries_;
  bool argumentPending_ = false; // the last entry queued by queueWord takes the next word
};

// Whether an entry is the command (compared ignoring case, as commands are typed by hand).
bool isCommand(const QueuedCommand &entry, std::u16string_view command);
// An entry as one command text: a file to open is its name, a command its word and argument; a name with blanks
// is quoted.
std::u16string entryText(const QueuedCommand &entry);

} // namespace editor
