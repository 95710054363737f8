// Server-side code markers on an engine without a result: the collapse of a token's server-side regions into
// placeholders, the placeholder tests by position and switch, the JSON test, and the ignore comments' direct effects
// on the engine (pseudo tags, ignore-spelling depth, ignored words).
#include <gtest/gtest.h>

#include <string>

#include "base/string_array.h"
#include "engine/core/msg_test_support.h"
#include "engine/markup/declarations.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "platform/text.h"

namespace {

// Calls the server code functions of markup directly on the run state of an engine, without
// checking a document. SetUp() switches the options off, token() plants the text the scanner would
// have delivered, and the tests then compare the rewritten token, the counters and the flags. That
// state belongs to the engine and outlasts a call, so tests that loop over cases plant a new
// token, or reset a counter, before each case.
class ServerCode : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    usePrograms(u"");
    // Each test starts with these options off and turns on just those it is about, so a result can
    // be traced to its own switches.
    for (uint32_t bit : {0x10u, 0x100u, 0x4000u, 0x200000u}) setFlag(1000, bit, false);
    setFlag(1035, 0x100, false);
  }
  // The current token becomes a markup token holding text (with a server-side construct inside when nested).
  void token(const std::u16string &text, bool nested = true) {
    // Clearing comes before the new text so that nothing of the previous case remains, such as the
    // pseudo tag flag that the ignore comment cases test.
    markupRunOf(engine).currentToken->clearToken();
    markupRunOf(engine).currentToken->text.setString(text.c_str());
    // Collapsing PHP depends on this mark: with it false, "<?php x ?>" stays in the token even
    // when the PHP option is on. ColdFusion names and templates are handled without it.
    markupRunOf(engine).scanner.nestedConstruct = nested;
  }
  // Gives a copy, so the result does not depend on the token's text staying as it is.
  std::u16string tokenText() const { return std::u16string(markupRunOf(engine).currentToken->text.view()); }
};

TEST_F(ServerCode, PhpAndSsiRegionsCountOncePerKind) {
  setFlag(1000, 0x4000, true);
  token(u"a href=\"<?php echo 1 ?>\" title=\"<?php echo 2 ?>\" class=\"<!--#echo var=x -->\"");
  markup::collapseServerCode(markupRunOf(engine), engine);
  EXPECT_EQ(tokenText(), u"a href=\"!PHP!\" title=\"!PHP!\" class=\"!SSI!\"");
  // Three regions were replaced but only two kinds occurred, PHP twice and SSI once, so the count
  // is 2.
  EXPECT_EQ(markupRunOf(engine).serverCode.serverPlaceholderCount, 2);
  // Besides changing the token, the collapse records in the engine's run flags that PHP was met.
  EXPECT_TRUE(engine.runFlags & ValEngine::runPhpFound);
}

TEST_F(ServerCode, CollapseCases) {
  struct Case {
    const char *name;
    std::u16string token;
    bool nested;
    std::u16string expected;
    int64_t count;
  };
  // "<?xml" also begins with "<?" but is left alone and not counted. Between "#" signs only a name
  // counts: "#url.x#" becomes a placeholder, while the empty "##" and "#1#", which starts with a
  // digit, stay. The template case shows that the count can rise while the text stays the same.
  const Case cases[] = {
      {"an XML declaration is never PHP", u"a title=\"<?xml x?>\"", true, u"a title=\"<?xml x?>\"", 0},
      {"not nested: PHP stays", u"a title=\"<?php x ?>\"", false, u"a title=\"<?php x ?>\"", 0},
      {"ASP removed without its placeholder option", u"a href=\"x<%= y %>z\"", true, u"a href=\"xz\"", 1},
      {"ColdFusion names", u"a href=\"#url.x#\" name=\"##\" id=\"#1#\"", false,
       u"a href=\"!CF!\" name=\"##\" id=\"#1#\"", 1},
      {"a template counts without a change", u"a title=\"{{ name }}\"", false, u"a title=\"{{ name }}\"", 1},
  };
  // Bit 0x100 of 1000 stays off as SetUp() left it, which is why the ASP region in "x<%= y %>z"
  // vanishes and leaves "xz" instead of a placeholder. It is counted all the same.
  setFlag(1000, 0x4000, true);
  setFlag(1000, 0x10, true);
  setFlag(1000, 0x200000, true);
  setFlag(1035, 0x100, true);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The count is kept in the run that all cases share; starting at 0 makes each expected count
    // that of one token.
    markupRunOf(engine).serverCode.serverPlaceholderCount = 0;
    token(c.token, c.nested);
    markup::collapseServerCode(markupRunOf(engine), engine);
    EXPECT_EQ(tokenText(), c.expected);
    EXPECT_EQ(markupRunOf(engine).serverCode.serverPlaceholderCount, c.count);
  }
}

