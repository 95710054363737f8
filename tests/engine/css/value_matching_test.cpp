// The token expectations, the punctuation reports and the value matchers, the keyword productions and the support
// notes.
#include <gtest/gtest.h>

#include "engine/css/style_value_notes.h"
#include "engine/css/style_value_range.h"
#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;

// The value splits into a, two commas and b, so requireComma() starts at the first comma and must
// pass both: the cursor goes from 1 to 3. Columns count from 1 in "font-family: a,,b", where a
// stands at 14 and the commas at 15 and 16.
TEST_F(ValueTest, ExtraCommasAreReportedAndTaken) {
  StyleObject &object = value(u"font-family", u"a,,b");
  ASSERT_EQ(object.tokenCountOf(), 4u);
  object.cursor = 1;
  EXPECT_TRUE(object.requireComma());
  EXPECT_EQ(object.cursor, 3u); // at b
  ASSERT_EQ(store->messages.size(), 1u);
  const MsgRecord *m = store->messages[0];
  EXPECT_EQ(text(m), "Extra or misplaced comma (',') found.");
  EXPECT_EQ(m->msgid, -1);
  EXPECT_EQ(m->location.column, 16); // the second comma
}

// The ID and the wording depend on where the cursor stands. With a token still to come (cursor 1,
// at b) the message says "around here"; at the end of the value (cursor 2) it says "after here". A
// refusal does not move the cursor.
TEST_F(ValueTest, AMissingComma) {
  StyleObject &object = value(u"font-family", u"a b");
  object.cursor = 1;
  EXPECT_FALSE(object.requireComma());
  EXPECT_EQ(object.cursor, 1u);
  const MsgRecord *m = only(2023042800);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Expected a comma around here. Is there an error in the value or a missing or misplaced comma?");
  EXPECT_EQ(m->location.column, 15); // just after a
  object.cursor = 2;
  EXPECT_FALSE(object.requireComma());
  EXPECT_EQ(text(only(2024040200)),
            "Expected a comma after here. Is there an error in the value or a missing or misplaced comma?");
  // No missing-comma message next to var().
  StyleObject &withVar = value(u"font-family", u"a var(--b)");
  withVar.cursor = 1;
  EXPECT_FALSE(withVar.requireComma());
  EXPECT_EQ(withVar.cursor, 1u);
  // The store still holds the one message of the first value, which shows that the call next to
  // var() added none.
  EXPECT_EQ(withId(2023042800).size(), 1u);
}

// Inside SVG the white space alone separates the values. There is no comma token to take, so
// acceptComma() answers true and the cursor stays at 1.
TEST_F(ValueTest, SvgAttributeValuesMaySeparateBySpace) {
  StyleObject &object = value(u"points", u"1 2");
  object.cursor = 1;
  EXPECT_FALSE(object.acceptComma());
  styleCheckerOf(engine).svgContextDepth = 1;
  EXPECT_TRUE(object.acceptComma());
  EXPECT_EQ(object.cursor, 1u);
  EXPECT_TRUE(object.expectComma(2));
  // The depth is state of the engine's checker and not of the value, so it is set back once the
  // SVG part is done.
  styleCheckerOf(engine).svgContextDepth = 0;
}

// At the end of the value the message says "after here", and the right parenthesis just before the
// cursor adds the second question. With a token still to come the other ID is used, placed on that
// token: in "x: a b" the b stands at column 6 and is one character long. A colon that is found is
// taken, so the cursor moves from 1 to 2.
TEST_F(ValueTest, ColonExpectations) {
  StyleObject &object = value(u"x", u"a )");
  object.cursor = 2;
  EXPECT_FALSE(object.expectColon(1));
  EXPECT_EQ(text(only(2025092604)),
            "Expected a colon after here. Is there a missing or misplaced colon? Is this an extra or mismatched right "
            "parenthesis?");
  StyleObject &other = value(u"x", u"a b");
  other.cursor = 1;
  EXPECT_FALSE(other.expectColon(1));
  const MsgRecord *around = only(2025092605);
  ASSERT_NE(around, nullptr);
  EXPECT_EQ(around->location.column, 6);
  EXPECT_EQ(around->location.length, 1);
  StyleObject &colon = value(u"x", u"a : b");
  colon.cursor = 1;
  EXPECT_TRUE(colon.expectColon(1));
  EXPECT_EQ(colon.cursor, 2u);
}

// The run ends with the cursor at 2, on the last number, and not past it. When the run fails, as
// at the keyword a, the cursor stays where the caller had set it.
TEST_F(ValueTest, MatchValuesTakesARun) {
  StyleObject &object = value(u"x", u"1 2 3");
  object.cursor = 1;
  EXPECT_TRUE(object.matchValues(nullptr, StyleObject::typeNumber, 1, 2, 0x3400, nullptr));
  EXPECT_EQ(object.cursor, 2u);
  StyleObject &mixed = value(u"x", u"1 a");
  mixed.cursor = 1;
  EXPECT_FALSE(mixed.matchValues(nullptr, StyleObject::typeNumber, 2, 2, 0x3400, nullptr));
  EXPECT_EQ(mixed.cursor, 1u);
}

