// photo_orchard.cpp: photograph A of img_lv4, an apple orchard with red fruit on its trees.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "photos.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace cinco::paint {

// Paints the scene from back to front, so each layer covers part of the one before: sky, hills,
// striped grass, a far row of trees, a near row, then three apples on the grass. Every measure is
// a fraction of the size given. For each tree, the lambda picks random spots, keeps those that
// fall on leaf pixels of the source image, and draws apples at the same fractions of the rectangle
// the tree was drawn in.
void paintOrchard(QPainter& p, QSizeF size, Art& art) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h * 0.55), QColor(0xA9, 0xD8, 0xF2));
    fillRect(p, QRectF(0, h * 0.38, w, h * 0.2), QColor(0xC6, 0xE6, 0xF6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9C, 0xCB, 0x7A));
    p.drawEllipse(QRectF(-w * 0.2, h * 0.42, w * 0.8, h * 0.3));
    p.drawEllipse(QRectF(w * 0.35, h * 0.44, w * 0.9, h * 0.3));
    fillRect(p, QRectF(0, h * 0.55, w, h * 0.45), QColor(0x6C, 0xB2, 0x56));
    p.setBrush(QColor(0x61, 0xA4, 0x4C));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(0, h * (0.66 + 0.12 * i), w, h * 0.035));

    const QImage& tree = art(QStringLiteral("deciduous-tree"));
    Dice dice(7);
    auto apples = [&](const QRectF& drawn, int count, double radius) {
        std::vector<QPointF> placed;
        // The cap of 400 tries ends the search when leaves or space run out; the tree then carries
        // fewer apples than asked for.
        for (int tries = 0; tries < 400 && int(placed.size()) < count; ++tries) {
            const double u = dice.range(0.1, 0.9), v = dice.range(0.08, 0.68);
            // Only on leaves, well inside the canopy.
            bool onLeaves = true;
            // Tests the spot and four neighbours 0.06 away. With u in 0.1 to 0.9 the samples span
            // 0.04 to 0.96, so x stays inside the image without a clamp.
            for (auto [du, dv] :
                 {std::pair{0.0, 0.0}, {0.06, 0.0}, {-0.06, 0.0}, {0.0, 0.06}, {0.0, -0.06}}) {
                const QRgb px = tree.pixel(int((u + du) * (tree.width() - 1)),
                                           int(std::clamp(v + dv, 0.0, 1.0) * (tree.height() - 1)));
                // A leaf is almost opaque and clearly green: with red 90, green 120 passes and 119
                // fails.
                if (qAlpha(px) < 250 || qGreen(px) < qRed(px) + 30)
                    onLeaves = false;
            }
            const QPointF at(drawn.x() + u * drawn.width(), drawn.y() + v * drawn.height());
            for (const QPointF& other : placed) {
                // Centres three radii apart leave a gap of at least one radius between apples.
                if (QLineF(at, other).length() < radius * 3)
                    onLeaves = false;
            }
            if (onLeaves)
                placed.push_back(at);
        }
        for (const QPointF& at : placed) {
            p.setPen(QPen(QColor(0x8A, 0x12, 0x10), radius * 0.25));
            p.setBrush(QColor(0xE0, 0x1E, 0x1A));
            p.drawEllipse(at, radius, radius);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xFF, 0x9E, 0x94));
            p.drawEllipse(at + QPointF(-radius * 0.35, -radius * 0.35), radius * 0.3, radius * 0.3);
        }
    };
    // A back row of small trees, then a front row of large ones.
    for (int i = 0; i < 5; ++i) {
        const double cx = w * (0.1 + 0.2 * i);
        const QRectF drawn = drawArt(p, tree, QRectF(cx - h * 0.25, h * 0.2, h * 0.5, h * 0.42),
                                     Qt::AlignHCenter | Qt::AlignBottom);
        apples(drawn, 6, h * 0.022);
    }
    for (int i = 0; i < 3; ++i) {
        // Centres fall at 0.18, 0.5 and 0.82 of the width.
        const double cx = w * (0.18 + 0.32 * i);
        const QRectF drawn = drawArt(p, tree, QRectF(cx - h * 0.4, h * 0.12, h * 0.8, h * 0.84),
                                     Qt::AlignHCenter | Qt::AlignBottom);
        apples(drawn, 10, h * 0.034);
    }
    for (auto [x, y] : {std::pair{0.33, 0.93}, {0.66, 0.9}, {0.72, 0.95}}) {
        p.setPen(QPen(QColor(0x8A, 0x12, 0x10), 1));
        p.setBrush(QColor(0xE0, 0x1E, 0x1A));
        p.drawEllipse(QPointF(w * x, h * y), h * 0.03, h * 0.026);
    }
}

} // namespace cinco::paint
