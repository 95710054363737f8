#pragma once
// The run of the table tests over sheets: each row's sheet checked through the engine library with the default
// configuration in the row's settings (standards-compliant mode, extended information, the legacy and accessibility
// notes, WCAG), its expected message (type, id, place and whole text) among the messages, both in the years the
// message is given and in those it is not.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace tabletest {

struct Mode {
  bool strict = false; // a job in standards-compliant mode
  bool extra = false;  // extended information
  bool legacy = false; // the legacy compatibility notes
  bool access = false; // accessibility checks
  bool wcag = false;   // with WCAG checks of every level
};

inline constexpr Mode plain{}, extra{false, true}, legacy{false, false, true}, extraLegacy{false, true, true};
inline constexpr Mode strictLegacy{true, false, true}, strictExtraLegacy{true, true, true};
inline constexpr Mode access{false, false, true, true}, extraAccess{false, true, true, true};
inline constexpr Mode notes{false, false, true, true, true}, extraNotes{false, true, true, true, true};
inline constexpr Mode strict{true}, strictNotes{true, false, true, true, true}, strictExtra{true, true},
    strictExtraNotes{true, true, true, true, true};

struct Row {
  Mode mode;
  const char16_t *css;
  markuptest::Msg expected; // type, id, line, column, length, text
  int32_t until = 0;        // a message given only in the years before this one (0: in every year)
  int32_t from = 0;         // a message given only from this year on (0: in every year)
};

// The year of the library's clock while a row runs.
inline std::atomic<int32_t> clockYear{2026};
inline sysclock::LocalTime inClockYear() { return markuptest::localTimeIn(clockYear.load()); }

class SheetRows : public csstest::CssCheck {
protected:
  void expectRows(const std::vector<Row> &rows) {
    for (const Row &row : rows) {
      api.setFlag(configuration, 1001, 0x200, row.mode.extra ? 1 : 0);
      api.setFlag(configuration, 1001, 0x800, row.mode.legacy ? 1 : 0);
      api.setFlag(configuration, 1021, 0x100000, row.mode.access ? 1 : 0);
      for (const uint32_t bit : {1u, 4u, 8u, 512u}) api.setFlag(configuration, 1035, bit, row.mode.wcag ? 1 : 0);
      // A row with a last year holds in the year before it and not from it on, a row with a first year the other
      // way round; any other row holds in every year, as 2026 and the years after the last such change show.
      const int32_t change = row.until ? row.until : row.from;
      const int32_t before = change ? change - 1 : 2026;
      const int32_t after = change ? change : 2030;
      for (const int32_t year : {before, after}) {
        clockYear = year;
        hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&inClockYear), nullptr);
        const auto messages = check(row.css, [&](int64_t job) {
          api.setInteger(job, 5001, 10);
          if (row.mode.strict) api.setInteger(job, 5004, 6); // standards-compliant mode
        });
        const bool expected = row.until ? year < after : row.from ? year >= after : true;
        EXPECT_EQ(markuptest::hasMessage(messages, row.expected), expected)
            << u16::toUtf8(row.css) << " in " << year << "\n"
            << markuptest::describe(messages);
      }
      hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
    }
  }
};

} // namespace tabletest
