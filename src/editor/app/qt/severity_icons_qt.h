#pragma once
// The severity images of the results views and the Links list (severityimage in message_views.h), drawn.
#include <QIcon>
#include <QPixmap>
#include <cstdint>

// The side of a severity image in pixels, also the icon size of the views that show them.
inline constexpr int severityIconSize = 12;

// The pixmap of a severity image (0 error ... 4 nothing); a transparent one for any other number.
QPixmap severityPixmap(int32_t image);
// The icon of a severity image.
QIcon severityIcon(int32_t image);
