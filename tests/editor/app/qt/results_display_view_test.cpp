// The results of a real validation in the provisional main window: the page chosen for them, the Main caption and
// its summary count, going to the first error or warning (the caret on its bookmark, the list row selected) and
// the selection handed back by the refresh of the page in front.
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeView>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_message.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/fileinfoclass.h"
#include "editor/app/qt/provisional_main_window.h"
#include "editor/app/qt/results_views_qt.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

namespace {

#ifdef BRD_ENGINE_DIR
TEST(ResultsDisplayView, AfterValidatingTheMainPageComesForwardAndTheFirstErrorIsGoneTo) {
  const std::string folder = testenv::freshDir("editor-results-display");
  std::filesystem::copy_file(BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so", folder + "/qnbvalidatorV260-x64.so");
  auto globals = editortest::makeGlobals();
  globals->config.programFolder.setString(u16::fromUtf8(folder).c_str());
  editortest::BoxRecorder boxes;
  {
    ProvisionalMainWindow window;
    ASSERT_TRUE(window.openFile(QStringLiteral(BRD_TEST_DATA "/two-faults.html")));
    ASSERT_GT(window.validate(), 0);
    fileinfoclass *document = window.getCurrentFileInfo();
    ASSERT_NE(document, nullptr);
    ResultsPane &pane = *window.ResultsPanel;

    // From the Grouped page the Main page comes forward: the main list has an error.
    pane.ResultsPageControl->setCurrentIndex(resultspage::grouped);
    document->chooseResultsPage();
    EXPECT_EQ(pane.ResultsPageControl->currentIndex(), resultspage::main);
    ResultsShown shown = document->showResults(showflag::selectedMessage);
    EXPECT_EQ(shown.refresh, 0);
    EXPECT_EQ(shown.selected, nullptr) << "nothing is selected yet";
    const QString mainCaption =
        QStringLiteral("Main (%1)").arg(document->getSummaryCount(summaryentry::mainTotal));
    EXPECT_EQ(QString::fromStdU16String(shown.tabs.captions[resultstab::main]), mainCaption);
    EXPECT_EQ(pane.ResultsPageControl->tabText(resultspage::main), mainCaption);

    // The first error or warning with a line: its row selected, the caret on its bookmark, its text in the details.
    document->flags |= fileinfoclass::flagViewUpdatePending;
    document->goToFirstMessage(nullptr, 0);
    EXPECT_EQ(document->flags & fileinfoclass::flagViewUpdatePending, 0u);
    EditorMessage *first = nullptr;
    for (int row = 0; row < pane.mainModel->rowCount() && !first; ++row) {
      EditorMessage *message = pane.mainModel->messageAt(pane.mainModel->index(row, 0));
      if (message && message->line >= 1 &&
          (message->type == messagetype::error || message->type == messagetype::warning))
        first = message;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(document->currentMessage, first);
    EXPECT_EQ(pane.mainModel->messageAt(pane.ResultsListView->currentIndex()), first);
    ASSERT_GE(first->bookmarkNumber, 0);
    EXPECT_EQ(window.LMDEdit1->textCursor().selectionStart(), document->messageBookmarks.offset(first->bookmarkNumber));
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
    EXPECT_EQ(document->currentMessage, error);

    window.show();
    pane.ResultsPageControl->setCurrentIndex(resultspage::main);
    EXPECT_FALSE(ui::screenshot(window, QStringLiteral("editor_results_first_message")).isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
  }
  globals.reset();
  setEditorEngine(EngineApi());
}
#endif

} // namespace
