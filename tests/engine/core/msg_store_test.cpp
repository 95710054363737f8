// The message list: switches, limits, duplicates, repeats, filters, hooks, sort order and the indexed questions.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/kz_node.h"
#include "engine/api/result_class.h"
#include "engine/core/msg_store_order.h"
#include "engine/rules/symbol_values.h"
#include "msg_test_support.h"

namespace {

using msgtest::MessageList;
using msgtest::utf8;

// The first stored message with a message id (in list order), or null; and the number of them.
const MsgRecord *firstWithMsgid(const MsgStore &store, int32_t msgid) {
  for (const MsgRecord *m : store.messages)
    if (m->msgid == msgid) return m;
  return nullptr;
}
int64_t countWithMsgid(const MsgStore &store, int32_t msgid) {
  int64_t count = 0;
  for (const MsgRecord *m : store.messages)
    if (m->msgid == msgid) ++count;
  return count;
}

constexpr int32_t kError = MsgRecord::typeError;
constexpr int32_t kWarning = MsgRecord::typeWarning;
constexpr int32_t kComment = MsgRecord::typeComment;
constexpr int32_t kMessage = MsgRecord::typeMessage;

TEST_F(MessageList, ErrorLimitKeepsNumber50AndForcedErrors) {
  setInteger(4001, 10);
  for (int line = 1; line <= 10; ++line) EXPECT_EQ(add(kError, u"error", line), 0u);
  EXPECT_EQ(add(kError, u"eleventh", 11), 1u);
  EXPECT_EQ(store->errorLimitReached, 1);
  EXPECT_EQ(add(kError, u"Terminating validation due to too many errors.", 12, -1, -1, 50), 0u);
  EXPECT_EQ(add(kError, u"forced", 13, -1, -1, -1, MsgRecord::stateForced), 0u);
  EXPECT_EQ(store->errorCount, 12);
  EXPECT_EQ(store->messages.size(), 12u);
  EXPECT_EQ(store->setAsideCount, 1); // the refused record is counted and freed, not kept
}

TEST_F(MessageList, WarningLimitHasNoExceptionForNumbers) {
  setInteger(4002, 1);
  EXPECT_EQ(add(kWarning, u"w1", 1), 0u);
  EXPECT_EQ(add(kWarning, u"w2", 2, -1, -1, 50), 1u);
  EXPECT_EQ(add(kWarning, u"w3", 3, -1, -1, 90), 1u);
  EXPECT_EQ(store->warningLimitReached, 1);
}

TEST_F(MessageList, SwitchedOffTypes) {
  setFlag(1001, msgtest::kShowAll, false);
  setInteger(4001, 0);
  // Errors and warnings switched off refuse forced ones too, and no limit is tested.
  EXPECT_EQ(add(kError, u"e", 1, -1, -1, -1, MsgRecord::stateForced), 1u);
  EXPECT_EQ(add(kWarning, u"w", 1, -1, -1, -1, MsgRecord::stateForced), 1u);
  EXPECT_EQ(store->errorLimitReached, 0);
  // Comments and messages switched off still take forced ones, and comment 223.
  EXPECT_EQ(add(kComment, u"c", 1), 1u);
  EXPECT_EQ(add(kComment, u"c forced", 1, -1, -1, -1, MsgRecord::stateForced), 0u);
  EXPECT_EQ(add(kComment, u"c 223", 1, -1, -1, 223), 0u);
  EXPECT_EQ(add(kMessage, u"m", 1), 1u);
  EXPECT_EQ(add(kMessage, u"m forced", 1, -1, -1, -1, MsgRecord::stateForced), 0u);
  EXPECT_EQ(store->commentCount, 2);
  EXPECT_EQ(store->messageCount, 1);
  EXPECT_EQ(store->errorCount + store->warningCount, 0);
}

// The counts are those of the messages listed: a repeat of the message before is neither stored nor counted.
TEST_F(MessageList, DuplicateIsNeitherCountedNorStored) {
  EXPECT_EQ(add(kError, u"same", 4, 2, 7), 0u);
  EXPECT_EQ(add(kError, u"same", 4, 2, 7), 9u);
  EXPECT_EQ(store->errorCount, 1);
  EXPECT_EQ(store->messages.size(), 1u);
  EXPECT_EQ(add(kError, u"same", 4, 3, 7), 0u); // another column
}

TEST_F(MessageList, RepeatGroupingAcrossTypesAndNotForLineMinusOne) {
  store->flags |= MsgStore::groupRepeats;
  EXPECT_EQ(add(kError, u"first", 12, 1, 2012102900), 0u);
  EXPECT_EQ(add(kWarning, u"other text", 12, 5, 2012102900), 0u); // folded although a warning
  EXPECT_EQ(add(kError, u"third", 14, 2, 2012102900), 0u);
  EXPECT_EQ(add(kError, u"no line", -1, -1, 2012102900), 0u); // stored on its own
  EXPECT_EQ(add(kError, u"Text Without Id", 3), 0u);
  EXPECT_EQ(add(kError, u"text without id", 20), 0u); // msgid -1: same text ignoring case
  EXPECT_EQ(store->messages.size(), 3u);
  EXPECT_EQ(countWithMsgid(*store, 2012102900), 2);
  EXPECT_EQ(utf8(firstWithMsgid(*store, 2012102900)->text.view()), "no line"); // line -1 sorts first
  store->finishRepeats();
  EXPECT_EQ(texts(), (std::vector<std::string>{"no line",
                                               "Text Without Id Message repeated 1 time for (line:char): 20:-1.",
                                               "first Message repeated 2 times for (line:char): 12:5, 14:2."}));
  EXPECT_EQ(utf8(store->messages[2]->unrepeatedText->view()), "first");
}

TEST_F(MessageList, MessageFilterAnnotatesOrFilters) {
  KZNodeClass root;
  root.setElementName(StrStore(u"msgidcfgset"));
  KZNodeClass *byId = root.getOrAddChildElement(u"msgidcfg", 0);
  byId->addAttributeString(u"id", u"123");
  byId->addAttributeString(u"disable", u"TRUE");
  KZNodeClass *byText = root.getOrAddChildElement(u"msgidcfg", 0);
  byText->addAttributeString(u"textmatch", u"DROP ME");
  byText->addAttributeString(u"disable", u"true");
  byText->addAttributeString(u"msgtype", u"warning");
  for (const char16_t *number : {u"-1", u"0"}) {
    KZNodeClass *noNumber = root.getOrAddChildElement(u"msgidcfg", 0);
    noNumber->addAttributeString(u"id", number);
    noNumber->addAttributeString(u"disable", u"true");
  }
  store->filterTree = &root;

  // Filters not applied: the entry only annotates the text, behind the bracketed numbers.
  EXPECT_EQ(add(kError, u" [12] [3] words", 1, -1, 123), 0u);
  EXPECT_EQ(utf8(store->messages[0]->text.view()), " [12] [3] [FILTER: disable=\"TRUE\"] words");
  EXPECT_EQ(utf8(store->messages[0]->originalText->view()), " [12] [3] words");

  // Applied: filtered; by the text match also reported as such.
  setFlag(1001, 0x400000, true);
  EXPECT_EQ(add(kError, u"words", 2, -1, 123), 1u);
  EXPECT_EQ(add(kError, u"drop me", 3, -1, 5), 3u);
  EXPECT_EQ(add(kError, u"forced drop me", 4, -1, 123, -1, MsgRecord::stateForced), 0u);
  EXPECT_EQ(store->messages.size(), 2u);
  // The text match is the whole text in any case; a text longer than every match is kept without a lookup.
  EXPECT_EQ(add(kError, u"Drop Me", 5, -1, 5), 3u);
  EXPECT_EQ(add(kError, u"drop me!", 6, -1, 5), 0u);
  EXPECT_EQ(add(kError, u"drop m", 7, -1, 5), 0u);
  EXPECT_EQ(store->messages.size(), 4u);

  // Entries with the numbers -1 and 0 name no message: a message without a number is filtered by its text only.
  for (int32_t msgid : {-1, 0}) EXPECT_EQ(add(kError, u"a message without a number", 8 - msgid, -1, msgid), 0u);
  EXPECT_EQ(add(kError, u"drop me", 10, -1, -1), 3u);
  EXPECT_EQ(store->messages.size(), 6u);
}

TEST_F(MessageList, HookProgramsChangeAndCancelMessages) {
  usePrograms(u"function onMessageAdding() { if ($oma_msgid == 7) { $oma_msgtype = '2'; } $seen = $oma_msgid; }"
              u" function onMessageID_99() { $omid_cancel = 1; }"
              u" function onMessageID_98() { $omid_msgtext = \"rewritten\"; $omid_msgid = 97; }");
  EXPECT_EQ(add(kError, u"to warning", 1, -1, 7), 0u);
  EXPECT_EQ(store->messages[0]->type, kWarning);
  EXPECT_EQ(store->warningCount, 1);
  EXPECT_EQ(add(kError, u"cancelled", 2, -1, 99), 1u);
  EXPECT_EQ(add(kError, u"cancelled but forced", 3, -1, 99, -1, MsgRecord::stateForced), 0u);
  EXPECT_EQ(add(kError, u"original", 4, -1, 98), 0u);
  ASSERT_NE(firstWithMsgid(*store, 97), nullptr);
  EXPECT_EQ(utf8(firstWithMsgid(*store, 97)->text.view()), "rewritten");
  const int64_t seen = engine.interpreter->variables.getInteger(u"seen");
  EXPECT_EQ(seen, 97);

  // While a hook program runs (a message added by it), the hooks do not run again.
  store->flags |= MsgStore::hookRunning;
  EXPECT_EQ(add(kError, u"inner", 5, -1, 99), 0u);
  EXPECT_EQ(engine.interpreter->variables.getInteger(u"seen"), seen);
}

// A hook program that fails with an exception fails the add; the store still owns the record and frees it (the
// leak check of the sanitizer build sees one that is lost), and the list goes on taking messages.
TEST_F(MessageList, RecordIsFreedWhenTheStoreFails) {
  usePrograms(u"function onMessageAdding() { if ($oma_msgid == 13) { $x = matchRegEx('a', 0, '('); } }");
  EXPECT_THROW(add(kError, u"fails", 1, -1, 13), Exception);
  EXPECT_EQ(store->messages.size(), 0u);
  EXPECT_EQ(add(kError, u"stored", 2, -1, 14), 0u);
  EXPECT_EQ(store->messages.size(), 1u);
}

// A hook program that ends with an interpreter error is reported as message 460 with the program's name and the
// error text, as the run's event programs are; the message it ran for goes on with what the program left, and the
// error does not stay in the interpreter.
TEST_F(MessageList, FailingHookProgramIsReportedAsMessage460) {
  usePrograms(u"function onMessageID_77() { $omid_msgtext = \"changed\"; noSuchFunction(); }"
              u" function onMessageAdding() { if ($oma_msgid == 66) { otherMissingFunction(); } }");
  ResultClass result;
  result.messages = store.get();
  engine.run.result = &result;
  EXPECT_EQ(add(kError, u"by id", 1, -1, 77), 0u);
  EXPECT_EQ(add(kError, u"adding", 2, -1, 66), 0u);
  EXPECT_EQ(add(kError, u"fine", 3, -1, 65), 0u);
  engine.run.result = nullptr;
  result.messages = nullptr;
  EXPECT_FALSE(engine.interpreter->errorInfo.hasError());

  struct Expected {
    const char *name;
    const char *stored;
  };
  const Expected programs[] = {{"onMessageID_77", "changed"}, {"onMessageAdding", "adding"}};
  ASSERT_EQ(store->messages.size(), 5u);
  for (size_t i = 0; i < 2; ++i) {
    // Both are on line 0 (no place): before the messages with a line.
    const MsgRecord *report = store->messageAt(static_cast<int64_t>(i) + 1);
    const std::string prefix = std::string("The ") + programs[i].name + "() function generated an error while executing: ";
    const std::string text = utf8(report->text.view());
    EXPECT_EQ(text.substr(0, prefix.size()), prefix) << text;
    EXPECT_GT(text.size(), prefix.size()) << text; // the interpreter's error text follows
    EXPECT_EQ(report->number, 460);
    EXPECT_EQ(report->msgid, -2);
    EXPECT_EQ(report->type, kError);
    EXPECT_EQ(utf8(store->messageAt(static_cast<int64_t>(i) + 3)->text.view()), programs[i].stored);
  }
  EXPECT_EQ(utf8(store->messageAt(5)->text.view()), "fine");
}

TEST_F(MessageList, OnMessageAddedSeesTheMessageAndKeepsItsVariables) {
  usePrograms(u"function onMessageAdded() { $lastline = $oma_message['lineloc'];"
              u" $highlight = $oma_message['sourcehighlight']; $level = $oma_message['wcag2conflevel1'];"
              u" if ($oma_message['id'] == 5) { $oma_message['msgvars']['fix'] = 'x'; } }");
  auto m = make(kError, u"[A, 1.4.3; G18] low contrast", 2, 5, 5);
  m->location.length = 3;
  m->msgFlags = 0x8000;
  EXPECT_EQ(add(std::move(m)), 0u);
  SymbolValueStore &variables = engine.interpreter->variables;
  EXPECT_EQ(variables.getInteger(u"lastline"), 2);
  EXPECT_EQ(utf8(variables.getString(u"highlight")->view()), ">se");
  EXPECT_EQ(utf8(variables.getString(u"level")->view()), "A");
  ASSERT_NE(store->messages[0]->msgVars, nullptr);
  StrStore out;
  store->messages[0]->expandTemplate(out, u"%var|fix%", 0);
  EXPECT_EQ(utf8(out.view()), "x");

  // A place outside the document: an empty highlight, no failure.
  auto outside = make(kError, u"far away", 99, 3, 6);
  outside->location.length = 2;
  EXPECT_EQ(add(std::move(outside)), 0u);
  EXPECT_EQ(utf8(variables.getString(u"highlight")->view()), "");
  EXPECT_EQ(store->messages[1]->msgVars, nullptr);
}

// The members of oma_message for messages with and without WCAG 2 references and places.
TEST_F(MessageList, OnMessageAddedFillsTheMembersOfEachMessage) {
  usePrograms(u"function onMessageAdded() { $l1 = $oma_message['wcag2conflevel1'];"
              u" $c1 = $oma_message['wcag2criterion1']; $t1 = $oma_message['wcag2technique1'];"
              u" $l2 = $oma_message['wcag2conflevel2']; $c2 = $oma_message['wcag2criterion2'];"
              u" $t2 = $oma_message['wcag2technique2']; $hl = $oma_message['sourcehighlight'];"
              u" $tt = $oma_message['typetext']; $tx = $oma_message['text']; $fl = $oma_message['flags'];"
              u" if ($oma_message['id'] == 1) { $oma_message['own'] = 'kept'; } $own = $oma_message['own']; }");
  struct Row {
    int32_t type;
    const char16_t *text;
    uint32_t msgFlags;
    int64_t column, length;
    std::vector<std::string> wcag; // l1 c1 t1 l2 c2 t2
    std::string highlight, typeText, stripped;
  };
  const Row rows[] = {
      {kError, u"[A, 1.4.3; G18] low contrast", 0x8000, 3, 2,
       {"A", "1.4.3", "G18", "", "", ""}, ">f", "ERROR", "[A, 1.4.3; G18] low contrast"},
      {kWarning, u"Two [AA, 1.4.3; G18] and [AAA, 2.4.9; H30] here", 0x20000, 0, 4,
       {"AA", "1.4.3", "G18", "AAA", "2.4.9", "H30"}, "", "WARNING", "Two [AA, 1.4.3; G18] and [AAA, 2.4.9; H30] here"},
      {kComment, u"[12] [A, 1.1.1; H37] alt", 0x10000, 1, 3,
       {"A", "1.1.1", "H37", "", "", ""}, "<p>", "COMMENT", "[A, 1.1.1; H37] alt"},
      {kMessage, u"[A, 1.4.3; G18] flags clear", 0x4000, -1, -1, {"", "", "", "", "", ""}, "", "MESSAGE",
       "[A, 1.4.3; G18] flags clear"},
  };
  SymbolValueStore &variables = engine.interpreter->variables;
  int64_t line = 1;
  for (const Row &row : rows) {
    SCOPED_TRACE(utf8(row.text));
    auto m = make(row.type, row.text, 1, row.column, static_cast<int32_t>(line++));
    m->location.length = row.length;
    m->msgFlags = row.msgFlags;
    add(std::move(m));
    const char16_t *names[] = {u"l1", u"c1", u"t1", u"l2", u"c2", u"t2"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(utf8(variables.getString(names[i])->view()), row.wcag[i]) << i;
    EXPECT_EQ(utf8(variables.getString(u"hl")->view()), row.highlight);
    EXPECT_EQ(utf8(variables.getString(u"tt")->view()), row.typeText);
    EXPECT_EQ(utf8(variables.getString(u"tx")->view()), row.stripped);
    EXPECT_EQ(variables.getInteger(u"fl"), static_cast<int64_t>(row.msgFlags));
  }
  // A member the program adds itself stays from one message to the next.
  ASSERT_NE(variables.getString(u"own"), nullptr);
  EXPECT_EQ(utf8(variables.getString(u"own")->view()), "kept");
}

TEST_F(MessageList, SortOrder) {
  add(kComment, u"comment 1", 1);
  add(kError, u"line 9", 9, 1);
  add(kError, u"line 2 col 8", 2, 8);
  add(kMessage, u"message line 2", 2, 1);
  add(kWarning, u"line 2 col 3", 2, 3);
  add(kError, u"line 2 no col", 2);
  add(kError, u"first of all", 50, -1, -1, -1, MsgRecord::stateFirst);
  add(kComment, u"early comment", 1, -1, -1, -1, MsgRecord::stateCommentFirst);
  add(kComment, u"comment 3", 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"first of all", "line 2 col 3", "line 2 col 8", "line 2 no col",
                                               "message line 2", "line 9", "early comment", "comment 1",
                                               "comment 3"}));
  // A message that starts inside another's marked text goes first; equal columns: the shorter first.
  auto wide = make(kError, u"wide", 5, 2);
  wide->location.length = 10;
  add(std::move(wide));
  auto inside = make(kError, u"inside", 5, 4);
  inside->location.length = 2;
  add(std::move(inside));
  auto shorter = make(kError, u"shorter", 5, 2);
  shorter->location.length = 1;
  add(std::move(shorter));
  std::vector<std::string> all = texts();
  EXPECT_EQ(std::vector<std::string>(all.begin() + 5, all.begin() + 8),
            (std::vector<std::string>{"shorter", "inside", "wide"}));
}

