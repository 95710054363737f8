// What every page of the configuration editor shares: its table of controls and their state, and the page
// conventions (filling lists, new entries, picking list items, the boxes).
#include <algorithm>

#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/current_configuration.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_model.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace dialogs {

namespace {

// The most entries of a table.
constexpr int64_t entryLimit = 9999;
// The longest name a page reads from its name field.
constexpr size_t nameLimit = 79;

// One shared constant stands in for every unknown id. Its selection is -1 and its text and items
// are empty, so callers of state() take their "nothing selected" path and need no null check.
const ConfigEditorControl &noControl() {
  static const ConfigEditorControl none;
  return none;
}

} // namespace

ConfigEditorPage::ConfigEditorPage(ConfigEditorModel &editor) : editor(editor) {}

// The returned reference lets the caller set further fields, such as maxLength, but it points into
// the vector: the next add() may move the controls and leave it dangling. Ids should be unique
// within a page, since control() finds only the first match.
ConfigEditorControl &ConfigEditorPage::add(ControlKind kind, int32_t id, const char16_t *caption, int16_t x,
                                           int16_t y, int16_t width, int16_t height) {
  ConfigEditorControl &c = controls.emplace_back();
  c.id = id;
  c.kind = kind;
  c.caption = caption ? caption : u"";
  c.x = x;
  c.y = y;
  c.width = width;
  c.height = height;
  return c;
}

// The old selection would point into the replaced list, so it is dropped. A page that wants an
// item selected calls select() after this, not before.
void ConfigEditorPage::showItems(int32_t id, std::vector<std::u16string> items) {
  if (ConfigEditorControl *c = control(id)) {
    c->items = std::move(items);
    c->selection = -1;
    ++c->revision;
  }
}

void ConfigEditorPage::addItem(int32_t id, int32_t position, const std::u16string &item) {
  ConfigEditorControl *c = control(id);
  if (!c) return;
  // A position outside the list is pulled to its nearest end: with three items, 7 inserts at 3,
  // behind the last one, and -1 inserts at 0.
  const auto at = static_cast<size_t>(std::clamp<int32_t>(position, 0, static_cast<int32_t>(c->items.size())));
  c->items.insert(c->items.begin() + static_cast<std::ptrdiff_t>(at), item);
  // Keeps the same item selected, not the same number: with item 1 selected, inserting at 1 moves
  // the selection to 2, while inserting at 2 leaves it at 1. No selection (-1) stays -1, as the
  // insert position is at least 0.
  if (c->selection >= static_cast<int32_t>(at)) ++c->selection;
  ++c->revision;
}

void ConfigEditorPage::removeItem(int32_t id, int32_t position) {
  ConfigEditorControl *c = control(id);
  if (!c || position < 0 || position >= static_cast<int32_t>(c->items.size())) return;
  c->items.erase(c->items.begin() + position);
  // Removing the selected item leaves nothing selected, and an item behind the removed one moves
  // up: with 3 selected, removing 1 makes it 2. The comparison uses the selection from before the
  // removal.
  if (c->selection == position)
    c->selection = -1;
  else if (c->selection > position)
    --c->selection;
  ++c->revision;
}

void ConfigEditorPage::select(int32_t id, int32_t selection) {
  if (ConfigEditorControl *c = control(id)) {
    // Selecting a position the list does not have clears the selection, so a page can pass -1, or
    // a remembered position that no longer exists. The revision rises even when the selection
    // stays the same.
    c->selection = selection >= 0 && selection < static_cast<int32_t>(c->items.size()) ? selection : -1;
    ++c->revision;
  }
}

void ConfigEditorPage::showText(int32_t id, const std::u16string &text) {
  if (ConfigEditorControl *c = control(id)) {
    // The text is cut to what the field accepts, so the control may hold less than the caller
    // passed. A page that later checks for edits has to compare with state(id).text, as the Notes
    // page does, and not with the stored string.
    c->text = c->maxLength >= 0 ? text.substr(0, static_cast<size_t>(c->maxLength)) : text;
    ++c->revision;
  }
}

void ConfigEditorPage::check(int32_t id, bool checked) {
  if (ConfigEditorControl *c = control(id)) {
    c->checked = checked;
    ++c->revision;
  }
}

void ConfigEditorPage::setReadOnly(int32_t id, bool readOnly) {
  if (ConfigEditorControl *c = control(id)) {
    c->readOnly = readOnly;
    ++c->revision;
  }
}

// Gives the live control, not a snapshot: a later setter call shows through the reference, and
// adding controls may invalidate it. Copy the value when the state from before a change is needed.
const ConfigEditorControl &ConfigEditorPage::state(int32_t id) {
  if (ConfigEditorControl *c = control(id)) return *c;
  return noControl();
}

CfgStore &ConfigEditorPage::store() { return editor.store; }

ConfigClass &ConfigEditorPage::configuration() { return editor.configuration; }

// A reference into the configuration, so an assignment takes effect at once and outlives the page.
int32_t &ConfigEditorPage::editorState(EditorStateSlot slot) { return editor.configuration.editorState[slot]; }

