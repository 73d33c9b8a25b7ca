// carried_image.h: a picture the program carries decoded (pixel_runs.h), unpacked into an image.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace cinco {

// The image of a runs file among the program's resources (":/pictures/img_lv0@1x.runs"),
// in QImage::Format_ARGB32_Premultiplied; a null image where there is none, or it
// does not unpack whole. Starts no image decoder.
QImage carriedImage(const QString& resourcePath);

} // namespace cinco
