/*
 * Moves one table row's value between its field, its default and the registry. The row's type
 * picks which pointer of the slot is followed, so type and member must agree: the slot's other
 * pointers are null. Reading and writing share the caller's note of the key opened last, so a run
 * of rows under one key opens it once. On reading, numbers of every width pass through one
 * int64_t, which lets a single set of repair rules serve them.
 */
#include "editor/app/common/editor_setting_fields.h"

#include "base/registry_access.h"

namespace settingfield {

namespace {

// The repair rules of a number row.
int64_t repaired(const SettingDescriptor &row, int64_t value) {
  // The first rule that applies decides, and its result is not checked against the later ones:
  // with range(1, 10, 5) a value of 12 becomes 5 and 10 stays. The rules share low, so a row that
  // combines them gives it several meanings.
  if ((row.rules & settingrule::keepInRange) && (value < row.low || value > row.high)) return row.repair;
  if ((row.rules & settingrule::atLeast) && value < row.low) return row.low;
  if ((row.rules & settingrule::replaceValue) && value == row.low) return row.repair;
  return value;
}

} // namespace

void reset(const SettingDescriptor &row, const SettingSlot &field) {
  if (row.rules & settingrule::recordDefault) return;
  switch (row.type) {
  case SettingType::text: field.text->setString(row.defaultText); break;
  case SettingType::int32: *field.int32 = static_cast<int32_t>(row.defaultNumber); break;
  case SettingType::uint32: *field.uint32 = static_cast<uint32_t>(row.defaultNumber); break;
  case SettingType::int64:
  case SettingType::int64ReadAs32: *field.int64 = row.defaultNumber; break;
  }
}

void openKey(const char16_t *key, RegistryAccess &registry, const char16_t *&openKey) {
  // Compares addresses, not characters: an equal path held elsewhere is merely opened again.
  if (openKey == key) return;
  registry.openKey(key, true);
  openKey = key;
}

bool read(const SettingDescriptor &row, const SettingSlot &field, RegistryAccess &registry, const char16_t *&open) {
  openKey(row.key, registry, open);
  const uint32_t options = (row.rules & settingrule::noDefaultWrite) ? 0u : uint32_t{RegistryAccess::writeBack};
  if (row.type == SettingType::text) return registry.readString(row.name, *field.text, options);

  int64_t value = 0;
  bool ok = false;
  switch (row.type) {
  case SettingType::int32: {
    int32_t number = *field.int32;
    ok = registry.readInteger(row.name, number, options);
    value = number;
    break;
  }
  case SettingType::uint32: {
    uint32_t number = *field.uint32;
    ok = registry.readUnsigned(row.name, number, options);
    value = number;
    break;
  }
  case SettingType::int64:
    value = *field.int64;
    ok = registry.readInt64(row.name, value, options);
    break;
  case SettingType::int64ReadAs32:
    value = *field.int64;
    ok = registry.readInteger64To32(row.name, value, options);
    break;
  case SettingType::text: break;
  }
  // A value that is there but does not read as a number (a text of other digits, data of another type) leaves the
  // setting as it was, its default; only a store that cannot be read fails the read.
  if (!ok && registry.valueExists(row.name)) ok = true;
  // Returns before the field is assigned, so a stored 0 or -3 leaves the field's earlier value in
  // place.
  if ((row.rules & settingrule::onlyPositive) && value <= 0) return ok;
  // The repair reaches the field only; this function does not write it back to the registry.
  value = repaired(row, value);
  switch (row.type) {
  case SettingType::int32: *field.int32 = static_cast<int32_t>(value); break;
  case SettingType::uint32: *field.uint32 = static_cast<uint32_t>(value); break;
  case SettingType::int64:
  case SettingType::int64ReadAs32: *field.int64 = value; break;
  case SettingType::text: break;
  }
  return ok;
}

bool write(const SettingDescriptor &row, const SettingSlot &field, RegistryAccess &registry, const char16_t *&open) {
  openKey(row.key, registry, open);
  switch (row.type) {
  case SettingType::text: return registry.writeString(row.name, field.text->c_str());
  case SettingType::int32: return registry.writeInteger(row.name, *field.int32);
  // The cast keeps the 32 bits, so 4294967295 is passed on as -1.
  case SettingType::uint32: return registry.writeInteger(row.name, static_cast<int32_t>(*field.uint32));
  case SettingType::int64:
  case SettingType::int64ReadAs32: return registry.writeInt64(row.name, *field.int64);
  }
  return false;
}

} // namespace settingfield
