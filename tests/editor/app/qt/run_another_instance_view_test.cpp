// The question of a start without command line while an editor runs, as the task dialog shows it.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

#include "../editor_test_support.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/lifecycle/instance_channel.h"
#include "platform/dialog.h"
#include "platform/editor_channel.h"
#include "support/fake_channel_endpoint.h"
#include "ui/qt/task_dialog_view.h"
#include "ui/qt/view_test_harness.h"

namespace {

// Answers No to the question raised by handOverToRunningEditor, then checks the returned code and
// the frame sent to the other editor, whose part a fake endpoint plays. The dialog blocks the test
// in its own event loop, so a timer queued beforehand inspects and clicks it from inside that
// loop. Labels are read by object name through labelText, which gives a marker such as "<no
// ContentLbl>" for a missing label, so a comparison fails with that name instead of crashing on
// null.
QString labelText(const QWidget &view, const char *name) {
  const auto *label = view.findChild<QLabel *>(name);
  return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

TEST(RunAnotherInstanceView, NoHandsOverToTheRunningEditor) {
  auto globals = editortest::makeGlobals();
  globals->earlyFlags.flags2V45 = askRunAnotherInstance;
  testenv::FakeChannelEndpoint editor(editorchannel::editorAddress(u""));
  ASSERT_TRUE(editor.listening());
  dialog::setTaskPresenter(ui::showTaskDialog);
  bool asked = false;
  // Has to be queued before the call below, which does not return until the dialog is closed.
  QTimer::singleShot(0, [&] {
    auto *view = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(view, nullptr);
    asked = true;
    EXPECT_EQ(view->windowTitle(), "Brindle: Run Another Instance?");
    EXPECT_EQ(labelText(*view, "MainInstructionLbl"), "Run another instance?");
    EXPECT_TRUE(labelText(*view, "ContentLbl").startsWith("Another instance of Brindle is already running."));
    EXPECT_FALSE(ui::screenshot(*view, "run-another-instance").isEmpty());
    auto *no = view->findChild<QPushButton *>("NoBtn");
    ASSERT_NE(no, nullptr);
    EXPECT_NE(view->findChild<QPushButton *>("YesBtn"), nullptr);
    no->click();
  });
  EXPECT_EQ(handOverToRunningEditor(*globals), exitHandedOver);
  // A failed ASSERT in the timer leaves just the lambda, so this flag shows that the question
  // really appeared.
  EXPECT_TRUE(asked);
  dialog::setTaskPresenter(nullptr);
  const std::vector<editorchannel::Received> &frames = editor.finish();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].entries, (std::vector<editorchannel::Entry>{{u"-BringToFront", u""}}));
}

} // namespace
