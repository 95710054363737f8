// BlockArray: records by index that never move as more are made, growth with default values, and emptying.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/block_array.h"

namespace {

struct Record {
  int32_t value = -1;
  int32_t other = 7;
};

TEST(BlockArray, RecordsKeepTheirAddressesAcrossBlocksAndStartWithDefaultValues) {
  BlockArray<Record, 2> records; // blocks of four
  Record &first = records.emplace_back();
  first.value = 10;
  for (int i = 1; i < 10; ++i) records.emplace_back().value = 10 + i;
  ASSERT_EQ(records.size(), 10u);
  EXPECT_EQ(&records[0], &first);
  for (uint64_t i = 0; i < 10; ++i) EXPECT_EQ(records[i].value, static_cast<int32_t>(10 + i)) << i;
  records.growTo(13);
  records.growTo(5); // never shrinks
  ASSERT_EQ(records.size(), 13u);
  EXPECT_EQ(records[12].value, -1);
  EXPECT_EQ(records[12].other, 7);
  EXPECT_EQ(&records[0], &first);
}

TEST(BlockArray, EmptyingKeepsTheBlocksAndMakesRecordsAfresh) {
  BlockArray<Record, 2> records;
  for (int i = 0; i < 6; ++i) records.emplace_back().value = i;
  Record *kept = &records[5];
  records.clear();
  EXPECT_EQ(records.size(), 0u);
  records.growTo(6);
  EXPECT_EQ(&records[5], kept);
  EXPECT_EQ(records[5].value, -1);
  records.clear();
  records.emplace_back();
  records.shrink_to_fit();
  EXPECT_EQ(records.size(), 1u);
  EXPECT_EQ(records.emplace_back().value, -1);
  EXPECT_EQ(records.size(), 2u);
}

} // namespace
