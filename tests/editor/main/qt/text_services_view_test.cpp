/*
 * Runs the text services of a real main window: popup items, selection conversions, undo and redo
 * of major changes, spelling, the clipboard watch and saving. Most tests build a window around one
 * untitled document, place the caret or a selection, trigger an action or a command, and read the
 * result from the view, the status bar or the clipboard. Task dialogs are answered by an installed
 * presenter. The modal spelling dialogs are answered by zero timers, which must be queued before
 * the command because the command returns only after the dialog has closed.
 */
#include "editor/main/qt/form_text_services.h"

#include <deque>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/source_edit_view.h"
#include "platform/dialog.h"
#include "platform/spell.h"
#include "ui/qt/view_test_harness.h"

namespace {

// Answers the task dialogs from a queue (then with their default button), recording them.
struct Answers {
  // Requests in the order they appeared. Tests clear the list before a step whose dialogs they
  // count or read from the front.
  std::vector<dialog::TaskDialogRequest> shown;
  // Button numbers used up from the front, one for each dialog. Once the queue is empty, a dialog
  // gets its default button, so a test queues just the answers that matter.
  std::deque<int> answers;
  std::u16string input;
  Answers() {
    // The presenter captures this, so the destructor must remove it. The tests declare Answers
    // before the window, which keeps the presenter in place while the window is being destroyed.
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      if (answers.empty()) {
        answer.button = dialog::defaultTaskAnswer(request);
      } else {
        answer.button = answers.front();
        answers.pop_front();
      }
      answer.inputText = input;
      return true;
    });
  }
  ~Answers() { dialog::setTaskPresenter({}); }
  // Gives an empty string when no dialog was shown, so that a comparison fails with a readable
  // message instead of reading the back of an empty vector.
  std::string lastInstruction() const {
    return shown.empty() ? std::string() : QString::fromStdU16String(shown.back().mainInstruction).toStdString();
  }
  std::string lastContent() const {
    return shown.empty() ? std::string() : QString::fromStdU16String(shown.back().content).toStdString();
  }
};

constexpr int idYes = 6, idNo = 7;

// A ready window with one untitled document holding text.
struct Window {
  TBRDQEForm form;
  // Fetched once, by the constructor. A test that replaces the state of the current document has
  // to fetch the view again, as the major-change test does.
  SourceEditView *view = nullptr;
  explicit Window(const QString &text) {
    form.model().ready = true;
    form.documents().newDocument(-1, 0, text.toStdU16String());
    view = static_cast<SourceEditView *>(form.currentEditView());
    form.show();
    form.activateWindow();
    view->setFocus();
    QApplication::processEvents();
  }
  QString status() const { return form.findChild<QLabel *>("StatusBar_MainText")->text(); }
  // The anchor goes to from and the caret to to. Equal positions give a bare caret without a
  // selection, which is how caret uses it.
  void select(int from, int to) {
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
  }
  void caret(int at) { select(at, at); }
  QAction *item(const char *name) { return form.findChild<QAction *>(name); }
  // A missing action counts as not visible, so a check that an item is hidden also passes when no
  // such item exists.
  bool visible(const char *name) { return item(name) && item(name)->isVisible(); }
};

} // namespace

