// The configuration editor's Attribute Groups page: named groups of attributes (and groups) that a tag can accept
// as a whole.
#include <string>

#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_pages.h"
#include "platform/dialog.h"

namespace dialogs {

namespace {

// Controls.
enum : int32_t {
  memberList = 10,
  nameField = 18,
  newGroupButton = 19,
  deleteButton = 20,
  attributeList = 23,
  removeButton = 25,
  addButton = 26,
  groupCombo = 114,
  // Frames and labels, which no command names.
  controlsFrame = 31, warningText = 101, groupFrame = 115, attributeListLabel = 9001, memberListLabel = 9002,
};

// The longest name typed for a group (the stored name adds the parentheses).
constexpr size_t groupNameLimit = 77;
// A group's members.
constexpr int64_t members = 0;

constexpr int attributes = CfgStore::tableAttributes;

class AttributeGroupsPage : public ConfigEditorPage {
public:
  explicit AttributeGroupsPage(ConfigEditorModel &editor) : ConfigEditorPage(editor) {
    add(ControlKind::groupBox, controlsFrame, u"Attribute Group Controls", 2, 2, 234, 230);
    add(ControlKind::label, attributeListLabel, u"Attributes:", 8, 12, 90, 8);
    add(ControlKind::listBox, attributeList, u"", 8, 22, 92, 160);
    add(ControlKind::button, addButton, u"->", 104, 70, 26, 14);
    add(ControlKind::button, removeButton, u"<-", 104, 90, 26, 14);
    add(ControlKind::label, memberListLabel, u"Attributes in group:", 134, 12, 96, 8);
    add(ControlKind::listBox, memberList, u"", 134, 22, 96, 160);
    add(ControlKind::lineEdit, nameField, u"", 8, 186, 92, 12).maxLength = static_cast<int32_t>(groupNameLimit);
    add(ControlKind::button, newGroupButton, u"Ne&w Group", 8, 201, 92, 13);
    add(ControlKind::button, deleteButton, u"De&lete Attribute", 8, 216, 92, 13);
    add(ControlKind::groupBox, groupFrame, u"Attribute Group Being Configured", 240, 2, 143, 30);
    add(ControlKind::comboBox, groupCombo, u"", 246, 14, 131, 12);
    add(ControlKind::label, warningText,
        u"Warning: Do not create circular groups. For example, do not create a group1 that contains group2 while "
        u"group2 also contains group1.",
        246, 40, 131, 40);
  }

  void open() override {
    showText(nameField, u"");
    showItems(attributeList, displayNames(attributes));
    showGroups();
    if (TagStore *attribute = entry(attributes, editorState(stateAttribute))) {
      select(attributeList, positionOf(attributes, attribute->id));
      showText(nameField, std::u16string(attribute->name.view()));
    } else {
      editorState(stateAttribute) = -1;
    }
    showGroup(editorState(stateGroup));
  }

  void command(int32_t id, ControlEvent event) override {
    if (id == nameField) {
      if (event == ControlEvent::focusIn) defaultButton = newGroupButton;
      if (event == ControlEvent::focusOut) defaultButton = -1;
      return;
    }
    if (id == groupCombo && event == ControlEvent::selectionChanged) {
      const ConfigEditorControl &combo = state(groupCombo);
      editorState(stateGroupPosition) = combo.selection;
      showGroup(combo.selection < 0 ? -1 : comboItemId(combo.items[static_cast<size_t>(combo.selection)]));
      return;
    }
    if (id == attributeList && event == ControlEvent::selectionChanged) {
      const int32_t position = state(attributeList).selection;
      if (position < 0) return;
      editorState(stateAttributePosition) = position;
      editorState(stateAttribute) = static_cast<int32_t>(store().getItemId(attributes, 1, position));
      showText(nameField, std::u16string(store().name(attributes, CfgStore::byPosition, position).view()));
      return;
    }
    if (id == attributeList && event == ControlEvent::doubleClicked) return addMember();
    if (id == memberList && event == ControlEvent::doubleClicked) return removeMember();
    if (event != ControlEvent::clicked) return;
    if (id == addButton) return addMember();
    if (id == removeButton) return removeMember();
    if (id == newGroupButton) return newGroup();
    if (id == deleteButton) return deleteEntry();
  }

private:
  // The id of a combo box item: the number after its last "(".
  static int32_t comboItemId(const std::u16string &item) {
    const size_t open = item.rfind(u'(');
    if (open == std::u16string::npos) return -1;
    int32_t id = 0;
    size_t at = open + 1;
    for (; at < item.size() && item[at] >= u'0' && item[at] <= u'9'; ++at) id = id * 10 + (item[at] - u'0');
    return at > open + 1 ? id : -1;
  }

