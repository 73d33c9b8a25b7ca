// Proportional fitting of a picture into its picture control.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "fitting.h"

namespace cinco {

PicSize fitProportional(PicSize image, PicSize control) {
    if (image.width <= 0 || image.height <= 0)
        return {0, 0};
    if (image.width <= control.width && image.height <= control.height)
        return image;

    const double aspect = static_cast<double>(image.width) / image.height;
    // Conversion to int truncates toward zero, which is the rounding wanted.
    PicSize shown;
    if (aspect > 1.0) {
        shown.width = control.width;
        shown.height = static_cast<int>(control.width / aspect);
        if (shown.height > control.height) {
            shown.height = control.height;
            shown.width = static_cast<int>(control.height * aspect);
        }
    } else {
        shown.height = control.height;
        shown.width = static_cast<int>(control.height * aspect);
        if (shown.width > control.width) {
            shown.width = control.width;
            shown.height = static_cast<int>(control.width / aspect);
        }
    }
    return shown;
}

} // namespace cinco
