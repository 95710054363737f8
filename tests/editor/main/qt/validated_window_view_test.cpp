// The main window made as the program makes it over the application state, with the built engine library: binding
// it, validating a page (its messages, the results pages, going to the first error or warning, the messages as
// promptworker gives them for the page), a quit from the command queue, and a start whose engine cannot be loaded.
#include <QAction>
#include <QLabel>
#include <QElapsedTimer>
#include <functional>
#include <initializer_list>
#include <QTreeWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTreeView>
#include <QTreeWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QFile>
#include <QRegularExpression>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/lifecycle/batch_wizard_show.h"
#include "editor/app/qt/open_from_web_forms.h"
#include "support/http_test_server.h"
#include "wizard/core/batch_options.h"
#include <QPointer>

#include <gtest/gtest.h>

#include "editor/main/command_table.h"

#include "editor/app/common/document_kinds.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/lifecycle/editor_shutdown.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/main/qt/document_tab_row.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/batch_wizard_binding.h"
#include "wizard/window/qt/batch_wizard_form.h"
#include "editor/main/qt/results_window.h"
#include "editor/main/qt/source_edit_view.h"
#include "platform/process.h"
#include "platform/registry_store.h"
#include "base/registry_access.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

#ifdef BRD_ENGINE_DIR
namespace {

const QString faultsPage = QStringLiteral(BRD_APP_TEST_DATA "/page.html");
const QString twoFaultsPage = QStringLiteral(BRD_APP_TEST_DATA "/two-faults.html");

// The application state with its own copy of the built engine library (a library is loaded once per process and
// shut down with the state), and the boxes it shows.
class ValidatedWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts as a first start: the settings a test before it wrote are gone.
    registry::Store store;
    store.deleteKey(registry::Root::currentUser, std::u16string(productRegistryKey) + u"\\Editor");
    makeState();
  }
  // The application state of one run of the program; with dialogs, the engine's dialogs library beside the engine
  // library, as the build puts it.
  void makeState(bool dialogs = false) {
    const std::string folder = testenv::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                                 std::string(dialogs ? "-dialogs" : ""));
    std::filesystem::copy_file(BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so", folder + "/qnbvalidatorV260-x64.so");
#ifdef BRD_DIALOGS_SO
    if (dialogs) std::filesystem::copy_file(BRD_DIALOGS_SO, folder + "/qnbdialogsV260-x64.so");
#endif
    // The program's schemes beside it, as the build puts them beside brd260.
    std::filesystem::create_directory_symlink(BRD_DATA_DIR "/ParserSchemes", folder + "/ParserSchemes");
    globals_ = editortest::makeGlobals();
    globals_->config.programFolder.setString(u16::fromUtf8(folder).c_str());
  }
  void TearDown() override {
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
  }

  // The program's window, past its first idle step, with the page open and validated through its F6 action.
  TBRDQEForm &validated(const QString &page) {
    window_ = makeMainWindow(*globals_);
    window_->model().runIdle();
    window_->model().ready = true;
    EXPECT_EQ(window_->openFile(page), 0);
    window_->action(QStringLiteral("ValidateIt"))->trigger();
    return *window_;
  }

  // The program's window past its first idle step, ready, with no document validated.
  TBRDQEForm &readyWindow() {
    window_ = makeMainWindow(*globals_);
    window_->model().runIdle();
    window_->model().ready = true;
    return *window_;
  }
  // A page of the body's lines.
  static std::string pageOf(const std::string &body) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>A page</title>\n</head>\n"
           "<body>\n" +
           body + "</body>\n</html>\n";
  }
  // Triggers a command of the window that hands documents to the Batch Wizard, and waits for its run to end.
  void runWizard(const QString &command) {
    boxes_.shown.clear();
    window_->action(command)->trigger();
    EXPECT_TRUE(boxes_.shown.empty());
    QElapsedTimer clock;
    clock.start();
    while (batchWizard().isBusy() && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(batchWizard().isBusy());
  }

  // The messages of the Main list, in its order.
  static std::vector<EditorMessage *> mainList(ResultsPane &pane) {
    std::vector<EditorMessage *> messages;
    for (int row = 0; row < pane.mainModel->rowCount(); ++row)
      messages.push_back(pane.mainModel->messageAt(pane.mainModel->index(row, 0)));
    return messages;
  }

  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
};

// Runs the idle steps and the quit timer's tick until the window is hidden, a few rounds at most.
void runUntilHidden(TBRDQEForm &window) {
  for (int i = 0; i < 5 && window.isVisible(); ++i) {
    window.model().runIdle();
    window.timer1Timer();
  }
}

