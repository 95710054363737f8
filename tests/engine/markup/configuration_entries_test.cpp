// Configurations that a compiled source does not give: an entry whose id differs from its position in its table
// (renamed after compiling), two entries of one element, and a category that the configuration leaves undefined. The
// source is compiled, changed through the configuration store, saved and loaded into the engine library as a host
// loads it; documents are then validated as HTML jobs.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/str_store.h"
#include "cfg_source.h"
#include "engine/config/cfg_store.h"
#include "engine/markup/check_fixture.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using markuptest::Msg;

class ConfigurationEntries : public markuptest::MarkupCheck {
protected:
  // Compiles source, lets change edit the store, saves it and loads the file.
  void useChangedConfiguration(const std::string &source, const std::function<void(CfgStore &)> &change) {
    CfgStore store;
    std::string error;
    ASSERT_TRUE(cfgc::compile({{"test.cfgsrc", "config\n  version entries test\n" + source}}, store, error)) << error;
    change(store);
    const std::string file = testenv::freshDir("configuration_entries") + "/test.cfg";
    std::FILE *out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(store.save(out, StrStore(u16::fromUtf8(file).c_str())));
    std::fclose(out);
    loadConfigurationFile(file);
    dialogs.take();
  }

  // Renames the tag entry from to to, as a configuration written elsewhere may hold it: the entry stands at the
  // position of its new name and keeps its id, category, kind, integers, program strings and its place in the
  // content ranges of the tags.
  static void renameTag(CfgStore &store, const char16_t *from, const char16_t *to) {
    const int64_t position = store.findFirstByName(CfgStore::tableTags, from);
    ASSERT_GE(position, 0);
    std::vector<std::pair<int32_t, std::vector<IntStore>>> ranges; // by tag id: its valid and invalid ranges
    for (int64_t p = 0; p < store.count(CfgStore::tableTags); ++p) {
      const TagStore &tag = *store.entryAt(CfgStore::tableTags, p);
      ranges.push_back({tag.id, {tag.lists[0], tag.lists[1]}});
    }
    const TagStore &old = *store.entryAt(CfgStore::tableTags, position);
    EntryParams params;
    params.setName(to);
    params.requestedId = old.id;
    params.category = old.category;
    params.kind = old.kind;
    for (int k = 0; k < EntryParams::intCount && k < old.ints.count; ++k) params.ints[k] = old.ints[k];
    std::vector<std::u16string> strings;
    for (int k = 0; k < TagStore::stringCount; ++k) strings.emplace_back(old.strings[k].view());
    ASSERT_TRUE(store.deleteEntry(CfgStore::tableTags, CfgStore::byPosition, position));
    ASSERT_EQ(store.addEntry(CfgStore::tableTags, params), params.requestedId);
    for (int k = 0; k < TagStore::stringCount; ++k)
      store.setTagStringStore(CfgStore::tableTags, CfgStore::byId, params.requestedId, k, strings[k].c_str());
    for (const auto &[id, lists] : ranges)
      for (int k = 0; k < 2; ++k) *store.getItemStore(CfgStore::tableTags, CfgStore::byId, id, k) = lists[k];
  }
};

TEST_F(ConfigurationEntries, AnElementRunsTheEndTagProgramOfItsOwnEntry) {
  // "a" is renamed "c": its id is now below that of "b", which stands before it.
  useChangedConfiguration(R"(category Test
@category Test
tag a
  end-program <<END
Message(1, MSG_WARNING, "end of the renamed entry");
END
tag b
)",
                          [](CfgStore &store) { renameTag(store, u"a", u"c"); });
  const std::vector<Msg> messages = check(u"<c>x</c>\n<b>y</b>");
  const std::vector<Msg> ran = markuptest::containing(messages, u"end of the renamed entry");
  ASSERT_EQ(ran.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(ran[0].line, 1) << markuptest::describe(messages);
}

TEST_F(ConfigurationEntries, TwoEntriesWithDifferentEndTagsAreNotedOnce) {
  // "q" is renamed "p": the element has two entries, one with a required end tag and one with an optional one.
  useChangedConfiguration(R"(category Test
@category Test
tag p
tag q
  end optional
)",
                          [](CfgStore &store) { renameTag(store, u"q", u"p"); });
  const std::vector<Msg> messages = check(u"<p>x</p>\n<p>y");
  EXPECT_EQ(markuptest::countMessages(messages, {2, 100, 1, 2, -1,
                                                 u"The <p> element is entered more than once in the configuration "
                                                 u"with different end tag requirements. Therefore this element will "
                                                 u"be treated as having an optional end tag."}),
            1u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"Internal error").empty()) << markuptest::describe(messages);
  // The optional end tag wins: the unclosed second p is no error.
  EXPECT_TRUE(markuptest::containing(messages, u"</p>").empty()) << markuptest::describe(messages);
}

TEST_F(ConfigurationEntries, AnAttributeOfAnUndefinedCategoryIsNotedAtItsTag) {
  useChangedConfiguration(R"(category Test
category Gone
  active no
@category Test
tag p
  attributes oldattr
attribute oldattr
  category Gone
)",
                          [](CfgStore &store) {
                            const int64_t gone = store.findFirstByName(CfgStore::tableCategories, u"Gone");
                            ASSERT_GE(gone, 0);
                            store.entryAt(CfgStore::tableCategories, gone)->kind = CfgStore::kindUndefinedCategory;
                          });
  const std::vector<Msg> messages = check(u"<p>x</p>\n<p oldattr>y</p>");
  EXPECT_EQ(markuptest::countMessages(messages, {2, 101, 2, 2, -1,
                                                 u"\"oldattr\" is assigned to an undefined category in the "
                                                 u"configuration and is being treated as inactive."}),
            1u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"character reference").empty()) << markuptest::describe(messages);
}

} // namespace
