// The main window's panels: the View menu's tool bar switches kept over a restart, the docks of the editor area and
// what they take, the window's placement, the editor area's pages with the integrated browser (over a recording
// browser control, and without any), its preview copies and WB Source document, and the Shell windows.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/browser_panel.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/browser_control.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_panels.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/document_tab_row.h"
#include "editor/main/qt/source_edit_view.h"
#include "editor/main/qt/results_window.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/app/lifecycle/internal_commands.h"
#include "platform/clock.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

namespace {

using namespace mainwin;

// The length is passed explicitly, so the view needs no terminating zero. QString counts in signed
// sizes, hence the cast.
QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// Runs the event loop in turns of up to 20 ms until done() holds or ms have passed. The condition
// is asked first, so one that already holds processes no events. A timeout is not reported, so
// callers must check the condition again afterwards.
void waitFor(const std::function<bool()> &done, int ms = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A missing or unreadable file gives a null string, which compares equal to an empty one. A test
// that must tell the two apart has to check the file's existence itself, as the preview test does.
QString readText(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The assertion leaves this helper and not the calling test, which goes on with the failure
// recorded. The file is closed when the helper returns, so the text can be read from disk at once.
void writeText(const QString &path, const QByteArray &text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// A browser control that shows a page's text and answers the source script with the file's text, percent-encoded
// as the page's script does.
class RecordingBrowser : public BrowserControl {
 public:
  // The parent widget owns the view and this class keeps a plain pointer to it. The object name is
  // the one the width message test looks up inside the browser panel.
  explicit RecordingBrowser(QWidget *parent) : view_(new QTextBrowser(parent)) { view_->setObjectName("EdgeBrowser1"); }
  QWidget *widget() override { return view_; }
  // The location is set before load(), which reads the page from it. The visit is recorded even
  // when the file does not exist, in which case an empty page is shown.
  bool navigate(const QUrl &url) override {
    visited.push_back(url);
    location_ = url;
    load();
    return true;
  }
  QUrl location() const override { return location_; }
  void stop() override { ++stops; }
  // Counted apart from the visits, so a test can tell a refreshed page from a new navigation.
  void reload() override {
    ++reloads;
    load();
  }
  void back() override {}
  void forward() override {}
  // True from the second navigation on. Since back() does nothing, the history does not shrink
  // again.
  bool canGoBack() const override { return visited.size() > 1; }
  bool canGoForward() const override { return false; }
  // The script is recorded but not run, and done is called before this returns. Percent-encoding
  // leaves ASCII characters alone (an e with an acute accent becomes %C3%A9), so the Latin-1
  // conversion loses nothing.
  void runScript(const QString &script, std::function<void(const QString &)> done) override {
    scripts.push_back(script);
    done(QString::fromLatin1(QUrl::toPercentEncoding(readText(location_.toLocalFile()))));
  }

  // One entry for each navigate() call, in order; a reload adds none.
  std::vector<QUrl> visited;
  std::vector<QString> scripts;
  int reloads = 0, stops = 0;

 private:
  // The end of the load is announced from the event loop, after navigate() or reload() has
  // returned, as a real browser does. Tests that depend on it must therefore let events run. With
  // view_ as the timer's context, the call is dropped if the view is destroyed first.
  void load() {
    view_->setHtml(readText(location_.toLocalFile()));
    QTimer::singleShot(0, view_, [this] {
      if (onLoadFinished) onLoadFinished(true);
    });
  }
  QTextBrowser *view_;
  QUrl location_;
};

// A picture made of several widgets' images, as a screenshot of its own.
bool screenshotOf(const QImage &picture, const char *name) {
  // The label gets exactly the picture's size, so the image is neither clipped nor surrounded by
  // empty space. An empty result from the harness counts as failure.
  QLabel shown;
  shown.setPixmap(QPixmap::fromImage(picture));
  shown.setFixedSize(picture.size());
  return !ui::screenshot(shown, QString::fromLatin1(name)).isEmpty();
}

// A clock the tests move by hand.
uint64_t fixedTick = 0;
// Reads a global, so a test moves the time just by assigning fixedTick. The test that installs it
// must do so before the window starts, and TearDown takes it out again.
uint64_t fixedTickSource() { return fixedTick; }

// The window over the application state, its browser (when given) the recording one.
class Panels : public ::testing::Test {
 protected:
  // Makes the application state but no window, so a test can still change options or choose a
  // browser factory before it calls start().
  void SetUp() override { globals_ = editortest::makeGlobals(); }
  // The window is destroyed first, while the state it works on still exists. The factory is
  // cleared because the one from withRecordingBrowser() captures this fixture and must not outlive
  // it.
  void TearDown() override {
    window_.reset();
    sysclock::setTickSource(nullptr);
    setBrowserFactory({});
    // The browse history these tests wrote goes from the test program's store.
    registry::Store store;
    store.deleteKey(registry::Root::currentUser, u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\OpenInWebBrowser");
  }
  // Call it before the command that first shows the browser. The control belongs to the window's
  // side, and browser_ just points to the one made last. It is null until then, and a browser made
  // by a second window replaces it, so use it only while the window that made it exists.
  void withRecordingBrowser() {
    setBrowserFactory([this](QWidget *parent) {
      auto control = std::make_unique<RecordingBrowser>(parent);
      browser_ = control.get();
      return control;
    });
  }
  // The window takes its start-up state from the options as they stand now, so changes meant for
  // the start come before this call. The first idle step is not run here; tests that need it call
  // goFirstTimeIdleStuff() themselves.
  void start(bool show = true) {
    window_ = std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
    window_->model().ready = true;
    if (show) {
      window_->show();
      QApplication::processEvents();
    }
  }
  // A restart: the window's words back into the options, a new window from them.
  void restart() {
    // These three steps read the live window, so they come before it is destroyed. Pointers and
    // references taken from the old window, such as docks, actions and panels(), are stale
    // afterwards and must be fetched again.
    window_->shutdownWork(MainWindowServices::ShutdownWork::takePlacement);
    window_->shutdownWork(MainWindowServices::ShutdownWork::saveToolBars);
    window_->shutdownWork(MainWindowServices::ShutdownWork::keepLayout);
    window_.reset();
    // A new window takes its place from this text and not from the options, so the position just
    // stored is carried over by hand.
    globals_->vol.mainFormPlacement.setString(globals_->options->mainFormPosition.c_str());
    start();
  }
  // Belongs to the current window, so the reference must not be kept over restart().
  FormPanels &panels() { return *window_->panels(); }
  WindowOptions &options() { return window_->model().options(); }
  QToolBar *bar(const char *name) { return window_->findChild<QToolBar *>(name); }
  // Named after the running test, so two tests do not share a folder. Call it once per test and
  // keep the result, because a second call asks for a fresh directory of the same name.
  QString folder() { return QString::fromStdString(testenv::freshDir(testing::UnitTest::GetInstance()->current_test_info()->name())); }
  // A failed open is recorded but does not stop the test, as a fatal assertion cannot be used in a
  // function that returns a value. What comes back then is whichever document is current, possibly
  // none.
  fileinfoclass *open(const QString &path) {
    EXPECT_EQ(window_->openFile(path), 0);
    return window_->currentFileInfo();
  }
  // The recording browser in browse mode (no engine to validate with), over a folder with one.html and two.html.
  QString startInBrowseModeWithTwoPages() {
    // The factory has to be in place before a browser is made, and the two mode bits are cleared
    // before it is first shown, so the first page already loads in browse mode. The browser itself
    // is not opened here; the test does that.
    withRecordingBrowser();
    const QString dir = folder();
    writeText(dir + "/one.html", "<!DOCTYPE html><title>one</title><p>page one</p>\n");
    writeText(dir + "/two.html", "<!DOCTYPE html><title>two</title><p>page two</p>\n");
    start();
    options().flags2V45 &= ~(f2PreviewMode | f2AutoValidateBrowse);
    return dir;
  }
  // Goes through the tab bar's own change signal, as a click does. Qt sends that signal only when
  // the index changes, so choosing the current tab again has no effect.
  void clickTab(int tab) { window_->findChild<QTabBar *>("MainTabControl")->setCurrentIndex(tab); }
  // The text of the window's main status label. The browser panel has a status bar of its own,
  // which is read separately.
  QString status() { return window_->findChild<QLabel *>("StatusBar_MainText")->text(); }

  // Members are destroyed in reverse order, so the window goes before the state, and the box
  // recorder goes last, after everything that could still show a box.
  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
  RecordingBrowser *browser_ = nullptr;
};

TEST_F(Panels, ToolbarsAllThenNoneAndAClosedBarStaysClosedAfterARestart) {
  start();
  QMenu *menu = window_->menu(MenuId::viewToolbars);
  ASSERT_NE(menu, nullptr);
  window_->runCommand(cmd::viewToolbarsAll);
  // The checks of the items are brought up to date when the menu is about to open. Nothing opens
  // it here, so the signal is sent by hand before the checks are read.
  emit menu->aboutToShow();
  // isHidden() tells whether the bar itself was hidden, whatever the state of its parents, which
  // isVisible() would mix in.
  for (const char *name : {"MainToolbarSPX", "FileToolbarSPX", "EditorToolbarSPX"}) EXPECT_FALSE(bar(name)->isHidden()) << name;
  EXPECT_TRUE(window_->action(cmd::viewToolbarsAll)->isChecked());
  EXPECT_FALSE(window_->action(cmd::viewToolbarsNone)->isChecked());
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("main-window-toolbars")).isEmpty());
  window_->runCommand(cmd::viewToolbarsNone);
  emit menu->aboutToShow();
  for (const char *name : {"MainToolbarSPX", "FileToolbarSPX", "EditorToolbarSPX"}) EXPECT_TRUE(bar(name)->isHidden()) << name;
  EXPECT_TRUE(window_->action(cmd::viewToolbarsNone)->isChecked());
  EXPECT_FALSE(window_->action(cmd::viewToolbarsAll)->isChecked());
  EXPECT_FALSE(window_->action(cmd::viewToolbarsMain)->isChecked());

  // All bars are on again, so that after the restart the File Toolbar alone differs from the
  // others.
  window_->runCommand(cmd::viewToolbarsAll);
  // The File Toolbar closed by the user (its item in the bars' popup).
  bar("FileToolbarSPX")->toggleViewAction()->trigger();
  EXPECT_TRUE(bar("FileToolbarSPX")->isHidden());
  // Closing the bar must reach the option bit as well as the widget, because the next window is
  // built from the options.
  EXPECT_EQ(options().flags3 & f3FileToolbar, 0u);
  restart();
  EXPECT_TRUE(bar("FileToolbarSPX")->isHidden());
  EXPECT_FALSE(bar("MainToolbarSPX")->isHidden());
  emit window_->menu(MenuId::viewToolbars)->aboutToShow();
  EXPECT_FALSE(window_->action(cmd::viewToolbarsFile)->isChecked());
  EXPECT_TRUE(window_->action(cmd::viewToolbarsMain)->isChecked());
}

TEST_F(Panels, ViewMenusShowAndHideTheOptionalMenus) {
  // One menu starts off and the other on, so the same pair of commands shows both directions of
  // the switch.
  globals_->options->flags4 &= ~f4DragDropMenu;
  globals_->options->flags4 |= f4TagsMenu;
  start();
  QAction *dragDrop = window_->menu(MenuId::dragAndDrop)->menuAction();
  QAction *tags = window_->menu(MenuId::tags)->menuAction();
  EXPECT_FALSE(dragDrop->isVisible());
  EXPECT_TRUE(tags->isVisible());
  window_->runCommand(cmd::viewMenusDragAndDrop);
  window_->runCommand(cmd::viewMenusTags);
  EXPECT_TRUE(dragDrop->isVisible());
  EXPECT_FALSE(tags->isVisible());
  emit window_->menu(MenuId::viewMenus)->aboutToShow();
  EXPECT_TRUE(window_->action(cmd::viewMenusDragAndDrop)->isChecked());
  EXPECT_FALSE(window_->action(cmd::viewMenusTags)->isChecked());
  EXPECT_NE(options().flags4 & f4DragDropMenu, 0u);
}

TEST_F(Panels, TheMenuOfToolbarsInAPicture) {
  start();
  window_->runCommand(cmd::viewToolbarsAll);
  // The submenu open beside the View menu's place, drawn over the window.
  QMenu *toolbars = window_->menu(MenuId::viewToolbars);
  emit toolbars->aboutToShow();
  toolbars->popup(window_->mapToGlobal(QPoint(120, 30)));
  QApplication::processEvents();
  // A popup is a window of its own and is missing from the main window's grab, so the menu is
  // grabbed separately and painted where the View menu would open it.
  QImage picture = window_->grab().toImage();
  {
    // The inner block ends the painter before the picture is read for the screenshot.
    QPainter painter(&picture);
    const QRect viewItem = window_->menuBar()->actionGeometry(window_->menu(MenuId::view)->menuAction());
    painter.drawImage(QPoint(viewItem.left(), window_->menuBar()->height()), toolbars->grab().toImage());
  }
  toolbars->close();
  EXPECT_TRUE(screenshotOf(picture, "view-toolbars-menu"));
}

TEST_F(Panels, TheDocksTakeOnlyTheirPanels) {
  start();
  QMainWindow *area = panels().editorArea();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->objectName(), QStringLiteral("EditorsAndWBPanel"));
  for (int which : {1, 2}) {
    QDockWidget *shell = panels().shellPanel(which);
    EXPECT_TRUE(shell->isAreaAllowed(Qt::LeftDockWidgetArea));
    EXPECT_TRUE(shell->isAreaAllowed(Qt::RightDockWidgetArea));
    EXPECT_FALSE(shell->isAreaAllowed(Qt::TopDockWidgetArea));
    EXPECT_FALSE(shell->isAreaAllowed(Qt::BottomDockWidgetArea));
    EXPECT_FALSE(shell->features() & QDockWidget::DockWidgetFloatable);
  }
  // The browser docks around the edit views, never beside the menu bar (the window's own docks).
  QDockWidget *browser = panels().browserPanel();
  EXPECT_EQ(browser->parent(), area);
  // QMainWindow gives NoDockWidgetArea for a dock it does not hold. With the parent check above,
  // this shows that the browser belongs to the editor area's docks and not to the window's.
  EXPECT_EQ(window_->dockWidgetArea(browser), Qt::NoDockWidgetArea);
  EXPECT_TRUE(browser->isAreaAllowed(Qt::BottomDockWidgetArea));
}

TEST_F(Panels, AnotherStyleAsksForARestart) {
  start();
  window_->runCommand(cmd::viewStyleDark);
  // Fatal, because the next line reads the last box and there must be one.
  ASSERT_FALSE(boxes_.shown.empty());
  EXPECT_EQ(boxes_.shown.back().content, u"Please restart the program for style/theme changes to take effect.");
  // The command stores the choice for the next start. The menu's check is then expected to follow
  // this choice, although the running style has not changed yet.
  EXPECT_EQ(globals_->nextAppStyle, 1);
  emit window_->menu(MenuId::viewOtherStyle)->aboutToShow();
  EXPECT_TRUE(window_->action(cmd::viewStyleDark)->isChecked());
  EXPECT_FALSE(window_->action(cmd::viewStyleNormal)->isChecked());
}

TEST_F(Panels, AMovedResizedOrMaximisedWindowComesBackSo) {
  start();
  window_->setGeometry(60, 70, 820, 610);
  QApplication::processEvents();
  // The geometry is read back and not taken from the numbers asked for, since the platform may
  // adjust them. The restart has to reproduce what the window really had.
  const QRect placed = window_->geometry();
  restart();
  EXPECT_EQ(window_->geometry().size(), placed.size());
  EXPECT_EQ(window_->geometry().topLeft(), placed.topLeft());
  window_->showMaximized();
  QApplication::processEvents();
  restart();
  // The shutdown steps turn the maximised state into an option bit. The new window carries it as a
  // bit until the idle step below acts on it.
  EXPECT_NE(options().flags40 & f40Maximised, 0u);
  // The start-up's first step maximises a window stored so.
  window_->model().goFirstTimeIdleStuff();
  QApplication::processEvents();
  EXPECT_TRUE(window_->isMaximized());
}

TEST_F(Panels, APlaceOffEveryScreenIsBroughtOntoOne) {
  // The text asks for a window 700 wide at 30000, 20000, far outside any usual desktop. The start
  // has to move it into view and still keep the width.
  globals_->vol.mainFormPlacement.setString(u"1,6,30000,20000,700,500,2,96,");
  start();
  // The virtual geometry spans all screens, so the check also holds on a machine with several. It
  // asks for an overlap, not for the whole frame to be inside.
  const QRect screen = QApplication::primaryScreen()->virtualGeometry();
  EXPECT_TRUE(screen.intersects(window_->frameGeometry())) << window_->x() << "," << window_->y();
  EXPECT_EQ(window_->width(), 700);
}

TEST_F(Panels, WithoutABrowserF8SaysSoAndTheBrowserCommandsGo) {
  // No control, as in a build without Qt WebEngine.
  setBrowserFactory([](QWidget *) { return std::unique_ptr<BrowserControl>(); });
  start();
  // The command is still offered at this point, because the lack of a browser shows only when one
  // is first asked for.
  ASSERT_TRUE(window_->action(cmd::viewWebBrowser)->isVisible());
  window_->runCommand(cmd::viewWebBrowser);
  // Neither bit may stay on after the failure, or the options would claim a browser that the
  // window cannot show.
  EXPECT_EQ(options().flags40 & f40BrowserEnabled, 0u);
  EXPECT_EQ(options().flags5 & f5BrowserControls, 0u);
  EXPECT_TRUE(panels().browserPanel()->isHidden());
  EXPECT_FALSE(window_->action(cmd::viewWebBrowser)->isVisible());
  EXPECT_TRUE(window_->findChild<QTabBar *>("MainTabControl")->isHidden());
  EXPECT_TRUE(status().contains(qtext(browserCreateFailed))) << status().toStdString();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, u"Brindle: Browser Error");
  // Once per run; the command is gone, and running it again changes nothing.
  window_->runCommand(cmd::viewWebBrowser);
  EXPECT_EQ(boxes_.shown.size(), 1u);
  // A caller learns from the return value that there is no browser, without a second box.
  EXPECT_EQ(panels().navigateBrowser(u"/tmp/x.html", 0), navBrowserGone);
  // No page for the source script to run in, whatever script file is named.
  globals_->viewSettings->browserScriptGetSourceFile.setString(u"/no/such/script.js");
  // Asking for the source and completing a document must both stop at the absent browser. If the
  // script setting were read first, its missing file would be reported and the status text would
  // change.
  const QString before = status();
  panels().requestBrowserSource();
  EXPECT_LT(panels().documentComplete(1), 0);
  EXPECT_EQ(status(), before);
}

TEST_F(Panels, PreviewWritesTheCopyBesideTheDocumentAndFollowsTheTabs) {
  withRecordingBrowser();
  const QString dir = folder();
  writeText(dir + "/index.html", "<!DOCTYPE html><title>t</title><p>first</p>\n");
  writeText(dir + "/style.css", "p { color: red }\n");
  // A copy of that name not made by this run is left alone.
  writeText(dir + "/~brd_wb_index.html", "someone else's");
  start();
  // The page is opened before the browser is shown, so preview mode has a document to copy at the
  // first show.
  fileinfoclass *page = open(dir + "/index.html");
  options().flags2V45 |= f2PreviewMode;
  window_->runCommand(cmd::viewWebBrowser);
  ASSERT_NE(browser_, nullptr);
  ASSERT_FALSE(browser_->visited.empty());
  // The plain name ~brd_wb_index.html is taken by a file this run did not write, so a 1 goes into
  // the prefix and the copy becomes ~brd_wb1_index.html.
  EXPECT_EQ(browser_->visited.back().toLocalFile(), dir + "/~brd_wb1_index.html");
  EXPECT_EQ(readText(dir + "/~brd_wb_index.html"), "someone else's");
  EXPECT_TRUE(readText(dir + "/~brd_wb1_index.html").contains("first"));
  // The document remembers the path of its own copy, so the copy can be told from the other file
  // with a similar name.
  EXPECT_EQ(qtext(page->file.tempPreviewPath), dir + "/~brd_wb1_index.html");
  // A style sheet is not previewed when its tab is selected.
  const size_t visits = browser_->visited.size();
  open(dir + "/style.css");
  // The number of visits is compared, as the browser would still show the same page if it were
  // navigated there again.
  EXPECT_EQ(browser_->visited.size(), visits);
  // Back to the page, edited, and refreshed: the copy is written anew and the page reloaded.
  window_->documents().tabs().selectTab(-1, page, 0);
  // This changes the text in memory while index.html on disk still says "first". Finding "second"
  // in the copy shows that the copy is written from the edited document and not from the saved
  // file.
  window_->documents().textDocumentOf(page)->setPlainText("<!DOCTYPE html><title>t</title><p>second</p>\n");
  const int reloads = browser_->reloads;
  panels().refresh();
  EXPECT_TRUE(readText(dir + "/~brd_wb1_index.html").contains("second"));
  // The copy keeps its name, so the browser is asked to reload it and not to navigate.
  EXPECT_EQ(browser_->reloads, reloads + 1);
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("browser-docked-right-preview")).isEmpty());
  // Closing the document deletes its copy, and only its copy.
  window_->documentCommands().commands().closeFileTab(-1, page, 0);
  // The deletion may need a turn of the event loop, so it gets up to a second. The check below
  // decides, as waitFor() does not report a timeout.
  waitFor([&] { return !QFile::exists(dir + "/~brd_wb1_index.html"); }, 1000);
  EXPECT_FALSE(QFile::exists(dir + "/~brd_wb1_index.html"));
  EXPECT_TRUE(QFile::exists(dir + "/~brd_wb_index.html"));
}

