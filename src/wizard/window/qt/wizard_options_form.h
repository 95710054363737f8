#pragma once
// The Batch Wizard Options dialog over its model (wizard/window/wizard_options_model.h): a page tree on the left,
// the page of the chosen node without tabs on the right, OK, Cancel, Help, "More" and the engine options button
// below. Its controls carry their names as object names (MaximumTargetsEdit, WizardOptionsTreeView, ...).
#include "wizard/window/wizard_options_model.h"

#include <QDialog>

#include <map>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QTreeWidget;
class QCheckBox;
class QPushButton;
class QRadioButton;

class WizardOptionsForm : public QDialog {
public:
  // placement: the editor's saved placement of the dialog (none: centred on the owner each time).
  WizardOptionsForm(QWidget *owner, BatchWizardState &state, WizOptServices services, StrStore *placement);
  ~WizardOptionsForm() override;

  TWizOptForm &model() { return model_; }
  // FormShow without running the dialog (the view tests show the form themselves); the model's open-at bits apply.
  void prepare();
  // Shows the dialog modally; true on OK.
  bool run();
  // The controls by their object names.
  QWidget *control(const QString &name) const;
  QTreeWidget *tree() const { return tree_; }
  QStackedWidget *pages() const { return pages_; }
  // Clicks in the tree and on the buttons, as a user makes them.
  void selectNode(const QString &node);
  void okClick();
  void exportClick();
  void importClick();

protected:
  void done(int result) override;

private:
  TWizOptForm model_;
  StrStore *placement_;
  QTreeWidget *tree_ = nullptr;
  QStackedWidget *pages_ = nullptr;
  QLabel *topLabel_ = nullptr;
  QComboBox *toolCombo_ = nullptr;
  QComboBox *subtypeCombo_ = nullptr;
  QLabel *toolNote_ = nullptr;
  QButtonGroup *verbosity_ = nullptr;
  QButtonGroup *format_ = nullptr;
  QMenu *moreMenu_ = nullptr;
  std::map<WizOptEdit, QLineEdit *> edits_;
  std::map<const WizOptBitBox *, QCheckBox *> boxes_;
  bool loading_ = false;

  void build();
  QWidget *buildPage(WizOptPage page);
  // The controls from the model: texts and lists (full), then checks, radio items and enabled states.
  void loadFromModel();
  void refreshStates();
  void showSelectedPage();
  void toolChanged();
};

// Shows the Batch Wizard Options dialog over owner (made once per owner and reused), opening at the tool page with
// openAt wizoptopen::toolPage. True when closed with OK (the editor's options then hold the dialog's values).
bool showBatchWizardOptions(QWidget *owner, BatchWizardState &state, uint32_t openAt, WizOptServices services,
                            StrStore *placement = nullptr);
