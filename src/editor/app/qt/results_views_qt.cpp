/*
 * Presents a document's results as tabs of lists and trees, and colours the matching lines in the
 * source view. The pane holds plain view structs; showResults has the document fill them, then
 * refreshViews brings models and widgets up to date. Each struct carries a revision, and a model
 * resets only when that number differs from the one it last showed. Clicks go out through
 * callbacks that the owner sets, and header clicks go to the document for sorting. The pane and
 * its rows hold plain pointers into the document, so the owner must show another document or none
 * once it is gone.
 */
#include "editor/app/qt/results_views_qt.h"

#include "editor/app/qt/edit_view_styling_qt.h"

#include "editor/app/documents/link_table.h"
#include "editor/app/qt/links_list_qt.h"
#include "editor/app/qt/severity_icons_qt.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <iterator>

#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/state/volatile_state.h"
#include "ui/colour_values.h"
#include "ui/editor_control_ops.h"

namespace {

QString qtext(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QColor colourOf(int32_t bgr) {
  const ui::RgbColor rgb = ui::toRgb(ui::BgrColor(bgr));
  return QColor(rgb.red(), rgb.green(), rgb.blue());
}

constexpr int typeColumnWidth = 100;
constexpr int lineColumnWidth = 40;

} // namespace

// --- lists --------------------------------------------------------------------------------------------------------

MessageListModel::MessageListModel(const MessageListView &view, QObject *parent)
    : QAbstractItemModel(parent), view_(view) {}

// Brings the model in line with rows that were refilled without its knowledge. Until this runs,
// rowCount reports 0 because the revisions differ, so a view that asks in between sees an empty
// list and not rows that have moved. A reset also clears the view's selection and current row; an
// unchanged revision keeps them.
void MessageListModel::refresh() {
  if (shown_ == view_.revision) return;
  beginResetModel();
  shown_ = view_.revision;
  endResetModel();
}

EditorMessage *MessageListModel::messageAt(const QModelIndex &index) const {
  // An index kept from before a refill can point past the end of a shorter list; it gives null
  // here, as an invalid one does.
  if (!index.isValid() || static_cast<size_t>(index.row()) >= view_.rows.size()) return nullptr;
  return view_.rows[static_cast<size_t>(index.row())].message;
}

QModelIndex MessageListModel::index(int row, int column, const QModelIndex &parent) const {
  if (parent.isValid() || row < 0 || column < 0 || column > 2 || static_cast<size_t>(row) >= view_.rows.size())
    return {};
  return createIndex(row, column);
}

int MessageListModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() || shown_ != view_.revision ? 0 : static_cast<int>(view_.rows.size());
}

int MessageListModel::columnCount(const QModelIndex &) const { return 3; }

QVariant MessageListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || static_cast<size_t>(index.row()) >= view_.rows.size()) return {};
  // The text comes straight from the row struct at each call, and columns other than type and line
  // show the message. A negative image number means no icon.
  const MessageListRow &row = view_.rows[static_cast<size_t>(index.row())];
  if (role == Qt::DisplayRole) {
    switch (index.column()) {
    case listcolumn::type: return qtext(row.type);
    case listcolumn::line: return qtext(row.line);
    default: return qtext(row.text);
    }
  }
  if (role == Qt::DecorationRole && index.column() == listcolumn::type && row.image >= 0) return severityIcon(row.image);
  return {};
}

QVariant MessageListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char *const names[] = {"Type", "Line", "Message"};
  return section >= 0 && section < 3 ? QString::fromLatin1(names[section]) : QVariant();
}

// --- trees --------------------------------------------------------------------------------------------------------

// A top node's index has internal id 0; a child's the row of its top node plus 1.
MessageTreeModel::MessageTreeModel(const MessageTreeView &view, QObject *parent)
    : QAbstractItemModel(parent), view_(view) {}

void MessageTreeModel::refresh() {
  if (shown_ == view_.revision) return;
  beginResetModel();
  shown_ = view_.revision;
  endResetModel();
}

// Finds the node behind an index by the internal id. Id 0 reads the top list at the index's row;
// id 3 means the parent is nodes[2], so row 1 is the second child of the third top node. Both rows
// are checked against the current sizes, since the nodes can be refilled under an old index.
const MessageTreeNode *MessageTreeModel::node(const QModelIndex &index) const {
  if (!index.isValid()) return nullptr;
  const quintptr top = index.internalId();
  if (top == 0) return static_cast<size_t>(index.row()) < view_.nodes.size() ? &view_.nodes[static_cast<size_t>(index.row())] : nullptr;
  if (top - 1 >= view_.nodes.size()) return nullptr;
  const MessageTreeNode &parentNode = view_.nodes[top - 1];
  return static_cast<size_t>(index.row()) < parentNode.children.size() ? &parentNode.children[static_cast<size_t>(index.row())]
                                                                      : nullptr;
}

EditorMessage *MessageTreeModel::messageAt(const QModelIndex &index) const {
  const MessageTreeNode *found = node(index);
  return found ? found->message : nullptr;
}

