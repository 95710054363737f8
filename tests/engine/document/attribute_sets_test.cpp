// The attribute-set builtins (requireAllAttributes, requireOneAttribute, requireMutuallyExclusiveAttributes), the
// value setters and flag builtins and the configuration-category builtins, run from the start-tag programs of a small
// configuration on documents validated through the engine library. A configuration handle serves document after
// document: what one document's programs change in it must not reach the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

const std::string kElements = R"(category Test
  active yes
category Extra
  active yes
@category Test
tag html
tag body
tag x
  end none
  attributes a b c
tag img
  end none
  attributes src alt
tag i
attribute a
attribute b
attribute c
attribute src
attribute alt
tag b
  category Extra
  attributes c
)";

// The texts of the warnings of messages, in order.
// The warnings' texts, sorted.
std::vector<std::u16string> warnings(const std::vector<Msg> &messages) {
  std::vector<std::u16string> out;
  for (const Msg &m : messages)
    if (m.type == 2) out.push_back(m.text);
  std::sort(out.begin(), out.end());
  return out;
}

size_t errorCount(const std::vector<Msg> &messages) { return markuptest::countMessages(messages, {1, -1, -1, -1, -1}); }

class AttributeSets : public markuptest::MarkupCheck {
protected:
  // A configuration whose functions are functions (rule-language source).
  void useFunctions(const std::string &functions) {
    useConfiguration(kElements + "config\n  version sets test\n  functions <<END\n" + functions + "\nEND\n");
  }
  // The warning texts of document checked with a start-tag program of element that reports the value of call.
  std::vector<Msg> checkCall(const std::string &element, const std::string &call, std::u16string_view document) {
    useFunctions("function onStartTag_" + element + "() {\n  Message(1, MSG_WARNING, \"r=\" + " + call + ");\n}");
    return check(document);
  }
};

struct CallCase {
  const char *call;
  const char16_t *document;
  const char16_t *answer;   // the warning "r=" + the result
  const char16_t *message;  // the beginning of the error the call adds, or null for none
  int64_t column;           // where that error stands (line 1)
  int64_t length;
};

TEST_F(AttributeSets, RequireOneAttributeModes) {
  const CallCase cases[] = {
      // The second and third names are present (c is part 1, b part 2): mode 0 the first present name's number, mode
      // 1 its position, mode 8 the smallest number of all present names.
      {R"(requireOneAttribute(0, 0, "a", "b", "c"))", u"<x c=1 b=2>", u"r=2", nullptr, 0, 0},
      {R"(requireOneAttribute(0, 1, "a", "b", "c"))", u"<x c=1 b=2>", u"r=2", nullptr, 0, 0},
      {R"(requireOneAttribute(0, 8, "a", "b", "c"))", u"<x c=1 b=2>", u"r=1", nullptr, 0, 0},
      // Once a name is present the rest of the list is not evaluated (the unknown function would be an error).
      {R"(requireOneAttribute(0, 0, "b", noSuchFunction(1)))", u"<x b=2>", u"r=1", nullptr, 0, 0},
      {R"(requireOneAttribute(0, 0, "a", "b"))", u"<x c=1>", u"r=-1", nullptr, 0, 0},
      {R"(requireOneAttribute(1, 0, "a", "b"))", u"<x c=1>", u"r=-1",
       u"The <x> element requires one or more of the following attributes: \"a\", \"b\".", 2, 1},
      {R"(requireOneAttribute(3, 8, "a", "b"))", u"<x c=1>", u"r=-1",
       u"The <x> element requires one of the following attributes: \"a\", \"b\".", 2, 1},
      // Only the names examined before one is present are listed; nothing is reported when one is.
      {R"(requireOneAttribute(1, 8, "a", "c"))", u"<x c=1>", u"r=1", nullptr, 0, 0},
  };
  for (const CallCase &c : cases) {
    SCOPED_TRACE(c.call);
    const std::vector<Msg> messages = checkCall("x", c.call, c.document);
    EXPECT_EQ(warnings(messages), std::vector<std::u16string>{c.answer}) << markuptest::describe(messages);
    if (c.message)
      EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, c.column, c.length, c.message}))
          << markuptest::describe(messages);
    else
      EXPECT_EQ(errorCount(messages), 0u) << markuptest::describe(messages);
  }
}

