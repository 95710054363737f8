/*
 * Builds the editor's main window and joins it to the helper objects that hold its behaviour.
 * Menus, toolbars and hidden shortcuts come from tables, and a click or key leads by the command's
 * name through actions_ and handlers_ to the function that setHandler stored. Option commands flip
 * a bit in the model's options and ask the model for a new layout; applyLayout puts such a plan on
 * the widgets. The Open Documents list follows the documents through documentsChanged,
 * documentClosing and documentClosed, and catches up when shown after a time hidden. The order of
 * building and of taking down matters, because helpers use the widgets and both edit views can
 * show a document that the window owns.
 */
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileIconProvider>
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
#include <QRegularExpression>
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

#include <unordered_map>

#include <algorithm>
#include <stdexcept>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/documents/editor_controls.h"
#include "editor/app/qt/edit_view_styling_qt.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/qt/splash_window.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/document_tab_row.h"
#include "editor/main/qt/main_form_editing.h"
#include "editor/main/qt/form_text_services.h"
#include "editor/main/qt/source_edit_view.h"
#include "editor/main/qt/form_documents.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/main_window_services.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/form_internal_commands.h"
#include "editor/main/qt/form_editor_options.h"
#include "editor/app/lifecycle/editor_startup.h"
#include "editor/main/qt/form_help.h"
#include "editor/main/qt/form_help_commands.h"
#include "editor/main/qt/form_links.h"
#include "editor/main/qt/form_search.h"
#include "editor/main/qt/form_panels.h"
#include "editor/main/qt/form_tools.h"
#include "editor/main/qt/form_view_menu.h"
#include "ui/qt/widget_utilities.h"
#include "ui/qt/command_menus.h"
#include "platform/system_info.h"
#include "ui/qt/screens.h"
#include "ui/qt/tip_view.h"

namespace {

// The view need not end in a null character, so its length is passed along.
QString toQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string fromQString(const QString &text) { return text.toStdU16String(); }

} // namespace

// The widgets are built first, then docs_, which is handed the tab rows and edit views, then the
// helpers that are handed the window. Without the global state the model works on the window's own
// standaloneQueue_. Throws std::runtime_error when loadEngine reports a negative value; an empty
// loadEngine counts as success.
TBRDQEForm::TBRDQEForm(const mainwin::WindowOptions &options, EngineLoader loadEngine, QWidget *parent)
    : QMainWindow(parent),
      appState_(editorGlobals()), engine_(editorEngine()),
      model_(std::make_unique<mainwin::MainWindowModel>(*this, appState_ ? appState_->vol.commandQueue
                                                                         : standaloneQueue_)) {
  setObjectName("TBRDQEForm");
  model_->options() = options;
  model_->mode |= mainwin::modeConstructing;
  masterDocument_ = std::make_unique<QTextDocument>();
  // QPlainTextEdit refuses a document whose layout is not a QPlainTextDocumentLayout, so it is set
  // before buildCentre gives this document to both views. The document owns the layout.
  masterDocument_->setDocumentLayout(new QPlainTextDocumentLayout(masterDocument_.get()));
  // The menus come before the toolbars, whose drop-downs look up the menus made here, and before
  // the centre, which searches for the hidden Cut item.
  buildMenus();
  buildToolbars();
  buildCentre();
  // The configured editor font (a fixed-pitch one unless another is configured), tab width and colours in both
  // edit views.
  for (QPlainTextEdit *view : {edit1_, edit2_}) {
    configureEditView(view, editview::documentView);
    // The marks of tabs, spaces and line ends, the tab and indent widths (the gutter's bars follow the layout).
    updateEditViewOptions(view, editoptions::specialCharacters);
    updateEditViewOptions(view, editoptions::tabWidth);
  }
  buildDocks();
  buildStatusBar();
  // The docks were built before docs_ existed, so the rebuild at the end of buildOpenDocumentsList
  // returned at once; the list is filled by later calls.
  docs_ = std::make_unique<mainwin::FormDocuments>(*this, tabControl1_, tabControl2_, edit1_, edit2_);
  docs_->buildRecentFilesMenu();
  action(mainwin::cmd::viewMultiLineTabs)->setChecked(docs_->opener().multiLineTabs);
  registerOwnCommands();
  tools_ = std::make_unique<mainwin::FormTools>(*this);
  // The callbacks look up docs_ when they are called, so they follow the current state of the
  // documents rather than a copy taken here.
  results_ = new ResultsWindow(*this, {[this] { return currentFileInfo(); }, [this] { return docs_->documents(); },
                                       [this](fileinfoclass *document) { docs_->tabs().selectTab(-1, document, 0); },
                                       [this] { runCommand(mainwin::cmd::fileOpen); }});
  links_ = new FormLinks(*this, *results_);
  help_ = new FormHelpCommands(*this);
  docCommands_ = std::make_unique<mainwin::FormDocumentCommands>(*this);
  editing_ = std::make_unique<MainFormEditing>(*this, static_cast<SourceEditView *>(edit1_),
                                               static_cast<SourceEditView *>(edit2_));
  search_ = std::make_unique<FormSearch>(*this);
  textServices_ = new FormTextServices(*this, static_cast<SourceEditView *>(edit1_), static_cast<SourceEditView *>(edit2_));

  // Both timers are only set up here; enableQuitTimer and enableFiveMinuteTimer start them, and
  // closeEvent stops them.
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
  panels_ = std::make_unique<mainwin::FormPanels>(*this);
  viewMenu_ = new mainwin::FormViewMenu(*this);
  model_->finishConstruction();
  if (EditorGlobals *globals = appState_) globals->vol.ownerWindow = windowToken();
  bindStartTime = std::chrono::steady_clock::now();
  const bool bound = !loadEngine || loadEngine() >= 0;
  bindEndTime = std::chrono::steady_clock::now();
  if (!bound) {
    // The partly built window goes: the documents, then the views before the empty document they show.
    docCommands_.reset();
    // A constructor that throws does not get its destructor run, so the destructor's order is
    // repeated here. Members such as masterDocument_ go before QWidget deletes its children; views
    // left to that later step would still point to the deleted document.
    docs_.reset();
    delete edit1_;
    delete edit2_;
    throw std::runtime_error("Cannot continue - cannot load required DLL - please try reinstalling");
  }
  // The window is ready: tabs may be selected from now on.
  docs_->tabs().ready = true;
  buildInserters();

  // A single shot of 0 ms: started while the event loop is about to wait, it gives the loop one
  // more thing to do, and runIdleCall runs from there instead of from inside the dispatcher's
  // signal.
  idleTimer_ = new QTimer(this);
  idleTimer_->setSingleShot(true);
  idleTimer_->setInterval(0);
  connect(idleTimer_, &QTimer::timeout, this, [this] { runIdleCall(); });
  // Idle calls: once each time the event loop has worked off its events and is about to wait, and not again before
  // another event came.
  if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { onAboutToBlock(); });
  }
  // On the application object the filter sees the events of the other widgets too, which the idle
  // flag and the mouse's side buttons in eventFilter depend on. It is installed after the views
  // and idleTimer_ exist, as eventFilter uses them.
  qApp->installEventFilter(this);
  setMainWindowServices(this);
}

// Takes the helpers down before the views they work on, and the views before masterDocument_.
TBRDQEForm::~TBRDQEForm() {
  // First of all, so that no event reaches eventFilter while the members it uses are being
  // deleted.
  qApp->removeEventFilter(this);
  // Another object may have been registered in the meantime; only this window's own registration
  // is cleared.
  if (mainWindowServices() == this) setMainWindowServices(nullptr);
  currentEditView_ = nullptr;
  search_.reset();
  panels_.reset();
  tools_.reset();
  // The documents, then the views before the empty document they show.
  docCommands_.reset();
  docs_.reset();
  // Left to QWidget, the views would be deleted after the members, and so after masterDocument_,
  // the document they may still show.
  delete edit1_;
  delete edit2_;
}

// --- building ---------------------------------------------------------------------------------------------------

