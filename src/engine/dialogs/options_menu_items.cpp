// The rows of the Options menu and the export choices' states: what the menu's view reads (nothing here reaches
// beyond the working copy's general flag word, so a view can use it without the operations).
#include "engine/api/config_class.h"
#include "engine/dialogs/options_menu.h"

namespace optionsmenu {
namespace {

// One table ties each menu item to its name, texts and option bit, and the functions below answer
// from it. Checked state is read from the caller's flag word and toggling writes it back there, so
// no state is kept here. Rows with bit 0 are commands: they read as unchecked and toggling them
// changes nothing.
constexpr ItemRow kItems[] = {
    {Item::exportOptions, "ValOptionsExport", u"&Export (Save) Options to File...", nullptr, 0, false, false},
    {Item::exportChoices, "ValOptionsExportOptionsSubmenu", u"Export Options", nullptr, 0, false, false},
    {Item::includeConfigurationFile, "ValOptionsExportDefaultConfigFile", u"Include Default Configuration File",
     u"Toggle whether or not to include the default configuration file option in the export.",
     includeConfigurationFile, true, false},
    {Item::autoloadConfigurationFile, "ValOptionsExportAutoLoadConfig", u"Auto Load Config File",
     u"If the default configuration file is exported, then auto load it when imported (no prompt to load the config "
     u"file will be displayed).",
     autoloadConfigurationFile, true, false},
    {Item::includeMessageFilters, "ValOptionsExportOptionsIncludeMessageID", u"Include Message Filters",
     u"Include the current message filters/ID configuration in the export.", includeMessageFilters, true, true},
    {Item::includeUserFunctions, "ValOptionsExportOptionsIncludeUserFunctionFiles",
     u"Include User Functions File(s)", u"Include the user function files in the export.", includeUserFunctions,
     true, false},
    {Item::importOptions, "ValOptionsImport", u"&Import Options from File...", nullptr, 0, false, true},
    {Item::resetMessageFilters, "ValOptionsResetMessageIDConfig", u"Clear (Reset) Message Filters", nullptr, 0,
     false, true},
    {Item::resetToDefault, "ValOptionsResetToDefault", u"Reset Zazuveriv Options to Default",
     u"Reset the validator engine options that affect validation results.", 0, false, false},
    {Item::quickHelp, "ValOptionsQuickHelp", u"&Help with Import/Export",
     u"Information about the import/export functions.", 0, false, true},
    {Item::about, "ValOptionsAbout", u"&About Brindle", nullptr, 0, false, true},
};

} // namespace

std::span<const ItemRow> items() { return kItems; }

// An item without a row falls back to the first one, exportOptions, whose bit is 0, so a missing
// row reads as an unchecked command.
const ItemRow &itemRow(Item item) {
  for (const ItemRow &row : kItems)
    if (row.item == item) return row;
  return kItems[0];
}

bool isChecked(const ConfigClass &working, Item item) {
  const uint32_t bit = itemRow(item).bit;
  return bit && (working.general.flags & bit) != 0;
}

bool isEnabled(const ConfigClass &working, Item item) {
  if (item != Item::autoloadConfigurationFile) return true;
  // Either included file kind is enough to enable auto load. The auto load bit itself is not
  // consulted or cleared, so the item can be disabled and still checked.
  return (working.general.flags & (includeConfigurationFile | includeUserFunctions)) != 0;
}

// XOR flips just this item's bit, so a second call restores the word. isEnabled is not consulted;
// a caller that must respect it has to ask first.
void toggle(ConfigClass &working, Item item) { working.general.flags ^= itemRow(item).bit; }

} // namespace optionsmenu
