// Lookup of the level pictures built into the game.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures.h"

#include "pixel_runs.h"
#include "renditions.h"

#include <QLatin1StringView>

namespace cinco {

QString picturePath(QStringView controlName) {
    QString path = QStringLiteral(":/pictures/");
    path += controlName;
    path += QLatin1StringView(".png");
    return path;
}

QString renditionPath(QStringView controlName, int density) {
    QString path = QStringLiteral(":/pictures/");
    path += controlName;
    path += QStringLiteral("@%1x.png").arg(density);
    return path;
}

QString carriedRenditionPath(QStringView controlName, int density) {
    const std::string png = renditionFileName(controlName.toLatin1().toStdString(), density);
    return QStringLiteral(":/pictures/") + QString::fromStdString(pixelRunsFileName(png));
}

const Picture* findPicture(QStringView controlName) {
    for (const Picture& picture : kPictures) {
        if (controlName == QLatin1StringView(picture.controlName))
            return &picture;
    }
    return nullptr;
}

PicSize shownSize(const Picture& picture) {
    return picture.fit == Fit::Stretch ? picture.control
                                       : fitProportional(picture.image, picture.control);
}

} // namespace cinco
