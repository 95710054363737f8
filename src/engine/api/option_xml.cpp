#include "engine/api/option_xml.h"

#include "base/kz_node.h"
#include "base/str_store.h"
#include "platform/text.h"

namespace optionxml {

namespace {

// The value of the real attribute called name when it has one.
const StrStore *attributeValue(const KZNodeClass &element, const char16_t *name) {
  return element.getAttributeValueStr(name, 1);
}

// The number of a value made of the digits 0 to 9 alone (empty: 0), saturated at limit; false for any other value.
bool digitsValue(const StrStore *value, uint64_t limit, uint64_t &number) {
  if (!value) return false;
  number = 0;
  for (char16_t unit : value->view()) {
    if (unit < u'0' || unit > u'9') return false;
    const uint64_t digit = static_cast<uint64_t>(unit - u'0');
    number = number > (limit - digit) / 10 ? limit : number * 10 + digit;
  }
  return true;
}

} // namespace

bool hasResetToDefault(const KZNodeClass &element) {
  return element.findAttributeByName(u"resettodefault", 1) != nullptr;
}

bool readText(const KZNodeClass &element, const char16_t *name, StrStore &value) {
  const StrStore *text = attributeValue(element, name);
  if (!text) return false;
  if (text != &value) value = *text;
  return true;
}

bool readFlags(const KZNodeClass &element, const char16_t *name, uint32_t &value) {
  uint64_t number;
  if (!digitsValue(attributeValue(element, name), UINT32_MAX, number)) return false;
  value = static_cast<uint32_t>(number);
  return true;
}

bool readInt(const KZNodeClass &element, const char16_t *name, int32_t &value) {
  uint64_t number;
  if (!digitsValue(attributeValue(element, name), INT32_MAX, number)) return false;
  value = static_cast<int32_t>(number);
  return true;
}

bool readInt64(const KZNodeClass &element, const char16_t *name, int64_t &value) {
  uint64_t number;
  if (!digitsValue(attributeValue(element, name), UINT64_MAX, number)) return false;
  value = static_cast<int64_t>(number);
  return true;
}

bool readLeadingNumber(const KZNodeClass &element, const char16_t *name, int32_t &value) {
  const StrStore *text = attributeValue(element, name);
  if (!text) return false;
  value = u16::toInt(text->c_str());
  return true;
}

void writeText(KZNodeClass &element, const char16_t *name, const StrStore &value) {
  element.setAttribute(name, value.c_str(), 1);
}

void writeFlags(KZNodeClass &element, const char16_t *name, uint32_t value) {
  element.setAttribute(name, StrStore(value).c_str(), 1);
}

void writeInt(KZNodeClass &element, const char16_t *name, int32_t value) {
  element.setAttribute(name, StrStore(value).c_str(), 1);
}

void writeInt64(KZNodeClass &element, const char16_t *name, int64_t value) {
  element.setAttribute(name, StrStore(static_cast<uint64_t>(value)).c_str(), 1);
}

} // namespace optionxml
