// The notes at the end of a document of the inline CSS names its selectors declared and the document does not use:
// type selectors without an element of their name, classes that no class attribute holds, IDs that no id attribute
// holds. The declared names are the used-name sets the selector checks fill (sets ignoring case, in their order); the
// class and ID values are the checks' sets of the attributes' values; the elements are those of the structure tree.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/kz_node.h"
#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/used_names.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/css/css_messages.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_array.h"

namespace {

// The names of the elements of the tree below root, as spelt.
std::unordered_set<std::u16string> elementNames(const KZNodeClass *root) {
  std::unordered_set<std::u16string> names;
  if (!root) return names;
  std::vector<const KZNodeClass *> pending{root};
  while (!pending.empty()) {
    const KZNodeClass *node = pending.back();
    pending.pop_back();
    for (uint64_t i = 0; i < node->childCount(); ++i) {
      const KZNodeClass *child = node->childAt(i);
      if (!child || !child->isElement) continue;
      const std::u16string_view name = child->elementNameView();
      if (!name.empty()) names.emplace(name);
      if (child->childCount() > 0) pending.push_back(child);
    }
  }
  return names;
}

} // namespace

void StyleChecker::reportUnusedInlineNames() {
  if (!css_run::hasInterpreter(engine)) return;
  const bool extended = settingsFlag(settings::outputFlags, settings::showExtendedInfo);

  // One note: the unused members of declared, quoted and joined, at the first one's declaration.
  const auto note = [&](const VarStore &declared, auto isUsed, auto placeOf,
                        const StrStore &advice, CssMessage message) {
    if (!declared.isSet() || !declared.set || declared.set->size() == 0) return;
    StringArrayStore unused;
    Location where;
    bool placed = false;
    for (const StrStore *member : *declared.set) {
      if (!member || isUsed(member->view())) continue;
      if (!placed) {
        where = placeOf(member->view());
        placed = true;
      }
      unused.add(StrStore(size_t{0}, member->view()), StringArrayStore::atEnd | StringArrayStore::noTrim);
    }
    if (unused.count() == 0) return;
    StrStore names;
    joinList(unused, names, joinAnd | joinAppend);
    StrStore text = cssMessageText(message, {names.view()});
    if (extended) text.appendWord(advice);
    addCssEntry(*this, program_messages::deliver | program_messages::fromCss, message, text, where);
  };

  // Type selectors: an element of the tree of that name, spelt exactly in an XML-type document (one treated as XML,
  // or with an XML declaration), else ignoring case.
  const bool exact = css_run::isXmlTypeDocument(engine);
  // Ignoring case, the structure's count entries tell it; spelt exactly, the tree's names (walked only then).
  const StructureStore *structure = css_run::structure(engine);
  const std::unordered_set<std::u16string> spelt =
      exact && usedElementNames.isSet() ? elementNames(structure) : std::unordered_set<std::u16string>();
  StrStore typeAdvice;
  appendCssSentence(typeAdvice, CssSentence::unusedTypeSelectorsAdvice,
                    {cssSentence(exact ? CssSentence::typeSelectorsCaseSensitive
                                       : CssSentence::typeSelectorsCaseInsensitive)});
  note(
      usedElementNames,
      [&](std::u16string_view name) {
        return exact ? spelt.count(std::u16string(name)) != 0 : structure && structure->madeElementNamed(name);
      },
      [&](std::u16string_view name) {
        const StyleSelectorSimple *found = findTypeSelector(name);
        return found ? found->typeSelectorLocation() : Location();
      },
      typeAdvice, CssMessage::unusedTypeSelectors);

  // Classes and IDs: a value of a class or id attribute, spelt exactly.
  note(
      usedClassNames, [&](std::u16string_view name) { return checks::documentUsesClassName(engine, name); },
      [&](std::u16string_view name) {
        return findClassSelector(name).value_or(Location());
      },
      StrStore(cssSentence(CssSentence::unusedClassesAdvice)), CssMessage::unusedClasses);
  note(
      usedIdNames, [&](std::u16string_view name) { return checks::documentUsesIdValue(engine, name); },
      [&](std::u16string_view name) {
        return findIdSelector(name).value_or(Location());
      },
      StrStore(cssSentence(CssSentence::unusedIdsAdvice)), CssMessage::unusedIds);
}
