// Program texts of the configuration: the program types and their sources, the setters that drop them, the flag
// descriptions, the string-list targets and the event-function lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error_info.h"
#include "cfg_test_util.h"
#include "engine/config/cfg_store.h"
#include "engine/program/program_store.h"
#include "support/test_env.h"

using cfgtest::utf8;

namespace {

std::string sourceOf(const KZProgramStore *program) {
  return program && program->source ? utf8(*program->source) : std::string("<none>");
}

std::vector<std::string> texts(const StringArrayStore &list) {
  std::vector<std::string> out;
  for (uint64_t i = 0; i < list.count(); ++i) out.push_back(utf8(list.textAt(i)));
  return out;
}

} // namespace

// Targets 3 and up set the source that getProgramText() builds from. A source that is empty or
// holds only white space is replaced by the default text of its type, where the type has one: type
// 0 turns " \n\t\r\n " into "#doctypecount++;", while type 2 keeps its three spaces and yields a
// program with a count of 0.
TEST(CfgPrograms, SourcesAndDefaultTexts) {
  struct Case {
    int type;
    const char16_t *source;
    std::string text;
  } cases[] = {
      {0, u" \n\t\r\n ", "#doctypecount++;"},
      {0, u"", "#doctypecount++;"},
      {1, u"", "#xmldeclarationcount++;"},
      {0, u"$a = 1;", "$a = 1;"},
      {2, u"   ", "   "}, // no default: an empty program
      {4, u"$b = 2;", "$b = 2;"},
  };
  // A store per case keeps the three cases of type 0 from seeing each other's source or program.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type);
    CfgStore store;
    // The setter counts targets, not types, and the two differ by three: type 0 is set through
    // target 3, type 4 through target 7.
    store.setProgramSource(c.type + 3, c.source);
    KZProgramStore *program = store.getProgramText(c.type);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(sourceOf(program), c.text);
    if (c.type == 2) {
      EXPECT_EQ(program->count, 0u);
    }
  }
  CfgStore store;
  EXPECT_EQ(store.getProgramText(-1), nullptr);
  EXPECT_EQ(store.getProgramText(10), nullptr);
}

// A program is built on the first getProgramText() and then handed out again, so pointer equality
// is what tells a kept program from a rebuilt one.
TEST(CfgPrograms, ProgramIsKeptUntilItsTextChanges) {
  CfgStore store;
  store.setProgramSource(6, u"$a = 1;");
  KZProgramStore *first = store.getProgramText(3);
  EXPECT_EQ(store.getProgramText(3), first);

  store.setProgramSource(6, u"$a = 1;"); // the same text: nothing dropped
  // The slot is read directly here and below, because getProgramText() would fill an empty slot
  // and hide that the program had been dropped. Once the text changes, `first` must not be used
  // any more.
  EXPECT_EQ(store.programTypes[3].get(), first);
  store.setProgramSource(6, u"$a = 2;");
  EXPECT_EQ(store.programTypes[3], nullptr);
  EXPECT_EQ(sourceOf(store.getProgramText(3)), "$a = 2;");

  // Target 19 appends to the source of type 0 and drops its program.
  store.setProgramSource(3, u"$x = 1;");
  // The slot has to be filled before the append, or the null check after it would hold without
  // anything having been dropped.
  ASSERT_NE(store.getProgramText(0), nullptr);
  // The text is joined on without a separator; the blank between the two statements in the
  // expected result is the leading one of this string.
  store.setProgramSource(19, u" $y = 2;");
  EXPECT_EQ(store.programTypes[0], nullptr);
  EXPECT_EQ(sourceOf(store.getProgramText(0)), "$x = 1; $y = 2;");
  // Appending nothing leaves the source as it was, so the program built just above stays in its
  // slot.
  store.setProgramSource(19, u"");
  EXPECT_NE(store.programTypes[0], nullptr);

  // Program sources are no part of the configuration: setting them leaves it saved.
  EXPECT_EQ(store.saved, 1);
}

