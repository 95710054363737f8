/*
 * Translates the command table's standard keys into Qt's and its string views into QStrings for
 * the menu and button builders.
 */
#include "ui/qt/command_menus.h"

namespace ui {

QKeySequence::StandardKey standardKeySequence(StandardKey key) {
  using K = StandardKey;
  switch (key) {
  case K::newDocument: return QKeySequence::New;
  case K::open: return QKeySequence::Open;
  case K::save: return QKeySequence::Save;
  case K::print: return QKeySequence::Print;
  case K::undo: return QKeySequence::Undo;
  case K::redo: return QKeySequence::Redo;
  case K::cut: return QKeySequence::Cut;
  case K::copy: return QKeySequence::Copy;
  case K::paste: return QKeySequence::Paste;
  case K::selectAll: return QKeySequence::SelectAll;
  case K::find: return QKeySequence::Find;
  case K::findNext: return QKeySequence::FindNext;
  case K::replace: return QKeySequence::Replace;
  case K::none: break;
  }
  // Reached for none; commandAction tests for none before calling, so such a row takes its
  // shortcut from its keys text.
  return QKeySequence::UnknownKey;
}

QString latin1Text(std::string_view text) {
  // The length goes along because a view need not end in a zero character.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString utf16Text(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace ui
