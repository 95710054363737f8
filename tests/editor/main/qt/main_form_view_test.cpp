/*
 * Builds the real main window in the test process and drives it as a user would, through commands
 * run by name, actions, hand-made events and child widgets found by object name. Input files are
 * written below the folder named by TMPDIR and opened with openFile; results are read back from
 * the tab rows, edit views, document states and menus. The first runIdle call matters to the order
 * of steps: it makes the blank document that the first opened file then replaces, and File > Open
 * asks nothing before it. Task dialogs and file dialogs are answered by presenter structs, which
 * record the requests for as long as they live. Where a test makes EditorGlobals, it makes them
 * before the window and lets them outlive it.
 */
#include "editor/main/qt/main_form.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QGuiApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include "base/string_array.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/file_types.h"
#include "editor/main/main_window_ids.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/qt/open_from_web_forms.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/document_tab_row.h"
#include "editor/main/recovery_copies.h"
#include "platform/dialog.h"
#include "platform/folders.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "ui/file_dialog_setup.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/view_test_harness.h"

namespace {

// A file of the test's temporary folder holding text.
QString writeFile(const QString &name, const QByteArray &text) {
  // TMPDIR has to be set: without it the path would start at the root folder. A name may hold a
  // subfolder, but QFile creates no folders, so callers run mkpath first. A failed open marks the
  // test as failed and still returns the path.
  const QString path = qEnvironmentVariable("TMPDIR") + "/" + name;
  QFile file(path);
  // Truncate matters because several tests write the same names, such as a.html or one.html, with
  // other contents.
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  // The QFile is closed as it goes out of scope here, which flushes the text, so the caller can
  // open the path at once and find the whole content.
  return path;
}

std::u16string fromQ(const QString &text) { return text.toStdU16String(); }

// Answers every task dialog with its default button, recording them.
struct Dialogs {
  std::vector<dialog::TaskDialogRequest> shown;
  Dialogs() {
    // The callback captures this, so the object must stay at its address until its destructor
    // runs; tests keep it as a local that is neither copied nor moved. Each request is copied into
    // shown before it is answered, so tests can read titles and texts afterwards.
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
  }
  // Clearing the presenter keeps a later dialog from calling into a destroyed object. For the same
  // reason a test declares this struct before its windows, which are then destroyed first.
  ~Dialogs() { dialog::setTaskPresenter({}); }
};

// findChild returns null when either the object name or the widget type differs, so each lookup
// below pins down both. The window is neither shown nor given an idle call here: the panel texts
// are those of a freshly built window.
TEST(MainFormView, TheWindowHasItsMenusBarsDocksViewsAndPanels) {
  TBRDQEForm form;
  EXPECT_EQ(form.menuBar()->objectName(), "EditorMainMenuSPX");
  for (const char *menu : {"FileMenu", "EditMenu", "SearchMenu", "ViewMenu", "ValidateMenu", "ToolsMenu",
                           "OptionsMenu", "HelpMenu"}) {
    EXPECT_NE(form.findChild<QMenu *>(menu), nullptr) << menu;
  }
  for (const char *name : {"FileOpen", "FileExit", "ValidateIt", "ValidateBigBtn", "ViewFullScreen", "EditPasteBtn"}) {
    EXPECT_NE(form.action(name), nullptr) << name;
  }
  for (const char *bar : {"MainToolbarSPX", "FileToolbarSPX", "EditorToolbarSPX"}) {
    EXPECT_NE(form.findChild<QToolBar *>(bar), nullptr) << bar;
  }
  for (const char *dock : {"MessagePanelSPX", "StructureDockablePanelSPX", "OpenDockablePanelSPX"}) {
    EXPECT_NE(form.findChild<QDockWidget *>(dock), nullptr) << dock;
  }
  EXPECT_NE(form.findChild<QPlainTextEdit *>("LMDEdit1"), nullptr);
  EXPECT_NE(form.findChild<QPlainTextEdit *>("LMDEdit2"), nullptr);
  EXPECT_EQ(form.statusBar()->objectName(), "HTMLStatusBar");
  const std::pair<const char *, const char *> panels[] = {{"StatusBar_Location", "1: 1"},
                                                          {"StatusBar_INS", "INS"},
                                                          {"StatusBar_CHANGED", "CHANGED"},
                                                          {"StatusBar_MainText", "Brindle"}};
  for (const auto &[name, text] : panels) {
    auto *label = form.findChild<QLabel *>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), text);
  }
  // Beside the main text, the link panel: empty and hidden until a link text arrives.
  auto *links = form.findChild<QLabel *>("StatusBar_Links");
  ASSERT_NE(links, nullptr);
  EXPECT_TRUE(links->text().isEmpty());
  // isHidden is the check to use, because the window is not shown: isVisible would be false for
  // every child of it, whereas isHidden is true only for one hidden by itself.
  EXPECT_TRUE(links->isHidden());
  EXPECT_EQ(form.findChild<QTimer *>("Timer1")->interval(), 2000);
  EXPECT_EQ(form.findChild<QTimer *>("FiveMinuteTimer")->interval(), 300000);
  // Building the window sets the interval but does not start the timer. The quit test below finds
  // it running after the window has been shown and has had two idle calls.
  EXPECT_FALSE(form.findChild<QTimer *>("Timer1")->isActive());
}

// The second constructor argument is the loader of the engine library, and its result decides
// whether construction goes on: -1 makes the constructor throw, 1 lets it finish.
TEST(MainFormView, WithoutTheEngineLibraryTheWindowCannotBeBuilt) {
  try {
    TBRDQEForm form({}, [] { return -1; });
    // Reached only when the constructor did not throw; without this line a window built in spite
    // of the failed load would pass unnoticed.
    ADD_FAILURE() << "built without the engine library";
  } catch (const std::runtime_error &e) {
    EXPECT_STREQ(e.what(), "Cannot continue - cannot load required DLL - please try reinstalling");
  }
  // A constructor that threw must leave no registration behind, since the pointer would lead to a
  // window that was never completed. After the successful build below, the same call gives that
  // window.
  EXPECT_EQ(mainWindowServices(), nullptr);
  int loads = 0;
  // The loader counts its own calls, so its first result is 1, which is accepted, and the count
  // shows afterwards that the library was asked for exactly once.
  TBRDQEForm form({}, [&] { return ++loads; });
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(mainWindowServices(), &form);
}

TEST(MainFormView, StatusTextsReachTheMainPanel) {
  TBRDQEForm form;
  // The panel shows rich text, so the angle brackets of the message must be escaped or the label
  // would take <link> for a tag. The message kind picks the colour: statusNotice gives #000080
  // here and statusError gives #FF0000 for the link text below.
  form.setStatusBarText(u"Stopping <link> check", mainwin::statusNotice);
  EXPECT_EQ(form.findChild<QLabel *>("StatusBar_MainText")->text(),
            "<b><font color=\"#000080\">Stopping &lt;link&gt; check</font></b>");
  // A link text goes beside it and leaves it; an empty one hides the link panel again.
  auto *links = form.findChild<QLabel *>("StatusBar_Links");
  form.model().status().setLinkStatusText(u"2 bad links, 5 total links.", mainwin::statusError);
  EXPECT_EQ(links->text(), "<b><font color=\"#FF0000\">2 bad links, 5 total links.</font></b>");
  EXPECT_FALSE(links->isHidden());
  EXPECT_TRUE(form.findChild<QLabel *>("StatusBar_MainText")->text().contains("Stopping &lt;link&gt; check"));
  form.model().status().setLinkStatusText(u"", 0);
  EXPECT_TRUE(links->isHidden());
}

