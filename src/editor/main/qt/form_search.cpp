/*
 * Joins the search model to the main window: menu commands call the model, and the model works
 * back through FormSearch for the edit views, the documents of the current tab row, the dialog and
 * the tips. Edit views are reached by offsets in UTF-16 units, which text, selection and
 * replacement share. The dialog only collects input; runSearchDialog carries it into the view's
 * arguments and the search options unless it was cancelled. The search switches of the menu live
 * as bits in the window options, and their check marks are read from there when the menu opens.
 */
#include "editor/main/qt/form_search.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/document_tabs.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"

using namespace mainwin;

namespace {

QString qtext(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

std::u16string utext(const QString &text) { return text.toStdU16String(); }

// Makes an editable box whose list is the history and whose edit field holds the current text.
QComboBox *historyCombo(QWidget *parent, const char *name, const std::u16string &text,
                        const std::vector<std::u16string> &history) {
  auto *combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setEditable(true);
  // Pressing Enter must not add the typed text to the list, which shows only the history given
  // here.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMinimumContentsLength(32);
  for (const std::u16string &entry : history) combo->addItem(qtext(entry));
  // Set after the items, because adding the first item to an empty box makes it current and puts
  // its text into the edit field.
  combo->setEditText(qtext(text));
  return combo;
}

} // namespace

// --- the dialog ---------------------------------------------------------------------------------------------------

SearchDialog::SearchDialog(QWidget *parent, bool replace, const QString &caption, const SearchArgs &args,
                           uint32_t options, const std::vector<std::u16string> &searchHistory,
                           const std::vector<std::u16string> &replaceHistory)
    : QDialog(parent) {
  setObjectName(replace ? "ReplaceDialog" : "FindDialog");
  setWindowTitle(caption);
  auto *layout = new QVBoxLayout(this);
  auto *texts = new QFormLayout;
  searchCombo = historyCombo(this, "SearchTextCombo", args.text, searchHistory);
  texts->addRow(QStringLiteral("&Text to find:"), searchCombo);
  // The replacement box and the substitution check box exist only in the replace form, so
  // replacement() and options() test their pointers before reading them.
  if (replace) {
    replaceCombo = historyCombo(this, "ReplaceTextCombo", args.replacement, replaceHistory);
    texts->addRow(QStringLiteral("Replace &with:"), replaceCombo);
  }
  layout->addLayout(texts);
  auto *row = new QHBoxLayout;
  auto *optionsBox = new QGroupBox(QStringLiteral("Options"), this);
  auto *optionsLayout = new QVBoxLayout(optionsBox);
  caseSensitive = new QCheckBox(QStringLiteral("&Case sensitive"), optionsBox);
  wholeWords = new QCheckBox(QStringLiteral("&Whole words only"), optionsBox);
  regex = new QCheckBox(QStringLiteral("&Regular expressions"), optionsBox);
  caseSensitive->setChecked(options & searchopt::caseSensitive);
  wholeWords->setChecked(options & searchopt::wholeWords);
  regex->setChecked(options & searchopt::regex);
  optionsLayout->addWidget(caseSensitive);
  optionsLayout->addWidget(wholeWords);
  optionsLayout->addWidget(regex);
  if (replace) {
    substitution = new QCheckBox(QStringLiteral("Regular expression &substitution ($1)"), optionsBox);
    substitution->setChecked(options & searchopt::regexSubstitution);
    optionsLayout->addWidget(substitution);
  }
  row->addWidget(optionsBox);
  auto *directionBox = new QGroupBox(QStringLiteral("Direction"), this);
  auto *directionLayout = new QVBoxLayout(directionBox);
  auto *forward = new QRadioButton(QStringLiteral("&Forward"), directionBox);
  // Both radio buttons have the same parent, so Qt keeps them exclusive. Only this one is kept for
  // options(): when it is off, the direction is forward.
  backward = new QRadioButton(QStringLiteral("&Backward"), directionBox);
  (options & searchopt::backward ? backward : forward)->setChecked(true);
  directionLayout->addWidget(forward);
  directionLayout->addWidget(backward);
  directionLayout->addStretch();
  row->addWidget(directionBox);
  layout->addLayout(row);

  auto *buttons = new QDialogButtonBox(this);
  // The action role makes the button box neither accept nor reject by itself; press() closes the
  // dialog and records which button did it.
  auto add = [&](const QString &text, const char *name, DialogAction action) {
    QPushButton *button = buttons->addButton(text, QDialogButtonBox::ActionRole);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, action] { press(action); });
    return button;
  };
  // Enter finds in the find form, while in the replace form the Replace button becomes the default
  // instead.
  add(replace ? QStringLiteral("&Find Next") : QStringLiteral("&Find"), "FindButton", DialogAction::find)
      ->setDefault(!replace);
  if (replace) {
    add(QStringLiteral("&Replace"), "ReplaceButton", DialogAction::replace)->setDefault(true);
    add(QStringLiteral("Replace &All"), "ReplaceAllButton", DialogAction::replaceAll);
  }
  QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
  connect(cancel, &QPushButton::clicked, this, [this] { press(DialogAction::cancel); });
  layout->addWidget(buttons);
  searchCombo->setFocus();
  // The old text is selected so that typing replaces it.
  searchCombo->lineEdit()->selectAll();
}

