// draw.h: the theme's colours on the window's controls: buttons, check boxes, the panel's bevel.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "gdi.h"

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace cinco::win32 {

// Fills a rectangle with a colour, through the kept brush where there is one.
void fill(const Gdi& gdi, HDC dc, const RECT& r, std::uint32_t rgb);

// What a push button or a check box shows: its caption in its face, and its state.
struct ButtonFace {
    std::wstring_view caption;
    HFONT font = nullptr;
    bool focused = false;
    bool hot = false;     // the pointer over it
    bool pressed = false; // held down, by the mouse or the space bar
    bool disabled = false;
    bool checked = false;   // a check box's tick
    bool focusMark = false; // focused by the keyboard: a check box draws the focus mark
};

// Draws a push button or a check box whole, in `r` of the DC.
void drawButton(const Gdi& gdi, HDC dc, const RECT& r, const ButtonFace& face);
void drawCheckBox(const Gdi& gdi, HDC dc, const RECT& r, const ButtonFace& face);

// The panel's frame: a raised outer and a lowered inner bevel, one pixel each at
// 96 dots per inch.
void drawBevel(const Gdi& gdi, HDC dc, RECT r);

} // namespace cinco::win32
