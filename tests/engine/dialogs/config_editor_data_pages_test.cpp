// The configuration editor's Attribute Values, Categories, Entities, Programs and Notes pages, driven through their
// models as the view drives them (a control's new state, then its event), over a fixture configuration built here;
// the boxes are recorded and answered by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "engine/config/cfg_test_util.h"
#include "engine/dialogs/config_editor_model.h"
#include "engine/dialogs/config_editor_page_rules.h"
#include "engine/dialogs/config_editor_pages.h"
#include "engine/dialogs/config_editor_test_support.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace {

using namespace dialogs;

// Control numbers of the pages.
enum : int32_t {
  // Control numbers are unique only within a page: 23 is the main list on three pages, and 102 is
  // the editor on both Programs and Notes. A name therefore means something only while its own
  // page is open, and using it on another page reaches a different control.
  valueList = 23, attributeValueList = 10, addValue = 26, removeValue = 25, valueName = 18, newValue = 19,
  deleteValue = 20, valueCategory = 55, attributeLabel = 130, nextAttribute = 112, previousAttribute = 113,
  attributeCombo = 114, caseBox = 110,
  categoryList = 23, activeList = 10, activate = 26, deactivate = 25, cleanButton = 101,
  entityList = 23, entityName = 18, newEntity = 19, deleteEntity = 20, entityCategory = 101, latin1List = 103,
  symbolList = 104, specialList = 106,
  programEdit = 102, tagCombo = 104, programAttributeCombo = 115, startEnabled = 106,
  startTagType = 108, attributeType = 117, functionsType = 118,
  notesEdit = 102, versionEdit = 105,
};

std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }

// The fixture: two built-in tags, the ordinary tags p and oldtag; the built-in attributes, the ordinary align,
// title and oldattr and the group (coreattrs); values with every quoting rule and orphan, which no attribute has;
// the categories Core (active), Extra and Gone (undefined); the entities brdmark and oldent. The old... entries
// and orphan are what Clean removes.
struct Fixture {
  // These are entry ids, to be used with CfgStore::byId, not positions in a table. They stay at -1
  // until build() has run.
  int64_t p = -1, oldtag = -1, align = -1, title = -1, oldattr = -1, group = -1, core = -1, extra = -1, gone = -1,
          orphan = -1, brdmark = -1, oldent = -1;
  std::vector<int64_t> quotedValues; // by quoting rule 0 to 9

  // The order of the steps counts: categories come first because the other entries store a
  // category id, and an entry must exist before its id can join another entry's list.
  void build(CfgStore &store) {
    store.newConfiguration();
    // Adds one entry and returns its id. A failed add is reported with the entry's name, but the
    // build goes on, so later failures may follow from the first one reported.
    auto add = [&](int table, const char16_t *name, int32_t category, uint32_t kind, int32_t int0, int32_t int1) {
      EntryParams params;
      params.setName(name);
      params.set(category, kind, int0, int1, -1, -1);
      const int64_t id = store.addEntry(table, params);
      EXPECT_GE(id, 0) << utf8(name);
      return id;
    };
    core = add(CfgStore::tableCategories, u"Core", -1, CfgStore::kindOrdinary, -1, -1);
    extra = add(CfgStore::tableCategories, u"Extra", -1, CfgStore::kindOrdinary, -1, -1);
    gone = add(CfgStore::tableCategories, u"Gone", -1, CfgStore::kindUndefinedCategory, -1, -1);
    // Makes Core the one active category, which the Categories page then shows in its list on the
    // right.
    store.addFlaggedPosition(core, nullptr);
    const int32_t c = static_cast<int32_t>(core);
    p = add(CfgStore::tableTags, u"p", c, CfgStore::kindOrdinary, 1, 0);
    oldtag = add(CfgStore::tableTags, u"oldtag", static_cast<int32_t>(gone), CfgStore::kindOrdinary, 0, 0);
    align = add(CfgStore::tableAttributes, u"align", c, CfgStore::kindOrdinary, 4, 0);
    title = add(CfgStore::tableAttributes, u"title", c, CfgStore::kindOrdinary, 4, 0);
    oldattr = add(CfgStore::tableAttributes, u"oldattr", static_cast<int32_t>(gone), CfgStore::kindOrdinary, 4, 0);
    group = add(CfgStore::tableAttributes, u"(coreattrs)", c, CfgStore::kindGroup, -1, -1);
    // The group holds title, and p below gets align and the group. So title reaches p only through
    // the group.
    store.addToItemStore(CfgStore::tableAttributes, CfgStore::byId, group, 0, static_cast<int32_t>(title), nullptr);
    for (int64_t attribute : {align, group})
      store.addToItemStore(CfgStore::tableTags, CfgStore::byId, p, 2, static_cast<int32_t>(attribute), nullptr);
    static const char16_t *const names[] = {u"q0", u"q1", u"q2", u"q3", u"q4", u"q5", u"q6", u"q7", u"q8", u"q9"};
    for (int32_t rule = 0; rule < 10; ++rule) {
      // The first integer of a value is its quoting rule, so q0 has rule 0 and q9 has rule 9. All
      // ten also join the list of align, which is where the tests' count of 10 comes from.
      quotedValues.push_back(add(CfgStore::tableValues, names[rule], c, CfgStore::kindOrdinary, rule, 6));
      store.addToItemStore(CfgStore::tableAttributes, CfgStore::byId, align, 0,
                           static_cast<int32_t>(quotedValues.back()), nullptr);
    }
    // It has an active category and a quoting rule like the others, but joins no attribute's list;
    // that alone sets it apart.
    orphan = add(CfgStore::tableValues, u"orphan", c, CfgStore::kindOrdinary, 1, 6);
    brdmark = add(CfgStore::tableEntities, u"brdmark", c, CfgStore::kindOrdinary, -1, -1);
    oldent = add(CfgStore::tableEntities, u"oldent", static_cast<int32_t>(gone), CfgStore::kindOrdinary, -1, -1);
    // Set last, after all the additions, so that the editor starts on a configuration marked as
    // saved.
    store.saved = 1;
  }
};

