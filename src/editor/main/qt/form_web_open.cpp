// Opening documents from the web: the address asked for, the download and the opening of its copy.
#include <QCoreApplication>
#include <QEventLoop>

#include "base/task_dialog.h"
#include "editor/app/fileinfoclass.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/web_download.h"
#include "platform/dialog.h"
#include "platform/fs_files.h"

namespace mainwin {

void FormDocuments::openFromTheWeb() {
  if (!form_.model().ready || tabs_.closing) return;
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: Open From the Web";
  request.mainInstruction = u"Open a document from the web.";
  request.content = u"The address (http or https) of the document to open:";
  request.icon = dialog::TaskIcon::question;
  request.commonButtons = dialog::TDB_OK | dialog::TDB_CANCEL;
  request.cancellable = true;
  request.hasInput = true;
  dialog::TaskDialogAnswer answer;
  if (!dialog::taskDialog(request, answer) || answer.button != dialog::IDOK || answer.inputText.empty()) return;
  downloadToOpen(answer.inputText);
}

bool FormDocuments::downloadToOpen(std::u16string_view url) {
  form_.setBusyCursor(true);
  // The window paints while the document comes; the user's input waits.
  const WebDownload got =
      downloadWebDocument(url, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
  form_.setBusyCursor(false);
  if (!got.ok) {
    const std::u16string text = u"Cannot open \"" + std::u16string(url) + u"\": " + got.error;
    form_.setStatusBarText(text, statusError);
    KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Cannot Open From the Web",
                    dialog::MB_OK | dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, u"Can't download the document.",
                    nullptr);
    return false;
  }
  if (got.size == 0) {
    fs::removeFile(got.localFile);
    form_.setStatusBarText(u"Document is empty.", statusNotice | statusBeep);
    KZTaskDialogMBW(nullptr, nullptr, u"Brindle: Document Empty",
                    dialog::MB_OK | dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND, u"Document is empty.",
                    nullptr);
    return false;
  }
  FileTabRequest request;
  request.hasFileName = true;
  request.fileName = got.localFile;
  request.flags = openUntitled | openSkipTypeCheck | openCountsUnchanged | openQuiet | openNoFocus;
  request.documentType = webDocumentKind(fileTypes_, url, got.contentType);
  const bool opened = opener_.AddNewFileTab(request) == openOpened && request.openedFileinfo != nullptr;
  if (opened) {
    // Links of the page resolve against its address.
    request.openedFileinfo->file.baseAddress = url;
    request.openedFileinfo->file.responseText = got.responseText;
    form_.showDocumentResults(request.openedFileinfo, true); // the Response tab shows the answer
    form_.setStatusBarText(u"Opened " + std::u16string(url), statusSuccess);
  }
  fs::removeFile(got.localFile);
  return opened;
}

} // namespace mainwin
