/*
 * Checks how a form's place is written to text and read back, how sizes follow the screen's scale,
 * and how a file dialog takes its setup. savedPlacement() writes a form through a WidgetPlacement;
 * expectRoundTrip() compares that text and then restores it into a second widget, so writer and
 * reader are held to the same string. The 96 and 144 ppi tests each need their own scale and stop
 * at their first assertion under another one.
 */
#include "ui/qt/form_geometry.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/qt/file_dialogs.h"
#include "ui/qt/screens.h"

namespace {

std::u16string savedPlacement(QWidget &form) {
  ui::WidgetPlacement placement(form);
  ui::FormPlacementText text;
  ui::saveFormPlacement(text, placement, 0);
  return std::u16string(text.view());
}

// Run once unscaled and once with QT_SCALE_FACTOR=1.5 (the _scaled test of the program).
void expectRoundTrip(const char16_t *expected) {
  QWidget form;
  form.setGeometry(40, 30, 200, 100);
  EXPECT_EQ(savedPlacement(form), expected);
  QWidget again;
  ui::WidgetPlacement placement(again);
  EXPECT_TRUE(ui::restoreFormPlacement(ui::FormPlacementText(expected), placement));
  EXPECT_EQ(again.geometry(), QRect(40, 30, 200, 100));
}

TEST(PlacementView, AFormAt96PpiIsStoredInItsOwnPixels) {
  ASSERT_EQ(ui::getControlPpi(nullptr), 96);
  expectRoundTrip(u"1,6,40,30,200,100,2,96,");
  QPlainTextEdit view;
  EXPECT_FALSE(ui::isHighDpiView(&view));
  EXPECT_FALSE(ui::isHighDpiView(nullptr));
}

TEST(PlacementView, ScaledScreenGivesThe144PpiFigures) {
  QWidget form;
  ASSERT_EQ(ui::getControlPpi(&form), 144);
  QPlainTextEdit view;
  EXPECT_TRUE(ui::isHighDpiView(&view));
  EXPECT_FALSE(ui::isHighDpiView(nullptr));
  // 144 over 96 is 1.5: 533 becomes 799.5 and is cut to 799, while 800 goes back to 533.3 and is
  // cut to 533.
  EXPECT_EQ(ui::scaleToFormDpi(&form, 533), 799);
  EXPECT_EQ(ui::scaleFromFormDpi(&form, 800), 533);
  // 200 by 100 logical pixels are 300 by 150 screen pixels at 60, 45, stored as 200 by 100 units.
  expectRoundTrip(u"1,6,60,45,200,100,2,144,");
}

TEST(PlacementView, AMaximizedFormKeepsItsNormalGeometry) {
  QWidget form;
  ui::WidgetPlacement placement(form);
  // The 3 before the ppi, where a plain form has 2, restores the form maximized; the four numbers
  // before it stay the rectangle it has when not maximized.
  EXPECT_TRUE(ui::restoreFormPlacement(ui::FormPlacementText(u"1,6,40,30,200,100,3,96,"), placement));
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  form.show();
  EXPECT_EQ(form.normalGeometry(), QRect(40, 30, 200, 100));
}

TEST(FileDialogView, TheSetUpBecomesQtsFiltersFolderAndName) {
  const std::string folder = ::testing::TempDir();
  ui::FileDialogSetup setup;
  setup.kind = ui::FileDialogKind::save;
  ui::setHtmlFileFilter(&setup);
  ui::setupFileDialog(&setup, QString::fromStdString(folder + "page.html").toStdU16String(), 0);
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  ui::applyFileDialogSetup(dialog, setup);
  EXPECT_EQ(dialog.nameFilters(),
            QStringList({"HTML Files (*.html,*.htm;*.xhtml) (*.html *.htm *.xhtml)", "All Files (*.*) (*.*)"}));
  // The dialog shows (and answers) the names as written.
  EXPECT_EQ(dialog.selectedNameFilter().toStdString(), "HTML Files (*.html,*.htm;*.xhtml)");
  EXPECT_TRUE(dialog.testOption(QFileDialog::HideNameFilterDetails));
  EXPECT_EQ(dialog.defaultSuffix(), "html");
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  // Canonical paths are compared because TempDir() ends in a slash and may lead through a symbolic
  // link.
  EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(QString::fromStdString(folder)).canonicalPath());
}

} // namespace
