#pragma once
// The channel between the editor, its other starts, the command line processor and the engine dialogs they open: a
// local stream socket per endpoint in a private folder of the user ($XDG_RUNTIME_DIR/brindle, else "brindle" in the
// private temporary folder, else /tmp/brindle-<user id> where the sockets' paths in the others would not fit into a
// socket address; mode 0700 and owned by the user, any other folder is refused). An endpoint is named by a window
// class and a hash of its caption ("TQNBEditorMessageWindow" and "BRD Editor Message Window" for the editor).
//
// One connection carries one frame and gets one byte back. A frame is the magic "BRDQ", the message number, the
// payload's length and the payload (at most maxFrameBytes): the number of entries, then per entry its command and its
// argument (a length and UTF-8 each; all numbers 4 bytes little-endian). Entries are the editor queue's command and
// argument kept apart, so a file name is never read back as a command. The byte back is 1 when the listener took
// the frame; a listener closes without it for a peer of another user id (SO_PEERCRED) or a malformed frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace editorchannel {

inline constexpr size_t maxFrameBytes = 32 * 1024;

// The message numbers of a frame.
inline constexpr uint32_t commandMessage = 0x8001; // entries for the editor's command queue
inline constexpr uint32_t raiseMessage = 0x8002;   // no entries: the endpoint's window comes to the front

// Endpoints of the editor and of the engine windows it or the command line processor shows.
inline constexpr std::u16string_view editorWindowClass = u"TQNBEditorMessageWindow";
inline constexpr std::u16string_view defaultEditorCaption = u"BRD Editor Message Window";
inline constexpr std::u16string_view optionsDialogClass = u"TValOptionsForm";
inline constexpr std::u16string_view optionsDialogCaption = u"Vizavodod Uzazaz Options";
inline constexpr std::u16string_view configurationEditorClass = u"TConfigEditorForm";
inline constexpr std::u16string_view configurationEditorCaption = u"Brindle Zir Configuration Editor";

struct Entry {
  std::u16string command;
  std::u16string argument;
  bool operator==(const Entry &) const = default;
};

// Which endpoints an address names: the window class and caption, or every caption of the class (anyCaption), or
// every class with the caption (anyClass).
struct Address {
  std::u16string windowClass;
  std::u16string caption;
  bool anyCaption = false;
  bool anyClass = false;
};
// The editor's endpoint for a message window name (empty: the default caption); anyCaption: any editor.
Address editorAddress(std::u16string_view caption, bool anyCaption = false);

// The state of the private folder.
enum folderStatus_t : int32_t {
  folderReady = 0,
  folderMissing = 1, // there is neither a runtime folder nor a private temporary folder
  folderRefused = 2, // the folder is not a folder of the user's own with mode 0700
};
// The private folder, made when missing: its path in folder, the status as the answer.
int32_t channelFolder(std::string &folder);

// The socket's file name for a window class and caption: the class, "-" and 16 hexadecimal digits of the caption's
// hash.
std::string endpointFileName(std::u16string_view windowClass, std::u16string_view caption);

// The socket of the first endpoint of the address that answers; empty when none does. A socket that nobody answers
// is removed. folderStatus (when given) receives the folder's status.
std::string findEndpoint(const Address &address, int32_t *folderStatus = nullptr);
bool endpointExists(const Address &address);

// Results of send and sendTo.
enum sendResult_t : int32_t {
  sent = 0,
  noEndpoint = -1,    // no endpoint answers the address
  tooLong = -2,       // the entries do not fit into one frame: nothing was sent
  notTaken = -3,      // the endpoint closed without taking the frame (another user's, or shutting down)
  refusedFolder = -4, // the private folder has another owner or mode: nothing was sent
};
// The frame of a message and its entries; empty when the payload exceeds maxFrameBytes.
std::string encodeFrame(uint32_t message, const std::vector<Entry> &entries);
// Sends one frame to the socket at path and waits (at most replyWaitMs) for the byte back.
int32_t sendTo(const std::string &path, uint32_t message, const std::vector<Entry> &entries, int replyWaitMs = 5000);
// The same to the first endpoint of the address that answers.
int32_t send(const Address &address, uint32_t message, const std::vector<Entry> &entries, int replyWaitMs = 5000);

// Listens at the endpoint of the address (its class and caption; a stale socket is replaced): the listening
// descriptor, -1 when another listens there or the folder is refused.
int listen(const Address &address);
// Stops listening and removes the socket.
void stopListening(int listeningFd, const Address &address);

// What a listener received.
struct Received {
  uint32_t message = 0;
  uint32_t uid = 0; // the sender's user id
  std::vector<Entry> entries;
};
// Results of serveOne.
enum serveResult_t : int32_t {
  served = 0,       // a frame came and take was asked
  probe = 1,        // the peer closed without a frame (a look whether the endpoint answers)
  otherUser = 2,    // the peer's user id is not ownUid: closed unread
  badFrame = 3,     // malformed, too long or too slow
  noConnection = 4, // nothing to accept within the time
};
// Accepts one connection, reads its frame (at most timeoutMs between two reads), asks take and sends back 1 when it
// answers true, else closes without the byte. A peer whose user id is not ownUid is closed unread.
int32_t serveOne(int listeningFd, uint32_t ownUid, int timeoutMs, const std::function<bool(const Received &)> &take);

} // namespace editorchannel
