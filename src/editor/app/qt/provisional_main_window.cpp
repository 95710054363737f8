/*
 * Keeps one open document between a plain text view, the validating engine and the results pane,
 * and answers the service calls made to the main window. openFile, newDocument and
 * exchangeDocumentState all go through showDocument, which rebuilds the line marks and refills the
 * pane for the state in document_; validate runs the engine on that state and then fills the
 * message list and the pane. Focus line records refer to the document's edit control, so they are
 * removed before that control goes away. The idle and close handlers share closing_, so no queued
 * command is taken once closing is agreed.
 */
#include "editor/app/qt/provisional_main_window.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include "base/registry_access.h"
#include "base/task_dialog.h"
#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_ids.h"
#include "editor/app/editor_shutdown.h"
#include "editor/app/fileinfoclass.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/app/validate_document.h"
#include "ui/editor_control_ops.h"
#include "editor/app/qt/editor_printer.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/qt/splash_window.h"
#include "platform/dialog.h"
#include "ui/qt/text_controls.h"

namespace {

QString qtext(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ProvisionalMainWindow::ProvisionalMainWindow() {
  EditorGlobals *globals = editorGlobals();
  if (globals) globals->vol.stateFlags |= volatileclass::stateBuildingMainWindow;
  setObjectName(QStringLiteral("BRDQEForm"));
  setWindowTitle(QStringLiteral("Brindle"));
  resize(900, 640);

  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  FileOpen = file->addAction(QStringLiteral("&Open..."), this, &ProvisionalMainWindow::chooseFile);
  FileOpen->setObjectName(QStringLiteral("FileOpen"));
  FileOpen->setShortcut(QKeySequence::Open);
  Validate = file->addAction(QStringLiteral("&Validate"), this, [this] { validate(); });
  Validate->setObjectName(QStringLiteral("Validate"));
  Validate->setShortcut(QKeySequence(Qt::Key_F6));
  file->addSeparator();
  FileExit = file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  FileExit->setObjectName(QStringLiteral("FileExit"));
  menuBar()->addAction(Validate);

  auto *splitter = new QSplitter(Qt::Vertical, this);
  LMDEdit1 = new QPlainTextEdit(splitter);
  LMDEdit1->setObjectName(QStringLiteral("LMDEdit1"));
  LMDEdit1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  LMDEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
  LMDEdit1->viewport()->installEventFilter(this);
  ResultsListView = new QTreeWidget(splitter);
  ResultsListView->setObjectName(QStringLiteral("ResultsListView"));
  ResultsListView->setRootIsDecorated(false);
  ResultsListView->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Type"), QStringLiteral("Message")});
  ResultsListView->header()->setStretchLastSection(true);
  ResultsListView->setColumnWidth(0, 60);
  ResultsListView->setColumnWidth(1, 90);
  ResultsPanel = new ResultsPane(splitter);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  splitter->setStretchFactor(2, 2);
  setCentralWidget(splitter);
  ResultsPanel->onMessageChosen = [this](EditorMessage *message) {
    if (document_) document_->goToMessage(message, 0);
    ResultsPanel->showResults(document_.get(), 0);
  };
  connect(LMDEdit1, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (document_ && ResultsPanel->ResultsPageControl->currentWidget()->objectName() == QStringLiteral("LineSheet"))
      ResultsPanel->showLine(document_.get());
  });
  connect(ResultsPanel->ResultsPageControl, &QTabWidget::currentChanged, this, [this] {
    if (document_) ResultsPanel->showLine(document_.get());
  });
  // The document is looked up at each edit rather than captured, because document_ is replaced
  // with every opened file while the QTextDocument stays the same.
  followEditsWithBookmarks(LMDEdit1->document(), this, [this] { return document_.get(); });
  newDocument();
  focusLines.documentOf = [this](ui::EditorControl *) -> const void * { return LMDEdit1->document(); };
  attachFocusLineTimers(focusLines, this, [this](ui::EditorControl *view) -> EditLineMarks * {
    return document_ && view == document_->editDocument.get() ? lineMarks : nullptr;
  });
  StatusLabel = new QLabel(this);
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  statusBar()->addWidget(StatusLabel, 1);

  // The window registers itself before the library is loaded, so a service call made during
  // loading already reaches it.
  setMainWindowServices(this);
  if (globals) {
    volatileclass &state = globals->vol;
    state.ownerWindow = windowToken();
    bindStartTime = std::chrono::steady_clock::now();
    // A library that is already loaded is not loaded again; a negative result means it could not
    // be bound, and then the engine table is left alone.
    const bool bound = state.isLibraryLoaded() || state.loadEngineLibrary(windowToken(), 0) >= 0;
    bindEndTime = std::chrono::steady_clock::now();
    if (bound) {
      const EngineApi &api = editorEngine();
      api.QNBSetInteger3(editor::colourScheme, globals->editorColorScheme);
      api.QNBSetInteger3(editor::hostWindow, windowToken());
    }
    state.layoutGuard = 1;
    state.stateFlags &= ~volatileclass::stateBuildingMainWindow;
  }
  // aboutToBlock is emitted each time the event loop is about to wait, which serves as the idle
  // signal; the handler runs often and has to return quickly.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &ProvisionalMainWindow::onIdle);
}

ProvisionalMainWindow::~ProvisionalMainWindow() {
  if (document_) {
    focusLines.removeByView(document_->editDocument.get());
    // A result handle outlives the engine only when the closing sequence did not run.
    if (!editorEngine().QNBFreeHandle) document_->resultHandle = -1;
  }
  // The document goes while the window is still registered, so service calls made during its
  // destruction find a window.
  document_.reset();
  if (mainWindowServices() == this) setMainWindowServices(nullptr);
}

void ProvisionalMainWindow::newDocument() {
  // The records are keyed by the edit control, so they must go before the assignment below
  // destroys the old document and its control.
  if (document_) focusLines.removeByView(document_->editDocument.get());
  document_ = std::make_unique<fileinfoclass>(nullptr, std::make_unique<ui::PlainTextEditControl>(LMDEdit1));
  showDocument();
}

void ProvisionalMainWindow::showDocument() {
  // The marks are bound to one edit control and watch the viewport with an event filter; deleting
  // the old object ends both, so marks do not pile up across documents.
  delete lineMarks;
  lineMarks = new EditLineMarks(LMDEdit1, document_->editDocument.get(), focusLines);
  lineMarks->setDocument(document_.get());
  lineMarks->update();
  // A state without an engine result is passed as null, which makes the pane drop its pointer to
  // the earlier document and show its prompts.
  ResultsPanel->showResults(document_->resultHandle >= 0 ? document_.get() : nullptr, fillflag::force);
}

ResultsViews *ProvisionalMainWindow::resultsViews() { return ResultsPanel ? &ResultsPanel->views() : nullptr; }

ui::EditorControl *ProvisionalMainWindow::mainEditViewOf(fileinfoclass *document) {
  return document && document == document_.get() ? document_->editDocument.get() : nullptr;
}

void ProvisionalMainWindow::repaintDocumentViews(fileinfoclass *document) {
  if (document && document == document_.get() && lineMarks) {
    lineMarks->update();
    LMDEdit1->viewport()->update();
  }
}

void ProvisionalMainWindow::gotoEditOffset(ui::EditorControl *view, int64_t offset) {
  MainWindowServices::gotoEditOffset(view, offset);
  if (!document_ || view != document_->editDocument.get()) return;
  LMDEdit1->ensureCursorVisible();
  EditorGlobals *globals = editorGlobals();
  const int32_t background =
      globals && globals->viewSettings ? static_cast<int32_t>(globals->viewSettings->editorFocusLineBgColor) : 0xFFFF;
  focusLines.add(view, offset, background, 0);
  lineMarks->update();
  LMDEdit1->viewport()->update();
}

int32_t ProvisionalMainWindow::resultsPageInFront() const { return ResultsPanel->pageInFront(); }

void ProvisionalMainWindow::bringResultsPageToFront(int32_t page) { ResultsPanel->bringPageToFront(page); }

bool ProvisionalMainWindow::isResultsTabVisible(int32_t page) const { return ResultsPanel->isPageVisible(page); }

void ProvisionalMainWindow::refreshResultsViews() { ResultsPanel->refreshViews(); }

EditorMessage *ProvisionalMainWindow::getSelectedMessage(int32_t viewCode) {
  return ResultsPanel->selectedMessage(viewCode);
}

void ProvisionalMainWindow::gotoMessage(const void *, uint32_t flags) {
  if (!document_) return;
  if (EditorMessage *message = ResultsPanel->selectNextMessage(flags)) {
    document_->goToMessage(message, 0);
    ResultsPanel->refreshViews();
  }
}

void ProvisionalMainWindow::onIdle() {
  EditorGlobals *globals = editorGlobals();
  if (!globals || closing_ || globals->vol.shuttingDown) return;
  volatileclass &state = globals->vol;
  // Counted so that the first idle step happens at most once: if the quit or fatal state blocks it
  // on call 1, later calls do not make up for it.
  ++idleCalls_;
  if (idleCalls_ == 1 && !state.hasState(volatileclass::stateQuit | volatileclass::stateFatal)) {
    state.firstIdleStepDone = 1;
    closeSplashForm();
    if (onFirstIdle) onFirstIdle();
  }
  // The command queue, drained under a try-lock: "-Quit" closes the window, an open entry opens its file; other
  // commands are for the full main window.
  std::unique_lock<std::mutex> lock(globals->queueLock, std::try_to_lock);
  // If another thread holds the queue, the entries stay in it and the next idle call tries again;
  // this thread does not wait for the lock.
  if (!lock.owns_lock()) return;
  editor::QueuedCommand entry;
  while (state.commandQueue.take(entry)) {
    if (isCommand(entry, editor::cmdQuit)) {
      state.stateFlags |= volatileclass::stateQuit | volatileclass::stateQuietStart;
      // The close is posted instead of called, so it runs after this handler has returned and
      // released the queue lock. Entries behind the quit command stay unread here.
      QTimer::singleShot(0, this, &QWidget::close);
      return;
    }
    if (isCommand(entry, editor::cmdOpen)) openFile(qtext(entry.argument));
  }
}

bool ProvisionalMainWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Paint && !painted_ && watched == LMDEdit1->viewport()) {
    painted_ = true;
    // The zero timer delays the callback until the event loop runs again, after this first paint
    // is finished; painted_ keeps it to one call.
    if (onFirstPaint) QTimer::singleShot(0, this, [this] { onFirstPaint(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

void ProvisionalMainWindow::chooseFile() {
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), QFileInfo(fileName_).path(),
                                                    QStringLiteral("Web documents (*.html *.htm *.xhtml *.css);;"
                                                                   "All files (*)"));
  if (!path.isEmpty()) openFile(path);
}

bool ProvisionalMainWindow::openFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    const std::u16string text = QStringLiteral("Cannot open \"%1\".").arg(path).toStdU16String();
    KZTaskDialogMBW(this, text.c_str(), u"Brindle: Cannot Open File",
                    dialog::MB_OK | dialog::MB_ICONERROR, u"Can't open file.", nullptr);
    return false;
  }
  // The text must be in the view before newDocument, which builds the document state over whatever
  // the view holds. The bytes are read as UTF-8 whatever the file declares.
  LMDEdit1->setPlainText(QString::fromUtf8(file.readAll()));
  newDocument();
  fileName_ = QFileInfo(path).absoluteFilePath();
  ResultsListView->clear();
  setWindowTitle(QStringLiteral("Brindle - %1").arg(QFileInfo(path).fileName()));
  setStatusBarText(QStringLiteral("Opened %1").arg(fileName_).toStdU16String(), 1);
  return true;
}

