#pragma once
// The integrated browser's control behind the Web Browser panel: Qt WebEngine's view when the build has it
// (BRD_WEBENGINE), else none, and the panel behaves as for a browser that cannot be created. Tests give the panel
// a control of their own through the factory.
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>

class QWidget;

// Where the page's request for a new window opens it: in this browser's view, in a pop-up window of its own, or
// nowhere.
enum class NewWindowAnswer { inPlace, popup, cancel };

class BrowserControl {
 public:
  virtual ~BrowserControl() = default;
  virtual QWidget *widget() = 0;
  // Starts loading; false when the control refuses the address.
  virtual bool navigate(const QUrl &url) = 0;
  virtual QUrl location() const = 0;
  virtual void stop() = 0;
  virtual void reload() = 0;
  virtual void back() = 0;
  virtual void forward() = 0;
  virtual bool canGoBack() const = 0;
  virtual bool canGoForward() const = 0;
  // Whether the web view is ready for a navigation: it has finished its last load (or has begun none).
  virtual bool webViewReady() const { return true; }
  // Runs a script in the page; done gets its result as text (empty when it gave none).
  virtual void runScript(const QString &script, std::function<void(const QString &)> done) = 0;
  // Script dialogs of the page off (silent) or on.
  virtual void setSilent(bool silent) { (void)silent; }

  // Events: a page finished loading (ok: it loaded), its title changed, its history changed.
  std::function<void(bool ok)> onLoadFinished;
  std::function<void(const QString &)> onTitleChanged;
  std::function<void()> onHistoryChanged;
  // The page asks for a new window (a link with a target, a script); unset: it opens in place.
  std::function<NewWindowAnswer()> onNewWindowRequested;
};

// Makes the control inside parent; null when the build has no browser.
using BrowserFactory = std::function<std::unique_ptr<BrowserControl>(QWidget *parent)>;
// The factory the panel uses (the build's own unless one is set); an empty one restores the build's.
void setBrowserFactory(BrowserFactory factory);
std::unique_ptr<BrowserControl> makeBrowserControl(QWidget *parent);
// Whether the build has a browser of its own.
bool browserBuiltIn();
// The browser module of the build (brd260-browser.so): the one beside the running program unless one is set here (a
// test program's folder holds none); an empty path restores that.
void setBrowserModulePath(const std::u16string &path);
// Why the browser module could not be loaded (empty when it was, or was not tried).
const std::u16string &browserModuleError();
// What the browser module exports: makes the control inside parent; the caller owns it.
using MakeBrowserFunction = BrowserControl *(*)(QWidget *parent);
inline constexpr const char *makeBrowserSymbol = "brd_make_browser";
// Whether a browser may be made: the build's own or a factory that was set.
bool browserOffered();
