// picture_box.cpp: a picture control that draws the rendition of its picture that fits the screen.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture_box.h"

#include "carried_image.h"
#include "fitting.h"
#include "renditions.h"

#include <QImageReader>
#include <QPainter>

namespace cinco {

namespace {

QSize shownSize(QSize image, Fit fit, QSize control) {
    if (fit == Fit::Stretch)
        return control;
    const PicSize fitted =
        fitProportional({image.width(), image.height()}, {control.width(), control.height()});
    return {fitted.width, fitted.height};
}

} // namespace

PictureBox::PictureBox(Fit fit, QWidget* parent) : QWidget(parent), fit_(fit) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::setPicture(const Picture& picture, Loading loading) {
    release();
    picture_ = &picture;
    renditionFile_.clear();
    if (loading == Loading::Now)
        load();
    update();
}

void PictureBox::release() {
    scaled_ = {};
    scaledFor_ = {};
    scaledDpr_ = 0;
    unscaled_ = false;
    fromRuns_ = false;
}

QSize PictureBox::deviceSize() const {
    return (QSizeF(pictureRect().size()) * devicePixelRatioF()).toSize();
}

bool PictureBox::isImageReady() const {
    return scaledFor_ == deviceSize() && scaledDpr_ == devicePixelRatioF();
}

void PictureBox::load() {
    if (!picture_ || isImageReady())
        return;
    // The rendition painted for this density is drawn as it is; any other size
    // is scaled once, straight to device pixels, so a repaint is a blit.
    const QSize device = deviceSize();
    const qreal dpr = devicePixelRatioF();
    const QString name = QString::fromLatin1(picture_->controlName);
    const int density = renditionDensity(dpr);
    renditionFile_ = renditionPath(name, density);
    scaled_ = {};
    unscaled_ = false;
    // The first frame's picture comes decoded with the program, packed by runs; the
    // others are decoded from their PNGs.
    QImage image = carriedImage(carriedRenditionPath(name, density));
    fromRuns_ = !image.isNull();
    if (!fromRuns_)
        image = QImageReader(renditionFile_).read();
    if (!image.isNull() && !device.isEmpty()) {
        unscaled_ = image.size() == device;
        if (!unscaled_)
            image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Kept at a ratio of 1 and drawn into the picture's place.
        scaled_ = std::move(image);
    }
    scaledFor_ = device;
    scaledDpr_ = dpr;
}

QRect PictureBox::pictureRect() const {
    if (!picture_)
        return {};
    return {QPoint(0, 0),
            shownSize(QSize(picture_->image.width, picture_->image.height), fit_, size())};
}

void PictureBox::paintEvent(QPaintEvent*) {
    load(); // a picture shown before its turn is decoded on the spot
    if (!scaled_.isNull()) {
        QPainter painter(this);
        painter.drawImage(QRectF(pictureRect()), scaled_);
    }
    emit painted();
}
} // namespace cinco
