#include "editor/app/qt/open_from_web_forms.h"

#include "ui/qt/form_geometry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/interface_rules.h"
#include "platform/dialog.h"
#include "ui/qt/list_editor_view.h"
#include "ui/qt/tip_view.h"
#include "wizard/core/web_request.h"

namespace {

QString qs(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }
std::u16string us(const QString &text) { return text.toStdU16String(); }

// The help of the dialog.
constexpr const char16_t *helpTopic = u"validate_a_url.htm";
// The engine options dialog's network page.
constexpr int32_t networkPage = 2;
// How often the progress window moves its download.
constexpr int pumpIntervalMs = 20;

void infoBox(QWidget *owner, const char16_t *title, const char16_t *instruction, const char16_t *text,
             const std::u16string &footer) {
  TaskDialogParams params;
  params.setFooter(footer.c_str(), 4);
  KZTaskDialogMBW(owner, text, title, dialog::MB_ICONINFORMATION, instruction, &params);
}

QComboBox *historyCombo(QWidget *parent) {
  auto *combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setMaxVisibleItems(20);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMinimumContentsLength(48);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return combo;
}

void fillCombo(QComboBox *combo, const StringArrayStore &list, const std::u16string &text) {
  combo->clear();
  for (uint64_t i = 0; i < list.count(); ++i) combo->addItem(qs(list.textAt(i).view()));
  combo->setEditText(qs(text));
}

} // namespace

