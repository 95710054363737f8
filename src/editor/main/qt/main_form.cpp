#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <stdexcept>

#include "editor/app/editor_globals.h"
#include "editor/app/editor_settings.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/qt/splash_window.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/document_tab_row.h"
#include "editor/main/qt/main_form_editing.h"
#include "editor/main/qt/source_edit_view.h"
#include "editor/main/qt/form_documents.h"
#include "editor/app/fileinfoclass.h"
#include "editor/app/main_window_services.h"
#include "editor/main/qt/form_document_commands.h"
#include "ui/qt/widget_utilities.h"
#include "platform/system_info.h"
#include "ui/qt/screens.h"
#include "ui/qt/tip_view.h"

namespace {

QString toQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string fromQString(const QString &text) { return text.toStdU16String(); }

// The height the Message Window is given when it is shown (96-dpi units): about five lines of its text.
constexpr int32_t messageWindowHeight = 110;

} // namespace

TBRDQEForm::TBRDQEForm(const mainwin::WindowOptions &options, EngineLoader loadEngine, QWidget *parent)
    : QMainWindow(parent),
      model_(std::make_unique<mainwin::MainWindowModel>(
          *this, editorGlobals() ? editorGlobals()->vol.commandQueue : standaloneQueue_)) {
  setObjectName("TBRDQEForm");
  model_->options() = options;
  model_->mode |= mainwin::modeConstructing;
  masterDocument_ = std::make_unique<QTextDocument>();
  masterDocument_->setDocumentLayout(new QPlainTextDocumentLayout(masterDocument_.get()));
  buildMenus();
  buildToolbars();
  buildCentre();
  // The configured editor font (a fixed-pitch one unless another is configured) in both edit views.
  for (QPlainTextEdit *view : {edit1_, edit2_}) applyEditorFont(view, fontflag::configured);
  buildDocks();
  buildStatusBar();
  docs_ = std::make_unique<mainwin::FormDocuments>(*this, tabControl1_, tabControl2_, edit1_, edit2_);
  docs_->buildRecentFilesMenu();
  action("ViewMultiLineTabs")->setChecked(docs_->opener().multiLineTabs);
  registerOwnCommands();
  results_ = new ResultsWindow(*this, {[this] { return currentFileInfo(); }, [this] { return docs_->documents(); },
                                       [this](fileinfoclass *document) { docs_->tabs().selectTab(-1, document, 0); },
                                       [this] { runCommand(QStringLiteral("FileOpen")); }});
  docCommands_ = std::make_unique<mainwin::FormDocumentCommands>(*this);
  editing_ = std::make_unique<MainFormEditing>(*this, static_cast<SourceEditView *>(edit1_),
                                               static_cast<SourceEditView *>(edit2_));

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(static_cast<int>(mainwin::quitTimerMs));
  connect(timer1_, &QTimer::timeout, this, [this] { timer1Timer(); });
  fiveMinuteTimer_ = new QTimer(this);
  fiveMinuteTimer_->setObjectName("FiveMinuteTimer");
  fiveMinuteTimer_->setInterval(static_cast<int>(mainwin::fiveMinuteTimerMs));
  connect(fiveMinuteTimer_, &QTimer::timeout, this, [this] { fiveMinuteTimerTimer(); });

  setAcceptDrops(true);
  setWindowTitle(toQString(mainwin::productNameWithYear));
  resize(ui::scaleToFormDpi(this, 1000), ui::scaleToFormDpi(this, 700));
  model_->finishConstruction();
  if (EditorGlobals *globals = editorGlobals()) globals->vol.ownerWindow = windowToken();
  bindStartTime = std::chrono::steady_clock::now();
  const bool bound = !loadEngine || loadEngine() >= 0;
  bindEndTime = std::chrono::steady_clock::now();
  if (!bound) {
    // The partly built window goes: the documents, then the views before the empty document they show.
    docCommands_.reset();
    docs_.reset();
    delete edit1_;
    delete edit2_;
    throw std::runtime_error("Cannot continue - cannot load required DLL - please try reinstalling");
  }
  // The window is ready: tabs may be selected from now on.
  docs_->tabs().ready = true;

  idleTimer_ = new QTimer(this);
  idleTimer_->setSingleShot(true);
  idleTimer_->setInterval(0);
  connect(idleTimer_, &QTimer::timeout, this, [this] { runIdleCall(); });
  // Idle calls: once each time the event loop has worked off its events and is about to wait, and not again before
  // another event came.
  if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { onAboutToBlock(); });
  }
  qApp->installEventFilter(this);
  setMainWindowServices(this);
}

TBRDQEForm::~TBRDQEForm() {
  qApp->removeEventFilter(this);
  if (mainWindowServices() == this) setMainWindowServices(nullptr);
  currentEditView_ = nullptr;
  // The documents, then the views before the empty document they show.
  docCommands_.reset();
  docs_.reset();
  delete edit1_;
  delete edit2_;
}

// --- building ---------------------------------------------------------------------------------------------------

QAction *TBRDQEForm::addCommand(QMenu *menu, const QString &name, const QString &caption,
                                const QKeySequence &shortcut) {
  auto *item = new QAction(caption, this);
  item->setObjectName(name);
  item->setProperty(commandProperty, name);
  if (!shortcut.isEmpty()) item->setShortcut(shortcut);
  connect(item, &QAction::triggered, this, [this, name] {
    auto found = commands_.find(name);
    if (found != commands_.end() && found->second) found->second();
  });
  menu->addAction(item);
  return item;
}

