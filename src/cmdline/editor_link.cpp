#include "cmdline/editor_link.h"

#include "cmdline/cmdline_ids.h"
#include "cmdline/cmdline_state.h"
#include "cmdline/engine_binding.h"
#include "engine/api/api_ids.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/system_info.h"

namespace {

// The engine's dialogs when no editor shows them.
enum : int32_t { optionsDialog = 1, configurationChanged = 0x100 };

// Hands "-<prefix> \"file\"" to the editor and empties the file on success.
int32_t handOverFile(StrStore &file, const char16_t *prefix) {
  if (file.length == 0) return 0;
  StrStore command(prefix);
  command.appendChar(u'"').appendStore(file).appendChar(u'"');
  if (launchEditor(&command, launchMayStart) < 0) return -1;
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

} // namespace

int32_t launchEditor(const StrStore *command, uint32_t flags) {
  CommandLineState &state = commandLineState();
  loadProgramPaths(CommandLineState::windowOnly);
  if (state.editorWindow == nullptr && (flags & launchMayStart)) {
    loadProgramPaths(CommandLineState::pathsOnly);
    std::vector<std::u16string> arguments{std::u16string(state.editorPath.view())};
    if (command && command->length != 0) arguments.emplace_back(u"-quietstart");
    if (state.minimize) arguments.emplace_back(u"-minimize");
    if (state.debugLog) arguments.emplace_back(u"-debuglog");
    const std::optional<StrStore> &name =
        state.nestedMsgWindowName && state.nestedMsgWindowName->length ? state.nestedMsgWindowName
                                                                        : state.msgWindowName;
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
      return -1;
    }
    proc::RunOptions options;
    options.output = proc::Output::discard;
    options.error = proc::Output::discard;
    if (!proc::start(arguments, options)) {
      StrStore content(u"Could not open \"");
      content.appendStore(state.editorPath).appendText(u"\".");
      showError(nullptr, content.c_str(), u"Brindle: Could Not Open Editor", u"Can't open editor.");
      return -1;
    }
    // The started editor's message window cannot be found by this build.
    state.status = cmdline::statusEditorTimeout;
    return -3;
  }
  if (state.editorWindow == nullptr) return -1;
  return command && command->length != 0 ? -2 : 0;
}

int32_t handOverVeoFile() { return handOverFile(commandLineState().veoFile, u"-veofile "); }
int32_t handOverBwoFile() { return handOverFile(commandLineState().bwoFile, u"-bwofile "); }

bool openDocumentInEditor(const StrStore &text, bool asUrl) {
  StrStore command(u"\"");
  if (asUrl && !text.beginsWithNoCase(u"http:") && !text.beginsWithNoCase(u"https:")) command.appendText(u"https://");
  command.appendStore(text).appendChar(u'"');
  return launchEditor(&command, launchMayStart) >= 0;
}

bool bringEditorForward() {
  CommandLineState &state = commandLineState();
  StrStore command(u"-BringToFront");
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
    StrStore command(letter == u'1' ? u"-1" : u"-2");
    if (launchEditor(&command, launchWaitForStarting) >= 0) return true;
    return runEngineDialog(owner, letter == u'2');
  }
  case u'3':
  case u'4': {
    StrStore command(letter == u'3' ? u"-3" : u"-4");
    launchEditor(&command, launchMayStart);
    return true;
  }
  case u'B': {
    StrStore command(u"-B");
    if (commandWord.length > 2) {
      char16_t tool = commandWord.string[2];
      if (tool >= u'a' && tool <= u'z') tool = static_cast<char16_t>(tool - 32);
      if ((tool >= u'A' && tool <= u'Z') || (tool >= u'0' && tool <= u'9')) command.appendChar(tool);
    }
    if (state.documentPath.length != 0 && !checkDocumentExists(state.documentPath, true)) return false;
    if (handOverVeoFile() < 0 || handOverBwoFile() < 0) return false;
    if (state.documentPath.length != 0) command.appendText(u" \"").appendStore(state.documentPath).appendChar(u'"');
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
    StrStore command(u"-Quit");
    launchEditor(&command, launchWaitForStarting);
    // No editor window can be found, so there is none to wait for.
    return ok;
  }
  default:
    return false;
  }
}
