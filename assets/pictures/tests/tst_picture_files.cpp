// Tests of the committed picture files: their format, that each one shows its
// table of cases where the layout puts them, and that each rendition is its
// picture at its size on screen.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cases.h"
#include "form.h"
#include "layout.h"
#include "pictures.h"
#include "renditions.h"
#include "texts.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace C = cinco::cases;
namespace L = cinco::layout;

namespace {

// The defaults are values no valid PNG has, so a header that was not filled in cannot pass for a
// real one.
struct PngHeader {
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = -1;
    int colourType = -1; // 2: RGB, 6: RGBA
    int interlace = -1;  // 0: none
};

// The IHDR chunk, which a PNG must open with.
bool readHeader(const QByteArray& png, PngHeader& header) {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // 33 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, 13 of IHDR data and
    // 4 of checksum. The type therefore sits at offset 12, and once the size is checked every read
    // below stays inside the array.
    if (!png.startsWith(signature) || png.size() < 33 || png.mid(12, 4) != "IHDR")
        return false;
    // The data starts after signature, length and type: 8 + 4 + 4 = 16. PNG numbers are
    // big-endian. Bytes 10 and 11, the compression and filter methods, are passed over.
    const auto* ihdr = reinterpret_cast<const uchar*>(png.constData()) + 16;
    header.width = qFromBigEndian<quint32>(ihdr);
    header.height = qFromBigEndian<quint32>(ihdr + 4);
    header.bitDepth = ihdr[8];
    header.colourType = ihdr[9];
    header.interlace = ihdr[12];
    return true;
}

// A file that does not open gives the same empty array as an empty file. Callers find out through
// isEmpty() or through readHeader(), which refuses anything so short.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture as the game carries it: its original (density 0) or a rendition,
// and how far that is scaled from the original, whose pixels layout.h counts in.
struct Shot {
    QImage image;
    double sx = 1;
    double sy = 1;

    // Scales the two edges and takes the size from them, so boxes that touch in the original still
    // touch here. At 0.63, a box from 11 to 15 becomes 7 to 9, and its neighbour starts at 9.
    // Rounding the width by itself, 4 * 0.63 = 2.52 to 3, would end it at 10, inside the
    // neighbour.
    L::Box box(L::Box b) const {
        const int left = int(std::lround(b.left * sx)), top = int(std::lround(b.top * sy));
        return {left, top, int(std::lround(b.right() * sx)) - left,
                int(std::lround(b.bottom() * sy)) - top};
    }
    // A count of pixels made in the original, for the shot's area.
    int count(int original) const { return int(original * sx * sy); }
};

// The name must be one of kPictures, because the result of findPicture() is used without a check.
// Density 0 stands for the original, which has no "@Nx" name.
Shot picture(const char* controlName, int density) {
    const QString name = QString::fromLatin1(controlName);
    Shot shot;
    shot.image =
        QImage(density == 0 ? cinco::picturePath(name) : cinco::renditionPath(name, density))
            .convertToFormat(QImage::Format_RGB32);
    const cinco::Picture& pic = *cinco::findPicture(name);
    // Each direction has its own scale because a stretched picture changes shape: img_lv0@1x is
    // 401 / 637 = 0.63 across but 377 / 557 = 0.68 down.
    shot.sx = double(shot.image.width()) / pic.image.width;
    shot.sy = double(shot.image.height()) / pic.image.height;
    return shot;
}

// Rows for a probe of the pictures' content: the original and every rendition.
void addDensityRows() {
    QTest::addColumn<int>("density");
    QTest::newRow("original") << 0;
    for (const int density : cinco::kRenditionDensities)
        QTest::addRow("@%dx", density) << density;
}

// How two pictures of one size differ, channel by channel over every pixel.
struct Difference {
    double mean = 0;     // mean of the absolute differences, 0 to 255
    double farShare = 0; // share of pixels where some channel differs by more than 64
};

// Both images must have the same size: the loops run over the first one's and read the second at
// the same places without checking. rendition() makes sure of it by scaling the original to the
// size it has just compared.
Difference difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    qint64 far = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int dr = std::abs(qRed(p[col]) - qRed(q[col]));
            const int dg = std::abs(qGreen(p[col]) - qGreen(q[col]));
            const int db = std::abs(qBlue(p[col]) - qBlue(q[col]));
            sum += dr + dg + db;
            // A pixel counts once, by its worst channel: 65 off in red alone is far, 64 off in all
            // three is not. This catches small misplaced shapes that hardly move the mean.
            far += std::max({dr, dg, db}) > 64 ? 1 : 0;
        }
    }
    const double pixels = double(x.width()) * x.height();
    // The sum holds three channels a pixel, hence the 3; the share counts whole pixels.
    return {sum / (3 * pixels), double(far) / pixels};
}