  int32_t currentGroup() {
    TagStore *group = entry(attributes, editorState(stateGroup));
    return group && group->kind == CfgStore::kindGroup ? group->id : -1;
  }

  // Combo box 114: the groups alone, in table order.
  void showGroups() {
    std::vector<std::u16string> groups;
    for (int64_t position = 0; position < store().count(attributes); ++position)
      if (store().getItemKind(attributes, CfgStore::byPosition, position) == CfgStore::kindGroup)
        groups.emplace_back(store().getDisplayName(attributes, CfgStore::byPosition, position).view());
    showItems(groupCombo, std::move(groups));
  }

  void showGroup(int32_t id) {
    TagStore *group = entry(attributes, id);
    if (group && group->kind != CfgStore::kindGroup) group = nullptr;
    editorState(stateGroup) = group ? id : -1;
    showItems(memberList, group ? displayNames(attributes, group->lists[members]) : std::vector<std::u16string>());
    int32_t selection = -1;
    const std::vector<std::u16string> &items = state(groupCombo).items;
    for (size_t i = 0; group && i < items.size(); ++i)
      if (comboItemId(items[i]) == id) selection = static_cast<int32_t>(i);
    select(groupCombo, selection);
  }

  void addMember() {
    const int32_t group = currentGroup();
    if (group < 0) {
      box(u"Brindle: Select Attribute Group To Configure", u"Selection needed.",
          u"You must first select an attribute group to configure.", dialog::MB_ICONERROR);
      return;
    }
    const int64_t position = selectedEntryPosition(attributeList, attributes, true, u"Attributes");
    if (position < 0) return;
    const auto picked = static_cast<int32_t>(store().getItemId(attributes, 1, position));
    if (picked == group) {
      box(u"Brindle: Attribute Group Cannot Contain Itself", u"Can't contain itself.",
          u"An attribute group cannot contain itself.", dialog::MB_ICONERROR);
      return;
    }
    if (entry(attributes, group)->lists[members].contains(picked)) {
      box(u"Brindle: Attribute Already In Attribute Group List", u"Attribute already added.",
          u"That attribute has already been added.", dialog::MB_ICONERROR);
      return;
    }
    if (!store().addToItemStore(attributes, CfgStore::byId, group, members, picked, compareIds(attributes))) return;
    const int64_t at = entry(attributes, group)->lists[members].indexOf(picked);
    addItem(memberList, static_cast<int32_t>(at),
            std::u16string(store().getDisplayName(attributes, CfgStore::byId, picked).view()));
  }

  void removeMember() {
    const int32_t item = selectedItem(memberList, u"Attributes in Group");
    TagStore *group = entry(attributes, currentGroup());
    if (item < 0 || !group || item >= group->lists[members].count) return;
    const int32_t id = group->lists[members][item];
    if (store().removeFromItemStore(attributes, CfgStore::byId, group->id, members, id, compareIds(attributes)))
      removeItem(memberList, item);
  }

  void newGroup() {
    if (!checkEntryLimit(attributes)) return;
    const std::u16string typed = state(nameField).text.substr(0, groupNameLimit);
    if (!checkEntryName(typed, true)) return;
    const std::u16string name = u"(" + typed + u")";
    EntryParams params;
    params.set(1, CfgStore::kindGroup, -1, -1, -1, -1);
    params.setName(name.c_str());
    const int64_t id = store().addEntry(attributes, params);
    if (id < 0) return;
    const auto groupId = static_cast<int32_t>(id);
    const int32_t position = positionOf(attributes, groupId);
    addItem(attributeList, position, std::u16string(store().getDisplayName(attributes, CfgStore::byId, id).view()));
    showGroups();
    editorState(stateAttribute) = groupId;
    select(attributeList, position);
    showText(nameField, name);
    showGroup(groupId);
  }

  void deleteEntry() {
    const int32_t position = state(attributeList).selection;
    const int32_t deleted = deleteAttributeEntry(attributeList);
    if (deleted < 0) return;
    removeItem(attributeList, position);
    showGroups();
    showGroup(currentGroup());
  }
};

} // namespace

std::unique_ptr<ConfigEditorPage> makeAttributeGroupsPage(ConfigEditorModel &editor) {
  return std::make_unique<AttributeGroupsPage>(editor);
}

} // namespace dialogs
