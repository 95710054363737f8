// The main window's F6 and results window on Qt's offscreen platform, with the built engine library and its default
// configuration.
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QDockWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeView>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/main/command_ids.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/document_tab_row.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/view_test_harness.h"

#ifdef BRD_ENGINE_DIR
namespace {

// Errors and warnings always in the Main list (Flags5), so that it holds both messages of the fixture.
constexpr uint32_t errorsAlwaysInMain = 0x2000000;

class ResultsWindowView : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    globals = editortest::makeGlobals();
    loaded = editortest::loadEngineCopy(*globals, "results-window-engine", BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so");
  }
  static void TearDownTestSuite() {
    globals.reset();
    setEditorEngine(EngineApi());
  }
  void SetUp() override {
    ASSERT_TRUE(loaded);
    globals->options->flags5 = errorsAlwaysInMain;
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
  }
  void TearDown() override { dialog::setTaskPresenter({}); }

  // A window with the fixture open, ready, after F6 through its action.
  std::unique_ptr<TBRDQEForm> validatedWindow(uint32_t flags3 = 0) {
    mainwin::WindowOptions options;
    options.flags40 = mainwin::f40MainToolbar | mainwin::f40StatusBar;
    options.flags3 = flags3;
    auto form = std::make_unique<TBRDQEForm>(options);
    form->model().runIdle();
    form->model().ready = true;
    EXPECT_EQ(form->openFile(QString::fromUtf8(BRD_TEST_DATA "/error-and-warning.html")), 0);
    form->action(QStringLiteral("ValidateIt"))->trigger();
    return form;
  }

  static inline std::unique_ptr<EditorGlobals> globals;
  static inline bool loaded = false;
  std::vector<dialog::TaskDialogRequest> shown;
};

// F12 validates the last file again; its results file goes to the private temporary folder, and where no viewer
// opens it (no opener on the search path: the engine's viewer, the desktop's opener by default, opens nothing) the
// editor shows it as a document of its own. Nothing lands beside the page.
TEST_F(ResultsWindowView, F12ShowsTheResultsFileInTheEditorWhenNoViewerOpensIt) {
  std::unique_ptr<TBRDQEForm> form = validatedWindow();
  form->resize(1000, 600);
  form->show();
  const size_t before = form->documents().documents().size();
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QByteArray::fromStdString(testenv::freshDir("results-window-no-opener")));
  form->runCommand(mainwin::cmd::revalidateLastDocument);
  qputenv("PATH", path);
  form->model().processQueuedCommands();
  QApplication::processEvents();

  std::u16string temporary;
  ASSERT_TRUE(folders::privateTempFolder(temporary));
  fileinfoclass *results = form->currentFileInfo();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->file.path, temporary + u"/error-and-warning.html.val");
  EXPECT_EQ(form->documents().documents().size(), before + 1);
  const QString text = form->currentEditView()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("error-and-warning.html"))) << text.toStdString();
  EXPECT_FALSE(std::filesystem::exists(BRD_TEST_DATA "/error-and-warning.html.val"));
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(ui::screenshot(*form, QStringLiteral("editor_revalidated_results_file")).isEmpty());
}

