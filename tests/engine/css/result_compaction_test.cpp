// A result handle compacted right after its run (the result integer 6021) answers every later question the same as
// one that is not: messages, counts, result lines, structure text and tag counts, for a document whose style sheets
// and style attributes the run keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

sysclock::LocalTime in2026() { return markuptest::localTimeIn(2026); }

class ResultCompaction : public markuptest::MarkupCheck {
protected:
  // The results hold the time of the run: both runs read one fixed clock.
  void SetUp() override {
    MarkupCheck::SetUp();
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&in2026), nullptr);
  }
  void TearDown() override {
    hook(BRDTestSetLocalTimeSource, reinterpret_cast<void *>(&runhost::fixedLocalTime), nullptr);
    MarkupCheck::TearDown();
  }
  // Every answer of the result, in one text.
  std::string answers(const std::vector<markuptest::Msg> &messages) {
    std::string out = markuptest::describe(messages);
    for (const int32_t id : {6000, 6001, 6002, 6003, 6006, 6007, 6008, 6022})
      out += std::to_string(id) + "=" + std::to_string(api.getIntegerEZ(result, id)) + "\n";
    for (int64_t i = 0; i < api.getIntegerEZ(result, 6002); ++i) out += line(12000, i);
    for (int64_t i = 0; i < api.getIntegerEZ(result, 6006); ++i) out += line(12003, i);
    for (int64_t i = 0; i < 400; ++i) {
      const char16_t *text = api.getString2(result, 12002, i);
      if (!text) break;
      out += u16::toUtf8(text) + "\n";
    }
    return out;
  }
  std::string line(int32_t id, int64_t index) {
    const char16_t *text = api.getString2(result, id, index);
    return (text ? u16::toUtf8(text) : std::string("(none)")) + "\n";
  }
};

TEST_F(ResultCompaction, CompactedRunAnswersTheSame) {
  useDefaultConfiguration();
  api.setFlag(configuration, 1022, 0x1, 1); // CSS checking
  const std::u16string document =
      u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title>\n<style>\n"
      u"#a, .b { .c > img.x:hover::before { content: \"x\"; colr: red } }\n"
      u"svg|rect[href^=\"#\"] + div, p::first-line { mask: url(#m); width: 10 }\n"
      u"@media screen { a:focus { outline: none; -webkit-box-flex: 1 } }\n"
      u"dialog::backdrop { background-color: black }\n"
      u"</style></head>\n<body><p style=\"color: bluish; margin: 1px 2px 3px 4px 5px\">x</p>\n"
      u"<div style=\"width: 1px; height: 2\">y</div></body></html>";
  const auto plain = check(document);
  const std::string expected = answers(plain);
  ASSERT_GT(plain.size(), 3u) << expected;

  // The second run is compacted before the results are written or the structure is listed.
  check(document);
  EXPECT_GE(api.setInteger(result, 6021, 1), 0);
  EXPECT_EQ(answers(messagesOf(result)), expected);
}

} // namespace