QAction *TBRDQEForm::addButton(QToolBar *bar, const QString &name, const QString &caption, const QString &command) {
  auto *button = new QAction(caption, this);
  button->setObjectName(name);
  button->setProperty(commandProperty, command);
  connect(button, &QAction::triggered, this, [this, command] { runCommand(command); });
  bar->addAction(button);
  return button;
}

void TBRDQEForm::buildMenus() {
  QMenuBar *bar = menuBar();
  bar->setObjectName("EditorMainMenuSPX");
  QMenu *file = bar->addMenu("&File");
  file->setObjectName("FileMenu");
  addCommand(file, "FileNew", "&New", QKeySequence::New);
  QMenu *templates = file->addMenu("New from &Template");
  templates->setObjectName("FileNewFromTemplateMenu");
  connect(templates, &QMenu::aboutToShow, this, [this] { docs_->buildTemplateMenu(); });
  addCommand(file, "FileOpen", "&Open...", QKeySequence::Open);
  file->addMenu("Open Recent &File")->setObjectName("FileReopenMenu");
  QMenu *recentFolders = file->addMenu("Open from Recent Fol&der...");
  recentFolders->setObjectName("FileOpenFromRecentFolderMenu");
  connect(recentFolders, &QMenu::aboutToShow, this, [this] { docs_->buildRecentFoldersMenu(); });
  addCommand(file, "FileOpenFromTheWeb", "Open from the We&b...", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_O));
  addCommand(file, "FileReload", "&Reload", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_R));
  addCommand(file, "FileReloadAll", "R&eload All");
  file->addSeparator();
  addCommand(file, "FileSave", "&Save", QKeySequence::Save);
  addCommand(file, "FileSaveWithEncoding", "Save with Encoding...");
  addCommand(file, "FileSaveAs", "Save &As...", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S));
  QMenu *saveToFolder = file->addMenu("Save As to Recent Folder...");
  saveToFolder->setObjectName("FileSaveAsToRecentFolderMenu");
  connect(saveToFolder, &QMenu::aboutToShow, this, [this] { docs_->buildRecentFoldersMenu(true); });
  addCommand(file, "FileSaveCopy", "Save Cop&y/Backup...");
  addCommand(file, "FileSaveAll", "Save A&ll");
  addCommand(file, "FileClose", "&Close", QKeySequence(Qt::CTRL | Qt::Key_W));
  addCommand(file, "FileCloseAll", "C&lose All", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_W));
  addCommand(file, "FileCloseComplete", "Close Co&mplete", QKeySequence(Qt::ALT | Qt::Key_W))
      ->setStatusTip("Close all validated documents with no errors or warnings.");
  file->addSeparator();
  addCommand(file, "FilePrint", "&Print...", QKeySequence::Print);
  addCommand(file, "FilePrintPreview", "Print Previe&w");
  QMenu *printOptions = file->addMenu("Pr&int Options");
  printOptions->setObjectName("FilePrintOptionsSubmenu");
  for (QAction *item : {addCommand(printOptions, "FilePrintHiddenText", "Print &Hidden/Folded Text"),
                        addCommand(printOptions, "FilePrintLineNumbers", "Print &Line Numbers"),
                        addCommand(printOptions, "FilePrintSpecialChars", "Print &Special Symbols")})
    item->setCheckable(true);
  addCommand(printOptions, "FilePageSetup", "&Page Setup...");
  addCommand(printOptions, "FilePrinterSetup", "P&rinter Setup...");
  file->addSeparator();
  addCommand(file, "FileExit", "E&xit");
  QMenu *edit = bar->addMenu("&Edit");
  edit->setObjectName("EditMenu");
  addCommand(edit, "EditUndo", "&Undo", QKeySequence::Undo);
  addCommand(edit, "EditRedo", "&Redo", QKeySequence::Redo);
  edit->addSeparator();
  addCommand(edit, "EditCut", "Cu&t", QKeySequence::Cut);
  addCommand(edit, "EditCopy", "&Copy", QKeySequence::Copy);
  addCommand(edit, "EditPaste", "&Paste", QKeySequence::Paste);
  edit->addSeparator();
  addCommand(edit, "EditSelectAll", "Select &All", QKeySequence::SelectAll);
  QMenu *search = bar->addMenu("&Search");
  search->setObjectName("SearchMenu");
  addCommand(search, "SearchFind", "&Find...", QKeySequence::Find);
  addCommand(search, "SearchFindNext", "Find &Next", QKeySequence::FindNext);
  addCommand(search, "SearchReplace", "&Replace...", QKeySequence::Replace);
  QMenu *view = bar->addMenu("&View");
  view->setObjectName("ViewMenu");
  addCommand(view, "ViewLineNumbers", "&Line Numbers")->setCheckable(true);
  addCommand(view, "OptionsWordWrap", "&Word Wrap")->setCheckable(true);
  addCommand(view, "ViewSplitView", "&Split View")->setCheckable(true);
  addCommand(view, "ViewHorzSplit", "Split View &Stacked")->setCheckable(true);
  addCommand(view, "ViewFullScreen", "&Full Screen", QKeySequence(Qt::Key_F11))->setCheckable(true);
  view->addSeparator();
  addCommand(view, "ViewNextDocument", "Ne&xt Document", QKeySequence(Qt::CTRL | Qt::Key_Tab));
  addCommand(view, "ViewPreviousDocument", "&Previous Document", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Tab));
  addCommand(view, "ViewFirstDocument", "Fi&rst Document");
  addCommand(view, "LastTabBtn", "&Last Document");
  addCommand(view, "ViewMultiLineTabs", "M&ulti-line Document Tabs")->setCheckable(true);
  addCommand(view, "ViewOpenDocuments", "&Open Documents")->setCheckable(true);
  QMenu *validate = bar->addMenu("&Validate");
  validate->setObjectName("ValidateMenu");
  addCommand(validate, "ValidateIt", "Validate &Current Document", QKeySequence(Qt::Key_F6));
  QMenu *tools = bar->addMenu("&Tools");
  tools->setObjectName("ToolsMenu");
  addCommand(tools, "ToolsTidy", "HTML &Tidy");
  QMenu *options = bar->addMenu("&Options");
  options->setObjectName("OptionsMenu");
  addCommand(options, "OptionsEditor", "&Editor Options...");
  QMenu *help = bar->addMenu("&Help");
  help->setObjectName("HelpMenu");
  addCommand(help, "HelpContents", "&Contents");
}

