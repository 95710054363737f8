// Editing the configuration: deleting and renaming entries, id lists, active categories, cleaning and the analyses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exception.h"
#include "cfg_test_util.h"
#include "engine/config/cfg_store.h"
#include "platform/dialog.h"

using cfgtest::toVector;
using cfgtest::utf8;

namespace {

// Every position holds an entry whose map element is that position, the entries are in the table order, and every
// other map element is -1.
::testing::AssertionResult consistent(const CfgStore &store, int table) {
  // Each entry must map to its own position, and two entries can't share one map element. Once the
  // number of mapped ids equals the number of entries, no element is left over for an id that has
  // no entry, such as one just deleted.
  const IntStore &map = store.idMaps[table];
  int64_t mapped = 0;
  for (int64_t i = 0; i < map.count; ++i)
    if (map[i] != -1) ++mapped;
  if (mapped != store.count(table))
    return ::testing::AssertionFailure() << mapped << " ids mapped for " << store.count(table) << " entries";
  for (int64_t p = 0; p < store.count(table); ++p) {
    const TagStore *entry = store.entryAt(table, p);
    if (!entry) return ::testing::AssertionFailure() << "no entry at " << p;
    // The bound is tested first, so an id past the end of the map is reported as a failure instead
    // of being used as an index.
    if (entry->id >= map.count || map[entry->id] != p)
      return ::testing::AssertionFailure() << "id " << entry->id << " not mapped to " << p;
    // Equal neighbours fail as well as reversed ones: the order has to be strict.
    if (p && CfgStore::compareEntries(store.entryAt(table, p - 1), entry) >= 0)
      return ::testing::AssertionFailure() << "out of order at " << p;
  }
  return ::testing::AssertionSuccess();
}

// Names come out by position, so comparing the result with a list checks the sort order along with
// the content.
std::vector<std::string> names(const CfgStore &store, int table) {
  std::vector<std::string> out;
  for (int64_t p = 0; p < store.count(table); ++p) out.push_back(utf8(store.entryAt(table, p)->name));
  return out;
}

// Comparing instead of subtracting keeps the result right for ids far apart, where a difference
// could overflow. Passed to the store's list edits, it keeps those lists in ascending id order.
int compareIds(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Answers every task dialog with a fixed button and records it.
class Answer {
public:
  // Requests are kept in the order they were shown, so shown[0] is the first dialog and shown[1]
  // the one that followed it.
  std::vector<dialog::TaskDialogRequest> shown;
  int button;
  // The presenter is global and its lambda holds this object's address, so the object has to stay
  // in place while dialogs can appear. Returning true with the button set stands for the user's
  // click.
  explicit Answer(int answer) : button(answer) {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &out) {
      shown.push_back(request);
      out.button = button;
      return true;
    });
  }
  // This removes whatever presenter is installed, not just this object's own. Two overlapping
  // instances would therefore leave the longer-lived one without its presenter, which is why tests
  // needing several answers put them in separate scopes.
  ~Answer() { dialog::setTaskPresenter(nullptr); }
};

// Categories (all) 0, (undefined) 1, HTML 2, Old 3.
struct Config {
  CfgStore store;
  int32_t all, undefined, html, old;
  Config() {
    all = int32_t(store.addBuiltinEntry(3, u"(all)", -1, CfgStore::kindAllCategories, -1, -1, -1));
    undefined = int32_t(store.addBuiltinEntry(3, u"(undefined)", -1, CfgStore::kindUndefinedCategory, -1, -1, -1));
    html = int32_t(store.addEntryEx(3, u"HTML", -1, 0, -1, -1, 0));
    old = int32_t(store.addEntryEx(3, u"Old", -1, 0, -1, -1, 0));
  }
  // The value -2 stands for the HTML category, because a default argument can't refer to the
  // member html. Tests pass another category, such as undefined, to place an entry elsewhere.
  int32_t tag(const char16_t *name, int32_t category = -2) {
    return int32_t(store.addEntryEx(0, name, -1, 0, 0, -1, category == -2 ? html : category));
  }
  int32_t attribute(const char16_t *name, uint32_t kind = 0, int32_t category = -2) {
    return int32_t(store.addEntryEx(1, name, -1, kind, 4, -1, category == -2 ? html : category));
  }
  int32_t value(const char16_t *name, uint32_t kind = 0, int32_t category = -2) {
    return int32_t(store.addEntryEx(2, name, -1, kind, 1, 6, category == -2 ? html : category));
  }
  // The 0 makes the third argument an id; a 1 there would make it a position. The result is
  // dereferenced unchecked, so the entry and its list k must exist.
  IntStore &list(int table, int32_t id, int k) { return *store.getItemStore(table, 0, id, k); }
  // The length of a tag's expanded attribute list (list 3), brought up to date first.
  int64_t expandedCount(int32_t tagId) {
    // The expansion takes a position, which changes when the table is edited, so it is looked up
    // from the id on each call.
    store.expandTagAttributes(store.resolvePosition(CfgStore::tableTags, CfgStore::byId, tagId), false);
    return list(CfgStore::tableTags, tagId, 3).count;
  }
};

} // namespace

