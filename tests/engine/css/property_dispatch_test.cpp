// The per-property dispatch through the engine library with the default configuration: the properties with steps of
// their own, rows of the step table, and the property notes with their counters and limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// The hook receives the address of these functions, so each has to be a plain function without
// parameters. SetUp installs the 2026 one for every test, and the test of the year rows is the one
// that swaps in 2027.
sysclock::LocalTime in2026() { return markuptest::localTimeIn(2026); }
sysclock::LocalTime in2027() { return markuptest::localTimeIn(2027); }

// Fixture shared by all tests here, directly or through PropertyNotes. It pins the year and a few
// flags on top of the default configuration, so that a test has to switch on only what it is
// about.
class PropertyDispatch : public markuptest::MarkupCheck {
protected:
  // The base set-up runs first because the configuration and hooks used below belong to it. The
  // flags follow useDefaultConfiguration(), so they are changes to the defaults and not values the
  // defaults could overwrite.
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    api.setFlag(configuration, 1022, 0x1, 1);   // CSS checking
    api.setFlag(configuration, 1040, 0x10000, 0); // no mobile checking
    // The function travels as an untyped pointer, so the compiler does not check its signature. A
    // replacement source must return sysclock::LocalTime and take no arguments, as in2026 does.
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2026), nullptr);
  }
  // Puts the fixed time source back before the base class tears down, whichever year the test had
  // installed last. Without this step the replaced clock could carry over into tests that expect
  // the usual one.
  void TearDown() override {
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
    MarkupCheck::TearDown();
  }
  // This is another bit of the same option 1001 that SetUp changes, 0x800 beside 0x200, so the two
  // are switched independently. SetUp does not touch this bit: a test that never calls legacy()
  // runs with the default configuration's value.
  void legacy(bool on) { api.setFlag(configuration, 1001, 0x800, on ? 1 : 0); }

  // Checks bare CSS text. The integer is set on the job and not on the configuration, so it goes
  // with every call made through here. Tests that need markup around the CSS call check() directly
  // and do without it.
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  // Each declaration in a rule of its own line (equal messages at one place are kept once).
  std::vector<Msg> rules(std::u16string_view declaration, int times) {
    // With a declaration of "x: y" and times 2 the text becomes "a { x: y }", a line break, "a {
    // x: y }" and a line break. The repeats therefore sit on different lines of one run, which is
    // what lets the tests see a per-run counter at work.
    std::u16string css;
    for (int i = 0; i < times; ++i) css += u"a { " + std::u16string(declaration) + u" }\n";
    return sheet(css);
  }
  // Counts by id whatever the wording. Only the second field of the pattern is filled in; the four
  // others stay at -1 and do not narrow the match.
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
  // Counts by a piece of the message text, so a long part pins the exact wording while a short one
  // such as "is invalid" covers a whole group of messages. That makes short parts the stronger
  // choice where zero is expected.
  static size_t containing(const std::vector<Msg> &messages, std::u16string_view part) {
    return markuptest::containing(messages, part).size();
  }
};

// --- properties with steps of their own ---

TEST_F(PropertyDispatch, MicrosoftOfficePropertyOncePerRunWithoutValueCheck) {
  // Two rules are the least that can show the limit: without a counter the result would be 2
  // messages.
  const auto messages = rules(u"mso-ansi-language: EN-US", 2);
  EXPECT_EQ(count(messages, 2003070700), 1u) << markuptest::describe(messages);
  const auto found = markuptest::containing(messages, u"Found the Microsoft Office property \"mso-ansi-language\".");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(messages);
  EXPECT_NE(found[0].text.find(u"This message is displayed only once."), std::u16string::npos);
  // Neither a complaint about the value EN-US nor one about an unknown property name may appear,
  // so the note has to be the only thing said about this declaration.
  EXPECT_EQ(containing(messages, u"is invalid"), 0u) << markuptest::describe(messages);
  EXPECT_EQ(containing(messages, u"not a recognized"), 0u) << markuptest::describe(messages);
}

