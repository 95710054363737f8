#pragma once
// The property names of the structured-data vocabulary (schema.org): a built-in copy of 1,094 names with the kinds
// of value each takes and a few handling flags (a generated table: schema_org_data.inc, tools/gen_schema_org.py).
// The lookup reports nothing; it fills a record.
#include <cstdint>
#include <string_view>

class StrStore;

namespace values {

// Value-type bits of SchemaOrgPropertyInfo::types, by bit number (bits 40 to 63 are never set).
enum SchemaOrgType : uint8_t {
  schemaArticle = 0, schemaBoolean = 1, schemaCountry = 2, schemaCreativeWork = 3, schemaDate = 4,
  schemaDateTime = 5, schemaDefinedTerm = 6, schemaDistance = 7, schemaDuration = 8, schemaImageObject = 9,
  schemaInteger = 10, schemaItemList = 11, schemaLanguage = 12, schemaListItem = 13, schemaMediaObject = 14,
  schemaMediaSubscription = 15, schemaMonetaryAmount = 16, schemaNumber = 17, schemaOtherType = 18,
  schemaPerson = 19, schemaPlace = 20, schemaPropertyValue = 21, schemaQualitativeValue = 22,
  schemaQuantitativeValue = 23, schemaRating = 24, schemaStructuredValue = 25, schemaText = 26, schemaThing = 27,
  schemaTime = 28, schemaUrl = 29, schemaWebContent = 30, schemaWebPage = 31, schemaContactPoint = 32,
  schemaPostalAddress = 33, schemaOrganization = 34, schemaAction = 35, schemaGeoShape = 36, schemaProduct = 37,
  schemaEvent = 38, schemaService = 39,
};

constexpr uint64_t schemaOrgTypeBit(SchemaOrgType type) { return uint64_t{1} << type; }

// The flags of a vocabulary row.
enum SchemaOrgFlag : uint8_t {
  schemaOrgLinkValue = 0x1,  // an http: or https: value is a link even without the URL type
  schemaOrgSpellCheck = 0x2, // the value is natural-language text to spell-check
  schemaOrgEmail = 0x4,      // the value must be an e-mail address
};

struct SchemaOrgPropertyInfo {
  const char16_t *name = nullptr; // the vocabulary's form of the name when found, else null
  std::u16string_view key;        // the name to look up, set by the caller (read, not kept)
  const char16_t *note = nullptr; // for superseded and retired terms, the sentence that says so
  uint64_t types = 0;             // SchemaOrgType bits; none when no type is known
  int32_t linkFlags = 32;         // the flags of links recorded from the property's values
  int32_t noteMessageId = -1;     // the message number of the note, -1 without one
  bool emailValue = false;
  bool spellCheckValue = false;
  bool exactCase = true;          // false when the lookup ignored case
  bool linkValue = false;
};

// Flags of isSchemaOrgPropertyName.
inline constexpr int32_t schemaOrgExtraNames = 1; // homepage and item are known too (as links, without types)
inline constexpr int32_t schemaOrgIgnoreCase = 2;

// Looks record.key up: resets every other field, then fills them from the row found. A key that begins with '@' or
// a lower-case letter is compared as a whole (flag 2: ignoring case, its first letter lower-cased). Answers whether
// the name was found (record.name is not null).
bool isSchemaOrgPropertyName(SchemaOrgPropertyInfo &record, int32_t flags);

} // namespace values
