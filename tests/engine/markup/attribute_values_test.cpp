// The value check of attribute parts, run directly on an engine whose configuration, current tag and message list
// the test fills: value kinds, the notes they record on the part, the program messages, the newer-configuration box
// and the contrast messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/kz_node.h"
#include "engine/api/result_class.h"
#include "engine/config/cfg_store.h"
#include "engine/core/core_areas.h"
#include "engine/core/core_ids.h"
#include "engine/core/document_checkers.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_test_support.h"
#include "engine/core/structure_store.h"
#include "engine/markup/attribute_values.h"
#include "engine/markup/colour_contrast.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/named_colours.h"
#include "engine/markup/namespace_css_values.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter_engine.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace {


// Checks attribute values, colour contrast, colour names and namespace prefixes on an engine
// filled by hand instead of by reading a document. A test makes value entries with valueEntry(),
// names them in the attribute entry with listValues(), and calls check(), which builds the current
// tag and runs the value check on its one attribute. The outcome is read from two places:
// acceptance, flags and notes on the returned part, and messages in the list behind ids() and
// texts(). The part belongs to the one current token, so it has to be examined before the next
// check() or part() rebuilds that token.
class ValueChecks : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    registerInterpreterEngine(coreInterpreterEngine()); // the sink reads the run's options through it
    attachResult(result);
    // The namespace test adds an attribute to structure.currentNode without opening an element, so
    // it depends on the store having a current node from here on.
    structure.reset(&errors);
    result.structure = &structure;
    configuration = std::make_unique<CfgStore>();
    // The category has to exist before any value entry, because valueEntry() files its entries
    // under kCategory.
    kCategory = static_cast<int32_t>(
        configuration->addEntryEx(CfgStore::tableCategories, u"Test", -1, CfgStore::kindOrdinary, -1, -1, 0));
    configuration->activeFlags[kCategory] = 1;
    engine.configuration = configuration.get();
    engine.interpreter->attachEngine(&engine);
    markupRunOf(engine).currentToken->attachEngine(&engine);
    markupRunOf(engine).serverCode.serverSideMarkersOn = 0;
  }
  void TearDown() override {
    // A test's presenter may hold references to its local variables, as the box test's does. Those
    // are gone by now, so the presenter must not outlive the test.
    dialog::setPresenter(nullptr);
    dialog::setTaskPresenter(nullptr);
    // The structure store is a member of this fixture, so the result lets go of it before being
    // released. The base class is torn down last, the reverse of SetUp().
    result.structure = nullptr;
    releaseResult(result);
    engine.configuration = nullptr;
    registerInterpreterEngine(nullptr);
    MessageList::TearDown();
  }

  // A value entry of the kind (0: the literal name), active.
  int32_t valueEntry(uint32_t kind, const char16_t *name, int32_t caseRule = 6) {
    // For literal names the case rule decides the comparison: with the default 6, "A B" matches
    // the entry "a b"; with 5, "LTR" is refused for the entry "ltr".
    return static_cast<int32_t>(
        configuration->addEntryEx(CfgStore::tableValues, name, -1, kind, 7, caseRule, kCategory));
  }
  // The attribute entry listing the value entries.
  void listValues(std::initializer_list<int32_t> ids) {
    // The list is replaced, not extended, so a test can switch entries between checks. The ids are
    // not verified here, which lets a test list some that name no entry.
    attribute.lists[0] = IntStore();
    for (int32_t id : ids) attribute.lists[0].append(id);
  }
  // The part of the current tag <element name="value"> (value null: written without one); quote 1 double quotes.
  TagDis &part(const char16_t *element, const char16_t *name, const char16_t *value, int32_t quote = 1) {
    TokenRecord &token = *markupRunOf(engine).currentToken;
    // The same token serves every call. Resetting it removes the earlier tag's notes and flags,
    // which would otherwise count towards the next check.
    token.resetTag();
    token.tagParts.create(0)->name.setString(element);
    token.tagParts.part0 = token.tagParts.part(0);
    TagDis *p = token.tagParts.create(1);
    p->name.setString(name);
    p->quoteKind = quote;
    // Without a value hasValue is not set, which is a different case from an empty value: for a
    // list with the kind (null string), "" is accepted while a bare attribute gets the note that
    // it needs a value.
    if (value) {
      p->hasValue = 1;
      p->value.setString(value);
      p->setValueText(value);
      p->flags |= TagDis::valueAsWritten;
    }
    return *p;
  }
  TagDis &check(const char16_t *element, const char16_t *name, const char16_t *value, int32_t quote = 1) {
    TagDis &p = part(element, name, value, quote);
    // The 1 is the index at which part() creates the attribute; the two have to stay equal.
    markup::checkAttributeValues(markupRunOf(engine), engine, p, 1, &attribute);
    return p;
  }
  // Looks at the notes kept on the part itself. They are separate from the stored messages that
  // ids() returns, so a note found here says nothing about the message list.
  static bool has(const TagDis &p, int32_t id) { return p.reportedMessages.contains(id); }
  // The ids of the stored messages.
  std::vector<int32_t> ids() const {
    // Keeps the order of the list, which tests rely on when they compare whole sequences or look
    // at the last id.
    std::vector<int32_t> out;
    for (const MsgRecord *m : store->messages) out.push_back(m->msgid);
    return out;
  }
  // A text located on line 1 from column 5.
  static StrStoreEx located(const char16_t *text) {
    StrStoreEx out;
    out.setString(text);
    Location at;
    at.line = 1;
    at.column = 5;
    at.length = static_cast<int64_t>(out.length);
    // The location is attached to the first character, and its length covers the whole text. A
    // source like this is what lets classifyColorName() store a note; with a null source it stores
    // none.
    out.setLocationAt(0, at);
    return out;
  }

  // Not a constant despite its prefix: SetUp() assigns the id of the category it adds.
  int32_t kCategory = 0;
  ResultClass result;
  // The engine comes from the base class, which is constructed before the members, so its address
  // can be taken here.
  StructureStore structure{&engine};
  ErrorInfo errors;
  // This entry is handed straight to the check and is not added to the configuration; the value
  // entries it lists are.
  TagStore attribute;
};

