/*
 * Checks the Qt window built from a TaskDialogRequest: its parts, its width, its links and the
 * answer it gives back. Some tests construct a TaskDialogView from the request, its button list
 * and its default answer and look up the children by object name without running the dialog.
 * Others call the blocking showTaskDialog() or showMessageBox(), and there a zero timer started
 * beforehand plays the user from inside the dialog's own event loop.
 */
#include "ui/qt/task_dialog_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ui/qt/screens.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

namespace {

dialog::TaskDialogRequest fullRequest() {
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: Save Changes?";
  request.mainInstruction = u"Save the changes to the configuration?";
  request.content = u"The configuration \"brindleV260.cfg\" was changed since it was loaded.";
  request.icon = dialog::TaskIcon::question;
  request.footer = u"Unsaved changes are lost when the configuration is closed.";
  request.footerIcon = dialog::TaskIcon::warning;
  // Custom buttons are numbered from 100 in list order, so Save is 100, which defaultButton names
  // below, and Don't Save is 101. The same numbers end the object names, as in CustomBtn101.
  request.customButtons = {u"&Save", u"Do&n't Save"};
  request.commonButtons = dialog::TDB_CANCEL;
  request.defaultButton = 100;
  request.verificationText = u"Do not ask again";
  request.hasInput = true;
  request.inputText = u"brindleV260.cfg";
  request.cancellable = true;
  return request;
}

QString textOf(const QWidget &view, const char *name) {
  const auto *label = view.findChild<QLabel *>(name);
  // A missing label gives a text that names it, so the comparison fails with a readable message
  // instead of a null dereference.
  return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

TEST(TaskDialogView, ShowsEveryPartOfTheRequest) {
  const dialog::TaskDialogRequest request = fullRequest();
  ui::TaskDialogView view(request, ui::taskDialogButtons(request), dialog::defaultTaskAnswer(request));
  EXPECT_EQ(view.windowTitle(), "Brindle: Save Changes?");
  EXPECT_EQ(textOf(view, "MainInstructionLbl"), "Save the changes to the configuration?");
  EXPECT_EQ(textOf(view, "ContentLbl"), QString::fromStdU16String(request.content));
  EXPECT_EQ(textOf(view, "FooterLbl"), QString::fromStdU16String(request.footer));
  EXPECT_NE(view.findChild<QLabel *>("IconImg"), nullptr);
  EXPECT_NE(view.findChild<QLabel *>("FooterIconImg"), nullptr);
  const auto *save = view.findChild<QPushButton *>("CustomBtn100");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), "&Save");
  EXPECT_TRUE(save->isDefault());
  ASSERT_NE(view.findChild<QPushButton *>("CustomBtn101"), nullptr);
  ASSERT_NE(view.findChild<QPushButton *>("CancelBtn"), nullptr);
  const auto *verification = view.findChild<QCheckBox *>("VerificationChk");
  ASSERT_NE(verification, nullptr);
  EXPECT_EQ(verification->text(), "Do not ask again");
  const auto *input = view.findChild<QLineEdit *>("InputEdt");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->text(), "brindleV260.cfg");
  EXPECT_FALSE(ui::screenshot(view, "task-dialog").isEmpty());
}

// A task dialog is wide enough for its title beside the frame's buttons and for a path in its text.
TEST(TaskDialogView, IsWideEnoughForItsTitleAndAPath) {
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: Overwrite Changes?";
  request.mainInstruction = u"Overwrite changes on disk?";
  request.content = u"/home/user/sites/opening-hours/index.html has changed on disk.";
  request.icon = dialog::TaskIcon::warning;
  request.commonButtons = dialog::TDB_OK;
  ui::TaskDialogView view(request, ui::taskDialogButtons(request), dialog::defaultTaskAnswer(request));
  // The view is never shown here, so it has to be given its layout's size before the widths mean
  // anything.
  view.adjustSize();
  // The lower bound grows with the screen: 560 at 96 ppi is 840 at 144 ppi.
  EXPECT_GE(view.width(), ui::scaleToFormDpi(&view, 560));
  EXPECT_GT(view.width(), view.fontMetrics().horizontalAdvance(view.windowTitle()));
  const auto *content = view.findChild<QLabel *>("ContentLbl");
  ASSERT_NE(content, nullptr);
  // The path and its sentence on one line.
  EXPECT_GE(content->width(), content->fontMetrics().horizontalAdvance(content->text()));
}