TEST_F(ValidatedWindow, BindsTheEngineListsTheMessagesOfAPageAndClosesOnQuit) {
  TBRDQEForm &window = validated(faultsPage);
  EXPECT_TRUE(globals_->vol.isLibraryLoaded());
  EXPECT_FALSE(globals_->vol.hasState(volatileclass::stateBuildingMainWindow));
  EXPECT_EQ(mainWindowServices(), &window);
  EXPECT_TRUE(window.currentEditView()->toPlainText().contains(QStringLiteral("Opening hours")));
  EXPECT_GE(globals_->vol.configHandle, 0);
  fileinfoclass *document = window.currentFileInfo();
  ASSERT_NE(document, nullptr);
  ASSERT_GT(document->results.messages.summary[summaryentry::messages], 0);
  ResultsPane &pane = window.resultsWindow().pane();
  const std::vector<EditorMessage *> listed = mainList(pane);
  EXPECT_EQ(static_cast<int>(listed.size()), document->getSummaryCount(summaryentry::mainTotal));
  bool lineEight = false;
  for (const EditorMessage *message : listed) lineEight = lineEight || (message && message->line == 8);
  EXPECT_TRUE(lineEight) << "the unclosed b element of line 8";

  // The Main count is the summary's, and a double click on a message selects its range.
  EXPECT_EQ(pane.ResultsPageControl->tabText(resultspage::main),
            QStringLiteral("Main (%1)").arg(document->getSummaryCount(summaryentry::mainTotal)));
  int clicked = -1;
  for (int row = 0; row < static_cast<int>(listed.size()) && clicked < 0; ++row) {
    const EditorMessage *message = listed[static_cast<size_t>(row)];
    if (message && message->bookmarkNumber >= 0 && message->character >= 1 && message->length >= 1) clicked = row;
  }
  ASSERT_GE(clicked, 0);
  EditorMessage *message = listed[static_cast<size_t>(clicked)];
  const int64_t expectedStart = document->results.messageBookmarks.offset(message->bookmarkNumber);
  // The row made current without its selection going anywhere: the double click alone goes to the message.
  pane.ResultsListView->selectionModel()->blockSignals(true);
  pane.ResultsListView->setCurrentIndex(pane.mainModel->index(clicked, 0));
  pane.ResultsListView->selectionModel()->blockSignals(false);
  emit pane.ResultsListView->doubleClicked(pane.mainModel->index(clicked, 0));
  EXPECT_EQ(window.currentEditView()->textCursor().selectionStart(), expectedStart);
  EXPECT_EQ(document->results.currentMessage, message);
  EXPECT_TRUE(pane.ResultsMessageEdit->toPlainText().startsWith(QString::fromStdU16String(message->text)));
  EXPECT_TRUE(boxes_.shown.empty());

  // "-Quit" from the queue closes it through the closing sequence.
  window.show();
  globals_->vol.queueCommand(u"-Quit");
  runUntilHidden(window);
  EXPECT_TRUE(globals_->vol.hasState(volatileclass::stateQuit));
  EXPECT_EQ(globals_->vol.shuttingDown, 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(boxes_.shown.empty());
}

// "Revalidate documents when reloaded": File > Reload of a validated page validates the page's new text while the
// option is on; with it off (as the Editor Options dialog's OK hands it to the window) the page keeps no results.
TEST_F(ValidatedWindow, ReloadingAValidatedPageValidatesItAgainWhileTheOptionIsOn) {
  TBRDQEForm &window = readyWindow();
  const QString page = QString::fromStdString(testenv::freshDir("reloaded")) + "/page.html";
  const auto write = [&page](const std::string &body) {
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pageOf(body).c_str());
  };
  write("<p>fine</p>\n");
  ASSERT_EQ(window.openFile(page), 0);
  window.action(QStringLiteral("ValidateIt"))->trigger();
  fileinfoclass *document = window.currentFileInfo();
  ASSERT_NE(document, nullptr);
  ASSERT_NE(document->results.handle, -1);
  EXPECT_EQ(document->getSummaryCount(summaryentry::errors), 0);
  const struct {
    bool on;
    const char *body;
    bool validated;
  } cases[] = {{true, "<p><b>unclosed</p>\n", true}, {false, "<p>fine again</p>\n", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.on);
    mainwin::setBoth(window.model().options().flags2V45, nullptr, mainwin::f2RevalidateOnReload, c.on);
    window.documentCommands().takeOptions(window.model().options(), globals_->viewSettings.get());
    write(c.body);
    ASSERT_TRUE(window.runCommand(mainwin::cmd::fileReload));
    ASSERT_EQ(window.currentFileInfo(), document);
    EXPECT_TRUE(window.currentEditView()->toPlainText().contains(QString::fromLatin1(c.body).trimmed()));
    EXPECT_EQ(document->results.handle != -1, c.validated);
    if (c.validated) {
      EXPECT_GT(document->getSummaryCount(summaryentry::errors), 0) << "the unclosed b element";
    }
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

// Three fixtures listed in order with their kinds; validating one fills its Results cell and the Structure tab
// with the page's element counts.
TEST_F(ValidatedWindow, ValidatingADocumentFillsItsOpenDocumentsRowAndTheStructureTab) {
  window_ = makeMainWindow(*globals_);
  window_->model().runIdle();
  window_->runCommand(QStringLiteral("ViewOpenDocuments")); // the list follows the documents while it is shown
  window_->model().ready = true;
  const QString folder = QString::fromStdString(testenv::freshDir("open-documents"));
  const std::pair<const char *, const char *> files[] = {{"sheet-10.css", "p { color: red }\n"},
                                                         {"data-2.json", "{\"a\": 1}\n"}};
  for (const auto &[name, text] : files) {
    QFile file(folder + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    EXPECT_EQ(window_->openFile(folder + "/" + name), 0);
  }
  EXPECT_EQ(window_->openFile(faultsPage), 0);
  auto *list = window_->findChild<QTreeWidget *>("OpenedListView");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->topLevelItemCount(), 3);
  auto column = [&](int which) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(which);
    return texts;
  };
  EXPECT_EQ(column(0), (QStringList{"data-2.json", "page.html", "sheet-10.css"}));
  EXPECT_EQ(column(2), (QStringList{"JSON", "HTML", "CSS"}));
  EXPECT_EQ(column(1), (QStringList{"", "", ""}));

  window_->action(QStringLiteral("ValidateIt"))->trigger();
  fileinfoclass *document = window_->currentFileInfo();
  ASSERT_NE(document, nullptr);
  ASSERT_GE(document->results.handle, 0);
  const QString results = column(1)[1];
  EXPECT_TRUE(QRegularExpression("^\\d\\de,\\d\\dw$").match(results).hasMatch()) << results.toStdString();
  EXPECT_NE(results, "00e,00w") << "the page has faults";

  // The element counts of the page: one row per element, p started three times, b once and never ended.
  ResultsPane &pane = window_->resultsWindow().pane();
  std::map<QString, QStringList> rows;
  for (int i = 0; i < pane.TagCountListView->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = pane.TagCountListView->topLevelItem(i);
    rows[item->text(0)] = {item->text(1), item->text(2), item->text(3), item->text(4)};
  }
  ASSERT_FALSE(rows.empty());
  ASSERT_TRUE(rows.count("p")) << "elements: " << rows.size();
  EXPECT_EQ(rows["p"][1], "2");
  ASSERT_TRUE(rows.count("h1"));
  EXPECT_EQ(rows["h1"][1], "1");
  EXPECT_EQ(rows["h1"][3], "100.00");
  ASSERT_TRUE(rows.count("b"));
  EXPECT_EQ(rows["b"], (QStringList{"1", "1", "0", "0.00"})) << "started once, never ended";
  EXPECT_EQ(pane.ResultsProgressEdit->toPlainText(), "No progress to show.");
  // The structure text beside the counts: the result's listing of the page's elements, not wrapped.
  const QString structure = pane.LMDStructureEdit->toPlainText();
  EXPECT_TRUE(structure.contains(QStringLiteral("h1"))) << structure.toStdString();
  EXPECT_FALSE(structure.contains(QStringLiteral("not built")));
  EXPECT_EQ(pane.LMDStructureEdit->lineWrapMode(), QPlainTextEdit::NoWrap);
  window_->resize(1100, 750);
  window_->showOpenDocumentsWindow();
  pane.bringPageToFront(resultspage::structure);
  EXPECT_EQ(pane.pageInFront(), resultspage::structure);
  EXPECT_FALSE(ui::screenshot(*window_, "structure-tab").isEmpty());
}

TEST_F(ValidatedWindow, AfterValidatingTheMainPageComesForwardAndTheFirstErrorIsGoneTo) {
  TBRDQEForm &window = validated(twoFaultsPage);
  fileinfoclass *document = window.currentFileInfo();
  ASSERT_NE(document, nullptr);
  ASSERT_GT(document->results.messages.summary[summaryentry::messages], 0);
  ResultsPane &pane = window.resultsWindow().pane();

  // From the Grouped page the Main page comes forward: the main list has an error.
  pane.ResultsPageControl->setCurrentIndex(resultspage::grouped);
  document->chooseResultsPage();
  EXPECT_EQ(pane.ResultsPageControl->currentIndex(), resultspage::main);
  // Going to the first message starts from no selection (F6 leaves a row of the list current).
  pane.ResultsListView->setCurrentIndex(QModelIndex());
  ResultsShown shown = document->showResults(showflag::selectedMessage);
  EXPECT_EQ(shown.refresh, 0);
  EXPECT_EQ(shown.selected, nullptr);
  const QString mainCaption = QStringLiteral("Main (%1)").arg(document->getSummaryCount(summaryentry::mainTotal));
  EXPECT_EQ(QString::fromStdU16String(shown.tabs.captions[resultstab::main]), mainCaption);
  EXPECT_EQ(pane.ResultsPageControl->tabText(resultspage::main), mainCaption);

  // The first error or warning with a line: its row selected, the caret on its bookmark, its text in the details.
  document->flags |= fileinfoclass::flagViewUpdatePending;
  document->goToFirstMessage(nullptr, 0);
  EXPECT_EQ(document->flags & fileinfoclass::flagViewUpdatePending, 0u);
  EditorMessage *first = nullptr;
  for (EditorMessage *message : mainList(pane)) {
    if (!first && message && message->line >= 1 &&
        (message->type == messagetype::error || message->type == messagetype::warning))
      first = message;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(document->results.currentMessage, first);
  EXPECT_EQ(pane.mainModel->messageAt(pane.ResultsListView->currentIndex()), first);
  ASSERT_GE(first->bookmarkNumber, 0);
  EXPECT_EQ(window.currentEditView()->textCursor().selectionStart(),
            document->results.messageBookmarks.offset(first->bookmarkNumber));
  EXPECT_TRUE(pane.ResultsMessageEdit->toPlainText().startsWith(QString::fromStdU16String(first->text)));
  EXPECT_EQ(document->showResults(showflag::selectedMessage).selected, first);

  // The Errors page stays in front while the result has errors, and its list is the one gone through.
  pane.ResultsPageControl->setCurrentIndex(resultspage::errors);
  document->chooseResultsPage();
  EXPECT_EQ(pane.ResultsPageControl->currentIndex(), resultspage::errors);
  document->showResults(0);
  document->goToFirstMessage(nullptr, 0);
  const auto *errors = static_cast<MessageListModel *>(pane.ResultsErrorsListView->model());
  EditorMessage *error = errors->messageAt(pane.ResultsErrorsListView->currentIndex());
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->type, messagetype::error);
  EXPECT_EQ(document->results.currentMessage, error);

  window.show();
  pane.ResultsPageControl->setCurrentIndex(resultspage::main);
  EXPECT_FALSE(ui::screenshot(window, QStringLiteral("main-window-first-message")).isEmpty());
  EXPECT_TRUE(boxes_.shown.empty());
}

// A validated page closed while it is the only document: its messages leave the results views with it, and
// choosing any row left in a list or tree afterwards goes nowhere (the views keep nothing of the freed document).
TEST_F(ValidatedWindow, AClosedDocumentsMessagesLeaveTheResultsWindow) {
  TBRDQEForm &window = validated(faultsPage);
  ResultsPane &pane = window.resultsWindow().pane();
  ASSERT_GT(pane.mainModel->rowCount(), 0);
  window.action(QStringLiteral("FileClose"))->trigger();
  EXPECT_EQ(pane.shownDocument(), nullptr);
  for (int32_t page : {resultspage::main, resultspage::errors, resultspage::warnings, resultspage::line,
                       resultspage::grouped, resultspage::css, resultspage::accessibility}) {
    for (const mainwin::ResultsRow &row : mainwin::resultsRows(pane.views(), page))
      EXPECT_EQ(row.message, nullptr) << "page " << page;
    window.resultsWindow().navigation().rowSelected(page, 0);
  }
  EXPECT_EQ(mainList(pane).size(), 0u);
  // A click on the Main list's first row, as a user makes it.
  pane.ResultsListView->setCurrentIndex(pane.mainModel->index(0, 0));
  emit pane.ResultsListView->doubleClicked(pane.mainModel->index(0, 0));
  EXPECT_TRUE(boxes_.shown.empty());
}

// The message lines of a validated page in the edit view: the line of its message (1), of its error (7) and of its
// warning (8) in their colours, gone while Message Line Highlighting is off and back when it is on again, gone with
// the results.
TEST_F(ValidatedWindow, TheEditViewColoursTheLinesOfTheMessagesWhileHighlightingIsOn) {
  TBRDQEForm &window = validated(twoFaultsPage);
  auto *view = dynamic_cast<SourceEditView *>(window.currentEditView());
  ASSERT_NE(view, nullptr);
  fileinfoclass *document = window.currentFileInfo();
  ASSERT_NE(document, nullptr);
  ASSERT_GE(document->results.handle, 0);
  // The coloured lines of a view (the caret's line has a background only): block number, background and text colour.
  using Colours = std::tuple<int, QColor, QColor>;
  const auto colouredLines = [](const QPlainTextEdit *edit) {
    std::vector<Colours> lines;
    for (const QTextEdit::ExtraSelection &selection : edit->extraSelections())
      if (selection.format.property(QTextFormat::FullWidthSelection).toBool() &&
          selection.format.hasProperty(QTextFormat::ForegroundBrush))
        lines.emplace_back(edit->document()->findBlock(selection.cursor.selectionStart()).blockNumber(),
                           selection.format.background().color(),
                           selection.format.foreground().color());
    return lines;
  };
  const std::vector<Colours> expected = {{0, QColor(0, 0, 0x80), QColor(Qt::white)},
                                         {6, QColor(0x80, 0, 0), QColor(Qt::white)},
                                         {7, QColor(0xFF, 0xFF, 0), QColor(Qt::black)}};
  EXPECT_EQ(colouredLines(view), expected);
  window.resize(1000, 700);
  window.show();
  QApplication::processEvents();
  EXPECT_FALSE(ui::screenshot(window, QStringLiteral("edit-view-message-lines")).isEmpty());
  // The error's line in its colour up to the right edge of the view (the caret's line, drawn over it, elsewhere).
  view->setTextCursor(QTextCursor(view->document()->findBlockByNumber(9)));
  QApplication::processEvents();
  const QImage image = view->viewport()->grab().toImage();
  const QRect errorLine = view->cursorRect(QTextCursor(view->document()->findBlockByNumber(6)));
  EXPECT_EQ(image.pixelColor(view->viewport()->width() - 4, errorLine.center().y()), QColor(0x80, 0, 0));
  // The other view of the window has the page's lines too when it shows the page.
  auto *other = window.findChild<SourceEditView *>(view->objectName() == QStringLiteral("LMDEdit1")
                                                       ? QStringLiteral("LMDEdit2")
                                                       : QStringLiteral("LMDEdit1"));
  ASSERT_NE(other, nullptr);
  other->setDocument(view->document());
  EXPECT_EQ(colouredLines(other), expected);

  ASSERT_TRUE(window.runCommand(mainwin::cmd::lineHighlightButton));
  EXPECT_TRUE(colouredLines(view).empty()) << "highlighting off";
  EXPECT_FALSE(other->showsMessageLines());
  ASSERT_TRUE(window.runCommand(mainwin::cmd::lineHighlightButton));
  EXPECT_EQ(colouredLines(view), expected) << "highlighting on again";

  document->clearResults(fileinfoclass::clearClear);
  EXPECT_TRUE(colouredLines(view).empty()) << "results cleared";
  EXPECT_TRUE(ui::DocumentMarks::of(view->document())->messageLines.empty());
  EXPECT_TRUE(boxes_.shown.empty());
}

// The results font of the options on the lists, trees and details box, one point larger with "Use a larger font
// size", and again after the options change.
TEST_F(ValidatedWindow, TheResultsPagesTakeTheResultsFontOfTheOptions) {
  globals_->options->resultsWindowFontName.setString(u"DejaVu Sans");
  globals_->options->flags4 |= editorflags::largerResultsFont;
  TBRDQEForm &window = validated(twoFaultsPage);
  ResultsPane &pane = window.resultsWindow().pane();
  const int base = globals_->options->getResultsFontSize() - 1;
  for (QWidget *view : std::initializer_list<QWidget *>{pane.ResultsListView, pane.ResultsTreeViewNew,
                                                        pane.LinksListView, pane.ResultsMessageEdit}) {
    EXPECT_EQ(view->font().family(), QStringLiteral("DejaVu Sans")) << view->objectName().toStdString();
    EXPECT_EQ(view->font().pointSize(), base + 1) << view->objectName().toStdString();
  }
  globals_->options->flags4 &= ~editorflags::largerResultsFont;
  globals_->options->resultsWindowFontName.setString(u"");
  window.resultsWindow().applyResultsFont();
  EXPECT_EQ(pane.ResultsErrorsListView->font().pointSize(), base);
  EXPECT_EQ(pane.AccessibilityTreeView->font().family(), QStringLiteral("Segoe UI"));
}

// Highlighting off in the stored options when the page is validated: the button turns it on for the page's lines
// without another validation, and keeps the choice in the stored options.
TEST_F(ValidatedWindow, TheHighlightButtonColoursTheLinesOfAPageValidatedWhileItWasOff) {
  globals_->viewSettings->flags &= ~mainwin::opt40MessageLines;
  TBRDQEForm &window = validated(twoFaultsPage);
  auto *view = dynamic_cast<SourceEditView *>(window.currentEditView());
  ASSERT_NE(view, nullptr);
  const auto marked = [&] { return ui::DocumentMarks::of(view->document())->messageLines.size(); };
  EXPECT_EQ(marked(), 0u);
  EXPECT_FALSE(view->showsMessageLines());
  ASSERT_TRUE(window.runCommand(mainwin::cmd::lineHighlightButton));
  EXPECT_EQ(marked(), 3u);
  EXPECT_TRUE(view->showsMessageLines());
  EXPECT_NE(globals_->viewSettings->flags & mainwin::opt40MessageLines, 0u);
  ASSERT_TRUE(window.runCommand(mainwin::cmd::lineHighlightButton));
  EXPECT_EQ(marked(), 0u);
  EXPECT_FALSE(view->showsMessageLines());
  EXPECT_EQ(globals_->viewSettings->flags & mainwin::opt40MessageLines, 0u);
}

// Every item of the menus and tool bars runs a registered handler, and no two of them share a shortcut (a shared
// one runs neither).
TEST_F(ValidatedWindow, EveryCommandOfTheWindowHasAHandlerAndNoTwoShareAShortcut) {
  TBRDQEForm &window = validated(faultsPage);
  std::map<QString, QString> byShortcut;
  for (QAction *item : window.findChildren<QAction *>()) {
    const QVariant command = item->property(TBRDQEForm::commandProperty);
    if (command.isValid()) {
      EXPECT_TRUE(window.hasCommand(command.toString())) << item->objectName().toStdString();
    }
    for (const QKeySequence &keys : item->shortcuts()) {
      const QString text = keys.toString();
      const auto [found, added] = byShortcut.emplace(text, item->objectName());
      EXPECT_TRUE(added) << text.toStdString() << ": " << found->second.toStdString() << " and "
                         << item->objectName().toStdString();
    }
  }
  EXPECT_EQ(byShortcut[QStringLiteral("Ctrl+W")], QStringLiteral("FileClose"));
}

// Every command of the table has its handler once the window is built, its menu item when it sits in a menu, and a
// default shortcut that the key text of the table gives as written.
TEST_F(ValidatedWindow, EveryCommandOfTheTableHasAHandlerAnItemAndItsShortcut) {
  TBRDQEForm &window = validated(faultsPage);
  for (const mainwin::CommandSpec &spec : mainwin::commandTable()) {
    if (spec.isSubmenu()) {
      EXPECT_NE(window.menu(spec.opens), nullptr) << spec.objectName;
      continue;
    }
    const std::string name(spec.isOtherItem() ? spec.objectName : spec.id.name);
    EXPECT_TRUE(window.hasCommand(spec.id)) << name;
    // Another item of a command runs that command.
    QAction *item = spec.isOtherItem() ? window.action(QString::fromStdString(name)) : window.action(spec.id);
    if (spec.isOtherItem() && item) {
      EXPECT_EQ(item->property(TBRDQEForm::commandProperty).toString().toStdString(), spec.id.name);
      EXPECT_NE(item, window.action(spec.id)) << name;
    }
    if (spec.menu == mainwin::MenuId::none && spec.id == mainwin::cmd::openDynamicHelp) continue;
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->text().toStdU16String(), spec.caption) << name;
    EXPECT_EQ(item->isCheckable(), (spec.flags & mainwin::commandCheckable) != 0) << name;
    EXPECT_EQ(item->statusTip().toStdU16String(), spec.statusTip) << name;
    if (spec.menu != mainwin::MenuId::none) {
      EXPECT_TRUE(window.menu(spec.menu)->actions().contains(item)) << name;
    }
    if (!spec.keys.empty()) {
      EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText).toStdString(), std::string(spec.keys)) << name;
    }
  }
}

