// The value checkers from layout-flow to the scrollbars through the engine library with the default configuration:
// what each accepts and refuses, and their notes with their counters and limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// A replacement for the clock with a fixed year, so that the results do not depend on the day the
// tests run.
sysclock::LocalTime in2026() { return markuptest::localTimeIn(2026); }

class FlowCheckers : public markuptest::MarkupCheck {
protected:
  // The order matters: the base fixture comes first, then the configuration, then the flags, which
  // are written into that configuration. Flags set before the configuration is chosen would not
  // apply to it.
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0);   // no extended information
    api.setFlag(configuration, 1022, 0x1, 1);     // CSS checking
    api.setFlag(configuration, 1040, 0x10000, 0); // no mobile checking
    api.setFlag(configuration, 1001, 0x800, 0);   // no legacy notes unless a test asks
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2026), nullptr);
  }
  void TearDown() override {
    // Puts back the fixed clock of the test runner while the base fixture is still up, so that the
    // 2026 clock does not outlast this test.
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
    MarkupCheck::TearDown();
  }
  // A configuration whose start program sets standards-compliant mode.
  void standardsMode() {
    // This replaces the configuration, so flags set earlier in a test do not carry over. CSS
    // checking is switched on again below for that reason; the other flags from SetUp are not
    // repeated. Tests that compare both modes run the lenient half first, because nothing here
    // switches back.
    useConfiguration("config\n  version css test\n  start-validation <<END\nsetValueInt(6, 1);\nEND\n"
                     "category Main\n@category Main\ntag html\ntag head\ntag title\ntag body\n");
    api.setFlag(configuration, 1022, 0x1, 1);
  }
  void legacy(bool on) { api.setFlag(configuration, 1001, 0x800, on ? 1 : 0); }
  // Touches just these two flags. The level bits 4 and 8 of option 1035 are set by the tests that
  // need them and keep their value through later calls of this helper.
  void accessibility(bool on, bool wcag20) {
    api.setFlag(configuration, 1021, 0x100000, on ? 1 : 0);
    api.setFlag(configuration, 1035, 1, wcag20 ? 1 : 0);
  }

  // Every call is a run of its own, and the display limits start again with it. For example,
  // "overlay: auto" and "overlay: sideways" are checked one after the other in one test and each
  // gets the same note three times.
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  // Each declaration in a rule of its own line.
  std::vector<Msg> rules(std::u16string_view declaration, int times) {
    std::u16string css;
    // Separate lines give each copy its own place, so equal messages are not merged as one. A test
    // asks for more copies than the limit allows: with a limit of three, four copies show that the
    // last is dropped.
    for (int i = 0; i < times; ++i) css += u"a { " + std::u16string(declaration) + u" }\n";
    return sheet(css);
  }
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    // The id is the one field compared here; -1 in the others leaves them open.
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
  static size_t containing(const std::vector<Msg> &messages, std::u16string_view part) {
    return markuptest::containing(messages, part).size();
  }
  // Whether the declaration is refused or leaves text over (the runner's invalid-value or extra-text reports).
  bool refused(std::u16string_view declaration) {
    const auto messages = sheet(u"a { " + std::u16string(declaration) + u" }");
    return containing(messages, u"is invalid") + containing(messages, u"extra") +
               containing(messages, u"is not valid") + containing(messages, u"must not be") >
           0;
  }
};

struct Verdict {
  const char16_t *declaration;
  bool refused;
};

