// paint_detective.cpp: img_final, the silhouette of a detective with a magnifying glass.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "painters.h"

#include <QPainter>

namespace cinco::paint {

QImage paintDetective(QSize size, Art& art) {
    const Picture& pic = picture("img_final");
    QImage image = blankPicture(size);
    const double widen = screenWiden(pic);
    QPainter p(&image);
    inPictureUnits(p, pic, size);
    p.scale(widen, 1.0);
    const double w = pic.image.width / widen, h = pic.image.height;
    drawArt(p, art(QStringLiteral("sherlock-holmes")),
            QRectF(w * 0.08, h * 0.05, w * 0.84, h * 0.9));
    return image;
}

} // namespace cinco::paint
