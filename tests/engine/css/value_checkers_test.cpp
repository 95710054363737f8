// The value checkers of the properties from accelerator to hyphenate-character through the engine library with
// the default configuration: what each accepts and refuses, and their notes with counters and limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Stands in for the engine's local clock while a test runs, so results that depend on the date
// don't change with the day the tests are run. SetUp passes its address as a plain void pointer,
// so the compiler can't check the signature: it must keep the same form as
// runhost::fixedLocalTime, which takes its place again in TearDown.
sysclock::LocalTime in2026() { return markuptest::localTimeIn(2026); }

// One declaration without braces or semicolon, and whether the checker should accept it.
// expectValidity puts it into a rule, so "all: none" is checked as "a { all: none }".
struct Case {
  const char16_t *declaration;
  bool valid;
};

// Runs small style sheets through the engine and sorts the stored messages by id or by text.
// Options set by a test stay set for its later sheet() calls, so a test that compares two settings
// has to switch them itself between the calls.
class ValueCheckers : public markuptest::MarkupCheck {
protected:
  // The order matters: the default configuration is put in place first, then configure() sets its
  // flags on it. The time source and the id flag are set without the configuration handle, which
  // is why TearDown has to put both back.
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    configure();
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2026), nullptr);
    api.setFlag2(26000, 0x2000, 1); // messages carry their ids
  }
  // Undoes the fixture's own settings before the base class tears down what they were made
  // through. A test may therefore leave message ids switched off without affecting the next one.
  void TearDown() override {
    api.setFlag2(26000, 0x2000, 0);
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
    MarkupCheck::TearDown();
  }
  // Kept apart from SetUp because tests that load a configuration of their own with
  // useConfiguration() must call it again afterwards: the flags belong to a configuration, not to
  // the fixture.
  void configure() {
    api.setFlag(configuration, 1001, 0x200, 0);   // no extended information
    api.setFlag(configuration, 1022, 0x1, 1);     // CSS checking
    api.setFlag(configuration, 1040, 0x10000, 0); // no mobile checking
  }
  void legacy(bool on) { api.setFlag(configuration, 1001, 0x800, on ? 1 : 0); }
  // Two flags work together here: the first stands for accessibility checking as a whole, the
  // second for WCAG 2.0 within it. AccessibilityNotesFollowTheWcagOption clears just the second
  // one to reach the state between on and off.
  void wcag20(bool on) {
    api.setFlag(configuration, 1021, 0x100000, on ? 1 : 0);
    api.setFlag(configuration, 1035, 1, on ? 1 : 0);
  }

  // Each call is a run of its own, and the counters behind "displayed up to N times" start again
  // with it. To test a limit, the repeated declarations must therefore stand in one sheet, as
  // rules() arranges, and not in several calls.
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  // Each declaration in a rule of its own line.
  std::vector<Msg> rules(std::u16string_view declaration, int times) {
    std::u16string css;
    // The prefix "a { " takes four characters, so a declaration starts at column 5 of its line;
    // the columns expected in the tests are counted from there. For a limit of 3 the callers ask
    // for at least 4 rules, since with 3 the test would pass without any limit.
    for (int i = 0; i < times; ++i) css += u"a { " + std::u16string(declaration) + u" }\n";
    return sheet(css);
  }
  // A field of -1 in the filter matches anything, so this compares the id alone. It needs the id
  // flag from SetUp: with the flag off, messages carry the id -1 and a search for a real id gives
  // 0.
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
  // Gives just the number of matches. Tests that also look at the id, column or text call
  // markuptest::containing by its full name, because this member hides it inside the class.
  static size_t containing(const std::vector<Msg> &messages, std::u16string_view part) {
    return markuptest::containing(messages, part).size();
  }
  // Goes by the wording, not by the severity. A value reported in other words counts as 0 here:
  // "border: solid solid" gets a message about the repeated component and still has no
  // invalid-value message.
  static size_t invalid(const std::vector<Msg> &messages) { return containing(messages, u"is invalid"); }
  // Each declaration alone in a rule: valid when no invalid-value message (anyError: no error at all) comes.
  template <size_t N> void expectValidity(const Case (&cases)[N], bool anyError = false) {
    for (const Case &c : cases) {
      const auto messages = sheet(u"a { " + std::u16string(c.declaration) + u" }");
      // anyError changes both directions of the test: an accepted value must then be free of
      // errors of any wording, while a refused one passes with whatever error it gets, not
      // necessarily the invalid-value message.
      const size_t faults =
          anyError ? markuptest::countMessages(messages, {1, -1, -1, -1, -1}) : invalid(messages);
      // The failure text copies the declaration unit by unit from char16_t to char, which keeps it
      // readable as long as the tables hold plain ASCII.
      EXPECT_EQ(faults == 0, c.valid)
          << std::string(c.declaration, c.declaration + std::char_traits<char16_t>::length(c.declaration)).c_str()
          << "\n"
          << markuptest::describe(messages);
    }
  }
};

