#include "dialogs/options_pages_links_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/path_map_edit_view.h"
#include "ui/qt/list_editor_view.h"

namespace dialogs {

namespace {

QString qt(std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)); }

QWidget *sheet(QWidget *owner, const char *name) {
  auto *page = new QWidget(owner);
  page->setObjectName(QString::fromUtf8(name));
  return page;
}

// A digits-only edit of at most length characters.
QLineEdit *digitsEdit(QWidget *parent, const char *name, int length) {
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromUtf8(name));
  edit->setMaxLength(length);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  edit->setMaximumWidth(90);
  return edit;
}

QLabel *label(QWidget *parent, const char *name, const char16_t *text, QWidget *buddy = nullptr) {
  auto *l = new QLabel(QString::fromStdU16String(text), parent);
  l->setObjectName(QString::fromUtf8(name));
  if (buddy) l->setBuddy(buddy);
  return l;
}

QPushButton *button(QWidget *parent, const char *name, const char16_t *caption) {
  auto *b = new QPushButton(QString::fromStdU16String(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  return b;
}

QTableWidget *reportList(QWidget *parent, const char *name, const QStringList &columns) {
  auto *list = new QTableWidget(0, static_cast<int>(columns.size()), parent);
  list->setObjectName(QString::fromUtf8(name));
  list->setHorizontalHeaderLabels(columns);
  list->verticalHeader()->hide();
  list->setShowGrid(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setWordWrap(false);
  return list;
}

// Keeps the two columns of a list at 40% and 60% of its width, each minus 2 pixels, as the list is resized.
class PathMapColumns : public QObject {
public:
  explicit PathMapColumns(QTableWidget *list) : QObject(list), list_(list) { list->viewport()->installEventFilter(this); }
  void apply() {
    const int width = list_->viewport()->width();
    list_->setColumnWidth(0, width * 40 / 100 - 2);
    list_->setColumnWidth(1, width * 60 / 100 - 2);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Resize) apply();
    return QObject::eventFilter(watched, event);
  }

private:
  QTableWidget *list_;
};

QPlainTextEdit *memo(QWidget *parent, const char *name) {
  auto *m = new QPlainTextEdit(parent);
  m->setObjectName(QString::fromUtf8(name));
  m->setReadOnly(true);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m->setMaximumHeight(70);
  return m;
}

} // namespace

LinkCheckingSheets::LinkCheckingSheets(QWidget *owner, LinkCheckPages &pages, PathMapPage &pathMap)
    : owner_(owner), pages_(pages), pathMap_(pathMap), linkChecking_(sheet(owner, "LinkCheckingSheet")),
      filters_(sheet(owner, "LinkCheckingFiltersSheet")), pathMapping_(sheet(owner, "LinkCheckingPathMappingSheet")),
      moreOptions_(sheet(owner, "LinkCheckingMoreOptionsSheet")) {
  buildLinkChecking();
  buildFilters();
  buildPathMapping();
  buildMoreOptions();
}

LinkCheckingSheets::~LinkCheckingSheets() = default;

void LinkCheckingSheets::buildLinkChecking() {
  auto *layout = new QVBoxLayout(linkChecking_);
  for (const LinkCheckBox &box : linkCheckingBoxes) {
    auto *check = new QCheckBox(qt(box.caption), linkChecking_);
    check->setObjectName(QString::fromUtf8(box.name));
    QObject::connect(check, &QCheckBox::clicked, [this, &box](bool checked) { pages_.setBox(box, checked); });
    boxes_.push_back(check);
    layout->addWidget(check);
  }
  auto *form = new QFormLayout;
  httpTimeout_ = digitsEdit(linkChecking_, "HTTPTimeoutEdit", 4);
  maxLinkChecks_ = digitsEdit(linkChecking_, "MaxLinkChecksEdit", 3);
  waitTime_ = digitsEdit(linkChecking_, "LinkCheckWaitTimeEdit", 6);
  redirects_ = new QComboBox(linkChecking_);
  redirects_->setObjectName(QStringLiteral("RedirLinksComboBox"));
  form->addRow(label(linkChecking_, "HTTPTimeoutLabel", u"HTTP &Timeout (secs) (default: 30)", httpTimeout_),
               httpTimeout_);
  form->addRow(label(linkChecking_, "MaxLinkChecksLabel", u"&Max simultaneous link checks (default: 15)",
                     maxLinkChecks_),
               maxLinkChecks_);
  form->addRow(label(linkChecking_, "LinkCheckWaitTimeLabel", u"&Wait time between checks (ms) (default: 0)",
                     waitTime_),
               waitTime_);
  form->addRow(label(linkChecking_, "RedirLinksLabel", u"Redirected &links (default: Warning)", redirects_),
               redirects_);
  layout->addLayout(form);
  auto *cache = new QHBoxLayout;
  cacheLabel_ = label(linkChecking_, "LinkCacheEntriesLabel", u"Number of links in cache:");
  QPushButton *reset = button(linkChecking_, "ResetLinkCacheBtn", u"&Reset Link Cache");
  QObject::connect(reset, &QPushButton::clicked, [this] { resetLinkCacheBtnClick(); });
  cache->addWidget(cacheLabel_);
  cache->addWidget(reset);
  cache->addStretch(1);
  layout->addLayout(cache);
  QLabel *note = label(linkChecking_, "Label1",
                       u"NOTE: The option to disable automatic background link checking in the editor is in the "
                       u"Editor Options, not the Vizavodod Uzazaz Options.");
  note->setWordWrap(true);
  layout->addWidget(note);
  layout->addStretch(1);
}

void LinkCheckingSheets::buildFilters() {
  auto *layout = new QVBoxLayout(filters_);
  auto *enable = new QCheckBox(qt(linkFiltersBox.caption), filters_);
  enable->setObjectName(QString::fromUtf8(linkFiltersBox.name));
  QObject::connect(enable, &QCheckBox::clicked, [this](bool checked) {
    pages_.setBox(linkFiltersBox, checked);
    updateFilterControls();
  });
  boxes_.push_back(enable);
  layout->addWidget(enable);
  struct Filter {
    const char *label;
    const char16_t *caption;
    const char *edit;
    const char *button;
    QLineEdit **target;
  };
  const Filter filters[] = {
      {"LinkCheckExcludeFilterLabel", u"&Don't check (exclude) these links:", "LinkCheckExcludeFilterEdit",
       "LinkCheckExcludeFilterButton", &exclude_},
      {"LinkCheckAlwaysBadFilterLabel", u"These links are always &bad:", "LinkCheckAlwaysBadFilterEdit",
       "LinkCheckAlwaysBadFilterButton", &alwaysBad_},
      {"LinkCheckAlwaysGoodFilterLabel", u"These links are always g&ood:", "LinkCheckAlwaysGoodFilterEdit",
       "LinkCheckAlwaysGoodFilterButton", &alwaysGood_},
  };
  for (const Filter &filter : filters) {
    auto *edit = new QLineEdit(filters_);
    edit->setObjectName(QString::fromUtf8(filter.edit));
    *filter.target = edit;
    QLabel *caption = label(filters_, filter.label, filter.caption, edit);
    auto *list = new QToolButton(filters_);
    list->setObjectName(QString::fromUtf8(filter.button));
    list->setText(QStringLiteral("..."));
    list->setToolTip(QStringLiteral("Edit list"));
    QObject::connect(list, &QToolButton::clicked, [this, edit] { editFilterList(edit); });
    auto *row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(list);
    layout->addWidget(caption);
    layout->addLayout(row);
    filterControls_.insert(filterControls_.end(), {caption, edit, list});
  }
  QLabel *note = label(filters_, "LinkCheckFiltersNoteLabel", linkFiltersNote);
  note->setWordWrap(true);
  layout->addWidget(note);
  layout->addStretch(1);
}

void LinkCheckingSheets::buildPathMapping() {
  auto *layout = new QVBoxLayout(pathMapping_);
  pathMapList_ = reportList(pathMapping_, "PathMappingListView", {QStringLiteral("Map From"), QStringLiteral("Map To")});
  pathMapMemo_ = memo(pathMapping_, "PathMappingMemo");
  pathMapColumns_ = new PathMapColumns(pathMapList_);
  QObject::connect(pathMapList_, &QTableWidget::itemSelectionChanged, [this] { pathMapSelectionChanged(); });
  QObject::connect(pathMapList_, &QTableWidget::cellDoubleClicked, [this](int, int) { pathMapEditRowBtnClick(); });
  auto *deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), pathMapList_);
  deleteKey->setContext(Qt::WidgetShortcut);
  QObject::connect(deleteKey, &QShortcut::activated, [this] { deletePathMapRowBtnClick(); });
  auto *buttons = new QHBoxLayout;
  QPushButton *remove = button(pathMapping_, "DeletePathMapRowBtn", u"D&elete Selected Row");
  QPushButton *edit = button(pathMapping_, "PathMapEditRowBtn", u"Edit Selected Row");
  QPushButton *add = button(pathMapping_, "PathMapAddRowBtn", u"Add New");
  QObject::connect(remove, &QPushButton::clicked, [this] { deletePathMapRowBtnClick(); });
  QObject::connect(edit, &QPushButton::clicked, [this] { pathMapEditRowBtnClick(); });
  QObject::connect(add, &QPushButton::clicked, [this] { pathMapAddRowBtnClick(); });
  buttons->addWidget(remove);
  buttons->addStretch(1);
  buttons->addWidget(edit);
  buttons->addWidget(add);
  layout->addWidget(pathMapList_, 1);
  layout->addWidget(pathMapMemo_);
  layout->addLayout(buttons);
}

