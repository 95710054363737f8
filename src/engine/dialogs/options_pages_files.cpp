// The rules of the file, tool and external checker pages of the engine options dialog, and their buttons that act
// on the configuration at once.
#include "engine/dialogs/options_pages_files.h"
#include "engine/dialogs/config_editor_model.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_page_sets.h"

#include "base/date_time_text.h"
#include "base/task_dialog.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/help_display.h"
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
// The parts in single quotes are literal text and the letters outside them are fields. With
// English names, five minutes and nine seconds past 15 hours reads "3:05:09 PM": h has no leading
// zero, while mm and ss have one.
constexpr const char16_t *longTimePicture = u"h':'mm':'ss tt";

// Takes the heading before the body text, while KZTaskDialogMBW wants the body first and the
// heading after the type, so the arguments are reordered here. The answer is the button's
// identifier, which callers with a Yes/No question compare with IDYES. A caller that names no
// default button passes on -1.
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

// The length is passed along, so the view need not end in a zero. The text is stored first and
// then unquoted in place: "C:\php\php.exe" typed with its quotes is kept without them, and a path
// typed without quotes stays as it is.
void readProgramPath(std::u16string_view text, StrStore &path) {
  path.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  path.unquoteMatching();
}

// Works out which of two viewer boxes can be used from the general flags alone; it changes no
// flag. With useValFiles and neverOpenValFiles both set, "always open" is disabled and "if no
// errors, don't view" is enabled, whatever alwaysOpenViewer says. Without that pair,
// alwaysOpenViewer decides: set, it disables the second box; clear, both boxes are enabled.
ViewerControls viewerInterplay(uint32_t generalFlags) {
  // Both bits are needed. neverOpenValFiles has no effect here while useValFiles is clear.
  const bool valFilesNeverOpened = (generalFlags & GeneralFlagBits::useValFiles) &&
                                   (generalFlags & GeneralFlagBits::neverOpenValFiles);
  ViewerControls controls;
  controls.alwaysOpenViewerEnabled = !valFilesNeverOpened;
  // The second half keeps this box usable when alwaysOpenViewer is still set but cannot apply,
  // because its own box is disabled at that moment.
  controls.ifNoErrorsDontViewEnabled = !(generalFlags & GeneralFlagBits::alwaysOpenViewer) || valFilesNeverOpened;
  return controls;
}

// The system's settings win over the dialog's own proxy. With useSystemSettings set, both answers
// are false even if useProxyOptions is set too; with it clear, the enable box is usable and the
// fields follow useProxyOptions. The bits themselves are left alone, so the user's earlier choice
// comes back when the system settings are switched off.
ProxyControls proxyInterplay(int32_t networkFlags) {
  const bool system = (networkFlags & ProxyOptions::useSystemSettings) != 0;
  ProxyControls controls;
  controls.enableProxyEnabled = !system;
  controls.fieldsEnabled = !system && (networkFlags & ProxyOptions::useProxyOptions);
  return controls;
}

// The typed names go to three places before the reload: the dialog's working group, the caller's
// snapshot and the configuration behind the handle. All three must agree afterwards, or the dialog
// would go on with other names than the ones just loaded. The return value is the answer of the
// reload operation.
int32_t reloadConfiguration(int64_t handle, const ConfigFileNames &typed, GeneralOptionGroup &general,
                            ConfigFileNames &snapshot) {
  general.defaultConfigurationFile = typed.configurationFile;
  general.userFunctionsFile1 = typed.userFunctions1;
  general.userFunctionsFile2 = typed.userFunctions2;
  snapshot.configurationFile = typed.configurationFile;
  snapshot.userFunctions1 = typed.userFunctions1;
  snapshot.userFunctions2 = typed.userFunctions2;
  // The names must be on the handle before the operation below runs, since the operation gets only
  // the handle and a request, not the names.
  setTextValue(handle, configurationFileText, typed.configurationFile.c_str());
  setTextValue(handle, userFunctions1Text, typed.userFunctions1.c_str());
  setTextValue(handle, userFunctions2Text, typed.userFunctions2.c_str());
  return configurationOperation(0, handle, reloadConfigRequest());
}

// This and the two program operations below work directly on the handle and not on the dialog's
// working copy. Cancelling the dialog therefore does not take their effect back, which the page
// tells the user with ConfigNotUndoneLabel.
int32_t editConfiguration(int64_t ownerWindow, int64_t handle) { return dialogs::openConfigurationEditor(ownerWindow, handle); }

int32_t exportPrograms(int64_t handle) { return configurationOperation(0, handle, cfgExportPrograms); }

int32_t importPrograms(int64_t handle) { return configurationOperation(0, handle, cfgImportPrograms); }

// Returns the state the box must show, which differs from the requested one when the user
// declines. The caller has to write it back to the control. The flag in the working group is set
// or cleared to match the returned value, so box and flag cannot part.
bool setDestructiveFunctions(const void *owner, GeneralOptionGroup &general, bool checked, bool loading) {
  // The question comes only on a change from off to on made by the user. Filling the dialog from
  // stored options does not ask, nor does a repeated "checked" once the bit is set, so writing the
  // box back after a Yes cannot raise the question a second time.
  if (checked && !loading && !(general.userFunctionSecurityFlags & destructiveFunctionsEnabled)) {
    const int32_t answer = ask(
        owner, u"Brindle: Enable Destructive Functions?", u"Do you want to enable potentially destructive functions?",
        u"With this option checked, the rule-language programs of the configuration file and of the user functions "
        u"files may call functions like writeFile() that create, overwrite or delete files on this computer, with "
        u"your permissions.\n\nCheck it only when you trust every program of the configuration and user functions "
        u"files that you load.",
        dialog::MB_ICONWARNING | dialog::MB_YESNO, dialog::IDNO);
    // Only an explicit Yes enables the functions. No is also the default button, so pressing Enter
    // at once declines.
    if (answer != dialog::IDYES) checked = false;
  }
  // Only this one bit of the flags word changes; the others keep their values.
  if (checked)
    general.userFunctionSecurityFlags |= destructiveFunctionsEnabled;
  else
    general.userFunctionSecurityFlags &= ~destructiveFunctionsEnabled;
  return checked;
}

