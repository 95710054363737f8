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
  auto *popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("TidyToolPopup"));
  popupOK_ = popup->addAction(QStringLiteral("&OK (Accept)"), this, &THTMLTidyForm::fileOKClick);
  popup->addAction(QStringLiteral("Cancel/E&xit"), this, &QDialog::reject);
  connect(popup, &QMenu::aboutToShow, this, [this] { popupOK_->setEnabled(model_.hasOutput()); });
  for (TidyEditorView *editor : editors_)
    connect(editor, &QWidget::customContextMenuRequested, this,
            [popup, editor](const QPoint &at) { popup->popup(editor->mapToGlobal(at)); });
  // The status bar shows the hint of the highlighted menu item, or a blank (a menu is a window of its own, so its
  // status tips do not reach this one).
  for (QMenu *menu : findChildren<QMenu *>())
    connect(menu, &QMenu::hovered, statusBar_, [this](QAction *action) { showStatus(action->statusTip()); });
}

THTMLTidyForm::~THTMLTidyForm() = default;

QAction *THTMLTidyForm::item(QMenu *menu, const char *name, const QString &text, const QString &hint) {
  QAction *action = menu->addAction(text);
  action->setObjectName(QLatin1String(name));
  action->setStatusTip(hint);
  addAction(action); // its key works wherever the focus is in the window
  return action;
}

// A check item of a flag of the HTML Tidy flag word; settings: the applyViewSettings flags it applies (0 none).
QAction *THTMLTidyForm::flagItem(QMenu *menu, const char *name, const QString &text, uint32_t flag,
                                 const QString &hint, uint32_t settings) {
  QAction *action = item(menu, name, text, hint);
  action->setCheckable(true);
  action->setChecked(model_.flags() & flag);
  connect(action, &QAction::triggered, this, [this, flag, settings](bool checked) {
    model_.setFlags(flag, checked);
    if (flag == tools::tidyOverride) updateOptionControls();
    if (settings) applyViewSettings(settings);
    if (flag == tools::tidyStatusBar) updateLayout(layoutStatusBar);
  });
  // Opening the menu shows the flags as they are now.
  connect(menu, &QMenu::aboutToShow, action, [this, action, flag] { action->setChecked(model_.flags() & flag); });
  return action;
}

