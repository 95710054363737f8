#include "dialogs/tidy_tool_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "engine/tools/tidy_tool_commands.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/syntax_highlighter.h"

namespace {

using tools::TidyToolWindow;

// In 96-pixels-per-inch units (Qt's logical pixels).
constexpr int panelMargin = 7;
constexpr int panelButtonGap = 6;
constexpr int editorTabWidth = 4;
constexpr int messagesFontPoints = 11;
constexpr const char16_t *noProfiles = u"(no profiles found)";

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }
QString qtext(const StrStore &text) { return qtext(text.view()); }
QString qtext(const char16_t *text) { return qtext(std::u16string_view(text)); }

// The bar of line numbers beside an editor.
class LineNumbers : public QWidget {
public:
  explicit LineNumbers(TidyEditorView *editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return QSize(editor_->lineNumberWidth(), 0); }

protected:
  void paintEvent(QPaintEvent *event) override { editor_->paintLineNumbers(event); }

private:
  TidyEditorView *editor_;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// TidyEditorView

TidyEditorView::TidyEditorView(QWidget *parent)
    : QPlainTextEdit(parent), numbers_(new LineNumbers(this)), highlighter_(new ui::SchemeHighlighter(document())) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * editorTabWidth);
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateMargins(); });
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
    if (dy) numbers_->scroll(0, dy);
    else numbers_->update(0, rect.y(), numbers_->width(), rect.height());
  });
  updateMargins();
}

void TidyEditorView::setLineNumbers(bool on) {
  lineNumbers_ = on;
  updateMargins();
}

void TidyEditorView::setRightMargin(int32_t column) {
  rightMargin_ = column;
  viewport()->update();
}

void TidyEditorView::loadText(const QString &text) {
  setPlainText(text); // the cursor goes to the start and the undo history is cleared
  moveCursor(QTextCursor::Start);
}

int TidyEditorView::lineNumberWidth() const {
  if (!lineNumbers_) return 0;
  int digits = 1;
  for (int count = std::max(1, blockCount()); count >= 10; count /= 10) ++digits;
  return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 3);
}

void TidyEditorView::updateMargins() {
  setViewportMargins(lineNumberWidth(), 0, 0, 0);
  numbers_->setVisible(lineNumbers_);
  const QRect area = contentsRect();
  numbers_->setGeometry(QRect(area.left(), area.top(), lineNumberWidth(), area.height()));
}

void TidyEditorView::resizeEvent(QResizeEvent *event) {
  QPlainTextEdit::resizeEvent(event);
  updateMargins();
}

void TidyEditorView::paintEvent(QPaintEvent *event) {
  QPlainTextEdit::paintEvent(event);
  if (rightMargin_ < 1) return;
  QPainter painter(viewport());
  const int x = static_cast<int>(contentOffset().x() + document()->documentMargin() +
                                 fontMetrics().horizontalAdvance(QLatin1Char('x')) * rightMargin_);
  painter.setPen(QColor(0xC0, 0xC0, 0xC0));
  painter.drawLine(x, 0, x, viewport()->height());
}

