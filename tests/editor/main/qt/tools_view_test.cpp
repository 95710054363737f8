// The Tools menu of the main window: the document tools' enabled states, the engine's tools run on a fixture with
// the built engine library (Undo brings the text back), HTML Tidy's messages in the Results window, the HTML Tidy
// profiles, the engine's Tools options, the outside editor's failure box;
// and over every action of the window: an enabled menu item runs something, and no two visible items share a key.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/qt/links_list_qt.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/state/editor_utilities.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/state/interface_rules.h"
#include "editor/app/common/startup_tips.h"
#include "editor/main/command_table.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/batch_wizard_binding.h"
#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/form_drop_log.h"
#include "editor/main/qt/form_tools.h"
#include "editor/main/qt/document_tab_row.h"
#include "editor/main/qt/form_help.h"
#include "ui/help_addresses.h"
#include "ui/qt/file_dialogs.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include "editor/app/common/batch_wizard_seam.h"
#include "editor/app/windows/drag_drop_window.h"
#include "editor/app/qt/drag_drop_forms.h"
#include "editor/main/recovery_copies.h"
#include "editor/main/qt/form_documents.h"
#include "platform/dialog.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/task_dialog_view.h"
#include "ui/qt/tip_view.h"
#include "ui/qt/view_test_harness.h"

namespace {

using namespace mainwin;

QString writePage(const std::string &folder, const char *name, const char *text) {
  testenv::writeFile(folder + "/" + name, text);
  return QString::fromStdString(folder + "/" + name);
}

class ToolsMenu : public ::testing::Test {
 protected:
  // With the engine, optionally with its dialogs library beside it.
  void start(bool engine, const std::string &dialogsLibrary = {}) {
    globals_ = editortest::makeGlobals();
    // The logging tip is a window of its own that waits for its answer; these tests are about the log.
    globals_->options->tipFlags &= ~0x80u;
    if (engine) {
#ifdef BRD_ENGINE_DIR
      ASSERT_TRUE(editortest::loadEngineCopy(*globals_, "tools-menu-" + std::to_string(++starts_),
                                             std::string(BRD_ENGINE_DIR) + "/qnbvalidatorV260-x64.so",
                                             dialogsLibrary));
#endif
    }
    window_ = engine ? makeMainWindow(*globals_) : std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
    window_->model().runIdle();
    window_->model().ready = true;
    window_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    window_.reset();
    globals_.reset();
    setEditorEngine(EngineApi());
  }
  void renewStates() {
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
    window_->currentEditView()->setFocus();
    QApplication::processEvents();
    window_->updateCommandStates();
  }
  editortest::BoxRecorder boxes_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
  int starts_ = 0;
};

TEST_F(ToolsMenu, OnAnEmptyDocumentTheDocumentToolsAreOffAndConvertIsOn) {
  start(false);
  window_->runCommand(cmd::fileNew); // whatever an earlier start left to reopen
  renewStates();
  const CommandId needText[] = {cmd::toolsLowercase, cmd::toolsUppercase, cmd::toolsStrip, cmd::toolsTemplate,
                                cmd::toolsQuote, cmd::toolsTidy, cmd::toolsTidyNoDialog, cmd::editWithUltraEdit,
                                cmd::toolsSpellCheck, cmd::toolsValidateWithBatchWizard};
  // Empty, then only white space: blank either way.
  for (const char *text : {"", " \n\t \n"}) {
    window_->currentEditView()->setPlainText(text);
    renewStates();
    for (CommandId id : needText) EXPECT_FALSE(window_->action(id)->isEnabled()) << id.name << " on \"" << text << "\"";
    EXPECT_TRUE(window_->action(cmd::toolsConvert)->isEnabled());
  }
  window_->currentEditView()->setPlainText("<P>x</P>");
  renewStates();
  for (CommandId id : needText) EXPECT_TRUE(window_->action(id)->isEnabled()) << id.name;
  QMenu *tools = window_->menu(MenuId::tools);
  tools->popup(window_->mapToGlobal(QPoint(300, 20)));
  QApplication::processEvents();
  EXPECT_FALSE(ui::screenshot(*tools, QStringLiteral("tools-menu")).isEmpty());
  tools->close();
}

TEST_F(ToolsMenu, AMissingOutsideEditorGivesTheFailureBoxNamingIt) {
  start(false);
  const std::string folder = testenv::freshDir("tools-outside-editor");
  ASSERT_EQ(window_->openFile(writePage(folder, "page.html", "<p>x</p>\n")), 0);
  globals_->viewSettings->ultraEditPath.setString(u"/no/such/folder/uedit64");
  window_->runCommand(cmd::editWithUltraEdit);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, u"Brindle: Could Not Open With UltraEdit/UEStudio");
  EXPECT_NE(boxes_.shown[0].content.find(u"\"/no/such/folder/uedit64\""), std::u16string::npos)
      << u16::toUtf8(boxes_.shown[0].content);
}

