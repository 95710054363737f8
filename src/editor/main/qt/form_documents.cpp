/*
 * Binds the model of open documents and tab rows to the window's widgets. Files and blank
 * documents enter through opener_; the model then calls back here to mirror a tab row, put a text
 * into an edit view and renew the caption and results, while a click on a drawn tab goes the other
 * way, into tabs_. The states in documents_ are owned raw pointers, and each owns the text that a
 * view may be showing, so a view has to be given the form's empty document before a state is
 * destroyed. Highlighting shares one schemes_, which holds whichever schemes were activated last.
 */
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_panels.h"

#include <QGuiApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>

#include "base/registry_access.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/qt/file_encoding_dialog.h"
#include "editor/app/qt/edit_view_styling_qt.h"
#include "editor/main/document_commands.h"
#include "editor/main/file_types.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/document_tab_row.h"
#include "editor/main/qt/main_form.h"
#include "platform/fs.h"
#include "ui/colour_values.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/syntax_highlighter.h"

namespace mainwin {

namespace {

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// The tip bit of the advice about many open documents.
constexpr uint32_t tipManyDocuments = 0x20000000;
// The property of a document's highlighter that keeps the kind it colours by.
constexpr const char *highlightedKind = "brindleKind";

} // namespace

OwnedTextDocument::OwnedTextDocument() : text(std::make_unique<QTextDocument>()) {
  // A QPlainTextEdit accepts only a document laid out by QPlainTextDocumentLayout, so the layout
  // is set before any view can get the text. The document takes ownership of it.
  text->setDocumentLayout(new QPlainTextDocumentLayout(text.get()));
}

// Defined here because the unique_ptr's deleter needs the complete QTextDocument, which the header
// only declares.
OwnedTextDocument::~OwnedTextDocument() = default;

EditDocument::EditDocument() : ui::TextDocumentControl(text.get()) {}

// tabs_ keeps working on documents_ and opener_ on tabs_, so the three must stay declared in that
// order. The form may have no application state: the command queue then comes from its model and
// the program folder is empty.
FormDocuments::FormDocuments(TBRDQEForm &form, DocumentTabRow *tabRow0, DocumentTabRow *tabRow1,
                             QPlainTextEdit *edit0, QPlainTextEdit *edit1)
    : form_(form), tabs_(*this, documents_),
      opener_(*this, tabs_, form.appState() ? form.appState()->vol.commandQueue : form.model().queue(), form.engine()),
      fileTypes_(form.appState() ? form.appState()->config.programFolder.view() : std::u16string_view()),
      tabRows_{tabRow0, tabRow1}, edits_{edit0, edit1} {
  if (EditorGlobals *globals = form.appState(); globals && globals->config.registry) {
    fileTypes_.fill(*globals->config.registry);
    // Without the program's scheme files the views stay plain (a missing file would otherwise be reported).
    if (!globals->config.programFolder.isEmpty() &&
        fs::exists(std::u16string(globals->config.programFolder.view()) + u"/ParserSchemes/syntax"))
      schemesLoaded_ = fileTypes_.applyToDocument(schemes_) == 0;
    // The last folder and the recent lists come from the stored options; without options both
    // start empty.
    if (EditorOptions *options = globals->options.get()) {
      opener_.lastOpenFolder = options->lastOpenFileFolder.view();
      recent_.load(options->stringLists[EditorOptions::recentDocumentsList],
                   options->stringLists[EditorOptions::recentFoldersList]);
    }
  } else {
    // With no application state or no registry in it, the file types are read through a registry
    // access that lives for this block only. schemesLoaded_ stays false on this path, so
    // highlight() does nothing.
    RegistryAccess registry(true);
    fileTypes_.fill(registry);
  }
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    viewControls_[row] = std::make_unique<ui::PlainTextEditControl>(edits_[row]);
    // tabRowChanged moves the drawn row's current tab itself, and that must not come back as a
    // user's choice: while mirroring_ is set the signal is dropped. Otherwise the model's index
    // would be overwritten from a half-drawn row. For a real click the index is stored first,
    // because tabControlChange is given only the row.
    tabRows_[row]->onCurrentChanged = [this, row](int index) {
      if (mirroring_) return;
      tabs_.row(row).index = index;
      tabs_.tabControlChange(row);
    };
    tabRows_[row]->onMiddleClick = [this, row](int tab) { tabs_.middleClick(row, tab); };
  }
}

