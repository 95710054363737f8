// What the window shows after the editing commands: Paste with an empty clipboard says so on the status line, the
// Dynamic Help item forgets a name found in another document, the caret panel follows a Find, Replace All leaves the
// view where it was, and going to a message brings its line into the middle of the view.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/common/main_window_services.h"
#include "editor/main/command_table.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/form_help.h"
#include "editor/main/qt/form_search.h"
#include "editor/main/qt/form_text_services.h"
#include "editor/main/qt/form_tools.h"
#include "editor/main/qt/main_form.h"
#include "platform/clock.h"
#include "platform/spell.h"
#include "support/test_env.h"
#include "ui/qt/text_controls.h"
#include "ui/qt/view_test_harness.h"

namespace {

using namespace mainwin;

QString writePage(const std::string &folder, const char *name, const std::string &text) {
  testenv::writeFile(folder + "/" + name, text);
  return QString::fromStdString(folder + "/" + name);
}

class EditingFeedback : public ::testing::Test {
 protected:
  void start(bool engine) {
    globals_ = editortest::makeGlobals();
    if (engine) {
#ifdef BRD_ENGINE_DIR
      ASSERT_TRUE(editortest::loadEngineCopy(*globals_, "editing-feedback-" + std::to_string(++starts_),
                                             std::string(BRD_ENGINE_DIR) + "/qnbvalidatorV260-x64.so", {}));
#endif
    }
    window_ = engine ? makeMainWindow(*globals_) : std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
    window_->model().runIdle();
    window_->model().ready = true;
    window_->resize(900, 700);
    window_->show();
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
  }
  void TearDown() override {
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
  }
  QString statusText() const { return window_->findChild<QLabel *>("StatusBar_MainText")->text(); }
  QString caretPanel() const { return window_->statusBar()->findChild<QLabel *>("StatusBar_Location")->text(); }

  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
  int starts_ = 0;
};

// Paste with nothing on the clipboard: the status line says so, and no window waits for an answer (the first three
// pastes look at the clipboard, each the same way).
TEST_F(EditingFeedback, PasteWithAnEmptyClipboardSaysSoOnTheStatusLineWithoutAWindow) {
  start(false);
  window_->runCommand(cmd::fileNew);
  window_->currentEditView()->setFocus();
  QApplication::processEvents();
  // A clipboard that answers, with nothing in it (one that gives no answer at all is a locked one).
  QApplication::clipboard()->setMimeData(new QMimeData);
  for (int paste = 0; paste < 3; ++paste) {
    bool windowShown = false;
    QTimer::singleShot(0, [&] {
      if (QWidget *modal = QApplication::activeModalWidget()) {
        windowShown = true;
        modal->close();
      }
    });
    window_->setStatusBarText(u"", 0);
    window_->runCommand(cmd::editPaste);
    QApplication::processEvents();
    EXPECT_FALSE(windowShown) << paste;
    EXPECT_TRUE(statusText().contains("the clipboard contains no text.")) << statusText().toStdString();
    EXPECT_FALSE(statusText().contains("security")) << statusText().toStdString();
  }
  EXPECT_TRUE(window_->currentEditView()->toPlainText().isEmpty());
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("paste-with-an-empty-clipboard")).isEmpty());
}

// The Dynamic Help item names what was found near the caret in the document shown; a name found in a document that
// was closed does not stay over the next one (a new, empty document shows "Dynamic Help"), nor over another open one.
TEST_F(EditingFeedback, TheDynamicHelpItemForgetsTheNameOfADocumentThatIsNoLongerShown) {
  start(true);
  window_->model().options().flags5 |= 0x1000;
  window_->model().updateLayout(0);
  FormHelp &help = window_->tools()->help();
  QAction *item = window_->action(QString::fromLatin1(dynamicHelpButtonName.data(), dynamicHelpButtonName.size()));
  ASSERT_NE(item, nullptr);
  const std::string folder = testenv::freshDir("editing-feedback-help");
  for (const bool closeIt : {true, false}) {
    ASSERT_EQ(window_->openFile(writePage(folder, "page.html", "<p>A picture: <img src=\"a.png\" alt=\"\"></p>\n")), 0);
    QPlainTextEdit *view = window_->currentEditView();
    QTextCursor caret(view->document());
    caret.setPosition(19); // in "img"
    view->setTextCursor(caret);
    help.dynamicHelpTimer();
    ASSERT_EQ(help.key().key, u"img");
    EXPECT_EQ(item->text(), QStringLiteral("img (F1)"));
    if (closeIt) window_->runCommand(cmd::fileClose);
    window_->runCommand(cmd::fileNew);
    help.dynamicHelpTimer();
    EXPECT_TRUE(help.key().key.empty()) << closeIt;
    EXPECT_EQ(item->text(), QStringLiteral("Dynamic Help")) << closeIt;
    if (!closeIt) window_->runCommand(cmd::fileClose);
  }
}

uint64_t g_tick = 0;
uint64_t tick() { return g_tick; }

