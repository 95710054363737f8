/*
 * Runs the Links tab of the results window: its tool bar, the list's clicks and columns, and the
 * Links submenu of the results popup. Rows of the list are turned into slots of the document's
 * link list through the pane's model before a link is read. Checks start from a click or from
 * statusUpdate and both go through checkLinks, while commands_ decides which buttons are enabled
 * and remembers which documents were checked automatically. Column choices live in the window's
 * options, and widths are copied between them and the list in both directions.
 */
#include "editor/main/qt/form_links.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/state/interface_rules.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/common/message_views.h"
#include "editor/app/qt/links_list_qt.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/main/main_window_model.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"
#include "platform/text.h"

using namespace mainwin;

namespace {

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

constexpr int32_t linkCheckingOptionsPage = 32;
constexpr int32_t linkCacheClearedBit = 0x200;

} // namespace

// commands_ is given *checks_, so checks_ has to be declared before it in the class: members are
// initialised in the order of declaration, not in the order of this list.
FormLinks::FormLinks(TBRDQEForm &form, ResultsWindow &results)
    : QObject(&form), form_(form), results_(results), checks_(mainwin::engineLinkChecks(form.engine())),
      commands_(form.model(), *this, *checks_) {
  ResultsPane &pane = results.pane();
  auto *page = pane.findChild<QWidget *>(QStringLiteral("LinksSheet"));
  toolbar_ = new QToolBar(page);
  toolbar_->setObjectName(QStringLiteral("LinksToolbar"));
  toolbar_->setIconSize(QSize(16, 16));
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  checkAction = toolbar_->addAction(QStringLiteral("&Check Links"));
  checkAction->setObjectName(QStringLiteral("LinksPlayBtn"));
  checkAction->setToolTip(QStringLiteral("Check the links of the current document."));
  connect(checkAction, &QAction::triggered, this, [this] { checkLinksClick(); });
  stopAction = toolbar_->addAction(QStringLiteral("&Stop Checking Links"));
  stopAction->setObjectName(QStringLiteral("LinksStopBtn"));
  connect(stopAction, &QAction::triggered, this, [this] { stopChecking(); });
  QAction *options = toolbar_->addAction(QStringLiteral("&Link Checking Options"));
  options->setObjectName(QStringLiteral("LinksNetworkOptionsBtn"));
  connect(options, &QAction::triggered, this, [this] {
    // Before the model is ready the click does nothing.
    if (form_.model().ready) openZazuverivOptions(form_.windowToken(), linkCheckingOptionsPage);
  });
  QAction *help = toolbar_->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("LinksHelpBtn"));
  connect(help, &QAction::triggered, this, [] { openEditorHelpTopic(u"editor_results_window_links_tab.htm"); });
  // Index 0 puts the tool bar above whatever the sheet already holds. If the sheet is not found,
  // or its layout is not a vertical box, the cast gives null and the bar is left out of the
  // layout.
  if (auto *column = qobject_cast<QVBoxLayout *>(page ? page->layout() : nullptr)) column->insertWidget(0, toolbar_);

  // A column may be dragged down to nothing: that hides it.
  QHeaderView *header = pane.LinksListView->header();
  header->setMinimumSectionSize(0);
  applyLinkColumnOptions();
  pane.LinksListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(pane.LinksListView, &QTreeView::doubleClicked, this,
          [this](const QModelIndex &index) { findLinkInSource(index.row()); });
  connect(pane.LinksListView, &QTreeView::clicked, this,
          [this](const QModelIndex &index) { linkSelected(index.row()); });
  // Gives the buttons their first state; later calls come from statusUpdate and refreshLinks.
  updateLinkCheckButtons();
}

// A row is a position in the view and a slot an index into the link list, so the two may differ. A
// negative slot, or a model without a list, leaves the message text and the status as they were.
void FormLinks::linkSelected(int row) {
  ResultsPane &pane = results_.pane();
  const EditorLinkList *links = pane.linksModel->links();
  const int64_t slot = pane.linksModel->slotAt(row);
  if (!links || slot < 0) return;
  // The labels show the link (the list's own click); its comment goes to the Message Window.
  const std::u16string comment = editor::linkCellText(*links, static_cast<size_t>(slot), linkColumnCount - 1);
  pane.ResultsMessageEdit->setPlainText(qtext(comment + u"\n---"));
  form_.model().status().setLinkStatusText(editor::linkSummaryText(form_.engine(), *links), editor::linkSummaryColour(*links));
}

