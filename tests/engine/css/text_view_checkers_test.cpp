// The value checkers from shape-outside to zoom through the engine library with the default configuration: their
// grammars, their notes with counters, gates and locations, and the linear gradients and colour interpolation they
// reach through images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/unicode_conv.h"
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Keeps the clock in 2026, so the date-gated note that PrettyWrapNoteUntil2027 counts is still
// issued. That test later swaps in a 2027 clock to see it stop.
sysclock::LocalTime in2026() { return markuptest::localTimeIn(2026); }

// Shared fixture for the non-strict tests. Each test builds a small style sheet, runs it through
// sheet(), and then judges the messages by id, by wording or by column. Tests may flip
// configuration flags halfway and call sheet() again to compare the two results.
class TextViewCheckers : public markuptest::MarkupCheck {
protected:
  // The order matters: configure() writes flags into the configuration, so the default
  // configuration has to be in use first.
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    configure();
  }
  void configure() {
    api.setFlag(configuration, 1001, 0x200, 0);   // no extended information
    api.setFlag(configuration, 1022, 0x1, 1);     // CSS checking
    api.setFlag(configuration, 1040, 0x10000, 0); // no mobile checking
    // This flag is set without a configuration handle, so TearDown has to clear it by hand. The
    // tests find messages by id and depend on it.
    api.setFlag2(26000, 0x2000, 1);               // messages carry their ids
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2026), nullptr);
  }
  // Undoes the two settings that do not belong to a configuration, the clock hook and the id flag,
  // before the base class tears down. Flags that a test sets on the configuration are not reset
  // here.
  void TearDown() override {
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
    api.setFlag2(26000, 0x2000, 0);
    MarkupCheck::TearDown();
  }
  // Toggles the option that the double-position gradient note depends on; see
  // DoublePositionNoteOnceWithTheLegacyOption.
  void legacy(bool on) { api.setFlag(configuration, 1001, 0x800, on ? 1 : 0); }
  // The same bit that configure() clears. Turning it on appends the extended explanation to a
  // message, which HidingNotesIgnoreCase checks.
  void extra(bool on) { api.setFlag(configuration, 1001, 0x200, on ? 1 : 0); }
  void accessibility(bool on) { api.setFlag(configuration, 1021, 0x100000, on ? 1 : 0); }

  // Runs one complete check of the style sheet text. Notes limited per run are counted afresh on
  // each call, so a test about such a limit has to put its rules into a single sheet.
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  // Matches on the id alone; the -1 entries leave the type and the remaining fields open.
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
  // Measures whether the grammar refused a value, by looking for the general wordings. A value
  // that is accepted but draws its own specific error or note still yields 0. A message holding
  // two of the phrases would be counted twice, so callers only compare the result with 0 or ask
  // for at least 1.
  static size_t invalid(const std::vector<Msg> &messages) {
    return markuptest::containing(messages, u"is invalid").size() +
           markuptest::containing(messages, u"extra text").size() +
           markuptest::containing(messages, u"Extra text").size();
  }
  // Returns a pointer into the caller's vector, or null if the id is absent. Keep the vector in a
  // named variable while the pointer is used, because a temporary result of sheet() would leave it
  // dangling. Callers assert that the message exists before they dereference.
  static const Msg *first(const std::vector<Msg> &messages, int64_t id) {
    for (const Msg &m : messages)
      if (m.id == id) return &m;
    return nullptr;
  }
};

// --- decoration ---

TEST_F(TextViewCheckers, DecorationThicknessWarnsUnlessSubstituted) {
  // A thickness inside the shorthand is accepted by the grammar but draws its own message, so the
  // id is counted while invalid() stays 0.
  const auto plain = sheet(u"a { text-decoration: 2px red }");
  EXPECT_EQ(count(plain, 2020051503), 1u) << markuptest::describe(plain);
  EXPECT_EQ(invalid(plain), 0u) << markuptest::describe(plain);
  // What var(--t) will stand for is not known from the declaration, so neither thickness message
  // may appear. The second id is the one that strict mode raises as an error for a literal 2px.
  const auto substituted = sheet(u"a { text-decoration: var(--t) red }");
  EXPECT_EQ(count(substituted, 2020051503), 0u) << markuptest::describe(substituted);
  EXPECT_EQ(count(substituted, 2023022002), 0u) << markuptest::describe(substituted);
}

TEST_F(TextViewCheckers, DecorationShorthandTakesEachPartOnce) {
  // The parts may come in any order, so the same line, style and colour are tried in several
  // arrangements.
  for (const char16_t *value : {u"underline red", u"red underline", u"wavy underline red"}) {
    const auto messages = sheet(u"a { text-decoration: " + std::u16string(value) + u" }");
    EXPECT_EQ(invalid(messages), 0u) << markuptest::describe(messages);
  }
  const auto twice = sheet(u"a { text-decoration: underline underline }");
  // Once the first underline has filled the line part, the second has no part left to fill and
  // must be reported.
  ASSERT_GE(invalid(twice), 1u) << markuptest::describe(twice);
  // The left-over underline is the second one (column 32).
  bool atSecond = false;
  // Either sign is enough: a message at column 32, or one that quotes the word. Column 32 follows
  // from the text: the property starts at 5, the first underline covers 22 to 30, and a space
  // takes 31.
  for (const Msg &m : twice)
    if (m.column == 32 || m.text.find(u"\"underline\"") != std::u16string::npos) atSecond = true;
  EXPECT_TRUE(atSecond) << markuptest::describe(twice);
}

