// Importing a document's messages from fake result handles: the summary, the main-list rule over source, category and
// option bits, the categories, message types without counts, repeated imports and the handle's ownership; and the
// search patterns made from a message's words.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/str_store.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor_test_support.h"
#include "job_engine_fake.h"
#include "ui/editor_control_ops.h"

namespace {

using editortest::FakeResult;

// Imports messages from fake result handles into documents and checks the lists, counts and
// categories that come out, then tests search patterns on plain strings. A test fills a fake
// result by number, gives that number to a document with setResultHandle and lets importMessages
// or importResults read it. The option words in globals steer where a message is listed, so they
// are set before the import. The documents are locals of the tests and are destroyed before the
// fixture's fake engine, which counts how often each handle is freed.
class ResultImportTest : public testing::Test {
protected:
  void SetUp() override { globals = editortest::makeGlobals(); }
  // Indexing creates the result on first use, so naming a handle is enough to make it known to the
  // fake engine.
  FakeResult &result(int64_t handle) { return engine.results[handle]; }

  editortest::JobEngineFake engine;
  std::unique_ptr<EditorGlobals> globals;
};

TEST_F(ResultImportTest, NoMessagesGiveAnEmptySummaryAndTheLoadedFlag) {
  result(40).integers[6003] = 0;
  fileinfoclass document(nullptr);
  document.setResultHandle(40, 0);
  // The first import answers 0 even when there is nothing to import; a later one answers 3 under
  // the same flag.
  EXPECT_EQ(document.importResults(8), 0);
  EXPECT_EQ(document.results.messages.loaded, 1);
  EXPECT_TRUE(document.results.messages.items.empty());
  for (int64_t entry = 0; entry < summaryentry::count; ++entry) EXPECT_EQ(document.results.messages.summary[entry], 0) << entry;
}

// One message of a type, source and category under option bits: where it is listed and counted.
struct PlacementCase {
  const char *name;
  int32_t type;
  int32_t source;
  const char16_t *category;
  uint32_t flags2V45;
  uint32_t flags5;
  bool inMainList;
  const char16_t *filedUnder; // the category record made, or null for none
  int64_t listEntry;          // the list count of its type that goes up (0: none)
};

// A message with neither source nor category goes to the main list. Otherwise an option has to
// admit it: 0x10 for a category, 0x40 for CSS, 0x1000 for accessibility, and 0x2000000 in flags5
// for errors. The list entry is the first count of its group plus the place of its type, where
// types 1, 2, 4, 3 have places 0, 1, 2, 3. The groups start at 5 for categories, 9 for CSS and 13
// for accessibility, so an accessibility message of type 3 counts at 13 + 3 = 16.
const PlacementCase placementCases[] = {
    {"general without category", 1, 0, u"", 0, 0, true, nullptr, 0},
    {"css without category", 1, messagesource::css, u"", 0, 0, false, u"No Category", 9},
    {"accessibility without category", 2, messagesource::accessibility, u"", 0, 0, false, u"No Category", 14},
    {"general with category", 2, 0, u"Obsolete", 0, 0, false, u"Obsolete", 6},
    {"general with category, grouped in main", 2, 0, u"Obsolete", 0x10, 0, true, u"Obsolete", 6},
    {"css with css in main", 4, messagesource::css, u"General", 0x40, 0, true, u"General", 11},
    {"css with accessibility in main", 4, messagesource::css, u"General", 0x1000, 0, false, u"General", 11},
    {"accessibility with accessibility in main", 3, messagesource::accessibility, u"Images", 0x1000, 0, true,
     u"Images", 16},
    {"accessibility error, errors always in main", 1, messagesource::accessibility, u"Images", 0, 0x2000000, true,
     u"Images", 13},
    {"accessibility comment, errors always in main", 3, messagesource::accessibility, u"Images", 0, 0x2000000, false,
     u"Images", 16},
    {"css and accessibility counted as css", 2, messagesource::css | messagesource::accessibility, u"", 0, 0, false,
     u"No Category", 10},
};

TEST_F(ResultImportTest, TheMainListRuleOverSourceCategoryAndOptions) {
  for (const PlacementCase &row : placementCases) {
    SCOPED_TRACE(row.name);
    globals->options->flags2V45 = row.flags2V45;
    globals->options->flags5 = row.flags5;
    // Drops the message of the previous row, since addMessage would otherwise add a second one to
    // result 41.
    engine.results.clear();
    result(41).addMessage(row.type, 3, row.source, u"text", row.category);
    fileinfoclass document(nullptr);
    document.setResultHandle(41, 0);
    document.importMessages();
    ASSERT_EQ(document.results.messages.items.size(), 1u);
    const EditorMessage &message = *document.results.messages.items[0];
    EXPECT_EQ(message.inMainList != 0, row.inMainList);
    const IntStore &summary = document.results.messages.summary;
    const int32_t mainCount = row.inMainList ? 1 : 0;
    EXPECT_EQ(summary[summaryentry::mainTotal], mainCount);
    // The counts do not follow the type numbers: type 4 comes before type 3, so type 4 is at
    // offset 2 and type 3 at offset 3.
    EXPECT_EQ(summary[summaryentry::mainFirst + (row.type == 3 ? 3 : row.type == 4 ? 2 : row.type - 1)], mainCount);
    if (row.filedUnder) {
      ASSERT_EQ(document.results.categories.size(), 1u);
      EXPECT_EQ(document.results.categories[0]->name, row.filedUnder);
      EXPECT_EQ(message.category, row.filedUnder);
    } else {
      EXPECT_TRUE(document.results.categories.empty());
    }
    int32_t listed = 0;
    // Adding up the whole range of list counts shows that the message was counted in one list at
    // most; the check of the single entry then shows that it was the right one.
    for (int64_t entry = summaryentry::groupedFirst; entry < summaryentry::mainTotal; ++entry)
      listed += summary[entry];
    EXPECT_EQ(listed, row.listEntry ? 1 : 0);
    if (row.listEntry) {
      EXPECT_EQ(summary[row.listEntry], 1);
    }
    // The overall counts of errors and warnings go by type alone, whether or not the message
    // reached the main list.
    EXPECT_EQ(summary[summaryentry::errors], row.type == 1 ? 1 : 0);
    EXPECT_EQ(summary[summaryentry::warnings], row.type == 2 ? 1 : 0);
  }
}

TEST_F(ResultImportTest, EveryFieldIsReadAndCategoriesAreSortedWithoutRegardToCase) {
  FakeResult &data = result(42);
  data.addMessage(1, 7, messagesource::css, u"a <b> & c", u"zeta");
  data.addMessage(2, 0, messagesource::css, u"second", u"Alpha");
  data.addMessage(4, 2, messagesource::css, u"third", u"ZETA");
  // The second half of each key is the message's number, counted from 1, so these fields all
  // belong to the first message. Each gets a different value, so that two fields read into the
  // wrong members would be noticed.
  data.fields[{15002, 1}] = 5;
  data.fields[{15003, 1}] = 3;
  data.fields[{15005, 1}] = 11;
  data.fields[{15014, 1}] = 12;
  data.fields[{15015, 1}] = 2024010100;
  data.fields[{15017, 1}] = 9;
  data.texts[{12006, 1}] = u"more";
  fileinfoclass document(nullptr);
  document.setResultHandle(42, 0);
  document.importMessages();
  ASSERT_EQ(document.results.messages.items.size(), 3u);
  const EditorMessage &first = *document.results.messages.items[0];
  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(first.owner, &document);
  EXPECT_EQ(first.line, 7);
  EXPECT_EQ(first.lineText, u"7");
  EXPECT_EQ(first.character, 5);
  EXPECT_EQ(first.length, 3);
  EXPECT_EQ(first.value15005, 11);
  EXPECT_EQ(first.value15014, 12);
  EXPECT_EQ(first.messageId, 2024010100);
  EXPECT_EQ(first.notForced, 1);
  EXPECT_EQ(first.typeName, u"Error");
  // The image follows the order of the counts and not the type number: types 1, 2 and 4 give 0, 1
  // and 2.
  EXPECT_EQ(first.image, 0);
  ASSERT_TRUE(first.extraText);
  EXPECT_EQ(*first.extraText, u"more");
  const EditorMessage &second = *document.results.messages.items[1];
  EXPECT_EQ(second.lineText, u"");
  // A message without the extra text holds no string at all, which is different from holding an
  // empty one.
  EXPECT_FALSE(second.extraText);
  EXPECT_EQ(second.image, 1);
  EXPECT_EQ(document.results.messages.items[2]->image, 2);
  // "zeta" and "ZETA" are one category, after "Alpha".
  ASSERT_EQ(document.results.categories.size(), 2u);
  EXPECT_EQ(document.results.categories[0]->name, u"Alpha");
  // The spelling met first names the category; "ZETA" joins it without changing the name.
  EXPECT_EQ(document.results.categories[1]->name, u"zeta");
  EXPECT_EQ(document.results.categories[1]->displayText, u"<b>zeta</b>");
  EXPECT_EQ(document.results.messages.summary[summaryentry::cssTotal], 3);
}

TEST_F(ResultImportTest, ACategoryNameIsEscapedInItsDisplayText) {
  result(43).addMessage(1, 1, messagesource::css, u"x", u"<Fonts & \"Text\">");
  fileinfoclass document(nullptr);
  document.setResultHandle(43, 0);
  document.importMessages();
  ASSERT_EQ(document.results.categories.size(), 1u);
  // The name is escaped before the bold tags are put around it. Escaping afterwards would turn the
  // tags themselves into visible text. Quotation marks stay as they are.
  EXPECT_EQ(document.results.categories[0]->displayText, u"<b>&lt;Fonts &amp; \"Text\"&gt;</b>");
}

TEST_F(ResultImportTest, AMessageOfAnUnknownTypeCountsOnlyInTheTotal) {
  result(44).addMessage(5, 2, 0, u"odd");
  fileinfoclass document(nullptr);
  document.setResultHandle(44, 0);
  document.importMessages();
  ASSERT_EQ(document.results.messages.items.size(), 1u);
  // A type without an image gets -1, so code that uses image as an index has to allow for it.
  EXPECT_EQ(document.results.messages.items[0]->image, -1);
  EXPECT_EQ(document.results.messages.summary[0], 1);
  // Starts at 1 because entry 0 is the total, the one count that takes in a message of any type.
  for (int64_t entry = 1; entry < summaryentry::count; ++entry) EXPECT_EQ(document.results.messages.summary[entry], 0) << entry;
}

TEST_F(ResultImportTest, ASecondImportDoesNothingAndFlag8ThenAnswers3) {
  result(45).addMessage(1, 2, 0, u"once");
  fileinfoclass document(nullptr);
  document.setResultHandle(45, 0);
  EXPECT_EQ(document.importResults(8), 0);
  ASSERT_EQ(document.results.messages.items.size(), 1u);
  const EditorMessage *kept = document.results.messages.items[0].get();
  // The result changes behind the document's back. Since the loaded flag is set, neither call
  // below reads the handle again, and the pointer kept above shows that the old message was not
  // even rebuilt.
  result(45).addMessage(2, 3, 0, u"added later");
  EXPECT_EQ(document.importResults(8), 3);
  document.importMessages();
  ASSERT_EQ(document.results.messages.items.size(), 1u);
  EXPECT_EQ(document.results.messages.items[0].get(), kept);
  EXPECT_EQ(document.results.messages.summary[0], 1);
}

TEST_F(ResultImportTest, TheSameHandleTwiceChangesNothingAndFlag2KeepsTheHeldOne) {
  result(46).addMessage(1, 2, 0, u"held");
  result(47);
  fileinfoclass document(nullptr);
  document.setResultHandle(46, 0);
  document.importMessages();
  // Setting the held handle again must not count as a replacement: freeing it here would leave the
  // document with a dead handle, and its loaded messages would be lost.
  document.setResultHandle(46, 0);
  EXPECT_EQ(document.results.messages.loaded, 1);
  EXPECT_EQ(engine.timesFreed(46), 0u);
  // With flag 2 the document keeps 46 and frees the offered 47 at once. The caller gives up the
  // new handle in either case and must not free it as well.
  document.setResultHandle(47, 2);
  EXPECT_EQ(document.results.handle, 46);
  EXPECT_EQ(engine.timesFreed(47), 1u);
  EXPECT_EQ(document.results.messages.loaded, 1);
  // Without flag 2 the new handle replaces the held one, which is freed.
  document.setResultHandle(47, 0);
  EXPECT_EQ(engine.timesFreed(46), 1u);
  // The loaded flag falls back to 0 so that the next import reads the new handle.
  EXPECT_EQ(document.results.messages.loaded, 0);
}

TEST_F(ResultImportTest, ClearingWithFlags9KeepsATakenOverHandleAlive) {
  result(48).addMessage(1, 2, 0, u"kept");
  fileinfoclass document(nullptr);
  document.setResultHandle(48, 0);
  // Clearing normally frees the handle. With clearKeepHandle the document merely forgets it, and
  // whoever takes it over becomes responsible for freeing it.
  document.clearResults(fileinfoclass::clearClear | fileinfoclass::clearKeepHandle);
  EXPECT_EQ(document.results.handle, -1);
  EXPECT_EQ(engine.timesFreed(48), 0u);
  // The object that took the handle over imports from it.
  fileinfoclass other(nullptr);
  other.setResultHandle(48, 0);
  other.importMessages();
  ASSERT_EQ(other.results.messages.items.size(), 1u);
  EXPECT_EQ(other.results.messages.items[0]->text, u"kept");
}

TEST_F(ResultImportTest, WithoutAHandleTheImportOnlySetsTheLoadedFlag) {
  // A document that was given no handle has nothing to read, yet it is marked as loaded, so later
  // calls do not try again.
  fileinfoclass document(nullptr);
  document.importMessages();
  EXPECT_EQ(document.results.messages.loaded, 1);
  EXPECT_TRUE(document.results.messages.items.empty());
}

// The searches of a message find words that hold characters of the pattern language, and only whole words.
struct SearchCase {
  const char16_t *word;
  const char16_t *text;
  bool found;
};

// The word has to be escaped, or "a.b" would match "axb" and the plus signs of "c++" would act as
// repeats. The usual word boundary \b does not help at the ends either: between "+" and a space
// there is none, so "c++ daily" would be missed. The case "c++x" makes sure that a following
// letter still rules out a match.
TEST(MessageSearchPatterns, KeywordsAreSearchedAsWritten) {
  const SearchCase cases[] = {
      {u"c++", u"we write c++ daily", true},   {u"c++", u"we write c daily", false},
      {u"c++", u"c++x", false},                {u"day", u"every day.", true},
      {u"day", u"everyday", false},            {u"a.b", u"axb", false},
      {u"(x)", u"call (x) now", true},         {u"$5", u"costs $5 today", true},
  };
  for (const SearchCase &row : cases) {
    const StrStore pattern(keywordSearchPattern(row.word).c_str());
    EXPECT_EQ(StrStore(row.text).matchesRegex(pattern), row.found) << StrStore(row.word).view().size();
  }
  // The repeated word may be separated by more than one space, as in "c++  c++", but both
  // occurrences must be complete: "c++ c" does not count.
  const StrStore repeated(repeatedWordSearchPattern(u"c++").c_str());
  EXPECT_TRUE(StrStore(u"in c++  c++ too").matchesRegex(repeated));
  EXPECT_FALSE(StrStore(u"in c++ c too").matchesRegex(repeated));
}

} // namespace
