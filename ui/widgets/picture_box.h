// picture_box.h: a picture control that draws the rendition of its picture that fits the screen.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "pictures.h"

#include <QPixmap>
#include <QWidget>

namespace cinco {

// Draws one picture, stretched or proportionally fitted to the control, from
// the rendition painted for the screen's pixel density (renditions.h): pixel
// for pixel at density 1 and 2, the window's sizes; otherwise scaled once from
// the rendition renditionDensity() names.
//
// The control is bound to a picture and keeps only that one copy. It decodes
// the rendition itself, alongside the rest of the user interface: at once, for
// the picture of the first frame; in idle time after that frame, one picture per
// turn of the event loop, for the others; and in any case when it paints, so a
// picture that is shown before its turn is decoded on the spot, never drawn
// empty. A new size or density is made again from the rendition for it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    // When the picture in the bound file is decoded.
    enum class Loading {
        Now,      // at once: the first frame shows it
        WhenIdle, // in idle time, from the first frame on of a window with a picture bound Now
    };

    explicit PictureBox(Fit fit, QWidget* parent = nullptr);

    // Binds the control to a picture's renditions, decoded as `loading` says.
    void setPicture(const Picture& picture, Loading loading);

    // Decodes the picture and scales it for the control, unless that is done.
    void load();
    // Whether the picture is made for the control's size and density, to be
    // drawn without decoding anything.
    bool isImageReady() const;
    // Where the picture lands inside the control, in the control's coordinates.
    QRect pictureRect() const;
    // The rendition the picture was made from (empty before), and whether it was
    // drawn as it is, without scaling.
    QString renditionFile() const { return renditionFile_; }
    bool isDrawnUnscaled() const { return unscaled_; }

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
    const Picture* picture_ = nullptr;
    QPixmap scaled_;  // the picture at its size on screen, in device pixels
    QSize scaledFor_; // the device size scaled_ was made for, even if decoding failed
    qreal scaledDpr_ = 0;
    QString renditionFile_;
    bool unscaled_ = false;
};

} // namespace cinco