TEST_F(TextViewCheckers, DecorationLineBlinkNoteInEveryRule) {
  const auto blink = sheet(u"a { text-decoration-line: blink }\nb { text-decoration-line: blink }");
  // Two rules give two notes, so this one is not limited to once per run, unlike the text-overflow
  // note.
  EXPECT_EQ(count(blink, 2013121305), 2u) << markuptest::describe(blink);
}

TEST_F(TextViewCheckers, DecorationStyleVendorNoneIsNoDuplicate) {
  // The prefixed value followed by the standard one is a fallback pair. It draws a note about
  // -moz-none but must not set off the duplicate-property message.
  const auto messages = sheet(u"a { text-decoration-style: -moz-none; text-decoration-style: solid }");
  EXPECT_EQ(count(messages, 2024032301), 1u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"more than once").size(), 0u) << markuptest::describe(messages);
}

TEST_F(TextViewCheckers, CombineUprightDigitsRange) {
  // An integer outside the range is still accepted by the grammar and gets a message of its own: 5
  // gives 2020072904, while 3 gives only 2020072903. A word such as x is no number at all and
  // falls through to the general error.
  const auto five = sheet(u"a { text-combine-upright: digits 5 }");
  EXPECT_EQ(count(five, 2020072904), 1u) << markuptest::describe(five);
  EXPECT_EQ(invalid(five), 0u) << markuptest::describe(five);
  const auto three = sheet(u"a { text-combine-upright: digits 3 }");
  EXPECT_EQ(count(three, 2020072904), 0u) << markuptest::describe(three);
  EXPECT_EQ(count(three, 2020072903), 1u) << markuptest::describe(three);
  const auto word = sheet(u"a { text-combine-upright: digits x }");
  EXPECT_GE(invalid(word), 1u) << markuptest::describe(word);
}

TEST_F(TextViewCheckers, EmphasisPositionNeedsOverOrUnder) {
  // over alone is accepted with a note, and left under has both parts and gets none. right alone
  // lacks the required over or under and is refused.
  const auto over = sheet(u"a { text-emphasis-position: over }");
  EXPECT_EQ(count(over, 2021031705), 1u) << markuptest::describe(over);
  EXPECT_EQ(invalid(over), 0u);
  const auto pair = sheet(u"a { text-emphasis-position: left under }");
  EXPECT_EQ(count(pair, 2021031705), 0u) << markuptest::describe(pair);
  EXPECT_EQ(invalid(pair), 0u) << markuptest::describe(pair);
  EXPECT_GE(invalid(sheet(u"a { text-emphasis-position: right }")), 1u);
}

// --- text ---

TEST_F(TextViewCheckers, EmphasisStringOfOneCharacter) {
  // A string that is too long is reported by its own id, not by the general error.
  const auto two = sheet(u"a { text-emphasis-style: \"xy\" }");
  EXPECT_EQ(count(two, 2023031319), 1u) << markuptest::describe(two);
  EXPECT_EQ(invalid(two), 0u);
  // The doubled backslash is C++ escaping, so the style sheet contains \25CF. That is five
  // characters in the source but one after CSS decoding; counting the raw text would wrongly set
  // off the length message.
  const auto escaped = sheet(u"a { text-emphasis-style: \"\\25CF\" }");
  EXPECT_EQ(count(escaped, 2023031319), 0u) << markuptest::describe(escaped);
  EXPECT_EQ(invalid(escaped), 0u) << markuptest::describe(escaped);
  // Fill and shape may come in either order, and the shape may stand alone.
  for (const char16_t *value : {u"filled circle", u"circle filled", u"sesame"})
    EXPECT_EQ(invalid(sheet(u"a { text-emphasis-style: " + std::u16string(value) + u" }")), 0u)
        << markuptest::describe({});
  // filled and open compete for the same part, so the second one is left over.
  EXPECT_GE(invalid(sheet(u"a { text-emphasis-style: filled open }")), 1u);
}

TEST_F(TextViewCheckers, TransformMathWordsAndGroups) {
  // An unknown word with the math- prefix is answered by a dedicated error that quotes it. The
  // general error must then stay away, or the same value would be reported twice.
  const auto foo = sheet(u"a { text-transform: math-foo }");
  const Msg *error = first(foo, 2026012944);
  ASSERT_NE(error, nullptr) << markuptest::describe(foo);
  EXPECT_EQ(error->type, 1);
  EXPECT_NE(error->text.find(u"\"math-foo\" value for the \"text-transform\" property is not a recognized math-* "
                             u"value."),
            std::u16string::npos);
  EXPECT_EQ(invalid(foo), 0u) << markuptest::describe(foo);
  // One value from each group may be combined. The two notes are expected beside an accepted
  // value, whereas uppercase and lowercase below belong to the same group and exclude each other.
  const auto kana = sheet(u"a { text-transform: uppercase full-width full-size-kana }");
  EXPECT_EQ(count(kana, 2014092500), 1u) << markuptest::describe(kana);
  EXPECT_EQ(count(kana, 2022110404), 1u) << markuptest::describe(kana);
  EXPECT_EQ(invalid(kana), 0u);
  EXPECT_GE(invalid(sheet(u"a { text-transform: uppercase lowercase }")), 1u);
}

