// photo_cat_food_bowl.cpp: a photograph of img_lv4, a metal bowl of cat food.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "photos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <utility>
#include <vector>

namespace cinco::paint {

// Paints the bowl from back to front, each layer covering part of the one before: tiles, shadow,
// metal body, paw print, inside, kibble and rim. The ellipse around (cx, rimY) with radii rx and
// ry is shared by the body, the inside, the food and the rim, so changing it moves them together.
// Large shapes follow the given size, while pen widths, insets, the paw print and the kibble
// pieces are in fixed units.
void paintCatFoodBowl(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h), QColor(0xEE, 0xE8, 0xDE));
    p.setPen(QPen(QColor(0xD8, 0xCF, 0xC1), 1.5));
    for (double y = h * 0.18; y < h; y += h * 0.27)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    for (double x = w * 0.1; x < w; x += w * 0.3)
        p.drawLine(QPointF(x, 0), QPointF(x, h));

    const double cx = w / 2, rimY = h * 0.44, rx = w * 0.42, ry = h * 0.15;
    const double baseY = h * 0.86, baseRx = w * 0.27, baseRy = h * 0.05;
    p.setPen(Qt::NoPen);
    QRadialGradient shade(QPointF(cx, baseY + 2), rx);
    shade.setColorAt(0, QColor(0, 0, 0, 70));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shade);
    // The gradient reaches full transparency at rx, so the outer 5% of the ellipse's width is
    // clear and the shadow has no hard edge at its sides.
    p.drawEllipse(QPointF(cx, baseY + 2), rx * 1.05, baseRy * 2.4);

    QLinearGradient metal(cx - rx, 0, cx + rx, 0);
    metal.setColorAt(0.0, QColor(0x6E, 0x75, 0x7D));
    metal.setColorAt(0.22, QColor(0xD5, 0xDA, 0xDF));
    metal.setColorAt(0.36, QColor(0xFA, 0xFB, 0xFC));
    metal.setColorAt(0.55, QColor(0xA3, 0xAA, 0xB2));
    metal.setColorAt(0.8, QColor(0xE2, 0xE6, 0xEA));
    metal.setColorAt(1.0, QColor(0x63, 0x6A, 0x72));
    QPainterPath body;
    body.moveTo(cx - rx, rimY);
    body.cubicTo(cx - rx * 0.96, rimY + h * 0.22, cx - baseRx - 10, baseY - 4, cx - baseRx, baseY);
    // Qt's angles run counter-clockwise, so starting at 180 and sweeping 180 follows the lower
    // half from left to right. The arc begins exactly where the curve above ended, which avoids a
    // joining line.
    body.arcTo(QRectF(cx - baseRx, baseY - baseRy, baseRx * 2, baseRy * 2), 180, 180);
    body.cubicTo(cx + baseRx + 10, baseY - 4, cx + rx * 0.96, rimY + h * 0.22, cx + rx, rimY);
    // The negative sweep returns from right to left along the lower half of the opening, so the
    // body stops at the near edge of the rim and leaves the opening to the layers painted later.
    body.arcTo(QRectF(cx - rx, rimY - ry, rx * 2, ry * 2), 0, -180);
    p.setBrush(metal);
    p.drawPath(body);

    // A paw print pressed into the side.
    p.setBrush(QColor(0x7C, 0x84, 0x8C, 150));
    const QPointF paw(cx + rx * 0.05, rimY + h * 0.27);
    p.drawEllipse(paw, 8.5, 7);
    for (auto [dx, dy] : {std::pair{-9.5, -7.0}, {-3.5, -11.5}, {3.5, -11.5}, {9.5, -7.0}})
        p.drawEllipse(paw + QPointF(dx, dy), 3.2, 3.8);

    // Inside of the bowl, then the heap of kibble in it.
    QLinearGradient inner(cx - rx, 0, cx + rx, 0);
    inner.setColorAt(0, QColor(0xB8, 0xBE, 0xC4));
    inner.setColorAt(0.5, QColor(0x7E, 0x86, 0x8E));
    inner.setColorAt(1, QColor(0xC9, 0xCE, 0xD3));
    p.setBrush(inner);
    p.drawEllipse(QPointF(cx, rimY), rx - 3, ry - 2);

    QPainterPath heap;
    heap.addEllipse(QPointF(cx, rimY + 2), rx - 8, ry - 5);
    QPainterPath mound;
    mound.addEllipse(QPointF(cx, rimY), rx * 0.8, ry * 2.0);
    QPainterPath upper;
    upper.addRect(QRectF(0, 0, w, rimY + 2));
    // The heap is the food's flat surface joined to the part of a taller ellipse above rimY + 2.
    // The mound therefore peaks at 0.44h - 0.30h = 0.14h, yet cannot spill over the front of the
    // bowl.
    heap = heap.united(mound.intersected(upper));
    p.save();
    // Pieces are accepted by their centre alone, so those near the edge stick out and need this
    // clip. The matching restore has to come before the rim, which would otherwise be clipped too.
    p.setClipPath(heap);
    p.fillPath(heap, QColor(0x5A, 0x33, 0x17));
    // The bound of 5 in the colour draw below must match the number of entries here.
    static const QColor browns[] = {QColor(0x8B, 0x55, 0x2A), QColor(0xA5, 0x62, 0x31),
                                    QColor(0x6E, 0x40, 0x1E), QColor(0xBF, 0x7C, 0x3C),
                                    QColor(0x94, 0x4E, 0x22)};
    Dice dice(5);
    struct Piece {
        QPointF at;
        double r;
        double angle;
        int colour;
        bool cross;
    };
    std::vector<Piece> pieces;
    const QRectF bounds = heap.boundingRect();
    for (int i = 0; i < 260; ++i) {
        const QPointF at(dice.range(bounds.left(), bounds.right()),
                         dice.range(bounds.top(), bounds.bottom()));
        // Points are drawn over the bounding box and dropped when outside the heap, so 260 is the
        // number of tries and an upper limit on the pieces.
        if (heap.contains(at))
            pieces.push_back(
                {at, dice.range(3.6, 5.2), dice.range(0, 180), dice.below(5), dice.below(4) == 0});
    }
    // Pieces lower in the picture are nearer, so they must be painted last to overlap those
    // behind.
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.at.y() < b.at.y(); });
    for (const Piece& piece : pieces) {
        p.save();
        p.translate(piece.at);
        p.rotate(piece.angle);
        p.setPen(QPen(QColor(0x3E, 0x22, 0x0E), 0.7));
        p.setBrush(browns[piece.colour]);
        if (piece.cross) {
            QPainterPath cross;
            cross.addRoundedRect(QRectF(-piece.r, -piece.r * 0.38, piece.r * 2, piece.r * 0.76),
                                 1.5, 1.5);
            cross.addRoundedRect(QRectF(-piece.r * 0.38, -piece.r, piece.r * 0.76, piece.r * 2),
                                 1.5, 1.5);
            // Merging the two bars leaves one outline. Unmerged, the default odd-even fill would
            // leave a hole where they cross, and the pen would draw their inner edges.
            p.drawPath(cross.simplified());
        } else {
            p.drawEllipse(QPointF(0, 0), piece.r, piece.r * 0.8);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 190, 90));
        p.drawEllipse(QPointF(-piece.r * 0.3, -piece.r * 0.3), piece.r * 0.28, piece.r * 0.22);
        p.restore();
    }
    p.restore();

    // The rim, in front of the food.
    QLinearGradient rimShine(cx - rx, 0, cx + rx, 0);
    rimShine.setColorAt(0, QColor(0x8A, 0x91, 0x99));
    rimShine.setColorAt(0.35, QColor(0xFF, 0xFF, 0xFF));
    rimShine.setColorAt(0.7, QColor(0xC3, 0xC9, 0xCF));
    rimShine.setColorAt(1, QColor(0x7A, 0x81, 0x89));
    p.setPen(QPen(QBrush(rimShine), 5));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, unlike arcTo. The negative span gives the near
    // half of the rim, with a thicker pen than the far half below.
    p.drawArc(QRectF(cx - rx, rimY - ry, rx * 2, ry * 2), 0, -180 * 16);
    p.setPen(QPen(QBrush(rimShine), 3));
    p.drawArc(QRectF(cx - rx, rimY - ry, rx * 2, ry * 2), 0, 180 * 16);
}

} // namespace cinco::paint
