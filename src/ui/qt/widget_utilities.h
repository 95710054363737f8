#pragma once
// The shared window helpers over Qt widgets: focus, processing pending events while a window waits, tree look-ups
// by node text on a QTreeWidget, the caption panel of a page tree, sort indicators, combo boxes from value tables,
// cloning actions with their sub-menus.
#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>

#include "base/str_store.h"
#include "ui/interface_utilities.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace ui {

// Gives the widget the focus when the application is not closing and the widget is visible, enabled and takes
// the focus.
void focusControlIfPossible(QWidget *widget);
// The active window's focused widget, else the application's.
QWidget *getActiveControl();
// Whether the focused widget lies inside widget (false for none).
bool controlContainsFocus(const QWidget *widget);
// Processes the pending events for at most maxMs.
inline constexpr int pumpMessagesMs = 100;
void pumpMessages(int maxMs = pumpMessagesMs);

// What a wait for the embedded web view answers: ready (its web view is there), missing (the holder's browser went
// away while waiting), none (the web view did not come within the time).
enum class WebViewState { none, ready, missing };
inline constexpr int webViewWaitMs = 2000, webViewWaitRoundMs = 500;
// Waits until ready() holds, for at most totalMs, processing events in rounds of at most roundMs; stops early when
// present() no longer holds (the holder's browser is gone).
WebViewState waitForWebView(const std::function<bool()> &present, const std::function<bool()> &ready,
                            int totalMs = webViewWaitMs, int roundMs = webViewWaitRoundMs);

// Flag of findTreeNodeByText and deleteTreeNodeByText: compare exactly (otherwise in upper case).
inline constexpr uint32_t treeTextExact = 0x1;
// The first node in tree order whose text (column 0) equals text.
QTreeWidgetItem *findTreeNodeByText(QTreeWidget *tree, const QString &text, uint32_t flags);
bool deleteTreeNodeByText(QTreeWidget *tree, const QString &text, uint32_t flags);
bool setTreeNodeEnabledByText(QTreeWidget *tree, const QString &text, bool enabled);
QTreeWidgetItem *selectTreeNodeByText(QTreeWidget *tree, const QString &text);
// The node's path, root first, joined with " > "; empty for no node.
StrStore &setTreeNodePath(StrStore &out, const QTreeWidgetItem *node);
// "Count: N", each node text in double quotes, "."; noTreeViewDump for no tree.
StrStore &appendTreeViewDump(StrStore &out, const QTreeWidget *tree);

// Flags of showPanelCaption.
inline constexpr uint32_t captionDeprecated = 0x1; // " (Deprecated)", maroon with white text
inline constexpr uint32_t captionAsGiven = 0x2;    // the given text, no suffix
inline constexpr uint32_t captionBeta = 0x4;       // " (BETA)"
inline constexpr QRgb captionDeprecatedColour = 0x800000;
// Sets the label's text and the colours of panel and label: the node's path (or the given text), in the palette's
// highlight colours, or maroon with white text for a deprecated page.
void showPanelCaption(QFrame *panel, QLabel *label, const QString &text, const QTreeWidgetItem *node, uint32_t flags);

// Flag of setListViewSortArrow: ascending (up); otherwise descending.
inline constexpr uint32_t sortArrowUp = 0x1;
void setListViewSortArrow(QTreeWidget *list, int column, uint32_t flags);

// Fills the combo with the table's texts and selects the entry of value (fallback when value is negative), the
// last of equal values.
void fillComboFromTable(QComboBox *combo, const ComboTableEntry *table, int32_t value, int32_t fallback);
// The value of the first entry whose text equals the combo's text exactly; fallback when none does or no combo.
int32_t comboValueFromTable(const QComboBox *combo, const ComboTableEntry *table, int32_t fallback);

// A new action owned by source with its text, shortcut, check and enabled states, tips, name, icon and data; it
// triggers the source; a source with a menu gets a new menu of clones of its actions.
QAction *cloneMenuItem(QAction *source);

} // namespace ui