// Drives one page at a time. open() selects it, the helpers change a control and send its event,
// and the effects are read from three places: the controls, the store and
// configuration->editorState, which holds the current value, attribute, tag and program type.
// Boxes collect in shown and get their reply from answers, looked up by title, so a reply must be
// set before the click that needs it.
class DataPages : public cfgedtest::ConfigEditorTest {
protected:
  void SetUp() override {
    ConfigEditorTest::SetUp();
    // The base class must have set up its store first. No editor exists yet, so pages opened later
    // see the finished fixture.
    fixture.build(store());
  }

  ConfigEditorPage &open(int32_t tab) {
    // The editor is created at the first call, not in SetUp(), which lets a test change the store
    // or the editor state beforehand. Later calls only select the tab, and leaving a page makes it
    // store its edits.
    if (!editor) openEditor();
    editor->selectTab(tab);
    return editor->page();
  }
  // The row of an item of a list or combo box, -1 when it has none.
  int32_t rowOf(int32_t id, std::u16string_view item) {
    const std::vector<std::u16string> &items = control(id).items;
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int32_t>(found - items.begin());
  }
  // The display name of an entry.
  std::u16string shownName(int table, int64_t id) {
    // Copied into a string of its own, because tests keep using the name after the entry has been
    // deleted.
    return std::u16string(store().getDisplayName(table, CfgStore::byId, id).view());
  }
  void chooseItem(int32_t id, std::u16string_view item) {
    const int32_t row = rowOf(id, item);
    // A fatal failure leaves only this helper, not the test that called it; the test goes on with
    // the old selection.
    ASSERT_GE(row, 0) << utf8(item);
    choose(id, row);
  }
  // Returns a list rather than a single number, so that no checked button and several checked
  // buttons both show up in a comparison.
  std::vector<int32_t> checkedQuotingButtons() {
    std::vector<int32_t> checked;
    for (const QuotingRule &rule : kQuotingRules)
      if (control(rule.button).checked) checked.push_back(rule.button);
    return checked;
  }
  // The titles of the boxes shown so far (kept).
  std::vector<std::u16string> shownTitles() const {
    std::vector<std::u16string> out;
    for (const cfgedtest::Shown &box : shown) out.push_back(box.title);
    return out;
  }

  Fixture fixture;
};

// --- Attribute Values -----------------------------------------------------------------------------------------------

TEST_F(DataPages, AValueShowsTheRadioButtonOfItsQuotingRuleAndRulesThreeToSixNone) {
  open(tabAttributeValues);
  for (int32_t rule = 0; rule < 10; ++rule) {
    chooseItem(valueList, shownName(CfgStore::tableValues, fixture.quotedValues[static_cast<size_t>(rule)]));
    // A result of 0 means that the rule has no button. For rules 3 to 6 the expected list is
    // therefore empty, and all the radio buttons must be off.
    const int button = quotingButtonOf(rule);
    EXPECT_EQ(checkedQuotingButtons(), button ? std::vector<int32_t>{button} : std::vector<int32_t>{}) << rule;
    EXPECT_FALSE(control(caseBox).checked);
    EXPECT_EQ(control(valueName).text, store().name(CfgStore::tableValues, CfgStore::byId,
                                                     fixture.quotedValues[static_cast<size_t>(rule)]).view());
  }
  // The last value chosen in the loop, q9, is the current one, and the clicks below act on it.
  EXPECT_EQ(configuration->editorState[stateValue], fixture.quotedValues[9]);
  // A click on a radio button sets the rule; the case box the case rule.
  click(103);
  // Button 103 stands for rule 1, so the rule of q9 goes from 9 to 1 in the store at once, without
  // leaving the page.
  EXPECT_EQ(store().getItemInt(CfgStore::tableValues, CfgStore::byId, fixture.quotedValues[9], 0), 1);
  EXPECT_EQ(checkedQuotingButtons(), std::vector<int32_t>{103});
  click(caseBox);
  EXPECT_EQ(store().getItemInt(CfgStore::tableValues, CfgStore::byId, fixture.quotedValues[9], 1), kCaseSensitive);
  EXPECT_TRUE(shown.empty());
}

