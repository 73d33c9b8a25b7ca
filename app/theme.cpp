// theme.cpp: applies one of the program's built-in visual themes.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "theme.h"

#include "accessible.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <array>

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
    p.setColor(QPalette::Light, rgb(c.light));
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
            QPen tick(rgb(colours_.*(enabled ? form::kTickInk : form::kDisabledInk)),
                      form::kTickStroke);
            tick.setCapStyle(Qt::RoundCap);
            tick.setJoinStyle(Qt::RoundJoin);
            painter->setPen(tick);
            // The tick's square: inside the frame.
            const QRectF in = QRectF(option->rect)
                                  .adjusted(form::kFrameWidth, form::kFrameWidth,
                                            -form::kFrameWidth, -form::kFrameWidth);
            const auto at = [&in](form::TickPoint p) {
                return QPointF(in.left() + p.x * in.width() / form::kTickSquare,
                               in.top() + p.y * in.height() / form::kTickSquare);
            };
            const QPointF mark[] = {at(form::kTick[0]), at(form::kTick[1]), at(form::kTick[2])};
            painter->drawPolyline(mark, 3);
        }
        painter->restore();
    }

private:
    form::Colours colours_;
};

// The style sheet's name of each button state, in form::ButtonState's order.
constexpr std::array<const char*, 5> kButtonPseudoStates{"", ":focus", ":hover", ":pressed",
                                                         ":disabled"};

} // namespace

const form::Colours* findTheme(const QString& name) {
    return name == kThemeName ? &form::kCyanNight : nullptr;
}

QString styleSheet(const form::Colours& c) {
    const auto css = [&c](form::Role role) { return QString::fromStdString(form::hex(c.*role)); };
    QString sheet = QStringLiteral("TForm1, cinco--BevelPanel { background-color: %1; }\n")
                        .arg(css(&form::Colours::face));
    // A button in each state, the later rule winning where two apply.
    for (const form::ButtonLook& look : form::kButtonLooks) {
        sheet += QStringLiteral("QPushButton%1 { background-color: %2; color: %3;")
                     .arg(QLatin1String(kButtonPseudoStates[std::size_t(look.state)]),
                          css(look.face), css(look.text));
        if (look.state == form::ButtonState::Normal)
            sheet += QStringLiteral(" border: %1px solid %2; border-radius: %3px;"
                                    " padding: %4px %5px;")
                         .arg(form::kFrameWidth)
                         .arg(css(&form::Colours::frame))
                         .arg(form::kButtonCornerRadius)
                         .arg(form::kButtonPaddingY)
                         .arg(form::kButtonPaddingX);
        sheet += QStringLiteral(" }\n");
    }
    return sheet + QStringLiteral("QCheckBox { color: %1; spacing: %2px; }\n"
                                  "QCheckBox:disabled { color: %3; }\n")
                       .arg(css(form::inkRole(form::Ink::Text)))
                       .arg(form::kCheckBoxGap)
                       .arg(css(form::kDisabledInk));
}

void trySetStyle(QApplication& app, const QString& name) {
    const form::Colours* colours = findTheme(name);
    if (!colours) {
        QMessageBox box(QMessageBox::Critical,
                        QString::fromUtf8(accessible::kGameName.data(),
                                          qsizetype(accessible::kGameName.size())),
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
