// The editor's rules for the shared tip window and the help page links.
#include "editor/app/interface_rules.h"

#include <string>

#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_options.h"
#include "editor/app/editor_utilities.h"
#include "editor/app/main_window_services.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/shell_open.h"
#include "ui/help_addresses.h"
#include "ui/tip_model.h"

namespace {

// The help display's id that opens a web address (QNBDisplayHelpW).
constexpr int32_t displayAddress = 35001;

} // namespace

// Reads the flag afresh on each call, so the answer turns true without installing the rule again.
// Missing globals count as not ready.
bool editorReadyForTips() {
  const EditorGlobals *globals = editorGlobals();
  return globals && globals->vol.firstIdleStepDone;
}

void storeTipSeriesState(int32_t index, bool showAtStartup) {
  EditorGlobals *globals = editorGlobals();
  if (!globals || !globals->options) return;
  EditorOptions &options = *globals->options;
  options.tipCurrentIndex = index;
  // Only the start-up bit changes and the other tip flags survive: with the bit at 0x2, flags of
  // 0x3 become 0x1 when showAtStartup is false.
  options.tipFlags = showAtStartup ? options.tipFlags | tipsAtStartup : options.tipFlags & ~tipsAtStartup;
}

// An empty result means that no documentation folder is known; openLocalHelpPage tests for it
// before it touches the disk.
std::u16string localHelpPagePath() {
  const EditorGlobals *globals = editorGlobals();
  if (!globals || globals->vol.documentationFolder.isEmpty()) return {};
  return std::u16string(globals->vol.documentationFolder.view()) + u"/" + std::u16string(localHelpPageName);
}

bool makerSiteReachable() { return !ui::makerSiteHost().ends_with(u".example"); }

int32_t openLocalHelpPage(std::u16string_view webAddress) {
  const std::u16string page = localHelpPagePath();
  // Starting from missing lets an empty path and an absent file share the "not installed" text.
  // The other text is for a page that exists but that the opener did not open.
  shellopen::Outcome outcome = shellopen::Outcome::missing;
  if (!page.empty() && fs::exists(page)) outcome = shellopen::openDocument(page);
  if (outcome == shellopen::Outcome::opened) return 1;
  std::u16string text = outcome == shellopen::Outcome::missing
                            ? u"The help page is not installed where Brindle looks for it:\n\n"
                            : u"No program on this system opened the help page. Open it in a web browser:\n\n";
  text += page.empty() ? std::u16string(u"(no program folder)") : u"file://" + page;
  if (!webAddress.empty()) {
    text += u"\n\nThe web page asked for cannot be shown from this build:\n\n";
    text += webAddress;
  }
  // Without a main window no box appears, but the caller still gets 0.
  if (MainWindowServices *window = mainWindowServices())
    window->messageBox(text, u"Brindle: Could Not Open Help", dialog::MB_ICONWARNING, u"The help page did not open.",
                       nullptr);
  return 0;
}

int32_t openEditorHelpAddress(std::u16string_view address) {
  const EngineApi &api = editorEngine();
  // A bound engine decides alone: its answer is returned as it is, even a failure, and the local
  // page is not tried.
  if (api.QNBDisplayHelpW) {
    // The export takes a terminated string, which a string view does not promise, hence the copy.
    const std::u16string text(address);
    return api.QNBDisplayHelpW(0, displayAddress, text.c_str(), 0);
  }
  if (shellopen::openAddress(address) == shellopen::Outcome::opened) return 1;
  // The page cannot be shown: the local help page stands in for it, or a box says what failed.
  return openLocalHelpPage(address);
}

void installEditorInterfaceRules() {
  ui::setTipReadiness(&editorReadyForTips);
  ui::setHelpAddressOpener(&openEditorHelpAddress);
}

// Undoes both registrations, so the shared interface code no longer calls into the editor.
void removeEditorInterfaceRules() {
  ui::setTipReadiness(nullptr);
  ui::setHelpAddressOpener({});
}
