/*
 * Walks the misspelt words of a view's text or selection, and in a second dialog edits the
 * checker's user words. run() finds the first word before anything is shown; after that each
 * button but Cancel does its work and calls nextWord(), which selects the next word in the view or
 * lets the dialog close. offset_, length_ and word_ describe the word being decided. Offsets count
 * UTF-16 units, as the session, the document and the strings all do. Each replacement must be
 * reported to the session, whose positions would otherwise not fit the changed text.
 */
#include "editor/main/qt/spelling_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/spell.h"

namespace {

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// A selection made backwards has its anchor behind the position: anchor 12 and position 5 give
// start 5 and end 12. With no selection both are equal and the range is empty.
int64_t selectionStart(const QPlainTextEdit *view) { return std::min(view->textCursor().anchor(), view->textCursor().position()); }
int64_t selectionEnd(const QPlainTextEdit *view) { return std::max(view->textCursor().anchor(), view->textCursor().position()); }

} // namespace

// The session's callback keeps a reference to the checker, which must therefore outlive the
// dialog.
SpellingDialog::SpellingDialog(QWidget *parent, QPlainTextEdit *view, spell::Checker &checker, bool selectionOnly)
    : QDialog(parent),
      view_(view),
      checker_(checker),
      session_([&checker](std::u16string_view word) { return checker.check(word); },
               selectionOnly ? selectionStart(view) : 0,
               selectionOnly ? selectionEnd(view) : view->document()->characterCount()) {
  setObjectName("SpellingDialog");
  setWindowTitle("Spelling");
  setModal(true);
  auto *layout = new QGridLayout(this);
  notInDictionary_ = new QLabel("Not in dictionary:", this);
  layout->addWidget(notInDictionary_, 0, 0);
  wordEdit_ = new QLineEdit(this);
  wordEdit_->setObjectName("SpellingWord");
  layout->addWidget(wordEdit_, 1, 0);
  layout->addWidget(new QLabel("Suggestions:", this), 2, 0);
  suggestions_ = new QListWidget(this);
  suggestions_->setObjectName("SpellingSuggestions");
  layout->addWidget(suggestions_, 3, 0);
  // Clearing the list reports an empty current text; without the test that would wipe the word
  // nextWord() has just put in the field.
  connect(suggestions_, &QListWidget::currentTextChanged, this, [this](const QString &text) {
    if (!text.isEmpty()) wordEdit_->setText(text);
  });
  auto *buttons = new QVBoxLayout;
  const auto button = [&](const char *name, const char *caption, std::function<void()> work) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Buttons in a dialog are auto-default otherwise, and a focused one would take Enter from
    // Change.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(work));
    buttons->addWidget(b);
    return b;
  };
  button("SpellingIgnore", "&Ignore", [this] {
    if (!nextWord()) accept();
  });
  // The word is recorded before the search goes on, so that the search already passes over its
  // next occurrence.
  button("SpellingIgnoreAll", "I&gnore All", [this] {
    session_.ignoreAll(word_);
    if (!nextWord()) accept();
  });
  button("SpellingAdd", "&Add", [this] {
    checker_.addUserWord(word_);
    if (!nextWord()) accept();
  });
  button("SpellingChange", "&Change", [this] { change(false); })->setDefault(true);
  button("SpellingChangeAll", "Change A&ll", [this] { change(true); });
  buttons->addStretch(1);
  // Replacements made before Cancel stay in the document.
  button("SpellingCancel", "Cancel", [this] {
    cancelled_ = true;
    reject();
  });
  layout->addLayout(buttons, 0, 1, 4, 1);
}

