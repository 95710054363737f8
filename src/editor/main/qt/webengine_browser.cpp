// The integrated browser over Qt WebEngine (built with BRD_WEBENGINE).
#include "editor/main/qt/browser_control.h"

#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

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
    view_->setPage(page_);
    QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool ok) {
      if (onLoadFinished) onLoadFinished(ok);
      if (onHistoryChanged) onHistoryChanged();
    });
    QObject::connect(view_, &QWebEngineView::titleChanged, view_, [this](const QString &title) {
      if (onTitleChanged) onTitleChanged(title);
    });
  }
  QWidget *widget() override { return view_; }
  bool navigate(const QUrl &url) override {
    if (!url.isValid()) return false;
    view_->load(url);
    return true;
  }
  QUrl location() const override { return view_->url(); }
  void stop() override { view_->stop(); }
  void reload() override { view_->reload(); }
  void back() override { view_->back(); }
  void forward() override { view_->forward(); }
  bool canGoBack() const override { return view_->history()->canGoBack(); }
  bool canGoForward() const override { return view_->history()->canGoForward(); }
  void runScript(const QString &script, std::function<void(const QString &)> done) override {
    page_->runJavaScript(script, [done = std::move(done)](const QVariant &result) { done(result.toString()); });
  }
  void setSilent(bool silent) override { page_->silent = silent; }

 private:
  QWebEngineView *view_;
  SilentPage *page_;
};

} // namespace

std::unique_ptr<BrowserControl> makeBuiltInBrowser(QWidget *parent) { return std::make_unique<WebEngineBrowser>(parent); }
