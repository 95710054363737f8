// The check boxes of the file, tool and external checker pages.
#include "engine/dialogs/options_pages_boxes.h"

#include "engine/api/config_class.h"
#include "engine/dialogs/options_pages_files.h"
#include "platform/text.h"
#include "ui/file_dialog_setup.h"

namespace {

using R = FilePageBoxRule;
using P = FilePage;
using W = FilePageWord;

// Two constant tables describe the check boxes and edit boxes of these pages, and the functions
// after them move values between a row and a configuration. A box row names a word and a bit:
// filePageWord finds the word, filePageBoxChecked turns it into a check state and
// filePageBoxClicked computes the word to store back. An edit row names an item and a kind:
// filePageEditText shows the item and readFilePageEdit stores what was typed. Nothing is cached,
// so each call works on the configuration or word it is given. Of the box rules only inverted is
// applied here; the others are data for whoever handles the clicks.
constexpr FilePageBox boxes[] = {
    {P::configFile, "AutosaveHTMLConfig",
     u"&Automatically save any configuration file changes without prompting (default: unchecked)", W::generalFlags,
     0x20},
    {P::configFile, "EnableDestructiveFunctionsCheckBox",
     u"Enable potentially destructive functions like writeFile() (default: unchecked)", W::userFunctionSecurity, 0x1,
     R::asksFirst},

    {P::classic, "UseVALFiles", u"Do&n't use output file; use .val files", W::generalFlags, 0x1, R::viewerInterplay},
    {P::classic, "OpenViewerMaximized", u"O&pen viewer maximized", W::generalFlags, 0x10},
    {P::classic, "NeverOpenVALFiles", u"Never open vie&wer with .val files", W::generalFlags, 0x2, R::viewerInterplay},
    {P::classic, "AlwaysOpenViewer", u"&Always open viewer after check", W::generalFlags, 0x4, R::viewerInterplay},
    {P::classic, "IfNoErrorsWarningsDontView", u"If no e&rrors/warnings, then don't view", W::generalFlags, 0x8},
    {P::classic, "ShowMessagesAtBottom", u"Show messages at &bottom", W::outputFlags, 0x4},
    {P::classic, "IncludeHTML", u"In&clude document source in output", W::outputFlags, 0x1},
    {P::classic, "XMLOutput", u"&XML output (.val.xml files)", W::generalFlags, 0x80},
    {P::classic, "EnableShiftCheckBox", u"Enable &SHIFT option", W::outputFlags, 0x800000},
    {P::classic, "ShowDocumentStructure", u"Show &document structure", W::outputFlags, 0x40},
    {P::classic, "UseCompactForm", u"&Use compact form", W::outputFlags, 0x80},
    {P::classic, "ShowLineNumbers", u"Sh&ow line numbers", W::outputFlags, 0x200000},
    {P::classic, "MarkImplied", u"Mar&k implied", W::outputFlags, 0x4000000},
    {P::classic, "OpenInEditorInstead", u"Open in &editor instead", W::outputFlags, 0x8000000},

    {P::logging, "EnableLogging", u"&Enable logging (default: unchecked)", W::logFlags, 0x8},
    {P::logging, "LogErrorMessages", u"Log e&rror messages (default: unchecked)", W::logFlags, 0x1},
    {P::logging, "LogWarningMessages", u"Log &warning messages (default: unchecked)", W::logFlags, 0x2},
    {P::logging, "IncludeHTMLInLog",
     u"&Include source lines containing errors and/or warnings for logged messages (default: checked)", W::logFlags,
     0x4},

    {P::sound, "EnableSounds", u"&Enable sounds (default: checked)", W::generalFlags, 0x40000, R::soundSwitch},
    {P::sound, "WarningsCauseFailure", u"&Warnings cause failure sound (default: unchecked)", W::generalFlags,
     0x200000, R::inverted},

    {P::tools, "ToolsCreateBAKFiles",
     u"Tools leave .ba&k (backup) files on disk (POSSIBLE SECURITY RISK) (default: checked)", W::toolsFlags, 0x1},
    {P::tools, "RemoveTagsCombineBlankLines",
     u"After removing tags, com&bine adjacent blank lines into a single blank line (default: checked)",
     W::toolsFlags, 0x2},
    {P::tools, "RemoveTagsConvertReferences",
     u"After removing tags, con&vert character references to actual characters (default: checked)", W::toolsFlags,
     0x4},

    {P::httpProxy, "EnableProxy", u"&Enable HTTP proxy (default: unchecked)", W::networkFlags, 0x1,
     R::proxyInterplay},
    {P::httpProxy, "UseWindowsProxySettingsCheckBox", u"U&se Windows proxy settings (default: checked)",
     W::networkFlags, 0x4, R::proxyInterplay},

    {P::htmlTidy, "EnableHTMLTidy", u"&Enable HTML Tidy messages in validation results (default: unchecked)",
     W::tidyFlags, 0x1, R::ignoredWhileLoading},
    {P::htmlTidy, "HTMLTidyImproveMessagesCheckBox", u"&Improve HTML Tidy messages (see help) (default: checked)",
     W::tidyFlags, 0x8000000},

    {P::javaScriptLint, "JSEnableCheckBox",
     u"&Enable JavaScript lint messages in validation results (default: unchecked)", W::javaScriptLintFlags, 0x10000},
    {P::javaScriptLint, "JSImproveMessagesCheckBox",
     u"&Improve JavaScript lint messages (see help) (default: checked)", W::javaScriptLintFlags, 0x20000},
    {P::javaScriptLint, "JSWhenDetectedCheckBox",
     u"Pe&rform JavaScript linting only when JavaScript is detected (default: checked)", W::javaScriptLintFlags,
     0x40000},
    {P::javaScriptLint, "JSShowLintWarningsCheckBox", u"&Show lint warnings (default: checked)",
     W::javaScriptLintFlags, 0x80000},

    // JSHint checking is on by default (JSHint is the default linter); the caption says otherwise.
    {P::jsHint, "EnableJSHintMessagesCheckBox", u"&Enable JSHint messages in validation results (default: unchecked)",
     W::jsHintFlags, 0x1, R::captionContradictsDefault},
    {P::jsHint, "ImproveJSHintMessagesCheckBox", u"&Improve JSHint messages (see help) (default: checked)",
     W::jsHintFlags, 0x2},

    {P::jsLint, "EnableJSLintMessagesCheckBox", u"&Enable JSLint messages in validation results (default: unchecked)",
     W::jsLintFlags, 0x1},
    {P::jsLint, "ImproveJSLintMessagesCheckBox", u"&Improve JSLint messages (see help) (default: checked)",
     W::jsLintFlags, 0x10000},

    {P::nsgmls, "EnableNsgmls", u"&Enable nsgmls messages in validation results (default: unchecked)",
     W::nsgmlsFlags, 0x1},
    {P::nsgmls, "ImproveNsgmlsMessagesCheckBox", u"&Improve nsgmls messages (see help) (default: checked)",
     W::nsgmlsFlags, 0x10000},

    {P::php, "PHPEnableCheckBox", u"&Enable PHP syntax messages in validation results (default: unchecked)",
     W::phpFlags, 0x1, R::ignoredWhileLoading},
    {P::php, "PHPImproveMessagesCheckBox", u"&Improve PHP syntax messages (see help) (default: checked)",
     W::phpFlags, 0x10000},
    {P::php, "PHPWhenDetectedCheckBox",
     u"Pe&rform PHP syntax checking only when PHP script is detected (default: checked)", W::phpFlags, 0x20000},
};

using I = FilePageItem;
using K = FilePageEditKind;

// The button gets no hint (the nullptr), and the final true lets a click on the path's label open
// the dialog as well.
constexpr FilePageBrowse program(const char *button, const char16_t *title) {
  return {button, title, ui::setApplicationFilter, nullptr, true};
}
// The hint comes from the row because the output file and the log file share this filter but need
// different wording.
constexpr FilePageBrowse textFile(const char *button, const char16_t *title, const char16_t *hint) {
  return {button, title, ui::setTextFileFilter, hint, true};
}
// Both user function rows share the hint and differ in button and title. The final false keeps
// their labels from opening the dialog, unlike the configuration file row above them.
constexpr FilePageBrowse userFunctions(const char *button, const char16_t *title) {
  return {button, title, ui::setUserFunctionFileFilter, u"Choose configuration file", false};
}
// The failure and success sound rows share one title and hint, so only the button name tells the
// two apart.
constexpr FilePageBrowse sound(const char *button) {
  return {button, u"Specify Sound File", ui::setWavFileFilter, u"Choose sound", false};
}

// Rows are filled by position, so a field can be left out only at the end: a short row such as
// ProxyNameEdit gets kind text and no browse button from the defaults, while the date and time
// rows need an empty {} for the browse field to reach their hint. Kind and item have to agree for
// the line length, because reading back goes by the kind and showing goes by the item. PHPPathEdit
// is the one program row with kind programPath; the other program paths are stored as typed.
constexpr FilePageEdit edits[] = {
    {P::configFile, "DefaultHTMLConfigEdit", "DefaultHTMLConfigLabel", u"&Config file", I::configurationFile, K::text,
     {"BrowseDefaultHTMLConfigSpeedBtn", u"Specify Default Configuration File", ui::setConfigFileFilter,
      u"Choose configuration file", true}},
    {P::configFile, "UserFunctionsEdit", "UserFunctionsLabel", u"&User functions", I::userFunctions1, K::text,
     userFunctions("UserFunctionsBtn", u"Specify User Function File")},
    {P::configFile, "UserFunctions2Edit", "UserFunctions2Label", u"User functions &2", I::userFunctions2, K::text,
     userFunctions("UserFunctions2Btn", u"Specify User Function File #2")},

    {P::classic, "OutputViewerEdit", "OutputViewerLabel", u"Output &viewer", I::outputViewer, K::text,
     {"BrowseOutputViewerSpeedBtn", u"Specify Output Viewer and Click Open", ui::setApplicationFilter,
      u"Choose output viewer", true}},
    {P::classic, "OutputFileEdit", "OutputFileLabel", u"Output &file", I::outputFile, K::text,
     textFile("BrowseOutputFileSpeedBtn", u"Specify Output File and Click Open", u"Choose output file")},
    {P::classic, "MaxLineLengthEdit", "MaxLineLengthLabel", u"&Max line length (for word wrap)", I::lineLength,
     K::lineLength},

    {P::logging, "LogFileNameEdit", "LogFilenameLabel", u"&Log filename", I::logFile, K::text,
     textFile("BrowseLogFileNameSpeedBtn", u"Specify Log File and Click Open", u"Choose log file")},

    {P::sound, "SoundErrorsOrWarningsEdit", "PlayErrorsOrWarningsLabel", u"&Failure sound (when there are errors):",
     I::errorsOrWarningsSound, K::text, sound("BrowseErrorsOrWarningsSoundSpeedButton")},
    {P::sound, "SoundNoErrorsOrWarningsEdit", "PlayNoErrorsOrWarningsLabel", u"&Success sound (when no errors):",
     I::noErrorsOrWarningsSound, K::text, sound("BrowseNoErrorsOrWarningsSoundSpeedButton")},

    {P::tools, "DateFormatEdit", "DefaultDateLabel", u"Default d&ate format", I::dateFormat, K::text, {},
     u"Default: ddd',' MMM dd yyyy"},
    {P::tools, "TimeFormatEdit", "DefaultTimeFormatLabel", u"Default &time format", I::timeFormat, K::text, {},
     u"Default: hh':'mm':'ss tt"},

    {P::httpProxy, "ProxyNameEdit", "ProxyLabel", u"Zir&xy:", I::proxyHost},
    {P::httpProxy, "ProxyPortEdit", "ProxyPortLabel", u"&Port:", I::proxyPort, K::port},
    {P::httpProxy, "ProxyUsernameEdit", "ProxyUsernameLabel", u"&Username:", I::proxyUserName},
    {P::httpProxy, "ProxyPasswordEdit", "ProxyPasswordLabel", u"Pass&word:", I::proxyPassword, K::password},

    {P::htmlTidy, "TidyPathEdit", "TidyPathLabel", u"Path to &Tidy", I::tidyProgram, K::text,
     program("TidyPathButton", u"Specify HTML Tidy Executable and Click Open")},

    {P::javaScriptLint, "JSPathEdit", "JSPathLabel", u"&Path to jsl.exe", I::javaScriptLintProgram, K::text,
     program("JSPathButton", u"Specify JavaScript Lint Executable and Click Open")},
    {P::javaScriptLint, "JSArgumentsEdit", "JSArgumentsLabel", u"General &arguments", I::javaScriptLintArguments},

    {P::jsHint, "JSHintArgumentsEdit", "Label12", u"&Options", I::jsHintOptions},
    {P::jsLint, "JSLintArgumentsEdit", "Label6", u"&Options", I::jsLintOptions},

    {P::nsgmls, "NsgmlsPathEdit", "NsgmlsPathLabel", u"&Path to nsgmls", I::nsgmlsProgram, K::text,
     program("NsgmlsPathButton", u"Specify Nsgmls Executable and Click Open")},
    {P::nsgmls, "GeneralArgumentsEdit", "GeneralArgumentsLabel", u"General &arguments", I::nsgmlsArguments},

    {P::php, "PHPPathEdit", "PHPPathLabel", u"&Path to php.exe", I::phpProgram, K::programPath,
     program("PHPPathButton", u"Specify PHP CLI Executable and Click Open")},
    {P::php, "PHPArgumentsEdit", "PHPArgumentsLabel", u"General &arguments", I::phpArguments},
};

// The network word is a signed word of the proxy record; its bits are the same.
uint32_t &asFlags(int32_t &word) { return reinterpret_cast<uint32_t &>(word); }

} // namespace