// The panels are plain labels, so a click is only a mouse release delivered to them. The test
// sends that event straight to the label, which works without showing the window.
TEST(MainFormView, StatusPanelsAnswerClicksAndHintsReachTheMainPanel) {
  TBRDQEForm form;
  int goToLine = 0;
  form.setHandler(mainwin::cmd::editGoToLine, [&] { ++goToLine; });
  auto click = [&](const char *panel, Qt::MouseButton button) {
    QWidget *label = form.findChild<QLabel *>(panel);
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &event);
  };
  auto *view = form.findChild<QPlainTextEdit *>("LMDEdit1");
  click("StatusBar_INS", Qt::LeftButton);
  EXPECT_TRUE(view->overwriteMode());
  // The right button must change nothing. Were the button ignored, this second click would switch
  // overwrite mode off again and the next check would fail.
  click("StatusBar_INS", Qt::RightButton);
  EXPECT_TRUE(view->overwriteMode());
  click("StatusBar_Location", Qt::LeftButton);
  EXPECT_EQ(goToLine, 1);
  // Clicks on these two panels have no effect: the counter stays at 1 and overwrite mode stays on,
  // as the following checks show.
  click("StatusBar_CHANGED", Qt::LeftButton);
  click("StatusBar_MainText", Qt::LeftButton);
  EXPECT_EQ(goToLine, 1);
  EXPECT_TRUE(view->overwriteMode());
  // Qt sends this event when the pointer rests on a menu item or button with a status tip. Sending
  // it to the window by hand tests the same path, and the tip arrives as plain text without the
  // bold and colour markup of a status message.
  QStatusTipEvent tip("Open a document.");
  QApplication::sendEvent(&form, &tip);
  EXPECT_EQ(form.findChild<QLabel *>("StatusBar_MainText")->text(), "Open a document.");
}

TEST(MainFormView, SideButtonsWithCtrlCycleTheTabsWithWrapAround) {
  TBRDQEForm form;
  form.model().runIdle();
  for (const char *name : {"a.html", "b.html", "c.html"}) form.openFile(writeFile(name, "<p>x</p>"));
  auto *tabs = form.findChild<DocumentTabRow *>("LMDTabControl1");
  // A QPlainTextEdit receives its mouse events on its viewport, not on the widget itself, so the
  // events have to be sent there to take the path of a real press.
  auto *view = form.findChild<QPlainTextEdit *>("LMDEdit1")->viewport();
  auto press = [&](Qt::MouseButton button) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button, Qt::ControlModifier);
    QApplication::sendEvent(view, &event);
  };
  ASSERT_EQ(tabs->count(), 3); // the first file took the place of the blank document of the first idle call
  // From tab 0 of 3, Back wraps to 2 and then goes to 1; Forward goes to 2 and then wraps to 0.
  // Both ends of the row are thus crossed once, in opposite directions.
  tabs->setCurrentIndex(0);
  press(Qt::BackButton);
  EXPECT_EQ(tabs->currentIndex(), 2);
  press(Qt::BackButton);
  EXPECT_EQ(tabs->currentIndex(), 1);
  press(Qt::ForwardButton);
  press(Qt::ForwardButton);
  EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST(MainFormView, AQuitClosesWithinTheQuitTimerAndKeepsTheEdits) {
  Dialogs dialogs;
  // Copies left over from an earlier test or run would be counted below, where exactly two are
  // expected, so the store is emptied first.
  mainwin::discardRecoveryCopies();
  {
    TBRDQEForm form;
    // The window reads no settings here, so the test sets the flag that says they have been read
    // before it lets the idle calls run.
    form.model().mode |= mainwin::modeSettingsRead;
    form.show();
    form.model().runIdle();
    form.model().runIdle();
    EXPECT_TRUE(form.findChild<QTimer *>("Timer1")->isActive());
    form.openFile(writeFile("one.html", "<p>one</p>"));
    form.findChild<QPlainTextEdit *>("LMDEdit1")->appendPlainText("edited one");
    form.openFile(writeFile("two.html", "<p>two</p>"));
    form.findChild<QPlainTextEdit *>("LMDEdit1")->appendPlainText("edited two");
    bool askedQuietly = false;
    // The close query gets a flag telling a quit from an ordinary close. Returning true lets the
    // window close, and askedQuietly keeps the flag for the check after it.
    form.setCloseQuery([&](bool quit) {
      askedQuietly = quit;
      return true;
    });
    // The command only registers the quit; the window closes when the timer's handler next runs.
    // The user id passed along is that of the current user, as if a second instance started by the
    // same user had sent it.
    ASSERT_TRUE(form.model().receiveCommand({u"-Quit", u"", 0}, sysinfo::currentUserId()));
    form.timer1Timer(); // what Timer1 runs at its next tick, at most two seconds later
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(askedQuietly);
  }
  // The first window is destroyed at the end of the block above, so the copies read here are what
  // a closed program leaves behind. They come in the order the documents were opened: one.html,
  // then two.html.
  const auto copies = mainwin::readRecoveryCopies();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(copies[0].text.find(u"edited one"), std::u16string::npos);
  EXPECT_NE(copies[1].text.find(u"edited two"), std::u16string::npos);

  // A second window plays the next start. Its first idle call asks about recovery, and the
  // presenter gives the default answer, which brings both documents back. They come back as
  // modified, hence the ** in the title, and the stored copies are used up.
  TBRDQEForm next;
  next.model().runIdle();
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().title, u"Brindle: Recover Documents?");
  auto *tabs = next.findChild<DocumentTabRow *>("LMDTabControl1");
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_TRUE(next.windowTitle().contains("**"));
  EXPECT_TRUE(mainwin::readRecoveryCopies().empty());
}

TEST(MainFormView, ScreenshotsAfterStartUpInBothStyles) {
  mainwin::WindowOptions options;
  options.flags40 = mainwin::f40MainToolbar | mainwin::f40StatusBar | mainwin::f40ResultsWindow;
  options.flags3 = mainwin::f3FileToolbar | mainwin::f3StructurePanel;
  options.flags2V45 = mainwin::f2EditorToolbar;
  options.horzSplit1Position = 150;
  // Each style gets a window of its own from the same options, so nothing of the first style can
  // carry over into the second picture.
  for (int style : {0, 1}) {
    TBRDQEForm form(options);
    form.applyStyle(style);
    form.model().mode |= mainwin::modeSettingsRead;
    form.openFile(writeFile("index.html",
                            "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>Brindle</title>\n</head>\n<body>\n"
                            "<h1>Hello</h1>\n<p>A first page.</p>\n</body>\n</html>\n"));
    form.show();
    for (int i = 0; i < 3; ++i) form.model().runIdle();
    form.setStatusBarText(u"Done reopening documents.", mainwin::statusSuccess);
    EXPECT_TRUE(form.windowTitle().startsWith(qEnvironmentVariable("TMPDIR") + "/index.html - Brindle 2026"));
    EXPECT_FALSE(ui::screenshot(form, style == 0 ? "main-window" : "main-window-dark").isEmpty());
  }
}

