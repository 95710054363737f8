#include "engine/api/current_configuration.h"

#include "base/int_store.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_services.h"

namespace {

CfgStore *g_currentStore = nullptr;
ConfigClass *g_currentConfiguration = nullptr;
void *g_currentData = nullptr;

int compareByList(int list, int32_t a, int32_t b) {
  auto indexList = engineServices().configurationDatabase.indexList;
  const IntStore *values = g_currentStore && indexList ? indexList(g_currentStore, list) : nullptr;
  if (!values) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>((*values)[a]) - static_cast<uint32_t>((*values)[b]));
}

} // namespace

CfgStore *currentCfgStore() { return g_currentStore; }
ConfigClass *currentConfiguration() { return g_currentConfiguration; }
void *currentCallerData() { return g_currentData; }

void *setCurrentConfiguration(ConfigClass &configuration, void *data) {
  configuration.manageStores(ConfigClass::makeStore);
  g_currentStore = configuration.store;
  g_currentConfiguration = &configuration;
  if (data) {
    g_currentData = data;
    return &g_currentData;
  }
  return &g_currentConfiguration;
}

int compareByTableKey1(const int32_t &a, const int32_t &b) { return compareByList(1, a, b); }
int compareByTableKey2(int32_t a, int32_t b) { return compareByList(2, a, b); }
int compareByTableKey3(int32_t a, int32_t b) { return compareByList(3, a, b); }
int compareByTableKey0(int32_t a, int32_t b) { return compareByList(0, a, b); }
