// Closing the main window goes through the editor's exit: modified documents are asked about ("Save changes?" with
// Cancel, and "Save &All" and "Save N&one" when there are several), Cancel keeps the window and its edits, and a quit
// request asks nothing.
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/lifecycle/editor_shutdown.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/recovery_copies.h"
#include "platform/dialog.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// The application state of one close, with an engine that lets its configuration close.
struct ExitState {
  std::unique_ptr<EditorGlobals> globals = editortest::makeGlobals();
  ExitState() {
    EngineApi api;
    api.QNBSetFlag2 = [](int32_t, int32_t, int32_t) -> int32_t { return 0; };
    api.QNBHTMLConfiguration = [](int64_t, int64_t, int32_t) -> int32_t { return 0; };
    setEditorEngine(api);
    static int library;
    globals->vol.engineLibrary = &library; // counts as loaded: the exit's engine calls go to the table above
  }
  ~ExitState() {
    globals->vol.engineLibrary = nullptr;
    globals.reset();
    setEditorEngine(EngineApi());
  }
};

// Answers the task dialogs with scripted buttons in order (then Cancel), recording them.
struct ScriptedDialogs {
  std::vector<dialog::TaskDialogRequest> shown;
  std::vector<int> answers;
  ScriptedDialogs() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      answer.button = dialog::IDCANCEL;
      if (shown.size() <= answers.size()) answer.button = answers[shown.size() - 1];
      return true;
    });
  }
  ~ScriptedDialogs() { dialog::setTaskPresenter({}); }
};

constexpr int answerSave = dialog::firstCustomButton;
constexpr int answerDontSave = dialog::firstCustomButton + 1;
constexpr int answerSaveAll = dialog::firstCustomButton + 2;
constexpr int answerSaveNone = dialog::firstCustomButton + 3;

bool hasButton(const dialog::TaskDialogRequest &request, std::u16string_view caption) {
  for (const std::u16string &button : request.customButtons) {
    if (button == caption) return true;
  }
  return false;
}

TEST(WindowCloseView, ClosingAsksAboutModifiedDocumentsAndCancelKeepsTheWindowAndTheEdits) {
  const struct {
    const char *name;
    size_t documents;
    std::vector<int> answers;
    bool quit;   // a "-Quit" request instead of a close
    bool closes;
    bool saved;  // the files hold the edits
    size_t questions;
  } cases[] = {
      {"Cancel", 1, {dialog::IDCANCEL}, false, false, false, 1},
      {"Don't Save", 1, {answerDontSave}, false, true, false, 1},
      {"Save", 1, {answerSave}, false, true, true, 1},
      {"Save All", 2, {answerSaveAll}, false, true, true, 1},
      {"Save None", 2, {answerSaveNone, dialog::IDYES}, false, true, false, 2},
      {"Cancel at the second", 2, {answerDontSave, dialog::IDCANCEL}, false, false, false, 2},
      {"Quit", 2, {}, true, true, false, 0},
  };
  mainwin::discardRecoveryCopies();
  for (const auto &row : cases) {
    SCOPED_TRACE(row.name);
    ExitState state;
    ScriptedDialogs dialogs;
    dialogs.answers = row.answers;
    const std::string folder = testenv::freshDir("window-close");
    std::vector<std::string> paths;
    {
      TBRDQEForm form;
      form.setCloseQuery([](bool quit) { return editorCloseQuery(editorGlobals(), editorEngine(), quit); });
      form.show();
      form.model().runIdle();
      auto *edit = form.findChild<QPlainTextEdit *>("LMDEdit1");
      for (size_t i = 0; i < row.documents; ++i) {
        paths.push_back(folder + "/doc" + std::to_string(i) + ".html");
        testenv::writeFile(paths.back(), "<p>" + std::to_string(i) + "</p>");
        ASSERT_EQ(form.openFile(QString::fromStdString(paths.back())), 0);
        edit->insertPlainText("edited ");
      }
      if (row.quit) {
        ASSERT_TRUE(form.model().receiveCommand({u"-Quit", u"", 0}, sysinfo::currentUserId()));
        form.timer1Timer();
      } else {
        form.close();
      }
      EXPECT_EQ(form.isVisible(), !row.closes);
      ASSERT_EQ(dialogs.shown.size(), row.questions);
      if (row.questions > 0) {
        // The last tab is asked about first; Cancel stops the close.
        const dialog::TaskDialogRequest &first = dialogs.shown[0];
        EXPECT_EQ(first.title, u"Brindle: Save Changes?");
        EXPECT_EQ(first.content, u"Save changes to " + u16::fromUtf8(paths.back()) + u"?");
        EXPECT_NE(first.commonButtons & dialog::TDB_CANCEL, 0u);
        EXPECT_EQ(hasButton(first, u"Save &All"), row.documents > 1);
      }
      if (!row.closes) {
        EXPECT_TRUE(edit->toPlainText().startsWith("edited "));
        for (fileinfoclass *document : form.documents().documents()) EXPECT_TRUE(document->isModified());
      }
    }
    for (size_t i = 0; i < paths.size(); ++i) {
      const std::string original = "<p>" + std::to_string(i) + "</p>";
      EXPECT_EQ(testenv::readFile(paths[i]), row.saved ? "edited " + original : original) << paths[i];
    }
    if (row.quit) {
      EXPECT_EQ(mainwin::readRecoveryCopies().size(), row.documents) << "the quit keeps the edits as copies";
      mainwin::discardRecoveryCopies();
    }
  }
}

// Between its two passes the close stores the open documents, which the next start reopens.
TEST(WindowCloseView, TheDocumentsOpenAtTheCloseReopenAtTheNextStart) {
  const std::string folder = testenv::freshDir("window-close-reopen");
  mainwin::WindowOptions options;
  options.optionsFlags40 = mainwin::opt40ReopenLastDocuments;
  std::vector<std::string> paths;
  {
    ExitState state;
    TBRDQEForm form(options);
    form.setCloseQuery([](bool quit) { return editorCloseQuery(editorGlobals(), editorEngine(), quit); });
    form.show();
    form.model().runIdle();
    for (const char *name : {"one.html", "two.html"}) {
      paths.push_back(folder + "/" + name);
      testenv::writeFile(paths.back(), "<p></p>");
      ASSERT_EQ(form.openFile(QString::fromStdString(paths.back())), 0);
    }
    form.close();
    EXPECT_FALSE(form.isVisible());
  }
  ExitState state;
  TBRDQEForm next(options);
  next.model().runIdle();
  std::vector<std::string> reopened;
  for (const fileinfoclass *document : next.documents().documents()) reopened.push_back(u16::toUtf8(document->file.path));
  EXPECT_EQ(reopened, paths);
}

} // namespace
