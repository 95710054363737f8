// The checkers from hyphenate-limit-chars to place-self through the engine library with the default
// configuration: what they accept, the errors that explain a common slip, and their counted notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/msg_test_support.h"
#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

// Checks small style sheets through the library interface and judges them by the messages
// returned. A test either runs one sheet or repeats a declaration over several rules, which brings
// out how often a note may appear in a run. Acceptance and explanation are tested apart, because a
// value can draw an error that names a slip and still not be reported as invalid.
class AlignmentCheckers : public csstest::CssCheck {
protected:
  // The flag is set on the configuration, not on one job, so the sheets checked later in the same
  // test see it too.
  void legacy(bool on) { api.setFlag(configuration, 1001, 0x800, on ? 1 : 0); }
  std::vector<Msg> sheet(std::u16string_view css) {
    // The integer belongs to a job, so the callback sets it anew for each check.
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  std::vector<Msg> rules(std::u16string_view declaration, int times) {
    std::u16string css;
    // Each copy is a rule of its own on its own line, all within one sheet, so the notes are
    // counted over a single run.
    for (int i = 0; i < times; ++i) css += u"a { " + std::u16string(declaration) + u" }\n";
    return sheet(css);
  }
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    // A field of -1 is not compared, which leaves the id as the only condition.
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
  static size_t invalid(const std::vector<Msg> &messages) {
    // Refusals are worded in two ways, so both are counted. The test goes by the message text: a
    // change of that wording would make refused values look accepted.
    return markuptest::containing(messages, u"is invalid").size() +
           markuptest::containing(messages, u"is not valid").size();
  }
};

TEST_F(AlignmentCheckers, AcceptedAndRefusedValues) {
  struct Case {
    const char16_t *declaration;
    bool valid;
  };
  // Several pairs mark a limit on the number of values: hyphenate-limit-chars takes three but not
  // four, inset takes four, inset-block refuses three. The keyword legacy may stand before or
  // after left. A prefix is not accepted just because the plain name is, as -ms-ime-mode shows.
  const Case cases[] = {
      {u"hyphens: manual", true},
      {u"hyphens: sometimes", false},
      {u"hyphenate-limit-chars: auto 3 2", true},
      {u"hyphenate-limit-chars: auto 3 2 1", false},
      {u"-ms-hyphenate-limit-lines: no-limit", true},
      {u"image-resolution: 300dpi snap whatever", true},
      {u"ime-mode: normal", true},
      {u"-ms-ime-mode: normal", false},
      {u"initial-letter: 3", true},
      {u"initial-letter: raise 2", true},
      {u"initial-letter: 3 drop", true},
      {u"initial-letter: wide", false},
      {u"inset: auto 10px 5% 0", true},
      {u"inset-block: 1px 2px 3px", false},
      {u"isolation: isolate", true},
      {u"interpolate-size: allow-keywords", true},
      {u"justify-content: start safe", true},
      {u"justify-content: center safe", false},
      {u"justify-content: space-evenly", true},
      {u"justify-items: legacy left", true},
      {u"justify-items: left legacy", true},
      {u"justify-items: safe center", true},
      {u"justify-self: anchor-center", true},
      {u"justify-self: last baseline", true},
      {u"justify-self: sideways", false},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(u"a { " + std::u16string(c.declaration) + u" }");
    EXPECT_EQ(invalid(messages) == 0, c.valid) << msgtest::utf8(c.declaration) << markuptest::describe(messages);
  }
}

TEST_F(AlignmentCheckers, InitialLetterExplainsItsSlipsAndAccepts) {
  struct Case {
    const char16_t *value;
    int64_t id;
    const char16_t *text;
  };
  // Each slip has an error of its own, which stands in for the general refusal. In "3 0" the 3
  // passes as the size and the 0 then falls below the minimum of the integer after it; "drop"
  // alone lacks the number it needs. A word such as wide, tried above, gets the general refusal
  // instead.
  const Case cases[] = {
      {u"drop", 2026012934, u"Expected a <number [1,\u221E]> value after \"drop\"."},
      {u"0.5", 2026012935, u"This <number> value for \"initial-letter\" must be 1 or greater."},
      {u"3 0", 2026012936, u"This <integer> value for \"initial-letter\" must be 1 or greater."},
      {u"3 x", 2026012937, u"Expected an <integer [1,\u221E]> value here, or \"drop | raise\"."},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(u"a { initial-letter: " + std::u16string(c.value) + u" }");
    EXPECT_TRUE(markuptest::hasMessage(messages, {1, c.id, -1, -1, -1, c.text}))
        << msgtest::utf8(c.value) << markuptest::describe(messages);
    EXPECT_EQ(invalid(messages), 0u) << msgtest::utf8(c.value) << markuptest::describe(messages);
  }
}

TEST_F(AlignmentCheckers, JustifyItemsAutoIsTheRenameErrorAndAccepted) {
  const auto messages = sheet(u"a { justify-items: auto }");
  // The location covers the keyword alone: the property starts at column 5, its 14 characters with
  // the colon end at 18, and after the blank auto starts at 20 with length 4.
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2019021800, 1, 20, 4,
                                                u"Use \"legacy\" instead of \"auto\"; \"justify-items: auto\" has "
                                                u"been renamed to \"justify-items: legacy\"."}))
      << markuptest::describe(messages);
  EXPECT_EQ(invalid(messages), 0u) << markuptest::describe(messages);
}

