#include "editor/main/qt/results_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/lifecycle/batch_wizard_show.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/windows/editor_options_model.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/lifecycle/internal_commands.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/documents/message_export.h"
#include "editor/app/common/message_views.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/app/documents/validate_document.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/open_document.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_links.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/main_form_editing.h"
#include "editor/main/qt/source_edit_view.h"
#include "editor/main/wizard_documents.h"
#include "platform/text.h"

using namespace mainwin;

namespace {

QString qtext(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The pages with a message view, in the results page control's order.
constexpr int32_t messagePages[] = {resultspage::main,    resultspage::errors, resultspage::warnings,
                                    resultspage::line,    resultspage::grouped, resultspage::css,
                                    resultspage::accessibility};

} // namespace

ResultsWindow::ResultsWindow(TBRDQEForm &form, Documents documents)
    : QObject(&form), form_(form), documents_(std::move(documents)), validation_(form.model(), *this, form.engine()),
      navigation_(form.model(), *this, validation_), popup_(form.model(), *this, validation_, form.engine()),
      checkers_(form.model(), form.engine()) {
  auto *panel = form.findChild<QWidget *>(QStringLiteral("ResultsPanel"));
  // The form's first page control gives way to the results pages, in its place.
  QWidget *body = panel;
  if (auto *first = panel->findChild<QTabWidget *>(QStringLiteral("ResultsPageControl"))) {
    body = first->parentWidget();
    delete first;
  }
  pane_ = new ResultsPane(body);
  pane_->setObjectName(QStringLiteral("ResultsPages"));
  body->layout()->addWidget(pane_);
  applyResultsFont();
  // The Message Window shows the details box.
  if (auto *dock = form.findChild<QDockWidget *>(QStringLiteral("MessagePanelSPX"))) {
    pane_->ResultsMessageEdit->setMaximumHeight(QWIDGETSIZE_MAX);
    dock->setWidget(pane_->ResultsMessageEdit);
  }
  // The page control's close button hides the whole window; no tab closes.
  auto *close = new QToolButton(pane_->ResultsPageControl);
  close->setObjectName(QStringLiteral("ResultsPageControlClose"));
  close->setAutoRaise(true);
  close->setIcon(pane_->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setToolTip(QStringLiteral("Hide Results Window"));
  pane_->ResultsPageControl->setCornerWidget(close, Qt::TopRightCorner);
  connect(close, &QToolButton::clicked, this, [this] { navigation_.resultsPageControlClose(); });
  connectLinkCheckProgress();

  for (const int32_t page : messagePages) {
    QTreeView *view = viewOf(page);
    view->installEventFilter(this);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, page](const QModelIndex &current, const QModelIndex &) {
              if (current.isValid()) navigation_.rowSelected(page, rowOf(page, current));
            });
    connect(view, &QTreeView::clicked, this, [this, page] { navigation_.resultsViewClick(page, clickSingle); });
    connect(view, &QTreeView::doubleClicked, this, [this, page] { navigation_.resultsViewClick(page, clickDouble); });
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint &at) {
      QMenu *menu = buildResultsPopup();
      menu->exec(view->viewport()->mapToGlobal(at));
      menu->deleteLater();
    });
  }

  // Commands.
  form.setHandler(cmd::validateIt, [this] { validation_.validateCurrent(); });
  form.setHandler(cmd::toolsValidateAll, [this] { validation_.validateAllDocuments(); });
  form.setHandler(cmd::toolsValidateWithBatchWizard, [this] {
    if (form_.model().ready) validation_.validateWithBatchWizard(1);
  });
  form.setHandler(cmd::toolsBatchWizard, [this] {
    if (form_.model().ready) ShowBatchWizard(&form_, 0);
  });
  form.setHandler(cmd::toolsValidateAllWithBatchWizard, [this] {
    if (form_.model().ready) validation_.validateWithBatchWizard(2);
  });
  QMenu *validate = form.menu(MenuId::validate);
  connect(validate, &QMenu::aboutToShow, this, [this, validate] { rebuildValidateMenu(validate); });

  form.setHandler(cmd::viewNextMessage, [this] {
    if (form_.model().ready) navigation_.gotoMessage(gotoflag::command);
  });
  form.setHandler(cmd::viewPreviousMessage, [this] { navigation_.previousMessage(); });
  form.setHandler(cmd::viewMessage, [this] { navigation_.viewMessageClick(); });
  form.setHandler(cmd::viewResultsTabsAll, [this] { navigation_.showAllTabs(); });
  form.setHandler(cmd::revalidateLastDocument, [this] {
    if (form_.model().ready) revalidateLastDocument(form_.appState());
  });

  // The checkers' switches come before the submenu's commands.
  QMenu *checkers = form.menu(MenuId::optionsCheckers);
  fillCheckerMenu(checkers);
  WindowOptions &words = form.model().options();
  form.setHandler(cmd::validateDisplayResultsMessage, [&words] { words.flags4 ^= f4ValidateAllDialog; });
  QAction *validateAllDialog = form.action(cmd::validateDisplayResultsMessage);
  connect(checkers, &QMenu::aboutToShow, this,
          [&words, validateAllDialog] { validateAllDialog->setChecked((words.flags4 & f4ValidateAllDialog) != 0); });
  form.setHandler(cmd::checkerOptions, [this] {
    if (form_.model().ready) openZazuverivOptions(form_.windowToken(), 0);
  });

  // The configuration: the editor, the file commands (the engine's own dialogs) and the advanced items.
  form.setHandler(cmd::configurationEdit, [this] {
    if (form_.model().ready) openConfigurationEditor(0, 0);
  });
  const auto fileCommand = [this](int32_t flags) { return [this, flags] { checkers_.configurationCommand(form_.windowToken(), flags); }; };
  form.setHandler(cmd::configurationLoad, fileCommand(configurationLoad));
  form.setHandler(cmd::configurationSave, fileCommand(configurationSave));
  form.setHandler(cmd::configurationSaveAs, fileCommand(configurationSaveAs));
  form.setHandler(cmd::configurationShowAdvanced, [this] { checkers_.toggleAdvancedOptions(); });
  form.setHandler(cmd::configurationExportPrograms, fileCommand(configurationExportPrograms));
  form.setHandler(cmd::configurationImportPrograms, fileCommand(configurationImportPrograms));
  QAction *advanced = form.action(cmd::configurationShowAdvanced);
  QAction *exportPrograms = form.action(cmd::configurationExportPrograms);
  QAction *importPrograms = form.action(cmd::configurationImportPrograms);
  connect(form.menu(MenuId::optionsConfiguration), &QMenu::aboutToShow, this,
          [&words, advanced, exportPrograms, importPrograms] {
            const bool on = (words.flags2V45 & f2AdvancedConfiguration) != 0;
            advanced->setChecked(on);
            exportPrograms->setVisible(on);
            importPrograms->setVisible(on);
          });
  const auto editFile = [this](int32_t id) {
    return [this, id] {
      const std::u16string name = checkers_.configurationFile(id);
      if (!name.empty()) form_.openFile(qtext(name));
    };
  };
  form.setHandler(cmd::editTidyProfiles, editFile(engineid::tidyProfilesFile));
  form.setHandler(cmd::editLinkCheckerConfig, editFile(engineid::linkCheckerFile));
  form.setHandler(cmd::optionsOfflineMode, [this] {
    if (checkers_.toggleOfflineMode()) startLinkCheck(linkCheckAutomatic);
  });
  QAction *offline = form.action(cmd::optionsOfflineMode);
  connect(form.menu(MenuId::options), &QMenu::aboutToShow, this,
          [this, offline] { offline->setChecked(checkers_.offlineMode()); });
  navigation_.updateResultsTabs();
}

