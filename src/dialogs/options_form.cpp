/*
 * Builds the options window's widgets from the page tree and the model's control rows, then
 * carries changes between them and the model. A user's change runs from a widget's signal through
 * controlChanged to the model, which gets the form as its OptionsControls and reaches widgets by
 * object name. Tree selections go through selectNode to the model, and showPage applies the
 * answer, which may be a refusal. While settingControls_ is true, changes and selections are not
 * passed on. OK and Cancel both end in done, which hands the placement to the model.
 */
#include "dialogs/options_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/file_utils.h"
#include "base/str_store.h"
#include "engine/dialogs/options_window.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/tip_view.h"
#include "ui/qt/widget_utilities.h"

using namespace optionsdialog;

namespace {

QString qs(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }
QString qs(const char16_t *text) { return text ? QString::fromUtf16(text) : QString(); }
std::u16string u16(const QString &text) { return text.toStdU16String(); }

// Keeps the model's own setting of controls from reaching it back as changes.
class SettingGuard {
public:
  // The earlier value is kept, not assumed false, so guards can nest: if a setter runs inside
  // another guarded call, the inner guard puts back true and only the outer one puts back false.
  explicit SettingGuard(bool &flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~SettingGuard() { flag_ = was_; }

private:
  bool &flag_;
  bool was_;
};

} // namespace

// The model is held by reference and has to outlive the form. The registry is filled before
// buildFrame, because building the pages looks up its builders and hooks, and a later registration
// would not be run.
TValOptionsForm::TValOptionsForm(OptionsWindow &model, QWidget *owner) : QDialog(owner), model_(model) {
  setObjectName(QStringLiteral("TValOptionsForm"));
  setWindowTitle(QStringLiteral("Options"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  registerOptionsViews(registry_);
  buildFrame();
}

TValOptionsForm::~TValOptionsForm() = default;

void TValOptionsForm::buildFrame() {
  auto *outer = new QVBoxLayout(this);
  headerPanel_ = new QFrame(this);
  headerPanel_->setObjectName(QStringLiteral("VEOTopPanel"));
  headerPanel_->setAutoFillBackground(true);
  auto *headerLayout = new QHBoxLayout(headerPanel_);
  headerLabel_ = new QLabel(qs(optionsdialog::headerDesignText), headerPanel_);
  headerLabel_->setObjectName(QStringLiteral("VEOTopLabel"));
  QFont headerFont = headerLabel_->font();
  headerFont.setBold(true);
  headerFont.setPointSizeF(headerFont.pointSizeF() * 1.2);
  headerLabel_->setFont(headerFont);
  headerLayout->addWidget(headerLabel_);
  outer->addWidget(headerPanel_);

  auto *splitter = new QSplitter(this);
  tree_ = new QTreeWidget(splitter);
  tree_->setObjectName(QStringLiteral("ZazuverivOptionsTreeView"));
  tree_->setHeaderHidden(true);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  std::vector<QTreeWidgetItem *> parents;
  for (int32_t i = 0; i < nodeCount; ++i) {
    const TreeNode &node = pageTree[static_cast<size_t>(i)];
    // parents is the path of items down to the last node. Cutting it to node.level leaves the new
    // node's ancestors: for levels 0, 1, 1 the third node cuts two entries to one, so back() is
    // the first node. A level may be at most one deeper than the node before it, or the path is
    // filled up with null parents.
    parents.resize(node.level);
    QTreeWidgetItem *item = node.level == 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.back());
    item->setText(0, qs(node.text));
    item->setData(0, Qt::UserRole, i);
    parents.push_back(item);
  }
  tree_->expandAll();
  tree_->setMinimumWidth(190);
  pages_ = new QStackedWidget(splitter);
  pages_->setObjectName(QStringLiteral("ZazuverivOptionsPageControl"));
  splitter->addWidget(tree_);
  splitter->addWidget(pages_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({200, 760});
  outer->addWidget(splitter, 1);

  // All pages are made up front, so a lookup by object name also finds controls on pages the user
  // has not opened yet.
  for (size_t p = 0; p < pageCount; ++p) buildPage(static_cast<PageId>(p));

  auto *buttons = new QHBoxLayout();
  optionsButton_ = new QPushButton(qs(getOptionsButtonCaption()), this);
  optionsButton_->setObjectName(QStringLiteral("ValOptionsButton"));
  buttons->addWidget(optionsButton_);
  auto *help = new QPushButton(QStringLiteral("&Help"), this);
  help->setObjectName(QStringLiteral("HelpBtn"));
  buttons->addWidget(help);
  buttons->addStretch(1);
  auto *save = new QPushButton(QStringLiteral("Save Now"), this);
  save->setObjectName(QStringLiteral("SaveBtn"));
  auto *ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addWidget(save);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);

  // Connected only after the tree has been filled, so adding items opens no page. The test of
  // settingControls_ stops the selection made in showPage from asking the model a second time.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
    if (item && !settingControls_) selectNode(item->data(0, Qt::UserRole).toInt());
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    model_.ok(*this);
    accept();
  });
  connect(save, &QPushButton::clicked, this, [this] { model_.saveNow(*this); });
  connect(cancel, &QPushButton::clicked, this, &TValOptionsForm::reject);
  connect(help, &QPushButton::clicked, this, [this] { model_.help(this); });
  for (const OptionsViewRegistry::FrameHook &hook : registry_.frameHooks) hook(*this);
  setMinimumSize(750, 442);
  resize(960, 600);
}

