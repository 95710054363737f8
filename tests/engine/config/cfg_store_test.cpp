// The configuration store: a new store, adding entries, the order of the tables, entry addressing and accessors,
// display names, the HTML category list, expanded attribute lists and the attribute cache, the error box.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/error_info.h"
#include "base/exception.h"
#include "cfg_test_util.h"
#include "engine/config/cfg_store.h"
#include "engine/program/program_store.h"
#include "platform/text.h"

using cfgtest::toVector;
using cfgtest::utf8;

namespace {

// Adds an entry through EntryParams and returns its id, or -1 if the store refuses it; a requested
// id of -1 asks for the first free one. The helper takes kind before category but set() takes
// category first, and both are integers, so a mix-up would compile unnoticed.
int64_t add(CfgStore &store, int table, const char16_t *name, int64_t id = -1, uint32_t kind = 0,
            int32_t category = 0) {
  EntryParams params;
  params.setName(name);
  params.set(category, kind, -1, -1, -1, -1);
  params.requestedId = id;
  return store.addEntry(table, params);
}

// Returns the message of a thrown Exception. The fixed text for a normal return makes a missing
// exception show up as an ordinary mismatch.
std::string exceptionText(const std::function<void()> &f) {
  try {
    f();
  } catch (const Exception &e) {
    return u16::toUtf8(e.message());
  }
  return "(no exception)";
}

// Walks the table by position, which is its sorted order, and not by id.
std::vector<std::string> namesInOrder(const CfgStore &store, int table) {
  std::vector<std::string> out;
  for (int64_t p = 0; p < store.count(table); ++p) out.push_back(utf8(store.entryAt(table, p)->name));
  return out;
}

} // namespace

TEST(CfgStore, NewStoreIsEmptyWithDefaultLists) {
  CfgStore store;
  for (int t = 0; t < CfgStore::tableCount; ++t) EXPECT_EQ(store.count(t), 0);
  EXPECT_EQ(utf8(store.fileName), "(no configuration file loaded)");
  EXPECT_EQ(store.loaded, 0);
  EXPECT_EQ(store.saved, 1);
  EXPECT_EQ(store.formatVersion, 10);
  ASSERT_EQ(store.validationModes.count(), 1u);
  EXPECT_EQ(utf8(store.validationModes.textAt(0)), "Full (all message types)");
  ASSERT_EQ(store.fontFamilies.count(), 28u);
  EXPECT_EQ(utf8(store.fontFamilies.textAt(0)), "verdana");
  EXPECT_EQ(utf8(store.fontFamilies.textAt(27)), "arial");
  // The category list ends at -1, so a first element of -1 means that it is empty.
  EXPECT_EQ(store.htmlCategories[0], -1);
  EXPECT_FALSE(store.hasUserTags());
  // Both tables are indexed by character. They treat the space differently: it ends a name only in
  // the second one.
  EXPECT_EQ(store.nameEndChars[0], 1);
  EXPECT_EQ(store.nameEndChars['~'], 1);
  EXPECT_EQ(store.nameEndChars[' '], 0);
  EXPECT_EQ(store.nameEndOrSpaceChars[' '], 1);
  EXPECT_EQ(store.nameEndOrSpaceChars['a'], 0);
}

// The underscore cases pin down the direction of folding. Its code lies between "Z" and "a", so it
// can sort before "a" and also before "Z" only if capitals are folded to lower case.
TEST(CfgStore, CompareNamesFoldsCaseAndPutsPrefixesFirst) {
  struct Case {
    std::u16string a, b;
    int sign;
  } cases[] = {
      {u"div", u"DIV", 0}, {u"a", u"B", -1}, {u"B", u"a", 1},   {u"ab", u"abc", -1}, {u"", u"", 0},
      {u"\u00c9t\u00e9", u"\u00e9T\u00c9", 0}, {u"_", u"a", -1}, {u"Z", u"_", 1}, // '_' sorts between the folded letters
  };
  for (const Case &c : cases) {
    int r = CfgStore::compareNames(c.a.data(), static_cast<int64_t>(c.a.size()), c.b.data(),
                                   static_cast<int64_t>(c.b.size()));
    // Only the sign of the result is compared; its size is not part of what callers may rely on.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << utf8(c.a) << " vs " << utf8(c.b);
  }
}

