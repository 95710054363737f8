// Opening documents: the questions and refusals of the file-type check with scripted answers, the failure box and its
// buttons, files that cannot be read, the blank document giving way, and a file opened twice.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/document_tabs.h"
#include "editor/main/open_document.h"
#include "platform/text.h"
#include "editor/main/recent_lists.h"
#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "ui/editor_control_ops.h"

namespace {

using namespace mainwin;
namespace stdfs = std::filesystem;

// Plays both hosts, the opener's and the tab strip's, in one object. It records what it is told
// and does real work in one place only: closing a document removes its tab, since the tests count
// documents afterwards.
class OpenerHost : public DocumentOpenerHost, public DocumentTabsHost {
 public:
  std::vector<std::u16string> status;
  std::vector<std::u16string> recentAdded;
  std::vector<std::u16string> recentRemoved;
  std::vector<fileinfoclass *> closed;
  std::vector<std::u16string> recent; // given
  DocumentTabs *tabs = nullptr;
  std::vector<std::u16string> urls;   // opened from the web
  int32_t urlResult = openOpened;     // given
  int32_t openUrlInNewTab(std::u16string_view url) override {
    urls.emplace_back(url);
    return urlResult;
  }

  int32_t fileTypeOfName(std::u16string_view name) override {
    // Takes the text after the last dot. Without a dot, rfind gives npos, and adding 1 wraps to 0,
    // so the whole name counts as the extension. The comparison respects letter case.
    const std::u16string_view ext = name.substr(name.rfind(u'.') + 1);
    return ext == u"html" || ext == u"htm" ? 1 : -1;
  }
  void setStatusBarText(std::u16string_view text, uint32_t) override { status.emplace_back(text); }
  void addRecentFile(std::u16string_view name, int32_t) override { recentAdded.emplace_back(name); }
  bool recentFilesHold(std::u16string_view name) override {
    for (const std::u16string &entry : recent) {
      if (entry == name) return true;
    }
    return false;
  }
  void removeRecentFile(std::u16string_view name) override { recentRemoved.emplace_back(name); }
  void closeDocument(fileinfoclass *document, uint32_t) override {
    closed.push_back(document);
    // Needs `tabs`, which the fixture's SetUp fills in, because host and tabs refer to each other
    // and the host is built first.
    tabs->deleteTab(document, deleteTabDestroy);
  }
  void closeDocument(fileinfoclass *document) override { closeDocument(document, 0); }
  void showProgress(std::u16string_view text) override { progress.emplace_back(text); }
  void showManyDocumentsAdvice(std::u16string_view) override { ++advice; }
  std::vector<std::u16string> progress;
  int32_t advice = 0;
  void attachToView(int32_t, fileinfoclass *) override {}
  void tabRowChanged(int32_t) override {}
  void documentShown(fileinfoclass *, bool) override {}
  int32_t checkFilesChangedOnDisk(uint32_t) override { return 0; }
};

class OpenDocumentTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run side by side out of each other's folders.
    folder = stdfs::path(std::getenv("TMPDIR")) / ("open-" + std::to_string(::getpid()));
    stdfs::create_directories(folder);
    host.tabs = &tabs;
    tabs.ready = true;
  }
  void TearDown() override {
    // The fixture frees whatever documents are still in the list at the end. Those closed earlier
    // have already left it through deleteTab.
    for (fileinfoclass *document : documents) delete document;
    std::error_code ignored;
    // One test takes all rights from this file. They are given back before the folder is removed,
    // and the error is ignored because the other tests have no such file.
    stdfs::permissions(folder / "locked.html", stdfs::perms::owner_all, ignored);
    stdfs::remove_all(folder);
  }

  std::u16string write(const std::string &name, const std::string &bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the path is returned.
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return path(name);
  }
  std::u16string path(const std::string &name) const { return (folder / name).u16string(); }
  int32_t open(const std::u16string &name, uint32_t flags = 0) {
    FileTabRequest request;
    request.hasFileName = true;
    request.fileName = name;
    request.flags = flags;
    return opener.AddNewFileTab(request);
  }
  int32_t customButton(const std::u16string &caption) const {
    const std::vector<std::u16string> &buttons = shown.back().customButtons;
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i] == caption) return dialog::firstCustomButton + static_cast<int32_t>(i);
    }
    return -1;
  }

  stdfs::path folder;
  OpenerHost host;
  std::vector<fileinfoclass *> documents;
  // Works on the fixture's own document list, so tests see opened and closed documents there
  // directly. The order of the members matters: host and list come before the tabs, and the tabs
  // before the opener.
  DocumentTabs tabs{host, documents};
  editor::CommandQueue queue;
  DocumentOpener opener{host, tabs, queue, editorEngine()};
  mainwin_test::DialogRecorder dialogs;
  // Short names for the recorder's lists. When `answers` is empty, a dialog gets its default
  // answer.
  std::vector<dialog::TaskDialogRequest> &shown = dialogs.shown;
  std::deque<int> &answers = dialogs.answers;
};

