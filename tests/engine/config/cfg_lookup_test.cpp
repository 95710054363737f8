// Lookups by name, the name cache, the names known without an entry and the value descriptions.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/exception.h"
#include "cfg_test_util.h"
#include "engine/config/cfg_store.h"
#include "platform/text.h"
#include "support/test_env.h"

using cfgtest::utf8;

namespace {

// Categories (all) 0, (undefined) 1, HTML 2 (active), SVG 3 (inactive).
struct Config {
  CfgStore store;
  int32_t all, html, svg;
  // The order gives the ids 0 to 3 named above. Activating HTML is enough for "(all)" to count as
  // well, as InactiveDefinitionsAndTheAllCategory shows, while SVG stays inactive until a test
  // lists it as extra.
  Config() {
    all = int32_t(store.addBuiltinEntry(3, u"(all)", -1, CfgStore::kindAllCategories, -1, -1, -1));
    store.addBuiltinEntry(3, u"(undefined)", -1, CfgStore::kindUndefinedCategory, -1, -1, -1);
    html = int32_t(store.addEntryEx(3, u"HTML 5", -1, 0, -1, -1, 0));
    svg = int32_t(store.addEntryEx(3, u"SVG 2", -1, 0, -1, -1, 0));
    store.addFlaggedPosition(html, nullptr);
  }
  // The id parameter lets a test put ids and order of adding at odds, which is needed to see that
  // runs are ordered by id. With -1 the store picks the id.
  int64_t tag(const char16_t *name, int32_t category, int64_t id = -1) {
    return store.addEntryEx(0, name, id, 0, 0, -1, category);
  }
  // The code becomes the entry's kind. Code 0 makes an ordinary value that is described by its own
  // name in quotes; other codes choose a fixed description.
  int64_t value(const char16_t *name, uint32_t code) { return store.addEntryEx(2, name, -1, code, 7, 6, 0); }
};

std::vector<int64_t> idsOf(const PointerArrayManagerT<TagStore> &list) {
  std::vector<int64_t> out;
  // The loop goes up to inarray and reads each entry, so it needs a list without holes in that
  // range.
  for (uint64_t i = 0; i < list.inarray; ++i) out.push_back(list[i]->id);
  return out;
}

IntStore idList(std::initializer_list<int64_t> ids) {
  IntStore out;
  for (int64_t id : ids) out.append(int32_t(id));
  return out;
}

} // namespace