TEST_F(ValueChecks, HexColourKindsRecordTheirNotes) {
  listValues({valueEntry(5, u"(six digit HEX)")});
  const struct {
    const char16_t *value;
    bool accepted;
    int32_t note;
  } cases[] = {{u"#ff0000", true, -1}, {u"ff0000", false, markupids::msgHexWithoutHash},
               {u"#ffOO00", false, markupids::msgHexLetterO}, {u"#ff00", false, -1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.value));
    TagDis &p = check(u"body", u"bgcolor", c.value);
    EXPECT_EQ(p.valueChecked != 0, c.accepted);
    // A note of -1 means that nothing is asserted about notes, not that there are none.
    EXPECT_TRUE(c.note < 0 || has(p, c.note));
  }
}

TEST_F(ValueChecks, NegativeAndZeroKindsMarkThePartAndSkipTheOtherEntries) {
  // The order is the point. (ignore value) on its own accepts "-5", so a refusal here shows that
  // the kinds before it ended the search. "-5" sets 0x1000 and 0x4000, " 0.0 " sets 0x2000 and
  // 0x4000, and "5" sets none of them and goes on to be accepted by the last entry.
  listValues({valueEntry(45, u"(NOT negative)"), valueEntry(66, u"(NOT zero)"), valueEntry(9, u"(ignore value)")});
  TagDis &negative = check(u"img", u"width", u"-5");
  EXPECT_FALSE(negative.valueChecked);
  EXPECT_EQ(negative.flags & 0x5000u, 0x5000u);
  TagDis &zero = check(u"img", u"width", u" 0.0 ");
  EXPECT_FALSE(zero.valueChecked);
  EXPECT_EQ(zero.flags & 0x6000u, 0x6000u);
  TagDis &plain = check(u"img", u"width", u"5");
  EXPECT_TRUE(plain.valueChecked);
  EXPECT_EQ(plain.flags & 0x7000u, 0u);
  EXPECT_EQ(check(u"img", u"width", u"-0.0e1").flags & 0x1000u, 0u); // a negative zero is no negative number
}