// Five named strings are themselves the source of a program type. The pairs follow no formula (3
// gives type 5, but 5 gives type 9), so the table spells them out.
TEST(CfgPrograms, NamedStringsDropTheProgramBuiltFromThem) {
  struct Case {
    int k;
    int type;
  } cases[] = {{2, 6}, {3, 5}, {4, 7}, {5, 9}, {6, 8}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.k);
    CfgStore store;
    store.setNamedString(c.k, u"$a = 1;");
    // The first assignment has marked the store changed; resetting the mark lets the next check
    // show that setting an equal text leaves it alone.
    store.saved = 1;
    KZProgramStore *program = store.getProgramText(c.type);
    EXPECT_EQ(sourceOf(program), "$a = 1;");

    store.setNamedString(c.k, u"$a = 1;");
    EXPECT_EQ(store.programTypes[c.type].get(), program);
    EXPECT_EQ(store.saved, 1);

    // The setter that takes a StrStore has to keep the same rule as the one for plain text: a
    // different text empties the program slot and clears `saved`.
    store.setNamedStringStore(c.k, StrStore(u"$a = 12;"));
    EXPECT_EQ(store.programTypes[c.type], nullptr);
    EXPECT_EQ(store.saved, 0);
    EXPECT_EQ(sourceOf(store.getProgramText(c.type)), "$a = 12;");
  }
  CfgStore store;
  // Indexes outside the named strings are ignored, and `saved` keeps the 1 of a new store.
  store.setNamedString(10, u"x");
  store.setNamedString(-1, u"x");
  EXPECT_EQ(store.saved, 1);
  // A named string that builds no program still marks the configuration changed.
  store.setNamedString(0, u"notes");
  EXPECT_EQ(store.saved, 0);
  EXPECT_EQ(utf8(store.namedStrings[0]), "notes");
}

