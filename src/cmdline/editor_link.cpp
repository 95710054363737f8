#include "cmdline/editor_link.h"

#include <chrono>

#include "base/registry_access.h"
#include "cmdline/cmdline_ids.h"
#include "cmdline/cmdline_state.h"
#include "cmdline/engine_binding.h"
#include "engine/api/api_ids.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/full_path.h"
#include "platform/process.h"
#include "platform/sleep.h"
#include "platform/system_info.h"

namespace {

using editorchannel::Entry;

// The engine's dialogs when no editor shows them.
enum : int32_t { optionsDialog = 1, configurationChanged = 0x100 };

// Flags of findDialogConflict and bringDialogToFront.
enum : uint32_t { dialogOptions = 1, dialogConfiguration = 2, dialogWizardOptions = 4, dialogEditorOptions = 8 };

void waitInterval() { timing::sleepMilliseconds(editorLinkTiming().intervalMs); }

// The message window name the processor was given: the nested one first.
const std::optional<StrStore> &messageWindowName() {
  CommandLineState &state = commandLineState();
  return state.nestedMsgWindowName && state.nestedMsgWindowName->length ? state.nestedMsgWindowName
                                                                         : state.msgWindowName;
}

// Looks the editor up again; true when it is there.
bool lookForEditor() {
  loadProgramPaths(CommandLineState::windowOnly);
  return !commandLineState().editorWindow.empty();
}

// The start marker, checked and written in one transaction of the user's settings: true when this processor wrote
// it (no other start is in progress).
bool takeStartMarker() {
  RegistryAccess &registry = commandLineState().registryAccess();
  const std::u16string key = std::u16string(u"\\") + productRegistryKey;
  if (!registry.beginBatch()) return true; // the settings cannot be written: nothing to coordinate with
  bool taken = false;
  if (registry.openKey(key, true) && !registry.valueExists(startMarkerValue))
    taken = registry.writeString(startMarkerValue, u"empty");
  registry.closeKeys();
  registry.endBatch(taken);
  return taken;
}

bool startMarkerPresent() {
  RegistryAccess &registry = commandLineState().registryAccess();
  const bool present =
      registry.openKeyReadOnly(std::u16string(u"\\") + productRegistryKey) && registry.valueExists(startMarkerValue);
  registry.closeKeys();
  return present;
}

void removeStartMarker() {
  RegistryAccess &registry = commandLineState().registryAccess();
  if (registry.openKey(std::u16string(u"\\") + productRegistryKey, false)) registry.deleteValue(startMarkerValue);
  registry.closeKeys();
}

// Starts the editor program; false (with its message, the marker removed) when it cannot be started.
bool startEditor(bool withCommand) {
  CommandLineState &state = commandLineState();
  loadProgramPaths(CommandLineState::pathsOnly);
  std::vector<std::u16string> arguments{std::u16string(state.editorPath.view())};
  if (withCommand) arguments.emplace_back(u"-quietstart");
  if (state.minimize) arguments.emplace_back(u"-minimize");
  if (state.debugLog) arguments.emplace_back(u"-debuglog");
  // A name with a double quote would not survive the editor's own command line: the editor then uses its default.
  const std::optional<StrStore> &name = messageWindowName();
  if (name && name->length != 0 && name->view().find(u'"') == std::u16string_view::npos) {
    arguments.emplace_back(u"-msgwindow");
    arguments.emplace_back(name->view());
  }
  if (!fs::isRegularFile(state.editorPath.view())) {
    // This installation has no editor program: say so, and how documents are checked without it.
    StrStore content(u"The editor is not available: \"");
    content.appendStore(state.editorPath)
        .appendText(u"\" is not installed, so documents cannot be opened in it. To validate a document and see its "
                    u"results here, run: promptworker -E(stdout),0,0 <document>");
    showError(nullptr, content.c_str(), u"Brindle: Could Not Open Editor", u"Editor not available.");
    removeStartMarker();
    return false;
  }
  proc::RunOptions options;
  options.output = proc::Output::discard;
  options.error = proc::Output::discard;
  if (!proc::start(arguments, options)) {
    StrStore content(u"Could not open \"");
    content.appendStore(state.editorPath).appendText(u"\".");
    showError(nullptr, content.c_str(), u"Brindle: Could Not Open Editor", u"Can't open editor.");
    removeStartMarker();
    return false;
  }
  return true;
}

// Hands "-<command>" with the file to the editor and empties the file on success.
int32_t handOverFile(StrStore &file, const char16_t *command) {
  if (file.length == 0) return 0;
  const std::vector<Entry> entries{{command, std::u16string(file.view())}};
  if (launchEditor(&entries, launchMayStart) < 0) return -1;
  file.clear();
  return 1;
}

// An X or Wayland display to open windows on.
bool displaySet() {
  return !sysinfo::environmentValue("DISPLAY").empty() || !sysinfo::environmentValue("WAYLAND_DISPLAY").empty();
}

// The engine's own options dialog (-1) or configuration editor (-2) when no editor takes the command. Where a display
// is set, the engine is told that this process has windows (the engine's dialogs library then makes the
// application); without one it answers headless.
bool runEngineDialog(const void *owner, bool configurationEditor) {
  CommandLineState &state = commandLineState();
  if (bindEngine(bindLoad) < 0) return false;
  const EngineApi &api = engine();
  static int windows;
  if (displaySet()) api.QNBSetPointer(apiids::hostWindowsPointer, &windows);
  const int64_t ownerToken = static_cast<int64_t>(reinterpret_cast<intptr_t>(owner));
  if (!configurationEditor) return api.QNBOpenZazuverivOptions(ownerToken, state.configHandle, optionsDialog) >= 0;
  if (!loadConfiguration(owner)) return false;
  do {
    if (api.QNBOpenConfigurationEditor(ownerToken, state.configHandle, 0) < 0) return false;
  } while (api.QNBHTMLConfiguration(ownerToken, state.configHandle, configurationChanged) == 1);
  return true;
}

// The endpoints of the engine windows and of the windows the editor opens for -3 and -4.
editorchannel::Address dialogAddress(uint32_t flag) {
  editorchannel::Address address;
  if (flag == dialogConfiguration) {
    address.caption = std::u16string(editorchannel::configurationEditorCaption);
    address.anyClass = true;
    return address;
  }
  address.anyCaption = true;
  address.windowClass = flag == dialogOptions         ? std::u16string(editorchannel::optionsDialogClass)
                        : flag == dialogWizardOptions ? u"TWizardOptionsForm"
                                                      : u"TEditorOptionsForm";
  return address;
}

bool raise(const editorchannel::Address &address) {
  return editorchannel::send(address, editorchannel::raiseMessage, {}) == editorchannel::sent;
}

// A file named on the command line as the editor, which may run in another folder, must see it.
std::u16string fullPathOf(const StrStore &path) {
  std::u16string full;
  if (path.length != 0 && path.view().front() != u'/' && fs::fullPathName(path.view(), full)) return full;
  return std::u16string(path.view());
}

} // namespace

