#pragma once
// The editor's edit views, styled from the options in one place: the role of a view (message list, read-only output,
// scratch pad, document view), its tab width, colours and font; the focus given only while the editor is neither
// being built nor closing; and floating panels kept on the desktop.
#include <cstdint>

class QDockWidget;
class QPlainTextEdit;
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

// The view's colours by editViewColours (editor/app/editor_controls.h) under the interface style in use: text and
// background, the gutter's bars (AlternateBase) and line numbers (PlaceholderText); the selected-line, bookmark-bar
// and marked-range colours go into the properties "selectedLineColor", "bookmarkBarColor", "markedRangeColor" and
// "markedRangeTextColor". editColoursConfigured forces the configured colours.
void styleEditViewColors(QPlainTextEdit *view, uint32_t flags);
// The role of the view by flags, then the editor font, the tab width of the view settings and the colours.
void configureEditView(QPlainTextEdit *view, uint32_t flags);
// The tab width of the view settings in the view's font. The width belongs to the document the view shows: a view
// given another document takes it again.
void applyEditorTabWidth(QPlainTextEdit *view);
// Gives control the focus, unless the editor is closing or its main window is being built.
void focusEditorControl(QWidget *control);
// Keeps a dockable panel's floating and docked sizes and its place on its screen's desktop.
void fitFloatingPanelToScreen(QDockWidget *panel);
