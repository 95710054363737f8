#include "cmdline/fastcgi.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <cstdio>
#include <exception>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "base/charsets.h"
#include "base/document_sniff.h"
#include "base/encoding_check.h"
#include "base/encoding_detect.h"
#include "base/error_info.h"
#include "base/memory_stream.h"
#include "base/str_store.h"
#include "cmdline/cmdline_ids.h"
#include "cmdline/cmdline_state.h"
#include "cmdline/command_line.h"
#include "cmdline/engine_binding.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/socket.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace fcgi {

namespace {

void putHeader(std::string &out, uint8_t type, uint16_t requestId, size_t length) {
  const char header[8] = {static_cast<char>(version1),       static_cast<char>(type),
                          static_cast<char>(requestId >> 8), static_cast<char>(requestId & 0xFF),
                          static_cast<char>(length >> 8),    static_cast<char>(length & 0xFF),
                          0,                                 0};
  out.append(header, sizeof header);
}

void putLength(std::string &out, size_t length) {
  if (length < 128) {
    out += static_cast<char>(length);
    return;
  }
  out += static_cast<char>(0x80 | ((length >> 24) & 0x7F));
  out += static_cast<char>((length >> 16) & 0xFF);
  out += static_cast<char>((length >> 8) & 0xFF);
  out += static_cast<char>(length & 0xFF);
}

// A length of a name-value pair at pos; false when it runs past the end.
bool takeLength(std::string_view params, size_t &pos, size_t &length) {
  if (pos >= params.size()) return false;
  const auto byte = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(params[i])); };
  if (byte(pos) < 128) {
    length = byte(pos++);
    return true;
  }
  if (params.size() - pos < 4) return false;
  length = ((byte(pos) & 0x7F) << 24) | (byte(pos + 1) << 16) | (byte(pos + 2) << 8) | byte(pos + 3);
  pos += 4;
  return true;
}

} // namespace

ParseResult parseRecords(std::string &buffer, std::vector<Record> &out) {
  size_t pos = 0;
  const auto byte = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(buffer[i])); };
  while (buffer.size() - pos >= 8) {
    if (byte(pos) != version1) return ParseResult::badVersion;
    const size_t length = (byte(pos + 4) << 8) | byte(pos + 5);
    const size_t total = 8 + length + byte(pos + 6);
    if (buffer.size() - pos < total) break;
    Record record;
    record.type = static_cast<uint8_t>(byte(pos + 1));
    record.requestId = static_cast<uint16_t>((byte(pos + 2) << 8) | byte(pos + 3));
    record.content.assign(buffer, pos + 8, length);
    out.push_back(std::move(record));
    pos += total;
  }
  buffer.erase(0, pos);
  return ParseResult::ok;
}

std::string encodeStream(uint8_t type, uint16_t requestId, std::string_view data) {
  std::string out;
  do {
    const size_t chunk = data.size() < maxContent ? data.size() : maxContent;
    putHeader(out, type, requestId, chunk);
    out.append(data.substr(0, chunk));
    data.remove_prefix(chunk);
  } while (!data.empty());
  return out;
}

std::string encodeEndRequest(uint16_t requestId, uint8_t protocolStatus) {
  std::string out;
  putHeader(out, typeEndRequest, requestId, 8);
  out.append(4, '\0'); // application status
  out += static_cast<char>(protocolStatus);
  out.append(3, '\0');
  return out;
}

