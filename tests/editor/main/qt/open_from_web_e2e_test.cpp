// File > Open from the Web end to end with the built engine library: the scripted dialog, the progress window's
// log of the redirect, the page in a tab and its validation, whose links resolve against the page's address.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/qt/open_from_web_forms.h"
#include "editor/app/state/editor_options.h"
#include "editor/main/open_document.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"

#ifdef BRD_ENGINE_DIR
namespace {

// The engine's resolution of an address against a result's document address.
constexpr int32_t resolvedAgainstDocument = 42000;

// Both tests share one set of globals and one loaded engine. Each test makes its own server
// folder, server and main window, and the list of shown dialogs starts empty because gtest builds
// a new fixture object per test.
class OpenFromWebEndToEnd : public testing::Test {
protected:
  // The globals come first because the engine loader takes them. The loader's result is only
  // stored here, and SetUp checks it before each test.
  static void SetUpTestSuite() {
    globals = editortest::makeGlobals();
    loaded = editortest::loadEngineCopy(*globals, "open-from-web-engine", BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so");
  }
  static void TearDownTestSuite() {
    globals.reset();
    setEditorEngine(EngineApi());
  }
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the engine.
    ASSERT_TRUE(loaded);
    // Records each task dialog request and answers it with its default button, so no dialog waits
    // for a user. Both tests end by expecting the record to be empty, which turns an unexpected
    // message into a failure.
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
  }
  // The presenter captured this fixture object, so it has to go before gtest destroys the fixture.
  void TearDown() override { dialog::setTaskPresenter({}); }

