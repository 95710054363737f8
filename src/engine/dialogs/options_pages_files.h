#pragma once
// The file, tool and external checker pages of the engine options dialog (Config File, Classic, Logging, Sound,
// Tools, HTTP Proxy, HTML Tidy, JavaScript Lint, JSHint, JSLint, Nsgmls, PHP Checker): the rules their controls
// follow over the working copy's groups, and the buttons that act on the configuration at once (Reload Config,
// Edit Config..., Export and Import Programs..., Reload Profiles). Questions and notes go through the central
// message dialog (base/task_dialog.h), so a test scripts every answer; owner is the dialog's owner-window token.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/str_store.h"
#include "engine/api/configuration_operations.h"
#include "engine/dialogs/options_controls.h"

class ConfigClass;
struct GeneralOptionGroup;
struct PhpOptionGroup;
struct TidyOptionGroup;

// --- edit boxes ----------------------------------------------------------------------------------------------------

// MaxLineLengthEdit: digits only, at most four; the stored value is clamped to 20..9999. ProxyPortEdit: digits only,
// at most five.
inline constexpr int32_t lineLengthDigits = 4;
inline constexpr int32_t proxyPortDigits = 5;
inline constexpr int32_t lineLengthLow = 20, lineLengthHigh = 9999;
// The time-out edit boxes of the outside checkers' pages: seconds, 1..9999.
inline constexpr int32_t checkerTimeoutLow = 1, checkerTimeoutHigh = 9999;

// Reads a program path typed into an edit box (PHPPathEdit): one pair of the same quotes around the whole text is
// removed; a quote at one end only stays.
void readProgramPath(std::u16string_view text, StrStore &path);

// --- interplay of check boxes ---------------------------------------------------------------------------------------

// General Flags40 bits of the Classic and Sound pages.
struct GeneralFlagBits {
  enum : uint32_t {
    useValFiles = 0x1,
    neverOpenValFiles = 0x2,
    alwaysOpenViewer = 0x4,
    ifNoErrorsDontView = 0x8,
    autosaveConfiguration = 0x20,
    enableSounds = 0x40000,
    warningsNoFailureSound = 0x200000, // WarningsCauseFailure is checked while this bit is clear
  };
};
// UFSecurityFlags bit of EnableDestructiveFunctionsCheckBox.
inline constexpr uint32_t destructiveFunctionsEnabled = 0x1;

// The viewer interplay of the Classic page, after a click on UseVALFiles, NeverOpenVALFiles or AlwaysOpenViewer.
struct ViewerControls {
  bool alwaysOpenViewerEnabled = true;
  bool ifNoErrorsDontViewEnabled = true;
};
ViewerControls viewerInterplay(uint32_t generalFlags);

// Whether the Sound page's controls other than EnableSounds are enabled.
inline bool soundControlsEnabled(uint32_t generalFlags) { return (generalFlags & GeneralFlagBits::enableSounds) != 0; }

// The proxy interplay of the HTTP Proxy page (after a click on either proxy box and on loading): EnableProxy is
// enabled while the system's settings are not used; the four proxy fields while the proxy is on and the system's
// settings are not used.
struct ProxyControls {
  bool enableProxyEnabled = true;
  bool fieldsEnabled = false;
};
ProxyControls proxyInterplay(int32_t networkFlags);

// --- Config File page -----------------------------------------------------------------------------------------------

// The three file names of the Config File page (configuration file, user functions files 1 and 2).
struct ConfigFileNames {
  StrStore configurationFile;
  StrStore userFunctions1;
  StrStore userFunctions2;
};

// QNBHTMLConfiguration's request of Reload Config: load the configuration and the user functions files after asking
// about unsaved configuration editor changes, with the outcome boxes, leaving the message filters and the path map.
inline uint32_t reloadConfigRequest() { return cfgLoadNoCompanions | cfgAskBeforeLoad | cfgLoadBoxes | cfgLoad; }
// Reload Config: the typed names go into general (the working copy) and the snapshot, then into configuration
// strings 7000, 7100 and 7101 of the handle, and the configuration is reloaded at once. QNBHTMLConfiguration's
// answer (a failure has been reported by it).
int32_t reloadConfiguration(int64_t handle, const ConfigFileNames &typed, GeneralOptionGroup &general,
                            ConfigFileNames &snapshot);
