#include "wizard/window/qt/target_properties_form.h"

#include "ui/help_addresses.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/list_editor_view.h"
#include "ui/qt/widget_utilities.h"
#include "wizard/window/wizard_options_model.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
std::u16string u16s(const QString &text) { return text.toStdU16String(); }
// A long hint: the text after "|".
QString longHint(const std::u16string &hint) { return qs(hint.substr(hint.find(u'|') + 1)); }

} // namespace

TargetPropertiesForm::TargetPropertiesForm(QWidget *owner, const BatchWizClass &options, BatchWizTargetList *list,
                                           StrStore *placement)
    : QDialog(owner), model_(options, list), placement_(placement) {
  setObjectName(QStringLiteral("TWizardPropertiesForm"));
  setWindowTitle(QStringLiteral("Target Properties"));
  setModal(true);
  model_.owner = this;
  build();
  resize(640, 440);
}

TargetPropertiesForm::~TargetPropertiesForm() = default;

void TargetPropertiesForm::build() {
  auto *outer = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("WizardPropertiesPageControl"));
  outer->addWidget(pages_, 1);

  auto newPage = [&](PropertiesPage page) {
    const PropertiesPageInfo &info = propertiesPageInfo(page);
    auto *sheet = new QWidget(pages_);
    sheet->setObjectName(qs(info.sheet));
    pages_->addTab(sheet, qs(info.caption));
    return sheet;
  };
  auto newEdit = [&](QWidget *sheet, const char *name) {
    auto *edit = new QLineEdit(sheet);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
  };
  auto newCheck = [&](QWidget *sheet, const char *name, const char16_t *caption) {
    auto *box = new QCheckBox(qs(caption), sheet);
    box->setObjectName(QString::fromLatin1(name));
    return box;
  };
  auto newLabel = [&](QWidget *sheet, const char *name, const char16_t *caption, QWidget *buddy) {
    auto *label = new QLabel(qs(caption), sheet);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    if (buddy) label->setBuddy(buddy);
    return label;
  };
  auto newButton = [&](QWidget *sheet, const char *name, const char *hint) {
    auto *button = new QToolButton(sheet);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QString::fromLatin1(hint));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
  };
  auto withButton = [](QWidget *edit, QWidget *button) {
    auto *row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(button);
    return row;
  };

  // General.
  QWidget *general = newPage(PropertiesPage::general);
  auto *generalLayout = new QVBoxLayout(general);
  target_ = newEdit(general, "TargetEdit");
  generalLayout->addWidget(newLabel(general, "TargetLabel", u"&Target:", target_));
  generalLayout->addWidget(target_);
  process_ = newCheck(general, "ProcessTargetCheckBox",
                      u"&Process this target when the target list is processed, otherwise the target is ignored.");
  neverValidate_ = newCheck(general, "NeverValidateCheckBox",
                            u"&Never validate this target (N flag). Only tools other than the validation tool will be "
                            u"used on this target.");
  generalLayout->addWidget(process_);
  generalLayout->addWidget(neverValidate_);
  generalLayout->addStretch(1);

  // Folder Specific.
  QWidget *folder = newPage(PropertiesPage::folder);
  auto *folderLayout = new QVBoxLayout(folder);
  subfolders_ = newCheck(folder, "IncludeSubdirectoriesCheckBox",
                         u"&Include subfolders (also includes all folders within the subfolders) (I flag)");
  underscore_ = newCheck(folder, "ExcludeUnderscoreDirsCheckBox",
                         u"&When including subfolders, exclude folders that begin with an underscore (_) or are named "
                         u"\"CVS\"");
  folderLayout->addWidget(subfolders_);
  folderLayout->addWidget(underscore_);
  folderLayout->addStretch(1);

  // URL Specific.
  QWidget *url = newPage(PropertiesPage::url);
  auto *urlLayout = new QFormLayout(url);
  agent_ = newEdit(url, "AgentEdit");
  urlLayout->addRow(newLabel(url, "AgentLabel", u"&Agent:", agent_), agent_);
  postData_ = newEdit(url, "PostDataEdit");
  postButton_ = newButton(url, "PostDataEditButton", "Edit");
  urlLayout->addRow(newLabel(url, "PostDataLabel", u"P&OST Data:", postData_), withButton(postData_, postButton_));
  language_ = newEdit(url, "LangEdit");
  urlLayout->addRow(newLabel(url, "LangLabel", u"&Lang:", language_), language_);
  useCredentials_ =
      newCheck(url, "UseUPCheckBox", u"U&se username and password (required for some requests) (P flag)");
  urlLayout->addRow(useCredentials_);
  userName_ = newEdit(url, "UsernameEdit");
  userNameLabel_ = newLabel(url, "UsernameLabel", u"&Username:", userName_);
  urlLayout->addRow(userNameLabel_, userName_);
  password_ = newEdit(url, "PasswordEdit");
  password_->setEchoMode(QLineEdit::Password);
  passwordLabel_ = newLabel(url, "PasswordLabel", u"&Password:", password_);
  urlLayout->addRow(passwordLabel_, password_);
  connect(useCredentials_, &QCheckBox::clicked, this, [this] { updateCredentialControls(); });
  connect(password_, &QLineEdit::textEdited, this, [this] { model_.controls.passwordTyped = true; });
  connect(postButton_, &QToolButton::clicked, this, [this] {
    std::u16string query = u16s(postData_->text());
    if (query == propertiesNoPostData) query.clear();
    if (ui::editQueryWithListEditor(this, postEditor_, query)) postData_->setText(qs(query));
  });

  // Follow Links.
  QWidget *follow = newPage(PropertiesPage::followLinks);
  auto *followLayout = new QVBoxLayout(follow);
  follow_ = newCheck(follow, "FollowLinksCheckBox",
                     u"&Follow links - follow and validate links contained in this target when validating (L flag)");
  followLayout->addWidget(follow_);
  auto *followForm = new QFormLayout;
  followLayout->addLayout(followForm);
  limitTo_ = newEdit(follow, "LimitToEdit");
  resetButton_ = newButton(follow, "LimitToResetBtn", "Edit list");
  followForm->addRow(newLabel(follow, "LimitToLabel", u"&Limit to:", limitTo_), withButton(limitTo_, resetButton_));
  extensions_ = newEdit(follow, "ExtensionsEdit");
  followForm->addRow(newLabel(follow, "ExtensionsLabel", u"Follow &ext:", extensions_), extensions_);
  noFollow_ = newEdit(follow, "Extensions_NoFollowEdit");
  followForm->addRow(newLabel(follow, "Extensions_NoFollowLabel", u"&No follow:", noFollow_), noFollow_);
  mediaTypes_ = newEdit(follow, "MIMETypesEdit");
  mediaButton_ = newButton(follow, "MIMETypesEditButton", "Edit list");
  followForm->addRow(newLabel(follow, "MIMELabel", u"&MIME:", mediaTypes_), withButton(mediaTypes_, mediaButton_));
  depth_ = newEdit(follow, "DepthEdit");
  followForm->addRow(newLabel(follow, "DepthLabel", u"&Depth limit:", depth_), depth_);
  followLayout->addWidget(
      newLabel(follow, "DepthNoteLabel", u"Use -1 for no limit; 0 is the same as not following any links", nullptr));
  followLayout->addWidget(newLabel(
      follow, "FollowNoteLabel",
      u"NOTE: When validating, some links may not be followed in documents with too many errors or warnings.",
      nullptr));
  followLayout->addStretch(1);
  connect(follow_, &QCheckBox::clicked, this, [this] { updateFollowLinksControls(); });
  connect(resetButton_, &QToolButton::clicked, this, [this] {
    readIntoModel();
    model_.resetLimitTo();
    limitTo_->setText(qs(model_.controls.limitTo));
  });
  connect(mediaButton_, &QToolButton::clicked, this,
          [this] { ui::editTextWithListEditor(this, mediaEditor_, mediaTypes_, u','); });

  // Limit to Age.
  QWidget *age = newPage(PropertiesPage::limitAge);
  auto *ageLayout = new QVBoxLayout(age);
  days_ = newEdit(age, "DaysLimitEdit");
  ageLayout->addWidget(newLabel(age, "DaysLimitLabel",
                                u"Limit to documents modified within this number of days (0 for no limit)", days_));
  ageLayout->addWidget(days_);
  ageLayout->addWidget(newLabel(age, "DaysNoteLabel",
                                u"NOTE: Use .01 for 15 mins, .021 for 30m, .042 for 1h, .083 for 2h, .167 for 4h, .333 "
                                u"for 8h, .5 for 12h, etc.",
                                nullptr));
  ageLayout->addStretch(1);

  auto *buttons = new QHBoxLayout;
  outer->addLayout(buttons);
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
  connect(help, &QPushButton::clicked, this, [this] {
    model_.activePage = static_cast<PropertiesPage>(pages_->currentIndex());
    ui::openMessageHelpPage(wizardHelpContext, model_.helpTopic().c_str());
  });
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
}