TEST(CfgEdit, DeleteKeepsTheTableSortedAndTheIdMapRight) {
  Config c;
  // Ids follow the order of creation, giving A 0, C 1 and b 2, while positions follow the names
  // ignoring case, giving A, b, C.
  const int32_t a = c.tag(u"A"), cc = c.tag(u"C"), b = c.tag(u"b");
  EXPECT_EQ(names(c.store, 0), (std::vector<std::string>{"A", "b", "C"}));
  // The map is indexed by id and holds positions: C (id 1) is at position 2 and b (id 2) at
  // position 1.
  EXPECT_EQ(toVector(c.store.idMaps[0]), (std::vector<int32_t>{0, 2, 1}));
  // Set by hand so that the deletion's reset to 0 can be seen.
  c.store.saved = 1;

  ASSERT_TRUE(c.store.deleteEntry(0, 0, a));
  EXPECT_EQ(names(c.store, 0), (std::vector<std::string>{"b", "C"}));
  // Removing position 0 moves the others down by one: C goes from 2 to 1, b from 1 to 0, and the
  // deleted id 0 is left as -1.
  EXPECT_EQ(toVector(c.store.idMaps[0]), (std::vector<int32_t>{-1, 1, 0}));
  EXPECT_TRUE(consistent(c.store, 0));
  EXPECT_EQ(c.store.saved, 0);

  // The free id is taken again, at the entry's sorted place.
  EXPECT_EQ(c.tag(u"B2"), a);
  EXPECT_EQ(names(c.store, 0), (std::vector<std::string>{"b", "B2", "C"}));
  EXPECT_TRUE(consistent(c.store, 0));

  EXPECT_FALSE(c.store.deleteEntry(0, 0, -1));
  EXPECT_FALSE(c.store.deleteEntry(0, 1, 3));              // a position beyond the table
  EXPECT_FALSE(c.store.deleteEntry(6, 1, 0));
  EXPECT_THROW(c.store.deleteEntry(0, 0, 50), Exception);  // beyond the id map

  // The id in a now belongs to B2, so these three deletions empty the table. All ids are then
  // free, and the next entry gets 0 again.
  for (int32_t id : {b, cc, a}) ASSERT_TRUE(c.store.deleteEntry(0, 0, id));
  EXPECT_EQ(c.store.count(0), 0);
  EXPECT_TRUE(consistent(c.store, 0));
  EXPECT_EQ(c.tag(u"new"), 0);
  EXPECT_TRUE(consistent(c.store, 0));

  // The spare table is edited like the others.
  const int64_t spare = c.store.addEntryEx(5, u"x", -1, 0, -1, -1, 0);
  EXPECT_TRUE(c.store.deleteEntry(5, 0, spare));
  EXPECT_EQ(c.store.count(5), 0);
}