std::string encodeParams(const std::vector<std::pair<std::string, std::string>> &pairs) {
  std::string out;
  for (const auto &[name, value] : pairs) {
    putLength(out, name.size());
    putLength(out, value.size());
    out += name;
    out += value;
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> decodeParams(std::string_view params) {
  std::vector<std::pair<std::string, std::string>> pairs;
  size_t pos = 0;
  size_t nameLength = 0, valueLength = 0;
  while (takeLength(params, pos, nameLength) && takeLength(params, pos, valueLength)) {
    if (params.size() - pos < nameLength || params.size() - pos - nameLength < valueLength) break;
    pairs.emplace_back(std::string(params.substr(pos, nameLength)),
                       std::string(params.substr(pos + nameLength, valueLength)));
    pos += nameLength + valueLength;
  }
  return pairs;
}

std::vector<Slot *> chooseToClose(const std::vector<Slot *> &slots, size_t waiting, uint64_t nowMs,
                                  bool (*peerSending)(const Slot &)) {
  const auto since = [nowMs](const Slot *slot) { return nowMs - std::min(nowMs, slot->sinceMs); };
  std::vector<Slot *> stalled, idle, receiving;
  size_t receivingCount = 0;
  for (Slot *slot : slots) {
    if (slot->closing) {
      continue;
    } else if (slot->state == Slot::writing) {
      if (since(slot) >= static_cast<uint64_t>(stalledWriteMs)) stalled.push_back(slot);
    } else if (slot->state == Slot::receiving) {
      ++receivingCount;
      receiving.push_back(slot);
    } else if (slot->state == Slot::idle && since(slot) >= static_cast<uint64_t>(idleGraceMs)) {
      idle.push_back(slot);
    }
  }
  const auto earlier = [](const Slot *a, const Slot *b) { return a->sinceMs < b->sinceMs; };
  std::stable_sort(stalled.begin(), stalled.end(), earlier);
  std::stable_sort(receiving.begin(), receiving.end(), earlier);
  std::stable_sort(idle.begin(), idle.end(), [&](const Slot *a, const Slot *b) {
    return a->sentBytes == b->sentBytes ? earlier(a, b) : !a->sentBytes;
  });
  constexpr size_t unreserved = static_cast<size_t>(maxConnections - reservedConnections);
  std::vector<Slot *> chosen;
  size_t nextStalled = 0;
  while (stalled.size() - nextStalled > static_cast<size_t>(maxStalledConnections))
    chosen.push_back(stalled[nextStalled++]);
  const auto needed = [&] { return waiting > chosen.size(); };
  while (needed() && nextStalled < stalled.size()) chosen.push_back(stalled[nextStalled++]);
  for (Slot *slot : idle) {
    if (!needed()) break;
    if (!peerSending(*slot)) chosen.push_back(slot);
  }
  for (Slot *slot : receiving) {
    if (!needed() || receivingCount <= unreserved) break;
    if (peerSending(*slot)) continue;
    chosen.push_back(slot);
    --receivingCount;
  }
  return chosen;
}

bool writeAnswer(int fd, std::string_view bytes, uint64_t deadlineMs, int waitMs,
                 const std::function<bool(uint64_t)> &going) {
  uint64_t tookMs = sysclock::tickCountMs();
  while (!bytes.empty()) {
    const uint64_t now = sysclock::tickCountMs();
    if (now >= deadlineMs || !going(tookMs)) return false;
    const int64_t n =
        net::writeSome(fd, bytes.data(), bytes.size(),
                       static_cast<int>(std::min<uint64_t>(deadlineMs - now, static_cast<uint64_t>(waitMs))));
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
    if (n > 0) tookMs = sysclock::tickCountMs();
  }
  return true;
}

} // namespace fcgi

namespace {

// The header block that begins every reply, so that the web server takes the rest as the response body.
constexpr std::string_view replyHeader = "Status: 200 OK\r\nContent-Type: text/plain; charset=utf-16le\r\n\r\n";

// HTTP statuses of the replies of failed requests.
enum : int {
  statusOk = 200,
  statusBadRequest = 400,
  statusRequestTimeout = 408,
  statusTooLarge = 413,
  statusHeadersTooLarge = 431,
  statusUnsupportedType = 415,
  statusServerError = 500,
  statusUnavailable = 503,
};

std::string_view statusLine(int status) {
  switch (status) {
  case statusBadRequest: return "400 Bad Request";
  case statusRequestTimeout: return "408 Request Timeout";
  case statusTooLarge: return "413 Content Too Large";
  case statusHeadersTooLarge: return "431 Request Header Fields Too Large";
  case statusUnsupportedType: return "415 Unsupported Media Type";
  case statusUnavailable: return "503 Service Unavailable";
  default: return "500 Internal Server Error";
  }
}

// A request whose posted data reach this size gives the memory it used back to the system once it has been answered
// or dropped.
constexpr size_t largeRequestBytes = size_t{1} << 20;

struct Request {
  uint16_t id = 0;
  bool keepConnection = false;
  bool paramsComplete = false;
  bool stdinComplete = false;
  bool refused = false;    // answered already; what more it sends is read and dropped until its input ends
  uint64_t startedMs = 0;  // when its first byte arrived
  std::string params;
  std::string body;
  std::optional<std::u16string> commandLine;
  std::string contentType;
  std::u16string document;
  int32_t jobType = -1;
  bool optionsDialog = false;
  int status = statusOk;
  std::u16string reason;      // why the request failed: the text of its reply
  std::u16string lastMessage; // the last message written to its standard error
  std::string results;        // the result lines, UTF-16LE
  size_t heldBytes = 0;       // the bytes of params and body counted against the limits
};

using fcgi::Slot;

struct Connection {
  int fd = -1;
  Slot *slot = nullptr; // null for the one connection of standard input
  bool sentBytes = false; // the peer has sent something
  bool broken = false;
  bool endAfterAnswer = false; // a refused request that keeps no connection: it ends once its answer is written
  std::string input;
  std::optional<uint64_t> partialSinceMs; // when the bytes of input not yet cut into records began to arrive
  uint64_t lastActiveMs = 0; // when bytes last arrived or were written (or the connection began)
  std::string output; // records waiting to be written
  std::map<uint16_t, std::unique_ptr<Request>> requests;
  size_t heldBytes = 0;
};

// What all connections share: the count of connections served (those closing to make room not counted: they end
// at once), their slots and the bytes their requests hold.
struct Shared {
  std::mutex lock;
  std::condition_variable connectionEnded;
  int connections = 0;
  std::list<Slot> slots;
  size_t heldBytes = 0;
  int readTimeoutMs = fcgi::defaultReadTimeoutMs;
  int writeTimeoutMs = fcgi::defaultWriteTimeoutMs;
  int requestTimeoutMs = fcgi::defaultRequestTimeoutMs;
};

Shared &shared() {
  static Shared state;
  return state;
}

// One request runs at a time: the engine and the processor's state are the process's. A connection whose request
// ran last and that wants to run its next one while requests of other connections wait lets one of those run first
// (a plain mutex lets the thread that just gave it up take it again at once, so a connection with many requests in a
// row would run them all while the others wait); otherwise whoever asks while no request runs takes the turn, with
// no hand-over to a sleeping thread that would leave the engine idle. Held only while a request runs, never while a
// connection reads or writes.
class RequestTurns {
public:
  void lock(const void *connection) {
    std::unique_lock<std::mutex> guard(mutex_);
    if (connection == last_ && waiting_ > 0) {
      const uint64_t seen = turns_;
      othersTurn_.wait(guard, [&] { return turns_ != seen; });
    }
    ++waiting_;
    free_.wait(guard, [&] { return !taken_; });
    --waiting_;
    taken_ = true;
    last_ = connection;
    ++turns_;
    othersTurn_.notify_all();
  }
  void unlock() {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      taken_ = false;
    }
    free_.notify_one();
  }

private:
  std::mutex mutex_;
  std::condition_variable free_;       // no request runs
  std::condition_variable othersTurn_; // another request has begun
  bool taken_ = false;                 // a request runs
  int waiting_ = 0;                    // requests waiting for no request to run
  const void *last_ = nullptr;         // the connection whose request began last
  uint64_t turns_ = 0;                 // requests begun
};

RequestTurns &requestLock() {
  static RequestTurns turns;
  return turns;
}

// The request being run and its connection; set only while requestLock is held, by the thread that holds it.
Connection *connection = nullptr;
Request *current = nullptr;

void send(Connection &served, const std::string &bytes) { served.output += bytes; }

bool markSlot(Connection &served, Slot::State state, uint64_t sinceMs);

// Writes what waits to be written. The write time-out bounds the whole of it: a peer that has not taken it all by
// then, or whose connection was closed to make room meanwhile, breaks the connection.
void flush(Connection &served) {
  if (served.broken || served.output.empty()) return;
  const uint64_t deadline = sysclock::tickCountMs() + static_cast<uint64_t>(shared().writeTimeoutMs);
  // Short waits, so that a connection closed to make room notices it soon.
  served.broken = !fcgi::writeAnswer(served.fd, served.output, deadline, 100, [&](uint64_t tookMs) {
    served.lastActiveMs = tookMs;
    return markSlot(served, Slot::writing, tookMs);
  });
  served.output.clear();
  served.output.shrink_to_fit();
  if (!served.broken) markSlot(served, Slot::working, 0);
}

void sendText(Connection &served, const Request &request, uint8_t type, std::u16string_view text) {
  send(served, fcgi::encodeStream(type, request.id, u16::toUtf8(text)));
}

// Marks the request failed with the status and the reason (the first failure wins) and logs the reason on its
// standard error.
void failRequest(Connection &served, Request &request, int status, std::u16string_view reason) {
  sendText(served, request, fcgi::typeStderr, std::u16string(reason) + u"\n");
  if (request.status != statusOk) return;
  request.status = status;
  request.reason = reason;
}

// Names of the standard gateway parameters a web server passes with every request; they are taken silently.
bool isGatewayParameter(std::string_view name) {
  static constexpr std::string_view prefixes[] = {"HTTP_",   "REQUEST_", "SERVER_",  "REMOTE_",      "SCRIPT_",
                                                  "DOCUMENT_", "CONTENT_", "QUERY_STRING", "GATEWAY_INTERFACE",
                                                  "PATH_",   "HTTPS",    "REDIRECT_", "AUTH_TYPE"};
  for (std::string_view prefix : prefixes)
    if (name.substr(0, prefix.size()) == prefix) return true;
  return false;
}

void applyParams(Connection &served, Request &request) {
  for (const auto &[name, value] : fcgi::decodeParams(request.params)) {
    if (name == "COMMANDLINEARGS") {
      request.commandLine = u16::fromUtf8(value);
    } else if (name == "QNBJOBTYPE") {
      const int32_t type = value.empty() ? -1 : u16::toInt(u16::fromUtf8(value).c_str());
      if (type == 6 || type == 9 || type == 10 || type == 14) request.jobType = type;
      else sendText(served, request, fcgi::typeStderr, u"Ignoring unsupported value for parameter QNBJOBTYPE\n");
    } else if (name == "HWND") {
    } else if (name == "SHOWZAZUVERIVOPTIONSDIALOG") {
      request.optionsDialog = true;
    } else if (name == "CONTENT_TYPE") {
      request.contentType = value;
    } else if (!isGatewayParameter(name)) {
      sendText(served, request, fcgi::typeStderr, u"Ignoring unrecognized parameter: " + u16::fromUtf8(name) + u"\n");
    }
  }
  request.params.clear();
  request.params.shrink_to_fit();
}

// How much of a posted document is read for its own charset declaration.
constexpr uint64_t declarationScanBytes = 1024;

// The charset a content type declares, lowercased; empty when none.
std::string declaredCharset(std::string_view contentType) {
  std::string lower(contentType);
  for (char &c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  size_t pos = lower.find("charset=");
  if (pos == std::string::npos) return {};
  size_t end = lower.find(';', pos);
  std::string value = lower.substr(pos + 8, end == std::string::npos ? std::string::npos : end - pos - 8);
  while (!value.empty() && (value.back() == ' ' || value.back() == '"')) value.pop_back();
  while (!value.empty() && (value.front() == ' ' || value.front() == '"')) value.erase(0, 1);
  return value;
}

// Decodes the posted bytes by the declared charset (UTF-8 when none), a label of the Encoding Standard; false, with
// the request failed, for an unknown charset, bytes that are not text of that charset (the first bad one named with
// its position), or a NUL character (which would end the document early). The label "utf-16" takes its byte order
// from a byte-order mark, little-endian without one; the mark of the charset's own encoding is skipped.
bool decodeBody(Connection &served, Request &request) {
  const std::string charset = declaredCharset(request.contentType);
  std::u16string charsetName = charset.empty() ? u"utf-8" : u16::fromUtf8(charset);
  const std::string &body = request.body;
  const auto *bytes = reinterpret_cast<const unsigned char *>(body.data());
  int32_t codePage = codePageFromEncodingLabel(charsetName.c_str());
  if (charset.empty()) {
    // Without a posted charset the document's own declaration decides, as for a page without one in its HTTP
    // header: a byte-order mark, the XML declaration, a meta element or @charset at the start.
    const CodePageInfo declared =
        detectCharsetOfBuffer(bytes, std::min<uint64_t>(body.size(), declarationScanBytes), documentKinds::html);
    const char16_t *name = declared.codePage >= 0 && codepage::isKnown(declared.codePage)
                               ? charsetNameFromCodePage(declared.codePage)
                               : nullptr;
    if (name) {
      codePage = declared.codePage;
      charsetName = name;
    }
  }
  if (charset == "utf-16") {
    codePage = body.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF ? 1201 : 1200;
  }
  if (codePage < 0 || !codepage::isKnown(codePage)) {
    failRequest(served, request, statusUnsupportedType,
                u"The charset \"" + charsetName + u"\" of the posted document is not supported.");
    return false;
  }
  const size_t skip = static_cast<size_t>(bomLengthForCodePage(codePage, bytes, body.size()));
  const std::u16string nulText = u"The posted document holds a NUL character, which is no part of a text document.";
  // Bytes that are not text of the charset would be dropped or replaced by the decoding: the request is refused,
  // naming the first of them.
  EncodingCheck check;
  check.data = bytes + skip;
  check.size = body.size() - skip;
  check.codePage = codePage;
  if (!reportDocumentEncodingProblem(check)) {
    if (check.resultFlags & EncodingCheck::foundNul) {
      failRequest(served, request, statusBadRequest, nulText);
      return false;
    }
    StrStore problem;
    check.errors->getText(problem);
    failRequest(served, request, statusBadRequest, problem.view());
    return false;
  }
  StrStore text;
  if (text.setStringFromCodePageValue(bytes + skip, static_cast<int64_t>(body.size() - skip), codePage,
                                      StrStore::codePageMarkSkipped) < 0) {
    failRequest(served, request, statusBadRequest, u"The posted document is not valid " + charsetName + u" text.");
    return false;
  }
  request.document.assign(text.view());
  if (request.document.find(u'\0') != std::u16string::npos) {
    failRequest(served, request, statusBadRequest, nulText);
    return false;
  }
  return true;
}

// The settings of the process that a request may change while it runs; a request starts from them and leaves
// them as it found them.
class ProcessSettings {
public:
  ProcessSettings() : state_(commandLineState()) {
    exitCodeMode_ = state_.exitCodeMode;
    status_ = state_.status;
    errorTotal_ = state_.errorTotal;
    warningTotal_ = state_.warningTotal;
    jobFlag2Value_ = state_.unattendedValue;
    quiet_ = state_.quiet;
    minimize_ = state_.minimize;
    debugLog_ = state_.debugLog;
    setJobFlag1_ = state_.machineReadable;
    inCommandFile_ = state_.inCommandFile;
    msgWindowName_ = state_.msgWindowName;
  }
  ~ProcessSettings() {
    state_.reset(0);
    state_.exitCodeMode = exitCodeMode_;
    state_.status = status_;
    state_.errorTotal = errorTotal_;
    state_.warningTotal = warningTotal_;
    state_.unattendedValue = jobFlag2Value_;
    state_.quiet = quiet_;
    state_.minimize = minimize_;
    state_.debugLog = debugLog_;
    state_.machineReadable = setJobFlag1_;
    state_.inCommandFile = inCommandFile_;
    state_.msgWindowName = std::move(msgWindowName_);
  }
  ProcessSettings(const ProcessSettings &) = delete;
  ProcessSettings &operator=(const ProcessSettings &) = delete;

private:
  CommandLineState &state_;
  int32_t exitCodeMode_, status_, errorTotal_, warningTotal_, jobFlag2Value_;
  bool quiet_, minimize_, debugLog_, setJobFlag1_, inCommandFile_;
  std::optional<StrStore> msgWindowName_;
};

void runRequestBody(Connection &served, Request &request) {
  CommandLineState &state = commandLineState();
  applyParams(served, request);
  state.reset(0);
  bool ok = false;
  int failure = statusServerError;
  if (!request.body.empty()) {
    if (!decodeBody(served, request)) return;
    ok = validateDocument(nullptr);
  } else if (request.optionsDialog) {
    failRequest(served, request, statusBadRequest, u"FastCGI requests cannot open the options dialog.");
    return;
  } else if (!request.commandLine || request.commandLine->empty()) {
    state.moreInfo.setError(cmdline::errFastCgiNothingToDo,
                            u"FastCGI mode requests require the COMMANDLINEARGS param or document data from STDIN, "
                            u"but neither was supplied");
    failure = statusBadRequest;
  } else {
    ok = runCommandLine(nullptr, *request.commandLine, true);
    failure = statusBadRequest; // a request may only run what changes nothing; anything else is refused
  }
  if (ok) return;
  std::u16string reason = request.lastMessage;
  if (state.moreInfo.hasError()) {
    StrStore text;
    state.moreInfo.getText(text);
    reason = text.view();
  }
  if (reason.empty()) reason = u"The request failed.";
  failRequest(served, request, failure, reason);
}

// Queues the reply (the status, the results or the reason of the failure), the end of the output stream and the
// end of the request.
void finishRequest(Connection &served, Request &request) {
  std::string reply;
  if (request.status == statusOk) {
    reply.reserve(replyHeader.size() + request.results.size());
    reply += replyHeader;
    reply += request.results;
  } else {
    reply = "Status: ";
    reply += statusLine(request.status);
    reply += "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n";
    reply += u16::toUtf8(request.reason);
    reply += '\n';
  }
  request.results.clear();
  request.results.shrink_to_fit();
  send(served, fcgi::encodeStream(fcgi::typeStdout, request.id, reply));
  send(served, fcgi::encodeStream(fcgi::typeStdout, request.id, {}));
  send(served, fcgi::encodeEndRequest(request.id, fcgi::requestComplete));
}

// Gives up the bytes the request holds (and the memory they took, when they were many).
void releaseBytes(Connection &served, Request &request) {
  const size_t held = request.heldBytes;
  request.heldBytes = 0;
  request.params = std::string();
  request.body = std::string();
  request.document = std::u16string();
  served.heldBytes -= held;
  {
    Shared &all = shared();
    std::lock_guard<std::mutex> guard(all.lock);
    all.heldBytes -= held;
  }
  if (held >= largeRequestBytes) sysinfo::returnFreeMemory();
}

// Forgets the request and the bytes it held.
void removeRequest(Connection &served, uint16_t id) {
  auto found = served.requests.find(id);
  if (found == served.requests.end()) return;
  releaseBytes(served, *found->second);
  served.requests.erase(found);
}

// Runs the request, writes its answer and removes it; done is set when the connection is to end after it. The
// answer is written before the connection's next request runs, so a peer that does not take its answers gets no
// more of its requests run than the connection's buffers hold answers of.
void runRequest(Connection &served, uint16_t id, bool &done) {
  Request &request = *served.requests[id];
  {
    requestLock().lock(&served);
    const struct Unlock {
      ~Unlock() { requestLock().unlock(); }
    } unlock;
    connection = &served;
    current = &request;
    try {
      ProcessSettings settings;
      runRequestBody(served, request);
    } catch (const std::exception &e) {
      failRequest(served, request, statusServerError, u"2014041600: " + u16::fromUtf8(e.what()));
    }
    current = nullptr;
    connection = nullptr;
  }
  finishRequest(served, request);
  if (!request.keepConnection) done = true;
  removeRequest(served, id);
  flush(served);
}

// Answers a request at once with the status and reason (nothing of it runs) and gives up what it holds. On a
// connection that is kept, the rest of its input is still read (and dropped) up to its end; one that is not kept
// ends once the answer is written.
void refuseRequest(Connection &served, Request &request, int status, const char16_t *reason) {
  failRequest(served, request, status, reason);
  finishRequest(served, request);
  request.refused = true;
  releaseBytes(served, request);
  if (!request.keepConnection) served.endAfterAnswer = true;
}

// How long a connection ending after a refused request's answer reads and drops what its peer still sends.
constexpr int lingerMs = 2000;

// Ends the connection after its answer: the sending direction first, so that the peer reads the end of the answer
// (a web server that keeps no connection waits for it), then what the peer still sends is read and dropped until
// it ends too or the linger time passes, since a socket closed with bytes unread is reset and the answer in flight
// would be lost with it.
void endAfterAnswer(Connection &served) {
  net::shutDownSending(served.fd);
  const uint64_t until = sysclock::tickCountMs() + lingerMs;
  char chunk[65536];
  for (uint64_t now = sysclock::tickCountMs(); now < until; now = sysclock::tickCountMs()) {
    if (net::waitReadable(served.fd, static_cast<int>(until - now)) <= 0 ||
        net::readSome(served.fd, chunk, sizeof chunk) <= 0)
      break;
  }
}

// Drops a record of a refused request; its request is forgotten at the end of its input.
void dropRecord(Connection &served, Request &request, const fcgi::Record &record, bool &done) {
  if (record.type != fcgi::typeStdin || !record.content.empty()) return;
  if (!request.keepConnection) done = true;
  removeRequest(served, request.id);
}

// Adds a record of the parameter or input stream to its buffer (an empty one ends the stream); false when the
// request was refused because the stream grew beyond its limit or the bytes held would pass the connection's or
// the process's limit.
bool takeStreamRecord(Connection &served, Request &request, const std::string &content, std::string &buffer,
                      bool &complete) {
  const bool params = &buffer == &request.params;
  if (buffer.size() + content.size() > (params ? fcgi::maxParamsBytes : fcgi::maxBodyBytes)) {
    refuseRequest(served, request, params ? statusHeadersTooLarge : statusTooLarge,
                  params ? u"The parameters of the request are too large." : u"The posted document is too large.");
    return false;
  }
  bool overLimit = served.heldBytes + content.size() > fcgi::maxConnectionBytes;
  if (!overLimit) {
    Shared &all = shared();
    std::lock_guard<std::mutex> guard(all.lock);
    overLimit = all.heldBytes + content.size() > fcgi::maxHeldBytes;
    if (!overLimit) all.heldBytes += content.size();
  }
  if (overLimit) {
    refuseRequest(served, request, statusUnavailable,
                  u"The server holds too much posted data at this time; the request is refused.");
    return false;
  }
  request.heldBytes += content.size();
  served.heldBytes += content.size();
  buffer += content;
  complete = content.empty();
  return true;
}

// The answer to a management record (request id 0): the values asked for by FCGI_GET_VALUES that the responder
// knows, and FCGI_UNKNOWN_TYPE for any other type.
void answerManagementRecord(Connection &served, const fcgi::Record &record) {
  if (record.type != fcgi::typeGetValues) {
    std::string body(8, '\0');
    body[0] = static_cast<char>(record.type);
    send(served, fcgi::encodeStream(fcgi::typeUnknownType, 0, body));
    return;
  }
  std::vector<std::pair<std::string, std::string>> known;
  for (const auto &asked : fcgi::decodeParams(record.content)) {
    if (asked.first == "FCGI_MAX_CONNS") known.emplace_back(asked.first, std::to_string(fcgi::maxConnections));
    else if (asked.first == "FCGI_MAX_REQS")
      known.emplace_back(asked.first, std::to_string(fcgi::maxConnections * fcgi::maxOpenRequests));
    else if (asked.first == "FCGI_MPXS_CONNS") known.emplace_back(asked.first, "1");
  }
  send(served, fcgi::encodeStream(fcgi::typeGetValuesResult, 0, fcgi::encodeParams(known)));
}

void dispatch(Connection &served, fcgi::Record &record, uint64_t arrivedMs, bool &done) {
  if (record.requestId == 0) {
    answerManagementRecord(served, record);
    return;
  }
  auto found = served.requests.find(record.requestId);
  Request *request = found == served.requests.end() ? nullptr : found->second.get();
  switch (record.type) {
  case fcgi::typeBeginRequest: {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(record.content[i]); };
    if (record.content.size() != 8 || ((byte(0) << 8) | byte(1)) != fcgi::roleResponder) {
      send(served, fcgi::encodeEndRequest(record.requestId, fcgi::unknownRole));
    } else if (request) {
      sendText(served, *request, fcgi::typeStderr, u"*** FCGI_BEGIN_REQUEST: requestId already exists; ignoring\n");
    } else {
      Request created;
      created.id = record.requestId;
      created.keepConnection = (byte(2) & fcgi::keepConnectionFlag) != 0;
      created.startedMs = arrivedMs;
      if (served.requests.size() >= fcgi::maxOpenRequests) {
        failRequest(served, created, statusUnavailable,
                    u"Too many requests are open on this connection; the request is refused.");
        finishRequest(served, created);
        if (!created.keepConnection) done = true;
        return;
      }
      served.requests[record.requestId] = std::make_unique<Request>(std::move(created));
    }
    return;
  }
  case fcgi::typeAbortRequest:
    if (!request) return;
    if (!request->refused) send(served, fcgi::encodeEndRequest(request->id, fcgi::requestComplete));
    if (!request->keepConnection) done = true;
    removeRequest(served, request->id);
    return;
  case fcgi::typeParams:
  case fcgi::typeStdin:
    if (!request) return;
    if (request->refused) {
      dropRecord(served, *request, record, done);
      return;
    }
    if (record.type == fcgi::typeParams
            ? !takeStreamRecord(served, *request, record.content, request->params, request->paramsComplete)
            : !takeStreamRecord(served, *request, record.content, request->body, request->stdinComplete))
      return;
    break;
  default:
    return;
  }
  if (request->paramsComplete && request->stdinComplete) runRequest(served, request->id, done);
}

// Reads what arrives and appends it to the input; false at the end of the stream or on an error.
bool readInput(Connection &served) {
  char chunk[65536];
  const int64_t n = net::readSome(served.fd, chunk, sizeof chunk);
  if (n <= 0) {
    served.broken = n < 0;
    return false;
  }
  served.input.append(chunk, static_cast<size_t>(n));
  served.sentBytes = true;
  served.lastActiveMs = sysclock::tickCountMs();
  return true;
}

// When the oldest request still arriving on the connection (or the oldest bytes not yet cut into records) began
// to arrive; nothing when the connection is idle.
std::optional<uint64_t> arrivingSince(const Connection &served) {
  std::optional<uint64_t> since = served.partialSinceMs;
  for (const auto &[id, request] : served.requests)
    if (!since || request->startedMs < *since) since = request->startedMs;
  return since;
}

// Tells the thread that accepts connections what the connection is doing; false when it was closed to make room.
bool markSlot(Connection &served, Slot::State state, uint64_t sinceMs) {
  if (!served.slot) return true;
  Shared &all = shared();
  std::lock_guard<std::mutex> guard(all.lock);
  Slot &slot = *served.slot;
  if (slot.closing) return false;
  slot.sinceMs = sinceMs;
  slot.sentBytes = served.sentBytes;
  slot.state = state;
  return true;
}

enum class Wait { ready, idleTimeOut, pastDeadline, closed };

// Waits for bytes for the read time-out and, while a request arrives, no longer than its deadline.
Wait waitForInput(Connection &served) {
  const Shared &all = shared();
  const std::optional<uint64_t> since = arrivingSince(served);
  const uint64_t now = sysclock::tickCountMs();
  if (!markSlot(served, since ? Slot::receiving : Slot::idle, since.value_or(served.lastActiveMs))) return Wait::closed;
  int64_t waitMs = all.readTimeoutMs;
  const uint64_t deadline = since ? *since + static_cast<uint64_t>(all.requestTimeoutMs) : 0;
  if (since) {
    if (now >= deadline) return Wait::pastDeadline;
    waitMs = std::min<int64_t>(waitMs, static_cast<int64_t>(deadline - now));
  }
  const int ready = net::waitReadable(served.fd, static_cast<int>(waitMs));
  if (!markSlot(served, Slot::working, 0)) return Wait::closed;
  if (ready != 0) return Wait::ready; // an error shows in the read
  return since && sysclock::tickCountMs() >= deadline ? Wait::pastDeadline : Wait::idleTimeOut;
}

// Answers every request still arriving past the deadline with 408.
void refuseLateRequests(Connection &served) {
  for (auto &[id, request] : served.requests)
    if (!request->refused)
      refuseRequest(served, *request, statusRequestTimeout,
                    u"The request did not arrive in whole within its time limit; it is refused.");
  flush(served);
}

// Serves one connection: false when it broke, timed out, was closed to make room or sent a record of another
// version. Every record that has arrived is handled before the next read, so requests sent one right behind the
// other are all answered.
bool serveConnection(int fd, Slot *slot) {
  const Shared &all = shared();
  Connection served;
  served.fd = fd;
  served.slot = slot;
  served.lastActiveMs = sysclock::tickCountMs();
  net::setTimeouts(fd, all.readTimeoutMs, all.writeTimeoutMs);
  bool ok = true;
  try {
    for (bool done = false; !done;) {
      const Wait wait = waitForInput(served);
      if (wait == Wait::pastDeadline) {
        refuseLateRequests(served);
        if (!served.broken) endAfterAnswer(served);
      }
      const uint64_t arrivedMs = served.partialSinceMs.value_or(sysclock::tickCountMs());
      if (wait != Wait::ready || !readInput(served)) {
        ok = wait == Wait::ready && !served.broken;
        break;
      }
      std::vector<fcgi::Record> records;
      if (fcgi::parseRecords(served.input, records) == fcgi::ParseResult::badVersion) ok = false;
      if (!records.empty() || served.input.empty()) served.partialSinceMs.reset();
      if (!served.input.empty() && !served.partialSinceMs) served.partialSinceMs = sysclock::tickCountMs();
      for (fcgi::Record &record : records) {
        dispatch(served, record, arrivedMs, done);
        if (done || served.broken) break;
      }
      flush(served);
      served.lastActiveMs = sysclock::tickCountMs();
      if (!ok || served.broken) {
        ok = false;
        break;
      }
      if (served.endAfterAnswer) {
        endAfterAnswer(served);
        break;
      }
    }
  } catch (const std::exception &e) {
    // Memory that could not be had ends this connection only.
    std::fprintf(stderr, "promptworker: a FastCGI connection ended: %s\n", e.what());
    ok = false;
  }
  while (!served.requests.empty()) removeRequest(served, served.requests.begin()->first);
  return ok;
}

// A time-out in milliseconds from the environment variable, or fallback when it is not set or not a positive
// number.
int timeoutFromEnvironment(const char *name, int fallback) {
  const std::u16string text = sysinfo::environmentValue(name);
  const int32_t value = text.empty() ? 0 : u16::toInt(text.c_str());
  return value > 0 ? value : fallback;
}

// A connection served on its own thread.
struct Served {
  std::thread thread;
  std::atomic<bool> ended{false};
};

// Closes the connections chooseToClose picks with waiting peers that found no slot free.
void makeRoom(Shared &all, size_t waiting) {
  std::lock_guard<std::mutex> guard(all.lock);
  std::vector<Slot *> slots;
  slots.reserve(all.slots.size());
  for (Slot &slot : all.slots) slots.push_back(&slot);
  const auto peerSending = [](const Slot &slot) { return net::bytesWaiting(slot.fd) != 0; };
  for (Slot *victim : fcgi::chooseToClose(slots, waiting, sysclock::tickCountMs(), peerSending)) {
    victim->closing = true;
    --all.connections;
    net::shutDown(victim->fd);
  }
}

// Whether a slot is free for a connection whose bytes wait.
bool slotFree(Shared &all) {
  std::lock_guard<std::mutex> guard(all.lock);
  return all.connections < fcgi::maxConnections;
}

// A connection accepted whose peer has sent nothing yet: it holds no slot until its first bytes arrive.
struct Waiting {
  int fd = -1;
  uint64_t sinceMs = 0;
};

// Accepts connections until the listening socket fails. A connection gets a slot, and a thread that serves it, once
// its peer's first bytes have arrived, in the order the connections came, at most maxConnections at once; until
// then it waits here, at most maxWaiting of them (the oldest silent one is closed for a newer), each for the read
// time-out. So peers that connect and send nothing, however often they come back, never keep a slot from a peer
// that sends its request. At the end the connections whose bytes wait are served; the others are closed. Waits for
// the connections being served before it returns.
void serveListeningSocket() {
  Shared &all = shared();
  // A termination request ends the responder as a stop of the listening socket does.
  net::stopListeningAtTermination(0);
  std::list<Served> running;
  const auto reap = [&] {
    for (auto it = running.begin(); it != running.end();) {
      if (!it->ended) {
        ++it;
        continue;
      }
      it->thread.join();
      it = running.erase(it);
    }
  };
  const auto serve = [&](int fd) {
    reap();
    std::list<Slot>::iterator slot;
    {
      std::lock_guard<std::mutex> guard(all.lock);
      ++all.connections;
      slot = all.slots.insert(all.slots.end(), Slot{fd});
    }
    Served &served = running.emplace_back();
    served.thread = std::thread([fd, slot, &served, &all] {
      serveConnection(fd, &*slot);
      {
        // The slot goes before the descriptor is closed, so that no other connection's descriptor of the same
        // number is shut down for it.
        std::lock_guard<std::mutex> guard(all.lock);
        if (!slot->closing) --all.connections;
        all.slots.erase(slot);
      }
      net::closeSocket(fd);
      all.connectionEnded.notify_all();
      served.ended = true;
    });
  };
  const auto waitForFreeSlot = [&] {
    std::unique_lock<std::mutex> guard(all.lock);
    all.connectionEnded.wait_for(guard, std::chrono::milliseconds(100),
                                 [&] { return all.connections < fcgi::maxConnections; });
  };
  std::deque<Waiting> waiting;
  std::vector<int> fds;
  std::vector<uint8_t> readable;
  size_t blocked = 0;      // connections whose bytes wait that found no slot
  uint64_t roomMadeMs = 0; // when makeRoom last ran
  for (;;) {
    if (blocked) waitForFreeSlot();
    fds.assign(1, 0);
    for (const Waiting &w : waiting) fds.push_back(w.fd);
    if (net::waitAnyReadable(fds, blocked ? 0 : 100, readable) < 0) break;
    const uint64_t now = sysclock::tickCountMs();
    blocked = 0;
    std::deque<Waiting> still;
    for (size_t i = 0; i < waiting.size(); ++i) {
      const Waiting &w = waiting[i];
      if (readable[i + 1]) {
        if (net::bytesWaiting(w.fd) == 0) {
          net::closeSocket(w.fd); // ended (or failed) before it sent anything
        } else if (blocked == 0 && slotFree(all)) {
          serve(w.fd);
        } else {
          ++blocked;
          still.push_back(w);
        }
      } else if (now - w.sinceMs >= static_cast<uint64_t>(all.readTimeoutMs)) {
        net::closeSocket(w.fd);
      } else {
        still.push_back(w);
      }
    }
    waiting.swap(still);
    // For waiting peers at once, else a few times a second, so that stalled connections beyond those that may stay
    // are closed soon after they stall.
    if (blocked || now - roomMadeMs >= 100) {
      makeRoom(all, blocked);
      roomMadeMs = now;
    }
    if (!readable[0]) continue;
    if (waiting.size() >= fcgi::maxWaiting) {
      const auto silent = std::find_if(waiting.begin(), waiting.end(),
                                       [](const Waiting &w) { return net::bytesWaiting(w.fd) == 0; });
      if (silent == waiting.end()) continue; // every waiting peer has sent: the new ones wait in the backlog
      net::closeSocket(silent->fd);
      waiting.erase(silent);
    }
    const int fd = net::acceptConnection(0);
    if (fd < 0) break;
    waiting.push_back(Waiting{fd, now});
  }
  for (const Waiting &w : waiting) {
    if (net::bytesWaiting(w.fd) == 0) {
      net::closeSocket(w.fd);
      continue;
    }
    while (!slotFree(all)) {
      makeRoom(all, 1);
      waitForFreeSlot();
    }
    serve(w.fd);
  }
  for (Served &served : running) served.thread.join();
}

} // namespace

