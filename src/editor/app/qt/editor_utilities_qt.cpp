/*
 * Helpers that act on live widgets for the rest of the editor: a scope guard, focus and window
 * handling, line sorting, fonts, colours, tips and cursors. Those that depend on settings or on
 * shutdown read them through editorGlobals(), which can be null, so each of them tests it first
 * and falls back or does nothing. configuredEditorFont feeds both font appliers. applyVisualStyle
 * may reset appStyle, and applyMemoFont chooses its colours by that same value.
 */
#include "editor/app/qt/editor_utilities_qt.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFontDatabase>
#include <QEventLoop>
#include <QTimer>
#include <QMainWindow>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTreeWidgetItem>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVariant>

#include "editor/app/state/editor_globals.h"
#include "editor/app/state/interface_rules.h"
#include "editor/app/common/main_window_services.h"
#include "ui/colour_values.h"
#include "ui/qt/screens.h"
#include "ui/qt/tip_view.h"
#include "ui/qt/widget_utilities.h"

namespace {

// The application state these process-wide view helpers style every window by (null before and after the program).
EditorGlobals *viewState() { return editorGlobals(); }

QString textOf(QWidget *control) {
  if (auto *line = qobject_cast<QLineEdit *>(control)) return line->text();
  if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) return plain->toPlainText();
  return {};
}

void setTextOf(QWidget *control, const QString &text) {
  if (auto *line = qobject_cast<QLineEdit *>(control)) line->setText(text);
  if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) plain->setPlainText(text);
}

} // namespace

// Copies only what the flags ask for, and nothing when the control is null. The screen cursor
// needs no copy, because Qt keeps overrides on a stack and the destructor only pops one.
ControlStateSaver::ControlStateSaver(QWidget *control, int32_t flags) : control_(control), flags_(flags) {
  if (control_ && (flags_ & controlText)) savedText_ = std::make_unique<QString>(textOf(control_));
  if (control_ && (flags_ & controlCursor)) savedControlCursor_ = control_->cursor();
}

// The control is held as a plain pointer, so it must outlive the guard. Its saved text returns
// even if the control was edited meanwhile.
ControlStateSaver::~ControlStateSaver() {
  if ((flags_ & screenCursor) && screenCursorSet_) QGuiApplication::restoreOverrideCursor();
  if (control_ && savedText_) setTextOf(control_, *savedText_);
  if (control_ && (flags_ & controlCursor)) control_->setCursor(savedControlCursor_);
  savedText_.reset();
}

// The first call pushes an override and later ones change that same entry, so one restore in the
// destructor is enough. Pushing each time would leave older shapes on the stack.
void ControlStateSaver::setScreenCursor(Qt::CursorShape shape) {
  if (!flags_ || (screenCursorSet_ && shape == lastScreenCursor_)) return;
  if (screenCursorSet_)
    QGuiApplication::changeOverrideCursor(QCursor(shape));
  else
    QGuiApplication::setOverrideCursor(QCursor(shape));
  screenCursorSet_ = true;
  lastScreenCursor_ = shape;
}

bool focusControlSafely(QWidget *form, QWidget *control) {
  if (!form || !control || QCoreApplication::closingDown()) return false;
  if (EditorGlobals *globals = viewState()) {
    const volatileclass &state = globals->vol;
    if (state.shuttingDown || (state.stateFlags & volatileclass::stateBuildingMainWindow)) return false;
  }
  if (!control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus) return false;
  ui::focusControlIfPossible(control);
  return true;
}

WhitespaceGlyphs whitespaceGlyphsOf(const QFont &font) {
  WhitespaceGlyphs glyphs = whitespaceGlyphsForFont(font.family().toStdU16String());
  const QFontMetrics metrics(font);
  // Each glyph is tested alone, so the result can mix rows: a font that has the space glyph but
  // lacks the tab head takes only the head from the Latin row.
  auto keep = [&](char16_t &glyph, char16_t fallback) {
    if (!metrics.inFont(QChar(glyph))) glyph = fallback;
  };
  keep(glyphs.tabTail, latinWhitespaceGlyphs.tabTail);
  keep(glyphs.tabHead, latinWhitespaceGlyphs.tabHead);
  keep(glyphs.space, latinWhitespaceGlyphs.space);
  return glyphs;
}

