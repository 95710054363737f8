/*
 * Checks how the table of parser schemes is built, overridden from the registry, loaded into a
 * document and activated there. Entries come from fill or addEntry; applyToDocument then parses
 * their scheme files into the document, and activateOnDocument picks among what was loaded, so
 * loading has to come first. A recorder answers the task dialogs, so that no test waits for a
 * user. The override tests use key paths of their own, and the loading tests write small scheme
 * files to a fresh folder. The last test parses scheme text directly.
 */
#include "ui/parser_scheme_table.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "base/registry_access.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using ui::ParserSchemeEntry;
using ui::ParserSchemeTable;

// Records every task dialog and answers it with its default.
struct DialogRecorder {
  std::vector<dialog::TaskDialogRequest> shown;
  DialogRecorder() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &r, dialog::TaskDialogAnswer &a) {
      shown.push_back(r);
      a.button = dialog::IDOK;
      return true;
    });
  }
  // The presenter's lambda holds this, so it must be removed before the recorder goes away.
  ~DialogRecorder() { dialog::setTaskPresenter({}); }
};

ParserSchemeTable builtInTable(std::u16string_view folder = u"/opt/brindle") {
  ParserSchemeTable table(folder);
  RegistryAccess registry;
  table.fill(registry);
  return table;
}

TEST(ParserSchemeTableTest, AnEmptyStoreGetsOneSubkeyPerEntryWithTheDefaultsButNoSchemeFile) {
  ParserSchemeTable table(u"/opt/brindle");
  RegistryAccess registry;
  table.fill(registry); // also writes the product key's subkeys, in this run's private store
  ASSERT_EQ(table.size(), 29u);
  const std::u16string keyPath = u"Software\\Brindle Tests\\EmptyStore";
  ASSERT_EQ(table.readOverrides(registry, keyPath), 0);
  for (size_t i = 0; i < table.size(); ++i) {
    const ParserSchemeEntry &e = table.at(i);
    // Builds the name that readOverrides gives the subkey: V9_COLOR_classic for a colour scheme,
    // V9_SYNTAX_TEXTFILE for a syntax entry. The leading backslash is for keyExists and openKey;
    // readOverrides is given the path without it.
    std::u16string subkey = u"\\" + keyPath + (e.isColorScheme() ? u"\\V9_COLOR_" : u"\\V9_SYNTAX_") +
                            std::u16string(e.key.view());
    SCOPED_TRACE(u16::toUtf8(subkey));
    ASSERT_TRUE(registry.keyExists(subkey));
    registry.openKey(subkey, false);
    for (const char16_t *name : {u"ParserFlags", u"FileType", u"Delimiters", u"Description", u"FileExtensions"})
      EXPECT_TRUE(registry.valueExists(name)) << u16::toUtf8(name);
    EXPECT_FALSE(registry.valueExists(u"SchemeFileV260-x64"));
    StrStore description;
    registry.readString(u"Description", description);
    EXPECT_EQ(description.view(), e.description.view());
    uint32_t flags = 0;
    registry.readUnsigned(u"ParserFlags", flags);
    EXPECT_EQ(flags, e.parserFlags);
    registry.closeKeys();
  }
}

