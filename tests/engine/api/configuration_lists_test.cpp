// The message filter entries and validation modes that the indexed and text-keyed value identifiers reach.
#include <gtest/gtest.h>

#include <memory>

#include "api_test_support.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_lists.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"

namespace {

class MessageFilterValues : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(engineLazyInit());
    handle = newHandle(newConfiguration | newNotDefault); // never writes the filter file
    configuration = static_cast<ConfigClass *>(engineHandleTable()->lookup(handle));
    ASSERT_NE(configuration, nullptr);
    configuration->messageFilterDocument = std::make_unique<KZNodeClass>();
    configuration->messageFilterRoot = configuration->messageFilterDocument->getOrAddChildElement(u"msgidcfgset", 0);
  }
  void TearDown() override { freeHandle(handle, 0); }

  KZNodeClass *entry(const char16_t *id) {
    int64_t running = 0;
    return configuration->messageFilterRoot->findChildByAttribute(u"msgidcfg", u"id", id, running, 8);
  }
  int64_t get(int32_t id, int64_t index) {
    int64_t out = -1;
    EXPECT_TRUE(getMessageFilterInteger(*configuration, id, index, out));
    return out;
  }

  int64_t handle = -1;
  ConfigClass *configuration = nullptr;
};

TEST_F(MessageFilterValues, TypesAreWrittenAndReadBack) {
  EXPECT_EQ(get(13000, 0), 5);
  EXPECT_EQ(get(13000, 123), 5);
  EXPECT_TRUE(setMessageFilterInteger(*configuration, 13000, 123, 2));
  EXPECT_EQ(get(13000, 123), 2);
  KZNodeClass *written = entry(u"123");
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(apitest::utf8(written->getAttributeValue(u"msgtype", 0)), "warning");

  // Out of range: nothing; "default" takes the attribute away and with it the entry.
  EXPECT_TRUE(setMessageFilterInteger(*configuration, 13000, 123, 6));
  EXPECT_TRUE(setMessageFilterInteger(*configuration, 13000, 0, 1));
  EXPECT_EQ(get(13000, 123), 2);
  EXPECT_TRUE(setMessageFilterInteger(*configuration, 13000, 123, 5));
  EXPECT_EQ(entry(u"123"), nullptr);
  EXPECT_FALSE(setMessageFilterInteger(*configuration, 13002, 123, 1));
}

TEST_F(MessageFilterValues, EnablingAMessageWithoutAnEntryLeavesNoEntry) {
  EXPECT_TRUE(setMessageFilterInteger(*configuration, 13001, 123, 1));
  EXPECT_EQ(entry(u"123"), nullptr); // "false" is the default: only the id was left
  EXPECT_EQ(configuration->messageFilterRoot->childCount(), 0u);

  EXPECT_TRUE(setMessageFilterInteger(*configuration, 13001, 77, 0));
  ASSERT_NE(entry(u"77"), nullptr);
  EXPECT_EQ(get(13001, 77), 0);
  EXPECT_EQ(get(13001, 0), 1);
  // 13002 looks only when the output flags ask for message filters.
  configuration->validator.outputFlags &= ~0x400000u;
  EXPECT_EQ(get(13002, 77), 1);
  configuration->validator.outputFlags |= 0x400000u;
  EXPECT_EQ(get(13002, 77), 0);
}

TEST_F(MessageFilterValues, FiltersByText) {
  EXPECT_TRUE(messageFilterEnabledByText(*configuration, nullptr));
  EXPECT_TRUE(messageFilterEnabledByText(*configuration, u"Some message."));
  setMessageFilterByText(*configuration, u"Some message.", 0);
  EXPECT_FALSE(messageFilterEnabledByText(*configuration, u"Some message."));
  EXPECT_TRUE(messageFilterEnabledByText(*configuration, u"Other message."));
  setMessageFilterByText(*configuration, u"Some message.", 1);
  EXPECT_TRUE(messageFilterEnabledByText(*configuration, u"Some message."));
  EXPECT_EQ(configuration->messageFilterRoot->childCount(), 0u);
}

TEST_F(MessageFilterValues, ExamplesOfExistingEntriesOnly) {
  setMessageFilterExample(*configuration, 5, u"example");
  EXPECT_EQ(messageFilterExample(*configuration, 5), nullptr);
  setMessageFilterInteger(*configuration, 13000, 5, 1);
  setMessageFilterExample(*configuration, 5, u"example");
  EXPECT_EQ(apitest::utf8(messageFilterExample(*configuration, 5)), "example");
  EXPECT_EQ(messageFilterExample(*configuration, 0), nullptr);
}

TEST_F(MessageFilterValues, ValidationModesWithoutAConfigurationFile) {
  EXPECT_EQ(validationModePosition(*configuration, u"Full"), 0);
  EXPECT_EQ(validationModePosition(*configuration, u"all"), 0);
  EXPECT_EQ(validationModePosition(*configuration, u"Strict"), -1);
  EXPECT_EQ(validationModePosition(*configuration, nullptr), -1);
  EXPECT_EQ(validationModeName(*configuration, 0), nullptr);
}

} // namespace
