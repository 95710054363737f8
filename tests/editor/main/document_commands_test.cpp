// Saving, closing and reloading documents through the model: a temporary folder, the fixed clock, the save and
// encoding dialogs answered by the host and every task dialog by the recorder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/file_store.h"
#include "editor/app/common/document_kinds.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/document_commands.h"
#include "editor/main/validation_commands.h"
#include "editor/main/document_tabs.h"
#include "main_window_fixture.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"

namespace {

using namespace mainwin;
namespace stdfs = std::filesystem;

// Plays the host for both the commands and the tabs. Calls are recorded in vectors the tests read
// back, and dialogs are answered from queues filled beforehand. Two calls, the disk check and the
// close of a document, are passed back into the commands under test, so a tab action runs the real
// code.
class CommandsHost : public DocumentCommandsHost, public DocumentTabsHost {
 public:
  // Set in SetUp and not by a constructor, because the fixture declares the host before the
  // commands that need it.
  DocumentCommands *commands = nullptr;
  // Recorded.
  std::vector<std::u16string> status;
  // Holds just the latest text of a panel. Reading a panel that was not set yields an empty
  // string, since operator[] creates the entry.
  std::map<int32_t, std::u16string> panels;
  std::vector<uint64_t> panelRenewals;
  // States as they arrived, copied before an answer is filled in, so a test sees the title, folder
  // and name that the commands proposed.
  std::vector<SaveDialogState> saveDialogs;
  std::vector<EncodingDialogState> encodingDialogs;
  std::vector<std::u16string> recent;
  std::vector<fileinfoclass *> revalidated;
  // Runs parallel to revalidated: entry i holds the flags of the call that passed document i.
  std::vector<uint32_t> revalidateFlags;
  // Given: the save dialog's answers (nullopt cancels; an empty deque cancels), the encoding dialog's, the Shift key.
  std::deque<std::optional<std::u16string>> saveAnswers;
  // An answer sets the code page and the signature. Its path replaces the proposed one just when
  // it is not empty.
  std::deque<std::optional<EncodingDialogState>> encodingAnswers;
  bool shift = false;
  // Zero-based. A negative line means that there is no caret to report, which is the starting
  // state.
  int64_t caretLine = -1, caretColumn = 0;
  // The busy count, and its value at each status text and save dialog.
  int32_t busy = 0;
  // Parallel to status and saveDialogs, so busyAtStatus.back() is the busy count at the moment
  // status.back() was set.
  std::vector<int32_t> busyAtStatus, busyAtSaveDialog;
  // Close All's calls of the results window and the dynamic-help timer.
  bool dynamicHelpRunning = false;
  std::vector<std::string> closeAllCalls;

  void setStatusBarText(std::u16string_view text, uint32_t) override {
    status.emplace_back(text);
    busyAtStatus.push_back(busy);
  }
  // A plain sum of the changes: it is back at 0 only when the raises and the releases cancel out,
  // which is what the tests check after each way out.
  void changeBusy(int32_t delta) override { busy += delta; }
  void showResultsFirstPage() override { closeAllCalls.emplace_back("results first page"); }
  // Hands back whether the timer ran and marks it stopped in one step. The caller needs that
  // result to decide whether to resume.
  bool pauseDynamicHelp() override {
    closeAllCalls.emplace_back("pause help");
    return std::exchange(dynamicHelpRunning, false);
  }
  void resumeDynamicHelp() override {
    closeAllCalls.emplace_back("resume help");
    dynamicHelpRunning = true;
  }
  bool runSaveDialog(SaveDialogState &state) override {
    saveDialogs.push_back(state);
    busyAtSaveDialog.push_back(busy);
    // Three cases: an empty queue cancels and stays empty, a nullopt at the front is used up and
    // cancels this one dialog, and a name falls through to be taken.
    if (saveAnswers.empty() || !saveAnswers.front()) {
      if (!saveAnswers.empty()) saveAnswers.pop_front();
      return false;
    }
    state.fileName = *saveAnswers.front();
    saveAnswers.pop_front();
    return true;
  }
  bool runEncodingDialog(EncodingDialogState &state) override {
    encodingDialogs.push_back(state);
    if (encodingAnswers.empty() || !encodingAnswers.front()) return false;
    // Copied before the pop, because pop_front destroys the element that front() refers to.
    const EncodingDialogState answer = *encodingAnswers.front();
    encodingAnswers.pop_front();
    state.codePage = answer.codePage;
    state.signature = answer.signature;
    // With EncodingDialogState{u"", u"", 1252, false} the document keeps the path the dialog was
    // opened with and only the encoding changes.
    if (!answer.path.empty()) state.path = answer.path;
    return true;
  }
  bool shiftDown() const override { return shift; }
  void addRecentFile(std::u16string_view path, int32_t) override { recent.emplace_back(path); }
  void setStatusPanel(int32_t panel, std::u16string_view text) override { panels[panel] = text; }
  void renewPositionPanelIn(uint64_t ms) override { panelRenewals.push_back(ms); }
  bool caretPosition(int64_t &line, int64_t &column) const override {
    // On false the two outputs stay as the caller left them.
    if (caretLine < 0) return false;
    line = caretLine;
    column = caretColumn;
    return true;
  }
  void revalidate(fileinfoclass *document, uint32_t flags) override {
    revalidated.push_back(document);
    revalidateFlags.push_back(flags);
  }

  // There is no window behind these tests, so the calls that would update views and tab rows do
  // nothing.
  void attachToView(int32_t, fileinfoclass *) override {}
  void tabRowChanged(int32_t) override {}
  void documentShown(fileinfoclass *, bool) override {}
  int32_t checkFilesChangedOnDisk(uint32_t mode) override {
    // No document is named here; the mode comes unchanged from the tabs. Through this path
    // selecting a tab can itself raise a disk warning, which the failed-reload test counts among
    // its boxes.
    return commands->checkFileChangedOnDisk(nullptr, mode, nullptr);
  }
  // The result is dropped, so a close that the user cancels looks the same to the tabs as one that
  // went through, except that the document is still in the list.
  void closeDocument(fileinfoclass *document) override { commands->closeFileTab(-1, document, closeOfferCancel); }

