// Opening documents from the web: the Open from the Web dialog, the download in its progress window and the opening
// of the downloaded copy.
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "base/proxy_options.h"
#include "base/task_dialog.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/windows/open_from_web.h"
#include "editor/app/qt/edit_view_styling_qt.h"
#include "editor/app/qt/open_from_web_forms.h"
#include "editor/app/windows/web_download_run.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/web_download.h"
#include "platform/dialog.h"
#include "platform/folders.h"
#include "platform/fs_files.h"
#include "platform/text.h"
#include "wizard/core/web_request.h"

namespace mainwin {

namespace {
// A caller waiting for a download processes the window's events in steps of this many milliseconds.
constexpr int reloadWaitStepMs = 100;
} // namespace

// What a progress window's download asks of the main window: its boxes and status bar, the engine's cookies and
// media-type test, and the opening of the document.
class FormDocuments::WebOpenHost : public webdl::DownloadHost {
public:
  explicit WebOpenHost(FormDocuments &documents) : documents_(documents) {}

  void showError(std::u16string_view title, std::u16string_view instruction, std::u16string_view footer) override {
    TaskDialogParams params;
    // The views need not end in a null character, so they are copied into strings whose c_str()
    // the box can take; the copies live until it returns.
    const std::u16string footerText(footer), titleText(title), instructionText(instruction);
    if (!footerText.empty()) params.setFooter(footerText.c_str(), 4);
    KZTaskDialogMBW(nullptr, nullptr, titleText.c_str(), dialog::MB_OK | dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                    instructionText.c_str(), &params);
  }
  void statusText(std::u16string_view text, bool error) override {
    documents_.form_.setStatusBarText(text, error ? uint32_t{statusError} : 0u);
  }
  std::string cookiesFor(const std::string &url) override { return webdl::engineCookiesFor(engine(), url); }
  void storeCookie(const std::string &url, std::string_view setCookie) override {
    webdl::engineStoreCookie(engine(), url, setCookie);
  }
  bool isBinaryMediaType(std::u16string_view mediaType) override {
    return webdl::engineIsBinaryMediaType(engine(), mediaType);
  }
  bool proxyOptions(ProxyOptions &out) override { return webdl::engineProxyOptions(engine(), out); }
  // Writes the body to a temporary file and hands that file to openDownloadedCopy, which removes
  // it on each of its ways out. When the file can't be made or written, the document is dropped
  // here with an error box that carries the system's reason as its footer.
  void openDocument(webdl::WebDownloadRun &run) override {
    // run.location wins over the requested address when it is set; the chosen one becomes the
    // address that the page's links resolve against.
    const std::u16string address = u16::fromUtf8(run.location.empty() ? run.requestUrl : run.location);
    std::u16string path, error;
    if (!folders::createTempFile(u"BRDOpenFromWeb-", u".txt", path, &error) ||
        (!run.body.empty() && !fs::replaceFileContents(path, run.body))) {
      // path can still be empty when creating the file failed; a file that was made but not fully
      // written is removed.
      if (!path.empty()) fs::removeFile(path);
      showError(u"Brindle: Cannot Open From the Web", u"Can't write the downloaded document.", error);
      return;
    }
    std::u16string headers;
    // One line feed after each header line, the same layout as the responseText of
    // downloadAndWait.
    for (const std::string &line : run.headerLines) headers += u16::fromUtf8(line) + u"\n";
    documents_.openDownloadedCopy(address, path, run.body.size(), run.outcome.contentType,
                                  (run.settings.flags & WebRequestSettings::noEmptyMessage) != 0, headers);
  }

private:
  const EngineApi &engine() const { return documents_.form_.engine(); }

