// The integrated browser over Qt WebEngine, under Xvfb: pages served from loopback load in the Web Browser panel,
// its tool bar moves through their history, links of a page open in it, the preview shows a document's copy (at
// its mapped address with path mapping on) and browse mode hands the page's DOM to the WB Source document. One
// window and one browser serve every test of the program: the browser's engine starts once.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>

#include <filesystem>

#include <gtest/gtest.h>

#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/browser_panel.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/browser_control.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_panels.h"
#include "editor/main/qt/main_form.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"
#include "ui/qt/widget_utilities.h"

namespace {

using namespace mainwin;

// As the program does before it makes its application (which the tests' environment makes before the first test).
const bool sharedContexts = [] {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return true;
}();

// Runs the events until done() holds (at most ms; a page of the loopback server loads in well under a second).
bool waitFor(const std::function<bool()> &done, int ms = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

class Browser : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setBrowserModulePath(u"" BRD_BROWSER_MODULE);
    const std::string root = testenv::freshDir("browser-server");
    std::filesystem::create_directories(root + "/files");
    folder = new std::string(root + "/files");
    const auto page = [](const std::string &name, const std::string &title, const std::string &body) {
      testenv::writeFile(*folder + "/" + name, "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>" +
                                                   title + "</title></head><body>" + body + "</body></html>\n");
    };
    page("one.html", "One", "<p>first page</p><a id=\"next\" href=\"two.html\">to two</a>"
                            "<a id=\"away\" target=\"_blank\" href=\"three.html\">to three</a>");
    page("two.html", "Two", "<p>second page</p>");
    page("three.html", "Three", "<p>third page</p>");
    page("made.html", "Made", "<p>served</p><script>document.body.insertAdjacentHTML('beforeend', "
                              "'<p id=\"made\">made by script</p>')</script>");
    server = new testhttp::HttpTestServer(root);
    globals = editortest::makeGlobals().release();
#ifdef BRD_ENGINE_DIR
    engineLoaded = editortest::loadEngineCopy(*globals, "browser-engine", BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so");
#endif
    window = new TBRDQEForm(windowOptionsOf(*globals));
    window->model().ready = true;
    // Browse mode validates nothing here, and the first show offers no tips.
    window->model().options().flags2V45 &= ~f2AutoValidateBrowse;
    window->model().options().tipFlags &= ~(0x40u | 0x100u);
    window->resize(1100, 750);
    window->show();
    // The start-up's idle steps are over before the tests begin (the second one goes to the start page).
    for (int i = 0; i < 3; ++i) window->model().runIdle();
    QApplication::processEvents();
  }
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
    delete server;
    server = nullptr;
    delete globals;
    globals = nullptr;
    setEditorEngine(EngineApi());
    setBrowserModulePath({});
    delete folder;
  }