void TidyEditorView::paintLineNumbers(QPaintEvent *event) {
  QPainter painter(numbers_);
  painter.fillRect(event->rect(), palette().window());
  painter.setPen(Qt::black);
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  while (block.isValid() && top <= event->rect().bottom()) {
    const int bottom = top + qRound(blockBoundingRect(block).height());
    if (block.isVisible() && bottom >= event->rect().top())
      painter.drawText(0, top, numbers_->width() - 4, fontMetrics().height(), Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    block = block.next();
    top = bottom;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// THTMLTidyForm

THTMLTidyForm::THTMLTidyForm(TidyToolWindow &model, QWidget *parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("HTMLTidyForm"));
  setWindowTitle(QStringLiteral("HTML Tidy Tool"));
  setSizeGripEnabled(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto *bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("HTMLTidyMenu"));
  layout->setMenuBar(bar);

  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("TidySplitter"));
  pages_ = new QTabWidget(splitter_);
  pages_->setObjectName(QStringLiteral("TidyPageControl"));
  const char *names[] = {"TidyOutputEdit", "OriginalEdit", "TidyMessagesEdit"};
  const char *captions[] = {"Tidied HTML", "Original", "Tidy Messages"};
  for (int i = 0; i < 3; ++i) {
    editors_[i] = new TidyEditorView(pages_);
    editors_[i]->setObjectName(QLatin1String(names[i]));
    editors_[i]->setContextMenuPolicy(Qt::CustomContextMenu);
    pages_->addTab(editors_[i], QLatin1String(captions[i]));
  }
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index >= 0 && index < 3) editors_[index]->setFocus();
  });
  buildPanel();
  splitter_->addWidget(panel_);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  splitter_->setCollapsible(0, false);
  layout->addWidget(splitter_, 1);
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("TidyStatusBar"));
  statusBar_->setSizeGripEnabled(false);
  layout->addWidget(statusBar_);
  buildMenus(bar);

  // The editors' pop-up menu.
  QMenu *popup = commands_.menu(tools::TidyMenu::popup);
  for (TidyEditorView *editor : editors_)
    connect(editor, &QWidget::customContextMenuRequested, this,
            [popup, editor](const QPoint &at) { popup->popup(editor->mapToGlobal(at)); });
  // The status bar shows the hint of the highlighted menu item, or a blank (a menu is a window of its own, so its
  // status tips do not reach this one).
  for (QMenu *menu : findChildren<QMenu *>())
    connect(menu, &QMenu::hovered, statusBar_, [this](QAction *action) { showStatus(action->statusTip()); });
}

THTMLTidyForm::~THTMLTidyForm() = default;

void THTMLTidyForm::buildMenus(QMenuBar *bar) {
  using namespace tools::tidycmd;
  commands_.build(this, bar, tools::tidyCommandTable(), true);
  // The gutter is not shown (the editors have none); its flag stays as the options hold it.
  commands_.action(viewEditorGutter)->setVisible(false);
  for (const tools::TidyButtonRow &row : tools::tidyButtons)
    commands_.addButton(row.command, findChild<QPushButton *>(ui::latin1Text(row.objectName)));
  const auto on = [this](tools::TidyCommandId id, std::function<void()> handler) {
    commands_.setHandler(id, std::move(handler));
  };
  on(fileRefresh, [this] { refreshTidyOutput(refreshByUser); });
  for (tools::TidyCommandId id : {fileOK, popupOK}) on(id, [this] { fileOKClick(); });
  on(fileSaveAs, [this] { fileSaveAsClick(); });
  for (tools::TidyCommandId id : {fileCancel, popupCancel}) on(id, [this] { reject(); });
  on(viewOptionsPanel, [this] {
    const bool shown = commands_.action(viewOptionsPanel)->isChecked();
    model_.state =
        shown ? (model_.state | TidyToolWindow::statePanelShown) : (model_.state & ~TidyToolWindow::statePanelShown);
    updateLayout(layoutPanel);
  });
  for (const tools::TidyFlagCommand &row : tools::tidyFlagCommands) {
    on(row.command, [this, row] {
      model_.setFlags(row.flag, commands_.action(row.command)->isChecked());
      if (row.flag == tools::tidyOverride) updateOptionControls();
      if (row.editorView) applyViewSettings(settingsView);
      if (row.flag == tools::tidyStatusBar) updateLayout(layoutStatusBar);
    });
  }
  on(optionsHtmlTidy, [this] {
    if (model_.openOptions()) fillProfiles();
    if (!model_.statusText.isEmpty()) showStatus(qtext(model_.statusText));
  });
  on(optionsReloadProfiles, [this] {
    model_.reloadProfiles();
    fillProfiles();
    showStatus(qtext(model_.statusText));
  });
  on(optionsCommandLine, [this] { model_.showCommandLine(); });
  on(moreOptions, [this] { model_.showMoreOptions(); });
  on(helpTidyHelp, [this] { model_.showHelp(); });
  on(helpAbout, [this] { model_.showAbout(); });
  // Opening a menu shows the flags as they are now, and OK and Save As as the output allows.
  for (QMenu *menu : findChildren<QMenu *>())
    connect(menu, &QMenu::aboutToShow, this, [this] {
      showChecks();
      setOutputActions();
    });
  showChecks();
}