TEST(CfgLookup, RunsOfNamesEqualIgnoringCase) {
  Config c;
  c.tag(u"Div", c.html, 7);
  c.tag(u"a", c.html);
  c.tag(u"div", c.html, 3);
  c.tag(u"dIV", c.svg, 5);
  c.tag(u"divx", c.html);
  // The run holds the ids 3, 5 and 7, added in the order 7, 3, 5. The first of the run is the
  // lowest id, not the one added first or the one spelled like the question.
  const int64_t first = c.store.findFirstByName(0, u"DIV");
  ASSERT_GE(first, 0);
  EXPECT_EQ(c.store.entryAt(0, first)->id, 3);
  EXPECT_EQ(c.store.findFirstByName(0, StrStore(u"div")), first);
  // The beginning of a name is no match, although "div" and "divx" both start with it. A table
  // number out of range and a null name give -1 as well.
  EXPECT_EQ(c.store.findFirstByName(0, u"di"), -1);
  EXPECT_EQ(c.store.findFirstByName(0, nullptr), -1);
  EXPECT_EQ(c.store.findFirstByName(7, u"div"), -1);
  ASSERT_NE(c.store.findTagByName(u"DIV"), nullptr);
  EXPECT_EQ(c.store.findTagByName(u"DIV")->id, 3);
  EXPECT_EQ(c.store.findTagByName(nullptr), nullptr);

  // The false says that the lists do not own what they point to. The entries belong to the store,
  // and a list that deleted them on clearing would leave the store with dangling pointers.
  PointerArrayManagerT<TagStore> all(false), exact(false);
  // The odd starting value would show up later if a lookup failed to write the position.
  int64_t position = 99;
  c.store.findTagsByName(position, all, &exact, StrStore(u"Div"), true);
  EXPECT_NE(position, -1);
  EXPECT_EQ(idsOf(all), (std::vector<int64_t>{3, 7})); // id 5 is in an inactive category
  EXPECT_EQ(idsOf(exact), std::vector<int64_t>{7});

  // Without clear the results are appended; the extra active categories count as active.
  const int32_t extra[] = {c.svg, -1};
  c.store.extraActiveCategories = extra;
  c.store.findTagsByName(position, all, nullptr, StrStore(u"DIV"), false);
  // The first two ids are left from the lookup before. The run then adds 3, 5 and 7, because id 5
  // in the SVG category now counts as active.
  EXPECT_EQ(idsOf(all), (std::vector<int64_t>{3, 7, 3, 5, 7}));
  c.store.extraActiveCategories = nullptr;

  c.store.findTagsByName(position, all, &exact, StrStore(u"span"), true);
  EXPECT_EQ(position, -1);
  EXPECT_EQ(all.inarray, 0u);
  EXPECT_EQ(exact.inarray, 0u);
  // Cleared lists read null in every slot they had used, and a lookup fills them again from the first slot; so do
  // lists that own nothing but hold holes, and lists that own their entries' copies.
  for (uint64_t i = 0; i < all.allocated; ++i) EXPECT_EQ(all[i], nullptr) << i;
  c.store.findTagsByName(position, all, &exact, StrStore(u"div"), true);
  EXPECT_EQ(idsOf(all), (std::vector<int64_t>{3, 7}));
  EXPECT_EQ(idsOf(exact), std::vector<int64_t>{3});
  // The earlier lookup had filled more slots than this one needs. The slot after the two results
  // must read null and not an old pointer.
  EXPECT_EQ(all[2], nullptr);
  PointerArrayManagerT<TagStore> holes(false);
  // Setting slot 3 of an empty list leaves slots 0 to 2 as holes. Clearing has to undo that state
  // too, or the results would land after the holes.
  ASSERT_TRUE(holes.setPointer(all[0], 3, true));
  c.store.findTagsByName(position, holes, nullptr, StrStore(u"Div"), true);
  EXPECT_FALSE(holes.sparse);
  EXPECT_EQ(idsOf(holes), (std::vector<int64_t>{3, 7}));
  EXPECT_EQ(holes[3], nullptr);
  PointerArrayManagerT<TagStore> owned;
  // Without the false this list owns its entries, so the new object is handed over here and
  // clearing the list has to delete it.
  owned.add(new TagStore());
  c.store.findTagsByName(position, owned, nullptr, StrStore(u"span"), true);
  EXPECT_EQ(owned.inarray, 0u); // its entry deleted (a leak shows in the sanitizer build)
}

TEST(CfgLookup, InactiveDefinitionsAndTheAllCategory) {
  Config c;
  c.tag(u"circle", c.svg);
  c.tag(u"rect", c.svg);
  c.tag(u"rect", c.all);
  PointerArrayManagerT<TagStore> all(false);
  int64_t position = -1;
  c.store.findTagsByName(position, all, nullptr, StrStore(u"circle"), true);
  EXPECT_NE(position, -1); // the name is known ...
  EXPECT_EQ(all.inarray, 0u); // ... but not active
  c.store.findTagsByName(position, all, nullptr, StrStore(u"rect"), true);
  EXPECT_EQ(all.inarray, 1u);
  // The name has an SVG and an "(all)" definition. The inactive one is dropped and the other
  // stays, so the result is one entry and not two.
  EXPECT_EQ(all[0]->category, c.all);
}