TEST_F(TextViewCheckers, OverflowTwoValuesOncePerRun) {
  // Both rules sit in one sheet on purpose: the note appears once for the run, not once for each
  // rule. Its type is 2 here, and strict mode raises the same id to type 1.
  const auto messages = sheet(u"a { text-overflow: clip ellipsis }\nb { text-overflow: clip ellipsis }");
  const Msg *note = first(messages, 2014092410);
  ASSERT_NE(note, nullptr) << markuptest::describe(messages);
  EXPECT_EQ(note->type, 2);
  EXPECT_EQ(count(messages, 2014092410), 1u);
  EXPECT_EQ(invalid(messages), 0u) << markuptest::describe(messages);
  EXPECT_GE(invalid(sheet(u"a { text-overflow: clip clip clip }")), 1u);
}

TEST_F(TextViewCheckers, IndentNeedsItsLength) {
  // The length is at 18, hanging at 22 and each-line at 30, so the column shows which keyword the
  // note is attached to.
  const auto both = sheet(u"a { text-indent: 2em hanging each-line }");
  ASSERT_EQ(count(both, 2014092407), 1u) << markuptest::describe(both);
  EXPECT_EQ(first(both, 2014092407)->column, 30); // at each-line
  EXPECT_EQ(invalid(both), 0u);
  // Keywords alone do not make an indent; without a length the value is refused.
  EXPECT_GE(invalid(sheet(u"a { text-indent: hanging }")), 1u);
}

TEST_F(TextViewCheckers, WrapTriesTheModeAgainAfterTheStyle) {
  // pretty is a style, so a first try at the mode finds nothing and the style takes the word. Only
  // a second try at the mode can then consume nowrap. balance is another style, and with that part
  // already filled it remains as extra text.
  EXPECT_EQ(invalid(sheet(u"a { text-wrap: pretty nowrap }")), 0u);
  EXPECT_GE(invalid(sheet(u"a { text-wrap: pretty balance }")), 1u);
}

TEST_F(TextViewCheckers, GrammarVerdicts) {
  // accepted means only that no general grammar error appears; specific notes about the same value
  // do not count against it.
  struct Case {
    const char16_t *declaration;
    bool accepted;
  };
  // The refused rows mark the limits of each grammar. overline overline repeats a part,
  // spelling-error underline adds to a keyword that must stand alone, normal trim-start does the
  // same for text-box, and timeline-scope: a, b lacks the leading dashes.
  const Case cases[] = {{u"text-decoration-line: none", true},
                        {u"text-decoration-line: underline overline line-through blink", true},
                        {u"text-decoration-line: spelling-error", true},
                        {u"text-decoration-line: overline", true},
                        {u"text-decoration-line: overline overline", false},
                        {u"text-decoration-line: spelling-error underline", false},
                        {u"text-decoration-line: dotted", false},
                        {u"shape-outside: circle(50%) margin-box", true},
                        {u"shape-outside: margin-box circle(50%)", true},
                        {u"shape-outside: content-box", true},
                        {u"shape-outside: url(s.png)", true},
                        {u"shape-outside: margin-box margin-box", false},
                        {u"shape-inside: display", true},
                        {u"shape-inside: outside-shape", true},
                        {u"shape-inside: none", false},
                        {u"stroke-dasharray: 5, 10", true},
                        {u"stroke-dasharray: 5 10", true},
                        {u"tab-size: 4", true},
                        {u"tab-size: 2em", true},
                        {u"text-box: trim-both cap alphabetic", true},
                        {u"text-box: auto trim-start", true},
                        {u"text-box: normal", true},
                        {u"text-box: normal trim-start", false},
                        {u"text-emphasis: red filled", true},
                        {u"text-emphasis: red red", false},
                        {u"text-underline-position: from-font right", true},
                        {u"text-underline-position: under from-font", false},
                        {u"timeline-scope: --a, --b", true},
                        {u"timeline-scope: a, b", false}};
  // Comparing both ways catches a checker that has become too loose as well as one that has become
  // too strict.
  for (const Case &c : cases) {
    const auto messages = sheet(u"a { " + std::u16string(c.declaration) + u" }");
    EXPECT_EQ(invalid(messages) == 0, c.accepted) << markuptest::describe(messages);
  }
}

TEST_F(TextViewCheckers, NegativeValuesAcceptedWithTheirError) {
  // The grammar takes the negative number and the range is reported separately. So a message
  // mentioning "negative" must appear, but not the general "is invalid" one.
  for (const char16_t *declaration :
       {u"stroke-dasharray: -5", u"tab-size: -1", u"zoom: -1", u"text-decoration-thickness: -1px"}) {
    const auto messages = sheet(u"a { " + std::u16string(declaration) + u" }");
    EXPECT_EQ(markuptest::containing(messages, u"is invalid").size(), 0u) << markuptest::describe(messages);
    EXPECT_GE(markuptest::containing(messages, u"negative").size(), 1u) << markuptest::describe(messages);
  }
}

