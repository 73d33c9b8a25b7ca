// placement.cpp: the window's scale and place on a work area.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "placement.h"

#include "form.h"

#include <algorithm>

namespace cinco::placement {

namespace {

// A length of the design at `dpi`, rounded as Windows' MulDiv rounds it.
int scaled(int pixels, int dpi) {
    return (pixels * dpi + 48) / 96;
}

} // namespace

Placement place(const Rect& work, int systemDpi) {
    // The largest scale the work area holds the window at, rounded down.
    const int fits = std::min(work.width * 96 / form::kWidth, work.height * 96 / form::kHeight);
    Placement p;
    p.dpi = std::max(96, std::min(systemDpi, fits));
    const int w = scaled(form::kWidth, p.dpi), h = scaled(form::kHeight, p.dpi);
    p.frame = {work.left + std::max(0, (work.width - w) / 2),
               work.top + std::max(0, (work.height - h) / 2), w, h};
    return p;
}

} // namespace cinco::placement
