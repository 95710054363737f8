// The inserters' tool bars of the main window with the built engine library: the default files copied into the data
// folder at the first start, a bar per inserter, the CSS hints from the engine's CSS reference in the status bar,
// and the View menu's inserter items kept over a restart.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPainter>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/state/inserter_items.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/qt/inserter_toolbars.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/command_ids.h"
#include "editor/main/editing_model.h"
#include "editor/main/main_window_model.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/main_form.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/tip_view.h"
#include "ui/qt/view_test_harness.h"

#ifdef BRD_ENGINE_DIR
namespace {

// Runs the main window with a real engine library and checks the inserter bars from the first
// start to the inserted text. start() makes the state, applies option bits and a hook, and only
// then builds the window from it; stop() takes both down in reverse and drops the engine, so a
// test can start twice. Entries come from the inserter files: a test writes one, calls reload()
// and triggers the actions in the menus of the bar's buttons. The files lie in a data folder
// shared by the tests, so TearDown() writes the defaults back.
constexpr uint32_t allInserters = inserterkind::html | inserterkind::css | inserterkind::php | inserterkind::user |
                                  inserterkind::javascript;
// The first-start test compares each copy in the data folder with its source by this list, and
// TearDown() restores the same files. A further inserter file has to be named here, or a change
// one test makes to it stays for the next.
const char *const defaultFiles[] = {"taginsertercfg.txt", "cssinsertercfg.txt", "javascriptinsertercfg.txt",
                                    "phpinsertercfg.txt", "userinsertercfg.txt"};

// The main window over a fresh copy of the built engine library (one per start: a library is loaded once per
// process and shut down with the state).
class InserterBars : public ::testing::Test {
protected:
  // before: runs on the state after the settings are read, before the window is made.
  void start(bool readSettings, uint32_t setBits, const std::function<void(EditorGlobals &)> &before = {}) {
    // The test's name and the running number give each start a folder of its own, so the second
    // start in a test loads the library from a new path.
    const std::string folder =
        testenv::freshDir(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                          std::to_string(++starts_));
    std::filesystem::copy_file(std::string(BRD_ENGINE_DIR) + "/qnbvalidatorV260-x64.so",
                               folder + "/qnbvalidatorV260-x64.so");
    std::filesystem::create_directory_symlink(BRD_DATA_DIR "/ParserSchemes", folder + "/ParserSchemes");
    globals_ = editortest::makeGlobals();
    // With readSettings the state gets what an earlier saveEditorSettings() stored. The braces
    // keep this if apart from the if and else inside the macro. A failed ASSERT leaves start()
    // only, and the test then goes on without a window.
    if (readSettings) { ASSERT_TRUE(loadEditorSettings(*editorGlobals())); }
    // Set after the settings are read, so that nothing read can replace it, and before the window
    // is made.
    globals_->config.programFolder.setString(u16::fromUtf8(folder).c_str());
    // Bits are added and never cleared: start(true, 0) leaves the saved choice as it is, and
    // start(false, 0) leaves the default word.
    globals_->options->textInserterFlags |= setBits;
    if (before) before(*globals_);
    window_ = makeMainWindow(*globals_);
    // Idle work runs once before ready is set. Showing the window and working off its events come
    // last, so a test begins with the bars laid out.
    window_->model().runIdle();
    window_->model().ready = true;
    window_->show();
    QApplication::processEvents();
  }
  void stop() {
    // The window was made on *globals_, so it goes first. The engine's functions are cleared last,
    // once neither of the two can call them any more, and the next start() brings its own copy of
    // the library.
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
  }
  // The data folder is the process's: a test that changed an inserter file puts the default back.
  void TearDown() override {
    // The path has to be taken before stop() destroys the state. It is empty when a test ended
    // without a state, and then nothing is restored.
    const std::string data = globals_ ? u16::toUtf8(globals_->config.dataFolder.view()) : std::string();
    stop();
    if (data.empty()) return;
    for (const char *name : defaultFiles)
      testenv::writeFile(data + "/" + name, testenv::readFile(std::string(BRD_DATA_DIR) + "/inserters/" + name));
  }

