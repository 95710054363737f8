#include "editor/app/qt/drag_drop_forms.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "editor/app/lifecycle/batch_wizard_show.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/interface_rules.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/documents/validate_document.h"
#include "ui/form_placement.h"
#include "ui/qt/form_geometry.h"

namespace {

QString toQ(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

constexpr int iconSize = 48;
// Page flags of the engine options opened from the window.
constexpr int32_t optionsPageFlags = 4;
constexpr int64_t configEditorFlags = 4;

// The window's picture: a page with a downward arrow onto it.
QPixmap dropIcon() {
  QPixmap picture(iconSize, iconSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 2));
  painter.setBrush(QColor(0xdd, 0xeb, 0xf7));
  painter.drawRoundedRect(QRectF(2, 2, iconSize - 4, iconSize - 4), 8, 8);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(12, 22, 24, 18));
  QPainterPath arrow;
  arrow.moveTo(20, 6);
  arrow.lineTo(28, 6);
  arrow.lineTo(28, 16);
  arrow.lineTo(33, 16);
  arrow.lineTo(24, 27);
  arrow.lineTo(15, 16);
  arrow.lineTo(20, 16);
  arrow.closeSubpath();
  painter.setBrush(QColor(0x2e, 0x8b, 0x57));
  painter.drawPath(arrow);
  return picture;
}

uint32_t dropActions(const EditorGlobals *globals) {
  return globals != nullptr && globals->viewSettings ? globals->viewSettings->flags & (dropUseValidator | dropUseTool)
                                                     : 0;
}

} // namespace

// --- the default-tool dialog ---------------------------------------------------------------------------------------

TDragDropToolForm::TDragDropToolForm(QWidget *owner, EditorToolSettings &target)
    : QDialog(owner), target_(target), choice_(target) {
  setObjectName(QStringLiteral("DragDropToolForm"));
  setWindowTitle(QStringLiteral("Drag and Drop Default Tool Select"));
  auto *layout = new QHBoxLayout(this);
  auto *left = new QVBoxLayout;
  auto *tools = new QGroupBox(QStringLiteral("Default Tool for Drag and Drop"), this);
  tools->setObjectName(QStringLiteral("ToolSelectRadioGroupBox"));
  auto *toolLayout = new QVBoxLayout(tools);
  ToolSelectRadioGroup = new QButtonGroup(this);
  ToolSelectRadioGroup->setObjectName(QStringLiteral("ToolSelectRadioGroup"));
  int item = 0;
  for (const DropToolItem &tool : dropToolItems()) {
    auto *button = new QRadioButton(toQ(tool.caption), tools);
    button->setObjectName(QStringLiteral("ToolSelectRadio%1").arg(item));
    ToolSelectRadioGroup->addButton(button, item++);
    toolLayout->addWidget(button);
  }
  left->addWidget(tools);
  auto *other = new QGroupBox(QStringLiteral("Other"), this);
  other->setObjectName(QStringLiteral("DragDropToolOptionsGroupBox"));
  auto *otherLayout = new QVBoxLayout(other);
  ShowDragDropToolDialogCheckBox =
      new QCheckBox(QStringLiteral("S&how this when files are dropped for tool processing"), other);
  ShowDragDropToolDialogCheckBox->setObjectName(QStringLiteral("ShowDragDropToolDialogCheckBox"));
  otherLayout->addWidget(ShowDragDropToolDialogCheckBox);
  left->addWidget(other);
  layout->addLayout(left, 1);
  auto *buttons = new QVBoxLayout;
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  HelpBtn = new QPushButton(QStringLiteral("Help"), this);
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  for (QPushButton *button : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(button);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  // The stored tool; a job type not offered selects nothing.
  ToolSelectRadioGroup->setExclusive(false);
  for (QAbstractButton *button : ToolSelectRadioGroup->buttons()) button->setChecked(false);
  if (QAbstractButton *selected = ToolSelectRadioGroup->button(choice_.selectedItem())) selected->setChecked(true);
  ToolSelectRadioGroup->setExclusive(true);
  ShowDragDropToolDialogCheckBox->setChecked(choice_.askOnDrop());

  connect(ToolSelectRadioGroup, &QButtonGroup::idClicked, this, [this](int id) { choice_.selectItem(id); });
  connect(ShowDragDropToolDialogCheckBox, &QCheckBox::toggled, this, [this](bool on) { choice_.setAskOnDrop(on); });
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [] { openEditorHelpTopic(u"draganddrop_defaulttool_dialog.htm"); });
}

void TDragDropToolForm::accept() {
  choice_.accept(target_);
  QDialog::accept();
}

