// paint_colour_rows.cpp: img_lv0, four rows of coloured ellipses, each with a smiling or frowning
// face. SPDX-License-Identifier: GPL-2.0-or-later
#include "cases.h"
#include "layout.h"
#include "paint.h"
#include "painters.h"

#include <QPainter>

namespace cinco::paint {

namespace C = cinco::cases;
namespace L = cinco::layout;

namespace {

// Each row of the case table becomes three filled ellipses and one face, placed by the layout's
// boxes in the picture's own pixels. The colours and faces come from the same table that the
// soundness test reads, so a changed case changes both the picture and the tested answer. The two
// face painters take the disc's size from the box but place eyes and mouth at fixed offsets from
// its centre, so a box of another size needs new offsets.
void paintSmilingFace(QPainter& p, const QRectF& box) {
    const QColor gold = rgb(C::kSmileRgb);
    const QPointF c = box.center();
    p.setPen(QPen(gold, 4));
    p.setBrush(Qt::white);
    // Half of the 4 pixel pen falls outside the path, so an inset of 2 keeps the outline within
    // the box.
    p.drawEllipse(box.adjusted(2, 2, -2, -2));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(QPointF(c.x() - 14, c.y() - 11), 5, 7);
    p.drawEllipse(QPointF(c.x() + 14, c.y() - 11), 5, 7);
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 205
    // the arc sweeps 130 degrees to 335, through the bottom at 270, which curves the mouth up at
    // its ends.
    p.drawArc(QRectF(c.x() - 22, c.y() - 24, 44, 44), 205 * 16, 130 * 16);
}

void paintFrowningFace(QPainter& p, const QRectF& box) {
    const QColor features(0x8C, 0x8C, 0x8C);
    const QPointF c = box.center();
    p.setPen(QPen(QColor(0xBF, 0xBF, 0xBF), 2));
    p.setBrush(rgb(C::kFrownDiscRgb));
    p.drawEllipse(box.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(features);
    p.drawEllipse(QPointF(c.x() - 14, c.y() - 11), 5, 7);
    p.drawEllipse(QPointF(c.x() + 14, c.y() - 11), 5, 7);
    p.setPen(QPen(features, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // This arc runs from 25 to 155 degrees, over the top of its circle, so the ends turn down. The
    // circle sits lower than the smile's to keep that top below the eyes.
    p.drawArc(QRectF(c.x() - 22, c.y() + 12, 44, 44), 25 * 16, 130 * 16);
}

} // namespace

QImage paintColourRows(QSize size) {
    QImage image = blankPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    inPictureUnits(p, picture("img_lv0"), size);
    for (int row = 0; row < int(C::kColourRows.size()); ++row) {
        const C::ColourRow& cases = C::kColourRows[row];
        for (int column = 0; column < 3; ++column) {
            const L::Box b = L::ellipseBox(row, column);
            p.setPen(QPen(rgb(C::kEllipseOutlineRgb), 1.5));
            p.setBrush(rgb(C::fillRgb(cases.ellipses[column])));
            p.drawEllipse(QRectF(b.left + 0.75, b.top + 0.75, b.width - 1.5, b.height - 1.5));
        }
        const L::Box f = L::faceBox(row);
        const QRectF face(f.left, f.top, f.width, f.height);
        if (cases.face == C::Face::Smiling)
            paintSmilingFace(p, face);
        else
            paintFrowningFace(p, face);
    }
    return image;
}

} // namespace cinco::paint
