// The compiler of the default configuration: the real sources compile into a file that the store loads and that
// answers lookups; the same sources give the same bytes (also those of the build's own step); faulty sources give a
// message with file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cfg_source.h"
#include "engine/config/cfg_store.h"
#include "platform/text.h"

namespace {

std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }

// The bytes that the store writes.
std::string savedBytes(CfgStore &store) {
  std::FILE *file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  EXPECT_TRUE(store.save(file, StrStore(u"brindleV260.cfg")));
  std::string bytes;
  std::rewind(file);
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
  std::fclose(file);
  return bytes;
}

std::string compiledBytes() {
  std::vector<cfgc::SourceFile> files;
  std::string error;
  EXPECT_TRUE(cfgc::readSourceFolder(BRD_CONFIG_SOURCE_DIR, files, error)) << error;
  CfgStore store;
  EXPECT_TRUE(cfgc::compile(files, store, error)) << error;
  return savedBytes(store);
}

// Loads file bytes into a store as the engine does.
bool loadBytes(CfgStore &store, const std::string &bytes) {
  std::FILE *file = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  int loaded = store.load(file, StrStore(u"brindleV260.cfg"), StrStore(), StrStore(), -1, nullptr);
  std::fclose(file);
  return loaded == 1;
}

// The number (id) of the category named name, or -1.
int64_t categoryNumber(const CfgStore &store, const char16_t *name) {
  const int64_t position = store.findFirstByName(CfgStore::tableCategories, name);
  return position < 0 ? -1 : store.getItemId(CfgStore::tableCategories, CfgStore::byPosition, position);
}

// The attribute entry of a tag's attribute list (through groups) named name, or null.
TagStore *attributeOf(CfgStore &store, const char16_t *tag, std::u16string_view name) {
  TagStore *entry = store.findTagByName(tag);
  if (!entry) return nullptr;
  TagAttributeInfo *info = store.getTagAttributeInfo(entry->id);
  for (uint64_t i = 0; i < info->attributes.extent(); ++i)
    if (info->attributes[i]->name.view() == name) return info->attributes[i];
  return nullptr;
}

// The names of an attribute's values.
std::vector<std::string> valueNames(CfgStore &store, TagStore *attribute) {
  std::vector<std::string> names;
  for (int64_t i = 0; i < attribute->lists[0].count; ++i)
    names.push_back(utf8(store.name(CfgStore::tableValues, CfgStore::byId, attribute->lists[0].data[i]).view()));
  return names;
}

class DefaultConfiguration : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    store_ = new CfgStore();
    ASSERT_TRUE(loadBytes(*store_, compiledBytes()));
  }
  static void TearDownTestSuite() { delete store_; }
  static CfgStore *store_;
};
CfgStore *DefaultConfiguration::store_ = nullptr;

TEST_F(DefaultConfiguration, KnowsTheElementsWithTheirEndTags) {
  struct Case {
    const char16_t *tag;
    int32_t endTag; // 0 required, 1 optional, 2 none
  };
  for (const Case &c : {Case{u"div", 0}, Case{u"img", 2}, Case{u"br", 2}, Case{u"p", 1}, Case{u"li", 1},
                        Case{u"tbody", 1}, Case{u"template", 0}, Case{u"search", 0}, Case{u"center", 0}}) {
    TagStore *tag = store_->findTagByName(c.tag);
    ASSERT_NE(tag, nullptr) << utf8(c.tag);
    EXPECT_EQ(tag->getInt(0), c.endTag) << utf8(c.tag);
  }
  EXPECT_EQ(store_->findTagByName(u"IMG"), store_->findTagByName(u"img"));
  EXPECT_EQ(store_->findTagByName(u"no-such-element"), nullptr);
  EXPECT_EQ(store_->findTagByName(u"script")->getInt(1), 1); // its content runs to the end tag
}

