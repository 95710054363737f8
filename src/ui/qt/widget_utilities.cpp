/*
 * Helpers that act on widgets passed in by the caller and keep no state between calls. Most accept
 * a null widget and then do nothing or return an empty answer. The tree functions that change or
 * select a node go through findTreeNodeByText, and the path and dump functions collect node texts
 * here and leave the formatting to overloads that take plain text views.
 */
#include "ui/qt/widget_utilities.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QTreeWidget>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <string>
#include <vector>

#include "base/exception.h"
#include "ui/ui_ids.h"

namespace ui {
namespace {

// Runs a look-up, wrapping a failure with the look-up's id.
template <class F> auto wrapLookup(F &&lookup) {
  try {
    return lookup();
  } catch (const Exception &e) {
    throw Exception(std::u16string(uiids::errorTreeNodeLookup) + e.message());
  }
}

} // namespace

void focusControlIfPossible(QWidget *widget) {
  if (!widget || QCoreApplication::closingDown()) return;
  if (widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus) widget->setFocus();
}

// The window's own focusWidget() comes first, as it remembers the focused child of that window.
QWidget *getActiveControl() {
  if (QWidget *window = QApplication::activeWindow())
    if (QWidget *focused = window->focusWidget()) return focused;
  return QApplication::focusWidget();
}

bool controlContainsFocus(const QWidget *widget) {
  const QWidget *focused = QApplication::focusWidget();
  return widget && focused && (focused == widget || widget->isAncestorOf(focused));
}

void pumpMessages(int maxMs) {
  try {
    QCoreApplication::processEvents(QEventLoop::AllEvents, maxMs);
  } catch (const Exception &e) {
    throw Exception(std::u16string(uiids::errorPumpMessages) + e.message());
  }
}

// present is asked before ready, and ready before the time, so even a totalMs of 0 gives one full
// check. The time is checked between rounds, so a slow handler can overrun it.
WebViewState waitForWebView(const std::function<bool()> &present, const std::function<bool()> &ready, int totalMs,
                            int roundMs) {
  QElapsedTimer waited;
  waited.start();
  while (true) {
    if (!present()) return WebViewState::missing;
    if (ready()) return WebViewState::ready;
    const qint64 left = totalMs - waited.elapsed();
    if (left <= 0) return WebViewState::none;
    // Wait for an event (the view's own, or a timer's), then handle those pending.
    QEventLoop round;
    // This timer wakes the wait below when nothing else happens; with 1800 of 2000 ms gone and
    // rounds of 500 it is set to 200. It is bound to round and goes with it.
    QTimer::singleShot(static_cast<int>(std::min<qint64>(left, roundMs)), &round, &QEventLoop::quit);
    round.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    pumpMessages();
  }
}

QTreeWidgetItem *findTreeNodeByText(QTreeWidget *tree, const QString &text, uint32_t flags) {
  if (!tree) return nullptr;
  return wrapLookup([&]() -> QTreeWidgetItem * {
    const Qt::CaseSensitivity cs = (flags & treeTextExact) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->text(0).compare(text, cs) == 0) return *it;
    return nullptr;
  });
}

bool deleteTreeNodeByText(QTreeWidget *tree, const QString &text, uint32_t flags) {
  QTreeWidgetItem *node = findTreeNodeByText(tree, text, flags);
  // Deleting the item also takes it out of the tree and deletes its child nodes; with no match
  // this does nothing.
  delete node;
  return node != nullptr;
}

bool setTreeNodeEnabledByText(QTreeWidget *tree, const QString &text, bool enabled) {
  QTreeWidgetItem *node = findTreeNodeByText(tree, text, 0);
  if (node) node->setDisabled(!enabled);
  return node != nullptr;
}

QTreeWidgetItem *selectTreeNodeByText(QTreeWidget *tree, const QString &text) {
  QTreeWidgetItem *node = findTreeNodeByText(tree, text, 0);
  if (node) {
    // A null tree gives no node, so tree is valid here. Scrolling to the item also expands its
    // collapsed parents.
    tree->scrollToItem(node);
    tree->setCurrentItem(node);
  }
  return node;
}

StrStore &setTreeNodePath(StrStore &out, const QTreeWidgetItem *node) {
  std::vector<std::u16string> texts;
  // Climbs from the node to the root, inserting in front: "Fonts" under "Editor" gives {"Editor",
  // "Fonts"}, joined as "Editor > Fonts". The views below point into these strings, so texts must
  // not change after they are made.
  for (; node; node = node->parent()) texts.insert(texts.begin(), node->text(0).toStdU16String());
  const std::vector<std::u16string_view> views(texts.begin(), texts.end());
  return setTreeNodePath(out, views);
}

