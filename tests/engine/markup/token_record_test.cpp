#include <gtest/gtest.h>

#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace {

// Fills the parts of a tag: part 0 the element name, then the attributes (name, value or null for none, quote
// kind).
struct Attribute {
  const char16_t *name;
  const char16_t *value;
  int32_t quoteKind;
};

void fillTag(TokenRecord &token, const char16_t *element, std::initializer_list<Attribute> attributes) {
  token.resetTag();
  TagDis *name = token.tagParts.create(0);
  name->name.appendWithLocation(element, element + std::char_traits<char16_t>::length(element) - 1,
                                Location{-1, 1, 2});
  int64_t n = 1;
  int64_t column = 10;
  for (const Attribute &a : attributes) {
    TagDis *part = token.tagParts.create(n++);
    size_t nameLength = std::char_traits<char16_t>::length(a.name);
    part->name.appendWithLocation(a.name, a.name + nameLength - 1, Location{-1, 1, column});
    column += static_cast<int64_t>(nameLength) + 1;
    part->quoteKind = a.quoteKind;
    if (!a.value) continue;
    part->hasValue = 1;
    size_t valueLength = std::char_traits<char16_t>::length(a.value);
    if (valueLength > 0)
      part->value.appendWithLocation(a.value, a.value + valueLength - 1, Location{-1, 1, column + 1});
    else
      part->value.setLocationAt(0, Location{0, 1, column});
    part->setValueText(a.value);
    column += static_cast<int64_t>(valueLength) + 3;
  }
}

TEST(TokenRecord, FindsAttributesByNameIgnoringCase) {
  TokenRecord token;
  fillTag(token, u"a", {{u"hreflang", u"en", 1}, {u"HREF", u"x", 1}, {u"", nullptr, 0}});
  struct Row {
    const char16_t *name;
    int64_t length;
    int64_t index; // 0: none
  };
  const Row rows[] = {{u"href", 4, 2}, {u"hreflang", 8, 1}, {u"hre", 3, 0}, {u"", 0, 3}, {u"title", 5, 0}};
  for (const Row &row : rows) {
    TagDis *found = token.tagParts.findAttribute(row.name, row.length);
    EXPECT_EQ(found ? found->partNumber : 0, row.index);
    EXPECT_EQ(token.tagParts.findAttributeStore(StrStore(row.name)), row.index);
  }
  EXPECT_TRUE(token.hasAttribute(u"Href"));
  EXPECT_FALSE(token.hasAttribute(u"lang"));
  // The name part is no attribute.
  EXPECT_EQ(token.tagParts.findAttribute(u"a", 1), nullptr);
  // After a reset the parts of the last tag are no longer searched.
  token.resetTag();
  EXPECT_FALSE(token.hasAttribute(u"href"));
  EXPECT_EQ(token.tagParts.ariaRole, -1);
  EXPECT_EQ(token.endTagMode, 0xff);
}

// A tag with many attributes is searched through the name index: the answers are those of a search part by part,
// also for repeated names (the first part wins) and after a name changed.
TEST(TokenRecord, ManyAttributesAreFoundThroughTheNameIndex) {
  TokenRecord token;
  std::vector<std::u16string> names;
  for (int i = 0; i < 300; ++i) names.push_back(u"data-n" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u16::fromUtf8(std::to_string(i / 26)));
  names.push_back(u"DATA-NA0"); // a repeat of part 1 in another case
  std::vector<Attribute> attributes;
  for (const std::u16string &name : names) attributes.push_back({name.c_str(), nullptr, 0});
  token.resetTag();
  token.tagParts.create(0)->name.setString(u"div");
  for (size_t i = 0; i < attributes.size(); ++i)
    token.tagParts.create(static_cast<int64_t>(i + 1))->name.setString(attributes[i].name);
  auto linear = [&](std::u16string_view name) -> int64_t {
    for (int64_t i = 1; i < token.tagParts.partCount; ++i)
      if (StrStore(token.tagParts.part(i)->name.c_str()).equalsNoCase(StrStore(std::u16string(name).c_str())))
        return i;
    return 0;
  };
  for (const std::u16string &query : {std::u16string(u"data-na0"), std::u16string(u"DATA-NZ10"),
                                      std::u16string(u"data-nb11"), std::u16string(u"data-nq"), std::u16string()}) {
    EXPECT_EQ(token.tagParts.findAttributeStore(StrStore(query.c_str())), linear(query)) << u16::toUtf8(query);
  }
  EXPECT_EQ(token.tagParts.findAttributeStore(StrStore(u"data-na0")), 1);
  token.tagParts.part(5)->setName(u"renamed");
  EXPECT_EQ(token.tagParts.findAttributeStore(StrStore(u"RENAMED")), 5);
  token.tagParts.part(7)->name.setString(u"written");
  token.tagParts.namesChanged();
  EXPECT_EQ(token.tagParts.findAttributeStore(StrStore(u"written")), 7);
  token.resetTag();
  EXPECT_EQ(token.tagParts.findAttributeStore(StrStore(u"written")), 0);
}

