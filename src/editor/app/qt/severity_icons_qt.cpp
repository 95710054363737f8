/*
 * Draws the severity images in code instead of loading them: a filled circle for the first and
 * last number, a filled square for those between, with a dark grey outline.
 */
#include "editor/app/qt/severity_icons_qt.h"

#include <QColor>
#include <QPainter>

#include "editor/app/common/message_views.h"

namespace {

// The colours of the severity icons.
const QColor severityColours[] = {QColor(0xe6, 0x00, 0x00), QColor(0xff, 0xd8, 0x00), QColor(0x00, 0x00, 0xff),
                                  QColor(0x00, 0xe6, 0x00), QColor(0xc0, 0xc0, 0xc0)};

} // namespace

QPixmap severityPixmap(int32_t image) {
  QPixmap pixmap(severityIconSize, severityIconSize);
  pixmap.fill(Qt::transparent);
  // The number indexes severityColours directly, so it is checked first; -1 or 5 leaves the pixmap
  // fully transparent.
  if (image < 0 || image > severityimage::nothing) return pixmap;
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0x40, 0x40, 0x40));
  painter.setBrush(severityColours[image]);
  // The half-pixel offsets centre the one-pixel outline on whole pixels: at size 12 the circle's
  // edge runs from 0.5 to 11.5.
  if (image == severityimage::error || image == severityimage::nothing)
    painter.drawEllipse(QRectF(0.5, 0.5, severityIconSize - 1.0, severityIconSize - 1.0));
  else
    painter.drawRect(QRectF(1.5, 1.5, severityIconSize - 3.0, severityIconSize - 3.0));
  return pixmap;
}

QIcon severityIcon(int32_t image) { return QIcon(severityPixmap(image)); }
