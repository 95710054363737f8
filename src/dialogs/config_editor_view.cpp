// The configuration editor's window (see config_editor_view.h).
#include "dialogs/config_editor_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>

#include <string>

#include "base/str_store.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/syntax_highlighter.h"

namespace dialogsview {

namespace {

using dialogs::ConfigEditorControl;
using dialogs::ConfigEditorFrame;
using dialogs::ControlEvent;
using dialogs::ControlKind;

QString qs(const std::u16string &text) { return QString::fromStdU16String(text); }
std::u16string us(const QString &text) { return text.toStdU16String(); }

// The frame: the tab control at 4,4 (392 by 252), the buttons along the bottom; 400 by 280 dialog units.
constexpr int frameWidth = 400, frameHeight = 280;
// Where a page stands in the frame.
constexpr int pageX = 7, pageY = 19;

struct FrameButton {
  int32_t id;
  const char16_t *caption;
};
const FrameButton frameButtons[] = {
    {ConfigEditorFrame::closeButton, u"&Close"},           {ConfigEditorFrame::loadButton, u"Load Con&fig"},
    {ConfigEditorFrame::saveButton, u"&Save Config"},      {ConfigEditorFrame::saveAsButton, u"Sa&ve Config As"},
    {ConfigEditorFrame::setDefaultButton, u"Set As Default"}, {ConfigEditorFrame::helpButton, u"&Help"},
};

QString objectNameOf(const char *prefix, int32_t id) { return QString::fromLatin1(prefix) + QString::number(id); }

} // namespace

ConfigEditorView::ConfigEditorView(ConfigEditorFrame &model, QWidget *parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("ConfigEditorView"));
  // No system menu and no close box: only Close ends the editor.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(dialogRect(0, 0, frameWidth, frameHeight).size());
  model_.setWindow(this);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("TabControl1"));
  tabs_->setGeometry(dialogRect(4, 4, 392, 252));
  for (int32_t tab = 0; tab < model_.tabCount(); ++tab) {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tab") + QString::number(tab));
    tabPages_.push_back(page);
    tabs_->addTab(page, qs(model_.tabCaption(tab)));
  }
  tabs_->setCurrentIndex(model_.currentTab());
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (syncing_ || tab == model_.currentTab()) return;
    model_.selectTab(tab, true);
    refresh();
  });

  const int buttonWidth = 58, gap = (frameWidth - 8 - 6 * buttonWidth) / 5;
  int x = 4;
  for (const FrameButton &button : frameButtons) {
    auto *widget = new QPushButton(qs(button.caption), this);
    widget->setObjectName(objectNameOf("button", button.id));
    widget->setGeometry(dialogRect(x, 261, buttonWidth, 14));
    widget->setAutoDefault(false);
    connect(widget, &QPushButton::clicked, this, [this, id = button.id] { frameCommand(id); });
    buttons_.push_back(widget);
    x += buttonWidth + gap;
  }
  buttons_.front()->setDefault(true);
  refresh(true);
}

QRect ConfigEditorView::dialogRect(int x, int y, int width, int height) const {
  // The average width of the letters, as dialog units take it, and the character height.
  const QFontMetricsF metrics(font());
  const qreal across =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
  const qreal down = metrics.height();
  return QRectF(x * across / 4, y * down / 8, width * across / 4, height * down / 8).toRect();
}

void ConfigEditorView::closeEvent(QCloseEvent *event) { event->ignore(); }

bool ConfigEditorView::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    for (const Bound &bound : bound_)
      if (bound.widget == watched) {
        controlEvent(bound.id, event->type() == QEvent::FocusIn ? ControlEvent::focusIn : ControlEvent::focusOut);
        break;
      }
  }
  return QDialog::eventFilter(watched, event);
}

void ConfigEditorView::frameCommand(int32_t id) {
  if (model_.command(id)) {
    done(1);
    return;
  }
  refresh();
}