  // The user inserter read anew from a file of the given entries, all in the menu "Mine"; that menu's button.
  QToolButton *userEntries(const std::string &tags) {
    InserterClass *user = InserterClass::findEntryById(&window_->inserters()->inserters(), inserterkind::user, 1);
    if (!user) return nullptr;
    // Overwrites the inserter's file on disk, with the entries wrapped in the root element. The
    // tags have to be well formed, since a file that fails to load takes the bar away, and the
    // lookup below needs the bar.
    testenv::writeFile(u16::toUtf8(user->configurationFile),
                       "<qnbtaginserterconfiguration>" + tags + "</qnbtaginserterconfiguration>");
    window_->inserters()->reload(*user);
    // Looked up after reload(), because a reread replaces the buttons: a button or action fetched
    // earlier must not be used again. The object name is the bar's name and the menu's, joined by
    // an underscore.
    auto *button = bar(inserterkind::user)->findChild<QToolButton *>(QStringLiteral("UserInserterToolbar_Mine"));
    return button && button->menu() ? button : nullptr;
  }
  // A new document in the focused edit view.
  QPlainTextEdit *newDocument() {
    window_->runCommand(mainwin::cmd::fileNew);
    QPlainTextEdit *view = window_->currentEditView();
    view->setFocus();
    return view;
  }
  // Null when the window has no inserters or the inserter has no bar, as after a file that failed
  // to load.
  QToolBar *bar(int32_t kind) const { return window_->inserters() ? window_->inserters()->toolbarOf(kind) : nullptr; }
  bool barShown(int32_t kind) const {
    QToolBar *found = bar(kind);
    // isHidden() tells whether the bar itself was hidden, whatever the state of the window around
    // it; isVisible() would depend on both.
    return found && !found->isHidden();
  }

  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  // Declared after globals_, so it is destroyed before the state it works on even when stop() was
  // not called.
  std::unique_ptr<TBRDQEForm> window_;
  int starts_ = 0;
};

TEST_F(InserterBars, FirstStartCopiesTheFilesAndShowsTheBars) {
  start(false, allInserters);
  const std::string data = u16::toUtf8(globals_->config.dataFolder.view());
  for (const char *name : defaultFiles) {
    EXPECT_TRUE(std::filesystem::exists(data + "/" + name)) << name;
    EXPECT_EQ(testenv::readFile(data + "/" + name),
              testenv::readFile(std::string(BRD_DATA_DIR) + "/inserters/" + name))
        << name;
  }
  for (int32_t kind : {inserterkind::html, inserterkind::css, inserterkind::javascript, inserterkind::php,
                       inserterkind::user})
    EXPECT_TRUE(barShown(kind)) << kind;
  EXPECT_EQ(window_->toolBarArea(bar(inserterkind::css)), Qt::TopToolBarArea);
  EXPECT_EQ(bar(inserterkind::css)->objectName(), QStringLiteral("CSSInserterToolbar"));
  EXPECT_EQ(bar(inserterkind::css)->windowTitle(), QStringLiteral("CSS Inserter"));
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("inserter_toolbars")).isEmpty());
}

