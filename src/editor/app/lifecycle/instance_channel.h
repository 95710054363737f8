#pragma once
// One editor per user and message window name: a second start hands its command line to the running editor (or,
// answered so, runs another instance beside it); a start while an engine options window or the configuration
// editor of a running editor is open ends with 10; the running editor queues what its own user sends. The engine
// windows the editor opens register their own endpoints while they show, so other starts and the command line
// processor find them and bring them forward.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/editor_channel.h"

class EditorGlobals;

// Exit codes of a start that does not run its own instance.
inline constexpr int32_t exitHandedOver = 7;
inline constexpr int32_t exitCannotHandOver = 1;
inline constexpr int32_t exitAssociationsRemoved = 6;
inline constexpr int32_t exitEngineWindowOpen = 10;

// Bit of the interface word Flags2V45: a start without command line while an editor runs asks whether to run
// another instance.
inline constexpr uint32_t askRunAnotherInstance = 0x10000000;

// The message window name of this instance (the start-up option msgwindow), empty for the default.
std::u16string editorChannelName(const EditorGlobals &globals);
// The endpoint this instance listens on.
editorchannel::Address editorChannelAddress(const EditorGlobals &globals);

// The entries of a command line for a running editor, which may run in another folder: command words with their
// arguments, every file name made an absolute path (an "-open" entry each).
std::vector<editorchannel::Entry> handOverEntries(std::u16string_view commandLine);

// With an editor running (of this instance's msgwindow name, any when none was given): hands it the command line
// (when there is one) and "-BringToFront", and answers exitHandedOver. Without a command line and with the
// question switched on, asks first; Yes answers -1. A command line too long for the channel shows a box and answers
// exitCannotHandOver; a private folder of another owner or mode, too. -1 when no editor runs: this instance runs.
int32_t handOverToRunningEditor(const EditorGlobals &globals);

// When an engine options window or configuration editor is open: "Brindle: Close Window First", that window
// brought forward, and exitEngineWindowOpen; else -1.
int32_t checkEngineWindowsOpen();

// A frame received on the channel: its entries queued as the editor's commands, a "-debuglog" entry switching the
// debug log on instead. Another user's frame, and any frame while the editor shuts down, is refused (false).
bool receiveChannelFrame(EditorGlobals &globals, const editorchannel::Received &frame);

// Watches listening descriptors for the program's event loop; the program installs one (a socket notifier each).
class ChannelWatcher {
public:
  virtual ~ChannelWatcher() = default;
  virtual void watch(int fd, std::function<void()> ready) = 0;
  virtual void unwatch(int fd) = 0;
  // Brings the window that is open on top of the others (an engine dialog) to the front.
  virtual void raiseActiveDialog() = 0;
};
ChannelWatcher *channelWatcher();
void setChannelWatcher(ChannelWatcher *watcher);

// An endpoint that lives while an engine window shows: a raise request brings the window forward. Nothing is
// registered when another endpoint of the same name listens.
class EngineWindowEndpoint {
public:
  EngineWindowEndpoint(std::u16string_view windowClass, std::u16string_view caption);
  ~EngineWindowEndpoint();
  EngineWindowEndpoint(const EngineWindowEndpoint &) = delete;
  EngineWindowEndpoint &operator=(const EngineWindowEndpoint &) = delete;
  bool listening() const { return fd_ >= 0; }
  // Answers one waiting request (the watcher calls it).
  void serve();

private:
  editorchannel::Address address_;
  int fd_ = -1;
};

// Brings the first engine window of the address forward: true when one answered.
bool raiseEngineWindow(const editorchannel::Address &address);
