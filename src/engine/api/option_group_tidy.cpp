// The HTML Tidy option group and its profiles (tidyprofiles.xml: an element "tidyprofiles" under the document root
// holding elements "profile" with the attributes "name", "args" and "hint").
#include <memory>

#include "base/error_info.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/xml_reader.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/option_groups.h"
#include "engine/api/option_xml.h"
#include "base/task_dialog.h"
#include "platform/dialog.h"

namespace {

// The owner of the engine's boxes: the host's main window when the engine runs.
const void *applicationWindow() {
  EngineGlobals *globals = engineGlobals();
  return globals ? reinterpret_cast<const void *>(globals->hostWindow) : nullptr;
}

} // namespace

TidyOptionGroup::TidyOptionGroup(const GlobalConfigClass &globalConfig) : global(&globalConfig) {
  reset(resetAll | keepValues);
}

void TidyOptionGroup::copyFrom(const TidyOptionGroup &other) {
  if (&other == this) return;
  programPath = other.programPath;
  profilesFile = other.profilesFile;
  toolActiveProfile = other.toolActiveProfile;
  activeProfile = other.activeProfile;
  flags = other.flags;
  timeoutSeconds = other.timeoutSeconds;
  toolTop = other.toolTop;
  toolLeft = other.toolLeft;
  toolWidth = other.toolWidth;
  toolHeight = other.toolHeight;
  toolIndent = other.toolIndent;
  toolWrap = other.toolWrap;
  toolForceOutput = other.toolForceOutput;
  toolDoctype = other.toolDoctype;
  toolLastSaveAsFolder = other.toolLastSaveAsFolder;
  profilesLoaded = other.profilesLoaded;
  profiles.copyFrom(other.profiles, [](const TidyProfile *profile) { return new TidyProfile(*profile); });
}

void TidyOptionGroup::applyDefaults(bool windowPlace) {
  toolActiveProfile.setString(u"Default");
  activeProfile.setString(u"Default");
  flags = 0x0FFF0000;
  timeoutSeconds = 20;
  if (windowPlace) {
    toolTop = 20;
    toolLeft = 20;
    toolWidth = 900;
    toolHeight = 700;
  }
  toolIndent = 2;
  toolWrap = 128;
  toolForceOutput.setString(u"-");
  toolDoctype.setString(u"auto");
}

void TidyOptionGroup::reset(uint32_t which) {
  if (which & resetAll) {
    profiles.clear();
    profilesLoaded = false;
    if (!(which & keepValues)) applyDefaults(true);
  }
  if (which & resetByUser) applyDefaults(false);
}

void TidyOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) applyDefaults(true);
  optionxml::readText(element, u"activeprofile", activeProfile);
  optionxml::readFlags(element, u"tidyflags", flags);
  optionxml::readInt(element, u"timeout", timeoutSeconds);
  optionxml::readText(element, u"toolactiveprofile", toolActiveProfile);
  optionxml::readText(element, u"tooldoctype", toolDoctype);
  optionxml::readText(element, u"toolforceoutput", toolForceOutput);
  optionxml::readInt(element, u"toolindent", toolIndent);
  optionxml::readInt(element, u"toolwrap", toolWrap);
}

void TidyOptionGroup::writeXml(KZNodeClass &element) const {
  optionxml::writeFlags(element, u"tidyflags", flags);
  optionxml::writeInt(element, u"timeout", timeoutSeconds);
  optionxml::writeText(element, u"tooldoctype", toolDoctype);
  optionxml::writeText(element, u"toolforceoutput", toolForceOutput);
  optionxml::writeInt(element, u"toolindent", toolIndent);
  optionxml::writeInt(element, u"toolwrap", toolWrap);
}

void TidyOptionGroup::defaultProfilesPath(StrStore &out) const {
  out = global->dataFolderSet ? global->dataFolder : global->programFolder;
  out.appendText(u"/tidyprofiles.xml");
}

int32_t TidyOptionGroup::loadTidyProfiles(uint32_t loadFlags) {
  if ((loadFlags & loadIfNeeded) && profilesLoaded) return 2;
  profiles.clear();
  profilesLoaded = false;
  if (profilesFile.isEmpty()) return 1;

  KZNodeClass tree;
  const int32_t result = tree.loadNodeTreeFromFile(profilesFile.c_str(), xmlReadStart | xmlReadAsChildren |
                                                                              xmlReadSkipText);
  if (result >= 0 && result != xmlReadEndTagAhead) {
    if (const KZNodeClass *list = tree.findChildElement(u"tidyprofiles", true)) {
      int64_t unnamed = 0;
      for (uint64_t i = 0; i < list->childCount(); ++i) {
        const KZNodeClass *item = list->childAt(i);
        const StrStore *itemName = item ? item->elementName() : nullptr;
        if (!item || !item->isElement || !itemName || itemName->view() != u"profile") continue;
        auto profile = std::make_unique<TidyProfile>();
        optionxml::readText(*item, u"name", profile->name);
        if (profile->name.isEmpty()) profile->name.setString(u"Unknown ").appendInt64(++unnamed);
        optionxml::readText(*item, u"args", profile->arguments);
        optionxml::readText(*item, u"hint", profile->hint);
        profiles.add(profile.get());
        profile.release();
      }
    }
    profilesLoaded = true;
    return 0;
  }

  StrStore text(u"Cannot load HTML Tidy profiles from \"");
  text.appendStore(profilesFile).appendText(u"\".");
  if (tree.errors && tree.errors->hasError()) {
    text.appendText(u"\n\nError(s): ");
    tree.errors->appendText(text);
  }
  KZTaskDialogMBW(applicationWindow(), text.c_str(), u"Brindle: HTML Tidy Profiles Load Error",
                  dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR, u"Error!", nullptr);
  if (loadFlags & noRetry) {
    profilesLoaded = true;
    return -2;
  }
  StrStore defaultPath;
  defaultProfilesPath(defaultPath);
  if (profilesFile.view() == defaultPath.view()) {
    profilesLoaded = true;
    return -2;
  }
  StrStore question(u"Reset the HTML Tidy profiles path to \"");
  question.appendStore(defaultPath).appendText(u"\" and try again?");
  const int32_t answer =
      KZTaskDialogMBW(applicationWindow(), question.c_str(), u"Brindle: Reset and Try Again?",
                      dialog::MB_SETFOREGROUND | dialog::MB_ICONQUESTION | dialog::MB_YESNO, u"Reset and try again?",
                      nullptr);
  if (answer != dialog::IDYES) return -2;
  profilesFile = defaultPath;
  return loadTidyProfiles(loadFlags | noRetry);
}

int64_t TidyOptionGroup::findProfileIndex(const StrStore &name) {
  loadTidyProfiles(loadIfNeeded);
  for (uint64_t i = 0; i < profiles.inarray; ++i) {
    if (profiles[i] && profiles[i]->name.view() == name.view()) return static_cast<int64_t>(i);
  }
  return -1;
}

const StrStore *TidyOptionGroup::getProfileField(int64_t index, int32_t field) {
  loadTidyProfiles(loadIfNeeded);
  if (index < 0 || static_cast<uint64_t>(index) >= profiles.inarray || !profiles[static_cast<uint64_t>(index)])
    return nullptr;
  const TidyProfile &profile = *profiles[static_cast<uint64_t>(index)];
  switch (field) {
  case profileName: return &profile.name;
  case profileArguments: return &profile.arguments;
  case profileHint: return &profile.hint;
  default: return nullptr;
  }
}