// F6 reads the result once: the document imports it once and the results views are filled for it once, on the
// first F6 (which shows the hidden results window) as on the next (the window already shown).
TEST_F(ResultsWindowView, EachF6ImportsTheResultOnceAndFillsTheViewsOnce) {
  std::unique_ptr<TBRDQEForm> form = validatedWindow();
  ResultsPane &pane = form->resultsWindow().pane();
  ASSERT_TRUE(form->resultsWindowVisible());
  fileinfoclass *document = form->currentFileInfo();
  const struct {
    const char *name;
    bool hideFirst;
  } cases[] = {{"hidden results window", true}, {"shown results window", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    if (c.hideFirst) form->action(QStringLiteral("ViewWindowsResults"))->trigger();
    EXPECT_EQ(form->resultsWindowVisible(), !c.hideFirst);
    const uint64_t fills = pane.documentFills();
    form->action(QStringLiteral("ValidateIt"))->trigger();
    EXPECT_TRUE(form->resultsWindowVisible());
    EXPECT_EQ(document->results.importCalls, 1u);
    EXPECT_EQ(pane.documentFills() - fills, 1u);
    EXPECT_EQ(pane.ResultsListView->model()->rowCount(), 2);
  }
}

TEST_F(ResultsWindowView, F6FillsThePagesAndADoubleClickGoesToTheLine) {
  std::unique_ptr<TBRDQEForm> form = validatedWindow();
  ResultsPane &pane = form->resultsWindow().pane();
  EXPECT_TRUE(form->resultsWindowVisible());
  ASSERT_EQ(pane.ResultsListView->model()->rowCount(), 2);
  EXPECT_EQ(pane.ResultsErrorsListView->model()->rowCount(), 1);
  EXPECT_EQ(pane.ResultsPageControl->currentIndex(), resultspage::main);
  EXPECT_TRUE(shown.empty());
  // Validating changes nothing in the text.
  EXPECT_FALSE(form->currentFileInfo()->isModified());

  // Row 2 chosen without its selection moving the caret, then double-clicked: the caret goes to line 7.
  QTreeView *list = pane.ResultsListView;
  const QModelIndex row2 = list->model()->index(1, 0);
  list->selectionModel()->blockSignals(true);
  list->setCurrentIndex(row2);
  list->selectionModel()->blockSignals(false);
  QPlainTextEdit *edit = form->currentEditView();
  ASSERT_EQ(edit->textCursor().blockNumber(), 0);
  emit list->doubleClicked(row2);
  EXPECT_EQ(edit->textCursor().blockNumber() + 1, 7);
  EXPECT_FALSE(pane.ResultsMessageEdit->toPlainText().isEmpty());

  // Enter on row 1 goes to the error's line and character: the caret stands on the element's name.
  const QModelIndex row1 = list->model()->index(0, 0);
  list->selectionModel()->blockSignals(true);
  list->setCurrentIndex(row1);
  list->selectionModel()->blockSignals(false);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(list, &enter);
  const QTextCursor caret = edit->textCursor();
  EXPECT_EQ(caret.blockNumber() + 1, 3);
  EXPECT_EQ(edit->toPlainText().mid(caret.position(), 3), QStringLiteral("img"));
  // The caret panel follows the caret; a move that came too soon after the last one is shown by the idle work once
  // 500 ms have passed.
  static uint64_t clockMs = 0;
  clockMs = sysclock::tickCountMs() + 600;
  sysclock::setTickSource([] { return clockMs; });
  for (int call = 0; call < 5; ++call) form->model().runIdle();
  sysclock::setTickSource(nullptr);
  EXPECT_EQ(form->statusBar()->findChild<QLabel *>(QStringLiteral("StatusBar_Location"))->text(),
            QStringLiteral("3: %1").arg(caret.positionInBlock() + 1));
  // Ctrl+C in the list copies the message gone to, as text.
  QApplication::clipboard()->clear();
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  QApplication::sendEvent(list, &copy);
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral(" in line 3 ")))
      << QApplication::clipboard()->text().toStdString();
  EXPECT_FALSE(QApplication::clipboard()->text().contains(QStringLiteral("line 7")));
  // Going to the messages marks nothing modified either: neither the document nor the text its view shows.
  EXPECT_FALSE(form->currentFileInfo()->isModified());
  EXPECT_FALSE(edit->document()->isModified());

  // The page control's close button hides the whole window and closes no tab.
  const int tabs = pane.ResultsPageControl->count();
  auto *close = form->findChild<QToolButton *>(QStringLiteral("ResultsPageControlClose"));
  ASSERT_NE(close, nullptr);
  close->click();
  EXPECT_FALSE(form->resultsWindowVisible());
  EXPECT_EQ(pane.ResultsPageControl->count(), tabs);
}

