#pragma once
// LocationRuns: the per-run locations of a located string (StrStoreEx), kept as runs sorted by character position.
//
// A run at position p says where character p of the string came from; the characters after it, up to the next run,
// continue on the same line with the column growing by one per character. Position 0 is never stored here: the
// string's startLocation stands for it.
//
// The runs sit in one block sorted by position, so the run that governs a character is found by binary search and a
// walk over the runs of a range costs the runs in it, not the characters. The extent is the bound that walks over
// "all positions that may hold a run" use: one past the highest position ever stored (it does not shrink when runs
// are removed; a copy takes the source's, cut to its limit).
//
// Failed allocations raise EOutOfMemoryError with the failing member's signature, and leave the runs as they were.
#include "base/location.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class LocationRuns {
public:
  struct Run {
    uint64_t position;
    Location location;
  };

  // The result of the searches for "no such run".
  static constexpr size_t npos = static_cast<size_t>(-1);

  // Number of runs.
  size_t count() const { return runs_.size(); }
  // True when no run is held.
  bool empty() const { return runs_.empty(); }
  // The run at index i of the sorted block (i < count()).
  const Run &operator[](size_t i) const { return runs_[i]; }
  // One past the highest position ever stored (see the file comment).
  uint64_t extent() const { return extent_; }

  // The location stored at exactly position, or null.
  const Location *find(uint64_t position) const;
  // Index of the last run at or before position; npos when there is none.
  size_t lastAtOrBefore(uint64_t position) const;
  // Index of the first run at or after position; count() when there is none.
  size_t firstAtOrAfter(uint64_t position) const;
  // Index of the first run at index i or later whose line differs from line; count() when there is none. Cheap also
  // when long stretches of runs share one line.
  size_t firstWithOtherLine(size_t i, int64_t line) const;

  // Stores location at position (1 or more; position 0 is ignored), replacing a run held there. Appending at a
  // position above every run held costs amortised O(1).
  void set(uint64_t position, const Location &location);
  // Removes the runs at positions from position on; the extent stays.
  void removeFrom(uint64_t position);
  // Removes the runs at positions first .. end - 1; the extent stays.
  void removeRange(uint64_t first, uint64_t end);
  // Replaces the runs by the other's runs at positions below limit; the extent becomes the other's, or limit when
  // that is smaller.
  void assignFrom(const LocationRuns &other, uint64_t limit);
  // Gives back unused room of the block.
  void shrinkToFit();

private:
  void changed() { otherLineValid_ = false; }

  std::vector<Run> runs_;
  uint64_t extent_ = 0;
  // For firstWithOtherLine: per run, the index of the next run on another line; built on demand, dropped by every
  // change.
  mutable std::vector<size_t> otherLine_;
  mutable bool otherLineValid_ = false;
};