QModelIndex MessageTreeModel::index(int row, int column, const QModelIndex &parent) const {
  if (row < 0 || column != 0) return {};
  if (!parent.isValid()) return static_cast<size_t>(row) < view_.nodes.size() ? createIndex(row, 0, quintptr{0}) : QModelIndex();
  if (parent.internalId() != 0) return {};
  const size_t top = static_cast<size_t>(parent.row());
  if (top >= view_.nodes.size() || static_cast<size_t>(row) >= view_.nodes[top].children.size()) return {};
  // The top row is stored plus 1 so that a child of row 0 gets id 1 and is not taken for a top
  // node, whose id is 0.
  return createIndex(row, 0, static_cast<quintptr>(top + 1));
}

QModelIndex MessageTreeModel::parent(const QModelIndex &index) const {
  if (!index.isValid() || index.internalId() == 0) return {};
  return createIndex(static_cast<int>(index.internalId() - 1), 0, quintptr{0});
}

int MessageTreeModel::rowCount(const QModelIndex &parent) const {
  // As in the lists, a refilled tree has no rows until refresh has run.
  if (shown_ != view_.revision) return 0;
  if (!parent.isValid()) return static_cast<int>(view_.nodes.size());
  if (parent.internalId() != 0 || static_cast<size_t>(parent.row()) >= view_.nodes.size()) return 0;
  return static_cast<int>(view_.nodes[static_cast<size_t>(parent.row())].children.size());
}

QVariant MessageTreeModel::data(const QModelIndex &index, int role) const {
  const MessageTreeNode *found = node(index);
  if (!found || role != Qt::DisplayRole) return {};
  return qtext(found->text);
}

// --- the rich-text delegate ---------------------------------------------------------------------------------------

RichTextDelegate::RichTextDelegate(QObject *parent) : QStyledItemDelegate(parent) { layouts_.setMaxCost(4096); }

// Returns the laid-out document for one text in one font, made on the first request. paint and
// sizeHint both come here, so a text is parsed once while it stays cached and its measured size
// matches what is drawn. The cache owns the document and may drop it at a later insert, so a
// caller uses the pointer at once and does not keep it.
QTextDocument *RichTextDelegate::layoutOf(const QString &html, const QFont &font) const {
  // The zero character separates the two parts, so a font key and a text cannot run together into
  // the key of another pair.
  const QString key = font.key() + QChar(0) + html;
  if (QTextDocument *cached = layouts_.object(key)) return cached;
  auto *document = new QTextDocument;
  document->setDefaultFont(font);
  document->setDocumentMargin(1);
  // The pictures are registered before setHtml, so that an image named idx:2 in a text is found
  // when the text is laid out. The loop includes the last number, severityimage::nothing.
  for (int32_t image = 0; image <= severityimage::nothing; ++image)
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("idx:%1").arg(image)),
                          severityPixmap(image));
  document->setHtml(html);
  ++layoutsMade_;
  layouts_.insert(key, document);
  return document;
}

void RichTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString html = item.text;
  // With the text removed, the style draws only the background, selection, focus and icon; the
  // markup would otherwise appear as raw source under the layout.
  item.text.clear();
  QStyle *style = item.widget ? item.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
  QTextDocument *document = layoutOf(html, item.font);
  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
  painter->save();
  painter->translate(area.topLeft());
  // After the translation the painter's origin is the corner of the text area, so the clip is
  // moved back to match: an area at (20, 40) of 300 by 18 is clipped to (0, 0) with the same size.
  // Long texts then stay out of the neighbouring rows.
  painter->setClipRect(area.translated(-area.topLeft()));
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = item.palette;
  if (item.state & QStyle::State_Selected)
    context.palette.setColor(QPalette::Text, item.palette.color(QPalette::HighlightedText));
  document->documentLayout()->draw(painter, context);
  painter->restore();
}

QSize RichTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  QTextDocument *document = layoutOf(item.text, item.font);
  return QSize(static_cast<int>(document->idealWidth()), static_cast<int>(document->size().height()));
}

// --- the results pane ---------------------------------------------------------------------------------------------