  // Searches the whole history for an exact match, for tests that must show that a text was not
  // set at any point, not just that it was not the last one.
  bool statusHolds(std::u16string_view text) const {
    for (const std::u16string &line : status) {
      if (line == text) return true;
    }
    return false;
  }
};

// Wires real tabs and real commands to the recording host. A test opens documents, queues answers,
// calls a command and then reads the files, the document state and the recorded boxes. The members
// are destroyed in reverse order, so commands and tabs go before the list and the host they were
// built on.
class DocumentCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Time stands still unless a test adds to nowMs, so waits of minutes are tested without
    // waiting. The tick source reads the variable at each call and sees such an addition at once.
    mainwin_test::nowMs = 1000000;
    sysclock::setTickSource([] { return mainwin_test::nowMs; });
    folder = testenv::freshDir("documents");
    // Must be set before the first tab is added, since the host forwards the tabs' calls through
    // this pointer.
    host.commands = &commands;
    tabs.ready = true;
  }
  void TearDown() override {
    sysclock::setTickSource(nullptr);
    // Closing takes a document out of this list, so what is deleted here is just what a test left
    // open.
    for (fileinfoclass *document : documents) delete document;
    std::error_code ignored;
    // Gives the owner full access again. The error_code form does not throw, so tear-down goes on
    // even if the folder is no longer there.
    stdfs::permissions(folder, stdfs::perms::owner_all, ignored);
  }

  std::string at(const std::string &name) const { return folder + "/" + name; }
  std::u16string path(const std::string &name) const { return u16::fromUtf8(at(name)); }
  // A document opened from a new file.
  fileinfoclass *open(const std::string &name, const std::string &text = "<p>saved</p>\n") {
    // The file is written first and then read by the document's own loader, so code page, line
    // ends and file time come from a real load. A file that already has this name is overwritten.
    testenv::writeFile(at(name), text);
    auto *document = new fileinfoclass(nullptr);
    DocumentLoadRequest request;
    request.fileName = path(name);
    EXPECT_EQ(document->loadFile(request), 0) << u16::toUtf8(document->file.loadErrorText);
    setFileName(*document, path(name));
    return add(document);
  }
  fileinfoclass *untitled(std::u16string_view text = u"<p>new</p>") {
    auto *document = new fileinfoclass(nullptr);
    // No path is set, which is what makes a save ask for a name. Clearing the saved state makes
    // the document count as modified from the start.
    document->editDocument->setText(text);
    document->setSaved(false);
    return add(document);
  }
  fileinfoclass *add(fileinfoclass *document) {
    // The list is the same one the tabs were built on, so a document has to be in it as well as on
    // a tab; closing removes it from both.
    documents.push_back(document);
    tabs.addNewTab(document);
    return document;
  }
  // Replaces the whole text and marks the document modified explicitly, so the result does not
  // depend on whether setText does so.
  static void edit(fileinfoclass *document, std::u16string_view text = u"<p>edited</p>") {
    document->editDocument->setText(text);
    document->setSaved(false);
  }
  // The file changes behind the editor's back (another size, so the change shows whatever the clock's grain).
  void changeOnDisk(const std::string &name, const std::string &text = "<p>changed on disk, longer</p>\n") {
    testenv::writeFile(at(name), text);
    // The clock moves on too, so the next check happens at a later tick than the load or the check
    // before it.
    mainwin_test::nowMs += 1000;
  }
  // Compares addresses and never looks into the document, so it may be asked about one that has
  // been closed.
  bool isOpen(const fileinfoclass *document) const {
    for (const fileinfoclass *open : documents) {
      if (open == document) return true;
    }
    return false;
  }
  // In the order shown, so one comparison checks both which boxes appeared and their sequence.
  std::vector<std::u16string> titles() const {
    std::vector<std::u16string> all;
    for (const dialog::TaskDialogRequest &request : shown) all.push_back(request.title);
    return all;
  }
  int32_t button(const std::u16string &caption) const {
    const std::vector<std::u16string> &buttons = shown.back().customButtons;
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i] == caption) return dialog::firstCustomButton + static_cast<int32_t>(i);
    }
    return -1;
  }

  std::string folder;
  CommandsHost host;
  std::vector<fileinfoclass *> documents;
  DocumentTabs tabs{host, documents};
  DocumentCommands commands{host, tabs};
  mainwin_test::DialogRecorder dialogs;
  // Short names bound to the recorder's own containers, so they must be declared after it.
  // Assigning to answers replaces the recorder's queue, including answers left over from an
  // earlier step.
  std::vector<dialog::TaskDialogRequest> &shown = dialogs.shown;
  std::deque<int> &answers = dialogs.answers;
};

// --- saving --------------------------------------------------------------------------------------------------------

TEST_F(DocumentCommandsTest, SavingAnUntitledDocumentAsksForANameOnTheLastSaveFolder) {
  // A name without an extension gets ".html", and a trailing dot is not doubled: "page" gives
  // "page.html" and "dot." gives "dot.html".
  struct Case {
    const char *chosen;
    bool bareFileExists;
    const char *written;
  } cases[] = {
      {"page", false, "page.html"},
      {"dot.", false, "dot.html"},
      {"bare", true, "bare"}, // a file of exactly that name exists: the name stays bare
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.chosen);
    if (c.bareFileExists) testenv::writeFile(at(c.chosen), "old");
    // Set again in each round, so that the folder the dialog is expected to open in does not
    // depend on the save before.
    commands.lastSaveFolder = u16::fromUtf8(folder);
    fileinfoclass *document = untitled();
    host.saveDialogs.clear();
    host.saveAnswers = {path(c.chosen)};
    // Only the "bare" round meets an existing file and uses this answer; in the other two rounds
    // it stays in the queue until the next assignment.
    answers = {dialog::IDYES}; // overwrite the bare file
    EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, 0), saveDone);
    ASSERT_EQ(host.saveDialogs.size(), 1u);
    EXPECT_EQ(host.saveDialogs[0].title, u"Save As");
    EXPECT_EQ(host.saveDialogs[0].folder, u16::fromUtf8(folder));
    EXPECT_TRUE(host.saveDialogs[0].fileName.empty());
    EXPECT_EQ(document->file.path, path(c.written));
    EXPECT_EQ(testenv::readFile(at(c.written)), "<p>new</p>");
    EXPECT_FALSE(document->isModified());
    EXPECT_EQ(host.recent.back(), path(c.written));
    // An ordinary save reports the bare file name, while a saved copy is reported with its full
    // path, as the copy test below shows.
    EXPECT_EQ(host.status.back(), u"Saved \"" + u16::fromUtf8(c.written) + u"\" [utf-8] [LF].");
  }
}

TEST_F(DocumentCommandsTest, SaveAsChecksTheChosenName) {
  fileinfoclass *document = open("own.html");
  // The three files stand for three situations: a name open in another tab, a name that exists
  // only on disk, and an open name that will differ just in case.
  open("other.html");
  testenv::writeFile(at("existing.html"), "existing");
  open("Case.html");

  // Its own name: neither "Overwrite document?" nor "Cannot Save".
  host.saveAnswers = {path("own.html")};
  EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, saveAs), saveDone);
  EXPECT_TRUE(shown.empty());

  // Another open document's name: refused; Cancel ends the save.
  host.saveAnswers = {path("other.html")};
  // Cancel at the refusal ends the save without a second save dialog. The copy test below answers
  // the same kind of box with OK and gets the dialog again.
  answers = {dialog::IDCANCEL};
  EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, saveAs), saveCancelled);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Cannot Save");
  EXPECT_EQ(shown[0].content, u"Cannot save as \"" + path("other.html") + u"\" because that document is open in the editor.");
  EXPECT_EQ(host.status.back(), u"Save canceled.");
  // The refused name has not been taken over.
  EXPECT_EQ(document->file.path, path("own.html"));

  // An existing file: asked; No asks for another name, which is taken.
  shown.clear();
  // Two names for one call: No to overwriting the first brings the dialog back, and the second
  // name is free, so it is written without another question.
  host.saveAnswers = {path("existing.html"), path("fresh.html")};
  answers = {dialog::IDNO};
  EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, saveAs), saveDone);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].mainInstruction, u"Overwrite document?");
  EXPECT_EQ(shown[0].content, u"Document \"" + path("existing.html") + u"\" already exists.\n\nOverwrite it?");
  EXPECT_EQ(shown[0].commonButtons, unsigned{dialog::TDB_YES | dialog::TDB_NO | dialog::TDB_CANCEL});
  // The file the user declined to overwrite keeps its content.
  EXPECT_EQ(testenv::readFile(at("existing.html")), "existing");
  EXPECT_EQ(document->file.path, path("fresh.html"));

  // Names compare exactly: "case.html" beside the open "Case.html" is another file.
  shown.clear();
  // Needs a file system that tells upper from lower case. On one that does not, "case.html" would
  // already exist and a question would appear.
  host.saveAnswers = {path("case.html")};
  EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, saveAs), saveDone);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(document->file.path, path("case.html"));
}

TEST_F(DocumentCommandsTest, ACopyOntoTheDocumentsOwnNameIsRefusedAndTheDialogComesBack) {
  fileinfoclass *document = open("own.html");
  edit(document);
  // The first name is refused and OK brings the dialog back for the second, hence one box and two
  // save dialogs.
  host.saveAnswers = {path("own.html"), path("backup.html")};
  answers = {dialog::IDOK};
  EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, saveCopy), saveDone);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Cannot Save");
  EXPECT_EQ(shown[0].content,
            u"Cannot save copy/backup as \"" + path("own.html") + u"\" because that document is open in the editor.");
  ASSERT_EQ(host.saveDialogs.size(), 2u);
  EXPECT_EQ(host.saveDialogs[1].title, u"Save Copy/Backup As");
  EXPECT_EQ(testenv::readFile(at("backup.html")), "<p>edited</p>");
  // The edit reached only the copy; the document's own file still has the text it was loaded from.
  EXPECT_EQ(testenv::readFile(at("own.html")), "<p>saved</p>\n");
  // The document keeps its name and its changes.
  EXPECT_EQ(document->file.path, path("own.html"));
  EXPECT_TRUE(document->isModified());
  EXPECT_EQ(host.status.back(), u"Saved copy to \"" + path("backup.html") + u"\" [utf-8] [LF].");
}

