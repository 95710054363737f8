// The engine options window's file, tool and external checker pages: the browse buttons with their file dialogs,
// the clickable date example and link labels, Edit Profiles (which puts the profiles file's path on the clipboard)
// and the read-only profile hint.
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/options_form.h"
#include "engine/dialogs/options_pages_files.h"
#include "engine/dialogs/options_window.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"

namespace {

using optionsdialog::BrowseButton;
using optionsdialog::BrowseKind;
using optionsdialog::ControlRow;

QString qs(const char16_t *text) { return text ? QString::fromUtf16(text) : QString(); }

// A label that reports its clicks to the model as a change of its control.
class ClickLabel : public QLabel {
public:
  ClickLabel(TValOptionsForm &form, std::u16string name, QWidget *parent)
      : QLabel(parent), form_(form), name_(std::move(name)) {}

protected:
  void mouseReleaseEvent(QMouseEvent *event) override {
    QLabel::mouseReleaseEvent(event);
    form_.controlChanged(name_);
  }

private:
  TValOptionsForm &form_;
  std::u16string name_;
};

void setFilter(ui::FileDialogSetup &setup, BrowseKind kind) {
  switch (kind) {
  case BrowseKind::configFile: ui::setConfigFileFilter(&setup); return;
  case BrowseKind::userFunctions: ui::setUserFunctionFileFilter(&setup); return;
  case BrowseKind::application: ui::setApplicationFilter(&setup); return;
  case BrowseKind::textFile: ui::setTextFileFilter(&setup); return;
  case BrowseKind::wavFile: ui::setWavFileFilter(&setup); return;
  }
}

// Browsing: the dialog starts at the edit box's value; a chosen file goes into the edit box and, as a typed text,
// into the working copy. A cancelled dialog changes nothing.
void browse(TValOptionsForm &form, const BrowseButton &entry) {
  ui::FileDialogSetup setup;
  setFilter(setup, entry.kind);
  ui::setupFileDialog(&setup, form.text(entry.edit), 0);
  setup.title = entry.title;
  std::u16string chosen;
  if (!ui::runFileDialog(&form, setup, chosen)) return;
  form.setText(entry.edit, chosen);
  form.controlChanged(entry.edit);
}

// A click on the label of an edit box browses as its button does.
class BrowsingLabel : public QObject {
public:
  BrowsingLabel(TValOptionsForm &form, const BrowseButton &entry, QObject *parent)
      : QObject(parent), form_(form), entry_(entry) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonRelease) browse(form_, entry_);
    return QObject::eventFilter(watched, event);
  }

private:
  TValOptionsForm &form_;
  const BrowseButton &entry_;
};

void addBrowseButton(TValOptionsForm &form, const BrowseButton &entry, QWidget *page, QVBoxLayout *layout) {
  auto *button = new QPushButton(QStringLiteral("..."), page);
  button->setObjectName(qs(entry.button));
  if (entry.hint) button->setToolTip(qs(entry.hint));
  button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  QObject::connect(button, &QPushButton::clicked, page, [&form, &entry] { browse(form, entry); });
  layout->addWidget(button);
  // The edit box and its label stand before the button's row.
  if (entry.label)
    if (auto *label = page->findChild<QLabel *>(qs(entry.label))) {
      label->setCursor(Qt::PointingHandCursor);
      label->installEventFilter(new BrowsingLabel(form, entry, label));
    }
}

void addClickLabel(TValOptionsForm &form, const ControlRow &row, QWidget *page, QVBoxLayout *layout, bool link) {
  auto *label = new ClickLabel(form, row.objectName, page);
  label->setObjectName(qs(row.objectName));
  if (link) {
    label->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(qs(row.caption).toHtmlEscaped()));
    label->setCursor(Qt::PointingHandCursor);
  }
  layout->addWidget(label);
}

} // namespace

void registerFileViews(OptionsViewRegistry &registry) {
  for (const BrowseButton &entry : optionsdialog::browseButtons)
    registry.addBuilder(entry.button, [&entry](TValOptionsForm &form, const ControlRow &, QWidget *page,
                                               QVBoxLayout *layout) { addBrowseButton(form, entry, page, layout); });
  registry.addBuilder(u"ExampleDateTimeLabel", [](TValOptionsForm &form, const ControlRow &row, QWidget *page,
                                                   QVBoxLayout *layout) { addClickLabel(form, row, page, layout, false); });
  for (const char16_t *link : {u"URLLabel1", u"URLLabel2"})
    registry.addBuilder(link, [](TValOptionsForm &form, const ControlRow &row, QWidget *page, QVBoxLayout *layout) {
      addClickLabel(form, row, page, layout, true);
    });
  registry.addBuilder(u"TidyEditProfiles", [](TValOptionsForm &form, const ControlRow &row, QWidget *page,
                                               QVBoxLayout *layout) {
    auto *button = new QPushButton(qs(row.caption), page);
    button->setObjectName(qs(row.objectName));
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    QObject::connect(button, &QPushButton::clicked, page, [&form] {
      auto *calls = static_cast<optionsdialog::FilePagesCalls *>(form.model().pageSet(u"files"));
      if (calls && calls->askCopyTidyProfilesFile(form.windowToken()))
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(calls->tidyProfilesFile()));
    });
    layout->addWidget(button);
  });
  // The profile hint is read-only and outside the tab order.
  registry.addPageHook(optionsdialog::PageId::tidy, [](TValOptionsForm &, optionsdialog::PageId, QWidget *page) {
    if (auto *hint = page->findChild<QPlainTextEdit *>(QStringLiteral("ProfileHintMemo"))) {
      hint->setReadOnly(true);
      hint->setFocusPolicy(Qt::NoFocus);
    }
  });
}
