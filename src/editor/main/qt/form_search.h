#pragma once
// The Search menu of the main window over Qt: the find and replace dialog (SearchDialog, with the histories), the
// two edit views as search views, and the host of the find-and-replace model (editor/main/find_replace.h) over the
// form's tab rows and Open Documents list.
#include <QDialog>

#include <functional>
#include <memory>

#include "editor/main/find_replace.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QRadioButton;
class TBRDQEForm;
class fileinfoclass;

// The find dialog ("Find Text", "Find in All Open Documents") and the replace dialog: a search text and (replace)
// a replacement, each with its history, the options and the direction. The dialog only gathers them; the buttons
// answer what the user asked for.
class SearchDialog : public QDialog {
public:
  SearchDialog(QWidget *parent, bool replace, const QString &caption, const mainwin::SearchArgs &args, uint32_t options,
               const std::vector<std::u16string> &searchHistory, const std::vector<std::u16string> &replaceHistory);
  // The action of the button that closed it (cancel for Escape or the close box).
  mainwin::DialogAction action() const { return action_; }
  std::u16string searchText() const;
  std::u16string replacement() const;
  // The searchopt bits the boxes give.
  uint32_t options() const;

  QComboBox *searchCombo = nullptr;
  QComboBox *replaceCombo = nullptr;
  QCheckBox *caseSensitive = nullptr;
  QCheckBox *regex = nullptr;
  QCheckBox *substitution = nullptr;
  QCheckBox *wholeWords = nullptr;
  QRadioButton *backward = nullptr;
  // Presses the button of an action (as a click does).
  void press(mainwin::DialogAction action);

private:
  mainwin::DialogAction action_ = mainwin::DialogAction::cancel;
};

class FormSearch : public mainwin::FindReplaceHost {
public:
  explicit FormSearch(TBRDQEForm &form);
  ~FormSearch() override;
  mainwin::FindReplace &model() { return model_; }
  // The search view of an edit view of the form (LMDEdit1 or LMDEdit2), or null.
  mainwin::SearchView *viewOf(QPlainTextEdit *edit);
  // Tests answer the dialog instead of a person: the function fills the dialog and presses a button.
  std::function<void(SearchDialog &)> answerDialog;
  // Shift as the replace in all documents reads it (tests set it; otherwise the keyboard's state).
  std::function<bool()> shiftState;

  // FindReplaceHost.
  mainwin::SearchView *focusedSearchView() override;
  mainwin::SearchView *currentSearchView() override;
  mainwin::SearchView *otherSearchView(mainwin::SearchView *view) override;
  void focusCurrentView() override;
  mainwin::DialogAction runSearchDialog(bool replace, std::u16string_view caption, mainwin::SearchView &view,
                                        mainwin::SearchDialogOptions &options) override;
  int32_t documentCount() override;
  int32_t currentDocumentIndex() override;
  void selectDocument(int32_t index, uint32_t selectFlags) override;
  int32_t lastVisibleTabIndex() override;
  int32_t firstVisibleTabIndex() override;
  void setDocumentCount(int32_t index, int32_t count, bool finds) override;
  int32_t documentCount(int32_t index) override;
  std::u16string documentName(int32_t index) override;
  bool isWBSourceDocument(int32_t index) override;
  void markChangedSinceValidation(int32_t index) override;
  void rebuildOpenDocumentsList() override;
  bool openDocumentsWindowVisible() override;
  void showOpenDocumentsWindow() override;
  bool shiftHeld() override;
  void showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) override;

private:
  struct EditSearchView;
  fileinfoclass *documentAt(int32_t index);
  TBRDQEForm &form_;
  mainwin::FindReplace model_;
  std::unique_ptr<EditSearchView> views_[2];
  bool historiesLoaded_ = false;
};