TEST(TextServicesView, PopupItemsForALinkAColourAndPlainText) {
  Window w("See https://x.org/a. and #fc0 and plain text\n");
  QMenu *popup = w.form.textServices().editorPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->objectName(), "EditorPopupMenu");
  struct Case {
    const char *what;
    int caret;
    bool link, colour;
  };
  // In the text, the link covers positions 4 to 18 with its full stop at 19, and the colour covers
  // 25 to 28. Caret 10 is thus inside the link, 26 is just after the number sign, and 40 is at the
  // start of "text".
  const Case cases[] = {
      {"a link", 10, true, false},
      {"a colour", 26, false, true},
      {"plain text", 40, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    w.caret(c.caret);
    // The items are brought up to date by this call and not by the caret move, so it follows each
    // change of the caret or the selection.
    w.form.textServices().editorPopupMenuPopup();
    EXPECT_EQ(w.visible("EditorPopupCopyLink"), c.link);
    EXPECT_EQ(w.visible("EditorPopupOpenLink"), c.link);
    EXPECT_EQ(w.visible("EditorPopupOpenColorLink"), c.colour);
    // The separator belongs to both kinds of link item: it shows when either is visible and goes
    // when neither is.
    EXPECT_EQ(w.visible("EditorPopupOpenLinkSep"), c.link || c.colour);
    EXPECT_FALSE(w.item("EditorPopupSelection")->isEnabled()) << "no selection";
    EXPECT_TRUE(w.item("EditorPopupSelectAll")->isEnabled());
  }
  // Copy Link takes the address without its full stop.
  w.caret(10);
  w.form.textServices().editorPopupMenuPopup();
  ASSERT_TRUE(w.item("EditorPopupCopyLink")->isEnabled());
  ASSERT_TRUE(w.item("EditorPopupCopyLink")->isVisible());
  w.item("EditorPopupCopyLink")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://x.org/a");
  EXPECT_TRUE(w.status().contains("Copied: https://x.org/a")) << w.status().toStdString();

  // The picture of the popup over a link, its Selection submenu enabled by a selection.
  w.select(4, 19);
  w.form.textServices().editorPopupMenuPopup();
  EXPECT_TRUE(w.item("EditorPopupSelection")->isEnabled());
  // The selection has served its check; a bare caret inside the link brings the link items back
  // for the picture.
  w.caret(10);
  w.form.textServices().editorPopupMenuPopup();
  // popup returns at once, where exec would block until the menu closed, so the test can take the
  // picture and hide the menu itself.
  popup->popup(w.view->viewport()->mapToGlobal(QPoint(40, 10)));
  QApplication::processEvents();
  EXPECT_FALSE(ui::screenshot(*popup, "editor-popup-link").isEmpty());
  popup->hide();
  QMenu *selection = w.form.findChild<QMenu *>("EditorPopupSelection");
  ASSERT_NE(selection, nullptr);
  EXPECT_FALSE(ui::screenshot(*selection, "editor-popup-selection").isEmpty());
  selection->hide();
}

TEST(TextServicesView, BlankAndReadOnlyDocumentsDisableTheirItems) {
  Window w("   \n  ");
  w.form.textServices().editorPopupMenuPopup();
  // Some of these names belong to submenus and others to plain actions. For a submenu the enabled
  // state is read from its menuAction, otherwise from the action itself.
  for (const char *name : {"EditorPopupSelectAll", "EditorPopupValidate", "EditorPopupValidateWithWizard",
                           "EditorPopupGotoBookmarkLink", "EditorPopupToggleBookmarkLink"})
    EXPECT_FALSE(w.form.findChild<QMenu *>(name) ? w.form.findChild<QMenu *>(name)->menuAction()->isEnabled()
                                                 : w.item(name)->isEnabled())
        << name;
  w.view->setReadOnly(true);
  // With text on the clipboard, a disabled Paste can be put down to the read-only view and not to
  // an empty clipboard.
  QGuiApplication::clipboard()->setText("x");
  w.form.textServices().editorPopupMenuPopup();
  EXPECT_FALSE(w.item("EditorPopupPaste")->isEnabled());
  EXPECT_FALSE(w.form.findChild<QMenu *>("EditorPopupInsert")->menuAction()->isEnabled());
}

TEST(TextServicesView, SelectionItemsRewriteTheSelectionAndF4RepeatsThem) {
  Window w("ABC def\nx\n");
  w.select(0, 7);
  w.item("EditorPopupLowercase")->trigger();
  EXPECT_EQ(w.view->toPlainText(), "abc def\nx\n");
  // Seven characters are selected but three are counted: A, B and C change, while the space and
  // "def" are already as wanted.
  EXPECT_TRUE(w.status().contains("3 characters changed to lowercase.")) << w.status().toStdString();
  w.view->undo();
  EXPECT_EQ(w.view->toPlainText(), "ABC def\nx\n") << "one undo step";
  // F4 runs the conversion again, on another selection.
  w.select(4, 7);
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::tagsRepeatLast));
  // The repeat finds nothing to change here but does not forget the conversion, since the next
  // repeat lower-cases "ABC".
  EXPECT_EQ(w.view->toPlainText(), "ABC def\nx\n") << "nothing to lower-case in def";
  w.select(0, 3);
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::tagsRepeatLast));
  EXPECT_EQ(w.view->toPlainText(), "abc def\nx\n");
  w.view->undo();
  // The text is ten characters long, so this selects all of it, including the last line break. The
  // empty line after that break is neither enclosed nor counted, hence 2 out of 2.
  w.select(0, 10);
  w.item("EditorPopupEncloseInLI")->trigger();
  EXPECT_EQ(w.view->toPlainText(), "<li>ABC def</li>\n<li>x</li>\n");
  EXPECT_TRUE(w.status().contains("2 out of 2 lines enclosed.")) << w.status().toStdString();
  // The Edit menu's Selection submenu shows the same items.
  QMenu *editSelection = w.form.findChild<QMenu *>("EditSelection");
  ASSERT_NE(editSelection, nullptr);
  // Sends the signal that Qt emits before a menu opens, so the submenu can be checked without
  // showing it.
  emit editSelection->aboutToShow();
  EXPECT_FALSE(editSelection->actions().isEmpty());
}

