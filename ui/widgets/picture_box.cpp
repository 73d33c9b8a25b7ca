// picture_box.cpp: a picture control that stretches or proportionally fits its image.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture_box.h"

#include "fitting.h"

#include <QPainter>

namespace cinco {

PictureBox::PictureBox(Fit fit, QWidget* parent) : QWidget(parent), fit_(fit) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::setImage(const QImage& image) {
    image_ = image;
    scaled_ = {};
    update();
}

QRect PictureBox::pictureRect() const {
    if (image_.isNull())
        return {};
    if (fit_ == Fit::Stretch)
        return rect();
    const PicSize fitted = fitProportional({image_.width(), image_.height()}, {width(), height()});
    return {0, 0, fitted.width, fitted.height};
}

void PictureBox::resizeEvent(QResizeEvent*) { scaled_ = {}; }

void PictureBox::paintEvent(QPaintEvent*) {
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    // Scale once from the full-size original, at the screen's pixel density, so
    // the picture stays sharp on a high-DPI screen and repaints cost a blit.
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(target.size()) * dpr).toSize();
    if (scaled_.isNull() || scaled_.size() != device) {
        scaled_ = QPixmap::fromImage(
            image_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(dpr);
    }
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), scaled_);
}

} // namespace cinco
