// The set of used ID values and class names: members compared exactly, each added once, through growth of the
// table.
#include <gtest/gtest.h>

#include <string>

#include "engine/checks/checks_run.h"

namespace {

TEST(TextSet, MembersAreExactAndAddedOnce) {
  checks::TextSet set;
  EXPECT_FALSE(set.contains(u"main"));
  EXPECT_TRUE(set.insert(u"main"));
  EXPECT_TRUE(set.insert(u"Main")); // case counts
  EXPECT_FALSE(set.insert(u"main"));
  EXPECT_TRUE(set.insert(u""));
  EXPECT_TRUE(set.contains(u"Main"));
  EXPECT_FALSE(set.contains(u"mai"));
  EXPECT_EQ(set.size(), 3u);
  // Many members: the table grows and every member stays findable, in the order added.
  for (int i = 0; i < 5000; ++i) {
    const std::string digits = std::to_string(i);
    set.insert(u"id" + std::u16string(digits.begin(), digits.end()));
  }
  EXPECT_EQ(set.size(), 5003u);
  EXPECT_TRUE(set.contains(u"id4999"));
  EXPECT_FALSE(set.contains(u"id5000"));
  EXPECT_EQ(set.member(3), u"id0");
}

} // namespace