TEST(TextServicesView, IndentAndUnindentTheCaretsLineWithoutASelection) {
  Window w("one\ntwo\n");
  // Position 5 is the "w" of "two", as that line starts at 4. The two spaces put in before the
  // line must move the caret to 7, still in front of "wo".
  w.caret(5);
  w.item("IndentBtn")->trigger();
  // The view's own indent (the indent width in spaces without the tab option).
  EXPECT_EQ(w.view->toPlainText(), "one\n  two\n");
  EXPECT_EQ(w.view->toPlainText().mid(w.view->textCursor().position(), 2), "wo") << "the caret stays on its character";
  EXPECT_FALSE(w.view->textCursor().hasSelection());
  w.item("UnindentBtn")->trigger();
  EXPECT_EQ(w.view->toPlainText(), "one\ntwo\n");
}

TEST(TextServicesView, PastingAnExtremelyLongLineTurnsWordWrapOn) {
  // The two lengths lie on either side of the limit: at 34700 characters word wrap stays off, and
  // one character more turns it on.
  for (const int length : {34700, 34701}) {
    SCOPED_TRACE(length);
    Window w("");
    // Cleared first, so that a set flag after the paste can only come from the paste.
    w.form.model().options().flags40 &= ~mainwin::f40WordWrap;
    QGuiApplication::clipboard()->setText(QString(length, QChar('a')));
    // Ctrl+V in the view.
    QTest::keyClick(w.view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.view->toPlainText().size(), length) << "pasted once";
    EXPECT_EQ((w.form.model().options().flags40 & mainwin::f40WordWrap) != 0, length == 34701);
  }
}

TEST(TextServicesView, CopyPathOfAnUntitledDocument) {
  Window w("x");
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::fileCopyPathToClipboard));
  EXPECT_TRUE(w.status().contains("Path NOT copied. Is a full path available?")) << w.status().toStdString();
  // View > Status Bar hides and shows the status bar.
  const bool shown = w.form.statusBar()->isVisible();
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::viewStatusBar));
  // Compared with the state found at the start, so the test does not depend on whether the bar is
  // visible by default. The second run of the command must bring that state back.
  EXPECT_NE(w.form.statusBar()->isVisible(), shown);
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::viewStatusBar));
  EXPECT_EQ(w.form.statusBar()->isVisible(), shown);
}

// Both Redo items of the Edit menu ("&Redo" and "Redo") redo the view's last undone step.
TEST(TextServicesView, BothRedoItemsRedoTheViewsStep) {
  Window w("<p>one</p>");
  w.caret(0);
  // Typing makes one step on the view's own undo stack, which the loop undoes and redoes once for
  // each item.
  QTest::keyClick(w.view, Qt::Key_X);
  ASSERT_EQ(w.view->toPlainText(), "x<p>one</p>");
  for (const char *redo : {"EditRedo", "EditRedo2"}) {
    ASSERT_NE(w.item(redo), nullptr) << redo;
    EXPECT_TRUE(w.form.menu(mainwin::MenuId::edit)->actions().contains(w.item(redo))) << redo;
    // Each round undoes the same step first, so the second item starts from the same state as the
    // first one did.
    ASSERT_TRUE(w.form.runCommand(mainwin::cmd::editUndo));
    EXPECT_EQ(w.view->toPlainText(), "<p>one</p>") << redo;
    w.item(redo)->trigger();
    EXPECT_EQ(w.view->toPlainText(), "x<p>one</p>") << redo;
  }
  EXPECT_EQ(w.item("EditRedo2")->statusTip(), "Redo. (Shift+Ctrl+Z)");
}

