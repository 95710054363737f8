// The Open from the Web dialog and the progress window of a download: the dialog's histories and modes, the
// window's log of a redirect, its end and its close-when-done choice against the loopback servers.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "editor/app/editor_app_doubles.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/windows/open_from_web.h"
#include "editor/app/qt/open_from_web_forms.h"
#include "platform/dialog.h"
#include "platform/http_client.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "ui/qt/view_test_harness.h"
#include "wizard/core/web_request.h"

namespace {

// Runs the web-open dialog and its progress window without a user or an outside network. The
// dialog tests build a model over the fixture's fresh options and registry, put a form on it,
// click its buttons and read the outcome from widgets, model and recorded message boxes. The
// download tests give a request for the loopback server to a heap-allocated window, then pump the
// event loop until it is done or gone. QuietHost stands on the far side of each download,
// collecting error instructions and counting opened documents. The server is shared by the whole
// suite, while options, store and recorder are new for each test.
class QuietHost : public webdl::DownloadHost {
public:
  void showError(std::u16string_view, std::u16string_view instruction, std::u16string_view) override {
    errors.emplace_back(instruction);
  }
  void statusText(std::u16string_view, bool) override {}
  std::string cookiesFor(const std::string &) override { return {}; }
  void storeCookie(const std::string &, std::string_view) override {}
  bool isBinaryMediaType(std::u16string_view) override { return false; }
  void openDocument(webdl::WebDownloadRun &) override { ++opened; }
  std::vector<std::u16string> errors;
  int opened = 0;
};

class OpenFromWebViewTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    server = new testhttp::HttpTestServer();
    // The client must know the server's certificate file before the first request, or an encrypted
    // connection to it could not be verified.
    http::setCaFile(server->caFile());
  }
  static void TearDownTestSuite() {
    // The setting is process-wide, so it is cleared before the server that supplied the file goes
    // away.
    http::setCaFile({});
    delete server;
    server = nullptr;
  }
  void SetUp() override { globals = editortest::makeGlobals(); }

  // Waits for the end of the window's download (a window that closed itself has ended too).
  static bool waitDone(const QPointer<OpenFromWebProgressForm> &form) {
    QElapsedTimer clock;
    clock.start();
    // The pointer is tested again on each turn because processing events may delete the window.
    // After 20 seconds the loop gives up, and the return value is then false for a window that
    // still runs, so a hung download fails the test instead of blocking it.
    while (form && !form->done() && clock.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !form || form->done();
  }
  // Builds a request for a path on the loopback server. The caller passes the ownership on to the
  // progress window.
  std::unique_ptr<WebRequestSettings> request(const std::string &path) {
    auto settings = std::make_unique<WebRequestSettings>();
    settings->setUrl(StrStore(u16::fromUtf8(server->url('a', path))));
    return settings;
  }

  static testhttp::HttpTestServer *server;
  // Declared before the globals so that the store exists when SetUp makes them and, as members are
  // destroyed in reverse order, is still there when they go.
  editortest::FreshSettingsStore store;
  std::unique_ptr<EditorGlobals> globals;
  editortest::BoxRecorder boxes;
};

testhttp::HttpTestServer *OpenFromWebViewTest::server = nullptr;

TEST_F(OpenFromWebViewTest, DialogCompletesTheAddressAndKeepsItsHistories) {
  {
    // The inner scope destroys this first model and form, so the second pair below can know the
    // address only from what was stored.
    webopen::OpenFromWebModel model(*globals->options, globals->config.registry.get(), webopen::modeOpenDocument);
    TOpenFromWebForm form(nullptr, model);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Open From the Web"));
    EXPECT_EQ(form.agentCombo->count(), 30);
    EXPECT_EQ(form.languageCombo->currentText(), QStringLiteral("(not specified)"));
    EXPECT_TRUE(form.enableCookiesItem->isVisible());
    EXPECT_TRUE(form.closeWhenDoneItem->isVisible());
    form.urlCombo->setEditText(QStringLiteral("example.com/a"));
    form.okButton->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.urlCombo->currentText(), QStringLiteral("http://example.com/a"));
    EXPECT_EQ(form.showOpenFromWebDialog()->enteredUrl.view(), u"http://example.com/a");
  }
  webopen::OpenFromWebModel model(*globals->options, globals->config.registry.get(), webopen::modeOpenDocument);
  TOpenFromWebForm form(nullptr, model);
  EXPECT_EQ(form.urlCombo->currentText(), QStringLiteral("http://example.com/a"));
  EXPECT_EQ(form.urlCombo->count(), 2);
  form.useCredentialsBox->setChecked(true);
  form.userNameCombo->setEditText(QStringLiteral("someone"));
  EXPECT_FALSE(ui::screenshot(form, QStringLiteral("editor_open_from_web_dialog")).isEmpty());
  // An empty address keeps the dialog open with its message.
  form.urlCombo->setEditText(QString());
  // A new QDialog has the result Rejected, and it becomes Accepted only if the click gets past the
  // check of the address.
  form.okButton->click();
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().mainInstruction, u"URL needed.");
  EXPECT_NE(form.result(), QDialog::Accepted);
}

