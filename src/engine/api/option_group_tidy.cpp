// The HTML Tidy option group and its profiles (tidyprofiles.xml: an element "tidyprofiles" under the document root
// holding elements "profile" with the attributes "name", "args" and "hint").
#include <memory>

#include "base/error_info.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/registry_access.h"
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
  // Without a running engine there is no owner, and the boxes are opened with a null window.
  EngineGlobals *globals = engineGlobals();
  return globals ? reinterpret_cast<const void *>(globals->hostWindow) : nullptr;
}

// The texts and numbers (the main set) and the tool window's place (the extra set); the program, the profiles file
// and the last folder are never reset.
using T = TidyOptionGroup;
// Both the table row and the write in readRegistry use this name, so the default path goes to the
// value that the next read looks at.
constexpr const char16_t *profilesFileValue = u"TidyProfilesPathV260"; // written at once when read empty
constexpr uint32_t windowPlace = OptionRule::extraSet;
// ToolLastSaveAsDir passes 0 as its rules and so belongs to neither reset set. The window rows
// have no XML name: the place of the tool window is kept in the registry but does not travel with
// an options file.
constexpr OptionField<T> tidyRows[] = {
    pathOption(u"TidyPathV260-x64", &T::programPath, tidyProgram.name, OptionRule::programOnPath),
    pathOption(profilesFileValue, &T::profilesFile),
    textOption(u"ActiveProfile", &T::activeProfile, u"Default").xml(u"activeprofile"),
    textOption(u"ToolActiveProfile", &T::toolActiveProfile, u"Default").xml(u"toolactiveprofile"),
    textOption(u"ToolForceOutput", &T::toolForceOutput, u"-").xml(u"toolforceoutput", 4),
    textOption(u"ToolDOCTYPE", &T::toolDoctype, u"auto").xml(u"tooldoctype", 3),
    textOption(u"ToolLastSaveAsDir", &T::toolLastSaveAsFolder, nullptr, 0),
    flagsOption(u"Flags", &T::flags, 0x0FFF0000).xml(u"tidyflags", 1),
    intOption(u"TimeoutSeconds", &T::timeoutSeconds, 20).xml(u"timeout", 2),
    intOption(u"FormTop", &T::toolTop, 20, windowPlace),
    intOption(u"FormLeft", &T::toolLeft, 20, windowPlace),
    intOption(u"FormWidth", &T::toolWidth, 900, windowPlace),
    intOption(u"FormHeight", &T::toolHeight, 700, windowPlace),
    intOption(u"ToolIndent", &T::toolIndent, 2).xml(u"toolindent", 5),
    intOption(u"ToolWrap", &T::toolWrap, 128).xml(u"toolwrap", 6),
};

} // namespace

// A new setting needs only a row here to be reset, copied, stored and exported; the profiles are
// no row and are handled by hand in copyFrom and reset.
const OptionTable<TidyOptionGroup> tidyOptionFields{tidyRows};

// The values are set first; the reset then carries keepValues, so that it only empties the profile
// list and does not apply the defaults a second time.
TidyOptionGroup::TidyOptionGroup(const GlobalConfigClass &globalConfig) : global(&globalConfig) {
  applyDefaults(true);
  reset(resetAll | keepValues);
}

void TidyOptionGroup::copyFrom(const TidyOptionGroup &other) {
  if (&other == this) return;
  copyFields(*this, other, tidyOptionFields);
  // The mark goes along with the list: a copy of a group that has not loaded its profiles yet
  // loads them itself on first use.
  profilesLoaded = other.profilesLoaded;
  // Each profile is cloned, so that both groups own their lists and clearing one leaves the other
  // whole.
  profiles.copyFrom(other.profiles, [](const TidyProfile *profile) { return new TidyProfile(*profile); });
}

// The parameter hides the constant windowPlace of this file, which is why the extra set is named
// in full here.
void TidyOptionGroup::applyDefaults(bool windowPlace) {
  resetFields(*this, tidyOptionFields, OptionRule::mainSet | (windowPlace ? uint32_t{OptionRule::extraSet} : 0u));
}

// resetAll also forgets the loaded profiles, so the next lookup reads the file again. resetByUser
// restores only the main set and leaves the profiles and the place of the tool window as they are.
void TidyOptionGroup::reset(uint32_t which) {
  if (which & resetAll) {
    profiles.clear();
    profilesLoaded = false;
    if (!(which & keepValues)) applyDefaults(true);
  }
  if (which & resetByUser) applyDefaults(false);
}

