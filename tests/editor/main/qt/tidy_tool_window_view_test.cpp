// The HTML Tidy tool (job type 12) from the main window, with the built engine and dialogs libraries and Debian's
// tidy: the engine's first window of the run is the Tidy window of the dialogs library, which a person drives, and
// OK or Cancel decide what the edit view holds.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/validate_document.h"
#include "editor/main/main_window_model.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/main_form.h"
#include "platform/text.h"
#include "support/test_env.h"

#ifdef BRD_ENGINE_DIR
namespace {

constexpr int32_t jobTidyWithWindow = 12;

// The main window over its own copies of the built engine and dialogs libraries (a library is loaded once per
// process and shut down with the state), with a page of the test's folder open.
class TidyFromMainWindow : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = testenv::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char *library : {"/qnbvalidatorV260-x64.so", "/qnbdialogsV260-x64.so"})
      std::filesystem::copy_file(std::string(BRD_ENGINE_DIR) + library, folder_ + library);
    // The program's schemes beside it, as the build puts them beside brd260.
    std::filesystem::create_directory_symlink(BRD_DATA_DIR "/ParserSchemes", folder_ + "/ParserSchemes");
    page_ = folder_ + "/page.html";
    testenv::writeFile(page_, "<p>a<b>b</p>\n");
    globals_ = editortest::makeGlobals();
    globals_->config.programFolder.setString(u16::fromUtf8(folder_).c_str());
    window_ = makeMainWindow(*globals_);
    window_->model().runIdle();
    window_->model().ready = true;
    ASSERT_EQ(window_->openFile(QString::fromStdString(page_)), 0);
  }
  void TearDown() override {
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
  }

  bool dialogsLoaded() const {
    void *library = dlopen((folder_ + "/qnbdialogsV260-x64.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
  }

  // Runs the tool on the page; when the Tidy window shows, act runs in it (from a timer of its modal loop).
  int32_t runTidy(const std::function<void(QDialog &)> &act) {
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<QDialog *>(widget);
        if (!form || form->objectName() != QLatin1String("HTMLTidyForm") || !form->isVisible()) continue;
        timer.stop();
        ++windowsShown_;
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        act(*form);
        if (form->isVisible()) form->reject(); // a test that failed inside leaves no modal loop behind
        return;
      }
    });
    timer.start();
    return runToolOnDocument(editorGlobals(), 0, jobTidyWithWindow, toolflags::replaceText);
  }

  QString editText() { return window_->currentEditView()->toPlainText(); }

  editortest::BoxRecorder boxes_;
  std::string folder_;
  std::string page_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
  int windowsShown_ = 0;
};

TEST_F(TidyFromMainWindow, OkAfterTagsInUppercaseAndF5PutsTheTidiedPageInTheEditView) {
  EXPECT_FALSE(dialogsLoaded()) << "no engine window was asked for yet";
  QString shown;
  const int32_t answer = runTidy([&](QDialog &form) {
    auto *override = form.findChild<QCheckBox *>(QStringLiteral("OverrideCheckBox"));
    auto *upper = form.findChild<QAction *>(QStringLiteral("TagsUppercase"));
    ASSERT_TRUE(override && upper);
    if (!override->isChecked()) override->click();
    if (!upper->isChecked()) upper->trigger();
    QTest::keyClick(&form, Qt::Key_F5);
    shown = form.findChild<QPlainTextEdit *>(QStringLiteral("TidyOutputEdit"))->toPlainText();
    form.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
  });
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(windowsShown_, 1);
  EXPECT_TRUE(dialogsLoaded());
  EXPECT_TRUE(shown.contains(QStringLiteral("<B>b</B>"))) << shown.toStdString();
  const QString text = editText();
  EXPECT_TRUE(text.contains(QStringLiteral("<B>b</B>"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("<BODY>"))) << text.toStdString();
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(TidyFromMainWindow, CancelLeavesTheDocumentAsItWas) {
  const QString before = editText();
  const int32_t answer = runTidy([](QDialog &form) {
    form.findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
  });
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(windowsShown_, 1);
  EXPECT_EQ(editText(), before);
  EXPECT_EQ(editText().toStdString(), testenv::readFile(page_));
  EXPECT_FALSE(window_->currentEditView()->document()->isModified());
}

} // namespace
#endif // BRD_ENGINE_DIR