// The span views the static table, so it stays valid for the program's life and keeps the row
// order above.
std::span<const FilePageBox> filePageBoxes() { return boxes; }

std::span<const FilePageEdit> filePageEdits() { return edits; }

// The pointer leads into the given configuration, so writing through it changes that configuration
// at once and it must not outlive it. The parameter is not const for that reason, even when a
// caller just wants to read.
StrStore *filePageText(ConfigClass &configuration, FilePageItem item) {
  switch (item) {
  case I::configurationFile: return &configuration.general.defaultConfigurationFile;
  case I::userFunctions1: return &configuration.general.userFunctionsFile1;
  case I::userFunctions2: return &configuration.general.userFunctionsFile2;
  case I::outputViewer: return &configuration.general.outputViewer;
  case I::outputFile: return &configuration.general.outputFile;
  // The line length is an int32_t, not a StrStore. filePageEditText takes this null as its cue to
  // format the number, and readFilePageEdit stores nothing when it meets it.
  case I::lineLength: return nullptr;
  case I::logFile: return &configuration.log.logFile;
  case I::errorsOrWarningsSound: return &configuration.validator.errorsOrWarningsSound;
  case I::noErrorsOrWarningsSound: return &configuration.validator.noErrorsOrWarningsSound;
  case I::dateFormat: return &configuration.tools.dateFormat;
  case I::timeFormat: return &configuration.tools.timeFormat;
  case I::proxyHost: return &configuration.network.proxyHost;
  case I::proxyPort: return &configuration.network.proxyPort;
  case I::proxyUserName: return &configuration.network.proxyUserName;
  case I::proxyPassword: return &configuration.network.proxyPassword;
  case I::tidyProgram: return &configuration.tidy.programPath;
  case I::javaScriptLintProgram: return &configuration.javaScriptLint.programPath;
  case I::javaScriptLintArguments: return &configuration.javaScriptLint.arguments;
  case I::jsHintOptions: return &configuration.jshint.options;
  case I::jsLintOptions: return &configuration.jslint.options;
  case I::nsgmlsProgram: return &configuration.nsgmls.programPath;
  case I::nsgmlsArguments: return &configuration.nsgmls.arguments;
  case I::phpProgram: return &configuration.php.programPath;
  // The last item leaves the switch and shares the return below, which also gives the function a
  // result on every path. An item added without its own case would therefore end up at the PHP
  // arguments.
  case I::phpArguments: break;
  }
  return &configuration.php.arguments;
}