TEST(CfgEdit, DeletingRemovesTheReferencesToTheId) {
  Config c;
  const int32_t p = c.tag(u"p"), div = c.tag(u"div"), span = c.tag(u"span");
  // With the two appends below, the list becomes div, span, div, so the deletion has to remove a
  // first and a last element and keep the middle one.
  c.list(0, p, 0) = IntStore(1, div);
  c.list(0, p, 0).append(span);
  c.list(0, p, 0).append(div); // twice: both go
  c.list(0, span, 1).append(div);

  // Kind 100 makes an attribute a group: its list 0 holds attribute ids, where an ordinary
  // attribute's list 0 holds value ids.
  const int32_t lang = c.attribute(u"lang"), dir = c.attribute(u"dir"), group = c.attribute(u"i18n", 100);
  c.list(1, group, 0).append(lang);
  c.list(1, group, 0).append(dir);
  c.list(0, p, 2).append(group);
  c.list(0, div, 2).append(lang);
  // Only group is listed for p, and the expansion replaces it by its members lang and dir, hence
  // 2. The group itself isn't counted.
  ASSERT_EQ(c.expandedCount(p), 2);
  // Asking for the info now means it exists before the deletion, so the later count of 1 shows
  // that outdated info isn't handed out.
  ASSERT_EQ(c.store.getTagAttributeInfo(p)->attributes.inarray, 2u);

  const int32_t ltr = c.value(u"ltr"), rtl = c.value(u"rtl");
  c.list(1, dir, 0).append(ltr);
  c.list(1, dir, 0).append(rtl);

  ASSERT_TRUE(c.store.deleteEntry(0, 0, div));
  EXPECT_EQ(toVector(c.list(0, p, 0)), std::vector<int32_t>{span});
  EXPECT_TRUE(c.list(0, span, 1).count == 0);

  ASSERT_TRUE(c.store.deleteEntry(1, 0, lang));
  EXPECT_EQ(toVector(c.list(1, group, 0)), std::vector<int32_t>{dir});
  // Integer 5 is 1 while the expanded list is up to date. It has to be read before expandedCount,
  // which would set it to 1 again.
  EXPECT_EQ(c.store.getItemInt(0, 0, p, 5), 0); // the expanded list is stale
  EXPECT_EQ(c.expandedCount(p), 1);
  EXPECT_EQ(c.store.getTagAttributeInfo(p)->attributes.inarray, 1u);

  ASSERT_TRUE(c.store.deleteEntry(2, 0, ltr));
  EXPECT_EQ(toVector(c.list(1, dir, 0)), std::vector<int32_t>{rtl});
  for (int t = 0; t < 3; ++t) EXPECT_TRUE(consistent(c.store, t)) << t;
}

TEST(CfgEdit, DeletingACategory) {
  Config c;
  const int32_t htmlMore = int32_t(c.store.addEntryEx(3, u"HTML more", -1, 0, -1, -1, 0));
  const int32_t p = c.tag(u"p", htmlMore);
  const int32_t builtin = int32_t(c.store.addBuiltinEntry(1, u"(ignore all)", -1, 1, 4, -1, htmlMore));
  // The category htmlMore is activated before html and still ends up in slot 1 of htmlCategories,
  // so the slots don't follow the order of activation.
  ASSERT_TRUE(c.store.addFlaggedPosition(htmlMore, compareIds));
  ASSERT_TRUE(c.store.addFlaggedPosition(c.html, compareIds));
  EXPECT_EQ(c.store.htmlCategories[1], htmlMore);

  ASSERT_TRUE(c.store.deleteEntry(3, 0, htmlMore));
  // Entries of a deleted category are moved, not deleted: an ordinary one goes to (undefined), a
  // built-in one to category 0, (all).
  EXPECT_EQ(c.store.entryById(0, p)->category, c.undefined);
  EXPECT_EQ(c.store.entryById(1, builtin)->category, 0);
  EXPECT_EQ(toVector(c.store.activeCategories), std::vector<int32_t>{c.html});
  EXPECT_EQ(c.store.activeFlags[htmlMore], 0);
  EXPECT_EQ(c.store.htmlCategories[0], c.html);
  EXPECT_EQ(c.store.htmlCategories[1], -1);
  EXPECT_TRUE(consistent(c.store, 3));
}

