// paint.cpp: what the painters of the picture generator share: fonts, colours, blank pictures and
// the artwork from the icon sets.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace cinco::paint {

// Artwork comes in through Art, which loads a PNG once, trims its empty margin and caches it, and
// drawArt fits that image into a box given in the painter's coordinates. A painter starts from
// blankPicture and calls inPictureUnits before it draws, so one set of coordinates serves every
// output size. An unknown picture name or an unreadable artwork file ends the tool through fail,
// so callers get no error value to check.
[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "paint_pictures: %s\n", qPrintable(message));
    std::exit(1);
}

QColor rgb(std::uint32_t value) {
    return QColor::fromRgb(QRgb(0xFF000000u | value));
}

const Picture& picture(const char* name) {
    const Picture* found = findPicture(QString::fromLatin1(name));
    if (!found)
        fail(QStringLiteral("no picture named %1").arg(QLatin1StringView(name)));
    return *found;
}

// The window scales the axes by sx and sy, and the ratio undoes the difference. A 100 × 100
// picture stretched to 200 × 100 has sx = 2 and sy = 1, so shapes are painted at 0.5 of their
// width.
double screenWiden(const Picture& pic) {
    if (pic.fit != Fit::Stretch)
        return 1.0;
    const double sx = double(pic.control.width) / pic.image.width;
    const double sy = double(pic.control.height) / pic.image.height;
    return sy / sx;
}

QImage blankPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels, so the fill has to come before any
    // painting.
    image.fill(Qt::white);
    return image;
}

void inPictureUnits(QPainter& p, const Picture& pic, QSize size) {
    p.scale(double(size.width()) / pic.image.width, double(size.height()) / pic.image.height);
}

QFont font(const QString& family, int pixels, bool bold) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The reference points into the cache, and a later insert may move its entries. Use it before
// asking for another name, as the calls to drawArt do.
const QImage& Art::operator()(const QString& name) {
    auto it = cache_.find(name);
    if (it != cache_.end())
        return *it;
    const QString path = QDir(dir_).filePath(name + QStringLiteral(".png"));
    QImage image(path);
    if (image.isNull())
        fail(QStringLiteral("cannot read %1").arg(path));
    // trimmed reads each pixel as a 32-bit QRgb, so the conversion must come first.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return *cache_.insert(name, trimmed(image));
}

QImage Art::trimmed(const QImage& image) {
    // The bounds start inside out, so the first visible pixel sets all four, and right stays -1
    // when there is none.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return image;
    // Both bounds are inclusive: left 10 and right 19 make a width of 10.
    return image.copy(left, top, right - left + 1, bottom - top + 1);
}

QRectF drawArt(QPainter& p, const QImage& art, const QRectF& box, Qt::Alignment align) {
    // The smaller ratio makes both sides fit: 200 × 100 artwork in a 50 × 50 box gets 0.25 and
    // becomes 50 × 25.
    const double s = std::min(box.width() / art.width(), box.height() / art.height());
    QRectF target(0, 0, art.width() * s, art.height() * s);
    double x = box.x() + (box.width() - target.width()) / 2;
    if (align & Qt::AlignLeft)
        x = box.x();
    else if (align & Qt::AlignRight)
        x = box.right() - target.width();
    double y = box.y() + (box.height() - target.height()) / 2;
    if (align & Qt::AlignTop)
        y = box.y();
    else if (align & Qt::AlignBottom)
        y = box.bottom() - target.height();
    target.moveTo(x, y);

    // mapRect gives an upright rectangle, so scaling and moving carry over to the artwork but a
    // rotation would not.
    const QRectF device = p.transform().mapRect(target);
    const QImage scaled = art.scaled(std::max(1, int(std::lround(device.width()))),
                                     std::max(1, int(std::lround(device.height()))),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.save();
    // The scaled copy already has its device size, so the painter's transform must not apply
    // again.
    p.resetTransform();
    p.drawImage(QPoint(int(std::lround(device.x())), int(std::lround(device.y()))), scaled);
    p.restore();
    return target;
}

} // namespace cinco::paint