// The calls build on one another: a match moves the cursor by one token and a refusal leaves it,
// so the next type is tried on the same token. That is how 3 is refused as a length and then taken
// as an integer, and "s" refused as a keyword and then taken as a string.
TEST_F(ValueTest, MatchValueByType) {
  StyleObject &object = value(u"width", u"10px 50% 3 auto \"s\"");
  EXPECT_TRUE(object.matchValue(nullptr, StyleObject::typeLength, 0, nullptr));
  EXPECT_TRUE(object.matchValue(nullptr, StyleObject::typePercentage, 0, nullptr));
  EXPECT_FALSE(object.matchValue(nullptr, StyleObject::typeLength, 0, nullptr)); // 3 is no length
  EXPECT_EQ(object.cursor, 2u);
  EXPECT_TRUE(object.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr));
  static constexpr const char16_t *keywords[] = {u"auto", u""};
  EXPECT_TRUE(object.matchValue(keywords, StyleObject::typeKeywords, 0, nullptr));
  EXPECT_FALSE(object.matchValue(keywords, StyleObject::typeKeywords, 0, nullptr)); // quoted
  EXPECT_TRUE(object.matchValue(nullptr, StyleObject::typeString, 0, nullptr));
  // Once the last token is taken, the text position stands at the end of the raw value.
  EXPECT_EQ(object.textPosition, object.value.start() + object.value.rawLength());
}

// The first three calls move the cursor from 0 to 3, the third in spite of its error. A caller
// therefore cannot tell from the answer of matchIntegerValue() that the number had a fraction.
TEST_F(ValueTest, TypedValueCallbacks) {
  StyleObject &object = value(u"range", u"10% 3 1.5 infinite \"a\" INFINITE");
  EXPECT_TRUE(StyleObject::matchLengthPercentageValue(object));
  EXPECT_TRUE(StyleObject::matchIntegerValue(object));
  EXPECT_TRUE(StyleObject::matchIntegerValue(object)); // 1.5: the integer error, and the type still matches
  EXPECT_EQ(object.cursor, 3u);
  object.cursor = 3;
  EXPECT_TRUE(StyleObject::matchIntegerOrInfinite(object));
  // The refusal leaves the cursor on the string, which the next call takes; only then does
  // INFINITE come up, and it matches in capitals too.
  EXPECT_FALSE(StyleObject::matchIntegerOrInfinite(object)); // a string
  EXPECT_TRUE(StyleObject::matchStringValue(object));
  EXPECT_TRUE(StyleObject::matchIntegerOrInfinite(object));
}

// The minimum is flagged but not given a value here, so the 0% in the message is the one the range
// starts out with. The caller learns of the broken range from the store and not from the answer.
TEST_F(ValueTest, APercentageOutOfRangeIsReported) {
  StyleObject &object = value(u"opacity", u"150%");
  StyleValueRange range;
  range.flags = StyleValueRange::hasMinimum | StyleValueRange::hasMaximum;
  range.maximum = 100;
  // The range message is the report; the value is still a percentage.
  EXPECT_TRUE(object.matchValue(nullptr, StyleObject::typePercentage, 0, &range));
  ASSERT_EQ(store->messages.size(), 1u);
  EXPECT_EQ(text(store->messages[0]), "The value \"150%\" is invalid. This value must be a percentage greater than or "
                                      "equal to 0% and less than or equal to 100%.");
}

// A keyword matches in any mix of capitals but only as a whole token: autox is refused although it
// begins with auto. After each refusal the cursor is moved by hand, since it stays on the token
// that did not match.
TEST_F(ValueTest, KeywordsNeverMatchQuotedStrings) {
  StyleObject &object = value(u"width", u"AUTO \"auto\" autox Auto");
  EXPECT_TRUE(object.matchKeyword(u"auto"));
  EXPECT_FALSE(object.matchKeyword(u"auto"));
  EXPECT_EQ(object.cursor, 1u);
  object.cursor = 2;
  EXPECT_FALSE(object.matchKeyword(u"auto"));
  EXPECT_EQ(object.cursor, 2u);
  object.cursor = 3;
  static constexpr const char16_t *list[] = {u"none", u"auto", u""};
  EXPECT_TRUE(object.matchKeywordIn(list));
  StyleObject &blend = value(u"mix-blend-mode", u"Color-Dodge");
  EXPECT_TRUE(StyleObject::matchBlendMode(blend));
}

