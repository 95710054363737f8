#pragma once
// The editor's small operations that work on widgets: the scope guard of cursors and texts, giving the focus safely,
// the whitespace glyphs of an edit view's font and sorting the selected lines of an edit view.
#include <cstdint>
#include <memory>

#include <QCursor>
#include <QString>

class QPlainTextEdit;
class QFont;
class QWidget;

#include "editor/app/editor_utilities.h"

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