namespace {

QTreeView *makeView(QAbstractItemModel *model, bool list) {
  auto *view = new QTreeView;
  view->setModel(model);
  view->setRootIsDecorated(!list);
  // The view then takes the height of one row for all of them instead of asking for each, which
  // keeps long lists fast; a taller text further down gets no extra room.
  view->setUniformRowHeights(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setIconSize(QSize(severityIconSize, severityIconSize));
  if (list) {
    // The view must not sort by itself: the document orders the rows, and a header click only
    // reports its column. The sections have to be clickable for sectionClicked to be emitted.
    view->setSortingEnabled(false);
    view->header()->setSectionsClickable(true);
    view->header()->setStretchLastSection(true);
    view->setColumnWidth(listcolumn::type, typeColumnWidth);
    view->setColumnWidth(listcolumn::line, lineColumnWidth);
  } else {
    view->setHeaderHidden(true);
  }
  return view;
}

} // namespace

// Puts a view and its prompt label on top of each other in one page, where one is visible at a
// time. The pair is kept in prompts_, through which refreshViews and showLinks switch. The view
// becomes a direct child of the page, and showResults relies on that when it compares the page in
// front with the Line list's parent.
QWidget *ResultsPane::sheet(QTreeView *view, const char *sheetName, const char *viewName) {
  auto *page = new QWidget;
  page->setObjectName(QString::fromLatin1(sheetName));
  view->setObjectName(QString::fromLatin1(viewName));
  auto *stack = new QStackedLayout(page);
  auto *prompt = new QLabel(QString::fromUtf16(getEmptyPanelPrompt(1)), page);
  prompt->setObjectName(QStringLiteral("MessagesPanel"));
  prompt->setAlignment(Qt::AlignCenter);
  prompt->setAutoFillBackground(true);
  stack->addWidget(view);
  stack->addWidget(prompt);
  prompts_.emplace_back(view, prompt);
  return page;
}

ResultsPane::ResultsPane(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ResultsPanel"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ResultsPageControl = new QTabWidget(this);
  ResultsPageControl->setObjectName(QStringLiteral("ResultsPageControl"));
  ResultsPageControl->setIconSize(QSize(severityIconSize, severityIconSize));
  treeDelegate = new RichTextDelegate(this);

  struct ListSpec {
    MessageListView &view;
    // A reference to the member pointer, so that the loop below stores each view it makes in the
    // pane's own field.
    QTreeView *&widget;
    const char *sheet;
    const char *name;
  };
  // The order of the two arrays fixes tab positions 0 to 6. captionOfTab in refreshViews and the
  // direct index in pageWidget depend on it, so a page moved here must be moved there too.
  ListSpec lists[] = {{views_.mainList, ResultsListView, "MainSheet", "ResultsListView"},
                      {views_.errorsList, ResultsErrorsListView, "ErrorsSheet", "ResultsErrorsListView"},
                      {views_.warningsList, ResultsWarningsListView, "WarningsSheet", "ResultsWarningsListView"},
                      {views_.lineList, ResultsLineListView, "LineSheet", "ResultsLineListView"}};
  for (ListSpec &spec : lists) {
    auto *model = new MessageListModel(spec.view, this);
    if (&spec.view == &views_.mainList) mainModel = model;
    spec.widget = makeView(model, true);
    ResultsPageControl->addTab(sheet(spec.widget, spec.sheet, spec.name), QString());
  }
  struct TreeSpec {
    MessageTreeView &view;
    QTreeView *&widget;
    const char *sheet;
    const char *name;
  };
  TreeSpec trees[] = {{views_.groupedTree, ResultsTreeViewNew, "GroupedSheet", "ResultsTreeViewNew"},
                      {views_.cssTree, StyleMessagesTreeView, "StylesSheet", "StyleMessagesTreeView"},
                      {views_.accessibilityTree, AccessibilityTreeView, "AccessibilitySheet", "AccessibilityTreeView"}};
  for (TreeSpec &spec : trees) {
    auto *model = new MessageTreeModel(spec.view, this);
    if (&spec.view == &views_.groupedTree) groupedModel = model;
    spec.widget = makeView(model, false);
    spec.widget->setItemDelegate(treeDelegate);
    styleResultsViews(spec.widget, 0, 0);
    ResultsPageControl->addTab(sheet(spec.widget, spec.sheet, spec.name), QString());
  }
  {
    linksModel = new LinksListModel(this);
    LinksListView = makeView(linksModel, true);
    LinksListView->header()->setStretchLastSection(false);
    for (int column = 1; column < editor::linkslist::columnCount; ++column)
      LinksListView->setColumnWidth(column, linksColumnWidth(column));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("LinksSheet"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The list sits one level deeper than on the other pages: its stack page is inside LinksSheet,
    // with the label panel below. The tab is therefore the view's grandparent, which showLinks
    // uses to find it.
    column->addWidget(sheet(LinksListView, "LinksListPage", "LinksListView"), 1);
    // The link information panel: the selected link as written and as an absolute address.
    auto *panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("LinksPanel"));
    auto *labels = new QHBoxLayout(panel);
    labels->setContentsMargins(2, 0, 2, 0);
    LinkLabel = new QLabel(QStringLiteral("NA"), panel);
    LinkLabel->setObjectName(QStringLiteral("LinkLabel"));
    AbsoluteLabel = new QLabel(QStringLiteral("NA"), panel);
    AbsoluteLabel->setObjectName(QStringLiteral("AbsoluteLabel"));
    labels->addWidget(new QLabel(QStringLiteral("Link:"), panel));
    labels->addWidget(LinkLabel, 1);
    labels->addWidget(new QLabel(QStringLiteral("Abs:"), panel));
    labels->addWidget(AbsoluteLabel, 1);
    column->addWidget(panel);
    ResultsPageControl->addTab(page, QStringLiteral("Links"));
    connect(LinksListView->header(), &QHeaderView::sectionClicked, this, [this](int c) { sortLinksByColumn(c); });
    connect(LinksListView, &QTreeView::clicked, this, [this](const QModelIndex &index) {
      // Rows are in sorted order, so the row is turned into the link's position in the list. A
      // negative slot means there is no link in that row.
      const int64_t slot = linksModel->slotAt(index.row());
      const EditorLinkList *links = linksModel->links();
      if (!links || slot < 0) return;
      LinkLabel->setText(qtext(editor::linkCellText(*links, static_cast<size_t>(slot), 1)));
      AbsoluteLabel->setText(qtext(editor::linkCellText(*links, static_cast<size_t>(slot), 2)));
    });
  }
  ResultsMessageEdit = new QPlainTextEdit(this);
  ResultsMessageEdit->setObjectName(QStringLiteral("ResultsMessageEdit"));
  ResultsMessageEdit->setReadOnly(true);
  ResultsMessageEdit->setMaximumHeight(90);
  buildStructureAndResponse();
  layout->addWidget(ResultsPageControl, 1);
  layout->addWidget(ResultsMessageEdit);

  for (QTreeView *view : {ResultsListView, ResultsErrorsListView, ResultsWarningsListView, ResultsLineListView,
                          ResultsTreeViewNew, StyleMessagesTreeView, AccessibilityTreeView}) {
    connect(view, &QTreeView::clicked, this, [this, view](const QModelIndex &index) {
      EditorMessage *message = nullptr;
      if (auto *list = dynamic_cast<MessageListModel *>(view->model())) message = list->messageAt(index);
      if (auto *tree = dynamic_cast<MessageTreeModel *>(view->model())) message = tree->messageAt(index);
      if (message && onMessageChosen) onMessageChosen(message);
    });
  }
  for (QTreeView *list : {ResultsListView, ResultsErrorsListView, ResultsWarningsListView, ResultsLineListView})
    connect(list->header(), &QHeaderView::sectionClicked, this, [this](int column) { sortByColumn(column); });
  // Shows the empty state. It comes last because it runs refreshViews and showLinks, which need
  // the widgets made above.
  showResults(nullptr, 0);
}

ResultsPane::~ResultsPane() = default;

// Adds the last three tabs. The pages are made without a parent and handed to the tab widget by
// addTab, which then owns them. The scratch pads are editable and nothing in the pane writes to
// them; the other two pages are filled by refreshStructureAndResponse.
void ResultsPane::buildStructureAndResponse() {
  StructureSheet = new QWidget;
  StructureSheet->setObjectName(QStringLiteral("StructureSheet"));
  auto *structureLayout = new QVBoxLayout(StructureSheet);
  structureLayout->setContentsMargins(0, 0, 0, 0);
  StructureSplitter = new QSplitter(Qt::Horizontal, StructureSheet);
  StructureSplitter->setObjectName(QStringLiteral("StructureSplitter"));
  TagCountListView = new QTreeWidget(StructureSplitter);
  TagCountListView->setObjectName(QStringLiteral("TagCountListView"));
  TagCountListView->setRootIsDecorated(false);
  TagCountListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  TagCountListView->setHeaderLabels({QStringLiteral("Element"), QStringLiteral("Used"), QStringLiteral("Start"),
                                     QStringLiteral("End"), QStringLiteral("Percent")});
  const int widths[] = {65, 45, 45, 40, 60};
  for (int column = 0; column < 5; ++column) TagCountListView->setColumnWidth(column, widths[column]);
  LMDStructureEdit = new QPlainTextEdit(StructureSplitter);
  LMDStructureEdit->setObjectName(QStringLiteral("LMDStructureEdit"));
  LMDStructureEdit->setReadOnly(true);
  LMDStructureEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  StructureSplitter->setStretchFactor(1, 1);
  structureLayout->addWidget(StructureSplitter);
  ResultsPageControl->addTab(StructureSheet, QStringLiteral("Structure"));
  connect(TagCountListView->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (!shown_) return;
    shown_->sortTagCountList(&tagCounts_, column, 1);
    refreshStructureAndResponse();
  });