ResultsWindow::~ResultsWindow() {
  ResultsWindow *self = this;
  if (progressWindow.compare_exchange_strong(self, nullptr)) editor::setLinkCheckProgressSink(nullptr);
}

// The link-check progress arrives on the engine's link-check thread: it is only posted to the window here, which
// shows it in the status bar and, at the end, refreshes the Links tab.
void ResultsWindow::connectLinkCheckProgress() {
  // The Links tab's texts go to the link panel beside the main one, which keeps the validation's counts.
  pane_->onLinkStatusText = [this](const std::u16string &text, uint32_t priority) {
    form_.model().status().setLinkStatusText(text, priority);
  };
  progressWindow = this;
  editor::setLinkCheckProgressSink([](int32_t percent) {
    ResultsWindow *target = progressWindow.load();
    if (!target) return;
    // Queued to the window's thread; a window that has gone takes its pending calls with it.
    QMetaObject::invokeMethod(target, [target, percent] { target->linkCheckProgress(percent); }, Qt::QueuedConnection);
  });
}

void ResultsWindow::linkCheckProgress(int32_t percent) {
  // The percent goes to the window's queue as "-LinkCheckMessage N", which the internal commands show. The end is
  // posted while the engine still closes the check: it is queued once the engine runs no check any more, so that
  // the Links tab and the buttons it refreshes see the finished check.
  if (percent > 100) {
    const int64_t running = form_.engine().QNBGetInteger3EZ(editor::runningLinkChecks);
    if (running > 0 && ++endPolls_ < maxEndPolls) {
      QTimer::singleShot(endPollMs, this, [this, percent] { linkCheckProgress(percent); });
      return;
    }
    endPolls_ = 0;
  }
  form_.model().queue().queueCommand(editor::cmdLinkCheckMessage, u16::fromUtf8(std::to_string(percent)),
                                     editor::queueInternal);
}

