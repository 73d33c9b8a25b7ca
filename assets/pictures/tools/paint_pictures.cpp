// paint_pictures.cpp: a maintainer's tool that paints the level pictures, the application icons and
// the contact sheet from the tables of cases, with artwork rendered by ./generate.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "form.h"
#include "game.h"
#include "paint.h"
#include "painters.h"
#include "pictures.h"
#include "pixel_runs.h"
#include "renditions.h"
#include "texts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using namespace cinco;
using namespace cinco::paint;

void save(const QImage& image, const QString& path, QImage::Format format) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    writer.setQuality(0); // smallest file; PNG stays lossless
    if (!writer.write(image.convertToFormat(format)))
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    std::printf("wrote %s\n", qPrintable(QDir::cleanPath(path)));
}

// CRC-32 of PNG chunks (ISO 3309, as zlib computes it).
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendBigEndian(QByteArray& out, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xffu));
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type, 4) + data;
    appendBigEndian(png, quint32(data.size()));
    png.append(typed);
    appendBigEndian(png, crc32(typed));
}

// A level picture as a PNG of 8-bit RGB rows with no filter. Qt's writer picks a
// filter for every row; undoing them is a third of the game's work to decode a
// picture, and for these drawings unfiltered rows compress as well or better.
void savePicture(const QImage& picture, const QString& path) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray rows;
    const qsizetype rowBytes = qsizetype(rgb.width()) * 3;
    rows.reserve((rowBytes + 1) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        rows.append('\0'); // filter type None
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
    }
    QByteArray header;
    appendBigEndian(header, quint32(rgb.width()));
    appendBigEndian(header, quint32(rgb.height()));
    header.append("\x08\x02\x00\x00\x00",
                  5); // 8 bits, RGB, deflate, no filter method, not interlaced
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", qCompress(rows, 9).mid(4)); // a zlib stream after Qt's length
    appendChunk(png, "IEND", {});
    QFile file(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    std::printf("wrote %s\n", qPrintable(QDir::cleanPath(path)));
}

// A picture carried decoded: its pixels as its PNG holds them (`saved`, in the format
// the PNG was written from), packed by runs beside it ("img_lv0@1x.runs"), for a
// program with no image decoder to start before its first frame.
void savePixelRuns(const QImage& saved, const QString& pngPath) {
    const QImage image = saved.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto* words = reinterpret_cast<const std::uint32_t*>(image.constBits());
    const std::vector<std::byte> runs =
        packPixelRuns({image.width(), image.height()},
                      std::span(words, std::size_t(image.width()) * std::size_t(image.height())));
    const QString path = QString::fromStdString(pixelRunsFileName(pngPath.toStdString()));
    QFile file(path);
    if (runs.empty() || !file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(runs.data()), qint64(runs.size())) !=
            qint64(runs.size()))
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    std::printf("wrote %s\n", qPrintable(QDir::cleanPath(path)));
}

// The picture bound to `name`, painted `size` pixels large.
QImage paintPicture(const QString& name, QSize size, Art& art) {
    if (name == QLatin1StringView("img_lv0"))
        return paintColourRows(size);
    if (name == QLatin1StringView("img_lv1"))
        return paintThreeFruitMixtures(size, art);
    if (name == QLatin1StringView("img_lv2"))
        return paintFourFruitMixtures(size, art);
    if (name == QLatin1StringView("img_lv3"))
        return paintInsectTable(size);
    if (name == QLatin1StringView("img_lv4"))
        return paintPhotoPairs(size, art);
    if (name == QLatin1StringView("img_final"))
        return paintDetective(size, art);
    fail(QStringLiteral("no painter for %1").arg(name));
}

