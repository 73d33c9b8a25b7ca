// startup_bare.cpp: the least Qt Widgets window of the game's shape, the yardstick of
// bench/startup. SPDX-License-Identifier: GPL-2.0-or-later
#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// One frameless 715 x 661 window with one label and one button, nothing else.
int main(int argc, char* argv[]) {
    const bool settle = cinco::bench::settleRequested(argc, argv);
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(715, 661);
    auto* label = new QLabel(QStringLiteral("Cinco Pistas"), &window);
    label->setGeometry(24, 24, 669, 81);
    auto* button = new QPushButton(QStringLiteral("Sair"), &window);
    button->setGeometry(632, 562, 49, 43);
    QObject::connect(button, &QPushButton::clicked, &app, &QApplication::quit);
    window.show();
    cinco::bench::onFirstFrame(&window, [settle, button] {
        if (settle)
            button->click();
        else
            QApplication::quit();
    });
    return app.exec();
}
