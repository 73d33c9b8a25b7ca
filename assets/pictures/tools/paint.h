// paint.h: what the painters of the picture generator share: fonts, colours, blank pictures,
// seeded dice and the artwork from the icon sets.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "pictures.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace cinco::paint {

inline const QString kSans = QStringLiteral("Liberation Sans");
inline const QString kMono = QStringLiteral("Liberation Mono");

// Prints the message and ends the tool with status 1.
[[noreturn]] void fail(const QString& message);

QColor rgb(std::uint32_t value);

// The picture bound to a control name; fails for a name that has none.
const Picture& picture(const char* name);

// How much wider than tall a shape must be drawn in the picture so that it
// looks right once the window stretches the picture to its control.
double screenWiden(const Picture& pic);

// A white picture `size` pixels large: the picture's own size, or a rendition's.
QImage blankPicture(QSize size);

// Scales the painter so that its coordinates are the picture's own pixels on an
// image of any size: each painter draws in those, at every size it paints.
void inPictureUnits(QPainter& p, const Picture& pic, QSize size);

QFont font(const QString& family, int pixels, bool bold = false);

// Small deterministic random source, so every run paints the same pixels.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    double unit() { return double(next() >> 11) / 9007199254740992.0; }
    double range(double low, double high) { return low + (high - low) * unit(); }
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t state_;
};

// The artwork rendered from the icon sets, read once from its folder.
class Art {
public:
    explicit Art(QString dir) : dir_(std::move(dir)) {}

    // The named artwork, trimmed to its visible pixels.
    const QImage& operator()(const QString& name);

private:
    static QImage trimmed(const QImage& image);

    QString dir_;
    QHash<QString, QImage> cache_;
};

// Draws artwork as large as fits in `box` (in the painter's coordinates, which
// may be stretched), keeping its look. The artwork is scaled once, straight to
// device pixels, so that downscaling averages instead of skipping pixels.
QRectF drawArt(QPainter& p, const QImage& art, const QRectF& box,
               Qt::Alignment align = Qt::AlignCenter);

} // namespace cinco::paint