void TidyOptionGroup::readXml(const KZNodeClass &element) {
  // Defaults go in before the attributes are read, so that those present win. The window place is
  // reset too, but the loaded profiles stay.
  if (optionxml::hasResetToDefault(element)) applyDefaults(true);
  readXmlFields(*this, element, tidyOptionFields);
}

void TidyOptionGroup::writeXml(KZNodeClass &element) const { writeXmlFields(*this, element, tidyOptionFields); }

bool TidyOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = readRegistryFields(*this, registry, tidyOptionFields);
  // The table has no default for this path because it depends on the folders of the configuration.
  // It is worked out here and stored at once; a failure of that write shows in the result like a
  // failed read.
  if (profilesFile.isEmpty()) {
    defaultProfilesPath(profilesFile);
    ok &= registry.writeStrStoreValue(profilesFileValue, profilesFile, 0);
  }
  return ok;
}

bool TidyOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, tidyOptionFields);
}

void TidyOptionGroup::defaultProfilesPath(StrStore &out) const {
  // The data folder is used only when one has been set; otherwise the profiles are expected beside
  // the program.
  out = global->dataFolderSet ? global->dataFolder : global->programFolder;
  out.appendText(u"/tidyprofiles.xml");
}

int32_t TidyOptionGroup::loadTidyProfiles(uint32_t loadFlags) {
  // Results: 0 when loaded, 1 when no file is named, 2 when the list was loaded before and
  // loadIfNeeded is given, -2 on failure.
  if ((loadFlags & loadIfNeeded) && profilesLoaded) return 2;
  profiles.clear();
  profilesLoaded = false;
  // profilesLoaded stays false here, so the profiles are loaded on the next use once a file name
  // has been set.
  if (profilesFile.isEmpty()) return 1;

  KZNodeClass tree;
  const int32_t result = tree.loadNodeTreeFromFile(profilesFile.c_str(), xmlReadStart | xmlReadAsChildren |
                                                                              xmlReadSkipText);
  if (result >= 0 && result != xmlReadEndTagAhead) {
    // A readable file without "tidyprofiles" is no error: the list stays empty and counts as
    // loaded.
    if (const KZNodeClass *list = tree.findChildElement(u"tidyprofiles", true)) {
      // Counts only the profiles without a name: the names "A", none, "B", none become "A",
      // "Unknown 1", "B", "Unknown 2".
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
        // The pointer is released only after the list has taken it, so that the profile is still
        // freed if add throws.
        profiles.add(profile.get());
        profile.release();
      }
    }
    profilesLoaded = true;
    return 0;
  }

  StrStore text(u"Cannot load HTML Tidy profiles from \"");
  text.appendStore(profilesFile).appendText(u"\".");
  if (tree.errors() && tree.errors()->hasError()) {
    text.appendText(u"\n\nError(s): ");
    tree.errors()->appendText(text);
  }
  KZTaskDialogMBW(applicationWindow(), text.c_str(), u"Brindle: HTML Tidy Profiles Load Error",
                  dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR, u"Error!", nullptr);
  // Marking the failed list as loaded keeps the lookups, which load on demand, from showing the
  // same error box on every call.
  if (loadFlags & noRetry) {
    profilesLoaded = true;
    return -2;
  }
  StrStore defaultPath;
  defaultProfilesPath(defaultPath);
  // When the default file is the one that failed, there is no other path to offer.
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
  // After a refusal profilesLoaded is still false, so the next lookup tries the file again.
  if (answer != dialog::IDYES) return -2;
  // The path changes in memory only; the registry gets it with the next writeRegistry.
  profilesFile = defaultPath;
  // noRetry ends the recursion after this one further attempt, whatever its result.
  return loadTidyProfiles(loadFlags | noRetry);
}

// Loads the profiles on first use. The comparison is exact, the first of several equal names wins,
// and -1 means that there is none.
int64_t TidyOptionGroup::findProfileIndex(const StrStore &name) {
  loadTidyProfiles(loadIfNeeded);
  for (uint64_t i = 0; i < profiles.inarray; ++i) {
    if (profiles[i] && profiles[i]->name.view() == name.view()) return static_cast<int64_t>(i);
  }
  return -1;
}

// The pointer leads into the profile held by the list, so it is good only until the profiles are
// cleared or loaded again.
const StrStore *TidyOptionGroup::getProfileField(int64_t index, int32_t field) {
  loadTidyProfiles(loadIfNeeded);
  // The sign is tested before the cast, as -1 from findProfileIndex would otherwise turn into a
  // huge index. It gives null here, so the two calls can be chained.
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