void TBRDQEForm::buildToolbars() {
  QToolBar *main = addToolBar("Main");
  main->setObjectName("MainToolbarSPX");
  addButton(main, "ValidateBigBtn", "Validate", "ValidateIt")
      ->setToolTip("Validate (check syntax) current document. (F6)");
  QToolBar *file = addToolBar("File");
  file->setObjectName("FileToolbarSPX");
  addButton(file, "FileNewBtn", "New", "FileNew");
  addButton(file, "FileOpenBtn", "Open", "FileOpen");
  addButton(file, "FileSaveBtn", "Save", "FileSave");
  addButton(file, "FileSaveAllBtn", "Save All", "FileSaveAll");
  addButton(file, "FileCloseBtn", "Close", "FileClose");
  QToolBar *editor = addToolBar("Editor");
  editor->setObjectName("EditorToolbarSPX");
  addButton(editor, "EditUndoBtn", "Undo", "EditUndo");
  addButton(editor, "EditRedoBtn", "Redo", "EditRedo");
  addButton(editor, "EditCutBtn", "Cut", "EditCut");
  addButton(editor, "EditCopyBtn", "Copy", "EditCopy");
  addButton(editor, "EditPasteBtn", "Paste", "EditPaste");
  addButton(editor, "SearchFindBtn", "Find", "SearchFind");
  addButton(editor, "ValidateBtn", "Validate", "ValidateIt")
      ->setToolTip("Validate (check syntax) current document. (F6)");
}

void TBRDQEForm::buildCentre() {
  auto *centre = new QWidget(this);
  centre->setObjectName("EditorAndResultsPanel");
  auto *layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto *viewTabs = new QTabBar(centre);
  viewTabs->setObjectName("MainTabControl");
  viewTabs->addTab("Editor");
  layout->addWidget(viewTabs);

  resultsSplitter_ = new QSplitter(Qt::Vertical, centre);
  resultsSplitter_->setObjectName("EditorResultsSplitter");
  resultsSplitter_->setChildrenCollapsible(false);
  connect(resultsSplitter_, &QSplitter::splitterMoved, this, [this] { model_->resultsSplitterMoved(); });
  auto *pages = new QStackedWidget(resultsSplitter_);
  pages->setObjectName("MainPageControl");
  auto *editorsSheet = new QWidget(pages);
  editorsSheet->setObjectName("LMDEditorsSheet");
  auto *sheetLayout = new QVBoxLayout(editorsSheet);
  sheetLayout->setContentsMargins(0, 0, 0, 0);
  editsSplitter_ = new QSplitter(Qt::Horizontal, editorsSheet);
  editsSplitter_->setObjectName("LMDEditsSplitter");
  sheetLayout->addWidget(editsSplitter_);
  for (int row = 1; row <= 2; ++row) {
    auto *panel = new QWidget(editsSplitter_);
    panel->setObjectName(QString("TabControl%1Panel").arg(row));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    auto *tabs = new DocumentTabRow(panel);
    tabs->setObjectName(QString("LMDTabControl%1").arg(row));
    auto *view = new SourceEditView(panel);
    view->setObjectName(QString("LMDEdit%1").arg(row));
    view->setDocument(masterDocument_.get());
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->installEventFilter(this);
    panelLayout->addWidget(tabs);
    panelLayout->addWidget(view);
    if (row == 1) {
      tabControl1_ = tabs;
      edit1_ = view;
    } else {
      tabControl2_ = tabs;
      edit2_ = view;
      tabControl2Panel_ = panel;
    }
  }
  currentEditView_ = edit1_;
  pages->addWidget(editorsSheet);

  resultsPanel_ = new QWidget(resultsSplitter_);
  resultsPanel_->setObjectName("ResultsPanel");
  auto *resultsLayout = new QVBoxLayout(resultsPanel_);
  resultsLayout->setContentsMargins(0, 0, 0, 0);
  auto *resultsPages = new QTabWidget(resultsPanel_);
  resultsPages->setObjectName("ResultsPageControl");
  auto *mainSheet = new QWidget(resultsPages);
  mainSheet->setObjectName("MainSheet");
  auto *sheet = new QVBoxLayout(mainSheet);
  sheet->setContentsMargins(0, 0, 0, 0);
  auto *messages = new QTreeWidget(mainSheet);
  messages->setObjectName("ResultsListView");
  messages->setHeaderLabels({"Type", "Line", "Message"});
  messages->setRootIsDecorated(false);
  sheet->addWidget(messages);
  resultsPages->addTab(mainSheet, "Messages");
  resultsLayout->addWidget(resultsPages);
  resultsPanel_->hide();
  // A taller window gives its extra height to the editing area; the results window keeps its own.
  resultsSplitter_->setStretchFactor(0, 1);
  resultsSplitter_->setStretchFactor(1, 0);
  layout->addWidget(resultsSplitter_, 1);
  setCentralWidget(centre);
}