void TValOptionsForm::buildPage(PageId page) {
  auto *scroll = new QScrollArea(pages_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *widget = new QWidget(scroll);
  const int32_t node = nodeOfPage(page);
  widget->setObjectName(qs(node >= 0 ? pageTree[static_cast<size_t>(node)].sheet : blankSheet));
  auto *layout = new QVBoxLayout(widget);
  if (page == PageId::blank) layout->addWidget(new QLabel(qs(blankPageLabel), widget));
  for (const ControlRow *row : model_.controlRows())
    if (row->page == page) buildRow(*row, widget, layout);
  layout->addStretch(1);
  scroll->setWidget(widget);
  pages_->addWidget(scroll);
  pageWidgets_[page] = widget;
  if (auto hook = registry_.pageHooks.find(page); hook != registry_.pageHooks.end()) hook->second(*this, page, widget);
}

// Makes the widget of one row and connects its signal, where it has one, to controlChanged under
// the row's name. toggled and textChanged also fire when code sets the control and are held back
// by settingControls_; textEdited, activated and idClicked are not raised by the setters below.
void TValOptionsForm::buildRow(const ControlRow &row, QWidget *page, QVBoxLayout *layout) {
  const QString name = qs(row.objectName);
  const std::u16string key = row.objectName ? row.objectName : u"";
  auto changed = [this, key] { controlChanged(key); };
  // The label in front of a control, whose mnemonic moves the focus to it.
  QLabel *buddy = nullptr;
  auto addLabel = [&] {
    if (!row.labelCaption) return;
    buddy = new QLabel(qs(row.labelCaption), page);
    buddy->setObjectName(qs(row.labelName));
    layout->addWidget(buddy);
  };
  switch (row.kind) {
  case ControlKind::checkBox: {
    auto *box = new QCheckBox(qs(row.caption), page);
    box->setObjectName(name);
    connect(box, &QCheckBox::toggled, this, changed);
    layout->addWidget(box);
    break;
  }
  case ControlKind::edit:
  case ControlKind::number: {
    addLabel();
    auto *edit = new QLineEdit(page);
    edit->setObjectName(name);
    if (buddy) buddy->setBuddy(edit);
    if (row.maxLength > 0) edit->setMaxLength(row.maxLength);
    if (row.rules & ControlRule::digitsOnly)
      edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    if (row.rules & ControlRule::passwordEcho) edit->setEchoMode(QLineEdit::Password);
    if (row.kind == ControlKind::number) edit->setMaximumWidth(120);
    connect(edit, &QLineEdit::textEdited, this, changed);
    layout->addWidget(edit);
    break;
  }
  case ControlKind::memo: {
    addLabel();
    auto *memo = new QPlainTextEdit(page);
    memo->setObjectName(name);
    if (buddy) buddy->setBuddy(memo);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(memo, &QPlainTextEdit::textChanged, this, changed);
    layout->addWidget(memo);
    break;
  }
  case ControlKind::combo: {
    addLabel();
    if (row.caption) layout->addWidget(new QLabel(qs(row.caption), page));
    auto *combo = new QComboBox(page);
    combo->setObjectName(name);
    if (buddy) buddy->setBuddy(combo);
    combo->setEditable((row.rules & ControlRule::editableCombo) != 0);
    for (const ControlItem &item : row.items) combo->addItem(qs(item.caption));
    // Adding items to an empty combo box makes the first one current; -1 leaves nothing chosen
    // until a value is set.
    combo->setCurrentIndex(-1);
    connect(combo, &QComboBox::activated, this, changed);
    layout->addWidget(combo);
    break;
  }
  case ControlKind::radioGroup: {
    auto *group = new QGroupBox(qs(row.caption), page);
    group->setObjectName(name);
    auto *groupLayout = new QVBoxLayout(group);
    // The button group is a child of the group box, because itemIndex and setItemIndex find it
    // with findChild on the named widget. Its ids are the item positions from 0, so a checked
    // third item reads as 2.
    auto *buttons = new QButtonGroup(group);
    buttons->setObjectName(name + QStringLiteral("Buttons"));
    int index = 0;
    for (const ControlItem &item : row.items) {
      auto *radio = new QRadioButton(qs(item.caption), group);
      radio->setObjectName(name + QStringLiteral("Item") + QString::number(index));
      buttons->addButton(radio, index++);
      groupLayout->addWidget(radio);
    }
    connect(buttons, &QButtonGroup::idClicked, this, changed);
    layout->addWidget(group);
    break;
  }
  case ControlKind::label: {
    auto *text = new QLabel(qs(row.caption), page);
    text->setObjectName(name);
    text->setWordWrap((row.rules & ControlRule::wordWrap) != 0);
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    break;
  }
  case ControlKind::button: {
    auto *push = new QPushButton(qs(row.caption), page);
    push->setObjectName(name);
    push->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(push, &QPushButton::clicked, this, changed);
    layout->addWidget(push);
    break;
  }
  case ControlKind::custom: {
    // A custom row without a registered builder gets no widget; setters under its name then change
    // nothing, and queries return false, an empty text or -1.
    if (auto builder = registry_.builders.find(key); builder != registry_.builders.end())
      builder->second(*this, row, page, layout);
    break;
  }
  }
}

QWidget *TValOptionsForm::pageWidget(PageId page) const {
  auto found = pageWidgets_.find(page);
  return found == pageWidgets_.end() ? nullptr : found->second;
}

// The size before placement is given to the model, which returns a placement text.
// keepFormOnDesktop works on the bounds that placeForm has set, so it has to come after it. Any
// end other than OK, such as Escape or the close box, returns 2.
int TValOptionsForm::showModalCentered(QWidget *owner) {
  // Re-enables the owner on every way out.
  struct OwnerGuard {
    QWidget *owner;
    ~OwnerGuard() {
      if (owner) owner->setEnabled(true);
    }
  } guard{owner};
  PlacementRect ownerRect;
  if (owner) {
    const ui::Rect bounds = ui::WidgetPlacement(*owner).bounds();
    ownerRect = {bounds.left, bounds.top, bounds.width, bounds.height};
  }
  ui::WidgetPlacement placement(*this);
  const ui::Rect own = placement.bounds();
  const std::u16string text = model_.initialPlacement(owner ? &ownerRect : nullptr, own.width, own.height);
  ui::placeForm(StrStore(text), placement, 0);
  ui::keepFormOnDesktop(placement);
  const int answer = exec();
  return answer == QDialog::Accepted ? 1 : 2;
}

// accept and QDialog::reject both arrive here. The placement is taken before QDialog::done hides
// the window, and it is handed over after the model's ok or cancel has run, so Cancel keeps it
// too.
void TValOptionsForm::done(int result) {
  ui::WidgetPlacement placement(*this);
  StrStore text;
  ui::saveFormPlacement(text, placement, 0);
  model_.savePlacement(text.view());
  QDialog::done(result);
}

// The first showing alone asks the model for its caption and opening page. shown_ is set before
// those calls, so a further show event during them, or a later hide and show, does not repeat
// them.
void TValOptionsForm::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  setWindowTitle(qs(model_.caption()));
  showPage(model_.show(*this));
  ui::focusControlIfPossible(tree_);
}