TEST_F(OpenDocumentTest, ATargetListAsksForTheBatchWizardAndThenInShortForm) {
  const std::u16string list = write("sites.lst", "http://a.example/\n");
  // The first No turns down the Batch Wizard, the second turns down the editor. Two questions in a
  // row are expected, and the second omits the explanation and footer because the user has just
  // read them.
  answers = {dialog::IDNO, dialog::IDNO};
  EXPECT_EQ(open(list), openDeclined);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, u"Brindle: Open in Batch Wizard?");
  EXPECT_EQ(shown[0].content, u"The file extension indicates that this may be a Batch Wizard target list.\n\nWould you "
                              u"like to open this file in the Batch Wizard?");
  EXPECT_EQ(shown[1].mainInstruction, u"Open in editor?");
  EXPECT_EQ(shown[1].content, u"Would you like to open this file in the editor anyway?");
  EXPECT_TRUE(shown[1].footer.empty());
  EXPECT_TRUE(documents.empty());
  // Declining must leave no trace: neither a document nor a command for the wizard.
  EXPECT_TRUE(queue.empty());
}

TEST_F(OpenDocumentTest, ATargetListGoesToTheBatchWizardAsTheCommandsArgument) {
  // The name contains quotes and what looks like a switch. It has to arrive as the one argument,
  // unchanged, and not be cut into further parameters.
  const std::u16string list = write("x\" -Quit \"y.lst", "");
  answers = {dialog::IDYES};
  EXPECT_EQ(open(list), openToBatchWizard);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.at(0).command, cmdBatchWizardTargets);
  EXPECT_EQ(queue.at(0).argument, list);
  EXPECT_TRUE(documents.empty());
}

TEST_F(OpenDocumentTest, WebNamesAreFetchedOnlyWhenTheRequestSaysSo) {
  // The scheme is given in capitals to show that it is recognised in either case, while the
  // address is passed on exactly as typed.
  EXPECT_EQ(open(u"HTTPS://example.org/page.html", openWebNames), openOpened);
  EXPECT_EQ(host.urls, std::vector<std::u16string>{u"HTTPS://example.org/page.html"});
  host.urlResult = openWebFailed;
  EXPECT_EQ(open(u"http://example.org/", openWebNames), openWebFailed);
  EXPECT_EQ(host.urls.size(), 2u);
  answers = {dialog::IDCANCEL}; // the failure box of the missing file
  // Without openWebNames the same address is looked up on disk and fails like a missing file. The
  // count of fetched addresses stays at 2.
  EXPECT_EQ(open(u"https://example.org/page.html"), openLoadFailed) << "without the flag the name is a file name";
  // Beginning with "http" is not enough to be a web name, so this file opens from disk even with
  // the flag set.
  EXPECT_EQ(open(write("http-notes.html", "<p>x</p>"), openWebNames), openOpened) << "a file whose name begins so";
  EXPECT_EQ(host.urls.size(), 2u);
  EXPECT_TRUE(documents.size() == 1u);
}

