// photo_cut_apples.cpp: a photograph of img_lv4, red apples, one of them cut in half.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "photos.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace cinco::paint {

namespace {

// One half of a cut apple seen face on: red skin round cream flesh, core and pips.
void paintAppleHalf(QPainter& p, QPointF centre, double radius, double angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // From here one unit is the apple's radius, pen widths included: at a radius of 50, the stem's
    // 0.08 is 4 units thick.
    p.scale(radius, radius);
    QPainterPath outline;
    outline.moveTo(0, -0.72);
    // The right side runs from the top notch to the dent at the bottom, and the left side returns
    // with mirrored control points.
    outline.cubicTo(0.25, -1.02, 0.98, -0.98, 1.0, -0.22);
    outline.cubicTo(1.02, 0.45, 0.6, 0.98, 0.25, 0.96);
    outline.cubicTo(0.12, 0.95, 0.06, 0.9, 0, 0.9);
    outline.cubicTo(-0.06, 0.9, -0.12, 0.95, -0.25, 0.96);
    outline.cubicTo(-0.6, 0.98, -1.02, 0.45, -1.0, -0.22);
    outline.cubicTo(-0.98, -0.98, -0.25, -1.02, 0, -0.72);
    p.setPen(QPen(QColor(0x6B, 0x3A, 0x1E), 0.08, Qt::SolidLine, Qt::RoundCap));
    // The stem comes before the skin, which then covers the lower part of its round end.
    p.drawLine(QPointF(0, -0.72), QPointF(0.08, -1.12)); // stem
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x16, 0x2A));
    p.drawPath(outline);
    p.setBrush(QColor(0xFB, 0xEE, 0xC8));
    // The translation applies before the scale, so y becomes 0.87 * (y + 0.03). The skin left
    // showing is 0.13 wide at the sides, about 0.12 at the notch and 0.09 at the bottom.
    p.drawPath(QTransform::fromScale(0.87, 0.87).translate(0, 0.03).map(outline));
    QPainterPath core;
    core.moveTo(0, -0.5);
    core.cubicTo(0.28, -0.3, 0.28, 0.35, 0, 0.55);
    core.cubicTo(-0.28, 0.35, -0.28, -0.3, 0, -0.5);
    p.setPen(QPen(QColor(0xD6, 0xB8, 0x6E), 0.03));
    p.setBrush(QColor(0xF0, 0xDC, 0x9E));
    p.drawPath(core);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4E, 0x2A, 0x12));
    // The sign mirrors both offset and tilt, so the pips' upper ends lean apart.
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(side * 0.08, 0.02);
        p.rotate(side * 12);
        p.drawEllipse(QPointF(0, 0), 0.06, 0.12);
        p.restore();
    }
    p.restore();
}

} // namespace

void paintCutApples(QPainter& p, QSizeF size, Art& art) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h), QColor(0xF3, 0xED, 0xE4));
    fillRect(p, QRectF(0, h * 0.45, w, h * 0.55), QColor(0xD9, 0xAE, 0x7C));
    p.setPen(QPen(QColor(0xCB, 0x9E, 0x6C), 1.2));
    for (double y : {0.55, 0.68, 0.8, 0.92})
        p.drawLine(QPointF(0, h * y), QPointF(w, h * y + 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 38));
    p.drawEllipse(QRectF(w * 0.02, h * 0.82, w * 0.96, h * 0.1));
    const QImage& apple = art(QStringLiteral("red-apple"));
    drawArt(p, apple, QRectF(w * 0.02, h * 0.18, w * 0.32, h * 0.6), Qt::AlignBottom);
    // This apple is larger and its box ends lower, at 0.9 of the height against 0.78, so it is the
    // nearer one and must be painted over the first.
    drawArt(p, apple, QRectF(w * 0.16, h * 0.3, w * 0.36, h * 0.6), Qt::AlignBottom);
    // Radii come from the height alone, so the halves stay undistorted at any width.
    paintAppleHalf(p, QPointF(w * 0.64, h * 0.6), h * 0.22, -8);
    paintAppleHalf(p, QPointF(w * 0.86, h * 0.63), h * 0.2, 10);
}

} // namespace cinco::paint
