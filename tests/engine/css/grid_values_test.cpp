// The grid productions on values of their own: grid lines with their integer errors, line names, track sizes and
// the track lists.
#include <gtest/gtest.h>

#include "engine/css/value_fixture.h"

namespace {

using csstest::ValueTest;

TEST_F(ValueTest, GridLines) {
  // A bad integer such as "span 0" still matches the grammar and brings one error of its own,
  // while a structural failure such as "span span" is rejected without a message.
  struct Case {
    const char16_t *text;
    bool accepted;
    int32_t id; // the one error (0: none)
  };
  const Case cases[] = {
      {u"span 0", true, 2018091700},  {u"span -2", true, 2018091700}, {u"0", true, 2018091701},
      {u"-1", true, 0},               {u"auto", true, 0},             {u"foo 2", true, 0},
      {u"2 foo", true, 0},            {u"span foo 2", true, 0},       {u"span 3", true, 0},
      {u"span", false, 0},            {u"span span", false, 0},
  };
  for (const Case &c : cases) {
    store->clear();
    StyleObject &object = value(u"grid-column", c.text);
    // Accepted means matched up to the last token; a match that leaves tokens over counts as a
    // rejection here.
    EXPECT_EQ(object.matchGridLine(nullptr, nullptr) && object.cursor == object.tokenCountOf(), c.accepted)
        << msgtest::utf8(c.text);
    EXPECT_EQ(store->messages.size(), c.id ? 1u : 0u) << msgtest::utf8(c.text);
    if (c.id) {
      EXPECT_EQ(withId(c.id).size(), 1u) << msgtest::utf8(c.text);
    }
  }
  // auto 2: auto is a line of its own, the 2 is left over.
  StyleObject &autoTwo = value(u"grid-column", u"auto 2");
  EXPECT_TRUE(autoTwo.matchGridLine(nullptr, nullptr));
  EXPECT_EQ(autoTwo.cursor, 1u);
  store->clear();
  StyleObject &zero = value(u"grid-column", u"span 0");
  // The start value 9 shows that both results are written. The range ends one past the last token:
  // 0 to 2 covers "span" and "0".
  uint64_t first = 9, last = 9;
  EXPECT_TRUE(zero.matchGridLine(&first, &last));
  EXPECT_EQ(first, 0u);
  EXPECT_EQ(last, 2u);
  EXPECT_EQ(text(only(2018091700)), "A positive integer is required here. Negative integers and 0 are invalid.");
  StyleObject &quiet = value(u"grid-column", u"0");
  // Quiet drops the message only; the bad integer is still accepted.
  quiet.contextFlags |= StyleObject::Quiet;
  EXPECT_TRUE(quiet.matchGridLine(nullptr, nullptr));
  EXPECT_EQ(withId(2018091701).size(), 0u);
}

TEST_F(ValueTest, TrackSizesAndLists) {
  for (const char16_t *text : {u"min-content", u"1fr", u"100px", u"50%", u"minmax(10px, 1fr)", u"auto"}) {
    StyleObject &object = value(u"grid-auto-rows", text);
    EXPECT_TRUE(StyleObject::matchTrackSize(object)) << msgtest::utf8(text);
  }
  EXPECT_TRUE(StyleObject::matchTrackSize(value(u"grid-auto-rows", u"-webkit-min-content")));
  EXPECT_FALSE(StyleObject::matchTrackSize(value(u"grid-auto-rows", u"foo")));
  // Each bracket pair is one token, even an empty one, so the cursor stops at 2, on the 10px.
  StyleObject &names = value(u"grid-template-columns", u"[] [a b] 10px");
  EXPECT_TRUE(names.matchLineNames());
  EXPECT_EQ(names.cursor, 2u);
  StyleObject &list = value(u"grid-template-columns", u"[a] 100px 1fr [b c] auto [d]");
  EXPECT_TRUE(list.matchTrackList());
  EXPECT_EQ(list.cursor, list.tokenCountOf());
  StyleObject &unclosed = value(u"grid-template-columns", u"[a 100px");
  // Without the closing bracket nothing is consumed, and the cursor stays at the start.
  EXPECT_FALSE(unclosed.matchLineNames());
  EXPECT_EQ(unclosed.cursor, 0u);
  // Line names may stand on both sides of the string and its track size; the whole row is read in
  // one call.
  StyleObject &row = value(u"grid-template", u"[top] \"a b\" 40px [bottom]");
  EXPECT_TRUE(row.matchTemplateAreaRow());
  EXPECT_EQ(row.cursor, row.tokenCountOf());
}

} // namespace