TEST(CfgEdit, IdListEditsInvalidateTheExpandedLists) {
  Config c;
  const int32_t p = c.tag(u"p"), div = c.tag(u"div");
  const int32_t id = c.attribute(u"id"), cls = c.attribute(u"class"), core = c.attribute(u"core", 100);
  EXPECT_TRUE(c.store.addToItemStore(0, 0, p, 2, core, nullptr));
  EXPECT_TRUE(c.store.addToItemStore(0, 0, div, 2, id, nullptr));
  // The group core has no members yet, so the expansion is empty but still marked up to date. An
  // empty list alone doesn't mean a stale one; div, never expanded, still has 0.
  EXPECT_EQ(c.expandedCount(p), 0);
  EXPECT_EQ(c.store.getItemInt(0, 0, p, 5), 1);
  EXPECT_EQ(c.store.getItemInt(0, 0, div, 5), 0);

  // A group's members: every tag becomes stale.
  c.expandedCount(div);
  // Checked before the group is edited, so that the null cache slot found afterwards shows a
  // dropped entry and not one that was never made.
  TagAttributeInfo *before = c.store.getTagAttributeInfo(div);
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(c.store.addToItemStore(1, 0, core, 0, cls, compareIds));
  EXPECT_TRUE(c.store.addToItemStore(1, 0, core, 0, id, compareIds));
  // The class id 1 was added before id 0, and compareIds put them in ascending order.
  EXPECT_EQ(toVector(c.list(1, core, 0)), (std::vector<int32_t>{id, cls}));
  EXPECT_EQ(c.store.getItemInt(0, 0, p, 5), 0);
  EXPECT_EQ(c.store.getItemInt(0, 0, div, 5), 0);
  EXPECT_EQ(c.store.attributeCache[uint64_t(div)], nullptr);
  // The expanded list is in attribute-name order.
  EXPECT_EQ(c.expandedCount(p), 2);
  // By name, class comes before id, so the ids read 1, 0: the reverse of the group's own list
  // above.
  EXPECT_EQ(toVector(c.list(0, p, 3)), (std::vector<int32_t>{cls, id}));

  EXPECT_TRUE(c.store.removeFromItemStore(1, 0, core, 0, id, compareIds));
  EXPECT_FALSE(c.store.removeFromItemStore(1, 0, core, 0, id, compareIds));
  EXPECT_EQ(c.expandedCount(p), 1);
  EXPECT_FALSE(c.store.addToItemStore(0, 1, 9, 2, id, nullptr));
  EXPECT_FALSE(c.store.addToItemStore(0, 0, p, 5, id, nullptr));
}

// The walk from p enters g2, then g1, which names both itself and g2 again. Groups already entered
// must be skipped, or the expansion would never end. What remains is a and b, once each.
TEST(CfgEdit, GroupsThatContainThemselvesExpandOnce) {
  Config c;
  const int32_t p = c.tag(u"p");
  const int32_t a = c.attribute(u"a"), b = c.attribute(u"b");
  const int32_t g1 = c.attribute(u"g1", 100), g2 = c.attribute(u"g2", 100);
  c.store.addToItemStore(1, 0, g1, 0, g1, nullptr);
  c.store.addToItemStore(1, 0, g1, 0, g2, nullptr);
  c.store.addToItemStore(1, 0, g1, 0, b, nullptr);
  c.store.addToItemStore(1, 0, g2, 0, g1, nullptr);
  c.store.addToItemStore(1, 0, g2, 0, a, nullptr);
  c.store.addToItemStore(0, 0, p, 2, g2, nullptr);
  EXPECT_EQ(c.expandedCount(p), 2);
  EXPECT_EQ(toVector(c.list(0, p, 3)), (std::vector<int32_t>{a, b}));
}

TEST(CfgEdit, ActiveCategories) {
  Config c;
  c.store.saved = 1;
  EXPECT_TRUE(c.store.addFlaggedPosition(c.old, compareIds));
  EXPECT_TRUE(c.store.addFlaggedPosition(c.html, compareIds));
  EXPECT_TRUE(c.store.addFlaggedPosition(c.html, compareIds)); // already active
  // Old (3) was activated first, but the list is sorted by id, and the repeated HTML (2) reports
  // success without being added twice.
  EXPECT_EQ(toVector(c.store.activeCategories), (std::vector<int32_t>{c.html, c.old}));
  EXPECT_EQ(c.store.activeFlags[c.old], 1);
  EXPECT_EQ(c.store.saved, 0);
  EXPECT_FALSE(c.store.addFlaggedPosition(-1, compareIds));
  EXPECT_THROW(c.store.addFlaggedPosition(100, compareIds), Exception); // beyond table 3's id map

  c.store.removeFlaggedPosition(c.old, compareIds);
  // Removing a category that is no longer active changes nothing, and the comparison may be left
  // out.
  c.store.removeFlaggedPosition(c.old);
  EXPECT_EQ(toVector(c.store.activeCategories), std::vector<int32_t>{c.html});
  EXPECT_EQ(c.store.activeFlags[c.old], 0);
}