namespace {

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

// Makes one menu item for a table entry and files it in actions_ under the command's name. Several
// entries can share a command: an "other item" has its own object name but the same command name,
// and so the same handler.
QAction *TBRDQEForm::commandAction(const mainwin::CommandSpec &spec) {
  auto *item = new QAction(toQString(spec.caption), this);
  const QString name = latin1(spec.id.name);
  item->setObjectName(spec.isOtherItem() ? latin1(spec.objectName) : name);
  // The command's name is kept as a property because the object name of an other item is a
  // different one.
  item->setProperty(commandProperty, name);
  // A platform standard key takes precedence; the key text of the entry is read only when there is
  // none.
  if (spec.standardKey != mainwin::StandardKey::none) {
    item->setShortcut(QKeySequence(ui::standardKeySequence(spec.standardKey)));
  } else if (!spec.keys.empty()) {
    item->setShortcut(QKeySequence::fromString(latin1(spec.keys), QKeySequence::PortableText));
  }
  item->setCheckable((spec.flags & mainwin::commandCheckable) != 0);
  if (!spec.statusTip.empty()) item->setStatusTip(toQString(spec.statusTip));
  // The handler is looked up when the item is triggered, so the menus can be built before
  // registerOwnCommands or a helper stores it.
  connect(item, &QAction::triggered, this, [this, id = spec.id] { runHandler(id.name); });
  // Its key works in the whole window, whichever menus are shown.
  if (!item->shortcut().isEmpty()) addAction(item);
  // The command's own item first (action() gives it), its other items after it.
  std::vector<QAction *> &items = actions_[std::string(spec.id.name)];
  items.insert(spec.isOtherItem() ? items.end() : items.begin(), item);
  return item;
}

// Adds a command that comes from data and not from the command table; its name serves as object
// name, command name and key of the handler. A handler already stored under that name is replaced,
// and the new item becomes the one that action() gives. With a null before, the item goes to the
// end of the menu; with a null menu it is reachable by key or name alone.
QAction *TBRDQEForm::addDataCommand(QMenu *menu, const QString &name, const QString &caption,
                                    const QKeySequence &shortcut, std::function<void()> handler, QAction *before) {
  auto *item = new QAction(caption, this);
  item->setObjectName(name);
  item->setProperty(commandProperty, name);
  if (!shortcut.isEmpty()) {
    item->setShortcut(shortcut);
    // The key works in the whole window, whichever menus are shown.
    addAction(item);
  }
  const std::string key = name.toStdString();
  handlers_[key] = std::move(handler);
  connect(item, &QAction::triggered, this, [this, key] { runHandler(key); });
  actions_[key].insert(actions_[key].begin(), item);
  if (menu != nullptr) menu->insertAction(before, item);
  return item;
}

// Picks this menu's entries from the whole table in table order and calls itself for each entry
// that opens a submenu. The table must not let a menu lead back to itself, or this would not end.
void TBRDQEForm::buildMenu(QMenu *menu, mainwin::MenuId id) {
  bool first = true;
  uint8_t group = 0;
  for (const mainwin::CommandSpec &spec : mainwin::commandTable()) {
    if (spec.menu != id) continue;
    // A change of group puts a separator in between: entries of groups 1, 1, 2 get one before the
    // third. first keeps a separator from the top of the menu.
    if (!first && spec.group != group) menu->addSeparator();
    first = false;
    group = spec.group;
    if (!spec.isSubmenu()) {
      menu->addAction(commandAction(spec));
      continue;
    }
    QMenu *sub = menu->addMenu(toQString(spec.caption));
    sub->setObjectName(latin1(spec.objectName));
    menus_[spec.opens] = sub;
    buildMenu(sub, spec.opens);
  }
}

// Null when no menu was made for the id; buildToolbars relies on that to make a drop-down of its
// own.
QMenu *TBRDQEForm::menu(mainwin::MenuId id) const {
  auto found = menus_.find(id);
  return found != menus_.end() ? found->second : nullptr;
}

// Builds the menu bar with its submenus, and for entries that belong to no menu just the action,
// so that their shortcuts work. openDynamicHelp is left out here because addDynamicHelpButton
// makes its action with the same key later; two actions with one key would make it ambiguous.
void TBRDQEForm::buildMenus() {
  QMenuBar *bar = menuBar();
  bar->setObjectName("EditorMainMenuSPX");
  for (const mainwin::CommandSpec &spec : mainwin::commandTable()) {
    if (spec.menu == mainwin::MenuId::bar) {
      QMenu *top = bar->addMenu(toQString(spec.caption));
      top->setObjectName(latin1(spec.objectName));
      menus_[spec.opens] = top;
      buildMenu(top, spec.opens);
    } else if (spec.menu == mainwin::MenuId::none && spec.id != mainwin::cmd::openDynamicHelp) {
      // Hidden: only its shortcut, which works in the whole window.
      commandAction(spec);
    }
  }
  // These menus are filled each time they open. docs_ does not exist yet at this point, so the
  // lambdas read it when they run.
  connect(menu(mainwin::MenuId::fileTemplates), &QMenu::aboutToShow, this, [this] { docs_->buildTemplateMenu(); });
  connect(menu(mainwin::MenuId::fileRecentFolders), &QMenu::aboutToShow, this,
          [this] { docs_->buildRecentFoldersMenu(); });
  connect(menu(mainwin::MenuId::fileSaveToFolder), &QMenu::aboutToShow, this,
          [this] { docs_->buildRecentFoldersMenu(true); });
}

void TBRDQEForm::buildToolbars() {
  std::map<mainwin::ToolbarId, QToolBar *> &bars = toolbars_;
  for (const mainwin::ToolbarSpec &spec : mainwin::toolbarTable()) {
    QToolBar *bar = addToolBar(toQString(spec.caption));
    bar->setObjectName(latin1(spec.objectName));
    bars[spec.id] = bar;
  }
  // A drop-down is the menu bar's menu, else one of its own, made here.
  const auto dropDownOf = [this](const mainwin::ButtonSpec &spec) {
    // A button whose drop-down is a menu of the menu bar shares that very menu, so what is filled
    // in or disabled there shows in both places.
    QMenu *dropDown = menu(spec.dropDown);
    if (dropDown == nullptr) {
      dropDown = new QMenu(this);
      dropDown->setObjectName(latin1(spec.objectName) + QStringLiteral("Menu"));
      // Filed like the other menus, so that menu() finds it and a second button with the same
      // drop-down gets the same one.
      menus_[spec.dropDown] = dropDown;
    }
    return dropDown;
  };
  ui::buildToolButtons(
      mainwin::buttonTable(), this, [&bars](mainwin::ToolbarId id) { return bars[id]; }, dropDownOf,
      [this](const mainwin::ButtonSpec &spec, QAction *button) {
        button->setProperty(commandProperty, latin1(spec.command.name));
        ui::showHint(button, mainwin::buttonHint(spec));
        // A button goes through runCommand, which triggers the first item in actions_, and that
        // item runs the handler. The menus are built earlier and buttons are added at the end, so
        // the first item is the menu's or the hidden one; with a button in first place, runCommand
        // would trigger that same button again.
        connect(button, &QAction::triggered, this, [this, id = spec.command] { runCommand(id); });
        actions_[std::string(spec.command.name)].push_back(button);
      });
}

// Lays out the middle of the window: a splitter with the editing area above and the results area
// below. The editing area is a second splitter with two panes, each a tab row over an edit view.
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
    // Both views start on the shared empty document. The window keeps owning it, as QPlainTextEdit
    // does not take over a document set from outside.
    view->setDocument(masterDocument_.get());
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Brings the view's focus events to eventFilter, which makes the focused view the current one.
    view->installEventFilter(this);
    // Shift+Del cuts through the window's hidden Cut item, not the view's own cut.
    if (QAction *cut = findChild<QAction *>(QStringLiteral("EditHiddenCut"))) view->leaveKeysToWindow(cut->shortcuts());
    panelLayout->addWidget(tabs);
    panelLayout->addWidget(view);
    if (row == 1) {
      tabControl1_ = tabs;
      edit1_ = view;
    } else {
      tabControl2_ = tabs;
      edit2_ = view;
      // Kept so that applyLayout can hide the whole second pane, tabs included, when the view is
      // not split.
      tabControl2Panel_ = panel;
    }
  }
  // From here on currentEditView_ is set: other methods use it without a test for null, up to the
  // destructor.
  currentEditView_ = edit1_;
  pages->addWidget(editorsSheet);

  // The results window is a window of its own, so that the Message Window docks beside its tabs.
  auto *resultsArea = new QMainWindow(resultsSplitter_);
  // A QMainWindow is a top-level window by default; Qt::Widget makes it an ordinary child that the
  // splitter can hold.
  resultsArea->setWindowFlags(Qt::Widget);
  resultsArea->setDockOptions(QMainWindow::AnimatedDocks);
  resultsPanel_ = resultsArea;
  resultsPanel_->setObjectName("ResultsPanel");
  auto *resultsBody = new QWidget(resultsArea);
  auto *resultsLayout = new QVBoxLayout(resultsBody);
  resultsLayout->setContentsMargins(0, 0, 0, 0);
  resultsArea->setCentralWidget(resultsBody);
  auto *resultsPages = new QTabWidget(resultsBody);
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
  // Hidden until setResultsWindow shows it with a height.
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
      {"MessagePanelSPX", "Message Window", Qt::RightDockWidgetArea},
      {"StructureDockablePanelSPX", "Document Structure", Qt::RightDockWidgetArea},
      {"OpenDockablePanelSPX", "Open Documents", Qt::LeftDockWidgetArea},
  };
  for (const Dock &d : docks) {
    // The Message Window docks only beside the results tabs.
    const bool messages = QString(d.name) == "MessagePanelSPX";
    // The Message Window's host is the results area, so buildCentre must have run before. It
    // therefore disappears with the results area whatever its own state.
    auto *host = messages ? static_cast<QMainWindow *>(resultsPanel_) : this;
    auto *dock = new QDockWidget(d.caption, host);
    dock->setObjectName(d.name);
    if (messages) dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    host->addDockWidget(d.area, dock);
    // The docks start hidden; applyLayout decides which of them show.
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
  // The widths are given for an unscaled form and scaled to its DPI, one for each of the four
  // header columns.
  const int widths[] = {130, 60, 60, 500};
  for (int column = 0; column < 4; ++column) openedList_->setColumnWidth(column, ui::scaleToFormDpi(this, widths[column]));
  openedList_->header()->setSectionsClickable(true);
  // openedSort() first loads the saved sort, and columnClicked changes it. The result has to go
  // back into the options, because the next openedSort() reads them again and would undo the
  // click.
  connect(openedList_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    openedSort().columnClicked(column);
    if (EditorGlobals *globals = appState_; globals && globals->options) {
      globals->options->openedFilesSortColumn = openedSort_.column;
      globals->options->openedFilesSortDirection = openedSort_.direction;
    }
    sortOpenDocumentsList();
  });
  // A click on a document selects its tab.
  connect(openedList_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
    if (fileinfoclass *document = openedItemDocument(item))
      docs_->tabs().selectTab(-1, document, mainwin::selectIfOtherTab);
    // The list does not keep the focus: after a click the user can type in the document at once.
    currentEditView_->setFocus();
  });
  // Shown again, a list that missed changes while it was hidden is filled anew.
  connect(dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible && openedListStale_) rebuildOpenDocumentsList();
  });
  dock->setWidget(openedList_);
  buildOpenDocumentsPopup();
  rebuildOpenDocumentsList();
}