TEST_F(TextViewCheckers, PrettyWrapNoteUntil2027) {
  // The longhand in the first rule and the shorthand in the second share one once-per-run note,
  // hence 1 and not 2.
  EXPECT_EQ(count(sheet(u"a { text-wrap-style: pretty }\nb { text-wrap: pretty }"), 2025121500), 1u);
  // The unary plus turns the captureless lambda into a plain function pointer, which the cast
  // needs. The new clock stays hooked until TearDown puts the fixed one back.
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(+[] { return markuptest::localTimeIn(2027); }), nullptr);
  EXPECT_EQ(count(sheet(u"a { text-wrap-style: pretty }"), 2025121500), 0u);
}

TEST_F(TextViewCheckers, InsetAndAlignLastByPrefix) {
  // One or two lengths are allowed and the second may be negative; a third is left over.
  for (const char16_t *value : {u"auto", u"2px", u"2px -1px"})
    EXPECT_EQ(invalid(sheet(u"a { text-decoration-inset: " + std::u16string(value) + u" }")), 0u);
  EXPECT_GE(invalid(sheet(u"a { text-decoration-inset: 1px 2px 3px }")), 1u);
  // The same keyword is judged by the property's prefix: start belongs to the standard property
  // and is refused under -ms-.
  EXPECT_EQ(invalid(sheet(u"a { text-align-last: start }")), 0u);
  EXPECT_GE(invalid(sheet(u"a { -ms-text-align-last: start }")), 1u);
}

TEST_F(TextViewCheckers, AlignVendorKeywordsOutsideStrictMode) {
  // Accepted only outside strict mode; VendorKeywordsAreRefused expects the opposite for the same
  // declaration.
  EXPECT_EQ(invalid(sheet(u"a { text-align: -webkit-center }")), 0u);
  const auto centre = sheet(u"a { text-align: centre }");
  EXPECT_GE(invalid(centre), 1u);
  // The misspelling must bring exactly one message that names the quoted keyword center.
  EXPECT_EQ(markuptest::containing(centre, u"\"center\"").size(), 1u) << markuptest::describe(centre);
}

// --- touch, transforms, transitions ---

TEST_F(TextViewCheckers, TouchActionGroups) {
  // pan-x and pan-left both describe the horizontal direction, so only one may be used. The next
  // sheet takes one value per axis and adds pinch-zoom, which is allowed.
  EXPECT_GE(invalid(sheet(u"a { touch-action: pan-x pan-left }")), 1u);
  const auto pan = sheet(u"a { touch-action: pan-left pan-y pinch-zoom }");
  EXPECT_EQ(invalid(pan), 0u) << markuptest::describe(pan);
  EXPECT_EQ(count(pan, 2018112201), 1u) << markuptest::describe(pan);
  // The prefixed property also takes a plain number.
  EXPECT_EQ(invalid(sheet(u"a { -ms-touch-action: 42 }")), 0u);
}

TEST_F(TextViewCheckers, TouchActionNoneWithWcagLevelAaOncePerRun) {
  accessibility(true);
  // Bit 1 selects WCAG 2 and bit 4 level AA. Below, only bit 4 is cleared, which shows that the
  // note depends on the level and not just on WCAG being checked.
  api.setFlag(configuration, 1035, 1, 1);
  api.setFlag(configuration, 1035, 4, 1);
  const auto messages = sheet(u"a { touch-action: none }\nb { touch-action: none }");
  EXPECT_EQ(count(messages, 2022102800), 1u) << markuptest::describe(messages);
  api.setFlag(configuration, 1035, 4, 0);
  EXPECT_EQ(count(sheet(u"a { touch-action: none }"), 2022102800), 0u);
}

// A decoration line without an underline in a rule that may match links asks for the link-underline note (with
// WCAG 2.0), up to three times a run; a rule that matches no link gets none.
TEST_F(TextViewCheckers, DecorationLineWithoutUnderlineOnLinksGetsTheNote) {
  accessibility(true);
  api.setFlag(configuration, 1035, 1, 1);
  const auto overline = sheet(u"a { text-decoration-line: overline }");
  EXPECT_EQ(count(overline, 2012030804), 1u) << markuptest::describe(overline);
  // Four matching rules give three notes because of the cap. The sheet before this one already
  // produced a note, so reaching three here also shows that the count restarts with each check.
  const auto many = sheet(u"a { text-decoration: none }\na.x { text-decoration: none }\n"
                          u"a.y { text-decoration: none }\na.z { text-decoration: none }");
  EXPECT_EQ(count(many, 2012030804), 3u) << markuptest::describe(many);
  EXPECT_EQ(count(sheet(u"p { text-decoration-line: overline }"), 2012030804), 0u);
  EXPECT_EQ(count(sheet(u"a { text-decoration-line: underline }"), 2012030804), 0u);
}

TEST_F(TextViewCheckers, TransformListCommasOnlyInSvgAttributes) {
  // In a style sheet the functions are separated by white space, so the same list with a comma is
  // refused.
  EXPECT_EQ(invalid(sheet(u"a { transform: rotate(45deg) scale(2) }")), 0u);
  EXPECT_GE(invalid(sheet(u"a { transform: rotate(45deg), scale(2) }")), 1u);
}

