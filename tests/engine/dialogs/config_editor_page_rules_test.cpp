// The frame-free rules of the configuration editor's values, categories, entities, programs and notes pages.
#include "engine/dialogs/config_editor_page_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/config/cfg_store.h"
#include "engine/dialogs/entity_reference_lists.h"

namespace {

using namespace dialogs;

// A store with one ordinary tag, one built-in tag, one attribute and two categories.
struct PageStore : ::testing::Test {
  CfgStore store;
  // Ids of the entries that SetUp adds; -1 stands for an entry that does not exist.
  int64_t tag = -1, builtinTag = -1, attribute = -1, html = -1, extra = -1;

  // One params object serves all the entries, so each addEntry uses whatever was set last. "Mine"
  // changes only the name and takes its other values from "HTML 4.01".
  void SetUp() override {
    store.newConfiguration();
    EntryParams params;
    params.setName(u"blink");
    params.set(1, CfgStore::kindOrdinary, 0, 0, 0, 0);
    tag = store.addEntry(CfgStore::tableTags, params);
    params.setName(u"body");
    // The second value makes the difference between the two tags: 1 here for the built-in one,
    // kindOrdinary for "blink".
    params.set(1, 1, 0, 0, 0, 0);
    builtinTag = store.addEntry(CfgStore::tableTags, params);
    params.setName(u"data-x");
    params.set(1, CfgStore::kindOrdinary, 4, 0, 0, 0);
    attribute = store.addEntry(CfgStore::tableAttributes, params);
    // The store has to count this category among its htmlCategories and "Mine" not; the test of
    // the active categories relies on both.
    params.setName(u"HTML 4.01");
    params.set(-1, CfgStore::kindOrdinary, -1, -1, -1, -1);
    html = store.addEntry(CfgStore::tableCategories, params);
    params.setName(u"Mine");
    extra = store.addEntry(CfgStore::tableCategories, params);
    // A fatal failure in SetUp keeps the test body from running, so no test works with an id of -1
    // by accident.
    ASSERT_GE(tag, 0);
    ASSERT_GE(builtinTag, 0);
    ASSERT_GE(attribute, 0);
    ASSERT_GE(html, 0);
    ASSERT_GE(extra, 0);
    // Set last, after the entries are added, so that a test can recognise a change by saved
    // becoming 0.
    store.saved = 1;
  }
};

TEST(ValuesPageRules, EveryQuotingRuleHasItsButtonAndTheOthersNone) {
  // Checking both directions also rules out two rows that share a rule or a button, because a
  // lookup could return only one of them.
  for (const QuotingRule &row : kQuotingRules) {
    EXPECT_EQ(quotingButtonOf(row.rule), row.button) << row.rule;
    EXPECT_EQ(quotingRuleOf(row.button), row.rule) << row.button;
  }
  // The two lookups report a miss differently: 0 when a rule has no button, -1 when a button has
  // no rule.
  for (int32_t rule : {3, 4, 5, 6, -1, 10}) EXPECT_EQ(quotingButtonOf(rule), 0) << rule;
  EXPECT_EQ(quotingRuleOf(106), -1); // no button of the group has that number
  EXPECT_EQ(quotingButtonOf(kNewValueQuoting), 103);
}

TEST_F(PageStore, ACategoryIsListedActiveWhenActivatedOrAttachedByARun) {
  EXPECT_FALSE(isCategoryListedActive(store, extra));
  ASSERT_TRUE(store.addFlaggedPosition(extra, nullptr));
  EXPECT_TRUE(isCategoryListedActive(store, extra));
  // Activation is undone completely by removing the position; no trace of it keeps the category
  // listed as active.
  store.removeFlaggedPosition(extra);
  EXPECT_FALSE(isCategoryListedActive(store, extra));
  // The HTML categories a run attaches count as active too.
  EXPECT_FALSE(isCategoryListedActive(store, html));
  // A second way to be active: no position was added for this category, yet it counts as long as
  // the store's extra set contains it.
  store.extraActiveCategories = store.htmlCategories;
  EXPECT_TRUE(isCategoryListedActive(store, html));
  EXPECT_FALSE(isCategoryListedActive(store, extra));
  store.extraActiveCategories = nullptr;
  // No category selected is answered with false and needs no check by the caller.
  EXPECT_FALSE(isCategoryListedActive(store, -1));
}

TEST(ProgramsPageRules, TheTypesAreTheEightOfThePageEachOnce) {
  std::set<int32_t> types;
  std::set<int> buttons;
  for (const ProgramType &row : kProgramTypes) {
    types.insert(row.type);
    buttons.insert(row.button);
    // Comparing addresses finds a type that occurs in two rows, which the set above would silently
    // merge: the lookup can return only one of the rows.
    EXPECT_EQ(programType(row.type), &row);
    // A row has a named string index exactly when its program is kept in a named string; the other
    // rows hold a negative number.
    EXPECT_EQ(row.namedString >= 0, row.place == ProgramPlace::namedString) << row.type;
  }
  EXPECT_EQ(types, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(buttons.size(), 8u);
  // 8 and -1 lie just outside the types 0 to 7 and give null, so a caller has to test the result
  // before using it.
  EXPECT_EQ(programType(8), nullptr);
  EXPECT_EQ(programType(-1), nullptr);
}

TEST(ProgramsPageRules, AProgramOfTheLimitIsEditableOneUnitMoreIsNot) {
  // The limit is inclusive: a text of exactly kProgramEditLimit units can still be edited, and one
  // more unit cannot.
  const std::u16string atLimit(static_cast<size_t>(kProgramEditLimit), u'x');
  ProgramEditorText shown = programEditorText(atLimit, false);
  EXPECT_EQ(shown.text.size(), atLimit.size());
  EXPECT_FALSE(shown.readOnly);
  // Size and origin are separate reasons for read-only; here the text would fit.
  EXPECT_TRUE(programEditorText(atLimit, true).readOnly); // a built-in entry's program
  const std::u16string above = atLimit + u"y";
  shown = programEditorText(above, false);
  // Above the limit the notice replaces the program's text. The field has to be read-only then, or
  // the notice could be edited and stored as if it were the program.
  EXPECT_EQ(shown.text, std::u16string_view(kProgramTooLargeText));
  EXPECT_TRUE(shown.readOnly);
  EXPECT_NE(shown.text.find(u"Sorry, this program is too large to edit in this basic editor."), std::u16string::npos);
}

TEST_F(PageStore, AProgramIsStoredWhereItsTypeKeepsIt) {
  struct Case {
    int32_t type;
    int table;
    int string; // -1: the named string
    int namedString;
  } cases[] = {
      {0, CfgStore::tableTags, kTagStartProgram, -1},      {4, CfgStore::tableTags, kTagEndProgram, -1},
      {5, CfgStore::tableAttributes, kAttributeProgram, -1}, {1, -1, -1, 4}, {3, -1, -1, 3}, {2, -1, -1, 2},
      {6, -1, -1, 5}, {7, -1, -1, 6},
  };
  for (const Case &c : cases) {
    // The text carries the type's digit, for example Message("type 4"); for type 4. A program
    // stored in another type's place is therefore noticed.
    const std::u16string text = u"Message(\"type " + std::u16string(1, static_cast<char16_t>(u'0' + c.type)) + u"\");";
    // Reset in each round, so that the 0 checked below comes from this call and not from an
    // earlier one.
    store.saved = 1;
    ASSERT_TRUE(storeProgramText(store, c.type, tag, attribute, text)) << c.type;
    EXPECT_EQ(store.saved, 0) << c.type;
    // The type is not the index: type 1 is kept in named string 4, type 6 in 5 and type 7 in 6,
    // while 2 and 3 match their own numbers.
    if (c.namedString >= 0) {
      EXPECT_EQ(store.namedStrings[c.namedString].view(), text) << c.type;
    } else {
      // Both ids are passed for every type, and the type decides which one is used.
      const int64_t id = c.table == CfgStore::tableTags ? tag : attribute;
      EXPECT_EQ(std::u16string_view(store.getTagStringStoreText(c.table, CfgStore::byId, id, c.string)), text)
          << c.type;
    }
  }
  // The attribute's program is its string 2; its string 1 (the message of a value that does not validate) stays.
  EXPECT_EQ(std::u16string_view(store.getTagStringStoreText(CfgStore::tableAttributes, CfgStore::byId, attribute, 1)),
            u"");
  // Without the entry nothing is stored.
  EXPECT_FALSE(storeProgramText(store, 0, -1, attribute, u"x"));
  // The id is not negative but belongs to no attribute, so a check for -1 alone would not be
  // enough.
  EXPECT_FALSE(storeProgramText(store, 5, tag, 9000, u"x"));
  EXPECT_FALSE(storeProgramText(store, 8, tag, attribute, u"x"));
  // At most 99999 units are stored.
  const std::u16string huge(static_cast<size_t>(kProgramStoreLimit) + 5, u'z');
  // Type 6 goes to named string 5. A text that is too long is cut and the call still returns true:
  // of 100004 units, 99999 are kept.
  ASSERT_TRUE(storeProgramText(store, 6, tag, attribute, huge));
  EXPECT_EQ(store.namedStrings[5].length, kProgramStoreLimit);
}

TEST_F(PageStore, TheVersionTakesNineDigitsAndTheNotesTheirLimit) {
  // An empty version is allowed, and leading zeros count as digits like the others.
  for (const char16_t *text : {u"", u"1", u"123456789", u"000000000"}) EXPECT_TRUE(isVersionText(text));
  // Refused are a tenth digit and anything that is not a digit, including a space or a sign that
  // number parsing might accept.
  for (const char16_t *text : {u"1234567890", u"12a", u"1.2", u" 1", u"-1"}) EXPECT_FALSE(isVersionText(text));
  storeNotes(store, u"Notes of mine");
  storeVersion(store, u"20261230");
  EXPECT_EQ(store.namedStrings[kNotesString].view(), u"Notes of mine");
  EXPECT_EQ(store.namedStrings[kVersionString].view(), u"20261230");
  EXPECT_EQ(store.saved, 0);
  storeNotes(store, std::u16string(static_cast<size_t>(kNotesLimit) + 1, u'n'));
  // Storing does not refuse a long version as isVersionText does, but keeps its first nine digits:
  // "12345678901" becomes "123456789".
  storeVersion(store, u"12345678901");
  EXPECT_EQ(store.namedStrings[kNotesString].length, kNotesLimit);
  EXPECT_EQ(store.namedStrings[kVersionString].view(), u"123456789");
}

// The Entities page's reference lists: the HTML 4.01 sets, sorted as the editor's lists are.
TEST(EntitiesPageRules, TheReferenceListsHoldTheHtml401SetsSorted) {
  // HTML 4.01 has 96 Latin-1 entities; this list also holds amp, gt, lt and quot, which makes 100.
  EXPECT_EQ(std::size(kLatin1EntityNames), 100u);
  EXPECT_EQ(std::size(kSymbolEntityNames), 124u);
  EXPECT_EQ(std::size(kSpecialEntityNames), 32u);
  const auto sorted = [](const char16_t *const *first, const char16_t *const *last) {
    return std::is_sorted(first, last, [](const char16_t *a, const char16_t *b) {
      const std::u16string_view x(a), y(b);
      const int folded = CfgStore::compareNames(a, static_cast<int64_t>(x.size()), b, static_cast<int64_t>(y.size()));
      // Names that compareNames treats as equal are ordered by their code units. Where it ties
      // "Alpha" with "alpha", the capital comes first, as 65 is less than 97.
      return folded != 0 ? folded < 0 : x < y;
    });
  };
  EXPECT_TRUE(sorted(std::begin(kLatin1EntityNames), std::end(kLatin1EntityNames)));
  EXPECT_TRUE(sorted(std::begin(kSymbolEntityNames), std::end(kSymbolEntityNames)));
  EXPECT_TRUE(sorted(std::begin(kSpecialEntityNames), std::end(kSpecialEntityNames)));
  const auto holds = [](const auto &list, std::u16string_view name) {
    // Comparing a view with a pointer compares the characters, not the addresses, and case counts:
    // "Omega" is not found as "omega".
    return std::any_of(std::begin(list), std::end(list), [&](const char16_t *n) { return name == n; });
  };
  for (const char16_t *name : {u"amp", u"gt", u"lt", u"quot", u"nbsp", u"eacute", u"yuml"})
    EXPECT_TRUE(holds(kLatin1EntityNames, name));
  for (const char16_t *name : {u"alpha", u"Omega", u"hellip", u"diams"}) EXPECT_TRUE(holds(kSymbolEntityNames, name));
  // "amp" is expected here and in the Latin-1 list as well, so the lists overlap and their sizes
  // do not add up to the number of different names.
  for (const char16_t *name : {u"OElig", u"euro", u"zwnj", u"amp"}) EXPECT_TRUE(holds(kSpecialEntityNames, name));
  // A name from the special list must not be found here, which also shows that the helper can
  // return false.
  EXPECT_FALSE(holds(kLatin1EntityNames, u"euro"));
}

} // namespace
