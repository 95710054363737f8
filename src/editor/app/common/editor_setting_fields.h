#pragma once
// The editor's settings as descriptor tables: one table per record, a row per stored value, giving the registry key
// and value name, the type, the default and the rule applied when the value is read. The loops here set a record's
// defaults and read and write it row by row, in the order of its table; what a value needs beyond its row (a
// default worked out from other values, a value written through an operation of its record) stays with the settings
// code (editor_settings.cpp).
//
// Reading takes the field's current value as the default: a missing value keeps it and, unless the row says
// otherwise, writes it into the open key. The registry rules are those of base/registry_access.h.
#include <cstdint>
#include <span>
#include <type_traits>

#include "base/str_store.h"

class RegistryAccess;

// How a value is stored: a text, a 32-bit number (signed or unsigned), a 64-bit number, or a 64-bit number of which
// the editor reads the low 32 bits (and writes all 64).
enum class SettingType : uint8_t { text, int32, uint32, int64, int64ReadAs32 };

// The rules of a row (bits of SettingDescriptor::rules).
namespace settingrule {
inline constexpr uint32_t readOnly = 0x1;       // read at start, never written at shutdown
inline constexpr uint32_t noDefaultWrite = 0x2; // a missing value is not written at start
inline constexpr uint32_t ownWrite = 0x4;       // written at shutdown by the settings code, not by the loop
inline constexpr uint32_t keepInRange = 0x8;    // a number outside low..high becomes repair
inline constexpr uint32_t atLeast = 0x10;       // a number below low becomes low
inline constexpr uint32_t replaceValue = 0x20;  // the number low becomes repair
inline constexpr uint32_t onlyPositive = 0x40;  // a number that is not above 0 is not taken
inline constexpr uint32_t recordDefault = 0x80; // the default is the record's own (no reset from the table)
} // namespace settingrule

struct SettingDescriptor {
  const char16_t *key = nullptr;  // the key's path from the root (editorkeys)
  const char16_t *name = nullptr; // the value's name
  SettingType type = SettingType::text;
  uint32_t rules = 0;
  int64_t defaultNumber = 0;
  const char16_t *defaultText = nullptr; // null: empty
  int64_t low = 0, high = 0, repair = 0;
};

// The field a row names, as the loops reach it.
struct SettingSlot {
  StrStore *text = nullptr;
  int32_t *int32 = nullptr;
  uint32_t *uint32 = nullptr;
  int64_t *int64 = nullptr;
};

template <class R> struct SettingField : SettingDescriptor {
  StrStore R::*text = nullptr;
  int32_t R::*int32 = nullptr;
  uint32_t R::*uint32 = nullptr;
  int64_t R::*int64 = nullptr;

  constexpr SettingField with(uint32_t more) const {
    SettingField row = *this;
    row.rules |= more;
    return row;
  }
  // Kept from low to high, else repair.
  constexpr SettingField range(int64_t from, int64_t to, int64_t otherwise) const {
    SettingField row = with(settingrule::keepInRange);
    row.low = from;
    row.high = to;
    row.repair = otherwise;
    return row;
  }
  // Raised to at least minimum.
  constexpr SettingField atLeast(int64_t minimum) const {
    SettingField row = with(settingrule::atLeast);
    row.low = minimum;
    return row;
  }
  // The number from becomes to.
  constexpr SettingField replacing(int64_t from, int64_t to) const {
    SettingField row = with(settingrule::replaceValue);
    row.low = from;
    row.repair = to;
    return row;
  }

  SettingSlot slot(R &record) const {
    SettingSlot s;
    if (text) s.text = &(record.*text);
    if (int32) s.int32 = &(record.*int32);
    if (uint32) s.uint32 = &(record.*uint32);
    if (int64) s.int64 = &(record.*int64);
    return s;
  }
};

// The rows, by kind: key, value name, member, default.
template <class R>
constexpr SettingField<R> textSetting(const char16_t *key, const char16_t *name, StrStore R::*member,
                                      const char16_t *defaultText = nullptr) {
  SettingField<R> row;
  row.key = key;
  row.name = name;
  row.type = SettingType::text;
  row.defaultText = defaultText;
  row.text = member;
  return row;
}
template <class R>
constexpr SettingField<R> intSetting(const char16_t *key, const char16_t *name, int32_t R::*member,
                                     int32_t defaultValue) {
  SettingField<R> row;
  row.key = key;
  row.name = name;
  row.type = SettingType::int32;
  row.defaultNumber = defaultValue;
  row.int32 = member;
  return row;
}
template <class R>
constexpr SettingField<R> unsignedSetting(const char16_t *key, const char16_t *name, uint32_t R::*member,
                                          uint32_t defaultValue) {
  SettingField<R> row;
  row.key = key;
  row.name = name;
  row.type = SettingType::uint32;
  row.defaultNumber = defaultValue;
  row.uint32 = member;
  return row;
}
template <class R>
constexpr SettingField<R> int64Setting(const char16_t *key, const char16_t *name, int64_t R::*member,
                                       int64_t defaultValue, SettingType type = SettingType::int64) {
  SettingField<R> row;
  row.key = key;
  row.name = name;
  row.type = type;
  row.defaultNumber = defaultValue;
  row.int64 = member;
  return row;
}

// The work on one row (editor_setting_fields.cpp). The reader and writer open the row's key unless openKey (the
// key opened last, updated here) names it already.
namespace settingfield {
void reset(const SettingDescriptor &row, const SettingSlot &field);
bool read(const SettingDescriptor &row, const SettingSlot &field, RegistryAccess &registry, const char16_t *&openKey);
bool write(const SettingDescriptor &row, const SettingSlot &field, RegistryAccess &registry, const char16_t *&openKey);
// Opens key (creating it) unless it is open already.
void openKey(const char16_t *key, RegistryAccess &registry, const char16_t *&openKey);
} // namespace settingfield

template <class R> using SettingTable = std::type_identity_t<std::span<const SettingField<R>>>;

// Gives every field of the table its default.
template <class R> void resetSettings(SettingTable<R> table, R &record) {
  for (const SettingField<R> &row : table) settingfield::reset(row, row.slot(record));
}

// Reads every row; false when any read failed (the others are read all the same).
template <class R>
bool readSettings(SettingTable<R> table, R &record, RegistryAccess &registry, const char16_t *&openKey) {
  bool ok = true;
  for (const SettingField<R> &row : table)
    if (!settingfield::read(row, row.slot(record), registry, openKey)) ok = false;
  return ok;
}

// Writes every row that is written at shutdown; false when any write failed.
template <class R>
bool writeSettings(SettingTable<R> table, R &record, RegistryAccess &registry, const char16_t *&openKey) {
  bool ok = true;
  for (const SettingField<R> &row : table) {
    if (row.rules & (settingrule::readOnly | settingrule::ownWrite)) continue;
    if (!settingfield::write(row, row.slot(record), registry, openKey)) ok = false;
  }
  return ok;
}
