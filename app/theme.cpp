// theme.cpp: applies one of the program's built-in visual themes.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "theme.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace cinco {

namespace {

// The colours a style sheet cannot give on its own: what the base style draws
// with (check box indicators, frames, text) follows the palette.
QPalette themePalette(const QPalette& base) {
    QPalette p = base;
    const QColor face(0xE3, 0xE5, 0xEA);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, QColor(0xB4, 0xB6, 0xC2));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Mid, QColor(0x9A, 0xA0, 0xB9));
    p.setColor(QPalette::Dark, QColor(0x9A, 0xA0, 0xB9));
    p.setColor(QPalette::Highlight, QColor(0x2B, 0x34, 0x54));
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, QColor(0x93, 0x93, 0x93));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x62, 0x62, 0x62));
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x9A, 0x9E, 0xAB));
    return p;
}

} // namespace

QString themeResource(const QString& name) {
    QString id = name.toUpper();
    id.remove(QLatin1Char(' '));
    return QStringLiteral(":/themes/") + id + QStringLiteral(".qss");
}

bool trySetStyle(QApplication& app, const QString& name, bool showErrorDialog) {
    QFile file(themeResource(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (showErrorDialog) {
            QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                            QStringLiteral("Style '%1' not found").arg(name), QMessageBox::Close);
            box.exec();
        }
        return false;
    }
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(themePalette(QApplication::style()->standardPalette()));
    app.setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

} // namespace cinco