TOpenFromWebForm::TOpenFromWebForm(QWidget *owner, webopen::OpenFromWebModel &model) : QDialog(owner), model_(model) {
  setObjectName(QStringLiteral("OpenFromWebForm"));
  setWindowTitle(qs(model_.title()));
  auto *layout = new QVBoxLayout(this);
  auto *group = new QGroupBox(QStringLiteral("Enter HTTP request information"), this);
  layout->addWidget(group);
  auto *grid = new QGridLayout(group);
  urlCombo = historyCombo(group);
  agentCombo = historyCombo(group);
  userNameCombo = historyCombo(group);
  passwordCombo = historyCombo(group);
  passwordCombo->lineEdit()->setEchoMode(QLineEdit::Password);
  passwordEdit = new QLineEdit(group);
  passwordEdit->setEchoMode(QLineEdit::Password);
  languageCombo = historyCombo(group);
  postDataCombo = historyCombo(group);
  auto *urlLabel = new QLabel(QStringLiteral("U&RL:"), group);
  urlLabel->setBuddy(urlCombo);
  auto *agentLabel = new QLabel(QStringLiteral("&Agent:"), group);
  agentLabel->setBuddy(agentCombo);
  userNameLabel_ = new QLabel(QStringLiteral("&Username:"), group);
  userNameLabel_->setBuddy(userNameCombo);
  passwordLabel_ = new QLabel(QStringLiteral("&Password:"), group);
  auto *languageLabel = new QLabel(QStringLiteral("&Lang:"), group);
  languageLabel->setBuddy(languageCombo);
  auto *postLabel = new QLabel(QStringLiteral("P&OST Data:"), group);
  postLabel->setBuddy(postDataCombo);
  auto *agentHelp = new QToolButton(group);
  agentHelp->setText(QStringLiteral("?"));
  auto *languageHelp = new QToolButton(group);
  languageHelp->setText(QStringLiteral("?"));
  auto *postEdit = new QToolButton(group);
  postEdit->setText(QStringLiteral("..."));
  useCredentialsBox = new QCheckBox(QStringLiteral("U&se username and password (required for some requests)"), group);
  http11Box = new QCheckBox(QStringLiteral("HTTP/1.1 request (otherwise HTTP/1.0)"), group);
  int row = 0;
  grid->addWidget(urlLabel, row, 0);
  grid->addWidget(urlCombo, row++, 1, 1, 2);
  grid->addWidget(agentLabel, row, 0);
  grid->addWidget(agentCombo, row, 1);
  grid->addWidget(agentHelp, row++, 2);
  grid->addWidget(languageLabel, row, 0);
  grid->addWidget(languageCombo, row, 1);
  grid->addWidget(languageHelp, row++, 2);
  grid->addWidget(new QLabel(QStringLiteral("If specified, sets the 'Accept-Language' header"), group), row++, 1);
  grid->addWidget(postLabel, row, 0);
  grid->addWidget(postDataCombo, row, 1);
  grid->addWidget(postEdit, row++, 2);
  grid->addWidget(useCredentialsBox, row++, 0, 1, 3);
  grid->addWidget(userNameLabel_, row, 0);
  grid->addWidget(userNameCombo, row++, 1, 1, 2);
  grid->addWidget(passwordLabel_, row, 0);
  grid->addWidget(passwordCombo, row, 1, 1, 2);
  grid->addWidget(passwordEdit, row++, 1, 1, 2);
  grid->addWidget(http11Box, row++, 0, 1, 3);

  auto *buttons = new QHBoxLayout;
  optionsButton = new QPushButton(QStringLiteral("Optio&ns \u25BC"), this);
  okButton = new QPushButton(qs(model_.okCaption() == u"OK" ? u"&OK" : model_.okCaption()), this);
  okButton->setDefault(true);
  auto *cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  buttons->addWidget(optionsButton);
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  layout->addLayout(buttons);

  optionsMenu = new QMenu(this);
  const auto checkItem = [this](const char *text, uint32_t EditorOptions::*word, uint32_t bit) {
    QAction *item = optionsMenu->addAction(QString::fromUtf8(text));
    item->setCheckable(true);
    connect(item, &QAction::toggled, this, [this, word, bit](bool on) { model_.setOption(word, bit, on); });
    connect(optionsMenu, &QMenu::aboutToShow, item, [this, item, word, bit] {
      const QSignalBlocker quiet(item);
      item->setChecked(model_.option(word, bit));
    });
    return item;
  };
  closeWhenDoneItem = checkItem("Close Progress Window When Done", &EditorOptions::flags4, webopen::closeWhenDoneFlag);
  defaultHttp11Item = checkItem("Default to HTTP/1.1", &EditorOptions::flags4, webopen::defaultHttp11Flag);
  enableCookiesItem = checkItem("Enable Cookies", &EditorOptions::flags5, webopen::enableCookiesFlag);
  keepOnTopItem = checkItem("Keep Progress Window on Top", &EditorOptions::flags4, webopen::keepOnTopFlag);
  QAction *progressSeparator = optionsMenu->addSeparator();
  deleteStoredItem = optionsMenu->addAction(QStringLiteral("&Delete Passwords from Registry"));
  QAction *proxyItem = optionsMenu->addAction(QStringLiteral("Edit/View &Proxy Options"));
  optionsMenu->addSeparator();
  QAction *helpItem = optionsMenu->addAction(QStringLiteral("&Help"));
  const bool progressOptions = model_.showsProgressOptions();
  for (QAction *item : {closeWhenDoneItem, defaultHttp11Item, progressSeparator}) {
    item->setVisible(progressOptions);
    item->setEnabled(progressOptions);
  }
  enableCookiesItem->setVisible(model_.showsCookies());

  connect(optionsButton, &QPushButton::clicked, this,
          [this] { optionsMenu->popup(optionsButton->mapToGlobal(QPoint(0, optionsButton->height()))); });
  connect(deleteStoredItem, &QAction::triggered, this, &TOpenFromWebForm::deleteStoredCredentials);
  connect(proxyItem, &QAction::triggered, this, [] { openZazuverivOptions(0, networkPage); });
  connect(helpItem, &QAction::triggered, this, [] { openEditorHelpTopic(helpTopic); });
  connect(okButton, &QPushButton::clicked, this, &TOpenFromWebForm::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(useCredentialsBox, &QCheckBox::toggled, this, [this] { enableCredentials(); });
  connect(agentHelp, &QToolButton::clicked, this, [this] {
    infoBox(this, u"Brindle: Agent Quick Help", u"About the 'Agent' header...",
            u"The 'Agent' sets the 'User-Agent' header that is used to tell the web server what user agent or web "
            u"browser (and possibly other information like operating system) is requesting the document. It can be "
            u"used to trick the server into thinking a certain agent and OS is being used. Some web servers may "
            u"return different pages depending on the agent. If this is the case, then specify what agent to use "
            u"depending on what is being tested.",
            u"If the web server doesn't care which agent is used (this is common), then the 'Agent' value should not "
            u"matter. Use \"(not specified)\" to NOT set an agent.");
  });
  connect(languageHelp, &QToolButton::clicked, this, [this] {
    infoBox(this, u"Brindle: Accept-Language Quick Help", u"About the 'Accept-Language' header...",
            u"The 'Accept-Language' header is used to tell the web server what language the client prefers/accepts. "
            u"Some web servers may be configured to return different pages depending on 'Accept-Language'. If this "
            u"is the case, then specify what 'Accept-Language' value to use depending on what is being tested.\n\n"
            u"Some example 'Accept-Language' header values are below:\n\nde = German\nen = English\nen-gb = English "
            u"(United Kingdom)\nen-us = English (United States)\nen-us, en = English (United States) then English\n"
            u"es = Spanish",
            u"If the web server doesn't care which language is accepted/requested (this is common), then the "
            u"'Accept-Language' value should not matter. Use \"(not specified)\" to NOT set a language.");
  });
  connect(postEdit, &QToolButton::clicked, this, [this] {
    ui::ListEditorForm *editor = nullptr;
    std::u16string query = us(postDataCombo->currentText());
    if (ui::editQueryWithListEditor(this, editor, query)) postDataCombo->setEditText(qs(query));
    delete editor;
  });

  model_.load();
  fillLists();
  const webopen::WebDialogFields start = model_.initialFields();
  useCredentialsBox->setChecked(start.useCredentials);
  http11Box->setChecked(start.http11);
  enableCredentials();
}

TOpenFromWebForm::~TOpenFromWebForm() = default;

void TOpenFromWebForm::showEvent(QShowEvent *event) {
  if (placement_ && !placed_) {
    placed_ = true;
    ui::WidgetPlacement placement(*this);
    ui::placeForm(*placement_, placement, ui::placeOnOwner);
  }
  QDialog::showEvent(event);
}

void TOpenFromWebForm::done(int result) {
  if (placement_ && isVisible()) {
    ui::WidgetPlacement placement(*this);
    ui::saveFormPlacement(*placement_, placement, 0);
  }
  QDialog::done(result);
}

void TOpenFromWebForm::fillLists() {
  const webopen::WebDialogFields start = model_.initialFields();
  fillCombo(urlCombo, model_.lists[webopen::urls], start.url);
  fillCombo(agentCombo, model_.lists[webopen::agents], start.agent);
  fillCombo(postDataCombo, model_.lists[webopen::postData], start.postData);
  fillCombo(languageCombo, model_.lists[webopen::languages], start.language);
  fillCombo(userNameCombo, model_.lists[webopen::userNames], start.userName);
  passwordEdit->clear();
  const bool remembered = model_.passwordsRemembered();
  if (remembered) fillCombo(passwordCombo, model_.lists[webopen::passwords], start.password);
  else passwordCombo->clear();
  passwordCombo->setVisible(remembered);
  passwordEdit->setVisible(!remembered);
  passwordLabel_->setBuddy(remembered ? static_cast<QWidget *>(passwordCombo) : passwordEdit);
}

void TOpenFromWebForm::enableCredentials() {
  const bool on = useCredentialsBox->isChecked();
  for (QWidget *widget : std::initializer_list<QWidget *>{userNameCombo, passwordCombo, passwordEdit, userNameLabel_,
                                                          passwordLabel_})
    widget->setEnabled(on);
}

webopen::WebDialogFields TOpenFromWebForm::fields() const {
  webopen::WebDialogFields fields;
  fields.url = us(urlCombo->currentText());
  fields.agent = us(agentCombo->currentText());
  fields.postData = us(postDataCombo->currentText());
  fields.language = us(languageCombo->currentText());
  fields.userName = us(userNameCombo->currentText());
  fields.password = us(model_.passwordsRemembered() ? passwordCombo->currentText() : passwordEdit->text());
  fields.useCredentials = useCredentialsBox->isChecked();
  fields.http11 = http11Box->isChecked();
  return fields;
}

void TOpenFromWebForm::accept() {
  webopen::WebDialogFields current = fields();
  bool listError = false;
  if (model_.accept(current, &listError) == webopen::OpenFromWebModel::Accepted::urlNeeded) {
    KZTaskDialogMBW(this, u"Please enter a URL.", u"Brindle: Enter URL", dialog::MB_ICONERROR, u"URL needed.", nullptr);
    urlCombo->setFocus();
    return;
  }
  if (us(urlCombo->currentText()) != current.url) urlCombo->setEditText(qs(current.url));
  if (listError)
    KZTaskDialogMBW(this, u"addString() Error", u"Brindle: Error", dialog::MB_ICONERROR, u"Error!", nullptr);
  if (current.useCredentials && model_.addsTarget())
    if (uint32_t *tips = model_.tipFlags())
      ui::showTipForm(this,
                      u"SECURITY NOTICE: A password has been used.\n\nNote that usernames and passwords are stored "
                      u"in Batch Wizard target list files (although not in plain text) when Batch Wizard target lists "
                      u"are saved.",
                      tips, webopen::securityNoticeTip, ui::tipModal);
  QDialog::accept();
}

std::unique_ptr<WebRequestSettings> TOpenFromWebForm::showOpenFromWebDialog() const {
  return model_.makeRequest(fields());
}

void TOpenFromWebForm::deleteStoredCredentials() {
  const int answer = KZTaskDialogMBW(
      this,
      u"Do you want to delete the username and password entries from the registry? If deleted, then the usernames "
      u"and passwords will no longer appear as selections in the dialog box and security will be increased.",
      u"Brindle: Delete Registry Entries?", dialog::MB_ICONQUESTION | dialog::MB_YESNO,
      u"Delete usernames and passwords from registry?", nullptr);
  if (answer != dialog::IDYES) return;
  model_.deleteStoredCredentials();
  fillCombo(userNameCombo, model_.lists[webopen::userNames], {});
  fillCombo(passwordCombo, model_.lists[webopen::passwords], {});
  passwordEdit->clear();
}

// --- the progress window ------------------------------------------------------------------------------------------

OpenFromWebProgressForm::OpenFromWebProgressForm(std::unique_ptr<WebRequestSettings> request,
                                                 webdl::DownloadHost &host, uint32_t mode, uint32_t *optionWord)
    : QDialog(nullptr), request_(std::move(request)), optionWord_(optionWord) {
  run_ = std::make_unique<webdl::WebDownloadRun>(*request_, host, mode);
  setObjectName(QStringLiteral("OpenFromWebProgressForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(500, 250);
  resize(640, 360);
  auto *layout = new QVBoxLayout(this);
  mainLabel = new QLabel(this);
  mainLabel->setTextFormat(Qt::PlainText);
  mainLabel->setWordWrap(true);
  layout->addWidget(mainLabel);
  progressEdit = new QPlainTextEdit(this);
  progressEdit->setReadOnly(true);
  progressEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  progressEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(progressEdit, 1);
  activity = new QProgressBar(this);
  activity->setRange(0, 0);
  activity->setTextVisible(false);
  activity->setMaximumHeight(8);
  layout->addWidget(activity);
  auto *bottom = new QHBoxLayout;
  autoCloseBox = new QCheckBox(QStringLiteral("&Automatically close this dialog when done"), this);
  keepOnTopBox = new QCheckBox(QStringLiteral("&Keep window on top"), this);
  closeButton = new QPushButton(QStringLiteral("Close"), this);
  cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  bottom->addWidget(autoCloseBox);
  bottom->addWidget(keepOnTopBox);
  bottom->addStretch();
  bottom->addWidget(closeButton);
  bottom->addWidget(cancelButton);
  layout->addLayout(bottom);
  closeButton->setEnabled(false);
  const bool waits = (mode & webdl::modeCallerWaits) != 0;
  autoCloseBox->setVisible(!waits);
  keepOnTopBox->setVisible(!waits);
  if (optionWord_) {
    autoCloseBox->setChecked((*optionWord_ & webopen::closeWhenDoneFlag) != 0);
    keepOnTopBox->setChecked((*optionWord_ & webopen::keepOnTopFlag) != 0);
  }
  connect(autoCloseBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!optionWord_) return;
    if (on) *optionWord_ |= webopen::closeWhenDoneFlag;
    else *optionWord_ &= ~webopen::closeWhenDoneFlag;
  });
  connect(keepOnTopBox, &QCheckBox::toggled, this, [this](bool on) {
    if (optionWord_) {
      if (on) *optionWord_ |= webopen::keepOnTopFlag;
      else *optionWord_ &= ~webopen::keepOnTopFlag;
    }
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    show();
  });
  connect(cancelButton, &QPushButton::clicked, this, [this] {
    run_->cancel();
    cancelButton->setEnabled(false);
  });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  timer_ = new QTimer(this);
  timer_->setInterval(pumpIntervalMs);
  connect(timer_, &QTimer::timeout, this, &OpenFromWebProgressForm::pumpNow);
}

OpenFromWebProgressForm::~OpenFromWebProgressForm() = default;

int32_t OpenFromWebProgressForm::start() {
  const std::u16string url(request_->enteredUrl.view().substr(0, request_->enteredUrl.view().find(u'#')));
  const std::u16string text = u"Opening \"" + url + u"\"...";
  mainLabel->setText(qs(text));
  std::u16string shown = url;
  if (shown.size() > 128) shown = u"..." + shown.substr(shown.size() - 128);
  setWindowTitle(qs(shown + u" - Open Progress - Brindle"));
  if (keepOnTopBox->isChecked()) setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (placement_) {
    ui::WidgetPlacement placement(*this);
    ui::placeForm(*placement_, placement, ui::placeOnOwner);
  }
  show();
  const int32_t result = run_->start(this);
  if (run_->ended()) {
    if (!done_) markDone();
  } else {
    timer_->start();
  }
  return result;
}

void OpenFromWebProgressForm::pumpNow() {
  if (run_->pump(0)) timer_->stop();
}

void OpenFromWebProgressForm::addLine(std::u16string_view line) { progressEdit->appendPlainText(qs(line)); }

bool OpenFromWebProgressForm::closeWhenDone() const { return autoCloseBox->isChecked(); }

void OpenFromWebProgressForm::markDone() {
  if (done_) return;
  done_ = true;
  cancelButton->setEnabled(false);
  closeButton->setEnabled(true);
  closeButton->setDefault(true);
  closeButton->setFocus();
  mainLabel->setText(mainLabel->text() + QStringLiteral(" DONE"));
  activity->hide();
}

void OpenFromWebProgressForm::finish(bool failed) {
  if (onEnded) onEnded(*run_);
  markDone();
  timer_->stop();
  const bool waits = (run_->mode & webdl::modeCallerWaits) != 0;
  if ((closeWhenDone() || waits) && !failed) QTimer::singleShot(0, this, &QWidget::close);
}

void OpenFromWebProgressForm::savePlacement() {
  if (!placement_ || !isVisible()) return;
  ui::WidgetPlacement placement(*this);
  ui::saveFormPlacement(*placement_, placement, 0);
}

void OpenFromWebProgressForm::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  savePlacement();
}

void OpenFromWebProgressForm::closeEvent(QCloseEvent *event) {
  // While the run reports (a box of it open), the window and its run stay.
  if (run_->busy()) {
    event->ignore();
    return;
  }
  savePlacement();
  if (!run_->ended()) {
    run_->forgetView();
    run_->cancel();
    run_->pump(0);
  }
  event->accept();
}