FormDocuments::~FormDocuments() {
  // A download still under way would report to this window when it ends: its progress window goes first.
  for (const QPointer<QWidget> &progress : downloads_) delete progress.data();
  destroyAll();
}

// The order matters. The views and rows drop their references first, since each state owns the
// text a view may show. Then the array is emptied by the swap, so that code called from
// documentClosing finds no open documents instead of half-deleted ones. The drawn rows are
// mirrored last, from the emptied model.
void FormDocuments::destroyAll() {
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    edits_[row]->setDocument(form_.emptyDocument());
    tabs_.row(row).tabs.clear();
    tabs_.row(row).index = -1;
    tabs_.row(row).viewDocument = nullptr;
  }
  std::vector<fileinfoclass *> documents;
  documents.swap(documents_);
  for (fileinfoclass *document : documents) {
    form_.documentClosing(document);
    // A result handle outlives the engine only when the closing sequence did not run.
    if (!form_.engine().QNBFreeHandle) document->results.handle = -1;
    delete document;
  }
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) tabRowChanged(row);
}

// Sets both closing marks before any progress window is closed, so whatever those closes set off
// already finds the window closing; fillEmptyRows, for one, then makes no blank documents.
void FormDocuments::setClosing() {
  tabs_.closing = true;
  opener_.closing = true;
  // The progress windows are windows of their own: left open, they would keep the program running after the main
  // window closed.
  for (const QPointer<QWidget> &progress : downloads_)
    if (progress) progress->close();
}

fileinfoclass *FormDocuments::selectedDocument(int32_t row) const {
  if (row < 0 || row >= DocumentTabs::rowCount) return nullptr;
  const tabinfoclass &tabRow = tabs_.row(row);
  // An index of -1 means no selection. The upper bound is checked too, so an index left over from
  // a longer row gives null instead of a read past the end.
  if (tabRow.index < 0 || tabRow.index >= tabRow.count()) return nullptr;
  return tabRow.tabs[static_cast<size_t>(tabRow.index)].document;
}

fileinfoclass *FormDocuments::currentDocument() const { return selectedDocument(tabs_.currentRow); }

// Can replace document->editDocument, so a pointer to the edit document taken before this call may
// be dangling after it. A state without an edit document gets an empty one.
QTextDocument *FormDocuments::textDocumentOf(fileinfoclass *document) {
  if (document == nullptr) return nullptr;
  if (auto *own = dynamic_cast<EditDocument *>(document->editDocument.get())) return own->textDocument();
  // A state made elsewhere (a tool's new version) gets an edit document of the window's kind with its text.
  auto replacement = std::make_unique<EditDocument>();
  if (document->editDocument) {
    // Each line keeps its end.
    replacement->setText(document->editDocument->textWithLineEnds());
    replacement->setSeparator(document->editDocument->separator());
    replacement->setModified(document->editDocument->isModified());
  }
  QTextDocument *shown = replacement->textDocument();
  // Connected only after the text and the modified mark are copied, so the copying itself does not
  // mark the document as changed since validation or renew its tab.
  watchModified(shown);
  document->editDocument = std::move(replacement);
  // Still valid after the move: moving the unique_ptr hands over the EditDocument without
  // relocating it or its text.
  return shown;
}