// An id stays with its entry, while the position shifts as entries are sorted in. The id map leads
// from the first to the second and has to be updated with each insertion.
TEST(CfgStore, AddEntryKeepsOrderAndIdMap) {
  CfgStore store;
  EXPECT_EQ(add(store, 1, u"A"), 0);
  EXPECT_EQ(add(store, 1, u"C"), 1);
  EXPECT_EQ(store.saved, 0) << "adding is a change";
  store.saved = 1;
  EXPECT_EQ(add(store, 1, u"b"), 2);
  EXPECT_EQ(store.saved, 0);
  EXPECT_EQ(namesInOrder(store, 1), (std::vector<std::string>{"A", "b", "C"}));
  // Indexed by id: A has id 0 and position 0, C has id 1 and was moved to position 2, b has id 2
  // and took position 1.
  EXPECT_EQ(toVector(store.idMaps[1]), (std::vector<int32_t>{0, 2, 1}));

  // The first free id is taken; without one the map grows.
  CfgStore holes;
  // Asking for id 5 in an empty table grows the map to six places, the five unused ones holding
  // -1.
  EXPECT_EQ(add(holes, 0, u"x", 5), 5);
  EXPECT_EQ(toVector(holes.idMaps[0]), (std::vector<int32_t>{-1, -1, -1, -1, -1, 0}));
  EXPECT_EQ(add(holes, 0, u"y"), 0);
  EXPECT_EQ(add(holes, 0, u"w", 3), 3);
  // Ids 0, 3 and 5 are in use by now, so 1 is the lowest free one.
  EXPECT_EQ(holes.allocateId(0), 1);
  // A taken or negative requested id is refused.
  EXPECT_EQ(add(holes, 0, u"z", 5), -1);
  EXPECT_EQ(add(holes, 0, u"z", -7), -1);
  // There is no table 6; this too is answered with -1 and not with an exception.
  EXPECT_EQ(add(holes, 6, u"z"), -1);
  EXPECT_EQ(holes.count(0), 3);
}

TEST(CfgStore, BuildingEntryByEntryTakesTheFirstFreeIdsAndKeepsTheMap) {
  // Additions at the front, the back and the middle, requested ids beyond the map and deletions that free ids below
  // the ones handed out last: each id is the first free one and each map element the entry's position.
  CfgStore store;
  // A plain model of the id map: one flag per place, grown along with the map and never shortened,
  // because a deletion frees a place without removing it.
  std::vector<bool> taken;
  auto firstFree = [&] {
    size_t id = 0;
    while (id < taken.size() && taken[id]) ++id;
    return int64_t(id);
  };
  // Checks the map against the model in both respects: free ids hold -1, and the position stored
  // for a used id leads to an entry that carries this very id.
  auto expectConsistent = [&] {
    const IntStore &map = store.idMaps[1];
    ASSERT_EQ(size_t(map.count), taken.size());
    for (int64_t id = 0; id < map.count; ++id) {
      if (!taken[size_t(id)]) {
        EXPECT_EQ(map[id], -1) << id;
        continue;
      }
      ASSERT_GE(map[id], 0) << id;
      EXPECT_EQ(store.entryAt(1, map[id])->id, id);
    }
  };
  auto addNamed = [&](int i, int64_t requested) {
    // 37 and 100 share no factor, so i from 0 to 99 gives a hundred different names in scattered
    // order (0, 37, 74, 11 and so on), and the insertions fall all over the table.
    const std::u16string name = u16::formatString(u"n%03d", (i * 37) % 100);
    const int64_t expected = requested >= 0 ? requested : firstFree();
    ASSERT_EQ(store.addEntryEx(1, name.c_str(), requested, 0, -1, -1, 0), expected);
    if (size_t(expected) >= taken.size()) taken.resize(size_t(expected) + 1, false);
    taken[size_t(expected)] = true;
  };
  for (int i = 0; i < 60; ++i) addNamed(i, -1);
  // With ids 0 to 59 in use, asking for 75 leaves the ids 60 to 74 free inside a map of 76 places.
  addNamed(60, 75);
  expectConsistent();
  for (int64_t id : {3, 0, 41, 17, 59}) {
    ASSERT_TRUE(store.deleteEntry(1, CfgStore::byId, id));
    taken[size_t(id)] = false;
  }
  expectConsistent();
  // These 39 additions first fill the five deleted ids in ascending order, then the fifteen free
  // ones from 60 to 74; the last 19 extend the map with the ids 76 to 94.
  for (int i = 61; i < 100; ++i) addNamed(i, -1);
  expectConsistent();
}