int ProvisionalMainWindow::validate() {
  EditorGlobals *globals = editorGlobals();
  if (!globals || !globals->vol.isLibraryLoaded()) return -1;
  if (!document_) newDocument();
  // The path is written at each validation, since newDocument does not set it. A text that was
  // never opened from a file has an empty path and counts as not local.
  document_->filePath = fileName_.toStdU16String();
  document_->isLocalFile = fileName_.isEmpty() ? 0 : 1;
  ResultsListView->clear();
  if (validateDocument(document_.get(), parserTypeOwn, validateflags::noSummary) < 0) return -1;
  document_->importMessages();
  for (const auto &message : document_->messages.items) {
    auto *item = new QTreeWidgetItem(ResultsListView);
    item->setText(0, qtext(message->lineText));
    item->setText(1, qtext(message->typeName));
    item->setText(2, qtext(message->text));
  }
  // The messages fill the results tabs and get their bookmarks.
  document_->placeMessageBookmarks(0);
  ResultsPanel->showResults(document_.get(), fillflag::force);
  document_->chooseResultsPage();
  const int32_t count = document_->messages.summary[summaryentry::messages];
  setStatusBarText(QStringLiteral("%1 messages.").arg(count).toStdU16String(), 1);
  return count;
}

void ProvisionalMainWindow::setScreenCursor(int32_t cursor) { changeScreenCursor(screenCursor_, cursor); }