  ScratchSheet = new QWidget;
  ScratchSheet->setObjectName(QStringLiteral("ScratchSheet"));
  auto *scratchLayout = new QVBoxLayout(ScratchSheet);
  scratchLayout->setContentsMargins(0, 0, 0, 0);
  ScratchSplitter = new QSplitter(Qt::Horizontal, ScratchSheet);
  ScratchSplitter->setObjectName(QStringLiteral("ScratchSplitter"));
  LMDScratchPad1Edit = new QPlainTextEdit(ScratchSplitter);
  LMDScratchPad1Edit->setObjectName(QStringLiteral("LMDScratchPad1Edit"));
  LMDScratchPad2Edit = new QPlainTextEdit(ScratchSplitter);
  LMDScratchPad2Edit->setObjectName(QStringLiteral("LMDScratchPad2Edit"));
  scratchLayout->addWidget(ScratchSplitter);
  ResultsPageControl->addTab(ScratchSheet, QStringLiteral("Scratch"));

  ResponseSheet = new QWidget;
  ResponseSheet->setObjectName(QStringLiteral("ResponseSheet"));
  auto *responseLayout = new QVBoxLayout(ResponseSheet);
  responseLayout->setContentsMargins(0, 0, 0, 0);
  ResultsProgressEdit = new QPlainTextEdit(ResponseSheet);
  ResultsProgressEdit->setObjectName(QStringLiteral("ResultsProgressEdit"));
  ResultsProgressEdit->setReadOnly(true);
  ResultsProgressEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  responseLayout->addWidget(ResultsProgressEdit);
  ResultsPageControl->addTab(ResponseSheet, QStringLiteral("Response"));
}

