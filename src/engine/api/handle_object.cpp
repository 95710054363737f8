#include "engine/api/handle_object.h"

#include "platform/system_info.h"

ZazuverivBaseClass::~ZazuverivBaseClass() = default;

uint64_t nextObjectIdentity() {
  static std::atomic<uint32_t> counter{0};
  uint32_t serial = counter.fetch_add(1, std::memory_order_relaxed) + 1;
  return static_cast<uint64_t>(sysinfo::processId()) << 32 | serial;
}