// Shift+F2 opens the Batch Wizard's window with the document, which it validates.
TEST_F(ValidatedWindow, ValidateWithTheBatchWizardOpensItsWindowAndRunsTheDocument) {
  TBRDQEForm &window = validated(faultsPage);
  boxes_.shown.clear();
  window.action(QStringLiteral("ToolsValidateWithBatchWizard"))->trigger();
  EXPECT_TRUE(boxes_.shown.empty());
  ASSERT_TRUE(batchWizard().windowExists());
  QElapsedTimer clock;
  clock.start();
  while (batchWizard().isBusy() && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_FALSE(batchWizard().isBusy());
  batchWizard().saveAndFree();
}

// The counts of a document's result as the editor shows them: errors and warnings of the result, and the Main
// list's rows with its tab's caption.
struct ShownCounts {
  int64_t errors = -1, warnings = -1;
  int rows = -1;
  QString caption;
  bool operator==(const ShownCounts &) const = default;
};

void PrintTo(const ShownCounts &c, std::ostream *out) {
  *out << c.errors << "e " << c.warnings << "w " << c.rows << " rows " << c.caption.toStdString();
}

// Shift+F2 on documents changed in the editor and not saved: the wizard validates the text the editor holds (an
// error typed in appears, one fixed is gone), and its result reaches the Results window with the counts F6 gives
// for the same text.
TEST_F(ValidatedWindow, ShiftF2ValidatesTheUnsavedTextAndTheResultsWindowShowsWhatF6Shows) {
  TBRDQEForm &window = readyWindow();
  const std::string folder = testenv::freshDir("wizard-unsaved");
  testenv::writeFile(folder + "/fine.html", pageOf("<p>One</p>\n"));
  testenv::writeFile(folder + "/broken.html", pageOf("<p>Two</p></p>\n"));
  ResultsPane &pane = window.resultsWindow().pane();
  const auto shown = [&] {
    fileinfoclass *document = window.currentFileInfo();
    const EngineApi &engine = editorEngine();
    ShownCounts counts;
    if (!document || document->results.handle < 0) return counts;
    counts.errors = engine.QNBGetIntegerEZ(document->results.handle, 6000);
    counts.warnings = engine.QNBGetIntegerEZ(document->results.handle, 6001);
    counts.rows = pane.mainModel->rowCount();
    counts.caption = pane.ResultsPageControl->tabText(resultspage::main);
    return counts;
  };
  const auto runWizard = [&] {
    ValidatedWindow::runWizard(QStringLiteral("ToolsValidateWithBatchWizard"));
    return shown();
  };
  const auto runF6 = [&] {
    window.action(QStringLiteral("ValidateIt"))->trigger();
    return shown();
  };
  const auto edit = [&](const QString &from, const QString &to) {
    QPlainTextEdit *view = window.currentEditView();
    QString text = view->toPlainText();
    ASSERT_TRUE(text.contains(from));
    QTextCursor cursor = view->document()->find(from);
    cursor.insertText(to);
    EXPECT_TRUE(window.currentFileInfo()->isModified());
  };

  // An error typed into a file without one.
  ASSERT_EQ(window.openFile(QString::fromStdString(folder + "/fine.html")), 0);
  edit(QStringLiteral("<p>One</p>"), QStringLiteral("<p>One</p></p>"));
  const ShownCounts typed = runWizard();
  EXPECT_EQ(typed.errors, 1) << "the error typed in and not saved";
  EXPECT_GT(typed.rows, 0);
  EXPECT_EQ(runF6(), typed);

  // An error fixed in a file that has one.
  ASSERT_EQ(window.openFile(QString::fromStdString(folder + "/broken.html")), 0);
  EXPECT_EQ(runWizard().errors, 1) << "the file's own error";
  edit(QStringLiteral("<p>Two</p></p>"), QStringLiteral("<p>Two</p>"));
  const ShownCounts fixed = runWizard();
  EXPECT_EQ(fixed.errors, 0) << "the error fixed and not saved";
  EXPECT_EQ(runF6(), fixed);
  batchWizard().saveAndFree();
}

// Alt+F2 over three open documents, one of them changed and not saved: every one is validated on its text and
// takes its own result.
TEST_F(ValidatedWindow, AltF2ValidatesEveryOpenDocumentOnItsText) {
  TBRDQEForm &window = readyWindow();
  const std::string folder = testenv::freshDir("wizard-all");
  const std::pair<const char *, const char *> files[] = {
      {"one.html", "<p>One</p></p>\n"}, {"two.html", "<p>Two</p>\n"}, {"three.html", "<p>3</p></p>\n<p>3</p></p>\n"}};
  std::map<std::string, fileinfoclass *> documents;
  for (const auto &[name, body] : files) {
    testenv::writeFile(folder + "/" + name, pageOf(body));
    ASSERT_EQ(window.openFile(QString::fromStdString(folder + "/" + name)), 0);
    documents[name] = window.currentFileInfo();
  }
  // three.html, the current one, gets a third error that is not saved.
  ASSERT_EQ(window.currentFileInfo(), documents["three.html"]);
  QTextCursor cursor = window.currentEditView()->document()->find(QStringLiteral("<p>3</p></p>"));
  cursor.insertText(QStringLiteral("<p>3</p></p></p>"));
  ASSERT_TRUE(documents["three.html"]->isModified());
  runWizard(QStringLiteral("ToolsValidateAllWithBatchWizard"));
  const EngineApi &engine = editorEngine();
  const std::map<std::string, int64_t> expected = {{"one.html", 1}, {"two.html", 0}, {"three.html", 3}};
  for (const auto &[name, errors] : expected) {
    fileinfoclass *document = documents[name];
    ASSERT_GE(document->results.handle, 0) << name;
    EXPECT_EQ(engine.QNBGetIntegerEZ(document->results.handle, 6000), errors) << name;
  }
  // The current document's messages are in the Results window.
  ResultsPane &pane = window.resultsWindow().pane();
  EXPECT_EQ(pane.shownDocument(), documents["three.html"]);
  EXPECT_EQ(pane.mainModel->rowCount(), documents["three.html"]->getSummaryCount(summaryentry::mainTotal));
  EXPECT_GT(pane.mainModel->rowCount(), 0);
  batchWizard().saveAndFree();
}

// "&Open in Editor" on a URL target downloads the address with the target's request settings and opens the page in
// a tab of the editor.
TEST_F(ValidatedWindow, AUrlTargetOpensInTheEditorFromTheBatchWizard) {
  const std::string root = testenv::freshDir("wizard-url-server");
  std::filesystem::create_directories(root + "/files");
  testenv::writeFile(root + "/files/target.html",
                     "<!DOCTYPE html>\n<title>Target</title>\n<p>the target's own text</p>\n");
  testhttp::HttpTestServer server(root);
  readyWindow();
  ASSERT_TRUE(batchWizard().createWindow());
  batchWizard().setWindowFlags(wizardwindow::noFirstUsePrompt);
  TBatchWizardForm *wizard = batchWizardForm();
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(wizard->openTargetInEditor);
  const StrStore address(u16::fromUtf8(server.url('a', "/file/target.html")));
  const std::unique_ptr<BatchWizTargetClass> target =
      BatchWizTargetClass::create(nullptr, &address, nullptr, nullptr, createhow::url);
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(target->isUrl());
  target->request->userAgent.setString(u"BatchWizardTest/1.0");
  boxes_.shown.clear();
  wizard->openTargetInEditor(*target);
  OpenFromWebProgressForm *progress = nullptr;
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (auto *found = dynamic_cast<OpenFromWebProgressForm *>(widget)) progress = found;
  ASSERT_NE(progress, nullptr) << "the address downloads in the progress window";
  EXPECT_EQ(progress->run().settings.userAgent.view(), u"BatchWizardTest/1.0");
  QPointer<OpenFromWebProgressForm> alive(progress);
  QElapsedTimer clock;
  clock.start();
  while (alive && !alive->done() && clock.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(window_->currentEditView()->toPlainText().contains(QStringLiteral("the target's own text")));
  EXPECT_TRUE(boxes_.shown.empty());
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (auto *left = dynamic_cast<OpenFromWebProgressForm *>(widget)) delete left;
  batchWizard().saveAndFree();
}

// "-bwofile FILE" (as promptworker -bwofile hands it to a running editor) imports the options file into the Batch
// Wizard's options: its tool and its report file are the wizard's now.
TEST_F(ValidatedWindow, ABwoFileNamedToTheEditorBecomesTheBatchWizardsOptions) {
  readyWindow();
  const std::string folder = testenv::freshDir("wizard-bwo");
  BatchWizClass named;
  named.setDefaults();
  named.tool = 8;
  named.htmlreportfilename.setString(u16::fromUtf8(folder + "/spelling.html").c_str());
  const StrStore file(u16::fromUtf8(folder + "/spelling.bwo"));
  ASSERT_EQ(exportBWO(named, file), 0);
  ASSERT_NE(batchWizard().tool(), 8);
  // The wizard's settings as the program's start reads them.
  globals_->batchWizardSettings->stateFlags |= bwstate::settingsLoaded;
  boxes_.shown.clear();
  globals_->vol.queueCommand(u"-bwofile", file.view());
  for (int i = 0; i < 3; ++i) window_->model().runIdle();
  EXPECT_EQ(batchWizard().tool(), 8);
  for (const auto &box : boxes_.shown) EXPECT_EQ(box.content.find(u"not yet implemented"), std::u16string::npos);
  ASSERT_NE(batchWizardForm(), nullptr);
  EXPECT_EQ(batchWizardForm()->model().options().htmlreportfilename.view(), u16::fromUtf8(folder + "/spelling.html"));
  batchWizard().saveAndFree();
}

// Help > "&About Brindle" shows the engine's About box over the main window; the Batch Wizard's "&About
// Brindle..." shows the same box over its own window.
#ifdef BRD_DIALOGS_SO
TEST_F(ValidatedWindow, AboutBrindleShowsTheEnginesAboutBoxFromTheMainWindowAndTheBatchWizard) {
  // The engine shows its boxes through its dialogs library.
  globals_.reset();
  makeState(true);
  TBRDQEForm &window = validated(faultsPage);
  window.show();
  QApplication::processEvents();
  QAction *about = window.action(mainwin::cmd::helpAboutQNB);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->text(), QStringLiteral("&About Brindle"));
  EXPECT_TRUE(window.menu(mainwin::MenuId::help)->actions().contains(about));
  // The text of the modal box that the item shows, which is closed at once.
  const auto boxOf = [](QAction *item) {
    QString text;
    QTimer::singleShot(0, [&text] {
      QWidget *box = QApplication::activeModalWidget();
      if (!box) return;
      for (const QLabel *label : box->findChildren<QLabel *>()) text += label->text() + QLatin1Char('\n');
      // The footer's link to the maker's site is live.
      const auto *footer = box->findChild<QLabel *>(QStringLiteral("FooterLbl"));
      if (footer && footer->textFormat() == Qt::RichText) text += QStringLiteral("(live footer)");
      box->close();
    });
    item->trigger();
    return text;
  };
  const QString fromWindow = boxOf(about);
  EXPECT_TRUE(fromWindow.contains(QStringLiteral("Engine DLL v26.0200"))) << fromWindow.toStdString();
  EXPECT_TRUE(fromWindow.contains(QStringLiteral("(live footer)"))) << fromWindow.toStdString();

  // The wizard's window without its first-use prompt.
  ASSERT_TRUE(batchWizard().createWindow());
  batchWizard().setWindowFlags(wizardwindow::noFirstUsePrompt);
  ShowBatchWizard(&window, batchwizardflag::fromEditor);
  ASSERT_TRUE(batchWizard().windowExists());
  QAction *wizardAbout = nullptr;
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (auto *wizard = dynamic_cast<TBatchWizardForm *>(widget))
      wizardAbout = wizard->findChild<QAction *>(QStringLiteral("HelpAbout"));
  ASSERT_NE(wizardAbout, nullptr);
  EXPECT_EQ(boxOf(wizardAbout), fromWindow);
  EXPECT_TRUE(boxes_.shown.empty());
  batchWizard().saveAndFree();
}
#endif

// Tools > Batch Wizard (F2): a folder added in the wizard's window, processed through the engine, and its report
// written and opened through the desktop's opener (a recording one on PATH).
TEST_F(ValidatedWindow, ToolsBatchWizardRunsAFolderAndOpensItsReport) {
  const std::string dir = testenv::freshDir("batch-wizard-run");
  std::filesystem::create_directories(dir + "/bin");
  std::filesystem::create_directories(dir + "/site");
  std::filesystem::create_directories(dir + "/out");
  testenv::writeFile(dir + "/bin/xdg-open", "#!/bin/sh\necho \"$@\" >> '" + dir + "/opened'\n");
  std::filesystem::permissions(dir + "/bin/xdg-open", std::filesystem::perms::owner_all);
  for (const char *name : {"a.html", "b.html"})
    testenv::writeFile(dir + "/site/" + name, "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>"
                                              "T</title></head><body><p><b>x</p></body></html>\n");
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir + "/bin:" + path).c_str(), 1);
  TBRDQEForm &window = validated(faultsPage);
  window.action(QStringLiteral("ToolsBatchWizard"))->trigger();
  TBatchWizardForm *form = batchWizardForm();
  ASSERT_NE(form, nullptr);
  form->chooseFiles = [] { return std::vector<StrStore>(); }; // the first window's question adds nothing
  form->chooseFolder = [&] { return StrStore(u16::fromUtf8(dir + "/site")); };
  form->model().options().htmlreportfilename = StrStore(u16::fromUtf8(dir + "/out/report.html"));
  form->model().options().flags |= bwflags::autoOpenReport;
  QApplication::processEvents();
  form->addFolderClicked();
  form->startClicked();
  QElapsedTimer clock;
  clock.start();
  while (form->model().busy() && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_FALSE(form->model().busy());
  EXPECT_TRUE(std::filesystem::exists(dir + "/out/report.html"));
  while (!std::filesystem::exists(dir + "/opened") && clock.elapsed() < 70000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_NE(testenv::readFile(dir + "/opened").find(dir + "/out/report.html"), std::string::npos);
  EXPECT_TRUE(form->progressPane()->toPlainText().contains(QStringLiteral("2 target(s) validated")))
      << form->progressPane()->toPlainText().toStdString();
  setenv("PATH", path.c_str(), 1);
  batchWizard().saveAndFree();
}

// Without a saved placement the Batch Wizard's window opens over the main window, its owner; hidden, it keeps where
// it was for its next showing.
TEST_F(ValidatedWindow, TheBatchWizardOpensOverItsOwner) {
  TBRDQEForm &window = validated(faultsPage);
  window.resize(1000, 700);
  window.move(400, 250);
  window.show();
  QApplication::processEvents();
  globals_->options->batchWizardFormPosition.clear();
  window.action(QStringLiteral("ToolsBatchWizard"))->trigger();
  TBatchWizardForm *form = batchWizardForm();
  ASSERT_NE(form, nullptr);
  form->chooseFiles = [] { return std::vector<StrStore>(); }; // the first window's question adds nothing
  QApplication::processEvents();
  // Centred on the main window (within the rounding of its frame).
  const QPoint centre = form->frameGeometry().center(), owner = window.frameGeometry().center();
  EXPECT_LE((centre - owner).manhattanLength(), 8)
      << centre.x() << "," << centre.y() << " is not the centre of the main window, " << owner.x() << "," << owner.y();
  batchWizard().exitWindow();
  EXPECT_FALSE(globals_->options->batchWizardFormPosition.isEmpty());
  batchWizard().saveAndFree();
}

// A file handed over while the Batch Wizard runs waits in the wizard's own queue and opens when the run ends: the
// window hands its pending commands back to the editor's queue.
TEST_F(ValidatedWindow, AFileHandedOverDuringABatchRunOpensWhenTheRunEnds) {
  const std::string dir = testenv::freshDir("batch-wizard-hand-back");
  std::filesystem::create_directories(dir + "/site");
  for (const char *name : {"a.html", "b.html"})
    testenv::writeFile(dir + "/site/" + name, "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>"
                                              "T</title></head><body><p>x</p></body></html>\n");
  const std::string handed = dir + "/handed-over.html";
  testenv::writeFile(handed, "<!DOCTYPE html>\n<title>Handed over</title>\n");
  TBRDQEForm &window = validated(faultsPage);
  window.action(QStringLiteral("ToolsBatchWizard"))->trigger();
  TBatchWizardForm *form = batchWizardForm();
  ASSERT_NE(form, nullptr);
  form->chooseFiles = [] { return std::vector<StrStore>(); };
  form->chooseFolder = [&] { return StrStore(u16::fromUtf8(dir + "/site")); };
  form->model().options().htmlreportfilename = StrStore(u16::fromUtf8(dir + "/report.html"));
  QApplication::processEvents();
  form->addFolderClicked();
  form->startClicked();
  form->startClicked(); // paused: the run stays busy while the hand-over arrives
  ASSERT_TRUE(form->model().busy());
  auto handedOverOpen = [&] {
    for (fileinfoclass *document : window.documents().documents())
      if (document && document->file.path == u16::fromUtf8(handed)) return true;
    return false;
  };
  window.model().queue().queueCommand(editor::cmdOpen, u16::fromUtf8(handed), 0);
  // The idle calls that drain the queue (processEvents returns without waiting, so the loop never goes idle).
  auto idle = [&] {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    window.model().runIdle();
  };
  for (int i = 0; i < 5; ++i) idle();
  EXPECT_TRUE(window.model().queue().empty());
  EXPECT_TRUE(batchWizard().holdsCommand(editor::QueuedCommand{std::u16string(editor::cmdOpen), u16::fromUtf8(handed)}));
  EXPECT_FALSE(handedOverOpen());
  form->startClicked(); // resumed, to its end
  QElapsedTimer clock;
  clock.start();
  while ((form->model().busy() || !handedOverOpen()) && clock.elapsed() < 60000) idle();
  EXPECT_FALSE(form->model().busy());
  EXPECT_TRUE(handedOverOpen());
  EXPECT_FALSE(batchWizard().holdsCommand(editor::QueuedCommand{std::u16string(editor::cmdOpen), u16::fromUtf8(handed)}));
  batchWizard().saveAndFree();
}

// Without the engine's dialogs library the options command says in one box that the window could not be opened.
TEST_F(ValidatedWindow, WithoutTheDialogsLibraryTheOptionsCommandSaysTheWindowCouldNotBeOpened) {
  TBRDQEForm &window = validated(faultsPage);
  window.action(QString::fromLatin1(mainwin::cmd::checkerOptions.name))->trigger();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, u"Brindle: Options Window Not Opened");
  EXPECT_EQ(boxes_.shown[0].mainInstruction, u"The Vizavodod Uzazaz Options window could not be opened.");
}