StrStore &appendTreeViewDump(StrStore &out, const QTreeWidget *tree) {
  if (!tree) return out.appendText(noTreeViewDump);
  std::vector<std::u16string> texts;
  // The iterator takes a non-const tree; the nodes are just read.
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
    texts.push_back((*it)->text(0).toStdU16String());
  const std::vector<std::u16string_view> views(texts.begin(), texts.end());
  return appendTreeViewDump(out, views);
}

void showPanelCaption(QFrame *panel, QLabel *label, const QString &text, const QTreeWidgetItem *node, uint32_t flags) {
  if (!label) return;
  QString caption = text;
  // captionAsGiven affects the text alone: with captionDeprecated added (0x3) the given text stays
  // without suffix, yet the colours below are the deprecated ones. When both suffix flags are set,
  // deprecated wins over beta.
  if (!(flags & captionAsGiven)) {
    StrStore path;
    setTreeNodePath(path, node);
    caption = QString::fromUtf16(path.c_str(), static_cast<qsizetype>(path.length));
    if (flags & captionDeprecated) {
      caption += QStringLiteral(" (Deprecated)");
    } else if (flags & captionBeta) {
      caption += QStringLiteral(" (BETA)");
    }
  }
  label->setText(caption);
  const bool deprecated = (flags & captionDeprecated) != 0;
  const QPalette base = QApplication::palette();
  const QColor background = deprecated ? QColor(captionDeprecatedColour) : base.color(QPalette::Highlight);
  const QColor foreground = deprecated ? QColor(Qt::white) : base.color(QPalette::HighlightedText);
  QPalette labelPalette = label->palette();
  labelPalette.setColor(QPalette::WindowText, foreground);
  label->setPalette(labelPalette);
  if (panel) {
    QPalette panelPalette = panel->palette();
    panelPalette.setColor(QPalette::Window, background);
    panel->setPalette(panelPalette);
    // A child widget does not paint its Window colour unless this is on.
    panel->setAutoFillBackground(true);
  }
}

void setListViewSortArrow(QTreeWidget *list, int column, uint32_t flags) {
  if (!list) return;
  QHeaderView *header = list->header();
  header->setSortIndicatorShown(true);
  // In a tree with sorting enabled, moving the indicator also sorts the rows.
  header->setSortIndicator(column, (flags & sortArrowUp) ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void fillComboFromTable(QComboBox *combo, const ComboTableEntry *table, int32_t value, int32_t fallback) {
  if (!combo) return;
  combo->clear();
  for (const ComboTableEntry &entry : comboTableEntries(table)) combo->addItem(QString::fromUtf16(entry.text));
  // Works by position, so the items must stand in table order, as the loop adds them. Signals are
  // not blocked: slots on the combo's index run during the refill.
  combo->setCurrentIndex(comboIndexOfValue(table, value, fallback));
}

int32_t comboValueFromTable(const QComboBox *combo, const ComboTableEntry *table, int32_t fallback) {
  if (!combo) return fallback;
  return comboValueOfText(table, combo->currentText().toStdU16String(), fallback);
}

QAction *cloneMenuItem(QAction *source) {
  if (!source) return nullptr;
  auto *copy = new QAction(source->icon(), source->text(), source);
  copy->setShortcut(source->shortcut());
  copy->setCheckable(source->isCheckable());
  copy->setChecked(source->isChecked());
  copy->setEnabled(source->isEnabled());
  copy->setToolTip(source->toolTip());
  copy->setStatusTip(source->statusTip());
  copy->setWhatsThis(source->whatsThis());
  copy->setObjectName(source->objectName());
  copy->setData(source->data());
  // The copy holds the source's state as of now and does not follow later changes. Triggering it
  // runs the source's own slots, unless the source has been disabled since.
  QObject::connect(copy, &QAction::triggered, source, &QAction::trigger);
  if (QMenu *menu = source->menu()) {
    auto *subMenu = new QMenu(menu->title());
    // QAction::setMenu does not take ownership, so the menu is tied to the copy's end here.
    QObject::connect(copy, &QObject::destroyed, subMenu, &QObject::deleteLater);
    // Separators are shared with the source menu, other items cloned recursively, each clone owned
    // by its own source item. The source menu's aboutToShow is not emitted, so entries it would
    // add on opening are not copied.
    for (QAction *item : menu->actions()) subMenu->addAction(item->isSeparator() ? item : cloneMenuItem(item));
    copy->setMenu(subMenu);
  }
  return copy;
}

} // namespace ui
