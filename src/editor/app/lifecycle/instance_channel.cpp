#include "editor/app/lifecycle/instance_channel.h"

#include "base/task_dialog.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/lifecycle/editor_startup.h"
#include "editor/app/lifecycle/internal_commands.h"
#include "editor/app/common/main_window_services.h"
#include "platform/dialog.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace {

ChannelWatcher *&installedWatcher() {
  static ChannelWatcher *watcher = nullptr;
  return watcher;
}

// The longest wait for the rest of a frame whose sender has connected.
constexpr int frameWaitMs = 2000;

std::vector<editorchannel::Entry> entriesOf(const std::vector<editor::QueuedCommand> &commands) {
  std::vector<editorchannel::Entry> entries;
  for (const editor::QueuedCommand &command : commands) entries.push_back({command.command, command.argument});
  return entries;
}

// Whether to run another instance beside the running editor.
bool askToRunAnotherInstance() {
  TaskDialogParams params;
  params.setFooter(u"This question can be disabled in the 'Startup' page at 'Options > Editor Options'.", 4);
  return KZTaskDialogMBW(nullptr,
                         u"Another instance of Brindle is already running.\n\nNote that running another instance is "
                         u"not recommended due to potential conflicts among running instances when changing program "
                         u"options and/or disabling/enabling flags.\n\nDo you still want to run another instance?",
                         u"Brindle: Run Another Instance?",
                         dialog::MB_YESNO | dialog::MB_ICONQUESTION | dialog::MB_SETFOREGROUND,
                         u"Run another instance?", &params) == dialog::IDYES;
}

void showChannelError(const char16_t *text) {
  KZTaskDialogMBW(nullptr, text, u"Brindle: Error", dialog::MB_OK | dialog::MB_ICONERROR, nullptr, nullptr);
}

} // namespace

ChannelWatcher *channelWatcher() { return installedWatcher(); }
void setChannelWatcher(ChannelWatcher *watcher) { installedWatcher() = watcher; }

std::u16string editorChannelName(const EditorGlobals &globals) {
  if (!globals.vol.messageWindowName) return {};
  return std::u16string(globals.vol.messageWindowName->view());
}

editorchannel::Address editorChannelAddress(const EditorGlobals &globals) {
  return editorchannel::editorAddress(editorChannelName(globals));
}

std::vector<editorchannel::Entry> handOverEntries(std::u16string_view commandLine) {
  return entriesOf(handOverCommands(commandLine));
}

int32_t handOverToRunningEditor(const EditorGlobals &globals) {
  const std::u16string name = editorChannelName(globals);
  // Without a msgwindow name any running editor is the one.
  const editorchannel::Address address = editorchannel::editorAddress(name, name.empty());
  int32_t folder = editorchannel::folderReady;
  const std::string endpoint = editorchannel::findEndpoint(address, &folder);
  if (folder == editorchannel::folderRefused) {
    showChannelError(editor::channelFolderRefused);
    return exitCannotHandOver;
  }
  if (endpoint.empty()) return -1;
  const std::vector<editorchannel::Entry> entries = handOverEntries(globals.commandLine.view());
  if (entries.empty() && (globals.earlyFlags.flags2V45 & askRunAnotherInstance) != 0 && askToRunAnotherInstance())
    return -1;
  if (!entries.empty()) {
    switch (editorchannel::sendTo(endpoint, editorchannel::commandMessage, entries)) {
    case editorchannel::tooLong: showChannelError(editor::commandLineTooLong); return exitCannotHandOver;
    case editorchannel::noEndpoint: return -1; // the editor ended meanwhile: this one runs
    default: break;
    }
  }
  editorchannel::sendTo(endpoint, editorchannel::commandMessage, {{std::u16string(editor::cmdBringToFront), {}}});
  return exitHandedOver;
}

int32_t checkEngineWindowsOpen() {
  editorchannel::Address options;
  options.windowClass = std::u16string(editorchannel::optionsDialogClass);
  options.anyCaption = true;
  editorchannel::Address configuration;
  configuration.caption = std::u16string(editorchannel::configurationEditorCaption);
  configuration.anyClass = true;
  for (const editorchannel::Address &address : {options, configuration}) {
    const std::string endpoint = editorchannel::findEndpoint(address);
    if (endpoint.empty()) continue;
    KZTaskDialogMBW(
        nullptr, u"Before running Brindle, both the options dialog box and Configuration Editor must be closed.",
        u"Brindle: Close Window First", dialog::MB_OK | dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND,
        u"Please close window.", nullptr);
    editorchannel::sendTo(endpoint, editorchannel::raiseMessage, {});
    return exitEngineWindowOpen;
  }
  return -1;
}

bool receiveChannelFrame(EditorGlobals &globals, const editorchannel::Received &frame) {
  if (globals.vol.shuttingDown || frame.uid != sysinfo::currentUserId() ||
      frame.message != editorchannel::commandMessage)
    return false;
  for (const editorchannel::Entry &entry : frame.entries) {
    StrStore word{entry.command};
    if (entry.argument.empty() && handleDebugLogOption(globals, word)) continue;
    globals.vol.queueCommand(entry.command, entry.argument);
    const bool quit = entry.command.size() == editor::cmdQuit.size() &&
                      u16::compareNoCaseN(entry.command.data(), editor::cmdQuit.data(), entry.command.size()) == 0;
    MainWindowServices *window = mainWindowServices();
    if (quit && window) window->setStatusBarText(u"Quit signal received.", editor::statusReceived);
  }
  return true;
}

EngineWindowEndpoint::EngineWindowEndpoint(std::u16string_view windowClass, std::u16string_view caption) {
  address_.windowClass = std::u16string(windowClass);
  address_.caption = std::u16string(caption);
  ChannelWatcher *watcher = channelWatcher();
  if (watcher == nullptr) return; // nothing would answer its requests
  fd_ = editorchannel::listen(address_);
  if (fd_ >= 0) watcher->watch(fd_, [this] { serve(); });
}

EngineWindowEndpoint::~EngineWindowEndpoint() {
  if (fd_ < 0) return;
  if (ChannelWatcher *watcher = channelWatcher()) watcher->unwatch(fd_);
  editorchannel::stopListening(fd_, address_);
}

void EngineWindowEndpoint::serve() {
  bool raise = false;
  editorchannel::serveOne(fd_, sysinfo::currentUserId(), frameWaitMs, [&raise](const editorchannel::Received &frame) {
    raise = frame.message == editorchannel::raiseMessage;
    return raise;
  });
  if (!raise) return;
  if (ChannelWatcher *watcher = channelWatcher()) watcher->raiseActiveDialog();
}

bool raiseEngineWindow(const editorchannel::Address &address) {
  return editorchannel::send(address, editorchannel::raiseMessage, {}) == editorchannel::sent;
}