TEST_F(OpenFromWebViewTest, AddingATargetHidesCookiesAndTheProgressOptions) {
  webopen::OpenFromWebModel model(*globals->options, globals->config.registry.get(), webopen::modeAddTarget);
  TOpenFromWebForm form(nullptr, model);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Enter URL Target to Add"));
  EXPECT_EQ(form.okButton->text(), QStringLiteral("Continue"));
  EXPECT_FALSE(form.enableCookiesItem->isVisible());
  EXPECT_FALSE(form.closeWhenDoneItem->isVisible());
  EXPECT_FALSE(form.defaultHttp11Item->isVisible());
  // A password used for a target brings the security notice.
  form.urlCombo->setEditText(QStringLiteral("http://x/"));
  form.useCredentialsBox->setChecked(true);
  QString notice;
  // Queued before the click because the notice is modal and the click does not return while it is
  // open. The timer fires inside the notice's own event loop, copies its text and closes it. With
  // no modal widget the text stays empty and the check below fails.
  QTimer::singleShot(0, [&] {
    if (QWidget *tip = QApplication::activeModalWidget()) {
      for (QPlainTextEdit *text : tip->findChildren<QPlainTextEdit *>()) notice += text->toPlainText();
      tip->close();
    }
  });
  form.okButton->click();
  EXPECT_TRUE(notice.startsWith(QStringLiteral("SECURITY NOTICE: A password has been used."))) << notice.toStdString();
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(OpenFromWebViewTest, TheDialogKeepsItsPlacementInTheOptions) {
  webopen::OpenFromWebModel model(*globals->options, globals->config.registry.get(), webopen::modeOpenDocument);
  StrStore &placement = globals->options->openFromWebFormPosition;
  // Emptied first, so that a length above zero later proves that this form wrote its placement.
  placement.setString(u"");
  QSize closedAt;
  {
    TOpenFromWebForm form(nullptr, model);
    form.setPlacementText(&placement);
    form.show();
    // The uneven additions give a size that differs from the one the form opened with, so a second
    // form that merely used its default size would fail the comparison.
    form.resize(form.width() + 37, form.height() + 23);
    closedAt = form.size();
    form.reject();
  }
  ASSERT_GT(placement.length, 0u);
  TOpenFromWebForm again(nullptr, model);
  again.setPlacementText(&placement);
  again.show();
  EXPECT_EQ(again.size(), closedAt);
  again.reject();
}

TEST_F(OpenFromWebViewTest, DeletingStoredCredentialsEmptiesBothLists) {
  // Clears this one bit and keeps the others. It has to happen before the first model is made, as
  // the test relies on the user name and password being remembered.
  globals->options->flags3 &= ~webopen::noPasswordsFlag;
  {
    webopen::OpenFromWebModel model(*globals->options, globals->config.registry.get(), webopen::modeOpenDocument);
    // The first model is driven without a form: accepting the fields stores one user name and one
    // password, which the second model then lists as one entry each.
    webopen::WebDialogFields fields = model.initialFields();
    model.load();
    fields.url = u"http://x/";
    fields.useCredentials = true;
    fields.userName = u"u1";
    fields.password = u"p1";
    model.accept(fields);
  }
  webopen::OpenFromWebModel model(*globals->options, globals->config.registry.get(), webopen::modeOpenDocument);
  TOpenFromWebForm form(nullptr, model);
  EXPECT_EQ(form.userNameCombo->count(), 1);
  EXPECT_EQ(form.passwordCombo->count(), 1);
  // The answer is queued before the call, because the deletion asks its question and takes the
  // answer within that same call.
  boxes.answers.push_back(dialog::IDYES);
  form.deleteStoredCredentials();
  EXPECT_EQ(boxes.shown.front().title, u"Brindle: Delete Registry Entries?");
  EXPECT_EQ(form.userNameCombo->count(), 0);
  EXPECT_EQ(form.passwordCombo->count(), 0);
  // The model's own list must be empty too, not just the combo boxes that show it.
  EXPECT_EQ(model.lists[webopen::userNames].count(), 0u);
}

TEST_F(OpenFromWebViewTest, ProgressWindowShowsTheRedirectAndEnds) {
  QuietHost host;
  // Zero leaves the close-when-done bit unset, so the window stays open and its texts can be read
  // after the download. The window gets the address of this word, which therefore has to outlive
  // it.
  uint32_t optionWord = 0;
  auto *form = new OpenFromWebProgressForm(request("/r/302/page.html"), host, webdl::modeNewTab, &optionWord);
  // The window deletes itself after closing, so it is made with new and watched through a
  // QPointer, which turns null when the object dies.
  QPointer<OpenFromWebProgressForm> alive(form);
  ASSERT_EQ(form->start(), 0);
  ASSERT_TRUE(waitDone(alive));
  EXPECT_TRUE(form->progressEdit->toPlainText().contains(QStringLiteral("Location> Changing to: ")));
  EXPECT_TRUE(form->progressEdit->toPlainText().contains(QStringLiteral("StatusCode   = 200")));
  EXPECT_TRUE(form->mainLabel->text().endsWith(QStringLiteral(" DONE")));
  EXPECT_TRUE(form->closeButton->isEnabled());
  EXPECT_FALSE(form->cancelButton->isEnabled());
  EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - Open Progress - Brindle")));
  // The redirect and its target together count as one download, so the host is asked to open a
  // document once.
  EXPECT_EQ(host.opened, 1);
  EXPECT_FALSE(ui::screenshot(*form, QStringLiteral("editor_open_from_web_progress")).isEmpty());
  form->close();
  QCoreApplication::processEvents();
  // A plain processEvents call outside a running event loop does not carry out deferred deletions,
  // so they are delivered explicitly here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST_F(OpenFromWebViewTest, CloseWhenDoneKeepsAFailedRequestsWindowAndLoggingOffShowsNoLines) {
  QuietHost host;
  uint32_t optionWord = webopen::closeWhenDoneFlag;
  auto failing = request("/s/404");
  failing->flags |= WebRequestSettings::noLogging;
  auto *form = new OpenFromWebProgressForm(std::move(failing), host, webdl::modeNewTab, &optionWord);
  QPointer<OpenFromWebProgressForm> alive(form);
  form->start();
  ASSERT_TRUE(waitDone(alive));
  // One more turn gives a close that is still queued the chance to run, so the window found alive
  // below has really been kept.
  QCoreApplication::processEvents();
  ASSERT_FALSE(alive.isNull());
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->progressEdit->toPlainText().isEmpty());
  EXPECT_TRUE(form->mainLabel->text().endsWith(QStringLiteral(" DONE")));
  EXPECT_TRUE(form->closeButton->isVisible());
  // Exactly one error is required before its text is read. The 12 characters compared are "Failed:
  // " (8), "404" (3) and a space (1).
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0].substr(0, 12), u"Failed: 404 ");
  // This window stayed open, so nothing else deletes it and the test has to.
  delete form;
  // A request that works closes its window.
  auto *closing = new OpenFromWebProgressForm(request("/x"), host, webdl::modeNewTab, &optionWord);
  QPointer<OpenFromWebProgressForm> gone(closing);
  closing->start();
  ASSERT_TRUE(waitDone(gone));
  // The wait also ends when the window is done but not yet deleted. Up to ten turns let its close
  // and the deletion that follows take place.
  for (int i = 0; i < 10 && !gone.isNull(); ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(gone.isNull());
}

} // namespace