void TBRDQEForm::buildDocks() {
  struct Dock {
    const char *name;
    const char *caption;
    Qt::DockWidgetArea area;
  } docks[] = {
      {"MessagePanelSPX", "Message Window", Qt::BottomDockWidgetArea},
      {"StructureDockablePanelSPX", "Document Structure", Qt::RightDockWidgetArea},
      {"OpenDockablePanelSPX", "Open Documents", Qt::LeftDockWidgetArea},
  };
  for (const Dock &d : docks) {
    auto *dock = new QDockWidget(d.caption, this);
    dock->setObjectName(d.name);
    addDockWidget(d.area, dock);
    dock->hide();
    if (QString(d.name) == "OpenDockablePanelSPX") {
      buildOpenDocumentsList(dock);
      continue;
    }
    auto *body = new QPlainTextEdit(dock);
    body->setReadOnly(true);
    if (QString(d.name) == "StructureDockablePanelSPX") {
      body->setObjectName("LMDStructureEdit");
      body->setPlainText("Validate the document (F6) to see the structure.");
    }
    dock->setWidget(body);
  }
}

void TBRDQEForm::buildOpenDocumentsList(QDockWidget *dock) {
  openDocumentsDock_ = dock;
  openedList_ = new QTreeWidget(dock);
  openedList_->setObjectName("OpenedListView");
  openedList_->setRootIsDecorated(false);
  openedList_->setHeaderLabels({"Name", "Results", "Parser", "Full Name"});
  openedList_->header()->setSectionsClickable(true);
  connect(openedList_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    openedSort_.columnClicked(column);
    rebuildOpenDocumentsList();
  });
  // A click on a document selects its tab.
  connect(openedList_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
    docs_->tabs().selectTabWithIndex(-1, item->data(0, Qt::UserRole).toInt(), mainwin::selectIfOtherTab);
    currentEditView_->setFocus();
  });
  dock->setWidget(openedList_);
  buildOpenDocumentsPopup();
  rebuildOpenDocumentsList();
}

fileinfoclass *TBRDQEForm::selectedOpenDocument() const {
  const QTreeWidgetItem *item = openedList_->currentItem();
  if (item == nullptr || !item->isSelected()) return nullptr;
  const tabinfoclass &tabRow = docs_->tabs().row(docs_->tabs().currentRow);
  const int tab = item->data(0, Qt::UserRole).toInt();
  return tab >= 0 && tab < tabRow.count() ? tabRow.tabs[static_cast<size_t>(tab)].document : nullptr;
}

void TBRDQEForm::buildOpenDocumentsPopup() {
  auto *popup = new QMenu(openedList_);
  popup->setObjectName("OpenDocsPopup");
  const auto item = [&](const char *name, const char *caption, const char *hint, std::function<void()> work) {
    QAction *entry = popup->addAction(caption);
    entry->setObjectName(name);
    if (hint != nullptr) entry->setStatusTip(hint);
    connect(entry, &QAction::triggered, this, std::move(work));
    return entry;
  };
  // Saving and validating are the window's commands of those names.
  item("OpenedSave", "&Save", "Save this document.", [this] { runCommand(QStringLiteral("FileSave")); });
  popup->addSeparator();
  item("OpenedValidateAll", "&Validate All", nullptr, [this] { runCommand(QStringLiteral("ToolsValidateAll")); });
  popup->addSeparator();
  item("OpenedCopyAsPath", "Copy as Path", "Copy the full path of the selected document to the clipboard.", [this] {
    if (fileinfoclass *document = selectedOpenDocument()) QGuiApplication::clipboard()->setText(toQString(document->filePath));
  });
  popup->addSeparator();
  item("OpenedClose", "&Close", "Close this document.", [this] {
    if (fileinfoclass *document = selectedOpenDocument()) docCommands_->commands().closeFileTab(-1, document, 0);
  });
  item("OpenedAutoSize", "&AutoSize Columns", nullptr, [this] {
    for (int column = 0; column < openedList_->columnCount(); ++column) openedList_->resizeColumnToContents(column);
  });
  item("OpenedRefresh", "&Refresh", nullptr, [this] {
    rebuildOpenDocumentsList();
    currentEditView_->setFocus();
  });
  connect(popup, &QMenu::aboutToShow, this, [this] {
    fileinfoclass *document = selectedOpenDocument();
    action("OpenedSave")->setEnabled(document != nullptr && document->isEditable());
    action("OpenedClose")->setEnabled(document != nullptr);
    action("OpenedCopyAsPath")->setEnabled(document != nullptr);
  });
  openedList_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(openedList_, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint &at) { popup->popup(openedList_->viewport()->mapToGlobal(at)); });
}

void TBRDQEForm::rebuildOpenDocumentsList() {
  if (!openedList_ || !docs_) return;
  std::vector<mainwin::OpenDocumentRow> rows;
  const tabinfoclass &tabRow = docs_->tabs().row(docs_->tabs().currentRow);
  for (fileinfoclass *document : docs_->documents()) {
    rows.push_back({fromQString(mainwin::FormDocuments::tabCaption(*document)), u"", u"",
                    document->filePath, tabRow.findTabIndexOfDocument(document)});
  }
  openedSort_.sort(rows);
  openedList_->clear();
  for (const mainwin::OpenDocumentRow &row : rows) {
    auto *item = new QTreeWidgetItem(openedList_, {toQString(row.name), toQString(row.results), toQString(row.parser),
                                                   toQString(row.fullName)});
    item->setData(0, Qt::UserRole, row.tab);
  }
  ui::setListViewSortArrow(openedList_, openedSort_.column, openedSort_.direction != 0 ? ui::sortArrowUp : 0u);
  openDocumentsDock_->setWindowTitle(toQString(mainwin::openDocumentsCaption(docs_->documents().size())));
}