// Whether a list holds a kind of the pre-pass is kept with the attribute entry: a value entry whose kind the
// configuration changes is taken with its new kind by the next check.
TEST_F(ValueChecks, AValueKindChangedByTheConfigurationIsTakenByTheNextCheck) {
  const int32_t entry = valueEntry(9, u"(ignore value)");
  listValues({entry});
  EXPECT_TRUE(check(u"img", u"width", u"-5").valueChecked);
  configuration->entryById(CfgStore::tableValues, entry)->kind = 45; // (NOT negative)
  // The kind is written directly into the entry, so nothing but this call tells the
  // configuration's users of the change. The list is deliberately not rebuilt: a new list would
  // not show whether the answer kept with the attribute entry is renewed.
  configuration->markChanged();
  TagDis &negative = check(u"img", u"width", u"-5");
  EXPECT_FALSE(negative.valueChecked);
  EXPECT_EQ(negative.flags & 0x1000u, 0x1000u);
  // The way back matters as well: a kept answer that the list holds such a kind has to be dropped
  // again, or "-5" would still be refused.
  configuration->entryById(CfgStore::tableValues, entry)->kind = 9;
  configuration->markChanged();
  TagDis &again = check(u"img", u"width", u"-5");
  EXPECT_TRUE(again.valueChecked);
  EXPECT_EQ(again.flags & 0x1000u, 0u);
}

TEST_F(ValueChecks, IdsThatNameNoEntryArePassedOverAndTheFallbacksApply) {
  // Neither -5 nor 999 is an entry's id. They must not end the walk through the list, as the last
  // line shows: "" is still accepted by the third id.
  listValues({-5, 999, valueEntry(10, u"(null string)")});
  TagDis &unquoted = check(u"p", u"x", u"a b", 0);
  EXPECT_FALSE(unquoted.valueChecked);
  EXPECT_TRUE(has(unquoted, markupids::msgValueNeedsQuotes));
  TagDis &bare = check(u"p", u"x", nullptr);
  EXPECT_FALSE(bare.valueChecked);
  EXPECT_TRUE(has(bare, markupids::msgAttributeNeedsValue));
  EXPECT_TRUE(check(u"p", u"x", u"").valueChecked);
}

TEST_F(ValueChecks, IntegerKindsAcceptWithNotes) {
  const int32_t nonNegative = valueEntry(28, u"(int-non-neg-html5)");
  const int32_t positive = valueEntry(31, u"(int-pos-html5)");
  struct Case {
    int32_t entry;
    const char16_t *value;
    bool accepted;
    int32_t note;
  };
  // The two kinds treat a unit differently: "5px" gets the same note from both, but is refused by
  // the non-negative kind and accepted by the positive one. "1234567" has seven digits, so it is
  // accepted with the note for more than five.
  const Case cases[] = {
      {nonNegative, u"+5", true, markupids::idNumberWithPlus},
      {nonNegative, u"5px", false, coreids::caseIntegerValue},
      {positive, u"5px", true, coreids::caseIntegerValue},
      {positive, u"0", false, -1},
      {nonNegative, u"1234567", true, markupids::idMoreThanFiveDigits},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.value));
    // With a single entry in the list, the other integer kind cannot accept the value in its
    // place.
    listValues({c.entry});
    TagDis &p = check(u"input", u"maxlength", c.value);
    EXPECT_EQ(p.valueChecked != 0, c.accepted);
    EXPECT_TRUE(c.note < 0 || has(p, c.note));
  }
}

TEST_F(ValueChecks, FontSizesAndLeadingZeros) {
  const int32_t offset = valueEntry(15, u"(int offset -6 to +6)");
  const int32_t oneToSeven = valueEntry(14, u"(integers 1 to 7)");
  // A value passes when either kind takes it. "+6" fits the offset range, "7" fits 1 to 7, and
  // "+7" fits neither: it is beyond +6, and its sign keeps it out of the plain integers.
  listValues({offset, oneToSeven});
  EXPECT_FALSE(check(u"font", u"size", u"+7").valueChecked);
  EXPECT_TRUE(check(u"font", u"size", u"+6").valueChecked);
  TagDis &zeros = check(u"font", u"size", u"07");
  EXPECT_FALSE(zeros.valueChecked);
  EXPECT_TRUE(has(zeros, markupids::msgPrecedingZeros));
  EXPECT_TRUE(check(u"font", u"size", u"7").valueChecked);
}

