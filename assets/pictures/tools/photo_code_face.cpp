// photo_code_face.cpp: a photograph of img_lv4, a human face made of green falling code on black.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "photos.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace cinco::paint {

// A face made of green falling code: the brightness of each character comes
// from a soft grey mask of a face, over a few ordinary falling trails.
void paintCodeFace(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h), Qt::black);

    // The mask has one entry per device pixel, so the face gains detail with the resolution; the
    // rectangle is rounded outwards to cover partial pixels.
    const QRect device = p.transform().mapRect(QRectF(0, 0, w, h)).toAlignedRect();
    QImage mask(device.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        // The block ends this painter before the mask's pixels are read below.
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        // Only the scale is carried over, so the mask starts at its own origin. The glyph lookup
        // below uses mapped positions as they are, so the photograph must begin at device position
        // (0, 0) without rotation, as it does in the image paintPhotoPairs gives it.
        m.setTransform(QTransform::fromScale(p.transform().m11(), p.transform().m22()));
        m.setPen(Qt::NoPen);
        // The face is designed on a height of 164 units and follows the height alone, centred
        // across the width. The shoulders' ellipse, for instance, starts at 205 - 52 = 153, so
        // just its top 11 units show.
        const double cx = w / 2, u = h / 164.0;
        auto grey = [](int v) { return QColor(v, v, v); };
        m.setBrush(grey(95));
        m.drawEllipse(QPointF(cx, 205 * u), 112 * u, 52 * u); // shoulders
        m.setBrush(grey(120));
        m.drawRect(QRectF(cx - 20 * u, 118 * u, 40 * u, 50 * u)); // neck
        m.setBrush(grey(150));
        m.drawEllipse(QPointF(cx - 46 * u, 76 * u), 8 * u, 15 * u); // ears
        m.drawEllipse(QPointF(cx + 46 * u, 76 * u), 8 * u, 15 * u);
        // The gradient's centre sits up and to the left of the head's, which shades the face as if
        // lit from there.
        QRadialGradient skin(QPointF(cx - 8 * u, 66 * u), 70 * u);
        skin.setColorAt(0, grey(255));
        skin.setColorAt(0.55, grey(230));
        skin.setColorAt(1, grey(120));
        m.setBrush(skin);
        m.drawEllipse(QPointF(cx, 72 * u), 46 * u, 60 * u); // head
        m.setBrush(grey(90));
        QPainterPath hair;
        hair.moveTo(cx - 48 * u, 62 * u);
        hair.cubicTo(cx - 54 * u, 2 * u, cx + 54 * u, 2 * u, cx + 48 * u, 62 * u);
        hair.cubicTo(cx + 40 * u, 36 * u, cx - 40 * u, 32 * u, cx - 48 * u, 62 * u);
        m.drawPath(hair);
        m.setBrush(grey(40));
        m.drawRoundedRect(QRectF(cx - 33 * u, 50 * u, 24 * u, 5 * u), 2, 2); // brows
        m.drawRoundedRect(QRectF(cx + 9 * u, 50 * u, 24 * u, 5 * u), 2, 2);
        m.setBrush(grey(0));
        m.drawEllipse(QPointF(cx - 19 * u, 65 * u), 11 * u, 5.5 * u); // eyes
        m.drawEllipse(QPointF(cx + 19 * u, 65 * u), 11 * u, 5.5 * u);
        m.setBrush(grey(160));
        m.drawRect(QRectF(cx + 1 * u, 66 * u, 5 * u, 26 * u)); // nose
        m.setBrush(grey(40));
        m.drawEllipse(QPointF(cx - 7 * u, 95 * u), 4.5 * u, 3 * u);
        m.drawEllipse(QPointF(cx + 7 * u, 95 * u), 4.5 * u, 3 * u);
        m.setBrush(grey(10));
        m.drawEllipse(QPointF(cx, 111 * u), 18 * u, 5 * u); // mouth
    }

    // A dim glow of the mask under the characters carries the shape.
    QImage glow(device.size(), QImage::Format_RGB32);
    // Full white in the mask becomes (0, 150, 45) and black stays black, so the glow can replace
    // the background outright.
    for (int y = 0; y < glow.height(); ++y) {
        const uchar* src = mask.constScanLine(y);
        QRgb* dst = reinterpret_cast<QRgb*>(glow.scanLine(y));
        for (int x = 0; x < glow.width(); ++x)
            dst[x] = qRgb(0, src[x] * 150 / 255, src[x] * 45 / 255);
    }
    p.save();
    p.resetTransform();
    p.drawImage(device.topLeft(), glow);
    p.restore();

    static const QString glyphs = QStringLiteral("0123456789ABCDEFHKLMNPRTXZ<>=+*:$#");
    const double cellW = 6, cellH = 8.5;
    const int columns = int(std::ceil(w / cellW)), rows = int(std::ceil(h / cellH));
    p.setFont(font(kMono, 9));
    Dice dice(11);
    for (int c = 0; c < columns; ++c) {
        // The head may fall below the last row, in which case just the tail of the trail is
        // visible.
        const int head = dice.below(rows + 8);
        const int trail = dice.below(3) == 0 ? 0 : 4 + dice.below(10);
        for (int r = 0; r < rows; ++r) {
            // The character is drawn from the dice before any cell is skipped, so altering the
            // mask does not shift the characters of later cells.
            const QChar ch = glyphs.at(dice.below(int(glyphs.size())));
            const QPointF centre((c + 0.5) * cellW, (r + 0.5) * cellH);
            const QPoint at = p.transform().map(centre).toPoint();
            // Rounding the grid up lets the last column or row overhang; for a width of 98 the
            // 17th column is centred on 99, outside the mask.
            const int mx = std::clamp(at.x(), 0, mask.width() - 1);
            const int my = std::clamp(at.y(), 0, mask.height() - 1);
            const double face = mask.constScanLine(my)[mx] / 255.0;
            double rain = 0;
            // A trail of 0 fails this test, which also keeps it out of the division. With head 12
            // and trail 10, row 12 gets 1.0, row 7 gets 0.5 and row 2 nothing.
            if (r <= head && head - r < trail)
                rain = 1.0 - double(head - r) / trail;
            // Rain counts for at most 0.35, so it shows mainly where the mask is dark; a mask
            // value of 120 already gives about 0.59.
            const double b = std::max(std::min(1.0, face * 1.25), rain * 0.35);
            if (b < 0.07)
                continue;
            // Squaring b holds red and blue back in dim characters: 0.35 gives roughly (0.07,
            // 0.55, 0.31), while 1 gives the paler (0.55, 1, 0.7).
            QColor colour = QColor::fromRgbF(float(0.55 * b * b), float(0.3 + 0.7 * b),
                                             float(0.25 + 0.45 * b * b));
            // The pale head is kept off the brighter parts of the face, where it would break up
            // the shading.
            if (r == head && face < 0.4)
                colour = QColor(0xC8, 0xFF, 0xD2);
            p.setPen(colour);
            p.drawText(QRectF(c * cellW, r * cellH, cellW, cellH), Qt::AlignCenter, QString(ch));
        }
    }
}

} // namespace cinco::paint
