/*
 * Drives SourceEditView in two ways: a control wrapper puts it under the shared case tables and
 * the line-end tests, and direct calls, resizes and key clicks test what belongs to the Qt widget,
 * such as split wrapping, gutter width, folding, line colours and hooks. Tests with their own
 * QTextDocument give it a plain text layout first and then attach the views; the split tests also
 * link the two views as partners. Geometry and pixels are read after the pending events have run.
 */
#include "editor/main/qt/source_edit_view.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QTest>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "../editing_cases.h"
#include "editor/app/qt/edit_view_styling_qt.h"
#include "ui/qt/text_controls.h"
#include "ui/qt/view_test_harness.h"

using namespace editing_cases;

namespace {

// Holds the widget in a base class of its own because bases are built in the order they are
// listed: edit exists before PlainTextEditControl receives its pointer, and it is destroyed after
// that control.
struct ViewHolder {
  std::unique_ptr<SourceEditView> edit = std::make_unique<SourceEditView>();
};
// The real edit view behind the one interface of the model's tests.
struct QtView : ViewHolder, ui::PlainTextEditControl {
  QtView() : PlainTextEditControl(edit.get()) {}
};

// Passed on as a function, so that the case runner can make a new view whenever it needs one.
std::unique_ptr<ui::EditorControl> makeQtView() { return std::make_unique<QtView>(); }

} // namespace

TEST(SourceEditViewTest, CaseTablesOnTheQtView) { runAllCases(makeQtView); }

TEST(SourceEditViewTest, SplitViewsOfOneDocumentWrapAtTheNarrowerWidth) {
  QTextDocument document;
  // QPlainTextEdit refuses a document whose layout is not a QPlainTextDocumentLayout, so the
  // layout has to be set before setDocument. The document becomes its parent and deletes it.
  document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
  QString words;
  // Forty words of nine letters and a space make one block of 400 characters, so position 399,
  // used below, is the last one.
  for (int i = 0; i < 40; ++i) words += QStringLiteral("xxxxxxxxx ");
  document.setPlainText(words);
  // Declared after the document, so the views are destroyed before the document they show.
  SourceEditView narrowView, wideView;
  for (SourceEditView *view : {&narrowView, &wideView}) {
    view->setDocument(&document);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setGutterBars(false, false, false);
  }
  narrowView.setSplitPartner(&wideView);
  wideView.setSplitPartner(&narrowView);
  narrowView.resize(200, 300);
  wideView.resize(600, 300);
  narrowView.show();
  wideView.show();
  // Whichever view was resized last, the shared layout wraps for the narrower one.
  for (int round = 0; round < 2; ++round) {
    (round == 0 ? wideView : narrowView).resize(round == 0 ? 610 : 210, 300);
    // Round 0 resizes the wide view last, to 610, and round 1 the narrow one, to 210. Both sizes
    // differ from the earlier ones, so each round brings a real resize, and the layout is read
    // after its events.
    QApplication::processEvents();
    const QTextLayout *layout = document.firstBlock().layout();
    ASSERT_NE(layout, nullptr);
    ASSERT_GT(layout->lineCount(), 1);
    for (int i = 0; i < layout->lineCount(); ++i)
      EXPECT_LE(layout->lineAt(i).naturalTextWidth(), narrowView.viewport()->width()) << round;
    // The last character must stand on the last wrapped row in both views. If the wide view
    // counted rows by its own width, it would report a smaller number than the narrow one.
    int64_t narrowRow = 0, wideRow = 0, column = 0;
    ui::PlainTextEditControl narrowControl(&narrowView), wideControl(&wideView);
    ASSERT_TRUE(narrowControl.scrollPosition(399, narrowRow, column));
    ASSERT_TRUE(wideControl.scrollPosition(399, wideRow, column));
    EXPECT_EQ(narrowRow, wideRow);
    EXPECT_EQ(narrowRow, layout->lineCount() - 1);
  }
  // One document: an edit in one view is one undo step of both.
  ui::PlainTextEditControl first(&narrowView), second(&wideView);
  // The tag goes in through one view and is taken back through the other. This works because the
  // undo stack belongs to the QTextDocument, not to the widget.
  first.select(0, 0);
  first.insertAtCursor(u"<b>");
  EXPECT_TRUE(second.canUndo());
  second.undo();
  EXPECT_EQ(second.textRange(0, 3), u"xxx");
}

