/*
 * Keeps a test's documents as owned objects and hands out raw pointers to them, so that commands
 * can run against a window without a real user interface. Opening a document makes it current, a
 * refresh fills the results lists and trees from it and drops the row selection, and further
 * requests are counted or recorded for the test to read. The dialog part answers task dialogs from
 * scripted queues. Both parts register themselves in shared state when constructed and withdraw
 * when destroyed.
 */
#include "validation_support.h"

#include "platform/text.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"

namespace mainwin_test {

ValidationWindow::ValidationWindow() { setMainWindowServices(this); }

// The services pointer is cleared first, so nothing that runs while the documents are destroyed
// can reach this window through it.
ValidationWindow::~ValidationWindow() {
  setMainWindowServices(nullptr);
  current = nullptr;
  documents.clear();
}

fileinfoclass *ValidationWindow::open(std::u16string_view text, std::u16string name, int32_t kind) {
  auto document = std::make_unique<fileinfoclass>(nullptr);
  document->editDocument->setText(text);
  document->file.path = std::move(name);
  document->documentOptions.documentKind = kind;
  applyInitialMessageSort(*document);
  // The pointer stays valid when the vector grows, because the document itself lives on the heap.
  current = document.get();
  documents.push_back(std::move(document));
  return current;
}

fileinfoclass *ValidationWindow::openFixture(const char *name) {
  const std::string path = std::string(BRD_TEST_DATA) + "/" + name;
  fileinfoclass *document = open(u16::fromUtf8(testenv::readFile(path)), u16::fromUtf8(path));
  document->file.isLocalFile = 1;
  return document;
}

std::vector<fileinfoclass *> ValidationWindow::openDocuments() {
  std::vector<fileinfoclass *> list;
  for (const auto &document : documents) list.push_back(document.get());
  return list;
}

// The call is counted even when there is nothing to show. A null document means the current one,
// and a negative results handle leaves lists and selection as they were.
void ValidationWindow::refreshResults(fileinfoclass *document, uint32_t, uint32_t) {
  ++refreshes;
  fileinfoclass *shown = document ? document : current;
  if (!shown || shown->results.handle < 0) return;
  if (shown->importResults(8) == 0) shown->placeMessageBookmarks(0);
  shown->fillMessageList(&resultViews.mainList, fillflag::force);
  shown->fillMessageList(&resultViews.errorsList, fillflag::force | fillflag::errors);
  shown->fillMessageList(&resultViews.warningsList, fillflag::force | fillflag::warnings);
  shown->fillMessageTree(&resultViews.groupedTree, treekind::grouped, fillflag::force);
  shown->fillMessageTree(&resultViews.cssTree, treekind::css, fillflag::force);
  shown->fillMessageTree(&resultViews.accessibilityTree, treekind::accessibility, fillflag::force);
  selected.assign(selected.size(), -1);
}

void ValidationWindow::selectRow(int32_t page, int32_t row) {
  // Stored before the navigation is told, so a selectedRow() call from there sees the new row. The
  // page must be 0 to 10.
  selected[static_cast<size_t>(page)] = row;
  if (navigation) navigation->rowSelected(page, row);
}

fileinfoclass *ValidationWindow::openExportDocument(int32_t kind, std::u16string_view name) {
  exportTabs.emplace_back(name);
  fileinfoclass *shownBefore = current;
  fileinfoclass *document = open(u"", std::u16string(name), kind);
  current = shownBefore;
  return document;
}

void ValidationWindow::saveDocumentAs(fileinfoclass *document) {
  ++saveAsCount;
  if (saveAsConfirmed && document) savedText = document->editDocument->textRange(0, document->editDocument->characterCount());
}

int64_t ValidationWindow::caretLine() const {
  if (!current) return -1;
  const ui::EditorControl &text = *current->editDocument;
  return text.lineOfOffset(text.cursorOffset()) + 1;
}

TickingDialogs::TickingDialogs() {
  // The presenter captures this object's address, so the recorder must stay in place until its
  // destructor installs an empty presenter.
  dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &reply) {
    shown.push_back(request);
    reply.button = dialog::defaultTaskAnswer(request);
    if (!answers.empty()) {
      reply.button = answers.front();
      answers.pop_front();
    }
    reply.verificationChecked = request.verificationChecked;
    // A tick is used up only by a dialog with a check box; a plain dialog leaves it in the queue
    // for a later one.
    if (!request.verificationText.empty() && !ticks.empty()) {
      reply.verificationChecked = ticks.front();
      ticks.pop_front();
    }
    return true;
  });
}

TickingDialogs::~TickingDialogs() { dialog::setTaskPresenter({}); }

bool TickingDialogs::any(std::u16string_view titleOrInstruction) const {
  for (const auto &request : shown) {
    if (request.title == titleOrInstruction || request.mainInstruction == titleOrInstruction) return true;
  }
  return false;
}

} // namespace mainwin_test