// Words with a recorded Change All correction are replaced without stopping; the loop ends at the
// first word that needs a decision. On false the fields keep their old contents and the caller
// closes the dialog.
bool SpellingDialog::nextWord() {
  const std::u16string text = view_->document()->toPlainText().toStdU16String();
  for (;;) {
    if (!session_.next(text, offset_, length_)) return false;
    word_ = text.substr(static_cast<size_t>(offset_), static_cast<size_t>(length_));
    if (const std::u16string *correction = session_.changeFor(word_)) {
      replaceWord(*correction);
      continue;
    }
    break;
  }
  QTextCursor cursor(view_->document());
  cursor.setPosition(static_cast<int>(offset_));
  cursor.setPosition(static_cast<int>(offset_ + length_), QTextCursor::KeepAnchor);
  view_->setTextCursor(cursor);
  view_->ensureCursorVisible();
  notInDictionary_->setText("Not in dictionary: " + qtext(word_));
  wordEdit_->setText(qtext(word_));
  suggestions_->clear();
  for (const std::u16string &suggestion : checker_.suggest(word_)) suggestions_->addItem(qtext(suggestion));
  wordEdit_->selectAll();
  wordEdit_->setFocus();
  return true;
}

// Works through a cursor of its own, and inserting over its selection removes the old word. For a
// four-letter word at 10 replaced by five letters the session gets (10, 4, 5). An empty
// replacement deletes the word.
void SpellingDialog::replaceWord(const std::u16string &with) {
  QTextCursor cursor(view_->document());
  cursor.setPosition(static_cast<int>(offset_));
  cursor.setPosition(static_cast<int>(offset_ + length_), QTextCursor::KeepAnchor);
  cursor.insertText(qtext(with));
  session_.replaced(offset_, length_, static_cast<int64_t>(with.size()));
}

// The field is read first because nextWord() overwrites it. An unchanged word is not written back,
// which spares the document an undo step.
void SpellingDialog::change(bool all) {
  const std::u16string with = wordEdit_->text().toStdU16String();
  if (all) session_.changeAll(word_, with);
  if (!view_->isReadOnly() && with != word_) replaceWord(with);
  if (!nextWord()) accept();
}

// A text with no word to decide returns true without the dialog appearing.
bool SpellingDialog::run() {
  if (!nextWord()) return true;
  exec();
  return !cancelled_;
}

// The checker may be null: the list then stays empty and Remove is disabled. Remove acts on the
// checker at once, so Cancel does not bring a word back, while the live spelling choice is just
// read from the box by the caller.
SpellingOptionsDialog::SpellingOptionsDialog(QWidget *parent, spell::Checker *checker, bool liveSpelling)
    : QDialog(parent), checker_(checker) {
  setObjectName("SpellingOptionsDialog");
  setWindowTitle("Spelling Options");
  auto *layout = new QVBoxLayout(this);
  live_ = new QCheckBox("&Live Spelling - underline misspelled words with a squiggly red line", this);
  live_->setObjectName("SpellingOptionsLive");
  live_->setChecked(liveSpelling);
  layout->addWidget(live_);
  layout->addWidget(new QLabel(checker ? "Your words (added in the Spelling dialog):"
                                       : "No spelling dictionary is installed.",
                               this));
  words_ = new QListWidget(this);
  words_->setObjectName("SpellingOptionsWords");
  layout->addWidget(words_);
  auto *remove = new QPushButton("&Remove", this);
  remove->setObjectName("SpellingOptionsRemove");
  remove->setEnabled(checker != nullptr);
  connect(remove, &QPushButton::clicked, this, [this] {
    const int row = words_->currentRow();
    if (checker_ == nullptr || row < 0) return;
    const std::u16string word = words_->item(row)->text().toStdU16String();
    // Looked up by its text, so the list's rows need not match the checker's indexes; a word no
    // longer found just drops out on the refill.
    const int64_t index = checker_->userWordIndex(word);
    if (index >= 0) checker_->removeUserWord(index);
    fillWords();
  });
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->addButton(remove, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  fillWords();
}

bool SpellingOptionsDialog::liveSpelling() const { return live_->isChecked(); }

// Refilling leaves no current row, so another Remove needs a new choice first.
void SpellingOptionsDialog::fillWords() {
  words_->clear();
  if (checker_ == nullptr) return;
  for (const std::u16string &word : checker_->userWords()) words_->addItem(qtext(word));
}
