#pragma once
// The options dialog's link checking pages over their models (engine/dialogs/options_pages_links.h): the sheets
// LinkCheckingSheet, LinkCheckingFiltersSheet, LinkCheckingPathMappingSheet and LinkCheckingMoreOptionsSheet, whose
// controls carry the names of the model's tables as object names. The options dialog places the sheets in its page
// stack and calls loadControls, readControls and loadPathMapList at its own steps.
#include <QWidget>

#include "engine/dialogs/options_pages_links.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace ui {
class ListEditorForm;
}

namespace dialogs {

class TEditPathMapForm;

class LinkCheckingSheets {
public:
  // owner: the options dialog (the owner of the list editor and the path map dialog); the models are not owned.
  LinkCheckingSheets(QWidget *owner, LinkCheckPages &pages, PathMapPage &pathMap);
  ~LinkCheckingSheets();

  QWidget *linkCheckingSheet() const { return linkChecking_; }
  QWidget *filtersSheet() const { return filters_; }
  QWidget *pathMappingSheet() const { return pathMapping_; }
  QWidget *moreOptionsSheet() const { return moreOptions_; }

  // The model into the controls (nothing while a link check runs), and the controls back into the model.
  void loadControls();
  void readControls();
  // The Path Mapping page's first showing: the list from the model's copy.
  void loadPathMapList();
  void updateLinkCacheLabel();

  // The handlers of the buttons (also the tests' way in).
  void resetLinkCacheBtnClick();
  void pathMapAddRowBtnClick();
  void pathMapEditRowBtnClick();
  void deletePathMapRowBtnClick();
  void editFilterList(QLineEdit *edit);

private:
  QWidget *owner_;
  LinkCheckPages &pages_;
  PathMapPage &pathMap_;
  QWidget *linkChecking_;
  QWidget *filters_;
  QWidget *pathMapping_;
  QWidget *moreOptions_;
  std::vector<QCheckBox *> boxes_; // linkCheckingBoxes, then linkFiltersBox
  QLineEdit *httpTimeout_ = nullptr;
  QLineEdit *maxLinkChecks_ = nullptr;
  QLineEdit *waitTime_ = nullptr;
  QComboBox *redirects_ = nullptr;
  QLabel *cacheLabel_ = nullptr;
  QLineEdit *exclude_ = nullptr;
  QLineEdit *alwaysBad_ = nullptr;
  QLineEdit *alwaysGood_ = nullptr;
  std::vector<QWidget *> filterControls_; // the filter labels, edits and buttons
  QTableWidget *pathMapList_ = nullptr;
  QObject *pathMapColumns_ = nullptr; // keeps the list's columns at 40% and 60% of its width
  QPlainTextEdit *pathMapMemo_ = nullptr;
  QLineEdit *responseFast_ = nullptr;
  QLineEdit *responseSlow_ = nullptr;
  ui::ListEditorForm *listEditor_ = nullptr;
  TEditPathMapForm *pathMapForm_ = nullptr;

  void buildLinkChecking();
  void buildFilters();
  void buildPathMapping();
  void buildMoreOptions();
  void updateFilterControls();
  void showPathMapRows();
  void pathMapSelectionChanged();
  PathMapDialogRunner runner();
};

} // namespace dialogs
