#include "editor/app/qt/editor_utilities_qt.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVariant>

#include "editor/app/editor_globals.h"
#include "editor/app/main_window_services.h"
#include "ui/qt/widget_utilities.h"

namespace {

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

ControlStateSaver::ControlStateSaver(QWidget *control, int32_t flags) : control_(control), flags_(flags) {
  if (control_ && (flags_ & controlText)) savedText_ = std::make_unique<QString>(textOf(control_));
  if (control_ && (flags_ & controlCursor)) savedControlCursor_ = control_->cursor();
}

ControlStateSaver::~ControlStateSaver() {
  if ((flags_ & screenCursor) && screenCursorSet_) QGuiApplication::restoreOverrideCursor();
  if (control_ && savedText_) setTextOf(control_, *savedText_);
  if (control_ && (flags_ & controlCursor)) control_->setCursor(savedControlCursor_);
  savedText_.reset();
}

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
  if (EditorGlobals *globals = editorGlobals()) {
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
  if (MainWindowServices *window = mainWindowServices()) window->setStatusBarText(sortedLinesStatus(count), 4);
  return count;
}