TEST(TextServicesView, UndoPastTheViewsStepsNamesTheLastMajorChange) {
  Answers answers;
  Window w("<P>one</P>");
  // Two tool runs, as the tools record them.
  for (const char16_t *result : {u"<p>one</p>", u"<p>ONE</p>"}) {
    // Builds what a tool run leaves behind. The new state takes over from the current one and gets
    // its own text before the exchange puts it into the window; the exchange hands back the old
    // state, which then becomes the undo state of the new one.
    fileinfoclass *current = w.form.currentFileInfo();
    auto fresh = std::make_unique<fileinfoclass>(nullptr);
    fileinfoclass *next = fresh.get();
    next->takeOver(*current, 0);
    auto document = std::make_unique<mainwin::EditDocument>();
    document->setText(result);
    next->editDocument = std::move(document);
    // The window owns the new state from here on. The raw pointer next stays usable, since only
    // the ownership moves.
    std::unique_ptr<fileinfoclass> old = w.form.exchangeDocumentState(*current, std::move(fresh));
    ASSERT_NE(old, nullptr);
    // Index 3 is the first letter after the p tag: "o" in the first result and "O" in the second,
    // so the runs are named Lowercase and then Uppercase.
    const std::u16string name = result[3] == u'O' ? u"Uppercase" : u"Lowercase";
    next->setUndoState(std::move(old), &name);
  }
  // Kept to compare by address: after No it must still be current, after the undo it must not be,
  // and after the redo the very same object has to return, not a copy of it.
  fileinfoclass *second = w.form.currentFileInfo();
  // The runs replaced the document, so the view is fetched anew instead of relying on the pointer
  // from the constructor.
  w.view = static_cast<SourceEditView *>(w.form.currentEditView());
  w.view->setFocus();
  ASSERT_EQ(w.view->toPlainText(), "<p>ONE</p>");
  // The Edit menu names the change.
  w.form.textServices().editMenuPopup();
  EXPECT_EQ(w.item("EditUndoLastMajorChange")->text(), "Undo Uppercase");
  EXPECT_TRUE(w.item("EditUndoLastMajorChange")->isEnabled());
  // Nothing has been undone yet, so there is no major change to redo.
  EXPECT_FALSE(w.item("EditRedoLastMajorChange")->isEnabled());

  answers.answers = {idNo};
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::editUndo));
  EXPECT_EQ(answers.lastContent(), "Are you sure you want to undo \"Uppercase\"?");
  EXPECT_EQ(answers.lastInstruction(), "Undo the last major change or tool?");
  EXPECT_EQ(w.form.currentFileInfo(), second) << "No keeps everything";
  EXPECT_EQ(w.view->toPlainText(), "<p>ONE</p>");

  // Ctrl+Z in the edit view asks too.
  answers.shown.clear();
  // Two answers are ready in case a second question follows; the test checks the text of the first
  // one.
  answers.answers = {idYes, idYes};
  QTest::keyClick(w.view, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_FALSE(answers.shown.empty()) << "Ctrl+Z in the view";
  EXPECT_EQ(QString::fromStdU16String(answers.shown[0].content).toStdString(),
            "Are you sure you want to undo \"Uppercase\"?");
  EXPECT_NE(w.form.currentFileInfo(), second);
  EXPECT_EQ(w.form.currentEditView()->toPlainText(), "<p>one</p>") << "the earlier version in the same tab";
  EXPECT_EQ(w.form.documents().documents().size(), 1u);

  w.form.currentEditView()->setFocus();
  answers.shown.clear();
  answers.answers = {idYes, idYes};
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::editRedo));
  // Redo asks twice: whether to redo the named change, and then, because the restored version
  // counts as modified, whether its changes may be lost.
  ASSERT_EQ(answers.shown.size(), 2u);
  EXPECT_EQ(QString::fromStdU16String(answers.shown[0].content).toStdString(),
            "Are you sure you want to redo \"Uppercase\"?");
  EXPECT_EQ(answers.lastContent(), "You will lose your changes if you redo. Do you still want to redo?")
      << "the earlier version counts as modified";
  EXPECT_EQ(w.form.currentFileInfo(), second);
  EXPECT_EQ(w.form.currentEditView()->toPlainText(), "<p>ONE</p>") << "Redo brings the result back";
}

namespace {

// Presses a button of the Spelling dialog once it shows.
void pressInSpellingDialog(const char *button, std::function<void(QWidget *)> look = {}) {
  // The timer fires once, inside the event loop of the modal dialog that the next command opens.
  // If another window or none is in front by then, it does nothing.
  QTimer::singleShot(0, [button, look] {
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || dialog->objectName() != "SpellingDialog") return;
    // Runs before the click, because the click may close the dialog or move it on to the next
    // word.
    if (look) look(dialog);
    if (auto *b = dialog->findChild<QPushButton *>(button)) b->click();
  });
}

} // namespace