TEST_F(DataPages, AValueTheAttributeHasAlreadyIsRefusedAndAnotherJoinsItsList) {
  open(tabAttributeValues);
  chooseItem(attributeCombo, shownName(CfgStore::tableAttributes, fixture.align));
  EXPECT_EQ(control(attributeLabel).caption, shownName(CfgStore::tableAttributes, fixture.align));
  // All ten q values, since the fixture puts each of them in the list of align.
  EXPECT_EQ(control(attributeValueList).items.size(), 10u);
  chooseItem(valueList, shownName(CfgStore::tableValues, fixture.quotedValues[2]));
  click(addValue);
  // The refusal is one box, and the list must keep its ten items: q2 may not appear twice.
  ASSERT_EQ(shownTitles(), std::vector<std::u16string>{u"Brindle: Attribute Value Already In Value List"});
  EXPECT_EQ(shown[0].mainInstruction, u"Attribute value already added.");
  EXPECT_EQ(control(attributeValueList).items.size(), 10u);
  // orphan joins at its place in the table's order (after the q values).
  chooseItem(valueList, shownName(CfgStore::tableValues, fixture.orphan));
  // A double click on a value does the same as the add button with that row selected, and the
  // unchanged number of boxes shows that it was not refused.
  doubleClick(valueList, control(valueList).selection);
  EXPECT_EQ(shown.size(), 1u);
  ASSERT_EQ(control(attributeValueList).items.size(), 11u);
  // The new value is expected in the first row, ahead of q0 to q9, not at the end where it was
  // added.
  EXPECT_EQ(control(attributeValueList).items[0], shownName(CfgStore::tableValues, fixture.orphan));
  EXPECT_TRUE(store()
                  .getItemStore(CfgStore::tableAttributes, CfgStore::byId, fixture.align, 0)
                  ->contains(static_cast<int32_t>(fixture.orphan)));
  // "<-" takes it out again.
  choose(attributeValueList, 0);
  click(removeValue);
  EXPECT_FALSE(store()
                   .getItemStore(CfgStore::tableAttributes, CfgStore::byId, fixture.align, 0)
                   ->contains(static_cast<int32_t>(fixture.orphan)));
  EXPECT_EQ(control(attributeValueList).items.size(), 10u);
  // A group or built-in attribute takes no values.
  chooseItem(attributeCombo, shownName(CfgStore::tableAttributes, fixture.group));
  // The group does hold title in its store, but that is an attribute and not a value, so the list
  // stays empty.
  EXPECT_TRUE(control(attributeValueList).items.empty());
  chooseItem(valueList, shownName(CfgStore::tableValues, fixture.orphan));
  click(addValue);
  EXPECT_EQ(shown.back().title, u"Brindle: Cannot Perform Operation");
  EXPECT_EQ(shown.back().content, u"You cannot perform this operation with this special attribute.");
}

TEST_F(DataPages, DeletingAValueAnsweredNoKeepsItAndWithAGroupConfiguredLeavesItsListEmpty) {
  open(tabAttributeValues);
  chooseItem(attributeCombo, shownName(CfgStore::tableAttributes, fixture.group));
  const std::u16string orphan = shownName(CfgStore::tableValues, fixture.orphan);
  chooseItem(valueList, orphan);
  // With No, the value must remain both in the list box and in the store.
  answers[u"Brindle: Delete Attribute Value?"] = dialog::IDNO;
  click(deleteValue);
  ASSERT_EQ(shownTitles(), std::vector<std::u16string>{u"Brindle: Delete Attribute Value?"});
  EXPECT_EQ(shown[0].mainInstruction, u"Delete attribute value \"" + orphan + u"\"?");
  EXPECT_NE(rowOf(valueList, orphan), -1);
  EXPECT_GE(store().findFirstByName(CfgStore::tableValues, u"orphan"), 0);
  answers[u"Brindle: Delete Attribute Value?"] = dialog::IDYES;
  click(deleteValue);
  EXPECT_EQ(rowOf(valueList, orphan), -1);
  // A name that is not found gives a negative position.
  EXPECT_LT(store().findFirstByName(CfgStore::tableValues, u"orphan"), 0);
  // The deleted value was the current one, so the state goes back to -1 and no longer points at an
  // entry that is gone. The chosen attribute is not touched, as the check on the group below
  // shows.
  EXPECT_EQ(configuration->editorState[stateValue], -1);
  EXPECT_TRUE(control(attributeValueList).items.empty());
  EXPECT_EQ(configuration->editorState[stateAttribute], fixture.group);
  // A built-in value type cannot be deleted.
  chooseItem(valueList, shownName(CfgStore::tableValues, 0));
  click(deleteValue);
  EXPECT_EQ(shown.back().title, u"Brindle: Cannot Perform Operation");
}

