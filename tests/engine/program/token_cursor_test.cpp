/*
 * Checks how a token store is walked, shared and freed. The cursor is the index of the token that
 * nextToken returns next, so the current token is the one before it, and the skip, expect and
 * error helpers take their place from this cursor. Failures are recorded in errorInfo, which the
 * tests clear before looking for a new error when the text itself is unbalanced. assignTokens lets
 * a second store walk the same token list, while the own flags tell which parts clear frees.
 */
#include "engine/program/program_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/error_info.h"
#include "base/int_store.h"
#include "engine/program/program_keywords.h"
#include "program_test_util.h"

using programtest::describe;
using programtest::errorCode;
using programtest::errorText;
using programtest::tokenizeText;

namespace {

TEST(TokenCursor, NextTokenAndCurrentToken) {
  auto store = tokenizeText(u"a b");
  EXPECT_EQ(store->currentToken(), store->tokenAt(0)); // cursor 0: the first token
  EXPECT_EQ(store->nextToken(), store->tokenAt(0));
  EXPECT_EQ(store->nextToken(), store->tokenAt(1));
  EXPECT_EQ(store->currentToken(), store->tokenAt(1));
  // Both tokens are used up and the cursor equals the count, so the call returns null and records
  // the error.
  EXPECT_EQ(store->nextToken(), nullptr);
  EXPECT_EQ(errorCode(*store), 2011062800);
  EXPECT_EQ(errorText(*store), u"no more program tokens");
  // With cursor 5 the current token would be index 4 of a list of two; the result is null and not
  // a read past the end.
  store->cursor = 5;
  EXPECT_EQ(store->currentToken(), nullptr);

  KZProgramStore empty;
  EXPECT_EQ(empty.currentToken(), nullptr);
  EXPECT_EQ(empty.nextToken(), nullptr); // no error holder: nothing recorded, no crash
}

TEST(TokenCursor, LocationTexts) {
  auto store = tokenizeText(u"x = \"abc\"; y");
  // The old content shows that the location text replaces what the string held and is not
  // appended.
  StrStore out(u"stale");
  // The tokens are x, =, the string, ; and y, so index 2 is the string. It is marked together with
  // its quotes, as written in the source.
  store->getTokenLocationText(out, store->tokenAt(2), 0);
  EXPECT_EQ(out.view(), u"x =  [[[ \"abc\" ]]] ; y");
  store->getTokenLocationText(out, store->tokenAt(0), KZProgramStore::wrapLocation);
  EXPECT_EQ(out.view(), u" (source: ... [[[ x ]]]  = \"abc\"; y...)");
  store->cursor = 4; // current token: ';'
  store->getTokenLocationText(out, nullptr, KZProgramStore::wrapLocation);
  EXPECT_EQ(out.view(), u" (source: ...x = \"abc\" [[[ ; ]]]  y...)");
  // No token is current at cursor 9, so the output is emptied and even the source frame is left
  // out.
  store->cursor = 9;
  store->getTokenLocationText(out, nullptr, KZProgramStore::wrapLocation);
  EXPECT_TRUE(out.isEmpty());

  ErrorInfo holder;
  store->cursor = 1;
  // The location comes from the current token: cursor 1 marks x at index 0. The error goes to the
  // holder passed in, not to the store's own.
  store->setErrorAtToken(&holder, 4711, u"bad thing");
  EXPECT_EQ(holder.code, 4711);
  EXPECT_EQ(std::u16string(holder.text->view()), u"bad thing (source: ... [[[ x ]]]  = \"abc\"; y...)");
  store->setErrorAtToken(nullptr, 4711, u"ignored");
}

// The token reported here is the one at the cursor, not the one before it: with cursor 2 in f(a %
// b the message names a, index 2. Past the end it names (na) and adds no location. With
// suffixIsFormat the suffix is the whole message, and %s takes the name of the expected item.
TEST(TokenCursor, MisplacedTokenErrors) {
  auto store = tokenizeText(u"f(a % b");
  struct Case {
    uint64_t cursor;
    const char16_t *suffix;
    uint32_t flags;
    const char16_t *text;
  } cases[] = {
      {2, u" for expression", 0,
       u"misplaced or missing right parenthesis where token 'a' found for expression (source: ...f( [[[ a ]]]  % "
       u"b...)"},
      {9, u" for expression", 0, u"misplaced or missing right parenthesis where token '(na)' found for expression"},
      {3, u"empty %s here", KZProgramStore::suffixIsFormat,
       u"empty right parenthesis here (source: ...f(a  [[[ % ]]]  b...)"},
  };
  // The unbalanced '(' leaves an error; the cursor operations work on the tokens all the same.
  for (const Case &c : cases) {
    store->errorInfo->clear();
    store->cursor = c.cursor;
    store->setMisplacedTokenError(98012903, c.suffix, u"right parenthesis", c.flags);
    EXPECT_EQ(errorCode(*store), 98012903);
    EXPECT_EQ(errorText(*store), c.text);
  }
}

// In the first row the ; at index 3 lies inside the parentheses and is passed over; the one at
// index 6 ends the statement and leaves the cursor at 7. A string as first token is refused at
// once, with the cursor still at 1, although a ; follows.
TEST(TokenCursor, SkipStatement) {
  struct Case {
    const char16_t *program;
    uint64_t start;
    bool found;
    uint64_t cursorAfter;
    int32_t code;
    const char16_t *text;
  } cases[] = {
      {u"a ( b ; c ) ; d", 0, true, 7, 0, u""},
      {u"; d", 0, true, 1, 0, u""},
      {u"( ( a ) ) ; d", 2, true, 6, 0, u""}, // the depth never goes below 0
      {u"a ( b", 0, false, 3, 2005032900,
       u"can't find end of skipped single statement; looking for ';'; inpar is 1"},
      {u"a b", 0, false, 2, 2005032900, u"can't find end of skipped single statement; looking for ';'; inpar is 0"},
      {u"'xy' b ;", 0, false, 1, 98081706,
       u"found token 'xy' where { expected to start a statement block (source: ...'xy'  [[[ b ]]]  ;...)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.program));
    auto store = tokenizeText(c.program);
    store->errorInfo->clear(); // "a ( b" is unbalanced
    store->cursor = c.start;
    // skipStatement gets a token that has already been taken, with the cursor behind it. So in the
    // row that begins with ; the statement is over at once and the cursor stays at 1.
    const ProgramToken *first = store->nextToken();
    EXPECT_EQ(store->skipStatement(first), c.found);
    EXPECT_EQ(store->cursor, c.cursorAfter);
    EXPECT_EQ(errorCode(*store), c.code);
    EXPECT_EQ(errorText(*store), c.text);
  }
}

TEST(TokenCursor, SkipBlock) {
  auto store = tokenizeText(u"(a, (b), c) d");
  // The skip starts behind the opening parenthesis, which counts as already open. The inner pair
  // at 3 and 5 is balanced on the way, the ) at 8 closes the block, and the cursor ends one past
  // it, at 9.
  store->cursor = 1;
  EXPECT_TRUE(store->skipBlock(u')', u'('));
  EXPECT_EQ(store->cursor, 9u);
  EXPECT_EQ(store->tokenAt(store->cursor)->text.view(), u"d");

  // The comparison is by text: a one-unit string ")" closes as well.
  auto quoted = tokenizeText(u"( a ')' b");
  quoted->errorInfo->clear();
  quoted->cursor = 1;
  EXPECT_TRUE(quoted->skipBlock(u')', u'('));
  EXPECT_EQ(quoted->cursor, 3u);

  auto open = tokenizeText(u"( a ( b )");
  open->errorInfo->clear();
  open->cursor = 1;
  // The only ) closes the inner parenthesis, so the outer one stays open and the skip runs to the
  // end of the list before it fails.
  EXPECT_FALSE(open->skipBlock(u')', u'('));
  EXPECT_EQ(open->cursor, open->count);
  EXPECT_EQ(errorCode(*open), 98081707);
  EXPECT_EQ(errorText(*open), u"ran out of tokens trying to skip a block looking for ')'");
}

TEST(TokenCursor, VariableSourceText) {
  auto store = tokenizeText(u"x = $a.b[1] + 1;");
  StrStore out;
  store->getVariableSourceText(out);
  EXPECT_TRUE(out.isEmpty()); // cursor 0
  store->cursor = 9;          // current token: ']'
  // The text reaches from behind the $ at index 2 up to and including the current token at index
  // 8; the + that follows is not part of it.
  store->getVariableSourceText(out);
  EXPECT_EQ(out.view(), u"a.b[1]");

  // Without a '$' the text starts at the second token.
  auto plain = tokenizeText(u"a.b c");
  plain->cursor = 3;
  plain->getVariableSourceText(out);
  EXPECT_EQ(out.view(), u".b");
}

TEST(ProgramStore, AssignTokensSharesWithoutOwning) {
  auto owner = tokenizeText(u"function foo() { $x = 1; }", KZProgramStore::withFunctionTable);
  // Sets a bit that has nothing to do with ownership, to show below that such bits are carried
  // over while the ownership bits are not.
  owner->flags |= 0x100;
  ErrorInfo runnerErrors;
  {
    // The inner scope destroys this store before the owner's list is read again, so freeing a
    // shared token would show afterwards.
    KZProgramStore cursorStore;
    cursorStore.errorInfo = &runnerErrors;
    cursorStore.cursor = 3;
    cursorStore.assignTokens(*owner);
    EXPECT_EQ(cursorStore.errorInfo, &runnerErrors);
    EXPECT_EQ(cursorStore.tokens, owner->tokens);
    EXPECT_EQ(cursorStore.functions, owner->functions);
    EXPECT_EQ(cursorStore.source, owner->source);
    EXPECT_EQ(cursorStore.count, owner->count);
    EXPECT_EQ(cursorStore.cursor, 0u);
    EXPECT_EQ(cursorStore.ownFlags(), 0x100u);
    EXPECT_EQ(cursorStore.findToken(StrStore(u"foo"), 0), 0);
    while (cursorStore.cursor < cursorStore.count) cursorStore.nextToken();
    // Running out of tokens is reported to the holder set on this store, not to the owner's.
    EXPECT_EQ(cursorStore.nextToken(), nullptr);
    EXPECT_EQ(runnerErrors.code, 2011062800);
  } // the cursor store frees nothing of the owner's
  EXPECT_EQ(describe(*owner).substr(0, 17), "84:function 1:foo");

  // A store that owns its error holder keeps it across assignTokens.
  KZProgramStore second;
  auto source = programtest::sourceOf(u"y");
  second.tokenize(source.get(), 0);
  ErrorInfo *own = second.errorInfo;
  second.assignTokens(*owner);
  EXPECT_EQ(second.errorInfo, own);
  // The bit for its own error holder remains, but those for the tokens it got from tokenize are
  // gone, as the list now belongs to the owner.
  EXPECT_EQ(second.ownFlags(), 0x100u | KZProgramStore::ownsErrorInfo);
}

TEST(ProgramStore, ClearFreesOnlyWhatIsOwned) {
  auto store = tokenizeText(u"a b", KZProgramStore::withFunctionTable);
  // An argument of 1 frees tokens, functions and source but keeps the error holder, so an error
  // can outlive the program it came from; 0 frees the holder too.
  store->clear(1);
  EXPECT_EQ(store->tokens, nullptr);
  EXPECT_EQ(store->functions, nullptr);
  EXPECT_EQ(store->source, nullptr);
  EXPECT_EQ(store->count, 0u);
  ASSERT_NE(store->errorInfo, nullptr);
  EXPECT_EQ(store->ownFlags(), uint32_t{KZProgramStore::ownsErrorInfo});
  store->clear(0);
  EXPECT_EQ(store->errorInfo, nullptr);
  EXPECT_EQ(store->ownFlags(), 0u);
}

// Builds a head with n sub-tokens nested below it, one inside the other; the head itself is not
// counted in n.
std::unique_ptr<ProgramToken> chainOf(size_t n) {
  auto head = std::make_unique<ProgramToken>(u"head", 4);
  ProgramToken *tail = head.get();
  for (size_t i = 0; i < n; ++i) {
    tail->subToken = std::make_unique<ProgramToken>(u"s", 1);
    tail = tail->subToken.get();
  }
  return head;
}

TEST(ProgramStore, CopyAndFreeTokens) {
  auto store = tokenizeText(u"setFlag(1, 2) hasAtt('x') 1.5");
  const ProgramToken &withList = *store->tokenAt(0);
  // A copy is deep: it describes the same token but has its own extra block and its own integer
  // list, so either token can be freed first.
  ProgramToken copy(withList);
  EXPECT_EQ(programtest::describeToken(copy), programtest::describeToken(withList));
  EXPECT_NE(copy.extra.get(), withList.extra.get());
  EXPECT_NE(copy.extra->intParams.get(), withList.extra->intParams.get());

  ProgramToken withSub(*store->tokenAt(1));
  // The string argument is held as a sub-token of the call and not as a list element, which is why
  // the number 1.5 is found at index 2.
  EXPECT_EQ(programtest::describeToken(withSub), "10057:hasAtt/12!{45:x}");
  EXPECT_NE(withSub.subToken.get(), store->tokenAt(1)->subToken.get());
  ProgramToken withFloat(*store->tokenAt(2));
  EXPECT_EQ(withFloat.extra->floatValue, 1.5);

  ProgramToken empty;
  ProgramToken emptyCopy(empty);
  // Even a copy of an empty token has a string buffer, with at least the default capacity.
  EXPECT_NE(emptyCopy.text.string, nullptr);
  EXPECT_GE(emptyCopy.text.capacity, StrStore::defaultCapacity);

  // Frees what the token holds but not the token itself, which is a local here and is still
  // destroyed at the end of the test.
  KZProgramStore::freeToken(&copy);
  EXPECT_EQ(copy.extra.get(), nullptr);
  EXPECT_EQ(copy.text.string, nullptr);
  KZProgramStore::freeToken(nullptr);

  // Long chains of sub-tokens are copied and freed without deep recursion.
  auto chain = chainOf(200000);
  // Plain nested destruction of unique_ptr links takes a call per link, and 200000 of them could
  // exhaust the stack; copying has the same limit if it recurses.
  auto chainCopy = std::make_unique<ProgramToken>(*chain);
  size_t length = 0;
  for (const ProgramToken *t = chainCopy->subToken.get(); t; t = t->subToken.get()) ++length;
  EXPECT_EQ(length, 200000u);
  chain.reset();
  chainCopy.reset();
}

} // namespace

namespace {

TEST(TokenCursor, ExpectHelpers) {
  auto store = tokenizeText(u"g($a, b)");
  store->cursor = 3; // at 'a'
  // A failed expectation leaves the cursor where it was, so the token that did not fit can still
  // be read.
  EXPECT_FALSE(store->expectRightParenthesis(u" for g"));
  EXPECT_EQ(store->cursor, 3u);
  EXPECT_EQ(errorCode(*store), 98012903);
  EXPECT_EQ(errorText(*store),
            u"misplaced or missing right parenthesis where token 'a' found for g (source: ...g($ [[[ a ]]] , b)...)");
  EXPECT_FALSE(store->expectComma(u" for g")); // an error is held
  store->errorInfo->clear();
  store->cursor = 4;
  EXPECT_TRUE(store->expectComma(u" for g"));
  store->cursor = 6;
  EXPECT_TRUE(store->expectRightParenthesis(u" for g"));
  // The success before this moved the cursor past the last token, so the same call now finds
  // nothing and reports (na).
  EXPECT_FALSE(store->expectRightParenthesis(u" for g"));
  EXPECT_EQ(errorText(*store), u"misplaced or missing right parenthesis where token '(na)' found for g");
}

} // namespace