void ConfigEditorView::buildPage() {
  delete pageWidget_;
  bound_.clear();
  generation_ = model_.pageGeneration();
  QWidget *tabPage = tabPages_.at(static_cast<size_t>(model_.currentTab()));
  pageWidget_ = new QWidget(tabPage);
  pageWidget_->setObjectName(QStringLiteral("page"));
  const QRect frameTab = dialogRect(4, 4, 0, 0);
  pageWidget_->setGeometry(QRect(QPoint(0, 0), dialogRect(0, 0, 385, 234).size()));
  (void)frameTab;
  dialogs::ConfigEditorPage &page = model_.page();
  for (const ConfigEditorControl &control : page.controls) {
    QWidget *widget = nullptr;
    const int32_t id = control.id;
    switch (control.kind) {
    case ControlKind::groupBox:
      widget = new QGroupBox(qs(control.caption), pageWidget_);
      break;
    case ControlKind::label: {
      auto *label = new QLabel(qs(control.caption), pageWidget_);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::listBox: {
      auto *list = new QListWidget(pageWidget_);
      connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) {
        if (syncing_) return;
        model_.page().setSelection(id, row);
        controlEvent(id, ControlEvent::selectionChanged);
      });
      connect(list, &QListWidget::itemDoubleClicked, this, [this, id, list](QListWidgetItem *item) {
        model_.page().setSelection(id, list->row(item));
        controlEvent(id, ControlEvent::doubleClicked);
      });
      widget = list;
      break;
    }
    case ControlKind::comboBox: {
      auto *combo = new QComboBox(pageWidget_);
      combo->setMaxVisibleItems(20);
      connect(combo, &QComboBox::activated, this, [this, id](int index) {
        model_.page().setSelection(id, index);
        controlEvent(id, ControlEvent::selectionChanged);
      });
      widget = combo;
      break;
    }
    case ControlKind::lineEdit: {
      auto *edit = new QLineEdit(pageWidget_);
      if (control.digitsOnly)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
      connect(edit, &QLineEdit::textEdited, this, [this, id](const QString &text) { model_.page().setText(id, us(text)); });
      edit->installEventFilter(this);
      widget = edit;
      break;
    }
    case ControlKind::textEdit: {
      auto *edit = new QPlainTextEdit(pageWidget_);
      edit->setTabChangesFocus(true);
      if (control.syntax) (new ui::SchemeHighlighter(edit->document()))->setSchemes(control.syntax, control.colors);
      connect(edit, &QPlainTextEdit::textChanged, this, [this, id, edit] {
        if (syncing_) return;
        model_.page().setText(id, us(edit->toPlainText()));
      });
      widget = edit;
      break;
    }
    case ControlKind::button: {
      auto *button = new QPushButton(qs(control.caption), pageWidget_);
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, [this, id] { controlEvent(id, ControlEvent::clicked); });
      widget = button;
      break;
    }
    case ControlKind::radioButton: {
      auto *radio = new QRadioButton(qs(control.caption), pageWidget_);
      radio->setAutoExclusive(false);
      connect(radio, &QRadioButton::clicked, this, [this, id] {
        model_.page().setChecked(id, true); // a radio button is checked by a click
        controlEvent(id, ControlEvent::clicked);
      });
      widget = radio;
      break;
    }
    case ControlKind::checkBox: {
      auto *box = new QCheckBox(qs(control.caption), pageWidget_);
      connect(box, &QCheckBox::clicked, this, [this, id](bool checked) {
        model_.page().setChecked(id, checked);
        controlEvent(id, ControlEvent::clicked);
      });
      widget = box;
      break;
    }
    }
    widget->setObjectName(objectNameOf("control", id));
    widget->setGeometry(dialogRect(control.x, control.y, control.width, control.height));
    bound_.push_back({id, widget, 0});
  }
  // Group boxes stand behind the controls they frame.
  for (const Bound &bound : bound_)
    if (qobject_cast<QGroupBox *>(bound.widget)) bound.widget->lower();
  pageWidget_->show();
}