// The owner is asked for at each call, so the box belongs to the window that is current then. A
// null main instruction is passed on as an empty string.
int32_t ConfigEditorPage::box(const char16_t *caption, const char16_t *mainInstruction, const std::u16string &text,
                              uint32_t type) {
  return showConfigurationBox(editor.ownerWindow(), caption, mainInstruction ? mainInstruction : u"", text.c_str(),
                              type);
}

// Item n of the result is table position n. selectedEntryPosition() relies on this when it takes a
// list's selection as a table position.
std::vector<std::u16string> ConfigEditorPage::displayNames(int table) {
  std::vector<std::u16string> names;
  const int64_t count = store().count(table);
  names.reserve(static_cast<size_t>(count));
  for (int64_t position = 0; position < count; ++position)
    names.emplace_back(store().getDisplayName(table, CfgStore::byPosition, position).view());
  return names;
}

// Here item n belongs to ids[n], so a selection in such a list is an index into the member list
// and not a table position; selectedItem() is the check that fits it.
std::vector<std::u16string> ConfigEditorPage::displayNames(int table, const IntStore &ids) {
  std::vector<std::u16string> names;
  names.reserve(static_cast<size_t>(ids.count));
  for (int64_t i = 0; i < ids.count; ++i)
    names.emplace_back(store().getDisplayName(table, CfgStore::byId, ids[i]).view());
  return names;
}

bool ConfigEditorPage::checkEntryLimit(int table) {
  // Asked before an entry is added: a table with 9998 entries takes one more, one with 9999
  // refuses.
  if (store().count(table) < entryLimit) return true;
  box(u"Brindle: Limit Reached", u"Limit reached.", u"There is a limit of " + u16::fromUtf8(std::to_string(entryLimit)) +
      u" entries.", dialog::MB_ICONERROR);
  return false;
}

bool ConfigEditorPage::checkEntryName(const std::u16string &name, bool spacesAllowed) {
  if (name.empty()) {
    box(u"Brindle: Specify A String", u"", u"You must specify a string.", dialog::MB_ICONERROR);
    return false;
  }
  // Looks for any white space that u16::isSpace knows, not only the blank. Where spaces are
  // allowed, a name made of nothing but spaces passes.
  if (!spacesAllowed && std::any_of(name.begin(), name.end(), [](char16_t c) { return u16::isSpace(c); })) {
    box(u"Brindle: Invalid String", u"", u"You may not use spaces for this entry.", dialog::MB_ICONERROR);
    return false;
  }
  return true;
}

int64_t ConfigEditorPage::selectedEntryPosition(int32_t listId, int table, bool builtInAllowed,
                                                const char16_t *listName) {
  const int32_t selection = state(listId).selection;
  // The bound is the table's count, not the list's, because the selection is used as a table
  // position next. This holds only for lists filled with the whole table in its order.
  if (selection < 0 || selection >= store().count(table)) {
    box(u"Brindle: Must Select Item", u"Selection needed.",
        u"You must first select an item from the " + std::u16string(listName) + u" List Box.", dialog::MB_ICONERROR);
    return -1;
  }
  const int64_t kind = store().getItemKind(table, CfgStore::byPosition, selection);
  // Kinds 1 to 99 count as built in, so 99 is refused and 100 passes.
  if (!builtInAllowed && kind >= 1 && kind <= 99) {
    box(u"Brindle: Cannot Perform Operation", u"Can't do this.", u"Cannot do this with a built-in entry.",
        dialog::MB_ICONERROR);
    return -1;
  }
  return selection;
}

int64_t ConfigEditorPage::newEntry(int table, const std::u16string &name, bool spacesAllowed, int32_t category,
                                   uint32_t kind, int32_t int0, int32_t int1, int32_t int2, int32_t int3) {
  // The limit is checked first, so a full table is reported even when the name is bad as well.
  if (!checkEntryLimit(table)) return -1;
  // Cut before the check, so only the part that will be stored is judged: of a name of 85 units
  // the last 6 are dropped, and a space among them does not refuse it.
  const std::u16string cut = name.substr(0, nameLimit);
  if (!checkEntryName(cut, spacesAllowed)) return -1;
  EntryParams params;
  params.set(category, kind, int0, int1, int2, int3);
  params.setName(cut.c_str());
  return store().addEntry(table, params);
}

int32_t ConfigEditorPage::categoryPosition(int32_t categoryId) {
  // The map is indexed by id, so the range check has to come before the lookup; an entry without a
  // category (-1) ends here.
  if (categoryId < 0 || categoryId >= store().idMaps[CfgStore::tableCategories].count) return -1;
  return store().idMaps[CfgStore::tableCategories][categoryId];
}

int32_t ConfigEditorPage::selectedItem(int32_t listId, const char16_t *listName) {
  const ConfigEditorControl &list = state(listId);
  // Bounded by the list's own items, unlike selectedEntryPosition(), because a member list is
  // shorter than its table and may hold ids in another order.
  if (list.selection < 0 || list.selection >= static_cast<int32_t>(list.items.size())) {
    box(u"Brindle: Must Select Item", u"Selection needed.",
        u"You must first select an item from the " + std::u16string(listName) + u" List Box.", dialog::MB_ICONERROR);
    return -1;
  }
  return list.selection;
}

