// The value under check: its name and value, its tokens and their walk, the token queries, the pending errors and
// the places of its messages.
#include <gtest/gtest.h>

#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;

// Feeds property names and value texts to StyleObject and checks what it derives from them:
// tokens, prefix and property numbers, the lower-case name, waiting errors and message places. The
// fixture's value() supplies an object that already has a name and a value, while objects built on
// the engine alone are filled in by the test. The cursor counts tokens and textPosition counts
// source characters, so the two have to be synchronized explicitly. Texts are converted to UTF-8
// for comparison with plain literals.
std::string utf8(std::u16string_view s) { return msgtest::utf8(s); }

TEST_F(ValueTest, TokenizesTheValueOnceAndWalksIt) {
  StyleObject &object = value(u"border", u"1px solid rgb(0, 0, 0)");
  // The spaces inside the parentheses split nothing, so rgb(0, 0, 0) is one token and not three.
  ASSERT_EQ(object.tokenCountOf(), 3u);
  EXPECT_EQ(utf8(object.tokens[0].text()), "1px");
  EXPECT_EQ(utf8(object.tokens[2].text()), "rgb(0, 0, 0)");
  // takeToken returns the token at the cursor and then steps on, so the token just taken is the
  // one before the cursor.
  EXPECT_EQ(utf8(object.takeToken()->text()), "1px");
  EXPECT_EQ(object.cursor, 1u);
  EXPECT_EQ(utf8(object.tokenBeforeCursor()->text()), "1px");
  object.cursor = 3;
  EXPECT_EQ(object.takeToken(), nullptr);
  EXPECT_EQ(object.cursor, 3u); // a walk beyond the end fails and stays
  // With no token left the position is the end of the raw value. With the cursor at 1 it is the
  // end of "1px", start + 3, and not the start of "solid" at start + 4.
  object.syncTextPosition();
  EXPECT_EQ(object.textPosition, object.value.start() + object.value.rawLength());
  object.cursor = 1;
  object.syncTextPosition();
  EXPECT_EQ(object.textPosition, object.value.start() + 3u); // the read position before "solid"
}

TEST_F(ValueTest, AnEmptyValueHasAnEmptyListAndNoToken) {
  StyleObject &object = value(u"color", u"");
  EXPECT_EQ(object.tokenCountOf(), 0u);
  // A list without tokens still counts as tokenized, so a count of 0 must not be read as not yet
  // split.
  EXPECT_TRUE(object.tokenized());
  EXPECT_EQ(object.takeToken(), nullptr);
  EXPECT_FALSE(object.matchKeyword(u"auto"));
  EXPECT_TRUE(store->messages.empty());
}

TEST_F(ValueTest, ANameIsClassifiedByItsPrefixAndNumber) {
  // Letter case does not matter. An unknown vendor prefix still gets a prefix number (10) but
  // property 0, whereas "var-foo" and "MSO-Bar" have prefix 0 and a property number of their own.
  // Plain "var" has neither.
  const struct {
    const char16_t *name;
    int32_t prefix;
    int32_t id;
  } rows[] = {
      {u"FONT", 0, 273},       {u"Font-Size", 0, 282},     {u"-webkit-appearance", 8, 25},
      {u"-foo-bar", 10, 0},    {u"var-foo", 0, 776},       {u"MSO-Bar", 0, 488},
      {u"var", 0, 0},          {u"-moz-border-radius-topleft", 4, 134},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(utf8(row.name));
    StyleObject object(&engine);
    object.setName(row.name);
    EXPECT_EQ(object.prefixId, row.prefix);
    EXPECT_EQ(object.propertyId(), row.id);
  }
  StyleObject prefixed(&engine);
  prefixed.setName(u"-webkit-appearance");
  // Only unprefixedName drops the vendor prefix; the lower-case name keeps it.
  EXPECT_EQ(utf8(prefixed.name.unprefixedName()), "appearance");
  EXPECT_EQ(utf8(prefixed.getLowerName()), "-webkit-appearance");
}

