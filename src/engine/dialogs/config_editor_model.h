#pragma once
// The configuration editor without Qt: the frame (eight tabs, one page on show, the file commands) and the page
// models, which edit the current configuration's database (CfgStore) in place. Its view is the dialogs library's
// QDialog (src/dialogs/config_editor_view.h), which reaches this code only through ConfigEditorFrame, the virtual
// members of ConfigEditorPage and the plain records below: the engine's code is hidden in the engine library, so a
// member that the view calls is virtual or inline, and the classes the view names have no key function (their type
// information, which the sanitizer's checks read, is made in the view's library too).
//
// How a page works (every page follows these conventions):
// - A page is a class derived from ConfigEditorPage in a file of its own (config_editor_<name>_page.cpp), made by
//   its factory, which config_editor_pages.h declares and config_editor_pages.cpp lists with its tab caption and help
//   topic: one line each. The view knows no page: it builds every page from the page's table of controls.
// - Controls are numbered as the page's commands name them. The page fills its table in its constructor (add...),
//   fills the controls from the configuration and the editor state in open(), and reacts to the view's events in
//   command(). The view shows each control's state and reports what the person does: first the new state
//   (setText, setSelection, setChecked), then the event. Whatever the page changes in a control's state it changes
//   through the setters of ConfigEditorPage, which mark the control changed; the view then shows it again.
// - Text fields (messages, programs, notes) are stored into the configuration by storePendingFields(), which the
//   frame calls before every page switch and every file command, and which a page calls itself before it changes
//   its current entry. Every other change goes into the configuration at once.
// - The current tag, attribute, group, value, program type and range view live in the configuration's
//   ConfigClass::editorState (slots below), so that they survive page switches and closing and reopening the
//   editor for the same handle; a load or reset puts them back to their initial values.
// - Questions and error boxes go through the engine's dialog service (showConfigurationBox, KZTaskDialogMBW), owned
//   by the editor's window token; tests record them and script their answers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/int_store.h"
#include "base/str_store.h"

class CfgStore;
class ConfigClass;
class TagStore;
namespace ui {
struct ColorScheme;
struct SyntaxScheme;
} // namespace ui

namespace dialogs {

class ConfigEditorModel;

// The slots of ConfigClass::editorState the editor uses.
enum EditorStateSlot : int {
  stateTag = 0,               // current tag id, -1 for none
  stateGroup = 1,             // current attribute group id
  stateAttribute = 2,         // current attribute (or group) id
  stateValue = 3,             // current attribute value id
  stateAttributePosition = 4, // the last position chosen in an attribute list or combo box
  stateTagPosition = 5,       // the last position chosen in a tag list or combo box
  stateProgramType = 6,       // program type of the Programs page (0 to 7)
  stateRangeView = 7,         // range view of the Tag Names page: 1 valid, 0 invalid
  stateGroupPosition = 8,     // the last position chosen in the group combo box
};

// The kinds of controls of a page.
enum class ControlKind : uint8_t {
  groupBox,
  label,
  listBox,     // a sorted list: items in table order
  comboBox,    // a drop-down list that cannot be edited
  lineEdit,    // one line
  textEdit,    // several lines, Enter makes a new line
  button,
  radioButton, // checked only by the page (the view does not group them)
  checkBox,
};

// What the person did with a control (the view reports it after the new state).
enum class ControlEvent : uint8_t {
  clicked,          // a button, radio button or check box
  selectionChanged, // a list's or combo box's selection, by the person
  doubleClicked,    // a list item
  focusIn,          // a line edit got the keyboard focus
  focusOut,         // and lost it
};

// One control of a page: what it is, where it stands (dialog units: a quarter of the average character width
// across, an eighth of the character height down; a page is 385 by 234) and its state.
struct ConfigEditorControl {
  int32_t id = 0;
  ControlKind kind = ControlKind::label;
  std::u16string caption; // "&" marks the mnemonic
  int16_t x = 0, y = 0, width = 0, height = 0;
  // State, shown by the view.
  std::vector<std::u16string> items; // list and combo box items
  int32_t selection = -1;            // selected item, -1 for none
  std::u16string text;               // edit text
  int32_t maxLength = -1;            // the most units an edit accepts; -1: no limit
  bool checked = false;
  bool readOnly = false;
  bool enabled = true;
  bool digitsOnly = false;                  // a line edit that takes digits only
  const ui::SyntaxScheme *syntax = nullptr; // a text edit coloured by these schemes (owned by the page)
  const ui::ColorScheme *colors = nullptr;
  uint64_t revision = 1; // raised by every change the page makes, so that the view shows only what changed
};

// A page of the editor. The view calls the virtual members; derived pages override open, command and, when they have
// text fields, storePendingFields.
class ConfigEditorPage {
public:
  explicit ConfigEditorPage(ConfigEditorModel &editor);
  // The virtual members are defined here, so that the class has no key function: its type information is made
  // wherever it is used, in the view's library too.
  virtual ~ConfigEditorPage() = default;
  ConfigEditorPage(const ConfigEditorPage &) = delete;
  ConfigEditorPage &operator=(const ConfigEditorPage &) = delete;