TEST_F(DataPages, NextAttributeWrapsToTheFirstOrdinaryOneAndPrevGoesBack) {
  open(tabAttributeValues);
  chooseItem(attributeCombo, shownName(CfgStore::tableAttributes, fixture.title)); // the last ordinary attribute
  // The ordinary attributes stand in the order align, oldattr, title. From title the next one
  // wraps to align, then comes oldattr, and two steps back lead through align and wrap again to
  // title. The group and the built-in attributes are passed over.
  click(nextAttribute);
  EXPECT_EQ(configuration->editorState[stateAttribute], fixture.align);
  // The combo box has to follow the state, or the page would show one attribute and edit another.
  EXPECT_EQ(control(attributeCombo).selection, rowOf(attributeCombo, shownName(CfgStore::tableAttributes, fixture.align)));
  click(nextAttribute);
  EXPECT_EQ(configuration->editorState[stateAttribute], fixture.oldattr);
  click(previousAttribute);
  click(previousAttribute);
  EXPECT_EQ(configuration->editorState[stateAttribute], fixture.title);
}

TEST_F(DataPages, WithoutAnOrdinaryAttributeNextAndPrevChangeNothing) {
  // The entries go before the page is opened, so its lists are filled without them and the search
  // for an ordinary attribute has nothing to find.
  for (int64_t id : {fixture.align, fixture.title, fixture.oldattr})
    store().deleteEntry(CfgStore::tableAttributes, CfgStore::byId, id);
  open(tabAttributeValues);
  click(nextAttribute);
  click(previousAttribute);
  EXPECT_EQ(configuration->editorState[stateAttribute], -1);
  chooseItem(attributeCombo, shownName(CfgStore::tableAttributes, fixture.group));
  click(nextAttribute);
  // With the group selected, the search must end after one round and keep the selection, not clear
  // it or stop at a built-in entry.
  EXPECT_EQ(configuration->editorState[stateAttribute], fixture.group);
  click(previousAttribute);
  EXPECT_EQ(configuration->editorState[stateAttribute], fixture.group);
  EXPECT_TRUE(shown.empty());
}

TEST_F(DataPages, AnalyzeNamesTheUnassignedValuesAndTheUndefinedCategories) {
  open(tabAttributeValues);
  click(106);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Attribute Value Analysis Results");
  // The value types that no attribute of the fixture has are named too, orphan last.
  const std::u16string &text = shown[0].content;
  // Searching backwards from position 0 can only match at the very start, so this tests that the
  // text begins with the check.
  EXPECT_EQ(text.rfind(u"CHECK: Attribute values not assigned to any attribute: ", 0), 0u) << utf8(text);
  // The name is followed directly by the blank line and the next paragraph, which proves that
  // orphan ends the list of unassigned values and that no undefined category is reported yet.
  EXPECT_NE(text.find(u", " + shownName(CfgStore::tableValues, fixture.orphan) +
                      u"\n\nGOOD: There are no attribute values with undefined categories."),
            std::u16string::npos)
      << utf8(text);
  // A value of the undefined category, which an attribute has.
  store().setItemCategory(CfgStore::tableValues, CfgStore::byId, fixture.orphan, static_cast<int32_t>(fixture.gone));
  // Now orphan has an attribute but a bad category, so it must move from the first paragraph to
  // the second.
  store().addToItemStore(CfgStore::tableAttributes, CfgStore::byId, fixture.title, 0,
                         static_cast<int32_t>(fixture.orphan), nullptr);
  click(106);
  const std::u16string &again = shown.back().content;
  // A name followed by a blank line would be the end of the first list, where orphan stood before.
  EXPECT_EQ(again.find(shownName(CfgStore::tableValues, fixture.orphan) + u"\n\n"), std::u16string::npos);
  EXPECT_NE(again.find(u"\n\nCHECK: Attribute values with undefined categories: " +
                       shownName(CfgStore::tableValues, fixture.orphan)),
            std::u16string::npos)
      << utf8(again);
}

// --- Categories -----------------------------------------------------------------------------------------------------