// Each menu of the menu bar opens over the window with its items (pictures of them all for review).
TEST(MainFormView, EveryMenuOfTheMenuBarOpensWithItsItems) {
  TBRDQEForm form;
  form.openFile(writeFile("menus.html", "<!DOCTYPE html>\n<html lang=\"en\"><title>Menus</title><p>Text</p></html>\n"));
  form.show();
  // An entry without a submenu is skipped, since there is nothing to open. popup returns at once,
  // unlike exec, which would block here until the menu closed; it also emits aboutToShow, so menus
  // filled as they open have their items before the checks. Hiding each menu keeps it from
  // covering the next picture.
  for (QAction *top : form.menuBar()->actions()) {
    QMenu *menu = top->menu();
    if (menu == nullptr) continue;
    menu->popup(form.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
    EXPECT_FALSE(menu->actions().isEmpty()) << menu->objectName().toStdString();
    EXPECT_FALSE(ui::screenshot(*menu, "main-window-menu-" + menu->objectName()).isEmpty());
    menu->hide();
  }
}

// The enable rules of the command table reach each command's menu item and its tool bar buttons: Cut and Copy
// with a selection, Validate and Find with text, Save All with a modified document.
TEST(MainFormView, CommandStatesFollowTheTableOnMenuItemsAndButtons) {
  TBRDQEForm form;
  form.openFile(writeFile("states.html", "<p>Some text</p>\n"));
  form.show();
  QApplication::setActiveWindow(&form);
  QPlainTextEdit *view = form.currentEditView();
  view->setFocus();
  QApplication::processEvents();
  // Stops the test here when the view did not take the focus, instead of letting it show up as a
  // wrong command state further down.
  ASSERT_NE(form.focusWidget(), nullptr);
  const auto expectStates = [&form](const char *situation, std::initializer_list<std::pair<const char *, bool>> states) {
    // The states are renewed by a direct call, so the checks do not depend on when the window
    // would next do it by itself.
    form.updateCommandStates();
    for (const auto &[name, enabled] : states) {
      QAction *item = form.action(QString::fromLatin1(name));
      // A fatal assert inside a lambda leaves only the lambda. An unknown name therefore ends this
      // list of checks, while the test goes on with the next situation.
      ASSERT_NE(item, nullptr) << name;
      EXPECT_EQ(item->isEnabled(), enabled) << situation << ": " << name;
    }
  };
  expectStates("text, no selection", {{"EditCut", false}, {"EditCutBtn", false}, {"EditCopy", false},
                                      {"EditCopyBtn", false}, {"ValidateIt", true}, {"ValidateBtn", true},
                                      {"ValidateBigBtn", true}, {"SearchFindBtn", true}, {"FilePrint", true},
                                      {"FileSaveAll", false}, {"FileSaveAllBtn", false}, {"FileNewBtn", true}});
  view->selectAll();
  expectStates("a selection", {{"EditCut", true}, {"EditCutBtn", true}, {"EditCopy", true}, {"EditCopyBtn", true}});
  // Typing over the selection does two things at once: it modifies the document, which enables
  // Save All, and it removes the selection, which disables Copy again.
  view->insertPlainText("changed");
  expectStates("a modified document", {{"FileSaveAll", true}, {"FileSaveAllBtn", true}, {"EditCopyBtn", false}});
  view->clear();
  expectStates("no text", {{"ValidateIt", false}, {"ValidateBtn", false}, {"ValidateBigBtn", false},
                           {"SearchFind", false}, {"SearchFindBtn", false}, {"EditSelectAll", false}});
}

TEST(MainFormView, TwelveDocumentsTakeTwoRowsOfTabsAndAMiddleClickOutsideThemDoesNothing) {
  TBRDQEForm form;
  form.resize(900, 600);
  form.model().runIdle();
  // The first of the twelve files takes the place of the blank document, so the row ends with 12
  // tabs, not 13, and the last one opened has index 11.
  for (int i = 1; i <= 12; ++i) form.openFile(writeFile(QString("document-%1.html").arg(i), "<p>x</p>"));
  form.show();
  QApplication::processEvents();
  auto *tabs = form.findChild<DocumentTabRow *>("LMDTabControl1");
  ASSERT_EQ(tabs->count(), 12);
  EXPECT_GE(tabs->rowCount(), 2);
  EXPECT_EQ(tabs->currentIndex(), 11);
  EXPECT_GE(tabs->height(), 2 * tabs->minimumSizeHint().height() - 2) << "the layout gave the rows their room";
  // Each tab holds its caption as the selected tab draws it (in bold), and no two tabs of a row touch.
  for (int i = 0; i < tabs->count(); ++i) {
    // An empty rectangle belongs to a tab that is not laid out on screen, for which widths and
    // gaps mean nothing.
    const QRect rect = tabs->tabRect(i);
    if (rect.isEmpty()) continue;
    EXPECT_GE(rect.width() - tabs->captionWidth(i), 2 * 8) << "room on both sides of caption " << i;
    // Only neighbours with the same top edge stand in one row; the last tab of a row has its
    // successor in another row and no gap to measure.
    if (i + 1 < tabs->count() && tabs->tabRect(i + 1).top() == rect.top()) {
      // QRect::right is the last pixel inside the rectangle, so the first free pixel is right + 1.
      // With a tab ending at pixel 99 and the next starting at 104, the gap is 104 - 100 = 4, the
      // smallest allowed.
      EXPECT_GE(tabs->tabRect(i + 1).left() - (rect.right() + 1), 4) << "the gap after tab " << i;
    }
  }
  // Starts at -2, a value that stands for neither a tab nor the -1 of tabAt for empty space.
  // Finding -1 afterwards proves that the handler ran and was told that no tab was hit.
  int middle = -2;
  // This replaces the handler the window had installed, for the rest of the test.
  tabs->onMiddleClick = [&](int tab) { middle = tab; };
  const QPoint outside(tabs->width() - 2, tabs->height() - 2);
  // A precondition: if the bottom right corner held a tab, the press below would test something
  // else.
  ASSERT_EQ(tabs->tabAt(outside), -1);
  QMouseEvent press(QEvent::MouseButtonPress, outside, tabs->mapToGlobal(outside), Qt::MiddleButton, Qt::MiddleButton,
                    Qt::NoModifier);
  QApplication::sendEvent(tabs, &press);
  EXPECT_EQ(middle, -1);
  EXPECT_EQ(tabs->count(), 12);
  tabs->setMultiLine(false);
  EXPECT_EQ(tabs->rowCount(), 1);
  bool lastInSight = false;
  // With one row the tabs no longer all fit, so the visible strip is probed every 4 pixels at a
  // height of 5 for tab 11. A tab is wider than one step, so it cannot slip between two probes.
  for (int x = 0; x < tabs->width(); x += 4) lastInSight = lastInSight || tabs->tabAt(QPoint(x, 5)) == 11;
  EXPECT_TRUE(lastInSight) << "the selected last tab stays in sight";
  tabs->setMultiLine(true);
  auto *dock = form.findChild<QDockWidget *>("OpenDockablePanelSPX");
  dock->show();
  form.resize(1100, 600);
  QApplication::processEvents();
  EXPECT_EQ(dock->windowTitle(), "(12) Open Documents");
  EXPECT_GE(tabs->rowCount(), 2);
  EXPECT_FALSE(ui::screenshot(form, "main-window-document-tab-rows").isEmpty());
}

TEST(MainFormView, ADropOfTwoFilesOpensTwoTabsAndSkipsAFolder) {
  TBRDQEForm form;
  form.model().runIdle();
  const QString folder = qEnvironmentVariable("TMPDIR") + "/dropped-folder";
  QDir().mkpath(folder);
  // The events keep only a pointer to the mime data, so it has to live until both the enter and
  // the drop have been handled.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(writeFile("one.html", "<p>1</p>")), QUrl::fromLocalFile(folder),
                QUrl::fromLocalFile(writeFile("two.css", "p {}"))});
  // Qt delivers a drop only to a widget that accepted the drag when it entered, so the acceptance
  // is checked as well as the drop itself.
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &drop);
  auto *tabs = form.findChild<DocumentTabRow *>("LMDTabControl1");
  ASSERT_EQ(tabs->count(), 2); // the two files, the first in the place of the untouched blank document
  EXPECT_EQ(tabs->tabText(0), "one.html");
  EXPECT_EQ(tabs->tabText(1), "two.css");
  EXPECT_EQ(tabs->tabHint(1), qEnvironmentVariable("TMPDIR") + "/two.css") << "the full path as the tab's hint";
  EXPECT_EQ(tabs->currentIndex(), 1) << "the last dropped file is selected";
  // The second row belongs to the split view, and it gets a tab for each document too, although no
  // split view is open.
  EXPECT_EQ(form.findChild<DocumentTabRow *>("LMDTabControl2")->count(), 2);
}
TEST(MainFormView, TheOpenDocumentsListSortsByItsHeaderAndSelectsTheClickedDocument) {
  TBRDQEForm form;
  form.model().runIdle();
  form.runCommand(QStringLiteral("ViewOpenDocuments")); // the list follows the documents while it is shown
  for (const char *name : {"b.html", "a.html", "c.html"}) form.openFile(writeFile(name, "<p>x</p>"));
  auto *list = form.findChild<QTreeWidget *>("OpenedListView");
  ASSERT_NE(list, nullptr);
  auto column = [&] {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(0);
    return texts;
  };
  // The files were opened as b, a, c and the list already stands in ascending order of Name, so a
  // click on that header turns the order round instead of sorting anew.
  EXPECT_EQ(column(), (QStringList{"a.html", "b.html", "c.html"}));
  emit list->header()->sectionClicked(0);
  EXPECT_EQ(column(), (QStringList{"c.html", "b.html", "a.html"})) << "the second click on Name";
  // In the order c, b, a the item at index 1 is b.html, while its tab is at index 0, having been
  // opened first. The check therefore shows that the click finds the document and not merely an
  // equal index.
  emit list->itemClicked(list->topLevelItem(1), 0);
  auto *tabs = form.findChild<DocumentTabRow *>("LMDTabControl1");
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "b.html");
}