// --- accepted and refused values --------------------------------------------------------------------------------

TEST_F(ValueCheckers, AcceptsAndRefusesByGrammar) {
  // Many rows are pairs that differ in one point, so a failure shows which rule broke.
  // "border-image-slice: 10 fill" passes but "fill" alone lacks its number; a background colour is
  // accepted in the last layer but not before a comma; a quoted keyword such as "none" is a string
  // and not the keyword; bookmark-level takes 3, but not 0 or 2.5.
  const Case cases[] = {
      {u"accelerator: true", true},
      {u"accelerator: maybe", false},
      {u"accent-color: auto", true},
      {u"accent-color: red", true},
      {u"align-content: space-between", true},
      {u"align-content: safe center", true},
      {u"align-content: last baseline", true},
      {u"align-content: bogus", false},
      {u"align-items: anchor-center", true},
      {u"align-self: auto", true},
      {u"alignment-baseline: central", true},
      {u"alignment-baseline: sideways", false},
      {u"all: initial", true},
      {u"all: none", false},
      {u"anchor-name: --a, --b", true},
      {u"anchor-scope: all", true},
      {u"app-region: drag", true},
      {u"aspect-ratio: 16 / 9", true},
      {u"aspect-ratio: auto 4/3", true},
      {u"aspect-ratio: 4/3 auto", true},
      {u"appearance: menulist-button", true},
      {u"appearance: \"none\"", false},
      {u"border: 1px solid red", true},
      {u"border-color: red green blue yellow black", false},
      {u"border-radius: 10px / 20px", true},
      {u"border-image: url(a.png) 30 round", true},
      {u"border-image: round 30 url(a.png)", true},
      {u"border-image: 30 / / 2", true},
      {u"border-image-slice: fill 10% 20%", true},
      {u"border-image-slice: 10 fill", true},
      {u"border-image-slice: fill", false},
      {u"border-top-color: bluish", false},
      {u"border-style: solid dotted", true},
      {u"border-width: thin 2px", true},
      {u"background: red, url(a.png)", false},
      {u"background: url(a.png), red", true},
      {u"background-color: none", false},
      {u"backface-visibility: hidden", true},
      {u"bookmark-level: 3", true},
      {u"bookmark-level: none", true},
      {u"bookmark-level: 0", false},
      {u"bookmark-level: 2.5", false},
      {u"bookmark-level: 'none'", false},
      {u"color: #123456", true},
      {u"color: 12", false},
  };
  expectValidity(cases);
}

// --- alignment and flexbox notes --------------------------------------------------------------------------------

TEST_F(ValueCheckers, LastBaselineNoteUpToThreeTimesWithoutTheLegacyOption) {
  legacy(false);
  // Four rules against a limit of three: the fourth must stay silent, and the first message must
  // itself announce the limit.
  const auto messages = rules(u"align-content: last baseline", 4);
  const auto found = markuptest::containing(messages, u"The \"last baseline\" value for the \"align-content\"");
  ASSERT_EQ(found.size(), 3u) << markuptest::describe(messages);
  EXPECT_EQ(found[0].id, 2022051800);
  EXPECT_NE(found[0].text.find(u"This message is displayed up to 3 times."), std::u16string::npos);
  // The note is at "last".
  EXPECT_EQ(found[0].column, 20);
  EXPECT_EQ(count(sheet(u"a { align-content: space-between }"), 2022051800), 0u);
}

