// The state of one open document: construction and destruction, the take-over of a tool run, the chain of earlier
// versions, the result handle and the integer queries. Files and encodings are in document_files.cpp.
#include "editor/app/documents/fileinfoclass.h"

#include "base/encoding_detect.h"
#include "base/task_dialog.h"
#include "base/path_ops.h"
#include "base/str_store.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_flags.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/common/message_views.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

#include <atomic>
#include <string>

namespace {

// The number of values of the result's program array "links"; 0 without a handle or array.
int64_t linkArrayCount(const EngineApi &engine, int64_t handle) {
  // A missing handle and a table without either of the two exports both count as no links, so
  // callers need no check of their own.
  if (handle < 0 || !engine.QNBGetInteger4EZW || !engine.QNBGetInteger2EZ) return 0;
  // The array is found by name first and counted by its index afterwards; a negative index means
  // the result has no such array.
  const int64_t index = engine.QNBGetInteger4EZW(handle, editor::resultArrayIndex, u"links");
  if (index < 0) return 0;
  const int64_t count = engine.QNBGetInteger2EZ(handle, editor::resultArrayCount, index);
  // A negative answer from the engine becomes 0, so results.linkCount and getInteger(4) never
  // carry an error code as a count.
  return count < 0 ? 0 : count;
}

// Numbers start at 1 and are not reused while the program runs, so two documents without a path
// get different numbers.
uint64_t nextDocumentNumber() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

} // namespace

// --- construction and destruction ------------------------------------------------------------------------------

fileinfoclass::fileinfoclass(tabinfoclass *tab, std::unique_ptr<ui::EditorControl> document)
    : fileinfoclass(editorEngine(), tab, std::move(document)) {}

// The engine table is kept by reference and must outlive the document, because the destructor
// still frees the result handle.
fileinfoclass::fileinfoclass(const EngineApi &engine, tabinfoclass *tab, std::unique_ptr<ui::EditorControl> document)
    : editDocument(std::move(document)), tabInfo(tab), engine_(engine), documentNumber_(nextDocumentNumber()) {
  // After construction editDocument is not null, whichever constructor was used.
  if (!editDocument) editDocument = std::make_unique<ui::TextBuffer>(ui::EditorControl::Kind::document);
  applyInitialMessageSort(*this);
}

// The answer -1 stands both for "no result" and for a value of -1 from the engine; code that adds
// up several of these has to test the handle first, as getInteger does for 4096.
int64_t fileinfoclass::resultInteger(int32_t id) const {
  if (results.handle < 0 || !engine_.QNBGetIntegerEZ) return -1;
  return engine_.QNBGetIntegerEZ(results.handle, id);
}

// Each version owned here runs this same destructor, so deleting the current document deletes its
// whole chain. This relies on no two versions owning each other, which setUndoState and
// setRedoState ensure.
fileinfoclass::~fileinfoclass() {
  undoState.reset();
  redoState.reset();
  // Not shown again: the window's views must not take up a document that is going away.
  clearResults(clearClear);
  // The links go after clearResults, because dropResults still writes to their statistics.
  results.links.reset();
  editDocument.reset();
  deleteTemporaryCopies();
}

// --- versions --------------------------------------------------------------------------------------------------

