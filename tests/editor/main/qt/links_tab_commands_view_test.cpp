// The Links tab's commands in the main window with the built engine library: Check Links and its states, the
// progress hand-over through "-LinkCheckMessage", the columns kept over a restart, copying links, and a check of a
// validated page against the loopback servers from F6 to "completed.".
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStatusBar>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/lifecycle/internal_commands.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/qt/links_list_qt.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/main/link_check_commands.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_links.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

#ifdef BRD_ENGINE_DIR
namespace {

using namespace mainwin;

// One engine copy and one set of globals serve the whole suite, while each test builds its own
// form. Tests therefore have to let their link checks end, because the engine's count of running
// checks is shared by them.
class LinksCommands : public testing::Test {
protected:
  // The load result is kept in a static flag and asserted in SetUp, so a failed load fails each
  // test before its body calls into the engine.
  static void SetUpTestSuite() {
    globals = editortest::makeGlobals();
    loaded = editortest::loadEngineCopy(*globals, "links-commands-engine", BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so");
  }
  // The globals go first, then the engine table is replaced by an empty one, so that the suite
  // leaves no entries of its engine copy behind.
  static void TearDownTestSuite() {
    globals.reset();
    setEditorEngine(EngineApi());
  }
  void SetUp() override { ASSERT_TRUE(loaded); }

  // The two bars are added to the caller's flags with an or, so bits already set there survive.
  // The status bar matters to the helpers below: the link panel they read is a child of it.
  std::unique_ptr<TBRDQEForm> makeForm(const WindowOptions &given = {}) {
    WindowOptions options = given;
    options.flags40 |= f40MainToolbar | f40StatusBar;
    auto form = std::make_unique<TBRDQEForm>(options);
    form->model().runIdle();
    form->model().ready = true;
    form->resize(1000, 600);
    return form;
  }
  // Opens and validates a page (F6), then waits for any check the validation started.
  fileinfoclass *validate(TBRDQEForm &form, const std::string &name, const std::string &body) {
    const std::string page = testenv::freshDir("links-commands-" + name) + "/" + name + ".html";
    testenv::writeFile(page, "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>Links</title>"
                             "</head>\n<body>\n" +
                                 body + "\n</body>\n</html>\n");
    EXPECT_EQ(form.openFile(QString::fromStdString(page)), 0);
    form.action(QStringLiteral("ValidateIt"))->trigger();
    waitForChecks();
    return form.currentFileInfo();
  }
  // Lets the event loop wait (so that the window's idle calls work off its queue) for up to ms.
  static void pump(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // Polls the engine value that stays above zero while a check runs, giving up after 30 seconds
  // without reporting a failure; the caller's next expectation has to notice that. The last 100 ms
  // let messages that the check queued just before its end reach the window, so they do not turn
  // up in the middle of the caller's next step.
  static void waitForChecks() {
    QElapsedTimer waited;
    waited.start();
    while (editorEngine().QNBGetInteger3EZ(16002) > 0 && waited.elapsed() < 30000) pump(50);
    pump(100);
  }
  static QString status(TBRDQEForm &form) {
    return form.findChild<QLabel *>(QStringLiteral("StatusBar_MainText"))->text();
  }
  // The link panel beside the main text: the link check's progress and the document's link summary.
  static QString linkStatus(TBRDQEForm &form) {
    return form.findChild<QLabel *>(QStringLiteral("StatusBar_Links"))->text();
  }
  // Queues the internal command as the link-check thread's hand-over does, and lets the window work it off.
  static void linkCheckMessage(TBRDQEForm &form, const char16_t *number) {
    // The queue is worked off directly instead of through the event loop, so the panel already
    // shows the result when this helper returns and no pump is needed.
    form.model().queue().queueCommand(editor::cmdLinkCheckMessage, number, editor::queueInternal);
    form.model().processQueuedCommands();
  }

  editortest::BoxRecorder boxes;
  // GoogleTest builds a new fixture object for each test, so what the suite shares has to be
  // static. The recorder above is a plain member and starts fresh each time; it outlives the form,
  // which is a local of the test body.
  static inline std::unique_ptr<EditorGlobals> globals;
  static inline bool loaded = false;
};

TEST_F(LinksCommands, ADocumentWithoutLinksKeepsCheckLinksOffAndTheAutomaticStartMakesNoJob) {
  auto form = makeForm();
  ASSERT_NE(validate(*form, "nolinks", "<p>No links here.</p>"), nullptr);
  // The button states are worked out on request, so they are refreshed before they are read.
  form->links().updateLinkCheckButtons();
  EXPECT_FALSE(form->links().checkAction->isEnabled());
  EXPECT_FALSE(form->links().stopAction->isEnabled());
  // Two things are checked: the return value names the reason, and the engine's count of zero on
  // the next line shows that no job was started all the same.
  EXPECT_EQ(form->links().checkLinks(checklinks::keepTab | checklinks::automatic), checkLinksNothingToCheck);
  EXPECT_EQ(editorEngine().QNBGetInteger3EZ(16002), 0);
}

TEST_F(LinksCommands, ProgressAndTheEndArriveAsLinkCheckMessages) {
  testhttp::HttpTestServer server;
  auto form = makeForm();
  ASSERT_NE(validate(*form, "progress", "<p><a href=\"" + server.url('a', "/s/200") + "\">good</a></p>"), nullptr);
  // Taken before the messages are sent, to compare with the main panel afterwards: link progress
  // must not overwrite the validation's result.
  const QString counts = status(*form);
  // The number is the percentage to show: 40 gives "40%". The value 101, one past the range of
  // percentages, is the end signal and gives "completed." instead of a number.
  linkCheckMessage(*form, u"40");
  EXPECT_TRUE(linkStatus(*form).contains(QStringLiteral("Checking links... 40%"))) << linkStatus(*form).toStdString();
  // Switched off by hand, as it would be during a check. Without this the button could have been
  // on all along, and the expectation below would not prove that the end message switches it on
  // again.
  form->links().checkAction->setEnabled(false);
  linkCheckMessage(*form, u"101");
  EXPECT_TRUE(linkStatus(*form).contains(QStringLiteral("Checking links... completed.")))
      << linkStatus(*form).toStdString();
  // The validation's counts stay in the main panel.
  EXPECT_TRUE(counts.contains(QStringLiteral(" errors, "))) << counts.toStdString();
  EXPECT_EQ(status(*form), counts);
  EXPECT_TRUE(form->links().checkAction->isEnabled());
  // A second automatic start for the document refuses; the manual one starts (or finds the engine running one).
  EXPECT_EQ(form->links().checkLinks(checklinks::keepTab | checklinks::automatic), checkLinksStarted);
  waitForChecks();
  // The wait before this line matters: with no check running, the refusal comes from what is
  // remembered about the document, not from a busy engine. The manual start that follows is not
  // held back by that memory.
  EXPECT_EQ(form->links().checkLinks(checklinks::keepTab | checklinks::automatic), checkLinksAlreadyAuto);
  EXPECT_EQ(form->links().checkLinks(checklinks::manual), checkLinksStarted);
  waitForChecks();
}

TEST_F(LinksCommands, AColumnDraggedToNothingIsUncheckedAndStaysHiddenAfterARestart) {
  WindowOptions options;
  showDefaultLinkColumns(options);
  auto form = makeForm(options);
  // Columns are addressed by number in these tests: 1 is the link, 3 the status and 4 the type.
  QTreeView *list = form->resultsWindow().pane().LinksListView;
  ASSERT_GT(list->columnWidth(4), 0);
  list->header()->resizeSection(4, 0); // the Type column dragged to nothing
  QMenu menu;
  // The menu is filled after the resize because the check marks are set from the columns as they
  // are at that moment. The second form below gets a newly filled menu for the same reason.
  form->links().fillColumnsMenu(&menu);
  QAction *type = menu.findChild<QAction *>(QStringLiteral("LinksColumnsType"));
  ASSERT_NE(type, nullptr);
  EXPECT_FALSE(type->isChecked());
  EXPECT_TRUE(menu.findChild<QAction *>(QStringLiteral("LinksColumnsLink"))->isChecked());
  // A column that is off by default is looked at too, so the menu is seen to give both states in
  // one filling and not just the one for the dragged column.
  EXPECT_FALSE(menu.findChild<QAction *>(QStringLiteral("LinksColumnsContentType"))->isChecked());
  // The option words the shutdown writes carry the hidden column into the next start.
  form->links().saveLinkColumnOptions();
  // This is a copy, and it has to be made after the save and before the form is destroyed, since
  // the options live in the form's model. The next form is built from the copy alone, which is
  // what stands for the restart.
  const WindowOptions kept = form->model().options();
  form.reset();
  auto next = makeForm(kept);
  EXPECT_EQ(next->resultsWindow().pane().LinksListView->columnWidth(4), 0);
  EXPECT_GT(next->resultsWindow().pane().LinksListView->columnWidth(1), 0);
  // Switched on again, it comes back with its default width.
  QMenu again;
  next->links().fillColumnsMenu(&again);
  again.findChild<QAction *>(QStringLiteral("LinksColumnsType"))->trigger();
  // The default width is 100 at 96 pixels per inch and scales with the screen: at 144 it is 100 *
  // 144 / 96 = 150. The saved width of zero must not be what the column returns to.
  EXPECT_EQ(next->resultsWindow().pane().LinksListView->columnWidth(4), 100 * next->ppi() / 96);
}

TEST_F(LinksCommands, CopyingThreeRowsPutsThreeLinesOnTheClipboard) {
  testhttp::HttpTestServer server;
  auto form = makeForm();
  fileinfoclass *document =
      validate(*form, "copy",
               "<p><a href=\"" + server.url('a', "/s/200") + "\">a</a> <a href=\"" + server.url('a', "/s/404") +
                   "\">b</a> <a href=\"" + server.url('a', "/s/200?x=%C3%A9") + "\">c</a></p>");
  ASSERT_NE(document, nullptr);
  ResultsPane &pane = form->resultsWindow().pane();
  pane.showLinks(document, 2);
  ASSERT_EQ(pane.linksModel->rowCount(), 3);
  form->links().bringLinksTabForward();
  pane.LinksListView->selectAll();
  form->links().copySelectedLinks();
  EXPECT_TRUE(status(*form).contains(QStringLiteral("Copied 3 links."))) << status(*form).toStdString();
  // Empty parts are dropped, so a line break after the last link does not count as a fourth line.
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), 3);
  // The page holds the escaped bytes C3 A9, the UTF-8 form of U+00E9. The clipboard must hold the
  // character itself, so the links are copied in their readable form and not as written in the
  // source.
  EXPECT_TRUE(lines.contains(QString::fromStdString(server.url('a', "/s/200?x=")) + QChar(0xE9)));
  // An empty selection is answered with a message of its own instead of "Copied 0 links.".
  pane.LinksListView->clearSelection();
  form->links().copySelectedLinks();
  EXPECT_TRUE(status(*form).contains(QStringLiteral("Couldn't copy any links.")));
  // A double-click finds the link in the source (its status text waits behind the copy's held one).
  form->links().findLinkInSource(0);
  // The expected text is read from row 0 of the model, the row that was looked up, so the test
  // does not depend on how the list is sorted. It can equal the selection because these links are
  // written in the page just as the list shows them.
  const QString first = pane.linksModel->data(pane.linksModel->index(0, 1), Qt::DisplayRole).toString();
  EXPECT_EQ(form->currentEditView()->textCursor().selectedText(), first);
}

TEST_F(LinksCommands, F6ThenCheckLinksShowsTheProgressAndTheCheckedRows) {
  testhttp::HttpTestServer server;
  WindowOptions options;
  showDefaultLinkColumns(options);
  auto form = makeForm(options);
  fileinfoclass *document =
      validate(*form, "e2e",
               "<p><a href=\"" + server.url('a', "/s/200") + "\">good</a>\n<a href=\"" + server.url('a', "/s/404") +
                   "\">bad</a>\n<a href=\"" + server.url('a', "/slow/1500/200") +
                   "\">slow</a>\n"
                   "<a href=\"mailto:someone@example.invalid\">mail</a>\n<a href=\"#top\">top</a></p>");
  ASSERT_NE(document, nullptr);
  form->links().updateLinkCheckButtons();
  ASSERT_TRUE(form->links().checkAction->isEnabled());
  form->links().checkAction->trigger();
  // Collects the different sentences the panel shows along the way. Progress texts are replaced
  // quickly, so the loop looks every 20 ms; a longer step could miss them all and leave only the
  // last one.
  std::set<QString> seen;
  QElapsedTimer waited;
  waited.start();
  const QString completed = QStringLiteral("Checking links... completed.");
  while (!linkStatus(*form).contains(completed) && waited.elapsed() < 30000) {
    pump(20);
    seen.insert(linkStatus(*form));
  }
  // The later checks need a finished check, so a timeout stops the test here. The numbers printed
  // help to place the hang: commands left in the queue point to the window, a running count above
  // zero to the engine.
  ASSERT_TRUE(linkStatus(*form).contains(completed))
      << linkStatus(*form).toStdString() << " queue " << form->model().queue().size() << " running "
      << editorEngine().QNBGetInteger3EZ(16002) << " seen " << seen.size();
  // The percentages came from the engine's link-check thread through the window's queue.
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const QString &text) {
    return text.contains(QRegularExpression(QStringLiteral("Checking links\\.\\.\\. [0-9]+%")));
  }));
  EXPECT_TRUE(form->links().checkAction->isEnabled());
  EXPECT_FALSE(form->links().stopAction->isEnabled());
  ResultsPane &pane = form->resultsWindow().pane();
  // The test selects no tab itself, so the commands it triggered must have brought this one to the
  // front.
  EXPECT_EQ(pane.ResultsPageControl->tabText(pane.ResultsPageControl->currentIndex()), QStringLiteral("Links"));
  ASSERT_EQ(pane.linksModel->rowCount(), 5);
  QStringList statuses;
  for (int row = 0; row < 5; ++row)
    statuses << pane.linksModel->data(pane.linksModel->index(row, 3), Qt::DisplayRole).toString();
  // The statuses are joined into one text so that the expectations hold in whatever order the rows
  // are sorted.
  const QString joined = statuses.join(QLatin1Char('|'));
  EXPECT_TRUE(joined.contains(QStringLiteral("404 - Not Found"))) << joined.toStdString();
  EXPECT_TRUE(joined.contains(QStringLiteral("200 - OK"))) << joined.toStdString();
  // A completed check does not mean that each row has an answer: the page also holds a mail link
  // and a link within the page, and at least one row keeps this text.
  EXPECT_TRUE(joined.contains(QStringLiteral("[not checked]"))) << joined.toStdString();
  EXPECT_FALSE(ui::screenshot(*form, QStringLiteral("editor_links_tab_after_check")).isEmpty());
  // Both are seen: the validation's counts in the main panel, the link check's sentence beside them; a bad link's
  // summary in the colour of a fault.
  EXPECT_TRUE(status(*form).contains(QStringLiteral("0 errors, "))) << status(*form).toStdString();
  QLabel *links = form->findChild<QLabel *>(QStringLiteral("StatusBar_Links"));
  ASSERT_NE(links, nullptr);
  EXPECT_TRUE(links->isVisible());
  EXPECT_EQ(links->parent(), static_cast<QObject *>(form->statusBar()));
  EXPECT_FALSE(ui::screenshot(*form->statusBar(), QStringLiteral("editor_status_bar_after_link_check")).isEmpty());
  // Selecting a row swaps the progress sentence in the link panel for the document's summary. The
  // main panel is read again afterwards to show that it is left alone.
  form->links().linkSelected(0);
  EXPECT_TRUE(linkStatus(*form).contains(QStringLiteral("<font color=\"#FF0000\">2 bad links, ")))
      << linkStatus(*form).toStdString();
  EXPECT_TRUE(status(*form).contains(QStringLiteral("0 errors, "))) << status(*form).toStdString();
}

