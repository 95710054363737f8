// The main window's panels over a restart with the built engine library: the window closed through the editor's
// exit, its settings written to the store and read back at the next start. The browser docked right with a
// preview, a closed tool bar and the window's place come back, and no preview copy is left behind.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/browser_panel.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/browser_control.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/form_panels.h"
#include "editor/main/qt/main_form.h"
#include "platform/process.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "support/test_env.h"

#ifdef BRD_ENGINE_DIR
namespace {

using namespace mainwin;

QString readText(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A browser control that shows a local page's text (the build may have no browser of its own).
class PageBrowser : public BrowserControl {
 public:
  explicit PageBrowser(QWidget *parent) : view_(new QTextBrowser(parent)) {}
  QWidget *widget() override { return view_; }
  bool navigate(const QUrl &url) override {
    visited.push_back(url);
    location_ = url;
    view_->setHtml(readText(url.toLocalFile()));
    QTimer::singleShot(0, view_, [this] {
      if (onLoadFinished) onLoadFinished(true);
    });
    return true;
  }
  QUrl location() const override { return location_; }
  void stop() override {}
  void reload() override { navigate(location_); }
  void back() override {}
  void forward() override {}
  bool canGoBack() const override { return false; }
  bool canGoForward() const override { return false; }
  void runScript(const QString &, std::function<void(const QString &)> done) override {
    done(QString::fromLatin1(QUrl::toPercentEncoding(readText(location_.toLocalFile()))));
  }
  std::vector<QUrl> visited;

 private:
  QTextBrowser *view_;
  QUrl location_;
};

bool previewCopiesIn(const QString &folder) {
  return !QDir(folder).entryList({QStringLiteral("~brd_wb*")}, QDir::Files | QDir::Hidden).isEmpty();
}

class PanelsOverARestart : public ::testing::Test {
 protected:
  void SetUp() override {
    pages_ = QString::fromStdString(testenv::freshDir("panels-restart-pages"));
    QFile page(pages_ + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!DOCTYPE html><html lang=\"en\"><title>Index</title><p>Opening hours</p></html>\n");
    page.close();
    setBrowserFactory([this](QWidget *parent) {
      auto control = std::make_unique<PageBrowser>(parent);
      browser_ = control.get();
      return control;
    });
  }
  void TearDown() override {
    stop();
    setBrowserFactory({});
    // The settings these starts wrote go from the test program's store, so that later tests reopen nothing.
    registry::Store store;
    store.deleteKey(registry::Root::currentUser, editorkeys::editor);
  }
  void start(bool readSettings) {
    browser_ = nullptr;
    globals_ = editortest::makeGlobals();
    if (readSettings) { ASSERT_TRUE(loadEditorSettings(*editorGlobals())); }
    // The browser's one-time tips (modes, docking) would wait for a click at the first show.
    globals_->options->tipFlags &= ~(0x40u | 0x100u);
    ASSERT_TRUE(editortest::loadEngineCopy(*globals_, "panels-restart-" + std::to_string(++starts_),
                                           std::string(BRD_ENGINE_DIR) + "/qnbvalidatorV260-x64.so"));
    window_ = makeMainWindow(*globals_);
    window_->show();
    for (int i = 0; i < 3; ++i) window_->model().runIdle();
    QApplication::processEvents();
  }
  // The editor's exit: the close query hands over to the exit routine, which writes the settings.
  void closeByTheExit() {
    window_->close();
    QApplication::processEvents();
    stop();
  }
  void stop() {
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
  }

  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
  PageBrowser *browser_ = nullptr;
  QString pages_;
  int starts_ = 0;
};

TEST_F(PanelsOverARestart, LayoutPlaceAndPreviewComeBackAndNoCopyIsLeft) {
  start(false);
  ASSERT_EQ(window_->openFile(pages_ + "/index.html"), 0);
  WindowOptions &o = window_->model().options();
  o.flags2V45 |= f2PreviewMode;
  window_->panels()->browser().quickDock(DockSite::editorRight);
  window_->runCommand(cmd::viewWebBrowser);
  ASSERT_NE(browser_, nullptr);
  ASSERT_FALSE(browser_->visited.empty());
  EXPECT_EQ(browser_->visited.back().toLocalFile(), pages_ + "/~brd_wb_index.html");
  EXPECT_TRUE(previewCopiesIn(pages_));
  window_->findChild<QToolBar *>("FileToolbarSPX")->toggleViewAction()->trigger();
  // The Message Window moved to the other side of the results tabs.
  window_->panels()->resultsArea()->addDockWidget(Qt::LeftDockWidgetArea,
                                                  window_->findChild<QDockWidget *>("MessagePanelSPX"));
  window_->setGeometry(40, 50, 880, 640);
  QApplication::processEvents();
  const QRect placed = window_->geometry();
  closeByTheExit();
  EXPECT_FALSE(previewCopiesIn(pages_));

  start(true);
  EXPECT_EQ(window_->geometry(), placed);
  EXPECT_TRUE(window_->findChild<QToolBar *>("FileToolbarSPX")->isHidden());
  EXPECT_FALSE(window_->findChild<QToolBar *>("MainToolbarSPX")->isHidden());
  EXPECT_TRUE(window_->model().options().flags40 & f40BrowserEnabled);
  EXPECT_FALSE(window_->panels()->browserPanel()->isHidden());
  EXPECT_EQ(window_->panels()->panelSite(), DockSite::editorRight);
  EXPECT_EQ(window_->panels()->resultsArea()->dockWidgetArea(window_->findChild<QDockWidget *>("MessagePanelSPX")),
            Qt::LeftDockWidgetArea);
  // The reopened page is previewed again.
  if (window_->currentFileInfo() == nullptr || window_->currentFileInfo()->file.path.empty()) {
    ASSERT_EQ(window_->openFile(pages_ + "/index.html"), 0);
  }
  window_->panels()->navigateBrowser(u"", navByMode);
  ASSERT_NE(browser_, nullptr);
  ASSERT_FALSE(browser_->visited.empty());
  EXPECT_EQ(browser_->visited.back().toLocalFile(), pages_ + "/~brd_wb_index.html");
  closeByTheExit();
  EXPECT_FALSE(previewCopiesIn(pages_));
}

} // namespace
#endif

#ifdef BRD_EDITOR_PROGRAM
namespace {

constexpr std::u16string_view interfaceKey = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\Interface";

// brd260 as a user starts it with a page, under Xvfb, with a settings store of its own; the start-up report ends it.
proc::RunResult runProgram(const std::string &settings, const std::string &report, const std::string &page) {
  proc::RunOptions options;
  options.timeoutMs = 120000;
  options.environment = {{u"BRD_EDITOR_STARTUP_REPORT", u16::fromUtf8(report)},
                         {u"QT_QPA_PLATFORM", u"xcb"},
                         {u"ASAN_OPTIONS", u16::fromUtf8(testenv::childSanitizerOptions())},
                         {u"XDG_CONFIG_HOME", u16::fromUtf8(settings)}};
  return proc::run({u"xvfb-run", u"-a", u"" BRD_EDITOR_PROGRAM, u16::fromUtf8(page)}, options);
}

TEST(PanelsInTheProgram, AClosedToolbarAndTheWindowsPlaceComeBackAtTheNextStart) {
  const std::string settings = testenv::freshDir("panels-program-settings");
  const std::string pages = testenv::freshDir("panels-program-pages");
  const std::string page = pages + "/index.html";
  testenv::writeFile(page, "<!DOCTYPE html><html lang=\"en\"><title>Index</title><p>Opening hours</p></html>\n");
  proc::RunResult run = runProgram(settings, pages + "/report1.txt", page);
  ASSERT_TRUE(run.exited) << run.errorOutput;
  ASSERT_EQ(run.exitCode, 0) << run.errorOutput;

  // Between the starts: the File Toolbar closed and the window put elsewhere, as the first run would have left them.
  registry::Store store(settings + "/tarnwick-works/registry.sqlite");
  registry::Value flags3;
  ASSERT_EQ(store.readValue(registry::Root::currentUser, interfaceKey, u"Flags3", flags3), registry::Status::ok);
  EXPECT_NE(flags3.number & f3FileToolbar, 0);
  registry::Value layout;
  ASSERT_EQ(store.readValue(registry::Root::currentUser, interfaceKey, u"ToolbarPositions", layout),
            registry::Status::ok);
  EXPECT_FALSE(layout.text.empty());
  const std::u16string place = u"1,6,30,40,820,640,2,96,";
  ASSERT_EQ(store.writeValue(registry::Root::currentUser, interfaceKey, u"Flags3",
                             registry::Value::ofInt32(static_cast<int32_t>(flags3.number & ~int64_t{f3FileToolbar}))),
            registry::Status::ok);
  ASSERT_EQ(store.writeValue(registry::Root::currentUser, interfaceKey, u"MainFormPosition", registry::Value::ofText(place)),
            registry::Status::ok);

  run = runProgram(settings, pages + "/report2.txt", page);
  ASSERT_TRUE(run.exited) << run.errorOutput;
  ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
  registry::Store after(settings + "/tarnwick-works/registry.sqlite");
  ASSERT_EQ(after.readValue(registry::Root::currentUser, interfaceKey, u"Flags3", flags3), registry::Status::ok);
  EXPECT_EQ(flags3.number & f3FileToolbar, 0);
  registry::Value placed;
  ASSERT_EQ(after.readValue(registry::Root::currentUser, interfaceKey, u"MainFormPosition", placed),
            registry::Status::ok);
  EXPECT_EQ(placed.text, place);
  EXPECT_TRUE(QDir(QString::fromStdString(pages)).entryList({QStringLiteral("~brd_wb*")}, QDir::Files).isEmpty());
}

} // namespace
#endif
