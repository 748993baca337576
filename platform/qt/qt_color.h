#pragma once
// The programs' colours (0x00BBGGRR) as Qt colours and back.

#include <QColor>

#include "platform/core/color.h"

namespace platform {

inline QColor ToQColor(VbColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline VbColor FromQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace platform
