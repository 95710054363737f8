#pragma once
// The markup tests' engine with the default configuration and CSS checking on, without extended information, and
// with message ids on for the test (turned off again after it).
#include <functional>
#include <string_view>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace csstest {

class CssCheck : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    api.setFlag(configuration, 1022, 0x1, 1);   // CSS checking
    api.setFlag2(26000, 0x2000, 1);             // messages carry their ids
  }
  void TearDown() override {
    api.setFlag2(26000, 0x2000, 0);
    MarkupCheck::TearDown();
  }
};

// A sheet checked alone with at most 10 messages of a kind, and the tables of messages its tests expect.
class SheetMessages : public CssCheck {
protected:
  std::vector<markuptest::Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
};

struct MessageRow {
  const char16_t *css;
  markuptest::Msg expected; // type, id, line, column, length, text
};

// Each row's sheet, run, gives its expected message among the others.
inline void expectRows(const std::vector<MessageRow> &rows,
                       const std::function<std::vector<markuptest::Msg>(std::u16string_view)> &run) {
  for (const MessageRow &row : rows) {
    const auto messages = run(row.css);
    EXPECT_TRUE(markuptest::hasMessage(messages, row.expected)) << u16::toUtf8(row.css) << "\n"
                                                                << markuptest::describe(messages);
  }
}

} // namespace csstest
