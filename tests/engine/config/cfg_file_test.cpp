// The configuration file: writing and reading back, the checked-in small file byte for byte, the upgrades of
// versions 7 and 8, refused versions and records, truncated and corrupt files, files in another order, the user
// function files and the built-in entries of a new configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "cfg_test_util.h"
#include "engine/config/cfg_store.h"
#include "engine/config/config_ids.h"
#include "engine/rules/interpreter.h"
#include "support/test_env.h"

using cfgtest::buildFile;
using cfgtest::FileSpec;
using cfgtest::RecordSpec;
using cfgtest::toVector;
using cfgtest::utf8;

namespace {

// Three tests below read this file: the byte comparison, the truncation test and the bulk building
// test. A change to buildSmall or to the written format therefore touches all three, and the file
// must be written anew through the variable that SmallFileMatchesTheCheckedInBytes reads.
const std::string kGoldenPath = std::string(BRD_TEST_DATA) + "/config/small_v10.cfg";

// A small configuration built through the store's operations: categories, attributes with a group and values, tags
// with programs and lists, an entity, two named strings and two active categories.
void buildSmall(CfgStore &store) {
  // The order of the calls decides the ids, and the ids go into the file, so moving a line here
  // changes the checked-in bytes. Later calls use the returned ids instead of fixed numbers
  // because one test runs this on a store that already holds the built-in entries.
  const int64_t all = store.addBuiltinEntry(3, u"(all)", -1, CfgStore::kindAllCategories, -1, -1, -1);
  store.addBuiltinEntry(3, u"(undefined)", -1, CfgStore::kindUndefinedCategory, -1, -1, -1);
  const auto html = static_cast<int32_t>(store.addEntryEx(3, u"HTML 5", -1, 0, -1, -1, 0));

  const int64_t autoValue = store.addEntryEx(2, u"auto", -1, 0, 1, 6, html);
  const int64_t posInteger = store.addBuiltinEntry(2, u"(pos integer)", -1, 1, 1, 6, 0);

  const int64_t cls = store.addEntryEx(1, u"class", -1, 0, 4, -1, html);
  const int64_t id = store.addEntryEx(1, u"id", -1, 0, 4, 1, html);
  const int64_t width = store.addEntryEx(1, u"width", -1, 0, 3, -1, html);
  const int64_t core = store.addEntryEx(1, u"core", -1, CfgStore::kindGroup, -1, -1, html);
  // The 0 in second place says that the third argument is an id; the tests below pass 1 there for
  // a position. List 0 has two meanings in table 1: for a group it holds the member attributes,
  // for an ordinary attribute the values it allows. So core gets attribute ids here and width gets
  // value ids.
  store.getItemStore(1, 0, core, 0)->append(int32_t(cls));
  store.getItemStore(1, 0, core, 0)->append(int32_t(id));
  store.getItemStore(1, 0, width, 0)->append(int32_t(autoValue));
  store.getItemStore(1, 0, width, 0)->append(int32_t(posInteger));
  store.setTagStringStore(1, 0, width, 1, u"The width is wrong.");

  const int64_t p = store.addEntryEx(0, u"p", -1, 0, 1, -1, html);
  const int64_t br = store.addEntryEx(0, u"br", -1, 0, 2, -1, html);
  store.setItemInt(0, 0, p, 4, 1);
  // The two non-ASCII characters are the UTF-16 units 0x00E9 and 0x20AC. The second needs both
  // bytes of its unit, so a writer or reader that dropped the high byte would show up in the round
  // trip.
  store.setTagStringStore(0, 0, p, 1, u"$x = \"\u00e9\u20ac\";");
  // List 2 of a tag names attributes and may name groups too: p reaches class and id through core,
  // and width directly.
  store.getItemStore(0, 0, p, 2)->append(int32_t(core));
  store.getItemStore(0, 0, p, 2)->append(int32_t(width));
  // List 0 of a tag is its valid range and holds tag ids, so p must already exist when br refers
  // to it.
  store.getItemStore(0, 0, br, 0)->append(int32_t(p));

  store.addEntryEx(4, u"amp", -1, 0, -1, -1, html);
  store.namedStrings[0].setString(u"notes");
  // String 5 is the text whose functions a load can run; LoadEventsRunAfterTheFileIsRead fills the
  // same string with onConfigLoad.
  store.namedStrings[5].setString(u"function f() { }");
  store.activeCategories.append(int32_t(all));
  store.activeCategories.append(int32_t(html));
  // The two categories were appended straight to the list, so the flags derived from it must be
  // rebuilt. Without this call activeFlags would not match activeCategories, and the round trip
  // test compares those flags with the ones a load works out.
  store.rebuildFlaggedPositions();
}

std::string pathIn(const std::string &tag, const std::string &name) { return testenv::freshDir(tag) + "/" + name; }

// The bytes save writes for the store (through a real file).
std::string savedBytes(CfgStore &store, const std::string &path) {
  // Binary mode matters for the byte comparisons: in text mode some platforms turn each 0x0A byte
  // into two bytes, and the version number 10 is such a byte.
  std::FILE *file = std::fopen(path.c_str(), "wb");
  EXPECT_NE(file, nullptr);
  // A successful save changes the store as well as the file: it sets saved and loaded to 1 and
  // takes the second argument as the file name. A test that needs the earlier state has to look at
  // it before calling this.
  EXPECT_TRUE(store.save(file, StrStore(u16::fromUtf8(path))));
  // The stream is buffered, so it has to be closed before the file is read back; otherwise the
  // tail could be absent.
  std::fclose(file);
  return testenv::readFile(path);
}

// The result is load's own: 1 for an accepted file and 0 for a refused one. loadFile counts
// differently, with 0 for success and negative numbers for failures, so the two must not be mixed
// up in the expectations.
int loadBytes(CfgStore &store, const std::string &bytes, uint8_t *outFlags = nullptr) {
  MemoryByteReader in(bytes.data(), bytes.size());
  return store.load(in, StrStore(u"memory.cfg"), StrStore(), StrStore(), -1, outFlags);
}

// Equal byte strings; otherwise a failure that names the first differing offset.
::testing::AssertionResult sameBytes(const std::string &a, const std::string &b) {
  if (a == b) return ::testing::AssertionSuccess();
  // When one string is the beginning of the other, the loop stops at the shorter length. Sizes 10
  // and 12 with ten equal bytes report a first difference at byte 10.
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size() << ", first difference at byte "
                                       << i;
}

// This is the state a refused load must leave, whatever the store held before. The format version
// reads 10 even if the refused file claimed 6 or 11, and the name is the placeholder text, not the
// name given to load.
void expectCleared(const CfgStore &store) {
  for (int t = 0; t < CfgStore::tableCount; ++t) EXPECT_EQ(store.count(t), 0) << t;
  EXPECT_EQ(utf8(store.fileName), "(no configuration file loaded)");
  EXPECT_EQ(store.loaded, 0);
  EXPECT_EQ(store.formatVersion, 10);
  EXPECT_TRUE(store.namedStrings[0].isEmpty());
}

// A file whose table 2 holds the given values (ids 0, 1, ...), nothing else.
FileSpec valuesFile(uint32_t version, std::initializer_list<const char16_t *> names) {
  FileSpec spec;
  spec.version = version;
  int32_t id = 0;
  for (const char16_t *name : names) {
    RecordSpec r;
    r.id = id;
    r.name = name;
    spec.records[2].push_back(r);
    // An id map is indexed by id and holds the entry's position. Ids are handed out in list order
    // here, so id 0 stands at position 0, id 1 at position 1, and the map agrees with the records.
    spec.maps[2].push_back(id++);
  }
  return spec;
}

} // namespace