// The list order equals a plain bisection insert of the same messages (also where the comparison is not transitive:
// overlapping marked texts), and the indexes answer "first in list order" right, also after many insertions at one
// place (the order labels are spread again). Run at a size that fits one block of the list and at one that spans many,
// with insertions at the end, in the middle and at the front.
void expectBisectionOrder(msgtest::MessageList &test, MsgStore &store, int count) {
  PointerArrayManagerT<MsgRecord> reference(false);
  std::vector<std::unique_ptr<MsgRecord>> copies;
  std::mt19937 random(7);
  for (int i = 0; i < 40; ++i) test.addPublic(kComment, u"comment", 1);
  ASSERT_EQ(store.messages.size(), 1u); // the other 39 are duplicates of the first
  // The bisection probes depend on every stored message: the reference holds the comment too.
  copies.push_back(std::make_unique<MsgRecord>());
  copies.back()->location = store.messages[0]->location;
  copies.back()->type = kComment;
  copies.back()->ordinal = store.messages[0]->ordinal;
  copies.back()->msgid = store.messages[0]->msgid;
  reference.add(copies.back().get());
  for (int i = 0; i < count; ++i) {
    const auto r = static_cast<uint32_t>(random());
    // Mostly going back from the end, then runs in document order and jumps to anywhere.
    const int64_t line = r % 4 == 0 ? static_cast<int64_t>(r >> 8) % (count + 10) : 5000 + count - i;
    const int32_t id = 1000 + i % 7;
    auto m = test.makePublic(i % 11 == 0 ? kMessage : kError, u"text", line, 1 + static_cast<int64_t>((r >> 4) % 9), id);
    m->location.length = 1 + static_cast<int64_t>((r >> 12) % 6);
    copies.push_back(std::make_unique<MsgRecord>());
    copies.back()->location = m->location;
    copies.back()->type = m->type;
    copies.back()->ordinal = m->ordinal;
    copies.back()->msgid = id;
    reference.add(copies.back().get(), [](const MsgRecord *a, const MsgRecord *b) { return compareMessageOrder(*a, *b); });
    ASSERT_EQ(test.addPublic(std::move(m)), 0u);
  }
  ASSERT_EQ(store.messages.size(), reference.inarray);
  uint64_t i = 0;
  const MsgRecord *previous = nullptr;
  for (const MsgRecord *m : store.messages) {
    if (previous) {
      ASSERT_LT(previous->listOrder, m->listOrder) << i;
    }
    previous = m;
    ASSERT_EQ(store.messages[i], m) << i;
    ASSERT_EQ(m->location, reference[i]->location) << i;
    ASSERT_EQ(m->msgid, reference[i]->msgid) << i;
    ASSERT_EQ(m->type, reference[i]->type) << i;
    ++i;
  }
  for (int32_t id = 1000; id < 1007; ++id) {
    int64_t found = 0;
    for (const MsgRecord *m : store.messages)
      if (m->msgid == id) ++found;
    EXPECT_EQ(store.appendToMsgid(u"more", id), found) << id;
  }
}