// Goes through four outcomes: refused by extension, passed by content, refused as binary, and
// asked about. The extension is judged before the content, as photo.JPG is refused although it
// holds "<html>".
TEST_F(OpenDocumentTest, TheFileTypeCheckRefusesOrPasses) {
  struct Case {
    const char *name;
    // A std::string and not a C string, because one case has a zero byte in the middle. Its length
    // of 5 is given explicitly, or the text would end after "ab".
    std::string bytes;
    int32_t result;
    const char16_t *mainInstruction; // null: no box
  };
  const Case cases[] = {
      {"photo.JPG", "<html>", openDeclined, u"Cannot open files of type \"JPG\" in the editor."},
      {"page.tpl", "<p>x</p>\n<HTML lang=en>", openOpened, nullptr},
      {"data.xyz", std::string("ab\0cd", 5), openDeclined, u"Cannot open binary files in the editor."},
      {"notes.xyz", "plain words", openOpened, u"Open in editor?"},
  };
  for (const Case &c : cases) {
    // Emptied per case, so that shown[0] belongs to the current file. After the loop it is the
    // dialog for notes.xyz, which the checks below rely on; that case must stay last.
    shown.clear();
    const std::u16string name = write(c.name, c.bytes);
    // No answers are queued, so the question about notes.xyz gets its default answer, and the
    // expected result shows that this means open.
    EXPECT_EQ(open(name), c.result) << c.name;
    if (c.mainInstruction == nullptr) {
      EXPECT_TRUE(shown.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_EQ(shown[0].mainInstruction, c.mainInstruction) << c.name;
  }
  EXPECT_EQ(shown[0].content, u"The file \"notes.xyz\" does not have a recognizable file type.\n\nWould you like to "
                              u"open this file in the editor anyway?");
  EXPECT_FALSE(shown[0].footer.empty());
  // The two are page.tpl and notes.xyz; the refused files leave no document behind.
  EXPECT_EQ(documents.size(), 2u);
}

TEST_F(OpenDocumentTest, AMissingRecentFileOffersTryAgainAndRemoval) {
  const std::u16string name = path("gone.html");
  // The removal button depends on the name being in the recent list as well as on how the file was
  // opened, so both are set up.
  host.recent = {name};
  // Custom buttons are numbered in order from firstCustomButton. The first answer tries again,
  // which fails and shows a second dialog; there, the answer one higher removes the entry.
  answers = {dialog::firstCustomButton}; // "&Try Again" first
  answers.push_back(dialog::firstCustomButton + 1);
  EXPECT_EQ(open(name, openFromRecent), openLoadFailed);
  ASSERT_EQ(shown.size(), 2u) << "tried again once";
  EXPECT_EQ(shown[1].customButtons, (std::vector<std::u16string>{u"&Try Again", u"&Remove from List"}));
  EXPECT_EQ(shown[1].mainInstruction, u"Can't open document from the recent files list.");
  EXPECT_EQ(host.recentRemoved, std::vector<std::u16string>{name});
  EXPECT_TRUE(documents.empty());
  // A failed open must also take back any tab it made.
  EXPECT_TRUE(tabs.row(0).tabs.empty());
}

TEST_F(OpenDocumentTest, OneOfSeveralFailingCanCancelTheRest) {
  // Button two of the failure dialog. With openSeveral it cancels the remaining files, and the
  // distinct result openCancelAll lets a caller stop its loop.
  answers = {dialog::firstCustomButton + 1};
  EXPECT_EQ(open(path("gone.html"), openSeveral), openCancelAll);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].customButtons[1], u"Cancel Opening &All");
  EXPECT_EQ(host.status.back(), u"Canceled opening all documents.");
}

TEST_F(OpenDocumentTest, WhatCannotBeReadGivesTheFailureTextAndNoTab) {
  stdfs::create_directory(folder / "folder.html");
  // Opening a pipe for reading normally waits until something writes to it. Nothing does here, so
  // an opener that simply tried would hang instead of failing.
  ASSERT_EQ(::mkfifo(stdfs::path(folder / "pipe.html").c_str(), 0600), 0);
  const std::u16string locked = write("locked.html", "<p>");
  stdfs::permissions(folder / "locked.html", stdfs::perms::none);
  std::vector<std::u16string> names = {path("folder.html"), path("pipe.html")};
  if (::geteuid() != 0) names.push_back(locked); // root reads any file
  for (const std::u16string &name : names) {
    shown.clear();
    // Set anew for each file, as the recorder uses up one answer per dialog.
    answers = {dialog::IDCANCEL};
    EXPECT_EQ(open(name), openLoadFailed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, u"Brindle: Error Opening File");
    // rfind with position 0 tests only the start of the text, so the reason that follows may
    // differ between a folder, a pipe and a locked file.
    EXPECT_EQ(shown[0].content.rfind(u"Error opening \"" + name + u"\".", 0), 0u) << shown[0].content.size();
  }
  EXPECT_TRUE(documents.empty());
  EXPECT_TRUE(tabs.row(0).tabs.empty());
}