TEST(CfgLookup, NameCache) {
  Config c;
  c.tag(u"div", c.html);
  EXPECT_NE(c.store.findTagByName(u"DIV"), nullptr);
  EXPECT_NE(c.store.findTagByName(StrStore(u"div")), nullptr);
  EXPECT_EQ(c.store.findTagByName(u"span"), nullptr);
  // The keys are the spellings as asked, so "DIV" and "div" take a place each, and the failed
  // question for "span" takes the third.
  EXPECT_EQ(c.store.nameCache.size(), 3u); // names are kept as asked, found or not
  EXPECT_EQ(c.store.nameCache.count(u"span"), 1u);

  // Any change empties the cache, so a name missing before is found afterwards.
  c.tag(u"span", c.html);
  // A remembered failure would hide the new tag, so adding an entry must empty the cache.
  EXPECT_TRUE(c.store.nameCache.empty());
  ASSERT_NE(c.store.findTagByName(u"span"), nullptr);
  EXPECT_EQ(utf8(c.store.findTagByName(u"span")->name), "span");

  // Names asked while the cache grows keep their runs: asked again between many others, each reads the same tag.
  const TagStore *div = c.store.findTagByName(u"div"), *span = c.store.findTagByName(u"span");
  for (size_t i = 0; i < 300; ++i) {
    EXPECT_EQ(c.store.findTagByName(StrStore(u16::fromUtf8("other" + std::to_string(i)))), nullptr);
    ASSERT_EQ(c.store.findTagByName(i % 2 ? u"DIV" : u"span"), i % 2 ? div : span) << i;
  }

  // The cache is bounded.
  for (size_t i = 0; i < CfgStore::nameCacheLimit + 10; ++i)
    c.store.findTagByName(StrStore(u16::fromUtf8("name" + std::to_string(i))));
  // More distinct names were asked for than the limit allows, so the cache must have let some go.
  // The next check shows that a name is still found afterwards.
  EXPECT_LE(c.store.nameCache.size(), CfgStore::nameCacheLimit);
  EXPECT_NE(c.store.findTagByName(u"div"), nullptr);
}

TEST(CfgLookup, FileWrittenInAnotherOrder) {
  cfgtest::FileSpec spec;
  const char16_t *names[] = {u"table", u"A", u"br", u"Zebra", u"abbr", u"TD", u"td", u"\u00e9t\u00e9"};
  int32_t id = 0;
  for (const char16_t *name : names) {
    cfgtest::RecordSpec record;
    record.id = id;
    record.name = name;
    spec.records[0].push_back(record);
    spec.maps[0].push_back(id++);
  }
  const std::string bytes = cfgtest::buildFile(spec);
  CfgStore store;
  MemoryByteReader in(bytes.data(), bytes.size());
  ASSERT_EQ(store.load(in, StrStore(u"other.cfg"), StrStore(), StrStore(), -1, nullptr), 1);
  for (const char16_t *name : names) {
    SCOPED_TRACE(utf8(name));
    const int64_t position = store.findFirstByName(0, name);
    ASSERT_GE(position, 0);
    const StrStoreSmall &found = store.entryAt(0, position)->name;
    // The entry found may be spelled differently from the name asked for: "td" leads to "TD", the
    // first of their run. The check therefore compares the way the table does and not for equal
    // strings.
    EXPECT_EQ(CfgStore::compareNames(found.c_str(), found.length, name, int64_t(u16::length(name))), 0);
    EXPECT_NE(store.findTagByName(name), nullptr);
  }
  EXPECT_EQ(store.findTagByName(u"td")->id, 5); // the first of the run "TD", "td"
  EXPECT_EQ(store.findTagByName(u"ABBR")->id, 4);
  EXPECT_EQ(store.findTagByName(u"\u00c9T\u00c9")->id, 7);
  EXPECT_EQ(store.findTagByName(u"th"), nullptr);
}