TEST(TextServicesView, SpellCheckRefusesWhiteSpaceAndAsksBeforeCancellingTheRest) {
  if (!spell::dictionaryInstalled(u"en_US")) GTEST_SKIP() << "no en_US dictionary";
  Answers answers;
  Window w("  \n\t ");
  // A word list of its own keeps the words added by other tests out of this check.
  w.form.textServices().userWordsPath = (qEnvironmentVariable("TMPDIR") + "/userwords-refusal.txt").toStdU16String();
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::toolsSpellCheck));
  EXPECT_EQ(answers.lastInstruction(), "Can't spell check an empty document.");
  // White space alone is refused before any Spelling dialog is created.
  EXPECT_FALSE(w.form.findChild<QDialog *>("SpellingDialog"));

  // Three documents, the first check cancelled: the question, and Yes stops there.
  w.form.documents().newDocument(-1, 0, u"Helo one");
  w.form.documents().newDocument(-1, 0, u"Helo two");
  // The first tab holds only white space; it gets text of its own.
  w.form.documents().tabs().selectTabWithIndex(-1, 0, 0);
  w.form.currentEditView()->setPlainText("Helo zero");
  answers.shown.clear();
  answers.answers = {idYes};
  pressInSpellingDialog("SpellingCancel");
  // The one press of Cancel ends the first check, and the queued Yes confirms that the others are
  // dropped. Had the checks gone on, a further dialog would be waiting with nobody to press its
  // buttons.
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::toolsSpellCheckAll));
  ASSERT_FALSE(answers.shown.empty());
  EXPECT_EQ(QString::fromStdU16String(answers.shown.back().content).toStdString(), "Cancel all remaining spell checks?");
  EXPECT_EQ(answers.shown.size(), 1u) << "no end message for a document before the last";

  // One document to the end: the end message; cancelled: the other one.
  answers.shown.clear();
  // "Helo" is the one misspelt word in each of the three texts, so a single press of Ignore takes
  // the check to its end.
  pressInSpellingDialog("SpellingIgnore");
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::toolsSpellCheck));
  ASSERT_FALSE(answers.shown.empty());
  EXPECT_EQ(answers.lastContent(), "The spell check is complete.");
  answers.shown.clear();
  pressInSpellingDialog("SpellingCancel");
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::toolsSpellCheck));
  EXPECT_EQ(answers.lastContent(), "The spell check was canceled.");
}

TEST(TextServicesView, TheSpellingDialogChangesAndAddsWords) {
  if (!spell::dictionaryInstalled(u"en_US")) GTEST_SKIP() << "no en_US dictionary";
  Answers answers;
  Window w("This sentense has a wurd.");
  const QString words = qEnvironmentVariable("TMPDIR") + "/userwords-dialog.txt";
  // A list left by an earlier run could already contain "wurd", and the dialog would then never
  // stop at it.
  QFile::remove(words);
  w.form.textServices().userWordsPath = words.toStdU16String();
  QStringList suggestions;
  QTimer::singleShot(0, [&] {
    QWidget *dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto *list = dialog->findChild<QListWidget *>("SpellingSuggestions");
    for (int i = 0; i < list->count(); ++i) suggestions << list->item(i)->text();
    EXPECT_FALSE(ui::screenshot(*dialog, "spelling-dialog").isEmpty());
    // Takes whichever suggestion comes first. The expected text below is built from the same
    // entry, so the test does not depend on the order in which the dictionary lists them.
    if (list->count() > 0) list->setCurrentRow(0);
    dialog->findChild<QPushButton *>("SpellingChange")->click();
    // The second word goes into the user's list.
    QTimer::singleShot(0, [] {
      // This inner timer is queued after Change has been clicked, so it meets the dialog when it
      // has moved on to "wurd".
      if (QWidget *again = QApplication::activeModalWidget())
        if (auto *add = again->findChild<QPushButton *>("SpellingAdd")) add->click();
    });
  });
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::toolsSpellCheck));
  EXPECT_TRUE(suggestions.contains("sentence")) << suggestions.join(",").toStdString();
  // Change rewrote the first word. Add left "wurd" in the text as it was and put it into the
  // user's list, which the next check reads from the file.
  EXPECT_EQ(w.view->toPlainText(), "This " + suggestions.value(0) + " has a wurd.");
  EXPECT_EQ(spell::readUserList(words.toStdU16String()), std::vector<std::u16string>{u"wurd"});
  EXPECT_EQ(answers.lastContent(), "The spell check is complete.");
}

