// The back-ends of the editor's options (the font configuration's families, the sound program) and the error box of
// a failed engine call as the user sees it.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <string>

#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/editor_app_doubles.h"
#include "editor/app/qt/editor_backends.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/fs_probe.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/task_dialog_view.h"
#include "ui/qt/view_test_harness.h"

namespace {

// The names tested are those of the machine's own font setup: the fixed family has to resolve to
// DejaVu Sans Mono, and Courier New must not be installed.
TEST(EditorOptionsBackends, TheDefaultMonospaceFontIsTheFontConfigurationsFixedFamily) {
  QtEditorFontService fonts;
  EXPECT_EQ(fonts.defaultMonospaceFamily(), u"DejaVu Sans Mono");
  EXPECT_TRUE(fonts.hasFamily(u"DejaVu Sans Mono"));
  EXPECT_FALSE(fonts.hasFamily(u"Courier New"));
}

// PATH holds a folder with a fake sound program first while it lives.
class FakeSoundProgram {
 public:
  // The folder is put in PATH for the whole process, so the object has to exist before the sound
  // is played. Several of them must end in reverse order, as each puts back the PATH it found.
  explicit FakeSoundProgram(const char *name) {
    const char *path = std::getenv("PATH");
    previous_ = path ? path : "";
    folder_ = testenv::freshDir(std::string("sound-") + name);
    argumentsFile_ = folder_ + "/arguments";
    // The script writes one argument per line to a ".part" file and then renames it, so a reader
    // that sees the final name finds the complete text.
    testenv::writeFile(folder_ + "/" + name,
                       "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + argumentsFile_ + ".part'\nmv '" + argumentsFile_ +
                           ".part' '" + argumentsFile_ + "'\n");
    chmod((folder_ + "/" + name).c_str(), 0700);
    // Being first, the folder wins over an installed program of the same name, while the old
    // entries stay reachable for the script's mv.
    setenv("PATH", (folder_ + ":" + previous_).c_str(), 1);
  }
  ~FakeSoundProgram() { setenv("PATH", previous_.c_str(), 1); }
  // The arguments the program was started with, once it has written them (empty when it never ran).
  std::string arguments() const {
    // The program runs in a process of its own and may finish after the call that started it, so
    // the file is polled for up to ten seconds with events still handled.
    const uint64_t until = sysclock::tickCountMs() + 10000;
    while (fs::entryInfo(u16::fromUtf8(argumentsFile_)).kind != fs::EntryKind::file && sysclock::tickCountMs() < until)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    return fs::entryInfo(u16::fromUtf8(argumentsFile_)).kind == fs::EntryKind::file ? testenv::readFile(argumentsFile_)
                                                                                     : std::string();
  }

 private:
  std::string previous_, folder_, argumentsFile_;
};

TEST(EditorOptionsBackends, AKeySoundStartsTheSoundProgramOnTheFile) {
  FakeSoundProgram program("paplay");
  const std::string sound = testenv::freshDir("sounds") + "/key.oga";
  testenv::writeFile(sound, "OggS");
  EXPECT_FALSE(playSoundWithProgram(u16::fromUtf8(sound + ".missing"), true));
  EXPECT_TRUE(playSoundWithProgram(u16::fromUtf8(sound), true));
  // One line means exactly one argument, the file's path; a second argument would add a second
  // line.
  EXPECT_EQ(program.arguments(), sound + "\n");
}

TEST(EditorOptionsBackends, TheErrorBoxOfAFailedRunIsATaskDialogWithItsTitle) {
  editortest::FakeEngine engine;
  // The 30 is the number handed to reportEngineCallError below; this text becomes the last part of
  // the box's content.
  engine.strings[{30, 8007}] = u"The job type is not set.";
  dialog::setTaskPresenter(&ui::showTaskDialog);
  QString title, content, instruction, footer, picture;
  // Queued before the call because the box is modal: the lambda runs in the box's own event loop
  // and copies the texts out while the box still exists.
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    content = box->findChild<QLabel *>("ContentLbl")->text();
    instruction = box->findChild<QLabel *>("MainInstructionLbl")->text();
    footer = box->findChild<QLabel *>("FooterLbl")->text();
    picture = ui::screenshot(*box, "engine-call-error-run-job");
    // The click ends the modal loop, which lets reportEngineCallError return.
    box->findChild<QPushButton *>("OKBtn")->click();
  });
  reportEngineCallError(engineErrorRunJob, 30);
  // The presenter is shared by the whole process, so it is removed again for the tests that
  // follow.
  dialog::setTaskPresenter({});
  EXPECT_EQ(title, "Brindle: QNBRunJob() Failed");
  EXPECT_EQ(instruction, "Function failure.");
  EXPECT_EQ(content, "QNBRunJob() failed.<br><br>The job type is not set.");
  EXPECT_TRUE(footer.contains("contact Tarnwick Works LLC")) << footer.toStdString();
  EXPECT_FALSE(picture.isEmpty());
}

} // namespace
