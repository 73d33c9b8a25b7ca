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
        kTheme.buttonFocused, kTheme.buttonDisabled, kTheme.light,
    };
    static_assert(std::size(filled) == std::tuple_size_v<decltype(fills_)>);
    for (std::size_t i = 0; i < fills_.size(); ++i)
        fills_[i] = {filled[i], CreateSolidBrush(colour(filled[i]))};
    frame_ = CreatePen(PS_SOLID, 1, colour(kTheme.frame));
    // GDI draws whole pixels: the tick's stroke rounded.
    tick_ = CreatePen(PS_SOLID, std::max(1, int(form::kTickStroke * dpi / 96 + 0.5)),
                      colour(kTheme.*form::kTickInk));
    focus_ = CreatePen(PS_DOT, 1, colour(kTheme.*form::kBoxFocus));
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