void TBRDQEForm::buildStatusBar() {
  QStatusBar *bar = statusBar();
  bar->setObjectName("HTMLStatusBar");
  bar->setSizeGripEnabled(true);
  struct Panel {
    const char *name;
    const char *text;
    int width;
  } panels[] = {
      {"StatusBar_Location", "1: 1", 70},
      {"StatusBar_INS", "INS", 40},
      {"StatusBar_CHANGED", "CHANGED", 90},
  };
  for (const Panel &p : panels) {
    auto *label = new QLabel(p.text, bar);
    label->setObjectName(p.name);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(ui::scaleToFormDpi(this, p.width));
    label->setFrameShape(QFrame::StyledPanel);
    label->installEventFilter(this);
    bar->addWidget(label);
  }
  mainText_ = new QLabel(toQString(mainwin::productName), bar);
  mainText_->setObjectName("StatusBar_MainText");
  mainText_->setTextFormat(Qt::RichText);
  mainText_->setMinimumWidth(ui::scaleToFormDpi(this, 50));
  bar->addWidget(mainText_, 1);
}

void TBRDQEForm::registerOwnCommands() {
  registerCommand("FileExit", [this] { close(); });
  registerCommand("FileNew", [this] { docs_->newDocument(-1, 0); });
  registerCommand("FileOpen", [this] { docs_->openFilesWithDialog({}, {}, -1, 0); });
  registerCommand("FileOpenFromTheWeb", [this] { docs_->openFromTheWeb(); });
  registerCommand("ViewNextDocument", [this] { docs_->tabs().nextDocument(false); });
  registerCommand("ViewPreviousDocument", [this] { docs_->tabs().previousDocument(false); });
  registerCommand("ViewFirstDocument", [this] { docs_->tabs().firstDocument(); });
  registerCommand("LastTabBtn", [this] { docs_->tabs().lastDocument(); });
  registerCommand("ViewMultiLineTabs", [this] { docs_->toggleMultiLineTabs(); });
  registerCommand("ViewOpenDocuments", [this] {
    mainwin::DocumentOpener &opener = docs_->opener();
    opener.openDocumentsWindow = !opener.openDocumentsWindow;
    openDocumentsDock_->setVisible(opener.openDocumentsWindow);
    rebuildOpenDocumentsList();
  });
  registerCommand("EditUndo", [this] { currentEditView_->undo(); });
  registerCommand("EditRedo", [this] { currentEditView_->redo(); });
  registerCommand("EditCut", [this] { currentEditView_->cut(); });
  registerCommand("EditCopy", [this] { currentEditView_->copy(); });
  registerCommand("EditPaste", [this] { currentEditView_->paste(); });
  registerCommand("EditSelectAll", [this] { currentEditView_->selectAll(); });
  registerCommand("OptionsWordWrap", [this] { toggleFlags40(mainwin::f40WordWrap); });
  registerCommand("ViewLineNumbers", [this] { toggleFlags40(mainwin::f40LineNumbers); });
  registerCommand("ViewSplitView", [this] { toggleFlags40(mainwin::f40SplitView); });
  registerCommand("ViewHorzSplit", [this] { toggleFlags40(mainwin::f40SplitStacked); });
  registerCommand("ViewFullScreen", [this] { toggleFlags40(mainwin::f40FullScreen); });
  // Commands whose dialogs and tools are not built yet say so.
  static constexpr std::pair<const char *, std::u16string_view> notBuilt[] = {
      {"SearchFind", u"the Find dialog"},
      {"SearchFindNext", u"Find Next"},
      {"SearchReplace", u"the Replace dialog"},
      {"ToolsTidy", u"HTML Tidy"},
      {"OptionsEditor", u"the Editor Options dialog"},
      {"HelpContents", u"the help contents"},
      {"openDynamicHelp", u"Dynamic Help"},
  };
  for (const auto &[name, what] : notBuilt) registerCommand(name, [what] { showNotBuiltBox(what); });
}

void TBRDQEForm::toggleFlags40(uint32_t bit) {
  model_->options().flags40 ^= bit;
  model_->updateLayout(0);
}

// --- commands -----------------------------------------------------------------------------------------------------

void TBRDQEForm::registerCommand(const QString &name, std::function<void()> handler) {
  commands_[name] = std::move(handler);
}

bool TBRDQEForm::hasCommand(const QString &name) const {
  auto found = commands_.find(name);
  return found != commands_.end() && found->second;
}

QAction *TBRDQEForm::action(const QString &name) const { return findChild<QAction *>(name); }

bool TBRDQEForm::runCommand(const QString &name) {
  if (QAction *item = action(name)) {
    item->trigger();
    return true;
  }
  auto found = commands_.find(name);
  if (found == commands_.end() || !found->second) return false;
  found->second();
  return true;
}

// --- documents ------------------------------------------------------------------------------------------------------

fileinfoclass *TBRDQEForm::currentFileInfo() const { return docs_ ? docs_->currentDocument() : nullptr; }

QPlainTextEdit *TBRDQEForm::editViewOf(const fileinfoclass *document) const {
  return docs_ ? docs_->editViewOf(document) : nullptr;
}

ui::EditorControl *TBRDQEForm::mainEditViewOf(fileinfoclass *document) {
  return docs_ ? docs_->editControlOf(document) : nullptr;
}