// --- the views ----------------------------------------------------------------------------------------------------

QTreeView *ResultsWindow::viewOf(int32_t page) const {
  switch (page) {
  case resultspage::main: return pane_->ResultsListView;
  case resultspage::errors: return pane_->ResultsErrorsListView;
  case resultspage::warnings: return pane_->ResultsWarningsListView;
  case resultspage::line: return pane_->ResultsLineListView;
  case resultspage::grouped: return pane_->ResultsTreeViewNew;
  case resultspage::css: return pane_->StyleMessagesTreeView;
  case resultspage::accessibility: return pane_->AccessibilityTreeView;
  default: return nullptr;
  }
}

int32_t ResultsWindow::pageOf(const QObject *view) const {
  for (const int32_t page : messagePages) {
    if (viewOf(page) == view) return page;
  }
  return resultspage::none;
}

// A tree's rows count each category and then its messages.
int32_t ResultsWindow::rowOf(int32_t page, const QModelIndex &index) const {
  if (!index.isValid()) return -1;
  QAbstractItemModel *model = viewOf(page)->model();
  const QModelIndex top = index.parent().isValid() ? index.parent() : index.siblingAtColumn(0);
  int32_t row = 0;
  for (int i = 0; i < top.row(); ++i) row += 1 + model->rowCount(model->index(i, 0));
  return index.parent().isValid() ? row + 1 + index.row() : row;
}

QModelIndex ResultsWindow::indexOf(int32_t page, int32_t row) const {
  QAbstractItemModel *model = viewOf(page)->model();
  for (int i = 0; i < model->rowCount() && row >= 0; ++i) {
    const QModelIndex top = model->index(i, 0);
    if (row == 0) return top;
    const int children = model->rowCount(top);
    if (row <= children) return model->index(row - 1, 0, top);
    row -= 1 + children;
  }
  return {};
}