QWidget *TargetPropertiesForm::control(const QString &name) const { return findChild<QWidget *>(name); }

void TargetPropertiesForm::prepare(BatchWizTargetClass &target, uint32_t openAt) {
  model_.target = &target;
  model_.openAt = openAt;
  model_.show();
  if (placement_) {
    ui::WidgetPlacement geometry(*this);
    ui::placeForm(*placement_, geometry, 0);
  }
  loadFromModel();
}

int TargetPropertiesForm::run(BatchWizTargetClass &target, uint32_t openAt) {
  prepare(target, openAt);
  return exec() == QDialog::Accepted ? 0 : 1;
}

void TargetPropertiesForm::loadFromModel() {
  const PropertiesControls &c = model_.controls;
  setWindowTitle(qs(model_.caption()));
  for (PropertiesPage page : {PropertiesPage::general, PropertiesPage::folder, PropertiesPage::url,
                              PropertiesPage::followLinks, PropertiesPage::limitAge})
    pages_->setTabVisible(pageIndex(page), model_.pageShown(page));
  target_->setText(qs(c.target));
  process_->setChecked(c.process);
  neverValidate_->setChecked(c.neverValidate);
  subfolders_->setChecked(c.includeSubfolders);
  underscore_->setChecked(c.excludeUnderscore);
  days_->setText(qs(c.daysLimit));
  agent_->setText(qs(c.agent));
  postData_->setText(qs(c.postData));
  language_->setText(qs(c.language));
  userName_->setText(qs(c.userName));
  password_->clear();
  password_->setPlaceholderText(c.passwordStored ? QStringLiteral("(stored; type to replace)") : QString());
  useCredentials_->setChecked(c.useCredentials);
  follow_->setChecked(c.followLinks);
  limitTo_->setText(qs(c.limitTo));
  extensions_->setText(qs(c.extensions));
  noFollow_->setText(qs(c.noFollowExtensions));
  mediaTypes_->setText(qs(c.mediaTypes));
  depth_->setText(qs(c.depth));
  limitTo_->setToolTip(longHint(model_.limitToHint()));
  extensions_->setToolTip(longHint(model_.extensionsHint()));
  noFollow_->setToolTip(longHint(model_.noFollowHint()));
  mediaTypes_->setToolTip(longHint(model_.mediaTypesHint()));
  updateCredentialControls();
  updateFollowLinksControls();
  pages_->setCurrentIndex(pageIndex(model_.activePage));
}