TEST_F(DataPages, AnActiveCategoryIsNotActivatedTwiceAndComesBackAfterDeactivating) {
  open(tabCategories);
  const std::u16string core = shownName(CfgStore::tableCategories, fixture.core);
  EXPECT_EQ(control(activeList).items, std::vector<std::u16string>{core});
  chooseItem(categoryList, core);
  EXPECT_EQ(control(18).text, u"Core");
  click(activate);
  ASSERT_EQ(shownTitles(), std::vector<std::u16string>{u"Brindle: Category is Already Active"});
  EXPECT_EQ(shown[0].mainInstruction, u"Category is already active.");
  // The box names the category by its display name, the same text that the list shows.
  EXPECT_EQ(shown[0].content, u"The category " + core + u" is already in the Active Categories Listbox.");
  choose(activeList, 0);
  click(deactivate);
  EXPECT_TRUE(control(activeList).items.empty());
  // Both the list box and the store are checked after each step, since either could change without
  // the other.
  EXPECT_FALSE(store().isCategoryActive(fixture.core));
  chooseItem(categoryList, core);
  click(activate);
  EXPECT_EQ(control(activeList).items, std::vector<std::u16string>{core});
  EXPECT_TRUE(store().isCategoryActive(fixture.core));
  // Extra joins in the categories' order, double-clicked.
  doubleClick(categoryList, rowOf(categoryList, shownName(CfgStore::tableCategories, fixture.extra)));
  EXPECT_EQ(control(activeList).items,
            (std::vector<std::u16string>{core, shownName(CfgStore::tableCategories, fixture.extra)}));
  // Still only the box from the first refusal: activating again after the removal and the double
  // click asked nothing.
  EXPECT_EQ(shown.size(), 1u);
  // Built-in categories cannot be activated; "<-" needs a selection.
  chooseItem(categoryList, shownName(CfgStore::tableCategories, 0));
  click(activate);
  EXPECT_EQ(shown.back().title, u"Brindle: Cannot Perform Operation");
  // With no row selected there is nothing to take out, so the button answers with a box and leaves
  // the list alone.
  choose(activeList, -1);
  click(deactivate);
  EXPECT_EQ(shown.back().content, u"You must first select an item from the Active Categories List Box.");
}

TEST_F(DataPages, ANewCategoryMayHoldBlanksButNotBeEmpty) {
  open(tabCategories);
  type(18, u"");
  click(19);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Specify A String");
  EXPECT_EQ(shown[0].content, u"Please specify a string.");
  type(18, u"My own rules");
  click(19);
  const int64_t position = store().findFirstByName(CfgStore::tableCategories, u"My own rules");
  ASSERT_GE(position, 0);
  // A category belongs to no category itself, so the new entry has -1 there.
  EXPECT_EQ(store().entryAt(CfgStore::tableCategories, position)->category, -1);
  // The list shows the whole table in table order, so the row of the new entry must equal its
  // position. The argument 1 asks for the name by position instead of by id.
  EXPECT_EQ(rowOf(categoryList, store().getDisplayName(CfgStore::tableCategories, 1, position).view()), position);
}

TEST_F(DataPages, CleanDeletesTheEntriesOfAnUndefinedCategoryAndReportsTheCounts) {
  open(tabCategories);
  answers[u"Brindle: Clean Configuration?"] = dialog::IDNO;
  click(cleanButton);
  EXPECT_EQ(shownTitles(), std::vector<std::u16string>{u"Brindle: Clean Configuration?"});
  EXPECT_GE(store().findFirstByName(CfgStore::tableTags, u"oldtag"), 0);
  answers[u"Brindle: Clean Configuration?"] = dialog::IDYES;
  click(cleanButton);
  // The three boxes are the question answered No, the question answered Yes, and the result. The
  // first run must not have added a result box.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].title, u"Brindle: Cleaning Results");
  // Three of the entries go because their category is Gone. The fourth, orphan, has the active
  // category Core and goes because no attribute lists it.
  EXPECT_EQ(shown[2].content, u"1 tag names deleted, 1 attributes deleted, 1 attribute values deleted, and 1 "
                                    u"entities deleted.");
  for (auto [table, name] : {std::pair{CfgStore::tableTags, u"oldtag"}, {CfgStore::tableAttributes, u"oldattr"},
                             {CfgStore::tableValues, u"orphan"}, {CfgStore::tableEntities, u"oldent"}})
    EXPECT_LT(store().findFirstByName(table, name), 0) << utf8(name);
  // One entry of each table must survive; q9 stays because align lists it.
  for (auto [table, name] : {std::pair{CfgStore::tableTags, u"p"}, {CfgStore::tableAttributes, u"title"},
                             {CfgStore::tableValues, u"q9"}, {CfgStore::tableEntities, u"brdmark"}})
    EXPECT_GE(store().findFirstByName(table, name), 0) << utf8(name);
}

// --- Entities -------------------------------------------------------------------------------------------------------