TEST_F(FlowCheckers, WhatTheCheckersAcceptAndRefuse) {
  // Similar rows differ in one point. The max- properties take none but not auto, and min-width
  // takes auto. An unknown list-style-type passes as a possible counter style name, but an unknown
  // -moz- name does not. Four strings make two pairs for quotes, three leave one open. Overflow
  // takes two values, not three. The word fill may follow the numbers of mask-border-slice but not
  // precede them. An outline passes with auto three times but not with two colours.
  const Verdict cases[] = {
      {u"max-height: none", false},
      {u"min-height: none", true},
      {u"min-width: auto", false},
      {u"max-width: auto", true},
      {u"max-width: fit-content", false},
      {u"max-logical-width: stretch", true},
      {u"list-style: none disc", false},
      {u"list-style: inside outside", true},
      {u"list-style-type: -moz-tamil", false},
      {u"list-style-type: -moz-foo", true},
      {u"list-style-type: foo", false},
      {u"letter-spacing: 10%", true},
      {u"margin-trim: inline-end block-start", false},
      {u"margin-trim: block block-start", true},
      {u"math-depth: auto", true},
      {u"math-depth: add(2)", false},
      {u"outline: auto red", false},
      {u"outline: solid 1px blue", false},
      {u"outline: red red", true},
      {u"outline: 2px", false},
      {u"outline: red", false},
      {u"outline: auto auto auto", false},
      {u"outline: red auto", false},
      {u"overflow: -moz-hidden-unscrollable", true},
      {u"-ms-overflow-x: auto", false},
      {u"overflow: hidden auto", false},
      {u"overflow: visible hidden auto", true},
      {u"-ms-overflow-x: clip", true},
      {u"paint-order: stroke fill", false},
      {u"paint-order: fill fill", true},
      {u"position-visibility: anchors-visible no-overflow", false},
      {u"position-visibility: always no-overflow", true},
      {u"resize: diagonal", true},
      {u"rotate: 45deg x", false},
      {u"rotate: x", true},
      {u"ruby-position: over under", true},
      {u"scale: 1 1 1 1", true},
      {u"scrollbar-gutter: both-edges stable", false},
      {u"scrollbar-gutter: both-edges", true},
      {u"scrollbar-width: inherit", true},
      {u"scrollbar-color: red blue", false},
      {u"scrollbar-color: red", true},
      {u"scroll-snap-type: x mandatory", false},
      {u"-ms-scroll-limit-x-min: auto", true},
      {u"-ms-scroll-limit-x-max: auto", false},
      {u"position-area: center left", false},
      {u"position-area: left right", true},
      {u"list-style: url(a.png) inside disc", false},
      {u"marker-start: url(#m)", false},
      {u"mask: url(a.svg) no-repeat center / contain, url(b.svg)", false},
      {u"mask-border: url(m.png) 30 / 1em / 2 round luminance", false},
      {u"mask-border: 30 / / 2", false},
      {u"mask-border-slice: 10% 20 fill", false},
      {u"mask-border-slice: fill 10%", true},
      {u"mask-box-image: url(m.png) 10 stretch", false},
      {u"mask-box-image: none 10", true},
      {u"-webkit-mask-composite: source-over", false},
      {u"mask-composite: source-over", true},
      {u"offset: 10px 20px path('M0,0 L10,10') 50% / auto", false},
      {u"offset: / auto", true},
      {u"margin-collapse: collapse discard separate", true},
      {u"marquee-play-count: infinite", false},
      {u"quotes: '<' '>' '(' ')'", false},
      {u"quotes: '<' '>' '('", true},
      {u"scroll-timeline: --a, --b block, inline", false},
      {u"position-try: most-width --a, --b", false},
      {u"-ms-progress-appearance: ring", false},
      {u"progress-appearance: anything", false},
  };
  // Each row is checked as a sheet of its own, so no row uses up a note that a later one needs,
  // and the failure text names the declaration.
  for (const Verdict &c : cases) EXPECT_EQ(refused(c.declaration), c.refused) << u16::toUtf8(c.declaration);
}

TEST_F(FlowCheckers, OutlineColourInvertByMode) {
  const auto lenient = sheet(u"a { outline-color: invert }");
  // The two modes are opposites: the lenient one gives the note and accepts the value, the strict
  // one drops the note and calls the value invalid. Both messages are counted each time so that
  // they cannot appear together.
  EXPECT_EQ(count(lenient, 2023031009), 1u) << markuptest::describe(lenient);
  EXPECT_EQ(containing(lenient, u"is invalid"), 0u) << markuptest::describe(lenient);
  standardsMode();
  const auto strict = sheet(u"a { outline-color: invert }");
  EXPECT_EQ(count(strict, 2023031009), 0u) << markuptest::describe(strict);
  EXPECT_EQ(containing(strict, u"is invalid"), 1u) << markuptest::describe(strict);
}