TEST_F(MessageList, IndexesFollowTheListOrder) {
  setInteger(4001, 100000);
  expectBisectionOrder(*this, *store, 3000);
}

TEST_F(MessageList, IndexesFollowTheListOrderOverManyBlocks) {
  setInteger(4001, 100000);
  expectBisectionOrder(*this, *store, 20000);
  // Packing the blocks keeps the order and the index access.
  std::vector<const MsgRecord *> before(store->messages.begin(), store->messages.end());
  store->compact();
  std::vector<const MsgRecord *> after(store->messages.begin(), store->messages.end());
  EXPECT_EQ(before, after);
  for (uint64_t i = 0; i < after.size(); i += 97) EXPECT_EQ(store->messages[i], after[i]) << i;
}

// Changing the place of stored messages (setMessageLine, moveBefore) leaves them where they are, and later
// insertions land where a plain bisection over the records, with their changed places, puts them. Enough messages for
// several blocks of the list.
TEST_F(MessageList, InsertionsAfterPlaceChangesFollowTheRecords) {
  setInteger(4001, 100000);
  setInteger(4002, 100000);
  PointerArrayManagerT<MsgRecord> reference(false); // the store's own records, placed by a plain bisection
  std::mt19937 random(11);
  int serial = 0;
  auto addBoth = [&](int64_t line) {
    const auto r = static_cast<uint32_t>(random());
    static constexpr int32_t kTypes[] = {kError, kError, kWarning, kMessage, kComment};
    const std::u16string text = u16::formatString(u"message %d", ++serial);
    auto m = make(kTypes[r % 5], text.c_str(), line, static_cast<int64_t>((r >> 4) % 9) - 1);
    m->location.length = static_cast<int64_t>((r >> 8) % 5) - 1;
    reference.add(m.get(), [](const MsgRecord *a, const MsgRecord *b) { return compareMessageOrder(*a, *b); });
    ASSERT_EQ(add(std::move(m)), 0u);
  };
  auto expectSameOrder = [&](const char *when) {
    ASSERT_EQ(store->messages.size(), reference.inarray) << when;
    for (uint64_t i = 0; i < reference.inarray; ++i) ASSERT_EQ(store->messages[i], reference[i]) << when << " " << i;
  };
  for (int i = 0; i < 1500; ++i) addBoth(static_cast<int64_t>(random() % 600));
  expectSameOrder("filled");

  // New lines for some stored messages (also none and 0), then one place for everything before line 300.
  for (int64_t index = 1; index <= 1500; index += 37) {
    const int64_t line = static_cast<int64_t>(random() % 700) - 1;
    EXPECT_EQ(store->setMessageLine(index, line)->location.line, line);
  }
  for (int i = 0; i < 500; ++i) addBoth(static_cast<int64_t>(random() % 700) - 1);
  expectSameOrder("after setMessageLine");

  Location start;
  start.line = 300;
  start.column = 5;
  start.length = 2;
  store->moveBefore(start);
  for (int i = 0; i < 1500; ++i) addBoth(i % 3 == 0 ? 300 : static_cast<int64_t>(random() % 700) - 1);
  expectSameOrder("after moveBefore");
}

