#pragma once
// The Target Properties dialog over its model (wizard/window/target_properties_model.h): the pages General, Folder
// Specific, URL Specific, Follow Links and Limit to Age as tabs, of which a target shows those of its kind. Its
// controls carry their names as object names (TargetEdit, LimitToEdit, ...).
#include "wizard/window/target_properties_model.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace ui {
class ListEditorForm;
}

class TargetPropertiesForm : public QDialog {
public:
  // placement: the editor's saved size of the dialog (none: the design size).
  TargetPropertiesForm(QWidget *owner, const BatchWizClass &options, BatchWizTargetList *list, StrStore *placement);
  ~TargetPropertiesForm() override;

  TWizardPropertiesForm &model() { return model_; }
  // FormShow for the target without running the dialog (the view tests show the form themselves).
  void prepare(BatchWizTargetClass &target, uint32_t openAt);
  // Shows the dialog modally for the target; 0 closed with OK, 1 cancelled.
  int run(BatchWizTargetClass &target, uint32_t openAt);
  QWidget *control(const QString &name) const;
  QTabWidget *pages() const { return pages_; }
  // The tab index of a page.
  int pageIndex(PropertiesPage page) const { return static_cast<int>(page); }
  void okClick();

protected:
  void hideEvent(QHideEvent *event) override;

private:
  TWizardPropertiesForm model_;
  StrStore *placement_;
  QTabWidget *pages_ = nullptr;
  QLineEdit *target_ = nullptr, *days_ = nullptr, *agent_ = nullptr, *postData_ = nullptr, *language_ = nullptr,
            *userName_ = nullptr, *password_ = nullptr, *limitTo_ = nullptr, *extensions_ = nullptr,
            *noFollow_ = nullptr, *mediaTypes_ = nullptr, *depth_ = nullptr;
  QCheckBox *process_ = nullptr, *neverValidate_ = nullptr, *subfolders_ = nullptr, *underscore_ = nullptr,
            *useCredentials_ = nullptr, *follow_ = nullptr;
  QLabel *userNameLabel_ = nullptr, *passwordLabel_ = nullptr;
  QToolButton *mediaButton_ = nullptr, *postButton_ = nullptr, *resetButton_ = nullptr;
  ui::ListEditorForm *mediaEditor_ = nullptr;
  ui::ListEditorForm *postEditor_ = nullptr;

  void build();
  void loadFromModel();
  void readIntoModel();
  void updateFollowLinksControls();
  void updateCredentialControls();
};

// Shows the Target Properties dialog for target over owner (made once per owner and reused), opening with openAt
// (propertiesopen bits). 0 closed with OK, 1 cancelled; *changed (when given) tells whether OK changed the target.
int showTargetProperties(QWidget *owner, BatchWizTargetClass &target, const BatchWizClass &options, uint32_t openAt,
                         BatchWizTargetList *list = nullptr, bool *changed = nullptr, StrStore *placement = nullptr);