// Which words are reserved depends on the property, and so does the comparison. For transition,
// EASE is refused in capitals, while NORMAL passes and only the lowercase form is refused; for
// grid-row, Span passes and span does not. The words refused for width are refused whatever their
// case, as Inherit shows.
TEST_F(ValueTest, CustomIdentifiersAndReservedWords) {
  const struct {
    const char16_t *property;
    const char16_t *word;
    bool accepted;
  } rows[] = {
      {u"transition", u"EASE", false},  {u"transition", u"NORMAL", true},   {u"transition", u"normal", false},
      {u"grid-row", u"Span", true},     {u"grid-row", u"span", false},      {u"animation-name", u"None", false},
      {u"container-name", u"or", false}, {u"width", u"default", false},     {u"width", u"Inherit", false},
      {u"width", u"revert-layer", false}, {u"width", u"my-name", true},     {u"fallback", u"none", true},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(msgtest::utf8(row.property) + " " + msgtest::utf8(row.word));
    StyleObject &object = value(row.property, row.word);
    EXPECT_EQ(object.matchCustomIdent(), row.accepted);
    EXPECT_EQ(object.cursor, row.accepted ? 1u : 0u);
  }
  StyleObject &counterStyle = value(u"fallback", u"none");
  // The word and the property are those of the last row, which was accepted; the context kind
  // alone turns the answer round.
  counterStyle.contextKind = 7;
  EXPECT_FALSE(counterStyle.matchCustomIdent());
}

// Four values ask for the same note and three records are stored. The names x to xxxx put each
// value in a different column, so it is the count per ID that stops the fourth and not the merging
// of equal messages.
TEST_F(ValueTest, SupportNotesAreCountedPerId) {
  for (int i = 0; i < 4; ++i) {
    const std::u16string name(static_cast<size_t>(i + 1), u'x'); // each at a place of its own
    StyleObject &each = value(name, u"auto");
    each.addSupportNote(*each.tokenAtCursor(), 2023072300, nullptr, nullptr, 0);
  }
  // This value and its token are used again after value() has built another one, so the fixture
  // has to keep earlier values alive.
  StyleObject &object = value(u"height", u"auto");
  const StyleToken &token = *object.tokenAtCursor();
  const auto notes = withId(2023072300);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(text(notes[0]), "The \"auto\" value has limited or no support. This message is displayed up to 3 times.");
  EXPECT_EQ(notes[2]->type, 2); // a warning
  EXPECT_EQ(msgtest::utf8(notes[2]->category->view()), "General Compatibility");
  // A new ID starts a count of its own. Each flag shows in the text: the limit of one, "part of
  // this value" in place of "value", and "is gaining support".
  object.addSupportNote(token, 2023072301, nullptr, u"for this property", supportNoteOnce | supportNotePart |
                                                                               supportNoteGaining);
  StyleObject &second = value(u"bottom", u"auto");
  second.addSupportNote(*second.tokenAtCursor(), 2023072301, nullptr, nullptr, supportNoteOnce);
  // The record kept has the wording of the first call, with "for this property", so the second
  // call is the one that was dropped.
  ASSERT_EQ(withId(2023072301).size(), 1u);
  EXPECT_EQ(text(only(2023072301)), "The \"auto\" part of this value for this property is gaining support but may "
                                    "not yet be widely supported. This message is displayed only once.");
  // A quiet value adds nothing and counts nothing.
  object.contextFlags |= StyleObject::Quiet;
  object.addSupportNote(token, 2023072302, nullptr, nullptr, supportNoteOnce);
  object.contextFlags &= ~StyleObject::Quiet;
  // Had the quiet call been counted, the limit of one would be used up and no record would follow.
  // One record from three calls shows that the first of these two is stored and the second is over
  // the limit.
  object.addSupportNote(token, 2023072302, nullptr, nullptr, supportNoteOnce);
  object.addSupportNote(token, 2023072302, nullptr, nullptr, supportNoteOnce);
  EXPECT_EQ(withId(2023072302).size(), 1u);
}

// This value gets an extra sentence that names the property and keyword to use instead, placed
// before the sentence about the limit.
TEST_F(ValueTest, TheNonStandardValueNote) {
  StyleObject &object = value(u"text-decoration-style", u"-moz-none");
  object.addSupportNote(*object.tokenAtCursor(), 2023072303, nullptr, nullptr, 0);
  EXPECT_EQ(text(only(2023072303)), "The \"-moz-none\" value has limited or no support. Use \"text-decoration-line: "
                                    "none\" instead. This message is displayed up to 3 times.");
  // The same token gets a second message under another ID, here as an error and with no limit
  // mentioned.
  object.addNonStandardValueNote(*object.tokenAtCursor(), 2023072304, 1);
  const MsgRecord *m = only(2023072304);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "The \"-moz-none\" part of this value is non-standard (standards-compliant mode is on).");
  EXPECT_EQ(m->type, 1); // an error
}

} // namespace
