// The dispatch's handlers on an engine without a result (no structure is kept): raw-text tokens, the event masks and
// the trimmed text.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/msg_test_support.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/scanner_state.h"
#include "engine/markup/token_dispatch.h"
#include "engine/rules/interpreter.h"

namespace {

class TokenDispatch : public msgtest::MessageList {
protected:
  // Puts text in the current token as a markup token read from line (the '<' at index lessThan of the line).
  void markupToken(const std::u16string &text, const std::u16string &lineText, int64_t lessThan) {
    line = lineText;
    markupRunOf(engine).scanner.currentLine = line.c_str();
    markupRunOf(engine).scanner.lineLength = line.size();
    markupRunOf(engine).scanner.tagTextStart = lessThan + 1;
    markupRunOf(engine).currentToken->clearToken();
    markupRunOf(engine).currentToken->text.setString(text.c_str());
  }
  void startRawText(const char16_t *name) {
    markupRunOf(engine).scanner.endRawText();
    markupRunOf(engine).scanner.startRawText(StrStore(name), 1);
  }
  bool rawTextToken(const std::u16string &text, const std::u16string &lineText = u"", int64_t lessThan = 0) {
    markupToken(text, lineText.empty() ? u"<" + text + u">" : lineText, lessThan);
    return markup::processRawTextToken(markupRunOf(engine), engine,
                                       markup::trimmedText(markupRunOf(engine).currentToken->text.view()));
  }
  std::u16string line;
};

TEST_F(TokenDispatch, RawTextEndsOnlyAtItsOwnEndTag) {
  struct Case {
    const char16_t *token;
    bool consumed;
  };
  const Case cases[] = {
      {u"/scripts", true}, {u"/style", true}, {u"b", true}, {u"!-- x --", true}, {u"/ SCRIPT ", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.token));
    startRawText(u"script");
    EXPECT_EQ(rawTextToken(c.token), c.consumed);
    EXPECT_EQ((markupRunOf(engine).scanner.rawTextMode & ScannerState::rawTextOn) != 0, c.consumed);
  }
}

TEST_F(TokenDispatch, NestedTemplatesAreCounted) {
  startRawText(u"template");
  EXPECT_TRUE(rawTextToken(u"template"));
  EXPECT_EQ(markupRunOf(engine).scanner.rawTextDepth, 2);
  EXPECT_TRUE(rawTextToken(u"/template"));
  EXPECT_EQ(markupRunOf(engine).scanner.rawTextDepth, 1);
  EXPECT_FALSE(rawTextToken(u"/template"));
  EXPECT_EQ(markupRunOf(engine).scanner.rawTextMode, 0u);
}

TEST_F(TokenDispatch, AScriptStartTagInsideAStringWritesMarkup) {
  usePrograms(u"");
  startRawText(u"script");
  // document.write("<script ...>"): after a '(' and a quotation mark the tag is part of the string.
  const std::u16string inString = u"document.write( \"<script src=x>\")";
  EXPECT_TRUE(rawTextToken(u"script src=x", inString, static_cast<int64_t>(inString.find(u'<'))));
  EXPECT_EQ(engine.interpreter->variables.getStringValue(u"tagname"), nullptr); // the program did not run
  // A bare one runs the ignore-to-end-tag program with the element's name.
  EXPECT_TRUE(rawTextToken(u"script src=y"));
  ASSERT_NE(engine.interpreter->variables.getStringValue(u"tagname"), nullptr);
  EXPECT_EQ(std::u16string_view(engine.interpreter->variables.getStringValue(u"tagname")), u"script");
}

TEST_F(TokenDispatch, EventKindsGiveTheirProgramMasks) {
  const uint32_t expected[] = {0, 0x8, 0x1, 0x10, 0x20, 0x400, 0x2, 0x800, 0x800, 0x1, 0};
  for (int32_t kind = 0; kind <= 10; ++kind)
    EXPECT_EQ(markup::eventProgramMask(static_cast<EventKind>(kind)), expected[kind]) << kind;
}

TEST_F(TokenDispatch, TrimmedTextSkipsHtmlWhiteSpaceOnly) {
  EXPECT_EQ(markup::trimmedText(u" \t\r\n\fp"), u"p");
  EXPECT_EQ(markup::trimmedText(u"\u00A0p"), u"\u00A0p");
  EXPECT_EQ(markup::trimmedText(u"   "), u"");
}

} // namespace
