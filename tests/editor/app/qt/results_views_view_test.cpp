// The results views offscreen over fake results: bookmarks in a real text view through typing and deleting, the
// results tabs with their prompt, captions, lists and trees (the tree's layouts made once), the Line list of the
// caret line, and a focus line highlighted until its timer ran out.
#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/fake_clock.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/job_engine_fake.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/qt/results_views_qt.h"
#include "ui/qt/text_controls.h"
#include "ui/qt/view_test_harness.h"

namespace {

// A main window of the views under test: the pane's views and the text view of the document.
class PaneWindow : public MainWindowServices {
public:
  // Registers the window as the process-wide services, through which the code under test finds the
  // views and the document.
  PaneWindow() { setMainWindowServices(this); }
  ~PaneWindow() override { setMainWindowServices(nullptr); }
  void setStatusBarText(std::u16string_view, uint32_t) override {}
  int32_t messageBox(std::u16string_view, std::u16string_view, uint32_t, std::u16string_view,
                     TaskDialogParams *) override {
    // Answers every box with 1 at once, so no modal dialog can stall a test.
    return 1;
  }
  fileinfoclass *getCurrentFileInfo() override { return document; }
  bool isActiveForm() const override { return true; }
  // Without a pane there are no views, the page in front is none and a refresh does nothing, so a
  // test can work on the document before it makes a pane.
  ResultsViews *resultsViews() override { return pane ? &pane->views() : nullptr; }
  int32_t resultsPageInFront() const override { return pane ? pane->pageInFront() : resultspage::none; }
  void refreshResultsViews() override {
    if (pane) pane->refreshViews();
  }
  ui::EditorControl *mainEditViewOf(fileinfoclass *of) override { return of ? of->editDocument.get() : nullptr; }
  // Not owned. A test points it at a pane on its own stack and sets it back to null before that
  // pane is destroyed.
  ResultsPane *pane = nullptr;
  fileinfoclass *document = nullptr;
};

class ResultsViewsTest : public testing::Test {
protected:
  void SetUp() override {
    globals = editortest::makeGlobals();
    globals->viewSettings->flags |= 0x20000000 | 0x1000000 | 0x2000000; // error and warning lines coloured
    edit = std::make_unique<QPlainTextEdit>();
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setPlainText(QStringLiteral("<html>\n<head><title>Page</title></head>\n<body>\n<p>First <b>bold\n"
                                      "<img src=a.png>\n</body>\n</html>"));
    document = std::make_unique<fileinfoclass>(nullptr, std::make_unique<ui::PlainTextEditControl>(edit.get()));
    window.document = document.get();
    // The lambda looks the document up at each call instead of keeping a pointer, so it yields
    // null once TearDown has reset it.
    followEditsWithBookmarks(edit->document(), edit.get(), [this] { return document.get(); });
  }
  void validate() {
    engine.results[70].addMessage(1, 4, 0, u"The b element is not closed.");
    engine.results[70].addMessage(2, 5, 0, u"The img element has no alt attribute.");
    engine.results[70].addMessage(2, 5, messagesource::accessibility, u"An image without a text alternative.",
                                  u"Images");
    engine.results[70].addMessage(3, 5, messagesource::css, u"No style sheet is linked.", u"Style sheets");
    engine.results[70].addMessage(2, 4, 0, u"The b element is presentational.", u"Obsolete");
    document->setResultHandle(70, 0);
    document->importMessages();
    document->placeMessageBookmarks(0);
  }
  void TearDown() override {
    // The document's control wraps the edit box, so the document has to go first.
    document.reset();
    edit.reset();
  }

