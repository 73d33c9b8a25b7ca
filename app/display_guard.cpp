// display_guard.cpp: turns a failed start of the window system into one clear line and exit code 1.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "display_guard.h"

#include <QByteArray>
#include <QStringList>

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
        // The platform could not be started: say why, with what the toolkit said before.
        QStringList said;
        if (held) {
            for (const Held& m : *held)
                if (m.type == QtWarningMsg || m.type == QtCriticalMsg)
                    said << m.text;
        }
        said << text;
        std::fputs(DisplayGuard::failureLine(said).constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (held)
        held->append({type, QByteArray(context.category), text});
}

// What the xcb and Wayland platforms say when there is no display to connect to.
bool saysNoDisplay(const QString& text) {
    return text.contains(QLatin1String("could not connect to display")) ||
           text.contains(QLatin1String("Failed to create wl_display"));
}

} // namespace

const char* DisplayGuard::message() {
    return "cinco-pistas: cannot open a display for the game window; start it from a desktop "
           "session (with DISPLAY or WAYLAND_DISPLAY set), or under xvfb-run.\n";
}

QByteArray DisplayGuard::failureLine(const QStringList& said) {
    for (const QString& text : said)
        if (saysNoDisplay(text))
            return message();
    QStringList parts;
    for (const QString& text : said)
        if (!text.simplified().isEmpty())
            parts << text.simplified();
    return "cinco-pistas: the window system could not start: " + parts.join(u"; ").toLocal8Bit() +
           "\n";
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