bool showDragDropToolDialog(EditorGlobals *globals, QWidget *fallbackOwner, uint32_t ownerChoice) {
  if (globals == nullptr) return false;
  if (!globals->toolSettings) globals->toolSettings = std::make_unique<EditorToolSettings>();
  QWidget *owner = fallbackOwner;
  const int64_t token = getDialogOwnerHandle(ownerChoice);
  for (QWidget *top : QApplication::topLevelWidgets()) {
    if (token != 0 && windowTokenOf(top) == token) owner = top;
  }
  TDragDropToolForm form(owner, *globals->toolSettings);
  ui::WidgetPlacement(form).centreOnOwner();
  return form.exec() == QDialog::Accepted;
}

// --- the drag-and-drop window --------------------------------------------------------------------------------------

TDragDropForm::TDragDropForm(EditorGlobals *appState)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), appState_(appState),
      queue_(*this) {
  setObjectName(QStringLiteral("DragDropForm"));
  setWindowTitle(QStringLiteral("Brindle Drag and Drop Window"));
  setAttribute(Qt::WA_TranslucentBackground);
  setAcceptDrops(true);
  BrindleIconImage = new QLabel(this);
  BrindleIconImage->setObjectName(QStringLiteral("BrindleIconImage"));
  BrindleIconImage->setPixmap(dropIcon());
  BrindleIconImage->setToolTip(QStringLiteral("Drag and Drop Window"));
  BrindleIconImage->setFixedSize(iconSize, iconSize);
  // The image's mouse events are the window's.
  BrindleIconImage->setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(iconSize, iconSize);

  DragDropPopupMenu = new QMenu(this);
  DragDropPopupMenu->setObjectName(QStringLiteral("DragDropPopupMenu"));
  const auto item = [this](const char *name, const QString &caption, const QString &keys) {
    QAction *action = DragDropPopupMenu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) action->setShortcut(QKeySequence(keys));
    return action;
  };
  RevalidateLastDocumentPopup = item("RevalidateLastDocumentPopup", QStringLiteral("&Revalidate Last Document"),
                                     QStringLiteral("F12"));
  DragDropPopupMenu->addSeparator();
  HideDragDropWindowPopup = item("HideDragDropWindowPopup", QStringLiteral("&Hide Window"), {});
  DragDropPopupMenu->addSeparator();
  DragDropUseToolPopup = item("DragDropUseToolPopup", QStringLiteral("Use Selected &Tool on Dropped Files"), {});
  DragDropUseZazuverivPopup =
      item("DragDropUseZazuverivPopup", QStringLiteral("Use &Zazuveriv on Dropped Files"), QStringLiteral("Ctrl+F2"));
  DragDropUseToolPopup->setCheckable(true);
  DragDropUseZazuverivPopup->setCheckable(true);
  DragDropPopupMenu->addSeparator();
  DragDropOptionsPopup = item("DragDropOptionsPopup", QStringLiteral("&Drag and Drop Options..."), {});
  DragDropZazuverivEngineOptions = item("DragDropZazuverivEngineOptions", QStringLiteral("Zazuveriv &Engine Options..."),
                                        QStringLiteral("Ctrl+F4"));
  DragDropHTMLConfigurationEditor = item("DragDropHTMLConfigurationEditor",
                                         QStringLiteral("C&onfiguration Editor..."), QStringLiteral("Ctrl+F5"));
  DragDropPopupMenu->addSeparator()->setObjectName(QStringLiteral("DragDropBatchWizardSep"));
  DragDropBatchWizard = item("DragDropBatchWizard", QStringLiteral("&Batch Wizard"), QStringLiteral("F2"));
  DragDropPopupMenu->addSeparator();
  CancelDropPopup = item("CancelDropPopup", QStringLiteral("&Cancel Processing of Dropped Files"),
                         QStringLiteral("Esc"));
  // The shortcuts work while the window has the focus.
  addActions(DragDropPopupMenu->actions());
  for (QAction *action : DragDropPopupMenu->actions()) action->setShortcutContext(Qt::WidgetShortcut);

  connect(DragDropPopupMenu, &QMenu::aboutToShow, this, [this] { popupMenuPopup(); });
  connect(RevalidateLastDocumentPopup, &QAction::triggered, this, [this] { revalidateLastDocument(appState_); });
  connect(HideDragDropWindowPopup, &QAction::triggered, this, [this] {
    if (hideCommand)
      hideCommand();
    else
      hideWindow();
  });
  connect(DragDropUseToolPopup, &QAction::triggered, this, [this] { toggleAction(dropUseTool); });
  connect(DragDropUseZazuverivPopup, &QAction::triggered, this, [this] { toggleAction(dropUseValidator); });
  connect(DragDropOptionsPopup, &QAction::triggered, this,
          [this] { showDragDropToolDialog(appState_, this, engineDialogOwnerDragDrop); });
  connect(DragDropZazuverivEngineOptions, &QAction::triggered, this,
          [this] { openZazuverivOptions(token(), optionsPageFlags); });
  connect(DragDropHTMLConfigurationEditor, &QAction::triggered, this,
          [] { openConfigurationEditor(configEditorFlags, engineDialogOwnerDragDrop); });
  connect(DragDropBatchWizard, &QAction::triggered, this, [this] {
    if (batchWizardCommand)
      batchWizardCommand();
    else
      ShowBatchWizard(this, 0);
  });
  connect(CancelDropPopup, &QAction::triggered, this, [this] { cancelDrop(); });

  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { queue_.processNext(); });
  setDragDropWindowToken(windowTokenOf(this));
}