// The unclosed parenthesis makes tokenizing fail, yet a program object comes back, carrying the
// error in errorInfo. The recorder collects the message boxes, so their number and title can be
// checked.
TEST(CfgPrograms, TokenizingErrorIsShownAndTheProgramKept) {
  cfgtest::DialogRecorder dialogs;
  CfgStore store;
  store.setNamedString(3, u"$a = (1;");
  KZProgramStore *program = store.getProgramText(5);
  ASSERT_NE(program, nullptr);
  ASSERT_NE(program->errorInfo, nullptr);
  EXPECT_TRUE(program->errorInfo->hasError());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(utf8(dialogs.shown[0].title), "Error Tokenizing a Tag Name Program or User Function");
  // The failed program is cached like any other. Were it dropped, each further call would tokenize
  // again and show the box again.
  EXPECT_EQ(store.getProgramText(5), program);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

// Program type 9 joins up to two files of user functions with named string 5. The files come
// first, between two comments that name them, and the named string follows.
TEST(CfgPrograms, FunctionProgramWrapsTheUserFunctions) {
  const std::string dir = testenv::freshDir("cfgprograms-userfunctions");
  const std::string first = dir + "/first.txt", second = dir + "/second.txt";
  testenv::writeFile(first, "function a() { }\n");
  // The file starts with a UTF-8 byte order mark, which must not reach the program text. The
  // literal is split because a hex escape takes in all hex digits that follow, and the "f" of
  // "function" is one.
  testenv::writeFile(second, "\xEF\xBB\xBF" "function b() { }");

  // loadFile() needs a configuration on disk, so a new one is saved first. The file is closed
  // before the loads, which open it by its path and could otherwise miss buffered bytes.
  CfgStore empty;
  empty.newConfiguration();
  const std::string path = dir + "/c.cfg";
  std::FILE *file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(empty.save(file, StrStore(u"c.cfg")));
  std::fclose(file);

  // Three line breaks stand between the two files even if the first is absent. With both, the one
  // that ends first.txt makes four before "function b"; with second.txt alone, the two after the
  // opening comment make five. With neither file there are no comments at all.
  struct Case {
    std::string file1, file2;
    std::string text;
  } cases[] = {
      {first, second,
       "\n/* below user functions from \"" + first + "\", \"" + second + "\" */\n\nfunction a() { }\n\n\n\nfunction b() "
       "{ }\n\n/* above user functions from \"" + first + "\", \"" + second + "\" */\n\nfunction c() { }"},
      {"", second,
       "\n/* below user functions from \"" + second + "\" */\n\n\n\n\nfunction b() { }\n\n/* above user functions from \"" +
           second + "\" */\n\nfunction c() { }"},
      {"", "", "function c() { }"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file1 + " " + c.file2);
    CfgStore store;
    ASSERT_EQ(store.loadFile(u16::fromUtf8(path).c_str(), StrStore(u16::fromUtf8(c.file1)),
                             StrStore(u16::fromUtf8(c.file2)), -1, nullptr),
              0);
    // Set after the load, since a load resets the store and would discard a string set earlier.
    store.setNamedString(5, u"function c() { }");
    KZProgramStore *program = store.getProgramText(9);
    EXPECT_EQ(sourceOf(program), c.text);
    ASSERT_NE(program->functions, nullptr);
    EXPECT_EQ(program->findToken(StrStore(u"c"), 0) >= 0, true);
  }
}

// Functions are sorted into lists by name prefix. The prefix must match in case, so
// "onmessageid_5" is left out, and the rest of an ID name must be a number, so "12a" and an empty
// rest are left out too. That leaves one message function of the four candidates.
TEST(CfgPrograms, EventFunctionListsFromTheFunctionProgram) {
  CfgStore store;
  store.setNamedString(5, u"function onEndTag_div() { } function onStartTag_P() { } function onStartTagPre_p() { }"
                          u" function onEndTagPre_td() { } function onEndTag_DIV() { }"
                          u" function onMessageID_0012() { } function onMessageID_12a() { } function onMessageID_() { }"
                          u" function onAttributeID_7() { } function onAttributeValueID_33() { }"
                          u" function onmessageid_5() { } function helper() { }");
  EXPECT_EQ(store.endTagFunctions, nullptr); // built with program type 9
  ASSERT_NE(store.getProgramText(9), nullptr);

  ASSERT_NE(store.endTagFunctions, nullptr);
  EXPECT_EQ(store.endTagFunctions->inarray, 2u);
  // Kinds 1 to 4 select start tag, end tag, start tag pre and end tag pre. Both "onEndTag_div" and
  // "onEndTag_DIV" are in the list; the lookup ignores case and returns the one that stands first
  // in the source.
  EXPECT_EQ(utf8(store.findTagEventFunction(2, StrStore(u"DIV"))), "onEndTag_div");
  EXPECT_EQ(utf8(store.findTagEventFunction(1, StrStore(u"p"))), "onStartTag_P");
  ASSERT_NE(store.startTagPreFunctions, nullptr);
  EXPECT_EQ(store.startTagPreFunctions->inarray, 1u); // "onStartTagPre_p" is no "onStartTag_" function
  EXPECT_EQ(store.startTagFunctions->inarray, 1u);
  EXPECT_EQ(utf8(store.findTagEventFunction(3, StrStore(u"P"))), "onStartTagPre_p");
  EXPECT_EQ(utf8(store.findTagEventFunction(4, StrStore(u"td"))), "onEndTagPre_td");
  // The whole tag name has to match: "t" does not find the function for "td".
  EXPECT_EQ(store.findTagEventFunction(4, StrStore(u"t")), nullptr);
  EXPECT_EQ(store.findTagEventFunction(5, StrStore(u"td")), nullptr);

  ASSERT_NE(store.messageIdFunctions, nullptr);
  EXPECT_EQ(store.messageIdFunctions->inarray, 1u);
  const NumberFunctionRecord *message = (*store.messageIdFunctions)[0];
  ASSERT_NE(message, nullptr);
  // Leading zeros do not count and do not make the number octal: "0012" is 12.
  EXPECT_EQ(message->number, 12);
  EXPECT_EQ(utf8(message->functionName), "onMessageID_0012");
  ASSERT_NE(store.findAttributeIdFunction(7), nullptr);
  EXPECT_EQ(utf8(store.findAttributeIdFunction(7)->functionName), "onAttributeID_7");
  ASSERT_NE(store.findAttributeValueIdFunction(33), nullptr);
  // Attribute IDs and attribute value IDs have separate lists, so the 7 of "onAttributeID_7" is
  // unknown here.
  EXPECT_EQ(store.findAttributeValueIdFunction(7), nullptr);

  // The lists go with the program and come back with it.
  store.setNamedString(5, u"function onEndTag_p() { }");
  EXPECT_EQ(store.endTagFunctions, nullptr);
  EXPECT_EQ(store.messageIdFunctions, nullptr);
  // Called only to rebuild the lists; the lookup after it relies on them.
  store.getProgramText(9);
  EXPECT_EQ(utf8(store.findTagEventFunction(2, StrStore(u"P"))), "onEndTag_p");
  // A list without functions stays null instead of becoming an empty one, so code that reads a
  // list directly must check for null.
  EXPECT_EQ(store.startTagFunctions, nullptr);
}

// Case is ignored beyond ASCII as well, and among names that differ only in case the earliest in
// the source wins: the capital form of the accented tag still finds the lower-case function, which
// is declared first.
TEST(CfgPrograms, TagEventFunctionsIgnoringCase) {
  CfgStore store;
  store.setNamedString(5, u"function onStartTag_\u00e9t\u00e9() { } function onStartTag_\u00c9T\u00c9() { }"
                          u" function onStartTag_Td() { } function onEndTag_TD() { } function onStartTag_td() { }");
  store.getProgramText(9);
  struct Case {
    int kind;
    const char16_t *tag;
    const char *function; // "" for none
  };
  const Case cases[] = {
      {1, u"\u00c9T\u00c9", "onStartTag_\u00e9t\u00e9"}, {1, u"\u00e9t\u00e9", "onStartTag_\u00e9t\u00e9"},
      {1, u"TD", "onStartTag_Td"},  {2, u"td", "onEndTag_TD"}, {3, u"td", ""}, {1, u"t", ""}, {1, u"tdx", ""},
      {1, u"", ""},                 {0, u"td", ""},            {5, u"td", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.tag));
    const char16_t *found = store.findTagEventFunction(c.kind, StrStore(c.tag));
    // A missing function is turned into an empty string, so hits and misses go through the same
    // comparison of contents.
    EXPECT_EQ(found ? utf8(found) : "", c.function);
  }
}

