#include "engine/css/style_text.h"

#include <algorithm>
#include <utility>

#include "base/file_store.h"
#include "base/location_runs.h"
#include "base/str_store_ex.h"

StyleSource StyleSource::ofDocument(std::u16string_view text) {
  StyleSource source;
  source.owned_.assign(text);
  source.text_ = source.owned_;
  source.document_ = true;
  source.lineStarts_.push(0);
  const std::u16string_view units = source.text_;
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t c = units[i];
    if (c == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n') ++i;
    if (c == u'\n' || c == u'\r') source.lineStarts_.push(static_cast<uint32_t>(i + 1));
  }
  return source;
}

StyleSource StyleSource::ofDocumentLines(const FileStore &document) {
  const uint64_t count = document.lines.inarray;
  uint64_t total = count > 0 ? count - 1 : 0;
  for (uint64_t i = 0; i < count; ++i) total += document.lines[i]->length;
  if (document.lineLocations || total > placeStartMask) {
    StrStoreEx lines;
    document.getTextWithLoc(lines, 2);
    return copyOf(lines);
  }
  StyleSource source;
  source.owned_.reserve(static_cast<size_t>(total));
  source.lineStarts_.reserve(static_cast<size_t>(count));
  for (uint64_t i = 0; i < count; ++i) {
    if (i > 0) source.owned_.push_back(u' ');
    source.lineStarts_.push(static_cast<uint32_t>(source.owned_.size()));
    source.owned_.append(document.lines[i]->view());
  }
  source.text_ = source.owned_;
  source.joinedLines_ = true;
  return source;
}

namespace {

// The position of the last entry of a sorted list whose index (key) is at or before index, entries.size() when
// there is none; hint: the position found before, tried first with the one after it, and set to the answer.
template <class Entry, class Key>
size_t lastAtOrBefore(const std::vector<Entry> &entries, uint32_t index, size_t &hint, Key key) {
  const size_t count = entries.size();
  for (size_t at = hint; at < count && at <= hint + 1; ++at)
    if (key(entries[at]) <= index && (at + 1 == count || index < key(entries[at + 1]))) return hint = at;
  const auto next = std::upper_bound(entries.begin(), entries.end(), index,
                                     [&key](uint32_t wanted, const Entry &entry) { return wanted < key(entry); });
  if (next == entries.begin()) return count;
  return hint = static_cast<size_t>(next - entries.begin()) - 1;
}

} // namespace

void StyleLineStarts::reserve(size_t count) {
  steps_.reserve(count);
  checkpoints_.reserve(count / checkpointEvery + 1);
}

void StyleLineStarts::push(uint32_t start) {
  const size_t line = steps_.size();
  const uint32_t step = line == 0 ? start : start - last_;
  if (line % checkpointEvery == 0) checkpoints_.push_back(start);
  if (step >= longStep) {
    steps_.push_back(longStep);
    longSteps_.push_back({static_cast<uint32_t>(line), start});
  } else {
    steps_.push_back(static_cast<uint8_t>(step));
  }
  last_ = start;
}

uint32_t StyleLineStarts::nextStart(size_t line, uint32_t start) const {
  const uint8_t step = steps_[line + 1];
  if (step != longStep) return start + step;
  const auto found = std::lower_bound(longSteps_.begin(), longSteps_.end(), line + 1,
                                      [](const LongStep &entry, size_t wanted) { return entry.line < wanted; });
  return found->start;
}

bool StyleLineStarts::fromHint(const Hint &hint, uint32_t index, Hint &found) const {
  const size_t count = steps_.size();
  size_t line = hint.line;
  uint32_t at = hint.start;
  if (line >= count || index < at) return false;
  // The line of the hint or one of the two after it.
  for (int tries = 0; tries < 3; ++tries) {
    if (line + 1 == count) break;
    const uint32_t next = nextStart(line, at);
    if (index < next) break;
    if (tries == 2) return false;
    line += 1;
    at = next;
  }
  found = {line, at};
  return true;
}

