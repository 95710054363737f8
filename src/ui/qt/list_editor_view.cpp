/*
 * Builds and runs a modal dialog with one item per line, and offers it for the text of a line edit
 * or for a query. A run fills the memo, executes the dialog and copies the text back only on OK.
 * The free functions make the form on first use and keep it in the caller's pointer, so the state
 * held in it lasts between showings. They leave the work on the text to overloads that take the
 * form and its state.
 */
#include "ui/qt/list_editor_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/task_dialog.h"
#include "platform/dialog.h"

namespace ui {

namespace {

// The parent owns the button and deletes it.
QPushButton *button(QWidget *parent, const char *name, const char *caption) {
  auto *b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  return b;
}

} // namespace

ListEditorForm::ListEditorForm(QWidget *owner) : QDialog(owner), memo_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("KZListEditorForm"));
  setWindowTitle(QStringLiteral("Enter one string per line"));
  resize(534, 311);
  setMinimumSize(430, 200);
  memo_->setObjectName(QStringLiteral("Memo1"));
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without wrapping, a long item stays on one row, so rows and items match.
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QPushButton *clear = button(this, "ClearButton", "Clear");
  QPushButton *ok = button(this, "OKBtn", "OK");
  QPushButton *cancel = button(this, "CancelBtn", "Cancel");
  QPushButton *help = button(this, "HelpBtn", "Help");
  // Enter presses OK unless the memo, where it starts a new line, or another button has the focus.
  ok->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(clear);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(memo_, 1);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(clear, &QPushButton::clicked, this, &ListEditorForm::clearButtonClick);
  connect(help, &QPushButton::clicked, this, &ListEditorForm::helpBtnClick);
}

void ListEditorForm::prepare(const ListEditorState &state, const std::u16string &lines) {
  // Only the address is kept and the help button reads it later, so the state must live as long as
  // the form can be used.
  state_ = &state;
  // The present title goes in as the last argument; on a later showing that is the title set by
  // the one before.
  setWindowTitle(QString::fromStdU16String(std::u16string(
      listEditorCaption(state.mode(), state.customCaption(), windowTitle().toStdU16String()))));
  memo_->setPlainText(QString::fromStdU16String(lines));
  memo_->setFocus();
}

std::u16string ListEditorForm::lines() const { return memo_->toPlainText().toStdU16String(); }

bool ListEditorForm::edit(const ListEditorState &state, std::u16string &lines) {
  prepare(state, lines);
  if (exec() != QDialog::Accepted) return false;
  lines = this->lines();
  return true;
}

void ListEditorForm::clearButtonClick() {
  int answer = KZTaskDialogMBW(this, nullptr, listEditorClearTitle, dialog::MB_YESNO | dialog::MB_ICONQUESTION,
                               listEditorClearQuestion, nullptr);
  // clear() also drops the memo's undo history, so after Yes only cancelling the dialog keeps the
  // old text.
  if (answer == dialog::IDYES) memo_->clear();
}

void ListEditorForm::helpBtnClick() {
  // Before the first prepare there is no state, and the help is that of mode 0 with a semicolon.
  ListEditorHelp help = state_ ? listEditorHelp(state_->mode(), state_->separator()) : listEditorHelp(0, u';');
  KZTaskDialogMBW(this, help.text.empty() ? nullptr : help.text.c_str(), u"Editor Help", dialog::MB_ICONINFORMATION,
                  help.mainInstruction.c_str(), nullptr);
}

void editTextWithListEditor(QWidget *owner, ListEditorForm *&editor, QLineEdit *edit, char16_t separator) {
  if (!edit) return;
  // The owner deletes the form but does not reset the caller's pointer, so the pointer must not be
  // used after the owner is gone.
  if (!editor) editor = new ListEditorForm(owner);
  std::u16string text = edit->text().toStdU16String();
  if (editTextWithListEditor(*editor, editor->state(), separator, text)) edit->setText(QString::fromStdU16String(text));
}

bool editQueryWithListEditor(QWidget *owner, ListEditorForm *&editor, std::u16string &query) {
  // Noted before the form is made, because afterwards the pointer no longer tells a new editor
  // from a kept one.
  bool created = !editor;
  if (created) editor = new ListEditorForm(owner);
  return editQueryWithListEditor(*editor, editor->state(), created, query);
}

} // namespace ui