TEST_F(PropertyDispatch, VarPrefixedNameThreeTimesWithTheLimitNote) {
  // Four rules against a limit of three, so exactly one message has to be held back. With three
  // rules the test would pass even without a limit.
  const auto messages = rules(u"var-color: red", 4);
  const auto found = markuptest::containing(messages, u"Is this a custom property or variable name?");
  ASSERT_EQ(found.size(), 3u) << markuptest::describe(messages);
  for (const Msg &m : found) {
    EXPECT_EQ(m.id, 2016052400);
    EXPECT_EQ(m.type, 1);
    EXPECT_NE(m.text.find(u"This message is displayed up to 3 times."), std::u16string::npos);
  }
}

TEST_F(PropertyDispatch, VerticalAlignAutoWithTheHackPrefixIsSilent) {
  // The searched part starts after the opening quote of the name, so it would match whether or not
  // the message shows the asterisk. The same value without the prefix must be refused, and a valid
  // keyword accepted, which shows that the silence comes from the prefix and not from an unchecked
  // property.
  const auto hack = sheet(u"a { *vertical-align: auto }");
  EXPECT_EQ(containing(hack, u"vertical-align\" property is invalid"), 0u) << markuptest::describe(hack);
  const auto plain = sheet(u"a { vertical-align: auto }");
  EXPECT_EQ(containing(plain, u"vertical-align\" property is invalid"), 1u) << markuptest::describe(plain);
  const auto keyword = sheet(u"a { vertical-align: middle }");
  EXPECT_EQ(containing(keyword, u"is invalid"), 0u) << markuptest::describe(keyword);
}

// One value under two prefixes: -moz-none is accepted for the -moz- form and refused for the -ms-
// form, so the keyword list has to depend on the prefix of the property.
TEST_F(PropertyDispatch, UserSelectKeywordsByPrefix) {
  const auto moz = sheet(u"a { -moz-user-select: -moz-none }");
  EXPECT_EQ(containing(moz, u"is invalid"), 0u) << markuptest::describe(moz);
  const auto ms = sheet(u"a { -ms-user-select: -moz-none }");
  EXPECT_EQ(containing(ms, u"-ms-user-select\" property is invalid"), 1u) << markuptest::describe(ms);
}

TEST_F(PropertyDispatch, TextSizeAdjustWithAViewportMetaTag) {
  // The flag is set before the check because the run reads it from the configuration. The CSS sits
  // in a whole HTML document here, since the note depends on the viewport meta tag and bare CSS
  // has none.
  legacy(true);
  const auto messages = check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title>\n"
                              u"<meta name=\"viewport\" content=\"width=device-width\">\n"
                              u"<style>\na { text-size-adjust: 100% }\n</style></head><body></body></html>");
  const auto found = markuptest::containing(messages, u"Because the \"text-size-adjust\" property was used,");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(found[0].id, 2016040403);
  EXPECT_NE(found[0].text.find(u"\"-moz-text-size-adjust\" and \"-webkit-text-size-adjust\""), std::u16string::npos)
      << markuptest::describe(messages);
  // The -ms- form would be followed by a quote and "and" if it were listed ahead of another name.
  // Its absence keeps this note apart from the one given without a viewport tag, which does name
  // that form.
  EXPECT_EQ(found[0].text.find(u"-ms-text-size-adjust\" and"), std::u16string::npos);
  // The Windows Phone note is extra information.
  api.setFlag(configuration, 1001, 0x200, 1);
  const auto extra = check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title>\n"
                           u"<meta name=\"viewport\" content=\"width=device-width\">\n"
                           u"<style>\na { text-size-adjust: 100% }\n</style></head><body></body></html>");
  EXPECT_EQ(containing(extra, u"Internet Explorer for Windows Phone ignores the value of the -ms-text-size-adjust "
                              u"property."),
            1u)
      << markuptest::describe(extra);
}

// The counterpart of the previous test: the same declaration and flag, but no meta tag. The other
// id is expected, and this time the -ms- form has to be named.
TEST_F(PropertyDispatch, TextSizeAdjustWithoutAViewportMetaTag) {
  legacy(true);
  const auto messages = sheet(u"a { text-size-adjust: 100% }");
  EXPECT_EQ(count(messages, 2013091200), 1u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2016040403), 0u) << markuptest::describe(messages);
  EXPECT_EQ(containing(messages, u"\"-ms-text-size-adjust\""), 1u) << markuptest::describe(messages);
}

