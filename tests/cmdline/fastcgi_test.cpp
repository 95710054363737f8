// The FastCGI responder: its record layer on its own, and promptworker answering a FastCGI client written here over
// a local socket pair handed to it as standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "cmdline/fastcgi.h"
#include "cmdline/fastcgi_client.h"
#include "cmdline/promptworker_fixture.h"
#include "platform/socket.h"

namespace {

using namespace fcgitest;

// Checks FastCGI handling at two levels: the record and parameter codecs called directly on
// strings, and a promptworker process reached through a socket. The process tests build request
// bytes, pass them to exchange, and look replies up by request id. Words in the posted document
// such as "lines=3" or "errors=2" steer the fake engine, which notes its jobs in engine.log under
// dir_. Tests therefore compare what the client received with what the engine was given. Calls to
// exchange within one test start separate processes but add to the same log.
class FastCgiTest : public PromptworkerTest {
protected:
  // Writes each chunk in its own write, reads until endings requests have ended, then closes the connection.
  std::vector<Reply> exchange(const std::vector<std::string> &writes, int endings, int *exitCode = nullptr) {
    int fds[2];
    EXPECT_TRUE(net::socketPair(fds));
    ChildRun child;
    // The process runs on its own thread because this thread has to play the client at the same
    // time. child is written there and may be read only after the join below.
    std::thread server([&] { child = run({}, fds[1]); });
    // Nothing is read until every chunk is written, so answers to early requests wait in the
    // socket meanwhile.
    for (const std::string &chunk : writes) EXPECT_TRUE(net::writeAll(fds[0], chunk.data(), chunk.size()));
    // Replies are indexed by request id, so slot 0 stays unused and ids may run from 1 to 7. A
    // test that needs a higher id must enlarge this.
    std::vector<Reply> replies(8);
    readReplies(fds[0], endings, replies);
    // The client end is closed before the join, so that a process still waiting for another
    // request sees the end of its input and exits. The other end is the child's standard input and
    // stays open until the child is done.
    net::closeSocket(fds[0]);
    server.join();
    net::closeSocket(fds[1]);
    if (exitCode) *exitCode = child.exitCode;
    return replies;
  }
};

TEST(FastCgiRecords, AreCutWhenCompleteAndKeptWhenNot) {
  const std::string stream = request(1, {{"COMMANDLINEARGS", "-R"}}, "doc");
  // The beginning record takes 16 bytes, an 8-byte header and an 8-byte body. Cutting at 21 leaves
  // 5 bytes of the next header, which the parser must keep in the buffer for the following call.
  std::string buffer = stream.substr(0, 21); // the beginning record and part of the next header
  std::vector<fcgi::Record> records;
  ASSERT_EQ(fcgi::parseRecords(buffer, records), fcgi::ParseResult::ok);
  EXPECT_EQ(records.size(), 1u);
  EXPECT_EQ(buffer.size(), 5u);
  buffer += stream.substr(21);
  // The second call appends to the records already cut. The five are the beginning, the parameters
  // and their empty end record, then the data and its empty end record, which puts "doc" at index
  // 3.
  ASSERT_EQ(fcgi::parseRecords(buffer, records), fcgi::ParseResult::ok);
  EXPECT_TRUE(buffer.empty());
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[1].type, fcgi::typeParams);
  EXPECT_EQ(records[3].content, "doc");
  // The first byte of a record is its protocol version, which is 1 in a valid stream.
  std::string bad = "\x02" + stream.substr(1);
  EXPECT_EQ(fcgi::parseRecords(bad, records), fcgi::ParseResult::badVersion);
}

