#pragma once
// The editor's edit views, styled from the options in one place: the role of a view (message list, read-only output,
// scratch pad, document view), its tab width, colours and font; the focus given only while the editor is neither
// being built nor closing; and floating panels kept on the desktop.
#include <cstdint>

class QAbstractItemView;
class QDockWidget;
class QMainWindow;
class QPlainTextEdit;
class QTabBar;
class QTabWidget;
class QTextDocument;
class QTreeView;
class QWidget;

// Flags of configureEditView (roles: the first that matches).
namespace editview {
inline constexpr uint32_t messageList = 0x1;   // read-only, in the tab order, the tab key not taken
inline constexpr uint32_t output = 0x2;        // read-only, wrapped to the window, vertical scroll bar only
inline constexpr uint32_t scratchPad1 = 0x4;   // writable, wrapped, the tab key taken
inline constexpr uint32_t scratchPad2 = 0x8;
inline constexpr uint32_t documentView = 0x100;
inline constexpr uint32_t configuredColours = 0x80; // the configured colours even under an interface style
} // namespace editview

// The view's colours by editViewColours (editor/app/documents/editor_controls.h) under the interface style in use: text and
// background, the gutter's bars (AlternateBase) and line numbers (PlaceholderText); the selected-line, bookmark-bar
// and marked-range colours go into the properties "selectedLineColor", "bookmarkBarColor", "markedRangeColor" and
// "markedRangeTextColor". editColoursConfigured forces the configured colours.
void styleEditViewColors(QPlainTextEdit *view, uint32_t flags);
// The role of the view by flags, then the editor font, the tab width of the view settings and the colours.
void configureEditView(QPlainTextEdit *view, uint32_t flags);
// The tab width of the view settings in the view's font. The width belongs to the document the view shows: a view
// given another document takes it again.
void applyEditorTabWidth(QPlainTextEdit *view);
// The options of the view by kind (editoptions in editor/app/documents/editor_controls.h): the gutter's bars go into the
// properties "bookmarkBar", "lineNumberBar" and "foldBar" (the main window's source view shows them), the marks of
// tabs, spaces and line ends into the view's document, the tab width and the indent width (property
// "indentWidth").
void updateEditViewOptions(QPlainTextEdit *view, int32_t kind);
// Attaches document to view in one update, with the view's tab width and the special-character marks of the
// options.
void setViewDocument(QPlainTextEdit *view, QTextDocument *document);

// Flags of styleMemo and stylePlainMemo.
namespace memostyle {
inline constexpr uint32_t messageList = 0x1; // read-only, in the tab order, the tab key not taken
inline constexpr uint32_t readOnlyText = 0x2; // read-only text box with a vertical scroll bar (a tip memo)
} // namespace memostyle
// A memo in the editor's colours (the style's under an interface style) and font, with its role and tab width.
void styleMemo(QPlainTextEdit *memo, uint32_t flags);
// A plain memo in the editor font; memostyle::readOnlyText a monospaced read-only text box.
void stylePlainMemo(QPlainTextEdit *memo, uint32_t flags);

// Flags of styleTabSet and styleTabControl.
namespace tabstyle {
inline constexpr uint32_t tabsAtTop = 0x8;   // styleTabSet: tabs at the top, hot-tracked
inline constexpr uint32_t slanted = 0x10;    // styleTabSet: single-slant tabs
inline constexpr uint32_t setUp = 0x1;       // styleTabControl: the document tab bar set up (and coloured)
inline constexpr uint32_t coloursOnly = 0x2; // styleTabControl: its colours only
} // namespace tabstyle
// A page control's tabs: at the top with tabsAtTop, else at the bottom; hot tracking in orange under the interface
// styles 1 to 3 (the style's hot-light colour otherwise) as the property "hotTrackColor".
void styleTabSet(QTabWidget *pages, uint32_t flags);
// The document tab bar: with setUp its tabs cleared, movable, at the bottom, out of the tab order, with scroll
// buttons; with setUp or coloursOnly its text white under style 3, else the style's window text. Nothing otherwise.
void styleTabControl(QTabBar *tabs, uint32_t flags);
// The file browser's list and tree: no frame, out of the tab order, the list with several selections.
void styleShellList(QAbstractItemView *list);
void styleShellTree(QTreeView *tree);
// Flags of styleResultsViews.
namespace resultsstyle {
inline constexpr uint32_t plainList = 0x4; // "Courier New" at the results font size, window text or navy
} // namespace resultsstyle
// A results tree: rows selected whole, one selection, no lines, indent 19, rows itemHeight high (16 for 0 or less),
// under the interface styles 1 to 3 the style's selection colours with the unfocused selection of
// resultsTreeColours.
void styleResultsViews(QTreeView *tree, uint32_t flags, int itemHeight);
// Enables or disables the main window and the Batch Wizard window (when there is one).
void setEditorWindowsEnabled(QMainWindow *mainWindow, QWidget *batchWizard, bool enabled);

// Gives control the focus, unless the editor is closing or its main window is being built.
void focusEditorControl(QWidget *control);
// Keeps a dockable panel's floating and docked sizes and its place on its screen's desktop.
void fitFloatingPanelToScreen(QDockWidget *panel);
