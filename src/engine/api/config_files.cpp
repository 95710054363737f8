// The files of a configuration: repairing a missing file name, choosing and loading the configuration file, and the
// link checker's path-map file.
#include <algorithm>

#include "base/error_info.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/engine_windows.h"
#include "engine/api/host_services.h"
#include "platform/dialog.h"
#include "platform/fs.h"

namespace {

// The longest configuration file name that is taken (in units, the terminator not counted).
constexpr int64_t maxConfigurationName = 511;

} // namespace

int32_t ConfigClass::tryToFixFile(int32_t which) {
  StrStore *current = nullptr;
  StrStore fallback;
  const char16_t *label = nullptr;
  switch (which) {
  case fixConfigurationFile:
    current = &general.defaultConfigurationFile;
    general.getDefaultConfigurationFile(fallback);
    label = u" configuration";
    break;
  case fixMessageFilterFile:
    current = &general.messageFilterFile;
    general.getDefaultMessageFilterFile(fallback);
    label = u" message filters";
    break;
  case fixLogFile:
    current = &log.logFile;
    log.getDefaultLogFile(fallback);
    label = u" log";
    break;
  case fixOutputFile:
    current = &general.outputFile;
    general.getDefaultOutputFile(fallback);
    label = u" output";
    break;
  case fixPathMapFile:
    current = &linkChecking.pathMapFile;
    linkChecking.getDefaultPathMapFile(fallback);
    label = u" path map configuration";
    break;
  default:
    return 0;
  }
  if (!current->isEmpty() && fs::exists(current->view())) return -1;
  if (which != fixOutputFile && !fs::exists(fallback.view())) return -2;

  StrStore text(u"The");
  text.appendText(label).appendText(u" file \"").appendStore(*current).appendChar(u'"');
  text.appendText(which == fixOutputFile ? u" can't be written to." : u" doesn't exist.");
  text.appendText(u"\n\nDo you want to try to fix this by using the default file \"").appendStore(fallback);
  text.appendText(u"\" instead?");
  int32_t answer = showConfigurationBox(0, u"Brindle: Try to Fix?", u"Do you want to try to fix this problem?",
                                        text.c_str(), dialog::MB_ICONERROR | dialog::MB_YESNO);
  if (answer != dialog::IDYES) return 0;
  current->setString(fallback.c_str());
  return 1;
}

int32_t ConfigClass::openConfiguration(int64_t ownerWindow, bool ask, bool confirm) {
  StrStore name;
  if (general.defaultConfigurationFile.length <= maxConfigurationName) name = general.defaultConfigurationFile;
  if (ask || name.isEmpty()) {
    auto choose = windowServices().chooseConfigurationFile;
    StrStore chosen;
    if (!choose || !choose(reinterpret_cast<const void *>(ownerWindow), name, chosen)) return 1;
    name.setStringAndStringLength(chosen.c_str(),
                                  static_cast<int64_t>(std::min<uint64_t>(chosen.length, maxConfigurationName)));
  }

  if (fs::exists(name.view())) {
    general.text7010 = name;
    bool loaded = configurationOperation(ownerWindow, handleIndex, cfgLoadText7010) >= 0;
    if (loaded && confirm) loaded = configurationOperation(ownerWindow, handleIndex, cfgLoadSuccessBox) >= 0;
    if (loaded) return 0;
    StrStore text(u"The configuration file \"");
    text.appendStore(name).appendText(u"\" contains corrupt data, is not a configuration file, or is for a different "
                                      u"version of Brindle.\n\nNo configuration could be loaded.");
    showConfigurationBox(ownerWindow, u"Brindle: Corrupt Configuration File", u"Can't load configuration file.",
                         text.c_str(), dialog::MB_ICONERROR);
    configurationOperation(ownerWindow, handleIndex, cfgResetBuiltIn | cfgResetNoDiscardQuestion);
    return -1;
  }

  StrStore text(u"There was an error opening the configuration file \"");
  text.appendStore(name).appendText(u"\". The configuration could not be loaded.");
  showConfigurationBox(ownerWindow, u"Brindle: Error Opening Configuration", u"Error!", text.c_str(),
                       dialog::MB_ICONERROR);
  if (name.length > 0 && name.string[0] == u'\\') {
    showConfigurationBox(ownerWindow, u"Brindle: Possible Cause", u"Possible cause...",
                         u"It is possible that this problem was caused by missing or corrupted registry settings. If "
                         u"this is the case, then it is recommended that you reinstall Brindle into the same "
                         u"directory as it is currently installed in to restore any missing registry settings, then "
                         u"rerun Brindle.",
                         dialog::MB_ICONERROR);
  }
  return -1;
}

int32_t ConfigClass::loadPathMapConfig(ErrorInfo *errorHolder) {
  return linkChecking.loadPathMapDocument(errorHolder, [this](int32_t which) { return tryToFixFile(which); });
}