TEST_F(MessageList, IndexedQuestions) {
  add(kComment, u"note", 1, -1, -1, 201);
  auto warning = make(kWarning, u"css warning", 2, -1, -1, 310);
  warning->subject = std::make_unique<StrStore>(u"color");
  add(std::move(warning));
  EXPECT_TRUE(store->hasComment(201));
  EXPECT_FALSE(store->hasComment(202));
  EXPECT_TRUE(store->hasWarning(310, nullptr) == false);
  StrStore subject(u"color");
  EXPECT_TRUE(store->hasWarning(310, &subject));
  StrStore other(u"Color");
  EXPECT_FALSE(store->hasWarning(310, &other));
  EXPECT_EQ(firstWithMsgid(*store, 12345), nullptr);
  EXPECT_EQ(store->maxTextLength(), 11);
  EXPECT_EQ(store->getMessageType(1), kWarning);
  EXPECT_EQ(store->getMessageType(3), -1);
  EXPECT_THROW(store->setMessageLine(9, 1), Exception);
  store->clear();
  EXPECT_FALSE(store->hasComment(201));
  EXPECT_EQ(store->messages.size(), 0u);
}

TEST_F(MessageList, NullMessageFailsWithItsText) {
  try {
    store->add_TakesMessage(nullptr, nullptr);
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(utf8(e.message()), "2011041170: Exception: MsgStore::add_TakesMessage(): valargs or msg is nullptr");
  }
}

} // namespace
