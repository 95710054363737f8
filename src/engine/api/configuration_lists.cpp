#include "engine/api/configuration_lists.h"

#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/text_search.h"
#include "engine/api/config_class.h"
#include "engine/values/media_types.h"
#include "engine/config/cfg_store.h"
#include "engine/api/message_filters.h"
#include "platform/text.h"

namespace {

constexpr const char16_t *entryName = msgIdCfgElement;
// Bit of OutputFlags40: message filters apply to the output.
constexpr uint32_t outputMessageFilters = 0x400000;

// The entry whose attribute equals value exactly; null when there is none (or no document).
KZNodeClass *findEntry(const ConfigClass &configuration, const char16_t *attribute, const char16_t *value) {
  KZNodeClass *root = configuration.messageFilterRoot;
  if (!root || !value) return nullptr;
  int64_t running = 0;
  return root->findChildByAttribute(entryName, attribute, value, running, 8);
}

KZNodeClass *findEntryByNumber(const ConfigClass &configuration, int64_t number) {
  StrStore id(number);
  return findEntry(configuration, u"id", id.c_str());
}

// The entry found by its attribute, or a new one holding only that attribute; null without a document.
KZNodeClass *findOrAddEntry(ConfigClass &configuration, const char16_t *attribute, const char16_t *value) {
  if (KZNodeClass *entry = findEntry(configuration, attribute, value)) return entry;
  KZNodeClass *root = configuration.messageFilterRoot;
  if (!root) return nullptr;
  KZNodeClass *entry = root->getOrAddChildElement(entryName, 0);
  entry->addAttributeString(attribute, value);
  return entry;
}

// Whether the entry is disabled: "disable" is "true" ignoring case.
bool isDisabled(const KZNodeClass *entry) {
  const char16_t *disable = entry ? entry->getAttributeValue(u"disable", 0) : nullptr;
  return disable && u16::compareNoCase(disable, u"true") == 0;
}

// The loaded database of the configuration, or null.
const CfgStore *loadedStore(const ConfigClass &configuration) {
  return configuration.store && configuration.store->loaded ? configuration.store.get() : nullptr;
}

} // namespace

bool getMessageFilterInteger(ConfigClass &configuration, int32_t id, int64_t index, int64_t &out) {
  switch (id) {
  case 13000: {
    out = 5;
    const KZNodeClass *entry = index >= 1 ? findEntryByNumber(configuration, index) : nullptr;
    const char16_t *type = entry ? entry->getAttributeValue(u"msgtype", 0) : nullptr;
    if (!type) return true;
    static const char16_t *const names[] = {u"error", u"warning", u"comment", u"message"};
    for (int i = 0; i < 4; ++i) {
      if (u16::compare(type, names[i]) == 0) out = i + 1;
    }
    return true;
  }
  case 13002:
    if (!(configuration.validator.outputFlags & outputMessageFilters)) {
      out = 1;
      return true;
    }
    [[fallthrough]];
  case 13001:
    out = index >= 1 && isDisabled(findEntryByNumber(configuration, index)) ? 0 : 1;
    return true;
  default:
    return false;
  }
}

bool setMessageFilterInteger(ConfigClass &configuration, int32_t id, int64_t index, int32_t value) {
  if (id != 13000 && id != 13001) return false;
  if (index < 1 || (id == 13000 && (value < 1 || value > 5))) return true;
  StrStore number(index);
  KZNodeClass *entry = findOrAddEntry(configuration, u"id", number.c_str());
  if (!entry) return true;
  if (id == 13000) {
    static const char16_t *const names[] = {u"error", u"warning", u"comment", u"message", u"default"};
    entry->setAttribute(u"msgtype", names[value - 1], 1);
  } else {
    entry->setAttribute(u"disable", value != 0 ? u"false" : u"true", 1);
  }
  finishMessageFilterEntry(configuration, entry, index);
  return true;
}

bool messageFilterEnabledByText(const ConfigClass &configuration, const char16_t *text) {
  return !text || !isDisabled(findEntry(configuration, u"textmatch", text));
}

