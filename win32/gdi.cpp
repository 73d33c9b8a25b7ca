// gdi.cpp: the window's pens, brushes and fonts, made for a resolution and kept.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "gdi.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace cinco::win32 {

namespace {

std::uint32_t systemColour(int index) {
    const COLORREF c = GetSysColor(index);
    return std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

} // namespace

bool highContrast() {
    HIGHCONTRASTW contrast{sizeof contrast, 0, nullptr};
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

form::Colours themeColours(bool highContrast) {
    if (!highContrast)
        return form::kCyanNight;
    // Each role in the system colour a player who chose high contrast expects of it.
    const std::uint32_t face = systemColour(COLOR_BTNFACE), text = systemColour(COLOR_BTNTEXT),
                        lit = systemColour(COLOR_HIGHLIGHT),
                        litText = systemColour(COLOR_HIGHLIGHTTEXT),
                        grey = systemColour(COLOR_GRAYTEXT);
    form::Colours c;
    c.face = c.button = face;
    c.buttonHover = c.buttonPressed = c.buttonFocused = lit;
    c.buttonDisabled = face;
    c.frame = c.text = c.buttonText = c.score = text;
    c.textDisabled = c.buttonTextDisabled = grey;
    c.buttonTextLit = litText;
    c.windowText = systemColour(COLOR_WINDOWTEXT);
    c.checkBoxBase = systemColour(COLOR_WINDOW);
    c.page = face;
    c.light = systemColour(COLOR_3DHILIGHT);
    return c;
}

void Gdi::build(int dpi, bool highContrast) {
    release();
    dpi_ = dpi;
    colours_ = themeColours(highContrast);
    faces_.build(dpi);
    const form::Colours& theme = colours_;
    const std::uint32_t filled[] = {
        theme.face,          theme.frame,          theme.checkBoxBase,
        theme.button,        theme.buttonHover,    theme.buttonPressed,
        theme.buttonFocused, theme.buttonDisabled, theme.light,
    };
    static_assert(std::size(filled) == std::tuple_size_v<decltype(fills_)>);
    for (std::size_t i = 0; i < fills_.size(); ++i)
        fills_[i] = {filled[i], CreateSolidBrush(colour(filled[i]))};
    frame_ = CreatePen(PS_SOLID, 1, colour(theme.frame));
    // GDI draws whole pixels: the tick's stroke rounded.
    tick_ = CreatePen(PS_SOLID, std::max(1, int(form::kTickStroke * dpi / 96 + 0.5)),
                      colour(theme.*form::kTickInk));
    // Every other pixel, as the focus mark is dotted in the other editions (PS_DOT
    // draws dashes).
    const LOGBRUSH ink{BS_SOLID, colour(theme.*form::kFocusInk), 0};
    focus_ = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &ink, 0, nullptr);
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
