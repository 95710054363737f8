#include "editor/app/common/command_queue.h"

#include "platform/text.h"

namespace editor {

namespace {

// Whether the word begins with the first length characters of command, ignoring case.
bool startsWithCommand(std::u16string_view word, std::u16string_view command, size_t length) {
  return word.size() >= length && u16::compareNoCaseN(word.data(), command.data(), length) == 0;
}

} // namespace

bool isBatchWizardCommand(std::u16string_view word) {
  if (word.size() < 2 || word.size() > 4 || word[0] != u'-' || (word[1] != u'b' && word[1] != u'B')) return false;
  if (startsWithCommand(word, cmdBwoFile, optionsFilePrefix)) return false;
  return word.size() < 4 || word[3] == u'x' || word[3] == u'X';
}

bool commandTakesArgument(std::u16string_view word) {
  return isBatchWizardCommand(word) || startsWithCommand(word, cmdBwoFile, optionsFilePrefix) ||
         startsWithCommand(word, cmdVeoFile, optionsFilePrefix) ||
         (word.size() == cmdLinkCheckMessage.size() && startsWithCommand(word, cmdLinkCheckMessage, word.size()));
}

void CommandQueue::queueCommand(std::u16string_view command, std::u16string_view argument, uint32_t flags) {
  if (command.empty()) return;
  QueuedCommand entry{std::u16string(command), std::u16string(argument), flags};
  if ((flags & queueFront) != 0) {
    entries_.push_front(std::move(entry));
  } else {
    entries_.push_back(std::move(entry));
  }
}

void CommandQueue::queueWord(std::u16string_view word) {
  if (word.empty()) return;
  if (argumentPending_ && !entries_.empty()) {
    argumentPending_ = false;
    entries_.back().argument = std::u16string(word);
    return;
  }
  argumentPending_ = false;
  if (word.front() == u'-') {
    queueCommand(word, u"", 0);
    argumentPending_ = commandTakesArgument(word);
  } else {
    queueCommand(cmdOpen, word, 0);
  }
}

bool CommandQueue::take(QueuedCommand &out) {
  if (entries_.empty()) return false;
  out = std::move(entries_.front());
  entries_.pop_front();
  return true;
}

bool CommandQueue::holds(std::u16string_view command) const {
  for (const QueuedCommand &entry : entries_) {
    if (isCommand(entry, command)) return true;
  }
  return false;
}

bool isCommand(const QueuedCommand &entry, std::u16string_view command) {
  return entry.command.size() == command.size() &&
         u16::compareNoCaseN(entry.command.data(), command.data(), command.size()) == 0;
}

std::u16string entryText(const QueuedCommand &entry) {
  const std::u16string &name = entry.argument;
  const std::u16string quoted = name.find(u' ') == std::u16string::npos ? name : u"\"" + name + u"\"";
  if (isCommand(entry, cmdOpen)) return quoted;
  return name.empty() ? entry.command : entry.command + u" " + quoted;
}

} // namespace editor
