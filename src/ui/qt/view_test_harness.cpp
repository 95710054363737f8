#include "ui/qt/view_test_harness.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPixmap>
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
  QMetaObject::invokeMethod(&menu, "aboutToShow");
  menu.popup(window.mapToGlobal(QPoint(40, 60)));
  QApplication::processEvents();
  QStringList failed;
  if (screenshot(menu, name).isEmpty()) failed << name;
  menu.hide();
  for (QAction *item : menu.actions())
    if (item->menu())
      failed << screenshotMenus(window, *item->menu(),
                                name + QStringLiteral("_") + item->menu()->objectName().toLower());
  return failed;
}

} // namespace ui