TEST_F(ValueChecks, TheProgramsOfMatchedEntriesRunAndTheirErrorsAre430) {
  const int32_t id = valueEntry(14, u"(integers 1 to 7)");
  TagStore *entry = configuration->entryById(CfgStore::tableValues, id);
  entry->setStringStore(u"$ran++;", 0);
  entry->setInt(2, 1);
  // The event function is found by a name that ends in the entry's id: for id 12 it would be
  // onAttributeValueID_12. The id is known only after the entry is added, so the text is put
  // together here.
  configuration->setNamedString(5, (u"function onAttributeValueID_" + u16::fromUtf8(std::to_string(id)) +
                                    u"() { $events++; }").c_str());
  // The interpreter is given the program text read from the configuration, so the functions have
  // to be set there first.
  engine.interpreter->setFunctionProgram(configuration->getProgramText(9));
  listValues({id});
  check(u"font", u"size", u"07"); // matched though not accepted
  check(u"font", u"size", u"3");
  check(u"font", u"size", u"9");  // not matched
  // Of the three checks, "07" and "3" match the entry and "9" does not, which makes two runs. A
  // refused value can therefore still run the programs.
  EXPECT_EQ(engine.interpreter->variables.getInteger(u"ran"), 2);
  EXPECT_EQ(engine.interpreter->variables.getInteger(u"events"), 2);
  EXPECT_EQ(engine.tagPosition, -1); // the attribute is current only while its programs run
  // Only the entry's own program is replaced; the event function stays. The next check matches
  // again and meets the undefined name.
  entry->setStringStore(u"$x = undefinedVariable + 1;", 0);
  check(u"font", u"size", u"3");
  // An assertion that stops the test, because the next line computes size() - 1, which would wrap
  // around on an empty list.
  ASSERT_FALSE(store->messages.empty());
  EXPECT_EQ(store->messages[store->messages.size() - 1]->number, markupids::msgValueProgramError);
}

// A value program and an attribute-value event function each run without the other; a matched entry with neither
// leaves no attribute current.
TEST_F(ValueChecks, AValueProgramOrAValueEventFunctionRunsOnItsOwn) {
  struct Case {
    bool program, event;
  };
  // The combination of both is left to the test above. The last row has neither and checks that a
  // plain match leaves nothing behind.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::to_string(c.program) + std::to_string(c.event));
    // All rounds share one interpreter, so the counters go back to 0 each time. findOrAdd() also
    // creates them in the first round, before any program has run.
    engine.interpreter->variables.findOrAdd(std::u16string_view(u"ran"))->setInteger(0);
    engine.interpreter->variables.findOrAdd(std::u16string_view(u"events"))->setInteger(0);
    // A new entry each round, so a program set in the first round is not attached to the entry of
    // the later ones.
    const int32_t id = valueEntry(14, u"(integers 1 to 7)");
    TagStore *entry = configuration->entryById(CfgStore::tableValues, id);
    if (c.program) {
      entry->setStringStore(u"$ran++;", 0);
      entry->setInt(2, 1);
    }
    // Without an event there is still a function in the program, but under a name that belongs to
    // no value id, so only the name can decide that it is not called.
    const std::u16string function =
        c.event ? u"onAttributeValueID_" + u16::fromUtf8(std::to_string(id)) : std::u16string(u"unrelated");
    configuration->setNamedString(5, (u"function " + function + u"() { $events++; }").c_str());
    engine.interpreter->setFunctionProgram(configuration->getProgramText(9));
    listValues({id});
    EXPECT_TRUE(check(u"font", u"size", u"3").valueChecked);
    EXPECT_EQ(engine.interpreter->variables.getInteger(u"ran"), c.program ? 1 : 0);
    EXPECT_EQ(engine.interpreter->variables.getInteger(u"events"), c.event ? 1 : 0);
    EXPECT_EQ(engine.tagPosition, -1);
  }
}

TEST_F(ValueChecks, BooleanAttributes) {
  // In HTML the attribute's own name is taken in any letter case, so "Disabled" passes although
  // the entry has case rule 5.
  listValues({valueEntry(23, u"(boolean-html5)", 5)});
  EXPECT_FALSE(check(u"input", u"disabled", u"true").valueChecked);
  EXPECT_TRUE(check(u"input", u"disabled", u"Disabled").valueChecked);
  EXPECT_TRUE(check(u"input", u"disabled", u"").valueChecked);
  EXPECT_TRUE(check(u"input", u"disabled", nullptr).valueChecked);
  // The flag stays set on the engine, so the HTML expectations have to come before this line.
  engine.docTypeFlags |= 0x20; // XHTML: the name exactly, and a value is needed
  EXPECT_FALSE(check(u"input", u"disabled", u"Disabled").valueChecked);
  EXPECT_FALSE(check(u"input", u"disabled", nullptr).valueChecked);
  EXPECT_TRUE(check(u"input", u"disabled", u"disabled").valueChecked);
}