TEST_F(DefaultConfiguration, GivesEachAttributeOfAnElementItsValues) {
  struct Case {
    const char16_t *tag, *attribute;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {u"img", u"src", {"(URI/URL-non-empty)"}},
      {u"a", u"href", {"(URI/URL)"}},
      {u"input", u"checked", {"(boolean-html5)"}},
      {u"div", u"id", {"(string 4)", "(NOT whitespace)"}},
      {u"label", u"for", {"(ID ref-single)"}},
      {u"output", u"for", {"(ID ref-multi)"}},
      {u"td", u"colspan", {"(int-pos-html5)"}},
      {u"link", u"media", {"(media query list)"}},
      {u"link", u"color", {"(CSS-<color>)"}},
      {u"embed", u"type", {"(MIME type)"}},
      {u"button", u"type", {"submit", "reset", "button"}},
      {u"ol", u"type", {"1", "a", "A", "i", "I"}},
      {u"dialog", u"onclick", {"(JavaScript code)"}},
      {u"span", u"dir", {"ltr", "rtl", "auto"}},
      {u"span", u"aria-checked", {"true", "false", "mixed", "undefined"}},
      {u"span", u"aria-labelledby", {"(ID ref-multi)"}},
  };
  for (const Case &c : cases) {
    TagStore *attribute = attributeOf(*store_, c.tag, c.attribute);
    ASSERT_NE(attribute, nullptr) << utf8(c.tag) << " " << utf8(c.attribute);
    EXPECT_EQ(valueNames(*store_, attribute), c.values) << utf8(c.tag) << " " << utf8(c.attribute);
  }
  EXPECT_EQ(attributeOf(*store_, u"input", u"type")->lists[0].count, 22);
  EXPECT_EQ(attributeOf(*store_, u"span", u"src"), nullptr);
  EXPECT_EQ(attributeOf(*store_, u"body", u"onbeforeunload") != nullptr, true);
  EXPECT_EQ(attributeOf(*store_, u"div", u"onbeforeunload"), nullptr);
  // Enumerated values compare ignoring case, the list marker kinds of ol with it.
  TagStore *sensitive = store_->entryById(CfgStore::tableValues, attributeOf(*store_, u"ol", u"type")->lists[0].data[2]);
  EXPECT_EQ(sensitive->getInt(1), 5);
  TagStore *insensitive =
      store_->entryById(CfgStore::tableValues, attributeOf(*store_, u"span", u"dir")->lists[0].data[0]);
  EXPECT_EQ(insensitive->getInt(1), 6);
  EXPECT_TRUE(store_->isKnownAttributeName(StrStore(u"aria-describedby")));
  EXPECT_TRUE(store_->isKnownAttributeName(StrStore(u"ROLE")));
}

TEST_F(DefaultConfiguration, ShowsAdviceForObsoleteFeatures) {
  // Obsolete elements run the check of obsolete elements, obsolete attributes that of obsolete attributes.
  TagStore *center = store_->findTagByName(u"center");
  ASSERT_NE(center, nullptr);
  EXPECT_EQ(center->getInt(4), 1);
  TagStore *align = attributeOf(*store_, u"p", u"align");
  ASSERT_NE(align, nullptr);
  EXPECT_EQ(align->getInt(4), 1);
  EXPECT_NE(utf8(align->strings[2].view()).find("runProgram(61)"), std::string::npos);
  // The name of a form control is current; the name of an img is obsolete; alt is current (its program runs the
  // checks of text alternatives, not that of obsolete attributes).
  EXPECT_NE(attributeOf(*store_, u"input", u"name")->getInt(4), 1);
  EXPECT_EQ(attributeOf(*store_, u"img", u"name")->getInt(4), 1);
  EXPECT_EQ(utf8(attributeOf(*store_, u"img", u"alt")->strings[2].view()).find("runProgram(61)"), std::string::npos);
}

TEST_F(DefaultConfiguration, ActivatesItsHtmlCategories) {
  std::vector<std::string> active;
  for (int64_t i = 0; i < store_->activeCategories.count; ++i)
    active.push_back(utf8(store_->name(CfgStore::tableCategories, CfgStore::byId, store_->activeCategories.data[i]).view()));
  // In the order of their numbers.
  EXPECT_EQ(active, (std::vector<std::string>{"Scripting language declaration (HTML 4.01)",
                                              "HTML (WHATWG living standard)", "HTML obsolete features", "HTML WAI-ARIA",
                                              "SVG 1.1 and SVG 2", "MathML", "AMP HTML"}));
  // The event handler check asks for the category of the scripting language declaration by its number.
  EXPECT_EQ(categoryNumber(*store_, u"Scripting language declaration (HTML 4.01)"), 17);
  EXPECT_EQ(store_->htmlCategories[3], -1);
  EXPECT_NE(store_->htmlCategories[2], -1);
  EXPECT_TRUE(store_->hasUserTags());
}

TEST(CfgCompiler, GivesTheSameBytesEveryTimeAndInTheBuild) {
  std::string first = compiledBytes();
  EXPECT_EQ(compiledBytes(), first);
  std::ifstream built(BRD_DEFAULT_CONFIGURATION, std::ios::binary);
  std::ostringstream bytes;
  bytes << built.rdbuf();
  EXPECT_EQ(bytes.str(), first) << "the build's " BRD_DEFAULT_CONFIGURATION " is not what the sources give";
}

