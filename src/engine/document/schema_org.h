#pragma once
// The schema.org properties that the structured-data walk of checkJSON() knows (a generated table: schema_org.cpp,
// tools/gen_schema_org.py): looked up by name exactly or ignoring case, each with the kinds of value it expects.
#include <cstdint>
#include <string_view>

// Marks of a property.
enum SchemaOrgMark : uint8_t {
  markEmail = 0x1,        // the value is an e-mail address
  markSpellCheck = 0x2,   // the text is spell-checked
  markUrlFormFree = 0x4,  // no URL form is required of a value that may also be another type
  markTextFormFree = 0x8, // no text form is required of a value that may also be another type
};

struct SchemaOrgProperty {
  // Bits of the value-type word.
  static constexpr int64_t typeUrl = 0x20000000;
  static constexpr int64_t typeText = 0x4000000;
  static constexpr int64_t typeInteger = 1024;
  static constexpr int64_t typeNumber = 0x20000;
  static constexpr int64_t typeBoolean = 2;

  const char16_t *name;       // as the vocabulary spells it
  int64_t typeWord;           // the bits of the types the value may have (another type of the vocabulary: 0x1)
  uint8_t marks;              // SchemaOrgMark bits
  const char16_t *supersededBy; // the property that replaces this one; empty when none
};

namespace schema_org {

// The property of that exact name, or null.
const SchemaOrgProperty *findProperty(std::u16string_view name);
// The property whose name equals name ignoring ASCII case, or null.
const SchemaOrgProperty *findPropertyNoCase(std::u16string_view name);

} // namespace schema_org
