#include "wizard/window/qt/wizard_options_form.h"

#include "ui/qt/file_dialogs.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/tip_view.h"
#include "ui/qt/widget_utilities.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
std::u16string u16s(const QString &text) { return text.toStdU16String(); }

// Labels shown above a control of a page.
struct PageNote {
  const char16_t *before; // the object name of the control it stands above
  const char16_t *text;
};
constexpr PageNote pageNotes[] = {
    {u"IncludeFailedLinksCheckBox", u"Include in the target's link report:"},
    {u"IncludeBytesColumnCheckBox", u"Include these additional columns in the link report:"},
    {u"IncludeErrorsCheckBox", u"Include document source lines for (default: all checked):"},
    {u"IncludeImpMessagesCheckBox", u"Other reports (under the 'Other Reports' section):"},
};

} // namespace

WizardOptionsForm::WizardOptionsForm(QWidget *owner, BatchWizardState &state, WizOptServices services,
                                     StrStore *placement)
    : QDialog(owner), model_(state, std::move(services)), placement_(placement) {
  setObjectName(QStringLiteral("TWizOptForm"));
  setWindowTitle(qs(wizOptCaption));
  setModal(true);
  model_.services.owner = this;
  if (!model_.services.chooseFile)
    model_.services.chooseFile = [this](const ui::FileDialogSetup &setup, std::u16string &chosen) {
      return ui::runFileDialog(this, setup, chosen);
    };
  if (!model_.services.showTip)
    model_.services.showTip = [this](const std::u16string &text, uint32_t *flagWord, uint32_t bit) {
      ui::showTipForm(this, text, flagWord, bit, ui::tipModal);
    };
  build();
  resize(820, 560);
  if (placement_) {
    ui::WidgetPlacement geometry(*this);
    ui::centerFormOnOwner(*placement_, geometry);
  }
}

WizardOptionsForm::~WizardOptionsForm() {
  if (placement_) {
    ui::WidgetPlacement geometry(*this);
    ui::saveFormPlacement(*placement_, geometry, 0);
  }
}

void WizardOptionsForm::build() {
  auto *outer = new QVBoxLayout(this);
  auto *middle = new QHBoxLayout;
  outer->addLayout(middle, 1);

  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("WizardOptionsTreeView"));
  tree_->setHeaderHidden(true);
  tree_->setMinimumWidth(170);
  tree_->setMaximumWidth(220);
  std::map<std::u16string, QTreeWidgetItem *> nodes;
  for (const WizOptTreeNode &node : wizOptTree()) {
    QTreeWidgetItem *item = node.parent ? new QTreeWidgetItem(nodes[node.parent]) : new QTreeWidgetItem(tree_);
    item->setText(0, qs(node.text));
    nodes[node.text] = item;
  }
  tree_->expandAll();
  middle->addWidget(tree_);
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
    if (loading_ || !item) return;
    model_.selectNode(u16s(item->text(0)));
    showSelectedPage();
  });

  auto *right = new QVBoxLayout;
  middle->addLayout(right, 1);
  topLabel_ = new QLabel(QStringLiteral("Batch Wizard Options"), this);
  topLabel_->setObjectName(QStringLiteral("BWOTopLabel"));
  QFont bold = topLabel_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  topLabel_->setFont(bold);
  topLabel_->setAutoFillBackground(true);
  topLabel_->setBackgroundRole(QPalette::Highlight);
  topLabel_->setForegroundRole(QPalette::HighlightedText);
  topLabel_->setMargin(4);
  right->addWidget(topLabel_);
  pages_ = new QStackedWidget(this);
  pages_->setObjectName(QStringLiteral("WizardOptionsPageControl"));
  for (const WizOptPageInfo &page : wizOptPages()) pages_->addWidget(buildPage(page.page));
  right->addWidget(pages_, 1);

  auto *buttons = new QHBoxLayout;
  outer->addLayout(buttons);
  auto *engineOptions = new QPushButton(QStringLiteral("Check or change &Vizavodod Uzazaz Options"), this);
  engineOptions->setObjectName(QStringLiteral("VEOButton"));
  connect(engineOptions, &QPushButton::clicked, this, [this] { model_.openEngineOptions(); });
  buttons->addWidget(engineOptions);
  auto *more = new QPushButton(QStringLiteral("More"), this);
  more->setObjectName(QStringLiteral("WizOptionsButton"));
  moreMenu_ = new QMenu(this);
  moreMenu_->setObjectName(QStringLiteral("WizOptionsPopupMenu"));
  moreMenu_->addAction(QStringLiteral("&Export (Save) Options to File..."), this, [this] { exportClick(); });
  moreMenu_->addAction(QStringLiteral("&Import Options from File..."), this, [this] { importClick(); });
  moreMenu_->addSeparator();
  QAction *reset = moreMenu_->addAction(QStringLiteral("Reset Batch Wizard Options to Default"), this, [this] {
    model_.resetToDefaults();
    loadFromModel();
  });
  reset->setStatusTip(QStringLiteral("Reset the Batch Wizard options to the defaults."));
  moreMenu_->addSeparator();
  QAction *quickHelp =
      moreMenu_->addAction(QStringLiteral("&Help with Import/Export"), this, [this] { model_.importExportHelp(); });
  quickHelp->setStatusTip(QStringLiteral("Information about the import/export functions."));
  connect(more, &QPushButton::clicked, this,
          [this, more] { moreMenu_->popup(more->mapToGlobal(QPoint(0, more->height()))); });
  buttons->addWidget(more);
  buttons->addStretch(1);
  auto *ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { okClick(); });
  auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  auto *help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("HelpBtn"));
  connect(help, &QPushButton::clicked, this, [this] { model_.help(); });
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
}