TEST(CfgFile, SaveThenLoadGivesBackEveryField) {
  CfgStore original;
  // Starting from the built-in entries puts two categories named "(all)" into the table, one from
  // here and one from buildSmall. The round trip thus covers entries with equal names, which can
  // be told apart by id alone.
  original.newConfiguration();
  buildSmall(original);
  // buildSmall leaves this string empty, so filling it checks one more slot of the named strings.
  original.namedStrings[9].setString(u"spare");
  const std::string path = pathIn("roundtrip", "config.cfg");
  const std::string bytes = savedBytes(original, path);
  EXPECT_EQ(original.saved, 1);
  EXPECT_EQ(original.loaded, 1);
  EXPECT_EQ(utf8(original.fileName), path);

  CfgStore loaded;
  // The starting value 0xFF makes the check below meaningful: a 0 afterwards must have been
  // written by the load.
  uint8_t outFlags = 0xFF;
  ASSERT_EQ(loaded.loadFile(u16::fromUtf8(path).c_str(), StrStore(), StrStore(), -1, &outFlags), 0);
  EXPECT_EQ(outFlags, 0);
  cfgtest::expectSameContent(original, loaded);
  EXPECT_EQ(loaded.loaded, 1);
  EXPECT_EQ(loaded.saved, 1);
  EXPECT_EQ(loaded.formatVersion, 10);
  EXPECT_EQ(utf8(loaded.fileName), path);
  EXPECT_EQ(std::memcmp(loaded.activeFlags, original.activeFlags, sizeof loaded.activeFlags), 0);
  // findRunStart gives a position, but activeFlags is indexed by category id, so getItemId with
  // mode 1 turns the one into the other. The value does not depend on how many built-in categories
  // come before.
  EXPECT_EQ(loaded.activeFlags[loaded.getItemId(3, 1, loaded.findRunStart(3, u"HTML 5", -1))], 1);
  EXPECT_EQ(loaded.htmlCategories[0], loaded.getItemId(3, 1, loaded.findRunStart(3, u"HTML 5", -1)));
  // The list of HTML categories ends at the first -1. One category here has a name beginning with
  // HTML, so slot 0 holds it and slot 1 is the end.
  EXPECT_EQ(loaded.htmlCategories[1], -1);
  // Saving the loaded store writes the same bytes, but for the header's loaded and saved flags (now 1 and 1).
  const std::string again = savedBytes(loaded, pathIn("roundtrip2", "again.cfg"));
  // Bytes 0 to 3 are the version; the two flags follow as little-endian words in bytes 4 to 7 and
  // 8 to 11. The length 8 is given because the literal contains zero bytes, at which a plain C
  // string would end. The comparison below starts after the flags, at byte 12.
  EXPECT_EQ(again.substr(4, 8), std::string("\1\0\0\0\1\0\0\0", 8));
  EXPECT_TRUE(sameBytes(again.substr(12), bytes.substr(12)));
}

TEST(CfgFile, SmallFileMatchesTheCheckedInBytes) {
  CfgStore store;
  buildSmall(store);
  const std::string bytes = savedBytes(store, pathIn("golden", "small.cfg"));
  // With the variable set, the run writes the golden file and then compares the same bytes with
  // it, so it records the format and does not check it. The check comes from a run without the
  // variable.
  if (std::getenv("BRD_WRITE_CONFIG_GOLDEN")) testenv::writeFile(kGoldenPath, bytes);
  const std::string golden = testenv::readFile(kGoldenPath);
  ASSERT_FALSE(golden.empty());
  EXPECT_TRUE(sameBytes(bytes, golden));
  // The file starts with version 10 and the header as it stood when it was written (built, never saved: 0, 0).
  EXPECT_EQ(golden.substr(0, 12), std::string("\x0a\0\0\0\0\0\0\0\0\0\0\0", 12));

  CfgStore loaded;
  ASSERT_EQ(loadBytes(loaded, golden), 1);
  cfgtest::expectSameContent(store, loaded);
  // The tag was added as "p" and is asked for as "P", so this also covers the lookup ignoring case
  // in a loaded store. The 1 in second place marks the third argument as a position.
  EXPECT_EQ(utf8(loaded.getTagStringStoreText(0, 1, loaded.findRunStart(0, u"P", -1), 1)), "$x = \"\u00e9\u20ac\";");
}

