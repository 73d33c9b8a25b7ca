// theme.cpp: applies one of the program's built-in visual themes.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "theme.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace cinco {

namespace {

QColor rgb(std::uint32_t value) {
    return QColor::fromRgb(value);
}

// The colours a style sheet cannot give on its own: what the base style draws
// with (frames, text) follows the palette.
QPalette themePalette(const QPalette& base, const form::Colours& c) {
    QPalette p = base;
    p.setColor(QPalette::Window, rgb(c.face));
    p.setColor(QPalette::Button, rgb(c.button));
    p.setColor(QPalette::Base, rgb(c.checkBoxBase));
    p.setColor(QPalette::WindowText, rgb(c.windowText));
    p.setColor(QPalette::Text, rgb(c.text));
    p.setColor(QPalette::ButtonText, rgb(c.buttonText));
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Mid, rgb(c.frame));
    p.setColor(QPalette::Dark, rgb(c.frame));
    p.setColor(QPalette::Highlight, rgb(c.buttonFocused));
    p.setColor(QPalette::HighlightedText, rgb(c.buttonTextLit));
    for (auto role : {QPalette::WindowText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, rgb(c.textDisabled));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, rgb(c.buttonTextDisabled));
    p.setColor(QPalette::Disabled, QPalette::Button, rgb(c.buttonDisabled));
    return p;
}

// Fusion, with check boxes framed in the theme's control-frame colour like
// every other control (Fusion derives its frame from the window colour).
class ThemeStyle : public QProxyStyle {
public:
    ThemeStyle(QStyle* base, const form::Colours& colours) : QProxyStyle(base), colours_(colours) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const bool enabled = option->state & State_Enabled;
        const QRect box = option->rect.adjusted(0, 0, -1, -1);
        painter->save();
        painter->setPen(rgb(colours_.frame));
        painter->setBrush(
            rgb(option->state & State_Sunken ? colours_.face : colours_.checkBoxBase));
        painter->drawRect(box);
        if (option->state & (State_On | State_NoChange)) {
            painter->setRenderHint(QPainter::Antialiasing);
            QPen tick(rgb(enabled ? colours_.text : colours_.textDisabled), 1.6);
            tick.setCapStyle(Qt::RoundCap);
            tick.setJoinStyle(Qt::RoundJoin);
            painter->setPen(tick);
            const QRectF in = QRectF(box).adjusted(3, 3, -3, -3);
            const QPointF mark[] = {{in.left(), in.center().y()},
                                    {in.left() + in.width() * 0.4, in.bottom()},
                                    {in.right(), in.top()}};
            painter->drawPolyline(mark, 3);
        }
        painter->restore();
    }

private:
    form::Colours colours_;
};

} // namespace

const form::Colours* findTheme(const QString& name) {
    return name == kThemeName ? &form::kCyanNight : nullptr;
}

QString styleSheet(const form::Colours& c) {
    const auto css = [](std::uint32_t colour) { return QString::fromStdString(form::hex(colour)); };
    return QStringLiteral("TForm1, cinco--BevelPanel { background-color: %1; }\n"
                          "QPushButton { background-color: %2; color: %3; border: 1px solid %4;"
                          " border-radius: 3px; padding: 2px 6px; }\n"
                          "QPushButton:focus { background-color: %5; color: %6; }\n"
                          "QPushButton:hover { background-color: %7; color: %6; }\n"
                          "QPushButton:pressed { background-color: %8; color: %6; }\n"
                          "QPushButton:disabled { background-color: %9; color: %10; }\n"
                          "QCheckBox { color: %11; spacing: 4px; }\n"
                          "QCheckBox:disabled { color: %12; }\n")
        .arg(css(c.face), css(c.button), css(c.buttonText), css(c.frame), css(c.buttonFocused),
             css(c.buttonTextLit), css(c.buttonHover), css(c.buttonPressed), css(c.buttonDisabled))
        .arg(css(c.buttonTextDisabled), css(c.text), css(c.textDisabled));
}

void trySetStyle(QApplication& app, const QString& name) {
    const form::Colours* colours = findTheme(name);
    if (!colours) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Cinco Pistas"),
                        QStringLiteral("Style '%1' not found").arg(name), QMessageBox::Close);
        box.exec();
        return;
    }
    QApplication::setStyle(
        new ThemeStyle(QStyleFactory::create(QStringLiteral("Fusion")), *colours));
    QApplication::setPalette(themePalette(QApplication::style()->standardPalette(), *colours));
    app.setStyleSheet(styleSheet(*colours));
}

} // namespace cinco