TEST(FastCgiRecords, LongStreamsAndLongParametersRoundTrip) {
  const std::string data(70000, 'x');
  std::string encoded = fcgi::encodeStream(fcgi::typeStdout, 3, data);
  std::vector<fcgi::Record> records;
  ASSERT_EQ(fcgi::parseRecords(encoded, records), fcgi::ParseResult::ok);
  // A record's content length is a 16-bit field, so 70000 bytes become 65535 and 4465.
  // encodeStream adds no empty end record here; a caller that wants to end the stream must send
  // one itself.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].content.size(), 65535u);
  EXPECT_EQ(records[0].content + records[1].content, data);
  // A length of 0x00008180 has bytes of 128 and more below its top byte.
  const Pairs pairs = {{"A", std::string(0x8180, 'v')}, {"B", ""}};
  // Lengths above 127 take four bytes with the top bit of the first one set, so 0x8180 is written
  // as 80 00 81 80. Reading the last two as signed chars would spoil the sum. The empty value of B
  // must also survive.
  EXPECT_EQ(fcgi::decodeParams(fcgi::encodeParams(pairs)), pairs);
  std::string cut = fcgi::encodeParams(pairs);
  cut.pop_back();
  // The first 100 bytes end inside A's value of 33024 bytes. A pair whose announced length runs
  // past the input is dropped, not returned shortened.
  EXPECT_EQ(fcgi::decodeParams(cut.substr(0, 100)).size(), 0u);
}

TEST_F(FastCgiTest, PostedDocumentGivesTheResultLines) {
  int exitCode = -1;
  std::vector<Reply> replies =
      exchange({request(1, {{"CONTENT_TYPE", "text/html"}}, "errors=2 lines=3")}, 1, &exitCode);
  const Reply &reply = replies[1];
  EXPECT_EQ(body(reply), u"fake result line 0\nfake result line 1\nfake result line 2\n");
  ASSERT_FALSE(reply.stdoutRecords.empty());
  // An empty record marks the end of standard output, so it must come after the last one that
  // carries data.
  EXPECT_EQ(reply.stdoutRecords.back(), "");
  EXPECT_EQ(reply.protocolStatus, fcgi::requestComplete);
  EXPECT_EQ(reply.appStatus, 0u);
  EXPECT_EQ(reply.stderrText, "");
  // The document reports two errors, yet the process ends with 0: results of a request do not
  // become the exit code of the responder.
  EXPECT_EQ(exitCode, 0);
  // The responder switches the engine's debug log on (global flag word 26000, bit 0x80).
  EXPECT_NE(testenv::readFile(dir_ + "/engine.log").find(" engineflags=128 "), std::string::npos);
}

TEST_F(FastCgiTest, RequestWithoutParametersOrDataAnswersOnStandardError) {
  // The reply is copied, not bound by reference, because the vector returned by exchange is gone
  // at the end of this statement.
  const Reply reply = exchange({request(1, {}, "")}, 1)[1];
  EXPECT_NE(reply.stderrText.find("2014012300"), std::string::npos) << reply.stderrText;
  EXPECT_NE(reply.stderrText.find("FastCGI mode requests require the COMMANDLINEARGS param or document data from "
                                  "STDIN, but neither was supplied\n"),
            std::string::npos)
      << reply.stderrText;
  ASSERT_EQ(reply.stdoutRecords.size(), 2u); // the header block and text, then the end of the stream
  EXPECT_EQ(reply.stdoutRecords.back(), "");
  EXPECT_EQ(failure(reply).status, "400 Bad Request");
  EXPECT_NE(failure(reply).text.find("FastCGI mode requests require the COMMANDLINEARGS param"), std::string::npos);
  EXPECT_EQ(reply.protocolStatus, fcgi::requestComplete);
}

TEST_F(FastCgiTest, RecordsSplitOrJoinedInWritesAreAllHandled) {
  const std::string first = request(1, {}, "lines=1", true);
  const std::string second = request(2, {}, "lines=2");
  // The first cut falls inside the opening 8-byte header and the second at byte 25, beyond the
  // 16-byte beginning record. The last write joins the rest of request 1 to the whole of request
  // 2. The true passed for request 1 keeps the connection open for request 2.
  std::vector<Reply> replies = exchange({first.substr(0, 5), first.substr(5, 20), first.substr(25) + second}, 2);
  EXPECT_EQ(body(replies[1]), u"fake result line 0\n");
  EXPECT_EQ(body(replies[2]), u"fake result line 0\nfake result line 1\n");
  EXPECT_EQ(replies[1].endings + replies[2].endings, 2);
}