TEST_F(InserterBars, HoveringACssEntryShowsTheEnginesSyntax) {
  start(false, allInserters);
  const editortest::PastStartupHold pastHold;
  auto *button = bar(inserterkind::css)->findChild<QToolButton *>(QStringLiteral("CSSInserterToolbar_Common"));
  ASSERT_TRUE(button && button->menu());
  EXPECT_TRUE(button->font().bold());
  QMenu *menu = button->menu();
  auto *panel = window_->findChild<QLabel *>(QStringLiteral("StatusBar_MainText"));
  ASSERT_TRUE(panel);
  const char16_t *syntax = editorEngine().QNBGetString5W(24016, u"color");
  QString shown;
  bool found = false;
  QImage picture;
  // The button opens its menu in a loop of its own: the hover and the picture happen inside it.
  QTimer::singleShot(100, menu, [&] {
    QAction *entry = nullptr;
    for (QAction *item : menu->actions())
      if (item->text() == QStringLiteral("color: red")) entry = item;
    // The result is kept and checked after showMenu() returns: an ASSERT in here would leave only
    // the lambda, with the menu still open.
    found = entry != nullptr;
    if (entry) {
      // Making the entry active stands for the mouse moving over it. The hint is read before the
      // menu closes.
      menu->setActiveAction(entry);
      QApplication::processEvents();
      shown = QTextDocumentFragment::fromHtml(panel->text()).toPlainText(); // the panel shows rich text
      picture = window_->grab().toImage();
      QPainter painter(&picture);
      // The menu is a window of its own and is missing from the main window's grab, so it is
      // painted in at the difference of the two screen positions: a menu at (140, 90) over a
      // window at (100, 20) is drawn at (40, 70).
      painter.drawImage(menu->mapToGlobal(QPoint(0, 0)) - window_->mapToGlobal(QPoint(0, 0)),
                        menu->grab().toImage());
    }
    // showMenu() returns only when the menu closes. This runs even when the entry was not found,
    // so that the test fails instead of hanging.
    menu->close();
  });
  button->showMenu();
  ASSERT_TRUE(found);

  // The engine answers from the CSS reference once the editor's configuration exists (opening the menu made it).
  syntax = editorEngine().QNBGetString5W(24016, u"color");
  ASSERT_TRUE(syntax && *syntax);
  EXPECT_TRUE(std::u16string_view(syntax).find(u"<color>") != std::u16string_view::npos);
  // The panel's rich text, turned back into plain text, has to give the engine's string unchanged,
  // with the angle brackets of "<color>" still there.
  EXPECT_EQ(shown.toStdU16String(), std::u16string(syntax));

  QString folder = qEnvironmentVariable("BRD_SCREENSHOT_DIR");
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("inserter_toolbars_css_menu.png")), "PNG"));
}

TEST_F(InserterBars, TheDefaultOptionWordShowsTheHtmlInserterOnly) {
  // No settings are read and no bits added, so the default word alone decides. The bars and their
  // menu items have to agree on it.
  start(false, 0);
  EXPECT_TRUE(barShown(inserterkind::html));
  EXPECT_FALSE(barShown(inserterkind::css));
  EXPECT_TRUE(window_->action(QStringLiteral("ViewInsertersHTML"))->isChecked());
  EXPECT_FALSE(window_->action(QStringLiteral("ViewInsertersCSS"))->isChecked());
}

TEST_F(InserterBars, HidingThePhpInserterLastsOverARestart) {
  start(false, allInserters);
  QAction *php = window_->action(QStringLiteral("ViewInsertersPHP"));
  ASSERT_TRUE(php && php->isChecked());
  // The menu item, the bar and the option bit stand for one choice and have to change together.
  php->trigger();
  EXPECT_FALSE(php->isChecked());
  EXPECT_FALSE(barShown(inserterkind::php));
  EXPECT_EQ(globals_->options->textInserterFlags & inserterkind::php, 0u);
  EXPECT_TRUE(barShown(inserterkind::css));
  // Saved before stop(), which destroys the state that holds the bit.
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  stop();

  // The 0 matters: with allInserters the PHP bit would be set again, and the saved choice could
  // not be seen.
  start(true, 0);
  EXPECT_FALSE(barShown(inserterkind::php));
  EXPECT_TRUE(barShown(inserterkind::css));
  EXPECT_FALSE(window_->action(QStringLiteral("ViewInsertersPHP"))->isChecked());
  window_->action(QStringLiteral("ViewInsertersPHP"))->trigger();
  EXPECT_TRUE(barShown(inserterkind::php));
}

TEST_F(InserterBars, ABrokenFileIsReportedOnceAndSwitchesItsInserterOff) {
  start(false, allInserters);
  InserterClass *user = InserterClass::findEntryById(&window_->inserters()->inserters(), inserterkind::user, 1);
  ASSERT_TRUE(user);
  // Neither the tag nor the root element is closed, so the file cannot be read as XML.
  testenv::writeFile(u16::toUtf8(user->configurationFile), "<qnbtaginserterconfiguration><tag caption=\"x\">");
  // The configuration handle exists now, so the failure is reported.
  ASSERT_GE(globals_->vol.getConfigHandle(), 0);
  window_->inserters()->reload(*user);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, u"Brindle: Failed to Load Inserter Configuration");
  EXPECT_FALSE(bar(inserterkind::user));
  EXPECT_FALSE(window_->action(QStringLiteral("ViewInsertersUser"))->isChecked());
  // The file is still broken, but a second try must not bring a second box. The inserter's record
  // outlives the failed load, only its bar is gone.
  window_->inserters()->reload(*user);
  EXPECT_EQ(boxes_.shown.size(), 1u);
}

