/*
 * Puts the batch wizard's window on screen and carries commands between its widgets and the model,
 * a BatchWizardWindow that is given the form as its view. Clicks, keys and drops lead to calls on
 * model_, and the view methods near the end, such as rowsChanged and paneChanged, draw what the
 * model reports. The list view keeps no targets itself: rows_ borrows pointers from the model's
 * list, and each row stores its index into rows_. Optional callbacks supply some dialogs; where
 * one is unset, the form shows a message, uses its own dialog or does nothing.
 */
#include "wizard/window/qt/batch_wizard_form.h"

#include "platform/dialog.h"
#include "platform/shell_open.h"
#include "platform/text.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/command_menus.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/list_editor_view.h"
#include "wizard/core/target_adding.h"
#include "wizard/window/target_properties_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Passes the length along with the pointer, so the view need not end in a null. The QString holds
// its own copy and may outlive the text it came from.
QString q(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
QString q(const StrStore &text) { return q(text.view()); }
StrStore s(const QString &text) { return StrStore(text.toStdU16String()); }

// Both times are in milliseconds: the progress timer ticks every 0.75 seconds, and statistics stay
// in the info panel for 10 seconds.
constexpr int progressInterval = 750;
constexpr int statisticsShown = 10000;

// The colours of the pane's marked lines: 1 dark red, 3 navy, both on white.
QTextCharFormat lineFormat(int kind) {
  // Kind 0 keeps the default format and so follows the pane's palette. The fixed white background
  // keeps the dark text readable when that palette is dark. A kind without a colour of its own,
  // such as 2, gets the white background alone.
  QTextCharFormat format;
  if (kind == 1) format.setForeground(QColor(0x80, 0, 0));
  if (kind == 3) format.setForeground(QColor(0, 0, 0x80));
  if (kind != 0) format.setBackground(Qt::white);
  return format;
}

// The letters come in the fixed order I, N, F, whatever the bits' order: a target with
// includeSubfolders and followLinks gives "IF", one with none of the three an empty cell.
QString flagsText(const BatchWizTargetClass &target) {
  QString text;
  if (target.targetflags & targetflag::includeSubfolders) text += u'I';
  if (target.targetflags & targetflag::neverValidate) text += u'N';
  if (target.targetflags & targetflag::followLinks) text += u'F';
  return text;
}

} // namespace

// Runs work on the application's main thread and returns only when it has finished. The main
// thread must be free to process events meanwhile: if it is itself waiting for the calling thread,
// neither goes on.
void QtMainThread::runSynchronously(const std::function<void()> &work) {
  QCoreApplication *app = QCoreApplication::instance();
  // On the main thread the work is called directly, since a blocking queued call to one's own
  // thread would wait for itself for ever. Without an application object there is no event loop to
  // queue to, so the work runs on the caller's thread.
  if (!app || QThread::currentThread() == app->thread()) {
    work();
    return;
  }
  // The lambda may hold work by reference because this call blocks until the lambda has run.
  QMetaObject::invokeMethod(app, [&work] { work(); }, Qt::BlockingQueuedConnection);
}

