#include "ui/qt/widget_utilities.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(WidgetUtilitiesView, TreePathsLookUpsAndDumps) {
  QTreeWidget tree;
  auto *options = new QTreeWidgetItem(&tree, QStringList{"Options"});
  auto *css = new QTreeWidgetItem(options, QStringList{"CSS"});
  auto *colors = new QTreeWidgetItem(css, QStringList{"Colors"});
  StrStore path;
  EXPECT_EQ(ui::setTreeNodePath(path, colors).view(), u"Options > CSS > Colors");
  EXPECT_EQ(ui::setTreeNodePath(path, options).view(), u"Options");
  EXPECT_EQ(ui::findTreeNodeByText(&tree, "colors", 0), colors);
  EXPECT_EQ(ui::findTreeNodeByText(&tree, "colors", ui::treeTextExact), nullptr);
  EXPECT_EQ(ui::selectTreeNodeByText(&tree, "CSS"), css);
  EXPECT_EQ(tree.currentItem(), css);
  StrStore dump;
  EXPECT_EQ(ui::appendTreeViewDump(dump, &tree).view(), u"Count: 3, \"Options\", \"CSS\", \"Colors\".");
  EXPECT_TRUE(ui::deleteTreeNodeByText(&tree, "Colors", ui::treeTextExact));
  dump.clear();
  EXPECT_EQ(ui::appendTreeViewDump(dump, nullptr).view(), u"TreeView is nullptr");
}

TEST(WidgetUtilitiesView, ComboFromTable) {
  const ui::ComboTableEntry table[] = {{u"off", 0}, {u"on", 1}, {u"yes", 1}, {nullptr, 0}};
  QComboBox combo;
  ui::fillComboFromTable(&combo, table, 1, 0);
  EXPECT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.currentText(), "yes");
  combo.setEditable(true);
  combo.setEditText("Off");
  EXPECT_EQ(ui::comboValueFromTable(&combo, table, -1), -1);
}

// The header of a deprecated page paints maroon with white text.
TEST(WidgetUtilitiesView, DeprecatedCaptionPaintsMaroonWithWhiteText) {
  QTreeWidget tree;
  auto *page = new QTreeWidgetItem(&tree, QStringList{"Old Page"});
  QWidget window; // the panel paints its own colour over the window's
  auto *outer = new QHBoxLayout(&window);
  auto *panelOwned = new QFrame(&window);
  outer->addWidget(panelOwned);
  QFrame &panel = *panelOwned;
  auto *label = new QLabel(&panel);
  auto *layout = new QHBoxLayout(&panel);
  layout->addWidget(label);
  QFont big = label->font();
  big.setPointSize(20);
  big.setBold(true);
  label->setFont(big);
  ui::showPanelCaption(&panel, label, QString(), page, ui::captionDeprecated);
  EXPECT_EQ(label->text(), "Old Page (Deprecated)");
  window.resize(340, 70);
  window.show();
  const QImage image = window.grab(panel.geometry()).toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.pixelColor(2, 2).rgb() & 0xFFFFFF, ui::captionDeprecatedColour);
  int white = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) ++white;
  EXPECT_GT(white, 20) << "no white text on the caption";

  ui::showPanelCaption(&panel, label, "Given", page, ui::captionAsGiven | ui::captionBeta);
  EXPECT_EQ(label->text(), "Given");
  ui::showPanelCaption(&panel, label, QString(), page, ui::captionBeta);
  EXPECT_EQ(label->text(), "Old Page (BETA)");
}

} // namespace
