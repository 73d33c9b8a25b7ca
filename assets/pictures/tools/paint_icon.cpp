// paint_icon.cpp: the application icon, a puzzle piece under a magnifying glass, at any size.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "painters.h"

#include <QPainter>

namespace cinco::paint {

namespace {

// The two pieces of artwork in a square of `side` pixels whose top-left is `at`.
void drawIcon(QPainter& p, Art& art, QPointF at, double side) {
    const double unit = side / 64; // the icon is drawn on a grid of 64
    drawArt(p, art(QStringLiteral("puzzle-piece")), QRectF(at, QSizeF(54 * unit, 54 * unit)));
    drawArt(p, art(QStringLiteral("magnifying-glass-tilted-left")),
            QRectF(at + QPointF(25 * unit, 25 * unit), QSizeF(39 * unit, 39 * unit)));
}

} // namespace

QImage paintIcon(Art& art, int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    drawIcon(p, art, QPointF(0, 0), size);
    return icon;
}

QImage paintMaskableIcon(Art& art, int size, QColor background) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(background);
    QPainter p(&icon);
    // A launcher may cut the icon down to the circle of 80 % of its width: the
    // artwork keeps to a square inside it, with a margin.
    const double side = size * 0.54;
    drawIcon(p, art, QPointF((size - side) / 2, (size - side) / 2), side);
    return icon;
}

} // namespace cinco::paint
