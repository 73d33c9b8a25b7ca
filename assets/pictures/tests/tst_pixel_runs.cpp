// tst_pixel_runs.cpp: pictures carried decoded, packed by runs: they unpack to what was packed,
// each committed one to exactly its PNG, and nothing else unpacks.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "game.h"
#include "pictures.h"
#include "pixel_runs.h"
#include "renditions.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QResource>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

class PixelRunsTest : public QObject {
    Q_OBJECT

private slots:
    void unpacksToWhatWasPacked_data();
    void unpacksToWhatWasPacked();
    void refusesWhatIsNotAWholeFile_data();
    void refusesWhatIsNotAWholeFile();
    void everyCarriedPictureIsItsPng_data();
    void everyCarriedPictureIsItsPng();
    void theGameCarriesTheCommittedRuns();
};

namespace {

constexpr quint32 kGuard = 0xdeadbeefu;

// An image's pixels as words, as a runs file packs them.
std::span<const std::uint32_t> wordsOf(const QImage& premultiplied) {
    return {reinterpret_cast<const std::uint32_t*>(premultiplied.constBits()),
            std::size_t(premultiplied.width()) * std::size_t(premultiplied.height())};
}

QByteArray packed(const QImage& image) {
    const QImage p = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::vector<std::byte> runs = cinco::packPixelRuns({p.width(), p.height()}, wordsOf(p));
    return {reinterpret_cast<const char*>(runs.data()), qsizetype(runs.size())};
}

// The image a runs file unpacks to; a null image where it does not. The file is
// read from a copy of exactly its size, and unpacked between guard words, which
// must come through untouched either way: a sanitizer or valgrind sees a read past
// the file's end, the guards a write past the picture's.
QImage unpacked(const QByteArray& file) {
    const std::vector<std::byte> bytes(reinterpret_cast<const std::byte*>(file.constData()),
                                       reinterpret_cast<const std::byte*>(file.constData()) +
                                           file.size());
    const cinco::PicSize size = cinco::pixelRunsSize(bytes);
    if (size.width == 0)
        return {};
    const std::size_t count = std::size_t(size.width) * std::size_t(size.height);
    std::vector<std::uint32_t> words(count + 2, kGuard);
    const bool whole = cinco::unpackPixelRuns(bytes, std::span(words).subspan(1, count));
    if (words.front() != kGuard || words.back() != kGuard)
        qFatal("unpacking wrote outside the picture");
    if (!whole)
        return {};
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    std::copy_n(words.begin() + 1, count, reinterpret_cast<std::uint32_t*>(image.bits()));
    return image;
}

QImage filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A small picture with every channel varying, and transparency.
QImage sample() {
    QImage image(7, 3, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 30, y * 80, 255 - x * 20, x * 40));
    return image;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void PixelRunsTest::unpacksToWhatWasPacked_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("mostBytes"); // 0: no bound
    QTest::newRow("every pixel its own") << sample() << 0;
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

void PixelRunsTest::unpacksToWhatWasPacked() {
    QFETCH(QImage, image);
    QFETCH(int, mostBytes);
    const QByteArray file = packed(image);
    QVERIFY(file.size() > int(cinco::kPixelRunsHeaderSize));
    if (mostBytes > 0)
        QVERIFY2(file.size() <= mostBytes, qPrintable(QString::number(file.size())));
    QCOMPARE(unpacked(file), image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void PixelRunsTest::refusesWhatIsNotAWholeFile_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray literals = packed(sample()); // 21 pixels as they are, in one record
    const auto withHeight = [&literals](quint8 height) {
        QByteArray file = literals;
        file[8] = char(height);
        return file;
    };
    QTest::newRow("whole") << literals; // the yardstick: this one unpacks
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << literals.left(int(cinco::kPixelRunsHeaderSize));
    QTest::newRow("a record's count cut") << literals.left(int(cinco::kPixelRunsHeaderSize) + 1);
    QTest::newRow("another magic") << QByteArray("CRUM").append(literals.mid(4));
    QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n").append(literals.mid(8));
    QTest::newRow("a pixel short") << literals.chopped(4);
    QTest::newRow("a byte short") << literals.chopped(1);
    QTest::newRow("a byte over") << literals + '\0';
    QTest::newRow("a record over") << literals + QByteArray("\x00\x80\1\2\3\4", 6);
    QTest::newRow("fewer pixels than it tells") << withHeight(4);
    QTest::newRow("more pixels than it tells") << withHeight(2);
    QTest::newRow("no rows") << withHeight(0);
    QByteArray huge = literals;
    huge.replace(4, 8, QByteArray("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8));
    QTest::newRow("huge") << huge;
    const QByteArray run = packed(filled(3, 1, 0xff000000)); // one run of 3
    QTest::newRow("a run without its pixel") << run.left(int(cinco::kPixelRunsHeaderSize) + 2);
    // A run telling more pixels alike than the picture has left.
    QByteArray overrun = run;
    overrun[12] = char(0x03); // now 4, in a picture of 3
    QTest::newRow("a run past the end") << overrun;
}

void PixelRunsTest::refusesWhatIsNotAWholeFile() {
    QFETCH(QByteArray, file);
    const QByteArray tag(QTest::currentDataTag());
    QCOMPARE(unpacked(file).isNull(), tag != "whole");
}

void PixelRunsTest::everyCarriedPictureIsItsPng_data() {
    // Every runs file committed, beside the PNG it holds the pixels of: the first
    // level's picture at each density, and the window's icon. Nothing else is
    // carried so. assets/pictures/tools/generate writes them with the PNGs.
    QTest::addColumn<QString>("runs");
    const QDir pictures(QStringLiteral(CINCO_PICTURES_DIR)), icons(QStringLiteral(CINCO_ICONS_DIR));
    QStringList expected;
    for (const int density : cinco::kRenditionDensities)
        expected << QString::fromStdString(cinco::pixelRunsFileName(
            cinco::renditionFileName(cinco::kLevelPictures.front(), density)));
    const QStringList filter{QStringLiteral("*.runs")};
    QCOMPARE(pictures.entryList(filter, QDir::Files, QDir::Name), expected);
    QCOMPARE(icons.entryList(filter, QDir::Files), {"io.github.cincopistas.CincoPistas.runs"});
    for (const QString& name : expected)
        QTest::newRow(qPrintable(name)) << pictures.filePath(name);
    QTest::newRow("icon") << icons.filePath(
        QStringLiteral("io.github.cincopistas.CincoPistas.runs"));
}

void PixelRunsTest::everyCarriedPictureIsItsPng() {
    QFETCH(QString, runs);
    const QString png = runs.chopped(5) + QStringLiteral(".png");
    QImage want = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(!want.isNull(), qPrintable(png));
    want.setDevicePixelRatio(1); // which an "@2x" in its name would make 2
    const QImage got = unpacked(readAll(runs));
    QVERIFY2(!got.isNull(), qPrintable(runs));
    QCOMPARE(got, want);
}

void PixelRunsTest::theGameCarriesTheCommittedRuns() {
    // The game's copies are the committed files, byte for byte and stored as they
    // are, for the first level's picture alone.
    const QDir pictures(QStringLiteral(CINCO_PICTURES_DIR));
    for (const int density : cinco::kRenditionDensities) {
        for (const cinco::Picture& picture : cinco::kPictures) {
            const QString name = QString::fromLatin1(picture.controlName);
            const QResource carried(cinco::carriedRenditionPath(name, density));
            if (picture.controlName != cinco::kLevelPictures.front()) {
                QVERIFY2(!carried.isValid(), qPrintable(name));
                continue;
            }
            QVERIFY2(carried.isValid(), qPrintable(carried.fileName()));
            QCOMPARE(carried.compressionAlgorithm(), QResource::NoCompression);
            QCOMPARE(carried.uncompressedData(),
                     readAll(pictures.filePath(QFileInfo(carried.fileName()).fileName())));
        }
    }
}

QTEST_APPLESS_MAIN(PixelRunsTest)
#include "tst_pixel_runs.moc"