// Edit Config...: the configuration editor (QNBOpenConfigurationEditor's answer; -2 while none is built).
int32_t editConfiguration(int64_t ownerWindow, int64_t handle);
// Export Programs... and Import Programs...: QNBHTMLConfiguration with requests 0x8000 and 0x10000.
int32_t exportPrograms(int64_t handle);
int32_t importPrograms(int64_t handle);

// EnableDestructiveFunctionsCheckBox: turning it on asks first (not while loading); the answer decides. Sets or
// clears the bit of general's UFSecurityFlags and returns the box's state afterwards.
bool setDestructiveFunctions(const void *owner, GeneralOptionGroup &general, bool checked, bool loading);

// --- Sound page -----------------------------------------------------------------------------------------------------

enum class PlayOutcome : uint8_t { played, missingFile, noPlayer, noDevice, notPlayed };
// Play: the file typed in the button's edit box (not the working copy) is played asynchronously when it exists; a
// missing file shows "Brindle: Can't Play"; a process without a sound player says that nothing can play, and one
// whose player finds no sound device says that there is none; a file the player cannot start says so.
PlayOutcome playSound(const void *owner, std::u16string_view file);

// --- Tools page -----------------------------------------------------------------------------------------------------

// ExampleDateTimeLabel: "Example date: \"...\"; Example time: \"...\" (click to update)" for now.
std::u16string dateTimeExample(const StrStore &dateFormat, const StrStore &timeFormat);

// --- HTML Tidy page -------------------------------------------------------------------------------------------------

// The entry of an empty profile list; never stored as the active profile.
inline constexpr const char16_t *noTidyProfiles = u"(no profiles found)";

// The entries of TidyProfileComboBox and the selected one (-1: none).
struct TidyProfileList {
  std::vector<std::u16string> entries;
  int32_t selected = -1;
};
// The names of the configuration's profiles, the one equal to activeProfile selected; noTidyProfiles when it has none.
TidyProfileList tidyProfileList(TidyOptionGroup &configurationTidy, const StrStore &activeProfile);
// Selecting an entry: the active profile becomes its text unless it is noTidyProfiles.
void selectTidyProfile(StrStore &activeProfile, std::u16string_view entry);
// The lines of ProfileHintMemo for the active profile.
std::vector<std::u16string> tidyProfileHint(TidyOptionGroup &configurationTidy, const StrStore &activeProfile);
// Reload Profiles: the configuration of the handle reloads its profiles from its profiles file (QNBHTMLConfiguration
// with cfgLoadTidyProfiles) of configuration, the handle's object; the copy then holds the reloaded profiles and
// keeps its program path, active profile and flags. The answer of QNBHTMLConfiguration.
int32_t reloadTidyProfiles(int64_t handle, const ConfigClass &configuration, TidyOptionGroup &copy);
// Edit Profiles: asks whether to copy the profiles file's path; true on Yes (the caller puts it on the clipboard).
bool askCopyTidyProfilesPath(const void *owner, const StrStore &profilesFile);
// Reading the page (only when it was prepared): the profiles file path from the configuration, the typed program
// path, and the active profile from the selected entry (unless none or noTidyProfiles).
void readTidyPage(TidyOptionGroup &copy, const TidyOptionGroup &configurationTidy, std::u16string_view programPath,
                  std::u16string_view selectedEntry);

// EnableHTMLTidy's tip text (tip 0x1 of TipFlagsDLL).
extern const char16_t *const tidyEnableTip;

// --- PHP Checker page -----------------------------------------------------------------------------------------------

// PHP Flags bit of PHPEnableCheckBox.
inline constexpr uint32_t phpCheckingEnabled = 0x1;

