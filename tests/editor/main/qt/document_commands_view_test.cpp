// The main window's document commands on the window: the document state panel through the document's life, the
// caret panel, File > Save and File > Close on the window's own documents, and File > Print that prints only an
// edit view with the focus.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/message_views.h"
#include "editor/app/qt/editor_printer.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/results_window.h"
#include "editor/main/qt/main_form.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/text_controls.h"

namespace {

// This is the tick count that the fixture installs as the clock. It stands still unless a test
// adds to it, and nothing sets it back between tests, so tests may rely on differences but not on
// the starting value.
uint64_t g_now = 1000000;
uint64_t now() { return g_now; }

// Takes over the presenter of task dialogs for as long as the object lives, keeping each request
// for the test to inspect. The installed lambda holds this object's address, so the object must
// stay where it was constructed.
struct Dialogs {
  std::vector<dialog::TaskDialogRequest> shown;
  std::deque<int> answers;
  Dialogs() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      // Queued answers are used up in order, one for each dialog. With a single answer queued, the
      // first dialog gets it and a second one falls back to its default button.
      if (!answers.empty()) {
        answer.button = answers.front();
        answers.pop_front();
      } else {
        answer.button = dialog::defaultTaskAnswer(request);
      }
      return true;
    });
  }
  // An empty presenter replaces the lambda, which would otherwise point to a destroyed object at
  // the next dialog.
  ~Dialogs() { dialog::setTaskPresenter({}); }
};

// The members are constructed before SetUp runs, so the window is built on the ordinary clock and
// sees the test clock only afterwards. TearDown puts the ordinary clock back while the window
// still exists.
class DocumentCommandsView : public ::testing::Test {
 protected:
  void SetUp() override {
    sysclock::setTickSource(now);
    folder = testenv::freshDir("form-documents");
    form.resize(900, 600);
    form.model().runIdle();
  }
  void TearDown() override { sysclock::setTickSource(nullptr); }
  // The name has to be that of an existing label in the status bar, because the result of the
  // lookup is used without a check.
  QString panel(const char *name) const { return form.statusBar()->findChild<QLabel *>(name)->text(); }
  // The name may include a subfolder, as in "sub/b.html". The path is put together just as the
  // tests do it when they read the file back.
  QString file(const std::string &name, const std::string &text) {
    testenv::writeFile(folder + "/" + name, text);
    return QString::fromStdString(folder + "/" + name);
  }

  // The order of declaration matters: the recorder is constructed before the window and destroyed
  // after it, so a dialog raised while the window is built or torn down still reaches the
  // recorder.
  Dialogs dialogs;
  std::string folder;
  TBRDQEForm form;
};

TEST_F(DocumentCommandsView, TheDocumentStatePanelFollowsTheDocument) {
  ASSERT_EQ(form.openFile(file("a.html", "<p>a</p>\n")), 0);
  auto *edit = form.findChild<QPlainTextEdit *>("LMDEdit1");
  EXPECT_EQ(panel("StatusBar_CHANGED"), "UNCHANGED");
  EXPECT_EQ(panel("StatusBar_Location"), "1: 1");
  EXPECT_EQ(panel("StatusBar_INS"), "INS");
  // The file ends with a line break, so the end of the document is an empty last line. The typed
  // word lands there, which is why the saved text is "<p>a</p>", a line break and "typed".
  edit->moveCursor(QTextCursor::End);
  edit->insertPlainText("typed");
  EXPECT_EQ(panel("StatusBar_CHANGED"), "CHANGED");

  // File > Save writes the file and the panel follows.
  form.runCommand("FileSave");
  EXPECT_EQ(testenv::readFile(folder + "/a.html"), "<p>a</p>\ntyped");
  EXPECT_EQ(panel("StatusBar_CHANGED"), "UNCHANGED");

  fileinfoclass *document = form.currentFileInfo();
  // The flag is set on the control itself and not through a window command, so the caption is
  // renewed by hand before the panel is read. The cast is unchecked and relies on the document
  // being a text control.
  static_cast<ui::TextDocumentControl *>(document->editDocument.get())->setReadOnly(true);
  form.renewCaption();
  EXPECT_EQ(panel("StatusBar_CHANGED"), "READ ONLY");

  // The file goes: the selection's check marks the document gone.
  QFile::remove(QString::fromStdString(folder + "/a.html"));
  // Without this step the clock would still show the tick at which the file was opened.
  g_now += 1000;
  form.documentCommands().commands().checkFileChangedOnDisk(nullptr, 0x24, nullptr);
  EXPECT_EQ(panel("StatusBar_CHANGED"), "OFFLINE/GONE");
  // Exactly one request in the whole test also means that neither the opening nor the save asked
  // anything.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].mainInstruction, u"Warning! Document inaccessible.");
}