TEST_F(ValueChecks, AnUnquotedLiteralWithASpaceNeedsQuotes) {
  // The text equals the entry exactly. The refusal comes from the missing quotation marks alone,
  // since a value with a space needs them; the quoted "A B" below passes.
  listValues({valueEntry(0, u"a b")});
  TagDis &p = check(u"p", u"title", u"a b", 0);
  EXPECT_FALSE(p.valueChecked);
  EXPECT_TRUE(has(p, markupids::msgValueNeedsQuotes));
  EXPECT_TRUE(p.flags & TagDis::valueNotedA);
  EXPECT_TRUE(check(u"p", u"title", u"A B", 1).valueChecked);
}

TEST_F(ValueChecks, ACaseSensitiveLiteralNotesTheCase) {
  // Case rule 5 asks for the exact letters. A value that differs only in case is refused, but gets
  // a note that says so.
  listValues({valueEntry(0, u"ltr", 5)});
  TagDis &p = check(u"p", u"dir", u"LTR");
  EXPECT_FALSE(p.valueChecked);
  EXPECT_TRUE(has(p, markupids::msgAttributeLetterCase));
  EXPECT_TRUE(check(u"p", u"dir", u"ltr").valueChecked);
}

TEST_F(ValueChecks, AValueKindOfANewerVersionShowsOneBoxPerProcessAndIsNeverAccepted) {
  std::vector<std::u16string> boxes;
  // Takes the place of the real box: it records the title and returns true.
  dialog::setTaskPresenter([&](const dialog::TaskDialogRequest &r, dialog::TaskDialogAnswer &) {
    boxes.push_back(r.title);
    return true;
  });
  job.settings.jobFlags |= 0x20;
  listValues({valueEntry(71, u"(from a later version)")});
  EXPECT_FALSE(check(u"p", u"x", u"1").valueChecked);
  EXPECT_FALSE(check(u"p", u"x", u"2").valueChecked);
  // Two values were refused, but one box was shown: the refusal repeats for each value, the box
  // does not.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], u"Brindle: Need To Update Executable");
}

