// Where things sit in each puzzle picture, in the picture's own pixels; shared
// by the painter and by the tests that probe the committed pictures.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rect.h"

#include <array>

namespace cinco::layout {

// A box in a picture, in its pixels.
using Box = cinco::Rect;

// --- img_lv0 -----------------------------------------------------------------
inline constexpr int kColourRowTop = 24;
inline constexpr int kColourRowPitch = 130;
inline constexpr std::array kEllipseLeft{42, 191, 340};
inline constexpr int kEllipseWidth = 114;
inline constexpr int kEllipseHeight = 100;
inline constexpr int kFaceLeft = 519;
inline constexpr int kFaceSize = 80;

constexpr Box ellipseBox(int row, int column) {
    return {kEllipseLeft[column], kColourRowTop + row * kColourRowPitch, kEllipseWidth,
            kEllipseHeight};
}

constexpr Box faceBox(int row) {
    return {kFaceLeft, kColourRowTop + row * kColourRowPitch + (kEllipseHeight - kFaceSize) / 2,
            kFaceSize, kFaceSize};
}

// --- img_lv1 and img_lv2 -----------------------------------------------------
struct MixtureLayout {
    int firstRowCentreY;
    int rowPitch;
    int iconHeight;
    std::array<int, 4> fruitCentreX; // only as many as the row has fruits
    int arrowLeft;
    int arrowRight;
    int signCentreX;
    int signWidth;

    constexpr int rowCentreY(int row) const { return firstRowCentreY + row * rowPitch; }
    constexpr Box signBox(int row) const {
        return {signCentreX - signWidth / 2, rowCentreY(row) - iconHeight / 2, signWidth,
                iconHeight};
    }
};

inline constexpr MixtureLayout kThreeFruitLayout{78,  130, 112, {105, 260, 415, 0},
                                                 492, 540, 625, 112};
inline constexpr MixtureLayout kFourFruitLayout{84,  130, 108, {84, 234, 384, 534},
                                                618, 664, 765, 126};

// --- img_lv3 -----------------------------------------------------------------
inline constexpr std::array kTableColumnLeft{195, 292, 388, 484}; // three insects, "Destruido"
inline constexpr int kTableTop = 2;                               // top of the header row
inline constexpr int kTableRowPitch = 29;                         // header, then one row per plot
inline constexpr int kTableFontPixels = 18;

constexpr int tableRowTop(int row) {
    return kTableTop + row * kTableRowPitch;
} // row 0: header

// --- img_lv4 -----------------------------------------------------------------
inline constexpr std::array kPhotoRowTop{10, 186, 362};
inline constexpr int kPhotoHeight = 164;
inline constexpr Box kLetterColumn{8, 0, 62, 0}; // "A", "B", "C"
inline constexpr Box kLeftPhotoColumn{72, 0, 270, 0};
inline constexpr Box kQuestionColumn{346, 0, 62, 0}; // "?"
inline constexpr Box kRightPhotoColumn{412, 0, 270, 0};

constexpr Box inPhotoRow(Box column, int row) {
    return {column.left, kPhotoRowTop[row], column.width, kPhotoHeight};
}

} // namespace cinco::layout