// The Tools menu's first opening looks for the outside editor: without one its item and the separator before it
// are hidden (the command still answers with the box that names the missing programs); a configured one keeps them.
TEST_F(ToolsMenu, TheFirstOpeningHidesTheOutsideEditorWhenThereIsNone) {
  for (const bool configured : {false, true}) {
    SCOPED_TRACE(configured ? "configured" : "none");
    start(false);
    globals_->viewSettings->ultraEditPath.setString(configured ? u"/opt/editor/uedit64" : u"");
    QMenu *tools = window_->menu(MenuId::tools);
    QAction *item = window_->action(cmd::editWithUltraEdit);
    const QList<QAction *> items = tools->actions();
    const qsizetype at = items.indexOf(item);
    ASSERT_GT(at, 0);
    ASSERT_TRUE(items[at - 1]->isSeparator());
    emit tools->aboutToShow();
    EXPECT_EQ(item->isVisible(), configured);
    EXPECT_EQ(items[at - 1]->isVisible(), configured);
    // A later change of the setting leaves the menu as its first opening made it.
    globals_->viewSettings->ultraEditPath.setString(configured ? u"" : u"/opt/editor/uedit64");
    emit tools->aboutToShow();
    EXPECT_EQ(item->isVisible(), configured);
    window_.reset();
  }
  start(false);
  window_->runCommand(cmd::editWithUltraEdit);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, u"Brindle: UltraEdit/UEStudio Not Found");
  EXPECT_EQ(boxes_.shown[0].content,
            u"This feature requires UltraEdit or UEStudio. Neither were found on this system.\n\nUltraEdit is a "
            u"text, HEX, HTML, and programmer's editor with integrated support for Brindle. UEStudio includes all the "
            u"features of UltraEdit plus more.");
}

// Editor popup > Selection > "Open File" opens the file the selected text names beside the current document.
TEST_F(ToolsMenu, OpenFileOpensTheSelectedNameBesideTheDocument) {
  start(false);
  const std::string folder = testenv::freshDir("tools-open-selected");
  writePage(folder, "other.html", "<p>other</p>\n");
  ASSERT_EQ(window_->openFile(writePage(folder, "page.html", "<a href=\"other.html\">x</a>\n")), 0);
  QPlainTextEdit *view = window_->currentEditView();
  QTextCursor name(view->document());
  name.setPosition(9);
  name.setPosition(19, QTextCursor::KeepAnchor);
  view->setTextCursor(name);
  ASSERT_EQ(view->textCursor().selectedText(), QStringLiteral("other.html"));
  ASSERT_NE(window_->findChild<QAction *>(QStringLiteral("EditorPopupOpenFile")), nullptr);
  EXPECT_TRUE(window_->runCommand(QStringLiteral("EditorPopupOpenFile")));
  EXPECT_EQ(u16::toUtf8(window_->currentFileInfo()->file.path), folder + "/other.html");
  EXPECT_TRUE(window_->currentEditView()->toPlainText().contains(QStringLiteral("<p>other</p>")));
}

TEST_F(ToolsMenu, EveryEnabledItemRunsSomethingAndNoTwoVisibleItemsShareAKey) {
  start(false);
  renewStates();
  std::map<QString, QStringList> byKey;
  for (QAction *item : window_->findChildren<QAction *>()) {
    if (item->isSeparator() || item->menu() != nullptr) continue;
    const QString command = item->property(TBRDQEForm::commandProperty).toString();
    const bool inMenu = !item->associatedObjects().isEmpty();
    if (!command.isEmpty() && inMenu && item->isEnabled() && item->isVisible()) {
      EXPECT_TRUE(window_->hasCommand(command)) << command.toStdString() << " runs nothing";
    }
    if (!item->isVisible() || item->shortcut().isEmpty()) continue;
    // A command's menu item and its buttons share the command's key.
    const QString name = command.isEmpty() ? item->objectName() : command;
    QStringList &names = byKey[item->shortcut().toString()];
    if (!names.contains(name)) names << name;
  }
  for (const auto &[key, names] : byKey) EXPECT_EQ(names.size(), 1) << key.toStdString() << ": " << names.join(", ").toStdString();
}

TEST_F(ToolsMenu, TheDropWindowHiddenFromItsPopupStaysHiddenAfterARestart) {
  globals_ = editortest::makeGlobals();
  globals_->options->flags40 |= f40ShowDragDropWindow;
  window_ = std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
  window_->model().ready = true;
  window_->show();
  TDragDropForm *drop = window_->tools()->dropAndLog().dropWindow();
  ASSERT_NE(drop, nullptr);
  EXPECT_TRUE(drop->isVisible());
  EXPECT_FALSE(ui::screenshot(*drop, QStringLiteral("drag-and-drop-window")).isEmpty());
  drop->HideDragDropWindowPopup->trigger();
  EXPECT_FALSE(drop->isVisible());
  emit window_->menu(MenuId::dragAndDrop)->aboutToShow();
  EXPECT_FALSE(window_->action(cmd::dragDropViewWindow)->isChecked());
  // Its popup's validator switch and the menu's tool switch change one bit each, in both records.
  const uint32_t before = window_->model().options().optionsFlags40;
  drop->DragDropUseZazuverivPopup->trigger();
  EXPECT_EQ(window_->model().options().optionsFlags40 ^ before, dropUseValidator);
  window_->runCommand(cmd::dragDropUseTool);
  EXPECT_EQ(window_->model().options().optionsFlags40 ^ before, dropUseValidator | dropUseTool);
  EXPECT_EQ(globals_->viewSettings->flags & (dropUseValidator | dropUseTool), window_->model().options().optionsFlags40 & (dropUseValidator | dropUseTool));
  window_->shutdownWork(MainWindowServices::ShutdownWork::keepLayout);
  window_.reset();
  EXPECT_EQ(globals_->options->flags40 & f40ShowDragDropWindow, 0u);
  window_ = std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
  EXPECT_EQ(window_->tools()->dropAndLog().dropWindow(), nullptr);
}

TEST_F(ToolsMenu, ViewLogWithoutALogFileShowsTheBoxAndOpensNoTab) {
  start(false);
  const size_t documents = window_->documents().documents().size();
  window_->runCommand(cmd::viewValidationLog);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, u"Brindle: No Log File On Disk");
  EXPECT_EQ(window_->documents().documents().size(), documents);
}

