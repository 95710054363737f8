// Free-form values and preludes on values of their own: <declaration-value>, <layer-name>, the @property syntax
// string, the selector argument of selector(), anchored queries, <general-enclosed> and declaration features.
#include <gtest/gtest.h>

#include <string>

#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;

TEST_F(ValueTest, DeclarationValueFindings) {
  struct Case {
    const char16_t *text;
    const char *finding; // empty: accepted
    int64_t column;
  };
  // The value starts at column 6 ("--x: ").
  const Case cases[] = {
      {u"(a) b)", "unmatched ')' found", 11},
      {u"{a [1}", "unmatched '[' found", 9}, // the } closes the brace; the [ stays open
      {u"a ! b", "found an unallowed '!' token", 8},
      {u"a; b", "found an unallowed semicolon (';') token", 7},
      {u"(a; b)", "", 0},
      {u"\"!;)\" [x] {y}", "", 0},
      {u"((a)", "unmatched '(' found", 7}, // at the last "(" opened
  };
  for (const Case &c : cases) {
    store->clear();
    StyleObject &object = value(u"--x", c.text);
    const bool accepted = object.matchDeclarationValue(0);
    EXPECT_EQ(accepted, *c.finding == '\0') << msgtest::utf8(c.text);
    if (accepted) {
      EXPECT_TRUE(withId(2026012923).empty());
      continue;
    }
    const MsgRecord *m = only(2026012923);
    ASSERT_NE(m, nullptr) << msgtest::utf8(c.text);
    EXPECT_EQ(text(m), std::string("Error found in <declaration-value>: ") + c.finding + ".");
    EXPECT_EQ(m->location.column, c.column) << msgtest::utf8(c.text);
  }
  // With flag 1 a semicolon at depth 0 ends the value and stays at the cursor.
  StyleObject &branch = value(u"--x", u"a b; c");
  EXPECT_TRUE(branch.matchDeclarationValue(1));
  EXPECT_EQ(branch.cursor, 2u);
  // The findings are given even in a quiet trial.
  store->clear();
  StyleObject &quiet = value(u"--x", u"a)");
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_FALSE(quiet.matchDeclarationValue(0));
  EXPECT_EQ(withId(2026012923).size(), 1u);
}

TEST_F(ValueTest, DeclarationValueInsideVarArguments) {
  StyleObject &object = value(u"var", u"--a, !");
  object.stateFlags |= StyleObject::FunctionArguments;
  object.cursor = 2;
  EXPECT_FALSE(object.matchDeclarationValue(0));
  EXPECT_EQ(text(only(2016052302)), "Error found in var() function: found an unallowed '!' token.");
}

TEST_F(ValueTest, LayerNames) {
  EXPECT_TRUE(value(u"@layer", u"base").matchLayerName());
  EXPECT_TRUE(value(u"@layer", u"a.b.c").matchLayerName());
  EXPECT_FALSE(value(u"@layer", u"\"a\"").matchLayerName());
  EXPECT_TRUE(withId(2026012933).empty());
  // A part that is no identifier is reported at that part and the name is still accepted.
  StyleObject &bad = value(u"@layer", u"a.1b");
  EXPECT_TRUE(bad.matchLayerName());
  const MsgRecord *m = only(2026012933);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Bad CSS identifier (<ident>).");
  EXPECT_EQ(m->location.column, 11);
  StyleObject &quiet = value(u"@layer", u"a.1b");
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_FALSE(quiet.matchLayerName());
}

TEST_F(ValueTest, PropertySyntaxStrings) {
  struct Case {
    const char16_t *text;
    bool accepted;
  };
  const Case cases[] = {
      {u"\"<length> | <percentage>+\"", true}, {u"\"*\"", true},       {u"\"auto | <color>#\"", true},
      {u"\" <length>  |<number> \"", true},    {u"\"\"", false},        {u"\"<length> <color>\"", false},
      {u"\"default\"", false},                 {u"\"<length>|\"", false}, {u"\"<length>!\"", false},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(u"syntax", c.text);
    EXPECT_EQ(object.checkPropertySyntax(object.tokenAtCursor()), c.accepted) << msgtest::utf8(c.text);
  }
  EXPECT_TRUE(withId(2024030802).empty());
  EXPECT_TRUE(withId(2024030803).empty());
  // An unknown type name is reported and the string otherwise accepted; a missing '>' fails.
  StyleObject &capital = value(u"syntax", u"\"<Length> | auto\"");
  EXPECT_TRUE(capital.checkPropertySyntax(capital.tokenAtCursor()));
  const MsgRecord *unknown = only(2024030802);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(text(unknown).rfind("Invalid or unrecognized data type name \"<Length>\" in syntax.", 0), 0u);
  EXPECT_EQ(unknown->location.column, 10);
  EXPECT_EQ(unknown->location.length, 8);
  StyleObject &open = value(u"syntax", u"\"<length\"");
  EXPECT_FALSE(open.checkPropertySyntax(open.tokenAtCursor()));
  EXPECT_EQ(withId(2024030803).size(), 1u);
}

