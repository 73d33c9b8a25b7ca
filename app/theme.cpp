// theme.cpp: applies one of the program's built-in visual themes.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "theme.h"

#include "accessible.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace cinco {

namespace {

QColor rgb(std::uint32_t value) {
    return QColor::fromRgb(value);
}

// The theme's colours where the base style draws with the palette (frames, text,
// check boxes and their captions).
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

// A button's face as the theme fills it: the rectangle `r` with each corner rounded
// by `radius`, half a frame line in from its edges, so the frame covers its rim.
QPainterPath buttonOutline(const QRect& r, int frame, int radius) {
    const qreal half = frame / 2.0;
    const qreal side = 2 * radius - frame; // of each corner's ellipse
    const QRectF box(r);
    QPainterPath path;
    path.moveTo(box.left() + radius, box.top() + half);
    path.lineTo(box.right() - radius, box.top() + half);
    path.arcTo(box.right() - 2 * radius + half, box.top() + half, side, side, 90, -90);
    path.lineTo(box.right() - half, box.bottom() - radius);
    path.arcTo(box.right() - 2 * radius + half, box.bottom() - 2 * radius + half, side, side, 0,
               -90);
    path.lineTo(box.left() + radius, box.bottom() - half);
    path.arcTo(box.left() + half, box.bottom() - 2 * radius + half, side, side, 270, -90);
    path.lineTo(box.left() + half, box.top() + radius);
    path.arcTo(box.left() + half, box.top() + half, side, side, 180, -90);
    path.closeSubpath();
    return path;
}

// The frame round a button: four straight lines `frame` wide between the corners,
// each corner an arc of a quarter circle drawn as two eighths, one with each line.
void drawButtonFrame(QPainter& p, const QRect& r, int frame, int radius, const QColor& colour) {
    const QRectF box(r);
    const qreal half = frame / 2.0;
    const qreal side = 2 * radius - frame;
    const qreal left = box.x(), top = box.y();
    const qreal right = box.x() + box.width(), bottom = box.y() + box.height();
    const auto line = [&p, &colour](const QRectF& band) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(band);
        p.restore();
    };
    const auto arcs = [&p, &colour, frame](const QRectF& first, int firstStart, int firstSpan,
                                           const QRectF& second, int secondStart, int secondSpan) {
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, frame, Qt::SolidLine, Qt::SquareCap));
        p.drawArc(first, firstStart * 16, firstSpan * 16);
        p.drawArc(second, secondStart * 16, secondSpan * 16);
        p.restore();
    };
    const qreal nearX = left + half, farX = right - 2 * radius + half;
    const qreal nearY = top + half, farY = bottom - 2 * radius + half;
    // Bottom, right, left and top, each line with the ends of its two corners.
    line(QRectF(left + radius, bottom - frame, box.width() - 2 * radius, frame));
    arcs(QRectF(nearX, farY, side, side), -90, -45, QRectF(farX, farY, side, side), -90, 45);
    line(QRectF(right - frame, top + radius, frame, box.height() - 2 * radius));
    arcs(QRectF(farX, nearY, side, side), 45, -45, QRectF(farX, farY, side, side), 315, 45);
    line(QRectF(left, top + radius, frame, box.height() - 2 * radius));
    arcs(QRectF(nearX, nearY, side, side), 135, 45, QRectF(nearX, farY, side, side), 180, 45);
    line(QRectF(left + radius, top, box.width() - 2 * radius, frame));
    arcs(QRectF(nearX, nearY, side, side), 135, -45, QRectF(farX, nearY, side, side), 45, 45);
}

// A dotted line kFrameWidth wide on the rim of `r`: every other pixel in the ink.
void drawDottedRing(QPainter& p, const QRect& r, const QColor& ink) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int in = std::min({x - r.left(), r.right() - x, y - r.top(), r.bottom() - y});
            if (in < form::kFrameWidth && (x + y) % 2 == 0)
                p.fillRect(x, y, 1, 1, ink);
        }
}