TEST(CfgLookup, CategoryOfATag) {
  Config c;
  c.tag(u"a", c.html);
  c.tag(u"A", c.svg);
  const int64_t circle = c.tag(u"circle", c.svg);
  c.tag(u"b", -1);
  // The question is answered over the whole run: "a" is defined once in HTML and once in SVG, so
  // both parts are found. With -1 the store looks the name up itself; a position can be passed
  // when it is already known.
  EXPECT_TRUE(c.store.tagCategoryContains(StrStore(u"a"), u"SVG", -1));
  EXPECT_TRUE(c.store.tagCategoryContains(StrStore(u"a"), u"HTML", -1));
  EXPECT_FALSE(c.store.tagCategoryContains(StrStore(u"circle"), u"HTML", -1));
  EXPECT_TRUE(c.store.tagCategoryContains(StrStore(u"circle"), u"SVG", c.store.resolvePosition(0, 0, circle)));
  EXPECT_FALSE(c.store.tagCategoryContains(StrStore(u"a"), u"svg", -1)); // case-sensitive
  EXPECT_FALSE(c.store.tagCategoryContains(StrStore(u"b"), u"HTML", -1));
  EXPECT_FALSE(c.store.tagCategoryContains(StrStore(u""), u"HTML", -1));
  EXPECT_FALSE(c.store.tagCategoryContains(StrStore(u"nope"), u"HTML", -1));
}

TEST(CfgLookup, KnownAttributeNames) {
  Config c;
  c.store.addEntryEx(1, u"lang", -1, 0, 4, -1, c.html);
  // Entries with a name in parentheses are found like any other name; there is no special
  // treatment for them here.
  c.store.addEntryEx(1, u"(ignore all)", -1, 1, 4, -1, 0);
  struct Case {
    const char16_t *name;
    bool known;
  } cases[] = {
      {u"LANG", true},          {u"(ignore all)", true},  {u"data-", false},         {u"DATA-X", true},
      {u"data-foo-bar", true},  {u"datax", false},        {u"submit-success", true}, {u"Submit-Error", true},
      {u"its-term", true},      {u"ITS-LOC-NOTE", true},  {u"its-foo", false},       {u"its-", false},
      {u"its-within-text", true}, {u"", false},           {u"title", false},
  };
  // A name that starts with "data-" needs at least one more character, and "datax" does not count.
  // For "its-" the prefix is not enough: the whole name must be a known one, so "its-foo" is
  // refused. Case does not matter for either.
  for (const Case &k : cases) EXPECT_EQ(c.store.isKnownAttributeName(StrStore(k.name)), k.known) << utf8(k.name);
  // An entry of that exact name makes even the bare prefix known, because entries count besides
  // the naming rules.
  c.store.addEntryEx(1, u"data-", -1, 0, 4, -1, c.html);
  EXPECT_TRUE(c.store.isKnownAttributeName(StrStore(u"data-")));
}

TEST(CfgLookup, KnownTagInsideAText) {
  Config c;
  c.tag(u"p", c.html);
  struct Case {
    const char16_t *text;
    uint32_t flags;
    bool found;
    const char *name;
  } cases[] = {
      {u"x <p>", 0, true, "p"},      {u"x </p>", 0, true, "p"},      {u"< p>", 0, true, "p"},
      {u"</ p>", 0, false, ""},      {u"<>", 0, false, ""},          {u"text <p", 0, false, ""},
      {u"<q> <P class=x>", 0, true, "P"}, {u"<q>", 2, true, "q"},    {u"a < b and c > d", 0, false, ""},
      {u"no tags", 0, false, ""},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(utf8(k.text));
    // The starting text shows that the name is written on success alone. On success it receives
    // the spelling used in the text, so "<P class=x>" gives "P" although the store has "p". With
    // flag 2 a tag unknown to the store, such as "<q>", is accepted too.
    StrStore name(u"unchanged");
    EXPECT_EQ(c.store.containsKnownTag(k.text, &name, k.flags), k.found);
    EXPECT_EQ(utf8(name), k.found ? k.name : "unchanged");
  }
  EXPECT_TRUE(c.store.containsKnownTag(u"<p>", nullptr, 0));
  EXPECT_FALSE(c.store.containsKnownTag(nullptr, nullptr, 0));
}

