// paint_photo_pairs.cpp: img_lv4, the lettered photographs and the three to pair with them.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cases.h"
#include "layout.h"
#include "paint.h"
#include "painters.h"
#include "photos.h"

#include <QPainter>

#include <cmath>

namespace cinco::paint {

namespace C = cinco::cases;
namespace L = cinco::layout;

// Paints three rows, each holding a letter, the photograph listed with it, a question mark and a
// second photograph. The painter's transform maps layout units to pixels, so marks and frames are
// drawn straight from the layout boxes. Each photograph is instead rendered into an image of its
// own and copied in pixel for pixel. The same horizontal factor, widen, is applied to marks and
// photographs, and each box is divided by it first so that positions stay put.
QImage paintPhotoPairs(QSize size, Art& art) {
    const Picture& pic = picture("img_lv4");
    QImage image = blankPicture(size);
    const double widen = screenWiden(pic);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    inPictureUnits(p, pic, size);

    auto paintPhoto = [&](C::Photo photo, const L::Box& box) {
        // Each photograph is painted on its own, straight in the image's pixels.
        const QRectF mapped =
            p.transform().mapRect(QRectF(box.left, box.top, box.width, box.height));
        const QPoint topLeft(int(std::lround(mapped.left())), int(std::lround(mapped.top())));
        // Both edges are rounded and the size is their difference, so the photograph ends on the
        // pixel its box ends on. Edges at 10.4 and 20.6 give 10 to 21, or 11 pixels, where
        // rounding the width 10.2 would give 10.
        const QSize device(int(std::lround(mapped.right())) - topLeft.x(),
                           int(std::lround(mapped.bottom())) - topLeft.y());
        QImage shot(device, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it has to be filled before anything is blended
        // onto it.
        shot.fill(Qt::white);
        QPainter s(&shot);
        s.setRenderHint(QPainter::Antialiasing);
        s.setRenderHint(QPainter::TextAntialiasing);
        // This scale makes the box fill the rounded pixel size exactly; the next one stretches x
        // by widen. With a box 200 wide and widen at 1.25, the painter is told 160 units, which
        // stretch back to 200.
        s.scale(double(device.width()) / box.width, double(device.height()) / box.height);
        s.scale(widen, 1.0);
        const QSizeF size(box.width / widen, box.height);
        switch (photo) {
        case C::Photo::AppleOrchard:
            paintOrchard(s, size, art);
            break;
        case C::Photo::GreyTabbyCat:
            paintCat(s, size, art);
            break;
        case C::Photo::DesktopComputer:
            paintComputer(s, size, art);
            break;
        case C::Photo::GreenCodeFace:
            paintCodeFace(s, size);
            break;
        case C::Photo::CutApples:
            paintCutApples(s, size, art);
            break;
        case C::Photo::CatFoodBowl:
            paintCatFoodBowl(s, size);
            break;
        }
        s.end();
        p.save();
        // topLeft is already in pixels, so the picture's transform must be off here; the restore
        // brings it back for the frame.
        p.resetTransform();
        p.drawImage(topLeft, shot);
        p.restore();
        p.setPen(QPen(QColor(0x8C, 0x8C, 0x8C), 1));
        p.setBrush(Qt::NoBrush);
        // The half-unit inset keeps the whole one-unit stroke inside the box, over the
        // photograph's edge.
        p.drawRect(QRectF(box.left + 0.5, box.top + 0.5, box.width - 1, box.height - 1));
    };
    auto paintMark = [&](const QString& mark, const L::Box& box) {
        p.save();
        p.scale(widen, 1.0);
        p.setFont(font(kSans, 72, true));
        p.setPen(QColor(0x1E, 0x1E, 0x1E));
        p.drawText(QRectF(box.left / widen, box.top, box.width / widen, box.height),
                   Qt::AlignCenter, mark);
        p.restore();
    };

    for (int row = 0; row < 3; ++row) {
        const C::LetteredPhoto& left = C::kLetteredPhotos[row];
        paintMark(QString(QChar(left.letter)), L::inPhotoRow(L::kLetterColumn, row));
        paintPhoto(left.photo, L::inPhotoRow(L::kLeftPhotoColumn, row));
        paintMark(QStringLiteral("?"), L::inPhotoRow(L::kQuestionColumn, row));
        paintPhoto(C::kQuestionPhotos[row], L::inPhotoRow(L::kRightPhotoColumn, row));
    }
    return image;
}

} // namespace cinco::paint
