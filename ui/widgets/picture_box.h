// picture_box.h: a picture control that stretches or proportionally fits its image.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "pictures.h"

#include <QPixmap>
#include <QWidget>

namespace cinco {

// Draws one picture, stretched or proportionally fitted to the control, from a
// copy scaled once from the full-size original at the screen's pixel density.
//
// The control is bound to an image file (an embedded resource) and keeps only
// that copy. It decodes the file itself, alongside the rest of the user
// interface: at once, for the picture of the first frame; in idle time after
// that frame, one picture per turn of the event loop, for the others; and in
// any case when it paints, so a picture that is shown before its turn is
// decoded on the spot, never drawn empty. A new size or density is scaled
// again from the file.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    // When the picture in the bound file is decoded.
    enum class Loading {
        Now,      // at once: the first frame shows it
        WhenIdle, // in idle time, from the first frame on of a window with a picture bound Now
    };

    explicit PictureBox(Fit fit, QWidget* parent = nullptr);

    // Binds the control to the picture in an image file, decoded as `loading` says.
    void setImageFile(const QString& path, Loading loading);

    // Decodes the picture and scales it for the control, unless that is done.
    void load();
    // Whether the picture is scaled for the control's size and density, to be
    // drawn without decoding anything.
    bool isImageReady() const;
    // Where the picture lands inside the control, in the control's coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The size of pictureRect() in device pixels, at the density of the screen.
    QSize deviceSize() const;
    // Loads the first picture of `window` that still waits for idle time, and
    // comes back at the next turn of the event loop for the next one.
    static void loadOneWaiting(QWidget* window);

    Fit fit_;
    Loading loading_ = Loading::Now;
    QString file_;
    QSize imageSize_; // the picture's full size, from the file's header
    QPixmap scaled_;  // the picture at its size on screen, in device pixels
    QSize scaledFor_; // the device size scaled_ was made for, even if decoding failed
    qreal scaledDpr_ = 0;
};

} // namespace cinco