void THTMLTidyForm::showChecks() {
  for (const tools::TidyFlagCommand &row : tools::tidyFlagCommands)
    commands_.action(row.command)->setChecked(model_.flags() & row.flag);
  commands_.action(tools::tidycmd::viewOptionsPanel)->setChecked(model_.state & TidyToolWindow::statePanelShown);
}

void THTMLTidyForm::buildPanel() {
  panel_ = new QWidget(splitter_);
  panel_->setObjectName(QStringLiteral("ControlPanel"));
  auto *layout = new QVBoxLayout(panel_);
  layout->setContentsMargins(panelMargin, panelMargin, panelMargin, panelMargin);
  layout->addWidget(new QLabel(QStringLiteral("Profile:"), panel_));
  profiles_ = new QComboBox(panel_);
  profiles_->setObjectName(QStringLiteral("TidyProfileComboBox"));
  layout->addWidget(profiles_);
  override_ = new QCheckBox(QStringLiteral("Use below options"), panel_);
  override_->setObjectName(QStringLiteral("OverrideCheckBox"));
  layout->addWidget(override_);
  indent_ = new QCheckBox(QStringLiteral("Indent element content"), panel_);
  indent_->setObjectName(QStringLiteral("IndentCheckBox"));
  layout->addWidget(indent_);

  auto *grid = new QGridLayout;
  const auto *numbers = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,5}")), panel_);
  const char *captions[] = {"Indent chars:", "Wrap at chars:", "Force output to:", "Doctype:"};
  for (int i = 0; i < 4; ++i) {
    auto *label = new QLabel(QLatin1String(captions[i]), panel_);
    labels_[i] = label;
    grid->addWidget(label, i, 0);
  }
  indentChars_ = new QLineEdit(panel_);
  indentChars_->setObjectName(QStringLiteral("IndentEdit"));
  indentChars_->setValidator(numbers);
  wrapChars_ = new QLineEdit(panel_);
  wrapChars_->setObjectName(QStringLiteral("WrapEdit"));
  wrapChars_->setValidator(numbers);
  forceOutput_ = new QComboBox(panel_);
  forceOutput_->setObjectName(QStringLiteral("ForceOutputComboBox"));
  for (const char16_t *entry : tools::tidyForceOutputItems) forceOutput_->addItem(qtext(entry));
  doctype_ = new QComboBox(panel_);
  doctype_->setObjectName(QStringLiteral("DoctypeComboBox"));
  for (const char16_t *entry : tools::tidyDoctypeItems) doctype_->addItem(qtext(entry));
  QWidget *fields[] = {indentChars_, wrapChars_, forceOutput_, doctype_};
  for (int i = 0; i < 4; ++i) {
    static_cast<QLabel *>(labels_[i])->setBuddy(fields[i]);
    grid->addWidget(fields[i], i, 1);
  }
  layout->addLayout(grid);
  layout->addStretch(1);

  auto *refresh = new QPushButton(QStringLiteral("Refresh (F5)"), panel_);
  refresh->setObjectName(QStringLiteral("RefreshBtn"));
  layout->addWidget(refresh);
  auto *buttons = new QHBoxLayout;
  buttons->setSpacing(panelButtonGap);
  auto *okButton = new QPushButton(QStringLiteral("OK/Accept"), panel_);
  okButton->setObjectName(QStringLiteral("OKBtn"));
  auto *cancel = new QPushButton(QStringLiteral("Cancel"), panel_);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  // The OK button takes 0.545 of the row.
  buttons->addWidget(okButton, 545);
  buttons->addWidget(cancel, 455);
  layout->addLayout(buttons);

  connect(override_, &QCheckBox::clicked, this, [this](bool checked) {
    model_.setFlags(tools::tidyOverride, checked);
    updateOptionControls();
  });
  connect(indent_, &QCheckBox::clicked, this, [this](bool checked) {
    model_.setFlags(tools::tidyIndent, checked);
    updateOptionControls();
  });
  for (QComboBox *list : {profiles_, forceOutput_, doctype_}) {
    connect(list, &QComboBox::activated, this,
            [this] { model_.selectProfile(StrStore(profiles_->currentText().toStdU16String().c_str())); });
  }
}