  static FormPanels &panels() { return *window->panels(); }
  static BrowserControl *control() { return panels().browserControl(); }
  static QString location() { return control() ? control()->location().toString() : QString(); }
  static QString url(const std::string &path) { return QString::fromStdString(server->url('a', path)); }
  static void trigger(const char *name) {
    QAction *item = window->findChild<QAction *>(name);
    ASSERT_NE(item, nullptr) << name;
    item->trigger();
  }
  // Shows the panel in browse mode and goes to an address through the address box and Go.
  static void browseTo(const QString &address) {
    if (!panels().browser().wantedVisible()) window->runCommand(cmd::viewWebBrowser);
    panels().browser().browseModeClick();
    panels().setAddressText(address);
    panels().goToAddress();
  }
  static bool shows(const QString &address) {
    return waitFor([&] { return location() == address && control()->webViewReady(); });
  }
  static QString sourceText() {
    fileinfoclass *source = panels().wbSourceDocument(2);
    return source ? window->documents().textDocumentOf(source)->toPlainText() : QString();
  }
  // Clicks the element of the page with the id as a user does, with the mouse on the view, once the page is drawn
  // (the view takes no input before).
  static void click(const char *id) {
    ASSERT_TRUE(painted()) << id;
    QString centre;
    control()->runScript(QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                                        "return Math.round(r.left+r.width/2)+','+Math.round(r.top+r.height/2);})()")
                             .arg(QString::fromLatin1(id)),
                         [&centre](const QString &result) { centre = result; });
    ASSERT_TRUE(waitFor([&] { return !centre.isEmpty(); })) << id;
    const QStringList xy = centre.split(',');
    QWidget *target = control()->widget()->focusProxy() ? control()->widget()->focusProxy() : control()->widget();
    const QPoint at(xy[0].toInt(), xy[1].toInt());
    QTest::mouseMove(target, at);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
  }
  // Waits until the view shows a drawn page (not blank) that two rounds of events in a row leave as it is, so that a
  // screenshot shows the page the view holds.
  static bool painted() {
    QImage last;
    int same = 0;
    return waitFor([&] {
      const QImage now = control()->widget()->grab().toImage();
      bool drawn = false;
      for (int y = 0; y < now.height() && !drawn; y += 4)
        for (int x = 0; x < now.width() && !drawn; x += 4) drawn = now.pixel(x, y) != now.pixel(0, 0);
      same = drawn && now == last ? same + 1 : 0;
      last = now;
      return same >= 2;
    }, 10000);
  }
  static int requestsOf(const std::string &path) {
    int count = 0;
    for (const testhttp::LoggedRequest &request : server->log())
      if (request.method == "GET" && request.path == path) ++count;
    return count;
  }

  editortest::BoxRecorder boxes_;
  static inline std::string *folder = nullptr;
  static inline testhttp::HttpTestServer *server = nullptr;
  static inline EditorGlobals *globals = nullptr;
  static inline TBRDQEForm *window = nullptr;
  static inline bool engineLoaded = false;
};

TEST_F(Browser, APageLoadsAndTheToolBarMovesThroughItsHistory) {
  ASSERT_TRUE(browserBuiltIn());
  browseTo(url("/file/one.html"));
  ASSERT_NE(control(), nullptr);
  ASSERT_TRUE(shows(url("/file/one.html"))) << location().toStdString();
  EXPECT_TRUE(waitFor([] { return window->findChild<QDockWidget *>("WebBrowserPanelSPX")->windowTitle() ==
                                  "One - Brindle [Browse Mode]"; }));

  // A link of the page opens in the browser itself.
  for (int i = 0; i < 5 && location() != url("/file/two.html"); ++i) {
    click("next");
    waitFor([] { return location() == url("/file/two.html"); }, 3000);
  }
  ASSERT_TRUE(shows(url("/file/two.html"))) << location().toStdString();
  EXPECT_TRUE(window->findChild<QAction *>("WBBackBtn")->isEnabled());
  EXPECT_FALSE(window->findChild<QAction *>("WBForwardBtn")->isEnabled());

  trigger("WBBackBtn");
  ASSERT_TRUE(shows(url("/file/one.html"))) << location().toStdString();
  EXPECT_TRUE(waitFor([] { return window->findChild<QAction *>("WBForwardBtn")->isEnabled(); }));
  trigger("WBForwardBtn");
  ASSERT_TRUE(shows(url("/file/two.html"))) << location().toStdString();

  // Refresh in browse mode loads the page again from the server.
  server->reset();
  trigger("WBRefreshBtn");
  EXPECT_TRUE(waitFor([] { return requestsOf("/file/two.html") == 1 && control()->webViewReady(); }));

  // Stop ends a load that the server never answers; the page shown stays.
  server->closeGate("stop");
  panels().setAddressText(url("/gate/stop/200"));
  panels().goToAddress();
  ASSERT_TRUE(waitFor([] { return requestsOf("/gate/stop/200") == 1; }));
  EXPECT_FALSE(control()->webViewReady());
  trigger("WBStopButton");
  EXPECT_TRUE(waitFor([] { return control()->webViewReady(); }));
  server->openGate("stop");
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_TRUE(painted());
  EXPECT_FALSE(ui::screenshot(*window, QStringLiteral("browser-browse-mode")).isEmpty());
}

