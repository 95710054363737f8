// The checks' run state: the set of used ID values and class names (members compared exactly, each added once,
// through growth of the table), and the summaries of closed elements (kept by record index for one structure tree,
// dropped when the tree is reset).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/checks/checks_run.h"
#include "engine/core/structure_test_support.h"

namespace {

using coretest::StructureRun;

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

// Members that differ in one unit only, at any place and at every length up to a few words, stay apart.
TEST(TextSet, MembersDifferingInOneUnitStayApart) {
  checks::TextSet set;
  std::vector<std::u16string> added;
  for (size_t length = 1; length <= 10; ++length)
    for (size_t at = 0; at < length; ++at) {
      std::u16string text(length, u'a');
      text[at] = u'b';
      added.push_back(text);
      EXPECT_TRUE(set.insert(text));
    }
  for (size_t length = 1; length <= 10; ++length) EXPECT_TRUE(set.insert(std::u16string(length, u'a')));
  for (const std::u16string &text : added) {
    EXPECT_TRUE(set.contains(text));
    EXPECT_FALSE(set.insert(text));
  }
  EXPECT_FALSE(set.contains(u"aaaaaaaaaaa"));
  EXPECT_FALSE(set.contains(u"c"));
  EXPECT_EQ(set.size(), added.size() + 10);
}

TEST(ChecksRun, SummariesBelongToTheTreeTheyWereMadeFor) {
  StructureRun run;
  KZNodeClass *span = run.start(u"span");
  run.item(StructureItem::text, u"words");
  run.end(u"span");
  EXPECT_TRUE(checks::summaryOf(*run.engine, *span).holdsText);
  KZNodeClass *div = run.start(u"div");
  const KZNodeClass *p = run.start(u"p");
  run.end(u"p");
  run.end(u"div");
  EXPECT_EQ(checks::blockNamesBelow(*run.engine, *div), checks::blockLevelBit(*p));
  const int32_t spanIndex = span->reservedIndex();
  const int32_t divIndex = div->reservedIndex();
  // A new document: its elements take the same record indexes, and their own summaries.
  run.store->reset(&run.errors);
  KZNodeClass *empty = run.start(u"span");
  run.end(u"span");
  KZNodeClass *plain = run.start(u"div");
  run.end(u"div");
  ASSERT_EQ(empty->reservedIndex(), spanIndex);
  ASSERT_EQ(plain->reservedIndex(), divIndex);
  EXPECT_FALSE(checks::summaryOf(*run.engine, *empty).holdsText);
  EXPECT_EQ(checks::blockNamesBelow(*run.engine, *plain), 0u);
}

// The first element in document order with an id, and the first a element with a name: found whether the index
// has come that far or not, also while the tree still grows, and the same answer when asked again; a later element
// with the same value does not take its place, an id that no element has is none, and an empty value names none.
TEST(ElementIdIndex, GivesTheFirstElementInDocumentOrderWhileTheTreeGrows) {
  StructureRun run;
  checks::ElementIdIndex index;
  KZNodeClass *first = run.start(u"div");
  first->addAttributeString(u"id", u"x");
  KZNodeClass *inner = run.start(u"span");
  inner->addAttributeString(u"ID", u"y"); // the attribute's name ignoring case
  run.end(u"span");
  KZNodeClass *anchor = run.start(u"A");
  anchor->addAttributeString(u"name", u"x");
  run.end(u"A");
  EXPECT_EQ(index.firstWithId(*run.store, u"x"), first); // stops at the first element
  EXPECT_EQ(index.firstAnchorNamed(*run.store, u"x"), anchor);
  EXPECT_EQ(index.firstWithId(*run.store, u"missing"), nullptr);
  run.end(u"div");
  KZNodeClass *later = run.start(u"p");
  later->addAttributeString(u"id", u"y");
  run.end(u"p");
  KZNodeClass *latest = run.start(u"p");
  latest->addAttributeString(u"id", u"z");
  run.end(u"p");
  KZNodeClass *notAnchor = run.start(u"b");
  notAnchor->addAttributeString(u"name", u"n");
  run.end(u"b");
  EXPECT_EQ(index.firstWithId(*run.store, u"y"), inner);
  EXPECT_EQ(index.firstWithId(*run.store, u"z"), latest); // indexed on to the end of the grown tree
  EXPECT_EQ(index.firstWithId(*run.store, u"Z"), nullptr); // values compared exactly
  EXPECT_EQ(index.firstAnchorNamed(*run.store, u"n"), nullptr); // only a elements
  EXPECT_EQ(index.firstWithId(*run.store, u""), nullptr);
  EXPECT_EQ(index.firstWithId(*run.store, u"x"), first);
  EXPECT_EQ(index.firstAnchorNamed(*run.store, u"x"), anchor);
}

} // namespace
