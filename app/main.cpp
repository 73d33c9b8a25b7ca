// main.cpp: starts Cinco Pistas and runs it until the player leaves.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Unit1.h"
#include "command_line.h"
#include "display_guard.h"
#include "language.h"
#include "startup.h"
#include "texts.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[]) {
    // Help, version and mistakes are answered before any window system is opened.
    const cinco::CommandLine line = cinco::parseCommandLine(argc, argv);
    switch (line.action) {
    case cinco::CommandLine::Action::Help:
    case cinco::CommandLine::Action::Version: {
        const auto text =
            line.action == cinco::CommandLine::Action::Help ? cinco::usage() : cinco::versionLine();
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    case cinco::CommandLine::Action::Mistake:
        std::fputs(line.mistake.c_str(), stderr);
        return 2;
    case cinco::CommandLine::Action::Play:
        break;
    }
    // The language --lang names, or the first the desktop asks for that the game speaks.
    cinco::text::use(cinco::playedLanguage(line.language));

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