TEST_F(InserterBars, TheUserInserterReadsTheFileTheSettingsName) {
  const std::string file = testenv::freshDir("own-inserter-file") + "/mine.xml";
  testenv::writeFile(file, "<qnbtaginserterconfiguration><tag caption=\"Own\" inserttext=\"own\" menu=\"Mine\"/>"
                           "</qnbtaginserterconfiguration>");
  // The file name goes in through the hook, because it has to be in the state before the window is
  // made and reads its inserter files.
  start(false, inserterkind::user,
        [&file](EditorGlobals &globals) { globals.inserterFiles.userInserter.setString(u16::fromUtf8(file).c_str()); });
  InserterClass *user = InserterClass::findEntryById(&window_->inserters()->inserters(), inserterkind::user, 1);
  ASSERT_TRUE(user);
  EXPECT_EQ(user->configurationFile, u16::fromUtf8(file));
  ASSERT_TRUE(barShown(inserterkind::user));
  EXPECT_TRUE(bar(inserterkind::user)->findChild<QToolButton *>(QStringLiteral("UserInserterToolbar_Mine")));
  // The others keep the data folder's files.
  InserterClass *html = InserterClass::findEntryById(&window_->inserters()->inserters(), inserterkind::html, 1);
  ASSERT_TRUE(html);
  EXPECT_EQ(html->configurationFile, std::u16string(globals_->config.dataFolder.view()) + u"/taginsertercfg.txt");
}

TEST_F(InserterBars, AFloatingBarHidesWhileTheApplicationIsInactive) {
  start(false, inserterkind::html | inserterkind::css);
  QToolBar *html = bar(inserterkind::html);
  QToolBar *css = bar(inserterkind::css);
  ASSERT_TRUE(html && css);
  // The CSS bar floats; the HTML bar stays docked.
  css->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // setWindowFlags() hides a widget, so the bar has to be shown again. As a window of its own it
  // then counts as floating.
  css->show();
  ASSERT_TRUE(css->isFloating());
  EXPECT_FALSE(ui::screenshot(*css, QStringLiteral("inserter-bar-floating")).isEmpty());
  window_->inserters()->applicationActiveChanged(false);
  EXPECT_TRUE(css->isHidden());
  EXPECT_FALSE(html->isHidden());
  // Hidden by the application's state, not by the user: the inserter stays on.
  EXPECT_NE(globals_->options->textInserterFlags & inserterkind::css, 0u);
  EXPECT_TRUE(window_->action(QStringLiteral("ViewInsertersCSS"))->isChecked());
  window_->inserters()->applicationActiveChanged(true);
  EXPECT_FALSE(css->isHidden());
  // A bar the user turned off meanwhile stays hidden when the application is active again.
  window_->inserters()->applicationActiveChanged(false);
  // Switched off between the two calls, while the bar is already hidden. Coming back may show only
  // those bars that are still switched on.
  window_->inserters()->setVisible(inserterkind::css, false);
  window_->inserters()->applicationActiveChanged(true);
  EXPECT_TRUE(css->isHidden());
}

