// picture_box.h: a picture control that stretches or proportionally fits its image.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "pictures.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>

class QThreadPool;

namespace cinco {

struct PendingPicture;

// Draws one picture, stretched or proportionally fitted to the control, from a
// copy scaled once from the full-size original at the screen's pixel density.
//
// A picture bound by file is decoded on a worker thread, straight to that copy;
// the control then keeps only the copy, and goes back to the file (an embedded
// resource) in the rare case its size or the screen's density changes. Whatever
// needs the picture before the worker is done (a paint, image(), pictureRect())
// waits for it, or decodes the picture at once: a picture is never drawn empty.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    // When a picture bound by file is decoded.
    enum class Loading {
        Now, // straight away, beside the building of the window: the first frame shows it
        AfterFirstFrame, // once a picture control has painted, right after that frame
    };

    explicit PictureBox(Fit fit, QWidget* parent = nullptr);
    ~PictureBox() override;

    // Shows an image that is decoded already; the control keeps it whole.
    void setImage(const QImage& image);
    // Shows the picture in an image file, decoded as `loading` says.
    void setImageFile(const QString& path, Loading loading);

    // The picture at full size: the image given, or the file decoded anew.
    QImage image() const;
    // Whether the picture is in the control, to be drawn without decoding anything.
    bool isImageReady() const { return !pending_; }
    // The worker that decodes pictures: one thread, stopped with the application.
    // Not Qt's global pool, onto which QImage itself spreads the scaling of a
    // large image: the GUI thread's own scaling never waits behind a decoding.
    static QThreadPool* decoder();
    Fit fit() const { return fit_; }
    // Where the picture lands inside the control, in the control's coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static void decodeOnWorker(std::shared_ptr<PendingPicture> pending);
    static void releaseHeldBack();
    // Takes the worker's result in, waiting for it, or decoding here, if need be.
    void takePending() const;

    Fit fit_;
    QImage image_; // the whole picture, when it was given decoded
    QString file_; // otherwise the file it comes from
    mutable QSize imageSize_;
    mutable std::shared_ptr<PendingPicture> pending_; // decoding not taken in yet
    mutable QPixmap scaled_; // the picture at its on-screen size in device pixels
};

} // namespace cinco
