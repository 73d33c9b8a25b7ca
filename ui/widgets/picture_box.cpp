// picture_box.cpp: a picture control that stretches or proportionally fits its image.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture_box.h"

#include "fitting.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>

#include <mutex>
#include <utility>
#include <vector>

namespace cinco {

namespace {

QSize shownSize(QSize image, Fit fit, QSize control) {
    if (fit == Fit::Stretch)
        return control;
    const PicSize fitted =
        fitProportional({image.width(), image.height()}, {control.width(), control.height()});
    return {fitted.width, fitted.height};
}

QSize deviceSize(QSize size, qreal dpr) {
    return (QSizeF(size) * dpr).toSize();
}

QImage scaledTo(const QImage& image, QSize device) {
    return image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// A picture on its way from its file to its control, shared by the control and
// the worker thread that decodes it.
struct PendingPicture {
    // Set on the GUI thread before the decoding is queued, then only read.
    QString file;
    Fit fit = Fit::Stretch;
    QSize control;
    qreal dpr = 1.0;

    // Decodes the file and scales it for the control, once: on whichever thread
    // asks first, the other waiting until it is done.
    void decode() {
        std::call_once(decoded, [this] {
            const QImage full(file);
            fullSize = full.size();
            if (!full.isNull())
                scaled = scaledTo(full, deviceSize(shownSize(fullSize, fit, control), dpr));
        });
    }
    std::once_flag decoded;
    QSize fullSize; // written once, under `decoded`
    QImage scaled;  // likewise; the control takes it on the GUI thread

    // The control to hand the picture to; null once it has taken it or is gone.
    QMutex mutex;
    PictureBox* box = nullptr;
};

namespace {

// Pictures held back until a first frame is out (GUI thread only).
std::vector<std::weak_ptr<PendingPicture>> heldBack;
bool releaseQueued = false;

} // namespace

QThreadPool* PictureBox::decoder() {
    static QThreadPool* pool = nullptr;
    if (!pool) {
        pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        // Stopped as soon as the application object starts to go, while Qt's
        // own thread pool, which it owns and which scaling a picture fans out
        // onto, still works: what is queued is dropped, the picture in hand is
        // finished.
        qAddPostRoutine([] {
            pool->clear();
            delete std::exchange(pool, nullptr);
        });
    }
    return pool;
}

void PictureBox::decodeOnWorker(std::shared_ptr<PendingPicture> pending) {
    decoder()->start([pending = std::move(pending)] {
        {
            QMutexLocker lock(&pending->mutex);
            if (!pending->box)
                return; // taken in already, or its control is gone
        }
        pending->decode();
        // The control is alive while the lock is held (its destructor takes the
        // lock), and a call posted to it is dropped if it goes before the call runs.
        QMutexLocker lock(&pending->mutex);
        if (PictureBox* box = pending->box) {
            const PendingPicture* done = pending.get();
            QMetaObject::invokeMethod(
                box,
                [box, done] {
                    if (box->pending_.get() == done)
                        box->takePending();
                },
                Qt::QueuedConnection);
        }
    });
}

// Queues what was held back, from the event loop: after the frame being painted
// has been flushed to the screen.
void PictureBox::releaseHeldBack() {
    if (releaseQueued || heldBack.empty())
        return;
    releaseQueued = true;
    QTimer::singleShot(0, [] {
        releaseQueued = false;
        for (const auto& held : std::exchange(heldBack, {}))
            if (auto pending = held.lock())
                decodeOnWorker(std::move(pending));
    });
}

PictureBox::PictureBox(Fit fit, QWidget* parent) : QWidget(parent), fit_(fit) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

PictureBox::~PictureBox() {
    if (pending_) {
        QMutexLocker lock(&pending_->mutex);
        pending_->box = nullptr;
    }
}

void PictureBox::setImage(const QImage& image) {
    if (pending_) {
        QMutexLocker lock(&pending_->mutex);
        pending_->box = nullptr;
    }
    pending_.reset();
    image_ = image;
    file_.clear();
    imageSize_ = image.size();
    scaled_ = {};
    update();
}

void PictureBox::setImageFile(const QString& path, Loading loading) {
    setImage({});
    file_ = path;
    auto pending = std::make_shared<PendingPicture>();
    pending->file = path;
    pending->fit = fit_;
    pending->control = size();
    pending->dpr = devicePixelRatioF();
    pending->box = this;
    pending_ = pending;
    if (loading == Loading::Now)
        decodeOnWorker(std::move(pending));
    else
        heldBack.push_back(pending);
}

void PictureBox::takePending() const {
    if (!pending_)
        return;
    pending_->decode();
    {
        QMutexLocker lock(&pending_->mutex);
        pending_->box = nullptr;
    }
    imageSize_ = pending_->fullSize;
    if (!pending_->scaled.isNull()) {
        scaled_ = QPixmap::fromImage(std::move(pending_->scaled));
        scaled_.setDevicePixelRatio(pending_->dpr);
    }
    pending_.reset();
}

QImage PictureBox::image() const {
    if (!image_.isNull() || file_.isEmpty())
        return image_;
    return QImage(file_);
}

QRect PictureBox::pictureRect() const {
    takePending();
    if (imageSize_.isEmpty())
        return {};
    return {QPoint(0, 0), shownSize(imageSize_, fit_, size())};
}

void PictureBox::paintEvent(QPaintEvent*) {
    releaseHeldBack();
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    // Scale once from the full-size original, at the screen's pixel density, so
    // the picture stays sharp on a high-DPI screen and repaints cost a blit.
    const qreal dpr = devicePixelRatioF();
    const QSize device = deviceSize(target.size(), dpr);
    if (scaled_.isNull() || scaled_.size() != device || scaled_.devicePixelRatio() != dpr) {
        scaled_ = QPixmap::fromImage(scaledTo(image(), device));
        scaled_.setDevicePixelRatio(dpr);
    }
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), scaled_);
}

} // namespace cinco