void SearchDialog::press(DialogAction action) {
  // Recorded before the dialog closes, since accept() is shared by find, replace and replace all,
  // and runSearchDialog tells them apart by this value alone.
  action_ = action;
  if (action == DialogAction::cancel)
    reject();
  else
    accept();
}

std::u16string SearchDialog::searchText() const { return utext(searchCombo->currentText()); }

std::u16string SearchDialog::replacement() const { return replaceCombo ? utext(replaceCombo->currentText()) : u""; }

// Gives only the bits that have a control here. The whole text and new search bits are not among
// them; runSearchDialog keeps those from the earlier options.
uint32_t SearchDialog::options() const {
  uint32_t out = 0;
  if (caseSensitive->isChecked()) out |= searchopt::caseSensitive;
  if (wholeWords->isChecked()) out |= searchopt::wholeWords;
  if (regex->isChecked()) out |= searchopt::regex;
  if (substitution && substitution->isChecked()) out |= searchopt::regexSubstitution;
  if (backward->isChecked()) out |= searchopt::backward;
  return out;
}

// --- the edit views as search views ------------------------------------------------------------------------------

struct FormSearch::EditSearchView : SearchView {
  explicit EditSearchView(QPlainTextEdit *view) : edit(view) {}
  // Not owned: the widget belongs to the form and must outlive this view.
  QPlainTextEdit *edit;

  // The document's raw text keeps every unit in place; its paragraph separators read as line feeds.
  std::u16string text() const override {
    // One unit is exchanged for one unit, so an offset in this string is also a cursor position in
    // the document. With the lines "ab" and "cd" the "c" is at 3 in both.
    std::u16string out = utext(edit->document()->toRawText());
    for (char16_t &c : out)
      if (c == u'\u2029' || c == u'\u2028') c = u'\n';
    return out;
  }
  // The start is never after the end, whichever side the cursor is on. Without a selection both
  // give the cursor's position.
  size_t selectionStart() const override { return static_cast<size_t>(edit->textCursor().selectionStart()); }
  size_t selectionEnd() const override { return static_cast<size_t>(edit->textCursor().selectionEnd()); }
  void select(size_t start, size_t end, bool cursorAtStart) override {
    QTextCursor cursor(edit->document());
    // The first position becomes the anchor and the second, with KeepAnchor, the cursor. select(3,
    // 7, true) anchors at 7 and leaves the cursor at 3; with false it is the other way round.
    cursor.setPosition(static_cast<int>(cursorAtStart ? end : start));
    cursor.setPosition(static_cast<int>(cursorAtStart ? start : end), QTextCursor::KeepAnchor);
    // The cursor above is a separate one, so the view shows the selection only once it is handed
    // over.
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
  }
  void replaceRange(size_t start, size_t end, std::u16string_view with) override {
    // A replacement of much of the text would otherwise take the view back to its first line.
    const int top = edit->verticalScrollBar()->value(), left = edit->horizontalScrollBar()->value();
    // Runs when the function is left, after the edit block has ended and the text has its new
    // layout range.
    const auto keepScroll = qScopeGuard([&] {
      edit->verticalScrollBar()->setValue(top);
      edit->horizontalScrollBar()->setValue(left);
    });
    QTextCursor cursor(edit->document());
    // The block makes the removal and the insertion a single undo step.
    cursor.beginEditBlock();
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    // Inserting over a selection replaces it: in "abcd" the range 1 to 3 with "X" gives "aXd".
    // Equal start and end only insert, and an empty text only deletes.
    cursor.insertText(qtext(with));
    cursor.endEditBlock();
  }
  bool readOnly() const override { return edit->isReadOnly(); }
};

