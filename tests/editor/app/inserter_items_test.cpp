// Inserter files, their items, the menu tree and the hint macros, without windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/error_info.h"
#include "base/exception.h"
#include "base/str_store.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/focus_line_timers.h"
#include "editor/app/state/inserter_items.h"
#include "editor_test_support.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

std::string wrap(const std::string &tags) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qnbtaginserterconfiguration>\n" + tags +
         "</qnbtaginserterconfiguration>\n";
}

// An inserter reading a file of the given text.
std::unique_ptr<InserterClass> inserterOf(const std::string &text, const std::string &tag) {
  const std::string folder = testenv::freshDir(tag);
  testenv::writeFile(folder + "/ins.txt", text);
  auto inserter = std::make_unique<InserterClass>();
  inserter->kindBit = inserterkind::css;
  inserter->configurationFile = u16::fromUtf8(folder + "/ins.txt");
  return inserter;
}

const char16_t *fakeCssText(int32_t id, const char16_t *name) {
  static std::u16string answer;
  const std::u16string key(name ? name : u"");
  if (id == 24016 && key == u"color") return u"<color>";
  if (id == 24015 && key == u"rgb") return u"rgb( <percentage>{3} )";
  if (id == 24014 && key == u"color") return u"";
  if (id == 24008 && key == u"color") return u"Sets the text colour.";
  if (id == 24013 && key == u"rgb") return nullptr;
  if (id == 24011 && key == u"rgb") return u"A colour by its parts.";
  return nullptr;
}

struct FakeCssEngine {
  FakeCssEngine() {
    EngineApi api;
    api.QNBGetString5W = &fakeCssText;
    setEditorEngine(api);
  }
  ~FakeCssEngine() { setEditorEngine(EngineApi{}); }
};

TEST(InserterFiles, ItemsFromTheFileText) {
  struct Case {
    const char *what;
    std::string tags;
    std::u16string caption;
    std::u16string insertText;
    int32_t flags;
    int32_t image;
    int32_t state;
  };
  const std::vector<Case> cases = {
      {"inserttext2 wins", "<tag caption=\"b\" inserttext=\"&lt;b>|\" inserttext2=\"&lt;strong>|\"/>", u"b",
       u"<strong>|", 0, 0, inserterstate::fromInsertText2},
      {"caption from the insert text without tabs and breaks", "<tag inserttext=\"a\\tb&#10;c\"/>", u"abc",
       u"a\tb\nc", 0, 0, 0},
      {"caption from the program", "<tag shellexecute=\"/usr/bin/true\" shellparams=\"-x\"/>", u"/usr/bin/true",
       u"", 0, 0, 0},
      {"capitals ignored", "<tag Caption=\"X\" inserttext=\"y\"/>", u"y", u"y", 0, 0, 0},
      {"backslash n kept, t a tab", "<tag caption=\"c\" inserttext=\"1\\n2\\t3\\\\4\\\"/>", u"c", u"1\\n2\t3\\4\\", 0,
       0, 0},
      {"flag 0x10 sets 2", "<tag caption=\"c\" flags=\"16\"/>", u"c", u"", 0x12, 0, 0},
      {"separator", "<tag caption=\"c\" flags=\"4\"/>", u"-", u"", 4, 0, 0},
      {"reload image", "<tag caption=\"r\" command=\"2\"/>", u"r", u"", 0, 3, 0},
      {"image given", "<tag caption=\"r\" command=\"2\" image=\"41\"/>", u"r", u"", 0, 41, 0},
  };
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    auto inserter = inserterOf(wrap(c.tags + "<other caption=\"no\"/>"), "items" + std::to_string(n++));
    ASSERT_EQ(inserter->loadConfiguration(nullptr), inserterload::ok);
    ASSERT_EQ(inserter->items->size(), 1u);
    const InserterItem &item = *inserter->items->front();
    EXPECT_EQ(item.caption.value_or(u"?"), c.caption);
    EXPECT_EQ(item.insertText.value_or(u""), c.insertText);
    EXPECT_EQ(item.flags, c.flags);
    EXPECT_EQ(item.image, c.image);
    EXPECT_EQ(item.state, c.state);
  }
}