void fileinfoclass::takeOver(fileinfoclass &source, uint32_t takeOverFlags) {
  // Links imported earlier belong to the old result; without the list, the next import builds a
  // new one.
  results.links.reset();
  documentOptions.defaultKind = source.documentOptions.defaultKind;
  file.baseAddress = source.file.baseAddress;
  file.responseText = source.file.responseText;
  file.copyCodePage = source.file.copyCodePage;
  file.copySignature = source.file.copySignature;
  file.copyPath = source.file.copyPath;
  file.path = source.file.path;
  file.isLocalFile = source.file.isLocalFile;
  file.time = source.file.time;
  file.timeNs = source.file.timeNs;
  file.timeValid = source.file.timeValid;
  documentOptions.documentKind = source.documentOptions.documentKind;
  stateBits = source.stateBits;
  edit.hasLongLines = source.edit.hasLongLines;
  flags = source.flags;
  timers.lastDiskCheckTick = source.timers.lastDiskCheckTick;
  timers.lastDiskReminderTick = source.timers.lastDiskReminderTick;
  results.lineCountAtListFill = source.results.lineCountAtListFill;
  timers.lastDiskCheck = source.timers.lastDiskCheck;
  file.size = source.file.size;
  documentOptions.parserType = source.documentOptions.parserType;
  edit.findReplaceCount = source.edit.findReplaceCount;
  edit.longestLine = source.edit.longestLine;
  file.codePage = source.file.codePage;
  file.signature = source.file.signature;
  editEncoding = source.editEncoding;
  documentOptions.tabColour = source.documentOptions.tabColour;
  documentOptions.viewSetting1 = source.documentOptions.viewSetting1;
  documentOptions.viewSetting2 = source.documentOptions.viewSetting2;
  documentOptions.viewSetting3 = source.documentOptions.viewSetting3;
  documentOptions.viewSetting4 = source.documentOptions.viewSetting4;
  documentOptions.viewSetting5 = source.documentOptions.viewSetting5;
  documentOptions.viewSetting6 = source.documentOptions.viewSetting6;
  results.resultFlags = source.results.resultFlags;
  file.byteOrderMark = source.file.byteOrderMark;
  // The versions held here are destroyed, so setUndoState has to be called after takeOver, not
  // before. The source must not be one of these versions, since it is still read below.
  undoState.reset();
  redoState.reset();
  deleteTemporaryCopies();
  // Only the pointer is copied: the source keeps naming the tab too until setUndoState takes it
  // away.
  tabInfo = (takeOverFlags & takeOverNoTab) ? nullptr : source.tabInfo;
  if (!(takeOverFlags & takeOverKeepResults)) {
    // The order matters: the source's handle and stale mark are read before its clearResults sets
    // them to -1 and 1. With clearKeepHandle that call forgets the handle without freeing it,
    // which leaves one owner. A handle already held here would be overwritten unfreed, so this
    // object should have none.
    results.handle = source.results.handle;
    documentOptions.parserType = source.documentOptions.parserType;
    results.stale = source.results.stale;
    source.clearResults(clearClear | clearKeepHandle);
  } else {
    // The source keeps its result, so whatever this object held is dropped and its handle freed.
    clearResults(clearClear);
  }
  // An empty list has loaded at 0, so the next import reads the messages from the handle again.
  results.messages = EditorMessageList{};
}

void fileinfoclass::setUndoState(std::unique_ptr<fileinfoclass> earlier, const std::u16string *description) {
  // The assignment destroys any earlier chain held here; with a null argument that is all that
  // happens, and the tab and the change text stay as they are.
  undoState = std::move(earlier);
  if (!undoState) return;
  fileinfoclass &previous = *undoState;
  // The tab moves to the newest version, so that one version of the chain names it.
  tabInfo = previous.tabInfo;
  previous.tabInfo = nullptr;
  // When the earlier version owned this one as its redo state, both would own each other.
  // release() gives up that ownership without deleting this object, so the caller must already
  // hold it by other means.
  if (previous.redoState.get() == this) (void)previous.redoState.release();
  // The text describing a change is kept on the version before the change. Without a description,
  // the text this version carries moves there, which is how a redo puts back what setRedoState had
  // moved forward.
  previous.edit.majorChangeText = description ? *description : edit.majorChangeText;
  edit.majorChangeText.clear();
  // At most three earlier versions: the fourth and those behind it go.
  fileinfoclass *third = undoState.get();
  // Two steps lead from the first earlier version to the third. In a chain A, B, C, D behind this
  // one, the walk starts at A and stops at C, and D is dropped with all behind it. A shorter chain
  // ends in null and loses nothing.
  for (int depth = 1; third && depth < 3; ++depth) third = third->undoState.get();
  if (third && third->undoState) {
    third->undoState.reset();
    third->redoState.reset();
  }
}

// The mirror of setUndoState: the tab comes here from the later version, and a back reference that
// owns this object is released, not deleted. The number of later versions is not limited here.
void fileinfoclass::setRedoState(std::unique_ptr<fileinfoclass> later) {
  redoState = std::move(later);
  if (!redoState) return;
  fileinfoclass &next = *redoState;
  tabInfo = next.tabInfo;
  next.tabInfo = nullptr;
  if (next.undoState.get() == this) (void)next.undoState.release();
  // The change text moves to the later version, so a redo can hand it back; an empty text leaves
  // the later version's own untouched.
  if (!edit.majorChangeText.empty()) {
    next.edit.majorChangeText = std::move(edit.majorChangeText);
    edit.majorChangeText.clear();
  }
}

// --- results ---------------------------------------------------------------------------------------------------