TEST_F(ValueCheckers, FirstBaselineAndSpaceEvenlyOnlyWithTheLegacyOption) {
  legacy(false);
  EXPECT_EQ(count(sheet(u"a { align-content: first baseline }"), 2022051801), 0u);
  legacy(true);
  // Two rules give a single note, so the limit here is one per run, unlike the three of "last
  // baseline".
  const auto messages = rules(u"align-content: first baseline", 2);
  EXPECT_EQ(count(messages, 2022051801), 1u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2019021406), 0u) << markuptest::describe(messages);
}

TEST_F(ValueCheckers, DeprecatedAlignmentBaselineThreeTimesOrEveryTimeUnderStrict) {
  // Five rules show both behaviours. By default the note stops after three; under the strict
  // configuration below the same value is reported under another id, all five times, and without
  // the sentence about a display limit.
  const auto messages = rules(u"alignment-baseline: hanging", 5);
  EXPECT_EQ(count(messages, 2023021503), 3u) << markuptest::describe(messages);
  EXPECT_EQ(containing(messages, u"The \"hanging\" value for the \"alignment-baseline\" property is deprecated"), 3u);

  useConfiguration("config\n  version css test\n  start-validation <<END\nsetValueInt(6, 1);\nEND\n"
                   "category Main\n@category Main\ntag html\ntag head\ntag title\ntag body\n");
  // Needed again because the flags from SetUp were set on the configuration that has just been
  // replaced.
  configure();
  const auto strict = rules(u"alignment-baseline: hanging", 5);
  EXPECT_EQ(count(strict, 2023021502), 5u) << markuptest::describe(strict);
  EXPECT_EQ(count(strict, 2023021503), 0u) << markuptest::describe(strict);
  EXPECT_EQ(containing(strict, u"This message is displayed"), 0u) << markuptest::describe(strict);
}

TEST_F(ValueCheckers, FlexGrowSuggestsTheShorthandUpToThreeTimes) {
  legacy(false);
  const auto messages = rules(u"flex-grow: 1", 4);
  EXPECT_EQ(count(messages, 2015070600), 3u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2014091212), 0u) << markuptest::describe(messages);
  legacy(true);
  // With the legacy option a different note comes for the same declaration, once for the two
  // rules, where the shorthand advice without the option comes three times for four.
  const auto withLegacy = rules(u"flex-grow: 1", 2);
  EXPECT_EQ(count(withLegacy, 2014091212), 1u) << markuptest::describe(withLegacy);
}

// --- all, anchor-name, appearance ---------------------------------------------------------------------------------

TEST_F(ValueCheckers, AnchorNameExpectsADashedIdent) {
  // A dashed ident starts with two hyphens, so a plain "a" is refused while "--a" in the grammar
  // table passes. The message has to name the expected type.
  const auto messages = sheet(u"a { anchor-name: a }");
  EXPECT_EQ(containing(messages, u"<dashed-ident>"), 1u) << markuptest::describe(messages);
}

TEST_F(ValueCheckers, AppearanceRemovedValuesAreRefusedUnderStrictWithTheirNotes) {
  // By default the removed value draws its two notes but is not called invalid. The strict part at
  // the end expects the same two notes plus one invalid-value message, so strictness adds to the
  // notes and does not replace them.
  const auto messages = sheet(u"a { appearance: meterbar }");
  EXPECT_EQ(count(messages, 2020072302), 1u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2020072303), 1u) << markuptest::describe(messages);
  EXPECT_EQ(invalid(messages), 0u) << markuptest::describe(messages);

  // The prefixed property has a note id of its own, and the sibling id must not appear alongside
  // it.
  const auto prefixed = sheet(u"a { -webkit-appearance: progressbar }");
  EXPECT_EQ(count(prefixed, 2020072304), 1u) << markuptest::describe(prefixed);
  EXPECT_EQ(count(prefixed, 2020072301), 0u) << markuptest::describe(prefixed);

  useConfiguration("config\n  version css test\n  start-validation <<END\nsetValueInt(6, 1);\nEND\n"
                   "category Main\n@category Main\ntag html\ntag head\ntag title\ntag body\n");
  configure();
  const auto strict = sheet(u"a { appearance: meterbar }");
  EXPECT_EQ(count(strict, 2020072302), 1u) << markuptest::describe(strict);
  EXPECT_EQ(count(strict, 2020072303), 1u) << markuptest::describe(strict);
  EXPECT_EQ(invalid(strict), 1u) << markuptest::describe(strict);
}

