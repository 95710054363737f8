// The configuration editor's Entities page: the configuration's character entities with their categories, and the
// reference lists of the HTML 4.01 entity sets.
#include <iterator>
#include <string>
#include <vector>

#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_pages.h"
#include "engine/dialogs/entity_reference_lists.h"
#include "platform/dialog.h"

namespace dialogs {

namespace {

// Controls of the page.
enum : int32_t {
  entitiesGroup = 31, entityList = 23, nameField = 18, newButton = 19, deleteButton = 20, categoryCombo = 101,
  latin1Group = 102, latin1List = 103, symbolList = 104, symbolGroup = 105, specialList = 106, specialGroup = 107,
  // Labels that nothing addresses.
  entitiesLabel = 1001, categoryLabel = 1002,
};

constexpr int64_t nameLimit = 79;
constexpr int32_t newEntityCategory = 1;

template <size_t n> std::vector<std::u16string> namesOf(const char16_t *const (&names)[n]) {
  return std::vector<std::u16string>(std::begin(names), std::end(names));
}

class EntitiesPage : public ConfigEditorPage {
public:
  explicit EntitiesPage(ConfigEditorModel &editor) : ConfigEditorPage(editor) {
    add(ControlKind::groupBox, entitiesGroup, u"Character Entity Controls", 4, 4, 150, 226);
    add(ControlKind::label, entitiesLabel, u"Character entities:", 10, 14, 138, 8);
    add(ControlKind::listBox, entityList, nullptr, 10, 24, 138, 126);
    add(ControlKind::lineEdit, nameField, nullptr, 10, 154, 138, 12).maxLength = nameLimit;
    add(ControlKind::button, newButton, u"Ne&w Entity", 10, 170, 67, 14);
    add(ControlKind::button, deleteButton, u"De&lete Entity", 81, 170, 67, 14);
    add(ControlKind::label, categoryLabel, u"Entity category:", 10, 190, 138, 8);
    add(ControlKind::comboBox, categoryCombo, nullptr, 10, 200, 138, 12);
    add(ControlKind::groupBox, latin1Group, u"HTML 2.0 Entities", 158, 4, 74, 226);
    add(ControlKind::listBox, latin1List, nullptr, 163, 15, 64, 209);
    add(ControlKind::groupBox, symbolGroup, u"Math, Greek, Symbols", 235, 4, 74, 226);
    add(ControlKind::listBox, symbolList, nullptr, 240, 15, 64, 209);
    add(ControlKind::groupBox, specialGroup, u"Special Entities", 312, 4, 69, 226);
    add(ControlKind::listBox, specialList, nullptr, 317, 15, 59, 209);
  }

  void open() override {
    showText(nameField, u"");
    showItems(entityList, displayNames(CfgStore::tableEntities));
    showItems(categoryCombo, displayNames(CfgStore::tableCategories));
    showItems(latin1List, namesOf(kLatin1EntityNames));
    showItems(symbolList, namesOf(kSymbolEntityNames));
    showItems(specialList, namesOf(kSpecialEntityNames));
  }

  void command(int32_t id, ControlEvent event) override {
    switch (event) {
    case ControlEvent::focusIn:
      if (id == nameField) defaultButton = newButton;
      return;
    case ControlEvent::focusOut:
      if (id == nameField) defaultButton = -1;
      return;
    case ControlEvent::doubleClicked:
    case ControlEvent::selectionChanged:
      // The reference lists cannot be selected.
      if (id == latin1List || id == symbolList || id == specialList) select(id, -1);
      if (event == ControlEvent::selectionChanged && id == entityList) showEntity();
      if (event == ControlEvent::selectionChanged && id == categoryCombo) setCategory();
      return;
    case ControlEvent::clicked:
      break;
    }
    if (id == newButton) newEntity();
    if (id == deleteButton) deleteEntity();
  }

private:
  // Step 2: the selected entity's name and category.
  void showEntity() {
    const TagStore *entity = store().entryAt(CfgStore::tableEntities, state(entityList).selection);
    if (!entity) return;
    showText(nameField, std::u16string(entity->name.view()));
    select(categoryCombo, categoryPosition(entity->category));
  }

  // Step 3.
  void newEntity() {
    const int64_t id = newEntry(CfgStore::tableEntities, state(nameField).text, false, newEntityCategory,
                                CfgStore::kindOrdinary, -1, -1, -1, -1);
    if (id < 0) return;
    const int64_t position = store().resolvePosition(CfgStore::tableEntities, CfgStore::byId, id);
    addItem(entityList, static_cast<int32_t>(position),
            std::u16string(store().getDisplayName(CfgStore::tableEntities, CfgStore::byId, id).view()));
    select(categoryCombo, categoryPosition(newEntityCategory));
    select(entityList, static_cast<int32_t>(position));
  }

  // Step 4.
  void deleteEntity() {
    const int64_t position = selectedEntryPosition(entityList, CfgStore::tableEntities, false, u"Character Entities");
    if (position < 0) return;
    const std::u16string name(store().getDisplayName(CfgStore::tableEntities, CfgStore::byPosition, position).view());
    if (box(u"Brindle: Delete Character Entity?", (u"Delete character entity \"" + name + u"\"?").c_str(),
            u"Are you sure you want to delete the character entity \"" + name + u"\"?",
            dialog::MB_ICONQUESTION | dialog::MB_YESNO) == dialog::IDNO)
      return;
    if (!store().deleteEntry(CfgStore::tableEntities, CfgStore::byPosition, position)) return;
    removeItem(entityList, static_cast<int32_t>(position));
    select(categoryCombo, -1);
  }

  // Step 5: the selected entity, when it passes the entity check, takes the chosen category; else the combo box
  // shows the entity's category again (none without an entity).
  void setCategory() {
    const TagStore *entity = store().entryAt(CfgStore::tableEntities, state(entityList).selection);
    if (!entity) {
      box(u"Brindle: Select Character Entity", u"Selection needed.", u"You must first select a character entity.",
          dialog::MB_ICONERROR);
      select(categoryCombo, -1);
      return;
    }
    if (entity->kind != CfgStore::kindOrdinary) {
      box(u"Brindle: Cannot Perform Operation", u"Can't do this",
          u"You cannot perform this operation with a built-in character entity.", dialog::MB_ICONERROR);
      select(categoryCombo, categoryPosition(entity->category));
      return;
    }
    const int64_t categoryId = store().getItemId(CfgStore::tableCategories, 1, state(categoryCombo).selection);
    if (categoryId >= 0)
      store().setItemCategory(CfgStore::tableEntities, CfgStore::byId, entity->id, static_cast<int32_t>(categoryId));
  }
};

} // namespace

std::unique_ptr<ConfigEditorPage> makeEntitiesPage(ConfigEditorModel &editor) {
  return std::make_unique<EntitiesPage>(editor);
}

} // namespace dialogs
