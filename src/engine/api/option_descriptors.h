#pragma once
// Option records driven by one descriptor table each: a row per field says where the field is kept in the settings
// registry and in an XML element, what its default is and which rules its reading follows. The loops here reset,
// copy, read and write a record from its table; what a record does beyond that (fix-ups after a registry read,
// attributes with rules of their own) stays in the record's own code, next to its table.
//
// A table is a constexpr array of OptionField<record> rows (at most 64), passed around as an OptionTable. It lists
// the rows in the order of the registry: values are read and written in that order. The XML writer sets the
// attributes in the order of their writing positions (OptionField::xml), which may differ. The registry rules are
// those of base/registry_access.h, the XML rules those of engine/api/option_xml.h. Nothing here locks: a record
// belongs to one thread at a time.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/str_store.h"

class GlobalConfigClass;
class KZNodeClass;
class RegistryAccess;

// The kind of a field: a text, a signed 32-bit number, a flag word (unsigned 32 bits, every bit kept; in XML an
// unsigned decimal number) or a 64-bit number (a 64-bit registry value; in XML the unsigned number of its bits).
enum class OptionType : uint8_t { text, int32, flags, int64 };

// The rules of a row (bits of OptionDescriptor::rules).
struct OptionRule {
  enum : uint32_t {
    // The default sets a row belongs to; a record's reset names the sets it restores. A row in neither set has no
    // default here (it keeps its value, or its record sets it).
    mainSet = 0x1,
    extraSet = 0x2,
    // Registry reading: by default a missing value is written back with the field's value. plainRead writes
    // nothing back (file and program paths); protectedText keeps the text only in protected form and never writes
    // it back.
    plainRead = 0x10,
    protectedText = 0x20,
    // The default text is a file name in the data folder (GlobalConfigClass::buildDataPath).
    inDataFolder = 0x40,
    // A registry read that leaves the text empty gives it its default.
    emptyGetsDefault = 0x80,
    // A registry read that leaves the text empty gives it the program named by the default text, found on PATH
    // (or none); the field is never reset.
    programOnPath = 0x100,
    // XML: the attribute is taken only while the field is empty.
    xmlFillsEmpty = 0x1000,
    // XML: any value gives its leading signed decimal number, 0 when there is none.
    xmlLeadingNumber = 0x2000,
    // XML: the attribute's name is the reader's and writer's prefix followed by the row's name.
    xmlPrefixed = 0x4000,
    // Copies leave the field alone.
    noCopy = 0x10000,
    // An options file from outside the user's own settings never changes the field (see KeptOptionValues).
    keptFromOutside = 0x20000,
  };
};

// What a row says, apart from the field it names.
struct OptionDescriptor {
  OptionType type = OptionType::text;
  const char16_t *registryName = nullptr; // null: not in the registry
  const char16_t *xmlName = nullptr;      // null: not in XML
  uint8_t xmlPosition = 0;                // the writer's order (1 first); 0: read, never written
  uint8_t xmlWhen = 1;                    // the writer sets the attribute when its mask holds one of these bits
  uint32_t rules = 0;
  const char16_t *defaultText = nullptr;  // a text's default (null: empty), its data-folder file or its program
  int64_t defaultNumber = 0;
  int32_t xmlLow = INT32_MIN;             // XML: a number outside xmlLow..xmlHigh is not taken
  int32_t xmlHigh = INT32_MAX;
};

// The field of one record that a row names, as the loops reach it.
struct OptionSlot {
  StrStore *text = nullptr;
  int32_t *int32 = nullptr;
  uint32_t *flags = nullptr;
  int64_t *int64 = nullptr;
};

// The value of a field as the writers read it: the text, or the number widened (a flag word without its sign).
struct OptionValue {
  const StrStore *text = nullptr;
  int64_t number = 0;
};