TEST_F(TextViewCheckers, TransformOriginForms) {
  // Two keywords may come in either order, and a third value must be a length.
  for (const char16_t *value : {u"left", u"10px 20px", u"left top 5px", u"top left", u"center center 2px"}) {
    const auto messages = sheet(u"a { transform-origin: " + std::u16string(value) + u" }");
    EXPECT_EQ(invalid(messages), 0u) << markuptest::describe(messages);
  }
  // With a length as its partner the first value has to be horizontal, so top 10px fails. The
  // third value is a depth, for which a percentage such as 3% is not allowed.
  for (const char16_t *value : {u"top 10px", u"1px 2px 3%"})
    EXPECT_GE(invalid(sheet(u"a { transform-origin: " + std::u16string(value) + u" }")), 1u);
}

TEST_F(TextViewCheckers, TransitionNoneInAListIsReportedAndAccepted) {
  // none makes sense only on its own. Inside a list it draws a specific message while the grammar
  // still lets it pass; alone it draws nothing.
  const auto listed = sheet(u"a { transition: opacity 1s, none }");
  EXPECT_EQ(count(listed, 2014092502), 1u) << markuptest::describe(listed);
  EXPECT_EQ(invalid(listed), 0u) << markuptest::describe(listed);
  EXPECT_EQ(count(sheet(u"a { transition: none }"), 2014092502), 0u);
}

TEST_F(TextViewCheckers, TranslateAndUnicodeBidi) {
  // The first two values accept percentages, the third only a length, and none cannot be followed
  // by anything.
  EXPECT_EQ(invalid(sheet(u"a { translate: 10px 20% 5px }")), 0u);
  EXPECT_GE(invalid(sheet(u"a { translate: 10px 20px 5% }")), 1u);
  EXPECT_GE(invalid(sheet(u"a { translate: none 10px }")), 1u);
  // Prefixed value first, standard value second is the usual fallback pattern and must not count
  // as a duplicate declaration.
  const auto bidi = sheet(u"a { unicode-bidi: -webkit-isolate; unicode-bidi: isolate }");
  EXPECT_EQ(invalid(bidi), 0u) << markuptest::describe(bidi);
  EXPECT_EQ(markuptest::containing(bidi, u"more than once").size(), 0u) << markuptest::describe(bidi);
}

// --- view, hiding, words, writing modes, zoom ---

TEST_F(TextViewCheckers, HidingNotesIgnoreCase) {
  // configure() switched mobile checking off, so it has to be turned on again before the mobile
  // hiding note can appear.
  api.setFlag(configuration, 1040, 0x10000, 1);
  api.setFlag(configuration, 1034, 0x20000, 1);
  accessibility(true);
  // The upper-case keyword must set off the same notes as the lower-case one further down.
  const auto none = sheet(u"a { display: NONE }");
  const Msg *mobile = first(none, 2013090414);
  ASSERT_NE(mobile, nullptr) << markuptest::describe(none);
  // With extended information off, the note must end before its extra sentence, and the "||" must
  // not show up in the text in either mode.
  EXPECT_EQ(mobile->text.find(u"Keep this in mind"), std::u16string::npos) << markuptest::describe(none);
  EXPECT_EQ(mobile->text.find(u"||"), std::u16string::npos);
  EXPECT_EQ(count(none, 2010052500), 1u) << markuptest::describe(none);
  EXPECT_EQ(count(none, 2021011205), 1u) << markuptest::describe(none);
  // visibility: hidden shares the mobile note with display: none but not the note 2021011205.
  const auto hidden = sheet(u"a { visibility: hidden }");
  EXPECT_EQ(count(hidden, 2013090414), 1u) << markuptest::describe(hidden);
  EXPECT_EQ(count(hidden, 2021011205), 0u) << markuptest::describe(hidden);
  for (const char16_t *other : {u"a { display: block }", u"a { visibility: collapse }"}) {
    const auto messages = sheet(other);
    EXPECT_EQ(count(messages, 2013090414) + count(messages, 2010052500), 0u) << markuptest::describe(messages);
  }
  // Now the extra sentence is expected. The search string begins with a space, so it also checks
  // that the sentence is properly separated from the text before it.
  extra(true);
  const auto withExtra = sheet(u"a { display: none }");
  mobile = first(withExtra, 2013090414);
  ASSERT_NE(mobile, nullptr) << markuptest::describe(withExtra);
  EXPECT_NE(mobile->text.find(u" Keep this in mind"), std::u16string::npos) << markuptest::describe(withExtra);
  EXPECT_EQ(mobile->text.find(u"||"), std::u16string::npos);
}

