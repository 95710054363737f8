/*
 * Ties the main window's save, close, reload and print commands to the command logic in commands_,
 * and gives that logic its view of the Qt window. A menu action runs a handler registered here,
 * which calls commands_ or the print object; commands_ in turn calls back into this object for
 * status text, tabs, the caret and the busy count. The constructor loads the stored settings,
 * installs the dialogs and hooks itself into the form's documents, and the destructor takes those
 * hooks out again. The printer and the print object are made together on first use and share the
 * print flags with the stored settings.
 */
#include "editor/main/qt/form_document_commands.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>

#include "base/registry_access.h"
#include "editor/app/documents/file_encoding_choice.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/qt/editor_printer.h"
#include "editor/app/qt/file_encoding_dialog.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/results_window.h"
#include "editor/main/validation_commands.h"
#include "editor/main/qt/main_form.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"

namespace mainwin {

namespace {

QString toQ(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// Null both without an application state and when that state has no options, so callers need a
// single test.
const EditorOptions *storedOptions(const EditorGlobals *globals) { return globals ? globals->options.get() : nullptr; }

// The save dialog over the editor's file filters (all files without options); the checks of an existing name are the
// editor's own.
bool runQtSaveDialog(QWidget *owner, const EditorOptions *options, SaveDialogState &state) {
  ui::FileDialogSetup setup;
  setup.kind = ui::FileDialogKind::save;
  if (options != nullptr) {
    options->fillFileDialogFilters(&setup);
  } else {
    ui::setAllFilesFilter(&setup);
  }
  // Filter numbers count from 1 here, so zero or a negative number, meaning no choice yet, selects
  // the first filter.
  setup.selectedType = state.filterIndex > 0 ? state.filterIndex : 1;
  setup.defaultExtension.clear();
  setup.title = state.title;
  setup.folder = state.folder;
  setup.fileName = state.fileName;
  setup.confirmOverwrite = false;
  ui::FileDialogChoice choice;
  // On cancel the state is left as the caller filled it.
  if (!ui::runFileDialog(owner, setup, choice)) return false;
  // fileName goes in as a bare name next to folder and comes back as the chosen file. The folder
  // field is not updated, so callers must take the result from fileName alone.
  state.fileName = choice.files.front();
  state.filterIndex = choice.selectedType;
  return true;
}

// The window's file encoding dialog in save mode; browsing runs the save dialog on the path shown.
bool runQtEncodingDialog(QWidget *owner, const EditorOptions *options, TFileEncodingDlg &dialog,
                         EncodingDialogState &state) {
  dialog.setWindowTitle(toQ(state.caption));
  // The state is captured by reference, so this function may be called only while the dialog runs.
  const auto browse = [owner, options, &state](std::u16string &path) {
    SaveDialogState save;
    save.title = state.caption;
    // Splits the shown path at its last slash: "/home/docs/a.xml" gives folder "/home/docs" and
    // name "a.xml". A path without a slash is all name, with an empty folder.
    const size_t slash = path.rfind(u'/');
    save.folder = slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
    save.fileName = slash == std::u16string::npos ? path : path.substr(slash + 1);
    if (!runQtSaveDialog(owner, options, save)) return false;
    path = save.fileName;
    return true;
  };
  return dialog.executeSave(browse, state.path, state.codePage, state.signature);
}

} // namespace

// commands_ receives a reference to this object before the constructor body has run, and the body
// then fills in its settings. Without an application state its own defaults remain.
FormDocumentCommands::FormDocumentCommands(TBRDQEForm &form)
    : form_(form), commands_(*this, form.documents().tabs()) {
  // The editor's settings: what a change on disk does, the last save folder, the default extension.
  if (EditorGlobals *globals = form.appState()) {
    const EditorViewSettings *view = globals->viewSettings.get();
    takeOptions(form.model().options(), view);
    // An empty stored extension does not overwrite the default that commands_ already has.
    if (view != nullptr && !view->defaultFileExtension.isEmpty())
      commands_.defaultExtension = view->defaultFileExtension.view();
    if (const EditorOptions *options = globals->options.get()) {
      // Until a save folder has been stored, saving starts in the folder last used for opening.
      commands_.lastSaveFolder =
          options->lastSaveFileFolder.isEmpty() ? options->lastOpenFileFolder.view() : options->lastSaveFileFolder.view();
    }
  }
  // The options are looked up at each call rather than captured, so the dialog follows the options
  // object the application state holds at that moment.
  saveDialog = [this](SaveDialogState &state) { return runQtSaveDialog(&form_, storedOptions(form_.appState()), state); };
  encodingDialog = [this](EncodingDialogState &state) {
    return runQtEncodingDialog(&form_, storedOptions(form_.appState()), form_.documents().encodingDialog(), state);
  };
  // This hook and the two after it capture this object, which is why the destructor has to clear
  // them.
  form_.documents().diskCheck = [this](uint32_t mode) { return commands_.checkFileChangedOnDisk(nullptr, mode, nullptr); };
  form_.documents().closeRequest = [this](fileinfoclass *document, uint32_t flags) {
    commands_.closeFileTab(-1, document, flags);
  };
  // File > "Save As to Recent Folder...": Save As of the current document, offered in that folder.
  form_.documents().saveToFolder = [this](const std::u16string &folder) {
    commands_.saveFileTab(-1, nullptr, &folder, saveAs);
  };
  registerCommands();
  // The editor regaining the focus checks the open documents for changes on disk once its events are done.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &form_, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) return;
    // A zero timer runs after the events already queued, so activation finishes before any
    // question about a changed file can appear.
    QTimer::singleShot(0, &form_, [this] {
      // Tested when the timer fires, not when it is set: by then another window may be active or a
      // modal dialog open, and the check must not run on top of it.
      if (QApplication::activeWindow() == &form_ && QApplication::activeModalWidget() == nullptr)
        commands_.checkFileChangedOnDisk(nullptr, diskOfferNoPrompts | diskWalkAfterReloadAll | diskAllDocuments,
                                         nullptr);
    });
  });
}

