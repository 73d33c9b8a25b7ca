// display_guard.h: turns a failed start of the window system into one clear line and exit code 1.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QtGlobal>

#include <QList>
#include <QString>

namespace cinco {

// Lives around the construction of the application object. Where the toolkit cannot
// start its window system it would abort with a core dump; instead the program says
// in one line why, and exits with code 1. When there is no display to open, the line
// says so and how to start the game; for any other reason it carries what the toolkit
// said. Other messages raised meanwhile are passed on when the guard ends.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The line for a missing display.
    static const char* message();
    // The line for a failure: `said` holds the toolkit's warnings, then its fatal message.
    static QByteArray failureLine(const QStringList& said);

private:
    QtMessageHandler previous_;
};

} // namespace cinco