// With automatic saving on, the outside editor gets a modified document saved first, without a question; without it
// the question comes first.
TEST_F(ToolsMenu, AutomaticSavingSavesBeforeTheOutsideEditorWithoutAsking) {
  start(false);
  const std::string folder = testenv::freshDir("tools-auto-save");
  ASSERT_EQ(window_->openFile(writePage(folder, "page.html", "<p>x</p>\n")), 0);
  globals_->viewSettings->ultraEditPath.setString(u"/no/such/folder/uedit64");
  window_->currentEditView()->selectAll();
  window_->currentEditView()->insertPlainText("<p>changed</p>");
  ASSERT_TRUE(window_->currentFileInfo()->isModified());
  boxes_.answers = {dialog::firstCustomButton + 1}; // "Do&n't Save"
  window_->runCommand(cmd::editWithUltraEdit);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, u"Brindle: Save Document Now?");
  EXPECT_EQ(testenv::readFile(folder + "/page.html"), "<p>x</p>\n");

  boxes_.shown.clear();
  window_->model().options().optionsFlags40 |= opt40AutoSaveBeforeUse;
  window_->runCommand(cmd::editWithUltraEdit);
  EXPECT_FALSE(window_->currentFileInfo()->isModified());
  EXPECT_NE(testenv::readFile(folder + "/page.html").find("<p>changed</p>"), std::string::npos);
  ASSERT_EQ(boxes_.shown.size(), 1u) << "no question, only the failure of the missing program";
  EXPECT_EQ(boxes_.shown[0].title, u"Brindle: Could Not Open With UltraEdit/UEStudio");
}

// Help > Startup Tips shows the series even with tips at start switched off, going on from the tip shown last time;
// where the user stopped goes back into the options. The first run's queued command shows it only while tips at start
// are on and the start was not quiet.
TEST_F(ToolsMenu, StartupTipsFromTheHelpMenuAndAtTheFirstStart) {
  start(false);
  const std::vector<std::u16string> &tips = startupTips();
  ASSERT_GE(tips.size(), 8u);
  for (const std::u16string &tip : tips) EXPECT_FALSE(tip.empty());
  globals_->options->tipFlags &= ~tipsAtStartup;
  globals_->options->tipCurrentIndex = 2;
  window_->runCommand(cmd::helpStartupTips);
  auto *tip = ui::TipForm::current();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->windowTitle().toStdU16String(), u"Tip #4 of " + u16::fromUtf8(std::to_string(tips.size())));
  EXPECT_EQ(tip->findChild<QPlainTextEdit *>(QStringLiteral("TipTextBox"))->toPlainText().toStdU16String(), tips[3]);
  EXPECT_FALSE(ui::screenshot(*tip, QStringLiteral("startup-tips")).isEmpty());
  tip->findChild<QCheckBox *>(QStringLiteral("NotAgainCheckBox"))->setChecked(true);
  tip->nextTip();
  tip->accept();
  QApplication::processEvents();
  EXPECT_EQ(globals_->options->tipCurrentIndex, 4);
  EXPECT_NE(globals_->options->tipFlags & tipsAtStartup, 0u) << "the check box switched tips at start on";

  struct Case {
    const char *what;
    bool on, quiet, shown;
  };
  const Case cases[] = {{"on", true, false, true}, {"switched off", false, false, false},
                        {"a quiet start", true, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    delete ui::TipForm::current();
    globals_->options->tipFlags = c.on ? globals_->options->tipFlags | tipsAtStartup
                                       : globals_->options->tipFlags & ~tipsAtStartup;
    globals_->vol.setState(volatileclass::stateQuietStart, c.quiet);
    window_->model().queue().queueCommand(cmdShowStartupTips, u"", editor::queueInternal);
    window_->model().runIdle();
    EXPECT_EQ(ui::TipForm::current() != nullptr, c.shown);
  }
  delete ui::TipForm::current();
}

#ifdef BRD_ENGINE_DIR
TEST_F(ToolsMenu, DeleteLogAnsweredNoDeletesNothingAndAnOpenEditedLogIsKept) {
  start(true);
  const char16_t *name = editorEngine().QNBGetStringW(globals_->vol.getConfigHandle(), 7008);
  ASSERT_TRUE(name && *name);
  const std::string log = u16::toUtf8(name);
  testenv::writeFile(log, "validated a.html: 0 errors\n");
  boxes_.answers = {dialog::IDNO};
  window_->runCommand(cmd::optionsLoggingDelete);
  EXPECT_EQ(boxes_.shown.size(), 1u);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(log)));
  // Open and edited: after Yes and OK the tab closes without a question, the file goes, the edits stay a copy.
  window_->runCommand(cmd::optionsLoggingView);
  ASSERT_EQ(window_->currentFileInfo()->file.path, std::u16string(name));
  window_->currentEditView()->selectAll();
  window_->currentEditView()->insertPlainText("my notes");
  ASSERT_TRUE(window_->currentFileInfo()->isModified());
  boxes_.shown.clear();
  boxes_.answers = {dialog::IDYES, dialog::IDOK};
  window_->runCommand(cmd::optionsLoggingDelete);
  EXPECT_EQ(boxes_.shown.size(), 2u);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(log)));
  for (fileinfoclass *document : window_->documents().documents()) EXPECT_NE(document->file.path, std::u16string(name));
  bool kept = false;
  for (const RecoveryDocument &copy : readRecoveryCopies()) kept = kept || (copy.fileName == name && copy.text == u"my notes");
  EXPECT_TRUE(kept);
  discardRecoveryCopies();
}