TEST(CfgCompiler, NamesTheFileAndLineOfAFault) {
  const std::string base = "category C\n@category C\ntag p\n  attributes @g title\ngroup g\n  members title\n"
                           "attribute title\n  values (ignore value)\n";
  struct Case {
    std::string added;  // a second file, after a first line "@category C"
    std::string expect; // the whole message
  };
  const Case cases[] = {
      {"tag q\n  attributes nope\n", "b.cfgsrc:3: attribute \"nope\" has no definition for q (no attribute record "
                                     "without \"for\")"},
      {"attribute lang\n  values (no such type)\n", "b.cfgsrc:3: unknown value type \"(no such type)\""},
      {"\ntag q\n  in r\n", "b.cfgsrc:4: unknown tag \"r\""},
      {"tag q\n  end sometimes\n", "b.cfgsrc:3: end is one of required, optional, none"},
      {"tag q\n  colour red\n", "b.cfgsrc:3: unknown key \"colour\" in a tag record"},
      {"  values x\n", "b.cfgsrc:2: an indented line outside a record"},
      {"tag p\n  end none\ntag p\n  end optional\n", "b.cfgsrc:5: end of tag p is already set at b.cfgsrc:3"},
      {"attribute title\n  values x\n", "b.cfgsrc:2: attribute title is already defined for every element at "
                                        "a.cfgsrc:7 (give one of them a \"for\" list)"},
      {"tag q\n  category D\n", "b.cfgsrc:3: unknown category \"D\""},
      {"tag q\n  start-program <<END\n  x = 1;\n", "b.cfgsrc:3: the block of start-program has no end line END"},
      {"element q\n", "b.cfgsrc:2: unknown record kind \"element\""},
      {"tag q\n  start-program <<END\nEND\n  start-program <<END\nEND\n",
       "b.cfgsrc:5: start-program of tag q is already set at b.cfgsrc:3"},
      {"category D\n  number 2\ncategory E\n  number 2\n", "b.cfgsrc:5: the number 2 is taken"},
      {"category D\n  number x\n", "b.cfgsrc:3: number is a whole number from 1 to 999999"},
  };
  for (const Case &c : cases) {
    CfgStore store;
    std::string error;
    EXPECT_FALSE(cfgc::compile({{"a.cfgsrc", base}, {"b.cfgsrc", "@category C\n" + c.added}}, store, error)) << c.added;
    EXPECT_EQ(error, c.expect);
  }
  CfgStore store;
  std::string error;
  EXPECT_TRUE(cfgc::compile({{"a.cfgsrc", base}}, store, error)) << error;
}

TEST(CfgCompiler, AnAttributeWithoutValuesTakesAnyText) {
  const std::string source = "category C\n@category C\ntag p\n  attributes title lang\nattribute title\n"
                             "attribute lang\n  values en\n";
  CfgStore store;
  std::string error;
  ASSERT_TRUE(cfgc::compile({{"a.cfgsrc", source}}, store, error)) << error;
  TagStore *title = attributeOf(store, u"p", u"title");
  TagStore *lang = attributeOf(store, u"p", u"lang");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(lang, nullptr);
  EXPECT_EQ(valueNames(store, title), std::vector<std::string>{"(ignore value)"});
  EXPECT_EQ(valueNames(store, lang), std::vector<std::string>{"en"});
}

TEST(CfgCompiler, TablesBuiltOutOfOrderAreSortedAndFoundByName) {
  // Values that sort before the built-in value types, and categories, attributes and tags in scattered order.
  const std::string source = "category Z\ncategory A\n@category A\ntag q\n  attributes lang title\ntag b\n"
                             "attribute title\n  values zz | (ignore value) | !b | #a\nattribute lang\n  values ' | en\n";
  CfgStore store;
  std::string error;
  ASSERT_TRUE(cfgc::compile({{"a.cfgsrc", source}}, store, error)) << error;
  EXPECT_FALSE(store.isBuilding());
  for (int table : {CfgStore::tableTags, CfgStore::tableAttributes, CfgStore::tableValues, CfgStore::tableCategories}) {
    for (int64_t p = 1; p < store.count(table); ++p)
      EXPECT_LE(CfgStore::compareEntries(store.entryAt(table, p - 1), store.entryAt(table, p)), 0) << table << ":" << p;
    for (int64_t p = 0; p < store.count(table); ++p) {
      const TagStore *entry = store.entryAt(table, p);
      EXPECT_EQ(store.entryAt(table, store.findFirstByName(table, entry->name.c_str()))->name.view(), entry->name.view());
    }
  }
  EXPECT_EQ(valueNames(store, attributeOf(store, u"q", u"title")),
            (std::vector<std::string>{"zz", "(ignore value)", "!b", "#a"})); // in the order written
  EXPECT_EQ(valueNames(store, attributeOf(store, u"q", u"lang")), (std::vector<std::string>{"'", "en"}));
}

