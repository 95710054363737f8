// A box of the update check's answer as the user sees it: an information box with a footer whose address of the
// maker's site is a link.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "editor/app/windows/update_check.h"
#include "platform/dialog.h"
#include "ui/qt/task_dialog_view.h"
#include "ui/qt/view_test_harness.h"

namespace {

// Parses a ready-made answer text and checks the information box it leads to. The first setting
// supplies a footer, which the message after it then shows. The box is modal, so a timer queued
// before the parsing copies its texts and clicks OK from within the box's event loop; the
// comparisons follow once the box is closed and the presenter is reset.
TEST(UpdateCheckView, AnInformationBoxWithItsFooter) {
  dialog::setTaskPresenter(&ui::showTaskDialog);
  QString title, instruction, footer, picture;
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    instruction = box->findChild<QLabel *>("MainInstructionLbl")->text();
    footer = box->findChild<QLabel *>("FooterLbl")->text();
    picture = ui::screenshot(*box, "update-check-information");
    box->findChild<QPushButton *>("OKBtn")->click();
  });
  EditorUpdateCheckHost host(nullptr);
  UpdateCheckState state;
  // In the answer, "\\n" is a backslash and the letter n inside one setting, while "\n" ends a
  // line of the answer. The footer thus has two lines but remains one setting.
  parseUpdateCheckResponse(state, host,
                           readUpdateCheckResponse("KZTDINFOSETFOOTERINFOONCE=What is new: "
                                                   "https://www.tarnwickworks.example/news\\nThank you for using Brindle.\n"
                                                   "DISPLAYINFOMESSAGE=Brindle Professional 26.0300 is available.\n"));
  dialog::setTaskPresenter({});
  EXPECT_EQ(title, "Brindle: Information (Update Check)");
  EXPECT_EQ(instruction, "Brindle Professional 26.0300 is available.");
  // The address arrives as plain text and must have become an anchor; the closing quote right
  // after "news" shows that the line break was not taken into the link.
  EXPECT_TRUE(footer.contains("<a href=\"https://www.tarnwickworks.example/news\">")) << footer.toStdString();
  EXPECT_FALSE(picture.isEmpty());
}

} // namespace
