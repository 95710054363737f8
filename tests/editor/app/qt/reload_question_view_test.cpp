// The question that a document whose file changed on disk raises, shown as the main window's task dialog.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "base/task_dialog.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/main_window_services.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/task_dialog_view.h"
#include "ui/qt/text_controls.h"
#include "ui/qt/view_test_harness.h"

namespace {

// Takes a document through an outside change of its file, with the question shown by the real Qt
// task dialog. The window registers itself as the main window services, so the box raised for the
// document ends in its messageBox, which passes it to the task dialog function and the presenter
// installed by the test. Time comes from this counter, which moves only when the test adds to it.
// The presenter and the tick source are process-wide and are put back at the end.
std::atomic<uint64_t> g_ticks{100000};
uint64_t ticks() { return g_ticks.load(); }

// A main window with one source view, whose boxes are the task dialogs of the dialog service.
class OneDocumentWindow : public QMainWindow, public MainWindowServices {
public:
  OneDocumentWindow() {
    edit = new QPlainTextEdit(this);
    setCentralWidget(edit);
    setMainWindowServices(this);
  }
  // Unregisters first, so that nothing can reach the window through the services while its members
  // and base classes are being destroyed.
  ~OneDocumentWindow() override { setMainWindowServices(nullptr); }

  void setStatusBarText(std::u16string_view, uint32_t) override {}
  int32_t messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                     std::u16string_view mainInstruction, TaskDialogParams *params) override {
    // A string view need not end in a null character, but the call below takes C strings, so each
    // text is copied.
    const std::u16string content(text), caption(title), instruction(mainInstruction);
    return KZTaskDialogMBW(this, content.c_str(), caption.c_str(), flags, instruction.c_str(), params);
  }
  fileinfoclass *getCurrentFileInfo() override { return document.get(); }
  bool isActiveForm() const override { return true; }

  QPlainTextEdit *edit = nullptr;
  // Its control wraps the text document of the edit box. As a member it is destroyed before the
  // base class deletes the edit box.
  std::unique_ptr<fileinfoclass> document;
};

// A missing label yields a text such as "<no ContentLbl>", so the failed comparison names it
// instead of a null pointer being followed.
QString labelText(const QWidget &view, const char *name) {
  const auto *label = view.findChild<QLabel *>(name);
  return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

TEST(ReloadQuestionView, AFileChangedOnDiskAsksWhetherToReload) {
  dialog::setTaskPresenter(ui::showTaskDialog);
  sysclock::setTickSource(ticks);
  const std::string path = testenv::freshDir("reload") + "/page.html";
  testenv::writeFile(path, "<p>as opened</p>");
  {
    OneDocumentWindow window;
    window.document =
        std::make_unique<fileinfoclass>(nullptr, std::make_unique<ui::TextDocumentControl>(window.edit->document()));
    fileinfoclass &document = *window.document;
    document.file.path = u16::fromUtf8(path);
    document.file.isLocalFile = 1;
    DocumentLoadRequest request;
    request.fileName = document.file.path;
    ASSERT_EQ(document.loadFile(request), 0);
    window.resize(640, 360);
    window.show();
    EXPECT_EQ(window.edit->toPlainText(), "<p>as opened</p>");
    // The file is still as loaded, so the result is 0 and no question may appear: nothing here
    // would answer it.
    EXPECT_EQ(offerReloadOfChangedDocument(document), 0);

    testenv::writeFile(path, "<p>changed by another program</p>");
    // Goes from 100000 to 101000, since no time passes between the two calls by itself.
    g_ticks += 1000;
    bool asked = false;
    // Set up before the call that raises the modal dialog, and run by that dialog's event loop.
    QTimer::singleShot(0, [&] {
      auto *view = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(view, nullptr);
      // A failed ASSERT leaves just this lambda, so the flag lets the test itself check that the
      // question came up.
      asked = true;
      EXPECT_EQ(view->windowTitle(), "Brindle: Reload Document?");
      EXPECT_EQ(labelText(*view, "MainInstructionLbl"), "Reload document?");
      EXPECT_EQ(labelText(*view, "ContentLbl"),
                QString::fromStdString("Document " + path + " has changed on disk. Reload?"));
      EXPECT_FALSE(ui::screenshot(*view, "reload-question").isEmpty());
      auto *yes = view->findChild<QPushButton *>("CustomBtn100");
      ASSERT_NE(yes, nullptr);
      EXPECT_EQ(yes->text(), "&Yes");
      EXPECT_NE(view->findChild<QPushButton *>("CustomBtn101"), nullptr);
      EXPECT_EQ(view->findChild<QPushButton *>("OKBtn"), nullptr);
      yes->click();
    });
    // The result is 2 once Yes has reloaded the text, against 0 for the unchanged file.
    EXPECT_EQ(offerReloadOfChangedDocument(document), 2);
    EXPECT_TRUE(asked);
    EXPECT_EQ(window.edit->toPlainText(), "<p>changed by another program</p>");
    // The document goes while the window is still registered as the services.
    window.document.reset();
  }
  sysclock::setTickSource(nullptr);
  dialog::setTaskPresenter(nullptr);
}

} // namespace