// The Structure and Response tabs of a local file that is not validated.
TEST(MainFormView, TheStructureAndResponseTabsOfALocalFile) {
  TBRDQEForm form;
  form.model().runIdle();
  form.openFile(writeFile("local.html", "<p>x</p>"));
  auto *response = form.findChild<QPlainTextEdit *>("ResultsProgressEdit");
  ASSERT_NE(response, nullptr);
  EXPECT_EQ(response->toPlainText(), "No progress to show.");
  auto *counts = form.findChild<QTreeWidget *>("TagCountListView");
  ASSERT_NE(counts, nullptr);
  // The tag counts come from a validation, so there are no rows yet; the column headings exist
  // without any.
  EXPECT_EQ(counts->topLevelItemCount(), 0);
  EXPECT_EQ(counts->headerItem()->text(4), "Percent");
  EXPECT_TRUE(form.findChild<QWidget *>("StructureSheet") != nullptr);
}

// The rows show each document's kind; numbers in names sort by value; a change of the saved state renews the row.
TEST(MainFormView, TheOpenDocumentsListShowsKindsAndFollowsTheSavedState) {
  TBRDQEForm form;
  form.model().runIdle();
  form.runCommand(QStringLiteral("ViewOpenDocuments")); // the list follows the documents while it is shown
  // The content is chosen by characters of the name. "document-" has nine characters, so name[9]
  // is the first digit: 1 only for document-10.html. For the one-digit names name[10] is the dot
  // and name[11] the first letter of the extension, j for JSON.
  for (const char *name : {"document-10.html", "document-2.json", "document-3.css"})
    form.openFile(writeFile(name, name[9] == '1' ? "<p>x</p>" : name[11] == 'j' ? "{}" : "p {}"));
  auto *list = form.findChild<QTreeWidget *>("OpenedListView");
  auto column = [&](int which) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(which);
    return texts;
  };
  // Sorted as plain text, document-10 would come before document-2, since 1 is less than 2.
  // Comparing the digits as numbers gives 2, 3, 10.
  EXPECT_EQ(column(0), (QStringList{"document-2.json", "document-3.css", "document-10.html"}));
  EXPECT_EQ(column(2), (QStringList{"JSON", "CSS", "HTML"}));
  EXPECT_EQ(column(1), (QStringList{"", "", ""})) << "not validated";
  // Tab 0 is document-10.html, the first one opened, which stands last in the sorted list; that is
  // why its row is looked up at index 2 below.
  form.documents().tabs().selectTabWithIndex(0, 0, 0);
  auto *edit = form.findChild<QPlainTextEdit *>("LMDEdit1");
  edit->insertPlainText("changed");
  EXPECT_EQ(column(0)[2], "document-10.html**") << "the modified mark in the row";
  edit->document()->setModified(false);
  EXPECT_EQ(column(0)[2], "document-10.html");
}

// While its panel is hidden the list waits (the caption still counts); shown, it is filled, and later documents
// go in at their places without the other items being made anew. Every item has an icon.
TEST(MainFormView, TheOpenDocumentsListWaitsWhileHiddenAndThenChangesInPlace) {
  TBRDQEForm form;
  form.model().runIdle();
  for (const char *name : {"b.html", "d.css"}) form.openFile(writeFile(name, "<p>x</p>"));
  auto *list = form.findChild<QTreeWidget *>("OpenedListView");
  auto *dock = form.findChild<QDockWidget *>("OpenDockablePanelSPX");
  ASSERT_TRUE(dock->isHidden());
  EXPECT_EQ(list->topLevelItemCount(), 0) << "nothing is filled while the panel is hidden";
  EXPECT_EQ(dock->windowTitle(), "(2) Open Documents");
  form.runCommand(QStringLiteral("ViewOpenDocuments"));
  ASSERT_EQ(list->topLevelItemCount(), 2);
  // Kept to compare by address later: equal text alone would not show whether the list was
  // rebuilt. It stays usable only because the list changes in place and does not delete and remake
  // its items.
  QTreeWidgetItem *first = list->topLevelItem(0);
  EXPECT_EQ(first->text(0), "b.html");
  form.openFile(writeFile("a.html", "<p>x</p>"));
  form.openFile(writeFile("c.html", "<p>x</p>"));
  ASSERT_EQ(list->topLevelItemCount(), 4);
  QStringList names;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    names << list->topLevelItem(i)->text(0);
    EXPECT_FALSE(list->topLevelItem(i)->icon(0).isNull()) << i;
  }
  EXPECT_EQ(names, (QStringList{"a.html", "b.html", "c.html", "d.css"}));
  // a.html was inserted before it, so the same item has moved from index 0 to index 1.
  EXPECT_EQ(list->topLevelItem(1), first) << "the item of b.html stays as it was";
  EXPECT_EQ(dock->windowTitle(), "(4) Open Documents");
  // Closing a document takes its item away and leaves the others.
  fileinfoclass *closing = nullptr;
  // The document is looked up first and closed after the loop, so the container is not changed
  // while it is being walked. The comparison by the end of the path avoids depending on how the
  // start of the path is spelled.
  for (fileinfoclass *document : form.documents().documents())
    if (document->file.path.ends_with(u"/a.html")) closing = document;
  ASSERT_NE(closing, nullptr);
  form.documents().closeDocument(closing, 0);
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(list->topLevelItem(0), first);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "b.html");
  // Hidden again, the list waits; shown, it catches up.
  form.runCommand(QStringLiteral("ViewOpenDocuments"));
  // The command works as a switch, and the panel is hidden at this point. So the count stays at 3
  // with e.html open, and becomes 4 only when the panel is shown again.
  form.openFile(writeFile("e.html", "<p>x</p>"));
  EXPECT_EQ(list->topLevelItemCount(), 3);
  form.runCommand(QStringLiteral("ViewOpenDocuments"));
  EXPECT_EQ(list->topLevelItemCount(), 4);
}

// A picture of the Open Documents list with five documents.
TEST(MainFormView, TheOpenDocumentsListWithFiveDocuments) {
  TBRDQEForm form;
  form.resize(1100, 700);
  form.model().runIdle();
  for (const char *name : {"index.html", "styles-2.css", "styles-10.css", "data.json", "notes.txt"})
    form.openFile(writeFile(name, "x"));
  form.runCommand(QStringLiteral("ViewOpenDocuments"));
  auto *list = form.findChild<QTreeWidget *>("OpenedListView");
  ASSERT_EQ(list->topLevelItemCount(), 5);
  EXPECT_FALSE(ui::screenshot(form, "open-documents-five").isEmpty());
}
} // namespace

