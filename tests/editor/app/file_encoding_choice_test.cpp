// The file encoding dialog without its window: the list for each mode and when it is filled anew, the answers of
// "Unicode (autodetect)", the signature box of the save mode, headings that cannot stay selected and the path field
// of the open mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/app/documents/file_encoding_choice.h"
#include "platform/codepage.h"

namespace {

int32_t indexOf(const FileEncodingChoice &choice, int32_t codePage) {
  for (size_t i = 0; i < choice.entries().size(); ++i)
    if (choice.entries()[i].codePage == codePage) return static_cast<int32_t>(i);
  return -1;
}

TEST(EditorEncodings, EveryOfferedEncodingConvertsAndHeadingsAreNeverFirstOrLast) {
  const std::vector<EncodingEntry> &list = editorEncodings();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front().description, u"Unicode (UTF-8)");
  EXPECT_EQ(list.front().codePage, 65001);
  EXPECT_NE(list.back().codePage, encodingNotSelectable);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].codePage == encodingNotSelectable) {
      EXPECT_NE(list[i - 1].codePage, encodingNotSelectable) << "two headings in a row at " << i;
      continue;
    }
    EXPECT_TRUE(codepage::isKnown(list[i].codePage)) << list[i].codePage;
  }
  // The encodings the old dialog offered are there, by their standard names.
  for (int32_t page : {65001, 1200, 1201, 1252})
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [page](const EncodingEntry &e) { return e.codePage == page; }))
        << page;
}

TEST(FileEncodingChoice, OpeningAfterSavingFillsTheListAnewWithAutodetectFirstAndTwoOpensShareIt) {
  FileEncodingChoice choice;
  EXPECT_TRUE(choice.fill(EncodingDialogMode::save));
  EXPECT_EQ(choice.entries().front().description, u"Unicode (UTF-8)");
  EXPECT_EQ(choice.entries().size(), editorEncodings().size());
  EXPECT_FALSE(choice.fill(EncodingDialogMode::save));

  EXPECT_TRUE(choice.fill(EncodingDialogMode::open));
  ASSERT_EQ(choice.entries().size(), editorEncodings().size() + 1);
  EXPECT_EQ(choice.entries().front().description, u"Unicode (autodetect)");
  EXPECT_EQ(choice.entries().front().codePage, encodingAutodetect);
  EXPECT_EQ(choice.selectedIndex(), 0);
  // The second open keeps the list and the selection the user left.
  choice.selectCodePage(1252);
  EXPECT_FALSE(choice.fill(EncodingDialogMode::open));
  EXPECT_EQ(choice.selectedCodePage(), 1252);

  EXPECT_TRUE(choice.fill(EncodingDialogMode::save));
  EXPECT_EQ(indexOf(choice, encodingAutodetect), -1);
}

TEST(FileEncodingChoice, AutodetectGivesCodePageZeroAndDetection) {
  struct Case {
    const char *name;
    int32_t select;
    int32_t codePage;
    bool autodetect;
  };
  const Case cases[] = {
      {"autodetect", encodingAutodetect, 0, true},
      {"zero shows autodetect", 0, 0, true},
      {"windows-1252", 1252, 1252, false},
      {"UTF-16LE", 1200, 1200, false},
      {"not offered: detected", 437, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FileEncodingChoice choice;
    choice.fill(EncodingDialogMode::open);
    choice.selectCodePage(c.select);
    int32_t page = -5;
    bool detect = false;
    choice.openResult(page, detect);
    EXPECT_EQ(page, c.codePage);
    EXPECT_EQ(detect, c.autodetect);
  }
}

TEST(FileEncodingChoice, SaveModeDisablesTheSignatureForAnEncodingWithoutOneButKeepsItsState) {
  FileEncodingChoice choice;
  choice.fill(EncodingDialogMode::save);
  choice.signature = true;
  choice.selectCodePage(65001);
  EXPECT_TRUE(choice.signatureEnabled());
  choice.changeSelection(indexOf(choice, 1252));
  EXPECT_EQ(choice.selectedCodePage(), 1252);
  EXPECT_FALSE(choice.signatureEnabled());
  EXPECT_TRUE(choice.signature);
  choice.changeSelection(indexOf(choice, 1201));
  EXPECT_TRUE(choice.signatureEnabled());
  // Open mode has no signature box.
  choice.fill(EncodingDialogMode::open);
  choice.selectCodePage(65001);
  EXPECT_FALSE(choice.signatureEnabled());
}

TEST(FileEncodingChoice, AHeadingCannotStaySelected) {
  FileEncodingChoice choice;
  choice.fill(EncodingDialogMode::save);
  const auto &entries = choice.entries();
  int32_t heading = -1;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].codePage == encodingNotSelectable) heading = static_cast<int32_t>(i);
  ASSERT_GT(heading, 0);
  choice.changeSelection(heading);
  EXPECT_EQ(choice.selectedIndex(), heading - 1);
  choice.selectCodePage(encodingNotSelectable);
  EXPECT_EQ(choice.selectedIndex(), -1);
  choice.changeSelection(static_cast<int32_t>(entries.size()));
  EXPECT_EQ(choice.selectedIndex(), -1);
}

TEST(FileEncodingChoice, ThePathFieldOfTheOpenMode) {
  FileEncodingChoice choice;
  choice.fill(EncodingDialogMode::open);
  EXPECT_EQ(choice.pathText(), u"(read only - to change use browse button or double-click)");
  EXPECT_TRUE(choice.pathReadOnly());

  choice.setChosenFiles({u"/d/a.html", u"/d/b.html", u"/d/c.html"});
  EXPECT_EQ(choice.pathText(), u"(multiple files selected - use browse button or double-click to change)");
  EXPECT_TRUE(choice.pathReadOnly());
  choice.setTypedPath(u"typed");
  EXPECT_EQ(choice.openFiles(), (std::vector<std::u16string>{u"/d/a.html", u"/d/b.html", u"/d/c.html"}));

  choice.setChosenFiles({u"/d/one.html"});
  EXPECT_EQ(choice.pathText(), u"/d/one.html");
  EXPECT_FALSE(choice.pathReadOnly());
  EXPECT_EQ(choice.openFiles(), std::vector<std::u16string>{u"/d/one.html"});
  choice.setTypedPath(u"\"/d/quoted.html\" /d/more");
  EXPECT_EQ(choice.openFiles(), std::vector<std::u16string>{u"/d/quoted.html"});

  choice.setChosenFiles({});
  EXPECT_EQ(choice.pathText(), u"");
  EXPECT_FALSE(choice.pathReadOnly());
  EXPECT_TRUE(choice.openFiles().empty());
}

} // namespace
