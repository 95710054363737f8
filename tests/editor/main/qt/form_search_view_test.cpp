// The Search menu in the main window: the find dialog with its histories, F3 through the real edit views, the
// programmatic search of the message views, and replace in all open documents over three tabs with scripted answers.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/command_ids.h"
#include "editor/main/find_replace.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_search.h"
#include "editor/main/qt/main_form.h"
#include "platform/dialog.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

namespace {

using namespace mainwin;

// Drives the Search commands of a real main window without a user. open() puts a text on disk and
// loads it in a new tab; a test then sets answerDialog on the form's FormSearch and starts a
// command with runCommand(). The callback fills in the dialog and presses a button, so it has to
// be set before the command runs. Message boxes go to boxes, which holds the scripted answers and
// what was shown. Results are read back from the current edit view, the status bar, the search
// model and the counts kept per document.
class SearchForm : public ::testing::Test {
protected:
  void SetUp() override {
    WindowOptions options;
    options.flags40 = f40MainToolbar | f40StatusBar;
    form = std::make_unique<TBRDQEForm>(options);
    form->model().runIdle();
    form->model().ready = true;
    form->resize(900, 600);
  }
  // A document with text in a new tab (the current one afterwards).
  void open(const std::string &name, const std::string &text) {
    const std::string path = testenv::freshDir("search-form-" + name) + "/" + name;
    testenv::writeFile(path, text);
    ASSERT_EQ(form->openFile(QString::fromStdString(path)), 0);
  }
  QString viewText() const { return form->currentEditView()->toPlainText(); }
  QString statusText() const { return form->findChild<QLabel *>(QStringLiteral("StatusBar_MainText"))->text(); }
  bool shown(std::u16string_view instruction) const {
    for (const auto &box : boxes.shown)
      if (box.mainInstruction == instruction) return true;
    return false;
  }

  // Declared before form, so it is made first and destroyed last: boxes raised while the window is
  // built or closed can still reach it.
  editortest::BoxRecorder boxes;
  std::unique_ptr<TBRDQEForm> form;
};

TEST_F(SearchForm, TheFindDialogShowsItsHistoryAndF3FindsTheNextMatch) {
  open("page.html", "<p>cat</p>\n<p>Cat</p>\n<p>cat</p>\n");
  FormSearch &search = form->search();
  // Two entries stand here before the search, so the third one counted at the end is the new
  // "cat".
  form->model().searchHistory.fromStringArray({u"older", u"oldest"});
  int dialogs = 0;
  search.answerDialog = [&](SearchDialog &dialog) {
    ++dialogs;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find Text"));
    // This also catches an unwanted second dialog: by then the history has "cat" as well, and the
    // count would no longer be 2.
    EXPECT_EQ(dialog.searchCombo->count(), 2);
    dialog.searchCombo->setEditText(QStringLiteral("cat"));
    dialog.caseSensitive->setChecked(true);
    dialog.press(DialogAction::find);
  };
  // F3 with nothing to find opens the dialog.
  ASSERT_TRUE(form->runCommand(cmd::searchFindNext));
  EXPECT_EQ(dialogs, 1);
  QTextCursor cursor = form->currentEditView()->textCursor();
  EXPECT_EQ(cursor.selectedText(), QStringLiteral("cat"));
  // Each line takes 11 characters with its break, so the three words start at 3, 14 and 25.
  EXPECT_EQ(cursor.selectionStart(), 3);
  ASSERT_TRUE(form->runCommand(cmd::searchFindNext));
  EXPECT_EQ(form->currentEditView()->textCursor().selectionStart(), 25); // the case-sensitive match skips "Cat"
  EXPECT_EQ(search.model().searchHistory.front(), u"cat");
  // Going back from 25 lands on 3 and not on 14, so the case option set in the dialog holds for
  // the other direction too.
  ASSERT_TRUE(form->runCommand(cmd::searchFindPrevious));
  EXPECT_TRUE(statusText().contains(QStringLiteral("Reversing direction; now going backwards.")));
  EXPECT_EQ(form->currentEditView()->textCursor().selectionStart(), 3);
  // The histories go to the lists the window saves.
  EXPECT_EQ(form->model().searchHistory.count(), 3u);
}

TEST_F(SearchForm, TheProgrammaticSearchRetriesWithoutTheWordBoundaries) {
  open("words.txt", "concatenate\n");
  // A word boundary on both sides cannot match inside "concatenate"; the retry without them finds
  // the "cat" that starts at position 3.
  form->searchText(nullptr, {}, u"\\bcat\\b",
                   searchtextflag::fresh | searchtextflag::regex | searchtextflag::wordRetry);
  EXPECT_EQ(form->currentEditView()->textCursor().selectedText(), QStringLiteral("cat"));
}

TEST_F(SearchForm, ReplaceInAllOverThreeTabsWithScriptedAnswers) {
  open("one.txt", "red red\n");
  open("two.txt", "blue\n");
  open("three.txt", "red\n");
  form->model().options().flags3 |= f3ReplaceContinueMessage;
  FormSearch &search = form->search();
  search.answerDialog = [](SearchDialog &dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Replace in All Open Documents"));
    dialog.searchCombo->setEditText(QStringLiteral("red"));
    dialog.replaceCombo->setEditText(QStringLiteral("green"));
    dialog.press(DialogAction::replaceAll);
  };
  // Answers for the message boxes of the run. They are set before the command, which shows its
  // boxes before it returns.
  boxes.answers = {dialog::IDYES, dialog::IDYES, dialog::IDOK, dialog::IDOK};
  ASSERT_TRUE(form->runCommand(cmd::searchReplaceAllOpen));
  std::vector<QString> texts;
  for (fileinfoclass *document : form->documents().documents()) {
    QPlainTextEdit *view = form->editViewOf(document);
    // The tab has to be selected first, since the text is read from the current edit view. The
    // checks below count on the documents being listed in the order they were opened.
    form->documents().tabs().selectTab(-1, document, 0);
    texts.push_back(form->currentEditView()->toPlainText());
    (void)view;
  }
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], QStringLiteral("green green\n"));
  EXPECT_EQ(texts[1], QStringLiteral("blue\n"));
  EXPECT_EQ(texts[2], QStringLiteral("green\n"));
  EXPECT_TRUE(shown(u"Continue to next document?"));
  EXPECT_TRUE(shown(u"Last document replace results..."));
  EXPECT_TRUE(shown(u"The replace results are..."));
  // 2 replacements in one.txt, 0 in two.txt and 1 in three.txt make the total of 3; two.txt counts
  // as visited though nothing changed in it.
  EXPECT_EQ(search.model().lastReplaceAllSummary,
            u"3 open documents\n3 visited documents\n2 documents with replacements\n1 document with no replacements\n"
            u"3 total replacements");
  const std::vector<fileinfoclass *> &documents = form->documents().documents();
  EXPECT_EQ(documents[0]->edit.findReplaceCount, 2);
  EXPECT_EQ(documents[1]->edit.findReplaceCount, 0);
  EXPECT_TRUE(documents[0]->flags & fileinfoclass::flagChangedSinceValidation);
  // The Open Documents list shows the replacements.
  std::u16string shown;
  // The count is padded to three digits, so 2 reads "002". The local string hides the fixture's
  // shown() from its declaration on, so checks of message boxes have to stand before it.
  EXPECT_EQ(documents[0]->getStatusText(shown), u"002 repl.");
}