void ResultsPane::refreshStructureAndResponse() {
  // Each page is rewritten only when its struct has a revision not shown yet, so a refresh for
  // another reason leaves the scroll position and selection there alone.
  if (tagCountsShown_ != tagCounts_.revision) {
    tagCountsShown_ = tagCounts_.revision;
    TagCountListView->clear();
    QList<QTreeWidgetItem *> items;
    for (const TagCountRow &row : tagCounts_.rows) {
      items.push_back(new QTreeWidgetItem({QString::fromStdU16String(row.element), QString::number(row.used),
                                           QString::number(row.start), QString::number(row.end),
                                           QString::fromStdU16String(tagCountPercentText(row))}));
    }
    TagCountListView->addTopLevelItems(items);
    QHeaderView *header = TagCountListView->header();
    header->setSortIndicatorShown(tagCounts_.sortArrowColumn >= 0);
    if (tagCounts_.sortArrowColumn >= 0)
      header->setSortIndicator(tagCounts_.sortArrowColumn, tagCounts_.sortArrowUp ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The result's structure text without wrapping; without a result the prompt, wrapped.
    const bool shown = tagCounts_.tag != nullptr;
    LMDStructureEdit->setLineWrapMode(shown ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    LMDStructureEdit->setPlainText(shown ? QString::fromStdU16String(tagCounts_.structureText)
                                         : QString::fromUtf16(getEmptyPanelPrompt(1)));
  }
  if (responseShown_ != response_.revision) {
    responseShown_ = response_.revision;
    ResultsProgressEdit->setPlainText(QString::fromStdU16String(response_.text));
  }
}

void ResultsPane::sortByColumn(int column) {
  if (!shown_) return;
  MessageListView *lists[] = {&views_.mainList, &views_.errorsList, &views_.warningsList, &views_.lineList};
  // Whichever of the four headers was clicked, the main list is sorted by that column, and the
  // other three are then called with column -1. The rows are reordered in the structs, so
  // refreshViews has to follow.
  shown_->sortMessageList(lists[0], column, 1);
  for (size_t i = 1; i < 4; ++i) shown_->sortMessageList(lists[i], -1, 0);
  refreshViews();
}

void ResultsPane::showLinks(fileinfoclass *document, uint32_t flags) {
  // A document with many links fills the list under the hourglass cursor.
  const bool many = document && document->results.linkCount >= static_cast<int64_t>(editor::linkslist::hourglassFrom);
  if (many) QApplication::setOverrideCursor(Qt::WaitCursor);
  // The guard restores the cursor on every way out, including the early return below, so override
  // cursors stay paired.
  const auto restoreCursor = qScopeGuard([many] {
    if (many) QApplication::restoreOverrideCursor();
  });
  fileinfoclass::LinksShown shown;
  if (document) shown = document->updateLinksResults(flags & 2);
  const bool filled = document && shown.result == 0;
  // The same rows of the same links (a refresh while the links are checked): the rows whose links were checked
  // since are renewed in place, and the selection and the labels stay.
  const auto showTabImage = [this](int32_t image) {
    linksTabImage_ = image;
    const int tab = ResultsPageControl->indexOf(LinksListView->parentWidget()->parentWidget());
    if (tab >= 0) ResultsPageControl->setTabIcon(tab, severityIcon(linksTabImage_));
  };
  // On this early return the model keeps its rows, so the selection, the scroll position and the
  // two labels stay as they are. It needs a successful fill; a document without link results goes
  // on and has its rows replaced.
  if (filled && linksModel->renewCheckedRows(document->results.links.get(), shown.fill.rows)) {
    showTabImage(shown.tabImage);
    if (onLinkStatusText && !shown.summary.empty())
      onLinkStatusText(shown.summary, editor::linkSummaryColour(*document->results.links));
    return;
  }
  const size_t clearing = static_cast<size_t>(linksModel->rowCount());
  if (clearing >= editor::linkslist::clearingFrom && onLinkStatusText)
    onLinkStatusText(editor::clearingLinksText(clearing), 8);
  LinkLabel->setText(QStringLiteral("NA"));
  AbsoluteLabel->setText(QStringLiteral("NA"));
  // The rows are moved out of shown here; the notice, status texts and summary used below are
  // separate fields and stay valid. A null list empties the model, so no pointer to a former
  // document's links remains.
  linksModel->setRows(filled ? document->results.links.get() : nullptr, std::move(shown.fill.rows));
  QHeaderView *header = LinksListView->header();
  header->setSortIndicatorShown(filled);
  if (filled)
    header->setSortIndicator(document->documentOptions.viewSetting6,
                             document->documentOptions.viewSetting5 ? Qt::AscendingOrder : Qt::DescendingOrder);
  for (auto &[view, prompt] : prompts_) {
    if (view != LinksListView) continue;
    auto *stack = static_cast<QStackedLayout *>(prompt->parentWidget()->layout());
    stack->setCurrentWidget(filled ? static_cast<QWidget *>(view) : prompt);
  }
  showTabImage(filled ? shown.tabImage : 4);
  if (!filled) return;
  if (!shown.fill.notice.empty() && onLinkNotice) onLinkNotice(shown.fill.notice);
  if (onLinkStatusText) {
    for (const std::u16string &text : shown.fill.statusTexts) onLinkStatusText(text, 8);
    if (!shown.summary.empty()) onLinkStatusText(shown.summary, editor::linkSummaryColour(*document->results.links));
  }
}

void ResultsPane::sortLinksByColumn(int column) {
  fileinfoclass *document = shown_;
  if (!document || column < 0 || column >= editor::linkslist::columnCount) return;
  DocumentOptions &sort = document->documentOptions;
  // A click on the current sort column turns the order round, a click on another one starts it
  // ascending. From column 0, clicking 2 stores column 2 with 1, and clicking 2 again stores 0.
  // The choice is kept in the document's options, so it belongs to the document and not to the
  // pane.
  if (sort.viewSetting6 == column) {
    sort.viewSetting5 = sort.viewSetting5 ? 0 : 1;
  } else {
    sort.viewSetting6 = column;
    sort.viewSetting5 = 1;
  }
  showLinks(document, 0);
}

// Fills the views from the document and remembers it for later sorting; null clears the pane. The
// fills change the structs, and the widgets follow only in refreshViews, which must therefore come
// after the last of them. The links come at the end, because they have a model of their own
// outside the revision check.
void ResultsPane::showResults(fileinfoclass *document, uint32_t flags) {
  if (!document) {
    forgetShown(flags);
    return;
  }
  shown_ = document;
  ++documentFills_;
  document->fillMessageList(&views_.mainList, flags);
  document->fillMessageList(&views_.errorsList, flags | fillflag::errors);
  document->fillMessageList(&views_.warningsList, flags | fillflag::warnings);
  // The Line list writes the details box: only when its page is in front.
  if (ResultsPageControl->currentWidget() == ResultsLineListView->parentWidget())
    document->fillLineMessageList(&views_.lineList, flags);
  document->fillMessageTree(&views_.groupedTree, treekind::grouped, flags);
  document->fillMessageTree(&views_.cssTree, treekind::css, flags);
  document->fillMessageTree(&views_.accessibilityTree, treekind::accessibility, flags);
  views_.tabs = document->updateResultsTabCaptions();
  document->fillTagCountList(&tagCounts_, flags & 2);
  document->showResponse(&response_, flags & 2);
  refreshViews();
  showLinks(document, flags);
}

void ResultsPane::forgetShown(uint32_t flags) {
  shown_ = nullptr;
  tagCounts_ = TagCountList{};
  // A fresh struct starts its revision anew, and that could equal the number already shown, which
  // would leave the old rows on screen. One more than the shown number differs from it: after 7 it
  // is 8, and the refresh clears the page.
  tagCounts_.revision = tagCountsShown_ + 1;
  response_ = ResponseView{};
  response_.revision = responseShown_ + 1;
  views_.tabs = resultsTabCaptionsOf(nullptr);
  for (MessageListView *list : {&views_.mainList, &views_.errorsList, &views_.warningsList, &views_.lineList}) {
    // The rows hold message pointers into the document, so they are emptied here and not only
    // hidden behind the prompt. The raised revision makes the models reset.
    list->rows.clear();
    list->showsPrompt = true;
    list->tag = nullptr;
    ++list->revision;
  }
  for (MessageTreeView *tree : {&views_.groupedTree, &views_.cssTree, &views_.accessibilityTree}) {
    tree->nodes.clear();
    tree->showsPrompt = true;
    tree->tag = nullptr;
    ++tree->revision;
  }
  refreshViews();
  showLinks(nullptr, flags);
}

QWidget *ResultsPane::pageWidget(int32_t page) const {
  switch (page) {
    case resultspage::links: return LinksListView ? findChild<QWidget *>(QStringLiteral("LinksSheet")) : nullptr;
    case resultspage::structure: return StructureSheet;
    case resultspage::scratch: return ScratchSheet;
    case resultspage::response: return ResponseSheet;
    default: break;
  }
  // For the pages made first, the page number is also the tab position. Numbers outside the range
  // give null, and the callers take that as no such page.
  return page >= resultspage::main && page <= resultspage::accessibility ? ResultsPageControl->widget(page) : nullptr;
}

int32_t ResultsPane::pageInFront() const {
  QWidget *front = ResultsPageControl->currentWidget();
  for (int32_t page = resultspage::main; page <= resultspage::scratch; ++page)
    if (front != nullptr && pageWidget(page) == front) return page;
  return resultspage::none;
}

void ResultsPane::bringPageToFront(int32_t page) {
  if (QWidget *widget = pageWidget(page)) ResultsPageControl->setCurrentWidget(widget);
}

bool ResultsPane::isPageVisible(int32_t page) const {
  QWidget *widget = pageWidget(page);
  return widget != nullptr && ResultsPageControl->isTabVisible(ResultsPageControl->indexOf(widget));
}

EditorMessage *ResultsPane::selectedMessage(int32_t viewCode) const {
  QTreeView *view = nullptr;
  switch (viewCode) {
  // The list code follows the tab in front. Errors and warnings give their own list; with any
  // other page up, the Line page too, the main list is asked.
  case viewcode::messageList: {
    const int32_t page = pageInFront();
    view = page == resultspage::errors     ? ResultsErrorsListView
           : page == resultspage::warnings ? ResultsWarningsListView
                                           : ResultsListView;
    break;
  }
  case viewcode::groupedTree: view = ResultsTreeViewNew; break;
  case viewcode::cssTree: view = StyleMessagesTreeView; break;
  case viewcode::accessibilityTree: view = AccessibilityTreeView; break;
  default: return nullptr;
  }
  const QModelIndex current = view->currentIndex();
  if (auto *list = dynamic_cast<MessageListModel *>(view->model())) return list->messageAt(current);
  if (auto *tree = dynamic_cast<MessageTreeModel *>(view->model())) return tree->messageAt(current);
  return nullptr;
}

void ResultsPane::refreshViews() {
  const MessageListView *lists[] = {&views_.mainList, &views_.errorsList, &views_.warningsList, &views_.lineList};
  const MessageTreeView *trees[] = {&views_.groupedTree, &views_.cssTree, &views_.accessibilityTree};
  QTreeView *listViews[] = {ResultsListView, ResultsErrorsListView, ResultsWarningsListView, ResultsLineListView};
  QTreeView *treeViews[] = {ResultsTreeViewNew, StyleMessagesTreeView, AccessibilityTreeView};
  for (size_t i = 0; i < 4; ++i) {
    static_cast<MessageListModel *>(listViews[i]->model())->refresh();
    QHeaderView *header = listViews[i]->header();
    header->setSortIndicatorShown(lists[i]->sortArrowColumn >= 0);
    if (lists[i]->sortArrowColumn >= 0)
      header->setSortIndicator(lists[i]->sortArrowColumn, lists[i]->sortArrowUp ? Qt::AscendingOrder : Qt::DescendingOrder);
    // A fitted line column takes the width of its contents at each refresh, otherwise it goes back
    // to 40 pixels, also after the user has dragged it.
    if (lists[i]->lineColumnFitted) listViews[i]->resizeColumnToContents(listcolumn::line);
    else listViews[i]->setColumnWidth(listcolumn::line, lineColumnWidth);
  }
  for (size_t i = 0; i < 3; ++i) {
    static_cast<MessageTreeModel *>(treeViews[i]->model())->refresh();
    // A reset closes all nodes, so they are opened again. This runs on each refresh, even without
    // a reset, so nodes the user has closed open as well.
    treeViews[i]->expandAll();
  }
  for (auto &[view, prompt] : prompts_) {
    bool showsPrompt = false;
    for (size_t i = 0; i < 4; ++i)
      if (view == listViews[i]) showsPrompt = lists[i]->showsPrompt;
    for (size_t i = 0; i < 3; ++i)
      if (view == treeViews[i]) showsPrompt = trees[i]->showsPrompt;
    auto *stack = static_cast<QStackedLayout *>(prompt->parentWidget()->layout());
    // The prompt in the view's place (the other page of the stack is hidden).
    stack->setCurrentWidget(showsPrompt ? static_cast<QWidget *>(prompt) : view);
  }
  // Tab order: Main, Errors, Warnings, Line, Grouped, CSS, Access.
  static constexpr size_t captionOfTab[] = {resultstab::main, resultstab::errors, resultstab::warnings, 99,
                                            resultstab::grouped, resultstab::css, resultstab::accessibility};
  for (int tab = 0; tab < static_cast<int>(std::size(captionOfTab)) && tab < ResultsPageControl->count(); ++tab) {
    const size_t which = captionOfTab[tab];
    // 99 is not a position in the captions but marks the Line tab, which has a fixed text and no
    // icon.
    if (which == 99) {
      ResultsPageControl->setTabText(tab, QStringLiteral("Line"));
      ResultsPageControl->setTabIcon(tab, QIcon());
    } else {
      ResultsPageControl->setTabText(tab, qtext(views_.tabs.captions[which]));
      ResultsPageControl->setTabIcon(tab, severityIcon(views_.tabs.images[which]));
    }
  }
  ResultsMessageEdit->setPlainText(qtext(views_.details));
  ResultsMessageEdit->moveCursor(QTextCursor::Start);
  refreshStructureAndResponse();
}

void ResultsPane::applyResultsFont(const QFont &font) {
  // The trees' delegate caches by font, so a new font leads to new layouts and the old ones fall
  // out of the cache in time.
  for (QTreeView *view : {ResultsListView, ResultsErrorsListView, ResultsWarningsListView, ResultsLineListView,
                          ResultsTreeViewNew, StyleMessagesTreeView, AccessibilityTreeView, LinksListView})
    if (view) view->setFont(font);
  if (ResultsMessageEdit) ResultsMessageEdit->setFont(font);
}

// --- line marks -----------------------------------------------------------------------------------------------------

std::vector<ui::DocumentMarks::MessageLine> messageLineMarks(const fileinfoclass &document, int64_t lineCount,
                                                             int32_t visualStyle) {
  std::vector<ui::DocumentMarks::MessageLine> lines;
  for (const auto &[line, state] : document.results.lineMarkers) {
    const MessageLineColours colours = messageLineColours(state, visualStyle);
    if (!colours.coloured || line < 1 || line > lineCount) continue;
    lines.push_back({static_cast<int>(line - 1), colourOf(static_cast<int32_t>(colours.background)),
                     colourOf(static_cast<int32_t>(colours.text))});
  }
  return lines;
}

EditLineMarks::EditLineMarks(QPlainTextEdit *edit, ui::EditorControl *control, FocusLineTimerList &timers)
    : QObject(edit), edit_(edit), viewport_(edit->viewport()), control_(control), timers_(timers) {
  viewport_->installEventFilter(this);
}

// Rebuilds all coloured lines of the view: first the document's message lines, then the focus
// lines from the top of the visible part down. setExtraSelections replaces the whole list, so both
// kinds must be collected each time, and a focus line whose record has gone loses its colour at
// the next update.
void EditLineMarks::update() {
  QList<QTextEdit::ExtraSelection> selections;
  QTextDocument *text = edit_->document();
  auto lineSelection = [&](int block, const QColor &background, const QColor &foreground) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(text->findBlockByNumber(block));
    selection.format.setBackground(background);
    selection.format.setForeground(foreground);
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selections.append(selection);
  };
  if (document_) {
    EditorGlobals *globals = editorGlobals();
    for (const ui::DocumentMarks::MessageLine &line :
         messageLineMarks(*document_, text->blockCount(), globals ? globals->appStyle : 0))
      lineSelection(line.line, line.background, line.text);
  }
  const QTextBlock first = edit_->cursorForPosition(QPoint(0, 0)).block();
  // Focus records are looked up for 200 blocks from the first visible one: with block 500 at the
  // top, for 500 to 699. The limit keeps the cost independent of the document's length; a
  // highlight further down is coloured by an update made after scrolling there.
  for (QTextBlock block = first; block.isValid() && block.blockNumber() < first.blockNumber() + 200; block = block.next()) {
    if (FocusLineTimer *record = timers_.findByLine(control_, block.blockNumber()))
      lineSelection(block.blockNumber(), colourOf(record->backgroundColour), colourOf(record->textColour));
  }
  edit_->setExtraSelections(selections);
}

bool EditLineMarks::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Paint && watched == viewport_) {
    // The paint of a highlighted line starts its record's timer.
    const QTextBlock first = edit_->cursorForPosition(QPoint(0, 0)).block();
    for (QTextBlock block = first; block.isValid() && block.blockNumber() < first.blockNumber() + 200;
         block = block.next())
      if (FocusLineTimer *record = timers_.findByLine(control_, block.blockNumber())) timers_.start(*record);
  }
  return QObject::eventFilter(watched, event);
}

