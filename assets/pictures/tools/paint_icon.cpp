// paint_icon.cpp: the application icon, a puzzle piece under a magnifying glass.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "painters.h"

#include <QPainter>

namespace cinco::paint {

QImage paintIcon(Art& art) {
    QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    drawArt(p, art(QStringLiteral("puzzle-piece")), QRectF(0, 0, 54, 54));
    drawArt(p, art(QStringLiteral("magnifying-glass-tilted-left")), QRectF(25, 25, 39, 39));
    return icon;
}

} // namespace cinco::paint
