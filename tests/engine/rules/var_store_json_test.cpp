// JSON text of values: writing (json_encode) and reading (json_decode).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "base/file_store.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_array.h"
#include "engine/rules/var_store_json.h"
#include "platform/text.h"

namespace {

std::u16string json(const VarStore &value) {
  StrStore out;
  value.appendJsonText(out, false);
  return std::u16string(out.view());
}

VarStore read(const char16_t *text, bool expected = true) {
  VarStore value;
  EXPECT_EQ(value.parseJson(text), expected) << u16::toUtf8(text);
  return value;
}

TEST(VarStoreJson, ValuesAreWrittenWithoutWhiteSpace) {
  VarStore list;
  list.arrayElementAt(0).setInteger(1);
  list.arrayElementAt(1).setFloat(2.5);
  list.arrayElementAt(2).setString(u"a");
  EXPECT_EQ(json(list), u"[1,2.5,\"a\"]");

  VarStore object;
  object.arrayElementAt(object.findOrAddKey(std::u16string_view(u"x"))).setInteger(1);
  object.arrayElementAt(object.findOrAddKey(std::u16string_view(u"y"))).setString(u"t\t/\u0001");
  EXPECT_EQ(json(object), u"{\"x\":1,\"y\":\"t\\t\\/\u0001\"}");

  VarStore gap;
  gap.arrayElementAt(2).setInteger(3);
  gap.arrayElementAt(0).setInteger(1);
  EXPECT_EQ(json(gap), u"[1,null,3]");

  struct Case {
    double number;
    const char16_t *text;
  };
  for (const Case c : {Case{3.0, u"3"}, Case{1e20, u"1e+20"}, Case{2.5, u"2.5"}}) {
    VarStore value;
    value.setFloat(c.number);
    EXPECT_EQ(json(value), c.text);
  }
  VarStore set;
  set.setType(VarStore::typeSetCase);
  EXPECT_EQ(json(set), u"null");
  EXPECT_EQ(json(VarStore()), u"null");
  StrStore appended(u"x=");
  set.appendJsonText(appended, true);
  EXPECT_EQ(appended.view(), u"x=null");
}

TEST(VarStoreJson, NumbersWordsAndStringsAreRead) {
  struct Case {
    const char16_t *text;
    uint8_t type;
    int64_t integer;
    double number;
  };
  const Case cases[] = {
      {u"12", VarStore::typeInteger, 12, 0},      {u"-0", VarStore::typeInteger, 0, 0},
      {u"3000000000", VarStore::typeInteger, 2147483647, 0},
      {u"-", VarStore::typeInteger, 0, 0},         {u"12.0", VarStore::typeFloat, 0, 12.0},
      {u"1e3", VarStore::typeFloat, 0, 1000.0},    {u"1E+3", VarStore::typeFloat, 0, 1000.0},
      {u" true", VarStore::typeInteger, 1, 0},     {u"false", VarStore::typeInteger, 0, 0},
      {u"null", VarStore::typeUndefined, 0, 0},
  };
  for (const Case &c : cases) {
    const VarStore value = read(c.text);
    EXPECT_EQ(value.type, c.type) << u16::toUtf8(c.text);
    if (c.type == VarStore::typeInteger) {
      EXPECT_EQ(value.integer, c.integer) << u16::toUtf8(c.text);
    }
    if (c.type == VarStore::typeFloat) {
      EXPECT_DOUBLE_EQ(value.number, c.number) << u16::toUtf8(c.text);
    }
  }
  EXPECT_EQ(read(u"\"a\\qb\"").stringView(), u"a\\qb");
  EXPECT_EQ(read(u"\"\\u00e9\\n\"").stringView(), u"\u00e9\n");
  read(u"\"a\nb\"", false);
  read(u"\"\\u12\"", false);
  read(u"tru", false);
  read(u"", false);
  read(u"x", false);

  VarStore value;
  JsonCursor cursor{nullptr, u"trueish"};
  EXPECT_TRUE(value.parseJson(cursor));
  EXPECT_EQ(*cursor.position, u'i');
  EXPECT_FALSE(value.parseJson(static_cast<const char16_t *>(nullptr)));
}

TEST(VarStoreJson, ArraysAndObjectsAreRead) {
  VarStore list = read(u"[1, 2,]");
  EXPECT_EQ(list.arraySize(), 2);
  read(u"[,1]", false);
  VarStore object = read(u"{\"a\": 1,}");
  EXPECT_EQ(json(object), u"{\"a\":1}");
  VarStore empty = read(u"{}");
  EXPECT_TRUE(empty.isArray());
  EXPECT_EQ(empty.arraySize(), 0);
  EXPECT_EQ(empty.array->nameCount(), 0u);
  VarStore twice = read(u"{\"a\": 1, \"b\": [true, null], \"a\": 2}");
  EXPECT_EQ(json(twice), u"{\"a\":2,\"b\":[1,null]}");
  VarStore partly = read(u"[1, 2 3]", false);
  EXPECT_EQ(partly.arraySize(), 2);
  read(u"{1: 2}", false);
  // Only a string is a key: an array or object in its place fails before anything inside it is read.
  for (const char16_t *badKey : {u"{[{\"a\":1}]", u"{[{\"a\":1}]: 2}", u"{{\"a\":{\"b\":1}}: 2}",
                                 u"{\"k\": {[[{\"a\":[{\"b\":2}]}]]: 1}}", u"{true: 1}", u"{null: 1}"}) {
    VarStore value = read(badKey, false);
    EXPECT_TRUE(value.isArray()) << u16::toUtf8(badKey);
  }
  read(u"{\"a\" 2}", false);
  VarStore emptyKey = read(u"{\"\": 5}");
  EXPECT_EQ(json(emptyKey), u"{\"\":5}");
  // Written text reads back as the same value.
  const char16_t *round = u"{\"k\":[1,2.5,\"s\\\"\\\\\",{\"n\":null}],\"e\":[]}";
  EXPECT_EQ(json(read(round)), round);
}

TEST(VarStoreJson, NestingHasABound) {
  std::u16string deep(100000, u'[');
  read(deep.c_str(), false);
  const std::u16string fits = std::u16string(VarStore::jsonMaxDepth, u'[') + std::u16string(VarStore::jsonMaxDepth, u']');
  VarStore value = read(fits.c_str());
  EXPECT_EQ(json(value), fits);
  const std::u16string tooDeep = u"[" + fits + u"]";
  read(tooDeep.c_str(), false);

  // Values nested deeper than the reader's bound (built by programs) are still written without recursion.
  VarStore nested;
  for (int i = 0; i < 20000; ++i) {
    VarStore outer;
    outer.arrayElementAt(0) = std::move(nested);
    nested = std::move(outer);
  }
  const std::u16string text = json(nested);
  EXPECT_EQ(text.size(), 20000u * 2 + 4);
}

// --- located values ---

// (line, column, length) of a place; (0, 0, 0) for none.
std::tuple<int64_t, int64_t, int64_t> placeOf(const Location *where) {
  return where ? std::tuple{where->line, where->column, where->length} : std::tuple<int64_t, int64_t, int64_t>{};
}

// A document of three lines holding [1, "x", {"k": true}].
void fillDocument(FileStore &document) {
  document.addLineText(StrStore(u"[1,"), 0);
  document.addLineText(StrStore(u"  \"x\","), 0);
  document.addLineText(StrStore(u" {\"k\": true}]"), 0);
}

// The document's whole text with its places, as a located value reads a document.
StrStoreEx textOf(FileStore &document) {
  StrStoreEx text;
  document.getTextWithLoc(text, 0);
  return text;
}

TEST(LocatedVarStore, EveryValueReadGetsItsPlace) {
  StrStoreEx text;
  text.setStringAndStringLength(u"\"ab\"", 4);
  Location start;
  start.line = 3;
  start.column = 5;
  text.setLocationAt(0, start);
  LocatedVarStore value;
  ASSERT_TRUE(value.parseJson(text));
  EXPECT_EQ(placeOf(value.location.get()), std::tuple(3, 5, 4));

  FileStore document;
  fillDocument(document);
  ASSERT_TRUE(value.parseJson(textOf(document)));
  EXPECT_EQ(json(value), u"[1,\"x\",{\"k\":1}]");
  // The lines are joined without breaks: the array runs over 22 units.
  EXPECT_EQ(placeOf(value.location.get()), std::tuple(1, 1, 22));
  const VarStoreArray &array = *value.array;
  EXPECT_EQ(placeOf(array.locationAt(0)), std::tuple(1, 2, 1));
  EXPECT_EQ(placeOf(array.locationAt(1)), std::tuple(2, 3, 3));
  EXPECT_EQ(placeOf(array.locationAt(2)), std::tuple(3, 2, 11));
  EXPECT_EQ(placeOf(array.at(2)->array->locationAt(0)), std::tuple(3, 8, 4));
  EXPECT_EQ(array.locationAt(3), nullptr);
}

TEST(LocatedVarStore, PlacesFollowTheFlagsAndTheText) {
  FileStore document;
  fillDocument(document);
  StrStoreEx text;
  document.getTextWithLoc(text, 0);
  LocatedVarStore value;
  JsonCursor cursor{&text, text.c_str()};
  ASSERT_TRUE(value.parseJson(cursor, LocatedVarStore::noLocation));
  EXPECT_EQ(value.location, nullptr);
  EXPECT_EQ(placeOf(value.array->locationAt(1)), std::tuple(2, 3, 3));
  // Without a located text, and for a plain value, no place is kept.
  ASSERT_TRUE(static_cast<VarStore &>(value).parseJson(u"[1, 2]"));
  EXPECT_EQ(value.array->locations, nullptr);
  VarStore plain;
  JsonCursor plainCursor{&text, text.c_str()};
  ASSERT_TRUE(plain.parseJson(plainCursor));
  EXPECT_EQ(plain.array->locations, nullptr);
  // A failed read leaves the cursor where it stopped and keeps what was read.
  LocatedVarStore broken;
  StrStoreEx bad;
  bad.setStringAndStringLength(u"[1, x]", 6);
  EXPECT_FALSE(broken.parseJson(bad));
  EXPECT_EQ(broken.location, nullptr);
  ASSERT_TRUE(broken.isArray());
  EXPECT_NE(broken.array->locationAt(0), nullptr);
}

TEST(LocatedVarStore, CopiesCopyPlacesAndMovesMoveThem) {
  FileStore document;
  fillDocument(document);
  LocatedVarStore value;
  ASSERT_TRUE(value.parseJson(textOf(document)));
  LocatedVarStore copy;
  copy.setInteger(7);
  copy.location = std::make_unique<Location>();
  copy = value;
  EXPECT_EQ(placeOf(copy.location.get()), std::tuple(1, 1, 22));
  EXPECT_EQ(placeOf(copy.array->at(2)->array->locationAt(0)), std::tuple(3, 8, 4));
  EXPECT_NE(copy.location.get(), value.location.get());
  LocatedVarStore none;
  copy = none;
  EXPECT_EQ(copy.location, nullptr);

  LocatedVarStore moved(std::move(value));
  EXPECT_EQ(value.location, nullptr);
  EXPECT_EQ(placeOf(moved.location.get()), std::tuple(1, 1, 22));
  copy = std::move(moved);
  EXPECT_EQ(moved.location, nullptr);
  EXPECT_EQ(placeOf(copy.array->locationAt(1)), std::tuple(2, 3, 3));
}

} // namespace
