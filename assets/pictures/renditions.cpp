// The pictures' renditions: their file names, sizes, and the one a screen draws.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "renditions.h"

namespace cinco {

// The code goes in as it is given, so "en" becomes ".en". A worded picture in the game's own
// language leaves the loop and ends at the same empty result as a picture without words.
std::string languageSuffix(std::string_view controlName, std::string_view language) {
    for (std::string_view worded : kWordedPictures)
        if (worded == controlName && language != text::kOwnLanguage)
            return std::string(1, '.').append(language);
    return {};
}

std::string renditionFileName(std::string_view controlName, int density,
                              std::string_view language) {
    std::string name(controlName);
    name += languageSuffix(controlName, language);
    name += '@';
    name += std::to_string(density);
    name += "x.png";
    return name;
}

PicSize renditionSize(PicSize shown, int density) {
    return {shown.width * density, shown.height * density};
}

// Relies on kRenditionDensities being in ascending order, since the first density not below the
// ratio wins: 1.25 passes over 1 and takes 2, while 3.0 passes over both and takes the last.
int renditionDensity(double devicePixelRatio) {
    for (const int density : kRenditionDensities) {
        if (devicePixelRatio <= density)
            return density;
    }
    return kRenditionDensities.back();
}

} // namespace cinco
