// The text services of the main window end to end, with the built engine library and its default configuration:
// the engine's lower-case tool as major changes undone and redone, and F7 sharing its words with F6.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/state/spell_check_callbacks.h"
#include "editor/app/documents/validate_document.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_text_services.h"
#include "editor/main/qt/main_form.h"
#include "platform/dialog.h"
#include "platform/spell.h"
#include "platform/text.h"

#ifdef BRD_ENGINE_DIR
namespace {

constexpr int32_t lowerCaseTool = 1; // the engine's job type that lower-cases tags and attribute names
constexpr int idYes = 6;

// Loads the engine once for the suite and keeps it in static members, while each test gets its own
// dialog presenter and its own list of shown requests. The tests open a real file in a window, run
// commands on it and compare the view text, the dialogs or the saved bytes.
class TextServicesEndToEnd : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    globals = editortest::makeGlobals();
    // The result is kept instead of checked here; SetUp asserts it, so a failed load shows up as a
    // failure of each test.
    loaded = editortest::loadEngineCopy(*globals, "text-services-engine", BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so");
  }
  static void TearDownTestSuite() {
    globals.reset();
    setEditorEngine(EngineApi());
  }
  void SetUp() override {
    ASSERT_TRUE(loaded);
    // The presenter captures this, so TearDown has to remove it before the fixture goes. It gives
    // the default answer, but presses Yes wherever a request offers that button.
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      answer.button = dialog::defaultTaskAnswer(request);
      if (request.commonButtons & dialog::TDB_YES) answer.button = idYes;
      return true;
    });
  }
  void TearDown() override { dialog::setTaskPresenter({}); }

  std::unique_ptr<TBRDQEForm> window(const QString &file) {
    auto form = std::make_unique<TBRDQEForm>();
    form->model().runIdle();
    form->model().ready = true;
    // EXPECT is used here and in the file helpers because the ASSERT macros return without a value
    // and do not compile in a function that returns one.
    EXPECT_EQ(form->openFile(file), 0);
    form->show();
    form->currentEditView()->setFocus();
    QApplication::processEvents();
    return form;
  }

  static QString writeFile(const QString &name, const QByteArray &bytes) {
    const QString path = qEnvironmentVariable("TMPDIR") + "/" + name;
    // The local QFile closes when the function returns, so the bytes are on disk before a window
    // opens the path. Without the Text flag, CR and LF are written as given.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
  }

  static QByteArray readFile(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  // The current document's message of misspelled words after a validation through F6 (empty: none).
  static std::u16string misspelledAfterF6(TBRDQEForm &form) {
    EXPECT_TRUE(form.runCommand(mainwin::cmd::validateIt));
    fileinfoclass *document = form.currentFileInfo();
    // Messages are imported just when the list is still empty, so that a list already filled is
    // not imported a second time.
    if (document->results.messages.items.empty()) document->importMessages();
    for (const auto &message : document->results.messages.items)
      if (message->text.find(u"misspelled") != std::u16string::npos) return message->text;
    // An empty result contains no word at all, so a search in it gives npos, which the check after
    // F7 accepts.
    return {};
  }

  static inline std::unique_ptr<EditorGlobals> globals;
  static inline bool loaded = false;
  std::vector<dialog::TaskDialogRequest> shown;
};

