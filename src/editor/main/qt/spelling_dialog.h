#pragma once
// SpellingDialog: the modal "Spelling" dialog of a spell check over an edit view. It shows each misspelt word in an
// editable field with the checker's suggestions; Ignore, Ignore All, Add (to the user's word list), Change and
// Change All act on the word, Cancel ends the check. The words come from a mainwin::SpellSession over the view.
#include <QDialog>

#include <functional>
#include <string>

#include "editor/main/text_services.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QPlainTextEdit;
namespace spell {
class Checker;
}

class SpellingDialog : public QDialog {
 public:
  SpellingDialog(QWidget *parent, QPlainTextEdit *view, spell::Checker &checker, bool selectionOnly);

  // Runs the check: the dialog shows while misspelt words remain. False when the user cancelled.
  bool run();
  int64_t wordsChecked() const { return session_.wordsChecked(); }

 private:
  // Moves to the next misspelt word (selecting it in the view); false at the end.
  bool nextWord();
  void replaceWord(const std::u16string &with);
  void change(bool all);

  QPlainTextEdit *view_;
  spell::Checker &checker_;
  mainwin::SpellSession session_;
  int64_t offset_ = 0, length_ = 0;
  std::u16string word_;
  QLabel *notInDictionary_;
  QLineEdit *wordEdit_;
  QListWidget *suggestions_;
  bool cancelled_ = false;
};

class QCheckBox;

// SpellingOptionsDialog: the spell checker's options: live spelling, and the user's own words (added through the
// Spelling dialog) with Remove.
class SpellingOptionsDialog : public QDialog {
 public:
  SpellingOptionsDialog(QWidget *parent, spell::Checker *checker, bool liveSpelling);
  bool liveSpelling() const;

 private:
  void fillWords();

  spell::Checker *checker_;
  QCheckBox *live_;
  QListWidget *words_;
};