// --- border ----------------------------------------------------------------------------------------------------

TEST_F(ValueCheckers, RepeatedBorderComponentIsReportedWithItsId) {
  const auto messages = sheet(u"a { border: solid solid }");
  const auto found = markuptest::containing(messages, u"The <line-style> value has already been specified");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(found[0].id, 2023062700);
  // Column 19 is the second "solid": the name starts at 5, the first "solid" at 13. The message
  // must point to the repetition, not to the first use.
  EXPECT_EQ(found[0].column, 19);
  EXPECT_EQ(invalid(messages), 0u) << markuptest::describe(messages);

  // Without ids the same message is still found by its text, but its id field reads -1. TearDown
  // clears this flag anyway, so it isn't switched back on here.
  api.setFlag2(26000, 0x2000, 0);
  const auto withoutIds = sheet(u"a { border-top: solid solid }");
  const auto plain = markuptest::containing(withoutIds, u"The <line-style> value has already been specified");
  ASSERT_EQ(plain.size(), 1u) << markuptest::describe(withoutIds);
  EXPECT_EQ(plain[0].id, -1);
}

TEST_F(ValueCheckers, OmittedBorderStyleUnlessTheWidthIsZero) {
  // The note on an omitted style depends on the width. "red 1px" gets it because the style falls
  // back to none and the border would not show; 0px, 0 and .0 are all zero widths, where no border
  // is wanted and nothing is said.
  const struct {
    const char16_t *declaration;
    size_t notes;
  } cases[] = {
      {u"border: red 1px", 1}, {u"border: 0px red", 0}, {u"border: 0 red", 0},
      {u"border: .0 red", 0},  {u"border: 1px solid red", 0},
  };
  for (const auto &c : cases) {
    const auto messages = sheet(u"a { " + std::u16string(c.declaration) + u" }");
    EXPECT_EQ(count(messages, 1020715164), c.notes) << markuptest::describe(messages);
  }
}

// --- background ------------------------------------------------------------------------------------------------

TEST_F(ValueCheckers, BackgroundColorNoneSuggestsTheShorthand) {
  // Two spellings, because CSS keywords are compared without regard to case.
  for (const char16_t *value : {u"none", u"None"}) {
    const auto messages = sheet(u"a { background-color: " + std::u16string(value) + u" }");
    const auto found = markuptest::containing(messages, u"Should this property be \"background\" instead of");
    ASSERT_EQ(found.size(), 1u) << markuptest::describe(messages);
    EXPECT_EQ(found[0].id, 2026020200);
  }
  EXPECT_EQ(count(sheet(u"a { background-color: red }"), 2026020200), 0u);
}

TEST_F(ValueCheckers, LayerColourMarkerDoesNotLeakIntoTheNextDeclaration) {
  // The first declaration ends with a colour, the second has a comma after its first layer. If the
  // colour were remembered across the semicolon, the second would look like "red, url(a.png)",
  // which the grammar table refuses.
  const auto messages = sheet(u"a { background: red; background: url(a.png), url(b.png) }");
  EXPECT_EQ(invalid(messages), 0u) << markuptest::describe(messages);
}

// --- fonts -----------------------------------------------------------------------------------------------------

