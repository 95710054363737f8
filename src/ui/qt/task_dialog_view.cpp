/*
 * Builds a modal window from a task dialog request and reports what the user chose. The
 * constructor lays the window out from top to bottom, leaving out the parts whose text is empty,
 * and the widgets that hold user input stay null when they were not asked for. Each button, and
 * Escape where it is allowed, ends in answerWith, which stores the answer and closes the window;
 * answer() then gathers it with the check box and the input. showMessageBox turns its simpler
 * request into a task dialog request and uses the same window.
 */
#include "ui/qt/task_dialog_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/shell_open.h"
#include "ui/qt/screens.h"

namespace ui {

namespace {

// In 96-pixels-per-inch units: the narrowest task dialog, and the room that the window's frame takes beside its title
// (icon and buttons).
constexpr int32_t minimumTaskDialogWidth = 560;
constexpr int32_t titleFrameAllowance = 160;

QString qtext(const std::u16string &text) { return QString::fromStdU16String(text); }

// Icons without a case of their own get the information picture. The constructor tests for
// TaskIcon::none beforehand, so that value does not reach this switch from there.
QStyle::StandardPixmap pixmapOf(dialog::TaskIcon icon) {
  switch (icon) {
  case dialog::TaskIcon::error: return QStyle::SP_MessageBoxCritical;
  case dialog::TaskIcon::question: return QStyle::SP_MessageBoxQuestion;
  case dialog::TaskIcon::warning: return QStyle::SP_MessageBoxWarning;
  default: return QStyle::SP_MessageBoxInformation;
  }
}

QLabel *iconLabel(QWidget *parent, dialog::TaskIcon icon, int size, const char *name) {
  auto *label = new QLabel(parent);
  label->setObjectName(name);
  label->setPixmap(parent->style()->standardIcon(pixmapOf(icon)).pixmap(size, size));
  label->setAlignment(Qt::AlignTop);
  return label;
}

QLabel *textLabel(QWidget *parent, const std::u16string &text, bool links, const char *name) {
  QString shown = qtext(text);
  // Rich text would run the lines of a text with links together.
  if (links) shown.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  auto *label = new QLabel(shown, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  // The format is set explicitly because QLabel would otherwise guess it from the text. As plain
  // text, a caption such as "<b>" is shown as typed.
  label->setTextFormat(links ? Qt::RichText : Qt::PlainText);
  label->setTextInteractionFlags(links ? Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                       : Qt::TextSelectableByMouse);
  // A clicked link opens in the desktop's browser (web addresses only).
  if (links)
    QObject::connect(label, &QLabel::linkActivated, label,
                     [](const QString &address) { shellopen::openAddress(address.toStdU16String()); });
  return label;
}

} // namespace

// The answer starts as the default one, so answer() has a value even before a button is pressed.
TaskDialogView::TaskDialogView(const dialog::TaskDialogRequest &request, const std::vector<TaskButton> &buttons,
                               int defaultAnswer, QWidget *parent)
    : QDialog(parent), answer_(defaultAnswer), cancellable_(request.cancellable) {
  setObjectName("TaskDialogForm");
  setWindowTitle(qtext(request.title));
  if (request.topmost) setWindowFlag(Qt::WindowStaysOnTopHint);
  auto *outer = new QVBoxLayout(this);
  auto *body = new QHBoxLayout;
  outer->addLayout(body);
  if (request.icon != dialog::TaskIcon::none) body->addWidget(iconLabel(this, request.icon, 32, "IconImg"));
  auto *texts = new QVBoxLayout;
  body->addLayout(texts, 1);
  if (!request.mainInstruction.empty()) {
    QLabel *instruction = textLabel(this, request.mainInstruction, false, "MainInstructionLbl");
    QFont font = instruction->font();
    font.setBold(true);
    // The instruction is drawn a quarter larger than the label's own font: 10 points become 12.5.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    instruction->setFont(font);
    texts->addWidget(instruction);
  }
  if (!request.content.empty()) texts->addWidget(textLabel(this, request.content, request.hyperlinks, "ContentLbl"));
  if (!request.expandedText.empty()) {
    QLabel *expanded = textLabel(this, request.expandedText, request.hyperlinks, "ExpandedLbl");
    expanded->hide();
    const QString more = request.collapsedCaption.empty() ? QStringLiteral("More...") : qtext(request.collapsedCaption);
    const QString less = request.expandedCaption.empty() ? QStringLiteral("Less...") : qtext(request.expandedCaption);
    auto *toggle = new QPushButton(more, this);
    toggle->setObjectName("ExpandBtn");
    toggle->setFlat(true);
    // The pointers and both captions are captured by value, as the locals are gone when the button
    // is clicked. The caption is chosen after the visibility changed: once the text is open, the
    // button offers to close it.
    connect(toggle, &QPushButton::clicked, this, [expanded, toggle, more, less] {
      expanded->setVisible(!expanded->isVisible());
      toggle->setText(expanded->isVisible() ? less : more);
    });
    texts->addWidget(toggle, 0, Qt::AlignLeft);
    texts->addWidget(expanded);
  }
  if (request.hasInput) {
    // Type 1 gives a field of several lines and any other type a single line, which hides its
    // characters for type 8. Just one of inputLines_ and input_ is set, which answer() relies on.
    if (request.inputType == 1) {
      inputLines_ = new QPlainTextEdit(qtext(request.inputText), this);
      inputLines_->setObjectName("InputEdt");
      texts->addWidget(inputLines_);
    } else {
      input_ = new QLineEdit(qtext(request.inputText), this);
      input_->setObjectName("InputEdt");
      if (request.inputType == 8) input_->setEchoMode(QLineEdit::Password);
      texts->addWidget(input_);
    }
  }
  auto *row = new QHBoxLayout;
  outer->addLayout(row);
  if (!request.verificationText.empty()) {
    verification_ = new QCheckBox(qtext(request.verificationText), this);
    verification_->setObjectName("VerificationChk");
    verification_->setChecked(request.verificationChecked);
    row->addWidget(verification_);
  }
  row->addStretch(1);
  for (const TaskButton &button : buttons) {
    auto *push = new QPushButton(qtext(button.caption), this);
    push->setObjectName(qtext(button.objectName));
    // A push button in a dialog is auto-default unless told otherwise and would become the default
    // when it gets the focus. Turning this off for the answer buttons leaves that role to the one
    // chosen below.
    push->setAutoDefault(false);
    if (button.answer == defaultAnswer) {
      push->setDefault(true);
      push->setFocus();
    }
    const int answer = button.answer;
    connect(push, &QPushButton::clicked, this, [this, answer] { answerWith(answer); });
    row->addWidget(push);
  }
  if (!request.footer.empty()) {
    auto *footer = new QHBoxLayout;
    outer->addLayout(footer);
    if (request.footerIcon != dialog::TaskIcon::none) {
      footer->addWidget(iconLabel(this, request.footerIcon, 16, "FooterIconImg"));
    }
    footer->addWidget(textLabel(this, request.footer, request.hyperlinks, "FooterLbl"), 1);
  }
  // Wide enough that a path in the text takes few lines and the window's frame does not cut the title, and never
  // wider than the screen.
  const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + scaleToFormDpi(this, titleFrameAllowance);
  // On a 96 pixels per inch screen, a title of 500 pixels needs 500 + 160 = 660, which beats the
  // minimum of 560. If the screen has 700 pixels available, the next line cuts the width to 630.
  int width = std::max(scaleToFormDpi(this, minimumTaskDialogWidth), titleWidth);
  if (const QScreen *shown = screen()) width = std::min(width, shown->availableGeometry().width() * 9 / 10);
  setMinimumWidth(width);
}

dialog::TaskDialogAnswer TaskDialogView::answer() const {
  dialog::TaskDialogAnswer answer;
  answer.button = answer_;
  // Without a check box the result is false, whatever verificationChecked held in the request.
  answer.verificationChecked = verification_ && verification_->isChecked();
  if (input_) answer.inputText = input_->text().toStdU16String();
  if (inputLines_) answer.inputText = inputLines_->toPlainText().toStdU16String();
  return answer;
}

// QDialog calls this for Escape and for the window's close button. Returning without calling done
// keeps the window open, so a dialog that is not cancellable has to be answered by a button.
void TaskDialogView::reject() {
  if (!cancellable_) return;
  answerWith(dialog::IDCANCEL);
}

void TaskDialogView::answerWith(int answer) {
  // Stored before done, which ends exec; the callers read the answer from the view and ignore the
  // value exec returns.
  answer_ = answer;
  done(answer);
}

bool showTaskDialog(const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
  // The view lives on the stack, so its answer has to be read before the function returns and the
  // input widgets are destroyed.
  TaskDialogView view(request, taskDialogButtons(request), dialog::defaultTaskAnswer(request),
                      QApplication::activeWindow());
  view.exec();
  answer = view.answer();
  return true;
}

int showMessageBox(const dialog::MessageBoxRequest &request) {
  dialog::TaskDialogRequest task = taskRequestOfMessageBox(request);
  const std::vector<TaskButton> buttons = messageBoxButtons(request.flags);
  // Escape answers Cancel where the box has that button.
  for (const TaskButton &button : buttons) task.cancellable = task.cancellable || button.answer == dialog::IDCANCEL;
  TaskDialogView view(task, buttons, dialog::defaultAnswer(request.flags),
                      QApplication::activeWindow());
  view.exec();
  return view.answer().button;
}

} // namespace ui