// An outline without a style (or a zero width, or none) in a :focus rule asks for the focus-outline note; a rule
// without :focus gets none of it, and the accessibility option off gives no focus note.
TEST_F(FlowCheckers, OutlineWithoutStyleInFocusRuleGetsTheFocusNote) {
  accessibility(true, true);
  // Four ways to end up without a visible outline: a width alone, a colour alone, the style none,
  // and a zero width. The first two count because the shorthand resets the style it leaves out to
  // none.
  for (const char16_t *css : {u"a:focus { outline: 2px }", u"a:focus { outline: red }",
                              u"a:focus { outline-style: none }", u"a:focus { outline-width: 0 }"}) {
    const auto messages = sheet(css);
    EXPECT_EQ(count(messages, 2019043001), 1u) << u16::toUtf8(css) << markuptest::describe(messages);
  }
  // Naming a style in the shorthand is enough to stop the note, although the selector is the same.
  const auto styled = sheet(u"a:focus { outline: 2px solid red }");
  EXPECT_EQ(count(styled, 2019043001), 0u) << markuptest::describe(styled);
  const auto plain = sheet(u"a { outline: 2px }");
  EXPECT_EQ(count(plain, 2019043001), 0u) << markuptest::describe(plain);
  accessibility(false, false);
  const auto off = sheet(u"a:focus { outline: 2px }");
  // Both ids of the note are added up, so that with the option off it cannot appear in its other
  // form either.
  EXPECT_EQ(count(off, 2019043001) + count(off, 2019043002), 0u) << markuptest::describe(off);
}

// The flip and angle forms of image-orientation are deprecated: a warning up to three times a run, with its own id
// in standards-compliant mode; inset-area takes its region keywords.
TEST_F(FlowCheckers, ImageOrientationFlipAndAngleNote) {
  // Four rules against a limit of three: the last one has to stay silent.
  const auto messages = rules(u"image-orientation: 90deg flip", 4);
  EXPECT_EQ(count(messages, 2020090300), 3u) << markuptest::describe(messages);
  EXPECT_EQ(count(sheet(u"a { image-orientation: from-image }"), 2020090300), 0u);
  EXPECT_FALSE(refused(u"inset-area: top left"));
  EXPECT_TRUE(refused(u"inset-area: 10px"));
  // From here on the test runs in the other mode. The lenient checks therefore stand above this
  // line.
  standardsMode();
  const auto strict = sheet(u"a { image-orientation: flip }");
  EXPECT_EQ(count(strict, 2023102600), 1u) << markuptest::describe(strict);
}

// A rule that sets both the text colour and its background has their contrast checked, at the declaration that set
// the later one; one colour alone, or a good pair, gives no contrast message.
TEST_F(FlowCheckers, RuleColoursHaveTheirContrastChecked) {
  accessibility(true, true);
  // The level decides the minimum: the 4.5:1 in the message belongs to level AA, so the flag has
  // to be set before the sheet is checked.
  api.setFlag(configuration, 1035, 0x4, 1); // level AA
  const auto grey = sheet(u"a { color: #777; background-color: #fff }");
  // Worked out by the WCAG formula: #777 has a relative luminance of about 0.184 and white has 1,
  // so (1 + 0.05) / (0.184 + 0.05) gives about 4.48, just under 4.5. A small change in the
  // arithmetic or the rounding shows up here.
  const auto found = markuptest::containing(grey, u"is 4.48:1. This is below the recommended minimum of 4.5:1");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(grey);
  EXPECT_EQ(found[0].line, 1);
  // Columns count from 1. The text "a { color: #777; " takes 17 characters, so the second
  // declaration starts at 18. The message belongs there because the pair is complete only once
  // that colour is read.
  EXPECT_EQ(found[0].column, 18); // background-color
  // Three reasons for silence: one colour is missing, the pair is black on white (with the
  // background set through its shorthand), or the two colours stand in different rules and are not
  // paired.
  for (const char16_t *css : {u"a { color: #777 }", u"a { color: #000; background: #fff }",
                              u"a { color: #777 } b { background-color: #fff }"}) {
    const auto messages = sheet(css);
    EXPECT_EQ(markuptest::containing(messages, u"recommended minimum").size(), 0u)
        << u16::toUtf8(css) << markuptest::describe(messages);
  }
}

