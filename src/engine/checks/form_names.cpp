// runProgram(27) and (43): names and values of form controls. 27 warns when a control inside a form is named like a
// property of the script form object (the name hides the property from scripts); 43 records an option's value as a
// link of the document when it is a URL, so that menus that navigate by their option values are link-checked too.
#include <cstdint>
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/structure_support.h"
#include "engine/core/engine_links.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"

namespace checks {

namespace {

using View = std::u16string_view;

constexpr const char16_t *formObjectPropertyNames[] = {
    u"action", u"elements", u"encoding", u"length",   u"method",        u"name",    u"target",
    u"reset",  u"submit",   u"onreset",  u"onsubmit", u"acceptCharset", u"enctype",
};

bool isFormObjectProperty(const StrStore &value) {
  for (const char16_t *name : formObjectPropertyNames)
    if (value.equalsTextNoCase(name)) return true;
  return false;
}

} // namespace

void checkFormNameConflict(InterpreterW &in) {
  if (in.errorInfo.hasError()) return;
  const StructureStore *structure = in.engine->structure();
  const KZNodeClass *node = structure ? structure->currentNode : nullptr;
  if (node && node == structure->lastNode) node = node->parent;
  if (!node || !node->findAncestorOrSelfByText(u"form", 0)) return;
  const int64_t index = in.getAttIndex(u"name");
  if (index <= 0 || in.errorInfo.hasError()) return;
  const StrStore &value = in.getAttValue(index);
  if (!isFormObjectProperty(value)) return;
  const View name = in.getAttNameStore(index).view();
  StrStore text = entryText(ChecksMessage::formNameConflict, {name, value.view()});
  if (in.engine->settingsFlag(settings::outputFlags, settings::showExtendedInfo))
    appendSentence(text, ChecksSentence::formNameConflictMore, {name});
  else
    text.appendWord(checksSentence(ChecksSentence::formNameConflictShort));
  Location where;
  in.getAttLocationByIndex(where, index);
  send(in, ChecksMessage::formNameConflict, text, &where);
}

void recordOptionValueLink(InterpreterW &in) {
  const int64_t index = in.getAttIndex(u"value");
  if (index <= 0 || in.errorInfo.hasError()) return;
  StrStore url(in.getAttValue(index));
  if (checkStringExRP(in, 0, 23, &url, nullptr) == 0) return;
  const size_t cut = url.view().find(u"~window:");
  if (cut != View::npos && cut > 0) url = StrStore(cut + 1, url.view().substr(0, cut));
  url.trim();
  LinkArgs link;
  link.text = &url;
  link.typeText.setString(u"option value");
  link.partIndex = index;
  in.engine->addLink(link);
}

} // namespace checks