TEST_F(ValueCheckers, FontFamilyWithoutAGenericFamilyUpToTenTimes) {
  const auto messages = rules(u"font-family: Arial", 11);
  const auto found = markuptest::containing(messages, u"no generic font family was specified");
  ASSERT_EQ(found.size(), 10u) << markuptest::describe(messages);
  EXPECT_EQ(found[0].id, 2021091000);
  EXPECT_NE(found[0].text.find(u"This message is displayed up to 10 times."), std::u16string::npos);
  // Neither a list with a generic family, nor a generic family alone, nor var() gets the note;
  // what a var() stands for isn't known from the declaration itself.
  for (const char16_t *value : {u"Arial, sans-serif", u"var(--f)", u"serif"})
    EXPECT_EQ(count(sheet(u"a { font-family: " + std::u16string(value) + u" }"), 2021091000), 0u);
}

TEST_F(ValueCheckers, FontFamilyNameAdvice) {
  const auto spaced = sheet(u"a { font-family: \" Arial\", serif }");
  const auto trimmed = markuptest::containing(spaced, u"Found a preceding or trailing whitespace character");
  ASSERT_EQ(trimmed.size(), 1u) << markuptest::describe(spaced);
  EXPECT_NE(trimmed[0].text.find(u"Try \"Arial\"."), std::u16string::npos) << markuptest::describe(spaced);

  // The misspelling is looked for as a word within the name: "Ariel Black" is caught, while
  // "Arielle", which merely begins with the same letters, is not.
  const auto ariel = sheet(u"a { font-family: Ariel Black, serif }");
  EXPECT_EQ(containing(ariel, u"misspelled as \"ariel\""), 1u) << markuptest::describe(ariel);
  EXPECT_EQ(containing(sheet(u"a { font-family: Arielle, serif }"), u"misspelled"), 0u);

  const auto spaces = rules(u"font-family: Times New Roman, serif", 4);
  const auto spaced3 = markuptest::containing(spaces, u"contains one or more space characters");
  ASSERT_EQ(spaced3.size(), 3u) << markuptest::describe(spaces);
  // The family stands in a style sheet, so the extra sentence meant for style attributes must be
  // left out.
  EXPECT_EQ(spaced3[0].text.find(u"For \"style\" attributes"), std::u16string::npos);

  // A quoted generic name gets the family list's own warning, not a second one of the name checks.
  const auto quotedGeneric = sheet(u"a { font-family: Arial, \"serif\" }");
  EXPECT_EQ(containing(quotedGeneric, u"appears to be a generic name but the name is quoted"), 1u)
      << markuptest::describe(quotedGeneric);
  EXPECT_EQ(containing(quotedGeneric, u"generic font family name is enclosed in quotation marks"), 0u)
      << markuptest::describe(quotedGeneric);
}

TEST_F(ValueCheckers, FontShorthandFamiliesGetTheNameAdvice) {
  struct Case {
    const char16_t *value;
    const char16_t *advice;
  };
  // The same advice as for font-family must come when the family list follows the size, with or
  // without a weight and line height before it. Each row expects the advice exactly once, so a
  // check by both the shorthand and the longhand would fail.
  const Case cases[] = {
      {u"12px \" Arial\", serif", u"Try \"Arial\"."},
      {u"12px Ariel, serif", u"misspelled as \"ariel\""},
      {u"bold 12px/1.5 Ariel Black, serif", u"misspelled as \"ariel\""},
      {u"12px \"Arial, Helvetica\", serif", u"contains a comma"},
      {u"12px Arial", u"no generic font family was specified"},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(u"a { font: " + std::u16string(c.value) + u" }");
    EXPECT_EQ(containing(messages, c.advice), 1u) << markuptest::describe(messages);
    EXPECT_EQ(invalid(messages), 0u) << markuptest::describe(messages);
  }
  EXPECT_EQ(containing(sheet(u"a { font: 12px Arielle, serif }"), u"misspelled"), 0u);
}

TEST_F(ValueCheckers, FontShorthandPartsAreTheLonghandValues) {
  // oblique with its angle, in the longhand and in the shorthand.
  for (const char16_t *declaration : {u"font-style: oblique 10deg", u"font: oblique 10deg 12px serif"}) {
    const auto messages = sheet(u"a { " + std::u16string(declaration) + u" }");
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1}), 0u) << markuptest::describe(messages);
  }
  // The line height after '/' gets the line-height value's advice.
  const auto lineHeight = sheet(u"a { font: 12px/20px serif }");
  EXPECT_EQ(containing(lineHeight, u"Consider using a unitless <number> value"), 1u)
      << markuptest::describe(lineHeight);
}