void attachFocusLineTimers(FocusLineTimerList &timers, QObject *owner,
                           std::function<EditLineMarks *(ui::EditorControl *)> marksOf) {
  timers.timerHost = [&timers, owner](FocusLineTimer *record, uint32_t interval) {
    // The owner is the timer's context, so a pending call is dropped when the owner is destroyed.
    // The list is captured by reference and must not go before the owner does.
    QTimer::singleShot(static_cast<int>(interval), owner, [&timers, record] { timers.timerDue(record); });
  };
  // The marks are asked for at each repaint because an owner may replace them with each document;
  // null means there is nothing to repaint for that view.
  timers.repaint = [marksOf](ui::EditorControl *view, int64_t) {
    if (EditLineMarks *marks = marksOf(view)) marks->update();
  };
}

void followEditsWithBookmarks(QTextDocument *text, QObject *owner, std::function<fileinfoclass *()> documentOf) {
  QObject::connect(text, &QTextDocument::contentsChange, owner, [documentOf](int position, int removed, int added) {
    // The signal gives the position, the characters removed and the characters added: typing two
    // letters at 10 reports 10, 0, 2. The bookmarks are told of each edit, so a message can still
    // lead to its text after changes above it.
    if (fileinfoclass *document = documentOf()) document->results.messageBookmarks.contentsChange(position, removed, added);
  });
}
