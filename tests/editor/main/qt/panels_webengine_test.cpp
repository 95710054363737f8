// The integrated browser over Qt WebEngine (a build with BRD_WEBENGINE): the preview of a document, and browse mode
// over a loopback server whose page changes its DOM by script, which the WB Source document receives.
#ifdef BRD_WEBENGINE
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextDocument>

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "editor/app/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/fileinfoclass.h"
#include "editor/main/browser_panel.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/browser_control.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_panels.h"
#include "editor/main/qt/main_form.h"
#include "support/http_test_server.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

namespace {

using namespace mainwin;

// Runs the event loop in slices of up to 50 ms, because page loads and their signals need it to
// advance. It returns when the condition holds or after ms milliseconds, without telling which, so
// the caller has to check the condition again.
void waitFor(const std::function<bool()> &done, int ms = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

class WebEngineBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    // The browser's sandbox cannot run as root; tests run as root in containers. The product keeps it on.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The window takes its options from these globals, so they must exist first.
    globals_ = editortest::makeGlobals();
    window_ = std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
    window_->model().ready = true;
    // Browse mode validates nothing here (no engine is loaded).
    window_->model().options().flags2V45 &= ~f2AutoValidateBrowse;
    window_->show();
    QApplication::processEvents();
  }
  // Gives an empty string while there is no source document, so a polling condition can call it
  // before the browser has delivered anything.
  QString sourceText() {
    fileinfoclass *source = window_->panels()->wbSourceDocument(2);
    return source ? window_->documents().textDocumentOf(source)->toPlainText() : QString();
  }
  editortest::BoxRecorder boxes_;
  // Declared before the window because members are destroyed in reverse order: the window goes
  // first, while the globals it was built from still exist.
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
};

TEST_F(WebEngineBrowser, PreviewShowsTheCopyAndBrowseModeGivesTheDom) {
  ASSERT_TRUE(browserBuiltIn());
  const std::string folder = testenv::freshDir("webengine-pages");
  const QString dir = QString::fromStdString(folder);
  testenv::writeFile(folder + "/index.html", "<!DOCTYPE html><html lang=\"en\"><title>Index</title><p>first</p></html>\n");
  ASSERT_EQ(window_->openFile(dir + "/index.html"), 0);
  // The flag is set before the command runs, so that the browser opens as a preview of the current
  // document.
  window_->model().options().flags2V45 |= f2PreviewMode;
  window_->runCommand(cmd::viewWebBrowser);
  ASSERT_NE(window_->panels()->browserControl(), nullptr);
  // The preview works on a copy beside the document, named with a prefix: index.html gives
  // ~brd_wb_index.html.
  EXPECT_TRUE(QFile::exists(dir + "/~brd_wb_index.html"));
  waitFor([&] { return sourceText().contains("first"); });
  EXPECT_TRUE(sourceText().contains("first")) << sourceText().toStdString();
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("webengine-preview")).isEmpty());

  const std::string server = testenv::freshDir("webengine-server");
  std::filesystem::create_directories(server + "/files");
  testenv::writeFile(server + "/files/page.html",
                     "<!DOCTYPE html><html lang=\"en\"><title>Page</title><body><p>served</p>"
                     "<script>document.body.insertAdjacentHTML('beforeend', '<p id=\"made\">made by script</p>')"
                     "</script></body></html>\n");
  // A local of the test body, so it serves until the end of the test and is gone before the
  // fixture's window is destroyed.
  testhttp::HttpTestServer http(server);
  window_->panels()->browser().browseModeClick();
  // goToAddress takes no argument, so the address has to be entered first. The request path begins
  // with /file/, while the page is stored under files/.
  window_->panels()->setAddressText(QString::fromStdString(http.url('a', "/file/page.html")));
  window_->panels()->goToAddress();
  waitFor([&] { return sourceText().contains("made by script"); });
  // The streamed details, with the source, final location and logged requests, are evaluated only
  // when the check fails. They help tell a page that was never requested from one that arrived
  // without the expected text.
  EXPECT_TRUE(sourceText().contains("id=\"made\"")) << sourceText().toStdString() << " at "
      << window_->panels()->browserControl()->location().toString().toStdString() << " after "
      << http.log().size() << " requests: " << [&] {
           std::string paths;
           for (const testhttp::LoggedRequest &r : http.log()) paths += r.method + " " + r.path + "; ";
           return paths;
         }();
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("webengine-browse-mode")).isEmpty());
}

} // namespace
#endif