TEST_F(TextViewCheckers, WordSpacingAccessibilityNote) {
  accessibility(true);
  // With both bits cleared the advice comes as 2024081901, type 4. Setting them below changes it
  // to 2024081900, type 2, with the WCAG reference in its text.
  api.setFlag(configuration, 1035, 1, 0);
  api.setFlag(configuration, 1035, 512, 0);
  const auto plain = sheet(u"a { word-spacing: 0.5em }");
  const Msg *note = first(plain, 2024081901);
  ASSERT_NE(note, nullptr) << markuptest::describe(plain);
  EXPECT_EQ(note->type, 4);
  // Spacing up to a quarter of the font size is ordinary (readable text must bear 0.16em); negative spacing, more,
  // and units that depend on layout keep the note.
  for (const std::u16string value : {u"0", u"0.2em", u"0.25rem", u"+.16em", u"4px", u"0px"})
    EXPECT_EQ(count(sheet(u"a { word-spacing: " + value + u" }"), 2024081901), 0u) << UnicodeConvStd::toUtf8(value);
  // Pixel values fit a 16px font size: 4px is 4/16 = 0.25em and passes above, while 5px is about
  // 0.31em and keeps the note. 0.26em lies just over the limit.
  for (const std::u16string value : {u"0.26em", u"-0.05em", u"5px", u"0.1ch", u"1vw", u"-1px"})
    EXPECT_EQ(count(sheet(u"a { word-spacing: " + value + u" }"), 2024081901), 1u) << UnicodeConvStd::toUtf8(value);
  api.setFlag(configuration, 1035, 1, 1);
  api.setFlag(configuration, 1035, 512, 1);
  api.setFlag(configuration, 1035, 8, 1); // level AAA checked: the sink keeps the note
  const auto wcag = sheet(u"a { word-spacing: 0.5em }");
  note = first(wcag, 2024081900);
  ASSERT_NE(note, nullptr) << markuptest::describe(wcag);
  EXPECT_EQ(note->type, 2);
  EXPECT_NE(note->text.find(u"[AAA, 1.4.8]."), std::u16string::npos);
  // A percentage draws its own message in addition to the accessibility note; neither replaces the
  // other.
  const auto percentage = sheet(u"a { word-spacing: 10% }");
  EXPECT_EQ(count(percentage, 2014092608), 1u) << markuptest::describe(percentage);
  EXPECT_EQ(count(percentage, 2024081900), 1u) << markuptest::describe(percentage);
}

TEST_F(TextViewCheckers, ContrastOfLargeText) {
  accessibility(true);
  api.setFlag(configuration, 1035, 0x1 | 0x4, 1); // WCAG 2, level AA
  // #777777 on white is 4.48:1: below 4.5:1 for text, enough (3:1) for large-scale text.
  const std::u16string pair = u"color: #777777; background-color: #fff;";
  // None of these count as large. 17pt is under 18pt, and bold 18px is 13.5pt, under 14pt. In the
  // pair of sizes the later 1em wins, which is 16px or 12pt. In 16px/30px the second number is the
  // line height, not the font size.
  for (const std::u16string font : {u"", u" font-size: 17pt;", u" font-size: 18px; font-weight: bold;",
                                    u" font-size: 30px; font-size: 1em;", u" font: 16px/30px serif;"})
    EXPECT_EQ(count(sheet(u"p { " + pair + font + u" }"), 2009082609), 1u) << UnicodeConvStd::toUtf8(font);
  // Large text starts at 18pt, or at 14pt when bold. 24px is 18pt, 1.5em is 24px on a 16px base,
  // bold 19px is 14.25pt, and 2rem is 32px or 24pt.
  for (const std::u16string font : {u" font-size: 18pt;", u" font-size: 24px;", u" font-size: 1.5em;",
                                    u" font-size: x-large;", u" font-size: 14pt; font-weight: 700;",
                                    u" font: bold 19px/1.2 serif;", u" font: 2rem serif;"})
    EXPECT_EQ(count(sheet(u"p { " + pair + font + u" }"), 2009082609), 0u) << UnicodeConvStd::toUtf8(font);
  // Below 3:1 large text fails too; at level AAA large text needs 4.5:1.
  EXPECT_EQ(count(sheet(u"p { color: #999; background-color: #fff; font-size: 24pt }"), 2009082609), 1u);
  // Level AAA reports under a different id. #777777 at 4.48:1 just misses the 4.5:1 for large
  // text. #666666 is about 5.74:1, enough for large text but below the 7:1 that ordinary text
  // needs.
  api.setFlag(configuration, 1035, 0x8, 1);
  EXPECT_EQ(count(sheet(u"p { color: #777777; background-color: #fff; font-size: 24pt }"), 2009082610), 1u);
  EXPECT_EQ(count(sheet(u"p { color: #666666; background-color: #fff; font-size: 24pt }"), 2009082610), 0u);
  EXPECT_EQ(count(sheet(u"p { color: #666666; background-color: #fff }"), 2009082610), 1u);
}

TEST_F(TextViewCheckers, WordBreakNotes) {
  // Both keywords are reported by their own notes. auto-phrase must also pass the grammar here,
  // although strict mode refuses it.
  EXPECT_EQ(count(sheet(u"a { word-break: break-word }"), 2019122700), 1u);
  const auto phrase = sheet(u"a { word-break: auto-phrase }");
  EXPECT_EQ(count(phrase, 2024050301), 1u) << markuptest::describe(phrase);
  EXPECT_EQ(invalid(phrase), 0u);
}

