// The View menu's editor and results switches on the window: View > Editor with its check marks, the results
// window's F9, Shift+F9 and tab commands, "Results Window &Tabs" with the Scratch tab and its two scratch pads (kept
// in their files), the Link Information Panel and the status bar with their popups, the results' prompts that
// validate when clicked, the Options menu's switches, and the splash texts of the first idle step.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/lifecycle/editor_startup.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/editor_controls.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/message_views.h"
#include "editor/app/qt/results_views_qt.h"
#include "editor/main/command_table.h"
#include "editor/main/editing_model.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_text_services.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"
#include "platform/spell.h"
#include "ui/qt/view_test_harness.h"

namespace {

using namespace mainwin;

// A picture made of several widgets' images, as a screenshot of its own.
bool screenshotOf(const QImage &picture, const char *name) {
  QLabel shown;
  shown.setPixmap(QPixmap::fromImage(picture));
  shown.setFixedSize(picture.size());
  return !ui::screenshot(shown, QString::fromLatin1(name)).isEmpty();
}

QString tempPath(const char *name) { return qEnvironmentVariable("TMPDIR") + "/" + name; }

QByteArray readFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void writeFile(const QString &path, const QByteArray &text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

class ViewMenu : public ::testing::Test {
 protected:
  void SetUp() override { globals_ = editortest::makeGlobals(); }
  void TearDown() override { window_.reset(); }
  void start() {
    window_ = std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
    // Built, as the program's entry notes once the constructor has returned.
    globals_->vol.setState(volatileclass::stateBuildingMainWindow, false);
    window_->model().ready = true;
    window_->model().layoutAllowed = true;
    window_->show();
    QApplication::processEvents();
  }
  WindowOptions &options() { return window_->model().options(); }
  ResultsPane &pane() { return window_->resultsWindow().pane(); }
  bool tabShown(QWidget *page) const {
    QTabWidget *tabs = window_->resultsWindow().pane().ResultsPageControl;
    return tabs->isTabVisible(tabs->indexOf(page));
  }
  // A submenu open beside the View menu's place, drawn over the window.
  QImage menuPicture(QMenu *menu, QPoint at) {
    emit menu->aboutToShow();
    menu->popup(window_->mapToGlobal(at));
    QApplication::processEvents();
    QImage picture = window_->grab().toImage();
    {
      QPainter painter(&picture);
      painter.drawImage(at, menu->grab().toImage());
    }
    menu->close();
    return picture;
  }

  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<TBRDQEForm> window_;
};

// View > Editor's check marks follow the option words as the submenu opens; its new switches change their bits.
TEST_F(ViewMenu, TheEditorSubmenuChecksItsItemsFromTheirBits) {
  start();
  options().flags40 |= f40LineNumbers | f40WordWrap;
  options().flags40 &= ~static_cast<uint32_t>(f40SplitView | f40WrapAtMargin);
  options().flags3 |= f3WrapSymbol;
  emit window_->menu(MenuId::viewEditor)->aboutToShow();
  EXPECT_TRUE(window_->action(cmd::viewLineNumbers)->isChecked());
  EXPECT_TRUE(window_->action(cmd::optionsWordWrap)->isChecked());
  EXPECT_FALSE(window_->action(cmd::optionsWrapAtMargin)->isChecked());
  EXPECT_TRUE(window_->action(cmd::viewWrapBookmark)->isChecked());
  EXPECT_FALSE(window_->action(cmd::viewHorzSplit)->isEnabled()) << "only in split view";

  window_->runCommand(cmd::viewWrapBookmark);
  EXPECT_EQ(options().flags3 & f3WrapSymbol, 0u);
  // Wrap at Right Margin Line (from the Options menu's item too) turns word wrap on with it.
  options().flags40 &= ~static_cast<uint32_t>(f40WordWrap);
  window_->action(QStringLiteral("OptionsWrapAtMargin2"))->trigger();
  EXPECT_NE(options().flags40 & f40WrapAtMargin, 0u);
  EXPECT_NE(options().flags40 & f40WordWrap, 0u);
  emit window_->menu(MenuId::options)->aboutToShow();
  EXPECT_TRUE(window_->action(QStringLiteral("OptionsWrapAtMargin2"))->isChecked());
  EXPECT_TRUE(window_->action(QStringLiteral("OptionsWordWrap2"))->isChecked());

  // Top Tabs: the tabs above the editor come and go with it.
  auto *topTabs = window_->findChild<QWidget *>(QStringLiteral("MainTabControl"));
  ASSERT_NE(topTabs, nullptr);
  const bool shown = topTabs->isVisible();
  window_->runCommand(cmd::viewEditorMainTabs);
  EXPECT_NE(topTabs->isVisible(), shown);
  emit window_->menu(MenuId::viewEditor)->aboutToShow();
  EXPECT_EQ(window_->action(cmd::viewEditorMainTabs)->isChecked(), topTabs->isVisible());
}

// Syntax highlighting off takes the colours from every open document; on brings them back.
TEST_F(ViewMenu, SyntaxHighlightingOffTakesTheHighlighterAway) {
  start();
  options().optionsFlags40 |= opt40SyntaxHighlighting;
  emit window_->menu(MenuId::options)->aboutToShow();
  EXPECT_TRUE(window_->action(cmd::optionsSyntaxHighlighting)->isChecked());
  window_->runCommand(cmd::optionsSyntaxHighlighting);
  EXPECT_EQ(options().optionsFlags40 & opt40SyntaxHighlighting, 0u);
  if (globals_->viewSettings) { EXPECT_EQ(globals_->viewSettings->flags & opt40SyntaxHighlighting, 0u); }
  QTextDocument *shown = window_->currentEditView()->document();
  EXPECT_TRUE(shown->findChildren<QSyntaxHighlighter *>().isEmpty());
  window_->model().ready = false;
  window_->runCommand(cmd::optionsSyntaxHighlighting);
  EXPECT_EQ(options().optionsFlags40 & opt40SyntaxHighlighting, 0u) << "not before the window is ready";
}

// F9 shows and hides the results window; Shift+F9 shows it and gives its tabs the focus; the tab commands step
// over the shown tabs.
TEST_F(ViewMenu, TheResultsWindowCommandsOfViewWindows) {
  start();
  options().flags40 &= ~static_cast<uint32_t>(f40ResultsWindow);
  window_->model().updateLayout(0);
  ASSERT_FALSE(window_->resultsWindowVisible());
  window_->runCommand(cmd::viewWindowsResults);
  EXPECT_TRUE(window_->resultsWindowVisible());
  emit window_->menu(MenuId::viewWindows)->aboutToShow();
  EXPECT_TRUE(window_->action(cmd::viewWindowsResults)->isChecked());
  window_->runCommand(cmd::viewWindowsResults);
  EXPECT_FALSE(window_->resultsWindowVisible());

  window_->runCommand(cmd::viewFocusResultsWindow);
  EXPECT_TRUE(window_->resultsWindowVisible());
  // The tabs take the focus (their tab bar, the page control's focus proxy).
  EXPECT_TRUE(pane().ResultsPageControl->isAncestorOf(window_->focusWidget()));

  // The Document Structure window.
  auto *structure = window_->findChild<QDockWidget *>(QStringLiteral("StructureDockablePanelSPX"));
  ASSERT_NE(structure, nullptr);
  const bool structureShown = !structure->isHidden();
  window_->runCommand(cmd::viewStructure);
  EXPECT_NE(!structure->isHidden(), structureShown);
  emit window_->menu(MenuId::viewWindows)->aboutToShow();
  EXPECT_EQ(window_->action(cmd::viewStructure)->isChecked(), !structure->isHidden());

  pane().bringPageToFront(resultspage::main);
  window_->runCommand(cmd::viewNextResultsPage);
  EXPECT_EQ(pane().pageInFront(), resultspage::errors);
  window_->runCommand(cmd::viewPreviousResultsPage);
  window_->runCommand(cmd::viewPreviousResultsPage);
  EXPECT_EQ(pane().pageInFront(), resultspage::response) << "before the first, the last";
}

// The tabs submenu switches each tab by its bit, the Scratch tab among them; the tab shows its two pads, which
// load from their files the first time it is shown and are written back by the five-minute timer once changed.
TEST_F(ViewMenu, TheScratchTabAndItsPadsKeptInTheirFiles) {
  const QString pad1 = tempPath("scratch-one.txt"), pad2 = tempPath("scratch-two.txt");
  writeFile(pad1, "\xEF\xBB\xBF" "first pad\n");
  writeFile(pad2, "second pad\n");
  globals_->viewSettings->scratchPad1File.setString(pad1.toStdU16String().c_str());
  globals_->viewSettings->scratchPad2File.setString(pad2.toStdU16String().c_str());
  globals_->viewSettings->flags |= f40KeepScratchPads;
  start();
  options().flags3 &= ~static_cast<uint32_t>(f3ScratchTab);
  window_->resultsWindow().navigation().updateResultsTabs();
  ASSERT_NE(pane().ScratchSheet, nullptr);
  EXPECT_FALSE(tabShown(pane().ScratchSheet));
  emit window_->menu(MenuId::viewResultsTabs)->aboutToShow();
  EXPECT_FALSE(window_->action(cmd::viewResultsPagesScratch)->isChecked());
  window_->action(cmd::viewResultsPagesScratch)->trigger();
  EXPECT_TRUE(tabShown(pane().ScratchSheet));
  emit window_->menu(MenuId::viewResultsTabs)->aboutToShow();
  EXPECT_TRUE(window_->action(cmd::viewResultsPagesScratch)->isChecked());
  // Links too: its tab follows its bit.
  const bool links = tabShown(pane().pageWidget(resultspage::links));
  window_->action(cmd::viewResultsPagesLinks)->trigger();
  EXPECT_NE(tabShown(pane().pageWidget(resultspage::links)), links);

  EXPECT_TRUE(pane().LMDScratchPad1Edit->toPlainText().isEmpty()) << "loaded only when first shown";
  options().flags40 |= f40ResultsWindow;
  window_->model().updateLayout(0);
  pane().bringPageToFront(resultspage::scratch);
  EXPECT_EQ(pane().pageInFront(), resultspage::scratch);
  EXPECT_EQ(pane().LMDScratchPad1Edit->toPlainText(), "first pad\n");
  EXPECT_EQ(pane().LMDScratchPad2Edit->toPlainText(), "second pad\n");
  EXPECT_TRUE(globals_->vol.hasState(volatileclass::stateScratchPadsLoaded));

  pane().LMDScratchPad2Edit->appendPlainText("more");
  window_->fiveMinuteTimerTimer();
  EXPECT_EQ(readFile(pad1), QByteArray("\xEF\xBB\xBF" "first pad\n")) << "unchanged: not written";
  EXPECT_TRUE(readFile(pad2).startsWith("\xEF\xBB\xBF" "second pad\n")) << "UTF-8 with its mark";
  EXPECT_TRUE(readFile(pad2).endsWith("more"));
  EXPECT_FALSE(pane().LMDScratchPad2Edit->document()->isModified());
  // And at the exit.
  pane().LMDScratchPad1Edit->appendPlainText("last");
  window_->shutdownWork(MainWindowServices::ShutdownWork::saveViews);
  EXPECT_TRUE(readFile(pad1).endsWith("last"));

  EXPECT_FALSE(ui::screenshot(*window_, QStringLiteral("results-scratch-pads")).isEmpty());
}

// The tabs submenu and the View > Editor submenu in pictures.
TEST_F(ViewMenu, TheResultsTabsAndEditorSubmenusInPictures) {
  start();
  options().flags3 |= f3ScratchTab | f3GroupedTab;
  const QRect viewItem = window_->menuBar()->actionGeometry(window_->menu(MenuId::view)->menuAction());
  const QPoint at(viewItem.left(), window_->menuBar()->height());
  QMenu *tabs = window_->menu(MenuId::viewResultsTabs);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->title(), QStringLiteral("Results Window &Tabs"));
  EXPECT_TRUE(screenshotOf(menuPicture(tabs, at), "view-results-window-tabs-menu"));
  EXPECT_TRUE(screenshotOf(menuPicture(window_->menu(MenuId::viewEditor), at), "view-editor-menu"));
}

// The tool bar's New, Open and Validate buttons: a click runs the command, the arrow opens the menu that the Part
// gives them: the templates, the recent folders and files, the Validate menu with its mode items.
TEST_F(ViewMenu, TheToolBarDropDownsShowTheirMenus) {
  globals_->vol.installTemplatesFolder.setString(u"" BRD_DATA_DIR "/NewTemplates");
  start();
  window_->documents().addRecentFile(tempPath("recent-one.html").toStdU16String(), -1);
  window_->documents().addRecentFile(tempPath("recent-two.html").toStdU16String(), -1);
  const auto button = [this](const char *bar, const char *name) {
    QAction *action = window_->findChild<QAction *>(QString::fromLatin1(name));
    auto *toolbar = window_->findChild<QToolBar *>(QString::fromLatin1(bar));
    return action && toolbar ? qobject_cast<QToolButton *>(toolbar->widgetForAction(action)) : nullptr;
  };
  QToolButton *newButton = button("FileToolbarSPX", "FileNewBtn");
  QToolButton *openButton = button("FileToolbarSPX", "FileOpenBtn");
  QToolButton *validateButton = button("MainToolbarSPX", "ValidateBigBtn");
  ASSERT_TRUE(newButton && openButton && validateButton);
  for (QToolButton *tool : {newButton, openButton, validateButton}) {
    EXPECT_EQ(tool->popupMode(), QToolButton::MenuButtonPopup) << tool->text().toStdString();
    ASSERT_NE(tool->defaultAction()->menu(), nullptr);
  }
  EXPECT_EQ(newButton->defaultAction()->menu(), window_->menu(MenuId::fileTemplates));
  EXPECT_EQ(validateButton->defaultAction()->menu(), window_->menu(MenuId::validate));
  QMenu *open = openButton->defaultAction()->menu();
  QStringList captions;
  for (QAction *item : open->actions()) captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
  EXPECT_EQ(captions, (QStringList{"Open from Recent Folder", "-", tempPath("recent-two.html"),
                                   tempPath("recent-one.html"), "-", "Clear Recent Files List"}));
  EXPECT_EQ(open->actions().front()->menu(), window_->menu(MenuId::fileRecentFolders));
  EXPECT_EQ(open->actions().back()->statusTip(), QStringLiteral("Clear all entries in the recent files list."));
  // The list's changes reach both menus.
  window_->documents().addRecentFile(tempPath("recent-three.html").toStdU16String(), -1);
  EXPECT_EQ(open->actions().size(), 7);
  EXPECT_EQ(open->actions()[2]->text(), tempPath("recent-three.html"));
  EXPECT_EQ(window_->menu(MenuId::fileRecentFiles)->actions().size(), 5);

  // A click on the button itself runs its command.
  int news = 0;
  window_->setHandler(cmd::fileNew, [&news] { ++news; });
  newButton->click();
  EXPECT_EQ(news, 1);

  // The drop-downs in pictures, each open below its button.
  const auto picture = [this](QToolButton *tool, const char *name) {
    QMenu *menu = tool->defaultAction()->menu();
    const QPoint at = tool->mapTo(window_.get(), QPoint(0, tool->height()));
    EXPECT_TRUE(screenshotOf(menuPicture(menu, at), name)) << name;
  };
  picture(newButton, "toolbar-new-drop-down");
  picture(openButton, "toolbar-open-drop-down");
  picture(validateButton, "toolbar-validate-drop-down");
}

// The Link Information Panel follows its bit; its popup and View > Other hide and show it. The status bar's popup
// hides the status bar.
TEST_F(ViewMenu, TheLinkInformationPanelAndTheStatusBarPopups) {
  start();
  QWidget *panel = pane().findChild<QWidget *>(QStringLiteral("LinksPanel"));
  ASSERT_NE(panel, nullptr);
  options().flags2V45 |= f2LinkInfoPanel;
  window_->model().updateLayout(0);
  EXPECT_FALSE(panel->isHidden());
  auto *hide = panel->findChild<QAction *>(QStringLiteral("HideLinkInfoPanel"));
  ASSERT_NE(hide, nullptr);
  EXPECT_EQ(hide->text(), QStringLiteral("&Hide Link Information Panel"));
  hide->trigger();
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(options().flags2V45 & f2LinkInfoPanel, 0u);
  emit window_->menu(MenuId::viewOther)->aboutToShow();
  EXPECT_FALSE(window_->action(cmd::viewLinkInfoPanel)->isChecked());
  window_->runCommand(cmd::viewLinkInfoPanel);
  EXPECT_FALSE(panel->isHidden());

  options().flags40 |= f40StatusBar;
  window_->model().updateLayout(0);
  ASSERT_TRUE(window_->statusBar()->isVisible());
  auto *hideBar = window_->statusBar()->findChild<QAction *>(QStringLiteral("HideStatusBar"));
  ASSERT_NE(hideBar, nullptr);
  EXPECT_EQ(hideBar->text(), QStringLiteral("&Hide Status Bar"));
  hideBar->trigger();
  EXPECT_FALSE(window_->statusBar()->isVisible());
  EXPECT_EQ(options().flags40 & f40StatusBar, 0u);
}

// A click on a results page's prompt ("... (F6 or click here) ...") validates, once the window is ready.
TEST_F(ViewMenu, ClickingTheValidatePromptValidates) {
  start();
  int validations = 0;
  window_->setHandler(cmd::validateIt, [&validations] { ++validations; });
  auto prompts = pane().findChildren<QLabel *>(QStringLiteral("MessagesPanel"));
  ASSERT_FALSE(prompts.isEmpty());
  QLabel *prompt = prompts.front();
  EXPECT_TRUE(prompt->text().contains(QStringLiteral("(F6 or click here)")));
  const QPointF centre(prompt->width() / 2.0, prompt->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, centre, prompt->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, prompt->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(prompt, &press);
  QApplication::sendEvent(prompt, &release);
  EXPECT_EQ(validations, 1);
  window_->model().ready = false;
  QApplication::sendEvent(prompt, &release);
  EXPECT_EQ(validations, 1);
}

// The enable rules at idle time: Undo and Redo by the edit view's steps, Paste by the clipboard, Save and the
// line commands by a writable document, the popup's Cut and Copy by the selection.
TEST_F(ViewMenu, TheIdleTimeRulesOfUndoPasteSaveAndThePopupItems) {
  window_ = std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
  globals_->vol.setState(volatileclass::stateBuildingMainWindow, false);
  window_->show();
  window_->model().runIdle(); // the first step: the blank document
  ASSERT_NE(window_->currentFileInfo(), nullptr);
  QPlainTextEdit *view = window_->currentEditView();
  view->setFocus();
  QApplication::clipboard()->clear();
  window_->updateCommandStates();
  EXPECT_FALSE(window_->action(cmd::editUndo)->isEnabled());
  EXPECT_FALSE(window_->action(cmd::editRedo)->isEnabled());
  EXPECT_FALSE(window_->action(cmd::editPaste)->isEnabled());
  EXPECT_FALSE(window_->action(QStringLiteral("EditorPopupCopy"))->isEnabled());
  EXPECT_TRUE(window_->action(cmd::fileSave)->isEnabled());
  EXPECT_TRUE(window_->action(QStringLiteral("IndentBtn"))->isEnabled());
  EXPECT_FALSE(window_->action(cmd::fileReload)->isEnabled()) << "an untitled document";

  view->insertPlainText(QStringLiteral("<p>text</p>"));
  view->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  window_->updateCommandStates();
  EXPECT_TRUE(window_->action(cmd::editUndo)->isEnabled());
  EXPECT_TRUE(window_->action(cmd::editPaste)->isEnabled());
  EXPECT_TRUE(window_->action(QStringLiteral("EditorPopupCut"))->isEnabled());
  EXPECT_TRUE(window_->action(QStringLiteral("EditorPopupCopy"))->isEnabled());
  view->undo();
  window_->updateCommandStates();
  EXPECT_TRUE(window_->action(cmd::editRedo)->isEnabled());
  EXPECT_TRUE(window_->action(QStringLiteral("EditRedo2"))->isEnabled());

  // A read-only document: no paste, no save, no line commands, no Tags menu.
  view->setReadOnly(true);
  window_->currentFileInfo()->editDocument->setReadOnly(true);
  window_->updateCommandStates();
  EXPECT_FALSE(window_->action(cmd::editPaste)->isEnabled());
  EXPECT_FALSE(window_->action(cmd::fileSave)->isEnabled());
  EXPECT_FALSE(window_->action(QStringLiteral("IndentBtn"))->isEnabled());
  EXPECT_FALSE(window_->menu(MenuId::tags)->menuAction()->isEnabled());
  EXPECT_FALSE(window_->action(QStringLiteral("EditorPopupCut"))->isEnabled());
  QApplication::clipboard()->clear();
}

// A document the clipboard watch opens is validated by its option (which options bring the window to the front is
// clipboardWatchFollowUp's, tested without a window).
TEST_F(ViewMenu, TheClipboardWatchValidatesAndBringsTheWindowForward) {
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) GTEST_SKIP() << "the process's own clipboard";
  window_ = std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
  window_->model().ready = true;
  int validations = 0;
  window_->setHandler(cmd::validateIt, [&validations] { ++validations; });
  ASSERT_EQ(QApplication::activeWindow(), nullptr) << "another program is in front";
  const size_t before = window_->documents().documents().size();
  window_->model().options().optionsFlags40 |= 0x1000; // watch the clipboard
  window_->model().options().optionsFlags40 &= ~static_cast<uint32_t>(0x8000 | 0x2000 | 0x4000);
  // The process's own clipboard changes as another program's would (the watch follows its change signal).
  QApplication::clipboard()->setText(QStringLiteral("<!DOCTYPE html>\n<title>one</title>"));
  QApplication::processEvents();
  ASSERT_EQ(window_->documents().documents().size(), before + 1);
  EXPECT_EQ(validations, 0) << "validated only with its option";

  window_->model().options().optionsFlags40 |= 0x2000 | 0x4000;
  QApplication::clipboard()->setText(QStringLiteral("<!DOCTYPE html>\n<title>two</title>"));
  QApplication::processEvents();
  EXPECT_EQ(window_->documents().documents().size(), before + 2);
  EXPECT_EQ(validations, 1);
  QApplication::clipboard()->clear();
}

// The window's spell checker also knows the words of the custom dictionaries ("*.adu" in the data folder's
// Dictionary folder), which the auto-correct swap works on.
TEST_F(ViewMenu, TheCustomDictionariesWordsAreSpeltCorrectly) {
  const QString folder = tempPath("custom-dictionaries");
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  writeFile(folder + "/site.aff", "SET UTF-8\n");
  writeFile(folder + "/site.dic", "1\nbrindlewick\n");
  writeFile(folder + "/site.adu", "");
  start();
  FormTextServices &services = window_->textServices();
  services.customDictionariesFolder = folder.toStdU16String();
  services.userWordsPath = tempPath("userwords-custom.txt").toStdU16String();
  spell::Checker *checker = services.spellChecker();
  if (checker == nullptr) GTEST_SKIP() << "no en_US dictionary installed";
  EXPECT_TRUE(checker->check(u"brindlewick"));
  EXPECT_FALSE(checker->check(u"zqxbrindle"));
  ASSERT_EQ(services.customDictionaries()->size(), 1u);
  EXPECT_EQ(services.customDictionaries()->find(u"site.adu"), 0);
}

// The first idle step's splash texts reach the splash window (and, the window being ready, the status bar).
TEST_F(ViewMenu, TheFirstIdleStepShowsItsSplashTexts) {
  struct Recorder : SplashSeam {
    std::vector<std::u16string> texts;
    void showStatus(const char16_t *text) override { texts.emplace_back(text); }
  } splash;
  setSplashSeam(&splash);
  window_ = std::make_unique<TBRDQEForm>(windowOptionsOf(*globals_));
  window_->model().options().optionsFlags40 |= opt40ReopenLastDocuments;
  window_->model().runIdle();
  setSplashSeam(nullptr);
  std::vector<std::u16string> steps;
  for (const std::u16string &text : splash.texts)
    if (text == u"Reopening last open documents..." || text == u"Finishing up...") steps.push_back(text);
  EXPECT_EQ(steps, (std::vector<std::u16string>{u"Reopening last open documents...", u"Finishing up..."}));
}

} // namespace
