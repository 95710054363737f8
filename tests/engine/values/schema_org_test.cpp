// The vocabulary lookup: names found exactly or ignoring case, their type bits, flags and notes, and the two extra
// names.
#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "engine/values/schema_org.h"

namespace {

using namespace values;

// Looks up vocabulary names and checks the record that the lookup fills in. Tests go through
// lookup(), which presets types and linkFlags to values the lookup has to replace and drops the
// returned answer, so a name that was not found shows as a null name in the record. Expected type
// words are put together with bits() and compared as a whole, so an extra type bit fails as surely
// as a missing one. The record keeps the key as a pointer; the literals passed here outlive it.
SchemaOrgPropertyInfo lookup(const char16_t *key, int32_t flags) {
  SchemaOrgPropertyInfo record;
  record.key = key;
  record.types = 99; // reset by the lookup
  record.linkFlags = 0;
  isSchemaOrgPropertyName(record, flags);
  return record;
}

// Joins the bits by OR, so neither the order of the types nor a repeated one changes the word.
uint64_t bits(std::initializer_list<SchemaOrgType> types) {
  uint64_t word = 0;
  for (SchemaOrgType type : types) word |= schemaOrgTypeBit(type);
  return word;
}

TEST(SchemaOrg, NamesFoundWithTheirTypes) {
  struct Case {
    const char16_t *key;
    // Two bits: 1 admits the extra names and 2 ignores case. "homepage" is found with 1 but not
    // with 0 or 2. "ITEM" is found with 1 alone, so the extra names match in either case without
    // needing 2.
    int32_t flags;
    // Null, and not a types word of 0, marks a miss: "@id" is found and has no type bits.
    const char16_t *name; // null: not found
    uint64_t types;
  } cases[] = {
      {u"name", 0, u"name", bits({schemaText})},
      {u"Name", 0, nullptr, 0},
      {u"Name", 2, u"name", bits({schemaText})},
      {u"url", 0, u"url", bits({schemaUrl})},
      {u"datePublished", 0, u"datePublished", bits({schemaDate, schemaDateTime})},
      {u"author", 0, u"author", bits({schemaOrganization, schemaPerson})},
      {u"location", 0, u"location", bits({schemaPlace, schemaPostalAddress, schemaText, schemaOtherType})},
      {u"value", 0, u"value", bits({schemaBoolean, schemaNumber, schemaStructuredValue, schemaText})},
      {u"taxonRank", 0, u"taxonRank", bits({schemaPropertyValue, schemaText, schemaUrl})},
      {u"requiresSubscription", 0, u"requiresSubscription", bits({schemaBoolean, schemaMediaSubscription})},
      {u"@id", 0, u"@id", 0},
      {u"@ID", 0, nullptr, 0},
      {u"@ID", 2, u"@id", 0},
      {u"DATEPUBLISHED", 2, u"datePublished", bits({schemaDate, schemaDateTime})},
      {u"homepage", 0, nullptr, 0},
      {u"homepage", 2, nullptr, 0},
      {u"homepage", 1, u"homepage", 0},
      {u"ITEM", 1, u"item", 0},
      {u"", 3, nullptr, 0},
      {u"zoo", 3, nullptr, 0},
      {u"Zoo", 3, nullptr, 0},
      {u"1name", 3, nullptr, 0},
      {u"names", 0, nullptr, 0},
  };
  for (const Case &c : cases) {
    const SchemaOrgPropertyInfo record = lookup(c.key, c.flags);
    if (c.name) {
      // Stops the test here on a miss, since the next line would build a string from a null
      // pointer.
      ASSERT_NE(record.name, nullptr) << std::u16string(c.key).size();
      EXPECT_EQ(std::u16string(record.name), c.name);
    } else {
      EXPECT_EQ(record.name, nullptr) << std::u16string(c.key).size();
    }
    // Checked for misses too: the 99 set by lookup() must have become 0.
    EXPECT_EQ(record.types, c.types) << std::u16string(c.key).size();
    EXPECT_EQ(record.linkFlags, 32);
    // Follows bit 2 alone, so flags 1 gives true and flags 3 gives false, whether or not the name
    // was found.
    EXPECT_EQ(record.exactCase, !(c.flags & 2));
  }
}

// A retired or superseded name is still found, with its types; the note and its message number
// come on top of that.
TEST(SchemaOrg, FlagsAndNotes) {
  const SchemaOrgPropertyInfo stupid = lookup(u"stupidProperty", 0);
  EXPECT_EQ(stupid.types, bits({schemaQuantitativeValue}));
  EXPECT_EQ(stupid.noteMessageId, 2022032900);
  EXPECT_EQ(std::u16string(stupid.note), u"The \"stupidProperty\" term has been retired from the vocabulary.");
  const SchemaOrgPropertyInfo actors = lookup(u"actors", 0);
  EXPECT_EQ(actors.types, bits({schemaPerson}));
  EXPECT_EQ(std::u16string(actors.note), u"The term \"actors\" has been superseded by \"actor\".");
  EXPECT_EQ(actors.noteMessageId, 2022032903);
  const SchemaOrgPropertyInfo steps = lookup(u"steps", 0);
  EXPECT_TRUE(steps.spellCheckValue);
  EXPECT_EQ(steps.noteMessageId, 2022033003);
  // The plain case to set against the others: no note is a null pointer with the number -1, and
  // none of the three value flags is set.
  const SchemaOrgPropertyInfo name = lookup(u"name", 0);
  EXPECT_EQ(name.note, nullptr);
  EXPECT_EQ(name.noteMessageId, -1);
  EXPECT_FALSE(name.spellCheckValue || name.emailValue || name.linkValue);
  EXPECT_TRUE(lookup(u"email", 0).emailValue);
  EXPECT_TRUE(lookup(u"identifier", 0).linkValue);
  EXPECT_EQ(lookup(u"identifier", 0).types, bits({schemaOtherType, schemaText, schemaUrl}));
  EXPECT_TRUE(lookup(u"description", 0).spellCheckValue);
  const SchemaOrgPropertyInfo home = lookup(u"homepage", 1);
  EXPECT_TRUE(home.linkValue);
  SchemaOrgPropertyInfo none;
  EXPECT_FALSE(isSchemaOrgPropertyName(none, 3)); // no key
}

} // namespace