TBatchWizardForm::TBatchWizardForm(BatchWizardState &state, BatchWizTargetList &list, QWidget *owner)
    : QMainWindow(owner, Qt::Window) {
  setObjectName(QStringLiteral("TBatchWizardForm"));
  setMinimumSize(615, 500);
  setAcceptDrops(true);
  pages_ = new QTabWidget(this);
  listView_ = new QTreeWidget(pages_);
  listView_->setObjectName(QStringLiteral("TargetListView"));
  listView_->setHeaderLabels({QStringLiteral("Target"), QStringLiteral("Proc"), QStringLiteral("Flags"),
                              QStringLiteral("Results"), QStringLiteral("Full Target")});
  listView_->setRootIsDecorated(false);
  listView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  listView_->setAllColumnsShowFocus(true);
  listView_->setSortingEnabled(true); // a header's click sorts by its column, again the other way
  // Column -1 means no sorting, so the rows stay in the order rowsChanged adds them until the user
  // clicks a header.
  listView_->sortByColumn(-1, Qt::AscendingOrder);
  const int widths[] = {125, 40, 45, 55, 300};
  for (int i = 0; i < 5; ++i) listView_->setColumnWidth(i, widths[i]);
  // The order of these addTab calls fixes the tab numbers used elsewhere: 0 is the target list, 1
  // its options, 2 the exclusions, 3 the advanced page and 4 the progress. showPage,
  // commandsChanged, keyPressEvent and the help command depend on them.
  pages_->addTab(listView_, QStringLiteral("Target List"));
  pages_->addTab(buildOptionsPage(), QStringLiteral("Target List Options"));
  pages_->addTab(buildExclusionsPage(), QStringLiteral("Exclusions"));
  pages_->addTab(buildAdvancedPage(), QStringLiteral("Advanced"));
  auto *progress = new QWidget(pages_);
  auto *progressLayout = new QVBoxLayout(progress);
  pane_ = new QPlainTextEdit(progress);
  pane_->setObjectName(QStringLiteral("BatchProgressEdit"));
  pane_->setReadOnly(true);
  pane_->setLineWrapMode(QPlainTextEdit::NoWrap);
  bar_ = new QProgressBar(progress);
  bar_->setRange(0, 100);
  bar_->setValue(0);
  progressLayout->addWidget(pane_);
  progressLayout->addWidget(bar_);
  pages_->addTab(progress, QStringLiteral("Batch Progress"));

  auto *central = new QWidget(this);
  auto *layout = new QVBoxLayout(central);
  layout->addWidget(pages_);
  auto *bottom = new QHBoxLayout;
  info_ = new QLabel(central);
  info_->setObjectName(QStringLiteral("ToolHTMLabel"));
  info_->setTextFormat(Qt::RichText);
  info_->setOpenExternalLinks(true);
  changeButton_ = new QPushButton(QStringLiteral("Change..."), central);
  changeButton_->setObjectName(QStringLiteral("ChangeToolButton"));
  bottom->addWidget(info_, 1);
  bottom->addWidget(changeButton_);
  layout->addLayout(bottom);
  setCentralWidget(central);
  statusBar()->showMessage(QStringLiteral("Brindle Batch Wizard"));

  // The model receives this form as its view, so the pages, pane and labels are built before it.
  // The menus and the calls further down read model_, so they come after it.
  model_ = std::make_unique<BatchWizardWindow>(state, list, *this);
  model_->mainThread = &mainThread_;
  // Handles waiting events for at most about 10 milliseconds per call. Clicks and timers are
  // delivered here too, so handlers of this form can call into the model while the model is still
  // inside the work that pumps.
  model_->pumpEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); };
  // fileName goes both ways: it is the name offered in the dialog, and it is replaced only when
  // the user picks a file. On false it keeps its old value.
  model_->chooseListFile = [this](bool save, StrStore &fileName) {
    ui::FileDialogSetup setup;
    setup.kind = save ? ui::FileDialogKind::save : ui::FileDialogKind::open;
    ui::setFileDialogFilter(&setup, u"Batch Wizard Target Lists (*.lst)", u"*.lst", u"lst");
    setup.fileName = std::u16string(fileName.view());
    std::u16string chosen;
    if (!ui::runFileDialog(this, setup, chosen)) return false;
    fileName = StrStore(chosen);
    return true;
  };
  buildMenus();
  // The timer is only prepared here; setProgressTimer starts and stops it.
  timer_ = new QTimer(this);
  timer_->setInterval(progressInterval);
  connect(timer_, &QTimer::timeout, this, [this] { model_->progressTimerTick(); });
  // A single shot brings the tool text back after statistics were shown. setInfoPanel starts this
  // timer, so it has to exist before that method is called with change false.
  statsTimer_ = new QTimer(this);
  statsTimer_->setSingleShot(true);
  connect(statsTimer_, &QTimer::timeout, this, [this] { model_->updateInfoPanel(nullptr, infopanel::toolText); });
  connect(changeButton_, &QPushButton::clicked, this, [this] { showOptionsDialog(wizardoptionsat::toolPage); });
  connect(listView_, &QTreeWidget::itemSelectionChanged, this, [this] { commandsChanged(); });
  // A double click makes the same choice as Return in keyPressEvent: the openInEditorOnEnter flag
  // decides between the editor and the properties. Change both together.
  connect(listView_, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (model_->options().flags & wizardviewflag::openInEditorOnEnter)
      model_->selectionCommand(selectioncommand::openInEditor);
    else
      showTargetProperties();
  });
  listView_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The position arrives in the viewport's coordinates, not the widget's, so the viewport maps it.
  // Mapping through listView_ would shift the menu by the height of the header.
  connect(listView_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { wizardPopup_->exec(listView_->viewport()->mapToGlobal(at)); });
  pane_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pane_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { progressPopup_->exec(pane_->viewport()->mapToGlobal(at)); });
  setPaneWordWrap(model_->options().flags & wizardviewflag::wordWrap);
  // textEdited fires for the user's typing but not for setText, so filling the page in
  // showListOptions does not mark the list as modified. For the same reason code that calls
  // setText for the user, as browseFile does, must call markModified itself.
  for (QLineEdit *edit : {reportFile_, reportScripts_, styleSheet_, functions_, bwo_, veo_, footer_, caseInsensitive_,
                          processOnly_, checkOnlyLinks_, exclude_, excludeLinks_})
    connect(edit, &QLineEdit::textEdited, this, [this] { model_->markModified(); });
  // Unlike textEdited, toggled also fires when code calls setChecked. loadingOptions_ tells the
  // two apart, so only a change by the user stores the page.
  for (QCheckBox *box : {noMediaTypeCheck_, ignoreQueries_, dontCrawlNoFollow_})
    connect(box, &QCheckBox::toggled, this, [this] {
      if (!loadingOptions_) model_->syncOptionsPage(optionspage::store);
    });

  // Fills the pane with the lines the model already holds, all of them counted as added. These
  // first calls come last because they need the widgets, the timers and the menu actions;
  // rowsChanged, for one, ends in commandsChanged, which looks up the play action.
  paneChanged(0, false, model_->paneLines().size());
  model_->setCaption(captionflag::withoutListFile);
  model_->syncOptionsPage(0);
  model_->updateInfoPanel(nullptr, infopanel::toolText);
  model_->updateStatusBar(statusbar::listCount);
  rowsChanged();
  resize(760, 560);
}

// The model holds a reference to this form, so it is released here, while the form's members and
// child widgets still exist. Left to the members' own destruction, it would go after this body, in
// an order set by the class declaration.
TBatchWizardForm::~TBatchWizardForm() { model_.reset(); }

// The page must be the widget whose layout is the given form, because addBrowseButton later finds
// the form through the edit's parent.
QLineEdit *TBatchWizardForm::addEdit(QWidget *page, QFormLayout *form, const char *name, const QString &label) {
  auto *edit = new QLineEdit(page);
  edit->setObjectName(QString::fromLatin1(name));
  form->addRow(label, edit);
  return edit;
}

// Puts a "..." button beside an edit that already sits in a form row. The edit and the button move
// into a new line widget, which takes the edit's old cell, so the row's label and place stay as
// they were. Call it once per edit: afterwards the edit's parent is that line, whose layout is not
// a form.
void TBatchWizardForm::addBrowseButton(QLineEdit *edit, const char *name, const std::function<void()> &run) {
  auto *row = edit->parentWidget();
  auto *button = new QToolButton(row);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QStringLiteral("..."));
  auto *form = qobject_cast<QFormLayout *>(row->layout());
  if (form) {
    int index = -1;
    QFormLayout::ItemRole role;
    // The position has to be read while the edit is still in the form. The edit must then leave
    // its cell before setWidget, because QFormLayout does not put a widget into an occupied cell.
    form->getWidgetPosition(edit, &index, &role);
    auto *line = new QWidget(row);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    form->removeWidget(edit);
    edit->setParent(line);
    button->setParent(line);
    layout->addWidget(edit);
    layout->addWidget(button);
    form->setWidget(index, QFormLayout::FieldRole, line);
  }
  connect(button, &QToolButton::clicked, this, run);
}

// Lets the user pick one file, or several, and writes the choice into the edit. A cancelled dialog
// or the same choice again leaves the list unmarked.
void TBatchWizardForm::browseFile(QLineEdit *edit, const char16_t *typeName, const char16_t *mask,
                                  const char16_t *extension, const char16_t *title, bool several) {
  ui::FileDialogSetup setup;
  setup.kind = ui::FileDialogKind::open;
  setup.multiSelect = several;
  setup.title = title;
  ui::setFileDialogFilter(&setup, typeName, mask, extension);
  const std::u16string current = edit->text().toStdU16String();
  // A single file name is offered again in the dialog. A value with a semicolon names several
  // files and cannot be offered as one, so the dialog opens in the current list file's folder, as
  // it does for an empty edit. For "/a/lists/x.lst" the last slash is at 8, so the first 9
  // characters, "/a/lists/", are taken. Without a slash, npos + 1 wraps to 0 and the folder is
  // empty.
  if (!current.empty() && current.find(u';') == std::u16string::npos)
    setup.fileName = current;
  else
    setup.folder = std::u16string(model_->options().currentListFile.view().substr(
        0, model_->options().currentListFile.view().rfind(u'/') + 1));
  ui::FileDialogChoice choice;
  if (!ui::runFileDialog(this, setup, choice) || choice.files.empty()) return;
  std::u16string joined;
  // The separator goes before every file but the first, so "a.cfg" and "b.cfg" give "a.cfg;b.cfg"
  // with no semicolon at either end.
  for (const std::u16string &file : choice.files) joined += (joined.empty() ? u"" : u";") + file;
  if (edit->text().toStdU16String() == joined) return;
  edit->setText(q(joined));
  // setText does not emit textEdited, so the change has to be reported here.
  model_->markModified();
}