TEST(ParserSchemeTableTest, BuiltInEntriesAndTheirDefaults) {
  ParserSchemeTable table = builtInTable();
  const ParserSchemeEntry &classic = table.at(0);
  EXPECT_EQ(classic.delimiters.view(), u"!{}+-*()=,:;><$[]^|'\"#");
  EXPECT_EQ(classic.delimiters.view().size(), 22u);
  // Both entries checked here share the base 0x7FFF0003: classic adds 0x8, giving 0x7FFF000B, and
  // HTML adds 0x4, giving 0x7FFF0007.
  EXPECT_EQ(classic.parserFlags, 0x7FFF0003u | 0x8u);
  EXPECT_EQ(classic.schemeFilePath.view(), u"/opt/brindle/ParserSchemes/color/classic.scheme");
  const ParserSchemeEntry *html = table.find(1, 0, u"html");
  ASSERT_NE(html, nullptr);
  EXPECT_EQ(html->description.view(), u"HTML");
  EXPECT_EQ(html->parserFlags, 0x7FFF0003u | 0x4u);
  EXPECT_EQ(html->schemeFilePath.view(), u"/opt/brindle/ParserSchemes/syntax/HTML.scheme");
  EXPECT_EQ(table.find(1, 0, u"svg")->schemeFileName.view(), u"HTML.scheme");
  // A first argument of 2 looks an entry up by its number, here 8, and 1 by its key; a null key or
  // a first argument of 3 finds nothing.
  const ParserSchemeEntry *text = table.find(2, 8, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->key.view(), u"TEXTFILE");
  EXPECT_TRUE(text->schemeFilePath.view().empty());
  EXPECT_EQ(table.find(1, 0, nullptr), nullptr);
  EXPECT_EQ(table.find(3, 1, u"HTML"), nullptr);
}

TEST(ParserSchemeTableTest, TextsOfEntries) {
  ParserSchemeTable table = builtInTable();
  EXPECT_EQ(std::u16string_view(table.entryText(2, 0, 10)), u"HTML");
  EXPECT_EQ(std::u16string_view(table.entryText(1, 11, 0)), u"css,less,scss");
  EXPECT_EQ(std::u16string_view(table.entryText(3, 0, -5)), u"On");
  // The table has 29 entries, so 28 is the last index and 29 already gives null.
  EXPECT_EQ(table.entryText(2, 0, 29), nullptr);
  EXPECT_EQ(table.entryText(2, 0, 1000), nullptr);
  EXPECT_EQ(table.entryText(4, 0, 0), nullptr);
  EXPECT_EQ(std::u16string_view(table.keyForDescription(u"tcl/tk", 0)), u"TCL");
  // A null description gives the key of the first entry. HTML sits at index 10, so it is not found
  // once the second argument is 11.
  EXPECT_EQ(std::u16string_view(table.keyForDescription(nullptr, 0)), u"classic");
  EXPECT_EQ(table.keyForDescription(u"HTML", 11), nullptr);
}

TEST(ParserSchemeTableTest, ThemeKeys) {
  struct Case {
    // The light name is asked for with 0 and the dark one with 3. Themes 7 and -1 have no names of
    // their own and get those of theme 1.
    int32_t theme;
    const char16_t *light, *dark;
  } cases[] = {{0, u"classic", u"classic-dark"}, {1, u"light", u"dark"},          {2, u"light-bold", u"dark-bold"},
               {3, u"light-1", u"dark-1"},       {4, u"light-1-bold", u"dark-1-bold"}, {7, u"light", u"dark"},
               {-1, u"light", u"dark"}};
  for (const Case &c : cases) {
    EXPECT_EQ(std::u16string_view(ui::colorSchemeKeyName(c.theme, 0)), c.light) << c.theme;
    EXPECT_EQ(std::u16string_view(ui::colorSchemeKeyName(c.theme, 3)), c.dark) << c.theme;
  }
}

TEST(ParserSchemeTableTest, ColoursWrittenAreNotReadBackButSyntaxSettingsAre) {
  RegistryAccess registry;
  const std::u16string keyPath = u"Software\\Brindle Tests\\WrittenOverrides";
  ParserSchemeTable table = builtInTable();
  table.at(0).description.setString(u"Changed Classic");
  const_cast<ParserSchemeEntry *>(table.find(1, 0, u"CSS"))->fileExtensions.setString(u"css");
  ASSERT_EQ(table.writeOverrides(registry, keyPath), 0);
  EXPECT_TRUE(registry.keyExists(u"\\" + keyPath + u"\\V24_COLOR_classic"));
  // This check has to precede readOverrides, which creates missing V9_COLOR_ subkeys with the
  // defaults. Colours are written under V24_COLOR_ but read from V9_COLOR_, so the changed
  // description does not come back.
  EXPECT_FALSE(registry.keyExists(u"\\" + keyPath + u"\\V9_COLOR_classic"));

  ParserSchemeTable again = builtInTable();
  ASSERT_EQ(again.readOverrides(registry, keyPath), 0);
  EXPECT_EQ(again.at(0).description.view(), u"Classic Color Scheme");
  EXPECT_EQ(again.find(1, 0, u"CSS")->fileExtensions.view(), u"css");
  // writeOverrides stored the scheme path too, which a later read takes.
  EXPECT_EQ(again.find(1, 0, u"CSS")->schemeFilePath.view(), u"/opt/brindle/ParserSchemes/syntax/CSS.scheme");
}