// A file whose bytes are not what it declares is refused with the bytes that failed, and opens when the user asks
// for the fallback code page of the settings; the status still names the bytes.
TEST_F(OpenDocumentTest, AnUndecodableFileOpensInTheFallbackCodePageOfTheSettings) {
  EditorGlobals globals;
  ASSERT_NE(globals.options, nullptr);
  // Makes sure of the default first, because the button caption, the decoded text and the
  // document's code page below all depend on 1252.
  ASSERT_EQ(globals.options->fallbackCodePage, 1252);
  // The opener doesn't fetch this setting itself here; the test hands it over as the application's
  // options would supply it.
  opener.fallbackCodePage = globals.options->fallbackCodePage;
  // The text declares UTF-8 but holds the single bytes E9 and E8. In UTF-8, E9 begins a three-byte
  // sequence, and the space after it can't continue one, so decoding fails there.
  const std::u16string name = write("latin.html", "<meta charset=\"utf-8\"><p>caf\xE9 cr\xE8me</p>");
  struct Case {
    bool openInFallback;
    int32_t result;
  };
  // The refusal comes first and must leave nothing open, so that the second pass accounts for the
  // single document counted below. Both passes show the same dialog and differ only in the answer.
  for (const Case c : {Case{false, openLoadFailed}, Case{true, openOpened}}) {
    SCOPED_TRACE(c.openInFallback);
    shown.clear();
    host.status.clear();
    answers = {c.openInFallback ? dialog::firstCustomButton : dialog::IDOK};
    EXPECT_EQ(open(name), c.result);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].customButtons, std::vector<std::u16string>{u"&Open as windows-1252"});
    EXPECT_NE(shown[0].content.find(u"More info: UTF-8 encoding problem found."), std::u16string::npos)
        << u16::toUtf8(shown[0].content);
    EXPECT_NE(shown[0].content.find(u"E9"), std::u16string::npos) << "the bad byte is named";
  }
  ASSERT_EQ(documents.size(), 1u);
  fileinfoclass *document = documents[0];
  // Both bytes have become the right letters, while the charset named in the text is left alone.
  // Only file.codePage records how the file was really read.
  EXPECT_EQ(document->editDocument->textWithLineEnds(), u"<meta charset=\"utf-8\"><p>caf\u00e9 cr\u00e8me</p>");
  EXPECT_EQ(document->file.codePage, 1252);
  ASSERT_FALSE(host.status.empty());
  const std::u16string &status = host.status.back();
  // Only the beginning is compared, up to the name of the problem, since the details of the
  // failing bytes follow.
  EXPECT_EQ(status.rfind(u"Opened " + name + u" as windows-1252 (UTF-8 encoding problem found.", 0), 0u)
      << u16::toUtf8(status);
}

TEST_F(OpenDocumentTest, TheFirstFileReplacesTheUntouchedBlankDocument) {
  for (bool edited : {false, true}) {
    // Loops over a copy, because deleteTab takes documents out of the very list being walked.
    for (fileinfoclass *document : std::vector<fileinfoclass *>(documents)) tabs.deleteTab(document, deleteTabDestroy);
    FileTabRequest blank;
    blank.flags = openBlank;
    ASSERT_EQ(opener.AddNewFileTab(blank), openOpened);
    // Marks the blank document as changed, which must protect it from being replaced.
    if (edited) blank.openedFileinfo->setSaved(false);
    const std::u16string name = write(edited ? "b.html" : "a.html", "<p>");
    EXPECT_EQ(open(name), openOpened);
    // The untouched blank gives way and leaves one document; the edited one stays beside the new
    // file, which makes two.
    EXPECT_EQ(documents.size(), edited ? 2u : 1u) << edited;
    EXPECT_EQ(documents.back()->file.path, name);
    // In both passes the opener must forget the blank document once a file has opened. Otherwise
    // the next file could replace a document that the user has started to work on.
    EXPECT_EQ(opener.blankDocument(), nullptr) << "an edited blank document is not replaced later either";
  }
}

TEST_F(OpenDocumentTest, TheSamePathAgainIsAlreadyOpenedButLetterCaseMakesAnother) {
  const std::u16string lower = write("a.html", "<p>");
  // Needs a file system that tells a.html from A.html. On one that doesn't, both names would be
  // one file.
  const std::u16string upper = write("A.html", "<p>");
  ASSERT_EQ(open(lower), openOpened);
  ASSERT_EQ(open(upper), openOpened);
  EXPECT_EQ(documents.size(), 2u);
  // "./a.html" is a different spelling of the first path, so the match has to be made on the
  // normalised name. The result is still openOpened although no document is added.
  EXPECT_EQ(open(path("./a.html")), openOpened);
  EXPECT_EQ(documents.size(), 2u);
  EXPECT_EQ(host.status.back(), u"Already opened: " + lower);
  // Opening it again selects the existing tab. A.html was opened last, so the selection has to
  // move back to the first document.
  EXPECT_EQ(tabs.row(0).tabs[static_cast<size_t>(tabs.row(0).index)].document, documents[0]);
  // The third open adds no entry, so each file is in the list once, in the order of opening.
  EXPECT_EQ(host.recentAdded, (std::vector<std::u16string>{lower, upper}));
}