// An RGB32 image gives its pixels with the alpha byte at 0xFF. Dropping it lets them compare equal
// to colours written as 0xRRGGBB.
QRgb rgbAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// The box is clipped to the image, so one that runs over the edge counts just the pixels inside,
// and one wholly outside counts none. The predicate gets the pixel with its alpha byte, so an
// exact comparison has to mask it, as faces() does.
int countPixels(const QImage& image, L::Box box, const std::function<bool(QRgb)>& match) {
    int n = 0;
    for (int y = std::max(0, box.top); y < std::min(image.height(), box.bottom()); ++y) {
        for (int x = std::max(0, box.left); x < std::min(image.width(), box.right()); ++x)
            n += match(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

// qGray() weighs the channels 11, 16 and 5 out of 32, so the hue matters: pure red gives 87 and
// counts as ink, pure green gives 127 and does not.
bool isInk(QRgb c) {
    return qGray(c) < 110;
}
// Each channel must be dark by itself, which keeps dark colours out: (0, 100, 0) has a grey of 34
// to 50 at most, enough for isInk(), but its green is over the limit here.
bool isGermInk(QRgb c) {
    return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80;
}
// Green must lead red by more than 60, which rules out white and greys, where the two are equal.
// The limit on red drops pale edge pixels blended with white: (150, 210, 150) fails, (40, 160, 60)
// passes.
bool isSignGreen(QRgb c) {
    return qGreen(c) > 120 && qGreen(c) - qRed(c) > 60 && qRed(c) < 100;
}

} // namespace

// The layout and the list of signs travel through the rows of germSigns_data(), which needs both
// types registered.
Q_DECLARE_METATYPE(L::MixtureLayout)
Q_DECLARE_METATYPE(std::vector<C::Sign>)

class PictureFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Run again with CINCO_TEST_LANGUAGE=en, every check reads the English pictures.
    void initTestCase() {
        // Qt Test runs initTestCase() before the other tests and skips them all if it fails, so a
        // language that use() refuses does not end in a run over the wrong pictures. Without the
        // variable the language stays as it is.
        if (const char* language = std::getenv("CINCO_TEST_LANGUAGE"))
            QVERIFY(cinco::text::use(language));
    }

    // A picture with words is painted in every language the game speaks, at its
    // own size and at each density.
    void everyLanguageHasItsWords() {
        // Looks for the exact file names rather than asking renditionPath(), which falls back to
        // the game's own language and would hide a missing picture.
        for (const std::string_view language : cinco::text::languages())
            for (const std::string_view name : cinco::kWordedPictures) {
                QStringList files{QString::fromStdString(
                    std::string(name) + cinco::languageSuffix(name, language) + ".png")};
                for (const int density : cinco::kRenditionDensities)
                    files << QString::fromStdString(
                        cinco::renditionFileName(name, density, language));
                for (const QString& file : files)
                    QVERIFY2(QFile::exists(QStringLiteral(":/pictures/") + file),
                             qPrintable(file + QStringLiteral(" is missing: paint it with "
                                                              "assets/pictures/tools/generate")));
            }
    }

    // The expected sizes come from kPictures, so replacing a picture by one of another size means
    // changing its entry there too.
    void embeddedPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (const cinco::Picture& p : cinco::kPictures) {
            QTest::newRow(p.controlName)
                << QString::fromLatin1(p.controlName) << p.image.width << p.image.height;
        }
    }

    // Reads the header from the raw bytes, because a decoded QImage no longer tells how the file
    // stored its pixels. picturePath() follows the language in use, so a worded picture must keep
    // one size in every language tested.
    void embeddedPicture() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        const QByteArray png = readAll(cinco::picturePath(name));
        QVERIFY2(!png.isEmpty(), "not in the resources");
        PngHeader header;
        QVERIFY(readHeader(png, header));
        QCOMPARE(header.width, quint32(width));
        QCOMPARE(header.height, quint32(height));
        QCOMPARE(header.bitDepth, 8);
        QCOMPARE(header.colourType, 2);
        QCOMPARE(header.interlace, 0);
        QImage image;
        QVERIFY(image.loadFromData(png, "PNG"));
        QCOMPARE(image.size(), QSize(width, height));
        // Colour type 2 does not settle this by itself: an RGB PNG may still name a transparent
        // colour in a tRNS chunk, and would then load with an alpha channel.
        QVERIFY(!image.hasAlphaChannel());
    }

    void rendition_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("density");
        for (const cinco::Picture& p : cinco::kPictures) {
            for (const int density : cinco::kRenditionDensities) {
                QTest::addRow("%s@%dx", p.controlName, density)
                    << QString::fromLatin1(p.controlName) << density;
            }
        }
    }

    // Each rendition is embedded at the size the window shows its picture, in
    // device pixels, and it is that picture: as the window drew the original,
    // stretched or fitted with smooth filtering, give or take the finer detail
    // painted at that size. A rendition of another picture, or of other cases,
    // differs by far more.
    void rendition() {
        QFETCH(QString, name);
        QFETCH(int, density);
        const cinco::Picture& pic = *cinco::findPicture(name);
        // The size on screen comes first, then the density: img_lv3 is fitted to 491 x 225, so its
        // @2x file must be 982 x 450, while img_lv0@2x is its stretched 401 x 377 doubled, 802 x
        // 754.
        const cinco::PicSize size = cinco::renditionSize(cinco::shownSize(pic), density);
        const QByteArray png = readAll(cinco::renditionPath(name, density));
        QVERIFY2(!png.isEmpty(), "not in the resources");
        PngHeader header;
        QVERIFY(readHeader(png, header));
        QCOMPARE(header.width, quint32(size.width));
        QCOMPARE(header.height, quint32(size.height));
        QCOMPARE(header.bitDepth, 8);
        QCOMPARE(header.colourType, 2);
        QCOMPARE(header.interlace, 0);
        QImage image;
        QVERIFY(image.loadFromData(png, "PNG"));

        // The aspect ratio is ignored here because shownSize() has already settled it; keeping it
        // would give a stretched picture another size than its rendition, and difference() needs
        // them equal.
        const QImage asDrawn =
            QImage(cinco::picturePath(name))
                .scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const Difference d = difference(image, asDrawn);
        // Logged for passing rows as well, so the distance to the two limits below can be seen
        // after repainting.
        qInfo("%s@%dx: mean difference %.2f, %.2f %% of pixels far off", qPrintable(name), density,
              d.mean, 100 * d.farShare);
        QVERIFY2(d.mean < 4, "too different from the picture as the window drew it");
        // For img_lv0@1x, 401 * 377 = 151177 pixels, this allows 3023 of them to be far off.
        QVERIFY2(d.farShare < 0.02, "too many pixels far from the picture");
    }

    void applicationIcon() {
        // The macro is a string literal given by the build and names the icon's file, which need
        // not be among the resources.
        const QByteArray png = readAll(QStringLiteral(CINCO_ICON_FILE));
        PngHeader header;
        QVERIFY(readHeader(png, header));
        QCOMPARE(header.width, 64u);
        QCOMPARE(header.height, 64u);
        QCOMPARE(header.bitDepth, 8);
        // Type 6 is RGB with alpha, which the icon needs for its transparent corners; the pictures
        // are held to type 2.
        QCOMPARE(header.colourType, 6);
        QCOMPARE(header.interlace, 0);
        QImage icon;
        QVERIFY(icon.loadFromData(png, "PNG"));
        QCOMPARE(qAlpha(icon.pixel(63, 0)), 0); // transparent round the artwork
        QCOMPARE(qAlpha(icon.pixel(32, 32)), 255);
    }

    // The browser edition's icons: the same drawing as the application icon, larger.
    void webIcons_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("192") << 192;
        QTest::newRow("512") << 512;
    }

    void webIcons() {
        QFETCH(int, size);
        const QByteArray png =
            readAll(QStringLiteral(CINCO_WEB_ICONS_DIR "/icon-%1.png").arg(size));
        PngHeader header;
        QVERIFY(readHeader(png, header));
        QCOMPARE(header.width, quint32(size));
        QCOMPARE(header.height, quint32(size));
        QCOMPARE(header.colourType, 6);
        QImage icon;
        QVERIFY(icon.loadFromData(png, "PNG"));
        // Both sizes shrink by a whole factor, 3 for 192 and 8 for 512. Both images are brought to
        // one format before their channels are compared.
        const QImage small = icon.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
        const QImage original =
            QImage(QStringLiteral(CINCO_ICON_FILE)).convertToFormat(QImage::Format_ARGB32);
        // Scaled down, it differs from the 64-pixel icon by a few levels at most on average.
        double difference = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb a = small.pixel(x, y), b = original.pixel(x, y);
                // Alpha counts like a colour, so a changed outline shows even where the colours
                // agree.
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        // The mean over 64 * 64 pixels of 4 channels, 16384 values in all, on the scale of 0 to
        // 255.
        difference /= 64.0 * 64 * 4;
        QVERIFY2(difference < 6, qPrintable(QStringLiteral("differs by %1").arg(difference)));
    }

    // The maskable icon: opaque, on the page's colour, the artwork inside the
    // circle of 80 % that every launcher's mask keeps.
    void maskableWebIcon() {
        const QByteArray png =
            readAll(QStringLiteral(CINCO_WEB_ICONS_DIR "/icon-maskable-512.png"));
        PngHeader header;
        QVERIFY(readHeader(png, header));
        QCOMPARE(header.width, 512u);
        QCOMPARE(header.colourType, 2);
        QImage icon;
        QVERIFY(icon.loadFromData(png, "PNG"));
        // Compared with the masked result of rgbAt(), so the page colour has to be a plain
        // 0xRRGGBB value.
        const QRgb page = cinco::form::kCyanNight.page;
        int artwork = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                // The half moves from a pixel's corner to its centre, which makes the test
                // symmetrical about the middle of the image, at 256. The radius is 80 % of 256, or
                // 204.8, and squares are compared to spare a root.
                const double dx = x + 0.5 - 256, dy = y + 0.5 - 256;
                const bool background = rgbAt(icon, x, y) == page;
                if (dx * dx + dy * dy > 204.8 * 204.8)
                    QVERIFY2(background, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                else if (!background)
                    ++artwork;
            }
        // At least 26215 pixels inside the circle must differ from the page, or an icon of plain
        // background would pass.
        QVERIFY(artwork > 512 * 512 / 10);
    }

    void ellipseFills_data() { addDensityRows(); }
    // Probes the one pixel at each ellipse's centre and wants the exact colour. Smoothing changes
    // edges but leaves the middle of a flat fill alone, so no tolerance is needed at any density.
    void ellipseFills() {
        QFETCH(int, density);
        const Shot shot = picture("img_lv0", density);
        const QImage& image = shot.image;
        for (int row = 0; row < int(C::kColourRows.size()); ++row) {
            for (int column = 0; column < 3; ++column) {
                const L::Box box = shot.box(L::ellipseBox(row, column));
                const QRgb want = C::fillRgb(C::kColourRows[row].ellipses[column]);
                const QRgb got = rgbAt(image, box.centreX(), box.centreY());
                // Rows and ellipses count from 0 in the layout and from 1 in the message. The
                // colours are printed as six hexadecimal digits, padded with zeros.
                QVERIFY2(got == want, qPrintable(QStringLiteral("row %1 ellipse %2: #%3, not #%4")
                                                     .arg(row + 1)
                                                     .arg(column + 1)
                                                     .arg(got, 6, 16, QLatin1Char('0'))
                                                     .arg(want, 6, 16, QLatin1Char('0'))));
            }
        }
    }

    void faces_data() { addDensityRows(); }
    void faces() {
        QFETCH(int, density);
        const Shot shot = picture("img_lv0", density);
        const QImage& image = shot.image;
        for (int row = 0; row < int(C::kColourRows.size()); ++row) {
            const L::Box box = shot.box(L::faceBox(row));
            // Matches the exact gold, so pixels blended at the edges of a line do not count.
            const int gold =
                countPixels(image, box, [](QRgb c) { return (c & 0xFFFFFF) == C::kSmileRgb; });
            const QRgb centre = rgbAt(image, box.centreX(), box.centreY());
            if (C::kColourRows[row].face == C::Face::Smiling) {
                // The 200 is in pixels of the original. For img_lv0@1x the area shrinks to about
                // 0.43 of it, so more than 85 are wanted; at @2x, more than 340.
                QVERIFY2(gold > shot.count(200),
                         qPrintable(QStringLiteral("row %1 smiles in gold").arg(row + 1)));
                QCOMPARE(centre, QRgb(0xFFFFFF));
            } else {
                // A frowning face may hold no gold pixel at all, and its disc has a colour of its
                // own, so a swapped pair of faces fails on both checks.
                QCOMPARE(gold, 0);
                QCOMPARE(centre, QRgb(C::kFrownDiscRgb));
            }
        }
    }

    void germSigns_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<L::MixtureLayout>("layout");
        QTest::addColumn<std::vector<C::Sign>>("signs");
        QTest::addColumn<int>("density");
        std::vector<C::Sign> three, four;
        // Just the signs are taken from the rows, in the order of the tables: germSigns() uses the
        // index as the row number in the layout.
        for (const auto& row : C::kThreeFruitRows)
            three.push_back(row.sign);
        for (const auto& row : C::kFourFruitRows)
            four.push_back(row.sign);
        QTest::newRow("img_lv1") << QStringLiteral("img_lv1") << L::kThreeFruitLayout << three << 0;
        QTest::newRow("img_lv2") << QStringLiteral("img_lv2") << L::kFourFruitLayout << four << 0;
        for (const int density : cinco::kRenditionDensities) {
            QTest::addRow("img_lv1@%dx", density)
                << QStringLiteral("img_lv1") << L::kThreeFruitLayout << three << density;
            QTest::addRow("img_lv2@%dx", density)
                << QStringLiteral("img_lv2") << L::kFourFruitLayout << four << density;
        }
    }

    void germSigns() {
        QFETCH(QString, name);
        QFETCH(L::MixtureLayout, layout);
        QFETCH(std::vector<C::Sign>, signs);
        QFETCH(int, density);
        const Shot shot = picture(name.toLatin1().constData(), density);
        const QImage& image = shot.image;
        for (int row = 0; row < int(signs.size()); ++row) {
            // signBox() counts in pixels of the original, so it has to go through shot.box()
            // before it is used on a rendition.
            const L::Box box = shot.box(layout.signBox(row));
            const int germ = countPixels(image, box, isGermInk);
            const int green = countPixels(image, box, isSignGreen);
            // Every row shows a germ, crossed out or not, so this also proves that the box lies on
            // the sign; without it an empty box would pass as not crossed out. At img_lv1@1x the
            // limit of 100 becomes 30.
            QVERIFY2(germ > shot.count(100),
                     qPrintable(QStringLiteral("row %1 has a germ").arg(row + 1)));
            // Crossed out wants plenty of green, the other case none whatever. Anything green that
            // strays into a sign's box, such as part of a fruit, would therefore fail the second
            // branch.
            if (signs[row] == C::Sign::GermCrossedOut)
                QVERIFY2(green > shot.count(300),
                         qPrintable(QStringLiteral("row %1 is crossed out").arg(row + 1)));
            else
                QVERIFY2(green == 0,
                         qPrintable(QStringLiteral("row %1 is not crossed out").arg(row + 1)));
        }
    }

    void insectTable_data() { addDensityRows(); }
    void insectTable() {
        QFETCH(int, density);
        const Shot shot = picture("img_lv3", density);
        const QImage& image = shot.image;
        const int pitch = L::kTableRowPitch;
        // The box is given in pixels of the original and scaled at the end. It starts one pixel
        // left of x, which leaves room for a letter's soft edge. Row 0 is the headings, and plot p
        // is row p + 1.
        auto cell = [&](int x, int row, int width) {
            return shot.box(L::Box{x - 1, L::tableRowTop(row), width, pitch});
        };
        // A single dark pixel is enough: this tells that something is written in a cell, not what
        // it says, so the same checks serve every language.
        auto inked = [&](L::Box box) { return countPixels(image, box, isInk) > 0; };

        QVERIFY2(inked(cell(L::kTableColumnLeft[0], 0, 230)), "Inseto");
        QVERIFY2(inked(cell(L::kTableColumnLeft[3], 0, 20)), "Destruido");
        for (int row = 1; row <= int(C::kPlots.size()); ++row) {
            for (int column = 0; column < 4; ++column) {
                QVERIFY2(inked(cell(L::kTableColumnLeft[column], row, column < 3 ? 18 : 40)),
                         qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column + 1)));
            }
        }
        // Left of the table only the stray letters, on their plot's line.
        for (int row = 0; row <= int(C::kPlots.size()); ++row) {
            std::vector<int> strays;
            for (const C::StrayLetter& stray : C::kStrayLetters) {
                // Plots count from 0 and table rows from the headings, hence the + 1: a stray
                // letter of plot 0 is looked for in row 1.
                if (int(stray.plot) + 1 == row)
                    strays.push_back(stray.x);
            }
            int inkedStrays = 0;
            for (int x : strays)
                inkedStrays += inked(cell(x, row, 16)) ? 1 : 0;
            QCOMPARE(inkedStrays, int(strays.size()));
            // Rows without stray letters, the headings among them, must be blank from x = 0 to
            // 184. In a row that has some, the letters' own cells are checked but the space around
            // them is not.
            if (strays.empty())
                QVERIFY2(!inked(cell(1, row, 185)), qPrintable(QStringLiteral("row %1").arg(row)));
        }
    }

    void photoOrder_data() { addDensityRows(); }
    void photoOrder() {
        // The photograph of code on black is the one mostly black; it must sit
        // where the table puts it.
        QFETCH(int, density);
        const Shot shot = picture("img_lv4", density);
        const QImage& image = shot.image;
        auto mostlyBlack = [&](L::Box original) {
            const L::Box box = shot.box(original);
            // The limit of 24 is far below that of isInk(), so dark but not black parts of a
            // photograph do not add up to a black one.
            const int dark = countPixels(image, box, [](QRgb c) { return qGray(c) < 24; });
            // More than half the box, in whole numbers. The area is that of the full box while
            // countPixels() clips, so the box has to lie inside the picture for the share to be
            // right.
            return dark * 2 > box.width * box.height;
        };
        for (int row = 0; row < 3; ++row) {
            QVERIFY(!mostlyBlack(L::inPhotoRow(L::kLeftPhotoColumn, row)));
            // Checks both ways: the black photograph must be where the table has GreenCodeFace,
            // and must not be in any other row of this column.
            QCOMPARE(mostlyBlack(L::inPhotoRow(L::kRightPhotoColumn, row)),
                     C::kQuestionPhotos[row] == C::Photo::GreenCodeFace);
        }
    }
};

// QImage and QFile work without a QGuiApplication, so these tests can run where there is no
// display.
QTEST_GUILESS_MAIN(PictureFilesTest)
#include "tst_picture_files.moc"