bool ResultsWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      navigation_.resultsViewClick(pageOf(watched), clickDouble);
      return true;
    }
    // Ctrl+C in a list copies the document's current message as text.
    const int32_t page = pageOf(watched);
    const bool list = page == resultspage::main || page == resultspage::errors || page == resultspage::warnings ||
                      page == resultspage::line;
    if (list && key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier)) {
      popup_.copyMessages(currentDocument(), messageexport::currentOnly);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// --- ValidationHost and ResultsHost ---------------------------------------------------------------------------------

fileinfoclass *ResultsWindow::currentDocument() { return documents_.current ? documents_.current() : nullptr; }

std::vector<fileinfoclass *> ResultsWindow::openDocuments() {
  return documents_.all ? documents_.all() : std::vector<fileinfoclass *>{};
}

void ResultsWindow::selectDocument(fileinfoclass *document) {
  if (documents_.select) documents_.select(document);
}

void ResultsWindow::showOpenDialog() {
  if (documents_.openDialog) documents_.openDialog();
}

void ResultsWindow::refreshResults(fileinfoclass *document, uint32_t viewFlags, uint32_t gotoFlags) {
  fileinfoclass *shown = document ? document : currentDocument();
  // The result is read once: its links and its messages (the bookmarks are placed for freshly read messages).
  constexpr uint32_t readResult =
      fileinfoclass::importLinks | fileinfoclass::importLinksOnce | fileinfoclass::importMessageList;
  if (shown && shown->results.handle >= 0 && shown->importResults(readResult) == 0) shown->placeMessageBookmarks(0);
  pane_->showResults(shown, fillflag::force);
  if (shown) form_.documents().renewTab(shown); // its colour follows the result
  if (shown) form_.updateOpenedListItem(shown);  // its Results cell
  if (!shown || !(viewFlags & 4)) return;
  shown->chooseResultsPage();
  // "Jump to First Error or Warning" after a validation.
  if ((form_.model().options().flags2V45 & f2JumpToFirst) && (shown->flags & fileinfoclass::flagViewUpdatePending))
    shown->goToFirstMessage(this, gotoFlags);
}

int32_t ResultsWindow::resultsPageInFront() const { return pane_->pageInFront(); }

void ResultsWindow::bringResultsPageToFront(int32_t page) { pane_->bringPageToFront(page); }

void ResultsWindow::startLinkCheck(uint32_t flags) { form_.links().checkLinks(flags); }

void ResultsWindow::runBatchWizard(const std::vector<fileinfoclass *> &documents) {
  ShowBatchWizard(&form_, batchwizardflag::handOver | batchwizardflag::fromEditor);
  const std::vector<OpenEditorDocument> handed = mainwin::wizardDocuments(*this, documents);
  if (!handed.empty()) batchWizard().processDocuments(handed);
}

void ResultsWindow::documentResultsChanged(fileinfoclass *document) {
  form_.documents().renewTab(document);
  form_.updateOpenedListItem(document);
}

void ResultsWindow::repaint() { form_.repaint(); }

const void *ResultsWindow::ownerToken() const { return &form_; }

EditorGlobals *ResultsWindow::appState() const { return form_.appState(); }

ResultsViews &ResultsWindow::views() { return pane_->views(); }

void ResultsWindow::applyResultsFont() {
  const EditorGlobals *globals = form_.appState();
  if (!globals || !globals->options) return;
  QFont font(qtext(globals->options->getResultsFontName(0)));
  font.setPointSize(globals->options->getResultsFontSize());
  pane_->applyResultsFont(font);
}

void ResultsWindow::forgetDocument(const fileinfoclass *document) {
  if (document == nullptr || pane_->shownDocument() != document) return;
  showMessageDetailsText({});
  pane_->forgetShown(fillflag::force);
  navigation_.forgetMessages();
}

void ResultsWindow::updateAllDocumentViews(uint32_t flags) {
  if (!(flags & 2)) return;
  for (fileinfoclass *document : openDocuments())
    if (document) document->applyMessageLineStyles();
  form_.editing().renewMessageLines(validation_.messageLinesShown);
}

bool ResultsWindow::isResultsTabVisible(int32_t page) const { return pane_->isPageVisible(page); }

void ResultsWindow::setResultsTabVisible(int32_t page, bool visible) {
  if (QWidget *widget = pane_->pageWidget(page))
    pane_->ResultsPageControl->setTabVisible(pane_->ResultsPageControl->indexOf(widget), visible);
}

int32_t ResultsWindow::selectedRow(int32_t page) const {
  QTreeView *view = viewOf(page);
  return view ? rowOf(page, view->currentIndex()) : -1;
}

void ResultsWindow::selectRow(int32_t page, int32_t row) {
  QTreeView *view = viewOf(page);
  if (!view) return;
  const QModelIndex index = indexOf(page, row);
  view->setCurrentIndex(index);
  view->scrollTo(index);
}

void ResultsWindow::scrollToFirstRow(int32_t page) {
  if (QTreeView *view = viewOf(page)) view->scrollToTop();
}

void ResultsWindow::focusEditor() {
  if (QPlainTextEdit *edit = form_.currentEditView()) edit->setFocus();
}

void ResultsWindow::messageShown() { pane_->refreshViews(); }

// --- PopupHost --------------------------------------------------------------------------------------------------------

void ResultsWindow::showFilterChangeNote(std::u16string_view text) {
  form_.showTip(text, &form_.model().options().tipFlags2, 8);
}

fileinfoclass *ResultsWindow::openExportDocument(int32_t kind, std::u16string_view name) {
  FileTabRequest request;
  request.documentType = kind;
  if (form_.documents().opener().AddNewFileTab(request) != openOpened || !request.openedFileinfo) return nullptr;
  request.openedFileinfo->file.path = name;
  form_.documents().renewTabs();
  return request.openedFileinfo;
}

// The window's own Save As command saves the selected document.
void ResultsWindow::saveDocumentAs(fileinfoclass *document) {
  documents_.select(document);
  if (currentDocument() == document) form_.runCommand(cmd::fileSaveAs);
}

// --- menus ------------------------------------------------------------------------------------------------------------

void ResultsWindow::rebuildValidateMenu(QMenu *menu) {
  for (QAction *item : modeActions_) {
    menu->removeAction(item);
    item->deleteLater();
  }
  modeActions_.clear();
  QAction *before = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  auto *group = new QActionGroup(menu);
  for (const ModeItem &mode : validation_.validationModeItems()) {
    QAction *item = nullptr;
    if (mode.kind == ModeItem::separator) {
      item = new QAction(menu);
      item->setSeparator(true);
    } else if (mode.kind == ModeItem::submenu) {
      auto *submenu = new QMenu(qtext(mode.caption), menu);
      submenu->setObjectName(QStringLiteral("SetDefaultValidationMode"));
      connect(submenu, &QMenu::aboutToShow, this, [this, submenu] {
        submenu->clear();
        auto *defaults = new QActionGroup(submenu);
        for (const ModeItem &entry : validation_.defaultModeItems()) {
          QAction *choice = submenu->addAction(qtext(entry.caption));
          choice->setCheckable(true);
          choice->setChecked(entry.checked);
          defaults->addAction(choice);
          const int32_t value = entry.value;
          connect(choice, &QAction::triggered, this, [this, value] { validation_.defaultModeItemClick(value); });
        }
      });
      item = submenu->menuAction();
    } else {
      item = new QAction(qtext(mode.caption), menu);
      item->setShortcut(QKeySequence(qtext(mode.shortcut)));
      item->setCheckable(mode.radio);
      item->setChecked(mode.checked);
      if (mode.radio) group->addAction(item);
      const int32_t value = mode.value;
      connect(item, &QAction::triggered, this, [this, value] { validation_.validationModeItemClick(value); });
    }
    item->setStatusTip(qtext(mode.hint));
    menu->insertAction(before, item);
    modeActions_.push_back(item);
  }
  auto *separator = new QAction(menu);
  separator->setSeparator(true);
  menu->insertAction(before, separator);
  modeActions_.push_back(separator);
}

void ResultsWindow::fillCheckerMenu(QMenu *menu) {
  std::vector<std::pair<QAction *, const CheckerSwitch *>> items;
  QAction *before = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  for (const CheckerSwitch &entry : checkerSwitches()) {
    if (entry.name == u"OptionsEnableExtendedMessages") menu->insertSeparator(before);
    auto *item = new QAction(qtext(entry.caption), menu);
    menu->insertAction(before, item);
    item->setObjectName(qtext(entry.name));
    item->setStatusTip(qtext(entry.hint));
    item->setCheckable(true);
    item->setVisible(!entry.hidden);
    const CheckerSwitch *which = &entry;
    connect(item, &QAction::triggered, this, [this, which](bool checked) { checkers_.setSwitch(*which, checked); });
    items.emplace_back(item, which);
  }
  connect(menu, &QMenu::aboutToShow, this, [this, items] {
    for (const auto &[item, which] : items) item->setChecked(checkers_.switchOn(*which));
  });
}

void ResultsWindow::fillMessageOptions(QMenu *menu, EditorMessage *message) {
  PopupItems flagItems;
  if (message) insertFlagItems(flagItems, *message);
  for (const PopupItem &entry : flagItems) {
    if (entry.kind == PopupItem::separator) {
      menu->addSeparator();
      continue;
    }
    QAction *item = menu->addAction(qtext(entry.caption));
    item->setStatusTip(qtext(entry.hint));
    const int32_t flag = static_cast<int32_t>(entry.tag);
    const PopupAction action = entry.action;
    connect(item, &QAction::triggered, this, [this, flag, action] {
      if (action == PopupAction::enableFlag) popup_.enableFlag(flag);
      if (action == PopupAction::disableFlag) popup_.disableFlag(flag);
      if (action == PopupAction::flagHelp) popup_.flagHelp(flag);
    });
  }
  const MessageOptionsState state = message ? popup_.messageOptionsState(*message) : MessageOptionsState{};
  QMenu *types = menu->addMenu(QStringLiteral("Change &Message Type to"));
  types->setEnabled(state.changeTypeEnabled);
  auto *group = new QActionGroup(types);
  static constexpr std::pair<const char16_t *, int32_t> typeItems[] = {
      {u"&Error", 1}, {u"&Warning", 2}, {u"&Message", 4}, {u"&Comment", 3}, {nullptr, 0}, {u"&Default", 5}};
  for (const auto &[caption, value] : typeItems) {
    if (!caption) {
      types->addSeparator();
      continue;
    }
    QAction *item = types->addAction(QString::fromUtf16(caption));
    item->setCheckable(true);
    item->setChecked(state.typeOverride == value);
    group->addAction(item);
    const int32_t id = message ? message->messageId : -1;
    const int32_t typeValue = value;
    connect(item, &QAction::triggered, this, [this, id, typeValue] { popup_.changeMessageType(id, typeValue); });
  }
  QAction *byId = menu->addAction(QStringLiteral("&Disable using Message ID"));
  byId->setStatusTip(QStringLiteral("Filter out all messages with this message ID."));
  byId->setCheckable(true);
  byId->setChecked(state.disableByIdChecked);
  byId->setEnabled(state.disableByIdEnabled);
  QAction *byText = menu->addAction(QStringLiteral("Disable using E&xact Text Match"));
  byText->setStatusTip(QStringLiteral("Filter out messages with this exact text (case insensitive)."));
  byText->setCheckable(true);
  byText->setChecked(state.exactMatchChecked);
  byText->setEnabled(state.exactMatchEnabled);
  if (message) {
    const bool idChecked = state.disableByIdChecked, textChecked = state.exactMatchChecked;
    connect(byId, &QAction::triggered, this, [this, message, idChecked] { popup_.disableUsingMessageId(*message, idChecked); });
    connect(byText, &QAction::triggered, this,
            [this, message, textChecked] { popup_.disableUsingExactMatch(*message, textChecked); });
  }
  const auto optionsItem = [this, menu](const char *name, const QString &caption, const QString &hint) {
    QAction *item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setStatusTip(hint);
    return item;
  };
  connect(optionsItem("ResultsPopupFlagOptions", QStringLiteral("Edit/View Message Fl&ags"),
                      QStringLiteral("Open the Flags page in the Vizavodod Uzazaz Options.")),
          &QAction::triggered, this, [this] { popup_.flagOptionsClick(resultsPageInFront()); });
  connect(optionsItem("ResultsPopupMessageIDOptions", QStringLiteral("Edit/View Message &Filters"),
                      QStringLiteral("Open the Message Filters page in the Vizavodod Uzazaz Options.")),
          &QAction::triggered, this, [this] { popup_.messageFilterOptionsClick(); });
  menu->addSeparator();
  QAction *help = optionsItem("ResultsPopupQuickHelp", QStringLiteral("&Quick Help"),
                              QStringLiteral("Help with these options. Explains the message filter feature."));
  connect(help, &QAction::triggered, this, [this] { popup_.quickHelp(); });
}

void ResultsWindow::openCheckerOptions(int32_t pageFlags) { openZazuverivOptions(form_.windowToken(), pageFlags); }

QMenu *ResultsWindow::buildResultsPopup() {
  auto *menu = new QMenu(&form_);
  menu->setObjectName(QStringLiteral("ResultsPopupMenu"));
  EditorMessage *message = navigation_.getActivePageMessage();
  bool enabled = false;
  const std::u16string hint = popup_.messageOptionsHint(message, enabled);
  QMenu *options = menu->addMenu(QStringLiteral("&Message Options && Filters"));
  options->setObjectName(QStringLiteral("ResultsPopupMessageOptions"));
  options->setEnabled(enabled);
  options->menuAction()->setStatusTip(qtext(hint));
  options->menuAction()->setToolTip(qtext(hint));
  fillMessageOptions(options, message);
  QMenu *other = menu->addMenu(QStringLiteral("&Other Options"));
  WindowOptions &words = form_.model().options();
  EditorGlobals *globals = form_.appState();
  EditorOptions *stored = globals ? globals->options.get() : nullptr;
  const auto item = [other](const char *name, const QString &caption, const QString &tip) {
    QAction *action = other->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(tip);
    action->setToolTip(tip);
    return action;
  };
  // A switch of the window's words; storedWord, when given, is the stored record's word that code outside the
  // window reads.
  const auto toggle = [this, item](const char *name, const QString &caption, const QString &tip, uint32_t *word,
                                   uint32_t *storedWord, uint32_t bit, std::function<void()> then = {}) {
    QAction *action = item(name, caption, tip);
    action->setCheckable(true);
    action->setChecked((*word & bit) != 0);
    connect(action, &QAction::triggered, this, [word, storedWord, bit, then] {
      setBoth(*word, storedWord, bit, (*word & bit) == 0);
      if (then) then();
    });
  };
  toggle("ResultsPopupOptionsJumpToFirst", QStringLiteral("&Jump to First Error or Warning"),
         QStringLiteral("After validating, automatically go to the first error or warning message."),
         &words.flags2V45, nullptr, f2JumpToFirst);
  toggle("ResultsPopupOptionsSelectText", QStringLiteral("&Select Text"),
         QStringLiteral("Toggle whether text is selected (so you can type over it) or just highlighted when a message "
                        "is selected."),
         &words.flags2V45, nullptr, f2SelectText);
  toggle("ResultsPopupOptionsSingleClickFocus", QStringLiteral("Single &Click Focus"),
         QStringLiteral("Toggle whether a single message click focuses on the editor, otherwise a double-click is "
                        "needed."),
         &words.flags2V45, nullptr, f2SingleClickFocus);
  toggle("ResultsPopupOptionsUseLargerFont", QStringLiteral("&Use Larger Font"),
         QStringLiteral("Toggle whether a larger font sized is used in the Message Window."), &words.flags4,
         stored ? &stored->flags4 : nullptr, editorflags::largerResultsFont, [this] { applyResultsFont(); });
  connect(item("SpTBXItem9", QStringLiteral("More &Options..."),
               QStringLiteral("Open the Results Window page in the Editor Options.")),
          &QAction::triggered, this, [this] { form_.showEditorOptions(edopt::openResultsWindow); });
  toggle("ResultsPopupOptionsMsgWindowShowsAll", QStringLiteral("Message Window Shows &All Messages"),
         QStringLiteral("Show all the messages for the line number in the Message Window."), &words.flags5,
         stored ? &stored->flags5 : nullptr, editorflags::detailsListLine);
  connect(item("ResultsPopupOptionsShowMessageWindow", QStringLiteral("View &Message Window"),
               QStringLiteral("Toggle the Message Window which shows the full text of the selected message.")),
          &QAction::triggered, this, [this] { navigation_.viewMessageClick(); });
  QAction *lock = item("ResultsPopupOptionsAlwaysShowMsgWindow", QStringLiteral("Always Show Message Window (Lock)"),
                       QStringLiteral("Lock the Message Window so that it is always shown to prevent accidental "
                                      "closure."));
  lock->setCheckable(true);
  lock->setChecked((words.flags3 & f3MessageWindowB) != 0);
  connect(lock, &QAction::triggered, this, [this] { navigation_.alwaysShowMessageWindowClick(); });
  QAction *hide = item("HideResultsWindow", QStringLiteral("&Hide Results Window"),
                       QStringLiteral("Hide results window to give the editor more room."));
  // F9 shown: in the window the key is View > Windows > Results', which hides the shown window as this item does.
  hide->setShortcut(QKeySequence(Qt::Key_F9));
  hide->setShortcutContext(Qt::WidgetShortcut);
  connect(hide, &QAction::triggered, this, [this] { navigation_.hideResultsWindowClick(); });
  connect(item("ResultsListRefresh", QStringLiteral("&Refresh View"),
               QStringLiteral("Refresh results window (update message line numbers).")),
          &QAction::triggered, this, [this] { navigation_.refreshViewClick(); });
  menu->addSeparator();
  QAction *validate = menu->addAction(QStringLiteral("&Validate"));
  validate->setObjectName(QStringLiteral("ResultsPopupValidateHTML"));
  fileinfoclass *document = currentDocument();
  validate->setEnabled(document && !isBlankDocument(document));
  connect(validate, &QAction::triggered, this, [this] { validation_.validateCurrent(); });
  form_.links().addToResultsPopup(menu);
  addExportMenus(menu, document);
  menu->addSeparator();
  QAction *clear = menu->addAction(QStringLiteral("&Clear Results"));
  clear->setObjectName(QStringLiteral("ResultsListClear"));
  clear->setStatusTip(QStringLiteral("Clear (reset) the Results Window."));
  clear->setEnabled(document != nullptr);
  connect(clear, &QAction::triggered, this, [this] { navigation_.clearResultsClick(); });
  return menu;
}

void ResultsWindow::addExportMenus(QMenu *menu, fileinfoclass *document) {
  const auto item = [this](QMenu *submenu, const char *name, const QString &caption, const QString &hint,
                           std::function<void()> handler) {
    QAction *action = submenu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(hint);
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, handler);
  };
  const QString copyHint = QStringLiteral("Copy messages to clipboard so you can paste them into an email or other text document.");
  QMenu *copy = menu->addMenu(QStringLiteral("Copy Messages to Clipboard"));
  copy->setObjectName(QStringLiteral("ResultsPopupCopyToClipboard"));
  copy->menuAction()->setStatusTip(copyHint);
  copy->setEnabled(document && document->results.handle >= 0);
  const auto copyAs = [this](uint32_t flags) {
    return [this, flags] { popup_.copyMessages(currentDocument(), flags); };
  };
  item(copy, "ResultsPopupCopyToClipboardInCSV", QStringLiteral("As &CSV"),
       QStringLiteral("Copy messages to clipboard in CSV (Comma-Separated Values) format."), copyAs(messageexport::csv));
  item(copy, "ResultsPopupCopyToClipboardAsText", QStringLiteral("As &Text"), copyHint, copyAs(0));
  item(copy, "ResultsPopupCopyToClipboardInXML", QStringLiteral("As &XML"),
       QStringLiteral("Copy messages to clipboard in XML format."), copyAs(messageexport::xml));
  copy->addSeparator();
  item(copy, "ResultsPopupCopySelectedToClipboardInText", QStringLiteral("&Selected Only"),
       QStringLiteral("Copy only the selected message to the clipboard (as text)."), copyAs(messageexport::currentOnly));

  const QString saveHint = QStringLiteral("Save (export) the validation messages to a file.");
  QMenu *save = menu->addMenu(QStringLiteral("Save Messages to File"));
  save->setObjectName(QStringLiteral("ResultsPopupSaveToFile"));
  save->menuAction()->setStatusTip(saveHint);
  const auto saveAs = [this](uint32_t flags) {
    return [this, flags] { popup_.exportMessages(currentDocument(), flags); };
  };
  item(save, "ResultsPopupSaveToFileAsCSV", QStringLiteral("As &CSV"), saveHint, saveAs(exportSave | exportCsv));
  item(save, "ResultsPopupSaveToFileAsText", QStringLiteral("As &Text"), saveHint, saveAs(exportSave));
  item(save, "ResultsPopupSaveToFileAsXML", QStringLiteral("As &XML"), saveHint, saveAs(exportSave | exportXml));

  // The link exports, into a new document: enabled only while the document has links.
  if (document && document->results.handle >= 0)
    document->importResults(fileinfoclass::importLinks | fileinfoclass::importLinksOnce);
  const bool hasLinks = document && document->results.links && !document->results.links->entries.empty();
  const auto linksAs = [this](uint32_t flags) {
    return [this, flags] { popup_.exportLinks(currentDocument(), flags); };
  };
  menu->addSeparator();
  const struct {
    const char *name;
    const char *caption;
    const char *hint;
    uint32_t flags;
  } linkExports[] = {
      {"ResultsPopupExportLinksAll", "E&xport Links to Text (all)",
       "Export all links of the document as text into a new document.", 0},
      {"ResultsPopupExportLinksBad", "Export Links to Text (bad)",
       "Export the bad links of the document as text into a new document.", editor::linkexport::badOnly},
      {"ResultsPopupExportLinksCSVAll", "Export Links to CSV (all)",
       "Export all links of the document with all their fields as CSV into a new document.", editor::linkexport::csv},
  };
  for (const auto &entry : linkExports) {
    item(menu, entry.name, QString::fromLatin1(entry.caption), QString::fromLatin1(entry.hint), linksAs(entry.flags));
    menu->actions().back()->setEnabled(hasLinks);
  }
}