bool fastCgiInputPresent() { return net::socketKind(0) != net::SocketKind::none; }

bool runFastCgiMode() {
  CommandLineState &state = commandLineState();
  state.quiet = true;
  const net::SocketKind kind = net::socketKind(0);
  if (kind == net::SocketKind::none) {
    std::fputs("Cannot get a handle to standard input which is required for \"FastCGI\" mode.\n", stderr);
    return false;
  }
  Shared &all = shared();
  all.readTimeoutMs = timeoutFromEnvironment("PROMPTWORKER_READ_TIMEOUT_MS", fcgi::defaultReadTimeoutMs);
  all.writeTimeoutMs = timeoutFromEnvironment("PROMPTWORKER_WRITE_TIMEOUT_MS", fcgi::defaultWriteTimeoutMs);
  all.requestTimeoutMs = timeoutFromEnvironment("PROMPTWORKER_REQUEST_TIMEOUT_MS", fcgi::defaultRequestTimeoutMs);
  // The posted documents of requests, up to 16 MiB each, come and go while the responder runs for days.
  sysinfo::returnLargeBlocksWhenFreed(largeRequestBytes);
  state.fastCgiActive = true;
  if (kind == net::SocketKind::connected) return serveConnection(0, nullptr);
  serveListeningSocket();
  return true;
}

const std::u16string *fastCgiRequestDocument() {
  return current && !current->body.empty() ? &current->document : nullptr;
}

int32_t fastCgiRequestJobType() { return current ? current->jobType : -1; }

bool fastCgiRequestRunning() { return current != nullptr; }

bool fastCgiSendResults(std::u16string_view text) {
  if (!current) return false;
  std::string &bytes = current->results;
  bytes.reserve(bytes.size() + text.size() * 2);
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return true;
}

bool fastCgiWriteMessage(std::u16string_view text) {
  if (!current) return false;
  std::u16string line(text);
  for (size_t pos; (pos = line.find(u"\n\n")) != std::u16string::npos;) line.replace(pos, 2, u" ");
  for (char16_t &c : line)
    if (c == u'\n') c = u' ';
  current->lastMessage = line;
  line += u'\n';
  sendText(*connection, *current, fcgi::typeStderr, line);
  return true;
}