TEST_F(InserterBars, AllShowsTheFiveBarsAndNoneHidesThem) {
  start(false, 0);
  const int32_t kinds[] = {inserterkind::html, inserterkind::css, inserterkind::javascript, inserterkind::php,
                           inserterkind::user};
  ASSERT_TRUE(window_->action(QStringLiteral("ViewInsertersAll")));
  // The default word leaves the CSS bar off, so this trigger has something to change.
  window_->action(QStringLiteral("ViewInsertersAll"))->trigger();
  for (int32_t kind : kinds) EXPECT_TRUE(barShown(kind)) << kind;
  // Compared with the whole mask, since a mere test for nonzero would pass with a single bit set.
  EXPECT_EQ(globals_->options->textInserterFlags & allInserters, allInserters);
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("inserter-toolbars-all")).isEmpty());
  window_->action(QStringLiteral("ViewInsertersNone"))->trigger();
  for (int32_t kind : kinds) EXPECT_FALSE(barShown(kind)) << kind;
  EXPECT_EQ(globals_->options->textInserterFlags & allInserters, 0u);
}

TEST_F(InserterBars, ChoosingAnEntryInsertsItsText) {
  start(false, allInserters);
  // The texts are escaped for XML: the first entry reads "<b>|</b>" once loaded, and the '|' marks
  // where the selected text goes.
  QToolButton *button = userEntries("<tag caption=\"Bold\" inserttext=\"&lt;b&gt;|&lt;/b&gt;\" menu=\"Mine\"/>"
                                     "<tag caption=\"Nothing\" inserttext=\"\" menu=\"Mine\"/>"
                                     "<tag caption=\"Break\" inserttext=\"&lt;br&gt;\" flags=\"64\" menu=\"Mine\"/>");
  ASSERT_TRUE(button && button->menu()->actions().size() == 3);
  QPlainTextEdit *view = window_->currentEditView();
  // The doctype is what later makes "<br>" come out as "<br />". The "word" on the second line is
  // the text to be enclosed.
  view->setPlainText(QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">\nword"));
  QTextCursor cursor = view->textCursor();
  cursor.movePosition(QTextCursor::End);
  // Going from the end back to the start of the word with the anchor kept selects "word".
  cursor.movePosition(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
  view->setTextCursor(cursor);
  view->setFocus();
  button->menu()->actions()[0]->trigger();
  EXPECT_TRUE(view->toPlainText().endsWith(QStringLiteral("<b>word</b>"))) << view->toPlainText().toStdString();
  // An entry with an empty text inserts nothing.
  const QString before = view->toPlainText();
  button->menu()->actions()[1]->trigger();
  EXPECT_EQ(view->toPlainText(), before);
  // In an XHTML document the break element ends with " />".
  cursor = view->textCursor();
  // The caret goes to the very end, so that the break becomes the last text, which is where
  // endsWith() looks.
  cursor.movePosition(QTextCursor::End);
  view->setTextCursor(cursor);
  button->menu()->actions()[2]->trigger();
  EXPECT_TRUE(view->toPlainText().endsWith(QStringLiteral("<br />"))) << view->toPlainText().toStdString();
  EXPECT_TRUE(boxes_.shown.empty());
}