  // Declared first, so the fake engine is still there while the globals and the document are
  // destroyed.
  editortest::JobEngineFake engine;
  std::unique_ptr<EditorGlobals> globals;
  PaneWindow window;
  std::unique_ptr<QPlainTextEdit> edit;
  std::unique_ptr<fileinfoclass> document;
};

TEST_F(ResultsViewsTest, TypingAboveAMessageMovesItsBookmarkAndDeletingItsLineLosesIt) {
  validate();
  EditorMessage &bold = *document->results.messages.items[0];
  ASSERT_GE(bold.bookmarkNumber, 0);
  QTextCursor cursor(edit->document());
  cursor.movePosition(QTextCursor::Start);
  cursor.insertText(QStringLiteral("<!DOCTYPE html>\n"));
  document->updateMessageLinesFromBookmarks();
  EXPECT_EQ(bold.line, 5);
  ASSERT_FALSE(engine.indexedSets.empty());
  EXPECT_EQ(engine.indexedSets.front().id, 15001);
  // The engine is told the new line as well. Its index 1 stands for items[0], so it counts
  // messages from 1.
  EXPECT_EQ(engine.indexedSets.front().index, 1);
  EXPECT_EQ(engine.indexedSets.front().value, 5);
  ResultsPane pane;
  window.pane = &pane;
  pane.showResults(document.get(), fillflag::force);
  EXPECT_EQ(pane.mainModel->data(pane.mainModel->index(0, listcolumn::line), Qt::DisplayRole).toString(), "5");

  // The whole line deleted, its break with it.
  QTextCursor line(edit->document()->findBlockByNumber(4));
  // Moving to the next block while keeping the anchor selects the line's text together with its
  // break. Removing the text alone would leave an empty line for the bookmark to stay on.
  line.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
  line.removeSelectedText();
  document->updateMessageLinesFromBookmarks();
  // With its line gone the message has neither line nor bookmark, and both become -1.
  EXPECT_EQ(bold.line, -1);
  EXPECT_EQ(bold.bookmarkNumber, -1);
  EXPECT_EQ(document->results.messages.items[1]->line, 5); // the img message moved up to line 5 again
  // The pane dies at the end of this test, before the fixture's window, so the pointer is cleared
  // here.
  window.pane = nullptr;
}

TEST_F(ResultsViewsTest, TheTabsShowThePromptThenTheListsAndTrees) {
  ResultsPane pane;
  window.pane = &pane;
  pane.resize(640, 320);
  pane.showResults(document.get(), 0);
  EXPECT_EQ(pane.ResultsPageControl->tabText(0), "Main ()");
  EXPECT_EQ(pane.ResultsPageControl->tabText(6), "Access ()");
  // The pane itself is never shown, so isVisible() would be false for everything. isVisibleTo()
  // tells whether the widget would appear if the pane did.
  EXPECT_FALSE(pane.ResultsListView->isVisibleTo(&pane));
  const QLabel *prompt = pane.ResultsPageControl->widget(0)->findChild<QLabel *>(QStringLiteral("MessagesPanel"));
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->isVisibleTo(&pane));
  EXPECT_EQ(prompt->text(), "Validate the document (F6 or click here) to see the messages.");

  validate();
  pane.showResults(document.get(), fillflag::force);
  EXPECT_EQ(pane.ResultsPageControl->tabText(0),
            QStringLiteral("Main (%1)").arg(document->getSummaryCount(summaryentry::mainTotal)));
  EXPECT_EQ(pane.ResultsPageControl->tabText(3), "Line");
  EXPECT_EQ(pane.mainModel->rowCount(), document->getSummaryCount(summaryentry::mainTotal));
  EXPECT_TRUE(pane.ResultsListView->isVisibleTo(&pane));
  EXPECT_FALSE(ui::screenshot(pane, QStringLiteral("editor_results_main_list")).isEmpty());
  // A click on the Line header sorts every list by line, ascending.
  pane.ResultsListView->header()->sectionClicked(listcolumn::line);
  EXPECT_EQ(pane.mainModel->data(pane.mainModel->index(1, listcolumn::line), Qt::DisplayRole).toString(), "4");
  EXPECT_TRUE(pane.ResultsListView->header()->isSortIndicatorShown());
  // The click was on the main list's header, yet the header of the Errors list must show the same
  // sort column.
  EXPECT_EQ(pane.ResultsErrorsListView->header()->sortIndicatorSection(), listcolumn::line);

