// picture_box.h: a picture control that stretches or proportionally fits its image.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "pictures.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace cinco {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(Fit fit, QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    Fit fit() const { return fit_; }
    // Where the picture lands inside the control, in the control's coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Fit fit_;
    QImage image_;
    QPixmap scaled_; // the image at its on-screen size in device pixels
};

} // namespace cinco