void setWhitespaceGlyphs(QWidget *view, const QString &fontName) {
  if (!view) return;
  QFont font = view->font();
  font.setFamily(fontName);
  const WhitespaceGlyphs glyphs = whitespaceGlyphsOf(font);
  const QChar text[] = {QChar(glyphs.tabTail), QChar(glyphs.tabHead), QChar(glyphs.space)};
  view->setProperty("whitespaceGlyphs", QString(text, 3));
}

// The selection becomes CRLF text for sortTextLines, then LF text that insertText splits into
// blocks again: in an ascending sort "b\r\na" comes back as "a\r\nb" and goes in as "a\nb".
// insertText replaces the selection, and setTextCursor is needed because textCursor() returned a
// copy.
int64_t sortSelectedLines(QPlainTextEdit *view, uint32_t flags) {
  if (!view) return 0;
  QTextCursor cursor = view->textCursor();
  // The edit control's selection holds paragraph separators where the text has breaks.
  QString selected = cursor.selectedText();
  if (selected.isEmpty()) return 0;
  selected.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  int64_t count = 0;
  const std::u16string sorted = sortTextLines(selected.toStdU16String(), flags, count);
  QString replacement = QString::fromStdU16String(sorted);
  replacement.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  cursor.insertText(replacement);
  view->setTextCursor(cursor);
  if (MainWindowServices *window = mainWindowServices())
    window->setStatusBarText(sortedLinesStatus(count), windowflags::statusSuccess);
  return count;
}

namespace {

bool editorClosing() {
  const EditorGlobals *globals = viewState();
  return QCoreApplication::closingDown() || (globals && globals->vol.shuttingDown);
}

} // namespace

// The low byte is red: 0x00FF8000 gives red 0, green 128 and blue 255.
QColor colourOfBgr(uint32_t bgr) {
  const ui::RgbColor rgb = ui::toRgb(ui::BgrColor(static_cast<int32_t>(bgr)));
  return QColor(rgb.red(), rgb.green(), rgb.blue());
}

uint32_t bgrOfColour(const QColor &colour) {
  return static_cast<uint32_t>(ui::toBgr(ui::rgbOf(colour.red(), colour.green(), colour.blue())).value);
}

namespace {

// Style 0 means none, and a number outside the range counts as none too, so the colours of the
// settings are used.
bool visualStyleActive() {
  const EditorGlobals *globals = viewState();
  return globals && globals->appStyle > 0 && globals->appStyle < visualStyleCount;
}

} // namespace

// The order matters: the form is restored and shown before it is raised, focused and activated,
// since a hidden widget cannot take the focus at once. Closing suppresses only the restoring of
// this form.
void bringFormToFront(QWidget *form, uint32_t flags) {
  if (!form) return;
  const uint32_t steps = bringToFrontSteps(flags);
  if (steps & frontflag::restoreApplication) {
    // The application out of the task bar: its minimised main windows come back.
    for (QWidget *top : QApplication::topLevelWidgets())
      if (qobject_cast<QMainWindow *>(top) && top->isMinimized()) ui::setFormWindowState(top, 0);
  }
  if ((steps & frontflag::restoreForm) && form->isMinimized() && !editorClosing()) ui::setFormWindowState(form, 0);
  if (steps & frontflag::show) form->show();
  if (steps & frontflag::foreground) form->raise();
  if (steps & frontflag::focus) form->setFocus(Qt::OtherFocusReason);
  if (steps & frontflag::activate) form->activateWindow();
}

void setEditorWindowState(QWidget *mainWindow, int32_t state) {
  if (!mainWindow || editorClosing()) return;
  ui::setFormWindowState(mainWindow, state);
}