TEST_F(ToolsMenu, F1OnACssPropertyOpensItsHelpPage) {
  start(true);
  std::vector<std::u16string> opened;
  ui::setHelpAddressOpener([&](std::u16string_view address) {
    opened.emplace_back(address);
    return 1;
  });
  window_->model().options().flags5 |= 0x1000;
  const std::string folder = testenv::freshDir("tools-dynamic-help");
  ASSERT_EQ(window_->openFile(writePage(folder, "style.css", "p {\n  color: red;\n}\n")), 0);
  QPlainTextEdit *view = window_->currentEditView();
  QTextCursor caret(view->document()->findBlockByNumber(1));
  caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
  view->setTextCursor(caret);
  window_->tools()->help().dynamicHelpTimer();
  EXPECT_EQ(window_->tools()->help().key().key, u"color");
  EXPECT_EQ(window_->tools()->help().key().kind, helpCssProperty);
  window_->runCommand(cmd::openDynamicHelp);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find(u"m=1&h=color"), std::u16string::npos) << u16::toUtf8(opened[0]);
  // Nothing opened (the opener's box said why): the status line says so instead of waiting for ever.
  ui::setHelpAddressOpener([](std::u16string_view) { return 0; });
  editortest::PastStartupHold past;
  window_->runCommand(cmd::openDynamicHelp);
  ui::setHelpAddressOpener({});
  auto *panel = window_->findChild<QLabel *>(QStringLiteral("StatusBar_MainText"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->text().contains(QStringLiteral("A problem occurred opening the help page."))) << panel->text().toStdString();
}


// The desktop's opener for a test: a stand-in on the search path that writes down its argument (and declines web
// addresses); the search path is the stand-in's folder alone while the scope lives.
class OpenerScope {
 public:
  explicit OpenerScope(bool installed) : bin_(testenv::freshDir("tools-help-opener")), path_(qgetenv("PATH")) {
    if (installed) {
      testenv::writeFile(bin_ + "/xdg-open", "#!/bin/sh\ncase \"$1\" in http*) exit 3;; esac\nprintf '%s\\n' \"$1\" >> '" +
                                                 bin_ + "/opened'\n");
      ::chmod((bin_ + "/xdg-open").c_str(), 0755);
    }
    qputenv("PATH", QByteArray::fromStdString(bin_));
  }
  ~OpenerScope() { qputenv("PATH", path_); }
  std::string opened() const { return testenv::readFile(bin_ + "/opened"); }

 private:
  std::string bin_;
  QByteArray path_;
};

