// photo_cat.cpp: photograph B of img_lv4, a grey tabby cat.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "photos.h"

#include <QPainter>

#include <algorithm>

namespace cinco::paint {

namespace {

// The cat artwork in grey, with its stripes kept: a grey tabby.
QImage greyTabby(const QImage& cat) {
    // The arithmetic below needs colours not multiplied by alpha, or soft edges would count as
    // dark fur.
    QImage grey = cat.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb px = line[x];
            const double luma = 0.299 * qRed(px) + 0.587 * qGreen(px) + 0.114 * qBlue(px);
            // Stretches contrast around a luma of 150, which becomes 128; 200 becomes 213.
            // Anything under about 86 stops at 20 and anything over about 213 stops at 235.
            const double v = std::clamp((luma - 150.0) * 1.7 + 128.0, 20.0, 235.0);
            line[x] = qRgba(int(v * 0.97), int(v), int(std::min(255.0, v * 1.05)), qAlpha(px));
        }
    }
    return grey.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void paintCat(QPainter& p, QSizeF size, Art& art) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h), QColor(0xEC, 0xE4, 0xD6));
    fillRect(p, QRectF(0, h * 0.72, w, h * 0.28), QColor(0xC4, 0x9E, 0x72));
    p.setPen(QPen(QColor(0xAE, 0x88, 0x5E), 1.2));
    for (double y : {0.8, 0.9})
        p.drawLine(QPointF(0, h * y), QPointF(w, h * y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(w * 0.22, h * 0.86, w * 0.56, h * 0.09));
    // The conversion runs on the first call only, and its result serves later calls at any size.
    static const QImage tabby = greyTabby(art(QStringLiteral("cat")));
    // The box ends at 0.91 of the height, inside the shadow's 0.86 to 0.95, so the bottom-aligned
    // cat rests on its shadow.
    drawArt(p, tabby, QRectF(w * 0.1, h * 0.06, w * 0.8, h * 0.85),
            Qt::AlignHCenter | Qt::AlignBottom);
}

} // namespace cinco::paint
