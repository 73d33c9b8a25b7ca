// The pictures' renditions: each picture painted at its size on screen, once per pixel density,
// and which one a screen of a given density draws.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fitting.h"
#include "texts.h"

#include <array>
#include <string>
#include <string_view>

namespace cinco {

// The densities every picture has a rendition for: device pixels per window pixel.
inline constexpr std::array<int, 2> kRenditionDensities{1, 2};

// The pictures with words painted in them (the insect table's headings and its
// SIM and NAO): each is painted once per language the game speaks.
inline constexpr std::array<std::string_view, 1> kWordedPictures{"img_lv3"};

// What a picture's file names carry for `language`: nothing for the game's own
// language or a picture without words, ".en" for English and so on.
std::string languageSuffix(std::string_view controlName, std::string_view language);

// The rendition's file name: "img_lv0@1x.png", "img_lv0@2x.png" (Qt's "@Nx"
// convention); a worded picture's in another language "img_lv3.en@1x.png".
std::string renditionFileName(std::string_view controlName, int density,
                              std::string_view language = text::kOwnLanguage);

// The rendition's pixel size: the picture's size on screen times the density.
PicSize renditionSize(PicSize shown, int density);

// The density of the rendition a screen of `devicePixelRatio` draws: the one
// that matches, drawn as it is; otherwise the next denser one, scaled down; above
// the densest, the densest, scaled up.
int renditionDensity(double devicePixelRatio);

} // namespace cinco