TEST_F(TextServicesEndToEnd, TwoToolRunsUndoneAndOneRedoneSaveTheRedoneTextWithItsLineEnds) {
  const QString path = writeFile("major-changes.html", "<P>One</P>\r\n<DIV>two</DIV>\r\n");
  std::unique_ptr<TBRDQEForm> form = window(path);
  ASSERT_EQ(runToolOnDocument(editorGlobals(), 0, lowerCaseTool, toolflags::replaceText), 0);
  // The view text has a bare LF at each break even though the file has CRLF; the original ends are
  // checked in the saved bytes at the end.
  EXPECT_EQ(form->currentEditView()->toPlainText(), "<p>One</p>\n<div>two</div>\n");
  // An edit, and the tool again.
  QTextCursor end = form->currentEditView()->textCursor();
  // The insertion starts after the last line break, so the new last line has no line end, and the
  // saved file must not gain one.
  end.movePosition(QTextCursor::End);
  end.insertText("<B>three</B>");
  ASSERT_EQ(runToolOnDocument(editorGlobals(), 0, lowerCaseTool, toolflags::replaceText), 0);
  EXPECT_EQ(form->currentEditView()->toPlainText(), "<p>One</p>\n<div>two</div>\n<b>three</b>");
  // A tool run leaves the version before it in undoState; the undo below depends on that link.
  fileinfoclass *second = form->currentFileInfo();
  ASSERT_NE(second->undoState, nullptr);

  // Undo past the view's steps: the last major change, then the one before it (the edit's text goes with it).
  form->currentEditView()->document()->clearUndoRedoStacks();
  // Emptied so that front() below is the question asked by this undo and not an earlier dialog.
  shown.clear();
  ASSERT_TRUE(form->runCommand(mainwin::cmd::editUndo));
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(u16::toUtf8(shown.front().content).starts_with("Are you sure you want to undo \"")) <<
      u16::toUtf8(shown.front().content);
  // The tag typed between the two runs is upper-case again while the first run's result stays: one
  // undo took back one run.
  EXPECT_EQ(form->currentEditView()->toPlainText(), "<p>One</p>\n<div>two</div>\n<B>three</B>");
  form->currentEditView()->document()->clearUndoRedoStacks();
  ASSERT_TRUE(form->runCommand(mainwin::cmd::editUndo));
  EXPECT_EQ(form->currentEditView()->toPlainText(), "<P>One</P>\n<DIV>two</DIV>\n");
  // The oldest version has nothing before it, so the chain ends in null.
  EXPECT_EQ(form->currentFileInfo()->undoState, nullptr);

  // Redo one, and save.
  ASSERT_TRUE(form->runCommand(mainwin::cmd::editRedo));
  EXPECT_EQ(form->currentEditView()->toPlainText(), "<p>One</p>\n<div>two</div>\n<B>three</B>");
  EXPECT_EQ(form->documents().documents().size(), 1u) << "every version in the same tab";
  ASSERT_TRUE(form->runCommand(mainwin::cmd::fileSave));
  // The first two lines regain CRLF after two undos and a redo, and the last line stays without an
  // end.
  EXPECT_EQ(readFile(path), QByteArray("<p>One</p>\r\n<div>two</div>\r\n<B>three</B>"));
}

TEST_F(TextServicesEndToEnd, F7AddsAWordThatTheNextF6KnowsToo) {
  if (!spell::dictionaryInstalled(u"en_US")) GTEST_SKIP() << "no en_US dictionary";
  const QString path = writeFile("spelling.html",
                                 "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>A page</title>\n</head>\n"
                                 "<body>\n<p>The zorblaxen are here.</p>\n</body>\n</html>\n");
  std::unique_ptr<TBRDQEForm> form = window(path);
  const std::u16string before = misspelledAfterF6(*form);
  EXPECT_NE(before.find(u"zorblaxen"), std::u16string::npos) << u16::toUtf8(before);

  // F7: the Spelling dialog stops at the misspelt word, which is added.
  QStringList reported;
  // A named std::function, because the lambda has to pass itself to the next timer. It rearms
  // before the click and stops once no Spelling dialog is in front, so it would answer and record
  // a second word too.
  std::function<void()> answer = [&] {
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || dialog->objectName() != "SpellingDialog") return;
    reported << dialog->findChild<QLineEdit *>("SpellingWord")->text();
    QTimer::singleShot(0, answer);
    dialog->findChild<QPushButton *>("SpellingAdd")->click();
  };
  // Queued before the command: the modal dialog blocks runCommand, and the timer fires in the
  // dialog's own event loop.
  QTimer::singleShot(0, answer);
  ASSERT_TRUE(form->runCommand(mainwin::cmd::toolsSpellCheck));
  EXPECT_EQ(reported, QStringList{"zorblaxen"});
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(u16::toUtf8(shown.back().content), "The spell check is complete.");

  const std::u16string after = misspelledAfterF6(*form);
  EXPECT_EQ(after.find(u"zorblaxen"), std::u16string::npos) << u16::toUtf8(after);

  // The engine's spelling service asks the window for its options (the request Options > Spelling Options makes).
  int asked = 0;
  setEditorSpellOptions([&asked] { ++asked; });
  ASSERT_NE(editorEngine().QNBSpellCheckW, nullptr);
  EXPECT_EQ(editorEngine().QNBSpellCheckW(31000), 0);
  // The callback refers to the local counter, so it is taken out before that counter goes out of
  // scope.
  setEditorSpellOptions({});
  EXPECT_EQ(asked, 1);
}

} // namespace
#endif