TDragDropForm::~TDragDropForm() {
  timer_.stop();
  if (dragDropWindowToken() == windowTokenOf(this)) setDragDropWindowToken(0);
}

int64_t TDragDropForm::token() const { return windowTokenOf(this); }

void TDragDropForm::showWindow() {
  EditorGlobals *globals = appState_;
  EditorOptions *options = globals != nullptr ? globals->options.get() : nullptr;
  if (options != nullptr) {
    move(options->dragDropWindowLeft, options->dragDropWindowTop);
    options->flags40 |= f40ShowDragDropWindow;
  }
  show();
  ui::WidgetPlacement placement(*this);
  ui::keepFormOnDesktop(placement);
  setDragDropWindowToken(token());
}

void TDragDropForm::hideWindow() {
  hide();
  EditorGlobals *globals = appState_;
  if (globals != nullptr && globals->options) globals->options->flags40 &= ~f40ShowDragDropWindow;
}

void TDragDropForm::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  EditorGlobals *globals = appState_;
  if (!isVisible() || globals == nullptr || !globals->options) return;
  globals->options->dragDropWindowLeft = x();
  globals->options->dragDropWindowTop = y();
}

void TDragDropForm::popupMenuPopup() {
  const uint32_t actions = dropActions(appState_);
  DragDropUseZazuverivPopup->setChecked((actions & dropUseValidator) != 0);
  DragDropUseToolPopup->setChecked((actions & dropUseTool) != 0);
  const EditorGlobals *globals = appState_;
  RevalidateLastDocumentPopup->setEnabled(globals != nullptr && globals->toolSettings &&
                                          !globals->toolSettings->lastValidateToolFile.isEmpty());
  CancelDropPopup->setVisible(queue_.busy());
}

void TDragDropForm::toggleAction(uint32_t bit) {
  EditorGlobals *globals = appState_;
  if (globals != nullptr && globals->viewSettings) globals->viewSettings->flags ^= bit;
}

void TDragDropForm::contextMenuEvent(QContextMenuEvent *event) { DragDropPopupMenu->popup(event->globalPos()); }

void TDragDropForm::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && queue_.busy()) {
    cancelDrop();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TDragDropForm::mousePressEvent(QMouseEvent *event) {
  // Dragging anywhere on the icon moves the window.
  if (event->button() == Qt::LeftButton && windowHandle() != nullptr) windowHandle()->startSystemMove();
  QWidget::mousePressEvent(event);
}

void TDragDropForm::mouseDoubleClickEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) revalidateLastDocument(appState_);
}

void TDragDropForm::dragEnterEvent(QDragEnterEvent *event) {
  const QMimeData *data = event->mimeData();
  if (data == nullptr || !data->hasUrls()) return;
  for (const QUrl &url : data->urls()) {
    if (!url.isLocalFile()) return;
  }
  event->acceptProposedAction();
}

void TDragDropForm::dropEvent(QDropEvent *event) {
  std::vector<std::u16string> files;
  for (const QUrl &url : event->mimeData()->urls()) {
    if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdU16String());
  }
  event->acceptProposedAction();
  raise();
  activateWindow();
  dropFiles(std::move(files));
}

void TDragDropForm::dropFiles(std::vector<std::u16string> files) {
  EditorGlobals *globals = appState_;
  if (globals == nullptr) return;
  if (!globals->toolSettings) globals->toolSettings = std::make_unique<EditorToolSettings>();
  queue_.drop(std::move(files), dropActions(appState_), *globals->toolSettings);
}

bool TDragDropForm::chooseDefaultTool() {
  return showDragDropToolDialog(appState_, this, engineDialogOwnerDragDrop);
}

void TDragDropForm::showProgress(std::u16string_view text) {
  if (progress) {
    progress(text);
  } else if (MainWindowServices *window = mainWindowServices()) {
    window->setStatusBarText(text, 0);
  }
}

void TDragDropForm::schedule(uint64_t delayMs) {
  timer_.start(static_cast<int>(delayMs == 0 ? 0 : intervalMs));
}

void TDragDropForm::finished() {
  timer_.stop();
  if (finishedFiles) finishedFiles();
}
