// UnitBlocks: copies of texts that stay where they are while more are kept, room given back by the last copy, room
// reserved for texts to come, and emptying down to the first block.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/unit_blocks.h"

namespace {

// Every copy keeps its units while texts of every length go into blocks that start small, double, and give a
// longer text a block of its own.
TEST(UnitBlocks, CopiesKeepTheirUnitsAcrossBlocks) {
  UnitBlocks blocks(4, 16);
  std::vector<std::u16string> texts;
  for (int i = 0; i < 200; ++i)
    texts.push_back(std::u16string(static_cast<size_t>(i % 7), static_cast<char16_t>(u'a' + i % 26)));
  texts.push_back(std::u16string(100, u'L')); // longer than the largest block
  texts.push_back(u"after");
  std::vector<const char16_t *> copies;
  for (const std::u16string &text : texts) copies.push_back(blocks.keep(text));
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(std::u16string_view(copies[i], texts[i].size()), texts[i]) << i;
  EXPECT_NE(blocks.keep(u""), nullptr); // an empty text still has a place to point at
}

// Room goes back only from the last copy of the current block: the next text then takes its place; a copy before
// it keeps its units.
TEST(UnitBlocks, GiveBackTakesTheLastCopyOnly) {
  struct Case {
    const char *what;
    bool last; // give back the last copy (else the one before it)
    bool reused;
  };
  const Case cases[] = {{"the last copy", true, true}, {"an earlier copy", false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    UnitBlocks blocks(64, 64);
    const char16_t *first = blocks.keep(u"first");
    const char16_t *second = blocks.keep(u"second");
    blocks.giveBack(c.last ? std::u16string_view(second, 6) : std::u16string_view(first, 5));
    const char16_t *next = blocks.keep(u"next!!");
    EXPECT_EQ(next == second, c.reused);
    EXPECT_EQ(std::u16string_view(first, 5), u"first");
    if (!c.reused) {
      EXPECT_EQ(std::u16string_view(second, 6), u"second");
    }
    EXPECT_EQ(std::u16string_view(next, 6), u"next!!");
  }
}

// Reserved room takes the texts that follow in one block, one after the other; emptying keeps the first block, and
// the next text starts it again.
TEST(UnitBlocks, ReserveAndClearKeepingFirst) {
  UnitBlocks blocks(4, 8);
  const char16_t *start = blocks.keep(u"abc");
  blocks.reserve(30);
  const char16_t *one = blocks.keep(std::u16string(10, u'x'));
  const char16_t *two = blocks.keep(std::u16string(20, u'y'));
  EXPECT_EQ(two, one + 10);
  EXPECT_EQ(std::u16string_view(start, 3), u"abc");
  blocks.clearKeepingFirst();
  EXPECT_EQ(blocks.keep(u"abcd"), start); // the first block again, as large as it was made
  const char16_t *over = blocks.keep(u"e"); // past the first block's four units: a new block
  EXPECT_NE(over, start + 4);
  EXPECT_EQ(std::u16string_view(start, 4), u"abcd");
}

} // namespace