void THTMLTidyForm::fillProfiles() {
  profiles_->clear();
  const std::vector<std::u16string> names = model_.profileNames();
  for (const std::u16string &name : names) profiles_->addItem(qtext(name));
  const int active = profiles_->findText(qtext(model_.panel.profile), Qt::MatchFixedString | Qt::MatchCaseSensitive);
  profiles_->setCurrentIndex(active >= 0 ? active : 0);
}

void THTMLTidyForm::setupFromJob() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const tools::TidyWindowBounds place = model_.bounds();
  if (place.width > 0 && place.height > 0) resize(place.width, place.height);
  move(place.left, place.top);
  const int panelWidth = model_.panelWidth();
  splitter_->setSizes({std::max(1, width() - panelWidth), panelWidth});

  setWindowTitle(qtext(model_.title()));
  fillProfiles();
  applyViewSettings(settingsFirstSetup | settingsView);
  editors_[TidyToolWindow::originalEditor]->loadText(qtext(model_.editorText(TidyToolWindow::originalEditor)));

  override_->setChecked(model_.flags() & tools::tidyOverride);
  indent_->setChecked(model_.flags() & tools::tidyIndent);
  indentChars_->setText(qtext(model_.panel.indent));
  wrapChars_->setText(qtext(model_.panel.wrap));
  forceOutput_->setCurrentText(qtext(model_.panel.forceOutput));
  doctype_->setCurrentText(qtext(model_.panel.doctype));

  pages_->setCurrentIndex(TidyToolWindow::tidiedEditor);
  refreshTidyOutput(refreshKeepAfterView | refreshKeepPanel);
  updateLayout(layoutStatusBarAndPanel);
  updateOptionControls();
  QApplication::restoreOverrideCursor();
}

void THTMLTidyForm::storePanelTexts() {
  tools::TidyToolPanel &panel = model_.panel;
  const QString profile = profiles_->currentText();
  if (profile != qtext(noProfiles)) panel.profile.setString(profile.toStdU16String().c_str());
  panel.indent.setString(indentChars_->text().toStdU16String().c_str());
  panel.wrap.setString(wrapChars_->text().toStdU16String().c_str());
  panel.forceOutput.setString(forceOutput_->currentText().toStdU16String().c_str());
  panel.doctype.setString(doctype_->currentText().toStdU16String().c_str());
}

void THTMLTidyForm::showOutput() {
  editors_[TidyToolWindow::tidiedEditor]->loadText(qtext(model_.editorText(TidyToolWindow::tidiedEditor)));
  editors_[TidyToolWindow::messagesEditor]->loadText(qtext(model_.editorText(TidyToolWindow::messagesEditor)));
  setOutputActions();
  if (!model_.statusText.isEmpty()) showStatus(qtext(model_.statusText));
}

void THTMLTidyForm::refreshTidyOutput(uint32_t flags) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!(flags & refreshKeepPanel)) storePanelTexts();
  const int32_t answer = model_.refresh(flags);
  if (!(flags & refreshKeepPanel)) applyViewSettings(settingsView);
  if (answer == 0) showOutput();
  else if (!model_.statusText.isEmpty()) showStatus(qtext(model_.statusText));
  QApplication::restoreOverrideCursor();
}

void THTMLTidyForm::setOutputActions() { commands_.applyRules(tools::tidyCommandContext(model_)); }

void THTMLTidyForm::showStatus(const QString &text) { statusBar_->showMessage(text); }

void THTMLTidyForm::updateLayout(uint32_t bits) {
  if (bits & (layoutStatusBarAndPanel | layoutStatusBar)) statusBar_->setVisible(model_.flags() & tools::tidyStatusBar);
  if (bits & (layoutStatusBarAndPanel | layoutPanel)) panel_->setVisible(model_.state & TidyToolWindow::statePanelShown);
}

