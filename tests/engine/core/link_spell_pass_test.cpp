// The links-or-spelling pass over the tokens of a markup document that is not validated (kinds 8 and 9), driven by a
// markup checker that hands out a fixed list of tokens and records what the pass asks of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/api/engine_lifecycle.h"
#include "engine/api/result_class.h"
#include "engine/core/core_ids.h"
#include "engine/core/document_checkers.h"
#include "engine/core/results_test_support.h"
#include "engine/core/val_engine.h"
#include "platform/text.h"

namespace {

// One scripted step of the scanner: what the pass will see as the kind and the text of the current
// token.
struct Token {
  MarkupChecker::TokenView::Kind kind;
  std::u16string text;
};

// Hands out the tokens one by one and writes down each service the pass calls, with the token text it saw.
class ScriptedMarkup : public MarkupChecker {
public:
  bool getNextToken(ValEngine &) override {
    if (next == tokens.size()) return false;
    // The failure comes in place of the token with this index, so the tokens before it have
    // already been handed out. The default SIZE_MAX matches no index.
    if (failAt == next) throw std::runtime_error("scanner broke");
    kind = tokens[next].kind;
    // A single buffer is reused for every token, so the services below record the token that was
    // handed out last.
    text.setString(tokens[next].text.c_str());
    ++next;
    return true;
  }
  TokenView currentToken(ValEngine &) override {
    TokenView view;
    view.kind = kind;
    // The view points at the member and holds no copy, so its text changes with the next call of
    // getNextToken.
    view.text = &text;
    return view;
  }
  void spellCheckText(ValEngine &, const StrStore &text, SpellText kind) override {
    // The prefix keeps comments apart from other text: "spell4" stands for the comment kind and
    // "spell" for every other kind.
    calls.push_back((kind == SpellText::htmlComment ? u"spell4 " : u"spell ") + std::u16string(text.view()));
  }
  void collapseServerCode(ValEngine &engine) override { calls.push_back(u"collapse " + current(engine)); }
  void recordAttributeLinks(ValEngine &engine) override { calls.push_back(u"attributes " + current(engine)); }
  void spellingSummaryMessages(ValEngine &) override { calls.push_back(u"summary"); }

  std::u16string current(ValEngine &) const { return std::u16string(text.view()); }

  std::vector<Token> tokens;
  TokenView::Kind kind = TokenView::Kind::other;
  StrStore text;
  size_t next = 0;
  size_t failAt = SIZE_MAX;
  std::vector<std::u16string> calls;
};

class LinkSpellPass : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(engineLazyInit());
    run = std::make_unique<coretest::EngineRun>();
    // The run gets a document, but the tokens the pass sees come from the scripted list and not
    // from this line.
    run->setDocument({u"<p>text</p>"});
    DocumentCheckers checkers;
    // The registration holds a plain pointer to the fixture's member, so TearDown has to replace
    // it before the fixture is destroyed.
    checkers.markup = &markup;
    registerDocumentCheckers(checkers);
  }
  void TearDown() override {
    registerDocumentCheckers(DocumentCheckers{});
    run.reset();
  }
  ValEngine &engine() { return *run->engine; }

  ScriptedMarkup markup;
  std::unique_ptr<coretest::EngineRun> run;
};

constexpr auto markupKind = MarkupChecker::TokenView::Kind::markup;
constexpr auto textKind = MarkupChecker::TokenView::Kind::text;

TEST_F(LinkSpellPass, SpellingSkipsScriptAndStyleUntilTheirEndTags) {
  // The element names match in any case, and blanks between the slash and the name are allowed, so
  // the fifth token ends the script. "/styles" only begins like the end tag, so the text after it
  // is still skipped. CDATA is spelled like ordinary text.
  markup.tokens = {
      {markupKind, u"p"},         {textKind, u"one"},          {markupKind, u"SCRIPT src=\"a.js\""},
      {textKind, u"var x"},       {markupKind, u"/ \tscript"}, {textKind, u"two"},
      {markupKind, u"style"},     {textKind, u"p{}"},          {markupKind, u"/styles"},
      {textKind, u"still style"}, {markupKind, u"/style"},     {MarkupChecker::TokenView::Kind::cdata, u"three"}};
  EXPECT_EQ(engine().go_LinkOrSpellCheckHTMLAux(3), 0);
  // Server code is collapsed for every markup token, even for "/styles" inside the style element.
  // Attributes are recorded for the start tags only, and the summary comes once, after the last
  // token.
  const std::vector<std::u16string> expected = {
      u"collapse p",          u"attributes p",  u"spell one",      u"collapse SCRIPT src=\"a.js\"",
      u"attributes SCRIPT src=\"a.js\"",         u"collapse / \tscript", u"spell two", u"collapse style",
      u"attributes style",    u"collapse /styles", u"collapse /style", u"spell three", u"summary"};
  EXPECT_EQ(markup.calls, expected);
}