void TargetPropertiesForm::readIntoModel() {
  PropertiesControls &c = model_.controls;
  c.target = u16s(target_->text());
  c.process = process_->isChecked();
  c.neverValidate = neverValidate_->isChecked();
  c.includeSubfolders = subfolders_->isChecked();
  c.excludeUnderscore = underscore_->isChecked();
  c.daysLimit = u16s(days_->text());
  c.agent = u16s(agent_->text());
  c.postData = u16s(postData_->text());
  c.language = u16s(language_->text());
  c.userName = u16s(userName_->text());
  c.password = u16s(password_->text());
  c.useCredentials = useCredentials_->isChecked();
  c.followLinks = follow_->isChecked();
  c.limitTo = u16s(limitTo_->text());
  c.extensions = u16s(extensions_->text());
  c.noFollowExtensions = u16s(noFollow_->text());
  c.mediaTypes = u16s(mediaTypes_->text());
  c.depth = u16s(depth_->text());
}

void TargetPropertiesForm::updateFollowLinksControls() {
  const bool on = follow_->isChecked();
  for (const char *name : {"LimitToEdit", "LimitToLabel", "ExtensionsEdit", "ExtensionsLabel",
                           "Extensions_NoFollowEdit", "Extensions_NoFollowLabel", "MIMETypesEdit",
                           "MIMETypesEditButton", "MIMELabel", "DepthEdit", "DepthLabel", "DepthNoteLabel"})
    if (QWidget *widget = control(QString::fromLatin1(name))) widget->setEnabled(on);
}

void TargetPropertiesForm::updateCredentialControls() {
  const bool on = useCredentials_->isChecked();
  for (QWidget *widget : {static_cast<QWidget *>(userName_), static_cast<QWidget *>(password_),
                          static_cast<QWidget *>(userNameLabel_), static_cast<QWidget *>(passwordLabel_)})
    widget->setEnabled(on);
}

void TargetPropertiesForm::okClick() {
  readIntoModel();
  if (!model_.ok()) {
    pages_->setCurrentIndex(pageIndex(PropertiesPage::followLinks));
    ui::focusControlIfPossible(limitTo_);
    return;
  }
  accept();
}

void TargetPropertiesForm::hideEvent(QHideEvent *event) {
  if (placement_) {
    ui::WidgetPlacement geometry(*this);
    ui::saveFormPlacement(*placement_, geometry, ui::saveSizeOnly);
  }
  QDialog::hideEvent(event);
}

int showTargetProperties(QWidget *owner, BatchWizTargetClass &target, const BatchWizClass &options, uint32_t openAt,
                         BatchWizTargetList *list, bool *changed, StrStore *placement) {
  auto *form = owner ? owner->findChild<TargetPropertiesForm *>(QStringLiteral("TWizardPropertiesForm"),
                                                                Qt::FindDirectChildrenOnly)
                     : nullptr;
  if (!form) form = new TargetPropertiesForm(owner, options, list, placement);
  form->model().list = list;
  const int result = form->run(target, openAt);
  if (changed) *changed = result == 0 && form->model().changed;
  if (!owner) delete form;
  return result;
}