// The current item can stay current without being selected, so both are asked for. The popup's
// entries work on the document given here.
fileinfoclass *TBRDQEForm::selectedOpenDocument() const {
  const QTreeWidgetItem *item = openedList_->currentItem();
  if (item == nullptr || !item->isSelected()) return nullptr;
  return openedItemDocument(item);
}

void TBRDQEForm::buildOpenDocumentsPopup() {
  auto *popup = new QMenu(openedList_);
  popup->setObjectName("OpenDocsPopup");
  // Makes one entry of the popup; hint may be null for an entry without a status tip. The work
  // runs later, so it may use members that are still null while the popup is built, such as
  // docCommands_ and textServices_.
  const auto item = [&](const char *name, const char *caption, const char *hint, std::function<void()> work) {
    QAction *entry = popup->addAction(caption);
    entry->setObjectName(name);
    if (hint != nullptr) entry->setStatusTip(hint);
    connect(entry, &QAction::triggered, this, std::move(work));
    return entry;
  };
  // Saving and validating are the window's commands of those names.
  QAction *save = item("OpenedSave", "&Save", "Save this document.", [this] { runCommand(mainwin::cmd::fileSave); });
  popup->addSeparator();
  item("OpenedValidateAll", "&Validate All", nullptr, [this] { runCommand(mainwin::cmd::toolsValidateAll); });
  popup->addSeparator();
  QAction *copyPath = item("OpenedCopyAsPath", "Copy as Path", "Copy the full path of the selected document to the clipboard.", [this] {
    if (fileinfoclass *document = selectedOpenDocument()) textServices_->copyDocumentPath(document);
  });
  popup->addSeparator();
  QAction *close = item("OpenedClose", "&Close", "Close this document.", [this] {
    if (fileinfoclass *document = selectedOpenDocument()) docCommands_->commands().closeFileTab(-1, document, 0);
  });
  item("OpenedAutoSize", "&AutoSize Columns", nullptr, [this] {
    for (int column = 0; column < openedList_->columnCount(); ++column) openedList_->resizeColumnToContents(column);
  });
  item("OpenedRefresh", "&Refresh", nullptr, [this] {
    rebuildOpenDocumentsList();
    currentEditView_->setFocus();
  });
  // The states are worked out each time the popup opens. Save also needs a document that can be
  // edited; closing and copying the path need just a selected one.
  connect(popup, &QMenu::aboutToShow, this, [this, save, close, copyPath] {
    fileinfoclass *document = selectedOpenDocument();
    save->setEnabled(document != nullptr && document->isEditable());
    close->setEnabled(document != nullptr);
    copyPath->setEnabled(document != nullptr);
  });
  openedList_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The position arrives in the coordinates of the list's viewport, not of the list with its
  // header, so it is mapped from there.
  connect(openedList_, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint &at) { popup->popup(openedList_->viewport()->mapToGlobal(at)); });
}

// The saved options are the master copy when they are loaded and overwrite openedSort_ on each
// call. Without them the member keeps the sort for this run.
mainwin::OpenDocumentsSort &TBRDQEForm::openedSort() {
  if (EditorGlobals *globals = appState_; globals && globals->options) {
    openedSort_.column = globals->options->openedFilesSortColumn;
    openedSort_.direction = globals->options->openedFilesSortDirection;
  }
  return openedSort_;
}

// Collects the four column texts and the document pointer. makeOpenedItem shows these texts and
// sameTexts compares them, so a column added here must be added there too.
mainwin::OpenDocumentRow TBRDQEForm::openedRow(fileinfoclass *document) const {
  return {fromQString(mainwin::FormDocuments::tabCaption(*document)), document->getStatusText(),
          document->getKindName(docs_->fileTypes()), document->file.path, -1, document, {}, false};
}

namespace {
constexpr int openedDocumentRole = Qt::UserRole + 1; // the item's document

bool sameTexts(const QTreeWidgetItem *item, const mainwin::OpenDocumentRow &row) {
  return item->text(0) == toQString(row.name) && item->text(1) == toQString(row.results) &&
         item->text(2) == toQString(row.parser) && item->text(3) == toQString(row.fullName);
}
} // namespace

// The pointer stored in an item is looked up in opened_ before it is handed out, and the lookup
// does not depend on what it points to. Callers get null for an item without a listed document.
fileinfoclass *TBRDQEForm::openedItemDocument(const QTreeWidgetItem *item) const {
  if (item == nullptr) return nullptr;
  auto *document = static_cast<fileinfoclass *>(item->data(0, openedDocumentRole).value<void *>());
  // An item shows an open document only: the list forgets a document when it closes.
  return opened_.holds(document) ? document : nullptr;
}

QTreeWidgetItem *TBRDQEForm::makeOpenedItem(const mainwin::OpenDocumentRow &row) {
  auto *item = new QTreeWidgetItem;
  item->setText(0, toQString(row.name));
  item->setText(1, toQString(row.results));
  item->setText(2, toQString(row.parser));
  item->setText(3, toQString(row.fullName));
  // QVariant carries a plain void pointer, so the const is cast away here; openedItemDocument
  // reads the value back under the same role.
  item->setData(0, openedDocumentRole, QVariant::fromValue(const_cast<void *>(row.document)));
  setOpenDocumentIcon(item, static_cast<const fileinfoclass *>(row.document));
  return item;
}

