// tst_pixels.cpp: pictures carried decoded read back as they were, without a copy, and
// nothing else reads as one. SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures.h"
#include "pixel_runs.h"
#include "pixels.h"
#include "renditions.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cstring>

class PixelsTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackWhatWasWritten_data();
    void readsBackWhatWasWritten();
    void rejectsWhatIsNotAWholeFile_data();
    void rejectsWhatIsNotAWholeFile();
    void firstPictureIsCarriedAsItsRenditions();
    void runsUnpackToWhatWasPacked_data();
    void runsUnpackToWhatWasPacked();
    void runsRejectWhatIsNotAWholeFile_data();
    void runsRejectWhatIsNotAWholeFile();
    void firstPictureIsCommittedAsRuns();
};

namespace {

// A small picture with every channel varying, and, if asked, transparency.
QImage sample(bool alpha) {
    QImage image(7, 3, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 30, y * 80, 255 - x * 20, alpha ? x * 40 : 255));
    return image;
}

// A 4-byte aligned copy of `bytes`, as the program's resources keep them.
struct Aligned {
    explicit Aligned(const QByteArray& bytes) : words((bytes.size() + 3) / 4 + 1, 0u) {
        std::memcpy(words.data(), bytes.constData(), size_t(bytes.size()));
        size = bytes.size();
    }
    const uchar* data() const { return reinterpret_cast<const uchar*>(words.data()); }
    std::vector<quint32> words;
    qsizetype size;
};

// An image's pixels as a runs file packs them.
std::span<const std::byte> bytesOf(const QImage& premultiplied) {
    return {reinterpret_cast<const std::byte*>(premultiplied.constBits()),
            std::size_t(premultiplied.sizeInBytes())};
}

QByteArray packed(const QImage& image) {
    const QImage p = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::vector<std::byte> runs = cinco::packPixelRuns({p.width(), p.height()}, bytesOf(p));
    return {reinterpret_cast<const char*>(runs.data()), qsizetype(runs.size())};
}

// The image a runs file unpacks to; a null image where it does not.
QImage unpacked(const QByteArray& file) {
    const std::span bytes(reinterpret_cast<const std::byte*>(file.constData()),
                          std::size_t(file.size()));
    const cinco::PicSize size = cinco::pixelRunsSize(bytes);
    if (size.width == 0)
        return {};
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    if (!cinco::unpackPixelRuns(
            bytes, {reinterpret_cast<std::byte*>(image.bits()), std::size_t(image.sizeInBytes())}))
        return {};
    return image;
}

QImage filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace

void PixelsTest::readsBackWhatWasWritten_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("opaque") << sample(false) << QImage::Format_RGB32;
    QTest::newRow("transparent") << sample(true) << QImage::Format_ARGB32;
    QTest::newRow("other format") << sample(false).convertToFormat(QImage::Format_RGB888)
                                  << QImage::Format_RGB32;
}

void PixelsTest::readsBackWhatWasWritten() {
    QFETCH(QImage, image);
    QFETCH(QImage::Format, format);
    const QByteArray file = cinco::pixelsFile(image);
    QCOMPARE(file.size(), cinco::kPixelsHeaderSize + image.width() * image.height() * 4);
    const Aligned bytes(file);
    const QImage read = cinco::imageFromPixels(bytes.data(), bytes.size);
    QCOMPARE(read.format(), format);
    QCOMPARE(read, image.convertToFormat(format));
    // Read where the bytes lie.
    QCOMPARE(read.constBits(), bytes.data() + cinco::kPixelsHeaderSize);
}

void PixelsTest::rejectsWhatIsNotAWholeFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("offset"); // where the bytes start in aligned memory
    const QByteArray good = cinco::pixelsFile(sample(false));
    const auto patched = [&good](int at, quint32 word) {
        QByteArray file = good;
        std::memcpy(file.data() + at, &word, sizeof word);
        return file;
    };
    QTest::newRow("whole") << good << 0; // the yardstick: this one reads
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("header only") << good.left(cinco::kPixelsHeaderSize) << 0;
    QTest::newRow("another magic") << QByteArray("CPIY").append(good.mid(4)) << 0;
    QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n").append(good.mid(8)) << 0;
    QTest::newRow("a row short") << good.chopped(7 * 4) << 0;
    QTest::newRow("a byte over") << good + '\0' << 0;
    QTest::newRow("no width") << patched(4, 0) << 0;
    QTest::newRow("huge height") << patched(8, 0x40000000) << 0;
    QTest::newRow("unknown format") << patched(12, QImage::Format_RGB888) << 0;
    QTest::newRow("rows off a word boundary") << good << 1;
}

void PixelsTest::rejectsWhatIsNotAWholeFile() {
    QFETCH(QByteArray, file);
    QFETCH(int, offset);
    const Aligned bytes(QByteArray(offset, '\0') + file);
    const QImage read = cinco::imageFromPixels(bytes.data() + offset, file.size());
    QCOMPARE(read.isNull(), QByteArray(QTest::currentDataTag()) != "whole");
}

