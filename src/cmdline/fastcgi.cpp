#include "cmdline/fastcgi.h"

#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "base/charsets.h"
#include "base/str_store.h"
#include "cmdline/cmdline_ids.h"
#include "cmdline/cmdline_state.h"
#include "cmdline/command_line.h"
#include "cmdline/engine_binding.h"
#include "platform/socket.h"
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

} // namespace fcgi

namespace {

// The header block that begins every reply, so that the web server takes the rest as the response body.
constexpr std::string_view replyHeader = "Status: 200 OK\r\nContent-Type: text/plain; charset=utf-16le\r\n\r\n";

struct Request {
  uint16_t id = 0;
  bool keepConnection = false;
  bool paramsComplete = false;
  bool stdinComplete = false;
  bool headerSent = false;
  std::string params;
  std::string body;
  std::optional<std::u16string> commandLine;
  std::string contentType;
  std::u16string document;
  int32_t jobType = -1;
  bool optionsDialog = false;
};

struct Connection {
  int fd = -1;
  bool broken = false;
  std::string input;
  std::map<uint16_t, std::unique_ptr<Request>> requests;
};

// The connection being served and the request being answered (the responder is single-threaded).
Connection *connection = nullptr;
Request *current = nullptr;

void send(const std::string &bytes) {
  if (connection->broken) return;
  if (!net::writeAll(connection->fd, bytes.data(), bytes.size())) connection->broken = true;
}

void sendText(const Request &request, uint8_t type, std::u16string_view text) {
  send(fcgi::encodeStream(type, request.id, u16::toUtf8(text)));
}

void sendOutput(Request &request, std::string data) {
  if (!request.headerSent) {
    data.insert(0, replyHeader);
    request.headerSent = true;
  }
  if (!data.empty()) send(fcgi::encodeStream(fcgi::typeStdout, request.id, data));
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

void applyParams(Request &request) {
  for (const auto &[name, value] : fcgi::decodeParams(request.params)) {
    if (name == "COMMANDLINEARGS") {
      request.commandLine = u16::fromUtf8(value);
    } else if (name == "QNBJOBTYPE") {
      const int32_t type = value.empty() ? -1 : u16::toInt(u16::fromUtf8(value).c_str());
      if (type == 6 || type == 9 || type == 10 || type == 14) request.jobType = type;
      else sendText(request, fcgi::typeStderr, u"Ignoring unsupported value for parameter QNBJOBTYPE\n");
    } else if (name == "HWND") {
    } else if (name == "SHOWZAZUVERIVOPTIONSDIALOG") {
      request.optionsDialog = true;
    } else if (name == "CONTENT_TYPE") {
      request.contentType = value;
    } else if (!isGatewayParameter(name)) {
      sendText(request, fcgi::typeStderr, u"Ignoring unrecognized parameter: " + u16::fromUtf8(name) + u"\n");
    }
  }
  request.params.clear();
  request.params.shrink_to_fit();
}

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

// Decodes the posted bytes by the declared charset (UTF-8 when none); false with a message for an unknown one.
bool decodeBody(Request &request) {
  const std::string charset = declaredCharset(request.contentType);
  const std::string &body = request.body;
  if (charset == "utf-16" || charset == "utf-16le" || charset == "utf-16be" || charset == "ucs-2") {
    bool bigEndian = charset == "utf-16be";
    size_t start = 0;
    if (body.size() >= 2 && charset == "utf-16") {
      const auto b0 = static_cast<unsigned char>(body[0]), b1 = static_cast<unsigned char>(body[1]);
      if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
        bigEndian = b0 == 0xFE;
        start = 2;
      }
    }
    request.document.clear();
    for (size_t i = start; i + 1 < body.size(); i += 2) {
      const auto lo = static_cast<unsigned char>(body[bigEndian ? i + 1 : i]);
      const auto hi = static_cast<unsigned char>(body[bigEndian ? i : i + 1]);
      request.document += static_cast<char16_t>(lo | (hi << 8));
    }
    return true;
  }
  const int32_t codePage = charset.empty() ? 65001 : codePageFromCharsetName(u16::fromUtf8(charset).c_str());
  StrStore text;
  if (codePage < 0 || text.setStringFromCodePageValue(body.data(), static_cast<int64_t>(body.size()), codePage) < 0) {
    sendText(request, fcgi::typeStderr,
             u"The charset \"" + u16::fromUtf8(charset) + u"\" of the posted document is not supported.\n");
    return false;
  }
  request.document.assign(text.view());
  return true;
}

void runRequestBody(Request &request) {
  CommandLineState &state = commandLineState();
  applyParams(request);
  current = &request;
  state.reset(0);
  bool ok = false;
  if (!request.body.empty()) {
    ok = decodeBody(request) && validateDocument(nullptr);
  } else if (request.optionsDialog) {
    showMessage(nullptr, u"FastCGI requests cannot open the options dialog.", u"Brindle: Error", 0, u"");
  } else if (!request.commandLine || request.commandLine->empty()) {
    state.moreInfo.setError(cmdline::errFastCgiNothingToDo,
                            u"FastCGI mode requests require the COMMANDLINEARGS param or document data from STDIN, "
                            u"but neither was supplied");
  } else {
    ok = runCommandLine(nullptr, *request.commandLine, true);
  }
  if (!ok && state.moreInfo.hasError()) {
    StrStore text;
    state.moreInfo.getText(text);
    sendText(request, fcgi::typeStderr, std::u16string(text.view()) + u"\n");
  }
}

// Sends the end of the output stream and the end of the request.
void finishRequest(Request &request) {
  sendOutput(request, std::string());
  send(fcgi::encodeStream(fcgi::typeStdout, request.id, {}));
  send(fcgi::encodeEndRequest(request.id, fcgi::requestComplete));
}

// Runs the request and removes it; done is set when the connection is to end after it.
void runRequest(uint16_t id, bool &done) {
  Request &request = *connection->requests[id];
  try {
    runRequestBody(request);
    finishRequest(request);
  } catch (const std::exception &e) {
    sendText(request, fcgi::typeStderr, u"2014041600: " + u16::fromUtf8(e.what()) + u"\n");
  }
  current = nullptr;
  if (!request.keepConnection) done = true;
  connection->requests.erase(id);
}

// Ends a request early with a message on its standard error.
void refuseRequest(uint16_t id, const char16_t *message, bool &done) {
  Request &request = *connection->requests[id];
  sendText(request, fcgi::typeStderr, message);
  finishRequest(request);
  if (!request.keepConnection) done = true;
  connection->requests.erase(id);
}

// Adds a record of the parameter or input stream to its buffer (an empty one ends the stream); false when the
// request was ended because the stream grew beyond its limit.
bool takeStreamRecord(Request &request, const std::string &content, std::string &buffer, bool &complete, bool &done) {
  const bool params = &buffer == &request.params;
  if (buffer.size() + content.size() > (params ? fcgi::maxParamsBytes : fcgi::maxBodyBytes)) {
    refuseRequest(request.id,
                  params ? u"The parameters of the request are too large.\n" : u"The posted document is too large.\n",
                  done);
    return false;
  }
  buffer += content;
  complete = content.empty();
  return true;
}

void dispatch(fcgi::Record &record, bool &done) {
  if (record.requestId == 0) return; // management records are not answered
  auto found = connection->requests.find(record.requestId);
  Request *request = found == connection->requests.end() ? nullptr : found->second.get();
  switch (record.type) {
  case fcgi::typeBeginRequest: {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(record.content[i]); };
    if (record.content.size() != 8 || ((byte(0) << 8) | byte(1)) != fcgi::roleResponder) {
      send(fcgi::encodeEndRequest(record.requestId, fcgi::unknownRole));
    } else if (request) {
      sendText(*request, fcgi::typeStderr, u"*** FCGI_BEGIN_REQUEST: requestId already exists; ignoring\n");
    } else {
      auto created = std::make_unique<Request>();
      created->id = record.requestId;
      created->keepConnection = (byte(2) & fcgi::keepConnectionFlag) != 0;
      connection->requests[record.requestId] = std::move(created);
    }
    return;
  }
  case fcgi::typeAbortRequest:
    if (!request) return;
    send(fcgi::encodeEndRequest(request->id, fcgi::requestComplete));
    if (!request->keepConnection) done = true;
    connection->requests.erase(found);
    return;
  case fcgi::typeParams:
    if (!request || !takeStreamRecord(*request, record.content, request->params, request->paramsComplete, done))
      return;
    break;
  case fcgi::typeStdin:
    if (!request || !takeStreamRecord(*request, record.content, request->body, request->stdinComplete, done))
      return;
    break;
  default:
    return;
  }
  if (request->paramsComplete && request->stdinComplete) runRequest(request->id, done);
}

