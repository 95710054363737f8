#pragma once
// A validation run as a host starts it: the engine library loaded with dlopen (its tick count and local time fixed
// through the test hook), a configuration handle and a job handle made anew for each test, QNBRunJob, and the messages and result
// lines read back through the result's exports.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/api/engine_exports.h"
#include "engine/api/library_host.h"
#include "engine/exports/test_hook/test_hook.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace runhost {

// One message of a result: type (1 error, 2 warning, 3 comment, 4 message), message id, text and (when the host
// reads categories) category.
struct Shown {
  int64_t type = 0;
  int64_t msgid = 0;
  std::u16string text;
  std::u16string category;

  Shown() = default;
  Shown(int64_t type, int64_t msgid, std::u16string text, std::u16string category = {})
      : type(type), msgid(msgid), text(std::move(text)), category(std::move(category)) {}
  bool operator==(const Shown &) const = default;
};

inline void PrintTo(const Shown &shown, std::ostream *out) {
  *out << "{" << shown.type << ", " << shown.msgid << ", \"" << u16::toUtf8(shown.text) << "\", \""
       << u16::toUtf8(shown.category) << "\"}";
}

inline uint64_t fixedTicks() { return 5000; }

// A local time of June 1 of year, for the clocks that tests fix (BRDTestSetLocalTimeSource).
inline sysclock::LocalTime localTimeIn(int32_t year) {
  sysclock::LocalTime at;
  at.year = year;
  at.month = 6;
  at.day = 1;
  return at;
}

// The library's local time while a test runs, unless the test sets another: noon of 1 June 2026, before the years
// from which the engine leaves out its notes on features that browsers had not all shipped (2027, 2028 and 2029), so
// that a test gives the same messages on any day it runs.
inline sysclock::LocalTime fixedLocalTime() {
  sysclock::LocalTime at = localTimeIn(2026);
  at.dayOfWeek = 1; // a Monday
  at.hour = 12;
  return at;
}

class RunHost : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(api.runJob, nullptr);
    hook = apitest::engineExport<int64_t (*)(int32_t, void *, void *)>("BRDTestHook");
    ASSERT_NE(hook, nullptr);
    hook(BRDTestSetTickSource, reinterpret_cast<void *>(&fixedTicks), nullptr);
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&fixedLocalTime), nullptr);
    ASSERT_EQ(api.freeHandle(0, 1), 0);
    configuration = api.getNewHandle(0x21);
    ASSERT_GE(configuration, 0);
    // The keyword-density summary (on by default) would end every run; the tests of spelling switch it on.
    api.setFlag(configuration, 1034, 0x10000, 0);
    job = api.getNewHandle(2);
    ASSERT_GE(job, 0);
  }
  void TearDown() override {
    api.freeHandle(0, 1);
    api.setFlag2(26000, 0x80, 0);
    hook(BRDTestSetTickSource, nullptr, nullptr);
    hook(BRDTestSetLocalTimeSource, nullptr, nullptr);
  }

  // Loads the configuration file into the configuration handle.
  void loadConfigurationFile(const std::string &file) {
    ASSERT_EQ(api.setString(configuration, 7010, u16::fromUtf8(file).c_str()), 0);
    ASSERT_EQ(api.configuration(0, configuration, 0x2000 | 0x800000), 1);
  }

  // The messages of a result, in their order.
  std::vector<Shown> messages(int64_t result) {
    std::vector<Shown> shown;
    const int64_t count = api.getIntegerEZ(result, 6003);
    for (int64_t i = 1; i <= count; ++i) {
      Shown one;
      one.type = api.getInteger2EZ(result, 15000, i);
      one.msgid = api.getInteger2EZ(result, 15015, i);
      const char16_t *text = api.getString2(result, 12001, i);
      one.text = text ? text : u"(null)";
      if (readCategories) {
        const char16_t *category = api.getString2(result, 12004, i);
        one.category = category ? category : u"(null)";
      }
      shown.push_back(one);
    }
    return shown;
  }

  // The result's lines (the form the job's flags choose).
  std::vector<std::u16string> resultLines(int64_t result) {
    std::vector<std::u16string> lines;
    for (int64_t i = 0;; ++i) {
      const char16_t *line = api.getString2(result, 12000, i);
      if (!line) break;
      lines.emplace_back(line);
    }
    return lines;
  }

  apitest::EngineExports api;
  int64_t (*hook)(int32_t, void *, void *) = nullptr;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
  int64_t job = -1;
  bool readCategories = false; // messages() also reads each message's category
};

} // namespace runhost
