/*
 * Runs a small modal dialog that edits one entry of the parser scheme table. setParser copies the
 * entry's values into the controls, and accept copies them back just before the dialog closes, so
 * the entry changes only on OK. runParserOptions drives this order and writes the table's
 * overrides after an accepted run. The form keeps a plain pointer to the entry, which must not
 * move while the form is open.
 */
#include "editor/app/qt/parser_options_form.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "ui/qt/form_geometry.h"

namespace {

QString toQ(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// The width the form last had while visible in this process (0: none yet).
int &lastWidth() {
  static int width = 0;
  return width;
}

} // namespace

TEditParserForm::TEditParserForm(QWidget *owner) : QDialog(owner) {
  setObjectName(QStringLiteral("EditParserForm"));
  setMinimumWidth(400);
  auto *layout = new QHBoxLayout(this);
  auto *group = new QGroupBox(QStringLiteral("Parser Options"), this);
  group->setObjectName(QStringLiteral("ParserOptionsGroupBox"));
  auto *form = new QFormLayout(group);
  FileExtEdit = new QLineEdit(group);
  FileExtEdit->setObjectName(QStringLiteral("FileExtEdit"));
  DelimitersEdit = new QLineEdit(group);
  DelimitersEdit->setObjectName(QStringLiteral("DelimitersEdit"));
  form->addRow(QStringLiteral("&File extensions:"), FileExtEdit);
  form->addRow(QStringLiteral("&Delimiters:"), DelimitersEdit);
  EnableParserCheckBox = new QCheckBox(QStringLiteral("&Enable syntax highlighting"), group);
  EnableParserCheckBox->setObjectName(QStringLiteral("EnableParserCheckBox"));
  LiveSpellCheckBox = new QCheckBox(QStringLiteral("&Live-spelling"), group);
  LiveSpellCheckBox->setObjectName(QStringLiteral("LiveSpellCheckBox"));
  // The box is hidden but still takes part: setParser loads the entry's live-spelling value into
  // it and accept reads it back, so an OK passes the value on unchanged.
  LiveSpellCheckBox->hide();
  form->addRow(EnableParserCheckBox);
  form->addRow(LiveSpellCheckBox);
  layout->addWidget(group, 1);
  auto *buttons = new QVBoxLayout;
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The height is fixed between 173 and 175 pixels whatever the layout asks for: a hint of 210
  // gives 175, one of 150 gives 173. Only the width is left for the user to change.
  setFixedHeight(qBound(173, sizeHint().height(), 175));
  resize(lastWidth() > 0 ? lastWidth() : 460, height());
  FileExtEdit->setFocus();
}

void TEditParserForm::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // Sizes set while the form is hidden, such as the constructor's own resize, are not remembered.
  if (isVisible()) lastWidth() = event->size().width();
}

void TEditParserForm::setParser(ui::ParserSchemeEntry *entry) {
  entry_ = entry;
  // With no entry the controls keep their text, and accept then has nothing to write to.
  if (entry == nullptr) return;
  const ParserOptionFields fields = parserOptionFields(*entry);
  setWindowTitle(toQ(fields.caption));
  FileExtEdit->setText(toQ(fields.fileExtensions));
  DelimitersEdit->setText(toQ(fields.delimiters));
  EnableParserCheckBox->setChecked(fields.highlighting);
  LiveSpellCheckBox->setChecked(fields.liveSpelling);
}

void TEditParserForm::accept() {
  if (entry_ != nullptr) {
    ParserOptionFields fields;
    fields.fileExtensions = FileExtEdit->text().toStdU16String();
    fields.delimiters = DelimitersEdit->text().toStdU16String();
    fields.highlighting = EnableParserCheckBox->isChecked();
    fields.liveSpelling = LiveSpellCheckBox->isChecked();
    applyParserOptionFields(fields, *entry_);
  }
  QDialog::accept();
}

bool runParserOptions(QWidget *owner, ui::ParserSchemeTable &table, size_t index, RegistryAccess *registry) {
  // An index past the end shows no dialog and counts as a cancel.
  if (index >= table.size()) return false;
  TEditParserForm form(owner);
  form.setParser(&table.at(index));
  ui::WidgetPlacement(form).centreOnOwner();
  if (form.exec() != QDialog::Accepted) return false;
  if (registry != nullptr) table.writeOverrides(*registry, ui::ParserSchemeTable::defaultKeyPath());
  return true;
}