namespace {

// The documents of the real window: each tab's document state holds the text its edit view shows, a tab change
// shows the other document in the view, and the split view's row shows its own.
TEST(MainFormView, TwoOpenedFilesEachShowTheirOwnTextInTheEditViewAsTheTabsChange) {
  TBRDQEForm form;
  form.resize(900, 600);
  form.model().runIdle();
  ASSERT_EQ(form.openFile(writeFile("first.html", "<p>first file</p>\n")), 0);
  ASSERT_EQ(form.openFile(writeFile("second.css", "p { color: red }\n")), 0);
  auto *tabs = form.findChild<DocumentTabRow *>("LMDTabControl1");
  auto *edit1 = form.findChild<QPlainTextEdit *>("LMDEdit1");
  ASSERT_EQ(tabs->count(), 2);
  ASSERT_EQ(form.documents().documents().size(), 2u);
  // These pointers identify the document states for the rest of the test. The containers hold them
  // in opening order, so index 0 is first.html.
  fileinfoclass *first = form.documents().documents()[0];
  fileinfoclass *second = form.documents().documents()[1];
  EXPECT_EQ(first->documentOptions.documentKind, dockind::html) << "the kind from the file-type table";
  EXPECT_EQ(second->documentOptions.documentKind, dockind::styleSheet);
  EXPECT_EQ(form.currentFileInfo(), second);
  EXPECT_EQ(edit1->toPlainText(), "p { color: red }\n");
  EXPECT_EQ(form.editViewOf(second), edit1);
  // A document has a view only while a tab row has it selected, so callers of editViewOf must
  // expect null for an open document in the background.
  EXPECT_EQ(form.editViewOf(first), nullptr) << "no view shows the first document now";

  tabs->setCurrentIndex(0); // as a click on the first tab
  EXPECT_EQ(form.currentFileInfo(), first);
  EXPECT_EQ(edit1->toPlainText(), "<p>first file</p>\n");
  EXPECT_TRUE(form.windowTitle().startsWith(qEnvironmentVariable("TMPDIR") + "/first.html")) << form.windowTitle().toStdString();
  // Typing in the view edits the document state's own text, and its modified mark shows in the caption.
  edit1->moveCursor(QTextCursor::End);
  edit1->insertPlainText("typed");
  EXPECT_TRUE(first->isModified());
  EXPECT_FALSE(second->isModified());
  EXPECT_EQ(first->editDocument->lineText(1), u"typed");
  EXPECT_TRUE(form.windowTitle().contains("**"));
  ui::EditorControl *view = form.mainEditViewOf(first);
  ASSERT_NE(view, nullptr);
  // Both sides count from the start of the text, with the line break as one: 18 for the first line
  // with its break plus 5 for "typed" gives 23.
  EXPECT_EQ(view->cursorOffset(), edit1->textCursor().position());

  // The second row selects for itself: its view shows the second document while the first row keeps the first.
  form.runCommand(QStringLiteral("ViewSplitView"));
  // The rows share the documents but each keeps its own selection. So the views can now show
  // different documents, which the next checks need.
  auto *tabs2 = form.findChild<DocumentTabRow *>("LMDTabControl2");
  auto *edit2 = form.findChild<QPlainTextEdit *>("LMDEdit2");
  tabs2->setCurrentIndex(1);
  EXPECT_EQ(edit2->toPlainText(), "p { color: red }\n");
  EXPECT_EQ(edit1->toPlainText(), "<p>first file</p>\ntyped");
  EXPECT_EQ(tabs->currentIndex(), 0);
  form.show();
  QApplication::processEvents();
  EXPECT_FALSE(ui::screenshot(form, "main-window-two-documents").isEmpty());

  // Opening a file that is open already selects its tab and opens nothing.
  ASSERT_EQ(form.openFile(qEnvironmentVariable("TMPDIR") + "/second.css"), 0);
  EXPECT_EQ(form.documents().documents().size(), 2u);
  EXPECT_EQ(tabs->currentIndex(), 1);

  // A tool's new state of the second document takes its place and its text shows in both views that showed it.
  auto replacement = std::make_unique<fileinfoclass>(nullptr);
  replacement->editDocument->setText(u"p { color: blue }");
  // The address has to be taken before std::move hands the state over and leaves replacement null.
  fileinfoclass *fresh = replacement.get();
  // The caller gets the old state back and owns it. Holding it in old also keeps second alive, so
  // it can still be passed as a reference in the last check, where it is no longer open and the
  // result is null.
  std::unique_ptr<fileinfoclass> old = form.exchangeDocumentState(*second, std::move(replacement));
  EXPECT_EQ(old.get(), second);
  EXPECT_EQ(form.documents().documents()[1], fresh);
  EXPECT_EQ(form.currentFileInfo(), fresh);
  EXPECT_EQ(edit1->toPlainText(), "p { color: blue }");
  EXPECT_EQ(edit2->toPlainText(), "p { color: blue }");
  EXPECT_EQ(form.exchangeDocumentState(*second, std::make_unique<fileinfoclass>(nullptr)), nullptr)
      << "a state that is not open any more";
}

TEST(MainFormView, FileNewOpensAnUntitledDocumentAndAMiddleClickClosesATab) {
  TBRDQEForm form;
  form.model().runIdle();
  ASSERT_EQ(form.documents().documents().size(), 1u) << "the blank document of the first idle call";
  // Only an untouched blank document is replaced by the next one opened. Typing into it first
  // makes File > New add a second tab, and the text serves to recognise the document after the
  // other has been closed.
  form.findChild<QPlainTextEdit *>("LMDEdit1")->insertPlainText("kept");
  form.runCommand(QStringLiteral("FileNew"));
  auto *tabs = form.findChild<DocumentTabRow *>("LMDTabControl1");
  ASSERT_EQ(tabs->count(), 2) << "an edited blank document stays";
  EXPECT_EQ(tabs->tabText(1), "[Untitled]");
  EXPECT_EQ(form.findChild<QPlainTextEdit *>("LMDEdit1")->toPlainText(), "");
  // Checked first because calling an empty std::function throws. The handler is called directly
  // with the tab index, so the test does not depend on where the tab lies.
  ASSERT_TRUE(tabs->onMiddleClick);
  tabs->onMiddleClick(1);
  ASSERT_EQ(tabs->count(), 1);
  EXPECT_EQ(form.findChild<QPlainTextEdit *>("LMDEdit1")->toPlainText(), "kept");
}

} // namespace

