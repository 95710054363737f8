// checkStyle() and hasCSSProperty(): the style of the current tag and the content of style elements handed to the
// CSS checker while CSS checking is on.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

const std::string kElements = R"(category Test
  active yes
@category Test
tag p
  end optional
  attributes style
  start-program <<END
Message(1, MSG_WARNING, "color=" + hasCSSProperty("COLOR"));
END
attribute style
  for p
tag style
  raw-text yes
  end-program <<END
checkStyle(2);
END
)";

constexpr const char16_t *kCommentWarning =
    u"Using a <!-- ... --> comment to hide CSS from obsolete browsers that don't recognize the <style> element is no "
    u"longer recommended.";

class StyleBuiltins : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useConfiguration(kElements);
  }
};

TEST_F(StyleBuiltins, CssHiddenInACommentIsReportedOncePerDocumentAtTheComment) {
  api.setFlag(configuration, 1022, 0x1, 1);
  // Both style elements hold a comment, so a warning given per element would be counted twice
  // below.
  const std::vector<Msg> messages =
      check(u"<p>x\n<style><!--\np { color: red }\n--></style>\n<style><!-- b { } --></style>");
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, kCommentWarning}), 1u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, 2, -1, 4, kCommentWarning}), 1u)
      << markuptest::describe(messages);
  // A style element without a comment gets nothing.
  const std::vector<Msg> plain = check(u"<p>x\n<style>p { color: red }</style>");
  EXPECT_TRUE(markuptest::containing(plain, kCommentWarning).empty()) << markuptest::describe(plain);
}

TEST_F(StyleBuiltins, WithCssCheckingOffNothingIsCheckedOrFound) {
  // The last argument switches CSS checking: 0 here, 1 in the other tests.
  api.setFlag(configuration, 1022, 0x1, 0);
  const std::vector<Msg> messages = check(u"<p style=\"color: red\">x\n<style><!-- p { } --></style>");
  EXPECT_TRUE(markuptest::containing(messages, kCommentWarning).empty()) << markuptest::describe(messages);
  // The tag does declare color, so the 0 comes from the switch alone.
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, u"color=0"}), 1u) << markuptest::describe(messages);
}

TEST_F(StyleBuiltins, ATagWithoutAStyleAttributeDeclaresNoProperty) {
  api.setFlag(configuration, 1022, 0x1, 1);
  const std::vector<Msg> messages = check(u"<p>x");
  // Here checking is on, so the 0 comes from the missing attribute.
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, u"color=0"}), 1u) << markuptest::describe(messages);
}

} // namespace
