#include "engine/api/current_configuration.h"

#include "base/int_store.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"

namespace {

CfgStore *g_currentStore = nullptr;
ConfigClass *g_currentConfiguration = nullptr;
void *g_currentData = nullptr;

// Compares two ids of table list (0 to 3) by their positions in the table (the table's id map): the order of the
// table. 0 without a current database.
int compareByList(int list, int32_t a, int32_t b) {
  if (!g_currentStore) return 0;
  const IntStore &positions = g_currentStore->idMaps[list];
  return static_cast<int32_t>(static_cast<uint32_t>(positions[a]) - static_cast<uint32_t>(positions[b]));
}

} // namespace

CfgStore *currentCfgStore() { return g_currentStore; }
ConfigClass *currentConfiguration() { return g_currentConfiguration; }

void *setCurrentConfiguration(ConfigClass &configuration, void *data) {
  configuration.manageStores(ConfigClass::makeStore);
  g_currentStore = configuration.store.get();
  g_currentConfiguration = &configuration;
  if (data) {
    g_currentData = data;
    return &g_currentData;
  }
  return &g_currentConfiguration;
}

void forgetCurrentConfiguration(const ConfigClass &configuration, bool databaseOnly) {
  if (!databaseOnly && g_currentConfiguration == &configuration) g_currentConfiguration = nullptr;
  if (g_currentStore && g_currentStore == configuration.store.get()) g_currentStore = nullptr;
}

int compareByTableKey1(const int32_t &a, const int32_t &b) { return compareByList(1, a, b); }
int compareByTableKey2(int32_t a, int32_t b) { return compareByList(2, a, b); }
int compareByTableKey3(int32_t a, int32_t b) { return compareByList(3, a, b); }
int compareByTableKey0(int32_t a, int32_t b) { return compareByList(0, a, b); }
