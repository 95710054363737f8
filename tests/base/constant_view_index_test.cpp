// ConstantViewIndex: every entry of a table is found as itself (the first of equal ones), texts that are not in are
// not found, also after the index grew from its first size, under exact and case-blind comparison.
#include "base/constant_view_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/no_case_words.h"

namespace {

using Exact = ConstantViewIndex<std::hash<std::u16string_view>, std::equal_to<std::u16string_view>>;
using NoCase = ConstantViewIndex<NoCaseWordHash, NoCaseWordEqual>;

constexpr std::u16string_view table[] = {u"alpha", u"", u"Beta", u"beta", u"alpha", u"γάμμα"};

TEST(ConstantViewIndex, FindsTheFirstOfEqualEntries) {
  Exact exact;
  NoCase noCase;
  for (const std::u16string_view &entry : table) {
    exact.add(&entry);
    noCase.add(&entry);
  }
  EXPECT_EQ(exact.size(), 5u);
  EXPECT_EQ(noCase.size(), 4u);
  const struct {
    std::u16string_view text;
    int exactAt;  // the entry exact finds, -1 for none
    int noCaseAt; // the entry noCase finds
  } cases[] = {
      {u"alpha", 0, 0}, {u"ALPHA", -1, 0}, {u"", 1, 1},     {u"Beta", 2, 2},       {u"beta", 3, 2},
      {u"BETA", -1, 2}, {u"γάμμα", 5, 5},  {u"ΓΆΜΜΑ", -1, 5}, {u"alph", -1, -1}, {u"alphas", -1, -1},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const auto &c = cases[i];
    EXPECT_EQ(exact.find(c.text), c.exactAt < 0 ? nullptr : &table[c.exactAt]);
    EXPECT_EQ(noCase.find(c.text), c.noCaseAt < 0 ? nullptr : &table[c.noCaseAt]);
  }
}

TEST(ConstantViewIndex, GrowsWithoutLosingEntries) {
  std::vector<std::u16string> texts;
  for (int i = 0; i < 5000; ++i) texts.push_back(u"n" + std::u16string(1, static_cast<char16_t>(0x4E00 + i)));
  const std::vector<std::u16string_view> views(texts.begin(), texts.end());
  Exact grown; // grows as entries come
  Exact reserved;
  reserved.reserve(views.size());
  for (const std::u16string_view &view : views) {
    grown.add(&view);
    reserved.add(&view);
  }
  EXPECT_EQ(Exact().find(u"n"), nullptr); // an empty index finds nothing
  for (const std::u16string_view &view : views) {
    ASSERT_EQ(grown.find(view), &view);
    ASSERT_EQ(reserved.find(std::u16string(view)), &view);
  }
  EXPECT_EQ(grown.find(u"n"), nullptr);
}

} // namespace