void TBRDQEForm::setOpenDocumentIcon(QTreeWidgetItem *item, const fileinfoclass *document) {
  // A local file shows its file's icon; any other document, or a file without one, that of a text file.
  static QFileIconProvider icons;
  QIcon icon;
  // Untitled and web documents have no file to ask for an icon and go straight to the text file's.
  if (document != nullptr && document->file.isLocalFile && !document->file.path.empty())
    icon = icons.icon(QFileInfo(toQString(document->file.path)));
  if (icon.isNull()) icon = icons.icon(QFileIconProvider::File);
  item->setIcon(0, icon);
}

// Tells whether a single change should be made in the list's widget. While the dock is hidden the
// list is just marked stale, which saves the work until it is shown.
bool TBRDQEForm::openedListShown() {
  if (!openedList_ || !docs_) return false;
  if (openDocumentsDock_->isHidden()) {
    openedListStale_ = true;
    return false;
  }
  // A stale list is filled anew from the documents as they are now. That already contains the
  // caller's change, so the answer is false and the caller does not make it a second time.
  return !openedListStale_ || (rebuildOpenDocumentsList(), false);
}

// Fills rows and items from the document list. The dock's title with the count is renewed even
// when the dock is hidden; the rows then wait, marked stale, unless openedRebuildHidden is given.
void TBRDQEForm::rebuildOpenDocumentsList(uint32_t flags) {
  if (!openedList_ || !docs_) return;
  openDocumentsDock_->setWindowTitle(toQString(mainwin::openDocumentsCaption(docs_->documents().size())));
  if (!(flags & openedRebuildHidden) && openDocumentsDock_->isHidden()) {
    openedListStale_ = true;
    return;
  }
  openedListStale_ = false;
  std::vector<mainwin::OpenDocumentRow> rows;
  rows.reserve(docs_->documents().size());
  for (fileinfoclass *document : docs_->documents()) rows.push_back(openedRow(document));
  opened_.order = openedSort();
  opened_.assign(std::move(rows));
  // Painting is held off until the arrow is set, so the emptied list does not flicker.
  openedList_->setUpdatesEnabled(false);
  openedList_->clear();
  QList<QTreeWidgetItem *> items;
  // Item i of the widget shows row i of opened_. The other list methods use a row's index as its
  // item's index, so both must be changed together.
  for (size_t i = 0; i < opened_.size(); ++i) items.push_back(makeOpenedItem(opened_.row(i)));
  openedList_->addTopLevelItems(items);
  ui::setListViewSortArrow(openedList_, opened_.order.column, opened_.order.direction != 0 ? ui::sortArrowUp : 0u);
  openedList_->setUpdatesEnabled(true);
}

// opened_ chooses the place by its sort order, and the item goes to the same index.
void TBRDQEForm::addOpenDocumentListItem(fileinfoclass *document) {
  const size_t at = opened_.add(openedRow(document));
  openedList_->insertTopLevelItem(static_cast<int>(at), makeOpenedItem(opened_.row(at)));
}

// Adds the documents that are not listed yet and leaves the other items alone, so selection and
// scroll position stay. Falls back to a full rebuild when the numbers still differ afterwards.
void TBRDQEForm::syncOpenDocumentsList() {
  // While a document is closing, it is off the list but still in docs_; syncing now would add it
  // again, so just the title is renewed.
  if (openedClosing_ != nullptr || !openedListShown()) {
    if (openDocumentsDock_ && docs_)
      openDocumentsDock_->setWindowTitle(toQString(mainwin::openDocumentsCaption(docs_->documents().size())));
    return;
  }
  // Documents come at the end of the document list: the new ones are those after the last listed one.
  const std::vector<fileinfoclass *> &open = docs_->documents();
  // Steps back from the end over documents that are not listed: with A and B listed and C and D
  // new, first goes from 4 to 2, and C and D are added. Usually nothing is new, and one lookup is
  // enough.
  size_t first = open.size();
  while (first > 0 && !opened_.holds(open[first - 1])) --first;
  opened_.order = openedSort();
  for (size_t i = first; i < open.size(); ++i) addOpenDocumentListItem(open[i]);
  // A document that joined earlier without being listed yet goes in too; a list that holds more than the
  // documents is filled anew.
  if (opened_.size() < open.size())
    for (fileinfoclass *document : open)
      if (!opened_.holds(document)) addOpenDocumentListItem(document);
  // The missing documents have been added by now, so a difference means that the list holds an
  // entry without a document.
  if (opened_.size() != open.size()) return rebuildOpenDocumentsList();
  openDocumentsDock_->setWindowTitle(toQString(mainwin::openDocumentsCaption(open.size())));
}

// opened_.remove gives the index the row had, or a negative value for a document that was not
// listed. The item taken out of the widget belongs to the caller and is deleted here.
void TBRDQEForm::removeOpenDocumentListItem(const fileinfoclass *document) {
  const int64_t at = opened_.remove(document);
  if (at >= 0 && openedList_) delete openedList_->takeTopLevelItem(static_cast<int>(at));
}

// Puts another state in the place of old without moving the row; the index is read first, since
// old can't be found after the replacement. The texts stay as they were unless bit 1 of flags asks
// for new ones.
void TBRDQEForm::replaceOpenDocumentListItem(const fileinfoclass *old, fileinfoclass *replacement, uint32_t flags) {
  if (!openedList_ || !opened_.holds(old)) return;
  const int64_t at = opened_.find(old);
  opened_.replace(old, replacement);
  openedList_->topLevelItem(static_cast<int>(at))
      ->setData(0, openedDocumentRole, QVariant::fromValue(static_cast<void *>(replacement)));
  if (flags & 1) updateOpenedListItem(replacement);
}

// Renews one document's item when its texts changed. A change can move the row in the sort order,
// so the item is replaced and put in at its new place.
void TBRDQEForm::updateOpenedListItem(const fileinfoclass *shown) {
  if (shown == nullptr || !openedListShown()) return;
  fileinfoclass *document = const_cast<fileinfoclass *>(shown);
  const int64_t at = opened_.find(document);
  // A document not listed yet is listed when it joins the document list.
  if (at < 0) return;
  mainwin::OpenDocumentRow row = openedRow(document);
  QTreeWidgetItem *item = openedList_->topLevelItem(static_cast<int>(at));
  // Nothing changed: nothing to do.
  if (sameTexts(item, row)) return;
  // Remembered before the item is replaced, so that the new item can become the current one in its
  // place.
  QTreeWidgetItem *current = openedList_->currentItem();
  opened_.order = openedSort();
  // from is the index before the change and to the one after it. With A, B, C by name, renaming A
  // to D gives 0 and 2: item 0 is taken out, and the new item goes in behind B and C.
  const mainwin::OpenDocumentsList::Moved moved = opened_.update(std::move(row));
  delete openedList_->takeTopLevelItem(static_cast<int>(moved.from));
  QTreeWidgetItem *renewed = makeOpenedItem(opened_.row(moved.to));
  openedList_->insertTopLevelItem(static_cast<int>(moved.to), renewed);
  if (current == item) openedList_->setCurrentItem(renewed);
}

// Orders the items by the sort state (one sort of the rows, then the items taken out and put back in that order).
void TBRDQEForm::sortOpenDocumentsList() {
  // When the list was stale, openedListShown has just rebuilt it in the new order; when it is
  // hidden, the next rebuild will sort it.
  if (!openedListShown()) return;
  opened_.order = openedSort();
  opened_.resort();
  QTreeWidgetItem *current = openedList_->currentItem();
  std::unordered_map<const void *, QTreeWidgetItem *> items;
  // The items are taken out and not deleted, so their icons need not be fetched again. The
  // document pointer is the key that leads from a sorted row back to its item.
  while (openedList_->topLevelItemCount() > 0) {
    QTreeWidgetItem *item = openedList_->takeTopLevelItem(0);
    items[item->data(0, openedDocumentRole).value<void *>()] = item;
  }
  QList<QTreeWidgetItem *> ordered;
  // Relies on an item for each row; for a row without one the map would give a null item.
  for (size_t i = 0; i < opened_.size(); ++i) ordered.push_back(items[opened_.row(i).document]);
  openedList_->addTopLevelItems(ordered);
  // The widget loses its current item when the items are taken out, so it is set again.
  if (current != nullptr) openedList_->setCurrentItem(current);
  ui::setListViewSortArrow(openedList_, opened_.order.column, opened_.order.direction != 0 ? ui::sortArrowUp : 0u);
}

