/*
 * Carries out the Options menu's export, import and reset on a borrowed MenuTarget, and answers
 * which export choices are checked or enabled. Export and import share one path: refuse during a
 * link check, ask for a file, do the work, then report in a box. Export pulls the controls into
 * the working copy before writing, while import and reset change the working copy first and then
 * push it to the controls. The export choices are bits in the working copy's general flags, found
 * through the rows of optionsMenuItems.
 */
#include "engine/dialogs/options_menu_commands.h"

#include <array>
#include <vector>

#include "base/error_info.h"
#include "base/kz_node.h"
#include "base/xml_writer.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/message_filters.h"
#include "engine/api/options_export.h"
#include "engine/api/options_file_groups.h"
#include "engine/dialogs/options_dialog_model.h"
#include "platform/dialog.h"
#include "platform/fs.h"

namespace optionsdialog {
namespace {

using dialog::MB_ICONERROR;
using dialog::MB_ICONINFORMATION;
using dialog::MB_ICONQUESTION;
using dialog::MB_ICONWARNING;
using dialog::MB_YESNO;

// These wrappers give the groups' differing resets one signature, so that kResetRows can hold them
// as plain function pointers. Mobile and security go through the free function resetTopicFlags,
// and Tidy takes its own enumerator instead of OptionReset::byUser.
void resetValidator(OptionsWorkingCopy &w) { w.validator.reset(OptionReset::byUser); }
void resetJavaScriptLint(OptionsWorkingCopy &w) { w.javaScriptLint.reset(OptionReset::byUser); }
void resetNsgmls(OptionsWorkingCopy &w) { w.nsgmls.reset(OptionReset::byUser); }
void resetPhp(OptionsWorkingCopy &w) { w.php.reset(OptionReset::byUser); }
void resetJshint(OptionsWorkingCopy &w) { w.jshint.reset(OptionReset::byUser); }
void resetJslint(OptionsWorkingCopy &w) { w.jslint.reset(OptionReset::byUser); }
void resetMobile(OptionsWorkingCopy &w) { resetTopicFlags(w.mobileFlags, OptionReset::byUser); }
void resetSearchEngine(OptionsWorkingCopy &w) { w.searchEngine.reset(OptionReset::byUser); }
void resetSecurity(OptionsWorkingCopy &w) { resetTopicFlags(w.securityFlags, OptionReset::byUser); }
void resetTidy(OptionsWorkingCopy &w) { w.tidy.reset(TidyOptionGroup::resetByUser); }

// A group takes part in the reset only by having a row here; resetToDefault runs the rows from
// first to last.
constexpr ResetRow kResetRows[] = {
    {u"Zazuveriv", resetValidator}, {u"JavaScript", resetJavaScriptLint}, {u"Nsgmls", resetNsgmls},
    {u"PHP", resetPhp},             {u"JSHint", resetJshint},             {u"JSLint", resetJslint},
    {u"Mobile", resetMobile},       {u"Search Engine", resetSearchEngine}, {u"Security", resetSecurity},
    {u"Tidy", resetTidy},
};

// Returns the button that was pressed, which the questions compare with dialog::IDYES. A caller
// that needs a particular default button passes it, as takeProtectedValues does with IDNO.
int32_t box(const MenuTarget &target, const char16_t *caption, const char16_t *mainInstruction, const StrStore &text,
            uint32_t type, const char16_t *footer = nullptr, int32_t defaultButton = -1) {
  return showConfigurationBox(target.ownerWindow, caption, mainInstruction, text.c_str(), type, footer,
                              defaultButton);
}

// The refusal while a link check runs; true when the operation is refused.
bool refusedNow(const MenuTarget &target) {
  // Export and import test this before they ask for a file, so a refusal leaves the working copy
  // as it was.
  if (!target.linkCheckRunning) return false;
  box(target, u"Brindle: Option Not Available", u"This option is not available.", StrStore(target.menuNote.c_str()),
      MB_ICONINFORMATION);
  return true;
}

// Asks for an options file; false when cancelled.
bool chooseOptionsFile(const MenuTarget &target, ui::FileDialogKind kind, const StrStore &last, const char16_t *title,
                       StrStore &path) {
  // A target without a chooser counts as cancelled, so the callers need no test of their own.
  if (!target.chooseFile) return false;
  ui::FileDialogSetup setup;
  setup.kind = kind;
  setup.title = title;
  setup.confirmOverwrite = false; // the export asks itself
  ui::setEngineOptionsFilter(&setup);
  ui::setupFileDialog(&setup, last.view(), 0);
  std::u16string chosen;
  // An accepted dialog with an empty name is also a cancel. A true result therefore means a path
  // that is not empty, and on false the caller's path is left untouched.
  if (!target.chooseFile(setup, chosen) || chosen.empty()) return false;
  path.setString(chosen.c_str());
  return true;
}

// Text between double quotes after a lead: lead + "\"" + path + "\"" + tail.
StrStore quoted(const char16_t *lead, const StrStore &path, const char16_t *tail) {
  // With the path a.veo, the lead "The options have been successfully exported to " and the tail
  // ".", the text ends in: exported to "a.veo".
  StrStore text(lead);
  text.appendChar(u'"').appendStore(path).appendChar(u'"').appendText(tail);
  return text;
}

void importError(const MenuTarget &target, const StrStore &text) {
  box(target, u"Brindle: Import Error", u"Error!", text, MB_ICONERROR);
}

// The question about the values a file would change that an outside file never changes; true to keep the new ones.
bool takeProtectedValues(const MenuTarget &target, const std::vector<KeptOptionValues::Change> &changes) {
  // Each change adds one line to the text, such as: * name: "0" becomes "1".
  StrStore text(u"This import file changes options that can turn on destructive functions, run programs with "
                u"their arguments, or name files that are read or written:\n");
  for (const KeptOptionValues::Change &change : changes) {
    text.appendText(u"\n* ").appendText(change.name.c_str()).appendText(u": \"").appendText(change.before.c_str());
    text.appendText(u"\" becomes \"").appendText(change.after.c_str()).appendChar(u'"');
  }
  text.appendText(u"\n\nDo you want to import these options too? Answer Yes only when you trust the file.");
  // Only IDYES lets the new values stay; any other result makes importOptions put the old ones
  // back. IDNO is the default button, so accepting the box without choosing keeps the current
  // values.
  return box(target, u"Brindle: Import Protected Options?", u"Import options that run programs or write files?", text,
             MB_ICONWARNING | MB_YESNO, u"No keeps the current values of these options; the other options are "
             u"imported either way.", dialog::IDNO) == dialog::IDYES;
}

} // namespace

// The filters have their own argument because the flag alone doesn't tell whether they were
// written: addMessageFilters can return false although the choice is on. With generalFlags 0x100
// and filtersIncluded false, the configuration file line says "was included" and the other two say
// "were NOT included".
StrStore exportReport(uint32_t generalFlags, bool filtersIncluded) {
  auto notUnless = [](bool included) { return included ? u"" : u"NOT "; };
  StrStore text(u"\n\nDue to the export option settings:\n");
  text.appendText(u"* The default configuration file was ")
      .appendText(notUnless(generalFlags & exportchoice::configurationFile))
      .appendText(u"included.\n");
  text.appendText(u"* The message filters were ").appendText(notUnless(filtersIncluded)).appendText(u"included.\n");
  text.appendText(u"* The user functions file(s) were ")
      .appendText(notUnless(generalFlags & exportchoice::userFunctions))
      .appendText(u"included.");
  return text;
}

MenuOutcome exportOptions(MenuTarget &target) {
  if (refusedNow(target)) return MenuOutcome::refused;
  OptionsWorkingCopy &working = *target.working;
  StrStore path;
  if (!chooseOptionsFile(target, ui::FileDialogKind::save, working.general.lastExportFile,
                         u"Specify Export File and Click Save", path))
    return MenuOutcome::cancelled;
  // The question is asked only when the file exists. It is needed because chooseOptionsFile turns
  // off the dialog's own overwrite prompt.
  if (fs::exists(path.view()) &&
      box(target, u"Brindle: Overwrite?", u"Overwrite file?",
          quoted(u"The file ", path, u" already exists.\n\nAre you sure that you want to overwrite this file?"),
          MB_ICONQUESTION | MB_YESNO) != dialog::IDYES)
    return MenuOutcome::cancelled;
  // Reading the controls waits until both questions are answered, so a cancelled export doesn't
  // touch the working copy. It must still come before the groups are written, or the file would
  // miss what the controls show now.
  if (target.readControls) target.readControls();

  KZNodeClass document;
  KZNodeClass *root = addEngineOptionsRoot(document);
  writeOptionGroupElements(working, *root, !target.linkCheckRunning);
  // The order of the operands matters: addMessageFilters adds to the document, so it must run only
  // when the choice is on. The filters come from the configuration, not from the window's filter
  // copy.
  const bool filtersIncluded =
      (working.general.flags & exportchoice::messageFilters) && addMessageFilters(*target.configuration, *root);
  // A nonzero result is a failure. The return then skips the assignment below, so lastExportFile
  // keeps its earlier value.
  if (document.saveToFile(path.c_str(), 65001, 0, 0, xmlWriteUtf8Declaration) != 0) {
    box(target, u"Brindle: Export Error", u"Error!", quoted(u"An error occurred saving to the file ", path, u"."),
        MB_ICONERROR);
    return MenuOutcome::failed;
  }
  working.general.lastExportFile = path;
  StrStore text = quoted(u"The options have been successfully exported to ", path, u".");
  // The report begins with two line breaks, which set it off as a paragraph of its own below the
  // success sentence.
  text.appendStore(exportReport(working.general.flags, filtersIncluded));
  box(target, u"Brindle: Success", u"Success!", text, MB_ICONINFORMATION);
  return MenuOutcome::done;
}

MenuOutcome importOptions(MenuTarget &target) {
  if (refusedNow(target)) return MenuOutcome::refused;
  OptionsWorkingCopy &working = *target.working;
  StrStore path;
  if (!chooseOptionsFile(target, ui::FileDialogKind::open, working.general.lastImportFile,
                         u"Specify Import File and Click Open", path))
    return MenuOutcome::cancelled;
  // Remembered before loading, so unlike an export, an import that fails afterwards still leaves
  // its file as the last one.
  working.general.lastImportFile = path;

  KZNodeClass tree;
  const KZNodeClass *root = nullptr;
  const int32_t loaded = loadEngineOptionsFile(path, tree, root);
  // Two failures are told apart: -2 is reported with the error texts the tree has gathered, while
  // any other result is judged by whether root was set.
  if (loaded == -2) {
    StrStore text = quoted(u"Cannot import options from ", path, u".");
    // The inner appendText puts the heading into text first and hands the same store on, so the
    // tree's errors follow the heading. Without errors the heading is left out too.
    if (tree.errors() && tree.errors()->hasError()) tree.errors()->appendText(text.appendText(u"\n\nError(s): "));
    importError(target, text);
    return MenuOutcome::failed;
  }
  if (!root) {
    importError(target, StrStore(u"Can't find \"qnbvalengineoptionsexport\" element."));
    return MenuOutcome::failed;
  }

  // The order of these steps is essential: kept must be built from the working copy before the
  // file is read into it, since changes compares against those earlier values and restore puts
  // them back.
  OutsideKeptValues<OptionsWorkingCopy> kept(working);
  readOptionGroupElements(working, *root, false);
  const std::vector<KeptOptionValues::Change> changes = kept.changes(working);
  // With no such change the question is skipped. After a No, only the kept values return, and the
  // other imported options stay.
  if (!changes.empty() && !takeProtectedValues(target, changes)) kept.restore(working);

  if (const KZNodeClass *filters = root->findChildElement(msgIdCfgSetElement, true)) {
    if (box(target, u"Brindle: Import Message Filters?", u"Import the message filters?",
            StrStore(u"This import file contains message filters.\n\nDo you want to replace the current message "
                     u"filters with the filters contained in this file? If so, then the current message filters "
                     u"will be lost unless they have been previously exported."),
            MB_ICONQUESTION | MB_YESNO,
            u"The message filters control if (or how) some validator messages are displayed based on user-defined "
            u"preferences.") == dialog::IDYES &&
        target.filterCopy) {
      // The window gets a node of its own, because tree, which was loaded for this import, ends
      // with the call.
      auto copy = std::make_unique<KZNodeClass>();
      copy->copyFrom(*filters);
      *target.filterCopy = std::move(copy);
      // Clears this one mark and leaves the others. It happens before loadControls, so the load
      // already sees the mark cleared.
      if (target.marks) *target.marks &= ~DialogMarks::messageFiltersLoaded;
    }
  }

  // The failure returns come earlier, so a file that can't be loaded leaves the controls alone.
  if (target.loadControls) target.loadControls();
  box(target, u"Brindle: Success", u"Success!", quoted(u"The options have been successfully imported from ", path,
                                                        u"."),
      MB_ICONINFORMATION);
  return MenuOutcome::done;
}

const MenuItemRow &menuItemRow(MenuItem item) {
  for (const MenuItemRow &row : optionsMenuItems)
    if (row.item == item) return row;
  // The fallback is the first row, whose bit is 0. An item without a row is therefore never
  // checked, and toggling it changes nothing.
  return optionsMenuItems[0];
}

bool menuItemChecked(const OptionsWorkingCopy &working, MenuItem item) {
  const uint32_t bit = menuItemRow(item).bit;
  // With flags 0x300, includeUserFunctions (0x200) is checked and includeMessageFilters
  // (0x00080000) is not. Items with bit 0 are never checked.
  return bit && (working.general.flags & bit) != 0;
}

bool menuItemEnabled(const OptionsWorkingCopy &working, MenuItem item) {
  if (item != MenuItem::autoloadConfigurationFile) return true;
  // Either bit of the mask 0x300 is enough. Flags of 0x00080000 alone leave the item disabled; its
  // own autoload bit plays no part and isn't changed.
  return (working.general.flags & (exportchoice::configurationFile | exportchoice::userFunctions)) != 0;
}

// Exclusive or flips just the item's bit: 0x100 with includeUserFunctions becomes 0x300, and a
// second call returns it to 0x100.
void toggleExportChoice(OptionsWorkingCopy &working, MenuItem item) { working.general.flags ^= menuItemRow(item).bit; }

std::span<const ResetRow> resetRows() { return kResetRows; }

MenuOutcome resetToDefault(MenuTarget &target) {
  // Any answer but IDYES counts as No; the groups and controls then stay as they are.
  const bool yes =
      box(target, u"Brindle: Reset?", u"Reset the validator options?",
          StrStore(u"This will reset most or all of the options that affect the validation results to their "
                   u"defaults.\n\nAre you sure that you want to reset these options to their defaults?"),
          MB_ICONQUESTION | MB_YESNO,
          u"This will reset most or all options in all pages except: Classic, HTTP Proxy, Link Checking (including "
          u"subpages), Logging, Message Filters, Sound, and Tools.") == dialog::IDYES;
  if (yes) {
    // All groups are reset before the controls are loaded once, so the pages show the finished
    // result.
    for (const ResetRow &row : resetRows()) row.reset(*target.working);
    if (target.loadControls) target.loadControls();
  }
  // Shown after a No as well, with the main instruction telling the two cases apart.
  box(target, u"Brindle: Result", yes ? u"The options were reset." : u"The options were not reset.", StrStore(),
      MB_ICONINFORMATION);
  return yes ? MenuOutcome::done : MenuOutcome::cancelled;
}

} // namespace optionsdialog