void THTMLTidyForm::buildMenus(QMenuBar *bar) {
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("FileSubmenu"));
  QAction *refresh = item(file, "FileRefresh", QStringLiteral("&Refresh"), QStringLiteral("Run HTML Tidy again."));
  refresh->setShortcut(QKeySequence(Qt::Key_F5));
  connect(refresh, &QAction::triggered, this, [this] { refreshTidyOutput(refreshByUser); });
  fileOK_ = item(file, "FileOK", QStringLiteral("&OK (Accept)"),
                 QStringLiteral("Accept the tidied HTML and close the window."));
  connect(fileOK_, &QAction::triggered, this, &THTMLTidyForm::fileOKClick);
  fileSaveAs_ = item(file, "FileSaveAs", QStringLiteral("&Save Tidy Output As..."),
                     QStringLiteral("Save the tidied HTML in a file."));
  fileSaveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(fileSaveAs_, &QAction::triggered, this, &THTMLTidyForm::fileSaveAsClick);
  file->addSeparator();
  QAction *cancel = item(file, "FileCancel", QStringLiteral("Cancel/E&xit"),
                         QStringLiteral("Close the window without taking the tidied HTML."));
  connect(cancel, &QAction::triggered, this, &QDialog::reject);
  connect(file, &QMenu::aboutToShow, this, [this] { setOutputActions(); });

  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("ViewSubmenu"));
  QMenu *editor = view->addMenu(QStringLiteral("&Editor"));
  editor->setObjectName(QStringLiteral("ViewEditor"));
  QAction *gutter = flagItem(editor, "ViewEditorGutter", QStringLiteral("&Gutter"), tools::tidyGutter,
                             QStringLiteral("Show the gutter."), settingsView);
  gutter->setVisible(false);
  flagItem(editor, "ViewEditorLineNumbers", QStringLiteral("&Line Numbers"), tools::tidyLineNumbers,
           QStringLiteral("Show line numbers in the editors."), settingsView);
  flagItem(editor, "ViewEditorRightMargin", QStringLiteral("&Right Margin"), tools::tidyRightMargin,
           QStringLiteral("Show the right margin at the wrap column."), settingsView);
  flagItem(editor, "ViewEditorSpecialSymbols", QStringLiteral("&Special Symbols"), tools::tidySpecialSymbols,
           QStringLiteral("Show spaces, tabs and line ends."), settingsView);
  QAction *panel = item(view, "ViewOptionsPanel", QStringLiteral("&Options Panel"),
                        QStringLiteral("Show or hide the options panel."));
  panel->setCheckable(true);
  panel->setChecked(model_.state & TidyToolWindow::statePanelShown);
  panel->setShortcut(QKeySequence(Qt::Key_F9));
  connect(panel, &QAction::triggered, this, [this](bool checked) {
    model_.state = checked ? (model_.state | TidyToolWindow::statePanelShown)
                           : (model_.state & ~TidyToolWindow::statePanelShown);
    updateLayout(layoutPanel);
  });
  connect(view, &QMenu::aboutToShow, panel,
          [this, panel] { panel->setChecked(model_.state & TidyToolWindow::statePanelShown); });
  flagItem(view, "ViewStatusBar", QStringLiteral("Status &Bar"), tools::tidyStatusBar,
           QStringLiteral("Show or hide the status bar."), 0);

  QMenu *options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("OptionsSubmenu"));
  flagItem(options, "OptionsWordWrap", QStringLiteral("&Word Wrap"), tools::tidyWordWrap,
           QStringLiteral("Wrap long lines in the editors."), settingsView);
  flagItem(options, "OptionsSyntaxHighlighting", QStringLiteral("&Syntax Highlighting"),
           tools::tidySyntaxHighlighting, QStringLiteral("Colour the HTML in the editors."), settingsView);
  options->addSeparator();
  QAction *engineOptions = item(options, "OptionsHTMLTidy", QStringLiteral("&HTML Tidy Options..."),
                                QStringLiteral("Open the HTML Tidy options of the validator."));
  connect(engineOptions, &QAction::triggered, this, [this] {
    if (model_.openOptions()) fillProfiles();
    if (!model_.statusText.isEmpty()) showStatus(qtext(model_.statusText));
  });
  QAction *reload = item(options, "OptionsReloadProfiles", QStringLiteral("&Reload HTML Tidy Profiles"),
                         QStringLiteral("Load the HTML Tidy profiles again from their file."));
  connect(reload, &QAction::triggered, this, [this] {
    model_.reloadProfiles();
    fillProfiles();
    showStatus(qtext(model_.statusText));
  });
  QAction *commandLine = item(options, "OptionCommandLine", QStringLiteral("&View Last Tidy Command Line"),
                              QStringLiteral("Show how HTML Tidy was called the last time."));
  connect(commandLine, &QAction::triggered, this, [this] { model_.showCommandLine(); });

  QMenu *tidy = bar->addMenu(QStringLiteral("&Tidy Options"));
  tidy->setObjectName(QStringLiteral("TidyOptionsSubmenu"));
  flagItem(tidy, "TidyOptionsUseBelowOptions", QStringLiteral("&Use the Below Options"), tools::tidyOverride,
           QStringLiteral("Let the options of this window change the profile's arguments."), 0);
  tidy->addSeparator();
  const struct {
    const char *name;
    const char *text;
    uint32_t flag;
    const char *hint;
  } tidyItems[] = {
      {"AddTidyMetaGenTag", "Add Tidy &Meta Generator Tag", tools::tidyMetaGenerator,
       "Add a meta element that names HTML Tidy as the generator."},
      {"AttributesUppercase", "&Attributes in Uppercase", tools::tidyUppercaseAttributes,
       "Write attribute names in upper case."},
      {"DropEmptyElements", "Drop Empty &Elements", tools::tidyDropEmptyElements, "Remove empty elements."},
      {"DropEmptyParas", "Drop Empty &Paragraphs", tools::tidyDropEmptyParas, "Remove empty paragraphs."},
      {"HideComments", "Hide &Comments", tools::tidyHideComments, "Leave the comments out of the output."},
      {"HideEndTags", "Hide &Optional End Tags", tools::tidyHideEndTags, "Leave optional end tags out."},
      {"LogicalEmphasis", "&Logical Emphasis", tools::tidyLogicalEmphasis, "Replace i and b by em and strong."},
      {"PreserveEntities", "P&reserve Entities", tools::tidyPreserveEntities,
       "Keep character entities as they are written."},
      {"TagsUppercase", "&Tags in Uppercase", tools::tidyUppercaseTags, "Write element names in upper case."},
      {"WrapAttributeValues", "&Wrap Attribute Values", tools::tidyWrapAttributes,
       "Wrap long attribute values."},
  };
  for (const auto &row : tidyItems)
    flagItem(tidy, row.name, QString::fromLatin1(row.text), row.flag, QString::fromLatin1(row.hint), 0);
  tidy->addSeparator();
  QAction *more = item(tidy, "MoreOptions", QStringLiteral("&More Options..."),
                       QStringLiteral("How to use more HTML Tidy options."));
  connect(more, &QAction::triggered, this, [this] { model_.showMoreOptions(); });
  QMenu *diagnostics = tidy->addMenu(QStringLiteral("&Diagnostics Options"));
  diagnostics->setObjectName(QStringLiteral("DiagnosticsOptions"));
  flagItem(diagnostics, "ShowWarnings", QStringLiteral("Show &Warnings"), tools::tidyShowWarnings,
           QStringLiteral("Let HTML Tidy report warnings as well as errors."), 0);

  QMenu *help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("HelpSubmenu"));
  QAction *helpItem = item(help, "HelpTidyHelp", QStringLiteral("&Help with HTML Tidy Tool"),
                           QStringLiteral("Open the help of the HTML Tidy tool."));
  helpItem->setShortcut(QKeySequence(Qt::Key_F1));
  connect(helpItem, &QAction::triggered, this, [this] { model_.showHelp(); });
  QAction *about = item(help, "HelpAbout", QStringLiteral("&About"), QStringLiteral("About the validator."));
  connect(about, &QAction::triggered, this, [this] { model_.showAbout(); });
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
  okButton_ = new QPushButton(QStringLiteral("OK/Accept"), panel_);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  auto *cancel = new QPushButton(QStringLiteral("Cancel"), panel_);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  // The OK button takes 0.545 of the row.
  buttons->addWidget(okButton_, 545);
  buttons->addWidget(cancel, 455);
  layout->addLayout(buttons);

  connect(refresh, &QPushButton::clicked, this, [this] { refreshTidyOutput(refreshByUser); });
  connect(okButton_, &QPushButton::clicked, this, &THTMLTidyForm::fileOKClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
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

void THTMLTidyForm::setOutputActions() {
  const bool output = model_.hasOutput();
  okButton_->setEnabled(output);
  fileOK_->setEnabled(output);
  fileSaveAs_->setEnabled(output);
}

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