// The list is refreshed even when the engine does not offer the call that sets the cache value.
void FormLinks::resetLinkCache() {
  const EngineApi &api = form_.engine();
  if (api.QNBSetInteger3) api.QNBSetInteger3(editor::linkCache, 0);
  refreshLinks();
}

// Looks for the link's text in the editor rather than jumping to a stored position, so a link that
// occurs several times may need further searches. It needs a link list, a valid slot, an edit view
// and a current document, and otherwise does nothing.
void FormLinks::findLinkInSource(int row) {
  ResultsPane &pane = results_.pane();
  const EditorLinkList *links = pane.linksModel->links();
  const int64_t slot = pane.linksModel->slotAt(row);
  QPlainTextEdit *view = form_.currentEditView();
  if (!links || slot < 0 || !view || !form_.currentFileInfo()) return;
  std::u16string text = editor::linkCellText(*links, static_cast<size_t>(slot), 1);
  // A data: link is searched for only up to its first space: "data:image/png 120" becomes
  // "data:image/png". Without a space, find returns npos and substr keeps the whole text. The size
  // test comes first so that the comparison has five characters to read.
  if (text.size() >= 5 && u16::compareNoCaseN(text.data(), u"data:", 5) == 0) text = text.substr(0, text.find(u' '));
  form_.searchText(nullptr, {}, text, 0);
  view->setFocus();
  form_.setStatusBarText(u"Press F3 to find the next matching link (if any).", 0);
}

// --- the check ----------------------------------------------------------------------------------------------------

bool FormLinks::closing() const { return form_.model().shuttingDown; }

fileinfoclass *FormLinks::currentLinkDocument() { return form_.currentFileInfo(); }

void FormLinks::bringLinksTabForward() {
  QTabWidget *pages = results_.pane().ResultsPageControl;
  const int tab = pages->indexOf(results_.pane().findChild<QWidget *>(QStringLiteral("LinksSheet")));
  // indexOf gives -1 when the sheet is not among the pages.
  if (tab < 0) return;
  if (!pages->isTabVisible(tab)) {
    // The option bit is set together with the tab's visibility, so that the stored choice agrees
    // with what the window shows.
    form_.model().options().flags3 |= f3LinksTab;
    pages->setTabVisible(tab, true);
  }
  pages->setCurrentIndex(tab);
}

// An engine without QNBGetInteger3EZ gets both buttons disabled; otherwise commands_ decides from
// the current document, which may be null. The results popup copies these states, so they matter
// beyond the tool bar.
void FormLinks::updateLinkCheckButtons() {
  if (!form_.engine().QNBGetInteger3EZ) {
    checkAction->setEnabled(false);
    stopAction->setEnabled(false);
    return;
  }
  const LinkCheckCommands::ButtonStates states = commands_.buttonStates(form_.currentFileInfo());
  checkAction->setEnabled(states.check);
  stopAction->setEnabled(states.stop);
}

// The buttons are brought up to date even when no check follows. An automatic check needs the
// option, a current document and a results handle that is not negative, and autoChecked keeps
// repeated calls from starting it again for a document already marked.
void FormLinks::statusUpdate() {
  updateLinkCheckButtons();
  fileinfoclass *document = form_.currentFileInfo();
  if (!(form_.model().options().flags2V45 & f2AutoLinkCheck) || !document || document->results.handle < 0) return;
  if (commands_.autoChecked(document)) return;
  checkLinks(checklinks::keepTab | checklinks::automatic);
}

void FormLinks::checkLinksClick() {
  const EngineApi &api = form_.engine();
  if (api.QNBGetFlag2 && api.QNBGetFlag2(editor::engineFlags, linkCacheClearedBit) > 0) {
    // The engine's link cache was cleared: every link not decided here is asked about again.
    for (fileinfoclass *document : form_.documents().documents()) {
      if (!document->results.links) continue;
      // All open documents are walked because the cleared bit belongs to the engine, not to one
      // document, and is switched off after this single pass. Local links keep their mark, so they
      // are not handed over again.
      for (auto &slot : document->results.links->entries)
        if (!slot->link.isLocal) slot->link.flags &= ~editor::EditorLinkStore::handedToCheck;
    }
    api.QNBSetFlag2(editor::engineFlags, linkCacheClearedBit, 0);
  }
  checkLinks(checklinks::manual);
}

