// Proportional fitting of a picture into its picture control, as the window draws it.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace cinco {

struct PicSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PicSize, PicSize) = default;
};

// Size at which an image is drawn from the top-left corner of a control that
// keeps its aspect ratio. An image that fits the control in both directions is
// drawn at its own size; a larger one is scaled down until it fits, with the
// aspect ratio taken as a real number and each side truncated toward zero.
// An empty image (a side of zero or less) draws nothing: {0, 0}.
PicSize fitProportional(PicSize image, PicSize control);

} // namespace cinco