void TValOptionsForm::reject() {
  model_.cancel();
  QDialog::reject();
}

void TValOptionsForm::controlChanged(std::u16string_view name) {
  if (settingControls_) return;
  model_.controlChanged(name, *this);
}

void TValOptionsForm::selectNode(int32_t node) { showPage(model_.selectNode(node, *this)); }

void TValOptionsForm::showPage(const PageShown &shown) {
  if (shown.refused) {
    // The page stays; the selection goes back to its node once the tree has finished moving it.
    QMetaObject::invokeMethod(
        this,
        [this, node = shown.node] {
          // The node is captured by value, as shown may be gone when the queued call runs. The
          // guard is taken in here for the same reason: one in showPage would have ended by then.
          if (node < 0 || node >= nodeCount) return;
          SettingGuard guard(settingControls_);
          if (QTreeWidgetItem *item =
                  ui::findTreeNodeByText(tree_, qs(pageTree[static_cast<size_t>(node)].text), ui::treeTextExact))
            tree_->setCurrentItem(item);
        },
        Qt::QueuedConnection);
    return;
  }
  // pageWidget gives the inner widget, while the stack holds its scroll area: the first parent is
  // the viewport and the second the scroll area.
  if (QWidget *widget = pageWidget(shown.page)) pages_->setCurrentWidget(widget->parentWidget()->parentWidget());
  // A node outside the tree, such as -1, can change the page but leaves the selection and the
  // header as they were.
  if (shown.node >= 0 && shown.node < nodeCount) {
    SettingGuard guard(settingControls_);
    // The item is looked up by its text and not by the stored index, so the texts in pageTree have
    // to be unique for the right node to be marked.
    QTreeWidgetItem *item =
        ui::findTreeNodeByText(tree_, qs(pageTree[static_cast<size_t>(shown.node)].text), ui::treeTextExact);
    if (item) tree_->setCurrentItem(item);
    uint32_t flags = shown.deprecated ? ui::captionDeprecated : 0;
    if (shown.asGiven) flags |= ui::captionAsGiven;
    ui::showPanelCaption(headerPanel_, headerLabel_, qs(shown.header), shown.asGiven ? nullptr : item, flags);
  }
}

