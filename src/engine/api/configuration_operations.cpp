#include "engine/api/configuration_operations.h"

#include "base/error_info.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/config_file_commands.h"
#include "engine/api/current_configuration.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/engine_windows.h"
#include "engine/api/host_services.h"
#include "engine/api/handle_table.h"
#include "engine/api/options_registry.h"
#include "engine/api/upper_areas.h"
#include "engine/config/cfg_store.h"
#include "base/task_dialog.h"
#include "platform/dialog.h"

namespace {

// The reason "bad handle" of QNBError.
constexpr int32_t badHandle = 1;

const void *ownerToken(int64_t ownerWindow) { return reinterpret_cast<const void *>(ownerWindow); }

ConfigClass *configurationOf(int64_t handle) {
  HandleTable *table = engineHandleTable();
  return table ? static_cast<ConfigClass *>(table->lookup(handle, ZazuverivBaseClass::kindConfiguration)) : nullptr;
}

// Whether the configuration's database holds no unsaved change.
bool storeUnchanged(const ConfigClass &configuration) {
  return !configuration.store || configuration.store->saved != 0;
}

// The database's file name when it was loaded from or saved to a file, else null.
const char16_t *storeFileName(const ConfigClass &configuration) {
  if (!configuration.store || !configuration.store->loaded) return nullptr;
  const char16_t *name = configuration.store->fileName.c_str();
  return name && *name ? name : nullptr;
}

// Asks to discard the unsaved changes of the current configuration (mode 0 before a load, 1 before a reset).
bool confirmDiscard(int64_t ownerWindow, int32_t mode) { return confirmDiscardConfigChanges(ownerWindow, mode); }

// The error box of a companion file that could not be loaded: the text starts with lead (which ends in a double
// quote), names the file and adds the loader's errors when there are any.
void showFileLoadError(int64_t ownerWindow, const char16_t *caption, const char16_t *mainInstruction,
                       const char16_t *lead, const StrStore &file, const ErrorInfo &errors, const char16_t *footer) {
  StrStore text(lead);
  text.appendStore(file);
  text.appendText(u"\" could not be loaded. The file must exist and must contain only valid syntax or it cannot be "
                  u"loaded.");
  if (errors.hasError()) {
    text.appendText(u"\n\nError(s): ");
    errors.appendText(text);
  }
  showConfigurationBox(ownerWindow, caption, mainInstruction, text.c_str(), dialog::MB_ICONERROR, footer);
}

// Step 1: loads the configuration file. The result of the whole call when the load failed (no other step runs);
// 0 otherwise.
int32_t loadConfigurationFile(int64_t ownerWindow, int64_t handle, ConfigClass &configuration, uint32_t flags) {
  if (flags & cfgAskBeforeLoad) {
    setCurrentConfiguration(configuration, nullptr);
    if (!confirmDiscard(ownerWindow, 0)) return 0;
  }
  GeneralOptionGroup &general = configuration.general;
  StrStore fileName((flags & cfgLoadText7010) ? general.text7010 : general.defaultConfigurationFile);
  configuration.manageStores(ConfigClass::makeStore);
  bool userFunctionsFailed = false;
  // 0 loaded, -1 no name or no file to read, -2 not a configuration file.
  auto load = [&]() {
    userFunctionsFailed = false;
    if (!configuration.store) return -1;
    uint8_t outFlags = 0;
    const int result = configuration.store->loadFile(fileName.c_str(), general.userFunctionsFile1,
                                                     general.userFunctionsFile2, handle, &outFlags);
    userFunctionsFailed = (outFlags & CfgStore::userFunctionsFailed) != 0;
    return result;
  };
  int32_t loaded = load();
  if (loaded == -1 && (flags & cfgLoad) && fileName.equalsNoCase(general.defaultConfigurationFile) &&
      configuration.tryToFixFile(ConfigClass::fixConfigurationFile) == 1) {
    fileName = general.defaultConfigurationFile;
    loaded = load();
  }
  if (loaded < 0) {
    if (flags & cfgLoadBoxes) configurationOperation(ownerWindow, handle, cfgLoadErrorBox);
    configurationOperation(ownerWindow, handle, cfgResetBuiltIn | cfgResetNoBox);
    return loaded == -1 ? -3 : -2;
  }

  configuration.resetEditorState();
  general.changedMarker &= ~GeneralOptionGroup::fileNameChanged;
  if ((flags & cfgLoadBoxes) && !userFunctionsFailed) configurationOperation(ownerWindow, handle, cfgLoadSuccessBox);
  if (!(flags & cfgLoadNoCompanions)) {
    configurationOperation(ownerWindow, handle, cfgLoadMessageFilters);
    ErrorInfo errors;
    if (configuration.loadPathMapConfig(&errors) < 0)
      showFileLoadError(ownerWindow, u"Brindle: Error Loading Link Checker Configuration",
                        u"Can't load link checker configuration file.",
                        u"The link checker and path map configuration file \"",
                        configuration.linkChecking.pathMapFile, errors,
                        u"Without this configuration, some link checks of local files may not work properly because "
                        u"the correct path can't be calculated.");
  }
  return 0;
}

// Step 2: resets the database; result becomes 0 when the user declined.
void resetConfiguration(int64_t ownerWindow, ConfigClass &configuration, uint32_t flags, int32_t &result) {
  if (flags & cfgResetAsk) {
    int32_t answer = showConfigurationBox(
        ownerWindow, u"Brindle: Reset Configuration?", u"Are you sure you want to reset the configuration file?",
        u"Resetting the configuration is a very rare thing to do.\n\nResetting will remove all user defined tags, "
        u"attributes, programs, and more when you want to create a completely new configuration file from scratch. "
        u"You'll need to add your own tags, attributes, and more in order to create a new configuration file.\n\nAre "
        u"you sure that you want to do this?",
        dialog::MB_ICONQUESTION | dialog::MB_YESNO);
    if (answer != dialog::IDYES) {
      result = 0;
      return;
    }
  }
  setCurrentConfiguration(configuration, nullptr);
  if (!(flags & cfgResetNoDiscardQuestion) && !confirmDiscard(ownerWindow, 1)) return;

  bool done = configuration.store != nullptr;
  if (done && (flags & cfgResetEmpty)) configuration.store->clear(true);
  if (done && (flags & cfgResetBuiltIn)) done = configuration.store->newConfiguration() >= 0;
  configuration.resetEditorState();
  if (flags & cfgResetNoBox) return;
  if (done)
    showConfigurationBox(ownerWindow, u"Brindle: Configuration Reset", u"The configuration has been reset.", u"",
                         dialog::MB_ICONINFORMATION);
  else
    showConfigurationBox(ownerWindow, u"Brindle: Configuration Not Reset",
                         u"An error occurred while resetting the configuration.", u"", dialog::MB_ICONERROR);
}

// Step 7: saves unsaved changes before the host exits. The result of the call, or -4 when it must end at once.
int32_t saveBeforeExit(int64_t ownerWindow, int64_t handle, ConfigClass &configuration) {
  setCurrentConfiguration(configuration, nullptr);
  if (storeUnchanged(configuration)) return 0;
  if (!(configuration.general.flags & 0x20)) {
    TaskDialogParams params;
    params.flags = TaskDialogParams::saveButtons;
    params.ownerWindow = ownerToken(ownerWindow);
    params.useOwnerWindow = 1;
    params.setUnsavedChangesFooter(1);
    int32_t answer = KZTaskDialogMBW(nullptr, u"", u"Brindle: Save Configuration?",
                                     dialog::MB_ICONQUESTION | dialog::MB_SETFOREGROUND,
                                     u"Save the configuration changes before exiting?", &params);
    if (answer == dialog::IDCANCEL) return 1;
    if (answer != dialog::firstCustomButton) return 0; // don't save
  }
  return configurationOperation(ownerWindow, handle, cfgSave) < 0 ? -4 : 0;
}

void importPrograms(int64_t ownerWindow, ConfigClass &configuration) {
  if (!configuration.store) return;
  ErrorInfo errors;
  if (configuration.store->importPrograms(&errors, 0) == 1) return; // cancelled
  const StrStore &fileName = loadProgramExportFileName();
  if (errors.hasError()) {
    StrStore text(u"An error occurred importing the configuration.\n\nError(s): ");
    errors.appendText(text).appendChar(u'.');
    showConfigurationBox(ownerWindow, u"Brindle: Error Importing Configuration", u"Error!", text.c_str(),
                         dialog::MB_ICONERROR);
  } else {
    StrStore text(u"Successfully imported from \"");
    text.appendStore(fileName).appendText(u"\".");
    showConfigurationBox(ownerWindow, u"Brindle: Success", u"Import successful.", text.c_str(),
                         dialog::MB_ICONINFORMATION);
  }
}

void loadMessageFilters(int64_t ownerWindow, ConfigClass &configuration) {
  ErrorInfo errors;
  if (configuration.loadMsgIdConfig(&errors) >= 0) return;
  showFileLoadError(ownerWindow, u"Brindle: Error Loading Message Filters",
                    u"Can't load message filters configuration file.", u"The message filter file \"",
                    configuration.general.messageFilterFile, errors,
                    u"Without this configuration, message type overrides (by message ID) and messages that have been "
                    u"disabled (by message ID) will not function.");
}

} // namespace

