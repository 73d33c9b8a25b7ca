// paint_contact_sheet.cpp: docs/pictures.png and its sibling at density 2, the six pictures as the
// window shows them. SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "painters.h"

#include <QPainter>

namespace cinco::paint {

// Lays the pictures out in a grid three across and two down, each under a caption with its sizes
// and on a grey rectangle as large as its control. Layout and captions are in units that the
// painter scales by the density, while the renditions are copied in device pixels. They must
// therefore have been painted at the same density, since nothing here resizes them.
QImage paintContactSheet(const QHash<QString, QImage>& renditions, int density) {
    const int pad = 24, label = 30, cellW = 491, cellH = 377;
    const QSize size(3 * (cellW + pad) + pad, 2 * (cellH + label + pad) + pad);
    QImage sheet(size * density, QImage::Format_RGB32);
    sheet.fill(QColor(0x3A, 0x40, 0x48));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(density, density);
    p.setFont(font(kSans, 15, true));
    for (int i = 0; i < int(kPictures.size()); ++i) {
        const Picture& pic = kPictures[i];
        const QString name = QLatin1StringView(pic.controlName);
        // Picture 4 falls in column 1 of row 1: x = 24 + 515 = 539 and y = 24 + 431 = 455.
        const int x = pad + (i % 3) * (cellW + pad);
        const int y = pad + (i / 3) * (cellH + label + pad);
        const PicSize shown = shownSize(pic);
        p.setPen(QColor(0xE8, 0xEC, 0xF0));
        p.drawText(QRect(x, y, cellW, label - 6), Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("%1   %2 × %3 shown at %4 × %5 in a %6 × %7 control")
                       .arg(name)
                       .arg(pic.image.width)
                       .arg(pic.image.height)
                       .arg(shown.width)
                       .arg(shown.height)
                       .arg(pic.control.width)
                       .arg(pic.control.height));
        const QRect control(x, y + label, pic.control.width, pic.control.height);
        p.fillRect(control, QColor(0x52, 0x5A, 0x64));
        // The rendition is drawn pixel for pixel, as the window draws it.
        p.save();
        p.resetTransform();
        // With the transform reset, the corner has to be multiplied by the density by hand. A name
        // absent from the hash yields a null image, which draws nothing and leaves the grey
        // rectangle bare.
        p.drawImage(control.topLeft() * density, renditions.value(name));
        p.restore();
    }
    return sheet;
}

} // namespace cinco::paint
