#pragma once
// A FastCGI client for the tests: requests encoded with the responder's own record layer, and the replies read back
// per request id from a connection.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cmdline/fastcgi.h"
#include "platform/socket.h"

namespace fcgitest {

using Pairs = std::vector<std::pair<std::string, std::string>>;

inline std::string beginRequest(uint16_t id, uint16_t role, bool keepConnection) {
  std::string body = {static_cast<char>(role >> 8), static_cast<char>(role & 0xFF),
                      static_cast<char>(keepConnection ? 1 : 0), 0, 0, 0, 0, 0};
  return fcgi::encodeStream(fcgi::typeBeginRequest, id, body);
}

// A whole request: its beginning, its parameters and its posted data, each stream ended by an empty record.
inline std::string request(uint16_t id, const Pairs &params, const std::string &data, bool keepConnection = false) {
  std::string out = beginRequest(id, fcgi::roleResponder, keepConnection);
  if (!params.empty()) out += fcgi::encodeStream(fcgi::typeParams, id, fcgi::encodeParams(params));
  out += fcgi::encodeStream(fcgi::typeParams, id, {});
  if (!data.empty()) out += fcgi::encodeStream(fcgi::typeStdin, id, data);
  out += fcgi::encodeStream(fcgi::typeStdin, id, {});
  return out;
}

// What one request got back.
struct Reply {
  std::vector<std::string> stdoutRecords;
  std::string stderrText;
  int endings = 0;
  int protocolStatus = -1;
  uint32_t appStatus = 0xFFFFFFFF;
};

inline std::u16string fromUtf16le(const std::string &bytes) {
  std::u16string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  (static_cast<unsigned char>(bytes[i + 1]) << 8));
  return text;
}

// Reads from fd until endings requests have ended (or the connection ended or stayed silent for 30 seconds),
// filling replies by request id. The number of requests that ended.
inline int readReplies(int fd, int endings, std::vector<Reply> &replies) {
  std::string buffer;
  int ended = 0;
  std::vector<char> bytes(65536);
  while (ended < endings && net::waitReadable(fd, 30000) > 0) {
    const int64_t n = net::readSome(fd, bytes.data(), bytes.size());
    if (n <= 0) break;
    buffer.append(bytes.data(), static_cast<size_t>(n));
    std::vector<fcgi::Record> records;
    EXPECT_EQ(fcgi::parseRecords(buffer, records), fcgi::ParseResult::ok);
    for (const fcgi::Record &record : records) {
      if (record.requestId >= replies.size()) replies.resize(record.requestId + 1u);
      Reply &reply = replies[record.requestId];
      if (record.type == fcgi::typeStdout) reply.stdoutRecords.push_back(record.content);
      if (record.type == fcgi::typeStderr) reply.stderrText += record.content;
      if (record.type == fcgi::typeEndRequest) {
        EXPECT_EQ(record.content.size(), 8u);
        const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(record.content[i])); };
        reply.appStatus = (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
        reply.protocolStatus = static_cast<int>(byte(4));
        ++reply.endings;
        ++ended;
      }
    }
  }
  return ended;
}

// The header block that begins every reply.
inline constexpr const char *replyHeader = "Status: 200 OK\r\nContent-Type: text/plain; charset=utf-16le\r\n\r\n";

// The result text of a whole reply body (header block and UTF-16LE text).
inline std::u16string resultText(const std::string &all) {
  EXPECT_EQ(all.rfind(replyHeader, 0), 0u) << all;
  const size_t end = all.find("\r\n\r\n");
  return end == std::string::npos ? std::u16string() : fromUtf16le(all.substr(end + 4));
}

inline std::string stdoutBytes(const Reply &reply) {
  std::string all;
  for (const std::string &content : reply.stdoutRecords) all += content;
  return all;
}

// The result text of a reply's standard output records.
inline std::u16string body(const Reply &reply) { return resultText(stdoutBytes(reply)); }

// A failed request's reply: its status line ("400 Bad Request") and its short text (UTF-8). Empty for the reply of
// a request that succeeded.
struct Failure {
  std::string status;
  std::string text;
  bool operator==(const Failure &) const = default;
};
inline std::ostream &operator<<(std::ostream &out, const Failure &failure) {
  return out << failure.status << " | " << failure.text;
}

inline Failure failure(const Reply &reply) {
  const std::string all = stdoutBytes(reply);
  const size_t end = all.find("\r\n\r\n");
  if (all.rfind("Status: ", 0) != 0 || all.rfind(replyHeader, 0) == 0 || end == std::string::npos) return {};
  EXPECT_NE(all.find("\r\nContent-Type: text/plain; charset=utf-8\r\n"), std::string::npos) << all;
  return Failure{all.substr(8, all.find("\r\n") - 8), all.substr(end + 4)};
}

} // namespace fcgitest