void LinkCheckingSheets::buildMoreOptions() {
  auto *form = new QFormLayout(moreOptions_);
  responseFast_ = digitsEdit(moreOptions_, "LinkResponseTimeFastEdit", 4);
  responseSlow_ = digitsEdit(moreOptions_, "LinkResponseTimeSlowEdit", 4);
  form->addRow(label(moreOptions_, "Label10", u"&Fast response times are less than this (in ms) (default: 1000)",
                     responseFast_),
               responseFast_);
  form->addRow(label(moreOptions_, "Label11",
                     u"&Slow response times are greater or equal to this (in ms) (default: 3000)", responseSlow_),
               responseSlow_);
}

void LinkCheckingSheets::loadControls() {
  if (pages_.linkCheckRunning()) return;
  pages_.load();
  const LinkCheckEditTexts &texts = pages_.texts;
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const LinkCheckBox &box = i < std::size(linkCheckingBoxes) ? linkCheckingBoxes[i] : linkFiltersBox;
    boxes_[i]->setChecked(pages_.boxChecked(box));
  }
  httpTimeout_->setText(qt(texts.httpTimeout));
  maxLinkChecks_->setText(qt(texts.maxLinkChecks));
  waitTime_->setText(qt(texts.waitTime));
  updateLinkCacheLabel();
  redirects_->clear();
  for (const RedirectTypeEntry &entry : redirectLinkTypes) redirects_->addItem(qt(entry.text));
  redirects_->setCurrentText(qt(texts.redirect));
  exclude_->setText(qt(texts.excludeFilter));
  alwaysBad_->setText(qt(texts.alwaysBadFilter));
  alwaysGood_->setText(qt(texts.alwaysGoodFilter));
  responseFast_->setText(qt(texts.responseFast));
  responseSlow_->setText(qt(texts.responseSlow));
  updateFilterControls();
}