TEST_F(DocumentCommandsTest, SaveAllWithNothingModifiedWritesNothing) {
  open("a.html");
  open("b.html");
  // Without this the test could not tell a skipped document from one rewritten with the same
  // bytes.
  stdfs::remove(at("b.html")); // a write would bring it back
  EXPECT_EQ(commands.saveAllFiles(), 0);
  EXPECT_FALSE(stdfs::exists(at("b.html")));
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(host.saveDialogs.empty());
}

TEST_F(DocumentCommandsTest, SaveAllSavesEveryModifiedDocumentOnce) {
  fileinfoclass *a = open("a.html");
  fileinfoclass *b = untitled(u"<p>b</p>");
  edit(a);
  // One answer is enough, because a.html already has a name. A second dialog would find the queue
  // empty and be cancelled.
  host.saveAnswers = {path("b.html")};
  EXPECT_EQ(commands.saveAllFiles(), 0);
  EXPECT_EQ(testenv::readFile(at("a.html")), "<p>edited</p>");
  // The untitled document is named and written.
  EXPECT_EQ(testenv::readFile(at("b.html")), "<p>b</p>");
  EXPECT_EQ(host.saveDialogs.size(), 1u);
  EXPECT_FALSE(a->isModified());
  EXPECT_FALSE(b->isModified());
}

TEST_F(DocumentCommandsTest, SaveAllInOneEncodingAsksOnceAndResavesEveryDocument) {
  // C3 A9 is é in UTF-8 and E9 is é in windows-1252, so the bytes on disk show which encoding a
  // file was written in.
  fileinfoclass *a = open("a.html", "<p>caf\xC3\xA9</p>");
  open("b.html", "<p>\xC3\xA9t\xC3\xA9</p>");
  fileinfoclass *locked = open("locked.html", "<p>\xC3\xA9</p>");
  // Locked only after loading, so the buffer already has its text. The cast is needed because
  // setReadOnly is called on ui::TextBuffer and not on the pointer type the document holds.
  static_cast<ui::TextBuffer *>(locked->editDocument.get())->setReadOnly(true);
  edit(a, u"<p>caf\u00e9!</p>");
  // With Shift held, Save All asks for one encoding and applies it to the open documents, modified
  // or not.
  host.shift = true;
  host.encodingAnswers = {EncodingDialogState{u"", u"", 1252, false}};
  // Two answers for three boxes: OK to continue and OK to the final confirmation. The completion
  // box only informs.
  answers = {dialog::IDOK, dialog::IDOK};
  EXPECT_EQ(commands.saveAllFiles(), 0);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Continue?", u"Brindle: Final Confirmation",
                                                   u"Brindle: Complete"}));
  EXPECT_EQ(shown[1].content, u"ALL open documents will now be resaved using \"windows-1252\" encoding.");
  ASSERT_EQ(host.encodingDialogs.size(), 1u);
  EXPECT_EQ(host.encodingDialogs[0].caption, u"Save File with Encoding");
  // The single encoding dialog carries the path of a.html, although its answer is then used for
  // b.html as well.
  EXPECT_EQ(host.encodingDialogs[0].path, path("a.html"));
  EXPECT_TRUE(host.saveDialogs.empty());
  EXPECT_EQ(testenv::readFile(at("a.html")), "<p>caf\xE9!</p>");
  EXPECT_EQ(testenv::readFile(at("b.html")), "<p>\xE9t\xE9</p>"); // not modified, resaved
  EXPECT_EQ(testenv::readFile(at("locked.html")), "<p>\xC3\xA9</p>"); // read-only, skipped
  // The common encoding ends with the run; if it stayed in force, later single saves would pick it
  // up.
  EXPECT_FALSE(commands.saveAllEncodingInForce());
}

TEST_F(DocumentCommandsTest, CancellingTheFinalConfirmationEndsSaveAllWithoutTheCompletionBox) {
  fileinfoclass *a = open("a.html");
  edit(a);
  open("b.html");
  host.shift = true;
  host.encodingAnswers = {EncodingDialogState{u"", u"", 1252, false}};
  // The encoding has been chosen by then, but nothing may be written before the second
  // confirmation. That is why even the modified a.html keeps its old bytes and stays modified.
  answers = {dialog::IDOK, dialog::IDCANCEL};
  EXPECT_EQ(commands.saveAllFiles(), 1);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Continue?", u"Brindle: Final Confirmation"}));
  EXPECT_EQ(testenv::readFile(at("a.html")), "<p>saved</p>\n");
  EXPECT_TRUE(a->isModified());
  EXPECT_EQ(host.encodingDialogs.size(), 1u);
}

TEST_F(DocumentCommandsTest, RefusingToOverwriteChangesOnDiskIsNoCancelledSave) {
  fileinfoclass *document = open("a.html");
  edit(document);
  changeOnDisk("a.html");
  answers = {dialog::firstCustomButton + 1}; // "Do&n't Save"
  // The return value is the same as for a cancelled dialog; only the missing "Save canceled."
  // status tells the two apart.
  EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, 0), saveCancelled);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].mainInstruction, u"Overwrite changes on disk?");
  EXPECT_EQ(shown[0].customButtons, (std::vector<std::u16string>{u"&Save", u"Do&n't Save"}));
  // No common button, so "&Save" and "Do&n't Save" are the only two ways to answer.
  EXPECT_EQ(shown[0].commonButtons, 0u);
  EXPECT_FALSE(host.statusHolds(u"Save canceled."));
  EXPECT_EQ(testenv::readFile(at("a.html")), "<p>changed on disk, longer</p>\n");
}

// Idle work and timers see a save, and Reload All's walk over the tabs, as busy until they end, on every way out.
TEST_F(DocumentCommandsTest, SavingAndReloadingAllRaiseTheBusyCountUntilTheyEnd) {
  fileinfoclass *named = open("a.html");
  edit(named);
  EXPECT_EQ(commands.saveFileTab(-1, named, nullptr, 0), saveDone);
  // The count is still raised while the closing status text is set and drops only after it.
  EXPECT_EQ(host.busyAtStatus.back(), 1); // "Saved ..."
  EXPECT_EQ(host.busy, 0);

  host.saveAnswers = {std::nullopt};
  EXPECT_EQ(commands.saveFileTab(-1, untitled(), nullptr, 0), saveCancelled);
  // The whole vector is compared, which also shows that the first save, of a named document, ran
  // no save dialog.
  EXPECT_EQ(host.busyAtSaveDialog, std::vector<int32_t>{1});
  EXPECT_EQ(host.busy, 0);

  // The first save left the document unmodified, so it is edited again to give the reload below
  // something to ask about.
  edit(named);
  changeOnDisk("a.html");
  answers = {dialog::firstCustomButton + 1}; // "Do&n't Save" to "Overwrite changes on disk?"
  EXPECT_EQ(commands.saveFileTab(-1, named, nullptr, 0), saveCancelled);
  EXPECT_EQ(host.busy, 0);

  answers = {dialog::firstCustomButton}; // "&Reload" the modified one
  commands.reloadAllDocuments(0);
  // The untitled document is open as well but has no file to read, so only a.html counts.
  EXPECT_EQ(host.status.back(), u"1 document reloaded.");
  EXPECT_EQ(host.busyAtStatus.back(), 1);
  EXPECT_EQ(host.busy, 0);
}