// Without globals or view settings the system font is returned unchanged. A stored family that is
// empty or not installed keeps the system family but still takes the stored size and styles; a
// size of 0 or less keeps the system's size.
QFont configuredEditorFont() {
  // The system's fixed-pitch font unless a configured family is installed.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const EditorGlobals *globals = viewState();
  if (!globals || !globals->viewSettings) return font;
  EditorFont stored;
  globals->viewSettings->applyFont(stored, 0);
  if (!stored.name.isEmpty() && editorFontService().hasFamily(stored.name.view()))
    font.setFamily(QString::fromUtf16(stored.name.c_str()));
  font.setPointSize(stored.size > 0 ? stored.size : font.pointSize());
  font.setBold((stored.style & EditorFont::bold) != 0);
  font.setItalic((stored.style & EditorFont::italic) != 0);
  font.setUnderline((stored.style & EditorFont::underline) != 0);
  font.setStrikeOut((stored.style & EditorFont::strikeOut) != 0);
  return font;
}

void applyEditorFont(QWidget *view, uint32_t flags) {
  if (!view || !(flags & fontflag::configured) || (flags & fontflag::consolas)) return;
  const QFont font = configuredEditorFont();
  view->setFont(font);
  setWhitespaceGlyphs(view, font.family());
  view->update();
}

// With both flags the consolas branch is taken; with neither the memo keeps its font and palette.
// Colours go into a copy of the memo's palette, so roles not named here survive. The highlight and
// line-number colours come from the settings even under a visual style.
void applyMemoFont(QPlainTextEdit *memo, uint32_t flags) {
  const EditorGlobals *globals = viewState();
  if (!memo || !globals || !globals->viewSettings) return;
  const EditorViewSettings &settings = *globals->viewSettings;
  const QPalette style = QApplication::palette();
  const bool styled = visualStyleActive();
  QPalette palette = memo->palette();
  if (flags & fontflag::consolas) {
    QFont font = memo->font();
    font.setFamily(QStringLiteral("Consolas"));
    memo->setFont(font);
    memo->setFont(configuredEditorFont());
    palette.setColor(QPalette::Text, styled ? style.color(QPalette::WindowText) : colourOfBgr(settings.editorFontColor));
    palette.setColor(QPalette::Base, styled ? style.color(QPalette::Window) : colourOfBgr(settings.editorBackgroundColor));
  } else if (flags & fontflag::configured) {
    memo->setFont(configuredEditorFont());
    palette.setColor(QPalette::Base, styled ? style.color(QPalette::Window) : colourOfBgr(settings.editorBackgroundColor));
    palette.setColor(QPalette::Highlight, colourOfBgr(settings.editorSelectedLineBgColor));
    memo->setProperty("lineNumberColor", colourOfBgr(settings.editorLineNumberColor));
  } else {
    return;
  }
  memo->setPalette(palette);
}

QDialog *showStartupTip(QWidget *owner, const std::vector<std::u16string> &tips, uint32_t flags) {
  ui::TipForm *form = ui::TipForm::current();
  // An open window that already shows a series is reused and keeps its place in it. Any other tip
  // window is deleted, but only once it is certain that a new one will be made.
  if (!form || !form->model().isSeries()) {
    if (!startupTipWanted(flags) || tips.empty()) return nullptr;
    delete form;
    form = new ui::TipForm(owner);
    form->setAttribute(Qt::WA_DeleteOnClose);
    const EditorGlobals *globals = viewState();
    const EditorOptions *options = globals ? globals->options.get() : nullptr;
    form->model().setSeries(tips, options ? options->tipCurrentIndex : -1,
                            options && (options->tipFlags & tipsAtStartup));
    // Where the user stopped and the state of tips at start go back into the options at every close.
    form->model().setSeriesStore(&storeTipSeriesState);
    form->setupTips();
  }
  // Set at every call, so a reused window follows this call's flags and not those it was made
  // with.
  form->setAttribute(Qt::WA_ShowWithoutActivating, !(flags & tipflag::activated));
  form->show();
  if (flags & tipflag::activated) {
    form->raise();
    form->activateWindow();
  }
  return form;
}