int32_t showConfigurationBox(int64_t ownerWindow, const char16_t *caption, const char16_t *mainInstruction,
                             const char16_t *content, uint32_t type, const char16_t *footer,
                             int32_t defaultButton) {
  TaskDialogParams params;
  params.defaultButton = defaultButton;
  params.ownerWindow = ownerToken(ownerWindow);
  params.useOwnerWindow = 1;
  if (footer) params.setFooter(footer, 1 | 4);
  if (type & dialog::MB_DEFBUTTON2) {
    const uint32_t buttons = type & 0xF;
    if (buttons == dialog::MB_YESNO || buttons == dialog::MB_YESNOCANCEL) params.defaultButton = dialog::IDNO;
    if (buttons == dialog::MB_OKCANCEL) params.defaultButton = dialog::IDCANCEL;
  }
  return KZTaskDialogMBW(nullptr, content, caption, type | dialog::MB_SETFOREGROUND, mainInstruction, &params);
}

int32_t configurationOperation(int64_t ownerWindow, int64_t handle, uint32_t flags) {
  ConfigClass *configuration = configurationOf(handle);
  if (!configuration) return QNBError(-1, u"QNBHTMLConfiguration", badHandle);
  int32_t result = 1;

  if (flags & (cfgLoad | cfgLoadText7010)) {
    int32_t failed = loadConfigurationFile(ownerWindow, handle, *configuration, flags);
    if (failed < 0) return failed;
  }
  if (flags & (cfgResetEmpty | cfgResetBuiltIn)) resetConfiguration(ownerWindow, *configuration, flags, result);
  if (flags & cfgSaveAs) {
    setCurrentConfiguration(*configuration, nullptr);
    if (!saveConfigurationAs(ownerWindow)) result = -8;
  }
  if (flags & cfgSave) {
    setCurrentConfiguration(*configuration, nullptr);
    if (const char16_t *name = storeFileName(*configuration)) {
      if (!saveConfigurationFile(ownerWindow, StrStore(name), true)) result = -7;
    } else if (configurationOperation(ownerWindow, handle, cfgSaveAs) < 0) {
      result = -6;
    }
  }
  if (flags & cfgClean) {
    configuration->manageStores(ConfigClass::makeStore);
    if (configuration->store) configuration->store->clean(ownerToken(ownerWindow));
  }
  if (flags & cfgOpen) {
    setCurrentConfiguration(*configuration, nullptr);
    if (confirmDiscard(ownerWindow, 0)) {
      configuration->resetEditorState();
      ConfigClass *current = currentConfiguration();
      if (current && current->openConfiguration(ownerWindow, true, true) < 0) result = -5;
    }
  }
  if (flags & cfgSaveBeforeExit) {
    result = saveBeforeExit(ownerWindow, handle, *configuration);
    if (result == -4) return -4;
  }
  if (flags & cfgLoadErrorBox)
    showConfigurationBox(ownerWindow, u"Brindle: Error Loading Configuration File",
                         u"An error occurred loading the configuration.", u"", dialog::MB_ICONERROR);
  if (flags & cfgLoadSuccessBox)
    showConfigurationBox(ownerWindow, u"Brindle: Success", u"The configuration was loaded successfully.", u"",
                         dialog::MB_ICONINFORMATION);
  // The program export and import ask for a file name: a host with windows shows the question in a window.
  if (flags & (cfgExportPrograms | cfgImportPrograms)) windowServices();
  if ((flags & cfgExportPrograms) && configuration->store) configuration->store->exportPrograms(ownerToken(ownerWindow));
  if (flags & cfgImportPrograms) importPrograms(ownerWindow, *configuration);
  if (flags & cfgSaveMessageFilters) configuration->saveMsgIdConfig();
  if (flags & (cfgSavePathMap | cfgSavePathMap2)) configuration->linkChecking.savePathMapDocument();
  if (flags & cfgLoadMessageFilters) loadMessageFilters(ownerWindow, *configuration);
  if (flags & cfgLoadTidyProfiles) configuration->tidy.loadTidyProfiles(0);
  return result;
}