// The form's documents can still be called after this object is gone, so each hook that points
// here is emptied. The form and its documents must therefore still exist when this runs.
FormDocumentCommands::~FormDocumentCommands() {
  form_.documents().diskCheck = nullptr;
  form_.documents().closeRequest = nullptr;
  form_.documents().saveToFolder = nullptr;
}

// Copies settings into commands_, so a later change to them has no effect there until this is
// called again. Without view settings the action for changed documents stays as it was.
void FormDocumentCommands::takeOptions(const WindowOptions &options, const EditorViewSettings *view) {
  if (view != nullptr) commands_.docChangeAction = view->docChangeAction;
  commands_.checkAllOnFocus = (options.flags5 & f5CheckAllOnFocus) != 0;
  commands_.revalidateOnReload = (options.flags2V45 & f2RevalidateOnReload) != 0;
}

// The reloaded document is validated again as ValidateIt validates a given document.
void FormDocumentCommands::revalidate(fileinfoclass *document, uint32_t flags) {
  form_.resultsWindow().validation().ValidateIt(document, modeDefault, flags);
}

// The printer object is made on first use (it reads the stored printer options).
DocumentPrinting &FormDocumentCommands::printing() {
  // The order matters: the print object keeps a reference to the printer, so the printer is made
  // first and must outlive it. The flags are copied from the settings once, here; later changes go
  // through the toggle handlers, which write both places.
  if (!printing_) {
    RegistryAccess registry;
    printer_ = EditorPrinter::create(registry);
    printing_ = std::make_unique<DocumentPrinting>(&form_, *printer_);
    printing_->changeBusy = [this](int32_t delta) { changeBusy(delta); };
    EditorGlobals *globals = form_.appState();
    if (globals != nullptr && globals->viewSettings) printing_->printFlags = globals->viewSettings->printFlags;
    // The placement is a pointer into the options record, not a copy, so closing the preview
    // updates the stored options directly. The record must live as long as the print object is in
    // use.
    if (globals != nullptr && globals->options)
      printing_->previewPlacement = &globals->options->printPreviewFormPosition;
  }
  return *printing_;
}

EditorPrinter &FormDocumentCommands::printer() {
  // Called for its side effect: printer_ is empty until printing() has run once.
  printing();
  return *printer_;
}

void FormDocumentCommands::addRecentFile(std::u16string_view path, int32_t codePage) {
  form_.documents().addRecentFile(path, codePage);
}