// max-width: 100% in a rule that may match images, without a height, gives the aspect-ratio tip once a run.
TEST_F(FlowCheckers, MaxWidthOfImagesWithoutHeightTipOncePerRun) {
  // Two different selectors that can both match images, so a limit kept per rule or per selector
  // would give two tips.
  const auto tip = sheet(u"img { max-width: 100% }\n.x img { max-width: 100% }");
  EXPECT_EQ(count(tip, 2018041100), 1u) << markuptest::describe(tip);
  // Each sheet takes away one condition: a height is given, the selector cannot match an image, or
  // the width is not 100%.
  for (const char16_t *css : {u"img { max-width: 100%; height: auto }", u"div { max-width: 100% }",
                              u"img { max-width: 50% }"}) {
    const auto messages = sheet(css);
    EXPECT_EQ(count(messages, 2018041100), 0u) << u16::toUtf8(css) << markuptest::describe(messages);
  }
  EXPECT_TRUE(refused(u"min-height: none"));
}

TEST_F(FlowCheckers, ObsoleteOverflowValueThreeTimes) {
  const auto messages = rules(u"overflow: -moz-scrollbars-none", 4);
  const auto found = markuptest::containing(messages, u"The \"-moz-scrollbars-none\" value is obsolete and not "
                                                      u"guaranteed to work. Use \"overflow: hidden\" instead.");
  // Four rules set the value and three are reported. ASSERT protects the reads of found[0] below.
  ASSERT_EQ(found.size(), 3u) << markuptest::describe(messages);
  EXPECT_EQ(found[0].id, 2014092204);
  // The limit is announced in the message itself, so the sentence and the count above have to
  // agree if the limit is changed.
  EXPECT_NE(found[0].text.find(u"This message is displayed up to 3 times."), std::u16string::npos);
  // The value is obsolete but tolerated; an invalid-value report beside the advice would
  // contradict it.
  EXPECT_EQ(containing(messages, u"is invalid"), 0u) << markuptest::describe(messages);
}

TEST_F(FlowCheckers, ListStyleTypeNames) {
  // The style is defined in the same sheet, ahead of the rule that uses its name.
  const auto defined = sheet(u"@counter-style thumbs { system: cyclic; symbols: \"*\"; suffix: \" \" }\n"
                             u"ul { list-style-type: thumbs }");
  EXPECT_EQ(containing(defined, u"is invalid"), 0u) << markuptest::describe(defined);
  // Two copies are enough for a note with a limit of one: the second has to stay silent.
  const auto limited = rules(u"list-style-type: ethiopic-numeric", 2);
  const auto found = markuptest::containing(limited, u"The \"ethiopic-numeric\" value for \"list-style-type\" may not "
                                                     u"yet be widely supported.");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(limited);
  EXPECT_EQ(found[0].id, 2021090301);
  EXPECT_NE(found[0].text.find(u"This message is displayed only once."), std::u16string::npos);
}

TEST_F(FlowCheckers, LetterSpacingAccessibilityNoteOnceWithItsLevel) {
  // Without the WCAG option the note has its own id and carries no success criterion. With the
  // option and bit 8 set, it comes under the other id and ends with the level.
  accessibility(true, false);
  const auto plain = rules(u"letter-spacing: -0.1em", 2);
  ASSERT_EQ(count(plain, 2018061304), 1u) << markuptest::describe(plain);
  EXPECT_EQ(containing(plain, u"[AAA, 1.4.8]."), 0u) << markuptest::describe(plain);
  accessibility(true, true);
  api.setFlag(configuration, 1035, 8, 1);
  const auto wcag = rules(u"letter-spacing: -0.1em", 2);
  EXPECT_EQ(count(wcag, 2018061303), 1u) << markuptest::describe(wcag);
  EXPECT_EQ(containing(wcag, u"[AAA, 1.4.8]."), 1u) << markuptest::describe(wcag);
  // Bit 8 is still set at this point, which shows that the level alone does not bring the note
  // back. Both ids are counted for the same reason as above: neither form may appear.
  accessibility(false, false);
  const auto off = sheet(u"a { letter-spacing: -0.1em }");
  EXPECT_EQ(count(off, 2018061303) + count(off, 2018061304), 0u) << markuptest::describe(off);
}