TEST(TokenRecord, AThousandPartsAreAcceptedAndOneMoreAbortsTheRun) {
  ValEngine engine;
  markupRunOf(engine).currentToken->attachEngine(&engine);
  TagDisArray &parts = markupRunOf(engine).currentToken->tagParts;
  for (int64_t n = 0; n <= TagDisArray::maxPart; ++n) ASSERT_EQ(parts.create(n)->partNumber, n);
  EXPECT_EQ(parts.partCount, 1001);
  EXPECT_EQ(engine.runFlags & ValEngine::runAbort, 0u);
  try {
    parts.create(1001);
    FAIL() << "part 1001 was created";
  } catch (const TooManyTagDis_Exception &e) {
    EXPECT_EQ(e.message(), u"too many already");
  }
  EXPECT_NE(engine.runFlags & ValEngine::runAbort, 0u);
  // Creating a part again makes it fresh in place.
  TagDis *part = parts.create(5);
  part->hasValue = 1;
  part->noteReportedMessage(132);
  EXPECT_EQ(parts.create(5), part);
  EXPECT_EQ(part->hasValue, 0);
  EXPECT_EQ(part->reportedMessages.count, 0);
  EXPECT_EQ(part->engine, &engine);
}

TEST(TokenRecord, ReportedMessagesAreNotedOnce) {
  TagDis part(1, nullptr);
  for (int32_t n : {132, 133, 132, 2022081900, 133}) part.noteReportedMessage(n);
  ASSERT_EQ(part.reportedMessages.count, 3);
  EXPECT_EQ(part.reportedMessages[2], 2022081900);
}

TEST(TokenRecord, BlankValuesAndValueLocations) {
  TokenRecord token;
  fillTag(token, u"input", {{u"disabled", nullptr, 0}, {u"title", u"", 1}, {u"alt", u" ", 2}, {u"id", u"x y", 1}});
  TagDis *disabled = token.tagParts.part(1);
  TagDis *title = token.tagParts.part(2);
  TagDis *alt = token.tagParts.part(3);
  TagDis *id = token.tagParts.part(4);
  EXPECT_FALSE(disabled->isBlankValue());
  EXPECT_TRUE(title->isBlankValue()); // an empty value is blank
  EXPECT_TRUE(alt->isBlankValue());
  EXPECT_FALSE(id->isBlankValue());
  // Without a value: the place of the name, with the name's length.
  EXPECT_EQ(disabled->getValueLocation(), (Location{8, 1, 10}));
  // An empty quoted value covers its two quotes.
  EXPECT_EQ(title->getValueLocation().length, 2);
  Location value = id->getValueLocation();
  EXPECT_EQ(value.length, 3);
  EXPECT_EQ(value.line, 1);
}

TEST(TokenRecord, ClearingKeepsTheLocationBlock) {
  TokenRecord token;
  const char16_t *text = u"ab";
  token.text.appendWithLocation(text, text, Location{1, 1, 1});
  token.lendRuns();
  token.text.appendWithLocation(text + 1, text + 1, Location{1, 2, 1});
  ASSERT_TRUE(token.text.runs);
  token.clearToken();
  EXPECT_EQ(token.text.length, 0u);
  EXPECT_FALSE(token.text.hasLocationData());
  token.text.appendWithLocation(text, text, Location{1, 5, 3});
  token.lendRuns();
  token.text.appendWithLocation(text + 1, text + 1, Location{1, 6, 4});
  Location second;
  token.text.getLocation(second, int64_t{1}, StrStoreEx::locationOfRun);
  EXPECT_EQ(second.line, 6);
  EXPECT_EQ(second.column, 4);
}

} // namespace