void ConfigEditorView::showControl(const ConfigEditorControl &control, QWidget *widget) {
  widget->setEnabled(control.enabled);
  switch (control.kind) {
  case ControlKind::listBox: {
    auto *list = static_cast<QListWidget *>(widget);
    QStringList items;
    items.reserve(static_cast<qsizetype>(control.items.size()));
    for (const std::u16string &item : control.items) items.push_back(qs(item));
    if (list->count() != items.size() || [&] {
          for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() != items[i]) return true;
          return false;
        }()) {
      list->clear();
      list->addItems(items);
    }
    list->setCurrentRow(control.selection);
    if (control.selection < 0) list->clearSelection();
    break;
  }
  case ControlKind::comboBox: {
    auto *combo = static_cast<QComboBox *>(widget);
    if (combo->count() != static_cast<int>(control.items.size())) {
      combo->clear();
      for (const std::u16string &item : control.items) combo->addItem(qs(item));
    } else {
      for (int i = 0; i < combo->count(); ++i) combo->setItemText(i, qs(control.items[static_cast<size_t>(i)]));
    }
    combo->setCurrentIndex(control.selection);
    break;
  }
  case ControlKind::lineEdit: {
    auto *edit = static_cast<QLineEdit *>(widget);
    edit->setMaxLength(control.maxLength >= 0 ? control.maxLength : 32767);
    if (edit->text() != qs(control.text)) edit->setText(qs(control.text));
    edit->setReadOnly(control.readOnly);
    break;
  }
  case ControlKind::textEdit: {
    auto *edit = static_cast<QPlainTextEdit *>(widget);
    if (edit->toPlainText() != qs(control.text)) edit->setPlainText(qs(control.text));
    edit->setReadOnly(control.readOnly);
    break;
  }
  case ControlKind::radioButton:
  case ControlKind::checkBox:
    static_cast<QAbstractButton *>(widget)->setChecked(control.checked);
    break;
  case ControlKind::label:
    static_cast<QLabel *>(widget)->setText(qs(control.caption));
    break;
  default:
    break;
  }
}

void ConfigEditorView::refresh(bool force) {
  const bool blocked = syncing_;
  syncing_ = true;
  setWindowTitle(qs(model_.caption()));
  if (tabs_->currentIndex() != model_.currentTab()) tabs_->setCurrentIndex(model_.currentTab());
  if (force || !pageWidget_ || generation_ != model_.pageGeneration()) {
    buildPage();
    force = true;
  }
  dialogs::ConfigEditorPage &page = model_.page();
  for (Bound &bound : bound_) {
    const ConfigEditorControl *control = page.control(bound.id);
    if (!control) continue;
    // Buttons that a click toggles are shown again every time: the page may have refused the click.
    const bool toggles = control->kind == ControlKind::radioButton || control->kind == ControlKind::checkBox;
    if (force || toggles || bound.revision != control->revision) {
      QSignalBlocker blocker(bound.widget);
      showControl(*control, bound.widget);
      bound.revision = control->revision;
    }
  }
  // Enter presses the page's default button while it names one, else Close.
  QPushButton *pageDefault = nullptr;
  for (const Bound &bound : bound_)
    if (bound.id == page.defaultButton) pageDefault = qobject_cast<QPushButton *>(bound.widget);
  for (const Bound &bound : bound_)
    if (auto *button = qobject_cast<QPushButton *>(bound.widget)) button->setDefault(button == pageDefault);
  buttons_.front()->setDefault(!pageDefault);
  syncing_ = blocked;
}

void ConfigEditorView::controlEvent(int32_t id, ControlEvent what) {
  if (syncing_) return;
  model_.page().command(id, what);
  refresh();
}

int32_t runConfigurationEditor(ConfigEditorFrame &model, const void *) {
  ConfigEditorView view(model, QApplication::activeWindow());
  view.move(view.screen()->availableGeometry().center() - view.rect().center());
  view.raise();
  view.activateWindow();
  return view.exec() == 1 ? 1 : 0;
}

namespace {

bool chooseFile(ui::FileDialogKind kind, const StrStore &current, StrStore &chosen) {
  ui::FileDialogSetup setup;
  setup.kind = kind;
  ui::setConfigFileFilter(&setup);
  ui::setupFileDialog(&setup, current.view(), 0);
  if (kind == ui::FileDialogKind::save) setup.title = u"Specify Configuration File and Click Save";
  std::u16string path;
  if (!ui::runFileDialog(QApplication::activeWindow(), setup, path) || path.empty()) return false;
  chosen = StrStore(path.c_str());
  return true;
}

} // namespace

bool chooseConfigurationFile(const void *, const StrStore &current, StrStore &chosen) {
  return chooseFile(ui::FileDialogKind::open, current, chosen);
}

bool chooseConfigurationSaveFile(const void *, const StrStore &current, StrStore &chosen) {
  return chooseFile(ui::FileDialogKind::save, current, chosen);
}

} // namespace dialogsview