QWidget *WizardOptionsForm::buildPage(WizOptPage page) {
  const WizOptPageInfo &info = wizOptPageInfo(page);
  auto *sheet = new QWidget(this);
  sheet->setObjectName(qs(info.sheet));
  sheet->setWindowTitle(qs(info.caption));
  auto *layout = new QVBoxLayout(sheet);

  auto addLabel = [&](const char16_t *text) {
    auto *label = new QLabel(qs(text), sheet);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
  };
  auto addEdit = [&](WizOptEdit which, const char16_t *browseName = nullptr) {
    const WizOptEditInfo &edit = wizOptEdits()[static_cast<size_t>(which)];
    QLabel *label = edit.label[0] ? addLabel(edit.label) : nullptr;
    auto *box = new QLineEdit(sheet);
    box->setObjectName(qs(edit.name));
    if (label) {
      label->setBuddy(box);
      label->setObjectName(qs(edit.name).replace(QStringLiteral("Edit"), QString()) + QStringLiteral("Label"));
    }
    connect(box, &QLineEdit::textEdited, this, [this, which](const QString &text) {
      model_.edit(which) = u16s(text);
    });
    edits_[which] = box;
    if (!browseName) {
      layout->addWidget(box);
      return;
    }
    auto *row = new QHBoxLayout;
    row->addWidget(box, 1);
    auto *browse = new QToolButton(sheet);
    browse->setObjectName(qs(browseName));
    browse->setText(QStringLiteral("..."));
    browse->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(browse);
    layout->addLayout(row);
    connect(browse, &QToolButton::clicked, this, [this, which] {
      switch (which) {
      case WizOptEdit::reportFile: model_.browseReportFile(); break;
      case WizOptEdit::styleSheet: model_.browseStyleSheet(); break;
      case WizOptEdit::cssFile: model_.browseCssFile(); break;
      default: model_.browseFooterFile(); break;
      }
      edits_[which]->setText(qs(model_.edit(which)));
    });
  };
  auto addBoxes = [&](std::initializer_list<const char16_t *> only = {}) {
    for (const WizOptBitBox &bit : wizOptBitBoxes()) {
      if (bit.page != page || boxes_.count(&bit)) continue;
      if (only.size() && std::find_if(only.begin(), only.end(), [&](const char16_t *name) {
                           return std::u16string_view(name) == bit.name;
                         }) == only.end())
        continue;
      for (const PageNote &note : pageNotes)
        if (std::u16string_view(note.before) == bit.name) addLabel(note.text);
      auto *box = new QCheckBox(qs(bit.caption), sheet);
      box->setObjectName(qs(bit.name));
      const WizOptBitBox *owned = &bit;
      connect(box, &QCheckBox::clicked, this, [this, owned](bool on) {
        model_.setBit(*owned, on);
        refreshStates();
      });
      boxes_[owned] = box;
      layout->addWidget(box);
    }
  };
  auto addRadioGroup = [&](const char *name, const char16_t *caption, std::initializer_list<const char *> items,
                           QButtonGroup *&group, void (TWizOptForm::*apply)(int)) {
    auto *frame = new QGroupBox(qs(caption), sheet);
    frame->setObjectName(QString::fromLatin1(name));
    auto *inner = new QVBoxLayout(frame);
    group = new QButtonGroup(frame);
    int id = 0;
    for (const char *item : items) {
      auto *radio = new QRadioButton(QString::fromLatin1(item), frame);
      radio->setObjectName(QString::fromLatin1(name) + QString::number(id));
      group->addButton(radio, id++);
      inner->addWidget(radio);
    }
    connect(group, &QButtonGroup::idClicked, this, [this, apply](int item) {
      (model_.*apply)(item);
      refreshStates();
    });
    layout->addWidget(frame);
  };

  switch (page) {
  case WizOptPage::limits:
    addEdit(WizOptEdit::defaultExtensions);
    addEdit(WizOptEdit::urlTimeout);
    addEdit(WizOptEdit::maxTargets);
    addEdit(WizOptEdit::maxRequests);
    addEdit(WizOptEdit::preRequestWait);
    addLabel(u"NOTE: To limit crawl depth, set the 'Depth limit' option in the Follow Links Tab of an individual "
             u"target's properties.");
    break;
  case WizOptPage::tool: {
    addLabel(u"&Tool to use:")->setObjectName(QStringLiteral("ToolLabel"));
    toolCombo_ = new QComboBox(sheet);
    toolCombo_->setObjectName(QStringLiteral("ToolComboBox"));
    for (const WizOptTool &tool : wizOptTools()) toolCombo_->addItem(qs(tool.text));
    layout->addWidget(toolCombo_);
    connect(toolCombo_, &QComboBox::currentTextChanged, this, [this](const QString &text) {
      if (loading_) return;
      model_.toolText = u16s(text);
      toolChanged();
    });
    subtypeCombo_ = new QComboBox(sheet);
    subtypeCombo_->setObjectName(QStringLiteral("ToolSubtypeComboBox"));
    layout->addWidget(subtypeCombo_);
    connect(subtypeCombo_, &QComboBox::currentIndexChanged, this, [this](int index) {
      if (!loading_ && index >= 0) model_.subtypeIndex = static_cast<size_t>(index);
    });
    toolNote_ = addLabel(u"");
    toolNote_->setObjectName(QStringLiteral("ToolToUseLabel"));
    addBoxes();
    break;
  }
  case WizOptPage::fileOptions:
    addEdit(WizOptEdit::reportFile, u"BrowseHTMLReportFilenameSpeedBtn");
    addEdit(WizOptEdit::cssFile, u"BrowseExternalCSSFileSpeedBtn");
    addEdit(WizOptEdit::footerFile, u"BrowseExternalHTMLReportFooterFileSpeedBtn");
    addBoxes();
    break;
  case WizOptPage::linkReport:
    addLabel(u"NOTE: Link checking (in the 'Tool to Use' page) must be enabled to generate link reports.");
    addBoxes({u"AlwaysGenerateLinkReportCheckBox", u"ActuallyLinkCheckBox", u"LinksUseTargetEqualBlank",
              u"MasterLinkReportCheckBox"});
    addBoxes();
    break;
  case WizOptPage::reportFormat:
    addBoxes({u"IncludeErrorsCheckBox", u"IncludeWarningsCheckBox", u"IncludeMessagesCheckBox"});
    addEdit(WizOptEdit::sourceSpread);
    addBoxes({u"MultipleHTMLPageReport"});
    addEdit(WizOptEdit::reportsPerPage);
    addEdit(WizOptEdit::navSpread);
    addBoxes();
    break;
  case WizOptPage::whenRunning:
    addRadioGroup("VerbosityRadioGroup", u"Progress message &verbosity (default: moderate)",
                  {"Minimum", "Moderate", "Maximum"}, verbosity_, &TWizOptForm::setVerbosityItem);
    addBoxes();
    break;
  case WizOptPage::xmlOutput:
    addRadioGroup("FormatRadioGroup", u"Report &format (default: HTML)", {"HTML Only", "XML Only", "Both HTML and XML"},
                  format_, &TWizOptForm::setFormatItem);
    addBoxes();
    addEdit(WizOptEdit::styleSheet, u"XMLStyleSheetBtn");
    break;
  case WizOptPage::blank:
    addLabel(wizOptBlankPageText);
    break;
  default:
    addBoxes();
    break;
  }
  layout->addStretch(1);
  return sheet;
}