EditorLinkTiming &editorLinkTiming() {
  static EditorLinkTiming timing;
  return timing;
}

std::string findEditorWindow() {
  const std::optional<StrStore> &name = messageWindowName();
  const bool named = name && name->length != 0;
  int32_t folder = editorchannel::folderReady;
  const std::string endpoint =
      editorchannel::findEndpoint(editorchannel::editorAddress(named ? name->view() : u"", !named), &folder);
  if (folder == editorchannel::folderRefused)
    showError(nullptr, cmdline::channelFolderRefused, u"Brindle: Error", u"Channel folder refused.");
  return endpoint;
}

int32_t launchEditor(const std::vector<Entry> *entries, uint32_t flags) {
  CommandLineState &state = commandLineState();
  const EditorLinkTiming &timing = editorLinkTiming();
  const bool withCommand = entries && !entries->empty();
  lookForEditor();
  if (state.editorWindow.empty() && (flags & launchMayStart)) {
    bool mine = false;
    for (int32_t i = 0; i < timing.markerTries && !mine; ++i) {
      mine = takeStartMarker();
      if (mine) break;
      waitInterval(); // another processor starts the editor
      if (lookForEditor()) break;
    }
    if (state.editorWindow.empty()) {
      if (!mine) takeStartMarker(); // the other start did not finish in time: this one starts the editor
      if (!startEditor(withCommand)) return -1;
      bool found = false;
      for (int32_t i = 0; i < timing.startTries && !found; ++i) {
        waitInterval();
        found = lookForEditor();
      }
      removeStartMarker();
      if (!found) {
        state.status = cmdline::statusEditorTimeout;
        return -3;
      }
    }
  } else if (state.editorWindow.empty() && (flags & launchWaitForStarting) && startMarkerPresent()) {
    bool found = false;
    for (int32_t i = 0; i < timing.startingTries && !found; ++i) {
      waitInterval();
      found = lookForEditor();
    }
    if (!found) return -1;
    waitInterval();
  }
  if (state.editorWindow.empty()) return -1;
  if (!withCommand) return 0;
  std::vector<Entry> frame;
  if (state.debugLog) frame.push_back({u"-debuglog", u""});
  frame.insert(frame.end(), entries->begin(), entries->end());
  switch (editorchannel::sendTo(state.editorWindow, editorchannel::commandMessage, frame)) {
    case editorchannel::sent: return 0;
    case editorchannel::noEndpoint: return -1;
    default: return -2;
  }
}

int32_t handOverVeoFile() { return handOverFile(commandLineState().veoFile, u"-veofile"); }
int32_t handOverBwoFile() { return handOverFile(commandLineState().bwoFile, u"-bwofile"); }