TEST_F(ServerCode, AspPlaceholderWithItsOption) {
  setFlag(1000, 0x10, true);
  setFlag(1000, 0x100, true);
  StrStoreEx text;
  text.setString(u"<%= a %> and <% b %>");
  // Works on a text passed in, not on the current token, and returns the number of regions: two
  // here, although both are ASP. With mode 0 and the placeholder option on, each becomes "!ASP!".
  EXPECT_EQ(markup::collapseAspCode(markupRunOf(engine).serverCode, engine, text, 0), 2);
  EXPECT_EQ(std::u16string(text.view()), u"!ASP! and !ASP!");
  text.setString(u"<%= a %>!");
  EXPECT_EQ(markup::collapseAspCode(markupRunOf(engine).serverCode, engine, text, 1), 1); // mode 1 removes
  // The "!" left over is the text's own, not a remnant of a placeholder, although the placeholder
  // option is still on.
  EXPECT_EQ(std::u16string(text.view()), u"!");
}

TEST_F(ServerCode, PlaceholdersCountOnlyWithTheirSwitchAndPosition) {
  setFlag(1000, 0x4000, true);
  struct Case {
    const char16_t *text;
    int32_t type; // a ServerCodePlace, or 3, which names no place
    bool expected;
  };
  // The types are 1 anywhere, 2 at the start, 4 at the end and 8 the whole text. They do not
  // combine: 3 is false even for "!PHP!", which would pass both 1 and 2. "!ASP!" fails because its
  // option is off. Finding a "!" at the edge is not enough: "!!PHP!" ends with a placeholder but
  // does not start with one, and "!PHP!!" is the reverse. "!" and the empty text are shorter than
  // any placeholder and must simply give false.
  const Case cases[] = {
      {u"x!PHP!y", 1, true},  {u"x!PHP!y", 2, false}, {u"!PHP!y", 2, true},  {u"x!PHP!", 4, true},
      {u"!PHP!", 8, true},    {u"!PHP!x", 8, false},  {u"!PHP!", 3, false},  {u"!ASP!", 1, false},
      {u"!MIVA!x", 1, false}, {u"!MIVA!x", 2, false}, {u"!CF!", 8, false},   {u"{{a}}", 1, false},
      // A '!' at the place asked that begins or ends no placeholder, and one placeholder beside another '!'.
      {u"!x!PHP!", 2, false}, {u"!!PHP!", 2, false},  {u"!!PHP!", 4, true},  {u"!PHP!!", 4, false},
      {u"!PHP!!", 2, true},   {u"!PHP!!", 8, false},  {u"!x!", 8, false},    {u"!", 1, false},
      {u"a!PHP!b!", 4, false}, {u"", 2, false},       {u"", 4, false},       {u"", 8, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.text) + " type " + std::to_string(c.type));
    EXPECT_EQ(markup::containsServerSideCode(engine, c.text, static_cast<ServerCodePlace>(c.type)), c.expected);
  }
  // "!SSI!" hangs on this field of the run and not on an option flag, so the test sets it
  // directly; with 0 the placeholder counts at none of the four places.
  markupRunOf(engine).serverCode.serverSideMarkersOn = 0;
  for (ServerCodePlace place :
       {ServerCodePlace::anywhere, ServerCodePlace::atStart, ServerCodePlace::atEnd, ServerCodePlace::whole})
    EXPECT_FALSE(markup::containsServerSideCode(engine, u"!SSI!", place));
  markupRunOf(engine).serverCode.serverSideMarkersOn = 1;
  EXPECT_TRUE(markup::containsServerSideCode(engine, u"!SSI!", ServerCodePlace::whole));
  // A default string_view has a null data pointer as well as length 0, so the search must cope
  // with having nothing to read.
  EXPECT_FALSE(markup::containsServerSideCode(engine, std::u16string_view(), ServerCodePlace::anywhere));
}