QWidget *WizardOptionsForm::control(const QString &name) const { return findChild<QWidget *>(name); }

void WizardOptionsForm::prepare() {
  model_.show();
  loadFromModel();
  if (placement_) {
    ui::WidgetPlacement geometry(*this);
    ui::placeForm(*placement_, geometry, 0);
  }
}

bool WizardOptionsForm::run() {
  prepare();
  const bool accepted = exec() == QDialog::Accepted;
  return accepted;
}

void WizardOptionsForm::done(int result) {
  model_.close();
  QDialog::done(result);
}

void WizardOptionsForm::loadFromModel() {
  loading_ = true;
  for (auto &[which, box] : edits_) box->setText(qs(model_.edit(which)));
  toolCombo_->setCurrentText(qs(model_.toolText));
  subtypeCombo_->clear();
  for (const std::u16string &name : model_.subtypes) subtypeCombo_->addItem(qs(name));
  subtypeCombo_->setCurrentIndex(static_cast<int>(model_.subtypeIndex));
  // "Increase Limits" is not offered.
  ui::deleteTreeNodeByText(tree_, QStringLiteral("Increase Limits"), ui::treeTextExact);
  if (!model_.selectedNode.empty()) {
    if (QTreeWidgetItem *item = ui::findTreeNodeByText(tree_, qs(model_.selectedNode), ui::treeTextExact))
      tree_->setCurrentItem(item);
  }
  loading_ = false;
  toolChanged();
  showSelectedPage();
  if (model_.focusToolList) ui::focusControlIfPossible(toolCombo_);
}