QTextDocument *TBRDQEForm::emptyDocument() const { return masterDocument_.get(); }

void TBRDQEForm::renewCaption() {
  if (model_->ready) setCaption(model_->buildTitleBarText());
  if (docCommands_) docCommands_->showCurrentDocumentStatus();
}

void TBRDQEForm::documentsChanged() {
  rebuildOpenDocumentsList();
  renewCaption();
}

void TBRDQEForm::documentClosing(const fileinfoclass *document) {
  if (results_) results_->forgetDocument(document);
}

void TBRDQEForm::showOpenDocumentsWindow() {
  openDocumentsDock_->show();
  action("ViewOpenDocuments")->setChecked(true);
}

void TBRDQEForm::saveRecentLists() { ::saveRecentLists(); }

int32_t TBRDQEForm::openFile(const QString &path) {
  return docs_->openFile(fromQString(path), -1, 0) == mainwin::openOpened ? 0 : 1;
}

int32_t TBRDQEForm::openDocument(std::u16string_view fileName, int32_t codePage, uint32_t requestFlags) {
  return docs_->openFile(fileName, codePage, requestFlags);
}

void TBRDQEForm::openRecoveredDocument(const mainwin::RecoveryDocument &copy) {
  if (docs_->newDocument(-1, 0, copy.text) != mainwin::openOpened) return;
  fileinfoclass *document = docs_->documents().back();
  document->filePath = copy.fileName;
  document->editDocument->setModified(true);
  docs_->renewTabs();
  documentsChanged();
}

namespace {

std::u16string documentText(mainwin::FormDocuments &docs, fileinfoclass *document) {
  const QTextDocument *text = docs.textDocumentOf(document);
  return text ? fromQString(text->toPlainText()) : std::u16string();
}

} // namespace

std::vector<mainwin::OpenDocumentInfo> TBRDQEForm::firstRowDocuments() {
  std::vector<mainwin::OpenDocumentInfo> list;
  for (const DocumentTab &tab : docs_->tabs().row(0).tabs) {
    list.push_back({tab.document->filePath, tab.document->codePage, tab.document->isModified(), {}});
  }
  return list;
}

std::vector<mainwin::OpenDocumentInfo> TBRDQEForm::modifiedDocuments() {
  std::vector<mainwin::OpenDocumentInfo> list;
  for (const DocumentTab &tab : docs_->tabs().row(0).tabs) {
    if (!tab.document->isModified()) continue;
    list.push_back({tab.document->filePath, tab.document->codePage, true, documentText(*docs_, tab.document)});
  }
  return list;
}

void TBRDQEForm::selectFirstTabs() {
  for (int32_t row = 0; row < mainwin::DocumentTabs::rowCount; ++row) {
    docs_->tabs().selectTabWithIndex(row, 0, mainwin::selectQuiet);
  }
}

void TBRDQEForm::updateTabControls() { docs_->fillEmptyRows(); }

mainwin::TitleDocument TBRDQEForm::titleDocument() {
  mainwin::TitleDocument title;
  if (fileinfoclass *document = currentFileInfo()) {
    title.name = document->filePath.empty() ? u"Untitled" : document->filePath;
    title.modified = document->isModified();
  }
  return title;
}

// --- the window -------------------------------------------------------------------------------------------------------

void TBRDQEForm::setStatusPanel(std::u16string_view html) { mainText_->setText(toQString(html)); }

void TBRDQEForm::setCaption(std::u16string_view text) { setWindowTitle(toQString(text)); }

bool TBRDQEForm::statusBarVisible() const { return statusBar()->isVisible(); }

void TBRDQEForm::beep() { QApplication::beep(); }

void TBRDQEForm::closeWindow(bool quit) {
  quitting_ = quit;
  close();
}