namespace {

// The files a user chooses in the Open dialog, with the set-ups the dialog was given.
struct ChosenFiles {
  std::vector<ui::FileDialogSetup> setups;
  std::vector<std::vector<std::u16string>> answers; // one per dialog; an empty one cancels
  explicit ChosenFiles(std::vector<std::vector<std::u16string>> scripted) : answers(std::move(scripted)) {
    // Returning false means the dialog was cancelled. That happens for a scripted empty list and
    // also once the script has run out, so an unexpected extra dialog opens nothing but still
    // shows in setups. The chosen type is 2 every time, which tests compare with what the window
    // remembers.
    ui::setFileDialogPresenter([this](const ui::FileDialogSetup &setup, ui::FileDialogChoice &choice) {
      setups.push_back(setup);
      if (answers.empty()) return false;
      choice.files = answers.front();
      choice.selectedType = 2;
      answers.erase(answers.begin());
      return !choice.files.empty();
    });
  }
  ~ChosenFiles() { ui::setFileDialogPresenter({}); }
};

TEST(MainFormView, FileOpenOpensTheChosenFilesInOrderIntoBothRowsAndRemembersTheFolder) {
  auto globals = editortest::makeGlobals();
  const QString folder = qEnvironmentVariable("TMPDIR") + "/chosen";
  QDir().mkpath(folder);
  QDir().mkpath(folder + "/other");
  const std::u16string first = fromQ(writeFile("chosen/one.html", "<p>1</p>"));
  const std::u16string second = fromQ(writeFile("chosen/other/two.html", "<p>2</p>"));
  const std::u16string third = fromQ(writeFile("chosen/three.css", "p {}"));
  // The stored folder differs from the folder of the first chosen file, so the later check can
  // tell an updated setting from an unchanged one. It ends in a slash, the form in which the
  // window stores it too.
  const std::u16string stored = fromQ(folder + "/other/");
  globals->options->lastOpenFileFolder.setString(stored.c_str());
  {
    TBRDQEForm form;
    // Two answers are scripted: three files for the first dialog and a cancel for the second. The
    // command run before the idle call must not use one up.
    ChosenFiles chosen({{first, second, third}, {}});
    form.runCommand(QStringLiteral("FileOpen"));
    EXPECT_TRUE(chosen.setups.empty()) << "nothing before the editor is ready";
    form.model().runIdle();
    form.runCommand(QStringLiteral("FileOpen"));
    ASSERT_EQ(chosen.setups.size(), 1u);
    const ui::FileDialogSetup &setup = chosen.setups[0];
    EXPECT_EQ(setup.title, u"Select File or Files to Open");
    EXPECT_TRUE(setup.multiSelect);
    EXPECT_EQ(setup.folder, stored) << "the stored last open folder";
    ASSERT_FALSE(setup.types.empty());
    EXPECT_EQ(setup.types.front().name, globals->options->fileFilters.textAt(0).view()) << "the editor's file filters";
    for (const char *name : {"LMDTabControl1", "LMDTabControl2"}) {
      auto *tabs = form.findChild<DocumentTabRow *>(name);
      ASSERT_EQ(tabs->count(), 3) << name << ": the first file in the place of the blank document";
      EXPECT_EQ(tabs->tabText(0), "one.html");
      EXPECT_EQ(tabs->tabText(1), "two.html");
      EXPECT_EQ(tabs->tabText(2), "three.css");
    }
    EXPECT_EQ(form.findChild<DocumentTabRow *>("LMDTabControl1")->currentIndex(), 2) << "only the last is selected";
    EXPECT_EQ(form.findChild<QPlainTextEdit *>("LMDEdit1")->toPlainText(), "p {}");
    EXPECT_EQ(form.currentFileInfo()->documentOptions.fileDialogFilter, 2) << "the file type the dialog used";
    // The chosen files lie in two folders, and the second one is in other/. The folder of the
    // first file counts, not that of the last, although the last is the one selected.
    EXPECT_EQ(globals->options->lastOpenFileFolder.view(), fromQ(folder + "/")) << "the first file's folder";
    // The next dialog starts there and uses the same type; cancelling it opens nothing.
    form.runCommand(QStringLiteral("FileOpen"));
    ASSERT_EQ(chosen.setups.size(), 2u);
    EXPECT_EQ(chosen.setups[1].folder, fromQ(folder + "/"));
    EXPECT_EQ(chosen.setups[1].selectedType, 2);
    EXPECT_EQ(form.documents().documents().size(), 3u);
  }
  // The window is destroyed at the end of the inner block above, so it is gone before the globals
  // it works with.
  globals.reset();
}

} // namespace

namespace {

// Answers the task dialogs with scripted buttons in order, recording them.
struct ScriptedDialogs {
  std::vector<dialog::TaskDialogRequest> shown;
  std::vector<int32_t> answers;
  std::vector<std::u16string> inputs; // the texts typed into input fields, in order
  ScriptedDialogs() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      // When the script has run out, the default button is used, so a test needs to script only
      // the answers that matter. Each answer is removed after use, so the order of the list must
      // be the order in which the dialogs come.
      answer.button = answers.empty() ? dialog::defaultTaskAnswer(request) : answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      if (request.hasInput && !inputs.empty()) {
        answer.inputText = inputs.front();
        inputs.erase(inputs.begin());
      }
      return true;
    });
  }
  ~ScriptedDialogs() { dialog::setTaskPresenter({}); }
};

// Lists one level only: a submenu appears by its own caption, and a separator as "-", so a single
// comparison checks the grouping as well as the items.
QStringList captions(QMenu *menu) {
  QStringList texts;
  for (QAction *item : menu->actions()) texts << (item->isSeparator() ? QString("-") : item->text());
  return texts;
}

TEST(MainFormView, OpenedFilesFillTheRecentMenusWhichOpenThemAndClearAfterAQuestion) {
  auto globals = editortest::makeGlobals();
  ScriptedDialogs dialogs;
  const QString folder = qEnvironmentVariable("TMPDIR");
  QDir().mkpath(folder + "/zeta");
  QDir().mkpath(folder + "/Alpha");
  const QString longName = QString(100, QLatin1Char('n')) + ".html";
  const QString one = writeFile("zeta/one.html", "<p>1</p>");
  const QString two = writeFile("Alpha/" + longName, "<p>2</p>");
  {
    TBRDQEForm form;
    form.model().runIdle();
    auto *files = form.findChild<QMenu *>("FileReopenMenu");
    auto *folders = form.findChild<QMenu *>("FileOpenFromRecentFolderMenu");
    ASSERT_NE(files, nullptr);
    ASSERT_NE(folders, nullptr);
    EXPECT_TRUE(files->actions().isEmpty()) << "no recent files, no Clear item";
    ASSERT_EQ(form.openFile(one), 0);
    ASSERT_EQ(form.openFile(two), 0);
    // The name has 100 letters and ".html", 105 characters, so the path is too long to show whole.
    // The caption keeps its last 90 characters, here 85 letters and the extension, after three
    // dots. The path of one is expected uncut, so TMPDIR itself must be fairly short.
    const QString twoShown = "..." + two.right(90);
    EXPECT_EQ(captions(files), (QStringList{twoShown, one, "-", "Clear Recent Files List"}));
    EXPECT_EQ(files->actions()[0]->statusTip(), "Open \"" + two + "\".");
    // A reference, not a copy, so the same name gives the live count again after the list has been
    // cleared.
    const StringArrayStore &stored = globals->options->stringLists[EditorOptions::recentDocumentsList];
    ASSERT_EQ(stored.count(), 2u) << "the editor's options keep the list the settings store";
    EXPECT_EQ(stored.textAt(0).view(), fromQ(two));
    // The folder menu is filled when it opens, so the signal has to be sent before its items are
    // read; the file menu is already up to date without it.
    emit folders->aboutToShow();
    EXPECT_EQ(captions(folders), (QStringList{folder + "/Alpha", folder + "/zeta", "-", "Clear Recent Folders List"}))
        << "alphabetical, whatever the order of use";

    // A recent item opens its file (already open here: its tab is selected).
    form.documents().tabs().selectTabWithIndex(0, 1, 0);
    files->actions()[1]->trigger();
    EXPECT_EQ(form.currentFileInfo()->file.path, fromQ(one));

    // The first question is answered with No, which must leave all four entries, and the second
    // with Yes, which empties the menu including its separator and Clear item.
    dialogs.answers = {dialog::IDNO, dialog::IDYES};
    form.action("ClearRecentFiles")->trigger();
    EXPECT_TRUE(form.findChild<QLabel *>("StatusBar_MainText")->text().contains("Clear canceled."));
    EXPECT_EQ(captions(files).size(), 4);
    form.action("ClearRecentFiles")->trigger();
    EXPECT_EQ(dialogs.shown.back().content, u"Are you sure you want to clear the recent files list?");
    EXPECT_TRUE(files->actions().isEmpty());
    EXPECT_EQ(stored.count(), 0u);
    EXPECT_EQ(globals->options->stringLists[EditorOptions::recentFoldersList].count(), 2u) << "the folders stay";
  }
  globals.reset();
}

} // namespace

