// The rules of the file, tool and external checker pages of the engine options dialog, and their buttons that act
// on the configuration at once.
#include "engine/dialogs/options_pages_files.h"

#include "base/date_time_text.h"
#include "base/task_dialog.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/option_groups.h"
#include "engine/api/text_values.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/locale_dates.h"
#include "platform/sound_player.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace {

// Configuration strings of the three file names.
constexpr int32_t configurationFileText = 7000, userFunctions1Text = 7100, userFunctions2Text = 7101;

// The long date and time of an empty format.
constexpr const char16_t *longDatePicture = u"dddd',' MMMM d',' yyyy";
constexpr const char16_t *longTimePicture = u"h':'mm':'ss tt";

bool allDigits(std::u16string_view text) {
  for (char16_t unit : text)
    if (unit < u'0' || unit > u'9') return false;
  return true;
}

int32_t ask(const void *owner, const char16_t *caption, const char16_t *mainInstruction, const char16_t *content,
            uint32_t type, int32_t defaultButton = -1) {
  TaskDialogParams params;
  params.defaultButton = defaultButton;
  return KZTaskDialogMBW(owner, content, caption, type, mainInstruction, &params);
}

} // namespace

const char16_t *const tidyEnableTip =
    u"By enabling this option, HTML Tidy messages will appear in the validation results.\n\nPlease note that the "
    u"amount of message control for HTML Tidy messages is not as great as that of other (native) messages. Also, it "
    u"is not recommended that HTML Tidy messages be enabled unless you understand the ability and limitations of "
    u"HTML Tidy.\n\nAfter dismissing this tip, you can press the 'Help' button for more information.";

bool acceptsDigits(std::u16string_view text, int32_t maxDigits) {
  return static_cast<int64_t>(text.size()) <= maxDigits && allDigits(text);
}

void readLineLength(std::u16string_view text, int32_t &lineLength) {
  if (text.empty() || !allDigits(text)) return;
  // Leading zeros aside, more than the box's digits cannot be typed; a longer text is above the range anyway.
  int64_t value = 0;
  for (char16_t unit : text) {
    value = value * 10 + (unit - u'0');
    if (value > lineLengthHigh) break;
  }
  lineLength = static_cast<int32_t>(value < lineLengthLow ? lineLengthLow : value > lineLengthHigh ? lineLengthHigh
                                                                                                   : value);
}

void readProgramPath(std::u16string_view text, StrStore &path) {
  path.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  path.unquoteMatching();
}

ViewerControls viewerInterplay(uint32_t generalFlags) {
  const bool valFilesNeverOpened = (generalFlags & GeneralFlagBits::useValFiles) &&
                                   (generalFlags & GeneralFlagBits::neverOpenValFiles);
  ViewerControls controls;
  controls.alwaysOpenViewerEnabled = !valFilesNeverOpened;
  controls.ifNoErrorsDontViewEnabled = !(generalFlags & GeneralFlagBits::alwaysOpenViewer) || valFilesNeverOpened;
  return controls;
}

bool soundControlsEnabled(uint32_t generalFlags) { return (generalFlags & GeneralFlagBits::enableSounds) != 0; }

ProxyControls proxyInterplay(int32_t networkFlags) {
  const bool system = (networkFlags & ProxyOptions::useSystemSettings) != 0;
  ProxyControls controls;
  controls.enableProxyEnabled = !system;
  controls.fieldsEnabled = !system && (networkFlags & ProxyOptions::useProxyOptions);
  return controls;
}

uint32_t reloadConfigRequest() { return cfgLoadNoCompanions | cfgAskBeforeLoad | cfgLoadBoxes | cfgLoad; }

int32_t reloadConfiguration(int64_t handle, const ConfigFileNames &typed, GeneralOptionGroup &general,
                            ConfigFileNames &snapshot) {
  general.defaultConfigurationFile = typed.configurationFile;
  general.userFunctionsFile1 = typed.userFunctions1;
  general.userFunctionsFile2 = typed.userFunctions2;
  snapshot.configurationFile = typed.configurationFile;
  snapshot.userFunctions1 = typed.userFunctions1;
  snapshot.userFunctions2 = typed.userFunctions2;
  setTextValue(handle, configurationFileText, typed.configurationFile.c_str());
  setTextValue(handle, userFunctions1Text, typed.userFunctions1.c_str());
  setTextValue(handle, userFunctions2Text, typed.userFunctions2.c_str());
  return configurationOperation(0, handle, reloadConfigRequest());
}

