// The editor's utilities without a window: sorting a selection's lines, whitespace glyphs by font name, the message
// window's title and the user's words handed to the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/task_dialog.h"
#include "editor/app/editor_utilities.h"
#include "editor/app/spell_check_callbacks.h"
#include "editor_test_support.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

struct SortCase {
  const char *name;
  const char16_t *selection;
  uint32_t flags;
  const char16_t *sorted;
  int64_t lines;
};

TEST(SortTextLines, BreaksOrderAndTheFinalBreak) {
  const SortCase cases[] = {
      {"no final break adds none", u"pear\r\napple", 0, u"apple\r\npear", 2},
      {"a final CR LF stays one", u"pear\r\napple\r\n", 0, u"apple\r\npear\r\n", 2},
      {"LF, CR and LF CR are breaks", u"c\nb\ra\n\rd", 0, u"a\r\nb\r\nc\r\nd", 4},
      {"descending", u"a\r\nc\r\nb", sortflags::descending, u"c\r\nb\r\na", 3},
      {"accents after their letter", u"f\r\n\u00E9\r\ne", 0, u"e\r\n\u00E9\r\nf", 3},
      {"one line", u"only", 0, u"only", 1},
      {"nothing selected", u"", 0, u"", 0},
  };
  for (const SortCase &row : cases) {
    int64_t count = -1;
    EXPECT_EQ(sortTextLines(row.selection, row.flags, count), row.sorted) << row.name;
    EXPECT_EQ(count, row.lines) << row.name;
  }
}

TEST(SortTextLines, CaseBlindKeepsBothCasesTogether) {
  int64_t count = 0;
  const std::u16string sorted = sortTextLines(u"b\r\nA\r\na", 0, count);
  EXPECT_TRUE(sorted == u"A\r\na\r\nb" || sorted == u"a\r\nA\r\nb") << u16::toUtf8(sorted);
  // Case-sensitive order still puts a letter's two cases next to each other, not all capitals first.
  EXPECT_EQ(sortTextLines(u"b\r\nB\r\na\r\nA", sortflags::caseSensitive, count), u"a\r\nA\r\nb\r\nB");
  EXPECT_EQ(sortedLinesStatus(1), u"1 line sorted.");
  EXPECT_EQ(sortedLinesStatus(3), u"3 lines sorted.");
}

TEST(WhitespaceGlyphs, RowsByFontNameWithCaseIgnored) {
  struct Case {
    const char16_t *font;
    char16_t tail, head, space;
  };
  const Case cases[] = {
      {u"courier new", u'\u2500', u'\u25BA', u'\u2219'}, {u"Lucida Console", u'\u2500', u'\u25BA', u'\u2219'},
      {u"CONSOLAS", u'\u2015', u'\u00BB', u'\u2219'},    {u"Verdana", u'\u2015', u'\u00BB', u'\u2219'},
      {u"Courier", u'\u00BB', u'\u00BB', u'\u00B7'},     {u"DejaVu Sans Mono", u'\u00BB', u'\u00BB', u'\u2219'},
  };
  for (const Case &row : cases) {
    const WhitespaceGlyphs glyphs = whitespaceGlyphsForFont(row.font);
    EXPECT_EQ(glyphs.tabTail, row.tail) << u16::toUtf8(row.font);
    EXPECT_EQ(glyphs.tabHead, row.head) << u16::toUtf8(row.font);
    EXPECT_EQ(glyphs.space, row.space) << u16::toUtf8(row.font);
  }
}

TEST(MessageWindowTitle, TheDefaultNameAndAnEmptyOneKeepNoTitle) {
  auto globals = editortest::makeGlobals();
  setMessageWindowTitle(u"Second Channel");
  ASSERT_TRUE(globals->vol.messageWindowName);
  EXPECT_EQ(globals->vol.messageWindowName->view(), u"Second Channel");
  setMessageWindowTitle(u"BRD Editor Message Window");
  EXPECT_FALSE(globals->vol.messageWindowName);
  setMessageWindowTitle(u"Second Channel");
  setMessageWindowTitle(u"");
  EXPECT_FALSE(globals->vol.messageWindowName);
}

