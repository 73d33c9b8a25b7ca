// picture_box.h: a picture control that draws the rendition of its picture that fits the screen.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "pictures.h"

#include <QImage>
#include <QWidget>

#include <cstddef>
#include <span>

namespace cinco {

// Draws one picture, stretched or proportionally fitted to the control, from
// the rendition painted for the screen's pixel density (renditions.h): pixel
// for pixel at density 1 and 2, the window's sizes; otherwise scaled once from
// the rendition renditionDensity() names.
//
// The control is bound to a picture and keeps at most one copy of it: it decodes
// the rendition itself, on the user-interface thread, at once for the picture of
// the first frame, when the window asks (load()), and in any case when it paints,
// so a picture shown before its turn is decoded on the spot, never drawn empty.
// A rendition the program carries packed by runs (pixel_runs.h) is unpacked into
// the image instead, with no decoder. Which pictures the window keeps, and when, is the window's to
// say (release()). A new size or density is made again from the rendition for it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    // When the picture in the bound file is decoded.
    enum class Loading {
        Now,   // at once: the first frame shows it
        Later, // once the picture before it is on screen, or when it paints
    };

    explicit PictureBox(Fit fit, QWidget* parent = nullptr);

    // Binds the control to a picture's renditions, decoded as `loading` says.
    void setPicture(const Picture& picture, Loading loading);

    // Decodes the picture and scales it for the control, unless that is done.
    void load();
    // Lets the decoded picture go.
    void release();
    // Whether the picture is made for the control's size and density, to be
    // drawn without decoding anything.
    bool isImageReady() const;
    // Where the picture lands inside the control, in the control's coordinates.
    QRect pictureRect() const;
    // The rendition the picture was made from (empty before), and whether it was
    // drawn as it is, without scaling.
    QString renditionFile() const { return renditionFile_; }
    bool isDrawnUnscaled() const { return unscaled_; }
    // Whether the rendition came decoded with the program (packed by runs,
    // pixel_runs.h), not from its PNG.
    bool isDrawnFromRuns() const { return fromRuns_; }

signals:
    // After each paint of the control.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The size of pictureRect() in device pixels, at the density of the screen.
    QSize deviceSize() const;

    Fit fit_;
    const Picture* picture_ = nullptr;
    QImage scaled_;   // the picture at its size on screen, in device pixels, at a ratio of 1
    QSize scaledFor_; // the device size scaled_ was made for, even if decoding failed
    qreal scaledDpr_ = 0;
    QString renditionFile_;
    bool unscaled_ = false;
    bool fromRuns_ = false;
};

} // namespace cinco
