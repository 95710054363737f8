#include "engine/api/engine_services.h"

#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/first_run.h"
#include "engine/api/link_check_context.h"
#include "engine/api/options_export.h"
#include "engine/api/options_registry.h"
#include "engine/api/cfg_services.h"

void OwnedResource::release() noexcept {
  void *held = object;
  object = nullptr;
  if (held && destroy) destroy(held);
  destroy = nullptr;
}

EngineServices makeBuiltinServices() {
  EngineServices services;
  // Each area of the engine that provides a service sets its pointers here when it exists.
  addConfigurationDatabaseServices(services.configurationDatabase);
  services.linkChecks.runContextConfiguration = [](const LinkCheckRunContext *context) {
    return context->configurationHandle();
  };
  services.linkChecks.destroyRunContext = [](LinkCheckRunContext *context) { delete context; };
  services.lifecycle.firstRunSetup = [] { firstRunSetup(); };
  services.options.loadConfigurationFile = [](int64_t handle) { return configurationOperation(0, handle, cfgLoad); };
  services.options.importEngineOptions = [](ConfigClass &configuration, const char16_t *file, int64_t ownerWindow,
                                            uint32_t flags) {
    return importEngineOptions(ownerWindow, StrStore(file), &configuration, flags);
  };
  services.options.readFromRegistry = [](ConfigClass &configuration) {
    return readEngineOptionsFromRegistry(configuration);
  };
  services.options.tryToFixFile = [](ConfigClass &configuration, int32_t which) {
    return configuration.tryToFixFile(which);
  };
  return services;
}

EngineServices &engineServices() {
  static EngineServices services = makeBuiltinServices();
  return services;
}
