// Maintainer's tool: paints the level pictures, the application icon and the
// contact sheet from the tables of cases, with artwork rendered by ./generate.
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cases.h"
#include "layout.h"
#include "pictures.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace cinco;
namespace C = cinco::cases;
namespace L = cinco::layout;

const QString kSans = QStringLiteral("Liberation Sans");
const QString kMono = QStringLiteral("Liberation Mono");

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

// How much wider than tall a shape must be drawn in the picture so that it
// looks right once the window stretches the picture to its control.
double screenWiden(const Picture& pic) {
    if (pic.fit != Fit::Stretch)
        return 1.0;
    const double sx = double(pic.control.width) / pic.image.width;
    const double sy = double(pic.control.height) / pic.image.height;
    return sy / sx;
}

QImage blankPicture(const Picture& pic) {
    QImage image(pic.image.width, pic.image.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QFont font(const QString& family, int pixels, bool bold = false) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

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

// --- artwork from the icon sets -------------------------------------------

class Art {
public:
    explicit Art(QString dir) : dir_(std::move(dir)) {}

    // The named artwork, trimmed to its visible pixels.
    const QImage& operator()(const QString& name) {
        auto it = cache_.find(name);
        if (it != cache_.end())
            return *it;
        const QString path = QDir(dir_).filePath(name + QStringLiteral(".png"));
        QImage image(path);
        if (image.isNull())
            fail(QStringLiteral("cannot read %1").arg(path));
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return *cache_.insert(name, trimmed(image));
    }

private:
    static QImage trimmed(const QImage& image) {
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
        return image.copy(left, top, right - left + 1, bottom - top + 1);
    }

    QString dir_;
    QHash<QString, QImage> cache_;
};

// Draws artwork as large as fits in `box` (in the painter's coordinates, which
// may be stretched), keeping its look. The artwork is scaled once, straight to
// device pixels, so that downscaling averages instead of skipping pixels.
QRectF drawArt(QPainter& p, const QImage& art, const QRectF& box,
               Qt::Alignment align = Qt::AlignCenter) {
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

    const QRectF device = p.transform().mapRect(target);
    const QImage scaled = art.scaled(std::max(1, int(std::lround(device.width()))),
                                     std::max(1, int(std::lround(device.height()))),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.save();
    p.resetTransform();
    p.drawImage(QPoint(int(std::lround(device.x())), int(std::lround(device.y()))), scaled);
    p.restore();
    return target;
}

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

// --- img_lv0: ellipses and faces ----------------------------------------

void paintSmilingFace(QPainter& p, const QRectF& box) {
    const QColor gold = rgb(C::kSmileRgb);
    const QPointF c = box.center();
    p.setPen(QPen(gold, 4));
    p.setBrush(Qt::white);
    p.drawEllipse(box.adjusted(2, 2, -2, -2));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(QPointF(c.x() - 14, c.y() - 11), 5, 7);
    p.drawEllipse(QPointF(c.x() + 14, c.y() - 11), 5, 7);
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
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
    p.drawArc(QRectF(c.x() - 22, c.y() + 12, 44, 44), 25 * 16, 130 * 16);
}

QImage paintColourRows() {
    QImage image = blankPicture(picture("img_lv0"));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < int(C::kColourRows.size()); ++row) {
        const C::ColourRow& cases = C::kColourRows[row];
        for (int column = 0; column < 3; ++column) {
            const L::Box b = L::ellipseBox(row, column);
            p.setPen(QPen(rgb(C::kEllipseOutlineRgb), 1.5));
            p.setBrush(rgb(C::fillRgb(cases.ellipses[column])));
            p.drawEllipse(QRectF(b.x + 0.75, b.y + 0.75, b.width - 1.5, b.height - 1.5));
        }
        const L::Box f = L::faceBox(row);
        const QRectF face(f.x, f.y, f.width, f.height);
        if (cases.face == C::Face::Smiling)
            paintSmilingFace(p, face);
        else
            paintFrowningFace(p, face);
    }
    return image;
}

// --- img_lv1 and img_lv2: fruit mixtures ---------------------------------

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
    const double d = r * std::sqrt(0.5);
    p.drawLine(QPointF(centre.x() - d, centre.y() - d), QPointF(centre.x() + d, centre.y() + d));
}

void paintArrow(QPainter& p, double left, double right, double y) {
    const QColor grey(0xC4, 0xC4, 0xC4);
    p.setPen(QPen(grey, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(left, y), QPointF(right - 6, y));
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    QPolygonF head;
    head << QPointF(right, y) << QPointF(right - 13, y - 9) << QPointF(right - 13, y + 9);
    p.drawPolygon(head);
}

template <std::size_t N>
QImage paintMixtures(const char* name, const std::array<C::Mixture<N>, 5>& rows,
                     const L::MixtureLayout& layout, Art& art) {
    const Picture& pic = picture(name);
    QImage image = blankPicture(pic);
    const double widen = screenWiden(pic);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Thin rules between the rows help the eye along a row.
    p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 2));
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
            const double cx = layout.fruitCentreX[i] / widen;
            drawArt(p, art(fruitArt(rows[row].fruits[i])),
                    QRectF(cx - h / 2, cy - h / 2, h, h).adjusted(4, 4, -4, -4));
        }
        paintArrow(p, layout.arrowLeft / widen, layout.arrowRight / widen, cy);
        const double diameter = std::min(h, layout.signWidth / widen);
        paintSign(p, art, QPointF(layout.signCentreX / widen, cy), diameter, rows[row].sign);
    }
    return image;
}