TEST_F(TextViewCheckers, WritingModeObsoleteValues) {
  // The obsolete value gets a dedicated error of type 1, so the general one must not follow. tb-rl
  // is told apart by its own id.
  const auto tbLr = sheet(u"a { writing-mode: tb-lr }");
  const Msg *error = first(tbLr, 2020073001);
  ASSERT_NE(error, nullptr) << markuptest::describe(tbLr);
  EXPECT_EQ(error->type, 1);
  EXPECT_EQ(invalid(tbLr), 0u) << markuptest::describe(tbLr);
  EXPECT_EQ(count(sheet(u"a { writing-mode: tb-rl }"), 2020073000), 1u);
  // The prefixed property does not take the standard keywords.
  EXPECT_GE(invalid(sheet(u"a { -ms-writing-mode: horizontal-tb }")), 1u);
}

TEST_F(TextViewCheckers, ZoomValues) {
  // Outside strict mode this is type 2 with this id; NonStandardValuesBecomeErrors expects the
  // next id for the same sheet.
  const auto reset = sheet(u"a { zoom: reset }");
  const Msg *note = first(reset, 2025012800);
  ASSERT_NE(note, nullptr) << markuptest::describe(reset);
  EXPECT_EQ(note->type, 2);
  for (const char16_t *value : {u"150%", u"1.5", u"normal"})
    EXPECT_EQ(invalid(sheet(u"a { zoom: " + std::u16string(value) + u" }")), 0u) << markuptest::describe({});
}

TEST_F(TextViewCheckers, VoiceRanges) {
  // -100 is tested as the inclusive lower end of the range, and 101 as the first integer beyond
  // the upper end.
  EXPECT_EQ(invalid(sheet(u"a { voice-balance: -100 }")), 0u);
  EXPECT_GE(invalid(sheet(u"a { voice-balance: 101 }")), 1u);
  EXPECT_EQ(invalid(sheet(u"a { voice-volume: 50% }")), 0u);
}

TEST_F(TextViewCheckers, WillChangeTipOncePerRunAtTheName) {
  // The two values differ, but the tip concerns the property itself, so it comes once. Column 5 is
  // where the property name starts, not its value.
  const auto messages = sheet(u"a { will-change: transform }\nb { will-change: auto }");
  ASSERT_EQ(count(messages, 2017101914), 1u) << markuptest::describe(messages);
  EXPECT_EQ(first(messages, 2017101914)->column, 5);
}

// --- gradients and colour interpolation, reached through an image value ---

TEST_F(TextViewCheckers, LinearGradientDirections) {
  // The gradient is reached through shape-outside because that property takes an image. left
  // begins at column 36, right after the opening parenthesis.
  const auto left = sheet(u"a { shape-outside: linear-gradient(left, red, blue) }");
  const Msg *question = first(left, 2021051806);
  ASSERT_NE(question, nullptr) << markuptest::describe(left);
  EXPECT_EQ(question->text, u"Is the \"to\" keyword missing before this <side-or-corner> value?");
  EXPECT_EQ(question->column, 36);
  // The prefixed function uses the older syntax, in which a bare side is correct, so it must bring
  // neither the question nor the list error.
  const auto prefixed = sheet(u"a { shape-outside: -webkit-linear-gradient(left, red, blue) }");
  EXPECT_EQ(count(prefixed, 2021051806) + count(prefixed, 2020090600), 0u) << markuptest::describe(prefixed);
  // Covers the accepted openings: a corner, an angle, a unitless zero, a colour space before or
  // after the direction, and a single colour without any direction.
  for (const char16_t *ok : {u"to right top, red, blue", u"45deg, red, blue", u"0, red, blue",
                             u"in oklab to right, red, blue", u"to right in oklab, red, blue", u"red"}) {
    const auto messages = sheet(u"a { shape-outside: linear-gradient(" + std::u16string(ok) + u") }");
    EXPECT_EQ(count(messages, 2021051806) + count(messages, 2020090600), 0u) << markuptest::describe(messages);
  }
}

TEST_F(TextViewCheckers, LinearGradientMissingCommaThenListError) {
  // left and right lie on the same axis, so right cannot complete a corner. A comma is expected in
  // its place, and the list error then points back to the start of the arguments.
  const auto messages = sheet(u"a { shape-outside: linear-gradient(to left right, red, blue) }");
  const Msg *list = first(messages, 2020090600);
  ASSERT_NE(list, nullptr) << markuptest::describe(messages);
  EXPECT_EQ(list->column, 36); // at to
  EXPECT_GE(markuptest::containing(messages, u"Expected a comma").size(), 1u) << markuptest::describe(messages);
  // A lone percentage is a hint between two colours and cannot end the list, so the error points
  // at it: red starts at 36 and 50% at 41.
  const auto hint = sheet(u"a { shape-outside: linear-gradient(red, 50%) }");
  list = first(hint, 2020090600);
  ASSERT_NE(list, nullptr) << markuptest::describe(hint);
  EXPECT_EQ(list->column, 41); // at 50%
  // Checks only that these two messages stay away after a trailing comma; other messages are not
  // examined.
  const auto trailing = sheet(u"a { shape-outside: linear-gradient(red,) }");
  EXPECT_EQ(count(trailing, 2020090600) + count(trailing, 2021051806), 0u) << markuptest::describe(trailing);
}