TEST_F(LinksCommands, TheStatusUpdateChecksAValidatedDocumentOnceAndStopEndsTheCheck) {
  testhttp::HttpTestServer server;
  WindowOptions options;
  options.flags2V45 = f2AutoLinkCheck;
  auto form = makeForm(options);
  fileinfoclass *document =
      validate(*form, "auto", "<p><a href=\"" + server.url('a', "/slow/4000/200") + "\">slow</a></p>");
  ASSERT_NE(document, nullptr);
  form->updateCommandStates();
  // The status update returns while its check is still running, so the count, the stop button and
  // the check button can all be seen in their busy state here. The slow address in the page is
  // there to keep that state long enough.
  EXPECT_GE(editorEngine().QNBGetInteger3EZ(16002), 1);
  EXPECT_TRUE(form->links().commands().autoChecked(document));
  EXPECT_TRUE(form->links().stopAction->isEnabled());
  EXPECT_FALSE(form->links().checkAction->isEnabled());
  form->links().stopAction->trigger();
  // The request to stop is announced in the main panel, while the end of the check is reported in
  // the link panel. Stopping is not immediate, hence the wait for the end below.
  EXPECT_TRUE(status(*form).contains(QStringLiteral("Stopping link check... please wait...")))
      << status(*form).toStdString();
  QElapsedTimer waited;
  waited.start();
  while (!linkStatus(*form).contains(QStringLiteral("completed.")) && waited.elapsed() < 30000) pump(20);
  // A stopped check ends with the same sentence as one that ran through, and it is this end that
  // makes the check button usable again.
  EXPECT_TRUE(linkStatus(*form).contains(QStringLiteral("Checking links... completed.")));
  EXPECT_TRUE(form->links().checkAction->isEnabled());
  // The document had its automatic check: the next status updates start none.
  form->updateCommandStates();
  // Read straight after the update, with no event loop in between, so a zero means that no check
  // was started and not that a short one has already ended.
  EXPECT_EQ(editorEngine().QNBGetInteger3EZ(16002), 0);
}

} // namespace
#endif
