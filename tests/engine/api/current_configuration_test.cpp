// The current configuration and the comparisons by the id maps of its configuration database.
#include "engine/api/current_configuration.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "api_test_support.h"
#include "base/exception.h"
#include "base/global_config.h"
#include "base/int_store.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"

namespace {

class CurrentConfigurationTest : public testing::Test {
protected:
  // Gives the configuration's database the id maps {10 * table, 5, INT32_MIN, INT32_MAX} of tables 0 to 3.
  static void setIdMaps(ConfigClass &config) {
    for (int table = 0; table < 4; ++table) {
      IntStore &positions = config.store->idMaps[table];
      positions = IntStore();
      for (int32_t value : {10 * table, 5, INT32_MIN, INT32_MAX}) positions.append(value);
    }
  }

  GlobalConfigClass global;
};

TEST_F(CurrentConfigurationTest, SettingItTwiceMakesTheDatabaseOnce) {
  ConfigClass config(global);
  EXPECT_EQ(config.store, nullptr);
  void *first = setCurrentConfiguration(config, nullptr);
  EXPECT_EQ(*static_cast<ConfigClass **>(first), &config);
  EXPECT_EQ(currentConfiguration(), &config);
  ASSERT_NE(currentCfgStore(), nullptr);
  EXPECT_EQ(currentCfgStore(), config.store.get());
  const CfgStore *made = currentCfgStore();
  int data = 0;
  void *reference = setCurrentConfiguration(config, &data);
  EXPECT_EQ(currentCfgStore(), made); // made once
  EXPECT_EQ(*static_cast<void **>(reference), &data);
  void *configurationReference = setCurrentConfiguration(config, nullptr);
  EXPECT_EQ(*static_cast<ConfigClass **>(configurationReference), &config);
  EXPECT_EQ(*static_cast<void **>(setCurrentConfiguration(config, &data)), &data);
}

TEST_F(CurrentConfigurationTest, ComparatorsUseTheirIndexList) {
  ConfigClass config(global);
  setCurrentConfiguration(config, nullptr);
  setIdMaps(config);
  EXPECT_EQ(compareByTableKey0(0, 1), -5);
  EXPECT_EQ(compareByTableKey1(0, 1), 5);
  EXPECT_EQ(compareByTableKey2(1, 0), -15);
  EXPECT_EQ(compareByTableKey3(0, 0), 0);
  EXPECT_EQ(compareByTableKey2(3, 3), 0);
  EXPECT_EQ(compareByTableKey0(3, 2), -1); // INT32_MAX - INT32_MIN wraps around
  EXPECT_THROW(compareByTableKey0(0, 4), Exception);
}

} // namespace

namespace {

// A freed configuration, or one that dropped its database, is no longer the current one: nothing may read it.
TEST_F(CurrentConfigurationTest, AFreedConfigurationIsNoLongerCurrent) {
  auto config = std::make_unique<ConfigClass>(global);
  setCurrentConfiguration(*config, nullptr);
  ASSERT_NE(currentCfgStore(), nullptr);
  config.reset();
  EXPECT_EQ(currentConfiguration(), nullptr);
  EXPECT_EQ(currentCfgStore(), nullptr);

  ConfigClass kept(global);
  ConfigClass source(global);
  setCurrentConfiguration(kept, nullptr);
  kept.copyOptions(source);
  EXPECT_EQ(currentConfiguration(), &kept);
  EXPECT_EQ(currentCfgStore(), nullptr);
}

} // namespace
