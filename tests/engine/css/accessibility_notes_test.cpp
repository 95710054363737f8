// The accessibility notes on values under the option matrix (accessibility checking, WCAG 2.0 and 2.1, levels AA and
// AAA): which note is given, with which id and flags, and when the count advances without a note. The message sink of
// this fixture sees no settings, so it sets the notes of a WCAG level aside: for them the counts tell.
#include <gtest/gtest.h>

#include "engine/css/css_notes.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/value_fixture.h"
#include "engine/rules/interpreter.h"

namespace {

// Sets option bits on an engine, passes values or parsed declarations straight to the functions
// that give notes, and reads back both the messages kept and the counters, which live among the
// interpreter's variables. The options have to be set before a note function runs, as they decide
// whether it counts and which note it gives. Counters add up within a test, so an expected number
// includes the calls made before it.
class AccessibilityNotes : public csstest::ValueTest {
protected:
  // Sets all five bits on each call, so nothing is left over from an earlier combination in the
  // same test.
  void options(bool accessibility, bool wcag20, bool wcag21, bool aa, bool aaa) {
    setFlag(1021, 0x100000, accessibility);
    setFlag(1035, 1, wcag20);
    setFlag(1035, 512, wcag21);
    setFlag(1035, 4, aa);
    setFlag(1035, 8, aaa);
  }
  // The first declaration of the first rule of a style element.
  StyleObject &declaration(std::u16string_view css) {
    StrStoreEx text;
    text.appendUnicodeString(css);
    // The checker keeps the rules of earlier style elements, so the count before parsing is the
    // index of the first new rule.
    const size_t before = checker().rules.size();
    checker().parser.parseStyleElement(text, 0);
    EXPECT_GT(checker().rules.size(), before);
    StyleDeclarationBlock &rule = checker().rules[before];
    EXPECT_FALSE(rule.declarations.empty());
    // The object is owned through a pointer in the list, so the returned reference stays good when
    // later calls make the list grow.
    objects.push_back(std::make_unique<StyleObject>(&engine));
    StyleObject &object = *objects.back();
    object.loadDeclaration(*rule.declarations[0]);
    // The note functions are given tokens[0], which is there only after the value has been
    // tokenized.
    object.tokenize();
    return object;
  }
  int64_t counter(const char16_t *name) {
    VarStore *v = engine.interpreter->variables.find(std::u16string_view(name));
    // A counter that was never advanced may have no variable yet; it then reads as 0.
    return v ? v->toInt() : 0;
  }
  static std::string category(const MsgRecord *m) {
    return m && m->category ? csstest::utf8(m->category->view()) : std::string();
  }
};

TEST_F(AccessibilityNotes, LineHeightFollowsTheLevelAndCountsWhenSilent) {
  StyleObject &line = value(u"line-height", u"1.2");
  options(true, true, false, true, false); // WCAG 2.0 with level AAA off
  css_notes::addLineHeightNote(checker(), line, line.tokens[0]);
  EXPECT_TRUE(fresh().empty());
  // No message came out, yet the counter moved: only the counter tells this case from one where
  // the note does not apply.
  EXPECT_EQ(counter(u"css_line_height_too_small_acc_msgcount"), 1);

  options(true, false, false, false, false); // without WCAG 2.0 the general note
  css_notes::addLineHeightNote(checker(), line, line.tokens[0]);
  EXPECT_EQ(withId(2019031800).size(), 1u);
  EXPECT_EQ(counter(u"css_line_height_too_small_acc_msgcount"), 2);

  options(false, false, false, false, false);
  StyleObject &off = value(u"line-height", u"1");
  css_notes::addLineHeightNote(checker(), off, off.tokens[0]);
  EXPECT_EQ(counter(u"css_line_height_too_small_acc_msgcount"), 2); // accessibility checking off: not counted
}

TEST_F(AccessibilityNotes, OutlineRemovedUnderFocusGivesOnlyTheFocusNote) {
  options(true, false, false, false, false);
  StyleObject &focused = declaration(u"a:focus { outline: none }");
  focused.addOutlineNoneNote(focused.tokens[0]);
  // Under :focus the specific note takes the place of the general one; the same value under a
  // plain selector gives the general id below.
  EXPECT_EQ(withId(2019043002).size(), 1u);
  EXPECT_EQ(withId(2014022002).size(), 0u);

  StyleObject &plain = declaration(u"a { outline: none }");
  plain.addOutlineNoneNote(plain.tokens[0]);
  EXPECT_EQ(withId(2014022002).size(), 1u);
}

TEST_F(AccessibilityNotes, OutlineRemovedWithoutAccessibilityIsOneGoodStyleMessage) {
  options(false, false, false, false, false);
  StyleObject &first = declaration(u"a:focus { outline: none }");
  first.addOutlineNoneNote(first.tokens[0]);
  StyleObject &second = declaration(u"p { outline: 0 }");
  second.addOutlineNoneNote(second.tokens[0]);
  const auto notes = withId(2014022000);
  // Two removals, one written none under :focus and one written 0 on p, still make a single
  // message: with accessibility off the selector makes no difference.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(category(notes[0]), "Good Style");
  EXPECT_NE(text(notes[0]).find("This message is displayed only once."), std::string::npos);
}

TEST_F(AccessibilityNotes, CalcFontSizeWithoutRelativeUnit) {
  options(true, true, true, true, false);
  struct Case {
    const char16_t *name;
    const char16_t *arguments;
    size_t notes;
  };
  // One relative unit anywhere in the sum is enough to avoid the note, as 1rem does beside 2px. A
  // percentage does not count as one here, so 100% + 2px is noted. Of the properties tried, width
  // is left alone even with pixels only.
  const Case cases[] = {
      {u"font-size", u"12px + 2px", 1},
      {u"font-size", u"1rem + 2px", 0},
      {u"font-size", u"100% + 2px", 1},
      {u"font", u"2em - 1px", 0},
      {u"width", u"12px + 2px", 0},
  };
  int64_t counted = 0;
  for (const Case &c : cases) {
    StyleObject &arguments = value(c.name, c.arguments);
    css_notes::addCalcFontSizeNote(checker(), arguments);
    // The expectation also advances the running total, which goes 1, 1, 2, 2, 2 through the cases.
    EXPECT_EQ(counter(u"css_calc_func_WCAG20_144_msgcount"), counted += c.notes) << csstest::utf8(c.arguments);
  }
  options(true, true, false, true, false); // without WCAG 2.1
  StyleObject &arguments = value(u"font-size", u"13px + 2px");
  css_notes::addCalcFontSizeNote(checker(), arguments);
  EXPECT_EQ(counter(u"css_calc_func_WCAG20_144_msgcount"), counted);
}

TEST_F(AccessibilityNotes, PositionAndLinkAndAbsoluteUnits) {
  options(true, true, false, true, false);
  StyleObject &absolute = value(u"position", u"absolute");
  css_notes::addPositionNotes(checker(), absolute, absolute.tokens[0]);
  EXPECT_EQ(counter(u"numcsspositionabsoluteusedacc_msgcount"), 1);
  EXPECT_EQ(withId(2018042500).size(), 1u);
  // The absolute value moves its own counter only; sticky and fixed are counted under another
  // name.
  EXPECT_EQ(counter(u"css_position_prop_sticky_fixed_usedacc_msgcount"), 0);
  StyleObject &sticky = value(u"position", u"sticky");
  css_notes::addPositionNotes(checker(), sticky, sticky.tokens[0]);
  EXPECT_EQ(withId(2024050201).size(), 1u);

  StyleObject &forP = declaration(u"p { text-decoration-line: none }");
  css_notes::addLinkUnderlineNote(checker(), forP);
  EXPECT_EQ(counter(u"numcsstldnounderlinefora_msgcount"), 0);
  // The universal selector can match links, so it counts where the p rule did not.
  StyleObject &forAny = declaration(u"* { text-decoration-line: none }");
  css_notes::addLinkUnderlineNote(checker(), forAny);
  EXPECT_EQ(counter(u"numcsstldnounderlinefora_msgcount"), 1);

  StyleObject &image = declaration(u"img { width: 300px }");
  css_notes::addAbsoluteUnitsNote(checker(), image);
  // The same 300px width is left uncounted for img and counted for div, so the selector's element
  // decides.
  EXPECT_EQ(counter(u"numcssabsunitsforblock_msgcount"), 0);
  StyleObject &box = declaration(u"div { width: 300px }");
  css_notes::addAbsoluteUnitsNote(checker(), box);
  EXPECT_EQ(counter(u"numcssabsunitsforblock_msgcount"), 1);
}

} // namespace
