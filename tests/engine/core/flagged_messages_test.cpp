// Core's route for messages with a request flag word (reportFlaggedMessage) against the program message sink
// (program_messages::addMessage, with the text copied or given up): for every kind of bit of the word, the same
// answer and the same record (type, id, text, category, place, number, flag, state and source words), and the record
// each row expects.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/api/result_class.h"
#include "engine/core/core_areas.h"
#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/rules/interpreter_engine.h"

#include "msg_test_support.h"

namespace {

namespace pm = program_messages;

class FlaggedMessages : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    result = std::make_unique<ResultClass>();
    result->messages = store.get();
    engine.run.result = result.get();
    // The run's interpreter reads the run's settings through core, as it does once attached to a run.
    registerInterpreterEngine(coreInterpreterEngine());
    engine.interpreter->engine = &engine;
    engine.interpreter->settingsHandle = engine.settingsHandle;
    for (const uint32_t bit : {0x1u, 0x2u, 0x4u, 0x8u, 0x10u, 0x200u, 0x400u}) setFlag(1035, bit, false);
    for (const uint32_t bit : {0x800000u, 0x1000000u, 0x2000000u, 0x4000000u}) setFlag(1021, bit, false);
  }
  void TearDown() override {
    engine.interpreter->engine = nullptr;
    engine.interpreter->settingsHandle = -1;
    registerInterpreterEngine(nullptr);
    engine.run.result = nullptr;
    result->messages = nullptr;
    result.reset();
    MessageList::TearDown();
  }
  std::unique_ptr<ResultClass> result;
};

struct Stored {
  uint32_t answer = 0;
  bool present = false;
  int32_t type = 0, msgid = 0, number = 0;
  std::u16string text, category;
  int64_t line = 0;
  uint32_t msgFlags = 0, stateFlags = 0, sourceFlags = 0;

  bool operator==(const Stored &) const = default;
};

std::string describe(const Stored &s) {
  return "answer " + std::to_string(s.answer) + (s.present ? " stored" : " none") + " type " + std::to_string(s.type) +
         " id " + std::to_string(s.msgid) + " number " + std::to_string(s.number) + " line " + std::to_string(s.line) +
         " [" + msgtest::utf8(s.category) + "] flags " + std::to_string(s.msgFlags) + " state " +
         std::to_string(s.stateFlags) + " source " + std::to_string(s.sourceFlags) + " " + msgtest::utf8(s.text);
}

void PrintTo(const Stored &s, std::ostream *out) { *out << describe(s); }

