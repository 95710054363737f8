#include "editor/app/state/focus_line_timers.h"

#include <algorithm>

#include "editor/app/state/editor_globals.h"
#include "platform/clock.h"
#include "ui/editor_control_ops.h"

namespace {

constexpr uint32_t defaultFocusTime = 500;

uint32_t focusTime() {
  EditorGlobals *globals = editorGlobals();
  if (!globals || !globals->viewSettings || globals->viewSettings->editorFocusTime <= 0) return defaultFocusTime;
  return static_cast<uint32_t>(globals->viewSettings->editorFocusTime);
}

} // namespace

template <class Match> FocusLineTimer *FocusLineTimerList::find(Match match) {
  for (size_t i = 0; i < records_.size();) {
    if (records_[i]->done) {
      records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (match(*records_[i])) return records_[i].get();
    ++i;
  }
  return nullptr;
}

FocusLineTimer *FocusLineTimerList::findByOffset(const ui::EditorControl *view, int64_t offset) {
  return find([&](const FocusLineTimer &record) { return record.view == view && record.offset == offset; });
}

FocusLineTimer *FocusLineTimerList::findByLine(const ui::EditorControl *view, int64_t line) {
  return find([&](const FocusLineTimer &record) {
    return record.view == view && view && view->lineOfOffset(record.offset) == line;
  });
}

FocusLineTimer *FocusLineTimerList::add(ui::EditorControl *view, int64_t offset, int32_t backgroundColour,
                                        int32_t textColour) {
  while (FocusLineTimer *same = findByOffset(view, offset)) {
    auto at = std::find_if(records_.begin(), records_.end(), [&](const auto &record) { return record.get() == same; });
    records_.erase(at);
  }
  auto record = std::make_unique<FocusLineTimer>();
  record->view = view;
  record->document = view && documentOf ? documentOf(view) : nullptr;
  record->backgroundColour = backgroundColour;
  record->textColour = textColour;
  record->offset = offset;
  records_.push_back(std::move(record));
  return records_.back().get();
}

size_t FocusLineTimerList::removeByDocument(const void *document) {
  std::erase_if(records_, [&](const auto &record) { return record->document == document; });
  return records_.size();
}

size_t FocusLineTimerList::removeByView(const ui::EditorControl *view) {
  std::erase_if(records_, [&](const auto &record) { return record->view == view; });
  return records_.size();
}

void FocusLineTimerList::start(FocusLineTimer &record) {
  if (record.started) return;
  record.started = true;
  record.startedAt = sysclock::tickCountMs();
  if (timerHost) timerHost(&record, focusTime());
}

void FocusLineTimerList::timerDue(FocusLineTimer *record) {
  // The timer of a record that has gone since does nothing.
  auto at = std::find_if(records_.begin(), records_.end(), [&](const auto &held) { return held.get() == record; });
  if (at == records_.end() || record->done) return;
  // A timer that fires early (the clock is the system's, not the timer's) waits for the rest.
  const uint64_t elapsed = sysclock::tickCountMs() - record->startedAt;
  const uint32_t interval = focusTime();
  if (elapsed < interval) {
    if (timerHost) timerHost(record, static_cast<uint32_t>(interval - elapsed));
    return;
  }
  record->done = 1;
  if (record->active && (!record->document || (documentOf && documentOf(record->view) == record->document)) &&
      repaint)
    repaint(record->view, record->offset);
}