#ifdef BRD_DIALOGS_SO
// Ctrl+F4 opens the engine's options window from its dialogs library; 25 typed as the maximum errors and OK: the
// shutdown writes it, and a configuration that reads the registry afresh has it. Opened again, PHP checking is
// turned on, and a page with a PHP syntax error gets PHP's message.
TEST_F(ValidatedWindow, CtrlF4OpensTheEngineOptionsWindowAndOkKeepsWhatWasTyped) {
  globals_.reset();
  makeState(true);
  TBRDQEForm &window = validated(faultsPage);
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
  bool shown = false;
  QTimer::singleShot(0, [&] {
    QWidget *form = QApplication::activeModalWidget();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("TValOptionsForm"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vizavodod Uzazaz Options - Brindle 2026"));
    shown = true;
    auto *tree = form->findChild<QTreeWidget *>(QStringLiteral("ZazuverivOptionsTreeView"));
    ASSERT_NE(tree, nullptr);
    const auto nodes = tree->findItems(QStringLiteral("Message Output"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(nodes.size(), 1);
    tree->setCurrentItem(nodes.first());
    auto *maxErrors = form->findChild<QLineEdit *>(QStringLiteral("MaxErrorsEdit"));
    ASSERT_NE(maxErrors, nullptr);
    EXPECT_TRUE(maxErrors->isVisible());
    EXPECT_FALSE(ui::screenshot(*form, QStringLiteral("options-from-editor")).isEmpty());
    maxErrors->clear();
    QTest::keyClicks(maxErrors, QStringLiteral("25"));
    form->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
  });
  QTest::keyClick(&window, Qt::Key_F4, Qt::ControlModifier);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(boxes_.shown.empty());

  // PHP checking turned on with the PHP program's path on the "PHP Checker" page and OK: validating a page with a PHP
  // syntax error then lists PHP's message in the Results window (in this window: each load of another copy of the
  // engine library takes static thread-local room).
  bool driven = false;
  std::function<void(int)> drive = [&](int tries) {
    QWidget *form = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
      if (widget->objectName() == QLatin1String("TValOptionsForm") && widget->isVisible()) form = widget;
    if (!form) {
      if (tries > 0) QTimer::singleShot(50, [&drive, tries] { drive(tries - 1); });
      return;
    }
    auto *tree = form->findChild<QTreeWidget *>(QStringLiteral("ZazuverivOptionsTreeView"));
    ASSERT_NE(tree, nullptr);
    const auto nodes = tree->findItems(QStringLiteral("PHP Checker"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(nodes.size(), 1);
    tree->setCurrentItem(nodes.first());
    auto *path = form->findChild<QLineEdit *>(QStringLiteral("PHPPathEdit"));
    auto *enable = form->findChild<QCheckBox *>(QStringLiteral("PHPEnableCheckBox"));
    auto *ok = form->findChild<QPushButton *>(QStringLiteral("OKBtn"));
    ASSERT_TRUE(path && enable && ok);
    EXPECT_FALSE(enable->isChecked());
    path->setText(QString::fromStdU16String(sysinfo::findProgram(u"php")));
    enable->click();
    driven = true;
    ok->click();
  };
  QTimer::singleShot(0, [&drive] { drive(100); });
  window.action(QString::fromLatin1(mainwin::cmd::checkerOptions.name))->trigger();
  ASSERT_TRUE(driven) << "the options window did not open";

  ASSERT_EQ(window.openFile(QStringLiteral(BRD_TEST_DATA "/php-syntax-error.php")), 0);
  window.action(QStringLiteral("ValidateIt"))->trigger();
  bool listed = false;
  std::string texts;
  for (const EditorMessage *message : mainList(window.resultsWindow().pane())) {
    if (!message) continue;
    const std::string text = u16::toUtf8(message->text);
    texts += text + "\n";
    listed = listed || (text.rfind("[PHP] Parse error: syntax error", 0) == 0 && message->line == 4);
  }
  EXPECT_TRUE(listed) << texts;

  // The shutdown writes the options to the registry; a configuration made afresh reads them from there (this
  // process loads the engine library once more only at a cost: each copy takes static thread-local room).
  shutdownEditor(editorGlobals(), editorEngine());
  const int64_t fresh = editorEngine().QNBGetNewHandle(0x1 | 0x8 | 0x20); // configuration, registry read, not default
  ASSERT_GE(fresh, 0);
  int64_t maxErrors = 0;
  ASSERT_EQ(editorEngine().QNBGetInteger(fresh, 4001, &maxErrors), 0);
  EXPECT_EQ(maxErrors, 25);
}
#endif

// The window's settings outlive it: line numbers, word wrap, split view, "Show Advanced Options" and a tip's "Do not
// show this again" changed in one run are there after the shutdown and a new start on the same settings.
TEST_F(ValidatedWindow, ChangedWindowSettingsAreKeptAcrossARestart) {
  ASSERT_TRUE(loadEditorSettings(*editorGlobals()));
  TBRDQEForm &window = validated(faultsPage);
  const mainwin::WindowOptions before = window.model().options();
  struct Toggle {
    const char *action;
    uint32_t mainwin::WindowOptions::*word;
    uint32_t bit;
  };
  static constexpr Toggle toggles[] = {
      {"ViewLineNumbers", &mainwin::WindowOptions::flags40, mainwin::f40LineNumbers},
      {"OptionsWordWrap", &mainwin::WindowOptions::flags40, mainwin::f40WordWrap},
      {"ViewSplitView", &mainwin::WindowOptions::flags40, mainwin::f40SplitView},
      {"OptionsConfigurationShowAdvanced", &mainwin::WindowOptions::flags2V45, mainwin::f2AdvancedConfiguration},
  };
  for (const Toggle &toggle : toggles) window.action(QString::fromLatin1(toggle.action))->trigger();
  // A tip answered with "Do not show this again".
  constexpr uint32_t tipBit = 0x20000000;
  window.model().options().tipFlags |= tipBit;
  bool tipShown = false;
  QTimer::singleShot(0, [&] {
    auto *tip = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(tip, nullptr);
    tipShown = true;
    auto *notAgain = tip->findChild<QCheckBox *>(QStringLiteral("NotAgainCheckBox"));
    ASSERT_NE(notAgain, nullptr);
    notAgain->setChecked(true);
    tip->accept();
  });
  window.showTip(u"Many documents are open.", &window.model().options().tipFlags, tipBit);
  ASSERT_TRUE(tipShown);

  // The shutdown writes the settings; a new application state reads them and builds the window again.
  shutdownEditor(editorGlobals(), editorEngine());
  window_.reset();
  globals_.reset();
  setEditorEngine(EngineApi());
  makeState();
  ASSERT_TRUE(loadEditorSettings(*editorGlobals()));
  TBRDQEForm &again = validated(faultsPage);
  const mainwin::WindowOptions &after = again.model().options();
  for (const Toggle &toggle : toggles) {
    EXPECT_EQ(after.*toggle.word & toggle.bit, (before.*toggle.word & toggle.bit) ^ toggle.bit) << toggle.action;
  }
  EXPECT_EQ(after.tipFlags & tipBit, 0u);
  EXPECT_EQ(again.action(QStringLiteral("ViewLineNumbers"))->isChecked(), (after.flags40 & mainwin::f40LineNumbers) != 0);
  again.resize(1000, 700);
  again.show();
  QApplication::processEvents();
  EXPECT_FALSE(ui::screenshot(again, QStringLiteral("main-window-after-restart")).isEmpty());
}

// The edit view as a new user first meets it: the page coloured by the syntax scheme of its kind, a fixed-pitch
// font, and the text area taking a fair part of the window beside the results window.
TEST_F(ValidatedWindow, TheEditViewColoursThePageInAFixedPitchFontWithRoomForTheText) {
  ASSERT_TRUE(loadEditorSettings(*editorGlobals()));
  TBRDQEForm &window = validated(faultsPage);
  window.show();
  QApplication::processEvents();
  QPlainTextEdit *view = window.currentEditView();
  EXPECT_TRUE(QFontInfo(view->font()).fixedPitch()) << view->font().family().toStdString();
  // "<h1>Opening hours</h1>": the tag has a colour of its own, the text none.
  const QTextBlock block = view->document()->find(QStringLiteral("<h1>")).block();
  ASSERT_TRUE(block.isValid());
  bool tagColoured = false;
  for (const QTextLayout::FormatRange &range : block.layout()->formats())
    tagColoured = tagColoured || (range.start == block.text().indexOf(QStringLiteral("<h1>")) &&
                                  range.format.foreground().style() != Qt::NoBrush);
  EXPECT_TRUE(tagColoured);
  // The text area keeps at least a third of the window's height.
  EXPECT_GE(view->height() * 3, window.height()) << view->height() << " of " << window.height();
  EXPECT_FALSE(ui::screenshot(window, QStringLiteral("main-window-first-start")).isEmpty());
}

// The colour a tab row paints a little inside the left edge of a tab (away from its caption).
QColor tabFill(DocumentTabRow &row, int tab) {
  const QImage image = row.grab().toImage();
  const QRect rect = row.tabRect(tab);
  return image.pixelColor(rect.left() + 4, rect.center().y());
}

// Within one step of rounding in every channel.
bool nearColour(const QColor &a, const QColor &b) {
  return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

TEST_F(ValidatedWindow, AValidatedTabTakesTheResultsColourAndTheOpenDocumentsRowUntilTyped) {
  window_ = makeMainWindow(*globals_);
  window_->model().runIdle();
  window_->runCommand(QStringLiteral("ViewOpenDocuments")); // the list follows the documents while it is shown
  window_->model().ready = true;
  window_->model().options().flags5 |= mainwin::f5ColourTabsByResults;
  TBRDQEForm &window = *window_;
  ASSERT_EQ(window.openFile(twoFaultsPage), 0);
  window.show();
  window.action(QStringLiteral("ValidateIt"))->trigger();
  QApplication::processEvents();
  fileinfoclass *document = window.currentFileInfo();
  ASSERT_NE(document, nullptr);
  ASSERT_GE(document->results.handle, 0);
  const int64_t errors = document->getInteger(1), warnings = document->getInteger(2);
  ASSERT_GT(errors, 0) << warnings;

  auto *row = window.findChild<DocumentTabRow *>(QStringLiteral("LMDTabControl1"));
  ASSERT_NE(row, nullptr);
  const int tab = window.documents().tabs().row(0).findTabIndexOfDocument(document);
  ASSERT_GE(tab, 0);
  // Errors, no interface style: 0xA6A6FF stored (blue in the high byte), the selected tab drawn a little lighter.
  EXPECT_EQ(row->tabColor(tab), QColor(0xFF, 0xA6, 0xA6));
  EXPECT_TRUE(nearColour(tabFill(*row, tab), QColor(0xFF, 0xA6, 0xA6).lighter(115))) << tabFill(*row, tab).name().toStdString();
  EXPECT_EQ(row->tabText(tab), QStringLiteral("two-faults.html"));

  auto *opened = window.findChild<QTreeWidget *>(QStringLiteral("OpenedListView"));
  ASSERT_NE(opened, nullptr);
  QTreeWidgetItem *item = nullptr;
  for (int i = 0; i < opened->topLevelItemCount(); ++i) {
    if (opened->topLevelItem(i)->text(0) == QStringLiteral("two-faults.html")) item = opened->topLevelItem(i);
  }
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(1), QStringLiteral("%1e,%2w").arg(errors, 2, 10, QLatin1Char('0')).arg(warnings, 2, 10, QLatin1Char('0')));
  EXPECT_EQ(item->text(1), QStringLiteral("01e,01w")); // the missing alt text and the self-closed br
  EXPECT_FALSE(item->text(2).isEmpty());
  EXPECT_NE(item->text(2), QStringLiteral("Unknown"));
  EXPECT_EQ(item->text(3), twoFaultsPage);

  // One typed character: the plain tab again, and the modified mark.
  QPlainTextEdit *view = window.currentEditView();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_X);
  QApplication::processEvents();
  EXPECT_NE(document->flags & fileinfoclass::flagChangedSinceValidation, 0u);
  EXPECT_FALSE(row->tabColor(tab).isValid());
  EXPECT_EQ(row->tabText(tab), QStringLiteral("two-faults.html**"));
  EXPECT_FALSE(nearColour(tabFill(*row, tab), QColor(0xFF, 0xA6, 0xA6).lighter(115)));
  EXPECT_TRUE(boxes_.shown.empty());
}

// A new document takes its kind from its text (the window's kind decision colours it and renews its Open Documents
// row), and the edit view paints the caret's line in the configured selected-line colour.
TEST_F(ValidatedWindow, ANewDocumentsKindFollowsItsTextAndTheCaretLineIsPainted) {
  window_ = makeMainWindow(*globals_);
  window_->model().runIdle();
  window_->runCommand(QStringLiteral("ViewOpenDocuments")); // the list follows the documents while it is shown
  window_->model().ready = true;
  TBRDQEForm &window = *window_;
  window.show();
  ASSERT_EQ(window.documents().newDocument(-1, 0, u"body {\n  color: red;\n}\n"), mainwin::openOpened);
  QApplication::processEvents();
  fileinfoclass *document = window.currentFileInfo();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->documentOptions.documentKind, dockind::styleSheet);
  auto *opened = window.findChild<QTreeWidget *>(QStringLiteral("OpenedListView"));
  ASSERT_NE(opened, nullptr);
  bool listed = false;
  for (int i = 0; i < opened->topLevelItemCount(); ++i)
    listed = listed || opened->topLevelItem(i)->text(2) == QStringLiteral("CSS");
  EXPECT_TRUE(listed);

  QPlainTextEdit *view = window.currentEditView();
  const QColor line = view->property("selectedLineColor").value<QColor>();
  ASSERT_TRUE(line.isValid());
  QTextCursor cursor = view->textCursor();
  cursor.setPosition(view->document()->findBlockByNumber(1).position());
  view->setTextCursor(cursor);
  QApplication::processEvents();
  const QImage image = view->viewport()->grab().toImage();
  const QRect caret = view->cursorRect();
  EXPECT_EQ(image.pixelColor(view->viewport()->width() - 4, caret.center().y()), line);
  const QRect other = view->cursorRect(QTextCursor(view->document()->findBlockByNumber(0)));
  EXPECT_NE(image.pixelColor(view->viewport()->width() - 4, other.center().y()), line);
}

// The window with three tabs: a modified document, a validated one with errors and a web document, without an
// interface style and, in a window made after the dark style was applied (as a start with it makes it), under it.
TEST_F(ValidatedWindow, ThreeTabsLightAndDark) {
  auto threeTabs = [this](const QString &shot) {
    window_ = makeMainWindow(*globals_);
    window_->model().runIdle();
    window_->model().ready = true;
    window_->model().options().flags5 |= mainwin::f5ColourTabsByResults;
    TBRDQEForm &window = *window_;
    EXPECT_EQ(window.openFile(faultsPage), 0);
    window.currentEditView()->setFocus();
    QTest::keyClick(window.currentEditView(), Qt::Key_X);
    EXPECT_EQ(window.openFile(twoFaultsPage), 0);
    window.action(QStringLiteral("ValidateIt"))->trigger();
    EXPECT_EQ(window.documents().newDocument(0, mainwin::openBlank, u"<!DOCTYPE html>\n<title>Web</title>\n"),
              mainwin::openOpened);
    fileinfoclass *web = window.currentFileInfo();
    if (web != nullptr) {
      web->file.webAddress = u"https://www.example.org/docs/guide/";
      window.documents().renewTab(web);
    }
    window.resize(1000, 650);
    window.show();
    QApplication::processEvents();
    auto *row = window.findChild<DocumentTabRow *>(QStringLiteral("LMDTabControl1"));
    QStringList captions;
    for (int i = 0; row != nullptr && i < row->count(); ++i) captions << row->tabText(i);
    EXPECT_FALSE(ui::screenshot(window, shot).isEmpty());
    return std::make_pair(row, captions);
  };
  auto [row, captions] = threeTabs(QStringLiteral("main-window-three-tabs-light"));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(captions.contains(QStringLiteral("page.html**"))) << captions.join(u',').toStdString();
  EXPECT_TRUE(captions.contains(QStringLiteral("two-faults.html")));
  EXPECT_TRUE(captions.contains(QStringLiteral("guide/")));
  const int validated = static_cast<int>(captions.indexOf(QStringLiteral("two-faults.html")));
  EXPECT_EQ(row->tabColor(validated), QColor(0xFF, 0xA6, 0xA6));
  window_.reset();

  const QPalette lightPalette = QApplication::palette();
  const QString lightStyle = QApplication::style()->name();
  globals_->appStyle = 1;
  applyVisualStyle();
  auto [darkRow, darkCaptions] = threeTabs(QStringLiteral("main-window-three-tabs-dark"));
  ASSERT_NE(darkRow, nullptr);
  EXPECT_EQ(darkRow->tabColor(validated), QColor(0x60, 0, 0)); // 0x000060 stored
  EXPECT_EQ(window_->currentEditView()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  window_.reset();
  QApplication::setStyle(QStyleFactory::create(lightStyle));
  QApplication::setPalette(lightPalette);
  globals_->appStyle = 0;
}

#ifdef BRD_PROMPTWORKER
// promptworker's messages for a page: type and text of each, in order.
std::vector<std::pair<QString, QString>> promptworkerMessages(const QString &page) {
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const proc::RunResult run = proc::run({u"" BRD_PROMPTWORKER, u"-E(stdout),0,0", page.toStdU16String()}, options);
  std::vector<std::pair<QString, QString>> messages;
  QString type;
  for (const QString &line : QString::fromStdString(run.output).split(QLatin1Char('\n'))) {
    if (line.startsWith(QStringLiteral("MESSAGETYPE="))) type = line.mid(12);
    if (line.startsWith(QStringLiteral("MESSAGE="))) messages.emplace_back(type, line.mid(8));
  }
  return messages;
}

TEST_F(ValidatedWindow, HasTheMessagesThatPromptworkerGivesForThePage) {
  TBRDQEForm &window = validated(twoFaultsPage);
  fileinfoclass *document = window.currentFileInfo();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  const auto expected = promptworkerMessages(twoFaultsPage);
  const auto &messages = document->results.messages.items;
  ASSERT_GT(messages.size(), 0u);
  ASSERT_EQ(expected.size(), messages.size());
  EXPECT_EQ(static_cast<size_t>(document->results.messages.summary[summaryentry::messages]), messages.size());
  for (size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(QString::fromStdU16String(messages[i]->typeName).toUpper(), expected[i].first) << i;
    EXPECT_EQ(QString::fromStdU16String(messages[i]->text), expected[i].second) << i;
  }
  EXPECT_TRUE(boxes_.shown.empty());
}
#endif

TEST_F(ValidatedWindow, AnEngineThatCannotBeLoadedEndsTheStartAfterOneBox) {
  globals_->config.programFolder.setString(u16::fromUtf8(testenv::freshDir("editor-no-engine")).c_str());
  EXPECT_THROW(makeMainWindow(*globals_), std::runtime_error);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, u"Brindle: Can't Load Required DLL");
  EXPECT_TRUE(globals_->vol.hasState(volatileclass::stateFatal));
  EXPECT_FALSE(globals_->vol.isLibraryLoaded());
  EXPECT_EQ(globals_->vol.firstIdleStepDone, 0);
  EXPECT_EQ(mainWindowServices(), nullptr);
}

} // namespace
#endif // BRD_ENGINE_DIR