TEST_F(ServerCode, TemplatesCountForAnywhereOnlyWithTheirOption) {
  setFlag(1035, 0x100, true);
  // The option alone is not enough: the same text fails for atStart, and a "}}" that comes before
  // the "{{" closes nothing.
  EXPECT_TRUE(markup::containsServerSideCode(engine, u"a {{ b }} c", ServerCodePlace::anywhere));
  EXPECT_FALSE(markup::containsServerSideCode(engine, u"a {{ b }} c", ServerCodePlace::atStart));
  EXPECT_FALSE(markup::containsServerSideCode(engine, u"}} a {{", ServerCodePlace::anywhere));
}

// Texts are searched several units at a time: a "{{" and a "}}" after it are found wherever they stand, and lone
// braces, a pair split by another unit or a closing pair only before the opening one are no template.
TEST_F(ServerCode, TemplatesAreFoundAtEveryPlace) {
  setFlag(1035, 0x100, true);
  // Each k moves the braces by one unit, so that a pair also falls across the border between two
  // blocks of the search, and the distance between the opening and closing pair grows as well.
  for (size_t k = 0; k < 20; ++k) {
    SCOPED_TRACE(k);
    const std::u16string pad(k, u'x');
    // In the fourth text the lone "{" and "}" must not hide the real pairs around them. In the
    // last one the two opening braces touch only when the padding is empty: k = 0 gives "{{}}", a
    // template, while k = 1 gives "{x{x}}", which is none.
    const struct {
      std::u16string text;
      bool found;
    } cases[] = {
        {pad + u"{{" + pad + u"}}" + pad, true},
        {pad + u"{ {" + pad + u"x{x{}}" + pad, false},
        {pad + u"}}" + pad + u"{{" + pad, false},
        {pad + u"{" + pad + u"{{}" + pad + u"}}", true},
        {u"{" + pad + u"{" + pad + u"}}", k == 0},
    };
    for (const auto &c : cases)
      EXPECT_EQ(markup::containsServerSideCode(engine, c.text, ServerCodePlace::anywhere), c.found)
          << u16::toUtf8(c.text);
  }
}

TEST_F(ServerCode, PhpStartAndJson) {
  EXPECT_TRUE(markup::containsPhpStart(markupRunOf(engine), u"x <?php y"));
  // The PHP start is matched by case, so "<?PHP" is not found.
  EXPECT_FALSE(markup::containsPhpStart(markupRunOf(engine), u"x <?PHP y"));
  // A text that begins with PHP after white space passes without being parsed as JSON, whereas
  // other texts are really checked: "{a: 1}" fails for its unquoted key.
  EXPECT_TRUE(markup::isValidJsonText(markupRunOf(engine), engine, u" \t\n<?php echo $x; ?>", 1));
  EXPECT_TRUE(markup::isValidJsonText(markupRunOf(engine), engine, u"{\"a\": [1, 2]}", 1));
  EXPECT_FALSE(markup::isValidJsonText(markupRunOf(engine), engine, u"{a: 1}", 1));
  // Keeping server code turns off the recognition of PHP in both functions, so the PHP text is now
  // judged as JSON and fails.
  markupRunOf(engine).serverCode.keepServerCode = 1;
  EXPECT_FALSE(markup::containsPhpStart(markupRunOf(engine), u"x <?php y"));
  EXPECT_FALSE(markup::isValidJsonText(markupRunOf(engine), engine, u" <?php echo $x; ?>", 1));
}

