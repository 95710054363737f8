#pragma once
// The channel between instances of the editor and the programs that hand it work: a local stream socket in a
// private folder of the user's runtime folder ($XDG_RUNTIME_DIR/brd260, mode 0700). A sender connects and writes
// frames (a 4-byte little-endian length and that many bytes of UTF-8, at most maxFrameBytes), then closes; the
// listening editor reads them with the sender's user id, which it compares with its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editorchannel {

inline constexpr size_t maxFrameBytes = 32 * 1024;

// The socket's path for a channel name (empty: the default name); empty when there is no runtime folder or the
// private folder cannot be made or is not the user's own with mode 0700.
std::string socketPath(std::u16string_view name);

// Results of sendTexts.
enum sendResult_t : int32_t {
  sent = 0,
  noListener = 1, // no editor listens on the channel
  tooLong = 2,    // an editor listens, but a text is longer than a frame holds: nothing was sent
  sendFailed = 3,
};
// Sends the texts, in order, as the frames of one connection.
int32_t sendTexts(std::u16string_view name, const std::vector<std::u16string> &texts);

// Whether an editor listens on the channel (the listener reads the probe as an empty connection).
bool listenerExists(std::u16string_view name);

// Listens on the channel (a stale socket of an ended editor is replaced): the listening descriptor, -1 when another
// editor listens or the socket cannot be made.
int listen(std::u16string_view name);
// Stops listening and removes the socket.
void stopListening(int listeningFd, std::u16string_view name);

// Accepts one connection of the listening descriptor and reads its frames until the sender closes (at most
// timeoutMs between two reads): false when nothing could be accepted or read. uid: the sender's user id.
bool receive(int listeningFd, std::vector<std::u16string> &texts, uint32_t &uid, int timeoutMs);

} // namespace editorchannel
