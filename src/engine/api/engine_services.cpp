#include "engine/api/engine_services.h"

void OwnedResource::release() noexcept {
  void *held = object;
  object = nullptr;
  if (held && destroy) destroy(held);
  destroy = nullptr;
}

EngineServices makeBuiltinServices() {
  EngineServices services;
  // Each area of the engine that provides a service sets its pointers here when it exists.
  return services;
}

EngineServices &engineServices() {
  static EngineServices services = makeBuiltinServices();
  return services;
}