TEST_F(ResultsWindowView, JumpToFirstErrorAfterF6AndTheModeItemsOfTheValidateMenu) {
  mainwin::WindowOptions options;
  options.flags2V45 = mainwin::f2JumpToFirst;
  TBRDQEForm form(options);
  form.model().runIdle();
  form.model().ready = true;
  ASSERT_EQ(form.openFile(QString::fromUtf8(BRD_TEST_DATA "/error-and-warning.html")), 0);
  form.action(QStringLiteral("ValidateIt"))->trigger();
  EXPECT_EQ(form.currentEditView()->textCursor().blockNumber() + 1, 3);

  // The mode items go above the fixed commands, once however often the menu opens.
  auto *menu = form.findChild<QMenu *>(QStringLiteral("ValidateMenu"));
  for (int opening = 0; opening < 2; ++opening) {
    emit menu->aboutToShow();
    QStringList captions;
    for (QAction *item : menu->actions()) captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(captions.count(QStringLiteral("Full (all message types)")), 1);
    EXPECT_EQ(captions.front(), QStringLiteral("Use &Default Validation Mode"));
    EXPECT_EQ(menu->actions().front()->isChecked(), true);
    EXPECT_EQ(captions.count(QStringLiteral("Validate &Current Document")), 1);
  }
}

TEST_F(ResultsWindowView, ThePopupCopiesTheMessagesAndSavesThemIntoANewTab) {
  std::unique_ptr<TBRDQEForm> form = validatedWindow();
  fileinfoclass *validated = form->currentFileInfo();
  const size_t before = form->documents().documents().size();
  QMenu *menu = form->resultsWindow().buildResultsPopup();
  auto *copyText = menu->findChild<QAction *>(QStringLiteral("ResultsPopupCopyToClipboardAsText"));
  ASSERT_NE(copyText, nullptr);
  auto *copyMenu = menu->findChild<QMenu *>(QStringLiteral("ResultsPopupCopyToClipboard"));
  ASSERT_NE(copyMenu, nullptr);
  EXPECT_TRUE(copyMenu->isEnabled());
  copyText->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Zazuveriv message export for \"")))
      << QApplication::clipboard()->text().toStdString();

  auto *saveXml = menu->findChild<QAction *>(QStringLiteral("ResultsPopupSaveToFileAsXML"));
  ASSERT_NE(saveXml, nullptr);
  // The export opens its tab, then Save As: cancelled, nothing is written and the tab stays.
  int saveDialogs = 0;
  ui::setFileDialogPresenter([&](const ui::FileDialogSetup &setup, ui::FileDialogChoice &) {
    EXPECT_EQ(setup.kind, ui::FileDialogKind::save);
    ++saveDialogs;
    return false;
  });
  saveXml->trigger();
  ui::setFileDialogPresenter({});
  EXPECT_EQ(saveDialogs, 1);
  EXPECT_FALSE(std::filesystem::exists("messageexport.xml"));
  ASSERT_EQ(form->documents().documents().size(), before + 1);
  fileinfoclass *tab = form->documents().documents().back();
  EXPECT_NE(tab, validated);
  EXPECT_EQ(tab->file.path, u"messageexport.xml");
  EXPECT_EQ(tab->documentOptions.documentKind, 22);
  EXPECT_EQ(mainwin::FormDocuments::tabCaption(*tab).left(17), QStringLiteral("messageexport.xml"));
  EXPECT_TRUE(form->documents().editViewOf(tab)->toPlainText().startsWith(QStringLiteral("<?xml")));
  delete menu;
}