TEST_F(ValueCheckers, NegativeFontWidthIsReported) {
  const auto messages = sheet(u"a { font-width: -5% }");
  EXPECT_EQ(containing(messages, u"negative"), 1u) << markuptest::describe(messages);
  EXPECT_EQ(invalid(sheet(u"a { font-width: 80% }")), 0u);
  EXPECT_EQ(invalid(sheet(u"a { font-stretch: condensed }")), 0u);
}

// --- box to flow -------------------------------------------------------------------------------------------------

TEST_F(ValueCheckers, FullViewportWidthNoteOncePerRun) {
  const auto messages = rules(u"width: 100vw", 2);
  EXPECT_EQ(count(messages, 2021030602), 1u) << markuptest::describe(messages);
  // A new run, so the note comes again although the limit of one was used up above. The unit in
  // capitals must be recognised too; the next two lines show that neither another property nor
  // another unit sets it off.
  EXPECT_EQ(count(sheet(u"a { width: 100VW }"), 2021030602), 1u);
  EXPECT_EQ(count(sheet(u"a { height: 100vw }"), 2021030602), 0u);
  EXPECT_EQ(count(sheet(u"a { width: 100vh }"), 2021030602), 0u);
}

TEST_F(ValueCheckers, BoxToFlowGrammars) {
  // Order matters in some of these values and not in others: "only" may stand before or after the
  // colour schemes but not between them, and clip-path takes its box on either side of the shape,
  // though not twice. In a cursor list, what follows the image must be two hotspot numbers or a
  // comma, so "url(a.cur) pointer" is refused.
  const Case cases[] = {
      {u"color-scheme: only light dark", true},
      {u"color-scheme: light dark only", true},
      {u"color-scheme: light only dark", false},
      {u"color-scheme: only", false},
      {u"contain: paint layout", true},
      {u"contain: size inline-size", false},
      {u"caret: auto auto", true},
      {u"caret: bar bar", false},
      {u"clip: auto", true},
      {u"clip: rect(1px, 2px, 3px, 4px)", true},
      {u"columns: 12em auto", true},
      {u"columns: 3 4", false},
      {u"cursor: url(a.cur) 4 12, pointer", true},
      {u"cursor: url(a.cur) pointer", false},
      {u"cursor: hand", true},
      {u"filter: alpha(opacity=50)", true},
      {u"filter: alpha(50)", false},
      {u"flex: 1", true},
      {u"flex: 1 0 auto", true},
      {u"flex: auto 1", true},
      {u"flex: none 1", false},
      {u"flex-flow: wrap column", true},
      {u"flex-flow: row column", false},
      {u"fill-opacity: 0.5", true},
      {u"top: auto", true},
      {u"box-reflect: below 10px url(a.png)", true},
      {u"box-reflect: url(a.png) below", false},
      {u"box-shadow: 1px 2px red inset, none", false},
      {u"box-shadow: 1px 2px 3px red", true},
      {u"clip-path: border-box circle(50%)", true},
      {u"clip-path: circle(50%) border-box", true},
      {u"clip-path: border-box border-box", false},
      {u"content: 'x' / 'alt'", true},
      {u"fill: context-stroke", true},
      {u"font: italic bold 12px/1.5 Georgia, serif", true},
      {u"order: 2", true},
  };
  expectValidity(cases);
}