TEST_F(FlowCheckers, LineHeightUnitlessNoteOnce) {
  const auto lengths = rules(u"line-height: 20px", 2);
  const auto found = markuptest::containing(lengths, u"Consider using a unitless <number> value instead of a length "
                                                     u"or percentage. In most cases this is preferred.");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(lengths);
  EXPECT_EQ(found[0].id, 2016100302);
  // The value 0px is a length too, but a zero gets no advice. The number and the keyword are not
  // lengths at all. None of the three may be called invalid either.
  for (const char16_t *quietValue : {u"line-height: 0px", u"line-height: 1.5", u"line-height: normal"}) {
    const auto messages = sheet(u"a { " + std::u16string(quietValue) + u" }");
    EXPECT_EQ(count(messages, 2016100302), 0u) << markuptest::describe(messages);
    EXPECT_EQ(containing(messages, u"is invalid"), 0u) << markuptest::describe(messages);
  }
}

TEST_F(FlowCheckers, StickyPositionNoteUnderTheLegacyOption) {
  // SetUp switches this option off, so the test has to ask for the note.
  legacy(true);
  const auto sticky = rules(u"position: sticky", 2);
  const auto found = markuptest::containing(sticky, u"The \"sticky\" value for the \"position\" property is not "
                                                    u"supported by Internet Explorer");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(sticky);
  EXPECT_EQ(found[0].id, 2014092206);
  // Checked with the option still on, so the silence is due to the prefixed keyword and not to the
  // option.
  const auto webkit = sheet(u"a { position: -webkit-sticky }");
  EXPECT_EQ(count(webkit, 2014092206), 0u) << markuptest::describe(webkit);
  legacy(false);
  const auto without = sheet(u"a { position: sticky }");
  EXPECT_EQ(count(without, 2014092206), 0u) << markuptest::describe(without);
}

TEST_F(FlowCheckers, ResizeNoneOutsideATextareaRuleHasNoNote) {
  // The option is on so that the missing note can be put down to the selector, which names a div.
  accessibility(true, false);
  const auto messages = sheet(u"div { resize: none }");
  EXPECT_EQ(count(messages, 2020021100), 0u) << markuptest::describe(messages);
}

TEST_F(FlowCheckers, ScrollbarColourKeywordsAndNotes) {
  // Two rules, and both notes expected below are limited to one a run. The keyword is reported as
  // removed from the standard but still accepted, so there is no invalid-value message.
  const auto dark = rules(u"scrollbar-color: dark", 2);
  const auto removed = markuptest::containing(dark, u"The \"dark\" and \"light\" values for the \"scrollbar-color\" "
                                                    u"property were removed from the CSS standard");
  ASSERT_EQ(removed.size(), 1u) << markuptest::describe(dark);
  EXPECT_EQ(removed[0].id, 2022101900);
  EXPECT_EQ(containing(dark, u"is invalid"), 0u) << markuptest::describe(dark);
  // The colour-change note once a run, for the standard property and the proprietary ones.
  EXPECT_EQ(count(dark, 2004072300), 1u) << markuptest::describe(dark);
}

TEST_F(FlowCheckers, ProprietaryScrollbarColoursGetTheIeNoteThreeTimes) {
  // Four different properties share one counter. The first three use up the limit, so
  // scrollbar-base-color, the last in the sheet, gets no note. The order of the rules therefore
  // matters to the checks below.
  const auto messages = sheet(u"a { scrollbar-face-color: red }\nb { scrollbar-arrow-color: red }\n"
                              u"i { scrollbar-track-color: red }\nu { scrollbar-base-color: red }\n");
  const auto ie = markuptest::containing(messages, u"CSS property is non-standard and is only supported by Internet "
                                                   u"Explorer 5.5+.");
  ASSERT_EQ(ie.size(), 3u) << markuptest::describe(messages);
  EXPECT_EQ(ie[0].id, 1020715176);
  EXPECT_EQ(containing(messages, u"\"scrollbar-base-color\" CSS property is non-standard"), 0u)
      << markuptest::describe(messages);
  // This note has a smaller limit than the one above: one for the whole sheet, although four
  // properties set a colour.
  EXPECT_EQ(count(messages, 2004072300), 1u) << markuptest::describe(messages);
}