TEST_F(ValueTest, TheLowerCaseNameFollowsANewName) {
  StyleObject object(&engine);
  object.setName(u"Font-Size");
  EXPECT_EQ(utf8(object.getLowerName()), "font-size");
  EXPECT_EQ(utf8(object.getLowerName()), "font-size"); // made once, then kept
  // Setting a name has to discard the kept lower-case form, or "font-size" would be returned
  // again.
  object.setName(u"MARGIN-TOP");
  EXPECT_EQ(utf8(object.getLowerName()), "margin-top");
  const StyleSource source = StyleSource::unplaced(u"x: 1; Padding-Left: 2");
  // The end is exclusive: characters 6 to 17 are the twelve of "Padding-Left". This way of naming
  // must discard the kept form too.
  object.setNameFromRange(source, 6, 18);
  EXPECT_EQ(utf8(object.getLowerName()), "padding-left");
}

TEST_F(ValueTest, TokenQueries) {
  // Four tokens: 0 is Auto, 1 the quoted "auto", 2 the whole calc() and 3 the last auto.
  StyleObject &object = value(u"transition", u"Auto \"auto\" calc(var(--a) * 2) auto");
  // 99 is no token index here, so a search that fails to write its result is noticed.
  uint64_t index = 99;
  ASSERT_NE(object.findToken(u"AUTO"), nullptr);
  EXPECT_EQ(object.findToken(u"AUTO"), &object.tokens[0]);
  EXPECT_EQ(object.findTokenInRange(u"auto", 1, 0, &index), &object.tokens[3]); // the quoted one is no match
  EXPECT_EQ(index, 3u);
  // Ranges are half open and compared without regard to case: token 0 alone against token 3 alone.
  EXPECT_TRUE(object.tokenRangesEqual(0, 1, 3, 4));
  EXPECT_FALSE(object.tokenRangesEqual(0, 1, 1, 2)); // quoted against not quoted
  EXPECT_TRUE(object.tokenRangesEqual(2, 2, 3, 3));  // two empty ranges
  // Two tokens against one: ranges of different length are never equal.
  EXPECT_FALSE(object.tokenRangesEqual(0, 2, 3, 4));
  EXPECT_TRUE(object.hasFunctionNamed(u"calc"));
  bool computedNow = false;
  // The var() is found although it is nested in calc(). The first call works the answer out and
  // says so through the flag; the second repeats the kept answer and sets the flag to false.
  EXPECT_TRUE(object.usesSubstitution(&computedNow));
  EXPECT_TRUE(computedNow);
  EXPECT_TRUE(object.usesSubstitution(&computedNow));
  EXPECT_FALSE(computedNow);
  StyleObject &plain = value(u"width", u"10px auto");
  EXPECT_FALSE(plain.usesSubstitution(nullptr));
}

TEST_F(ValueTest, PendingErrors) {
  StyleObject &object = value(u"width", u"x");
  StrStoreEx unit;
  unit.setString(u"px");
  // The return value is the number of errors waiting after the call, so an error that is held back
  // returns the old count.
  EXPECT_EQ(object.addPendingError(333, nullptr, 0, 1), 1);
  EXPECT_EQ(object.addPendingError(366, nullptr, 0, 6), 1); // held back while a 333 waits
  EXPECT_EQ(object.pendingErrorCount(), 1u);
  EXPECT_EQ(object.addPendingError(384, nullptr, 0, 0), 2);
  EXPECT_EQ(object.addPendingError(338, &unit, 0, 0), 3);
  // The list was 333, 384, 338. Taking out 384 moves 338 to index 1, and it keeps its text "px".
  object.removeExpectedNumberError();
  ASSERT_EQ(object.pendingErrorCount(), 2u);
  EXPECT_EQ((*object.pendingErrorList())[1].messageNumber, 338);
  EXPECT_EQ(utf8((*object.pendingErrorList())[1].text.view()), "px");
  EXPECT_EQ(object.addPendingError(325, nullptr, 0, 6), 2); // 333 still there
  // Two errors were waiting and the result is 1: this error displaces them instead of joining
  // them.
  EXPECT_EQ(object.addPendingError(330, nullptr, 0, 1), 1);
}

