/*
 * A first-in, first-out queue over a deque: entries join at the back and leave from the front, and
 * duplicates are kept as separate entries.
 */
#include "editor/main/command_queue.h"

namespace mainwin {

void CommandQueue::queueCommand(std::u16string_view command, std::u16string_view argument, uint32_t flags) {
  entries_.push_back(QueuedCommand{std::u16string(command), std::u16string(argument), flags});
}

bool CommandQueue::take(QueuedCommand &out) {
  if (entries_.empty()) return false;
  // Moved before pop_front, which destroys the front entry.
  out = std::move(entries_.front());
  entries_.pop_front();
  return true;
}

bool CommandQueue::holds(std::u16string_view command) const {
  for (const QueuedCommand &entry : entries_) {
    if (entry.command == command) return true;
  }
  return false;
}

} // namespace mainwin