  // Fills the controls from the configuration and the editor state (the page is new).
  virtual void open() {}
  // Stores the pending text fields into the configuration. Pages without text fields do nothing.
  virtual void storePendingFields() {}
  // Handles an event of control id.
  virtual void command(int32_t, ControlEvent) {}

  // The person changed a control's state (the view calls these before the event; no revision is raised).
  virtual void setText(int32_t id, const std::u16string &text) {
    if (ConfigEditorControl *c = control(id)) c->text = text;
  }
  virtual void setSelection(int32_t id, int32_t selection) {
    if (ConfigEditorControl *c = control(id))
      c->selection = selection >= 0 && selection < static_cast<int32_t>(c->items.size()) ? selection : -1;
  }
  virtual void setChecked(int32_t id, bool checked) {
    if (ConfigEditorControl *c = control(id)) c->checked = checked;
  }

  // The control with an id, or null.
  virtual ConfigEditorControl *control(int32_t id) {
    for (ConfigEditorControl &c : controls)
      if (c.id == id) return &c;
    return nullptr;
  }

  // The controls in their order on the page (the view reads them; the page changes them through the setters below).
  std::vector<ConfigEditorControl> controls;
  // The id of the page's button that Enter presses while a name field has the focus; -1: the frame's Close.
  int32_t defaultButton = -1;

protected:
  // --- building the table ---
  ConfigEditorControl &add(ControlKind kind, int32_t id, const char16_t *caption, int16_t x, int16_t y,
                           int16_t width, int16_t height);

  // --- changing control state (each raises the control's revision) ---
  void showItems(int32_t id, std::vector<std::u16string> items);
  void addItem(int32_t id, int32_t position, const std::u16string &item);
  void removeItem(int32_t id, int32_t position);
  void select(int32_t id, int32_t selection);
  void showText(int32_t id, const std::u16string &text);
  void check(int32_t id, bool checked);
  void setReadOnly(int32_t id, bool readOnly);
  // The state of a control (an unknown id reads as an empty control).
  const ConfigEditorControl &state(int32_t id);

  // --- the configuration ---
  ConfigEditorModel &editor;
  CfgStore &store();
  ConfigClass &configuration();
  int32_t &editorState(EditorStateSlot slot);
  // A box owned by the editor's window: caption, main instruction (may be empty), text, dialog:: type bits. The
  // answer.
  int32_t box(const char16_t *caption, const char16_t *mainInstruction, const std::u16string &text, uint32_t type);

  // --- the page conventions ---
  // The display names of every entry of a table, in table order ("%s (%04u)", " GROUP" for groups).
  std::vector<std::u16string> displayNames(int table);
  // The display names of the ids of a member list, in the list's order.
  std::vector<std::u16string> displayNames(int table, const IntStore &ids);
  // The limit of entries per table and the name check; false (after the box) when the page may not add.
  bool checkEntryLimit(int table);
  bool checkEntryName(const std::u16string &name, bool spacesAllowed);
  // The position of the selected entry of a list of a table (the list's items are the table in order); -1 after
  // the box when nothing is selected, or when builtInAllowed is false and the entry is built in. listName names the
  // list in the box.
  int64_t selectedEntryPosition(int32_t listId, int table, bool builtInAllowed, const char16_t *listName);
  // Adds an entry (the name is cut to 79 units): its id, or -1 (after the box) when the limit or the name refused it.
  int64_t newEntry(int table, const std::u16string &name, bool spacesAllowed, int32_t category, uint32_t kind,
                   int32_t int0, int32_t int1, int32_t int2, int32_t int3);
  // The position of a category combo box for an entry's category (-1 without one).
  int32_t categoryPosition(int32_t categoryId);
  // The selected item of a list of a member list (any kind); -1 after the box "Brindle: Must Select Item" naming
  // listName when nothing is selected.
  int32_t selectedItem(int32_t listId, const char16_t *listName);
  // The order of a table's member lists: by the positions of the ids' entries (compareTagIds,
  // compareAttributeIds, compareValueIds, compareCategoryIds).
  static IntStore::Compare compareIds(int table);
  // The entry of an id, or null (also for an id the table never had).
  TagStore *entry(int table, int32_t id);
  // Where an id stands in a table (-1 for none).
  int32_t positionOf(int table, int32_t id);
  // The tag check and the attribute check: true when the current tag (attribute) is an ordinary one; otherwise the
  // box that says why, and false.
  bool tagCheck();
  bool attributeCheck();
  // Deletes the attribute or group selected in a list of the attribute table (built-in entries refused), after the
  // question; the deleted id, or -1 when nothing was deleted. A deleted current attribute or group is forgotten.
  int32_t deleteAttributeEntry(int32_t listId);
};

// A page's maker (config_editor_pages.h lists them).
using ConfigEditorPageMaker = std::unique_ptr<ConfigEditorPage> (*)(ConfigEditorModel &editor);

// One tab of the editor.
struct ConfigEditorTab {
  const char16_t *caption;
  const char16_t *helpTopic;
  ConfigEditorPageMaker make;
};

// The frame as its view holds it: pure virtual members only and no key function, so that its type information is made
// wherever it is used (the view's library cannot reach the engine's).
class ConfigEditorFrame {
public:
  // Control ids of the frame's buttons.
  enum : int32_t { closeButton = 101, loadButton = 102, saveButton = 103, helpButton = 104, saveAsButton = 105,
                   setDefaultButton = 12281 };

