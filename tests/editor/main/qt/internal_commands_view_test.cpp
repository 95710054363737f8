// The window runs the queue's internal commands: a target list handed to the Batch Wizard, words that are not
// commands opened as files, and a pause of the queue.
#include "editor/main/qt/main_form.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "editor/app/common/batch_wizard_seam.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/document_tab_row.h"
#include "editor/main/qt/form_documents.h"
#include "platform/dialog.h"
#include "ui/qt/view_test_harness.h"

namespace {

// Truncate replaces what an earlier run left under the same name. The QFile closes when the
// function returns, so the text is on disk before the caller hands the path on. A failed open is
// recorded as a test failure, but the path is still returned.
QString writeFile(const QString &name, const QByteArray &text) {
  const QString path = qEnvironmentVariable("TMPDIR") + "/" + name;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  return path;
}

// Answers every task dialog with Yes, recording their titles.
struct YesDialogs {
  std::vector<std::u16string> titles;
  // The presenter keeps a pointer to this object, so the object must stay where it was built for
  // as long as the presenter is set. The destructor puts an empty presenter in its place.
  YesDialogs() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      titles.push_back(request.title);
      answer.button = dialog::IDYES;
      return true;
    });
  }
  ~YesDialogs() { dialog::setTaskPresenter({}); }
};

// A Batch Wizard window that records what it is asked.
class RecordingWizard : public BatchWizardSeam {
 public:
  bool windowExists() const override { return true; }
  void setTool(int32_t tool) override { tools.push_back(tool); }
  // The name arrives as a view, so it is stored as an owned string that the test can still compare
  // after the call has ended.
  int32_t openTargetList(std::u16string_view file, uint32_t) override {
    lists.emplace_back(file);
    return 0;
  }
  void startProcessing() override { ++starts; }
  std::vector<std::u16string> lists;
  std::vector<int32_t> tools;
  int starts = 0;
};

TEST(InternalCommandsView, ATargetListAnsweredYesReachesTheBatchWizardWithItsPath) {
  YesDialogs dialogs;
  RecordingWizard wizard;
  // The pointer set here is shared with the form. The inner block ends the form first, then the
  // pointer is cleared, and the recorder itself goes last.
  setBatchWizard(&wizard);
  {
    TBRDQEForm form;
    form.model().runIdle();
    const QString list = writeFile("sites.lst", "https://127.0.0.1/\n");
    form.openFile(list);
    ASSERT_FALSE(dialogs.titles.empty());
    EXPECT_EQ(dialogs.titles.back(), u"Brindle: Open in Batch Wizard?");
    form.model().runIdle();
    // The whole vector is compared, so a second hand-over of the same path would fail as well as a
    // missing one.
    EXPECT_EQ(wizard.lists, (std::vector<std::u16string>{list.toStdU16String()}));
    EXPECT_TRUE(wizard.tools.empty()) << "the current tool is kept";
    EXPECT_EQ(wizard.starts, 0) << "the list waits for the user to start it";
    // A form that has opened nothing shows one tab. That tab does not stay beside opened files:
    // the next test opens two files and counts two tabs, not three.
    EXPECT_EQ(form.findChild<DocumentTabRow *>("LMDTabControl1")->count(), 1) << "the list is not opened as a document";
  }
  setBatchWizard(nullptr);
}

TEST(InternalCommandsView, WordsTheTableDoesNotKnowOpenAsFilesAndAPauseWaitsForTheNextIdleCall) {
  YesDialogs dialogs;
  const QString before = QDir::currentPath();
  // The words queued below are bare file names, so they resolve against the current folder. That
  // folder belongs to the whole process, hence the restore at the end.
  QDir::setCurrent(qEnvironmentVariable("TMPDIR"));
  writeFile("-a.html", "<p>a</p>");
  writeFile("-searchnext", "<p>b</p>");
  writeFile("later.html", "<p>c</p>");
  TBRDQEForm form;
  form.model().runIdle();
  // The first idle call below works through two names and stops at the pause, giving 2 tabs; the
  // second goes on with later.html, giving 3.
  for (std::u16string_view word : {u"-a.html", u"-searchnext", u"-PAUSE", u"later.html"})
    form.model().queue().queueWord(word);
  form.model().runIdle();
  auto *tabs = form.findChild<DocumentTabRow *>("LMDTabControl1");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "-a.html");
  EXPECT_EQ(tabs->tabText(1), "-searchnext");
  form.model().runIdle();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(2), "later.html");
  QDir::setCurrent(before);
}

// "-CheckForFileTimeChangeEx" leaves the open documents to the idle calls, which check one each.
TEST(InternalCommandsView, TheStepwiseDiskCheckTakesOneDocumentPerIdleCall) {
  YesDialogs dialogs;
  const QString before = QDir::currentPath();
  QDir::setCurrent(qEnvironmentVariable("TMPDIR"));
  writeFile("step-one.html", "<p>a</p>");
  writeFile("step-two.html", "<p>b</p>");
  TBRDQEForm form;
  form.model().runIdle();
  for (std::u16string_view word : {u"step-one.html", u"step-two.html"}) form.model().queue().queueWord(word);
  form.model().runIdle();
  // The count is taken from the form and not assumed to be 2, because the loop below needs the
  // exact number of documents the check will visit.
  const size_t open = form.documents().documents().size();
  ASSERT_GE(open, 2u);
  form.model().queue().queueWord(u"-CheckForFileTimeChangeEx");
  form.model().runIdle();
  // The idle call that runs the command checks no document yet: with 2 open, 2 are pending here,
  // then 1 and 0 after the two calls in the loop.
  EXPECT_EQ(form.model().pendingDiskChecks(), open);
  for (size_t left = open; left > 0; --left) {
    form.model().runIdle();
    EXPECT_EQ(form.model().pendingDiskChecks(), left - 1);
  }
  QDir::setCurrent(before);
}

} // namespace