TEST(CfgFile, NewConfigurationHasTheBuiltInEntries) {
  CfgStore store;
  store.activeCategories.append(0);
  EXPECT_EQ(store.newConfiguration(), 0);
  EXPECT_EQ(store.count(0), 2);
  EXPECT_EQ(store.count(1), 2);
  // The 50 values have the ids 0 to 49; the rows below check both ends and some places between.
  EXPECT_EQ(store.count(2), 50);
  EXPECT_EQ(store.count(3), 2);
  EXPECT_EQ(store.count(4), 4);
  EXPECT_EQ(store.saved, 1);
  EXPECT_EQ(store.loaded, 0);
  EXPECT_FALSE(store.hasUserTags());
  struct Expect {
    int table;
    int32_t id;
    const char *name;
    // Kinds are not ids. Ids follow the order of adding, while kinds can jump: "(MIME type)" has
    // id 40 and kind 38, and the next value, id 41, has kind 62. Code that derives one from the
    // other would pass for some rows and fail for these.
    int64_t kind;
    int32_t category, int0, int1, int2, int4;
  } expects[] = {
      {0, 0, "(everywhere)", 1, 0, -1, -1, -1, 0},      {0, 1, "(first tag)", 2, 0, -1, -1, -1, 0},
      {3, 0, "(all)", 1, -1, -1, -1, -1, 0},            {3, 1, "(undefined)", 2, -1, -1, -1, -1, 0},
      {1, 0, "(ignore all)", 1, 0, 4, -1, -1, 0},       {1, 1, "(ignore unknown)", 2, 0, 4, -1, -1, 0},
      {2, 0, "(neg integer)", 2, 0, 0, 6, -1, 0},       {2, 16, "(string 3)", 4, 0, 9, 6, -1, 0},
      {2, 24, "(URI/URL)", 22, 0, 9, 6, -1, 0},         {2, 25, "(boolean-html5)", 23, 0, 7, 5, -1, 0},
      {2, 40, "(MIME type)", 38, 0, 7, 6, -1, 0},       {2, 41, "(SVG-<integer>)", 62, 0, 7, 6, -1, 0},
      {2, 49, "(neg percent)", 70, 0, 7, 6, -1, 0},     {4, 0, "(HTML 2.0 entities)", 2, 0, -1, -1, -1, 0},
      {4, 1, "(math, greek entities)", 3, 0, -1, -1, -1, 0}, {4, 2, "(numeric entities)", 1, 0, -1, -1, -1, 0},
      {4, 3, "(special entities)", 4, 0, -1, -1, -1, 0},
  };
  for (const Expect &e : expects) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(utf8(store.name(e.table, 0, e.id)), e.name);
    EXPECT_EQ(store.getItemKind(e.table, 0, e.id), e.kind);
    const TagStore &entry = *store.entryById(e.table, e.id);
    EXPECT_EQ(entry.category, e.category);
    // An entry has seven integers. Integer 3 is -1 in each row and integers 4 to 6 share one
    // expected value, so the table spells out just the ones that differ.
    EXPECT_EQ(toVector(entry.ints),
              (std::vector<int32_t>{e.int0, e.int1, e.int2, -1, e.int4, e.int4, e.int4}));
  }
}

TEST(CfgFile, OlderVersionsGainTheNewValueTypes) {
  struct Case {
    uint32_t version;
    // Both old versions gain the same 48 values, and version 7 gains "(URI/URL)" before them,
    // which makes 49. A current file gains nothing, even when it has few values.
    int64_t added;
  } cases[] = {{10, 0}, {8, 48}, {7, 49}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    CfgStore store;
    ASSERT_EQ(loadBytes(store, buildFile(valuesFile(c.version, {u"auto", u"(JSON)"}))), 1);
    // The upgrade changes the table but keeps the version number of the file, so the store still
    // says 7 or 8 after such a load. It also counts as saved, although it now holds entries that
    // the file does not.
    EXPECT_EQ(store.formatVersion, int32_t(c.version));
    EXPECT_EQ(store.count(2), 2 + c.added);
    EXPECT_EQ(store.saved, 1);
    if (c.version == 10) continue;
    // The file's own two values have the ids 0 and 1, so the added ones start at 2. For version 8
    // the last added id is 2 + 47 = 49; for version 7 "(URI/URL)" takes id 2, next moves to 3 and
    // the last is 50.
    int32_t next = 2;
    if (c.version == 7) {
      EXPECT_EQ(utf8(store.name(2, 0, next)), "(URI/URL)");
      EXPECT_EQ(store.getItemKind(2, 0, next), 22);
      EXPECT_EQ(store.getItemInt(2, 0, next, 0), 9);
      ++next;
    }
    EXPECT_EQ(utf8(store.name(2, 0, next)), "(boolean-html5)");
    EXPECT_EQ(store.getItemInt(2, 0, next, 1), 5);
    // The entry at next has kind 23, so the twenty kinds 23 to 42 fill next to next + 19, and next
    // + 20 is the first after the gap.
    EXPECT_EQ(store.getItemKind(2, 0, next + 20), 46) << "after 23 to 42 comes 46";
    EXPECT_EQ(store.getItemKind(2, 0, next + 21), 53);
    EXPECT_EQ(store.getItemKind(2, 0, next + 47), 70);
    EXPECT_EQ(toVector(store.entryById(2, next + 47)->ints), (std::vector<int32_t>{7, 6, -1, -1, 0, 0, 0}));
    // The upgrade adds "(JSON)" although the file has a value of that name.
    const int64_t json = store.findRunStart(2, u"(JSON)", -1);
    // Equal names stand next to each other in the sorted table. If the place after the run's start
    // has the name too, the file's value and the added one are both there.
    EXPECT_EQ(utf8(store.name(2, 1, json + 1)), "(JSON)");
  }
}

