#pragma once
// The FastCGI responder of the command line processor: a web server hands the program a listening socket (or one
// connection) as standard input; every request validates the document it posts and answers with the result lines.
//
// The record layer (records cut from a byte buffer, records and name-value pairs written) is separate from the
// request loop so that it can be tested on its own.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fcgi {

inline constexpr uint8_t version1 = 1;
enum : uint8_t {
  typeBeginRequest = 1,
  typeAbortRequest = 2,
  typeEndRequest = 3,
  typeParams = 4,
  typeStdin = 5,
  typeStdout = 6,
  typeStderr = 7,
  typeGetValues = 9,
  typeGetValuesResult = 10,
  typeUnknownType = 11,
};
enum : uint8_t { requestComplete = 0, unknownRole = 3 };
inline constexpr uint16_t roleResponder = 1;
inline constexpr uint8_t keepConnectionFlag = 1;
inline constexpr size_t maxContent = 65535;

// The most bytes a request may post and the most bytes of parameters it may send.
inline constexpr size_t maxBodyBytes = size_t{16} << 20;
inline constexpr size_t maxParamsBytes = size_t{64} << 10;
// The most requests one connection may hold open, the most bytes of parameters and posted data the open requests
// of one connection may hold, and of all connections together (eight connections' worth, so that a few slow
// uploads leave room for everyone else); more is refused.
inline constexpr size_t maxOpenRequests = 8;
inline constexpr size_t maxConnectionBytes = maxBodyBytes + maxParamsBytes;
inline constexpr size_t maxHeldBytes = 8 * maxConnectionBytes;
// The most connections served at once. When all are taken, each peer that waits for one gets a connection closed
// for it (chooseToClose); connections receiving requests may hold no more than maxConnections -
// reservedConnections of them, so that the rest stay for new peers.
inline constexpr int maxConnections = 32;
inline constexpr int reservedConnections = maxConnections / 4;
// A connection holds a slot only once its peer's first bytes have arrived; until then it waits beside the slots, at
// most this many (the oldest silent one is closed for a newer connection), each for the read time-out.
inline constexpr size_t maxWaiting = 4 * static_cast<size_t>(maxConnections);
// A peer that has taken nothing of its answer for this long (milliseconds) is stalled: the first to lose its
// connection when all are taken and another peer waits. At most maxStalledConnections stalled connections keep
// their slots (each holds a thread and its answer, and a peer that takes nothing needs no slot to take nothing);
// beyond them the one stalled the longest is closed at once, whether or not another peer waits.
inline constexpr int stalledWriteMs = 1000;
inline constexpr int maxStalledConnections = maxConnections / 4;
// A connection counts as idle for that choice only once its peer has sent nothing for this long (milliseconds): a
// connection just accepted, whose peer has not yet sent its request, is not taken for an idle one.
inline constexpr int idleGraceMs = 500;
// How long a read may wait for bytes and a write for the peer to take them, and how long a request may take from
// its first byte to its last (milliseconds); the environment variables PROMPTWORKER_READ_TIMEOUT_MS,
// PROMPTWORKER_WRITE_TIMEOUT_MS and PROMPTWORKER_REQUEST_TIMEOUT_MS set others.
inline constexpr int defaultReadTimeoutMs = 60000;
inline constexpr int defaultWriteTimeoutMs = 60000;
inline constexpr int defaultRequestTimeoutMs = 10000;

struct Record {
  uint8_t type = 0;
  uint16_t requestId = 0;
  std::string content;
};

// A served connection as the thread that accepts connections sees it, to choose those to close when peers wait.
struct Slot {
  enum State { idle, receiving, working, writing };
  int fd = -1;
  State state = working;
  uint64_t sinceMs = 0;   // idle: since when; receiving: when the oldest request arriving began; writing: when the
                          // peer last took bytes of the answer
  bool sentBytes = false; // the peer has sent something (a connection of a web server between its requests)
  bool closing = false;   // shut down to make room; the connection ends at its next wait
};

// The connections to close at nowMs, with waiting peers whose bytes have arrived and that found no slot free. First
// the stalled connections (writing, their peers having taken nothing for stalledWriteMs) beyond
// maxStalledConnections, the one stalled the longest first, whether or not a peer waits; then one for each waiting
// peer (a connection closing leaves its slot at once): a stalled one (the longest stalled first), else the
// connection idle the longest (one whose peer never sent anything before one that has, such as a web server's kept
// connection between its requests; none idle for less than idleGraceMs, which may be one just accepted whose
// request is on its way), else, while more connections than those outside the reserve are receiving requests, the
// one whose request began first. A connection whose peer sends now (peerSending: bytes wait to be read) is never
// closed to make room, nor one running a request or whose peer takes its answer, however slowly.
std::vector<Slot *> chooseToClose(const std::vector<Slot *> &slots, size_t waiting, uint64_t nowMs,
                                  bool (*peerSending)(const Slot &));

// Writes bytes to the socket fd until all are written (true) or the deadline of the tick clock passes or going
// returns false. Each write waits at most waitMs for the peer to take bytes; before each, going is asked whether to
// go on, told when the peer last took bytes (a write went through) or else when the writing began.
bool writeAnswer(int fd, std::string_view bytes, uint64_t deadlineMs, int waitMs,
                 const std::function<bool(uint64_t)> &going);

enum class ParseResult { ok, badVersion };
// Cuts every complete record from the start of buffer into out; an incomplete record stays in buffer.
ParseResult parseRecords(std::string &buffer, std::vector<Record> &out);

// Records of a stream: data in records of at most maxContent bytes; no data gives one empty record.
std::string encodeStream(uint8_t type, uint16_t requestId, std::string_view data);
std::string encodeEndRequest(uint16_t requestId, uint8_t protocolStatus);
// Name-value pairs as parameters carry them.
std::string encodeParams(const std::vector<std::pair<std::string, std::string>> &pairs);
// The pairs of params in order, up to the first that runs past the end.
std::vector<std::pair<std::string, std::string>> decodeParams(std::string_view params);

} // namespace fcgi

// Runs the responder on the socket of standard input (listening: every connection on its own thread, for as long as
// the socket accepts, which is the normal end; connected: that one connection). One request runs at a time; reading
// and writing never wait for it. False when standard input is no stream socket, or the one connection broke, timed
// out or sent a record of another version.
bool runFastCgiMode();

// Whether standard input is a stream socket, so that a line without command starts the responder.
bool fastCgiInputPresent();

// The document the request being answered posts, decoded; null when there is no request or it posts nothing.
const std::u16string *fastCgiRequestDocument();
// The job type the request being answered asks for; -1 when none.
int32_t fastCgiRequestJobType();
// Whether a request is being answered.
bool fastCgiRequestRunning();

// Adds the result lines of a validation to the reply of the request being answered (UTF-16LE); they are written
// when the request has ended. False when there is no request.
bool fastCgiSendResults(std::u16string_view text);

// Writes a message as one line of the request's standard error (UTF-8); false when there is no request. The last
// message is the reason given in the reply of a request that fails.
bool fastCgiWriteMessage(std::u16string_view text);
