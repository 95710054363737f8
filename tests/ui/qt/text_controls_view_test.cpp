#include "ui/qt/text_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

#include "../editor_control_cases.h"

namespace {

// The control owns its edit through this wrapper, so that each case gets a fresh one.
class OwnedEditControl : public ui::PlainTextEditControl {
public:
  explicit OwnedEditControl(std::unique_ptr<QPlainTextEdit> edit)
      : ui::PlainTextEditControl(edit.get()), edit_(std::move(edit)) {}

private:
  std::unique_ptr<QPlainTextEdit> edit_;
};

editorcases::Fixture editFixture(std::u16string_view text) {
  auto control = std::make_unique<OwnedEditControl>(std::make_unique<QPlainTextEdit>());
  control->setText(text);
  QApplication::clipboard()->clear();
  return {std::move(control), [] { return QApplication::clipboard()->text().toStdU16String(); }};
}

TEST(TextControlsView, CasesOnThePlainTextEdit) { editorcases::runAll(editFixture); }

TEST(TextControlsView, DocumentKeepsItsSeparatorBesideIt) {
  QTextDocument document;
  ui::TextDocumentControl control(&document);
  control.setText(u"a\r\nb\r\nc");
  EXPECT_EQ(document.blockCount(), 3);
  EXPECT_EQ(document.toPlainText(), "a\nb\nc");
  bool mixed = true;
  ui::adoptLineSeparator(&control, mixed);
  EXPECT_FALSE(mixed);
  ui::appendEditLine(&control, u"d");
  EXPECT_EQ(control.savedText(), u"a\r\nb\r\nc\r\nd");
  const char16_t *lines[] = {u"x", nullptr, u"y"};
  ui::setEditDocumentLines(&control, lines);
  EXPECT_EQ(control.savedText(), u"x\r\ny");
  document.undo();
  EXPECT_EQ(document.toPlainText(), "a\nb\nc\nd");
}

// A wrapped line takes a screen row for each of its rows; the next line starts below the last of them.
TEST(TextControlsView, ScrollPositionCountsWrappedRows) {
  QPlainTextEdit edit;
  edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit.resize(120, 200);
  edit.show();
  ui::PlainTextEditControl view(&edit);
  std::u16string longLine;
  for (int i = 0; i < 30; ++i) longLine += u"word ";
  view.setText(longLine + u"\nnext");
  const int rows = edit.document()->firstBlock().lineCount();
  ASSERT_GT(rows, 1);
  const int64_t next = view.lineStart(1);
  EXPECT_EQ(ui::offsetToScrollPos(&view, next + 2), ui::packCursorPosition(rows, 2));
  const int64_t last = ui::offsetToScrollPos(&view, next - 1);
  EXPECT_EQ(ui::packedLine(last), rows - 1);
  EXPECT_LT(ui::packedColumn(last), next - 1);
}

// A view without an edit, or a document control without a document, answers neutrally.
TEST(TextControlsView, MissingWidgetsAnswerNeutrally) {
  ui::PlainTextEditControl view(nullptr);
  ui::TextDocumentControl document(nullptr);
  EXPECT_FALSE(ui::editHasSelection(&view));
  EXPECT_TRUE(ui::isEditTextBlank(&view));
  EXPECT_EQ(ui::lineColumnToOffset(&view, 0, 0), -1);
  ui::copyEditSelection(&view);
  ui::typeTextIntoView(&view, u"x\r", 0);
  ui::gotoLineColumn(&view, 0, 0, 0);
  EXPECT_EQ(ui::getLineStartOffset(&document, 0), -1);
  ui::appendEditLine(&document, u"x");
  EXPECT_EQ(document.lineCount(), 0);
}

} // namespace