QPlainTextEdit *FormDocuments::editViewOf(const fileinfoclass *document) const {
  if (document == nullptr) return nullptr;
  // A view counts while the window shows it (the second one only in split view).
  auto shows = [&](int32_t row) {
    // isVisibleTo asks whether the view would show if the form did, so the answer does not change
    // while the whole window is hidden.
    return tabs_.row(row).viewDocument == document && edits_[row]->isVisibleTo(&form_);
  };
  // A document can be shown in both rows; the current row's view is then the one meant.
  if (shows(tabs_.currentRow)) return edits_[tabs_.currentRow];
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    if (shows(row)) return edits_[row];
  }
  return nullptr;
}

// The control returned lasts only until the row's next attachToView, which replaces it. Ask again
// after a document change instead of keeping the pointer.
ui::EditorControl *FormDocuments::editControlOf(const fileinfoclass *document) const {
  QPlainTextEdit *view = editViewOf(document);
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    if (edits_[row] == view && view != nullptr) return viewControls_[row].get();
  }
  return nullptr;
}

QString FormDocuments::tabCaption(const fileinfoclass &document) {
  std::u16string caption;
  return qtext(document.getNameString(caption, namestring::caption));
}

QColor FormDocuments::tabColour(const fileinfoclass &document) const {
  const EditorGlobals *globals = form_.appState();
  const int32_t bgr = document.getTabColor((form_.model().options().flags5 & f5ColourTabsByResults) != 0,
                                           globals ? globals->appStyle : 0);
  // 0 stands for no colour of its own, so a pure black cannot be given to a tab.
  if (bgr == 0) return QColor();
  const ui::RgbColor rgb = ui::toRgb(ui::BgrColor(bgr));
  return QColor::fromRgb(static_cast<QRgb>(rgb.value));
}

// The same document may have a tab in both rows, so each is looked up. The index comes from the
// model and is used on the drawn row, which works only while tabRowChanged has kept the two alike.
// The Open Documents item is renewed even when no tab was found.
void FormDocuments::renewTab(const fileinfoclass *document) {
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    const int32_t tab = tabs_.row(row).findTabIndexOfDocument(document);
    if (tab < 0) continue;
    tabRows_[row]->setTabText(tab, tabCaption(*document));
    tabRows_[row]->setTabColor(tab, tabColour(*document));
  }
  form_.updateOpenedListItem(document);
}

// The setting is held twice, in the opener and as a bit of flags5. Both are changed here, with the
// opener's value leading, before the rows are restyled.
void FormDocuments::toggleMultiLineTabs() {
  opener_.multiLineTabs = !opener_.multiLineTabs;
  // The option the Editor Options show and the shutdown stores.
  uint32_t &flags5 = form_.model().options().flags5;
  flags5 = opener_.multiLineTabs ? flags5 | mainwin::f5MultiLineTabs : flags5 & ~mainwin::f5MultiLineTabs;
  tabs_.styleRows(opener_.multiLineTabs, opener_.singleRowLimit);
}

void FormDocuments::rehighlightAll() {
  for (fileinfoclass *document : documents()) highlight(document);
}

void FormDocuments::rehighlightShown() {
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row)
    if (fileinfoclass *document = tabs_.row(row).viewDocument) highlight(document);
}

QString FormDocuments::tabHint(const fileinfoclass &document) {
  std::u16string name;
  return qtext(document.getNameString(name, namestring::fullName | namestring::noUntitled));
}

int32_t FormDocuments::openFile(std::u16string_view path, int32_t codePage, uint32_t flags) {
  FileTabRequest request;
  request.hasFileName = true;
  request.fileName = path;
  request.codePage = codePage;
  request.flags = flags;
  return opener_.AddNewFileTab(request);
}

int32_t FormDocuments::newDocument(int32_t row, uint32_t flags, std::u16string_view text) {
  FileTabRequest request;
  request.row = row;
  request.flags = flags;
  request.initialText = text;
  return opener_.AddNewFileTab(request);
}

void FormDocuments::fillEmptyRows() {
  if (tabs_.closing) return;
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    if (tabs_.row(row).count() > 0) continue;
    // The first failure ends the loop: if row 0 gets no blank document, row 1 is not tried.
    if (newDocument(row, openBlank | openSelectNoPreview) != openOpened) break;
  }
}

