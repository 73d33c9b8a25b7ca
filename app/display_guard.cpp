// display_guard.cpp: turns "no display" at start-up into one clear line and exit code 1.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "display_guard.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace cinco {

namespace {

struct Held {
    QtMsgType type;
    QByteArray category; // file and function are not kept
    QString text;
};
QList<Held>* held = nullptr;

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The platform could not be started: there is no display to open.
        std::fputs(DisplayGuard::message(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (held)
        held->append({type, QByteArray(context.category), text});
}

} // namespace

const char* DisplayGuard::message() {
    return "cinco-pistas: cannot open a display for the game window; start it from a desktop "
           "session (with DISPLAY or WAYLAND_DISPLAY set), or under xvfb-run.\n";
}

DisplayGuard::DisplayGuard() {
    held = new QList<Held>;
    previous_ = qInstallMessageHandler(hold);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous_);
    QList<Held>* messages = held;
    held = nullptr;
    for (const Held& m : *messages)
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()),
                          m.text);
    delete messages;
}

} // namespace cinco