class SchemeLoadingTest : public ::testing::Test {
protected:
  std::string folder = testenv::freshDir("schemes");
  // Members are initialised in the order of declaration, so folder must stay above folder16.
  std::u16string folder16 = u16::fromUtf8(folder);
  void SetUp() override {
    std::string syntax = folder + "/ParserSchemes/syntax", color = folder + "/ParserSchemes/color";
    std::filesystem::create_directories(syntax);
    std::filesystem::create_directories(color);
    // Each file is a header with its kind and a 1, then the rules. broken.scheme has a good header
    // but a bare word in place of the colour, so it fails on its second line.
    testenv::writeFile(syntax + "/One.scheme", "syntax-scheme 1\nstate main\nword [a-z]+\n");
    testenv::writeFile(color + "/light.scheme", "color-scheme 1\ntext #000000\nword #112233 bold\n");
    testenv::writeFile(color + "/dark.scheme", "color-scheme 1\ntext #ffffff\n");
    testenv::writeFile(color + "/broken.scheme", "color-scheme 1\nword red\n");
  }
};

TEST_F(SchemeLoadingTest, LoadingResultsAndTheErrorBox) {
  DialogRecorder boxes;
  ParserSchemeTable table(folder16);
  table.addEntry(u"Light", u"light", -1, u"", u"light.scheme", nullptr, ParserSchemeEntry::colorScheme);
  table.addEntry(u"Dark", u"dark", -1, u"", u"dark.scheme", nullptr, ParserSchemeEntry::colorScheme);
  table.addEntry(u"One", u"ONE", 50, u"one", u"One.scheme", u";", 0);
  table.addEntry(u"Plain", u"PLAIN", 8, u"txt", nullptr, nullptr, 0);
  // SetUp writes no file of this name, so loading it must fail. PLAIN before it names no file at
  // all, which is no failure and does not end the loading.
  table.addEntry(u"Missing", u"MISSING", 51, u"", u"Missing.scheme", nullptr, 0);
  table.addEntry(u"After", u"AFTER", 52, u"", u"One.scheme", nullptr, 0);
  ui::SchemeDocument document;
  // loadIntoDocument answers -1 for a null argument and 1 for an entry without a scheme file,
  // neither with a box. applyToDocument gives 0 when it got through, -2 for a full collection and
  // -3 for a file that could not be loaded; of these, -3 brings up the box.
  EXPECT_EQ(ParserSchemeEntry::loadIntoDocument(nullptr, &table.at(0)), -1);
  EXPECT_EQ(ParserSchemeEntry::loadIntoDocument(&document, nullptr), -1);
  EXPECT_EQ(ParserSchemeEntry::loadIntoDocument(&document, &table.at(3)), 1);
  EXPECT_TRUE(boxes.shown.empty());

  EXPECT_EQ(table.applyToDocument(document), -3);
  EXPECT_EQ(document.colorSchemeCount(), 2u);
  EXPECT_EQ(document.syntaxSchemeCount(), 1u); // the entry after the missing file is not loaded
  ASSERT_EQ(boxes.shown.size(), 1u);
  const dialog::TaskDialogRequest &box = boxes.shown[0];
  EXPECT_EQ(box.title, u"Brindle: Could Not Load Scheme");
  EXPECT_EQ(box.mainInstruction, u"Can't load scheme.");
  EXPECT_EQ(box.content, u"Could not load the editor parser syntax scheme for Missing.");
  EXPECT_EQ(box.footer, u"File: " + folder16 + u"/ParserSchemes/syntax/Missing.scheme");
  EXPECT_EQ(box.icon, dialog::TaskIcon::error);

  ui::SchemeDocument other;
  ParserSchemeTable broken(folder16);
  // With an empty description the message ends after the kind of scheme, leaving out the "for" and
  // the name.
  broken.addEntry(u"", u"broken", -1, u"", u"broken.scheme", nullptr, ParserSchemeEntry::colorScheme);
  EXPECT_EQ(broken.applyToDocument(other), -3);
  EXPECT_EQ(other.colorSchemeCount(), 0u);
  EXPECT_EQ(boxes.shown.back().content, u"Could not load the editor parser color scheme.");
}

