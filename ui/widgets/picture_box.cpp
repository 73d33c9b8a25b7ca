// picture_box.cpp: a picture control that draws the rendition of its picture that fits the screen.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture_box.h"

#include "carried_image.h"
#include "fitting.h"
#include "renditions.h"

#include "pixel_runs.h"

#include <QImageReader>
#include <QPaintEngine>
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
    runs_ = {};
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
    runs_ = {};
    scaled_ = {};
    unscaled_ = false;
    // The first frame's picture comes decoded with the program, packed by runs; the
    // others are decoded from their PNGs.
    const QString carried = carriedRenditionPath(name, density);
    if (const auto runs = carriedRuns(carried); !runs.empty()) {
        const PicSize size = pixelRunsSize(runs);
        if (QSize(size.width, size.height) == device && pixelRunsOpaque(runs)) {
            runs_ = runs;
            fromRuns_ = unscaled_ = true;
            scaledFor_ = device;
            scaledDpr_ = dpr;
            return;
        }
    }
    QImage image = carriedImage(carried);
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

bool PictureBox::paintRunsStraight(QPainter& painter) const {
    QPaintEngine* engine = painter.paintEngine();
    if (runs_.empty() || !engine || engine->type() != QPaintEngine::Raster ||
        !engine->paintDevice() || engine->paintDevice()->devType() != QInternal::Image)
        return false;
    auto* frame = static_cast<QImage*>(engine->paintDevice());
    if (frame->format() != QImage::Format_RGB32 &&
        frame->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    // Only moved and scaled to device pixels, onto whole pixels, at the picture's size.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF target = toDevice.mapRect(QRectF(pictureRect()));
    const QRect place = target.toRect();
    if (toDevice.type() > QTransform::TxScale || QRectF(place) != target ||
        place.size() != scaledFor_)
        return false;
    // What the painter may paint: the part of the frame being repainted.
    const QRegion repainted = engine->systemClip();
    const QRegion region =
        (repainted.isEmpty() ? QRegion(frame->rect()) : repainted) & place & frame->rect();
    const std::size_t stride = std::size_t(frame->bytesPerLine()) / sizeof(std::uint32_t);
    auto* pixels = reinterpret_cast<std::uint32_t*>(frame->bits());
    const std::span whole(pixels, stride * std::size_t(frame->height()));
    for (const QRect& r : region) {
        const std::size_t first = std::size_t(r.y()) * stride + std::size_t(r.x());
        if (!unpackPixelRunsRect(runs_, r.x() - place.x(), r.y() - place.y(), r.width(), r.height(),
                                 whole.subspan(first), stride))
            return false;
    }
    return true;
}

void PictureBox::paintEvent(QPaintEvent*) {
    load(); // a picture shown before its turn is decoded on the spot
    QPainter painter(this);
    if (!paintRunsStraight(painter)) {
        // A surface the runs cannot go straight onto: the picture unpacked once.
        if (scaled_.isNull() && !runs_.empty())
            scaled_ = runsImage(runs_);
        if (!scaled_.isNull())
            painter.drawImage(QRectF(pictureRect()), scaled_);
    }
    emit painted();
}
} // namespace cinco