// Makes three fixed panels, a main text that takes the remaining width, and a link panel that
// stays hidden while it has no text.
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
    // A QLabel has no click signal: the filter lets eventFilter catch the mouse, and it knows the
    // panels by the object names set here.
    label->installEventFilter(this);
    bar->addWidget(label);
  }
  mainText_ = new QLabel(toQString(mainwin::productName), bar);
  mainText_->setObjectName("StatusBar_MainText");
  // The text is read as HTML, so a "<" or "&" meant literally has to arrive escaped in
  // setStatusPanel.
  mainText_->setTextFormat(Qt::RichText);
  mainText_->setMinimumWidth(ui::scaleToFormDpi(this, 50));
  bar->addWidget(mainText_, 1);
  linkText_ = new QLabel(bar);
  linkText_->setObjectName("StatusBar_Links");
  linkText_->setTextFormat(Qt::RichText);
  linkText_->setFrameShape(QFrame::StyledPanel);
  bar->addWidget(linkText_);
  linkText_->hide();
}

// Stores the handlers that need nothing but docs_ and the model. It runs after docs_ is made and
// before the other helpers exist.
void TBRDQEForm::registerOwnCommands() {
  using namespace mainwin;
  setHandler(cmd::fileExit, [this] { close(); });
  setHandler(cmd::fileNew, [this] { docs_->newDocument(-1, 0); });
  setHandler(cmd::fileOpen, [this] { docs_->openFilesWithDialog({}, {}, -1, 0); });
  setHandler(cmd::fileOpenWithEncoding, [this] { docs_->openFilesWithDialog({}, {}, -1, openDialogEncoding); });
  setHandler(cmd::fileOpenFromTheWeb, [this] { docs_->openFromTheWeb(); });
  setHandler(cmd::viewNextDocument, [this] { docs_->tabs().nextDocument(false); });
  setHandler(cmd::viewPreviousDocument, [this] { docs_->tabs().previousDocument(false); });
  setHandler(cmd::viewFirstDocument, [this] { docs_->tabs().firstDocument(); });
  setHandler(cmd::viewLastDocument, [this] { docs_->tabs().lastDocument(); });
  setHandler(cmd::viewMultiLineTabs, [this] { docs_->toggleMultiLineTabs(); });
  setHandler(cmd::viewOpenDocuments, [this] {
    // Flipping the bit is all a switch command does to the state; the layout shows or hides the
    // dock and sets the check mark from the option, whichever way the command was given.
    model_->options().flags3 ^= mainwin::f3OpenDocumentsPanel;
    model_->updateLayout(0);
  });
  // Undo, redo, the clipboard commands and Select All are the text services' (form_text_services.h).
  setHandler(cmd::optionsWordWrap, [this] { toggleFlags40(mainwin::f40WordWrap); });
  setHandler(cmd::viewLineNumbers, [this] { toggleFlags40(mainwin::f40LineNumbers); });
  setHandler(cmd::viewSplitView, [this] { toggleFlags40(mainwin::f40SplitView); });
  setHandler(cmd::viewHorzSplit, [this] { toggleFlags40(mainwin::f40SplitStacked); });
  setHandler(cmd::viewFullScreen, [this] { toggleFlags40(mainwin::f40FullScreen); });
  setHandler(cmd::optionsEditor, [this] { showEditorOptions(0); });
}

void TBRDQEForm::runQuickUpdateCheck() { help_->runQuickUpdateCheck(); }

// The message and the first text are not used; the search model gets just the pattern and the
// flags.
void TBRDQEForm::searchText(EditorMessage *, std::u16string_view, std::u16string_view pattern, uint32_t searchFlags) {
  search_->model().searchText(pattern, searchFlags);
}

// Flips the given bit or bits of flags40 and lays the window out again. The items' check marks are
// set by applyLayout from the plan, so they end up showing the option even after a click toggled
// them.
void TBRDQEForm::toggleFlags40(uint32_t bit) {
  model_->options().flags40 ^= bit;
  model_->updateLayout(0);
}

// --- commands -----------------------------------------------------------------------------------------------------

void TBRDQEForm::setHandler(mainwin::CommandId id, std::function<void()> handler) {
  // A second call for the same command replaces its handler.
  handlers_[std::string(id.name)] = std::move(handler);
}

// A name without a handler is ignored, so an item may exist before its command does.
void TBRDQEForm::runHandler(std::string_view name) {
  auto found = handlers_.find(name);
  if (found != handlers_.end() && found->second) found->second();
}

// A name stored with an empty function counts as no command.
bool TBRDQEForm::hasCommand(mainwin::CommandId id) const {
  auto found = handlers_.find(id.name);
  return found != handlers_.end() && found->second;
}

bool TBRDQEForm::hasCommand(const QString &name) const {
  return hasCommand(mainwin::CommandId{name.toStdString()});
}

// The first item is the command's own one, or a button when there is no other. Callers that use
// the result without a test rely on the command being in the tables.
QAction *TBRDQEForm::action(mainwin::CommandId id) const {
  auto found = actions_.find(id.name);
  return found != actions_.end() && !found->second.empty() ? found->second.front() : nullptr;
}

// Searches the window's children by object name, which also finds actions that are not in actions_
// and other items under their own names.
QAction *TBRDQEForm::action(const QString &objectName) const { return findChild<QAction *>(objectName); }

// Returns whether the command has a handler, not whether it ran: QAction::trigger does nothing on
// a disabled item, and the answer is still true.
bool TBRDQEForm::runCommand(mainwin::CommandId id) {
  if (!hasCommand(id)) return false;
  if (QAction *item = action(id)) {
    // Going through the item respects its enabled state and toggles a checkable one, just as a
    // click would.
    item->trigger();
  } else {
    runHandler(id.name);
  }
  return true;
}

bool TBRDQEForm::runCommand(const QString &name) {
  const std::string key = name.toStdString();
  return runCommand(mainwin::CommandId{key});
}

// --- documents ------------------------------------------------------------------------------------------------------

fileinfoclass *TBRDQEForm::currentFileInfo() const { return docs_ ? docs_->currentDocument() : nullptr; }

// docs_ is null while the window is being built and taken down, so these lookups answer null then.
QPlainTextEdit *TBRDQEForm::editViewOf(const fileinfoclass *document) const {
  return docs_ ? docs_->editViewOf(document) : nullptr;
}

ui::EditorControl *TBRDQEForm::mainEditViewOf(fileinfoclass *document) {
  return docs_ ? docs_->editControlOf(document) : nullptr;
}

QTextDocument *TBRDQEForm::emptyDocument() const { return masterDocument_.get(); }

// The title waits until the model is ready; the status part can run as soon as docCommands_
// exists.
void TBRDQEForm::renewCaption() {
  if (model_->ready) setCaption(model_->buildTitleBarText());
  if (docCommands_) docCommands_->showCurrentDocumentStatus();
}

void TBRDQEForm::documentsChanged() {
  syncOpenDocumentsList();
  renewCaption();
}

// Called while the document still exists: the helpers drop what they keep about it. documentClosed
// must follow once docs_ has let it go, or the list stays frozen.
void TBRDQEForm::documentClosing(const fileinfoclass *document) {
  model_->forgetDiskCheck(document);
  if (links_) links_->commands().forget(document);
  if (results_) results_->forgetDocument(document);
  if (panels_) panels_->documentClosing(document);
  removeOpenDocumentListItem(document);
  // Until it has left the document list the list does not follow that list (it would take the document back).
  openedClosing_ = document;
}

void TBRDQEForm::documentClosed() {
  // Cleared first, because syncOpenDocumentsList renews just the title while this is set.
  openedClosing_ = nullptr;
  documentsChanged();
}

void TBRDQEForm::showOpenDocumentsWindow() {
  // The option is set along with the dock, so the next layout does not hide it again.
  model_->options().flags3 |= mainwin::f3OpenDocumentsPanel;
  showOpenDocumentsDock(true);
}