TEST_F(FastCgiTest, AnotherRoleIsAnsweredWithUnknownRole) {
  // Only a beginning record is sent, with role 2 (authorizer) in place of responder. The answer
  // must come from that record alone, as no parameters or data follow.
  const Reply reply = exchange({beginRequest(1, 2, false)}, 1)[1];
  EXPECT_EQ(reply.protocolStatus, fcgi::unknownRole);
  EXPECT_TRUE(reply.stdoutRecords.empty());
}

TEST_F(FastCgiTest, LongOutputGoesInSeveralRecords) {
  // 1700 lines of 19 to 22 characters: 72,580 bytes of UTF-16.
  const Reply reply = exchange({request(1, {}, "lines=1700")}, 1)[1];
  // The header block and 72,580 bytes of text exceed one record's 65535 bytes but fit in two; the
  // third is the empty end record.
  ASSERT_EQ(reply.stdoutRecords.size(), 3u);
  EXPECT_EQ(reply.stdoutRecords[0].size(), 65535u);
  EXPECT_EQ(reply.stdoutRecords[2], "");
  // Ten lines have 19 characters, 90 have 20, 900 have 21 and 700 have 22: 190 + 1800 + 18900 +
  // 15400 = 36290.
  EXPECT_EQ(body(reply).size(), 36290u);
}

TEST_F(FastCgiTest, PostedTextIsDecodedByItsDeclaredCharset) {
  const Reply reply =
      exchange({request(1, {{"CONTENT_TYPE", "text/html; charset=ISO-8859-1"}}, "caf\xe9 errors=1")}, 1)[1];
  EXPECT_EQ(reply.protocolStatus, fcgi::requestComplete);
  EXPECT_NE(testenv::readFile(dir_ + "/engine.log").find("text=caf\\u00e9 errors=1"), std::string::npos);
  const Reply unknown = exchange({request(1, {{"CONTENT_TYPE", "text/html; charset=x-none"}}, "errors=1")}, 1)[1];
  EXPECT_NE(unknown.stderrText.find("The charset \"x-none\" of the posted document is not supported."),
            std::string::npos)
      << unknown.stderrText;
}