// Repeat Last names an entry by its inserter's kind and its place; a name whose entry is gone finds nothing.
TEST(InserterFiles, RepeatKeysNameAnEntryByItsPlace) {
  std::vector<std::unique_ptr<InserterClass>> inserters;
  inserters.push_back(inserterOf(wrap("<tag caption=\"a\"/><tag caption=\"b\"/>"), "keys"));
  ASSERT_EQ(inserters[0]->loadConfiguration(nullptr), inserterload::ok);
  const InserterItem &second = *(*inserters[0]->items)[1];
  const std::string key = inserterItemKey(*inserters[0], second);
  EXPECT_EQ(key, std::to_string(inserterkind::css) + "/1");
  InserterClass *owner = nullptr;
  EXPECT_EQ(findInserterItem(inserters, key, &owner), &second);
  EXPECT_EQ(owner, inserters[0].get());
  InserterItem stranger;
  EXPECT_EQ(inserterItemKey(*inserters[0], stranger), "");
  for (const char *name : {"", "2", "2/", "2/x", "2/1x", "/1", "1/0", "2/2", "2/-1"})
    EXPECT_EQ(findInserterItem(inserters, name, &owner), nullptr) << name;
  // Read anew with one entry, the second place is empty.
  testenv::writeFile(u16::toUtf8(inserters[0]->configurationFile), wrap("<tag caption=\"a\"/>"));
  ASSERT_EQ(inserters[0]->loadConfiguration(nullptr), inserterload::ok);
  EXPECT_EQ(findInserterItem(inserters, key, &owner), nullptr);
}

TEST(InserterFiles, ProgramAttributesKeptAsWritten) {
  auto inserter = inserterOf(wrap("<tag shellexecute=\"run me\" shellparams=\"a;b `c`\" shellflags=\"5\"/>"), "prog");
  ASSERT_EQ(inserter->loadConfiguration(nullptr), inserterload::ok);
  const InserterItem &item = *inserter->items->front();
  ASSERT_TRUE(item.extra);
  EXPECT_EQ(item.extra->shellExecute.value_or(u""), u"run me");
  EXPECT_EQ(item.extra->shellParams.value_or(u""), u"a;b `c`");
  EXPECT_EQ(item.extra->shellFlags, 5);
}

TEST(InserterFiles, DefaultPathsOnlyForEmptyOrBackslash) {
  auto list = makeInserters();
  ASSERT_EQ(list.size(), 5u);
  list[0]->configurationFile = u"\\";
  list[1]->configurationFile = u"/kept/css.txt";
  InserterUpdateContext context;
  loadAllConfigurations(list, inserterloadall::defaultPaths, u"/data", context);
  EXPECT_EQ(list[0]->configurationFile, u"/data/taginsertercfg.txt");
  EXPECT_EQ(list[1]->configurationFile, u"/kept/css.txt");
  EXPECT_EQ(list[2]->configurationFile, u"/data/javascriptinsertercfg.txt");
  EXPECT_EQ(list[3]->configurationFile, u"/data/phpinsertercfg.txt");
  EXPECT_EQ(list[4]->configurationFile, u"/data/userinsertercfg.txt");
}

// A host that records what update2 asks for.
struct RecordingHost : InserterToolbarHost {
  std::vector<std::string> calls;
  bool createToolbar(InserterClass &, bool) override {
    calls.push_back("create");
    return true;
  }
  void showToolbar(InserterClass &) override { calls.push_back("show"); }
  void hideToolbar(InserterClass &) override { calls.push_back("hide"); }
  void destroyToolbar(InserterClass &) override { calls.push_back("destroy"); }
  void updateMenus() override { calls.push_back("menus"); }
  const void *ownerWindow() const override { return nullptr; }
};