TEST_F(Panels, BrowseModeFillsTheWBSourceDocumentAndKeepsTheUsersEdits) {
  const QString dir = startInBrowseModeWithTwoPages();
  window_->runCommand(cmd::viewWebBrowser);
  ASSERT_NE(browser_, nullptr);
  panels().setAddressText(QUrl::fromLocalFile(dir + "/one.html").toString());
  panels().goToAddress();
  // The document appears after a chain of steps: the load finishes in the event loop, the source
  // script is asked for, and its decoded answer becomes the text.
  waitFor([&] { return panels().wbSourceDocument(2) != nullptr; });
  fileinfoclass *source = panels().wbSourceDocument(2);
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(window_->documents().textDocumentOf(source)->toPlainText().contains("page one"));
  // The current document, the document in the visible edit view and the view found for that
  // document must all agree. Together these checks catch a source that is filled but not shown.
  EXPECT_EQ(window_->currentFileInfo(), source);
  EXPECT_EQ(window_->currentEditView()->document(), window_->documents().textDocumentOf(source)) << window_->currentEditView()->objectName().toStdString();
  EXPECT_EQ(window_->editViewOf(source), window_->currentEditView());
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("browser-browse-mode")).isEmpty());
  // The address went into the browse history, which the next browser reads.
  {
    // A second window over the same application state makes a browser of its own, and its address
    // box must start with the address just visited. From here browser_ refers to that window's
    // control, which is gone after this block, so the rest of the test does not use it.
    TBRDQEForm other(windowOptionsOf(*globals_));
    other.model().ready = true;
    other.model().options().flags2V45 &= ~(f2PreviewMode | f2AutoValidateBrowse);
    other.runCommand(cmd::viewWebBrowser);
    EXPECT_EQ(other.panels()->addressText(), QUrl::fromLocalFile(dir + "/one.html").toString());
  }
  // The user edits the source; the next page goes into a new WB Source document.
  window_->documents().textDocumentOf(source)->setPlainText("my own edit");
  // The modified state is what sets an edited source apart from one that may be overwritten, so
  // the test makes sure of it before the next page is loaded.
  ASSERT_TRUE(source->isModified());
  const size_t documents = window_->documents().documents().size();
  panels().setAddressText(QUrl::fromLocalFile(dir + "/two.html").toString());
  panels().goToAddress();
  // The wait also ends if the source document becomes null, so null is ruled out separately below.
  waitFor([&] { return panels().wbSourceDocument(2) != source; });
  fileinfoclass *fresh = panels().wbSourceDocument(2);
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh, source);
  EXPECT_EQ(window_->documents().documents().size(), documents + 1);
  EXPECT_TRUE(window_->documents().textDocumentOf(fresh)->toPlainText().contains("page two"));
  EXPECT_EQ(window_->documents().textDocumentOf(source)->toPlainText(), "my own edit");
  // The edited document is released from the browser and becomes an ordinary unsaved one: no
  // source flag, no path and still modified. The next page can no longer overwrite the user's
  // text.
  EXPECT_EQ(source->flags & fileinfoclass::flagBrowserSource, 0u);
  EXPECT_TRUE(source->file.path.empty());
  EXPECT_TRUE(source->isModified());
}