TEST_F(ValueCheckers, NotesOfTheBoxToFlowValues) {
  const auto outside = sheet(u"a { caption-side: top-outside }");
  EXPECT_EQ(count(outside, 2020091805), 1u) << markuptest::describe(outside);

  const auto hotspot = sheet(u"a { cursor: url(a.cur) pointer }");
  EXPECT_EQ(count(hotspot, 2026012921), 1u) << markuptest::describe(hotspot);
  api.setFlag2(26000, 0x2000, 0);
  const auto withoutIds = sheet(u"a { cursor: url(a.cur) pointer }");
  EXPECT_EQ(containing(withoutIds, u"Expected valid hotspot coordinates or a comma"), 1u);
  EXPECT_EQ(count(withoutIds, 2026012921), 0u) << markuptest::describe(withoutIds);
  // The id flag must be back on before the checks below, which count by id and would otherwise
  // find 0.
  api.setFlag2(26000, 0x2000, 1);

  const auto hand = rules(u"cursor: hand", 2);
  EXPECT_EQ(count(hand, 2002072403), 1u) << markuptest::describe(hand);

  const auto ieFilter = sheet(u"a { filter: alpha(opacity=50) }");
  EXPECT_EQ(count(ieFilter, 2014070801), 1u) << markuptest::describe(ieFilter);

  const auto percent = sheet(u"a { fill-opacity: 50% }");
  EXPECT_EQ(count(percent, 2021052703), 1u) << markuptest::describe(percent);
  EXPECT_EQ(count(sheet(u"a { fill-opacity: 0.5 }"), 2021052703), 0u);

  // "none" has to stand alone, and the message must quote the value that is too many, the "1", not
  // the keyword.
  const auto flexNone = sheet(u"a { flex: none 1 }");
  EXPECT_EQ(containing(flexNone, u"\"1\""), 1u) << markuptest::describe(flexNone);
}

// --- grid -------------------------------------------------------------------------------------------------------

TEST_F(ValueCheckers, SameGridLinesAreNoted) {
  // The values of grid-area are row start, column start, row end and column end. Here the first
  // and third name the same line, which gives the row note. The column end is left out; CSS fills
  // it with "b" as well, but that must not bring the column note. Two "auto" values are not the
  // same line either.
  const auto area = sheet(u"a { grid-area: a / b / a }");
  EXPECT_EQ(count(area, 2021031801), 1u) << markuptest::describe(area);
  EXPECT_EQ(count(area, 2021031802), 0u) << markuptest::describe(area);
  EXPECT_EQ(count(sheet(u"a { grid-area: auto / b / auto }"), 2021031801), 0u);

  const auto row = sheet(u"a { grid-row: 2 / 2 }");
  EXPECT_EQ(count(row, 2021031804), 1u) << markuptest::describe(row);
  EXPECT_EQ(count(sheet(u"a { grid-row: 2 / 3 }"), 2021031804), 0u);
  EXPECT_EQ(count(sheet(u"a { grid-column: 2 / 2 }"), 2021031803), 1u);

  const auto missing = sheet(u"a { grid-row: 2 / }");
  EXPECT_EQ(count(missing, 2018091711), 1u) << markuptest::describe(missing);
}

TEST_F(ValueCheckers, MicrosoftGridRowMustBePositive) {
  const auto messages = sheet(u"a { -ms-grid-row: 0 }");
  EXPECT_EQ(containing(messages, u"property must have a positive value and cannot be zero (0)."), 1u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(sheet(u"a { -ms-grid-row: 2 }"), {1, -1, -1, -1, -1}), 0u);
}

TEST_F(ValueCheckers, MasonryNoteUpToThreeTimes) {
  const auto messages = rules(u"grid-template-rows: masonry", 4);
  EXPECT_EQ(count(messages, 2021082101), 3u) << markuptest::describe(messages);
}

TEST_F(ValueCheckers, GridAndHangingPunctuationGrammars) {
  const Case cases[] = {
      {u"grid-auto-flow: dense row", true},
      {u"grid-auto-flow: row column", false},
      {u"hanging-punctuation: first allow-end last", true},
      {u"hanging-punctuation: none first", false},
      {u"hyphenate-character: \"-\"", true},
      {u"gap: 1px 2px", true},
      {u"gap: -1px", false},
      {u"grid-template-areas: \"a b\" \"c d\"", true},
      {u"footnote-policy: line", true},
  };
  // Run with anyError, so a refusal such as that of "gap: -1px" counts whatever its wording, and
  // the accepted values must bring no error at all.
  expectValidity(cases, true);
}

// --- animation ---------------------------------------------------------------------------------------------------

