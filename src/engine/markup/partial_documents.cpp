// Partial documents: a document that begins with an element which cannot stand at its top (a list item, a table
// cell) is taken as a fragment. The chain of elements that would normally hold it is followed through the
// configuration's valid container lists up to the root, added to the structure as implied elements, and named in a
// note; the element is then checked again inside them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/int_store.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/text_search.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/placement_checks.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"

namespace markup {

namespace {

constexpr uint32_t partialDocumentNode = 0x804; // second node flag word of a synthesized container
constexpr uint32_t docTypeAssumedHtml5 = 0x500;

bool sameNoCase(std::u16string_view a, std::u16string_view b) { return viewEquals(a, b, true); }

// Whether name is preferred as the container of the element (body, except for a style element without "scoped";
// head, form, html).
bool isPreferredContainer(const MarkupRun &run, std::u16string_view name) {
  if (sameNoCase(name, u"body")) {
    const TokenRecord &token = *run.currentToken;
    const TagDis *part0 = token.tagParts.part0;
    const bool style = part0 && part0->name.view() == u"style";
    return !style || viewFind(token.text.view(), u"scoped", 0, false) >= 0;
  }
  return sameNoCase(name, u"head") || sameNoCase(name, u"form") || sameNoCase(name, u"html");
}

// The chain of containers, innermost first.
void chooseContainers(MarkupRun &run, ValEngine &engine, const IntStore &containerIds,
                      std::vector<std::u16string> &chain) {
  CfgStore &cfg = *engine.configuration;
  IntStore ids = containerIds, unused;
  PointerArrayManagerT<TagStore> records(false);
  while (true) {
    std::u16string_view first, chosen;
    for (int64_t i = 0; i < ids.count; ++i) {
      const TagStore *entry = ids[i] < 0 ? nullptr : cfg.entryById(CfgStore::tableTags, ids[i]);
      if (!entry || entry->kind != CfgStore::kindOrdinary) continue;
      const std::u16string_view name = entry->name.view();
      if (first.empty() && !viewBeginsWith(name, u"cf", true)) first = name;
      if (isPreferredContainer(run, name)) {
        chosen = name;
        break;
      }
    }
    if (chosen.empty()) chosen = first;
    if (chosen.empty()) return;
    for (const std::u16string &held : chain)
      if (sameNoCase(held, chosen)) return;
    chain.emplace_back(chosen);
    int64_t position = -1;
    const StrStore name(chain.back().size(), std::u16string_view(chain.back()));
    cfg.findTagsByName(position, records, nullptr, name, true);
    if (position < 0 || records.inarray == 0) return;
    collectContainerLists(engine, records, ids, unused, true);
    if (ids.count == 0) return;
  }
}

} // namespace

bool assumePartialDocument(MarkupRun &run, ValEngine &engine, const IntStore &containerIds) {
  StructureStore *structure = engine.structure();
  if (!structure || !engine.configuration) return false;
  std::vector<std::u16string> chain;
  chooseContainers(run, engine, containerIds, chain);
  if (chain.empty()) return false;

  StrStore startText, endText;
  StrStoreEx name;
  for (size_t i = chain.size(); i-- > 0;) {
    const std::u16string &container = chain[i];
    name.setStringAndStringLength(container.data(), static_cast<int64_t>(container.size()));
    if (KZNodeClass *node = structure->addElement(name, true, false, true)) node->addSecondFlags(partialDocumentNode);
    startText.appendChar(u'<').appendUnicodeString(container).appendChar(u'>');
    if (i + 1 == chain.size() && sameNoCase(container, u"html")) {
      engine.setDocTypeFlags(docTypeAssumedHtml5, true);
    } else if (sameNoCase(container, u"body")) {
      run.tree.bodyOpen = 1;
      run.tree.bodyStarted = 1;
    }
  }
  for (const std::u16string &container : chain) endText.appendText(u"</").appendUnicodeString(container).appendChar(u'>');

  if (engine.nestedDepth() > 0) return true;
  StrStore note;
  if (engine.run.job && (engine.run.job->settings.jobFlags2 & settings::job2PartialDocument))
    note.appendText(u"[PARTIAL] ");
  note.appendText(u"[Info] Not a complete document. Assuming this HTML belongs in a ").appendStore(startText);
  note.appendText(u" ... ").appendStore(endText).appendText(u" section.");
  Location where;
  if (const TagDis *part0 = run.currentToken->tagParts.part0) part0->name.getStartLocation(where);
  program_messages::addMessage(*engine.interpreter, program_messages::deliver, markupids::idPartialDocument,
                               program_messages::storeMessage, 0, note, &where);
  return true;
}

} // namespace markup