std::unique_ptr<fileinfoclass> ProvisionalMainWindow::exchangeDocumentState(
    fileinfoclass &old, std::unique_ptr<fileinfoclass> replacement) {
  // Only the open document can be exchanged. Otherwise null is returned and the replacement, owned
  // by the parameter, is destroyed on return.
  if (&old != document_.get()) return nullptr;
  focusLines.removeByView(old.editDocument.get());
  std::unique_ptr<fileinfoclass> previous = std::move(document_);
  document_ = std::move(replacement);
  QStringList lines;
  const int64_t count = document_->editDocument->lineCount();
  // The lines are read from the replacement's own edit document, so this must finish before that
  // object is exchanged for a control over the view. Three lines are joined with two breaks, none
  // at the end.
  for (int64_t i = 0; i < count; ++i) lines << qtext(document_->editDocument->lineText(i));
  LMDEdit1->setPlainText(lines.join(QLatin1Char('\n')));
  // The new version is shown in the source view: the view's text becomes its edit document.
  document_->editDocument = std::make_unique<ui::PlainTextEditControl>(LMDEdit1);
  showDocument();
  return previous;
}

EditorPrinter &ProvisionalMainWindow::getPrinter() {
  if (!printer_) {
    EditorGlobals *globals = editorGlobals();
    // Used when there are no globals or no configured registry; static, so it lives until the
    // process ends and not only for this call.
    static RegistryAccess fallback;
    printer_ = EditorPrinter::create(globals && globals->config.registry ? *globals->config.registry : fallback);
  }
  return *printer_;
}