// --- img_lv3: the insect table -------------------------------------------

QImage paintInsectTable() {
    QImage image = blankPicture(picture("img_lv3"));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Faint cell borders along the bottom edge, where the sheet was cut.
    const QColor faint(0xDD, 0xDD, 0xDD);
    const int bottom = image.height() - 1;
    p.setPen(QPen(faint, 1));
    p.drawLine(0, bottom, image.width() - 1, bottom);
    for (int x : {92, 189, 286, 382, 478})
        p.drawLine(x, bottom - 6, x, bottom);

    const QFont f = font(kSans, L::kTableFontPixels);
    const QFontMetricsF metrics(f);
    p.setFont(f);
    p.setPen(Qt::black);
    auto baseline = [&](int row) {
        return L::tableRowTop(row) + (L::kTableRowPitch + metrics.ascent() - metrics.descent()) / 2;
    };
    auto text = [&](double x, int row, const QString& s) {
        p.drawText(QPointF(x, baseline(row)), s);
    };

    // "Inseto" spans the three insect columns.
    const QString inseto = QStringLiteral("Inseto");
    const double spanLeft = L::kTableColumnLeft[0];
    const double spanRight =
        L::kTableColumnLeft[2] + metrics.horizontalAdvance(QStringLiteral("M"));
    text((spanLeft + spanRight - metrics.horizontalAdvance(inseto)) / 2, 0, inseto);
    text(L::kTableColumnLeft[3], 0, QStringLiteral("Destruido"));

    for (int i = 0; i < int(C::kPlots.size()); ++i) {
        const C::Plot& plot = C::kPlots[i];
        for (int column = 0; column < 3; ++column)
            text(L::kTableColumnLeft[column], i + 1, QString(QChar(plot.insects[column])));
        text(L::kTableColumnLeft[3], i + 1,
             plot.destroyed ? QStringLiteral("SIM") : QStringLiteral("NAO"));
    }
    for (const C::StrayLetter& stray : C::kStrayLetters)
        text(stray.x, int(stray.plot) + 1, QString(QChar(stray.letter)));
    return image;
}

// --- img_lv4: the photographs --------------------------------------------
// Each photograph is painted in a space as wide as it will look on screen:
// `size` below is in those units.

void fillRect(QPainter& p, const QRectF& r, const QColor& c) {
    p.fillRect(r, c);
}

