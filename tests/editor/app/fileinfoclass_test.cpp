// The state of one open document: its initial answers, the version chain of tool runs, who owns the result handle
// after a take-over, and the link statistics read right after an import.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "editor_app_doubles.h"
#include "fake_clock.h"
#include "editor/app/documents/fileinfoclass.h"
#include "host/engine_api.h"
#include "ui/editor_control_ops.h"

namespace {

class FileinfoclassTest : public testing::Test {
protected:
  editortest::FakeEngine engine;
  editortest::RecordingMainWindow window;
  editortest::TaskDialogRecorder dialogs;
};

TEST_F(FileinfoclassTest, NewDocumentHasNoResults) {
  fileinfoclass document(nullptr);
  EXPECT_EQ(document.documentOptions.documentKind, 0);
  EXPECT_EQ(document.results.handle, -1);
  EXPECT_EQ(document.results.stale, 1);
  EXPECT_EQ(document.getInteger(512), 1);
  for (int64_t code : {1, 2, 8, 256, 2048, 4096}) EXPECT_EQ(document.getInteger(code), -1) << code;
  EXPECT_EQ(document.getInteger(4), 0);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FileinfoclassTest, ResultIntegersComeFromTheHandle) {
  fileinfoclass document(nullptr);
  engine.integers = {{{40, 6000}, 1}, {{40, 6001}, 2}, {{40, 6003}, 4}};
  engine.keyedIntegers[u"links"] = 0;
  engine.indexedIntegers[{40, 0}] = 7;
  document.setResultHandle(40, 0);
  EXPECT_EQ(document.results.stale, 0);
  EXPECT_EQ(document.results.linkCount, 7);
  EXPECT_EQ(document.getInteger(1), 1);    // 6000
  EXPECT_EQ(document.getInteger(2), 2);    // 6001
  EXPECT_EQ(document.getInteger(8), 4);    // 6003
  EXPECT_EQ(document.getInteger(4096), 3); // errors plus warnings
  EXPECT_EQ(document.getInteger(4), 7);
}

// A document asks the binding it was made with, not the editor's: here the editor's binding answers other counts.
TEST_F(FileinfoclassTest, ResultIntegersComeThroughTheDocumentsOwnBinding) {
  engine.integers = {{{40, 6000}, 9}, {{40, 6001}, 9}, {{40, 6003}, 9}};
  static std::map<std::pair<int64_t, int32_t>, int64_t> answers;
  answers = {{{40, 6000}, 1}, {{40, 6001}, 2}, {{40, 6003}, 4}};
  EngineApi own;
  own.QNBGetIntegerEZ = [](int64_t handle, int32_t id) -> int64_t {
    const auto found = answers.find({handle, id});
    return found == answers.end() ? -1 : found->second;
  };
  fileinfoclass document(own, nullptr);
  EXPECT_EQ(&document.engine(), &own);
  document.setResultHandle(40, 0);
  EXPECT_EQ(document.results.linkCount, 0); // its table has no program arrays
  EXPECT_EQ(document.getInteger(1), 1);
  EXPECT_EQ(document.getInteger(2), 2);
  EXPECT_EQ(document.getInteger(8), 4);
  EXPECT_EQ(document.getInteger(4096), 3);
  EXPECT_EQ(document.getStatusText(), u"01e,02w");
}

TEST_F(FileinfoclassTest, BadCodeShowsTheErrorBox) {
  fileinfoclass document(nullptr);
  EXPECT_EQ(document.getInteger(0x8000), -1);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(document.getInteger(3), -1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const dialog::TaskDialogRequest &box = dialogs.shown.back();
  EXPECT_EQ(box.content, u"Error in call to fileinfoclass::getInteger(); bad getwhat value 3.");
  EXPECT_EQ(box.title, u"Brindle: Error");
  EXPECT_EQ(box.mainInstruction, u"Error!");
  EXPECT_EQ(box.icon, dialog::TaskIcon::error);
}

// A tool run as the editor makes it: a new state takes over the current one, gets the new text, and the old state
// becomes its undo state.
std::unique_ptr<fileinfoclass> runTool(std::unique_ptr<fileinfoclass> current, const std::u16string &text) {
  auto next = std::make_unique<fileinfoclass>(nullptr);
  next->takeOver(*current, 0);
  next->editDocument->setText(text);
  const std::u16string description = u"tool " + text;
  next->setUndoState(std::move(current), &description);
  return next;
}

std::vector<std::u16string> chainTexts(const fileinfoclass &newest) {
  std::vector<std::u16string> texts;
  for (const fileinfoclass *state = newest.undoState.get(); state; state = state->undoState.get())
    texts.push_back(state->editDocument->lineText(0));
  return texts;
}

TEST_F(FileinfoclassTest, AtMostThreeEarlierVersions) {
  auto current = std::make_unique<fileinfoclass>(nullptr);
  current->editDocument->setText(u"original");
  current = runTool(std::move(current), u"one");
  current = runTool(std::move(current), u"two");
  current = runTool(std::move(current), u"three");
  EXPECT_EQ(chainTexts(*current), (std::vector<std::u16string>{u"two", u"one", u"original"}));
  EXPECT_EQ(current->undoState->edit.majorChangeText, u"tool three");
  current = runTool(std::move(current), u"four");
  EXPECT_EQ(chainTexts(*current), (std::vector<std::u16string>{u"three", u"two", u"one"}));
}

TEST_F(FileinfoclassTest, TakeOverMovesOrLeavesTheResultHandle) {
  struct Case {
    uint32_t flags;
    bool sourceKeeps;
    bool closeSourceFirst;
  };
  const Case cases[] = {{0, false, true},
                        {0, false, false},
                        {fileinfoclass::takeOverKeepResults, true, true},
                        {fileinfoclass::takeOverKeepResults, true, false}};
  int64_t handle = 100;
  for (const Case &c : cases) {
    ++handle;
    auto source = std::make_unique<fileinfoclass>(nullptr);
    source->setResultHandle(handle, 0);
    auto next = std::make_unique<fileinfoclass>(nullptr);
    next->takeOver(*source, c.flags);
    if (c.sourceKeeps) {
      EXPECT_EQ(source->results.handle, handle);
      EXPECT_EQ(next->results.handle, -1);
      EXPECT_EQ(next->getInteger(1), -1);
    } else {
      EXPECT_EQ(next->results.handle, handle);
      EXPECT_EQ(next->results.stale, 0);
      EXPECT_EQ(source->results.handle, -1);
      EXPECT_EQ(source->results.stale, 1);
      EXPECT_EQ(source->getInteger(1), -1);
    }
    EXPECT_EQ(engine.frees(handle), 0) << "freed while still held";
    if (c.closeSourceFirst) {
      source.reset();
      next.reset();
    } else {
      next.reset();
      source.reset();
    }
    EXPECT_EQ(engine.frees(handle), 1) << "flags " << c.flags;
  }
}

TEST_F(FileinfoclassTest, WarningLinksAfterAnImportRecountFirst) {
  fileinfoclass document(nullptr);
  EXPECT_EQ(document.getInteger(1024), 0); // no link list yet
  document.setResultHandle(9, 0);
  document.importResults(1); // the links, without their recount
  ASSERT_TRUE(document.results.links);
  EXPECT_EQ(document.results.links->statistics.count, 5);
  EXPECT_EQ(document.getInteger(1024), 0);
  EXPECT_EQ(document.results.links->statistics.count, 6);
  EXPECT_EQ(document.results.links->statistics[4], 1);
}

TEST_F(FileinfoclassTest, ModifiedMarkOfTheStates) {
  fileinfoclass first(nullptr), second(nullptr);
  fileinfoclass *const both[] = {&first, &second};
  EXPECT_TRUE(allDocumentsSaved(both));
  second.editDocument->insertAtCursor(u"x");
  EXPECT_FALSE(allDocumentsSaved(both));
  second.setSaved(true);
  EXPECT_TRUE(allDocumentsSaved(both));
  EXPECT_EQ(findDocumentByEditDocument(both, second.editDocument.get()), &second);
  EXPECT_EQ(findDocumentIndexByEditDocument(both, nullptr), -1);
}

} // namespace
