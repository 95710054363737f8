// The worded messages of the conditional group at-rules and of the statement at-rules' placement through the engine
// library with the default configuration: each one's type, id, place and text, as the CSS message table gives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

// Adds nothing to its base: sheet(), api and configuration used below are inherited. The separate
// class gives these tests a suite name of their own, and since TEST_F takes the fixture's name as
// the suite name, other tests built on SheetMessages stay apart from them.
class ConditionMessages : public csstest::SheetMessages {};

using Row = csstest::MessageRow;

// Covers the rules in groups: the grammar of conditions, the notes on support and deprecation,
// then the placement and syntax of statement rules. Some sheets differ only in what comes first,
// because that picks the message. A misplaced @import after @namespace gives 2010010801, while the
// same @import after a style rule gives 2022071500. Keep such pairs together when changing one of
// them.
TEST_F(ConditionMessages, TypesIdsAndTexts) {
  // Each row holds a sheet, then type, id, line, column, length and text; -1 is written where the
  // row states no figure. Columns count from 1. In the first row "@supports " fills columns 1 to
  // 10, "(display: grid)" 11 to 25, "and" 27 to 29 and "(color: red)" 31 to 42, so "or" stands at
  // 44 with length 2. The first connective sets the one expected later, and the second row swaps
  // them: "or" is one character shorter, so "and" is reported at 43 with length 3. Type 2 marks
  // warnings, such as limited support or a discouraged encoding.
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
      {u"a { color: red } @charset \"UTF-8\";",
       {1, 2026012951, -1, -1, -1, u"The location of this @charset is invalid."}},
      {u"@charset 'UTF-8';",
       {1, 2010010800, -1, -1, -1,
        u"The @charset rule must be written literally, i.e., the 10 characters '@charset \"' (in lowercase with the "
        u"double quote and without backslash escapes), followed by the encoding name, followed by '\";'."}},
      {u"@namespace x url(y); @import url(z);",
       {1, 2010010801, -1, -1, -1,
        u"The location of this @import is invalid. A @namespace at-rule appears before this @import at-rule."}},
      {u"a { color: red } @import url(z);", {1, 2022071500, -1, -1, -1, u"The location of this @import is invalid."}},
      {u"a { color: red } @namespace x url(y);",
       {1, 2010010802, -1, -1, -1,
        u"The location of this @namespace is invalid. A @namespace at-rule must follow all @charset and @import "
        u"at-rules, and must precede all other at-rules and style declarations in a style sheet."}},
      {u"@view-transition { navigation: auto; }",
       {2, 2025020305, -1, -1, -1,
        u"The @view-transition at-rule is gaining support but may not yet be widely supported. This message is "
        u"displayed only once."}},
      {u"@page { @top-left { content: \"x\" } }",
       {2, 2014100101, -1, -1, -1,
        u"Margin at-rules (e.g. @bottom-left-corner, @bottom-right, @right-top, @top-left, etc.) have limited or no "
        u"support. This message is displayed up to 3 times."}},
      {u"@charset \"utf-9\";",
       {1, 2026012947, -1, -1, -1, u"@charset appears to specify an invalid or unknown charset named \"utf-9\"."}},
      {u"@charset \"iso-8859-1\";",
       {2, 2022121400, -1, -1, -1,
        u"@charset specifies the non-UTF-8 encoding \"iso-8859-1\". It is strongly recommended that UTF-8 be used "
        u"instead."}},
      {u"@charset \"UTF-8\"",
       {1, 2026012948, -1, -1, -1, u"This @charset syntax is invalid. Is there a missing semicolon at the end?"}},
      {u"@import url(x.css)", {1, 2026012949, -1, -1, -1, u"The @import at-rule has invalid syntax."}},
      {u"@layer;",
       {1, 2022071401, -1, -1, -1,
        u"Expected a rule block here. When no layer names are specified, a rule block is required."}},
      {u"@layer a, b { p { color: red } }",
       {1, 2022071402, -1, -1, -1, u"Expected 0 or 1 layer names but 2 were provided."}},
      {u"@custom-media --narrow (max-width: 30em);",
       {2, 2026013001, -1, -1, -1, u"The @custom-media at-rule is experimental and has limited or no support."}},
      {u"@phonetic-alphabet \"x-sampa\"; @phonetic-alphabet \"ipa\";",
       {1, 2009120915, -1, -1, -1, u"The @phonetic-alphabet at-rule may only appear once in a style sheet."}},
  };
  // Taking both ends of the array means a row can be added without changing a count. The helper
  // gets the check as a callable, and the lambda captures this because sheet() is a member of the
  // fixture and runs with its configuration.
  csstest::expectRows({std::begin(rows), std::end(rows)}, [this](std::u16string_view css) { return sheet(css); });
}

// With extended information the checks add the table's sentences to the entry.
TEST_F(ConditionMessages, AddedSentences) {
  // Has to be set before sheet() is called, since the run below is what takes the configuration
  // into account. The table test above leaves this flag alone and so sees the short text.
  api.setFlag(configuration, 1001, 0x200, 1);
  // The same sheet is a row of the table above. The id stays 2010010801 in both, so only the
  // wording can tell the two configurations apart. The list is kept in a variable so that a
  // failure can print it.
  const auto messages = sheet(u"@namespace x url(y); @import url(z);");
  // The first two sentences equal the text of the table row; the two that follow, from "All
  // @import" on, are the added ones. The adjacent literals join into one string, so the space
  // closing each piece is part of the expected text.
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2010010801, -1, -1, -1,
                 u"The location of this @import is invalid. A @namespace at-rule appears before this @import at-rule. "
                 u"All @import at-rules must precede (not follow) all @namespace at-rules in a style sheet. NOTE: A "
                 u"syntactically invalid or misplaced @namespace at-rule is ignored and invalidates the style sheet."}))
      << markuptest::describe(messages);
}

} // namespace