TEST(CfgFile, RefusedVersionsAndRecordsLeaveAnEmptyStore) {
  std::string good = buildFile(valuesFile(10, {u"auto"}));
  std::string badRecord = good;
  // The record version is the word after the file's fixed part, 4 bytes before the record's id (0) and kind (0).
  const size_t record = good.size() - (4 + 12 + (8 + 2 * 4) + 5 * 8 + (8 + 7 * 4) + 4 + 4 * 8);
  // This guards the arithmetic above. If the layout that buildFile writes changes, the test stops
  // here instead of changing some other byte and passing for the wrong reason.
  ASSERT_EQ(badRecord[record], 4);
  badRecord[record] = 3;
  std::vector<std::string> files;
  // Versions 7, 8 and 10 are accepted. The numbers tried here lie just below them, in the gap at 9
  // and just above, with the two extremes of an unsigned word added.
  for (uint32_t version : {6u, 9u, 11u, 0u, 0xFFFFFFFFu}) {
    std::string bytes = good;
    // The version is the first word of the file, lowest byte first, so 11 becomes the bytes 0B 00
    // 00 00 and the rest of the file stays as it was.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((version >> (8 * i)) & 0xFF);
    files.push_back(bytes);
  }
  files.push_back(badRecord);
  cfgtest::DialogRecorder dialogs;
  for (const std::string &bytes : files) {
    CfgStore store;
    // The store is filled first so that expectCleared proves something: a load that refused the
    // file and left the old entries or the old name in place would fail.
    buildSmall(store);
    store.fileName.setString(u"before.cfg");
    EXPECT_EQ(loadBytes(store, bytes), 0);
    expectCleared(store);
  }
  EXPECT_TRUE(dialogs.shown.empty());
  CfgStore store;
  // The unchanged file loads, so the refusals above come from the changed bytes and not from the
  // rest of the file.
  EXPECT_EQ(loadBytes(store, good), 1);
}

TEST(CfgFile, RecordFieldsOfOtherLengths) {
  // A record with five integers: integers 5 and 6 read as 0.
  FileSpec spec = valuesFile(10, {u"auto", u"none"});
  spec.records[2][0].ints = {1, 2, 3, 4, 5};
  // A record with two program strings: strings 2 and 3 stay empty.
  spec.records[2][1].stringCount = 2;
  spec.records[2][1].strings = {u"zero", u"one"};
  CfgStore store;
  ASSERT_EQ(loadBytes(store, buildFile(spec)), 1);
  // The two absent integers read as 0, not as the -1 that marks an unset integer in many other
  // entries.
  EXPECT_EQ(toVector(store.entryById(2, 0)->ints), (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 0}));
  EXPECT_EQ(utf8(store.getTagStringStoreText(2, 0, 1, 1)), "one");
  EXPECT_EQ(utf8(store.getTagStringStoreText(2, 0, 1, 2)), "");

  // Six strings: only four are read, so the next record starts inside the fifth and is refused.
  FileSpec six = valuesFile(10, {u"a", u"b"});
  six.records[2][0].stringCount = 6;
  six.records[2][0].strings = {u"0", u"1", u"2", u"3", u"4", u"5"};
  // The store still holds the two values of the load before, so this also shows that a failed load
  // empties a store that was in good order.
  EXPECT_EQ(loadBytes(store, buildFile(six)), 0);
  expectCleared(store);
}

TEST(CfgFile, CountsAboveTheLimitsAreRefused) {
  std::vector<std::string> files;
  FileSpec spec = valuesFile(10, {u"auto"});
  // The counts tried are the largest signed number, a negative one, and 2 for a table with a
  // single record. The last is plausible in itself and fails because the file ends where the
  // second record should begin.
  for (int32_t count : {0x7FFFFFFF, -1, 2}) {
    FileSpec s = spec;
    s.counts[2] = count;
    files.push_back(buildFile(s));
  }
  {
    // An id map claiming four billion places with nothing behind the claim.
    cfgtest::FileBytes b;
    // The file is put together by hand up to the id map: the version, eight zero words, ten empty
    // strings and an empty list. The claim about the map is then the first odd thing a reader
    // meets.
    b.u32(10);
    for (int i = 0; i < 8; ++i) b.u32(0);
    for (int i = 0; i < 10; ++i) b.str(u"");
    b.ints({});
    b.u32(1).u32(0xFFFFFFFF).u32(7);
    files.push_back(b.bytes);
  }
  {
    // A named string above 500000 units.
    cfgtest::FileBytes b;
    b.u32(10);
    for (int i = 0; i < 8; ++i) b.u32(0);
    // The limit is 500000 units, so 500001 is the smallest length that is refused.
    // FailedSaveLeavesTheStoreAsItWas uses the same number for the writing side.
    b.u32(2).u32(500001);
    files.push_back(b.bytes + std::string(64, 'x'));
  }
  {
    // An entry name above 500000 units, and a program string count of four billion.
    FileSpec s = spec;
    s.records[2][0].name = u"n";
    std::string bytes = buildFile(s);
    // Counted back from the end: 4 bytes for the name's length, 2 for its single unit, 40 for the
    // lists, 36 for the integers, 4 for the string count and 32 for the empty strings. The name
    // was shortened to "n" to make this sum simple.
    const size_t nameCount = bytes.size() - (4 + 2 + 5 * 8 + (8 + 7 * 4) + 4 + 4 * 8);
    std::string longName = bytes;
    // Together with the untouched fourth byte, which is 0, these are the little-endian bytes of
    // 0x0007A121, which is 500001 and so one above the limit.
    longName[nameCount] = '\x21', longName[nameCount + 1] = '\xA1', longName[nameCount + 2] = '\x07';
    files.push_back(longName);
    // A string count of four billion reads four strings, as any count from four on.
    std::string strings = bytes;
    // The string count is followed by four empty strings of 8 bytes each, so it starts 36 bytes
    // before the end of the file.
    const size_t stringCount = bytes.size() - (4 + 4 * 8);
    for (int i = 0; i < 4; ++i) strings[stringCount + i] = '\xFF';
    CfgStore store;
    EXPECT_EQ(loadBytes(store, strings), 1);
  }
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(i);
    CfgStore store;
    EXPECT_EQ(loadBytes(store, files[i]), 0);
    expectCleared(store);
  }
}