TEST_F(DocumentCommandsTest, AFailedWriteKeepsTheDocumentUnderItsNewNameModifiedAndOpen) {
  // Two ways to make a write fail: the size limit stops it midway, and a folder without write
  // permission stops files being created in it.
  enum class Failure { fileSizeLimit, readOnlyFolder };
  for (Failure failure : {Failure::fileSizeLimit, Failure::readOnlyFolder}) {
    if (failure == Failure::readOnlyFolder && geteuid() == 0) continue; // the folder's mode does not stop root
    SCOPED_TRACE(static_cast<int>(failure));
    const std::string target = testenv::freshDir(failure == Failure::readOnlyFolder ? "locked" : "limited");
    testenv::writeFile(target + "/new.html", "<p>old</p>");
    fileinfoclass *document = open("a.html");
    // 4096 characters against a limit of 1024 bytes, so the write cannot fit.
    edit(document, std::u16string(4096, u'x'));
    host.saveAnswers = {u16::fromUtf8(target + "/new.html"), u16::fromUtf8(target + "/new.html")};
    // Overwrite the file, the failure box; on closing "&Save", "&Save" over the file that is not the document's, the
    // failure box.
    answers = {dialog::IDYES, dialog::IDOK, dialog::firstCustomButton, dialog::firstCustomButton, dialog::IDOK};
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write
    // returns an error instead, which is the case to be tested.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (failure == Failure::fileSizeLimit) {
      struct rlimit limited = saved;
      // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
      // one again afterwards without special rights.
      limited.rlim_cur = 1024;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    } else {
      // Read and search rights remain, so new.html can still be found and read, but nothing can be
      // created or renamed in the folder.
      stdfs::permissions(target, stdfs::perms::owner_read | stdfs::perms::owner_exec);
    }
    const int32_t result = commands.saveFileTab(-1, document, nullptr, saveAs);
    // Closing saves again, fails again, and keeps it open.
    const int32_t closed = commands.closeFileTab(-1, document, closeOfferCancel);
    // Limit, signal handler and folder mode are put back before the first expectation, so that a
    // failing check can write its report and the file can be read normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    stdfs::permissions(target, stdfs::perms::owner_all);
    EXPECT_EQ(result, saveWriteFailed);
    EXPECT_EQ(closed, closeSaveFailed);
    EXPECT_TRUE(isOpen(document));
    // The new name is kept although the write failed, so the next save goes to the same file
    // without asking for a name.
    EXPECT_EQ(document->file.path, u16::fromUtf8(target + "/new.html"));
    EXPECT_TRUE(document->isModified());
    // Neither failed attempt may damage the file that was there before, not even by cutting it
    // short.
    EXPECT_EQ(testenv::readFile(target + "/new.html"), "<p>old</p>");
    // Box 0 is the overwrite question, so the failure of the first save is box 1.
    const dialog::TaskDialogRequest &box = shown[1];
    EXPECT_EQ(box.mainInstruction, u"Can't save document.");
    // rfind from position 0 tests for a prefix. The rest of the text is the system's reason, which
    // differs between the two failures.
    EXPECT_EQ(box.content.rfind(u"Error saving " + u16::fromUtf8(target) + u"/new.html.\n\nMore info: ", 0), 0u);
    // The next round indexes the boxes from 0 again.
    shown.clear();
  }
}

// A save in a code page that cannot hold every character of the text asks first: UTF-8, character references
// (markup only) or nothing written; a declared charset that would read the file back otherwise is named.
TEST_F(DocumentCommandsTest, ASaveThatWouldLoseCharactersAsksFirstAndNeverWritesThemAsQuestionMarks) {
  const std::string page = "<html><head><meta charset=\"windows-1252\"></head><body>caf\xE9</body></html>";
  // U+200B stands in the text twice and U+1F600 takes two UTF-16 units. The box must still speak
  // of 3 characters: U+200B once, and U+1F600 as one character and not as two halves.
  const std::u16string edited = u"<html><head><meta charset=\"windows-1252\"></head><body>caf\u00e9 a\u200Bb \U0001F600 "
                                u"\u4E2D \u200B</body></html>";
  const int32_t first = dialog::firstCustomButton, second = dialog::firstCustomButton + 1;
  struct Case {
    const char *name;
    int32_t kind;
    int answer;
    int32_t result;
    std::string written; // empty: the file is left as it was
    std::u16string text; // the document's text afterwards
    int32_t codePage;
  };
  const Case cases[] = {
      {"cancel.html", dockind::html, dialog::IDCANCEL, saveCancelled, "", edited, 1252},
      // UTF-8 under a windows-1252 declaration asks again; the declaration is corrected.
      {"utf8.html", dockind::html, first, saveDone,
       "<html><head><meta charset=\"utf-8\"></head><body>caf\xC3\xA9 a\xE2\x80\x8B" "b \xF0\x9F\x98\x80 "
       "\xE4\xB8\xAD \xE2\x80\x8B</body></html>",
       u"<html><head><meta charset=\"utf-8\"></head><body>caf\u00e9 a\u200Bb \U0001F600 \u4E2D \u200B</body></html>",
       65001},
      {"references.html", dockind::html, second, saveDone,
       "<html><head><meta charset=\"windows-1252\"></head><body>caf\xE9 a&#x200B;b &#x1F600; &#x4E2D; "
       "&#x200B;</body></html>",
       u"<html><head><meta charset=\"windows-1252\"></head><body>caf\u00e9 a&#x200B;b &#x1F600; &#x4E2D; "
       u"&#x200B;</body></html>",
       1252},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fileinfoclass *document = open(c.name, page);
    document->documentOptions.documentKind = c.kind;
    // The code page has to come from the meta declaration at load; without it the later save would
    // not be in windows-1252 and nothing would be lost.
    ASSERT_EQ(document->file.codePage, 1252);
    edit(document, edited);
    shown.clear();
    host.status.clear();
    // The second answer is used only in the UTF-8 round, where the declaration question follows
    // and its first button changes the declaration.
    answers = {c.answer, first};
    EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, 0), c.result);
    // Saving as UTF-8 contradicts the windows-1252 declaration and asks again. Character
    // references keep the declared encoding, so one box is enough.
    ASSERT_EQ(shown.size(), c.codePage == 65001 ? 2u : 1u);
    if (shown.size() == 2) {
      EXPECT_EQ(shown[1].mainInstruction, u"The declared charset does not match utf-8.");
    }
    const dialog::TaskDialogRequest &box = shown[0];
    EXPECT_EQ(box.title, u"Brindle: Save with Encoding?");
    EXPECT_EQ(box.mainInstruction, u"Characters would be lost in windows-1252.");
    // Each character once, in the order of the text, astral ones whole.
    EXPECT_NE(box.content.find(u"3 characters that windows-1252 cannot represent: U+200B, U+1F600, U+4E2D."),
              std::u16string::npos);
    EXPECT_EQ(box.customButtons, (std::vector<std::u16string>{u"Save as &UTF-8", u"Save with Character &References"}));
    // A cancelled save must leave the original bytes, which the table marks with an empty string.
    EXPECT_EQ(testenv::readFile(at(c.name)), c.written.empty() ? page : c.written);
    // With references the open document changes too: its text then holds "&#x200B;" where the
    // character stood, so editor and file stay the same.
    EXPECT_EQ(document->editDocument->textWithLineEnds(), c.text);
    EXPECT_EQ(document->file.codePage, c.codePage);
    EXPECT_EQ(document->isModified(), c.result == saveCancelled);
    EXPECT_EQ(host.statusHolds(u"Save canceled."), c.result == saveCancelled);
    bool savedShown = false;
    for (const std::u16string &line : host.status) savedShown = savedShown || line.rfind(u"Saved ", 0) == 0;
    EXPECT_EQ(savedShown, c.result == saveDone);
  }

  // A check mark on the second line: the box names it and its line; cancelled, the file keeps every byte.
  {
    // CRLF line ends and a final line break, so that any rewriting by the cancelled save would
    // show in the byte comparison.
    const std::string original =
        "<html><head><meta charset=\"windows-1252\"></head><body>caf\xE9\r\n<p>done</p></body></html>\r\n";
    fileinfoclass *marks = open("marks.html", original);
    marks->documentOptions.documentKind = dockind::html;
    marks->setCodePage(1252, true);
    edit(marks, u"<html><head><meta charset=\"windows-1252\"></head><body>caf\u00e9\r\n<p>done \u2713</p></body>"
                u"</html>\r\n");
    shown.clear();
    answers = {dialog::IDCANCEL};
    EXPECT_EQ(commands.saveFileTab(-1, marks, nullptr, 0), saveCancelled);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].content.find(u"1 character that windows-1252 cannot represent: U+2713. The first, U+2713, is on "
                                    u"line 2."),
              std::u16string::npos)
        << u16::toUtf8(shown[0].content);
    EXPECT_EQ(testenv::readFile(at("marks.html")), original);
  }

  // A script cannot take references: UTF-8 or nothing.
  fileinfoclass *script = open("lost.js", "var a = 'x';");
  script->documentOptions.documentKind = dockind::script;
  // The script is pure ASCII and declares no charset, so the code page is set by hand to get an
  // encoding that cannot hold U+4E2D.
  script->setCodePage(1252, true);
  edit(script, u"var a = '\u4E2D';");
  shown.clear();
  answers = {dialog::IDCANCEL};
  EXPECT_EQ(commands.saveFileTab(-1, script, nullptr, 0), saveCancelled);
  ASSERT_EQ(shown.size(), 1u);
  // "&#x4E2D;" inside a script string would be read as those eight characters, so the references
  // button is left out for this kind.
  EXPECT_EQ(shown[0].customButtons, std::vector<std::u16string>{u"Save as &UTF-8"});
  EXPECT_EQ(testenv::readFile(at("lost.js")), "var a = 'x';");
}