// Compares the text before and after, so a list editor that leaves the field as it was does not
// mark the target list as modified.
void TBatchWizardForm::editList(QLineEdit *edit) {
  const QString before = edit->text();
  ui::editTextWithListEditor(this, listEditor_, edit, u';');
  if (edit->text() != before) model_->markModified();
}

// Runs from the constructor before model_ exists. The handlers connected here may use model_
// because they run only on a click, but nothing in the body itself may touch it.
QWidget *TBatchWizardForm::buildOptionsPage() {
  auto *page = new QWidget(pages_);
  auto *layout = new QVBoxLayout(page);
  auto *files = new QGroupBox(QStringLiteral("File Options"), page);
  auto *fileForm = new QFormLayout(files);
  reportFile_ = addEdit(files, fileForm, "HTMLReportFilenameEdit", QStringLiteral("HTML report file:"));
  reportScripts_ = addEdit(files, fileForm, "HTMLReportScriptsEdit", QStringLiteral("Report scripts:"));
  styleSheet_ = addEdit(files, fileForm, "HTMLReportCSSFilenameEdit", QStringLiteral("External CSS file:"));
  functions_ = addEdit(files, fileForm, "FunctionsFilenameEdit", QStringLiteral("Functions files:"));
  bwo_ = addEdit(files, fileForm, "BWOFilenameEdit", QStringLiteral("Batch Wizard Options (BWO) file:"));
  footer_ = addEdit(files, fileForm, "HTMLReportFooterFilenameEdit", QStringLiteral("Report footer file:"));
  veo_ = addEdit(files, fileForm, "VEOFilenameEdit", QStringLiteral("Vizavodod Uzazaz Options (VEO) file:"));
  auto *other = new QGroupBox(QStringLiteral("Other Options"), page);
  auto *otherForm = new QFormLayout(other);
  caseInsensitive_ = addEdit(other, otherForm, "CITargetStringsEdit", QStringLiteral("Case insensitive targets:"));
  processOnly_ = addEdit(other, otherForm, "ProcessOnlyTargetsEdit", QStringLiteral("Process only targets:"));
  checkOnlyLinks_ = addEdit(other, otherForm, "CheckOnlyLinkStringsEdit", QStringLiteral("Check only links:"));
  auto *all = new QPushButton(QStringLiteral("All"), other);
  all->setObjectName(QStringLiteral("CIAllButton"));
  otherForm->addRow(QString(), all);
  connect(all, &QPushButton::clicked, this, [this] {
    if (dialog::messageBox(this, u"All targets can be compared case insensitively by simply setting this field to "
                                 u"\"*\".\n\nWould you like to do this?",
                           u"Brindle: Set Field to \"*\"?", dialog::MB_YESNO | dialog::MB_ICONQUESTION) != dialog::IDYES)
      return;
    // The comparison has to come before setText; afterwards the field always holds "*" and a real
    // change could not be told from none.
    if (caseInsensitive_->text() != QStringLiteral("*")) model_->markModified();
    caseInsensitive_->setText(QStringLiteral("*"));
  });
  // The browse buttons come after all the addEdit calls of the page. Each one replaces the edit's
  // cell in its existing row, so the order of these calls does not affect the layout.
  addBrowseButton(reportFile_, "BrowseHTMLReportFilenameSpeedBtn", [this] {
    browseFile(reportFile_, u"HTML Files (*.html,*.htm;*.xhtml)", u"*.html;*.htm;*.xhtml", u"html",
               u"Specify HTML Validation Report File", false);
  });
  addBrowseButton(reportScripts_, "HTMLReportScriptsEditButton", [this] { editList(reportScripts_); });
  addBrowseButton(styleSheet_, "BrowseHTMLReportCSSFilenameSpeedBtn", [this] {
    browseFile(styleSheet_, u"CSS Files (*.css)", u"*.css", u"css", u"Specify External CSS File", false);
  });
  addBrowseButton(functions_, "BrowseFunctionsFilenameSpeedBtn", [this] {
    browseFile(functions_, u"User Function Files (*.cfg,*.txt)", u"*.cfg;*.txt", u"cfg",
               u"Specify Batch Wizard Functions Files", true);
  });
  addBrowseButton(bwo_, "BrowseBWOFilenameSpeedBtn", [this] {
    browseFile(bwo_, u"Batch Wizard Options (*.bwo)", u"*.bwo", u"bwo", u"Specify Batch Wizard Options (BWO) File", false);
  });
  addBrowseButton(footer_, "BrowseHTMLFooterFilenameSpeedBtn", [this] {
    browseFile(footer_, u"HTML Files (*.html,*.htm;*.xhtml)", u"*.html;*.htm;*.xhtml", u"html",
               u"Specify HTML Validation Report Footer File", false);
  });
  addBrowseButton(veo_, "BrowseVEOFilenameSpeedBtn", [this] {
    browseFile(veo_, u"Vizavodod Uzazaz Options (*.veo)", u"*.veo", u"veo",
               u"Specify Vizavodod Uzazaz Options (VEO) File", false);
  });
  addBrowseButton(processOnly_, "ProcessOnlyTargetsEditButton", [this] { editList(processOnly_); });
  addBrowseButton(checkOnlyLinks_, "CheckOnlyLinksEditButton", [this] { editList(checkOnlyLinks_); });
  layout->addWidget(files);
  layout->addWidget(other);
  layout->addStretch();
  return page;
}

QWidget *TBatchWizardForm::buildExclusionsPage() {
  auto *page = new QWidget(pages_);
  auto *layout = new QVBoxLayout(page);
  auto *box = new QGroupBox(QStringLiteral("Exclusions"), page);
  auto *form = new QFormLayout(box);
  exclude_ = addEdit(box, form, "ExcludeStringsEdit", QStringLiteral("Exclude targets:"));
  excludeLinks_ = addEdit(box, form, "ExcludeLinkStringsEdit", QStringLiteral("Exclude links:"));
  auto *note = new QLabel(QStringLiteral("NOTE: The wildcard character \"*\" (an asterisk) may be used at the beginning "
                                         "and/or end of each string."),
                          box);
  note->setWordWrap(true);
  form->addRow(note);
  addBrowseButton(exclude_, "ExcludeTargetsEditButton", [this] { editList(exclude_); });
  addBrowseButton(excludeLinks_, "ExcludeLinksEditButton", [this] { editList(excludeLinks_); });
  layout->addWidget(box);
  layout->addStretch();
  return page;
}