TEST_F(TextViewCheckers, DoublePositionNoteOnceWithTheLegacyOption) {
  // Both rules carry a colour with two positions, yet the note comes once for the run. With the
  // option off the same gradient brings none.
  legacy(true);
  const auto messages = sheet(u"a { shape-outside: linear-gradient(red 10% 20%, blue) }\n"
                              u"b { shape-outside: linear-gradient(red 10% 20%, blue) }");
  EXPECT_EQ(count(messages, 2022050700), 1u) << markuptest::describe(messages);
  legacy(false);
  EXPECT_EQ(count(sheet(u"a { shape-outside: linear-gradient(red 10% 20%, blue) }"), 2022050700), 0u);
}

TEST_F(TextViewCheckers, InterpolationMethodErrors) {
  // srgb has no hue axis, so longer hue does not apply to it. The error names the space that was
  // used and stands at the word hue, column 51.
  const auto rectangular = sheet(u"a { shape-outside: linear-gradient(in srgb longer hue, red, blue) }");
  const Msg *error = first(rectangular, 2026012916);
  ASSERT_NE(error, nullptr) << markuptest::describe(rectangular);
  EXPECT_NE(error->text.find(u"(\"srgb\") was used instead."), std::u16string::npos);
  EXPECT_EQ(error->column, 51); // at hue
  // hsl does have a hue, so here the direction word is at fault. The message lists the four valid
  // words and stands at longest, column 43.
  const auto longest = sheet(u"a { shape-outside: linear-gradient(in hsl longest hue, red, blue) }");
  error = first(longest, 2026012932);
  ASSERT_NE(error, nullptr) << markuptest::describe(longest);
  EXPECT_NE(error->text.find(u"\"shorter\", \"longer\", \"increasing\", or \"decreasing\"."), std::u16string::npos);
  EXPECT_EQ(error->column, 43); // at longest
  // Names are matched without regard to case, a name with leading dashes passes as a custom space,
  // and oklch may carry a hue direction because it is polar.
  for (const char16_t *ok : {u"IN SRGB, red, blue", u"in --my-space, red, blue", u"in oklch longer hue, red, blue"}) {
    const auto messages = sheet(u"a { shape-outside: linear-gradient(" + std::u16string(ok) + u") }");
    EXPECT_EQ(count(messages, 2026012917) + count(messages, 2026012916), 0u) << markuptest::describe(messages);
  }
  const auto foo = sheet(u"a { shape-outside: linear-gradient(in foo, red, blue) }");
  EXPECT_EQ(count(foo, 2026012917), 1u) << markuptest::describe(foo);
}

} // namespace

namespace {

// Standards-compliant mode (the strict flag), which the start-validation program sets.
class StrictTextViewCheckers : public markuptest::MarkupCheck {
protected:
  // Same steps as the other fixture, but with its own configuration text and without a clock hook,
  // so date-gated notes do not belong in these tests.
  void SetUp() override {
    MarkupCheck::SetUp();
    useConfiguration("config\n  version css test\n  start-validation <<END\nsetValueInt(6, 1);\nEND\n"
                     "category Main\n@category Main\ntag html\ntag head\ntag title\ntag body\n");
    api.setFlag(configuration, 1022, 0x1, 1);
    api.setFlag2(26000, 0x2000, 1);
  }
  // The id flag is not tied to the configuration and must be cleared here, as in the other
  // fixture.
  void TearDown() override {
    api.setFlag2(26000, 0x2000, 0);
    MarkupCheck::TearDown();
  }
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
};

TEST_F(StrictTextViewCheckers, NonStandardValuesBecomeErrors) {
  // The same sheet as in the default-mode test. Strict mode adds the type 1 error and keeps the
  // ordinary thickness message beside it.
  const auto thickness = sheet(u"a { text-decoration: 2px red }");
  EXPECT_TRUE(markuptest::hasMessage(thickness, {1, 2023022002, -1, -1, -1})) << markuptest::describe(thickness);
  EXPECT_EQ(markuptest::countMessages(thickness, {-1, 2020051503, -1, -1, -1}), 1u) << markuptest::describe(thickness);
  const auto overflow = sheet(u"a { text-overflow: clip ellipsis }");
  EXPECT_TRUE(markuptest::hasMessage(overflow, {1, 2014092410, -1, -1, -1})) << markuptest::describe(overflow);
  // The raised zoom note takes the next id.
  const auto zoom = sheet(u"a { zoom: reset }");
  EXPECT_TRUE(markuptest::hasMessage(zoom, {1, 2025012801, -1, -1, -1})) << markuptest::describe(zoom);
  // The note with the default id must be gone, so strict mode replaces it and does not report the
  // value twice.
  EXPECT_EQ(markuptest::countMessages(zoom, {-1, 2025012800, -1, -1, -1}), 0u) << markuptest::describe(zoom);
}

TEST_F(StrictTextViewCheckers, VendorKeywordsAreRefused) {
  // Counterpart to the default-mode tests, where this declaration and the auto-phrase one below
  // are both accepted.
  const auto align = sheet(u"a { text-align: -webkit-center }");
  EXPECT_GE(markuptest::containing(align, u"is invalid").size(), 1u) << markuptest::describe(align);
  const auto phrase = sheet(u"a { word-break: auto-phrase }");
  EXPECT_GE(markuptest::containing(phrase, u"is invalid").size(), 1u) << markuptest::describe(phrase);
}

} // namespace