void ProvisionalMainWindow::setStatusBarText(std::u16string_view text, uint32_t flags) {
  QString shown = qtext(text);
  // Bit 0x20 removes whatever stands between angle brackets, brackets included.
  if (flags & 0x20) shown.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  StatusLabel->setText(shown);
  // Bit 1 paints the label at once, so the text appears even while long work keeps the event loop
  // from running.
  if (flags & 1) StatusLabel->repaint();
}

int32_t ProvisionalMainWindow::messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                                          std::u16string_view mainInstruction, TaskDialogParams *params) {
  // Bit 1 also puts the text in the status bar, unless bits 0x100 and 0x2 are both set. It is
  // masked off before the box is shown: flags 0x11 write the status text and open the box with
  // 0x10.
  if ((flags & 1) && (flags & 0x102) != 0x102) setStatusBarText(text, 1);
  const std::u16string content(text), caption(title), instruction(mainInstruction);
  return KZTaskDialogMBW(this, content.c_str(), caption.c_str(), flags & ~1u, instruction.c_str(), params);
}

bool ProvisionalMainWindow::isActiveForm() const { return isActiveWindow(); }

int64_t ProvisionalMainWindow::windowToken() const { return windowTokenOf(this); }

void ProvisionalMainWindow::pumpEvents(uint32_t maxMs) { pumpWindowEvents(maxMs); }

bool ProvisionalMainWindow::isVisibleNormal() const {
  return isVisible() && !isMaximized() && !isMinimized() && !isFullScreen();
}

void ProvisionalMainWindow::shutdownWork(ShutdownWork work) {
  // The order matters: the records that refer to the edit control and the pane's pointer to the
  // document go first, then the document itself.
  if (work == ShutdownWork::destroyDocumentStates && document_) {
    focusLines.removeByView(document_->editDocument.get());
    ResultsPanel->showResults(nullptr, 0);
    document_.reset();
  }
  // Printer settings are saved at one stage only, and only when getPrinter has made a printer and
  // a registry is configured.
  if (work != ShutdownWork::destroyDeferredDocuments || !printer_) return;
  if (EditorGlobals *globals = editorGlobals(); globals && globals->config.registry)
    printer_->save(*globals->config.registry, false);
}

void ProvisionalMainWindow::closeEvent(QCloseEvent *event) {
  if (closing_) {
    event->accept();
    return;
  }
  if (!editorCloseQuery()) {
    event->ignore();
    return;
  }
  closing_ = true;
  event->accept();
}
