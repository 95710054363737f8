// The summaries of closed elements: kept by record index for one structure tree, dropped when the tree is reset.
#include <gtest/gtest.h>

#include "engine/checks/checks_run.h"
#include "engine/core/structure_test_support.h"

namespace {

using coretest::StructureRun;

TEST(ChecksRun, SummariesBelongToTheTreeTheyWereMadeFor) {
  StructureRun run;
  KZNodeClass *span = run.start(u"span");
  run.item(StructureItem::text, u"words");
  run.end(u"span");
  EXPECT_TRUE(checks::holdsTextContent(*run.engine, *span));
  KZNodeClass *div = run.start(u"div");
  run.start(u"p");
  run.end(u"p");
  run.end(u"div");
  EXPECT_EQ(checks::blockNamesBelow(*run.engine, *div), 1u << 19); // p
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
  EXPECT_FALSE(checks::holdsTextContent(*run.engine, *empty));
  EXPECT_EQ(checks::blockNamesBelow(*run.engine, *plain), 0u);
}

} // namespace