TEST(CfgLookup, NamesInAnIdList) {
  Config c;
  const int64_t p = c.tag(u"p", c.html), br = c.tag(u"br", c.html);
  const IntStore ids = idList({br, p});
  EXPECT_TRUE(c.store.listHasName(0, ids, u"p", 1));
  EXPECT_FALSE(c.store.listHasName(0, ids, u"P", 1)); // exact
  // The last argument is the number of units to compare, so "br-x" with 2 is read as "br". The
  // entry's whole name has to match: "b" does not find "br".
  EXPECT_TRUE(c.store.listHasName(0, ids, u"br-x", 2)); // the first length units
  EXPECT_FALSE(c.store.listHasName(0, ids, u"b", 1));
  EXPECT_FALSE(c.store.listHasName(0, IntStore(), u"p", 1));
}

TEST(CfgLookup, ValueDescriptions) {
  Config c;
  const int64_t autoValue = c.value(u"auto", 0);
  struct Case {
    uint32_t code;
    std::string text;
    int32_t flags;
  } cases[] = {
      {1, "a positive (1 or greater) integer", 0},
      {3, "\"0\" (zero)", 0},
      {5, "a color in the form #RRGGBB", 1},
      {28, "a non-negative (0 or greater) integer", 0},
      {31, "a positive (1 or greater) integer", 0},
      {34, "", 0},
      {45, "", 2},
      {59, "a list of <number>s separated by spaces and/or commas", 0},
      {66, "", 4},
      {69, "", 4},
      {70, "a negative percent", 0},
      {9, "[ERROR 2018061500 (9): please report to Tarnwick Works LLC]", 0},
      {16, "[ERROR 2018061500 (16): please report to Tarnwick Works LLC]", 0},
      {71, "[ERROR 2018061500 (71): please report to Tarnwick Works LLC]", 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.code);
    const int64_t id = c.value(u"(value)", k.code);
    StrStore out(u"old");
    // The extra bit shows that describeValue adds its flags to the word it is given, so 0x100
    // survives. describeAllowedValues and describeEntries below start from 0 instead, so a caller
    // collecting flags cannot treat them alike.
    int32_t flags = 0x100;
    EXPECT_EQ(utf8(c.store.describeValue(out, id, &flags)), k.text);
    EXPECT_EQ(flags, 0x100 | k.flags);
  }
  StrStore out;
  // A value of kind 0 has no fixed description and is shown as its own name in quotes. The flag
  // pointer may be null.
  EXPECT_EQ(utf8(c.store.describeValue(out, autoValue, nullptr)), "\"auto\"");
  const int32_t freeId = int32_t(c.value(u"gone", 4));
  // The id is kept after its entry is gone. Asking for it gives the error text with -1 in place of
  // a kind, and no crash.
  c.store.deleteEntry(2, 0, freeId);
  EXPECT_EQ(utf8(c.store.describeValue(out, freeId, nullptr)),
            "[ERROR 2018061500 (-1): please report to Tarnwick Works LLC]");
}

