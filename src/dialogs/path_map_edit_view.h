#pragma once
// TEditPathMapForm, the path mapping dialog over its model (engine/dialogs/path_map_edit.h). Its controls carry
// their names as object names: MapFromEdit, MapToEdit, BrowseHTMLReportFilenameSpeedBtn, OKBtn, CancelBtn.
#include <QDialog>

#include "engine/dialogs/path_map_edit.h"

class QLineEdit;

namespace dialogs {

class TEditPathMapForm : public QDialog {
public:
  // The form works on the model (not owned), which lives as long as the form.
  TEditPathMapForm(QWidget *owner, PathMapEditor &model);

  // Shows the model's element in its mode modally; true when OK closed it.
  bool edit();
  // The showing without the modal loop (the view tests run the form themselves): the model's FormShow into the
  // controls.
  void prepare();
  // OK: the controls into the model, applyEdits (with the tip window owned by this form), then the OK result.
  void okBtnClick();
  // The Map From folder picker.
  void browseHTMLReportFilenameSpeedBtnClick();

private:
  PathMapEditor &model_;
  QLineEdit *mapFrom_;
  QLineEdit *mapTo_;
};

// The runner the options dialog's Path Mapping page uses: the dialog made on first use (owned by owner) and kept.
PathMapDialogRunner pathMapDialogRunner(QWidget *owner, TEditPathMapForm *&form);

} // namespace dialogs