// The same entry chosen twice offers the F4 tip (a window of its own, without owner); F4 then inserts the entry once
// more. An entry with flag 0x100 gives a document without an encoding UTF-8.
TEST_F(InserterBars, F4RepeatsAnEntryAndTheSecondChoiceOffersTheTip) {
  start(false, allInserters);
  // The tip comes once per run, and tests can share a process, so the mark of an earlier one has
  // to be cleared first.
  mainwin::resetRepeatTipForTests();
  globals_->vol.firstIdleStepDone = 1;
  window_->model().options().tipFlags |= mainwin::tipRepeatLast;
  QToolButton *button = userEntries("<tag caption=\"Item\" inserttext=\"&lt;li&gt;\" menu=\"Mine\"/>"
                                     "<tag caption=\"Utf8\" inserttext=\"&#233;\" flags=\"256\" menu=\"Mine\"/>");
  ASSERT_TRUE(button && button->menu()->actions().size() == 2);
  QAction *item = button->menu()->actions()[0];
  window_->runCommand(mainwin::cmd::fileNew);
  QPlainTextEdit *view = window_->currentEditView();
  view->setFocus();
  item->trigger();
  EXPECT_EQ(ui::TipForm::current(), nullptr);
  item->trigger();
  ui::TipForm *tip = ui::TipForm::current();
  ASSERT_NE(tip, nullptr) << "the second choice in a row offers the tip";
  EXPECT_EQ(tip->parentWidget(), nullptr);
  EXPECT_FALSE(tip->isModal());
  EXPECT_TRUE(tip->findChild<QPlainTextEdit *>(QStringLiteral("TipTextBox"))
                  ->toPlainText()
                  .startsWith(QStringLiteral("Did you know? You could have used F4.")));
  EXPECT_FALSE(ui::screenshot(*tip, QStringLiteral("inserter_f4_tip")).isEmpty());
  // The closing editor closes it.
  window_->shutdownWork(MainWindowServices::ShutdownWork::closeTipWindow);
  EXPECT_EQ(ui::TipForm::current(), nullptr);
  view->setFocus();
  window_->runCommand(mainwin::cmd::tagsRepeatLast);
  // Two choices and one F4 make three items; offering and closing the tip inserted nothing.
  EXPECT_EQ(view->toPlainText(), QStringLiteral("<li><li><li>"));
  EXPECT_EQ(window_->model().options().tipFlags & mainwin::tipRepeatLast, 0u) << "F4 was used";
  item->trigger();
  EXPECT_EQ(ui::TipForm::current(), nullptr) << "once per run";

  fileinfoclass *document = window_->currentFileInfo();
  ASSERT_TRUE(document);
  // The document must have no encoding yet, or the change to 65001, the code page of UTF-8, could
  // not be put down to the entry.
  ASSERT_EQ(document->file.copyCodePage, -1);
  button->menu()->actions()[1]->trigger();
  EXPECT_EQ(document->file.copyCodePage, 65001);
  EXPECT_TRUE(view->toPlainText().endsWith(QStringLiteral("\u00e9")));
  EXPECT_TRUE(boxes_.shown.empty());
}

// Every entry of the five default inserters, chosen from its bar, inserts its own text into an empty document (its
// '|' where the empty selection goes, "%%" a percent sign). Each entry runs by its record: the table goes over them
// all.
TEST_F(InserterBars, EveryEntryOfTheDefaultInsertersInsertsItsText) {
  start(false, allInserters);
  QPlainTextEdit *view = newDocument();
  size_t entries = 0;
  std::vector<std::string> failures;
  // A std::function rather than auto, since the lambda calls itself for submenus. path gathers the
  // captions on the way, so that a failure names the full way to its entry.
  const std::function<void(QMenu *, const QString &)> walk = [&](QMenu *menu, const QString &path) {
    for (QAction *action : menu->actions()) {
      if (action->isSeparator()) continue;
      if (action->menu()) {
        walk(action->menu(), path + QStringLiteral(" > ") + action->text());
        continue;
      }
      // The action carries its record as a plain pointer. A missing property gives null, which is
      // noted as a failure and not followed.
      auto *item = static_cast<InserterItem *>(action->property("brindleInserterItem").value<void *>());
      if (item == nullptr) {
        failures.push_back((path + QStringLiteral(" > ") + action->text()).toStdString() + ": no entry");
        continue;
      }
      ++entries;
      // Emptied before each entry, so the whole text of the view is what this one entry inserted.
      view->clear();
      action->trigger();
      QString expected = item->insertText ? QString::fromStdU16String(*item->insertText) : QString();
      // Removes the first '|' alone: "<b>|</b>" leads to remove(3, 1) and leaves "<b></b>".
      // Without one indexOf() gives -1, and the length 0 keeps the text whole.
      expected.remove(expected.indexOf(QLatin1Char('|')), expected.contains(QLatin1Char('|')) ? 1 : 0);
      expected.replace(QStringLiteral("%%"), QStringLiteral("%")); // a percent sign of the text itself
      // Differences are gathered and compared once at the end, so a single run lists all the
      // entries that fail.
      if (view->toPlainText() != expected)
        failures.push_back((path + QStringLiteral(" > ") + action->text()).toStdString() + ": inserted \"" +
                           view->toPlainText().toStdString() + "\", not \"" + expected.toStdString() + "\"");
    }
  };
  for (int32_t kind : {inserterkind::html, inserterkind::css, inserterkind::javascript, inserterkind::php,
                       inserterkind::user}) {
    ASSERT_NE(bar(kind), nullptr) << kind;
    for (QToolButton *button : bar(kind)->findChildren<QToolButton *>())
      if (button->menu()) walk(button->menu(), button->objectName());
  }
  // Guards against an empty walk: with no entries found there would be no failures either, and the
  // test would pass without checking anything.
  EXPECT_GT(entries, 2000u);
  EXPECT_EQ(failures, std::vector<std::string>());
  EXPECT_TRUE(boxes_.shown.empty());
}