TEST(CfgLookup, AllowedValueSentences) {
  Config c;
  const int64_t autoValue = c.value(u"auto", 0), nonNegative = c.value(u"(int-non-neg-html5)", 28);
  const int64_t percent = c.value(u"(percent)", 7), negativePercent = c.value(u"(neg percent)", 70);
  const int64_t string = c.value(u"(string)", 4), alphanumeric = c.value(u"(alphanum string)", 11);
  const int64_t notNegative = c.value(u"(NOT negative)", 45), notZero = c.value(u"(NOT zero)", 66);
  const int64_t hex = c.value(u"(six digit HEX)", 5);
  struct Case {
    std::vector<int64_t> ids;
    // Mode 2 ends the sentence with a full stop and merges related values: a percent and a
    // negative percent become "a percent", and a general string takes in the alphanumeric one.
    // Mode 1 lists them separately and leaves the full stop out.
    int mode;
    uint32_t useAnd;
    std::string text;
  } cases[] = {
      {{autoValue, nonNegative}, 2, 0, "\"auto\" or a non-negative (0 or greater) integer."},
      {{percent, negativePercent}, 2, 0, "a percent."},
      {{percent, negativePercent}, 1, 0, "a non-negative percent or a negative percent"},
      {{percent}, 2, 0, "a non-negative percent."},
      {{string, alphanumeric}, 2, 0, "a non-empty string."},
      {{alphanumeric}, 2, 0, "an alphanumeric string."},
      {{autoValue, string, nonNegative}, 2, 1, "\"auto\", a non-empty string, and a non-negative (0 or greater) integer."},
      {{autoValue, notNegative}, 2, 0, "\"auto\". The value must not be negative."},
      {{autoValue, notNegative, notZero}, 2, 0, "\"auto\". The value must not be negative or zero."},
      {{notZero}, 2, 0, "."},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.text);
    IntStore ids;
    for (int64_t id : k.ids) ids.append(int32_t(id));
    // The text is added after what is already there, so a caller can write the start of the
    // sentence first.
    StrStore out(u"The expected value is ");
    c.store.describeAllowedValues(2, ids, out, k.mode, k.useAnd, nullptr, nullptr);
    EXPECT_EQ(utf8(out), "The expected value is " + k.text);
  }

  // The extra ids add their sign notes; the caller's flag word receives the flags.
  IntStore ids = idList({autoValue});
  // The extra ids do not join the list of allowed values. The first adds its note about the sign,
  // while the color value leaves no trace in the text and shows in the flags alone.
  const IntStore extra = idList({notNegative, hex});
  StrStore out;
  int32_t flags = 0x100;
  c.store.describeAllowedValues(2, ids, out, 2, 0, &flags, &extra);
  EXPECT_EQ(utf8(out), "\"auto\". The value must not be negative.");
  EXPECT_EQ(flags, CfgStore::describedNotNegative | CfgStore::describedHexColor);
}

TEST(CfgLookup, DescribingNames) {
  Config c;
  const int64_t body = c.tag(u"body", c.html), head = c.tag(u"head", c.html), bodyCaps = c.tag(u"BODY", c.html);
  StringArrayStore list;
  int32_t flags = 0x100;
  c.store.describeEntries(0, idList({body, head, body}), list, 0, &flags);
  // The names come in the order of the ids, and a repeated id is described again, so the result
  // has three places and not two.
  ASSERT_EQ(list.count(), 3u);
  EXPECT_EQ(utf8(list.textAt(0)), "<body>");
  EXPECT_EQ(utf8(list.textAt(1)), "<head>");
  EXPECT_EQ(utf8(list.textAt(2)), "<body>");
  EXPECT_EQ(flags, CfgStore::describedBody);
  c.store.describeEntries(0, idList({bodyCaps}), list, 0, &flags);
  EXPECT_EQ(flags, 0); // only "body" exactly
  const int64_t value = c.value(u"x", 0);
  c.store.describeEntries(2, idList({value}), list, 0, nullptr);
  // The list was not emptied between the calls: three names, then "<BODY>" at place 3, and this
  // value at place 4.
  EXPECT_EQ(utf8(list.textAt(4)), "\"x\"");

  StrStore out;
  c.store.describeAllowedValues(0, idList({body, head}), out, 0, 1, nullptr, nullptr);
  EXPECT_EQ(utf8(out), "<body> and <head>");
  try {
    // Modes 0 to 2 are used above; 3 is outside that range and must end in an exception, not in
    // some default text.
    c.store.describeEntries(0, idList({body}), list, 3, nullptr);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(utf8(e.message()), "2016031000");
  }
}