size_t StyleLineStarts::lineOf(uint32_t index, uint32_t &start) const {
  Hint found;
  if (fromHint(hints_[0], index, found)) {
    hints_[0] = found;
  } else if (fromHint(hints_[1], index, found)) {
    hints_[1] = hints_[0];
    hints_[0] = found;
  } else {
    const size_t count = steps_.size();
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), index);
    if (after == checkpoints_.begin()) return count;
    const size_t checkpoint = static_cast<size_t>(after - checkpoints_.begin()) - 1;
    size_t line = checkpoint * checkpointEvery;
    uint32_t at = checkpoints_[checkpoint];
    while (line + 1 < count) {
      const uint32_t next = nextStart(line, at);
      if (index < next) break;
      line += 1;
      at = next;
    }
    hints_[1] = hints_[0];
    hints_[0] = {line, at};
    found = hints_[0];
  }
  start = found.start;
  return found.line;
}

StyleSource::StyleSource(StyleSource &&other) noexcept { *this = std::move(other); }

StyleSource::~StyleSource() = default;

StyleSource &StyleSource::operator=(StyleSource &&other) noexcept {
  if (this == &other) return *this;
  const bool owned = other.located_ == nullptr;
  owned_ = std::move(other.owned_);
  text_ = owned ? std::u16string_view(owned_) : other.text_;
  located_ = other.located_;
  keptLocated_ = std::move(other.keptLocated_);
  lineStarts_ = std::move(other.lineStarts_);
  placeStarts_ = std::move(other.placeStarts_);
  irregularPlaces_ = std::move(other.irregularPlaces_);
  document_ = other.document_;
  joinedLines_ = other.joinedLines_;
  copiedPlaces_ = other.copiedPlaces_;
  lastEntry_ = 0;
  lastIrregular_ = 0;
  other.owned_.clear();
  other.text_ = {};
  other.located_ = nullptr;
  other.document_ = false;
  other.joinedLines_ = false;
  other.copiedPlaces_ = false;
  return *this;
}

StyleSource::StyleSource(const StrStoreEx &located) : located_(&located) {
  text_ = located.view();
}

StyleSource StyleSource::copyOf(const StrStoreEx &located) {
  StyleSource source;
  const std::u16string_view units = located.view();
  const auto fits = [](int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; };
  const Location unplaced;
  // The place kept last (its index, line and column), the line of the last entry, and an unlocated place not yet
  // made an entry (it needs none when a new line follows one unit behind it).
  uint32_t lastIndex = 0;
  int64_t lastLine = 0;
  int64_t lastColumn = 0;
  int64_t entryLine = 0;
  bool unplacedPending = false;
  uint32_t unplacedIndex = 0;
  const auto entry = [&source, &entryLine](uint32_t index, int64_t line, int64_t column, uint32_t mark) {
    if (source.placeStarts_.empty() || line != entryLine + 1 || column != 1)
      source.irregularPlaces_.push_back({static_cast<uint32_t>(source.placeStarts_.size()), static_cast<int32_t>(line),
                                         static_cast<int32_t>(column)});
    source.placeStarts_.push_back(index | mark);
    entryLine = line;
  };
  const auto flushUnplaced = [&] {
    if (unplacedPending) entry(unplacedIndex, unplaced.line, unplaced.column, 0);
    unplacedPending = false;
  };
  // A place is kept only where counting on from the place before gives another line or column.
  const auto add = [&](uint64_t index, const Location &at) {
    if (index > units.size()) return true; // past the end: it governs no unit (an index is clamped to the size)
    if (!fits(at.line) || !fits(at.column)) return false;
    if (!source.placeStarts_.empty() || unplacedPending) {
      const int64_t counted = lastColumn >= 1 ? lastColumn + static_cast<int64_t>(index - lastIndex) : lastColumn;
      if (at.line == lastLine && at.column == counted) return true;
    }
    const auto at32 = static_cast<uint32_t>(index);
    if (at.line == unplaced.line && at.column == unplaced.column && !source.placeStarts_.empty()) {
      flushUnplaced();
      unplacedPending = true;
      unplacedIndex = at32;
    } else if (unplacedPending && at32 == unplacedIndex + 1 && at.line == entryLine + 1 && at.column == 1) {
      unplacedPending = false;
      entry(at32, at.line, at.column, newLineAfterUnplaced);
    } else {
      flushUnplaced();
      entry(at32, at.line, at.column, 0);
    }
    lastIndex = at32;
    lastLine = at.line;
    lastColumn = at.column;
    return true;
  };
  bool fitted = units.size() <= placeStartMask;
  if (fitted && located.hasLocationData()) {
    source.copiedPlaces_ = true;
    if (located.stateFlags & StrStoreEx::hasStartLocation) fitted = add(0, located.startLocation);
    const size_t runs = located.runs ? located.runs->count() : 0;
    if (fitted) source.placeStarts_.reserve(runs + 1);
    for (size_t i = 0; fitted && i < runs; ++i) fitted = add((*located.runs)[i].position, (*located.runs)[i].location);
    if (fitted) flushUnplaced();
  }
  if (!fitted) {
    source = StyleSource();
    source.keptLocated_ = std::make_unique<StrStoreEx>(located);
    source.located_ = source.keptLocated_.get();
    source.text_ = source.located_->view();
    return source;
  }
  source.placeStarts_.shrink_to_fit();
  source.irregularPlaces_.shrink_to_fit();
  source.owned_.assign(units);
  source.text_ = source.owned_;
  return source;
}

