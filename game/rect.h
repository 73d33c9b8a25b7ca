// rect.h: a rectangle in whole pixels, for the window's controls and the pictures' contents.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace cinco {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }  // one past the last column
    constexpr int bottom() const { return top + height; } // one past the last row
    constexpr int centreX() const { return left + width / 2; }
    constexpr int centreY() const { return top + height / 2; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

} // namespace cinco