// The defaults named in the labels are not set here. The boxes start unchecked and get their ticks
// from showListOptions.
QWidget *TBatchWizardForm::buildAdvancedPage() {
  auto *page = new QWidget(pages_);
  auto *layout = new QVBoxLayout(page);
  auto *box = new QGroupBox(QStringLiteral("Advanced Options"), page);
  auto *inner = new QVBoxLayout(box);
  noMediaTypeCheck_ = new QCheckBox(QStringLiteral("Disable link media type checking (default: unchecked)"), box);
  noMediaTypeCheck_->setObjectName(QStringLiteral("DisableLinkMediaTypeChecking"));
  ignoreQueries_ = new QCheckBox(QStringLiteral("Ignore query strings when following links (default: checked)"), box);
  ignoreQueries_->setObjectName(QStringLiteral("IgnoreQueryStringsWhenFollowingLinks"));
  dontCrawlNoFollow_ =
      new QCheckBox(QStringLiteral("Don't crawl and validate \"a\" links with rel=\"nofollow\" (default: unchecked)"), box);
  dontCrawlNoFollow_->setObjectName(QStringLiteral("DontCrawlNoFollow"));
  for (QCheckBox *check : {noMediaTypeCheck_, ignoreQueries_, dontCrawlNoFollow_}) inner->addWidget(check);
  layout->addWidget(box);
  layout->addStretch();
  return page;
}

void TBatchWizardForm::setPaneWordWrap(bool wrap) {
  pane_->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TBatchWizardForm::autoSizeColumns() {
  for (int i = 0; i < listView_->columnCount(); ++i) listView_->resizeColumnToContents(i);
}

// Looks up the progress tab through the pane's parent instead of a fixed number. When no widget
// has the focus, focusWidget gives null, the cast passes it on as null and the target list is
// selected.
void TBatchWizardForm::selectAllClicked() {
  // The progress text on its page, an edit's text where one has the focus, else every target.
  if (pages_->currentIndex() == pages_->indexOf(pane_->parentWidget())) {
    pane_->selectAll();
  } else if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
    edit->selectAll();
  } else {
    listView_->selectAll();
  }
}

// Creates the actions, binds their handlers and hooks the menus that refresh on opening. It reads
// the model's options for the toolbar, so model_ must be set already.
void TBatchWizardForm::buildMenus() {
  commands_.build(this, menuBar(), wizardCommandTable(), false);
  bindCommands();
  wizardPopup_ = commands_.menu(WizardMenu::targetPopup);
  progressPopup_ = commands_.menu(WizardMenu::progressPopup);
  recentMenu_ = commands_.menu(WizardMenu::fileRecentLists);
  // The entries are made anew at each opening, so a change to recentLists needs no call to update
  // the menu.
  connect(recentMenu_, &QMenu::aboutToShow, this, [this] { buildRecentMenu(recentMenu_, true); });
  recentPopup_ = commands_.menu(WizardMenu::recentListsPopup);
  // These two commands must be in the popup before it first opens: buildRecentMenu keeps them and
  // inserts the recent lists before the first one.
  recentPopup_->addAction(action(wizcmd::fileOpenExistingList));
  recentPopup_->addAction(action(wizcmd::fileClearRecentLists));
  connect(recentPopup_, &QMenu::aboutToShow, this, [this] { buildRecentMenu(recentPopup_, false); });
  // The check marks as the options hold them when a menu opens.
  const auto checks = [this](WizardMenu menu, std::function<void()> show) {
    connect(commands_.menu(menu), &QMenu::aboutToShow, this, std::move(show));
  };
  checks(WizardMenu::view, [this] {
    action(wizcmd::viewLargeIcons)->setChecked(model_->options().flags & wizardviewflag::largeIcons);
    action(wizcmd::viewToolbar)->setChecked(model_->options().flags & wizardviewflag::showToolbar);
  });
  // offlineMode is an optional callback; when it is unset, the item shows no check mark.
  checks(WizardMenu::options, [this] { action(wizcmd::optionsOfflineMode)->setChecked(offlineMode && offlineMode()); });
  checks(WizardMenu::progressPopup, [this] {
    action(wizcmd::progressAutoScroll)->setChecked(model_->windowFlags & wizardwindow::autoScroll);
    action(wizcmd::progressWordWrap)->setChecked(model_->options().flags & wizardviewflag::wordWrap);
  });
  // The one command acts on the text or on the targets depending on the page, as selectAllClicked
  // decides, so its caption and tip are chosen by the same test each time the menu opens.
  checks(WizardMenu::target, [this] {
    QAction *selectAll = action(wizcmd::targetSelectAll);
    const bool progressPage = pages_->currentIndex() == pages_->indexOf(pane_->parentWidget());
    selectAll->setText(progressPage ? QStringLiteral("&Select All") : QStringLiteral("&Select All Targets"));
    selectAll->setStatusTip(progressPage ? QStringLiteral("Select all text. (Ctrl+A)")
                                         : QStringLiteral("Select all targets. (Ctrl+A)"));
  });
  checks(WizardMenu::targetPopup, [this] { commandsChanged(); });

  QToolBar *tools = addToolBar(QStringLiteral("Batch Wizard"));
  // The toolbar command finds the bar again by exactly this name, so the two strings must stay the
  // same.
  tools->setObjectName(QStringLiteral("WiardToolBar"));
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  commands_.addToolButtons(tools, wizardButtonTable());
  playButton_ = qobject_cast<QToolButton *>(tools->widgetForAction(action(wizcmd::play)));
  tools->setVisible(model_->options().flags & wizardviewflag::showToolbar);
}

