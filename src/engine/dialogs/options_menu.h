#pragma once
// The options window's Options menu as its view reaches it: the items in order (captions, component names, hints,
// the export choices' bits) and the calls of the menu's page set ("menu", OptionsWindow::pageSet), an interface of
// pure virtual functions. The operations themselves are in engine/dialogs/options_menu_commands.h.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/dialogs/options_controls.h"
#include "ui/file_dialog_setup.h"

namespace optionsdialog {

// The name of the menu's page set.
inline constexpr const char16_t *optionsMenuPageSet = u"menu";

// The export choices: bits of the working copy's general flag word (stored with the options).
namespace exportchoice {
inline constexpr uint32_t configurationFile = 0x100;
inline constexpr uint32_t userFunctions = 0x200;
inline constexpr uint32_t messageFilters = 0x00080000;
inline constexpr uint32_t autoload = 0x00100000;
} // namespace exportchoice

// The menu's items.
enum class MenuItem {
  exportOptions, exportChoices, includeConfigurationFile, autoloadConfigurationFile, includeMessageFilters,
  includeUserFunctions, importOptions, resetMessageFilters, resetToDefault, quickHelp, about
};

struct MenuItemRow {
  MenuItem item;
  const char *name;      // the component's name (the view's object name)
  const char16_t *caption;
  const char16_t *hint;  // null: none
  uint32_t bit;          // an export choice's bit; 0 for the other items
  bool inSubmenu;        // an item of "Export Options"
  bool separatorBefore;  // a separator stands before the item (in its menu)
};

// In the menu's order.
inline constexpr MenuItemRow optionsMenuItems[] = {
    {MenuItem::exportOptions, "ValOptionsExport", u"&Export (Save) Options to File...", nullptr, 0, false, false},
    {MenuItem::exportChoices, "ValOptionsExportOptionsSubmenu", u"Export Options", nullptr, 0, false, false},
    {MenuItem::includeConfigurationFile, "ValOptionsExportDefaultConfigFile", u"Include Default Configuration File",
     u"Toggle whether or not to include the default configuration file option in the export.",
     exportchoice::configurationFile, true, false},
    {MenuItem::autoloadConfigurationFile, "ValOptionsExportAutoLoadConfig", u"Auto Load Config File",
     u"If the default configuration file is exported, then auto load it when imported (no prompt to load the config "
     u"file will be displayed).",
     exportchoice::autoload, true, false},
    {MenuItem::includeMessageFilters, "ValOptionsExportOptionsIncludeMessageID", u"Include Message Filters",
     u"Include the current message filters/ID configuration in the export.", exportchoice::messageFilters, true,
     true},
    {MenuItem::includeUserFunctions, "ValOptionsExportOptionsIncludeUserFunctionFiles",
     u"Include User Functions File(s)", u"Include the user function files in the export.",
     exportchoice::userFunctions, true, false},
    {MenuItem::importOptions, "ValOptionsImport", u"&Import Options from File...", nullptr, 0, false, true},
    {MenuItem::resetMessageFilters, "ValOptionsResetMessageIDConfig", u"Clear (Reset) Message Filters",
     u"Reset the message ID configuration to show all messages with the default message type.", 0, false, true},
    {MenuItem::resetToDefault, "ValOptionsResetToDefault", u"Reset Zazuveriv Options to Default",
     u"Reset the validator engine options that affect validation results.", 0, false, false},
    {MenuItem::quickHelp, "ValOptionsQuickHelp", u"&Help with Import/Export",
     u"Information about the import/export functions.", 0, false, true},
    {MenuItem::about, "ValOptionsAbout", u"&About Brindle", nullptr, 0, false, true},
};

// The name "Clear (Reset) Message Filters" reaches the page sets with (OptionsPageSet::controlChanged): the Message
// Filters page's set answers it with its reset from the menu.
inline constexpr const char16_t *resetMessageFiltersItem = u"ValOptionsResetMessageIDConfig";

// Runs a file dialog with the set-up; false when the user cancelled, else path is the chosen file.
using FileChooser = std::function<bool(const ui::FileDialogSetup &setup, std::u16string &path)>;

// The calls of the menu's page set ("menu"): the view casts OptionsWindow::pageSet(optionsMenuPageSet) to it.
class OptionsMenuCalls : public OptionsPageSet {
public:
  using OptionsPageSet::OptionsPageSet;

  // When "Export Options" opens: an export choice is checked by its bit; "Auto Load Config File" is enabled only
  // while the configuration file or the user functions files are included.
  virtual bool checked(MenuItem item) const = 0;
  virtual bool enabled(MenuItem item) const = 0;
  // An item was chosen: an export choice flips its bit; the others run (chooseFile asks for the options files).
  virtual void choose(MenuItem item, OptionsControls &controls, const FileChooser &chooseFile) = 0;
};

} // namespace optionsdialog
