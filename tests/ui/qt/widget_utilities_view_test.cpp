/*
 * Checks the helpers for trees, focus, combo boxes, captions, menu actions and list headers on
 * real widgets. Each test builds its own small set of widgets, calls the helpers and reads the
 * result back through Qt, so the tests share no state and can run in any order. The focus and
 * caption tests need a shown window, as one depends on the active window and the other on painted
 * pixels.
 */
#include "ui/qt/widget_utilities.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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
  // The path is replaced, not appended to: nothing of the longer path stays.
  EXPECT_EQ(ui::setTreeNodePath(path, options).view(), u"Options");
  EXPECT_EQ(ui::findTreeNodeByText(&tree, "colors", 0), colors);
  // The exact flag makes case count, so "colors" no longer finds "Colors".
  EXPECT_EQ(ui::findTreeNodeByText(&tree, "colors", ui::treeTextExact), nullptr);
  EXPECT_EQ(ui::selectTreeNodeByText(&tree, "CSS"), css);
  EXPECT_EQ(tree.currentItem(), css);
  StrStore dump;
  // The dump goes parent before child and counts nested items too. It appends to its buffer, hence
  // the clear() before the next one.
  EXPECT_EQ(ui::appendTreeViewDump(dump, &tree).view(), u"Count: 3, \"Options\", \"CSS\", \"Colors\".");
  // This deletes the item, so the colors pointer must not be used after it.
  EXPECT_TRUE(ui::deleteTreeNodeByText(&tree, "Colors", ui::treeTextExact));
  dump.clear();
  EXPECT_EQ(ui::appendTreeViewDump(dump, nullptr).view(), u"TreeView is nullptr");
}

// The focus goes only to a shown, enabled widget that takes it; the focused widget is found inside its parents.
TEST(WidgetUtilitiesView, FocusOnlyWhereItCanGo) {
  QWidget window;
  auto *layout = new QHBoxLayout(&window);
  auto *group = new QFrame(&window);
  auto *inner = new QLineEdit(group);
  (new QHBoxLayout(group))->addWidget(inner);
  auto *first = new QLineEdit(&window), *hidden = new QLineEdit(&window), *disabled = new QLineEdit(&window),
       *noFocus = new QLineEdit(&window);
  // The casts give the braced list one element type, without which the loop could not deduce it.
  for (QWidget *w : {static_cast<QWidget *>(group), static_cast<QWidget *>(first), static_cast<QWidget *>(hidden),
                     static_cast<QWidget *>(disabled), static_cast<QWidget *>(noFocus)})
    layout->addWidget(w);
  hidden->setObjectName("hidden");
  disabled->setObjectName("disabled");
  noFocus->setObjectName("noFocus");
  hidden->hide();
  disabled->setEnabled(false);
  noFocus->setFocusPolicy(Qt::NoFocus);
  window.show();
  window.activateWindow();
  // hasFocus() is true only in the active window, so the window is made active and the pending
  // events are handled before any focus is checked.
  QApplication::setActiveWindow(&window);
  ui::pumpMessages();

  ui::focusControlIfPossible(first);
  ASSERT_TRUE(first->hasFocus());
  // Each of the three fails one condition: not shown, not enabled, or a policy that takes no
  // focus. The first edit must keep the focus throughout.
  for (QLineEdit *refused : {hidden, disabled, noFocus}) {
    ui::focusControlIfPossible(refused);
    EXPECT_TRUE(first->hasFocus()) << refused->objectName().toStdString();
  }
  ui::focusControlIfPossible(nullptr);
  EXPECT_EQ(ui::getActiveControl(), first);

  ui::focusControlIfPossible(inner);
  ASSERT_TRUE(inner->hasFocus());
  EXPECT_EQ(ui::getActiveControl(), inner);
  EXPECT_TRUE(ui::controlContainsFocus(group));
  EXPECT_TRUE(ui::controlContainsFocus(&window));
  EXPECT_TRUE(ui::controlContainsFocus(inner));
  // The first edit is beside the focused one and not above it, so sharing a window is not enough.
  EXPECT_FALSE(ui::controlContainsFocus(first));
  EXPECT_FALSE(ui::controlContainsFocus(nullptr));
}

