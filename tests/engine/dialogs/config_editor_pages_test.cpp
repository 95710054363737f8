// The configuration editor's Tag Names, Attributes and Attribute Groups pages.
#include <gtest/gtest.h>

#include <string>

#include "config_editor_test_support.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_pages.h"
#include "platform/text.h"

namespace {

using cfgedtest::ConfigEditorTest;
using cfgedtest::displayName;

// Tag Names page.
enum : int32_t { tagList = 13, rangeList = 14, endRequired = 15, endOptional = 16, endNone = 17, tagName = 18,
                 newTag = 19, deleteTag = 20, tagCategory = 21, addRange = 35, removeRange = 36, tagCombo = 37,
                 validView = 101, invalidView = 102, ignoreToEnd = 104, tagAnalyze = 106, showMessage = 109,
                 tagMessage = 111, warnNoAttributes = 112 };
// Attributes page.
enum : int32_t { attributeList = 23, tagAttributes = 24, removeAttribute = 25, addAttribute = 26,
                 attributeName = 27, newAttribute = 28, deleteAttribute = 29, attributeCategory = 30, editValues = 32,
                 requiredBox = 33, attributeTagCombo = 102, warnIfMissing = 104, attributeAnalyze = 106,
                 tagLabel = 107, notValidMessage = 109, usedMessage = 110 };
// Attribute Groups page.
enum : int32_t { memberList = 10, groupName = 18, newGroup = 19, deleteGroupEntry = 20, removeMember = 25,
                 // Numbers repeat between the pages: 18 is both tagName and groupName, 25 both
                 // removeAttribute and removeMember, 102 both invalidView and attributeTagCombo. A
                 // test must therefore have the right tab selected before it uses an id. The
                 // groups page also shows attributeList, 23, as the list that members are picked
                 // from.
                 addMember = 26, groupCombo = 114 };

constexpr int tags = CfgStore::tableTags;
constexpr int attributes = CfgStore::tableAttributes;

// The add helpers work on the page that is showing, so the matching tab has to be selected first.
// A successful add also makes the new entry the current one of its page, and the tests rely on
// this: the tag added last is the tag being configured.
class ConfigEditorPages : public ConfigEditorTest {
protected:
  // A new tag, attribute or group through its page; its id.
  int32_t addTag(const std::u16string &name) {
    type(tagName, name);
    click(newTag);
    // findFirstByName gives a table position, or -1 when the name is absent, and getItemId turns
    // that position into an id. The search uses the name as typed, so this helper does not suit a
    // name over 79 units, which is stored cut short.
    return static_cast<int32_t>(store().getItemId(tags, 1, store().findFirstByName(tags, name.c_str())));
  }
  int32_t addAttributeEntry(const std::u16string &name) {
    type(attributeName, name);
    click(newAttribute);
    return static_cast<int32_t>(store().getItemId(attributes, 1, store().findFirstByName(attributes, name.c_str())));
  }
  int32_t addGroup(const std::u16string &name) {
    type(groupName, name);
    click(newGroup);
    // The page puts the parentheses around the name itself, so "A" is typed but "(A)" has to be
    // looked up. Groups live in the attribute table, next to the plain attributes.
    return static_cast<int32_t>(
        store().getItemId(attributes, 1, store().findFirstByName(attributes, (u"(" + name + u")").c_str())));
  }
  // An id stays with its entry, while its position shifts when entries are added or deleted before
  // it. The tag and attribute lists follow table order, so the result is also the index to select
  // there; work it out again after each change.
  int32_t positionOf(int table, int32_t id) {
    return static_cast<int32_t>(store().resolvePosition(table, CfgStore::byId, id));
  }
  // For a tag, k is 0 for the valid range, 1 for the invalid range, 2 for the assigned attributes
  // and 3 for the attributes with groups expanded. For a group, k is 0 for its members. The id
  // must exist, because the entry is used without a null check.
  std::vector<int32_t> list(int table, int32_t id, int64_t k) {
    const IntStore &ids = store().entryById(table, id)->lists[k];
    return ids.count ? std::vector<int32_t>(ids.data, ids.data + ids.count) : std::vector<int32_t>();
  }
};

TEST_F(ConfigEditorPages, NewEntriesKeepTheLimitAndTheNameRules) {
  openEditor();
  // An empty name and one with a blank are refused.
  type(tagName, u"");
  click(newTag);
  // take() empties the record of shown boxes, so each check sees just the boxes since the previous
  // one. The size is asserted before shown[0] is read, since a missing box would otherwise index
  // an empty vector.
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Specify A String");
  EXPECT_EQ(shown[0].mainInstruction, u"Brindle: Specify A String"); // a box without one shows its title
  EXPECT_EQ(shown[0].content, u"You must specify a string.");
  EXPECT_EQ(shown[0].icon, dialog::TaskIcon::error);
  type(tagName, u"two words");
  click(newTag);
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Invalid String"});
  EXPECT_EQ(store().findFirstByName(tags, u"two words"), -1);

  // A name keeps 79 units; the new tag is listed at its place and becomes the tag being configured.
  const std::u16string longName(100, u'n');
  type(tagName, longName);
  click(newTag);
  // addTag is of no use here: it would search for all 100 units, while the stored name has 79. The
  // lookup uses the shortened name instead.
  const auto id = static_cast<int32_t>(
      store().getItemId(tags, 1, store().findFirstByName(tags, longName.substr(0, 79).c_str())));
  ASSERT_GE(id, 0);
  EXPECT_EQ(store().entryById(tags, id)->name.view(), longName.substr(0, 79));
  EXPECT_EQ(control(tagList).items.at(static_cast<size_t>(positionOf(tags, id))),
            displayName(longName.substr(0, 79), id));
  EXPECT_EQ(control(tagCombo).selection, positionOf(tags, id));
  EXPECT_EQ(configuration->editorState[dialogs::stateTag], id);
  // A new tag starts in category 1, which the analysis further down reports as undefined, and with
  // 0 as its end-tag setting.
  EXPECT_EQ(store().entryById(tags, id)->category, 1);
  EXPECT_EQ(store().entryById(tags, id)->getInt(0), 0);
  EXPECT_TRUE(take().empty());

  // A table of 9999 entries takes no more.
  store().beginBuilding();
  // The start value is read once, so the loop adds 9999 minus the present count. With 3 entries it
  // would run n from 3 to 9998 and add 9996. Taking n into the name keeps the added names distinct
  // from each other.
  for (int64_t n = store().count(tags); n < 9999; ++n) {
    EntryParams params;
    params.set(1, 0, 0, 0, 0, 0);
    params.setName(u16::fromUtf8("t" + std::to_string(n)).c_str());
    ASSERT_GE(store().addEntry(tags, params), 0);
  }
  store().finishBuilding();
  // The entries went straight into the store, past the open editor, so a new editor is built from
  // the full table before the limit is tried.
  openEditor();
  type(tagName, u"onemore");
  click(newTag);
  shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Limit Reached");
  EXPECT_EQ(shown[0].mainInstruction, u"Limit reached.");
  EXPECT_EQ(shown[0].content, u"There is a limit of 9999 entries.");
  // The count shows that the refused name was not added before the box appeared.
  EXPECT_EQ(store().count(tags), 9999);
}

TEST_F(ConfigEditorPages, ATagIsNeverInBothRangesOfATag) {
  openEditor();
  const int32_t a = addTag(u"a");
  const int32_t c = addTag(u"c");
  // Tags are created in the order a, c, b, so that b is current and creation order differs from
  // name order. The later check on the range's order depends on that difference.
  const int32_t b = addTag(u"b"); // the tag being configured
  // The view button decides which list addRange and removeRange work on: list 1 while the invalid
  // range is shown, list 0 while the valid range is shown.
  click(invalidView);
  choose(tagList, positionOf(tags, a));
  click(addRange);
  EXPECT_EQ(list(tags, b, 1), std::vector<int32_t>{a});
  EXPECT_EQ(control(rangeList).items, std::vector<std::u16string>{displayName(u"a", a)});
  click(validView);
  EXPECT_TRUE(control(rangeList).items.empty());
  choose(tagList, positionOf(tags, a));
  EXPECT_EQ(control(tagName).text, u"a"); // a selection puts the name into the field
  // Tag a is already in the invalid range of b, so adding it to the valid range has to be refused
  // and list 0 has to stay empty.
  click(addRange);
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Tag Name Already Specifies Invalid Range");
  EXPECT_EQ(shown[0].mainInstruction, u"Tag name already specified.");
  EXPECT_TRUE(list(tags, b, 0).empty());
  // A double click adds; the range keeps the order of the tag table; adding twice is refused.
  doubleClick(tagList, positionOf(tags, c));
  // A tag may stand in its own range, here b in b, unlike a group, which may not hold itself. It
  // is added after c yet listed before it, which shows the range is sorted by table position and
  // not by time of adding.
  doubleClick(tagList, positionOf(tags, b));
  EXPECT_EQ(control(rangeList).items, (std::vector<std::u16string>{displayName(u"b", b), displayName(u"c", c)}));
  doubleClick(tagList, positionOf(tags, c));
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Tag Name Already Specifies Valid Range"});
  // "<-" needs a selection, then removes.
  page().setSelection(rangeList, -1);
  click(removeRange);
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Must Select Item"});
  // A double click in the range list does the same as "<-". Item 0 is b, so c is what remains.
  doubleClick(rangeList, 0);
  EXPECT_EQ(list(tags, b, 0), std::vector<int32_t>{c});
}

TEST_F(ConfigEditorPages, ABuiltInTagsListsAllowRemovingButNotAdding) {
  openEditor();
  const int32_t a = addTag(u"a");
  const int32_t everywhere = 0; // "(everywhere)", a built-in tag
  // The range is filled directly in the store because the page refuses additions to a built-in
  // tag. Choosing the tag in the combo afterwards loads the list from the store.
  store().entryById(tags, everywhere)->lists[0].append(a);
  choose(tagCombo, positionOf(tags, everywhere));
  EXPECT_EQ(configuration->editorState[dialogs::stateTag], everywhere);
  EXPECT_EQ(control(rangeList).items, std::vector<std::u16string>{displayName(u"a", a)});
  choose(tagList, positionOf(tags, a));
  click(addRange);
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Cannot Perform Operation");
  EXPECT_EQ(shown[0].content, u"You cannot do this with a built-in tag name. You must change the tag name being "
                              u"configured to a user defined tag name.");
  // Removing is allowed on the same built-in tag that has just refused an addition, and it shows
  // no box.
  choose(rangeList, 0);
  click(removeRange);
  EXPECT_TRUE(list(tags, everywhere, 0).empty());
  EXPECT_TRUE(control(rangeList).items.empty());
  EXPECT_TRUE(take().empty());

  // Its end-tag radio buttons are all cleared after the box; its check boxes come back as they were.
  click(endOptional);
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Cannot Perform Operation"});
  // click() checks the radio button before it sends the command, as a real button would be by
  // then. The refusal therefore has to undo a visible change, and it does so by clearing all
  // three.
  for (int32_t radio : {endRequired, endOptional, endNone}) EXPECT_FALSE(control(radio).checked) << radio;
  // The stored value is noted first because click() flips the box before the command runs. After
  // the refusal both the box and the store have to match this value again.
  const int32_t ignoreBefore = store().entryById(tags, everywhere)->getInt(1);
  click(ignoreToEnd);
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Cannot Perform Operation"});
  EXPECT_EQ(control(ignoreToEnd).checked, ignoreBefore == 1);
  EXPECT_EQ(store().entryById(tags, everywhere)->getInt(1), ignoreBefore);
  // A built-in tag cannot be deleted.
  choose(tagList, positionOf(tags, everywhere));
  // Delete acts on the entry selected in tagList, not on the tag in the combo, so the selection is
  // set just before it.
  click(deleteTag);
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Cannot Perform Operation"});

  // An ordinary tag takes them.
  choose(tagCombo, positionOf(tags, a));
  click(endNone);
  // Integer 0 of a tag holds the end-tag choice, with 2 for "none"; integer 1 belongs to
  // ignoreToEnd and integer 2 to showMessage.
  EXPECT_EQ(store().entryById(tags, a)->getInt(0), 2);
  EXPECT_TRUE(control(endNone).checked);
  EXPECT_FALSE(control(endRequired).checked);
  click(showMessage);
  EXPECT_EQ(store().entryById(tags, a)->getInt(2), 1);
  choose(tagCategory, 0);
  // The combo works with positions but the tag keeps a category id, so position 0 is converted
  // before the two are compared.
  EXPECT_EQ(store().entryById(tags, a)->category, store().getItemId(CfgStore::tableCategories, 1, 0));
  EXPECT_TRUE(take().empty());
  // No tag being configured: the tag check asks for one.
  configuration->editorState[dialogs::stateTag] = -1;
  // The editor reads the current tag from the configuration's saved state, so a new one is opened
  // after the state is set to -1.
  openEditor();
  click(endRequired);
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Select Tag Name To Be Configured"});
  EXPECT_FALSE(control(endRequired).checked);
}

TEST_F(ConfigEditorPages, TheTagMessageKeeps2047UnitsAndIsStoredBeforeATabSwitch) {
  openEditor();
  const int32_t a = addTag(u"a");
  type(tagMessage, std::u16string(3000, u'm'));
  // Typing changes the control alone; the store still holds an empty message until something makes
  // the editor write its pending fields.
  EXPECT_EQ(store().entryById(tags, a)->strings[0].length, 0);
  editor->selectTab(dialogs::tabPrograms);
  // Leaving the tab writes the text and cuts 3000 units to 2047. On return the field is filled
  // from the store, so it shows the shortened text as well.
  EXPECT_EQ(store().entryById(tags, a)->strings[0].view(), std::u16string(2047, u'm'));
  editor->selectTab(dialogs::tabTagNames);
  EXPECT_EQ(control(tagMessage).text, std::u16string(2047, u'm'));
  EXPECT_FALSE(control(tagMessage).readOnly);
  // Without a tag the field is empty and read-only.
  configuration->editorState[dialogs::stateTag] = -1;
  openEditor();
  EXPECT_TRUE(control(tagMessage).readOnly);
  EXPECT_EQ(control(tagMessage).text, u"");
}

TEST_F(ConfigEditorPages, DeletingATagAsksAndForgetsItWhenItWasCurrent) {
  openEditor();
  const int32_t a = addTag(u"a");
  const int32_t b = addTag(u"b");
  store().entryById(tags, b)->lists[0].append(a);
  // Answers are looked up by box title, and a title without an entry gets the default answer. With
  // IDNO the tag must survive; once the map is cleared, the default answer lets the deletion go
  // ahead.
  answers[u"Brindle: Delete Element?"] = dialog::IDNO;
  choose(tagList, positionOf(tags, b));
  click(deleteTag);
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].mainInstruction, u"Delete element \"" + displayName(u"b", b) + u"\"?");
  EXPECT_NE(store().entryById(tags, b), nullptr);
  answers.clear();
  // Deleting another tag refills the current tag's range.
  choose(tagList, positionOf(tags, a));
  // Tag a is in the valid range of the current tag b, so deleting it has to take its id out of b's
  // list too and redraw that list.
  click(deleteTag);
  EXPECT_EQ(store().findFirstByName(tags, u"a"), -1);
  EXPECT_TRUE(control(rangeList).items.empty());
  // Tag b stays current although its position drops by one when a, which sorts before it, goes.
  // The expected position is therefore computed after the deletion.
  EXPECT_EQ(control(tagCombo).selection, positionOf(tags, b));
  // Deleting the current tag leaves none.
  choose(tagList, positionOf(tags, b));
  click(deleteTag);
  EXPECT_EQ(configuration->editorState[dialogs::stateTag], -1);
  EXPECT_EQ(control(tagCombo).selection, -1);
  EXPECT_EQ(control(tagList).items.size(), static_cast<size_t>(store().count(tags)));
}