// Back, Forward and Stop follow the browser's history and the mode through the buttons themselves: a button whose
// object name changed is still updated (and nothing is looked up that could be missing).
TEST_F(Panels, TheBrowserButtonsFollowTheHistoryAndTheModeWhateverTheirObjectNames) {
  const QString dir = startInBrowseModeWithTwoPages();
  QAction *back = window_->findChild<QAction *>("WBBackBtn");
  QAction *forward = window_->findChild<QAction *>("WBForwardBtn");
  QAction *stop = window_->findChild<QAction *>("WBStopButton");
  ASSERT_TRUE(back && forward && stop);
  EXPECT_FALSE(stop->isEnabled()); // no browser yet
  // The buttons are renamed after they were found and before the browser exists, so an update that
  // looked them up by name would miss them from here on.
  for (QAction *button : {back, forward, stop}) button->setObjectName(QStringLiteral("Renamed"));
  window_->runCommand(cmd::viewWebBrowser);
  ASSERT_NE(browser_, nullptr);
  EXPECT_TRUE(stop->isEnabled());
  EXPECT_FALSE(back->isEnabled());
  // Two pages are needed, because the recording browser can go back only after its second visit.
  for (const char *page : {"/one.html", "/two.html"}) {
    panels().setAddressText(QUrl::fromLocalFile(dir + page).toString());
    panels().goToAddress();
  }
  ASSERT_GT(browser_->visited.size(), 1u);
  // Calling an empty std::function throws, so its presence is asserted. The recording browser does
  // not announce history changes itself; the test does it in its place.
  ASSERT_TRUE(browser_->onHistoryChanged);
  browser_->onHistoryChanged();
  EXPECT_TRUE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());
  EXPECT_EQ(back->toolTip(), QStringLiteral("Back"));
  // Preview mode: both step through the documents.
  window_->findChild<QAction *>("WBOptionsPreview")->trigger();
  // The recording browser's canGoForward() is always false, so an enabled Forward button shows
  // that preview mode no longer takes the state from the browser's history.
  EXPECT_TRUE(back->isEnabled());
  EXPECT_TRUE(forward->isEnabled());
  EXPECT_EQ(back->toolTip(), QStringLiteral("Preview Previous Document"));
  EXPECT_EQ(forward->toolTip(), QStringLiteral("Preview Next Document"));
}