QWidget *TValOptionsForm::widgetNamed(std::u16string_view name) const {
  // findChild takes a null name as matching any child, so an empty name has to be answered here.
  // The search covers the whole form and returns one match, so object names must be unique across
  // pages.
  if (name.empty()) return nullptr;
  return findChild<QWidget *>(qs(name));
}

bool TValOptionsForm::checked(std::u16string_view name) const {
  auto *button = qobject_cast<QAbstractButton *>(widgetNamed(name));
  return button && button->isChecked();
}

void TValOptionsForm::setChecked(std::u16string_view name, bool on) {
  SettingGuard guard(settingControls_);
  if (auto *button = qobject_cast<QAbstractButton *>(widgetNamed(name))) button->setChecked(on);
}

std::u16string TValOptionsForm::text(std::u16string_view name) const {
  QWidget *widget = widgetNamed(name);
  if (auto *edit = qobject_cast<QLineEdit *>(widget)) return u16(edit->text());
  if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
    // The memo's lines are joined with CR LF, as a text control hands them over.
    return u16(memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  }
  if (auto *combo = qobject_cast<QComboBox *>(widget)) return u16(combo->currentText());
  if (auto *list = qobject_cast<QListWidget *>(widget))
    return list->currentItem() ? u16(list->currentItem()->text()) : u"";
  if (auto *text = qobject_cast<QLabel *>(widget)) return u16(text->text());
  if (auto *button = qobject_cast<QAbstractButton *>(widget)) return u16(button->text());
  if (auto *group = qobject_cast<QGroupBox *>(widget)) return u16(group->title());
  return {};
}

// Writes to whatever kind of widget bears the name, by the first cast that fits; a list widget or
// an unknown name is left alone. Memo line ends are turned from CR LF to LF, the reverse of what
// text() does, so a two-line value reads back with its CR LF.
void TValOptionsForm::setText(std::u16string_view name, std::u16string_view value) {
  SettingGuard guard(settingControls_);
  QWidget *widget = widgetNamed(name);
  const QString text = qs(value);
  if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
    edit->setText(text);
  } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
    QString plain = text;
    memo->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
    // A fixed combo box can show only one of its items: findText gives -1 for an unknown text,
    // which clears the choice.
    if (combo->isEditable())
      combo->setEditText(text);
    else
      combo->setCurrentIndex(combo->findText(text));
  } else if (auto *label = qobject_cast<QLabel *>(widget)) {
    label->setText(text);
  } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
    button->setText(text);
  } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
    group->setTitle(text);
  }
}

