#include "engine/api/engine_records.h"

void OwnedResource::release() noexcept {
  void *held = object;
  object = nullptr;
  if (held && destroy) destroy(held);
  destroy = nullptr;
}