// The ignore comments' effects on the engine and the token.
TEST_F(ServerCode, IgnoreCommentsRewriteTheTokenIntoPseudoTags) {
  struct Case {
    const char16_t *token;
    int32_t result;
    const char16_t *text;
  };
  // The result is 1 for an opening comment, 2 for a closing one and 0 for no match. Both spellings
  // end up as the one name qnbignore, so later steps need to know only that. The match is exact:
  // other case or an additional word leaves the token untouched.
  const Case cases[] = {
      {u"!--brdignore--", 1, u"qnbignore"},   {u"!--qnbignore--", 1, u"qnbignore"},
      {u"!--/brdignore--", 2, u"/qnbignore"}, {u"!--BRDIGNORE--", 0, u"!--BRDIGNORE--"},
      {u"!--brdignore x--", 0, u"!--brdignore x--"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.token));
    token(c.token, false);
    EXPECT_EQ(markup::rewriteIgnoreComment(markupRunOf(engine)), c.result);
    EXPECT_EQ(tokenText(), c.text);
    // The flag must be set exactly when the text was rewritten, as it tells such a token from a
    // tag really written in the document.
    EXPECT_EQ((markupRunOf(engine).currentToken->scannerFlags & TokenRecord::pseudoTag) != 0, c.result != 0);
  }
}

TEST_F(ServerCode, IgnoreSpellingSectionsNestAndIgnoredWordsAreCollected) {
  // The token is planted first because the declaration is passed twice, as the current token of
  // the run and as its trimmed text, and the two must agree.
  auto declaration = [&](const std::u16string &text) {
    token(text, false);
    return markup::processMarkupDeclaration(markupRunOf(engine), engine,
                                            markup::trimmedText(markupRunOf(engine).currentToken->text.view()));
  };
  EXPECT_EQ(declaration(u"!--brdignorespelling--"), 0);
  EXPECT_EQ(declaration(u"!--qnbignorespelling--"), 0);
  // Sections are counted rather than switched on and off, and both names share one counter: two
  // openings give 2, and a single closing comment leaves 1, so spelling is still ignored.
  EXPECT_EQ(markupRunOf(engine).spelling.ignoreSpellingDepth, 2);
  EXPECT_EQ(declaration(u"!--/brdignorespelling--"), 0);
  EXPECT_EQ(markupRunOf(engine).spelling.ignoreSpellingDepth, 1);

  // Blanks around a word are trimmed, the empty entry between the commas is dropped and the second
  // alpha is not added again, which leaves alpha, beta and Gamma.
  EXPECT_EQ(declaration(u"!--brdignorewords alpha, beta ,,alpha, Gamma--"), 0);
  EXPECT_EQ(declaration(u"!--qnbignorewords Alpha--"), 0);
  ASSERT_NE(markupRunOf(engine).spelling.spellingExcludeWords, nullptr);
  const StringArrayStore &words = *markupRunOf(engine).spelling.spellingExcludeWords;
  // The second comment adds to the list instead of replacing it, and Alpha counts as a new word
  // because case matters: 3 + 1 = 4. With the count fixed, finding the four words below proves
  // that the list holds nothing else.
  ASSERT_EQ(words.count(), 4u);
  for (const char16_t *word : {u"alpha", u"beta", u"Gamma", u"Alpha"})
    EXPECT_NE(words.findString(word), nullptr) << msgtest::utf8(word);

  // An ignored-section comment is dispatched again as its pseudo tag.
  EXPECT_EQ(declaration(u"!--brdignore--"), 1);
}

TEST_F(ServerCode, KnownEncodingNamesIgnoreCase) {
  EXPECT_TRUE(markup::isKnownEncodingName(u"utf-8"));
  EXPECT_TRUE(markup::isKnownEncodingName(u"X-CP50227"));
  // Only case is ignored, not punctuation: without its hyphen the name is unknown.
  EXPECT_FALSE(markup::isKnownEncodingName(u"UTF8"));
}

} // namespace