TEST(TaskDialogView, TextsWithLinksKeepTheirLineBreaks) {
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: QNBRunJob() Failed";
  request.content = u"QNBRunJob() failed.\n\nThe job type is not set.";
  request.footer = u"Please <a href=\"https://example.com/\">contact us</a>.";
  request.hyperlinks = true;
  request.commonButtons = dialog::TDB_OK;
  ui::TaskDialogView view(request, ui::taskDialogButtons(request), dialog::defaultTaskAnswer(request));
  const auto *content = view.findChild<QLabel *>("ContentLbl");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->textFormat(), Qt::RichText);
  // Rich text folds line feeds into spaces, so each one has to become a <br>; the blank line
  // between the sentences is two of them.
  EXPECT_EQ(content->text(), "QNBRunJob() failed.<br><br>The job type is not set.");
}

// A clicked link of a box with live links goes to the desktop's opener (a recording one on the test's PATH); a box
// without live links shows its markup as text.
TEST(TaskDialogView, AClickedLinkOpensItsAddress) {
  const std::string bin = testenv::freshDir("task-dialog-opener");
  const std::string record = bin + "/opened.txt";
  testenv::writeFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record + "'\n");
  // The file needs its execute permission, or a search of the PATH would pass it over.
  std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
  // The value is copied because setenv() may invalidate the pointer that getenv() returned.
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The test's folder goes in front, so that its xdg-open is found before one installed on the
  // desktop.
  setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
  dialog::TaskDialogRequest request;
  request.title = u"Brindle Professional";
  request.footer = u"<a href=\"https://www.example.com/\">Example</a>";
  request.hyperlinks = true;
  request.commonButtons = dialog::TDB_OK;
  ui::TaskDialogView view(request, ui::taskDialogButtons(request), dialog::defaultTaskAnswer(request));
  auto *footer = view.findChild<QLabel *>("FooterLbl");
  ASSERT_NE(footer, nullptr);
  EXPECT_TRUE(footer->textInteractionFlags() & Qt::LinksAccessibleByMouse);
  emit footer->linkActivated(QStringLiteral("https://www.example.com/"));
  // The record is read straight after the signal, so the opener has to have run to its end by the
  // time linkActivated returns.
  EXPECT_EQ(testenv::readFile(record), "https://www.example.com/\n");
  request.hyperlinks = false;
  ui::TaskDialogView plain(request, ui::taskDialogButtons(request), dialog::defaultTaskAnswer(request));
  EXPECT_EQ(plain.findChild<QLabel *>("FooterLbl")->textFormat(), Qt::PlainText);
  setenv("PATH", savedPath.c_str(), 1);
}

TEST(TaskDialogView, AScriptedAnswerComesBackWithTheBoxAndTheInput) {
  // The timer is set before the blocking call and fires once the dialog's event loop runs; by then
  // the dialog is the active modal widget.
  QTimer::singleShot(0, [] {
    auto *view = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(view, nullptr);
    view->findChild<QLineEdit *>("InputEdt")->setText("other.cfg");
    view->findChild<QCheckBox *>("VerificationChk")->setChecked(true);
    // The click comes last because it ends the dialog, and the answer is to hold the input and the
    // box as they were left before it.
    view->findChild<QPushButton *>("CustomBtn101")->click();
  });
  dialog::TaskDialogAnswer answer;
  EXPECT_TRUE(ui::showTaskDialog(fullRequest(), answer));
  EXPECT_EQ(answer.button, 101);
  EXPECT_TRUE(answer.verificationChecked);
  EXPECT_EQ(answer.inputText, u"other.cfg");
}

TEST(TaskDialogView, EscapeAnswersCancelOnlyWhereTheBoxHasIt) {
  struct Case {
    unsigned flags;
    int answer;
  };
  // OK/Cancel has a cancel answer, so Escape ends it with IDCANCEL although the second button is
  // made the default by a flag. Yes/No has none, so Escape must leave it open.
  for (const Case c : {Case{dialog::MB_OKCANCEL | dialog::MB_DEFBUTTON2, dialog::IDCANCEL},
                       Case{dialog::MB_YESNO, dialog::IDNO}}) {
    QTimer::singleShot(0, [c] {
      auto *view = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(view, nullptr);
      view->reject(); // Escape
      // Still visible means that Escape was refused; No then ends the box, giving IDNO. After an
      // accepted Escape this is skipped, as an OK/Cancel box has no NoBtn. The view can still be
      // asked here because the blocking call has not yet returned.
      if (view->isVisible()) view->findChild<QPushButton *>("NoBtn")->click();
    });
    EXPECT_EQ(ui::showMessageBox({nullptr, u"Brindle: Box", u"Text", c.flags}), c.answer) << c.flags;
  }
}

} // namespace