TEST(CfgFile, CorruptIdsAreRefused) {
  struct Case {
    std::vector<int32_t> ids, map;
  } cases[] = {
      {{0, 0}, {0, 1}},  // the same id twice
      {{0, 5}, {0, 1}},  // an id beyond the map
      {{0, -3}, {0, 1}}, // a negative id
  };
  // Both records are otherwise valid and the map has two places, so each case fails through its
  // ids alone.
  for (const Case &c : cases) {
    FileSpec spec = valuesFile(10, {u"a", u"b"});
    spec.records[2][0].id = c.ids[0];
    spec.records[2][1].id = c.ids[1];
    spec.maps[2] = c.map;
    CfgStore store;
    EXPECT_EQ(loadBytes(store, buildFile(spec)), 0);
    expectCleared(store);
  }
  // A map that is stale but covers every id is rebuilt from the entries.
  FileSpec stale = valuesFile(10, {u"a", u"b"});
  // The map has three places and none of its values is right. What counts is its length, which
  // covers ids 0 and 1; the places are filled anew from the entries, and id 2, which no entry has,
  // becomes -1 for free.
  stale.maps[2] = {7, -1, 3};
  CfgStore store;
  ASSERT_EQ(loadBytes(store, buildFile(stale)), 1);
  EXPECT_EQ(toVector(store.idMaps[2]), (std::vector<int32_t>{0, 1, -1}));
}