TEST_F(SchemeLoadingTest, AFullCollectionRefusesTheItem) {
  DialogRecorder boxes;
  ParserSchemeTable table(folder16);
  // The <= adds one entry more than the document can hold. Entries with the same key each take a
  // place, so the last one meets the limit.
  for (size_t i = 0; i <= ui::SchemeDocument::collectionLimit; ++i)
    table.addEntry(u"Light", u"light", -1, u"", u"light.scheme", nullptr, ParserSchemeEntry::colorScheme);
  ui::SchemeDocument document;
  EXPECT_EQ(table.applyToDocument(document), -2);
  EXPECT_EQ(document.colorSchemeCount(), ui::SchemeDocument::collectionLimit);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SchemeLoadingTest, ActivationPicksTheThemesColoursAndTheEntrysSyntax) {
  DialogRecorder boxes;
  ParserSchemeTable table(folder16);
  table.addEntry(u"Light", u"light", -1, u"", u"light.scheme", nullptr, ParserSchemeEntry::colorScheme);
  table.addEntry(u"Dark", u"dark", -1, u"", u"dark.scheme", nullptr, ParserSchemeEntry::colorScheme);
  table.addEntry(u"One", u"ONE", 50, u"one", u"One.scheme", u";", 0);
  table.addEntry(u"Plain", u"PLAIN", 8, u"txt", nullptr, u"-", 0);
  ui::SchemeDocument document;
  ASSERT_EQ(table.applyToDocument(document), 0);

  // The last argument is the theme: 1 leads to light, or to dark with activateDark. The word
  // separators come from the entry's own delimiters, not from the scheme file.
  ParserSchemeEntry::activateOnDocument(&table.at(2), document, 0, 1);
  ASSERT_NE(document.activeSyntaxScheme(), nullptr);
  EXPECT_EQ(document.activeSyntaxScheme()->name, u"ONE");
  EXPECT_EQ(document.activeColorScheme()->name, u"light");
  EXPECT_EQ(document.wordSeparators(), u";");
  ParserSchemeEntry::activateOnDocument(&table.at(2), document, ParserSchemeEntry::activateDark, 1);
  EXPECT_EQ(document.activeColorScheme()->name, u"dark");

  // The text file entry: no syntax scheme, but the theme's colours and its own delimiters.
  ParserSchemeEntry::activateOnDocument(&table.at(3), document, 0, 7);
  EXPECT_EQ(document.activeSyntaxScheme(), nullptr);
  EXPECT_EQ(document.activeColorScheme()->name, u"light");
  EXPECT_EQ(document.wordSeparators(), u"-");

  // Highlighting off for one activation leaves the colours alone.
  ParserSchemeEntry::activateOnDocument(&table.at(2), document, ParserSchemeEntry::activatePlain |
                                                                    ParserSchemeEntry::activateDark, 1);
  EXPECT_EQ(document.activeSyntaxScheme(), nullptr);
  EXPECT_EQ(document.activeColorScheme()->name, u"light");
  EXPECT_TRUE(boxes.shown.empty());

  // A theme whose colours are not loaded: the scheme error box, once in the process.
  ParserSchemeEntry::activateOnDocument(&table.at(2), document, 0, 0);
  ParserSchemeEntry::activateOnDocument(&table.at(2), document, 0, 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Scheme Error");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Error with scheme.");
  EXPECT_EQ(boxes.shown[0].content.rfind(u"A problem occurred assigning a color and/or syntax scheme.", 0), 0u);
  EXPECT_NE(boxes.shown[0].content.find(u"\n\nMore info: "), std::u16string::npos);
  EXPECT_EQ(document.wordSeparators(), u";");
}