// Tests the causes of silence one after another and reports the first that applies, each with its
// own message and outcome. The message has already been shown when this returns, so a caller may
// ignore the outcome, as the two Play buttons do.
PlayOutcome playSound(const void *owner, std::u16string_view file) {
  // The file is tested before the player and the device, so a mistyped name is reported as such
  // even on a computer that could not play it anyway.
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
  if (!soundplayer::hasDevice()) {
    ask(owner, u"Brindle: Can't Play", u"No sound device.",
        u"No sound device was found on this computer (nor a sound server to reach one), so the sound cannot be "
        u"played.",
        dialog::MB_ICONINFORMATION);
    return PlayOutcome::noDevice;
  }
  // Reaching this point means the file exists and both a player and a device were found, so the
  // message for a failure here blames the content of the file.
  if (!soundplayer::playFile(file, true)) {
    std::u16string text = u"The sound file \"";
    text += file;
    text += u"\" could not be played. Please make sure that it is a sound file that this computer can play.";
    ask(owner, u"Brindle: Can't Play", u"Can't play sound file.", text.c_str(), dialog::MB_ICONERROR);
    return PlayOutcome::notPlayed;
  }
  return PlayOutcome::played;
}

// Builds the sample from the formats it is given, and takes the long pictures for an empty one.
// The two formats are independent: an empty date format beside a filled time format gives the long
// date and the user's own time.
std::u16string dateTimeExample(const StrStore &dateFormat, const StrStore &timeFormat) {
  // The names start out as English and are then overlaid with those of the user's locale, so an
  // entry that the second call leaves alone still has a usable name.
  localedates::DateNames names = localedates::englishDateNames();
  localedates::readDateNames(localedates::userTimeLocale(), names);
  // One reading of the clock serves both parts. Two readings around midnight could show the date
  // of one day beside the time of the next.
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

// Lists the profile names in the order of the configuration, so a position in the list is also the
// profile's index there. The one exception is the list without profiles, which holds a single
// placeholder entry that stands for no profile.
TidyProfileList tidyProfileList(TidyOptionGroup &configurationTidy, const StrStore &activeProfile) {
  TidyProfileList list;
  for (int64_t index = 0;; ++index) {
    // The number of profiles is not asked for; the first index without a name field ends the loop.
    const StrStore *name = configurationTidy.getProfileField(index, TidyOptionGroup::profileName);
    if (!name) break;
    // The test for a negative value keeps the first match when two profiles share a name. The
    // comparison is exact, including case. If no name matches, nothing is selected: with profiles
    // "a" and "b" and the active name "c", both are listed and the selection stays negative.
    if (list.selected < 0 && name->view() == activeProfile.view()) list.selected = static_cast<int32_t>(index);
    list.entries.emplace_back(name->view());
  }
  // The placeholder is selected so that the combo box is not blank. selectTidyProfile recognises
  // the same text and refuses to store it.
  if (list.entries.empty()) {
    list.entries.emplace_back(noTidyProfiles);
    list.selected = 0;
  }
  return list;
}

// Ignoring the placeholder preserves the stored name while no profiles are loaded, so the user's
// choice is found again once the profiles are back.
void selectTidyProfile(StrStore &activeProfile, std::u16string_view entry) {
  if (entry == noTidyProfiles) return;
  activeProfile.setStringAndStringLength(entry.data(), static_cast<int64_t>(entry.size()));
}

// Returns the lines of the hint box, with empty strings as the blank lines between the parts. The
// name line repeats the active name as stored, while the hint and the arguments come from the
// profile found under it.
std::vector<std::u16string> tidyProfileHint(TidyOptionGroup &configurationTidy, const StrStore &activeProfile) {
  const int64_t index = configurationTidy.findProfileIndex(activeProfile);
  // An active name that matches no profile is an ordinary case, for instance after a reload that
  // dropped the profile. It gives this one line and no error.
  if (index < 0) return {u"Selected profile information is displayed here, if available."};
  const StrStore *hint = configurationTidy.getProfileField(index, TidyOptionGroup::profileHint);
  const StrStore *arguments = configurationTidy.getProfileField(index, TidyOptionGroup::profileArguments);
  std::u16string argumentsLine = u"Profile args: ";
  // A field that is absent and one that is empty both read "(none)", so the line never ends in
  // nothing. The hint above it is treated differently and simply stays blank.
  argumentsLine += arguments && !arguments->isEmpty() ? arguments->view() : std::u16string_view(u"(none)");
  return {u"Profile name: " + std::u16string(activeProfile.view()),
          u"",
          u"Profile hint: " + std::u16string(hint ? hint->view() : std::u16string_view()),
          u"",
          argumentsLine,
          u""};
}

// The operation acts on the configuration behind the handle, so the configuration passed in must
// be the one that belongs to that handle; otherwise the copy would take over profiles that were
// not reloaded. The copy is refreshed whatever the operation answers, and the answer is handed on.
int32_t reloadTidyProfiles(int64_t handle, const ConfigClass &configuration, TidyOptionGroup &copy) {
  const int32_t answer = configurationOperation(0, handle, cfgLoadTidyProfiles);
  // The working copy keeps what the page edits and takes the profiles the configuration now holds.
  StrStore activeProfile(copy.activeProfile);
  StrStore programPath(copy.programPath);
  const uint32_t flags = copy.flags;
  // copyFrom replaces the whole group, so the active name, the program path and the flags are
  // saved before it and put back after it. Without that, a reload would discard choices made on
  // the page but not yet applied. The kept active name may no longer be among the new profiles, in
  // which case the list shows no selection.
  copy.copyFrom(configuration.tidy);
  copy.activeProfile = activeProfile;
  copy.programPath = programPath;
  copy.flags = flags;
  return answer;
}

// Only asks the question; copying the name is up to the caller, on true. Any answer other than Yes
// counts as no.
bool askCopyTidyProfilesPath(const void *owner, const StrStore &profilesFile) {
  std::u16string text = u"To edit the HTML Tidy profiles, edit the file \"";
  text += profilesFile.view();
  text += u"\", save it, then press the 'Reload Profiles' button.\n\nPress the 'Help' button in the Vizavodod Uzazaz "
          u"Options window for more information.\n\nDo you want to copy the profiles filename to the clipboard?";
  return ask(owner, u"Brindle: Edit HTML Tidy Profiles Info", u"Editing HTML Tidy profiles...", text.c_str(),
             dialog::MB_ICONQUESTION | dialog::MB_YESNO) == dialog::IDYES;
}

// Moves the page's state into the working copy when the dialog is read. The name of the profiles
// file is not edited on the page, so it is taken again from the configuration instead of from a
// control.
void readTidyPage(TidyOptionGroup &copy, const TidyOptionGroup &configurationTidy, std::u16string_view programPath,
                  std::u16string_view selectedEntry) {
  copy.profilesFile = configurationTidy.profilesFile;
  copy.programPath.setStringAndStringLength(programPath.data(), static_cast<int64_t>(programPath.size()));
  // An empty entry means that the combo box has no selection. The stored active name is then left
  // as it was and not blanked.
  if (!selectedEntry.empty()) selectTidyProfile(copy.activeProfile, selectedEntry);
}

// Suggests a PHP program when none is configured. A path that is already there is never replaced,
// even if another program could be found. True means the copy has changed and the edit field must
// be updated to show it; false covers both a path already present and a search without result.
bool preparePhpPage(PhpOptionGroup &copy) {
  if (!copy.programPath.isEmpty()) return false;
  const std::u16string found = sysinfo::findProgram(phpProgram.name);
  if (found.empty()) return false;
  copy.programPath.setStringAndStringLength(found.data(), static_cast<int64_t>(found.size()));
  return true;
}

// Keeps the PHP flag in step with the box. An empty path does not prevent switching on: the flag
// is set first and the message only informs, so the user can fill in the path afterwards.
void setPhpChecking(const void *owner, PhpOptionGroup &copy, bool checked, std::u16string_view typedPath,
                    bool loading) {
  // While the dialog is being filled, the change of the box comes from the flag itself, so there
  // is nothing to store, and the message would appear without any action by the user.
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

// --- the page set: Config File, HTML Tidy, HTTP Proxy, JavaScript Lint, JSHint, JSLint, Logging, Nsgmls, PHP
// Checker, Sound, Tools --------------------------------------------------------------------------------------------

namespace optionsdialog {
namespace {

using R = ControlRule;
constexpr Group G = Group::general;
constexpr uint32_t hooked = R::noGenericChange | R::notLoaded; // the page set loads, reads and changes it

// The time-out of an outside checker's run, in seconds (these pages are the only way to set the linters' time-outs).
constexpr ControlRow timeoutEdit(PageId page, const char16_t *name, const char16_t *labelName, Group group,
                                 uint32_t rules = R::digitsOnly) {
  return numberEdit(page, name, labelName, u"Time-out in seconds", group, u"TimeoutSeconds", checkerTimeoutLow,
                    checkerTimeoutHigh, 4, rules | R::digitsOnly);
}

constexpr ControlItem lineEndItems[] = {
    {u"&DOS / Windows (CR+LF)", 1}, {u"Old &Mac (CR)", 2}, {u"UNI&X / Mac OS X (LF)", 3}};

// Each row ties a control to a page, an option group, a stored field and, for boxes, a bit. Bits
// count within their own group's word, so 0x1 in Flags40 means one thing for logging and another
// for tools. The control names are also the keys used in Pages, so renaming one here means
// renaming it there. Rows marked noGenericChange, notLoaded or notRead need code in Pages for that
// step, and would otherwise keep stale values. An ampersand in a caption marks its shortcut
// letter.
constexpr ControlRow fileRows[] = {
    // Config File
    checkBox(PageId::configFile, u"AutosaveHTMLConfig",
             u"&Automatically save any configuration file changes without prompting (default: unchecked)", G,
             u"Flags40", 0x20),
    checkBox(PageId::configFile, u"EnableDestructiveFunctionsCheckBox",
             u"Enable potentially destructive functions like writeFile() (default: unchecked)", G, u"UFSecurityFlags",
             destructiveFunctionsEnabled, R::noGenericChange),
    textEdit(PageId::configFile, u"DefaultHTMLConfigEdit", u"DefaultHTMLConfigLabel", u"&Config file", G,
             u"DefaultConfigurationFileNameV260"),
    custom(PageId::configFile, u"BrowseDefaultHTMLConfigSpeedBtn"),
    textEdit(PageId::configFile, u"UserFunctionsEdit", u"UserFunctionsLabel", u"&User functions", G,
             u"UserFunctionsConfigFile"),
    custom(PageId::configFile, u"UserFunctionsBtn"),
    textEdit(PageId::configFile, u"UserFunctions2Edit", u"UserFunctions2Label", u"User functions &2", G,
             u"UserFunctions2ConfigFile"),
    custom(PageId::configFile, u"UserFunctions2Btn"),
    label(PageId::configFile, u"ConfigNotUndoneLabel", u"These operations will not be undone if cancelling this dialog:"),
    button(PageId::configFile, u"ConfigEditBtn", u"&Edit Config..."),
    button(PageId::configFile, u"ConfigExportProgramsBtn", u"E&xport Programs..."),
    button(PageId::configFile, u"ConfigImportProgramsBtn", u"&Import Programs..."),
    button(PageId::configFile, u"ReloadConfigButton", u"&Reload Config"),
    label(PageId::configFile, u"HTMLabel5",
          u"A user functions file holds your own rule-language functions, loaded after the configuration file. Do not "
          u"use a Batch Wizard user functions file here."),

    // Logging
    checkBox(PageId::logging, u"EnableLogging", u"&Enable logging (default: unchecked)", Group::logging, u"Flags40", 0x8),
    checkBox(PageId::logging, u"LogErrorMessages", u"Log e&rror messages (default: unchecked)", Group::logging,
             u"Flags40", 0x1),
    checkBox(PageId::logging, u"LogWarningMessages", u"Log &warning messages (default: unchecked)", Group::logging,
             u"Flags40", 0x2),
    checkBox(PageId::logging, u"IncludeHTMLInLog",
             u"&Include source lines containing errors and/or warnings for logged messages (default: checked)",
             Group::logging, u"Flags40", 0x4),
    textEdit(PageId::logging, u"LogFileNameEdit", u"LogFilenameLabel", u"&Log filename", Group::logging,
             u"LogFileV260"),
    custom(PageId::logging, u"BrowseLogFileNameSpeedBtn"),

    // Sound
    checkBox(PageId::sound, u"EnableSounds", u"&Enable sounds (default: checked)", G, u"Flags40",
             GeneralFlagBits::enableSounds),
    checkBox(PageId::sound, u"WarningsCauseFailure", u"&Warnings cause failure sound (default: unchecked)", G,
             u"Flags40", GeneralFlagBits::warningsNoFailureSound, R::checkedWhileClear),
    textEdit(PageId::sound, u"SoundErrorsOrWarningsEdit", u"PlayErrorsOrWarningsLabel",
             u"&Failure sound (when there are errors):", Group::validator, u"ErrorsOrWarningsSound"),
    custom(PageId::sound, u"BrowseErrorsOrWarningsSoundSpeedButton"),
    button(PageId::sound, u"PlayErrorsOrWarningsSoundSpeedButton", u"Play"),
    textEdit(PageId::sound, u"SoundNoErrorsOrWarningsEdit", u"PlayNoErrorsOrWarningsLabel",
             u"&Success sound (when no errors):", Group::validator, u"NoErrorsOrWarningsSound"),
    custom(PageId::sound, u"BrowseNoErrorsOrWarningsSoundSpeedButton"),
    button(PageId::sound, u"PlayNoErrorsOrWarningsSoundSpeedButton", u"Play"),

    // Tools
    label(PageId::tools, u"QuickRemoveTagsToolLabel", u"Quick Remove Tags Tool:"),
    checkBox(PageId::tools, u"RemoveTagsCombineBlankLines",
             u"After removing tags, com&bine adjacent blank lines into a single blank line (default: checked)",
             Group::tools, u"Flags40", 0x2),
    checkBox(PageId::tools, u"RemoveTagsConvertReferences",
             u"After removing tags, con&vert character references to actual characters (default: checked)",
             Group::tools, u"Flags40", 0x4),
    label(PageId::tools, u"TemplateToolLabel", u"Template Tool:"),
    textEdit(PageId::tools, u"DateFormatEdit", u"DefaultDateLabel", u"Default d&ate format", Group::tools,
             u"DefaultDateFormat"),
    textEdit(PageId::tools, u"TimeFormatEdit", u"DefaultTimeFormatLabel", u"Default &time format", Group::tools,
             u"DefaultTimeFormat"),
    custom(PageId::tools, u"ExampleDateTimeLabel"),
    label(PageId::tools, u"ToolsOtherLabel", u"Other:"),
    checkBox(PageId::tools, u"ToolsCreateBAKFiles",
             u"Tools leave .ba&k (backup) files on disk (POSSIBLE SECURITY RISK) (default: checked)", Group::tools,
             u"Flags40", 0x1),
    choice(PageId::tools, ControlKind::radioGroup, u"ConvertToToolRadioGroup",
           u"Convert Text File Format Tool Converts to (default: DOS / Windows)", Group::tools, u"ConvertToolFileType",
           0, lineEndItems),

    // HTTP Proxy
    checkBox(PageId::httpProxy, u"EnableProxy", u"&Enable HTTP proxy (default: unchecked)", Group::network, u"Flags40",
             ProxyOptions::useProxyOptions),
    checkBox(PageId::httpProxy, u"UseWindowsProxySettingsCheckBox", u"U&se Windows proxy settings (default: checked)",
             Group::network, u"Flags40", ProxyOptions::useSystemSettings),
    textEdit(PageId::httpProxy, u"ProxyNameEdit", u"ProxyLabel", u"Zir&xy:", Group::network, u"HTTPProxy"),
    [] {
      // The row is built by the usual helper and then adjusted, inside a function called on the
      // spot, so that the whole table can still be a compile-time constant.
      ControlRow port = textEdit(PageId::httpProxy, u"ProxyPortEdit", u"ProxyPortLabel", u"&Port:", Group::network,
                                 u"HTTPProxyPort", R::digitsOnly);
      port.maxLength = proxyPortDigits;
      return port;
    }(),
    textEdit(PageId::httpProxy, u"ProxyUsernameEdit", u"ProxyUsernameLabel", u"&Username:", Group::network,
             u"HTTPProxyUsername"),
    textEdit(PageId::httpProxy, u"ProxyPasswordEdit", u"ProxyPasswordLabel", u"Pass&word:", Group::network,
             u"HTTPProxyPassword", R::passwordEcho),
    label(PageId::httpProxy, u"HTMLabel3",
          u"The proxy does not affect the integrated web browser. When the system's proxy settings are not used, this "
          u"one proxy serves both HTTP and HTTPS requests."),

    // HTML Tidy (loaded and read only once the page was prepared in a showing)
    checkBox(PageId::tidy, u"EnableHTMLTidy",
             u"&Enable HTML Tidy messages in validation results (default: unchecked)", Group::tidy, u"Flags", 0x1,
             hooked | R::ignoredWhileLoading),
    checkBox(PageId::tidy, u"HTMLTidyImproveMessagesCheckBox",
             u"&Improve HTML Tidy messages (see help) (default: checked)", Group::tidy, u"Flags", 0x8000000, hooked),
    textEdit(PageId::tidy, u"TidyPathEdit", u"TidyPathLabel", u"Path to &Tidy", Group::tidy, u"TidyPathV260-x64",
             hooked),
    custom(PageId::tidy, u"TidyPathButton"),
    // Loaded and read always: the Tidy group goes back only when the page was prepared.
    timeoutEdit(PageId::tidy, u"TidyTimeoutEdit", u"TidyTimeoutLabel", Group::tidy),
    choice(PageId::tidy, ControlKind::combo, u"TidyProfileComboBox", u"&Active profile", Group::tidy,
           u"ActiveProfile", 0, {}, hooked),
    button(PageId::tidy, u"TidyReloadProfiles", u"&Reload Profiles"),
    custom(PageId::tidy, u"TidyEditProfiles", u"Edit &Profiles"),
    memo(PageId::tidy, u"ProfileHintMemo", nullptr, nullptr, Group::none, nullptr, hooked),
    label(PageId::tidy, u"HTMLTidyNoteLabel",
          u"HTML Tidy is an outside program that checks and repairs HTML. Its messages can be added to the validation "
          u"results; the active profile chooses the arguments it runs with."),

    // JavaScript Lint
    checkBox(PageId::javaScriptLint, u"JSEnableCheckBox",
             u"&Enable JavaScript lint messages in validation results (default: unchecked)", Group::javaScriptLint,
             u"Flags", 0x10000),
    checkBox(PageId::javaScriptLint, u"JSImproveMessagesCheckBox",
             u"&Improve JavaScript lint messages (see help) (default: checked)", Group::javaScriptLint, u"Flags",
             0x20000),
    checkBox(PageId::javaScriptLint, u"JSWhenDetectedCheckBox",
             u"Pe&rform JavaScript linting only when JavaScript is detected (default: checked)", Group::javaScriptLint,
             u"Flags", 0x40000),
    checkBox(PageId::javaScriptLint, u"JSShowLintWarningsCheckBox", u"&Show lint warnings (default: checked)",
             Group::javaScriptLint, u"Flags", 0x80000),
    textEdit(PageId::javaScriptLint, u"JSPathEdit", u"JSPathLabel", u"&Path to jsl.exe", Group::javaScriptLint,
             u"JavaScriptLintPathV260-x64"),
    custom(PageId::javaScriptLint, u"JSPathButton"),
    textEdit(PageId::javaScriptLint, u"JSArgumentsEdit", u"JSArgumentsLabel", u"General &arguments",
             Group::javaScriptLint, u"GeneralArguments"),
    timeoutEdit(PageId::javaScriptLint, u"JSTimeoutEdit", u"JSTimeoutLabel", Group::javaScriptLint),
    label(PageId::javaScriptLint, u"JavaScriptLintNoteLabel",
          u"JavaScript Lint is deprecated. JSHint is the default JavaScript linter and is recommended instead."),

    // JSHint. Its messages are on by default (JSHint is the default linter): the caption's stated default is the
    // system's text, and the word's default (0xFFFF) contradicts it.
    checkBox(PageId::jshint, u"EnableJSHintMessagesCheckBox",
             u"&Enable JSHint messages in validation results (default: unchecked)", Group::jshint, u"Flags", 0x1),
    checkBox(PageId::jshint, u"ImproveJSHintMessagesCheckBox", u"&Improve JSHint messages (see help) (default: checked)",
             Group::jshint, u"Flags", 0x2),
    textEdit(PageId::jshint, u"JSHintArgumentsEdit", u"Label12", u"&Options", Group::jshint, u"OptionsNodeJS"),
    timeoutEdit(PageId::jshint, u"JSHintTimeoutEdit", u"JSHintTimeoutLabel", Group::jshint),
    custom(PageId::jshint, u"URLLabel2", u"JSHint Options"),
    label(PageId::jshint, u"Label13",
          u"JSHint is the default JavaScript linter. It runs under Node.js, which must be installed."),

    // JSLint
    checkBox(PageId::jslint, u"EnableJSLintMessagesCheckBox",
             u"&Enable JSLint messages in validation results (default: unchecked)", Group::jslint, u"Flags", 0x1),
    checkBox(PageId::jslint, u"ImproveJSLintMessagesCheckBox", u"&Improve JSLint messages (see help) (default: checked)",
             Group::jslint, u"Flags", 0x10000),
    textEdit(PageId::jslint, u"JSLintArgumentsEdit", u"Label6", u"&Options", Group::jslint, u"OptionsNodeJS"),
    timeoutEdit(PageId::jslint, u"JSLintTimeoutEdit", u"JSLintTimeoutLabel", Group::jslint),
    custom(PageId::jslint, u"URLLabel1", u"JSLint Information and Options"),
    label(PageId::jslint, u"Label8", u"JSHint, not JSLint, is the default JavaScript linter."),

    // Nsgmls
    checkBox(PageId::nsgmls, u"EnableNsgmls", u"&Enable nsgmls messages in validation results (default: unchecked)",
             Group::nsgmls, u"Flags", 0x1),
    checkBox(PageId::nsgmls, u"ImproveNsgmlsMessagesCheckBox", u"&Improve nsgmls messages (see help) (default: checked)",
             Group::nsgmls, u"Flags", 0x10000),
    textEdit(PageId::nsgmls, u"NsgmlsPathEdit", u"NsgmlsPathLabel", u"&Path to nsgmls", Group::nsgmls,
             u"NsgmlsPathV260-x64"),
    custom(PageId::nsgmls, u"NsgmlsPathButton"),
    textEdit(PageId::nsgmls, u"GeneralArgumentsEdit", u"GeneralArgumentsLabel", u"General &arguments", Group::nsgmls,
             u"GeneralArguments"),
    timeoutEdit(PageId::nsgmls, u"NsgmlsTimeoutEdit", u"NsgmlsTimeoutLabel", Group::nsgmls),
    label(PageId::nsgmls, u"NsgmlsNoteLabel",
          u"nsgmls (onsgmls) is an SGML and XML parser that checks documents against their document type "
          u"definition."),

    // PHP Checker
    checkBox(PageId::php, u"PHPEnableCheckBox",
             u"&Enable PHP syntax messages in validation results (default: unchecked)", Group::php, u"Flags",
             phpCheckingEnabled, R::noGenericChange | R::ignoredWhileLoading),
    checkBox(PageId::php, u"PHPImproveMessagesCheckBox", u"&Improve PHP syntax messages (see help) (default: checked)",
             Group::php, u"Flags", 0x10000),
    checkBox(PageId::php, u"PHPWhenDetectedCheckBox",
             u"Pe&rform PHP syntax checking only when PHP script is detected (default: checked)", Group::php, u"Flags",
             0x20000),
    // One pair of enclosing quotes is removed when it is read.
    textEdit(PageId::php, u"PHPPathEdit", u"PHPPathLabel", u"&Path to php.exe", Group::php, u"PHPPath", R::notRead),
    custom(PageId::php, u"PHPPathButton"),
    textEdit(PageId::php, u"PHPArgumentsEdit", u"PHPArgumentsLabel", u"General &arguments", Group::php,
             u"GeneralArguments"),
    timeoutEdit(PageId::php, u"PHPTimeoutEdit", u"PHPTimeoutLabel", Group::php),
    label(PageId::php, u"HTMLabel1",
          u"PHP checking needs the PHP command-line executable (the Debian package php-cli). PHP messages begin with "
          u"\"[PHP]\"."),
};

// The Sound page's controls that EnableSounds enables.
constexpr const char16_t *soundControls[] = {
    u"WarningsCauseFailure",         u"PlayErrorsOrWarningsLabel",
    u"SoundErrorsOrWarningsEdit",    u"BrowseErrorsOrWarningsSoundSpeedButton",
    u"PlayErrorsOrWarningsSoundSpeedButton", u"PlayNoErrorsOrWarningsLabel",
    u"SoundNoErrorsOrWarningsEdit",  u"BrowseNoErrorsOrWarningsSoundSpeedButton",
    u"PlayNoErrorsOrWarningsSoundSpeedButton"};
// Captions are listed together with their edit fields, so both turn grey at once. The two boxes
// are left out: EnableProxy follows a rule of its own, and the box for the system's settings has
// to stay usable, or the user could not switch them off again.
constexpr const char16_t *proxyFields[] = {u"ProxyLabel",         u"ProxyNameEdit",     u"ProxyPortLabel",
                                           u"ProxyPortEdit",      u"ProxyUsernameLabel", u"ProxyUsernameEdit",
                                           u"ProxyPasswordLabel", u"ProxyPasswordEdit"};

// Passes the length along with the characters, so a view that does not end in a zero is converted
// correctly.
StrStore store(std::u16string_view text) {
  StrStore out;
  out.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  return out;
}

// Connects the rules above to the dialog. It has no fields of its own: edits go to model_.working,
// operations that act at once go to model_.configuration or its handle, and model_.marks remembers
// whether the HTML Tidy page was prepared. That mark decides in loaded() and read() whether the
// Tidy controls take part at all.
class Pages final : public FilePagesCalls {
public:
  using FilePagesCalls::FilePagesCalls;
  const char16_t *name() const override { return u"files"; }
  std::span<const ControlRow> rows() const override { return fileRows; }

  // The name comes from the configuration in use and not from the working copy, which takes it
  // over only when a prepared page is read.
  std::u16string tidyProfilesFile() const override {
    return std::u16string(model_.configuration.tidy.profilesFile.view());
  }
  bool askCopyTidyProfilesFile(const void *owner) override {
    return askCopyTidyProfilesPath(owner, model_.configuration.tidy.profilesFile);
  }

  void pageShown(PageId page, bool firstTime, bool, OptionsControls &controls) override {
    if (page == PageId::php && model_.phpPagePending) {
      // Cleared before the search, so a search without result is not repeated each time the page
      // is shown.
      model_.phpPagePending = false;
      // The edit field was filled before this path was found, so it has to be set here. Otherwise
      // read() would store the empty field over the found path.
      if (preparePhpPage(model_.working.php)) controls.setText(u"PHPPathEdit", model_.working.php.programPath.view());
    }
    // The mark is tested as well as firstTime because loaded() may already have filled the page;
    // filling it again would put stored values over what the user has changed since.
    if (page == PageId::tidy && firstTime && !(model_.marks & DialogMarks::tidyPagePrepared)) loadTidyPage(controls);
  }

  // Runs after the rows have been filled. The enabled states and the date sample depend on those
  // values, so they are worked out here. The hooked Tidy rows are skipped by the general loading
  // and are filled here, but only if the page had been prepared before; otherwise that waits until
  // it is first shown.
  void loaded(OptionsControls &controls) override {
    updateSounds(controls);
    updateProxy(controls);
    updateDateTimeExample(controls);
    if (model_.marks & DialogMarks::tidyPagePrepared) loadTidyPage(controls);
  }

  // Collects what the rows leave out. The PHP path is marked notRead because it must lose its
  // quotes on the way into the working copy.
  void read(OptionsControls &controls) override {
    readProgramPath(controls.text(u"PHPPathEdit"), model_.working.php.programPath);
    // Controls of a page that was never prepared are still blank. Reading them would overwrite the
    // stored program path with nothing.
    if (model_.marks & DialogMarks::tidyPagePrepared) {
      const int32_t selected = controls.itemIndex(u"TidyProfileComboBox");
      // A negative index is passed on as an empty entry, which keeps the active profile. The
      // temporary strings behind the views live until the call has returned.
      readTidyPage(model_.working.tidy, model_.configuration.tidy, controls.text(u"TidyPathEdit"),
                   selected < 0 ? std::u16string() : controls.text(u"TidyProfileComboBox"));
    }
  }

  // Returns true when the change is dealt with here and false for a name it does not know. A
  // control that needs special treatment must therefore have a branch here under exactly the name
  // it has in fileRows.
  bool controlChanged(std::u16string_view name, OptionsControls &controls) override {
    const void *owner = controls.windowToken();
    OptionsWorkingCopy &copy = model_.working;
    if (name == u"EnableDestructiveFunctionsCheckBox") {
      // The box is written back in every case, which removes the tick after the user has declined.
      const bool on = setDestructiveFunctions(owner, copy.general, controls.checked(name), model_.loading);
      controls.setChecked(name, on);
    } else if (name == u"EnableSounds") {
      // The enabled states here and in the proxy branch below are worked out from the flags in the
      // working copy, not from the boxes. The new bit must already be there when this is called.
      updateSounds(controls);
    } else if (name == u"EnableProxy" || name == u"UseWindowsProxySettingsCheckBox") {
      updateProxy(controls);
    } else if (name == u"PlayErrorsOrWarningsSoundSpeedButton") {
      playSound(owner, controls.text(u"SoundErrorsOrWarningsEdit"));
    } else if (name == u"PlayNoErrorsOrWarningsSoundSpeedButton") {
      playSound(owner, controls.text(u"SoundNoErrorsOrWarningsEdit"));
    } else if (name == u"ExampleDateTimeLabel") {
      updateDateTimeExample(controls);
    } else if (name == u"ReloadConfigButton") {
      reloadConfig(controls);
    } else if (name == u"ConfigEditBtn") {
      editConfiguration(reinterpret_cast<int64_t>(owner), handle());
    } else if (name == u"ConfigExportProgramsBtn") {
      exportPrograms(handle());
    } else if (name == u"ConfigImportProgramsBtn") {
      importPrograms(handle());
    } else if (name == u"EnableHTMLTidy") {
      // Reported as handled although nothing is stored: the flag is where the value being loaded
      // came from, and the tip is meant for a tick set by the user.
      if (model_.loading) return true;
      const bool checked = controls.checked(name);
      if (checked) copy.tidy.flags |= 0x1u;
      else copy.tidy.flags &= ~0x1u;
      if (checked) controls.showTip(tidyEnableTip, &model_.configuration.tipFlags, 0x1);
    } else if (name == u"HTMLTidyImproveMessagesCheckBox") {
      if (controls.checked(name)) copy.tidy.flags |= 0x8000000u;
      else copy.tidy.flags &= ~0x8000000u;
    } else if (name == u"TidyProfileComboBox") {
      // The name must be stored first, because the hint is looked up under the active name in the
      // working copy.
      selectTidyProfile(copy.tidy.activeProfile, controls.text(name));
      showProfileHint(controls);
    } else if (name == u"TidyReloadProfiles") {
      // The order matters: the reload renews the configuration's profiles, the list is then built
      // from them, and the hint comes last. Any other order would show old entries.
      reloadTidyProfiles(handle(), model_.configuration, copy.tidy);
      fillTidyProfiles(controls);
      showProfileHint(controls);
    } else if (name == u"URLLabel1" || name == u"URLLabel2") {
      shellOpenDocument(reinterpret_cast<int64_t>(owner), name == u"URLLabel2" ? jshintOptionsAddress
                                                                               : jslintOptionsAddress, 0);
    } else if (name == u"PHPEnableCheckBox") {
      // The path is taken from the edit field because the working copy receives it only in read().
      // A path just typed would otherwise be reported as empty.
      setPhpChecking(owner, copy.php, controls.checked(name), controls.text(u"PHPPathEdit"), model_.loading);
    } else {
      return false;
    }
    return true;
  }

private:
  int64_t handle() const { return model_.configuration.handleIndex; }

  void updateSounds(OptionsControls &controls) {
    const bool enabled = soundControlsEnabled(model_.working.general.flags);
    for (const char16_t *name : soundControls) controls.setEnabled(name, enabled);
  }
  void updateProxy(OptionsControls &controls) {
    // The result depends on both proxy bits, so each of the two boxes leads here and all controls
    // are set again, whichever box was changed.
    const ProxyControls proxy = proxyInterplay(model_.working.network.networkFlags);
    controls.setEnabled(u"EnableProxy", proxy.enableProxyEnabled);
    for (const char16_t *name : proxyFields) controls.setEnabled(name, proxy.fieldsEnabled);
  }
  // Uses the text in the fields and not the stored formats, so a click on the sample shows formats
  // that are still being edited, together with the current time.
  void updateDateTimeExample(OptionsControls &controls) {
    controls.setText(u"ExampleDateTimeLabel",
                     dateTimeExample(store(controls.text(u"DateFormatEdit")), store(controls.text(u"TimeFormatEdit"))));
  }

  // Reload Config: the typed names go to the handle and the snapshots; the configuration reloads at once.
  void reloadConfig(OptionsControls &controls) {
    // The names are read from the controls, so edits not yet applied take part in the reload.
    ConfigFileNames typed;
    typed.configurationFile = store(controls.text(u"DefaultHTMLConfigEdit"));
    typed.userFunctions1 = store(controls.text(u"UserFunctionsEdit"));
    typed.userFunctions2 = store(controls.text(u"UserFunctions2Edit"));
    ConfigFileNames snapshot;
    // The call fills the snapshot, which is then copied into the model's three fields. From then
    // on they hold the names that were used for this reload, also if the dialog is cancelled
    // later.
    reloadConfiguration(handle(), typed, model_.working.general, snapshot);
    model_.configurationFileSnapshot = snapshot.configurationFile.view();
    model_.userFunctionsSnapshot1 = snapshot.userFunctions1.view();
    model_.userFunctionsSnapshot2 = snapshot.userFunctions2.view();
  }

  // The HTML Tidy page's preparation (loadTidyPage): both boxes, the path, the profile list and the hint.
  void loadTidyPage(OptionsControls &controls) {
    const TidyOptionGroup &tidy = model_.working.tidy;
    controls.setChecked(u"EnableHTMLTidy", (tidy.flags & 0x1u) != 0);
    controls.setChecked(u"HTMLTidyImproveMessagesCheckBox", (tidy.flags & 0x8000000u) != 0);
    controls.setText(u"TidyPathEdit", tidy.programPath.view());
    fillTidyProfiles(controls);
    showProfileHint(controls);
    // From here on read() takes the Tidy controls into the working copy, so the mark belongs after
    // the code that has filled them.
    model_.marks |= DialogMarks::tidyPagePrepared;
  }
  void fillTidyProfiles(OptionsControls &controls) {
    // The entries come from the configuration and the selection from the working copy, so a choice
    // made on the page survives when the list is filled again.
    const TidyProfileList list = tidyProfileList(model_.configuration.tidy, model_.working.tidy.activeProfile);
    // The entries go in before the index, which refers to a position in the new list. A negative
    // index leaves the box without a selection.
    controls.setItems(u"TidyProfileComboBox", list.entries);
    controls.setItemIndex(u"TidyProfileComboBox", list.selected);
  }
  void showProfileHint(OptionsControls &controls) {
    std::u16string text;
    for (const std::u16string &line : tidyProfileHint(model_.configuration.tidy, model_.working.tidy.activeProfile)) {
      // Testing the text instead of counting lines works because the first line is never empty.
      // "Profile name: a", an empty line and "Profile hint: b" become the name, two line breaks
      // and the hint, which shows as one blank line between them.
      if (!text.empty()) text += u"\r\n";
      text += line;
    }
    controls.setText(u"ProfileHintMemo", text);
  }
};

} // namespace

// The caller owns the returned set. The model is handed over by reference and the pages write
// their edits into it, so it has to outlive them.
std::unique_ptr<OptionsPageSet> makeFilePages(OptionsDialogModel &model) { return std::make_unique<Pages>(model); }

} // namespace optionsdialog
