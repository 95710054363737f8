// The per-name start and end tag counts of a result as a host reads them: the engine library loaded with dlopen,
// a run, then the result's exports 6006 (number of names), 12003 (name), 15006, 15007 and 15009 (the counts) and their
// bad-index answers. The library reaches the counts through its registered structure area; the test registers the
// core's area over a store that it fills as the markup checker would.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/error_info.h"
#include "base/str_store_ex.h"
#include "engine/api/api_test_support.h"
#include "engine/api/upper_areas.h"
#include "engine/core/core_areas.h"
#include "engine/core/run_host.h"
#include "engine/core/structure_store.h"
#include "support/test_env.h"

namespace {

// The core's structure area answering from one store of this process, whatever store the result holds.
class StoreArea final : public StructureArea {
public:
  explicit StoreArea(StructureStore &store) : store_(store) {}
  int64_t tagCountSize(const StructureStore *) override { return coreStructureArea()->tagCountSize(&store_); }
  bool tagCountEntry(StructureStore *, int64_t index, TagCountEntry &out) override {
    return coreStructureArea()->tagCountEntry(&store_, index, out);
  }

private:
  StructureStore &store_;
};

void addTag(StructureStore &store, int32_t kind, std::u16string_view name, int32_t itemFlags = 0) {
  StrStoreEx text;
  text.setString(std::u16string(name).c_str());
  StructureItem item;
  item.kind = kind;
  item.name = &text;
  item.slot = kind == StructureItem::endTag ? -1 : 0;
  item.itemFlags = itemFlags;
  store.add(item);
}

using StructureCounts = runhost::RunHost;

TEST_F(StructureCounts, AHostReadsTheCountsOfEachNameInNameOrder) {
  const std::string file = testenv::freshDir("structure_counts") + "/brindle.cfg";
  apitest::writeConfigurationFile(file, true);
  loadConfigurationFile(file);
  api.setString(job, 8002, u"<ul><li></li><LI></ul>");
  api.setInteger(job, 5001, 6);
  const int64_t result = api.runJob(0, configuration, job, 0);
  ASSERT_GE(result, 0);

  StructureStore store(nullptr);
  ErrorInfo errors;
  ASSERT_TRUE(store.reset(&errors));
  addTag(store, StructureItem::impliedStartTag, u"body", StructureItem::implied);
  addTag(store, StructureItem::startTag, u"ul");
  addTag(store, StructureItem::startTag, u"li");
  addTag(store, StructureItem::endTag, u"li", StructureItem::endTagPresent);
  addTag(store, StructureItem::startTag, u"LI");
  addTag(store, StructureItem::endTag, u"li", StructureItem::implied); // an implied end is no close
  addTag(store, StructureItem::endTag, u"ul", StructureItem::endTagPresent);
  addTag(store, StructureItem::endTag, u"p", StructureItem::endTagPresent); // never opened: no entry
  addTag(store, StructureItem::endTag, u"body", StructureItem::implied);

  StoreArea area(store);
  apitest::LibraryAreas areas;
  areas.use(area);
  struct Row {
    const char16_t *name;
    int64_t open, close, used;
  };
  const Row rows[] = {{u"body", 0, 0, 1}, {u"li", 2, 1, 2}, {u"ul", 1, 1, 1}};
  ASSERT_EQ(api.getIntegerEZ(result, 6006), 3);
  for (int64_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const char16_t *name = api.getString2(result, 12003, i);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::u16string(name), rows[i].name);
    // QNBRESULTTAGCOUNTCLOSE, QNBRESULTTAGCOUNTOPEN and QNBRESULTTAGCOUNTUSED.
    EXPECT_EQ(api.getInteger2EZ(result, 15006, i), rows[i].close);
    EXPECT_EQ(api.getInteger2EZ(result, 15007, i), rows[i].open);
    EXPECT_EQ(api.getInteger2EZ(result, 15009, i), rows[i].used);
  }
  dialogs.take();
  for (int32_t id : {15006, 15007, 15009}) EXPECT_EQ(api.getInteger2EZ(result, id, 3), -6) << id;
  EXPECT_EQ(api.getString2(result, 12003, 3), nullptr);
  EXPECT_EQ(api.getString2(result, 12003, -1), nullptr);
  dialogs.take();
}

} // namespace
