// The engine's own windows as the editor shows them, with the built engine library and its dialogs library: the
// program export's file-name dialog, and the options dialog's Options menu (export, import and the question about
// values that run programs), driven by timers as a user would drive them.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/editor_config_handle.h"
#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/main_form.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

#ifdef BRD_ENGINE_DIR
namespace {

// Answers the modal windows that open while it lives, one step each in order: every 50 ms the newest visible dialog
// not yet handled is given to the next step.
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
      steps_[next_++](*dialog);
      return;
    }
  }
  bool handled(QDialog *dialog) const {
    for (QDialog *d : seen_)
      if (d == dialog) return true;
    return false;
  }

  std::vector<Step> steps_;
  std::vector<QDialog *> seen_;
  size_t next_ = 0;
  QTimer timer_;
};

// Presses the button of a task dialog named name ("OKBtn", "YesBtn", "NoBtn", ...).
void press(QDialog &dialog, const char *name) {
  auto *button = dialog.findChild<QAbstractButton *>(name);
  ASSERT_NE(button, nullptr) << name;
  button->click();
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
    window_->model().runIdle();
    window_->model().ready = true;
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

} // namespace
#endif // BRD_ENGINE_DIR
