#pragma once
// The Options menu's checker switches and configuration commands without a window: each switch is one option flag
// of the editor's engine configuration, read for the check mark and written when clicked; offline mode; the
// configuration file commands and the two configuration files opened in the editor. The engine keeps and persists
// the options; the next validation uses them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct EngineApi;

namespace mainwin {

class MainWindowModel;

// One checker switch of Options > "&Vizavodod Uzazaz Options".
struct CheckerSwitch {
  std::u16string_view name; // the action's object name
  std::u16string_view caption;
  std::u16string_view hint;
  int32_t flag;
  int32_t mask;
  bool hidden = false;
};

// The switches in menu order (a separator goes before "Enable E&xtended Messages").
std::span<const CheckerSwitch> checkerSwitches();

// Flags of QNBHTMLConfiguration for the configuration file commands.
enum configurationCommand_t : int32_t {
  configurationSaveAs = 16,
  configurationSave = 32,
  configurationLoad = 128,
  configurationExportPrograms = 0x8000,
  configurationImportPrograms = 0x10000,
};

// Link check start flags of going online: automatic, the Links tab stays where it is.
inline constexpr uint32_t linkCheckAutomatic = 22;

class CheckerOptions {
 public:
  // engine: the bound exports the options are read and written through (the editor's binding, or a test's table).
  CheckerOptions(MainWindowModel &window, const EngineApi &engine) : window_(window), engine_(engine) {}

  // Whether a switch is on in the engine configuration.
  bool switchOn(const CheckerSwitch &item) const;
  // Writes a switch's new check state.
  void setSwitch(const CheckerSwitch &item, bool checked);
  bool offlineMode() const;
  // Toggles offline mode; true when going online should start a link check (automatic checking is on).
  bool toggleOfflineMode();
  // A configuration file command through the engine (its own dialogs and messages), owned by ownerWindow.
  int32_t configurationCommand(int64_t ownerWindow, int32_t flags);
  // "Show Advanced Options": flips the bit; turning it on says so in the status bar.
  void toggleAdvancedOptions();
  // The file a configuration string names (7080 HTML Tidy profiles, 7073 link checker); empty: none.
  std::u16string configurationFile(int32_t id) const;

 private:
  MainWindowModel &window_;
  const EngineApi &engine_;
};

} // namespace mainwin