TEST_F(OpenDocumentTest, ChosenFilesOpenInOrderWithTheLastSelected) {
  const std::vector<std::u16string> names = {write("1.html", "<p>"), write("2.html", "<p>"), write("3.html", "<p>")};
  opener.openChosenFiles(names, -1, false);
  ASSERT_EQ(documents.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(documents[i]->file.path, names[i]);
  // Each file is opened in turn, and the view must end on the last one and not return to the
  // first.
  EXPECT_EQ(tabs.row(0).viewDocument, documents[2]);
  // path("") joins an empty name to the folder, which gives the folder with a slash at its end,
  // the form in which lastOpenFolder is kept.
  EXPECT_EQ(opener.lastOpenFolder, path("")) << "the first file's folder";
  EXPECT_TRUE(shown.empty());
}

TEST_F(OpenDocumentTest, AMissingNameWithoutExtensionIsOfferedWithTheDefaultOne) {
  answers = {dialog::IDYES};
  // Nothing named "new" exists, so the name gets ".html" before the question is asked. The dialog,
  // the document and the created file must all use the completed name.
  opener.openChosenFiles({path("new")}, -1, false);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].mainInstruction, u"Can't open file. Create it?");
  EXPECT_EQ(shown[0].content, u"Cannot open the file \"" + path("new.html") +
                                  u"\".\n\nThe file may not exist. Do you want to create this file?");
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0]->file.path, path("new.html"));
  // Yes creates the file on disk at once, and not only when the document is first saved.
  EXPECT_TRUE(stdfs::exists(folder / "new.html"));
}

TEST_F(OpenDocumentTest, ManyDroppedFilesAskOnceAndShowEveryFifth) {
  // The limit lies at 50: exactly 50 names open without a question, 52 ask once. Progress changes
  // too, from a text for each file to one for every fifth name.
  for (size_t count : {size_t{50}, size_t{52}}) {
    for (fileinfoclass *document : std::vector<fileinfoclass *>(documents)) tabs.deleteTab(document, deleteTabDestroy);
    shown.clear();
    host.progress.clear();
    std::vector<std::u16string> names;
    for (size_t i = 0; i < count; ++i) names.push_back(write("d" + std::to_string(i) + ".html", "<p>"));
    stdfs::create_directory(folder / "sub");
    // Placed second, so it shifts the later files by one: the fifth name is d3.html and the
    // fifteenth d13.html, as the progress texts below expect.
    names.insert(names.begin() + 1, path("sub")); // a folder is skipped
    // Makes up for the inserted folder, so the list again has `count` names, of which count - 1
    // are files.
    names.pop_back();
    answers = {dialog::IDOK};
    opener.openDroppedFiles(names);
    EXPECT_EQ(shown.size(), count > 50 ? 1u : 0u);
    // The folder counts towards the limit and the number in the question but opens nothing: 52
    // names give 51 documents.
    EXPECT_EQ(documents.size(), count - 1);
    if (count > 50) {
      EXPECT_EQ(shown[0].mainInstruction, u"Open 52 files?");
      ASSERT_GE(host.progress.size(), 3u);
      EXPECT_EQ(host.progress[0], u"[5<>52] d3.html");
      EXPECT_EQ(host.progress[2], u"[15<>52] d13.html");
    } else {
      // One text for each of the 49 files; the skipped folder gets none.
      EXPECT_EQ(host.progress.size(), 49u);
    }
  }
  // Called once more with 51 documents still open, to show that the advice is not repeated.
  opener.checkManyOpenDocuments();
  EXPECT_EQ(host.advice, 1) << "the advice about many documents once per run";
}
TEST_F(OpenDocumentTest, ATemplateOpensUntitledUnchangedAndAJavaScriptOneAsType13) {
  stdfs::create_directories(folder / "user");
  // Written to the user folder only. The program folder passed below is never created, so the
  // template can't have come from there.
  std::ofstream(folder / "user" / "JavaScript.txt") << "function f() {}\n";
  FileTabRequest request;
  templateRequest({TemplateMenuItem::templateFile, u"JavaScript", 1, {}}, path("user"), path("program"), request);
  ASSERT_EQ(opener.AddNewFileTab(request), openOpened);
  ASSERT_NE(request.openedFileinfo, nullptr);
  EXPECT_EQ(request.openedFileinfo->documentOptions.documentKind, 13);
  // An empty path is what keeps the document untitled, so a later save can't overwrite the
  // template.
  EXPECT_TRUE(request.openedFileinfo->file.path.empty());
  // The text came from a file the user didn't write into, so it must not count as changed, and the
  // template must not enter the recent files either.
  EXPECT_FALSE(request.openedFileinfo->isModified());
  EXPECT_TRUE(host.recentAdded.empty());
  EXPECT_TRUE(shown.empty());
}
} // namespace