// Ties each command to its handler. Commands that appear in several menus have an id for each
// place, and the loops give those ids the same handler so that they behave alike.
void TBatchWizardForm::bindCommands() {
  using namespace wizcmd;
  const auto on = [this](WizardCommandId id, std::function<void()> handler) {
    commands_.setHandler(id, std::move(handler));
  };
  // Returns a handler that carries its own copy of flags, because the handler runs long after this
  // call has ended.
  const auto selection = [this](uint32_t flags) { return [this, flags] { model_->selectionCommand(flags); }; };
  on(fileNew, [this] { model_->newList(); });
  on(fileOpen, [this] { model_->openTargetList(nullptr, openlist::choose, nullptr); });
  on(fileSave, [this] { model_->saveList(false, nullptr); });
  on(fileSaveAs, [this] { model_->saveList(true, nullptr); });
  on(fileOpenExistingList, [this] { model_->openTargetList(nullptr, openlist::choose, nullptr); });
  on(fileClearRecentLists, [this] {
    if (dialog::messageBox(this, u"Are you sure you want to clear the recent target lists?",
                           u"Brindle Batch Wizard: Clear Recent Target Lists?", dialog::MB_YESNO) != dialog::IDYES) {
      setStatusText(u"Canceled.");
      return;
    }
    // Only the stored list is emptied; the menu entries go when a recent menu is next opened.
    model_->options().recentLists.clear();
    setStatusText(u"Recent target lists cleared.");
  });
  on(fileClose, [this] { model_->newList(); });
  // The model decides which report to open and calls back with its path; the form supplies only
  // the way to open it.
  on(fileReopenLastReport,
     [this] { model_->reopenLastReport([](const StrStore &path) { shellopen::openDocument(path.view()); }); });
  on(fileStartProcessing, [this] { model_->startClicked(true); });
  on(filePauseProcessing, [this] { model_->pauseClicked(); });
  on(fileStopProcessing, [this] { model_->stopClicked(); });
  on(fileExit, [this] { hide(); });
  on(viewLargeIcons, [this] { model_->options().flags ^= wizardviewflag::largeIcons; });
  on(viewToolbar, [this] {
    // The flag is flipped first and then read back, so the bar follows the stored option and not
    // its own visibility.
    model_->options().flags ^= wizardviewflag::showToolbar;
    if (QToolBar *bar = findChild<QToolBar *>(QStringLiteral("WiardToolBar")))
      bar->setVisible(model_->options().flags & wizardviewflag::showToolbar);
  });
  on(selectionProcessYes, selection(selectioncommand::processYes));
  on(selectionProcessNo, selection(selectioncommand::processNo));
  on(selectionSetI, selection(selectioncommand::setSubfolders));
  on(selectionClearI, selection(selectioncommand::clearSubfolders));
  on(selectionSetN, selection(selectioncommand::setNeverValidate));
  on(selectionClearN, selection(selectioncommand::clearNeverValidate));
  on(selectionOpen, selection(selectioncommand::openInEditor));
  on(popupOpen, selection(selectioncommand::openInEditor));
  for (WizardCommandId id : {selectionDelete, targetDelete, popupDelete}) on(id, [this] { model_->deleteSelected(); });
  for (WizardCommandId id : {targetAddFile, popupAddFile}) on(id, [this] { addFilesClicked(); });
  for (WizardCommandId id : {targetAddFolder, popupAddFolder}) on(id, [this] { addFolderClicked(); });
  for (WizardCommandId id : {targetAddUrl, popupAddUrl}) on(id, [this] { addUrlClicked(); });
  for (WizardCommandId id : {allProcessYes, popupAllYes}) on(id, [this] { model_->allTargets(true); });
  for (WizardCommandId id : {allProcessNo, popupAllNo}) on(id, [this] { model_->allTargets(false); });
  // The prefix is needed: inside this class the bare name targetProperties finds the form's
  // callback before the command id brought in by the using directive.
  for (WizardCommandId id : {wizcmd::targetProperties, popupProperties}) on(id, [this] { showTargetProperties(); });
  on(targetSelectAll, [this] { selectAllClicked(); });
  on(optionsWizard, [this] { showOptionsDialog(0); });
  on(optionsEngine, [this] { showOptionsDialog(wizardoptionsat::engineOptions); });
  on(optionsConfigurationEditor, [this] { showOptionsDialog(wizardoptionsat::configurationEditor); });
  for (WizardCommandId id : {optionsAutoSizeColumns, popupAutoSize}) on(id, [this] { autoSizeColumns(); });
  // The setting belongs to the editor, so it is switched through a callback. Without one the user
  // is told where to find it.
  on(optionsOfflineMode, [this] {
    if (toggleOfflineMode)
      toggleOfflineMode();
    else
      dialog::messageBox(this, u"Offline Mode is switched in the editor's Options menu.", u"Brindle: Offline Mode",
                         dialog::MB_OK | dialog::MB_ICONINFORMATION);
  });
  on(helpWizard, [this] {
    // Tabs 1 and 2 have topics of their own; the others open the wizard's main topic.
    const int page = pages_->currentIndex();
    openHelp(page == 1 ? u"wizard_target_list_options_tab.htm" : page == 2 ? u"wizard_exclusions_tab.htm"
                                                                           : u"wizard_main.htm");
  });
  on(helpWizardTips, [this] { openHelp(u"wizard_tips.htm"); });
  on(helpAbout, [this] {
    if (showAbout)
      showAbout();
    else
      dialog::messageBox(this, u"Brindle Professional 2026 (v26.0200)", u"About Brindle", dialog::MB_OK);
  });
  on(popupStart, [this] { model_->startClicked(true); });
  on(popupStop, [this] { model_->stopClicked(); });
  on(progressAutoScroll, [this] { model_->windowFlags ^= wizardwindow::autoScroll; });
  on(progressWordWrap, [this] {
    model_->options().flags ^= wizardviewflag::wordWrap;
    setPaneWordWrap(model_->options().flags & wizardviewflag::wordWrap);
  });
  on(progressSelectAll, [this] { pane_->selectAll(); });
  on(targetAdd, [this] { addTargetPrompt(false); });
  // Start, Pause and Resume are one button, enabled apart from the menu's Start.
  on(play, [this] { model_->startClicked(true); });
}

void TBatchWizardForm::openHelp(const std::u16string &topic) {
  if (openHelpTopic) {
    openHelpTopic(topic);
    return;
  }
  dialog::messageBox(this, u"The help of the Batch Wizard is not available without the engine library.",
                     u"Brindle: Help Not Available", dialog::MB_OK | dialog::MB_ICONINFORMATION);
}

// Rebuilds the part of the menu above its two own commands each time it opens. shortened limits
// the length of the captions, not the path that is opened.
void TBatchWizardForm::buildRecentMenu(QMenu *menu, bool shortened) {
  // The recent lists, then a separator, before the menu's own commands.
  QAction *fixed[] = {action(wizcmd::fileOpenExistingList), action(wizcmd::fileClearRecentLists)};
  // Everything but the two fixed commands is deleted, including the separator of the last opening.
  // actions() returns a list of its own, so deleting an action, which also takes it out of the
  // menu, does not disturb the loop.
  for (QAction *item : menu->actions())
    if (item != fixed[0] && item != fixed[1]) delete item;
  const std::vector<StrStore> recent = model_->options().recentLists;
  // The limit of 15 counts places in the stored list, so an empty entry uses up a place without
  // showing.
  for (size_t i = 0; i < recent.size() && i < 15; ++i) {
    if (recent[i].isEmpty()) continue;
    QString caption = q(recent[i]);
    // The end of the path is kept, since it holds the file name. A caption of 100 characters
    // becomes "..." and its last 87, which is 90 in all; one of exactly 90 stays whole. The status
    // tip still gives the full path.
    if (shortened && caption.size() > 90) caption = QStringLiteral("...") + caption.right(87);
    auto *item = new QAction(caption, menu);
    menu->insertAction(fixed[0], item);
    item->setStatusTip(QStringLiteral("Open \"%1\".").arg(q(recent[i])));
    // The handler holds its own copy of the name, because the model's list may change between
    // building the menu and the click.
    const StrStore name = recent[i];
    connect(item, &QAction::triggered, this, [this, name] { model_->openTargetList(&name, openlist::named, nullptr); });
  }
  // More than two actions means that at least one recent list was added. The separator goes before
  // the first fixed command, so it lands after the entries; an empty history shows none.
  if (menu->actions().size() > 2) menu->insertSeparator(fixed[0]);
}