// The attribute names of every tag entry named name, in table order, each list sorted.
std::vector<std::vector<std::string>> attributesOfEach(CfgStore &store, std::u16string_view name) {
  std::vector<std::vector<std::string>> out;
  for (int64_t p = 0; p < store.count(CfgStore::tableTags); ++p) {
    const TagStore *entry = store.entryAt(CfgStore::tableTags, p);
    if (entry->name.view() != name) continue;
    TagAttributeInfo *info = store.getTagAttributeInfo(entry->id);
    std::vector<std::string> names;
    for (uint64_t i = 0; i < info->attributes.extent(); ++i) {
      TagStore *attribute = info->attributes[i];
      names.push_back(utf8(attribute->name.view()) + "=" + valueNames(store, attribute).front());
    }
    std::sort(names.begin(), names.end());
    out.push_back(names);
  }
  return out;
}

TEST(CfgCompiler, ATagOfAnotherVocabularyIsAnEntryOfItsOwn) {
  const std::string html = "category C\n@category C\ntag a\n  attributes href\ntag p\n  attributes href\n"
                           "attribute href\n  values h\n";
  const std::string svg = "@category C\n@vocabulary svg\ntag svg\ntag a\n  in svg\n  attributes href fill\n"
                          "tag p\n  attributes href\nattribute fill\n  for a\n  values f\nattribute href\n"
                          "  values s\n";
  CfgStore store;
  std::string error;
  ASSERT_TRUE(cfgc::compile({{"a.cfgsrc", html}, {"b.cfgsrc", svg}}, store, error)) << error;
  // Each vocabulary's a has its own attributes: href means the record of its own vocabulary.
  EXPECT_EQ(attributesOfEach(store, u"a"),
            (std::vector<std::vector<std::string>>{{"href=h"}, {"fill=f", "href=s"}}));
  EXPECT_EQ(attributesOfEach(store, u"p").size(), 2u);
  EXPECT_EQ(attributesOfEach(store, u"svg").size(), 1u);
}

TEST(CfgCompiler, ATagsProgramsFromSeveralFilesRunOneAfterAnother) {
  const std::string first = "category C\n@category C\ntag p\n  start-program <<END\na = 1;\nEND\n";
  const std::string second = "tag p\n  start-program <<END\nb = 2;\nEND\n  end-program <<END\nc = 3;\nEND\n";
  CfgStore store;
  std::string error;
  ASSERT_TRUE(cfgc::compile({{"a.cfgsrc", first}, {"b.cfgsrc", second}}, store, error)) << error;
  TagStore *p = store.findTagByName(u"p");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(utf8(p->strings[1].view()), "a = 1;\nb = 2;\n");
}

TEST(CfgCompiler, ACategoryTakesTheNumberItAsksForAndTheOthersTheFreeOnes) {
  const std::string source = "category A\ncategory B\n  number 3\ncategory C\n";
  CfgStore store;
  std::string error;
  ASSERT_TRUE(cfgc::compile({{"a.cfgsrc", source}}, store, error)) << error;
  EXPECT_EQ(categoryNumber(store, u"B"), 3);
  EXPECT_EQ(categoryNumber(store, u"A"), 2); // 0 and 1 are the built-in "(all)" and "(undefined)"
  EXPECT_EQ(categoryNumber(store, u"C"), 4);
}

TEST(CfgCompiler, BuildsProgramsAndConfigurationTexts) {
  const std::string source = "category C\n  active no\nconfig\n  version 7\n  functions <<END\n"
                             "function onConfigLoad() {\n}\nEND\n"
                             "tag p\n  category C\n  start-program <<X\n  a = 1;\nX\n  message one\n  message two\n";
  CfgStore store;
  std::string error;
  ASSERT_TRUE(cfgc::compile({{"a.cfgsrc", source}}, store, error)) << error;
  EXPECT_EQ(utf8(store.namedStrings[1].view()), "7");
  EXPECT_EQ(utf8(store.namedStrings[5].view()), "function onConfigLoad() {\n}\n");
  TagStore *p = store.findTagByName(u"p");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(utf8(p->strings[1].view()), "  a = 1;\n");
  EXPECT_EQ(p->getInt(4), 1);
  EXPECT_EQ(utf8(p->strings[0].view()), "one two");
  EXPECT_EQ(store.activeCategories.count, 0);
}

} // namespace
