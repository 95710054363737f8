// The recent lists (limit, order, captions, clearing) and the new-document templates menu.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/string_array.h"
#include "editor/main/open_document.h"
#include "editor/main/recent_lists.h"
#include "main_window_fixture.h"
#include "platform/dialog.h"

namespace {

using namespace mainwin;
namespace stdfs = std::filesystem;

// The loop adds /site/pb (i = 1) to /site/pq (i = 16), newest in front. The sixteenth entry pushes
// out /site/pb, so /site/pc is last. Only i = 3, which is /site/pd, has a code page; the others
// pass 0, which the list keeps as -1.
TEST(RecentLists, TheSixteenthFileDropsTheOldestAndAnEntryAgainMovesToTheFront) {
  RecentLists lists;
  for (int i = 1; i <= 16; ++i) {
    lists.addRecentFile(u"/site/p" + std::u16string(1, static_cast<char16_t>(u'a' + i)), i == 3 ? 1252 : 0);
  }
  ASSERT_EQ(lists.files.size(), RecentLists::maxEntries);
  EXPECT_EQ(lists.files.front().name, u"/site/pq");
  EXPECT_EQ(lists.files.back().name, u"/site/pc") << "/site/pb, the oldest, went";
  EXPECT_EQ(lists.files.back().codePage, -1);
  // Adding a listed name again moves its entry instead of making a second one, so the size stays
  // at the limit.
  lists.addRecentFile(u"/site/pd", 1252);
  EXPECT_EQ(lists.files.front().name, u"/site/pd");
  EXPECT_EQ(lists.files.front().codePage, 1252);
  EXPECT_EQ(lists.files.size(), RecentLists::maxEntries);
  lists.addRecentFile(u"/site/PD", 0);
  EXPECT_EQ(lists.files[0].name, u"/site/PD") << "another letter case is another file";
  EXPECT_EQ(lists.files[1].name, u"/site/pd");
  // Seventeen different names from one folder still give a single folder entry.
  EXPECT_EQ(lists.folders, std::vector<std::u16string>{u"/site"});
}

// The long path has 120 characters. Its caption replaces the first 30 with three dots and keeps
// the last 90, which makes 93, so the file name's end stays readable.
TEST(RecentLists, MenusShowLongPathsShortenedAndFoldersAlphabetically) {
  const std::u16string longPath = u"/" + std::u16string(119, u'x');
  EXPECT_EQ(RecentLists::menuCaption(longPath), u"..." + longPath.substr(30));
  EXPECT_EQ(RecentLists::menuCaption(u"/a/b.html"), u"/a/b.html");
  RecentLists lists;
  for (const char16_t *file : {u"/b/1.html", u"/C/2.html", u"/a/3.html"}) lists.addRecentFile(file, 0);
  // The stored order is newest first and keeps each folder's letter case. The sorted list ignores
  // case: a plain comparison of code units would put /C before /a.
  EXPECT_EQ(lists.folders, (std::vector<std::u16string>{u"/a", u"/C", u"/b"}));
  EXPECT_EQ(lists.sortedFolders(), (std::vector<std::u16string>{u"/a", u"/b", u"/C"}));
}

// Writes the lists to two string arrays and reads them back. Entries go out newest first, so
// two.html has index 0 and its code page 1252 is the value beside the text.
TEST(RecentLists, TheStoredFormKeepsTheCodePagesAndSkipsEmptyEntries) {
  RecentLists lists;
  lists.addRecentFile(u"/a/one.html", 0);
  lists.addRecentFile(u"/b/two.html", 1252);
  StringArrayStore files, folders;
  lists.store(files, folders);
  ASSERT_EQ(files.count(), 2u);
  EXPECT_EQ(files.textAt(0).view(), u"/b/two.html");
  EXPECT_EQ(files.getValue(0, 0), 1252);
  EXPECT_EQ(files.getValue(1, 0), -1) << "no code page stored for a detected one";
  EXPECT_EQ(folders.count(), 2u);
  // The stored array now has four entries, one of them empty. Loading drops the empty one and
  // closes the gap, so three.html ends up at index 2 and not 3.
  files.add(u"", StringArrayStore::atEnd | StringArrayStore::allowEmpty);
  files.add(u"/c/three.html", StringArrayStore::atEnd);
  RecentLists read;
  read.load(files, folders);
  ASSERT_EQ(read.files.size(), 3u);
  EXPECT_EQ(read.files[0].codePage, 1252);
  EXPECT_EQ(read.files[1].codePage, -1);
  EXPECT_EQ(read.files[2].name, u"/c/three.html");
  EXPECT_EQ(read.folders, lists.folders);
}

TEST(RecentLists, ClearingAsksFirst) {
  mainwin_test::DialogRecorder dialogs;
  RecentLists lists;
  lists.addRecentFile(u"/a/b.html", 0);
  // The answers are used up in order, one for each question: the first clearing is declined and
  // must leave the list as it was, and the next two go through.
  dialogs.answers = {dialog::IDNO, dialog::IDYES, dialog::IDYES};
  EXPECT_EQ(lists.clearFiles(), u"Clear canceled.");
  EXPECT_EQ(lists.files.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].content, u"Are you sure you want to clear the recent files list?");
  EXPECT_EQ(lists.clearFiles(), u"Recent files list cleared.");
  EXPECT_TRUE(lists.files.empty());
  EXPECT_EQ(lists.clearFolders(), u"Recent folder list cleared.");
  EXPECT_TRUE(lists.folders.empty());
}