// --- rows of the step table ---

TEST_F(PropertyDispatch, PrefixedAnimationDelayNotes) {
  // (Their order is shown by the unit test of the dispatch: the result lists messages of one place by kind.)
  legacy(true);
  const auto messages = sheet(u"a { -webkit-animation-delay: 1s }");
  EXPECT_EQ(count(messages, 2009111104), 1u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2024041701), 1u) << markuptest::describe(messages);
  EXPECT_EQ(containing(messages, u"consider adding the following missing property (typically with the same value) "
                                 u"for improved compatibility with older browsers: \"animation-delay\"."),
            1u)
      << markuptest::describe(messages);
  // The lambda is called on the spot, so legacy is switched off before the second check runs and
  // the result can still be const.
  const auto withoutLegacy = [&] {
    legacy(false);
    return sheet(u"a { -webkit-animation-delay: 1s }");
  }();
  EXPECT_EQ(count(withoutLegacy, 2018092501), 0u) << markuptest::describe(withoutLegacy);
  // This note is expected in both runs, so it must not depend on the legacy flag.
  EXPECT_EQ(count(withoutLegacy, 2024041701), 1u) << markuptest::describe(withoutLegacy);
}

TEST_F(PropertyDispatch, EmptyCaseGivesNothing) {
  // The value is deliberate nonsense. Searching for the bare property name covers notes on the
  // name and on the value alike, as long as the message quotes the property.
  const auto kerning = sheet(u"a { kerning: anything at all }");
  EXPECT_EQ(containing(kerning, u"kerning"), 0u) << markuptest::describe(kerning);
}

TEST_F(PropertyDispatch, NoEffectNoteNamesTheEffectiveForm) {
  // The whole sentence is compared, so both the property as written and the suggested form must
  // land in their right places.
  const auto messages = sheet(u"a { border-start-color: red }");
  const auto found = markuptest::containing(messages, u"Should this \"border-start-color\" property be "
                                                      u"\"-webkit-border-start-color\" instead? The "
                                                      u"\"border-start-color\" property is not known to have any "
                                                      u"effect in any browser.");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(found[0].id, 2016051605);
}

TEST_F(PropertyDispatch, YearRowsEndWith2026) {
  // From here to the end of the test this local name hides the clock function in2026(), so the
  // function can no longer be handed to the hook below under that name.
  const auto in2026 = sheet(u"a { scrollbar-width: thin }");
  EXPECT_EQ(count(in2026, 2018110500), 1u) << markuptest::describe(in2026);
  // Only the clock changes between the first two runs, so the year alone must make the note
  // disappear.
  hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2027), nullptr);
  const auto later = sheet(u"a { scrollbar-width: thin }");
  EXPECT_EQ(count(later, 2018110500), 0u) << markuptest::describe(later);
  // The clock still says 2027. The note comes back because of the flag alone, so the year limit
  // holds only while legacy is off, and the zero before it also relies on the default
  // configuration leaving the flag off.
  legacy(true);
  const auto withLegacy = sheet(u"a { scrollbar-width: thin }");
  EXPECT_EQ(count(withLegacy, 2018110500), 1u) << markuptest::describe(withLegacy);
}

// --- notes ---

TEST_F(PropertyDispatch, AuralPropertiesThreeTimes) {
  // Four uses against a limit of three, as for the var- names above; the fourth must be dropped.
  const auto messages = rules(u"azimuth: left", 4);
  const auto found = markuptest::containing(messages, u"The aural (speech) CSS properties were introduced in CSS2");
  ASSERT_EQ(found.size(), 3u) << markuptest::describe(messages);
  for (const Msg &m : found) {
    EXPECT_EQ(m.id, 2014101309);
    EXPECT_NE(m.text.find(u"This message is displayed up to 3 times."), std::u16string::npos);
  }
}

TEST_F(PropertyDispatch, BoxFlexNamesItsEffectiveFormsFivePerRun) {
  // Six uses with five messages expected: this note has a higher limit than the notes that stop at
  // three.
  const auto messages = rules(u"box-flex: 1", 6);
  const auto found = markuptest::containing(
      messages, u"Should this \"box-flex\" property be one of the following instead: \"-khtml-box-flex\", "
                u"\"-moz-box-flex\", or \"-webkit-box-flex\"? The \"box-flex\" property is not known to have any "
                u"effect in any browser.");
  EXPECT_EQ(found.size(), 5u) << markuptest::describe(messages);
}