TEST_F(AlignmentCheckers, SelfAlignmentOrderErrors) {
  // The three slips end differently. A misplaced safe and a first without baseline get only their
  // explaining error, while safe with no position after it is also refused as invalid.
  const auto late = sheet(u"a { justify-self: center safe }");
  EXPECT_EQ(count(late, 2023030701), 1u) << markuptest::describe(late);
  EXPECT_EQ(invalid(late), 0u) << markuptest::describe(late);
  const auto lone = sheet(u"a { justify-self: safe }");
  EXPECT_EQ(count(lone, 2023030702), 1u) << markuptest::describe(lone);
  EXPECT_EQ(invalid(lone), 1u) << markuptest::describe(lone);
  const auto missing = sheet(u"a { justify-self: first }");
  EXPECT_TRUE(markuptest::hasMessage(
      missing, {1, 2023030703, -1, -1, -1, u"Expected \"first baseline\" here (the \"baseline\" keyword is missing)."}))
      << markuptest::describe(missing);
  EXPECT_EQ(invalid(missing), 0u) << markuptest::describe(missing);
}

TEST_F(AlignmentCheckers, BaselineBeforeLastWarnsThreeTimesPerRun) {
  const auto messages = rules(u"justify-self: baseline last", 4);
  // Four rules give three warnings: the fourth is past the limit for one run.
  EXPECT_EQ(count(messages, 2023021500), 3u) << markuptest::describe(messages);
  const auto ordered = rules(u"justify-self: last baseline", 2);
  EXPECT_EQ(count(ordered, 2023021500), 0u) << markuptest::describe(ordered);
}

TEST_F(AlignmentCheckers, JustifyContentNotes) {
  legacy(true);
  // Only the flexbox property's compatibility note of the legacy messages.
  const auto center = sheet(u"a { justify-content: center }");
  // Adds up the messages of types 1, 2 and 4 and takes away the one id that is allowed. The
  // numbers are unsigned, so if that id came with another type the difference would wrap to a huge
  // value and the test would fail as well.
  EXPECT_EQ(markuptest::countMessages(center, {1, -1, -1, -1, -1}) +
                markuptest::countMessages(center, {2, -1, -1, -1, -1}) +
                markuptest::countMessages(center, {4, -1, -1, -1, -1}) - count(center, 2014091212),
            0u)
      << markuptest::describe(center);
  const auto safe = rules(u"justify-content: safe left", 4);
  // The two notes on the same four declarations have limits of their own, three for the first and
  // one for the second.
  EXPECT_EQ(count(safe, 2018122102), 3u) << markuptest::describe(safe);
  EXPECT_EQ(count(safe, 2018122104), 1u) << markuptest::describe(safe);
  const auto baseline = sheet(u"a { justify-content: baseline }");
  EXPECT_TRUE(markuptest::hasMessage(
      baseline, {1, 2022121103, -1, -1, -1, u"The \"justify-content\" property does not take \"baseline\" values."}))
      << markuptest::describe(baseline);
}

TEST_F(AlignmentCheckers, PlaceContentSingleValueMustSuitBoth) {
  // One value here sets both align-content and justify-content, so it has to be valid for each;
  // center is.
  const auto both = sheet(u"a { place-content: center }");
  EXPECT_EQ(invalid(both), 0u) << markuptest::describe(both);
  EXPECT_EQ(count(both, 2019021303), 0u) << markuptest::describe(both);
}

TEST_F(AlignmentCheckers, ImageRenderingNotes) {
  const auto smooth = rules(u"image-rendering: smooth", 2);
  // The limits differ by value: smooth is noted once even with two rules, optimizeSpeed three
  // times with four.
  EXPECT_EQ(count(smooth, 2020090301), 1u) << markuptest::describe(smooth);
  const auto speed = rules(u"image-rendering: optimizeSpeed", 4);
  EXPECT_EQ(count(speed, 2020090302), 3u) << markuptest::describe(speed);
}

} // namespace