void fileinfoclass::setResultHandle(int64_t handle, uint32_t handleFlags) {
  // The same handle has to stop here: going on would free it in dropResults and then store the
  // freed number again.
  if (handle < 0 || handle == results.handle) return;
  // The document takes ownership of the handle in this case too, so the caller must not use it
  // after the call.
  if ((handleFlags & handleKeepOld) && results.handle >= 0) {
    checkedQNBFreeHandle(handle, 0);
    return;
  }
  // Everything below that dropResults also resets, such as the handle, stale and linkCount, has to
  // be set after this call. The views are told only at the end, when they can already find the new
  // handle.
  const bool marked = dropResults(clearClear);
  results.handle = handle;
  if (handleFlags & handleSelectionOnly)
    flags |= flagResultFlag4;
  else
    flags &= ~flagResultFlag4;
  // A new result ends the display of a find or replace count, so both traces of it are reset
  // together.
  if ((flags & flagCountsFinds) || edit.findReplaceCount != -1) {
    flags &= ~flagCountsFinds;
    edit.findReplaceCount = -1;
  }
  flags &= ~flagChangedSinceValidation;
  results.stale = 0;
  // The count is asked from the engine directly, so it is known before any link is imported.
  results.linkCount = linkArrayCount(engine_, handle);
  flags |= flagViewUpdatePending;
  resultsDropped(marked);
}

// Clearing and showing are independent: clearShow alone refreshes the views without dropping
// anything.
void fileinfoclass::clearResults(uint32_t clearFlags) {
  // Whether the results list shows this document is asked before the clearing lets go of it.
  bool show = (clearFlags & clearShow) != 0;
  if (show && (clearFlags & clearShowOwnListOnly)) {
    MainWindowServices *window = mainWindowServices();
    const ResultsViews *views = window ? window->resultsViews() : nullptr;
    // Without a window or results views there is no other document's list to protect, so the
    // request to show stands.
    show = views == nullptr || views->mainList.tag == this;
  }
  // dropResults runs first as the argument, so the views are told only once the model is empty.
  if (clearFlags & clearClear) resultsDropped(dropResults(clearFlags));
  // Shown again: the lists that showed the old results are filled anew.
  if (show) showResults((clearFlags & clearClear) ? fillflag::force : 0);
}

// The link list and the message records stay allocated; resetting their "imported" marks is what
// makes the next import read them anew.
bool fileinfoclass::dropResults(uint32_t clearFlags) {
  results.stale = 1;
  results.linkCount = 0;
  results.importCalls = 0;
  // Entry 0 of the statistics is the mark that linksImported tests; an empty store has no such
  // entry to reset.
  if (results.links && results.links->statistics.count > 0) results.links->statistics[0] = 0;
  results.messages.loaded = 0;
  // This has to be read before clearLineMarkers, as the markers tell whether a repaint is needed.
  const bool marked = !results.lineMarkers.empty();
  clearLineMarkers(1);
  // With clearKeepHandle the number is forgotten but not freed, so the caller must have stored it
  // elsewhere first, as takeOver does.
  if (!(clearFlags & clearKeepHandle)) checkedQNBFreeHandle(results.handle, 0);
  results.handle = -1;
  results.structureText.clear();
  // The text and its bit go together: a bit left set would pass the emptied text off as already
  // read.
  stateBits &= ~stateResultText;
  return marked;
}

void fileinfoclass::resultsDropped(bool marked) {
  // The views let go of the results, and the edit views' marks of their lines go.
  MainWindowServices *window = mainWindowServices();
  // Without a main window only the model changes.
  if (!window) return;
  window->forgetResults(this);
  if (marked) window->repaintDocumentViews(this);
}

bool fileinfoclass::linksImported() const {
  return results.links && results.links->statistics.count > 0 && results.links->statistics[0] != 0;
}

int32_t fileinfoclass::importResults(uint32_t importFlags) {
  ++results.importCalls;
  if (importFlags & importLinks) {
    if (!results.links) results.links = std::make_unique<EditorLinkList>();
    // Without importLinksOnce the links are read again even if they are already there.
    if (!(importFlags & importLinksOnce) || results.links->statistics[0] == 0) {
      const std::u16string base = getBaseForLinks();
      editor::EditorLinkStore::setString(engine_, results.handle, results.links, results.linkTextPool, nullptr,
                                         &results.linkCount, &base);
      if (importFlags & importRecountLinks) results.links->recountStatistics(engine_, false);
    }
  }
  if (importFlags & importQueueLinkChecks) editor::queueLinkChecks(engine_, results.links.get(), false);
  if (importFlags & importMessageList) {
    // The answer 3 speaks of the messages alone; link work asked for in the same call has already
    // been done.
    if (results.messages.loaded) return 3;
    importMessages();
  }
  return 0;
}