// The popup's Other Options in their order; the switches that the results code reads from the stored options
// change those too (the font at once), and the lock turned on shows the hidden Message Window.
TEST_F(ResultsWindowView, TheOtherOptionsSwitchTheWindowAndTheStoredOptions) {
  globals->options->flags4 &= ~editorflags::largerResultsFont;
  globals->options->flags5 &= ~editorflags::detailsListLine;
  std::unique_ptr<TBRDQEForm> form = validatedWindow();
  std::unique_ptr<QMenu> menu(form->resultsWindow().buildResultsPopup());
  QStringList captions;
  QMenu *other = nullptr;
  for (QAction *item : menu->actions())
    if (item->menu() && item->text() == QStringLiteral("&Other Options")) other = item->menu();
  ASSERT_NE(other, nullptr);
  for (QAction *item : other->actions()) captions << item->text();
  EXPECT_EQ(captions, QStringList({"&Jump to First Error or Warning", "&Select Text", "Single &Click Focus",
                                   "&Use Larger Font", "More &Options...", "Message Window Shows &All Messages",
                                   "View &Message Window", "Always Show Message Window (Lock)",
                                   "&Hide Results Window", "&Refresh View"}));
  const auto find = [&](const char *name) { return other->findChild<QAction *>(QString::fromLatin1(name)); };

  ResultsPane &pane = form->resultsWindow().pane();
  const int size = pane.ResultsListView->font().pointSize();
  find("ResultsPopupOptionsUseLargerFont")->trigger();
  EXPECT_NE(form->model().options().flags4 & editorflags::largerResultsFont, 0u);
  EXPECT_NE(globals->options->flags4 & editorflags::largerResultsFont, 0u);
  EXPECT_EQ(pane.ResultsListView->font().pointSize(), size + 1);

  fileinfoclass *document = form->currentFileInfo();
  ASSERT_FALSE(document->results.messages.items.empty());
  const EditorMessage &first = *document->results.messages.items.front();
  EXPECT_EQ(document->messageDetailsText(first).find(u"for line"), std::u16string::npos);
  find("ResultsPopupOptionsMsgWindowShowsAll")->trigger();
  EXPECT_NE(globals->options->flags5 & editorflags::detailsListLine, 0u);
  EXPECT_NE(document->messageDetailsText(first).find(u"for line"), std::u16string::npos);

  form->model().options().flags3 &= ~(mainwin::f3MessageWindowA | mainwin::f3MessageWindowB);
  form->model().updateLayout(0);
  auto *messages = form->findChild<QDockWidget *>(QStringLiteral("MessagePanelSPX"));
  ASSERT_TRUE(messages->isHidden());
  find("ResultsPopupOptionsAlwaysShowMsgWindow")->trigger();
  EXPECT_EQ(form->model().options().flags3 & (mainwin::f3MessageWindowA | mainwin::f3MessageWindowB),
            mainwin::f3MessageWindowA | mainwin::f3MessageWindowB);
  EXPECT_FALSE(messages->isHidden());
  globals->options->flags4 &= ~editorflags::largerResultsFont;
  globals->options->flags5 &= ~editorflags::detailsListLine;
}

// The popup's message options end in the two option pages and Quick Help; Hide Results Window hides the window,
// and Clear Results, the popup's last item, empties the current document's results.
TEST_F(ResultsWindowView, ThePopupHidesTheWindowAndClearsTheResults) {
  std::unique_ptr<TBRDQEForm> form = validatedWindow();
  std::unique_ptr<QMenu> menu(form->resultsWindow().buildResultsPopup());
  auto *options = menu->findChild<QMenu *>(QStringLiteral("ResultsPopupMessageOptions"));
  ASSERT_NE(options, nullptr);
  QStringList tail;
  for (QAction *item : options->actions()) tail << (item->isSeparator() ? QStringLiteral("-") : item->text());
  ASSERT_GE(tail.size(), 4);
  EXPECT_EQ(tail.mid(tail.size() - 4),
            QStringList({"Edit/View Message Fl&ags", "Edit/View Message &Filters", "-", "&Quick Help"}));
  EXPECT_EQ(menu->findChild<QAction *>(QStringLiteral("ResultsPopupFlagOptions"))->statusTip(),
            QStringLiteral("Open the Flags page in the Vizavodod Uzazaz Options."));
  EXPECT_EQ(menu->findChild<QAction *>(QStringLiteral("ResultsPopupMessageIDOptions"))->statusTip(),
            QStringLiteral("Open the Message Filters page in the Vizavodod Uzazaz Options."));
  QAction *last = menu->actions().back();
  EXPECT_EQ(last->text(), QStringLiteral("&Clear Results"));
  EXPECT_EQ(last->statusTip(), QStringLiteral("Clear (reset) the Results Window."));

  ResultsPane &pane = form->resultsWindow().pane();
  ASSERT_EQ(pane.ResultsListView->model()->rowCount(), 2);
  fileinfoclass *document = form->currentFileInfo();
  last->trigger();
  EXPECT_EQ(document->results.handle, -1);
  EXPECT_EQ(pane.ResultsListView->model()->rowCount(), 0);

  ASSERT_TRUE(form->resultsWindowVisible());
  menu->findChild<QAction *>(QStringLiteral("HideResultsWindow"))->trigger();
  EXPECT_FALSE(form->resultsWindowVisible());
  EXPECT_EQ(form->model().options().flags40 & mainwin::f40ResultsWindow, 0u);
}