// Help > "&Help" (Ctrl+F1), the menu's first item, and the File Toolbar's "Help" button open the getting-started
// topic when the documentation folder holds it, and else the editor's own help page in its place; F1 stays dynamic
// help's.
TEST_F(ToolsMenu, HelpAndTheFileToolbarsHelpButtonOpenTheGettingStartedTopicOrTheLocalHelpPage) {
  start(false);
  const std::string folder = testenv::freshDir("tools-help-topic");
  globals_->vol.documentationFolder.setString(u16::fromUtf8(folder).c_str());
  testenv::writeFile(folder + "/brd260-help.html", "<!DOCTYPE html><title>help</title>");
  QMenu *help = window_->menu(MenuId::help);
  ASSERT_NE(help, nullptr);
  QAction *first = help->actions().value(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(), QStringLiteral("&Help"));
  EXPECT_EQ(first->shortcut(), QKeySequence(QStringLiteral("Ctrl+F1")));
  QAction *button = window_->findChild<QAction *>(QStringLiteral("HelpContentsBtn"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Help"));
  EXPECT_TRUE(button->associatedObjects().contains(window_->findChild<QToolBar *>(QStringLiteral("FileToolbarSPX"))));
  std::string opened;
  {
    OpenerScope opener(true);
    first->trigger();
    testenv::writeFile(folder + "/getting_started.htm", "<!DOCTYPE html><title>start</title>");
    button->trigger();
    opened = opener.opened();
  }
  EXPECT_EQ(opened, folder + "/brd260-help.html\nfile://" + folder + "/getting_started.htm\n");
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(findCommand(cmd::openDynamicHelp)->keys, "F1");
}

// The editor's own help page names keys that the window binds: each key of its table of keys is the shortcut of an
// action of the window. The screenshot shows the page as a browser without scripts or styles of its own would.
TEST_F(ToolsMenu, TheHelpPagesKeysAreBoundInTheWindow) {
  start(false);
  const QString page = QString::fromStdString(testenv::readFile(BRD_DATA_DIR "/Documentation/brd260-help.html"));
  const qsizetype from = page.indexOf(QStringLiteral("<h2>Keys</h2>"));
  ASSERT_GE(from, 0);
  const QString table = page.mid(from, page.indexOf(QStringLiteral("</table>"), from) - from);
  QSet<QString> bound;
  for (QAction *action : window_->findChildren<QAction *>())
    for (const QKeySequence &key : action->shortcuts()) bound.insert(key.toString());
  int keys = 0;
  const QRegularExpression kbd(QStringLiteral("<kbd>([^<]+)</kbd>"));
  for (auto match = kbd.globalMatch(table); match.hasNext(); ++keys) {
    const QString key = QKeySequence(match.next().captured(1)).toString();
    EXPECT_TRUE(bound.contains(key)) << key.toStdString();
  }
  EXPECT_GE(keys, 15);
  QTextBrowser browser;
  browser.setHtml(page);
  browser.resize(800, 1000);
  browser.show();
  QApplication::processEvents();
  EXPECT_FALSE(ui::screenshot(browser, QStringLiteral("editor-help-page")).isEmpty());
}

// The Links tab's tool bar has "&Help" after its other buttons: the Links tab's topic, or the local help page.
TEST_F(ToolsMenu, TheLinksTabsHelpButtonOpensItsTopic) {
  start(false);
  const std::string folder = testenv::freshDir("tools-links-help");
  globals_->vol.documentationFolder.setString(u16::fromUtf8(folder).c_str());
  testenv::writeFile(folder + "/editor_results_window_links_tab.htm", "<!DOCTYPE html><title>links</title>");
  auto *bar = window_->findChild<QToolBar *>(QStringLiteral("LinksToolbar"));
  ASSERT_NE(bar, nullptr);
  QStringList captions;
  for (QAction *action : bar->actions()) captions << action->text();
  EXPECT_EQ(captions, (QStringList{QStringLiteral("&Check Links"), QStringLiteral("&Stop Checking Links"),
                                   QStringLiteral("&Link Checking Options"), QStringLiteral("&Help")}));
  QAction *help = bar->findChild<QAction *>(QStringLiteral("LinksHelpBtn"));
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(ui::screenshot(*bar, QStringLiteral("links-tab-toolbar")).isEmpty());
  OpenerScope opener(true);
  help->trigger();
  EXPECT_EQ(opener.opened(), "file://" + folder + "/editor_results_window_links_tab.htm\n");
}

// Where nothing opens (no page installed, no opener), every help item of the window says so in a box with the
// address to copy; none does nothing.
TEST_F(ToolsMenu, EveryHelpItemThatCannotOpenItsPageSaysSoInABox) {
  start(false);
  installEditorInterfaceRules();
  globals_->vol.documentationFolder.setString(u16::fromUtf8(testenv::freshDir("tools-help-none")).c_str());
  OpenerScope opener(false);
  const CommandId items[] = {cmd::helpContents, cmd::toolsHelp, cmd::helpOnline, cmd::linksHomePage,
                             cmd::linksRecommendedResources, cmd::linksSupportForum, cmd::linksSupport,
                             cmd::linksWhatsNew};
  for (const CommandId &id : items) {
    boxes_.shown.clear();
    window_->runCommand(id);
    ASSERT_EQ(boxes_.shown.size(), 1u) << id.name;
    EXPECT_EQ(boxes_.shown[0].title, u"Brindle: Could Not Open Help");
    EXPECT_NE(boxes_.shown[0].content.find(u"file://" + localHelpPagePath()), std::u16string::npos);
  }
  window_->tools()->help().addAskQuestionItem();
  for (const char *name : {"LinksHelpBtn", "AskQuestion"}) {
    boxes_.shown.clear();
    window_->findChild<QAction *>(QString::fromLatin1(name))->trigger();
    EXPECT_EQ(boxes_.shown.size(), 1u) << name;
  }
  // The box of Help (Ctrl+F1) as the window shows it.
  QString picture;
  dialog::setTaskPresenter([&picture](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    ui::TaskDialogView view(request, ui::taskDialogButtons(request), dialog::defaultTaskAnswer(request));
    view.show();
    QApplication::processEvents();
    picture = ui::screenshot(view, QStringLiteral("help-could-not-open-box"));
    answer.button = dialog::defaultTaskAnswer(request);
    return true;
  });
  window_->runCommand(cmd::helpContents);
  EXPECT_FALSE(picture.isEmpty());
  removeEditorInterfaceRules();
}

// The Help menu's pages of the maker's site open through the help display, each on the maker's host.
TEST_F(ToolsMenu, TheHelpMenusPagesOpenOnTheMakersSite) {
  start(false);
  std::vector<std::u16string> opened;
  ui::setHelpAddressOpener([&](std::u16string_view address) {
    opened.emplace_back(address);
    return 1;
  });
  for (const CommandId &id : {cmd::helpOnline, cmd::linksHomePage, cmd::linksRecommendedResources,
                              cmd::linksSupportForum, cmd::linksSupport, cmd::linksWhatsNew})
    window_->runCommand(id);
  ui::setHelpAddressOpener({});
  ASSERT_EQ(opened.size(), 6u);
  EXPECT_EQ(opened[0], u"https://" + ui::makerSiteHost() + u"/brindle/help/index.html");
  for (const std::u16string &address : opened)
    EXPECT_EQ(address.rfind(u"https://" + ui::makerSiteHost() + u"/", 0), 0u) << u16::toUtf8(address);
}

// The menu bar's Ask Question item, once after a separator, shows its status text and opens the question page.
TEST_F(ToolsMenu, AskQuestionOpensTheQuestionPage) {
  start(false);
  window_->tools()->help().addAskQuestionItem(); // a second request adds nothing
  const QList<QAction *> bar = window_->menuBar()->actions();
  int found = 0;
  qsizetype at = -1;
  for (qsizetype i = 0; i < bar.size(); ++i)
    if (bar[i]->objectName() == QStringLiteral("AskQuestion")) {
      ++found;
      at = i;
    }
  ASSERT_EQ(found, 1);
  ASSERT_GT(at, 0);
  EXPECT_TRUE(bar[at - 1]->isSeparator());
  QAction *item = bar[at];
  EXPECT_EQ(item->text(), QStringLiteral("Ask Question"));
  EXPECT_EQ(item->toolTip(), QStringLiteral("Opens a web page to ask a question or give feedback."));
  EXPECT_FALSE(ui::screenshot(*window_->menuBar(), QStringLiteral("menu-bar-ask-question")).isEmpty());
  std::vector<std::u16string> opened;
  ui::setHelpAddressOpener([&](std::u16string_view address) {
    opened.emplace_back(address);
    return 1;
  });
  item->trigger();
  ui::setHelpAddressOpener({});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], ui::askQuestionPageAddress());
  const QString status = window_->findChild<QLabel *>(QStringLiteral("StatusBar_MainText"))->text();
  EXPECT_TRUE(status.contains(QStringLiteral("Opening web page to ask a question, please wait..."))) << status.toStdString();
}

