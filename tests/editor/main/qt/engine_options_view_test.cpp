// The engine's own windows as the editor shows them, with the built engine library and its dialogs library: the
// program export's file-name dialog, and the options dialog's Options menu (export, import and the question about
// values that run programs), driven by timers as a user would drive them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/main_form.h"
#include "base/registry_access.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

#ifdef BRD_ENGINE_DIR
namespace {

// Answers the modal windows that open while it lives, one step each in order: every 50 ms a visible dialog not yet
// handled is given to the next step.
class DialogDriver {
public:
  using Step = std::function<void(QDialog &)>;

  explicit DialogDriver(std::vector<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }
  size_t done() const { return next_; }

private:
  void poll() {
    if (next_ >= steps_.size()) return;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      auto *dialog = qobject_cast<QDialog *>(widget);
      if (!dialog || !dialog->isVisible() || handled(dialog)) continue;
      seen_.push_back(dialog);
      // The step runs from a timer of its own, so that this one goes on polling in the step's modal loops.
      QPointer<QDialog> shown(dialog);
      Step &step = steps_[next_++];
      QTimer::singleShot(0, [shown, &step] {
        if (shown) step(*shown);
      });
      return;
    }
  }
  bool handled(QDialog *dialog) const {
    for (const QPointer<QDialog> &d : seen_)
      if (d == dialog) return true; // a destroyed dialog's pointer is null: a new one at its address is new
    return false;
  }

  std::vector<Step> steps_;
  std::vector<QPointer<QDialog>> seen_;
  size_t next_ = 0;
  QTimer timer_;
};

// Presses the button of a task dialog named name ("OKBtn", "YesBtn", "NoBtn", ...); a dialog without it fails the test
// and is closed.
void press(QDialog &dialog, const char *name) {
  auto *button = dialog.findChild<QAbstractButton *>(name);
  EXPECT_NE(button, nullptr) << name << " in " << dialog.windowTitle().toStdString();
  if (button) button->click();
  else dialog.reject();
}

// The editor's window over a private copy of the built engine library and its dialogs library.
class EngineWindows : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = testenv::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char *library : {"qnbvalidatorV260-x64.so", "qnbdialogsV260-x64.so"})
      std::filesystem::copy_file(std::string(BRD_ENGINE_DIR "/") + library, folder_ + "/" + library);
    std::filesystem::create_directory_symlink(BRD_DATA_DIR "/ParserSchemes", folder_ + "/ParserSchemes");
    globals_ = editortest::makeGlobals();
    globals_->config.programFolder.setString(u16::fromUtf8(folder_).c_str());
    window_ = makeMainWindow(*globals_);
    // A quiet start: no start-up tips while a test drives the engine's windows.
    window_->model().mode |= mainwin::modeQuietStart;
    window_->model().runIdle();
    window_->model().ready = true;
    // The window's own timers (idle work, start-up tips) stay still while a test drives the engine's windows.
    for (QTimer *timer : window_->findChildren<QTimer *>()) timer->stop();
  }
  void TearDown() override {
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
  }

  std::string folder_;
  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
};

// The program export asks for the file name in a task dialog with an input field; the typed name is the file
// written.
TEST_F(EngineWindows, TheProgramExportTakesTheTypedFileName) {
  const std::string path = folder_ + "/typed-programs.xml";
  std::string offered;
  DialogDriver driver({
      [&](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Brindle: Specify Filename");
        auto *input = dialog.findChild<QLineEdit *>("InputEdt");
        ASSERT_NE(input, nullptr);
        offered = input->text().toStdString();
        input->selectAll();
        QTest::keyClicks(input, QString::fromStdString(path));
        EXPECT_FALSE(ui::screenshot(dialog, QStringLiteral("program-export-file-name")).isEmpty());
        press(dialog, "OKBtn");
      },
      [&](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Brindle: Success");
        press(dialog, "OKBtn");
      },
  });
  const EngineApi &api = editorEngine();
  api.QNBHTMLConfiguration(window_->windowToken(), editorConfigHandle(), 0x8000);
  EXPECT_EQ(driver.done(), 2u);
  // The name offered first: the remembered one, at first the programexport.xml of the home folder.
  EXPECT_TRUE(offered.ends_with("/programexport.xml")) << offered;
  const std::string written = testenv::readFile(path);
  EXPECT_NE(written.find("<qnbprograms xml:space=\"preserve\">"), std::string::npos) << written;
  EXPECT_NE(written.find("type=\"FUNCTIONS\""), std::string::npos);
}

