#pragma once
// The list editor window: one item per line in a memo, joined back on OK (the model: ui/list_editor_text.h). Its
// controls carry their names as object names: Memo1, ClearButton, OKBtn, CancelBtn, HelpBtn.
#include <QDialog>

#include "ui/list_editor_text.h"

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

private:
  QPlainTextEdit *memo_;
  const ListEditorState *state_ = nullptr;
};

} // namespace ui