void paintOrchard(QPainter& p, QSizeF size, Art& art) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h * 0.55), QColor(0xA9, 0xD8, 0xF2));
    fillRect(p, QRectF(0, h * 0.38, w, h * 0.2), QColor(0xC6, 0xE6, 0xF6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9C, 0xCB, 0x7A));
    p.drawEllipse(QRectF(-w * 0.2, h * 0.42, w * 0.8, h * 0.3));
    p.drawEllipse(QRectF(w * 0.35, h * 0.44, w * 0.9, h * 0.3));
    fillRect(p, QRectF(0, h * 0.55, w, h * 0.45), QColor(0x6C, 0xB2, 0x56));
    p.setBrush(QColor(0x61, 0xA4, 0x4C));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(0, h * (0.66 + 0.12 * i), w, h * 0.035));

    const QImage& tree = art(QStringLiteral("deciduous-tree"));
    Dice dice(7);
    auto apples = [&](const QRectF& drawn, int count, double radius) {
        std::vector<QPointF> placed;
        for (int tries = 0; tries < 400 && int(placed.size()) < count; ++tries) {
            const double u = dice.range(0.1, 0.9), v = dice.range(0.08, 0.68);
            // Only on leaves, well inside the canopy.
            bool onLeaves = true;
            for (auto [du, dv] :
                 {std::pair{0.0, 0.0}, {0.06, 0.0}, {-0.06, 0.0}, {0.0, 0.06}, {0.0, -0.06}}) {
                const QRgb px = tree.pixel(int((u + du) * (tree.width() - 1)),
                                           int(std::clamp(v + dv, 0.0, 1.0) * (tree.height() - 1)));
                if (qAlpha(px) < 250 || qGreen(px) < qRed(px) + 30)
                    onLeaves = false;
            }
            const QPointF at(drawn.x() + u * drawn.width(), drawn.y() + v * drawn.height());
            for (const QPointF& other : placed) {
                if (QLineF(at, other).length() < radius * 3)
                    onLeaves = false;
            }
            if (onLeaves)
                placed.push_back(at);
        }
        for (const QPointF& at : placed) {
            p.setPen(QPen(QColor(0x8A, 0x12, 0x10), radius * 0.25));
            p.setBrush(QColor(0xE0, 0x1E, 0x1A));
            p.drawEllipse(at, radius, radius);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xFF, 0x9E, 0x94));
            p.drawEllipse(at + QPointF(-radius * 0.35, -radius * 0.35), radius * 0.3, radius * 0.3);
        }
    };
    // A back row of small trees, then a front row of large ones.
    for (int i = 0; i < 5; ++i) {
        const double cx = w * (0.1 + 0.2 * i);
        const QRectF drawn = drawArt(p, tree, QRectF(cx - h * 0.25, h * 0.2, h * 0.5, h * 0.42),
                                     Qt::AlignHCenter | Qt::AlignBottom);
        apples(drawn, 6, h * 0.022);
    }
    for (int i = 0; i < 3; ++i) {
        const double cx = w * (0.18 + 0.32 * i);
        const QRectF drawn = drawArt(p, tree, QRectF(cx - h * 0.4, h * 0.12, h * 0.8, h * 0.84),
                                     Qt::AlignHCenter | Qt::AlignBottom);
        apples(drawn, 10, h * 0.034);
    }
    for (auto [x, y] : {std::pair{0.33, 0.93}, {0.66, 0.9}, {0.72, 0.95}}) {
        p.setPen(QPen(QColor(0x8A, 0x12, 0x10), 1));
        p.setBrush(QColor(0xE0, 0x1E, 0x1A));
        p.drawEllipse(QPointF(w * x, h * y), h * 0.03, h * 0.026);
    }
}

// The cat artwork in grey, with its stripes kept: a grey tabby.
QImage greyTabby(const QImage& cat) {
    QImage grey = cat.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb px = line[x];
            const double luma = 0.299 * qRed(px) + 0.587 * qGreen(px) + 0.114 * qBlue(px);
            const double v = std::clamp((luma - 150.0) * 1.7 + 128.0, 20.0, 235.0);
            line[x] = qRgba(int(v * 0.97), int(v), int(std::min(255.0, v * 1.05)), qAlpha(px));
        }
    }
    return grey.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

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
    static const QImage tabby = greyTabby(art(QStringLiteral("cat")));
    drawArt(p, tabby, QRectF(w * 0.1, h * 0.06, w * 0.8, h * 0.85),
            Qt::AlignHCenter | Qt::AlignBottom);
}