TEST_F(AttributeSets, RequireAllAndMutuallyExclusiveAttributes) {
  const CallCase cases[] = {
      {R"(requireAllAttributes(1, "src", "alt"))", u"<img src=a>", u"r=2",
       u"The <img> element requires all of the following attributes: \"src\" and \"alt\".", 2, 3},
      {R"(requireAllAttributes(1, "alt"))", u"<img src=a>", u"r=1",
       u"The <img> element requires the \"alt\" attribute.", 2, 3},
      {R"(requireAllAttributes(7, "Note: ", "src", "alt"))", u"<img src=a>", u"r=1",
       u"Note: Because of the value of the \"src\" attribute, this <img> tag requires the \"alt\" attribute.", 2, 3},
      {R"(requireAllAttributes(1, "src", "alt"))", u"<img alt=b src=a>", u"r=0", nullptr, 0, 0},
      {R"(requireAllAttributes(0, "src", "alt"))", u"<img>", u"r=1", nullptr, 0, 0},
      // Two present names: -1, reported at the second present one in argument order (a, at column 4).
      {R"(requireMutuallyExclusiveAttributes(1, 0, "c", "b", "a"))", u"<x a=1 c=2>", u"r=-1",
       u"The <x> tag requires that the following attributes be mutually exclusive: \"c\", \"b\", \"a\". No more than "
       u"one of these attributes may be used simultaneously.",
       4, 1},
      {R"(requireMutuallyExclusiveAttributes(0, 0, "c", "a", noSuchFunction(1)))", u"<x a=1 c=2>", u"r=-1", nullptr,
       0, 0},
      {R"(requireMutuallyExclusiveAttributes(1, 0, "a", "b"))", u"<x c=1>", u"r=-2", nullptr, 0, 0},
      {R"(requireMutuallyExclusiveAttributes(1, 0, "a", "c"))", u"<x c=1>", u"r=1", nullptr, 0, 0},
      {R"(requireMutuallyExclusiveAttributes(1, 1, "a", "c"))", u"<x c=1>", u"r=2", nullptr, 0, 0},
  };
  for (const CallCase &c : cases) {
    SCOPED_TRACE(c.call);
    const std::string element = std::string(c.call).find("All") != std::string::npos ? "img" : "x";
    const std::vector<Msg> messages = checkCall(element, c.call, c.document);
    EXPECT_EQ(warnings(messages), std::vector<std::u16string>{c.answer}) << markuptest::describe(messages);
    if (c.message)
      EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, c.column, c.length, c.message}))
          << markuptest::describe(messages);
    else
      EXPECT_EQ(errorCount(messages), 0u) << markuptest::describe(messages);
  }
}

TEST_F(AttributeSets, TheNamesOfOneCallStayOutOfTheNext) {
  // The calls of one program, one after another: each message lists its own call's names only.
  useFunctions("function onStartTag_x() {\n  requireMutuallyExclusiveAttributes(1, 0, \"c\", \"b\", \"a\");\n"
               "  requireOneAttribute(1, 0, \"b\");\n  requireMutuallyExclusiveAttributes(1, 0, \"a\", \"c\");\n}");
  const std::vector<Msg> messages = check(u"<x a=1 c=2>");
  const char16_t *exclusive = u"The <x> tag requires that the following attributes be mutually exclusive: ";
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 1, 4, 1,
                 (std::u16string(exclusive) + u"\"c\", \"b\", \"a\". No more than one of these attributes may be "
                                               u"used simultaneously.")}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 1, 2, 1, u"The <x> element requires one or more of the following attributes: \"b\"."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, -1, 1, 8, 1,
                 (std::u16string(exclusive) + u"\"a\", \"c\". No more than one of these attributes may be used "
                                               u"simultaneously.")}))
      << markuptest::describe(messages);
  EXPECT_EQ(errorCount(messages), 3u) << markuptest::describe(messages);
}

TEST_F(AttributeSets, TheMessageCarriesTheGivenIdAndCategory) {
  std::vector<Msg> messages = checkCall("img", R"(requireAllAttributes(0x19, 2013050101, "Set Rules", "alt"))",
                                        u"<img src=a>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2013050101, 1, 2, 3, u"The <img> element requires", u"Set Rules"}))
      << markuptest::describe(messages);
  messages = checkCall("x", R"(requireOneAttribute(0x11, "Set Rules", 0, "a"))", u"<x>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 2, 1, u"The <x> element requires one", u"Set Rules"}))
      << markuptest::describe(messages);
}

TEST_F(AttributeSets, RefusedOutsideTagPrograms) {
  useConfiguration(kElements + R"(config
  version sets test
  functions <<END
function onStartTag_x() { Message(1, MSG_WARNING, "in tag"); }
END
  end-validation <<END
$r = requireOneAttribute(1, 0, "a");
END
)");
  const std::vector<Msg> messages = check(u"<x>");
  EXPECT_FALSE(markuptest::containing(messages, u"cannot do this or use this function in this program type: "
                                                u"requireOneAttribute()")
                   .empty())
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"requires one or more").empty()) << markuptest::describe(messages);
}