TEST_F(FlowCheckers, MaskClipNonStandardValues) {
  // The value is accepted with a warning here, and four rules show its limit of three.
  const auto lenient = rules(u"mask-clip: padding", 4);
  const auto warned = markuptest::containing(lenient, u"These values for the \"mask-clip\" property are non-standard "
                                                      u"and should be avoided: \"border\", \"content\", \"padding\", "
                                                      u"and \"text\".");
  ASSERT_EQ(warned.size(), 3u) << markuptest::describe(lenient);
  EXPECT_EQ(warned[0].id, 2024040205);
  EXPECT_EQ(containing(lenient, u"is invalid"), 0u) << markuptest::describe(lenient);
  standardsMode();
  const auto strict = rules(u"mask-clip: padding", 4);
  EXPECT_EQ(count(strict, 2024040205), 0u) << markuptest::describe(strict);
  // In this mode the message has another id and no limit, so all four rules are reported, and the
  // lenient id must not appear beside it.
  EXPECT_EQ(count(strict, 2024040204), 4u) << markuptest::describe(strict);
}

TEST_F(FlowCheckers, ScrollbarColoursGoToTheContrastCheck) {
  accessibility(true, false);
  // By the WCAG formula red has a luminance of about 0.213 and blue 0.072, so the ratio is 0.263 /
  // 0.122, about 2.15, and falls below 3. White on black gives 21 and stays silent.
  const auto low = sheet(u"a { scrollbar-color: red blue }");
  EXPECT_EQ(containing(low, u"This contrast is less then 3:1 and may be too low."), 1u) << markuptest::describe(low);
  const auto high = sheet(u"a { scrollbar-color: white black }");
  EXPECT_EQ(containing(high, u"This contrast is less then 3:1"), 0u) << markuptest::describe(high);
}

// Notes with their counters: the declaration written in four rules, the options each needs.
TEST_F(FlowCheckers, CountedNotesByTheirOptions) {
  // The last field is the number of messages expected from four equal rules: 1 or 3 is a display
  // limit, 4 means no limit, and 0 means the note does not appear.
  struct Case {
    const char16_t *declaration;
    bool legacyOn;
    bool accessibilityOn;
    int64_t id;
    size_t shown;
  };
  // Rows that repeat a declaration with an option switched off show that the note depends on it:
  // paint-order needs the legacy option, and scrollbar-width the accessibility one. The two
  // mix-blend-mode rows differ in the value alone, so just one of the keywords gets the note.
  const Case cases[] = {
      {u"paint-order: stroke", true, false, 2016051209, 1},
      {u"paint-order: stroke", false, false, 2016051209, 0},
      {u"pointer-events: none", true, false, 2017010600, 1},
      {u"overlay: auto", false, false, 2024042501, 3},
      {u"overlay: sideways", false, false, 2024042501, 3},
      {u"scrollbar-width: thin", false, true, 2023022802, 1},
      {u"scrollbar-width: thin", false, false, 2023022802, 0},
      {u"scroll-snap-type: mandatory x", false, false, 2023030100, 4}, // an error, every time
      {u"ruby-position: under alternate", false, false, 2023022705, 3},
      {u"quotes: auto", true, false, 2022102902, 1},
      {u"overflow-x: clip", true, false, 2020041304, 3},
      {u"-ms-overflow-x: auto", false, false, 2017101904, 3},
      {u"mix-blend-mode: plus-darker", false, false, 2022050204, 1},
      {u"mix-blend-mode: plus-lighter", false, false, 2022050204, 0},
      {u"resize: inline", true, false, 2023032402, 3},
  };
  for (const Case &c : cases) {
    // Both options are written for each row, on or off, so that no row inherits a setting from the
    // one before it.
    legacy(c.legacyOn);
    accessibility(c.accessibilityOn, false);
    const auto messages = rules(c.declaration, 4);
    EXPECT_EQ(count(messages, c.id), c.shown) << u16::toUtf8(c.declaration) << markuptest::describe(messages);
  }
}

TEST_F(FlowCheckers, MaxHeightZoomNoteAtLevelAA) {
  accessibility(true, true);
  // The note belongs to level AA, so this bit is needed beside the accessibility and WCAG options.
  api.setFlag(configuration, 1035, 4, 1);
  const auto sized = rules(u"max-height: 10em", 2);
  const auto found = markuptest::containing(sized, u"Ensure that elements set with a max-height are not truncated");
  // Two rules give one note, so its limit is one a run.
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(sized);
  EXPECT_EQ(found[0].id, 2023041401);
  // With none there is no maximum that could cut off enlarged text, so the note would have no
  // ground.
  const auto none = sheet(u"a { max-height: none }");
  EXPECT_EQ(count(none, 2023041401), 0u) << markuptest::describe(none);
}

} // namespace
