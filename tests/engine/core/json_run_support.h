#pragma once
// Runs of the text checkers of the core (JSON, JSON Lines, NDJSON, robots.txt, cache manifest) as a host starts
// them: the engine library loaded with dlopen, a configuration, a job of the checker's type with a small document
// given as text, and the messages read back through the result's exports with their places. Message ids are shown
// (global flag word 26000 bit 0x2000) and the library's clock is fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/api/api_test_support.h"
#include "engine/api/engine_exports.h"
#include "engine/core/run_host.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace textcheck {

// One message: type (1 error, 2 warning, 3 comment, 4 message), message id, line, column, length.
struct Seen {
  int64_t type = 0;
  int64_t msgid = 0;
  int64_t line = 0;
  int64_t column = 0;
  int64_t length = 0;
  bool operator==(const Seen &) const = default;
};

inline void PrintTo(const Seen &seen, std::ostream *out) {
  *out << "{" << seen.type << ", " << seen.msgid << ", " << seen.line << ", " << seen.column << ", " << seen.length
       << "}";
}

// The elements of a program array of a result (the link arrays "links", "linkstypes", "links_line", ...) as texts,
// read through the result's symbol exports.
inline std::vector<std::u16string> linkArray(apitest::EngineExports &api, int64_t result, const char16_t *name) {
  std::vector<std::u16string> out;
  const int64_t symbol = api.getInteger4EZ(result, 23000, name);
  const int64_t count = api.getInteger2EZ(result, 15008, symbol);
  for (int64_t i = 0; i < count; ++i) {
    const char16_t *element = api.getString4(result, 20000, static_cast<int32_t>(symbol), i);
    out.emplace_back(element ? element : u"(null)");
  }
  return out;
}

class TextCheckRun : public runhost::RunHost {
protected:
  void SetUp() override {
    RunHost::SetUp();
    api.setFlag2(26000, 0x2000, 1);
    const std::string file = testenv::freshDir("text_check_configuration") + "/brindle.cfg";
    apitest::writeConfigurationFile(file, true);
    loadConfigurationFile(file);
  }
  void TearDown() override {
    if (result >= 0) api.freeHandle(result, 0);
    api.setFlag2(26000, 0x2000, 0);
    RunHost::TearDown();
  }

  // Runs a new job of that type over the lines (a text given by the host; sourceName, when given, is the job's
  // string 8000) and returns the result handle.
  int64_t runLines(int32_t jobType, const std::vector<std::u16string> &lines, const char16_t *sourceName = nullptr) {
    const int64_t job = api.getNewHandle(2);
    EXPECT_GE(job, 0);
    for (const std::u16string &line : lines) api.setString(job, 8002, line.c_str());
    if (sourceName) {
      api.setString(job, 8000, sourceName);
      api.setInteger(job, 5000, 2); // the text given, not the file named
    }
    api.setInteger(job, 5001, jobType);
    return api.runJob(0, configuration, job, 0);
  }

  // The messages of a result, leaving out the messages with the ids in skipped.
  std::vector<Seen> seen(int64_t result, const std::vector<int64_t> &skipped = {}) {
    std::vector<Seen> out;
    const int64_t count = api.getIntegerEZ(result, 6003);
    for (int64_t i = 1; i <= count; ++i) {
      Seen one;
      one.type = api.getInteger2EZ(result, 15000, i);
      one.msgid = api.getInteger2EZ(result, 15015, i);
      one.line = api.getInteger2EZ(result, 15001, i);
      one.column = api.getInteger2EZ(result, 15002, i);
      one.length = api.getInteger2EZ(result, 15003, i);
      bool skip = false;
      for (int64_t id : skipped) skip = skip || id == one.msgid;
      if (!skip) out.push_back(one);
    }
    return out;
  }
  // The text of message i (from 1).
  std::u16string text(int64_t result, int64_t i) {
    const char16_t *shown = api.getString2(result, 12001, i);
    return shown ? shown : u"(null)";
  }
  // The text of the first message with that id ("(none)" when there is none).
  std::u16string textOf(int64_t result, int64_t msgid) {
    const int64_t count = api.getIntegerEZ(result, 6003);
    for (int64_t i = 1; i <= count; ++i)
      if (api.getInteger2EZ(result, 15015, i) == msgid) return text(result, i);
    return u"(none)";
  }

  std::vector<std::u16string> linkArray(int64_t result, const char16_t *name) {
    return textcheck::linkArray(api, result, name);
  }

  // Runs a job of that type over the lines (the result of an earlier check is freed first) and returns the
  // messages without the ids in skipped, sorted by place and id.
  std::vector<Seen> checkSorted(int32_t jobType, const std::vector<std::u16string> &lines,
                                const std::vector<int64_t> &skipped, const char16_t *sourceName = nullptr) {
    if (result >= 0) api.freeHandle(result, 0);
    result = runLines(jobType, lines, sourceName);
    EXPECT_GE(result, 0);
    std::vector<Seen> found = seen(result, skipped);
    std::sort(found.begin(), found.end(), [](const Seen &a, const Seen &b) {
      return std::tie(a.line, a.column, a.msgid) < std::tie(b.line, b.column, b.msgid);
    });
    return found;
  }

  int64_t result = -1; // the result of the last checkSorted
};

} // namespace textcheck