TEST_F(ValueTest, SelectorArgumentHoldsOneComplexSelector) {
  StyleObject &one = value(u"selector", u"a > b");
  EXPECT_TRUE(one.checkSelectorValue());
  EXPECT_EQ(one.cursor, one.tokenCountOf() + 1);
  EXPECT_EQ(one.tokenBeforeCursor(), nullptr);
  StyleObject &two = value(u"selector", u"a, b");
  EXPECT_FALSE(two.checkSelectorValue());
  EXPECT_EQ(text(only(2026012918)), "Expected only one <complex-selector> here but found 2.");
  // Nothing at the cursor, nothing before it: the reads that follow find no token.
  EXPECT_EQ(two.tokenAtCursor(), nullptr);
  EXPECT_EQ(two.tokenBeforeCursor(), nullptr);
}

TEST_F(ValueTest, AnchoredQueries) {
  struct Case {
    const char16_t *text;
    bool accepted;
    int32_t id; // the one message expected (0: none)
  };
  const Case cases[] = {
      {u"not", true, 2025121700},
      {u"(fallback: top) and (fallback: none) or (fallback: --a)", true, 2025121702},
      {u"(fallback: top) or (fallback: none)", true, 0},
      {u"not (fallback: top)", true, 0},
      {u"fallback: top", true, 0},
      {u"((fallback: top) x", false, 2025121701},
      {u"((fallback: top)", false, 0},
      {u"(foo)", true, 0},
      {u"(and x)", false, 0},
  };
  for (const Case &c : cases) {
    store->clear();
    StyleObject &object = value(u"anchored", c.text);
    EXPECT_EQ(object.matchAnchoredQuery(), c.accepted) << msgtest::utf8(c.text);
    EXPECT_EQ(store->messages.size(), c.id ? 1u : 0u) << msgtest::utf8(c.text);
    if (c.id) {
      EXPECT_EQ(withId(c.id).size(), 1u) << msgtest::utf8(c.text);
    }
  }
  StyleObject &mixed = value(u"anchored", u"(fallback: top) and (fallback: none) or (fallback: --a)");
  store->clear();
  EXPECT_TRUE(mixed.matchAnchoredQuery());
  EXPECT_EQ(text(only(2025121702)), "Expected \"and\" instead of \"or\" here.");
  EXPECT_EQ(mixed.cursor, mixed.tokenCountOf());
  // A quiet trial of a mixed run ends the list at the other operator.
  StyleObject &quiet = value(u"anchored", u"(fallback: top) and (fallback: none) or (fallback: --a)");
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_TRUE(quiet.matchAnchoredQuery());
  EXPECT_LT(quiet.cursor, quiet.tokenCountOf());
}

TEST_F(ValueTest, DeclarationFeatures) {
  StyleObject &plain = value(u"x", u"a: b; c");
  EXPECT_TRUE(plain.matchDeclarationFeature(0));
  EXPECT_EQ(plain.cursor, 3u); // on the semicolon
  StyleObject &taken = value(u"x", u"a: b; c");
  EXPECT_TRUE(taken.matchDeclarationFeature(2));
  EXPECT_EQ(taken.cursor, 4u);
  EXPECT_FALSE(value(u"x", u"a: (b").matchDeclarationFeature(0));
  EXPECT_FALSE(value(u"x", u"a:").matchDeclarationFeature(0));
  EXPECT_FALSE(value(u"x", u"\"a\": b").matchDeclarationFeature(0));
}

TEST_F(ValueTest, GeneralEnclosed) {
  StyleObject &empty = value(u"x", u"(foo)");
  EXPECT_TRUE(empty.matchGeneralEnclosed());
  EXPECT_EQ(empty.cursor, 3u);
  StyleObject &brackets = value(u"x", u"(foo [a] {b} (c)) d");
  EXPECT_TRUE(brackets.matchGeneralEnclosed());
  EXPECT_EQ(brackets.cursor, brackets.tokenCountOf() - 1);
  // The three bracket kinds count apart: a ")" with no "(" open ends the value even inside "[".
  StyleObject &early = value(u"x", u"(foo [a)] x)");
  EXPECT_TRUE(early.matchGeneralEnclosed());
  EXPECT_EQ(early.cursor, 5u);
  for (const char16_t *refused : {u"(and x)", u"(layer x)", u"(foo", u"(foo ] )"})
    EXPECT_FALSE(value(u"x", refused).matchGeneralEnclosed()) << msgtest::utf8(refused);
  // A function is taken silently outside container conditions.
  EXPECT_TRUE(value(u"x", u"foo(x)").matchGeneralEnclosed());
  EXPECT_TRUE(store->messages.empty());
}

} // namespace