// Names equal but for case stand next to each other, ordered by id and not by time of adding: "p"
// with id 5 was added first but comes after "P" with id 2. findRunStart() returns the position of
// the first entry of such a run.
TEST(CfgStore, EqualNamesFormRunsInIdOrder) {
  CfgStore store;
  add(store, 0, u"p", 5);
  add(store, 0, u"P", 2);
  add(store, 0, u"div", 3);
  add(store, 0, u"Div", 7);
  add(store, 0, u"a", 9);
  EXPECT_EQ(namesInOrder(store, 0), (std::vector<std::string>{"a", "div", "Div", "P", "p"}));
  EXPECT_EQ(store.getItemId(0, 1, store.findRunStart(0, u"DIV", -1)), 3);
  EXPECT_EQ(store.getItemId(0, 1, store.findRunStart(0, u"p", -1)), 2);
  // A name that is only a prefix of an entry, or that extends one, is no match, and neither is a
  // null name.
  EXPECT_EQ(store.findRunStart(0, u"di", -1), -1);
  EXPECT_EQ(store.findRunStart(0, u"divs", -1), -1);
  EXPECT_EQ(store.findRunStart(0, nullptr, -1), -1);
}

// An entry is addressed by table, kind of reference and index, the index being an id or a
// position. Here "(percent)" sorts before "auto", so id 3 is at position 0 and id 1 at position 1.
TEST(CfgStore, EntryReferences) {
  CfgStore store;
  add(store, 2, u"auto", 1, 0);
  add(store, 2, u"(percent)", 3, 7);
  // ids 0 and 2 are free, the map has four places.
  EXPECT_EQ(utf8(store.name(2, CfgStore::byId, 3)), "(percent)");
  EXPECT_EQ(utf8(store.name(2, CfgStore::byPosition, 1)), "auto");
  EXPECT_EQ(store.getItemKind(2, CfgStore::byId, 3), 7);
  // References that lead nowhere: free ids, a negative id, positions outside the table, tables
  // that do not exist and an unknown kind. The accessors answer these with an empty value, -1,
  // false or null, and the display name with a fixed error text.
  struct Miss {
    int table, kind;
    int64_t index;
  } misses[] = {{2, 0, 0}, {2, 0, 2}, {2, 0, -1}, {2, 1, 2}, {2, 1, -1}, {6, 0, 1}, {-1, 0, 1}, {2, 3, 1}};
  for (const Miss &m : misses) {
    EXPECT_TRUE(store.name(m.table, m.kind, m.index).isEmpty());
    if (m.kind != 3) { // getItemId reads any non-zero kind as a position
      EXPECT_EQ(store.getItemId(m.table, m.kind, m.index), -1);
    }
    EXPECT_EQ(store.getItemKind(m.table, m.kind, m.index), -1);
    EXPECT_EQ(store.getItemInt(m.table, m.kind, m.index, 0), -1);
    EXPECT_FALSE(store.setItemInt(m.table, m.kind, m.index, 0, 1));
    EXPECT_EQ(store.getTagStringStoreText(m.table, m.kind, m.index, 0), nullptr);
    EXPECT_EQ(utf8(store.getDisplayName(m.table, m.kind, m.index)), "(error 2022082000)");
  }
  // Any non-zero second argument of getItemId reads a position.
  EXPECT_EQ(store.getItemId(2, 5, 0), 3);
  // An id beyond the map is the map's own range error.
  EXPECT_EQ(exceptionText([&] { store.name(2, CfgStore::byId, 4); }), "auto &IntStore::operator[]: bad index");
  // getItemStore() never answers a bad reference with null: a free entry id and a list index that
  // does not exist throw the same message.
  EXPECT_EQ(exceptionText([&] { store.getItemStore(2, CfgStore::byId, 0, 0); }), "2017072000");
  EXPECT_EQ(exceptionText([&] { store.getItemStore(2, CfgStore::byId, 1, 5); }), "2017072000");
}

