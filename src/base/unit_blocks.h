#pragma once
// UnitBlocks: copies of texts (UTF-16 units) kept one after another in blocks that never move, so that each copy
// stays where it is until the store goes, and a text costs its units and no block of its own. No terminator is
// written and the blocks are not cleared. Blocks start at a first size and double up to a largest size; a longer
// text takes a block of its own length.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class UnitBlocks {
public:
  UnitBlocks(size_t firstUnits, size_t largestUnits) : firstUnits_(firstUnits), largestUnits_(largestUnits) {}
  UnitBlocks(const UnitBlocks &) = delete;
  UnitBlocks &operator=(const UnitBlocks &) = delete;

  // A copy of text; an empty text is kept in no block.
  const char16_t *keep(std::u16string_view text) {
    if (text.empty()) return u"";
    if (blocks_.empty() || size_ - used_ < text.size()) startBlock(text.size());
    char16_t *kept = blocks_.back().get() + used_;
    std::copy(text.begin(), text.end(), kept);
    used_ += text.size();
    return kept;
  }
  // Makes room for units more in the current block (a new block of at least that many units when they do not fit),
  // so that texts of that many units in all go into one block.
  void reserve(size_t units) {
    if (units > 0 && (blocks_.empty() || size_ - used_ < units)) startBlock(units);
  }
  // Gives back the units of kept (a copy keep returned) when they are the last ones of the current block; the next
  // text takes their place.
  void giveBack(std::u16string_view kept) {
    if (!kept.empty() && !blocks_.empty() && kept.size() <= used_ &&
        kept.data() + kept.size() == blocks_.back().get() + used_)
      used_ -= kept.size();
  }

  // Forgets every copy and keeps the first block for the next texts.
  void clearKeepingFirst() {
    if (blocks_.empty()) return;
    blocks_.resize(1);
    size_ = firstSize_;
    used_ = 0;
  }

private:
  void startBlock(size_t need) {
    const size_t grown = blocks_.empty() ? firstUnits_ : std::min(size_ * 2, largestUnits_);
    size_ = std::max(grown, need);
    if (blocks_.empty()) firstSize_ = size_;
    blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(size_));
    used_ = 0;
  }

  std::vector<std::unique_ptr<char16_t[]>> blocks_; // the last one is being filled
  size_t used_ = 0;                                 // units used in the last block
  size_t size_ = 0;                                 // units in the last block
  size_t firstSize_ = 0;                            // units in the first block
  size_t firstUnits_;
  size_t largestUnits_;
};