void LinkCheckingSheets::readControls() {
  if (pages_.linkCheckRunning()) return;
  LinkCheckEditTexts &texts = pages_.texts;
  texts.excludeFilter = exclude_->text().toStdU16String();
  texts.alwaysBadFilter = alwaysBad_->text().toStdU16String();
  texts.alwaysGoodFilter = alwaysGood_->text().toStdU16String();
  texts.httpTimeout = httpTimeout_->text().toStdU16String();
  texts.waitTime = waitTime_->text().toStdU16String();
  texts.maxLinkChecks = maxLinkChecks_->text().toStdU16String();
  texts.redirect = redirects_->currentText().toStdU16String();
  texts.responseFast = responseFast_->text().toStdU16String();
  texts.responseSlow = responseSlow_->text().toStdU16String();
  pages_.read();
}

void LinkCheckingSheets::updateFilterControls() {
  const bool enabled = pages_.filterEditsEnabled();
  for (QWidget *control : filterControls_) control->setEnabled(enabled);
}

void LinkCheckingSheets::updateLinkCacheLabel() { cacheLabel_->setText(qt(pages_.cacheLabel())); }

void LinkCheckingSheets::resetLinkCacheBtnClick() {
  pages_.resetLinkCache();
  updateLinkCacheLabel();
}

void LinkCheckingSheets::editFilterList(QLineEdit *edit) { ui::editTextWithListEditor(owner_, listEditor_, edit, u';'); }

void LinkCheckingSheets::loadPathMapList() {
  const bool first = !pathMap_.copy;
  pathMap_.load();
  if (first) {
    pathMapMemo_->clear();
    static_cast<PathMapColumns *>(pathMapColumns_)->apply();
  }
  showPathMapRows();
}

void LinkCheckingSheets::showPathMapRows() {
  const QSignalBlocker quiet(pathMapList_);
  const std::vector<PathMapRow> &rows = pathMap_.rows();
  pathMapList_->setRowCount(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    pathMapList_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(qt(rows[i].from)));
    pathMapList_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(qt(rows[i].to)));
  }
  pathMapList_->clearSelection();
  if (pathMap_.selected() >= 0) pathMapList_->selectRow(pathMap_.selected());
  pathMapMemo_->setPlainText(qt(pathMap_.memo()));
  pathMapMemo_->moveCursor(QTextCursor::Start);
}

void LinkCheckingSheets::pathMapSelectionChanged() {
  const QList<QTableWidgetItem *> items = pathMapList_->selectedItems();
  pathMap_.select(items.isEmpty() ? -1 : items.front()->row());
  pathMapMemo_->setPlainText(qt(pathMap_.memo()));
  pathMapMemo_->moveCursor(QTextCursor::Start);
}

PathMapDialogRunner LinkCheckingSheets::runner() { return pathMapDialogRunner(owner_, pathMapForm_); }

void LinkCheckingSheets::pathMapAddRowBtnClick() {
  pathMap_.addNew(runner());
  showPathMapRows();
}

void LinkCheckingSheets::pathMapEditRowBtnClick() {
  pathMap_.editSelected(runner());
  showPathMapRows();
}

void LinkCheckingSheets::deletePathMapRowBtnClick() {
  pathMap_.deleteSelected();
  showPathMapRows();
}

} // namespace dialogs