TEST(CfgEdit, Analyses) {
  Config c;
  const int32_t p = c.tag(u"p"), gone = c.tag(u"gone", c.undefined);
  // Attribute ids run from used 0 to lonely 7 in the order of these declarations; the reports
  // below print them in four digits.
  const int32_t used = c.attribute(u"used"), viaGroup = c.attribute(u"viaGroup"), nested = c.attribute(u"nested");
  const int32_t unused = c.attribute(u"unused"), ignoreAll = c.attribute(u"(ignore all)", 1);
  const int32_t group = c.attribute(u"group", 100), inner = c.attribute(u"inner", 100),
                lonely = c.attribute(u"lonely", 100, c.undefined);
  c.list(0, p, 2).append(used);
  c.list(0, p, 2).append(group);
  c.list(1, group, 0).append(viaGroup);
  c.list(1, group, 0).append(inner);
  c.list(1, inner, 0).append(nested);
  c.list(1, lonely, 0).append(used);
  // Value ids 0 to 2 are taken by the lists 0 of the groups, which count as lists of values too.
  const int32_t v0 = c.value(u"v0");
  // No attribute lists v1 or v2, but group holds the attribute ids 1 and 6 and inner holds 2, so
  // values 1 and 2 count as used. Only 3 and 4 remain unused.
  c.value(u"v1");
  c.value(u"v2");
  const int32_t v3 = c.value(u"v3", 0, c.undefined), v4 = c.value(u"(pos integer)", 1);
  c.list(1, used, 0).append(v0);

  IntStore out;
  c.store.findUnusedAttributes(out);
  // Both viaGroup and nested count as used, since p reaches them through group and inner. A group
  // that no tag lists is reported too, and so is the built-in (ignore all).
  EXPECT_EQ(toVector(out), (std::vector<int32_t>{unused, ignoreAll, lonely}));
  c.store.findUnusedValues(out);
  EXPECT_EQ(toVector(out), (std::vector<int32_t>{v3, v4}));

  IntStore tags;
  c.store.findTagsUsingAttribute(used, tags);
  // The repeated call must not list p twice.
  c.store.findTagsUsingAttribute(used, tags);
  EXPECT_EQ(toVector(tags), std::vector<int32_t>{p});
  IntStore groups;
  c.store.findGroupsContaining(used, groups);
  EXPECT_EQ(toVector(groups), std::vector<int32_t>{lonely});
  c.store.findGroupsContaining(nested, groups);
  // Results are added to what the list already holds, so lonely stays from the call before. Only
  // direct membership counts: group contains inner, but it isn't reported for nested.
  EXPECT_EQ(toVector(groups), (std::vector<int32_t>{lonely, inner}));

  c.store.findUndefinedCategoryEntries(out, 1);
  EXPECT_EQ(out.count, 0); // groups are left out
  c.store.findUndefinedCategoryEntries(out, 0);
  EXPECT_EQ(toVector(out), std::vector<int32_t>{gone});
  c.store.findEntriesWithEmptyStore(out, 0, 3);
  // Nothing in this test expands p explicitly, yet its list 3 is not empty here: the analyses
  // bring it up to date themselves.
  EXPECT_EQ(toVector(out), std::vector<int32_t>{gone});

  StrStore report(u"> ");
  c.store.reportUndefinedCategories(report, 2);
  EXPECT_EQ(utf8(report), "> CHECK: Attribute values with undefined categories: v3 (0003)");
  report.clear();
  c.store.reportUndefinedCategories(report, 1);
  EXPECT_EQ(utf8(report), "GOOD: There are no attributes with undefined categories.");

  Answer answer(dialog::IDOK);
  // Only the address matters: it serves as a recognisable owner that must reach the dialog request
  // unchanged.
  const int owner = 0;
  c.store.showUndefinedCategoryEntries(&owner, 0, u"Undefined", u"None found.");
  c.store.showEntriesWithEmptyStore(&owner, 1, 0, u"Empty", u"None found.");
  c.store.showEntriesWithEmptyStore(&owner, 4, 0, u"Empty", u"None found.");
  ASSERT_EQ(answer.shown.size(), 3u);
  EXPECT_EQ(utf8(answer.shown[0].content), "gone (0001)");
  EXPECT_EQ(utf8(answer.shown[0].title), "Undefined");
  EXPECT_EQ(answer.shown[0].owner, &owner);
  EXPECT_EQ(answer.shown[0].icon, dialog::TaskIcon::information);
  // Entries are listed by name, not by id, and used is absent because its list 0 holds v0.
  EXPECT_EQ(utf8(answer.shown[1].content),
            "(ignore all) (0004) nested (0002) unused (0003) viaGroup (0001)");
  // Table 4 has no entries here, so the text for an empty result is shown.
  EXPECT_EQ(utf8(answer.shown[2].content), "None found.");
}