// One row: the descriptor and the member it names (of the kind its type says).
template <class G> struct OptionField : OptionDescriptor {
  StrStore G::*text = nullptr;
  int32_t G::*int32 = nullptr;
  uint32_t G::*flags = nullptr;
  int64_t G::*int64 = nullptr;

  // The XML attribute name and the writer's position (0: read only) and mask bits.
  constexpr OptionField xml(const char16_t *name, uint8_t position = 0, uint8_t when = 1) const {
    OptionField row = *this;
    row.xmlName = name;
    row.xmlPosition = position;
    row.xmlWhen = when;
    return row;
  }
  // More rules.
  constexpr OptionField with(uint32_t more) const {
    OptionField row = *this;
    row.rules |= more;
    return row;
  }
  // XML: only numbers from low to high are taken.
  constexpr OptionField xmlRange(int32_t low, int32_t high) const {
    OptionField row = *this;
    row.xmlLow = low;
    row.xmlHigh = high;
    return row;
  }

  OptionSlot slot(G &record) const {
    OptionSlot s;
    if (text) s.text = &(record.*text);
    if (int32) s.int32 = &(record.*int32);
    if (flags) s.flags = &(record.*flags);
    if (int64) s.int64 = &(record.*int64);
    return s;
  }
  OptionValue value(const G &record) const {
    OptionValue v;
    if (text) v.text = &(record.*text);
    if (int32) v.number = record.*int32;
    if (flags) v.number = record.*flags;
    if (int64) v.number = record.*int64;
    return v;
  }
};

// The rows, by kind: registry name, member, default, rules.
template <class G>
constexpr OptionField<G> optionRow(OptionType type, const char16_t *registryName, int64_t defaultNumber,
                                   uint32_t rules) {
  OptionField<G> row;
  row.type = type;
  row.registryName = registryName;
  row.defaultNumber = defaultNumber;
  row.rules = rules;
  return row;
}
template <class G>
constexpr OptionField<G> textOption(const char16_t *registryName, StrStore G::*member,
                                    const char16_t *defaultText = nullptr, uint32_t rules = OptionRule::mainSet) {
  OptionField<G> row = optionRow<G>(OptionType::text, registryName, 0, rules);
  row.text = member;
  row.defaultText = defaultText;
  return row;
}
template <class G>
constexpr OptionField<G> intOption(const char16_t *registryName, int32_t G::*member, int32_t defaultValue = 0,
                                   uint32_t rules = OptionRule::mainSet) {
  OptionField<G> row = optionRow<G>(OptionType::int32, registryName, defaultValue, rules);
  row.int32 = member;
  return row;
}
template <class G>
constexpr OptionField<G> flagsOption(const char16_t *registryName, uint32_t G::*member, uint32_t defaultValue = 0,
                                     uint32_t rules = OptionRule::mainSet) {
  OptionField<G> row = optionRow<G>(OptionType::flags, registryName, defaultValue, rules);
  row.flags = member;
  return row;
}
template <class G>
constexpr OptionField<G> int64Option(const char16_t *registryName, int64_t G::*member, int64_t defaultValue = 0,
                                     uint32_t rules = OptionRule::mainSet) {
  OptionField<G> row = optionRow<G>(OptionType::int64, registryName, defaultValue, rules);
  row.int64 = member;
  return row;
}
// A file or program path: read without writing back, never reset unless a default set is given.
template <class G>
constexpr OptionField<G> pathOption(const char16_t *registryName, StrStore G::*member,
                                    const char16_t *defaultText = nullptr, uint32_t rules = 0) {
  return textOption<G>(registryName, member, defaultText, rules | OptionRule::plainRead);
}

// The work on one field (option_descriptors.cpp). global serves defaults in the data folder (may be null when no
// row has one).
namespace optionfield {
void reset(const OptionDescriptor &descriptor, const OptionSlot &field, const GlobalConfigClass *global);
void assign(const OptionDescriptor &descriptor, const OptionSlot &field, const OptionValue &value);
// Whether the attribute was taken.
bool readXml(const OptionDescriptor &descriptor, const OptionSlot &field, const KZNodeClass &element,
             const char16_t *prefix);
void writeXml(const OptionDescriptor &descriptor, const OptionValue &value, KZNodeClass &element,
              const char16_t *prefix);
bool readRegistry(const OptionDescriptor &descriptor, const OptionSlot &field, RegistryAccess &registry,
                  const GlobalConfigClass *global);
bool writeRegistry(const OptionDescriptor &descriptor, const OptionValue &value, RegistryAccess &registry);
} // namespace optionfield

// A record's table as the loops take it (a plain array converts).
template <class G> using OptionTable = std::type_identity_t<std::span<const OptionField<G>>>;

// --- the loops ---------------------------------------------------------------------------------------------------

// Restores the defaults of the rows in any of the sets (OptionRule::mainSet, extraSet).
template <class G>
void resetFields(G &record, OptionTable<G> table, uint32_t sets,
                  const GlobalConfigClass *global = nullptr) {
  for (const OptionField<G> &row : table)
    if (row.rules & sets) optionfield::reset(row, row.slot(record), global);
}