// --- configuration categories ---------------------------------------------------------------------------------

TEST_F(AttributeSets, PushDeactivatePopRestoresACategory) {
  useFunctions(R"(function onStartTag_b() {
  $n = CurrentTagCategory;
  popActiveCategories();
  pushActiveCategories();
  activateCategory($n, 0);
  $off = isCatActive($n);
  activateCategories(1, $n, $n);
  $twice = isCatActive($n);
  activateCategory($n, 0);
  popActiveCategories();
  Message(1, MSG_WARNING, "off " + $off + " twice " + $twice + " back " + isCatActive($n));
})");
  const std::vector<Msg> messages = check(u"<b>1</b>");
  EXPECT_EQ(warnings(messages), std::vector<std::u16string>{u"off 0 twice 1 back 1"})
      << markuptest::describe(messages);
  EXPECT_EQ(errorCount(messages), 0u) << markuptest::describe(messages);
}

// A document that switches categories off leaves the next document on the same configuration checked in full.
TEST_F(AttributeSets, CategoryChangesLastForTheirDocumentOnly) {
  const char *switches[] = {"activateCategory($n, 0)", "activateCategory(-1, 0)", "activateCategories(0, $n)"};
  for (const char *off : switches) {
    SCOPED_TRACE(off);
    useFunctions(std::string(R"(function onStartTagFirst() { $seen = 0; }
function onStartTag_b() {
  $n = CurrentTagCategory;
  $seen = $seen + 1;
  Message(1, MSG_WARNING, "active " + isCatActive($n) + " at " + $seen);
  if (hasAtt("c")) { )") + off + R"(; }
})");
    // The third b (its name at column 24) is checked with its category off.
    const std::vector<Msg> first = check(u"<b>1</b><b c=off>2</b><b>3</b>");
    EXPECT_TRUE(markuptest::hasMessage(first, {1, -1, 1, 24, -1})) << markuptest::describe(first);
    const std::vector<Msg> second = check(u"<b>1</b><b>2</b>");
    EXPECT_EQ(warnings(second), (std::vector<std::u16string>{u"active 1 at 1", u"active 1 at 2"}))
        << markuptest::describe(second);
    EXPECT_EQ(errorCount(second), 0u) << markuptest::describe(second);
  }
}

// --- value setters and flags ------------------------------------------------------------------------------------

TEST_F(AttributeSets, SetValueIntAnswersAndEffects) {
  const CallCase cases[] = {
      {"setValueInt(6, 1) + \" \" + isStandardsCompliantMode", u"<x>", u"r=0 1", nullptr, 0, 0},
      {"(setValueInt(6, 1) + setValueInt(6, -1)) + \" \" + isStandardsCompliantMode", u"<x>", u"r=0 0", nullptr, 0, 0},
      {"(setValueInt(6, 7) + setValueInt(6, -6)) + \" \" + isStandardsCompliantMode", u"<x>", u"r=0 1", nullptr, 0, 0},
      // Each value is applied in turn; the answer is that of the last one: the value the first one set.
      {"setValueInt(1, 5, 7)", u"<x>", u"r=5", nullptr, 0, 0},
      {"setValueInt(1, 5 + 0, 7)", u"<x>", u"r=5", nullptr, 0, 0},
      {"setValueInt(77, 1)", u"<x>", u"r=-1", nullptr, 0, 0},
      {"setValueInt(3, 0x40000) + \" \" + isHTML5TypeDoc", u"<x>", u"r=0 1", nullptr, 0, 0},
  };
  for (const CallCase &c : cases) {
    SCOPED_TRACE(c.call);
    const std::vector<Msg> messages = checkCall("x", c.call, c.document);
    EXPECT_EQ(warnings(messages), std::vector<std::u16string>{c.answer}) << markuptest::describe(messages);
  }
}

// The configuration's host flags (configuration integer 4006) changed by a document are back for the next one.
TEST_F(AttributeSets, HostFlagsSetByADocumentAreRestored) {
  useFunctions(R"(function onStartTag_x() { Message(1, MSG_WARNING, "previous " + setValueInt(1, 5)); })");
  api.setInteger(configuration, 4006, 2);
  ASSERT_EQ(api.getIntegerEZ(configuration, 4006), 2);
  EXPECT_EQ(warnings(check(u"<x>")), std::vector<std::u16string>{u"previous 2"});
  EXPECT_EQ(api.getIntegerEZ(configuration, 4006), 2);
  EXPECT_EQ(warnings(check(u"<x>")), std::vector<std::u16string>{u"previous 2"});
}

TEST_F(AttributeSets, SetValueStringExAppendsToMessagesOfAnId) {
  useFunctions(R"(function onStartTag_x() {
  MessageEx(5, 2013050102, MSG_ERROR, 0, "First.");
  MessageEx(5, 2013050102, MSG_ERROR, 0, "Second.");
  Message(1, MSG_WARNING, "changed " + setValueStringEx(2, 0, 2013050102, "More.") + " "
    + setValueStringEx(2, 0, 2013050103, "None.") + " " + setValueStringEx(9, 0, 0, "x"));
})");
  const std::vector<Msg> messages = check(u"<x>");
  EXPECT_EQ(warnings(messages), std::vector<std::u16string>{u"changed 2 0 0"}) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2013050102, -1, -1, -1, u"First. More."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2013050102, -1, -1, -1, u"Second. More."}))
      << markuptest::describe(messages);
}