// Posted text in every charset gets the check that UTF-8 has: text that is not what its charset says is refused
// with its first bad unit named; every label of the Encoding Standard for an encoding read here is accepted.
TEST_F(FastCgiTest, PostedTextIsCheckedAgainstItsCharset) {
  struct Case {
    std::string charset; // the CONTENT_TYPE's charset; empty: none
    std::string data;
    std::string status;  // empty: validated
    std::string text;    // the reason (a part of it), or the text the engine was given
  };
  // As UTF-32 these 92 bytes are 23 units of 0x61616161, far above 0x10FFFF, so the first unit is
  // already bad. Cut to 91 bytes, the text fails on its length instead.
  const std::string utf8AsUtf32(92, 'a');
  // The units of a text as UTF-16 bytes, little- or big-endian.
  auto utf16 = [](std::u16string_view text, bool bigEndian) {
    std::string out;
    for (char16_t unit : text) {
      const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      out += bigEndian ? high : low;
      out += bigEndian ? low : high;
    }
    return out;
  };
  // Positions in the reasons count bytes from 1, even for wider units: in "he\xD800llo" the
  // surrogate is the third unit but starts at byte 5. Accepted rows carry their own errors number,
  // and the expected text ends in a space, so that errors=1 cannot match errors=10 in the shared
  // log. The two "utf-16" rows show that a byte order mark picks big-endian and that little-endian
  // applies without one.
  const Case cases[] = {
      {"utf-16le", utf16(u"errors=1", false) + "x", "400 Bad Request",
       "The UTF-16 document contains an odd number of bytes."},
      {"utf-16le", utf16(u"he\xD800llo errors=1", false), "400 Bad Request",
       "UTF-16 encoding problem found. Found a bad 16-bit unit at position 5 (0x5). A high surrogate"},
      {"utf-16be", utf16(u"h\xDC00", true), "400 Bad Request",
       "Found a bad 16-bit unit at position 3 (0x3). A low surrogate"},
      {"utf-32", utf8AsUtf32, "400 Bad Request", "UTF-32 encoding problem found. Found a bad 32-bit unit at position 1"},
      {"utf-32le", utf8AsUtf32.substr(0, 91), "400 Bad Request",
       "The UTF-32 document has a number of bytes that is not evenly divisible by 4."},
      {"us-ascii", "caf\xE9 errors=1", "400 Bad Request",
       "US-ASCII encoding problem found. Found bad byte(s) at position 4 (0x4)."},
      {"shift_jis", "errors=1 \x82", "400 Bad Request", "Shift_JIS encoding problem found. Found bad byte(s) at position 10"},
      {"", "caf\xE9 errors=1", "400 Bad Request", "UTF-8 encoding problem found. Found bad byte(s) at position 4 (0x4)."},
      {"x-user-defined", "errors=1", "415 Unsupported Media Type",
       "The charset \"x-user-defined\" of the posted document is not supported."},
      {"iso-8859-16", "errors=1", "415 Unsupported Media Type",
       "The charset \"iso-8859-16\" of the posted document is not supported."},
      {"utf8", "caf\xC3\xA9 errors=1", "", "text=caf\\u00e9 errors=1 "},
      {"\"UTF8\"", "\xEF\xBB\xBF" "caf\xC3\xA9 errors=2", "", "text=caf\\u00e9 errors=2 "},
      {"latin1", "caf\xE9 errors=3", "", "text=caf\\u00e9 errors=3 "},
      {"l1", "na\xEFve errors=4", "", "text=na\\u00efve errors=4 "},
      {"cp1252", "\x93q\x94 errors=5", "", "text=\\u201cq\\u201d errors=5 "},
      {"x-cp1252", "\x80 errors=6", "", "text=\\u20ac errors=6 "},
      {"ISO_8859-1", "caf\xE9 errors=7", "", "text=caf\\u00e9 errors=7 "},
      {"iso8859-1", "caf\xE9 errors=8", "", "text=caf\\u00e9 errors=8 "},
      {"utf-16", "\xFE\xFF" + utf16(u"a errors=9", true), "", "text=a errors=9 "},
      {"utf-16", utf16(u"b errors=10", false), "", "text=b errors=10 "},
      {"utf-16le", utf16(u"\U0001F600 errors=11", false), "", "text=\\ud83d\\ude00 errors=11 "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.charset + " " + c.text);
    // With no charset named, the text is checked as UTF-8, which is why a lone E9 byte is refused
    // in that row.
    const Pairs params = c.charset.empty() ? Pairs{{"CONTENT_TYPE", "text/html"}}
                                           : Pairs{{"CONTENT_TYPE", "text/html; charset=" + c.charset}};
    const Reply reply = exchange({request(1, params, c.data)}, 1)[1];
    EXPECT_EQ(reply.endings, 1);
    if (c.status.empty()) {
      // An empty Failure means that the reply carries no error status.
      EXPECT_EQ(failure(reply), Failure{});
      EXPECT_NE(testenv::readFile(dir_ + "/engine.log").find(c.text), std::string::npos)
          << testenv::readFile(dir_ + "/engine.log");
    } else {
      EXPECT_EQ(failure(reply).status, c.status);
      EXPECT_NE(failure(reply).text.find(c.text), std::string::npos) << failure(reply).text;
      // The reason has to reach both the client's error answer and standard error.
      EXPECT_NE(reply.stderrText.find(c.text), std::string::npos) << reply.stderrText;
    }
  }
  // Only the requests whose text is what its charset says reached the engine.
  const std::string log = testenv::readFile(dir_ + "/engine.log");
  // Each job adds one line to the log, and 11 of the rows have an empty status. Adding an accepted
  // row means raising this number.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 11) << log;
}

