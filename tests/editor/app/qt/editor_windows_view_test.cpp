// The editor program's windows: the splash window, the provisional main window validating a page with the built
// engine library, the printer's pages, and the program started as a user starts it.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QEventLoop>
#include <QTimer>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "base/registry_access.h"
#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_startup.h"
#include "editor/app/fileinfoclass.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/printer_options.h"
#include "editor/app/qt/editor_printer.h"
#include "editor/app/qt/provisional_main_window.h"
#include "editor/app/qt/splash_window.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

namespace {

const QString fixturePage = QStringLiteral(BRD_TEST_DATA "/page.html");

TEST(EditorSplashView, ShowsTheLoadingTitleAndTheStatusOfTheSteps) {
  auto globals = editortest::makeGlobals();
  showSplashForm();
  TSplashForm *splash = splashForm();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->windowTitle(), QStringLiteral("Brindle 2026 (v26.0200)"));
  EXPECT_EQ(splash->LoadingLabel->text(), QStringLiteral("Loading Brindle 2026 (v26.0200)..."));
  EXPECT_EQ(splash->StatusLabel->text(), QStringLiteral("Loading..."));
  EXPECT_EQ(splash->size(), QSize(TSplashForm::clientWidth, TSplashForm::clientHeight));
  EXPECT_TRUE(splash->HomePageLinkLabel->text().contains(QStringLiteral("underline")));
  setSplashStatus(u"Loading DLL...", 0);
  EXPECT_EQ(splash->StatusLabel->text(), QStringLiteral("Loading DLL..."));
  EXPECT_FALSE(ui::screenshot(*splash, QStringLiteral("editor_splash")).isEmpty());
  closeSplashForm();
  EXPECT_EQ(splashForm(), nullptr);
  EXPECT_EQ(splashSeam(), nullptr);
}

TEST(EditorSplashView, AMinimisedStartOrTheOptionOffShowsNoSplash) {
  auto globals = editortest::makeGlobals();
  globals->commandLine.setString(u"-minimize a.html");
  prescanCommandLine();
  showSplashForm();
  EXPECT_EQ(splashForm(), nullptr);
  globals->vol.stateFlags &= ~volatileclass::stateMinimized;
  globals->earlyFlags.flags5 &= ~EarlyInterfaceFlags::splashOn;
  showSplashForm();
  EXPECT_EQ(splashForm(), nullptr);
}

// Runs the event loop (idle steps included) until the window is hidden, for a second at most.
void waitUntilHidden(QWidget &window);

#ifdef BRD_ENGINE_DIR
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    globals_ = editortest::makeGlobals();
    globals_->config.programFolder.setString(u"" BRD_ENGINE_DIR);
  }
  void TearDown() override {
    globals_.reset();
    setEditorEngine(EngineApi());
  }
  std::unique_ptr<EditorGlobals> globals_;
};