// isHidden asks whether the dock itself was hidden; isVisible would also say no while the main
// window is not on screen.
bool TBRDQEForm::openDocumentsWindowShown() const { return openDocumentsDock_ && !openDocumentsDock_->isHidden(); }

void TBRDQEForm::showOpenDocumentsDock(bool shown) {
  // Read before the change, so that the list is filled when the dock goes from hidden to shown and
  // not at each layout.
  const bool wasShown = !openDocumentsDock_->isHidden();
  openDocumentsDock_->setVisible(shown);
  if (QAction *item = action(mainwin::cmd::viewOpenDocuments)) item->setChecked(shown);
  if (shown && !wasShown) rebuildOpenDocumentsList();
}

void TBRDQEForm::saveRecentLists() {
  if (appState_) ::saveRecentLists(*appState_);
}

// Turns the opener's result into 0 for opened and 1 for anything else; openDocument returns that
// result as it is.
int32_t TBRDQEForm::openFile(const QString &path) {
  return docs_->openFile(fromQString(path), -1, 0) == mainwin::openOpened ? 0 : 1;
}

int32_t TBRDQEForm::openDocument(std::u16string_view fileName, int32_t codePage, uint32_t requestFlags) {
  return docs_->openFile(fileName, codePage, requestFlags);
}

