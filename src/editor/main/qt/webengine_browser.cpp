// The integrated browser over Qt WebEngine: the browser module (brd260-browser.so, built with BRD_WEBENGINE), which
// the program loads when it first makes the browser.
#include "editor/main/qt/browser_control.h"

#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace {

// A page whose script dialogs can be switched off.
class SilentPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;
  bool silent = false;

 protected:
  void javaScriptAlert(const QUrl &origin, const QString &text) override {
    if (!silent) QWebEnginePage::javaScriptAlert(origin, text);
  }
  bool javaScriptConfirm(const QUrl &origin, const QString &text) override {
    return silent ? false : QWebEnginePage::javaScriptConfirm(origin, text);
  }
  bool javaScriptPrompt(const QUrl &origin, const QString &text, const QString &value, QString *result) override {
    return silent ? false : QWebEnginePage::javaScriptPrompt(origin, text, value, result);
  }
};

class WebEngineBrowser : public BrowserControl {
 public:
  explicit WebEngineBrowser(QWidget *parent) : view_(new QWebEngineView(parent)) {
    view_->setObjectName("EdgeBrowser1");
    page_ = new SilentPage(view_);
    // The signals of the view and the page reach the control only while it lives.
    QObject::connect(page_, &QWebEnginePage::newWindowRequested, view_, [this](QWebEngineNewWindowRequest &request) {
      if (*alive_) newWindowRequested(request);
    });
    view_->setPage(page_);
    // Every load that starts ends once (it succeeds, fails or is stopped); one asked for counts from the asking.
    QObject::connect(page_, &QWebEnginePage::loadingChanged, view_, [this](const QWebEngineLoadingInfo &info) {
      if (!*alive_) return;
      if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        asked_ = false;
        ++loads_;
      } else if (loads_ > 0) {
        --loads_;
      }
    });
    QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool ok) {
      if (!*alive_) return;
      if (onLoadFinished) onLoadFinished(ok);
      if (onHistoryChanged) onHistoryChanged();
    });
    QObject::connect(view_, &QWebEngineView::titleChanged, view_, [this](const QString &title) {
      if (!*alive_) return;
      if (onTitleChanged) onTitleChanged(title);
    });
  }
  // The view goes with the control; a script still running then gets no answer (its page answers every pending
  // script as it is destroyed).
  ~WebEngineBrowser() override {
    *alive_ = false;
    delete view_;
  }
  WebEngineBrowser(const WebEngineBrowser &) = delete;
  WebEngineBrowser &operator=(const WebEngineBrowser &) = delete;
  QWidget *widget() override { return view_; }
  bool navigate(const QUrl &url) override {
    if (!url.isValid()) return false;
    asked_ = true;
    view_->load(url);
    return true;
  }
  QUrl location() const override { return view_->url(); }
  // A load asked for and not yet begun never begins once stopped; one begun ends with its own signal.
  void stop() override {
    asked_ = false;
    view_->stop();
  }
  void reload() override { view_->reload(); }
  void back() override { view_->back(); }
  void forward() override { view_->forward(); }
  bool canGoBack() const override { return view_->history()->canGoBack(); }
  bool canGoForward() const override { return view_->history()->canGoForward(); }
  bool webViewReady() const override { return !asked_ && loads_ == 0; }
  void runScript(const QString &script, std::function<void(const QString &)> done) override {
    page_->runJavaScript(script, [alive = alive_, done = std::move(done)](const QVariant &result) {
      if (*alive) done(result.toString());
    });
  }
  void setSilent(bool silent) override { page_->silent = silent; }

 private:
  // A window that the page opens: in this view (the address loads here), in a window of its own on the same
  // profile (freed when it is closed), or nowhere.
  void newWindowRequested(QWebEngineNewWindowRequest &request) {
    switch (onNewWindowRequested ? onNewWindowRequested() : NewWindowAnswer::inPlace) {
    case NewWindowAnswer::inPlace: navigate(request.requestedUrl()); break;
    case NewWindowAnswer::popup: {
      auto *window = new QWebEngineView(page_->profile());
      window->setAttribute(Qt::WA_DeleteOnClose);
      window->resize(800, 600);
      request.openIn(window->page());
      window->show();
      break;
    }
    case NewWindowAnswer::cancel: break;
    }
  }

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  QPointer<QWebEngineView> view_;
  SilentPage *page_;
  bool asked_ = false; // a load was asked for and has not started yet
  int loads_ = 0;      // loads started and not yet ended
};

} // namespace

extern "C" __attribute__((visibility("default"))) BrowserControl *brd_make_browser(QWidget *parent) {
  return new WebEngineBrowser(parent);
}