void setMessageFilterByText(ConfigClass &configuration, const char16_t *text, int32_t value) {
  KZNodeClass *entry = findOrAddEntry(configuration, u"textmatch", text);
  if (!entry) return;
  entry->setAttribute(u"disable", value != 0 ? u"false" : u"true", 1);
  const char16_t *id = entry->getAttributeValue(u"id", 0);
  finishMessageFilterEntry(configuration, entry, id ? u16::toInt64(id, nullptr, 10) : 0);
}

const char16_t *messageFilterExample(const ConfigClass &configuration, int64_t index) {
  if (index < 1) return nullptr;
  const KZNodeClass *entry = findEntryByNumber(configuration, index);
  return entry ? entry->getAttributeValue(u"examplemsg", 0) : nullptr;
}

void setMessageFilterExample(ConfigClass &configuration, int64_t index, const char16_t *text) {
  if (index < 1) return;
  if (KZNodeClass *entry = findEntryByNumber(configuration, index)) entry->setAttribute(u"examplemsg", text, 1);
}

void finishMessageFilterEntry(ConfigClass &configuration, KZNodeClass *entry, int64_t messageNumber) {
  if (messageNumber > 0 && messageNumber <= INT32_MAX)
    setExampleMessageAttribute(entry, static_cast<int32_t>(messageNumber));
  normalizeMsgIdCfgEntry(*entry);
  KZNodeClass::removeFromParent(entry, 1);
  configuration.messageFiltersSaved = 0;
  configuration.saveMsgIdConfig();
}

int64_t validationModePosition(const ConfigClass &configuration, const char16_t *text) {
  if (!text) return -1;
  if (const CfgStore *store = loadedStore(configuration)) {
    const int64_t count = static_cast<int64_t>(store->validationModes.count());
    for (int64_t i = 0; i < count; ++i) {
      const char16_t *name = store->getValidationModeName(i);
      if (name && u16::compareNoCase(name, text) == 0) return i;
    }
  }
  for (const char16_t *fallback : {u"Full (all message types)", u"All", u"Full"}) {
    if (u16::compareNoCase(text, fallback) == 0) return 0;
  }
  return -1;
}

bool isConfigurationTagName(const ConfigClass &configuration, const char16_t *text) {
  if (!text || !*text) return false;
  const CfgStore *store = loadedStore(configuration);
  return store && store->findFirstByName(CfgStore::tableTags, text) >= 0;
}

int64_t configurationElementName(const ConfigClass &configuration, const char16_t *text) {
  if (!text || !*text || !loadedStore(configuration)) return -1;
  CfgStore &store = *configuration.store;
  PointerArrayManagerT<TagStore> entries{false};
  int64_t position = -1;
  store.findTagsByName(position, entries, nullptr, StrStore(text), true);
  if (entries.inarray == 0) return -1;
  // End-tag setting (integer 0): 0 required, 1 optional, 2 none.
  for (uint64_t i = 0; i < entries.inarray; ++i)
    if (entries[i] && entries[i]->getInt(0) < 2) return 1;
  return 0;
}

bool isConfigurationMediaType(const ConfigClass &configuration, int32_t id, const char16_t *text) {
  if (!text || !*text) return false;
  const CfgStore *store = loadedStore(configuration);
  auto listed = [&](const std::unique_ptr<StringArrayStore> &list) { return list && list->find(text, 0) == 1; };
  switch (id) {
  case 21000:
    return classifyMediaTypeText(25008, text) == 1 || isConfigurationMediaType(configuration, 21001, text) ||
           findNoCase(text, u"+xml") >= 0;
  case 21001: return classifyMediaTypeText(25009, text) == 1 || (store && listed(store->extraMediaTypesA));
  case 21002: return classifyMediaTypeText(25010, text) == 1 || (store && listed(store->extraMediaTypesB));
  default: return false;
  }
}

const char16_t *validationModeName(const ConfigClass &configuration, int64_t position) {
  const CfgStore *store = loadedStore(configuration);
  return store ? store->getValidationModeName(position) : nullptr;
}