TEST_F(Browser, ALinkToANewWindowAsksWhereItOpens) {
  browseTo(url("/file/one.html"));
  ASSERT_TRUE(shows(url("/file/one.html")));
  enum Where { nowhere, popup, inPlace };
  struct Case {
    int answer;
    Where opens;
  } cases[] = {{dialog::IDCANCEL, nowhere}, {dialog::IDNO, popup}, {dialog::IDYES, inPlace}};
  // The pop-up: a browser window of its own, apart from the panel's (a view of the browser module).
  const auto popupWindow = []() -> QWidget * {
    for (QWidget *top : QApplication::topLevelWidgets())
      if (top->inherits("QWebEngineView") && top != control()->widget() && top->isVisible()) return top;
    return nullptr;
  };
  for (const Case &c : cases) {
    boxes_.shown.clear();
    boxes_.answers = {c.answer};
    // The view may drop a click that comes while it is still settling the page: the link is clicked again then.
    for (int i = 0; i < 5 && boxes_.shown.empty(); ++i) {
      click("away");
      waitFor([this] { return !boxes_.shown.empty(); }, 3000);
    }
    ASSERT_FALSE(boxes_.shown.empty()) << c.answer;
    EXPECT_EQ(boxes_.shown[0].title, u"Brindle: How To Open the New Window?");
    EXPECT_EQ(boxes_.shown[0].mainInstruction, u"The browser is trying to open a new window.");
    if (c.opens == inPlace) {
      EXPECT_TRUE(shows(url("/file/three.html"))) << location().toStdString();
    } else if (c.opens == popup) {
      ASSERT_TRUE(waitFor([&] { return popupWindow() && popupWindow()->property("url").toUrl() == QUrl(url("/file/three.html")); }));
      EXPECT_EQ(location(), url("/file/one.html"));
      popupWindow()->close();
      EXPECT_TRUE(waitFor([&] { return popupWindow() == nullptr; }));
    } else {
      EXPECT_TRUE(painted());
      EXPECT_EQ(location(), url("/file/one.html"));
      EXPECT_EQ(popupWindow(), nullptr);
    }
  }
}

TEST_F(Browser, WaitingForTheWebViewWaitsForItsLoadAndGivesUpOnASilentServer) {
  browseTo(url("/file/one.html"));
  ASSERT_TRUE(shows(url("/file/one.html")));
  // The page's source reaches the WB Source document (whose making may reload the page) before the view is used.
  ASSERT_TRUE(waitFor([] { return sourceText().contains("first page") && control()->webViewReady(); }));
  const auto present = [] { return control() != nullptr; };
  const auto ready = [] { return control()->webViewReady(); };

  control()->navigate(QUrl(url("/file/two.html")));
  EXPECT_EQ(ui::waitForWebView(present, ready, 30000, 100), ui::WebViewState::ready);
  EXPECT_EQ(location().toStdString(), url("/file/two.html").toStdString());

  server->closeGate("silent");
  control()->navigate(QUrl(url("/gate/silent/200")));
  ASSERT_TRUE(waitFor([] { return requestsOf("/gate/silent/200") >= 1; }));
  QElapsedTimer waited;
  waited.start();
  EXPECT_EQ(ui::waitForWebView(present, ready, 300, 100), ui::WebViewState::none);
  EXPECT_GE(waited.elapsed(), 300);
  // The holder's browser going away ends the wait at once.
  EXPECT_EQ(ui::waitForWebView([] { return false; }, ready), ui::WebViewState::missing);
  // A hidden panel's browser, still on the silent server, is stopped and waited for before it navigates.
  window->runCommand(cmd::viewWebBrowser);
  ASSERT_FALSE(panels().browser().wantedVisible());
  control()->navigate(QUrl(url("/gate/silent/200")));
  EXPECT_EQ(panels().navigateBrowser(url("/file/two.html").toStdU16String(), navNoShow), navDone);
  EXPECT_TRUE(shows(url("/file/two.html"))) << location().toStdString();
  server->openGate("silent");
  window->runCommand(cmd::viewWebBrowser);
  EXPECT_TRUE(waitFor(ready));
}

