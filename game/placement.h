// placement.h: where the window opens on a screen, and at what scale it is drawn there.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rect.h"

namespace cinco::placement {

// The window's scale, in dots per inch (96: the design's own sizes), and its outer
// rectangle on the screen at that scale.
struct Placement {
    int dpi = 96;
    Rect frame;
};

// The window on a work area (the screen less its task bars), at the system's scale
// `systemDpi` where the whole window fits the work area at it, else at the largest
// scale at which it does, but never below 96; centred in the work area, and where it
// is larger than the work area from its top-left corner, never above or left of it.
// A front end that cannot choose its scale passes the scale it draws at.
Placement place(const Rect& work, int systemDpi);

} // namespace cinco::placement
