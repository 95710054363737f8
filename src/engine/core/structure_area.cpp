// The core's structure area: the operations of the element-structure store as the engine's boundary (result
// handles and exports) reaches them.
#include "engine/api/upper_areas.h"
#include "engine/core/core_areas.h"
#include "engine/core/structure_store.h"

namespace {

class CoreStructureArea final : public StructureArea {
public:
  StructureStore *create(ValEngine *engine) override { return engine ? new StructureStore(engine) : nullptr; }
  void destroy(StructureStore *store) override { delete store; }
  bool reset(StructureStore *store, ErrorInfo &errors) override { return !store || store->reset(&errors); }
  void compact(StructureStore *store) override {
    if (store) store->shrinkStore();
  }
  int64_t tagCountSize(const StructureStore *store) override { return store ? store->tagCountSize() : 0; }
  bool tagCountEntry(StructureStore *store, int64_t index, TagCountEntry &out) override {
    const TagNameCount *entry = store ? store->tagCountAt(index) : nullptr;
    if (!entry) return false;
    out.name = store->countName(*entry).c_str();
    out.opening = entry->openCount;
    out.closing = entry->closeCount;
    out.used = store->tagUseCountAt(index);
    return true;
  }
  // The source line and column of a line of the last listing: -1 each when the line has none or there has been no
  // listing.
  bool entryNumbers(const StructureStore *store, int64_t index, int64_t &first, int64_t &second) override {
    if (!store) return false;
    store->getLineLocation(index, first, second);
    return true;
  }
};

CoreStructureArea g_structureArea;

} // namespace

StructureArea *coreStructureArea() { return &g_structureArea; }
