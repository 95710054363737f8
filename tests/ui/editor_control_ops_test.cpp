#include "ui/editor_control_ops.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/exception.h"
#include "ui/ui_ids.h"
#include "editor_control_cases.h"

namespace {

editorcases::Fixture bufferFixture(std::u16string_view text) {
  auto buffer = std::make_unique<ui::TextBuffer>(ui::EditorControl::Kind::view);
  buffer->setText(text);
  const ui::TextBuffer *seen = buffer.get();
  return {std::move(buffer), [seen] { return seen->clipboard(); }};
}

TEST(EditorControlOps, CasesOnTheBuffer) { editorcases::runAll(bufferFixture); }

TEST(EditorControlOps, KindsThatAnOperationDoesNotServe) {
  ui::TextBuffer document(ui::EditorControl::Kind::document), other(ui::EditorControl::Kind::other);
  const auto raises = [](auto operation, const char16_t *id) {
    try {
      operation();
    } catch (const Exception &e) {
      EXPECT_EQ(e.message(), id);
      return;
    }
    ADD_FAILURE() << "no error for " << editorcases::shown(id);
  };
  raises([&] { ui::canUndoEdit(&document); }, uiids::errorCanUndoEdit);
  raises([&] { ui::getSelectedText(&document); }, uiids::errorGetSelectedText);
  raises([&] { ui::gotoLineColumn(&document, 0, 0, 0); }, uiids::errorGotoLineColumn);
  raises([&] { ui::appendEditLine(&other, u"x"); }, uiids::errorAppendEditLine);
  raises([&] { ui::isEditTextBlank(&other); }, uiids::errorIsEditTextBlank);
  raises([&] { ui::getCursorPosition(nullptr); }, uiids::errorGetCursorPosition);
  raises([&] { ui::isEditReadOnly(nullptr); }, uiids::errorIsEditReadOnly);
  raises([&] { ui::getEditDocument(&document); }, uiids::errorGetEditDocument);
  ui::TextBuffer view;
  EXPECT_EQ(ui::getEditDocument(&view), &view);
  view.setDocumentAbsent(true);
  EXPECT_EQ(ui::getEditDocument(&view), nullptr);
  EXPECT_FALSE(ui::isEditReadOnly(&document));
  ui::appendEditLine(&document, u"first");
  ui::appendEditLine(&document, u"second");
  EXPECT_EQ(document.lineCount(), 2);
}

TEST(EditorControlOps, UndoOfReplacedLinesIsOneStep) {
  ui::TextBuffer view;
  view.setText(u"old\ntext");
  const char16_t *lines[] = {u"a", nullptr, u"b"};
  ui::setEditDocumentLines(&view, lines);
  EXPECT_EQ(view.savedText(), u"a\nb");
  ui::undoEdit(&view);
  EXPECT_EQ(view.savedText(), u"old\ntext");
  EXPECT_TRUE(ui::canRedoEdit(&view));
}

TEST(EditorControlOps, ViewWithoutDocumentAnswersNeutrally) {
  ui::TextBuffer view;
  view.setText(u"abc");
  view.setDocumentAbsent(true);
  EXPECT_EQ(ui::lineColumnToOffset(&view, 0, 0), -1);
  EXPECT_EQ(ui::getEditCursorPosition(&view), 0);
  EXPECT_TRUE(ui::isEditTextBlank(&view));
  EXPECT_EQ(ui::getLineStartOffset(&view, 0), -1);
  EXPECT_EQ(ui::maxEditLineLength(&view), 0);
}

TEST(EditorControlOps, AppendingAndGoingToPlaces) {
  ui::TextBuffer view;
  ui::appendViewLine(&view, u"one", 0);
  ui::appendViewLine(&view, static_cast<const StrStore *>(nullptr), 0);
  ui::appendViewLine(&view, u"three", ui::appendMoveCursor);
  EXPECT_EQ(view.savedText(), u"one\n\nthree");
  EXPECT_EQ(view.cursorOffset(), 5);
  EXPECT_EQ(ui::getCursorLine(&view), 2);
  EXPECT_EQ(ui::getCursorLine(nullptr), -1);
  EXPECT_FALSE(ui::highlightEditRange(&view, 11, 1));
  EXPECT_TRUE(ui::highlightEditRange(&view, 10, 1));
  EXPECT_FALSE(ui::setViewTopLine(&view, -1));

  ui::TextBuffer memo(ui::EditorControl::Kind::memo);
  memo.setText(u"ab\ncdef");
  memo.select(0, 1);
  ui::gotoLineColumn(&memo, 1, 9, 0);
  EXPECT_EQ(memo.cursorOffset(), 7);
  EXPECT_FALSE(ui::editHasSelection(&memo));
  EXPECT_TRUE(ui::setMemoCursor(&memo, 0, 1, 0));
  EXPECT_EQ(memo.anchorOffset(), 7);
  EXPECT_EQ(memo.cursorOffset(), 1);
  EXPECT_FALSE(ui::setMemoCursor(nullptr, 0, 0, 0));
}

// A view that notes the lines it was asked to mark briefly.
class FlashingBuffer : public ui::TextBuffer {
public:
  FlashingBuffer() : ui::TextBuffer(ui::EditorControl::Kind::view) {}
  void flashLine(int64_t offset) override { flashed.push_back(offset); }
  std::vector<int64_t> flashed;
};

// The highlight flag of the goto operations marks the target's line once the caret is there; without it nothing is
// marked, and a place outside the text moves nothing and marks nothing.
TEST(EditorControlOps, TheHighlightFlagMarksTheTargetLine) {
  FlashingBuffer view;
  view.setText(u"one\ntwo\nthree");
  EXPECT_TRUE(ui::gotoEditOffset(&view, 5, ui::gotoClearSelection));
  EXPECT_TRUE(view.flashed.empty());
  EXPECT_TRUE(ui::gotoEditOffset(&view, 6, ui::gotoClearSelection | ui::gotoHighlightLine));
  EXPECT_EQ(view.flashed, std::vector<int64_t>{6});
  EXPECT_FALSE(ui::gotoEditOffset(&view, 99, ui::gotoHighlightLine));
  EXPECT_EQ(view.flashed.size(), 1u);
  ui::gotoViewLineColumn(&view, 2, 1, ui::gotoHighlightLine | ui::gotoNoFocus);
  EXPECT_EQ(view.cursorOffset(), 9);
  EXPECT_EQ(view.flashed, (std::vector<int64_t>{6, 9}));
}

} // namespace

namespace {

// Hands out a record for even lines only, counting the records released.
class EvenLineInfo : public ui::LineInfoSource {
public:
  struct Record : ui::LineInfo {
    explicit Record(int &released) : released_(released) {}
    ~Record() override { ++released_; }
    int &released_;
  };
  mutable int handedOut = 0, released = 0;
  std::unique_ptr<ui::LineInfo> lineInfo(int64_t line) const override {
    if (line % 2) return nullptr;
    ++handedOut;
    auto record = std::make_unique<Record>(released);
    record->value = static_cast<int32_t>(line * 10 + 1);
    return record;
  }
};

TEST(EditorControlOps, LineInfoValueReleasesTheRecord) {
  EvenLineInfo source;
  EXPECT_EQ(ui::getLineInfoValue(&source, 4), 41);
  EXPECT_EQ(ui::getLineInfoValue(&source, 3), 0);
  EXPECT_EQ(ui::getLineInfoValue(nullptr, 4), 0);
  EXPECT_EQ(source.handedOut, 1);
  EXPECT_EQ(source.released, 1);
}

} // namespace