TEST(InserterFiles, SecondLoadReplacesFailedLoadKeepsAndReportsOnce) {
  editortest::BoxRecorder boxes;
  const std::string folder = testenv::freshDir("reload");
  const std::string path = folder + "/ins.txt";
  testenv::writeFile(path, wrap("<tag caption=\"one\"/><tag caption=\"two\"/>"));
  InserterClass inserter;
  inserter.kindBit = inserterkind::css;
  inserter.configurationFile = u16::fromUtf8(path);
  ASSERT_EQ(inserter.loadConfiguration(nullptr), inserterload::ok);
  EXPECT_EQ(inserter.items->size(), 2u);
  testenv::writeFile(path, wrap("<tag caption=\"three\"/>"));
  ASSERT_EQ(inserter.loadConfiguration(nullptr), inserterload::ok);
  ASSERT_EQ(inserter.items->size(), 1u);
  EXPECT_EQ(*inserter.items->front()->caption, u"three");

  struct Bad {
    const char *what;
    std::string text;
    int32_t result;
  };
  for (const Bad &bad : {Bad{"not well-formed", "<qnbtaginserterconfiguration><tag caption=\"x\">", -2},
                         Bad{"no top element", "<other/>", -3}}) {
    SCOPED_TRACE(bad.what);
    testenv::writeFile(path, bad.text);
    inserter.items->clear();
    inserter.items->push_back(std::make_unique<InserterItem>());
    ErrorInfo error;
    EXPECT_EQ(inserter.loadConfiguration(&error), bad.result);
    EXPECT_TRUE(error.hasError());
    if (bad.result == -2) {
      EXPECT_EQ(inserter.items->size(), 1u);
    }

    boxes.shown.clear();
    RecordingHost host;
    uint32_t visible = 0xFFFFFFFF;
    InserterUpdateContext context{&visible, true, &host};
    inserter.update2(inserterupdate::loadAndShow, context);
    inserter.update2(inserterupdate::loadAndShow, context);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, u"Brindle: Failed to Load Inserter Configuration");
    EXPECT_EQ(boxes.shown[0].mainInstruction, u"Error loading inserter configuration file.");
    EXPECT_TRUE(boxes.shown[0].content.starts_with(u"Failed to load inserter configuration file \"" +
                                                   inserter.configurationFile +
                                                   u"\".\n\nMake sure that the file exists and that it is in the "
                                                   u"correct format.\n\nError(s): "));
    EXPECT_EQ(visible & inserterkind::css, 0u);
    EXPECT_EQ(host.calls, std::vector<std::string>{"menus"});
    EXPECT_FALSE(inserter.hasToolbar);
  }
}

TEST(InserterFiles, EarlyFailureIsSilentAndKeepsTheBit) {
  editortest::BoxRecorder boxes;
  InserterClass inserter;
  inserter.kindBit = inserterkind::php;
  inserter.configurationFile = u16::fromUtf8(testenv::freshDir("early") + "/missing.txt");
  RecordingHost host;
  uint32_t visible = inserterkind::php;
  InserterUpdateContext context{&visible, false, &host};
  inserter.update2(inserterupdate::loadAndShow, context);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(visible, static_cast<uint32_t>(inserterkind::php));
}

TEST(InserterFiles, UpdateShowsHidesAndDestroys) {
  auto inserter = inserterOf(wrap("<tag caption=\"a\"/>"), "update");
  RecordingHost host;
  uint32_t visible = inserterkind::css;
  InserterUpdateContext context{&visible, true, &host};
  inserter->update2(inserterupdate::loadAndShow, context);
  EXPECT_TRUE(inserter->hasToolbar);
  inserter->update2(inserterupdate::loadAndShow, context);
  visible = 0;
  inserter->update2(inserterupdate::loadAndShow, context);
  inserter->update2(inserterupdate::destroy | inserterupdate::loadAndShow, context);
  EXPECT_FALSE(inserter->hasToolbar);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"create", "show", "show", "hide", "hide", "destroy"}));
}

TEST(InserterFiles, UnescapeTable) {
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"a\\\\b", u"a\\b"}, {u"\\b\\r\\t", u"\b\r\t"}, {u"\\n\\x", u"\\n\\x"}, {u"end\\", u"end\\"}, {u"", u""}};
  for (const auto &[in, out] : cases) EXPECT_EQ(unescapeInserterText(in), out) << u16::toUtf8(in);
}