TEST_F(DataPages, AnEntityOfTheReferenceListsIsAddedWithItsNumberAndDeletedAfterYes) {
  open(tabEntities);
  EXPECT_EQ(control(latin1List).items.size(), 100u);
  EXPECT_EQ(control(symbolList).items.size(), 124u);
  EXPECT_EQ(control(specialList).items.size(), 32u);
  EXPECT_TRUE(std::is_sorted(control(specialList).items.begin(), control(specialList).items.end(),
                             [](const std::u16string &a, const std::u16string &b) {
                               // The order is checked with the store's own name comparison, not by
                               // plain character order, which could differ from it.
                               return CfgStore::compareNames(a.c_str(), static_cast<int64_t>(a.size()), b.c_str(),
                                                             static_cast<int64_t>(b.size())) < 0;
                             }));
  // The reference lists cannot be selected.
  choose(latin1List, 3);
  // Choosing a row has to leave no selection, because these lists are only for looking up names.
  EXPECT_EQ(control(latin1List).selection, -1);
  const std::u16string eacute = control(latin1List).items[static_cast<size_t>(rowOf(latin1List, u"eacute"))];
  type(entityName, eacute);
  click(newEntity);
  const int64_t position = store().findFirstByName(CfgStore::tableEntities, u"eacute");
  ASSERT_GE(position, 0);
  const int64_t id = store().getItemId(CfgStore::tableEntities, 1, position);
  const std::u16string displayed = shownName(CfgStore::tableEntities, id);
  // The display name carries the id, filled with zeros to four digits: an id of 57 would give
  // "eacute (0057)", with two zeros in front.
  EXPECT_EQ(displayed, u"eacute (" + u16::fromUtf8(std::string(4 - std::to_string(id).size(), '0') +
                                                    std::to_string(id)) + u")");
  EXPECT_EQ(control(entityList).selection, rowOf(entityList, displayed));
  // A new entity starts in the category with id 1 until the combo box gives it another.
  EXPECT_EQ(control(entityCategory).selection, rowOf(entityCategory, shownName(CfgStore::tableCategories, 1)));
  // Its category from the combo box.
  chooseItem(entityCategory, shownName(CfgStore::tableCategories, fixture.core));
  EXPECT_EQ(store().entryAt(CfgStore::tableEntities, position)->category, fixture.core);
  EXPECT_TRUE(shown.empty());
  answers[u"Brindle: Delete Character Entity?"] = dialog::IDYES;
  click(deleteEntity);
  ASSERT_EQ(shownTitles(), std::vector<std::u16string>{u"Brindle: Delete Character Entity?"});
  EXPECT_EQ(shown[0].content, u"Are you sure you want to delete the character entity \"" + displayed + u"\"?");
  EXPECT_LT(store().findFirstByName(CfgStore::tableEntities, u"eacute"), 0);
  EXPECT_EQ(rowOf(entityList, displayed), -1);
  EXPECT_EQ(control(entityCategory).selection, -1);
  // A built-in entity keeps its category.
  chooseItem(entityList, shownName(CfgStore::tableEntities, 0));
  chooseItem(entityCategory, shownName(CfgStore::tableCategories, fixture.core));
  EXPECT_EQ(shown.back().content, u"You cannot perform this operation with a built-in character entity.");
  // The refusal must also undo what the combo box shows: the store keeps category 0, and the
  // selection returns to that category's row.
  EXPECT_EQ(store().entryById(CfgStore::tableEntities, 0)->category, 0);
  EXPECT_EQ(control(entityCategory).selection, rowOf(entityCategory, shownName(CfgStore::tableCategories, 0)));
}

// --- Programs -------------------------------------------------------------------------------------------------------

TEST_F(DataPages, AProgramOfSixtyThousandUnitsIsEditableOneMoreIsShownReadOnlyAndKept) {
  const std::u16string atLimit(60000, u'x');
  // The program is written straight to the store, before the page exists, so the page meets it as
  // a loaded configuration would bring it.
  store().setTagStringStore(CfgStore::tableTags, CfgStore::byId, fixture.p, kTagStartProgram, atLimit.c_str());
  configuration->editorState[stateTag] = static_cast<int32_t>(fixture.p);
  open(tabPrograms);
  EXPECT_TRUE(control(startTagType).checked);
  EXPECT_EQ(control(programEdit).text, atLimit);
  EXPECT_FALSE(control(programEdit).readOnly);
  EXPECT_NE(control(programEdit).syntax, nullptr) << "the editor is coloured by the rule language's scheme";
  EXPECT_NE(control(programEdit).colors, nullptr);

  // 60001 units, one above the limit. The page then shows a notice in place of the program, and
  // that notice must never be stored as if it were the program.
  const std::u16string above = atLimit + u"y";
  store().setTagStringStore(CfgStore::tableTags, CfgStore::byId, fixture.p, kTagStartProgram, above.c_str());
  open(tabPrograms);
  EXPECT_EQ(control(programEdit).text, std::u16string(kProgramTooLargeText));
  EXPECT_TRUE(control(programEdit).readOnly);
  // The new text is put into the control although it is read-only. Leaving the page must not write
  // it back, so the store keeps all 60001 units.
  type(programEdit, u"typed over it");
  editor->selectTab(tabNotes);
  EXPECT_EQ(store().getTagStringStore(CfgStore::tableTags, CfgStore::byId, fixture.p, kTagStartProgram)->view(),
            above);
}