TEST_F(FlaggedMessages, BothRoadsGiveTheSameRecord) {
  struct Row {
    uint32_t flags;
    int32_t type;
    int32_t category;
    bool standards;  // standards-compliant mode
    bool extended;   // extended information
    bool byLevel;    // WCAG 2 and WCAG 1.0 messages grouped by level and priority
    bool levelShown; // WCAG 2 level A and WCAG 1.0 priority 1 messages shown
    // expected
    bool stored;
    int32_t storedType;
    int32_t msgid;
    const char16_t *text;
    const char16_t *categoryName;
    uint32_t stateFlags;
    uint32_t sourceFlags;
  };
  const char16_t *sectioned = u"Use X.|| See Y.|| Done.";
  const Row rows[] = {
      // deliver, CSS
      {0x3, MsgRecord::typeWarning, 16, false, false, false, true, true, MsgRecord::typeWarning, 2020010100, sectioned,
       u"General", 0, MsgRecord::sourceCss},
      // no deliver bit: nothing
      {0x2, MsgRecord::typeWarning, 16, false, false, false, true, false, 0, 0, nullptr, nullptr, 0, 0},
      // level A: filtered when not shown; accessibility added; level word with grouping
      {0x8001, MsgRecord::typeError, 23, false, false, false, false, false, 0, 0, nullptr, nullptr, 0, 0},
      {0x8001, MsgRecord::typeError, 23, false, false, true, true, true, MsgRecord::typeError, 2020010100, sectioned,
       u"WCAG 2.0 (Level A)", 0, MsgRecord::sourceAccessibility | 0x200},
      {0x10011, MsgRecord::typeMessage, 0, false, false, true, true, false, 0, 0, nullptr, nullptr, 0, 0},
      // WCAG 1.0 priority 1 with its word; an empty category becomes "No Category"
      {0x21, MsgRecord::typeMessage, 0, false, false, true, true, true, MsgRecord::typeMessage, 2020010100, sectioned,
       u"No Category (Priority 1)", 0, MsgRecord::sourceAccessibility},
      // category 29 without WCAG 2 checks
      {0x11, MsgRecord::typeMessage, 29, false, false, false, true, true, MsgRecord::typeMessage, 2020010100, sectioned,
       u"General Accessibility", 0, MsgRecord::sourceAccessibility},
      // raise to an error, with the id that grows; raise to a warning; neither outside standards mode
      {0x4000103, MsgRecord::typeWarning, 52, true, false, false, true, true, MsgRecord::typeError, 2020010101,
       sectioned, u"Obsolete", 0, MsgRecord::sourceCss},
      {0x4000103, MsgRecord::typeWarning, 52, false, false, false, true, true, MsgRecord::typeWarning, 2020010100,
       sectioned, u"Obsolete", 0, MsgRecord::sourceCss},
      {0x40003, MsgRecord::typeMessage, 5, true, false, false, true, true, MsgRecord::typeWarning, 2020010100,
       sectioned, u"General Compatibility", 0, MsgRecord::sourceCss},
      {0x40003, MsgRecord::typeError, 5, true, false, false, true, true, MsgRecord::typeError, 2020010100, sectioned,
       u"General Compatibility", 0, MsgRecord::sourceCss},
      // "||" sections without and with extended information
      {0x2000003, MsgRecord::typeMessage, 11, false, false, false, true, true, MsgRecord::typeMessage, 2020010100,
       u"Use X. Done.", u"Good Style", 0, MsgRecord::sourceCss},
      {0x2000003, MsgRecord::typeMessage, 11, false, true, false, true, true, MsgRecord::typeMessage, 2020010100,
       u"Use X. See Y. Done.", u"Good Style", 0, MsgRecord::sourceCss},
      // the state flags, and the other sources
      {0x6401, MsgRecord::typeError, 0, false, false, false, true, true, MsgRecord::typeError, 2020010100, sectioned,
       u"", MsgRecord::stateForced | MsgRecord::stateCommentFirst | MsgRecord::stateFirst, 0},
      {0x1781A01, MsgRecord::typeError, 0, false, false, false, true, true, MsgRecord::typeError, 2020010100, sectioned,
       u"", 0,
       MsgRecord::sourceTidy | MsgRecord::sourceNsgmls | MsgRecord::sourcePhp | MsgRecord::sourceJavaScriptLint | 0x40 |
           MsgRecord::sourceXml | MsgRecord::sourceJsLint | MsgRecord::sourceJsHint},
      // a comment: number 226 and no place
      {0x3, MsgRecord::typeComment, 0, false, false, false, true, true, MsgRecord::typeComment, 2020010100, sectioned,
       u"", 0, MsgRecord::sourceCss},
  };
  const StrStore text(sectioned);
  Location at;
  at.line = 2;
  at.column = 3;
  at.length = 4;
  const auto take = [&](uint32_t answer) {
    Stored s;
    s.answer = answer;
    if (store->messages.size() == 1) {
      const MsgRecord &m = *store->messages[0];
      s.present = true;
      s.type = m.type;
      s.msgid = m.msgid;
      s.number = m.number;
      s.text = std::u16string(m.text.view());
      s.category = m.category ? std::u16string(m.category->view()) : std::u16string();
      s.line = m.location.line;
      s.msgFlags = m.msgFlags;
      s.stateFlags = m.stateFlags;
      s.sourceFlags = m.sourceFlags;
    }
    EXPECT_LE(store->messages.size(), 1u);
    store->clear();
    return s;
  };
  for (const Row &row : rows) {
    SCOPED_TRACE("flags " + std::to_string(row.flags) + " type " + std::to_string(row.type));
    setFlag(1001, 512, row.extended);
    setFlag(1035, 16, row.byLevel);
    setFlag(1021, 0x4000000, row.byLevel);
    setFlag(1035, 2, row.levelShown);
    setFlag(1021, 0x800000, row.levelShown);
    if (row.standards)
      engine.runFlags |= ValEngine::runStandardsMode;
    else
      engine.runFlags &= ~static_cast<uint32_t>(ValEngine::runStandardsMode);

    const Stored byCore = take(reportFlaggedMessage(engine, row.flags, row.type, 2020010100, row.category, text, &at));
    const Stored bySink =
        take(static_cast<uint32_t>(pm::addMessage(*engine.interpreter, static_cast<int32_t>(row.flags), 2020010100,
                                                  pm::typeWordOf(row.type), row.category, text, &at)));
    EXPECT_EQ(byCore, bySink);
    // A text the caller gives up gives the same record.
    const Stored byGivenText =
        take(static_cast<uint32_t>(pm::addMessage(*engine.interpreter, static_cast<int32_t>(row.flags), 2020010100,
                                                  pm::typeWordOf(row.type), row.category, StrStore(text), &at)));
    EXPECT_EQ(byCore, byGivenText);

    ASSERT_EQ(byCore.present, row.stored) << describe(byCore);
    EXPECT_EQ(byCore.answer, 0u);
    if (!row.stored) continue;
    EXPECT_EQ(byCore.type, row.storedType);
    EXPECT_EQ(byCore.msgid, row.msgid);
    EXPECT_EQ(msgtest::utf8(byCore.text), msgtest::utf8(row.text));
    EXPECT_EQ(msgtest::utf8(byCore.category), msgtest::utf8(row.categoryName));
    EXPECT_EQ(byCore.msgFlags, row.flags | ((row.flags & 0x380E0) ? 0x10u : 0u));
    EXPECT_EQ(byCore.stateFlags, row.stateFlags);
    EXPECT_EQ(byCore.sourceFlags, row.sourceFlags);
    const bool comment = row.type == MsgRecord::typeComment;
    EXPECT_EQ(byCore.line, comment ? -1 : 2);
    EXPECT_EQ(byCore.number, comment ? 226 : -1);
  }
}

} // namespace