TEST_F(Panels, PagesTabsAndModes) {
  withRecordingBrowser();
  const QString dir = folder();
  writeText(dir + "/index.html", "<!DOCTYPE html><title>t</title><p>page</p>\n");
  start();
  open(dir + "/index.html");
  auto *pages = window_->findChild<QStackedWidget *>("MainPageControl");
  // Vertical Split while hidden: docked right, preview mode, with the mode message.
  clickTab(tabVerticalSplit);
  // A single click on the tab has to do three things: enable the browser, choose preview mode and
  // dock the panel on the right.
  EXPECT_TRUE(options().flags40 & f40BrowserEnabled);
  EXPECT_TRUE(options().flags2V45 & f2PreviewMode);
  EXPECT_EQ(panels().panelSite(), DockSite::editorRight);
  EXPECT_FALSE(panels().browserPanel()->isHidden());
  EXPECT_TRUE(status().contains("The browser is in preview mode")) << status().toStdString();
  // The Preview page: the panel fills it; F8 there brings the Editor page back.
  clickTab(tabPreview);
  EXPECT_EQ(panels().panelSite(), DockSite::preview);
  EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("PreviewSheetX"));
  // There is one browser panel, and it is moved into the page's own dock. Code that relies on its
  // parent must expect this change.
  EXPECT_EQ(panels().browserPanel()->parentWidget()->objectName(), QStringLiteral("PreviewDock"));
  window_->runCommand(cmd::viewWebBrowser);
  EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("LMDEditorsSheet"));
  // On the Preview page the command leaves the page and does not switch the browser off, so the
  // bit stays set. Elsewhere the same command would hide the panel.
  EXPECT_TRUE(options().flags40 & f40BrowserEnabled);
  // Browse Mode on the Preview page moves the panel to the Browser page at once.
  clickTab(tabPreview);
  window_->findChild<QAction *>("WBOptionsBrowse")->trigger();
  EXPECT_EQ(panels().panelSite(), DockSite::browser);
  EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("BrowserSheetX"));
  // The tab bar must follow a page change made by the program and not just cause one, or the
  // selected tab and the page shown would disagree.
  EXPECT_EQ(window_->findChild<QTabBar *>("MainTabControl")->currentIndex(), tabBrowser);
  EXPECT_EQ(options().flags2V45 & f2PreviewMode, 0u);
}

TEST_F(Panels, TheBrowserOptionsSwitchTheirBits) {
  start();
  // Kept for comparison, as the defaults are not assumed. The exclusive or with the new value
  // leaves exactly the bits that changed.
  const uint32_t flags5 = options().flags5;
  window_->findChild<QAction *>("WBOptionsSilentMode")->trigger();
  EXPECT_EQ(options().flags5 ^ flags5, f5BrowserSilent);
  window_->findChild<QAction *>("WBOptionsPathMappingEnable")->trigger();
  window_->findChild<QAction *>("WBOptionsPathMappingNavUrl")->trigger();
  // Path mapping is expected to be the reverse of its state at the start, while the second bit
  // must end up set. If mapping was off, both bits are expected; if it was on, only
  // f5MapNavigatedOnly.
  EXPECT_EQ(options().flags5 & (f5PathMapping | f5MapNavigatedOnly),
            ((flags5 ^ f5PathMapping) & f5PathMapping) | f5MapNavigatedOnly);
  // "View Browser Status Bar" before any browser exists: the bit changes and the refresh box is shown.
  boxes_.shown.clear();
  window_->findChild<QAction *>("WBOptionsStatusBar")->trigger();
  // Masked to the one bit, because the items triggered before have already changed others.
  EXPECT_EQ((options().flags5 ^ flags5) & f5BrowserStatusBar, f5BrowserStatusBar);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, u"Brindle: Browser Refresh");
  window_->findChild<QAction *>("WBOptionsClearHistory")->trigger();
  EXPECT_EQ(window_->findChild<QComboBox *>("WBOpenCombo")->count(), 0);
  EXPECT_TRUE(status().contains("Cleared integrated web browser history.")) << status().toStdString();
}

TEST_F(Panels, OnlyTheMessageWindowDocksBesideTheResultsTabsAndKeepsItsSide) {
  // The Message Window docks inside the results window, so both have to be switched on before the
  // window is built.
  globals_->options->flags3 |= f3MessageWindowA;
  globals_->options->flags3 &= ~f3MessageWindowB; // not locked on
  globals_->options->flags40 |= f40ResultsWindow;
  start();
  window_->model().updateLayout(0);
  QApplication::processEvents();
  QMainWindow *results = panels().resultsArea();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->objectName(), QStringLiteral("ResultsPanel"));
  auto *messages = window_->findChild<QDockWidget *>("MessagePanelSPX");
  ASSERT_NE(messages, nullptr);
  // The results window's docks hold the Message Window alone, on the right at first, and take it only beside the tabs.
  const QList<QDockWidget *> docked = results->findChildren<QDockWidget *>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(docked.size(), 1);
  EXPECT_EQ(docked[0], messages);
  EXPECT_FALSE(messages->isHidden());
  EXPECT_EQ(results->dockWidgetArea(messages), Qt::RightDockWidgetArea);
  EXPECT_TRUE(messages->isAreaAllowed(Qt::LeftDockWidgetArea));
  EXPECT_FALSE(messages->isAreaAllowed(Qt::TopDockWidgetArea));
  EXPECT_FALSE(messages->isAreaAllowed(Qt::BottomDockWidgetArea));
  // The window's other panels are not the results window's to take.
  for (const char *name : {"StructureDockablePanelSPX", "OpenDockablePanelSPX"})
    EXPECT_NE(window_->findChild<QDockWidget *>(name)->parent(), results) << name;
  EXPECT_NE(panels().browserPanel()->parent(), results);
  EXPECT_NE(panels().shellPanel(1)->parent(), results);
  window_->resultsWindow().pane().ResultsMessageEdit->setPlainText(
      "Line 3, character 5: The \"alt\" attribute is missing from this \"img\" element.");
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("message-window-beside-results")).isEmpty());

  // Dragged to the left it takes a quarter of the results window's width, and stays there over a restart.
  results->addDockWidget(Qt::LeftDockWidgetArea, messages);
  QApplication::processEvents();
  EXPECT_EQ(results->dockWidgetArea(messages), Qt::LeftDockWidgetArea);
  // For a results window 800 wide, about 200 is expected. The margin of 12 leaves room for the
  // separator and for rounding.
  EXPECT_NEAR(messages->width(), results->width() / 4, 12) << results->width();
  restart();
  window_->model().updateLayout(0);
  QApplication::processEvents();
  // The dock and the results window fetched earlier went with the old window, so both are looked
  // up again.
  messages = window_->findChild<QDockWidget *>("MessagePanelSPX");
  EXPECT_FALSE(messages->isHidden());
  EXPECT_EQ(panels().resultsArea()->dockWidgetArea(messages), Qt::LeftDockWidgetArea);
}