// Gives each test an empty pair of template folders, "user" and "program". The process id in the
// path keeps test programs that run at the same time apart, and TearDown removes the whole tree so
// that no template reaches the next test.
class TemplatesTest : public testing::Test {
 protected:
  void SetUp() override {
    base = stdfs::path(std::getenv("TMPDIR")) / ("templates-" + std::to_string(::getpid()));
    stdfs::create_directories(base / "user");
    stdfs::create_directories(base / "program");
  }
  void TearDown() override { stdfs::remove_all(base); }
  // The stream is a temporary, so the file is written and closed by the end of the statement and
  // the menu builder can find it.
  void add(const char *folder, const char *name) { std::ofstream(base / folder / name) << "text"; }
  std::u16string folder(const char *name) const { return (base / name).u16string(); }

  stdfs::path base;
};

// Flattens a menu into captions with "-" for a separator, so that order and grouping can be
// compared in one step.
std::vector<std::u16string> captions(const std::vector<TemplateMenuItem> &menu) {
  std::vector<std::u16string> out;
  for (const TemplateMenuItem &item : menu) out.push_back(item.kind == TemplateMenuItem::separator ? u"-" : item.caption);
  return out;
}

TEST_F(TemplatesTest, TheMenuIsSortedIgnoringCaseWithSeparatorNames) {
  // With both folders empty only the fixed entries remain, with a single separator between them.
  EXPECT_EQ(captions(buildTemplateMenu(folder("user"), folder("program"))),
            (std::vector<std::u16string>{u"Blank Document", u"-", u"Refresh", u"Quick Help"}));
  // Sorted without regard to case these are A, a-, b. The name ending in "-" becomes the separator
  // between A and b, and notes.html is left out because it is no .txt file.
  for (const char *name : {"b.txt", "A.txt", "a-.txt", "notes.html"}) add("user", name);
  // The extension may be in capitals, as in Page.TXT. The two robots names together give just one
  // entry, and a separator divides this folder's entries from the user's.
  for (const char *name : {"robots.txt", "robots.txt.TXT", "Page.TXT"}) add("program", name);
  EXPECT_EQ(captions(buildTemplateMenu(folder("user"), folder("program"))),
            (std::vector<std::u16string>{u"Blank Document", u"-", u"A", u"-", u"b", u"-", u"Page", u"robots", u"-",
                                         u"Refresh", u"Quick Help"}));
}

TEST_F(TemplatesTest, ATemplateOpensUntitledAndUnchangedWithItsType) {
  struct Case {
    const char16_t *caption;
    uint32_t typeFlag;
    int32_t documentType;
  };
  // The whole caption decides the type: "JavaScript" adds a flag, but "HTML5 JavaScript" does not.
  // The last two are told apart by the document type, with no extra flag.
  const Case cases[] = {
      {u"JavaScript", openType13, 0},
      {u"HTML5 JavaScript", 0, 0},
      {u"robots", 0, 39},
      {u"PHP", 0, 33},
  };
  for (const Case &c : cases) {
    // A fresh request for each case keeps flags and types from carrying over to the next.
    FileTabRequest request;
    templateRequest({TemplateMenuItem::templateFile, c.caption, 1, {}}, folder("user"), folder("program"), request);
    // The loop variable is a reference into the array, so the pointer difference is the index of
    // the failing case.
    EXPECT_EQ(request.flags, 0xC49u | c.typeFlag) << (&c - cases);
    EXPECT_EQ(request.documentType, c.documentType) << (&c - cases);
    EXPECT_EQ(request.fileName, folder("user") + u"/" + c.caption + u".txt") << (&c - cases);
  }
  FileTabRequest more;
  // The number 2 selects the "More" folder below the program folder, where 1 above selected the
  // user folder. No such file exists here: the name is built from the caption alone.
  templateRequest({TemplateMenuItem::templateFile, u"x", 2, {}}, folder("user"), folder("program"), more);
  EXPECT_EQ(more.fileName, folder("program") + u"/More/x.txt");
}

TEST(Templates, HintsAndTheHtml5AdviceFollowTheName) {
  const struct {
    const char16_t *caption;
    const char16_t *hint;
    bool advice;
  } cases[] = {
      {u"HTML5 Document", u"New document using \"HTML5 Document.txt\" as a template.", false},
      {u"robots", u"New robots.txt file using \"robots.txt\" as a template.", false},
      {u"ROBOTS.txt", u"New robots.txt file using \"ROBOTS.txt.txt\" as a template.", false},
      {u"html 4.01 Strict", u"New document using \"html 4.01 Strict.txt\" as a template.", true},
      {u"XHTML 1.0 Strict Document", u"New document using \"XHTML 1.0 Strict Document.txt\" as a template.", true},
      {u"XHTML5 Document", u"New document using \"XHTML5 Document.txt\" as a template.", false},
  };
  for (const auto &c : cases) {
    const TemplateMenuItem item{TemplateMenuItem::templateFile, c.caption, 0, {}};
    EXPECT_EQ(templateHint(item), c.hint);
    EXPECT_EQ(templateAdvisesHtml5(c.caption), c.advice) << (&c - cases);
  }
  const std::u16string help = templateHelpText(u"/home/u/NewTemplates", u"/opt/brd/NewTemplates");
  // A search from the end that may only match at position 0 is a test for a prefix, so the help
  // text may go on after these two sentences.
  EXPECT_EQ(help.rfind(u"New current-user document templates are stored in the \"/home/u/NewTemplates\" folder. "
                       u"New all-user document templates are stored in the \"/opt/brd/NewTemplates\" folder.", 0),
            0u);
}

} // namespace