TEST_F(ConfigEditorPages, AnalyzeShowsTheThreeBoxesOrTheirGoodTexts) {
  openEditor();
  const int32_t a = addTag(u"a");
  // Boxes left from the setup are dropped, so that the three counted next all come from the
  // analysis.
  take();
  click(tagAnalyze);
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, u"Tag Names With Undefined Categories");
  EXPECT_EQ(shown[0].content, displayName(u"a", a));
  EXPECT_EQ(shown[1].title, u"Tag Names With No Specified Valid Range");
  // The built-in tags with ids 0 and 1 also lack a valid range, so they are listed with a, in
  // table order and separated by single blanks.
  EXPECT_EQ(shown[1].content, displayName(u"(everywhere)", 0) + u" " + displayName(u"(first tag)", 1) + u" " +
                                  displayName(u"a", a));
  EXPECT_EQ(shown[2].title, u"Tag Names With No Attributes");
  for (const cfgedtest::Shown &box : shown) EXPECT_EQ(box.icon, dialog::TaskIcon::information);

  // Every tag in a defined category with a range and an attribute: the good texts.
  for (int64_t p = 0; p < store().count(tags); ++p) {
    TagStore *tag = store().entryAt(tags, p);
    tag->category = 0;
    tag->lists[0].append(a);
    tag->lists[2].append(0);
  }
  click(tagAnalyze);
  shown = take();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].content, u"GOOD: All tag names have been assigned to a category.");
  EXPECT_EQ(shown[1].content, u"GOOD: All tag names have a specified valid range.");
  EXPECT_EQ(shown[2].content, u"GOOD: All tag names have at least one attribute.");
}