// The first showing of the PHP page in the dialog's life: an empty path of the copy becomes the PHP program found on
// PATH. True when a path was set (the edit box then shows it).
bool preparePhpPage(PhpOptionGroup &copy);
// PHPEnableCheckBox: (not while loading) sets or clears PHP Flags 0x1; checking it while the path edit box is
// empty shows "Brindle: Specify PHP Executable".
void setPhpChecking(const void *owner, PhpOptionGroup &copy, bool checked, std::u16string_view typedPath,
                    bool loading);

namespace optionsdialog {

// The calls the file pages' view makes of its page set ("files"), reached through OptionsWindow::pageSet and a
// static_cast: Edit Profiles asks whether to copy the profiles file's path, which the view puts on the clipboard.
class FilePagesCalls : public OptionsPageSet {
public:
  using OptionsPageSet::OptionsPageSet;
  virtual std::u16string tidyProfilesFile() const = 0;
  virtual bool askCopyTidyProfilesFile(const void *owner) = 0;
};

// The browse buttons of the file pages: the edit box each fills, the file dialog's title and file kind (a filter
// setter of ui/file_dialog_setup.h, named by FileKind so that this table is plain data for the view).
enum class BrowseKind : uint8_t { configFile, userFunctions, application, textFile, wavFile };
struct BrowseButton {
  const char16_t *button;
  const char16_t *edit;
  const char16_t *title;
  BrowseKind kind;
  const char16_t *hint;
  const char16_t *label = nullptr; // the edit box's label when a click on it browses too
};
inline constexpr BrowseButton browseButtons[] = {
    {u"BrowseDefaultHTMLConfigSpeedBtn", u"DefaultHTMLConfigEdit", u"Specify Default Configuration File",
     BrowseKind::configFile, u"Choose configuration file", u"DefaultHTMLConfigLabel"},
    {u"UserFunctionsBtn", u"UserFunctionsEdit", u"Specify User Function File", BrowseKind::userFunctions,
     u"Choose configuration file"},
    {u"UserFunctions2Btn", u"UserFunctions2Edit", u"Specify User Function File #2", BrowseKind::userFunctions,
     u"Choose configuration file"},
    {u"BrowseOutputViewerSpeedBtn", u"OutputViewerEdit", u"Specify Output Viewer and Click Open",
     BrowseKind::application, u"Choose output viewer", u"OutputViewerLabel"},
    {u"BrowseOutputFileSpeedBtn", u"OutputFileEdit", u"Specify Output File and Click Open", BrowseKind::textFile,
     u"Choose output file", u"OutputFileLabel"},
    {u"BrowseLogFileNameSpeedBtn", u"LogFileNameEdit", u"Specify Log File and Click Open", BrowseKind::textFile,
     u"Choose log file", u"LogFilenameLabel"},
    {u"BrowseErrorsOrWarningsSoundSpeedButton", u"SoundErrorsOrWarningsEdit", u"Specify Sound File",
     BrowseKind::wavFile, u"Choose sound"},
    {u"BrowseNoErrorsOrWarningsSoundSpeedButton", u"SoundNoErrorsOrWarningsEdit", u"Specify Sound File",
     BrowseKind::wavFile, u"Choose sound"},
    {u"NsgmlsPathButton", u"NsgmlsPathEdit", u"Specify Nsgmls Executable and Click Open", BrowseKind::application,
     nullptr, u"NsgmlsPathLabel"},
    {u"TidyPathButton", u"TidyPathEdit", u"Specify HTML Tidy Executable and Click Open", BrowseKind::application,
     nullptr, u"TidyPathLabel"},
    {u"JSPathButton", u"JSPathEdit", u"Specify JavaScript Lint Executable and Click Open", BrowseKind::application,
     nullptr, u"JSPathLabel"},
    {u"PHPPathButton", u"PHPPathEdit", u"Specify PHP CLI Executable and Click Open", BrowseKind::application, nullptr,
     u"PHPPathLabel"},
};

// The addresses of the link labels.
inline constexpr const char16_t *jshintOptionsAddress = u"https://jshint.com/docs/options/";
inline constexpr const char16_t *jslintOptionsAddress = u"https://www.jslint.com/help.html";

} // namespace optionsdialog