int64_t readOptionsFromRegistry(int64_t handle) {
  ConfigClass *configuration = configurationOf(handle);
  if (!configuration) return QNBError(-1, u"QNBReadFromRegistry", badHandle);
  return readEngineOptionsFromRegistry(*configuration) < 0 ? -2 : handle;
}

int64_t writeOptionsToRegistry(int64_t ownerWindow, int64_t handle, int64_t flags) {
  ConfigClass *configuration = configurationOf(handle);
  if (!configuration) return QNBError(-1, u"QNBWriteToRegistry", badHandle);
  if (configuration->isNotDefault()) return handle;
  if (writeEngineOptionsToRegistry(configuration) < 0) {
    showConfigurationBox(ownerWindow, u"Brindle: Error Saving Options To Registry",
                         u"An error occurred saving the options to the registry.", u"", dialog::MB_ICONERROR);
    return -2;
  }
  if (flags & 1)
    showConfigurationBox(ownerWindow, u"Brindle: Success", u"The options have been successfully saved.", u"",
                         dialog::MB_ICONINFORMATION);
  return handle;
}

int32_t openEngineOptions(int64_t ownerWindow, int64_t handle, uint32_t flags) {
  ConfigClass *configuration = configurationOf(handle);
  if (!configuration) return QNBError(-1, u"QNBOpenZazuverivOptions", badHandle);
  EngineGlobals *globals = engineLazyInit() ? engineGlobals() : nullptr;
  if ((flags & 0x20) && globals && globals->runningLinkChecks.load() > 0) {
    showConfigurationBox(0, u"Brindle: Options Not Available Now",
                         u"Sorry, the link checking options are not available now.",
                         u"Because a link check is currently running in the background, the link checking options "
                         u"are not available now.\n\nPlease try again after the current link check is finished.",
                         dialog::MB_ICONINFORMATION);
    return 3;
  }
  if (configuration->optionsDialog.object) {
    // Shown already: the second request brings it to the front.
    if (auto raise = windowServices().raiseOptionsDialog) raise();
    return 1;
  }

  int64_t owner = ownerWindow ? ownerWindow : (globals ? globals->hostWindow : 0);
  if (globals) globals->optionsOwnerWindow = owner;
  uint32_t pageRequest = 0;
  static const struct {
    uint32_t flag;
    uint32_t page;
  } pages[] = {{0x2, 1},  {0x8, 2},   {0x10, 4},   {0x20, 8},   {0x40, 16},
               {0x80, 32}, {0x100, 64}, {0x200, 128}, {0x400, 256}};
  for (const auto &choice : pages) {
    if (flags & choice.flag) {
      pageRequest = choice.page;
      break;
    }
  }

  OptionsDialogOutcome outcome;
  configuration->optionsDialog.object = &outcome; // marks the dialog as shown while it runs
  bool shown = upperAreas().dialogs->runOptionsDialog(*configuration, ownerToken(owner), pageRequest, outcome);
  configuration->optionsDialog = OwnedResource();
  if (!shown) return -3;

  if ((flags & 0x1) && outcome.result == 1 && writeOptionsToRegistry(ownerWindow, handle, 0) < 0) return -2;
  saveOptionsDialogLists(*configuration, outcome);
  return outcome.result == 2 ? 2 : 0;
}

void saveOptionsDialogLists(ConfigClass &configuration, const OptionsDialogOutcome &outcome) {
  if (outcome.messageFiltersChanged) {
    configuration.messageFiltersSaved = 0;
    configuration.saveMsgIdConfig();
  }
  if (outcome.pathMapChanged) {
    configuration.linkChecking.pathMapState = 0;
    configuration.linkChecking.savePathMapDocument();
  }
}