  static inline std::unique_ptr<EditorGlobals> globals;
  static inline bool loaded = false;
  std::vector<dialog::TaskDialogRequest> shown;
};

TEST_F(OpenFromWebEndToEnd, TheRedirectedPageOpensInATabAndItsLinksResolveAgainstItsAddress) {
  const std::string root = testenv::freshDir("open-from-web-server");
  std::filesystem::create_directories(root + "/files");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the server is asked for it.
  std::ofstream(root + "/files/page.html")
      << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Page</title>\n</head>\n"
         "<body>\n<p><a href=\"other.html\">Other</a></p>\n</body>\n</html>\n";
  testhttp::HttpTestServer server(root);
  const std::string host = "127.0.0.1:" + std::to_string(server.port('a'));
  const std::string finalAddress = "http://" + host + "/file/page.html";

  TBRDQEForm form;
  form.model().runIdle();
  form.model().ready = true;
  bool scripted = false;
  // Queued before the command runs, because the command blocks in the modal dialog and only that
  // dialog's event loop can fire the timer. If another window or none is active, the flag stays
  // false and the check after the command fails.
  QTimer::singleShot(0, [&] {
    auto *dialog = dynamic_cast<TOpenFromWebForm *>(QApplication::activeModalWidget());
    if (!dialog) return;
    scripted = true;
    dialog->urlCombo->setEditText(QString::fromStdString(server.url('a', "/away/" + host + "/file/page.html")));
    dialog->okButton->click();
  });
  form.runCommand(QStringLiteral("FileOpenFromTheWeb"));
  ASSERT_TRUE(scripted);
  OpenFromWebProgressForm *progress = nullptr;
  for (QWidget *window : QApplication::topLevelWidgets())
    if (auto *found = dynamic_cast<OpenFromWebProgressForm *>(window)) progress = found;
  ASSERT_NE(progress, nullptr);
  // Becomes null if the window is deleted while events are processed, so the wait loop never calls
  // done() on a dead object.
  QPointer<OpenFromWebProgressForm> alive(progress);
  // The wait ends when the download is done, the window is gone or 20 seconds have passed.
  QElapsedTimer clock;
  clock.start();
  while (alive && !alive->done() && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_FALSE(alive.isNull()) << "the window stays open unless asked to close";
  EXPECT_TRUE(progress->progressEdit->toPlainText().contains(
      QString::fromStdString("Location> Changing to: " + finalAddress)));
  EXPECT_TRUE(shown.empty());

  fileinfoclass *page = form.currentFileInfo();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(form.findChild<QPlainTextEdit *>("LMDEdit1")->toPlainText().contains("other.html"));
  // The address typed was the /away/ one, so this holds only if the page took the address reached
  // after the redirect.
  EXPECT_EQ(page->file.baseAddress, u16::fromUtf8(finalAddress));

  form.action(QStringLiteral("ValidateIt"))->trigger();
  ASSERT_GE(page->results.handle, 0);
  // Resolution replaces the last path segment: other.html against /file/page.html gives
  // /file/other.html on the same host and port.
  const char16_t *resolved = editorEngine().QNBGetString8W(page->results.handle, resolvedAgainstDocument, u"other.html");
  ASSERT_NE(resolved, nullptr);
  EXPECT_EQ(std::u16string(resolved), u16::fromUtf8("http://" + host + "/file/other.html"));
  // Top-level windows are searched by type in the next test too, so this one must not linger.
  delete progress;
}

// An address handed to the window (as a second start does) downloads in the progress window, which opens the
// page in a tab; reloading the page waits for a second download in the progress window and takes the server's new
// text. The progress window's placement is kept in the options.
TEST_F(OpenFromWebEndToEnd, AnAddressOpensThroughTheProgressWindowAndReloadsFromTheWeb) {
  const std::string root = testenv::freshDir("open-url-server");
  std::filesystem::create_directories(root + "/files");
  std::ofstream(root + "/files/news.html") << "<!DOCTYPE html>\n<title>News</title>\n<p>first version</p>\n";
  testhttp::HttpTestServer server(root);
  // The options belong to the suite-wide globals, so the placement is reset before this test
  // checks what closing the window stores.
  globals->options->openFromWebProgressFormPosition.setString(u"");

  TBRDQEForm form;
  form.model().runIdle();
  form.model().ready = true;
  const QString address = QString::fromStdString(server.url('a', "/file/news.html"));
  ASSERT_EQ(form.documents().openFile(address.toStdU16String(), -1, mainwin::openWebNames), mainwin::openOpened);
  OpenFromWebProgressForm *progress = nullptr;
  for (QWidget *window : QApplication::topLevelWidgets())
    if (auto *found = dynamic_cast<OpenFromWebProgressForm *>(window)) progress = found;
  ASSERT_NE(progress, nullptr) << "the download runs in the progress window";
  QPointer<OpenFromWebProgressForm> alive(progress);
  QElapsedTimer clock;
  clock.start();
  while (alive && !alive->done() && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_FALSE(alive.isNull());
  EXPECT_TRUE(progress->progressEdit->toPlainText().contains(QStringLiteral("StatusCode   = 200")));
  fileinfoclass *page = form.currentFileInfo();
  ASSERT_NE(page, nullptr);
  QPlainTextEdit *view = form.findChild<QPlainTextEdit *>("LMDEdit1");
  EXPECT_TRUE(view->toPlainText().contains("first version"));
  // From here on the progress pointer is not used again, since closing may delete the window.
  // Events are processed before the stored placement is read.
  progress->close();
  QApplication::processEvents();
  EXPECT_GT(globals->options->openFromWebProgressFormPosition.length, 0u);

  std::ofstream(root + "/files/news.html", std::ios::trunc) << "<!DOCTYPE html>\n<title>News</title>\n<p>second</p>\n";
  // No wait loop follows: the new text is expected as soon as the call returns. The view pointer
  // fetched before the reload is used again, so the text must change in the same edit.
  EXPECT_EQ(page->reload(), 2);
  EXPECT_TRUE(view->toPlainText().contains("second"));
  EXPECT_FALSE(view->toPlainText().contains("first version"));
  EXPECT_TRUE(form.isEnabled()) << "the window takes input again after the wait";
  EXPECT_TRUE(shown.empty());
  // topLevelWidgets returns its list by value, so deleting windows does not disturb the iteration.
  for (QWidget *window : QApplication::topLevelWidgets())
    if (auto *left = dynamic_cast<OpenFromWebProgressForm *>(window)) delete left;
}

} // namespace
#endif