// Returned by reference so that readFilePageEdit can hand the field itself to readLineLength.
int32_t &lineLengthItem(ConfigClass &configuration) { return configuration.validator.lineLength; }

// The result is the live word, not a copy. Several pages share one word: the Config File, Classic
// and Sound boxes all own bits of the general flags, as do the Options menu's export choices, so a
// new box needs a bit that is free across all of them. The same value in another word is no clash:
// 0x200000 is WarningsCauseFailure in the general flags and ShowLineNumbers in the output flags.
uint32_t &filePageWord(ConfigClass &configuration, FilePageWord word) {
  switch (word) {
  case W::generalFlags: return configuration.general.flags;
  case W::userFunctionSecurity: return configuration.general.userFunctionSecurityFlags;
  case W::outputFlags: return configuration.validator.outputFlags;
  case W::logFlags: return configuration.log.flags;
  case W::toolsFlags: return configuration.tools.flags;
  // This word is declared signed, so it is viewed through a uint32_t reference to the same
  // storage. Converting the value instead would make a temporary, and writes would never reach the
  // configuration.
  case W::networkFlags: return asFlags(configuration.network.networkFlags);
  case W::tidyFlags: return configuration.tidy.flags;
  case W::javaScriptLintFlags: return configuration.javaScriptLint.flags;
  case W::jsHintFlags: return configuration.jshint.flags;
  case W::jsLintFlags: return configuration.jslint.flags;
  case W::nsgmlsFlags: return configuration.nsgmls.flags;
  // As in filePageText, the last word uses the return after the switch, and so would a word added
  // without a case.
  case W::phpFlags: break;
  }
  return configuration.php.flags;
}