// Ownership crosses over here. Until the check passes, the replacement belongs to the parameter
// and is destroyed on return; afterwards the window owns it as a raw pointer in documents_. The
// old state goes back to the caller, and a caller that ignores the result destroys it at once.
std::unique_ptr<fileinfoclass> FormDocuments::exchange(fileinfoclass &old, std::unique_ptr<fileinfoclass> replacement) {
  if (!replacement || std::find(documents_.begin(), documents_.end(), &old) == documents_.end()) return nullptr;
  fileinfoclass *fresh = replacement.release();
  // Makes sure the new state has an EditDocument before any row can show it.
  textDocumentOf(fresh);
  // The views let go of the old text; the rows that showed it select the new state.
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    if (tabs_.row(row).viewDocument == &old) edits_[row]->setDocument(form_.emptyDocument());
  }
  tabs_.updateForFileInfoChange(fresh, &old, changeInArray);
  form_.replaceOpenDocumentListItem(&old, fresh, 1);
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    // A row still without a document after the model's update gets the empty document again,
    // together with a text control made for it.
    if (tabs_.row(row).viewDocument == nullptr) attachToView(row, nullptr);
  }
  form_.documentsChanged();
  return std::unique_ptr<fileinfoclass>(&old);
}

// The handlers look their document up by its text on each signal instead of capturing the state,
// so they need no state to exist yet (newEditDocument connects before there is one) and hold no
// pointer to one that has been deleted. With the form as context, a connection ends when either
// the text or the form goes.
void FormDocuments::watchModified(QTextDocument *text) {
  // An edit after a validation returns the document's tab to its plain colour.
  QObject::connect(text, &QTextDocument::undoCommandAdded, &form_, [this, text] {
    for (fileinfoclass *document : documents_) {
      auto *own = dynamic_cast<EditDocument *>(document->editDocument.get());
      if (own == nullptr || own->textDocument() != text) continue;
      // Typing adds many undo commands; only the first after a validation has anything to renew,
      // and the rest leave here.
      if ((document->flags & fileinfoclass::flagChangedSinceValidation) != 0) return;
      document->flags |= fileinfoclass::flagChangedSinceValidation;
      renewTab(document);
    }
  });
  // Sent when the modified mark flips, not at each edit, so saving or undoing back to the saved
  // text also renews the tab. The window's caption is renewed even when no open document has this
  // text.
  QObject::connect(text, &QTextDocument::modificationChanged, &form_, [this, text] {
    for (fileinfoclass *document : documents_) {
      auto *own = dynamic_cast<EditDocument *>(document->editDocument.get());
      if (own != nullptr && own->textDocument() == text) {
        renewTab(document);
        document->updateModifiedState(); // its Open Documents row
      }
    }
    form_.renewCaption();
  });
}

