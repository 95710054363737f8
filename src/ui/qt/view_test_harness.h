#pragma once
// What the view tests share: a picture of a window. The tests run on Qt's offscreen platform with private XDG
// folders (brd_add_view_test); tools/screenshots runs them under Xvfb with BRD_SCREENSHOT_DIR set, and the pictures
// land there.
#include <QString>
#include <QStringList>

class QMenu;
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

} // namespace ui
