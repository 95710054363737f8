/*
 * Shows the encoding dialog and moves values between its controls and choice_, which holds the
 * path, encoding and signature. executeOpen and executeSave load choice_ from the caller's values,
 * fill the controls, run the dialog modally and write results back only on OK. The user's changes
 * go the other way, from control signals into choice_, so updates made by the code block those
 * signals where they would come back as choices.
 */
#include "editor/app/qt/file_encoding_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "ui/qt/form_geometry.h"

namespace {

QString toQ(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

TFileEncodingDlg::TFileEncodingDlg(QWidget *owner) : QDialog(owner) {
  setObjectName(QStringLiteral("FileEncodingDlg"));
  setMinimumWidth(500);
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  auto *pathLabel = new QLabel(QStringLiteral("&File path:"), this);
  pathLabel->setObjectName(QStringLiteral("Label1"));
  edPath = new QLineEdit(toQ(FileEncodingChoice::readOnlyPathText), this);
  edPath->setObjectName(QStringLiteral("edPath"));
  edPath->setReadOnly(true);
  edPath->installEventFilter(this);
  pathLabel->setBuddy(edPath);
  btnBrowse = new QPushButton(QStringLiteral("..."), this);
  btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
  btnBrowse->setAutoDefault(false);
  btnBrowse->setFixedWidth(32);
  auto *encodingLabel = new QLabel(QStringLiteral("&Encoding:"), this);
  encodingLabel->setObjectName(QStringLiteral("Label2"));
  cbEncodings = new QComboBox(this);
  cbEncodings->setObjectName(QStringLiteral("cbEncodings"));
  cbEncodings->setMaxVisibleItems(20);
  encodingLabel->setBuddy(cbEncodings);
  cbPreamble = new QCheckBox(QStringLiteral("&Use encoding signature"), this);
  cbPreamble->setObjectName(QStringLiteral("cbPreamble"));
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setAutoDefault(false);
  grid->addWidget(pathLabel, 0, 0);
  grid->addWidget(edPath, 0, 1);
  grid->addWidget(btnBrowse, 0, 2);
  grid->addWidget(OKBtn, 0, 3);
  grid->addWidget(encodingLabel, 1, 0);
  grid->addWidget(cbEncodings, 1, 1, 1, 2);
  grid->addWidget(CancelBtn, 1, 3);
  grid->addWidget(cbPreamble, 2, 1, 1, 2);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  auto *tip = new QLabel(QStringLiteral("TIP: To use this dialog, hold 'Shift' while selecting most Open/Save commands."),
                         this);
  tip->setObjectName(QStringLiteral("Label3"));
  tip->setAlignment(Qt::AlignCenter);
  tip->setWordWrap(true);
  tip->setMinimumHeight(30);
  layout->addWidget(tip);
  resize(584, 165);
  setFixedHeight(sizeHint().height());

  connect(btnBrowse, &QPushButton::clicked, this, [this] { browse(); });
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The row that choice_ settles on is written back to the box, so the two agree even if it does
  // not accept the picked one.
  connect(cbEncodings, &QComboBox::currentIndexChanged, this, [this](int index) {
    choice_.changeSelection(index);
    showSelection();
  });
  connect(cbPreamble, &QCheckBox::toggled, this, [this](bool on) { choice_.signature = on; });
  // textEdited fires for the user's edits and not for setText, so showPath does not feed its text
  // back as a typed path.
  connect(edPath, &QLineEdit::textEdited, this, [this](const QString &text) { choice_.setTypedPath(text.toStdU16String()); });
}

// A double click in the path field acts as the browse button; returning true keeps the line edit
// from also selecting a word.
bool TFileEncodingDlg::eventFilter(QObject *watched, QEvent *event) {
  if (watched == edPath && event->type() == QEvent::MouseButtonDblClick) {
    browse();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// When fill returns false the box keeps its rows. Otherwise signals stay blocked during the
// rebuild, because the first row added to an empty combo box becomes current and would reach
// changeSelection as if the user had picked it.
void TFileEncodingDlg::fillList(EncodingDialogMode mode) {
  if (!choice_.fill(mode)) return;
  const QSignalBlocker blocker(cbEncodings);
  cbEncodings->clear();
  for (const EncodingEntry &entry : choice_.entries()) {
    cbEncodings->addItem(toQ(entry.description), entry.codePage);
    // Headings show as headings.
    if (entry.codePage == encodingNotSelectable) {
      // A disabled row cannot be picked by the user; count() - 1 is the row just added.
      if (auto *model = qobject_cast<QStandardItemModel *>(cbEncodings->model()))
        model->item(cbEncodings->count() - 1)->setEnabled(false);
    }
  }
}

// Without the blocker setCurrentIndex would call the handler that calls this method.
void TFileEncodingDlg::showSelection() {
  const QSignalBlocker blocker(cbEncodings);
  cbEncodings->setCurrentIndex(choice_.selectedIndex());
  cbPreamble->setEnabled(choice_.signatureEnabled());
}

void TFileEncodingDlg::showPath() {
  edPath->setText(toQ(choice_.pathText()));
  edPath->setReadOnly(choice_.pathReadOnly());
}

// Runs the callback of the current mode. A cancelled dialog returns before choice_ or the path
// field is touched, which is why saveBrowse_ gets a copy of the path. With no callback for the
// mode the field is only refreshed.
void TFileEncodingDlg::browse() {
  if (choice_.mode() == EncodingDialogMode::open && openBrowse_) {
    std::vector<std::u16string> files;
    if (!openBrowse_(files)) return;
    choice_.setChosenFiles(std::move(files));
  } else if (choice_.mode() == EncodingDialogMode::save && saveBrowse_) {
    std::u16string path = choice_.savePath();
    if (!saveBrowse_(path)) return;
    choice_.setSavePath(std::move(path));
  }
  showPath();
}

// The list is filled before a code page is selected in it, and both before exec. The other mode's
// callback is cleared because the dialog object is reused and would otherwise keep one from an
// earlier use.
bool TFileEncodingDlg::executeOpen(OpenBrowse browse, std::vector<std::u16string> &files, int32_t &codePage,
                                   bool &autodetect) {
  openBrowse_ = std::move(browse);
  saveBrowse_ = nullptr;
  fillList(EncodingDialogMode::open);
  cbPreamble->hide();
  choice_.selectCodePage(codePage);
  showSelection();
  choice_.setChosenFiles(files);
  showPath();
  ui::WidgetPlacement(*this).centreOnOwner();
  if (exec() != QDialog::Accepted) return false;
  files = choice_.openFiles();
  choice_.openResult(codePage, autodetect);
  return true;
}

bool TFileEncodingDlg::executeSave(SaveBrowse browse, std::u16string &path, int32_t &codePage, bool &signature) {
  saveBrowse_ = std::move(browse);
  openBrowse_ = nullptr;
  fillList(EncodingDialogMode::save);
  cbPreamble->show();
  choice_.selectCodePage(codePage);
  // Set after selectCodePage, so the caller's signature stands when the dialog opens, whatever the
  // selection did to it.
  choice_.signature = signature;
  showSelection();
  {
    const QSignalBlocker blocker(cbPreamble);
    cbPreamble->setChecked(signature);
  }
  choice_.setSavePath(path);
  showPath();
  ui::WidgetPlacement(*this).centreOnOwner();
  if (exec() != QDialog::Accepted) return false;
  path = choice_.savePath();
  const int32_t chosen = choice_.selectedCodePage();
  // When the selection has no code page, the caller's value stays as it came, though the path and
  // the signature are still taken.
  if (chosen != encodingNotSelectable) codePage = chosen;
  signature = choice_.signature;
  return true;
}