TEST_F(FastCgiTest, OversizedParametersAndAbortEndTheirRequests) {
  std::string aborted = beginRequest(2, fcgi::roleResponder, false);
  aborted += fcgi::encodeStream(fcgi::typeParams, 2, fcgi::encodeParams({{"HTTP_HOST", "a"}}));
  // Request 2 is aborted while its parameters are still open, since no empty record has ended
  // them.
  aborted += fcgi::encodeStream(fcgi::typeAbortRequest, 2, {});
  std::vector<Reply> replies =
      exchange({request(1, {{"HTTP_X", std::string(fcgi::maxParamsBytes, 'v')}}, "lines=1", true), aborted}, 2);
  EXPECT_NE(replies[1].stderrText.find("The parameters of the request are too large."), std::string::npos);
  EXPECT_EQ(failure(replies[1]),
            (Failure{"431 Request Header Fields Too Large", "The parameters of the request are too large.\n"}));
  // The data records of request 1 still arrive after its oversized parameters, and must not cause
  // a second ending.
  EXPECT_EQ(replies[1].endings, 1);
  EXPECT_EQ(replies[2].protocolStatus, fcgi::requestComplete);
  EXPECT_TRUE(replies[2].stdoutRecords.empty());
  EXPECT_EQ(testenv::readFile(dir_ + "/engine.log"), ""); // no job ran
}

TEST_F(FastCgiTest, FailedRequestsAnswerWithAStatusAndTheirReason) {
  struct Case {
    Pairs params;
    std::string data;
    Failure expected;
  };
  // The explicit length of 17 keeps the text behind the NUL: 7 characters, the NUL and 9 more.
  // Without it the string would stop at "lines=1" and be a valid document.
  const std::string nul("lines=1\0 errors=3", 17);
  // The UTF-16 row decodes to "l" and a NUL. Zero bytes are normal in UTF-16, so the check has to
  // look at decoded characters, not at posted bytes. The oversized row exceeds the body limit by a
  // single byte.
  const Case cases[] = {
      {{{"CONTENT_TYPE", "text/html; charset=x-none"}},
       "errors=1",
       {"415 Unsupported Media Type", "The charset \"x-none\" of the posted document is not supported.\n"}},
      {{},
       nul,
       {"400 Bad Request", "The posted document holds a NUL character, which is no part of a text document.\n"}},
      {{{"CONTENT_TYPE", "text/html; charset=utf-16le"}},
       std::string("l\0\0\0", 4),
       {"400 Bad Request", "The posted document holds a NUL character, which is no part of a text document.\n"}},
      {{}, "fail lines=2", {"500 Internal Server Error", "2010112300: the fake engine was told to fail\n"}},
      {{}, std::string(fcgi::maxBodyBytes + 1, 'x'), {"413 Content Too Large", "The posted document is too large.\n"}},
      {{{"SHOWZAZUVERIVOPTIONSDIALOG", ""}},
       "",
       {"400 Bad Request", "FastCGI requests cannot open the options dialog.\n"}},
      {{{"COMMANDLINEARGS", "-R"}}, "", {}},
      {{}, "lines=1", {}},
  };
  for (const Case &c : cases) {
    const Reply reply = exchange({request(1, c.params, c.data)}, 1)[1];
    EXPECT_EQ(failure(reply), c.expected) << c.data.substr(0, 40);
    EXPECT_EQ(reply.endings, 1);
    // A reply without a failure must begin with the normal header block, as rfind from position 0
    // matches only at the start.
    if (!c.expected.status.empty()) EXPECT_NE(reply.stderrText.find(c.expected.text), std::string::npos);
    else EXPECT_EQ(stdoutBytes(reply).rfind(replyHeader, 0), 0u);
  }
  // Only the request that ran a job reached the engine.
  EXPECT_EQ(testenv::readFile(dir_ + "/engine.log").find("text=lines=1 ") == std::string::npos, false);
}

