#pragma once
// The passing highlight of a line that the editor moved the caret to: one FocusLineTimer per edit view and offset,
// kept in the application's FocusLineTimerList. The line is painted with the record's colours from the first paint
// after the move until its timer ran out (EditorFocusTime ms by the system clock, platform/clock.h); the timer event
// marks the record done and repaints the line, and the next search of the list deletes it.
//
// The timer itself belongs to the view layer: the list's timer host starts one per record and calls
// FocusLineTimerList::timerDue when it fires. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class EditorControl;
}

struct FocusLineTimer {
  uint64_t startedAt = 0;             // the tick of the first paint; 0 not started
  bool started = false;
  ui::EditorControl *view = nullptr;
  const void *document = nullptr;     // the view's document when the record was made
  int32_t backgroundColour = 0;
  int32_t textColour = 0xFFFFFF;
  int64_t offset = 0;
  uint8_t done = 0;
  uint8_t active = 1;
};

class FocusLineTimerList {
public:
  // Starts a timer of interval ms for record; the host calls timerDue(record) when it fires.
  using TimerHost = std::function<void(FocusLineTimer *record, uint32_t interval)>;
  // Repaints the line of offset in view.
  using Repaint = std::function<void(ui::EditorControl *view, int64_t offset)>;
  // The document a view shows now.
  using DocumentOf = std::function<const void *(ui::EditorControl *view)>;

  TimerHost timerHost;
  Repaint repaint;
  DocumentOf documentOf;

  // Adds a record for view and offset in the colours, after removing every record of the same view and offset.
  FocusLineTimer *add(ui::EditorControl *view, int64_t offset, int32_t backgroundColour,
                      int32_t textColour = 0xFFFFFF);
  // Both finds drop the done records they pass.
  FocusLineTimer *findByOffset(const ui::EditorControl *view, int64_t offset);
  FocusLineTimer *findByLine(const ui::EditorControl *view, int64_t line);
  // Remove the records of a document or of a view: the count left.
  size_t removeByDocument(const void *document);
  size_t removeByView(const ui::EditorControl *view);
  // The paint of a line found its record: its timer starts (once), interval EditorFocusTime.
  void start(FocusLineTimer &record);
  // The timer of a record fired: done, its line repainted when its view still shows its document.
  void timerDue(FocusLineTimer *record);
  size_t size() const { return records_.size(); }

private:
  template <class Match> FocusLineTimer *find(Match match);
  std::vector<std::unique_ptr<FocusLineTimer>> records_;
};