TEST_F(DocumentCommandsView, FileCloseAsksForAModifiedDocumentAndClosesIt) {
  ASSERT_EQ(form.openFile(file("a.html", "<p>a</p>\n")), 0);
  // The file opened last is the current one, so the text typed below goes into b.html and a.html
  // stays unmodified.
  ASSERT_EQ(form.openFile(file("b.html", "<p>b</p>\n")), 0);
  auto *edit = form.findChild<QPlainTextEdit *>("LMDEdit1");
  edit->insertPlainText("x");
  // The answer has to be queued before the command, which does not return until its dialog has
  // been answered. The first custom button plus one is the second custom button.
  dialogs.answers = {dialog::firstCustomButton + 1}; // "Do&n't Save"
  form.runCommand("FileClose");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].content, u16::fromUtf8("Save changes to " + folder + "/b.html?"));
  ASSERT_EQ(form.documents().documents().size(), 1u);
  EXPECT_EQ(form.currentFileInfo(), form.documents().documents()[0]);
  // The same edit widget now shows the remaining document, so the pointer fetched before the close
  // is still the right one.
  EXPECT_EQ(edit->toPlainText(), "<p>a</p>\n");
  EXPECT_EQ(testenv::readFile(folder + "/b.html"), "<p>b</p>\n");
}

// The start-up blank document gives way to the first document opened through the close command, with the close
// flags of the opening: no "Closed" text in the status bar.
TEST_F(DocumentCommandsView, TheStartUpBlankDocumentClosesThroughTheCloseCommandWithItsFlags) {
  form.documents().fillEmptyRows();
  fileinfoclass *blank = form.documents().opener().blankDocument();
  ASSERT_NE(blank, nullptr);
  std::vector<std::pair<fileinfoclass *, uint32_t>> closes;
  // The original handler is copied before it is replaced, and the replacement passes each call on
  // to it. If it only recorded the call, the blank document would stay open and the count of one
  // document below would fail.
  const auto close = form.documents().closeRequest;
  form.documents().closeRequest = [&closes, close](fileinfoclass *document, uint32_t flags) {
    closes.emplace_back(document, flags);
    close(document, flags);
  };
  form.setStatusBarText(u"before", 0);
  ASSERT_EQ(form.openFile(file("b.html", "<p>b</p>\n")), 0);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].first, blank);
  // Only this bit is tested, since the opening may pass other close flags with it. The tab's close
  // further down is compared with the whole value instead.
  EXPECT_NE(closes[0].second & mainwin::closeNoStatus, 0u);
  ASSERT_EQ(form.documents().documents().size(), 1u);
  EXPECT_EQ(form.currentFileInfo(), form.documents().documents()[0]);
  EXPECT_FALSE(form.findChild<QLabel *>("StatusBar_MainText")->text().startsWith("Closed"));
  // A tab's own close (a middle click) offers Cancel.
  fileinfoclass *opened = form.currentFileInfo();
  form.documents().closeDocument(opened);
  ASSERT_EQ(closes.size(), 2u);
  EXPECT_EQ(closes[1].second, uint32_t{mainwin::closeOfferCancel});
}

TEST_F(DocumentCommandsView, ASavedBlankDocumentStaysWhenAnotherOpensAndTakesTheKindOfItsName) {
  form.documents().fillEmptyRows();
  fileinfoclass *blank = form.documents().opener().blankDocument();
  ASSERT_NE(blank, nullptr);
  // The typed text and the save below are what keep the blank document: a blank one left untouched
  // gives way to the next file opened.
  form.findChild<QPlainTextEdit *>("LMDEdit1")->insertPlainText("p { color: red }");
  // The window's save dialog: the editor asks about an existing file itself.
  ui::setFileDialogPresenter([&](const ui::FileDialogSetup &setup, ui::FileDialogChoice &choice) {
    EXPECT_EQ(setup.kind, ui::FileDialogKind::save);
    EXPECT_EQ(setup.title, u"Save As");
    EXPECT_FALSE(setup.confirmOverwrite);
    EXPECT_TRUE(setup.fileName.empty());
    choice.files = {u16::fromUtf8(folder + "/style.css")};
    // The type chosen here must come back as the document's file dialog filter, checked after the
    // save.
    choice.selectedType = 2;
    return true;
  });
  form.runCommand("FileSaveAs");
  ui::setFileDialogPresenter({});
  EXPECT_EQ(testenv::readFile(folder + "/style.css"), "p { color: red }");
  EXPECT_EQ(blank->documentOptions.fileDialogFilter, 2);
  // The expected kind is looked up from the extension alone, so the test does not depend on the
  // number behind it.
  EXPECT_EQ(blank->documentOptions.documentKind, form.documents().fileTypeOfName(u".css"));
  ASSERT_EQ(form.openFile(file("b.html", "<p>b</p>\n")), 0);
  EXPECT_EQ(form.documents().documents().size(), 2u);
  EXPECT_EQ(form.documents().documents()[0], blank);
}

