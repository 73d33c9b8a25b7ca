// tst_pixels.cpp: pictures carried decoded read back as they were, without a copy, and
// nothing else reads as one. SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures.h"
#include "pixels.h"
#include "renditions.h"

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

QTEST_APPLESS_MAIN(PixelsTest)
#include "tst_pixels.moc"