namespace {

// Sets the clipboard from another program, as another program in front would.
bool setClipboardElsewhere(const QString &text) {
  QProcess xclip;
  xclip.start("xclip", {"-selection", "clipboard", "-i"});
  if (!xclip.waitForStarted(5000)) return false;
  xclip.write(text.toUtf8());
  // Closing the channel gives xclip the end of its input. It then stays in the background to serve
  // the selection while the started process ends, which is what the wait below sees.
  xclip.closeWriteChannel();
  return xclip.waitForFinished(5000) && xclip.exitCode() == 0;
}

// Waits until the clipboard holds text (the watch has seen the change by then) or the time is up.
void waitForClipboard(const QString &text) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 5000 && QGuiApplication::clipboard()->text() != text) QTest::qWait(20);
  // Extra time after the text has arrived. Where no tab is expected, it gives a wrongly opened one
  // the chance to appear before the count is read.
  QTest::qWait(100);
}

} // namespace

// The watch needs a real clipboard shared with another program: on the offscreen platform the test runs itself
// again under Xvfb on the xcb platform.
TEST(TextServicesView, ClipboardWatchOpensDocumentsCopiedInOtherPrograms) {
  if (QGuiApplication::platformName() == "offscreen") {
    // Both programs are needed: one provides the X server for the second run, the other plays the
    // foreign program that copies.
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty() || QStandardPaths::findExecutable("xclip").isEmpty())
      GTEST_SKIP() << "xvfb-run or xclip missing";
    QProcess again;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child runs on xcb, so it does not enter this branch again and goes on to the real test.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    again.setProcessEnvironment(environment);
    // Joins the error output to the normal one, so that a failure here prints what the child
    // reported on both.
    again.setProcessChannelMode(QProcess::MergedChannels);
    again.start("xvfb-run", {"-a", "-s", "-screen 0 1280x1024x24", QCoreApplication::applicationFilePath(),
                             "--gtest_filter=TextServicesView.ClipboardWatchOpensDocumentsCopiedInOtherPrograms"});
    ASSERT_TRUE(again.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(again.readAll());
    EXPECT_EQ(again.exitCode(), 0) << output.toStdString();
    // A skipped test also ends with exit code 0, so the line that counts one passed test is
    // required as well.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return;
  }
  // Built without the Window helper, which would show and activate the form. The watch is for
  // copies made while another program is in front, so the form stays hidden until the last part.
  TBRDQEForm form;
  form.model().ready = true;
  form.model().options().optionsFlags40 |= 0x1000; // watch the clipboard
  form.documents().newDocument(-1, 0, u"");
  const auto tabs = [&form] { return form.documents().documents().size(); };
  const auto status = [&form] { return form.findChild<QLabel *>("StatusBar_MainText")->text(); };
  ASSERT_EQ(QApplication::activeWindow(), nullptr) << "another program is in front";
  const size_t before = tabs();

  const QString page = "<!DOCTYPE html>\n<title>t</title><p>from elsewhere";
  ASSERT_TRUE(setClipboardElsewhere(page));
  waitForClipboard(page);
  ASSERT_EQ(tabs(), before + 1);
  EXPECT_EQ(form.currentEditView()->toPlainText(), page);
  // The label may hold the text as rich text with an escaped bracket or as plain text; either form
  // is accepted.
  EXPECT_TRUE(status().contains("Found \"&lt;!DOCTYPE html\" in clipboard text.") ||
              status().contains("Found \"<!DOCTYPE html\" in clipboard text."))
      << status().toStdString();

  // The url attribute has no quotes, so the clip is reported as an error in the status bar and
  // opens no tab.
  const QString unquoted = "<brdclip url=https://h.test/p><p>x</p>";
  ASSERT_TRUE(setClipboardElsewhere(unquoted));
  waitForClipboard(unquoted);
  EXPECT_EQ(tabs(), before + 1);
  EXPECT_TRUE(status().contains("error in") && status().contains("brdclip")) << status().toStdString();

  const QString notListed = "<div>not a document</div>";
  ASSERT_TRUE(setClipboardElsewhere(notListed));
  waitForClipboard(notListed);
  EXPECT_EQ(tabs(), before + 1) << "a start tag not in ClipboardWatchTags opens nothing";

  // A copy inside the editor itself.
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  // The text begins with the same doctype that opened a tab above, so here only the origin of the
  // copy can keep the watch from opening another.
  form.currentEditView()->setPlainText(page + " again");
  form.currentEditView()->selectAll();
  form.currentEditView()->setFocus();
  ASSERT_TRUE(form.runCommand(mainwin::cmd::editCopy));
  waitForClipboard(page + " again");
  EXPECT_EQ(tabs(), before + 1) << "copying inside the editor never triggers the watch";
}