StyleSource StyleSource::unplaced(std::u16string_view text) {
  StyleSource source;
  source.owned_.assign(text);
  source.text_ = source.owned_;
  return source;
}

bool StyleSource::hasPlaces() const {
  // Joined lines: a located string of them has places as soon as it has a unit (a line's or a space's).
  return document_ || (joinedLines_ && !text_.empty()) || copiedPlaces_ || (located_ && located_->hasLocationData());
}

Location StyleSource::locate(uint32_t index, int64_t length) const {
  Location out;
  if (index > text_.size()) index = static_cast<uint32_t>(text_.size());
  if (document_) {
    // The first line starts at 0: there is always a line at or before index.
    uint32_t start = 0;
    const size_t line = lineStarts_.lineOf(index, start);
    out.line = static_cast<int64_t>(line) + 1;
    out.column = static_cast<int64_t>(index - start) + 1;
    out.length = length;
    return out;
  }
  if (joinedLines_ && text_.empty()) return out; // no places (as a string without location data)
  if (joinedLines_) {
    out.length = length;
    // A unit of a line is placed on it; the space after a line is unplaced, and so is the place just after the
    // text when its last line is empty (the space before that line governs it).
    uint32_t start = 0;
    const size_t line = lineStarts_.lineOf(index, start);
    const uint32_t lineEnd = line + 1 < lineStarts_.size() ? lineStarts_.nextStart(line, start) - 1 : size();
    if (index < lineEnd || (index == lineEnd && line + 1 == lineStarts_.size() && lineEnd > start)) {
      out.line = static_cast<int64_t>(line) + 1;
      out.column = static_cast<int64_t>(index - start) + 1;
    }
    return out;
  }
  if (copiedPlaces_) {
    // The last place at or before index governs it (as the runs of the string copied do).
    const size_t at =
        lastAtOrBefore(placeStarts_, index, lastEntry_, [](uint32_t start) { return start & placeStartMask; });
    if (at + 1 < placeStarts_.size() && (placeStarts_[at + 1] & newLineAfterUnplaced) &&
        index + 1 == (placeStarts_[at + 1] & placeStartMask)) {
      // The unlocated unit in front of a new line.
    } else if (at != placeStarts_.size()) {
      // The first place is irregular: there is always one at or before it.
      const size_t from = lastAtOrBefore(irregularPlaces_, static_cast<uint32_t>(at), lastIrregular_,
                                         [](const IrregularPlace &place) { return place.ordinal; });
      const IrregularPlace &place = irregularPlaces_[from];
      const int64_t column = at == place.ordinal ? place.column : 1;
      out.line = place.line + static_cast<int64_t>(at - place.ordinal);
      out.column = column >= 1 ? column + static_cast<int64_t>(index - (placeStarts_[at] & placeStartMask)) : column;
    }
    out.length = length;
    return out;
  }
  if (located_ && located_->hasLocationData()) {
    located_->getLocation(out, static_cast<int64_t>(index), StrStoreEx::locationOfRun);
    out.length = length;
  }
  return out;
}

std::u16string_view StyleText::slice(uint32_t first, uint32_t last) const {
  first = std::clamp(first, begin, end);
  last = std::clamp(last, first, end);
  return source ? source->text().substr(first, last - first) : std::u16string_view();
}

StyleText StyleText::sub(uint32_t first, uint32_t last) const {
  StyleText out;
  out.source = source;
  out.begin = std::clamp(first, begin, end);
  out.end = std::clamp(last, out.begin, end);
  out.position = out.begin;
  return out;
}
