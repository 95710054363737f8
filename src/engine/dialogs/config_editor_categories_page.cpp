// The configuration editor's Categories page: the categories, which of them are active, and the cleaning of the
// configuration.
#include <string>

#include "engine/api/current_configuration.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_page_rules.h"
#include "engine/dialogs/config_editor_pages.h"
#include "platform/dialog.h"

namespace dialogs {

namespace {

// Controls of the page.
enum : int32_t {
  categoriesGroup = 31, categoryList = 23, activateButton = 26, deactivateButton = 25, activeList = 10,
  nameField = 18, newButton = 19, deleteButton = 20, cleanButton = 101,
  // Labels that nothing addresses.
  categoriesLabel = 1001, activeLabel = 1002,
};

constexpr int64_t nameLimit = 79;

class CategoriesPage : public ConfigEditorPage {
public:
  explicit CategoriesPage(ConfigEditorModel &editor) : ConfigEditorPage(editor) {
    add(ControlKind::groupBox, categoriesGroup, u"Category Controls", 4, 4, 377, 226);
    add(ControlKind::label, categoriesLabel, u"Categories:", 10, 14, 160, 8);
    add(ControlKind::listBox, categoryList, nullptr, 10, 24, 160, 150);
    add(ControlKind::button, activateButton, u"->", 177, 80, 24, 14);
    add(ControlKind::button, deactivateButton, u"<-", 177, 100, 24, 14);
    add(ControlKind::label, activeLabel, u"Active categories:", 208, 14, 166, 8);
    add(ControlKind::listBox, activeList, nullptr, 208, 24, 166, 150);
    add(ControlKind::lineEdit, nameField, nullptr, 10, 180, 160, 12).maxLength = nameLimit;
    add(ControlKind::button, newButton, u"Ne&w Category", 10, 198, 78, 14);
    add(ControlKind::button, deleteButton, u"De&lete Category", 92, 198, 78, 14);
    add(ControlKind::button, cleanButton, u"Clean Configuration", 208, 198, 80, 14);
  }

  void open() override {
    showText(nameField, u"");
    showItems(categoryList, displayNames(CfgStore::tableCategories));
    showActive();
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
      if (id == categoryList) activate();
      if (id == activeList) deactivate();
      return;
    case ControlEvent::selectionChanged:
      if (id == categoryList) {
        const StrStoreSmall &name =
            store().name(CfgStore::tableCategories, CfgStore::byPosition, state(categoryList).selection);
        showText(nameField, std::u16string(name.view()));
      }
      return;
    case ControlEvent::clicked:
      break;
    }
    switch (id) {
    case newButton: newCategory(); break;
    case deleteButton: deleteCategory(); break;
    case activateButton: activate(); break;
    case deactivateButton: deactivate(); break;
    case cleanButton: clean(); break;
    default: break;
    }
  }

private:
  // List 10: the active categories in the order of the active-category list.
  void showActive() { showItems(activeList, displayNames(CfgStore::tableCategories, store().activeCategories)); }

  // Step 3: blanks are allowed, only an empty name is refused.
  void newCategory() {
    const std::u16string name = state(nameField).text.substr(0, static_cast<size_t>(nameLimit));
    if (name.empty()) {
      box(u"Brindle: Specify A String", u"", u"Please specify a string.", dialog::MB_ICONERROR);
      return;
    }
    const int64_t id = newEntry(CfgStore::tableCategories, name, true, -1, CfgStore::kindOrdinary, -1, -1, -1, -1);
    if (id < 0) return;
    const int64_t position = store().resolvePosition(CfgStore::tableCategories, CfgStore::byId, id);
    addItem(categoryList, static_cast<int32_t>(position),
            std::u16string(store().getDisplayName(CfgStore::tableCategories, CfgStore::byId, id).view()));
  }

  // Step 4.
  void deleteCategory() {
    const int64_t position = selectedEntryPosition(categoryList, CfgStore::tableCategories, false, u"Categories");
    if (position < 0) return;
    const std::u16string name(
        store().getDisplayName(CfgStore::tableCategories, CfgStore::byPosition, position).view());
    if (box(u"Brindle: Delete Category?", (u"Delete the category \"" + name + u"\"?").c_str(),
            u"Are you sure you want to delete the category \"" + name +
                u"\"?\n\nAll references to this category will no longer exist if deleted.",
            dialog::MB_ICONQUESTION | dialog::MB_YESNO) == dialog::IDNO)
      return;
    if (!store().deleteEntry(CfgStore::tableCategories, CfgStore::byPosition, position)) return;
    removeItem(categoryList, static_cast<int32_t>(position));
    showActive();
  }

  // Step 5.
  void activate() {
    const int64_t position = selectedEntryPosition(categoryList, CfgStore::tableCategories, false, u"Categories");
    if (position < 0) return;
    const int64_t id = store().getItemId(CfgStore::tableCategories, 1, position);
    if (isCategoryListedActive(store(), id)) {
      box(u"Brindle: Category is Already Active", u"Category is already active.",
          u"The category " +
              std::u16string(store().getDisplayName(CfgStore::tableCategories, CfgStore::byId, id).view()) +
              u" is already in the Active Categories Listbox.",
          dialog::MB_ICONERROR);
      return;
    }
    setCurrentConfiguration(configuration(), nullptr); // the order of the ids is that of the current database
    if (store().addFlaggedPosition(id, compareIds(CfgStore::tableCategories))) showActive();
  }

  // Step 6.
  void deactivate() {
    const int32_t item = selectedItem(activeList, u"Active Categories");
    if (item < 0 || item >= store().activeCategories.count) return;
    store().removeFlaggedPosition(store().activeCategories[item]); // a linear search: the list may be in any order
    removeItem(activeList, item);
  }

  // Step 7: the store asks, cleans and reports; the lists show what is left.
  void clean() {
    if (!store().clean(reinterpret_cast<const void *>(editor.ownerWindow()))) return;
    showItems(categoryList, displayNames(CfgStore::tableCategories));
    showActive();
  }
};

} // namespace

std::unique_ptr<ConfigEditorPage> makeCategoriesPage(ConfigEditorModel &editor) {
  return std::make_unique<CategoriesPage>(editor);
}

} // namespace dialogs