// The two edit widgets are looked up by object name, so they must already exist in the form. One
// that is not found leaves its slot null, which viewOf and otherSearchView allow for.
FormSearch::FormSearch(TBRDQEForm &form) : form_(form), model_(form.model(), *this) {
  for (int i = 0; i < 2; ++i) {
    auto *edit = form.findChild<QPlainTextEdit *>(QStringLiteral("LMDEdit%1").arg(i + 1));
    if (edit) views_[i] = std::make_unique<EditSearchView>(edit);
  }
  // The handlers hold this object's address, so it must live for as long as the form can run them.
  // The flag tells the command variants apart: true means all documents for findClick and
  // backwards for findNextClick.
  form.setHandler(cmd::searchFind, [this] { model_.findClick(false); });
  form.setHandler(cmd::searchFindInAll, [this] { model_.findClick(true); });
  form.setHandler(cmd::searchFindNext, [this] { model_.findNextClick(false); });
  form.setHandler(cmd::searchFindPrevious, [this] { model_.findNextClick(true); });
  form.setHandler(cmd::searchReplace, [this] { model_.replaceClick(); });
  form.setHandler(cmd::searchReplaceAllOpen, [this] { model_.replaceAllOpenClick(); });
  form.setHandler(cmd::viewLastReplaceAllOpenResults, [this] { model_.viewLastReplaceAllResults(); });
  form.setHandler(cmd::clearFindReplaceHistory, [this] { model_.clearHistories(); });
  WindowOptions &words = form.model().options();
  // Exclusive or flips the switch's bit and leaves the word's other bits alone. The handlers keep
  // a reference to the options, not a copy, so the change is made in the model's own words.
  form.setHandler(cmd::searchSearchContinues, [&words] { words.optionsFlags40 ^= opt40SearchContinues; });
  form.setHandler(cmd::searchDisplayContinueMessage, [&words] { words.flags3 ^= f3ReplaceContinueMessage; });
  form.setHandler(cmd::searchExcludeWBSource, [&words] { words.flags4 ^= f4ReplaceExcludesWBSource; });
  QAction *continues = form.action(cmd::searchSearchContinues);
  QAction *continueMessage = form.action(cmd::searchDisplayContinueMessage);
  QAction *excludes = form.action(cmd::searchExcludeWBSource);
  // The check marks are set just before the menu shows, so they also follow changes of the options
  // made elsewhere. The form is the connection's context, which ends the connection when the form
  // is destroyed.
  QObject::connect(form.menu(MenuId::search), &QMenu::aboutToShow, &form,
                   [&words, continues, continueMessage, excludes] {
                     continues->setChecked(words.optionsFlags40 & opt40SearchContinues);
                     continueMessage->setChecked(words.flags3 & f3ReplaceContinueMessage);
                     excludes->setChecked(words.flags4 & f4ReplaceExcludesWBSource);
                   });
}

// Defined here because destroying the views needs the full EditSearchView type, which only this
// source file has.
FormSearch::~FormSearch() = default;

// A null widget matches nothing, since views are made only for widgets that were found. Callers
// may therefore pass a failed cast or a missing current view and get null back.
SearchView *FormSearch::viewOf(QPlainTextEdit *edit) {
  for (auto &view : views_)
    if (view && view->edit == edit) return view.get();
  return nullptr;
}

SearchView *FormSearch::focusedSearchView() {
  QWidget *focus = QApplication::focusWidget();
  if (!focus) return currentSearchView(); // the window is not active: the commands act on the current view
  // Focus in a widget other than the two edit views gives null, not the current view.
  return viewOf(qobject_cast<QPlainTextEdit *>(focus));
}

SearchView *FormSearch::currentSearchView() { return viewOf(form_.currentEditView()); }

// Gives the first view that is not the given one, or null when there is no second view. For a null
// argument that is the first view there is.
SearchView *FormSearch::otherSearchView(SearchView *view) {
  for (auto &other : views_)
    if (other && other.get() != view) return other.get();
  return nullptr;
}

void FormSearch::focusCurrentView() {
  if (QPlainTextEdit *edit = form_.currentEditView()) edit->setFocus();
}

