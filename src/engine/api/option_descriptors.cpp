#include "engine/api/option_descriptors.h"

#include <string>

#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/registry_access.h"
#include "engine/api/option_xml.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace optionfield {

namespace {

// The attribute name of a row: the prefix and the row's name when the row asks for it.
StrStore attributeName(const OptionDescriptor &descriptor, const char16_t *prefix) {
  StrStore name;
  if ((descriptor.rules & OptionRule::xmlPrefixed) && prefix) name.setString(prefix);
  name.appendText(descriptor.xmlName);
  return name;
}

// The default of a text row.
void defaultText(const OptionDescriptor &descriptor, StrStore &out, const GlobalConfigClass *global) {
  if ((descriptor.rules & OptionRule::inDataFolder) && global)
    global->buildDataPath(out, descriptor.defaultText);
  else
    out.setString(descriptor.defaultText);
}

} // namespace

void reset(const OptionDescriptor &descriptor, const OptionSlot &field, const GlobalConfigClass *global) {
  switch (descriptor.type) {
  case OptionType::text: defaultText(descriptor, *field.text, global); break;
  case OptionType::int32: *field.int32 = static_cast<int32_t>(descriptor.defaultNumber); break;
  case OptionType::flags: *field.flags = static_cast<uint32_t>(descriptor.defaultNumber); break;
  case OptionType::int64: *field.int64 = descriptor.defaultNumber; break;
  }
}

void assign(const OptionDescriptor &descriptor, const OptionSlot &field, const OptionValue &value) {
  switch (descriptor.type) {
  case OptionType::text:
    if (field.text != value.text) *field.text = *value.text;
    break;
  case OptionType::int32: *field.int32 = static_cast<int32_t>(value.number); break;
  case OptionType::flags: *field.flags = static_cast<uint32_t>(value.number); break;
  case OptionType::int64: *field.int64 = value.number; break;
  }
}

bool readXml(const OptionDescriptor &descriptor, const OptionSlot &field, const KZNodeClass &element,
             const char16_t *prefix) {
  const StrStore name = attributeName(descriptor, prefix);
  switch (descriptor.type) {
  case OptionType::text:
    if ((descriptor.rules & OptionRule::xmlFillsEmpty) && !field.text->isEmpty()) return false;
    return optionxml::readText(element, name.c_str(), *field.text);
  case OptionType::int32: {
    if (descriptor.rules & OptionRule::xmlLeadingNumber)
      return optionxml::readLeadingNumber(element, name.c_str(), *field.int32);
    int32_t number = 0;
    if (!optionxml::readInt(element, name.c_str(), number) || number < descriptor.xmlLow || number > descriptor.xmlHigh)
      return false;
    *field.int32 = number;
    return true;
  }
  case OptionType::flags: return optionxml::readFlags(element, name.c_str(), *field.flags);
  case OptionType::int64: return optionxml::readInt64(element, name.c_str(), *field.int64);
  }
  return false;
}

void writeXml(const OptionDescriptor &descriptor, const OptionValue &value, KZNodeClass &element,
              const char16_t *prefix) {
  const StrStore name = attributeName(descriptor, prefix);
  switch (descriptor.type) {
  case OptionType::text: optionxml::writeText(element, name.c_str(), *value.text); break;
  case OptionType::int32: optionxml::writeInt(element, name.c_str(), static_cast<int32_t>(value.number)); break;
  case OptionType::flags: optionxml::writeFlags(element, name.c_str(), static_cast<uint32_t>(value.number)); break;
  case OptionType::int64: optionxml::writeInt64(element, name.c_str(), value.number); break;
  }
}

bool readRegistry(const OptionDescriptor &descriptor, const OptionSlot &field, RegistryAccess &registry,
                  const GlobalConfigClass *global) {
  uint32_t mode = RegistryAccess::writeBack;
  if (descriptor.rules & OptionRule::plainRead) mode = 0;
  if (descriptor.rules & OptionRule::protectedText) mode = RegistryAccess::protectedText;
  switch (descriptor.type) {
  case OptionType::int32: return registry.readInteger(descriptor.registryName, *field.int32, mode);
  case OptionType::flags: return registry.readUnsigned(descriptor.registryName, *field.flags, mode);
  case OptionType::int64: return registry.readInt64(descriptor.registryName, *field.int64, mode);
  case OptionType::text: break;
  }
  StrStore &text = *field.text;
  const bool ok = registry.readString(descriptor.registryName, text, mode);
  if (!text.isEmpty()) return ok;
  if (descriptor.rules & OptionRule::emptyGetsDefault) {
    defaultText(descriptor, text, global);
  } else if (descriptor.rules & OptionRule::programOnPath) {
    const std::u16string found = sysinfo::findProgram(descriptor.defaultText);
    text.setStringAndStringLength(found.data(), static_cast<int64_t>(found.size()));
  }
  return ok;
}

bool writeRegistry(const OptionDescriptor &descriptor, const OptionValue &value, RegistryAccess &registry) {
  switch (descriptor.type) {
  case OptionType::int32:
  case OptionType::flags: return registry.writeInteger(descriptor.registryName, static_cast<int32_t>(value.number));
  case OptionType::int64: return registry.writeInt64(descriptor.registryName, value.number);
  case OptionType::text: {
    const uint32_t mode = (descriptor.rules & OptionRule::protectedText) ? uint32_t{RegistryAccess::protectedText} : 0u;
    return registry.writeStrStoreValue(descriptor.registryName, *value.text, mode);
  }
  }
  return false;
}

} // namespace optionfield

std::u16string KeptOptionValues::valueText(const OptionDescriptor &row, const OptionValue &value) {
  if (value.text) return std::u16string(value.text->view());
  if (row.type != OptionType::flags) return u16::fromUtf8(std::to_string(value.number));
  static constexpr char16_t digits[] = u"0123456789ABCDEF";
  std::u16string text;
  auto bits = static_cast<uint64_t>(value.number) & 0xFFFFFFFFu;
  do {
    text.insert(text.begin(), digits[bits & 0xF]);
    bits >>= 4;
  } while (bits);
  return u"0x" + text;
}
