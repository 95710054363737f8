// The configured texts of tag and attribute entries ("message when used", "message when the value doesn't
// validate") as messages: the error prefix, the name placeholders and the place of the text.
#include <cstdint>
#include <string_view>

#include "base/int_store.h"
#include "base/str_store.h"
#include "engine/config/cfg_store.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_checks.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"

namespace markup {

namespace {

constexpr std::u16string_view errorPrefix = u"MSG_ERROR:";

// The attribute part named as the entry (ignoring case), else part 0.
TagDis *partForEntry(const TagDisArray &parts, const StrStoreSmall &entryName) {
  if (TagDis *found = parts.findAttribute(entryName.c_str(), static_cast<int64_t>(entryName.view().size())))
    return found;
  return parts.part0;
}

} // namespace

void displayConfiguredMessages(TokenRecord &token, ValEngine &engine, int32_t tableRow, int32_t textNumber,
                               const IntStore &ids) {
  CfgStore *configuration = engine.configuration;
  if (!configuration) return;
  TagDisArray &parts = token.tagParts;
  StrStore text;
  for (int64_t i = 0; i < ids.count; ++i) {
    const TagStore *entry = configuration->entryById(tableRow, ids[i]);
    if (!entry) continue;
    const char16_t *configured = configuration->getTagStringStoreText(tableRow, CfgStore::byId, ids[i], textNumber);
    if (!configured) continue;
    TagDis *part = tableRow == CfgStore::tableAttributes ? partForEntry(parts, entry->name) : parts.part0;
    Location where;
    const Location *place = nullptr;
    if (tableRow == CfgStore::tableTags && part) {
      where = partNameLocation(*part);
      place = &where;
    } else if (tableRow == CfgStore::tableAttributes && part) {
      if (textNumber == 1 && (part->flags & TagDis::validatedMarkB)) continue; // its value was reported already
      where = textNumber == 1 && part->hasValue ? part->getValueLocation() : partNameLocation(*part);
      place = &where;
    }
    text.setString(configured);
    uint32_t type = program_messages::storeMessage;
    if (text.view().substr(0, errorPrefix.size()) == errorPrefix) {
      text.eraseRange(0, static_cast<int64_t>(errorPrefix.size()));
      type = program_messages::storeError;
      if (part) part->valueChecked = 0; // marked as erroneous
    }
    if (text.containsChar(u'%')) {
      const char16_t *element = parts.part0 ? parts.part0->name.c_str() : u"";
      text.replace(u"%AttName%", part ? part->name.c_str() : element);
      text.replace(u"%TagName%", element);
    }
    program_messages::addMessage(*engine.interpreter, program_messages::deliver, -1, type, 0, text, place);
  }
}

} // namespace markup