int32_t editConfiguration(int64_t ownerWindow, int64_t handle) { return openConfigurationEditor(ownerWindow, handle); }

int32_t exportPrograms(int64_t handle) { return configurationOperation(0, handle, cfgExportPrograms); }

int32_t importPrograms(int64_t handle) { return configurationOperation(0, handle, cfgImportPrograms); }

bool setDestructiveFunctions(const void *owner, GeneralOptionGroup &general, bool checked, bool loading) {
  if (checked && !loading && !(general.userFunctionSecurityFlags & destructiveFunctionsEnabled)) {
    const int32_t answer = ask(
        owner, u"Brindle: Enable Destructive Functions?", u"Do you want to enable potentially destructive functions?",
        u"With this option checked, the rule-language programs of the configuration file and of the user functions "
        u"files may call functions like writeFile() that create, overwrite or delete files on this computer, with "
        u"your permissions.\n\nCheck it only when you trust every program of the configuration and user functions "
        u"files that you load.",
        dialog::MB_ICONWARNING | dialog::MB_YESNO, dialog::IDNO);
    if (answer != dialog::IDYES) checked = false;
  }
  if (checked)
    general.userFunctionSecurityFlags |= destructiveFunctionsEnabled;
  else
    general.userFunctionSecurityFlags &= ~destructiveFunctionsEnabled;
  return checked;
}

PlayOutcome playSound(const void *owner, std::u16string_view file) {
  if (!fs::isRegularFile(file)) {
    std::u16string text = u"Cannot play the file because \"";
    text += file;
    text += u"\" does not exist. Please make sure that the sound file is correct and that it exists.";
    ask(owner, u"Brindle: Can't Play", u"Can't play sound file.", text.c_str(), dialog::MB_ICONERROR);
    return PlayOutcome::missingFile;
  }
  if (!soundplayer::hasPlayer()) {
    ask(owner, u"Brindle: Can't Play", u"No sound can be played here.",
        u"This program has no sound player, so no sound file can be played. Sounds play in the editor.",
        dialog::MB_ICONINFORMATION);
    return PlayOutcome::noPlayer;
  }
  soundplayer::playFile(file, true);
  return PlayOutcome::played;
}

int32_t lineEndItem(int32_t convertToolFileType) {
  return convertToolFileType >= 1 && convertToolFileType <= 3 ? convertToolFileType - 1 : -1;
}

void readLineEndItem(int32_t item, int32_t &convertToolFileType) {
  if (item >= 0 && item <= 2) convertToolFileType = item + 1;
}

std::u16string dateTimeExample(const StrStore &dateFormat, const StrStore &timeFormat) {
  localedates::DateNames names = localedates::englishDateNames();
  localedates::readDateNames(localedates::userTimeLocale(), names);
  const sysclock::LocalTime now = sysclock::localNow();
  StrStore date;
  appendLocalePicture(date, now, dateFormat.isEmpty() ? longDatePicture : dateFormat.c_str(), names,
                      pictureDateLetters);
  StrStore time;
  appendLocalePicture(time, now, timeFormat.isEmpty() ? longTimePicture : timeFormat.c_str(), names,
                      pictureTimeLetters);
  std::u16string text = u"Example date: \"";
  text += date.view();
  text += u"\"; Example time: \"";
  text += time.view();
  text += u"\" (click to update)";
  return text;
}

TidyProfileList tidyProfileList(TidyOptionGroup &configurationTidy, const StrStore &activeProfile) {
  TidyProfileList list;
  for (int64_t index = 0;; ++index) {
    const StrStore *name = configurationTidy.getProfileField(index, TidyOptionGroup::profileName);
    if (!name) break;
    if (list.selected < 0 && name->view() == activeProfile.view()) list.selected = static_cast<int32_t>(index);
    list.entries.emplace_back(name->view());
  }
  if (list.entries.empty()) {
    list.entries.emplace_back(noTidyProfiles);
    list.selected = 0;
  }
  return list;
}

