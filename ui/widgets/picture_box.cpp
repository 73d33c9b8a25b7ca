// picture_box.cpp: a picture control that stretches or proportionally fits its image.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture_box.h"

#include "fitting.h"

#include <QEvent>
#include <QImageReader>
#include <QPainter>
#include <QTimer>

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

void PictureBox::setImageFile(const QString& path, Loading loading) {
    file_ = path;
    loading_ = loading;
    imageSize_ = QImageReader(path).size();
    scaled_ = {};
    scaledFor_ = {};
    scaledDpr_ = 0;
    if (loading == Loading::Now) {
        load();
        // The picture of the first frame watches for that frame, to let the
        // window's other pictures follow.
        window()->installEventFilter(this);
    }
    update();
}

QSize PictureBox::deviceSize() const {
    return (QSizeF(pictureRect().size()) * devicePixelRatioF()).toSize();
}

bool PictureBox::isImageReady() const {
    return scaledFor_ == deviceSize() && scaledDpr_ == devicePixelRatioF();
}

void PictureBox::load() {
    if (file_.isEmpty() || isImageReady())
        return;
    // Scaled once from the full-size original, straight to device pixels, so the
    // picture stays sharp on a high-density screen and a repaint is a blit.
    const QSize device = deviceSize();
    const qreal dpr = devicePixelRatioF();
    scaled_ = {};
    if (const QImage full = QImageReader(file_).read(); !full.isNull() && !device.isEmpty()) {
        scaled_ = QPixmap::fromImage(
            full.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(dpr);
    }
    scaledFor_ = device;
    scaledDpr_ = dpr;
}

void PictureBox::loadOneWaiting(QWidget* window) {
    const auto boxes = window->findChildren<PictureBox*>();
    for (PictureBox* box : boxes) {
        if (box->loading_ == Loading::WhenIdle && !box->isImageReady()) {
            box->load();
            QTimer::singleShot(0, window, [window] { loadOneWaiting(window); });
            return;
        }
    }
}

QRect PictureBox::pictureRect() const {
    if (imageSize_.isEmpty())
        return {};
    return {QPoint(0, 0), shownSize(imageSize_, fit_, size())};
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        watched->removeEventFilter(this);
        // The window paints first, its controls next, then the frame is flushed;
        // a zero timer runs once all of that is done.
        auto* const w = static_cast<QWidget*>(watched);
        QTimer::singleShot(0, w, [w] { loadOneWaiting(w); });
    }
    return false;
}

void PictureBox::paintEvent(QPaintEvent*) {
    load(); // a picture shown before its turn is decoded on the spot
    if (scaled_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(pictureRect().topLeft(), scaled_);
}

} // namespace cinco