TEST(TextServicesView, TheOtherTextControlsPopupKeepsReferencesInLinks) {
  Window w("x");
  auto *structure = w.form.findChild<QPlainTextEdit *>("LMDStructureEdit");
  ASSERT_NE(structure, nullptr);
  EXPECT_EQ(structure->contextMenuPolicy(), Qt::CustomContextMenu);
  structure->setPlainText("see https://x.org/?a=1&amp;b=2 here");
  QTextCursor cursor = structure->textCursor();
  // Position 8 lies inside the address, which starts at 4. Position 1, used further down, is in
  // the word "see", where the link item must vanish.
  cursor.setPosition(8);
  structure->setTextCursor(cursor);
  FormTextServices &services = w.form.textServices();
  services.genericEditPopupPopup(structure);
  QMenu *popup = services.genericPopup();
  ASSERT_NE(popup, nullptr);
  const auto item = [popup](const char *name) { return popup->findChild<QAction *>(name); };
  EXPECT_TRUE(item("GenericEditPopupCopyLink")->isVisible());
  EXPECT_FALSE(item("GenericMemoPopupCut")->isEnabled()) << "read-only";
  EXPECT_FALSE(item("GenericMemoPopupPaste")->isEnabled());
  EXPECT_FALSE(item("GenericMemoPopupCopy")->isEnabled()) << "no selection";
  EXPECT_TRUE(item("GenericMemoPopupSelectAll")->isEnabled());
  item("GenericEditPopupCopyLink")->trigger();
  // This control holds markup, so the ampersand reference is copied as it stands and not turned
  // into a bare ampersand.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://x.org/?a=1&amp;b=2") << "the reference stays";
  cursor.setPosition(1);
  structure->setTextCursor(cursor);
  services.genericEditPopupPopup(structure);
  EXPECT_FALSE(item("GenericEditPopupCopyLink")->isVisible());
}

TEST(TextServicesView, OpenFileLocationOpensTheDocumentsFolder) {
  // A fake opener records what it is given; no file manager opens.
  const QString folder = qEnvironmentVariable("TMPDIR") + "/location";
  QDir().mkpath(folder + "/bin");
  const QString record = folder + "/opened";
  QFile opener(folder + "/bin/xdg-open");
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The script appends its first argument as one line to the record file. printf is built into the
  // shell, so it still works while PATH holds nothing but the fake folder.
  opener.write(("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record + "'\n").toUtf8());
  opener.close();
  opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray savedPath = qgetenv("PATH");
  // PATH is replaced, not extended, so a lookup of xdg-open by name finds the fake one. The saved
  // value goes back right after the command.
  qputenv("PATH", (folder + "/bin").toUtf8());
  QFile page(folder + "/page.html");
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<p>x</p>");
  page.close();

  Window w("untitled");
  // The File menu brings its items up to date on this signal; it is sent again after the file is
  // opened, because the enabled state would otherwise be that of the untitled document.
  emit w.form.menu(mainwin::MenuId::file)->aboutToShow();
  EXPECT_FALSE(w.item("FileOpenFileLocation")->isEnabled()) << "an untitled document";
  ASSERT_EQ(w.form.openFile(page.fileName()), 0);
  emit w.form.menu(mainwin::MenuId::file)->aboutToShow();
  EXPECT_TRUE(w.item("FileOpenFileLocation")->isEnabled());
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::fileOpenFileLocation));
  qputenv("PATH", savedPath);
  EXPECT_TRUE(w.status().contains("Opened")) << w.status().toStdString();
  QFile opened(record);
  ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
  // Compared as a canonical path, since the temporary folder may be reached through a symbolic
  // link. trimmed drops the line break that the script adds.
  EXPECT_EQ(QString::fromUtf8(opened.readAll()).trimmed(), QFileInfo(folder).canonicalFilePath());
}