void FormDocumentCommands::registerCommands() {
  // Builds one handler per set of save flags. For instance save(saveAs) yields a handler that
  // calls saveFileTab for the current document with saveAs.
  const auto save = [this](uint32_t flags) {
    return [this, flags] { commands_.saveFileTab(-1, nullptr, nullptr, flags); };
  };
  form_.setHandler(cmd::fileSave, save(0));
  form_.setHandler(cmd::fileSaveWithEncoding, save(saveWithEncoding));
  form_.setHandler(cmd::fileSaveAs, save(saveAs));
  form_.setHandler(cmd::fileSaveCopy, save(saveCopy));
  form_.setHandler(cmd::fileSaveAll, [this] { commands_.saveAllFiles(); });
  form_.setHandler(cmd::fileClose, [this] { commands_.closeFileTabAt(-1, -1, closeOfferCancel); });
  form_.setHandler(cmd::fileCloseAll, [this] {
    // The busy count is raised for the whole run and lowered by the same amount afterwards; an
    // early return added between the two would leave the window busy.
    changeBusy(1);
    commands_.closeAllFiles(0);
    changeBusy(-1);
  });
  form_.setHandler(cmd::fileCloseComplete, [this] { commands_.closeComplete(); });
  form_.setHandler(cmd::fileReload, [this] { commands_.reloadDocument(form_.currentFileInfo(), reloadOfferCancel); });
  form_.setHandler(cmd::fileReloadAll, [this] { commands_.reloadAllDocuments(0); });
  form_.setHandler(cmd::filePrint, [this] {
    // The focused view is printed, which can be a scratch pad or a progress view as well as a
    // document. With the focus elsewhere the command does nothing.
    QPlainTextEdit *view = focusedEditView();
    if (view != nullptr) printing().print(view, printTitleOf(view));
  });
  form_.setHandler(cmd::filePrintPreview, [this] {
    QPlainTextEdit *view = focusedEditView();
    if (view != nullptr) printing().preview(view, printTitleOf(view));
  });
  form_.setHandler(cmd::filePageSetup, [this] { printing().pageSetup(); });
  form_.setHandler(cmd::filePrinterSetup, [this] { printing().printerSetup(); });
  // The print switches toggle PrintFlags, kept with the editor's settings.
  const auto toggle = [this](uint32_t bit) {
    return [this, bit] {
      // Exclusive or flips just the one bit: flags 5 with bit 4 become 1, and a second use brings
      // back 5. The first use also creates the printer object, as printing() does.
      printing().printFlags ^= bit;
      EditorGlobals *globals = form_.appState();
      // Without view settings the switch still works, but lasts only as long as the print object.
      if (globals != nullptr && globals->viewSettings) globals->viewSettings->printFlags = printing().printFlags;
    };
  };
  form_.setHandler(cmd::filePrintHiddenText, toggle(printHiddenText));
  form_.setHandler(cmd::filePrintLineNumbers, toggle(printLineNumbers));
  form_.setHandler(cmd::filePrintSpecialChars, toggle(printSpecialSymbols));
  // The check marks follow PrintFlags each time the submenu opens.
  if (QMenu *menu = form_.menu(MenuId::filePrintOptions)) {
    QObject::connect(menu, &QMenu::aboutToShow, &form_, [this] {
      static constexpr struct {
        CommandId id;
        uint32_t bit;
      } marks[] = {{cmd::filePrintHiddenText, printHiddenText},
                   {cmd::filePrintLineNumbers, printLineNumbers},
                   {cmd::filePrintSpecialChars, printSpecialSymbols}};
      for (const auto &mark : marks) {
        // The mark is set from the flags and not from the action's own state, so both agree even
        // if the flags were changed elsewhere. An action that does not exist is skipped.
        if (QAction *item = form_.action(mark.id)) item->setChecked((printing().printFlags & mark.bit) != 0);
      }
    });
  }
}

// Gives the edit view that holds the keyboard focus, or null when the focus is in another window
// or on some other kind of widget. This can differ from the form's current edit view.
QPlainTextEdit *FormDocumentCommands::focusedEditView() const {
  QWidget *focused = QApplication::focusWidget();
  if (focused == nullptr || focused->window() != &form_) return nullptr;
  return qobject_cast<QPlainTextEdit *>(focused);
}

std::u16string FormDocumentCommands::printTitleOf(const QPlainTextEdit *view) {
  FormDocuments &documents = form_.documents();
  for (fileinfoclass *document : documents.documents()) {
    // Compares the text documents and not the views, so a second view on the same text gets the
    // same title.
    if (documents.textDocumentOf(document) == view->document()) return printTitle(PrintSource::document, document, 0);
  }
  // A view that shows no open document is recognised by its object name. These strings must match
  // the names given to the widgets; an unknown name keeps the general source.
  const QString name = view->objectName();
  PrintSource source = PrintSource::other;
  if (name == QLatin1String("LMDScratchPad1Edit")) source = PrintSource::scratchPad1;
  if (name == QLatin1String("LMDScratchPad2Edit")) source = PrintSource::scratchPad2;
  if (name == QLatin1String("LMDStructureEdit")) source = PrintSource::structure;
  if (name == QLatin1String("ResultsProgressEdit")) source = PrintSource::openProgress;
  return printTitle(source, form_.currentFileInfo(), 0);
}

