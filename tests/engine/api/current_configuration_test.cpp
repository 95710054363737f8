// The current configuration and the comparisons by the index lists of its configuration database.
#include "engine/api/current_configuration.h"

#include <gtest/gtest.h>

#include <climits>

#include "api_test_support.h"
#include "base/exception.h"
#include "base/global_config.h"
#include "base/int_store.h"
#include "engine/api/config_class.h"

namespace {

// A configuration database that is only its four index lists.
struct FakeDatabase {
  IntStore lists[4];
};

class CurrentConfigurationTest : public testing::Test {
protected:
  void SetUp() override {
    made = 0;
    EngineServices &services = engineServices();
    services.configurationDatabase.create = [](ErrorInfo &) {
      ++made;
      auto *database = new FakeDatabase();
      for (int list = 0; list < 4; ++list) {
        for (int32_t value : {10 * list, 5, INT32_MIN, INT32_MAX}) database->lists[list].append(value);
      }
      return reinterpret_cast<CfgStore *>(database);
    };
    services.configurationDatabase.destroy = [](CfgStore *store) { delete reinterpret_cast<FakeDatabase *>(store); };
    services.configurationDatabase.indexList = [](const CfgStore *store, int list) -> const IntStore * {
      return &reinterpret_cast<const FakeDatabase *>(store)->lists[list];
    };
  }

  static int made;
  apitest::ServicesGuard guard;
  GlobalConfigClass global;
};
int CurrentConfigurationTest::made = 0;

TEST_F(CurrentConfigurationTest, SettingItTwiceMakesTheDatabaseOnce) {
  ConfigClass config(global);
  void *first = setCurrentConfiguration(config, nullptr);
  EXPECT_EQ(*static_cast<ConfigClass **>(first), &config);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(currentConfiguration(), &config);
  ASSERT_NE(currentCfgStore(), nullptr);
  EXPECT_EQ(currentCfgStore(), config.store);
  int data = 0;
  void *reference = setCurrentConfiguration(config, &data);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(*static_cast<void **>(reference), &data);
  EXPECT_EQ(currentCallerData(), &data);
  void *configurationReference = setCurrentConfiguration(config, nullptr);
  EXPECT_EQ(*static_cast<ConfigClass **>(configurationReference), &config);
  EXPECT_EQ(currentCallerData(), &data); // kept when no data is given
}

TEST_F(CurrentConfigurationTest, ComparatorsUseTheirIndexList) {
  ConfigClass config(global);
  setCurrentConfiguration(config, nullptr);
  EXPECT_EQ(compareByTableKey0(0, 1), -5);
  EXPECT_EQ(compareByTableKey1(0, 1), 5);
  EXPECT_EQ(compareByTableKey2(1, 0), -15);
  EXPECT_EQ(compareByTableKey3(0, 0), 0);
  EXPECT_EQ(compareByTableKey2(3, 3), 0);
  EXPECT_EQ(compareByTableKey0(3, 2), -1); // INT32_MAX - INT32_MIN wraps around
  EXPECT_THROW(compareByTableKey0(0, 4), Exception);
}

} // namespace
