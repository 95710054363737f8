// The "Save changes?" question of Close All as the window shows it: its buttons, and a click on "Save N&one" that
// asks once more and then closes every document without saving.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/document_commands.h"
#include "editor/main/document_tabs.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"
#include "ui/qt/task_dialog_view.h"
#include "ui/qt/view_test_harness.h"

namespace {

using namespace mainwin;

// Stands in for the window on both interfaces, so one object can serve the tabs and the commands.
// Its callbacks do nothing, report no changed files (0) and decline the save dialog, which leaves
// the task dialogs as the only real user interface in these tests.
class Host : public DocumentCommandsHost, public DocumentTabsHost {
 public:
  void setStatusBarText(std::u16string_view, uint32_t) override {}
  bool runSaveDialog(SaveDialogState &) override { return false; }
  void attachToView(int32_t, fileinfoclass *) override {}
  void tabRowChanged(int32_t) override {}
  void documentShown(fileinfoclass *, bool) override {}
  int32_t checkFilesChangedOnDisk(uint32_t) override { return 0; }
  void closeDocument(fileinfoclass *) override {}
};

// A missing label yields a text such as "<no ContentLbl>", so the comparison fails with a readable
// message instead of dereferencing null.
QString labelText(const QWidget &view, const char *name) {
  const auto *label = view.findChild<QLabel *>(name);
  return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

TEST(SaveChangesView, CloseAllAsksWithTheButtonsForTheRest) {
  dialog::setTaskPresenter(ui::showTaskDialog);
  Host host;
  // Declared before the tabs, which are given this list by reference; the test and the commands
  // then work on the same documents.
  std::vector<fileinfoclass *> documents;
  DocumentTabs tabs(host, documents);
  tabs.ready = true;
  DocumentCommands commands(host, tabs);
  for (int i = 0; i < 3; ++i) {
    auto *document = new fileinfoclass(nullptr);
    document->editDocument->setText(u"<p>edited</p>");
    // Marks the document as having unsaved changes after its text is set; without this there would
    // be nothing to ask about.
    document->setSaved(false);
    documents.push_back(document);
    tabs.addNewTab(document);
  }
  std::vector<QString> seen;
  bool asked = false;
  // The question, then "Abandon All Changes?".
  QTimer::singleShot(0, [&] {
    // Runs from the dialog's own event loop, since closeAllFiles blocks while the question is
    // open. The timer must therefore be started before that call, and the question is then the
    // active modal widget.
    auto *view = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // A fatal assertion inside a lambda leaves only the lambda, not the test. The dialog would
    // then stay unanswered.
    ASSERT_NE(view, nullptr);
    asked = true;
    EXPECT_EQ(view->windowTitle(), "Brindle: Save Changes?");
    EXPECT_EQ(labelText(*view, "MainInstructionLbl"), "Save changes?");
    EXPECT_EQ(labelText(*view, "ContentLbl"), "Save changes to [Untitled]?");
    for (const char *name : {"CustomBtn100", "CustomBtn101", "CustomBtn102", "CustomBtn103", "CancelBtn"}) {
      const auto *button = view->findChild<QPushButton *>(name);
      // A missing button adds an empty string, so the later captions keep their positions in the
      // comparison.
      seen.push_back(button != nullptr ? button->text() : QString());
    }
    EXPECT_FALSE(ui::screenshot(*view, "save-changes-question").isEmpty());
    // Queued before the click below, so it fires once the second question runs its event loop and
    // has become the active modal widget.
    QTimer::singleShot(0, [&] {
      auto *confirm = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(confirm, nullptr);
      EXPECT_EQ(confirm->windowTitle(), "Brindle: Abandon All Changes?");
      auto *yes = confirm->findChild<QPushButton *>("YesBtn");
      ASSERT_NE(yes, nullptr);
      yes->click();
    });
    view->findChild<QPushButton *>("CustomBtn103")->click();
  });
  // Returns only after both questions are answered; the lambdas above have filled the captured
  // locals by then.
  EXPECT_EQ(commands.closeAllFiles(0), 0);
  EXPECT_TRUE(asked);
  // The captions follow the order of the names looked up: CustomBtn100 is "&Save" and
  // CustomBtn103, the one clicked, is "Save N&one".
  EXPECT_EQ(seen, (std::vector<QString>{"&Save", "Do&n't Save", "Save &All", "Save N&one", "Cancel"}));
  EXPECT_TRUE(documents.empty());
  // Has nothing to do when the list is empty as expected. If that check fails, the documents still
  // listed are freed here.
  for (fileinfoclass *document : documents) delete document;
  // The presenter is shared by the whole process, so it is reset for the tests that follow.
  dialog::setTaskPresenter(nullptr);
}

// The question before a save that would lose characters, as the window shows it; "Save as &UTF-8" writes the file
// in UTF-8.
TEST(SaveChangesView, ASaveThatWouldLoseCharactersAsksFirst) {
  dialog::setTaskPresenter(ui::showTaskDialog);
  Host host;
  std::vector<fileinfoclass *> documents;
  DocumentTabs tabs(host, documents);
  tabs.ready = true;
  DocumentCommands commands(host, tabs);
  const std::string path = testenv::freshDir("lossy") + "/opening-hours.html";
  // The byte E9 is é in windows-1252, matching the charset the page declares.
  testenv::writeFile(path, "<html><head><meta charset=\"windows-1252\"></head><body>caf\xE9</body></html>");
  auto *document = new fileinfoclass(nullptr);
  DocumentLoadRequest request;
  request.fileName = u16::fromUtf8(path);
  ASSERT_EQ(document->loadFile(request), 0);
  setFileName(*document, request.fileName);
  document->documentOptions.documentKind = 1;
  // é fits in windows-1252, but U+4E2D and the zero width space U+200B do not, so saving in the
  // loaded encoding would lose two characters.
  document->editDocument->setText(u"<html><head><meta charset=\"windows-1252\"></head><body>caf\u00e9 \u4E2D\u200B</body></html>");
  document->setSaved(false);
  documents.push_back(document);
  tabs.addNewTab(document);
  std::vector<QString> seen;
  QTimer::singleShot(0, [&] {
    auto *view = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Brindle: Save with Encoding?");
    EXPECT_EQ(labelText(*view, "MainInstructionLbl"), "Characters would be lost in windows-1252.");
    for (const char *name : {"CustomBtn100", "CustomBtn101", "CancelBtn"}) {
      const auto *button = view->findChild<QPushButton *>(name);
      seen.push_back(button != nullptr ? button->text() : QString());
    }
    EXPECT_FALSE(ui::screenshot(*view, "lossy-save-question").isEmpty());
    // UTF-8 under the windows-1252 declaration: the second question offers the matching declaration.
    QTimer::singleShot(0, [&] {
      // The first answer changes only the encoding, which now disagrees with the declared
      // windows-1252; hence a second dialog with its own buttons.
      auto *next = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(labelText(*next, "MainInstructionLbl"), "The declared charset does not match utf-8.");
      for (const char *name : {"CustomBtn100", "CustomBtn101", "CancelBtn"}) {
        const auto *button = next->findChild<QPushButton *>(name);
        seen.push_back(button != nullptr ? button->text() : QString());
      }
      EXPECT_FALSE(ui::screenshot(*next, "declaration-question").isEmpty());
      // Chooses "&Change Declaration to utf-8", so the save also rewrites the meta element.
      next->findChild<QPushButton *>("CustomBtn100")->click();
    });
    view->findChild<QPushButton *>("CustomBtn100")->click();
  });
  EXPECT_EQ(commands.saveFileTab(-1, document, nullptr, 0), saveDone);
  // Three captions from each question in turn; both dialogs reuse the names CustomBtn100 and
  // CustomBtn101 for different choices.
  EXPECT_EQ(seen, (std::vector<QString>{"Save as &UTF-8", "Save with Character &References", "Cancel",
                                        "&Change Declaration to utf-8", "&Save in utf-8", "Cancel"}));
  // Compares the bytes on disk: é has become C3 A9, U+4E2D is E4 B8 AD and U+200B is E2 80 8B.
  // Apart from the declared charset the markup is unchanged.
  EXPECT_EQ(testenv::readFile(path),
            "<html><head><meta charset=\"utf-8\"></head><body>caf\xC3\xA9 \xE4\xB8\xAD\xE2\x80\x8B</body></html>");
  // Saving leaves the document open and in the list, so the test has to free it.
  for (fileinfoclass *open : documents) delete open;
  dialog::setTaskPresenter(nullptr);
}

} // namespace