// Both views of a split wrapping at the margin line while they show different documents (as the second view does
// before it takes the first one's): each keeps the margin the line asks for, and their resizes settle (they once
// set each other's margins back and forth without end).
TEST(SourceEditViewTest, SplitViewsWrappingAtTheMarginLineSettle) {
  QTextDocument one, other;
  for (QTextDocument *document : {&one, &other}) {
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setPlainText(QString(300, QLatin1Char('x')));
  }
  SourceEditView first, second;
  first.setDocument(&one);
  second.setDocument(&other);
  for (SourceEditView *view : {&first, &second}) {
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setGutterBars(false, false, false);
    view->resize(600, 300);
  }
  first.setSplitPartner(&second);
  second.setSplitPartner(&first);
  first.show();
  second.show();
  QApplication::processEvents();
  for (SourceEditView *view : {&first, &second}) view->setWrapColumn(20);
  first.resize(620, 300);
  second.resize(640, 300);
  QApplication::processEvents();
  // The wanted text width in pixels. With an advance of 8 it is 160, and with a document margin of
  // 4 the bounds below allow a viewport of 160 to 169 pixels: the text, a margin on each side and
  // one pixel for rounding.
  const int twenty = 20 * first.fontMetrics().horizontalAdvance(QLatin1Char('x'));
  for (SourceEditView *view : {&first, &second}) {
    EXPECT_LE(view->viewport()->width(), twenty + 2 * static_cast<int>(one.documentMargin()) + 1);
    EXPECT_GE(view->viewport()->width(), twenty);
  }
}

TEST(SourceEditViewTest, ReadOnlyViewRefusesInsertion) {
  Bench b(makeQtView);
  load(*b.view, u"ab|");
  // The cast holds because this bench was built with makeQtView, whose controls are QtView
  // objects.
  static_cast<QtView &>(*b.view).edit->setReadOnly(true);
  runReadOnlyCase(b);
}

TEST(SourceEditViewTest, LineEndsRoundTripUnitForUnit) {
  // The three fixtures use LF throughout, CRLF throughout, and a mix with a lone CR and no end
  // after the last line. The emoji takes two UTF-16 units, so an offset counted in characters
  // would shift the ends after it.
  const std::u16string fixtures[] = {
      u"<p>a</p>\n<p>\U0001F600</p>\n",
      u"<p>a</p>\r\n<p>\U0001F600</p>\r\n",
      u"<p>a</p>\r\n<p>b</p>\n<p>\U0001F600</p>\r<p>c</p>",
  };
  for (const std::u16string &fixture : fixtures) {
    QtView view;
    view.setText(fixture);
    EXPECT_EQ(narrow(view.textWithLineEnds()), narrow(fixture));
  }
}

