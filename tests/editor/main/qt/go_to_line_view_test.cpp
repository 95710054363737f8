// Edit > Go to Line/Char on the window: the range of the line field follows the document's line count, both
// fields take digits only, and OK moves the caret (a character position counting UTF-16 units).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QValidator>

#include <gtest/gtest.h>

#include "editor/main/qt/main_form.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

namespace {

TEST(GoToLineView, TheRangeFollowsTheLineCountDigitsOnlyAndOkMovesTheCaret) {
  const std::string folder = testenv::freshDir("go-to-line");
  testenv::writeFile(folder + "/page.html", "<p>one</p>\n\xF0\x9F\x98\x80<p>two</p>\n<p>three</p>\n");
  TBRDQEForm form;
  form.resize(700, 400);
  form.model().runIdle();
  ASSERT_EQ(form.openFile(QString::fromStdString(folder + "/page.html")), 0);
  form.show();
  bool shown = false;
  QTimer::singleShot(0, [&] {
    QWidget *dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    shown = true;
    EXPECT_EQ(dialog->windowTitle(), "Go To Line");
    QStringList labels;
    for (QLabel *label : dialog->findChildren<QLabel *>()) labels << label->text();
    // Three lines: the final line break ends the third, no fourth line follows it.
    EXPECT_TRUE(labels.contains("Go to &line (1-3):")) << labels.join("|").toStdString();
    EXPECT_TRUE(labels.contains("Go to &char position:"));
    auto *line = dialog->findChild<QLineEdit *>("GoToLineEdit");
    auto *character = dialog->findChild<QLineEdit *>("GoToCharEdit");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(character, nullptr);
    QTest::keyClicks(line, "2x-");
    EXPECT_EQ(line->text(), "2");
    QTest::keyClicks(character, "4");
    EXPECT_FALSE(ui::screenshot(*dialog, "go-to-line").isEmpty());
    QTest::keyClick(character, Qt::Key_Return);
  });
  form.runCommand("EditGoToLine");
  ASSERT_TRUE(shown);
  // Line 2, position 4: U+1F600 takes the first two units, "<" the third: the caret follows "<".
  const QTextCursor cursor = form.findChild<QPlainTextEdit *>("LMDEdit1")->textCursor();
  EXPECT_EQ(cursor.blockNumber(), 1);
  EXPECT_EQ(cursor.positionInBlock(), 3);
  EXPECT_EQ(cursor.block().text().left(cursor.positionInBlock()), QString::fromUtf8("\xF0\x9F\x98\x80<"));
}

} // namespace