TEST_F(DocumentCommandsTest, SavingInAnEncodingTheDeclaredCharsetContradictsNamesTheDeclaration) {
  const std::string page = "<html><head><meta charset=\"utf-8\"></head><body>caf\xC3\xA9</body></html>";
  struct Case {
    const char *name;
    int answer;
    int32_t result;
    std::string written;
  };
  // The answers follow the order of the custom buttons checked below: change the declaration, keep
  // it, or save as UTF-8.
  const int32_t declare = dialog::firstCustomButton, keep = dialog::firstCustomButton + 1,
                utf8 = dialog::firstCustomButton + 2;
  const Case cases[] = {
      {"declare.html", declare, saveDone, "<html><head><meta charset=\"windows-1252\"></head><body>caf\xE9</body></html>"},
      {"keep.html", keep, saveDone, "<html><head><meta charset=\"utf-8\"></head><body>caf\xE9</body></html>"},
      {"utf8.html", utf8, saveDone, page},
      {"cancel.html", dialog::IDCANCEL, saveCancelled, page},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fileinfoclass *document = open(c.name, page);
    document->documentOptions.documentKind = dockind::html;
    // Queued again in each round, because the host removes an answer once it is used.
    host.encodingAnswers = {EncodingDialogState{u"", u"", 1252, false}};
    shown.clear();
    answers = {c.answer};
    EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, saveWithEncoding), c.result);
    // Only the declaration question: é exists in windows-1252, so no character is lost and the
    // other question does not appear.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].mainInstruction, u"The declared charset does not match windows-1252.");
    EXPECT_NE(shown[0].content.find(u"declares its charset as \"utf-8\""), std::u16string::npos);
    EXPECT_EQ(shown[0].customButtons, (std::vector<std::u16string>{u"&Change Declaration to windows-1252",
                                                                   u"&Save in windows-1252", u"Save as &UTF-8"}));
    // Keeping the declaration writes the byte E9 under a charset of utf-8, just as the user chose;
    // "Save as &UTF-8" gives back the original page byte for byte.
    EXPECT_EQ(testenv::readFile(at(c.name)), c.written);
  }

  // A declaration that reads the written bytes back as they are asks nothing: ISO-8859-1 and windows-1252 agree
  // on a Latin text.
  fileinfoclass *latin = open("latin.html", "<html><head><meta charset=\"iso-8859-1\"></head><body>caf\xE9</body></html>");
  latin->documentOptions.documentKind = dockind::html;
  host.encodingAnswers = {EncodingDialogState{u"", u"", 1252, false}};
  shown.clear();
  EXPECT_EQ(commands.saveFileTab(-1, latin, nullptr, saveWithEncoding), saveDone);
  EXPECT_TRUE(shown.empty());
}