TEST_F(ConfigEditorPages, AttributesNeedATagToBeAddedAndADeletedCurrentAttributeIsCleared) {
  openEditor();
  const int32_t t = addTag(u"t");
  // addTag has just made t current, so the state is cleared before the Attributes page is shown.
  // Creating an attribute needs no tag; assigning one does.
  configuration->editorState[dialogs::stateTag] = -1;
  editor->selectTab(dialogs::tabAttributes);
  EXPECT_EQ(control(tagLabel).caption, u"Select tag name to configure");
  const int32_t x = addAttributeEntry(u"x");
  EXPECT_EQ(configuration->editorState[dialogs::stateAttribute], x);
  // Integer 0 is 4 for a new attribute and becomes 3 once requiredBox is checked.
  EXPECT_EQ(store().entryById(attributes, x)->getInt(0), 4);
  choose(attributeList, positionOf(attributes, x));
  click(addAttribute);
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Select Tag Name To Be Configured");
  EXPECT_EQ(shown[0].mainInstruction, u"Select tag name to be configured.");

  // With a tag: added once, in the order of the attribute table.
  choose(attributeTagCombo, positionOf(tags, t));
  EXPECT_EQ(control(tagLabel).caption, displayName(u"t", t));
  doubleClick(attributeList, positionOf(attributes, x));
  EXPECT_EQ(list(tags, t, 2), std::vector<int32_t>{x});
  EXPECT_EQ(control(tagAttributes).items, std::vector<std::u16string>{displayName(u"x", x)});
  // The second double click must leave the list as it was and report the duplicate instead.
  doubleClick(attributeList, positionOf(attributes, x));
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Attribute Already In Tag Attributes List"});

  // Flags, category and messages of the current attribute.
  choose(attributeList, positionOf(attributes, x));
  click(requiredBox);
  EXPECT_EQ(store().entryById(attributes, x)->getInt(0), 3);
  click(warnIfMissing);
  EXPECT_EQ(store().entryById(attributes, x)->getInt(1), 1);
  choose(attributeCategory, 0);
  EXPECT_EQ(control(attributeCategory).selection, 0);
  type(usedMessage, u"used");
  type(notValidMessage, u"not valid");
  // This writes the typed messages to the store without a change of tab. The used message goes to
  // string 0 and the other to string 1.
  editor->storePendingFields();
  EXPECT_EQ(store().entryById(attributes, x)->strings[0].view(), u"used");
  EXPECT_EQ(store().entryById(attributes, x)->strings[1].view(), u"not valid");

  // Edit Attribute Values moves to that tab, the messages stored first.
  type(usedMessage, u"used first");
  // The new text is still pending when the button is clicked, so the jump to the other tab has to
  // store it before the page is replaced.
  click(editValues);
  EXPECT_EQ(editor->currentTab(), dialogs::tabAttributeValues);
  EXPECT_EQ(store().entryById(attributes, x)->strings[0].view(), u"used first");
  editor->selectTab(dialogs::tabAttributes);

  // Deleting it: its fields and category are cleared, and the tag's list loses it.
  choose(attributeList, positionOf(attributes, x));
  click(deleteAttribute);
  shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Delete Attribute?");
  EXPECT_EQ(configuration->editorState[dialogs::stateAttribute], -1);
  EXPECT_EQ(control(usedMessage).text, u"");
  EXPECT_TRUE(control(usedMessage).readOnly);
  EXPECT_EQ(control(attributeCategory).selection, -1);
  EXPECT_FALSE(control(requiredBox).checked);
  // Tag t is still current here; its list is empty because deleting x also removed the id from the
  // tags that hold it.
  EXPECT_TRUE(control(tagAttributes).items.empty());
  EXPECT_EQ(control(attributeList).items.size(), static_cast<size_t>(store().count(attributes)));
  // No attribute: the attribute check asks for one.
  click(warnIfMissing);
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Select Attribute"});
  EXPECT_FALSE(control(warnIfMissing).checked);
}

