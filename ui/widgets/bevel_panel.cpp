// bevel_panel.cpp: a panel framed by a raised outer and a lowered inner bevel.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "bevel_panel.h"

#include "form.h"

#include <QPainter>
#include <QStyleOption>

namespace cinco {

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
}

namespace {
// One pixel of bevel: `topLeft` along the top and left edges, `bottomRight` along the others.
void bevel(QPainter& p, QRect r, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
} // namespace

void BevelPanel::paintEvent(QPaintEvent*) {
    QStyleOption option;
    option.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &p, this);

    QRect r = rect();
    for (const form::BevelLine& line : form::kPanelBevel) {
        bevel(p, r, QColor::fromRgb(form::kCyanNight.*line.topLeft),
              QColor::fromRgb(form::kCyanNight.*line.bottomRight));
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace cinco