TEST(CfgEdit, CleanRemovesUndefinedAndUnusedEntries) {
  Config c;
  const int32_t p = c.tag(u"p");
  c.tag(u"gone", c.undefined);
  const int32_t used = c.attribute(u"used");
  c.attribute(u"unused");
  c.attribute(u"unusedGroup", 100);
  const int32_t builtin = c.attribute(u"(ignore unknown)", 2);
  c.attribute(u"undefinedAttribute", 0, c.undefined);
  c.list(0, p, 2).append(used);
  const int32_t v1 = c.value(u"v1");
  c.value(u"v2");
  c.value(u"(zero)", 3);
  c.list(1, used, 0).append(v1);
  c.store.addEntryEx(4, u"amp", -1, 0, -1, -1, c.html);
  c.store.addEntryEx(4, u"old", -1, 0, -1, -1, c.undefined);

  {
    Answer no(dialog::IDNO);
    // Any answer but yes must leave the tables alone: 0 is returned, no results dialog follows,
    // and both tags are still there.
    EXPECT_EQ(c.store.clean(nullptr), 0);
    ASSERT_EQ(no.shown.size(), 1u);
    EXPECT_EQ(utf8(no.shown[0].title), "Brindle: Clean Configuration?");
    EXPECT_EQ(utf8(no.shown[0].mainInstruction), "Clean configuration?");
    EXPECT_EQ(utf8(no.shown[0].content).rfind("This function will remove all nonbuilt-in tag names", 0), 0u);
    EXPECT_EQ(c.store.count(0), 2);
  }
  {
    Answer yes(dialog::IDYES);
    EXPECT_EQ(c.store.clean(nullptr), 1);
    ASSERT_EQ(yes.shown.size(), 2u);
    EXPECT_EQ(utf8(yes.shown[1].title), "Brindle: Cleaning Results");
    EXPECT_EQ(utf8(yes.shown[1].mainInstruction), "Success!");
    // The tag is gone, the attributes are unused, unusedGroup and undefinedAttribute, the value is
    // v2 and the entity is old. The built-in (ignore unknown) and (zero) stay although nothing
    // uses them.
    EXPECT_EQ(utf8(yes.shown[1].content), "1 tag names deleted, 3 attributes deleted, 1 attribute values deleted, and 1 "
                                          "entities deleted.");
  }
  EXPECT_EQ(names(c.store, 0), std::vector<std::string>{"p"});
  EXPECT_EQ(names(c.store, 1), (std::vector<std::string>{"(ignore unknown)", "used"}));
  EXPECT_EQ(names(c.store, 2), (std::vector<std::string>{"(zero)", "v1"}));
  EXPECT_EQ(names(c.store, 4), std::vector<std::string>{"amp"});
  EXPECT_NE(c.store.entryById(1, builtin), nullptr);
  for (int t = 0; t < CfgStore::tableCount; ++t) EXPECT_TRUE(consistent(c.store, t)) << t;

  Answer again(dialog::IDYES);
  // A second run finds nothing more to delete and still returns 1, so the result tells that
  // cleaning ran, not that something was removed.
  EXPECT_EQ(c.store.clean(nullptr), 1);
  EXPECT_EQ(utf8(again.shown[1].content),
            "0 tag names deleted, 0 attributes deleted, 0 attribute values deleted, and 0 entities deleted.");
}