void paintComputer(QPainter& p, QSizeF size, Art& art) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h), QColor(0xE2, 0xE8, 0xEE));
    fillRect(p, QRectF(0, h * 0.7, w, h * 0.3), QColor(0xB3, 0x80, 0x53));
    fillRect(p, QRectF(0, h * 0.7, w, h * 0.03), QColor(0xC9, 0x98, 0x6B));
    fillRect(p, QRectF(0, h * 0.93, w, h * 0.07), QColor(0x8E, 0x60, 0x3B));

    // Tower, standing on the desk to the right of the monitor.
    const QRectF tower(w * 0.71, h * 0.2, w * 0.19, h * 0.62);
    p.setPen(QPen(QColor(0x22, 0x25, 0x2A), 1.2));
    p.setBrush(QColor(0x3A, 0x3F, 0x47));
    p.drawRoundedRect(tower, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4B, 0x52, 0x5C));
    p.drawRoundedRect(tower.adjusted(4, 4, -4, -4), 2, 2);
    p.setBrush(QColor(0x1E, 0x21, 0x25));
    for (int i = 0; i < 2; ++i)
        p.drawRect(QRectF(tower.x() + 7, tower.y() + 12 + i * 11, tower.width() - 14, 6));
    p.setBrush(QColor(0x3D, 0xA5, 0xFF));
    p.drawEllipse(QPointF(tower.center().x(), tower.y() + tower.height() * 0.55), 3.2, 3.2);
    p.setPen(QPen(QColor(0x2C, 0x30, 0x36), 1.2));
    for (int i = 0; i < 4; ++i) {
        const double y = tower.y() + tower.height() * (0.72 + 0.06 * i);
        p.drawLine(QPointF(tower.x() + 8, y), QPointF(tower.right() - 8, y));
    }

    drawArt(p, art(QStringLiteral("desktop-computer")),
            QRectF(w * 0.03, h * 0.1, w * 0.64, h * 0.84), Qt::AlignHCenter | Qt::AlignBottom);
    drawArt(p, art(QStringLiteral("computer-mouse")), QRectF(w * 0.59, h * 0.75, w * 0.1, h * 0.17),
            Qt::AlignHCenter | Qt::AlignBottom);
}

// A face made of green falling code: the brightness of each character comes
// from a soft grey mask of a face, over a few ordinary falling trails.
void paintCodeFace(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h), Qt::black);

    const QRect device = p.transform().mapRect(QRectF(0, 0, w, h)).toAlignedRect();
    QImage mask(device.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setTransform(QTransform::fromScale(p.transform().m11(), p.transform().m22()));
        m.setPen(Qt::NoPen);
        const double cx = w / 2, u = h / 164.0;
        auto grey = [](int v) { return QColor(v, v, v); };
        m.setBrush(grey(95));
        m.drawEllipse(QPointF(cx, 205 * u), 112 * u, 52 * u); // shoulders
        m.setBrush(grey(120));
        m.drawRect(QRectF(cx - 20 * u, 118 * u, 40 * u, 50 * u)); // neck
        m.setBrush(grey(150));
        m.drawEllipse(QPointF(cx - 46 * u, 76 * u), 8 * u, 15 * u); // ears
        m.drawEllipse(QPointF(cx + 46 * u, 76 * u), 8 * u, 15 * u);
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
        const int head = dice.below(rows + 8);
        const int trail = dice.below(3) == 0 ? 0 : 4 + dice.below(10);
        for (int r = 0; r < rows; ++r) {
            const QChar ch = glyphs.at(dice.below(int(glyphs.size())));
            const QPointF centre((c + 0.5) * cellW, (r + 0.5) * cellH);
            const QPoint at = p.transform().map(centre).toPoint();
            const int mx = std::clamp(at.x(), 0, mask.width() - 1);
            const int my = std::clamp(at.y(), 0, mask.height() - 1);
            const double face = mask.constScanLine(my)[mx] / 255.0;
            double rain = 0;
            if (r <= head && head - r < trail)
                rain = 1.0 - double(head - r) / trail;
            const double b = std::max(std::min(1.0, face * 1.25), rain * 0.35);
            if (b < 0.07)
                continue;
            QColor colour = QColor::fromRgbF(float(0.55 * b * b), float(0.3 + 0.7 * b),
                                             float(0.25 + 0.45 * b * b));
            if (r == head && face < 0.4)
                colour = QColor(0xC8, 0xFF, 0xD2);
            p.setPen(colour);
            p.drawText(QRectF(c * cellW, r * cellH, cellW, cellH), Qt::AlignCenter, QString(ch));
        }
    }
}