void selectTidyProfile(StrStore &activeProfile, std::u16string_view entry) {
  if (entry == noTidyProfiles) return;
  activeProfile.setStringAndStringLength(entry.data(), static_cast<int64_t>(entry.size()));
}

std::vector<std::u16string> tidyProfileHint(TidyOptionGroup &configurationTidy, const StrStore &activeProfile) {
  const int64_t index = configurationTidy.findProfileIndex(activeProfile);
  if (index < 0) return {u"Selected profile information is displayed here, if available."};
  const StrStore *hint = configurationTidy.getProfileField(index, TidyOptionGroup::profileHint);
  const StrStore *arguments = configurationTidy.getProfileField(index, TidyOptionGroup::profileArguments);
  std::u16string argumentsLine = u"Profile args: ";
  argumentsLine += arguments && !arguments->isEmpty() ? arguments->view() : std::u16string_view(u"(none)");
  return {u"Profile name: " + std::u16string(activeProfile.view()),
          u"",
          u"Profile hint: " + std::u16string(hint ? hint->view() : std::u16string_view()),
          u"",
          argumentsLine,
          u""};
}

int32_t reloadTidyProfiles(int64_t handle, const ConfigClass &configuration, TidyOptionGroup &copy) {
  const int32_t answer = configurationOperation(0, handle, cfgLoadTidyProfiles);
  // The working copy keeps what the page edits and takes the profiles the configuration now holds.
  StrStore activeProfile(copy.activeProfile);
  StrStore programPath(copy.programPath);
  const uint32_t flags = copy.flags;
  copy.copyFrom(configuration.tidy);
  copy.activeProfile = activeProfile;
  copy.programPath = programPath;
  copy.flags = flags;
  return answer;
}

bool askCopyTidyProfilesPath(const void *owner, const StrStore &profilesFile) {
  std::u16string text = u"To edit the HTML Tidy profiles, edit the file \"";
  text += profilesFile.view();
  text += u"\", save it, then press the 'Reload Profiles' button.\n\nPress the 'Help' button in the Vizavodod Uzazaz "
          u"Options window for more information.\n\nDo you want to copy the profiles filename to the clipboard?";
  return ask(owner, u"Brindle: Edit HTML Tidy Profiles Info", u"Editing HTML Tidy profiles...", text.c_str(),
             dialog::MB_ICONQUESTION | dialog::MB_YESNO) == dialog::IDYES;
}

void readTidyPage(TidyOptionGroup &copy, const TidyOptionGroup &configurationTidy, std::u16string_view programPath,
                  std::u16string_view selectedEntry) {
  copy.profilesFile = configurationTidy.profilesFile;
  copy.programPath.setStringAndStringLength(programPath.data(), static_cast<int64_t>(programPath.size()));
  if (!selectedEntry.empty()) selectTidyProfile(copy.activeProfile, selectedEntry);
}

bool preparePhpPage(PhpOptionGroup &copy) {
  if (!copy.programPath.isEmpty()) return false;
  const std::u16string found = sysinfo::findProgram(phpProgram.name);
  if (found.empty()) return false;
  copy.programPath.setStringAndStringLength(found.data(), static_cast<int64_t>(found.size()));
  return true;
}

void setPhpChecking(const void *owner, PhpOptionGroup &copy, bool checked, std::u16string_view typedPath,
                    bool loading) {
  if (loading) return;
  if (!checked) {
    copy.flags &= ~phpCheckingEnabled;
    return;
  }
  copy.flags |= phpCheckingEnabled;
  if (typedPath.empty())
    ask(owner, u"Brindle: Specify PHP Executable",
        u"To use PHP checking, a path to the PHP executable (php.exe) must be specified. This path is currently empty.",
        u"", dialog::MB_ICONINFORMATION);
}