namespace {

// The position of the first entry of the run named name, found by walking the whole table.
int64_t firstOfRunByWalking(const CfgStore &store, int table, std::u16string_view name) {
  for (int64_t p = 0; p < store.count(table); ++p) {
    const StrStoreSmall &entryName = store.entryAt(table, p)->name;
    if (CfgStore::compareNames(entryName.c_str(), entryName.length, name.data(), int64_t(name.size())) == 0) return p;
  }
  return -1;
}

// Every name of the table, in its own spelling, upper and lower case, and some absent names, give what a walk gives.
void expectLookupsAgreeWithAWalk(const CfgStore &store, int table) {
  // These names test the misses: the empty name, beginnings of names that may be there, and a
  // letter outside ASCII. Some of them exist after certain steps, which does no harm because the
  // walk decides what is right.
  std::vector<std::u16string> asked = {u"", u"d", u"divx", u"sp", u"\u00e9"};
  for (int64_t p = 0; p < store.count(table); ++p) {
    std::u16string name(store.entryAt(table, p)->name.view()), upper = name, lower = name;
    for (char16_t &c : upper) c = u16::toUpper(c);
    for (char16_t &c : lower) c = u16::toLower(c);
    // The spelling with an x at the end lands just behind the run in the sorted order, where a
    // search that is off by one would return a neighbour.
    asked.insert(asked.end(), {name, upper, lower, name + u"x"});
  }
  for (const std::u16string &name : asked)
    EXPECT_EQ(store.findRunStart(table, name.data(), int64_t(name.size())), firstOfRunByWalking(store, table, name))
        << utf8(name);
}

} // namespace

TEST(CfgLookup, FirstOfARunAfterEveryChangeOfTheTable) {
  Config c;
  struct Step {
    const char *what;
    std::function<void(CfgStore &)> change;
  };
  // The steps build on each other, so their order matters. After the deletions of ids 3 and 5, id
  // 7 is the last of the "div" run, and the final step puts a new entry in front of it.
  const Step steps[] = {
      {"add", [&](CfgStore &) { c.tag(u"Div", c.html, 7), c.tag(u"div", c.html, 3), c.tag(u"DIV", c.svg, 5); }},
      {"add non-ASCII", [&](CfgStore &) { c.tag(u"\u00c9t\u00e9", c.html, 9), c.tag(u"\u00e9T\u00c9", c.html, 2); }},
      {"delete the first of a run", [](CfgStore &s) { s.deleteEntry(0, CfgStore::byId, 3); }},
      {"delete the only one of a run",
       [&](CfgStore &s) { c.tag(u"p", c.html, 11), s.deleteEntry(0, CfgStore::byId, 11); }},
      {"delete a later one of a run", [](CfgStore &s) { s.deleteEntry(0, CfgStore::byId, 5); }},
      {"reuse a freed id", [&](CfgStore &) { c.tag(u"DIV", c.html); }},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.what);
    step.change(c.store);
    expectLookupsAgreeWithAWalk(c.store, 0);
  }
  EXPECT_EQ(c.store.entryAt(0, c.store.findFirstByName(0, u"div"))->id, 0); // id 0 was free: the run's first now

  // A saved and loaded copy finds the same.
  const std::string path = testenv::freshDir("runs") + "/runs.cfg";
  std::FILE *file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(c.store.save(file, StrStore(u"runs.cfg")));
  std::fclose(file);
  const std::string bytes = testenv::readFile(path);
  CfgStore loaded;
  MemoryByteReader in(bytes.data(), bytes.size());
  ASSERT_EQ(loaded.load(in, StrStore(u"runs.cfg"), StrStore(), StrStore(), -1, nullptr), 1);
  expectLookupsAgreeWithAWalk(loaded, 0);
  // After clearing, the lookup must not answer from a position remembered for the old table.
  c.store.clear(true);
  EXPECT_EQ(c.store.findFirstByName(0, u"div"), -1);
}
