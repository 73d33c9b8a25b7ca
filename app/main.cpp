// main.cpp: starts Cinco Pistas and runs it until the player leaves.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "display_guard.h"
#include "startup.h"

#include <QApplication>
#include <optional>

int main(int argc, char* argv[]) {
    std::optional<QApplication> app;
    {
        cinco::DisplayGuard guard;
        app.emplace(argc, argv);
    }
    const auto Form1 = cinco::startGame(*app);
    app->exec();
    // Nothing to save: leaving is always a normal end.
    return 0;
}
