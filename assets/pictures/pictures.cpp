// Lookup of the level pictures built into the game.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures.h"

#include "pixel_runs.h"
#include "renditions.h"

#include <QFile>
#include <QLatin1StringView>

namespace cinco {

// Unlike renditionPath(), this does not check that the file exists: where no original is painted
// in the language in use, the path opens nothing.
QString picturePath(QStringView controlName) {
    const std::string name = controlName.toLatin1().toStdString();
    return QStringLiteral(":/pictures/") + QString::fromStdString(name) +
           QString::fromStdString(languageSuffix(name, text::language())) +
           QLatin1StringView(".png");
}

QString renditionPath(QStringView controlName, int density) {
    const std::string name = controlName.toLatin1().toStdString();
    const QString path = QStringLiteral(":/pictures/") +
                         QString::fromStdString(renditionFileName(name, density, text::language()));
    // A language whose words are not painted yet shows the game's own.
    if (!QFile::exists(path))
        return QStringLiteral(":/pictures/") +
               QString::fromStdString(renditionFileName(name, density));
    return path;
}

QString carriedRenditionPath(QStringView controlName, int density) {
    // No language is passed, so the name never carries a suffix, whatever language is in use.
    const std::string png = renditionFileName(controlName.toLatin1().toStdString(), density);
    return QStringLiteral(":/pictures/") + QString::fromStdString(pixelRunsFileName(png));
}

const Picture* findPicture(QStringView controlName) {
    // The whole name must match, case included. The pointer is into kPictures, so it stays valid
    // for the whole run.
    for (const Picture& picture : kPictures) {
        if (controlName == QLatin1StringView(picture.controlName))
            return &picture;
    }
    return nullptr;
}

// Stretch ignores the picture's own shape: img_lv0, 637 x 557, is shown at 401 x 377.
PicSize shownSize(const Picture& picture) {
    return picture.fit == Fit::Stretch ? picture.control
                                       : fitProportional(picture.image, picture.control);
}

} // namespace cinco