// The first source that applies wins: fixed base, the result's base element, the address of a
// browser source or web document, then the file path.
std::u16string fileinfoclass::getBaseForLinks() {
  // A fixed base is final even when it is empty.
  if (flags & flagFixedBase) return file.baseAddress;
  if (results.handle >= 0) {
    const EngineApi &engine = engine_;
    const int64_t array = engine.QNBGetInteger4EZW(results.handle, editor::resultArrayIndex, u"basehref");
    if (array >= 0) {
      StrStore base;
      base.setString(engine.QNBGetString4W(results.handle, 20000, static_cast<int32_t>(array), 0));
      base.decodeEntities(0);
      // A relative base element ("sub/") names a place below the document's own.
      const bool web = (flags & flagBrowserSource) || !file.baseAddress.empty();
      StrStore resolved;
      const size_t slash = file.path.rfind(u'/');
      // Only a relative base of a document with a folder path is joined to that folder:
      // "/site/index.html" with "sub/" gives "/site/sub/". For a web document the path is not
      // used.
      if (!base.isEmpty() && !hasSchemeOrDrive(base.c_str()) && !web && slash != std::u16string::npos &&
          resolveRelativePath(resolved, file.path.substr(0, slash).c_str(), base.c_str(), 2) == resolveOk) {
        // The resolved base keeps the slash that ends a folder.
        if (base.view().back() == u'/' && (resolved.isEmpty() || resolved.view().back() != u'/'))
          resolved.appendChar(u'/');
        return std::u16string(resolved.view());
      }
      // An absolute base, a web document's base and one that could not be resolved are returned as
      // written; an empty one falls through to the address or path.
      if (!base.isEmpty()) return std::u16string(base.view());
    }
  }
  // A browser source, and a document opened from the web, resolve against their address.
  if ((flags & flagBrowserSource) || !file.baseAddress.empty()) return file.baseAddress;
  return file.path;
}

fileinfoclass::LinksShown fileinfoclass::updateLinksResults(uint32_t fillFlags) {
  // The notice about many links is shown at most once per program run.
  static bool manyLinksNoticeShown = false;
  constexpr uint32_t onlyBadLinksOver500 = editorflags::onlyBadLinksAbove500;
  constexpr uint32_t manyLinksTip = editorflags::tipManyLinks;
  LinksShown shown;
  if ((fillFlags & 2) && results.links) editor::refreshAllLinksFromEngine(engine_, *results.links, editor::recountForce);
  // The result is still 1 here, which tells the caller to show the validate prompt.
  if (results.handle < 0) return shown;
  // After this line results.links exists: either it was imported already or importResults creates
  // it. The code below dereferences it without a test.
  if (!linksImported()) importResults(importLinks | importLinksOnce);
  // Links refreshed from the engine are counted again; otherwise only stale counts are.
  editor::recountLinkStatistics(engine_, *results.links, (fillFlags & 2) ? editor::recountForce | editor::recountNoRefresh : 0);
  const EditorGlobals *globals = editorGlobals();
  const EditorOptions *interface = globals ? globals->options.get() : nullptr;
  shown.result = 0;
  shown.fill = editor::fillLinksList(*results.links, interface && (interface->flags4 & onlyBadLinksOver500),
                                     interface && (interface->tipFlags & manyLinksTip), manyLinksNoticeShown);
  editor::sortLinksRows(*results.links, shown.fill.rows, documentOptions.viewSetting6,
                        documentOptions.viewSetting5);
  shown.summary = editor::linkSummaryText(engine_, *results.links);
  const IntStore &stats = results.links->statistics;
  // The worst state present decides the image, so the order of the tests matters. With entries 2
  // and 5 at 0, entry 3 at 4 and entry 1 at 10 the image is 2, even if other links are good.
  shown.tabImage = stats[2] ? 0 : stats[5] ? 1 : stats[3] ? 2 : stats[1] ? 3 : 4;
  return shown;
}

// --- queries ---------------------------------------------------------------------------------------------------

int64_t fileinfoclass::linkStatistic(int64_t entry) {
  // A document whose link list was never built answers 0 and does not start an import.
  if (!results.links) return 0;
  if (results.links->statistics.count == 0) return -1;
  // Entry 0 is 0 after dropResults, when the list still holds the links of the previous result.
  if (results.links->statistics[0] == 0) importResults(importLinks | importRecountLinks);
  // An import leaves the store short of the entries that only the recount fills: count first.
  if (results.links->statistics.count <= entry) results.links->recountStatistics(engine_, true);
  return results.links->statistics[entry];
}