TEST_F(ResultsWindowView, TheResultsFollowTheDocumentThatATabChangeShows) {
  std::unique_ptr<TBRDQEForm> form = validatedWindow();
  fileinfoclass *validated = form->currentFileInfo();
  ResultsPane &pane = form->resultsWindow().pane();
  ASSERT_EQ(pane.ResultsListView->model()->rowCount(), 2);
  // A second document, not validated: its tab shows no messages.
  ASSERT_EQ(form->openFile(QString::fromUtf8(BRD_TEST_DATA "/one-warning.html")), 0);
  fileinfoclass *other = form->currentFileInfo();
  ASSERT_NE(other, validated);
  EXPECT_EQ(pane.ResultsListView->model()->rowCount(), 0);
  // F6 on it: its warning and no error.
  form->action(QStringLiteral("ValidateIt"))->trigger();
  const int otherRows = pane.ResultsListView->model()->rowCount();
  EXPECT_EQ(pane.ResultsErrorsListView->model()->rowCount(), 0);
  EXPECT_EQ(pane.ResultsWarningsListView->model()->rowCount(), 1);
  // Back to the first tab: its error and warning again, and its summary; then back once more.
  form->documents().tabs().selectTab(-1, validated, 0);
  ASSERT_EQ(form->currentFileInfo(), validated);
  EXPECT_EQ(pane.ResultsListView->model()->rowCount(), 2);
  EXPECT_EQ(pane.ResultsErrorsListView->model()->rowCount(), 1);
  EXPECT_TRUE(form->findChild<QLabel *>(QStringLiteral("StatusBar_MainText"))
                  ->text()
                  .contains(QStringLiteral("1 error, 1 warning, 0 messages, 0 comments.")));
  form->documents().tabs().selectTab(-1, other, 0);
  EXPECT_EQ(pane.ResultsListView->model()->rowCount(), otherRows);
  EXPECT_EQ(pane.ResultsErrorsListView->model()->rowCount(), 0);
}

// With "Color tabs based on validation errors and warnings" a validated document's tab takes the colour of its
// result (errors before warnings); without it, or before any validation, the row's own colour.
TEST_F(ResultsWindowView, ATabTakesTheColourOfItsDocumentsResult) {
  std::unique_ptr<TBRDQEForm> form = validatedWindow();
  auto *row = form->findChild<DocumentTabRow *>(QStringLiteral("LMDTabControl1"));
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->tabColor(row->currentIndex()).isValid()); // the option is off
  form->model().options().flags5 |= mainwin::f5ColourTabsByResults;
  form->action(QStringLiteral("ValidateIt"))->trigger();
  const QColor withErrors = row->tabColor(row->currentIndex());
  EXPECT_TRUE(withErrors.isValid());
  ASSERT_EQ(form->openFile(QString::fromUtf8(BRD_TEST_DATA "/one-warning.html")), 0);
  EXPECT_FALSE(row->tabColor(row->currentIndex()).isValid()); // not validated yet
  form->action(QStringLiteral("ValidateIt"))->trigger();
  const QColor withWarnings = row->tabColor(row->currentIndex());
  EXPECT_TRUE(withWarnings.isValid());
  EXPECT_NE(withWarnings, withErrors);
  EXPECT_EQ(row->tabColor(0), withErrors); // the first document keeps its own
}

TEST_F(ResultsWindowView, ScreenshotAfterF6WithTheMessageWindow) {
  std::unique_ptr<TBRDQEForm> form = validatedWindow(mainwin::f3MessageWindowA);
  form->model().updateLayout(0);
  ResultsPane &pane = form->resultsWindow().pane();
  ASSERT_EQ(pane.ResultsListView->model()->rowCount(), 2);
  pane.ResultsListView->setCurrentIndex(pane.ResultsListView->model()->index(0, 0));
  auto *dock = form->findChild<QDockWidget *>(QStringLiteral("MessagePanelSPX"));
  ASSERT_NE(dock, nullptr);
  EXPECT_FALSE(dock->isHidden());
  EXPECT_EQ(dock->widget(), pane.ResultsMessageEdit);
  EXPECT_FALSE(ui::screenshot(*form, QStringLiteral("main-window-validated")).isEmpty());
}

} // namespace
#endif // BRD_ENGINE_DIR