TEST(SourceEditViewTest, KeysRunTheHooks) {
  SourceEditView view;
  // Both hooks write into one list, which therefore also shows their order. The second value is
  // the typed character for afterCommand and a shift mark, S or a dash, for beforeCommand.
  std::vector<std::pair<mainwin::ViewCommand, char16_t>> seen;
  view.afterCommand = [&](mainwin::ViewCommand command, char16_t ch) { seen.emplace_back(command, ch); };
  view.beforeCommand = [&](mainwin::ViewCommand &command, bool shift) {
    seen.emplace_back(command, shift ? u'S' : u'-');
    return false; // Tab is the hook's
  };
  view.setPlainText(QStringLiteral("  a"));
  view.moveCursor(QTextCursor::End);
  QTest::keyClick(&view, Qt::Key_B);
  QTest::keyClick(&view, Qt::Key_Left);
  QTest::keyClick(&view, Qt::Key_Return);
  QTest::keyClick(&view, Qt::Key_Tab);
  EXPECT_EQ(view.toPlainText(), QStringLiteral("  a\n  b")) << "Enter repeats the indentation";
  using mainwin::ViewCommand;
  // Only Tab leaves an entry from beforeCommand, the one with the dash. Returning false keeps the
  // tab out of the text, yet afterCommand still follows with the same command.
  const std::vector<std::pair<ViewCommand, char16_t>> expected = {
      {ViewCommand::character, u'b'}, {ViewCommand::navigate, 0}, {ViewCommand::textChange, 0},
      {ViewCommand::tab, u'-'},       {ViewCommand::tab, 0}};
  EXPECT_EQ(seen, expected);
}

TEST(SourceEditViewTest, SplitViewWithGutterMarks) {
  QTextDocument document; // outlives the views
  document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
  QWidget window;
  window.setObjectName("SplitEditViews");
  auto *layout = new QHBoxLayout(&window);
  // The window owns both views through the parent argument. It is declared after the document, so
  // its destructor removes them while the document still exists.
  auto *left = new SourceEditView(&window), *right = new SourceEditView(&window);
  left->setObjectName("LMDEdit1");
  right->setObjectName("LMDEdit2");
  for (SourceEditView *view : {left, right}) {
    view->setDocument(&document);
    layout->addWidget(view);
  }
  left->setSplitPartner(right);
  right->setSplitPartner(left);
  ui::PlainTextEditControl leftControl(left);
  leftControl.setText(u"<!DOCTYPE html>\n<html>\n<head>\n  <title>Split</title>\n</head>\n<body>\n"
                      u"  <ul>\n    <li>one</li>\n    <li>two</li>\n  </ul>\n  <p>text<br>\n  <p>more\n"
                      u"</body>\n</html>\n");
  leftControl.setBookmark(1, leftControl.lineStart(1));
  leftControl.setBookmark(4, leftControl.lineStart(10));
  left->foldLines(6, 9);
  left->setMessageLines({{10, QColor(128, 0, 0), Qt::white}, {11, Qt::yellow, Qt::black}});
  window.resize(900, 360);
  window.show();
  QApplication::processEvents();
  // Visibility is stored in the block of the shared document, so folding through the left view
  // hides the line in the right one as well.
  EXPECT_FALSE(document.findBlockByNumber(7).isVisible()) << "folded lines are hidden in both views";
  EXPECT_GT(left->gutterWidth(), 0);
  ui::screenshot(window, "edit-split-view");
}

// The caret's line takes the current-line colour; on a message line the message's own colours stay unmixed.
TEST(SourceEditViewTest, TheCaretLineColourDoesNotMixWithAMessageLine) {
  SourceEditView view;
  ui::PlainTextEditControl control(&view);
  control.setText(u"first line\nsecond line\nthird line\n");
  view.setProperty("selectedLineColor", QColor(0, 0, 255));
  view.setCurrentLineHighlight(true);
  // The message colour has no blue in it, so any blending with the blue caret line would change
  // the pixel and break the exact comparison below.
  const QColor message(128, 0, 0);
  view.setMessageLines({{1, message, Qt::white}});
  view.setMessageLinesShown(true);
  view.resize(400, 200);
  view.show();
  // The colour at the right end of the caret's line (no text there).
  auto caretLineColour = [&view](int line) {
    view.setTextCursor(QTextCursor(view.document()->findBlockByNumber(line)));
    QApplication::processEvents();
    const QImage image = view.viewport()->grab().toImage();
    // The cursor rectangle is in logical pixels and the grabbed image in device pixels: at a ratio
    // of 2, a centre at 10 is row 20 of the image.
    const int y = static_cast<int>(view.cursorRect().center().y() * image.devicePixelRatio());
    return image.pixelColor(image.width() - 4, y);
  };
  const QColor caret = caretLineColour(0);
  EXPECT_GT(caret.blue(), caret.red()) << "the caret line in its colour";
  EXPECT_EQ(caretLineColour(1), message) << "the message line's own colour";
  ui::screenshot(view, "edit-caret-on-message-line");
}

