// photos.h: the six photographs of img_lv4, one painter in each photo_*.cpp.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace cinco::paint {

class Art;

// Each photograph is painted in a space as wide as it will look on screen:
// `size` is in those units.
void paintOrchard(QPainter& p, QSizeF size, Art& art);
void paintCat(QPainter& p, QSizeF size, Art& art);
void paintComputer(QPainter& p, QSizeF size, Art& art);
void paintCodeFace(QPainter& p, QSizeF size);
void paintCutApples(QPainter& p, QSizeF size, Art& art);
void paintCatFoodBowl(QPainter& p, QSizeF size);

inline void fillRect(QPainter& p, const QRectF& r, const QColor& c) {
    p.fillRect(r, c);
}

} // namespace cinco::paint