bool filePageBoxChecked(const FilePageBox &box, uint32_t word) {
  const bool set = (word & box.bit) != 0;
  // WarningsCauseFailure is the inverted row: with 0x200000 set in the general flags it shows
  // unchecked, and with the bit clear it shows checked.
  return (box.rules & FilePageBoxRule::inverted) ? !set : set;
}

// This is the inverse of filePageBoxChecked: passing the returned word there gives checked back.
// It returns the new word and stores nothing, so the caller has to write it to the reference from
// filePageWord.
uint32_t filePageBoxClicked(const FilePageBox &box, uint32_t word, bool checked) {
  const bool set = (box.rules & FilePageBoxRule::inverted) ? !checked : checked;
  // The bit is set or cleared outright rather than flipped, so repeating a click state is
  // harmless, and the other bits survive. With log flags 0x5, checking EnableLogging (0x8) gives
  // 0xD and unchecking it gives 0x5 again. For the inverted WarningsCauseFailure, checking turns
  // 0x240000 into 0x40000.
  return set ? word | box.bit : word & ~box.bit;
}

// The text is copied into a new string, so it stays usable after the configuration changes. A
// password comes back as its plain characters; showing dots is left to the widget.
std::u16string filePageEditText(ConfigClass &configuration, const FilePageEdit &edit) {
  if (const StrStore *text = filePageText(configuration, edit.item)) return std::u16string(text->view());
  // Reached just for the line length, the one item without a text; it is shown as a plain decimal
  // number.
  return u16::formatString(u"%d", lineLengthItem(configuration));
}

void readFilePageEdit(ConfigClass &configuration, const FilePageEdit &edit, std::u16string_view typed) {
  // The line length has to be handled before filePageText is asked, since that returns null for it
  // and the typed number would be dropped.
  if (edit.kind == K::lineLength) {
    readLineLength(typed, lineLengthItem(configuration));
    return;
  }
  StrStore *text = filePageText(configuration, edit.item);
  // Covers a row that pairs the line length item with some other kind: there is no text to write
  // to, so the configuration stays as it was.
  if (!text) return;
  // Every other kind, port and password included, is stored exactly as typed. The port's digit
  // limit is not checked here, so it has to be enforced while typing. The length is passed along
  // because a string_view need not end in a null character.
  if (edit.kind == K::programPath)
    readProgramPath(typed, *text);
  else
    text->setStringAndStringLength(typed.data(), static_cast<int64_t>(typed.size()));
}

int32_t filePageEditDigits(FilePageEditKind kind) {
  // Just the line length and the port have a limit. For text, password and programPath the 0 means
  // unlimited, so a caller must not apply it as a maximum length.
  return kind == K::lineLength ? lineLengthDigits : kind == K::port ? proxyPortDigits : 0;
}