TEST_F(DataPages, SwitchingFromTheStartTagToFunctionsStoresTheStartTagProgramFirst) {
  configuration->editorState[stateTag] = static_cast<int32_t>(fixture.p);
  open(tabPrograms);
  type(programEdit, u"if ($n == 1) {\n  Message(1, MSG_WARNING, \"one\");\n}");
  click(functionsType);
  // The program is in the store although the page was never left: changing the program type stores
  // the old text before the new one is loaded. Line ends become CR LF on the way.
  EXPECT_EQ(std::u16string(store().getTagStringStoreText(CfgStore::tableTags, CfgStore::byId, fixture.p,
                                                         kTagStartProgram)),
            u"if ($n == 1) {\r\n  Message(1, MSG_WARNING, \"one\");\r\n}");
  EXPECT_EQ(configuration->editorState[stateProgramType], 6);
  // The functions belong to no tag or attribute; they are a named string of the configuration,
  // number 5.
  EXPECT_EQ(control(programEdit).text, store().namedStrings[5].view());
  EXPECT_FALSE(control(programEdit).readOnly);
  // The attribute program is the attribute's string 2.
  chooseItem(programAttributeCombo, shownName(CfgStore::tableAttributes, fixture.title));
  click(attributeType);
  type(programEdit, u"Message(1, MSG_ERROR, \"title\");");
  editor->selectTab(tabTagNames);
  EXPECT_EQ(std::u16string(store().getTagStringStoreText(CfgStore::tableAttributes, CfgStore::byId, fixture.title,
                                                         kAttributeProgram)),
            u"Message(1, MSG_ERROR, \"title\");");
  // String 1 of the attribute must stay empty, which shows that the program went to its own slot
  // and to no other.
  EXPECT_EQ(std::u16string(store().getTagStringStoreText(CfgStore::tableAttributes, CfgStore::byId, fixture.title,
                                                         1)),
            u"");
  EXPECT_TRUE(shown.empty());
}

TEST_F(DataPages, ABuiltInTagsProgramIsReadOnlyAndNotStoredBack) {
  open(tabPrograms);
  // Without a tag the editor prompts, read-only.
  EXPECT_EQ(control(programEdit).text, std::u16string(kProgramPromptText));
  EXPECT_TRUE(control(programEdit).readOnly);
  EXPECT_EQ(control(tagCombo).selection, -1);
  EXPECT_TRUE(shown.empty()); // the start-tag program asks nothing
  // The end-tag and attribute programs say what is missing.
  click(109);
  EXPECT_EQ(shownTitles(), std::vector<std::u16string>{u"Brindle: Select Tag Name To Be Configured"});
  EXPECT_TRUE(control(programEdit).readOnly);
  click(attributeType);
  EXPECT_EQ(shown.back().title, u"Brindle: Select Attribute To Be Configured");
  EXPECT_EQ(control(programEdit).text, std::u16string(kProgramPromptText));
  click(startTagType);
  shown.clear();
  chooseItem(tagCombo, shownName(CfgStore::tableTags, 1)); // (first tag)
  EXPECT_TRUE(control(programEdit).readOnly);
  // Copied before typing, to be compared with the store after the page has been left.
  const std::u16string before(store().getTagStringStoreText(CfgStore::tableTags, CfgStore::byId, 1, kTagStartProgram));
  type(programEdit, u"Message(1, MSG_ERROR, \"x\");");
  editor->selectTab(tabNotes);
  EXPECT_EQ(store().getTagStringStoreText(CfgStore::tableTags, CfgStore::byId, 1, kTagStartProgram), before);
  // Its switch is refused too.
  open(tabPrograms);
  click(startEnabled);
  EXPECT_EQ(shown.back().title, u"Brindle: Cannot Perform Operation");
  // The click is refused, so the check box must go back to unchecked and agree with the store.
  EXPECT_FALSE(control(startEnabled).checked);
  // An ordinary tag's switch is its integer 4.
  chooseItem(tagCombo, shownName(CfgStore::tableTags, fixture.p));
  click(startEnabled);
  EXPECT_EQ(store().getItemInt(CfgStore::tableTags, CfgStore::byId, fixture.p, kStartEnabled), 1);
  EXPECT_TRUE(control(startEnabled).checked);
}

// --- Notes, saving and loading ---------------------------------------------------------------------------------------

TEST_F(DataPages, TheVersionTakesAtMostNineDigits) {
  // A longer stored version (a file's) shows cut and stays whole while nobody edits it.
  store().setNamedString(1, u"default configuration 1");
  open(tabNotes);
  // Nine units of the longer text are shown. As nothing is typed, leaving the page must not store
  // this cut form over the whole one.
  EXPECT_EQ(control(versionEdit).text, u"default c");
  editor->selectTab(tabTagNames);
  EXPECT_EQ(store().namedStrings[1].view(), u"default configuration 1");
  open(tabNotes);
  EXPECT_EQ(control(versionEdit).maxLength, 9);
  EXPECT_TRUE(control(versionEdit).digitsOnly);
  type(versionEdit, u"123456789");
  // Ten digits are one too many, and the next text has a letter. Each is refused as a whole, so
  // the nine digits typed before remain.
  type(versionEdit, u"1234567890");
  type(versionEdit, u"12a");
  EXPECT_EQ(control(versionEdit).text, u"123456789");
  editor->selectTab(tabTagNames);
  EXPECT_EQ(store().namedStrings[1].view(), u"123456789");
}