// "docs/pictures.png" at density 2: "docs/pictures@2x.png".
QString atDensity(const QString& path, int density) {
    if (density == 1)
        return path;
    QString dense = path;
    dense.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(density));
    return dense;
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
    const QCommandLineOption webIconsOpt(QStringLiteral("web-icons"),
                                         QStringLiteral("Where the browser edition's icons go."),
                                         QStringLiteral("dir"));
    const QCommandLineOption onlyOpt(
        QStringLiteral("only"),
        QStringLiteral("Paint this picture alone (in every language, if it has words)."),
        QStringLiteral("name"));
    cli.addOptions({artOpt, fontsOpt, picturesOpt, iconOpt, sheetOpt, webIconsOpt, onlyOpt});
    cli.process(app);
    const QString only = cli.value(onlyOpt);
    for (const auto& required : {artOpt, picturesOpt, iconOpt, sheetOpt, webIconsOpt}) {
        if (!cli.isSet(required) && (only.isEmpty() || required.names() == picturesOpt.names()))
            fail(QStringLiteral("--%1 is required").arg(required.names().constFirst()));
    }

    for (const char* file :
         {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationMono-Regular.ttf"}) {
        const QString path = QDir(cli.value(fontsOpt)).filePath(QLatin1StringView(file));
        if (QFontDatabase::addApplicationFont(path) < 0)
            fail(QStringLiteral("cannot load font %1").arg(path));
    }

    // Each picture at its own size, then at its size on screen at every density,
    // painted afresh each time by the same painter; one with words in it, so in
    // each language the game speaks (the game's own under the plain names).
    Art art(cli.value(artOpt));
    const QDir out(cli.value(picturesOpt));
    QHash<int, QHash<QString, QImage>> renditions; // by density, then control name
    for (const Picture& pic : kPictures) {
        const QString name = QLatin1StringView(pic.controlName);
        if (!only.isEmpty() && name != only)
            continue;
        const bool worded = std::find(kWordedPictures.begin(), kWordedPictures.end(),
                                      pic.controlName) != kWordedPictures.end();
        const std::vector<std::string_view> languages =
            worded ? text::languages() : std::vector<std::string_view>{text::kOwnLanguage};
        for (const std::string_view language : languages) {
            text::use(language);
            const QString own_file =
                name + QString::fromStdString(languageSuffix(pic.controlName, language)) +
                QStringLiteral(".png");
            const QSize own(pic.image.width, pic.image.height);
            savePicture(paintPicture(name, own, art), out.filePath(own_file));
            for (const int density : kRenditionDensities) {
                const PicSize rendition = renditionSize(shownSize(pic), density);
                const QSize size(rendition.width, rendition.height);
                const QImage image = paintPicture(name, size, art);
                if (image.size() != size)
                    fail(QStringLiteral("%1 came out at the wrong size").arg(name));
                const QString file = out.filePath(
                    QString::fromStdString(renditionFileName(pic.controlName, density, language)));
                savePicture(image, file);
                // The first level's picture is the one on screen before anything is decoded.
                if (pic.controlName == cinco::kLevelPictures.front())
                    savePixelRuns(image.convertToFormat(QImage::Format_RGB888), file);
                if (language == text::kOwnLanguage)
                    renditions[density].insert(name, image);
            }
        }
        text::use(text::kOwnLanguage);
    }
    if (!only.isEmpty())
        return 0;
    // The window's icon, carried decoded as well.
    const QImage icon = paintIcon(art, 64).convertToFormat(QImage::Format_ARGB32);
    save(icon, cli.value(iconOpt), QImage::Format_ARGB32);
    savePixelRuns(icon, cli.value(iconOpt));
    // The browser edition's: for the home screen and the app launchers.
    const QDir webIcons(cli.value(webIconsOpt));
    for (const int size : {192, 512})
        save(paintIcon(art, size), webIcons.filePath(QStringLiteral("icon-%1.png").arg(size)),
             QImage::Format_ARGB32);
    save(paintMaskableIcon(art, 512, rgb(form::kCyanNight.page)),
         webIcons.filePath(QStringLiteral("icon-maskable-512.png")), QImage::Format_RGB888);
    for (const int density : kRenditionDensities)
        save(paintContactSheet(renditions.value(density), density),
             atDensity(cli.value(sheetOpt), density), QImage::Format_RGB888);
    return 0;
}
