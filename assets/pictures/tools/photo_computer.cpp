// photo_computer.cpp: photograph C of img_lv4, a desktop computer with tower, monitor, keyboard and
// mouse.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "photos.h"

#include <QPainter>

namespace cinco::paint {

// Paints a wall and a desk, builds the tower from plain shapes, then places the monitor and mouse
// artwork over them. Main positions are fractions of the given size, but the tower's insets, slots
// and corner radii are fixed units. The tower ends at 0.82 of the height, below the desk's back
// edge at 0.7, which makes it stand on the desk.
void paintComputer(QPainter& p, QSizeF size, Art& art) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h), QColor(0xE2, 0xE8, 0xEE));
    fillRect(p, QRectF(0, h * 0.7, w, h * 0.3), QColor(0xB3, 0x80, 0x53));
    // This lighter back edge and the darker front edge lie over the desk's fill, so they must
    // follow it.
    fillRect(p, QRectF(0, h * 0.7, w, h * 0.03), QColor(0xC9, 0x98, 0x6B));
    fillRect(p, QRectF(0, h * 0.93, w, h * 0.07), QColor(0x8E, 0x60, 0x3B));

    // Tower, standing on the desk to the right of the monitor.
    const QRectF tower(w * 0.71, h * 0.2, w * 0.19, h * 0.62);
    p.setPen(QPen(QColor(0x22, 0x25, 0x2A), 1.2));
    p.setBrush(QColor(0x3A, 0x3F, 0x47));
    p.drawRoundedRect(tower, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4B, 0x52, 0x5C));
    p.drawRoundedRect(tower.adjusted(4, 4, -4, -4), 2, 2);
    p.setBrush(QColor(0x1E, 0x21, 0x25));
    for (int i = 0; i < 2; ++i)
        p.drawRect(QRectF(tower.x() + 7, tower.y() + 12 + i * 11, tower.width() - 14, 6));
    p.setBrush(QColor(0x3D, 0xA5, 0xFF));
    p.drawEllipse(QPointF(tower.center().x(), tower.y() + tower.height() * 0.55), 3.2, 3.2);
    p.setPen(QPen(QColor(0x2C, 0x30, 0x36), 1.2));
    for (int i = 0; i < 4; ++i) {
        const double y = tower.y() + tower.height() * (0.72 + 0.06 * i);
        p.drawLine(QPointF(tower.x() + 8, y), QPointF(tower.right() - 8, y));
    }

    drawArt(p, art(QStringLiteral("desktop-computer")),
            QRectF(w * 0.03, h * 0.1, w * 0.64, h * 0.84), Qt::AlignHCenter | Qt::AlignBottom);
    // The mouse's box starts at 0.59 of the width, inside the monitor artwork's box, which reaches
    // 0.67, so it is painted last to stay in front.
    drawArt(p, art(QStringLiteral("computer-mouse")), QRectF(w * 0.59, h * 0.75, w * 0.1, h * 0.17),
            Qt::AlignHCenter | Qt::AlignBottom);
}

} // namespace cinco::paint