// Numbers 1 to 179 and 600 to 659 can be set; the setter ignores the others tried here. Number 1
// lives in slot 0, which is also the fallback for reading, so 0 and 5000 return its text.
TEST(CfgPrograms, FlagDescriptionSlots) {
  CfgStore store;
  store.setSlotString(1, u"first flag");
  store.setSlotString(179, u"flag 179");
  store.setSlotString(600, u"flag 600");
  store.setSlotString(659, u"flag 659");
  store.setSlotString(180, u"refused");
  store.setSlotString(660, u"refused");
  store.setSlotString(0, u"refused");
  EXPECT_EQ(utf8(store.getSlotString(1)), "first flag");
  EXPECT_EQ(utf8(store.getSlotString(0)), "first flag"); // any other number reads slot 0
  EXPECT_EQ(utf8(store.getSlotString(5000)), "first flag");
  EXPECT_EQ(utf8(store.getSlotString(179)), "flag 179");
  // One past the end of a range is no fallback case: 180 and 660 read as null, as does a valid
  // number that was never set, such as 2.
  EXPECT_EQ(store.getSlotString(180), nullptr);
  EXPECT_EQ(utf8(store.getSlotString(600)), "flag 600");
  EXPECT_EQ(utf8(store.getSlotString(659)), "flag 659");
  EXPECT_EQ(store.getSlotString(660), nullptr);
  EXPECT_EQ(store.getSlotString(2), nullptr);

  store.setSlotString(1, u"changed");
  EXPECT_EQ(utf8(store.getSlotString(1)), "changed");
  // A load resets the lists and so frees the descriptions.
  store.clear(true);
  EXPECT_EQ(store.getSlotString(1), nullptr);
}

// Each of these targets feeds a list of its own. An empty text adds nothing, and "ONE" on target
// 17 is refused because the list already holds "one" in another case. Target 99 has no list and is
// ignored.
TEST(CfgPrograms, ListTargets) {
  CfgStore store;
  for (int target : {1, 2, 11, 13, 14, 15, 17, 18, 20}) {
    store.setProgramSource(target, u"one");
    store.setProgramSource(target, u"two");
    store.setProgramSource(target, u"");
  }
  store.setProgramSource(17, u"ONE");
  store.setProgramSource(99, u"nothing");
  // These three lists append, so the validation modes keep their built-in first entry; the six
  // below insert at the front and end up reversed.
  EXPECT_EQ(texts(store.validationModes), (std::vector<std::string>{"Full (all message types)", "one", "two"}));
  EXPECT_EQ(texts(store.doctypeDeclarations), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(texts(store.recommendedDoctypes), (std::vector<std::string>{"one", "two"}));
  for (const StringArrayStore *front : {&store.list11, &store.nsgmlsDoctypes, &store.knownXmlDoctypes,
                                        &store.knownXmlMarkers, store.extraMediaTypesA.get(), store.extraMediaTypesB.get()})
    EXPECT_EQ(texts(*front), (std::vector<std::string>{"two", "one"}));

  EXPECT_EQ(store.fontFamilies.count(), 28u);
  store.setProgramSource(10, u"my font");
  EXPECT_EQ(utf8(store.fontFamilies.textAt(0)), "my font");
  // For the fonts an empty text is a command: it removes the whole list, defaults included, where
  // the other targets skip it.
  store.setProgramSource(10, u"");
  EXPECT_EQ(store.fontFamilies.count(), 0u);

  EXPECT_EQ(utf8(store.getValidationModeName(2)), "two");
  EXPECT_EQ(store.getValidationModeName(3), nullptr);
  EXPECT_EQ(store.getValidationModeName(-1), nullptr);

  // The keywords are kept as one string joined by commas, with none in front of the first. A first
  // argument of 1 leaves the string as it is.
  store.appendExcludedKeyword(0, u"alpha");
  store.appendExcludedKeyword(1, u"ignored");
  store.appendExcludedKeyword(0, u"beta");
  EXPECT_EQ(utf8(store.excludedKeywords), "alpha,beta");
}