// --- the form's results services ----------------------------------------------------------------------------------

void TBRDQEForm::showValidationSummary(fileinfoclass *) { results_->validation().showValidationSummary(); }

void TBRDQEForm::showDocumentResults(fileinfoclass *document, bool silent) {
  if (!results_) return;
  results_->refreshResults(document, 0, 0);
  if (!silent) results_->validation().showValidationSummary();
}

void TBRDQEForm::copyTextToClipboard(std::u16string_view text) { QApplication::clipboard()->setText(qtext(text)); }

ResultsViews *TBRDQEForm::resultsViews() { return &results_->views(); }

int32_t TBRDQEForm::resultsPageInFront() const { return results_->resultsPageInFront(); }

void TBRDQEForm::bringResultsPageToFront(int32_t page) { results_->bringResultsPageToFront(page); }

bool TBRDQEForm::isResultsTabVisible(int32_t page) const { return results_->isResultsTabVisible(page); }

void TBRDQEForm::refreshResultsViews() { results_->pane().refreshViews(); }

void TBRDQEForm::forgetResults(fileinfoclass *document) {
  if (results_) results_->forgetDocument(document);
}

void TBRDQEForm::repaintDocumentViews(fileinfoclass *document) {
  // Only a document of the window's own kind has a text that a view shows.
  auto *edit = document ? dynamic_cast<mainwin::EditDocument *>(document->editDocument.get()) : nullptr;
  if (!edit) return;
  QTextDocument *text = edit->textDocument();
  const EditorGlobals *globals = appState_;
  SourceEditView::setMessageLines(text, messageLineMarks(*document, text->blockCount(), globals ? globals->appStyle : 0));
}

EditorMessage *TBRDQEForm::getSelectedMessage(int32_t viewCode) { return results_->pane().selectedMessage(viewCode); }

void TBRDQEForm::gotoMessage(const void *, uint32_t flags) { results_->navigation().gotoMessage(flags); }