TEST(WidgetUtilitiesView, ComboFromTable) {
  // The entry with a null name ends the table and is not added, so the combo gets 3 items.
  const ui::ComboTableEntry table[] = {{u"off", 0}, {u"on", 1}, {u"yes", 1}, {nullptr, 0}};
  QComboBox combo;
  ui::fillComboFromTable(&combo, table, 1, 0);
  EXPECT_EQ(combo.count(), 3);
  // Both "on" and "yes" have the value 1; the later of them ends up selected.
  EXPECT_EQ(combo.currentText(), "yes");
  combo.setEditable(true);
  combo.setEditText("Off");
  // "Off" differs from "off" in case and is not found, so the fallback -1 comes back. The typed
  // text decides here, not the item selected before, which would have given 1.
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
  // Large bold strokes have pixels that are fully white; in small text, smoothed edges might leave
  // too few to count.
  big.setPointSize(20);
  big.setBold(true);
  label->setFont(big);
  ui::showPanelCaption(&panel, label, QString(), page, ui::captionDeprecated);
  EXPECT_EQ(label->text(), "Old Page (Deprecated)");
  window.resize(340, 70);
  window.show();
  const QImage image = window.grab(panel.geometry()).toImage();
  ASSERT_FALSE(image.isNull());
  // A point near the corner lies clear of the text and shows the background. The mask drops the
  // alpha byte, so plain 0xRRGGBB values are compared.
  EXPECT_EQ(image.pixelColor(2, 2).rgb() & 0xFFFFFF, ui::captionDeprecatedColour);
  int white = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) ++white;
  EXPECT_GT(white, 20) << "no white text on the caption";

  // With captionAsGiven the text stands as passed, without the suffix that captionBeta adds to the
  // page's name below.
  ui::showPanelCaption(&panel, label, "Given", page, ui::captionAsGiven | ui::captionBeta);
  EXPECT_EQ(label->text(), "Given");
  ui::showPanelCaption(&panel, label, QString(), page, ui::captionBeta);
  EXPECT_EQ(label->text(), "Old Page (BETA)");
}

TEST(WidgetUtilitiesView, ClonedActionTriggersItsSourceAndClonesItsMenu) {
  QAction source("&Tools");
  source.setCheckable(true);
  source.setChecked(true);
  source.setObjectName("ToolsItem");
  QMenu menu;
  menu.addAction("First");
  menu.addSeparator();
  menu.addAction("Second")->setEnabled(false);
  source.setMenu(&menu);
  int triggered = 0;
  QObject::connect(&source, &QAction::triggered, [&triggered] { ++triggered; });

  QAction *copy = ui::cloneMenuItem(&source);
  ASSERT_NE(copy, nullptr);
  // The source is the copy's parent, so the copy is deleted along with it.
  EXPECT_EQ(copy->parent(), &source);
  EXPECT_EQ(copy->text(), "&Tools");
  EXPECT_TRUE(copy->isChecked());
  EXPECT_EQ(copy->objectName(), "ToolsItem");
  ASSERT_NE(copy->menu(), nullptr);
  // The copy needs a menu of its own; sharing the source's would let a change through one action
  // show up in the other.
  ASSERT_NE(copy->menu(), &menu);
  const QList<QAction *> items = copy->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "First");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_FALSE(items[2]->isEnabled());
  copy->trigger();
  // Triggering the copy has to reach the source exactly once, so that handlers connected to the
  // source run for both.
  EXPECT_EQ(triggered, 1);
  // The menu is declared after the source and destroyed before it, so the source lets go of it
  // first.
  source.setMenu(nullptr);
}

TEST(WidgetUtilitiesView, SortArrowOnTheGivenColumn) {
  QTreeWidget list;
  list.setColumnCount(3);
  ui::setListViewSortArrow(&list, 2, ui::sortArrowUp);
  EXPECT_EQ(list.header()->sortIndicatorSection(), 2);
  EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
  // Without the up flag the arrow points down, and the mark moves from column 2 to column 1,
  // counted from 0.
  ui::setListViewSortArrow(&list, 1, 0);
  EXPECT_EQ(list.header()->sortIndicatorSection(), 1);
  EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

} // namespace