namespace {

// Searches depth first and gives the first match or null. A submenu is searched as soon as its
// entry is passed, so an inner item wins over a later one of the same caption in the outer menu.
// Menus filled on opening must have been opened before, as only existing items are found.
QAction *itemNamed(QMenu *menu, const QString &caption) {
  for (QAction *item : menu->actions()) {
    if (item->text() == caption) return item;
    if (item->menu() != nullptr) {
      if (QAction *inner = itemNamed(item->menu(), caption)) return inner;
    }
  }
  return nullptr;
}

// The templates menu over the user's folder and the program's own templates (data/NewTemplates).
TEST(MainFormView, TheTemplatesMenuOpensTemplatesUntitledAndRefreshes) {
  auto globals = editortest::makeGlobals();
  ScriptedDialogs dialogs;
  const QString user = qEnvironmentVariable("TMPDIR") + "/user-templates";
  QDir().mkpath(user);
  writeFile("user-templates/Mine.txt", "<p>mine</p>\n");
  globals->vol.userTemplatesFolder.setString(fromQ(user).c_str());
  // The u prefix of the empty literal carries over to the narrow ones joined to it, which makes
  // the whole path a UTF-16 literal.
  globals->vol.installTemplatesFolder.setString(u"" BRD_DATA_DIR "/NewTemplates");
  {
    TBRDQEForm form;
    form.model().runIdle();
    const editortest::PastStartupHold pastHold;
    auto *menu = form.findChild<QMenu *>("FileNewFromTemplateMenu");
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    // The separators are part of the check: the user's own templates form a group before the
    // program's, and a subfolder's templates sit in a submenu, which captions shows only as More.
    EXPECT_EQ(captions(menu),
              (QStringList{"Blank Document", "-", "Mine", "-", "CSS Style Sheet", "HTML5 Document",
                           "HTML5 Document with Style Sheet", "-", "JavaScript File", "PHP", "robots", "-", "More",
                           "-", "Refresh", "Quick Help"}));
    EXPECT_EQ(itemNamed(menu, "robots")->statusTip(), "New robots.txt file using \"robots.txt\" as a template.");
    QAction *more = itemNamed(menu, "More");
    ASSERT_NE(more->menu(), nullptr);
    EXPECT_EQ(captions(more->menu()),
              (QStringList{"HTML 4.01 Strict Document", "SVG Image", "XHTML 1.0 Strict Document"}));

    // A template added later shows after Refresh.
    writeFile("user-templates/Later.txt", "later");
    // Opening the menu again must not pick up the new file; only the Refresh command reads the
    // folders anew.
    emit menu->aboutToShow();
    EXPECT_EQ(itemNamed(menu, "Later"), nullptr) << "the menu is built once";
    form.action("TemplatesRefresh")->trigger();
    EXPECT_NE(itemNamed(menu, "Later"), nullptr);
    EXPECT_EQ(form.findChild<QLabel *>("StatusBar_MainText")->text(), "New document templates refreshed.");

    itemNamed(menu, "JavaScript File")->trigger();
    fileinfoclass *script = form.currentFileInfo();
    EXPECT_EQ(script->documentOptions.documentKind, dockind::script);
    EXPECT_TRUE(script->file.path.empty()) << "a template opens untitled";
    EXPECT_FALSE(script->isModified()) << "and unchanged";
    EXPECT_TRUE(form.findChild<QPlainTextEdit *>("LMDEdit1")->toPlainText().startsWith("\"use strict\";"));
    EXPECT_EQ(globals->options->stringLists[EditorOptions::recentDocumentsList].count(), 0u) << "not a recent file";

    itemNamed(menu, "robots")->trigger();
    EXPECT_EQ(form.currentFileInfo()->documentOptions.documentKind, 39);
    // An HTML 4 template first advises HTML5 in the tip window (while its bit asks for it).
    form.model().options().tipFlags = mainwin::tipHtml5Advice;
    QString advice;
    // Queued before the trigger, because the tip window holds up the command until it is closed.
    // The timer runs in the event loop that is then turning, takes the text and closes the window.
    // If no tip came, advice stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
      for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != "KZTipForm" || !window->isVisible()) continue;
        advice = window->findChild<QPlainTextEdit *>("TipTextBox")->toPlainText();
        window->close();
      }
    });
    itemNamed(menu, "HTML 4.01 Strict Document")->trigger();
    EXPECT_TRUE(advice.startsWith("We strongly recommend that new documents use HTML5")) << advice.toStdString();
    EXPECT_TRUE(form.findChild<QPlainTextEdit *>("LMDEdit1")->toPlainText().startsWith("<!DOCTYPE HTML PUBLIC"));

    // Earlier steps may have recorded dialogs too, so the check is for exactly one more than
    // before, not for a fixed number.
    const size_t before = dialogs.shown.size();
    form.action("TemplatesQuickHelp")->trigger();
    ASSERT_EQ(dialogs.shown.size(), before + 1);
    const dialog::TaskDialogRequest &help = dialogs.shown.back();
    EXPECT_EQ(help.title, u"Brindle: New Document Template Help");
    EXPECT_EQ(help.mainInstruction, u"Information about adding and editing templates.");
    EXPECT_NE(help.content.find(u"stored in the \"" + fromQ(user) + u"\" folder"), std::u16string::npos);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the footer starts with this text.
    EXPECT_EQ(help.footer.rfind(u"If a new template is added", 0), 0u);
  }
  globals.reset();
}

} // namespace

namespace {

// File > "Open from the Web" against the loopback servers: the page opens as an untitled, unchanged document of
// its kind; an empty page says so and opens nothing; a failed download says why, opens nothing and leaves no file.
// Runs File > Open from the Web, the dialog filled by a script (an empty path cancels it), and waits for the end
// of the download in its progress window, which it gives back (null when none came).
OpenFromWebProgressForm *openFromTheWeb(TBRDQEForm &form, const std::string &url) {
  // Removes the progress windows of earlier calls, so the search after the command can find only a
  // new one. A pointer returned by an earlier call is therefore dangling from here on.
  // topLevelWidgets returns a list of its own, so deleting a window does not disturb the loop.
  for (QWidget *window : QApplication::topLevelWidgets())
    if (dynamic_cast<OpenFromWebProgressForm *>(window)) delete window;
  bool scripted = false;
  // The dialog is modal and runCommand does not return while it is open, so the script is queued
  // first and runs inside the dialog's event loop. If no such dialog is active, scripted stays
  // false and the check after the command reports it.
  QTimer::singleShot(0, [&] {
    auto *dialog = dynamic_cast<TOpenFromWebForm *>(QApplication::activeModalWidget());
    if (!dialog) return;
    scripted = true;
    if (url.empty()) {
      dialog->reject();
      return;
    }
    dialog->urlCombo->setEditText(QString::fromStdString(url));
    dialog->okButton->click();
  });
  form.runCommand(QStringLiteral("FileOpenFromTheWeb"));
  EXPECT_TRUE(scripted) << "the dialog came";
  OpenFromWebProgressForm *progress = nullptr;
  for (QWidget *window : QApplication::topLevelWidgets())
    if (auto *found = dynamic_cast<OpenFromWebProgressForm *>(window)) progress = found;
  if (!progress) return nullptr;
  // The window may be deleted while events are processed. The QPointer then turns null, which ends
  // the wait and makes the function return null instead of a dead address.
  QPointer<OpenFromWebProgressForm> alive(progress);
  // Events are processed in turns of up to 20 ms, since the download needs them to advance, and
  // the wait ends after 20 seconds at the latest. On a time-out the window is returned unfinished,
  // so a caller that needs the end must check done().
  QElapsedTimer clock;
  clock.start();
  while (alive && !alive->done() && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return alive.data();
}

TEST(MainFormView, OpenFromTheWebOpensTheDownloadedPageAndNothingForAnEmptyOrFailedOne) {
  testhttp::HttpTestServer server;
  ScriptedDialogs dialogs;
  auto globals = editortest::makeGlobals(); // the dialog's histories and options
  TBRDQEForm form;
  form.model().runIdle();
  auto *tabs = form.findChild<DocumentTabRow *>("LMDTabControl1");
  // The path ends in the number of bytes to send: 12 gives the digits 0 to 9 and then 0 and 1,
  // which is the text checked below. The following requests ask for 0 and 5 bytes in the same way.
  OpenFromWebProgressForm *progress = openFromTheWeb(form, server.url('a', "/body/12"));
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->done());
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(tabs->count(), 1) << "the page in the place of the blank document";
  fileinfoclass *page = form.currentFileInfo();
  EXPECT_EQ(form.findChild<QPlainTextEdit *>("LMDEdit1")->toPlainText(), "012345678901");
  EXPECT_TRUE(page->file.path.empty());
  EXPECT_FALSE(page->isModified());
  EXPECT_EQ(page->documentOptions.documentKind, dockind::html);
  // The document has no path of its own, but it keeps the address it came from as its base
  // address.
  EXPECT_EQ(page->file.baseAddress, u16::fromUtf8(server.url('a', "/body/12")));
  // The Response tab shows the answer's header lines.
  auto *response = form.findChild<QPlainTextEdit *>("ResultsProgressEdit");
  ASSERT_NE(response, nullptr);
  EXPECT_TRUE(response->toPlainText().contains("Content-Type: text/html")) << response->toPlainText().toStdString();
  EXPECT_TRUE(response->toPlainText().contains("Content-Length: 12", Qt::CaseInsensitive));

  openFromTheWeb(form, server.url('a', "/body/0"));
  // The recorder keeps counting over the whole test, so the empty page makes the count 1 and the
  // failed request makes it 2. Each step thus brings exactly one dialog.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, u"Brindle: Document Empty");
  EXPECT_EQ(dialogs.shown[0].mainInstruction, u"Document is empty.");
  EXPECT_EQ(tabs->count(), 1);

  progress = openFromTheWeb(form, server.url('a', "/s/500"));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].title, u"Brindle: Open From The Web Failed");
  EXPECT_EQ(dialogs.shown[1].mainInstruction,
            u"Failed: 500 Internal Server Error; You may want to check your network connection and proxy settings.");
  EXPECT_EQ(tabs->count(), 1);
  ASSERT_NE(progress, nullptr) << "a failed request's window stays open";
  EXPECT_TRUE(progress->progressEdit->toPlainText().contains(QStringLiteral("StatusCode   = 500")));
  // The download goes through a file in the private temporary folder. The check comes after a
  // good, an empty and a failed download, so it covers the clean-up of all three.
  const QDir temporary(QString::fromStdU16String(folders::privateTempFolderPath()));
  EXPECT_TRUE(temporary.entryList({"BRDOpenFromWeb-*"}, QDir::Files).isEmpty()) << "no downloaded copy is left";

  // An open request for a web name (as the reopening of the last documents makes) fetches it too.
  EXPECT_EQ(form.openDocument(u16::fromUtf8(server.url('a', "/body/5")), -1, mainwin::openWebNames), 0);
  QElapsedTimer fetching; // in the progress window, which opens the page when it has come
  fetching.start();
  while (tabs->count() < 2 && fetching.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(form.findChild<QPlainTextEdit *>("LMDEdit1")->toPlainText(), "01234");

  // Cancelling the dialog downloads nothing.
  server.reset();
  EXPECT_EQ(openFromTheWeb(form, {}), nullptr);
  EXPECT_TRUE(server.log().empty());
}

} // namespace

