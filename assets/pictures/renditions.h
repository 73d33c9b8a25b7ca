// The pictures' renditions: each picture painted at its size on screen, once per pixel density,
// and which one a screen of a given density draws.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fitting.h"

#include <array>
#include <string>
#include <string_view>

namespace cinco {

// The densities every picture has a rendition for: device pixels per window pixel.
inline constexpr std::array<int, 2> kRenditionDensities{1, 2};

// The rendition's file name: "img_lv0@1x.png", "img_lv0@2x.png" (Qt's "@Nx" convention).
std::string renditionFileName(std::string_view controlName, int density);

// The rendition's pixel size: the picture's size on screen times the density.
PicSize renditionSize(PicSize shown, int density);

// The density of the rendition a screen of `devicePixelRatio` draws: the one
// that matches, drawn as it is; otherwise the next denser one, scaled down; above
// the densest, the densest, scaled up.
int renditionDensity(double devicePixelRatio);

} // namespace cinco