// Reads what arrives and appends it to the input; false at the end of the stream or on an error.
bool readInput() {
  char chunk[65536];
  const int64_t n = net::readSome(connection->fd, chunk, sizeof chunk);
  if (n <= 0) {
    connection->broken = n < 0;
    return false;
  }
  connection->input.append(chunk, static_cast<size_t>(n));
  return true;
}

// Serves one connection: false when it broke or sent a record of another version.
bool serveConnection(int fd) {
  Connection served;
  served.fd = fd;
  connection = &served;
  bool ok = true;
  for (bool done = false; !done;) {
    if (!readInput()) {
      ok = !served.broken;
      break;
    }
    std::vector<fcgi::Record> records;
    if (fcgi::parseRecords(served.input, records) == fcgi::ParseResult::badVersion) ok = false;
    for (fcgi::Record &record : records) {
      dispatch(record, done);
      if (done || served.broken) break;
    }
    if (!ok || served.broken) {
      ok = false;
      break;
    }
  }
  connection = nullptr;
  current = nullptr;
  return ok;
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
  state.fastCgiActive = true;
  if (kind == net::SocketKind::connected) return serveConnection(0);
  for (;;) {
    const int fd = net::acceptConnection(0);
    if (fd < 0) return false;
    serveConnection(fd);
    net::closeSocket(fd);
  }
}

const std::u16string *fastCgiRequestDocument() {
  return current && !current->body.empty() ? &current->document : nullptr;
}

int32_t fastCgiRequestJobType() { return current ? current->jobType : -1; }

bool fastCgiRequestRunning() { return current != nullptr; }

bool fastCgiSendResults(std::u16string_view text) {
  if (!current || connection->broken) return false;
  // What has arrived meanwhile is taken in before the results go out.
  // The end of the peer's stream (it may shut its side after the request) still lets the results go out.
  if (net::waitReadable(connection->fd, 0) > 0 && !readInput() && connection->broken) return false;
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  sendOutput(*current, std::move(bytes));
  return !connection->broken;
}

bool fastCgiWriteMessage(std::u16string_view text) {
  if (!current) return false;
  std::u16string line(text);
  for (size_t pos; (pos = line.find(u"\n\n")) != std::u16string::npos;) line.replace(pos, 2, u" ");
  for (char16_t &c : line)
    if (c == u'\n') c = u' ';
  line += u'\n';
  sendText(*current, fcgi::typeStderr, line);
  return !connection->broken;
}
