// The editor's rules for the shared tip window and the help page links.
#include "editor/app/interface_rules.h"

#include <string>

#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_options.h"
#include "editor/app/editor_utilities.h"
#include "platform/shell_open.h"
#include "ui/help_addresses.h"
#include "ui/tip_model.h"

namespace {

// The help display's id that opens a web address (QNBDisplayHelpW).
constexpr int32_t displayAddress = 35001;

} // namespace

bool editorReadyForTips() {
  const EditorGlobals *globals = editorGlobals();
  return globals && globals->vol.firstIdleStepDone;
}

void storeTipSeriesState(int32_t index, bool showAtStartup) {
  EditorGlobals *globals = editorGlobals();
  if (!globals || !globals->options) return;
  EditorOptions &options = *globals->options;
  options.tipCurrentIndex = index;
  options.tipFlags = showAtStartup ? options.tipFlags | tipsAtStartup : options.tipFlags & ~tipsAtStartup;
}

int32_t openEditorHelpAddress(std::u16string_view address) {
  const EngineApi &api = editorEngine();
  if (api.QNBDisplayHelpW) {
    const std::u16string text(address);
    return api.QNBDisplayHelpW(0, displayAddress, text.c_str(), 0);
  }
  return shellopen::openAddress(address) == shellopen::Outcome::opened ? 1 : 0;
}

void installEditorInterfaceRules() {
  ui::setTipReadiness(&editorReadyForTips);
  ui::setHelpAddressOpener(&openEditorHelpAddress);
}

void removeEditorInterfaceRules() {
  ui::setTipReadiness(nullptr);
  ui::setHelpAddressOpener({});
}
