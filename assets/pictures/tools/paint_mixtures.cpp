// paint_mixtures.cpp: img_lv1 and img_lv2, rows of fruit mixtures, each with its germ sign.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cases.h"
#include "layout.h"
#include "paint.h"
#include "painters.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace cinco::paint {

namespace C = cinco::cases;
namespace L = cinco::layout;

namespace {

// Paints both mixture pictures with one template: each row gets its fruits, an arrow and a germ
// sign, taken from a case table and a layout. The row rules are drawn first in plain picture
// pixels, then the painter is scaled sideways to offset the window's stretch. From there on,
// horizontal layout positions have to be divided by that factor, while vertical ones stay as they
// are.
QString fruitArt(C::Fruit fruit) {
    switch (fruit) {
    case C::Fruit::Banana:
        return QStringLiteral("banana");
    case C::Fruit::Pear:
        return QStringLiteral("pear");
    case C::Fruit::Orange:
        return QStringLiteral("tangerine");
    case C::Fruit::Apple:
        return QStringLiteral("red-apple");
    case C::Fruit::Pineapple:
        return QStringLiteral("pineapple");
    case C::Fruit::Grapes:
        return QStringLiteral("grapes");
    case C::Fruit::Strawberry:
        return QStringLiteral("strawberry");
    }
    return {};
}

// The microbe is drawn for either sign, and the green ring and bar are added on top only for the
// crossed-out one.
void paintSign(QPainter& p, Art& art, QPointF centre, double diameter, C::Sign sign) {
    const QRectF ring(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    const double inset = diameter * 0.11;
    drawArt(p, art(QStringLiteral("microbe")), ring.adjusted(inset, inset, -inset, -inset));
    if (sign != C::Sign::GermCrossedOut)
        return;
    const double pen = diameter * 0.09;
    const QColor green(0x1F, 0xA3, 0x3A);
    p.setPen(QPen(green, pen, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    const double r = diameter / 2 - pen / 2;
    // This is the offset along each axis of a point at 45 degrees on the ring. A diameter of 100
    // gives a pen of 9, r = 45.5 and d of about 32.2, so the bar ends in the middle of the ring's
    // stroke.
    const double d = r * std::sqrt(0.5);
    p.drawLine(QPointF(centre.x() - d, centre.y() - d), QPointF(centre.x() + d, centre.y() + d));
}

void paintArrow(QPainter& p, double left, double right, double y) {
    const QColor grey(0xC4, 0xC4, 0xC4);
    p.setPen(QPen(grey, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft stops 6 short of the tip so that its round cap stays hidden under the head, which
    // begins 13 before the tip.
    p.drawLine(QPointF(left, y), QPointF(right - 6, y));
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    QPolygonF head;
    head << QPointF(right, y) << QPointF(right - 13, y - 9) << QPointF(right - 13, y + 9);
    p.drawPolygon(head);
}

// N comes from the type of the row table, and the layout must offer at least N fruit centres.
template <std::size_t N>
QImage paintMixtures(const char* name, QSize size, const std::array<C::Mixture<N>, 5>& rows,
                     const L::MixtureLayout& layout, Art& art) {
    const Picture& pic = picture(name);
    QImage image = blankPicture(size);
    const double widen = screenWiden(pic);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    inPictureUnits(p, pic, size);

    // Thin rules between the rows help the eye along a row.
    p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 2));
    // Starting at 1 puts rules only between rows: four for the five rows, each half a pitch above
    // a row's centre.
    for (int row = 1; row < int(rows.size()); ++row) {
        const double y = layout.rowCentreY(row) - layout.rowPitch / 2.0;
        p.drawLine(QPointF(16, y), QPointF(pic.image.width - 16, y));
    }

    // Everything else is drawn in a space that the window's stretch brings
    // back to square, so fruit and circles keep their shape on screen.
    p.scale(widen, 1.0);
    const double h = layout.iconHeight;
    for (int row = 0; row < int(rows.size()); ++row) {
        const double cy = layout.rowCentreY(row);
        for (std::size_t i = 0; i < N; ++i) {
            // Dividing cancels the sideways scale for the position only. With widen at 0.5, a
            // centre at 100 becomes 200 and is painted at 100 again, while the fruit itself is
            // painted half as wide.
            const double cx = layout.fruitCentreX[i] / widen;
            drawArt(p, art(fruitArt(rows[row].fruits[i])),
                    QRectF(cx - h / 2, cy - h / 2, h, h).adjusted(4, 4, -4, -4));
        }
        paintArrow(p, layout.arrowLeft / widen, layout.arrowRight / widen, cy);
        // The sign is limited by the row's icon height and by its column's width, the latter
        // converted to the scaled space.
        const double diameter = std::min(h, layout.signWidth / widen);
        paintSign(p, art, QPointF(layout.signCentreX / widen, cy), diameter, rows[row].sign);
    }
    return image;
}

} // namespace

QImage paintThreeFruitMixtures(QSize size, Art& art) {
    return paintMixtures("img_lv1", size, C::kThreeFruitRows, L::kThreeFruitLayout, art);
}

QImage paintFourFruitMixtures(QSize size, Art& art) {
    return paintMixtures("img_lv2", size, C::kFourFruitRows, L::kFourFruitLayout, art);
}

} // namespace cinco::paint