TEST(SchemeFilesTest, EveryBuiltInSchemeFileLoads) {
  DialogRecorder boxes;
  // The u"" after the macro turns the whole joined literal into a char16_t one.
  ParserSchemeTable table = builtInTable(BRD_DATA_DIR u"");
  ui::SchemeDocument document;
  EXPECT_EQ(table.applyToDocument(document), 0);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(document.colorSchemeCount(), 10u);
  // 10 colour entries, 18 syntax entries and the text file's make up the 29 of the table.
  EXPECT_EQ(document.syntaxSchemeCount(), 18u); // every syntax entry but the text file's
}

TEST(SchemeFilesTest, SyntaxAndColourFiles) {
  ui::SyntaxScheme syntax;
  std::string error;
  // An arrow before the pattern says what the rule does to the state: ->inner pushes, <- pops and
  // =>main replaces. inner is used before its own state line, so a target may be defined further
  // down. The rest of the line is the pattern, inner spaces included.
  ASSERT_TRUE(ui::parseSyntaxScheme("# a comment\nsyntax-scheme 1\nstate main\ntag ->inner <b\n"
                                    "state inner value\nattribute [a-z]+ x\ntag <- >\ntag =>main !\n",
                                    syntax, error))
      << error;
  ASSERT_EQ(syntax.states.size(), 2u);
  EXPECT_EQ(syntax.states[0].rules[0].action, ui::SyntaxRule::Action::push);
  EXPECT_EQ(syntax.states[0].rules[0].target, 1u);
  EXPECT_EQ(syntax.states[0].rules[0].pattern, u"<b");
  EXPECT_EQ(syntax.states[1].rules[0].pattern, u"[a-z]+ x");
  EXPECT_EQ(syntax.states[0].style, u"");
  EXPECT_EQ(syntax.states[1].style, u"value");
  EXPECT_EQ(syntax.states[1].rules[1].action, ui::SyntaxRule::Action::pop);
  EXPECT_EQ(syntax.states[1].rules[2].action, ui::SyntaxRule::Action::replace);
  EXPECT_EQ(syntax.states[1].rules[2].target, 0u);

  // Line numbers in the messages start at 1; the message for an unknown state carries none.
  struct Bad {
    const char *text;
    const char *error;
  } bad[] = {{"", "the file is empty"},
             {"color-scheme 1\n", "line 1: the file does not begin with \"syntax-scheme 1\""},
             {"syntax-scheme 1\nword x\n", "line 2: a rule before the first state"},
             {"syntax-scheme 1\nstate a\nword ->b x\n", "no state \"b\""},
             {"syntax-scheme 1\nstate a\nword\n", "line 3: a rule without a pattern"},
             {"syntax-scheme 1\nstate a b c\n", "line 2: a state line holds a name and at most a style"}};
  for (const Bad &b : bad) {
    EXPECT_FALSE(ui::parseSyntaxScheme(b.text, syntax, error)) << b.text;
    EXPECT_EQ(error, b.error);
  }

  ui::ColorScheme colors;
  ASSERT_TRUE(ui::parseColorScheme("color-scheme 1\ntag #80A0ff bold italic\n", colors, error)) << error;
  ASSERT_NE(colors.find(u"tag"), nullptr);
  // Hex digits count in either case, and all six are needed: the five of #80A0f are refused, as is
  // an unknown word after the colour.
  EXPECT_EQ(colors.find(u"tag")->color, 0x80A0FFu);
  EXPECT_TRUE(colors.find(u"tag")->bold && colors.find(u"tag")->italic);
  EXPECT_FALSE(ui::parseColorScheme("color-scheme 1\ntag #80A0f\n", colors, error));
  EXPECT_FALSE(ui::parseColorScheme("color-scheme 1\ntag #80A0ff wide\n", colors, error));
}

} // namespace