TEST_F(Panels, TheMessageWindowKeepsItsWidthOverRestartsAndTheStatusBarItemItsCheck) {
  globals_->options->flags3 |= f3MessageWindowA;
  globals_->options->flags3 &= ~f3MessageWindowB;
  globals_->options->flags40 |= f40ResultsWindow | f40StatusBar;
  start();
  window_->resize(1000, 700);
  window_->model().updateLayout(0);
  QApplication::processEvents();
  auto *messages = window_->findChild<QDockWidget *>("MessagePanelSPX");
  panels().resultsArea()->resizeDocks({messages}, {250}, Qt::Horizontal);
  QApplication::processEvents();
  // The width really reached is the measure for the later rounds, since the layout need not give
  // exactly 250.
  const int width = messages->width();
  EXPECT_NEAR(width, 250, 12);
  QAction *statusItem = window_->action(cmd::viewStatusBar);
  // Each round ends with a restart. The status bar is on in rounds 0 and 1, is switched off during
  // round 1, and so is off when round 2 begins.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // The check shows the bar's state after the start, after a restart and after the item.
    EXPECT_EQ(statusItem->isChecked(), window_->statusBar()->isVisible());
    EXPECT_EQ(statusItem->isChecked(), round != 2);
    if (round == 1) {
      window_->runCommand(cmd::viewStatusBar);
      QApplication::processEvents();
      EXPECT_FALSE(window_->statusBar()->isVisible());
      EXPECT_FALSE(statusItem->isChecked());
    }
    restart();
    window_->model().updateLayout(0);
    QApplication::processEvents();
    statusItem = window_->action(cmd::viewStatusBar);
    messages = window_->findChild<QDockWidget *>("MessagePanelSPX");
    EXPECT_FALSE(messages->isHidden());
    // Compared with the width before the first restart and not with the previous round's, so a
    // small loss at each restart cannot add up unnoticed.
    EXPECT_NEAR(messages->width(), width, 4);
    if (round == 0) {
      EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("window-after-restart")).isEmpty());
    }
  }
}

TEST_F(Panels, ATabNoBrowserCanServeLeavesTheEditViewAndTheTabsAsTheyWere) {
  // A browser that cannot be made, as in a build without Qt WebEngine.
  setBrowserFactory([](QWidget *) { return std::unique_ptr<BrowserControl>(); });
  start();
  const QString name = folder() + "/page.html";
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<p>text</p>\n");
  file.close();
  ASSERT_NE(open(name), nullptr);
  auto *pages = window_->findChild<QStackedWidget *>("MainPageControl");
  QWidget *editorPage = pages->currentWidget();
  // Each of the four tabs needs the browser and must fall back to the Editor tab. That also makes
  // the next click a real change, without which the tab bar would send no signal.
  for (int tab : {tabPreview, tabBrowser, tabVerticalSplit, tabHorizontalSplit}) {
    SCOPED_TRACE(tab);
    clickTab(tab);
    QApplication::processEvents();
    EXPECT_EQ(pages->currentWidget(), editorPage);
    EXPECT_EQ(window_->findChild<QTabBar *>("MainTabControl")->currentIndex(), tabEditor);
    // Fatal, because the following lines use the view.
    ASSERT_NE(window_->currentEditView(), nullptr);
    EXPECT_TRUE(window_->currentEditView()->isVisible());
    EXPECT_EQ(window_->currentEditView()->toPlainText(), QStringLiteral("<p>text</p>\n"));
    EXPECT_TRUE(window_->findChild<DocumentTabRow *>("LMDTabControl1")->isVisible());
  }
  EXPECT_EQ(boxes_.shown.size(), 1u); // said once
}

TEST_F(Panels, EveryFirstCharacterOfA2500LineDocumentIsInView) {
  start();
  window_->resize(1000, 700);
  const QString name = folder() + "/long.html";
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // With 2500 lines the line numbers reach four digits, which is the width the gutter is checked
  // against below.
  for (int i = 1; i <= 2500; ++i) file.write(QStringLiteral("literal line %1\n").arg(i).toLatin1());
  file.close();
  ASSERT_NE(open(name), nullptr);
  QApplication::processEvents();
  auto *view = dynamic_cast<SourceEditView *>(window_->currentEditView());
  ASSERT_NE(view, nullptr);
  QWidget *gutter = view->findChild<QWidget *>(QStringLiteral("EditGutter"));
  ASSERT_NE(gutter, nullptr);
  EXPECT_EQ(gutter->width(), view->gutterWidth());
  // Text begins exactly where the gutter ends. A gutter at 1 with a width of 40 puts the viewport
  // at 41; a smaller value would let the gutter cover the first characters.
  EXPECT_EQ(view->viewport()->geometry().left(), gutter->geometry().left() + gutter->width());
  EXPECT_GE(view->gutterWidth(), 4 * QFontMetrics(view->font()).horizontalAdvance(QLatin1Char('9')));
  QTextCursor line(view->document()->findBlockByNumber(1999));
  view->setTextCursor(line);
  view->centerCursor();
  QApplication::processEvents();
  // The rectangle is in viewport coordinates, so a negative left edge would mean that the line's
  // first character is cut off.
  EXPECT_GE(view->cursorRect(line).left(), 0);
  // The document must be laid out in the same font the view uses for its own measurements, such as
  // the gutter's width.
  EXPECT_EQ(view->document()->defaultFont(), view->font());
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("editor-2500-lines")).isEmpty());
}

