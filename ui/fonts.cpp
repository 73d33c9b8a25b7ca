// fonts.cpp: registers the embedded faces and builds the window's fonts.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "fonts.h"

#include <QFontDatabase>
#include <QResource>

namespace cinco {

void registerFonts() {
    static const bool registered = [] {
        // Tahoma-compatible (from Wine), and Liberation Serif and Sans Narrow,
        // metric-compatible with Times New Roman and Arial Narrow.
        for (const form::StandIn& s : form::kStandIns) {
            const QString file = QStringLiteral(":/fonts/%1.ttf")
                                     .arg(QLatin1String(s.file.data(), qsizetype(s.file.size())));
            // A face stored uncompressed is registered where it lies in the
            // program, instead of being copied onto the heap for good.
            const QResource face{file};
            if (face.isValid() && face.compressionAlgorithm() == QResource::NoCompression)
                QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                    reinterpret_cast<const char*>(face.data()), qsizetype(face.size())));
            else
                QFontDatabase::addApplicationFont(file);
            if (s.design != s.family)
                QFont::insertSubstitution(
                    QLatin1String(s.design.data(), qsizetype(s.design.size())),
                    QLatin1String(s.family.data(), qsizetype(s.family.size())));
        }
        return true;
    }();
    Q_UNUSED(registered);
}

QFont designFont(form::FontRole role) {
    const form::Font face = form::font(role);
    // The window names its faces as the design does ("Times New Roman"); asking for the
    // embedded face that stands in for it spares the font database a search that fails.
    QFont font(
        QFont::substitute(QString::fromLatin1(face.family.data(), qsizetype(face.family.size()))));
    font.setPixelSize(face.pixels);
    // Every text of the game is in the face itself: no fallback faces to look up.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace cinco