TEST_F(Browser, ThePreviewTabShowsTheDocumentAndBrowseModeGivesTheDom) {
  const std::string pages = testenv::freshDir("browser-pages");
  const QString dir = QString::fromStdString(pages);
  testenv::writeFile(pages + "/index.html", "<!DOCTYPE html><html lang=\"en\"><title>Index</title><p>first</p></html>\n");
  ASSERT_EQ(window->openFile(dir + "/index.html"), 0);
  window->findChild<QTabBar *>("MainTabControl")->setCurrentIndex(tabPreview);
  ASSERT_TRUE(panels().browser().previewMode());
  const QString copy = dir + "/~brd_wb_index.html";
  EXPECT_TRUE(QFile::exists(copy));
  EXPECT_TRUE(shows(QUrl::fromLocalFile(copy).toString())) << location().toStdString();
  EXPECT_TRUE(waitFor([] { return sourceText().contains("first"); })) << sourceText().toStdString();
  EXPECT_TRUE(painted());
  EXPECT_FALSE(ui::screenshot(*window, QStringLiteral("browser-preview-tab")).isEmpty());

  window->findChild<QTabBar *>("MainTabControl")->setCurrentIndex(tabBrowser);
  ASSERT_FALSE(panels().browser().previewMode());
  panels().setAddressText(url("/file/made.html"));
  panels().goToAddress();
  EXPECT_TRUE(waitFor([] { return sourceText().contains("id=\"made\""); })) << sourceText().toStdString();
  window->findChild<QTabBar *>("MainTabControl")->setCurrentIndex(tabEditor);
}

#ifdef BRD_ENGINE_DIR
TEST_F(Browser, PathMappingSendsThePreviewToTheMappedAddress) {
  ASSERT_TRUE(engineLoaded);
  // The engine's link checker maps the server's folder to the server's address.
  const EngineApi &engine = editorEngine();
  const int64_t configuration = editorConfigHandle();
  const std::string pathMap = u16::toUtf8(engine.QNBGetStringW(configuration, 7073));
  testenv::writeFile(pathMap, "<linkcheckercfg><pathmapcfgset><pathmapcfg basebeginswith=\"" + *folder +
                                  "/\" mapto=\"" + server->url('a', "/file/") + "\"/></pathmapcfgset></linkcheckercfg>");
  ASSERT_EQ(engine.QNBHTMLConfiguration(0, configuration, 0x1), 1);
  testenv::writeFile(*folder + "/mapped.html", "<!DOCTYPE html><html lang=\"en\"><title>Mapped</title><p>m</p></html>\n");
  ASSERT_EQ(window->openFile(QString::fromStdString(*folder + "/mapped.html")), 0);
  WindowOptions &options = window->model().options();
  options.flags5 = (options.flags5 & ~f5MapNavigatedOnly) | f5PathMapping;
  trigger("WBOptionsPathMappingNavUrl");
  trigger("WBOptionsPreview");
  server->reset();
  EXPECT_TRUE(shows(url("/file/~brd_wb_mapped.html"))) << location().toStdString();
  EXPECT_EQ(requestsOf("/file/~brd_wb_mapped.html"), 1);
  options.flags5 &= ~(f5PathMapping | f5MapNavigatedOnly);
}
#endif

TEST_F(Browser, TheOptionsMenuAndTheViewMenuHoldTheBrowsersItems) {
  struct Item {
    const char *name;
    const char *caption;
  } items[] = {{"WBHelpBtn", "&Help with Integrated Web Browser"},
               {"WBOptionsPathMappingOptions", "Path Mapping &Options..."},
               {"ViewOtherWBControls", "Integrated &Web Browser Controls"}};
  for (const Item &item : items) {
    QAction *action = window->findChild<QAction *>(item.name);
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
  }
  EXPECT_TRUE(window->findChild<QMenu *>("WBOptions")->actions().contains(window->findChild<QAction *>("WBHelpBtn")));
  EXPECT_TRUE(window->findChild<QMenu *>("WBOptionsPathMappingSubmenu")
                  ->actions()
                  .contains(window->findChild<QAction *>("WBOptionsPathMappingOptions")));
  EXPECT_TRUE(window->menu(MenuId::viewOther)->actions().contains(window->action(cmd::viewOtherWBControls)));
  // With the browser shown its controls cannot be switched off.
  ASSERT_TRUE(panels().browser().wantedVisible() || (window->runCommand(cmd::viewWebBrowser), true));
  ASSERT_NE(window->model().options().flags5 & f5BrowserControls, 0u);
  window->action(cmd::viewOtherWBControls)->trigger();
  EXPECT_NE(window->model().options().flags5 & f5BrowserControls, 0u);
  const QString status = window->findChild<QLabel *>("StatusBar_MainText")->text();
  EXPECT_TRUE(status.contains("Web browser currently being used; browser controls enabled.")) << status.toStdString();
}

} // namespace
