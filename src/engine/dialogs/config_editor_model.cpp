// The configuration editor's frame: tabs and pages, caption, the file commands and the way the engine runs it.
#include "engine/dialogs/config_editor_model.h"

#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/config_file_commands.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/current_configuration.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/engine_windows.h"
#include "engine/api/handle_table.h"
#include "engine/api/help_display.h"
#include "engine/api/options_registry.h"
#include "engine/api/host_services.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_pages.h"
#include "platform/dialog.h"

namespace dialogs {

namespace {

// Bit of the general flag word: configuration changes are saved without asking.
constexpr uint32_t saveChangesAutomatically = 0x20;

// Runs while the constructor's initializer list is being worked through, because store is a
// reference and needs an existing object to bind to. The call before the dereference is what
// guarantees one. The reference is bound once, so configuration.store has to stay the same object
// for as long as the editor lives.
CfgStore &storeOf(ConfigClass &configuration) {
  setCurrentConfiguration(configuration, nullptr); // makes the database when there is none
  return *configuration.store;
}

} // namespace

ConfigEditorModel::ConfigEditorModel(ConfigClass &configuration, int64_t ownerWindow)
    : configuration(configuration), store(storeOf(configuration)), hostWindow_(ownerWindow) {
  // The page maker is handed this half-built editor, so the call stands in the body, after every
  // member has its initial value. No view window is known yet, so a box shown while this page
  // opens belongs to the host's window.
  selectTab(tabTagNames, false);
}

// Destruction stores nothing: text still waiting in the page's fields is lost unless close() or
// another storing command ran before.
ConfigEditorModel::~ConfigEditorModel() = default;

std::u16string ConfigEditorModel::caption() const {
  std::u16string text = u"Brindle Configuration Editor (";
  if (store.loaded)
    text += store.fileName.view();
  else
    text += u"no filename";
  return text + u")";
}

int32_t ConfigEditorModel::tabCount() const { return static_cast<int32_t>(configEditorTabs().size()); }

std::u16string ConfigEditorModel::tabCaption(int32_t tab) const {
  if (tab < 0 || tab >= tabCount()) return {};
  return configEditorTabs()[static_cast<size_t>(tab)].caption;
}

int32_t ConfigEditorModel::currentTab() const { return tab_; }

// Valid only after the constructor has made the first page. A caller that keeps the reference has
// to fetch it again once pageGeneration() has changed.
ConfigEditorPage &ConfigEditorModel::page() { return *page_; }

// Reads 1 after construction and rises with every accepted selectTab(), also when the same tab is
// chosen again, since that too replaces the page.
uint64_t ConfigEditorModel::pageGeneration() const { return generation_; }

void ConfigEditorModel::selectTab(int32_t tab, bool storeFirst) {
  // A tab out of range changes nothing: the old page stays and its fields are not stored.
  if (tab < 0 || tab >= tabCount()) return;
  setCurrentConfiguration(configuration, nullptr);
  // storeFirst is false where the fields must not reach the configuration, as after a load, when
  // they hold text of the configuration that was replaced.
  if (page_ && storeFirst) page_->storePendingFields();
  // A page may move the editor from inside its own command: it stays until the next switch.
  retired_ = std::move(page_);
  // The tab, the page pointer and the generation are all up to date before open() runs, so a page
  // that asks the editor about itself while filling its controls gets answers about the new page.
  tab_ = tab;
  page_ = configEditorTabs()[static_cast<size_t>(tab)].make(*this);
  ++generation_;
  page_->open();
}

void ConfigEditorModel::storePendingFields() {
  if (page_) page_->storePendingFields();
}

bool ConfigEditorModel::close() {
  storePendingFields();
  // Without a loaded file there is no name to save under, so the flag alone saves nothing. The
  // editor ends in either case.
  if ((configuration.general.flags & saveChangesAutomatically) && store.loaded)
    saveConfigurationFile(ownerWindow(), store.fileName, true);
  return true;
}

void ConfigEditorModel::loadConfig() {
  // Stored before the question below, so that text typed last already counts as part of the
  // configuration when discarding is confirmed.
  storePendingFields();
  setCurrentConfiguration(configuration, nullptr);
  if (!confirmDiscardConfigChanges(ownerWindow(), 0)) return;
  // Only the result 1 keeps the page as it is; every other result goes on to rebuild it from the
  // configuration.
  if (configuration.openConfiguration(ownerWindow(), true, true) == 1) return; // cancelled
  // The old page's fields belonged to the replaced configuration.
  selectTab(tabTagNames, false);
}

void ConfigEditorModel::saveConfig() {
  storePendingFields();
  setCurrentConfiguration(configuration, nullptr);
  // A configuration without a file, or with an empty file name, goes through Save As, which asks
  // for a name.
  if (store.loaded && !store.fileName.isEmpty())
    saveConfigurationFile(ownerWindow(), store.fileName, true);
  else
    saveConfigurationAs(ownerWindow());
}

void ConfigEditorModel::saveConfigAs() {
  storePendingFields();
  setCurrentConfiguration(configuration, nullptr);
  saveConfigurationAs(ownerWindow());
}

void ConfigEditorModel::setAsDefault() {
  storePendingFields();
  const int64_t owner = ownerWindow();
  if (!store.loaded) {
    showConfigurationBox(owner, u"Brindle: Filename Not Available", u"No filename available.",
                         u"No filename is available. You must first save or load a configuration to or from a file.",
                         dialog::MB_ICONINFORMATION);
    return;
  }
  // A reference into the configuration, so the assignment further down changes the setting itself.
  StrStore &defaultFile = configuration.general.defaultConfigurationFile;
  const std::u16string quoted = u"\"" + std::u16string(store.fileName.view()) + u"\"";
  if (defaultFile.view() == store.fileName.view()) {
    showConfigurationBox(owner, u"Brindle: Already Set As Default", u"Already set as default.",
                         (u"The default configuration file is already set to " + quoted + u".").c_str(),
                         dialog::MB_ICONINFORMATION);
    return;
  }
  const int32_t answer =
      showConfigurationBox(owner, u"Brindle: Set Default Configuration File?", u"Set default configuration file?",
                           (u"Do you want to set the default configuration file to " + quoted + u"?").c_str(),
                           dialog::MB_ICONQUESTION | dialog::MB_YESNO, defaultConfigurationFileFooter);
  // Any answer but Yes leaves the setting and the registry as they were.
  if (answer != dialog::IDYES) return;
  defaultFile = store.fileName;
  // Has to follow the assignment: the call receives the configuration, not the file name, and so
  // writes what the configuration holds by then.
  WriteToRegistry2(configuration, registryWriteFileNames | registryOpenGeneralKey);
}

void ConfigEditorModel::help() {
  // The index needs no check, because selectTab() lets only valid tabs into tab_.
  const char16_t *topic = configEditorTabs()[static_cast<size_t>(tab_)].helpTopic;
  if (!topic || !*topic) {
    reportDllError(0, u"DialogBox2Func", u"can't get help file");
    return;
  }
  showHelpTopic(ownerWindow(), topic);
}

// Only Close can return true and so end the editor; an unknown id is ignored and returns false.
bool ConfigEditorModel::command(int32_t buttonId) {
  switch (buttonId) {
  case closeButton:
    return close();
  case loadButton:
    loadConfig();
    break;
  case saveButton:
    saveConfig();
    break;
  case saveAsButton:
    saveConfigAs();
    break;
  case setDefaultButton:
    setAsDefault();
    break;
  case helpButton:
    help();
    break;
  default:
    break;
  }
  return false;
}

void ConfigEditorModel::setWindow(const void *window) { window_ = window; }

// Asked anew for each box, so boxes move to the view's window as soon as setWindow() gives one,
// and back to the host's when it gives null.
int64_t ConfigEditorModel::ownerWindow() const {
  return window_ ? reinterpret_cast<int64_t>(window_) : hostWindow_;
}

int32_t openConfigurationEditor(int64_t ownerWindow, int64_t handle) {
  HandleTable *table = engineHandleTable();
  auto *configuration =
      table ? static_cast<ConfigClass *>(table->lookup(handle, ZazuverivBaseClass::kindConfiguration)) : nullptr;
  if (!configuration) return -1;
  // Looked up before anything is changed, so a missing view leaves the globals untouched.
  auto run = windowServices().runConfigurationEditor;
  if (!run) return -2;
  EngineGlobals *globals = engineGlobals();
  // Names the configuration being edited for as long as the editor runs. It is cleared only after
  // the inner block has destroyed the editor and its pages.
  if (globals) globals->editorConfiguration = handle;
  int32_t result = -1;
  {
    ConfigEditorModel editor(*configuration, ownerWindow);
    result = run(editor, reinterpret_cast<const void *>(ownerWindow));
  }
  if (globals) globals->editorConfiguration = 0;
  // The view's 0 and -1 both mean that the editor was not shown and become -2; any other result,
  // such as 1, becomes 0.
  return result != 0 && result != -1 ? 0 : -2;
}

} // namespace dialogs