TEST_F(ValueTest, FunctionTextSplitsIntoNameAndArguments) {
  StyleObject &outer = value(u"width", u"calc(1px + 2px)");
  ASSERT_EQ(outer.tokenCountOf(), 1u);
  StyleObject inner(&engine);
  // "calc(" is five characters, so start + 5 is the first character of the arguments.
  inner.splitFunctionText(outer.tokens[0], outer.tokens[0].start() + 5);
  EXPECT_EQ(utf8(inner.name.text()), "calc");
  EXPECT_EQ(utf8(inner.value.text()), "1px + 2px");
  EXPECT_TRUE(inner.stateFlags & StyleObject::FunctionArguments);
  EXPECT_EQ(inner.tokenCountOf(), 3u);

  // A parenthesis with no name before it is no function: the object must keep its old name and
  // must not get the arguments flag.
  StyleObject &paren = value(u"width", u"(a)");
  ASSERT_GE(paren.tokenCountOf(), 1u);
  StyleObject unchanged(&engine);
  unchanged.setName(u"kept");
  unchanged.splitFunctionText(paren.tokens[0], paren.tokens[0].start() + 1);
  EXPECT_EQ(utf8(unchanged.name.text()), "kept");
  EXPECT_FALSE(unchanged.stateFlags & StyleObject::FunctionArguments);
}

TEST_F(ValueTest, NotCheckableReachesEveryEnclosingValue) {
  StyleObject &outer = value(u"width", u"a");
  StyleObject &middle = value(u"width", u"b");
  StyleObject inner(&engine);
  // The chain is linked by hand, inner to middle to outer. Marking the innermost value has to
  // climb both links, not just the first.
  middle.parent = &outer;
  middle.contextFlags |= StyleObject::Nested;
  inner.parent = &middle;
  inner.contextFlags |= StyleObject::Nested;
  inner.markNotCheckable();
  EXPECT_TRUE(inner.stateFlags & StyleObject::NotCheckable);
  EXPECT_TRUE(middle.stateFlags & StyleObject::NotCheckable);
  EXPECT_TRUE(outer.stateFlags & StyleObject::NotCheckable);
}

TEST_F(ValueTest, AQuotedTokenIsPlacedOverItsMarks) {
  // The string "hello" stands at line 3, column 10 (its text; the mark before it at column 9).
  StyleObject &object = valueIn(u"a {\n}\nx:      \"hello\"", 6, 7, 8);
  ASSERT_EQ(object.tokenCountOf(), 1u);
  const StyleToken &token = object.tokens[0];
  ASSERT_TRUE(token.isQuoted());
  const Location raw = token.source()->locate(token.start(), token.rawLength());
  EXPECT_EQ(raw.line, 3);
  EXPECT_EQ(raw.column, 10);
  EXPECT_EQ(raw.length, 5);
  // The message place takes in one mark on each side: column 10 - 1 = 9, length 5 + 2 = 7.
  const Location where = StyleObject::messageLocationOf(token);
  EXPECT_EQ(where.line, 3);
  EXPECT_EQ(where.column, 9);
  EXPECT_EQ(where.length, 7);
  // A message about the whole value is placed at its name.
  const Location outer = object.getOuterMessageLocation();
  EXPECT_EQ(outer.line, 3);
  EXPECT_EQ(outer.column, 1);
}

TEST_F(ValueTest, TheContextAtRuleName) {
  StyleObject object(&engine);
  StrStore out;
  object.contextKind = 20;
  // Flag 1 puts the @ before the name; flag 0 below gives the bare word.
  object.contextAtRuleName(out, 1);
  EXPECT_EQ(utf8(out.view()), "@font-face");
  object.contextKind = 29;
  // The store still holds "@font-face" from the call above, so the empty result shows that the
  // method clears it when it has no name to give.
  object.contextAtRuleName(out, 2);
  EXPECT_EQ(utf8(out.view()), ""); // flag 2: only font-face
  object.contextAtRuleName(out, 0);
  EXPECT_EQ(utf8(out.view()), "page");
}

} // namespace