TEST_F(DocumentCommandsView, FilePrintPrintsOnlyAFocusedEditView) {
  ASSERT_EQ(form.openFile(file("a.html", "<p>printed</p>\n")), 0);
  form.show();
  // Keyboard focus belongs to a widget of the active window, so the window is shown and activated
  // before the focus checks.
  QApplication::setActiveWindow(&form);
  int asked = 0;
  int64_t busyWhilePrinting = 0;
  mainwin::FormDocumentCommands &commands = form.documentCommands();
  commands.printing().printDialog = [&](QPrinter &) {
    busyWhilePrinting = form.model().busyCount();
    // Counts the call and accepts the dialog in one expression: the first call makes the count 1,
    // which is greater than 0.
    return ++asked > 0;
  };
  const std::string pdf = folder + "/printed.pdf";
  commands.printer().printer().setOutputFormat(QPrinter::PdfFormat);
  commands.printer().printer().setOutputFileName(QString::fromStdString(pdf));

  auto *results = form.findChild<QTreeView *>("ResultsListView");
  form.setResultsWindow(true, 120);
  form.resultsWindow().bringResultsPageToFront(resultspage::main);
  results->show(); // the list stands in for its prompt only once there are results
  QApplication::processEvents();
  results->setFocus();
  // If the focus had stayed in the edit view, the command would print, so the test stops here
  // unless the list really has it.
  ASSERT_EQ(QApplication::focusWidget(), results);
  form.runCommand("FilePrint");
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));

  auto *edit = form.findChild<QPlainTextEdit *>("LMDEdit1");
  edit->setFocus();
  form.runCommand("FilePrint");
  EXPECT_EQ(asked, 1);
  // The busy count is sampled inside the print dialog. One there and zero afterwards shows that
  // the increase is matched by a decrease.
  EXPECT_EQ(busyWhilePrinting, 1);
  EXPECT_EQ(form.model().busyCount(), 0);
  proc::RunOptions options;
  options.timeoutMs = 60000;
  // The last argument makes pdftotext write to standard output, where the test searches for the
  // page header and the printed text.
  const proc::RunResult read = proc::run({u"pdftotext", u"-layout", u16::fromUtf8(pdf), u"-"}, options);
  ASSERT_TRUE(read.exited);
  EXPECT_NE(read.output.find("Page 1 of 1 - " + folder + "/a.html - Brindle"), std::string::npos) << read.output;
  EXPECT_NE(read.output.find("<p>printed</p>"), std::string::npos);
}