// Return and Enter count only when the target list has the focus. Any other key, and these two
// elsewhere, go to the base class.
void TBatchWizardForm::keyPressEvent(QKeyEvent *event) {
  if (pages_->currentIndex() == 0 && listView_->hasFocus()) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      if (selectedTargets().empty())
        dialog::messageBox(this, u"There are no selected targets. Please select a target before trying to view its "
                                 u"properties.",
                           u"Brindle: No Selected Targets", dialog::MB_OK | dialog::MB_ICONINFORMATION);
      else if (model_->options().flags & wizardviewflag::openInEditorOnEnter)
        model_->selectionCommand(selectioncommand::openInEditor);
      else
        showTargetProperties();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

// Opens the properties of the first selected target only, first in the list's order and not the
// view's. A result of 0 from the callback means the target was changed, so the list is marked and
// redrawn. With nothing selected it returns silently; keyPressEvent gives its own message before
// coming here.
void TBatchWizardForm::showTargetProperties() {
  if (targetProperties) {
    const std::vector<BatchWizTargetClass *> selected = selectedTargets();
    if (!selected.empty() && targetProperties(*selected.front(), 0) == 0) {
      model_->markModified();
      rowsChanged();
    }
    return;
  }
  dialog::messageBox(this, u"The Target Properties dialog is not available in this version.",
                     u"Brindle: Feature Not Available", dialog::MB_OK | dialog::MB_ICONINFORMATION);
}

// Searches the form's children by object name and gives null when none matches.
QAction *TBatchWizardForm::action(const char *name) const { return findChild<QAction *>(QString::fromLatin1(name)); }

QAction *TBatchWizardForm::action(WizardCommandId id) const { return commands_.action(id); }

bool TBatchWizardForm::hasCommand(WizardCommandId id) const { return commands_.hasHandler(id); }

// The chooseFiles callback, when set, takes the place of the file dialog. Cancelling the dialog
// ends the method before anything is remembered or added.
void TBatchWizardForm::addFilesClicked() {
  std::vector<StrStore> files;
  if (chooseFiles) {
    files = chooseFiles();
  } else {
    ui::FileDialogSetup setup;
    setup.kind = ui::FileDialogKind::open;
    setup.multiSelect = true;
    setup.title = u"Select File Targets to Add";
    ui::setAllFilesFilter(&setup);
    setup.folder = std::u16string(model_->options().lastAddFilesDirectory.view());
    ui::FileDialogChoice choice;
    if (!ui::runFileDialog(this, setup, choice)) return;
    for (const std::u16string &file : choice.files) files.emplace_back(file);
  }
  if (!files.empty()) {
    // The folder of the first file is where the next dialog opens: "/home/u/a.html" leaves
    // "/home/u", without the slash.
    const std::u16string_view first = files.front().view();
    model_->options().lastAddFilesDirectory = StrStore(std::u16string(first.substr(0, first.rfind(u'/'))));
  }
  model_->addTargets(files, inserthow::file | inserthow::tellDuplicate | inserthow::unsortedView);
}

// Offers the ways to add a target as buttons. firstUse adds two more, for opening a list and for
// the help.
void TBatchWizardForm::addTargetPrompt(bool firstUse) {
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: Batch Wizard";
  request.mainInstruction = firstUse ? u"What would you like to do?" : u"Add what target?";
  request.icon = dialog::TaskIcon::question;
  request.topmost = true;
  request.commandLinks = true;
  request.customButtons = {u"Add &file target(s)", u"Add fol&der target", u"Add &URL target (http or https)"};
  if (firstUse) {
    request.customButtons.push_back(u"&Open an existing target list file");
    request.customButtons.push_back(u"Open Batch Wizard &Help");
  }
  request.cancellable = true;
  dialog::TaskDialogAnswer answer;
  if (!dialog::taskDialog(request, answer)) return;
  // Custom buttons are numbered from firstCustomButton in the order they were put into
  // customButtons, so the cases must follow that order. Cases 3 and 4 can occur only with
  // firstUse, and an answer that is no custom button falls to the default and does nothing.
  switch (answer.button - dialog::firstCustomButton) {
  case 0: addFilesClicked(); break;
  case 1: addFolderClicked(); break;
  case 2: addUrlClicked(); break;
  case 3: model_->openTargetList(nullptr, openlist::choose, nullptr); break;
  case 4: openHelp(u"wizard_main.htm"); break;
  default: break;
  }
}

void TBatchWizardForm::addFolderClicked() {
  StrStore folder;
  if (chooseFolder) {
    folder = chooseFolder();
  } else {
    ui::FileDialogSetup setup;
    setup.kind = ui::FileDialogKind::folder;
    setup.title = u"Select Folder Target to Add";
    setup.acceptLabel = u"Select";
    setup.folder = std::u16string(model_->options().lastAddDirectory.view());
    std::u16string chosen;
    if (!ui::runFileDialog(this, setup, chosen)) return;
    folder = StrStore(chosen);
  }
  // An empty name from the chooseFolder callback counts as a cancelled choice, so the remembered
  // folder is not overwritten.
  if (folder.isEmpty()) return;
  model_->options().lastAddDirectory = folder;
  model_->addTargets({folder}, inserthow::folder | inserthow::sorted | inserthow::subfolderRule | inserthow::tellDuplicate);
}

// Asks for the address, then whether to crawl it, adds the target and opens its properties.
// Leaving either of the first two questions adds nothing; cancelling the properties takes the new
// target out again.
void TBatchWizardForm::addUrlClicked() {
  StrStore url;
  if (chooseUrl) {
    url = chooseUrl();
  } else {
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Brindle: Add URL Target"),
                                               QStringLiteral("Address (http or https):"), QLineEdit::Normal,
                                               QStringLiteral("https://"), &ok);
    if (!ok) return;
    url = s(text.trimmed());
  }
  if (url.isEmpty()) return;
  // A new address: whether to crawl it, then its properties before it stays in the list.
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: Spider (Crawl) Target?";
  request.mainInstruction = u"Do you want to spider (crawl) this target?";
  request.content = u"If yes then we'll automatically enable the 'Follow links' option for you in the next dialog box.";
  request.footer = u"Note: This does not affect link checking which can be disabled or enabled separately (in the "
                   u"Batch Wizard Options, 'Tool to Use' page).";
  request.footerIcon = dialog::TaskIcon::information;
  request.icon = dialog::TaskIcon::question;
  request.commonButtons = dialog::TDB_YES | dialog::TDB_NO;
  request.cancellable = true;
  dialog::TaskDialogAnswer answer;
  // When taskDialog returns false there is no answer to read, so the request's default answer is
  // used. Any button but Yes or No then ends the method before the list is touched.
  if (!dialog::taskDialog(request, answer)) answer.button = dialog::defaultTaskAnswer(request);
  if (answer.button != dialog::IDYES && answer.button != dialog::IDNO) return;
  // The size tells whether addTargets really inserted something. If it did not, for instance for a
  // duplicate, the search below could find an older target with the same address, and cancelling
  // would delete that one.
  const size_t before = model_->list().size();
  model_->addTargets({url}, inserthow::url | inserthow::sorted | inserthow::tellDuplicate);
  if (!targetProperties || model_->list().size() == before) return;
  BatchWizTargetClass *added = nullptr;
  // The target is looked up by its text because a sorted insert can put it anywhere in the list.
  // If no target has exactly this text, the method ends and the list stays as addTargets left it.
  for (size_t i = 0; i < model_->list().size(); ++i)
    if (model_->list().at(i)->target.view() == url.view()) added = model_->list().at(i);
  if (!added) return;
  // The properties open on the follow-links page either way; Yes also switches following on there.
  const uint32_t openAt = answer.button == dialog::IDYES
                              ? propertiesopen::followLinksPage | propertiesopen::switchFollowingOn
                              : propertiesopen::followLinksPage;
  if (targetProperties(*added, openAt) == 1) {
    model_->list().take(added).reset(); // cancelled: the target goes
    // rows_ still holds the pointer to the target just destroyed, so the rows must be rebuilt
    // before anything reads the selection. The pointer added is not to be used after this either.
    rowsChanged();
    model_->updateStatusBar(statusbar::listCount);
  } else {
    rowsChanged();
  }
}