// Tools > Convert Text File Format asks for a file and the engine rewrites it on disk with the Tools options' line
// ends (CR LF by default); the next dialog starts at that file, and a cancelled one converts nothing.
TEST_F(ToolsMenu, ConvertTextFileFormatRewritesTheChosenFile) {
  start(true);
  const std::string folder = testenv::freshDir("tools-convert");
  const std::string path = folder + "/unix.txt";
  testenv::writeFile(path, "one\ntwo\n");
  std::vector<ui::FileDialogSetup> asked;
  bool choose = true;
  ui::setFileDialogPresenter([&](const ui::FileDialogSetup &setup, ui::FileDialogChoice &choice) {
    asked.push_back(setup);
    if (!choose) return false;
    choice.files = {u16::fromUtf8(path)};
    choice.selectedType = setup.selectedType;
    return true;
  });
  EXPECT_TRUE(window_->runCommand(cmd::toolsConvert));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, u"Select File to Convert");
  EXPECT_EQ(asked[0].kind, ui::FileDialogKind::open);
  EXPECT_EQ(testenv::readFile(path), "one\r\ntwo\r\n");
  EXPECT_EQ(globals_->toolSettings->lastToolFile.view(), u16::fromUtf8(path));
  testenv::writeFile(path, "one\ntwo\n");
  choose = false;
  EXPECT_EQ(window_->tools()->convertTextFile(), 1);
  ui::setFileDialogPresenter({});
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].fileName, u"unix.txt");
  EXPECT_EQ(asked[1].folder.rfind(u16::fromUtf8(folder), 0), 0u) << u16::toUtf8(asked[1].folder);
  EXPECT_EQ(testenv::readFile(path), "one\ntwo\n");
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ToolsMenu, PrettyPrintRunsTheInstalledTidyOnTheDocument) {
  start(true);
  const std::string folder = testenv::freshDir("tools-tidy");
  ASSERT_EQ(window_->openFile(writePage(folder, "messy.html",
                                        "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head>"
                                        "<body><p>one<p>two <b>bold</body></html>\n")),
            0);
  window_->runCommand(cmd::toolsTidyNoDialog);
  const QString tidied = window_->currentEditView()->toPlainText();
  EXPECT_TRUE(tidied.contains("<p>one</p>")) << tidied.toStdString();
  EXPECT_TRUE(tidied.contains("<b>bold</b></p>")) << tidied.toStdString();
  window_->runCommand(cmd::editUndo);
  EXPECT_TRUE(window_->currentEditView()->toPlainText().contains("<p>one<p>two"));
}

// With Options > "Enable HTML Tidy Messages" on, validating runs the installed tidy and its messages are listed in
// the Results window at their lines, which are marked, and the page's link in the Links list; Pretty Print/Fix then
// replaces the document and clears those results (lists, line marks, links), which belonged to the old text. Undoing
// the change shows the old text without them, and neither the undo nor the redo leaves another state's results shown.
TEST_F(ToolsMenu, TidyMessagesOfAValidationReachTheResultsWindowAndPrettyPrintClearsThem) {
  start(true);
  // tidy: "line 3 column 11 - Warning: missing </b> before </p>".
  const char *page = "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head>\n<body><p>one <b>bold</p>\n"
                     "<p><a href=\"other.html\">other</a></p></body></html>\n";
  ASSERT_EQ(window_->openFile(writePage(testenv::freshDir("tools-tidy-messages"), "open-b.html", page)), 0);
  QMenu *checkers = window_->menu(MenuId::optionsCheckers);
  ASSERT_NE(checkers, nullptr);
  emit checkers->aboutToShow();
  QAction *tidyMessages = window_->findChild<QAction *>(QStringLiteral("OptionsEnableHTMLTidy"));
  ASSERT_NE(tidyMessages, nullptr);
  ASSERT_FALSE(tidyMessages->isChecked());
  tidyMessages->trigger();
  window_->model().options().flags5 |= f5ColourTabsByResults;
  window_->runCommand(cmd::validateIt);
  ResultsPane &pane = window_->resultsWindow().pane();
  auto *tabRow = window_->findChild<DocumentTabRow *>(QStringLiteral("LMDTabControl1"));
  ASSERT_NE(tabRow, nullptr);
  EXPECT_TRUE(tabRow->tabColor(tabRow->currentIndex()).isValid());
  bool listed = false;
  std::string texts;
  for (int row = 0; row < pane.mainModel->rowCount(); ++row) {
    const EditorMessage *message = pane.mainModel->messageAt(pane.mainModel->index(row, 0));
    if (!message) continue;
    const std::string text = u16::toUtf8(message->text);
    texts += text + "\n";
    listed = listed || (text == "[HTML Tidy] missing </b> before </p>" && message->line == 3);
  }
  EXPECT_TRUE(listed) << texts;
  fileinfoclass *original = window_->currentFileInfo();
  EXPECT_NE(original->getLineMarkerValue(3), 0);
  EXPECT_GT(pane.linksModel->rowCount(), 0);
  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("results-window-tidy-messages")).isEmpty());
  tidyMessages->trigger(); // off again for the tests after this one

  // What a document state shows of results: messages, marked lines, links.
  const auto shownResults = [&](fileinfoclass *document) {
    int32_t marked = 0;
    for (int64_t line = 1; line <= document->editDocument->lineCount(); ++line)
      marked += document->getLineMarkerValue(line) != 0 ? 1 : 0;
    return std::to_string(pane.mainModel->rowCount()) + " messages, " + std::to_string(marked) + " marked lines, " +
           std::to_string(pane.linksModel->rowCount()) + " links";
  };
  window_->runCommand(cmd::toolsTidyNoDialog);
  fileinfoclass *tidied = window_->currentFileInfo();
  ASSERT_NE(tidied, original);
  EXPECT_TRUE(window_->currentEditView()->toPlainText().contains(QStringLiteral("<b>bold</b></p>")));
  EXPECT_EQ(shownResults(tidied), "0 messages, 0 marked lines, 0 links");
  EXPECT_FALSE(tabRow->tabColor(tabRow->currentIndex()).isValid());

  // The tidied text validated has its own link; after the undo the old text shows none of it, nor its old marks.
  window_->runCommand(cmd::validateIt);
  EXPECT_GT(pane.linksModel->rowCount(), 0);
  window_->runCommand(cmd::editUndoLastMajorChange);
  ASSERT_EQ(window_->currentFileInfo(), original);
  EXPECT_EQ(shownResults(original), "0 messages, 0 marked lines, 0 links");
  // The redo brings back the tidied text with the results of its own validation.
  window_->runCommand(cmd::editRedoLastMajorChange);
  ASSERT_EQ(window_->currentFileInfo(), tidied);
  EXPECT_GT(pane.linksModel->rowCount(), 0);
  EXPECT_EQ(pane.linksModel->links(), tidied->results.links.get());
}