// The help page installed with the editor: every key it names is a key of one of the window's items.
TEST_F(Panels, TheLocalHelpPageNamesOnlyKeysTheWindowBinds) {
  start();
  QFile file(QStringLiteral(BRD_DATA_DIR "/Documentation/brd260-help.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(file.readAll());
  QSet<QString> bound;
  // The portable form is not translated and is spelled the same on all platforms, so it can be
  // compared with the keys written in the page.
  for (QAction *item : window_->findChildren<QAction *>())
    for (const QKeySequence &key : item->shortcuts()) bound.insert(key.toString(QKeySequence::PortableText));
  // The whole content of one element is taken as one key sequence, so a combination has to stand
  // in a single kbd element to be found.
  const QRegularExpression kbd(QStringLiteral("<kbd>([^<]+)</kbd>"));
  int keys = 0;
  for (auto match = kbd.globalMatch(page); match.hasNext(); ++keys) {
    const QString key = match.next().captured(1);
    EXPECT_TRUE(bound.contains(key)) << key.toStdString();
  }
  // Keeps the test from passing without having checked anything, as it would if the page had no
  // kbd elements or wrote them differently.
  EXPECT_GT(keys, 10);
  QTextBrowser shown;
  shown.setHtml(page);
  shown.resize(800, 900);
  EXPECT_FALSE(ui::screenshot(shown, QStringLiteral("help-page")).isEmpty());
}

TEST_F(Panels, APanelClosedByItsButtonStaysClosed) {
  const struct {
    const char *dock;
    uint32_t bit; // of Flags3
  } cases[] = {{"MessagePanelSPX", f3MessageWindowA},
               {"StructureDockablePanelSPX", f3StructurePanel},
               {"OpenDockablePanelSPX", f3OpenDocumentsPanel}};
  // The lock bit is cleared because a Message Window locked on is not meant to stay closed.
  globals_->options->flags3 &= ~f3MessageWindowB; // the Message Window not locked on
  globals_->options->flags40 |= f40ResultsWindow;
  for (const auto &c : cases) globals_->options->flags3 |= c.bit;
  start();
  window_->model().updateLayout(0);
  for (const auto &c : cases) {
    auto *dock = window_->findChild<QDockWidget *>(c.dock);
    ASSERT_FALSE(dock->isHidden()) << c.dock;
    dock->close();
    // The bit may change only after the close has gone through the event loop, so it gets half a
    // second.
    waitFor([&] { return (options().flags3 & c.bit) == 0; }, 500);
    EXPECT_EQ(options().flags3 & c.bit, 0u) << c.dock;
    // The layout shows panels by their option bits. If closing had hidden just the widget, this
    // refresh would bring the panel back.
    window_->model().updateLayout(0);
    EXPECT_TRUE(dock->isHidden()) << c.dock;
  }
}

// The Open Documents window follows its option bit: the View item, a restart and the start's layout refresh.
TEST_F(Panels, TheOpenDocumentsWindowFollowsItsBitAcrossARestart) {
  globals_->options->flags3 &= ~f3OpenDocumentsPanel;
  start();
  const QString dir = folder();
  // Two documents are opened while the window is hidden, so that its list can be checked for
  // entries that were not added before its eyes.
  for (const char *name : {"/a.html", "/b.css"}) writeText(dir + name, "x\n");
  open(dir + "/a.html");
  open(dir + "/b.css");
  window_->model().updateLayout(0);
  auto *dock = window_->findChild<QDockWidget *>("OpenDockablePanelSPX");
  auto *list = dock->findChild<QTreeWidget *>("OpenedListView");
  EXPECT_TRUE(dock->isHidden());
  window_->runCommand(cmd::viewOpenDocuments);
  EXPECT_FALSE(dock->isHidden());
  EXPECT_NE(options().flags3 & f3OpenDocumentsPanel, 0u);
  EXPECT_TRUE(window_->action("ViewOpenDocuments")->isChecked());
  // Both documents must be listed as soon as the window is shown, although they were opened while
  // it was hidden.
  EXPECT_EQ(list->topLevelItemCount(), 2);
  restart();
  window_->model().updateLayout(0);
  dock = window_->findChild<QDockWidget *>("OpenDockablePanelSPX");
  EXPECT_FALSE(dock->isHidden());
  EXPECT_TRUE(window_->action("ViewOpenDocuments")->isChecked());
  window_->runCommand(cmd::viewOpenDocuments);
  EXPECT_TRUE(dock->isHidden());
  EXPECT_EQ(options().flags3 & f3OpenDocumentsPanel, 0u);
  EXPECT_FALSE(window_->action("ViewOpenDocuments")->isChecked());
}

// The View item of the Open Documents window is reached through its command, not its object name.
TEST_F(Panels, TheOpenDocumentsItemKeepsItsCheckWhateverItsObjectName) {
  globals_->options->flags3 &= ~f3OpenDocumentsPanel;
  start();
  QAction *item = window_->action(cmd::viewOpenDocuments);
  ASSERT_NE(item, nullptr);
  // Any update that finds the item by its name fails from here on, while one that uses the command
  // still reaches it.
  item->setObjectName(QStringLiteral("Renamed"));
  // Shown by a direct call this time and not by the View command, which must set the item's check
  // just the same. The command is then used to clear it.
  window_->showOpenDocumentsWindow();
  EXPECT_TRUE(item->isChecked());
  window_->runCommand(cmd::viewOpenDocuments);
  EXPECT_FALSE(item->isChecked());
}

TEST_F(Panels, ALayoutKeptBeforeTheResultsWindowHadDocksStillComesBack) {
  start();
  panels().browser().quickDock(DockSite::editorLeft);
  window_->shutdownWork(MainWindowServices::ShutdownWork::saveToolBars);
  // The layout of the window and of the editor area only, as an older run kept it.
  const QList<QByteArray> parts = qtext(globals_->options->toolbarPositions.view()).toLatin1().split('|');
  ASSERT_EQ(parts.size(), 4);
  // Keeps the first two parts, so a text of the form a|b|c|d becomes a|b. The window is then
  // destroyed without the shutdown steps of restart(), which would write all four parts again.
  globals_->options->toolbarPositions.setString(QString::fromLatin1(parts[0] + '|' + parts[1]).toStdU16String().c_str());
  window_.reset();
  start();
  EXPECT_EQ(panels().panelSite(), DockSite::editorLeft);
}

TEST_F(Panels, TheFloatingPanelsOwnStatusBarAndItsHidingWhileTheProgramIsInactive) {
  withRecordingBrowser();
  start();
  window_->runCommand(cmd::viewWebBrowser);
  QDockWidget *panel = panels().browserPanel();
  auto *status = panel->findChild<QStatusBar *>("WBStatusBar");
  ASSERT_NE(status, nullptr);
  QMenu *menu = window_->findChild<QMenu *>("WBOptions");
  QAction *undocked = window_->findChild<QAction *>("WBOptionsUndockedStatusBar");
  QAction *hide = window_->findChild<QAction *>("WBOptionsHideWhenInactive");
  ASSERT_TRUE(menu && undocked && hide);
  EXPECT_EQ(undocked->text(), "View Undocked S&tatus Bar");
  EXPECT_EQ(hide->text(), "Hide When Inactive");
  // Both bits are cleared first, so each trigger below is known to switch its item on, whatever
  // the defaults are.
  const uint32_t flags3 = options().flags3 & ~(f3BrowserUndockedStatus | f3BrowserHideInactive);
  options().flags3 = flags3;
  undocked->trigger();
  hide->trigger();
  EXPECT_EQ(options().flags3, flags3 | f3BrowserUndockedStatus | f3BrowserHideInactive);
  emit menu->aboutToShow();
  EXPECT_TRUE(undocked->isChecked());
  EXPECT_TRUE(hide->isChecked());
  // Docked: neither the panel's own status bar nor any hiding.
  EXPECT_TRUE(status->isHidden());
  // Sending the signal by hand runs the connected code without the program really losing the
  // focus, which a test could not control reliably.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(panel->isHidden());
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  // Floating: its status bar shows, and it goes while the program is inactive, the switch kept.
  panels().browser().quickDock(DockSite::floating);
  QApplication::processEvents();
  EXPECT_FALSE(status->isHidden());
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_TRUE(panel->isHidden());
  // Hiding for inactivity leaves the enabled bit alone. The bit still says that the browser is
  // wanted, so the panel can return when the program is active again.
  EXPECT_NE(options().flags40 & f40BrowserEnabled, 0u);
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_FALSE(panel->isHidden());
  // The switch turned off while hidden brings it back at once.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  hide->trigger();
  EXPECT_FALSE(panel->isHidden());
  undocked->trigger();
  EXPECT_TRUE(status->isHidden());
  emit menu->aboutToShow();
  EXPECT_FALSE(undocked->isChecked());
  EXPECT_FALSE(hide->isChecked());
  // The Options menu with its items, drawn beside the floating panel.
  undocked->trigger();
  emit menu->aboutToShow();
  // The menu has not been popped up, so it is given its proper size before it is drawn.
  menu->adjustSize();
  QImage picture = panel->grab().toImage();
  QImage items = menu->grab().toImage();
  // The two pictures stand side by side, so the widths add up and the taller one sets the height:
  // 400 by 300 beside 200 by 500 needs 600 by 500.
  QImage both(picture.width() + items.width(), std::max(picture.height(), items.height()), QImage::Format_RGB32);
  // A new QImage has undefined pixels, and the area below the shorter picture is not painted over.
  both.fill(Qt::white);
  {
    QPainter painter(&both);
    painter.drawImage(QPoint(0, 0), picture);
    painter.drawImage(QPoint(picture.width(), 0), items);
  }
  EXPECT_TRUE(screenshotOf(both, "browser-options-menu"));
}

TEST_F(Panels, TheWidthMessageWaitsThreeSecondsAfterTheStart) {
  withRecordingBrowser();
  fixedTick = 100000;
  // Installed before the window starts, so the start and the later resizes are measured by the
  // same clock.
  sysclock::setTickSource(fixedTickSource);
  start();
  window_->model().goFirstTimeIdleStuff();
  window_->runCommand(cmd::viewWebBrowser);
  panels().browser().quickDock(DockSite::floating);
  QDockWidget *panel = panels().browserPanel();
  auto *status = panel->findChild<QStatusBar *>("WBStatusBar");
  const auto resizeTo = [&](int width) {
    panel->resize(width, 300);
    QApplication::processEvents();
  };
  // Exactly 3000 after the start the message is still held back; one tick more, 3001, lets it
  // through. The limit itself therefore belongs to the silent time.
  fixedTick += 3000;
  resizeTo(420);
  EXPECT_FALSE(status->currentMessage().endsWith(" pixels wide"));
  EXPECT_FALSE(this->status().endsWith(" pixels wide")) << this->status().toStdString();
  fixedTick += 1;
  // The width differs from the one before, because setting the same size again would cause no
  // resize event.
  resizeTo(460);
  // The message gives the width of the page's view. The panel is wider by its frame, so 460 is not
  // the number to expect.
  const QString text = QString::number(panel->findChild<QWidget *>("EdgeBrowser1")->width()) + " pixels wide";
  EXPECT_TRUE(this->status().contains(text)) << this->status().toStdString();
  EXPECT_EQ(status->currentMessage(), text);
  // Not while the browser is not wanted.
  window_->runCommand(cmd::viewWebBrowser);
  fixedTick += 10000; // past the notice's hold
  // Removes the earlier width message, whose ending would otherwise make the check below fail.
  window_->setStatusBarText(u"", statusClear);
  resizeTo(500);
  EXPECT_FALSE(this->status().endsWith(" pixels wide"));
}

TEST_F(Panels, ThePageSourceComesFromTheScriptFileWhenOneIsNamed) {
  withRecordingBrowser();
  const QString dir = folder();
  writeText(dir + "/one.html", "<!DOCTYPE html><title>one</title><p>page one</p>\n");
  // The comment in the script ends with a character of two UTF-8 bytes. Read in a one-byte
  // encoding it would become two characters, and the comparison with the script that was run would
  // fail.
  writeText(dir + "/source.js", "encodeURIComponent(document.body.innerHTML) // \xc3\xa9\n");
  struct Case {
    const char *name;
    QString file;        // the setting
    QString script;      // the script run; empty: none
    QString statusStart; // the status's beginning; empty: no message
  } cases[] = {
      {"none named", QString(), qtext(defaultSourceScript), QString()},
      {"a file", dir + "/source.js", QString::fromUtf8("encodeURIComponent(document.body.innerHTML) // \xc3\xa9\n"), QString()},
      {"a missing file", dir + "/missing.js", qtext(defaultSourceScript),
       "\"" + dir + "/missing.js\" does not exist; using default script to get browser source instead."},
      {"a folder", dir, QString(), "Error reading browser script file: " + dir},
  };
  start();
  options().flags2V45 &= ~(f2PreviewMode | f2AutoValidateBrowse);
  window_->runCommand(cmd::viewWebBrowser);
  ASSERT_NE(browser_, nullptr);
  panels().setAddressText(QUrl::fromLocalFile(dir + "/one.html").toString());
  panels().goToAddress();
  // The load fetches the source once by itself. Waiting for that here keeps its script out of the
  // ones recorded for the cases.
  waitFor([&] { return panels().wbSourceDocument(2) != nullptr; });
  for (const Case &c : cases) {
    globals_->viewSettings->browserScriptGetSourceFile.setString(c.file.toStdU16String().c_str());
    // The status and the recorded scripts are cleared for each case, so a message or script of the
    // case before cannot satisfy the checks.
    window_->setStatusBarText(u"", statusClear);
    browser_->scripts.clear();
    panels().requestBrowserSource();
    // A folder exists but cannot be read as a file, so it is an error and no script is run. A
    // missing file falls back to the default script instead.
    if (c.script.isEmpty()) {
      EXPECT_TRUE(browser_->scripts.empty()) << c.name;
    } else {
      ASSERT_EQ(browser_->scripts.size(), 1u) << c.name;
      EXPECT_EQ(browser_->scripts[0], c.script) << c.name;
    }
    if (c.statusStart.isEmpty()) {
      EXPECT_FALSE(status().contains("script")) << c.name << ": " << status().toStdString();
    } else {
      EXPECT_TRUE(status().contains(c.statusStart)) << c.name << ": " << status().toStdString();
    }
  }
}

TEST_F(Panels, TheFirstShowOfARunOffersTheBrowserTips) {
  withRecordingBrowser();
  start();
  // Both tips are marked as due, whatever the fresh state says.
  options().tipFlags |= 0x40 | 0x100;
  CommandQueue &queue = window_->model().queue();
  // Commands left by the start are dropped, so the three counted below come from showing the
  // browser.
  queue.clear();
  window_->runCommand(cmd::viewWebBrowser);
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue.at(0).command, editor::cmdPause);
  EXPECT_EQ(queue.at(1).command, editor::cmdPause);
  EXPECT_EQ(queue.at(2).command, cmdBrowserTips);
  // Each pause holds the rest to the next idle call; then the tip is shown.
  QString shown;
  // The tip is modal and runs an event loop of its own, so the call that shows it does not return
  // until it is closed. This timer is set beforehand and fires inside that loop, where it reads
  // the text and closes the tip.
  QTimer::singleShot(0, [&] {
    waitFor([&] { return QApplication::activeModalWidget() != nullptr; }, 2000);
    if (QWidget *tip = QApplication::activeModalWidget()) {
      if (auto *text = tip->findChild<QPlainTextEdit *>("TipTextBox")) shown = text->toPlainText();
      tip->close();
    }
  });
  // Two pauses and the tip take three calls. The fixed limit makes a queue that does not empty
  // fail the check below and not loop for ever.
  for (int i = 0; i < 3 && !queue.empty(); ++i) window_->model().processQueuedCommands();
  EXPECT_TRUE(queue.empty());
  // Both tips are due and either may come first, so both beginnings are accepted.
  EXPECT_TRUE(shown.startsWith("It is important to know that the integrated web browser operates in one of two modes") ||
              shown.startsWith("The integrated web browser can be docked and undocked."))
      << shown.toStdString();
  // Hidden and shown again: no more tips in this run.
  window_->runCommand(cmd::viewWebBrowser);
  window_->runCommand(cmd::viewWebBrowser);
  EXPECT_TRUE(queue.empty());
}

// Quick docking beside a Shell window gives the browser the dock's length and asks for it once more after the
// layout settles; the queued command does the same on its own.
// The browser panel moved by the user (Qt's docking) takes the top tabs with it.
TEST_F(Panels, TheTopTabsFollowTheBrowserPanelAsItIsMoved) {
  withRecordingBrowser();
  start();
  window_->model().updateLayout(0);
  window_->runCommand(cmd::viewWebBrowser);
  QDockWidget *browser = panels().browserPanel();
  QMainWindow *area = panels().editorArea();
  auto *tabs = window_->findChild<QTabBar *>("MainTabControl");
  ASSERT_FALSE(browser->isHidden());
  // The bottom and the left both belong to the Horizontal Split tab and the right to the Vertical
  // Split tab. The second move therefore has to leave the tab where it is.
  const struct {
    Qt::DockWidgetArea to;
    int tab;
  } moves[] = {{Qt::BottomDockWidgetArea, tabHorizontalSplit}, {Qt::LeftDockWidgetArea, tabHorizontalSplit},
               {Qt::RightDockWidgetArea, tabVerticalSplit}};
  for (const auto &move : moves) {
    area->addDockWidget(move.to, browser);
    QApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), move.tab) << move.to;
    EXPECT_FALSE(browser->isHidden());
  }
  browser->setFloating(true);
  QApplication::processEvents();
  // A floating panel splits nothing, so the Editor tab is selected while the panel itself stays
  // visible.
  EXPECT_EQ(tabs->currentIndex(), tabEditor);
  EXPECT_FALSE(browser->isHidden());
}

