// The engine options window's Options menu: its page set, which the view reaches through OptionsMenuCalls, runs the
// operations of options_menu_commands.h over the window's working copy.
#include <cstdint>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/help_display.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_menu.h"
#include "engine/dialogs/options_menu_commands.h"
#include "engine/dialogs/options_page_calls.h"
#include "engine/dialogs/options_page_sets.h"
#include "engine/api/message_filters.h"
#include "platform/dialog.h"

namespace optionsdialog {
namespace {

// The set works straight on the model reached through model_, so the check marks, the enabled
// state and the operations all see one working copy. An instance is created by makeOptionsMenu at
// the end of the file and used through the OptionsMenuCalls interface.
class Pages final : public OptionsMenuCalls {
public:
  using OptionsMenuCalls::OptionsMenuCalls;
  const char16_t *name() const override { return optionsMenuPageSet; }
  std::span<const ControlRow> rows() const override { return {}; }

  bool checked(MenuItem item) const override { return menuItemChecked(model_.working, item); }
  bool enabled(MenuItem item) const override { return menuItemEnabled(model_.working, item); }

  void choose(MenuItem item, OptionsControls &controls, const FileChooser &chooseFile) override {
    const auto owner = reinterpret_cast<int64_t>(controls.windowToken());
    // A nonzero bit marks an export choice, which is settled here before a target is built:
    // includeUserFunctions flips 0x200 and returns, with no box shown and no controls read or
    // loaded. Items with bit 0 go on to the switch.
    if (menuItemRow(item).bit) {
      toggleExportChoice(model_.working, item);
      return;
    }
    // The target borrows pointers into the model, and its two callbacks capture controls by
    // reference, so it must not outlive this call.
    MenuTarget target;
    target.configuration = &model_.configuration;
    target.working = &model_.working;
    target.filterCopy = &model_.messageFilterCopy;
    target.marks = &model_.marks;
    target.linkCheckRunning = model_.linkCheckRunning;
    target.menuNote = model_.menuNote;
    target.ownerWindow = owner;
    target.chooseFile = chooseFile;
    target.readControls = [this, &controls] { model_.readControls(controls); };
    target.loadControls = [this, &controls] { model_.loadControls(controls); };
    switch (item) {
    case MenuItem::exportOptions: exportOptions(target); break;
    case MenuItem::importOptions: importOptions(target); break;
    case MenuItem::resetToDefault: resetToDefault(target); break;
    case MenuItem::resetMessageFilters: resetMessageFilters(controls); break;
    case MenuItem::quickHelp: {
      // The application's main window, else the dialog, owns the help.
      const EngineGlobals *globals = engineGlobals();
      showHelpTopic(globals && globals->hostWindow ? globals->hostWindow : owner, importExportHelpTopic);
      break;
    }
    case MenuItem::about: showEngineInformation(owner); break;
    // The item that lands here is exportChoices, the submenu's own entry: its bit is 0, so the
    // test above lets it through, and it has nothing to run.
    default: break;
    }
  }

private:
  // The reset of the Message Filters page's set, with its question and its result box.
  void resetMessageFilters(OptionsControls &controls) {
    // The cast is unchecked and relies on the set under messageFilterPagesName being a
    // MessageFilterCalls. When the model returns null for that name, the item does nothing.
    if (auto *filters = static_cast<MessageFilterCalls *>(model_.pageSet(messageFilterPagesName)))
      filters->resetMessageFilters(true, controls);
  }
};

} // namespace

std::unique_ptr<OptionsPageSet> makeOptionsMenu(OptionsDialogModel &model) { return std::make_unique<Pages>(model); }

} // namespace optionsdialog
