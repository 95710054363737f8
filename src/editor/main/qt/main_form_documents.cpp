// The main window's side of a document's kind: the file-type table it decides by, and what follows the decision
// (the text coloured by the kind, the Open Documents row, the tab and the views renewed); and the download a
// document's reload from the web waits for.
#include <QPlainTextEdit>

#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"

void TBRDQEForm::kindDetection(KindDetection &how) const {
  if (docs_) how = docs_->kindDetection();
}

void TBRDQEForm::documentKindDecided(fileinfoclass *document) {
  if (!docs_ || document == nullptr) return;
  docs_->highlight(document);
  updateOpenedListItem(document);
  docs_->renewTab(document);
  // The message lines of the document, marked again, are painted anew.
  if (QPlainTextEdit *view = docs_->editViewOf(document)) view->viewport()->update();
}

MainWindowServices::WaitedDownload TBRDQEForm::downloadAndWait(std::u16string_view address) {
  return docs_ ? docs_->downloadAndWait(address) : WaitedDownload{};
}
