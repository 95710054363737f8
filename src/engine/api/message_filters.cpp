// The message filter file of a configuration and the operations on its entries.
#include "engine/api/message_filters.h"

#include <memory>
#include <string>
#include <utility>

#include "base/error_info.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/xml_reader.h"
#include "base/xml_writer.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/upper_areas.h"
#include "engine/api/handle_table.h"
#include "engine/api/result_class.h"
#include "platform/dialog.h"
#include "platform/fs.h"

namespace {

// Whether a load of the XML reader failed: a negative result, or an end tag where the file should go on.
bool loadFailed(int32_t result) { return result < 0 || result == xmlReadEndTagAhead; }

// The first element named msgidcfgset in the tree, depth first (the node itself included).
KZNodeClass *findFilterRoot(KZNodeClass &document) {
  const StrStore *name = document.elementName();
  if (name && name->view() == std::u16string_view(msgIdCfgSetElement)) return &document;
  return document.findDescendantElement(StrStore(msgIdCfgSetElement));
}

// The text of the first message numbered messageId in the result's messages, or null.
const char16_t *findMessageText(ResultClass &result, int32_t messageId) {
  MessageArea &messages = *upperAreas().messages;
  if (!result.messages) return nullptr;
  int64_t count = messages.count(result.messages, MessageCount::all);
  for (int64_t number = 1; number <= count; ++number) {
    int64_t id = 0;
    if (messages.field(result.messages, number, MessageField::number, id) && id == messageId)
      return messages.text(result.messages, number, MessageText::text);
  }
  return nullptr;
}

} // namespace

void normalizeMsgIdCfgEntry(KZNodeClass &entry) {
  const StrStore *disable = entry.getAttributeValueStr(disableAttribute, 0);
  if (entry.findAttributeByName(disableAttribute, 1) && !(disable && disable->equalsTextNoCase(u"true")))
    entry.removeAttribute(disableAttribute);
  const StrStore *type = entry.getAttributeValueStr(msgTypeAttribute, 0);
  if (type && type->equalsTextNoCase(u"default")) entry.removeAttribute(msgTypeAttribute);
  // An example alone says nothing about the entry: it goes when only the number is left besides it.
  if (entry.attributeCount() == 3 && entry.findAttributeByName(msgIdAttribute, 1) &&
      entry.findAttributeByName(exampleMsgAttribute, 1))
    entry.removeAttribute(exampleMsgAttribute);
}

void setExampleMessageAttribute(KZNodeClass *entry, int32_t messageId) {
  if (!entry) return;
  const StrStore *example = entry->getAttributeValueStr(exampleMsgAttribute, 0);
  if (example && !example->isEmpty()) return;
  HandleTable *table = engineHandleTable();
  if (!table) return;
  for (uint64_t slot = 0; slot < table->slotCount(); ++slot) {
    auto *result = static_cast<ResultClass *>(table->lookup(static_cast<int64_t>(slot), ZazuverivBaseClass::kindResult));
    if (!result) continue;
    if (const char16_t *text = findMessageText(*result, messageId)) {
      entry->setAttribute(exampleMsgAttribute, text, 1);
      return;
    }
  }
}

int32_t ConfigClass::loadMsgIdConfig(ErrorInfo *errorHolder) {
  if (errorHolder) errorHolder->clear();
  if (messageFilterDocument)
    messageFilterDocument->clear(0);
  else
    messageFilterDocument = std::make_unique<KZNodeClass>();
  messageFilterRoot = messageFilterDocument.get();

  auto load = [&]() {
    int32_t result =
        messageFilterDocument->loadNodeTreeFromFile(general.messageFilterFile.c_str(), xmlReadAsChildren | xmlReadSkipText);
    if (errorHolder && messageFilterDocument->errors() && messageFilterDocument->errors()->hasError())
      errorHolder->addError(*messageFilterDocument->errors());
    return result;
  };
  int32_t result = load();
  if (loadFailed(result) && tryToFixFile(fixMessageFilterFile) == 1) {
    messageFilterDocument->clear(0);
    result = load();
  }

  if (loadFailed(result)) {
    if (fs::exists(general.messageFilterFile.view())) {
      manageStores(dropMessageFilters);
      return -2;
    }
    messageFilterDocument->clear(0);
    messageFilterRoot = messageFilterDocument->getOrAddChildElement(msgIdCfgSetElement, 0);
    messageFiltersSaved = 1;
    return 0;
  }

  messageFiltersSaved = 1;
  messageFilterRoot = findFilterRoot(*messageFilterDocument);
  if (!messageFilterRoot) {
    if (errorHolder) errorHolder->addError(apiids::errorNoMsgIdCfgSet, u"can't find \"msgidcfgset\" tag - adding it");
    messageFilterRoot = messageFilterDocument->getOrAddChildElement(msgIdCfgSetElement, 0);
    if (!messageFilterRoot) messageFilterRoot = messageFilterDocument.get();
  }
  return 0;
}

void ConfigClass::saveMsgIdConfig() {
  if (isNotDefault() || !messageFilterDocument) return;
  if (messageFilterDocument->saveToFile(general.messageFilterFile.c_str(), 65001, 0, 0, xmlWriteUtf8Declaration) == 0) {
    messageFiltersSaved = 1;
    return;
  }
  // The old file is still in place (the save replaces it whole); the user learns that the change was not written.
  StrStore text(u"Error saving the message filters to \"");
  text.appendStore(general.messageFilterFile);
  text.appendText(u"\".");
  dialog::messageBox(nullptr, std::u16string(text.view()), u"Brindle: Save Error", dialog::MB_ICONERROR);
}

void ConfigClass::setMsgIdConfig(std::unique_ptr<KZNodeClass> node, bool save) {
  manageStores(dropMessageFilters);
  if (!node) return;
  KZNodeClass *root = findFilterRoot(*node);
  if (!root) return; // the node goes with its holder
  messageFilterDocument = std::move(node);
  messageFilterRoot = root;
  if (save) saveMsgIdConfig();
}