// Each kind of declaration: a save whose bytes its declaration contradicts asks first, and the correction writes a
// file that the editor's loader and the engine's document loader both read back as the text.
TEST_F(DocumentCommandsTest, ASaveThatContradictsTheDeclarationOffersTheMatchingDeclarationOfEachKind) {
  // The same button number means different things in the two boxes. In the lost-characters box
  // first is UTF-8 and second is references; in the declaration box first changes the declaration.
  const int32_t first = dialog::firstCustomButton, second = dialog::firstCustomButton + 1;
  struct Case {
    const char *name;
    int32_t kind;
    std::string original;
    std::u16string edited;
    int32_t encoding;           // the Encoding dialog's code page, 0: a plain save
    std::deque<int> answers;    // to the lost-characters question (when asked) and the declaration question
    size_t boxes;
    std::u16string savedText;   // the text afterwards, as both loaders must read the file
    std::string written;
  };
  // Take refs.html: the check mark is not in windows-1252, so second turns it into "&#x2713;"; é
  // becomes the byte E9; then first rewrites the declaration from utf-8 to windows-1252. In
  // refs.xml the single quotes around the name are kept.
  const Case cases[] = {
      // windows-1252 declared, a check mark typed, "Save as UTF-8": the declaration becomes UTF-8's.
      {"meta.html", dockind::html, "<html><head><meta charset=\"windows-1252\"></head><body>caf\xE9</body></html>",
       u"<html><head><meta charset=\"windows-1252\"></head><body>caf\u00e9 \u2713</body></html>", 0, {first, first}, 2,
       u"<html><head><meta charset=\"utf-8\"></head><body>caf\u00e9 \u2713</body></html>",
       "<html><head><meta charset=\"utf-8\"></head><body>caf\xC3\xA9 \xE2\x9C\x93</body></html>"},
      // UTF-8 declared, saved in windows-1252 with character references: é stays a byte, the declaration follows.
      {"refs.html", dockind::html, "<html><head><meta charset=\"utf-8\"></head><body>caf\xC3\xA9</body></html>",
       u"<html><head><meta charset=\"utf-8\"></head><body>caf\u00e9 \u2713</body></html>", 1252, {second, first}, 2,
       u"<html><head><meta charset=\"windows-1252\"></head><body>caf\u00e9 &#x2713;</body></html>",
       "<html><head><meta charset=\"windows-1252\"></head><body>caf\xE9 &#x2713;</body></html>"},
      {"decl.xml", dockind::xml, "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>caf\xE9</a>",
       u"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>caf\u00e9 \u2713</a>", 0, {first, first}, 2,
       u"<?xml version=\"1.0\" encoding=\"utf-8\"?><a>caf\u00e9 \u2713</a>",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>caf\xC3\xA9 \xE2\x9C\x93</a>"},
      {"refs.xml", dockind::xml, "<?xml version=\"1.0\" encoding='utf-8'?><a>caf\xC3\xA9</a>",
       u"<?xml version=\"1.0\" encoding='utf-8'?><a>caf\u00e9 \u2713</a>", 1252, {second, first}, 2,
       u"<?xml version=\"1.0\" encoding='windows-1252'?><a>caf\u00e9 &#x2713;</a>",
       "<?xml version=\"1.0\" encoding='windows-1252'?><a>caf\xE9 &#x2713;</a>"},
      {"rule.css", dockind::styleSheet, "@charset \"windows-1252\";\na::after { content: \"caf\xE9\"; }",
       u"@charset \"windows-1252\";\na::after { content: \"caf\u00e9 \u2713\"; }", 0, {first, first}, 2,
       u"@charset \"utf-8\";\na::after { content: \"caf\u00e9 \u2713\"; }",
       "@charset \"utf-8\";\na::after { content: \"caf\xC3\xA9 \xE2\x9C\x93\"; }"},
      // A style sheet takes no references: in windows-1252 only the declaration question.
      {"latin.css", dockind::styleSheet, "@charset \"utf-8\";\na::after { content: \"caf\xC3\xA9\"; }",
       u"@charset \"utf-8\";\na::after { content: \"caf\u00e9\"; }", 1252, {first}, 1,
       u"@charset \"windows-1252\";\na::after { content: \"caf\u00e9\"; }",
       "@charset \"windows-1252\";\na::after { content: \"caf\xE9\"; }"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fileinfoclass *document = open(c.name, c.original);
    document->documentOptions.documentKind = c.kind;
    edit(document, c.edited);
    shown.clear();
    answers = c.answers;
    if (c.encoding != 0) host.encodingAnswers = {EncodingDialogState{u"", u"", c.encoding, false}};
    EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, c.encoding != 0 ? uint32_t{saveWithEncoding} : 0u), saveDone);
    ASSERT_EQ(shown.size(), c.boxes);
    // When both questions come, the one about the declaration is the last, so back() finds it for
    // one box and for two.
    const dialog::TaskDialogRequest &box = shown.back();
    EXPECT_EQ(box.title, u"Brindle: Save with Encoding?");
    EXPECT_EQ(box.mainInstruction.rfind(u"The declared charset does not match ", 0), 0u) << u16::toUtf8(box.mainInstruction);
    // Only the start is compared, since the rest names the encoding, which differs from case to
    // case.
    EXPECT_EQ(box.customButtons.front().rfind(u"&Change Declaration to ", 0), 0u);
    EXPECT_EQ(testenv::readFile(at(c.name)), c.written);
    EXPECT_EQ(document->editDocument->textWithLineEnds(), c.savedText);

    // The editor reads the file back as the text.
    fileinfoclass reread(nullptr);
    DocumentLoadRequest request;
    request.fileName = path(c.name);
    ASSERT_EQ(reread.loadFile(request), 0);
    EXPECT_EQ(reread.editDocument->textWithLineEnds(), c.savedText);
    // So does the engine's document loader, with the flags of a validation.
    FileStore store;
    CodePageRequest page;
    // This loader reports success with 1, whereas the document's loadFile above reports it with 0.
    ASSERT_EQ(store.loadFile(path(c.name).c_str(), "rb", &page,
                             FileStore::loadDeclaredCharset | FileStore::loadRefuseBinary | FileStore::loadReadBadText),
              1);
    std::u16string lines;
    for (uint64_t i = 0; i < store.lines.inarray; ++i) {
      // The break goes between lines and not after the last one, which matches textWithLineEnds
      // for these texts with LF line ends.
      if (i > 0) lines += u"\n";
      lines += store.lines[i]->view();
    }
    EXPECT_EQ(lines, c.savedText);
  }

  // Without a declaration to rewrite, the question offers only to keep the bytes or to write UTF-8.
  fileinfoclass *plain = open("plain.html", "<html><head></head><body>caf\xC3\xA9</body></html>");
  plain->documentOptions.documentKind = dockind::html;
  // Asked of the document directly, without a save: the page has no declaration, so there is
  // nothing to rewrite and the attempt reports false.
  EXPECT_FALSE(plain->canWriteDeclaredCharset());
  EXPECT_FALSE(plain->writeDeclaredCharset(1252));
}

// --- closing -------------------------------------------------------------------------------------------------------

TEST_F(DocumentCommandsTest, CloseAsksOnlyForAModifiedDocument) {
  fileinfoclass *plain = open("plain.html");
  fileinfoclass *changed = open("changed.html");
  edit(changed);
  // No answer is queued, and none is needed, because an unmodified document closes without a
  // question.
  EXPECT_EQ(commands.closeFileTab(-1, plain, closeOfferCancel), closeClosed);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(host.status.back(), u"Closed \"plain.html\".");
  EXPECT_FALSE(isOpen(plain));

  answers = {dialog::IDCANCEL};
  // Cancelling leaves the document open and modified; the one box is the question itself.
  EXPECT_EQ(commands.closeFileTab(-1, changed, closeOfferCancel), closeCancelled);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Save Changes?");
  EXPECT_EQ(shown[0].mainInstruction, u"Save changes?");
  EXPECT_EQ(shown[0].content, u"Save changes to " + path("changed.html") + u"?");
  EXPECT_EQ(shown[0].footer, u"Changes will be lost if not saved.");
  EXPECT_EQ(shown[0].customButtons, (std::vector<std::u16string>{u"&Save", u"Do&n't Save"}));
  EXPECT_EQ(shown[0].commonButtons, unsigned{dialog::TDB_CANCEL});
  EXPECT_TRUE(isOpen(changed));
}

TEST_F(DocumentCommandsTest, CloseAllAnswersForTheRestWithSaveAllOrSaveNone) {
  for (bool saveAll : {true, false}) {
    SCOPED_TRACE(saveAll);
    shown.clear();
    std::vector<fileinfoclass *> three;
    for (const char *name : {"one.html", "two.html", "three.html"}) {
      three.push_back(open(name));
      edit(three.back());
    }
    // Save All is the third button and settles everything in one box. Save None is the fourth and
    // must be confirmed with Yes, so it takes two answers.
    answers = saveAll ? std::deque<int>{dialog::firstCustomButton + 2}
                      : std::deque<int>{dialog::firstCustomButton + 3, dialog::IDYES};
    EXPECT_EQ(commands.closeAllFiles(0), 0);
    EXPECT_TRUE(documents.empty());
    ASSERT_EQ(shown.size(), saveAll ? 1u : 2u);
    // Asked from the last tab.
    EXPECT_EQ(shown[0].content, u"Save changes to " + path("three.html") + u"?");
    // The last two buttons appear because more than one modified document is open; the test with a
    // single one below does not get them.
    EXPECT_EQ(shown[0].customButtons,
              (std::vector<std::u16string>{u"&Save", u"Do&n't Save", u"Save &All", u"Save N&one"}));
    if (!saveAll) {
      EXPECT_EQ(shown[1].title, u"Brindle: Abandon All Changes?");
    }
    // In the second round open() has written the three files anew, so "saved" there is fresh text
    // and not a leftover of the first round.
    for (const char *name : {"one.html", "two.html", "three.html"})
      EXPECT_EQ(testenv::readFile(at(name)), saveAll ? "<p>edited</p>" : "<p>saved</p>\n") << name;
  }
}

// Close All shows the results window's first page and pauses the dynamic-help timer, starting it again only when it
// ran before, also when the close is cancelled.
TEST_F(DocumentCommandsTest, CloseAllShowsTheFirstResultsPageAndPausesDynamicHelp) {
  for (bool running : {true, false}) {
    SCOPED_TRACE(running);
    host.closeAllCalls.clear();
    host.dynamicHelpRunning = running;
    edit(open("one.html"));
    answers = {dialog::IDCANCEL};
    // 1 means that the walk was stopped, 0 that it went through.
    EXPECT_EQ(commands.closeAllFiles(0), 1);
    // The pause is requested in both rounds. Only its return value decides about the resume, so a
    // timer that was off is not switched on.
    const std::vector<std::string> expected =
        running ? std::vector<std::string>{"results first page", "pause help", "resume help"}
                : std::vector<std::string>{"results first page", "pause help"};
    EXPECT_EQ(host.closeAllCalls, expected);
    EXPECT_EQ(host.dynamicHelpRunning, running);
    // Closes the still modified document without asking, so the next round starts with no tabs. It
    // comes after the checks because it records host calls of its own.
    EXPECT_EQ(commands.closeAllFiles(closeAllNoQuestion), 0);
  }
}