// One half of a cut apple seen face on: red skin round cream flesh, core and pips.
void paintAppleHalf(QPainter& p, QPointF centre, double radius, double angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.scale(radius, radius);
    QPainterPath outline;
    outline.moveTo(0, -0.72);
    outline.cubicTo(0.25, -1.02, 0.98, -0.98, 1.0, -0.22);
    outline.cubicTo(1.02, 0.45, 0.6, 0.98, 0.25, 0.96);
    outline.cubicTo(0.12, 0.95, 0.06, 0.9, 0, 0.9);
    outline.cubicTo(-0.06, 0.9, -0.12, 0.95, -0.25, 0.96);
    outline.cubicTo(-0.6, 0.98, -1.02, 0.45, -1.0, -0.22);
    outline.cubicTo(-0.98, -0.98, -0.25, -1.02, 0, -0.72);
    p.setPen(QPen(QColor(0x6B, 0x3A, 0x1E), 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -0.72), QPointF(0.08, -1.12)); // stem
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x16, 0x2A));
    p.drawPath(outline);
    p.setBrush(QColor(0xFB, 0xEE, 0xC8));
    p.drawPath(QTransform::fromScale(0.87, 0.87).translate(0, 0.03).map(outline));
    QPainterPath core;
    core.moveTo(0, -0.5);
    core.cubicTo(0.28, -0.3, 0.28, 0.35, 0, 0.55);
    core.cubicTo(-0.28, 0.35, -0.28, -0.3, 0, -0.5);
    p.setPen(QPen(QColor(0xD6, 0xB8, 0x6E), 0.03));
    p.setBrush(QColor(0xF0, 0xDC, 0x9E));
    p.drawPath(core);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4E, 0x2A, 0x12));
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(side * 0.08, 0.02);
        p.rotate(side * 12);
        p.drawEllipse(QPointF(0, 0), 0.06, 0.12);
        p.restore();
    }
    p.restore();
}

void paintCutApples(QPainter& p, QSizeF size, Art& art) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h), QColor(0xF3, 0xED, 0xE4));
    fillRect(p, QRectF(0, h * 0.45, w, h * 0.55), QColor(0xD9, 0xAE, 0x7C));
    p.setPen(QPen(QColor(0xCB, 0x9E, 0x6C), 1.2));
    for (double y : {0.55, 0.68, 0.8, 0.92})
        p.drawLine(QPointF(0, h * y), QPointF(w, h * y + 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 38));
    p.drawEllipse(QRectF(w * 0.02, h * 0.82, w * 0.96, h * 0.1));
    const QImage& apple = art(QStringLiteral("red-apple"));
    drawArt(p, apple, QRectF(w * 0.02, h * 0.18, w * 0.32, h * 0.6), Qt::AlignBottom);
    drawArt(p, apple, QRectF(w * 0.16, h * 0.3, w * 0.36, h * 0.6), Qt::AlignBottom);
    paintAppleHalf(p, QPointF(w * 0.64, h * 0.6), h * 0.22, -8);
    paintAppleHalf(p, QPointF(w * 0.86, h * 0.63), h * 0.2, 10);
}