TEST_F(Panels, QuickDockingMaximisesTheBrowserBesideAShellWindow) {
  withRecordingBrowser();
  globals_->options->flags4 |= f4Shell1Panel;
  // With the tips due, showing the browser would also queue the tip commands.
  globals_->options->tipFlags &= ~(0x40u | 0x100u);
  start();
  window_->model().updateLayout(0);
  window_->runCommand(cmd::viewWebBrowser);
  QDockWidget *shell = panels().shellPanel(1);
  QDockWidget *browser = panels().browserPanel();
  QMainWindow *area = panels().editorArea();
  ASSERT_EQ(area->dockWidgetArea(shell), Qt::LeftDockWidgetArea);
  CommandQueue &queue = window_->model().queue();
  // Emptied just before docking, so the single command found afterwards is the one quickDock()
  // added.
  queue.clear();
  panels().browser().quickDock(DockSite::editorLeft);
  QApplication::processEvents();
  ASSERT_EQ(area->dockWidgetArea(browser), Qt::LeftDockWidgetArea);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.at(0).command, cmdMaximiseBrowserPanel);
  EXPECT_FALSE(shell->isHidden());
  // The Shell window keeps no more than the least it can take.
  const int least = shell->minimumSizeHint().height();
  EXPECT_LE(shell->height(), least + 8) << browser->height() << " beside " << shell->height();
  // The Shell window given its length back, the queued command takes it again.
  area->resizeDocks({shell, browser}, {area->height(), 1}, Qt::Vertical);
  QApplication::processEvents();
  // Makes sure that the Shell window really grew again. Otherwise the last check would pass even
  // if the queued command did nothing.
  ASSERT_GT(shell->height(), least + 8);
  window_->model().processQueuedCommands();
  QApplication::processEvents();
  EXPECT_TRUE(queue.empty());
  EXPECT_LE(shell->height(), least + 8) << browser->height() << " beside " << shell->height();
}