// --- BatchWizardView ----------------------------------------------------------------------------------------------------

void TBatchWizardForm::setCaption(const std::u16string &caption) { setWindowTitle(q(caption)); }

// An empty text is shown as one space, because showing an empty message would clear the status
// bar's message instead.
void TBatchWizardForm::setStatusText(const std::u16string &text) {
  statusBar()->showMessage(text.empty() ? QStringLiteral(" ") : q(text));
}

// change tells the two uses apart: the tool's text comes with the Change button, other text
// without it. The latter is temporary, so the timer is started to bring the tool text back after
// 10 seconds; a new call restarts the wait.
void TBatchWizardForm::setInfoPanel(const std::u16string &html, bool change) {
  info_->setText(q(html));
  changeButton_->setVisible(change);
  if (!change) statsTimer_->start(statisticsShown);
}

void TBatchWizardForm::setProgressBar(int position, bool paused) {
  // QProgressBar ignores a value outside its range and would keep the old one. The limits turn -5
  // into 0 and 130 into 100 instead.
  bar_->setValue(std::min(100, std::max(0, position)));
  bar_->setFormat(paused ? QStringLiteral("%p% (paused)") : QStringLiteral("%p%"));
}

// The page numbers are the model's and not tab indexes: 1 is the target list on tab 0, 2 the
// progress on tab 4. Other numbers change nothing.
void TBatchWizardForm::showPage(int page) {
  if (page == 1) {
    pages_->setCurrentIndex(0);
    listView_->setFocus();
  } else if (page == 2) {
    pages_->setCurrentIndex(4);
  }
}

void TBatchWizardForm::setTargetListCaption(const std::u16string &caption) { pages_->setTabText(0, q(caption)); }

void TBatchWizardForm::paneChanged(size_t removedAtStart, bool lastReplaced, size_t added) {
  const std::vector<PaneLine> &lines = model_->paneLines();
  QTextDocument *document = pane_->document();
  QTextCursor cursor(document);
  // Groups the edits so that the document handles them as one change. Every path has to reach
  // endEditBlock below, so do not return early in between.
  cursor.beginEditBlock();
  if (removedAtStart > 0) {
    if (lines.empty() && added == 0) {
      pane_->clear();
    } else {
      cursor.movePosition(QTextCursor::Start);
      // Selects from the start of the text to the start of a later block, so the line ends go with
      // the lines. With 2 to remove, the third line moves to the top and no empty block is left
      // above it.
      cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, static_cast<int>(removedAtStart));
      cursor.removeSelectedText();
    }
  }
  if (lastReplaced && !lines.empty()) {
    // The replaced line is the last non-empty one: rewrite the pane's last block of that text.
    QTextBlock block = document->lastBlock();
    while (block.isValid() && block.text().isEmpty()) block = block.previous();
    if (block.isValid()) {
      QTextCursor line(block);
      line.select(QTextCursor::BlockUnderCursor);
      // BlockUnderCursor can take in the line break before the block. The two moves start over and
      // select only the block's text, so inserting replaces the words and does not join the line
      // to the one above.
      line.movePosition(QTextCursor::StartOfBlock);
      line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      size_t index = lines.size();
      while (index > 0 && lines[index - 1].text.empty()) --index;
      if (index > 0) line.insertText(q(lines[index - 1].text), lineFormat(lines[index - 1].kind));
    }
  }
  // The added lines are the last ones in the model. std::min keeps the unsigned subtraction from
  // wrapping if more lines are reported than are held.
  for (size_t i = lines.size() - std::min(added, lines.size()); i < lines.size() && added > 0; ++i) {
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block, which takes the first line. Starting a new block
    // there would leave a blank line at the top.
    if (!document->isEmpty()) cursor.insertBlock();
    cursor.insertText(q(lines[i].text), lineFormat(lines[i].kind));
  }
  cursor.endEditBlock();
}

void TBatchWizardForm::scrollPaneToEnd() { pane_->verticalScrollBar()->setValue(pane_->verticalScrollBar()->maximum()); }

// Brings the commands, the play caption and the list tab in line with the model's state. It runs
// on each change of the selection and after each rebuild of the rows, so it should stay cheap.
void TBatchWizardForm::commandsChanged() {
  const WizardCommandContext context = model_->commandContext();
  commands_.applyRules(context);
  if (QAction *play = action(wizcmd::play)) play->setText(q(model_->playCaption()));
  // While the model is busy, the user cannot open the target list tab.
  pages_->setTabEnabled(0, !context.busy);
}