void paintCatFoodBowl(QPainter& p, QSizeF size) {
    const double w = size.width(), h = size.height();
    fillRect(p, QRectF(0, 0, w, h), QColor(0xEE, 0xE8, 0xDE));
    p.setPen(QPen(QColor(0xD8, 0xCF, 0xC1), 1.5));
    for (double y = h * 0.18; y < h; y += h * 0.27)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    for (double x = w * 0.1; x < w; x += w * 0.3)
        p.drawLine(QPointF(x, 0), QPointF(x, h));

    const double cx = w / 2, rimY = h * 0.44, rx = w * 0.42, ry = h * 0.15;
    const double baseY = h * 0.86, baseRx = w * 0.27, baseRy = h * 0.05;
    p.setPen(Qt::NoPen);
    QRadialGradient shade(QPointF(cx, baseY + 2), rx);
    shade.setColorAt(0, QColor(0, 0, 0, 70));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shade);
    p.drawEllipse(QPointF(cx, baseY + 2), rx * 1.05, baseRy * 2.4);

    QLinearGradient metal(cx - rx, 0, cx + rx, 0);
    metal.setColorAt(0.0, QColor(0x6E, 0x75, 0x7D));
    metal.setColorAt(0.22, QColor(0xD5, 0xDA, 0xDF));
    metal.setColorAt(0.36, QColor(0xFA, 0xFB, 0xFC));
    metal.setColorAt(0.55, QColor(0xA3, 0xAA, 0xB2));
    metal.setColorAt(0.8, QColor(0xE2, 0xE6, 0xEA));
    metal.setColorAt(1.0, QColor(0x63, 0x6A, 0x72));
    QPainterPath body;
    body.moveTo(cx - rx, rimY);
    body.cubicTo(cx - rx * 0.96, rimY + h * 0.22, cx - baseRx - 10, baseY - 4, cx - baseRx, baseY);
    body.arcTo(QRectF(cx - baseRx, baseY - baseRy, baseRx * 2, baseRy * 2), 180, 180);
    body.cubicTo(cx + baseRx + 10, baseY - 4, cx + rx * 0.96, rimY + h * 0.22, cx + rx, rimY);
    body.arcTo(QRectF(cx - rx, rimY - ry, rx * 2, ry * 2), 0, -180);
    p.setBrush(metal);
    p.drawPath(body);

    // A paw print pressed into the side.
    p.setBrush(QColor(0x7C, 0x84, 0x8C, 150));
    const QPointF paw(cx + rx * 0.05, rimY + h * 0.27);
    p.drawEllipse(paw, 8.5, 7);
    for (auto [dx, dy] : {std::pair{-9.5, -7.0}, {-3.5, -11.5}, {3.5, -11.5}, {9.5, -7.0}})
        p.drawEllipse(paw + QPointF(dx, dy), 3.2, 3.8);

    // Inside of the bowl, then the heap of kibble in it.
    QLinearGradient inner(cx - rx, 0, cx + rx, 0);
    inner.setColorAt(0, QColor(0xB8, 0xBE, 0xC4));
    inner.setColorAt(0.5, QColor(0x7E, 0x86, 0x8E));
    inner.setColorAt(1, QColor(0xC9, 0xCE, 0xD3));
    p.setBrush(inner);
    p.drawEllipse(QPointF(cx, rimY), rx - 3, ry - 2);

    QPainterPath heap;
    heap.addEllipse(QPointF(cx, rimY + 2), rx - 8, ry - 5);
    QPainterPath mound;
    mound.addEllipse(QPointF(cx, rimY), rx * 0.8, ry * 2.0);
    QPainterPath upper;
    upper.addRect(QRectF(0, 0, w, rimY + 2));
    heap = heap.united(mound.intersected(upper));
    p.save();
    p.setClipPath(heap);
    p.fillPath(heap, QColor(0x5A, 0x33, 0x17));
    static const QColor browns[] = {QColor(0x8B, 0x55, 0x2A), QColor(0xA5, 0x62, 0x31),
                                    QColor(0x6E, 0x40, 0x1E), QColor(0xBF, 0x7C, 0x3C),
                                    QColor(0x94, 0x4E, 0x22)};
    Dice dice(5);
    struct Piece {
        QPointF at;
        double r;
        double angle;
        int colour;
        bool cross;
    };
    std::vector<Piece> pieces;
    const QRectF bounds = heap.boundingRect();
    for (int i = 0; i < 260; ++i) {
        const QPointF at(dice.range(bounds.left(), bounds.right()),
                         dice.range(bounds.top(), bounds.bottom()));
        if (heap.contains(at))
            pieces.push_back(
                {at, dice.range(3.6, 5.2), dice.range(0, 180), dice.below(5), dice.below(4) == 0});
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.at.y() < b.at.y(); });
    for (const Piece& piece : pieces) {
        p.save();
        p.translate(piece.at);
        p.rotate(piece.angle);
        p.setPen(QPen(QColor(0x3E, 0x22, 0x0E), 0.7));
        p.setBrush(browns[piece.colour]);
        if (piece.cross) {
            QPainterPath cross;
            cross.addRoundedRect(QRectF(-piece.r, -piece.r * 0.38, piece.r * 2, piece.r * 0.76),
                                 1.5, 1.5);
            cross.addRoundedRect(QRectF(-piece.r * 0.38, -piece.r, piece.r * 0.76, piece.r * 2),
                                 1.5, 1.5);
            p.drawPath(cross.simplified());
        } else {
            p.drawEllipse(QPointF(0, 0), piece.r, piece.r * 0.8);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 190, 90));
        p.drawEllipse(QPointF(-piece.r * 0.3, -piece.r * 0.3), piece.r * 0.28, piece.r * 0.22);
        p.restore();
    }
    p.restore();

    // The rim, in front of the food.
    QLinearGradient rimShine(cx - rx, 0, cx + rx, 0);
    rimShine.setColorAt(0, QColor(0x8A, 0x91, 0x99));
    rimShine.setColorAt(0.35, QColor(0xFF, 0xFF, 0xFF));
    rimShine.setColorAt(0.7, QColor(0xC3, 0xC9, 0xCF));
    rimShine.setColorAt(1, QColor(0x7A, 0x81, 0x89));
    p.setPen(QPen(QBrush(rimShine), 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - rx, rimY - ry, rx * 2, ry * 2), 0, -180 * 16);
    p.setPen(QPen(QBrush(rimShine), 3));
    p.drawArc(QRectF(cx - rx, rimY - ry, rx * 2, ry * 2), 0, 180 * 16);
}