  virtual ~ConfigEditorFrame() = default;
  // The caption: "Brindle Configuration Editor (" + file name + ")", "(no filename)" without a file.
  virtual std::u16string caption() const = 0;
  // The tabs in their order.
  virtual int32_t tabCount() const = 0;
  virtual std::u16string tabCaption(int32_t tab) const = 0;
  // The selected tab and its page (exactly one page exists while the editor is open).
  virtual int32_t currentTab() const = 0;
  virtual ConfigEditorPage &page() = 0;
  // Raised every time a new page is made (the view then builds its widgets again).
  virtual uint64_t pageGeneration() const = 0;
  // Shows the page of a tab: the old page stores its fields first when storeFirst is set, then it is replaced by the
  // new one, made and opened. Also the way a page moves the editor to another tab.
  virtual void selectTab(int32_t tab, bool storeFirst = true) = 0;
  // Stores the text fields of the page on show.
  virtual void storePendingFields() = 0;
  // Runs the command of a frame button (the ids above); true when the editor ends.
  virtual bool command(int32_t buttonId) = 0;
  // The view's window token, the owner of every box from now on (null: the host's window).
  virtual void setWindow(const void *window) = 0;
};

// The frame: the tabs, the page on show and the commands of the six buttons.
class ConfigEditorModel : public ConfigEditorFrame {
public:

  // The editor of a configuration (its database is made when missing; the configuration becomes the current one).
  // ownerWindow: the host's window token, the owner until the view gives its own (setWindow).
  ConfigEditorModel(ConfigClass &configuration, int64_t ownerWindow);
  ~ConfigEditorModel() override;
  ConfigEditorModel(const ConfigEditorModel &) = delete;
  ConfigEditorModel &operator=(const ConfigEditorModel &) = delete;

  std::u16string caption() const override;
  int32_t tabCount() const override;
  std::u16string tabCaption(int32_t tab) const override;
  int32_t currentTab() const override;
  ConfigEditorPage &page() override;
  uint64_t pageGeneration() const override;
  void selectTab(int32_t tab, bool storeFirst = true) override;
  void storePendingFields() override;
  bool command(int32_t buttonId) override;
  void setWindow(const void *window) override;

  // The frame's commands. Close: true when the editor ends (always, after the automatic save when it applies).
  bool close();
  void loadConfig();
  void saveConfig();
  void saveConfigAs();
  void setAsDefault();
  void help();

  // The owner token of boxes and file dialogs.
  int64_t ownerWindow() const;

  ConfigClass &configuration;
  CfgStore &store;

private:
  int64_t hostWindow_ = 0;
  const void *window_ = nullptr;
  int32_t tab_ = 0;
  uint64_t generation_ = 0;
  std::unique_ptr<ConfigEditorPage> page_;
  std::unique_ptr<ConfigEditorPage> retired_; // the page before, which may still be running its command
};

// QNBOpenConfigurationEditor: runs the editor for the configuration of handle through the dialogs library's view.
// 0 after Close; -2 when the editor cannot be shown (no view); -1 for a bad handle (not reported).
int32_t openConfigurationEditor(int64_t ownerWindow, int64_t handle);

} // namespace dialogs