TEST(CfgStore, IntegersOfEntries) {
  CfgStore store;
  add(store, 0, u"p");
  TagStore &entry = *store.entryById(0, 0);
  EXPECT_EQ(entry.ints.count, 7);
  // Reading past the end extends the list: the seven integers become eleven, the new ones being
  // -1.
  EXPECT_EQ(entry.getInt(10), -1);
  EXPECT_EQ(entry.ints.count, 11);
  store.saved = 1;
  // The setter takes neither index 7, although the list has just grown beyond it, nor a value of
  // -1. A refusal leaves the store unchanged and `saved` at 1.
  EXPECT_FALSE(store.setItemInt(0, 0, 0, 7, 1));
  EXPECT_FALSE(store.setItemInt(0, 0, 0, 2, -1));
  EXPECT_EQ(store.saved, 1);
  EXPECT_TRUE(store.setItemInt(0, 0, 0, 2, 1));
  EXPECT_EQ(store.getItemInt(0, 0, 0, 2), 1);
  EXPECT_EQ(store.saved, 0);

  EntryParams params;
  // The entry cuts a name that is too long to 83 characters.
  params.setName(u"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890");
  // The last four arguments become the integers 0 to 3, and a negative value is stored as -1: 1,
  // -5, 2, -1 turns into 1, -1, 2, -1. Integers 4 and 5 stay at -1, and the 9 set directly is the
  // last.
  params.set(3, 0, 1, -5, 2, -1);
  params.ints[6] = 9;
  TagStore built(params);
  EXPECT_EQ(built.name.length, 83);
  EXPECT_EQ(toVector(built.ints), (std::vector<int32_t>{1, -1, 2, -1, -1, -1, 9}));
  EXPECT_EQ(built.category, 3);
}

// Each program string of an entry has its own cached program, built by getProgram() and kept until
// a different text is set. Code that holds such a pointer must fetch it again after a change.
TEST(CfgStore, ProgramStringsAndTheirPrograms) {
  CfgStore store;
  add(store, 0, u"p");
  ASSERT_TRUE(store.setTagStringStore(0, 0, 0, 1, u"$a = 1;"));
  KZProgramStore *first = store.entryById(0, 0)->getProgram(1);
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->count, 0u);
  store.saved = 1;
  EXPECT_TRUE(store.setTagStringStore(0, 0, 0, 1, u"$a = 1;"));
  EXPECT_EQ(store.entryById(0, 0)->getProgram(1), first) << "the same text keeps the program";
  EXPECT_EQ(store.saved, 1);
  EXPECT_TRUE(store.setTagStringStore(0, 0, 0, 1, u"$a = 2;"));
  EXPECT_EQ(store.saved, 0);
  KZProgramStore *second = store.entryById(0, 0)->getProgram(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(utf8(*second->source), "$a = 2;");
  EXPECT_EQ(utf8(store.getTagStringStoreText(0, 0, 0, 1)), "$a = 2;");
  // The entry has to exist: position 9 of a table with one tag is refused without an exception.
  EXPECT_FALSE(store.setTagStringStore(0, CfgStore::byPosition, 9, 1, u"x"));

  // A program that does not tokenize keeps its error, with the caption in front.
  store.setTagStringStore(0, 0, 0, 2, u"\"open");
  KZProgramStore *broken = store.entryById(0, 0)->getProgram(2);
  ASSERT_NE(broken, nullptr);
  ASSERT_TRUE(broken->errorInfo && broken->errorInfo->hasError());
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(utf8(*broken->errorInfo->text).rfind("Error Tokenizing a Tag Name Program: ", 0), 0u);
}

TEST(CfgStore, BadStringIndexShowsTheErrorBox) {
  cfgtest::DialogRecorder dialogs;
  CfgStore store;
  add(store, 0, u"p");
  // A null text: the box, then the empty string.
  store.setTagStringStore(0, 0, 0, 0, u"x");
  // The null text is reported in a box, but the call still succeeds and empties the string.
  EXPECT_TRUE(store.setTagStringStore(0, 0, 0, 0, nullptr));
  EXPECT_EQ(store.getTagStringStore(0, 0, 0, 0)->length, 0u);
  // An index above 3: the box, then the exception of the entry.
  EXPECT_EQ(exceptionText([&] { store.setTagStringStore(0, 0, 0, 4, u"x"); }),
            "TagStore::setStringStore(): index too big");
  // One box for the null text and one for the index; the ordinary assignment at the start shows
  // none.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(utf8(dialogs.shown[0].title), "Brindle Error");
  EXPECT_EQ(utf8(dialogs.shown[0].mainInstruction), "Error!");
  EXPECT_EQ(utf8(dialogs.shown[0].content),
            "Brindle CfgStore class error in function or function call for setTagStringStore(): "
            "TagStore::getStringStore() failed");
}