// The codes are single values, not bits to combine: 3 does not add errors (1) and warnings (2) but
// ends in the error box with -1.
int64_t fileinfoclass::getInteger(int64_t code) {
  using namespace editor;
  switch (code) {
  case 1:
    return resultInteger(resultErrors);
  case 2:
    return resultInteger(resultWarnings);
  case 4:
    return linkArrayCount(engine_, results.handle);
  case 8:
    return resultInteger(resultMessages);
  case 9:
  case 10:
  case 11:
  case 12: {
    if (results.handle < 0) return -1;
    // The order is not ascending: code 11 reads entry 20 and code 12 entry 19. The values are
    // those the last import left; nothing is imported here.
    static constexpr int64_t summaryEntries[] = {17, 18, 20, 19};
    return results.messages.summary[summaryEntries[code - 9]];
  }
  case 24: {
    const int64_t count = resultInteger(resultMessages);
    // The same count as code 8, but with none (0) or no result (-1) the main window also shows its
    // notice.
    if (count > 0) return count;
    if (MainWindowServices *window = mainWindowServices()) window->showNotAvailable(1);
    return count;
  }
  case 32:
    return linkStatistic(1);
  case 64:
    return linkStatistic(2);
  case 128:
    return linkStatistic(3);
  case 256:
    return resultInteger(resultValue6008);
  case 512:
    return results.stale;
  case 1024:
    return linkStatistic(5);
  case 2048:
    return resultInteger(resultValue6007);
  case 4096: {
    // Without this test a document without a result would answer -1 + -1 = -2 instead of -1.
    if (results.handle < 0) return -1;
    return resultInteger(resultErrors) + resultInteger(resultWarnings);
  }
  case 8192:
  case 0x4000:
  case 0x10000:
  case 0x20000:
    // The counts of the message views; nothing is shown in them before the messages are imported.
    return 0;
  case 0x8000:
    return -1;
  default:
    break;
  }
  const std::u16string text =
      u"Error in call to fileinfoclass::getInteger(); bad getwhat value " + u16::fromUtf8(std::to_string(code)) + u".";
  KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Error", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                  u"Error!", nullptr);
  return -1;
}

// The browser source flag is tested first and so outweighs flagNoLocation.
bool fileinfoclass::hasLocation() const {
  if (flags & flagBrowserSource) return true;
  if (flags & flagNoLocation) return false;
  return file.isLocalFile != 0;
}

bool fileinfoclass::isEditable() const { return editDocument && !editDocument->readOnly(); }

bool fileinfoclass::hasText() const {
  // A browser source counts as having no text, whatever its control holds.
  if (flags & flagBrowserSource) return false;
  // A text control always holds one line, empty when there is no text: that one counts as none.
  return editDocument && editDocument->characterCount() > 0;
}

// The ANSI code page (0) counts as well: it is UTF-8 here.
bool fileinfoclass::isUnicodeCodePage() const { return ::isUnicodeCodePage(editEncoding.codePage); }

bool fileinfoclass::isModified() const { return editDocument && editDocument->isModified(); }

// --- arrays of states ------------------------------------------------------------------------------------------

bool allDocumentsSaved(std::span<fileinfoclass *const> documents) {
  // Null entries are skipped, and an empty span counts as saved.
  for (const fileinfoclass *document : documents)
    if (document && document->isModified()) return false;
  return true;
}

// The span must not hold a version that another entry owns: it would be destroyed here and its
// pointer used later in the loop.
void discardVersionsOfAll(std::span<fileinfoclass *const> documents) {
  for (fileinfoclass *document : documents) {
    if (!document) continue;
    document->undoState.reset();
    document->redoState.reset();
  }
}

// Entries may be null; the index returned counts them, so it fits the caller's own array.
int64_t findDocumentIndexByEditDocument(std::span<fileinfoclass *const> documents, const ui::EditorControl *document) {
  for (size_t i = 0; i < documents.size(); ++i)
    if (documents[i] && documents[i]->editDocument.get() == document) return static_cast<int64_t>(i);
  return -1;
}

fileinfoclass *findDocumentByEditDocument(std::span<fileinfoclass *const> documents,
                                          const ui::EditorControl *document) {
  const int64_t index = findDocumentIndexByEditDocument(documents, document);
  return index < 0 ? nullptr : documents[static_cast<size_t>(index)];
}

// The main window services' default keeps no documents: the replacement is destroyed here, where the type is whole.
std::unique_ptr<fileinfoclass> MainWindowServices::exchangeDocumentState(fileinfoclass &,
                                                                         std::unique_ptr<fileinfoclass>) {
  // Null tells the caller that no earlier state is handed back; the document passed in is left as
  // it is.
  return nullptr;
}
