// The level pictures built into the game: their controls, sizes and fitting.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fitting.h"

#include <QString>
#include <QStringView>

#include <array>

namespace cinco {

enum class Fit {
    Stretch,      // distorted to fill the whole control
    Proportional, // scaled down with fitProportional(), from the top-left corner
};

struct Picture {
    const char* controlName; // also the resource file name, without ".png"
    PicSize image;           // pixel size of the PNG
    PicSize control;         // size of its picture control in the window
    Fit fit;
};

// In the order of the levels; img_final is the game-over picture.
inline constexpr std::array<Picture, 6> kPictures{{
    {"img_lv0", {637, 557}, {401, 377}, Fit::Stretch},
    {"img_lv1", {723, 677}, {401, 377}, Fit::Stretch},
    {"img_lv2", {863, 688}, {401, 377}, Fit::Stretch},
    {"img_lv3", {576, 264}, {491, 377}, Fit::Proportional},
    {"img_lv4", {696, 536}, {401, 377}, Fit::Stretch},
    {"img_final", {550, 453}, {401, 377}, Fit::Stretch},
}};

// Resource path of a control's picture at its own size: ":/pictures/<controlName>.png",
// in the language in use for a picture with words (":/pictures/img_lv3.en.png").
// Only the tests carry these (cinco_picture_originals); the game carries the renditions.
QString picturePath(QStringView controlName);

// Resource path of a rendition (renditions.h) in the language in use:
// ":/pictures/<controlName>@<density>x.png", ":/pictures/img_lv3.en@1x.png".
QString renditionPath(QStringView controlName, int density);

// Resource path of a rendition carried decoded, packed by runs (pixel_runs.h):
// ":/pictures/<controlName>@<density>x.runs". The game carries these for the first
// frame's picture alone (kLevelPictures.front() in game.h).
QString carriedRenditionPath(QStringView controlName, int density);

// The picture bound to a control, or nullptr for a name that has none.
const Picture* findPicture(QStringView controlName);

// Size at which the window draws the picture, from its control's top-left.
PicSize shownSize(const Picture& picture);

} // namespace cinco