// Items from (menu, submenu, caption, hint) rows.
std::vector<std::unique_ptr<InserterItem>> itemsOf(
    const std::vector<std::tuple<std::u16string, std::u16string, std::u16string, std::u16string>> &rows) {
  std::vector<std::unique_ptr<InserterItem>> items;
  for (const auto &[menu, submenu, caption, hint] : rows) {
    auto item = std::make_unique<InserterItem>();
    if (!menu.empty()) item->menu = menu;
    if (!submenu.empty()) item->submenu = submenu;
    item->caption = caption;
    if (!hint.empty()) item->hint = hint;
    item->prepareTexts();
    items.push_back(std::move(item));
  }
  return items;
}

TEST(InserterMenus, SubmenusByCaseAndOrder) {
  auto items = itemsOf({{u"M", u"Sub", u"a", u""},
                        {u"m", u"sub", u"b", u""},
                        {u"M", u"Other", u"c", u""},
                        {u"M", u"sub", u"d", u""},
                        {u"M", u"->x->y", u"e", u""},
                        {u"M", u"x->y", u"f", u""}});
  InserterMenuNode bar;
  bar.kind = InserterMenuNode::Kind::toolbar;
  constructMenu2(&bar, &items);
  ASSERT_EQ(bar.children.size(), 1u);
  const InserterMenuNode &menu = *bar.children[0];
  EXPECT_TRUE(menu.bold);
  std::vector<std::u16string> captions;
  for (const auto &child : menu.children) captions.push_back(child->caption);
  EXPECT_EQ(captions, (std::vector<std::u16string>{u"Sub", u"Other", u"sub", u"x"}));
  EXPECT_EQ(menu.children[0]->children.size(), 2u); // a and b share "Sub"
  const InserterMenuNode &x = *menu.children[3];
  ASSERT_EQ(x.children.size(), 1u);
  EXPECT_EQ(x.children[0]->caption, u"y");
  EXPECT_EQ(x.children[0]->children.size(), 2u); // "->x->y" is "x->y"
}

TEST(InserterMenus, CaptionlessItemGivesItsSubmenuTheHint) {
  auto items = itemsOf({{u"M", u"Colours", u"", u"Colour properties"}, {u"M", u"Colours", u"color: red", u""}});
  InserterMenuNode bar;
  constructMenu2(&bar, &items);
  const InserterMenuNode &sub = *bar.children[0]->children[0];
  ASSERT_EQ(sub.item, items[0].get());
  EXPECT_EQ(sub.item->getStatusHint(), u"Colour properties");
  ASSERT_EQ(sub.children.size(), 1u);
  EXPECT_EQ(sub.children[0]->kind, InserterMenuNode::Kind::entry);
}

TEST(InserterMenus, MissingArgumentsRaise) {
  InserterMenuNode bar;
  try {
    constructMenu2(&bar, nullptr);
    ADD_FAILURE();
  } catch (const Exception &e) {
    EXPECT_STREQ(e.what(), "ticlass::ConstructMenu2(): array is nullptr");
  }
  std::vector<std::unique_ptr<InserterItem>> items;
  EXPECT_THROW(constructMenu2(nullptr, &items), Exception);
}

TEST(InserterHints, MacrosAndPercentSigns) {
  FakeCssEngine engine;
  struct Case {
    std::u16string caption;
    std::u16string hint;
    std::u16string shift;
    std::u16string shown;
  };
  const std::vector<Case> cases = {
      {u"color: red", u"%css_prop_syntax%", u"", u"<color>"},
      {u"color: red", u"Width 100%% of %css_prop_NAME% %CSS_PROP_NAME%", u"", u"Width 100% of color "},
      {u"color: red", u"before %css_prop_syntax", u"", u"before "},
      {u"color: red", u"%css_prop_intro_text%", u"", u"color: Sets the text colour."},
      {u"rgb(1,2,3)", u"%css_func_name%: %css_func_syntax% - %css_func_intro_text%", u"",
       u"rgb: rgb( <percentage>{3} ) - A colour by its parts."},
      {u"color: red", u"%unknown% %css_prop_nothing%x", u"", u" x"},
      {u"a|b", u"", u"", u"ab"},
      {u"e", u"plain", u"<", u"plain (SHIFT prepends \"<\")"},
  };
  for (const Case &c : cases) {
    InserterItem item;
    item.caption = c.caption;
    if (!c.hint.empty()) item.hint = c.hint;
    if (!c.shift.empty()) item.shiftPrependText = c.shift;
    EXPECT_EQ(item.getStatusHint(), c.shown) << u16::toUtf8(c.hint);
  }
  InserterItem shifted;
  shifted.caption = u"x";
  shifted.shiftPrependText = u"<";
  EXPECT_EQ(shifted.getDisplayCaption(), u"\u2022 x");
}