// File > "Save As to Recent Folder...": the recent folders, alphabetical; an item's Save As opens in its folder, which
// becomes the last save folder even when the dialog is cancelled.
TEST_F(DocumentCommandsView, SaveAsToARecentFolderOpensTheSaveDialogInThatFolder) {
  ASSERT_EQ(form.openFile(file("a.html", "<p>a</p>\n")), 0);
  QDir().mkpath(QString::fromStdString(folder + "/sub"));
  ASSERT_EQ(form.openFile(file("sub/b.html", "<p>b</p>\n")), 0);
  auto *menu = form.findChild<QMenu *>("FileSaveAsToRecentFolderMenu");
  ASSERT_NE(menu, nullptr);
  // The signal is emitted directly so that the menu fills its items without being popped up.
  emit menu->aboutToShow();
  QStringList captions;
  for (QAction *item : menu->actions()) captions << (item->isSeparator() ? QString("-") : item->text());
  const QString top = QString::fromStdString(folder);
  EXPECT_EQ(captions, (QStringList{top, top + "/sub", "-", "Clear Recent Folders List"}));
  EXPECT_EQ(menu->actions()[0]->statusTip(), "Save to folder \"" + top + "\".");

  std::vector<ui::FileDialogSetup> offered;
  // The presenter reads this variable by reference, so the same one cancels the first dialog and
  // accepts the second.
  bool choose = false;
  ui::setFileDialogPresenter([&](const ui::FileDialogSetup &setup, ui::FileDialogChoice &choice) {
    offered.push_back(setup);
    if (choose) choice.files = {u16::fromUtf8(folder + "/b.html")};
    return choose;
  });
  // The current document is sub/b.html, while this item stands for the parent folder. The dialog
  // must therefore propose the bare name b.html in the item's folder and not in the document's
  // own.
  menu->actions()[0]->trigger();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].title, u"Save As");
  EXPECT_EQ(offered[0].folder, u16::fromUtf8(folder));
  EXPECT_EQ(offered[0].fileName, u"b.html");
  EXPECT_EQ(form.documentCommands().commands().lastSaveFolder, u16::fromUtf8(folder));
  EXPECT_TRUE(form.findChild<QLabel *>("StatusBar_MainText")->text().contains("Save canceled."));

  choose = true;
  menu->actions()[0]->trigger();
  ui::setFileDialogPresenter({});
  EXPECT_EQ(testenv::readFile(folder + "/b.html"), "<p>b</p>\n");
  // The document has moved with the save: its path now names the copy in the parent folder.
  EXPECT_EQ(form.currentFileInfo()->file.path, u16::fromUtf8(folder + "/b.html"));
}

// File > Close All turns a visible results window to its first page.
TEST_F(DocumentCommandsView, CloseAllTurnsTheResultsWindowToItsFirstPage) {
  auto *pages = form.findChild<QTabWidget *>("ResultsPageControl");
  // Page 1 has to exist, or selecting it below would leave the page unchanged and prove nothing.
  ASSERT_GT(pages->count(), 1);
  for (bool visible : {false, true}) {
    SCOPED_TRACE(visible);
    ASSERT_EQ(form.openFile(file("a.html", "<p>a</p>\n")), 0);
    pages->setCurrentIndex(1);
    // The whole flag word is replaced, so the results window's bit is the only difference between
    // the two passes.
    form.model().options().flags40 = visible ? uint32_t{mainwin::f40ResultsWindow} : 0u;
    fileinfoclass *opened = form.currentFileInfo();
    form.runCommand("FileCloseAll");
    const std::vector<fileinfoclass *> &open = form.documents().documents();
    // Looks for the closed document's pointer instead of expecting an empty list, so another
    // document left open does not matter. The pointer is compared but not followed.
    EXPECT_EQ(std::find(open.begin(), open.end(), opened), open.end());
    EXPECT_EQ(pages->currentIndex(), visible ? 0 : 1);
    EXPECT_EQ(form.model().busyCount(), 0);
  }
}

// The window takes the editor's settings: the last save folder (and gives it back), PrintFlags.
TEST(DocumentCommandsSettings, TheSaveFolderAndThePrintFlagsAreTheEditorsSettings) {
  // The globals are not passed to the window, so they are created and filled before it. The inner
  // block destroys the window while they still exist.
  auto globals = editortest::makeGlobals();
  const std::string folder = testenv::freshDir("settings");
  const std::u16string stored = u16::fromUtf8(folder + "/stored");
  globals->options->lastSaveFileFolder.setString(stored.c_str());
  globals->viewSettings->printFlags = mainwin::printLineNumbers;
  {
    TBRDQEForm form;
    form.model().runIdle();
    // The new document has no file yet, so a plain save has to ask for a name, and the dialog then
    // shows which folder is offered.
    form.documents().newDocument(-1, 0, u"<p>new</p>");
    std::u16string offered;
    ui::setFileDialogPresenter([&](const ui::FileDialogSetup &setup, ui::FileDialogChoice &choice) {
      offered = setup.folder;
      // The chosen file lies one level above the stored folder, so the setting must change from
      // the "stored" subfolder to its parent.
      choice.files = {u16::fromUtf8(folder + "/saved.html")};
      return true;
    });
    form.runCommand("FileSave");
    ui::setFileDialogPresenter({});
    EXPECT_EQ(offered, stored);
    EXPECT_EQ(globals->options->lastSaveFileFolder.view(), u16::fromUtf8(folder));
    EXPECT_EQ(form.documentCommands().printing().printFlags, uint32_t{mainwin::printLineNumbers});
    // The command switches the option. Line numbers were the only flag set, so the shared setting
    // drops to zero.
    form.runCommand("FilePrintLineNumbers");
    EXPECT_EQ(globals->viewSettings->printFlags, 0u);
  }
}

} // namespace