// The id is padded to four digits, so 12 appears as 0012. The word GROUP is added for a group in
// table 1 only; an entry of the same kind in table 0 goes without it.
TEST(CfgStore, DisplayNames) {
  CfgStore store;
  add(store, 1, u"core", 12, CfgStore::kindGroup);
  add(store, 0, u"core", 12, CfgStore::kindGroup);
  add(store, 0, u"p", 3);
  EXPECT_EQ(utf8(store.getDisplayName(1, 0, 12)), "core (0012) GROUP");
  EXPECT_EQ(utf8(store.getDisplayName(0, 0, 12)), "core (0012)");
  StrStore out;
  IntStore ids;
  ids.append(3);
  ids.append(12);
  ids.append(0);
  // The names follow the order of the id list, and an id without an entry puts the error text in
  // its place. The last argument chooses between a comma with a blank and a blank alone. The
  // second call replaces the text in `out` and does not append to it.
  store.joinDisplayNames(out, 0, ids, 1);
  EXPECT_EQ(utf8(out), "p (0003), core (0012), (error 2022082000)");
  store.joinDisplayNames(out, 0, ids, 0);
  EXPECT_EQ(utf8(out), "p (0003) core (0012) (error 2022082000)");
}

// The list takes categories whose names begin with "HTML" and the one named "Style Sheets", both
// matched with case, so two of these four entries qualify. The ids follow the table order, which
// puts the entry added last in front.
TEST(CfgStore, HtmlCategoryList) {
  CfgStore store;
  add(store, 3, u"html lower");
  add(store, 3, u"Style sheets");
  const int64_t styleSheets = add(store, 3, u"Style Sheets");
  const int64_t first = add(store, 3, u"HTML 2.0");
  EXPECT_EQ(store.htmlCategories[0], first);
  EXPECT_EQ(store.htmlCategories[1], styleSheets);
  EXPECT_EQ(store.htmlCategories[2], -1);
  // Together with the two from above, 27 categories now qualify, but the list holds 19 ids and the
  // closing -1. The surplus is left out, and the counting loop below depends on that end mark.
  for (int i = 0; i < 25; ++i) add(store, 3, (u"HTMLx" + std::u16string(1, char16_t(u'a' + i))).c_str());
  int n = 0;
  while (store.htmlCategories[n] != -1) ++n;
  EXPECT_EQ(n, 19);
  EXPECT_EQ(store.htmlCategories[0], first) << "table order: HTML 2.0 first";
}

// List 0 of a group holds its members, list 2 of a tag the attributes given to it, and list 3 is
// derived from these: groups are replaced by their members, repeats are removed and the result is
// sorted by name.
TEST(CfgStore, ExpandedAttributeListsFollowGroupsAndNameOrder) {
  CfgStore store;
  const int64_t zeta = add(store, 1, u"zeta");
  const int64_t alpha = add(store, 1, u"alpha");
  const int64_t mid = add(store, 1, u"mid");
  const int64_t core = add(store, 1, u"core", -1, CfgStore::kindGroup);
  const int64_t inner = add(store, 1, u"inner", -1, CfgStore::kindGroup);
  const int64_t tag = add(store, 0, u"p");
  // core = {zeta, inner}; inner = {core, alpha, zeta}: circular.
  store.getItemStore(1, 0, core, 0)->append(static_cast<int32_t>(zeta));
  store.getItemStore(1, 0, core, 0)->append(static_cast<int32_t>(inner));
  store.getItemStore(1, 0, inner, 0)->append(static_cast<int32_t>(core));
  store.getItemStore(1, 0, inner, 0)->append(static_cast<int32_t>(alpha));
  store.getItemStore(1, 0, inner, 0)->append(static_cast<int32_t>(zeta));
  IntStore &attributes = *store.getItemStore(0, 0, tag, 2);
  attributes.append(static_cast<int32_t>(mid));
  attributes.append(static_cast<int32_t>(core));
  attributes.append(static_cast<int32_t>(mid));

  // Expanding {mid, core, mid} adds mid, then zeta from core, then alpha from inner. The way back
  // from inner to core must be cut off or the expansion would never end, and the second zeta and
  // mid are dropped. The function takes a position, hence the conversion from the id.
  EXPECT_TRUE(store.expandTagAttributes(store.resolvePosition(0, 0, tag), false));
  EXPECT_EQ(toVector(*store.getItemStore(0, 0, tag, 3)),
            (std::vector<int32_t>{int32_t(alpha), int32_t(mid), int32_t(zeta)}));
  // Integer 5 of the tag marks the derived list as up to date; the calls that are not forced go by
  // it.
  EXPECT_EQ(store.getItemInt(0, 0, tag, 5), 1);

  // Not forced, an up-to-date list stays as it is.
  store.getItemStore(0, 0, tag, 3)->append(99);
  EXPECT_TRUE(store.expandTagAttributes(store.resolvePosition(0, 0, tag), false));
  EXPECT_EQ(store.getItemStore(0, 0, tag, 3)->count, 4);
  EXPECT_TRUE(store.refreshTagAttributeLists(true));
  EXPECT_EQ(store.getItemStore(0, 0, tag, 3)->count, 3);
  EXPECT_FALSE(store.expandTagAttributes(5, true));

  // A group id without an entry is an error of the configuration.
  store.getItemStore(1, 0, core, 0)->append(77);
  EXPECT_EQ(exceptionText([&] { store.refreshTagAttributeLists(true); }), "auto &IntStore::operator[]: bad index");
}