void TBRDQEForm::dragEnterEvent(QDragEnterEvent *event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TBRDQEForm::dropEvent(QDropEvent *event) {
  std::vector<std::u16string> names;
  for (const QUrl &url : event->mimeData()->urls()) {
    if (url.isLocalFile()) names.push_back(fromQString(url.toLocalFile()));
  }
  event->acceptProposedAction();
  docs_->opener().openDroppedFiles(names);
  renewCaption();
}

void TBRDQEForm::closeEvent(QCloseEvent *event) {
  const bool accepted = !closeQuery_ || closeQuery_(quitting_);
  if (!accepted) {
    event->ignore();
    return;
  }
  model_->closingAccepted();
  docs_->setClosing();
  docCommands_->commands().closing = true;
  timer1_->stop();
  fiveMinuteTimer_->stop();
  model_->shuttingDown = true;
  event->accept();
}

void TBRDQEForm::enableQuitTimer() { timer1_->start(); }

void TBRDQEForm::enableFiveMinuteTimer() { fiveMinuteTimer_->start(); }

void TBRDQEForm::timer1Timer() { model_->timer1Timer(); }

void TBRDQEForm::fiveMinuteTimerTimer() { model_->fiveMinuteTimerTimer(); }

void TBRDQEForm::setBusyCursor(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void TBRDQEForm::addDynamicHelpButton() {
  auto *button = new QAction("Dynamic Help", this);
  button->setObjectName("DynamicHelpBtn");
  button->setToolTip("Go to online help page.");
  button->setShortcut(QKeySequence(Qt::Key_F1));
  button->setVisible((model_->options().flags5 & (1u << 12)) != 0);
  button->setProperty(commandProperty, QStringLiteral("openDynamicHelp"));
  connect(button, &QAction::triggered, this, [this] { runCommand(QStringLiteral("openDynamicHelp")); });
  menuBar()->addAction(button);
}

void TBRDQEForm::showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) {
  ui::showTipForm(this, std::u16string(text), flagWord, bit, 0);
}

bool TBRDQEForm::runningElevated() const { return sysinfo::isElevated(); }

void TBRDQEForm::allowToolbarDragging(bool allowed) {
  for (QToolBar *bar : findChildren<QToolBar *>()) bar->setMovable(allowed);
}

void TBRDQEForm::updateCommandStates() {
  if (focusWidget() == nullptr) return;
  const bool hasText = !currentEditView_->document()->isEmpty();
  const bool selection = currentEditView_->textCursor().hasSelection();
  bool anyModified = false;
  for (const fileinfoclass *each : docs_->documents()) anyModified = anyModified || each->isModified();
  const bool shift = (QApplication::keyboardModifiers() & Qt::ShiftModifier) != 0;
  for (const char *name : {"FileSaveAll", "FileSaveAllBtn"}) action(name)->setEnabled(anyModified || shift);
  for (const char *name : {"EditCut", "EditCutBtn", "EditCopy", "EditCopyBtn"}) action(name)->setEnabled(selection);
  for (const char *name : {"FilePrint", "EditSelectAll", "SearchFind", "SearchFindNext", "SearchFindBtn",
                           "SearchReplace", "ValidateBtn", "ValidateBigBtn", "ValidateIt"}) {
    action(name)->setEnabled(hasText);
  }
}

void TBRDQEForm::runCommand(const mainwin::QueuedCommand &command) {
  // The window's own internal commands are registered handlers; an open request carries its file as argument.
  if (isCommand(command, mainwin::cmdOpen)) {
    openFile(toQString(command.argument));
    return;
  }
  runCommand(toQString(command.command));
}

int32_t TBRDQEForm::windowState() const {
  if (isMinimized()) return mainwin::stateMinimised;
  if (isMaximized() || isFullScreen()) return mainwin::stateMaximised;
  return mainwin::stateNormal;
}

void TBRDQEForm::setWindowState(int32_t state) { ui::setFormWindowState(this, state); }

void TBRDQEForm::setFullScreen(bool on) {
  if (on) {
    showFullScreen();
  } else {
    showNormal();
  }
}

void TBRDQEForm::applyLayout(const mainwin::LayoutPlan &plan) {
  const auto wrap = plan.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  edit1_->setLineWrapMode(wrap);
  edit2_->setLineWrapMode(wrap);
  // The gutter's bars: line numbers by their option, bookmarks and folds by theirs, all inside the gutter.
  const uint32_t flags4 = model_->options().flags4;
  for (QPlainTextEdit *view : {edit1_, edit2_})
    static_cast<SourceEditView *>(view)->setGutterBars(plan.gutter && plan.lineNumbers,
                                                       plan.gutter && (flags4 & mainwin::f4BookmarkBar),
                                                       plan.gutter && (flags4 & mainwin::f4FoldBar));
  action("OptionsWordWrap")->setChecked(plan.wordWrap);
  action("ViewLineNumbers")->setChecked(plan.lineNumbers);
  action("ViewSplitView")->setChecked(plan.splitView);
  action("ViewHorzSplit")->setChecked(plan.splitStacked);
  action("ViewHorzSplit")->setEnabled(plan.splitView);
  action("ViewFullScreen")->setChecked(plan.fullScreen);
  if (plan.viewsOnly) return;
  findChild<QToolBar *>("MainToolbarSPX")->setVisible(plan.mainToolbar);
  findChild<QToolBar *>("FileToolbarSPX")->setVisible(plan.fileToolbar);
  findChild<QToolBar *>("EditorToolbarSPX")->setVisible(plan.editorToolbar);
  auto *messages = findChild<QDockWidget *>("MessagePanelSPX");
  const bool messagesShown = messages->isVisibleTo(this);
  messages->setVisible(plan.messagePanel);
  // Shown again, the Message Window takes a few lines of the window's height, leaving the rest to the text.
  if (plan.messagePanel && !messagesShown)
    resizeDocks({messages}, {ui::scaleToFormDpi(this, messageWindowHeight)}, Qt::Vertical);
  findChild<QDockWidget *>("StructureDockablePanelSPX")->setVisible(plan.structurePanel);
  statusBar()->setVisible(plan.statusBar);
  // The split view: the second pane beside or below the first.
  if (plan.splitView) {
    editsSplitter_->setOrientation(plan.splitStacked ? Qt::Vertical : Qt::Horizontal);
    tabControl2Panel_->show();
  } else {
    tabControl2Panel_->hide();
    if (currentEditView_ == edit2_) setCurrentEditView(edit1_);
  }
}

bool TBRDQEForm::resultsWindowVisible() const { return !resultsPanel_->isHidden(); }

void TBRDQEForm::setResultsWindow(bool visible, int32_t heightPx) {
  resultsPanel_->setVisible(visible);
  if (!visible) return;
  resultsPanel_->setMinimumHeight(ui::scaleToFormDpi(this, mainwin::resultsMinHeight));
  // Before the window has its size the editing area is given room enough to keep the results window's height.
  const int total = resultsSplitter_->height();
  resultsSplitter_->setSizes({total > 2 * heightPx ? total - heightPx : 3 * heightPx, heightPx});
}

int32_t TBRDQEForm::resultsHeight96() const { return ui::scaleFromFormDpi(this, resultsPanel_->height()); }

int32_t TBRDQEForm::resultsAreaHeight96() const {
  return ui::scaleFromFormDpi(this, centralWidget()->height());
}

int32_t TBRDQEForm::ppi() const { return ui::getControlPpi(this); }

void TBRDQEForm::applyStyle(int32_t style) {
  model_->style = style;
  model_->applyStyle(0x2, -1);
}

void TBRDQEForm::applyPalette(int32_t style) {
  QPalette palette;
  setPalette(visualStylePalette(style, palette) ? palette : QApplication::style()->standardPalette());
}

// --- MainWindowServices ----------------------------------------------------------------------------------------------

void TBRDQEForm::setStatusBarText(std::u16string_view text, uint32_t flags) {
  model_->status().setStatusBarText(text, flags);
}

int32_t TBRDQEForm::messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                               std::u16string_view mainInstruction, TaskDialogParams *) {
  return model_->status().messageBox(text, title, flags, mainInstruction);
}