void FormDocuments::openFilesWithDialog(std::u16string_view folder, std::u16string_view fileName, int32_t codePage,
                                        uint32_t modeFlags) {
  if (!form_.model().ready) return;
  // A reference into the opener, so a new folder counts from here on, even when the dialog is
  // cancelled. The stored option is written only at the end, after the files were opened.
  std::u16string &last = opener_.lastOpenFolder;
  const size_t slash = fileName.rfind(u'/');
  if (slash != std::u16string_view::npos) {
    // The slash is kept: "/data/in/a.xml" has its last one at 8, and the first 9 characters give
    // "/data/in/".
    last = fileName.substr(0, slash + 1);
  } else if (!folder.empty()) {
    last = folder;
  }
  EditorGlobals *globals = form_.appState();
  EditorOptions *options = globals ? globals->options.get() : nullptr;
  ui::FileDialogSetup setup;
  if (options) {
    options->fillFileDialogFilters(&setup);
  } else {
    ui::setAllFilesFilter(&setup);
  }
  // File types count from 1; 0 in lastFileType_ means that none has been chosen yet, and the first
  // filter is taken.
  setup.selectedType = lastFileType_ > 0 ? lastFileType_ : 1;
  setup.title = u"Select File or Files to Open";
  setup.folder = last;
  if (slash != std::u16string_view::npos) {
    ui::setupFileDialog(&setup, fileName, 0);
  } else {
    setup.fileName = fileName;
  }
  setup.multiSelect = true;
  const bool withEncoding = (modeFlags & openDialogEncoding) != 0 ||
                            (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
  std::vector<std::u16string> files;
  int32_t chosenCodePage = codePage;
  if (withEncoding) {
    TFileEncodingDlg &dialog = encodingDialog();
    dialog.setWindowTitle(QStringLiteral("Open File with Encoding"));
    if (!fileName.empty()) files.emplace_back(fileName);
    bool autodetect = false;
    // Runs the ordinary file dialog on top of the encoding dialog. A cancelled browse returns
    // false and leaves the chosen files and the remembered file type as they were.
    const auto browse = [this, &setup](std::vector<std::u16string> &chosen) {
      ui::FileDialogChoice choice;
      if (!ui::runFileDialog(encodingDialog_, setup, choice)) return false;
      lastFileType_ = choice.selectedType;
      chosen = choice.files;
      return true;
    };
    if (!dialog.executeOpen(browse, files, chosenCodePage, autodetect)) return;
    // Autodetection overrides any code page chosen or passed in; -1 is how the opener is told.
    if (autodetect) chosenCodePage = -1;
    opener_.fileTypeIndex = lastFileType_;
  } else {
    ui::FileDialogChoice choice;
    if (!ui::runFileDialog(&form_, setup, choice)) return;
    lastFileType_ = choice.selectedType;
    opener_.fileTypeIndex = choice.selectedType;
    files = std::move(choice.files);
  }
  // Three files open without the busy cursor, four or more with it. The two setBusyCursor calls
  // must stay paired around the opening.
  const bool busy = files.size() >= 4;
  if (busy) form_.setBusyCursor(true);
  opener_.openChosenFiles(files, chosenCodePage, (modeFlags & openDialogFromRecent) != 0);
  if (busy) form_.setBusyCursor(false);
  if (options) options->lastOpenFileFolder.setString(last.c_str());
}

TFileEncodingDlg &FormDocuments::encodingDialog() {
  if (encodingDialog_ == nullptr) encodingDialog_ = new TFileEncodingDlg(&form_);
  return *encodingDialog_;
}

// Emptying shown_ alone would not do: tabRowChanged takes an empty list as a row to be added to
// and does not clear the bar, so the old tabs would stay in front of the new ones. Both are
// cleared together.
void FormDocuments::renewTabs() {
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    shown_[row].clear();
    tabRows_[row]->clearTabs();
    tabRowChanged(row);
  }
}

void FormDocuments::detachFromViews(const fileinfoclass *document) {
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    if (tabs_.row(row).viewDocument != document) continue;
    // The null also marks the row as vacant, which removeDocument looks for once the tab is gone.
    tabs_.row(row).viewDocument = nullptr;
    edits_[row]->setDocument(form_.emptyDocument());
  }
}

// --- DocumentTabsHost ----------------------------------------------------------------------------------------------