// The record gathers what the attributes of a tag say about it: the entries in name order, flags
// for special kinds and a mark for a tag without attributes. It is built on first request and the
// same pointer is returned from then on.
TEST(CfgStore, TagAttributeInfoIsCachedPerTag) {
  CfgStore store;
  const int64_t ignoreAll = add(store, 1, u"(ignore all)", -1, CfgStore::kindIgnoreAll);
  const int64_t required = add(store, 1, u"src");
  const int64_t plain = add(store, 1, u"alt");
  store.setItemInt(1, 0, required, 0, 3);
  const int64_t img = add(store, 0, u"img");
  const int64_t br = add(store, 0, u"br");
  for (int64_t id : {plain, required, ignoreAll}) store.getItemStore(0, 0, img, 2)->append(int32_t(id));

  TagAttributeInfo *info = store.getTagAttributeInfo(img);
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->attributes.inarray, 3u);
  EXPECT_EQ(utf8(info->attributes[0]->name), "(ignore all)");
  EXPECT_EQ(utf8(info->attributes[1]->name), "alt");
  EXPECT_EQ(utf8(info->attributes[2]->name), "src");
  EXPECT_EQ(info->flags, TagAttributeInfo::hasIgnoreAll);
  EXPECT_EQ(info->noAttributes, 0);
  EXPECT_EQ(info->attributeFlags, TagAttributeInfo::hasRequiredOrWarned);
  EXPECT_EQ(store.getTagAttributeInfo(img), info);

  TagAttributeInfo *none = store.getTagAttributeInfo(br);
  EXPECT_EQ(none->attributes.inarray, 0u);
  EXPECT_EQ(none->noAttributes, 1);
  // A negative id gives null, while an unknown id such as 1000 gives a record without attributes
  // and does not throw, so only the first needs a null check.
  EXPECT_EQ(store.getTagAttributeInfo(-1), nullptr);
  EXPECT_EQ(store.getTagAttributeInfo(1000)->noAttributes, 1);

  // Changing the kind of one attribute shows after the record is dropped.
  store.entryById(1, plain)->kind = CfgStore::kindIgnoreUnknown;
  store.dropTagAttributeInfo(img);
  EXPECT_EQ(store.getTagAttributeInfo(img)->flags, TagAttributeInfo::hasIgnoreAll | TagAttributeInfo::hasIgnoreUnknown);
}