TEST(TextServicesView, LiveSpellingUnderlinesMisspeltWordsWhileOn) {
  if (!spell::dictionaryInstalled(u"en_US")) GTEST_SKIP() << "no en_US dictionary";
  Window w("<p>This sentense is fine.</p>\n");
  w.form.textServices().userWordsPath = (qEnvironmentVariable("TMPDIR") + "/userwords-live.txt").toStdU16String();
  // Counts the overlay widgets on the viewport: one while live spelling is on, none while it is
  // off.
  const auto overlays = [&w] { return w.view->viewport()->findChildren<QWidget *>("LiveSpellOverlay").size(); };
  EXPECT_EQ(overlays(), 0) << "the option is off";
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::optionsLiveSpell));
  EXPECT_TRUE(w.item("OptionsLiveSpell")->isChecked());
  ASSERT_EQ(overlays(), 1);
  // The first question comes before any event has run, so the dictionary is not open yet and the
  // word passes as correct. After processEvents the same question gives true.
  EXPECT_FALSE(w.form.textServices().misspelt(u"sentense")) << "the dictionary opens after the paint";
  QApplication::processEvents();
  EXPECT_TRUE(w.form.textServices().misspelt(u"sentense"));
  EXPECT_FALSE(w.form.textServices().misspelt(u"fine"));
  w.form.resize(600, 400);
  QApplication::processEvents();
  EXPECT_FALSE(ui::screenshot(w.form, "live-spelling").isEmpty());
  // The same value again changes nothing; off detaches the views.
  w.form.textServices().setLiveSpellCheck(true);
  // Turning the option on twice must not lay a second overlay over the view.
  EXPECT_EQ(overlays(), 1);
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::optionsLiveSpell));
  EXPECT_EQ(overlays(), 0);
}

TEST(TextServicesView, SpellingOptionsTurnLiveSpellingOnAndRemoveOwnWords) {
  if (!spell::dictionaryInstalled(u"en_US")) GTEST_SKIP() << "no en_US dictionary";
  Window w("x");
  const QString words = qEnvironmentVariable("TMPDIR") + "/userwords-options.txt";
  QFile wordFile(words);
  ASSERT_TRUE(wordFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Two words, so that removing one shows that the other survives: row 0 is "zorblax", and
  // "quuxly" stays.
  wordFile.write("zorblax\nquuxly\n");
  wordFile.close();
  w.form.textServices().userWordsPath = words.toStdU16String();
  QTimer::singleShot(0, [] {
    QWidget *dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->objectName(), "SpellingOptionsDialog");
    auto *list = dialog->findChild<QListWidget *>("SpellingOptionsWords");
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(0);
    dialog->findChild<QPushButton *>("SpellingOptionsRemove")->click();
    EXPECT_EQ(list->count(), 1);
    dialog->findChild<QCheckBox *>("SpellingOptionsLive")->setChecked(true);
    EXPECT_FALSE(ui::screenshot(*dialog, "spelling-options").isEmpty());
    // Accepts the dialog, after which the shortened word list and the live spelling option are
    // checked outside it.
    static_cast<QDialog *>(dialog)->accept();
  });
  ASSERT_TRUE(w.form.runCommand(mainwin::cmd::optionsSpellChecker));
  EXPECT_EQ(spell::readUserList(words.toStdU16String()), std::vector<std::u16string>{u"quuxly"});
  // The option must be set in the stored flags and also act at once, with an overlay on the view
  // that is already open.
  EXPECT_NE(w.form.model().options().flags3 & 0x80, 0u) << "live spelling on";
  EXPECT_TRUE(w.form.textServices().liveSpelling());
  EXPECT_EQ(w.view->viewport()->findChildren<QWidget *>("LiveSpellOverlay").size(), 1);
}

TEST(TextServicesView, LineOperationsKeepEachLinesEndWhenSaved) {
  const QString path = qEnvironmentVariable("TMPDIR") + "/mixed-ends.html";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The line "b" ends in LF between lines that end in CRLF, so a save that used one kind of end
  // throughout would change the bytes.
  file.write("x\r\na\r\nb\nc\r\nz");
  file.close();
  Answers answers;
  TBRDQEForm form;
  form.model().runIdle();
  form.model().ready = true;
  ASSERT_EQ(form.openFile(path), 0);
  form.show();
  form.activateWindow();
  QPlainTextEdit *view = form.currentEditView();
  view->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(form.currentFileInfo()->file.path, path.toStdU16String());
  QTextCursor cursor = view->textCursor();
  // In the view each break counts as one character: "a" is at 2, "b" at 4, "c" at 6 and "z" at 8.
  // The selection covers three whole lines and stops at the start of "z", which is not enclosed.
  cursor.setPosition(2);
  cursor.setPosition(8, QTextCursor::KeepAnchor);
  view->setTextCursor(cursor);
  form.findChild<QAction *>("EditorPopupEncloseInLI")->trigger();
  EXPECT_EQ(view->toPlainText(), "x\n<li>a</li>\n<li>b</li>\n<li>c</li>\nz");
  ASSERT_TRUE(form.runCommand(mainwin::cmd::fileSave));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Each rewritten line keeps its own end, CRLF, LF and CRLF, and the last line still has none.
  EXPECT_EQ(file.readAll(), QByteArray("x\r\n<li>a</li>\r\n<li>b</li>\n<li>c</li>\r\nz"));
}
