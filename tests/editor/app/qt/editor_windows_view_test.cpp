// The editor program's windows: the splash window, the printer's pages, and the program started as a user starts it.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrinter>

#include <gtest/gtest.h>

#include "base/registry_access.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/lifecycle/editor_startup.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/windows/printer_options.h"
#include "editor/app/qt/editor_printer.h"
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
  prescanCommandLine(*globals);
  showSplashForm();
  EXPECT_EQ(splashForm(), nullptr);
  globals->vol.stateFlags &= ~volatileclass::stateMinimized;
  globals->earlyFlags.flags5 &= ~EarlyInterfaceFlags::splashOn;
  showSplashForm();
  EXPECT_EQ(splashForm(), nullptr);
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
                         {u"ASAN_OPTIONS", u16::fromUtf8(testenv::childSanitizerOptions())},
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
