// The source size lists of the sizes attribute through the engine library with the default configuration: auto and
// lazy loading, the missing fallback, an extra comma.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Each test hands attribute text to img(), which checks a whole page around it, and then counts
// the returned messages by id. SetUp changes its flags after choosing the default configuration,
// so that they apply on top of it.
class SourceSizes : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    // Unlike the call above, this one names no configuration, so TearDown turns the same bit off
    // again.
    api.setFlag2(26000, 0x2000, 1);             // messages carry their ids
  }
  void TearDown() override {
    api.setFlag2(26000, 0x2000, 0);
    MarkupCheck::TearDown();
  }
  // The messages of one img element written in a small document (the img starts line 2).
  std::vector<Msg> img(std::u16string_view attributes) {
    // The attributes go in exactly as written, so a value with spaces needs its own quotation
    // marks. The text appended after them closes the tag.
    std::u16string page(u"<!DOCTYPE html><html lang=en><head><title>t</title></head><body>\n<img src=a.png alt=x ");
    page += attributes;
    page += u"></body></html>";
    return check(page);
  }
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    // A field of -1 matches anything, so only the id decides here.
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
};

TEST_F(SourceSizes, AutoNeedsLazyLoading) {
  const auto lazy = img(u"srcset=\"a.png 100w\" sizes=auto loading=lazy");
  for (int64_t id : {2025013000, 2025013002, 2025013003}) EXPECT_EQ(count(lazy, id), 0u) << markuptest::describe(lazy);
  const auto eager = img(u"srcset=\"a.png 100w\" sizes=auto");
  EXPECT_TRUE(markuptest::hasMessage(eager, {1, 2025013002, 2, -1, -1,
                                             u"Use of \"auto\" allowed here only if loading=\"lazy\"."}))
      << markuptest::describe(eager);
  const auto list = img(u"srcset=\"a.png 100w\" sizes=\"auto, (max-width: 600px) 100vw, 50vw\" loading=lazy");
  for (int64_t id : {2025013000, 2025013002, 2025013003}) EXPECT_EQ(count(list, id), 0u) << markuptest::describe(list);
  // Here a space stands before the comma; "auto, (max-width..." above has none and must stay free
  // of this id.
  const auto spaced = img(u"srcset=\"a.png 100w\" sizes=\"auto ,100vw\" loading=lazy");
  EXPECT_EQ(count(spaced, 2025013000), 1u) << markuptest::describe(spaced);
}

TEST_F(SourceSizes, FallbackAndCommas) {
  // The only entry has a media condition, so no size is left for a viewport wider than 600px.
  const auto missing = img(u"srcset=\"a.png 100w\" sizes=\"(max-width: 600px) 100vw\"");
  EXPECT_EQ(count(missing, 2023013100), 1u) << markuptest::describe(missing);
  EXPECT_EQ(count(missing, 2014102801), 0u) << markuptest::describe(missing);
  const auto extra = img(u"srcset=\"a.png 100w\" sizes=\"(max-width: 600px) 100vw,, 50vw\"");
  EXPECT_EQ(markuptest::countMessages(extra, {-1, -1, 2, -1, -1, u"Found an extra or misplaced ',' character."}), 1u)
      << markuptest::describe(extra);
  EXPECT_EQ(count(extra, 2014102801), 0u) << markuptest::describe(extra);
  const auto bad = img(u"srcset=\"a.png 100w\" sizes=\"50%\"");
  EXPECT_EQ(count(bad, 2014102801), 1u) << markuptest::describe(bad);
  // Only the first field is fixed, so no message of that type may appear, whatever its id.
  const auto good = img(u"srcset=\"a.png 100w\" sizes=\"(min-width: 30em) 50vw, 100vw\"");
  EXPECT_EQ(markuptest::countMessages(good, {1, -1, -1, -1, -1}), 0u) << markuptest::describe(good);
}

} // namespace