TEST_F(LinkSpellPass, MarkupTokensAreSortedByTheirFirstCharacter) {
  // An exclamation mark leads to the comment spelling. Tokens that start with a percent sign,
  // question mark or number sign are only collapsed, as is one of nothing but white space. Leading
  // white space is passed over before the choice, so the last token still counts as a tag.
  markup.tokens = {{markupKind, u"!-- a comment --"}, {markupKind, u"%= code %"}, {markupKind, u"?php x ?"},
                   {markupKind, u"##include##"},      {markupKind, u" \n"},        {markupKind, u"\t a href=x"}};
  EXPECT_EQ(engine().go_LinkOrSpellCheckHTMLAux(3), 0);
  const std::vector<std::u16string> expected = {
      u"collapse !-- a comment --", u"spell4 !-- a comment --", u"collapse %= code %",     u"collapse ?php x ?",
      u"collapse ##include##",      u"collapse  \n",             u"collapse \t a href=x", u"attributes \t a href=x",
      u"summary"};
  EXPECT_EQ(markup.calls, expected);
}

TEST_F(LinkSpellPass, WithoutSpellingOnlyLinksAreRecorded) {
  markup.tokens = {{markupKind, u"!-- c --"}, {textKind, u"words"}, {markupKind, u"img src=a.png"}};
  engine().httpHeadersGiven = 1; // a job with HTTP headers keeps its server-side code
  // The argument 1 leaves spelling out, whereas the other tests pass 3. The comment and the words
  // then cause no call, and there is no summary either.
  EXPECT_EQ(engine().go_LinkOrSpellCheckHTMLAux(1), 0);
  EXPECT_EQ(markup.calls, (std::vector<std::u16string>{u"attributes img src=a.png"}));
}

TEST_F(LinkSpellPass, AnAbortedRunReadsNoToken) {
  markup.tokens = {{textKind, u"words"}};
  // The flag is set before the pass starts, so it must be looked at before the first token is
  // asked for. The summary is still made and the pass returns 0, so the return value does not tell
  // an aborted run from a finished one.
  engine().runFlags |= ValEngine::runAbort;
  EXPECT_EQ(engine().go_LinkOrSpellCheckHTMLAux(3), 0);
  EXPECT_EQ(markup.next, 0u);
  EXPECT_EQ(markup.calls, (std::vector<std::u16string>{u"summary"}));
}

TEST_F(LinkSpellPass, AScannerErrorInTheResultEndsThePass) {
  markup.tokens = {{textKind, u"one"}, {textKind, u"two"}};
  // The error is placed in the result's own error record, not in the engine's. The pass has to
  // notice it there, copy the code to the engine and return -2, without spelling a token or making
  // the summary.
  run->result->errors.setError(1234, u"bad input");
  EXPECT_EQ(engine().go_LinkOrSpellCheckHTMLAux(3), -2);
  EXPECT_EQ(engine().errors.code, 1234);
  EXPECT_TRUE(markup.calls.empty());
}

TEST_F(LinkSpellPass, AFailureIsRecordedInTheEnginesErrors) {
  markup.tokens = {{textKind, u"one"}, {textKind, u"two"}};
  // The first token is handed out and the request for the second one throws.
  markup.failAt = 1;
  // The exception does not leave the pass. It becomes the return value -4, which differs from the
  // -2 for an error found in the result.
  EXPECT_EQ(engine().go_LinkOrSpellCheckHTMLAux(3), -4);
  EXPECT_EQ(engine().errors.code, coreids::errLinkOrSpellPass);
  StrStore text;
  engine().errors.getText(text);
  // The text starts with the engine's error code and ends with the message of the exception, so
  // the cause is still readable after the exception was caught.
  EXPECT_EQ(u16::toUtf8(text.view()), "100052901: go_LinkOrSpellCheckHTMLAux() failed: 2011041121: Exception: scanner broke");
}

} // namespace
