// gdi.h: every pen, brush and font the window draws with, made once per resolution and kept.
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "faces.h"
#include "form.h"

#include <windows.h>

#include <array>
#include <cstdint>

namespace cinco::win32 {

// A colour of the theme (0xRRGGBB) as GDI takes it.
constexpr COLORREF colour(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Whether Windows' high contrast is on.
bool highContrast();
// The colours the window draws in: the theme's, or under high contrast the system's
// own colours for each role.
form::Colours themeColours(bool highContrast);

// The window's drawing handles at one resolution: its colours, its four fonts, a solid
// brush for each colour it fills with, the frame's pen, the tick's and the focus's. Made
// by build() and kept until the next build() or the end; drawing only selects them.
class Gdi {
public:
    explicit Gdi(HINSTANCE instance) : faces_(instance) {}
    ~Gdi() { release(); }
    Gdi(const Gdi&) = delete;
    Gdi& operator=(const Gdi&) = delete;

    // Makes everything for `dpi` dots per inch (96: the design's sizes), in the
    // colours themeColours() gives for the system's high contrast setting, or for
    // the one given.
    void build(int dpi) { build(dpi, highContrast()); }
    void build(int dpi, bool highContrast);
    const form::Colours& colours() const { return colours_; }
    int dpi() const { return dpi_; }
    int scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    HFONT font(form::FontRole role) const { return faces_.font(role); }
    // The solid brush of a colour the window fills with (the theme's faces, frame
    // and bevel); null for any other.
    HBRUSH brush(std::uint32_t rgb) const;
    HPEN framePen() const { return frame_; } // 1 px, every control's frame
    HPEN tickPen() const { return tick_; }   // a check box's tick
    HPEN focusPen() const { return focus_; } // dotted, round a focused box's caption

private:
    void release();

    Faces faces_;
    int dpi_ = 96;
    form::Colours colours_;
    struct Fill {
        std::uint32_t rgb;
        HBRUSH brush;
    };
    std::array<Fill, 9> fills_{};
    HPEN frame_ = nullptr;
    HPEN tick_ = nullptr;
    HPEN focus_ = nullptr;
};

} // namespace cinco::win32