  FormDocuments &documents_;
};

void FormDocuments::openFromTheWeb() {
  if (!form_.model().ready || tabs_.closing) return;
  EditorGlobals *globals = form_.appState();
  if (!globals || !globals->options) return;
  webopen::OpenFromWebModel model(*globals->options, globals->config.registry.get(), webopen::modeOpenDocument);
  TOpenFromWebForm dialog(&form_, model);
  dialog.setPlacementText(&globals->options->openFromWebFormPosition);
  if (dialog.exec() != QDialog::Accepted) return;
  startWebDownload(dialog.showOpenFromWebDialog());
}

// Returns resultFailed when there is no request or the options are not loaded, otherwise what the
// progress window's start() gives. A value of 0 or more means the download is under way, not that
// a document is open: that happens later, through WebOpenHost::openDocument.
int32_t FormDocuments::startWebDownload(std::unique_ptr<WebRequestSettings> request) {
  EditorGlobals *globals = form_.appState();
  if (!globals || !globals->options || !request) return webdl::resultFailed;
  // Made for the first download and used again by later ones. The progress window is given the
  // host itself and not the shared pointer, so the host must stay for as long as such windows run.
  if (!webOpenHost_) webOpenHost_ = std::make_shared<WebOpenHost>(*this);
  auto *progress = new OpenFromWebProgressForm(std::move(request), *webOpenHost_, webdl::modeNewTab,
                                               &globals->options->flags4);
  progress->setPlacementText(&globals->options->openFromWebProgressFormPosition);
  // Entries whose window has been deleted have turned null; dropping them before the new one is
  // added keeps the list from growing with each download.
  std::erase_if(downloads_, [](const QPointer<QWidget> &window) { return window.isNull(); });
  downloads_.emplace_back(progress);
  // The address is read back from the window's run because request was moved away when the window
  // was made.
  form_.setStatusBarText(u"Opening \"" + std::u16string(progress->run().settings.enteredUrl.view()) + u"\"...", 0);
  return progress->start();
}

// Runs a download to its end before returning, while the window's events go on being processed in
// short nested loops. The progress window's onEnded fills the answer.
MainWindowServices::WaitedDownload FormDocuments::downloadAndWait(std::u16string_view address) {
  MainWindowServices::WaitedDownload got;
  EditorGlobals *globals = form_.appState();
  if (!globals || !globals->options) return got;
  if (!webOpenHost_) webOpenHost_ = std::make_shared<WebOpenHost>(*this);
  auto request = std::make_unique<WebRequestSettings>();
  request->enteredUrl.setString(std::u16string(address).c_str());
  // The window can be deleted while events are processed below; the guarded pointer then turns
  // null, which also ends the wait.
  QPointer<OpenFromWebProgressForm> progress = new OpenFromWebProgressForm(
      std::move(request), *webOpenHost_, webdl::modeCallerWaits, &globals->options->flags4);
  progress->setPlacementText(&globals->options->openFromWebProgressFormPosition);
  downloads_.emplace_back(progress.data());
  bool ended = false;
  // The callback writes into this call's local variables by reference, so it is taken off the
  // window after the wait.
  progress->onEnded = [&got, &ended](webdl::WebDownloadRun &run) {
    ended = true;
    // A cancelled or refused download reports failure even when the run holds a result; whatever
    // body and headers had come are copied all the same.
    const bool taken = (run.mode & (webdl::modeCancelled | webdl::modeBinaryRefused)) == 0;
    got.result = taken ? run.result : webdl::resultFailed;
    got.body = run.body;
    got.charset = run.charset;
    got.mediaType = run.mediaType;
    for (const std::string &line : run.headerLines) got.responseText += u16::fromUtf8(line) + u"\n";
  };
  const int32_t started = progress->start();
  // start() may end the run before it returns; got is then already filled by onEnded and must not
  // be overwritten.
  if (started < 0 && !ended) {
    got.result = started;
    return got;
  }
  // The progress window alone takes input while the caller waits.
  setEditorWindowsEnabled(&form_, nullptr, false);
  // Looks at the end condition after each step of 100 ms: a download that ends 250 ms after the
  // wait began is noticed when the third step is over, at about 300 ms.
  while (!ended && progress) {
    QEventLoop wait;
    QTimer::singleShot(reloadWaitStepMs, &wait, &QEventLoop::quit);
    wait.exec();
  }
  setEditorWindowsEnabled(&form_, nullptr, true);
  if (progress) progress->onEnded = nullptr;
  return got;
}

bool FormDocuments::downloadToOpen(std::u16string_view url) {
  // A request with the default settings for the address, in the progress window; the document opens in a new tab
  // when it has come.
  auto request = std::make_unique<WebRequestSettings>();
  request->enteredUrl.setString(std::u16string(url).c_str());
  return startWebDownload(std::move(request)) >= 0;
}

// Takes over localFile: it is removed whether the document opens, fails to open or is empty.
// Returns true when a tab was opened.
bool FormDocuments::openDownloadedCopy(std::u16string_view url, const std::u16string &localFile, uint64_t size,
                                       std::string_view contentType, bool quietWhenEmpty,
                                       std::u16string_view responseText) {
  if (size == 0) {
    fs::removeFile(localFile);
    if (quietWhenEmpty) return false;
    form_.setStatusBarText(u"Document is empty.", statusNotice | statusBeep);
    KZTaskDialogMBW(nullptr, nullptr, u"Brindle: Document Empty",
                    dialog::MB_OK | dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND, u"Document is empty.",
                    nullptr);
    return false;
  }
  FileTabRequest request;
  request.hasFileName = true;
  request.fileName = localFile;
  // The tab is asked for as untitled, since localFile is gone when this method returns and can't
  // serve as the document's path.
  request.flags = openUntitled | openSkipTypeCheck | openCountsUnchanged | openQuiet | openNoFocus;
  request.documentType = webDocumentKind(fileTypes_, url, contentType);
  // Both tests are needed: the block below writes through openedFileinfo.
  const bool opened = opener_.AddNewFileTab(request) == openOpened && request.openedFileinfo != nullptr;
  if (opened) {
    // Links of the page resolve against its address.
    request.openedFileinfo->file.baseAddress = url;
    request.openedFileinfo->file.webAddress = url;
    // Keeps the part before the first semicolon: "text/html; charset=utf-8" gives "text/html".
    // Without a semicolon find() returns npos and substr keeps the whole text.
    request.openedFileinfo->file.webMediaType = u16::fromUtf8(contentType.substr(0, contentType.find(';')));
    request.openedFileinfo->file.responseText = responseText;
    form_.showDocumentResults(request.openedFileinfo, true); // the Response tab shows the answer
    form_.setStatusBarText(u"Opened " + std::u16string(url), statusSuccess);
  }
  fs::removeFile(localFile);
  return opened;
}

} // namespace mainwin
