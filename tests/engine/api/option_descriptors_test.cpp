// The loops of the descriptor tables on a small record of their own: defaults by set, copies, the XML rules and the
// writer's order, the registry rules and the values kept from outside files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "api_test_support.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/registry_access.h"
#include "engine/api/option_descriptors.h"
#include "platform/registry_store.h"
#include "support/test_env.h"

using apitest::utf8;

namespace {

struct Record {
  StrStore name;
  StrStore path;
  StrStore secret;
  uint32_t flags = 0;
  int32_t limit = 0;
  int32_t place = 0;
  int64_t wide = 0;
};

using R = Record;
// The position of a row is its bit in the masks of the XML functions: name is bit 0, limit bit 4,
// wide bit 6. Moving a row changes the masks expected below. The number after an XML name gives
// the writer's place; rows with 0 or none are read but not written. The row without an option name
// stays out of the registry.
constexpr OptionField<R> recordRows[] = {
    textOption(u"Name", &R::name, u"first").xml(u"name", 2).with(OptionRule::keptFromOutside),
    pathOption(u"Path", &R::path, u"record.txt", OptionRule::extraSet | OptionRule::inDataFolder |
                                                     OptionRule::emptyGetsDefault | OptionRule::noCopy)
        .xml(u"path", 0)
        .with(OptionRule::xmlFillsEmpty),
    textOption(u"Secret", &R::secret, nullptr, OptionRule::protectedText),
    flagsOption(u"Flags", &R::flags, 0x80000001).xml(u"flags", 1, 2).with(OptionRule::xmlPrefixed),
    intOption(u"Limit", &R::limit, 20).xml(u"limit", 3).xmlRange(1, 99),
    intOption(u"Place", &R::place, -1, OptionRule::extraSet).xml(u"place").with(OptionRule::xmlLeadingNumber),
    int64Option<R>(nullptr, &R::wide, 0x100000000LL).xml(u"wide", 4),
};
const OptionTable<Record> recordTable{recordRows};

std::string attributes(const KZNodeClass &element) {
  std::string out;
  for (uint64_t i = 1; i < element.attributeCount(); ++i) {
    // The copy gives a terminated string for the lookup by name.
    const std::u16string name(element.attributeAt(i)->name());
    // Each attribute ends with a space, the last one too, so the expected texts end with one.
    out += utf8(name) + "=" + utf8(element.getAttributeValue(name.c_str(), 1)) + " ";
  }
  return out;
}

// A global configuration whose data folder is "/data".
struct DataFolder {
  GlobalConfigClass global;
  DataFolder() { global.dataFolder.setString(u"/data"); }
};

TEST(OptionDescriptorsTest, DefaultsBySetAndCopies) {
  DataFolder folder;
  Record record;
  // The main set covers the rows not marked extraSet, so path and place keep their initial values
  // until the second reset.
  resetFields(record, recordTable, OptionRule::mainSet, &folder.global);
  EXPECT_EQ(utf8(record.name.view()), "first");
  EXPECT_EQ(record.flags, 0x80000001u);
  EXPECT_EQ(record.wide, 0x100000000LL);
  EXPECT_TRUE(record.path.isEmpty());
  EXPECT_EQ(record.place, 0);
  resetFields(record, recordTable, OptionRule::extraSet, &folder.global);
  EXPECT_EQ(utf8(record.path.view()), "/data/record.txt");
  EXPECT_EQ(record.place, -1);

  Record copy;
  // Filled beforehand, since an empty target could not show that copying leaves the field alone.
  copy.path.setString(u"/mine");
  copyFields(copy, record, recordTable);
  EXPECT_EQ(utf8(copy.name.view()), "first");
  EXPECT_EQ(copy.flags, 0x80000001u);
  EXPECT_EQ(utf8(copy.path.view()), "/mine"); // noCopy
}

TEST(OptionDescriptorsTest, XmlRulesAndWriterOrder) {
  Record record;
  record.path.setString(u"/held");
  KZNodeClass element;
  element.setElementName(StrStore(u"e"));
  // Each value tries one rule: flags is found under the prefix "rec", limit 100 lies just above
  // its range of 1 to 99, place stops at the first character that is no digit, and wide is 2^64-1,
  // which becomes -1 in the signed field.
  for (const auto &[name, value] : std::vector<std::pair<const char16_t *, const char16_t *>>{
           {u"name", u"n"}, {u"path", u"/other"}, {u"recflags", u"4294967295"}, {u"limit", u"100"},
           {u"place", u"-7x"}, {u"wide", u"18446744073709551615"}})
    element.addAttributeString(name, value);
  const uint64_t taken = readXmlFields(record, element, recordTable, u"rec");
  EXPECT_EQ(utf8(record.name.view()), "n");
  EXPECT_EQ(utf8(record.path.view()), "/held"); // taken only while empty
  EXPECT_EQ(record.flags, 0xFFFFFFFFu);
  EXPECT_EQ(record.limit, 0); // out of range
  EXPECT_EQ(record.place, -7);
  EXPECT_EQ(record.wide, -1);
  // Bits 0, 3, 5 and 6 are set: name, flags, place and wide. Path was already filled and limit was
  // out of range, so neither counts as taken.
  EXPECT_EQ(taken, 0b1101001u);
  EXPECT_EQ(xmlFieldBit<Record>(recordTable, u"limit"), 0b10000u);

  struct Row {
    uint32_t when;
    std::string expected;
  };
  // The flags row is written when its value 2 is among the bits of when: 0xFF has it, 1 does not.
  // Limit is written as 0, so its range applies to reading alone, and wide goes out unsigned
  // again.
  const Row rows[] = {
      {0xFF, "recflags=4294967295 name=n limit=0 wide=18446744073709551615 "},
      {1, "name=n limit=0 wide=18446744073709551615 "},
  };
  for (const Row &row : rows) {
    KZNodeClass written;
    written.setElementName(StrStore(u"w"));
    writeXmlFields(record, written, recordTable, u"rec", row.when);
    EXPECT_EQ(attributes(written), row.expected) << row.when;
  }
}

TEST(OptionDescriptorsTest, RegistryRules) {
  // Points the registry store to a fresh folder, so the key starts without values and the user's
  // own settings are left alone.
  setenv("XDG_CONFIG_HOME", testenv::freshDir("descriptorregistry").c_str(), 1);
  const std::u16string key = u"\\Software\\Test\\Descriptors";
  DataFolder folder;
  Record record;
  resetFields(record, recordTable, OptionRule::mainSet | OptionRule::extraSet, &folder.global);
  record.path.clear();
  {
    RegistryAccess registry;
    registry.openKey(key, true);
    // Reading also writes: values missing from the key are added from the record, which is why
    // four names exist afterwards without a write call.
    EXPECT_TRUE(readRegistryFields(record, registry, recordTable, &folder.global));
  }
  EXPECT_EQ(utf8(record.path.view()), "/data/record.txt"); // empty: the default, not written back
  registry::Store store;
  std::vector<std::u16string> names;
  // The store takes the key without the leading backslash that openKey is given.
  store.valueNames(registry::Root::currentUser, key.substr(1), names);
  // Path is missing because its default was filled in on reading, Secret because it has no
  // default, and wide because its row has no option name.
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Flags", u"Limit", u"Name", u"Place"}));

  record.secret.setString(u"pw-Zq9");
  record.flags = 0xFFFFFFFF;
  {
    RegistryAccess registry;
    registry.openKey(key, true);
    EXPECT_TRUE(writeRegistryFields(record, registry, recordTable));
  }
  registry::Value value;
  ASSERT_EQ(store.readValue(registry::Root::currentUser, key.substr(1), u"Secret", value), registry::Status::ok);
  // The stored text must not show the secret in readable form; the reader below gets it back in
  // full.
  EXPECT_EQ(utf8(value.text).find("Zq9"), std::string::npos);
  ASSERT_EQ(store.readValue(registry::Root::currentUser, key.substr(1), u"Flags", value), registry::Status::ok);
  EXPECT_EQ(value.type, registry::ValueType::int32);
  // The registry number is a signed 32-bit value, so 0xFFFFFFFF is stored as -1 and turns into the
  // same bits again when read.
  EXPECT_EQ(value.number, -1);

  Record reader;
  RegistryAccess registry;
  registry.openKey(key, true);
  EXPECT_TRUE(readRegistryFields(reader, registry, recordTable, &folder.global));
  EXPECT_EQ(utf8(reader.secret.view()), "pw-Zq9");
  EXPECT_EQ(reader.flags, 0xFFFFFFFFu);
}

TEST(OptionDescriptorsTest, KeptValuesGoBack) {
  Record first, second;
  first.name.setString(u"one");
  second.name.setString(u"two");
  first.flags = second.flags = 3;
  KeptOptionValues kept;
  kept.take(first, recordTable);
  // Both records are taken before either is put back, in the same order, and each must get its own
  // name again.
  kept.take(second, recordTable);
  first.name.setString(u"changed");
  second.name.clear();
  first.flags = second.flags = 9;
  kept.putBack(first, recordTable);
  kept.putBack(second, recordTable);
  EXPECT_EQ(utf8(first.name.view()), "one");
  EXPECT_EQ(utf8(second.name.view()), "two");
  // The flags row lacks keptFromOutside, so the later 9 stays.
  EXPECT_EQ(first.flags, 9u); // not kept
}

} // namespace
