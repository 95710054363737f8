#pragma once
// The list editor window: one item per line in a memo, joined back on OK (the model: ui/list_editor_text.h). Its
// controls carry their names as object names: Memo1, ClearButton, OKBtn, CancelBtn, HelpBtn.
#include <QDialog>

#include "ui/list_editor_text.h"

class QLineEdit;
class QPlainTextEdit;

namespace ui {

class ListEditorForm : public QDialog, public ListEditorPresenter {
public:
  explicit ListEditorForm(QWidget *owner);
  // Shows the lines modally; true on OK with the memo's lines in lines.
  bool edit(const ListEditorState &state, std::u16string &lines) override;
  // Prepares a showing without running it (the view tests show the form themselves).
  void prepare(const ListEditorState &state, const std::u16string &lines);
  std::u16string lines() const;

  // Yes in the clear box empties the memo.
  void clearButtonClick();
  void helpBtnClick();

  // The mode, separator and caption kept between showings.
  ListEditorState &state() { return keptState_; }

private:
  QPlainTextEdit *memo_;
  ListEditorState keptState_;
  const ListEditorState *state_ = nullptr;
};

// Edits an edit control's text with the caller's editor (made on first use, owned by owner, kept in editor): its
// mode stays, its separator becomes separator. The control's text is set only when OK gave a different one. Nothing
// without an edit control.
void editTextWithListEditor(QWidget *owner, ListEditorForm *&editor, QLineEdit *edit, char16_t separator);
// Edits a query with the caller's editor; an editor made here takes the name=value mode. True when it changed.
bool editQueryWithListEditor(QWidget *owner, ListEditorForm *&editor, std::u16string &query);

} // namespace ui