TEST_F(ValueCheckers, RepeatedAnimationComponentEndsTheElement) {
  // An animation has room for two times, the duration 1s and the delay 2s. The third has no place
  // left, so the message points at "3s" in column 22 and asks about a missing comma, as a comma
  // would start the next animation.
  const auto messages = sheet(u"a { animation: 1s 2s 3s }");
  const auto extra = markuptest::containing(messages, u"\"3s\". Is there a missing comma?");
  ASSERT_EQ(extra.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(extra[0].column, 22);
  // One value for each component of a single animation, with two times: none may be taken for a
  // repetition.
  EXPECT_EQ(invalid(sheet(u"a { animation: 1s ease-in 2s infinite alternate both running slide }")), 0u);
}

TEST_F(ValueCheckers, SeizureNoteOnceWithWcag20AndNeverForNone) {
  wcag20(true);
  const auto messages = rules(u"animation: spin 1s", 2);
  const auto found = markuptest::containing(messages, u"can trigger seizures");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(found[0].id, 2013032200);
  // "none" runs no animation, so the warning stays away even with the option on; a later call with
  // a real animation and the option off must be silent as well.
  EXPECT_EQ(count(sheet(u"a { animation: none }"), 2013032200), 0u);
  wcag20(false);
  EXPECT_EQ(count(sheet(u"a { animation: spin 1s }"), 2013032200), 0u);
}

// --- columns, containers, counters, cues ----------------------------------------------------------------------

TEST_F(ValueCheckers, ColumnToCueGrammars) {
  // "3dB" against "3DB" shows that the decibel unit is checked with its case. The unprefixed
  // content-zooming takes any text, while the -ms- form knows its keywords and refuses "wobble".
  const Case cases[] = {
      {u"container: sidebar / size", true},
      {u"container: sidebar /", false},
      {u"container-type: size scroll-state", true},
      {u"container-type: size inline-size", false},
      {u"contain-intrinsic-size: auto 10px none", true},
      {u"columns: auto auto", true},
      {u"cue-before: url(a.wav) 3dB", true},
      {u"cue-before: url(a.wav) 3DB", false},
      {u"content-zooming: anything at all", true},
      {u"-ms-content-zooming: zoom", true},
      {u"-ms-content-zooming: wobble", false},
      {u"counter-reset: a 1 b", true},
      {u"corner-shape: round bevel superellipse(2)", true},
      {u"d: 'none'", false},
  };
  expectValidity(cases);
  // The table above only shows that the trailing slash is refused; this pins the message that says
  // so by its id.
  const auto slash = sheet(u"a { container: sidebar / }");
  EXPECT_EQ(count(slash, 2026012919), 1u) << markuptest::describe(slash);
  const auto zero = sheet(u"a { column-count: 0 }");
  EXPECT_EQ(containing(zero, u"cannot be zero (0)"), 1u) << markuptest::describe(zero);
}

// --- accessibility notes by option --------------------------------------------------------------------------------

TEST_F(ValueCheckers, AccessibilityNotesFollowTheWcagOption) {
  wcag20(true);
  const auto on = rules(u"background-image: url(a.png)", 4);
  EXPECT_EQ(count(on, 2018112104), 3u) << markuptest::describe(on);
  const auto floating = rules(u"float: left", 4);
  EXPECT_EQ(count(floating, 2012030701), 3u) << markuptest::describe(floating);

  // The state between the two settings of wcag20(). The background image note stays but changes
  // its id, while the float note disappears because it belongs to WCAG 2.0. With both flags off,
  // further down, the background image note goes too.
  api.setFlag(configuration, 1035, 1, 0); // accessibility without WCAG 2.0
  const auto off = sheet(u"a { background-image: url(a.png) }");
  EXPECT_EQ(count(off, 2018112105), 1u) << markuptest::describe(off);
  EXPECT_EQ(count(off, 2018112104), 0u) << markuptest::describe(off);
  EXPECT_EQ(count(sheet(u"a { float: left }"), 2012030701), 0u);

  wcag20(false);
  EXPECT_EQ(count(sheet(u"a { background-image: url(a.png) }"), 2018112105), 0u);
}

} // namespace