TEST_F(ToolsMenu, LowerCaseChangesTheFixtureAndUndoBringsItBack) {
  start(true);
  const std::string folder = testenv::freshDir("tools-lower-case");
  const QString original = QStringLiteral("<!DOCTYPE html>\n<HTML LANG=\"en\"><HEAD><TITLE>T</TITLE></HEAD><BODY><P>Text</P></BODY></HTML>\n");
  ASSERT_EQ(window_->openFile(writePage(folder, "upper.html", original.toUtf8().constData())), 0);
  window_->runCommand(cmd::toolsLowercase);
  const QString changed = window_->currentEditView()->toPlainText();
  EXPECT_TRUE(changed.contains("<p>Text</p>")) << changed.toStdString();
  EXPECT_TRUE(window_->currentFileInfo()->isModified());
  window_->runCommand(cmd::editUndo);
  EXPECT_EQ(window_->currentEditView()->toPlainText().trimmed().toStdString(), original.trimmed().toStdString());
}

#ifdef BRD_DIALOGS_SO
// Tools > "Tools Options..." opens the engine's options window on its Tools page.
TEST_F(ToolsMenu, ToolsOptionsOpensTheEngineOptionsOnTheToolsPage) {
  start(true, BRD_DIALOGS_SO);
  QString node;
  QString header;
  QTimer::singleShot(0, [&] {
    QWidget *form = QApplication::activeModalWidget();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->objectName(), QStringLiteral("TValOptionsForm"));
    auto *tree = form->findChild<QTreeWidget *>(QStringLiteral("ZazuverivOptionsTreeView"));
    auto *top = form->findChild<QLabel *>(QStringLiteral("VEOTopLabel"));
    if (tree && tree->currentItem()) node = tree->currentItem()->text(0);
    if (top) header = top->text();
    EXPECT_FALSE(ui::screenshot(*form, QStringLiteral("tools-options-from-tools-menu")).isEmpty());
    form->findChild<QAbstractButton *>(QStringLiteral("CancelBtn"))->click();
  });
  window_->action(cmd::toolsToolsOptions)->trigger();
  EXPECT_EQ(node.toStdString(), "Tools");
  EXPECT_TRUE(header.contains(QStringLiteral("Tools"))) << header.toStdString();
  EXPECT_TRUE(boxes_.shown.empty());
}
#endif

// The Main Toolbar's "Pretty Print and Fix" button: a click runs the dialog; its menu holds both tools, the profiles
// (one of them checked, each with its hint) with "Reload Profiles" before the separator, and the tool's help. A profile
// chosen there is the checked one in the Tools menu too, and "Pretty Print/Fix" tidies the document.
TEST_F(ToolsMenu, ThePrettyPrintButtonsMenuHoldsBothToolsTheProfilesAndHelp) {
  start(true);
  auto *bar = window_->findChild<QToolBar *>(QStringLiteral("MainToolbarSPX"));
  ASSERT_NE(bar, nullptr);
  QAction *button = window_->findChild<QAction *>(QStringLiteral("TidyBtn"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Pretty Print and Fix"));
  auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(button));
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->popupMode(), QToolButton::MenuButtonPopup);
  QMenu *menu = button->menu();
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  const std::vector<std::u16string> &names = window_->tools()->profileNames();
  ASSERT_FALSE(names.empty());
  QStringList shown;
  for (QAction *item : menu->actions()) shown << (item->isSeparator() ? QStringLiteral("-") : item->text());
  QStringList expected{QStringLiteral("Pretty Print/Fix Dialog..."), QStringLiteral("Pretty Print/Fix")};
  for (const std::u16string &name : names) expected << QString::fromStdU16String(name);
  expected << QStringLiteral("-") << QStringLiteral("Reload Profiles") << QStringLiteral("-") << QStringLiteral("Help");
  EXPECT_EQ(shown, expected);
  int checked = 0;
  QAction *other = nullptr;
  for (QAction *item : menu->actions()) {
    if (!item->isCheckable()) continue;
    EXPECT_TRUE(item->statusTip().startsWith(QStringLiteral("Profile hint: "))) << item->text().toStdString();
    if (item->isChecked()) ++checked;
    else other = item;
  }
  EXPECT_EQ(checked, 1);
  tool->setMenu(menu);
  bar->show();
  menu->popup(tool->mapToGlobal(QPoint(0, tool->height())));
  QApplication::processEvents();
  EXPECT_FALSE(ui::screenshot(*menu, QStringLiteral("pretty-print-button-menu")).isEmpty());
  menu->close();

  // Another profile chosen in the button's menu is the one checked in Tools > "Select Current Profile".
  ASSERT_NE(other, nullptr);
  other->trigger();
  QMenu *profiles = window_->menu(MenuId::toolsTidyProfiles);
  emit profiles->aboutToShow();
  for (QAction *item : profiles->actions()) {
    if (item->isCheckable()) {
      EXPECT_EQ(item->isChecked(), item->text() == other->text()) << item->text().toStdString();
    }
  }

  // The help opens through the desktop's opener: a stand-in on the search path writes down what it is given.
  const std::string bin = testenv::freshDir("tools-tidy-help");
  testenv::writeFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + bin + "/opened'\n");
  ::chmod((bin + "/xdg-open").c_str(), 0755);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QByteArray::fromStdString(bin));
  window_->findChild<QAction *>(QStringLiteral("TidyHelpBtn"))->trigger();
  qputenv("PATH", path);
  EXPECT_NE(testenv::readFile(bin + "/opened").find("html_tidy_tool.htm"), std::string::npos);

  const char *messy =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head><body><p>one<p>two</body></html>\n";
  ASSERT_EQ(window_->openFile(writePage(testenv::freshDir("tools-tidy-button"), "messy.html", messy)), 0);
  window_->findChild<QAction *>(QStringLiteral("TidyNoDialogBtn"))->trigger();
  EXPECT_TRUE(window_->currentEditView()->toPlainText().contains(QStringLiteral("<p>one</p>")));
}

