#pragma once
// A results-ready engine (results_test_support.h) whose result holds a fresh element-structure store, with helpers
// that hand it the items the markup checker would: start tags, end tags, texts and character references.
#include <memory>
#include <string>

#include "base/error_info.h"
#include "base/str_store_ex.h"
#include "engine/core/structure_store.h"
#include "engine/core/results_test_support.h"

namespace coretest {

struct StructureRun : EngineRun {
  StructureRun() {
    store = std::make_unique<StructureStore>(engine.get());
    store->reset(&errors);
    result->structure = store.get();
  }
  ~StructureRun() { result->structure = nullptr; }

  // A located name on line 1 at column (unknown location for column 0).
  static StrStoreEx located(std::u16string_view text, int64_t line = 0, int64_t column = 0) {
    StrStoreEx name;
    name.setString(std::u16string(text).c_str());
    if (line > 0) {
      Location where;
      where.line = line;
      where.column = column;
      where.length = static_cast<int64_t>(text.size());
      name.setLocationAt(0, where);
    }
    return name;
  }
  // A start tag: rule 0 end tag required, 2 empty element; flags StructureItem item flags; elementFlags node flags.
  KZNodeClass *start(std::u16string_view name, int32_t rule = StructureItem::endTagRequired, int32_t flags = 0,
                     int32_t elementFlags = 0, int64_t line = 0) {
    const StrStoreEx text = located(name, line, 1);
    StructureItem item;
    item.kind = (flags & StructureItem::implied) ? StructureItem::impliedStartTag : StructureItem::startTag;
    item.name = &text;
    item.slot = 0;
    item.endTagRule = rule;
    item.elementFlags = elementFlags;
    item.itemFlags = flags;
    return store->add(item);
  }
  // An end tag; closes, when given, is the open element it names (as the markup checker finds it).
  KZNodeClass *end(std::u16string_view name, int32_t flags = StructureItem::endTagPresent, int64_t line = 0,
                   KZNodeClass *closes = nullptr) {
    const StrStoreEx text = located(name, line, 3);
    StructureItem item;
    item.kind = StructureItem::endTag;
    item.name = &text;
    item.itemFlags = flags;
    item.closes = closes;
    return store->add(item);
  }
  KZNodeClass *item(int32_t kind, std::u16string_view text = u"") {
    const StrStoreEx value = located(text);
    StructureItem entry;
    entry.kind = kind;
    entry.name = &value;
    return store->add(entry);
  }
  // The name of the store's current node ("" for the root).
  std::u16string currentName() const {
    if (store->currentNode == store.get()) return u"";
    const StrStore *name = store->currentNode->elementName();
    return name ? std::u16string(name->view()) : u"?";
  }

  ErrorInfo errors;
  std::unique_ptr<StructureStore> store;
};

} // namespace coretest