DialogAction FormSearch::runSearchDialog(bool replace, std::u16string_view caption, SearchView &view,
                                         SearchDialogOptions &options) {
  // The histories are loaded once, at the first dialog, and before it is built, because its boxes
  // are filled from them in the constructor.
  if (!historiesLoaded_) {
    model_.loadHistories();
    historiesLoaded_ = true;
  }
  SearchDialog dialog(&form_, replace, qtext(caption), view.args, options.options, model_.searchHistory,
                      model_.replaceHistory);
  // When set, this function answers the dialog in the user's place, and the dialog is neither run
  // nor counted as busy.
  if (answerDialog) {
    answerDialog(dialog);
  } else {
    // The busy count is raised while the dialog runs and has to be lowered by the same amount
    // afterwards.
    form_.model().changeBusy(1);
    dialog.exec();
    form_.model().changeBusy(-1);
  }
  // After a cancel the view's arguments and the options stay as they were.
  if (dialog.action() != DialogAction::cancel) {
    view.args.text = dialog.searchText();
    view.args.replacement = dialog.replacement();
    // Two bits without a control survive from before, and the rest comes from the dialog. With
    // whole text and case sensitive set, unticking case and ticking regular expressions gives
    // whole text and regex.
    options.options = (options.options & (searchopt::wholeText | searchopt::newSearch)) | dialog.options();
  }
  return dialog.action();
}

// Indexes count within the current tab row only. One outside it gives null, which the document
// methods below turn into their own neutral result.
fileinfoclass *FormSearch::documentAt(int32_t index) {
  DocumentTabs &tabs = form_.documents().tabs();
  const tabinfoclass &row = tabs.row(tabs.currentRow);
  if (index < 0 || index >= row.count()) return nullptr;
  return row.tabs[static_cast<size_t>(index)].document;
}

int32_t FormSearch::documentCount() {
  DocumentTabs &tabs = form_.documents().tabs();
  return tabs.row(tabs.currentRow).count();
}

int32_t FormSearch::currentDocumentIndex() {
  DocumentTabs &tabs = form_.documents().tabs();
  return tabs.row(tabs.currentRow).index;
}

void FormSearch::selectDocument(int32_t index, uint32_t selectFlags) {
  if (index < 0) return;
  form_.documents().tabs().selectTabWithIndex(-1, index, selectFlags);
}

int32_t FormSearch::lastVisibleTabIndex() {
  DocumentTabs &tabs = form_.documents().tabs();
  // A negative result becomes 0. In an empty row that index is still out of range, and
  // documentAt(0) gives null.
  return std::max(0, tabs.row(tabs.currentRow).lastVisibleTab());
}

int32_t FormSearch::firstVisibleTabIndex() {
  DocumentTabs &tabs = form_.documents().tabs();
  return std::max(0, tabs.row(tabs.currentRow).firstVisibleTab());
}

// The count is kept in the document itself, and a flag beside it tells whether it counts finds or
// replacements. Both are written together, so an earlier kind of count does not stick to a new
// number.
void FormSearch::setDocumentCount(int32_t index, int32_t count, bool finds) {
  fileinfoclass *document = documentAt(index);
  if (!document) return;
  document->edit.findReplaceCount = count;
  if (finds)
    document->flags |= fileinfoclass::flagCountsFinds;
  else
    document->flags &= ~fileinfoclass::flagCountsFinds;
}

// -1 means that there is no such document, which keeps it apart from a count of 0.
int32_t FormSearch::documentCount(int32_t index) {
  fileinfoclass *document = documentAt(index);
  return document ? document->edit.findReplaceCount : -1;
}

std::u16string FormSearch::documentName(int32_t index) {
  std::u16string name;
  if (fileinfoclass *document = documentAt(index)) document->getDisplayName(name);
  return name;
}

bool FormSearch::isWBSourceDocument(int32_t index) {
  fileinfoclass *document = documentAt(index);
  return document && (document->flags & fileinfoclass::flagBrowserSource);
}

// A document already marked returns early, so repeated replacements in it renew the tabs only
// once.
void FormSearch::markChangedSinceValidation(int32_t index) {
  fileinfoclass *document = documentAt(index);
  if (!document || (document->flags & fileinfoclass::flagChangedSinceValidation)) return;
  document->flags |= fileinfoclass::flagChangedSinceValidation;
  form_.documents().renewTabs();
}

void FormSearch::rebuildOpenDocumentsList() { form_.documentsChanged(); }

bool FormSearch::openDocumentsWindowVisible() {
  // Looked up by name at the call, so a window that does not exist counts as not visible.
  auto *dock = form_.findChild<QDockWidget *>(QStringLiteral("OpenDockablePanelSPX"));
  return dock && dock->isVisible();
}

void FormSearch::showOpenDocumentsWindow() { form_.showOpenDocumentsWindow(); }

bool FormSearch::shiftHeld() {
  // When set, this function replaces the real keyboard state.
  if (shiftState) return shiftState();
  return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

void FormSearch::showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) {
  form_.showTip(text, flagWord, bit);
}