// Every tool bar button with a drop-down opens it from its arrow, with the items the Part gives it: New the
// templates, Open the recent folders and files, Validate the modes of the default configuration and the Validate
// commands, Pretty Print and Fix both tools, the profiles and the tool's help. Each is pictured open.
TEST_F(ToolsMenu, EachToolBarDropDownOpensFromItsButton) {
  start(true);
  globals_->vol.installTemplatesFolder.setString(u"" BRD_DATA_DIR "/NewTemplates");
  window_->documents().addRecentFile(u"/documents/recent-one.html", -1);
  std::map<std::string_view, QStringList> expected{
      {"ValidateBigBtn",
       {"Use &Default Validation Mode", "Set Default &Validation Mode", "-", "Full (all message types)", "-",
        "Validate &Current Document", "Validate &All Open Documents", "Validate with Batch &Wizard",
        "Validate All with Batch Wi&zard"}},
      {"TidyBtn", {"Pretty Print/Fix Dialog...", "Pretty Print/Fix"}}, // the profiles and the rest below
      {"FileNewBtn",
       {"Blank Document", "-", "CSS Style Sheet", "HTML5 Document", "HTML5 Document with Style Sheet", "-",
        "JavaScript File", "PHP", "robots", "-", "More", "-", "Refresh", "Quick Help"}},
      {"FileOpenBtn",
       {"Open from Recent Folder", "-", "/documents/recent-one.html", "-", "Clear Recent Files List"}},
  };
  std::map<std::string_view, QStringList> shown;
  for (const ButtonSpec &row : buttonTable()) {
    if (!row.hasDropDown()) continue;
    const QString name = QString::fromLatin1(row.objectName.data(), static_cast<qsizetype>(row.objectName.size()));
    QAction *item = window_->findChild<QAction *>(name);
    ASSERT_NE(item, nullptr) << row.objectName;
    QToolButton *button = nullptr;
    for (QToolBar *bar : window_->findChildren<QToolBar *>())
      if (auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(item))) button = tool;
    ASSERT_NE(button, nullptr) << row.objectName;
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup) << row.objectName;
    const ui::DropDownShown open = ui::openDropDown(*window_, *button, QStringLiteral("toolbar_") + name.toLower());
    shown[row.objectName] = open.captions;
    EXPECT_TRUE(open.picture) << row.objectName;
  }
  // The profiles as the engine's configuration names them, read when the drop-down opened.
  ASSERT_FALSE(window_->tools()->profileNames().empty());
  for (const std::u16string &profile : window_->tools()->profileNames())
    expected["TidyBtn"] << QString::fromStdU16String(profile);
  expected["TidyBtn"] << "-" << "Reload Profiles" << "-" << "Help";
  const auto text = [](const std::map<std::string_view, QStringList> &lists) {
    std::string all;
    for (const auto &[button, items] : lists) all += std::string(button) + ": " + items.join(u'|').toStdString() + "\n";
    return all;
  };
  EXPECT_EQ(text(shown), text(expected));
}

// Tools > Batch Wizard works with the editor's configuration: an option switched on before it opens stays on.
TEST_F(ToolsMenu, TheBatchWizardKeepsTheEditorsConfiguration) {
  start(true);
  const int64_t handle = globals_->vol.configHandle;
  ASSERT_GE(handle, 0);
  ASSERT_EQ(editorEngine().QNBSetFlag(handle, 1029, 0x1, 1), 0);
  window_->runCommand(cmd::toolsBatchWizard);
  ASSERT_NE(batchWizardForm(), nullptr);
  EXPECT_EQ(globals_->vol.configHandle, handle);
  EXPECT_EQ(editorEngine().QNBGetFlag(handle, 1029, 0x1), 1);
  editorEngine().QNBSetFlag(handle, 1029, 0x1, 0);
  batchWizard().saveAndFree();
}

TEST_F(ToolsMenu, TheProfilesAreRebuiltOnlyAfterAChangeOrAReload) {
  start(true);
  QMenu *profiles = window_->menu(MenuId::toolsTidyProfiles);
  ASSERT_NE(profiles, nullptr);
  emit profiles->aboutToShow();
  const int32_t built = window_->tools()->profileRebuilds();
  EXPECT_GE(built, 1);
  EXPECT_FALSE(window_->tools()->profileNames().empty());
  emit profiles->aboutToShow();
  EXPECT_EQ(window_->tools()->profileRebuilds(), built);
  window_->findChild<QAction *>("ToolsTidyReloadProfiles")->trigger();
  emit profiles->aboutToShow();
  EXPECT_EQ(window_->tools()->profileRebuilds(), built + 1);
}
#endif

} // namespace