TEST(CfgFile, ListIdsThatNameNoEntryAreRefused) {
  // Tag "p" (id 0) lists attribute "class" (0) and group "core" (1); "class" allows value 0; "core" holds "class".
  // Attribute id 2 is free.
  FileSpec good;
  RecordSpec p, cls, core, value;
  p.name = u"p";
  p.lists[2] = {0, 1};
  cls.name = u"class";
  cls.lists[0] = {0};
  core.id = 1, core.name = u"core", core.kind = CfgStore::kindGroup;
  core.lists[0] = {0};
  value.name = u"(string)";
  good.records[0] = {p};
  good.records[1] = {cls, core};
  good.records[2] = {value};
  good.maps[0] = {0};
  // The third place makes id 2 a known but free id. The cases can then tell a free id, 2, from an
  // id beyond the map, 9; both must be refused.
  good.maps[1] = {0, 1, -1};
  good.maps[2] = {0};
  struct Case {
    const char *what;
    int table, record, list;
    std::vector<int32_t> ids;
    bool loads;
  } cases[] = {
      {"the good file", 0, 0, 2, {0, 1}, true},
      {"a tag lists an attribute beyond the map", 0, 0, 2, {0, 9}, false},
      {"a tag lists a free attribute id", 0, 0, 2, {2}, false},
      {"a tag lists a negative attribute id", 0, 0, 2, {-1}, false},
      {"a stale expanded list beyond the map", 0, 0, 3, {0, 7}, false},
      {"a valid range names no tag", 0, 0, 0, {5}, false},
      {"an invalid range names no tag", 0, 0, 1, {0, 1}, false},
      {"an attribute allows a value beyond the map", 1, 0, 0, {0, 3}, false},
      {"a group holds an id that is a value's, not an attribute's", 1, 1, 0, {0, 2}, false},
      {"a list that is stored only", 0, 0, 4, {99, -5}, true},
      {"a value's list, stored only", 2, 0, 1, {42}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    FileSpec spec = good;
    // Each case replaces one list in a fresh copy of the good file, so a refusal can be traced to
    // that list.
    spec.records[c.table][c.record].lists[c.list] = c.ids;
    cfgtest::DialogRecorder dialogs;
    CfgStore store;
    ASSERT_EQ(loadBytes(store, buildFile(spec)), c.loads ? 1 : 0);
    EXPECT_TRUE(dialogs.shown.empty());
    if (!c.loads) {
      expectCleared(store);
      // A bad list id is reported through errorInfo with its own code and a text, and no dialog is
      // shown. Callers that want to tell the user have to read errorInfo.
      EXPECT_EQ(store.errorInfo.code, config_ids::loadBadListId);
      ASSERT_NE(store.errorInfo.text, nullptr);
      EXPECT_NE(utf8(*store.errorInfo.text).find("which names no entry of table"), std::string::npos);
      continue;
    }
    EXPECT_FALSE(store.errorInfo.hasError());
    const TagAttributeInfo *info = store.getTagAttributeInfo(0);
    ASSERT_NE(info, nullptr);
    // Tag p lists class directly and again through the group core. The expanded result holds one
    // attribute: the group is replaced by its members, and the repeated class counts once.
    EXPECT_EQ(info->attributes.inarray, 1u);
    // Saving must accept whatever loading accepts, including the odd ids in lists that are merely
    // stored.
    EXPECT_FALSE(savedBytes(store, pathIn("listids", "saved.cfg")).empty());
  }
  // Other refused files say why too.
  CfgStore store;
  EXPECT_EQ(loadBytes(store, "not a configuration"), 0);
  EXPECT_EQ(store.errorInfo.code, config_ids::loadUnreadable);
  // The same store is used again, so the next check shows that a successful load removes the error
  // left by the refused one.
  EXPECT_EQ(loadBytes(store, buildFile(good)), 1);
  EXPECT_FALSE(store.errorInfo.hasError());
}

TEST(CfgFile, FileInAnotherOrderIsSortedOnLoad) {
  // Written by a build whose collation put these names in another order; the map follows the file's positions.
  FileSpec spec;
  const char16_t *names[] = {u"b", u"A", u"\u00e9", u"c", u"a", u"E"};
  for (int32_t i = 0; i < 6; ++i) {
    RecordSpec r;
    r.id = i;
    r.name = names[i];
    spec.records[0].push_back(r);
    spec.maps[0].push_back(i);
  }
  CfgStore store;
  ASSERT_EQ(loadBytes(store, buildFile(spec)), 1);
  std::vector<std::string> order;
  for (int64_t p = 0; p < store.count(0); ++p) order.push_back(utf8(store.entryAt(0, p)->name));
  // The order ignores case, and names equal that way are ordered by id: "A" has id 1 and "a" has
  // id 4, so "A" comes first. The accented letter sorts after the plain ones.
  EXPECT_EQ(order, (std::vector<std::string>{"A", "a", "b", "c", "E", "\u00e9"}));
  for (int32_t id = 0; id < 6; ++id) {
    // The loaded map pointed at places in the file; after sorting it must lead from each id to the
    // entry's new position. If the entries were sorted and the map left alone, lookups by id would
    // return other entries.
    EXPECT_EQ(store.entryAt(0, store.idMaps[0][id])->id, id);
    EXPECT_GE(store.findRunStart(0, names[id], -1), 0) << utf8(names[id]);
  }
  EXPECT_EQ(store.getItemId(0, 1, store.findRunStart(0, u"a", -1)), 1);
  EXPECT_EQ(store.getItemId(0, 1, store.findRunStart(0, u"\u00c9", -1)), 2);
}

TEST(CfgFile, EveryTruncationFails) {
  const std::string golden = testenv::readFile(kGoldenPath);
  ASSERT_GT(golden.size(), 100u);
  CfgStore store;
  // The cuts run from the empty file to one byte short of the whole. The store is reused, so
  // anything left over from one attempt would show in the count after the next.
  for (size_t n = 0; n < golden.size(); ++n) {
    if (loadBytes(store, golden.substr(0, n)) != 0 || store.count(0) != 0 || store.loaded != 0) {
      ADD_FAILURE() << "a file cut at byte " << n << " was accepted";
      break;
    }
  }
  // The uncut file still loads into the same store, which shows that the refusals were caused by
  // the cuts.
  EXPECT_EQ(loadBytes(store, golden), 1);
}

TEST(CfgFile, UserFunctionFiles) {
  const std::string dir = testenv::freshDir("userfunctions");
  const std::string first = dir + "/first.txt", second = dir + "/second.txt", missing = dir + "/missing.txt";
  testenv::writeFile(first, "function a() { }\nfunction b() { }\n");
  // The literal is split after the byte order mark because a hex escape takes in all hex digits
  // that follow, and the f of "function" is one. The mark must not appear in the text read.
  testenv::writeFile(second, "\xEF\xBB\xBF" "function \xC3\xA9() { }");
  const std::string bytes = buildFile(valuesFile(10, {u"auto"}));

  {
    cfgtest::DialogRecorder dialogs;
    CfgStore store;
    uint8_t outFlags = 0xFF;
    MemoryByteReader in(bytes.data(), bytes.size());
    ASSERT_EQ(store.load(in, StrStore(u"c.cfg"), StrStore(u16::fromUtf8(first)), StrStore(u16::fromUtf8(second)),
                         -1, &outFlags),
              1);
    EXPECT_EQ(outFlags, 0);
    EXPECT_TRUE(dialogs.shown.empty());
    StrStore text;
    store.userFunctionText.getAllText(text, 0);
    // The two texts are joined with three line breaks. The first file ends with one of its own,
    // which makes four here.
    EXPECT_EQ(utf8(text), "function a() { }\nfunction b() { }\n\n\n\nfunction \u00e9() { }");
    EXPECT_EQ(utf8(store.userFunctionFileNames[1]), second);
  }
  {
    cfgtest::DialogRecorder dialogs;
    CfgStore store;
    uint8_t outFlags = 0;
    MemoryByteReader in(bytes.data(), bytes.size());
    ASSERT_EQ(store.load(in, StrStore(u"c.cfg"), StrStore(u16::fromUtf8(missing)), StrStore(u16::fromUtf8(second)),
                         -1, &outFlags),
              1);
    // A user function file that cannot be read does not make the load fail: the result is 1 and
    // the table is filled. The flag and one dialog carry the news, so a caller that looks at the
    // result alone will not notice.
    EXPECT_EQ(outFlags, CfgStore::userFunctionsFailed);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(utf8(dialogs.shown[0].title), "Brindle: Error");
    EXPECT_EQ(utf8(dialogs.shown[0].mainInstruction), "User functions will not be used.");
    // rfind with position 0 finds the text at the very beginning or not at all, so this is a test
    // for a prefix. What follows the prefix is the reason for the error and is left open.
    EXPECT_EQ(utf8(dialogs.shown[0].content).rfind("An error occurred loading the user functions file \"" + missing +
                                                       "\":\n\n",
                                                   0),
              0u);
    StrStore text;
    store.userFunctionText.getAllText(text, 0);
    // The three separating line breaks are there even though the first file gave no text, and the
    // second file is still used.
    EXPECT_EQ(utf8(text), "\n\n\nfunction \u00e9() { }");
    EXPECT_EQ(store.count(2), 1);
  }
  {
    cfgtest::DialogRecorder dialogs;
    CfgStore store;
    uint8_t outFlags = 0;
    MemoryByteReader in(bytes.data(), bytes.size());
    // An empty name means that no file is wanted, so the first one causes neither a dialog nor the
    // flag; the one dialog belongs to the second file.
    ASSERT_EQ(store.load(in, StrStore(u"c.cfg"), StrStore(), StrStore(u16::fromUtf8(missing)), -1, &outFlags), 1);
    EXPECT_EQ(outFlags, CfgStore::userFunctionsFailed);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(utf8(dialogs.shown[0].content).rfind("An error occurred loading the 2nd user functions file \"", 0), 0u);
  }
}

TEST(CfgFile, LoadFileResults) {
  const std::string dir = testenv::freshDir("loadfile");
  testenv::writeFile(dir + "/junk.cfg", "not a configuration");
  testenv::writeFile(dir + "/good.cfg", buildFile(valuesFile(10, {u"auto"})));
  CfgStore store;
  const StrStore none;
  // -1 stands for a file that could not be opened or read as one: no name, an empty name, a
  // missing file or a directory. -2 stands for a file that was read and refused as a
  // configuration.
  EXPECT_EQ(store.loadFile(nullptr, none, none, -1, nullptr), -1);
  EXPECT_EQ(store.loadFile(u"", none, none, -1, nullptr), -1);
  EXPECT_EQ(store.loadFile(u16::fromUtf8(dir + "/missing.cfg").c_str(), none, none, -1, nullptr), -1);
  EXPECT_EQ(store.loadFile(u16::fromUtf8(dir).c_str(), none, none, -1, nullptr), -1);
  EXPECT_EQ(store.loadFile(u16::fromUtf8(dir + "/junk.cfg").c_str(), none, none, -1, nullptr), -2);
  EXPECT_EQ(store.loadFile(u16::fromUtf8(dir + "/good.cfg").c_str(), none, none, -1, nullptr), 0);
  EXPECT_EQ(utf8(store.fileName), dir + "/good.cfg");
}

TEST(CfgFile, FailedSaveLeavesTheStoreAsItWas) {
  CfgStore store;
  buildSmall(store);
  const std::string path = pathIn("savefail", "x.cfg");
  testenv::writeFile(path, "");
  // The stream is open for reading, so the writes fail although the pointer is valid. The empty
  // file had to be created first because this mode does not create one.
  std::FILE *readOnly = std::fopen(path.c_str(), "rb");
  ASSERT_NE(readOnly, nullptr);
  EXPECT_FALSE(store.save(readOnly, StrStore(u"x.cfg")));
  std::fclose(readOnly);
  EXPECT_EQ(store.saved, 0);
  EXPECT_EQ(store.loaded, 0);
  EXPECT_EQ(utf8(store.fileName), "(no configuration file loaded)");
  EXPECT_EQ(store.errorInfo.code, config_ids::saveWriteFailed);
  EXPECT_FALSE(store.save(nullptr, StrStore(u"x.cfg")));
  EXPECT_EQ(store.errorInfo.code, config_ids::saveNoFile);

  // A list id that names no entry (the file would not load again), beyond the attribute map or free.
  const int64_t tag = store.findFirstByName(0, u"p");
  ASSERT_GE(tag, 0);
  // The two ids cover both ways an id can name no entry: the first lies beyond the map, the second
  // is one that allocateId hands out but that no entry takes.
  for (int32_t bad : {int32_t(store.idMaps[1].count + 5), int32_t(store.allocateId(1))}) {
    SCOPED_TRACE(bad);
    ASSERT_TRUE(store.addToItemStore(0, 1, tag, 2, bad, nullptr));
    std::FILE *file = std::fopen(path.c_str(), "wb");
    EXPECT_FALSE(store.save(file, StrStore(u"x.cfg")));
    std::fclose(file);
    EXPECT_EQ(store.saved, 0);
    EXPECT_EQ(store.errorInfo.code, config_ids::saveBadListId);
    ASSERT_NE(store.errorInfo.text, nullptr);
    EXPECT_FALSE(store.errorInfo.text->isEmpty());
    // The id is taken out again so that the second round tests its own id alone, and so that the
    // save after the loop can succeed.
    ASSERT_TRUE(store.removeFromItemStore(0, 1, tag, 2, bad, nullptr));
  }
  std::FILE *good = std::fopen(path.c_str(), "wb");
  EXPECT_TRUE(store.save(good, StrStore(u"x.cfg")));
  std::fclose(good);
  EXPECT_FALSE(store.errorInfo.hasError());
  // The good save set this to 1. Back at 0, the last check can show that the refused save did not
  // set it.
  store.saved = 0;

  // A program string the reader would refuse is not written.
  store.setTagStringStore(0, 1, 0, 3, std::u16string(500001, u'x').c_str());
  std::FILE *file = std::fopen(path.c_str(), "wb");
  EXPECT_FALSE(store.save(file, StrStore(u"x.cfg")));
  std::fclose(file);
  EXPECT_EQ(store.saved, 0);
  EXPECT_EQ(store.errorInfo.code, config_ids::saveWriteFailed);
}

TEST(CfgFile, LoadEventsRunAfterTheFileIsRead) {
  struct Case {
    const char16_t *functions;
    std::vector<std::string> boxes; // the beginnings of the boxes shown
  } cases[] = {
      {u"", {}},
      {u"function onConfigLoad() { $a = 1; }", {}},
      // A call of an undefined function is no reason for a box.
      {u"function onConfigLoad() { noSuchFunction(); }", {}},
      {u"function onConfigLoad() { $a = 1 / 0; } function onConfigLoad2() { $b = 2 / 0; }",
       {"An error occurred running the onConfigLoad() function for the configuration being loaded:\n\n",
        "An error occurred running the onConfigLoad2() function for the configuration being loaded:\n\n"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.functions));
    FileSpec spec = valuesFile(10, {u"auto"});
    spec.named[5] = c.functions;
    cfgtest::DialogRecorder dialogs;
    CfgStore store;
    // The load succeeds in each case, even when a function fails with an error. Such errors are
    // shown in dialogs and have no effect on the result.
    ASSERT_EQ(loadBytes(store, buildFile(spec)), 1);
    // Running the functions must not mark the fresh configuration as changed.
    EXPECT_EQ(store.saved, 1);
    ASSERT_EQ(dialogs.shown.size(), c.boxes.size());
    for (size_t i = 0; i < c.boxes.size(); ++i) {
      EXPECT_EQ(utf8(dialogs.shown[i].content).rfind(c.boxes[i], 0), 0u) << utf8(dialogs.shown[i].content);
      EXPECT_EQ(utf8(dialogs.shown[i].title), "Brindle: Error");
      EXPECT_EQ(utf8(dialogs.shown[i].mainInstruction), "Error!");
    }
    // The interpreter exists even for the case with no functions, and it points back to the store
    // that loaded it.
    ASSERT_NE(store.interpreter, nullptr);
    EXPECT_EQ(store.interpreter->configuration, &store);
  }
}

// Building in bulk (beginBuilding ... finishBuilding, or save finishing it) gives the tables and the file that adding
// the same entries one by one gives, in any order: the small configuration byte for byte, and a shuffled table with
// runs of names equal ignoring case, requested ids and categories. While building, lookups by id and by name answer.
TEST(CfgFile, BulkBuildingWritesTheSameFileInAnyOrder) {
  CfgStore bulk;
  // Building has to start before the first entry is added. The store is still building after
  // buildSmall, and savedBytes then shows that save ends it without a call of finishBuilding.
  bulk.beginBuilding();
  buildSmall(bulk);
  EXPECT_TRUE(bulk.isBuilding());
  EXPECT_TRUE(sameBytes(savedBytes(bulk, pathIn("bulk-small", "small.cfg")), testenv::readFile(kGoldenPath)));
  EXPECT_FALSE(bulk.isBuilding());

  struct Added {
    int table;
    std::u16string name;
    int64_t requestedId;
  };
  std::vector<Added> entries;
  for (int i = 0; i < 300; ++i) {
    // With 300 entries and 97 numbers each name comes up three or four times. The name with 1
    // falls to i = 1, 98, 195 and 292: table 1 gets "N1", "n1" and "N1", and table 3 gets "n1".
    std::u16string name = u"n" + u16::fromUtf8(std::to_string(i % 97));
    if (i % 3 == 1) name = u"N" + name.substr(1); // the same name in another case: a run
    if (i % 4 == 3 && i % 8 == 7) name = u"HTML " + name; // categories named "HTML..." make the HTML category list
    // Each fifth entry asks for an id from 1000 on, unique because i is, and the others take what
    // the store assigns. The id maps thus get long stretches of free places.
    entries.push_back({i % 4 == 3 ? 3 : 1, name, i % 5 == 0 ? 1000 + i : -1});
  }
  std::shuffle(entries.begin(), entries.end(), std::mt19937(7));
  CfgStore single;
  CfgStore built;
  built.beginBuilding();
  for (const Added &a : entries) {
    // Both stores receive the entries in the same shuffled order, and the ids must agree at each
    // step. Ids are final when they are handed out; finishing the building must not change them.
    const int64_t id = single.addEntryEx(a.table, a.name.c_str(), a.requestedId, 0, 1, 2, 0);
    EXPECT_EQ(built.addEntryEx(a.table, a.name.c_str(), a.requestedId, 0, 1, 2, 0), id);
    ASSERT_NE(built.entryById(a.table, id), nullptr);
    EXPECT_EQ(built.entryById(a.table, id)->name.view(), a.name);
  }
  for (const Added &a : entries) {
    const int64_t runStart = built.findRunStart(a.table, a.name.c_str(), -1);
    ASSERT_GE(runStart, 0);
    // While building, the comparison goes by id and not by position. Positions are compared once
    // the building is finished.
    EXPECT_EQ(built.entryAt(a.table, runStart)->id,
              single.entryAt(a.table, single.findRunStart(a.table, a.name.c_str(), -1))->id);
  }
  built.finishBuilding();
  built.finishBuilding(); // a second call changes nothing
  for (int t = 0; t < CfgStore::tableCount; ++t) {
    ASSERT_EQ(built.count(t), single.count(t));
    for (int64_t p = 0; p < single.count(t); ++p) EXPECT_EQ(built.entryAt(t, p)->id, single.entryAt(t, p)->id);
    EXPECT_EQ(toVector(built.idMaps[t]), toVector(single.idMaps[t])) << t;
  }
  // Places after the -1 are not part of the list, so the loop stops there and does not compare
  // them.
  for (int i = 0; i <= CfgStore::htmlCategoryMax; ++i) { // the list up to its -1
    EXPECT_EQ(built.htmlCategories[i], single.htmlCategories[i]) << i;
    if (single.htmlCategories[i] == -1) break;
  }
  EXPECT_TRUE(sameBytes(savedBytes(built, pathIn("bulk-shuffled", "built.cfg")),
                        savedBytes(single, pathIn("bulk-single", "single.cfg"))));
}
