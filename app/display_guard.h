// display_guard.h: turns "no display" at start-up into one clear line and exit code 1.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QtGlobal>

#include <QList>
#include <QString>

namespace cinco {

// Lives around the construction of the application object. Where no display can
// be opened the toolkit would abort with a core dump; instead the program says
// what is missing and how to start it, and exits with code 1. Other messages
// raised meanwhile are passed on when the guard ends.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    static const char* message();

private:
    QtMessageHandler previous_;
};

} // namespace cinco