TEST_F(DataPages, NotesAreStoredOnAPageSwitchAndSurviveSaveAndLoad) {
  const std::u16string file = u16::fromUtf8(folder + "/notes.cfg");
  saveChoices = {file};
  openChoices = {file};
  open(tabNotes);
  type(notesEdit, u"First line\nsecond line");
  type(versionEdit, u"42");
  editor->selectTab(tabCategories);
  // Leaving the page stores both fields, and the single line feed becomes CR LF.
  EXPECT_EQ(store().namedStrings[0].view(), u"First line\r\nsecond line");
  EXPECT_EQ(store().namedStrings[1].view(), u"42");
  answers[u"Brindle: Change Default Configuration File?"] = dialog::IDNO;
  editor->saveConfigAs();
  EXPECT_EQ(shownTitles(), (std::vector<std::u16string>{u"Brindle: Success",
                                                         u"Brindle: Change Default Configuration File?"}));
  EXPECT_EQ(store().saved, 1);
  // Marks the memory apart from the file: after loading, the old text can only have come from the
  // file.
  store().setNamedString(0, u"changed in memory");
  shown.clear();
  answers[u"Brindle: Load Configuration?"] = dialog::IDYES;
  editor->loadConfig(); // asks before the change is lost
  EXPECT_EQ(shown.front().title, u"Brindle: Load Configuration?");
  EXPECT_EQ(store().namedStrings[0].view(), u"First line\r\nsecond line");
  // Loading brings the editor back to the first tab, so the Notes page has to be opened again to
  // see the loaded text.
  EXPECT_EQ(editor->currentTab(), tabTagNames);
  open(tabNotes);
  EXPECT_EQ(control(notesEdit).text, u"First line\r\nsecond line");
  EXPECT_EQ(control(versionEdit).text, u"42");
}

TEST_F(DataPages, AnEditedConfigurationReloadsEqualAndItsProgramExportHasThePagesProgram) {
  const std::u16string file = u16::fromUtf8(folder + "/edited.cfg");
  saveChoices = {file};
  // Edits on every page: a quoting rule, a category, an entity, a tag program, the notes.
  open(tabAttributeValues);
  chooseItem(valueList, shownName(CfgStore::tableValues, fixture.orphan));
  // Gives orphan another quoting rule, so the saved file holds a value that differs from the
  // fixture.
  click(104);
  open(tabCategories);
  doubleClick(categoryList, rowOf(categoryList, shownName(CfgStore::tableCategories, fixture.extra)));
  open(tabEntities);
  type(entityName, u"hellip");
  click(newEntity);
  configuration->editorState[stateTag] = static_cast<int32_t>(fixture.p);
  open(tabPrograms);
  click(startEnabled);
  const std::u16string program = u"// the paragraph\nMessage(1, MSG_COMMENT, \"a paragraph\");";
  type(programEdit, program);
  open(tabNotes);
  type(notesEdit, u"Round trip");
  // The notes are stored when their page is left, so this switch has to come before saving.
  editor->selectTab(tabTagNames);
  editor->saveConfigAs();
  ASSERT_EQ(store().saved, 1);

  // A second, separate store reads the file, so that equal content proves what was written and not
  // what was still in memory.
  CfgStore reloaded;
  ASSERT_EQ(reloaded.loadFile(file.c_str(), StrStore(), StrStore(), -1, nullptr), 0);
  cfgtest::expectSameContent(store(), reloaded);

  // The program export writes the program as the page shows it.
  const std::string exported = folder + "/programs.xml";
  // The export asks for its file name in the box's input field.
  dialog::setTaskPresenter([&](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    answer.button = dialog::IDOK;
    // Only a box with an input field gets the file name; any other keeps the text it came with.
    answer.inputText = request.hasInput ? u16::fromUtf8(exported) : request.inputText;
    return true;
  });
  store().exportPrograms(nullptr);
  // Opened in binary mode so that CR LF reaches the comparison unchanged on Windows.
  std::ifstream in(exported, std::ios::binary);
  ASSERT_TRUE(in) << "no export";
  std::ostringstream text;
  text << in.rdbuf();
  const std::string xml = text.str();
  const size_t element = xml.find("type=\"TAGNAME\"");
  ASSERT_NE(element, std::string::npos) << xml;
  // The search starts at the tag element found above, so a name "p" in an earlier element does not
  // count.
  EXPECT_NE(xml.find("name=\"p\"", element), std::string::npos);
  // The pattern includes the closing tag, so the whole program is compared, with its comment, CR
  // LF and quotes as they are and nothing added at the end.
  EXPECT_NE(xml.find(">// the paragraph\r\nMessage(1, MSG_COMMENT, \"a paragraph\");</program>", element),
            std::string::npos)
      << xml;
}

} // namespace