QImage paintPhotoPairs(Art& art) {
    const Picture& pic = picture("img_lv4");
    QImage image = blankPicture(pic);
    const double widen = screenWiden(pic);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    auto paintPhoto = [&](C::Photo photo, const L::Box& box) {
        QImage shot(box.width, box.height, QImage::Format_RGB32);
        shot.fill(Qt::white);
        QPainter s(&shot);
        s.setRenderHint(QPainter::Antialiasing);
        s.setRenderHint(QPainter::TextAntialiasing);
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
        p.drawImage(box.x, box.y, shot);
        p.setPen(QPen(QColor(0x8C, 0x8C, 0x8C), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1));
    };
    auto paintMark = [&](const QString& mark, const L::Box& box) {
        p.save();
        p.scale(widen, 1.0);
        p.setFont(font(kSans, 72, true));
        p.setPen(QColor(0x1E, 0x1E, 0x1E));
        p.drawText(QRectF(box.x / widen, box.y, box.width / widen, box.height), Qt::AlignCenter,
                   mark);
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

// --- img_final, the icon and the contact sheet ----------------------------

QImage paintDetective(Art& art) {
    const Picture& pic = picture("img_final");
    QImage image = blankPicture(pic);
    const double widen = screenWiden(pic);
    QPainter p(&image);
    p.scale(widen, 1.0);
    const double w = pic.image.width / widen, h = pic.image.height;
    drawArt(p, art(QStringLiteral("sherlock-holmes")),
            QRectF(w * 0.08, h * 0.05, w * 0.84, h * 0.9));
    return image;
}

QImage paintIcon(Art& art) {
    QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    drawArt(p, art(QStringLiteral("puzzle-piece")), QRectF(0, 0, 54, 54));
    drawArt(p, art(QStringLiteral("magnifying-glass-tilted-left")), QRectF(25, 25, 39, 39));
    return icon;
}

QImage paintContactSheet(const QHash<QString, QImage>& pictures) {
    const int pad = 24, label = 30, cellW = 491, cellH = 377;
    QImage sheet(3 * (cellW + pad) + pad, 2 * (cellH + label + pad) + pad, QImage::Format_RGB32);
    sheet.fill(QColor(0x3A, 0x40, 0x48));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font(kSans, 15, true));
    for (int i = 0; i < int(kPictures.size()); ++i) {
        const Picture& pic = kPictures[i];
        const QString name = QLatin1StringView(pic.controlName);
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
        p.drawImage(QPoint(control.x(), control.y()),
                    pictures.value(name).scaled(shown.width, shown.height, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
    }
    return sheet;
}

void save(const QImage& image, const QString& path, QImage::Format format) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    writer.setQuality(0); // smallest file; PNG stays lossless
    if (!writer.write(image.convertToFormat(format)))
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    std::printf("wrote %s\n", qPrintable(QDir::cleanPath(path)));
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Paints the level pictures of Cinco Pistas."));
    cli.addHelpOption();
    const QCommandLineOption artOpt(QStringLiteral("art"), QStringLiteral("Rendered artwork."),
                                    QStringLiteral("dir"));
    const QCommandLineOption fontsOpt(QStringLiteral("fonts"), QStringLiteral("Liberation fonts."),
                                      QStringLiteral("dir"),
                                      QStringLiteral("/usr/share/fonts/truetype/liberation"));
    const QCommandLineOption picturesOpt(QStringLiteral("pictures"),
                                         QStringLiteral("Where the six PNGs go."),
                                         QStringLiteral("dir"));
    const QCommandLineOption iconOpt(QStringLiteral("icon"), QStringLiteral("Icon PNG to write."),
                                     QStringLiteral("file"));
    const QCommandLineOption sheetOpt(QStringLiteral("sheet"),
                                      QStringLiteral("Contact sheet PNG to write."),
                                      QStringLiteral("file"));
    cli.addOptions({artOpt, fontsOpt, picturesOpt, iconOpt, sheetOpt});
    cli.process(app);
    for (const auto& required : {artOpt, picturesOpt, iconOpt, sheetOpt}) {
        if (!cli.isSet(required))
            fail(QStringLiteral("--%1 is required").arg(required.names().constFirst()));
    }

    for (const char* file :
         {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationMono-Regular.ttf"}) {
        const QString path = QDir(cli.value(fontsOpt)).filePath(QLatin1StringView(file));
        if (QFontDatabase::addApplicationFont(path) < 0)
            fail(QStringLiteral("cannot load font %1").arg(path));
    }

    Art art(cli.value(artOpt));
    QHash<QString, QImage> pictures;
    pictures.insert(QStringLiteral("img_lv0"), paintColourRows());
    pictures.insert(QStringLiteral("img_lv1"),
                    paintMixtures("img_lv1", C::kThreeFruitRows, L::kThreeFruitLayout, art));
    pictures.insert(QStringLiteral("img_lv2"),
                    paintMixtures("img_lv2", C::kFourFruitRows, L::kFourFruitLayout, art));
    pictures.insert(QStringLiteral("img_lv3"), paintInsectTable());
    pictures.insert(QStringLiteral("img_lv4"), paintPhotoPairs(art));
    pictures.insert(QStringLiteral("img_final"), paintDetective(art));

    const QDir out(cli.value(picturesOpt));
    for (const Picture& pic : kPictures) {
        const QString name = QLatin1StringView(pic.controlName);
        const QImage& image = pictures.value(name);
        if (image.size() != QSize(pic.image.width, pic.image.height))
            fail(QStringLiteral("%1 came out at the wrong size").arg(name));
        save(image, out.filePath(name + QStringLiteral(".png")), QImage::Format_RGB888);
    }
    save(paintIcon(art), cli.value(iconOpt), QImage::Format_ARGB32);
    save(paintContactSheet(pictures), cli.value(sheetOpt), QImage::Format_RGB888);
    return 0;
}