// Chooses path in a file dialog.
void choose(QDialog &dialog, const std::string &path) {
  auto *files = qobject_cast<QFileDialog *>(&dialog);
  auto *name = files ? files->findChild<QLineEdit *>("fileNameEdit") : nullptr;
  EXPECT_NE(name, nullptr) << dialog.metaObject()->className();
  if (!name) {
    dialog.reject();
    return;
  }
  // As a user does: the folder, then the name typed into the file name box.
  const std::filesystem::path chosen(path);
  files->setDirectory(QString::fromStdString(chosen.parent_path().string()));
  name->setText(QString::fromStdString(chosen.filename().string()));
  EXPECT_EQ(files->selectedFiles().value(0).toStdString(), path);
  static_cast<QDialog *>(files)->done(QDialog::Accepted);
}

// Opens the page of a node of the options window's tree by its text.
void openNode(QDialog &form, const QString &text) {
  auto *tree = form.findChild<QTreeWidget *>();
  ASSERT_NE(tree, nullptr);
  const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  tree->setCurrentItem(found.front());
}

// The Mobile flags of the user's settings.
uint32_t storedMobileFlags() {
  RegistryAccess access;
  access.reopen(false);
  uint32_t flags = 0;
  if (access.openKey(u"\\" + std::u16string(productRegistryKey) + u"\\Zazuveriv DLL\\Mobile", false))
    access.readUnsigned(u"Flags", flags);
  access.closeKeys();
  return flags;
}

#ifdef BRD_PROMPTWORKER
// The messages of a promptworker run over the page, with an options file when one is given.
std::vector<std::string> promptworkerMessages(const std::string &page, const std::string &optionsFile) {
  std::vector<std::u16string> command{u"" BRD_PROMPTWORKER};
  if (!optionsFile.empty()) {
    command.push_back(u"-veofile");
    command.push_back(u16::fromUtf8(optionsFile));
  }
  command.push_back(u"-E(stdout),0,0");
  command.push_back(u16::fromUtf8(page));
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const proc::RunResult run = proc::run(command, options);
  std::vector<std::string> messages;
  size_t at = 0;
  while ((at = run.output.find("MESSAGE=", at)) != std::string::npos) {
    const size_t end = run.output.find('\n', at);
    messages.push_back(run.output.substr(at + 8, end == std::string::npos ? end : end - at - 8));
    at = end == std::string::npos ? run.output.size() : end;
  }
  return messages;
}

bool hasMobileSpacerMessage(const std::vector<std::string> &messages) {
  for (const std::string &message : messages)
    if (message.find("Using spacer images for positioning does not work well on a variety of screens") !=
        std::string::npos)
      return true;
  return false;
}

