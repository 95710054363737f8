#include "cmdline/cmdline_state.h"
#include "cmdline/editor_link.h"

#include <climits>
#include <cstdio>

#include "base/registry_access.h"
#include "base/task_dialog.h"
#include "cmdline/fastcgi.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace {

// The output flags when the settings hold none.

// The key below the product's key that holds the engine's output settings.
constexpr const char16_t *outputSettingsKey = u"\\Zazuveriv DLL\\Zazuveriv";

// The folder of the running program (without a trailing slash); empty when the system does not tell.
std::u16string programFolder() {
  std::u16string path = sysinfo::executablePath();
  size_t slash = path.rfind(u'/');
  if (slash == std::u16string::npos) return {};
  path.resize(slash);
  return path.empty() ? u"/" : path;
}

// The product's key, as an absolute key path of the accessor.
std::u16string productKeyPath(std::u16string_view below = {}) {
  std::u16string path = u"\\";
  path += productRegistryKey;
  path += below;
  return path;
}

// folder + "/" + name; a name holding a slash is taken as it is.
void joinPath(StrStore &out, const std::u16string &folder, const StrStore &name) {
  if (name.view().find(u'/') != std::u16string_view::npos) {
    out.setString(name.c_str());
    return;
  }
  out.setStringAndStringLength(folder.data(), static_cast<int64_t>(folder.size()));
  if (folder.empty() || folder.back() != u'/') out.appendChar(u'/');
  out.appendStore(name);
}

} // namespace

CommandLineState::CommandLineState() { reset(0); }
CommandLineState::~CommandLineState() = default;

void CommandLineState::reset(uint32_t flags) {
  outputFile.clear();
  headersFile.clear();
  if (!(flags & keepOptionFiles)) {
    veoFile.clear();
    bwoFile.clear();
  }
  moreInfo.clear();
  nestedMsgWindowName.reset();
  xmlResults = -1;
  viewerOverride = -1;
  noViewer = -1;
  neverViewValFiles = -1;
  useValFiles = -1;
  documentPath.clear();
  documentArg.clear();
  notifyText.reset();
  if (!(flags & keepMachineReadable)) machineReadable = true;
  notifyTextWanted = false;
  noSounds = false;
  toStdout = false;
  noMessages = false;
  messageCategories = false;
  jsonOutput = false;
}

RegistryAccess &CommandLineState::registryAccess() {
  if (!registry) registry = std::make_unique<RegistryAccess>();
  return *registry;
}

CommandLineState &commandLineState() {
  static CommandLineState state;
  return state;
}

void loadProgramPaths(uint32_t flags) {
  CommandLineState &state = commandLineState();
  if ((flags & (CommandLineState::pathsAndWindow | CommandLineState::pathsOnly)) && !state.pathsLoaded) {
    state.pathsLoaded = true;
    RegistryAccess &registry = state.registryAccess();
    StrStore folderText;
    if (registry.openKeyReadOnly(productKeyPath())) {
      registry.readString(installDirValue, folderText);
      registry.readString(u"EditorEXEV260-x64", state.editorExeName);
      registry.readString(u"ZazuverivEngineDLLV260-x64", state.engineLibraryName);
    }
    if (state.editorExeName.length == 0) state.editorExeName.setString(defaultEditorExeName);
    if (state.engineLibraryName.length == 0) state.engineLibraryName.setString(defaultEngineLibraryName);
    registry.closeKeys();
    std::u16string folder(folderText.view());
    if (!folder.empty() && folder.size() > 1 && folder.back() == u'/') folder.pop_back();
    // No installer writes the folder on this system: the program's own folder is the installation folder, and
    // the engine library built beside the program wins over a folder that an earlier engine recorded.
    const std::u16string own = programFolder();
    if (!own.empty()) {
      StrStore besideProgram;
      joinPath(besideProgram, own, state.engineLibraryName);
      if (folder.empty() || fs::isRegularFile(besideProgram.view())) folder = own;
    }
    if (folder.empty()) {
      KZTaskDialogMBW(nullptr,
                      u"Could not retrieve the installation directory from the registry. Please try reinstalling.",
                      u"Brindle: InstallDir Registry Entry Not Found", dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR,
                      u"Error!", nullptr);
    }
    joinPath(state.editorPath, folder, state.editorExeName);
    joinPath(state.engineLibraryPath, folder, state.engineLibraryName);
  }
  if (flags & (CommandLineState::pathsAndWindow | CommandLineState::windowOnly)) state.editorWindow = findEditorWindow();
}

void showMessage(const void *owner, const char16_t *content, const char16_t *caption, uint32_t type,
                 const char16_t *mainInstruction, TaskDialogParams *params) {
  if (commandLineState().fastCgiActive) {
    // A message without a request to carry it goes to the process's standard error.
    if (!fastCgiWriteMessage(content ? content : u"")) std::fprintf(stderr, "%s\n", u16::toUtf8(content).c_str());
    return;
  }
  if (commandLineState().quiet) return;
  KZTaskDialogMBW(owner, content, caption, type, mainInstruction, params);
}

void showError(const void *owner, const char16_t *content, const char16_t *caption, const char16_t *mainInstruction) {
  showMessage(owner, content, caption, dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR, mainInstruction);
}

int32_t readOutputFlags() {
  CommandLineState &state = commandLineState();
  if (state.outputFlagsCached) return state.outputFlags;
  RegistryAccess &registry = state.registryAccess();
  state.outputFlags = defaultOutputFlags;
  if (registry.openKeyReadOnly(productKeyPath(outputSettingsKey)) && registry.valueExists(u"OutputFlags40")) {
    int32_t value = defaultOutputFlags;
    if (registry.readInteger(u"OutputFlags40", value)) {
      state.outputFlags = value;
      state.outputFlagsCached = true;
    }
  }
  registry.closeKeys();
  return state.outputFlags;
}

int32_t computeExitCode() {
  const CommandLineState &state = commandLineState();
  int64_t code = state.status;
  if (state.exitCodeMode == 1 || state.exitCodeMode == 2) {
    if (state.status > 0) {
      code = -static_cast<int64_t>(state.status);
    } else {
      code = state.errorTotal;
      if (state.exitCodeMode == 2) code += state.warningTotal;
    }
  }
  if (code > INT32_MAX) code = INT32_MAX;
  if (code == 259) code = 258; // the system's "still active" value elsewhere; kept for the same results
  return static_cast<int32_t>(code);
}

int exitStatusOf(int32_t code) {
  if (code >= 0) return code > 255 ? 255 : code;
  if (code < -255) return 1;
  return 256 + code;
}

void setOutputFile(const StrStore &text) {
  CommandLineState &state = commandLineState();
  state.outputFile = text;
  if (text.endsWithNoCase(u".json")) state.jsonOutput = true;
}