TEST_F(ConfigEditorPages, GroupsAreStoredInParenthesesAndCannotContainThemselves) {
  openEditor();
  editor->selectTab(dialogs::tabAttributeGroups);
  // The blank in "a b" is accepted for a group, while a tag name with a blank is refused.
  const int32_t g = addGroup(u"a b");
  ASSERT_GE(g, 0);
  TagStore *group = store().entryById(attributes, g);
  EXPECT_EQ(group->name.view(), u"(a b)");
  EXPECT_EQ(group->kind, CfgStore::kindGroup);
  // A group is marked by its kind and has -1 in integer 0, where a plain attribute starts with 4.
  EXPECT_EQ(group->getInt(0), -1);
  const std::u16string shown = displayName(u"(a b)", g) + u" GROUP";
  EXPECT_EQ(control(attributeList).items.at(static_cast<size_t>(positionOf(attributes, g))), shown);
  // groupCombo holds groups alone, so its index is not a table position. The item is read through
  // the combo's own selection, and other tests find it by its text.
  EXPECT_EQ(control(groupCombo).items.at(static_cast<size_t>(control(groupCombo).selection)), shown);
  EXPECT_EQ(control(groupName).text, u"(a b)");
  EXPECT_EQ(configuration->editorState[dialogs::stateGroup], g);
  // A new group becomes the current attribute as well as the current group, since it is an entry
  // of the attribute table.
  EXPECT_EQ(configuration->editorState[dialogs::stateAttribute], g);
  EXPECT_TRUE(take().empty());

  choose(memberList, -1);
  doubleClick(attributeList, positionOf(attributes, g));
  std::vector<cfgedtest::Shown> boxes = take();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, u"Brindle: Attribute Group Cannot Contain Itself");
  EXPECT_EQ(boxes[0].mainInstruction, u"Can't contain itself.");
  EXPECT_TRUE(list(attributes, g, 0).empty());

  // Members: added once, removed with "<-".
  doubleClick(attributeList, positionOf(attributes, 0)); // "(ignore all)"
  EXPECT_EQ(list(attributes, g, 0), std::vector<int32_t>{0});
  doubleClick(attributeList, positionOf(attributes, 0));
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Attribute Already In Attribute Group List"});
  doubleClick(memberList, 0);
  EXPECT_TRUE(list(attributes, g, 0).empty());
  EXPECT_TRUE(control(memberList).items.empty());

  // Without a group "->" asks for one; a group name may not be empty.
  configuration->editorState[dialogs::stateGroup] = -1;
  editor->selectTab(dialogs::tabAttributeGroups);
  doubleClick(attributeList, 0);
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Select Attribute Group To Configure"});
  type(groupName, u"");
  click(newGroup);
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Specify A String"});

  // Deleting the current group leaves none.
  choose(groupCombo, 0);
  EXPECT_EQ(configuration->editorState[dialogs::stateGroup], g);
  choose(attributeList, positionOf(attributes, g));
  click(deleteGroupEntry);
  EXPECT_EQ(configuration->editorState[dialogs::stateGroup], -1);
  EXPECT_TRUE(control(groupCombo).items.empty());
  EXPECT_EQ(store().findFirstByName(attributes, u"(a b)"), -1);
}

