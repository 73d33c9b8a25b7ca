// startup.cpp: brings the game up, from the application object to the shown window.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "startup.h"

#include "Unit1.h"
#include "carried_image.h"
#include "placement.h"
#include "version.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace cinco {

std::unique_ptr<TForm1> startGame(QApplication& app, const QString& theme) {
    QApplication::setApplicationName(QStringLiteral("cinco-pistas"));
    // No display name: the toolkit would add it to the window's title, which is "Form1"
    // alone. The desktop file and the metainfo name the game where a desktop lists it.
    QApplication::setApplicationVersion(QStringLiteral(CINCO_VERSION));
    // The window gets its own entry in the taskbar, tied to the desktop file.
    QGuiApplication::setDesktopFileName(QStringLiteral(CINCO_APP_ID));
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(carriedImage(QStringLiteral(":/icons/" CINCO_APP_ID ".runs")))));

    // The theme comes before the window, so every control is drawn in it from the start.
    trySetStyle(app, theme);

    auto form = std::make_unique<TForm1>();
    // Qt cannot lower its scale once started: the window keeps the scale it has, at the
    // place the rules give it in the screen's work area (in device-independent pixels).
    if (const QScreen* screen = form->screen()) {
        const QRect work = screen->availableGeometry();
        const Rect frame =
            placement::place({work.x(), work.y(), work.width(), work.height()}, 96).frame;
        form->move(frame.left, frame.top);
    }
    form->show();
    return form;
}

} // namespace cinco
