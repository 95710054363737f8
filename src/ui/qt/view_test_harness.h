#pragma once
// What the view tests share: a picture of a window. The tests run on Qt's offscreen platform with private XDG
// folders (brd_add_view_test); tools/screenshots runs them under Xvfb with BRD_SCREENSHOT_DIR set, and the pictures
// land there.
#include <QString>
#include <QStringList>

class QMenu;
class QToolButton;
class QWidget;

namespace ui {

// Shows the widget, lets it lay itself out and grabs it into name + ".png" in $BRD_SCREENSHOT_DIR (else in the
// temporary folder). The picture's path, or an empty text when the picture is empty (no size or a single colour) or
// could not be written.
QString screenshot(QWidget &widget, const QString &name);
// Opens the menu over window as its popup (after its aboutToShow) and pictures it as name, then each of its submenus
// as name + "_" + the submenu's object name in lower case, the same way. The pictures that came out empty or could
// not be written, by name (none: every picture was taken).
QStringList screenshotMenus(QWidget &window, QMenu &menu, const QString &name);
// Opens the tool button's drop-down as its arrow does and, while it is open, reads its captions ("-" for a separator)
// and pictures window with the drop-down over it as name (none when name is empty). The captions; empty when no
// drop-down opened. picture: whether a picture was asked for and taken.
struct DropDownShown {
  QStringList captions;
  bool picture = false;
};
DropDownShown openDropDown(QWidget &window, QToolButton &button, const QString &name);

} // namespace ui
