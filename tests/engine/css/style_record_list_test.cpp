// The list of the run's declaration records: records stay where they were made and are found again by index in
// the order they were appended, across the chunks' bounds; a record prepared and not appended is destroyed and never
// counted.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/css/style_record_list.h"

namespace {

// A record that counts how many of its kind are alive.
struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() { --alive; }
  Counted(const Counted &) = delete;
  Counted &operator=(const Counted &) = delete;
  size_t value = 0;
};

TEST(StyleRecordList, RecordsKeepTheirPlacesAndOrderAcrossChunks) {
  // Counts at the bounds of the doubling chunks (32, 64, ... 8192 records) and of the fixed ones behind them.
  const size_t counts[] = {0, 1, 31, 32, 33, 95, 96, 97, 16351, 16352, 16353, 16352 + 8192, 16352 + 8192 + 1};
  for (const size_t count : counts) {
    SCOPED_TRACE(count);
    {
      StyleRecordList<Counted> list;
      std::vector<const Counted *> places;
      for (size_t i = 0; i < count; ++i) {
        Counted &record = list.prepare();
        record.value = i;
        places.push_back(&record);
        list.append();
      }
      ASSERT_EQ(list.size(), count);
      EXPECT_EQ(list.empty(), count == 0);
      for (size_t i = 0; i < count; ++i) {
        ASSERT_EQ(&list[i], places[i]);
        ASSERT_EQ(list[i].value, i);
      }
      size_t next = 0;
      for (const Counted &record : list) ASSERT_EQ(&record, places[next++]);
      EXPECT_EQ(next, count);
      if (count > 0) {
        EXPECT_EQ(&list.back(), places.back());
      }
      EXPECT_EQ(Counted::alive, static_cast<int>(count));
    }
    EXPECT_EQ(Counted::alive, 0);
  }
}

TEST(StyleRecordList, APreparedRecordThatIsNotAppendedIsReplacedAndDestroyed) {
  {
    StyleRecordList<Counted> list;
    list.prepare().value = 1;
    list.append();
    Counted &dropped = list.prepare();
    dropped.value = 99;
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(Counted::alive, 2);
    // The next record takes the dropped one's place, made afresh.
    Counted &next = list.prepare();
    EXPECT_EQ(&next, &dropped);
    EXPECT_EQ(next.value, 0u);
    EXPECT_EQ(Counted::alive, 2);
    list.append();
    list.append(); // nothing prepared: nothing appended
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].value, 1u);
    list.prepare(); // left prepared: the list destroys it
    EXPECT_EQ(Counted::alive, 3);
  }
  EXPECT_EQ(Counted::alive, 0);
}

} // namespace