bool visualStylePalette(int32_t style, QPalette &palette) {
  struct Colours {
    QColor window, base, text, button, highlight, disabled;
  };
  static const Colours styles[] = {
      {QColor(45, 45, 48), QColor(30, 30, 30), QColor(220, 220, 220), QColor(62, 62, 66), QColor(38, 79, 120),
       QColor(120, 120, 120)}, // Dark
      {QColor(66, 78, 92), QColor(52, 62, 74), QColor(226, 232, 240), QColor(84, 98, 114), QColor(96, 125, 160),
       QColor(140, 150, 162)}, // Slate Gray
      {QColor(36, 38, 48), QColor(24, 26, 34), QColor(214, 236, 255), QColor(48, 52, 66), QColor(0, 150, 200),
       QColor(110, 120, 140)}, // Glow
  };
  // Style numbers start at 1 and the table at 0, so style 2 reads styles[1]. The test comes before
  // palette is written, so false leaves the caller's palette alone. visualStyleCount must not
  // exceed the number of rows plus one, or the index would run past the table.
  if (style < 1 || style >= visualStyleCount) return false;
  const Colours &c = styles[style - 1];
  palette = QPalette();
  palette.setColor(QPalette::Window, c.window);
  palette.setColor(QPalette::WindowText, c.text);
  palette.setColor(QPalette::Base, c.base);
  palette.setColor(QPalette::AlternateBase, c.window);
  palette.setColor(QPalette::Text, c.text);
  palette.setColor(QPalette::Button, c.button);
  palette.setColor(QPalette::ButtonText, c.text);
  palette.setColor(QPalette::ToolTipBase, c.window);
  palette.setColor(QPalette::ToolTipText, c.text);
  palette.setColor(QPalette::Highlight, c.highlight);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  // setColor without a group writes every group, the disabled one too, so these calls must follow
  // the ones above or they would be overwritten.
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    palette.setColor(QPalette::Disabled, role, c.disabled);
  return true;
}

// The palette and the Fusion style must both be available before anything is applied. On failure
// appStyle becomes 0, so visualStyleActive agrees with what is on screen. setStyle takes ownership
// of the style object.
void applyVisualStyle() {
  EditorGlobals *globals = viewState();
  if (!globals || globals->appStyle == 0) return;
  QPalette palette;
  QStyle *fusion = visualStylePalette(globals->appStyle, palette) ? QStyleFactory::create(QStringLiteral("Fusion")) : nullptr;
  if (!fusion) {
    globals->appStyle = 0;
    return;
  }
  QApplication::setStyle(fusion);
  QApplication::setPalette(palette);
}

void setTextFromListItem(QString &text, const QTreeWidgetItem *item, uint32_t flags) {
  if ((flags & 1) && item)
    text = item->text(2);
  else
    text.clear();
}

// The token is the widget's address, so it means something only while the window lives.
int64_t windowTokenOf(const QWidget *window) {
  return static_cast<int64_t>(reinterpret_cast<intptr_t>(window));
}

void pumpWindowEvents(uint32_t maxMs) {
  // Waits for the next event, or the timer at the latest, and processes what has arrived.
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(static_cast<int>(maxMs));
  // WaitForMoreEvents blocks until something arrives; the timer's timeout is such an event and
  // ends the wait when nothing else comes. Handlers run inside this call, so a caller's state may
  // have changed when it returns.
  if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Entering the hourglass pushes one override and leaving it pops that one; the early return stops
// a repeated hourglass from pushing twice. Between two other cursors only current changes.
void changeScreenCursor(int32_t &current, int32_t cursor) {
  if (cursor == current) return;
  if (current == MainWindowServices::hourglassCursor) QGuiApplication::restoreOverrideCursor();
  if (cursor == MainWindowServices::hourglassCursor) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  current = cursor;
}
