/*
 * Takes pictures of widgets, menus and drop-downs for the view tests and reports which could not
 * be taken. screenshot does the showing, grabbing and saving; the other two bring a popup up first
 * and then go through it. All of them process pending events, so timers and handlers of the window
 * under test run meanwhile.
 */
#include "ui/qt/view_test_harness.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace ui {

namespace {

// More than one colour in the picture.
bool hasContent(const QImage &image) {
  if (image.isNull() || image.width() == 0 || image.height() == 0) return false;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != first) return true;
    }
  }
  return false;
}

} // namespace

QString screenshot(QWidget &widget, const QString &name) {
  widget.show();
  QApplication::processEvents();
  const QImage image = widget.grab().toImage();
  if (!hasContent(image)) return {};
  QString folder = qEnvironmentVariable("BRD_SCREENSHOT_DIR");
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
  return image.save(path, "PNG") ? path : QString();
}

QStringList screenshotMenus(QWidget &window, QMenu &menu, const QString &name) {
  // popup() emits aboutToShow as well, so the handlers have to bear running twice.
  QMetaObject::invokeMethod(&menu, "aboutToShow");
  menu.popup(window.mapToGlobal(QPoint(40, 60)));
  QApplication::processEvents();
  QStringList failed;
  if (screenshot(menu, name).isEmpty()) failed << name;
  menu.hide();
  // Each level adds to the name: a submenu with the object name "RecentMenu" under "file" is
  // pictured as "file_recentmenu".
  for (QAction *item : menu.actions())
    if (item->menu())
      failed << screenshotMenus(window, *item->menu(),
                                name + QStringLiteral("_") + item->menu()->objectName().toLower());
  return failed;
}

DropDownShown openDropDown(QWidget &window, QToolButton &button, const QString &name) {
  DropDownShown shown;
  QImage picture;
  // The drop-down runs its own event loop while it is open: read it and close it from there.
  QTimer::singleShot(0, &button, [&] {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (const QAction *item : menu->actions())
      shown.captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    if (!name.isEmpty()) {
      picture = window.grab().toImage();
      QPainter painter(&picture);
      // The menu is a window of its own and missing from window.grab(), so it is painted in at its
      // place in window coordinates.
      painter.drawImage(window.mapFromGlobal(menu->mapToGlobal(QPoint(0, 0))), menu->grab().toImage());
    }
    menu->close();
  });
  button.showMenu();
  // The timer's function refers to the locals shown and picture, so it must have run before this
  // function returns.
  QApplication::processEvents(); // the reading above, when nothing opened
  if (!picture.isNull()) {
    QLabel label;
    label.setPixmap(QPixmap::fromImage(picture));
    label.setFixedSize(picture.size());
    shown.picture = !screenshot(label, name).isEmpty();
  }
  return shown;
}

} // namespace ui