void THTMLTidyForm::updateOptionControls() {
  const tools::TidyOptionControls controls = model_.optionControls();
  override_->setChecked(controls.useBelowOptions);
  indent_->setEnabled(controls.indentContent);
  indentChars_->setEnabled(controls.indentChars);
  labels_[0]->setEnabled(controls.indentChars);
  wrapChars_->setEnabled(controls.wrap);
  labels_[1]->setEnabled(controls.wrap);
  forceOutput_->setEnabled(controls.forceOutput);
  labels_[2]->setEnabled(controls.forceOutput);
  doctype_->setEnabled(controls.doctype);
  labels_[3]->setEnabled(controls.doctype);
}

void THTMLTidyForm::applyViewSettings(uint32_t flags) {
  TidyEditorView *messages = editors_[TidyToolWindow::messagesEditor];
  if (flags & settingsFirstSetup) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(messagesFontPoints);
    messages->setFont(font);
    QPalette colours = messages->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    messages->setPalette(colours);
  }
  if (!(flags & settingsView)) return;
  const bool wrapForced = model_.applyViewSettings();
  const bool schemes = model_.htmlSchemes(schemes_);
  for (int i = 0; i < 3; ++i) {
    const tools::TidyEditorSettings settings = model_.editorSettings(static_cast<TidyToolWindow::Editor>(i));
    TidyEditorView *editor = editors_[i];
    editor->highlighter()->setSchemes(schemes && settings.highlighting ? schemes_.activeSyntaxScheme() : nullptr,
                                      schemes ? schemes_.activeColorScheme() : nullptr);
    editor->setLineNumbers(settings.lineNumbers);
    editor->setRightMargin(settings.rightMargin);
    editor->setLineWrapMode(settings.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    QTextOption option = editor->document()->defaultTextOption();
    option.setFlags(settings.specialSymbols ? (QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators)
                                            : QTextOption::Flags());
    editor->document()->setDefaultTextOption(option);
  }
  if (wrapForced) showStatus(qtext(model_.statusText));
}

void THTMLTidyForm::fileOKClick() {
  if (!model_.hasOutput()) return;
  storePanelTexts();
  model_.accept();
  accept();
}

void THTMLTidyForm::fileSaveAsClick() {
  if (!model_.hasOutput()) return;
  ui::FileDialogSetup setup;
  setup.kind = ui::FileDialogKind::save;
  ui::setHtmlFileFilter(&setup);
  setup.folder = std::u16string(model_.lastSaveAsFolder().view());
  setup.confirmOverwrite = false; // the model asks
  for (;;) {
    std::u16string chosen;
    if (!ui::runFileDialog(this, setup, chosen)) return;
    const int32_t answer = model_.saveAs(StrStore(chosen.c_str()));
    if (!model_.statusText.isEmpty()) showStatus(qtext(model_.statusText));
    if (answer != 1) return;
  }
}

void THTMLTidyForm::saveWindowBounds() {
  // The frame's place and the client's size, as setupFromJob restores them (not stored when minimised or maximised).
  model_.saveBounds({pos().y(), pos().x(), width(), height(), isMaximized()}, isMinimized());
  boundsSaved_ = true;
}

bool THTMLTidyForm::event(QEvent *event) {
  // The hint of a highlighted menu item, or a blank.
  if (event->type() == QEvent::StatusTip) {
    statusBar_->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
    return true;
  }
  return QDialog::event(event);
}

void THTMLTidyForm::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  pages_->setCurrentIndex(TidyToolWindow::tidiedEditor);
  editors_[TidyToolWindow::tidiedEditor]->setFocus();
}

void THTMLTidyForm::closeEvent(QCloseEvent *event) {
  saveWindowBounds();
  QDialog::closeEvent(event);
}

void THTMLTidyForm::hideEvent(QHideEvent *event) {
  if (!boundsSaved_) saveWindowBounds(); // OK and Cancel close it without a close event
  if (panel_->isVisible()) model_.rememberPanelWidth(panel_->width());
  QDialog::hideEvent(event);
}

bool showTidyToolWindow(TidyToolWindow &window, const void *) {
  THTMLTidyForm form(window, QApplication::activeWindow());
  form.setupFromJob();
  if (window.flags() & tools::tidyWindowMaximised) form.setWindowState(form.windowState() | Qt::WindowMaximized);
  return form.exec() == QDialog::Accepted;
}