TEST_F(SearchForm, FindInAllVisitsTheTabsThroughTheQueueAndReselectsTheStart) {
  open("a.txt", "alpha\n");
  open("empty.txt", "");
  open("b.txt", "beta gamma\n");
  // b.txt, opened last, is current when the search starts and has to be current again at the end.
  fileinfoclass *start = form->currentFileInfo();
  form->search().answerDialog = [](SearchDialog &dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find in All Open Documents"));
    // None of the three texts has "zeta", so the search has to pass through all of them, the empty
    // one included, before it can report failure.
    dialog.searchCombo->setEditText(QStringLiteral("zeta"));
    dialog.press(DialogAction::find);
  };
  // F3 as the enable rules leave it on an empty document: the continuation does not depend on it.
  form->action(cmd::searchFindNext)->setEnabled(false);
  ASSERT_TRUE(form->runCommand(cmd::searchFindInAll));
  // "-SearchNext" goes through the window's queue, which its idle calls work off.
  for (int i = 0; i < 100 && !shown(u"Search string not found in any document."); ++i) {
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  EXPECT_TRUE(shown(u"Search string not found in any document."));
  EXPECT_EQ(form->currentFileInfo(), start);
  std::u16string text;
  for (fileinfoclass *document : form->documents().documents()) EXPECT_EQ(document->getStatusText(text), u"00 finds");
}

TEST_F(SearchForm, ScreenshotOfTheFindDialogWithItsHistory) {
  SearchArgs args;
  args.text = u"<table";
  SearchDialog dialog(form.get(), true, QStringLiteral("Replace Text"), args, searchopt::caseSensitive,
                      {u"<table", u"class=\"nav\"", u"href=\"#top\""}, {u"<div", u"id=\"nav\""});
  dialog.show();
  EXPECT_FALSE(ui::screenshot(dialog, QStringLiteral("editor_replace_dialog")).isEmpty());
  // The history opens under the search text: its list is drawn over the dialog where it opens.
  dialog.searchCombo->showPopup();
  QApplication::processEvents();
  // The popup is a window of its own, so a grab of the dialog does not contain it; both are
  // grabbed and put together below.
  QWidget *list = dialog.searchCombo->view()->window();
  EXPECT_FALSE(ui::screenshot(*list, QStringLiteral("editor_find_history")).isEmpty());
  const QImage base = dialog.grab().toImage();
  const QImage drop = list->grab().toImage();
  const QPoint at = dialog.searchCombo->mapTo(&dialog, QPoint(0, dialog.searchCombo->height()));
  // The list may reach below the dialog: with a dialog 200 high and a list of 90 starting at 150,
  // the picture becomes 240 high.
  QImage picture(base.width(), std::max(base.height(), at.y() + drop.height()), QImage::Format_ARGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawImage(0, 0, base);
  painter.drawImage(at, drop);
  painter.setPen(Qt::black);
  // With a one-pixel pen drawRect() covers one pixel more than the rectangle's width and height,
  // so the frame is made one smaller to lie on the list's edge.
  painter.drawRect(QRect(at, drop.size()).adjusted(0, 0, -1, -1));
  painter.end();
  QString folder = qEnvironmentVariable("BRD_SCREENSHOT_DIR");
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("editor_find_dialog_history.png")), "PNG"));
  dialog.searchCombo->hidePopup();
  SearchDialog find(form.get(), false, QStringLiteral("Find in All Open Documents"), args, 0,
                    {u"<table", u"class=\"nav\""}, {});
  find.show();
  EXPECT_FALSE(ui::screenshot(find, QStringLiteral("editor_find_dialog")).isEmpty());
}

} // namespace