void WizardOptionsForm::toolChanged() {
  bool highlight = false;
  toolNote_->setText(qs(model_.toolNote(&highlight)));
  QPalette palette = toolNote_->palette();
  palette.setColor(QPalette::WindowText, highlight ? palette.color(QPalette::Link)
                                                   : QApplication::palette().color(QPalette::WindowText));
  toolNote_->setPalette(palette);
  refreshStates();
}

void WizardOptionsForm::refreshStates() {
  for (auto &[bit, box] : boxes_) box->setChecked(model_.bit(*bit));
  verbosity_->button(model_.verbosityItem())->setChecked(true);
  format_->button(model_.formatItem())->setChecked(true);
  const bool multiple = model_.multiplePageControlsEnabled();
  for (WizOptEdit which : {WizOptEdit::reportsPerPage, WizOptEdit::navSpread}) {
    edits_[which]->setEnabled(multiple);
    if (QWidget *label = edits_[which]->parentWidget()->findChild<QLabel *>(
            edits_[which]->objectName().replace(QStringLiteral("Edit"), QString()) + QStringLiteral("Label")))
      label->setEnabled(multiple);
  }
  const bool styleEdit = model_.styleSheetEditEnabled();
  control(QStringLiteral("EntXMLStyleSheetCheckBox"))->setEnabled(model_.styleSheetBoxEnabled());
  edits_[WizOptEdit::styleSheet]->setEnabled(styleEdit);
  control(QStringLiteral("XMLStyleSheetBtn"))->setEnabled(styleEdit);
  control(QStringLiteral("LinksUseTargetEqualBlank"))->setEnabled(model_.linksNewWindowEnabled());
  subtypeCombo_->setEnabled(model_.subtypeEnabled());
}

void WizardOptionsForm::showSelectedPage() {
  const WizOptPage page = model_.currentPage();
  pages_->setCurrentIndex(static_cast<int>(page));
  topLabel_->setText(qs(model_.topLabel()));
}

void WizardOptionsForm::selectNode(const QString &node) {
  if (QTreeWidgetItem *item = ui::findTreeNodeByText(tree_, node, ui::treeTextExact)) tree_->setCurrentItem(item);
}

void WizardOptionsForm::okClick() {
  model_.ok();
  accept();
}

void WizardOptionsForm::exportClick() {
  model_.exportOptions();
  loadFromModel();
}

void WizardOptionsForm::importClick() {
  if (model_.importOptions() >= 0) loadFromModel();
}

bool showBatchWizardOptions(QWidget *owner, BatchWizardState &state, uint32_t openAt, WizOptServices services,
                            StrStore *placement) {
  auto *form = owner ? owner->findChild<WizardOptionsForm *>(QStringLiteral("TWizOptForm"),
                                                             Qt::FindDirectChildrenOnly)
                     : nullptr;
  if (!form) form = new WizardOptionsForm(owner, state, std::move(services), placement);
  form->model().openAt |= openAt;
  const bool accepted = form->run();
  if (!owner) delete form;
  return accepted;
}