// Copies every row but those marked noCopy.
template <class G> void copyFields(G &record, const G &from, OptionTable<G> table) {
  if (&record == &from) return;
  for (const OptionField<G> &row : table)
    if (!(row.rules & OptionRule::noCopy)) optionfield::assign(row, row.slot(record), row.value(from));
}

// Reads the attributes of the rows; bit i of the answer tells that row i took its attribute.
template <class G>
uint64_t readXmlFields(G &record, const KZNodeClass &element, OptionTable<G> table,
                        const char16_t *prefix = nullptr) {
  uint64_t taken = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].xmlName && optionfield::readXml(table[i], table[i].slot(record), element, prefix))
      taken |= uint64_t{1} << i;
  }
  return taken;
}

// The bit of readXmlFields' answer for the row named xmlName (0 when none is).
template <class G> uint64_t xmlFieldBit(OptionTable<G> table, std::u16string_view xmlName) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].xmlName && xmlName == table[i].xmlName) return uint64_t{1} << i;
  return 0;
}

// Sets the attributes of the written rows whose xmlWhen meets when, in the order of their positions.
template <class G>
void writeXmlFields(const G &record, KZNodeClass &element, OptionTable<G> table,
                     const char16_t *prefix = nullptr, uint32_t when = 0xFF) {
  for (uint8_t position = 1; position != 0; ++position) {
    bool found = false;
    for (const OptionField<G> &row : table) {
      if (row.xmlPosition != position) continue;
      found = true;
      if (row.xmlWhen & when) optionfield::writeXml(row, row.value(record), element, prefix);
    }
    if (!found) return;
  }
}

// Reads the rows kept in the registry (from the open key), in table order; false when one could not be read.
template <class G>
bool readRegistryFields(G &record, RegistryAccess &registry, OptionTable<G> table,
                         const GlobalConfigClass *global = nullptr) {
  bool ok = true;
  for (const OptionField<G> &row : table)
    if (row.registryName) ok &= optionfield::readRegistry(row, row.slot(record), registry, global);
  return ok;
}

// Writes the rows kept in the registry into the open key; false when one could not be written.
template <class G>
bool writeRegistryFields(const G &record, RegistryAccess &registry, OptionTable<G> table) {
  bool ok = true;
  for (const OptionField<G> &row : table)
    if (row.registryName) ok &= optionfield::writeRegistry(row, row.value(record), registry);
  return ok;
}

// The values of the rows marked keptFromOutside, taken from records and put back into them in the same order.
class KeptOptionValues {
public:
  template <class G> void take(const G &record, OptionTable<G> table) {
    for (const OptionField<G> &row : table)
      if (row.rules & OptionRule::keptFromOutside) values_.emplace_back(row.value(record));
  }
  // Put back in the order taken: the records and tables of take, once each.
  template <class G> void putBack(G &record, OptionTable<G> table) {
    for (const OptionField<G> &row : table)
      if (row.rules & OptionRule::keptFromOutside)
        optionfield::assign(row, row.slot(record), values_.at(next_++).get());
  }

  // A kept field whose value in a record differs from the one taken: the field's name (its registry value, else its
  // XML attribute) and both values as texts (a flag word in hexadecimal).
  struct Change {
    std::u16string name;
    std::u16string before;
    std::u16string after;
  };
  // Appends the changes of the record's kept fields; taken counts the values of earlier records (the order of take)
  // and moves past this record's.
  template <class G> void compare(const G &record, OptionTable<G> table, std::vector<Change> &changes,
                                  size_t &taken) const {
    for (const OptionField<G> &row : table) {
      if (!(row.rules & OptionRule::keptFromOutside)) continue;
      const Kept &kept = values_.at(taken++);
      const OptionValue now = row.value(record);
      const bool same = kept.isText ? (now.text && now.text->view() == kept.text.view()) : now.number == kept.number;
      if (!same)
        changes.push_back({row.registryName ? row.registryName : row.xmlName, valueText(row, kept.get()),
                           valueText(row, now)});
    }
  }

private:
  // A value as a text: a text as it is, a flag word as "0x" and hexadecimal digits, another number in decimal.
  static std::u16string valueText(const OptionDescriptor &row, const OptionValue &value);

  // A copy of one value.
  struct Kept {
    StrStore text;
    int64_t number = 0;
    bool isText = false;
    explicit Kept(const OptionValue &value) : text(value.text ? *value.text : StrStore()), number(value.number),
                                      isText(value.text != nullptr) {}
    OptionValue get() const { return {isText ? &text : nullptr, number}; }
  };
  std::vector<Kept> values_;
  size_t next_ = 0;
};
