#pragma once
// The fixture of the markup checks' tests: a small configuration written in the readable configuration source (the
// records of data/config, see data/config/README.md: tags, attributes, value types, categories and rule-language
// programs) is compiled in the test and loaded into a configuration handle of the engine library, which is loaded
// with dlopen as a host loads it; a document is then validated as an HTML job and its messages are read back through
// the result's exports with everything a table-driven test compares: type, id, line, column, length, text and
// category.
//
//   class StartTags : public markuptest::MarkupCheck {};
//   TEST_F(StartTags, ...) {
//     useConfiguration("tag p\n  end optional\ntag b\n  in p\n");
//     const auto messages = check(u"<p><b>x</b></p>");
//     EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 4, -1, u"The tag"})) << markuptest::describe(messages);
//   }
//
// The dialog service of the library is the recording one of the api tests (dialogs): message boxes are recorded and
// never block. The clock of the library is fixed (run_host.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cfg_source.h"
#include "engine/api/api_test_support.h"
#include "engine/core/run_host.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace markuptest {

// One message of a result. In the pattern form taken by hasMessage, -1 in a number field and an empty text or
// category match anything, and text matches the beginning of the message's text.
struct Msg {
  int64_t type = 0;   // 1 error, 2 warning, 3 comment, 4 message
  int64_t id = 0;     // the message id (-1 for the numbered messages of the engine unless engine flag 26000/0x2000)
  int64_t line = 0;   // 1-based; 0 or below without a location
  int64_t column = 0; // 1-based
  int64_t length = 0;
  std::u16string text;
  std::u16string category;

  Msg() = default;
  Msg(int64_t type, int64_t id, int64_t line, int64_t column, int64_t length, std::u16string text = {},
      std::u16string category = {})
      : type(type), id(id), line(line), column(column), length(length), text(std::move(text)),
        category(std::move(category)) {}
};

using runhost::localTimeIn;

inline std::string describe(const std::vector<Msg> &messages) {
  std::string out = "messages:\n";
  for (const Msg &m : messages)
    out += "  type " + std::to_string(m.type) + " id " + std::to_string(m.id) + " at " + std::to_string(m.line) + ":" +
           std::to_string(m.column) + "+" + std::to_string(m.length) + " [" + u16::toUtf8(m.category) + "] " +
           u16::toUtf8(m.text) + "\n";
  return out;
}

// Whether m matches the pattern p (see Msg).
inline bool matches(const Msg &m, const Msg &p) {
  return (p.type < 0 || m.type == p.type) && (p.id < 0 || m.id == p.id) && (p.line < 0 || m.line == p.line) &&
         (p.column < 0 || m.column == p.column) && (p.length < 0 || m.length == p.length) &&
         m.text.compare(0, p.text.size(), p.text) == 0 && (p.category.empty() || m.category == p.category);
}

inline bool hasMessage(const std::vector<Msg> &messages, const Msg &pattern) {
  for (const Msg &m : messages)
    if (matches(m, pattern)) return true;
  return false;
}

inline size_t countMessages(const std::vector<Msg> &messages, const Msg &pattern) {
  size_t n = 0;
  for (const Msg &m : messages) n += matches(m, pattern) ? 1 : 0;
  return n;
}

// The messages whose text contains part.
inline std::vector<Msg> containing(const std::vector<Msg> &messages, std::u16string_view part) {
  std::vector<Msg> out;
  for (const Msg &m : messages)
    if (m.text.find(part) != std::u16string::npos) out.push_back(m);
  return out;
}

class MarkupCheck : public runhost::RunHost {
protected:
  void SetUp() override {
    RunHost::SetUp();
    readCategories = true;
  }

  // Compiles the configuration source text (one file "test.cfgsrc"; a "config" record with a version is added in
  // front when the text has none) and loads it. A fault of the source fails the test with the compiler's message.
  void useConfiguration(const std::string &source) {
    std::string text = source;
    if (text.rfind("config", 0) != 0 && text.find("\nconfig\n") == std::string::npos)
      text = "config\n  version markup test\n" + text;
    std::string error;
    const std::string file = testenv::freshDir("markup_check") + "/test.cfg";
    ASSERT_TRUE(cfgc::compileToFile({{"test.cfgsrc", text}}, file, error)) << error;
    loadConfigurationFile(file);
    dialogs.take();
  }

  // Loads the build's compiled default configuration.
  void useDefaultConfiguration() {
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    dialogs.take();
  }

  // Validates document as an HTML job (job type 6) of a fresh job handle and returns its messages; result holds the
  // result handle afterwards. Lines are separated by "\n" in document. prepareJob, when given, receives the job
  // handle before the run (to set the job's values).
  std::vector<Msg> check(std::u16string_view document, const std::function<void(int64_t)> &prepareJob = {}) {
    if (used) {
      api.freeHandle(job, 0);
      job = api.getNewHandle(2);
    }
    used = true;
    size_t start = 0;
    while (start <= document.size()) {
      size_t end = document.find(u'\n', start);
      if (end == std::u16string_view::npos) end = document.size();
      const std::u16string line(document.substr(start, end - start));
      api.setString(job, 8002, line.c_str());
      start = end + 1;
    }
    api.setInteger(job, 5001, 6);
    if (prepareJob) prepareJob(job);
    result = api.runJob(0, configuration, job, 0);
    EXPECT_GE(result, 0);
    return messagesOf(result);
  }

  // The messages of a result with every field.
  std::vector<Msg> messagesOf(int64_t handle) {
    std::vector<Msg> out;
    const int64_t count = api.getIntegerEZ(handle, 6003);
    for (int64_t i = 1; i <= count; ++i) {
      Msg m;
      m.type = api.getInteger2EZ(handle, 15000, i);
      m.id = api.getInteger2EZ(handle, 15015, i);
      m.line = api.getInteger2EZ(handle, 15001, i);
      m.column = api.getInteger2EZ(handle, 15002, i);
      m.length = api.getInteger2EZ(handle, 15003, i);
      const char16_t *text = api.getString2(handle, 12001, i);
      m.text = text ? text : u"(null)";
      const char16_t *category = api.getString2(handle, 12004, i);
      m.category = category ? category : u"";
      out.push_back(std::move(m));
    }
    return out;
  }

  int64_t result = -1;

private:
  bool used = false;
};

} // namespace markuptest
