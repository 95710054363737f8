// The editor's small dialogs on the offscreen platform: the file encoding dialog in its three uses, the
// default-tool dialog, the parser options dialog and the drag-and-drop window, whose dropped files run on a timer
// while the window's events go on.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/qt/drag_drop_forms.h"
#include "editor/app/qt/file_encoding_dialog.h"
#include "editor/app/qt/parser_options_form.h"
#include "editor/app/editor_test_support.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

namespace {

// Runs check on the modal dialog once it is shown.
template <typename Check> void whenShown(Check check) {
  // The zero timer fires when the dialog's event loop starts, so whenShown goes before the call
  // that opens the dialog. check is copied because this function has returned by then; the locals
  // that check refers to must still be alive. A failed ASSERT leaves the lambda and not the test.
  QTimer::singleShot(0, [check] {
    QWidget *modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    check(*modal);
  });
}

// The code page is stored as the item's data, so the lookup does not depend on the order or the
// wording of the list. A page that is not listed gives -1, which as a current index means no
// selection.
int indexOfCodePage(const QComboBox &combo, int32_t page) { return combo.findData(page); }

// One dialog object goes through the three uses in turn, so each execute call has to fill the
// list, the path and the check box anew. The first entry shows it: "Unicode (autodetect)" for
// opening, "Unicode (UTF-8)" for saving.
TEST(FileEncodingDialogView, OpenSaveAndCopyUsesShowTheirListPathAndSignature) {
  QWidget owner;
  owner.resize(700, 400);
  owner.show();
  TFileEncodingDlg dialog(&owner);

  // Open: three files browsed make the path read-only with the multiple-files text.
  dialog.setWindowTitle("Open File with Encoding");
  std::vector<std::u16string> files;
  int32_t page = -1;
  bool detect = false;
  whenShown([&](QWidget &shown) {
    EXPECT_EQ(&shown, &dialog);
    EXPECT_EQ(dialog.cbEncodings->itemText(0), "Unicode (autodetect)");
    EXPECT_EQ(dialog.cbEncodings->currentIndex(), 0);
    // isVisible is false for every child of a hidden dialog, so visibility can be judged only
    // here, while the dialog is open.
    EXPECT_FALSE(dialog.cbPreamble->isVisible());
    EXPECT_EQ(dialog.findChild<QLabel *>("Label3")->text(),
              "TIP: To use this dialog, hold 'Shift' while selecting most Open/Save commands.");
    dialog.btnBrowse->click();
    EXPECT_EQ(dialog.edPath->text(), "(multiple files selected - use browse button or double-click to change)");
    EXPECT_TRUE(dialog.edPath->isReadOnly());
    // Moving off entry 0, the autodetect entry, is what should bring back page 1252 with detect
    // false.
    dialog.cbEncodings->setCurrentIndex(indexOfCodePage(*dialog.cbEncodings, 1252));
    EXPECT_FALSE(ui::screenshot(dialog, "file-encoding-open").isEmpty());
    dialog.OKBtn->click();
  });
  ASSERT_TRUE(dialog.executeOpen(
      [](std::vector<std::u16string> &chosen) {
        // Takes the place of the file dialog behind the browse button; true means that files were
        // chosen. With three names no single path can be shown, hence the fixed text in the path
        // field.
        chosen = {u"/d/a.html", u"/d/b.html", u"/d/c.html"};
        return true;
      },
      files, page, detect));
  EXPECT_EQ(files.size(), 3u);
  EXPECT_EQ(page, 1252);
  EXPECT_FALSE(detect);

  // Save: a non-Unicode encoding disables the signature but gives back its state.
  dialog.setWindowTitle("Save File with Encoding");
  std::u16string path = u"/d/page.html";
  // 65001 is the code page of UTF-8, which can carry a signature, so the check box starts enabled
  // and takes its state from signature.
  page = 65001;
  bool signature = true;
  whenShown([&](QWidget &) {
    EXPECT_EQ(dialog.cbEncodings->itemText(0), "Unicode (UTF-8)");
    EXPECT_TRUE(dialog.cbPreamble->isVisible());
    EXPECT_TRUE(dialog.cbPreamble->isEnabled());
    EXPECT_TRUE(dialog.cbPreamble->isChecked());
    EXPECT_EQ(dialog.edPath->text(), "/d/page.html");
    EXPECT_TRUE(dialog.edPath->isReadOnly());
    dialog.cbEncodings->setCurrentIndex(indexOfCodePage(*dialog.cbEncodings, 1252));
    EXPECT_FALSE(dialog.cbPreamble->isEnabled());
    EXPECT_TRUE(dialog.cbPreamble->isChecked());
    EXPECT_FALSE(ui::screenshot(dialog, "file-encoding-save").isEmpty());
    dialog.OKBtn->click();
  });
  // The browse callback is not reached in this use, as the button is not clicked; the path shown
  // is the one passed in.
  ASSERT_TRUE(dialog.executeSave([](std::u16string &) { return false; }, path, page, signature));
  EXPECT_EQ(page, 1252);
  EXPECT_TRUE(signature);

  // Save Copy/Backup: browsing puts the save dialog's name into the path; Cancel changes nothing.
  dialog.setWindowTitle("Save Copy/Backup with Encoding");
  whenShown([&](QWidget &) {
    // 1200 is UTF-16, a Unicode encoding again, so the check box that was disabled for the
    // incoming page 1252 must come back to life.
    dialog.cbEncodings->setCurrentIndex(indexOfCodePage(*dialog.cbEncodings, 1200));
    EXPECT_TRUE(dialog.cbPreamble->isEnabled());
    dialog.btnBrowse->click();
    EXPECT_EQ(dialog.edPath->text(), "/d/backup.html");
    EXPECT_FALSE(ui::screenshot(dialog, "file-encoding-save-copy").isEmpty());
    dialog.CancelBtn->click();
  });
  // path and page still hold the results of the save above. The dialog was showing 1200 and
  // /d/backup.html when Cancel was clicked, and neither may reach the caller's variables.
  EXPECT_FALSE(dialog.executeSave(
      [](std::u16string &chosen) {
        chosen = u"/d/backup.html";
        return true;
      },
      path, page, signature));
  EXPECT_EQ(page, 1252);
  EXPECT_EQ(path, u"/d/page.html");
}

TEST(DragDropToolView, AStoredToolNotOfferedSelectsNothingAndOkStoresMinusOne) {
  auto globals = editortest::makeGlobals();
  // The stored tool number is not the id of a radio button. Value 6 matches no offered tool
  // although a button with id 6 exists, and further down the button with id 2 stores 11. Code that
  // passes the stored number to button() would select the wrong tool.
  globals->toolSettings->defaultDragDropTool = 6;
  globals->toolSettings->toolFlags = 0x1;
  bool shown = false;
  whenShown([&](QWidget &modal) {
    auto &form = dynamic_cast<TDragDropToolForm &>(modal);
    shown = true;
    EXPECT_EQ(form.windowTitle(), "Drag and Drop Default Tool Select");
    // QButtonGroup answers -1 when no button is checked.
    EXPECT_EQ(form.ToolSelectRadioGroup->checkedId(), -1);
    EXPECT_TRUE(form.ShowDragDropToolDialogCheckBox->isChecked());
    EXPECT_EQ(form.ToolSelectRadioGroup->button(6)->text(), "HTML Ti&dy (with dialog)");
    EXPECT_FALSE(ui::screenshot(form, "drag-drop-default-tool").isEmpty());
    form.OKBtn->click();
  });
  // OK with nothing selected writes that -1 over the stored 6, so the unknown tool does not
  // survive the dialog.
  EXPECT_TRUE(showDragDropToolDialog(globals.get(), nullptr, 0));
  EXPECT_TRUE(shown);
  EXPECT_EQ(globals->toolSettings->defaultDragDropTool, -1);

  // A choice and the check box; Cancel keeps the settings.
  whenShown([&](QWidget &modal) {
    auto &form = dynamic_cast<TDragDropToolForm &>(modal);
    form.ToolSelectRadioGroup->button(2)->click();
    form.ShowDragDropToolDialogCheckBox->setChecked(false);
    form.CancelBtn->click();
  });
  // Both controls were changed before Cancel, so -1 and 0x1 staying as they were shows that the
  // form writes to the settings only on acceptance.
  EXPECT_FALSE(showDragDropToolDialog(globals.get(), nullptr, 0));
  EXPECT_EQ(globals->toolSettings->defaultDragDropTool, -1);
  EXPECT_EQ(globals->toolSettings->toolFlags, 0x1u);
  whenShown([&](QWidget &modal) {
    auto &form = dynamic_cast<TDragDropToolForm &>(modal);
    form.ToolSelectRadioGroup->button(2)->click();
    form.ShowDragDropToolDialogCheckBox->setChecked(false);
    form.OKBtn->click();
  });
  EXPECT_TRUE(showDragDropToolDialog(globals.get(), nullptr, 0));
  // Button 2 stands for tool 11, and clearing the check box takes bit 0x1 out of toolFlags.
  EXPECT_EQ(globals->toolSettings->defaultDragDropTool, 11);
  EXPECT_EQ(globals->toolSettings->toolFlags, 0x0u);
}

TEST(ParserOptionsView, HtmlEntryShowsItsFieldsAndTheWidthIsKept) {
  ui::ParserSchemeTable table(u"");
  // The new entry is the last of the table, which is why the calls below address it by size() - 1.
  table.addEntry(u"HTML", u"HTML", 1, u"htm,html,shtml", nullptr, nullptr, 0);
  int firstWidth = 0;
  whenShown([&](QWidget &modal) {
    auto &form = dynamic_cast<TEditParserForm &>(modal);
    EXPECT_EQ(form.windowTitle(), "Edit Options for HTML Documents");
    EXPECT_EQ(form.FileExtEdit->text(), "htm,html,shtml");
    EXPECT_TRUE(form.EnableParserCheckBox->isChecked());
    EXPECT_FALSE(form.LiveSpellCheckBox->isVisible());
    // The height may differ by a pixel to either side of 174.
    EXPECT_GE(form.height(), 173);
    EXPECT_LE(form.height(), 175);
    EXPECT_FALSE(ui::screenshot(form, "parser-options-html").isEmpty());
    form.resize(620, form.height());
    // Lets pending resize and layout events run, so that the width noted is the one the form
    // really settled on, should a minimum or maximum have changed the 620 asked for.
    QApplication::processEvents();
    firstWidth = form.width();
    form.EnableParserCheckBox->setChecked(false);
    form.FileExtEdit->setText("htm,html");
    form.OKBtn->click();
  });
  ASSERT_TRUE(runParserOptions(nullptr, table, table.size() - 1, nullptr));
  // Read after the dialog has closed, since OK writes into the table itself: the cleared check box
  // takes the highlighting bit away and the edited extensions replace the old list.
  const ui::ParserSchemeEntry &entry = table.at(table.size() - 1);
  EXPECT_EQ(entry.parserFlags & ui::ParserSchemeEntry::highlighting, 0u);
  EXPECT_EQ(entry.fileExtensions.view(), u"htm,html");
  // The second use in this run keeps the width of the first.
  whenShown([&](QWidget &modal) {
    EXPECT_EQ(modal.width(), firstWidth);
    dynamic_cast<TEditParserForm &>(modal).CancelBtn->click();
  });
  EXPECT_FALSE(runParserOptions(nullptr, table, table.size() - 1, nullptr));
}

TEST(DragDropWindowView, DroppedFilesRunOnATimerWhileEventsGoOnAndCancelStopsTheRest) {
  auto globals = editortest::makeGlobals();
  editortest::BoxRecorder boxes;
  // Starts with neither drop action on, so that each bit seen later was set by a step of this
  // test.
  globals->viewSettings->flags &= ~(dropUseTool | dropUseValidator);
  globals->options->dragDropWindowLeft = 40;
  globals->options->dragDropWindowTop = 30;
  TDragDropForm window(globals.get());
  window.showWindow();
  EXPECT_EQ(window.windowTitle(), "Brindle Drag and Drop Window");
  EXPECT_EQ(window.size(), QSize(48, 48));
  EXPECT_EQ(dragDropWindowToken(), window.token());
  EXPECT_NE(globals->options->flags40 & f40ShowDragDropWindow, 0u);
  EXPECT_FALSE(ui::screenshot(window, "drag-drop-window").isEmpty());

  // The menu follows the action bits.
  globals->viewSettings->flags |= dropUseValidator;
  // The menu brings its check marks up to date when it is about to show. Emitting the signal by
  // hand runs that step without opening a popup, which would wait for input.
  emit window.DragDropPopupMenu->aboutToShow();
  EXPECT_TRUE(window.DragDropUseZazuverivPopup->isChecked());
  EXPECT_FALSE(window.DragDropUseToolPopup->isChecked());
  EXPECT_FALSE(window.RevalidateLastDocumentPopup->isEnabled());
  window.DragDropUseToolPopup->trigger();
  EXPECT_NE(globals->viewSettings->flags & dropUseTool, 0u);
  // A second trigger switches the tool action off again before files are dropped; the validator
  // bit set above stays on.
  window.DragDropUseToolPopup->trigger();

  // Only local files are taken.
  QMimeData remote;
  remote.setUrls({QUrl("https://example.invalid/page.html")});
  // The event keeps a pointer to the mime data and does not own it, so remote has to outlive the
  // event. sendEvent delivers at once, so the answer can be read on the next line.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  EXPECT_FALSE(enter.isAccepted());

  // Files run one by one on the window's timer (shortened here); between two the event loop runs.
  const std::string folder = testenv::freshDir("drop-window");
  std::vector<std::u16string> files;
  // None of these files exists in the fresh folder, so each one taken from the queue ends in a
  // refusal box and no document is needed.
  for (int i = 0; i < 5; ++i) files.push_back(u16::fromUtf8(folder + "/missing" + std::to_string(i) + ".html"));
  // Must be set before dropFiles. It is well above the 5 ms of the other timer, which can thus
  // tick between two files and prove that the event loop was not blocked.
  window.intervalMs = 30;
  std::vector<std::u16string> progress;
  int ticks = 0;
  QTimer other;
  QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
  other.start(5);
  window.progress = [&](std::u16string_view text) {
    // The cancel is queued instead of triggered here, so the window can finish with the second
    // file before its queue is stopped. Having window as the context drops the call if the window
    // is gone first.
    progress.emplace_back(text);
    // Cancel once the second is taken.
    if (progress.size() == 2) QTimer::singleShot(0, &window, [&] { window.CancelDropPopup->trigger(); });
  };
  bool done = false;
  window.finishedFiles = [&] { done = true; };
  // Prepared answers for the boxes that the refusals raise, so that no real box waits for a user.
  boxes.answers = {dialog::IDYES, dialog::IDYES, dialog::IDYES};
  window.dropFiles(files);
  EXPECT_TRUE(window.queue().busy());
  // Bounded, so a queue that does not finish fails the test instead of hanging it. The sleeps
  // alone add up to 400 ms, room for the two files at 30 ms each.
  for (int i = 0; i < 200 && !done; ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  EXPECT_TRUE(done);
  // Five files were dropped but only two were reported, so the cancel reached the remaining three.
  // The text holds the file's position, the total and the name without its folder: "[1<>5]
  // missing0.html".
  EXPECT_EQ(progress.size(), 2u);
  EXPECT_EQ(progress[0], u"[1<>5] missing0.html");
  EXPECT_GT(ticks, 0);
  EXPECT_FALSE(window.queue().busy());
  // Each missing file was refused with its reason (the question after the first).
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Dropped Item Refused");

  // Hiding through the menu also clears the option bit that was set once the window was shown, so
  // the choice is kept in the options and not only in the window.
  window.HideDragDropWindowPopup->trigger();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(globals->options->flags40 & f40ShowDragDropWindow, 0u);
}

} // namespace
