// draw.h: the theme's colours on the window's controls: buttons, check boxes, the panel's bevel.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>

namespace cinco::win32 {

// A colour of form::kCyanNight (0xRRGGBB) as GDI takes it.
constexpr COLORREF colour(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Draws a push button or a check box whole, in every state, from NM_CUSTOMDRAW's
// first stage; returns what the notification answers.
LRESULT drawButton(const NMCUSTOMDRAW& draw);
LRESULT drawCheckBox(const NMCUSTOMDRAW& draw);

// The panel's frame: a raised outer and a lowered inner bevel, each `line` pixels wide.
void drawBevel(HDC dc, RECT r, int line);

} // namespace cinco::win32