// Tables other than these four have no member order and give null, so a caller passing another
// table has to expect that.
IntStore::Compare ConfigEditorPage::compareIds(int table) {
  switch (table) {
  case CfgStore::tableTags:
    return &compareByTableKey0;
  case CfgStore::tableAttributes:
    // The lambda captures nothing and only passes both ids on.
    return [](int32_t a, int32_t b) { return compareByTableKey1(a, b); };
  case CfgStore::tableValues:
    return &compareByTableKey2;
  case CfgStore::tableCategories:
    return &compareByTableKey3;
  default:
    return nullptr;
  }
}

TagStore *ConfigEditorPage::entry(int table, int32_t id) {
  // The order matters: the table is checked before it indexes idMaps, and the id before it is
  // looked up. The slots' "none" value of -1 therefore gives null without touching the store.
  if (!CfgStore::isValidTable(table) || id < 0 || id >= store().idMaps[table].count) return nullptr;
  return store().entryById(table, id);
}

int32_t ConfigEditorPage::positionOf(int table, int32_t id) {
  // entry() filters out bad tables and unknown ids first, so resolvePosition() is asked only about
  // an id that has an entry.
  if (!entry(table, id)) return -1;
  return static_cast<int32_t>(store().resolvePosition(table, CfgStore::byId, id));
}

bool ConfigEditorPage::tagCheck() {
  const TagStore *tag = entry(CfgStore::tableTags, editorState(stateTag));
  // A missing tag becomes kind -1, so that "no current tag" and "not an ordinary tag" can each get
  // a box of their own below.
  const int64_t kind = tag ? static_cast<int64_t>(tag->kind) : -1;
  if (kind < 0) {
    box(u"Brindle: Select Tag Name To Be Configured", u"Select tag name to be configured.",
        u"You must first select a tag name to be configured.", dialog::MB_ICONINFORMATION);
    return false;
  }
  // Stricter than the range test in selectedEntryPosition(): every kind but the ordinary one is
  // refused here, not just 1 to 99.
  if (kind != CfgStore::kindOrdinary) {
    box(u"Brindle: Cannot Perform Operation", u"Can't do this.",
        u"You cannot do this with a built-in tag name. You must change the tag name being configured to a user "
        u"defined tag name.",
        dialog::MB_ICONINFORMATION);
    return false;
  }
  return true;
}

bool ConfigEditorPage::attributeCheck() {
  // The slot may also hold the id of a group. A group whose kind is not the ordinary one is then
  // turned away by the second check, with the box about special attributes.
  const TagStore *attribute = entry(CfgStore::tableAttributes, editorState(stateAttribute));
  const int64_t kind = attribute ? static_cast<int64_t>(attribute->kind) : -1;
  if (kind < 0) {
    box(u"Brindle: Select Attribute", u"Selection needed.",
        u"You must first select an attribute (this is not an attribute value).", dialog::MB_ICONERROR);
    return false;
  }
  if (kind != CfgStore::kindOrdinary) {
    box(u"Brindle: Cannot Perform Operation", u"Can't do this.",
        u"You cannot perform this operation with this special attribute.", dialog::MB_ICONERROR);
    return false;
  }
  return true;
}

int32_t ConfigEditorPage::deleteAttributeEntry(int32_t listId) {
  const int64_t position = selectedEntryPosition(listId, CfgStore::tableAttributes, false, u"Attributes");
  if (position < 0) return -1;
  // Remembered before the question, so the position is kept even when the person decides against
  // deleting.
  editorState(stateAttributePosition) = static_cast<int32_t>(position);
  // The id is taken while the position is still good; from here on the entry is named by id, since
  // deleting shifts the positions behind it.
  const auto id = static_cast<int32_t>(store().getItemId(CfgStore::tableAttributes, 1, position));
  // A copy of the name, used twice in the question below.
  const std::u16string display(store().getDisplayName(CfgStore::tableAttributes, CfgStore::byId, id).view());
  const int32_t answer =
      box(u"Brindle: Delete Attribute?",
          (u"Delete the attribute or attribute group \"" + display + u"\"?").c_str(),
          u"Are you sure you want to delete the attribute or attribute group \"" + display +
              u"\"?\n\nAll references to this attribute (or attribute group) will no longer exist if deleted.",
          dialog::MB_ICONQUESTION | dialog::MB_YESNO);
  if (answer == dialog::IDNO) return -1;
  if (!store().deleteEntry(CfgStore::tableAttributes, CfgStore::byId, id)) return -1;
  // The slots outlive the page, so an id left in them would go on naming a deleted entry. With -1,
  // attributeCheck() asks for a new selection instead. Both slots are tested, because the entry
  // may be the current attribute, the current group or both.
  if (editorState(stateAttribute) == id) editorState(stateAttribute) = -1;
  if (editorState(stateGroup) == id) editorState(stateGroup) = -1;
  // The list control still shows the deleted item: the caller has to remove it or fill the list
  // again.
  return id;
}

} // namespace dialogs