TEST_F(PropertyDispatch, AlternativesPresentInTheBlockGiveNoNote) {
  legacy(true);
  // Each of the two forms is an alternative of the other, and with both in one block nothing is
  // missing. Order plays a part here: the prefixed form stands first, and the note must not be
  // given for either.
  const auto both = sheet(u"a { -webkit-transform: none; transform: none }");
  EXPECT_EQ(count(both, 2018061101), 0u) << markuptest::describe(both);
  const auto alone = sheet(u"a { transform: none }");
  EXPECT_EQ(count(alone, 2018061101), 1u) << markuptest::describe(alone);
  // The full stop after the closing quote shows that the list of missing forms ends with this
  // name.
  EXPECT_EQ(containing(alone, u"\"-webkit-transform\"."), 1u) << markuptest::describe(alone);
}

TEST_F(PropertyDispatch, PrintColorAdjustForms) {
  // The unprefixed and -webkit- forms side by side are complete. The -moz- form below gets the
  // suggestion instead, with its three names in a fixed order that the comparison depends on.
  const auto plain = sheet(u"a { print-color-adjust: exact; -webkit-print-color-adjust: exact }");
  EXPECT_EQ(count(plain, 2016050500), 0u) << markuptest::describe(plain);
  const auto moz = sheet(u"a { -moz-print-color-adjust: exact }");
  EXPECT_EQ(containing(moz, u"Should this \"-moz-print-color-adjust\" property be one of the following instead: "
                            u"\"print-color-adjust\", \"-webkit-print-color-adjust\", or \"color-adjust\"?"),
            1u)
      << markuptest::describe(moz);
}

TEST_F(PropertyDispatch, GridGapPropertiesShareOneCounter) {
  // Five declarations: grid-gap twice, grid-row-gap twice, grid-column-gap once. With a counter of
  // three for each property all five would be reported; a result of 3 is possible only if they
  // count together.
  const auto messages = sheet(u"a { grid-gap: 1px }\nb { grid-row-gap: 1px }\ni { grid-column-gap: 1px }\n"
                              u"p { grid-gap: 2px }\nq { grid-row-gap: 2px }\n");
  EXPECT_EQ(count(messages, 2023040402), 3u) << markuptest::describe(messages);
}

TEST_F(PropertyDispatch, OneMozillaFamilyNotePerRun) {
  // Two different properties, so a counter per property would give two notes. The single one shows
  // that the limit belongs to the family.
  const auto messages = sheet(u"a { -moz-opacity: 1 }\nb { -moz-box-sizing: border-box }\n");
  EXPECT_EQ(containing(messages, u"Found the proprietary Mozilla/Firefox property"), 1u)
      << markuptest::describe(messages);
}

TEST_F(PropertyDispatch, SupportNoteOfARowWithItsOwnCounter) {
  // The text names "other anchor positioning properties", so it is a wording of its own and not
  // the generic support sentence tested next. Two rules and one message show its limit.
  const auto messages = rules(u"anchor-name: --a", 2);
  const auto found = markuptest::containing(messages, u"The \"anchor-name\" and other anchor positioning properties");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(found[0].id, 2024053115);
  EXPECT_EQ(found[0].type, 2);
}

TEST_F(PropertyDispatch, GenericSupportNote) {
  // The property name is filled into a common sentence here. The second rule must add nothing, in
  // line with the "only once" remark in the text.
  const auto messages = rules(u"baseline-source: auto", 2);
  const auto found = markuptest::containing(messages, u"The \"baseline-source\" property is a relatively new "
                                                      u"property. Browser support may be limited.");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(messages);
  EXPECT_NE(found[0].text.find(u"This message is displayed only once."), std::u16string::npos);
}

} // namespace