TEST_F(ValueChecks, MisplacedQuotationCharactersAreAnError) {
  // This kind accepts whatever it is given, so the message must come from the look at the
  // quotation characters and not from a failed match.
  listValues({valueEntry(9, u"(ignore value)")});
  check(u"p", u"title", u"\u201Chello\u201D", 0);
  const std::vector<std::string> stored = texts();
  ASSERT_EQ(stored.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests how the message
  // begins.
  EXPECT_EQ(stored[0].rfind("The value of the \"title\" attribute appears to use one or more invalid quotation", 0), 0u);
}

TEST_F(ValueChecks, AMathMLLengthWithoutUnitIsNotedAtMostThreeTimes) {
  listValues({valueEntry(36, u"(MathML-length)")});
  // The value is accepted with its surrounding spaces, and a missing unit is a remark, not a
  // refusal. "2EM" below is refused.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(check(u"mspace", u"width", u" 2 ").valueChecked);
  EXPECT_FALSE(check(u"mspace", u"width", u"2EM").valueChecked);
  // The counter goes on past the limit of 3 named in the message: it counts occurrences, not
  // displayed messages.
  EXPECT_EQ(engine.interpreter->variables.getInteger(u"mathml_length_nounit_msgcount"), 5);
  const std::vector<std::string> stored = texts(); // the list keeps one of the repeated texts at one place
  ASSERT_FALSE(stored.empty());
  EXPECT_NE(stored[0].find("This message is displayed up to 3 times."), std::string::npos) << stored[0];
}

TEST_F(ValueChecks, GreyOnWhiteBreaksLevelAAWithItsRatio) {
  // The options for the colour and brightness differences are switched off, so that the contrast
  // ratio alone can give a message and exactly one text is expected.
  setFlag(1021, 0x20 | 0x200000, false);
  setFlag(1035, 0x8, false);
  setFlag(1021, 0x100000, true);
  setFlag(1035, 0x1 | 0x4, true);
  // Each channel of 0x777777 is 119, which gives a relative luminance of about 0.1845. With white
  // at 1 the ratio is 1.05 / 0.2345, about 4.48: under 4.5 for normal text, but over 3 for large
  // text.
  markup::checkColorContrast(engine, {1, 0x777777}, {2, 0xFFFFFF}, nullptr, 0);
  const std::vector<std::string> stored = texts();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_NE(stored[0].find("is 4.48:1. This is below the recommended minimum of 4.5:1"), std::string::npos) << stored[0];
  EXPECT_NE(stored[0].find("This contrast ratio is OK for large-scale text (at least 3:1). "), std::string::npos);
  // Black on white has the highest possible ratio, 21:1, and adds no message. Neither does a
  // colour of -1, so the count stays at 1.
  markup::checkColorContrast(engine, {1, 0}, {2, 0xFFFFFF}, nullptr, 0);
  markup::checkColorContrast(engine, {1, -1}, {2, 0xFFFFFF}, nullptr, 0);
  EXPECT_EQ(texts().size(), 1u);
}

TEST_F(ValueChecks, YellowOnWhiteBreaksTheDifferencesOfWcag10OrOfClf) {
  // With these options off no ratio message joins in, and the two expected texts are the
  // brightness and the colour difference.
  setFlag(1035, 0xF, false);
  setFlag(1021, 0x20, false);
  setFlag(1021, 0x100000 | 0x200000 | 0x2000000, true);
  // The brightness of yellow is (255 * 299 + 255 * 587) / 1000, about 226, which is 29 below
  // white's 255. The channels differ by 0, 0 and 255, so the colour difference is 255. Both are
  // under their limits of 125 and 500.
  markup::checkColorContrast(engine, {1, 0xFFFF00}, {2, 0xFFFFFF}, nullptr, 0);
  std::vector<std::string> stored = texts();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_NE(stored[0].find("is 29. This is below the recommended value of 125"), std::string::npos) << stored[0];
  EXPECT_NE(stored[1].find("is 255. This is below the recommended value of 500"), std::string::npos) << stored[1];
  // The same colours are checked again under the other set of requirements. The list is not
  // emptied in between, so the new messages start at index 2.
  setFlag(1021, 0x200000, false);
  setFlag(1021, 0x20, true);
  markup::checkColorContrast(engine, {1, 0xFFFF00}, {2, 0xFFFFFF}, nullptr, 0);
  stored = texts();
  ASSERT_EQ(stored.size(), 4u) << stored.back();
  EXPECT_NE(stored[2].find("CLF requirements"), std::string::npos);
}

// A CSS checker that accepts the values "ok" and "10px".
class FakeStyleChecker : public StyleSheetChecker {
public:
  // The questions in the order they were asked, so a test can see which values never reached the
  // checker.
  std::vector<std::u16string> asked;
  bool checkCssValue(ValEngine &, ValueTest, std::u16string_view property, const StrStoreEx &value,
                     uint32_t flags) override {
    // Written as property=value/flags, for example "font-size=ok/4". The flags become a single
    // character counted from '0', which reads as a digit up to 9.
    asked.push_back(std::u16string(property) + u"=" + std::u16string(value.view()) + u"/" +
                    std::u16string(1, static_cast<char16_t>(u'0' + flags)));
    return value.view() == u"ok" || value.view() == u"10px";
  }
};

TEST_F(ValueChecks, CssKindsAskTheRegisteredStyleChecker) {
  FakeStyleChecker css;
  DocumentCheckers checkers;
  checkers.styleSheets = &css;
  // The registration is shared by the process and points at a local object, so it has to be undone
  // before this test ends.
  registerDocumentCheckers(checkers);
  listValues({valueEntry(57, u"(CSS-<font-size>)")});
  EXPECT_TRUE(check(u"text", u"font-size", u"ok").valueChecked);
  EXPECT_FALSE(check(u"text", u"font-size", u"big").valueChecked);
  listValues({valueEntry(43, u"(CSS-<length>)")});
  EXPECT_TRUE(check(u"svg", u"width", u" 10px ").valueChecked); // trimmed before it is asked
  EXPECT_FALSE(check(u"svg", u"width", u"   ").valueChecked);   // an empty trimmed value is not asked
  registerDocumentCheckers({});
  // "ok", "big" and "10px" were asked; the value of spaces alone was refused without a question.
  ASSERT_EQ(css.asked.size(), 3u);
  EXPECT_EQ(css.asked[0], u"font-size=ok/4"); // attribute context
  // From here on no checker is registered. An empty property name still fails, while a named
  // property passes whatever its value is.
  EXPECT_FALSE(markup::checkStyleObjectAsProperty(engine, located(u"ok"), u"", 0));
  EXPECT_TRUE(markup::checkStyleObjectAsProperty(engine, located(u"anything"), u"color", 0)); // no CSS checker: passes
}

TEST_F(ValueChecks, DeferredMimeTypesAndTheNotesOfTheirSpaces) {
  listValues({valueEntry(38, u"(MIME type)")});
  EXPECT_TRUE(check(u"script", u"type", u"text/javascript").valueChecked);
  TagDis &spaced = check(u"script", u"type", u" text/javascript ");
  EXPECT_TRUE(spaced.valueChecked);
  EXPECT_TRUE(has(spaced, markupids::idMediaTypeSpaces));
  // A media type needs a type and a subtype with a slash between them. The spaces around the value
  // above are tolerated and noted instead.
  EXPECT_FALSE(check(u"script", u"type", u"javascript").valueChecked);
}

TEST_F(ValueChecks, AValueNotInNormalizationFormCIsNoted) {
  setFlag(1021, 0x80, true);
  listValues({valueEntry(9, u"(ignore value)")});
  // The letter e followed by a combining acute accent is the decomposed form; normalization form C
  // joins the two into U+00E9, the value used in the next check.
  check(u"p", u"id", u"e\u0301");
  check(u"p", u"title", u"\u00e9");  // composed: normalised
  check(u"p", u"title", u"e\u0301");
  // The id attribute has a message of its own, different from the one for other attributes. The
  // composed title adds nothing between the two.
  EXPECT_EQ(ids(), (std::vector<int32_t>{markupids::idIdValueNotNfc, markupids::idValueNotNfc}));
}

TEST_F(ValueChecks, ColourKeywordsGetTheirFamiliesAndNotes) {
  struct Case {
    const char16_t *name;
    uint32_t flags;
    int32_t kind;
  };
  const Case kinds[] = {{u"Red", 1, 1}, {u"LightGray", 1, 2}, {u"rebeccapurple", 1, 8}, {u"ButtonFace", 1, 8},
                        {u"threedface", 0xE, 0}, {u"notacolour", 1, 0}};
  for (const Case &c : kinds) {
    // Starts at a value that is no expected kind, so a call that fails to write its output is
    // noticed. Returned and written kind have to agree.
    int32_t kind = -1;
    EXPECT_EQ(markup::classifyColorName(engine, c.name, nullptr, 0, &kind, c.flags), c.kind) << msgtest::utf8(c.name);
    EXPECT_EQ(kind, c.kind);
  }
  EXPECT_TRUE(ids().empty()); // without a source no note
  const StrStoreEx purple = located(u"rebeccapurple");
  // Called twice on purpose: the count below expects the note once.
  markup::classifyColorName(engine, u"rebeccapurple", &purple, 0, nullptr, 1);
  markup::classifyColorName(engine, u"rebeccapurple", &purple, 0, nullptr, 1);
  const StrStoreEx face = located(u"ButtonFace");
  markup::classifyColorName(engine, u"ButtonFace", &face, 0, nullptr, 1);
  const StrStoreEx mark = located(u"Mark");
  for (int i = 0; i < 4; ++i) markup::classifyColorName(engine, u"Mark", &mark, 0, nullptr, 2);
  const StrStoreEx threed = located(u"threedface");
  markup::classifyColorName(engine, u"threedface", &threed, 0, nullptr, 0xE);
  const StrStoreEx gray = located(u"LightGray");
  markup::classifyColorName(engine, u"LightGray", &gray, 0, nullptr, 1); // the legacy option is off
  const std::vector<int32_t> found = ids();
  EXPECT_EQ(std::count(found.begin(), found.end(), markupids::idRebeccapurple), 1);
  EXPECT_EQ(std::count(found.begin(), found.end(), markupids::idDeprecatedSystemColor), 1);
  EXPECT_EQ(std::count(found.begin(), found.end(), markupids::idHtmlLightgray), 0);
  // The calls for Mark are counted one by one, four here, whether or not each of them leaves a
  // message.
  EXPECT_EQ(engine.interpreter->variables.getInteger(u"css_color_mark_marktext_etc_compat_msgcount"), 4);
  const std::vector<std::string> stored = texts();
  // Stays false when the message is missing, so the expectation covers both that the note exists
  // and that it suggests the mixed-case spelling.
  bool mixedCase = false;
  for (const std::string &t : stored)
    if (t.find("The system color \"threedface\" is deprecated") == 0)
      mixedCase = t.find("the mixed case \"ThreeDFace\" be used") != std::string::npos;
  EXPECT_TRUE(mixedCase);
  // LightGray gave no note while this option was off. Now that it is on, two calls still leave a
  // single one.
  setFlag(1001, 0x800, true);
  markup::classifyColorName(engine, u"LightGray", &gray, 0, nullptr, 1);
  markup::classifyColorName(engine, u"LightGray", &gray, 0, nullptr, 1);
  const std::vector<int32_t> after = ids();
  EXPECT_EQ(std::count(after.begin(), after.end(), markupids::idHtmlLightgray), 1);
}

TEST_F(ValueChecks, NamespacePrefixesOfNamesAreDeclaredOrReported) {
  FakeStyleChecker css;
  DocumentCheckers checkers;
  checkers.styleSheets = &css;
  registerDocumentCheckers(checkers);
  struct Case {
    const char16_t *name;
    bool attribute;
    int32_t id; // -1: no message
  };
  const Case cases[] = {
      {u"svg:rect", false, markupids::idUndeclaredElementPrefix},
      {u"color:red", true, markupids::idUndeclaredAttributePrefix},
      {u"xmlns:", true, markupids::idXmlnsWithoutPrefix},
      {u"xmlns:XMLfoo", true, markupids::idXmlnsReservedPrefix},
      {u"xml:lang", true, -1},
      {u"plain", true, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.name));
    const size_t before = ids().size();
    TagDis &p = part(u"p", c.name, u"x");
    // The last argument decides whether the name counts as an element's or an attribute's, not the
    // part's index: svg:rect sits in part 1 here and is still judged as an element name.
    markup::checkNamespacePrefix(markupRunOf(engine), engine, p, c.attribute);
    const std::vector<int32_t> now = ids();
    if (c.id < 0) {
      EXPECT_EQ(now.size(), before);
    } else {
      // Stops the test when no message was added, since back() would then read an older id or an
      // empty list.
      ASSERT_EQ(now.size(), before + 1);
      EXPECT_EQ(now.back(), c.id);
    }
  }
  const std::vector<std::string> stored = texts();
  // The first two cases add one message each, so index 1 belongs to "color:red".
  EXPECT_NE(stored[1].find("appears to be a CSS property"), std::string::npos) << stored[1];
  registerDocumentCheckers({});
  // A declaration on the element (or an ancestor) makes the prefix known.
  structure.currentNode->addAttributeNameOnly(u"xmlns:svg");
  const size_t before = ids().size();
  // The first case reported this same name; the declaration on the current node now keeps it
  // silent.
  markup::checkNamespacePrefix(markupRunOf(engine), engine, part(u"svg:rect", u"x", u"1"), false);
  EXPECT_EQ(ids().size(), before);
  // asp: elements are left alone with IgnoreTagsInASP unless the job carries a batch list.
  setFlag(1021, 0x8000000, true);
  // part() returns the attribute, so the element's own part is reached through its owner.
  markup::checkNamespacePrefix(markupRunOf(engine), engine, *part(u"asp:Label", u"x", u"1").owner->part(0), false);
  EXPECT_EQ(ids().size(), before);
  markupRunOf(engine).batchListSet = 1;
  markup::checkNamespacePrefix(markupRunOf(engine), engine, *part(u"asp:Label", u"x", u"1").owner->part(0), false);
  // Still compared with the count taken before the asp: checks. The tag and the option are
  // unchanged, so the batch list alone brings the message back.
  EXPECT_EQ(ids().size(), before + 1);
  // Extended information explains the missing declaration.
  setFlag(1001, 0x200, true);
  markup::checkNamespacePrefix(markupRunOf(engine), engine, part(u"p", u"xyz:abc", u"1"), true);
  const std::vector<std::string> last = texts();
  EXPECT_NE(last.back().find(" Expected an \"xmlns:xyz\" attribute"), std::string::npos) << last.back();
}

} // namespace
