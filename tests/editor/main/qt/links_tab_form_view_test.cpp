// The Links tab end to end in the main window with the built engine library: a validated page that links to the
// loopback servers, its links handed to the link check, the progress through the engine's notifier into the status
// bar and the checked links in the tab.
#include <QApplication>
#include <QMenu>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/qt/links_list_qt.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"
#include "ui/qt/view_test_harness.h"

#ifdef BRD_ENGINE_DIR
namespace {

class LinksTabForm : public testing::Test {
protected:
  static void SetUpTestSuite() {
    globals = editortest::makeGlobals();
    loaded = editortest::loadEngineCopy(*globals, "links-tab-engine", BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so");
  }
  static void TearDownTestSuite() {
    globals.reset();
    setEditorEngine(EngineApi());
  }
  void SetUp() override { ASSERT_TRUE(loaded); }

  static inline std::unique_ptr<EditorGlobals> globals;
  static inline bool loaded = false;
};

TEST_F(LinksTabForm, CheckingTheLinksOfAValidatedPageFillsTheLinksTab) {
  testhttp::HttpTestServer server;
  const std::string page = testenv::freshDir("links-tab-page") + "/page.html";
  testenv::writeFile(page, "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>Links</title></head>\n"
                           "<body>\n<p><a href=\"" + server.url('a', "/s/200") + "\">good</a>\n<a href=\"" +
                           server.url('a', "/s/404") + "\">bad</a>\n<a href=\"" + server.url('a', "/r/301/x") +
                           "\">moved</a></p>\n</body>\n</html>\n");
  mainwin::WindowOptions options;
  options.flags40 = mainwin::f40MainToolbar | mainwin::f40StatusBar;
  auto form = std::make_unique<TBRDQEForm>(options);
  form->model().runIdle();
  form->model().ready = true;
  form->resize(1000, 600);
  ASSERT_EQ(form->openFile(QString::fromStdString(page)), 0);
  form->action(QStringLiteral("ValidateIt"))->trigger();
  fileinfoclass *document = form->currentFileInfo();
  ASSERT_NE(document, nullptr);
  ASSERT_GE(document->results.handle, 0);

  // A link check that the validation started ends first.
  QElapsedTimer before;
  before.start();
  while (editorEngine().QNBGetInteger3EZ(16002) > 0 && before.elapsed() < 30000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(document->importResults(1 | 2), 0);
  const int64_t started = editor::startLinkCheckJob(editorEngine(), editor::linkcheckjob::noWait);
  ASSERT_GE(started, 0);
  // The link check's sentence comes in the link panel beside the main text.
  auto *mainText = form->findChild<QLabel *>(QStringLiteral("StatusBar_Links"));
  ASSERT_NE(mainText, nullptr);
  QElapsedTimer waited;
  waited.start();
  const QString completed = QStringLiteral("Checking links... completed.");
  // The progress comes through the window's queue, which its idle calls work off: the loop waits as the program's.
  while (!mainText->text().contains(completed) && waited.elapsed() < 30000) {
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
  }
  EXPECT_TRUE(mainText->text().contains(completed)) << mainText->text().toStdString();

  ResultsPane &pane = form->resultsWindow().pane();
  for (int tab = 0; tab < pane.ResultsPageControl->count(); ++tab)
    if (pane.ResultsPageControl->tabText(tab) == "Links") pane.ResultsPageControl->setCurrentIndex(tab);
  ASSERT_EQ(pane.ResultsPageControl->tabText(pane.ResultsPageControl->currentIndex()), "Links");
  pane.showLinks(document, 2);
  ASSERT_EQ(pane.linksModel->rowCount(), 3);
  // Sorted by Status: the bad link first, the good one last.
  EXPECT_TRUE(pane.linksModel->data(pane.linksModel->index(0, 3), Qt::DisplayRole).toString().contains("404"));
  EXPECT_EQ(pane.linksModel->data(pane.linksModel->index(0, 1), Qt::DisplayRole).toString(),
            QString::fromStdString(server.url('a', "/s/404")));
  EXPECT_EQ(pane.linksModel->data(pane.linksModel->index(2, 1), Qt::DisplayRole).toString(),
            QString::fromStdString(server.url('a', "/s/200")));
  EXPECT_TRUE(editor::linkSummaryText(editorEngine(), *document->results.links).starts_with(u"1 bad link, "))
      << u16::toUtf8(editor::linkSummaryText(editorEngine(), *document->results.links)) << " running "
      << editorEngine().QNBGetInteger3EZ(16002);
  EXPECT_FALSE(ui::screenshot(*form, QStringLiteral("editor_links_tab_checked")).isEmpty());

  // The results popup's link exports: the bad links as text, then all of them as CSV, each into a new document.
  const auto exportWith = [&](const char *name) -> std::u16string {
    std::unique_ptr<QMenu> popup(form->resultsWindow().buildResultsPopup());
    auto *item = popup->findChild<QAction *>(QString::fromLatin1(name));
    if (!item || !item->isEnabled()) return u"(no item)";
    item->trigger();
    fileinfoclass *exported = form->currentFileInfo();
    if (!exported || exported == document) return u"(no document)";
    return exported->editDocument->textRange(0, exported->editDocument->characterCount());
  };
  const std::u16string bad = exportWith("ResultsPopupExportLinksBad");
  EXPECT_NE(bad.find(u"Error link export for"), std::u16string::npos) << u16::toUtf8(bad);
  EXPECT_NE(bad.find(u16::fromUtf8(server.url('a', "/s/404"))), std::u16string::npos);
  EXPECT_EQ(bad.find(u16::fromUtf8(server.url('a', "/s/200"))), std::u16string::npos);
  form->documents().tabs().selectTab(-1, document, 0);
  const std::u16string csv = exportWith("ResultsPopupExportLinksCSVAll");
  EXPECT_EQ(csv.substr(0, csv.find(u'\n')), u"Order,Link,Absolute URL,Status,Type,Bytes,Content-Type,Comment");
  EXPECT_NE(csv.find(u16::fromUtf8(server.url('a', "/s/200"))), std::u16string::npos);
}

} // namespace
#endif