// The name index of a long list finds every name at the first position that holds it (ignoring case), as a walk
// over the list would, and no name the list lacks, whatever the list's length leaves of the hash beside the position.
TEST(CfgStore, TagAttributeInfoFindsEveryNameOfALongList) {
  // Folding ASCII letters is enough here, as the generated names contain no others.
  const auto lower = [](std::u16string text) {
    for (char16_t &c : text) c = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return text;
  };
  for (const int count : {1, 3, 300, 1100}) {
    CfgStore store;
    const int64_t tag = add(store, 0, u"custom-tag");
    std::vector<std::u16string> names;
    for (int i = 0; i < count; ++i) {
      const std::string digits = std::to_string(i);
      // The letter cycles through the alphabet and the number keeps the names apart: 0 gives
      // "data-na0" and 27 gives "data-nb27".
      names.push_back(u"data-n" + std::u16string(1, char16_t(u'a' + i % 26)) +
                      std::u16string(digits.begin(), digits.end()));
    }
    names.push_back(u"DATA-NA0"); // the first name again, in capitals
    for (const std::u16string &name : names) store.getItemStore(0, 0, tag, 2)->append(int32_t(add(store, 1, name.c_str())));

    const TagAttributeInfo *info = store.getTagAttributeInfo(tag);
    ASSERT_EQ(info->attributes.inarray, names.size()) << count;
    // One pair that differs only in case is enough to set the mark.
    EXPECT_EQ(info->duplicateNames, 1) << count;
    std::map<std::u16string, int64_t> firstPositions;
    // Going from the back to the front lets earlier positions overwrite later ones, so the map
    // ends with the first position of each name. Both spellings of "data-na0" must then lead to
    // the same place.
    for (uint64_t i = info->attributes.inarray; i-- > 0;)
      firstPositions[lower(std::u16string(info->attributes[i]->name.view()))] = int64_t(i);
    for (const std::u16string &name : names) ASSERT_EQ(info->positionOf(name), firstPositions.at(lower(name))) << count;
    // The misses include a name that extends an existing one by a character, the empty name and
    // the name of the tag itself.
    for (const char16_t *missing : {u"data-x", u"", u"data-na00", u"custom-tag"})
      EXPECT_EQ(info->positionOf(missing), -1) << count;
  }
}

// Activity is looked up in flags that rebuildFlaggedPositions() derives from the id list. The ids
// are appended to the list directly here, so the flags have to be rebuilt before the first query.
TEST(CfgStore, ActiveCategories) {
  CfgStore store;
  const int64_t all = add(store, 3, u"(all)", -1, CfgStore::kindAllCategories);
  const int64_t html = add(store, 3, u"HTML 5");
  const int64_t svg = add(store, 3, u"SVG");
  store.activeCategories.append(int32_t(html));
  store.activeCategories.append(12000);
  store.rebuildFlaggedPositions();
  EXPECT_TRUE(store.isCategoryActive(html));
  EXPECT_TRUE(store.isCategoryActive(all)) << "the (all) category is always active";
  EXPECT_FALSE(store.isCategoryActive(svg));
  EXPECT_FALSE(store.isCategoryActive(12000)) << "ids above 9998 have no flag";
  EXPECT_FALSE(store.isCategoryActive(-1));
  // The additional list ends with -1 and takes effect without another rebuild of the flags.
  const int32_t extra[] = {int32_t(svg), -1};
  store.extraActiveCategories = extra;
  EXPECT_TRUE(store.isCategoryActive(svg));
}

TEST(CfgStore, ClearKeepsProgramSourcesAndDropsTheRest) {
  CfgStore store;
  add(store, 0, u"p");
  add(store, 3, u"HTML");
  store.activeCategories.append(0);
  store.namedStrings[3].setString(u"x");
  store.programSources[0].setString(u"#doctypecount++;");
  store.excludedKeywords.setString(u"a,b");
  // Emptied beforehand, so that the 28 fonts found later prove that clear() restores the defaults
  // and does not merely leave the list alone.
  store.fontFamilies.clear();
  // The lookup fills the name cache. clear() has to empty it together with the tables, or a later
  // search could be answered from entries that are gone.
  ASSERT_NE(store.findTagByName(u"p"), nullptr);
  ASSERT_FALSE(store.nameCache.empty());
  store.clear(true);
  for (int t = 0; t < CfgStore::tableCount; ++t) EXPECT_EQ(store.count(t), 0);
  // The id map goes too and does not stay behind full of free places, so ids start at 0 again.
  EXPECT_EQ(store.idMaps[0].count, 0);
  EXPECT_TRUE(store.namedStrings[3].isEmpty());
  EXPECT_EQ(store.activeCategories.count, 0);
  EXPECT_EQ(store.saved, 0) << "emptying a non-empty active list is a change";
  EXPECT_EQ(store.fontFamilies.count(), 28u);
  EXPECT_TRUE(store.nameCache.empty());
  EXPECT_EQ(store.htmlCategories[0], -1);
  // Program sources and excluded keywords are not part of what a configuration brings along, so
  // they outlast it and apply to the next one.
  EXPECT_EQ(utf8(store.programSources[0]), "#doctypecount++;");
  EXPECT_EQ(utf8(store.excludedKeywords), "a,b");
}