TEST(SpellCheckWordList, TheUserWordsOfTheDataFolderByIndex) {
  auto globals = editortest::makeGlobals();
  ASSERT_FALSE(globals->config.dataFolder.isEmpty());
  EXPECT_EQ(spellCheckWordListCallback(1, 0), nullptr); // no word file yet
  const std::string folder = u16::toUtf8(globals->config.dataFolder.view());
  std::filesystem::create_directories(folder);
  testenv::writeFile(folder + "/userwords.txt", "Brindle\r\nc++\n\nZ\xC3\xBCrich\n");
  const char16_t *first = spellCheckWordListCallback(1, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::u16string(first), u"Brindle");
  ASSERT_NE(spellCheckWordListCallback(1, 2), nullptr);
  EXPECT_EQ(std::u16string(spellCheckWordListCallback(1, 2)), u"Z\u00FCrich");
  EXPECT_EQ(spellCheckWordListCallback(1, 3), nullptr);
  EXPECT_EQ(spellCheckWordListCallback(1, -1), nullptr);
  EXPECT_EQ(spellCheckWordListCallback(2, 0), nullptr);
}

TEST(MessageLineColours, ByTheLineMarkerValue) {
  struct Case {
    int32_t value, style;
    bool coloured;
    uint32_t background, text;
  };
  const Case cases[] = {{1, 0, true, 0x000080, 0xFFFFFF}, {2, 0, true, 0x00FFFF, 0x000000},
                        {2, 2, true, 0x00D7D7, 0x000000}, {2, 4, true, 0x00FFFF, 0x000000},
                        {3, 0, true, 0x800000, 0xFFFFFF}, {7, 0, true, 0x000000, 0xFFFFFF},
                        {0, 0, false, 0, 0},              {-1, 0, false, 0, 0}};
  for (const Case &row : cases) {
    const MessageLineColours colours = messageLineColours(row.value, row.style);
    EXPECT_EQ(colours.coloured, row.coloured) << row.value;
    EXPECT_EQ(colours.background, row.background) << row.value << " " << row.style;
    EXPECT_EQ(colours.text, row.text) << row.value;
  }
}

TEST(PrintErrorText, NoDefaultPrinterGetsItsFooterAndKeepsTheBox) {
  TaskDialogParams params;
  std::u16string text = u"Can't print.";
  EXPECT_TRUE(appendPrintErrorText(u"", text, params));
  EXPECT_EQ(text, u"Can't print.");
  EXPECT_TRUE(appendPrintErrorText(u"Out of paper", text, params));
  EXPECT_EQ(text, u"Can't print.\n\nError: Out of paper");
  EXPECT_FALSE(params.footer);
  EXPECT_FALSE(appendPrintErrorText(u"invalid (OR NOT SET) default system printer", text, params));
  ASSERT_TRUE(params.footer);
  EXPECT_EQ(params.footer->view(), u"Please make sure that at least one printer has been added (installed) and that a "
                                   u"default printer has been set.");
  EXPECT_EQ(params.footerIconKind, TaskDialogParams::footerInformation);
}

TEST(QuickUpdateCheckMessage, AMessageOlderThanTwentyDaysIsEmptied) {
  auto globals = editortest::makeGlobals();
  EXPECT_EQ(updateCheckDayNumber(2026, 12, 29), 740371); // 739976.24 + 365.28 + 29, rounded
  const int64_t day = updateCheckDayNumber(2026, 1, 10);
  globals->options->quickUpdateCheckLastMessage.setString(u"A new version is available.");
  globals->options->quickUpdateCheckLastMessageDays = day;
  EXPECT_EQ(getQuickUpdateCheckMessage(day + 20), u"A new version is available.");
  EXPECT_EQ(globals->options->quickUpdateCheckLastMessageDays, day);
  EXPECT_EQ(getQuickUpdateCheckMessage(day + 21), u"");
  EXPECT_EQ(globals->options->quickUpdateCheckLastMessageDays, day + 21);
}

} // namespace