// Fusion, with the theme's buttons (a rounded face and frame in the colours of
// their state) and check boxes framed in the theme's control-frame colour like
// every other control (Fusion derives its frame from the window colour).
class ThemeStyle : public QProxyStyle {
public:
    ThemeStyle(QStyle* base, const form::Colours& colours) : QProxyStyle(base), colours_(colours) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            if (element == CE_PushButton) {
                drawButton(*button, painter, widget);
                return;
            }
            if (element == CE_CheckBox) {
                drawCheckBox(*button, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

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
    // The face and frame in the colours of the button's state; the caption centred
    // inside the frame and the padding. A focused button is marked by its face alone.
    void drawButton(const QStyleOptionButton& button, QPainter* painter,
                    const QWidget* widget) const {
        const State state = button.state;
        const bool enabled = state & State_Enabled;
        const form::ButtonLook& look = form::buttonLook(
            form::buttonState(state & State_HasFocus, enabled && (state & State_MouseOver),
                              state & State_Sunken, !enabled));
        const QColor face = rgb(colours_.*look.face);

        const QRect r = button.rect;
        const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(buttonOutline(r, form::kFrameWidth, form::kButtonCornerRadius), face);
        drawButtonFrame(*painter, r, form::kFrameWidth, form::kButtonCornerRadius,
                        rgb(colours_.frame));
        painter->setRenderHint(QPainter::Antialiasing, antialiased);

        // The caption, centred inside the frame and the padding.
        const int inX = form::kFrameWidth + form::kButtonPaddingX;
        const int inY = form::kFrameWidth + form::kButtonPaddingY;
        QRect textRect = r.adjusted(inX, inY, -inX, -inY);
        int flags = Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, &button, widget))
            flags |= Qt::TextHideMnemonic;
        if (state & (State_On | State_Sunken))
            textRect.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, &button, widget),
                               proxy()->pixelMetric(PM_ButtonShiftVertical, &button, widget));
        QPalette palette = button.palette;
        palette.setColor(QPalette::ButtonText, rgb(colours_.*look.text));
        proxy()->drawItemText(painter, textRect, flags, palette, enabled, button.text,
                              QPalette::ButtonText);
    }

    // The indicator; the caption the theme's gap after it, over the box's whole
    // height; and while the keyboard brought the focus there, the focus mark.
    void drawCheckBox(const QStyleOptionButton& box, QPainter* painter,
                      const QWidget* widget) const {
        const QRect whole = box.rect;
        QStyleOptionButton part = box;
        part.rect = proxy()->subElementRect(SE_CheckBoxIndicator, &box, widget);
        proxy()->drawPrimitive(PE_IndicatorCheckBox, &part, painter, widget);
        const QRect indicator = visualRect(box.direction, whole, part.rect);
        const QRect caption(indicator.left() + indicator.width() + form::kCheckBoxGap, whole.y(),
                            whole.width() - indicator.width() - form::kCheckBoxGap, whole.height());
        part.rect = visualRect(box.direction, whole, caption);
        proxy()->drawControl(CE_CheckBoxLabel, &part, painter, widget);
        if (!form::marksFocus(form::Kind::CheckBox) || !(box.state & State_HasFocus) ||
            !(box.state & State_KeyboardFocusChange) || box.text.isEmpty())
            return;
        // The caption's text: its advance wide, the face's height high, centred in height.
        const int height = box.fontMetrics.height();
        const form::Rect text{caption.x(), caption.y() + (caption.height() - height) / 2,
                              box.fontMetrics.horizontalAdvance(box.text), height};
        const form::Rect mark =
            form::focusMark(text, {whole.x(), whole.y(), whole.width(), whole.height()});
        drawDottedRing(
            *painter,
            visualRect(box.direction, whole, QRect(mark.left, mark.top, mark.width, mark.height)),
            rgb(colours_.*form::kFocusInk));
    }

    form::Colours colours_;
};

} // namespace

const form::Colours* findTheme(const QString& name) {
    return name == kThemeName ? &form::kCyanNight : nullptr;
}

void trySetStyle(QApplication& app, const QString& name) {
    const form::Colours* colours = findTheme(name);
    if (!colours) {
        QMessageBox box(QMessageBox::Critical,
                        QString::fromUtf8(accessible::kGameName.data(),
                                          qsizetype(accessible::kGameName.size())),
                        QString::fromStdString(
                            text::format(text::tr(form::kThemeMissing), {name.toStdString()})),
                        QMessageBox::Close);
        box.exec();
        return;
    }
    app.setStyle(new ThemeStyle(QStyleFactory::create(QStringLiteral("Fusion")), *colours));
    app.setPalette(themePalette(app.style()->standardPalette(), *colours));
}

} // namespace cinco
