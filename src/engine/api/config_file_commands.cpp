#include "engine/api/config_file_commands.h"

#include <string>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/current_configuration.h"
#include "engine/api/engine_windows.h"
#include "engine/api/host_services.h"
#include "engine/config/cfg_store.h"
#include "platform/dialog.h"
#include "platform/file_open.h"
#include "platform/fs_files.h"

namespace {

// Bit of the general flag word: configuration changes are saved without asking.
constexpr uint32_t saveChangesAutomatically = 0x20;

// The file name of the database when it was loaded from or saved to a file, else empty.
StrStore loadedFileName(const CfgStore &store) { return store.loaded ? store.fileName : StrStore(); }

// Whether a name has an extension: a "." after its last "/".
bool hasExtension(std::u16string_view name) {
  const size_t slash = name.rfind(u'/');
  const size_t dot = name.rfind(u'.');
  return dot != std::u16string_view::npos && (slash == std::u16string_view::npos || dot > slash);
}

} // namespace

const char16_t *const defaultConfigurationFileFooter =
    u"If 'Yes', then this configuration file will be automatically loaded and used to validate documents when "
    u"Brindle is started.";

bool confirmDiscardConfigChanges(int64_t ownerWindow, int32_t mode) {
  if (mode != 0 && mode != 1) throw Exception(u"2012121103");
  ConfigClass *configuration = currentConfiguration();
  CfgStore *store = currentCfgStore();
  if (!configuration || !store || store->saved) return true;
  const StrStore file = loadedFileName(*store);
  if ((configuration->general.flags & saveChangesAutomatically) && !file.isEmpty())
    return saveConfigurationFile(ownerWindow, file, false);
  const int32_t answer =
      mode == 0 ? showConfigurationBox(ownerWindow, u"Brindle: Load Configuration?",
                                       u"Load new configuration and lose changes?",
                                       u"The current configuration has not been saved. Do you wish to load a new "
                                       u"configuration over the currently unsaved one and lose any changes?",
                                       dialog::MB_ICONQUESTION | dialog::MB_YESNO | dialog::MB_DEFBUTTON2)
                : showConfigurationBox(ownerWindow, u"Brindle: Reset Configuration?",
                                       u"Reset configuration and lose changes?",
                                       u"The current configuration has not been saved. Do you wish to reset the "
                                       u"configuration and lose all changes?",
                                       dialog::MB_ICONQUESTION | dialog::MB_YESNO | dialog::MB_DEFBUTTON2);
  return answer == dialog::IDYES;
}

bool saveConfigurationFile(int64_t ownerWindow, const StrStore &fileName, bool verbose) {
  CfgStore *store = currentCfgStore();
  if (!store || fileName.isEmpty()) return false;
  if (store->formatVersion != CfgStore::formatVersion10) {
    const int32_t answer = showConfigurationBox(
        ownerWindow, u"Brindle: Update and Save Configuration File?", u"Update configuration file format?",
        u"It is required that the configuration file be updated to the new format when saving. Therefore, you may not "
        u"be able to load it in older versions of Brindle if it is saved.\n\nDo you want to update the format and "
        u"save the configuration file?",
        dialog::MB_ICONQUESTION | dialog::MB_YESNO);
    if (answer != dialog::IDYES) {
      if (verbose)
        showConfigurationBox(ownerWindow, u"Brindle: Not Saved", u"The configuration was not saved.", u"",
                             dialog::MB_ICONINFORMATION);
      return false;
    }
  }
  // The configuration is written into memory first and replaces the file only when it is complete, so that a
  // failed save keeps the previous file.
  const StrStore previousName = store->fileName;
  const int32_t previousLoaded = store->loaded, previousSaved = store->saved, previousFormat = store->formatVersion;
  fileio::MemoryStream stream;
  std::string bytes;
  const bool written = stream.file() && store->save(stream.file(), fileName) && stream.finish(bytes);
  if (!written || !fs::replaceFileContents(fileName.view(), bytes)) {
    // The store's state words stay as they were: the file does not hold the configuration.
    store->fileName = previousName;
    store->loaded = previousLoaded;
    store->saved = previousSaved;
    store->formatVersion = previousFormat;
    StrStore text(u"There was an error opening the configuration file \"");
    text.appendStore(fileName).appendText(u"\". The configuration could not be saved.");
    showConfigurationBox(ownerWindow, u"Brindle: Error Opening Configuration", u"Can't save.", text.c_str(),
                         dialog::MB_ICONERROR);
    return false;
  }
  if (verbose)
    showConfigurationBox(ownerWindow, u"Brindle: Success", u"The configuration has been successfully saved.", u"",
                         dialog::MB_ICONINFORMATION);
  return true;
}

bool saveConfigurationAs(int64_t ownerWindow) {
  ConfigClass *configuration = currentConfiguration();
  CfgStore *store = currentCfgStore();
  auto choose = windowServices().chooseConfigurationSaveFile;
  if (!configuration || !store || !choose) return false;
  StrStore chosen;
  if (!choose(reinterpret_cast<const void *>(ownerWindow), store->fileName, chosen)) return false;
  if (!hasExtension(chosen.view())) chosen.appendText(u".cfg");
  if (chosen.isEmpty() || !saveConfigurationFile(ownerWindow, chosen, true)) return false;
  StrStore &defaultFile = configuration->general.defaultConfigurationFile;
  if (defaultFile.view() != chosen.view()) {
    const int32_t answer = showConfigurationBox(
        ownerWindow, u"Brindle: Change Default Configuration File?", u"Change default configuration file?",
        u"Do you want to change the default configuration file in the program options to the file just saved?",
        dialog::MB_ICONQUESTION | dialog::MB_YESNO, defaultConfigurationFileFooter);
    if (answer == dialog::IDYES) defaultFile = chosen;
  }
  return true;
}