TEST_F(MainWindowTest, BindsTheEngineListsTheMessagesOfAPageAndClosesOnQuit) {
  editortest::BoxRecorder boxes;
  ProvisionalMainWindow window;
  EXPECT_TRUE(globals_->vol.isLibraryLoaded());
  EXPECT_FALSE(globals_->vol.hasState(volatileclass::stateBuildingMainWindow));
  EXPECT_EQ(mainWindowServices(), &window);
  ASSERT_TRUE(window.openFile(fixturePage));
  EXPECT_TRUE(window.LMDEdit1->toPlainText().contains(QStringLiteral("Opening hours")));
  const int messages = window.validate();
  ASSERT_GT(messages, 0);
  EXPECT_EQ(window.ResultsListView->topLevelItemCount(), messages);
  EXPECT_GE(globals_->vol.configHandle, 0);
  bool lineEight = false;
  for (int i = 0; i < messages; ++i) lineEight = lineEight || window.ResultsListView->topLevelItem(i)->text(0) == "8";
  EXPECT_TRUE(lineEight) << "the unclosed b element of line 8";
  // The results tabs: the Main count is the summary's, and clicking a message selects its range.
  fileinfoclass *document = window.getCurrentFileInfo();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(window.ResultsPanel->ResultsPageControl->tabText(0),
            QStringLiteral("Main (%1)").arg(document->getSummaryCount(summaryentry::mainTotal)));
  int clicked = -1;
  for (int row = 0; row < window.ResultsPanel->mainModel->rowCount() && clicked < 0; ++row) {
    const EditorMessage *message = window.ResultsPanel->mainModel->messageAt(window.ResultsPanel->mainModel->index(row, 0));
    if (message && message->bookmarkNumber >= 0 && message->character >= 1 && message->length >= 1) clicked = row;
  }
  ASSERT_GE(clicked, 0);
  EditorMessage *message = window.ResultsPanel->mainModel->messageAt(window.ResultsPanel->mainModel->index(clicked, 0));
  const int64_t expectedStart = document->messageBookmarks.offset(message->bookmarkNumber);
  window.ResultsPanel->ResultsListView->clicked(window.ResultsPanel->mainModel->index(clicked, 2));
  const QTextCursor caret = window.LMDEdit1->textCursor();
  EXPECT_EQ(caret.selectionStart(), expectedStart);
  EXPECT_EQ(document->currentMessage, message);
  EXPECT_TRUE(window.ResultsPanel->ResultsMessageEdit->toPlainText().startsWith(QString::fromStdU16String(message->text)));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(ui::screenshot(window, QStringLiteral("editor_main_window_messages")).isEmpty());

  // "-Quit" from the queue closes it through the closing sequence. (The engine library is loaded once per process
  // and shut down with the application state: one test of this program uses it.)
  window.show();
  globals_->vol.queueCommand(u"-Quit");
  waitUntilHidden(window);
  EXPECT_TRUE(globals_->vol.hasState(volatileclass::stateQuit));
  EXPECT_EQ(globals_->vol.shuttingDown, 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(boxes.shown.empty());
}

#endif

// Runs the event loop (idle steps included) until the window is hidden, for a second at most.
void waitUntilHidden(QWidget &window) {
  for (int i = 0; i < 50 && window.isVisible(); ++i) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

TEST(EditorFailedStart, AnEngineThatCannotBeLoadedEndsTheEditorThroughItsQuit) {
  auto globals = editortest::makeGlobals();
  globals->config.programFolder.setString(u16::fromUtf8(testenv::freshDir("editor-no-engine")).c_str());
  editortest::BoxRecorder boxes;
  ProvisionalMainWindow window;
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Can't Load Required DLL");
  EXPECT_TRUE(globals->vol.hasState(volatileclass::stateFatal));
  bool firstIdle = false;
  window.onFirstIdle = [&] { firstIdle = true; };
  window.show();
  waitUntilHidden(window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(firstIdle);
  EXPECT_EQ(globals->vol.firstIdleStepDone, 0);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

class PrinterViewTest : public ::testing::Test {
 protected:
  void SetUp() override { globals_ = editortest::makeGlobals(); }
  std::unique_ptr<EditorGlobals> globals_;
};

TEST_F(PrinterViewTest, ARejectedStoredTextIsEmptiedAndThePrinterGetsTheBuiltInValues) {
  RegistryAccess &registry = *globals_->config.registry;
  ASSERT_TRUE(writeStoredPrinterOptions(registry, u"Units 1\nMargins half"));
  auto printer = EditorPrinter::create(registry);
  EXPECT_EQ(readStoredPrinterOptions(registry), u"");
  const QMarginsF margins = printer->printer().pageLayout().margins(QPageLayout::Inch);
  EXPECT_NEAR(margins.left(), 0.5, 0.01);
  EXPECT_NEAR(margins.top(), 0.5, 0.01);
  EXPECT_NEAR(margins.right(), 0.5, 0.01);
  EXPECT_NEAR(margins.bottom(), 0.5, 0.01);
  ASSERT_EQ(printer->options().header.size(), 1u);
  EXPECT_EQ(printer->options().header[0], u"Page [Page] of [PagesCount] - [Title]");
  // Stored options are taken; saving writes them back as plain keys.
  ASSERT_TRUE(writeStoredPrinterOptions(registry, u"unit=1\nmarginLeft=1\n"));
  printer = EditorPrinter::create(registry);
  EXPECT_NEAR(printer->printer().pageLayout().margins(QPageLayout::Inch).left(), 1.0, 0.01);
  ASSERT_TRUE(printer->save(registry, false));
  EXPECT_NE(readStoredPrinterOptions(registry).find(u"marginLeft=1\n"), std::u16string::npos);
  ASSERT_TRUE(printer->save(registry, true));
  EXPECT_EQ(readStoredPrinterOptions(registry), u"");
}

TEST_F(PrinterViewTest, AFixturePrintedToPdfShowsTheHeaderOnEveryPage) {
  auto printer = EditorPrinter::create(*globals_->config.registry);
  const std::string folder = testenv::freshDir("editor-print");
  const std::string pdf = folder + "/page.pdf";
  printer->printer().setOutputFormat(QPrinter::PdfFormat);
  printer->printer().setOutputFileName(QString::fromStdString(pdf));
  QFile page(fixturePage);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  QString text = QString::fromUtf8(page.readAll());
  // Long enough for two pages.
  for (int i = 0; i < 120; ++i) text += QStringLiteral("<p>line %1</p>\n").arg(i);
  ASSERT_TRUE(printer->printText(text, QStringLiteral("page.html")));
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const proc::RunResult read = proc::run({u"pdftotext", u"-layout", u16::fromUtf8(pdf), u"-"}, options);
  ASSERT_TRUE(read.exited) << u16::toUtf8(read.errorText);
  ASSERT_EQ(read.exitCode, 0) << read.errorOutput;
  EXPECT_NE(read.output.find("Page 1 of 2 - page.html"), std::string::npos) << read.output;
  EXPECT_NE(read.output.find("Page 2 of 2 - page.html"), std::string::npos) << read.output;
  EXPECT_NE(read.output.find("Opening hours"), std::string::npos);
}

#ifdef BRD_EDITOR_PROGRAM
// The program as a user starts it with a page: it binds the engine, opens its window, reaches its first idle step
// and paint, gets its configuration and ends cleanly (the start-up report closes it).
TEST(EditorProgram, StartsWithAPageAndEndsCleanly) {
  const std::string folder = testenv::freshDir("editor-program");
  proc::RunOptions options;
  options.timeoutMs = 120000;
  // A settings store of its own: the engine loaded by the other tests stored this test program's folder as the
  // install folder, which the editor's settings would take for its own. The program's windows are checked for leaks
  // in this process; the child's leak check is off, as at its exit the Qt core library now and then still holds a
  // small block of its own, which turned the exit status into a failure.
  options.environment = {{u"BRD_EDITOR_STARTUP_REPORT", u16::fromUtf8(folder + "/report.txt")},
                         {u"QT_QPA_PLATFORM", u"offscreen"},
                         {u"ASAN_OPTIONS", u"detect_leaks=0"},
                         {u"XDG_CONFIG_HOME", u16::fromUtf8(testenv::freshDir("editor-program-settings"))}};
  const proc::RunResult run = proc::run({u"" BRD_EDITOR_PROGRAM, fixturePage.toStdU16String()}, options);
  ASSERT_TRUE(run.exited) << run.errorOutput;
  EXPECT_EQ(run.exitCode, 0) << run.errorOutput;
  const std::string report = testenv::readFile(folder + "/report.txt");
  EXPECT_NE(report.find("first_idle "), std::string::npos) << report;
  EXPECT_NE(report.find("first_paint "), std::string::npos) << report;
  EXPECT_EQ(report.find("config_handle -1"), std::string::npos) << report;
}
#endif

} // namespace
