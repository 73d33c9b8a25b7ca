// draw.h: the theme's colours on the window's controls: buttons, check boxes, the panel's bevel.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "gdi.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdint>

namespace cinco::win32 {

// Fills a rectangle with a colour, through the kept brush where there is one.
void fill(const Gdi& gdi, HDC dc, const RECT& r, std::uint32_t rgb);

// Draws a push button or a check box whole, in every state, from NM_CUSTOMDRAW's
// first stage; returns what the notification answers.
LRESULT drawButton(const Gdi& gdi, const NMCUSTOMDRAW& draw);
LRESULT drawCheckBox(const Gdi& gdi, const NMCUSTOMDRAW& draw);

// The panel's frame: a raised outer and a lowered inner bevel, one pixel each at
// 96 dots per inch.
void drawBevel(const Gdi& gdi, HDC dc, RECT r);

} // namespace cinco::win32
