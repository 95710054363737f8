#pragma once
// An engine with a message list (the core tests' fixture) and its CSS checker, for the tests of the text level:
// style sources made from texts, the tokens the lexer reads from them, and the messages the readers add.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/api/engine_globals.h"
#include "engine/api/result_class.h"
#include "engine/core/msg_test_support.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "platform/text.h"

namespace csstest {

using msgtest::utf8;

struct LexedToken {
  std::string text;
  int32_t kind = 0;
};

class CssText : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    result = std::make_unique<ResultClass>();
    attachResult(*result);
    setFlag(1001, 512, false);
    engine.interpreter->engine = &engine;
  }
  void TearDown() override {
    releaseResult(*result);
    result.reset();
    setMessageIds(false);
    MessageList::TearDown();
  }
  static void setMessageIds(bool on) {
    EngineGlobals *globals = engineGlobals();
    ASSERT_NE(globals, nullptr);
    if (on) globals->engineFlags |= EngineGlobals::messageNumbers;
    else globals->engineFlags &= ~static_cast<uint32_t>(EngineGlobals::messageNumbers);
  }
  StyleChecker &checker() { return styleCheckerOf(engine); }
  // A document source of text, kept for the test.
  StyleSource &source(std::u16string_view text) {
    sources.push_back(std::make_unique<StyleSource>(StyleSource::ofDocument(text)));
    return *sources.back();
  }
  // Every token of text in the mode flags.
  std::vector<LexedToken> lex(std::u16string_view text, uint32_t flags) {
    StyleText cursor(source(text));
    std::vector<LexedToken> out;
    StyleToken token;
    StyleLexResult lexed;
    while (checker().getNextToken(token, cursor, &lexed, flags) && out.size() < 100)
      out.push_back({utf8(token.text()), lexed.kind});
    return out;
  }
  std::vector<std::string> lexTexts(std::u16string_view text, uint32_t flags) {
    std::vector<std::string> out;
    for (const LexedToken &t : lex(text, flags)) out.push_back(t.text);
    return out;
  }
  // Later calls of fresh and withId look only at the messages stored after this call.
  void forget() {
    for (const MsgRecord *m : store->messages) seen.insert(m);
  }
  // The messages stored since the last forget.
  std::vector<const MsgRecord *> fresh() const {
    std::vector<const MsgRecord *> out;
    for (const MsgRecord *m : store->messages)
      if (!seen.count(m)) out.push_back(m);
    return out;
  }
  // The messages with this id stored since the last forget.
  std::vector<const MsgRecord *> withId(int32_t msgid) const {
    std::vector<const MsgRecord *> out;
    for (const MsgRecord *m : fresh())
      if (m->msgid == msgid) out.push_back(m);
    return out;
  }

  std::unique_ptr<ResultClass> result;
  std::vector<std::unique_ptr<StyleSource>> sources;
  std::set<const MsgRecord *> seen;
};

} // namespace csstest