TEST_F(DocumentCommandsTest, CloseAllWithOneModifiedDocumentOffersNeitherSaveAllNorSaveNone) {
  edit(open("one.html"));
  // A single refusal is enough here: no second box asks whether to abandon all changes.
  answers = {dialog::firstCustomButton + 1};
  EXPECT_EQ(commands.closeAllFiles(0), 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].customButtons, (std::vector<std::u16string>{u"&Save", u"Do&n't Save"}));
}

TEST_F(DocumentCommandsTest, ACancelledSaveAsOfAnUntitledDocumentStopsCloseAll) {
  // Close All works from the last tab backwards: last.html is unmodified and closes, the untitled
  // one stops the walk, and first.html is not reached and stays open although nothing would be
  // lost.
  fileinfoclass *first = open("first.html");
  fileinfoclass *named = untitled();
  fileinfoclass *last = open("last.html");
  // The save queue is left empty, so the Save As dialog counts as cancelled. That must stop the
  // walk, or the new text would be lost.
  answers = {dialog::firstCustomButton}; // "&Save" for the untitled one; its Save As is cancelled
  EXPECT_EQ(commands.closeAllFiles(0), 1);
  EXPECT_FALSE(isOpen(last));
  EXPECT_TRUE(isOpen(named));
  EXPECT_TRUE(isOpen(first));
  EXPECT_EQ(host.saveDialogs.size(), 1u);
}

TEST_F(DocumentCommandsTest, TheSaveQuestionOfADocumentChangedOnDiskWarnsOfIt) {
  fileinfoclass *document = open("a.html");
  edit(document);
  changeOnDisk("a.html");
  answers = {dialog::IDCANCEL};
  EXPECT_EQ(commands.closeFileTab(-1, document, closeOfferCancel), closeCancelled);
  ASSERT_EQ(shown.size(), 1u);
  const std::u16string warning =
      u"This file has also changed on disk. If you save, then the changes on disk will be lost.";
  EXPECT_EQ(shown[0].mainInstruction, u"Save changes?\n\n" + warning);
  // The warning takes the place of the usual footer about unsaved changes and stands in the main
  // instruction as well.
  EXPECT_EQ(shown[0].footer, warning);
  EXPECT_EQ(shown[0].footerIcon, dialog::TaskIcon::warning);
}

TEST_F(DocumentCommandsTest, CloseCompleteOverUnvalidatedDocumentsClosesNothing) {
  open("a.html");
  open("b.html");
  commands.closeComplete();
  // Neither document has been validated, so none qualifies and both stay open.
  EXPECT_EQ(documents.size(), 2u);
  EXPECT_EQ(host.status.back(), u"0 documents closed. 0 documents validated.");
}

TEST_F(DocumentCommandsTest, TheTabTakingTheClosedIndexBecomesSelected) {
  fileinfoclass *a = open("a.html");
  fileinfoclass *b = open("b.html");
  fileinfoclass *c = open("c.html");
  tabs.selectTab(0, b, 0);
  // Tabs a, b, c with b selected at index 1: when b goes, c moves into index 1 and is the new
  // selection.
  EXPECT_EQ(commands.closeFileTab(0, b, closeOfferCancel), closeClosed);
  EXPECT_EQ(tabs.row(0).tabs[static_cast<size_t>(tabs.row(0).index)].document, c);
  // Closing a tab that is not selected leaves the selection alone.
  EXPECT_EQ(commands.closeFileTab(0, a, closeOfferCancel), closeClosed);
  // Removing a shifts c from index 1 to 0, so the row's index has to move with it to keep the same
  // document selected.
  EXPECT_EQ(tabs.row(0).tabs[static_cast<size_t>(tabs.row(0).index)].document, c);
}

// --- changes on disk and reloading ---------------------------------------------------------------------------------

TEST_F(DocumentCommandsTest, AChangeOnDiskIsHandledByDocChangeAction) {
  fileinfoclass *document = open("a.html");
  const std::u16string question = u"Document " + path("a.html") + u" has changed on disk. Reload?";

  // Prompt: Cancel asks again at the next check, "&No" takes the new time.
  changeOnDisk("a.html");
  // Cancel does not record the file's new time, so the next check, with the file untouched since,
  // finds the same change and asks once more.
  answers = {dialog::IDCANCEL};
  EXPECT_EQ(commands.checkFileChangedOnDisk(document, diskOfferCancel, nullptr), diskNothing);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].content, question);
  EXPECT_EQ(shown[0].customButtons, (std::vector<std::u16string>{u"&Yes", u"&No"}));
  mainwin_test::nowMs += 1000;
  answers = {dialog::firstCustomButton + 1};
  EXPECT_EQ(commands.checkFileChangedOnDisk(document, diskOfferCancel, nullptr), diskNothing);
  EXPECT_EQ(shown.size(), 2u);
  mainwin_test::nowMs += 1000;
  // After "&No" the new time counts as known. Only the clock has moved since then, so the box
  // count stays at 2.
  EXPECT_EQ(commands.checkFileChangedOnDisk(document, diskOfferCancel, nullptr), diskNothing);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(document->editDocument->lineText(0), u"<p>saved</p>");

  // "&Yes" reloads.
  changeOnDisk("a.html", "<p>third</p>");
  answers = {dialog::firstCustomButton};
  // Without diskOfferCancel in the mode, and with its own return value for a reload.
  EXPECT_EQ(commands.checkFileChangedOnDisk(document, 0, nullptr), diskReloadedDocument);
  EXPECT_EQ(document->editDocument->lineText(0), u"<p>third</p>");

  // Any other action: never asked, the new time taken.
  commands.docChangeAction = 3;
  changeOnDisk("a.html", "<p>fourth, longer</p>");
  EXPECT_EQ(commands.checkFileChangedOnDisk(document, 0, nullptr), diskNothing);
  mainwin_test::nowMs += 1000;
  // Asks the document itself: 0 shows that the change was taken as known and is not still waiting
  // to be noticed.
  EXPECT_EQ(document->checkFileChangedOnDisk(fileinfoclass::diskCheckMissingIfKnown), 0);
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(document->editDocument->lineText(0), u"<p>third</p>");
}

TEST_F(DocumentCommandsTest, TheChangeTestSeesTheModificationTimeToTheNanosecond) {
  // Sets access and modification time to one fixed second plus the given nanoseconds, so two
  // stamps differ only below the second.
  const auto stamp = [&](long nanoseconds) {
    const struct timespec times[2] = {{1700000000, nanoseconds}, {1700000000, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, at("a.html").c_str(), times, 0), 0);
  };
  testenv::writeFile(at("a.html"), "<p>same size</p>");
  stamp(10);
  fileinfoclass *document = open("a.html", "<p>same size</p>");
  // open() has just written the file again and given it the current time, so it is stamped once
  // more and the document then takes over that time as the known one.
  stamp(10);
  document->setFileTime(document->file.path);
  mainwin_test::nowMs += 1000;
  // The starting point: with an equal size and an equal time nothing may be reported.
  EXPECT_EQ(commands.checkFileChangedOnDisk(document, diskOnlyCheck, nullptr), diskNothing);
  stamp(60); // the same size, 50 ns later
  mainwin_test::nowMs += 1000;
  EXPECT_EQ(commands.checkFileChangedOnDisk(document, diskOnlyCheck, nullptr), diskChanged);
}