void FormDocuments::highlight(fileinfoclass *document) {
  if (!schemesLoaded_ || document == nullptr) return;
  QTextDocument *text = textDocumentOf(document);
  // The highlighter is a child of the text, so it is found again without a field for it and is
  // deleted with the text.
  auto *highlighter = text->findChild<ui::SchemeHighlighter *>(QString(), Qt::FindDirectChildrenOnly);
  // With syntax highlighting off the document has no highlighter (which takes its colours with it).
  if ((form_.model().options().optionsFlags40 & mainwin::opt40SyntaxHighlighting) == 0) {
    delete highlighter;
    return;
  }
  const int32_t kind = document->documentOptions.documentKind;
  // Under the dark interface styles the kind's dark colour scheme.
  const EditorGlobals *globals = form_.appState();
  const bool dark = globals && globals->appStyle >= 1 && globals->appStyle <= 3;
  // The key joins kind and style: kind 3 gives "3" under style 0 and "3d" under style 2. An
  // unchanged key returns below without colouring a long text again, so anything else that should
  // change the colours has to become part of the key.
  const QString shown = QStringLiteral("%1%2").arg(kind).arg(dark ? QStringLiteral("d") : QString());
  if (highlighter != nullptr && highlighter->property(highlightedKind).toString() == shown) return;
  ui::ParserSchemeEntry::activateOnDocument(fileTypes_.find(2, kind, nullptr), schemes_,
                                            dark ? uint32_t{ui::ParserSchemeEntry::activateDark} : 0u, ui::defaultColorTheme);
  if (highlighter == nullptr) highlighter = new ui::SchemeHighlighter(text);
  if (globals && globals->options) highlighter->setMaxLineLength(globals->options->editorMaxLineLengthToParse);
  highlighter->setProperty(highlightedKind, shown);
  // schemes_ is shared, and the next document's highlight() activates other schemes in it. The
  // active ones must therefore be read in the same call that activated them.
  highlighter->setSchemes(schemes_.activeSyntaxScheme(), schemes_.activeColorScheme());
}

void FormDocuments::applyDocumentType(fileinfoclass &document) { document.detectKind(kindDetection()); }

// The result points at this object's fileTypes_, so it must not outlive the window's documents.
KindDetection FormDocuments::kindDetection() const {
  KindDetection how;
  how.fileTypes = &fileTypes_;
  if (const EditorGlobals *globals = form_.appState(); globals && globals->viewSettings)
    how.defaultParserKey = globals->viewSettings->noExtensionFileTypeId.view();
  return how;
}

// A null document is allowed and shows the form's empty one; highlight() ignores null.
void FormDocuments::attachToView(int32_t row, fileinfoclass *document) {
  highlight(document);
  setViewDocument(edits_[row], document != nullptr ? textDocumentOf(document) : form_.emptyDocument());
  applyEditorTabWidth(edits_[row]);
  // The view's text control works on the document the view had when the control was made: a new one for the new
  // document, so that caret moves (going to a message) are not clamped to the old one's length.
  viewControls_[row] = std::make_unique<ui::PlainTextEditControl>(edits_[row]);
}

// Compares the model row with what was last drawn. Drawn A, B and now A, B, C: the old list is a
// prefix, so only C is added. Now A, C: the second entry differs, and the row is cleared and drawn
// again. Now only A: the drawn list is longer, so it is redrawn as well. Visibility, line mode and
// the current tab are brought up to date in every case.
void FormDocuments::tabRowChanged(int32_t row) {
  DocumentTabRow *bar = tabRows_[row];
  const tabinfoclass &tabRow = tabs_.row(row);
  std::vector<fileinfoclass *> &shown = shown_[row];
  mirroring_ = true;
  // Opening adds one tab at the end: only that tab is drawn anew; any other change redraws the row.
  const size_t n = tabRow.tabs.size();
  bool same = shown.size() <= n;
  for (size_t i = 0; same && i < shown.size(); ++i) same = shown[i] == tabRow.tabs[i].document;
  // Worked out before shown is changed; after the loop below the two lists are equal again.
  const bool documentsChanged = shown.size() != n || !same;
  if (!same) {
    bar->clearTabs();
    shown.clear();
  }
  for (size_t i = shown.size(); i < n; ++i) {
    const fileinfoclass &document = *tabRow.tabs[i].document;
    bar->addTab(tabCaption(document), tabHint(document));
    bar->setTabColor(static_cast<int>(i), tabColour(document));
    shown.push_back(tabRow.tabs[i].document);
  }
  for (size_t i = 0; i < n; ++i) {
    const int index = static_cast<int>(i);
    if (bar->isTabVisible(index) != tabRow.tabs[i].visible) bar->setTabVisible(index, tabRow.tabs[i].visible);
  }
  bar->setMultiLine(tabRow.multiLine);
  bar->setCurrentIndex(tabRow.index);
  // A tab row that is not shown yet does not tell its layout that it grew.
  bar->updateGeometry();
  mirroring_ = false;
  // Reported after mirroring_ is off, so a tab change made in response is taken as a real one. Row
  // 1 reports nothing here.
  if (documentsChanged && row == 0) form_.documentsChanged();
}

