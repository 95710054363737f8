#include "base/location_runs.h"

#include "base/exception.h"

#include <algorithm>
#include <new>

namespace {

// A direct walk looks at this many runs before firstWithOtherLine builds its table.
constexpr size_t kShortWalk = 32;

bool positionBelow(const LocationRuns::Run &run, uint64_t position) { return run.position < position; }

} // namespace

const Location *LocationRuns::find(uint64_t position) const {
  size_t i = firstAtOrAfter(position);
  return i < runs_.size() && runs_[i].position == position ? &runs_[i].location : nullptr;
}

size_t LocationRuns::lastAtOrBefore(uint64_t position) const {
  if (runs_.empty() || runs_.front().position > position) return npos;
  if (runs_.back().position <= position) return runs_.size() - 1;
  auto it = std::upper_bound(runs_.begin(), runs_.end(), position,
                             [](uint64_t p, const Run &run) { return p < run.position; });
  return static_cast<size_t>(it - runs_.begin()) - 1;
}

size_t LocationRuns::firstAtOrAfter(uint64_t position) const {
  auto it = std::lower_bound(runs_.begin(), runs_.end(), position, positionBelow);
  return static_cast<size_t>(it - runs_.begin());
}

size_t LocationRuns::firstWithOtherLine(size_t i, int64_t line) const {
  size_t n = runs_.size();
  size_t stop = std::min(n, i + kShortWalk);
  for (; i < stop; ++i)
    if (runs_[i].location.line != line) return i;
  if (i >= n) return n;
  if (!otherLineValid_) {
    otherLine_.resize(n);
    otherLine_[n - 1] = n;
    for (size_t k = n - 1; k-- > 0;)
      otherLine_[k] = runs_[k + 1].location.line != runs_[k].location.line ? k + 1 : otherLine_[k + 1];
    otherLineValid_ = true;
  }
  // runs_[i - 1] is on line (the walk above passed it), so the next run on another line follows from there.
  return otherLine_[i - 1];
}

void LocationRuns::set(uint64_t position, const Location &location) {
  if (position == 0) return;
  try {
    if (runs_.empty() || runs_.back().position < position) {
      runs_.push_back(Run{position, location});
    } else {
      auto it = std::lower_bound(runs_.begin(), runs_.end(), position, positionBelow);
      if (it != runs_.end() && it->position == position)
        it->location = location;
      else
        runs_.insert(it, Run{position, location});
    }
  } catch (const std::bad_alloc &) {
    throw EOutOfMemoryError(u"LocationRuns::set()");
  }
  extent_ = std::max(extent_, position + 1);
  changed();
}

void LocationRuns::removeFrom(uint64_t position) {
  runs_.erase(runs_.begin() + static_cast<ptrdiff_t>(firstAtOrAfter(position)), runs_.end());
  changed();
}

void LocationRuns::removeRange(uint64_t first, uint64_t end) {
  if (end <= first) return;
  auto from = runs_.begin() + static_cast<ptrdiff_t>(firstAtOrAfter(first));
  auto to = runs_.begin() + static_cast<ptrdiff_t>(firstAtOrAfter(end));
  runs_.erase(from, to);
  changed();
}

void LocationRuns::assignFrom(const LocationRuns &other, uint64_t limit) {
  if (&other == this) {
    removeFrom(limit);
    extent_ = std::min(extent_, limit);
    return;
  }
  size_t n = other.firstAtOrAfter(limit);
  try {
    runs_.assign(other.runs_.begin(), other.runs_.begin() + static_cast<ptrdiff_t>(n));
  } catch (const std::bad_alloc &) {
    throw EOutOfMemoryError(u"LocationRuns::assignFrom()");
  }
  extent_ = std::min(other.extent_, limit);
  changed();
}

void LocationRuns::shrinkToFit() {
  try {
    runs_.shrink_to_fit();
    otherLine_.clear();
    otherLine_.shrink_to_fit();
  } catch (const std::bad_alloc &) {
    // Keeping the larger block is fine.
  }
  changed();
}