namespace {

// The View menu's document commands go round the current row; a modified document's tabs end in "**".
TEST(MainFormView, TheDocumentCommandsMoveThroughTheTabsAndAModifiedTabIsMarked) {
  TBRDQEForm form;
  form.model().runIdle();
  for (const char *name : {"a.html", "b.html", "c.html"}) form.openFile(writeFile(name, "<p>x</p>"));
  auto *tabs = form.findChild<DocumentTabRow *>("LMDTabControl1");
  ASSERT_EQ(tabs->currentIndex(), 2);
  // Each step starts where the one before ended, so the order of the rows matters. From tab 2 of
  // 3, Next wraps to 0 and Previous wraps back to 2; First goes to 0, two Previous steps give 2
  // and 1, and the last button ends at 2.
  const std::pair<const char *, int> steps[] = {{"ViewNextDocument", 0},     {"ViewPreviousDocument", 2},
                                                {"ViewFirstDocument", 0},    {"ViewPreviousDocument", 2},
                                                {"ViewPreviousDocument", 1}, {"LastTabBtn", 2}};
  for (const auto &[command, index] : steps) {
    ASSERT_TRUE(form.runCommand(QString(command)));
    EXPECT_EQ(tabs->currentIndex(), index) << command;
    // The selected tab and the current document are kept apart, so both are compared: moving the
    // highlight without changing the document would fail here.
    EXPECT_EQ(form.currentFileInfo(), form.documents().tabs().row(0).tabs[static_cast<size_t>(index)].document);
  }
  form.findChild<QPlainTextEdit *>("LMDEdit1")->insertPlainText("edit");
  EXPECT_EQ(tabs->tabText(2), "c.html**");
  // The text was typed in the first row's view, yet the mark belongs to the document and must show
  // in the tabs of both rows.
  EXPECT_EQ(form.findChild<DocumentTabRow *>("LMDTabControl2")->tabText(2), "c.html**");
  // Clearing the modified state of the Qt document stands in for a save, without writing a file.
  form.findChild<QPlainTextEdit *>("LMDEdit1")->document()->setModified(false);
  EXPECT_EQ(tabs->tabText(2), "c.html");

  EXPECT_TRUE(form.action("ViewMultiLineTabs")->isChecked());
  form.runCommand(QStringLiteral("ViewMultiLineTabs"));
  EXPECT_FALSE(tabs->multiLine());
  EXPECT_FALSE(form.action("ViewMultiLineTabs")->isChecked());
  form.runCommand(QStringLiteral("ViewOpenDocuments"));
  EXPECT_FALSE(form.findChild<QDockWidget *>("OpenDockablePanelSPX")->isHidden());
}

} // namespace

namespace {

TEST(MainFormView, TheOpenDocumentsPopupCopiesThePathAndClosesAndAModifiedDocumentIsClosedOnlyAfterAsking) {
  ScriptedDialogs dialogs;
  TBRDQEForm form;
  form.model().runIdle();
  form.runCommand(QStringLiteral("ViewOpenDocuments")); // the list follows the documents while it is shown
  const QString first = writeFile("first.html", "<p>1</p>");
  for (const QString &path : {first, writeFile("second.html", "<p>2</p>")}) form.openFile(path);
  auto *list = form.findChild<QTreeWidget *>("OpenedListView");
  auto *popup = list->findChild<QMenu *>("OpenDocsPopup");
  ASSERT_NE(popup, nullptr);
  // The popup decides which items are enabled as it opens, so the signal has to be sent again
  // after each change of the selection before the actions are read.
  emit popup->aboutToShow();
  EXPECT_FALSE(form.action("OpenedClose")->isEnabled()) << "no item selected";
  list->setCurrentItem(list->topLevelItem(0));
  emit popup->aboutToShow();
  EXPECT_TRUE(form.action("OpenedClose")->isEnabled());
  EXPECT_TRUE(form.action("OpenedSave")->isEnabled());
  form.action("OpenedCopyAsPath")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), first);

  // The first document is changed: closing it asks once; a middle click offers Cancel, which keeps it; the popup's
  // Close offers none, and "Do&n't Save" closes it.
  form.documents().tabs().selectTabWithIndex(0, 0, 0);
  form.findChild<QPlainTextEdit *>("LMDEdit1")->insertPlainText("changed");
  auto *tabs = form.findChild<DocumentTabRow *>("LMDTabControl1");
  // Two closes are coming, so two answers are scripted in that order: Cancel for the middle click,
  // then the second custom button, Don't Save, for the popup's Close.
  dialogs.answers = {dialog::IDCANCEL, dialog::firstCustomButton + 1};
  tabs->onMiddleClick(0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, u"Brindle: Save Changes?");
  // commonButtons is a set of bits, so the Cancel bit is tested alone, whatever other buttons the
  // dialog offers.
  EXPECT_NE(dialogs.shown[0].commonButtons & dialog::TDB_CANCEL, 0u);
  EXPECT_EQ(tabs->count(), 2);
  // The item is selected again because the row may have changed with the document's modified mark,
  // and Close acts on the selected item.
  list->setCurrentItem(list->topLevelItem(0));
  form.action("OpenedClose")->trigger();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].title, u"Brindle: Save Changes?");
  EXPECT_EQ(dialogs.shown[1].commonButtons & dialog::TDB_CANCEL, 0u);
  EXPECT_EQ(tabs->count(), 1);
  EXPECT_EQ(tabs->tabText(0), "second.html");
  EXPECT_EQ(list->topLevelItemCount(), 1);
}

} // namespace