bool openDocumentInEditor(const StrStore &text, bool asUrl) {
  std::u16string target;
  if (asUrl) {
    if (!text.beginsWithNoCase(u"http:") && !text.beginsWithNoCase(u"https:")) target = u"https://";
    target += text.view();
  } else {
    target = fullPathOf(text);
  }
  const std::vector<Entry> entries{{u"-open", target}};
  return launchEditor(&entries, launchMayStart) >= 0;
}

int32_t findDialogConflict(uint32_t flags) {
  const bool options = (flags & dialogOptions) != 0;
  const editorchannel::Address wanted = dialogAddress(options ? dialogOptions : dialogConfiguration);
  const editorchannel::Address other = dialogAddress(options ? dialogConfiguration : dialogOptions);
  if (raise(wanted)) return 1;
  if (!editorchannel::endpointExists(other)) return -1;
  showMessage(nullptr,
              options ? u"Before opening the options dialog box, you must first close the HTML Configuration Editor."
                      : u"Before opening the HTML Configuration Editor, you must first close the options dialog box.",
              options ? u"Brindle: Close HTML Configuration Editor First" : u"Brindle: Close Options Dialog Box First",
              dialog::MB_SETFOREGROUND | dialog::MB_ICONINFORMATION, u"Close dialog box.");
  raise(other);
  return 1;
}

void bringDialogToFront(uint32_t flags) {
  uint32_t flag = 0;
  for (uint32_t bit : {dialogOptions, dialogConfiguration, dialogWizardOptions, dialogEditorOptions}) {
    if ((flags & bit) != 0) {
      flag = bit;
      break;
    }
  }
  if (flag == 0) return;
  for (int i = 0; i < 11; ++i) {
    timing::sleepMilliseconds(editorLinkTiming().dialogLookMs);
    if (raise(dialogAddress(flag))) return;
  }
}

bool waitForEditorToEnd() {
  const EditorLinkTiming &timing = editorLinkTiming();
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timing.quitBoundMs);
  while (lookForEditor()) {
    if (std::chrono::steady_clock::now() >= end) {
      commandLineState().status = cmdline::statusEditorTimeout;
      showError(nullptr, cmdline::editorDidNotEnd, u"Brindle: Editor Still Running", u"The editor did not close.");
      return false;
    }
    waitInterval();
  }
  timing::sleepMilliseconds(timing.afterQuitMs);
  return true;
}

bool bringEditorForward() {
  CommandLineState &state = commandLineState();
  const std::vector<Entry> command{{u"-BringToFront", u""}};
  bool ok = launchEditor(state.minimize ? nullptr : &command, launchMayStart) >= 0;
  ok = handOverVeoFile() >= 0 && ok;
  ok = handOverBwoFile() >= 0 && ok;
  return ok;
}

bool runEditorCommand(const void *owner, char16_t letter, const StrStore &commandWord) {
  CommandLineState &state = commandLineState();
  switch (letter) {
  case u'1':
  case u'2': {
    const uint32_t dialog = letter == u'1' ? dialogOptions : dialogConfiguration;
    if (findDialogConflict(dialog) == 1) return true;
    const std::vector<Entry> command{{letter == u'1' ? u"-1" : u"-2", u""}};
    if (launchEditor(&command, launchWaitForStarting) >= 0) {
      bringDialogToFront(dialog);
      return true;
    }
    return runEngineDialog(owner, letter == u'2');
  }
  case u'3':
  case u'4': {
    const std::vector<Entry> command{{letter == u'3' ? u"-3" : u"-4", u""}};
    launchEditor(&command, launchMayStart);
    return true;
  }
  case u'B': {
    std::u16string word = u"-B";
    if (commandWord.length > 2) {
      char16_t tool = commandWord.string[2];
      if (tool >= u'a' && tool <= u'z') tool = static_cast<char16_t>(tool - 32);
      if ((tool >= u'A' && tool <= u'Z') || (tool >= u'0' && tool <= u'9')) word += tool;
    }
    if (state.documentPath.length != 0 && !checkDocumentExists(state.documentPath, true)) return false;
    if (handOverVeoFile() < 0 || handOverBwoFile() < 0) return false;
    const std::vector<Entry> command{{word, fullPathOf(state.documentPath)}};
    return launchEditor(&command, launchMayStart) >= 0;
  }
  case u'O':
    return openDocumentInEditor(state.documentPath, false);
  case u'W':
    return openDocumentInEditor(state.documentArg, true);
  case u'Q': {
    loadProgramPaths(CommandLineState::windowOnly);
    bool ok = handOverVeoFile() >= 0;
    ok = ok && handOverBwoFile() >= 0;
    const std::vector<Entry> command{{u"-Quit", u""}};
    if (launchEditor(&command, launchWaitForStarting) >= 0) waitForEditorToEnd();
    return ok;
  }
  default:
    return false;
  }
}