// Stopping is a request: the abort flag is raised in the engine and the status text asks the user
// to wait. The shown document is marked as automatically checked so that the next statusUpdate
// does not simply start its check again, and every open document is flagged for a recheck.
void FormLinks::stopChecking() {
  bringLinksTabForward();
  if (form_.engine().QNBSetFlag2) form_.engine().QNBSetFlag2(editor::engineFlags, editor::engineAbortLinkChecks, 1);
  form_.setStatusBarText(u"Stopping link check... please wait...", 4);
  commands_.markAutoChecked(results_.pane().shownDocument());
  for (fileinfoclass *document : form_.documents().documents()) document->flags |= fileinfoclass::flagRecheckLinks;
}

bool FormLinks::linksTabActive() const {
  const QWidget *page = results_.pane().ResultsPageControl->currentWidget();
  return page && page->objectName() == QStringLiteral("LinksSheet");
}

// Without a current document the list is left as it is and only the buttons are updated.
void FormLinks::refreshLinks() {
  if (fileinfoclass *document = form_.currentFileInfo()) results_.pane().showLinks(document, 2);
  updateLinkCheckButtons();
}

// --- columns ------------------------------------------------------------------------------------------------------

void FormLinks::applyLinkColumnOptions() {
  // The present widths go in along with the options, and the widths that come back are set on
  // every column. This has to run after each change of the column options, or the list keeps its
  // old look.
  QTreeView *list = results_.pane().LinksListView;
  LinkColumnWidths widths{};
  for (int32_t column = 0; column < linkColumnCount; ++column)
    widths[static_cast<size_t>(column)] = list->columnWidth(column);
  const int32_t ppi = form_.ppi();
  // The mainwin:: prefix is needed: inside the class the plain name finds this method and hides
  // the function. A resolution of zero or less falls back to 96, while 144 is passed on as it is.
  const LinkColumnWidths shown = mainwin::applyLinkColumnOptions(form_.model().options(), widths, ppi > 0 ? ppi : 96);
  for (int32_t column = 0; column < linkColumnCount; ++column)
    list->setColumnWidth(column, shown[static_cast<size_t>(column)]);
}

// The reverse of applyLinkColumnOptions: widths the user dragged are taken from the list into the
// options.
void FormLinks::saveLinkColumnOptions() {
  QTreeView *list = results_.pane().LinksListView;
  LinkColumnWidths widths{};
  for (int32_t column = 0; column < linkColumnCount; ++column)
    widths[static_cast<size_t>(column)] = list->columnWidth(column);
  mainwin::saveLinkColumnOptions(form_.model().options(), widths);
}

void FormLinks::fillColumnsMenu(QMenu *menu) {
  // The widths are saved first so that the check marks below, which are read from the options,
  // match columns the user has dragged since the last save.
  saveLinkColumnOptions();
  WindowOptions &words = form_.model().options();
  // Both tables are indexed by column number, so their order must stay that of the list's columns.
  // Column 3 has a null name and gets no menu item, which means it cannot be switched on or off
  // singly here.
  static constexpr const char *names[linkColumnCount] = {
      "LinksColumnsOrder", "LinksColumnsLink",  "LinksColumnsAbsoluteURL", nullptr,
      "LinksColumnsType",  "LinksColumnsBytes", "LinksColumnsContentType", "LinksColumnsComment"};
  static constexpr const char16_t *captions[linkColumnCount] = {u"&Order", u"&Link",  u"&Absolute URL", nullptr,
                                                                u"&Type",  u"&Bytes", u"&Content-Type", u"Co&mment"};
  for (int32_t column = 0; column < linkColumnCount; ++column) {
    if (!names[column]) continue;
    QAction *item = menu->addAction(qtext(captions[column]));
    item->setObjectName(names[column]);
    item->setCheckable(true);
    item->setChecked(linkColumnShown(words, column));
    // The handlers hold words by reference, so the model's options must outlive the menu items.
    // Each handler changes the options first and then applies them to the list.
    connect(item, &QAction::triggered, this, [this, &words, column] {
      toggleLinkColumn(words, column);
      applyLinkColumnOptions();
    });
  }
  menu->addSeparator();
  QAction *all = menu->addAction(QStringLiteral("All"));
  all->setObjectName(QStringLiteral("LinksColumnsAll"));
  all->setStatusTip(QStringLiteral("Show all columns."));
  connect(all, &QAction::triggered, this, [this, &words] {
    showAllLinkColumns(words);
    applyLinkColumnOptions();
  });
  QAction *defaults = menu->addAction(QStringLiteral("&Default"));
  defaults->setObjectName(QStringLiteral("LinksColumnsDefault"));
  defaults->setStatusTip(QStringLiteral("Show default columns."));
  connect(defaults, &QAction::triggered, this, [this, &words] {
    showDefaultLinkColumns(words);
    applyLinkColumnOptions();
  });
}