TEST(InserterHints, WaitForTheEngine) {
  setEditorEngine(EngineApi{});
  InserterItem item;
  item.caption = u"color: red";
  item.hint = u"%css_prop_syntax%";
  EXPECT_EQ(item.getStatusHint(), u"%css_prop_syntax%");
  EXPECT_FALSE(item.state & inserterstate::hintExpanded);
  FakeCssEngine engine;
  EXPECT_EQ(item.getStatusHint(), u"<color>");
}

} // namespace

namespace {

const std::string sourceRoot = std::string(BRD_TEST_DATA) + "/../../../..";

// The first words after prefix on the lines of a file that begin with it.
std::set<std::u16string> namesAfter(const std::string &path, const std::string &prefix, size_t column = 0) {
  std::set<std::u16string> names;
  std::istringstream lines(testenv::readFile(path));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#' || !line.starts_with(prefix)) continue;
    std::istringstream words(line.substr(prefix.size()));
    std::vector<std::string> fields;
    for (std::string field; std::getline(words, field, prefix.empty() ? '\t' : ' ');) fields.push_back(field);
    if (prefix.empty() && (fields.size() < 2 || fields[1] != "1")) continue;
    if (column < fields.size()) names.insert(u16::fromUtf8(fields[column]));
  }
  return names;
}

// The names of the items of a menu: the caption up to the stop character.
std::set<std::u16string> itemNames(const InserterClass &inserter, std::u16string_view menu, char16_t stop,
                                   size_t from = 0) {
  std::set<std::u16string> names;
  for (const auto &item : *inserter.items)
    if (item->menu && *item->menu == menu && !(item->flags & inserterflag::separator)) {
      const std::u16string caption = item->caption->substr(from);
      names.insert(caption.substr(0, caption.find(stop)));
    }
  return names;
}

TEST(InserterDefaultFiles, AllLoadAndCoverTheReference) {
  std::map<int32_t, std::unique_ptr<InserterClass>> byKind;
  for (std::unique_ptr<InserterClass> &inserter : makeInserters()) {
    inserter->configurationFile =
        u16::fromUtf8(sourceRoot + "/data/inserters/") + defaultInserterFile(inserter->kindBit);
    ErrorInfo error;
    ASSERT_EQ(inserter->loadConfiguration(&error), inserterload::ok) << u16::toUtf8(inserter->configurationFile) << " "
                                                                      << [&] { StrStore t; error.appendText(t); return u16::toUtf8(t.view()); }();
    EXPECT_FALSE(inserter->items->empty());
    byKind[inserter->kindBit] = std::move(inserter);
  }
  const std::set<std::u16string> properties = namesAfter(sourceRoot + "/tools/css_ref/rows.tsv", "");
  EXPECT_GT(properties.size(), 500u);
  EXPECT_EQ(itemNames(*byKind[inserterkind::css], u"Properties", u':'), properties);

  std::set<std::u16string> elements;
  for (const auto &entry : std::filesystem::directory_iterator(sourceRoot + "/data/config"))
    if (entry.path().extension() == ".cfgsrc")
      elements.merge(namesAfter(entry.path().string(), "tag "));
  EXPECT_GT(elements.size(), 100u);
  std::set<std::u16string> inserted;
  for (std::u16string_view menu : {u"HTML", u"Obsolete HTML", u"SVG", u"MathML", u"Other"})
    inserted.merge(itemNames(*byKind[inserterkind::html], menu, u'>', 1));
  EXPECT_EQ(inserted, elements);
}

} // namespace
