#pragma once
// The options dialog's Options menu without Qt: exporting the working copy of the option groups to an options file
// (".veo", engine/api/options_export.h), importing such a file into the working copy, the export choices and the
// reset of the validation options to their defaults. Nothing here reaches the configuration: the dialog's apply
// copies the working copy back. Questions and reports go through the engine's dialog service
// (KZTaskDialogMBW), file names through the target's chooser, so that a test scripts every answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "base/str_store.h"
#include "ui/file_dialog_setup.h"

class ConfigClass;
class KZNodeClass;

namespace optionsmenu {

// The export choices: bits of the general group's flag word (stored with the options).
enum : uint32_t {
  includeConfigurationFile = 0x100,
  includeUserFunctions = 0x200,
  includeMessageFilters = 0x00080000,
  autoloadConfigurationFile = 0x00100000,
};
// The dialog mark of a loaded message filter list (cleared when an import replaces the filter copy).
inline constexpr uint32_t markFilterListLoaded = 0x4;

// Runs a file dialog with the set-up; false when the user cancelled, else path is the chosen file.
using FileChooser = std::function<bool(const ui::FileDialogSetup &setup, std::u16string &path)>;

// What the menu's operations work on: the dialog's state, borrowed for the call.
struct Target {
  ConfigClass *configuration = nullptr;          // the configuration the dialog edits (its message filters)
  ConfigClass *working = nullptr;                // the dialog's working copy of the option groups
  std::unique_ptr<KZNodeClass> *filterCopy = nullptr; // the dialog's message filter copy (may hold none)
  uint32_t *marks = nullptr;                     // the dialog's marks (markFilterListLoaded)
  bool linkCheckRunning = false;                 // a link check ran when the dialog was shown
  StrStore menuNote;                             // the text of a refusal while a link check runs
  int64_t ownerWindow = 0;                       // the owner window of the boxes
  FileChooser chooseFile;                        // none: every choice is cancelled
  std::function<void()> readControls;            // the controls into the working copy (may be empty)
  std::function<void()> loadControls;            // the working copy into the controls (may be empty)
};

// What an operation ended with.
enum class Outcome { done, refused, cancelled, failed };

// The menu's items, in order, and what the view shows of them.
enum class Item {
  exportOptions, exportChoices, includeConfigurationFile, autoloadConfigurationFile, includeMessageFilters,
  includeUserFunctions, importOptions, resetMessageFilters, resetToDefault, quickHelp, about
};
struct ItemRow {
  Item item;
  const char *name;      // the component's name (the view's object name)
  const char16_t *caption;
  const char16_t *hint;  // null: none
  uint32_t bit;          // an export choice's bit; 0 for the other items
  bool inSubmenu;        // an item of "Export Options"
  bool separatorBefore;  // a separator stands before the item (in its menu)
};
std::span<const ItemRow> items();
// The row of an item.
const ItemRow &itemRow(Item item);

// An item's state when the menu (or the submenu) opens: an export choice is checked by its bit; "Auto Load Config
// File" is enabled only while the configuration file or the user functions files are included.
bool isChecked(const ConfigClass &working, Item item);
bool isEnabled(const ConfigClass &working, Item item);
// Flips an export choice's bit in the working copy (other items: nothing).
void toggle(ConfigClass &working, Item item);

// The help topic of "Help with Import/Export".
inline constexpr const char16_t *importExportHelpTopic = u"engine_importexport.htm";

// Export (Save) Options to File: refused while a link check runs; asks for the file (the last export file first)
// and before overwriting one; reads the controls, writes the file (no network group, no "linkchecking" group
// while a link check runs) and reports. Success remembers the file as the last export file.
Outcome exportOptions(Target &target);
// The report of an export, by the export choices and whether the message filters were written.
StrStore exportReport(uint32_t generalFlags, bool filtersIncluded);

// Import Options from File: refused while a link check runs; asks for the file (the last import file first, then
// remembered); reads it into the working copy. When the file would change a value that an outside file never
// changes (engine/api/options_export.h OutsideKeptOptions), one question lists those fields with the old and new
// values; No (the default) keeps them. Message filters in the file replace the dialog's filter copy only after Yes
// to their question. The controls are loaded from the working copy and the outcome is reported.
Outcome importOptions(Target &target);

// The groups that Reset Zazuveriv Options to Default restores, each by its reset for the user: the validator group
// (not its sounds), JavaScript Lint, nsgmls, PHP, JSHint, JSLint, mobile, search engine, security and HTML Tidy (not
// program paths, folders or the Tidy window's place).
struct ResetRow {
  const char16_t *group; // the group's registry key
  void (*reset)(ConfigClass &working);
};
std::span<const ResetRow> resetRows();
// Asks; on Yes resets the groups of resetRows and loads the controls; reports either way. done on Yes, cancelled
// on No.
Outcome resetToDefault(Target &target);

} // namespace optionsmenu