void FormDocumentCommands::showCurrentDocumentStatus() {
  if (fileinfoclass *document = form_.currentFileInfo()) {
    commands_.showDocumentStatus(document);
  } else {
    // With no document open the panels are put into their empty state, so that nothing of the last
    // document remains.
    commands_.updateDocumentStatus(statusEmpty, true, false);
  }
}

void FormDocumentCommands::setStatusBarText(std::u16string_view text, uint32_t flags) {
  form_.setStatusBarText(text, flags);
}

bool FormDocumentCommands::shiftDown() const {
  // Asks for the keys held down right now. The plain keyboardModifiers call reflects the last
  // event received, which can be out of date when a command runs later.
  return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

// The tabs are renewed as a whole, so the document passed in is not needed.
void FormDocumentCommands::updateTab(fileinfoclass *) { form_.documents().renewTabs(); }

void FormDocumentCommands::renewCaption() { form_.renewCaption(); }

void FormDocumentCommands::setStatusPanel(int32_t panel, std::u16string_view text) {
  // Indexed by panel number, so the order must follow the panel constants: panel 1 is
  // "StatusBar_INS". A new panel needs its name here along with a higher upper bound in the next
  // test.
  static constexpr const char *names[] = {"StatusBar_Location", "StatusBar_INS", "StatusBar_CHANGED"};
  if (panel < 0 || panel > panelDocumentState) return;
  if (auto *label = form_.statusBar()->findChild<QLabel *>(QLatin1String(names[panel]))) label->setText(toQ(text));
}

// Starting a running timer again restarts it, so a burst of caret moves leads to one update. Calls
// at 0, 30 and 60 ms with a delay of 100 fire once, at 160. The timer is a child of the form,
// which deletes it. The delay must fit an int.
void FormDocumentCommands::renewPositionPanelIn(uint64_t ms) {
  if (caretPanelTimer_ == nullptr) {
    caretPanelTimer_ = new QTimer(&form_);
    caretPanelTimer_->setObjectName(QStringLiteral("CaretPanelTimer"));
    caretPanelTimer_->setSingleShot(true);
    QObject::connect(caretPanelTimer_, &QTimer::timeout, &form_, [this] {
      // The panel may have been brought up to date while the timer ran, and then there is nothing
      // left to do.
      if (commands_.caretPanelPending()) commands_.updateDocumentStatus(statusPosition, true, false);
    });
  }
  caretPanelTimer_->start(static_cast<int>(ms));
}

bool FormDocumentCommands::overwriteMode() const {
  return form_.currentEditView() != nullptr && form_.currentEditView()->overwriteMode();
}

// Both numbers count from zero, so a caret at the very start gives 0 and 0. The line is the
// paragraph's number, which does not grow when long lines wrap on screen. On false the two outputs
// are untouched.
bool FormDocumentCommands::caretPosition(int64_t &line, int64_t &column) const {
  const QPlainTextEdit *view = form_.currentEditView();
  if (view == nullptr || form_.currentFileInfo() == nullptr) return false;
  const QTextCursor cursor = view->textCursor();
  line = cursor.blockNumber();
  column = cursor.positionInBlock();
  return true;
}

void FormDocumentCommands::updateTabControls() { form_.updateTabControls(); }

// A count and not a switch, so nested operations can each add 1 and take it back.
void FormDocumentCommands::changeBusy(int32_t delta) { form_.model().changeBusy(delta); }

void FormDocumentCommands::showResultsFirstPage() {
  if ((form_.model().options().flags40 & f40ResultsWindow) == 0) return;
  // The pages are found by object name; if either name is missing, the current page simply stays.
  auto *pages = form_.findChild<QTabWidget *>("ResultsPageControl");
  auto *first = form_.findChild<QWidget *>("MainSheet");
  if (pages != nullptr && first != nullptr) pages->setCurrentWidget(first);
}

void FormDocumentCommands::openDocumentsChanged() { form_.documentsChanged(); }

void FormDocumentCommands::documentRenamed(fileinfoclass *document) {
  FormDocuments &documents = form_.documents();
  // A saved blank document stays; its kind follows its new name.
  documents.opener().keepDocument(document);
  // Runs after the rename, since the type is worked out from the new name.
  documents.applyDocumentType(*document);
  EditorGlobals *globals = form_.appState();
  // commands_ holds the folder of the latest save; storing it here is what lets the constructor
  // offer it again next time.
  if (globals != nullptr && globals->options) globals->options->lastSaveFileFolder.setString(commands_.lastSaveFolder.c_str());
}

// The tabs argument can be ignored because commands_ was given the tabs of these same form
// documents, which do the removal themselves.
void FormDocumentCommands::removeDocument(DocumentTabs &, fileinfoclass *document, uint32_t flags) {
  form_.documents().removeDocument(document, flags);
}

} // namespace mainwin