TEST_F(Panels, HidingTheWBSourceTabKeepsTheDocument) {
  withRecordingBrowser();
  const QString dir = folder();
  writeText(dir + "/one.html", "<!DOCTYPE html><title>one</title><p>page one</p>\n");
  start();
  options().flags2V45 &= ~(f2PreviewMode | f2AutoValidateBrowse); // browse mode, no engine to validate with
  window_->runCommand(cmd::viewWebBrowser);
  panels().setAddressText(QUrl::fromLocalFile(dir + "/one.html").toString());
  panels().goToAddress();
  waitFor([&] { return panels().wbSourceDocument(2) != nullptr; });
  fileinfoclass *source = panels().wbSourceDocument(2);
  ASSERT_NE(source, nullptr);
  options().flags4 |= f4HideWBSourceTab;
  // The option was set while the source tab was showing. Opening another document makes the source
  // no longer the current one and brings the tabs up to date.
  open(dir + "/one.html");
  const tabinfoclass &row = window_->documents().tabs().row(0);
  // The tab must still be in the row and merely invisible. A negative index would mean that it was
  // removed.
  const int32_t tab = row.findTabIndexOfDocument(source);
  ASSERT_GE(tab, 0);
  EXPECT_FALSE(row.tabs[static_cast<size_t>(tab)].visible);
  EXPECT_EQ(panels().wbSourceDocument(2), source);
}

TEST_F(Panels, ShellWindowsStartAtTheDefaultForAMissingFolderAndFilterTheirList) {
  const QString dir = folder();
  writeText(dir + "/a.css", "p{}\n");
  writeText(dir + "/b.html", "<p>b</p>\n");
  globals_->options->selectedFolder.setString(u"/no/such/folder/anywhere");
  globals_->options->flags4 |= f4Shell1Panel;
  start();
  window_->model().updateLayout(0);
  QDockWidget *shell = panels().shellPanel(1);
  EXPECT_FALSE(shell->isHidden());
  // A folder that does not exist is also taken out of the setting, so it is not tried again at the
  // next start.
  EXPECT_TRUE(globals_->options->selectedFolder.isEmpty());
  auto *tree = shell->findChild<QTreeView *>("ShellTree1");
  auto *list = shell->findChild<QTreeView *>("ShellList1");
  auto *filter = shell->findChild<QComboBox *>("ShellListFileFilterCombo");
  ASSERT_TRUE(tree && list && filter);
  auto *folders = static_cast<QFileSystemModel *>(tree->model());
  EXPECT_EQ(folders->filePath(tree->currentIndex()), QDir::homePath());
  const int css = filter->findText("CSS Files (*.css)");
  // findText() gives -1 when there is no such entry, and the test could not select the filter.
  ASSERT_GE(css, 0);
  filter->setCurrentIndex(css);
  EXPECT_EQ(globals_->options->shellListFileFilter, css);
  tree->setCurrentIndex(folders->index(dir));
  auto *files = static_cast<QFileSystemModel *>(list->model());
  // QFileSystemModel reads a folder in the background, so its rows come later. Of the folder's two
  // files just a.css passes the filter, hence the single row.
  waitFor([&] { return files->rowCount(list->rootIndex()) == 1; });
  ASSERT_EQ(files->rowCount(list->rootIndex()), 1);
  EXPECT_EQ(files->fileName(files->index(0, 0, list->rootIndex())), "a.css");
  EXPECT_EQ(qtext(globals_->options->selectedFolder.view()), dir);
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("shell-1-window")).isEmpty());
  // Its close button clears its bit.
  shell->close();
  waitFor([&] { return (options().flags4 & f4Shell1Panel) == 0; }, 500);
  EXPECT_EQ(options().flags4 & f4Shell1Panel, 0u);
}

TEST_F(Panels, NewFolderMakesAFolderInTheFocusedListAndStartsEditingItsName) {
  const QString dir = folder();
  // Set before the start, so the list opens directly on the test's folder.
  globals_->options->selectedFolder.setString(dir.toStdU16String().c_str());
  globals_->options->flags4 |= f4Shell1Panel;
  start();
  window_->model().updateLayout(0);
  QDockWidget *shell = panels().shellPanel(1);
  auto *list = shell->findChild<QTreeView *>("ShellList1");
  ASSERT_TRUE(list);
  auto *newFolder = window_->findChild<QAction *>("ShellListNewFolder");
  ASSERT_TRUE(newFolder);
  // The list's popup holds it and Refresh.
  ASSERT_EQ(list->actions().size(), 2);
  EXPECT_EQ(list->actions()[0]->text(), "&New Folder");
  EXPECT_EQ(list->actions()[1]->text(), "&Refresh");
  // Without the focus in a list nothing happens.
  window_->setFocus();
  newFolder->trigger();
  EXPECT_FALSE(QFileInfo::exists(dir + "/New Folder"));
  list->setFocus();
  newFolder->trigger();
  EXPECT_TRUE(QFileInfo(dir + "/New Folder").isDir());
  // Its name is being edited.
  auto *editor = list->findChild<QLineEdit *>();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->text(), "New Folder");
  {
    // The list's popup drawn over the window, beside the name being edited.
    QMenu popup;
    popup.addActions(list->actions());
    popup.adjustSize();
    QImage picture = window_->grab().toImage();
    QPainter painter(&picture);
    painter.drawImage(list->mapTo(window_.get(), QPoint(40, 40)), popup.grab().toImage());
    // The painter is still in scope here, so it is ended by hand before the picture is read.
    painter.end();
    EXPECT_TRUE(screenshotOf(picture, "shell-1-new-folder"));
  }
  // A second one takes the next free name.
  list->setFocus();
  newFolder->trigger();
  EXPECT_TRUE(QFileInfo(dir + "/New Folder (2)").isDir());
  // In a folder that cannot take one the status says so.
  const QString locked = dir + "/locked";
  ASSERT_TRUE(QDir().mkdir(locked));
  // The folder can be read and entered but not written to, so it can be selected while making a
  // folder inside it fails.
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
  auto *tree = shell->findChild<QTreeView *>("ShellTree1");
  auto *folders = static_cast<QFileSystemModel *>(tree->model());
  waitFor([&] { return folders->index(locked).isValid(); });
  tree->setCurrentIndex(folders->index(locked));
  list->setFocus();
  newFolder->trigger();
  const bool made = QFileInfo::exists(locked + "/New Folder"); // root may write anywhere
  // A user for whom the permissions do not count gets the folder made, and then there is no
  // message to check.
  if (!made) {
    EXPECT_EQ(status(), "Could not create a new folder in '" + locked + "'.");
  }
  // The right to write is given back, so that the folder can be cleared away later.
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Panels, TheShellListsSortColumnAndColumnWidthsComeBackAfterARestart) {
  globals_->options->flags4 |= f4Shell1Panel;
  // The first number is the sort column and the widths begin with the fourth: 210 for column 0, 90
  // for column 1 and 7000 for column 2, which is too large to be accepted.
  globals_->options->shellList1ColumnWidths.setString(u"2,-1,-1,210,90,7000,150");
  start();
  window_->model().updateLayout(0);
  auto *list = panels().shellPanel(1)->findChild<QTreeView *>("ShellList1");
  ASSERT_TRUE(list);
  // Column 3 is sorted by further down, so there must be at least four.
  ASSERT_GT(list->header()->count(), 3);
  EXPECT_EQ(list->header()->sortIndicatorSection(), 2);
  EXPECT_EQ(list->columnWidth(0), 210);
  EXPECT_EQ(list->columnWidth(1), 90); // the last column fills the rest of the list
  const int typeWidth = list->columnWidth(2); // out of range: kept
  EXPECT_NE(typeWidth, 7000);
  // The user's changes are kept over a restart.
  list->sortByColumn(3, Qt::AscendingOrder);
  list->setColumnWidth(0, 260);
  restart();
  window_->model().updateLayout(0);
  list = panels().shellPanel(1)->findChild<QTreeView *>("ShellList1");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->header()->sortIndicatorSection(), 3);
  EXPECT_EQ(list->columnWidth(0), 260);
  // The width refused at the first start was replaced by the one the column really had, and that
  // one is stored and comes back.
  EXPECT_EQ(list->columnWidth(2), typeWidth);
  // A column counted from the end.
  window_.reset();
  // The old window was destroyed without the shutdown steps, so it cannot write its own widths
  // over this text. With four columns, -1 means column 3.
  globals_->options->shellList1ColumnWidths.setString(u"-1,-1,-1,200,100");
  start();
  window_->model().updateLayout(0);
  list = panels().shellPanel(1)->findChild<QTreeView *>("ShellList1");
  EXPECT_EQ(list->header()->sortIndicatorSection(), list->header()->count() - 1);
  // One past the last column is no column: the name stays the sort column.
  window_.reset();
  globals_->options->shellList1ColumnWidths.setString(u"4,-1,-1,200,100");
  start();
  window_->model().updateLayout(0);
  list = panels().shellPanel(1)->findChild<QTreeView *>("ShellList1");
  // The case depends on there being exactly four columns, numbered 0 to 3, so that 4 is the first
  // number out of range.
  ASSERT_EQ(list->header()->count(), 4);
  EXPECT_EQ(list->header()->sortIndicatorSection(), 0);
}

} // namespace
