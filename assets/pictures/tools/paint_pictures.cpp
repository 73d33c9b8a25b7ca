// paint_pictures.cpp: a maintainer's tool that paints the level pictures, the application icon and
// the contact sheet from the tables of cases, with artwork rendered by ./generate.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "paint.h"
#include "painters.h"
#include "pictures.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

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
    pictures.insert(QStringLiteral("img_lv1"), paintThreeFruitMixtures(art));
    pictures.insert(QStringLiteral("img_lv2"), paintFourFruitMixtures(art));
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
