#pragma once
// The parser options dialog (TEditParserForm) for one entry of the editor's parser table, and runParserOptions,
// which the Editor Options dialog calls for the selected file type: the form, then on OK the entry changed and the
// table's overrides written under "FileTypesAndParsers".
#include <QDialog>

#include "editor/app/windows/parser_options.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class RegistryAccess;

class TEditParserForm : public QDialog {
 public:
  explicit TEditParserForm(QWidget *owner);

  // Shows the entry (kept; nothing without one).
  void setParser(ui::ParserSchemeEntry *entry);
  void accept() override;

  QLineEdit *FileExtEdit, *DelimitersEdit;
  QCheckBox *EnableParserCheckBox, *LiveSpellCheckBox;
  QPushButton *OKBtn, *CancelBtn;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  ui::ParserSchemeEntry *entry_ = nullptr;
};

// Runs the form on the table's entry at index; on OK writes the table's overrides (registry null: none). True on OK.
bool runParserOptions(QWidget *owner, ui::ParserSchemeTable &table, size_t index, RegistryAccess *registry);
