// The content value after its keywords and the items of the counter properties, on values of their own.
#include <gtest/gtest.h>

#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;

TEST_F(ValueTest, ContentValues) {
  for (const char16_t *text : {u"\"a\" counter(x) attr(title) open-quote", u"url(a.png)", u"contents", u"CONTENTS",
                               u"\"contents\"", u"no-close-quote \"b\" counters(c, \".\")"}) {
    StyleObject &object = value(u"content", text);
    EXPECT_TRUE(object.matchContentValue()) << msgtest::utf8(text);
    EXPECT_EQ(object.cursor, object.tokenCountOf()) << msgtest::utf8(text);
  }
  EXPECT_FALSE(value(u"content", u"12px").matchContentValue());
  EXPECT_TRUE(store->messages.empty());
}

TEST_F(ValueTest, ContentAlternativeText) {
  StyleObject &good = value(u"content", u"\"x\" / \"alt text\"");
  EXPECT_TRUE(good.matchContentValue());
  EXPECT_EQ(good.cursor, good.tokenCountOf());
  EXPECT_EQ(withId(2020072401).size(), 1u);
  // A bad alternative text is reported at "/" and the value still accepted.
  StyleObject &bad = value(u"content", u"\"x\" / 5");
  EXPECT_TRUE(bad.matchContentValue());
  const MsgRecord *m = only(2020072400);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(text(m), "Expected alt text after the '/' in the following syntax: \"[ <string> | <counter> | <attr()> ]+\".");
  EXPECT_EQ(m->location.column, 14);
  // A quiet trial stops before "/".
  StyleObject &quiet = value(u"content", u"\"x\" / 5");
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_TRUE(quiet.matchContentValue());
  EXPECT_EQ(quiet.cursor, 1u);
}

TEST_F(ValueTest, CounterItems) {
  struct Case {
    const char16_t *property;
    const char16_t *text;
    bool accepted;
    uint64_t cursor;
  };
  const Case cases[] = {
      {u"counter-reset", u"reversed(c) 3", true, 2}, {u"counter-increment", u"reversed(c)", false, 0},
      {u"counter-increment", u"c 2", true, 2},       {u"counter-increment", u"c -1", true, 2},
      {u"counter-increment", u"c calc(1)", true, 2}, {u"counter-increment", u"c d", true, 1},
      {u"counter-increment", u"none", false, 0},     {u"counter-set", u"c 1.5", true, 2},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(c.property, c.text);
    EXPECT_EQ(StyleObject::matchCounterItem(object), c.accepted) << msgtest::utf8(c.text);
    EXPECT_EQ(object.cursor, c.cursor) << msgtest::utf8(c.text);
  }
  // The fraction is the only message.
  ASSERT_EQ(store->messages.size(), 1u);
  EXPECT_EQ(text(only(2026012920)), "Expected an <integer> here but found a <number>.");
}

TEST_F(ValueTest, StringOrAttrReports) {
  StyleObject &number = value(u"counters", u"c, 1");
  number.cursor = 2;
  EXPECT_FALSE(number.matchStringOrAttr(2));
  EXPECT_EQ(text(only(2026012942)), "Expected a <string> value here.");
  StyleObject &end = value(u"counters", u"c,");
  end.cursor = 2;
  EXPECT_FALSE(end.matchStringOrAttr(2));
  EXPECT_EQ(text(only(2026012941)), "Expected a <string> value after here.");
  StyleObject &attr = value(u"content", u"attr(title)");
  EXPECT_FALSE(attr.matchStringOrAttr(0));
  EXPECT_TRUE(attr.matchStringOrAttr(1));
}

} // namespace