// --- copying and the popup ----------------------------------------------------------------------------------------

void FormLinks::copySelectedLinks() {
  ResultsPane &pane = results_.pane();
  std::vector<std::u16string> urls;
  const EditorLinkList *links = pane.linksModel->links();
  if (links) {
    QModelIndexList rows = pane.LinksListView->selectionModel()->selectedRows();
    // The selection comes in no promised order; sorting by row makes the copied text follow the
    // list, so rows picked as 5, 2, 9 are copied as 2, 5, 9.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &row : rows) {
      const int64_t slot = pane.linksModel->slotAt(row.row());
      // Column 2 is the absolute URL, whereas findLinkInSource uses column 1, the link as listed.
      if (slot >= 0) urls.push_back(editor::linkCellText(*links, static_cast<size_t>(slot), 2));
    }
  }
  // Called even with no URLs, since it also supplies the status text and its priority. The
  // clipboard is replaced only when there is text to put there.
  const LinkCopy copy = copyLinks(urls);
  if (!copy.clipboardText.empty()) form_.copyTextToClipboard(copy.clipboardText);
  form_.setStatusBarText(copy.status, copy.priority);
}

void FormLinks::addToResultsPopup(QMenu *popup) {
  QMenu *links = popup->addMenu(QStringLiteral("&Links"));
  links->setObjectName(QStringLiteral("ResultsPopupLinks"));
  QAction *check = links->addAction(QStringLiteral("&Check Links"));
  check->setObjectName(QStringLiteral("ResultsPopupCheckLinks"));
  // The state is copied from the tool bar's action when the popup is filled, and does not follow
  // later changes.
  check->setEnabled(checkAction->isEnabled());
  connect(check, &QAction::triggered, this, [this] { checkLinksClick(); });
  QAction *stop = links->addAction(QStringLiteral("&Stop Checking Links"));
  stop->setObjectName(QStringLiteral("ResultsPopupStopCheckingLinks"));
  stop->setEnabled(stopAction->isEnabled());
  connect(stop, &QAction::triggered, this, [this] { stopChecking(); });
  WindowOptions &words = form_.model().options();
  QAction *onlyBad = links->addAction(QStringLiteral("Show Only Bad Links When >500"));
  onlyBad->setObjectName(QStringLiteral("ResultsPopupShowOnlyBadLinks"));
  onlyBad->setCheckable(true);
  onlyBad->setChecked(words.flags4 & f4OnlyBadLinks);
  connect(onlyBad, &QAction::triggered, this, [this, &words] {
    // The bit is flipped in the options and the list rebuilt from them; until the model is ready
    // only the option changes and the tab comes forward.
    words.flags4 ^= f4OnlyBadLinks;
    bringLinksTabForward();
    if (form_.model().ready) refreshLinks();
  });
  QAction *reset = links->addAction(QStringLiteral("Clear (&Reset) Link Cache"));
  reset->setObjectName(QStringLiteral("ResultsPopupResetLinkCache"));
  connect(reset, &QAction::triggered, this, [this] { resetLinkCache(); });
  QMenu *columns = links->addMenu(QStringLiteral("Show C&olumns"));
  columns->setObjectName(QStringLiteral("LinksColumns"));
  // Filled each time it opens, so the check marks show the current widths. Clearing first deletes
  // the items of the previous opening, which would otherwise pile up.
  connect(columns, &QMenu::aboutToShow, this, [this, columns] {
    columns->clear();
    fillColumnsMenu(columns);
  });
  // The popup can be opened on other tabs too, where the selection in the link list is not in
  // view, so copying is offered only while the Links tab is the current one.
  if (linksTabActive()) {
    QAction *copy = links->addAction(QStringLiteral("Copy Li&nk to Clipboard"));
    copy->setObjectName(QStringLiteral("ResultsPopupCopyLinkToClipboard"));
    connect(copy, &QAction::triggered, this, [this] { copySelectedLinks(); });
  }
}
