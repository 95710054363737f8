#pragma once
// The check boxes of the options dialog's file, tool and external checker pages: one row per box with its page,
// object name, caption, the option word of the working copy and the bit it owns. A box is checked exactly while its
// bit is set, unless the row is inverted. The defaults are not written here: they are those of a fresh
// configuration's groups (engine/api/option_groups.h).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class ConfigClass;
class StrStore;
namespace ui {
struct FileDialogSetup;
}

// The pages of these boxes, by their components' names.
enum class FilePage : uint8_t {
  configFile,     // ConfigFileSheet
  classic,        // ClassicSheet
  logging,        // LoggingSheet
  sound,          // SoundSheet
  tools,          // ToolsSheet
  httpProxy,      // HTTPProxySheet
  htmlTidy,       // TidySheet
  javaScriptLint, // JavaScriptSheet
  jsHint,         // JSHintSheet
  jsLint,         // JSLintSheet
  nsgmls,         // NsgmlsSheet
  php,            // PHPSheet
};

// The option words the boxes set.
enum class FilePageWord : uint8_t {
  generalFlags,            // General Flags40
  userFunctionSecurity,    // General UFSecurityFlags
  outputFlags,             // Zazuveriv OutputFlags40
  logFlags,                // Logging Flags40
  toolsFlags,              // Tools Flags40
  networkFlags,            // Network Flags40
  tidyFlags,               // Tidy Flags
  javaScriptLintFlags,     // JavaScript Flags
  jsHintFlags,             // JSHint Flags
  jsLintFlags,             // JSLint Flags
  nsgmlsFlags,             // Nsgmls Flags
  phpFlags,                // PHP Flags
};

// Bits of FilePageBox::rules.
struct FilePageBoxRule {
  enum : uint32_t {
    inverted = 0x1,            // checked while the bit is clear
    ignoredWhileLoading = 0x2, // a click while the controls are loaded does nothing (the page's own handler)
    viewerInterplay = 0x4,     // a click updates the viewer boxes (viewerInterplay)
    proxyInterplay = 0x8,      // a click and loading update the proxy controls (proxyInterplay)
    soundSwitch = 0x10,        // enables the Sound page's other controls while checked
    asksFirst = 0x20,          // turning it on asks first (setDestructiveFunctions)
    // The caption states a default that the word's default contradicts; the caption stays as the system shows it.
    captionContradictsDefault = 0x40,
  };
};

struct FilePageBox {
  FilePage page;
  const char *name;        // the component's name, the widget's object name
  const char16_t *caption; // with its '&' mnemonic
  FilePageWord word;
  uint32_t bit;
  uint32_t rules = 0;
};

// Every box of these pages, page by page in the pages' order.
std::span<const FilePageBox> filePageBoxes();

// The word of a row in a configuration (the working copy or the configuration itself).
uint32_t &filePageWord(ConfigClass &configuration, FilePageWord word);
// Whether the box shows checked for the word's value; the word after a click that leaves the box checked or not.
bool filePageBoxChecked(const FilePageBox &box, uint32_t word);
uint32_t filePageBoxClicked(const FilePageBox &box, uint32_t word, bool checked);

// --- edit boxes ------------------------------------------------------------------------------------------------------

// The texts and numbers the edit boxes edit.
enum class FilePageItem : uint8_t {
  configurationFile, userFunctions1, userFunctions2, // read by the Config File page's own reader
  outputViewer, outputFile, lineLength, logFile, errorsOrWarningsSound, noErrorsOrWarningsSound, dateFormat,
  timeFormat, proxyHost, proxyPort, proxyUserName, proxyPassword, tidyProgram, javaScriptLintProgram,
  javaScriptLintArguments, jsHintOptions, jsLintOptions, nsgmlsProgram, nsgmlsArguments, phpProgram, phpArguments,
};

// How an edit box reads and shows its item.
enum class FilePageEditKind : uint8_t {
  text,        // stored as typed
  lineLength,  // digits only, at most four; stored clamped to 20..9999 (readLineLength)
  port,        // digits only, at most five
  password,    // the characters are shown as dots; the text is a secret
  programPath, // one pair of enclosing quotes removed (readProgramPath)
};

// The file dialog of a browse button: its title and its file kind (a filter setter of ui/file_dialog_setup.h).
struct FilePageBrowse {
  const char *button = nullptr;          // the button's name; null: no browse button
  const char16_t *title = nullptr;
  void (*filter)(ui::FileDialogSetup *dialog) = nullptr;
  const char16_t *hint = nullptr;        // the button's hint
  bool labelBrowses = false;             // a click on the label browses too
};

struct FilePageEdit {
  FilePage page;
  const char *name;          // the edit box's component name
  const char *labelName;
  const char16_t *label;     // with its '&' mnemonic
  FilePageItem item;
  FilePageEditKind kind = FilePageEditKind::text;
  FilePageBrowse browse = {};
  const char16_t *hint = nullptr; // the edit box's hint
};

// Every edit box of these pages, page by page.
std::span<const FilePageEdit> filePageEdits();

// The text of an item in a configuration; null for the line length (a number: lineLengthItem).
StrStore *filePageText(ConfigClass &configuration, FilePageItem item);
int32_t &lineLengthItem(ConfigClass &configuration);

// The text an edit box shows for its item, and reading what was typed back into the item by the box's kind.
std::u16string filePageEditText(ConfigClass &configuration, const FilePageEdit &edit);
void readFilePageEdit(ConfigClass &configuration, const FilePageEdit &edit, std::u16string_view typed);
// The most digits a box of the kind takes (0: any text).
int32_t filePageEditDigits(FilePageEditKind kind);
