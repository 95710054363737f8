// The display-limit counters of the CSS checks are program variables of the run: after a sheet is checked through
// the library (default configuration), the host reads each one by its name through the result's symbol exports
// and gets the number of times its note was met; a value the host sets before the run is where the count starts,
// so a counter already at its limit keeps the note back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"
#include "platform/text.h"

namespace {

class CounterVariables : public csstest::SheetMessages {
protected:
  void SetUp() override {
    SheetMessages::SetUp();
    api.setFlag(configuration, 1001, 0x800, 1);    // the legacy notes
    api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
    api.setFlag(configuration, 1035, 0x1, 1);      // WCAG 2.0
  }
  void TearDown() override {
    api.setFlag(configuration, 1001, 0x800, 0);
    api.setFlag(configuration, 1021, 0x100000, 0);
    api.setFlag(configuration, 1035, 0x1, 0);
    SheetMessages::TearDown();
  }

  // The counter's value after the last run, read by its name; -1 when the run made no variable of that name.
  int64_t counter(const char16_t *name) {
    const int64_t symbol = api.getInteger4EZ(result, 23000, name);
    if (symbol < 0) return -1;
    return api.getInteger7EZ(result, 45000, symbol, 0);
  }
};

struct CounterRow {
  const char16_t *css;
  const char16_t *name; // the program variable
  int64_t value;        // after the run
};

TEST_F(CounterVariables, AProgramReadsEachCounterByItsNameWithTheCountOfItsNotes) {
  const std::vector<CounterRow> rows = {
      // counted directly by the declaration parser
      {u"a { color: red !important; margin: 0 !important }\nb { color: blue !important }", u"cssimportantused_msgcount",
       3},
      // counted through a table of notes (and a name with a '-', which no identifier has)
      {u"li:only-child { color: red }\nli:only-child { color: blue }", u"css3newonly-childpseudoclass_used_msgcount",
       2},
      {u"p:nth-child(2) { color: red }", u"css3newnthpseudo-classused_msgcount", 1},
      // counted through a shared note helper
      {u"a { width: 100vw }\nb { width: 100vw }\nc { width: 100vw }", u"css_width_100vh_msgcount", 3},
      // a counter without the usual ending
      {u"a { float: left }\nb { float: right }", u"numcssfloatpropused", 2},
      // a counter whose name is made from the sheet (the unit as written)
      {u"a { width: 2vb }\nb { height: 3vb }", u"css_level4_new_length_unit_vb_used_msgcount", 2},
      // nothing met, nothing made
      {u"a { color: red }", u"cssimportantused_msgcount", -1},
  };
  for (const CounterRow &row : rows) {
    const auto messages = sheet(row.css);
    EXPECT_EQ(counter(row.name), row.value) << u16::toUtf8(row.name) << "\n" << markuptest::describe(messages);
  }
}

TEST_F(CounterVariables, ACountTheHostSetsBeforeTheRunHoldsTheNoteBack) {
  const char16_t *css = u"a { color: red !important }";
  const std::u16string note = u"The use of \"!important\" is considered bad practice";
  EXPECT_FALSE(markuptest::containing(sheet(css), note).empty());
  EXPECT_EQ(counter(u"cssimportantused_msgcount"), 1);
  const auto held = check(css, [this](int64_t job) {
    api.setInteger(job, 5001, 10);
    api.setString8(job, 37000, u"cssimportantused_msgcount", u"1");
  });
  EXPECT_TRUE(markuptest::containing(held, note).empty()) << markuptest::describe(held);
  EXPECT_EQ(counter(u"cssimportantused_msgcount"), 2);
}

} // namespace