// Rebuilds the whole view from the model's list, which also drops the selection. rows_ holds plain
// pointers into that list and owns nothing, so this must run after targets are added or removed,
// before the selection is used again.
void TBatchWizardForm::rowsChanged() {
  BatchWizTargetList &list = model_->list();
  listView_->clear();
  rows_.clear();
  QList<QTreeWidgetItem *> items;
  StrStore text;
  for (size_t i = 0; i < list.size(); ++i) {
    BatchWizTargetClass &target = *list.at(i);
    rows_.push_back(&target);
    auto *item = new QTreeWidgetItem;
    // text is one buffer lent to every call. It can be reused at once because q copies the
    // characters into the cell.
    item->setText(0, q(target.getStringAux(text, targettext::shortName)));
    item->setText(1, q(target.getStringAux(text, targettext::process)));
    item->setText(2, flagsText(target));
    item->setText(3, q(target.getStringAux(text, targettext::counts)));
    item->setText(4, q(target.getStringAux(text, targettext::displayName)));
    // The index travels with the item, since sorting by a column moves items in the view but not
    // in rows_. An item with index 7 that is sorted to the top still leads to rows_[7].
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
    items.push_back(item);
  }
  // The items are complete before they are added, so a view sorted by a column places them by
  // their final texts. From here on the tree owns them.
  listView_->addTopLevelItems(items);
  commandsChanged();
}

// The pointers returned belong to the model's list and hold only as long as their targets stay in
// it.
std::vector<BatchWizTargetClass *> TBatchWizardForm::selectedTargets() {
  // In the list's order, whatever column the view is sorted by.
  std::vector<size_t> rows;
  for (const QTreeWidgetItem *item : listView_->selectedItems()) rows.push_back(item->data(0, Qt::UserRole).toULongLong());
  // The selection comes in no promised order. Items carrying 7 and 2 give rows_[2] first and then
  // rows_[7].
  std::sort(rows.begin(), rows.end());
  std::vector<BatchWizTargetClass *> out;
  for (size_t row : rows)
    if (row < rows_.size()) out.push_back(rows_[row]);
  return out;
}

// row is an index into the model's list, not a position on screen, so each item's stored index is
// compared. If none matches, the selection stays empty.
void TBatchWizardForm::selectRow(size_t row) {
  listView_->clearSelection();
  for (int i = 0; i < listView_->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = listView_->topLevelItem(i);
    if (item->data(0, Qt::UserRole).toULongLong() != row) continue;
    item->setSelected(true);
    listView_->setCurrentItem(item);
  }
}

void TBatchWizardForm::showListOptions(const ListOptionsPage &page) {
  // setChecked emits toggled, whose handler would store the page while only part of it is filled.
  // The flag holds that back until all fields are set, so any new check box must be set between
  // these two assignments.
  loadingOptions_ = true;
  reportFile_->setText(q(page.reportFile));
  reportScripts_->setText(q(page.reportScripts));
  styleSheet_->setText(q(page.styleSheet));
  functions_->setText(q(page.functions));
  bwo_->setText(q(page.bwo));
  veo_->setText(q(page.veo));
  footer_->setText(q(page.footer));
  caseInsensitive_->setText(q(page.caseInsensitive));
  processOnly_->setText(q(page.processOnly));
  checkOnlyLinks_->setText(q(page.checkOnlyLinks));
  exclude_->setText(q(page.exclude));
  excludeLinks_->setText(q(page.excludeLinks));
  noMediaTypeCheck_->setChecked(page.disableMediaTypeCheck);
  ignoreQueries_->setChecked(page.ignoreQueries);
  dontCrawlNoFollow_->setChecked(page.dontCrawlNoFollow);
  loadingOptions_ = false;
}

// Collects what showListOptions fills in. The texts are matched by position to the members of
// ListOptionsPage, so a new or moved member there has to be followed here; a swap would put a text
// into the wrong option without an error. The check boxes are set by name.
ListOptionsPage TBatchWizardForm::readListOptions() {
  ListOptionsPage page{s(reportFile_->text()),     s(reportScripts_->text()), s(styleSheet_->text()),
                       s(functions_->text()),      s(bwo_->text()),           s(veo_->text()),
                       s(footer_->text()),         s(caseInsensitive_->text()), s(processOnly_->text()),
                       s(checkOnlyLinks_->text()), s(exclude_->text()),       s(excludeLinks_->text())};
  page.disableMediaTypeCheck = noMediaTypeCheck_->isChecked();
  page.ignoreQueries = ignoreQueries_->isChecked();
  page.dontCrawlNoFollow = dontCrawlNoFollow_->isChecked();
  return page;
}

void TBatchWizardForm::openInEditor(const BatchWizTargetClass &target) {
  if (openTargetInEditor) openTargetInEditor(target);
}

// Returns the callback's result, or false when none is set. The info panel is refreshed whatever
// the result, as the dialog may have changed the tool it describes.
bool TBatchWizardForm::showOptionsDialog(uint32_t openAt) {
  if (showOptions) {
    const bool shown = showOptions(openAt);
    model_->updateInfoPanel(nullptr, infopanel::toolText);
    return shown;
  }
  return false;
}

bool TBatchWizardForm::shiftHeld() const { return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier; }

void TBatchWizardForm::setProgressTimer(bool running) {
  if (running)
    timer_->start();
  else
    timer_->stop();
}

void TBatchWizardForm::closeEvent(QCloseEvent *event) {
  // A running job keeps the window; otherwise it hides once the list is saved or let go.
  if (!model_->canClose()) {
    event->ignore();
    return;
  }
  // Accepting the event only hides the window, as this form does not ask Qt to delete it on close.
  // The form and its model remain and can be shown again.
  event->accept();
}

// While the model is busy the drag is not accepted, so no drop follows.
void TBatchWizardForm::dragEnterEvent(QDragEnterEvent *event) {
  if (event->mimeData()->hasUrls() && !model_->busy()) event->acceptProposedAction();
}

void TBatchWizardForm::dropEvent(QDropEvent *event) {
  std::vector<StrStore> files;
  // Only local files are kept; web addresses among the dropped items are passed over, so the list
  // given to dropFiles can be empty.
  for (const QUrl &url : event->mimeData()->urls())
    if (url.isLocalFile()) files.push_back(s(url.toLocalFile()));
  event->acceptProposedAction();
  // The window the files came from usually has the focus during a drag, so the wizard is brought
  // to the front before the model handles them.
  raise();
  activateWindow();
  model_->dropFiles(files);
}
