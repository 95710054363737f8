// The markup test fixture itself: a configuration written in the configuration source reaches the engine, and a
// message arrives with its place, id and category.
#include "engine/markup/check_fixture.h"

namespace {

class CheckFixture : public markuptest::MarkupCheck {};

TEST_F(CheckFixture, ACompiledConfigurationIsLoadedAndAMessageArrivesWithItsPlace) {
  useConfiguration("category Test\n  active yes\n@category Test\ntag p\n  end optional\n");
  api.setFlag(configuration, 1002, 0x1, 0); // double quotation marks in text are reported
  const std::vector<markuptest::Msg> messages = check(u"<p>one\n<p>two \"x\"</p>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, 8, 1, u"A quotation mark was found"}))
      << markuptest::describe(messages);
}

TEST_F(CheckFixture, AFaultOfTheSourceNamesItsLine) {
  std::string error;
  EXPECT_FALSE(cfgc::compileToFile({{"test.cfgsrc", "tag p\n  end sometimes\n"}},
                                   testenv::freshDir("fault") + "/x.cfg", error));
  EXPECT_NE(error.find("test.cfgsrc:2"), std::string::npos) << error;
}

} // namespace
