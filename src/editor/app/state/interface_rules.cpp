// The editor's rules for the shared tip window and the help page links.
#include "editor/app/state/interface_rules.h"

#include <string>

#include "base/str_store.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/common/main_window_services.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/shell_open.h"
#include "ui/help_addresses.h"
#include "ui/tip_model.h"

// Answers false while the globals do not exist yet, so it can be asked early in start-up.
bool editorReadyForTips() {
  const EditorGlobals *globals = editorGlobals();
  return globals && globals->vol.firstIdleStepDone;
}

void storeTipSeriesState(int32_t index, bool showAtStartup) {
  EditorGlobals *globals = editorGlobals();
  // Without options there is nowhere to keep the state, and the call does nothing.
  if (!globals || !globals->options) return;
  EditorOptions &options = *globals->options;
  options.tipCurrentIndex = index;
  // Changes the one start-up bit and keeps the other tip flags.
  options.tipFlags = showAtStartup ? options.tipFlags | tipsAtStartup : options.tipFlags & ~tipsAtStartup;
}

// An empty result means that the documentation folder is unknown. Whether the file exists is left
// to the caller.
std::u16string localHelpPagePath() {
  const EditorGlobals *globals = editorGlobals();
  if (!globals || globals->vol.documentationFolder.isEmpty()) return {};
  return std::u16string(globals->vol.documentationFolder.view()) + u"/" + std::u16string(localHelpPageName);
}

bool makerSiteReachable() { return addressCanBeShown(ui::makerSiteHost()); }

bool addressCanBeShown(std::u16string_view address) {
  const size_t scheme = address.find(u"://");
  const size_t start = scheme == std::u16string_view::npos ? 0 : scheme + 3;
  std::u16string host(address.substr(start, address.find_first_of(u"/?#:", start) - start));
  for (char16_t &unit : host)
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
  // A host may end in a dot for the root, so "docs.example." is judged like "docs.example".
  if (host.ends_with(u".")) host.pop_back();
  // The top-level name "example" is reserved for documentation, so no public site answers there.
  // The dot in the suffix matters: "myexample" and "example.com" pass.
  return !host.empty() && host != u"example" && !host.ends_with(u".example");
}

namespace {

// The main window's box flag of the warning icon (MainWindowServices::messageBox).
constexpr uint32_t windowBoxWarning = 0x8;

// The box of the help road when nothing could be shown: what failed in plain words, then the addresses to copy.
void showHelpFailure(shellopen::Outcome outcome, const std::u16string &page, std::u16string_view askedFor) {
  std::u16string text = outcome == shellopen::Outcome::missing
                            ? u"The help page is not installed where Brindle looks for it:\n\n"
                            : u"No program on this system opened the help page. Open it in a web browser:\n\n";
  text += page.empty() ? std::u16string(u"(no program folder)") : u"file://" + page;
  text += askedFor;
  // Before the main window exists, or after it is gone, the box comes from the platform dialog
  // without an owner.
  if (MainWindowServices *window = mainWindowServices())
    window->messageBox(text, u"Brindle: Could Not Open Help", windowBoxWarning, u"The help page did not open.", nullptr);
  else
    dialog::messageBox(nullptr, text, u"Brindle: Could Not Open Help", dialog::MB_ICONWARNING);
}

// The local help page in place of what was asked for (askedFor: the box's paragraph about it, or empty).
int32_t openLocalHelpPageFor(std::u16string_view askedFor) {
  const std::u16string page = localHelpPagePath();
  // Starting with missing gives an unknown folder and an absent file the same message, without a
  // call to the shell.
  shellopen::Outcome outcome = shellopen::Outcome::missing;
  if (!page.empty() && fs::isRegularFile(page)) outcome = shellopen::openDocument(page);
  // A result of 1 means that the page opened, 0 that the failure box was shown instead.
  if (outcome == shellopen::Outcome::opened) return 1;
  showHelpFailure(outcome, page, askedFor);
  return 0;
}

} // namespace

int32_t openLocalHelpPage(std::u16string_view webAddress) {
  if (webAddress.empty()) return openLocalHelpPageFor({});
  return openLocalHelpPageFor(u"\n\nThe web page asked for cannot be shown from this build:\n\n" +
                              std::u16string(webAddress));
}

int32_t openEditorHelpAddress(std::u16string_view address) {
  // The host is checked first, so a reserved address never starts a browser.
  if (addressCanBeShown(address) && shellopen::openAddress(address) == shellopen::Outcome::opened) return 1;
  // The page cannot be shown: the local help page stands in for it, or a box says what failed.
  return openLocalHelpPage(address);
}

int32_t openEditorHelpTopic(std::u16string_view topic) {
  // "css.html#color" gives the file "css.html"; the "#color" part is added again below.
  const std::u16string_view file = topic.substr(0, topic.find(u'#'));
  const EditorGlobals *globals = editorGlobals();
  // Only a bare file name is looked up in the documentation folder. A topic such as "#top",
  // "a/b.html" or ".." goes straight to the local help page.
  const bool plainName = !file.empty() && file.find(u'/') == std::u16string_view::npos && file != u"." && file != u"..";
  if (plainName && globals && !globals->vol.documentationFolder.isEmpty()) {
    const std::u16string path = std::u16string(globals->vol.documentationFolder.view()) + u"/" + std::u16string(file);
    if (fs::isRegularFile(path)) {
      StrStore address;
      address.setFileUrlFromPath(path.c_str());
      // The fragment joins the URL only now, because the file check needs the plain path. The
      // temporary string supplies the terminating null that a view does not have.
      address.appendText(std::u16string(topic.substr(file.size())).c_str());
      if (shellopen::openDocument(path, address.view()) == shellopen::Outcome::opened) return 1;
    }
  }
  return openLocalHelpPageFor(u"\n\nThe help topic \"" + std::u16string(topic) +
                              u"\" is not installed with this build.");
}

// Hands these functions to the ui layer, which by itself knows neither the editor's globals nor
// its help folder.
void installEditorInterfaceRules() {
  ui::setTipReadiness(&editorReadyForTips);
  ui::setHelpAddressOpener(&openEditorHelpAddress);
}

// Takes back both hooks, so the ui layer no longer holds functions that read the editor's globals.
void removeEditorInterfaceRules() {
  ui::setTipReadiness(nullptr);
  ui::setHelpAddressOpener({});
}