TEST_F(FastCgiTest, OptionsOfARequestDoNotOutliveIt) {
  // A refused -debuglog, then a plain -R; an exit code mode, then a document with errors: the process keeps its
  // own settings, so -R is answered and the process ends with success.
  const std::string lines[] = {"-debuglog -R", "-R", "-R1 -R", "-minimize -R"};
  std::vector<std::string> writes;
  uint16_t id = 1;
  for (const std::string &line : lines) writes.push_back(request(id++, {{"COMMANDLINEARGS", line}}, "", true));
  writes.push_back(request(id, {}, "errors=2 lines=1"));
  int exitCode = -1;
  // All five requests go to one process over one connection; separate exchanges would start a new
  // process each time and could not show a setting left behind.
  const std::vector<Reply> replies = exchange(writes, 5, &exitCode);
  EXPECT_EQ(failure(replies[1]).status, "400 Bad Request");
  EXPECT_EQ(failure(replies[2]), Failure{});
  EXPECT_EQ(failure(replies[3]), Failure{});
  EXPECT_EQ(failure(replies[4]).status, "400 Bad Request");
  EXPECT_EQ(body(replies[5]), u"fake result line 0\n");
  EXPECT_EQ(exitCode, 0);
}

TEST_F(FastCgiTest, BadVersionEndsTheConnection) {
  std::string stream = request(1, {}, "lines=1");
  // The version is the first byte of the stream, so the very first record is already unreadable.
  stream[0] = 2;
  int exitCode = -1;
  // No request can end here, so exchange is told to wait for no endings. The outcome shows in the
  // exit code and in the untouched reply slot.
  std::vector<Reply> replies = exchange({stream}, 0, &exitCode);
  EXPECT_EQ(replies[1].endings, 0);
  EXPECT_TRUE(replies[1].stdoutRecords.empty());
  EXPECT_EQ(exitCode, 2);
}

TEST_F(FastCgiTest, RequestsNamingFilesAreRefused) {
  // The page and the options file are created first, so that their refusal cannot come from a
  // missing file.
  file("page.html", "errors=1");
  file("opts.veo", "");
  const std::string lines[] = {"page.html", "-E(stdout) page.html", "-veofile opts.veo -R", "-F cmds.txt", "-Z1"};
  std::vector<std::string> writes;
  uint16_t id = 1;
  for (const std::string &line : lines) {
    // The connection is kept open after requests 1 to 4; the fifth lets the responder close it.
    writes.push_back(request(id, {{"COMMANDLINEARGS", line}}, "", id < 5));
    ++id;
  }
  const std::vector<Reply> replies = exchange(writes, 5);
  for (uint16_t i = 1; i <= 5; ++i) {
    EXPECT_NE(replies[i].stderrText.find("FastCGI requests cannot run commands that read or write files"),
              std::string::npos)
        << lines[i - 1] << ": " << replies[i].stderrText;
    EXPECT_EQ(failure(replies[i]).status, "400 Bad Request") << lines[i - 1];
    // The client's text must start with the reason, while on standard error it may stand anywhere.
    EXPECT_EQ(failure(replies[i]).text.rfind("FastCGI requests cannot run commands", 0), 0u) << lines[i - 1];
    EXPECT_EQ(replies[i].endings, 1);
  }
  EXPECT_EQ(testenv::readFile(dir_ + "/engine.log"), ""); // no job ran
}

} // namespace