// An entry runs by its record, not by its caption: an entry renamed in its file inserts its text under its new
// caption, and F4 repeats it. An entry with a command number of no own meaning inserts its text as well.
TEST_F(InserterBars, ARenamedEntryStillInsertsItsText) {
  start(false, allInserters);
  QPlainTextEdit *view = newDocument();
  // The second pass writes the same file again with another caption and nothing else changed, so a
  // difference in the results could come from the caption alone.
  for (const char *caption : {"Old name", "New name"}) {
    QToolButton *button = userEntries(std::string("<tag caption=\"") + caption +
                                      "\" inserttext=\"[|]\" menu=\"Mine\"/>"
                                      "<tag caption=\"Numbered\" command=\"7\" inserttext=\"(seven)\" menu=\"Mine\"/>");
    ASSERT_TRUE(button && button->menu()->actions().size() == 2) << caption;
    QAction *entry = button->menu()->actions()[0];
    EXPECT_EQ(entry->text(), QString::fromLatin1(caption));
    view->clear();
    entry->trigger();
    EXPECT_EQ(view->toPlainText(), QStringLiteral("[]")) << caption;
    window_->runCommand(mainwin::cmd::tagsRepeatLast);
    // F4 inserts at the caret, which the first insertion left between the brackets, in the place
    // of the '|'. With the caret at the end the text would read "[][]".
    EXPECT_EQ(view->toPlainText(), QStringLiteral("[[]]")) << caption;
    view->clear();
    button->menu()->actions()[1]->trigger();
    EXPECT_EQ(view->toPlainText(), QStringLiteral("(seven)")) << caption;
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(InserterBars, TheEntriesOwnCommandsOpenAndRereadTheFile) {
  start(false, allInserters);
  InserterClass *user = InserterClass::findEntryById(&window_->inserters()->inserters(), inserterkind::user, 1);
  ASSERT_TRUE(user);
  testenv::writeFile(u16::toUtf8(user->configurationFile),
                     "<qnbtaginserterconfiguration><tag caption=\"Edit\" command=\"1\" menu=\"Mine\"/>"
                     "<tag caption=\"Reload\" command=\"2\" menu=\"Mine\"/></qnbtaginserterconfiguration>");
  window_->inserters()->reload(*user);
  auto *button = bar(inserterkind::user)->findChild<QToolButton *>(QStringLiteral("UserInserterToolbar_Mine"));
  ASSERT_TRUE(button && button->menu() && button->menu()->actions().size() == 2);
  button->menu()->actions()[0]->trigger();
  // Command 1 opens the inserter's own file as a document, so the current view is now another one
  // and shows the file's text.
  EXPECT_EQ(window_->currentEditView()->toPlainText().toStdString(),
            testenv::readFile(u16::toUtf8(user->configurationFile)));

  testenv::writeFile(u16::toUtf8(user->configurationFile),
                     "<qnbtaginserterconfiguration><tag caption=\"Other\" menu=\"Yours\"/>"
                     "</qnbtaginserterconfiguration>");
  // This entry sits in the very menu that the reread takes away. The button fetched above may be
  // gone afterwards, so the bar and its buttons are looked up anew.
  button->menu()->actions()[1]->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(bar(inserterkind::user));
  EXPECT_TRUE(bar(inserterkind::user)->findChild<QToolButton *>(QStringLiteral("UserInserterToolbar_Yours")));
  EXPECT_FALSE(bar(inserterkind::user)->findChild<QToolButton *>(QStringLiteral("UserInserterToolbar_Mine")));
  EXPECT_TRUE(boxes_.shown.empty());
}

} // namespace
#endif // BRD_ENGINE_DIR