TEST_F(ConfigEditorPages, GroupsThatContainEachOtherEndEveryAnalysis) {
  openEditor();
  const int32_t t = addTag(u"t");
  editor->selectTab(dialogs::tabAttributeGroups);
  const int32_t a = addGroup(u"A");
  // B is created last and is thus the current group, so the next double click puts A into B.
  // Choosing A in the combo then lets B go into A and closes the loop.
  const int32_t b = addGroup(u"B");
  // B holds A, then A holds B: both accepted.
  doubleClick(attributeList, positionOf(attributes, a));
  choose(groupCombo, itemStarting(groupCombo, u"(A)"));
  EXPECT_EQ(configuration->editorState[dialogs::stateGroup], a);
  doubleClick(attributeList, positionOf(attributes, b));
  EXPECT_EQ(list(attributes, a, 0), std::vector<int32_t>{b});
  EXPECT_EQ(list(attributes, b, 0), std::vector<int32_t>{a});
  // Only a group placed directly in itself is refused; a loop through a second group is accepted,
  // so code that walks the members has to end by itself.
  EXPECT_TRUE(take().empty());

  editor->selectTab(dialogs::tabAttributes);
  const int32_t x = addAttributeEntry(u"x");
  choose(attributeTagCombo, positionOf(tags, t));
  // The tag gets group A and x goes into B, so x is reached by t to A to B. From B the path leads
  // back to A, and a walk that did not remember its groups would never finish.
  doubleClick(attributeList, positionOf(attributes, a));
  // x in B: assigned through the groups.
  editor->selectTab(dialogs::tabAttributeGroups);
  choose(groupCombo, itemStarting(groupCombo, u"(B)"));
  doubleClick(attributeList, positionOf(attributes, x));

  editor->selectTab(dialogs::tabAttributes);
  choose(attributeList, positionOf(attributes, x));
  click(attributeAnalyze);
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Attribute Analysis Results");
  const std::u16string name = displayName(u"x", x);
  EXPECT_NE(shown[0].content.find(u"\n\nINFO: " + name + u" is not directly assigned to any elements.\n\nINFO: " +
                                  name + u" is assigned to attribute groups: " + displayName(u"(B)", b) + u" GROUP"),
            std::u16string::npos)
      << u16::toUtf8(shown[0].content);
  // Being reachable through a group counts as assigned, so x gets the INFO lines and no CHECK
  // line.
  EXPECT_EQ(shown[0].content.find(u"CHECK: " + name), std::u16string::npos);
  editor->selectTab(dialogs::tabTagNames);
  click(tagAnalyze);
  EXPECT_EQ(take().size(), 3u);
  // The tag's expanded attributes hold x once.
  ASSERT_TRUE(store().refreshTagAttributeLists(true));
  // List 3 holds the attributes with the groups resolved: neither A nor B appears, and x appears
  // once despite the loop.
  EXPECT_EQ(list(tags, t, 3), std::vector<int32_t>{x});
}

TEST_F(ConfigEditorPages, AnalyzeAttributesReportsUnassignedAttributes) {
  openEditor();
  editor->selectTab(dialogs::tabAttributes);
  const int32_t x = addAttributeEntry(u"x");
  click(attributeAnalyze);
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  const std::u16string name = displayName(u"x", x);
  // rfind with position 0 matches at the start of the text and nowhere else, so this line has to
  // open the report.
  EXPECT_EQ(shown[0].content.rfind(u"CHECK: Attributes not assigned to any element: ", 0), 0u);
  EXPECT_NE(shown[0].content.find(u"\n\nCHECK: " + name + u" is not assigned to any element or group.\n\n"),
            std::u16string::npos);
  // A new attribute has no defined category, so x is reported here as well as among the unassigned
  // ones.
  EXPECT_NE(shown[0].content.find(u"CHECK: Attributes with undefined categories: " + name), std::u16string::npos);
}

} // namespace
