#include "ui/editor_control_ops.h"

#include <gtest/gtest.h>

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

} // namespace
