#include "editor/app/common/message_bookmarks.h"

namespace {

// Where a position goes when removed units at position were replaced by added ones: before the change it stays,
// inside the removed units it goes to the change's start, after them it moves by the difference. A position at the
// start of an insertion moves behind the inserted text.
int64_t follow(int64_t at, int64_t position, int64_t removed, int64_t added) {
  if (at < position) return at;
  if (at >= position + removed) return at + added - removed;
  return position;
}

} // namespace

bool MessageBookmarks::add(int32_t number, int64_t offset, int64_t lineStart, int64_t lineEnd) {
  if (number < 0 || number > maximumNumber || static_cast<std::size_t>(number) != marks_.size() || offset < 0) return false;
  marks_.push_back({offset, lineStart, lineEnd, true});
  ++revision_;
  return true;
}

void MessageBookmarks::remove(int32_t number) {
  if (number < 0 || static_cast<std::size_t>(number) >= marks_.size()) return;
  marks_[static_cast<std::size_t>(number)].valid = false;
  ++revision_;
}

int64_t MessageBookmarks::offset(int32_t number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= marks_.size()) return -1;
  const Mark &mark = marks_[static_cast<std::size_t>(number)];
  return mark.valid ? mark.offset : -1;
}

void MessageBookmarks::contentsChange(int64_t position, int64_t removed, int64_t added) {
  if (removed < 0 || added < 0 || (removed == 0 && added == 0)) return;
  const int64_t end = position + removed;
  ++revision_;
  for (Mark &mark : marks_) {
    if (!mark.valid) continue;
    // The whole line gone: its text with the break after it, or the break before it with its text.
    if (removed > 0 && ((position <= mark.lineStart && end > mark.lineEnd) ||
                        (position < mark.lineStart && end >= mark.lineEnd))) {
      mark.valid = false;
      continue;
    }
    mark.offset = follow(mark.offset, position, removed, added);
    mark.lineStart = follow(mark.lineStart, position, removed, added);
    mark.lineEnd = follow(mark.lineEnd, position, removed, added);
  }
}
