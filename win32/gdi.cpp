// gdi.cpp: the window's pens, brushes and fonts, made for a resolution and kept.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "gdi.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace cinco::win32 {

namespace {

const form::Colours& kTheme = form::kCyanNight;

} // namespace

void Gdi::build(int dpi) {
    release();
    dpi_ = dpi;
    faces_.build(dpi);
    const std::uint32_t filled[] = {
        kTheme.face,          kTheme.frame,          kTheme.checkBoxBase,
        kTheme.button,        kTheme.buttonHover,    kTheme.buttonPressed,
        kTheme.buttonFocused, kTheme.buttonDisabled, kBevelLight,
    };
    static_assert(std::size(filled) == std::tuple_size_v<decltype(fills_)>);
    for (std::size_t i = 0; i < fills_.size(); ++i)
        fills_[i] = {filled[i], CreateSolidBrush(colour(filled[i]))};
    frame_ = CreatePen(PS_SOLID, 1, colour(kTheme.frame));
    // The tick is 1.6 px wide at 96 dpi, rounded.
    tick_ = CreatePen(PS_SOLID, std::max(1, (scaled(16) + 5) / 10), colour(kTheme.windowText));
    focus_ = CreatePen(PS_DOT, 1, colour(kTheme.buttonFocused));
}

HBRUSH Gdi::brush(std::uint32_t rgb) const {
    for (const Fill& f : fills_)
        if (f.brush && f.rgb == rgb)
            return f.brush;
    return nullptr;
}

void Gdi::release() {
    for (Fill& f : fills_) {
        if (f.brush)
            DeleteObject(f.brush);
        f = {};
    }
    for (HPEN* pen : {&frame_, &tick_, &focus_}) {
        if (*pen)
            DeleteObject(*pen);
        *pen = nullptr;
    }
}

} // namespace cinco::win32