void PixelsTest::firstPictureIsCarriedAsItsRenditions() {
    // Exactly the PNG renditions' pixels, at each density; no other picture is carried.
    for (const int density : cinco::kRenditionDensities) {
        for (const cinco::Picture& picture : cinco::kPictures) {
            const QString name = QString::fromLatin1(picture.controlName);
            const QImage carried =
                cinco::pixelsResource(cinco::decodedRenditionPath(name, density));
            if (name != QLatin1String("img_lv0")) {
                QVERIFY2(carried.isNull(), qPrintable(name));
                continue;
            }
            QVERIFY2(!carried.isNull(), qPrintable(name));
            QImage png =
                QImage(cinco::renditionPath(name, density)).convertToFormat(QImage::Format_RGB32);
            png.setDevicePixelRatio(1); // which the "@2x" in its name would make 2
            QCOMPARE(carried, png);
        }
    }
}

void PixelsTest::runsUnpackToWhatWasPacked_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("mostBytes"); // 0: no bound
    QTest::newRow("every pixel its own") << sample(true) << 0;
    QTest::newRow("one pixel") << filled(1, 1, 0xff336699) << 0;
    // 40 000 pixels alike: two records, as one holds 32 768 at most.
    QTest::newRow("one colour") << filled(200, 200, 0xff102030) << 12 + 2 * (2 + 4);
    QImage stripes = filled(9, 4, 0xffffffff);
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = y % 3; x < stripes.width(); x += 3)
            stripes.setPixel(x, y, 0xff000000); // runs of one and two between them
    QTest::newRow("short runs") << stripes << 0;
    QImage band = filled(64, 8, 0xff808080);
    for (int x = 20; x < 40; ++x)
        band.setPixel(x, 3, 0xff00ff00);
    QTest::newRow("a run inside a row") << band << 0;
    // 60 000 pixels each unlike the last: literals over more than one record.
    QImage noise(300, 200, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    QTest::newRow("noise") << noise << 0;
}

void PixelsTest::runsUnpackToWhatWasPacked() {
    QFETCH(QImage, image);
    QFETCH(int, mostBytes);
    const QByteArray file = packed(image);
    QVERIFY(file.size() > int(cinco::kPixelRunsHeaderSize));
    if (mostBytes > 0)
        QVERIFY2(file.size() <= mostBytes, qPrintable(QString::number(file.size())));
    QCOMPARE(unpacked(file), image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void PixelsTest::runsRejectWhatIsNotAWholeFile_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray good = packed(sample(false)); // 21 pixels as they are, in one record
    const auto withHeight = [&good](quint8 height) {
        QByteArray file = good;
        file[8] = char(height);
        return file;
    };
    QTest::newRow("whole") << good; // the yardstick: this one unpacks
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(int(cinco::kPixelRunsHeaderSize));
    QTest::newRow("another magic") << QByteArray("CRUM").append(good.mid(4));
    QTest::newRow("a pixels file") << QByteArray("CPIX").append(good.mid(4));
    QTest::newRow("a pixel short") << good.chopped(4);
    QTest::newRow("a byte short") << good.chopped(1);
    QTest::newRow("a byte over") << good + '\0';
    QTest::newRow("a record over") << good + QByteArray("\x00\x80\1\2\3\4", 6);
    QTest::newRow("fewer pixels than it tells") << withHeight(4);
    QTest::newRow("more pixels than it tells") << withHeight(2);
    QTest::newRow("no rows") << withHeight(0);
    QByteArray huge = good;
    huge.replace(4, 8, QByteArray("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8));
    QTest::newRow("huge") << huge;
    // A run telling more pixels alike than the picture has left.
    QByteArray overrun = packed(filled(3, 1, 0xff000000)); // one run of 3
    overrun[12] = char(0x03);                              // now 4, in a picture of 3
    QTest::newRow("a run past the end") << overrun;
}

void PixelsTest::runsRejectWhatIsNotAWholeFile() {
    QFETCH(QByteArray, file);
    QCOMPARE(unpacked(file).isNull(), QByteArray(QTest::currentDataTag()) != "whole");
}

void PixelsTest::firstPictureIsCommittedAsRuns() {
    // The runs beside the first picture's PNG renditions unpack to exactly their
    // pixels; no other picture has any. assets/pictures/tools/generate writes them
    // with the PNGs.
    const QDir dir(QStringLiteral(CINCO_PICTURES_DIR));
    QStringList expected;
    for (const int density : cinco::kRenditionDensities) {
        const QString png =
            dir.filePath(QString::fromStdString(cinco::renditionFileName("img_lv0", density)));
        const QString runs = png.chopped(4) + QStringLiteral(".runs");
        expected << QFileInfo(runs).fileName();
        QFile file(runs);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(runs));
        QImage want = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!want.isNull(), qPrintable(png));
        want.setDevicePixelRatio(1); // which the "@2x" in its name would make 2
        QCOMPARE(unpacked(file.readAll()), want);
    }
    QCOMPARE(dir.entryList({QStringLiteral("*.runs")}, QDir::Files, QDir::Name), expected);
}

QTEST_APPLESS_MAIN(PixelsTest)
#include "tst_pixels.moc"
