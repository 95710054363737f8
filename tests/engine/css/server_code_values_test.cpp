// Values that hold server code, through the engine library with the default configuration: the colour test of a
// value decides once whether the value holds any, and a value that does is taken unchecked, in a style sheet and in
// a style attribute, while the values around it are checked as ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

class ServerCodeValues : public csstest::CssCheck {
protected:
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }

  // The errors on a line.
  static size_t errorsOn(const std::vector<Msg> &messages, int64_t line) {
    size_t count = 0;
    for (const Msg &message : messages) count += message.type == 1 && message.line == line;
    return count;
  }
};

// Each line holds values whose tokens fail the colour test one after the other: the values with server code give no
// error, and every value without it, even in the same rule or attribute, gives its errors as before.
TEST_F(ServerCodeValues, EachValueIsDecidedOnItsOwn) {
  const char16_t *const withCode[] = {u"border: solid 1px 2px 3px 4px <?php echo $w ?>", u"color: <?php echo $c ?>",
                                      u"text-shadow: 1px 1px 2px, 3px 3px <?php echo $s ?>"};
  const char16_t *const without[] = {u"border: solid 1px 2px 3px 4px", u"color: bogus",
                                     u"text-shadow: 1px 1px 2px, 3px 3px bogus"};
  for (size_t i = 0; i < std::size(withCode); ++i) {
    const std::u16string both = std::u16string(withCode[i]) + u"; " + without[i];
    const auto messages =
        sheet(u".a { " + std::u16string(withCode[i]) + u" }\n.b { " + without[i] + u" }\n.c { " + both + u" }\n");
    EXPECT_EQ(errorsOn(messages, 1), 0u) << markuptest::describe(messages);
    EXPECT_GT(errorsOn(messages, 2), 0u) << markuptest::describe(messages);
    EXPECT_EQ(errorsOn(messages, 3), errorsOn(messages, 2)) << markuptest::describe(messages);
    const auto page =
        check(u"<p style=\"" + std::u16string(withCode[i]) + u"\">x</p>\n<p style=\"" + both + u"\">y</p>\n");
    EXPECT_EQ(errorsOn(page, 1), 0u) << markuptest::describe(page);
    EXPECT_EQ(errorsOn(page, 2), errorsOn(messages, 2)) << markuptest::describe(page);
  }
}

} // namespace