int32_t TValOptionsForm::itemIndex(std::u16string_view name) const {
  QWidget *widget = widgetNamed(name);
  if (auto *combo = qobject_cast<QComboBox *>(widget)) return combo->currentIndex();
  if (auto *list = qobject_cast<QListWidget *>(widget)) return list->currentRow();
  if (widget) {
    if (auto *buttons = widget->findChild<QButtonGroup *>()) return buttons->checkedId();
  }
  return -1;
}

void TValOptionsForm::setItemIndex(std::u16string_view name, int32_t index) {
  SettingGuard guard(settingControls_);
  QWidget *widget = widgetNamed(name);
  if (auto *combo = qobject_cast<QComboBox *>(widget)) {
    combo->setCurrentIndex(index);
    return;
  }
  if (auto *list = qobject_cast<QListWidget *>(widget)) {
    list->setCurrentRow(index);
    return;
  }
  if (!widget) return;
  auto *buttons = widget->findChild<QButtonGroup *>();
  if (!buttons) return;
  if (QAbstractButton *button = buttons->button(index)) {
    button->setChecked(true);
  } else if (QAbstractButton *current = buttons->checkedButton()) {
    // No item: the group shows none selected.
    buttons->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off just
    // for this step.
    current->setChecked(false);
    buttons->setExclusive(true);
  }
}

void TValOptionsForm::setItems(std::u16string_view name, std::span<const std::u16string> items) {
  SettingGuard guard(settingControls_);
  QWidget *widget = widgetNamed(name);
  if (auto *combo = qobject_cast<QComboBox *>(widget)) {
    // Clearing drops the old choice, and filling a combo box makes its first item current, so the
    // index is reset at the end. A caller that wants an item chosen has to call setItemIndex after
    // this.
    combo->clear();
    for (const std::u16string &item : items) combo->addItem(qs(item));
    combo->setCurrentIndex(-1);
  } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
    list->clear();
    for (const std::u16string &item : items) list->addItem(qs(item));
    list->setCurrentRow(-1);
  }
}

void TValOptionsForm::setEnabled(std::u16string_view name, bool enabled) {
  if (QWidget *widget = widgetNamed(name)) widget->setEnabled(enabled);
}

bool TValOptionsForm::isEnabled(std::u16string_view name) const {
  QWidget *widget = widgetNamed(name);
  // Also false when the page or another parent is disabled, as QWidget takes its parents into
  // account.
  return widget && widget->isEnabled();
}

void TValOptionsForm::setVisible(std::u16string_view name, bool visible) {
  // Only the named widget is hidden or shown; the label in front of it has a name of its own.
  if (QWidget *widget = widgetNamed(name)) widget->setVisible(visible);
}

void TValOptionsForm::setNodeEnabled(int32_t node, bool enabled) {
  if (node < 0 || node >= nodeCount) return;
  // A disabled node stays selectable, greyed: selecting it shows the model's refusal and the selection goes back.
  QTreeWidgetItem *item =
      ui::findTreeNodeByText(tree_, qs(pageTree[static_cast<size_t>(node)].text), ui::treeTextExact);
  if (item) item->setForeground(0, enabled ? QBrush() : palette().brush(QPalette::Disabled, QPalette::Text));
}

void TValOptionsForm::showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) {
  ui::showTipForm(this, std::u16string(text), flagWord, bit, ui::tipModal);
}

void raiseOptionsForm() {
  // The class has no Q_OBJECT macro, so dynamic_cast tells it apart where qobject_cast could not.
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (dynamic_cast<TValOptionsForm *>(widget) && widget->isVisible()) {
      widget->raise();
      widget->activateWindow();
    }
}

// The owner pointer is only compared with the top-level widgets, not dereferenced; a token that
// matches none gives a window without an owner. It must be the address as a QWidget, as
// windowToken returns it. The result is true for OK and Cancel alike.
bool showOptionsForm(OptionsWindow &model, const void *owner) {
  QWidget *ownerWidget = nullptr;
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (widget == owner) ownerWidget = widget;
  TValOptionsForm form(model, ownerWidget);
  form.showModalCentered(ownerWidget);
  return true;
}