TEST(SourceEditViewTest, LineEndsStayWithTheirLines) {
  QtView view;
  view.setText(u"a\r\nb\nc\r\nd");
  view.select(0, 0);
  // The inserted break becomes a plain LF, while the line "a" moves down and keeps its CRLF.
  view.insertAtCursor(u"new\n");
  EXPECT_EQ(narrow(view.textWithLineEnds()), narrow(u"new\na\r\nb\nc\r\nd"));
  view.select(view.lineStart(1) + 1, view.lineStart(1) + 1); // after "a"
  // Splitting after "a" gives that line the new LF. The old CRLF stays with the break it belonged
  // to, which now follows "x".
  view.insertAtCursor(u"\nx");
  EXPECT_EQ(narrow(view.textWithLineEnds()), narrow(u"new\na\nx\r\nb\nc\r\nd")) << "a new break gets the separator";
  view.select(view.lineStart(3), view.lineStart(4)); // "b" and its break
  // Inserting an empty text over a selection deletes it. The LF of "b" goes with the line, and the
  // CRLF of "c" is untouched.
  view.insertAtCursor(u"");
  EXPECT_EQ(narrow(view.textWithLineEnds()), narrow(u"new\na\nx\r\nc\r\nd"));
}

// A document of four-digit line numbers attached to a view made for a short one, and a new font: the gutter takes
// the width of its digits and the text starts right of it, in the view's own font.
TEST(SourceEditViewTest, TheTextStartsRightOfTheGutterWhateverTheDocumentAndTheFont) {
  QTextDocument small, large;
  for (QTextDocument *document : {&small, &large}) document->setDocumentLayout(new QPlainTextDocumentLayout(document));
  small.setPlainText(QStringLiteral("a\nb"));
  QStringList lines;
  for (int i = 0; i < 2500; ++i) lines << QStringLiteral("literal %1").arg(i);
  large.setPlainText(lines.join(QLatin1Char('\n')));
  SourceEditView view;
  view.setDocument(&small);
  view.resize(600, 400);
  view.show();
  QApplication::processEvents();
  QWidget *gutter = view.findChild<QWidget *>(QStringLiteral("EditGutter"));
  ASSERT_NE(gutter, nullptr);
  const int shortWidth = gutter->width();
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 0) {
      setViewDocument(&view, &large);
    } else {
      fixed.setPointSize(fixed.pointSize() + 6);
      view.setFont(fixed);
    }
    // The width differs in each round, 610 and then 611, so a resize really happens after the new
    // document or font.
    view.resize(610 + round, 400);
    QApplication::processEvents();
    EXPECT_EQ(gutter->width(), view.gutterWidth());
    EXPECT_EQ(view.viewport()->geometry().left(), gutter->geometry().left() + gutter->width());
    // The short document needs one digit and the long one four, so the gutter must grow by at
    // least one digit. The pixel taken off allows for rounding.
    EXPECT_GE(view.gutterWidth() - shortWidth, QFontMetrics(view.font()).horizontalAdvance(QLatin1Char('9')) - 1);
    // The first character of a line is inside the viewport, painted in the view's font.
    QTextCursor first(large.findBlockByNumber(1200));
    view.setTextCursor(first);
    EXPECT_GE(view.cursorRect(first).left(), 0);
    EXPECT_EQ(large.defaultFont(), view.font());
    if (round == 1) {
      EXPECT_EQ(view.font().family(), fixed.family());
    }
  }
}