void FormDocuments::showEditorPage() {
  // An inactive window leaves the focus alone, so a document that finishes opening in the
  // background does not move it.
  if (form_.isActiveWindow()) edits_[tabs_.currentRow]->setFocus();
}

void FormDocuments::documentShown(fileinfoclass *document, bool silent) {
  form_.renewCaption();
  form_.showDocumentResults(document, silent);
  if (form_.panels()) form_.panels()->documentShown(document);
}

// Without a check in place the answer is 0.
int32_t FormDocuments::checkFilesChangedOnDisk(uint32_t mode) { return diskCheck ? diskCheck(mode) : 0; }

// A tab's close goes through the window's document commands, which ask about unsaved changes; they are in place
// for the window's whole life.
void FormDocuments::closeDocument(fileinfoclass *document) {
  // Without a closeRequest this close does nothing, unlike the one with flags, which then removes
  // the document directly.
  if (closeRequest) closeRequest(document, closeOfferCancel);
}

// --- DocumentOpenerHost -------------------------------------------------------------------------------------------

std::unique_ptr<ui::EditorControl> FormDocuments::newEditDocument() {
  auto document = std::make_unique<EditDocument>();
  // The document is not in documents_ yet, so edits made while it is being filled find no state to
  // mark, though a flip of the modified mark still renews the caption.
  watchModified(document->textDocument());
  return document;
}

int32_t FormDocuments::fileTypeOfName(std::u16string_view name) { return getFileTypeFromName(fileTypes_, name, 0); }

void FormDocuments::setStatusBarText(std::u16string_view text, uint32_t flags) { form_.setStatusBarText(text, flags); }

// Through the document commands' close, with the flags as given (without them in place, the document just goes).
void FormDocuments::closeDocument(fileinfoclass *document, uint32_t closeFlags) {
  if (closeRequest) closeRequest(document, closeFlags);
  else removeDocument(document, deleteTabDestroy);
}

// The pointer is only compared until it is found in documents_, so a document already removed is
// ignored. The views let go and documentClosing runs while the state still exists; deleteTab may
// destroy it, so document must not be used after that call.
void FormDocuments::removeDocument(fileinfoclass *document, uint32_t deleteFlags) {
  if (document == nullptr) return;
  if (std::find(documents_.begin(), documents_.end(), document) == documents_.end()) return;
  detachFromViews(document);
  form_.documentClosing(document);
  if (!form_.engine().QNBFreeHandle) document->results.handle = -1;
  tabs_.deleteTab(document, deleteFlags);
  // A row left without a document shows the window's empty document until it gets a blank one.
  for (int32_t row = 0; row < DocumentTabs::rowCount; ++row) {
    if (tabs_.row(row).viewDocument == nullptr) edits_[row]->setDocument(form_.emptyDocument());
  }
  form_.documentClosed();
}

void FormDocuments::showProgress(std::u16string_view text) {
  form_.setWindowTitle(qtext(text));
  form_.setStatusBarText(text, 0);
}

void FormDocuments::showManyDocumentsAdvice(std::u16string_view text) {
  // The flags are passed by address, so that showTip can change the advice's bit as well as test
  // it.
  form_.showTip(text, &form_.model().options().tipFlags, tipManyDocuments);
}

void FormDocuments::showOpenDocumentsWindow() { form_.showOpenDocumentsWindow(); }

bool FormDocuments::openDocumentsWindowShown() const { return form_.openDocumentsWindowShown(); }

} // namespace mainwin