TEST_F(AttributeSets, SetFlagExOnAttributePartsAndTagEntries) {
  const CallCase cases[] = {
      {R"((setFlagEx(2, 1, 1, 0) * 0) + " " + setFlagEx(2, 1, 1, 1) + " " + setFlagEx(2, 1, 1, 0))", u"<x a=1>",
       u"r=0 0 1", nullptr, 0, 0},
      {R"(setFlagEx(2, 2, 1, 1) + " " + setFlagEx(2, 2, 1, 1))", u"<x a=1>", u"r=0 1", nullptr, 0, 0},
      {R"(setFlagEx(2, 3, 1, 1) + " " + setFlagEx(2, 1, 5, 1) + " " + setFlagEx(4, 1, 0, 1))", u"<x a=1>",
       u"r=-1 -1 -1", nullptr, 0, 0},
  };
  for (const CallCase &c : cases) {
    SCOPED_TRACE(c.call);
    const std::vector<Msg> messages = checkCall("x", c.call, c.document);
    EXPECT_EQ(warnings(messages), std::vector<std::u16string>{c.answer}) << markuptest::describe(messages);
  }
  // A tag entry's flag slot: the change shows within the document and is gone for the next one.
  useFunctions(R"(function onStartTag_x() { Message(1, MSG_WARNING, "was " + setFlagEx(1, 1, 0, 1)); })");
  const std::vector<Msg> first = check(u"<x>");
  const std::vector<Msg> second = check(u"<x>");
  ASSERT_EQ(warnings(first).size(), 1u) << markuptest::describe(first);
  EXPECT_NE(warnings(first)[0], u"was 1") << markuptest::describe(first);
  EXPECT_EQ(warnings(second), warnings(first)) << markuptest::describe(second);
}

} // namespace

namespace {

TEST_F(AttributeSets, IsFlagSetReadsTheRunsProgramFlags) {
  useFunctions(R"(function onStartTag_x() {
  $folded = isFlagSet(5);
  $computed = isFlagSet(4 + 1);
  Message(1, MSG_WARNING, "folded " + $folded);
  Message(1, MSG_WARNING, "computed " + $computed);
})");
  for (int32_t on : {1, 0}) {
    api.setFlag(configuration, 1007, 5, on);
    const std::vector<Msg> messages = check(u"<x>");
    // Both stand at the tag: messages at one place keep no order of their own.
    EXPECT_EQ(warnings(messages), (on ? std::vector<std::u16string>{u"computed 1", u"folded 1"}
                                      : std::vector<std::u16string>{u"computed 0", u"folded 0"}))
        << markuptest::describe(messages);
  }
}

// A tag entry outside the configuration's tag index is an error that names the builtin's id.
TEST_F(AttributeSets, SetFlagExBeyondTheTagIndexIsAnError) {
  useFunctions(R"(function onStartTag_x() { $r = setFlagEx(1, 1, 99999, 1); })");
  const std::vector<Msg> messages = check(u"<x>");
  const std::vector<Msg> errors = markuptest::containing(messages, u"auto &IntStore::operator[]: bad index");
  ASSERT_EQ(errors.size(), 1u) << markuptest::describe(messages);
  EXPECT_NE(errors[0].text.find(u"2011041277: "), std::u16string::npos) << markuptest::describe(messages);
}

} // namespace