// Opens the saved text as a new document and then gives it its old path, so the file on disk is
// not read.
void TBRDQEForm::openRecoveredDocument(const mainwin::RecoveryDocument &copy) {
  if (docs_->newDocument(-1, 0, copy.text) != mainwin::openOpened) return;
  // The new document was just added at the end of the list.
  fileinfoclass *document = docs_->documents().back();
  document->file.path = copy.fileName;
  // The text may differ from the file on disk, so the document counts as modified. The tabs and
  // the title are renewed afterwards to show this and the path.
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

// Lists the tabs of the first row with path, code page and modified state; the text field stays
// empty, unlike in modifiedDocuments.
std::vector<mainwin::OpenDocumentInfo> TBRDQEForm::firstRowDocuments() {
  std::vector<mainwin::OpenDocumentInfo> list;
  for (const DocumentTab &tab : docs_->tabs().row(0).tabs) {
    // The browser's page source is fetched again, never reopened from its address.
    if ((tab.document->flags & fileinfoclass::flagBrowserSource) != 0) continue;
    list.push_back({tab.document->file.path, tab.document->file.codePage, tab.document->isModified(), {}});
  }
  return list;
}

// Here the text goes along, since the file on disk does not have these changes.
std::vector<mainwin::OpenDocumentInfo> TBRDQEForm::modifiedDocuments() {
  std::vector<mainwin::OpenDocumentInfo> list;
  for (const DocumentTab &tab : docs_->tabs().row(0).tabs) {
    if (!tab.document->isModified()) continue;
    list.push_back({tab.document->file.path, tab.document->file.codePage, true, documentText(*docs_, tab.document)});
  }
  return list;
}

void TBRDQEForm::selectFirstTabs() {
  for (int32_t row = 0; row < mainwin::DocumentTabs::rowCount; ++row) {
    docs_->tabs().selectTabWithIndex(row, 0, mainwin::selectQuiet);
  }
}

void TBRDQEForm::updateTabControls() { docs_->fillEmptyRows(); }

// Without a current document the default title comes back, with its name left as it was
// constructed.
mainwin::TitleDocument TBRDQEForm::titleDocument() {
  mainwin::TitleDocument title;
  if (fileinfoclass *document = currentFileInfo()) {
    document->getNameString(title.name, namestring::fullName);
    title.modified = document->isModified();
  }
  return title;
}

// --- the window -------------------------------------------------------------------------------------------------------

void TBRDQEForm::setStatusPanel(std::u16string_view html) { mainText_->setText(toQString(html)); }

void TBRDQEForm::setLinkPanel(std::u16string_view html) {
  linkText_->setText(toQString(html));
  linkText_->setVisible(!html.empty());
}

void TBRDQEForm::setCaption(std::u16string_view text) { setWindowTitle(toQString(text)); }

bool TBRDQEForm::statusBarVisible() const { return statusBar()->isVisible(); }

void TBRDQEForm::beep() { QApplication::beep(); }

void TBRDQEForm::closeWindow(bool quit) {
  // Set before close(), because closeEvent runs inside that call and passes it to closeQuery_.
  quitting_ = quit;
  close();
}

void TBRDQEForm::dragEnterEvent(QDragEnterEvent *event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TBRDQEForm::dropEvent(QDropEvent *event) {
  std::vector<std::u16string> names;
  for (const QUrl &url : event->mimeData()->urls()) {
    // Web addresses among the dropped items are left out; a drop of nothing else gives an empty
    // list.
    if (url.isLocalFile()) names.push_back(fromQString(url.toLocalFile()));
  }
  event->acceptProposedAction();
  docs_->opener().openDroppedFiles(names);
  renewCaption();
}

// Asks closeQuery_ first; without one the window closes. A refusal returns before anything is
// changed, so the window goes on working with its timers running.
void TBRDQEForm::closeEvent(QCloseEvent *event) {
  const bool accepted = !closeQuery_ || closeQuery_(quitting_);
  if (!accepted) {
    event->ignore();
    return;
  }
  model_->closingAccepted();
  docs_->setClosing();
  docCommands_->commands().closing = true;
  // The timers stop so that neither fires into a window that is being taken down.
  timer1_->stop();
  fiveMinuteTimer_->stop();
  // From here event() drops the hints of menu items instead of writing them to the status bar.
  model_->shuttingDown = true;
  event->accept();
}

void TBRDQEForm::enableQuitTimer() { timer1_->start(); }

void TBRDQEForm::enableFiveMinuteTimer() { fiveMinuteTimer_->start(); }

void TBRDQEForm::timer1Timer() { model_->timer1Timer(); }

void TBRDQEForm::fiveMinuteTimerTimer() { model_->fiveMinuteTimerTimer(); }

// Qt keeps override cursors on a stack: each call with true needs one with false, or the wait
// cursor stays.
void TBRDQEForm::setBusyCursor(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// Makes the menu bar's button for the command that buildMenus leaves out. The command must be in
// the table, as the result of the search is used without a test.
void TBRDQEForm::addDynamicHelpButton() {
  const mainwin::CommandSpec &spec = *mainwin::findCommand(mainwin::cmd::openDynamicHelp);
  auto *button = new QAction(toQString(spec.caption), this);
  button->setObjectName(latin1(mainwin::dynamicHelpButtonName));
  button->setToolTip(toQString(mainwin::dynamicHelpButtonTip));
  button->setShortcut(QKeySequence::fromString(latin1(spec.keys), QKeySequence::PortableText));
  // Bit 12 of flags5 decides whether the button shows; the action exists either way.
  button->setVisible((model_->options().flags5 & (1u << 12)) != 0);
  button->setProperty(commandProperty, latin1(spec.id.name));
  // Runs the handler directly. This action can be the command's first item, and runCommand would
  // then trigger it again.
  connect(button, &QAction::triggered, this, [this] { runHandler(mainwin::cmd::openDynamicHelp.name); });
  actions_[std::string(spec.id.name)].push_back(button);
  menuBar()->addAction(button);
  tools_->help().addAskQuestionItem();
}

void TBRDQEForm::showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) {
  ui::showTipForm(this, std::u16string(text), flagWord, bit, 0);
}

bool TBRDQEForm::runningElevated() const { return sysinfo::isElevated(); }

bool TBRDQEForm::modalWindowOpen() const { return QApplication::activeModalWidget() != nullptr; }

void TBRDQEForm::allowToolbarDragging(bool allowed) {
  for (const auto &[id, bar] : toolbars_) bar->setMovable(allowed);
}

// Gathers the facts about document, selection, undo and clipboard once into a context, then lets
// each command's rule decide from it. This runs often, so the costly questions are kept short.
void TBRDQEForm::updateCommandStates() {
  // Before the test for focus, so the link panel is kept up to date even when no widget of the
  // window has it.
  if (links_) links_->statusUpdate();
  if (focusWidget() == nullptr) return;
  // Text present: a character other than white space (the search stops at the first one).
  static const QRegularExpression nonSpace(QStringLiteral("\\S"));
  // find() gives a null cursor when nothing matches, so a document of blanks and empty lines
  // counts as having no text.
  const bool hasText = !currentEditView_->document()->find(nonSpace).isNull();
  const bool selection = currentEditView_->textCursor().hasSelection();
  const bool shift = (QApplication::keyboardModifiers() & Qt::ShiftModifier) != 0;
  fileinfoclass *current = currentFileInfo();
  mainwin::CommandContext context = mainwin::commandContext(docs_->documents(), current, hasText, selection, shift);
  // Undo and Redo: another writable text control with the focus (a scratch pad) by its own steps; otherwise the
  // current edit view's, or the current document's major change.
  auto *focusedText = qobject_cast<QPlainTextEdit *>(focusWidget());
  // With the caret in a scratch pad, Undo follows the pad's own steps even if the document has
  // none. A read-only text, such as the structure panel, does not count, and the edit view's steps
  // decide.
  if (focusedText != nullptr && focusedText != edit1_ && focusedText != edit2_ && !focusedText->isReadOnly()) {
    context.canUndo = focusedText->document()->isUndoAvailable();
    context.canRedo = focusedText->document()->isRedoAvailable();
  } else {
    context.canUndo = currentEditView_->document()->isUndoAvailable() || (current && current->undoState);
    context.canRedo = currentEditView_->document()->isRedoAvailable() || (current && current->redoState);
  }
  // The clipboard can give no data object at all, hence the test for null.
  const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
  context.clipboardText = clip != nullptr && clip->hasText();
  context.pasteFailures = textServices_ ? textServices_->pasteFailures() : 0;
  // Each command with a rule: its menu item and its buttons.
  for (const mainwin::CommandSpec &spec : mainwin::commandTable()) {
    // A command without a rule keeps the state that other code gave it.
    if (spec.enabled == nullptr) continue;
    auto found = actions_.find(spec.id.name);
    if (found == actions_.end()) continue;
    const bool enabled = spec.enabled(context);
    // The list holds menu items and toolbar buttons alike, so both change together.
    for (QAction *item : found->second) item->setEnabled(enabled);
  }
  // The items other tables make: by object name (a menu by its own action).
  for (const mainwin::ItemRule &rule : mainwin::itemRuleTable()) {
    const QString name = latin1(rule.objectName);
    QAction *item = action(name);
    if (item == nullptr) {
      // A submenu is enabled through the action that stands for it in its parent menu.
      if (auto *submenu = findChild<QMenu *>(name)) item = submenu->menuAction();
    }
    if (item != nullptr) item->setEnabled(rule.enabled(context));
  }
}

void TBRDQEForm::runCommand(const mainwin::QueuedCommand &command) {
  // An open request carries its file as argument; other commands go to the table of internal commands, and a word
  // it does not know is a file name.
  // Queued names open as the queue's requests do: an http: or https: address from the web.
  if (isCommand(command, mainwin::cmdOpen)) {
    openDocument(editor::pathToOpen(command.argument), -1, mainwin::openWebNames);
    return;
  }
  // Made when the first command other than an open request arrives.
  if (!internalCommands_) internalCommands_ = std::make_unique<mainwin::FormInternalCommands>(*this);
  switch (internalCommands_->run(command)) {
    case editor::commandNotRecognised:
      // A word the internal table does not know is tried as the name of a window command, and as a
      // file name or web address when that fails too.
      if (!runCommand(toQString(command.command)))
        openDocument(editor::pathToOpen(command.command), -1, mainwin::openWebNames);
      break;
    case editor::commandStopDraining: model_->stopDraining(); break;
    case editor::commandQuit:
      model_->mode |= mainwin::modeQuit;
      model_->stopDraining();
      break;
    default: break;
  }
}

// Minimised is asked first, since a minimised window can still carry its maximised flag. Full
// screen counts as maximised.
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

// Puts a plan on the widgets and sets the check marks to match. It does not change the options, so
// it can be called again with the same plan.
void TBRDQEForm::applyLayout(const mainwin::LayoutPlan &plan) {
  const auto wrap = plan.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  edit1_->setLineWrapMode(wrap);
  edit2_->setLineWrapMode(wrap);
  // The gutter's bars: line numbers by their option, bookmarks and folds by theirs, all inside the gutter.
  const uint32_t flags4 = model_->options().flags4;
  for (QPlainTextEdit *view : {edit1_, edit2_}) {
    static_cast<SourceEditView *>(view)->setGutterBars(plan.gutter && plan.lineNumbers,
                                                       plan.gutter && (flags4 & mainwin::f4BookmarkBar),
                                                       plan.gutter && (flags4 & mainwin::f4FoldBar));
    static_cast<SourceEditView *>(view)->setCurrentLineHighlight((flags4 & mainwin::f4CurrentLine) != 0);
    view->setProperty("focusLineShown", (flags4 & editorflags::highlightFocusLine) != 0);
    const EditorGlobals *globals = appState_;
    // Column 80 stands in while the view settings are not loaded.
    const int margin = globals && globals->viewSettings ? globals->viewSettings->rightMargin : 80;
    // 0 means no fixed column. With a margin of 80, word wrap alone gives 0 and lines break at the
    // view's width; with wrapAtMargin as well the column is 80.
    static_cast<SourceEditView *>(view)->setWrapColumn(plan.wordWrap && plan.wrapAtMargin ? margin : 0);
    static_cast<SourceEditView *>(view)->setWrapSymbol(plan.wrapSymbol);
  }
  action(mainwin::cmd::optionsWordWrap)->setChecked(plan.wordWrap);
  action(mainwin::cmd::viewLineNumbers)->setChecked(plan.lineNumbers);
  action(mainwin::cmd::viewSplitView)->setChecked(plan.splitView);
  action(mainwin::cmd::viewHorzSplit)->setChecked(plan.splitStacked);
  // Stacking the panes has a meaning just while the view is split.
  action(mainwin::cmd::viewHorzSplit)->setEnabled(plan.splitView);
  action(mainwin::cmd::viewFullScreen)->setChecked(plan.fullScreen);
  // A plan for the views alone ends here: toolbars, docks, status bar and the second pane stay as
  // they are.
  if (plan.viewsOnly) return;
  toolbars_.at(mainwin::ToolbarId::main)->setVisible(plan.mainToolbar);
  toolbars_.at(mainwin::ToolbarId::file)->setVisible(plan.fileToolbar);
  toolbars_.at(mainwin::ToolbarId::editor)->setVisible(plan.editorToolbar);
  auto *messages = findChild<QDockWidget *>("MessagePanelSPX");
  // Read before setVisible, since the default share is given just when the panel comes back and
  // would otherwise undo the user's own size at each layout.
  const bool messagesShown = !messages->isHidden();
  messages->setVisible(plan.messagePanel);
  // Shown again, the Message Window takes its default share beside the results tabs.
  if (plan.messagePanel && !messagesShown && panels_) panels_->sizeMessageWindow();
  findChild<QDockWidget *>("StructureDockablePanelSPX")->setVisible(plan.structurePanel);
  showOpenDocumentsDock(plan.openDocumentsPanel);
  statusBar()->setVisible(plan.statusBar);
  action(mainwin::cmd::viewStatusBar)->setChecked(plan.statusBar);
  if (panels_) panels_->applyLayout();
  if (viewMenu_) viewMenu_->applyLayout(plan);
  // The split view: the second pane beside or below the first.
  if (plan.splitView) {
    editsSplitter_->setOrientation(plan.splitStacked ? Qt::Vertical : Qt::Horizontal);
    tabControl2Panel_->show();
  } else {
    tabControl2Panel_->hide();
    // A hidden pane must not stay current, or commands would work on a view that can't be seen.
    if (currentEditView_ == edit2_) setCurrentEditView(edit1_);
  }
}

// Asks for the panel's own state, so the answer is right even while the main window is not on
// screen.
bool TBRDQEForm::resultsWindowVisible() const { return !resultsPanel_->isHidden(); }

void TBRDQEForm::setResultsWindow(bool visible, int32_t heightPx) {
  resultsPanel_->setVisible(visible);
  if (!visible) return;
  resultsPanel_->setMinimumHeight(ui::scaleToFormDpi(this, mainwin::resultsMinHeight));
  // Before the window has its size the editing area is given room enough to keep the results window's height.
  const int total = resultsSplitter_->height();
  // With a total of 700 and a height of 200 the sizes are 500 and 200. With a total of 300, which
  // is not more than 400, they are 600 and 200; QSplitter fits them to the real height in that
  // proportion, 3 to 1.
  resultsSplitter_->setSizes({total > 2 * heightPx ? total - heightPx : 3 * heightPx, heightPx});
}

// Given back without the form's DPI scaling, so the height can be used again on a screen with
// another scale.
int32_t TBRDQEForm::resultsHeight96() const { return ui::scaleFromFormDpi(this, resultsPanel_->height()); }

int32_t TBRDQEForm::resultsAreaHeight96() const {
  return ui::scaleFromFormDpi(this, centralWidget()->height());
}

int32_t TBRDQEForm::ppi() const { return ui::getControlPpi(this); }

void TBRDQEForm::applyStyle(int32_t style) {
  model_->style = style;
  model_->applyStyle(mainwin::styleAtOnce, -1);
}

void TBRDQEForm::navigateBrowserStartPage() { panels_->navigateBrowser(u"", mainwin::navByMode); }

void TBRDQEForm::saveWindowPlacement() { panels_->keepPlacement(); }

void TBRDQEForm::saveInterfacePositions() { panels_->saveBarsLayout(); }

void TBRDQEForm::applyPalette(int32_t style) {
  QPalette palette;
  // When visualStylePalette has no palette for the style, the standard one is set, which also
  // removes the colours of an earlier style.
  setPalette(visualStylePalette(style, palette) ? palette : QApplication::style()->standardPalette());
}

// --- MainWindowServices ----------------------------------------------------------------------------------------------

void TBRDQEForm::setStatusBarText(std::u16string_view text, uint32_t flags) {
  model_->status().setStatusBarText(text, flags);
}

// The dialog parameters are not used; the model's status object shows the box.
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

// Swaps a document's state for another. The results window drops the old state first, while it
// still exists; without a replacement nothing is dropped there.
std::unique_ptr<fileinfoclass> TBRDQEForm::exchangeDocumentState(fileinfoclass &old,
                                                                 std::unique_ptr<fileinfoclass> replacement) {
  // The old state's messages are of a text that is no longer shown.
  if (results_ && replacement) results_->forgetDocument(&old);
  return docs_->exchange(old, std::move(replacement));
}

// Does one step of the shutdown for each call; the caller decides the order. Steps not named here
// do nothing, and helpers that are already gone are skipped.
void TBRDQEForm::shutdownWork(ShutdownWork work) {
  // A tip without owner would outlive the window.
  if (work == ShutdownWork::closeTipWindow) delete ui::TipForm::current();
  if (panels_ && work == ShutdownWork::takePlacement) panels_->takePlacement();
  if (panels_ && work == ShutdownWork::saveToolBars) panels_->saveBarsLayout();
  if (work == ShutdownWork::saveViews) saveScratchPads();
  // The option words the window changed go back into the settings records before they are written.
  if (work == ShutdownWork::keepLayout) {
    if (links_) links_->saveLinkColumnOptions();
    if (help_) help_->keepSettings();
    if (EditorGlobals *globals = appState_) mainwin::keepWindowOptions(model_->options(), *globals);
  }
  // The document states free their result handles while the engine is still there.
  if (work == ShutdownWork::destroyDocumentStates) docs_->destroyAll();
}

// The document may have closed since the check was asked for. The pointer is compared with the
// open documents and used further only when it is among them.
void TBRDQEForm::checkFileChangedOnDisk(fileinfoclass *document, uint32_t mode) {
  const std::vector<fileinfoclass *> &open = docs_->documents();
  if (std::find(open.begin(), open.end(), document) == open.end()) return;
  docCommands_->commands().checkFileChangedOnDisk(document, mode, nullptr);
}

void TBRDQEForm::setSplashStatus(std::u16string_view text) {
  const std::u16string line(text);
  ::setSplashStatus(line.c_str(), 0);
}

void TBRDQEForm::saveScratchPads() {
  if (viewMenu_) viewMenu_->saveScratchPads();
}

// Ends the start-up. While the program is quitting or has failed it returns early, so onFirstIdle
// does not run then.
void TBRDQEForm::closeSplash() {
  EditorGlobals *globals = appState_;
  if (globals && globals->vol.hasState(volatileclass::stateQuit | volatileclass::stateFatal)) return;
  if (globals) globals->vol.firstIdleStepDone = 1;
  closeSplashForm();
  if (onFirstIdle) onFirstIdle();
}

// --- events -----------------------------------------------------------------------------------------------------------

void TBRDQEForm::onAboutToBlock() {
  // No new idle call when one has run since the last event, when one is already due, or when the
  // waiting loop is a nested one inside runIdle.
  if (idleDone_ || idleTimer_->isActive() || inIdle_) return;
  idleTimer_->start();
}

// Shows a caret position whose display was put off until the program had time.
void TBRDQEForm::idleEveryFifth() {
  mainwin::DocumentCommands &commands = docCommands_->commands();
  if (commands.caretPanelPending()) commands.updateDocumentStatus(mainwin::statusPosition, true, false);
}

// inIdle_ stays set while the work runs, so events handled inside it do not clear idleDone_ in
// eventFilter. idleDone_ is set last and holds until the next event from outside; without it the
// idle timer would wake the loop again and again.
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
  // The second view belongs to tab row 1, anything else to row 0, so the current row follows the
  // view with the focus.
  docs_->setCurrentRow(view == edit2_ ? 1 : 0);
}

// Taking the status tip here keeps QMainWindow from writing it to the status bar itself, where it
// would cover the panels. The empty tip sent when the mouse leaves an item clears the text in the
// same way.
bool TBRDQEForm::event(QEvent *event) {
  // The hint of the command under the mouse goes to the main panel like every status text.
  if (event->type() == QEvent::StatusTip) {
    if (!model_->shuttingDown) setStatusBarText(fromQString(static_cast<QStatusTipEvent *>(event)->tip()), 0);
    return true;
  }
  return QMainWindow::event(event);
}

// Sees the events of the whole application and must let through what it does not handle. It
// returns true for clicks on two status panels and for the mouse's side buttons; focus and paint
// events are noted and passed on.
bool TBRDQEForm::eventFilter(QObject *watched, QEvent *event) {
  // Any event but the idle call's own ends the idle time: the next wait gets an idle call again.
  if (watched != idleTimer_ && !inIdle_) idleDone_ = false;
  // A left click on the line and column panel opens Go to Line; on the insert panel it toggles overwriting.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    // The parent is compared as well, so a widget of the same name elsewhere is not taken for the
    // panel.
    if (watched->objectName() == QLatin1String("StatusBar_Location") && watched->parent() == statusBar()) {
      runCommand(mainwin::cmd::editGoToLine);
      return true;
    }
    if (watched->objectName() == QLatin1String("StatusBar_INS") && watched->parent() == statusBar()) {
      currentEditView_->setOverwriteMode(!currentEditView_->overwriteMode());
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn && (watched == edit1_ || watched == edit2_)) {
    // Compared before the current view changes: typed text is forgotten when the focus goes to the
    // other view, but not when it comes back to the same one from a menu or dialog.
    if (editing_ && watched != currentEditView_) editing_->model().clearTypedText();
    setCurrentEditView(static_cast<QPlainTextEdit *>(watched));
  }
  // The filter runs before the view has painted, so onFirstPaint is put off to the next round of
  // the event loop. painted_ makes this happen once.
  if (event->type() == QEvent::Paint && !painted_ && watched == edit1_->viewport()) {
    painted_ = true;
    if (onFirstPaint) QTimer::singleShot(0, this, [this] { onFirstPaint(); });
  }
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
    auto *press = static_cast<QMouseEvent *>(event);
    const bool back = press->button() == Qt::BackButton, forward = press->button() == Qt::ForwardButton;
    auto *widget = static_cast<QWidget *>(watched);
    // Dialogs and other windows keep their side buttons. In this window the press is taken even
    // without Ctrl, and it then does nothing.
    if ((back || forward) && widget->window() == this) {
      // Side buttons over the editors: with Ctrl they move through the document tabs.
      if ((press->modifiers() & Qt::ControlModifier) != 0 && model_->ready) selectNeighbourTab(back ? -1 : 1);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
