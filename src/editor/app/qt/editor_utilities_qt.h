#pragma once
// The editor's small operations that work on widgets: the scope guard of cursors and texts, giving the focus safely,
// the whitespace glyphs of an edit view's font and sorting the selected lines of an edit view.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QCursor>
#include <QString>

class QColor;
class QPalette;
class QPlainTextEdit;
class QFont;
class QTreeWidgetItem;
class QWidget;

#include "editor/app/state/editor_utilities.h"

// Saves and restores, when it ends (also when an exception passes), the screen cursor (flag 1), the control's text
// (flag 2, a line edit's or a plain text edit's) and the control's cursor (flag 8).
class ControlStateSaver {
public:
  enum : int32_t { screenCursor = 0x1, controlText = 0x2, controlCursor = 0x8 };
  ControlStateSaver(QWidget *control, int32_t flags);
  ~ControlStateSaver();
  ControlStateSaver(const ControlStateSaver &) = delete;
  ControlStateSaver &operator=(const ControlStateSaver &) = delete;

  // Sets the screen cursor while the guard lives (only when it has flags and the shape differs from the last set).
  void setScreenCursor(Qt::CursorShape shape);

private:
  QWidget *control_;
  std::unique_ptr<QString> savedText_;
  int32_t flags_;
  bool screenCursorSet_ = false;
  Qt::CursorShape lastScreenCursor_ = Qt::ArrowCursor;
  QCursor savedControlCursor_;
};

// The main window's services that any main window over Qt gives alike: its token (the engine's owner window), a
// wait for the next event (at most maxMs) that processes what arrived, and the screen cursor (hourglassCursor
// shows the wait cursor over the application; current is the window's kept value).
int64_t windowTokenOf(const QWidget *window);
void pumpWindowEvents(uint32_t maxMs);
void changeScreenCursor(int32_t &current, int32_t cursor);

// Gives control the focus when both exist, the editor is not closing, the main window is not being built and the
// control is visible, enabled and takes the focus: true when it did.
bool focusControlSafely(QWidget *form, QWidget *control);

// The glyphs of the font's row that the font has: a glyph the font lacks falls back to the Latin-1 row.
WhitespaceGlyphs whitespaceGlyphsOf(const QFont &font);
// Chooses the whitespace glyphs for the view's font and keeps them on the view (property "whitespaceGlyphs": the
// three characters tab tail, tab head, space) for its painting.
void setWhitespaceGlyphs(QWidget *view, const QString &fontName);

// Sorts the selected lines of view (sortflags), replacing the selection; the number of lines sorted, 0 without one.
int64_t sortSelectedLines(QPlainTextEdit *view, uint32_t flags);

// Brings a form to the front (frontflag; the steps of bringToFrontSteps, in their order).
void bringFormToFront(QWidget *form, uint32_t flags);
// The main window's state (ui::setFormWindowState: 0 restores a minimised or maximised window, 1 minimises it, other
// states are set directly), unless the editor is closing.
void setEditorWindowState(QWidget *mainWindow, int32_t state);

// Flags of applyEditorFont and applyMemoFont.
namespace fontflag {
inline constexpr uint32_t configured = 0x1; // the configured editor font and colours
inline constexpr uint32_t consolas = 0x4;   // applyMemoFont: "Consolas", the font and the text colours
} // namespace fontflag
// The configured editor font of the view settings as a widget font.
QFont configuredEditorFont();
// With fontflag::configured (and not consolas): the view takes the configured editor font and the whitespace glyphs
// for its name, and is repainted.
void applyEditorFont(QWidget *view, uint32_t flags);
// A memo's font and colours from the view settings (or, under a visual style, the style's window colours): consolas
// the font named "Consolas", then the configured font, the text and background colours; configured the configured
// font, the background, the highlight colour and the gutter's line-number colour (property "lineNumberColor").
void applyMemoFont(QPlainTextEdit *memo, uint32_t flags);

// Shows the start-up tips (tipflag) in the tip window owned by owner: a new window, unless one with tips is open,
// only when startupTipWanted; it gets the tips, the current tip's index and the state of tips at start. Shown
// activated with tipflag::activated, else without taking the focus. The window, or null when none is shown.
class QDialog;
QDialog *showStartupTip(QWidget *owner, const std::vector<std::u16string> &tips, uint32_t flags);

// An option's colour (0x00BBGGRR) as a widget colour, and back.
QColor colourOfBgr(uint32_t bgr);
uint32_t bgrOfColour(const QColor &colour);

// The palette of a visual style (1 Dark, 2 Slate Gray, 3 Glow): false for any other number.
bool visualStylePalette(int32_t style, QPalette &palette);
// Applies the visual style in use (EditorGlobals::appStyle) to the application: the Fusion style with the style's
// palette. A style that cannot be applied falls back to none (appStyle 0). Style 0 leaves the application as it is.
void applyVisualStyle();

// With flag 1 and an item, text becomes the item's sub-item 1 (its third column); otherwise it is emptied.
void setTextFromListItem(QString &text, const QTreeWidgetItem *item, uint32_t flags);
