#include "ui/qt/text_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../editor_control_cases.h"
#include "ui/editor_control_ops.h"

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

// The brief highlight of the line the caret went to: the whole line in the view's focus colour while the view shows
// focus lines, beside a range's highlight; a second one takes the first one's place; none while they are off.
TEST(TextControlsView, TheFocusLineMarksTheWholeTargetLineWhileShown) {
  QPlainTextEdit edit;
  ui::PlainTextEditControl control(&edit);
  control.setText(u"one\ntwo\nthree");
  const QColor green(0, 0x80, 0);
  edit.setProperty("focusLineColor", green);
  const auto focusLines = [&edit, &green] {
    std::vector<int> lines;
    for (const QTextEdit::ExtraSelection &selection : edit.extraSelections())
      if (selection.format.background().color() == green &&
          selection.format.property(QTextFormat::FullWidthSelection).toBool())
        lines.push_back(selection.cursor.block().blockNumber());
    return lines;
  };
  ui::gotoEditOffset(&control, 5, ui::gotoHighlightLine);
  EXPECT_TRUE(focusLines().empty()) << "not shown";
  edit.setProperty("focusLineShown", true);
  ui::gotoEditOffset(&control, 5, ui::gotoClearSelection);
  EXPECT_TRUE(focusLines().empty()) << "no highlight flag";
  ui::gotoEditOffset(&control, 5, ui::gotoHighlightLine);
  EXPECT_EQ(focusLines(), std::vector<int>{1});
  control.highlightRange(0, 3);
  EXPECT_EQ(focusLines(), std::vector<int>{1}) << "a range's highlight keeps the line";
  ui::gotoEditOffset(&control, 9, ui::gotoHighlightLine);
  EXPECT_EQ(focusLines(), std::vector<int>{2});
}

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