  pane.ResultsPageControl->setCurrentIndex(4);
  // Three messages carry a group name, but Images and Style sheets came from the accessibility and
  // css sources, which leaves Obsolete as the one group here.
  ASSERT_EQ(pane.groupedModel->rowCount(), 1);
  EXPECT_EQ(pane.groupedModel->data(pane.groupedModel->index(0, 0), Qt::DisplayRole).toString(),
            "<img src=\"idx:1\"> <b>Obsolete</b>");
  EXPECT_FALSE(ui::screenshot(pane, QStringLiteral("editor_results_grouped_tree")).isEmpty());
  const int64_t layouts = pane.treeDelegate->layoutsMade();
  EXPECT_GT(layouts, 0);
  // The screenshot has already painted the tree. repaint() draws at once, so an unchanged count
  // proves that the stored layouts were used again.
  pane.ResultsTreeViewNew->viewport()->repaint();
  EXPECT_EQ(pane.treeDelegate->layoutsMade(), layouts);

  // The Line list of the caret line: its messages, the first in the details box.
  QTextCursor caret(edit->document()->findBlockByNumber(4));
  edit->setTextCursor(caret);
  pane.ResultsPageControl->setCurrentIndex(3);
  document->showResults(showflag::lineListOnly);
  EXPECT_EQ(pane.ResultsPageControl->widget(3)->findChild<QTreeView *>()->model()->rowCount(), 3);
  EXPECT_TRUE(pane.ResultsMessageEdit->toPlainText().startsWith("The img element has no alt attribute."));
  EXPECT_FALSE(ui::screenshot(pane, QStringLiteral("editor_results_line_list")).isEmpty());
  window.pane = nullptr;
}

TEST_F(ResultsViewsTest, AFocusLineIsHighlightedUntilItsTimerRanOut) {
  editortest::FakeClock clock(5000);
  globals->viewSettings->editorFocusTime = 30;
  globals->viewSettings->editorFocusLineBgColor = 0x80FFFF; // light yellow as 0x00BBGGRR
  FocusLineTimerList timers;
  timers.documentOf = [this](ui::EditorControl *) -> const void * { return edit->document(); };
  EditLineMarks *marks = new EditLineMarks(edit.get(), document->editDocument.get(), timers);
  marks->setDocument(document.get());
  // The marks object is captured by reference, so the variable must stay in scope for as long as
  // the timers may call back.
  attachFocusLineTimers(timers, edit.get(), [&](ui::EditorControl *) { return marks; });
  validate();
  edit->resize(480, 200);
  edit->show();

  // Block 2 is the body line, which has no message, so a mark found there can come only from the
  // focus line. The timer list takes a character offset, not a line number.
  const int64_t offset = edit->document()->findBlockByNumber(2).position();
  timers.add(document->editDocument.get(), offset, 0x80FFFF, 0);
  marks->update();
  const QList<QTextEdit::ExtraSelection> marked = edit->extraSelections();
  bool focus = false, errorLine = false;
  for (const QTextEdit::ExtraSelection &selection : marked) {
    // The colour is stored with blue in the high byte: 0x80FFFF is blue 80, green FF, red FF,
    // which is QColor(0xFF, 0xFF, 0x80) in Qt's order.
    focus = focus || (selection.cursor.blockNumber() == 2 && selection.format.background().color() == QColor(0xFF, 0xFF, 0x80));
    errorLine = errorLine || (selection.cursor.blockNumber() == 3 && selection.format.background().color() == QColor(0x80, 0, 0));
  }
  EXPECT_TRUE(focus);
  EXPECT_TRUE(errorLine);
  edit->viewport()->repaint(); // the first paint starts the timer
  EXPECT_FALSE(ui::screenshot(*edit, QStringLiteral("editor_focus_line")).isEmpty());
  // Puts the fake clock 100 past the 5000 at which the first paint started the timer, beyond the
  // focus time of 30.
  editortest::setTicks(5100);
  // This wait runs on real time, because Qt's own timers do not follow the fake clock. Two seconds
  // bound it if the focus line never expires.
  QElapsedTimer waited;
  waited.start();
  while (timers.size() != 0 && waited.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(timers.size(), 0u);
  // Marks on the message lines may remain, but the body line must have lost its own.
  for (const QTextEdit::ExtraSelection &selection : edit->extraSelections())
    EXPECT_NE(selection.cursor.blockNumber(), 2);
  edit->hide();
}

} // namespace
