// The save question before the outside editor and the system's viewer get a document's file: asked, answered or
// skipped by automatic saving, with the task dialogs scripted.
#include "editor/main/outside_use.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/main/document_commands.h"
#include "editor/main/main_window_ids.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace {

using namespace mainwin;

// The file a case's document starts with. Both kinds of named file can be saved in place; the
// missing extension matters to the viewer, which answers it with needsExtension.
enum class File { none, withExtension, withoutExtension };

// Records the questions and answers each with the scripted button and check box.
struct ScriptedQuestions {
  // Copies of the requests, so a test can read the wording after the dialog call has returned.
  std::vector<dialog::TaskDialogRequest> asked;
  bool save = true, tick = false;
  // The presenter holds this object's address, so the object must stay where it is until the
  // destructor installs an empty presenter. Two of these must not overlap: the second would
  // replace the first one's presenter, and its end would leave none.
  ScriptedQuestions() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      asked.push_back(request);
      // Buttons are told apart by position: the first custom button is Save, the next one Don't
      // Save.
      answer.button = save ? dialog::firstCustomButton : dialog::firstCustomButton + 1;
      answer.verificationChecked = tick;
      return true;
    });
  }
  ~ScriptedQuestions() { dialog::setTaskPresenter({}); }
};

struct Document {
  fileinfoclass document{nullptr};
  int saves = 0;
  bool saveWorks = true; // the save (and a Save As that names an untitled document) succeeds
  // The saved state is set last, so it is the one the case asks for whatever setting the text did
  // to it.
  Document(File file, bool modified) {
    if (file == File::withExtension) setFileName(document, u"/work/page.html");
    if (file == File::withoutExtension) setFileName(document, u"/work/README");
    document.editDocument->setText(u"<p>x</p>");
    document.setSaved(!modified);
  }
  // The callback returns nothing, so a failed save shows only in the document staying unsaved. The
  // attempt is counted before the failure, which is why "automatic saving that fails" expects one
  // save and a file that is not current. The callback uses this Document and must not outlive it.
  SaveDocument save() {
    return [this](fileinfoclass &target) {
      ++saves;
      if (!saveWorks) return;
      if (!hasFileName(target)) setFileName(target, u"/work/named.html");
      target.setSaved(true);
    };
  }
};

// The document and the answers of a case: its file, whether it has unsaved changes, automatic saving, the button and
// the check box of the question, whether the save works.
struct Given {
  File file;
  // The cases fill these by position: {File::withExtension, true, false, false, false, true} is a
  // modified document without automatic saving, answered Don't Save, the box clear, with a save
  // that would work.
  bool modified, autoSave, answerSave, tick, saveWorks;
};