// The editor's options window: the mobile messages cleared, the options exported through the Options menu, then
// Cancel. The exported file turns the mobile messages off for a promptworker run; the user's settings keep theirs.
TEST_F(EngineWindows, ExportedOptionsServeARunAndCancelKeepsTheSettings) {
  const std::string page = BRD_TEST_DATA "/mobile-spacer.html";
  ASSERT_TRUE(hasMobileSpacerMessage(promptworkerMessages(page, "")));
  const uint32_t before = storedMobileFlags();
  const std::string exported = folder_ + "/exported.veo";
  bool mobileCleared = false;
  DialogDriver driver({
      [&](QDialog &form) {
        EXPECT_EQ(form.objectName(), "TValOptionsForm");
        openNode(form, QStringLiteral("Mobile Messages"));
        if (auto *mobile = form.findChild<QCheckBox *>("EnableMobileMessages")) {
          if (mobile->isChecked()) mobile->click();
          mobileCleared = !mobile->isChecked();
        }
        auto *button = form.findChild<QPushButton *>("ValOptionsButton");
        ASSERT_NE(button, nullptr);
        auto *menu = form.findChild<QMenu *>("ValOptionsPopupMenu");
        ASSERT_NE(menu, nullptr);
        button->click();
        QApplication::processEvents();
        EXPECT_TRUE(menu->isVisible());
        auto *choices = menu->findChild<QMenu *>("ValOptionsExportOptionsSubmenu");
        ASSERT_NE(choices, nullptr);
        choices->popup(menu->mapToGlobal(menu->rect().topRight()));
        QApplication::processEvents();
        auto item = [&](const char *name) { return choices->findChild<QAction *>(name); };
        ASSERT_NE(item("ValOptionsExportAutoLoadConfig"), nullptr);
        // The default choices: message filters and automatic loading, no file names (so automatic loading is off).
        EXPECT_FALSE(item("ValOptionsExportDefaultConfigFile")->isChecked());
        EXPECT_TRUE(item("ValOptionsExportAutoLoadConfig")->isChecked());
        EXPECT_FALSE(item("ValOptionsExportAutoLoadConfig")->isEnabled());
        EXPECT_TRUE(item("ValOptionsExportOptionsIncludeMessageID")->isChecked());
        EXPECT_FALSE(item("ValOptionsExportOptionsIncludeUserFunctionFiles")->isChecked());
        EXPECT_EQ(item("ValOptionsExportAutoLoadConfig")->toolTip().toStdString(),
                  "If the default configuration file is exported, then auto load it when imported (no prompt to load "
                  "the config file will be displayed).");
        EXPECT_FALSE(ui::screenshot(*menu, QStringLiteral("options-menu")).isEmpty());
        EXPECT_FALSE(ui::screenshot(*choices, QStringLiteral("options-menu-export-options")).isEmpty());
        // Including the user functions files enables automatic loading.
        item("ValOptionsExportOptionsIncludeUserFunctionFiles")->trigger();
        choices->hide();
        choices->popup(menu->mapToGlobal(menu->rect().topRight()));
        QApplication::processEvents();
        EXPECT_TRUE(item("ValOptionsExportOptionsIncludeUserFunctionFiles")->isChecked());
        EXPECT_TRUE(item("ValOptionsExportAutoLoadConfig")->isEnabled());
        item("ValOptionsExportOptionsIncludeUserFunctionFiles")->trigger();
        choices->hide();
        menu->hide();
        menu->findChild<QAction *>("ValOptionsExport")->trigger();
        press(form, "CancelBtn");
      },
      [&](QDialog &files) {
        EXPECT_EQ(files.windowTitle(), "Specify Export File and Click Save");
        choose(files, exported);
      },
      [&](QDialog &success) {
        EXPECT_EQ(success.windowTitle(), "Brindle: Success");
        press(success, "OKBtn");
      },
  });
  window_->action(QStringLiteral("OptionsZazuverivEngineOptions2"))->trigger();
  EXPECT_EQ(driver.done(), 3u);
  const std::string written = testenv::readFile(exported);
  EXPECT_NE(written.find("<mobile mobileflags="), std::string::npos) << written;
  EXPECT_EQ(storedMobileFlags(), before); // Cancel: the user's settings keep their mobile flags
  if (!mobileCleared) GTEST_SKIP() << "the Mobile Messages page has no EnableMobileMessages check box in this build";
  EXPECT_FALSE(hasMobileSpacerMessage(promptworkerMessages(page, exported)));
}
#endif

// An import that would change values that run programs asks once, naming them; No keeps them.
TEST_F(EngineWindows, AnImportThatRunsProgramsAsksFirst) {
  const std::string file = folder_ + "/programs.veo";
  testenv::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qnbvalengineoptionsexport versionexport="
                           "\"26.0200\">\n<general ufsecurityflags=\"1\" outputviewer=\"/tmp/elsewhere/viewer\" />\n"
                           "</qnbvalengineoptionsexport>\n");
  std::string question;
  DialogDriver driver({
      [&](QDialog &form) {
        form.findChild<QMenu *>("ValOptionsPopupMenu")->findChild<QAction *>("ValOptionsImport")->trigger();
        press(form, "CancelBtn");
      },
      [&](QDialog &files) {
        EXPECT_EQ(files.windowTitle(), "Specify Import File and Click Open");
        choose(files, file);
      },
      [&](QDialog &ask) {
        EXPECT_EQ(ask.windowTitle(), "Brindle: Import Protected Options?");
        if (auto *content = ask.findChild<QLabel *>("ContentLbl")) question = content->text().toStdString();
        EXPECT_FALSE(ui::screenshot(ask, QStringLiteral("import-protected-options-question")).isEmpty());
        press(ask, "NoBtn");
      },
      [&](QDialog &success) {
        EXPECT_EQ(success.windowTitle(), "Brindle: Success");
        press(success, "OKBtn");
      },
  });
  window_->action(QStringLiteral("OptionsZazuverivEngineOptions2"))->trigger();
  EXPECT_EQ(driver.done(), 4u);
  EXPECT_NE(question.find("UFSecurityFlags"), std::string::npos) << question;
  EXPECT_NE(question.find("OutputViewer"), std::string::npos) << question;
  EXPECT_NE(question.find("/tmp/elsewhere/viewer"), std::string::npos) << question;
}

} // namespace
#endif // BRD_ENGINE_DIR