namespace {

// The unnamed namespace is reopened in the same translation unit, so PropertyDispatch is visible
// here. Its SetUp is inherited and turns extra information off; a test that needs it calls
// extraInformation() before its first check.
class PropertyNotes : public PropertyDispatch {
protected:
  void extraInformation() { api.setFlag(configuration, 1001, 0x200, 1); }
};

TEST_F(PropertyNotes, ObsoleteWebkitNameWithoutTheFamilyNote) {
  // Four uses give three obsolete notes, and none of them may be joined by the family note: for
  // one declaration the more specific message replaces the general one.
  const auto messages = rules(u"-webkit-box-flex: 1", 4);
  EXPECT_EQ(containing(messages, u"The \"-webkit-box-flex\" vendor prefixed property is now considered obsolete and/or "
                                 u"useless."),
            3u)
      << markuptest::describe(messages);
  EXPECT_EQ(containing(messages, u"Found the proprietary Chrome/Safari/WebKit property"), 0u)
      << markuptest::describe(messages);
  const auto clamp = sheet(u"a { -webkit-line-clamp: 2 }");
  // The single word is searched, not the full sentence, so a family note of any wording about this
  // property would fail the test.
  EXPECT_EQ(containing(clamp, u"proprietary"), 0u) << markuptest::describe(clamp);
  const auto opera = sheet(u"a { -o-transform: none }");
  EXPECT_EQ(containing(opera, u"Found the proprietary"), 0u) << markuptest::describe(opera);
}

TEST_F(PropertyNotes, PrefixedFormWithTheUnprefixedHint) {
  extraInformation();
  const auto messages = sheet(u"a { -moz-border-radius: 1px }");
  const auto found = markuptest::containing(messages, u"The \"-moz-border-radius\" vendor prefixed property is now "
                                                      u"considered obsolete and/or useless. Today, it is recommended "
                                                      u"that only the non-prefixed version of this property be used "
                                                      u"(vendor prefixes are not necessary).");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(found[0].id, 2017102320);
  // Advice to remove the property would contradict the advice to use its unprefixed version, so
  // the removal sentence must be left out of this variant.
  EXPECT_EQ(found[0].text.find(u"It is recommended that this property be removed."), std::u16string::npos);
  EXPECT_NE(found[0].text.find(u"This message is displayed up to 3 times."), std::u16string::npos);
}

TEST_F(PropertyNotes, ObsoleteAndRenamedProperties) {
  extraInformation();
  // Each property below is checked in a run of its own, so one note cannot use up the counter or
  // hide the message of another.
  const auto icon = sheet(u"a { icon: auto }");
  const auto found = markuptest::containing(icon, u"The \"icon\" property has been dropped (removed) from the web "
                                                  u"standards. No known browser that is still in current use "
                                                  u"supports this property.");
  ASSERT_EQ(found.size(), 1u) << markuptest::describe(icon);
  EXPECT_EQ(found[0].id, 2023031013);
  const auto renamed = sheet(u"a { inset-area: top }");
  EXPECT_EQ(containing(renamed, u"The \"inset-area\" property has been renamed to \"position-area\"."), 1u)
      << markuptest::describe(renamed);
  const auto marquee = sheet(u"a { -webkit-marquee-style: scroll }");
  EXPECT_EQ(containing(marquee, u"marquee-*"), 0u) << markuptest::describe(marquee);
  const auto snap = sheet(u"a { scroll-snap-points-x: none }");
  // The ending differs from that of the icon note: support behind a vendor prefix is conceded
  // here, so the two sentences must not be merged.
  EXPECT_EQ(containing(snap, u"The \"scroll-snap-points-x\" property has been dropped (removed) from the web "
                             u"standards. No modern browser supports this property without a vendor prefix."),
            1u)
      << markuptest::describe(snap);
}

TEST_F(PropertyNotes, StatusNotes) {
  legacy(true);
  // Two properties, one id and one message: the text names both, so the second use has nothing new
  // to say.
  const auto sizes = sheet(u"a { block-size: 1px }\nb { inline-size: 1px }\n");
  EXPECT_EQ(count(sizes, 2016050310), 1u) << markuptest::describe(sizes);
  EXPECT_EQ(containing(sizes, u"The \"block-size\" and \"inline-size\" properties are considered experimental"),
            1u)
      << markuptest::describe(sizes);
  // The block already holds -webkit-box-ordinal-group and order, so these two must drop out of the
  // list. What remains is -moz-box-ordinal-group and -webkit-order, joined by "and" and closed by
  // a full stop.
  const auto ordinal = sheet(u"a { -webkit-box-ordinal-group: 1; order: 1 }");
  EXPECT_EQ(count(ordinal, 2016110701), 1u) << markuptest::describe(ordinal);
  EXPECT_EQ(containing(ordinal, u"\"-moz-box-ordinal-group\" and \"-webkit-order\"."), 1u)
      << markuptest::describe(ordinal);
  const auto clip = sheet(u"a { clip: rect(0,0,0,0) }");
  const auto deprecated = markuptest::containing(clip, u"The \"clip\" property is deprecated. If possible, use the "
                                                       u"newer \"clip-path\" property instead");
  ASSERT_EQ(deprecated.size(), 1u) << markuptest::describe(clip);
  EXPECT_EQ(deprecated[0].id, 2016051910);
  EXPECT_EQ(deprecated[0].category, u"Deprecated");
}

// The notes about missing alternatives that speak of HTML elements only: a rule whose selectors all end in elements
// that only SVG defines (by the tag table of the configuration) is not told.
constexpr int64_t maskAlternatives = 2018041800;      // mask without -webkit-mask
constexpr int64_t maskOutsetEquivalent = 2024040401;  // mask-border-outset without -webkit-mask-box-image-outset


TEST_F(PropertyNotes, SvgOnlyRulesAreNotToldOfHtmlAlternatives) {
  struct Case {
    const char16_t *selectors;
    bool told;
  };
  // Only the last element of each selector counts. In "svg circle, g > rect" these are circle and
  // rect, both SVG only, so nothing is told. In "rect, div" the second one is div, and one such
  // selector is enough to bring the notes back.
  const Case cases[] = {
      {u"div", true},
      {u"rect", false},
      {u"svg circle, g > rect", false},
      {u"svg|rect", false},
      {u"rect, div", true},  // one selector may match an HTML element
      {u"rect, .x", true},   // no type selector
      {u"*", true},
      {u"a", true},          // a is both an HTML and an SVG element
      {u"rect div", true},   // the subject decides, not the ancestors
      {u"blink-x", true},    // not in the tag table at all
  };
  for (const Case &c : cases) {
    // Both declarations share one rule, so a single run checks both notes against the same
    // selectors, and a case has just one expected answer for the two ids.
    const std::u16string rule = std::u16string(c.selectors) + u" { mask: url(#m); mask-border-outset: 1px }";
    const auto messages = sheet(rule);
    // The selector is printed with the messages because the loop goes on after a failure, and the
    // line number alone would not tell which case it was.
    EXPECT_EQ(count(messages, maskAlternatives), c.told ? 1u : 0u)
        << u16::toUtf8(c.selectors) << markuptest::describe(messages);
    EXPECT_EQ(count(messages, maskOutsetEquivalent), c.told ? 1u : 0u)
        << u16::toUtf8(c.selectors) << markuptest::describe(messages);
  }
}

TEST_F(PropertyNotes, HtmlAlternativesNoteNamesTheHtmlCase) {
  const auto messages = sheet(u"div { mask: url(#m) }");
  const auto notes = markuptest::containing(messages, u"If the \"mask\" property applies to any HTML elements");
  EXPECT_EQ(notes.size(), 1u) << markuptest::describe(messages);
}

TEST_F(PropertyNotes, HtmlAlternativesOfAStyleAttributeGoByItsElement) {
  // A style attribute has no selector, so the element carrying it has to take the place of the
  // subject. The declaration is the same in both documents; rect against div is what decides.
  const auto onRect = check(u"<!DOCTYPE html><html><head><title>t</title></head><body>"
                            u"<svg><rect style=\"mask: url(#m)\"/></svg></body></html>");
  EXPECT_EQ(count(onRect, maskAlternatives), 0u) << markuptest::describe(onRect);
  const auto onDiv = check(u"<!DOCTYPE html><html><head><title>t</title></head><body>"
                           u"<div style=\"mask: url(#m)\"></div></body></html>");
  EXPECT_EQ(count(onDiv, maskAlternatives), 1u) << markuptest::describe(onDiv);
}

} // namespace