TEST(SaveBeforeOutsideUse, TheOutsideEditorsQuestion) {
  struct Case {
    const char *what;
    Given given;
    int questions, saves;
    // The expected result of askSaveBeforeUse: whether the file now holds the document's text.
    // Don't Save and a failed save both give false.
    bool current;
  };
  const Case cases[] = {
      {"a saved file goes as it is", {File::withExtension, false, false, true, false, true}, 0, 0, true},
      {"modified, answered Save", {File::withExtension, true, false, true, false, true}, 1, 1, true},
      {"modified, answered Don't Save", {File::withExtension, true, false, false, false, true}, 1, 0, false},
      {"modified with automatic saving: saved without a question", {File::withExtension, true, true, false, false, true},
       0, 1, true},
      {"untitled with automatic saving: named and saved", {File::none, false, true, false, false, true}, 0, 1, true},
      {"automatic saving that fails", {File::withExtension, true, true, false, false, false}, 0, 1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedQuestions questions;
    questions.save = c.given.answerSave;
    Document d(c.given.file, c.given.modified);
    d.saveWorks = c.given.saveWorks;
    const uint32_t flags40 = c.given.autoSave ? uint32_t{opt40AutoSaveBeforeUse} : 0u;
    EXPECT_EQ(askSaveBeforeUse(d.document, u" before editing in UltraEdit", flags40, d.save()), c.current);
    EXPECT_EQ(static_cast<int>(questions.asked.size()), c.questions);
    EXPECT_EQ(d.saves, c.saves);
  }
  ScriptedQuestions questions;
  questions.save = false;
  Document d(File::withExtension, true);
  // The result is ignored here, since the loop above covers it; this call is made for the wording
  // of its question.
  askSaveBeforeUse(d.document, u" before editing in UltraEdit", 0, d.save());
  ASSERT_EQ(questions.asked.size(), 1u);
  const dialog::TaskDialogRequest &asked = questions.asked[0];
  EXPECT_EQ(asked.title, u"Brindle: Save Document Now?");
  EXPECT_EQ(asked.mainInstruction, u"Save document now?");
  // The sentence is the file name, " must be saved", the caller's phrase and a full stop, so the
  // phrase has to bring its own leading space.
  EXPECT_EQ(asked.content,
            u"/work/page.html must be saved before editing in UltraEdit.\n\nDo you want to save this document now?");
  EXPECT_EQ(asked.footer, u"Automatic saving can be enabled in the Editor Options so that this question is not asked.");
  // Save has to stay first, as the answers go by position.
  EXPECT_EQ(asked.customButtons, (std::vector<std::u16string>{u"&Save", u"Do&n't Save"}));
}

TEST(SaveBeforeOutsideUse, TheExternalViewersSteps) {
  struct Case {
    const char *what;
    Given given;
    int questions, saves;
    // What the caller does next: open the file, tell the user that an extension is needed, or
    // stop.
    ExternalView step;
    bool autoSaveAfter;
  };
  // A named file without extension is turned down before the question, so even a modified one
  // gives no question and no save. An untitled document is still asked about.
  const Case cases[] = {
      {"a saved file is viewed", {File::withExtension, false, false, true, false, true}, 0, 0, ExternalView::open,
       false},
      {"a saved file without extension", {File::withoutExtension, false, false, true, false, true}, 0, 0,
       ExternalView::needsExtension, false},
      {"modified, answered Save", {File::withExtension, true, false, true, false, true}, 1, 1, ExternalView::open,
       false},
      {"an unsaved new document answered Don't Save views nothing", {File::none, true, false, false, false, true}, 1,
       0, ExternalView::stop, false},
      {"the check box switches automatic saving on whatever the answer",
       {File::withExtension, true, false, false, true, true}, 1, 0, ExternalView::stop, true},
      {"modified with automatic saving: saved without a question", {File::withExtension, true, true, false, false, true},
       0, 1, ExternalView::open, true},
      {"a save that fails views nothing", {File::withExtension, true, false, true, false, false}, 1, 1,
       ExternalView::stop, false},
      {"modified without extension: not asked, told", {File::withoutExtension, true, false, true, false, true}, 0, 0,
       ExternalView::needsExtension, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedQuestions questions;
    questions.save = c.given.answerSave;
    questions.tick = c.given.tick;
    Document d(c.given.file, c.given.modified);
    d.saveWorks = c.given.saveWorks;
    // Not const, unlike in the test above: prepareExternalView sets the automatic saving bit in it
    // when the box is ticked, even together with Don't Save.
    uint32_t flags40 = c.given.autoSave ? uint32_t{opt40AutoSaveBeforeUse} : 0u;
    EXPECT_EQ(prepareExternalView(d.document, flags40, d.save()), c.step);
    EXPECT_EQ(static_cast<int>(questions.asked.size()), c.questions);
    EXPECT_EQ(d.saves, c.saves);
    EXPECT_EQ((flags40 & opt40AutoSaveBeforeUse) != 0, c.autoSaveAfter);
    // The viewer's question offers the check box in place of the footer hint about the options.
    if (!questions.asked.empty()) {
      EXPECT_EQ(questions.asked[0].verificationText, u"Enable automatic saving and don't ask again");
      EXPECT_TRUE(questions.asked[0].footer.empty());
      // Searched for rather than compared whole, because the name in front differs between the
      // cases.
      EXPECT_NE(questions.asked[0].content.find(u" must be saved before viewing.\n\nDo you want to save this "
                                                u"document now?"),
                std::u16string::npos);
    }
  }
}

} // namespace