bool TBRDQEForm::isActiveForm() const { return isActiveWindow(); }

int64_t TBRDQEForm::windowToken() const { return windowTokenOf(this); }

void TBRDQEForm::pumpEvents(uint32_t maxMs) { pumpWindowEvents(maxMs); }

int32_t TBRDQEForm::closeAllFiles(uint32_t flags) { return docCommands_->commands().closeAllFiles(flags); }

void TBRDQEForm::saveLastOpenFiles() { model_->saveLastOpenFiles(0); }

bool TBRDQEForm::isVisibleNormal() const {
  return isVisible() && !isMaximized() && !isMinimized() && !isFullScreen();
}

void TBRDQEForm::setScreenCursor(int32_t cursor) { changeScreenCursor(screenCursor_, cursor); }

std::unique_ptr<fileinfoclass> TBRDQEForm::exchangeDocumentState(fileinfoclass &old,
                                                                 std::unique_ptr<fileinfoclass> replacement) {
  return docs_->exchange(old, std::move(replacement));
}

void TBRDQEForm::shutdownWork(ShutdownWork work) {
  // The option words the window changed go back into the settings records before they are written.
  if (work == ShutdownWork::keepLayout) {
    if (EditorGlobals *globals = editorGlobals()) mainwin::keepWindowOptions(model_->options(), *globals);
  }
  // The document states free their result handles while the engine is still there.
  if (work == ShutdownWork::destroyDocumentStates) docs_->destroyAll();
}

void TBRDQEForm::closeSplash() {
  EditorGlobals *globals = editorGlobals();
  if (globals && globals->vol.hasState(volatileclass::stateQuit | volatileclass::stateFatal)) return;
  if (globals) globals->vol.firstIdleStepDone = 1;
  closeSplashForm();
  if (onFirstIdle) onFirstIdle();
}

// --- events -----------------------------------------------------------------------------------------------------------

void TBRDQEForm::onAboutToBlock() {
  if (idleDone_ || idleTimer_->isActive() || inIdle_) return;
  idleTimer_->start();
}

void TBRDQEForm::idleEveryFifth() {
  mainwin::DocumentCommands &commands = docCommands_->commands();
  if (commands.caretPanelPending()) commands.updateDocumentStatus(mainwin::statusPosition, true, false);
}

void TBRDQEForm::runIdleCall() {
  inIdle_ = true;
  model_->runIdle();
  inIdle_ = false;
  idleDone_ = true;
}

void TBRDQEForm::selectNeighbourTab(int32_t direction) {
  if (direction < 0) {
    docs_->tabs().previousDocument(false);
  } else {
    docs_->tabs().nextDocument(false);
  }
}

void TBRDQEForm::setCurrentEditView(QPlainTextEdit *view) {
  currentEditView_ = view;
  docs_->setCurrentRow(view == edit2_ ? 1 : 0);
}

bool TBRDQEForm::event(QEvent *event) {
  // The hint of the command under the mouse goes to the main panel like every status text.
  if (event->type() == QEvent::StatusTip) {
    if (!model_->shuttingDown) setStatusBarText(fromQString(static_cast<QStatusTipEvent *>(event)->tip()), 0);
    return true;
  }
  return QMainWindow::event(event);
}

bool TBRDQEForm::eventFilter(QObject *watched, QEvent *event) {
  // Any event but the idle call's own ends the idle time: the next wait gets an idle call again.
  if (watched != idleTimer_ && !inIdle_) idleDone_ = false;
  // A left click on the line and column panel opens Go to Line; on the insert panel it toggles overwriting.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    if (watched->objectName() == QLatin1String("StatusBar_Location") && watched->parent() == statusBar()) {
      runCommand(QStringLiteral("EditGoToLine"));
      return true;
    }
    if (watched->objectName() == QLatin1String("StatusBar_INS") && watched->parent() == statusBar()) {
      currentEditView_->setOverwriteMode(!currentEditView_->overwriteMode());
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn && (watched == edit1_ || watched == edit2_)) {
    if (editing_ && watched != currentEditView_) editing_->model().clearTypedText();
    setCurrentEditView(static_cast<QPlainTextEdit *>(watched));
  }
  if (event->type() == QEvent::Paint && !painted_ && watched == edit1_->viewport()) {
    painted_ = true;
    if (onFirstPaint) QTimer::singleShot(0, this, [this] { onFirstPaint(); });
  }
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
    auto *press = static_cast<QMouseEvent *>(event);
    const bool back = press->button() == Qt::BackButton, forward = press->button() == Qt::ForwardButton;
    auto *widget = static_cast<QWidget *>(watched);
    if ((back || forward) && widget->window() == this) {
      // Side buttons over the editors: with Ctrl they move through the document tabs.
      if ((press->modifiers() & Qt::ControlModifier) != 0 && model_->ready) selectNeighbourTab(back ? -1 : 1);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
