// The worded messages of the conditional group at-rules through the engine library with the default configuration:
// each one's type, id, place and whole text, as the CSS message table gives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

class ConditionMessages : public csstest::CssCheck {
protected:
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
};

struct Row {
  const char16_t *css;
  Msg expected; // type, id, line, column, length, text
};

TEST_F(ConditionMessages, TypesIdsAndTexts) {
  const Row rows[] = {
      {u"@supports (display: grid) and (color: red) or (top: 0) { a { color: red } }",
       {1, 2019022001, 1, 44, 2, u"Expected \"and\" instead of \"or\" here."}},
      {u"@supports (display: grid) or (color: red) and (top: 0) { a { color: red } }",
       {1, 2019022001, 1, 43, 3, u"Expected \"or\" instead of \"and\" here."}},
      {u"@supports not { a { color: red } }",
       {1, 2019022000, 1, 11, 3, u"Missing valid <supports-in-parens> after \"not\"."}},
      {u"@supports (display: grid) and { a { color: red } }",
       {1, 2019022003, 1, 27, 3, u"Missing valid <supports-in-parens> after \"and\"."}},
      {u"@supports { a { color: red } }",
       {1, 2019070607, -1, -1, -1, u"Expected a supports condition here. Is it missing or misplaced?"}},
      {u"@supports foo(x) { a { color: red } }",
       {2, 2024031207, 1, 11, -1, u"Invalid or unknown @supports function foo()."}},
      {u"@supports (color: red;) { a { color: red } }",
       {1, 2026012943, -1, -1, -1, u"Unexpected semicolon (';') after <declaration> and before right parenthesis."}},
      {u"@document foo(x) { a { color: red } }",
       {1, 2014101606, 1, 11, -1,
        u"Expected one of the following @document matching functions here: url(), url-prefix(), domain(), "
        u"media-document(), or regexp()."}},
      {u"@document { a { color: red } }",
       {1, 2014101605, -1, -1, -1,
        u"Cannot get an @document matching function. Expected one of the following matching functions here: url(), "
        u"url-prefix(), domain(), media-document(), or regexp(). Separate multiple matching functions with commas."}},
      {u"@document url(x) { a { color: red } }",
       {2, 2021073000, 1, 1, 9,
        u"The @document at-rule is now considered deprecated/obsolete. This message is displayed only once."}},
      {u"@container { a { color: red } }",
       {1, 2022120600, 1, 1, 10, u"Invalid <container-condition> / <container-query>."}},
      {u"@scope (.a) { p { color: red } }",
       {2, 2023121808, 1, 1, 6,
        u"The @scope at-rule is gaining support but may not yet be widely supported. This message is displayed up to 3 "
        u"times."}},
  };
  for (const Row &row : rows) {
    const auto messages = sheet(row.css);
    EXPECT_TRUE(markuptest::hasMessage(messages, row.expected)) << u16::toUtf8(row.css) << "\n"
                                                                << markuptest::describe(messages);
  }
}

} // namespace
