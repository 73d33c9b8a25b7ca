// startup_game.cpp: the game's own start-up, up to the first frame of the level-0 screen, for
// bench/startup. SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "display_guard.h"
#include "first_frame.h"
#include "startup.h"
#include "widgets/picture_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <optional>

namespace {

// What the game holds once it has settled: the next level's picture ready, then
// a whole game played through, so each level has been painted once and the
// pictures before it let go.
void settleThenQuit(TForm1& form) {
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [&form, poll] {
        if (!form.img_lv1->isImageReady())
            return;
        poll->stop();
        cinco::bench::report("pictures_ready_ns");
        for (const char* name : {"Button3", "Button2", "CheckBox2", "CheckBox5", "btnOk",
                                 "CheckBox5", "btnOk", "CheckBox1", "btnOk"}) {
            form.findChild<QAbstractButton*>(QLatin1String(name))->click();
            QCoreApplication::processEvents();
        }
        QCoreApplication::quit();
    });
    poll->start(1);
}

} // namespace

int main(int argc, char* argv[]) {
    const bool settle = cinco::bench::settleRequested(argc, argv);
    std::optional<QApplication> app;
    {
        cinco::DisplayGuard guard;
        app.emplace(argc, argv);
    }
    const auto Form1 = cinco::startGame(*app);
    cinco::bench::onFirstFrame(Form1.get(), [&] {
        if (settle)
            settleThenQuit(*Form1);
        else
            QCoreApplication::quit();
    });
    app->exec();
    return 0;
}
