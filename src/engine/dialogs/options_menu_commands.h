#pragma once
// The Options menu's operations over the options window's working copy (engine/dialogs/options_dialog_model.h):
// exporting it to an options file (".veo", engine/api/options_export.h), importing such a file into it, the export
// choices and the reset of the validation options to their defaults. Nothing here reaches the configuration: the
// window's apply copies the working copy back. Questions and reports go through the engine's dialog service
// (KZTaskDialogMBW), file names through the target's chooser, so that a test scripts every answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "base/str_store.h"
#include "engine/dialogs/options_menu.h"

class ConfigClass;
class KZNodeClass;

namespace optionsdialog {

struct OptionsWorkingCopy;

// What the menu's operations work on: the window's state, borrowed for the call.
struct MenuTarget {
  ConfigClass *configuration = nullptr;          // the configuration the window edits (its message filters)
  OptionsWorkingCopy *working = nullptr;         // the window's working copy of the option groups
  std::unique_ptr<KZNodeClass> *filterCopy = nullptr; // the window's message filter copy (may hold none)
  uint32_t *marks = nullptr;                     // the window's marks (DialogMarks::messageFiltersLoaded)
  bool linkCheckRunning = false;                 // a link check ran when the window was shown
  std::u16string menuNote;                       // the text of a refusal while a link check runs
  int64_t ownerWindow = 0;                       // the owner window of the boxes
  FileChooser chooseFile;                        // none: every choice is cancelled
  std::function<void()> readControls;            // the controls into the working copy (may be empty)
  std::function<void()> loadControls;            // the working copy into the controls (may be empty)
};

// What an operation ended with.
enum class MenuOutcome { done, refused, cancelled, failed };

// The row of an item.
const MenuItemRow &menuItemRow(MenuItem item);
// The export choices' states and their toggle (OptionsMenuCalls).
bool menuItemChecked(const OptionsWorkingCopy &working, MenuItem item);
bool menuItemEnabled(const OptionsWorkingCopy &working, MenuItem item);
void toggleExportChoice(OptionsWorkingCopy &working, MenuItem item);

// The help topic of "Help with Import/Export".
inline constexpr const char16_t *importExportHelpTopic = u"engine_importexport.htm";

// Export (Save) Options to File: refused while a link check runs; asks for the file (the last export file first)
// and before overwriting one; reads the controls, writes the file (never the network group; the message filters by
// the choice, from the configuration) and reports. Success remembers the file as the last export file.
MenuOutcome exportOptions(MenuTarget &target);
// The report of an export, by the export choices and whether the message filters were written.
StrStore exportReport(uint32_t generalFlags, bool filtersIncluded);

// Import Options from File: refused while a link check runs; asks for the file (the last import file first, then
// remembered); reads it into the working copy. When the file would change a value that an outside file never
// changes (engine/api/options_file_groups.h OutsideKeptValues), one question lists those fields with the old and new
// values; No (the default) keeps them. Message filters in the file replace the window's filter copy only after Yes
// to their question. The controls are loaded from the working copy and the outcome is reported.
MenuOutcome importOptions(MenuTarget &target);

// The groups that Reset Zazuveriv Options to Default restores, each by its reset for the user: the validator group
// (not its sounds), JavaScript Lint, nsgmls, PHP, JSHint, JSLint, mobile, search engine, security and HTML Tidy (not
// program paths, folders or the Tidy window's place).
struct ResetRow {
  const char16_t *group; // the group's registry key
  void (*reset)(OptionsWorkingCopy &working);
};
std::span<const ResetRow> resetRows();
// Asks; on Yes resets the groups of resetRows and loads the controls; reports either way. done on Yes, cancelled
// on No.
MenuOutcome resetToDefault(MenuTarget &target);

} // namespace optionsdialog
