#include "platform/regex16.h"

#include <gtest/gtest.h>

namespace {

TEST(Regex16, SearchAndReplace) {
  regex16::Pattern p(u"(b+)", regex16::ignoreCase);
  ASSERT_TRUE(p.valid());
  size_t s = 0, e = 0;
  EXPECT_TRUE(p.search(u"aBBc", 0, false, &s, &e));
  EXPECT_EQ(s, 1u);
  EXPECT_EQ(e, 3u);
  std::u16string out;
  EXPECT_EQ(p.replaceAll(u"abcbbd", u"[$1]", out), 2);
  EXPECT_EQ(out, u"a[b]c[bb]d");
  std::u16string big(1000, u'b');
  EXPECT_EQ(regex16::Pattern(u"b", 0).replaceAll(big, u"xyz", out), 1000); // output larger than the first guess
  EXPECT_EQ(out.size(), 3000u);

  regex16::Pattern empty(u"x*", 0);
  EXPECT_TRUE(empty.search(u"abc"));
  EXPECT_FALSE(empty.search(u"abc", 0, true)); // a zero-length match does not count

  regex16::Pattern dot(u"a.b", regex16::singleLine);
  EXPECT_TRUE(dot.search(u"a\nb"));
  EXPECT_FALSE(regex16::Pattern(u"a.b", 0).search(u"a\nb"));
  EXPECT_TRUE(regex16::Pattern(u"^b$", regex16::multiLine).search(u"a\nb\nc"));

  const char16_t lone[] = {u'a', 0xD800, u'b', 0};
  EXPECT_TRUE(regex16::Pattern(u"b", 0).search(lone)); // malformed text is searched, not refused

  regex16::Pattern bad(u"(", 0);
  EXPECT_FALSE(bad.valid());
  EXPECT_FALSE(bad.error().empty());
  EXPECT_FALSE(bad.search(u"("));
}

} // namespace