TEST_F(DocumentCommandsTest, AutomaticReloadOnFocusAsksOnlyForAModifiedDocument) {
  // With this action a changed file is loaded again at once when the document has no changes of
  // its own, so a and b need no answer.
  commands.docChangeAction = docChangeReload;
  fileinfoclass *a = open("a.html");
  fileinfoclass *b = open("b.html");
  fileinfoclass *c = open("c.html");
  edit(c);
  changeOnDisk("a.html", "<p>new a</p>");
  changeOnDisk("b.html", "<p>new b</p>");
  changeOnDisk("c.html", "<p>new c</p>");
  answers = {dialog::firstCustomButton}; // "&Reload" for the modified one
  // A single call without a document handles the changed files of all three tabs.
  commands.checkFileChangedOnDisk(nullptr, 0x64, nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].content, u"Lose changes and reload " + path("c.html") + u"?");
  EXPECT_EQ(a->editDocument->lineText(0), u"<p>new a</p>");
  EXPECT_EQ(b->editDocument->lineText(0), u"<p>new b</p>");
  EXPECT_EQ(c->editDocument->lineText(0), u"<p>new c</p>");
  // The reloaded text is the text on disk, so the document no longer counts as modified.
  EXPECT_FALSE(c->isModified());
}

TEST_F(DocumentCommandsTest, ADeletedFileShowsGoneAndWarnsAtMostEveryThreeMinutes) {
  fileinfoclass *document = open("a.html");
  stdfs::remove(at("a.html"));
  mainwin_test::nowMs += 1000;
  EXPECT_EQ(commands.checkFileChangedOnDisk(nullptr, 0x24, nullptr), diskNothing);
  EXPECT_EQ(host.panels[panelDocumentState], u"OFFLINE/GONE");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].mainInstruction, u"Warning! Document inaccessible.");
  EXPECT_EQ(shown[0].content, u"Document " + path("a.html") +
                                  u" is no longer accessible.\n\nIt may have been deleted, renamed, or moved, or the "
                                  u"drive may have disconnected.");
  // Exactly goneWarningMs after the first warning is still too early; the next check, 1000 ms
  // later, is past the limit and warns again.
  mainwin_test::nowMs += goneWarningMs;
  commands.checkFileChangedOnDisk(document, 0x24, nullptr);
  EXPECT_EQ(shown.size(), 1u);
  mainwin_test::nowMs += 1000;
  commands.checkFileChangedOnDisk(document, 0x24, nullptr);
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(DocumentCommandsTest, ReloadAllCountsTheDocumentsReloaded) {
  fileinfoclass *a = open("a.html");
  untitled();
  fileinfoclass *b = open("b.html");
  changeOnDisk("a.html", "<p>new a</p>");
  commands.reloadAllDocuments(0);
  EXPECT_TRUE(shown.empty());
  // b.html counts although its file did not change: the command reads every named file again. The
  // untitled document has none and is passed over.
  EXPECT_EQ(host.status.back(), u"2 documents reloaded.");
  EXPECT_EQ(a->editDocument->lineText(0), u"<p>new a</p>");

  // Cancelling the question of the second.
  edit(b);
  // a.html is reloaded first, then the question about the modified b.html is cancelled, hence 1 in
  // the status text.
  answers = {dialog::IDCANCEL};
  commands.reloadAllDocuments(0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].customButtons, (std::vector<std::u16string>{u"&Reload", u"Do&n't Reload"}));
  EXPECT_EQ(shown[0].commonButtons, unsigned{dialog::TDB_CANCEL});
  EXPECT_EQ(host.status.back(), u"1 document reloaded. Operation canceled by user.");
  EXPECT_TRUE(b->isModified());
}

TEST_F(DocumentCommandsTest, AFailedReloadIsReportedAndNotCounted) {
  fileinfoclass *a = open("a.html");
  open("b.html");
  stdfs::remove(at("a.html"));
  commands.reloadAllDocuments(0);
  // The failure, then the gone warning when it is selected again at the end.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].mainInstruction, u"Warning! Document inaccessible.");
  EXPECT_EQ(shown[0].mainInstruction, u"Can't reload document.");
  EXPECT_EQ(shown[0].content,
            u"Error reloading " + path("a.html") + u". The document may have been renamed, deleted, or moved.");
  // The failure at a.html does not end the walk; b.html is still reloaded and counted.
  EXPECT_EQ(host.status.back(), u"1 document reloaded.");
  // The text in memory is kept when the file cannot be read. It may be the last copy.
  EXPECT_EQ(a->editDocument->lineText(0), u"<p>saved</p>");
}

TEST_F(DocumentCommandsTest, ReloadingAValidatedDocumentValidatesItAgain) {
  fileinfoclass *document = open("a.html");
  EXPECT_EQ(commands.reloadDocument(document, 0x1), reloadDone);
  // A document that holds no result handle has not been validated, so its reload does not start a
  // validation.
  EXPECT_TRUE(host.revalidated.empty());
  EXPECT_EQ(host.status.back(), u"Reloaded " + path("a.html") + u" [utf-8] [LF].");
  // A validated document: its result handle goes back to the engine, and it is validated again.
  EngineApi engine{};
  // Only this entry is filled in; the rest of the table is null, which is enough because the test
  // needs the engine just to take the handle back.
  engine.QNBFreeHandle = [](int64_t handle, int32_t) -> int64_t { return handle; };
  setEditorEngine(engine);
  document->results.handle = 7;
  EXPECT_EQ(commands.reloadDocument(document, 0x1), reloadDone);
  EXPECT_EQ(host.revalidated, std::vector<fileinfoclass *>{document});
  // As a given document; a reload that had to bring the document to the front (0x8) shows nothing even for the
  // current document. Without the option nothing is validated.
  document->results.handle = 7;
  EXPECT_EQ(commands.reloadDocument(document, 0x8), reloadDone);
  EXPECT_EQ(host.revalidateFlags, (std::vector<uint32_t>{vcGiven, vcGiven | vcEvenIfCurrent}));
  commands.revalidateOnReload = false;
  document->results.handle = 7;
  EXPECT_EQ(commands.reloadDocument(document, 0x1), reloadDone);
  // The stub must not stay installed for other tests. The last check reads only the host's records
  // and no longer needs it.
  setEditorEngine(EngineApi{});
  // Still 2: with the option off the third reload added no validation, although a handle was set.
  EXPECT_EQ(host.revalidated.size(), 2u);
}

TEST_F(DocumentCommandsTest, TheDocumentPanels) {
  fileinfoclass *document = open("a.html");
  host.caretLine = 0;
  commands.showDocumentStatus(document);
  EXPECT_EQ(host.panels[panelDocumentState], u"UNCHANGED");
  EXPECT_EQ(host.panels[panelInsertMode], u"INS");
  EXPECT_EQ(host.panels[panelPosition], u"1: 1");
  edit(document);
  commands.documentStatusChanged(document);
  EXPECT_EQ(host.panels[panelDocumentState], u"CHANGED");
  // The document is still modified from the edit above, so this also shows that "READ ONLY" takes
  // precedence over "CHANGED".
  static_cast<ui::TextBuffer *>(document->editDocument.get())->setReadOnly(true);
  commands.showDocumentStatus(document);
  EXPECT_EQ(host.panels[panelDocumentState], u"READ ONLY");
  // The caret panel is renewed at most every 500 ms; a faster move asks for its renewal when the 500 ms are over
  // (the idle work may come sooner), each later move for the time then left.
  host.caretLine = 4;
  host.caretColumn = 2;
  // Cleared so that only the requests of the two fast moves below are compared.
  host.panelRenewals.clear();
  mainwin_test::nowMs += 100;
  commands.updatePositionPanel();
  EXPECT_EQ(host.panels[panelPosition], u"1: 1");
  EXPECT_TRUE(commands.caretPanelPending());
  mainwin_test::nowMs += 150;
  commands.updatePositionPanel();
  // The last renewal was at time 0 of this count: the move at 100 ms asks for the remaining 400
  // ms, the one at 250 ms for 250 ms. Both end at the same moment, so steady moving does not push
  // the renewal back.
  EXPECT_EQ(host.panelRenewals, (std::vector<uint64_t>{caretPanelMs - 100, caretPanelMs - 250}));
  mainwin_test::nowMs += caretPanelMs;
  commands.updatePositionPanel();
  EXPECT_EQ(host.panels[panelPosition], u"5: 3");
}

} // namespace