// The panel of the caret follows the first Find as every later one, even when the caret moved less than the panel's
// half second before (the panel is renewed when the half second is over, whether or not other events come).
TEST_F(EditingFeedback, TheCaretPanelFollowsTheFirstFind) {
  sysclock::setTickSource(tick);
  g_tick = 10000;
  start(false);
  const std::string folder = testenv::freshDir("editing-feedback-find");
  ASSERT_EQ(window_->openFile(writePage(folder, "page.html", "<p>dog</p>\n<p>dog</p>\n<p>cat</p>\n")), 0);
  QPlainTextEdit *view = window_->currentEditView();
  view->setFocus();
  window_->documentCommands().showCurrentDocumentStatus();
  QApplication::processEvents();
  EXPECT_EQ(caretPanel(), QStringLiteral("1: 1"));
  g_tick += 100;
  window_->search().answerDialog = [](SearchDialog &dialog) {
    dialog.searchCombo->setEditText(QStringLiteral("cat"));
    dialog.press(DialogAction::find);
  };
  ASSERT_TRUE(window_->runCommand(cmd::searchFind));
  QApplication::processEvents();
  EXPECT_EQ(view->textCursor().blockNumber(), 2);
  // The panel waits for its half second, then its timer renews it.
  auto *timer = window_->findChild<QTimer *>(QStringLiteral("CaretPanelTimer"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_LE(timer->interval(), 500);
  g_tick += 500;
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_EQ(caretPanel(), QStringLiteral("3: 7")) << window_->documentCommands().commands().caretPanelPending();
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("caret-panel-after-the-first-find")).isEmpty());
  sysclock::setTickSource(nullptr);
}

// Live spelling reads its dictionary once the window's first second is over, not while the window starts (the
// window is idle first); later it reads it at once.
TEST_F(EditingFeedback, LiveSpellingReadsTheDictionaryOnceTheStartIsOver) {
  if (!spell::dictionaryInstalled(u"en_US")) GTEST_SKIP() << "no en_US dictionary";
  sysclock::setTickSource(tick);
  g_tick = 50000;
  start(false);
  ASSERT_EQ(window_->model().startTick(), 50000u);
  window_->textServices().userWordsPath = (qEnvironmentVariable("TMPDIR") + "/userwords-start.txt").toStdU16String();
  g_tick += 200;
  EXPECT_FALSE(window_->textServices().misspelt(u"sentense")) << "not while the window starts";
  auto *timer = window_->findChild<QTimer *>(QStringLiteral("SpellDictionaryTimer"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 800);
  QApplication::processEvents();
  EXPECT_FALSE(window_->textServices().misspelt(u"sentense")) << "the dictionary is not read yet";
  g_tick += 800;
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_TRUE(window_->textServices().misspelt(u"sentense"));
  EXPECT_FALSE(window_->textServices().misspelt(u"fine"));
  sysclock::setTickSource(nullptr);
}

// A page of many lines, each with a word to replace.
std::string manyLines(int count) {
  std::string text;
  for (int line = 1; line <= count; ++line) text += "<p>cat number " + std::to_string(line) + "</p>\n";
  return text;
}

// Replace All keeps the view where it was scrolled to, and the caret in it.
TEST_F(EditingFeedback, ReplaceAllLeavesTheViewWhereItWas) {
  start(false);
  const std::string folder = testenv::freshDir("editing-feedback-replace");
  ASSERT_EQ(window_->openFile(writePage(folder, "page.html", manyLines(400))), 0);
  QPlainTextEdit *view = window_->currentEditView();
  view->setFocus();
  QTextCursor caret(view->document()->findBlockByNumber(200));
  view->setTextCursor(caret);
  view->centerCursor();
  QApplication::processEvents();
  const int top = view->verticalScrollBar()->value();
  ASSERT_GT(top, 150);
  window_->search().answerDialog = [](SearchDialog &dialog) {
    dialog.searchCombo->setEditText(QStringLiteral("cat"));
    dialog.replaceCombo->setEditText(QStringLiteral("dog"));
    dialog.press(DialogAction::replaceAll);
  };
  ASSERT_TRUE(window_->runCommand(cmd::searchReplace));
  QApplication::processEvents();
  EXPECT_TRUE(view->toPlainText().startsWith(QStringLiteral("<p>dog number 1</p>")));
  EXPECT_FALSE(view->toPlainText().contains(QStringLiteral("cat")));
  EXPECT_EQ(view->verticalScrollBar()->value(), top);
  EXPECT_EQ(view->textCursor().blockNumber(), 200);
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("replace-all-keeps-the-view")).isEmpty());
}

// Going to a message's place (the window's go-to of the results): a line below or above the shown ones comes into
// the middle of the view, not onto its last or first row; a line already shown does not move the view.
TEST_F(EditingFeedback, GoingToAMessagesPlaceBringsItsLineIntoTheMiddle) {
  start(false);
  const std::string folder = testenv::freshDir("editing-feedback-goto");
  ASSERT_EQ(window_->openFile(writePage(folder, "page.html", manyLines(400))), 0);
  QPlainTextEdit *view = window_->currentEditView();
  QApplication::processEvents();
  ui::PlainTextEditControl control(view);
  MainWindowServices *services = mainWindowServices();
  ASSERT_EQ(services, window_.get());
  const auto rowOfCaret = [&] {
    const int height = view->viewport()->height();
    return static_cast<double>(view->cursorRect().center().y()) / height;
  };
  for (const int line : {300, 40}) {
    services->gotoEditOffset(&control, view->document()->findBlockByNumber(line).position());
    QApplication::processEvents();
    EXPECT_EQ(view->textCursor().blockNumber(), line);
    EXPECT_GT(rowOfCaret(), 0.35) << line;
    EXPECT_LT(rowOfCaret(), 0.65) << line;
    if (line == 300) {
      EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("message-line-in-the-middle")).isEmpty());
    }
  }
  const int top = view->verticalScrollBar()->value();
  services->gotoEditOffset(&control, view->document()->findBlockByNumber(top + 1).position());
  EXPECT_EQ(view->verticalScrollBar()->value(), top);
  EXPECT_EQ(view->textCursor().blockNumber(), top + 1);
}

} // namespace
